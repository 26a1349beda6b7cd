// The settlement sheet's forms up to 2005: "vzor č. 9" (up to 2003), "vzor č. 10" (2004) and
// "vzor č. 11" (2005), drawn at fixed positions with the ministry's texts from the string
// table: texts, then rules, then rounded boxes.

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "platform/StringTable.h"
#include "reports/CBoSestVypDane.h"

#include <vector>

namespace {

// A font code packs the point size in the low byte and the style above it: 265 is 0x100 + 9, bold
// 9 points, while 8 is plain 8 points. 520 is 0x200 + 8, the turned face that reads downwards.
constexpr int kVdsTitul = 279;
constexpr int kVdsPodtitul = 269;
constexpr int kVdsHodnota = 265;
constexpr int kVdsTucne10 = 266;
constexpr int kVdsTucne = 264;
constexpr int kVdsText = 8;
constexpr int kVdsText7 = 7;
constexpr int kVdsPoznamka = 5;
constexpr int kVdsSvisle = 9;
constexpr int kVdsOtocene = 520;

// A line of the form: its number, the amount line it prints (-1 none), the letter and texts of
// an allowance or the bold summary texts, the left-column texts and the lines they span, and
// the two further text pairs of the overpayment line.
struct VdsRadek
{
    int radek;
    int castka;
    // Null and the empty string both print no letter.
    const char* pismeno;
    std::vector<int> texty;
    std::vector<int> levy;
    int rozsah;
    bool tucny;
    // Either empty or four string ids: the first two stand under each other in a nearer column,
    // the last two in a farther one.
    std::vector<int> dalsi;
};

// The corner is the upper left one and the height runs downwards, so the bottom edge is y - h. The
// y is stored without the version's shift, and a width of 0 means the form has no such box.
struct VdsBox
{
    int x, y, w, h;
};

// A form version: the shift of every y, the columns, the lines' y (positive as listed), their
// texts, where the values go and the boxes.
struct VdsVerze
{
    // Added to each y taken from this structure. Since y is negative down the page, 50 lifts the
    // form by 5 mm. Background and values must both apply it, or the values leave their lines.
    int posun;
    // A nonzero xPism puts a lead-in text before the allowance letter and makes xPismeno the
    // letter's right edge; with 0 the letter starts at xPismeno and has no lead-in.
    int xCislo, xPism, xPismeno, xText, xLevy, xLevyPravy, xTucny, xCastky;
    int svislaCislo, svislaCastka;
    int radekTucny2, xTucny2, xTucny3;
    std::vector<int> y;
    std::vector<VdsRadek> radky;
    // Values: tax year (and its font), name, birth number, address, postal code, date, the
    // check-print text.
    int rokX, rokY, rokFont, jmenoX, jmenoY, rcX, adresaX, adresaY, pscX, datumX, datumY, textX;
    // String ids from top to bottom; the id also decides the font and the spacing of each title
    // line.
    std::vector<int> titul;
    // The string id of the form number printed at the foot, which also serves as the version
    // switch in the drawing code: 1067 selects the details of the 2003 form and 1860 those of the
    // 2005 form.
    int vzor;
    VdsBox rok, poplatnik, tabulka, datum, podpis;
};

// The line y of the lists: the first ones as given, then steps of `krok` down to `posledni`.
void vdsKroky(std::vector<int>& y, int krok, int posledni)
{
    // The list must already hold a start value and the step must be positive, otherwise back() has
    // nothing to read or the loop does not end. From 975 with step 95 and limit 1545 it appends
    // 1070, 1165, 1260, 1355, 1450 and 1545.
    while (y.back() + krok <= posledni)
        y.push_back(y.back() + krok);
}

// Each version is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. Years before 2003 share the first form.
const VdsVerze& vdsVerze(quint16 rok)
{
    // The initializer is positional: it must follow the field order of VdsVerze exactly, because
    // swapping two integers would still compile. The two empty lists are filled below it.
    static const VdsVerze v2003 = [] {
        VdsVerze v{0,
                   320,
                   0,
                   720,
                   770,
                   410,
                   700,
                   370,
                   1760,
                   350,
                   1400,
                   16,
                   655,
                   720,
                   {},
                   {},
                   1250,
                   -305,
                   kVdsTucne10,
                   460,
                   -450,
                   1500,
                   760,
                   -530,
                   1750,
                   750,
                   -2670,
                   700,
                   {1027, 1028, 1029},
                   1067,
                   {1180, -300, 250, 55},
                   {250, -390, 1750, 200},
                   {250, -635, 1750, 2000},
                   {640, -2660, 400, 55},
                   {1550, -2660, 445, 200}};
        // There must be a y for each entry of `radky`, as vdsY indexes without a check. Here 4
        // given values, 6 steps and 10 uneven values make the 20 lines.
        v.y = {670, 775, 880, 975};
        vdsKroky(v.y, 95, 1545);
        for (const int y : {1640, 1735, 1830, 1925, 2025, 2140, 2245, 2350, 2455, 2560})
            v.y.push_back(y);
        v.radky = {
            {1, 0, nullptr, {1073}, {}, 1, false, {}},
            {2, 1, nullptr, {1074}, {}, 1, false, {}},
            {3, 2, nullptr, {1057}, {}, 1, true, {}},
            {4, 3, "a)", {1036}, {1045}, 7, false, {}},
            {5, 4, "b)", {1037}, {}, 1, false, {}},
            {6, 5, "c)", {1038}, {}, 1, false, {}},
            {7, 6, "d)", {1039}, {}, 1, false, {}},
            {8, 7, "e)", {1040}, {}, 1, false, {}},
            {9, 8, "f)", {1041}, {}, 1, false, {}},
            {10, 9, "g)", {1042, 1043, 1044}, {}, 1, false, {}},
            {11, 10, "", {1049}, {1046}, 1, false, {}},
            {12, 11, "", {1050}, {1047}, 1, false, {}},
            {13, 12, "", {1051}, {1048}, 1, false, {}},
            {14, 13, "", {1071}, {1070}, 1, false, {}},
            {15, 14, "", {1076, 1077}, {1075}, 1, false, {}},
            {16, 15, nullptr, {1058}, {}, 1, true, {}},
            {17, 16, nullptr, {1059, 1060}, {}, 1, true, {}},
            {18, 25, nullptr, {1061}, {}, 1, true, {}},
            {19, 31, nullptr, {1062}, {}, 1, true, {}},
            {20, 37, nullptr, {1063, 1064}, {}, 1, true, {1052, 1053, 1054, 1055}},
        };
        return v;
    }();
    static const VdsVerze v2004 = [] {
        VdsVerze v{50,
                   320,
                   0,
                   770,
                   820,
                   410,
                   750,
                   370,
                   1740,
                   350,
                   1550,
                   15,
                   655,
                   770,
                   {},
                   {},
                   1220,
                   -520,
                   kVdsHodnota,
                   530,
                   -650,
                   1500,
                   730,
                   -720,
                   1700,
                   1000,
                   -2600,
                   1000,
                   {1027, 1107, 1108, 1109, 1029},
                   1091,
                   {0, 0, 0, 0},
                   {250, -600, 1700, 200},
                   {250, -840, 1700, 1700},
                   {980, -2590, 380, 55},
                   {1530, -2590, 420, 200}};
        v.y = {900, 955, 1010, 1070};
        // The 4 given values, 11 steps of 60 and 12 listed values match this form's 27 lines.
        vdsKroky(v.y, 60, 1730);
        for (const int y : {1800, 1870, 1930, 2000, 2070, 2130, 2190, 2250, 2310, 2370, 2430, 2520})
            v.y.push_back(y);
        v.radky = {
            {1, 0, nullptr, {1073}, {}, 1, false, {}},
            {2, 1, nullptr, {1074}, {}, 1, false, {}},
            {3, 2, nullptr, {1057}, {}, 1, true, {}},
            {4, 3, "a)", {1089}, {1045}, 6, false, {}},
            {5, 5, "b)", {1038}, {}, 1, false, {}},
            {6, 6, "c)", {1039}, {}, 1, false, {}},
            {7, 7, "d)", {1040}, {}, 1, false, {}},
            {8, 8, "e)", {1041}, {}, 1, false, {}},
            {9, 9, "f)", {1042, 1105}, {}, 1, false, {}},
            {10, 10, "", {1049}, {1110}, 1, false, {}},
            {11, 11, "", {1050}, {1111}, 1, false, {}},
            {12, 12, "", {1051}, {1112}, 1, false, {}},
            {13, 13, "", {1071}, {1113}, 1, false, {}},
            {14, 14, "", {1115}, {1114}, 1, false, {}},
            {15, 15, nullptr, {1058}, {}, 1, true, {}},
            {16, 16, nullptr, {1059, 1060}, {}, 1, true, {}},
            {17, 25, nullptr, {1061}, {}, 1, true, {}},
            {18, 35, nullptr, {1094}, {}, 1, true, {}},
            {19, 37, nullptr, {1063, 1064}, {}, 1, true, {1052, 1053, 1092, 1093}},
            {20, 18, "", {1121}, {1116}, 3, false, {}},
            {21, 27, "", {1080}, {}, 1, false, {}},
            {22, 30, "", {1081}, {}, 1, false, {}},
            {23, 29, "", {1082}, {1117, 1118}, 2, false, {}},
            {24, 39, "", {1083}, {}, 1, false, {}},
            {25, 36, "", {1084}, {1119, 1120}, 2, false, {}},
            {26, 40, "", {1085}, {}, 1, false, {}},
            {27, 41, "", {1086, 1087, 1088}, {1078, 1079}, 1, false, {}},
        };
        return v;
    }();
    static const VdsVerze v2005 = [] {
        VdsVerze v{50,
                   280,
                   730,
                   830,
                   840,
                   370,
                   710,
                   330,
                   1740,
                   310,
                   1400,
                   9,
                   620,
                   730,
                   {},
                   {},
                   1230,
                   -410,
                   kVdsHodnota,
                   570,
                   -570,
                   1550,
                   810,
                   -640,
                   1750,
                   1000,
                   -2600,
                   1000,
                   {1027, 1107, 1844, 1109, 1029},
                   1860,
                   {0, 0, 0, 0},
                   {210, -520, 1760, 200},
                   {210, -750, 1760, 1810},
                   {940, -2590, 400, 55},
                   {1520, -2590, 450, 200}};
        // Runs of 60 are broken by single wider gaps, and each later run continues from the value
        // pushed just before it, so the order of these calls matters. Together they give 29 values
        // for 29 lines.
        v.y = {815};
        vdsKroky(v.y, 60, 1295);
        v.y.push_back(1360);
        v.y.push_back(1425);
        vdsKroky(v.y, 60, 1725);
        v.y.push_back(1790);
        v.y.push_back(1855);
        vdsKroky(v.y, 60, 2035);
        v.y.push_back(2100);
        vdsKroky(v.y, 60, 2460);
        v.y.push_back(2540);
        v.radky = {
            {1, 0, nullptr, {1073}, {}, 1, false, {}},
            {2, 1, nullptr, {1074}, {}, 1, false, {}},
            {3, 2, nullptr, {1057}, {}, 1, true, {}},
            {4, 10, "", {1049}, {1839}, 1, false, {}},
            {5, 11, "", {1050}, {1840}, 1, false, {}},
            {6, 12, "", {1051}, {1841}, 1, false, {}},
            {7, 13, "", {1071}, {1842}, 1, false, {}},
            {8, 14, "", {1115}, {1843}, 1, false, {}},
            {9, 15, nullptr, {1058}, {}, 1, true, {}},
            {10, 16, nullptr, {1059, 1060}, {}, 1, true, {}},
            {11, 25, nullptr, {1061}, {}, 1, true, {}},
            {12, 17, "a)", {1089}, {1848, 1849}, 6, false, {}},
            {13, 19, "b)", {1851}, {}, 1, false, {}},
            {14, 20, "c)", {1039}, {}, 1, false, {}},
            {15, 21, "d)", {1040}, {}, 1, false, {}},
            {16, 22, "e)", {1041}, {}, 1, false, {}},
            {17, 23, "f)", {1852, 1853}, {}, 1, false, {}},
            {18, 24, nullptr, {1838}, {}, 1, true, {}},
            {19, 28, nullptr, {1847}, {}, 1, true, {}},
            {20, 35, nullptr, {1850}, {}, 1, true, {}},
            {21, 38, nullptr, {1063, 1064}, {}, 1, true, {1052, 1053, 1854, 1855}},
            {22, 18, "", {1121}, {1116}, 3, false, {}},
            {23, 27, "", {1080}, {}, 1, false, {}},
            {24, 30, "", {1081}, {}, 1, false, {}},
            {25, 29, "", {1856}, {1117, 1118}, 2, false, {}},
            {26, 39, "", {1857}, {}, 1, false, {}},
            {27, 36, "", {1084}, {1119, 1120}, 2, false, {}},
            {28, 40, "", {1858}, {}, 1, false, {}},
            {29, 41, "", {1086, 1087, 1859}, {1078, 1079}, 1, false, {}},
        };
        return v;
    }();
    if (rok <= 2003)
        return v2003;
    return rok == 2004 ? v2004 : v2005;
}

// The y of line i (from 0) on the page.
int vdsY(const VdsVerze& v, std::size_t i)
{
    return -v.y[i] + v.posun;
}

// The rule under line i: midway to the next line, the table's bottom under the last.
int vdsPodRadkem(const VdsVerze& v, std::size_t i)
{
    if (i + 1 >= v.radky.size())
        return v.tabulka.y + v.posun - v.tabulka.h;
    return (vdsY(v, i) + vdsY(v, i + 1)) / 2 - 14;
}

// The left-column texts that name a lower block are bold.
bool vdsTucnyLevy(int id)
{
    return id == 1116 || (id >= 1117 && id <= 1120) || id == 1078 || id == 1079;
}

// Draws everything on the background that is text. A font stays set until the next SetFont, so the
// passes over the lines are split by face, and moving a call out of its pass changes how it
// prints.
void vdsTexty(CAoSestStrana& s, const VdsVerze& v)
{
    // The title block, centred over the table.
    const int stred = v.tabulka.x + v.tabulka.w / 2;
    // The title starts higher the more lines it has, so that it ends above the taxpayer box. In
    // the 2004 form five lines start at -600 + 50 + 110 + 300 = -140; two large ones take 90 each
    // and the others 60, which puts the last at -440, 110 above the box.
    int y = v.poplatnik.y + v.posun + 110 + 60 * int(v.titul.size());
    for (std::size_t i = 0; i < v.titul.size(); ++i) {
        const int id = v.titul[i];
        s.SetFont(id == 1027 || id == 1107 ? kVdsTitul : id == 1029 ? kVdsHodnota : kVdsPodtitul);
        s.TextCenterRes(stred, y, id, v.tabulka.w, 0);
        y -= id == 1027 || id == 1107 ? 90 : 60;
    }
    s.SetFont(kVdsHodnota);
    s.TextRightRes(v.rokX - 30, v.rokY + v.posun, 1030);

    // The taxpayer's labels beside the values.
    const int pl = v.poplatnik.x + 30;
    // The labels take their height from the value positions, so moving a value in the version
    // table moves its label too.
    const int jy = v.jmenoY + v.posun;
    const int ay = v.adresaY + v.posun;
    s.SetFont(kVdsText);
    s.TextLeftRes(pl, jy + 30, v.vzor == 1067 ? 1031 : 1836);
    s.TextLeftRes(pl, jy, 1032);
    s.TextLeftRes(v.rcX - 230, jy, 1033);
    s.TextLeftRes(pl, ay, v.vzor == 1860 ? 1837 : 1034);
    s.TextLeftRes(v.pscX - 110, ay, 5119);
    s.SetFont(kVdsPoznamka);
    s.TextLeft(v.rcX - 75, jy, QStringLiteral("1"));

    // The table: "v Kč", the line numbers, the line texts, the left column, the bold texts.
    const int tt = v.tabulka.y + v.posun;
    s.SetFont(kVdsText);
    s.TextRightRes(v.xCastky, tt - 8, 1035);
    for (std::size_t i = 0; i < v.radky.size(); ++i)
        s.TextRight(v.xCislo, vdsY(v, i), QString::number(v.radky[i].radek) + u'.');
    for (std::size_t i = 0; i < v.radky.size(); ++i) {
        const VdsRadek& r = v.radky[i];
        if (r.tucny)
            continue;
        // Further texts of a plain line go 30 lower each, and bold ones 35.
        const int ry = vdsY(v, i);
        if (r.pismeno && *r.pismeno) {
            if (v.xPism != 0) {
                s.TextLeftRes(v.xPism, ry, 1845);
                s.TextRight(v.xPismeno, ry, QString::fromLatin1(r.pismeno));
            } else {
                s.TextLeft(v.xPismeno, ry, QString::fromLatin1(r.pismeno));
            }
        }
        for (std::size_t k = 0; k < r.texty.size(); ++k)
            s.TextLeftRes(v.xText, ry - 30 * int(k), r.texty[k]);
    }
    for (std::size_t i = 0; i < v.radky.size(); ++i)
        for (std::size_t k = 0; k < v.radky[i].levy.size(); ++k) {
            const int id = v.radky[i].levy[k];
            // The font is chosen for each text because bold and plain ones mix in this column; the
            // pass therefore leaves either face set, and the next one has to set its own.
            s.SetFont(vdsTucnyLevy(id) ? kVdsTucne : kVdsText);
            s.TextLeftRes(v.xLevy, vdsY(v, i) - 30 * int(k), id);
        }
    s.SetFont(kVdsTucne);
    for (std::size_t i = 0; i < v.radky.size(); ++i) {
        const VdsRadek& r = v.radky[i];
        if (!r.tucny)
            continue;
        const int x = r.radek == 3 ? v.xTucny3 : r.radek == v.radekTucny2 ? v.xTucny2 : v.xTucny;
        for (std::size_t k = 0; k < r.texty.size(); ++k)
            s.TextLeftRes(x, vdsY(v, i) - 35 * int(k), r.texty[k]);
        s.SetFont(kVdsText);
        // Texts 0 and 1 go 300 to the right of the bold text, 2 and 3 go 550 to the right; k % 2
        // puts the second of each pair 35 lower. The bold face is set again afterwards for the
        // next summary line.
        for (std::size_t k = 0; k < r.dalsi.size(); ++k)
            s.TextLeftRes(x + (k < 2 ? 300 : 550), vdsY(v, i) - 35 * int(k % 2), r.dalsi[k]);
        s.SetFont(kVdsTucne);
    }

    // The foot: the date label, the signature label, the note of 2003 and the form number.
    s.SetFont(kVdsText);
    const int dy = v.datum.y + v.posun - 10;
    if (v.vzor == 1067) {
        s.TextRightRes(v.datum.x - 20, dy, 1056);
        s.SetFont(kVdsPoznamka);
        // The note and the form number stand at fixed heights that ignore the version's shift.
        s.TextLeft(250, -2850, QStringLiteral("1"));
        s.SetFont(kVdsText7);
        s.TextLeftRes(265, -2850, 1066);
    } else {
        s.TextRightRes(v.datum.x - 20, dy, 1090);
        s.SetFont(kVdsPoznamka);
        s.TextLeft(v.datum.x - 355, dy, QStringLiteral("2"));
    }
    s.SetFont(kVdsText7);
    s.TextRightRes(v.podpis.x - 20, v.podpis.y + v.posun - 10, 1065);
    s.SetFont(kVdsPoznamka);
    s.TextLeftRes(250, -2880, v.vzor);

    // The allowances named down the left column: letter under letter up to 2004, rotated later.
    if (v.vzor == 1860) {
        s.SetFont(kVdsOtocene);
        s.TextLeftRes(320, -1210 + v.posun, 1846);
    } else {
        s.SetFont(kVdsSvisle);
        const QString text = platform::tr(1068);
        // Upper end of the letter column: -1210 in the 2003 form, -1020 + 50 = -970 in the 2004
        // form.
        const int od = v.vzor == 1067 ? -1210 : -1020 + v.posun;
        const int krok = v.vzor == 1067 ? 35 : 32;
        for (int i = 0; i < text.size(); ++i) {
            const QString znak = text.mid(i, 1);
            if (znak != u" ")
                s.TextLeft(znak == u"I" ? 370 : 365, od - krok * i, znak);
        }
    }
}

void vdsCary(CAoSestStrana& s, const VdsVerze& v)
{
    // The underlines of the taxpayer's four fields.
    const int pravy = v.poplatnik.x + v.poplatnik.w - 30;
    const int jy = v.jmenoY + v.posun - 40;
    const int ay = v.adresaY + v.posun - 40;
    // Starts 10 before the value and stops 20 short of the next label: in the 2003 form from 450
    // to 1250, with the birth number's label at 1270.
    s.Line(v.jmenoX - 10, jy, v.rcX - 240 - v.jmenoX, 0, 1);
    s.Line(v.rcX - 10, jy, pravy - v.rcX + 10, 0, 1);
    s.Line(v.adresaX - 10, ay, v.pscX - 120 - v.adresaX, 0, 1);
    s.Line(v.pscX - 10, ay, pravy - v.pscX + 10, 0, 1);

    // A rule under every line but the last, midway to the next; inside a left-column text of
    // several lines the left column stays open.
    const int tl = v.tabulka.x;
    const int tr = v.tabulka.x + v.tabulka.w;
    int otevreno = 0;
    for (std::size_t i = 0; i + 1 < v.radky.size(); ++i) {
        const VdsRadek& r = v.radky[i];
        if (r.rozsah > 1)
            otevreno = r.rozsah;
        const int y = vdsPodRadkem(v, i);
        const bool uvnitr = otevreno > 1;
        s.Line(uvnitr ? v.xLevyPravy : tl, y, uvnitr ? tr - v.xLevyPravy : tr - tl, 0, 1);
        if (otevreno > 0)
            --otevreno;
    }
    // The vertical rules after the number column, before the amount column and closing the
    // left column beside the lines that have one.
    const int tt = v.tabulka.y + v.posun;
    s.Line(v.svislaCislo, tt, 0, v.tabulka.h, 1);
    s.Line(v.svislaCastka, tt, 0, v.tabulka.h, 1);
    for (std::size_t i = 0; i < v.radky.size(); ++i) {
        const VdsRadek& r = v.radky[i];
        if (r.levy.empty())
            continue;
        // The first line has no rule above it, so the table's top stands in; this also keeps i - 1
        // from wrapping round.
        const int horni = i == 0 ? tt : vdsPodRadkem(v, i - 1);
        const int dolni =
            vdsPodRadkem(v, std::min(v.radky.size() - 1, i + std::size_t(r.rozsah) - 1));
        s.Line(v.xLevyPravy, horni, 0, horni - dolni, 1);
    }
}

void vdsRamecky(CAoSestStrana& s, const VdsVerze& v)
{
    const VdsBox* boxy[5] = {&v.rok, &v.poplatnik, &v.tabulka, &v.datum, &v.podpis};
    // The width test drops the year box of the 2004 and 2005 forms, whose entries are all zero.
    // The table is told apart by its address, so the array must point at the version's own boxes
    // and not at copies; it gets the heavier line, 4 against 2.
    for (const VdsBox* b : boxy)
        if (b->w != 0)
            s.Box(b->x, b->y + v.posun, b->w, b->h, b == &v.tabulka ? 4 : 2, true);
}

} // namespace

