// Parts I and II of the settlement of advance tax: the monthly table over two sheets and the
// recapitulation with the contact and the signature.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/FormDrawing.h"

#include <QPoint>
#include <algorithm>

namespace {

// Line styles handed to Line and Box. kCastRamecek is the default of the two line helpers below.
// kCastSilny draws the heavier divisions, such as the rule under the table head and the one
// between month 12 and the totals row.
constexpr int kCastRamecek = 2;
constexpr int kCastSilny = 4;

// Turns a negative amount into 0 and leaves the rest as it is, so -350 becomes 0 and 350 stays
// 350. The fill methods use it both for the printed cell and for the sum, so that a total agrees
// with the cells above it.
qint64 castKladne(qint64 v)
{
    return std::max<qint64>(0, v);
}

// Top of month m's strip on both sheets of part I. Heights are negative and fall down the page:
// month 1 starts at -490, right under the table head, and month 12 at -2470. A strip is 180 high,
// so month 12 ends at -2650, where the totals row begins. The drawn grid and the stored data both
// take their position from here.
int castHorni(int m)
{
    return -310 - 180 * m;
}

// Takes the two end positions, while Line wants a start and a width, hence x2 - x1. The caller
// gives the left end first.
void castCara(CAoSestStrana& s, int x1, int x2, int y, int styl = kCastRamecek)
{
    s.Line(x1, y, x2 - x1, 0, styl);
}

// The upper end comes first. Heights are negative, so y1 - y2 gives a positive length: from -140
// to -2830 it is 2690, the same height as the frame of the tables in part I.
void castSvisla(CAoSestStrana& s, int x, int y1, int y2, int styl = kCastRamecek)
{
    s.Line(x, y1, 0, y1 - y2, styl);
}

void castCisloListu(CAoSestStrana& s, const char* cislo, int x)
{
    s.SetFont(6);
    s.TextCenter(x, -2840, QString::fromLatin1(cislo), 2010, 0);
}

// The row lines of part I across the table from x1 to x2.
void castRadky(CAoSestStrana& s, int x1, int x2)
{
    // A month takes two lines of 90. The fill methods write into the upper one, from t to t - 90,
    // and leave the lower one blank. The rule closing month 12 is heavy because the totals row
    // follows it.
    for (int m = 1; m <= 12; ++m) {
        const int t = castHorni(m);
        castCara(s, x1, x2, t - 90);
        castCara(s, x1, x2, t - 180, m == 12 ? kCastSilny : kCastRamecek);
    }
    // Closes the totals row, which runs from -2650 to -2740. The fill methods use the same two
    // heights for their sums.
    castCara(s, x1, x2, -2740);
}

// The column headings "sl. n" over "částka v Kč".
void castSloupce(CAoSestStrana& s, std::initializer_list<std::pair<int, const char*>> sloupce)
{
    // Font 8 is still set when this returns, and DpzvCastIOdvody relies on that for its headings
    // of column 9.
    s.SetFont(8);
    for (const auto& [x, nazev] : sloupce) {
        s.TextCenter(x, -400, QString::fromUtf8(nazev), 300, 0);
        s.TextCenter(x, -450, QStringLiteral("částka v Kč"), 300, 0);
    }
}

// The month's row of the period key's month, or null.
const CAoDpzv2VetaO* castMesic(const std::vector<CAoDpzv2VetaO>& o, int m)
{
    // The first matching row wins, so a second row for the same month is not seen on the monthly
    // sheets. The pointer leads into the caller's vector and holds only as long as that vector is
    // not changed.
    for (const CAoDpzv2VetaO& r : o)
        if (GetMesicFromKod(quint16(r.mesic)) == m)
            return &r;
    return nullptr;
}

// The older edition's declaration and signature below part II, to be filled in by hand.
void DpzvCastIIVzor12(CAoSestStrana& s)
{
    s.SetFont(0x109);
    s.TextLeft(70, -1640,
               QStringLiteral("PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TOMTO VYÚČTOVÁNÍ DANĚ "
                              "JSOU PRAVDIVÉ A ÚPLNÉ."));
    s.TextLeft(70, -1700,
               QStringLiteral("Plátce nebo osoba zmocněná k podpisu za plátce (plátcovu "
                              "pokladnu):"));
    // One rectangle serves all the combs and the date cell below, since SetSestRect fills it anew
    // before each use.
    SestRect rc;
    DpzvHreben(s, SetSestRect(rc, 60, -1790, 610, -1850), QStringLiteral("Jméno"));
    DpzvHreben(s, SetSestRect(rc, 630, -1790, 1580, -1850), QStringLiteral("Příjmení"));
    DpzvHreben(s, SetSestRect(rc, 1610, -1790, 1810, -1850), QStringLiteral("Titul"));
    DpzvHreben(s, SetSestRect(rc, 70, -1920, 1820, -1980),
               QStringLiteral("Postavení vzhledem k plátci (plátcově pokladně)"));
    // This comb and the next have no caption of their own. Their labels are the two texts written
    // to the left of them further down.
    DpzvHreben(s, SetSestRect(rc, 1210, -2010, 1510, -2070), QString());
    DpzvHreben(s, SetSestRect(rc, 260, -2110, 1810, -2170), QString());
    s.SetFont(8);
    // The label's position is written as the corner of its comb less an offset: 1210 - 1150 gives
    // 60 and -2010 - 25 gives -2035. If the comb moves, the first number in each pair has to move
    // with it. The same goes for the label after this one.
    s.TextLeft(1210 - 1150, -2010 - 25,
               QStringLiteral("Pokud Vyúčtování zpracovává daňový poradce, uvede dále "
                              "evidenční číslo osvědčení"));
    s.TextLeft(260 - 200, -2110 - 25, QStringLiteral("a své sídlo"));
    const std::pair<int, const char*> prilohy[] = {
        {-2195, "Povinnou přílohou tohoto tiskopisu je pro plátce podle § 38j odst. 4 zákona "
                "Příloha č. 1 \u201ePočet zaměstnanců\u201d a pro plátce, kteří"},
        {-2225, "zaměstnávali poplatníky uvedené v § 2 odst. 3 zákona Příloha č. 2 \u201ePřehled "
                "souhrnných údajů zaznamenaných na mzdových listech"},
        {-2260, "poplatníků uvedených v § 2 odst. 3 zákona o daních z příjmů\u201d."},
        {-2305, "Povinnou přílohou tohoto tiskopisu je pro plátce provádějící opravy podle § 38i "
                "zákona \u201ePříloha č. 3 k Vyúčtování\u201d, případně \u201ePříloha"},
        {-2335, "č. 4 k Vyúčtování\u201d."},
    };
    for (const auto& [y, text] : prilohy)
        s.TextLeft(60, y, QString::fromUtf8(text));
    s.Box(160, -2390, 100, 60, kCastSilny, true);
    s.TextLeft(60, -2415, QStringLiteral("Přílohy"));
    s.Box(670, -2460, 550, 200, kCastRamecek, true);
    s.TextLeft(570, -2600, QStringLiteral("Otisk"));
    s.TextLeft(570, -2630, QStringLiteral("razítka"));
    s.Box(1350, -2460, 450, 200, kCastRamecek, true);
    s.TextLeft(1250, -2630, QStringLiteral("Podpis"));
    SetSestRect(rc, 140, -2590, 540, -2650);
    DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {15, 30, 50, 50}, kCastRamecek, 1, 1);
    s.TextLeft(50, -2615, QStringLiteral("Datum"));
    s.Box(55, -2690, 1750, 105, kCastRamecek, true);
    s.SetFont(0x108);
    s.TextLeft(105, -2760,
               QStringLiteral(
                   "Za finanční úřad údaje přezkoušel "
                   "............................................................................"));
    s.TextLeft(1265, -2760,
               QStringLiteral("dne ......................................................."));
    // The sheet number is drawn here because DpzvCastII returns right after this function for
    // edition 12 and does not reach its own call.
    castCisloListu(s, "3", 1035);
}

} // namespace

