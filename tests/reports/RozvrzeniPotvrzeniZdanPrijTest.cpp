// The confirmation of taxable income against the layouts of its forms: every text of a form's
// table, where it stands, its alignment, size, weight and colour, as the print device draws
// the background and one employee's values for the printer.

#include "common/CAoSestParam.h"
#include "db/recordsets/ZsestDanPrijmy.h"
#include "reports/CAoSestPrvek.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "support/BunkyFormulare.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// One employee's record as the source writes it: two children, one invalidity and one school
// entry, the settlement not done and the declaration signed.
CAoDanPrijmyData zaznam(const char* rok)
{
    // The fields hold lists of items, one per line, and an item is known by its place in the list.
    // An item without a value therefore stays as an empty line, since dropping it would move the
    // later ones up a place.
    CAoDanPrijmyData d;
    // The year is set first because popl_text below copies it. The same text later picks the form
    // in kreslitRok, so one argument decides both the layout and the printed year.
    d.obdobi = QString::fromLatin1(rok);
    // The lines are name, birth number, address, postcode, the declaration's flag, the year and
    // the months it covers. For "2007" the text ends in "P", "2007" and "1-12". The flag has to be
    // the fifth line, which is also where the stroke test below puts its own.
    d.popl_text = QStringLiteral("Jan Novák\n800101/1234\nBrno, Dlouhá 1\n602 00\nP\n") + d.obdobi +
                  QStringLiteral("\n1-12\n");
    // The fourth amount is the sum of the first and third: 240 000 + 81 600 = 321 600. The sixth
    // line is empty, which keeps 4 140 in seventh place; the form of 2007 prints that in row 12,
    // the one of 2010 in row 13, and the one of 2004 not at all.
    d.bod1_5 = QStringLiteral("240 000\n1-12\n81 600\n321 600\n11 520\n\n4 140\n");
    // Lines come in pairs, the months and then the child with its birth number. Two pairs give two
    // rows in the sub-table: on the form of 2010 the first lies between -1420 and -1470, the
    // second between -1470 and -1520.
    d.bod6 = QStringLiteral("1-12\nPetr Novák 050505/1234\n3-12\nEva Nováková 085511/1234\n");
    // One pair of months and degree, built like the children's pairs, so it fills the first row of
    // its sub-table.
    d.bod7 = QStringLiteral("1-6\nIII\n");
    d.bod8 = QStringLiteral("1-6\nVUT Brno\n");
    // Four empty lines put the settlement's flag in fifth place. After it come two pairs of amount
    // and date and then two amounts. The form of 2004 prints the first pair, the form of 2005 both
    // pairs, and the forms of 2007, 2008 and 2010 all six values.
    d.bod9_10 = QStringLiteral("\n\n\n\nN\n1 200\n15.02.\n300\n16.02.\n900\n100\n");
    // The postcode is a line of its own, and the forms stack the lines below each other. On the
    // form of 2010 they stand 40 apart, at -2405, -2445, -2485 and -2525.
    d.adresa = QStringLiteral("Firma s.r.o.\nDlouhá 2\nBrno\n602 00\n");
    // The country prefix and the number are separate lines. The form of 2004 prints them as two
    // texts, "CZ" and "12345678", while the form of 2010 spreads the ten characters over ten
    // boxes.
    d.dic = QStringLiteral("CZ\n12345678\n");
    d.vyhotovil = QStringLiteral("Marie Účetní");
    d.telefon = QStringLiteral("541 000 000");
    // The date is the same for every year asked for, so the "2006" expected on the form of 2005
    // cannot have come from it: that is the record's year plus one.
    d.dne = QStringLiteral("12.02.2010");
    return d;
}

// The background and the values of the form of the record's year.
void kreslitRok(CBoSestPotvrzZdanPrij& s, const CAoDanPrijmyData& d)
{
    // The form is chosen from the year in the record itself, so a test picks a layout just by the
    // text it gives to zaznam.
    const int rok = CBoSestPotvrzZdanPrij::GetRok(d.obdobi);
    // The limits rise, and each branch relies on the ones above having failed. The year 2006 fails
    // "< 2005" and "< 2006" and passes "< 2008", so it gets the form named 2007, and years before
    // 2004 get the form of 2004.
    if (rok < 2005) {
        // The three oldest forms build their background in three calls, for texts, lines and
        // frames. Leaving one out would give an incomplete background even though the values would
        // still be filled in.
        s.BuildPozadi2004Texts();
        s.BuildPozadi2004Lines();
        s.BuildPozadi2004Frames();
        s.FillData2004(1, d);
    } else if (rok < 2006) {
        s.BuildPozadi2005Texts();
        s.BuildPozadi2005Lines();
        s.BuildPozadi2005Frames();
        s.FillData2005(1, d);
    } else if (rok < 2008) {
        // Reached for 2006 and 2007 alike, so a change to this form's layout affects both years.
        s.BuildPozadi2007Texts();
        s.BuildPozadi2007Lines();
        s.BuildPozadi2007Frames();
        s.FillData2007(1, d);
    } else if (rok < 2009) {
        // From this form on a single call builds the whole background. The values still go in by a
        // separate call, because background and data are two pages that the callers print or read
        // separately.
        s.BuildPozadi2008();
        s.FillData2008(1, d);
    } else if (rok < 2010) {
        s.BuildPozadi2009();
        s.FillData2009(1, d);
    } else {
        // The last branch has no upper limit: 2010 and every later year use this form.
        s.BuildPozadi2010();
        s.FillData2010(1, d);
    }
}

// The form of the record's year drawn as the report draws it, through a printer's device.
std::vector<CAoTistenyText> nakreslit(const CAoDanPrijmyData& d)
{
    // Zaznamenat lends the callback a device and returns the texts drawn on it. The report lives
    // entirely inside the callback, so it cannot outlast the device it draws on, and what comes
    // back is plain data the tests can search.
    return rozvrzeni_formulare::Zaznamenat([&d](CAoSestavyPrint& device) {
        CBoSestPotvrzZdanPrij s(14, nullptr, CAoSestParam());
        // The device is attached before the pages are built, because some positions follow its
        // font. The stroke test below reads the strokes' ends from the filled data page without
        // printing it, so those ends are already settled by then.
        s.SetPrint(&device);
        kreslitRok(s, d);
        // The background goes first and the values second, so the values lie over the form. Both
        // are drawn on the same device and end up in one list, where captions and values are told
        // apart by text and position.
        s.GetPozadi().Print({}, device);
        s.GetDataStrana().Print({}, device);
        // The device is detached before the report is destroyed at the end of the callback, so
        // that its destructor no longer has the device to reach for.
        s.SetPrint(nullptr);
    });
}

// Shared by the tables of the forms from 2005 on; the form of 2004 words this line differently and
// spells it out in its own table. The two literals join into one string, so the space at the end
// of the first is part of the expected text.
const char* const kZakon = "podle zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších "
                           "předpisů (dále jen \"zákon\")";

// Declared ahead because the test of the 2007 form calls it before its definition further down.
// The y passed in is the sheet's coordinate, negative downwards, as in the tables.
void znackaVMezere(const std::vector<CAoTistenyText>& texty, const char* popisek, int y,
                   const char* pred, const char* znacka);

// Every footnote number (the values are larger) stands in a gap of the captions of its line, clear
// of their words' glyphs (a tenth of a millimetre for the rounding of glyph boxes).
void znackyVMezerach(const std::vector<CAoTistenyText>& texty)
{
    // One digit and nothing else: row numbers such as "1." have a full stop and do not match.
    // Being static, the pattern is compiled once and shared by all calls.
    static const QRegularExpression kCislo(QStringLiteral("^[0-9]$"));
    for (const CAoTistenyText& znacka : texty) {
        // The size limit keeps out the digits of the tax number, which are also drawn one by one
        // but in 9 points. The title's mark in 8 points still passes, with 0.05 allowed for
        // rounding.
        if (!kCislo.match(znacka.text).hasMatch() || znacka.body > 8.05)
            continue;
        // The mark is compared with the words of the whole page, not just of its own line, so a
        // mark that slid into a neighbouring line is caught as well. A word far away simply has no
        // common area with it.
        for (const CAoTistenyText& t : texty)
            for (const auto& [slovo, box] : t.slova) {
                // A mark covers itself completely and would always fail, so it is skipped. The
                // test is by address and not by text, which means that another mark with the same
                // digit is still compared.
                if (&t == &znacka)
                    continue;
                // Disjoint boxes give an empty rectangle with width 0, which passes. An overlap
                // counts only if it exceeds 1 in both directions: 0.8 by 20 is a mere touch of two
                // edges and passes, 3 by 12 means the mark lies on the word and fails.
                const QRectF spolecne = box.intersected(znacka.inkoust);
                EXPECT_TRUE(spolecne.width() <= 1 || spolecne.height() <= 1)
                    << "\"" << znacka.text.toStdString() << "\" at " << znacka.uchyt.x() << ", "
                    << -znacka.uchyt.y() << " on \"" << slovo.toStdString() << "\" of \""
                    << t.text.toStdString() << "\"";
            }
    }
}

