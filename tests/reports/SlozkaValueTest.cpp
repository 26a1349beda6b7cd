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

// A one-off benefit entered as an absence of relation 2 stays among its absence items, beside
// a 29xx item: 2800 and 2900 of 500 Kč each count for the relation, for the employee and in the
// range 7288 (2800 to 2899), once each. A range 76TU (hundreds digit 6) is routed nowhere:
// 7600 gives 0 where 6000 gives the relation's agreed 480 minutes.
TEST_F(SlozkaValueTest, BenefitsAmongTheAbsenceItemsAndTheSixthRange)
{
    CBoMzdyStroj& s = spocitejDva();
    CBoPomerMes& mes = *s.m_mesic.FindPomer(2);
    for (const quint16 kod : {quint16(2800), quint16(2900)}) {
        CBoNeprS davka = nepritomnost(kod, 1, InitDatum(2009, 3, 2), InitDatum(2009, 3, 2));
        davka.hodnota = 50000;
        mes.AddNeprit(davka);
    }
    const CAoVyberSlozky vse;
    const auto druhy = s.FindPomer(2);
    ASSERT_TRUE(s.IsPomerPos(druhy));
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 2800, s, druhy, vse), 50000);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 2900, s, druhy, vse), 50000);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 1, 7288, s, druhy, vse), 50000);
    EXPECT_EQ(GetSlozkaValue(m_obdobi, 1, true, true, 2800, s, vse), 50000);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 0, 6000, s, druhy, vse), 480);
    EXPECT_EQ(GetSlozkaValuePomer(m_obdobi, 0, 7600, s, druhy, vse), 0);
}