void CBoSestDpzVd2VetaO::DrawList2(CAoSestStrana& s) const
{
    // The last argument selects edition 15. This draws the empty form alone; the amounts come from
    // FillList2, which has to keep to the same column positions.
    DpzvCastIMesice(*this, s, false);
}

void CBoSestDpzVd2VetaO::DrawList3(CAoSestStrana& s) const
{
    // m_print goes along because three of the edition 15 headings are fitted to their column width
    // on the output device.
    DpzvCastIOdvody(s, m_print, false);
}

void CBoSestDpzVd2VetaO::DrawList4(CAoSestStrana& s) const
{
    DpzvCastII(*this, s, false);
}

qint64 CBoSestDpzVd2VetaO::odvedeno(int m, const CAoDpzv2VetaO& o) const
{
    // Months count from 1 and the array from 0, so January's replacement is at index 0. A
    // replacement of 0 still counts as one and hides the row's amount, because the test asks
    // whether a value is present, not whether it differs from zero.
    const auto& nahrada = m_strOdvedenoKc[std::size_t(m - 1)];
    return nahrada ? castKladne(*nahrada) : castKladne(o.kc_odvedeno);
}

qint64 CBoSestDpzVd2VetaO::odvedenoCelkem(const std::vector<CAoDpzv2VetaO>& o) const
{
    // Index 12 holds the replacement for the whole year. It is returned as entered, even when it
    // differs from the sum of the months, and unlike the monthly amounts it does not pass through
    // castKladne.
    if (m_strOdvedenoKc[12])
        return *m_strOdvedenoKc[12];
    qint64 suma = 0;
    // A month without a row adds nothing, even if it has a replacement amount. FillList3 skips
    // such a month too, so the sum matches the cells printed in column 9.
    for (int m = 1; m <= 12; ++m)
        if (const CAoDpzv2VetaO* r = castMesic(o, m))
            suma += odvedeno(m, *r);
    return suma;
}

