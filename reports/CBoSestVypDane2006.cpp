// The settlement sheet's forms from 2006: "vzor č. 13" (2006 to 2008) and "vzor č. 14" (from
// 2009), laid out as a taxpayer box and a table of rows whose positions follow from their
// heights.

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "platform/StringTable.h"
#include "reports/CBoSestVypDane.h"
#include "reports/ZnackaVMezere.h"

#include <QStringList>
#include <vector>

namespace {

// Fonts: bold 24 and 14 pt for the title, bold 9 and 8 pt, plain 8, 6 and 5 pt, 8 pt rotated.
constexpr int kVdnTitul = 280;
constexpr int kVdnPodtitul = 270;
constexpr int kVdnHodnota = 265;
constexpr int kVdnTucne = 264;
constexpr int kVdnText = 8;
constexpr int kVdnKod = 6;
constexpr int kVdnPoznamka = 5;
// 8 points turned to read upwards (0x400): placed from its corner at 11 mm, at the foot of
// line 9, the glyphs stand in the band from 10 to 15 mm that the rules of lines 4 to 8 leave
// out; turned the other way (0x200) they would run down over lines 10 to 14 and into the
// number column.
constexpr int kVdnOtocene = 0x400 | 8;

// The boxes: left, top, right, bottom.
constexpr int kVdnTabulkaL = 240;
constexpr int kVdnTabulkaT = -800;
constexpr int kVdnTabulkaR = 2000;
constexpr int kVdnPoplatnikL = 240;
constexpr int kVdnPoplatnikT = -570;
// The amount field of a row, from the table's left edge.
constexpr int kVdnCastkaL = 1300;
constexpr int kVdnCastkaR = 1600;

// One row of the table: the form line it belongs to (its number printed once, over both rows
// of line 31), the first-column text and the rows it spans, its start, whether it is bold or
// centred, the main text and the amount line.
struct VdnRadek
{
    int radek;
    const char* prvni;
    int rozsah;
    int prvniOd;
    bool tucny;
    bool naStred;
    double krok;
    const char* hlavni;
    int hlavniOd;
    int castka;
};

std::vector<VdnRadek> vdnRadky(bool vzor14)
{
    std::vector<VdnRadek> r = {
        {1, nullptr, 1, 0, false, false, 3.5, "Úhrn příjmů od všech plátců", 500, 0},
        {2, nullptr, 1, 0, false, false, 3.5, "Úhrn pojistného (§ 6 odst. 13 zákona)", 500, 1},
        {3, nullptr, 1, 0, false, false, 3.5, "Dílčí základ daně od všech plátců", 500, 2},
        {4, "(§ 15 odst. 1 zákona)", 1, 160, false, false, 3.5, "hodnota darů", 500, 10},
        {5, "(§ 15 odst. 3 a 4 zákona)", 1, 160, false, false, 3.5, "úroky z úvěru (úvěrů)", 500,
         11},
        {6, "(§ 15 odst. 5 zákona)", 1, 160, false, false, 3.5,
         "příspěvky na penzijní připojištění", 500, 12},
        {7, "(§ 15 odst. 6 zákona)", 1, 160, false, false, 3.5,
         "pojistné na soukromé životní pojištění", 500, 13},
        {8, "(§ 15 odst. 7 zákona)", 1, 160, false, false, 3.5,
         "členské příspěvky člena odborové organizace", 500, 14},
        {9, "(§ 15 odst. 8 zákona)", 1, 160, false, false, 3.5,
         "úhrady za zkoušky ověřující výsledky dalšího vzdělávání", 500, 42},
        {10, "Nezdanitelné částky celkem", 1, 120, true, true, 3.5, nullptr, 0, 15},
        {11, "Základ daně snížený o nezdanitelné částky\n(zaokrouhlený na celé stovky Kč dolů)", 1,
         120, true, false, 3.1, nullptr, 0, 16},
        {12, "Vypočtená daň", 1, 120, true, false, 3.5, nullptr, 0, 25},
        {13, "Sleva na dani podle\n§ 35ba odst. 1 zákona", 6, 120, false, true, 3.5,
         "písm. a) na poplatníka", 500, 17},
        {14, nullptr, 1, 0, false, false, 3.5, "písm. b) na manželku", 500, 19},
        {15, nullptr, 1, 0, false, false, 3.5, "písm. c) na částečnou invaliditu", 500, 20},
        {16, nullptr, 1, 0, false, false, 3.5, "písm. d) na plnou invaliditu", 500, 21},
        {17, nullptr, 1, 0, false, false, 3.5, "písm. e) poplatník je držitelem průkazu ZTP/P", 500,
         22},
        {18, nullptr, 1, 0, false, false, 3.5,
         "písm. f) poplatník se soustavně připravuje\nna budoucí povolání", 500, 23},
        {19, "Slevy na dani podle § 35ba zákona celkem", 1, 120, true, false, 3.5, nullptr, 0, 24},
        {20, "Daň po slevě na dani podle § 35ba zákona (částka musí být >= 0)", 1, 120, true, false,
         3.5, nullptr, 0, 28},
        {21, "Úhrn sražených záloh na daň (po slevě na dani)", 1, 120, true, false, 3.5, nullptr, 0,
         35},
        {22, "Přeplatek\nNedoplatek", 1, 120, true, false, 3.1,
         "(označ +) je-li ř. 21 > 20\n(označ -) je-li ř. 21 < 20", 320, 38},
        {23, "Daňové zvýhodnění", 3, 120, true, false, 3.5, "Nárok celkem", 500, 18},
        {24, nullptr, 1, 0, false, false, 3.5, "z toho sleva na dani", 500, 27},
        {25, nullptr, 1, 0, false, false, 3.5, "daňový bonus (ř. 23 – ř. 24)", 500, 30},
        {26, "Zúčtování záloh\nna daň po slevě", 2, 120, true, false, 3.5,
         "Daň po slevě (ř. 20 – ř. 24)", 500, 29},
        {27, nullptr, 1, 0, false, false, 3.5, "Rozdíl na dani po slevě (ř. 21 – ř. 26)", 500, 39},
        {28, "Zúčtování měsíčních\ndaňových bonusů", 2, 120, true, false, 3.5,
         "Vyplacené měsíční daňové bonusy od všech plátců", 500, 36},
        {29, nullptr, 1, 0, false, false, 3.5, "Rozdíl na daňovém bonusu (ř. 25 – ř. 28)", 500, 40},
        {30, "Kompenzace vzniklých\nrozdílů na dani a na bonusu", 1, 120, true, false, 3.1,
         "Doplatek ze zúčtování (kladná částka) nedoplatek\nze zúčtování (záporná částka) (ř. 27 + "
         "ř. 29)",
         500, 41},
        {31, "Doplatek ze zúčtování\n(z ř. 30) činí", 2, 120, true, false, 3.5,
         "a) - přeplatek na dani po slevě", 500, 43},
        {31, nullptr, 1, 0, false, false, 3.5, "b) - doplatek na daňovém bonusu", 500, 44},
    };
    if (vzor14) {
        r[1].hlavni = "Úhrn povinného pojistného (§ 6 odst. 13 zákona)";
        r[2].prvni = "Dílčí základ daně od všech plátců";
        r[2].prvniOd = 500;
        r[2].tucny = true;
        r[2].hlavni = "(ř. 1 + ř. 2)";
        r[2].hlavniOd = 980;
    }
    return r;
}

std::vector<int> vdnVysky()
{
    std::vector<int> v(32, 55);
    // The rows of lines 11, 18, 22 and 30 carry two lines of text.
    for (const int i : {10, 17, 21, 29})
        v[std::size_t(i)] = 65;
    return v;
}

// A text of one or more lines in a cell (left, top, right, bottom): centred vertically as a
// block, left-aligned or centred; a line wider than the cell on the device in the narrow face,
// and where that is still too wide a smaller size.
void vdnText(CAoSestStrana& s, int l, int t, int r, int b, const QString& text, int font,
             bool naStred, double krokMm, CAoSestavyPrint* print = nullptr)
{
    const QStringList radky = text.split(u'\n');
    const int krok = int(krokMm * 10);
    const int volno = std::max(0, (t - b) - int(radky.size() - 1) * krok - 35 * (font & 0xFF) / 10);
    int y = t - volno / 2;
    for (const QString& radek : radky) {
        s.SetFont(FontDoMista(print, quint16(font), {radek}, r - l - 1));
        if (naStred)
            s.TextCenter((l + r) / 2, y, radek, r - l, 0);
        else
            s.TextLeft(l, y, radek, r - l, 0);
        y -= krok;
    }
}

} // namespace

