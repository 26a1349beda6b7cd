/*
 * Lays out the table of summed corrections: one function draws the frame, header and row lines,
 * another prints the values into it. The two meet only when the caller gives both the same table
 * description and top-left corner, as each adds the header height and 80 per row itself.
 * Coordinates are tenths of a millimetre and y falls towards the foot of the page, hence the
 * subtractions.
 */
#include "reports/CBoSestDpzVd2Opravy.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestDpzVd2.h"
#include "reports/FormDrawing.h"

#include <QStringList>

namespace {

constexpr int kOpravyRamecek = 2;
constexpr int kOpravySilny = 4;
constexpr int kOpravyRadek = 80;
constexpr int kOpravySirka = 1760;
constexpr int kOpravyKrok = 30;

// Both period formatters ask this first: December 1990 is refused, January 1991 is the earliest
// month accepted.
bool opravyPlatneObdobi(const CAoObdobi& o)
{
    return o.GetMesic() >= 1 && o.GetMesic() <= 12 && o.GetRok() > 1990;
}

// A cell's text vertically centred in the row band: -1 left 4 mm in, -2 right 4 mm in, -3
// centred.
void opravyBunka(CAoSestStrana& s, int l, int t, int r, const QString& text, int zarovnani,
                 int font)
{
    if (text.isEmpty())
        return;
    SestRect rc;
    SetSestRect(rc, l, t, r, t - kOpravyRadek);
    DrawTextInRect(s, rc, zarovnani, zarovnani == -3 ? 0 : (zarovnani == -1 ? 40 : -40), text, font,
                   0, 0, 0, 0);
}

} // namespace

QString DpzvOpravaMesic(qint16 kod)
{
    // The cast keeps the bit pattern, so a key held as -1 is decoded as 65535.
    const CAoObdobi o = ObdobiFromKod(quint16(kod));
    return opravyPlatneObdobi(o) ? o.FormatNazevMesice(0) : QString();
}

QString DpzvOpravaObdobi(quint8 predmet, qint16 kod)
{
    const CAoObdobi o = ObdobiFromKod(quint16(kod));
    if (!opravyPlatneObdobi(o))
        return {};
    if (predmet == 1)
        return QStringLiteral("%1 %2").arg(o.FormatNazevMesice(0)).arg(o.GetRok(), 4);
    // Any valid month of 2010 gives "2009"; the month is not printed, yet an invalid one has
    // already returned empty above.
    if (predmet == 2)
        return QString::number(o.GetRok() - 1);
    return {};
}

void DpzvOpravyMrizka(CAoSestStrana& s, const DpzvOpravyTabulka& tab, int l, int t, int radku)
{
    const int vyska = tab.hlavicka + kOpravyRadek * radku;
    s.Box(l, t, kOpravySirka, vyska, kOpravySilny, true);
    // Adding to i instead of subtracting from size() keeps an empty vector from wrapping round.
    for (std::size_t i = 1; i + 1 < tab.okraje.size(); ++i)
        s.Line(l + tab.okraje[i], t, 0, vyska, kOpravyRamecek);
    s.Line(l, t - 40, kOpravySirka, 0, kOpravyRamecek);
    s.Line(l, t - tab.jednotkaCara, kOpravySirka, 0, kOpravyRamecek);
    s.Line(l, t - tab.hlavicka, kOpravySirka, 0, kOpravySilny);
    for (int k = 1; k < radku; ++k)
        s.Line(l, t - tab.hlavicka - kOpravyRadek * k, kOpravySirka, 0, kOpravyRamecek);
    for (std::size_t i = 0; i < tab.sloupce.size(); ++i) {
        const DpzvOpravyTabulka::Sloupec& c = tab.sloupce[i];
        // Column i lies between edges i and i + 1, so okraje must hold at least one entry more
        // than sloupce.
        const int stred = l + (tab.okraje[i] + tab.okraje[i + 1]) / 2;
        s.SetFont(7);
        s.TextCenter(stred, t - 5, QString::number(i + 1));
        DpzvRadkyNaStred(s, stred, QString::fromUtf8(c.popis), 7, t - 40 + c.prvniOdsazeni,
                         kOpravyKrok);
        s.TextCenter(stred, t - tab.jednotkaCara - 5, QString::fromUtf8(c.jednotka));
    }
}

void DpzvOpravyRadky(CAoSestStrana& s, const DpzvOpravyTabulka& tab, int l, int t,
                     const std::vector<DpzvOpravaTisk>& radky, std::size_t od, std::size_t radku)
{
    const std::vector<int>& x = tab.okraje;
    // Eight edges mean seven columns, the layout with the request date; otherwise the amount takes
    // the sixth column, which needs seven edges.
    const bool zadost = x.size() == 8;
    for (std::size_t i = od; i < radky.size() && i - od < radku; ++i) {
        const DpzvOpravaTisk& r = radky[i];
        // Rows count from the start of this page: with od 18, correction 20 lands in the third
        // row, 160 below the header.
        const int y = t - tab.hlavicka - kOpravyRadek * int(i - od);
        const auto bunka = [&](std::size_t sloupec, const QString& text, int zarovnani) {
            opravyBunka(s, l + x[sloupec], y, l + x[sloupec + 1], text, zarovnani,
                        sloupec == 1 ? tab.fontObdobi : 10);
        };
        const QString pismeno = r.predmet == 1   ? QString(tab.pismeno)
                                : r.predmet == 2 ? QStringLiteral("D")
                                                 : QString();
        bunka(0, pismeno, -3);
        bunka(1, DpzvOpravaObdobi(r.predmet, r.mesic_nespr), r.predmet == 1 ? -1 : -3);
        bunka(2, FormatDatum(r.d_puvsraz), -2);
        bunka(3, DpzvOpravaMesic(r.mesic_opr), -1);
        bunka(4, FormatDatum(r.d_dodsraz), -2);
        if (zadost)
            bunka(5, r.d_zadosti ? FormatDatum(*r.d_zadosti) : QString(), -2);
        bunka(zadost ? 6 : 5, FormatCastka(r.castka), -2);
    }
}