void DpzvCastIMesice(const CBoSestava& sestava, CAoSestStrana& s, bool vzor12)
{
    s.SetFont(0x10A);
    s.TextLeft(50, -60, QStringLiteral("ČÁST I."));
    s.Box(50, -140, 1980, 2690, kCastSilny, true);
    // The column borders at 540, 840, 1140, 1440 and 1740 lie 300 apart. FillList2 computes its
    // cells from the same start and step, so the two must change together.
    castSvisla(s, 1140, -140, -2830, kCastSilny);
    castSvisla(s, 1440, -140, -2830);
    castSvisla(s, 1740, -140, -2830);
    castCara(s, 50, 2030, -490, kCastSilny);
    castSvisla(s, 110, -140, -2830);
    castSvisla(s, 260, -140, -2830);
    // This border starts at -380 and the next at -260, because headings span columns. The heading
    // centred on 550 covers columns 1 and 2, from 260 to 840, and the one centred on 700 covers
    // columns 1 to 3, from 260 to 1140.
    castSvisla(s, 540, -380, -2830);
    castSvisla(s, 840, -260, -2830);
    castCara(s, 260, 1140, -260);
    castCara(s, 260, 2030, -380);
    castCara(s, 260, 2030, -435);
    DrawTextLinesLeft(s, QPoint(65, 0), QStringLiteral("Č.\nř."), 8, -280, 35);
    s.TextCenter(185, -300, QStringLiteral("Měsíc"), 150, 0);
    s.TextCenter(700, -185, QStringLiteral("Na zálohách na daň za měsíc"), 880, 0);
    DpzvRadkyNaStred(s, 550, QStringLiteral("mělo být sraženo\n(po slevě)"), 8, -290, 35);
    DpzvRadkyNaStred(s, 990, QStringLiteral("bylo sraženo\n(po slevě)"), 8, -290, 35);
    s.TextCenter(400, -400, QStringLiteral("sl. 1"), 280, 0);
    s.TextCenter(400, -450, QStringLiteral("dne"), 280, 0);
    // Edition 12 centres column 4's number on its heading, edition 15 a little left of it.
    castSloupce(s, {{690, "sl. 2"},
                    {990, "sl. 3"},
                    {vzor12 ? 1290 : 1285, "sl. 4"},
                    {1590, "sl. 5"},
                    {1890, "sl. 5a"}});
    if (vzor12)
        DpzvRadkyNaStred(s, 1290,
                         QStringLiteral("Na nedoplatcích na\ndani a měsíčních\ndaňových "
                                        "bonusech\nza předcházející\nzdaňovací období "
                                        "bylo\nodvedeno"),
                         8, -160, 35);
    else
        DpzvRadkyNaStred(s, 1290,
                         QStringLiteral("Na nedoplatcích na dani,\nměsíčních daňových\nbonusech a "
                                        "na\ndoplatcích na daňovém\nbonusu za "
                                        "předcházející\nzdaňovací období bylo\nsraženo nebo "
                                        "vybráno"),
                         7, -150, 30);
    DpzvRadkyNaStred(s, 1590,
                     QStringLiteral("Odvod záloh na daň\nbyl snížen o vrácené\npřeplatky na "
                                    "dani\nz ročního zúčtování\nzáloh za "
                                    "předchozí\nzdaňovací období"),
                     8, -160, 35);
    DpzvRadkyNaStred(s, 1890,
                     QStringLiteral("Odvod záloh na daň\nbyl podle §35d odst.\n5 a odst. 9 "
                                    "zákona\nsnížen o vyplacené\nměsíční daňové\nbonusy a "
                                    "doplatky na\ndaňovém bonusu"),
                     8, -150, 30);
    castRadky(s, 50, 2030);
    s.SetFont(8);
    for (int m = 1; m <= 12; ++m) {
        const int t = castHorni(m);
        s.TextCenter(80, t - 35, QStringLiteral("%1.").arg(m), 60, 0);
        // The month names are consecutive entries in the text table, from 5246 for month 1 to 5257
        // for month 12, and are printed in lower case.
        s.TextLeft(130, t - 35, sestava.LoadText(5245 + m).toLower());
    }
    s.TextCenter(80, -2685, QStringLiteral("13."), 60, 0);
    s.TextLeft(130, -2685, QStringLiteral("ÚHRN"));
    castCisloListu(s, "2", 1015);
}

