/*
 * Checks the settings of an export medium: the packed word info_medium and the names and numbers
 * put together from coded parts. SetInfo packs eight arguments into the word, and the Get and Is
 * methods read it back. File names and document numbers are built from texts and part codes, and
 * the same code can mean different things in the two: 3 is the four-digit document number in one
 * and the two-digit year in the other.
 */
#include "common/CAoUcetniMedium.h"

#include <gtest/gtest.h>

namespace {

// The defaults of a new TWIST Inspire medium.
CAoUcetniMedium twist()
{
    CAoUcetniMedium m;
    m.SetInfo(3, 1, false, false, false, 0, 0, 0);
    m.soub_txt1 = QStringLiteral("TWIST");
    // In a file name code 2 is the month and code 4 the full year, which gives TWISTMMRRRR as the
    // mask.
    m.soub_cis1 = 2;
    m.soub_cis2 = 4;
    m.soubor = QStringLiteral("TXT");
    // In a document number code 3 is the number in four digits, 2 the month and 4 the two-digit
    // year, with the slash after the first part.
    m.doklad_cis1 = 3;
    m.doklad_txt2 = QStringLiteral("/");
    m.doklad_cis2 = 2;
    m.doklad_cis3 = 4;
    return m;
}

} // namespace

TEST(CAoUcetniMediumTest, ANewRecordDecodesToNothing)
{
    const CAoUcetniMedium m;
    EXPECT_EQ(m.GetTypMedia(), 0);
    // Format 1 has no bit of its own: it is the answer when neither bit 4 nor bit 6 is set.
    EXPECT_EQ(m.GetFormatVety(), 1);
    EXPECT_EQ(m.GetBeznyUcet(), 0);
    EXPECT_EQ(m.GetOddelovacKod(), 0);
    EXPECT_EQ(m.GetOddelovac(), QString());
    EXPECT_EQ(m.IsZaporneObracene() + m.IsZachovatZnamenko() + m.IsStranaDalZaporne() +
                  m.IsSpojovaciUcet(),
              0);
    EXPECT_EQ(m.GetNazev(), QStringLiteral("Výstup do účetnictví () ."));
    EXPECT_EQ(m.GetMaskaSouboru(), QStringLiteral("."));
}

TEST(CAoUcetniMediumTest, TheInformationWordIsBuiltAndRead)
{
    CAoUcetniMedium m;
    const struct
    {
        qint32 info;
        quint8 bezny;
        bool proBanku;
    } rezimy[] = {
        {0x000, 0, false}, {0x400, 1, false}, {0x800, 2, false},
        {0xC00, 3, true},  {0xC08, 4, true},  {0x008, 0, false},
    };
    // 0x400 and 0x800 give modes 1 and 2, and both together 3. Bit 3 counts only on top of these
    // two, raising 3 to 4; alone it leaves mode 0. Modes 3 and 4 are the ones for the bank.
    for (const auto& r : rezimy) {
        m.info_medium = r.info;
        EXPECT_EQ(m.GetBeznyUcet(), r.bezny) << r.info;
        EXPECT_EQ(m.IsBeznyUcetProBanku(), r.proBanku) << r.info;
        EXPECT_EQ(m.IsBeznyUcet(), r.bezny != 0) << r.info;
    }
    // Bits 4 and 6 both: by turnover wins.
    m.info_medium = 0x50;
    EXPECT_EQ(m.GetFormatVety(), 2);
    m.info_medium = 0x40;
    EXPECT_EQ(m.GetFormatVety(), 3);

    // GORDIC 2, double-entry 0x40, negatives reversed 0x20, credit negative 0x4000, keep sign
    // 0x2000, mode 4 0xC08, connecting account 0x1000, separator 5 << 7 = 0x280: 0x7EEA.
    m.info_medium = -1;
    m.SetInfo(2, 3, true, true, true, 4, 1, 5);
    EXPECT_EQ(m.info_medium, 0x7EEA);
    EXPECT_EQ(m.GetTypMedia(), 2);
    EXPECT_EQ(m.GetFormatVety(), 3);
    EXPECT_EQ(m.GetBeznyUcet(), 4);
    EXPECT_EQ(m.GetOddelovacKod(), 5);
    EXPECT_EQ(m.GetOddelovac(), QStringLiteral("|"));
    EXPECT_EQ(m.IsSpojovaciUcet(), 1);
    // A connecting-account flag other than 1 sets nothing; "~" keeps every other bit.
    m.SetInfo(1, 2, false, false, false, 1, 2, 8);
    // Type 1 is 0x001, format 2 is 0x010 and mode 1 is 0x400, together 0x411. The comparison
    // covers the lower fifteen bits.
    EXPECT_EQ(m.info_medium & 0x7FFF, 0x411);
    EXPECT_EQ(m.GetOddelovacKod(), 8);
    EXPECT_EQ(m.GetOddelovac(), QStringLiteral("~"));
    EXPECT_EQ(m.GetBeznyUcet(), 1);
    EXPECT_EQ(m.GetFormatVety(), 2);
    m.SetInfo(1, 1, false, false, false, 0, 0, 4);
    EXPECT_EQ(m.GetOddelovac(), QStringLiteral("\t"));
}

TEST(CAoUcetniMediumTest, DocumentNumbersAndFileNamesFollowTheWorkingPeriod)
{
    const CAoUcetniMedium m = twist();
    EXPECT_EQ(m.GetMaskaSouboru(), QStringLiteral("TWISTMMRRRR.TXT"));
    EXPECT_EQ(m.GetNazev(), QStringLiteral("Výstup do účetnictví (TWIST Inspire) TWISTMMRRRR.TXT"));
    const CAoObdobi brezen(3, 2010);
    EXPECT_EQ(m.GetNazevSouboru(0, brezen), QStringLiteral("TWIST032010.TXT"));
    // Number 12 becomes 0012, then come the slash, month 03 and year 10; the second number, 5, has
    // no part here.
    EXPECT_EQ(m.GetCisloDokladu(12, 5, brezen), QStringLiteral("0012/0310"));
    // More than four digits are written whole.
    EXPECT_EQ(m.FormatCastDokladu(3, 10000, 0, brezen), QStringLiteral("10000"));

    // A past period of December 2009 selected.
    const CAoObdobi prosinec(12, 2009);
    const struct
    {
        quint8 kod;
        const char* doklad;
        const char* soubor;
    } casti[] = {
        {1, "2009", ""}, {2, "12", "12"},   {3, "0012", "09"}, {4, "09", "2009"},
        {5, "0005", ""}, {6, "12", "0007"}, {7, "5", ""},      {8, "", ""},
    };
    // Code 5 writes the second number padded, 0005, and code 7 writes it plain, 5. In a file name
    // code 6 is the passed number in four digits, 0007. Codes without a part, such as 8, give an
    // empty text and no error.
    for (const auto& c : casti) {
        EXPECT_EQ(m.FormatCastDokladu(c.kod, 12, 5, prosinec), QString::fromUtf8(c.doklad))
            << int(c.kod);
        EXPECT_EQ(m.FormatCastNazvu(c.kod, 7, prosinec), QString::fromUtf8(c.soubor)) << int(c.kod);
    }
    // The second and third texts and the third part never reach the file name.
    CAoUcetniMedium n = m;
    n.soub_txt2 = QStringLiteral("X");
    n.soub_txt3 = QStringLiteral("Y");
    n.soub_cis3 = 4;
    EXPECT_EQ(n.GetNazevSouboru(0, brezen), QStringLiteral("TWIST032010.TXT"));
}
