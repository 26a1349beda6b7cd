#include "../payroll/PayrollTestSupport.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

namespace {

// Firm 1 with cost centre 7 known, department 5 whose default cost centre is 40, and the
// payment class 5000 (executions) charged to cost centre 90 by the firm's configuration.
class NakladyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, "
            "informace, proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, '2009-03-25', "
            "'2009-04-05', '2009-04-12', 0, 0, 0, 0)");
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
        CDaoStredCinnZakHodnoty stred;
        stred.druh = 100;
        m_data.CacheStredCinnZak(7, stred);
        CDaoUtvarHodnoty utvar;
        utvar.stred_id = 40;
        m_data.CacheUtvar(5, utvar);
        CAoPlatbaKonfig platba;
        platba.ucetni_str = 90;
        CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().SetPlatbaFirmy(5000, platba);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.typ_lst = 7;
        m_zdroj = std::make_unique<CBoZdroj>(&m_sestavy, param);
    }

    void TearDown() override
    {
        m_zdroj.reset();
        PeriodStateTest::TearDown();
    }

    // A deduction of code 5000 charged by its own numbers to cost centre `stred`.
    static CBoMzdaS srazka(qint32 stred)
    {
        return CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, stred, 0, 0, 0, 5000, 1);
    }

    CDBSestavy m_sestavy;
    std::unique_ptr<CBoZdroj> m_zdroj;
};

} // namespace

TEST_F(NakladyTest, CostCentreFallsBackInOrder)
{
    const CAoZarazeniUcet mesic{0, 30, 0, 0};
    const CAoZarazeniUcet pomer{0, 20, 0, 0};
    const CAoZarazeniUcet nic;
    // Its own centre 7 is known; 8 is not, so the relation's, then the month's, then the
    // department's default, then the payment configuration's.
    EXPECT_EQ(m_zdroj->GetNakladStred(srazka(7), 5, mesic, pomer), 7);
    EXPECT_EQ(m_zdroj->GetNakladStred(srazka(8), 5, mesic, pomer), 20);
    EXPECT_EQ(m_zdroj->GetNakladStred(srazka(8), 5, mesic, nic), 30);
    EXPECT_EQ(m_zdroj->GetNakladStred(srazka(8), 5, nic, nic), 40);
    EXPECT_EQ(m_zdroj->GetNakladStred(srazka(8), 6, nic, nic), 90);
    // The other kinds have nothing anywhere.
    EXPECT_EQ(m_zdroj->GetNakladZakazka(srazka(7), 5, mesic, pomer), 0);
}

TEST_F(NakladyTest, PayOutDatesOfCodesFromTheMonthState)
{
    const CAoObdobi brezen(3, 2009);
    // Codes 502 and 503 and the first-pay-out flag take the first pay-out's date.
    EXPECT_TRUE(m_zdroj->GetDatumVyplatyKodu(brezen, 502, false) ==
                COleDateTime(2009, 4, 5, 0, 0, 0));
    EXPECT_TRUE(m_zdroj->GetDatumVyplatyKodu(brezen, 5000, true) ==
                COleDateTime(2009, 4, 5, 0, 0, 0));
    EXPECT_TRUE(m_zdroj->GetDatumVyplatyKodu(brezen, 5000, false) ==
                COleDateTime(2009, 4, 12, 0, 0, 0));
    EXPECT_NE(m_zdroj->GetDatumVyplatyKodu(CAoObdobi(4, 2009), 5000, false).GetStatus(),
              COleDateTime::valid);
}