void CBoSestDpzVd2VetaO::FillList2(CAoSestStrana& s, const std::vector<CAoDpzv2VetaO>& o) const
{
    // Totals of columns 2, 3, 4, 5 and 5a, in the order of the hodnoty array below. The sums start
    // at zero, so the totals row is written even when there are no monthly rows.
    std::array<qint64, 5> sumy{};
    for (int m = 1; m <= 12; ++m) {
        const CAoDpzv2VetaO* r = castMesic(o, m);
        // A month with no row keeps its printed number and name, and its cells stay blank.
        if (!r)
            continue;
        const int t = castHorni(m);
        DpzvVpravo(s, 260, t, 540, t - 90, FormatDatum(r->d_srazeno));
        const std::array<qint64, 5> hodnoty{castKladne(r->kc_dpzi02), castKladne(r->kc_dpzi03),
                                            castKladne(r->kc_dpzi04), castKladne(r->kc_dpzi05),
                                            castKladne(r->kc_dpzi05a)};
        for (std::size_t i = 0; i < hodnoty.size(); ++i) {
            // Index 0 is column 2, from 540 to 840, and index 3 is column 5, from 1440 to 1740.
            // Column 1, left of these, holds the date and has no total.
            const int l = 540 + 300 * int(i);
            DpzvVpravo(s, l, t, l + 300, t - 90, FormatCastka(hodnoty[i]));
            // Adds the amount after castKladne, as printed. Months of 200 and -50 show 200 and 0
            // and give a total of 200, not 150.
            sumy[i] += hodnoty[i];
        }
    }
    for (std::size_t i = 0; i < sumy.size(); ++i) {
        const int l = 540 + 300 * int(i);
        DpzvVpravo(s, l, -2650, l + 300, -2740, FormatCastka(castKladne(sumy[i])));
    }
}

