#pragma once

// The layout check of printed reports: the reports printed into a PDF file as the report view
// prints them, every text the print device draws recorded with its page, and the faults of the
// pages named: a text drawn over another, a text whose glyphs its cell clips off, and a fixed
// text of the program (a caption or label of the string tables) shortened to fit its cell.
// A value (a name, an amount) may be shortened with "..." where its column is narrower: that
// is the reports' way with long values, and it stays readable as cut.

#include "platform/StringTable.h"
#include "reports/CAoTistenyText.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiSestavyTisk.h"

#include <QPrinter>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace rozvrzeni {

using Strany = std::map<int, std::vector<CAoTistenyText>>;

// The job printed into the file `cesta`; the texts of each printed page.
inline Strany Tisknout(CZulpasSestavy& sestavy, const QString& cesta)
{
    Strany strany;
    int strana = 0;
    sestavy.SetZaznamTextu([&](const CAoTistenyText& t) { strany[strana].push_back(t); });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cesta);
    CUiSestavyTisk tisk(sestavy);
    tisk.SetPredStranou([&](int n) {
        strana = n;
        return true;
    });
    tisk.OnPrint(printer);
    tisk.OnEndPrinting(false);
    sestavy.SetZaznamTextu({});
    return strany;
}

// Every Czech text of the string tables, whole and line by line.
inline const QSet<QString>& PevneTexty()
{
    static const QSet<QString> texty = [] {
        QSet<QString> vsechny;
        const platform::StringTable& tabulka =
            platform::StringTables::compiled().table(platform::Language::Czech);
        for (const int id : tabulka.ids()) {
            const QString text = tabulka.find(id).value_or(QString());
            vsechny.insert(text.trimmed());
            for (const QString& radek : text.split(QLatin1Char('\n')))
                vsechny.insert(radek.trimmed());
        }
        vsechny.remove(QString());
        return vsechny;
    }();
    return texty;
}

inline QString popis(int strana, const CAoTistenyText& t)
{
    return QStringLiteral("page %1: \"%2\" at %3,%4 mm")
        .arg(strana)
        .arg(t.kresleny)
        .arg(t.inkoust.x() / 10, 0, 'f', 1)
        .arg(t.inkoust.y() / 10, 0, 'f', 1);
}

// The boxes a text inks: those of its words where it has them, but the dotted lines of a form
// ("za období . . . .") that a value is printed on.
inline std::vector<QRectF> Inkoust(const CAoTistenyText& t)
{
    if (t.slova.empty())
        return {t.inkoust};
    static const QRegularExpression kTecky(QStringLiteral("^[.]+$"));
    std::vector<QRectF> boxy;
    for (const auto& [slovo, box] : t.slova)
        if (!kTecky.match(slovo).hasMatch())
            boxy.push_back(box);
    return boxy;
}

// Whether ink of the two texts overlaps by more than `tolerance` each way.
inline bool seKryji(const CAoTistenyText& a, const CAoTistenyText& b, double tolerance)
{
    const QRectF spolecne = a.inkoust & b.inkoust;
    if (spolecne.width() <= tolerance || spolecne.height() <= tolerance)
        return false;
    for (const QRectF& x : Inkoust(a))
        for (const QRectF& y : Inkoust(b)) {
            const QRectF s = x & y;
            if (s.width() > tolerance && s.height() > tolerance)
                return true;
        }
    return false;
}

// The faults of the pages, one line each; none for a sound layout.
inline QStringList Chyby(const Strany& strany)
{
    // Glyph boxes of neighbouring lines and pieces may touch; a fault is an overlap of more
    // than 0.3 mm each way.
    constexpr double kTolerance = 3;
    QStringList chyby;
    for (const auto& [strana, texty] : strany) {
        std::vector<const CAoTistenyText*> viditelne;
        for (const CAoTistenyText& t : texty) {
            if (t.kresleny.trimmed().isEmpty() || t.inkoust.isEmpty())
                continue;
            viditelne.push_back(&t);
            if (t.Oriznuty())
                chyby << popis(strana, t) + QStringLiteral(" is clipped by its cell");
            else if (t.Zkraceny() && PevneTexty().contains(t.text.trimmed()))
                chyby << popis(strana, t) +
                             QStringLiteral(" is the label \"%1\" shortened").arg(t.text.trimmed());
        }
        for (std::size_t i = 0; i < viditelne.size(); ++i) {
            for (std::size_t j = i + 1; j < viditelne.size(); ++j) {
                if (seKryji(*viditelne[i], *viditelne[j], kTolerance))
                    chyby << popis(strana, *viditelne[i]) + QStringLiteral(" overlaps ") +
                                 popis(strana, *viditelne[j]);
            }
        }
    }
    return chyby;
}

} // namespace rozvrzeni
