#include "payroll/core/Svatky.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/StatniSvatky.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

COleDateTime svDen(int rok, int mesic, int den)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// The list as YYYYMMDD x 10 + mark, for whole-list comparisons.
std::vector<qint64> svObsah(const CBoSez1<CAoSvatek>& svatky)
{
    std::vector<qint64> obsah;
    for (const CAoSvatek& svatek : svatky)
        obsah.push_back(qint64(GetDatumInt(svatek.datum)) * 10 + svatek.velikonoce);
    return obsah;
}

} // namespace

TEST(SvatkyTest, EasterMonday)
{
    struct Case
    {
        int rok;
        qint32 datum;
    };
    const Case cases[] = {
        {2009, 20090413}, {2010, 20100405}, {2000, 20000424}, {2038, 20380426},
        {1999, 19990405}, {2008, 20080324}, {2011, 20110425}, {2019, 20190422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        EXPECT_EQ(GetDatumInt(ComputeVelikonocniPondeli(c.rok)), c.datum);
    }
}

TEST(SvatkyTest, StatutoryHolidaysOfAYear)
{
    EXPECT_EQ(
        svObsah(GetStatniSvatkyRoku(2009)),
        (std::vector<qint64>{200901010, 200904131, 200905010, 200905080, 200907050, 200907060,
                             200909280, 200910280, 200911170, 200912240, 200912250, 200912260}));
    // Before 2000 without 28 September and 17 November, with 28 October.
    EXPECT_EQ(svObsah(GetStatniSvatkyRoku(1999)),
              (std::vector<qint64>{199901010, 199904051, 199905010, 199905080, 199907050, 199907060,
                                   199910280, 199912240, 199912250, 199912260}));
    // From 2016 with Good Friday: Easter Sunday 2016 was 27 March, so Friday 25 March and
    // Monday 28 March; 2015 had no Good Friday (Easter Monday 6 April).
    EXPECT_EQ(svObsah(GetStatniSvatkyRoku(2016)),
              (std::vector<qint64>{201601010, 201603251, 201603281, 201605010, 201605080, 201607050,
                                   201607060, 201609280, 201610280, 201611170, 201612240, 201612250,
                                   201612260}));
    EXPECT_EQ(GetStatniSvatkyRoku(2015).GetCount(), 12u);
}

TEST(SvatkyTest, TakingOverAYearMovesTheEasterHolidays)
{
    // Easter Sunday 2017 is 16 April: Good Friday 14 April, Easter Monday 17 April; the
    // dates of 2016 (25 and 28 March) are not copied.
    CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(2016);
    PrevezmiSvatkyRokuVSeznamu(svatky, 2017);
    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(2017, 4, 14)));
    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(2017, 4, 17)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(2017, 3, 25)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(2017, 3, 28)));
    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(2017, 9, 28)));
}

TEST(SvatkyTest, WorkingDays)
{
    const CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(2009);
    COleDateTime neplatne = svDen(2009, 1, 1);
    neplatne.SetStatus(COleDateTime::invalid);

    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(2009, 10, 28)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(2009, 10, 27)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, neplatne));
    EXPECT_FALSE(IsPracovniDenVSeznamu(svatky, svDen(2009, 10, 28))); // Wednesday, holiday
    EXPECT_TRUE(IsPracovniDenVSeznamu(svatky, svDen(2009, 10, 27)));
    EXPECT_FALSE(IsPracovniDenVSeznamu(svatky, svDen(2009, 10, 31))); // Saturday
    EXPECT_FALSE(IsPracovniDenVSeznamu(svatky, neplatne));

    EXPECT_EQ(GetDatumInt(GetPristiVsedniDen(svDen(2009, 10, 31))), 20091102);
    EXPECT_EQ(GetDatumInt(GetPristiVsedniDen(svDen(2009, 10, 28))), 20091028);
    EXPECT_EQ(GetPristiVsedniDen(neplatne).GetStatus(), COleDateTime::invalid);

    // Only the holidays of 2017 count: 1 January 2018 is taken as a working day.
    EXPECT_EQ(GetDatumInt(GetPristiPracovniDen(svDen(2017, 12, 30))), 20180101);
    EXPECT_EQ(GetDatumInt(GetPristiPracovniDen(svDen(2009, 12, 24))), 20091228);
    EXPECT_EQ(GetDatumInt(GetPristiPracovniDen(svDen(2009, 4, 11))), 20090414);
    EXPECT_EQ(GetPristiPracovniDen(neplatne).GetStatus(), COleDateTime::invalid);
}

