/*
 * Runs the month collection of one firm against real tables and checks both copies of a result:
 * the rows held in memory and the columns of STAV_MES and STAV_MES_DAN. The fixture fills the
 * tables and then opens firm 1, which loads its months; the tests change or close months through
 * that collection, call commit() and read the columns back with SQL. A month is keyed by year and
 * month, so 908 is August 2009 and 1001 is January 2010. The netting of a four-value chain is
 * checked on its own, without a firm.
 */
#include "payroll/core/CBoStavMes.h"

#include "../PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <array>

namespace {

using Chain = std::array<qint32, 4>;

QString datum(const COleDateTime& d)
{
    return FormatDatumISO(d);
}

// A firm whose August 2009 was settled in advance, with the tax rows of two offices.
class MonthStateTest : public PeriodStateTest
{
protected:
    // The rows go in before OpenFirma, because opening the firm is what loads them into the
    // collection.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        // 34 is 0x22, so the bits 0x02 and 0x20 are set. Firm 2 has a row for the same month, so a
        // load that ignored the firm would be noticed.
        sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
            "informace, proczivnakl_norm, proczivnakl_sml) VALUES "
            "(1, 908, '2009-08-25', '2009-09-05', NULL, 0, 34, 5200, 3400), "
            "(2, 908, NULL, NULL, NULL, 0, 0, 0, 0)");
        // Office 5 has a different amount in each column, so a sum that takes a wrong column gives
        // a wrong total. Office 6 has one negative amount, which netting must keep.
        sql("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, prepldan, "
            "preplrok, preplmes, prepldansr, preplslvpo1, prepldanpo1, preplrokpo1, preplmespo1, "
            "prepldansrpo1, vraceno_slv, vraceno_dan, vraceno_rok, vraceno_mes, vraceno_dansr) "
            "VALUES (1, 908, 5, 4, 100, 200, 300, 400, 50, 1, 2, 3, 4, 5, 10, 20, 30, 40, 7), "
            "(1, 908, 6, 3, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    // Fetched from the program-wide state at each call; the tests rely on this being the state
    // that SetUp opened through m_stav.
    CBoStavMes& mes() { return CBoCasovyStav::ProgramovyStav()->GetStavMes(); }
    // Reads the table and not the collection, so a change made in memory only does not show here.
    QVariant stored(const QString& column, quint16 mesic, qint32 org)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES_DAN WHERE firma_id=1 AND mesic=%2 "
                                    "AND fuorg_id=%3")
                         .arg(column)
                         .arg(mesic)
                         .arg(org));
    }
    // The column is pasted into the SELECT as text, so an expression such as COUNT(*) works too.
    QVariant storedMes(const QString& column, quint16 mesic)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_MES WHERE firma_id=1 AND mesic=%2")
                         .arg(column)
                         .arg(mesic));
    }
};

} // namespace

