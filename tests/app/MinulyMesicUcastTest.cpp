// A past month read for an employee shows the insurance participation of its relations at
// once: the firm works in March 2010 with January and February closed, Adam Absolon on
// 20 000 a month in a full-time employment. Opening him reads January and February, which are
// not computed again; February's participation lists are those its year's rules give.

#include "UzavreneMesiceFixture.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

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
