// The printed forms of the employer's annual settlement of advance tax against their layouts:
// each form's static sheet drawn for the printer, every text where the form puts it, in its
// font (positions from the form rectangle's top-left corner).

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestDpzVS2VetaO.h"
#include "reports/CBoSestDpzVd2VetaB.h"
#include "reports/CBoSestDpzVd2VetaC.h"
#include "reports/CBoSestDpzVd2VetaE.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestZadostBonus.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using rozvrzeni_formulare::Zarovnani;
using namespace rozvrzeni_formulare::zkratky;

// The drawn texts against the layout's table: no difference.
void porovnat(const std::vector<CAoTistenyText>& texty, const std::vector<Text>& tabulka)
{
    // Collects the whole list of differences before the check, so one failing run names every
    // misplaced text in a single message, one per line. The check is an EXPECT, so a test that
    // compares several sheets goes on to the next one after a failure.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The report parameters of a settlement of the year.
CAoSestParam parametry(int rok)
{
    // Only the period is set, January to December of the year; the other parameters keep their
    // defaults. The sheets under test are static forms, so no payroll records are prepared for
    // them.
    CAoSestParam p;
    p.obdobiOd = CAoObdobi(1, rok);
    p.obdobiDo = CAoObdobi(12, rok);
    return p;
}

// What a report of the kind draws on a page for the printer.
template <typename Sestava>
std::vector<CAoTistenyText> nakreslit(int druh, int rok,
                                      const std::function<void(const Sestava&, CAoSestStrana&)>& k)
{
    // Callers must name the report type explicitly, as in nakreslit<CBoSestDpzVd2VetaB>, because a
    // lambda passed for a std::function gives the compiler nothing to deduce it from. The captures
    // are by reference, which holds as long as the callback runs inside this call.
    return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        // Built without an owner object (nullptr) and with the full-year parameters, so a report
        // type used here needs a constructor taking the kind, a pointer and the parameters, in
        // that order.
        Sestava sestava(druh, nullptr, parametry(rok));
        // The device is attached before the drawing callback runs, so the report already has a
        // printer to work with when it lays out its texts.
        sestava.SetPrint(&device);
        CAoSestStrana strana;
        k(sestava, strana);
        // Hands the drawn page to the recording device, so it has to come after the callback has
        // filled the page; printing first would record an empty sheet.
        strana.Print({}, device);
        // Detaches the device again before the report goes out of scope, so the report's
        // destructor runs without a pointer to a device that belongs to the recorder.
        sestava.SetPrint(nullptr);
    });
}

// The right and left edge of the glyphs of a drawn text.
double prave(const std::vector<CAoTistenyText>& texty, const char* text)
{
    // Takes the first text that matches exactly, spaces and case included. If a form draws the
    // same words twice, the later one is not looked at, so this suits texts that occur once on
    // their sheet.
    for (const CAoTistenyText& t : texty)
        if (t.text == QString::fromUtf8(text))
            return t.inkoust.right();
    // A text that was not drawn yields a huge right edge. In a check of the form prave < leve this
    // makes the comparison fail, so a missing text cannot pass as one that is clear of its
    // neighbour.
    return 1e9;
}

// The mirror of prave for the right-hand one of two neighbouring texts. It measures the glyphs and
// not the anchor point, which matters for right-aligned texts: their left edge moves with their
// width.
double leve(const std::vector<CAoTistenyText>& texty, const char* text)
{
    // The match is exact here too: the sheet counter begins with a space, so the caller has to
    // pass " / list číslo ..." with that space or the text is not found.
    for (const CAoTistenyText& t : texty)
        if (t.text == QString::fromUtf8(text))
            return t.inkoust.left();
    // A text that was not drawn yields a left edge far to the left, so prave < leve fails for it.
    // With both texts missing the check reads 1e9 < -1e9 and fails as well.
    return -1e9;
}

// Attachment no. 1, "POČET ZAMĚSTNANCŮ": the static form of the first of two sheets.
TEST(RozvrzeniDpzVd2Test, TheNumberOfEmployeesSheet)
{
    // Coordinates are tenths of a millimetre with y growing more negative down the page: -1110 is
    // the table's top at -111 mm, and the column numbers at -1115 lie 0.5 mm below it. The
    // two-line captions start at -1180 and continue at -1215; the one-line captions stand at
    // -1200, between those two.
    std::vector<Text> tabulka = {
        {" / list číslo ..1.. / listů celkem ....2....", 1970, -55, R, 9, false, false, kDoMista},
        {"Příloha č. 1", 1450, -50, R, 10, true},
        {"Tiskopis je povinnou přílohou tiskopisu „Vyúčtování daně z příjmů fyzických osob ze "
         "závislé činnosti a z funkčních požitků”.",
         210, -105, L, 8, true, false, kDoMista},
        // Box captions 4 mm above their boxes' tops.
        {"Finančnímu úřadu v, ve, pro", 210, -185, L, 8, false},
        {"Daňové identifikační číslo plátce (DIČ)", 210, -305, L, 8, false},
        {"otisk podacího razítka finančního úřadu", 1570, -535, C, 8, false},
        {"POČET ZAMĚSTNANCŮ", 320, -640, L, 24, true, false, kDoMista},
        {"ke dni 1. 12. 2009", 1320, -665, L, 16, true},
        {"(§ 38j odst. 6 zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů)",
         1085, -750, C, 10, true},
        {"01  Plátce daně", 210, -840, L, 8, false},
        {"02  Sídlo/Bydliště plátce daně", 210, -960, L, 8, false},
        {"V případě, že nebude pro Vaše údaje tento tiskopis „Počet zaměstnanců” dostačující, "
         "vyplňte, prosím, další. Nevyplněné řádky proškrtněte.",
         210, -2775, L, 8, false, false, kDoMista},
        {"25 5490/1 MFin 5490/1 - vzor č. 9", 210, -2820, L, 6, false},
        // The table from (21 mm, -111 mm): its first column, the column numbers centred 0.5 mm
        // below its top, the captions centred over their columns from 7 mm below it (8 mm for
        // one line), their lines 3.5 mm apart.
        {"Č. ř.", 220, -1190, L, 8, false},
        {"03", 490, -1115, C, 8, false},
        {"04", 810, -1115, C, 8, false},
        {"05", 1130, -1115, C, 8, false},
        {"06", 1440, -1115, C, 8, false},
        {"07", 1755, -1115, C, 8, false},
        {"Název místa", 490, -1180, C, 8, false},
        {"výkonu práce", 490, -1215, C, 8, false},
        {"Počet", 810, -1180, C, 8, false},
        {"zaměstnanců", 810, -1215, C, 8, false},
        {"Název obce", 1130, -1200, C, 8, false},
        {"Kód obce", 1440, -1180, C, 8, false},
        {"(ZÚJ)", 1440, -1215, C, 8, false},
        {"Název území okresu", 1755, -1200, C, 8, false},
    };
    // The row numbers centred in the first 8 mm, 3 mm below their rows' tops.
    std::vector<QByteArray> cisla;
    // The table rows are given only a raw pointer to a number's bytes, so the byte arrays are kept
    // here until the comparison is done. Reserving the 18 places up front means no push_back moves
    // the arrays that rows already point into.
    cisla.reserve(18);
    // Rows are 8 mm high. The first number stands at -1340, 3 mm below its row's top at -131 mm,
    // and the eighteenth at -1340 - 80 * 17 = -2700. The x of 250 is the table's left edge at 210
    // plus half of the 8 mm column.
    for (int k = 0; k < 18; ++k) {
        // Gives "1." to "18.". The text is stored before its pointer is taken in the next
        // statement; a pointer into a temporary byte array would dangle once the statement ended.
        cisla.push_back(QStringLiteral("%1.").arg(k + 1).toUtf8());
        tabulka.push_back({cisla.back().constData(), 250, -1340 - 80 * k, C, 8, false});
    }
    // Draws sheet 1 of 2, which gives the counter "..1.." and "....2....". The year 2009 is the
    // one that the expected date "ke dni 1. 12. 2009" carries, so the two have to be changed
    // together.
    const std::vector<CAoTistenyText> texty = nakreslit<CBoSestDpzVd2VetaB>(
        CBoSestDpzVd2VetaB::kDruh, 2009,
        [](const CBoSestDpzVd2VetaB& s, CAoSestStrana& strana) { s.DrawList(strana, 1, 2); });
    // Compares the anchor positions and fonts. This alone would not show two texts running into
    // each other, because it depends on how wide the glyphs turn out; the two edge checks below
    // cover that.
    porovnat(texty, tabulka);
    // The title and the counter, and the title and its date, clear of each other.
    EXPECT_LT(prave(texty, "Příloha č. 1"),
              leve(texty, " / list číslo ..1.. / listů celkem ....2...."));
    // The title is set in 24 points from x 320 and the date starts at x 1320, so the title has
    // about 100 mm to fit in. A wider face or a longer title would pass the position check and
    // fail here. Touching edges fail too, as the comparison is strict.
    EXPECT_LT(prave(texty, "POČET ZAMĚSTNANCŮ"), leve(texty, "ke dni 1. 12. 2009"));
}

