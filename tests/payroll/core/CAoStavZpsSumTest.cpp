/*
 * Runs the yearly quota of disabled employees from hours worked to the payment owed, first through
 * the free functions for statutory amounts, then through a year row and its items. Items are
 * accumulated per daily working time, payment parameters are set, and Recompute then turns both
 * into averages, points and payment. The later tests cover resetting, carrying a year over and the
 * due date. Hours, head counts and money are integers in hundredths: 800 is 8 hours, 3000 is 30
 * employees, 5724000 is 57 240 crowns.
 */
#include "payroll/core/CAoStavZpsSum.h"

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/OdvodOZP.h"

namespace {

// Quota figures of a firm with 2009's public holiday of 1 January in its calendar.
class QuotaTest : public PeriodStateTest
{
protected:
    // The base set-up must run first, because m_stav is used right after it. 1 January 2009 is a
    // Thursday, so the holiday lowers the quarter from 64 working days to the 63 the expected
    // figures use.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 1, 1), 0);
    }

    // A doba of 0 reads the row of the year itself, 800 the row of the item for 8 hours a day. The
    // column goes into the SQL text as it is, so it must be a plain column name.
    QVariant stored(const QString& column, qint32 doba)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_OZP WHERE firma_id=1 AND rok=2009 "
                                    "AND stan_pdoba=%2")
                         .arg(column)
                         .arg(doba));
    }

    CBoStavZps& zps() { return CBoCasovyStav::ProgramovyStav()->GetStavZps(); }
};

// 30 employees of 8 hours a day worked the whole of January to March 2009 (63 working days),
// half an employee of it disabled.
CAoStavZpsSPD::Hodiny hodinyCtvrtleti()
{
    CAoStavZpsSPD::Hodiny h;
    // The first two sums add up to 1512000; divided by the fund of 63 * 800 = 50400 they give
    // exactly 30 employees. The third is 25200, half of that fund.
    h.odprachod_ph = 30 * 63 * 800 - 2400;
    h.neodovhod_ph = 2400;
    h.odpraczps_ph = 63 * 800 / 2;
    return h;
}

} // namespace

TEST(OdvodOzpTest, StatutoryAmountsByYear)
{
    EXPECT_EQ(GetZakladOdvoduOsob(InitDatum(2008, 6, 1)), 2294200);
    EXPECT_EQ(GetZakladOdvoduOsob(InitDatum(2010, 1, 1)), 0);
    // A wage of 0 stands for the statutory one: 2.5 * 2289600 = 5724000. The next two lines pass a
    // wage of 100 and show the factors 1.5 for 2004 and 0.5 for 2001.
    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2009, 0), 5724000);
    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2004, 100), 150);
    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2001, 100), 50);
    EXPECT_EQ(GetOdvodOZPZaklad(2009, 0, 0), 0);
    EXPECT_EQ(GetOdvodOZPZaklad(2009, -5, 0), 0);
    // 0.01 of an employee is rounded up to a whole crown.
    EXPECT_EQ(GetOdvodOZPZaklad(2009, 1, 101), 100);
    // With true the duty starts above 25 employees in 2009: 2500 gives 0, while 2501 gives 4 %,
    // 100.04, kept as 100. With false the limit is not applied, so 1000 gives 40.
    EXPECT_EQ(GetPovinnyPodilOZP(2009, 2500, true), 0);
    EXPECT_EQ(GetPovinnyPodilOZP(2009, 2501, true), 100);
    EXPECT_EQ(GetPovinnyPodilOZP(2001, 2001, true), 100);
    EXPECT_EQ(GetPovinnyPodilOZP(2009, 1000, false), 40);
}

