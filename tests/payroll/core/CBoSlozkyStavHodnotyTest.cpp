/*
 * Checks how the catalogue state turns stored integers into Czech display text. A mask picks the
 * form of a single value; a layout, registered under a method number, pairs masks with roles, and
 * the role tells which part of a value or which of two values is shown. The tests go from bare
 * masks to layouts, then to absence items and the month window, with the period, the currencies
 * and the countries supplied by helper objects that the state only points to. Expected texts
 * include their padding and trailing spaces, so a change of spacing fails as well.
 */
#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/CBoObdobiVUziti.h"
#include "common/Datum.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the owner of the period in use. The period is a public field, so a test can change
// it after the state has been connected and see whether the next call follows.
class HodnotyObdobiVUziti : public CBoObdobiVUziti
{
public:
    CAoObdobi GetObdobiVUziti() const override { return obdobi; }
    CAoObdobi obdobi{3, 2009};
};

class CBoSlozkyStavHodnoty : public testing::Test
{
protected:
    void SetUp() override
    {
        // The state is given pointers, so the objects must outlive it. They are declared before
        // stav below and are therefore destroyed after it.
        stav.SetObdobiVUziti(&vUziti);
        stav.SetStavPrihlaseni(&aktualni, nullptr, nullptr);
        stav.SetValutyStav(&valuty);
    }

    QString hodnota(quint32 maska, qint32 v, bool kratce = false) const
    {
        // Starts empty for each call, because mask 0x1000000 keeps the text it is given and would
        // otherwise show what was there before.
        QString text;
        stav.FormatHodnota(text, maska, v, kratce);
        return text;
    }

    // m1 and m2 are the minutes of up to two partly worked days. -1 means there is no such day,
    // while 0 can be a real entry.
    QString dny(quint32 maska, qint32 v, qint16 m1, qint16 m2, bool kratce = false) const
    {
        QString text;
        stav.FormatHodnotaDny(text, maska, v, m1, m2, kratce);
        return text;
    }

    HodnotyObdobiVUziti vUziti;
    CAoObdobi aktualni{3, 2009};
    CBoValutyStav valuty;
    CBoSlozkyStav stav;
};

} // namespace