// Attachment no. 2, the non-resident taxpayers: the overview page and the first page of a
// table sheet, lying (the form's frame from 7 mm to 284 mm, its middle at 145.5 mm).
TEST(RozvrzeniDpzVd2Test, TheNonResidentsOverviewAndTable)
{
    // The x values follow from the frame: 70 is its left edge, 2840 its right edge and (70 + 2840)
    // / 2 = 1455 its middle, where the headings and the page number are centred. Moving the frame
    // means moving these three together.
    const std::vector<Text> prehled = {
        {"Příloha č. 2", 2840, -140, R, 10, true},
        {"poplatníků uvedených v § 2 odst. 3 zákona ", 70, -285, L, 8, false},
        {"Finančnímu úřadu v, ve, pro", 70, -355, L, 8, false},
        {"Daňové identifikační číslo plátce", 70, -480, L, 8, true},
        {"otisk podacího razítka finančního úřadu", 2440, -705, C, 6, false},
        {"PŘEHLED SOUHRNNÝCH ÚDAJŮ", 1455, -850, C, 24, true},
        {"zaznamenaných na mzdových listech poplatníků", 1455, -950, C, 14, true},
        {"uvedených v § 2 odst. 3 zákona o daních z příjmů", 1455, -1010, C, 14, true},
        // Captions left of their boxes: 2 mm before them, 1.5 mm below their tops.
        {"za zdaňovací období / za část zdaňovacího období*) od", 1500, -1085, R, 12, true, false,
         kDoMista},
        {"do", 1990, -1085, R, 12, true},
        {"01 Plátce daně", 70, -1210, L, 8, false},
        {"02 Sídlo/Bydliště plátce daně", 70, -1400, L, 8, false},
        {"03 Počet vložených listů tabulky", 70, -1720, L, 8, false},
        {"04 Celkový počet poplatníků podle § 2 odst. 3 zákona", 70, -1820, L, 8, false},
        {"25 5530 MFin 5530 - vzor č. 6", 70, -1970, L, 6, false},
        {"*) nehodící se škrtněte", 2840, -1970, R, 6, false},
        {"1", 1455, -1990, C, 6, false},
    };
    // Report kind 67 covers the overview and the table pages alike; which page is drawn depends on
    // the method called in the callback, here DrawPrehled.
    const std::vector<CAoTistenyText> texty1 = nakreslit<CBoSestDpzVd2VetaC>(
        67, 2009,
        [](const CBoSestDpzVd2VetaC& s, CAoSestStrana& strana) { s.DrawPrehled(strana); });
    porovnat(texty1, prehled);

    // Holds the page's headings, column numbers and row numbers. The column captions of the same
    // page are left to TheNonResidentsTableCaptions, which draws it again against a table of its
    // own. For both tests to pass, a text that is drawn but not listed must not count as a
    // difference.
    std::vector<Text> tabulka = {
        {"TABULKA list č.:", 2780, -60, R, 10, true},
        {"Daňové identifikační číslo plátce", 70, -50, L, 8, true},
        // Captions 1 mm before their boxes, 3 mm below their tops.
        {"za zdaňovací období / za část zdaňovacího období*) od", 1475, -130, R, 8, true, false,
         kDoMista},
        {"do", 1935, -130, R, 8, true},
        {"2", 1455, -1990, C, 6, false},
    };
    // The column numbers centred over their columns, 3.5 mm above the header's foot at -35 mm.
    static const struct
    {
        // The printed column number. Numbering starts with the second column of the table, as the
        // first one holds the row numbers.
        const char* cislo;
        // Left edge of the column in tenths of a millimetre, counted from the frame's left edge
        // and not from the sheet's.
        int od;
        // Right edge, equal to the next column's left edge, so the columns leave no gaps. A
        // changed width has to be entered in both neighbours.
        int po;
    } kSloupce[] = {{"sl. 1", 100, 200},   {"sl. 2", 200, 700},   {"sl. 3", 700, 1200},
                    {"sl. 4", 1200, 1700}, {"sl. 5", 1700, 2200}, {"sl. 6", 2200, 2350},
                    {"sl. 7", 2350, 2500}, {"sl. 8", 2500, 2770}};
    // The 70 turns a frame position into a sheet position. For "sl. 1" the centre is 70 + (100 +
    // 200) / 2 = 220, for "sl. 8" it is 70 + (2500 + 2770) / 2 = 2705. The y of -315 is the
    // header's foot at -350 raised by 3.5 mm.
    for (const auto& c : kSloupce)
        tabulka.push_back({c.cislo, 70 + (c.od + c.po) / 2, -315, C, 8, false});
    // The row numbers centred in the first 10 mm, 1 mm below their rows' tops.
    std::vector<QByteArray> cisla;
    // Keeps the numbers' bytes in place until the comparison, as the rows below refer to them by
    // pointer.
    cisla.reserve(30);
    // Thirty rows of 5.4 mm: the first number is at -360, the last at -360 - 54 * 29 = -1926. The
    // last row therefore ends at -1970, above the page number at -1990. The x of 120 is the
    // frame's edge plus half of the 10 mm column.
    for (int k = 0; k < 30; ++k) {
        cisla.push_back(QStringLiteral("%1.").arg(k + 1).toUtf8());
        tabulka.push_back({cisla.back().constData(), 120, -360 - 54 * k, C, 8, false});
    }
    // The method's name counts pages of the whole attachment: the overview is page 1, so the first
    // table page is page 2, and its foot carries a "2".
    const std::vector<CAoTistenyText> texty2 = nakreslit<CBoSestDpzVd2VetaC>(
        67, 2009,
        [](const CBoSestDpzVd2VetaC& s, CAoSestStrana& strana) { s.DrawTabulkaStr2(strana); });
    // Checks the second page independently of the first: both calls are reported even when the
    // overview has already failed.
    porovnat(texty2, tabulka);
}

// The table sheet's column captions in bold 8 points, centred over their columns (from 7 mm,
// the frame's left edge, with the table's top at -22 mm): one line 4 mm below the top, two lines
// from 1.5 mm 3.5 mm apart, three from 0.3 mm 2.7 mm apart; the narrow face, or a point smaller,
// only where a line does not fit its column's width. Page 3 with its column numbers "sl. 9" to
// "sl. 16" and the row numbers.
TEST(RozvrzeniDpzVd2Test, TheNonResidentsTableCaptions)
{
    // One entry per column and page, so a caption's lines, its position and the width it has to
    // fit into come from the same row. The positions are computed below from the number of lines.
    static const struct
    {
        // Page of the attachment, 2 or 3. It is used as an index after subtracting 2, so another
        // value here would reach outside the array of tables.
        int strana;
        // Column edges, again in tenths of a millimetre from the frame's left edge. Besides the
        // centre they give the width that the caption's lines must fit.
        int od;
        int po;
        // One to three lines. Places that are not filled in are null pointers by the rules of
        // aggregate initialization, and the count of lines below relies on that, so a caption must
        // not leave a gap between its lines.
        const char* radky[3];
    } kPopisky[] = {
        {2, 0, 100, {"Poř.", "číslo"}},
        {2, 100, 200, {"Kód", "státu"}},
        {2, 200, 700, {"Příjmení"}},
        {2, 700, 1200, {"Jméno"}},
        {2, 1200, 1700, {"Obec"}},
        {2, 1700, 2200, {"Ulice"}},
        {2, 2200, 2350, {"Č.p/or."}},
        {2, 2350, 2500, {"PSČ"}},
        {2, 2500, 2770, {"Datum", "narození"}},
        {3, 0, 100, {"Poř.", "číslo"}},
        {3, 100, 490, {"Daňové", "identifikační", "číslo"}},
        {3, 490, 880, {"Rodné", "číslo"}},
        {3, 880, 1270, {"Číslo", "pasu"}},
        {3, 1270, 1570, {"Úhrn", "příjmů"}},
        {3, 1570, 1870, {"Zúčtováno", "v měsíci"}},
        {3, 1870, 2170, {"Pojistné"}},
        {3, 2170, 2470, {"Úhrn", "základů", "daně"}},
        {3, 2470, 2770, {"Úhrn sražených", "záloh na daň", "po slevě nebo daně"}},
    };
    // Index 0 is page 2 and index 1 is page 3. They are kept apart because each page is drawn and
    // compared by itself.
    std::vector<Text> tabulky[2];
    for (const auto& p : kPopisky) {
        // Counts the lines by the last one that is not null: {"Poř.", "číslo"} leaves the third
        // null and gives 2, {"Jméno"} gives 1. The first line is taken for granted.
        const int pocet = p.radky[2] ? 3 : (p.radky[1] ? 2 : 1);
        // Distance of the first line from the table's top at -220: 4 mm for one line, 1.5 mm for
        // two, 0.3 mm for three. More lines start higher, so that the block stays above the column
        // numbers at -315.
        const int prvni = pocet == 1 ? 40 : (pocet == 2 ? 15 : 3);
        // Three lines are set closer, 2.7 mm apart, to fit in the same height. For a single line
        // the step has no effect, since it is multiplied by zero.
        const int krok = pocet == 3 ? 27 : 35;
        // For "Daňové / identifikační / číslo" on page 3 the centre is 70 + (100 + 490) / 2 = 365
        // and the lines stand at -223, -250 and -277. For "Poř. / číslo" they stand at -235 and
        // -270. The last value of the entry is the column's width, 390 in the first case.
        for (int i = 0; i < pocet; ++i)
            tabulky[p.strana - 2].push_back({p.radky[i], 70 + (p.od + p.po) / 2,
                                             -220 - prvni - krok * i, C, 8, true, false, kDoMista,
                                             p.po - p.od});
    }
    // Only page 3 gets its numbers here; those of page 2, "sl. 1" to "sl. 8", are checked in the
    // previous test.
    for (int n = 9; n <= 16; ++n) {
        // Nine edges for eight columns: column n lies between kOd[n - 9] and kOd[n - 8]. They
        // repeat the edges of the page 3 captions above without the first column, so the two lists
        // have to agree.
        static const int kOd[9] = {100, 490, 880, 1270, 1570, 1870, 2170, 2470, 2770};
        static const char* const kCisla[8] = {"sl. 9",  "sl. 10", "sl. 11", "sl. 12",
                                              "sl. 13", "sl. 14", "sl. 15", "sl. 16"};
        // For n = 9 the centre is 70 + (100 + 490) / 2 = 365, for n = 16 it is 70 + (2470 + 2770)
        // / 2 = 2690. The height of -315 is the same as on page 2, so the numbers line up across
        // the two pages.
        tabulky[1].push_back(
            {kCisla[n - 9], 70 + (kOd[n - 9] + kOd[n - 8]) / 2, -315, C, 8, false});
    }
    // Declared at the level of the test, outside the loop, because the page 3 table still points
    // to these bytes when it is compared at the end.
    std::vector<QByteArray> cisla;
    cisla.reserve(30);
    // The rows have the same heights as on page 2, from -360 in steps of 54. A taxpayer's record
    // runs over both pages, so row 7 here has to lie level with row 7 there.
    for (int k = 0; k < 30; ++k) {
        cisla.push_back(QStringLiteral("%1.").arg(k + 1).toUtf8());
        tabulky[1].push_back({cisla.back().constData(), 120, -360 - 54 * k, C, 8, false});
    }
    // The page number in the middle of the sheet's foot, at the same place as the "2" of the
    // preceding page.
    tabulky[1].push_back({"3", 1455, -1990, C, 6, false});
    {
        // Both comparisons go through porovnat, so a failure points at the same line of code; the
        // trace tells which page it came from. The surrounding braces end this trace before page 3
        // is compared.
        SCOPED_TRACE("page 2");
        // Draws the page already drawn in the previous test, this time against its captions alone.
        porovnat(nakreslit<CBoSestDpzVd2VetaC>(
                     67, 2009,
                     [](const CBoSestDpzVd2VetaC& s, CAoSestStrana& st) { s.DrawTabulkaStr2(st); }),
                 tabulky[0]);
    }
    // Stays in force to the end of the test, which is fine as nothing but the page 3 comparison
    // follows.
    SCOPED_TRACE("page 3");
    porovnat(nakreslit<CBoSestDpzVd2VetaC>(
                 67, 2009,
                 [](const CBoSestDpzVd2VetaC& s, CAoSestStrana& st) { s.DrawTabulkaStr3(st); }),
             tabulky[1]);
}

