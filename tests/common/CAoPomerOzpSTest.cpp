/*
 * These tests pin down a monthly record whose figures are minutes and whose head counts are
 * hundredths of a person, so 100 reads as one person. A row is filled through SetHodnoty, which
 * derives the month's fund from minutes per day and working days, or through the full constructor,
 * which takes stored values as they are. The getters then divide worked minutes by the fund of the
 * month asked for. Month keys have the form year times 100 plus month, as in 912 and 1001, with 0
 * for a row not numbered yet. The last test ties the column letters A to R to identifiers, units,
 * values and texts.
 */
#include "common/CAoPomerOzpS.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A month of 21 working days.
constexpr int kOzpDny21 = 21;

// One person with 480 minutes a day over 20 days, so the fund is 9600 minutes and the result
// depends on the worked minutes alone.
CAoPomerOzpS OzpOdpracovano(qint32 minuty)
{
    CAoPomerOzpS r(1003);
    r.SetHodnoty(480, 1, minuty, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20);
    return r;
}

} // namespace

TEST(CAoPomerOzpSTest, FundAndRecalculatedHeadCounts)
{
    CAoPomerOzpS r(1003);
    // A head count of 3 is reduced to one person (100), and the fund becomes 480 * 21 = 10080. The
    // twelve figures 1 to 12 differ so that a swapped argument would show at the first or last
    // field checked below.
    EXPECT_EQ(r.SetHodnoty(480, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kOzpDny21), 0);
    EXPECT_EQ(r.fpracdhod_fpd, 10080);
    EXPECT_EQ(r.ComputeFond(20), 9600); // one public holiday on a weekday
    EXPECT_EQ(r.GetFyzPocet(), 100);
    EXPECT_EQ(r.pocetprac_fpd, 100);
    EXPECT_EQ(r.odprachod_ph, 1);
    EXPECT_EQ(r.neonemztp_ph, 12);
    EXPECT_EQ(r.mesic, 1003);

    struct Case
    {
        qint32 minuty;
        qint32 pocet;
    };
    // The share of 9600 is rounded to the nearest hundredth: 3201 gives 33.34 and so 33, while
    // 3216 gives exactly 33.5 and goes up to 34.
    const Case cases[] = {{9600, 100}, {4800, 50}, {3201, 33}, {3216, 34}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(OzpOdpracovano(c.minuty).GetPrepPocet(20), c.pocet) << c.minuty;

    CAoPomerOzpS ozp(1003);
    // Each recalculated count adds two figures: 2400 + 2400 of 9600 gives 50, and 1200 + 1200
    // gives 25. Dropping either addend would halve the result. The physical count stays 0 in spite
    // of the worked minutes.
    ozp.SetHodnoty(480, 0, 0, 2400, 1200, 0, 2400, 0, 0, 0, 0, 0, 0, 1200, 20);
    EXPECT_EQ(ozp.GetFyzPocet(), 0);
    EXPECT_EQ(ozp.GetPrepPocetZps(20), 50);
    EXPECT_EQ(ozp.GetPrepPocetZtp(20), 25);
    EXPECT_EQ(ozp.GetHodnota('E', 20), 50);
    EXPECT_EQ(ozp.GetHodnota('K', 20), 2400);

    CAoPomerOzpS bezFondu(1003);
    // A day of 0 minutes makes the fund 0, so the getters must answer 0 instead of dividing by it.
    bezFondu.SetHodnoty(0, 1, 9600, 9600, 9600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20);
    EXPECT_EQ(bezFondu.GetPrepPocet(20), 0);
    EXPECT_EQ(bezFondu.GetPrepPocetZps(20), 0);
    EXPECT_EQ(bezFondu.GetPrepPocetZtp(20), 0);
}

TEST(CAoPomerOzpSTest, HeadCountReadsAsOnePersonOrNone)
{
    const CAoPomerOzpS nacteny(1003, 480, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(nacteny.pocetprac_fpd, 3); // a loaded value is kept as stored
    EXPECT_EQ(nacteny.GetFyzPocet(), 100);
    EXPECT_EQ(nacteny.GetHodnota('C', 20), 100);
    CAoPomerOzpS r(1003);
    // A negative head count is stored as nobody, not as one person.
    r.SetHodnoty(480, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20);
    EXPECT_EQ(r.pocetprac_fpd, 0);
    EXPECT_EQ(r.GetFyzPocet(), 0);
}

TEST(CAoPomerOzpSTest, MonthOrderNumberingAndRange)
{
    struct Case
    {
        std::optional<quint16> predchozi;
        quint16 mesic;
    };
    // After December 912 comes January 1001, not 913. With no previous row the numbering starts at
    // 1.
    const Case cases[] = {{912, 1001}, {1003, 1004}, {std::nullopt, 1}, {1011, 1012}};
    for (const Case& c : cases) {
        CAoPomerOzpS novy;
        const CAoPomerOzpS predchozi(c.predchozi.value_or(0));
        novy.SetNovyMesic(c.predchozi ? &predchozi : nullptr);
        EXPECT_EQ(novy.mesic, c.mesic) << c.predchozi.value_or(0);
    }
    // A row that already has a month keeps it: 1005 stays, although the month after 912 would be
    // 1001.
    CAoPomerOzpS ocislovany(1005);
    const CAoPomerOzpS pred(912);
    ocislovany.SetNovyMesic(&pred);
    EXPECT_EQ(ocislovany.mesic, 1005);

    // The unnumbered row stands after numbered ones although its key is the smallest. It is not
    // after itself, which a strict sort order requires.
    const CAoPomerOzpS r0, r912(912), r1001(1001);
    EXPECT_TRUE(r1001.IsAfter(r912));
    EXPECT_FALSE(r912.IsAfter(r1001));
    EXPECT_TRUE(r0.IsAfter(r1001));
    EXPECT_FALSE(r1001.IsAfter(r0));
    EXPECT_FALSE(r0.IsAfter(r0));

    EXPECT_TRUE(r1001.IsInRange(1001, 1001));
    EXPECT_FALSE(r912.IsInRange(1001, 1012));
    // The two periods turn into the keys 906 and 1001, and both ends belong to the range, so 912
    // lies inside across the turn of the year.
    EXPECT_TRUE(r912.IsInRangeObdobi(CAoObdobi(6, 2009), CAoObdobi(1, 2010)));
    EXPECT_FALSE(r1001.IsInRangeObdobi(CAoObdobi(2, 2010), CAoObdobi(12, 2010)));
}

TEST(CAoPomerOzpSTest, ColumnsByLetter)
{
    struct Case
    {
        char pismeno;
        qint32 hodnota;
        const char16_t* text;
    };
    // Head count columns are divided by 100 and minute columns by 60, each with two decimals: 1234
    // in D is 12,34, while 125 minutes in G is 2,08 hours. S lies past the last column and gives
    // an empty text.
    const Case cases[] = {
        {'G', 90, u"1,50"},  {'G', 125, u"2,08"}, {'D', 1234, u"12,34"}, {'A', 480, u"8,00"},
        {'C', 100, u"1,00"}, {'R', 59, u"0,98"},  {'F', 5, u"0,05"},     {'S', 90, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatOzpHodnota(c.pismeno, c.hodnota), QString::fromUtf16(c.text)) << c.pismeno;

    // Identifiers run on from 5523 in letter order, so R, 17 letters after A, is 5540. Anything
    // outside the run maps to 0 in both directions.
    EXPECT_EQ(GetOzpSloupecId('A'), 5523);
    EXPECT_EQ(GetOzpSloupecId('R'), 5540);
    EXPECT_EQ(GetOzpSloupecId('S'), 0);
    EXPECT_EQ(GetOzpSloupec(5523), 'A');
    EXPECT_EQ(GetOzpSloupec(5540), 'R');
    EXPECT_EQ(GetOzpSloupec(5541), 0);
    EXPECT_EQ(GetOzpSloupec(5522), 0);
    EXPECT_EQ(GetOzpJednotka('D'), QStringLiteral("Počet zaměstnanců"));
    EXPECT_EQ(GetOzpJednotka('G'), QStringLiteral("Počet hodin (např. 10,50)"));
    EXPECT_TRUE(GetOzpJednotka('S').isEmpty());

    const CAoPomerOzpS r(1003, 480, 10080, 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    // Columns G to R return the twelve stored figures in constructor order, here 1 to 12, so the
    // expected value follows from the letter.
    for (char p = 'G'; p <= 'R'; ++p)
        EXPECT_EQ(r.GetHodnota(p, kOzpDny21), p - 'G' + 1) << p;
    EXPECT_EQ(r.GetHodnota('A', kOzpDny21), 480);
    EXPECT_EQ(r.GetHodnota('B', kOzpDny21), 10080);
    EXPECT_EQ(r.GetHodnota('S', kOzpDny21), 0);
    EXPECT_EQ(r.FormatHodnota('B', kOzpDny21), QStringLiteral("168,00"));
}