TEST_F(QuotaTest, AccumulatedMonthsAreRecomputedIntoPointsAndPayment)
{
    CAoStavZpsSum* rok = zps().ResetRok(true, 2009, false);
    EXPECT_EQ(rok->mzda1az3q_pm, 0); // a new year row keeps its average wage of 0

    EXPECT_NE(rok->AccumulateItem(true, 800, 3, 3, 30, hodinyCtvrtleti()), nullptr);
    // Null means nothing was added: this call brings neither employees nor hours, the next one a
    // working time of 0. Its 5 employees are missing from the total of 30 below.
    EXPECT_EQ(rok->AccumulateItem(true, 800, 1, 1, 0, {}), nullptr);
    EXPECT_EQ(rok->AccumulateItem(true, 0, 2, 2, 5, hodinyCtvrtleti()), nullptr);
    EXPECT_EQ(rok->meszacat, 1);
    EXPECT_EQ(rok->meskonec, 3);
    EXPECT_EQ(rok->items.GetCount(), 1u);

    rok->SetPaymentParameters(true, 0, 1602720, 0);
    EXPECT_EQ(rok->mzda1az3q_pm, 2289600); // the statutory base of 2009
    // Parameters come before this call, since the points and the payment depend on the wage and
    // the amount set there.
    const qint32 platba = rok->Recompute(true);
    commit();

    const CAoStavZpsSPD* item = rok->items.Find(800);
    EXPECT_EQ(item->fpracdhod_fpd, 63 * 800);
    EXPECT_EQ(item->prumery.pocetzame_ppz, 3000);
    EXPECT_EQ(item->prumery.pocetzzps_ppz, 50);
    EXPECT_EQ(rok->hodiny.odprachod_ph, item->hodiny.odprachod_ph);
    EXPECT_EQ(rok->pocetprac_fpd, 30);
    EXPECT_EQ(rok->fpracdhod_fpd, 0);
    // 50 points come from the disabled half employee and 10 from the amount 1602720, a tenth of
    // seven times the average wage. Together they make 60 of the 120 required, 4 % of 3000.
    EXPECT_EQ(rok->pocetboda_bod, 50);
    EXPECT_EQ(rok->pocetbodb_bod, 10);
    EXPECT_EQ(rok->GetRequiredCount(), 120);
    EXPECT_EQ(rok->pocetbodc_bod, 60);
    EXPECT_EQ(platba, 3434400); // 0.6 missing employees at 57 240 crowns
    EXPECT_EQ(rok->rplatbakc_kc, platba);

    EXPECT_EQ(stored("rplatbakc_kc", 0).toInt(), platba);
    EXPECT_EQ(stored("pocetbodc_bod", 0).toInt(), 60);
    EXPECT_EQ(stored("pocetzame_ppz", 800).toInt(), 3000);
    EXPECT_EQ(stored("odprachod_ph", 800).toInt(), hodinyCtvrtleti().odprachod_ph);

    // Opening the firm reads the same year back.
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    const CAoStavZpsSum* nacteny = zps().Find(2009);
    ASSERT_NE(nacteny, nullptr);
    EXPECT_EQ(nacteny->rplatbakc_kc, platba);
    EXPECT_EQ(nacteny->items.Find(800)->prumery.pocetzame_ppz, 3000);
}