TEST(NettingTest, ChainsFromTheRules)
{
    struct Case
    {
        Chain in, out;
    };
    // The input is cumulative and the output holds the steps: -3, -4, -5, -6 gives -3 and then -4
    // - (-3) = -1, and so on. A last value of 0 or more clears the shortfalls before it, as 20
    // does after -3, -4, -5. In the last case 2000000000 - (-2000000000) = 4000000000 exceeds
    // 2147483647, so the difference needs a wider type.
    const Case cases[] = {
        {{-3, -4, -5, -6}, {-3, -1, -1, -1}},
        {{-10, 0, 0, 0}, {0, 0, 0, 0}},
        {{-3, -4, -5, 20}, {0, 0, 0, 0}},
        {{100, 200, 300, 400}, {0, 0, 0, 0}},
        {{-10, 4, -3, 0}, {0, 0, 0, 0}},
        // The running difference of the third value leaves the 32-bit range on the way.
        {{-2000000000, -2000000000, 2000000000, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Chain x = c.in;
        CBoStavMes::VyrovnatRetezec(x);
        EXPECT_EQ(x, c.out) << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3];
    }
    // Whatever the signs, nothing stays positive.
    for (qint32 a : {-7, 0, 9})
        for (qint32 b : {-5, 0, 6})
            for (qint32 c : {-4, 0, 8})
                for (qint32 d : {-3, 0, 2}) {
                    // The loops give 3 x 3 x 3 x 3 = 81 chains, with a negative, a zero and a
                    // positive value at each position.
                    Chain x{a, b, c, d};
                    CBoStavMes::VyrovnatRetezec(x);
                    for (qint32 v : x)
                        EXPECT_LE(v, 0) << a << " " << b << " " << c << " " << d;
                }
}

TEST_F(MonthStateTest, OpeningLoadsTheMonthsOfTheFirmOnly)
{
    const CAoObdobi srpen(8, 2009);
    ASSERT_NE(mes().GetDatumVyuctPred(srpen), nullptr);
    EXPECT_EQ(datum(*mes().GetDatumVyuctPred(srpen)), "2009-09-05");
    // A month that exists but has no date gives a pointer to a date with null status; nullptr is
    // kept for a month without a row, as September below. A caller has to tell the two apart, or
    // use the Ref getter, which gives a null date for the absent month.
    EXPECT_EQ(mes().GetDatumVyuct(srpen)->GetStatus(), COleDateTime::null);
    EXPECT_EQ(mes().GetProcNorm(srpen), 5200);
    EXPECT_TRUE(mes().IsInformace20(srpen));
    EXPECT_EQ(mes().Find(908)->FindDan(5)->vraceno_dansr, 7);
    EXPECT_EQ(mes().GetList().GetCount(), 1u);

    const CAoObdobi zari(9, 2009);
    EXPECT_EQ(mes().GetDatumVyuct(zari), nullptr);
    EXPECT_EQ(mes().GetDatumVyuctRef(zari).GetStatus(), COleDateTime::null);
    EXPECT_EQ(mes().GetProcSml(zari), 0);
    EXPECT_FALSE(mes().IsInformace20(zari));
}

TEST_F(MonthStateTest, FinalClosingCarriesTheTaxRowsCumulativelyIntoTheNextMonth)
{
    // The value 20 makes this the final closing, which sets vyuct of 908; 120 makes it the
    // preliminary one, which sets vyuctpred. With false as the third argument the new month takes
    // over the bits of the old one.
    CAoStavMes* dalsi = mes().UzavritMesic(true, 20, false, 908, 909, InitDatum(2009, 9, 10));
    ASSERT_NE(dalsi, nullptr);
    EXPECT_EQ(dalsi->key, 909);
    EXPECT_EQ(dalsi->informace, 34);
    EXPECT_EQ(dalsi->proczivnakl_norm, 0);
    EXPECT_EQ(dalsi->vypzal.GetStatus(), COleDateTime::null);

    const CAoStavDan* dan = dalsi->FindDan(5);
    ASSERT_NE(dan, nullptr);
    // slv 100+10, + dan 200+20, + rok 300+30, + mes 400+40; dansr 50+7.
    EXPECT_EQ(dan->preplslv, 110);
    EXPECT_EQ(dan->prepldan, 330);
    EXPECT_EQ(dan->preplrok, 660);
    EXPECT_EQ(dan->preplmes, 1100);
    EXPECT_EQ(dan->prepldansr, 57);
    // The second set of amounts in the new month starts equal to the first set, while the returned
    // amounts start at 0 because they are already part of the sums.
    EXPECT_EQ(dan->preplmespo1, 1100);
    EXPECT_EQ(dan->vraceno_slv, 0);
    EXPECT_EQ(dan->druh_org, 4);

    // Everything is in the tables once the caller's scope is left.
    commit();
    EXPECT_EQ(storedMes("vyuct", 908).toString(), "2009-09-10");
    EXPECT_EQ(storedMes("informace", 909).toInt(), 34);
    EXPECT_TRUE(storedMes("vyuctpred", 909).isNull());
    EXPECT_EQ(stored("preplmes", 909, 5).toInt(), 1100);
    EXPECT_EQ(stored("prepldansrpo1", 909, 5).toInt(), 57);
    EXPECT_EQ(stored("preplslv", 909, 6).toInt(), -10);
    // The closed month had its preliminary settlement: its second values stay.
    EXPECT_EQ(stored("preplslvpo1", 908, 5).toInt(), 1);

    // Netting the new month writes the netted rows.
    mes().VyrovnatPreplatkyPo1(true, CAoObdobi(9, 2009));
    commit();
    // Office 5 enters netting with 110, 330, 660 and 1100; no value is negative, so the chain
    // becomes 0, and the separate 57 goes to 0 as well.
    EXPECT_EQ(stored("preplmes", 909, 5).toInt(), 0);
    EXPECT_EQ(stored("prepldansr", 909, 5).toInt(), 0);
    // Office 6 was carried as a shortfall of -10, which nothing later in its chain covers, so it
    // stays.
    EXPECT_EQ(stored("preplslv", 909, 6).toInt(), -10);
}

TEST_F(MonthStateTest, SecondValuesAreClearedWhenTheMonthHadNoPreliminarySettlement)
{
    // Passing nullptr clears the date of the preliminary settlement. The closing looks at that
    // date: without it the second values of 908 go from 1 and 5 to 0, with it they stay.
    mes().Find(908)->SetVyuctPred(true, nullptr);
    mes().UzavritMesic(true, 20, true, 908, 909, InitDatum(2009, 9, 10));
    commit();
    EXPECT_EQ(stored("preplslvpo1", 908, 5).toInt(), 0);
    EXPECT_EQ(stored("prepldansrpo1", 908, 5).toInt(), 0);
    // With the keep-bits flag a new month keeps its own (default) bits.
    EXPECT_EQ(mes().Find(909)->informace, 0);
}

TEST_F(MonthStateTest, TheNextMonthsOwnBitsStayWithTheKeepFlag)
{
    CAoStavMes::Hodnoty zari;
    zari.informace = 0x22;
    zari.proczivnakl_norm = 5000;
    mes().SetMesic(true, 909, zari);
    // September already has a zero row for office 6, so the closing must overwrite a row here and
    // not just insert one.
    mes().Find(909)->SetDanAmounts(true, 6, 3, {});
    mes().UzavritMesic(true, 20, true, 908, 909, InitDatum(2009, 9, 10));
    EXPECT_EQ(mes().Find(909)->informace, 0x22);
    EXPECT_EQ(mes().Find(909)->proczivnakl_norm, 5000);
    mes().UzavritMesic(true, 20, false, 908, 909, InitDatum(2009, 9, 10));
    commit();
    EXPECT_EQ(mes().Find(909)->informace, 34);
    // The carried rows replace what the month had.
    EXPECT_EQ(stored("preplslv", 909, 6).toInt(), -10);
    // Offices 5 and 6 give two rows, although the closing ran twice: repeating it replaces the
    // carried rows and does not add to them.
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN WHERE mesic=909").toInt(), 2);
}

TEST_F(MonthStateTest, PreliminaryClosingMakesTheChainCumulativeInTheSameMonth)
{
    CAoStavMes* dalsi = mes().UzavritMesic(true, 120, true, 908, 909, InitDatum(2009, 9, 3));
    // The new month takes the bits 34 although the keep flag is true; in the final closing the
    // same flag leaves a new month at 0.
    EXPECT_EQ(dalsi->informace, 34);
    const CAoStavDan* dan = mes().Find(908)->FindDan(5);
    // The first set becomes running sums in place: 100, 100+200, 300+300, 600+400. The returned
    // amounts are neither added nor cleared, so vraceno_mes is still 40.
    EXPECT_EQ(dan->preplslv, 100);
    EXPECT_EQ(dan->prepldan, 300);
    EXPECT_EQ(dan->preplrok, 600);
    EXPECT_EQ(dan->preplmes, 1000);
    EXPECT_EQ(dan->vraceno_mes, 40);
    commit();
    EXPECT_EQ(storedMes("vyuctpred", 908).toString(), "2009-09-03");
    EXPECT_EQ(stored("preplmes", 908, 5).toInt(), 1000);
    // The preliminary closing creates September but carries no tax rows; that is left to the final
    // one.
    EXPECT_EQ(dalsi->FindDan(5), nullptr);
}

TEST_F(MonthStateTest, CarryingIntoAMonthAfterAGapStartsItWithoutTaxRows)
{
    // December 2009 has no row, so there is nothing to carry; the amounts of August are not picked
    // up across the gap.
    mes().PrenestDane(true, CAoObdobi(1, 2010));
    commit();
    const CAoStavMes* leden = mes().Find(1001);
    ASSERT_NE(leden, nullptr);
    EXPECT_TRUE(leden->items.IsEmpty());
    EXPECT_EQ(storedMes("COUNT(*)", 1001).toInt(), 1);
}

TEST_F(MonthStateTest, AddingAmountsTouchesOnlyExistingTaxRows)
{
    // The Po1 variants add to both sets: preplmes 400+4 and preplmespo1 4+4, prepldansr 50+10 and
    // prepldansrpo1 5+10. The calls for office 99 and for month 910 find no row and do nothing,
    // without an error.
    mes().AddPreplatkyPo1(true, 908, 5, 4, {1, 2, 3, 4});
    mes().AddPreplatekSrPo1(true, 908, 5, 4, 10);
    mes().AddPreplatky(true, 908, 99, 4, {1, 2, 3, 4});
    mes().AddPreplatekSr(true, 910, 5, 4, 1);
    commit();
    const CAoStavDan* dan = mes().Find(908)->FindDan(5);
    EXPECT_EQ(dan->preplmes, 404);
    EXPECT_EQ(dan->preplmespo1, 8);
    EXPECT_EQ(dan->prepldansrpo1, 15);
    EXPECT_EQ(stored("prepldansr", 908, 5).toInt(), 60);
    EXPECT_EQ(mes().Find(908)->FindDan(99), nullptr);
    EXPECT_EQ(mes().Find(910), nullptr);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN").toInt(), 2);
}

TEST_F(MonthStateTest, AdvancePayOutDateCreatesTheMonth)
{
    const COleDateTime d = InitDatum(2009, 10, 25);
    // Unlike adding amounts, setting this date creates a missing month. Clearing it later with
    // nullptr keeps the month, so the getter still returns a pointer, now to a null date.
    mes().SetDatumZaloh(true, 910, &d);
    commit();
    EXPECT_EQ(datum(*mes().GetDatumZaloh(CAoObdobi(10, 2009))), "2009-10-25");
    EXPECT_EQ(storedMes("vypzal", 910).toString(), "2009-10-25");
    mes().SetDatumZaloh(true, 910, nullptr);
    commit();
    EXPECT_EQ(mes().GetDatumZaloh(CAoObdobi(10, 2009))->GetStatus(), COleDateTime::null);
    EXPECT_TRUE(storedMes("vypzal", 910).isNull());
}

TEST_F(MonthStateTest, MonthCardStoresPercentagesAndBits)
{
    CAoStavMes* row = mes().Find(908);
    // 0x22 with 0x40 added is 0x62. Mask and switch are paired by position and a switch that is
    // off clears its bit, so 0x20 and 0x40 go and 0x02 remains.
    row->informace |= 0x40;
    const qint32 masky[6] = {0x02, 0x04, 0x08, 0x10, 0x20, 0x40};
    const bool zapnuto[6] = {true, false, false, false, false, false};
    row->SetProcAndBits(true, 5000, 3000, masky, zapnuto);
    commit();
    EXPECT_EQ(row->informace, 0x02);
    EXPECT_EQ(storedMes("informace", 908).toInt(), 0x02);
    EXPECT_EQ(storedMes("proczivnakl_sml", 908).toInt(), 3000);
}
