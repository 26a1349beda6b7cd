// A past month read for an employee shows the insurance participation of its relations at
// once: the firm works in March 2010 with January and February closed, Adam Absolon on
// 20 000 a month in a full-time employment. Opening him reads January and February, which are
// not computed again; February's participation lists are those its year's rules give.

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPojPPInfo.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <cstddef>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class MinulyMesicUcastTest : public UzavreneMesiceFixture
{
protected:
    MinulyMesicUcastTest() : UzavreneMesiceFixture(2010, 2) {}
};

} // namespace

// A full-time employment above the small-scale limit takes part in sickness and pension
// insurance (codes 1 and 1 of the social list) and in health insurance (codes 2 and 3 of the
// health list) in 2010; the relation month of the list is February's own.
TEST_F(MinulyMesicUcastTest, AKeptPastMonthHasTheParticipationListsOfItsYear)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const CBoPracMes* unor = stroj().NactiCacheMes(CAoObdobi(2, 2010));
    ASSERT_NE(unor, nullptr);
    const CBoUcastPomeru* socialni = unor->FindUcastSoc(1);
    ASSERT_NE(socialni, nullptr);
    EXPECT_EQ(socialni->info.kod1, 1);
    EXPECT_EQ(socialni->info.kod3, 1);
    EXPECT_EQ(socialni->pomerMes, unor->FindPomer(1));
    const CBoUcastPomeru* zdravotni = unor->FindUcastZdr(1);
    ASSERT_NE(zdravotni, nullptr);
    EXPECT_EQ(zdravotni->info.kod2, 1);
    EXPECT_EQ(zdravotni->info.kod3, 1);
}

namespace {

// The participation lists of `mesic` against those that a build of its copy gives:
// entry for entry the same decision, each bound to the relation month of `mesic` itself.
void porovnatSBehem(CBoMzdyStroj& stroj, const CBoPracMes& mesic)
{
    CBoPracMes znovu = mesic;
    znovu.SetStroj(&stroj);
    CBoPomerMesRozhodnutiPomeru pravidla;
    znovu.PrepareUcastSeznamy(0, pravidla);
    // Every value of a decision that the insurance reports read.
    const auto rozhodnuti = [](const CAoPojPPInfo& i) {
        return std::tuple(i.cisloPp, i.kod1, i.kod2, i.kod3, i.druh, i.poloha, i.zaklad, i.dny,
                          i.podil3000, i.podil3001, i.podil3002, i.hodnota4, i.datumZac.GetValue(),
                          i.datumKon.GetValue());
    };
    const auto porovnat = [&mesic, &rozhodnuti](const CBoPracMes::Ucasti& dane,
                                                const CBoPracMes::Ucasti& cekane,
                                                const char* seznam) {
        ASSERT_EQ(dane.size(), cekane.size()) << seznam;
        for (std::size_t i = 0; i < dane.size(); ++i) {
            const CAoPojPPInfo& a = dane[i].info;
            const CAoPojPPInfo& b = cekane[i].info;
            EXPECT_EQ(rozhodnuti(a), rozhodnuti(b)) << seznam << i;
            EXPECT_EQ(dane[i].pomerMes, mesic.FindPomer(a.cisloPp)) << seznam << i;
        }
    };
    porovnat(mesic.m_ucastSoc, znovu.m_ucastSoc, "social");
    porovnat(mesic.m_ucastZdr, znovu.m_ucastZdr, "health");
}

} // namespace

// February shown as the past period, once as a report's walk selects it (nothing split) and
// once as a recalculation does: its lists are those of its year for the month shown, bound to
// its own relation months, not to the working months it was put together from. So are those
// of the second history month, which the shown month may take over, and those of the kept
// February the walk built both from, asked for afterwards.
TEST_F(MinulyMesicUcastTest, TheShownPastMonthHasTheListsOfItsOwnRelationMonths)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CBoMzdyStroj& s = stroj();
    const auto maSeznamy = [&s](const CBoPracMes& unor, const char* mesic) {
        SCOPED_TRACE(mesic);
        ASSERT_TRUE(unor.GetObdobi().IsEqual(CAoObdobi(2, 2010)));
        const CBoUcastPomeru* socialni = unor.FindUcastSoc(1);
        ASSERT_NE(socialni, nullptr);
        EXPECT_EQ(socialni->info.kod1, 1);
        EXPECT_EQ(socialni->info.kod3, 1);
        const CBoUcastPomeru* zdravotni = unor.FindUcastZdr(1);
        ASSERT_NE(zdravotni, nullptr);
        EXPECT_EQ(zdravotni->info.kod2, 1);
        EXPECT_EQ(zdravotni->info.kod3, 1);
        porovnatSBehem(s, unor);
    };
    for (const int argument : {0, 1}) {
        SCOPED_TRACE(argument);
        s.SetMinuleObdobi(CAoObdobi(2, 2010), true, argument);
        maSeznamy(s.m_minulyMesic, "shown");
        maSeznamy(s.m_historie2, "second");
        const CBoPracMes* ulozeny = s.NactiCacheMes(CAoObdobi(2, 2010));
        ASSERT_NE(ulozeny, nullptr);
        maSeznamy(*ulozeny, "kept");
    }
}
