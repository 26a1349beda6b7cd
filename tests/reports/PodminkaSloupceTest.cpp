#include "reports/user/PodminkaSloupce.h"

#include "common/CAoUSestSloupec.h"

#include <gtest/gtest.h>

TEST(PodminkaSloupce, ConditionsByValueKind)
{
    const struct
    {
        int druh;
        const char* podminka;
        const char* text;
        bool vysledek;
    } pripady[] = {
        {2, ">=100", "100", true},
        {2, ">=100", "99", false},
        {2, ">= 100", "1 234", false}, // a formatted cell reads as its leading number, 1
        {2, "=1,2,3", "2", true},
        {2, "=1,2,3", "4", false},
        {2, "<>1,2,3", "4", true},
        {2, "<>1,2,3", "3", false},
        {2, "<1,2", "0", false}, // a list with "<" never matches
        {2, "<1,2", "5", false},
        {2, "<> 5", "-5", true},
        {10, "=1", "1", true},
        {1, "ABC", "ABC", true},
        {1, "ABC", "ABD", false},
        {1, "A B", "A B", true}, // without an operator the stored text is compared as it is
        {1, "A B", "AB", false},
        {1, "= Praha", "Praha", true},
        {1, "= Praha", "praha", false},
        {1, "<M", "Brno", true},
        {1, ">=M", "Brno", false},
        {1, "!=Brno", "Brno", false}, // "!" is no operator: the operand is "Brno", op empty
        {12, "=1", "1", false},
        {9, "<1.4.2009", "31.3.2009", true},
        {9, ">=1.4.2009", "31.3.2009", false},
        {9, "=1.4.2009", "", false},
        {9, "<>1.4.2009", "nic", true},
        {9, "=", "", true}, // two null dates
        {11, ">1,5", "1,75", true},
        {11, ">1,5", "1,25", false},
        {13, "=2,5", "2,5", true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.druh << " " << c.podminka << " | " << c.text);
        CAoUSestSloupec sloupec;
        sloupec.text_obsahu = QString::fromUtf8(c.podminka);
        EXPECT_EQ(TestPodminkaSloupce(c.druh, sloupec, QString::fromUtf8(c.text)), c.vysledek);
    }
}