void DpzvCastIOdvody(CAoSestStrana& s, CAoSestavyPrint* print, bool vzor12)
{
    s.Box(0, -140, 1990, 2690, kCastRamecek, true);
    castCara(s, 0, 1990, -490, kCastSilny);
    castSvisla(s, 300, -140, -2830);
    castSvisla(s, 640, -140, -2830);
    castSvisla(s, 980, -140, -2830, kCastSilny);
    castSvisla(s, 1320, -260, -2830);
    // Column 9 is split into a date and an amount only from -440 down. Above that, its number and
    // the words "bylo odvedeno" run across both halves.
    castSvisla(s, 1660, -440, -2830);
    castCara(s, 0, 1990, -380);
    castCara(s, 0, 1990, -435);
    castCara(s, 980, 1990, -260);
    castSloupce(s, {{150, "sl. 5b"}, {470, "sl. 6"}, {810, "sl. 7"}, {1150, "sl. 8"}});
    s.TextCenter(1655, -400, QStringLiteral("sl. 9"), 600, 0);
    s.TextCenter(1490, -450, QStringLiteral("dne"), 300, 0);
    s.TextCenter(1820, -450, QStringLiteral("částka v Kč"), 300, 0);
    if (vzor12) {
        DpzvRadkyNaStred(s, 150,
                         QStringLiteral("Celková částka\nvyplaceného\nměsíčního daňového\nbonusu "
                                        "a vyplaceného\ndoplatku na daňovém\nbonusu (§ 35d "
                                        "odst. 4\na odst. 8 zákona)"),
                         8, -150, 30);
        DpzvRadkyNaStred(s, 470,
                         QStringLiteral("Odvod záloh na daň\nbyl snížen o ostatní\nvrácené "
                                        "přeplatky na dani\na o dodatečně vyplacené\nměsíční "
                                        "daňové bonusy\nza předcházející\nzdaňovací období"),
                         8, -150, 30);
        DpzvRadkyNaStred(s, 810,
                         QStringLiteral("Odvedeno na dani,\nzálohách na daň,\ndaňových "
                                        "bonusech\na příslušenství\npředepsaných\nfinančním "
                                        "úřadem"),
                         8, -160, 35);
        DpzvRadkyNaStred(s, 1480,
                         QStringLiteral("Na zálohách na daň po měsíční slevě, na dani, na "
                                        "dodatečně předepsaném\nchybně vyplaceném daňovém "
                                        "bonusu a příslušenství"),
                         8, -165, 35);
    } else {
        DpzvRadkyNaStred(s, 150,
                         QStringLiteral("Celková částka\nvyplaceného měsíčního\ndaňového "
                                        "bonusu\na vyplaceného doplatku\nna daňovém bonusu\n(§ "
                                        "35d odst. 4 a odst. 8\na § 38i odst. 4 a odst. "
                                        "5\nzákona)"),
                         7, -148, 29);
        // The form's lines, narrow where the device's font makes one wider than its column.
        DpzvRadkyNaStred(s, print, 470,
                         QStringLiteral("Ostatní vrácené přeplatky\nna dani, dodatečně\nvyplacené "
                                        "měsíční\ndaňové bonusy\na doplatky na daňovém\nbonusu za "
                                        "předcházející\nzdaňovací období"),
                         8, -150, 30, 340 - 20);
        DpzvRadkyNaStred(s, print, 810,
                         QStringLiteral("Na dani, zálohách na daň,\ndaňových bonusech\na "
                                        "příslušenství\npředepsaných\nfinančním úřadem\nmělo "
                                        "být odvedeno"),
                         8, -160, 35, 340 - 20);
        DpzvRadkyNaStred(s, print, 1480,
                         QStringLiteral("Na zálohách na daň po měsíční slevě, na dani, na "
                                        "předepsaném chybně\nvyplaceném daňovém bonusu a "
                                        "příslušenství"),
                         8, -165, 35, 1010 - 20);
    }
    DpzvRadkyNaStred(s, 1150,
                     QStringLiteral("mělo být odvedeno\n(sl. 2 + sl. 4 – sl. 5\n– sl. 5a – "
                                    "sl. 6 + sl. 7)"),
                     8, -275, 35);
    s.TextCenter(1655, -310, QStringLiteral("bylo odvedeno"), 600, 0);
    castRadky(s, 0, 1990);
    castCisloListu(s, "2", 1015);
}

void CBoSestDpzVd2VetaO::FillList3(CAoSestStrana& s, const std::vector<CAoDpzv2VetaO>& o) const
{
    qint64 suma5b = 0;
    qint64 suma6 = 0;
    qint64 suma7 = 0;
    qint64 suma8 = 0;
    for (int m = 1; m <= 12; ++m) {
        const CAoDpzv2VetaO* r = castMesic(o, m);
        if (!r)
            continue;
        const int t = castHorni(m);
        const int b = t - 90;
        suma5b += castKladne(r->kc_dpzi05b);
        DpzvVpravo(s, 0, t, 300, b, FormatCastka(castKladne(r->kc_dpzi05b)));
        // The option empties columns 6, 7 and 8 both in the months and in the totals row. Columns
        // 5b and 9 are printed either way.
        if (!m_bNevyplnovat678) {
            suma6 += castKladne(r->kc_dpzi06);
            suma7 += castKladne(r->kc_dpzi07);
            // Column 8 comes from the row's GetOdvod and is printed and summed as returned,
            // without castKladne.
            suma8 += r->GetOdvod();
            DpzvVpravo(s, 300, t, 640, b, FormatCastka(castKladne(r->kc_dpzi06)));
            DpzvVpravo(s, 640, t, 980, b, FormatCastka(castKladne(r->kc_dpzi07)));
            DpzvVpravo(s, 980, t, 1320, b, FormatCastka(r->GetOdvod()));
        }
        // The replacement date is text and is printed exactly as entered. It works independently
        // of the replacement amount, so a month can show a replaced date beside the amount from
        // its row, or the other way round.
        const QString& datum = m_strOdvedenoDatum[std::size_t(m - 1)];
        DpzvVpravo(s, 1320, t, 1660, b, datum.isEmpty() ? FormatDatum(r->d_odvedeno) : datum);
        DpzvVpravo(s, 1660, t, 1985, b, FormatCastka(odvedeno(m, *r)));
    }
    DpzvVpravo(s, 0, -2650, 300, -2740, FormatCastka(suma5b));
    if (!m_bNevyplnovat678) {
        DpzvVpravo(s, 300, -2650, 640, -2740, FormatCastka(suma6));
        DpzvVpravo(s, 640, -2650, 980, -2740, FormatCastka(suma7));
        DpzvVpravo(s, 980, -2650, 1320, -2740, FormatCastka(suma8));
    }
    // The total comes from odvedenoCelkem, not from a running sum in the loop, because one
    // replacement can stand for the whole year. FillList4 takes row 8 of part II from the same
    // method, so the two sheets agree.
    DpzvVpravo(s, 1660, -2650, 1985, -2740, FormatCastka(odvedenoCelkem(o)));
}

