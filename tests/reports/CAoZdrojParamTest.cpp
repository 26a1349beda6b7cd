#include "reports/CAoZdrojParam.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A chooser that records what it was offered and answers as told.
class ZdrojParamVolba : public IVolbaObdobi
{
public:
    int vysledek = 1;
    CAoObdobi zvoleneOd;
    CAoObdobi zvoleneDo;
    bool volano = false;
    std::vector<CAoObdobi> nabidka;
    CAoObdobi navrhOd;
    CAoObdobi navrhDo;
    QString titulek;
    bool odPevne = false;
    bool doPevne = false;

    int Zvolit(const std::vector<CAoObdobi>& n, const QString& t, quint16, CAoObdobi& od,
               CAoObdobi& po, bool odFix, bool doFix) override
    {
        volano = true;
        nabidka = n;
        titulek = t;
        navrhOd = od;
        navrhDo = po;
        odPevne = odFix;
        doPevne = doFix;
        if (vysledek == 1) {
            od = zvoleneOd;
            po = zvoleneDo;
        }
        return vysledek;
    }
};

CAoObdobiZdroje zdrojParamStav(CAoObdobi aktualni, CAoObdobi datZacatek,
                               CAoObdobi minule = CAoObdobi())
{
    CAoObdobiZdroje stav;
    stav.aktualni = aktualni;
    stav.datZacatek = datZacatek;
    stav.minule = minule;
    return stav;
}

struct DruhCase
{
    quint8 druh;
    CAoObdobi od;
    CAoObdobi po;
};

void zdrojParamOveritDruhy(const CAoObdobiZdroje& stav, const std::vector<DruhCase>& cases)
{
    for (const DruhCase& c : cases) {
        SCOPED_TRACE(c.druh);
        CAoZdrojParam param;
        param.druh = c.druh;
        param.SetObdobiDleDruhu(stav, nullptr);
        EXPECT_TRUE(param.obdobi_od.IsEqual(c.od))
            << param.obdobi_od.mesic << "/" << param.obdobi_od.rok;
        EXPECT_TRUE(param.obdobi_do.IsEqual(c.po))
            << param.obdobi_do.mesic << "/" << param.obdobi_do.rok;
    }
}

// Current period March 2010, no past period: X = March 2010, L = February 2010; data since
// January 2000, so nothing is moved to the first month.
TEST(CAoZdrojParamTest, KindsForMarch2010)
{
    zdrojParamOveritDruhy(
        zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(1, 2000)),
        {
            {1, CAoObdobi(3, 2010), CAoObdobi(3, 2010)},
            {15, CAoObdobi(3, 2010), CAoObdobi(3, 2010)},
            // January of L's year to L.
            {2, CAoObdobi(1, 2010), CAoObdobi(2, 2010)},
            // February: the last complete quarter is October-December of the year before.
            {3, CAoObdobi(10, 2009), CAoObdobi(12, 2009)},
            // L's quarter starts in January.
            {4, CAoObdobi(1, 2010), CAoObdobi(2, 2010)},
            // L minus 2 = December 2009.
            {5, CAoObdobi(12, 2009), CAoObdobi(2, 2010)},
            {7, CAoObdobi(2, 2010), CAoObdobi(2, 2010)},
            // February: the last complete half-year is July-December 2009.
            {8, CAoObdobi(7, 2009), CAoObdobi(12, 2009)},
            {9, CAoObdobi(1, 2010), CAoObdobi(2, 2010)},
            {10, CAoObdobi(1, 2010), CAoObdobi(3, 2010)},
            {11, CAoObdobi(1, 2010), CAoObdobi(3, 2010)},
            // Thirteen months: March 2009 to March 2010 (March 2010 minus 12).
            {12, CAoObdobi(3, 2009), CAoObdobi(3, 2010)},
            {13, CAoObdobi(1, 2000), CAoObdobi(2, 2010)},
            {16, CAoObdobi(1, 2010), CAoObdobi(3, 2010)},
            // L minus 5 = September 2009.
            {17, CAoObdobi(9, 2009), CAoObdobi(2, 2010)},
            // Without a chooser the proposals stay: X - 6 = September 2009 to X; for 14
            // January of (2010 - 5) = January 2005 to February 2010.
            {6, CAoObdobi(9, 2009), CAoObdobi(3, 2010)},
            {14, CAoObdobi(1, 2005), CAoObdobi(2, 2010)},
        });
}