// The main form of the settlement of advance tax, "vzor č. 15": its first sheet's static form,
// captions above their boxes 4 mm over the top (8 mm for a box's first caption of two).
TEST(RozvrzeniDpzVd2Test, TheMainFormsFirstSheet)
{
    // Some captions occur more than once, such as "Kč." at (1500, -1895) and at (1135, -2475), so
    // the words alone do not identify an entry. The numbered items 05, 06a and 07 break their
    // sentences into separate texts, each listed with its own position, and the year 2009 in item
    // 05 is the one passed to the report.
    std::vector<Text> tabulka = {
        {"Při vyplnění tiskopisu postupujte, prosím, podle pokynů.", 1035, -60, C, 9, true},
        {"Finančnímu úřadu v, ve, pro", 240, -110, L, 8, false},
        {"01 Daňové identifikační číslo plátce", 240, -230, L, 8, false},
        {"otisk podacího razítka finančního úřadu", 1590, -460, C, 8, false},
        {"VYÚČTOVÁNÍ", 1035, -540, C, 24, true},
        {"daně z příjmů fyzických osob ze závislé činnosti", 1035, -630, C, 12, true},
        {"a z funkčních požitků (dále jen „daň”)", 1035, -690, C, 12, true},
        {"za zdaňovací období / za část zdaňovacího období*)", 1035, -745, C, 10, true},
        {"od", 590, -810, R, 10, true},
        {"do", 1110, -810, R, 10, true},
        {"01a Kód", 1850, -690, L, 8, false},
        {"rozlišení", 1850, -725, L, 8, false},
        {"Vyúčtování", 1850, -760, L, 8, false},
        {"01b Datum", 1590, -860, L, 8, false},
        {"02 Fyzická osoba:", 240, -930, L, 8, true},
        {"příjmení", 240, -970, L, 8, false},
        {"jméno(-a)", 1070, -970, L, 8, false},
        {"titul", 1780, -970, L, 8, false},
        {"03 Právnická osoba:", 240, -1120, L, 8, true},
        {"název právnické osoby", 240, -1160, L, 8, false},
        {"04 Fyzická i právnická osoba:", 240, -1390, L, 8, true},
        {"adresa bydliště (místo trvalého pobytu) nebo sídlo", 240, -1430, L, 8, false},
        {"05 Počet zaměstnanců podle § 6 odst. 2 zákona č. 586/1992 Sb., o daních z příjmů, ve "
         "znění pozdějších předpisů (dále jen „zákon”)",
         240, -1570, L, 8, false, false, kDoMista},
        {"podle mzdových listů k poslednímu dni kalendářního měsíce roku 2009.", 240, -1610, L, 8,
         false},
        {"měsíc", 255, -1665, L, 8, false},
        {"zaměstnanci", 255, -1730, L, 8, false},
        {"Kč.", 1500, -1895, L, 8, false},
        {"Z toho byl přeplatek z ročního zúčtování záloh zaměstnancům vrácen:", 240, -1980, L, 8,
         false},
        {"1) Neuvádí se částka přeplatku, o kterou byl snížen odvod záloh na daň (§ 38ch odst. 5 a "
         "§ 35d odst. 9 zákona)",
         240, -2360, L, 8, false, false, kDoMista},
        // The table's headings centred in its four columns of 44 mm, 1 mm below its top, lines
        // 3.5 mm apart.
        {"v měsíci", 460, -2030, C, 8, false},
        {"(měsíc, v jehož průběhu byl", 460, -2065, C, 8, false, false, kDoMista},
        {"přeplatek vrácen zaměstnancům)", 460, -2100, C, 8, false, false, kDoMista},
        {"v částce", 900, -2030, C, 8, false},
        {"(částka v Kč)", 900, -2065, C, 8, false},
        {"z toho vráceno/převedeno FÚ", 1340, -2030, C, 8, false, false, kDoMista},
        {"plátci/ponecháno na osobním", 1340, -2065, C, 8, false, false, kDoMista},
        {"účtu plátce (v Kč)1)", 1340, -2100, C, 8, false},
        {"podle žádosti podané plátcem", 1780, -2030, C, 8, false, false, kDoMista},
        {"u finančního úřadu dne", 1780, -2065, C, 8, false},
        {"(den, měsíc a rok)", 1780, -2100, C, 8, false},
        {"06a Úhrn doplatků na daňovém bonusu z ročního zúčtování vyplacených zaměstnancům za "
         "nejbližší předchozí zdaňovací období včetně",
         240, -2415, L, 8, false, false, kDoMista},
        {"Kč.", 1135, -2475, L, 8, false},
        {"dodatečných oprav podle § 38i zákona", 240, -2475, L, 8, false},
        {"07 Čísla bankovních účtů, na které byly v průběhu zdaňovacího období správci daně "
         "odváděny částky záloh a daně.",
         240, -2560, L, 8, false, false, kDoMista},
        {"Č. ř.", 255, -2615, L, 8, false},
        {"předčíslí bankovního účtu", 355, -2615, L, 8, false},
        {"číslo bankovního účtu", 910, -2615, L, 8, false},
        {"kód banky", 1465, -2615, L, 8, false},
        {"25 5459 MFin 5459 - vzor č. 15", 240, -2800, L, 6, false},
        {"*) nehodící se škrtněte", 1750, -2800, L, 6, false},
        {"1", 1035, -2840, C, 6, false},
    };
    // The month numbers centred over the twelve columns of 13 mm from 43 mm.
    std::vector<QByteArray> mesice;
    // Twelve places for the month numbers, whose bytes have to outlive the loop because the table
    // only receives pointers to them.
    mesice.reserve(12);
    // The loop counts months from 1, so the 365 in the formula is one column short of the first
    // centre: 365 + 130 = 495, which is 430 plus half of 130. December lands at 365 + 1560 = 1925.
    for (int m = 1; m <= 12; ++m) {
        mesice.push_back(QStringLiteral("%1.").arg(m).toUtf8());
        tabulka.push_back({mesice.back().constData(), 365 + 130 * m, -1665, C, 8, false});
    }
    // Kind 65 is the main form in edition 15. Its four sheets have a drawing method each,
    // DrawList1 to DrawList4, and the tests take them one at a time.
    const std::vector<CAoTistenyText> texty = nakreslit<CBoSestDpzVd2VetaO>(
        65, 2009, [](const CBoSestDpzVd2VetaO& s, CAoSestStrana& strana) { s.DrawList1(strana); });
    porovnat(texty, tabulka);
}