// The form for 2006 and 2007: every text at a fixed point.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2007)
{
    // The captions that end before a mark or the next caption have the room up to it.
    std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 815, -80, L, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a z funkčních požitků,", 1150, -170, C, 13,
         true},
        {"sražených zálohách na daň a daňovém zvýhodnění  )", 600, -220, L, 13, true},
        // Bold 10 points as the layout says, in the narrow face, the only one it fits in.
        {kZakon, 1150, -270, C, 10, true, false, kUzky},
        {"za období  . . . . . . . . . . . . . . .", 780, -340, L, 10, true},
        {"Jméno a příjmení", 300, -420, L, 8, false},
        {"poplatníka", 300, -450, L, 8, false},
        {"Rodné číslo  )", 1355, -450, L, 8, false, false, kDoMista},
        {"Adresa bydliště (místa trvalého pobytu)", 300, -500, L, 8, false},
        {"PSČ", 1660, -500, L, 8, false},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", 300, -550, L, 8, false, false,
         kDoMista, 915 - 300},
        {"- na zdaňovací období", 915, -550, L, 8, false, false, kDoMista, 1200 - 915},
        {")", 1210, -550, L, 8, false},
        {"- na tyto měsíce zdaňovacího období (číselné označení)", 915, -605, L, 8, false, false,
         kDoMista, 1630 - 915},
        {")", 1640, -605, L, 8, false},
        {"Úhrn příjmů ze závislé činnosti a funkčních požitků", 380, -680, L, 8, false},
        {"Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna               (§ 5 odst. 4 zákona)",
         380, -730, L, 8, false},
        {"Zúčtováno v měsících (číselné označení)", 380, -780, L, 8, false},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXX", 1510, -780, L, 8, false},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných v minulých zdaňovacích obdobích",
         380, -830, L, 8, false},
        {"Úhrn pojistného z příjmů uvedených na ř. 1 (§ 6 odst. 13 zákona)", 380, -880, L, 8,
         false},
        {"Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 2", 380, -930, L, 8, false},
        {"Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 4", 380, -980, L, 8, false},
        {"Základ daně", 380, -1030, L, 8, false},
        {"(ř. 2 + ř. 4 - ř. 6 - ř. 7)", 550, -1030, L, 8, false},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 1", 380, -1080, L, 8, false},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 2", 380, -1130, L, 8, false},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 4", 380, -1180, L, 8, false,
         false, kDoMista, 1140 - 380},
        {")", 1150, -1180, L, 8, false},
        {"Úhrn vyplacených měsíčních daňových bonusů", 380, -1230, L, 8, false},
        {"13.", 280, -1280, L, 8, false},
        {"Děti uplatněné jako", 380, -1280, L, 8, false},
        {"vyživované pro účely", 380, -1320, L, 8, false},
        {"daňového zvýhodnění podle", 380, -1360, L, 8, false},
        {"§ 35c a § 35d zákona", 380, -1400, L, 8, false},
        {"Jméno - rodné číslo", 1370, -1275, L, 8, false},
        {"14.", 280, -1570, L, 8, false},
        {"Invalidita (ZTP/P) poplatníka", 380, -1565, L, 8, false},
        {"uplatněná jako sleva na", 380, -1602, L, 8, false},
        {"dani podle § 35ba odst. 1", 380, -1639, L, 8, false},
        {"písm. c) až e) zákona", 380, -1676, L, 8, false},
        {"pro snížení záloh na daň", 380, -1713, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1340, -1565, L, 8, false},
        {"15.", 280, -1770, L, 8, false},
        {"Soustavná příprava na budou-", 380, -1770, L, 8, false},
        {"cí povolání poplatníka uplatně-", 380, -1807, L, 8, false},
        {"ná jako sleva na dani podle", 380, -1844, L, 8, false},
        {"§ 35ba odst. 1 písm. f) zákona", 380, -1881, L, 8, false},
        {"pro snížení záloh na daň", 380, -1918, L, 8, false},
        {"Škola", 1470, -1765, L, 8, false},
        {"16.", 280, -1970, L, 8, false},
        {"Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo   ) provedeno s tímto "
         "výsledkem:",
         380, -1970, L, 8, false},
        {"Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve výši", 380, -2030,
         L, 7, false},
        {"Kč byl vrácen poplatníkovi dne", 1390, -2030, L, 7, false},
        {"Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši", 380, -2080, L, 7, false},
        {"Kč byl vrácen poplatníkovi dne", 1390, -2080, L, 7, false},
        {"z toho činí přeplatek na dani po slevě", 380, -2130, L, 7, false},
        {"Kč", 1950, -2130, L, 7, false},
        {"z toho činí doplatek na daňovém bonusu   )   )/přeplacená částka na daňovém bonusu   "
         ")   )",
         380, -2180, L, 7, false},
        {"Kč", 1950, -2180, L, 7, false},
        {"Jméno a adresa plátce", 250, -2265, L, 8, false},
        {"Vyhotovil:", 1290, -2265, L, 8, false},
        {"Číslo telefonu:", 1290, -2380, L, 8, false},
        {"Dne:", 1290, -2500, L, 8, false},
        {"Daňové identifikační číslo plátce", 250, -2500, L, 8, false},
        {"C", 260, -2540, L, 8, false},
        {"Z", 310, -2540, L, 8, false},
        {"Podpis a otisk razítka plátce", 1340, -2860, L, 7, false},
        {"25 5460 MFin 5460 - vzor č. 15", 250, -2860, L, 5, false},
        {"Od - do", 830, -1275, L, 8, false},
        {"Od - do", 830, -1565, L, 8, false},
        {"Od - do", 830, -1765, L, 8, false},
        {"2", 1505, -450, L, 5, false},
        {"3", 1200, -550, L, 5, false},
        {"3", 1630, -605, L, 5, false},
        {"5", 1140, -1180, L, 5, false},
        {"3", 1140, -1972, L, 5, false},
        // The values.
        {"2008", 1040, -730, L, 8, false},
        {"2007", 1250, -340, L, 10, true},
        {"Jan Novák", 550, -440, L, 9, true},
        {"800101/1234", 1600, -440, L, 9, true},
        {"Brno, Dlouhá 1", 815, -485, L, 9, true},
        {"602 00", 1760, -485, L, 9, true},
        {"1-12", 1100, -780, L, 9, true},
        {"Petr Novák 050505/1234", 1050, -1315, L, 9, true},
        {"Eva Nováková 085511/1234", 1050, -1365, L, 9, true},
        {"3-12", 880, -1365, C, 9, true},
        {"III", 1050, -1610, L, 9, true},
        {"VUT Brno", 1050, -1820, L, 9, true},
        {"1 200", 1360, -2015, R, 8, true},
        {"15.02.", 1750, -2015, L, 8, true},
        {"300", 1360, -2065, R, 8, true},
        {"16.02.", 1750, -2065, L, 8, true},
        {"900", 1910, -2115, R, 8, true},
        {"100", 1910, -2165, R, 8, true},
        {"Marie Účetní", 1350, -2310, L, 9, true},
        {"541 000 000", 1350, -2430, L, 9, true},
        {"12.02.2010", 1350, -2540, L, 9, true},
        {"Firma s.r.o.", 300, -2310, L, 9, true},
        {"Dlouhá 2", 300, -2350, L, 9, true},
        {"Brno", 300, -2390, L, 9, true},
        {"1", 365, -2540, L, 9, true},
        {"8", 715, -2540, L, 9, true},
    };
    // Rows 1 to 12: the number at 28 mm, the values right-aligned at 190 mm.
    static const char* const kCisla[12] = {"1.", "2.", "3.", "4.",  "5.",  "6.",
                                           "7.", "8.", "9.", "10.", "11.", "12."};
    // The twelve rows are 50 apart, so the number's place follows from the row: row 1 at -680, row
    // 8 at -680 - 350 = -1030, row 12 at -1230, level with their labels in the table above. Rows
    // 13 to 16 vary in height and have their numbers listed there.
    for (int n = 1; n <= 12; ++n)
        tabulka.push_back({kCisla[n - 1], 280, -680 - 50 * (n - 1), L, 8, false});
    static const struct
    {
        // Counted from 1, as printed on the form. Row 3 is absent because it holds months instead
        // of an amount, and its "1-12" is in the table above with its own position.
        int radek;
        // Several rows show the same item of the record: 240 000 stands in rows 1 and 2, 81 600 in
        // rows 5 and 6, 11 520 in rows 9 and 10. The zeros of rows 4, 7 and 11 are not in the
        // record at all.
        const char* hodnota;
    } kHodnoty[] = {{1, "240 000"}, {2, "240 000"}, {4, "0"},       {5, "81 600"},
                    {6, "81 600"},  {7, "0"},       {8, "321 600"}, {9, "11 520"},
                    {10, "11 520"}, {11, "0"},      {12, "4 140"}};
    // The same formula as for the row numbers, so a value and its number are expected on one line.
    // 4 140 in row 12, for instance, belongs at -680 - 550 = -1230.
    for (const auto& h : kHodnoty)
        tabulka.push_back({h.hodnota, 1900, -680 - 50 * (h.radek - 1), R, 9, true});
    // The recording is kept in a variable because the checks on the footnote marks below search it
    // again after the table has been compared.
    const std::vector<CAoTistenyText> texty = nakreslit(zaznam("2007"));
    // The comparison returns a list of differences instead of stopping at the first one, so a
    // single run shows everything that moved.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The marks whose gaps the device's font moves off the form's points stand where the gaps
    // fall: the title's "1", the declaration's "3" and "4" and the four of the bonus's line.
    znackaVMezere(texty, "sražených zálohách na daň a daňovém zvýhodnění  )", -220, "zvýhodnění",
                  "1");
    // This caption has two gaps for marks, so each is named by the word before it: "3" belongs
    // after "nepodepsal" and "4" after "prohlášení". Both calls look at the same line, at -550.
    znackaVMezere(texty, "Poplatník podepsal - nepodepsal   ) prohlášení  )", -550, "nepodepsal",
                  "3");
    znackaVMezere(texty, "Poplatník podepsal - nepodepsal   ) prohlášení  )", -550, "prohlášení",
                  "4");
    // Counts the texts equal to the mark on the line at y. The recorded positions grow downwards
    // and the table's y is negative, so their sum is near 0 on the right line: 2180 + (-2180) = 0.
    const auto naRadku = [&texty](const char* znacka, int y) {
        return std::count_if(texty.begin(), texty.end(), [&](const CAoTistenyText& t) {
            return t.text == QString::fromLatin1(znacka) && std::abs(t.uchyt.y() + y) < 1;
        });
    };
    // The bonus caption has four brackets, two for each of its halves, and each half carries a "3"
    // and a "6". With a digit repeated, the count shows that neither copy is missing.
    EXPECT_EQ(naRadku("3", -2180), 2);
    EXPECT_EQ(naRadku("6", -2180), 2);
    // The counts above look at the line but not at the horizontal place. This call adds that the
    // marks stand clear of the words, so the two checks are needed together.
    znackyVMezerach(texty);
}

