// Insurance participation in months computed through the payroll engine.

#include "reports/variables/UcastPojisteni.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/DatumInline.h"

namespace {

class UcastPojisteniTest : public CelyMesicFixture
{
};

} // namespace

// 20 000 Kč in March 2009: the relation pays both premiums.
TEST_F(UcastPojisteniTest, InsuredRelationOfTheMonth)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    const auto pomer = s.FindPomer(1);
    EXPECT_TRUE(IsPomerUcastSocPoj(s, pomer, false));
    EXPECT_TRUE(IsPomerUcastZdrPoj(s, pomer, false));
    EXPECT_TRUE(IsUcastSocPoj(s, false));
    EXPECT_TRUE(IsUcastZdrPoj(s, false));
    EXPECT_FALSE(HasNepritomnostDavky(s, pomer, false));
    EXPECT_FALSE(IsPomerUcastSocPoj(s, s.m_pomery.end(), false));

    s.ClosePracovnik();
    EXPECT_FALSE(IsUcastSocPoj(s, false));
    EXPECT_FALSE(IsUcastZdrPoj(s, false));
}

// A relation that ended in February holds no premium item in March: insured in neither.
TEST_F(UcastPojisteniTest, RelationEndedBeforeTheMonth)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().prackon = InitDatum(2009, 2, 28);
    });
    const auto pomer = s.FindPomer(1);
    ASSERT_TRUE(s.IsPomerPos(pomer));
    EXPECT_FALSE(IsPomerUcastSocPoj(s, pomer, false));
    EXPECT_FALSE(IsPomerUcastZdrPoj(s, pomer, false));
    EXPECT_FALSE(IsUcastSocPoj(s, false));
}
