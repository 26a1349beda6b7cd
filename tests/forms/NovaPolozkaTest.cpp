#include "forms/NovaPolozka.h"

#include <gtest/gtest.h>

TEST(NovaPolozkaTest, TheCodeGroupAndMethodChooseTheForm)
{
    using F = NovaPolozkaFormular;
    const struct
    {
        quint16 kod;
        quint8 vypocet;
        bool sPomerem;
        F formular;
    } pripady[] = {
        // Wages and relation parameters.
        {1000, 1, true, F::Mzda},
        {6030, 0, true, F::Mzda},
        // Group 2: hundreds 6, 7, 8 and 9 (no absence method) are wage items.
        {2600, 10, true, F::Mzda},
        {2750, 10, true, F::Mzda},
        {2850, 10, true, F::Mzda},
        {2950, 10, true, F::Mzda},
        // The 2009 benefits (methods 190-195) open their absence dialogs, also with digit 9.
        {2901, 190, true, F::Nepritomnost},
        {2200, 192, true, F::Nepritomnost},
        {2100, 194, true, F::Nepritomnost},
        // Other absences, except the hundreds digit 3.
        {2000, 30, true, F::Nepritomnost},
        {2300, 30, true, F::Zadny},
        // Group 3: the settlement, the relation's insurance and base, the monthly items.
        {3013, 108, false, F::RocniZuctovani},
        {3016, 101, true, F::PojistnePomeru},
        {3016, 101, false, F::DanPoj},
        {3015, 106, true, F::ZakladPomeru},
        {3015, 106, false, F::Zadny},
        {3002, 100, false, F::DanPoj},
        {3005, 104, false, F::DanPoj},
        {3006, 105, false, F::DanPoj},
        {3007, 109, false, F::DanPoj},
        {3008, 112, false, F::DanPoj},
        {3009, 119, false, F::DanPoj},
        {3010, 158, false, F::DanPoj},
        {3004, 111, false, F::DanPoj},
        {3003, 111, false, F::Zadny},
        {3030, 118, false, F::Zadny},
        // Deductions and advances.
        {4000, 0, false, F::Srazka},
        {5099, 0, false, F::Srazka},
        {7000, 0, false, F::Zadny},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UrcitFormularPolozky(p.kod, p.vypocet, p.sPomerem), p.formular)
            << p.kod << " " << int(p.vypocet) << " " << p.sPomerem;
}
