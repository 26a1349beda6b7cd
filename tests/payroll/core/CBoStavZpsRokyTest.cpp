#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/OdvodOZP.h"

#include <limits>
#include <stdexcept>

namespace {

// The quota years of firm 1 on a real data set.
class QuotaYearsTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
    }

    CBoStavZps& zps() { return CBoCasovyStav::ProgramovyStav()->GetStavZps(); }
    QVariant ozp(const char* sloupec, quint16 rok, qint32 doba)
    {
        return value(QStringLiteral("SELECT %1 FROM STAV_OZP WHERE firma_id=1 AND rok=%2 AND "
                                    "stan_pdoba=%3")
                         .arg(QLatin1String(sloupec))
                         .arg(rok)
                         .arg(doba));
    }
    int radku() { return value("SELECT COUNT(*) FROM STAV_OZP WHERE firma_id=1").toInt(); }
    void odmitat(const char* operace)
    {
        sql(QStringLiteral("CREATE TRIGGER odmitnout_ozp_%1 BEFORE %1 ON STAV_OZP BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(operace)));
    }
    void prijmoutChyby()
    {
        EXPECT_FALSE(m_handler.errors.isEmpty());
        m_handler.errors.clear();
    }
};

} // namespace

// The item's span comes from the year row's months (1 for 0, at most 12) and its fund counts
// the key on every working day of the span that is no public holiday of the firm.
TEST_F(QuotaYearsTest, ItemSpanAndFundFollowTheYearRowsMonths)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2010, 1, 1), 0);
    struct Pripad
    {
        quint8 od, doMesice;
        quint8 ocekOd, ocekDo;
        qint32 fond;
    };
    // January 2010: 21 weekdays, 1 January a holiday; 2010 has 261 weekdays.
    const Pripad pripady[] = {
        {0, 0, 1, 1, 20 * 800},
        {1, 1, 1, 1, 20 * 800},
        {12, 13, 12, 12, 23 * 800},
        {1, 200, 1, 12, 260 * 800},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.od) << "-" << int(p.doMesice));
        CAoStavZpsSum& rok = *zps().ResetRok(false, 2010, true);
        rok.meszacat = p.od;
        rok.meskonec = p.doMesice;
        CAoStavZpsSPD polozka(800);
        polozka.hodiny.odprachod_ph = p.fond; // one employee the whole span
        polozka.hodiny.odpraczps_ph = p.fond / 3;
        polozka.Prepocet(false, rok);
        EXPECT_EQ(polozka.meszacat, p.ocekOd);
        EXPECT_EQ(polozka.meskonec, p.ocekDo);
        EXPECT_EQ(polozka.fpracdhod_fpd, p.fond);
        EXPECT_EQ(polozka.prumery.pocetzame_ppz, 100);
        EXPECT_EQ(polozka.prumery.pocetzzps_ppz, 33);
    }
}

TEST_F(QuotaYearsTest, LoadingAnItemOfAYearWithoutItsRowMakesTheRowInMemoryOnly)
{
    sql("INSERT INTO STAV_OZP (firma_id, rok, stan_pdoba, meszacat, meskonec, fpracdhod_fpd, "
        "pocetprac_fpd, odprachod_ph) VALUES (1, 2009, 800, 1, 3, 50400, 30, 1509600)");
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);

    const CAoStavZpsSum* rok = zps().Find(2009);
    ASSERT_NE(rok, nullptr);
    ASSERT_NE(rok->items.Find(800), nullptr);
    EXPECT_EQ(rok->items.Find(800)->hodiny.odprachod_ph, 1509600);
    EXPECT_EQ(radku(), 1);

    zps().Vyprazdnit();
    EXPECT_EQ(zps().Find(2009), nullptr);
    EXPECT_EQ(radku(), 1);
}

// Set-or-create of the year row's points and figures: a new row is inserted whole, an
// existing one updated, and a row whose insert is refused is not kept.
TEST_F(QuotaYearsTest, YearSettersCreateOrUpdateTheRow)
{
    CAoStavZpsSPD::Hodiny h;
    h.odprachod_ph = 120000;
    h.neonemztp_ph = 700;
    const CAoStavZpsSPD::Prumery p{3000, 50, 10};
    zps().SetRokHodiny(true, 2009, 1, 12, 0, 30, h, p);
    commit();
    EXPECT_EQ(ozp("odprachod_ph", 2009, 0).toInt(), 120000);
    EXPECT_EQ(ozp("neonemztp_ph", 2009, 0).toInt(), 700);
    EXPECT_EQ(ozp("pocetzzps_ppz", 2009, 0).toInt(), 50);
    EXPECT_EQ(ozp("meskonec", 2009, 0).toInt(), 12);

    zps().SetRokBody(true, 2009, 0, 1602720, 10);
    commit();
    EXPECT_EQ(ozp("mzda1az3q_pm", 2009, 0).toInt(), 2289600); // the statutory base of 2009
    EXPECT_EQ(ozp("pocetkcsb_bod", 2009, 0).toInt(), 1602720);
    EXPECT_EQ(ozp("pocetbodb_bod", 2009, 0).toInt(), 10);
    EXPECT_EQ(ozp("odprachod_ph", 2009, 0).toInt(), 120000);
    EXPECT_EQ(radku(), 1);

    odmitat("INSERT");
    EXPECT_ANY_THROW(zps().SetRokBody(true, 2008, 0, 0, 0));
    EXPECT_ANY_THROW(zps().ZajistitRok(true, 2007, 0));
    EXPECT_ANY_THROW(zps().PrenestRok(true, 2009, 2010));
    EXPECT_ANY_THROW(zps().ResetRok(true, 2006, false));
    prijmoutChyby();
    for (quint16 rok : {2006, 2007, 2008, 2010})
        EXPECT_EQ(zps().Find(rok), nullptr) << rok;
    EXPECT_EQ(radku(), 1);

    // A refused update leaves the row and the table as they were.
    odmitat("UPDATE");
    EXPECT_ANY_THROW(zps().SetRokHodiny(true, 2009, 2, 3, 0, 1, {}, {}));
    prijmoutChyby();
    EXPECT_EQ(zps().Find(2009)->hodiny.odprachod_ph, 120000);
    EXPECT_EQ(zps().Find(2009)->meszacat, 1);
}

