#include "reports/stores/CDBSestavyPotvrzeni.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTimeInline.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace {

// Firm 1, report user 7, employee 12 open in the engine, both confirmation stores begun for
// data code 18.
class PotvrzeniTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 12;
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_potvrzeni.emplace(m_sestavy);
        m_potvrzeni->CreatePotvrzHlav();
        m_potvrzeni->CreateP313();
        m_potvrzeni->BeginPotvrzHlav(18);
        m_potvrzeni->BeginP313(18);
    }

    void TearDown() override
    {
        if (m_potvrzeni) {
            m_potvrzeni->ClosePotvrzHlav();
            m_potvrzeni->CloseP313();
        }
        // Employee 12 exists only in the work rows: the engine has nothing of it to store.
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
        SestavyFirmyTest::TearDown();
    }

    static CAoP313Nesch nesch(int den, const char* druh)
    {
        CAoP313Nesch n;
        n.od = COleDateTime(2009, 3, den, 0, 0, 0);
        n.doDne = COleDateTime(2009, 3, den + 2, 0, 0, 0);
        n.pocet_dnu = 3;
        n.druh = QString::fromLatin1(druh);
        return n;
    }

    static CAoP313Pohl pohl(quint8 priznak, qint16 tabulka, const char* poradi)
    {
        CAoP313Pohl p;
        p.priznak = priznak;
        p.tabulka = tabulka;
        p.poradi = QString::fromLatin1(poradi);
        p.druh = QStringLiteral("výživné");
        return p;
    }

    CDBSestavy m_sestavy;
    std::optional<CDBSestavyPotvrzeni> m_potvrzeni;
};

} // namespace

TEST_F(PotvrzeniTest, TheHeadIsCutToItsColumnsAndReadBack)
{
    CAoPotvrzHlav h;
    h.pomer_id = 2;
    h.uplne_jmeno = QString(300, u'N');
    h.rodne_cislo = QStringLiteral("8001011234567"); // 13 characters
    h.adresa_cast1 = QString(80, u'A');
    h.datum_narozeni = COleDateTime(1980, 1, 1, 0, 0, 0);
    m_potvrzeni->InsertPotvrzHlav(18, CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), h,
                                  QStringLiteral("x"));

    CAoPotvrzHlav cteno;
    m_potvrzeni->ReadPotvrzHlav(18, 12, 2, &cteno);
    // Width 255: 251 characters and "..."; 80 of 80 stay. A birth number is never cut: a
    // shortened one would name another person.
    EXPECT_EQ(cteno.uplne_jmeno, QString(251, u'N') + QStringLiteral("..."));
    EXPECT_EQ(cteno.rodne_cislo, QStringLiteral("8001011234567"));
    EXPECT_EQ(cteno.adresa_cast1, QString(80, u'A'));
    EXPECT_EQ(cteno.pracovnik_id, 12);
    EXPECT_EQ(cteno.pomer_id, 2);
    EXPECT_EQ(cteno.datum_narozeni.GetYear(), 1980);
    EXPECT_NE(cteno.zamest_od.GetStatus(), COleDateTime::valid);

    // Another relation or another data code has no head: the record stays.
    CAoPotvrzHlav jiny;
    jiny.uplne_jmeno = QStringLiteral("beze změny");
    m_potvrzeni->ReadPotvrzHlav(18, 12, 3, &jiny);
    m_potvrzeni->ReadPotvrzHlav(19, 12, 2, &jiny);
    EXPECT_EQ(jiny.uplne_jmeno, QStringLiteral("beze změny"));
}

TEST_F(PotvrzeniTest, ACertificateStoresFlaggedDeductionsAndReadsInItsOrder)
{
    CAoP313Vedl vedl;
    vedl.zdrav_poj = QStringLiteral("111");
    vedl.ukonceni = 5;
    const std::vector<CAoP313Nesch> obdobi = {nesch(20, "N"), nesch(2, "O"), nesch(2, "N")};
    CAoP313Pohl splacena = pohl(1, 2, "1");
    splacena.splaceno = 100;
    splacena.srazeno = 50;
    const std::vector<CAoP313Pohl> srazky = {pohl(1, 3, "1"), splacena, pohl(0, 1, "1"),
                                             pohl(1, 2, "0")};
    m_potvrzeni->InsertP313(18, 12, 1, &vedl, &obdobi, &srazky);

    CAoP313Vedl cteno;
    std::vector<CAoP313Nesch> ctenaObdobi;
    std::vector<CAoP313Pohl> ctenePohl;
    m_potvrzeni->ReadP313(18, 12, 1, &cteno, ctenaObdobi, ctenePohl);
    EXPECT_EQ(cteno.zdrav_poj, QStringLiteral("111"));
    EXPECT_EQ(cteno.ukonceni, 1);
    EXPECT_EQ(cteno.pomer_id, 1);
    // By start, end and kind: 2 N, 2 O, 20 N.
    QStringList poradi;
    for (const CAoP313Nesch& n : ctenaObdobi)
        poradi << QString::number(n.od.GetDay()) + n.druh;
    EXPECT_EQ(poradi, QStringList({"2N", "2O", "20N"}));
    // The unflagged line is left out; by table, then order text.
    ASSERT_EQ(ctenePohl.size(), 3u);
    EXPECT_EQ(ctenePohl[0].tabulka, 2);
    EXPECT_EQ(ctenePohl[0].poradi, QStringLiteral("0"));
    EXPECT_EQ(ctenePohl[1].splaceno, 150); // repaid 100 + deducted 50
    EXPECT_EQ(ctenePohl[1].srazeno, 50);
    EXPECT_EQ(ctenePohl[1].priznak, 0);
    EXPECT_EQ(ctenePohl[2].tabulka, 3);

    // A relation without rows leaves the record and appends nothing.
    CAoP313Vedl prazdny;
    prazdny.zamestnani = QStringLiteral("beze změny");
    m_potvrzeni->ReadP313(18, 12, 9, &prazdny, ctenaObdobi, ctenePohl);
    EXPECT_EQ(prazdny.zamestnani, QStringLiteral("beze změny"));
    EXPECT_EQ(ctenaObdobi.size(), 3u);
    EXPECT_EQ(ctenePohl.size(), 3u);
}