// The stroke over the word that does not apply falls on that word where the device's font puts
// it: a settlement not done ("N") strikes "bylo", one done ("B") "nebylo"; a declaration not
// signed ("N") strikes "podepsal", a signed one "nepodepsal". Form by form, the stroke covers
// at least half of its word's glyphs and hardly touches the other word.
TEST(RozvrzeniPotvrzeniZdanPrijTest, EachStrokeStrikesTheWordItMeans)
{
    // Each row is one record and its expected outcome. The older forms print "bylo - nebylo" and
    // the ones from 2007 on "nebylo - bylo", so the same flag strikes the left word on one form
    // and the right word on another.
    const struct
    {
        // Given to zaznam and so also the choice of form: "2004" and "2005" reach the two oldest
        // layouts.
        const char* rok;
        // The declaration's flag, set in every case, so each record has the declaration's stroke
        // even when the settlement is what the case is about.
        const char* prohlaseni;
        // The settlement's flag. An empty text leaves that item blank, which means no stroke
        // there, and the case then checks the declaration's words instead.
        const char* zuctovani;
        // The word expected under the stroke. It must belong to the same caption as the word kept,
        // because the two are looked up together.
        const char* preskrtnute;
        const char* ponechane;
    } pripady[] = {
        {"2009", "P", "N", "bylo", "nebylo"},        {"2009", "P", "B", "nebylo", "bylo"},
        {"2009", "N", "", "podepsal", "nepodepsal"}, {"2009", "P", "", "nepodepsal", "podepsal"},
        {"2010", "P", "N", "bylo", "nebylo"},        {"2010", "P", "B", "nebylo", "bylo"},
        {"2010", "N", "", "podepsal", "nepodepsal"}, {"2008", "P", "N", "bylo", "nebylo"},
        {"2008", "P", "B", "nebylo", "bylo"},        {"2008", "N", "", "podepsal", "nepodepsal"},
        {"2007", "P", "N", "bylo", "nebylo"},        {"2007", "P", "B", "nebylo", "bylo"},
        {"2007", "N", "", "podepsal", "nepodepsal"}, {"2007", "P", "", "nepodepsal", "podepsal"},
        {"2005", "P", "N", "bylo", "nebylo"},        {"2005", "P", "B", "nebylo", "bylo"},
        {"2005", "N", "", "podepsal", "nepodepsal"}, {"2004", "P", "N", "bylo", "nebylo"},
        {"2004", "P", "B", "nebylo", "bylo"},        {"2004", "N", "", "podepsal", "nepodepsal"},
    };
    for (const auto& c : pripady) {
        // Names the case in every failure message inside the loop, for example "2009 strikes
        // bylo", as the rows share all the assertions below.
        SCOPED_TRACE(std::string(c.rok) + " strikes " + c.preskrtnute);
        // Starts from the full record so that the year and the other fields stay filled, and then
        // replaces the two fields that hold the flags.
        CAoDanPrijmyData d = zaznam(c.rok);
        // The flag stays the fifth line, as in zaznam; the items after it are left empty. A lost
        // line break here would make the report take another item for the flag.
        d.popl_text = QStringLiteral("Jan Novák\n800101/1234\nBrno\n602 00\n") +
                      QString::fromLatin1(c.prohlaseni) + QStringLiteral("\n\n\n");
        // Four empty lines again put the flag in fifth place, and the amounts and dates after it
        // are blank. With an empty flag the field consists of line breaks alone.
        d.bod9_10 = QStringLiteral("\n\n\n\n") + QString::fromLatin1(c.zuctovani) +
                    QStringLiteral("\n\n\n\n\n\n\n");
        // Left and right end of each stroke in tenths of a millimetre, in the order of the data
        // page. It is declared outside the callback because the report, and its page with it, is
        // gone once the callback returns.
        std::vector<std::pair<int, int>> tahy;
        const std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
                CBoSestPotvrzZdanPrij s(14, nullptr, CAoSestParam());
                // The device has to be known before the record is filled in, since the strokes are
                // placed by where its font puts the words.
                s.SetPrint(&device);
                kreslitRok(s, d);
                // Only the background is printed: the captions are the one thing needed from the
                // device. The data page is read below as a list of elements, so its texts never
                // mix with the captions in the recording.
                s.GetPozadi().Print({}, device);
                // The elements are visited in page order, and the choice between front and back
                // further down depends on it. A pair must run from left to right, because the
                // overlap computed later would be 0 for a reversed one.
                for (const CAoSestPrvek& p : s.GetDataStrana().Prvky())
                    if (p.Kind() == -4 && p.B() != 0)
                        tahy.emplace_back(p.X(), p.X() + p.A());
                s.SetPrint(nullptr);
            });
        // The word's glyphs on the caption that holds both words.
        const auto slovo = [&texty, &c](const char* hledane) {
            // The partner of the word asked for: for the struck word it is the kept one, and the
            // other way round. Wrapping one side in QByteArray makes this compare the characters,
            // whereas two plain pointers would be compared by address.
            const QString jine = QString::fromLatin1(
                QByteArray(hledane) == c.preskrtnute ? c.ponechane : c.preskrtnute);
            for (const CAoTistenyText& t : texty) {
                // Reset for each caption along with the flag below, so that one word from one
                // caption and its partner from another never add up to a match.
                QRectF nalezene;
                bool druhe = false;
                for (const auto& [w, box] : t.slova) {
                    // A prefix is compared because a word can have a mark attached, as in "bylo3)"
                    // on the form of 2008. The prefix still separates the pairs: "nebylo" does not
                    // begin with "bylo", nor "nepodepsal" with "podepsal", though both contain the
                    // shorter word.
                    if (w.startsWith(QString::fromLatin1(hledane)))
                        nalezene = box;
                    // Once the partner has been seen the flag stays set for the rest of the
                    // caption, so the order of the two words does not matter.
                    druhe = druhe || w.startsWith(jine);
                }
                // Decided after all words of the caption have been looked at, since the partner
                // may come after the word sought.
                if (!nalezene.isNull() && druhe)
                    return nalezene;
            }
            // A null box tells the caller that the word was not found, and the assertions below
            // stop the test on it.
            return QRectF();
        };
        const QRectF preskrtnute = slovo(c.preskrtnute);
        const QRectF ponechane = slovo(c.ponechane);
        // Needed before the measuring: a null box has width 0, so the demand for half of its width
        // would be met by an overlap of 0 and the case would pass without having checked anything.
        ASSERT_FALSE(preskrtnute.isNull());
        ASSERT_FALSE(ponechane.isNull());
        // One stroke for the declaration, and a second if the settlement's flag is given. The
        // check comes before front and back, which must not be called on an empty vector.
        ASSERT_EQ(tahy.size(), c.zuctovani[0] ? 2u : 1u);
        // The declaration's stroke comes before the settlement's on the data page. A case with a
        // settlement flag therefore looks at the last stroke, and a case without one at the only
        // stroke there is.
        const auto [x1, x2] = c.zuctovani[0] ? tahy.back() : tahy.front();
        // The two ends are copied under their own names because x1 and x2 are structured bindings,
        // which a lambda cannot capture directly before C++20.
        const auto prekryv = [x1 = x1, x2 = x2](const QRectF& box) {
            // Length of the common part of two intervals, cut off at 0 where they do not meet. A
            // stroke from 700 to 760 over a word from 690 to 750 shares 750 - 700 = 50; against a
            // word from 780 to 840 the difference is -20 and becomes 0.
            return std::max(0.0,
                            std::min<double>(x2, box.right()) - std::max<double>(x1, box.left()));
        };
        // Half the width is enough, so the stroke may be shorter than the word or sit a little to
        // one side. A word 60 wide has to be covered for at least 30.
        EXPECT_GE(prekryv(preskrtnute), preskrtnute.width() / 2)
            << x1 << "-" << x2 << " over " << preskrtnute.left() << "-" << preskrtnute.right();
        // A seventh of the word left standing may be touched, as the two words are neighbours and
        // the stroke may reach past the gap. For a word 84 wide that allows 12, far less than
        // half, so the two checks cannot both hold for a stroke over the wrong word.
        EXPECT_LE(prekryv(ponechane), ponechane.width() / 7)
            << x1 << "-" << x2 << " over " << ponechane.left() << "-" << ponechane.right();
    }
}

// The row labels of a cell form (at x 39 mm, above the settlement row's top `ySouhrn`) end
// before the value column at 149.5 mm above the sub-tables' top `yPodtabulek`, and before the
// sub-tables at 77 mm below it.
void popiskyVMiste(const std::vector<CAoTistenyText>& texty, const std::vector<Text>& tabulka,
                   int yPodtabulek, int ySouhrn)
{
    // Goes by the expected table instead of the recording, because the table's x and y say which
    // texts are row labels. The recorded text then supplies the real width in the device's font.
    for (const Text& r : tabulka) {
        // Labels are picked by their exact x of 390, the heading is left out by y above -700, and
        // so is everything from the settlement row down. On the form of 2010 that row's label lies
        // at -1990, exactly the limit passed in, and "<=" excludes it.
        if (r.x != 390 || r.y > -700 || r.y <= ySouhrn)
            continue;
        // The limit depends on which side of the sub-tables' top the label lies. With -1410 on the
        // form of 2009, the label at -1370 may reach to 1495, while "Děti uplatněné jako" at -1420
        // has to end by 770.
        const int hranice = r.y > yPodtabulek ? 1495 : 770;
        for (const CAoTistenyText& t : texty)
            if (t.text == QString::fromUtf8(r.text)) {
                // Measured at the right edge of the glyphs and not computed from the anchor, so a
                // wider font on another device shows up here even if the label starts at the right
                // point.
                EXPECT_LE(t.inkoust.right(), hranice) << r.text;
            }
    }
}

// The footnote mark drawn on the line of the caption at y stands in the gap after its word
// `pred`, clear of that word and of the ")" after the gap.
void znackaVMezere(const std::vector<CAoTistenyText>& texty, const char* popisek, int y,
                   const char* pred, const char* znacka)
{
    // Adds the caption and the mark to the failure messages, because several calls in one test run
    // through the same lines here.
    SCOPED_TRACE(std::string(popisek) + " / " + znacka);
    // Both boxes start out null and are filled together, so checking the first one below is enough
    // for both.
    QRectF slovo;
    QRectF zavorka;
    for (const CAoTistenyText& t : texty) {
        // The line is compared as well as the text. The recorded y is positive and the table's
        // negative, so a caption on the right line gives a sum near 0, and 1 is allowed for
        // rounding.
        if (t.text != QString::fromUtf8(popisek) || std::abs(t.uchyt.y() + y) > 1)
            continue;
        // The word must have a successor, since the gap is the space between the two. The
        // condition is written as i + 1 < size because size - 1 would wrap around for a caption
        // without words.
        for (std::size_t i = 0; i + 1 < t.slova.size(); ++i)
            if (t.slova[i].first == QString::fromUtf8(pred)) {
                slovo = t.slova[i].second;
                // The word after the named one is the bracket that closes the gap. This works
                // because words are split at spaces, and the captions passed in have a space
                // before that bracket.
                zavorka = t.slova[i + 1].second;
            }
    }
    // Stops this function if the caption, or the word in it, was not found; the checks below would
    // measure against null boxes. As with any fatal assertion in a helper, the calling test
    // carries on after it.
    ASSERT_FALSE(slovo.isNull());
    // Remembers whether a mark was met at all, because the checks inside the loop say nothing if
    // no text qualifies.
    bool nalezena = false;
    for (const CAoTistenyText& t : texty) {
        // A candidate must lie between the left edge of the word and the right edge of the
        // bracket, so the same digit in another gap of the line is passed over. The range is wider
        // than the gap on purpose: a mark lying partly on the word is still found and then fails
        // with its position.
        if (t.text != QString::fromLatin1(znacka) || std::abs(t.uchyt.y() + y) > 1 ||
            t.inkoust.left() < slovo.left() || t.inkoust.right() > zavorka.right())
            continue;
        nalezena = true;
        // A tenth of a millimetre for the rounding of glyph boxes.
        EXPECT_GE(t.inkoust.left(), slovo.right() - 1);
        // The other side of the gap, with the same allowance. Together the two checks hold the
        // mark between the right edge of the word and the left edge of the bracket.
        EXPECT_LE(t.inkoust.right(), zavorka.left() + 1);
    }
    // Without this a mark that is missing, or that stands outside the range, would pass unnoticed.
    EXPECT_TRUE(nalezena);
}

// Every footnote number but the title's bold one is a small 5-point digit.
void poznamkyMale(const std::vector<CAoTistenyText>& texty)
{
    // One or two digits and nothing else. Row numbers have a full stop, amounts such as "240 000"
    // a space and years four digits, so none of them match.
    static const QRegularExpression kCislo(QStringLiteral("^[0-9]{1,2}$"));
    for (const CAoTistenyText& t : texty) {
        // Skipping bold text passes over the title's mark and also the values that look like
        // marks: the "0" in the amount rows and the single digits of the tax number are bold.
        if (!kCislo.match(t.text).hasMatch() || t.tucne)
            continue;
        // 5 points within 0.05. The message gives the position with y turned negative again, so
        // that it can be looked up directly in the tables.
        EXPECT_NEAR(t.body, 5, 0.05)
            << t.text.toStdString() << " at " << t.uchyt.x() << ", " << -t.uchyt.y();
    }
}