void DpzvCastII(const CBoSestDpzVd2& sestava, CAoSestStrana& s, bool vzor12)
{
    s.SetFont(0x109);
    s.TextLeft(70, -60, QStringLiteral("ČÁST II."));
    s.Box(70, -140, 1740, 1200, kCastSilny, true);
    castSvisla(s, 1120, -140, -1340);
    castSvisla(s, 1470, -140, -1340);
    castSvisla(s, 170, -140, -1340);
    // Eleven rules, from -240 to -1240, make a head and eleven rows of 100. The last row ends at
    // -1340, the lower side of the frame.
    for (int y = -240; y >= -1240; y -= 100)
        castCara(s, 70, 1810, y);
    castCara(s, 70, 1810, vzor12 ? -1570 : -1580, kCastSilny);
    s.SetFont(8);
    s.TextCenter(120, -175, QStringLiteral("Č. ř."), 100, 0);
    s.TextCenter(1295, -160, QStringLiteral("Vyplní plátce"), 350, 0);
    s.TextCenter(1295, -195, QStringLiteral("v Kč"), 350, 0);
    s.TextCenter(1645, -160, QStringLiteral("Vyplní finanční úřad"), 340, 0);
    s.TextCenter(1645, -195, QStringLiteral("v Kč"), 340, 0);
    // One row of the recapitulation. posun is the drop from the top of the row to its number, dy
    // the offset of the first text line and krok the distance between lines. Texts of three lines
    // start higher and sit closer (-5 and 30) than those of two (-15 and 35), to fit the row's
    // 100.
    struct Radek
    {
        const char* cislo;
        int posun;
        const char* text;
        int dy;
        int krok;
    };
    static const Radek radky15[] = {
        {"1.", 20,
         "Na zálohách na dani po slevě za běžné zdaňovací období mělo být\nsraženo (sl. 2 ř. 13 "
         "v části I.)",
         -15, 35},
        {"2.", 20,
         "Úhrn zjištěných nedoplatků na dani v běžném zdaňovacím období\nza předcházející "
         "zdaňovací období (sl. 4 ř. 13 v části I)",
         -15, 35},
        {"3.", 10,
         "Úhrn přeplatků na dani z ročního zúčtování záloh na daň provedeného\nv běžném "
         "zdaňovacím období za předchozí zdaňovací období\n(ř. 06 str. 1)",
         -5, 30},
        {"3a.", 10,
         "Úhrn vyplacených měsíčních daňových bonusů podle § 35d\nodst. 4 zákona a vyplacených "
         "doplatků na daňovém bonusu\npodle § 35d odst. 8 zákona (sl. 5b ř. 13 v části I.)",
         -5, 30},
        {"4.", 10,
         "Z úhrnu přeplatků na dani z ročního zúčtování záloh bylo v běžném\nzdaňovacím období "
         "na žádost finančním úřadem vráceno\nnebo převedeno na nedoplatek jiné daně",
         -5, 30},
        {"4a.", 20,
         "Z úhrnu na řádku 3a bylo na žádost finančním úřadem poukázáno\n(vráceno nebo "
         "převedeno na nedoplatek jiné daně)",
         -15, 35},
        {"5.", 20,
         "Úhrn ostatních přeplatků na dani zjištěných v běžném zdaňovacím\nobdobí za "
         "předcházející zdaňovací období (sl. 6 ř. 13 v části I)",
         -15, 35},
        {"6.", 20,
         "Úhrnná částka daně, záloh na daň a příslušenství předepsaných\nfinančním úřadem v "
         "běžném zdaňovacím období (sl. 7 ř. 13 v části I.)",
         -15, 35},
        {"7.", 20,
         "Rekapitulace\n(ř. 1 + ř. 2 – ř. 3 - ř. 3a + ř. 4 + ř. 4a – ř. 5 + ř. 6 v části II.)", -15,
         35},
        {"8.", 40, "Odvedeno na účet finančního úřadu (sl. 9 ř. 13 v části I.)", -35, 35},
        {"9.", 20,
         "Přeplatek (označ +), je-li ř. 8 větší než ř. 7\nNedoplatek (označ –), je-li ř. 8 "
         "menší než ř. 7",
         -15, 35},
    };
    // The older edition's rows 2, 5 and 6 end without their column references.
    static const char* const radky12[] = {
        "Úhrn zjištěných nedoplatků na dani v běžném zdaňovacím období\nza předcházející "
        "zdaňovací období",
        "Úhrn ostatních přeplatků na dani zjištěných v běžném zdaňovacím\nobdobí za "
        "předcházející zdaňovací období",
        "Úhrnná částka daně, záloh na daň a příslušenství předepsaných\nfinančním úřadem v "
        "běžném zdaňovacím období"};
    for (std::size_t i = 0; i < std::size(radky15); ++i) {
        const Radek& r = radky15[i];
        // FillList4 uses the same formula for its values, so the order of radky15 is also the
        // order its amounts must follow.
        const int t = -240 - 100 * int(i);
        const char* text = r.text;
        // The indexes are places in radky15, not printed row numbers, since 3a and 4a take places
        // of their own. Index 1 is row 2, index 6 is row 5 and index 7 is row 6, which become
        // entries 0, 1 and 2 of radky12.
        if (vzor12 && (i == 1 || i == 6 || i == 7))
            text = radky12[i == 1 ? 0 : i - 5];
        // Set again in each pass, so that the row number does not depend on the font left behind
        // by the text drawn before it.
        s.SetFont(8);
        s.TextCenter(120, t - r.posun, QString::fromLatin1(r.cislo), 100, 0);
        DrawTextLinesLeft(s, QPoint(200, 0), QString::fromUtf8(text), 8, t + r.dy, r.krok);
    }
    SestRect rc;
    DpzvHreben(s, SetSestRect(rc, 220, -1415, 1120, -1475), QString());
    DpzvHreben(s, SetSestRect(rc, 1260, -1415, 1810, -1475), QString());
    s.SetFont(8);
    s.TextLeft(60, -1415, QStringLiteral("Vyúčtování"));
    s.TextLeft(60, -1450, QStringLiteral("sestavil"));
    s.TextLeft(1150, -1450, QStringLiteral("telefon"));
    // Everything above is common to both editions. Edition 12 has no e-mail comb and a different
    // lower part, so it branches off here.
    if (vzor12) {
        DpzvCastIIVzor12(s);
        return;
    }
    DpzvHreben(s, SetSestRect(rc, 160, -1500, 1810, -1560), QString());
    s.SetFont(8);
    s.TextLeft(60, -1535, QStringLiteral("e-mail"));
    sestava.DrawPodpis(s, SetSestRect(rc, 70, -1700, 1820, -2390), false);
    s.SetFont(8);
    // The first string of each pair is the height of the line, kept as text so that both members
    // can share one array type. toInt turns it back into a number and would give 0 for text that
    // is not one.
    const char* const prilohy[][2] = {
        {"-2440", "Povinnou přílohou tohoto tiskopisu je pro plátce podle § 38j odst. 6 zákona "
                  "Příloha č. 1 \u201ePočet zaměstnanců\u201d a pro plátce, kteří"},
        {"-2475", "zaměstnávali poplatníky uvedené v § 2 odst. 3 zákona Příloha č. 2 \u201ePřehled "
                  "souhrnných údajů zaznamenaných na mzdových listech"},
        {"-2510", "poplatníků uvedených v § 2 odst. 3 zákona o daních z příjmů\u201d."},
        {"-2550", "Povinnou přílohou tohoto tiskopisu je pro plátce provádějící opravy podle § 38i "
                  "zákona \u201ePříloha č. 3 k Vyúčtování\u201d, případně \u201ePříloha"},
        {"-2585", "č. 4 k Vyúčtování\u201d."},
    };
    for (const auto& p : prilohy)
        s.TextLeft(70, QString::fromLatin1(p[0]).toInt(), QString::fromUtf8(p[1]));
    s.Box(240, -2630, 100, 60, kCastSilny, true);
    s.TextLeft(70, -2655, QStringLiteral("Počet příloh"));
    s.Box(70, -2730, 1750, 105, kCastRamecek, true);
    s.SetFont(0x108);
    s.TextLeft(120, -2800,
               QStringLiteral(
                   "Za finanční úřad údaje přezkoušel "
                   "............................................................................"));
    s.TextLeft(1280, -2800,
               QStringLiteral("dne ......................................................."));
    castCisloListu(s, "3", 1035);
}

