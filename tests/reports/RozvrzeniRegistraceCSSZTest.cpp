// The registration form for sickness insurance against its layout: every fixed text of the
// form, where it stands, its alignment, size, weight and whether it is printed white on the
// section bars, and the values of one registration, as the print device draws them.

#include "common/CAoSestParam.h"
#include "common/DatumInline.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestRegistrCSSZ.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The differences of the page from a table of offsets from the form's origin (66, −112).
QStringList rozdilyOdPocatku(const CAoSestStrana& strana, std::vector<Text> tabulka)
{
    // The table comes in by value, so shifting its rows here leaves the caller's vector as
    // written. The loop has to take each row by reference, since a copy would drop the shift and
    // leave the rows at their offsets from the origin.
    for (Text& t : tabulka) {
        // Units are tenths of a millimetre and y falls down the page, so the origin lies 6.6 mm
        // right and 11.2 mm down. The form's title, written as (450, 109), becomes (516, -3), and
        // the first section's title, written as (20, -91), becomes (86, -203).
        t.x += 66;
        t.y -= 112;
    }
    // Nakreslit replays the page on the recording print device and returns the texts it drew;
    // Rozdily gives one string for a difference and an empty list when the rows are met. A table
    // may name fewer texts than the page holds, as the attachment's second test does, so a text
    // that must be absent needs a check of its own.
    return rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
}

