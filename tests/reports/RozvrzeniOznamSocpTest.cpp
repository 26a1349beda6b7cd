// The notice of start or end of employment on plain paper against its layout: every fixed text
// of the form, where it stands, its alignment, size, weight and whether it is white on the
// section bars, as the print device draws them.

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "common/DatumInline.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestOznamSocp.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using rozvrzeni_formulare::Zarovnani;
using namespace rozvrzeni_formulare::zkratky;

// A value box of the form and its caption, in bold 6 points 2.3 mm above the box's top: left
// from its left edge + dx, or centred over its width.
struct Box
{
    const char* popis;
    // Edges are page coordinates in tenths of a millimetre, already moved by the form's origin. A
    // box from 950 to 1050 is thus 10 mm wide.
    int levy;
    // Heights are negative and fall towards the foot of the page, so a larger number lies higher:
    // the caption of a box with its top at -75 is expected above it, at -75 + 23 = -52.
    int horni;
    // Only a centred caption uses the right edge. For a left-aligned one it merely records the
    // box's extent, and a wrong value there would not move the expected text.
    int pravy;
    // Chooses the formula for the caption's x in the loop below, and is also the alignment the
    // drawn text must have. Anything but C is measured from the left edge.
    Zarovnani zarovnani;
    // Counts only for captions that are not centred. A negative value starts the caption left of a
    // box narrower than its text: "Kód zdravotní pojišťovny" begins at 950 - 80 = 870.
    int dx = 0;
};