// The form for 2009: its cells placed from the page rectangle, the values in the cells. The
// footnote numbers that follow a caption's pieces stand where the device's font ends the piece,
// in 5 points.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2009)
{
    // Row 2's label has the year 2010 inside the caption here, while the forms of 2005, 2007 and
    // 2008 expect the following year as a separate text. A few values are listed as samples; the
    // other checks of this test deal with the room the captions have.
    std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 1145, -115, C, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a z funkčních požitků,", 1145, -195, C, 13,
         true},
        {"sražených zálohách na daň a daňovém zvýhodnění  )", 1145, -255, C, 13, true},
        {kZakon, 1145, -315, C, 10, true, false, kUzky},
        {"za období  . . . . . . . . . . . . . . .", 1065, -380, C, 10, true},
        {"Jméno a příjmení", 310, -440, L, 8, false},
        {"poplatníka", 310, -470, L, 8, false},
        {"Rodné číslo  )", 1380, -470, L, 8, false, false, kDoMista},
        {"Adresa bydliště (místa trvalého pobytu)", 310, -520, L, 8, false, false, kDoMista},
        {"PSČ", 1680, -520, L, 8, false},
        {"- na zdaňovací období", 940, -570, L, 8, false},
        {"- na tyto měsíce zdaňovacího období (číselné označení)", 940, -620, L, 8, false},
        {"Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků", 390, -710, L, 8, false,
         false, kDoMista},
        {"Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna 2010 (§ 5 odst. 4 zákona)", 390, -760,
         L, 8, false, false, kDoMista},
        {"Zúčtováno v měsících (číselné označení)", 390, -810, L, 8, false, false, kDoMista},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných", 390, -860, L, 8, false, false,
         kDoMista},
        {"ve zdaňovacích obdobích 2005-2007", 390, -895, L, 8, false, false, kDoMista},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných ve zdaňovacím období 2008", 390,
         -940, L, 8, false, false, kDoMista},
        {"Úhrn povinného pojistného z příjmů uvedených na ř. 2", 390, -990, L, 8, false, false,
         kDoMista},
        {"(§ 6 odst. 13 zákona)", 390, -1025, L, 8, false},
        {"Úhrn pojistného, které byl povinen platit zaměstnavatel z příjmů uvedených na ř. 5", 390,
         -1070, L, 8, false, false, kDoMista},
        {"Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6 + ř. 7)", 390, -1120, L, 8, false, false,
         kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 2", 390, -1170, L, 8, false,
         false, kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 4", 390, -1220, L, 8, false,
         false, kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 5", 390, -1270, L, 8, false,
         false, kDoMista},
        {"Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11)", 390, -1320, L, 8, false, false,
         kDoMista},
        {"Úhrn vyplacených měsíčních daňových bonusů", 390, -1370, L, 8, false, false, kDoMista},
        {"Děti uplatněné jako", 390, -1420, L, 8, false, false, kDoMista},
        {"vyživované pro účely", 390, -1455, L, 8, false, false, kDoMista},
        {"daňového zvýhodnění podle", 390, -1490, L, 8, false, false, kDoMista},
        {"§ 35c a § 35d zákona", 390, -1525, L, 8, false, false, kDoMista},
        {"Invalidita (ZTP/P) poplatníka", 390, -1670, L, 8, false, false, kDoMista},
        {"uplatněná jako sleva na", 390, -1705, L, 8, false, false, kDoMista},
        {"dani podle § 35ba odst. 1", 390, -1740, L, 8, false, false, kDoMista},
        {"písm. c) až e) zákona", 390, -1775, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1810, L, 8, false, false, kDoMista},
        {"Soustavná příprava na budou-", 390, -1865, L, 8, false, false, kDoMista},
        {"cí povolání poplatníka uplatně", 390, -1895, L, 8, false, false, kDoMista},
        {"-ná jako sleva na dani podle", 390, -1925, L, 8, false, false, kDoMista},
        {"§ 35ba odst. 1 písm. f) zákona", 390, -1955, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1985, L, 8, false, false, kDoMista},
        {"Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo", 390, -2030, L, 8, false},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXX", 1757, -810, C, 8, false},
        {"Od - do", 840, -1420, L, 8, false},
        {"Jméno - rodné číslo", 1520, -1420, C, 8, false},
        {"Od - do", 840, -1670, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1520, -1670, C, 8, false},
        {"Od - do", 840, -1870, L, 8, false},
        {"Škola", 1520, -1870, C, 8, false},
        {"Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve výši", 390, -2100,
         L, 8, false, false, kDoMista},
        {"Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši", 390, -2145, L, 8, false, false,
         kDoMista},
        {"z toho činí přeplatek na dani po slevě", 390, -2190, L, 8, false, false, kDoMista},
        {"z toho činí doplatek na daňovém bonusu", 390, -2235, L, 8, false, false, kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2100, L, 8, false, false, kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2145, L, 8, false, false, kDoMista},
        {"Kč", 1970, -2190, L, 8, false},
        {"Kč", 1970, -2235, L, 8, false},
        {"Toto potvrzení nahrazuje potvrzení vydané dne...................................", 270,
         -2315, L, 8, true},
        {"Jméno a adresa plátce", 270, -2350, L, 8, false},
        {"Daňové identifikační číslo plátce", 270, -2550, L, 8, false},
        {"Vyhotovil:", 1310, -2350, L, 8, false},
        {"Číslo telefonu:", 1310, -2455, L, 8, false},
        {"Dne:", 1310, -2555, L, 8, false},
        {"Podpis a otisk razítka plátce", 1500, -2870, C, 8, false},
        {"25 5460 MFin 5460 - vzor č. 17", 270, -2850, L, 6, false},
        // The values.
        {"2009", 1320, -380, L, 10, true},
        {"Firma s.r.o.", 290, -2390, L, 8, true},
        {"Dlouhá 2", 290, -2430, L, 8, true},
        {"C", 290, -2599, L, 9, true},
        {"Z", 340, -2599, L, 9, true},
        {"1", 390, -2599, L, 9, true},
    };
    for (int n = 1; n <= 17; ++n) {
        // Tops of the rows, which are not evenly spaced: row 4 is 80 high, from -850 to -930,
        // because its label takes two lines, at -860 and -895. A formula with a fixed step, as on
        // the form of 2007, would not work here.
        static const int kHorni[17] = {-700,  -750,  -800,  -850,  -930,  -980,
                                       -1060, -1110, -1160, -1210, -1260, -1310,
                                       -1360, -1410, -1660, -1860, -2020};
        static const char* const kCisla[17] = {"1.",  "2.",  "3.",  "4.",  "5.",  "6.",
                                               "7.",  "8.",  "9.",  "10.", "11.", "12.",
                                               "13.", "14.", "15.", "16.", "17."};
        // The number is centred at 320 and stands 10 below the top of its row. For row 14 that
        // gives -1410 - 10 = -1420, the line of "Děti uplatněné jako".
        tabulka.push_back({kCisla[n - 1], 320, kHorni[n - 1] - 10, C, 8, false});
    }
    const std::vector<CAoTistenyText> texty = nakreslit(zaznam("2009"));
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The captions stay in their room: the rows' labels left of the value column, the labels
    // of rows 14 to 16 left of their sub-tables, the address's caption before the address, the
    // result lines before the cells of their amounts.
    const auto pravyOkraj = [&texty](const char* text) {
        // Returns the edge of the first text that matches, so it suits texts that occur once on
        // the page.
        for (const CAoTistenyText& t : texty)
            if (t.text == QString::fromUtf8(text))
                return t.inkoust.right();
        // A caption that was not drawn gets a huge right edge, so each "ends before" check on it
        // fails instead of passing by accident.
        return 1e9;
    };
    const auto levyOkraj = [&texty](const char* text) {
        for (const CAoTistenyText& t : texty)
            if (t.text == QString::fromUtf8(text))
                return t.inkoust.left();
        // The counterpart for left edges: a missing value yields a huge negative number, and no
        // caption can end before that.
        return -1e9;
    };
    // The two limits are the tops of rows 14 and 17 from the list above, where the sub-tables
    // begin and where the settlement starts.
    popiskyVMiste(texty, tabulka, -1410, -2020);
    // Both sides are measured from the recording, not taken from the table, so what is tested is
    // that caption and address do not collide in the device's font, wherever exactly they stand.
    EXPECT_LE(pravyOkraj("Adresa bydliště (místa trvalého pobytu)"), levyOkraj("Brno, Dlouhá 1"));
    // The first result line may run to 1340 and the second, checked next, just to 1070. Its amount
    // has the wider cell, as the cells of the form of 2010 show: 1340 to 1460 against 1070 to
    // 1460.
    EXPECT_LE(pravyOkraj("Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve "
                         "výši"),
              1340);
    EXPECT_LE(pravyOkraj("Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši"), 1070);
    poznamkyMale(texty);
}

// The settlement made in the current month for last year's tax: the refund's date cells of
// row 17 read "KONTROLNÍ TISK" (the pay date is not yet fixed). On the forms of 2009 and 2010
// the text stands whole within its cell, after the end of "Kč byl vrácen poplatníkovi dne",
// never over it.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheCheckPrintsDateStaysInItsCell)
{
    for (const char* rok : {"2009", "2010"}) {
        CAoDanPrijmyData d = zaznam(rok);
        // The flag "B" is again in fifth place. The text appears where the two dates belong, after
        // the amounts "16 755" and "------"; the dashes in the last two places stand for amounts
        // as well.
        d.bod9_10 = QStringLiteral("\n\n\n\nB\n16 755\nKONTROLNÍ TISK\n------\n"
                                   "KONTROLNÍ TISK\n------\n------\n");
        const std::vector<CAoTistenyText> texty = nakreslit(d);
        // Pointers into the recording, which is const and stays alive until the end of the loop
        // body, so they remain valid while they are used.
        std::vector<const CAoTistenyText*> popisky;
        std::vector<const CAoTistenyText*> data;
        for (const CAoTistenyText& t : texty) {
            // The caption appears twice on the form, once in the line of the refund and once in
            // the line of the payment below it, so both are collected.
            if (t.text == QStringLiteral("Kč byl vrácen poplatníkovi dne"))
                popisky.push_back(&t);
            if (t.text == QStringLiteral("KONTROLNÍ TISK"))
                data.push_back(&t);
        }
        // Exactly two of each are required before the loops below, which would otherwise have
        // nothing to compare and pass.
        ASSERT_EQ(popisky.size(), 2u) << rok;
        ASSERT_EQ(data.size(), 2u) << rok;
        for (const CAoTistenyText* t : data) {
            // The texts were found by their full wording, which matches even if the cell cut them
            // when drawing. Whether the drawn text is whole has to be asked separately, and the
            // message shows what was really drawn.
            EXPECT_FALSE(t->Zkraceny()) << rok << " " << t->kresleny.toStdString();
            // The date cells end at 2020, and 1 more is allowed for the rounding of glyph boxes.
            EXPECT_LE(t->inkoust.right(), 2020 + 1) << rok;
            for (const CAoTistenyText* popis : popisky) {
                // Each date is checked against both captions, so a text that strayed into the
                // other line is noticed too. Boxes that do not meet have an empty intersection.
                const QRectF spolecne = popis->inkoust.intersected(t->inkoust);
                EXPECT_TRUE(spolecne.isEmpty()) << rok << " at " << -t->uchyt.y();
            }
        }
    }
}