// Draws the form's fixed parts and one registration's values on a single page in memory, then
// compares both in one table. No report run is needed: the drawing methods are called directly and
// get the page and the record as arguments.
TEST(RozvrzeniRegistraceCSSZTest, TheRegistrationForm)
{
    // The second argument, where the income confirmations hand over their report storage, is null
    // here, and the parameters are default ones; what is printed comes from the calls below.
    CBoSestRegistrCSSZ sestava(CBoSestRegistrCSSZ::kDruhFormular, nullptr, CAoSestParam());
    CAoSestStrana strana;
    // The header and the eight sections have a drawing method each, and all put their texts on the
    // same page. Their titles stand at fixed offsets, from -91 for section 1 and -261 for section
    // 2 down to -2274 for section 8, so a call left out makes that section's rows in the table
    // fail.
    sestava.DrawPrihlaskaHlavicka(strana);
    sestava.DrawPrihlaskaOddil1(strana);
    sestava.DrawPrihlaskaOddil2(strana);
    sestava.DrawPrihlaskaOddil3(strana);
    sestava.DrawPrihlaskaOddil4(strana);
    sestava.DrawPrihlaskaOddil5(strana);
    sestava.DrawPrihlaskaOddil6(strana);
    sestava.DrawPrihlaskaOddil7(strana);
    sestava.DrawPrihlaskaOddil8(strana);
    // Three fields are enough, because only the values of section 1 are drawn and the table
    // expects nothing of the others.
    CAoRegistrCSSZ o;
    o.sur_prijmeni = QStringLiteral("Nováková");
    o.fir_jmeno = QStringLiteral("Eva");
    o.tit_titul = QStringLiteral("Ing.");
    // The values go on the page that already carries the captions. A value stands 3.4 mm below its
    // caption: the surname's caption is at (25, -141) and the surname at (45, -175), 2 mm further
    // in. The title is centred on 1121 like its caption, so its x doesn't change.
    sestava.DrawHodnotyOddil1(strana, o);

    // Offsets from the form's origin; a caption 2.4 mm above its box, in bold 6 points where
    // the row names no other size.
    std::vector<Text> tabulka = {
        {"Přihláška k nemocenskému pojištění - odhláška", 450, 109, L, 14, true},
        {"HHHHHHHHHHHHHH", 217, 74, C, 10, false},
        {"HHHHHHHHHHHHHH", 217, -6, C, 10, false},
        {"Nastavení psacího stroje", 217, 34, C, 6, true},
        {"přihláška", 786, 21, C, 6, true},
        {"změna", 924, 21, C, 6, true},
        {"odhláška", 1065, 21, C, 6, true},
        {"oprava", 1204, 21, C, 6, true},
        {"Oprava údajů ze dne (změna ke dni)", 1581, 28, C, 6, true},
        // The section titles and the birth number's dark bar: white.
        {"1. Základní identifikace pojištěnce", 20, -91, L, 9, true, true},
        {"Rodné číslo (RČ)", 1585, -91, L, 8, true, true},
        {"2. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce", 20, -261, L, 9,
         true, true},
        {"3. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR", 20, -681, L, 9, true, true},
        {"4. Identifikace zaměstnavatele (název a sídlo) a informace o zaměstnání", 20, -938, L, 9,
         true, true},
        {"5. Informace o důchodu", 20, -1516, L, 9, true, true},
        {"6. Identifikace posledního cizozemského nositele pojištění", 20, -1681, L, 9, true, true},
        {"7. Registrace k Okresní (Pražské) správě sociálního zabezpečení", 20, -2102, L, 9, true,
         true},
        {"8. Podpisy a razítka", 20, -2274, L, 9, true, true},
        {"Příjmení (poslední)", 25, -141, L, 6, true},
        {"Jméno", 616, -141, L, 6, true},
        {"Titul", 1121, -141, C, 6, true},
        {"Datum narození", 1402, -141, C, 6, true},
        {"Adresa trvalého bydliště - Ulice", 25, -311, L, 6, true},
        {"Číslo popisné / orient.", 1126, -311, C, 5, true},
        {"Pohlaví", 1286, -311, C, 5, true},
        {"Rodné příjmení", 1352, -311, L, 6, true},
        {"Obec", 25, -394, L, 6, true},
        {"PSČ (Post Code)", 1126, -394, C, 5, true},
        {"Rod.stav", 1286, -394, C, 5, true},
        {"Místo narození", 1352, -394, L, 6, true},
        {"Stát", 25, -477, L, 6, true},
        {"Počet dětí", 1286, -477, C, 5, true},
        {"Státní občanství", 1352, -477, L, 6, true},
        {"Všechna další příjmení předcházející současnému příjmení (kromě rodného)", 25, -560, L, 6,
         true},
        {"Ulice", 25, -731, L, 6, true},
        {"Číslo popisné / orientační", 1126, -731, C, 5, true},
        {"Obec", 25, -814, L, 6, true},
        {"PSČ", 1126, -814, C, 6, true},
        {"Název", 25, -988, L, 6, true},
        {"Variabilní symbol", 1775, -988, C, 6, true},
        {"Ulice", 25, -1071, L, 6, true},
        {"Číslo popisné / orientační", 1121, -1071, C, 5, true},
        {"IČ", 1775, -1071, C, 6, true},
        {"Obec", 25, -1154, L, 6, true},
        {"PSČ (Post Code)", 1126, -1154, C, 6, true},
        {"Stát, který IČ vydal", 1775, -1154, C, 6, true},
        {"Stát", 25, -1237, L, 6, true},
        {"Druh činnosti", 87, -1409, C, 6, true},
        {"Místo výkonu činnosti (stát)", 356, -1409, C, 6, true},
        {"Předpokládaný měsíční hrubý příjem", 770, -1409, C, 5, true},
        {"Úvazek: dní/hodin týdně", 1016, -1409, L, 5, true},
        {"Datum vstupu do zaměstnání", 1282, -1409, L, 6, true},
        {"Datum ukončení zaměstnání", 1642, -1409, L, 6, true},
        {"Druh důchodu", 345, -1575, C, 6, true},
        {"Důchod pobírán od", 778, -1575, C, 6, true},
        {"Název posledního cizozemského nositele pojištění", 25, -1749, L, 6, true},
        {"Ulice", 25, -1832, L, 6, true},
        {"Číslo popisné / orientační", 1126, -1832, C, 5, true},
        {"Obec", 25, -1915, L, 6, true},
        {"Post Code", 1126, -1915, C, 6, true},
        {"Cizozemské číslo pojištění", 1775, -1915, C, 6, true},
        {"Stát", 25, -1998, L, 6, true},
        {"Název OSSZ (PSSZ)", 25, -2170, L, 6, true},
        {"Počet příloh", 101, -2337, C, 6, true},
        {"Datum vyplnění formuláře", 203, -2337, L, 6, true},
        {"Datum přijetí formuláře na OSSZ", 1807, -2337, C, 6, true},
        {"Podpis a razítko", 797, -2621, C, 6, true},
        {"Podpis a razítko OSSZ", 1345, -2621, C, 6, true},
        // The values in bold 9 points.
        {"Nováková", 45, -175, L, 9, true},
        {"Eva", 636, -175, L, 9, true},
        {"Ing.", 1121, -175, C, 9, true},
    };
    // The rows are still offsets from the form's origin at this point; the helper moves its own
    // copy to page coordinates.
    const QStringList rozdily = rozdilyOdPocatku(strana, tabulka);
    // On failure the message lists the differences one to a line, so a single run shows all rows
    // that moved.
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// Checks the list sheet of the organisations, which has its own grid: captions start at x 200 and
// values stand 1 mm right of them. One call draws all the captions and another the values.
TEST(RozvrzeniRegistraceCSSZTest, TheOrganisationsListSheet)
{
    CBoSestRegistrCSSZ sestava(CBoSestRegistrCSSZ::kDruhFormular, nullptr, CAoSestParam());
    CAoSestStrana strana;
    sestava.DrawSeznamOrg(strana);
    // The office code is left unset, yet the table expects "0" at (210, -2062), 6.2 mm below the
    // caption "Okr.". That row therefore depends on the record starting with a zero code and on
    // the sheet printing zero instead of leaving the box empty.
    CAoRegistrCSSZ o;
    o.sur_prijmeni = QStringLiteral("Nováková");
    o.fir_jmeno = QStringLiteral("Eva");
    // The ten digits are expected as one text starting at 1328, with no slash and not split into
    // boxes.
    o.bno_rodne_cislo = QStringLiteral("7051011234");
    sestava.DrawHodnotySeznamOrg(strana, o);

    // Offsets from the form's origin; captions in 8 points 1.5 mm below their band's top, the
    // sections' titles 0.5 mm below it, the two-line captions in 6 points 0.5 mm and 3 mm below
    // it.
    std::vector<Text> tabulka = {
        {"Seznam zaměstnanců organizací", 525, -70, L, 16, true},
        {"Základní identifikace pojištěnce", 200, -160, L, 8, false},
        {"Příjmení", 200, -210, L, 8, false},
        {"Jméno", 615, -210, L, 8, false},
        {"Datum narození", 983, -210, L, 8, false},
        {"Rodné číslo", 1318, -210, L, 8, false},
        {"Adresa trvalého pobytu a doplňující identifikační údaje", 200, -324, L, 8, false},
        {"Adresa trvalého bydliště - Ulice", 200, -374, L, 8, false},
        {"číslo", 983, -364, L, 6, false},
        {"pop./orient.", 983, -389, L, 6, false},
        {"Pohl.", 1218, -374, L, 8, false},
        {"Rodné příjmení", 1318, -374, L, 8, false},
        {"Obec", 200, -498, L, 8, false},
        {"psč/(post code)", 983, -498, L, 8, false},
        {"Rod.", 1218, -488, L, 6, false},
        {"stav", 1218, -513, L, 6, false},
        {"Místo narození", 1318, -498, L, 8, false},
        {"Stát", 200, -622, L, 8, false},
        {"St.", 1218, -612, L, 6, false},
        {"obč.", 1218, -637, L, 6, false},
        // Row B4's caption band is 4 mm high: its caption 0.5 mm below the top.
        {"Všechna další příjmení předcházející současnému příjmení (kromě rodného)", 200, -736, L,
         8, false},
        {"Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR", 200, -838, L, 8, false},
        {"Ulice", 200, -888, L, 8, false},
        {"číslo", 983, -878, L, 6, false},
        {"pop./orient.", 983, -903, L, 6, false},
        {"Obec", 200, -1012, L, 8, false},
        {"PSČ", 983, -1012, L, 8, false},
        {"Identifikace zaměstnavatele a informace o zaměstnání", 200, -1126, L, 8, false},
        {"Variabilní symbol", 200, -1176, L, 8, false},
        {"IČ", 695, -1176, L, 8, false},
        {"IČ", 1218, -1166, L, 6, false},
        {"vyd.", 1218, -1191, L, 6, false},
        {"Druh", 200, -1290, L, 6, false},
        {"činn.", 200, -1315, L, 6, false},
        {"Datum vstupu do zaměstnání", 1318, -1300, L, 8, false},
        {"Identifikace posledního cizozemského nositele pojištění", 200, -1414, L, 8, false},
        {"Název posledního cizozemského nositele pojištění", 200, -1464, L, 8, false},
        {"Ulice", 200, -1588, L, 8, false},
        {"číslo", 983, -1578, L, 6, false},
        {"pop./orient.", 983, -1603, L, 6, false},
        {"Obec", 200, -1712, L, 8, false},
        {"Post Code", 983, -1712, L, 8, false},
        {"Cizozemské číslo pojištění", 1318, -1712, L, 8, false},
        {"Stát", 200, -1836, L, 8, false},
        {"Registrace k okresní (Pražské) správě sociálního pojištění", 200, -1950, L, 8, false},
        {"Okr.", 200, -2000, L, 8, false},
        // The values in bold 9 points; the office code 0 printed as "0".
        {"Nováková", 210, -272, L, 9, true},
        {"Eva", 625, -272, L, 9, true},
        {"7051011234", 1328, -272, L, 9, true},
        {"0", 210, -2062, L, 9, true},
    };
    const QStringList rozdily = rozdilyOdPocatku(strana, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The small organisations' edition: sections A, D (titled in small letters, variable symbol and
// IČ only), E and F, moved up where the address sections and the employment row are left out.
TEST(RozvrzeniRegistraceCSSZTest, TheSmallOrganisationsListSheet)
{
    // The same report kind as for the full form; the edition is chosen by the drawing methods
    // called, not by the constructor.
    CBoSestRegistrCSSZ sestava(CBoSestRegistrCSSZ::kDruhFormular, nullptr, CAoSestParam());
    CAoSestStrana strana;
    sestava.DrawSeznamMalaOrg(strana);
    CAoRegistrCSSZ o;
    o.sur_prijmeni = QStringLiteral("Nováková");
    o.fir_jmeno = QStringLiteral("Eva");
    o.cnt_obcan_kod = QStringLiteral("SK");
    // Together with the citizenship this completes the first row: the citizenship stands at 983,
    // where the organisations' sheet has the date of birth, and the birth number keeps its column
    // at 1318.
    o.bno_rodne_cislo = QStringLiteral("7051011234");
    // Printed in the organisations' edition only.
    o.dat_narozeni = InitDatum(1970, 1, 1);
    // Filled in on purpose although this edition has no place for it: the check at the end could
    // prove nothing with an empty street.
    o.str_tp_ulice = QStringLiteral("Lipová");
    // Right-aligned to 665, as the employer's number is to 1188, so a longer value grows to the
    // left and the expected x stays the same.
    o.vs_varsymb = QStringLiteral("4712");
    o.id_zamestnavatele = QStringLiteral("12345678");
    o.nam_cizpoj_nazev = QStringLiteral("Sociálna poisťovňa");
    o.str_cizpoj_ulice = QStringLiteral("Ulica 29");
    o.num_cizpoj_cisdom = QStringLiteral("8");
    o.cit_cizpoj_obec = QStringLiteral("Bratislava");
    // Stored without a space and printed with one after the third digit: "81255" is expected as
    // "812 55".
    o.pnu_cizpoj_psc = QStringLiteral("81255");
    o.id_cizpoj = QStringLiteral("SK778899");
    o.cnt_cizpoj_stat_kod = QStringLiteral("SK");
    // Printed as plain digits, "3702", without the thousands gap that amounts such as "15 850"
    // have in the confirmations.
    o.dep_okres_kod = 3702;
    sestava.DrawHodnotySeznamMalaOrg(strana, o);

    // The shifts against the organisations' sheet follow from what is left out. The employer's
    // section rises by 802, from -1126 to -324, the height of the two address sections. The
    // sections after it rise by 926, from -1414 to -488 and from -1950 to -1024; the extra 124 is
    // the employment row.
    std::vector<Text> tabulka = {
        {"Seznam zaměstnanců malých organizací", 525, -70, L, 16, true},
        {"Základní identifikace pojištěnce", 200, -160, L, 8, false},
        {"Příjmení", 200, -210, L, 8, false},
        {"Jméno", 615, -210, L, 8, false},
        {"St.obč.", 983, -210, L, 8, false},
        {"Rodné číslo", 1318, -210, L, 8, false},
        {"identifikace zaměstnavatele", 200, -324, L, 8, false},
        {"Variabilní symbol", 200, -374, L, 8, false},
        {"IČ", 695, -374, L, 8, false},
        {"Identifikace posledního cizozemského nositele pojištění", 200, -488, L, 8, false},
        {"Název posledního cizozemského nositele pojištění", 200, -538, L, 8, false},
        {"Ulice", 200, -662, L, 8, false},
        {"číslo", 983, -652, L, 6, false},
        {"pop./orient.", 983, -677, L, 6, false},
        {"Obec", 200, -786, L, 8, false},
        {"Post Code", 983, -786, L, 8, false},
        {"Cizozemské číslo pojištění", 1218, -786, L, 8, false},
        {"Stát", 200, -910, L, 8, false},
        {"Registrace k okresní (Pražské) správě sociálního pojištění", 200, -1024, L, 8, false},
        {"Okr.", 200, -1074, L, 8, false},
        // The values in bold 9 points.
        {"Nováková", 210, -272, L, 9, true},
        {"Eva", 625, -272, L, 9, true},
        {"SK", 993, -272, L, 9, true},
        {"7051011234", 1328, -272, L, 9, true},
        {"4712", 665, -436, R, 9, true},
        {"12345678", 1188, -436, R, 9, true},
        {"Sociálna poisťovňa", 210, -600, L, 9, true},
        {"Ulica 29", 210, -724, L, 9, true},
        {"8", 1188, -724, R, 9, true},
        {"Bratislava", 210, -848, L, 9, true},
        {"812 55", 1188, -848, R, 9, true},
        {"SK778899", 1764, -848, R, 9, true},
        {"SK", 210, -972, L, 9, true},
        {"3702", 210, -1136, L, 9, true},
    };
    const QStringList rozdily = rozdilyOdPocatku(strana, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Neither the date of birth nor any address of the employee.
    for (const CAoTistenyText& t : rozvrzeni_formulare::Nakreslit({&strana})) {
        // The page is drawn a second time because the helper returns only differences, not the
        // texts.
        EXPECT_NE(t.text, QStringLiteral("Lipová"));
        // The comparison is with the whole text, so the date has to be written in the program's
        // form, with a blank before a one-digit day and month; "1.1.1970" would never match and
        // the check would pass regardless.
        EXPECT_NE(t.text, QStringLiteral(" 1. 1.1970"));
        EXPECT_NE(t.text, QStringLiteral("Datum narození"));
        // This title and the birth date's caption are spelled as in the organisations' table,
        // where both are expected; if the wording changes there, it has to change here too.
        EXPECT_NE(t.text,
                  QStringLiteral("Adresa trvalého pobytu a doplňující identifikační údaje"));
    }
}

} // namespace