TEST_F(CBoSlozkyStavHodnoty, ValueFormsByMask)
{
    // A date is packed as day, month and year from the top byte down. The 31 February in the table
    // has the same layout but is no valid date and gives an empty text.
    const qint32 datum = (5 << 24) | (3 << 16) | 2009;
    // The unit of the integer depends on the mask: 3 is 1,5 days under mask 2, which counts half
    // days, and -150 is -1,50 under 32, which counts hundredths. The sign differs too: masks 4 and
    // 32 print a plain minus, 512 prints (-). Under 0x4000 the value 0x0A05 holds the days 5 (low
    // byte) and 10 (high byte); the month 3 is not in the value and comes from the state's period.
    const struct
    {
        quint32 maska;
        qint32 v;
        bool kratce;
        const char* text;
    } cases[] = {
        {0, 5, false, ""},
        {1, 3, true, "do  3q"},
        {1, -3, false, "(-)do  3 čtvrtletí"},
        {2, 1, false, "  půl dne"},
        {2, 3, true, "  1,5[d]"},
        {2, 4, false, "  2  dny(dnů)"},
        {4, 1234, false, "1 234 "},
        {4, -1234, false, "-1 234 "},
        {32, -150, false, "-1,50 "},
        {0x100000, 200, false, "2 "},
        {64, 1250, false, " 12,50 %"},
        {128, 150, true, " 1,50[j]"},
        {256, 200, false, "směn:  2,00"},
        {512, -150, false, "(-)1,50 "},
        {0x20000000, 200, false, "2,00 "},
        {1024, datum, false, " 5. 3.2009"},
        {1024, (31 << 24) | (2 << 16) | 2009, false, ""},
        {2048, 4, true, "  4[d]"},
        {4096, -4, false, "(-)  4 dny(ů)"},
        {8192, 17, false, "Doklad: 17"},
        {0x4000, 0x0A05, true, " 5.-10. 3"},
        {0x8000, 3, true, " 3,00[j]"},
        {0x10000, 0x0305, false, "TR: 05/03"},
        {0x20000, 3, false, "  3  dny(dnů)"},
        {0x10000000, 3, true, "  3[d]"},
        {0x4000000, 150, false, "1,50 LK"},
        {0x8000000, 150, false, "150 LK"},
        {0x2000000, 150, false, "1,5"},
        {0x2000000, -12345, false, "(-)123,45"},
        {0x2000000, 100, false, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hodnota(c.maska, c.v, c.kratce), QString::fromUtf8(c.text))
            << std::hex << c.maska << std::dec << " " << c.v;
}

TEST_F(CBoSlozkyStavHodnoty, HoursCurrenciesAndTheKeptText)
{
    // The value is in minutes: 450 = 7 * 60 + 30. Only the outer padding is trimmed, so the spaces
    // after the (-) remain part of the expected text.
    EXPECT_EQ(hodnota(8, 450).trimmed(), "7:30");
    EXPECT_EQ(hodnota(16, -450).trimmed(), "(-)  7:30");

    valuty.AddValuta(3, "EUR", "Euro", false);
    valuty.AddZeme(7, "DE", "Berlín", 3, false);
    // Here the value is a key, not an amount: it is looked up among the currencies or the
    // countries, and an unknown key gives an empty text.
    EXPECT_EQ(hodnota(0x800000, 3), "EUR");
    EXPECT_EQ(hodnota(0x800000, 4), "");
    EXPECT_EQ(hodnota(0x400000, 7), "DE");
    EXPECT_EQ(hodnota(0x400000, 8), "");

    QString text = "abc";
    // This mask has no text of its own. It leaves the caller's text and only puts (-) before it
    // for a negative value, so the caller must fill the text first.
    stav.FormatHodnota(text, 0x1000000, 5, false);
    EXPECT_EQ(text, "abc");
    stav.FormatHodnota(text, 0x1000000, -5, false);
    EXPECT_EQ(text, "(-)abc");
}

TEST_F(CBoSlozkyStavHodnoty, AmountsWithHundredthsByYear)
{
    QString text;
    stav.FormatHodnotaObdobi(text, 512, 200, CAoObdobi(5, 2008), false);
    EXPECT_EQ(text, "2,00 ");
    stav.FormatHodnotaObdobi(text, 0x40000, -200, CAoObdobi(5, 2009), false);
    EXPECT_EQ(text, "(-)2 ");
    // Mask 32 shows no decimals here even in 2008, though FormatHodnota prints them for the same
    // mask. The year alone therefore does not decide; the mask does as well.
    stav.FormatHodnotaObdobi(text, 32, 200, CAoObdobi(5, 2008), false);
    EXPECT_EQ(text, "2 ");
}

// A partly worked day is taken off the whole days and shown as hours: under 4096, 5 days with 90
// minutes give 4 days and 1:30, and with a second one 3 days. Zero minutes still take a day off
// under 4096 but not under 2048. Masks 2 and 0x10000000 take off half a day each and show no
// hours, so 3 days with two such entries give 2. Mask 32 is no day count and ignores the minutes.
TEST_F(CBoSlozkyStavHodnoty, DaysWithPartlyWorkedDays)
{
    const struct
    {
        quint32 maska;
        qint32 v;
        qint16 m1, m2;
        bool kratce;
        const char* text;
    } cases[] = {
        {2, 1, -1, -1, false, "  0 a půl dne"},
        {4096, 5, 90, -1, false, " 4 dny(ů)/ 1:30"},
        {4096, 5, 90, 30, false, " 3 dny(ů)/ 1:30/ 0:30"},
        {4096, 5, 0, -1, false, " 4 dny(ů)/ 0:00"},
        {4096, -5, 90, -1, true, "-4[d]/ 1:30[hm]"},
        {2048, 5, 0, -1, false, " 5 dny(ů)/ 0:00"},
        {2048, 5, 60, 1, true, " 3[d]/ 1:00/ 0:01[hm]"},
        {2, 5, 60, -1, true, "  2[d]"},
        {0x10000000, 3, 30, 30, true, "  2[d]"},
        {0x10000000, -3, 30, -1, true, " -2,5[d]"},
        {32, 150, 30, 30, false, "1,50 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dny(c.maska, c.v, c.m1, c.m2, c.kratce), QString::fromUtf8(c.text))
            << c.maska << " " << c.v << " " << c.m1 << " " << c.m2;

    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny(3, 90, false), QString::fromUtf8(" 2 dny(ů)/ 1:30"));
    // With 0 minutes this function takes no day off, so 3 days stay 3. The sign moves behind the
    // text instead of standing before the number.
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny(-3, 0, true), " 3[d] (-)");
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny(-3, 90, true), " 2[d]/ 1:30[hm] (-)");
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny2(3, 60, -1, true, true), " 2[d]/ 1:00[hm] (+)");
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny2(3, 60, 30, false, false),
              QString::fromUtf8(" 1 dny(ů)/ 1:00/ 0:30"));
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny2(1, -1, -1, true, true), " 1[d] (+)");
    // FormatDnyHodiny2 does count a day of 0 minutes: 0 days less 1 is -1, shown as 1 with (-). In
    // the next call only the second day is given, so 4 becomes 3 and the first day's place is
    // filled with 0:00.
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny2(0, 0, -1, true, true), " 1[d] (-)");
    EXPECT_EQ(CBoSlozkyStav::FormatDnyHodiny2(4, -1, 30, false, true), " 3[d]/ 0:00/ 0:30[hm]");
}