// The form from 2010: its row labels where the form puts them, in 8 points (narrow where the
// device's font would run them out of their room), inside the table's columns, its footnote
// numbers small.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2010)
{
    // This table holds the texts with a fixed point; values that belong to a cell are in the
    // second list below. From row 6 on the labels sit higher than in 2009, such as "Základ daně"
    // at -1080 instead of -1120, as row 6 needs a single line here.
    std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 1145, -115, C, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a z funkčních požitků,", 1145, -195, C, 13,
         true},
        {"sražených zálohách na daň a daňovém zvýhodnění  )", 1145, -255, C, 13, true},
        {kZakon, 1145, -315, C, 10, true, false, kUzky},
        {"za období  . . . . . . . . . . . . . . .", 1065, -380, C, 10, true},
        {"Jméno a příjmení", 310, -440, L, 8, false},
        {"poplatníka", 310, -470, L, 8, false},
        {"Rodné číslo  )", 1380, -470, L, 8, false, false, kDoMista},
        {"Adresa bydliště (místa trvalého pobytu)", 310, -520, L, 8, false, false, kDoMista},
        {"PSČ", 1680, -520, L, 8, false},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", 310, -570, L, 8, false, false,
         kDoMista},
        {"- na zdaňovací období", 940, -570, L, 8, false},
        {"- na tyto měsíce zdaňovacího období (číselné označení)", 940, -620, L, 8, false},
        {"2", 1530, -470, L, 5, false},
        {"3", 730, -570, L, 5, false},
        {"Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků", 390, -710, L, 8, false,
         false, kDoMista},
        {"Zúčtováno v měsících (číselné označení)", 390, -810, L, 8, false, false, kDoMista},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných", 390, -855, L, 8, false},
        {"ve zdaňovacích obdobích 2005-2007", 390, -885, L, 8, false},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných ve zdaňovacím období 2008-2009", 390,
         -930, L, 8, false, false, kDoMista},
        {"Úhrn povinného pojistného z příjmů uvedených na ř. 2 (§ 6 odst. 13 zákona)", 390, -980, L,
         8, false, false, kDoMista},
        {"Úhrn pojistného, které byl povinen platit zaměstnavatel z příjmů uvedených na ř. 5", 390,
         -1030, L, 8, false, false, kDoMista},
        {"Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6 + ř. 7)", 390, -1080, L, 8, false, false,
         kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 2", 390, -1130, L, 8, false,
         false, kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 4", 390, -1180, L, 8, false,
         false, kDoMista},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 5", 390, -1230, L, 8, false,
         false, kDoMista},
        {"Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11)", 390, -1280, L, 8, false, false,
         kDoMista},
        {"Úhrn vyplacených měsíčních daňových bonusů", 390, -1330, L, 8, false, false, kDoMista},
        {"Děti uplatněné jako", 390, -1380, L, 8, false, false, kDoMista},
        {"vyživované pro účely", 390, -1415, L, 8, false, false, kDoMista},
        {"daňového zvýhodnění podle", 390, -1450, L, 8, false, false, kDoMista},
        {"§ 35c a § 35d zákona", 390, -1485, L, 8, false, false, kDoMista},
        {"Invalidita (ZTP/P) poplatníka", 390, -1630, L, 8, false, false, kDoMista},
        {"uplatněná jako sleva na", 390, -1665, L, 8, false, false, kDoMista},
        {"dani podle § 35ba odst. 1", 390, -1700, L, 8, false, false, kDoMista},
        {"písm. c) až e) zákona", 390, -1735, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1770, L, 8, false, false, kDoMista},
        {"Soustavná příprava na budou-", 390, -1825, L, 8, false, false, kDoMista},
        {"cí povolání poplatníka uplatně", 390, -1855, L, 8, false, false, kDoMista},
        {"-ná jako sleva na dani podle", 390, -1885, L, 8, false, false, kDoMista},
        {"§ 35ba odst. 1 písm. f) zákona", 390, -1915, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1945, L, 8, false, false, kDoMista},
        {"Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo", 390, -1990, L, 8, false},
        {"Úhrn pojistného podle § 38j odst. 8 zákona, které je povinen platit poplatník uvedený v "
         "§ 2 odst. 3 zákona ",
         390, -2250, L, 8, false, false, kUzky},
        {"Toto potvrzení nahrazuje potvrzení vydané dne...................................", 270,
         -2325, L, 8, true},
        {"Od - do", 840, -1380, L, 8, false},
        {"Jméno - rodné číslo", 1520, -1380, C, 8, false},
        {"Od - do", 840, -1630, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1520, -1630, C, 8, false},
        {"Od - do", 840, -1830, L, 8, false},
        {"Škola", 1520, -1830, C, 8, false},
        {"Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve výši", 390, -2055,
         L, 8, false, false, kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2055, L, 8, false, false, kDoMista},
        {"Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši", 390, -2100, L, 8, false, false,
         kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2100, L, 8, false, false, kDoMista},
        {"z toho činí přeplatek na dani po slevě", 390, -2145, L, 8, false, false, kDoMista},
        {"Kč", 1970, -2145, L, 8, false},
        {"z toho činí doplatek na daňovém bonusu", 390, -2190, L, 8, false, false, kDoMista},
        {"Kč", 1970, -2190, L, 8, false},
        {"Jméno a adresa plátce", 270, -2365, L, 8, false},
        {"Daňové identifikační číslo plátce", 270, -2565, L, 8, false},
        {"Vyhotovil:", 1310, -2365, L, 8, false},
        {"Číslo telefonu:", 1310, -2470, L, 8, false},
        {"Dne:", 1310, -2570, L, 8, false},
        {"25 5460 MFin 5460 - vzor č. 18", 270, -2850, L, 6, false},
        // The values.
        {"2010", 1320, -380, L, 10, true},
        {"Firma s.r.o.", 290, -2405, L, 8, true},
        {"Dlouhá 2", 290, -2445, L, 8, true},
        {"Brno", 290, -2485, L, 8, true},
        {"602 00", 290, -2525, L, 8, true},
    };
    // The row numbers centred in the band from 27 mm to 37 mm, 1 mm below their rows' tops.
    static const int kHorni[18] = {-700,  -750,  -800,  -850,  -920,  -970,  -1020, -1070, -1120,
                                   -1170, -1220, -1270, -1320, -1370, -1620, -1820, -1980, -2240};
    // Has to stay as long as the list of tops above, as one index walks through both. The full
    // stops are part of the printed text.
    static const char* const kCisla[18] = {"1.",  "2.",  "3.",  "4.",  "5.",  "6.",
                                           "7.",  "8.",  "9.",  "10.", "11.", "12.",
                                           "13.", "14.", "15.", "16.", "17.", "18."};
    // The index starts at 0 here, so row 14 is n = 13: its top is -1370 and its number stands at
    // -1380, on the line of "Děti uplatněné jako".
    for (int n = 0; n < 18; ++n)
        tabulka.push_back({kCisla[n], 320, kHorni[n] - 10, C, 8, false});
    using rozvrzeni_formulare::Bunka;
    // An entry gives the text and then its cell as left, top, right and bottom, followed by
    // alignment, size and weight. A trailing 20 is the distance from the edge: "III" in the cell
    // from 1020 is expected at 1040. The rows of a sub-table share their edges, so one ends at
    // -1470 where the next begins.
    std::vector<Bunka> bunky = {
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXX", 1495, -800, 2020, -850, C, 8, false},
        {"Jan Novák", 550, -450, 1150, -500, L, 9, true},
        {"800101/1234", 1650, -450, 1950, -500, R, 9, true},
        {"Brno, Dlouhá 1", 820, -500, 1670, -550, L, 9, true},
        {"602 00", 1800, -500, 1950, -550, R, 9, true},
        {"2010", 1300, -550, 1950, -600, R, 9, true},
        {"1-12", 1700, -605, 1950, -655, R, 9, true},
        {"1-12", 1080, -800, 1430, -850, R, 9, true},
        {"1-12", 770, -1420, 1020, -1470, C, 8, false},
        {"Petr Novák 050505/1234", 1020, -1420, 2030, -1470, L, 8, false, 20},
        {"3-12", 770, -1470, 1020, -1520, C, 8, false},
        {"Eva Nováková 085511/1234", 1020, -1470, 2030, -1520, L, 8, false, 20},
        {"1-6", 770, -1670, 1020, -1720, C, 8, false},
        {"III", 1020, -1670, 2030, -1720, L, 8, false, 20},
        {"1-6", 770, -1875, 1020, -1930, C, 8, false},
        {"VUT Brno", 1020, -1875, 2030, -1930, L, 8, false, 20},
        {"1 200", 1340, -2035, 1460, -2085, R, 8, true},
        {"15.02.", 1870, -2035, 2020, -2085, R, 8, true},
        {"300", 1070, -2085, 1460, -2135, R, 8, true},
        {"16.02.", 1870, -2085, 2020, -2135, R, 8, true},
        {"900", 1570, -2135, 1920, -2185, R, 8, true},
        {"100", 1570, -2180, 1920, -2225, R, 8, true},
        {"Marie Účetní", 1310, -2400, 2020, -2460, L, 9, true, 20},
        {"541 000 000", 1310, -2505, 2020, -2565, L, 9, true, 20},
        {"12.02.2010", 1310, -2605, 2020, -2665, L, 9, true, 20},
    };
    // Rows 1 to 13 in the value column from 150 mm to 195 mm: rows 4, 5, 7, 10 and 11 the fixed
    // "0", row 2 repeating row 1 and row 12 row 9.
    static const struct
    {
        // Counted from 1. Row 3 is missing because its months have a cell of their own in the list
        // above, from 1080 to 1430, while its place in the value column is filled with X's.
        int radek;
        const char* hodnota;
    } kHodnoty[] = {{1, "240 000"}, {2, "240 000"}, {4, "0"},       {5, "0"},
                    {6, "81 600"},  {7, "0"},       {8, "321 600"}, {9, "11 520"},
                    {10, "0"},      {11, "0"},      {12, "11 520"}, {13, "4 140"}};
    // The bottom of a cell is the top of the next row: row 4 reaches from -850 to -920, row 13
    // from -1320 to -1370. The last row has no successor in the list, so a value for row 18 could
    // not be added this way.
    for (const auto& h : kHodnoty)
        bunky.push_back({h.hodnota, 1500, kHorni[h.radek - 1], 1950, kHorni[h.radek], R, 9, true});
    // "CZ12345678" one character in each 5 mm box from 29 mm. (Row 2's label names the year
    // after the record's, which the background reads from the record the report loaded.)
    static const char* const kDic[10] = {"C", "Z", "1", "2", "3", "4", "5", "6", "7", "8"};
    // Box i starts at 290 + 50 i, so the "C" lies between 290 and 340 and the last digit, i = 9,
    // between 740 and 790. The characters are centred, so each keeps clear of the box edges that
    // the next test checks.
    for (int i = 0; i < 10; ++i)
        bunky.push_back({kDic[i], 290 + 50 * i, -2600, 340 + 50 * i, -2660, C, 9, true});
    // Where in its cell's height a value stands the form leaves open.
    for (Bunka& b : bunky)
        b.kdekoliVBunce = true;
    const std::vector<CAoTistenyText> texty = nakreslit(zaznam("2010"));
    // The two comparisons return lists of the same kind, so they are joined and reported as one:
    // first the texts with a fixed point, then the values in cells.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    znackaVMezere(texty, "sražených zálohách na daň a daňovém zvýhodnění  )", -255, "zvýhodnění",
                  "1");
    // The "3" of the same caption has a fixed point in the table above, at 730. The title's "1"
    // and this "4" are not in the table and are checked only by their gaps.
    znackaVMezere(texty, "Poplatník podepsal - nepodepsal   ) prohlášení  )", -570, "prohlášení",
                  "4");
    // Row 14 begins at -1370, where the limit for labels changes from 1495 to 770. The second
    // limit leaves out the settlement's label, which runs far beyond the sub-tables' edge, and row
    // 18's at -2250 with it.
    popiskyVMiste(texty, tabulka, -1370, -1990);
    poznamkyMale(texty);
}

