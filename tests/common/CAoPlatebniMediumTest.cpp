/*
 * Checks how two payment-medium classes compose names from fixed texts and numbered parts, and how
 * they pack settings into one info word. A part code picks a piece of a date or a zero-padded
 * number, and an unknown code adds nothing. CAoPlatebniMedium reads two dates, its own den_predani
 * and the period passed in; CAoSberneMedium reads just the date passed in.
 */
#include "common/CAoPlatebniMedium.h"

#include "common/CAoSberneMedium.h"

#include <gtest/gtest.h>

namespace {

COleDateTime datum(int rok, int mesic, int den)
{
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// File "P" + hand-over month + stem "LAT" + ".TXT".
CAoPlatebniMedium souborP()
{
    CAoPlatebniMedium m;
    m.soub_txt1 = QStringLiteral("P");
    m.soub_cis1 = 2;
    m.soubor2 = QStringLiteral("LAT");
    m.soubor1 = QStringLiteral("TXT");
    return m;
}

} // namespace

TEST(CAoPlatebniMediumTest, FormatAndSeparatorShareOneWord)
{
    CAoPlatebniMedium m;
    // The low four bits hold the format and the next four the separator code: 0x37 is format 7,
    // separator 3. SetInfoMedium(6, 4) packs them the same way into 0x46.
    m.info_medium = 0x37;
    EXPECT_EQ(m.GetFormatMedia(), 7);
    EXPECT_EQ(m.GetOddelovacKod(), 3);
    EXPECT_EQ(m.GetOddelovac(), QStringLiteral(","));
    m.SetInfoMedium(6, 4);
    EXPECT_EQ(m.info_medium, 0x46);
    EXPECT_EQ(m.GetOddelovac(), QStringLiteral("\t"));
    const struct
    {
        int kod;
        const char* text;
    } oddelovace[] = {{0, ""}, {1, ""}, {2, ";"}, {5, "|"}, {6, " "}, {7, ""}, {8, "~"}, {9, ""}};
    for (const auto& o : oddelovace) {
        m.SetInfoMedium(1, quint16(o.kod));
        EXPECT_EQ(m.GetOddelovac(), QString::fromUtf8(o.text)) << o.kod;
    }
}

TEST(CAoPlatebniMediumTest, PartsOfANameComeFromTheHandOverDateThePeriodAndTheNumbers)
{
    CAoPlatebniMedium m;
    m.soubor_next = 7;
    m.den_predani = datum(2010, 3, 5);
    // The period differs from the hand-over date in day, month and year, so a part read from the
    // wrong date shows up.
    const COleDateTime obdobi = datum(2009, 11, 30);
    // Codes 1 to 4 read the hand-over date and 11 to 15 the period, 15 keeping the last digit of
    // its year. Code 5 pads soubor_next to three digits, 7 giving 007, and 6 pads the number
    // argument to four, 42 giving 0042.
    const struct
    {
        quint8 kod;
        const char* text;
    } casti[] = {
        {0, ""},     {1, "05"}, {2, "03"},  {3, "10"},  {4, "2010"}, {5, "007"},
        {6, "0042"}, {7, ""},   {11, "30"}, {12, "11"}, {13, "09"},  {14, "2009"},
        {15, "9"},   {16, "0"}, {17, ""},   {255, ""},
    };
    for (const auto& c : casti)
        EXPECT_EQ(m.FormatCast(c.kod, 42, obdobi), QString::fromUtf8(c.text)) << int(c.kod);

    // Without a hand-over date every date part is zeros of its width, the numbers are not.
    m.den_predani = COleDateTime();
    // A default COleDateTime is a valid date, so the null status has to be set explicitly.
    m.den_predani.SetStatus(COleDateTime::null);
    EXPECT_EQ(m.FormatCast(4, 42, obdobi), QStringLiteral("0000"));
    // Codes 12 and 15 read the period, which is still valid, yet the missing hand-over date turns
    // them to zeros too.
    EXPECT_EQ(m.FormatCast(12, 42, obdobi), QStringLiteral("00"));
    EXPECT_EQ(m.FormatCast(15, 42, obdobi), QStringLiteral("0"));
    EXPECT_EQ(m.FormatCast(5, 42, obdobi), QStringLiteral("007"));
}

TEST(CAoPlatebniMediumTest, FileNamesAndTheirNumbering)
{
    CAoPlatebniMedium m = souborP();
    m.den_predani = datum(2010, 3, 12);
    EXPECT_EQ(m.GetNazevSouboru(0, datum(2010, 3, 1)), QStringLiteral("P03LAT.TXT"));
    m.den_predani.SetStatus(COleDateTime::null);
    EXPECT_EQ(m.GetNazevSouboru(0, datum(2010, 3, 1)), QStringLiteral("P00LAT.TXT"));
    m.soubor1.clear();
    // The dot stays even when the extension is empty.
    EXPECT_EQ(m.GetNazevSouboru(0, datum(2010, 3, 1)), QStringLiteral("P00LAT."));

    CAoPlatebniMedium n;
    n.soubor1 = QStringLiteral("TXT");
    // Orders 0 and 1 leave the stem alone; a higher order n adds n - 1 to its digits and keeps
    // their width, so AB12CD with 2 becomes AB13CD and 99999 wraps to 00000. A stem without digits
    // gets the order itself appended as a dash and three digits.
    const struct
    {
        const char* kmen;
        int poradi;
        const char* nazev;
    } pripady[] = {
        {"PL0001", 0, "PL0001.TXT"},
        {"PL0001", 1, "PL0001.TXT"},
        {"PL0001", 3, "PL0003.TXT"},
        {"PLATBY", 3, "PLATBY-003.TXT"},
        {"AB12CD", 2, "AB13CD.TXT"},
        {"X99999", 2, "X00000.TXT"},
        // A run of seven digits: only its last five count and change.
        {"A1234567", 4, "A1234570.TXT"},
        {"A1299999", 2, "A1200000.TXT"},
    };
    for (const auto& p : pripady) {
        n.soubor2 = QString::fromUtf8(p.kmen);
        EXPECT_EQ(n.GetNazevSouboruCislovany(0, datum(2010, 3, 1), p.poradi),
                  QString::fromUtf8(p.nazev))
            << p.kmen << " " << p.poradi;
    }
}

TEST(CAoPlatebniMediumTest, TheItemDesignationJoinsItsTextsAndParts)
{
    CAoPlatebniMedium m;
    m.pol_txt1 = QStringLiteral("MZDA ");
    m.pol_cis1 = 12;
    m.pol_txt2 = QStringLiteral("/");
    m.pol_cis2 = 14;
    m.pol_txt3 = QStringLiteral(" c.");
    m.pol_cis3 = 6;
    // April must not appear in the result: codes 12 and 14 take 03 and 2010 from the March period.
    // The date is still needed, as without it they would yield zeros.
    m.den_predani = datum(2010, 4, 9);
    EXPECT_EQ(m.GetOznaceniPolozky(12, datum(2010, 3, 1)), QStringLiteral("MZDA 03/2010 c.0012"));
}

TEST(CAoSberneMediumTest, KindFlagsAndFileName)
{
    CAoSberneMedium prazdne;
    EXPECT_EQ(prazdne.GetDruh(), 0);
    // Each flag getter gives 0 or 1, so a zero sum means that none of the eight is set.
    EXPECT_EQ(prazdne.IsPoplatky() + prazdne.IsJinyUcetPoplatku() + prazdne.IsPriVyuctovani() +
                  prazdne.IsPri1Vyuctovani() + prazdne.IsPriZalohach() +
                  prazdne.IsBezRodnehoCisla() + prazdne.IsJinyUcetUhrady() +
                  prazdne.IsJinyUcetUhradyPoplatku(),
              0);
    EXPECT_EQ(prazdne.GetNazevSouboru(0, datum(2010, 3, 5)), QStringLiteral("."));
    EXPECT_EQ(prazdne.GetPoplatek(datum(2010, 3, 5), 5000), 0);

    // Kind 4 with fees 0x10, own fee account 0x20, at settlement 0x40 and no birth number
    // 0x200: 0x274.
    CAoSberneMedium m;
    m.SetInfo(4, true, false, true, false, true, false, false, true);
    EXPECT_EQ(m.info_medium, 0x274);
    EXPECT_EQ(m.GetDruh(), 4);
    EXPECT_EQ(m.IsPoplatky(), 1);
    EXPECT_EQ(m.IsJinyUcetPoplatku(), 1);
    EXPECT_EQ(m.IsPriVyuctovani(), 1);
    EXPECT_EQ(m.IsBezRodnehoCisla(), 1);
    EXPECT_EQ(m.IsJinyUcetUhrady(), 0);
    EXPECT_EQ(m.IsPriZalohach(), 0);
    // Own payment account 0x400, own fee payment account 0x800, first settlement 0x80 and
    // advances 0x100 with kind 1: 0xD81.
    m.SetInfo(1, false, true, false, true, false, true, true, false);
    // This call sets exactly the four flags the previous one left out, so the two together cover
    // bits 0x10 to 0x800, and the earlier bits must be gone.
    EXPECT_EQ(m.info_medium, 0xD81);

    m.soub_txt1 = QStringLiteral("PLAT");
    m.soub_cis1 = 11;
    m.soub_cis2 = 12;
    m.soub_cis3 = 5;
    m.soubor_next = 7;
    m.soubor1 = QStringLiteral("TXT");
    // Codes 11, 12 and 5 give day 05, month 03 and file number 007 after the fixed text.
    EXPECT_EQ(m.GetNazevSouboru(0, datum(2010, 3, 5)), QStringLiteral("PLAT0503007.TXT"));
    COleDateTime prazdneDatum;
    prazdneDatum.SetStatus(COleDateTime::null);
    // A null date zeroes the day and the month but not the file number.
    EXPECT_EQ(m.GetNazevSouboru(0, prazdneDatum), QStringLiteral("PLAT0000007.TXT"));
    EXPECT_EQ(m.FormatCastNazvu(13, 0, datum(2009, 6, 1)), QStringLiteral("09"));
    EXPECT_EQ(m.FormatCastNazvu(15, 0, datum(2009, 6, 1)), QStringLiteral("9"));
    EXPECT_EQ(m.FormatCastNazvu(14, 0, datum(2009, 6, 1)), QStringLiteral("2009"));
    EXPECT_EQ(m.FormatCastNazvu(6, 3, datum(2009, 6, 1)), QStringLiteral("0003"));
    EXPECT_EQ(m.FormatCastNazvu(1, 3, datum(2009, 6, 1)), QString());
}
