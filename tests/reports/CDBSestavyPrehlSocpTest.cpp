#include "reports/stores/CDBSestavyPrehlSocp.h"

#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

namespace {

// Firm 1 with social security offices 50 and 60 (organisations of kind 3), report user 7 and
// the social overview store begun for data code 80.
class PrehlSocpTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 50, 3, 'OSSZ A'), "
            "(1, 60, 3, 'OSSZ B'), (2, 70, 3, 'OSSZ C')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
    }

    void TearDown() override
    {
        CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();
        PeriodStateTest::TearDown();
    }

    // A row of office 50 with sickness income 1000 x prijem and pension income 2000 x prijem.
    void zapis(qint32 pracovnik, quint16 pomer, const QString& jmeno, qint32 prijem,
               bool nem = true, bool duch = true, qint16 stav = 1, qint32 sleva = 0)
    {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = pomer;
        r.socspravaId = 50;
        r.ucastPoj = true;
        r.nemPoj = nem;
        r.duchPoj = duch;
        r.uplneJmeno = jmeno;
        r.ppomStav = stav;
        r.koefDen = 1;
        r.nemppoj_zap_prijem = 1000 * prijem;
        r.nemppoj_pojist_zam = 10 * prijem;
        r.duchpoj_zap_prijem = 2000 * prijem;
        r.duchpoj_pojist_zam = 20 * prijem;
        r.nempmes_pojist_slv = sleva;
        r.nemoc_dny = 3;
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(PrehlSocpTest, IncomeSumsTakeStateOneAndPremiumSumsEveryState)
{
    zapis(1, 1, QStringLiteral("Adam"), 1);
    zapis(1, 2, QStringLiteral("Adam"), 2, true, true, 3);
    zapis(1, 0, QStringLiteral("Adam"), 3);
    qint32 nem = -1;
    qint32 duch = -1;
    // Relation rows in state 1: relation 1 only (1000 and 2000).
    EXPECT_TRUE(CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocpPrijmy(80, 50, 0, true, nem, duch));
    EXPECT_EQ(nem, 1000);
    EXPECT_EQ(duch, 2000);
    // The employee's own row (relation 0): 3000 and 6000.
    EXPECT_TRUE(CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocpPrijmy(80, 50, 1, false, nem, duch));
    EXPECT_EQ(nem, 3000);
    EXPECT_EQ(duch, 6000);

    // Premium sums have no state condition: 10 + 20 and pension 20 + 40; sickness days 3 + 3.
    PrehlSocpPojistne soucty;
    EXPECT_TRUE(CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocpPojistne(80, 50, 0, true, soucty));
    EXPECT_EQ(soucty.nemppojPojistZam, 30);
    EXPECT_EQ(soucty.duchpojPojistZam, 60);
    EXPECT_EQ(soucty.nemocDny, 6);
}

TEST_F(PrehlSocpTest, PagesCountsAndOffices)
{
    zapis(1, 1, QStringLiteral("Cyril"), 1);
    zapis(2, 1, QStringLiteral("Adam"), 2, true, false);
    zapis(2, 2, QStringLiteral("Adam"), 3, false, true);
    zapis(3, 1, QStringLiteral("Bára"), 4, true, true, 1, 500);

    // Both flags: every row with either insurance, the sickness amounts, by name and relation.
    std::vector<CAoPrehlSocpRadek> radky;
    CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocp(80, 50, true, true, true, radky, 1, 45);
    ASSERT_EQ(radky.size(), 4u);
    EXPECT_EQ(radky[0].uplne_jmeno, QStringLiteral("Adam"));
    EXPECT_EQ(radky[0].zap_prijem, 2000);
    EXPECT_EQ(radky[1].zap_prijem, 3000);
    EXPECT_EQ(radky[3].uplne_jmeno, QStringLiteral("Cyril"));
    // Pension alone: relation 2 of Adam only, with the pension amounts.
    CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocp(80, 50, true, false, true, radky, 1, 45);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].zap_prijem, 6000);
    EXPECT_EQ(radky[0].pojist_zam, 60);

    qint32 prijem = -1;
    qint32 zam = -1;
    // Sickness alone: Adam's relation 1 (2000, premium 20).
    CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocp(80, 50, true, true, false, prijem, zam);
    EXPECT_EQ(prijem, 2000);
    EXPECT_EQ(zam, 20);

    qint32 pocet = -1;
    // Rows with both insurances: Cyril and Bára; per employee with a discount: Bára.
    CDBSestavyPrehlSocp(m_sestavy).CountPrehlSocp(80, 50, true, true, true, false, false, false,
                                                  pocet);
    EXPECT_EQ(pocet, 4);
    // The employees among them, each once: Adam's two relations make one of the three.
    CDBSestavyPrehlSocp(m_sestavy).CountPrehlSocp(80, 50, true, true, true, false, false, false,
                                                  pocet, true);
    EXPECT_EQ(pocet, 3);
    CDBSestavyPrehlSocp(m_sestavy).CountPrehlSocp(80, 50, true, true, true, true, true, false,
                                                  pocet);
    EXPECT_EQ(pocet, 1);
    CDBSestavyPrehlSocp(m_sestavy).CountPrehlSocp(80, 50, true, true, true, true, false, false,
                                                  pocet);
    EXPECT_EQ(pocet, 2);

    // Offices of the firm's organisations include 60 without rows; those of the rows do not.
    std::vector<qint32> spravy;
    CDBSestavyPrehlSocp(m_sestavy).ListPrehlSocpSpravy(80, spravy, 0, true);
    EXPECT_EQ(spravy, (std::vector<qint32>{50, 60}));
    CDBSestavyPrehlSocp(m_sestavy).ListPrehlSocpSpravyVse(80, spravy);
    EXPECT_EQ(spravy, (std::vector<qint32>{50}));
}

// The list reads its rows in Czech order of the names ("Č" after "C", "Ch" after "H"), equal
// names by relation, a page at a time.
TEST_F(PrehlSocpTest, NamesAreInCzechOrderAcrossThePages)
{
    zapis(1, 1, QStringLiteral("Novotný Jan"), 1);
    zapis(2, 2, QStringLiteral("Černý Petr"), 2);
    zapis(2, 1, QStringLiteral("Černý Petr"), 3);
    zapis(3, 1, QStringLiteral("Chalupa Ivo"), 4);
    zapis(4, 1, QStringLiteral("Cibulka Eva"), 5);
    zapis(5, 1, QStringLiteral("Hora Jiří"), 6);
    std::vector<CAoPrehlSocpRadek> radky;
    QStringList poradi;
    for (int strana = 1; strana <= 2; ++strana) {
        CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocp(80, 50, true, true, true, radky, strana, 3);
        for (const CAoPrehlSocpRadek& r : radky)
            poradi
                << QStringLiteral("%1 %2").arg(r.uplne_jmeno.section(u' ', 0, 0)).arg(r.zap_prijem);
        poradi << QStringLiteral("|");
    }
    EXPECT_EQ(poradi, (QStringList{"Cibulka 5000", "Černý 3000", "Černý 2000", "|", "Hora 6000",
                                   "Chalupa 4000", "Novotný 1000", "|"}));
}