// A selected past period June 2009 is both X and L.
TEST(CAoZdrojParamTest, KindsForASelectedPastPeriod)
{
    zdrojParamOveritDruhy(
        zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(1, 2000), CAoObdobi(6, 2009)),
        {
            // June ends the quarter April-June.
            {3, CAoObdobi(4, 2009), CAoObdobi(6, 2009)},
            {7, CAoObdobi(6, 2009), CAoObdobi(6, 2009)},
            // June ends the half-year January-June.
            {8, CAoObdobi(1, 2009), CAoObdobi(6, 2009)},
            {1, CAoObdobi(6, 2009), CAoObdobi(6, 2009)},
        });
    // December and November: the quarter of December itself, of November the one before.
    zdrojParamOveritDruhy(
        zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(1, 2000), CAoObdobi(12, 2009)),
        {{3, CAoObdobi(10, 2009), CAoObdobi(12, 2009)},
         {8, CAoObdobi(7, 2009), CAoObdobi(12, 2009)}});
    zdrojParamOveritDruhy(
        zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(1, 2000), CAoObdobi(11, 2009)),
        {{3, CAoObdobi(7, 2009), CAoObdobi(9, 2009)}, {8, CAoObdobi(1, 2009), CAoObdobi(6, 2009)}});
}

TEST(CAoZdrojParamTest, RangesStartNoEarlierThanTheFirstMonthOfData)
{
    // Data since May 2009, current February 2010: L = January 2010.
    zdrojParamOveritDruhy(zdrojParamStav(CAoObdobi(2, 2010), CAoObdobi(5, 2009)),
                          {
                              {13, CAoObdobi(5, 2009), CAoObdobi(1, 2010)},
                              {2, CAoObdobi(1, 2010), CAoObdobi(1, 2010)},
                              // 12: February 2009 would lie before May 2009.
                              {12, CAoObdobi(5, 2009), CAoObdobi(2, 2010)},
                              // 14: January 2005 becomes May 2009.
                              {14, CAoObdobi(5, 2009), CAoObdobi(1, 2010)},
                          });
    // The first month of the data (F = C = May 2009, L = April 2009): kind 7 is not moved to
    // F; the kinds whose range would start before F start at F and still end with L, so that
    // the range starts after its end and is kept so (2: January 2009 -> May 2009 to April
    // 2009; 13: F to L; 5: February 2009 -> May 2009 to April 2009).
    zdrojParamOveritDruhy(zdrojParamStav(CAoObdobi(5, 2009), CAoObdobi(5, 2009)),
                          {
                              {7, CAoObdobi(4, 2009), CAoObdobi(4, 2009)},
                              {2, CAoObdobi(5, 2009), CAoObdobi(4, 2009)},
                              {13, CAoObdobi(5, 2009), CAoObdobi(4, 2009)},
                              {5, CAoObdobi(5, 2009), CAoObdobi(4, 2009)},
                              {1, CAoObdobi(5, 2009), CAoObdobi(5, 2009)},
                              {16, CAoObdobi(5, 2009), CAoObdobi(5, 2009)},
                          });
}