// A year without a row reads as zeros; a year's row gives the figures that the quota form and
// the statement show.
TEST_F(QuotaYearsTest, ReadAccessByYear)
{
    EXPECT_EQ(zps().GetRokHodnoty(2009), CAoStavZpsSum::Hodnoty());

    CAoStavZpsSum::Hodnoty h;
    h.mzda1az3q_pm = 2289650; // 22 896.50 crowns
    h.pocetbodc_bod = 111;
    zps().SetRok(false, 2009, h);
    CAoStavZpsSum* rok = zps().Find(2009);
    ASSERT_NE(rok, nullptr);
    CAoStavZpsSPD::Prumery a{3000, 50, 10};
    CAoStavZpsSPD::Prumery b{3151, 25, 0};
    rok->SetItem(false, 800, 1, 12, 0, 0, {}, a);
    rok->SetItem(false, 400, 1, 12, 0, 0, {}, b);

    EXPECT_EQ(zps().GetRokHodnoty(2009).pocetbodc_bod, 111);
    EXPECT_EQ(rok->SumItemCounts(), (CAoStavZpsSPD::Prumery{6151, 75, 10}));
    EXPECT_DOUBLE_EQ(rok->GetQuotaPercent(), 4.0);
    EXPECT_EQ(rok->GetRequiredCount(), 246);               // 61.51 x 4 % = 2.4604
    EXPECT_EQ(rok->GetContributionPerEmployee(), 5724125); // 2.5 x 22 896.50 crowns
}

// The statutory figures of the quota by year, in integer arithmetic with half away from zero.
TEST(QuotaRulesTest, ShareAndLevyByYear)
{
    struct Pripad
    {
        quint16 rok;
        qint32 zamestnanci;
        qint32 povinny;
    };
    const Pripad pripady[] = {
        {2001, 2000, 0},   {2001, 2010, 101},                       // 100.5 goes up
        {2001, 2030, 102}, {2002, 2500, 0},      {2002, 2512, 100}, // 100.48
        {2009, 2513, 101}, {2011, 100000, 4000},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(GetPovinnyPodilOZP(p.rok, p.zamestnanci, true), p.povinny)
            << p.rok << " " << p.zamestnanci;
    EXPECT_EQ(GetPovinnyPodilProcent(2001), 5);
    EXPECT_EQ(GetPovinnyPodilProcent(2002), 4);
    EXPECT_EQ(GetPovinnyPodilProcent(2030), 4);

    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2001, 101), 51);  // 50.5
    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2003, 101), 152); // 151.5
    EXPECT_EQ(GetOdvodOZPOsobaZaklad(2005, 101), 253); // 252.5
    // 1.01 missing employees at 57 240 crowns each: 57 812.40, rounded up to whole crowns.
    EXPECT_EQ(GetOdvodOZPZaklad(2009, 101, 2289600), 5781300);
    // A levy that does not fit its column is refused, not cut.
    EXPECT_THROW(GetOdvodOZPOsobaZaklad(2009, std::numeric_limits<qint32>::max()),
                 std::overflow_error);
}

// A payment beyond the column's range is refused and the year stays as it was.
TEST_F(QuotaYearsTest, RecomputeThatOverflowsLeavesTheYear)
{
    CAoStavZpsSum* rok = zps().ResetRok(true, 2010, false);
    CAoStavZpsSPD::Hodiny h;
    h.odprachod_ph = 1000000 * 800; // a million employees in January
    rok->meszacat = 1;
    rok->meskonec = 1;
    rok->AccumulateItem(true, 800, 1, 1, 1000000, h);
    rok->SetPaymentParameters(true, 800000000, 0, 0);
    commit();
    const CAoStavZpsSum pred(*rok);
    EXPECT_THROW(rok->Recompute(true), std::overflow_error);
    EXPECT_EQ(rok->GetHodnoty(), pred.GetHodnoty());
    EXPECT_EQ(ozp("rplatbakc_kc", 2010, 0).toInt(), 0);
}