void CBoSestDpzVd2VetaO::FillList4(CAoSestStrana& s, const std::vector<CAoDpzv2VetaO>& o,
                                   const std::vector<CAoDpzv2VetaD>& d,
                                   const std::vector<CAoDpzv2VetaG>& g) const
{
    qint64 s2 = 0, s4 = 0, s5b = 0, s6 = 0, s7 = 0;
    for (const CAoDpzv2VetaO& r : o) {
        s2 += castKladne(r.kc_dpzi02);
        s4 += castKladne(r.kc_dpzi04);
        s5b += castKladne(r.kc_dpzi05b);
        s6 += castKladne(r.kc_dpzi06);
        s7 += castKladne(r.kc_dpzi07);
    }
    const qint64 p = odvedenoCelkem(o);
    qint64 gs = 0;
    // uhrnprepl_s is taken with its own sign, where a refunded overpayment is negative. Row 3
    // therefore prints -gs, while the recapitulation adds gs.
    for (const CAoDpzv2VetaG& r : g)
        gs += r.uhrnprepl_s;
    // Rows 4 and 4a come from the first header row alone. Without one they count as 0 in the sum
    // and their cells stay blank.
    const qint64 d4 = d.empty() ? 0 : d.front().kc_dpzi04;
    const qint64 d4a = d.empty() ? 0 : d.front().kc_dpzi4a;
    // Row 7 by the formula printed on the form. With s2 = 100000, s4 = 500, gs = -2000, d4 = 1000,
    // s5b = 3000, d4a = 0, s6 = 200 and s7 = 0 it gives 96300.
    const qint64 r7 = s2 + s4 + gs + d4 - s5b + d4a - s6 + s7;
    QString r9;
    // Compares row 7 with the amount paid in row 8. If 96300 was due and 96500 paid, row 9 shows a
    // plus and 200; if 96000 was paid, it shows a minus and 300. The difference is always printed
    // as a positive number beside its sign.
    if (r7 < p)
        r9 = QStringLiteral("@+ \n") + FormatCastka(p - r7);
    else if (p < r7)
        r9 = QStringLiteral("@- \n") + FormatCastka(r7 - p);
    else
        r9 = QStringLiteral("0");
    const QString prazdne;
    // One value for each row of radky15, in the same order. The option for columns 6, 7 and 8 also
    // blanks rows 5, 6, 7 and 9, which are built from those columns, while row 8 is still printed.
    const QString hodnoty[] = {
        FormatCastka(s2),
        FormatCastka(s4),
        g.empty() ? prazdne : FormatCastka(-gs),
        FormatCastka(s5b),
        d.empty() ? prazdne : QString::number(d4),
        d.empty() ? prazdne : QString::number(d4a),
        m_bNevyplnovat678 ? prazdne : FormatCastka(s6),
        m_bNevyplnovat678 ? prazdne : FormatCastka(s7),
        m_bNevyplnovat678 ? prazdne : FormatCastka(r7),
        FormatCastka(p),
        m_bNevyplnovat678 ? prazdne : r9,
    };
    SestRect rc;
    for (std::size_t i = 0; i < std::size(hodnoty); ++i) {
        if (hodnoty[i].isEmpty())
            continue;
        const int t = -240 - 100 * int(i);
        // Writes into the payer's column, which starts at 1120. The rectangle stops at 1440, 30
        // short of the border at 1470 that separates the tax office's column.
        DrawTextInRect(s, SetSestRect(rc, 1120, t, 1440, t - 100), -18, 0, hodnoty[i], 10, 0, 0,
                       0x10A, 0);
    }
    QString jmeno;
    QString telefon;
    QString email;
    FormatKontaktEmail(jmeno, telefon, email, false, false);
    // The three contact rectangles and the signature rectangle below repeat the numbers used in
    // DpzvCastII. Moving a comb or the signature there means changing it here as well, or the data
    // will land beside its box.
    DpzvDoBoxu(s, SetSestRect(rc, 220, -1415, 1120, -1475), jmeno);
    DpzvDoBoxu(s, SetSestRect(rc, 1260, -1415, 1810, -1475), telefon);
    DpzvDoBoxu(s, SetSestRect(rc, 160, -1500, 1810, -1560), email);
    FillPodpis(s, SetSestRect(rc, 70, -1700, 1820, -2390));
}