// Part I of the main form, its first sheet: the table's heading and its month rows.
TEST(RozvrzeniDpzVd2Test, TheMainFormsPartOne)
{
    // The total row "13." and "ÚHRN" is entered by hand at -2685. That is where the formula for
    // the month rows further down would put a thirteenth row, so a change of the row height has to
    // reach these two entries as well.
    std::vector<Text> tabulka = {
        {"ČÁST I.", 50, -60, L, 10, true},
        {"Č.", 65, -280, L, 8, false},
        {"ř.", 65, -315, L, 8, false},
        {"Měsíc", 185, -300, C, 8, false},
        {"Na zálohách na daň za měsíc", 700, -185, C, 8, false},
        {"mělo být sraženo", 550, -290, C, 8, false},
        {"(po slevě)", 550, -325, C, 8, false},
        {"bylo sraženo", 990, -290, C, 8, false},
        {"(po slevě)", 990, -325, C, 8, false},
        {"sl. 1", 400, -400, C, 8, false},
        {"dne", 400, -450, C, 8, false},
        {"13.", 80, -2685, C, 8, false},
        {"ÚHRN", 130, -2685, L, 8, false},
        {"2", 1015, -2840, C, 6, false},
    };
    // Centres of the amount columns; the number and the unit of a column share them. Column 1
    // holds a date instead of an amount, so it is listed separately above with "dne".
    static const struct
    {
        const char* cislo;
        int x;
    } kSloupce[] = {
        {"sl. 2", 690}, {"sl. 3", 990}, {"sl. 4", 1285}, {"sl. 5", 1590}, {"sl. 5a", 1890}};
    // Two texts per column, the number at -400 and the unit 5 mm lower at -450. Column "sl. 4" is
    // centred at 1285, half a millimetre left of its heading at 1290, so the two x values are not
    // interchangeable.
    for (const auto& c : kSloupce) {
        tabulka.push_back({c.cislo, c.x, -400, C, 8, false});
        tabulka.push_back({"částka v Kč", c.x, -450, C, 8, false});
    }
    // The three headings of lines one under the other.
    const struct
    {
        // Centre of the block; every line of the block is centred on it.
        int x;
        // Height of the first line; the others follow downwards from it.
        int y;
        // Distance between two lines, given as a positive number and subtracted, since y falls
        // down the page.
        int krok;
        // Font size in points. The first block is set in 7 points, the other two in 8.
        int body;
        // A vector and not a fixed array, as the blocks differ in length: seven, six and seven
        // lines. The order of the entries is the order down the page.
        std::vector<const char*> radky;
    } bloky[] = {
        {1290,
         -150,
         30,
         7,
         {"Na nedoplatcích na dani,", "měsíčních daňových", "bonusech a na",
          "doplatcích na daňovém", "bonusu za předcházející", "zdaňovací období bylo",
          "sraženo nebo vybráno"}},
        {1590,
         -160,
         35,
         8,
         {"Odvod záloh na daň", "byl snížen o vrácené", "přeplatky na dani", "z ročního zúčtování",
          "záloh za předchozí", "zdaňovací období"}},
        {1890,
         -150,
         30,
         8,
         {"Odvod záloh na daň", "byl podle §35d odst.", "5 a odst. 9 zákona", "snížen o vyplacené",
          "měsíční daňové", "bonusy a doplatky na", "daňovém bonusu"}},
    };
    // The seven lines of the first block run from -150 to -150 - 30 * 6 = -330, the six of the
    // second from -160 to -335, so the blocks end well above the column numbers at -400. The index
    // is cast to int because an unsigned product would be a narrowing conversion inside the braces
    // and would not compile.
    for (const auto& b : bloky)
        for (std::size_t i = 0; i < b.radky.size(); ++i)
            tabulka.push_back(
                {b.radky[i], b.x, b.y - b.krok * int(i), C, b.body, false, false, kDoMista});
    // Rows 1 to 12, 18 mm high from -49 mm: the number and the month's name 3.5 mm below the
    // row's top.
    static const char* const kMesice[12] = {"leden",  "únor",   "březen",   "duben",
                                            "květen", "červen", "červenec", "srpen",
                                            "září",   "říjen",  "listopad", "prosinec"};
    // Holds the row numbers only. The months' names are string literals, which live as long as the
    // program and need no such storage.
    std::vector<QByteArray> cisla;
    cisla.reserve(12);
    for (int m = 1; m <= 12; ++m) {
        cisla.push_back(QStringLiteral("%1.").arg(m).toUtf8());
        // With m = 1 this is -310 - 180 - 35 = -525: the row's top at -490 and 3.5 mm below it.
        // December stands at -2505, and the next step would be -2685, the row of the total.
        const int y = -310 - 180 * m - 35;
        tabulka.push_back({cisla.back().constData(), 80, y, C, 8, false});
        // kMesice is indexed from 0 while the months count from 1, hence m - 1. The number is
        // centred at 80, the name starts at 130 on the same line.
        tabulka.push_back({kMesice[m - 1], 130, y, L, 8, false});
    }
    const std::vector<CAoTistenyText> texty = nakreslit<CBoSestDpzVd2VetaO>(
        65, 2009, [](const CBoSestDpzVd2VetaO& s, CAoSestStrana& strana) { s.DrawList2(strana); });
    porovnat(texty, tabulka);
}

// The blank edition 12 of the main form: its first sheet where it differs from edition 15 and
// the declaration block of its fourth.
TEST(RozvrzeniDpzVd2Test, TheBlankEdition12)
{
    // Lists a selection of the sheet's texts. Several look like those of edition 15 but lie
    // elsewhere: item 01 is at -250 here and at -230 there, "jméno" without "(-a)" starts at 1210
    // instead of 1070. Values must not be copied from one edition's table to the other.
    const std::vector<Text> list1 = {
        {"Finančnímu úřadu v, ve, pro", 240, -130, L, 8, false},
        {"01 Daňové identifikační číslo plátce", 240, -250, L, 8, false},
        {"otisk podacího razítka finančního úřadu", 1590, -480, C, 8, false},
        {"VYÚČTOVÁNÍ", 1035, -600, C, 24, true},
        {"daně z příjmů fyzických osob ze závislé činnosti", 1035, -690, C, 14, true},
        {"a z funkčních požitků (dále jen „daň”)", 1035, -750, C, 14, true},
        {"za zdaňovací období od", 870, -825, R, 10, true},
        {"do", 1390, -825, R, 10, true},
        {"02 Fyzická osoba:", 240, -930, L, 8, true},
        {"příjmení", 240, -970, L, 8, false},
        {"jméno", 1210, -970, L, 8, false},
        {"titul", 1780, -970, L, 8, false},
        {"05 Počet zaměstnanců podle § 6 odst. 2 zákona č. 586/1992 Sb., o daních z příjmů, ve "
         "znění pozdějších předpisů (dále jen zákon)",
         240, -1570, L, 8, false, false, kDoMista},
        {"k poslednímu dni kalendářního měsíce roku 2009", 240, -1610, L, 8, false},
        {"06 Úhrn přeplatků na dani z ročního zúčtování za nejbližší předchozí zdaňovací období "
         "bez částky doplatku na daňovém bonusu",
         240, -1820, L, 8, false, false, kDoMista},
        {"Kč.", 820, -1875, L, 8, false},
        {"Kč.", 1940, -2385, L, 8, false},
        {"06a Úhrn doplatků na daňovém bonusu z ročního zúčtování za nejbližší předchozí "
         "zdaňovací období",
         1510, -2385, R, 8, false, false, kDoMista},
        {"Č. ř.", 255, -2520, L, 8, false},
        {"předčíslí b. ú.", 355, -2520, L, 8, false},
        {"číslo b. ú.", 905, -2520, L, 8, false},
        {"kód banky", 1455, -2520, L, 8, false},
        {"25 5459 MFin 5459 - vzor č. 12", 240, -2800, L, 6, false},
    };
    // Edition 12 is a report class of its own with kind 64, and its sheets are drawn by methods
    // named Build and not Draw.
    const std::vector<CAoTistenyText> texty1 = nakreslit<CBoSestDpzVd2VetaD>(
        64, 2009, [](const CBoSestDpzVd2VetaD& s, CAoSestStrana& strana) { s.BuildList1(strana); });
    porovnat(texty1, list1);

    // Sheet 2: column 4's number and unit centred on its heading, on x 1290.
    const std::vector<Text> list2 = {
        {"sl. 4", 1290, -400, C, 8, false},
        {"částka v Kč", 1290, -450, C, 8, false},
        {"Na nedoplatcích na", 1290, -160, C, 8, false},
        {"odvedeno", 1290, -335, C, 8, false},
    };
    // Four texts are enough here, all on the same centre: a shift of column 4 shows up in its
    // number, its unit and two lines of its heading at once.
    const std::vector<CAoTistenyText> texty2 = nakreslit<CBoSestDpzVd2VetaD>(
        64, 2009, [](const CBoSestDpzVd2VetaD& s, CAoSestStrana& strana) { s.BuildList2(strana); });
    porovnat(texty2, list2);

    // The dotted lines for the signature and the date are part of the texts themselves, so the
    // number of dots belongs to the expected string. They stand on the same height, -2760, one
    // starting at 105 and the other at 1265.
    const std::vector<Text> list4 = {
        {"PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TOMTO VYÚČTOVÁNÍ DANĚ JSOU PRAVDIVÉ A ÚPLNÉ.",
         70, -1640, L, 9, true, false, kDoMista},
        {"Plátce nebo osoba zmocněná k podpisu za plátce (plátcovu pokladnu):", 70, -1700, L, 9,
         true},
        {"Jméno", 60, -1750, L, 8, false},
        {"Příjmení", 630, -1750, L, 8, false},
        {"Titul", 1610, -1750, L, 8, false},
        {"Postavení vzhledem k plátci (plátcově pokladně)", 70, -1880, L, 8, false},
        {"Pokud Vyúčtování zpracovává daňový poradce, uvede dále evidenční číslo osvědčení", 60,
         -2035, L, 8, false, false, kDoMista},
        {"a své sídlo", 60, -2135, L, 8, false},
        {"Povinnou přílohou tohoto tiskopisu je pro plátce podle § 38j odst. 4 zákona Příloha č. "
         "1 „Počet zaměstnanců” a pro plátce, kteří",
         60, -2195, L, 8, false, false, kDoMista},
        {"Přílohy", 60, -2415, L, 8, false},
        {"Otisk", 570, -2600, L, 8, false},
        {"razítka", 570, -2630, L, 8, false},
        {"Podpis", 1250, -2630, L, 8, false},
        {"Datum", 50, -2615, L, 8, false},
        {"Za finanční úřad údaje přezkoušel "
         "............................................................................",
         105, -2760, L, 8, true, false, kDoMista},
        {"dne .......................................................", 1265, -2760, L, 8, true,
         false, kDoMista},
    };
    // The third sheet of this edition is not compared; this one is checked for the block from the
    // declaration down to the tax office's line.
    const std::vector<CAoTistenyText> texty4 = nakreslit<CBoSestDpzVd2VetaD>(
        64, 2009, [](const CBoSestDpzVd2VetaD& s, CAoSestStrana& strana) { s.BuildList4(strana); });
    porovnat(texty4, list4);
}

