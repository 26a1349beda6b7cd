// The confirmation of taxable income for the tax years 2008 ("vzor č. 16") and 2009 ("vzor č.
// 17"): forms laid out as cells, whose values the data fill puts into the background's cells.

#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/PotvrzZdanPrijKresleni.h"
#include "reports/ZnackaVMezere.h"

#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// A rectangle of the form: left, top, right, bottom.
struct PzpObdelnik
{
    // The y axis runs downwards into negative numbers, so t is greater than b and a height is t -
    // b. The units are tenths of a millimetre.
    int l, t, r, b;
};

// The stroke's rectangle over a word's edges, from y1 down to y2.
PzpObdelnik obdelnik(std::pair<int, int> x, int y1, int y2)
{
    // The x pair is measured by the caller from the caption's font, so the stroke follows the word
    // when the font changes; only y1 and y2 are fixed.
    return {x.first, y1, x.second, y2};
}

// The title block of the cell forms, centred on x within the width.
void pzpTitulBunky(CAoSestStrana& s, int x, int sirka, const int (&y)[5], int xZa, int sirkaZa,
                   quint16 podtitul, int xOdkazu)
{
    // y[0] to y[3] are the title lines and y[4] the heading below them, which has its own centre
    // xZa and width. The caller must have computed xOdkazu with the same font podtitul, or the
    // mark "1" leaves the gap in the subtitle.
    s.SetFont(pzp::kTitul);
    s.TextCenterRes(x, y[0], 1356, sirka, 0);
    s.SetFont(pzp::kPodtitul);
    s.TextCenterRes(x, y[1], 1357, sirka, 0);
    s.SetFont(podtitul);
    s.TextCenterRes(x, y[2], 1358, sirka, 0);
    s.SetFont(pzp::kTucne8);
    s.TextLeft(xOdkazu, y[2], QStringLiteral("1"));
    s.SetFont(pzp::kZakon);
    s.TextCenterRes(x, y[3], 1359, sirka, 0);
    s.SetFont(pzp::kTucne10);
    s.TextCenterRes(xZa, y[4], 1360, sirkaZa, 0);
}

// The sub-tables of children, invalidity and schools: the frame over the row, "Od - do", the
// inner frame with its heading and the lines between the entries.
void pzpPodtabulka(CAoSestStrana& s, int horni, int dolni, int pravy, int xHlavicky,
                   const char* hlavicka, std::initializer_list<int> cary)
{
    // Box takes a width and a height, hence the differences. For the children of 2009 the tops
    // -1410 and -1660 give a frame 1250 wide and 250 high.
    s.Box(770, horni, pravy - 770, horni - dolni, pzp::kBunka, false);
    s.SetFont(pzp::kText);
    s.TextLeftRes(840, horni - 10, 1373);
    s.Box(1020, horni, pravy - 1020, horni - dolni, pzp::kBunka, false);
    // xHlavicky is the middle between 1020 and pravy: 1520 for the right edge 2020, 1525 for 2030.
    s.TextCenter(xHlavicky, horni - 10, QString::fromUtf8(hlavicka), pravy - 1020, 0);
    // The first y in cary separates the heading from the entries, the others separate the entries.
    // They must agree with the first tops and heights that the data fill hands to pzpSeznamy.
    for (const int y : cary)
        s.Line(770, y, pravy - 770, 0, pzp::kCara);
}

// The payer's boxes, each with its caption 3.5 mm above it; the tax-number box with eleven
// ticks every 5 mm; the signature caption centred below its box.
void pzpPlatceBunky(CAoSestStrana& s, const PzpObdelnik (&b)[6], int xPodpisu)
{
    // The captions go by the index of the box, so both forms have to list their boxes in this
    // order: address, tax number, prepared by, telephone, date, signature. Box 5 has no entry
    // here, which is why the loop stops captioning at 5.
    static const int kPopisky[5] = {1395, 1399, 1396, 1397, 1398};
    for (int i = 0; i < 6; ++i) {
        s.Box(b[i].l, b[i].t, b[i].r - b[i].l, b[i].t - b[i].b, pzp::kBunka, true);
        if (i < 5) {
            s.SetFont(pzp::kText);
            s.TextLeftRes(b[i].l, b[i].t + 35, kPopisky[i]);
        }
    }
    // The positions are fixed for a box from 270 to 870, as on both forms: 600 wide, so eleven
    // ticks make twelve compartments of 50. The negative height lets a tick rise from the box's
    // lower edge.
    for (int x = 320; x <= 820; x += 50)
        s.Line(x, b[1].b, 0, -15, pzp::kCara);
    s.SetFont(pzp::kText);
    s.TextCenterRes(xPodpisu, b[5].b - 5, 1409, b[5].r - b[5].l, 0);
}

