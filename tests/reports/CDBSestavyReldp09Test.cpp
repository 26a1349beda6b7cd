#include "reports/stores/CDBSestavyReldp09.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/stores/CDBSestavy.h"

#include <algorithm>
#include <vector>

namespace {

// Firm 1, report user 7, the 2009 record-sheet tables open for a batch.
class Reldp09Test : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_uloziste = std::make_unique<CDBSestavyReldp09>(m_sestavy);
        m_uloziste->OpenReldp09();
    }

    void TearDown() override
    {
        m_uloziste.reset();
        // The employees exist only in the work rows: the engine has nothing to store.
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
        SestavyFirmyTest::TearDown();
    }

    // A person of office 400 and one line on page 1, row `radek`, for employee `pracovnik`.
    void zapis(qint32 pracovnik, const QString& prijmeni, qint32 radek,
               const QString& posta = QStringLiteral("Praha 4"))
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        stroj.m_pracovnikId = pracovnik;
        CAoReldp09Prac osoba;
        osoba.eldp_rok = 2009;
        osoba.prijmeni = prijmeni;
        osoba.posta = posta;
        m_uloziste->AddReldp09Prac(stroj, 400, osoba);
        CAoReldp09Poj radka;
        radka.kod = QStringLiteral("1ABCD");
        radka.vymer_zaklad.fill(1000);
        radka.vylouc_doby.fill(2);
        radka.mesice[2] = 1;
        m_uloziste->AddReldp09Poj(stroj, 3, 400, 1, radek, radka);
    }

    CDBSestavy m_sestavy;
    // The store a run writes through, open for the test.
    std::unique_ptr<CDBSestavyReldp09> m_uloziste;
};

} // namespace

TEST_F(Reldp09Test, APersonAndALineReadBackForTheForm)
{
    zapis(5, QStringLiteral("Malá"), 1);
    CAoReldp09Prac osoba;
    CDBSestavyReldp09(m_sestavy).LoadReldp09Prac(5, 400, osoba);
    EXPECT_EQ(osoba.prijmeni, QStringLiteral("Malá"));
    EXPECT_EQ(osoba.eldp_rok, 2009);
    // The post office is a name and stays whole.
    EXPECT_EQ(osoba.posta, QStringLiteral("Praha 4"));

    CAoReldp09Poj radka;
    radka.vymer_zaklad[1] = 77;
    CDBSestavyReldp09(m_sestavy).LoadReldp09PojSoucet(5, 400, 1, 1, radka);
    // Twelve months of 1000 and of 2 days: the yearly totals go into the first element.
    EXPECT_EQ(radka.vymer_zaklad[0], 12000);
    EXPECT_EQ(radka.vylouc_doby[0], 24);
    EXPECT_EQ(radka.vymer_zaklad[1], 77);
    EXPECT_EQ(radka.kod, QStringLiteral("1AB"));
    EXPECT_EQ(radka.mesice[2], 1);
    EXPECT_EQ(radka.mesice[3], 0);
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).GetReldp09PomerId(5, 400, 1, 1), 3);
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).GetReldp09PomerId(5, 400, 1, 2), 0);
}

// The post office as the sheet reads it back: a name whole (the town stands for the post
// office when none is entered), a postal code typed in its place as its five digits.
TEST_F(Reldp09Test, ThePostOfficeIsANameWholeOrAPostalCode)
{
    const std::pair<QString, QString> pripady[] = {
        {QStringLiteral("Žďár nad Sázavou"), QStringLiteral("Žďár nad Sázavou")},
        {QStringLiteral(" Brno 2 "), QStringLiteral("Brno 2")},
        {QStringLiteral("Frýdek-Místek"), QStringLiteral("Frýdek-Místek")},
        {QStringLiteral("110 00"), QStringLiteral("11000")},
        {QStringLiteral("11000-1"), QStringLiteral("11000")},
        {QStringLiteral("602"), QStringLiteral("602")},
        {QString(), QString()},
    };
    qint32 pracovnik = 10;
    for (const auto& [ulozena, ocekavana] : pripady) {
        SCOPED_TRACE(ulozena.toStdString());
        zapis(++pracovnik, QStringLiteral("Malá"), 1, ulozena);
        CAoReldp09Prac osoba;
        CDBSestavyReldp09(m_sestavy).LoadReldp09Prac(pracovnik, 400, osoba);
        EXPECT_EQ(osoba.posta, ocekavana);
    }
}

