/*
 * Lays out an employer's confirmation of earnings, one page per stored confirmation, as a table of
 * twenty numbered rows with a column for each shown month. BuildPages puts the key of each
 * confirmation on a page of its own; DrawPage has that page drawn through BuildStrana, which reads
 * the header and months by the key and hands them to DrawData. DrawData first draws the empty
 * form, which clears the page, and then the values over it. Form and values share the row heights,
 * and y falls towards the bottom, so positions are negative.
 */
#include "reports/CBoSestPotOsr111.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/FormatPocty.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using Radek = CAoPotOsr111Mesic;

constexpr int kOsrPismo = 9;
constexpr int kOsrMale = 8;
constexpr int kOsrNadpis = 268;
constexpr int kOsrAlternativni = 6;
constexpr int kOsrLevy = 105;
constexpr int kOsrPravy = 1885;
constexpr int kOsrPrvniRadek = -270;
constexpr int kOsrStitek = 700;
// Where the month cells begin.
constexpr int kOsrMesice = kOsrLevy + kOsrStitek;
// Where the box of row 16's average begins.
constexpr int kOsrPrumer = 1105;
// The table has room for (1885 - 805) / 180 = 6 month columns. DrawData places column k at 805 +
// 180 * k, so kMesicu must not exceed what fits here.
constexpr int kOsrKrok = 180;
// Narrower than the step, so that a right-aligned value ends 20 before the cell's right border.
constexpr int kOsrBunka = 160;
// The height of the value boxes of rows 16 and 17.
constexpr int kOsrBox = 60;

// Heights of rows 1 to 20; row r is entry r - 1. They add up to 2080, so the table ends at -270 -
// 2080 = -2350. The values of rows 16 and 17 and the texts around the signature lines stand at
// fixed heights in DrawFormular and DrawData and have to be moved by hand when a height changes.
constexpr std::array<int, 20> kOsrVysky = {80, 80, 180, 80, 110, 130, 110, 80, 80,  110,
                                           80, 80, 110, 80, 110, 110, 150, 80, 130, 110};

// The value of the rows that show one, by row number (1 to 20); -1 for the others.
int osrHodnota(int radek)
{
    switch (radek) {
    case 2:
        return Radek::kOdpracovano;
    case 4:
        return Radek::kPrescasy;
    case 5:
        return Radek::kZakladni;
    case 6:
        return Radek::kPriplatky;
    case 7:
        return Radek::kOstatni;
    case 8:
        return Radek::kNahrady;
    case 9:
        return Radek::kPohotovost;
    case 11:
        return Radek::kDavkyNP;
    case 12:
        return Radek::kZalohaDane;
    case 13:
        return Radek::kSocPoj;
    case 14:
        return Radek::kZdrPoj;
    case 18:
        return Radek::kCestNahrady;
    case 19:
        return Radek::kOstatniPlneni;
    case 20:
        return Radek::kOstatniSrazky;
    default:
        return -1;
    }
}

QString osrText(const char* text)
{
    return QString::fromUtf8(text);
}

// The placeholder of an amount that is not there.
QString osrNic()
{
    return QStringLiteral(" ... ... ... ... .");
}

// The label of a row and how it lies: one line, two or three lines; 0 without a label.
struct OsrStitek
{
    const char* text;
    int rozlozeni;
};

// Indexed by row - 1. Rows 3, 17 and 18 take their whole label from kOsrStyly; rows 7, 19 and 20
// have their first line here and the second there, and their layout leaves room for it. In row 20
// the first line lies 15 below the top and the styled one at 15 + 45 = 60.
constexpr std::array<OsrStitek, 20> kOsrStitky = {{
    {"1.  Měsíc a rok", 1},
    {"2.  Počet odpracovaných dnů", 1},
    {nullptr, 0},
    {"4.  Počet přesčasových hodin", 1},
    {"5.  Základní hrubá mzda (plat) včetně\nnaturální mzdy", 2},
    {"6.  Příplatek za práci přesčas, o svátcích,\nve ztíženém a zdraví škodlivém\npracovním "
     "prostředí a v noci",
     3},
    {"7.  Ostatní složky mzdy (platu) – doplatky,", 2},
    {"8.  Náhrada mzdy (platu)", 1},
    {"9.  Odměna za pracovní pohotovost", 1},
    {"10.  Hrubá mzda (plat) celkem\n5+6+7+8+9", 2},
    {"11.  Dávky nemocenského pojištění", 1},
    {"12.  Záloha na daň z příjmu fyzických osob", 1},
    {"13.  Pojistné na sociální zabezpečení a\npříspěvek na státní politiku zaměstnanosti", 2},
    {"14.  Pojistné na veřejné zdravotní pojištění", 1},
    {"15.  Čistá mzda (plat)\n10+11-12-13-14", 2},
    {"16.  Průměrný čistý měsíční příjem za výše uvedené měsíce činní ", 1},
    {nullptr, 0},
    {nullptr, 0},
    {"19.  Ostatní peněžitá", 3},
    {"20.  Ostatní srážky ze mzdy", 2},
}};

