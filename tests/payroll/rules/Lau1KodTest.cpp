/*
 * Checks PrevedKodOkresu on pairs of input and expected district code, with emphasis on the first
 * and last codes that are translated.
 */
#include "payroll/rules/KodyKlasifikace.h"

#include <gtest/gtest.h>

TEST(Lau1CodeTest, PragueAndTheRenumberedDistricts)
{
    // CZ0616 and CZ0628 lie just past the translated ranges and stay as they are. CZ0642 is
    // already in the target range, so it must not be shifted again.
    for (const auto& [nuts, lau] : {std::pair{"CZ010", "CZ0100"}, std::pair{"CZ0101", "CZ0100"},
                                    std::pair{"CZ0109", "CZ0100"}, std::pair{"CZ010A", "CZ0100"},
                                    std::pair{"CZ010F", "CZ0100"}, std::pair{"CZ010G", "CZ010G"},
                                    std::pair{"CZ0611", "CZ0631"}, std::pair{"CZ0615", "CZ0635"},
                                    std::pair{"CZ0616", "CZ0616"}, std::pair{"CZ0621", "CZ0641"},
                                    std::pair{"CZ0627", "CZ0647"}, std::pair{"CZ0628", "CZ0628"},
                                    std::pair{"CZ0642", "CZ0642"}, std::pair{"", ""}})
        EXPECT_EQ(PrevedKodOkresu(QString::fromLatin1(nuts)), QLatin1String(lau)) << nuts;
}
