#pragma once

// The check of a printed form against its layout: the pages drawn through the print device
// as the printer gets them (an A4 page of 600 dots per inch), every text recorded with the
// point it was placed at, its alignment, font and colour, and compared with a table of the
// layout's texts. Positions are the layout's: 0.1 mm from the top-left corner of the form's
// drawing area, y downwards as negative numbers.

#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestava.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

namespace rozvrzeni_formulare {

using Zarovnani = CAoTistenyText::Zarovnani;

// The face of a text: the ordinary one, the narrow one, one fitted to its room (a form that
// takes the narrow face only where the device's font would run the text out of its room, and a
// point smaller only where even the narrow face in the layout's size does), or the face of fixed
// pitch (a transcript of a data file in columns of characters).
enum class Tvar
{
    Bezny,
    Uzky,
    DoMista,
    // Fitted to its room, where the form's text is too long for it even a point smaller: the
    // narrow face in the layout's size or any smaller one.
    DoMistaMensi,
    Pevny,
};

// One text of a layout: what it reads (a caption, or the first piece of a caption that goes on
// in other fonts), where and how it is placed, its size in points, bold, white, its face, and
// for a text fitted to its room the width the layout gives it (0 where the table leaves it
// out: then only the sizes are checked).
struct Text
{
    const char* text;
    int x;
    int y;
    Zarovnani zarovnani;
    int body;
    bool tucne;
    bool bily = false;
    Tvar tvar = Tvar::Bezny;
    int misto = 0;
};

// The alignments as a layout table writes them.
namespace zkratky {
inline constexpr Zarovnani L = Zarovnani::Vlevo;
inline constexpr Zarovnani R = Zarovnani::Vpravo;
inline constexpr Zarovnani C = Zarovnani::Stred;
inline constexpr Tvar kUzky = Tvar::Uzky;
inline constexpr Tvar kDoMista = Tvar::DoMista;
inline constexpr Tvar kDoMistaMensi = Tvar::DoMistaMensi;
inline constexpr Tvar kPevny = Tvar::Pevny;
} // namespace zkratky

// What `kresleni` draws through `device`, each text as the device drew it: the one recorder of
// the layout checks.
inline std::vector<CAoTistenyText> Zaznamenat(CAoSestavyPrint& device,
                                              const std::function<void()>& kresleni)
{
    std::vector<CAoTistenyText> texty;
    device.SetZaznamTextu([&texty](const CAoTistenyText& t) { texty.push_back(t); });
    kresleni();
    device.SetZaznamTextu({});
    return texty;
}

// What `kresleni` draws on a page through the print device, each text as the device drew it.
inline std::vector<CAoTistenyText> Zaznamenat(const std::function<void(CAoSestavyPrint&)>& kresleni)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(600);
    QPainter painter(&writer);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    return Zaznamenat(device, [&] { kresleni(device); });
}

// Page `strana` of a report drawn on an A4 sheet, portrait or turned to landscape, as the print
// job draws it: the report's pages prepared from page 1, then the page drawn by the report.
inline std::vector<CAoTistenyText> NakreslitStranu(CBoSestava& sestava, int strana,
                                                   bool naSirku = false)
{
    return Zaznamenat([&](CAoSestavyPrint& device) {
        sestava.SetPrint(&device);
        sestava.PreparePages(1);
        CAoTiskInfo info;
        info.m_nCurPage = strana;
        info.m_right = naSirku ? 2970 : 2100;
        info.m_bottom = naSirku ? -2100 : -2970;
        sestava.DrawPage(info);
        sestava.SetPrint(nullptr);
    });
}

// What a report draws into a page with `kresleni` while the print device is its own, as the
// printer gets the page.
template <class Sestava>
std::vector<CAoTistenyText> ZaznamenatStranu(Sestava& sestava,
                                             const std::function<void(CAoSestStrana&)>& kresleni)
{
    return Zaznamenat([&](CAoSestavyPrint& device) {
        sestava.SetPrint(&device);
        CAoSestStrana strana;
        kresleni(strana);
        strana.Print({}, device);
        sestava.SetPrint(nullptr);
    });
}

