#include "payroll/engine/CBoKrokPruvodce.h"

#include <gtest/gtest.h>

TEST(GuidedEntryStepTest, EachAdvanceMovesOnlyItsOwnSteps)
{
    struct Pripad
    {
        quint8 krok;
        quint8 poPlatbach, poZarazeni, poZarazeniUcet;
    };
    const Pripad pripady[] = {
        {3, 4, 4, 3}, {63, 51, 64, 63}, {4, 4, 4, 5},     {5, 5, 5, 5},
        {0, 0, 0, 0}, {51, 51, 51, 51}, {64, 64, 64, 64}, {255, 255, 255, 255},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.krok));
        CBoKrokPruvodce a(p.krok), b(p.krok), c(p.krok);
        a.PosunPoPlatbach();
        b.PosunPoZarazeni();
        c.PosunPoZarazeniUcet();
        EXPECT_EQ(a.Get(), p.poPlatbach);
        EXPECT_EQ(b.Get(), p.poZarazeni);
        EXPECT_EQ(c.Get(), p.poZarazeniUcet);
    }
    // One call moves the step once: 3 becomes 4 and stays there.
    CBoKrokPruvodce k(3);
    k.PosunPoZarazeni();
    k.PosunPoZarazeni();
    EXPECT_EQ(k.Get(), 4);
}