TEST_F(CBoSlozkyStavHodnoty, ValuesByTheRolesOfTheLayout)
{
    // Each pair is a mask and a role. The layouts are chosen so that several roles compete in one
    // method, or a single role stands alone, which shows the order in which the formatting
    // functions prefer them.
    stav.AddRozlozeni(201, 1, {{2048, 8}, {0x20000, 4}});
    stav.AddRozlozeni(202, 1, {{2048, 8}, {4, 0x400000}});
    stav.AddRozlozeni(203, 1, {{4, 0x400000}});
    stav.AddRozlozeni(204, 1, {{32, 1}, {0x800000, 0x8000000}, {0x20000, 0x10000000}});
    stav.AddRozlozeni(205, 1, {{32, 4}, {64, 2}});
    stav.AddRozlozeni(206, 1, {{64, 2}, {128, 128}});
    stav.AddRozlozeni(207, 1, {{64, 2}});
    stav.AddRozlozeni(208, 1, {{512, 4}});
    stav.AddRozlozeni(209, 1, {{0x20, 2}, {0x80000000, 0x20}});
    // Two counts in one integer, 7 in the high half and 5 in the low half. Role 8 reads the low
    // half and role 0x400000 the high one, so layout 202 shows 5 and layout 203 shows 7.
    const qint32 obe = (7 << 16) | 5;

    // Role 4 wins over role 8 although it is listed second: the text is in the form of mask
    // 0x20000, not of 2048.
    EXPECT_EQ(stav.FormatHodnotaHlavni(201, 3, false), "  3  dny(dnů)");
    EXPECT_EQ(stav.FormatHodnotaHlavni(202, obe, false), QString::fromUtf8("  5 dny(ů)"));
    EXPECT_EQ(stav.FormatHodnotaHlavni(203, obe, false), "7 ");
    EXPECT_EQ(stav.FormatHodnotaHlavni(204, 150, false), "1,50 ");
    EXPECT_EQ(stav.FormatHodnotaHlavni(200, 150, false), "");
    // The flag before the last one hides the value: the text is empty even though the layout has a
    // field for it.
    EXPECT_EQ(stav.FormatHodnotaHlavniNeskryte(204, 150, true, false), "");
    // The period is given as a date number, year first, so 20080315 falls in 2008 and keeps the
    // decimals that 2009 drops.
    EXPECT_EQ(stav.FormatHodnotaHlavniObdobi(208, 200, 20080315), "2,00 ");
    EXPECT_EQ(stav.FormatHodnotaHlavniObdobi(208, 200, 20090315), "2 ");

    // Role 2 is preferred, hence the percent form for layout 205; layout 208 has only role 4,
    // which is used instead.
    EXPECT_EQ(stav.FormatHodnotaPole(205, 1250, false), " 12,50 %");
    EXPECT_EQ(stav.FormatHodnotaPole(208, 200, false), "2,00 ");
    EXPECT_EQ(stav.FormatHodnotaPoleNeskryte(205, 1250, true, false), "");
    // Role 4 shows the sum, 100 + 50 = 150 hundredths. Without it only the second value, 50, is
    // shown, in the field of role 128 if there is one and otherwise in that of role 2.
    EXPECT_EQ(stav.FormatHodnotaSoucet(205, 100, 50, false), "1,50 ");
    EXPECT_EQ(stav.FormatHodnotaSoucet(206, 100, 50, false), "jed.:  0,50");
    EXPECT_EQ(stav.FormatHodnotaSoucet(207, 100, 50, false), "  0,50 %");
    EXPECT_EQ(stav.FormatHodnotaSoucetObdobi(208, 100, 100, CAoObdobi(1, 2008), false), "2,00 ");
    EXPECT_EQ(stav.FormatHodnotaSoucetObdobi(208, 100, 100, CAoObdobi(1, 2009), false), "2 ");

    valuty.AddValuta(3, "EUR", "Euro", false);
    EXPECT_EQ(stav.FormatHodnotaRole8000000(204, 3, false), "EUR");
    EXPECT_EQ(stav.FormatHodnotaRole8000000(205, 3, false), "");
    EXPECT_EQ(stav.FormatHodnotaRole8000000Neskryte(204, 3, true, false), "");
    EXPECT_EQ(stav.FormatHodnotaRole10000000(204, 3, true), "  3[d]");
    EXPECT_EQ(stav.FormatHodnotaPole2(205, 150, false), "");
    // Layout 209 prints 1234 as a whole amount, not as the hundredths 12,34.
    EXPECT_EQ(stav.FormatHodnotaPole2(209, 1234, false), "1 234 ");
    const COleDateTime den(2009, 3, 5, 0, 0, 0);
    EXPECT_EQ(stav.FormatDatumRole20(209, den, false), " 5. 3.2009");
    // Layout 205 has no field of role 0x20, so even a valid date gives an empty text.
    EXPECT_EQ(stav.FormatDatumRole20(205, den, false), "");
}

