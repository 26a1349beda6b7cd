/*
 * Checks the yearly statistics rows of a firm, in memory and in the table STAV_STAT. A year
 * without a row still answers reads, with default values. Setters create the row of a year when
 * needed and replace a whole group of values (codes, texts or budget); their first argument
 * decides whether the table is written as well. Values can also be carried from one year to
 * another or put back to the defaults.
 */
#include "payroll/core/CBoStavStat.h"

#include "../PayrollTestSupport.h"
#include "payroll/core/CAoStavStat.h"

namespace {

class StatisticsTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
    }
    CBoStavStat& stat() { return CBoCasovyStav::ProgramovyStav()->GetStavStat(); }
    // Counts the saved rows only, so a year set in memory alone does not appear.
    qint32 rows() { return value("SELECT COUNT(*) FROM STAV_STAT WHERE firma_id=1").toInt(); }
};

} // namespace

TEST_F(StatisticsTest, AYearWithoutARowAnswersTheDefaults)
{
    // The defaults are not all zero: two of the codes have a value of their own, and the file name
    // is the one used while stat_kzam5 is 0.
    EXPECT_EQ(stat().GetStatOkres(2009), 4608);
    EXPECT_EQ(stat().GetStatPrfor(2009), 2304);
    EXPECT_EQ(stat().GetStatVlast(2009), 0);
    EXPECT_EQ(stat().GetStatKzam(2009), 0);
    EXPECT_EQ(stat().GetRozpocMimo(2009), 0);
    EXPECT_EQ(stat().GetStatNace(2009), QString());
    EXPECT_EQ(stat().GetKlasifikaceFile(2009), "klaskzam.xml");
}

TEST_F(StatisticsTest, StoredSettersInsertOnceThenUpdate)
{
    CAoStavStat::Hodnoty h;
    h.kody.stat_vlast = 3;
    h.kody.stat_kzam5 = 5;
    h.texty.stat_nace = QStringLiteral("62.01");
    h.rozpocet.rozpoc_zam = 12;
    stat().SetAll(true, 2009, h);
    commit();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(value("SELECT stat_nace FROM STAV_STAT WHERE rok=2009").toString(), "62.01");
    // With stat_kzam5 at 5 the other classification file is chosen.
    EXPECT_EQ(stat().GetKlasifikaceFile(2009), "klaskzam5.xml");

    stat().SetBudget(true, 2009, {20, 300000, 0});
    stat().SetTexts(false, 2009, {QStringLiteral("CZ010"), {}, {}, {}, {}});
    commit();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(value("SELECT rozpoc_zam FROM STAV_STAT WHERE rok=2009").toInt(), 20);
    // The texts were changed in memory only.
    EXPECT_EQ(value("SELECT stat_nuts FROM STAV_STAT WHERE rok=2009").toString(), QString());
    EXPECT_EQ(stat().GetStatNuts(2009), "CZ010");
    // SetTexts replaces all five texts, so the one left empty in the call loses its earlier 62.01
    // in memory.
    EXPECT_EQ(stat().GetStatNace(2009), QString());
}

TEST_F(StatisticsTest, CarryingAYearForward)
{
    stat().SetCodes(false, 2009, {1, 2, 3, 4, 3100, 6, 112});
    stat().PrenestRok(true, 2009, 2010);
    stat().PrenestRok(true, 2011, 2012); // a year without a row gives the defaults
    commit();
    EXPECT_EQ(stat().GetStatKzam(2010), 6);
    EXPECT_EQ(stat().GetStatOkres(2010), 3100);
    EXPECT_EQ(stat().GetStatOkres(2012), 4608);
    EXPECT_EQ(stat().GetStatKzam(2012), 0);
    // 2010 and 2012 were saved by the carrying; 2009 was set in memory only. 2011, read as a
    // source, gets no row at all, as the list below shows.
    EXPECT_EQ(rows(), 2);

    QList<quint16> roky;
    for (const CAoStavStat& row : stat().GetList())
        roky << row.key;
    EXPECT_EQ(roky, (QList<quint16>{2009, 2010, 2012}));

    // A copy of a row compares equal until one value differs.
    CAoStavStat kopie(*stat().Find(2010));
    CAoStavStat radek(*stat().Find(2010));
    EXPECT_TRUE(kopie == radek);
    kopie.kody.stat_kzam5 = 5;
    EXPECT_FALSE(kopie == radek);
}

TEST_F(StatisticsTest, ResetAndClearingTheBudgetWriteTheRowBackToItsDefaults)
{
    CAoStavStat::Hodnoty h;
    h.kody = {1, 2, 3, 4, 3100, 6, 112};
    h.texty.stat_icz = QStringLiteral("12345");
    h.rozpocet = {10, 20, 30};
    const CAoStavStat hodnoty(2009, h);
    EXPECT_EQ(hodnoty.key, 2009);
    stat().SetAll(true, 2009, hodnoty.GetHodnoty());
    commit();

    CAoStavStat& row = *stat().Find(2009);
    // Clears the budget group only; the codes stay, so stat_okres is still 3100 until the full
    // reset below.
    row.ClearRozpocet(true);
    commit();
    EXPECT_EQ(value("SELECT rozpoc_mimo FROM STAV_STAT WHERE rok=2009").toInt(), 0);
    EXPECT_EQ(value("SELECT stat_okres FROM STAV_STAT WHERE rok=2009").toInt(), 3100);

    row.Reset(true);
    commit();
    EXPECT_EQ(row.GetHodnoty().kody.stat_prfor, 2304);
    EXPECT_EQ(value("SELECT stat_okres FROM STAV_STAT WHERE rok=2009").toInt(), 4608);
    EXPECT_EQ(value("SELECT stat_icz FROM STAV_STAT WHERE rok=2009").toString(), QString());
    // The reset updates the row to the defaults and does not delete it.
    EXPECT_EQ(rows(), 1);
}