// The values of the payer's boxes: prepared by, telephone, date (the report's date text before
// the record's), the tax number one character per box and the payer's name and address.
void pzpPlatceHodnoty(CAoSestStrana& s, const PzpObdelnik (&b)[6], const CAoDanPrijmyData& d,
                      const QString& datum, int yAdresy, int pismoAdresy)
{
    // The cells come from the same array that pzpPlatceBunky draws, so moving a box moves its
    // value with it.
    pzp::Bunka(s, b[2].l, b[2].t, b[2].r, b[2].b, d.vyhotovil, pzp::Zarovnani::Vlevo, 20);
    pzp::Bunka(s, b[3].l, b[3].t, b[3].r, b[3].b, d.telefon, pzp::Zarovnani::Vlevo, 20);
    pzp::Bunka(s, b[4].l, b[4].t, b[4].r, b[4].b, datum.isEmpty() ? d.dne : datum,
               pzp::Zarovnani::Vlevo, 20);
    const QString dic = pzp::DicSCZ(d.dic);
    // Character i starts 20 inside compartment i: the one at i = 3 goes to 440, in the compartment
    // from 420 to 470. The box has twelve compartments, so characters after the twelfth are not
    // printed.
    for (int i = 0; i < dic.size() && i < 12; ++i)
        pzp::Bunka(s, b[1].l + 20 + 50 * i, b[1].t, b[1].l + 20 + 50 * (i + 1), b[1].b,
                   dic.mid(i, 1), pzp::Zarovnani::Vlevo);
    s.SetFont(pismoAdresy);
    // The split keeps empty parts, so a blank line in the address still takes its 40 units of
    // height.
    const QStringList adresa = d.adresa.split(u'\n');
    for (int i = 0; i < adresa.size(); ++i)
        s.TextLeft(290, yAdresy - 40 * i, adresa[i]);
}

// The children (up to `deti`), invalidity and school entries: the months centred in the first
// column, the name 2 mm into the second.
void pzpSeznamy(CAoSestStrana& s, const CAoDanPrijmyData& d, int deti, const int (&prvni)[3],
                const int (&vysky)[3])
{
    // The three texts, the counts and the caller's prvni and vysky are parallel arrays: index 0
    // the children, 1 the invalidity, 2 the schools.
    const QString* texty[3] = {&d.bod6, &d.bod7, &d.bod8};
    // Entries beyond these counts are not printed. Only the number of children differs between the
    // forms, so it alone is a parameter.
    const int pocty[3] = {deti, 3, 2};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < pocty[k]; ++i) {
            // Tops count down from the first entry. The third child of 2009 (i = 2) gets -1460 -
            // 100 = -1560 and ends at -1610, exactly on the lines drawn by pzpPodtabulka.
            const int t = prvni[k] - vysky[k] * i;
            const int b = t - vysky[k];
            pzp::Bunka(s, 770, t, 1020, b, pzp::Radek(*texty[k], 2 * i), pzp::Zarovnani::Stred, 0,
                       pzp::kText);
            pzp::Bunka(s, 1020, t, 2030, b, pzp::Radek(*texty[k], 2 * i + 1), pzp::Zarovnani::Vlevo,
                       20, pzp::kText);
        }
}

// The taxpayer's values common to the cell forms; `c` the cells of name, birth number,
// address, postal code, year and months of the declaration, `n` and `p` the strokes over
// "podepsal" and "nepodepsal".
void pzpPoplatnik(CAoSestStrana& s, const CAoDanPrijmyData& d, const PzpObdelnik (&c)[6],
                  const PzpObdelnik& n, const PzpObdelnik& p)
{
    // Alignment and source line are matched to the cells by index, so the order of c in the
    // callers must not change.
    const pzp::Zarovnani z[6] = {pzp::Zarovnani::Vlevo,  pzp::Zarovnani::Vpravo,
                                 pzp::Zarovnani::Vlevo,  pzp::Zarovnani::Vpravo,
                                 pzp::Zarovnani::Vpravo, pzp::Zarovnani::Vpravo};
    const int radky[6] = {0, 1, 2, 3, 5, 6};
    for (int i = 0; i < 4; ++i)
        pzp::Bunka(s, c[i].l, c[i].t, c[i].r, c[i].b, pzp::Radek(d.popl_text, radky[i]), z[i]);
    // The word that does not apply is struck out. "N" strikes "podepsal" and leaves "nepodepsal";
    // any other text, an empty one included, strikes "nepodepsal".
    const PzpObdelnik& tah = pzp::Radek(d.popl_text, 4) == u"N" ? n : p;
    pzp::Preskrtnout(s, tah.l, tah.t, tah.r, tah.b);
    for (int i = 4; i < 6; ++i)
        pzp::Bunka(s, c[i].l, c[i].t, c[i].r, c[i].b, pzp::Radek(d.popl_text, radky[i]), z[i]);
}

// Row 17's result lines of 2009 with their dotted writing lines, the texts in the fonts given.
void pzpVysledky2009(CAoSestStrana& s, int pismo, int pismoDne)
{
    // The dotted lines below are tied to the -2100 and 45 passed here: the first lies 25 lower, at
    // -2125, and the next ones follow 45 apart. Changing one means changing the other.
    pzp::Vysledky(s, -2100, 45, 1970, 9, pismo, pismoDne);
    s.Line(1340, -2125, 120, 0, pzp::kTeckovane);
    s.Line(1860, -2125, 140, 0, pzp::kTeckovane);
    s.Line(1060, -2170, 400, 0, pzp::kTeckovane);
    s.Line(1860, -2170, 140, 0, pzp::kTeckovane);
    s.Line(860, -2215, 1100, 0, pzp::kTeckovane);
    s.Line(1530, -2260, 430, 0, pzp::kTeckovane);
}

// The form of 2009.
const PzpObdelnik kPzp2009Platce[6] = {{270, -2385, 1070, -2545},  {270, -2585, 870, -2645},
                                       {1310, -2385, 2020, -2445}, {1310, -2490, 2020, -2550},
                                       {1310, -2590, 2020, -2650}, {1020, -2665, 2020, -2865}};
