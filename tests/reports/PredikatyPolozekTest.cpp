/*
 * Checks the item predicates, functions that take the catalogue and an item, against rows of code,
 * method, mask and origin with the expected answer. The item carries just the code and odkud, so a
 * predicate that depends on the method or the mask has to look them up in the catalogue, which
 * polozka() fills before it returns the item. gtest builds a new fixture for each test, so one
 * test's descriptions don't reach the other.
 */
#include "reports/variables/PredikatyPolozek.h"

#include "common/CBoMzdaS.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/variables/HodnotyPolozek.h"

#include <gtest/gtest.h>

namespace {

class PredikatyPolozekTest : public ::testing::Test
{
protected:
    // The code with its calculation method and summation mask in the catalogue; an item of it.
    CBoMzdaS polozka(quint16 kod, quint8 vypocet = 0, quint32 sumace = 0, quint8 odkud = 0)
    {
        // Description fields not set here keep their defaults. A second call with the same code
        // must replace the first description, since the table registers 2406 with method 61 and
        // later with 62 and expects different answers.
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = sumace;
        m_slozky.SetPopis(kod, popis);
        CBoMzdaS p;
        p.kod = kod;
        p.odkud = odkud;
        return p;
    }
    CBoSlozkyStav m_slozky;
};

} // namespace

TEST_F(PredikatyPolozekTest, TestsByCodeMethodAndMask)
{
    const struct
    {
        // A function from the table is called with the catalogue and the item, so one loop serves
        // all the rows.
        PredikatPolozky test;
        const char* nazev;
        quint16 kod;
        quint8 vypocet;
        quint32 sumace;
        // Origin 0 marks the plain case. Code 2100 with method 139 is the employee's own holiday
        // at origin 0 and is refused at origin 2.
        quint8 odkud;
        bool vysledek;
    } pripady[] = {
        {IsVypocetZalohaPlus, "zaloha 84", 4010, 84, 0, 0, false},
        {IsVypocetZalohaPlus, "zaloha 86", 4011, 86, 0, 0, true},
        {IsSrazkaKVyplate, "5097", 5097, 91, 0, 0, false},
        {IsSrazkaKVyplate, "hotovost", 5010, 97, 0, 0, false},
        {IsSrazkaKVyplate, "srazka", 5011, 91, 0, 0, true},
        {IsSrazkaKVyplate, "neznama", 5012, 0, 0, 0, true},
        {IsDnyNemoc, "OCR 61", 2406, 61, 0, 0, false},
        {IsDnyOcr, "OCR 61", 2406, 61, 0, 0, true},
        {IsDnyNemoc, "2406 metoda 62", 2406, 62, 0, 0, true},
        {IsAbsenceStat, "2502", 2502, 73, 0, 0, false},
        {IsAbsenceStat, "2503", 2503, 0, 0, 0, false},
        {IsAbsenceStat, "2010", 2010, 79, 0, 0, true},
        {IsAbsenceStat, "maska 8", 2011, 79, 0x08, 0, false},
        {IsAbsenceStat, "dovolena", 2100, 64, 0, 0, false},
        {IsMzdaPriznak800, "1216", 1216, 0, 0, 0, true},
        {IsMzdaPriznak800, "1500", 1500, 0, 0, 0, true},
        {IsMzdaPriznak800, "1215", 1215, 0, 0, 0, false},
        {IsMzdaPriznak800, "1406", 1406, 0, 0, 0, false},
        {IsMzdaPriznak800, "1150", 1150, 0, 0, 0, false},
        {IsMzdaPriznak800, "1950", 1950, 0, 0, 0, false},
        {IsMzdaPriznak800, "2500", 2500, 0, 0, 0, false},
        {IsNahrazovanaNepritomnost, "2xxx 163", 2150, 163, 0, 0, true},
        {IsNahrazovanaNepritomnost, "1xxx 163", 1150, 163, 0, 0, false},
        {IsNahrazovanaNepritomnostBez8, "maska 8", 2151, 73, 0x08, 0, false},
        {IsNahrazovanaNepritomnostVlastni, "oprava", 2152, 73, 0, 1, false},
        {IsNepritomnostSNahradou, "nemoc", 2300, 61, 0, 0, false},
        {IsNepritomnostSNahradou, "neznama", 2301, 0, 0, 0, true},
        {IsDovolenaVlastni, "dovolena", 2100, 139, 0, 0, true},
        {IsDovolenaVlastni, "dovolena oprava", 2100, 139, 0, 2, false},
        {IsNepritomnostBez8, "190", 2030, 190, 0, 0, false},
        {IsNepritomnostBez8, "73", 2031, 73, 0, 0, true},
        {IsSumace20, "maska 20", 1000, 1, 0x20, 0, true},
        {IsPolozkaDan, "3013", 3013, 0, 0, 0, true},
        {IsPolozkaDan, "3014", 3014, 0, 0, 0, false},
        {IsDanNeboSlevaDite, "158", 3020, 158, 0, 0, true},
        {IsDanNeboSlevy, "3075", 3075, 0, 0, 0, true},
        {IsDanNeboSleva, "3075", 3075, 0, 0, 0, false},
        {IsMimoPodskupinu9, "1950", 1950, 0, 0, 0, false},
        {IsNikdy, "1000", 1000, 1, 0, 0, false},
    };
    for (const auto& c : pripady) {
        // All rows share one EXPECT line, so the trace names the row that failed; the loop then
        // goes on with the rest.
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(c.test(m_slozky, polozka(c.kod, c.vypocet, c.sumace, c.odkud)), c.vysledek);
    }
}

// The day kinds are tried in order; an item of method 63 is none of the eight, so "other".
TEST_F(PredikatyPolozekTest, DayKinds)
{
    EXPECT_TRUE(IsDnyOstatni(m_slozky, polozka(2200, 63)));
    EXPECT_FALSE(IsDnyOstatni(m_slozky, polozka(2100, 64)));
    // The defaults leave method 0 and mask 0, so here and for 2105 and 2107 below the code alone
    // decides.
    EXPECT_FALSE(IsDnyOstatni(m_slozky, polozka(2010)));
    EXPECT_TRUE(IsDnyNeplacene(m_slozky, polozka(2105)));
    EXPECT_TRUE(IsDnyAbsence(m_slozky, polozka(2107)));
    EXPECT_TRUE(IsDnyPrekazkyOrg(m_slozky, polozka(2040, 74)));
    EXPECT_TRUE(IsDnySvatek(m_slozky, polozka(2041, 65)));
    EXPECT_TRUE(IsDnyPrekazky(m_slozky, polozka(2042, 77)));
}
