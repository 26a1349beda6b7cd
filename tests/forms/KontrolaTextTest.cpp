#include "forms/KontrolaText.h"

#include <gtest/gtest.h>

namespace {

// The message about both ends of an absence carries six values: every one reaches the text.
TEST(KontrolaTextTest, EveryValueOfAMessageReachesItsText)
{
    EXPECT_EQ(GetKodText(15210, QStringLiteral("01.03.2010\n8:00\n4:00\n05.03.2010\n8:00\n2:00")),
              QStringLiteral("Překročen úvazek první i poslední den! Ke dni 01.03.2010 z celkového "
                             "úvazku 8:00 hodin\nzbývá pouze 4:00 hodin,\nke dni 05.03.2010 z "
                             "celkového úvazku 8:00 hodin\nzbývá pouze 2:00 hodin!"));
    // Fewer values than the text asks for leave the rest empty.
    EXPECT_EQ(GetKodText(15210, QStringLiteral("01.03.2010")),
              QStringLiteral("Překročen úvazek první i poslední den! Ke dni 01.03.2010 z celkového "
                             "úvazku  hodin\nzbývá pouze  hodin,\nke dni  z celkového úvazku  "
                             "hodin\nzbývá pouze  hodin!"));
}

} // namespace