// The rows' tops, the last entry the block's bottom.
const int kPzp2009Radky[18] = {-700,  -750,  -800,  -850,  -930,  -980,  -1060, -1110, -1160,
                               -1210, -1260, -1310, -1360, -1410, -1660, -1860, -2020, -2285};

// The form of 2008.
const PzpObdelnik kPzp2008Platce[6] = {{270, -2335, 1070, -2515},  {270, -2570, 870, -2630},
                                       {1320, -2335, 2030, -2395}, {1320, -2440, 2030, -2500},
                                       {1320, -2540, 2030, -2600}, {1030, -2615, 2030, -2815}};
// Row 2's caption of the 2008 form, the year after the tax year printed in its gap.
const char* const kPzp2008Radek2 =
    "Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna              (§ 5 odst. 4 zákona)";

// The index is the row number less one, so row i + 1 reaches from entry i to entry i + 1 and r[11]
// is the top of row 12. The last entry closes row 15 at the bottom of the block, -710 - 1560 =
// -2270.
const int kPzp2008Radky[16] = {-710,  -760,  -810,  -860,  -910,  -990,  -1070, -1120,
                               -1170, -1220, -1270, -1320, -1620, -1820, -2010, -2270};

} // namespace

// All lines of one label are passed to the choice of font together, so a single line that is too
// wide changes the font of the whole label. The chosen font stays selected afterwards, so a caller
// that goes on writing has to set its own again.
void CBoSestPotvrzZdanPrij::radkyDoMista(CAoSestStrana& s, int y, int krok,
                                         std::initializer_list<const char*> radky, int misto) const
{
    QStringList popisky;
    for (const char* r : radky)
        popisky << QString::fromUtf8(r);
    s.SetFont(pismoDoMista(pzp::kText, popisky, misto));
    // Labels start at 390, and the widths given as misto are computed from that same 390.
    pzp::Radky(s, 390, y, krok, radky);
}