TEST(SvatkyTest, GeneratingAYear)
{
    CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(2010);
    const std::vector<qint64> rok2010 = svObsah(svatky);

    // No holiday of 1999 in the list: nothing happens unless asked always.
    EXPECT_FALSE(GenerujSvatkyRokuVSeznamu(svatky, 1999, false));
    EXPECT_EQ(svObsah(svatky), rok2010);
    EXPECT_TRUE(GenerujSvatkyRokuVSeznamu(svatky, 1999, true));
    EXPECT_EQ(svatky.GetCount(), rok2010.size() + 10);
    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(1999, 4, 5)));
    EXPECT_TRUE(IsSvatekVSeznamu(svatky, svDen(1999, 10, 28)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(1999, 9, 28)));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(1999, 11, 17)));

    // A year held already is replaced: a firm's own holiday of that year goes.
    AddSvatekDoSeznamu(svatky, svDen(2010, 3, 3), 0);
    EXPECT_TRUE(GenerujSvatkyRokuVSeznamu(svatky, 2010, false));
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(2010, 3, 3)));
    EXPECT_EQ(svatky.GetCount(), rok2010.size() + 10);
}

TEST(SvatkyTest, TakingTheLatestYearOver)
{
    CBoSez1<CAoSvatek> svatky = GetStatniSvatkyRoku(2009);
    AddSvatekDoSeznamu(svatky, svDen(2009, 3, 3), 0); // the firm's own holiday
    PrevezmiSvatkyRokuVSeznamu(svatky, 2010);
    CBoSez1<CAoSvatek> rok2010;
    for (const CAoSvatek& svatek : svatky) {
        if (svatek.datum.GetYear() == 2010)
            AddSvatekDoSeznamu(rok2010, svatek.datum, svatek.velikonoce);
    }
    // The own holiday is carried, the old Easter Monday is not, the new one is added.
    std::vector<qint64> ocekavano = svObsah(GetStatniSvatkyRoku(2010));
    ocekavano.insert(ocekavano.begin() + 1, 201003030);
    EXPECT_EQ(svObsah(rok2010), ocekavano);
    EXPECT_FALSE(IsSvatekVSeznamu(svatky, svDen(2010, 4, 13)));

    // A holiday on the new Easter Monday is marked 2 and no mark-1 entry is added.
    CBoSez1<CAoSvatek> vlastni;
    AddSvatekDoSeznamu(vlastni, svDen(2009, 4, 5), 0);
    AddSvatekDoSeznamu(vlastni, svDen(2008, 2, 29), 0);
    PrevezmiSvatkyRokuVSeznamu(vlastni, 2010);
    EXPECT_EQ(svObsah(vlastni), (std::vector<qint64>{200802290, 200904050, 201004052}));

    // 29 February is not carried into a year without it.
    CBoSez1<CAoSvatek> prestupny;
    AddSvatekDoSeznamu(prestupny, svDen(2008, 2, 29), 0);
    PrevezmiSvatkyRokuVSeznamu(prestupny, 2009);
    EXPECT_EQ(svObsah(prestupny), (std::vector<qint64>{200802290, 200904131}));

    CBoSez1<CAoSvatek> prazdny;
    PrevezmiSvatkyRokuVSeznamu(prazdny, 2010);
    EXPECT_EQ(svObsah(prazdny), svObsah(GetStatniSvatkyRoku(2010)));
}
