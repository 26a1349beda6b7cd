#pragma once

// The check of a printed form against its layout: the pages drawn through the print device
// as the printer gets them (an A4 page of 600 dots per inch), every text recorded with the
// point it was placed at, its alignment, font and colour, and compared with a table of the
// layout's texts. Positions are the layout's: 0.1 mm from the top-left corner of the form's
// drawing area, y downwards as negative numbers.

#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTistenyText.h"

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

// The face of a text: the ordinary one, the narrow one, or either in the size given or smaller
// (a form that takes the narrow face only where the device's font would run the text out of its
// room).
enum class Tvar
{
    Bezny,
    Uzky,
    DoMista,
};

// One text of a layout: what it reads (a caption, or the first piece of a caption that goes on
// in other fonts), where and how it is placed, its size in points, bold, white, its face.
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
};

// The alignments as a layout table writes them.
namespace zkratky {
inline constexpr Zarovnani L = Zarovnani::Vlevo;
inline constexpr Zarovnani R = Zarovnani::Vpravo;
inline constexpr Zarovnani C = Zarovnani::Stred;
inline constexpr Tvar kUzky = Tvar::Uzky;
inline constexpr Tvar kDoMista = Tvar::DoMista;
} // namespace zkratky

// What `kresleni` draws on a page through the print device, each text as the device drew it.
inline std::vector<CAoTistenyText> Zaznamenat(const std::function<void(CAoSestavyPrint&)>& kresleni)
{
    std::vector<CAoTistenyText> texty;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(600);
    QPainter painter(&writer);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    device.SetZaznamTextu([&texty](const CAoTistenyText& t) { texty.push_back(t); });
    kresleni(device);
    device.SetZaznamTextu({});
    return texty;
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
    std::vector<CAoTistenyText> texty;
    device->SetZaznamTextu([&texty](const CAoTistenyText& t) { texty.push_back(t); });
    kreslit(*device);
    device->SetZaznamTextu({});
    return texty;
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
        const bool mensi = r.tvar == Tvar::DoMista && t.body < r.body;
        if (std::abs(t.body - r.body) > 0.05 && !mensi)
            rozdily << co + QStringLiteral(" is in %1 pt, not %2 pt").arg(t.body).arg(r.body);
        if (t.tucne != r.tucne)
            rozdily << co + (t.tucne ? QStringLiteral(" is bold") : QStringLiteral(" is not bold"));
        if (t.bily != r.bily)
            rozdily << co +
                           (t.bily ? QStringLiteral(" is white") : QStringLiteral(" is not white"));
        if (r.tvar != Tvar::DoMista && uzkyFont(t) != (r.tvar == Tvar::Uzky))
            rozdily << co + QStringLiteral(" is in the face \"%1\"").arg(t.rodina);
    }
    return rozdily;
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