// Draws into m_pozadi what does not depend on the employee, while FillData2009 writes the values
// into m_data. The two meet only through the shared row and box tables and equal coordinates, so a
// change of layout here has to be carried over to the fill.
void CBoSestPotvrzZdanPrij::BuildPozadi2009()
{
    CAoSestStrana& s = m_pozadi;
    s.ClearPrvky();
    // The font is chosen once and used both for printing the subtitle and for finding its gap. Gap
    // 0 and position 1695 must be the same in both calls, or the mark would be placed for another
    // layout of the text.
    const quint16 podtitul =
        pismoProZnacky(pzp::kPodtitul, 1145, true, LoadText(1358), {{0, 1695}});
    pzpTitulBunky(s, 1145, 1750, {-115, -195, -255, -315, -380}, 1065, 1670, podtitul,
                  xOdkazu(1145, true, podtitul, LoadText(1358), 0, 1695));
    // This adds to the same background without clearing it, so it has to follow ClearPrvky.
    BuildPoplatnik2009();

    // The rows block: seventeen rows, the number column and the value column of rows 1 to 13.
    const int* r = kPzp2009Radky;
    // The height runs from the first to the last entry of the table: -700 - 1585 = -2285.
    s.Box(270, -700, 1750, 1585, pzp::kTabulka, true);
    s.Line(370, -700, 0, 1585, pzp::kCara);
    // The lines start at the second row, since the box already draws the outer edges.
    for (int i = 1; i < 17; ++i)
        s.Line(270, r[i], 1750, 0, pzp::kCara);
    // The value column ends at -700 - 710 = -1410, the top of row 14, because the sub-tables take
    // up the width from there on.
    s.Line(1495, -700, 0, 710, pzp::kCara);
    // Row 3 alone is divided here: the months are written to the right of 1070, before the value
    // column.
    s.Line(1070, -800, 0, 50, pzp::kCara);
    s.SetFont(pzp::kText);
    for (int i = 0; i < 17; ++i)
        s.TextCenter(320, r[i] - 10, QString::number(i + 1) + u'.', 100, 0);
    // The null entry is row 4, whose label has two lines and is written separately below; its
    // number is still printed by the loop above.
    const char* const popisky[13] = {
        "Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků",
        "Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna 2010 (§ 5 odst. 4 zákona)",
        "Zúčtováno v měsících (číselné označení)",
        nullptr,
        "Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných ve zdaňovacím období 2008",
        "Úhrn povinného pojistného z příjmů uvedených na ř. 2",
        "Úhrn pojistného, které byl povinen platit zaměstnavatel z příjmů uvedených na ř. 5\n#6\n)",
        "Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6 + ř. 7)",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 2",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 4\n#7\n)",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 5\n#8\n)",
        "Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11)",
        "Úhrn vyplacených měsíčních daňových bonusů",
    };
    // The labels in the form's 8 points, in its narrow face where this device's font would run
    // them into the value column or the sub-tables; footnote numbers in 5 points.
    constexpr int kMistoRadku = 1495 - 390 - 10;
    // The sub-tables begin at 770 and the text at 390; with 10 kept free, 370 remain for a label.
    constexpr int kMistoPodtabulky = 770 - 390 - 10;
    for (int i = 0; i < 13; ++i)
        if (popisky[i]) {
            // A piece such as "#6" between two line breaks is a footnote number; TextPieces is
            // given the small font for it, while the closing bracket continues in the label's
            // font.
            const QString popisek = QString::fromUtf8(popisky[i]);
            s.SetFont(pismoDoMista(pzp::kText, {popisek}, kMistoRadku));
            s.TextPieces(390, r[i] - 10, popisek, pzp::kPoznamka, 0);
        }
    // Row 4 is 80 high, from -850 to -930, which leaves room for two lines at -860 and -895.
    radkyDoMista(s, r[3] - 10, 35,
                 {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných",
                  "ve zdaňovacích obdobích 2005-2007"},
                 kMistoRadku);
    // radkyDoMista may have left the narrow font selected, so the font is set again for the second
    // line of row 6, which lies between -980 and -1060.
    s.SetFont(pzp::kText);
    s.TextPieces(390, -1025, QStringLiteral("(§ 6 odst. 13 zákona)\n#5\n)"), pzp::kPoznamka, 0);
    radkyDoMista(s, r[13] - 10, 35,
                 {"Děti uplatněné jako", "vyživované pro účely", "daňového zvýhodnění podle",
                  "§ 35c a § 35d zákona"},
                 kMistoPodtabulky);
    radkyDoMista(s, r[14] - 10, 35,
                 {"Invalidita (ZTP/P) poplatníka", "uplatněná jako sleva na",
                  "dani podle § 35ba odst. 1", "písm. c) až e) zákona", "pro snížení záloh na daň"},
                 kMistoPodtabulky);
    // This row is only 160 high, so its five lines are 30 apart and start 5 below the top, the
    // last at -1985. With the spacing of the rows above it would start at -2010, just 10 over the
    // row's lower edge.
    radkyDoMista(s, r[15] - 5, 30,
                 {"Soustavná příprava na budou-", "cí povolání poplatníka uplatně",
                  "-ná jako sleva na dani podle", "§ 35ba odst. 1 písm. f) zákona",
                  "pro snížení záloh na daň"},
                 kMistoPodtabulky);
    s.SetFont(pzp::kText);
    // The two words at the start are alternatives; FillData2009 puts the stroke over them between
    // -2020 and -2075, starting from the same x of 390.
    s.TextPieces(390, r[16] - 10,
                 pzp::kNebyloBylo + QStringLiteral("\n#3\n) provedeno s tímto výsledkem\n#10\n):"),
                 pzp::kPoznamka, 0);
    s.SetFont(pzp::kText);
    // Row 3 carries months and no amount, so its value cell is filled with crosses; the fill
    // passes an empty text for this row.
    s.TextCenter(1757, -810, QString(27, u'X'), 525, 0);
    s.Line(370, -2075, 1650, 0, pzp::kCara);

    // Each sub-table fills one row, from its top to the next one. Its first line lies 50 below the
    // top and closes the heading: -1410 - 50 = -1460.
    pzpPodtabulka(s, r[13], r[14], 2020, 1520, "Jméno - rodné číslo", {-1460, -1510, -1560, -1610});
    pzpPodtabulka(s, r[14], r[15], 2020, 1520, "Stupeň invalidity (ZTP/P)", {-1710, -1760, -1810});
    pzpPodtabulka(s, r[15], r[16], 2020, 1520, "Škola", {-1910, -1965});

    // Row 17's results.
    pzpVysledky2009(s, pismoDoMista(pzp::kText, pzp::VysledkyPopisky(9), 1340 - 390 - 10),
                    pismoDoMista(pzp::kText, {pzp::kVracenDne}, pzp::kMistoVracenDne));
    s.SetFont(pzp::kTucne8);
    s.TextPieces(270, -2315,
                 QStringLiteral("Toto potvrzení nahrazuje potvrzení vydané "
                                "dne...................................\n#11\n)"),
                 pzp::kPoznamka, 0);
    pzpPlatceBunky(s, kPzp2009Platce, 1500);
    s.SetFont(pzp::kKod);
    s.TextLeft(270, -2850, QStringLiteral("25 5460 MFin 5460 - vzor č. 17"));
}