// The form for 2008: its row labels whole (the cells cut what is wider than they are, so a
// label is narrow where the device's font would make it wider), the line lists of rows 5, 6 and
// 12 to 14 where the form puts them and inside their room.
// The ticks on the bottom edge of the tax number's frame of the form from 2010 part the 5 mm
// boxes its characters are centred in (from 29 mm: 29-34, 34-39, ...), none crossing a
// character.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheTaxNumbersTicksPartItsBoxesOnTheFormOf2010)
{
    // No device is attached and nothing is printed: the ticks are read from the elements of the
    // background page, so one call that builds the page is all this test needs.
    CBoSestPotvrzZdanPrij s(14, nullptr, CAoSestParam());
    s.BuildPozadi2010();
    std::vector<int> znacky;
    // The filter fixes the height at -2660, which is also the lower edge of the character cells in
    // the test above. Moving the frame means changing both places.
    for (const CAoSestPrvek& p : s.GetPozadi().Prvky())
        if (p.Kind() == -4 && p.Y() == -2660 && p.A() == 0 && p.B() == -15)
            znacky.push_back(p.X());
    // Box i runs from 290 + 50 i to 340 + 50 i; the frame ends at 870.
    EXPECT_EQ(znacky, (std::vector<int>{340, 390, 440, 490, 540, 590, 640, 690, 740, 790, 840}));
}

// The expected texts come in two lists, by fixed point and by cell, and the loop over the rows
// adds to both. Afterwards the same recording is searched for the marks in their gaps, for the
// room of single captions and for labels that were cut.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2008)
{
    // Some marks on this form are part of their caption, as in "bylo3)" or "ř. 2  5)", and are
    // compared with its text. The others are separate digits, listed here or checked by their gap
    // further down.
    std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 1150, -100, C, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a z funkčních požitků,", 1150, -180, C, 13,
         true},
        {"sražených zálohách na daň a daňovém zvýhodnění  )", 1150, -240, C, 13, true},
        {kZakon, 1150, -300, C, 10, true, false, kUzky},
        {"za období  . . . . . . . . . . . . . . .", 1070, -370, C, 10, true},
        {"Jméno a příjmení", 310, -440, L, 8, false},
        {"poplatníka", 310, -470, L, 8, false},
        {"Rodné číslo  )", 1380, -470, L, 8, false, false, kDoMista},
        {"Adresa bydliště (místa trvalého pobytu)", 310, -520, L, 8, false, false, kDoMista},
        {"PSČ", 1680, -520, L, 8, false},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", 310, -580, L, 8, false, false,
         kDoMista},
        {"- na zdaňovací období   )", 940, -580, L, 8, false, false, kDoMista},
        {"- na tyto měsíce zdaňovacího období (číselné označení)   )", 940, -630, L, 8, false,
         false, kDoMista},
        {"2", 1530, -470, L, 5, false},
        {"3", 730, -580, L, 5, false},
        {"3", 1230, -580, L, 5, false},
        {"3", 1650, -630, L, 5, false},
        {"Úhrn pojistného, které je povinen platit zaměstnavatel sám za sebe", 390, -920, L, 8,
         false, false, kDoMista},
        {"z příjmů uvedených na ř. 1 (§ 6 odst. 13 zákona)5)", 390, -955, L, 8, false, false,
         kDoMista},
        {"Úhrn pojistného, které je povinen platit zaměstnavatel sám za sebe", 390, -1000, L, 8,
         false, false, kDoMista},
        {"z příjmů uvedených na ř. 2  5)", 390, -1035, L, 8, false, false, kDoMista},
        {"12.", 290, -1330, L, 8, false},
        {"Děti uplatněné jako", 390, -1330, L, 8, false, false, kDoMista},
        {"vyživované pro účely", 390, -1365, L, 8, false, false, kDoMista},
        {"daňového zvýhodnění podle", 390, -1400, L, 8, false, false, kDoMista},
        {"§ 35c a § 35d zákona", 390, -1435, L, 8, false, false, kDoMista},
        {"13.", 290, -1630, L, 8, false},
        {"Invalidita (ZTP/P) poplatníka", 390, -1630, L, 8, false, false, kDoMista},
        {"uplatněná jako sleva na", 390, -1665, L, 8, false, false, kDoMista},
        {"dani podle § 35ba odst. 1", 390, -1700, L, 8, false, false, kDoMista},
        {"písm. c) až e) zákona", 390, -1735, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1770, L, 8, false, false, kDoMista},
        {"14.", 290, -1830, L, 8, false},
        {"Soustavná příprava na budou-", 390, -1830, L, 8, false, false, kDoMista},
        {"cí povolání poplatníka uplatně", 390, -1865, L, 8, false, false, kDoMista},
        {"-ná jako sleva na dani podle", 390, -1900, L, 8, false, false, kDoMista},
        {"§ 35ba odst. 1 písm. f) zákona", 390, -1935, L, 8, false, false, kDoMista},
        {"pro snížení záloh na daň", 390, -1970, L, 8, false, false, kDoMista},
        {"15.", 290, -2020, L, 8, false},
        {"Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo3) provedeno s tímto "
         "výsledkem:",
         390, -2020, L, 8, false, false, kDoMista},
        {"Od - do", 840, -1330, L, 8, false},
        {"Jméno - rodné číslo", 1525, -1330, C, 8, false},
        {"Od - do", 840, -1630, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1525, -1630, C, 8, false},
        {"Od - do", 840, -1830, L, 8, false},
        {"Škola", 1525, -1830, C, 8, false},
        {"Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve výši", 390, -2085,
         L, 8, false, false, kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2085, L, 8, false, false, kDoMista},
        {"Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši", 390, -2135, L, 8, false, false,
         kDoMista},
        {"Kč byl vrácen poplatníkovi dne", 1470, -2135, L, 8, false, false, kDoMista},
        {"z toho činí přeplatek na dani po slevě", 390, -2180, L, 8, false, false, kDoMista},
        {"Kč", 1980, -2180, L, 8, false},
        {"z toho činí doplatek na daňovém bonusu3) 7) / přeplacená částka na daňovém bonusu3) 7)",
         390, -2225, L, 8, false, false, kDoMista},
        {"Kč", 1980, -2225, L, 8, false},
        {"Jméno a adresa plátce", 270, -2300, L, 8, false},
        {"Daňové identifikační číslo plátce", 270, -2535, L, 8, false},
        {"Vyhotovil:", 1320, -2300, L, 8, false},
        {"Číslo telefonu:", 1320, -2405, L, 8, false},
        {"Dne:", 1320, -2505, L, 8, false},
        {"Podpis a otisk razítka plátce", 1510, -2820, C, 8, false},
        {"25 5460 MFin 5460 - vzor č. 16", 270, -2850, L, 6, false},
        // The values: 2008 + 1 into the blank of row 2.
        {"2009", 1060, -770, L, 8, false},
        {"2008", 1320, -370, L, 10, true},
        {"Firma s.r.o.", 290, -2345, L, 9, true},
        {"Dlouhá 2", 290, -2385, L, 9, true},
        {"Brno", 290, -2425, L, 9, true},
        {"602 00", 290, -2465, L, 9, true},
    };
    // The cells of rows 1 to 11: the number 2 mm into the band from 27 mm, the label 2 mm into
    // the band from 37 mm to 150 mm (row 3 to 107 mm), the value right-aligned at 196 mm.
    static const struct
    {
        // Null for rows 5 and 6, whose labels take two lines and are listed above with a fixed
        // point for each line. The loop below also uses this to decide where the row's number is
        // looked for.
        const char* popisek;
        // The bottom of each row equals the top of the next, so a change in one height has to be
        // carried through the rest. Rows 5 and 6 are 80 high for their two lines, the others 50.
        int horni;
        int dolni;
        // Null for row 3, which has months instead of an amount; both its "1-12" and the X's in
        // the value column are entered in the list of cells.
        const char* hodnota;
    } kRadky[11] = {
        {"Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků", -710, -760, "240 000"},
        {"Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna              (§ 5 odst. 4 zákona)",
         -760, -810, "240 000"},
        {"Zúčtováno v měsících (číselné označení)", -810, -860, nullptr},
        {"Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných v minulých zdaňovacích obdobích",
         -860, -910, "0"},
        {nullptr, -910, -990, "81 600"},
        {nullptr, -990, -1070, "81 600"},
        {"Základ daně (ř. 2 + ř. 4 + ř. 6)", -1070, -1120, "321 600"},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 1", -1120, -1170, "11 520"},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 2", -1170, -1220, "11 520"},
        {"Skutečně sražená záloha na daň z příjmů uvedených na ř. 4  6)", -1220, -1270, "0"},
        {"Úhrn vyplacených měsíčních daňových bonusů", -1270, -1320, "4 140"},
    };
    static const char* const kCisla[11] = {"1.", "2.", "3.", "4.",  "5.", "6.",
                                           "7.", "8.", "9.", "10.", "11."};
    using rozvrzeni_formulare::Bunka;
    std::vector<Bunka> bunky = {
        {"XXXXXXXXXXXXXXXXXXXXXXXXXX", 1500, -810, 2025, -860, C, 8, false},
        {"1-12", 1080, -810, 1430, -860, R, 9, true},
        {"Jan Novák", 550, -450, 1150, -500, L, 9, true},
        {"800101/1234", 1660, -450, 1960, -500, R, 9, true},
        {"Brno, Dlouhá 1", 820, -500, 1670, -550, L, 9, true},
        {"602 00", 1810, -500, 1960, -550, R, 9, true},
        {"2008", 1310, -560, 1960, -610, R, 9, true},
        {"1-12", 1710, -620, 1960, -670, R, 9, true},
        {"1-12", 770, -1370, 1020, -1420, C, 8, false},
        {"Petr Novák 050505/1234", 1020, -1370, 2030, -1420, L, 8, false, 20},
        {"3-12", 770, -1420, 1020, -1470, C, 8, false},
        {"Eva Nováková 085511/1234", 1020, -1420, 2030, -1470, L, 8, false, 20},
        {"1-6", 770, -1670, 1020, -1720, C, 8, false},
        {"III", 1020, -1670, 2030, -1720, L, 8, false, 20},
        {"1-6", 770, -1870, 1020, -1940, C, 8, false},
        {"VUT Brno", 1020, -1870, 2030, -1940, L, 8, false, 20},
        {"1 200", 1340, -2060, 1460, -2110, R, 8, true},
        {"15.02.", 1870, -2060, 2020, -2110, R, 8, true},
        {"300", 1070, -2110, 1460, -2160, R, 8, true},
        {"16.02.", 1870, -2110, 2020, -2160, R, 8, true},
        {"900", 1570, -2160, 1920, -2210, R, 8, true},
        {"100", 1570, -2205, 1920, -2250, R, 8, true},
        {"Marie Účetní", 1320, -2335, 2030, -2395, L, 9, true, 20},
        {"541 000 000", 1320, -2440, 2030, -2500, L, 9, true, 20},
        {"12.02.2010", 1320, -2540, 2030, -2600, L, 9, true, 20},
    };
    // The index starts at 0, so n = 4 is row 5. Each row adds its number and, where it has them,
    // its label and its value.
    for (int n = 0; n < 11; ++n) {
        // A row without a label in this list gets its number at a fixed point: row 5 at -910 - 10
        // = -920, level with the first line of its label. The x of 290 is the same place as 270
        // plus the 20 used for the numbers in cells.
        const auto& r = kRadky[n];
        // The numbers of rows 5 and 6, whose labels are lists of lines, stand by their first
        // line.
        if (r.popisek)
            bunky.push_back({kCisla[n], 270, r.horni, 370, r.dolni, L, 8, false, 20});
        else
            tabulka.push_back({kCisla[n], 290, r.horni - 10, L, 8, false});
        // Row 3, n = 2, has a shorter label cell that ends at 1070, because the cell with the
        // months begins at 1080. The other labels may run up to 1500.
        if (r.popisek)
            bunky.push_back(
                {r.popisek, 370, r.horni, n == 2 ? 1070 : 1500, r.dolni, L, 8, false, 20, true});
        // The value cell is the same for every row that has a value, from 1610 to 1960, and just
        // the height changes. Skipping the null also keeps it from being used as a text.
        if (r.hodnota)
            bunky.push_back({r.hodnota, 1610, r.horni, 1960, r.dolni, R, 9, true});
    }
    // "CZ12345678" one character per 5 mm box from 29 mm.
    static const char* const kDic[10] = {"C", "Z", "1", "2", "3", "4", "5", "6", "7", "8"};
    // The boxes have the same width as on the form of 2010, but the characters are aligned to the
    // left: the "Z", i = 1, belongs to the box from 340 to 390.
    for (int i = 0; i < 10; ++i)
        bunky.push_back({kDic[i], 290 + 50 * i, -2570, 340 + 50 * i, -2630, L, 9, true});
    const std::vector<CAoTistenyText> texty = nakreslit(zaznam("2008"));
    // Both lists are complete at this point. The loops above have to run before the comparison, as
    // the rows' numbers, labels and values are added there.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Row 12, the first with a sub-table, starts at -1320. Just the labels listed by point are
    // looked at here, which are those of rows 5, 6 and 12 to 14; the one-line labels are in the
    // list of cells and are checked at the end.
    popiskyVMiste(texty, tabulka, -1320, -2010);
    // Every footnote mark in the gap its caption leaves for it: the title's "1" and the
    // declaration's "4", for which the device's font moves the gap off the form's point, where
    // the gap falls.
    const struct
    {
        const char* popisek;
        // Part of what identifies the caption, and also the line on which the mark is looked for.
        int y;
        // A word as split at spaces, with whatever is attached to it: "označení)" includes its own
        // bracket, and the separate ")" after it closes the gap.
        const char* pred;
        const char* znacka;
    } znacky[] = {
        {"sražených zálohách na daň a daňovém zvýhodnění  )", -240, "zvýhodnění", "1"},
        {"Rodné číslo  )", -470, "číslo", "2"},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", -580, "nepodepsal", "3"},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", -580, "prohlášení", "4"},
        {"- na zdaňovací období   )", -580, "období", "3"},
        {"- na tyto měsíce zdaňovacího období (číselné označení)   )", -630, "označení)", "3"},
    };
    // Two different marks are searched for in the declaration's caption, and the "3" occurs again
    // on the same line after "období". The caption and the word before the gap tell them apart.
    for (const auto& z : znacky)
        znackaVMezere(texty, z.popisek, z.y, z.pred, z.znacka);
    // The address's caption ends before the address's line at 82 mm, the declaration's before
    // "- na zdaňovací období" at 94 mm.
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("Adresa bydliště (místa trvalého pobytu)")) {
            // The limit is the left edge of the cell in which "Brno, Dlouhá 1" is expected above.
            EXPECT_LE(t.inkoust.right(), 820);
        }
        if (t.text == QStringLiteral("Poplatník podepsal - nepodepsal   ) prohlášení  )")) {
            // The limit is the x at which "- na zdaňovací období   )" begins on the same line, so
            // the two captions cannot run into each other.
            EXPECT_LE(t.inkoust.right(), 940);
        }
    }
    // One-line labels from the rows above, repeated here word for word. They are compared as whole
    // texts, spaces included, so a change of wording has to be made in both places.
    for (const char* popisek :
         {"Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků",
          "Zúčtováno v měsících (číselné označení)",
          "Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných v minulých zdaňovacích obdobích",
          "Základ daně (ř. 2 + ř. 4 + ř. 6)",
          "Skutečně sražená záloha na daň z příjmů uvedených na ř. 1",
          "Skutečně sražená záloha na daň z příjmů uvedených na ř. 4  6)",
          "Úhrn vyplacených měsíčních daňových bonusů"}) {
        // Set when the label is found; the checks inside the loop would otherwise be skipped
        // without notice if its text had changed.
        bool nakresleny = false;
        for (const CAoTistenyText& t : texty)
            if (t.text == QString::fromUtf8(popisek)) {
                nakresleny = true;
                // The match above goes by the text given to the device and holds for a cut label
                // as well, so this is the check that the whole label was really drawn.
                EXPECT_FALSE(t.Zkraceny()) << t.kresleny.toStdString();
                // The form's 8 points, or a point smaller where even the narrow face is too wide.
                EXPECT_GE(t.body, 6.9) << popisek;
                // Upper end of the range. With the lower limit of 6.9 it admits 8 points and the
                // step down to 7, but neither a larger label nor one shrunk further.
                EXPECT_LE(t.body, 8.05) << popisek;
            }
        // Outside the inner loop, so it is asked once per label after the whole page has been
        // searched.
        EXPECT_TRUE(nakresleny) << popisek;
    }
}

