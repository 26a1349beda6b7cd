#include "reports/variables/KliceVyuctovani.h"

#include <gtest/gtest.h>

// Keys and row codes worked out by hand from the key spaces.
TEST(KliceVyuctovani, KeysAndRowCodes)
{
    const struct
    {
        qint32 klic, ocekavany;
    } pripady[] = {
        {KlicSkupiny(1234, 1), 201201},
        {KlicSkupiny(1299, 2), 201202},
        {KlicKodu(4020, 7), 174020},
        {KlicMeze(2099, 0), 402099},
        {KlicKoduZ(1500, 2), 321500},
        {KodRadku10C(3, 5), 10385},
        {KodRadku30B(1, 12), 30162},
        {KodRadku10B(2, 1), 10241},
        {KodRadku70(9, 99), 70999},
        // A slot of 300 is slot 44; a line of 260 is line 4.
        {KlicKodu(1000, quint8(300)), 541000},
        {MakeKodRadku(20000, 1, 260), 20104},
        // Codes of 10000 and more run into the next slot's keys.
        {KlicKodu(10000, 0), KlicKodu(0, 1)},
        {KliceVyuctovani::kNakladMimomzd, 208206},
    };
    for (size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pripady[i].klic, pripady[i].ocekavany);
    }
}
