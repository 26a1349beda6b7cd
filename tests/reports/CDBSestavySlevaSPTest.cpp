#include "reports/stores/CDBSestavySlevaSP.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <vector>

namespace {

// Firm 1, report user 7, the discount store created (as the run manager does) and begun for
// the list of data code 24.
class SlevaSPTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_slevy.CreateSlevaSP();
        m_slevy.BeginSlevaSP(24);
    }

    void TearDown() override
    {
        m_slevy.CloseSlevaSP();
        SestavyFirmyTest::TearDown();
    }

    // An employee of office 300; `bezSlevy` marks one counted without discount.
    void zapis(quint16 kod, qint32 pracovnik, const QString& jmeno, const QString& trideni,
               bool bezSlevy, qint32 sleva)
    {
        CAoSlevaSPRadek r;
        r.uplne_jmeno = jmeno;
        r.pocet_zzamest = 1;
        r.pocet_bezslev = bezSlevy ? 1 : 0;
        r.sumar_poznvse = 5;
        r.sumar_vymzakl = 20000;
        r.sleva_sleva25 = sleva;
        m_slevy.InsertSlevaSP(kod, 300, pracovnik, r, trideni);
    }

    QStringList jmena(int preskocit, int cist, bool se, bool bez)
    {
        std::vector<CAoSlevaSPRadek> radky;
        m_slevy.ReadSlevaSP(24, 300, radky, preskocit, cist, se, bez);
        QStringList result;
        for (const CAoSlevaSPRadek& r : radky)
            result << r.uplne_jmeno;
        return result;
    }

    CDBSestavy m_sestavy;
    CDBSestavySlevaSP m_slevy{m_sestavy};
};

} // namespace

TEST_F(SlevaSPTest, PagesComeInTheSourcesOrderAndTheFlagsSplitTheRows)
{
    // Written out of the sort order; "B" has no discount.
    zapis(24, 3, QStringLiteral("C"), QStringLiteral("3"), false, 300);
    zapis(24, 1, QStringLiteral("A"), QStringLiteral("1"), false, 100);
    zapis(24, 2, QStringLiteral("B"), QStringLiteral("2"), true, 0);
    EXPECT_EQ(jmena(0, 10, true, true), QStringList({"A", "B", "C"}));
    EXPECT_EQ(jmena(0, 10, false, false), QStringList({"A", "B", "C"}));
    EXPECT_EQ(jmena(0, 10, true, false), QStringList({"A", "C"}));
    EXPECT_EQ(jmena(0, 10, false, true), QStringList({"B"}));
    EXPECT_EQ(jmena(1, 1, true, true), QStringList({"B"}));
    EXPECT_TRUE(jmena(3, 10, true, true).isEmpty());

    qint32 pocet = -1;
    m_slevy.CountSlevaSP(24, 300, pocet, true, false);
    EXPECT_EQ(pocet, 2);
    CAoSlevaSPRadek soucet;
    soucet.uplne_jmeno = QStringLiteral("staré");
    m_slevy.SumSlevaSP(24, 300, soucet, true, true);
    EXPECT_EQ(soucet.pocet_zzamest, 3);
    EXPECT_EQ(soucet.pocet_bezslev, 1);
    EXPECT_EQ(soucet.sumar_vymzakl, 60000);
    EXPECT_EQ(soucet.sleva_sleva25, 400); // 300 + 100 + 0
    // The summary values are not added up and the name is cleared.
    EXPECT_EQ(soucet.sumar_poznvse, 0);
    EXPECT_TRUE(soucet.uplne_jmeno.isEmpty());
    // An office without rows has zero totals.
    m_slevy.SumSlevaSP(24, 301, soucet, true, true);
    EXPECT_EQ(soucet.sumar_vymzakl, 0);
    EXPECT_EQ(soucet.pocet_zzamest, 0);
}

TEST_F(SlevaSPTest, TheTwoListsStayApartByTheirDataCodes)
{
    zapis(24, 1, QStringLiteral("A"), QStringLiteral("1"), false, 100);
    zapis(25, 2, QStringLiteral("Jiný seznam"), QStringLiteral("1"), false, 100);
    // Running list 24 again deletes its own rows only.
    m_slevy.BeginSlevaSP(24);
    zapis(24, 3, QStringLiteral("Nový"), QStringLiteral("1"), false, 100);
    std::vector<qint32> spravy;
    m_slevy.ListSlevaSPSpravy(25, spravy);
    EXPECT_EQ(spravy, std::vector<qint32>{300});
    EXPECT_EQ(jmena(0, 10, true, true), QStringList({"Nový"}));
}