void CBoSestVypDane::DrawPozadi2006()
{
    DrawPozadiNove(false);
}

void CBoSestVypDane::DrawPozadi2009()
{
    DrawPozadiNove(true);
}

void CBoSestVypDane::DrawPozadiNove(bool vzor14)
{
    CAoSestStrana& s = m_pozadi;
    s.SetFont(kVdnText);
    s.TextLeft(240, -70, QStringLiteral("Před vyplněním si, prosím, přečtěte pokyny."));
    // The title over the taxpayer box.
    const int stred = (kVdnPoplatnikL + kVdnTabulkaR) / 2;
    const int sirka = kVdnTabulkaR - kVdnPoplatnikL;
    s.SetFont(kVdnTitul);
    s.TextCenterRes(stred, kVdnPoplatnikT + 430, 1027, sirka, 0);
    s.TextCenterRes(stred, kVdnPoplatnikT + 340, 1107, sirka, 0);
    s.SetFont(kVdnPodtitul);
    s.TextCenterRes(stred, kVdnPoplatnikT + 240, 1844, sirka, 0);
    s.TextCenterRes(stred, kVdnPoplatnikT + 180, 1109, sirka, 0);
    s.SetFont(kVdnHodnota);
    if (vzor14) {
        s.TextCenter(stred, kVdnPoplatnikT + 110,
                     QStringLiteral("podle zákona č. 586/1992 Sb., o daních z příjmů, ve znění "
                                    "pozdějších předpisů,"),
                     sirka, 0);
        s.TextCenter(stred - 80, kVdnPoplatnikT + 70,
                     QStringLiteral("(dále jen zákon) za zdaňovací období "), sirka, 0);
    } else {
        s.TextCenterRes(stred, kVdnPoplatnikT + 130, 1029, sirka, 0);
        s.TextCenterRes(stred - 80, kVdnPoplatnikT + 90, 1030, sirka, 0);
    }

    // The taxpayer box, its labels and the underlines of its four fields.
    const int px = kVdnPoplatnikL;
    const int py = kVdnPoplatnikT;
    s.Box(px, py, 1760, 200, 2, true);
    s.SetFont(kVdnText);
    s.TextLeftRes(px + 50, py - 30, 1836);
    s.TextLeftRes(px + 50, py - 70, 1032);
    s.TextLeftRes(px + 50, py - 150, 1837);
    s.TextLeftRes(px + 1370, py - 150, 5119);
    // The footnote mark at the form's point, in the gap the birth number's caption leaves.
    const quint16 rodneCislo =
        FontProZnacky(m_print, kVdnText, px + 1090, false, LoadText(1033), {{0, px + 1240}});
    s.SetFont(rodneCislo);
    s.TextLeftRes(px + 1090, py - 70, 1033);
    s.SetFont(kVdnPoznamka);
    s.TextLeft(XZnackyVMezere(m_print, px + 1090, false, rodneCislo, LoadText(1033), 0, px + 1240),
               py - 70, QStringLiteral("1"));
    s.Line(px + 190, py - 100, 870, 0, 1);
    s.Line(px + 1280, py - 100, 420, 0, 1);
    s.Line(px + 590, py - 180, 770, 0, 1);
    s.Line(px + 1460, py - 180, 230, 0, 1);

    // The table.
    const int tl = kVdnTabulkaL;
    const int tt = kVdnTabulkaT;
    const int tw = kVdnTabulkaR - kVdnTabulkaL;
    s.Box(tl, tt, tw, kVdnTabulkaT - (-2600), 4, true);
    s.SetFont(kVdnText);
    s.TextRightRes(kVdnTabulkaR - 50, tt - 15, 1035);
    const std::vector<int> vysky = vdnVysky();
    const std::vector<VdnRadek> radky = vdnRadky(vzor14);
    const int pocet = int(radky.size());
    // The rules closing the rows: below lines 4 to 8 the band of the rotated text stays open;
    // where a first-column text spans rows the column stays open; the last row has none.
    for (int i = 0; i + 1 < pocet; ++i) {
        const int y = tt + GetRadekY(vysky, i + 1);
        const int radek = radky[std::size_t(i)].radek;
        if (radek >= 4 && radek <= 8) {
            s.Line(tl, y, 100, 0, 1);
            s.Line(tl + 150, y, tw - 150, 0, 1);
        } else if ((radek >= 13 && radek <= 17) || radek == 23 || radek == 24 || radek == 26 ||
                   radek == 28) {
            s.Line(tl, y, 100, 0, 1);
            s.Line(tl + 490, y, tw - 490, 0, 1);
        } else if (radek == 31) {
            s.Line(tl + 490, y, tw - 490, 0, 1);
        } else {
            s.Line(tl, y, tw, 0, 1);
        }
    }
    // The vertical rules: the rotated band and the first column beside lines 4 to 9, the first
    // column beside lines 13 to 18 and 23 to 31. The number column and the amount field have
    // none: the form's rows alone part them.
    const auto svisla = [&](int x, int od, int po) {
        const int y1 = tt + GetRadekY(vysky, od);
        s.Line(tl + x, y1, 0, GetVyskaRadku(vysky, od, po), 2);
    };
    svisla(150, 3, 9);
    svisla(490, 3, 9);
    svisla(490, 12, 18);
    svisla(490, 22, pocet);
    // The line numbers, line 31's over both its rows.
    for (int i = 0; i < pocet; ++i) {
        const int radek = radky[std::size_t(i)].radek;
        if (i > 0 && radky[std::size_t(i - 1)].radek == radek)
            continue;
        const int rozsah = (i + 1 < pocet && radky[std::size_t(i + 1)].radek == radek) ? 2 : 1;
        const int t = tt + GetRadekY(vysky, i);
        vdnText(s, tl, t, tl + 100, t - GetVyskaRadku(vysky, i, i + rozsah),
                QString::number(radek) + u'.', kVdnText, true, 3.5);
    }
    // The turned text runs upwards from its anchor: from the foot of line 9 beside lines 4 to 9.
    s.SetFont(kVdnOtocene);
    s.TextLeftRes(tl + 110, tt + GetRadekY(vysky, 9), 1846);
    // The texts of the rows.
    for (int i = 0; i < pocet; ++i) {
        const VdnRadek& r = radky[std::size_t(i)];
        const int t = tt + GetRadekY(vysky, i);
        if (r.prvni) {
            const int konec = r.hlavni ? (r.hlavniOd == 320 ? 310 : 490) : 1200;
            // Line 3's bold text ends before its reference at 98 mm.
            const int sirkaPrvni =
                r.prvniOd == 500 ? r.hlavniOd - r.prvniOd - 10 : konec - r.prvniOd;
            vdnText(s, tl + r.prvniOd, t, tl + r.prvniOd + sirkaPrvni,
                    t - GetVyskaRadku(vysky, i, i + r.rozsah), QString::fromUtf8(r.prvni),
                    r.tucny ? kVdnTucne : kVdnText, r.naStred, r.krok, m_print);
        }
        if (r.hlavni) {
            vdnText(s, tl + r.hlavniOd, t, tl + 1200, t - vysky[std::size_t(i)],
                    QString::fromUtf8(r.hlavni), kVdnText, false, r.krok, m_print);
        }
    }

    // The foot: the date box with its label, the signature box, the form number.
    s.Box(970, -2650, 400, 60, 2, true);
    s.SetFont(kVdnText);
    s.TextRightRes(950, -2660, 1090);
    s.SetFont(kVdnPoznamka);
    s.TextLeft(735, -2660, QStringLiteral("2"));
    s.Box(1550, -2650, 450, 200, 2, true);
    s.SetFont(kVdnText);
    s.TextRightRes(1520, -2820, 1065);
    s.SetFont(kVdnKod);
    s.TextLeft(240, -2860,
               vzor14 ? QStringLiteral("25 5460/1 MFin 5460/1 - vzor č. 14")
                      : QStringLiteral("25 5460/1 MFin 5460/1 - vzor č. 13"));
}