// Draws the taxpayer's cell with its captions and writing lines. It ends at -430 - 250 = -680,
// which leaves 20 before the rows block at -700.
void CBoSestPotvrzZdanPrij::BuildPoplatnik2009()
{
    CAoSestStrana& s = m_pozadi;
    s.Box(270, -430, 1750, 250, pzp::kBunka, true);
    s.SetFont(pzp::kText);
    s.TextLeftRes(310, -440, 1031);
    s.TextLeftRes(310, -470, 1032);
    // Kept in a variable because the mark "2" is placed later from the same font; measuring the
    // gap with another font would move the mark off it.
    const quint16 rodneCislo = pismoProZnacky(pzp::kText, 1380, false, LoadText(1033), {{0, 1530}});
    s.SetFont(rodneCislo);
    s.TextLeftRes(1380, -470, 1033);
    s.SetFont(pzp::kText);
    s.TextLeftRes(1680, -520, 5119);
    // The address is written from 82 mm: where this device's font makes its caption longer,
    // the caption is narrow.
    s.SetFont(pismoDoMista(pzp::kText, {LoadText(1837)}, 820 - 310 - 10));
    s.TextLeftRes(310, -520, 1837);
    s.Line(460, -500, 870, 0, pzp::kCara);
    s.Line(1570, -500, 420, 0, pzp::kCara);
    s.Line(820, -550, 840, 0, pzp::kCara);
    s.Line(1760, -550, 230, 0, pzp::kCara);
    // pismoProhlaseni() also serves the marks "3" and "4" below and the strokes in FillData2009.
    // All of them depend on where the words of caption 1366 fall, so they must use one font and
    // the same left edge, 310.
    s.SetFont(pismoProhlaseni());
    s.TextLeftRes(310, -570, 1366);
    s.SetFont(pzp::kText);
    s.TextPieces(940, -570, QStringLiteral("- na zdaňovací období\n#3\n)"), pzp::kPoznamka, 0);
    s.SetFont(pzp::kText);
    s.TextPieces(940, -620,
                 QStringLiteral("- na tyto měsíce zdaňovacího období (číselné označení)\n#3\n)"),
                 pzp::kPoznamka, 0);
    s.Line(1250, -600, 740, 0, pzp::kCara);
    s.Line(1690, -655, 300, 0, pzp::kCara);
    // The marks in the gaps their captions leave.
    s.SetFont(pzp::kPoznamka);
    // The height repeats that of the caption, -470, and only x is computed, from the gap's number
    // and its position 1530.
    s.TextLeft(xOdkazu(1380, false, rodneCislo, LoadText(1033), 0, 1530), -470,
               QStringLiteral("2"));
    s.TextLeft(xOdkazu(310, false, pismoProhlaseni(), LoadText(1366), 0, 730), -570,
               QStringLiteral("3"));
    // Caption 1366 holds two marks: gap 0 at 730 for "3" and gap 1 at 895 for "4".
    s.TextLeft(xOdkazu(310, false, pismoProhlaseni(), LoadText(1366), 1, 895), -570,
               QStringLiteral("4"));
}

// Rewrites m_data from the start, so it can be called again for another employee without touching
// the background. The texts in d are lists of lines with fixed positions, and an entry is found by
// its index alone.
void CBoSestPotvrzZdanPrij::FillData2009(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    s.SetFont(pzp::kTucne10);
    // Stands on the line of heading 1360, which the background puts at y = -380.
    s.TextLeft(1320, -380, d.obdobi);
    // The cells come in the order pzpPoplatnik expects. The two strokes are measured from the
    // declaration's font, because the words move when the narrow face is used.
    pzpPoplatnik(s, d,
                 {{550, -450, 1150, -500},
                  {1650, -450, 1950, -500},
                  {820, -500, 1670, -550},
                  {1800, -500, 1950, -550},
                  {1300, -550, 1950, -600},
                  {1700, -605, 1950, -655}},
                 obdelnik(xPodepsal(310, pismoProhlaseni(), {430, 560}), -570, -610),
                 obdelnik(xNepodepsal(310, pismoProhlaseni(), {570, 720}), -570, -610));
    // Rows 4, 5, 7, 10 and 11 have no entry of their own in bod1_5 and print this zero.
    const QString nula = QStringLiteral("0");
    // The index is the row number less one. The sums printed on the form hold through the zeros:
    // with 1500 in entry 4, row 9 shows 1500, rows 10 and 11 show 0 and row 12, their total, shows
    // 1500 again. Entry 1 holds the months and is written separately.
    const QString hodnoty[13] = {pzp::Radek(d.bod1_5, 0),
                                 pzp::Radek(d.bod1_5, 0),
                                 QString(),
                                 nula,
                                 nula,
                                 pzp::Radek(d.bod1_5, 2),
                                 nula,
                                 pzp::Radek(d.bod1_5, 3),
                                 pzp::Radek(d.bod1_5, 4),
                                 nula,
                                 nula,
                                 pzp::Radek(d.bod1_5, 4),
                                 pzp::Radek(d.bod1_5, 6)};
    for (int i = 0; i < 13; ++i)
        pzp::Bunka(s, 1500, kPzp2009Radky[i], 1950, kPzp2009Radky[i + 1], hodnoty[i],
                   pzp::Zarovnani::Vpravo);
    // The months of row 3, from -800 to -850, go between the line at 1070 and the value column.
    pzp::Bunka(s, 1080, -800, 1430, -850, pzp::Radek(d.bod1_5, 1), pzp::Zarovnani::Vpravo);
    // The first tops lie 50 below the rows' tops, under the headings. The two schools are 55 high,
    // so that -1910 - 110 = -2020 meets the top of row 17.
    pzpSeznamy(s, d, 4, {-1460, -1710, -1910}, {50, 50, 55});
    preskrtnoutZuctovani(s, pzp::Radek(d.bod9_10, 4), 390, -2020, -2075, {1090, 1140}, {980, 1060});
    // Cells 0 and 2 take the refunded amounts and 1 and 3 their dates; 4 and 5 take the two
    // amounts that follow. In bod9_10 they are entries 5 to 10.
    const PzpObdelnik vysledky[6] = {{1340, -2075, 1460, -2125}, {1870, -2075, 2020, -2125},
                                     {1070, -2125, 1460, -2175}, {1870, -2125, 2020, -2175},
                                     {1570, -2175, 1920, -2225}, {1570, -2220, 1920, -2265}};
    for (int i = 0; i < 6; ++i) {
        const QString text = pzp::Radek(d.bod9_10, 5 + i);
        // The dates of the refunds (cells 1 and 3) may read "KONTROLNÍ TISK": narrower and
        // smaller where the cell needs it, so that it stays after the line's caption.
        const int pismo = i == 1 || i == 3 ? FontDoMista(m_print, pzp::kTucne8, {text},
                                                         vysledky[i].r - 10 - vysledky[i].l, 5)
                                           : pzp::kTucne8;
        // The first four values are drawn back 10 from the right edge, and the width used for
        // choosing the font is reduced by the same 10: cell 1 leaves 2020 - 10 - 1870 = 140.
        pzp::Bunka(s, vysledky[i].l, vysledky[i].t, vysledky[i].r, vysledky[i].b, text,
                   pzp::Zarovnani::Vpravo, i < 4 ? -10 : 0, pismo);
    }
    pzpPlatceHodnoty(s, kPzp2009Platce, d, m_datum, -2390, pzp::kTucne8);
}