TEST_F(Reldp09Test, ListsAndAnEmployeesOwnBatch)
{
    zapis(5, QStringLiteral("Zelená"), 1);
    zapis(6, QStringLiteral("Adámková"), 1);
    zapis(6, QStringLiteral("Adámková"), 2);
    std::vector<qint32> pracovnici{99};
    CDBSestavyReldp09(m_sestavy).ListReldp09Pracovnici(400, pracovnici);
    // Appended, by surname.
    EXPECT_EQ(pracovnici, (std::vector<qint32>{99, 6, 5}));
    std::vector<qint32> radky;
    CDBSestavyReldp09(m_sestavy).ListReldp09Radky(6, 400, 1, radky);
    std::sort(radky.begin(), radky.end());
    EXPECT_EQ(radky, (std::vector<qint32>{1, 2}));
    std::vector<qint32> spravy;
    CDBSestavyReldp09(m_sestavy).ListReldp09Spravy(spravy);
    EXPECT_EQ(spravy, std::vector<qint32>{400});

    // The sheet view replaces the rows of its employee only.
    m_uloziste->CloseReldp09();
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 6;
    m_uloziste->OpenReldp09Pracovnik(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    pracovnici.clear();
    CDBSestavyReldp09(m_sestavy).ListReldp09Pracovnici(400, pracovnici);
    EXPECT_EQ(pracovnici, std::vector<qint32>{5});
}

TEST_F(Reldp09Test, TheSheetViewsSourceRewritesTheOpenEmployeesRowsAlone)
{
    zapis(5, QStringLiteral("Zelená"), 1);
    zapis(6, QStringLiteral("Adámková"), 1);
    m_uloziste->CloseReldp09();
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 6;
    CAoZdrojParam param;
    param.stav = m_stav.get();
    {
        CBoZdrojRELDP09 zdroj(&m_sestavy, param, nullptr, CAoObdobi(1, 2009), CAoObdobi(12, 2009),
                              0);
        std::vector<qint32> pracovnici;
        CDBSestavyReldp09(m_sestavy).ListReldp09Pracovnici(400, pracovnici);
        EXPECT_EQ(pracovnici, std::vector<qint32>{5});
        std::vector<qint32> stranky;
        CDBSestavyReldp09(m_sestavy).ListReldp09Stranky(6, 400, stranky);
        EXPECT_TRUE(stranky.empty());
    }
    // The rows of the other employee stay also once the source is gone.
    std::vector<qint32> stranky;
    CDBSestavyReldp09(m_sestavy).ListReldp09Stranky(5, 400, stranky);
    EXPECT_EQ(stranky, std::vector<qint32>{1});
}

TEST_F(Reldp09Test, AWriteAfterTheTablesWereClosedFailsWithADatabaseError)
{
    // The tables are open for the store that opened them, not for another one.
    CDBSestavyReldp09 jiny(m_sestavy);
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 5;
    EXPECT_THROW(jiny.AddReldp09Prac(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), 400,
                                     CAoReldp09Prac()),
                 CDaoException);
    m_uloziste->CloseReldp09();
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 5;
    EXPECT_THROW(m_uloziste->AddReldp09Prac(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), 400,
                                            CAoReldp09Prac()),
                 CDaoException);
    EXPECT_THROW(m_uloziste->AddReldp09Poj(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), 1,
                                           400, 1, 1, CAoReldp09Poj()),
                 CDaoException);
}
