// Component values by code of a month computed through the payroll engine: March 2009 with two
// relations, 20 000 Kč and 10 000 Kč a month for the full working time.

#include "reports/variables/SlozkaValue.h"

#include "../payroll/engine/CelyMesicFixture.h"

namespace {

class SlozkaValueTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& spocitejDva()
    {
        Pomer prvni;
        Pomer druhy;
        druhy.cislo = 2;
        druhy.mzda = 10000;
        return spocitej(3, 2009, {prvni, druhy});
    }
    const CAoObdobi m_obdobi{3, 2009};
};

} // namespace

// 1000 is summed over the relations; the employee's 3016 is 6.5 % of the 30 000 of both.
TEST_F(SlozkaValueTest, EmployeeValuesByCode)
{
    CBoMzdyStroj& s = spocitejDva();
    const CAoVyberSlozky vse;
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, false, 1000, s, vse), 30000);
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, true, 3016, s, vse), 1950);
    // A code range is routed only for a relation.
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, false, 7100, s, vse), 0);
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, false, 9000, s, vse), 0);
    // 6000 lives in the relations' month items: the employee's 6xxx list has none, the relation
    // flag reads the relations' (agreed minutes 480 + 480 in the rate).
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 0, true, false, 6000, s, vse), 0);
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 0, true, true, 6000, s, vse), 960);
    // The month holds no corrections.
    CAoVyberSlozky opravy;
    opravy.oprava = 4;
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, false, 1000, s, opravy), 0);
}

TEST_F(SlozkaValueTest, RelationValuesByCodeAndRange)
{
    CBoMzdyStroj& s = spocitejDva();
    const CAoVyberSlozky vse;
    const auto druhy = s.FindPomer(2);
    ASSERT_TRUE(s.IsPomerPos(druhy));
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 1000, s, druhy, vse), 10000);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 7100, s, druhy, vse), 10000);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 7127, s, druhy, vse), 0);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 7291, s, druhy, vse), 0);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 0, 6000, s, druhy, vse), 480);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 0, 6200, s, druhy, vse), 0);
    EXPECT_EQ(SumSlozkaValuePomery(m_obdobi, 1, 7100, s, vse), 30000);
    // Leaving out the monthly-wage method (1) leaves nothing of the wages.
    const quint8 bezMetod[] = {1};
    EXPECT_EQ(GetSlozkaValuePomerBez(m_obdobi, 1, 7100, bezMetod, {}, s, druhy, vse), 0);
    const quint16 bezKodu[] = {1001};
    EXPECT_EQ(GetSlozkaValuePomerBez(m_obdobi, 1, 7100, {}, bezKodu, s, druhy, vse), 10000);
    EXPECT_DOUBLE_EQ(SumSlozkaValuePomeryDes(m_obdobi, 0, 6000, s, vse), 960.0);
}
