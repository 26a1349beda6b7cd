#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"

#include <gtest/gtest.h>

namespace {

qint32 DatumyDen(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? GetDatumInt(datum) : 0;
}

class PojDatumyTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pomer.druh07 = 1; } // an employment relation from 2009

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

TEST_F(PojDatumyTest, DayOfTakingUpTheWorkIsTheFirstWeekdayAndStays)
{
    ASSERT_TRUE(m_pomer.IsPracPomer(CAoObdobi(3, 2009)));
    m_pomer.praczac = InitDatum(2009, 3, 7); // a Saturday
    m_mes.NastavNastupZam(CAoObdobi(3, 2009));
    EXPECT_EQ(DatumyDen(m_pomer.nastzam), DatumyDen(InitDatum(2009, 3, 9)));
    m_mes.NastavNastupZam(CAoObdobi(4, 2009));
    EXPECT_EQ(DatumyDen(m_pomer.nastzam), DatumyDen(InitDatum(2009, 3, 9)));

    // Started before 2009: not maintained.
    m_pomer.nastzam = InitDatumNull();
    m_pomer.praczac = InitDatum(2008, 12, 1);
    m_mes.NastavNastupZam(CAoObdobi(3, 2009));
    EXPECT_EQ(DatumyDen(m_pomer.nastzam), 0);
}

TEST_F(PojDatumyTest, RelationBeginningAfterTheMonthTakesItsStartMonth)
{
    m_pomer.praczac = InitDatum(2009, 4, 15); // a Wednesday
    const CAoObdobi brezen(3, 2009);
    EXPECT_EQ(DatumyDen(m_mes.GetDatumUcasti(brezen)), 0);
    m_mes.NastavNastupZam(brezen);
    m_mes.NastavNempZac(true, brezen);
    m_mes.NastavDuchZac(true, brezen);
    m_mes.NastavZdrpZac(true, brezen);
    for (const COleDateTime* datum :
         {&m_pomer.nastzam, &m_pomer.nempzac, &m_pomer.duchzac, &m_pomer.zdrpzac})
        EXPECT_EQ(DatumyDen(*datum), DatumyDen(InitDatum(2009, 4, 15)));
    // A relation begun earlier takes part from the first day of the month.
    EXPECT_EQ(DatumyDen(m_mes.GetDatumUcastiDuch(CAoObdobi(6, 2009))),
              DatumyDen(InitDatum(2009, 6, 1)));
}

TEST_F(PojDatumyTest, StoppingParticipationClearsOnlyADateOfTheMonth)
{
    m_pomer.praczac = InitDatum(2009, 5, 1);
    const CAoObdobi cerven(6, 2009);
    m_pomer.nempzac = InitDatum(2009, 6, 1);
    m_mes.NastavNempZac(false, cerven);
    EXPECT_EQ(DatumyDen(m_pomer.nempzac), 0);

    m_pomer.nempzac = InitDatum(2009, 5, 4);
    m_mes.NastavNempZac(false, cerven);
    EXPECT_EQ(DatumyDen(m_pomer.nempzac), DatumyDen(InitDatum(2009, 5, 4)));
}

TEST_F(PojDatumyTest, DatesEnteredByHandAreNeverTouched)
{
    m_pomer.zapoc_trvale = 0x0040;
    m_pomer.praczac = InitDatum(2009, 6, 1);
    m_pomer.duchzac = InitDatum(2009, 6, 20);
    const CAoObdobi cerven(6, 2009);
    m_mes.NastavNastupZam(cerven);
    m_mes.NastavNempZac(true, cerven);
    m_mes.NastavDuchZac(false, cerven);
    m_mes.NastavZdrpZac(true, cerven);
    EXPECT_EQ(DatumyDen(m_pomer.nastzam), 0);
    EXPECT_EQ(DatumyDen(m_pomer.nempzac), 0);
    EXPECT_EQ(DatumyDen(m_pomer.duchzac), DatumyDen(InitDatum(2009, 6, 20)));
    EXPECT_EQ(DatumyDen(m_pomer.zdrpzac), 0);
}

} // namespace