// The styled texts of a row (offsets from its top-left corner) and where their room ends: at
// the month cells, or at the box of the sum on their line.
struct OsrStyl
{
    int radek;
    int dx;
    int dy;
    const char* text;
    // An x position on the page, unlike dx, which counts from the table's left edge.
    int konec;
};

// A row may have several entries, as row 17 has. There the ends 1155, 655 and 955 are the left
// edges of the sum boxes that DrawData fills, so the two places must change together. The last
// entry has row 0 and matches no row.
constexpr std::array<OsrStyl, 9> kOsrStyly = {{
    {3, 20, -20, "3.  Počet neodpracovaných dnů \n#(1)", kOsrMesice},
    {7, 20, -60, "osobní ohodnocení, prémie, odměny apod. \n#(2)", kOsrMesice},
    {17, 20, -10, "17.  Složky mzdy (platu) vyplácené za dobu delší než jeden měsíc \n#(3)", 1155},
    {17, 20, -55, "Výše těchto plnění za uplynulý rok ", 655},
    {17, 20, -100, "Za letošní rok bylo na těchto plněních dosud vyplaceno ", 955},
    {18, 20, -20, "18.  Cestovní náhrady \n#(4)", kOsrMesice},
    {19, 20, -60, "nebo nepeněžitá plnění \n#(5)", kOsrMesice},
    {20, 20, -60, "(platu) \n#(6)", kOsrMesice},
    {0, 0, 0, nullptr, 0},
}};

// The top edge of a row: the heights of the rows above it taken off the first row's top. Row 3
// begins at -270 - 80 - 80 = -430. DrawFormular reaches the same positions by its running sum,
// which keeps values inside their cells.
int osrHorni(int radek)
{
    int y = kOsrPrvniRadek;
    for (int i = 1; i < radek; ++i)
        y -= kOsrVysky[std::size_t(i - 1)];
    return y;
}

// An amount right-aligned in its box with "Kč" 20 to its right; the placeholder below 1.
void osrCastkaKc(CAoSestStrana& s, int levy, int pravy, int y, qint64 castka)
{
    // Zero and negative amounts show the placeholder too, not only missing ones.
    SestRect rc;
    DrawTextInRect(s, SetSestRect(rc, levy, y, pravy, y - kOsrBox), -2, 0,
                   castka >= 1 ? FormatCastka(castka) : osrNic(), kOsrPismo, 0, 0, 0, 0);
    s.TextLeft(pravy + 20, y, osrText("Kč"));
}

} // namespace

CBoSestPotOsr111::CBoSestPotOsr111(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // Lines 1 to 6 of the text parameter: the free texts, which this form does not print.
    const QStringList texty = Param().txt_param.split(QLatin1Char('\n'));
    for (std::size_t i = 0; i < m_texty.size(); ++i) {
        const qsizetype radek = static_cast<qsizetype>(i) + 1;
        m_texty[i] = radek < texty.size() ? texty.at(radek) : QString();
    }
}

