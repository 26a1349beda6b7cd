/*
 * Checks which stored cost number each selector reads from a payroll item, and that computed items
 * give zero although the same numbers are stored in them. One helper builds the items, so only the
 * code separates a positive case from a zero one.
 */
#include "payroll/rules/NakladyPolozky.h"

#include "common/CBoMzdaS.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS nakladyPolozka(quint16 kod)
{
    // Two of the numbers exceed 2147483647; read through a signed 32-bit type, 4000000000 would
    // come out as -294967296.
    return CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000000000u, -12, 13, 4000000001u, 0, kod, 1);
}

TEST(NakladyPolozkyTest, CostNumbersBySelector)
{
    const CBoMzdaS mzda = nakladyPolozka(1000);
    struct Pripad
    {
        int selektor;
        qint64 cislo;
    };
    for (const Pripad& t : {Pripad{102, 4000000000LL}, Pripad{103, -12}, Pripad{104, 13},
                            Pripad{105, 4000000001LL}, Pripad{101, 0}, Pripad{106, 0}})
        EXPECT_EQ(GetNakladCislo(mzda, t.selektor), t.cislo) << t.selektor;
}

TEST(NakladyPolozkyTest, ComputedItemsCarryNoCostNumbers)
{
    // The department, the working-time parameter and a computed tax item.
    for (quint16 kod : {quint16(6100), quint16(6000), quint16(3062)}) {
        const CBoMzdaS polozka = nakladyPolozka(kod);
        for (int selektor = 102; selektor <= 105; ++selektor)
            EXPECT_EQ(GetNakladCislo(polozka, selektor), 0) << kod << " " << selektor;
        EXPECT_EQ(GetZdrojNaklad(polozka), 0u);
    }
    EXPECT_EQ(GetStredNaklad(nakladyPolozka(3008)), -12);
}

} // namespace