// The form for 2005: every text at a fixed point, rows 1 to 8 fifty tenths of a millimetre
// apart.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2005)
{
    // The marks are expected at fixed points on this form, so the table covers them without a
    // search for gaps. Of the tax number three digits are listed as samples: digit i stands at 365
    // + 50 i, so "4" is at 365 + 150 = 515 and "8" at 365 + 350 = 715.
    std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 815, -80, L, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a z funkčních požitků,", 1150, -160, C, 13,
         true},
        {"sražených zálohách na daň a daňovém zvýhodnění  )", 600, -220, L, 13, true},
        {"1", 1730, -220, L, 8, true},
        {kZakon, 1150, -300, C, 10, true, false, kUzky},
        {"za zdaňovací období", 880, -360, L, 10, true},
        {"Jméno a příjmení", 300, -420, L, 8, false},
        {"poplatníka", 300, -450, L, 8, false},
        {"Rodné číslo  )", 1355, -450, L, 8, false},
        {"Adresa bydliště (trvalého pobytu)", 300, -515, L, 8, false},
        {"PSČ", 1660, -515, L, 8, false},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", 300, -580, L, 8, false},
        {"- na zdaňovací období", 915, -580, L, 8, false},
        {"- na tyto měsíce zdaňovacího období (číselné označení)", 915, -650, L, 8, false},
        {")", 1960, -650, L, 8, false},
        {"Úhrn příjmů ze závislé činnosti a funkčních požitků", 380, -720, L, 8, false},
        {"Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna", 380, -770, L, 8, false},
        {"Zúčtováno v měsících (číselné označení)", 380, -820, L, 8, false},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXX", 1500, -820, L, 8, false},
        {"Úhrn pojistného (§ 6 odst. 13 zákona)", 380, -870, L, 8, false},
        {"Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 2", 380, -920, L, 8, false},
        {"Základ daně", 380, -970, L, 8, false},
        {"(ř. 2 - ř. 5)", 780, -970, L, 8, false},
        {"Sražená záloha na daň (po případné slevě na dani) v úhrnné výši", 380, -1020, L, 8,
         false},
        {"Sražená záloha na daň (po případné slevě na dani) z příjmů uvedených na ř. 2", 380, -1070,
         L, 8, false},
        {"9.", 280, -1170, L, 8, false},
        {"Daňové zvýhodnění", 380, -1170, L, 8, false},
        {"Úhrn poskytnutých", 975, -1120, L, 8, false},
        {"měsíčních slev na dani (k ř. 7)", 975, -1150, L, 8, false},
        {"Úhrn vyplacených", 975, -1190, L, 8, false},
        {"měsíčních daňových bonusů (k ř. 7)", 975, -1220, L, 8, false},
        {"10.", 280, -1265, L, 8, false},
        {"Děti uplatněné jako", 380, -1265, L, 8, false},
        {"vyživované", 380, -1295, L, 8, false},
        {"Od - do", 820, -1260, L, 8, false},
        {"Jméno - rodné číslo", 1370, -1260, L, 8, false},
        {"11.", 280, -1570, L, 8, false},
        {"Invalidita (ZTP/P)", 380, -1570, L, 8, false},
        {"poplatníka uplatněná", 380, -1605, L, 8, false},
        {"pro srážku záloh na daň", 380, -1635, L, 8, false},
        {"Od - do", 820, -1565, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1340, -1565, L, 8, false},
        {"12.", 280, -1770, L, 8, false},
        {"Poplatník uplatnil pro srážku", 380, -1770, L, 8, false},
        {"záloh na daň, že je žákem", 380, -1805, L, 8, false},
        {"nebo studentem soustavně", 380, -1840, L, 8, false},
        {"se připravujícím na budoucí", 380, -1875, L, 8, false},
        {"povolání", 380, -1905, L, 8, false},
        {"Od - do", 820, -1765, L, 8, false},
        {"Škola", 1470, -1765, L, 8, false},
        {"13.", 280, -1960, L, 8, false},
        {"Poplatník uplatnil pro srážku", 380, -1960, L, 8, false},
        {"záloh na daň úroky z úvěru", 380, -1995, L, 8, false},
        {"v předpokládané / skuteč-", 380, -2025, L, 8, false},
        {"né   ) výši", 380, -2055, L, 8, false},
        {"Od - do", 820, -1960, L, 8, false},
        {"Uplatněná výše úroků z úvěru / úvěrů  ) celkem", 1190, -1960, L, 8, false},
        {"14.", 280, -2100, L, 8, false},
        {"Roční zúčtování záloh a daňového zvýhodnění bylo - nebylo   ) provedeno s tímto "
         "výsledkem:",
         380, -2100, L, 8, false},
        {"Přeplatek na dani ve výši", 380, -2155, L, 8, false},
        {"Kč byl vrácen poplatníkovi dne", 930, -2155, L, 8, false},
        {"Doplatek na daňovém bonusu ve výši", 380, -2210, L, 8, false},
        {"Kč byl vyplacen poplatníkovi dne", 1040, -2210, L, 8, false},
        {"Jméno a adresa plátce", 250, -2265, L, 8, false},
        {"Vyhotovil:", 1290, -2265, L, 8, false},
        {"Číslo telefonu:", 1290, -2380, L, 8, false},
        {"Dne:", 1290, -2500, L, 8, false},
        {"Daňové identifikační číslo plátce", 250, -2500, L, 8, false},
        {"C", 260, -2540, L, 8, false},
        {"Z", 310, -2540, L, 8, false},
        {"Podpis a otisk razítka plátce", 1340, -2860, L, 7, false},
        {"25 5460 MFin 5460 - vzor č. 13", 250, -2860, L, 5, false},
        {"2", 1505, -450, L, 5, false},
        {"3", 720, -580, L, 5, false},
        {"4", 885, -580, L, 5, false},
        {"3", 1950, -650, L, 5, false},
        {"3", 1655, -1960, L, 5, false},
        {"3", 420, -2060, L, 5, false},
        {"3", 1130, -2100, L, 5, false},
        // The values: 2005 + 1 after row 2's label.
        {"2006", 1040, -770, L, 8, false},
        {"2005", 1250, -360, L, 10, true},
        {"Jan Novák", 550, -440, L, 9, true},
        {"800101/1234", 1600, -440, L, 9, true},
        {"Brno, Dlouhá 1", 740, -500, L, 9, true},
        {"602 00", 1760, -500, L, 9, true},
        {"2005", 1400, -570, L, 9, true},
        {"1-12", 1900, -635, R, 9, true},
        {"1-12", 1100, -820, L, 9, true},
        {"4 140", 1900, -1195, R, 9, true},
        {"1-12", 880, -1310, C, 9, true},
        {"Petr Novák 050505/1234", 1050, -1310, L, 9, true},
        {"3-12", 880, -1360, C, 9, true},
        {"Eva Nováková 085511/1234", 1050, -1360, L, 9, true},
        {"1-6", 880, -1610, C, 9, true},
        {"III", 1050, -1610, L, 9, true},
        {"1-6", 880, -1820, C, 9, true},
        {"VUT Brno", 1050, -1820, L, 9, true},
        {"1 200", 900, -2140, R, 9, true},
        {"15.02.", 1600, -2140, L, 9, true},
        {"300", 1000, -2195, R, 9, true},
        {"16.02.", 1600, -2195, L, 9, true},
        {"Marie Účetní", 1350, -2310, L, 9, true},
        {"541 000 000", 1350, -2430, L, 9, true},
        {"12.02.2010", 1350, -2540, L, 9, true},
        {"Firma s.r.o.", 300, -2310, L, 9, true},
        {"Dlouhá 2", 300, -2350, L, 9, true},
        {"Brno", 300, -2390, L, 9, true},
        {"602 00", 300, -2430, L, 9, true},
        // "CZ12345678" less its C and Z, one digit every 5 mm from 36.5 mm.
        {"1", 365, -2540, L, 9, true},
        {"4", 515, -2540, L, 9, true},
        {"8", 715, -2540, L, 9, true},
    };
    static const char* const kCisla[8] = {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."};
    // Row 8 comes out at -720 - 350 = -1070, level with its label. From row 9 on the spacing
    // changes, so those numbers have their own entries in the table, and so has the 4 140 of row
    // 9.
    for (int n = 1; n <= 8; ++n)
        tabulka.push_back({kCisla[n - 1], 280, -720 - 50 * (n - 1), L, 8, false});
    // Rows 1 to 8 right-aligned at 190 mm; rows 2, 5 and 8 repeat rows 1, 4 and 7, row 3 is
    // the months at 110 mm.
    static const struct
    {
        // Counted from 1 and used for the y of the line: row 6 belongs at -720 - 250 = -970, where
        // "Základ daně" stands.
        int radek;
        const char* hodnota;
    } kHodnoty[] = {{1, "240 000"}, {2, "240 000"}, {4, "81 600"}, {5, "81 600"},
                    {6, "321 600"}, {7, "11 520"},  {8, "11 520"}};
    for (const auto& h : kHodnoty)
        tabulka.push_back({h.hodnota, 1900, -720 - 50 * (h.radek - 1), R, 9, true});
    // The recording is used straight away and not kept, as this test has no further checks after
    // the comparison with the table.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslit(zaznam("2005")), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The form up to 2004: ten rows, the bold labels of rows 1, 4 and 5, the footnotes at the foot.
TEST(RozvrzeniPotvrzeniZdanPrijTest, TheFormOf2004)
{
    // The whole form is listed, without rows added by a loop, so the table can be const. The
    // settlement has one amount and one date here, "1 200" and "15.02."; the record's remaining
    // four values are not expected. A footnote at the foot is two texts, the small digit at 250
    // and the note from its bracket at 260.
    const std::vector<Text> tabulka = {
        {"P O T V R Z E N Í", 815, -130, L, 23, true},
        {"o zdanitelných příjmech ze závislé činnosti a funkčních požitků  )", 430, -230, L, 13,
         true},
        {"a o sražených zálohách na daň", 800, -290, L, 13, true},
        {"dle z. č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů (dále jen "
         "\"zákon o daních z příjmů\")",
         240, -350, L, 10, true, false, kDoMista},
        {"za zdaňovací období", 690, -420, L, 10, true},
        {"1", 1826, -230, L, 8, true},
        {"Jméno a příjmení", 300, -505, L, 8, false},
        {"poplatníka", 300, -535, L, 8, false},
        {"rod. č.  )", 1200, -535, L, 8, false},
        {"bydliště", 300, -610, L, 8, false},
        {"PSČ", 1200, -610, L, 8, false},
        {"Poplatník podepsal - nepodepsal   ) prohlášení  )", 300, -680, L, 8, false},
        {"- na zdaňovací období", 915, -680, L, 8, false},
        {"- na tyto měsíce zdaňovacího období (číselné označení)", 915, -750, L, 8, false},
        {")", 1960, -750, L, 8, false},
        {"1.", 280, -850, L, 8, false},
        {"2.", 280, -990, L, 8, false},
        {"Zúčtováno v měsících (číselné označení)", 380, -990, L, 8, false},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXX", 1500, -990, L, 8, false},
        {"3.", 280, -1040, L, 8, false},
        {"Od toho se odečte dle zákona o daních z příjmů pojistné (§ 6 odst. 13 písm. a) zák.)",
         380, -1040, L, 8, false},
        {"4.", 280, -1090, L, 8, false},
        {"(ř. 1 - ř. 3)", 780, -1090, L, 8, false},
        {"5.", 280, -1140, L, 8, false},
        {"6.", 280, -1190, L, 8, false},
        {"Děti uplatněné jako", 380, -1190, L, 8, false},
        {"vyživované pro srážku", 380, -1225, L, 8, false},
        {"záloh na daň", 380, -1260, L, 8, false},
        {"Od - do", 820, -1195, L, 8, false},
        {"Jméno - rodné číslo", 1370, -1190, L, 8, false},
        {"7.", 280, -1545, L, 8, false},
        {"Invalidita (ZTP/P)", 380, -1545, L, 8, false},
        {"poplatníka uplatněná", 380, -1580, L, 8, false},
        {"pro srážku záloh na daň", 380, -1615, L, 8, false},
        {"Od - do", 820, -1545, L, 8, false},
        {"Stupeň invalidity (ZTP/P)", 1340, -1545, L, 8, false},
        {"8.", 280, -1760, L, 8, false},
        {"Poplatník uplatnil pro srážku", 380, -1755, L, 8, false},
        {"záloh na daň, že je žákem", 380, -1790, L, 8, false},
        {"nebo studentem soustavně", 380, -1825, L, 8, false},
        {"se připravujícím na budoucí", 380, -1860, L, 8, false},
        {"povolání", 380, -1895, L, 8, false},
        {"Od - do", 820, -1755, L, 8, false},
        {"Škola", 1470, -1755, L, 8, false},
        {"9.", 280, -1980, L, 8, false},
        {"Poplatník uplatnil pro srážku", 380, -1950, L, 8, false},
        {"záloh na daň úroky z úvěru", 380, -1985, L, 8, false},
        {"v předpokládané / skuteč-", 380, -2015, L, 8, false},
        {"né   ) výši", 380, -2045, L, 8, false},
        {"Od - do", 820, -1950, L, 8, false},
        {"Uplatněná výše úroků z úvěru / úvěrů ) celkem", 1190, -1950, L, 8, false},
        {"10.", 280, -2100, L, 8, false},
        {"Roční zúčtování záloh bylo - nebylo   ) provedeno s tímto výsledkem:", 380, -2100, L, 8,
         false},
        {"Přeplatek ve výši", 380, -2175, L, 8, false},
        {"Kč vrácen poplatníkovi dne", 1290, -2175, R, 8, false},
        {"Jméno a adresa plátce", 250, -2260, L, 8, false},
        {"Vyhotovil:", 1290, -2260, L, 8, false},
        {"Číslo telefonu:", 1290, -2380, L, 8, false},
        {"Dne:", 1290, -2505, L, 8, false},
        {"Daňové identifikační číslo plátce", 250, -2505, L, 8, false},
        {"Úhrn příjmů ze závislé činnosti", 380, -850, L, 8, true},
        {"a funkčních požitků", 380, -880, L, 8, true},
        {"Základ daně", 380, -1090, L, 8, true},
        {"Sražená záloha na daň v úhrnné výši", 380, -1140, L, 8, true},
        {") potvrzení vyplní plátce daně v Kč", 260, -2710, L, 7, false},
        {") u cizích státních příslušníků uvést datum narození", 260, -2740, L, 7, false},
        {") nehodící se škrtněte", 260, -2770, L, 7, false},
        {") § 38k odst. 4 zák. č. 586/1992 Sb., o daních z příjmů,", 260, -2800, L, 7, false},
        {"  ve znění pozdějších předpisů", 260, -2830, L, 7, false},
        {"Podpis a otisk razítka plátce", 1340, -2860, L, 7, false},
        {"25 5460 MFin 5460 - vzor č. 11", 250, -2870, L, 5, false},
        {"3", 715, -681, L, 5, false},
        {"4", 880, -681, L, 5, false},
        {"3", 1950, -755, L, 5, false},
        {"2", 1280, -540, L, 5, false},
        {"3", 425, -2045, L, 5, false},
        {"3", 830, -2100, L, 5, false},
        {"1", 250, -2710, L, 5, false},
        {"2", 250, -2741, L, 5, false},
        {"3", 250, -2770, L, 5, false},
        {"3", 1650, -1945, L, 5, false},
        {"4", 250, -2800, L, 5, false},
        // The values.
        {"2004", 1250, -420, L, 10, true},
        {"Jan Novák", 550, -525, L, 9, true},
        {"800101/1234", 1400, -525, L, 9, true},
        {"Brno, Dlouhá 1", 450, -600, L, 9, true},
        {"602 00", 1400, -600, L, 9, true},
        {"2004", 1400, -655, L, 9, true},
        {"1-12", 1900, -740, R, 9, true},
        {"240 000", 1900, -900, R, 9, true},
        {"1-12", 1100, -990, L, 9, true},
        {"81 600", 1900, -1040, R, 9, true},
        {"321 600", 1900, -1090, R, 9, true},
        {"11 520", 1900, -1140, R, 9, true},
        {"1-12", 880, -1240, C, 9, true},
        {"Petr Novák 050505/1234", 1050, -1240, L, 9, true},
        {"3-12", 880, -1290, C, 9, true},
        {"Eva Nováková 085511/1234", 1050, -1290, L, 9, true},
        {"1-6", 880, -1590, C, 9, true},
        {"III", 1050, -1590, L, 9, true},
        {"1-6", 880, -1795, C, 9, true},
        {"VUT Brno", 1050, -1795, L, 9, true},
        {"1 200", 850, -2160, R, 9, true},
        {"15.02.", 1350, -2160, L, 9, true},
        {"Marie Účetní", 1350, -2310, L, 9, true},
        {"541 000 000", 1350, -2430, L, 9, true},
        {"12.02.2010", 1350, -2550, L, 9, true},
        {"CZ", 300, -2550, L, 9, true},
        {"12345678", 500, -2550, L, 9, true},
        {"Firma s.r.o.", 300, -2310, L, 9, true},
        {"Dlouhá 2", 300, -2350, L, 9, true},
        {"Brno", 300, -2390, L, 9, true},
        {"602 00", 300, -2430, L, 9, true},
    };
    // The recording is kept for the search below, which shows that an item the record does
    // contain, the 4 140 in seventh place of bod1_5, does not get onto this form.
    const std::vector<CAoTistenyText> texty = nakreslit(zaznam("2004"));
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The reliefs and bonuses have no row on this form.
    for (const CAoTistenyText& t : texty)
        EXPECT_NE(t.text, QStringLiteral("4 140"));
}

} // namespace