int CBoSestPotOsr111::BuildPages()
{
    // Old pages go first, so a repeated call builds the list anew instead of adding to it, and the
    // page numbers, taken from the count, start at 1 again.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy)
        return 0;
    // The header's key goes into the page's first key field, from which BuildStrana later reads
    // the confirmation to draw.
    for (const auto& klic :
         CDBSestavyPotvrzeni(*m_sestavy).ListPotvrzHlav(kKodData, Param().expInfo.m_hodnota))
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, {klic.first, 0, 0},
                             {0, 0, 0}, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotOsr111::DrawPage(CAoTiskInfo& info)
{
    // The print window is 1950 wide and 2705 high; the definition's shifts move the window as a
    // whole, while the drawing code keeps its fixed coordinates.
    info.m_left = Param().GetPosunX();
    info.m_right = info.m_left + 1950;
    info.m_top = Param().GetPosunY() - 45;
    info.m_bottom = Param().GetPosunY() - 2750;
    KreslitTiskStranu(info, [this](CAoSestStrana& s) { BuildStrana(s); });
}

void CBoSestPotOsr111::BuildStrana(CAoSestStrana& strana) const
{
    CAoPotvrzHlav hlava;
    std::vector<Radek> mesice;
    // Without the report store the header and the months stay empty and the blank form is drawn.
    if (m_sestavy)
        CDBSestavyPotvrzeni(*m_sestavy).ReadPotOsr111(kKodData, strana.m_klic1[0], &hlava, &mesice);
    DrawData(strana, hlava, mesice);
}

// Averages the last kMesicu months, or as many as there are, and gives 0 for none instead of
// dividing by zero. Two months of 20000 and 21000 give 20500. The choice of months must stay the
// same as in DrawData, since the average is printed for the months shown.
qint32 CBoSestPotOsr111::GetPrumer(const std::vector<Radek>& mesice)
{
    const std::size_t prvni = mesice.size() > kMesicu ? mesice.size() - kMesicu : 0;
    const std::size_t pocet = mesice.size() - prvni;
    if (pocet == 0)
        return 0;
    // 64 bits, so that adding the months cannot overflow before the division.
    qint64 suma = 0;
    for (std::size_t i = prvni; i < mesice.size(); ++i)
        suma += mesice[i].hodnoty[Radek::kCistaMzda];
    return RoundToInt(static_cast<double>(suma) / static_cast<double>(pocet));
}

// Returns three sums over all months passed in: the total, the year before `rok` and `rok` itself.
// With `rok` 2024 and amounts of 1000 in 2022, 2000 in 2023 and 500 in 2024 the result is 3500,
// 2000 and 500; other years count only in the total.
std::array<qint64, 3> CBoSestPotOsr111::GetDelsiNezMesic(const std::vector<Radek>& mesice, int rok)
{
    std::array<qint64, 3> sumy{};
    for (const Radek& m : mesice) {
        const qint32 h = m.hodnoty[Radek::kDelsiNezMesic];
        sumy[0] += h;
        if (m.obdobi.GetRok() == rok - 1)
            sumy[1] += h;
        else if (m.obdobi.GetRok() == rok)
            sumy[2] += h;
    }
    return sumy;
}

void CBoSestPotOsr111::DrawRadek(CAoSestStrana& s, int horni, int vyska, int radek) const
{
    SestRect rc;
    // Rows 16 and 17 have no month values, so one cell spans the whole table; the other rows get a
    // label cell and the month cells.
    if (radek == 16 || radek == 17) {
        DrawSestCell(s, SetSestRect(rc, kOsrLevy, horni, kOsrPravy, horni - vyska), -1, 0, 0, {},
                     kOsrPismo, {}, 1, 0, 0, false);
    } else {
        DrawSestCell(s, SetSestRect(rc, kOsrLevy, horni, kOsrLevy + kOsrStitek, horni - vyska), -1,
                     0, 0, {}, kOsrPismo, {}, 1, 0, 0, false);
        for (int x = kOsrLevy + kOsrStitek; x < kOsrPravy; x += kOsrKrok)
            DrawSestCell(s, SetSestRect(rc, x, horni, x + kOsrKrok, horni - vyska), -1, 0, 0, {},
                         kOsrPismo, {}, 1, 0, 0, false);
    }
    const OsrStitek& stitek = kOsrStitky[std::size_t(radek - 1)];
    if (stitek.text) {
        // Distance of the first line from the row's top and the step between lines, for layouts 1,
        // 2 and 3.
        const int odsazeni[] = {20, 15, 10};
        const int krok[] = {45, 45, 35};
        // Computed only for a row with a label: layout 0 would give an index outside both arrays,
        // so an entry with a text needs a layout from 1 to 3.
        const std::size_t r = std::size_t(stitek.rozlozeni - 1);
        // Narrower or smaller where a line would run into the month cells, or row 16's into
        // the box of its average.
        const QString text = osrText(stitek.text);
        const int konec = radek == 16 ? kOsrPrumer : kOsrMesice;
        DrawTextLinesLeft(s, QPoint(kOsrLevy + 20, horni - odsazeni[r]), text,
                          FontDoMista(m_print, kOsrPismo, text.split(u'\n'), konec - kOsrLevy - 20),
                          0, krok[r]);
    }
    for (const OsrStyl& styl : kOsrStyly)
        if (styl.radek == radek) {
            const QString text = osrText(styl.text);
            // The room is what remains between the text's start and its end position: for row 3 it
            // is 805 - 105 - 20 = 680.
            const FontyKusu f =
                FontyKusuDoMista(m_print, {kOsrPismo, kOsrAlternativni, kOsrAlternativni}, text,
                                 styl.konec - kOsrLevy - styl.dx);
            // One alternative font for both styles, fitted as the line's own.
            DrawStyledTextAt(s, QPoint(kOsrLevy, horni), styl.dx, styl.dy, text, f.font, f.druhy,
                             0);
        }
}

void CBoSestPotOsr111::DrawFormular(CAoSestStrana& s) const
{
    // Removes what an earlier drawing left on the page. Values must therefore be drawn after the
    // form, or they would be lost.
    s.ClearPrvky();
    s.SetFont(kOsrPismo);
    s.SetFont(kOsrNadpis);
    s.TextCenter((kOsrLevy + kOsrPravy) / 2, -170, osrText("Potvrzení zaměstnavatele"),
                 kOsrPravy - kOsrLevy, 0);
    int horni = kOsrPrvniRadek;
    for (int radek = 1; radek <= 20; ++radek) {
        const int vyska = kOsrVysky[std::size_t(radek - 1)];
        DrawRadek(s, horni, vyska, radek);
        horni -= vyska;
    }
    // The signature lines 105 + 60 below the table.
    const int podpis = horni - 105 - kOsrBox;
    s.SetFont(kOsrPismo);
    s.TextLeft(105, -2480, QStringLiteral("V"));
    s.Line(135, podpis, 410, 0, 1);
    s.TextLeft(565, -2480, QStringLiteral("Dne"));
    s.Line(645, podpis, 260, 0, 1);
    s.Line(1165, podpis, 700, 0, 1);
    s.TextCenter(1165 + 350, podpis - 5, osrText("Razítko a podpis"), 700, 0);
    QString jmeno;
    QString telefon;
    // Only the name is printed, above the signature line; the phone number is not used on this
    // form.
    FormatKontakt(jmeno, telefon, true);
    s.TextCenter(1165 + 350, -2445, jmeno, 700, 0);
    s.SetFont(kOsrMale);
    s.TextLeft(125, -2740,
               osrText("(O.s.ř. č.111a – dotaz u zaměstnavatele o výdělku a příjmech pro účely "
                       "určení výživného – bez záhlaví – druhá strana)"));
}

void CBoSestPotOsr111::DrawData(CAoSestStrana& s, const CAoPotvrzHlav& hlava,
                                const std::vector<Radek>& mesice) const
{
    DrawFormular(s);
    s.SetFont(kOsrMale);
    s.TextLeft(125, -30, hlava.uplne_jmeno);

    // When more than kMesicu months were read, the earlier entries are skipped and the last ones
    // fill the columns from the left.
    const std::size_t prvni = mesice.size() > kMesicu ? mesice.size() - kMesicu : 0;
    const CBoCasovyStav* stav = m_sestavy ? m_sestavy->GetCasovyStav() : nullptr;
    // May stay null when there is no period state; row 4 then falls back to the plain minute
    // format.
    const CAoParamDDX* ddx = stav ? &stav->GetKonfigRef().GetParamDDX() : nullptr;
    SestRect rc;
    for (std::size_t i = prvni; i < mesice.size(); ++i) {
        const Radek& m = mesice[i];
        const int x = kOsrLevy + kOsrStitek + kOsrKrok * int(i - prvni);
        // The value box of a row in the current month's column. It writes into the shared `rc`, so
        // a rectangle kept there is replaced by the next call.
        const auto bunka = [&](int radek) -> SestRect {
            const int horni = osrHorni(radek);
            return SetSestRect(rc, x, horni, x + kOsrBunka,
                               horni - kOsrVysky[std::size_t(radek - 1)]);
        };
        DrawTextInRect(s, bunka(1), -3, 0, m.obdobi.Format(), kOsrPismo, 0, 0, 0, 0);
        for (int radek = 2; radek <= 20; ++radek) {
            QString text;
            switch (radek) {
            case 2:
                text = LongToString(m.hodnoty[Radek::kOdpracovano]);
                break;
            case 3:
                break;
            case 4:
                text = ddx ? FormatMinutyHodiny(m.hodnoty[Radek::kPrescasy], *ddx, false, 0)
                           : FormatMinuty(m.hodnoty[Radek::kPrescasy]);
                break;
            case 10:
                // The gross wage is the sum of rows 5 to 9, as the label says: 20000 + 1500 + 3000
                // + 0 + 0 gives 24500. Widening the first operand makes the whole sum 64-bit.
                text = FormatCastka(qint64(m.hodnoty[Radek::kZakladni]) +
                                    m.hodnoty[Radek::kPriplatky] + m.hodnoty[Radek::kOstatni] +
                                    m.hodnoty[Radek::kNahrady] + m.hodnoty[Radek::kPohotovost]);
                break;
            case 15:
                text = FormatCastka(m.GetCistaMzda());
                break;
            case 16:
            case 17:
                // Continues the loop over the rows, so nothing is drawn in the month columns of
                // rows 16 and 17; their values follow after the months.
                continue;
            default:
                // Only rows 5-9, 11-14, 18, 19 and 20 get here, and osrHodnota has an index for
                // each. A row added without one would turn -1 into a huge index.
                text = FormatCastka(m.hodnoty[std::size_t(osrHodnota(radek))]);
                break;
            }
            if (radek != 3) {
                DrawTextInRect(s, bunka(radek), -2, 0, text, kOsrPismo, 0, 0, 0, 0);
                continue;
            }
            // Row 3: the four kinds of days not worked, a quarter of the row each.
            const char* druhy[] = {"N:", "D:", "A:", "Z:"};
            const int horni = osrHorni(3);
            // Four lines of 45 fill the row's height of 180. The values are read from kNeodprN
            // onwards, so the four indexes must follow one another in the order of `druhy`.
            for (int d = 0; d < 4; ++d) {
                const int t = horni - 45 * d;
                SetSestRect(rc, x, t, x + kOsrBunka, t - 45);
                DrawTextInRect(s, rc, -1, 20, QString::fromLatin1(druhy[d]), kOsrPismo, 0, 0, 0, 0);
                DrawTextInRect(s, rc, -2, 0,
                               LongToString(m.hodnoty[std::size_t(Radek::kNeodprN + d)]), kOsrPismo,
                               0, 0, 0, 0);
            }
        }
    }

    // Row 16: the average of the shown months' net wages.
    s.SetFont(kOsrPismo);
    // Without months the box stays blank; with months whose average is below 1 it shows the
    // placeholder. The currency is printed in both cases.
    if (mesice.size() > prvni) {
        const qint32 prumer = GetPrumer(mesice);
        DrawTextInRect(s, SetSestRect(rc, kOsrPrumer, -1790, 1355, -1790 - kOsrBox), -2, 0,
                       prumer >= 1 ? FormatCastka(prumer) : osrNic(), kOsrPismo, 0, 0, 0, 0);
    }
    s.TextLeft(1375, -1790, osrText("Kč"));

    // Row 17: the components paid for longer than a month, of every month read.
    const std::array<qint64, 3> sumy = GetDelsiNezMesic(mesice, Param().obdobiDo.GetRok());
    osrCastkaKc(s, 1155, 1405, -1900, sumy[0]);
    osrCastkaKc(s, 655, 905, -1940, sumy[1]);
    osrCastkaKc(s, 955, 1205, -1980, sumy[2]);

    const CAoOrganAdresa* firma = GetZamestnavatel();
    s.SetFont(kOsrMale);
    if (firma)
        s.TextLeft(155, -2470, firma->GetMisto());
    s.SetFont(kOsrPismo);
    // Centred on the date line, which starts at 645 and is 260 long.
    s.TextCenter(645 + 130, -2470, FormatDatum(GetCasTisku()), 260, 0);
}