TEST_F(QuotaTest, ResetKeepsOrDropsTheItems)
{
    CAoStavZpsSum* rok = zps().ResetRok(true, 2009, false);
    rok->AccumulateItem(true, 800, 1, 3, 30, hodinyCtvrtleti());
    rok->SetPaymentParameters(true, 0, 0, 0);
    rok->Recompute(true);
    commit();

    // The reset works on the object rok already points to. It zeroes the totals but keeps the
    // months and the item with its hours, from which Recompute rebuilds the sums.
    zps().ResetRok(true, 2009, false);
    commit();
    EXPECT_EQ(rok->pocetprac_fpd, 0);
    EXPECT_EQ(rok->meskonec, 3);
    EXPECT_EQ(rok->items.GetCount(), 1u);
    rok->Recompute(true);
    EXPECT_EQ(rok->hodiny.odprachod_ph, hodinyCtvrtleti().odprachod_ph);
    EXPECT_EQ(rok->prumery.pocetzame_ppz, rok->SumItemCounts().pocetzame_ppz);

    zps().ResetRok(true, 2009, true);
    commit();
    EXPECT_TRUE(rok->items.IsEmpty());
    EXPECT_EQ(rok->meskonec, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_OZP WHERE firma_id=1").toInt(), 1);
}

TEST_F(QuotaTest, PurchasePointsNeedAYearFrom2006AndAnAverageWage)
{
    // Before 2006 Recompute leaves these points alone, so the preset 7 survives. In 2010 it does
    // compute them, but without an average wage to divide by the result is 0.
    CAoStavZpsSum stary(2005, 0);
    stary.pocetkcsb_bod = 1000000;
    stary.pocetbodb_bod = 7;
    stary.Recompute(false);
    EXPECT_EQ(stary.pocetbodb_bod, 7);

    CAoStavZpsSum bezMzdy(2010, 0);
    bezMzdy.pocetkcsb_bod = 1000000;
    bezMzdy.pocetbodb_bod = 7;
    bezMzdy.Recompute(false);
    EXPECT_EQ(bezMzdy.pocetbodb_bod, 0);
    EXPECT_EQ(bezMzdy.GetQuotaPercent(), 4.00);
    EXPECT_EQ(CAoStavZpsSum(2001).GetQuotaPercent(), 5.00);
}

TEST_F(QuotaTest, NewYearGetsItsStatutoryAverageWage)
{
    zps().PrenestRok(true, 2008, 2009);
    commit();
    EXPECT_EQ(zps().Find(2009)->mzda1az3q_pm, 2289600);
    EXPECT_EQ(stored("mzda1az3q_pm", 0).toInt(), 2289600);
    // A fund of nothing (a month of holidays only) gives no averages instead of a division.
    CAoStavZpsSum& rok = *zps().ResetRok(false, 2009, true);
    // Every day of January becomes a holiday, so the item's fund for months 1 to 1 is 0 days * 800
    // = 0.
    for (int den = 1; den <= 31; ++den)
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 1, den), 0);
    rok.AccumulateItem(false, 800, 1, 1, 1, hodinyCtvrtleti());
    rok.Recompute(false);
    EXPECT_EQ(rok.items.Find(800)->fpracdhod_fpd, 0);
    EXPECT_EQ(rok.prumery.pocetzame_ppz, 0);
}

TEST_F(QuotaTest, PaymentDueDateFollowsThePaymentConfigurationOfTheQuota)
{
    CAoStavKonfigHodnoty h;
    h.denvyplaty = 15; // 15 February 2009 is a Sunday
    CBoCasovyStav::ProgramovyStav()->GetKonfig().SetAll(h);
    const CAoStavZpsSum& rok = *zps().ResetRok(false, 2009, false);
    EXPECT_EQ(rok.GetPaymentDueDate().GetStatus(), COleDateTime::null);

    sql("INSERT INTO PLATBY_KONFIG (firma_id, platba_kod, platba_zpusob, splat_dny) "
        "VALUES (1, 3003, 1, 2)");
    // A row with platba_zpusob 1 still gives no date; 3 does. Each change in the table shows in
    // the next call, with no reopening in between.
    EXPECT_EQ(rok.GetPaymentDueDate().GetStatus(), COleDateTime::null);

    sql("UPDATE PLATBY_KONFIG SET platba_zpusob=3 WHERE platba_kod=3003");
    // Without a settlement of January the pay date of January: Friday 13 February, + 2 days.
    EXPECT_EQ(GetDatumInt(rok.GetPaymentDueDate()), 20090217);
    CAoStavMes::Hodnoty leden;
    leden.vyuct = InitDatum(2009, 2, 12);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, GetObdobiKod(CAoObdobi(1, 2009)),
                                                           leden);
    // The offset counts working days: from Thursday 12 February two days lead over the weekend to
    // Monday the 16th, and -1 leads back to Wednesday the 11th. From Friday the 13th it was
    // Tuesday the 17th.
    EXPECT_EQ(GetDatumInt(rok.GetPaymentDueDate()), 20090216);
    sql("UPDATE PLATBY_KONFIG SET splat_dny=-1 WHERE platba_kod=3003");
    EXPECT_EQ(GetDatumInt(rok.GetPaymentDueDate()), 20090211);
}