// The drawing functions of a version add to the shared background page without emptying it, so
// calling one twice would draw its part twice.
void CBoSestVypDane::DrawTexty2003()
{
    vdsTexty(m_pozadi, vdsVerze(2003));
}

void CBoSestVypDane::DrawCary2003()
{
    vdsCary(m_pozadi, vdsVerze(2003));
}

void CBoSestVypDane::DrawRamecky2003()
{
    vdsRamecky(m_pozadi, vdsVerze(2003));
}

void CBoSestVypDane::DrawTexty2004()
{
    vdsTexty(m_pozadi, vdsVerze(2004));
}

void CBoSestVypDane::DrawCary2004()
{
    vdsCary(m_pozadi, vdsVerze(2004));
}

void CBoSestVypDane::DrawRamecky2004()
{
    vdsRamecky(m_pozadi, vdsVerze(2004));
}

void CBoSestVypDane::DrawTexty2005()
{
    vdsTexty(m_pozadi, vdsVerze(2005));
}

void CBoSestVypDane::DrawCary2005()
{
    vdsCary(m_pozadi, vdsVerze(2005));
}

void CBoSestVypDane::DrawRamecky2005()
{
    vdsRamecky(m_pozadi, vdsVerze(2005));
}

void CBoSestVypDane::FillStrana2003(int strana)
{
    FillStaraStrana(strana, 2003);
}