// Attachment no. 3, the corrections of tax and tax relief: the first sheet's static form.
TEST(RozvrzeniDpzVd2Test, TheCorrectionsAttachmentsFirstSheet)
{
    // The quotation marks matter: the first sentence closes with “ after "požitků", while the
    // reference to attachment no. 4 closes with ” after "zákona". They are different characters,
    // so both have to be kept as they stand.
    std::vector<Text> tabulka = {
        {"Příloha č. 3", 1970, -15, R, 10, true},
        {"Tiskopis je povinnou přílohou „Vyúčtování daně z příjmů fyzických osob ze závislé "
         "činnosti a z funkčních požitků“ pouze pro plátce, kteří podle",
         210, -60, L, 8, false, false, kDoMista},
        {"se chybně poskytnuté slevy na dani.", 210, -165, L, 8, false},
        {"Pro opravy daňového bonusu použijte přílohu č. 4 s názvem „PŘÍLOHA K VYÚČTOVÁNÍ daně z "
         "příjmů fyzických osob ze závislé",
         210, -200, L, 8, true, false, kDoMista},
        {"zúčtování daňového zvýhodnění podle § 38i odst. 4 a 5 zákona”", 210, -270, L, 8, true},
        {"Finančnímu úřadu v, ve, pro", 210, -310, L, 8, false},
        {"Daňové identifikační číslo plátce", 210, -430, L, 8, false},
        {"Datum podání vyúčtování", 1570, -310, C, 8, false},
        {"otisk podacího razítka finančního úřadu", 1570, -780, C, 6, false},
        {"PŘÍLOHA K VYÚČTOVÁNÍ", 1090, -830, C, 24, true},
        {"daně z příjmů fyzických osob ze závislé činnosti a z funkčních požitků o dodatečných",
         1090, -920, C, 12, true, false, kDoMista},
        {"opravách záloh na daň po slevě a daně vypočtené z ročního zúčtování záloh a daňového",
         1090, -965, C, 12, true, false, kDoMista},
        {"zvýhodnění za zdaňovací období / za část zdaňovacího období*)", 1090, -1010, C, 12, true,
         false, kDoMista},
        {"od", 630, -1085, R, 12, true},
        {"do", 1120, -1085, R, 12, true},
        {"Opravy podle § 38i odst. 1 a 2 zákona a opravy daňového zvýhodnění podle § 38i odst. 4 a "
         "5 zákona týkající se chybně",
         210, -1170, L, 9, true, false, kDoMista},
        {"poskytnuté slevy na dani provedené v běžném zdaňovacím období:", 210, -1210, L, 9, true},
        {"25 5490 MFin 5490 - vzor č. 10", 210, -2830, L, 6, false},
        {"*nehodící se škrtněte", 1970, -2830, R, 6, false},
    };
    // The table from -125 mm: the column numbers 0.5 mm below its top, the captions from 4 mm
    // below it, 3 mm apart, the units 16.5 mm below it, all centred in their columns.
    const struct
    {
        // The column's number as printed at its top.
        const char* cislo;
        // Centre of the column. Number, caption lines and unit are all placed on this one x.
        int stred;
        // Extra shift of the caption downwards, as a negative number. Captions of three lines get
        // -15, those of two lines -40 and the single line -45, so that shorter captions start
        // lower.
        int posun;
        // The caption's lines from top to bottom, one to three of them.
        std::vector<const char*> popis;
        // The unit in brackets below the caption. It has a fixed height and does not move with the
        // number of caption lines.
        const char* jednotka;
    } sloupce[] = {
        {"1", 330, -40, {"Předmět opravy", "Z - záloha/D - daň"}, "(Z/D)"},
        {"2",
         600,
         -15,
         {"období, za které bylo", "nesprávně sraženo", "(poskytnuto, vypočteno)"},
         "(měsíc a rok)"},
        {"3",
         900,
         -15,
         {"datum, kdy mělo být", "původně správně sraženo", "(poskytnuto, vypočteno)"},
         "(den, měsíc a rok)"},
        {"4", 1200, -40, {"období, kdy byla", "provedena oprava"}, "(měsíc)"},
        {"5",
         1500,
         -15,
         {"datum dodatečného", "sražení / snížení", "odvodu"},
         "(den, měsíc a rok)"},
        {"6", 1800, -45, {"částka"}, "(v Kč)"},
    };
    // The heights of the number and the unit come from the table's top at -1250: -1255 is 0.5 mm
    // below it and -1415 is 16.5 mm below it.
    for (const auto& c : sloupce) {
        tabulka.push_back({c.cislo, c.stred, -1255, C, 7, false});
        // For column 3 the lines stand at -1305, -1335 and -1365, for column 1 at -1330 and -1360,
        // and the only line of column 6 at -1335. The last line is thus at least 5 mm above the
        // unit. The cast keeps the calculation in signed integers.
        for (std::size_t i = 0; i < c.popis.size(); ++i)
            tabulka.push_back(
                {c.popis[i], c.stred, -1290 + c.posun - 30 * int(i), C, 7, false, false, kDoMista});
        tabulka.push_back({c.jednotka, c.stred, -1415, C, 7, false});
    }
    // Attachment no. 3 is kind 68. Its first sheet has a method of its own, DrawPrvniList, and
    // that is the sheet compared here.
    const std::vector<CAoTistenyText> texty = nakreslit<CBoSestDpzVd2VetaE>(
        68, 2009,
        [](const CBoSestDpzVd2VetaE& s, CAoSestStrana& strana) { s.DrawPrvniList(strana); });
    porovnat(texty, tabulka);
}

// Attachment no. 4, the corrections of tax bonus: the first sheet's static form.
TEST(RozvrzeniDpzVd2Test, TheBonusCorrectionsAttachmentsFirstSheet)
{
    // The first three lines of the introduction end in a space, which is part of the expected
    // strings. They are left-aligned, so the space does not shift the visible words.
    std::vector<Text> tabulka = {
        {"Příloha č. 4", 1970, -15, R, 10, true},
        {"Tiskopis je povinnou přílohou „Vyúčtování daně z příjmů fyzických osob ze závislé "
         "činnosti a z funkčních požitků“ ",
         210, -60, L, 8, false, false, kDoMista},
        {"podle § 38i odst. 4 nebo 5 zákona č. 586/1992 Sb., o daních z příjmů, ve znění "
         "pozdějších předpisů (dále jen „zákon“) ",
         210, -95, L, 8, false, false, kDoMista},
        {"zdaňovacím období ", 210, -130, L, 8, false, false, kDoMista},
        {"z ročního zúčtování daňového zvýhodnění.", 210, -165, L, 8, false},
        {"Finančnímu úřadu v, ve, pro", 210, -210, L, 8, false},
        {"Daňové identifikační číslo plátce", 210, -310, L, 8, false},
        {"Datum podání vyúčtování", 1570, -210, C, 8, false},
        {"otisk podacího razítka finančního úřadu", 1570, -660, C, 6, false},
        {"PŘÍLOHA K VYÚČTOVÁNÍ", 1090, -760, C, 24, true},
        {"daně z příjmů fyzických osob ze závislé činnosti a z funkčních požitků", 1090, -860, C,
         12, true, false, kDoMista},
        {"o dodatečných opravách měsíčního daňového bonusu a doplatku na daňovém", 1090, -920, C,
         12, true, false, kDoMista},
        {"bonusu z ročního zúčtování daňového zvýhodnění podle § 38i odst. 4 a 5 zákona", 1090,
         -980, C, 12, true, false, kDoMista},
        {"za zdaňovací období / za část zdaňovacího období*)", 1090, -1030, C, 12, true, false,
         kDoMista},
        {"od", 630, -1105, R, 12, true},
        {"do", 1120, -1105, R, 12, true},
        {"Dodatečné opravy poskytnutí měsíčního daňového bonusu a doplatku na daňovém bonusu z "
         "ročního zúčtování daňového",
         210, -1230, L, 8, true, false, kDoMista},
        {"zvýhodnění podle § 38i odst. 4 a 5 zákona (dále jen: „daňový bonus“) provedené v "
         "běžném zdaňovacím období:",
         210, -1270, L, 8, true, false, kDoMista},
        {"25 5531 MFin 5531 - vzor č. 5", 210, -2845, L, 6, false},
        {"*) nehodící se škrtněte", 1970, -2845, R, 6, false},
    };
    // The table from -131 mm: the column numbers 0.5 mm below its top, the captions from 5 mm
    // below it, 3 mm apart, the units 35.5 mm below it, all centred in their columns.
    const struct
    {
        // Number, centre, caption lines and unit as in the attachment no. 3 test, but without a
        // shift: here the captions all start at the same height, however many lines they have.
        const char* cislo;
        // From the second column on the centres are 250 apart, 535 to 1785. The first column
        // stands apart from this rule at 310, so the centres are listed and not calculated.
        int stred;
        // One to ten lines. The longest, in column 6, sets the height that the header needs.
        std::vector<const char*> popis;
        // Placed below the longest caption, so it is on the same line in all seven columns.
        const char* jednotka;
    } sloupce[] = {
        {"1", 310, {"předmět", "opravy", "M - měsíční /", "D - doplatek"}, "M / D"},
        {"2",
         535,
         {"období, za které", "byl nesprávně", "poskytnut", "daňový bonus"},
         "(měsíc a rok)"},
        {"3",
         785,
         {"datum, kdy měl", "být původně ve", "správné částce", "poskytnut daňový", "bonus"},
         "(den, měsíc a rok)"},
        {"4",
         1035,
         {"období, kdy", "byla dodatečně", "provedena", "oprava poskytnutí", "daňového bonusu"},
         "(měsíc)"},
        {"5",
         1285,
         {"datum snížení", "odvodu nejbližší", "zálohy / datum", "odvodu dodatečně",
          "sražené částky", "daňového bonusu"},
         "(den, měsíc a rok)"},
        {"6",
         1535,
         {"datum podání", "žádosti", "o poukázání", "dodatečně", "vyplaceného", "daňového bonusu",
          "(§ 38i odst. 4", "a § 35d odst. 5", "nebo odst. 9", "zákona)"},
         "(den, měsíc a rok)"},
        {"7", 1785, {"částka"}, "(v Kč)"},
    };
    // Heights again from the table's top, here -1310: the number at -1315 and the unit at -1665.
    for (const auto& c : sloupce) {
        tabulka.push_back({c.cislo, c.stred, -1315, C, 7, false});
        // Column 6 has ten lines, so its last one is at -1360 - 30 * 9 = -1630, still 3.5 mm above
        // the unit. An eleventh line would fall at -1660 and run into it.
        for (std::size_t i = 0; i < c.popis.size(); ++i)
            tabulka.push_back(
                {c.popis[i], c.stred, -1360 - 30 * int(i), C, 7, false, false, kDoMista});
        tabulka.push_back({c.jednotka, c.stred, -1665, C, 7, false});
    }
    // Attachment no. 4 is kind 69 and has a class of its own, although its drawing method bears
    // the same name as that of attachment no. 3.
    const std::vector<CAoTistenyText> texty = nakreslit<CBoSestDpzVd2VetaF>(
        69, 2009,
        [](const CBoSestDpzVd2VetaF& s, CAoSestStrana& strana) { s.DrawPrvniList(strana); });
    porovnat(texty, tabulka);
}