void CBoSestVypDane::FillStrana2006(int strana)
{
    FillNovaStrana(strana, 1240, -480);
}

void CBoSestVypDane::FillStrana2009(int strana)
{
    FillNovaStrana(strana, 1370, -500);
}

void CBoSestVypDane::FillNovaStrana(int strana, int xRoku, int yRoku)
{
    const CAoVypDaneRadek r = ZacitHodnoty(strana);
    CAoSestStrana& s = m_hodnoty;
    s.SetFont(kVdnHodnota);
    s.TextLeft(xRoku, yRoku, r.obdobi);
    const auto bunka = [&](int l, int t, int rr, int b, const QString& text, bool naStred) {
        if (!text.isEmpty())
            vdnText(s, l, t, rr, b, text, kVdnHodnota, naStred, 3.5);
    };
    const auto poplatnik = [&](int n) { return GetSubString(r.text_popl, n, QLatin1Char('\n')); };
    bunka(590, -620, 1290, -670, poplatnik(0), false);
    bunka(1540, -620, 1890, -670, poplatnik(1), true);
    bunka(840, -700, 1590, -750, poplatnik(2), false);
    bunka(1720, -700, 1920, -750, poplatnik(3), true);
    bunka(970, -2650, 1370, -2710,
          r.zuctovani.GetStatus() == COleDateTime::valid ? FormatDatum(r.zuctovani)
                                                         : platform::tr(1069),
          true);
    const std::vector<int> vysky = vdnVysky();
    const std::vector<VdnRadek> radky = vdnRadky(m_rok >= 2009);
    s.SetFont(kVdnHodnota);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const QString castka = GetSubString(r.text_castky, radky[i].castka, QLatin1Char('\n'));
        if (castka.isEmpty())
            continue;
        const int t = kVdnTabulkaT + GetRadekY(vysky, int(i));
        const int volno = std::max(0, vysky[i] - 35 * (kVdnHodnota & 0xFF) / 10);
        s.TextRight(kVdnTabulkaL + kVdnCastkaR, t - volno / 2, castka);
    }
}