TEST(CAoZdrojParamTest, UnknownKindKeepsThePreviousRange)
{
    CAoZdrojParam param;
    param.druh = 99;
    param.obdobi_od = CAoObdobi(1, 2009);
    param.obdobi_do = CAoObdobi(2, 2009);
    param.SetObdobiDleDruhu(zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(1, 2000)), nullptr);
    EXPECT_TRUE(param.obdobi_od.IsEqual(CAoObdobi(1, 2009)));
    EXPECT_TRUE(param.obdobi_do.IsEqual(CAoObdobi(2, 2009)));
    EXPECT_TRUE(param.IsObdobiPlatne());
    param.obdobi_do.Clear();
    EXPECT_FALSE(param.IsObdobiPlatne());
}

TEST(CAoZdrojParamTest, ChosenRangeIsOrderedAndNotBeforeTheData)
{
    // Data since October 2009, current March 2010: offered October 2009 to March 2010.
    const CAoObdobiZdroje stav = zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(10, 2009));
    ZdrojParamVolba volba;
    volba.zvoleneOd = CAoObdobi(2, 2010);
    volba.zvoleneDo = CAoObdobi(11, 2009);
    CAoZdrojParam param;
    param.druh = 6;
    param.nazev = QStringLiteral("Přehled mezd");
    param.SetObdobiDleDruhu(stav, &volba);
    ASSERT_TRUE(volba.volano);
    ASSERT_EQ(volba.nabidka.size(), 6u);
    EXPECT_TRUE(volba.nabidka.front().IsEqual(CAoObdobi(10, 2009)));
    EXPECT_TRUE(volba.nabidka.back().IsEqual(CAoObdobi(3, 2010)));
    EXPECT_EQ(volba.titulek, QStringLiteral("Přehled mezd"));
    // Proposed March 2010 - 6 = September 2009, to March 2010; nothing fixed.
    EXPECT_TRUE(volba.navrhOd.IsEqual(CAoObdobi(9, 2009)));
    EXPECT_TRUE(volba.navrhDo.IsEqual(CAoObdobi(3, 2010)));
    EXPECT_FALSE(volba.odPevne || volba.doPevne);
    // Chosen in reverse: stored earlier first.
    EXPECT_TRUE(param.obdobi_od.IsEqual(CAoObdobi(11, 2009)));
    EXPECT_TRUE(param.obdobi_do.IsEqual(CAoObdobi(2, 2010)));

    // A cancelled choice leaves no range, so no source is made.
    volba.vysledek = 2;
    param.SetObdobiDleDruhu(stav, &volba);
    EXPECT_FALSE(param.IsObdobiPlatne());
    EXPECT_EQ(param.obdobi_od.mesic, 0);
}

TEST(CAoZdrojParamTest, NoChoiceDuringAProcessingJobOrWithoutMonths)
{
    CAoObdobiZdroje stav = zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(10, 2009));
    stav.zpracovaniBezi = true;
    ZdrojParamVolba volba;
    CAoZdrojParam param;
    param.druh = 14;
    param.SetObdobiDleDruhu(stav, &volba);
    EXPECT_FALSE(volba.volano);
    // The proposal stays: January 2005 moved to October 2009, to February 2010.
    EXPECT_TRUE(param.obdobi_od.IsEqual(CAoObdobi(10, 2009)));
    EXPECT_TRUE(param.obdobi_do.IsEqual(CAoObdobi(2, 2010)));
    EXPECT_EQ(param.VyberObdobi(0, 0, stav, volba), 0);

    // Nothing to offer when the data start after the current period.
    const CAoObdobiZdroje prazdny = zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(4, 2010));
    EXPECT_EQ(param.VyberObdobi(0, 0, prazdny, volba), 0);
    EXPECT_FALSE(volba.volano);
    EXPECT_TRUE(param.obdobi_do.IsEqual(CAoObdobi(2, 2010)));
}