// Lines of text one under the other from (x, y), `krok` apart, centred or left-aligned.
void radky(std::vector<Text>& tabulka, int x, int y, int krok, Zarovnani z,
           std::initializer_list<const char*> texty, bool doMista = false)
{
    // Appends to the given table and leaves what is there untouched, so calls can be mixed with
    // entries added directly. An empty list adds nothing.
    for (const char* t : texty) {
        // The size is fixed at 8 points without bold, so headings in bold or another size have to
        // be added to the table directly. doMista chooses between the two text forms for the whole
        // block, not line by line.
        tabulka.push_back(
            {t, x, y, z, 8, false, false,
             doMista ? rozvrzeni_formulare::Tvar::DoMista : rozvrzeni_formulare::Tvar::Bezny});
        // krok is passed as a positive number and moves the next line down. y is the function's
        // own copy, so the caller's value does not change: from -255 with a step of 35 the two
        // lines "Č." and "ř." come to -255 and -290.
        y -= krok;
    }
}

// The main form of the settlement of withholding tax: section II's first sheet and section III.
TEST(RozvrzeniDpzVd2Test, TheWithholdingTaxSettlement)
{
    // The entry "13." with "ÚHRN" at -2635 continues the month rows computed below: a thirteenth
    // step of their formula gives -440 - 180 * 12 - 35 = -2635.
    std::vector<Text> list2 = {
        {"II. oddíl - srážky a odvody daně", 70, -50, L, 10, true},
        {"Měsíc", 205, -270, C, 8, false},
        {"Na dani v průběhu měsíce", 665, -150, C, 8, false},
        {"13.", 100, -2635, C, 8, false},
        {"ÚHRN", 150, -2635, L, 8, false},
        {"1) Zákon č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů (dále jen "
         "„zákon”)",
         70, -2800, L, 8, false},
        {"2", 1005, -2850, C, 6, false},
    };
    // Adds the two short lines of the row-number heading, left-aligned at 85, at -255 and -290.
    radky(list2, 85, -255, 35, L, {"Č.", "ř."});
    static const char* const kSloupce[4] = {"sloupec 1", "sloupec 2", "sloupec 3", "sloupec 4"};
    // Centres of the four columns, in the same order as their names. The headings below repeat
    // these numbers as literals, so a moved column has to be changed in both places.
    static const int kStredy[4] = {470, 850, 1240, 1620};
    // The names stand at -395, below the headings' last lines, which reach down to -335.
    for (int i = 0; i < 4; ++i)
        list2.push_back({kSloupce[i], kStredy[i], -395, C, 8, false});
    // Four lines from -230 to -335. They are allowed to be fitted to their space, as "odstavců 1,
    // 2 a 8 zákona1)" is long for its column; the 1) at its end refers to the note at the foot of
    // the sheet.
    radky(list2, 470, -230, 35, C,
          {"mělo být sraženo", "podle § 38d", "odstavců 1, 2 a 8 zákona1)", "(částka v Kč)"}, true);
    // Two short lines, which keep the ordinary form, so the last argument is left at its default.
    radky(list2, 850, -265, 35, C, {"bylo sraženo", "(částka v Kč)"});
    // Six lines from -160 down to -160 - 35 * 5 = -335, the same last height as in columns 1 and
    // 4.
    radky(list2, 1240, -160, 35, C,
          {"Částka ze sloupce 1,", "která má být", "odvedena ve lhůtě", "podle § 38d",
           "odst. 3 věty druhé zákona", "(částka v Kč)"},
          true);
    // Column 4 has six lines as well and starts at the same height as column 3, so the two
    // headings run line by line beside each other.
    radky(list2, 1620, -160, 35, C,
          {"Dodatečně", "sražená daň", "za předchozí", "období", "podle § 38d odst. 8 zákona",
           "(částka v Kč)"},
          true);
    static const char* const kMesice[12] = {"leden",  "únor",   "březen",   "duben",
                                            "květen", "červen", "červenec", "srpen",
                                            "září",   "říjen",  "listopad", "prosinec"};
    // Storage for the numbers' bytes until list2 has been compared below; the names of the months
    // need none.
    std::vector<QByteArray> cisla;
    cisla.reserve(12);
    for (int m = 1; m <= 12; ++m) {
        // January is at -440 - 35 = -475 and December at -440 - 1980 - 35 = -2455. The rows are as
        // high as in the main form, 18 mm, but begin 5 mm further up, so the heights cannot be
        // shared between the two forms.
        const int y = -440 - 180 * (m - 1) - 35;
        cisla.push_back(QStringLiteral("%1.").arg(m).toUtf8());
        list2.push_back({cisla.back().constData(), 100, y, C, 8, false});
        list2.push_back({kMesice[m - 1], 150, y, L, 8, false});
    }
    // The withholding tax settlement is kind 70. Its second sheet carries the number "2" at the
    // foot.
    porovnat(nakreslit<CBoSestDpzVS2VetaO>(
                 70, 2009,
                 [](const CBoSestDpzVS2VetaO& s, CAoSestStrana& strana) { s.DrawList2(strana); }),
             list2);

    // The heading of section III is written with a dash, that of section II on the other sheet
    // with a plain hyphen. They are different characters, and each table keeps the one its form
    // prints.
    std::vector<Text> list4 = {
        {"III. oddíl – vyrovnání odvodové povinnosti", 60, -60, L, 10, true},
        {"Č. ř.", 75, -190, L, 8, false},
        {"Odvodová povinnost", 190, -190, L, 8, false},
        {"1.", 110, -300, C, 8, false},
        {"2.", 110, -420, C, 8, false},
        {"3.", 110, -505, C, 8, false},
        {"Na dani bylo odvedeno (sl. 9 ř. 13 v oddílu II.)", 190, -420, L, 8, false},
        {"Vyúčtování sestavil", 60, -680, L, 8, true},
        {"telefon", 60, -810, L, 8, true},
        {"e-mail", 60, -930, L, 8, true},
        {"Počet příloh", 60, -2400, L, 8, false},
        {"Za finanční úřad údaje přezkoušel "
         "...................................................................................... "
         "dne ......................................................",
         110, -2730, L, 8, true, false, kDoMista},
        {"4", 1005, -2850, C, 6, false},
    };
    // The two amount columns have headings of the same shape, three lines at -160, -195 and -230,
    // one for the payer and one for the tax office.
    radky(list4, 1285, -160, 35, C, {"Údaje", "plátce daně", "(Kč)"});
    radky(list4, 1635, -160, 35, C, {"Údaje", "správce daně", "(Kč)"});
    // The first line is level with the row number "1." at -300, the second follows at -335, still
    // well above row 2 at -420.
    radky(
        list4, 190, -300, 35, L,
        {"Na dani mělo být odvedeno (sl. 8 ř. 13 v oddílu II.", "mínus sl. 6 ř. 13 v oddílu II.)"});
    // Here too the first line shares its height with the row number, "3." at -505. The minus sign
    // in "(označ. –)" is a dash, not a hyphen.
    radky(list4, 190, -505, 35, L,
          {"Přeplatek (označ. +), je-li ř. 2 větší než ř. 1",
           "Nedoplatek (označ. –), je-li ř. 1 větší než ř. 2"});
    // Two long lines across the sheet, at -2530 and -2565. They take the fitted form, since at
    // full width they could run past the right edge.
    radky(list4, 60, -2530, 35, L,
          {"Povinnou přílohou tohoto tiskopisu pro plátce, který v tomto zdaňovacím období (části "
           "zdaňovacího období) provedl podle § 38d odst. 8",
           "zákona opravy sražení, je „Příloha k Vyúčtování daně vybírané srážkou podle zvláštní "
           "sazby daně z příjmů fyzických osob“."},
          true);
    // Sheet 4 is drawn by a fresh report object, so nothing drawn for sheet 2 above can appear in
    // it.
    porovnat(nakreslit<CBoSestDpzVS2VetaO>(
                 70, 2009,
                 [](const CBoSestDpzVS2VetaO& s, CAoSestStrana& strana) { s.DrawList4(strana); }),
             list4);
}