// The units of an item through the count fields of its layout (the whole count, its high half,
// its low half, appended), and the base of a tax item: the sum of both values in the sum field,
// else the second value in the base field.
TEST_F(CBoSlozkyStavHodnoty, UnitsAndBasesOfItems)
{
    stav.AddRozlozeni(210, 1, {{8, 1}, {0x80000000, 0x20}});
    // Role 0x10 takes the high half of the count and role 8 the low half; each half is formatted
    // by its own mask and the texts are joined.
    stav.AddRozlozeni(211, 1, {{0x20000, 0x10}, {8, 8}});
    stav.AddRozlozeni(212, 1, {{0x20, 2}});
    stav.AddRozlozeni(213, 1, {{4, 4}});
    stav.AddRozlozeni(214, 1, {{0x20000, 0x10000000}});
    // 600 minutes as hours; 2 days (high half) and 960 minutes (low half).
    EXPECT_EQ(stav.FormatPocetJednotek(210, 600), " 10:00");
    EXPECT_EQ(stav.FormatPocetJednotek(211, (2 << 16) | 960, true), "  2[d] 16:00");
    EXPECT_EQ(stav.FormatPocetJednotek(211, (2 << 16) | 960), "  2  dny(dnů) 16:00");
    // The layout has only a field of role 2, which is no count field, so the 600 is not shown.
    EXPECT_EQ(stav.FormatPocetJednotek(212, 600), "");
    // An amount with hundredths in the count field: two decimals in 2008 only.
    stav.AddRozlozeni(215, 1, {{512, 1}});
    EXPECT_EQ(stav.FormatPocetJednotekObdobi(215, 150000, CAoObdobi(3, 2008)), "1 500,00 ");
    EXPECT_EQ(stav.FormatPocetJednotekObdobi(215, 150000, CAoObdobi(3, 2010)), "1 500 ");
    // 20 000 + 5 whole crowns in the sum field; the base field's 3 days; no field at all.
    EXPECT_EQ(stav.FormatZaklad(213, 20000, 5), "20 005 ");
    EXPECT_EQ(stav.FormatZaklad(214, 20000, 3), "  3  dny(dnů)");
    EXPECT_EQ(stav.FormatZaklad(212, 20000, 3), "");
}