TEST(CAoZdrojParamTest, ChoiceProposesAnOrderedRangeAndPassesTheFixedEnds)
{
    const CAoObdobiZdroje stav = zdrojParamStav(CAoObdobi(3, 2010), CAoObdobi(10, 2009));
    ZdrojParamVolba volba;
    volba.zvoleneOd = CAoObdobi(12, 2009);
    volba.zvoleneDo = CAoObdobi(1, 2010);
    CAoZdrojParam param;
    param.obdobi_od = CAoObdobi(2, 2010);
    param.obdobi_do = CAoObdobi(11, 2009);
    EXPECT_EQ(param.VyberObdobi(0, CAoZdrojParam::kDoPevne, stav, volba), 1);
    // The to-period before the from-period is proposed as the from-period.
    EXPECT_TRUE(volba.navrhDo.IsEqual(CAoObdobi(2, 2010)));
    EXPECT_FALSE(volba.odPevne);
    EXPECT_TRUE(volba.doPevne);
    EXPECT_TRUE(param.obdobi_od.IsEqual(CAoObdobi(12, 2009)));
    EXPECT_TRUE(param.obdobi_do.IsEqual(CAoObdobi(1, 2010)));
}

TEST(CAoZdrojParamTest, MonthsOfASubPeriod)
{
    struct Case
    {
        CAoObdobi od;
        CAoObdobi po;
        qint32 kod;
        qint32 pocet;
    };
    const Case cases[] = {
        // March-May, all months: 3.
        {CAoObdobi(3, 2009), CAoObdobi(5, 2009), 0, 3},
        // February-December in the first quarter: February, March = 2.
        {CAoObdobi(2, 2009), CAoObdobi(12, 2009), 25, 2},
        // The second half-year of February-December: July to December = 6.
        {CAoObdobi(2, 2009), CAoObdobi(12, 2009), 22, 6},
        // The single month 4 of February-December: 1; of January-March: 0.
        {CAoObdobi(2, 2009), CAoObdobi(12, 2009), 4, 1},
        {CAoObdobi(1, 2009), CAoObdobi(3, 2009), 28, 0},
        // Over the year's end: November 2008 - February 2009 has January and February in
        // the first quarter (2), and all four months in the year (code 20).
        {CAoObdobi(11, 2008), CAoObdobi(2, 2009), 25, 2},
        {CAoObdobi(11, 2008), CAoObdobi(2, 2009), 20, 4},
        // Only the low 16 bits name the sub-period: 0x10000 | 0 counts all months.
        {CAoObdobi(3, 2009), CAoObdobi(5, 2009), 0x10000, 3},
    };
    for (const Case& c : cases) {
        CAoZdrojParam param;
        param.obdobi_od = c.od;
        param.obdobi_do = c.po;
        EXPECT_EQ(param.GetPocetMesicu(c.kod), c.pocet)
            << c.od.mesic << "/" << c.od.rok << " " << c.kod;
    }
}

TEST(CAoZdrojParamTest, MonthMasksAndUnitSelection)
{
    // Bits 0-2 and 4: January-March and May.
    EXPECT_EQ(FormatMesice(0x0017), QStringLiteral("1-3,5"));
    EXPECT_EQ(FormatMesice(0x0FFF), QStringLiteral("1-12"));
    EXPECT_EQ(FormatMesice(0x0801), QStringLiteral("1,12"));
    EXPECT_EQ(FormatMesice(0x0C00), QStringLiteral("11-12"));
    EXPECT_TRUE(FormatMesice(0).isEmpty());

    CAoZdrojParam param;
    EXPECT_TRUE(param.IsHodnotaVybrana(5));
    const std::vector<qint32> jenDruh{3};
    param.vyberJednotek = &jenDruh;
    EXPECT_TRUE(param.IsHodnotaVybrana(5));
    // Kind 3 (departments), departments 7 and 9; the kind itself is no id.
    const std::vector<qint32> vyber{3, 7, 9};
    param.vyberJednotek = &vyber;
    EXPECT_TRUE(param.IsHodnotaVybrana(9));
    EXPECT_FALSE(param.IsHodnotaVybrana(5));
    EXPECT_FALSE(param.IsHodnotaVybrana(3));
}

} // namespace