void CBoSestVypDane::FillStrana2004(int strana)
{
    FillStaraStrana(strana, 2004);
}

void CBoSestVypDane::FillStrana2005(int strana)
{
    FillStaraStrana(strana, 2005);
}

// Writes over the background from the same version table that drew it. `verze` must therefore be
// the version the background was built for, or the amounts land between its lines.
void CBoSestVypDane::FillStaraStrana(int strana, quint16 verze)
{
    const VdsVerze& v = vdsVerze(verze);
    const CAoVypDaneRadek r = ZacitHodnoty(strana);
    CAoSestStrana& s = m_hodnoty;
    s.SetFont(v.rokFont);
    s.TextLeft(v.rokX, v.rokY + v.posun, r.obdobi);
    s.SetFont(kVdsHodnota);
    // The taxpayer's text holds one field per line: 0 the name, 1 the birth number, 2 the address,
    // 3 the postal code.
    const auto poplatnik = [&](int n) { return GetSubString(r.text_popl, n, QLatin1Char('\n')); };
    s.TextLeft(v.jmenoX, v.jmenoY + v.posun, poplatnik(0), 800, 0);
    s.TextLeft(v.rcX, v.jmenoY + v.posun, poplatnik(1));
    s.TextLeft(v.adresaX, v.adresaY + v.posun, poplatnik(2), 850, 0);
    s.TextLeft(v.pscX, v.adresaY + v.posun, poplatnik(3));
    // Without a valid settlement date the check-print text takes its place, at an x of its own
    // because in the 2003 form it starts further left, at 700 instead of 750.
    if (r.zuctovani.GetStatus() == COleDateTime::valid)
        s.TextLeft(v.datumX, v.datumY + v.posun, FormatDatum(r.zuctovani));
    else
        s.TextLeft(v.textX, v.datumY + v.posun, platform::tr(1069));
    for (std::size_t i = 0; i < v.radky.size(); ++i) {
        if (v.radky[i].castka < 0)
            continue;
        // The amount is right-aligned at the height of its line number, and the stored text is
        // printed as it is, with no calculation or formatting here.
        s.TextRight(v.xCastky, vdsY(v, i),
                    GetSubString(r.text_castky, v.radky[i].castka, QLatin1Char('\n')));
    }
}