// Built like the form of 2009, but with fifteen rows and its own coordinates. The year in row 2 is
// left out here, because it depends on the data; FillData2008 prints it into the gap.
void CBoSestPotvrzZdanPrij::BuildPozadi2008()
{
    CAoSestStrana& s = m_pozadi;
    s.ClearPrvky();
    const quint16 podtitul =
        pismoProZnacky(pzp::kPodtitul, 1150, true, LoadText(1358), {{0, 1695}});
    pzpTitulBunky(s, 1150, 1760, {-100, -180, -240, -300, -370}, 1070, 1680, podtitul,
                  xOdkazu(1150, true, podtitul, LoadText(1358), 0, 1695));

    // The taxpayer's cell.
    s.Box(270, -430, 1760, 260, pzp::kBunka, true);
    s.SetFont(pzp::kText);
    s.TextLeftRes(310, -440, 1031);
    s.TextLeftRes(310, -470, 1032);
    s.TextLeftRes(1680, -520, 5119);
    // The same font must go to xOdkazu in the table of marks below, which places the "2" in this
    // caption.
    const quint16 rodneCislo = pismoProZnacky(pzp::kText, 1380, false, LoadText(1033), {{0, 1530}});
    s.SetFont(rodneCislo);
    s.TextLeftRes(1380, -470, 1033);
    // The address is written from 82 mm: where this device's font makes its caption longer,
    // the caption is narrow.
    s.SetFont(pismoDoMista(pzp::kText, {LoadText(1837)}, 820 - 310 - 10));
    s.TextLeftRes(310, -520, 1837);
    s.Line(460, -500, 870, 0, pzp::kCara);
    s.Line(1570, -500, 420, 0, pzp::kCara);
    s.Line(820, -550, 840, 0, pzp::kCara);
    s.Line(1760, -550, 230, 0, pzp::kCara);
    s.SetFont(pismoProhlaseni());
    s.TextLeftRes(310, -580, 1366);
    // The three spaces before the bracket are the gap for the mark "3". Both texts are used for
    // choosing the font, for printing and for finding the gap, so they are kept in variables and
    // cannot differ between these steps.
    const QString obdobi = QStringLiteral("- na zdaňovací období   )");
    const QString mesice =
        QStringLiteral("- na tyto měsíce zdaňovacího období (číselné označení)   )");
    const quint16 pismoObdobi = pismoProZnacky(pzp::kText, 940, false, obdobi, {{0, 1230}});
    const quint16 pismoMesicu = pismoProZnacky(pzp::kText, 940, false, mesice, {{0, 1650}});
    s.SetFont(pismoObdobi);
    s.TextLeft(940, -580, obdobi);
    s.SetFont(pismoMesicu);
    s.TextLeft(940, -630, mesice);
    s.Line(1250, -610, 740, 0, pzp::kCara);
    s.Line(1690, -670, 300, 0, pzp::kCara);
    // The marks in the gaps their captions leave.
    const struct
    {
        // The position and text of one footnote mark; y is that of the caption the mark belongs
        // to.
        int x, y;
        const char* c;
    } poznamky[] = {{xOdkazu(1380, false, rodneCislo, LoadText(1033), 0, 1530), -470, "2"},
                    {xOdkazu(310, false, pismoProhlaseni(), LoadText(1366), 0, 730), -580, "3"},
                    {xOdkazu(310, false, pismoProhlaseni(), LoadText(1366), 1, 895), -580, "4"},
                    {xOdkazu(940, false, pismoObdobi, obdobi, 0, 1230), -580, "3"},
                    {xOdkazu(940, false, pismoMesicu, mesice, 0, 1650), -630, "3"}};
    // The marks are printed after all captions, so the small font is set just once.
    s.SetFont(pzp::kPoznamka);
    for (const auto& p : poznamky)
        s.TextLeft(p.x, p.y, QString::fromLatin1(p.c));

    // The rows block: fifteen rows, the number column and the value column of rows 1 to 11.
    const int* r = kPzp2008Radky;
    // From -710 down 1560 to -2270, the last entry of the row table.
    s.Box(270, -710, 1760, 1560, pzp::kTabulka, true);
    s.Line(370, -710, 0, 1560, pzp::kCara);
    for (int i = 1; i < 15; ++i)
        s.Line(270, r[i], 1760, 0, pzp::kCara);
    // The null entries are rows 5 and 6, whose labels have two lines and follow below.
    const char* const bunky[11] = {
        "Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků",
        kPzp2008Radek2,
        "Zúčtováno v měsících (číselné označení)",
        "Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných v minulých zdaňovacích obdobích",
        nullptr,
        nullptr,
        "Základ daně (ř. 2 + ř. 4 + ř. 6)",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 1",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 2",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 4  6)",
        "Úhrn vyplacených měsíčních daňových bonusů",
    };
    for (int i = 0; i < 11; ++i) {
        // This skips the row's number as well, so the number has to come from the separate loop
        // further down.
        if (!bunky[i])
            continue;
        pzp::Bunka(s, 270, r[i], 370, r[i + 1], QString::number(i + 1) + u'.',
                   pzp::Zarovnani::Vlevo, 20, pzp::kText);
        // Cut to the cell as the form's cells are, the label is narrow where this device's font
        // would cut it.
        const int pravy = i == 2 ? 1070 : 1500;
        const QString popisek = QString::fromUtf8(bunky[i]);
        // The space is the cell's width less the indent of 20 and 2 to spare: 1108 for most rows,
        // but 678 for row 3, whose label ends at 1070 where the months begin.
        pzp::Bunka(s, 370, r[i], pravy, r[i + 1], popisek, pzp::Zarovnani::Vlevo, 20,
                   pismoDoMista(pzp::kText, {popisek}, pravy - 370 - 20 - 2));
    }
    s.SetFont(pzp::kText);
    // The rows the loop above did not number: 5 and 6 with their null labels, and 12 to 15, which
    // lie beyond its eleven entries.
    for (const int i : {4, 5, 11, 12, 13, 14})
        s.TextLeft(290, r[i] - 10, QString::number(i + 1) + u'.');
    constexpr int kMistoRadku = 1500 - 390 - 10;
    constexpr int kMistoPodtabulky = 770 - 390 - 10;
    radkyDoMista(s, r[4] - 10, 35,
                 {"Úhrn pojistného, které je povinen platit zaměstnavatel sám za sebe",
                  "z příjmů uvedených na ř. 1 (§ 6 odst. 13 zákona)5)"},
                 kMistoRadku);
    radkyDoMista(s, r[5] - 10, 35,
                 {"Úhrn pojistného, které je povinen platit zaměstnavatel sám za sebe",
                  "z příjmů uvedených na ř. 2  5)"},
                 kMistoRadku);
    radkyDoMista(s, r[11] - 10, 35,
                 {"Děti uplatněné jako", "vyživované pro účely", "daňového zvýhodnění podle",
                  "§ 35c a § 35d zákona"},
                 kMistoPodtabulky);
    radkyDoMista(s, r[12] - 10, 35,
                 {"Invalidita (ZTP/P) poplatníka", "uplatněná jako sleva na",
                  "dani podle § 35ba odst. 1", "písm. c) až e) zákona", "pro snížení záloh na daň"},
                 kMistoPodtabulky);
    // The row is 190 high, so five lines fit at the usual step of 35, from -1830 to -1970.
    radkyDoMista(s, r[13] - 10, 35,
                 {"Soustavná příprava na budou-", "cí povolání poplatníka uplatně",
                  "-ná jako sleva na dani podle", "§ 35ba odst. 1 písm. f) zákona",
                  "pro snížení záloh na daň"},
                 kMistoPodtabulky);
    s.SetFont(pzp::kText);
    s.Box(370, -2010, 1660, 50, pzp::kBunka, false);
    s.TextLeft(390, -2020, pzp::kNebyloBylo + QStringLiteral("3) provedeno s tímto výsledkem:"));
    s.Line(370, -2060, 1660, 0, pzp::kCara);
    // Ends at -710 - 610 = -1320, the top of row 12, where the sub-tables start.
    s.Line(1500, -710, 0, 610, pzp::kCara);
    s.Line(1070, -810, 0, 50, pzp::kCara);
    // The value cell of row 3 is crossed out, as it takes no amount; the matching entry in
    // FillData2008 is empty.
    pzp::Bunka(s, 1500, -810, 2025, -860, QString(26, u'X'), pzp::Zarovnani::Stred, 0, pzp::kText);

    // Five children need 250 below the heading: -1370 - 250 = -1620, the top of row 13.
    pzpPodtabulka(s, r[11], r[12], 2030, 1525, "Jméno - rodné číslo",
                  {-1370, -1420, -1470, -1520, -1570});
    pzpPodtabulka(s, r[12], r[13], 2030, 1525, "Stupeň invalidity (ZTP/P)", {-1670, -1720, -1770});
    // The two schools are 70 high here: -1870 - 140 = -2010, the top of row 15.
    pzpPodtabulka(s, r[13], r[14], 2030, 1525, "Škola", {-1870, -1940});

    // Row 15's results: the footnote numbers are digits of the texts on this form.
    s.SetFont(pzp::kText);
    s.TextLeft(390, -2085,
               QStringLiteral("Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 "
                              "zákona) ve výši"));
    s.TextLeft(1470, -2085, QStringLiteral("Kč byl vrácen poplatníkovi dne"));
    s.TextLeft(390, -2135, QStringLiteral("Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši"));
    s.TextLeft(1470, -2135, QStringLiteral("Kč byl vrácen poplatníkovi dne"));
    s.TextLeft(390, -2180, QStringLiteral("z toho činí přeplatek na dani po slevě"));
    s.TextLeft(1980, -2180, QStringLiteral("Kč"));
    s.TextLeft(390, -2225,
               QStringLiteral("z toho činí doplatek na daňovém bonusu3) 7) / přeplacená částka "
                              "na daňovém bonusu3) 7)"));
    s.TextLeft(1980, -2225, QStringLiteral("Kč"));
    // Each dotted line lies 25 below the y of its text: -2085 gives -2110, and -2225 gives -2250.
    s.Line(1320, -2110, 160, 0, pzp::kTeckovane);
    s.Line(1860, -2110, 140, 0, pzp::kTeckovane);
    s.Line(1040, -2160, 440, 0, pzp::kTeckovane);
    s.Line(1860, -2160, 140, 0, pzp::kTeckovane);
    s.Line(860, -2205, 1100, 0, pzp::kTeckovane);
    s.Line(1530, -2250, 430, 0, pzp::kTeckovane);

    pzpPlatceBunky(s, kPzp2008Platce, 1510);
    s.SetFont(pzp::kKod);
    s.TextLeft(270, -2850, QStringLiteral("25 5460 MFin 5460 - vzor č. 16"));
}