// The pages drawn one over the other from the origin, as a form prints its background and
// its values.
inline std::vector<CAoTistenyText> Nakreslit(const std::vector<const CAoSestStrana*>& strany,
                                             CAoSestavyPrint* device = nullptr, QPoint pocatek = {})
{
    const auto kreslit = [&](CAoSestavyPrint& d) {
        for (const CAoSestStrana* s : strany)
            s->Print(pocatek, d);
    };
    if (!device)
        return Zaznamenat(kreslit);
    return Zaznamenat(*device, [&] { kreslit(*device); });
}

// A table typed from a layout whose positions count from the top-left corner of the page's
// drawing area, moved to that corner's place on the sheet.
inline void Posunout(std::vector<Text>& tabulka, int x0, int y0)
{
    for (Text& t : tabulka) {
        t.x += x0;
        t.y += y0;
    }
}

inline QString popisZarovnani(Zarovnani z)
{
    switch (z) {
    case Zarovnani::Vlevo:
        return QStringLiteral("left");
    case Zarovnani::Vpravo:
        return QStringLiteral("right");
    case Zarovnani::Stred:
        return QStringLiteral("centred");
    case Zarovnani::Blok:
        return QStringLiteral("block");
    }
    return {};
}

inline bool uzkyFont(const CAoTistenyText& t)
{
    return t.rodina.contains(QStringLiteral("Narrow")) ||
           t.rodina.contains(QStringLiteral("Condensed"));
}

// The width of a text on the printer's device in the ordinary or the narrow face of the size
// and weight given, as a form measures it to fit the text to its room.
inline int SirkaNaTiskarne(const QString& text, int body, bool tucne, bool uzky)
{
    int sirka = 0;
    Zaznamenat([&](CAoSestavyPrint& device) {
        device.SelectFont(static_cast<quint16>(body | (tucne ? 0x100 : 0) | (uzky ? 0x4000 : 0)));
        sirka = device.TextWidth(text, 0);
    });
    return sirka;
}

// What is wrong with the size and face of a text fitted to its room (`misto`, 0 where not
// known), none when right: the layout's size `body`, its narrow face only where the ordinary
// one does not fit the room, and a point smaller, in the narrow face, only where even the
// narrow face in the layout's size does not. A text is kept whole only while it is narrower
// than its room, by a dot more when centred.
inline QString ChybaVelikostiDoMista(const QString& text, double kreslene, bool uzky, bool tucne,
                                     int body, int misto, bool naStred = false)
{
    const bool vPlne = std::abs(kreslene - body) <= 0.05;
    const bool mensi = std::abs(kreslene - (body - 1)) <= 0.05;
    if (!vPlne && !mensi)
        return QStringLiteral(" is in %1 pt, not %2 pt (nor a point smaller)")
            .arg(kreslene)
            .arg(body);
    if (mensi && !uzky)
        return QStringLiteral(" is a point smaller in the ordinary face");
    if (misto <= 0)
        return {};
    const auto vejde = [&](bool uzkyFont) {
        return SirkaNaTiskarne(text, body, tucne, uzkyFont) + (naStred ? 1 : 0) < misto;
    };
    if (uzky && vejde(false))
        return QStringLiteral(" is in the narrow face though the ordinary one fits its %1")
            .arg(misto);
    if (mensi && vejde(true))
        return QStringLiteral(" is a point smaller though the narrow face in %1 pt fits its %2")
            .arg(body)
            .arg(misto);
    return {};
}

