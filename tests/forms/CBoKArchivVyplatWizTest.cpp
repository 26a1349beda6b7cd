// The pay-out page's dates: the date it offers, its title in a two-part settlement and the
// rules a chosen date must pass, on a firm processing March 2009.
//
// Calendar of 2009 used below: 1 March is a Sunday, 1 April a Wednesday, 1 May a Friday;
// so 13 March is a Friday, 15 March a Sunday, 10 March a Tuesday, 15 April a Wednesday,
// 11 and 18 April Saturdays, 24 April a Friday, 15 May a Friday.

#include "forms/CBoKArchivVyplatWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoStavMes.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

COleDateTime den(int d, int m)
{
    return InitDatum(2009, quint16(m), quint16(d));
}

class ArchivVyplatWizTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.ResetBezFirmy();
        InitNovaFirma(CBoFormKontext(casovyStav), QStringLiteral("12345678"),
                      QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 1234"), 0,
                      1, 3, 2009, 3, 2009);
        ASSERT_EQ(casovyStav.GetAktualni(), CAoObdobi(3, 2009));
        // Pay day 15 of the month after, no preliminary pay day, no advance day.
        nastavit(15, 0, 0, 0, 0);
    }

    void nastavit(int denVyplaty, int vMesici, int denPred, int predVMesici, int denZaloh)
    {
        CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
        konfig.denvyplaty = quint8(denVyplaty);
        konfig.vpocmesv = vMesici;
        konfig.denvyplpred = quint8(denPred);
        konfig.vpocmesvpred = predVMesici;
        konfig.denzaloh = quint8(denZaloh);
    }

    // Stores the month-state dates of a month of 2009 (an empty date: not paid).
    void mesic(int m, const COleDateTime& vypzal, const COleDateTime& vyuctpred,
               const COleDateTime& vyuct)
    {
        CAoStavMes::Hodnoty hodnoty = casovyStav.GetStavMesHodnoty(CAoObdobi(quint8(m), 2009));
        hodnoty.vypzal = vypzal;
        hodnoty.vyuctpred = vyuctpred;
        hodnoty.vyuct = vyuct;
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(
            true, GetObdobiKod(CAoObdobi(quint8(m), 2009)), hodnoty);
    }

    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(ArchivVyplatWizTest, ThePresetDateIsThePayDayMovedBackToAWorkingDay)
{
    const struct
    {
        int denVyplaty;
        int vMesici;
        COleDateTime ocekavane;
        const char* proc;
    } radky[] = {
        {15, 0, den(15, 4), "day 15 of April, a Wednesday"},
        {18, 0, den(17, 4), "18 April is a Saturday: the Friday before"},
        {15, 1, den(13, 3), "in March itself: 15 March is a Sunday, so Friday 13"},
        {31, 0, den(30, 4), "April has 30 days; 30 April is a Thursday"},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.proc);
        nastavit(r.denVyplaty, r.vMesici, 0, 0, 0);
        const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
        EXPECT_EQ(wiz.GetPredvoleneDatum(), r.ocekavane);
        EXPECT_EQ(wiz.GetTitulekId(), 0); // no preliminary pay day: the page's own caption
    }
    // Advances on day 25, not before the pay day: in March, 25 March a Wednesday.
    nastavit(15, 0, 0, 0, 25);
    EXPECT_EQ(CBoKArchivVyplatWiz(CBoKArchivVyplatWiz::kZalohy, casovyStav).GetPredvoleneDatum(),
              den(25, 3));
}

TEST_F(ArchivVyplatWizTest, TheNextPeriodsDates)
{
    const CBoKArchivVyplatWiz bez(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
    // Pay day 15 of the month after April: 15 May; no preliminary or advance day: empty.
    EXPECT_EQ(bez.GetPristiVyplata(), den(15, 5));
    EXPECT_NE(bez.GetPristiPredbezna().GetStatus(), COleDateTime::valid);
    EXPECT_NE(bez.GetPristiZaloha().GetStatus(), COleDateTime::valid);
    // Advance day 25 (not before the pay day) in April: 25 April is a Saturday, so the 24th.
    // Preliminary day 10 in the paid month: April; 10 April 2009 is a Friday.
    nastavit(15, 0, 10, 1, 25);
    const CBoKArchivVyplatWiz s(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
    EXPECT_EQ(s.GetPristiZaloha(), den(24, 4));
    EXPECT_EQ(s.GetPristiPredbezna(), den(10, 4));
    // Advance day 5 lies before pay day 15 of the month after: May, 5 May a Tuesday.
    nastavit(15, 0, 0, 0, 5);
    EXPECT_EQ(CBoKArchivVyplatWiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav).GetPristiZaloha(),
              den(5, 5));
}

TEST_F(ArchivVyplatWizTest, SettlementDatesAgainstThePayDaysAndThePaidDates)
{
    const COleDateTime nic = InitDatumNull();
    const struct
    {
        const char* proc;
        int denZaloh;
        int vMesici;
        COleDateTime vypzal; // advances of March paid
        COleDateTime minule; // settlement of February paid
        COleDateTime datum;
        int zprava;
    } radky[] = {
        {"May lies after April, the month after March", 0, 0, nic, nic, den(15, 5), 15497},
        {"February lies before March", 0, 0, nic, nic, den(27, 2), 15497},
        {"the preset date", 0, 0, nic, nic, den(15, 4), 0},
        // No advance day: even the last day of April (before the next pay day 15 May) passes.
        {"no advance day, last day of the range", 0, 0, nic, nic, den(30, 4), 0},
        {"first day of March", 0, 0, nic, nic, den(1, 3), 0},
        {"before the paid advances", 0, 0, den(20, 3), nic, den(10, 3), 15506},
        {"on the paid advances' day", 0, 0, den(20, 3), nic, den(20, 3), 0},
        {"before February's settlement", 0, 0, nic, den(16, 3), den(13, 3), 15513},
        {"on February's settlement day", 0, 0, nic, den(16, 3), den(16, 3), 0},
        // Next advances on 24 April (25th a Saturday).
        {"on the next advance day", 25, 0, nic, nic, den(24, 4), 15509},
        {"the day before the next advances", 25, 0, nic, nic, den(23, 4), 0},
        // Pay day 15 in the paid month: the next pay date is 15 April.
        {"after the next pay date", 0, 1, nic, nic, den(16, 4), 15510},
        {"on the next pay date", 0, 1, nic, nic, den(15, 4), 0},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.proc);
        nastavit(15, r.vMesici, 0, 0, r.denZaloh);
        mesic(3, r.vypzal, nic, nic);
        mesic(2, nic, nic, r.minule);
        const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
        EXPECT_EQ(wiz.Zkontrolovat(r.datum), r.zprava);
    }
}