TEST_F(CBoSlozkyStavHodnoty, AbsenceDaysByMethod)
{
    // The second argument is 2 for these absence layouts, where the item layouts above use 1. Role
    // 16 reads the high half of the count and role 8 the low half, so v shows 4 days for method 61
    // and 6 for method 76.
    stav.AddRozlozeni(61, 2, {{2048, 16}});
    stav.AddRozlozeni(190, 2, {{2048, 8}});
    stav.AddRozlozeni(76, 2, {{2048, 8}});
    const qint32 v = (4 << 16) | 6;
    // The extra word: 3 counted days (high half) of 1 unit (low half).
    const qint32 dalsi = (3 << 16) | 1;
    QString text;
    stav.FormatHodnotaNepr(text, 61, v, dalsi, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  4 dny(ů)"));
    // With 60 minutes given, one of the 4 days becomes a partly worked one: 3 days and 1:00.
    stav.FormatHodnotaNepr(text, 61, v, dalsi, 60, -1, false);
    EXPECT_EQ(text, QString::fromUtf8(" 3 dny(ů)/ 1:00"));
    // Method 190 shows the low half of the extra word, not the sum of its halves.
    stav.FormatHodnotaNepr(text, 190, v, dalsi, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  1 dny(ů)"));
    // With the extra word at 0, method 190 falls back to the low half of the count, 6.
    stav.FormatHodnotaNepr(text, 190, v, 0, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  6 dny(ů)"));
    stav.FormatHodnotaNepr(text, 76, v, dalsi, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  6 dny(ů)"));
    // No layout was added for method 77. The text still holds the previous result, so the empty
    // text below shows that the call clears it.
    stav.FormatHodnotaNepr(text, 77, v, dalsi, -1, -1, false);
    EXPECT_EQ(text, "");
    stav.FormatHodnotaNeprNeskryte(text, 76, v, dalsi, -1, -1, true, false);
    EXPECT_EQ(text, "");
}

TEST_F(CBoSlozkyStavHodnoty, ExplanationLinesOfAMethod)
{
    // Loads the built-in layouts, which the fixture does not do by itself; the other tests add
    // just the layouts they need.
    stav.AddVestaveneRozlozeni();
    EXPECT_EQ(stav.GetRozlozeniJednotka(1), QString::fromUtf8("Kč/měsíc"));
    QString text = "x";
    stav.GetRozlozeniZadani(1, text);
    EXPECT_EQ(text, QString::fromUtf8("Kč za měsíc při 100% úvazku"));
    EXPECT_EQ(stav.GetRozlozeniJednotka(89), "");
    // The text still holds the lines of method 1, so an empty result proves that it is
    // overwritten, not left alone, when the method has none.
    stav.GetRozlozeniZadani(89, text);
    EXPECT_EQ(text, "");
    stav.GetRozlozeniNapoveda(89, text);
    EXPECT_EQ(text, "");
}

TEST_F(CBoSlozkyStavHodnoty, MonthsOfTheWindowBeforeThePeriodInUse)
{
    // The argument is a calendar month, not a distance. The window is the twelve months before
    // March 2009, from 3/2008 to 2/2009, so the period's own month number 3 means a year ago and 2
    // means last month. Month 0 gives an empty text and a null date.
    EXPECT_EQ(stav.FormatMesicZpet(3), "3/2008");
    EXPECT_EQ(stav.FormatMesicZpet(2), "2/2009");
    EXPECT_EQ(stav.FormatMesicZpet(12), "12/2008");
    EXPECT_EQ(stav.FormatMesicZpet(0), "");
    EXPECT_EQ(FormatDatum(stav.GetDatumMesicZpet(3)), " 1. 3.2008");
    EXPECT_EQ(stav.GetDatumMesicZpet(0).GetStatus(), COleDateTime::null);
    // A selected past period is the period in use.
    vUziti.obdobi = CAoObdobi(7, 2005);
    // The signed-in period is still March 2009, so the answer comes from the period in use and is
    // read anew on each call.
    EXPECT_EQ(stav.FormatMesicZpet(3), "3/2005");
    EXPECT_EQ(stav.FormatMesicZpet(7), "7/2004");
}

TEST_F(CBoSlozkyStavHodnoty, AbsenceDaysOfTheItem)
{
    stav.AddRozlozeni(61, 2, {{2048, 16}});
    stav.AddRozlozeni(190, 2, {{2048, 8}});
    CBoNeprS neprit;
    // The value and rate are filled with numbers that must not appear in any text: the days come
    // from pocjed and the extra word from pocdal.
    neprit.hodnota = 99;
    neprit.sazba = 98;
    neprit.pocjed = (4 << 16) | 6;
    neprit.pocdal = (3 << 16) | 1;
    QString text;
    stav.FormatHodnotaNepr(text, 61, neprit, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  4 dny(ů)"));
    stav.FormatHodnotaNepr(text, 190, neprit, -1, -1, false);
    EXPECT_EQ(text, QString::fromUtf8("  1 dny(ů)"));
    // The 60 minutes change nothing for method 190, whereas for method 61 they would turn one day
    // into hours.
    stav.FormatHodnotaNeprNeskryte(text, 190, neprit, 60, -1, false, false);
    EXPECT_EQ(text, QString::fromUtf8("  1 dny(ů)"));
    stav.FormatHodnotaNeprNeskryte(text, 61, neprit, -1, -1, true, false);
    EXPECT_EQ(text, "");
}