// The first sheet of the withholding tax settlement, section I.
TEST(RozvrzeniDpzVd2Test, TheWithholdingTaxSettlementsFirstSheet)
{
    // No rows are computed on this sheet, so the table can be constant. The captions of related
    // fields share a height: the surname, first name and title at -1490, the three parts of a bank
    // account at -2365.
    const std::vector<Text> tabulka = {
        {"Při vyplnění tiskopisu postupujte, prosím, podle pokynů.", 1015, -70, C, 9, true},
        {"Finančnímu úřadu v, ve, pro", 210, -140, L, 8, false},
        {"01 Daňové identifikační číslo plátce", 210, -260, L, 8, true},
        {"otisk podacího razítka finančního úřadu", 1570, -490, C, 8, false},
        {"VYÚČTOVÁNÍ DANĚ", 1015, -650, C, 24, true},
        {"vybírané srážkou podle zvláštní sazby daně", 1015, -740, C, 14, true},
        {"z příjmů fyzických*) právnických*) osob", 1015, -810, C, 14, true},
        {"za zdaňovací období / za část zdaňovacího období*)", 1015, -875, C, 12, true},
        {"od", 665, -945, R, 12, true},
        {"do", 1145, -945, R, 12, true},
        {"01a Kód rozlišení Vyúčtování", 1560, -1070, L, 8, false},
        {"01b Datum", 1560, -1240, L, 8, false},
        {"I. oddíl - údaje o plátci daně", 210, -1400, L, 10, true},
        {"02 Fyzická osoba:", 210, -1450, L, 8, true},
        {"příjmení", 210, -1490, L, 8, false},
        {"jméno(-a)", 1060, -1490, L, 8, false},
        {"titul", 1760, -1490, L, 8, false},
        {"03 Právnická osoba:", 210, -1660, L, 8, true},
        {"název právnické osoby", 210, -1700, L, 8, false},
        {"04 Fyzická i právnická osoba:", 210, -1940, L, 8, true},
        {"adresa bydliště (místo trvalého pobytu) nebo sídlo", 210, -1980, L, 8, false},
        {"05 Lhůta pro podání daňového přiznání v průběhu zdaňovacího období", 210, -2140, L, 8,
         true},
        {"06 Čísla bankovních účtů, na které byly v období, za které předkládáte vyúčtování, "
         "odváděny částky sražené daně",
         210, -2310, L, 8, true, false, kDoMista},
        {"předčíslí bankovního účtu", 230, -2365, L, 8, true},
        {"číslo bankovního účtu", 820, -2365, L, 8, true},
        {"kód banky", 1400, -2365, L, 8, true},
        {"07 Bankovní spojení plátce", 210, -2660, L, 8, true},
        {"25 5466 MFin 5466 - vzor č. 12", 210, -2800, L, 6, false},
        {"*) nehodící se škrtněte", 1750, -2800, L, 6, false},
        {"1", 1015, -2840, C, 6, false},
    };
    // Sheet 1 is the only one of the form tested apart from the others; sheets 2 and 4 are
    // compared in the test above.
    porovnat(nakreslit<CBoSestDpzVS2VetaO>(
                 70, 2009,
                 [](const CBoSestDpzVS2VetaO& s, CAoSestStrana& strana) { s.DrawList1(strana); }),
             tabulka);
}

// The texts both bonus requests print alike: the boxes' captions, the prepared-by and
// telephone fields and the representative block's declaration.
std::vector<Text> zadostSpolecne()
{
    // Static because the returned rows are given pointers into these two texts. Local variables
    // would be gone when the function returns, and the callers compare the table after that. The
    // 117 dots are the length of the printed line and part of the expected text.
    static const QByteArray sestavil = "žádost sestavil " + QByteArray(117, '.');
    // Stands on the same line as the text above, from x 1480, with a shorter run of 45 dots.
    static const QByteArray telefon = "telefon " + QByteArray(45, '.');
    // Returned by value, so each test gets a table of its own and can add its form's texts without
    // affecting the other. A text belongs here only if both forms print it at the same place in
    // the same font.
    return {
        {"Finančnímu úřadu v, ve, pro", 210, -50, L, 8, false},
        {"Daňové identifikační číslo plátce daně", 210, -170, L, 8, false},
        {"otisk podacího razítka finančního úřadu", 1560, -360, C, 8, false},
        {"ŽÁDOST", 1090, -410, C, 24, true},
        {"Plátce daně", 210, -660, L, 8, false},
        {"Sídlo  /  Bydliště plátce daně", 210, -780, L, 8, false},
        {"Typ žádosti2)", 1090, -900, C, 12, true},
        {"běžná", 815, -950, R, 12, false},
        {"dodatečná", 1435, -950, R, 12, false},
        {sestavil.constData(), 240, -2015, L, 8, false, false, kDoMista},
        {telefon.constData(), 1480, -2015, L, 8, false, false, kDoMista},
        {"PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TÉTO ŽÁDOSTI JSOU PRAVDIVÉ A ÚPLNÉ", 1085,
         -2065, C, 9, true, false, kDoMista},
        {"A STVRZUJI JE SVÝM PODPISEM 8)", 1085, -2105, C, 9, true},
    };
}

// The request for the top-ups of the tax bonus of the annual reckoning: its fixed form.
TEST(RozvrzeniDpzVd2Test, TheBonusRequestForm)
{
    // Starts from the shared texts; what follows are those that name the annual top-up or are
    // listed for this form alone.
    std::vector<Text> tabulka = zadostSpolecne();
    // Rows 1 and 3 have captions of two lines, so their amounts' "Kč" stand lower than the row's
    // first line: row 1 begins at -1112 and its "Kč" is at -1130, row 3 begins at -1252 with "Kč"
    // at -1270. Row 2 has one line, and both are at -1200.
    tabulka.insert(
        tabulka.end(),
        {
            {"Přehled o vyplacených doplatcích na daňovém bonusu", 210, -1020, L, 8, false},
            {"ř. 1", 260, -1112, C, 8, false},
            {"ř. 2", 260, -1200, C, 8, false},
            {"ř. 3", 260, -1252, C, 8, false},
            {"ř. 4", 260, -1340, C, 8, false},
            {"Kč", 1920, -1130, L, 8, false},
            {"Kč", 1920, -1200, L, 8, false},
            {"Kč", 1920, -1270, L, 8, false},
            {"podle § 35d odst. 9 zákona o daních z příjmů1)", 1090, -510, C, 14, true},
            {"o poukázání chybějící částky vyplacené plátcem daně poplatníkům na doplatku", 1090,
             -570, C, 12, true, false, kDoMista},
            {"na daňovém bonusu z ročního zúčtování záloh a daňového zvýhodnění", 1090, -620, C, 12,
             true, false, kDoMista},
            {"Za zdaňovací období3)", 760, -1065, C, 8, false},
            {"Celková částka doplatku na daňovém bonusu vyplacená z ročního", 340, -1112, L, 8,
             false, false, kDoMista},
            {"zúčtování záloh a daňového zvýhodnění všem oprávněným zaměstnancům", 340, -1147, L, 8,
             false, false, kDoMista},
            {"Z toho uspokojeno z celkového objemu záloh na daň", 340, -1200, L, 8, false, false,
             kDoMista},
            {"Výše částky doplatku na daňovém bonusu z řádku 1", 340, -1252, L, 8, false, false,
             kDoMista},
            {"vyplacená z vlastních finančních prostředků plátce", 340, -1287, L, 8, false, false,
             kDoMista},
            {"Datum vyplacení doplatku na daňovém bonusu", 340, -1340, L, 8, false, false,
             kDoMista},
            {"a) Žádám o vrácení4) doplatku na daňovém bonusu vyplaceného z vlastních finančních "
             "prostředků (částka z řádku 3, popř. nižší)",
             210, -1430, L, 8, false, false, kDoMista},
            {"b) Žádám o převedení4) doplatku na daňovém bonusu vyplaceného z vlastních finančních "
             "prostředků z řádku 3 (popř. částky nižší):",
             210, -1630, L, 8, false, false, kDoMista},
            {"daně z příjmů fyzických osob ze závislé činnosti a z funkčních požitků", 245, -1950,
             L, 8, false, false, kDoMista},
            {"25 5246 MFin 5246 - vzor č. 4", 210, -2830, L, 6, false},
        });
    // The request is drawn for 2010, not 2009 as in the settlements. No year appears among the
    // expected texts of this form.
    porovnat(nakreslit<CBoSestZadostBonusR>(CBoSestZadostBonusR::kDruh, 2010,
                                            [](const CBoSestZadostBonusR& s,
                                               CAoSestStrana& strana) { s.DrawFormular(strana); }),
             tabulka);
}

// The request for the monthly bonuses (kind 72), "25 5241 MFin 5241 - vzor č. 4": the texts it
// has apart from the annual request's.
TEST(RozvrzeniDpzVd2Test, TheMonthlyBonusRequestForm)
{
    // The same shared texts as for the annual request, so a change in the common part shows up in
    // both tests.
    std::vector<Text> tabulka = zadostSpolecne();
    // The row numbers are spot-checked by the first and the last, "ř. 1" and "ř. 4", and "Kč" by
    // the one in row 3; their heights equal those of the annual request. The line with the period
    // differs in shape: the month's caption starts at 230 and the year's at 960, where the annual
    // form has a single centred caption.
    tabulka.insert(
        tabulka.end(),
        {
            {"Přehled o vyplacených měsíčních daňových bonusech", 210, -1020, L, 8, false},
            {"ř. 1", 260, -1112, C, 8, false},
            {"ř. 4", 260, -1340, C, 8, false},
            {"Kč", 1920, -1270, L, 8, false},
            {"podle § 35d odst. 5 zákona o daních z příjmů1)", 1090, -510, C, 14, true},
            {"o poukázání chybějící částky vyplacené plátcem daně poplatníkům", 1090, -570, C, 12,
             true, false, kDoMista},
            {"na měsíčních daňových bonusech", 1090, -620, C, 12, true},
            {"Za kalendářní měsíc3)", 230, -1065, L, 8, false},
            {"roku:", 960, -1065, L, 8, false},
            {"Celková částka měsíčního daňového bonusu vyplacená", 340, -1112, L, 8, false, false,
             kDoMista},
            {"za kalendářní měsíc všem oprávněným zaměstnancům", 340, -1147, L, 8, false, false,
             kDoMista},
            {"Z toho uspokojeno z celkového objemu záloh na daň", 340, -1200, L, 8, false, false,
             kDoMista},
            {"Výše částky měsíčního daňového bonusu z ř. 1", 340, -1252, L, 8, false, false,
             kDoMista},
            {"vyplacená z vlastních finančních prostředků", 340, -1287, L, 8, false, false,
             kDoMista},
            {"Datum vyplacení daňového bonusu", 340, -1340, L, 8, false, false, kDoMista},
            {"a) Žádám o vrácení4) měsíčního daňového bonusu vyplaceného z vlastních finančních "
             "prostředků (částka z řádku 3, popř. nižší)",
             210, -1430, L, 8, false, false, kDoMista},
            {"b) Žádám o převedení4) měsíčního daňového bonusu vyplaceného z vlastních finančních "
             "prostředků z řádku 3 (popř. částky nižší):",
             210, -1630, L, 8, false, false, kDoMista},
            {"povinností daně z příjmů fyzických osob ze závislé činnosti a z funkčních požitků",
             245, -1950, L, 8, false, false, kDoMista},
            {"25 5241 MFin 5241 - vzor č. 4", 210, -2830, L, 6, false},
        });
    // The class differs from the annual request's in its last letter only, so it is worth checking
    // that the type, its kDruh and the callback's parameter all name the same one.
    porovnat(nakreslit<CBoSestZadostBonusM>(CBoSestZadostBonusM::kDruh, 2010,
                                            [](const CBoSestZadostBonusM& s,
                                               CAoSestStrana& strana) { s.DrawFormular(strana); }),
             tabulka);
}

