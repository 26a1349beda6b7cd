#include "../payroll/PayrollTestSupport.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <memory>

namespace {

COleDateTime den(int mesic, int d)
{
    return COleDateTime(2009, mesic, d, 0, 0, 0);
}

// Firm 1 computing March 2009. The month state holds the advance pay-out on Wednesday 25 March,
// the first settlement on Friday 3 April and the settlement on Friday 10 April; Monday 13 April
// (Easter Monday) is a holiday. The firm pays on the 12th, its second pay-day setting on the
// 5th and advances on the 25th (pay days in the month after, moved back to a working day).
class PlatciTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
            "informace, proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, '2009-03-25', "
            "'2009-04-03', '2009-04-10', 0, 0, 0, 0)");
        ASSERT_NO_FATAL_FAILURE(otevritFirmu());
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.typ_lst = 7;
        param.obdobi_od = CAoObdobi(1, 2009);
        param.obdobi_do = CAoObdobi(3, 2009);
        m_zdroj = std::make_unique<CBoZdroj>(&m_sestavy, param);
    }

    void TearDown() override
    {
        m_zdroj.reset();
        PeriodStateTest::TearDown();
    }

    void otevritFirmu()
    {
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
        konfig.AddSvatek(den(4, 13), 0);
        konfig.denvyplaty = 12;
        konfig.denvyplpred = 5;
        konfig.denzaloh = 25;
    }

    // An organisation of the kind with an address in Brno and, when `ucet` is given, a bank
    // connection of bank 0100 with the constant symbol `konsymb`; its id.
    qint32 organizace(quint8 druh, const QString& nazev, const QString& ucet = {},
                      const QString& konsymb = {}, const QString& dic = {})
    {
        const CAoOrganizace o(druh, 0, QStringLiteral("UK7"), {}, nazev, QStringLiteral("Brno"),
                              QStringLiteral("12345678"), dic, 203);
        CAoAdresa adresa;
        adresa.obec = QStringLiteral("Brno");
        adresa.ulice = QStringLiteral("Nová");
        adresa.psc = QStringLiteral("60200");
        CAoBankSpojeni spojeni;
        spojeni.ucet = ucet;
        spojeni.ustav = QStringLiteral("0100");
        spojeni.konsymb = konsymb;
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertOrganizace(1, true, !ucet.isEmpty(), o, 0, adresa, spojeni);
        m_stav->CommitTrans();
        return id;
    }

    // A connection of nobody (as a medium's accounts are) with its symbols; its id.
    qint32 spojeni(const QString& ucet, const QString& ustav, const QString& varsymb,
                   const QString& konsymb, const QString& specsymb)
    {
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertBankSpojPrac(1, ucet, ustav, varsymb, konsymb, specsymb, 0);
        m_stav->CommitTrans();
        return id;
    }

    static bool stejne(const COleDateTime& a, const COleDateTime& b)
    {
        return a.GetStatus() == COleDateTime::valid && a == b;
    }

    CDBSestavy m_sestavy;
    std::unique_ptr<CBoZdroj> m_zdroj;
};

} // namespace

TEST_F(PlatciTest, PayOutDateOfAMediumFollowsTheRunsParts)
{
    CAoSberneMedium vyuctovani;
    vyuctovani.SetInfo(1, false, false, false, false, true, false, false, false);
    CAoSberneMedium zalohy;
    zalohy.SetInfo(1, false, false, false, false, false, false, true, false);
    const struct
    {
        qint32 zalohy, cast1, cast2;
        COleDateTime vyuctovani;
    } pripady[] = {
        {0, 1, 0, den(4, 3)},  // the first part alone: the first settlement's date
        {0, 1, 1, den(4, 10)}, // both parts
        {0, 0, 1, den(4, 10)}, // the second part alone
        {1, 0, 0, den(4, 10)}, // advances
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.zalohy << p.cast1 << p.cast2);
        m_zdroj->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, p.zalohy, p.cast1, p.cast2);
        EXPECT_TRUE(stejne(vyuctovani.GetDatumVyplaty(*m_zdroj), p.vyuctovani));
        // A medium of the advances always takes the advance date.
        EXPECT_TRUE(stejne(zalohy.GetDatumVyplaty(*m_zdroj), den(3, 25)));
    }
}