// Fills m_data for the layout of BuildPozadi2008. It differs from 2009 in the year of row 2, the
// number of children, the rows that print zero and the fixed font of the results.
void CBoSestPotvrzZdanPrij::FillData2008(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    // Row 2 names the end of January of the year after the tax year.
    s.SetFont(pzp::kText);
    // The caption is the background's own constant, and the width below repeats the one used
    // there, 1108. Both must stay the same, or the gap would be computed for a font the caption is
    // not printed in.
    const QString radek2 = QString::fromUtf8(kPzp2008Radek2);
    const auto pismoRadku2 =
        static_cast<quint16>(pismoDoMista(pzp::kText, {radek2}, 1500 - 370 - 20 - 2));
    // 390 is the cell's left edge 370 plus the indent of 20, and -770 is 10 below the top of row
    // 2. For the tax year 2008 the gap receives 2009.
    s.TextLeft(xOdkazu(390, false, pismoRadku2, radek2, 0, 1060), -770,
               QString::number(GetRok(d.obdobi) + 1));
    s.SetFont(pzp::kTucne10);
    s.TextLeft(1320, -370, d.obdobi);
    // The year and the months lie at -560 and -620, lower than in 2009, to match this form's
    // writing lines at -610 and -670.
    pzpPoplatnik(s, d,
                 {{550, -450, 1150, -500},
                  {1660, -450, 1960, -500},
                  {820, -500, 1670, -550},
                  {1810, -500, 1960, -550},
                  {1310, -560, 1960, -610},
                  {1710, -620, 1960, -670}},
                 obdelnik(xPodepsal(310, pismoProhlaseni(), {430, 540}), -580, -630),
                 obdelnik(xNepodepsal(310, pismoProhlaseni(), {580, 720}), -580, -630));
    // Here just rows 4 and 10 print the zero.
    const QString nula = QStringLiteral("0");
    // Some entries serve two rows: 0 for rows 1 and 2, 2 for rows 5 and 6, 4 for rows 8 and 9. The
    // empty text stands for row 3.
    const QString hodnoty[11] = {pzp::Radek(d.bod1_5, 0),
                                 pzp::Radek(d.bod1_5, 0),
                                 QString(),
                                 nula,
                                 pzp::Radek(d.bod1_5, 2),
                                 pzp::Radek(d.bod1_5, 2),
                                 pzp::Radek(d.bod1_5, 3),
                                 pzp::Radek(d.bod1_5, 4),
                                 pzp::Radek(d.bod1_5, 4),
                                 nula,
                                 pzp::Radek(d.bod1_5, 6)};
    for (int i = 0; i < 11; ++i)
        pzp::Bunka(s, 1610, kPzp2008Radky[i], 1960, kPzp2008Radky[i + 1], hodnoty[i],
                   pzp::Zarovnani::Vpravo);
    pzp::Bunka(s, 1080, -810, 1430, -860, pzp::Radek(d.bod1_5, 1), pzp::Zarovnani::Vpravo);
    // Same heights as the sub-tables in the background: five children and three invalidity entries
    // of 50, two schools of 70.
    pzpSeznamy(s, d, 5, {-1370, -1670, -1870}, {50, 50, 70});
    preskrtnoutZuctovani(s, pzp::Radek(d.bod9_10, 4), 390, -2010, -2060, {1090, 1140}, {980, 1060});
    const PzpObdelnik vysledky[6] = {{1340, -2060, 1460, -2110}, {1870, -2060, 2020, -2110},
                                     {1070, -2110, 1460, -2160}, {1870, -2110, 2020, -2160},
                                     {1570, -2160, 1920, -2210}, {1570, -2205, 1920, -2250}};
    // Entries 5 to 10 of bod9_10, as on the form of 2009, but without the indent and with one font
    // for all six cells.
    for (int i = 0; i < 6; ++i)
        pzp::Bunka(s, vysledky[i].l, vysledky[i].t, vysledky[i].r, vysledky[i].b,
                   pzp::Radek(d.bod9_10, 5 + i), pzp::Zarovnani::Vpravo, 0, pzp::kTucne8);
    // The address starts 10 below the top of its box at -2335, in a different font from the one
    // used for 2009.
    pzpPlatceHodnoty(s, kPzp2008Platce, d, m_datum, -2345, pzp::kHodnota);
}