TEST_F(ArchivVyplatWizTest, APreliminaryPayDaySplitsTheSettlementInTwoParts)
{
    // Preliminary day 10 in the paid month (10 March, a Tuesday), pay day 15 of April.
    nastavit(15, 0, 10, 1, 0);
    {
        const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
        EXPECT_TRUE(wiz.IsPredbeznaNaRade());
        EXPECT_EQ(wiz.GetTitulekId(), 6851);
        EXPECT_EQ(wiz.GetPredvoleneDatum(), den(10, 3));
        EXPECT_EQ(wiz.Zkontrolovat(den(10, 3)), 0);
        // After the month's pay date (15 April).
        EXPECT_EQ(wiz.Zkontrolovat(den(16, 4)), 15507);
    }
    mesic(3, den(5, 3), InitDatumNull(), InitDatumNull());
    mesic(2, InitDatumNull(), InitDatumNull(), den(9, 3));
    {
        const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
        EXPECT_EQ(wiz.Zkontrolovat(den(4, 3)), 15507); // before the paid advances of 5 March
        EXPECT_EQ(wiz.Zkontrolovat(den(6, 3)), 15512); // before February's settlement of 9 March
        EXPECT_EQ(wiz.Zkontrolovat(den(9, 3)), 0);
    }
    // The preliminary part is paid on 10 March: the final part follows.
    mesic(3, den(12, 3), den(10, 3), InitDatumNull());
    const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
    EXPECT_FALSE(wiz.IsPredbeznaNaRade());
    EXPECT_EQ(wiz.GetTitulekId(), 6852);
    EXPECT_EQ(wiz.GetPredvoleneDatum(), den(15, 4));
    EXPECT_EQ(wiz.Zkontrolovat(den(9, 3)), 15495);  // before the preliminary pay-out
    EXPECT_EQ(wiz.Zkontrolovat(den(12, 3)), 15506); // the day the advances were paid
    EXPECT_EQ(wiz.Zkontrolovat(den(15, 4)), 0);
    // The next preliminary day moves a month on: 10 May is a Sunday, 8 May a holiday.
    EXPECT_GT(wiz.GetPristiPredbezna(), den(30, 4));
}

TEST_F(ArchivVyplatWizTest, AdvanceDatesAgainstThePayDaysAndThePaidDates)
{
    // Advance day 25 (25 March), pay day 15 of April.
    nastavit(15, 0, 0, 0, 25);
    mesic(2, InitDatumNull(), InitDatumNull(), den(16, 3));
    const CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kZalohy, casovyStav);
    EXPECT_EQ(wiz.Zkontrolovat(den(16, 3)), 15508); // on February's settlement day
    EXPECT_EQ(wiz.Zkontrolovat(den(17, 3)), 0);
    EXPECT_EQ(wiz.Zkontrolovat(den(16, 4)), 15496); // after the pay date 15 April
    EXPECT_EQ(wiz.Zkontrolovat(den(15, 4)), 0);
    EXPECT_EQ(wiz.Zkontrolovat(den(4, 5)), 15497);
    // With a preliminary day 10 in the paid month the limit is 10 March (February's
    // settlement no longer stands in the way).
    mesic(2, InitDatumNull(), InitDatumNull(), InitDatumNull());
    nastavit(15, 0, 10, 1, 25);
    const CBoKArchivVyplatWiz pred(CBoKArchivVyplatWiz::kZalohy, casovyStav);
    EXPECT_EQ(pred.Zkontrolovat(den(11, 3)), 15496);
    EXPECT_EQ(pred.Zkontrolovat(den(10, 3)), 0);
}

TEST_F(ArchivVyplatWizTest, WorkingDaysAndTheDecision)
{
    CBoKArchivVyplatWiz wiz(CBoKArchivVyplatWiz::kVyuctovani, casovyStav);
    EXPECT_TRUE(wiz.IsPracovniDen(den(15, 4)));
    EXPECT_FALSE(wiz.IsPracovniDen(den(11, 4))); // a Saturday
    // The page starts on "Storno": no finish until the pay-out is chosen.
    EXPECT_FALSE(wiz.IsDokonceniPovoleno());
    wiz.SetRozhodnuti(CBoKArchivVyplatWiz::kProvest);
    EXPECT_TRUE(wiz.IsDokonceniPovoleno());
}

} // namespace
