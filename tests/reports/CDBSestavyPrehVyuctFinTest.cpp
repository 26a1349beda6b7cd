#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <map>
#include <vector>

namespace {

// Firm 1, report user 7, the overview store begun for data code 99.
class PrehVyuctFinTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_prehled.BeginPrehVyuctFin(99);
    }

    void TearDown() override
    {
        m_prehled.ClosePrehVyuctFin();
        SestavyFirmyTest::TearDown();
    }

    static QString kody(const std::vector<CAoPrehVyuctFinRadek>& radky)
    {
        QStringList kody;
        for (const CAoPrehVyuctFinRadek& r : radky)
            kody << QString::number(r.kod);
        return kody.join(u',');
    }

    CDBSestavy m_sestavy;
    CDBSestavyPrehVyuctFin m_prehled{m_sestavy};
};

} // namespace

TEST_F(PrehVyuctFinTest, LineReadersSplitByFormat200AndSkipValueRows)
{
    // Lines written out of order; order numbers decide.
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 3, 30, QStringLiteral("Třicet"), 100, 1);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 1, 10, QStringLiteral("Nadpis"), 200, 0);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 2, 20, QStringLiteral("Dvacet"), 201, 1);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 4, 40, QStringLiteral("Mimo"), 100, 1);
    // Value rows of an employee and of a month: never lines.
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 5, 0, 20, 1, 700);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 3, 20, 1, 800);

    std::vector<CAoPrehVyuctFinRadek> radky200;
    m_prehled.ReadPrehVyuctFinRadky200(99, 10, 30, radky200);
    EXPECT_EQ(kody(radky200), QStringLiteral("10"));
    std::vector<CAoPrehVyuctFinRadek> radky;
    m_prehled.ReadPrehVyuctFinRadky(99, 10, 30, radky);
    EXPECT_EQ(kody(radky), QStringLiteral("20,30"));
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].popis_text, QStringLiteral("Dvacet"));
    EXPECT_EQ(radky[0].format_rad, 201);
    EXPECT_EQ(radky[0].format_hod, 1);
    // Equal bounds select that code alone, and a second call appends.
    m_prehled.ReadPrehVyuctFinRadky(99, 40, 40, radky);
    EXPECT_EQ(kody(radky), QStringLiteral("20,30,40"));
}

TEST_F(PrehVyuctFinTest, GroupsKeepTheFirstValueOfACodeAndSumsAddUpTheMonths)
{
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 20, 1, QStringLiteral("první"), 11);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 20, 1, QStringLiteral("druhá"), 22);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 21, 2, QString(), 33);
    CDBSestavyPrehVyuctFin::PrehVyuctFinSkupiny skupiny;
    m_prehled.ReadPrehVyuctFinSkupiny(99, 0, 100, skupiny);
    ASSERT_EQ(skupiny.size(), 2u);
    ASSERT_EQ(skupiny[1].size(), 1u);
    EXPECT_EQ(skupiny[1][20].text, QStringLiteral("první"));
    EXPECT_EQ(skupiny[1][20].hodnota, 11);
    EXPECT_EQ(skupiny[2][21].hodnota, 33);

    // Month values of code 5: group 1 has 100 (January) + 250 (February) of two employees,
    // group 2 has 40; the firm-level row (month 0) is not a month value.
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 3, 1, 5, 1, 100);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 4, 2, 5, 1, 250);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 4, 2, 5, 2, 40);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 0, 5, 1, 9999);
    std::map<qint32, qint32> skupina1;
    m_prehled.ReadHodnVyuctFin(99, 1, 5, 5, skupina1);
    EXPECT_EQ(skupina1, (std::map<qint32, qint32>{{5, 350}}));
    std::map<qint32, qint32> celkem;
    m_prehled.ReadCelkVyuctFin(99, 0, 10, celkem);
    EXPECT_EQ(celkem, (std::map<qint32, qint32>{{5, 390}}));
}