TEST_F(PlatciTest, TransferAndTransactionDatesCountWorkingDays)
{
    CAoPlatbaKonfig sberna;
    sberna.splat_dny = 3;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().SetPlatbaFirmy(CAoSberneMedium::kKodPrevodu,
                                                                 sberna);
    CAoSberneMedium medium;
    medium.SetInfo(1, false, false, false, false, true, false, false, false);
    m_zdroj->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1,
                          1); // pay-out on Friday 10 April
    // Working days after 10 April: 14, 15, 16, 17, 20, 21, 22 (13 is a holiday); before it:
    // 9, 8. The configured 3 days lead to Thursday 16 April.
    const struct
    {
        qint16 prevod;
        COleDateTime datum;
    } pripady[] = {
        {0, den(4, 10)},   // the pay-out day itself
        {7, den(4, 22)},   // 7 working days after it
        {-2, den(4, 8)},   // 2 working days before it
        {100, den(4, 16)}, // the configured day and nothing more
        {105, den(4, 23)}, // 16 April and 5 more: 17, 20, 21, 22, 23
        {-105, den(4, 8)}, // 16 April and 5 back: 15, 14, 10, 9, 8
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prevod);
        medium.datum_prevodu = p.prevod;
        EXPECT_TRUE(
            stejne(medium.GetDatumPrevodu(*m_zdroj, CAoSberneMedium::kKodPrevodu), p.datum));
    }
    // The fees follow their own days; any other code gives the pay-out date.
    medium.datum_popprev = 2;
    EXPECT_TRUE(
        stejne(medium.GetDatumPrevodu(*m_zdroj, CAoSberneMedium::kKodPoplatku), den(4, 15)));
    EXPECT_TRUE(stejne(medium.GetDatumPrevodu(*m_zdroj, 4000), den(4, 10)));

    // Handed over a day before the pay-out (Thursday 9th), the transaction two working days
    // on: Friday 10th, then Tuesday 14th.
    medium.datum_predani = -1;
    medium.datum_transakce = 2;
    EXPECT_TRUE(stejne(medium.GetDatumTransakce(*m_zdroj), den(4, 14)));

    // A payment item on the medium takes the pay-out date and the transaction date, or the
    // transfer date of a liability code.
    CAoPlatba platba;
    m_zdroj->SetDatumyZMedia(medium, platba);
    EXPECT_TRUE(stejne(platba.datum, den(4, 10)));
    EXPECT_TRUE(stejne(platba.splatnost, den(4, 14)));
    medium.datum_prevodu = 100;
    m_zdroj->SetDatumyZMedia(medium, platba, CAoSberneMedium::kKodPrevodu);
    EXPECT_TRUE(stejne(platba.datum, den(4, 10)));
    EXPECT_TRUE(stejne(platba.splatnost, den(4, 16)));
}

TEST_F(PlatciTest, AMonthWithoutPayOutDatesFallsBackToTheConfigurationOutsideAPastPeriod)
{
    sql("UPDATE STAV_MES SET vypzal=NULL, vyuctpred=NULL, vyuct=NULL");
    ASSERT_NO_FATAL_FAILURE(otevritFirmu());
    CAoSberneMedium medium;
    medium.SetInfo(1, false, false, false, false, true, false, false, false);
    medium.datum_prevodu = 1;
    m_zdroj->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 0, 1);
    EXPECT_EQ(medium.GetDatumVyplaty(*m_zdroj).GetStatus(), COleDateTime::null);
    // The second pay-day setting: 5 April is a Sunday, so Friday 3rd; a working day on, the
    // 6th.
    EXPECT_TRUE(stejne(medium.GetDatumPrevodu(*m_zdroj, CAoSberneMedium::kKodPrevodu), den(4, 6)));
    // Run for the first part alone: the pay day, 12 April a Sunday, so Friday 10th, and on
    // the 14th.
    m_zdroj->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1, 0);
    EXPECT_TRUE(stejne(medium.GetDatumPrevodu(*m_zdroj, CAoSberneMedium::kKodPrevodu), den(4, 14)));

    // In a past period the dates stay empty.
    m_zdroj->SetKontext(CBoMesicKontext::VUziti(*m_stav).ProMinule(CAoObdobi(2, 2009)));
    ASSERT_TRUE(m_zdroj->IsMinuleObdobi());
    EXPECT_NE(medium.GetDatumPrevodu(*m_zdroj, CAoSberneMedium::kKodPrevodu).GetStatus(),
              COleDateTime::valid);
    EXPECT_NE(medium.GetDatumTransakce(*m_zdroj).GetStatus(), COleDateTime::valid);
}

TEST_F(PlatciTest, AnEmptyPayDateIsCompletedFromTheConfiguration)
{
    COleDateTime datum;
    datum.SetStatus(COleDateTime::null);
    // Levy 502 and the first-pay-out flag take the pay day (12 April, a Sunday: the 10th),
    // other codes the second setting's day (5 April, a Sunday: the 3rd).
    m_zdroj->DoplnDatumVyplaty(datum, 502, false);
    EXPECT_TRUE(stejne(datum, den(4, 10)));
    datum.SetStatus(COleDateTime::null);
    m_zdroj->DoplnDatumVyplaty(datum, 5002, true);
    EXPECT_TRUE(stejne(datum, den(4, 10)));
    datum.SetStatus(COleDateTime::null);
    m_zdroj->DoplnDatumVyplaty(datum, 5002, false);
    EXPECT_TRUE(stejne(datum, den(4, 3)));
    // A valid date stays.
    datum = den(5, 20);
    m_zdroj->DoplnDatumVyplaty(datum, 502, false);
    EXPECT_TRUE(stejne(datum, den(5, 20)));
    // In a past period nothing is completed.
    m_zdroj->SetKontext(CBoMesicKontext::VUziti(*m_stav).ProMinule(CAoObdobi(2, 2009)));
    datum.SetStatus(COleDateTime::null);
    m_zdroj->DoplnDatumVyplaty(datum, 502, false);
    EXPECT_NE(datum.GetStatus(), COleDateTime::valid);
}