// The expected texts come from two tables: `tabulka` holds those that need a position, size or
// colour of their own, `boxy` the captions that follow from a value box. The loop turns the second
// kind into the first before the comparison.
TEST(RozvrzeniOznamSocpTest, TheFormOnPlainPaper)
{
    // No fixture is needed: the form is drawn directly into a page, without PreparePages or
    // DrawPage, so null is enough for the second argument here.
    CBoSestOznamSocp sestava(CBoSestOznamSocp::kDruhFormular, nullptr, CAoSestParam());
    // Collects what the form draws. Nakreslit later gets its address, so the page has to live
    // until the texts are recorded.
    CAoSestStrana strana;
    // The notice is default-constructed, so the tables below list the fixed texts and no values.
    // They hold finished page positions and are not shifted by Posunout as in the other layout
    // tests; a change of either origin constant therefore means new coordinates throughout.
    sestava.DrawFormular(strana, CAoOznamSocp(), CBoSestOznamSocp::kOriginX,
                         CBoSestOznamSocp::kOriginY);

    // Positions on the page for the form's origin (15, 40).
    std::vector<Text> tabulka = {
        {"Oznámení o nástupu do zaměstnání", 585, 40, L, 14, true},
        {"(skončení zaměstnání)", 1010, -20, C, 9, true},
        // The typewriter probe: boxes 30..410 from 10 and −75, the letters 1.5 mm below their
        // tops, bold and narrow to keep within them.
        {"HHHHHHHHHHHHHH", 220, -5, C, 10, true, false, kUzky},
        {"HHHHHHHHHHHHHH", 220, -90, C, 10, true, false, kUzky},
        {"Nastavení psacího stroje", 220, -52, C, 6, true},
        {"(Oprava ze dne)", 1572, -135, C, 6, true},
        {"Seznam akcí:", 442, -140, L, 6, true},
        {"1 - Nástup", 442, -165, L, 6, true},
        {"2 - Skončení", 442, -188, L, 6, true},
        {"3 - Změna", 442, -211, L, 6, true},
        {"5 - Oprava", 692, -165, L, 6, true},
        {"6 - Převod", 692, -188, L, 6, true},
        {"7 - Skončení z důvodu přerušení", 692, -211, L, 6, true},
        {"  8 - Návrat po přerušení", 1077, -165, L, 6, true},
        {"  9 - Vznik příslušnosti k českým právním předpisům", 1077, -188, L, 6, true},
        {"10 - Skončení příslušnosti k českým právním předpisům", 1077, -211, L, 6, true},
        {"-", 150, -305, L, 6, true},
        // The section titles white in bold 8 points, 10 right of the left edge 15.
        {"1. Datum nástupu a skončení zaměstnání", 25, -355, L, 8, true, true},
        {"2. Základní identifikace pojištěnce", 25, -525, L, 8, true, true},
        {"3. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce", 25, -680, L, 8,
         true, true},
        {"4. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR", 25, -1160, L, 8, true, true},
        {"5. Identifikace zaměstnavatele a informace o zaměstnání", 25, -1380, L, 8, true, true},
        {"6. Informace o důchodu", 25, -1620, L, 8, true, true},
        {"7. Identifikace posledního (současného) cizozemského nositele pojištění", 25, -1770, L, 8,
         true, true},
        {"8. Údaje o zdravotním pojištění a jiném nemocenském pojištění", 25, -2085, L, 8, true,
         true},
        {"9. Podpisy a razítka", 25, -2385, L, 8, true, true},
        // The birth number's sub-section 1630..1985, its title centred.
        {"Rodné číslo", 1807, -525, C, 8, true, true},
        {"-", 1000, -435, C, 14, true},
        {"Zaměstnání malého rozsahu:", 620, -1550, L, 8, false},
        {"(Platnou volbu zakřížkujte)", 620, -1590, L, 7, false},
        {"P - poslední", 1820, -1830, L, 6, true},
        {"S - současný", 1820, -1854, L, 6, true},
        {"N - není", 1820, -1878, L, 6, true},
        // The signature boxes 550..1050 and 1105..1605, bottom −2745: their captions in italic
        // 6 points inside them.
        {"Podpis a razítko zaměstnavatele", 800, -2722, C, 6, false},
        {"Podpis a razítko OSSZ", 1355, -2722, C, 6, false},
        {"ČSSZ 89 503 0 - I/2009", 1665, -2740, L, 6, false},
    };
    // Captions such as "Obec" or "Číslo domu" recur in several sections, so it is the position
    // that tells them apart. Boxes whose text does not stand 2.3 mm above them are left out: the
    // birth number's caption is a white section title and the signatures' captions lie inside
    // their boxes, so `tabulka` lists them itself.
    const std::vector<Box> boxy = {
        {"Typ akce", 950, -75, 1050, C},
        {"Datum platnosti akce ke dni", 1435, -75, 1710, L},
        {"Kód OSSZ", 35, -285, 135, L},
        {"Místně příslušná OSSZ (ÚP PSSZ)", 175, -285, 1965, L},
        {"Datum nástupu do zaměstnání", 355, -435, 735, C},
        {"Datum skončení zaměstnání", 1270, -435, 1650, C},
        {"Příjmení", 25, -600, 605, L},
        {"Jméno", 620, -600, 995, L},
        {"Titul", 1010, -600, 1310, C},
        {"Datum narození", 1330, -600, 1605, L},
        {"Adresa trvalého pobytu - Ulice", 25, -750, 995, L},
        {"Číslo domu", 1010, -750, 1310, C},
        {"Pohlaví", 1650, -742, 1715, L, -2},
        {"Obec", 25, -835, 830, L},
        {"Pošta", 845, -835, 995, L},
        {"PSČ (Post Code)", 1010, -835, 1310, C},
        {"Stát", 1335, -835, 1405, C},
        {"Rodné příjmení", 1435, -835, 1965, L},
        {"Kontaktní adresa - Ulice", 25, -920, 995, L},
        {"Číslo domu", 1010, -920, 1310, C},
        {"Místo narození", 1435, -920, 1965, L},
        {"Obec", 25, -1005, 830, L},
        {"Pošta", 845, -1005, 995, L},
        {"PSČ (Post Code)", 1010, -1005, 1310, C},
        {"Stát", 1335, -1005, 1405, C},
        {"Státní občanství", 1650, -1005, 1720, L, -50},
        {"Všechna další příjmení předcházející současnému příjmení (kromě rodného)", 25, -1090,
         1970, L},
        {"Ulice", 25, -1225, 995, L},
        {"Číslo domu", 1010, -1225, 1310, C},
        {"Obec", 25, -1310, 830, L},
        {"Pošta", 845, -1310, 995, L},
        {"PSČ", 1010, -1310, 1310, C},
        {"Název zaměstnavatele", 30, -1450, 1222, L},
        {"IČ", 1270, -1450, 1595, C},
        {"Variabilní symbol", 1640, -1450, 1960, C},
        {"Druh činnosti", 45, -1540, 135, L, -20},
        {"Místo výkonu činnosti (stát)", 345, -1540, 415, L, -100},
        {"ano", 1045, -1555, 1075, L},
        {"ne", 1153, -1555, 1183, C},
        {"Nový VS (pouze pro akci převodu)", 1638, -1540, 1958, L, -10},
        {"Druh důchodu", 300, -1695, 390, L, -25},
        {"Důchod pobírán od", 625, -1695, 925, C},
        {"Název posledního (současného) cizozemského nositele pojistění", 30, -1840, 1620, L},
        {"Specifikace", 1680, -1840, 1730, L, -30},
        {"Ulice", 30, -1925, 1000, L},
        {"Číslo domu", 1015, -1925, 1315, C},
        {"Obec", 30, -2010, 1000, L},
        {"Post Code", 1015, -2010, 1315, C},
        {"Stát", 1330, -2010, 1400, C},
        {"Cizozemské číslo pojištění", 1420, -2010, 1970, C},
        {"Kód zdravotní pojišťovny", 950, -2145, 1050, L, -80},
        {"Název přechozího orgánu, který prováděl nemocenské pojištění, pokud jim nebyla ČSSZ", 30,
         -2230, 1975, L},
        {"Název současného orgnáu, který provádí nemocenské pojištění, pokud jim není ČSSZ", 30,
         -2315, 1975, L},
        {"Počet příloh", 30, -2460, 180, C},
        {"Datum vyplnění formuláře", 205, -2460, 510, C},
        {"Datum přijetí formuláře na OSSZ", 1660, -2460, 1965, L, -10},
    };
    // Has to run before the comparison, because the box captions are not in `tabulka` until then.
    for (const Box& b : boxy) {
        const bool stred = b.zarovnani == C;
        // Centred: "Typ akce" over 950 to 1050 gives x = 1000. The division is in whole numbers,
        // so "IČ" over 1270 to 1595 is expected at 1432, not 1432.5. Left-aligned: "Pohlaví" gives
        // 1650 - 2 = 1648, and -742 + 23 = -719 for its height. The white flag and the face keep
        // their defaults.
        tabulka.push_back({b.popis, stred ? (b.levy + b.pravy) / 2 : b.levy + b.dx, b.horni + 23,
                           b.zarovnani, 6, true});
    }
    // Each difference is a line of its own, so one failed run shows every misplaced text that was
    // found and not just the first.
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// One notice with every value filled, the addresses each their own.
CAoOznamSocp oznameni()
{
    // The expected values in the test below are written out by hand from this notice, so a change
    // here needs the same change in that table.
    CAoOznamSocp o;
    o.act_akce_kod = 1;
    // InitDatum takes year, month, day. The form pads a one-digit day or month with a blank, so
    // this date is expected as " 1. 3.2009", while 31.12.2009 has no padding.
    o.fro_datum_platnosti = InitDatum(2009, 3, 1);
    o.dep_okres_kod = 3702;
    o.ossznazev = QStringLiteral("OSSZ Brno-město");
    // Both the start and the end of employment are filled, although the action code is 1, so that
    // both date boxes are checked in one drawing.
    o.job_fro = InitDatum(2009, 3, 2);
    o.job_to = InitDatum(2009, 12, 31);
    o.sur_prijmeni = QStringLiteral("Nováková");
    o.fir_jmeno = QStringLiteral("Eva");
    // Wider than the title's box 30 mm wide: shortened within it.
    o.tit_titul = QStringLiteral("prof. Ing. arch. PhDr. RNDr. CSc.");
    // Agrees with the birth number below: 70 55 10 is 10 May 1970, a woman's month being raised by
    // 50. The form is expected to print that number without a slash.
    o.dat_narozeni = InitDatum(1970, 5, 10);
    o.bno_rodne_cislo = QStringLiteral("7055101234");
    // The order is street, house number, postcode, town, post office, country. Town and post
    // office are the same here, so this address cannot show the two being swapped; the one in
    // `tpcr` can.
    o.tp = {QStringLiteral("Lipová"), QStringLiteral("12"),   QStringLiteral("60200"),
            QStringLiteral("Brno"),   QStringLiteral("Brno"), QStringLiteral("CZ")};
    o.mal_pohlavi_kod = QStringLiteral("Z");
    o.nam_rodne_prijmeni = QStringLiteral("Malá");
    o.ka = {QStringLiteral("Dlouhá"), QStringLiteral("3"),     QStringLiteral("11000"),
            QStringLiteral("Praha"),  QStringLiteral("Praha"), QStringLiteral("SK")};
    o.cit_misto_narozeni = QStringLiteral("Jihlava");
    o.cnt_obcan_kod = QStringLiteral("CZ");
    o.ona_predchozi = QStringLiteral("Dvořáková");
    // Town and post office differ on purpose of the check: "Ostrava" must land in the box at 25
    // and "Ostra" in the one at 845. The country stays empty because section 4 has no box for it.
    o.tpcr = {QStringLiteral("Krátká"),  QStringLiteral("7"),     QStringLiteral("70030"),
              QStringLiteral("Ostrava"), QStringLiteral("Ostra"), QString()};
    // The test below looks this name up again to check that a text which fits its box is drawn
    // whole.
    o.nam_nazev_zam = QStringLiteral("Truhlárna Dub s.r.o.");
    o.id_ico = QStringLiteral("12345678");
    o.vs_varsymb = QStringLiteral("4712");
    // Printed as the code itself, but looked up in a table that depends on the period, so it
    // belongs together with the report's period set in the test.
    o.rel_druhcin_kod = 1;
    o.per_stat_kod = QStringLiteral("AT");
    o.nvs_novy_varsymb = QStringLiteral("4713");
    o.tak_duchod_pob_od = InitDatum(2008, 1, 1);
    o.nam_cizpoj_nazev = QStringLiteral("Sociálna poisťovňa");
    // The form prints a letter and not this number: 2 is expected as "P", which the form's own
    // legend explains as "poslední".
    o.cur_specifikace = 2;
    o.str_cizpoj_ulice = QStringLiteral("Ulica 29");
    o.num_cizpoj_cisdom = QStringLiteral("8");
    o.cit_cizpoj_obec = QStringLiteral("Bratislava");
    o.pnu_cizpoj_psc = QStringLiteral("81255");
    o.cnt_cizpoj_stat_kod = QStringLiteral("SK");
    o.id_cizpoj = QStringLiteral("SK778899");
    o.cnr_kod_zdrpoj = QStringLiteral("111");
    o.nam_predchorg_nempoj = QStringLiteral("Ministerstvo vnitra");
    o.nam_soucorg_nempoj = QStringLiteral("Ministerstvo obrany");
    o.dat_datum_vyplneni = InitDatum(2009, 3, 5);
    return o;
}

// The values of the notice, on plain paper after the fixed form and alone for the authority's
// pre-printed form, at the same points: each 1.5 mm below its box's top, left 2 mm right of
// the box's left edge or centred over the box; in 8 points, the action, its date and the birth
// number bold.
TEST(RozvrzeniOznamSocpTest, TheValuesOnPlainPaperAndOnThePrePrintedForm)
{
    CAoSestParam param;
    // The period decides which table of activity kinds applies; March 2009 falls under the one
    // valid from 2009, where kind 1 is expected as "1".
    param.obdobiOd = CAoObdobi(3, 2009);
    param.obdobiDo = param.obdobiOd;
    CBoSestOznamSocp formular(CBoSestOznamSocp::kDruhFormular, nullptr, param);
    CBoSestOznamSocp hodnoty(CBoSestOznamSocp::kDruhHodnoty, nullptr, param);
    // One notice serves both drawings, so a difference between the two pages can only come from
    // the way they are drawn.
    const CAoOznamSocp o = oznameni();
    CAoSestStrana naPapir;
    // Draws the fixed form and the values in one call. The action's date shows how their places
    // follow from the box 1435 to 1710 with its top at -75: x is 1435 + 137, half of 275 with the
    // fraction dropped, and y is -75 - 15 = -90. A left-aligned surname in the box from 25 starts
    // at 25 + 20 = 45.
    formular.DrawFormular(naPapir, o, CBoSestOznamSocp::kOriginX, CBoSestOznamSocp::kOriginY);
    CAoSestStrana doFormulare;
    // Draws the values alone but takes the same origin, which is what lets one table serve both
    // pages.
    hodnoty.DrawHodnoty(doFormulare, o, CBoSestOznamSocp::kOriginX, CBoSestOznamSocp::kOriginY);

    // Positions on the page for the form's origin (15, 40); a centred value at its box's left
    // edge + width / 2.
    const std::vector<Text> tabulka = {
        {"1", 950 + 50, -90, C, 8, true},
        {" 1. 3.2009", 1435 + 137, -90, C, 8, true},
        {"3702", 35 + 50, -300, C, 8, false},
        {"OSSZ Brno-město", 195, -300, L, 8, false},
        {" 2. 3.2009", 355 + 190, -450, C, 8, false},
        {"31.12.2009", 1270 + 190, -450, C, 8, false},
        {"Nováková", 45, -615, L, 8, false},
        {"Eva", 640, -615, L, 8, false},
        {"prof. Ing. arch. PhDr. RNDr. CSc.", 1010 + 150, -615, C, 8, false},
        {"10. 5.1970", 1330 + 137, -615, C, 8, false},
        {"7055101234", 1645 + 162, -615, C, 8, true},
        {"Lipová", 45, -765, L, 8, false},
        {"12", 1010 + 150, -765, C, 8, false},
        {"Z", 1650 + 32, -757, C, 8, false},
        {"Brno", 45, -850, L, 8, false},
        {"Brno", 865, -850, L, 8, false},
        {"60200", 1010 + 150, -850, C, 8, false},
        {"CZ", 1335 + 35, -850, C, 8, false},
        {"Malá", 1455, -850, L, 8, false},
        {"Dlouhá", 45, -935, L, 8, false},
        {"3", 1010 + 150, -935, C, 8, false},
        {"Jihlava", 1455, -935, L, 8, false},
        {"Praha", 45, -1020, L, 8, false},
        {"Praha", 865, -1020, L, 8, false},
        {"11000", 1010 + 150, -1020, C, 8, false},
        {"SK", 1335 + 35, -1020, C, 8, false},
        {"CZ", 1650 + 35, -1020, C, 8, false},
        {"Dvořáková", 45, -1105, L, 8, false},
        {"Krátká", 45, -1240, L, 8, false},
        {"7", 1010 + 150, -1240, C, 8, false},
        {"Ostrava", 45, -1325, L, 8, false},
        {"Ostra", 865, -1325, L, 8, false},
        {"70030", 1010 + 150, -1325, C, 8, false},
        {"Truhlárna Dub s.r.o.", 50, -1465, L, 8, false},
        {"12345678", 1270 + 162, -1465, C, 8, false},
        {"4712", 1640 + 160, -1465, C, 8, false},
        // Activity kind 1 of the table valid from 2009.
        {"1", 45 + 45, -1555, C, 8, false},
        {"AT", 345 + 35, -1555, C, 8, false},
        {"4713", 1638 + 160, -1555, C, 8, false},
        {" 1. 1.2008", 625 + 150, -1710, C, 8, false},
        {"Sociálna poisťovňa", 50, -1855, L, 8, false},
        {"P", 1680 + 25, -1855, C, 8, false},
        {"Ulica 29", 50, -1940, L, 8, false},
        {"8", 1015 + 150, -1940, C, 8, false},
        {"Bratislava", 50, -2025, L, 8, false},
        {"81255", 1015 + 150, -2025, C, 8, false},
        {"SK", 1330 + 35, -2025, C, 8, false},
        {"SK778899", 1420 + 275, -2025, C, 8, false},
        {"111", 950 + 50, -2160, C, 8, false},
        {"Ministerstvo vnitra", 50, -2245, L, 8, false},
        {"Ministerstvo obrany", 50, -2330, L, 8, false},
        {" 5. 3.2009", 205 + 152, -2475, C, 8, false},
    };
    // The table lists only values, while the plain-paper page also carries the fixed captions, so
    // the comparison has to pass over drawn texts that the table lacks.
    for (const CAoSestStrana* strana : {&naPapir, &doFormulare}) {
        // Kept in a variable because the texts are searched once more below for how they were
        // fitted into their boxes.
        const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({strana});
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
        // The title wider than its box ends in "..." within it; the names run on whole.
        for (const CAoTistenyText& t : nakreslene) {
            // `text` keeps the full wording and `kresleny` what was really put on paper, so the
            // title is still found, and still matches the table, after being shortened. Both texts
            // looked up here are in the table too, so if one were not drawn, the comparison above
            // would report it.
            if (t.text == o.tit_titul) {
                EXPECT_TRUE(t.Zkraceny() && t.kresleny.endsWith(QStringLiteral("...")))
                    << t.kresleny.toStdString();
                // Being shortened and being cut off are reported separately: the title must end in
                // its dots and must not also lose part of what is drawn.
                EXPECT_FALSE(t.Oriznuty());
            }
            if (t.text == o.nam_nazev_zam) {
                EXPECT_FALSE(t.Zkraceny());
            }
        }
    }
}

} // namespace