// The differences of the drawn texts from the layout, one line each; none when every text of
// the table is drawn where and as the layout says. A text is looked for by what it reads and
// compared with the drawing of it nearest to the table's point (half a tenth of a millimetre
// for the rounding of device dots).
inline QStringList Rozdily(const std::vector<CAoTistenyText>& nakreslene,
                           const std::vector<Text>& tabulka)
{
    QStringList rozdily;
    for (const Text& r : tabulka) {
        const QString hledany = QString::fromUtf8(r.text);
        const QPointF bod(r.x, -r.y);
        const CAoTistenyText* nejblizsi = nullptr;
        double vzdalenost = 0;
        for (const CAoTistenyText& t : nakreslene) {
            if (t.text != hledany)
                continue;
            const double d = std::hypot(t.uchyt.x() - bod.x(), t.uchyt.y() - bod.y());
            if (!nejblizsi || d < vzdalenost) {
                nejblizsi = &t;
                vzdalenost = d;
            }
        }
        const QString co = QStringLiteral("\"%1\" (%2, %3)").arg(hledany).arg(r.x).arg(r.y);
        if (!nejblizsi) {
            rozdily << co + QStringLiteral(" is not drawn");
            continue;
        }
        const CAoTistenyText& t = *nejblizsi;
        if (vzdalenost > 0.6)
            rozdily << co + QStringLiteral(" is drawn at (%1, %2)")
                                .arg(t.uchyt.x(), 0, 'f', 1)
                                .arg(-t.uchyt.y(), 0, 'f', 1);
        if (t.zarovnani != r.zarovnani)
            rozdily << co + QStringLiteral(" is %1, not %2")
                                .arg(popisZarovnani(t.zarovnani), popisZarovnani(r.zarovnani));
        if (r.tvar == Tvar::DoMista) {
            const QString chyba =
                ChybaVelikostiDoMista(hledany, t.body, uzkyFont(t), r.tucne, r.body, r.misto,
                                      r.zarovnani == Zarovnani::Stred);
            if (!chyba.isEmpty())
                rozdily << co + chyba;
        } else if (r.tvar == Tvar::DoMistaMensi) {
            if (t.body > r.body + 0.05 || (t.body < r.body - 0.05 && !uzkyFont(t)))
                rozdily << co + QStringLiteral(" is in %1 pt, not %2 pt or smaller and narrow")
                                    .arg(t.body)
                                    .arg(r.body);
        } else if (std::abs(t.body - r.body) > 0.05) {
            rozdily << co + QStringLiteral(" is in %1 pt, not %2 pt").arg(t.body).arg(r.body);
        }
        if (t.tucne != r.tucne)
            rozdily << co + (t.tucne ? QStringLiteral(" is bold") : QStringLiteral(" is not bold"));
        if (t.bily != r.bily)
            rozdily << co +
                           (t.bily ? QStringLiteral(" is white") : QStringLiteral(" is not white"));
        if (r.tvar != Tvar::DoMista && r.tvar != Tvar::DoMistaMensi &&
            uzkyFont(t) != (r.tvar == Tvar::Uzky))
            rozdily << co + QStringLiteral(" is in the face \"%1\"").arg(t.rodina);
        if (r.tvar == Tvar::Pevny && !t.rodina.contains(QStringLiteral("Mono")))
            rozdily
                << co + QStringLiteral(" is not in a face of fixed pitch but \"%1\"").arg(t.rodina);
    }
    return rozdily;
}

// The differences of page `strana` of a report, drawn as `NakreslitStranu` draws it, from a
// table whose positions count from the corner of the body at (x0, y0) on the sheet.
inline QStringList RozdilyStrany(CBoSestava& sestava, int strana, std::vector<Text> tabulka, int x0,
                                 int y0, bool naSirku = false)
{
    Posunout(tabulka, x0, y0);
    return Rozdily(NakreslitStranu(sestava, strana, naSirku), tabulka);
}

// The texts of the table drawn smaller than its size (a text of several lines or pieces the
// same on each) and not in the narrow face, which a form takes before a smaller size; one line
// each. A drawing is the table's text where it reads the same on the table's line.
inline QStringList MensiBezUzkeho(const std::vector<CAoTistenyText>& nakreslene,
                                  const std::vector<Text>& tabulka)
{
    QStringList rozdily;
    for (const Text& r : tabulka) {
        for (const CAoTistenyText& t : nakreslene) {
            if (t.text != QString::fromUtf8(r.text) || std::abs(t.uchyt.y() + r.y) > 0.6)
                continue;
            if (t.body < r.body - 0.05 && !uzkyFont(t))
                rozdily << QStringLiteral("\"%1\" (%2, %3) is in %4 pt of \"%5\"")
                               .arg(t.text)
                               .arg(r.x)
                               .arg(r.y)
                               .arg(t.body)
                               .arg(t.rodina);
        }
    }
    return rozdily;
}

} // namespace rozvrzeni_formulare