// The main form's part I second sheet and part II.
TEST(RozvrzeniDpzVd2Test, TheMainFormsPartOneContinuedAndPartTwo)
{
    // Column 9 is split into a date and an amount. Its number is centred over both parts: (1490 +
    // 1820) / 2 = 1655. The single columns follow in the loop below.
    std::vector<Text> list3 = {
        {"sl. 9", 1655, -400, C, 8, false},       {"dne", 1490, -450, C, 8, false},
        {"částka v Kč", 1820, -450, C, 8, false}, {"bylo odvedeno", 1655, -310, C, 8, false},
        {"2", 1015, -2840, C, 6, false},
    };
    static const struct
    {
        // Continues the numbering of the second sheet, which ends with "sl. 5a".
        const char* cislo;
        // Centre of the column, shared by its number and its unit; the headings below use the same
        // values.
        int x;
    } kSloupce[] = {{"sl. 5b", 150}, {"sl. 6", 470}, {"sl. 7", 810}, {"sl. 8", 1150}};
    // The same heights as on the second sheet, -400 and -450, so the table continues level from
    // one sheet to the next.
    for (const auto& c : kSloupce) {
        list3.push_back({c.cislo, c.x, -400, C, 8, false});
        list3.push_back({"částka v Kč", c.x, -450, C, 8, false});
    }
    // Unlike radky it takes the font size, since one of the headings needs 7 points, and it always
    // centres and uses the fitted form. y is a copy that the loop may change.
    const auto blok = [](std::vector<Text>& t, int x, int y, int krok, int body,
                         std::initializer_list<const char*> texty) {
        for (const char* r : texty) {
            t.push_back({r, x, y, C, body, false, false, kDoMista});
            y -= krok;
        }
    };
    // The longest heading: eight lines in 7 points, 2.9 mm apart, from -148 to -148 - 29 * 7 =
    // -351. The smaller size and the closer step keep it above the column number at -400.
    blok(list3, 150, -148, 29, 7,
         {"Celková částka", "vyplaceného měsíčního", "daňového bonusu", "a vyplaceného doplatku",
          "na daňovém bonusu", "(§ 35d odst. 4 a odst. 8", "a § 38i odst. 4 a odst. 5", "zákona)"});
    // Seven lines from -150 to -330, in 8 points with a step of 3 mm.
    blok(list3, 470, -150, 30, 8,
         {"Ostatní vrácené přeplatky", "na dani, dodatečně", "vyplacené měsíční", "daňové bonusy",
          "a doplatky na daňovém", "bonusu za předcházející", "zdaňovací období"});
    // Six lines leave room for the ordinary step of 3.5 mm: from -160 to -335.
    blok(list3, 810, -160, 35, 8,
         {"Na dani, zálohách na daň,", "daňových bonusech", "a příslušenství", "předepsaných",
          "finančním úřadem", "mělo být odvedeno"});
    // A heading shared by columns 8 and 9, so it is centred at 1480 between them and not on either
    // one. It takes the heights -165 and -200.
    blok(list3, 1480, -165, 35, 8,
         {"Na zálohách na daň po měsíční slevě, na dani, na předepsaném chybně",
          "vyplaceném daňovém bonusu a příslušenství"});
    // Column 8's own heading starts below the shared one, at -275, and ends at -345. The formula
    // in it uses dashes as minus signs.
    blok(list3, 1150, -275, 35, 8,
         {"mělo být odvedeno", "(sl. 2 + sl. 4 – sl. 5", "– sl. 5a – sl. 6 + sl. 7)"});
    // Third sheet of edition 15, with kind and year as for the first two.
    porovnat(nakreslit<CBoSestDpzVd2VetaO>(
                 65, 2009,
                 [](const CBoSestDpzVd2VetaO& s, CAoSestStrana& strana) { s.DrawList3(strana); }),
             list3);

    // The number at the foot is not the number of the drawing method: DrawList2 and DrawList3 both
    // print "2" and DrawList4 prints "3".
    std::vector<Text> list4 = {
        {"ČÁST II.", 70, -60, L, 9, true},
        {"Č. ř.", 120, -175, C, 8, false},
        {"Vyplní plátce", 1295, -160, C, 8, false},
        {"v Kč", 1295, -195, C, 8, false},
        {"Vyplní finanční úřad", 1645, -160, C, 8, false},
        {"v Kč", 1645, -195, C, 8, false},
        {"Vyúčtování", 60, -1415, L, 8, false},
        {"sestavil", 60, -1450, L, 8, false},
        {"telefon", 1150, -1450, L, 8, false},
        {"e-mail", 60, -1535, L, 8, false},
        {"Počet příloh", 70, -2655, L, 8, false},
        {"3", 1035, -2840, C, 6, false},
    };
    // The rows: number, top, the number's offset below it, the first line's offset, the step
    // and the text's first line.
    static const struct
    {
        // The printed row label. It is a text and not a counter because the rows 3a and 4a are
        // inserted among the numbered ones.
        const char* cislo;
        // Top of the row; the rows are 10 mm apart, from -240 to -1240.
        int horni;
        // Distance of the label below the top, as a positive number that is subtracted.
        int cisloPod;
        // Offset of the first text line, as a negative number that is added; the opposite sign
        // convention to the label's distance beside it.
        int dy;
        // Step to the second line: 35, or 30 in the rows 3, 3a and 4, which also start higher in
        // their row.
        int krok;
        // First line of the row's text, present in every row.
        const char* prvni;
        // Second line, or null where the text has only one, as in row 8.
        const char* druhy;
    } kRadky[] = {
        {"1.", -240, 20, -15, 35, "Na zálohách na dani po slevě za běžné zdaňovací období mělo být",
         "sraženo (sl. 2 ř. 13 v části I.)"},
        {"2.", -340, 20, -15, 35, "Úhrn zjištěných nedoplatků na dani v běžném zdaňovacím období",
         "za předcházející zdaňovací období (sl. 4 ř. 13 v části I)"},
        {"3.", -440, 10, -5, 30,
         "Úhrn přeplatků na dani z ročního zúčtování záloh na daň provedeného",
         "v běžném zdaňovacím období za předchozí zdaňovací období"},
        {"3a.", -540, 10, -5, 30, "Úhrn vyplacených měsíčních daňových bonusů podle § 35d",
         "odst. 4 zákona a vyplacených doplatků na daňovém bonusu"},
        {"4.", -640, 10, -5, 30,
         "Z úhrnu přeplatků na dani z ročního zúčtování záloh bylo v běžném",
         "zdaňovacím období na žádost finančním úřadem vráceno"},
        {"4a.", -740, 20, -15, 35, "Z úhrnu na řádku 3a bylo na žádost finančním úřadem poukázáno",
         "(vráceno nebo převedeno na nedoplatek jiné daně)"},
        {"5.", -840, 20, -15, 35, "Úhrn ostatních přeplatků na dani zjištěných v běžném zdaňovacím",
         "období za předcházející zdaňovací období (sl. 6 ř. 13 v části I)"},
        {"6.", -940, 20, -15, 35, "Úhrnná částka daně, záloh na daň a příslušenství předepsaných",
         "finančním úřadem v běžném zdaňovacím období (sl. 7 ř. 13 v části I.)"},
        {"7.", -1040, 20, -15, 35, "Rekapitulace",
         "(ř. 1 + ř. 2 – ř. 3 - ř. 3a + ř. 4 + ř. 4a – ř. 5 + ř. 6 v části II.)"},
        {"8.", -1140, 40, -35, 35, "Odvedeno na účet finančního úřadu (sl. 9 ř. 13 v části I.)",
         nullptr},
        {"9.", -1240, 20, -15, 35, "Přeplatek (označ +), je-li ř. 8 větší než ř. 7",
         "Nedoplatek (označ –), je-li ř. 8 menší než ř. 7"},
    };
    // Row 1 gives the label at -240 - 20 = -260 and the lines at -255 and -290. Row 3 gives -450,
    // -445 and -475. Row 8, with its single line, gives -1180 for the label and -1175 for the
    // text, which puts them near the middle of the row.
    for (const auto& r : kRadky) {
        list4.push_back({r.cislo, 120, r.horni - r.cisloPod, C, 8, false});
        list4.push_back({r.prvni, 200, r.horni + r.dy, L, 8, false, false, kDoMista});
        // Without this check a null pointer would go into the table as the text of row 8.
        if (r.druhy)
            list4.push_back({r.druhy, 200, r.horni + r.dy - r.krok, L, 8, false, false, kDoMista});
    }
    // Part II is on the fourth sheet, so the test ends with the last of the form's four drawing
    // methods.
    porovnat(nakreslit<CBoSestDpzVd2VetaO>(
                 65, 2009,
                 [](const CBoSestDpzVd2VetaO& s, CAoSestStrana& strana) { s.DrawList4(strana); }),
             list4);
}

} // namespace
