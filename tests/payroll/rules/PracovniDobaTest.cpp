#include "payroll/rules/PracovniDoba.h"

#include "common/CAoObdobi.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>
#include <vector>

TEST(PracovniDobaTest, KindAndFlagTests)
{
    for (int druh = 0; druh < 256; ++druh)
        EXPECT_EQ(IsRozvrhZvlastni(quint8(druh)), druh == 2 || (druh >= 10 && druh <= 12));
    EXPECT_TRUE(HasPriznak1(0x01));
    EXPECT_FALSE(HasPriznak1(0x02));
    EXPECT_TRUE(HasPriznak2(0x03));
    EXPECT_FALSE(HasPriznak2(0x05));

    struct Case
    {
        quint8 druh;
        std::vector<int> podtypy;
    };
    const Case cases[] = {{0, {0, 1, 2}},  {2, {0, 1, 2}}, {3, {}},   {10, {0, 1, 2}},
                          {12, {0, 1, 2}}, {13, {}},       {40, {3}}, {41, {3}},
                          {50, {50}},      {51, {}}};
    for (const Case& c : cases) {
        std::vector<int> platne;
        for (int podtyp = 0; podtyp < 256; ++podtyp) {
            if (IsPodtypPlatny(quint8(podtyp), c.druh))
                platne.push_back(podtyp);
        }
        EXPECT_EQ(platne, c.podtypy) << int(c.druh);
    }
}

TEST(PracovniDobaTest, WeeklyWorkingTimeAndStandardWeek)
{
    const TydenniRozvrh rozvrh = {0, 480, 480, 480, 480, 240, 0};
    struct Case
    {
        quint8 druh;
        qint32 hodnota, sazba;
        bool sRozvrhem;
        qint32 doba, fond;
    };
    const Case cases[] = {
        {1, 480, 240, false, 1200, 2400},
        {0, 480, 480, false, 2400, 2400},
        {10, 450, 300, false, 1500, 2250},
        {50, 480, 360, true, 1800, 2400},
        {2, 480, 300, true, 2160, 2400},
        {2, 480, 300, false, 1500, 2400},
        {12, 480, 300, false, 300, 480},
        {3, 480, 300, true, 300, 480},
        // Kinds 40 and 41 scale the relation month's standard week of 2250 minutes by
        // rate / value cut to ten-thousandths: 0.6666 x 2250 = 1499.85.
        {40, 450, 300, false, 1500, 2250},
        {41, 480, 240, false, 1125, 2250},
        {40, 0, 300, false, 0, 2250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.druh) << " rate " << c.sazba);
        const CAoUvazekPolozka uvazek{c.druh, c.hodnota, c.sazba};
        EXPECT_EQ(GetTydenniPracDoba(uvazek, c.sRozvrhem ? &rozvrh : nullptr, 2250), c.doba);
        EXPECT_EQ(GetTydenniFond(uvazek, 2250), c.fond);
    }
    EXPECT_EQ(GetTydenniSoucet(rozvrh), 2160);
}

TEST(PracovniDobaTest, WorkLoadRatio)
{
    const TydenniRozvrh rozvrh = {0, 480, 480, 480, 480, 240, 0};
    const CAoUvazekPolozka polovicni{11, 480, 240};
    EXPECT_EQ(GetPodilPolozky(&polovicni), 5000);
    EXPECT_EQ(GetUvazekPodil(&polovicni, nullptr), 5000);
    const CAoUvazekPolozka tretinovy{1, 480, 160};
    EXPECT_EQ(GetUvazekPodil(&tretinovy, nullptr), 3333);
    const CAoUvazekPolozka dvetretiny{41, 480, 320};
    EXPECT_EQ(GetUvazekPodil(&dvetretiny, nullptr), 6667);
    const CAoUvazekPolozka nulovy{1, 0, 320};
    EXPECT_EQ(GetPodilPolozky(&nulovy), 0);
    EXPECT_EQ(GetPodilPolozky(nullptr), 0);
    EXPECT_EQ(GetPodilSazby(1250, 10000), 1250);
    EXPECT_EQ(GetPodilSazby(-160, 480), -3333);
    EXPECT_EQ(GetPodilSazby(1, 20000), 1); // 0.5 rounds away from zero
    EXPECT_EQ(GetPodilSazby(-1, 20000), -1);
    // Without an item 6000 the kinds 1, 11 and 41 count as a full load.
    EXPECT_EQ(GetUvazekPodil(nullptr, nullptr, CAoUvazekPolozka{11, 480, 240}), 10000);

    const CAoUvazekPolozka individualni{2, 480, 300};
    EXPECT_EQ(GetUvazekPodil(&individualni, &rozvrh), 450); // 2160 / 480 x 100
    EXPECT_EQ(GetUvazekPodil(&individualni, nullptr), 313); // 1500 / 480 x 100 = 312.5
    const CAoUvazekPolozka bezNormy{2, 0, 300};
    EXPECT_EQ(GetUvazekPodil(&bezNormy, &rozvrh), 0);
    const CAoUvazekPolozka jiny{50, 480, 240};
    EXPECT_EQ(GetUvazekPodil(&jiny, nullptr), 10000);
}

TEST(PracovniDobaTest, WorkingDaysOfAMonth)
{
    EXPECT_EQ(GetPocetPracovnichDnu(CAoObdobi(2, 2009)), 20);
    EXPECT_EQ(GetPocetPracovnichDnu(CAoObdobi(3, 2009)), 22);
    EXPECT_EQ(GetPocetPracovnichDnu(CAoObdobi(2, 2008)), 21);
    EXPECT_EQ(GetPocetPracovnichDnu(CAoObdobi(12, 2009)), 23); // holidays are not looked at
    EXPECT_EQ(GetPocetPracovnichDnu(CAoObdobi()), 0);
}

TEST(PracovniDobaTest, RepeatingRota)
{
    const std::vector<qint32> rota = {10, 20, 30};
    std::vector<qint32> cil(4, -1);
    EXPECT_EQ(VyplnRotaci(rota, 2, 4, cil), 4);
    EXPECT_EQ(cil, (std::vector<qint32>{30, 10, 20, 30}));
    EXPECT_EQ(VyplnRotaci(rota, 1, 4, cil), 4);
    EXPECT_EQ(cil, (std::vector<qint32>{10, 20, 30, 10}));
    EXPECT_EQ(VyplnRotaci(std::vector<qint32>(), 1, 4, cil), 0);
    // The output ends the fill.
    std::vector<qint32> kratky(2, -1);
    EXPECT_EQ(VyplnRotaci(rota, 1, 4, kratky), 2);
}

TEST(PracovniDobaTest, RotaOverAMonth)
{
    const std::vector<qint32> rota = {10, 20, 30};
    std::vector<qint32> mesic(31, -1);
    // Rota starting on day 2, filled from day 10: day 10 is position (10 - 2) mod 3 + 1 = 3.
    EXPECT_EQ(VyplnRotaciMesice(rota, 2, CAoObdobi(4, 2009), 10, mesic), 21);
    EXPECT_EQ(mesic[8], -1);
    EXPECT_EQ(mesic[9], 30);
    EXPECT_EQ(mesic[10], 10);
    EXPECT_EQ(mesic[29], 20); // day 30: (30 - 2) mod 3 + 1 = 2
    EXPECT_EQ(mesic[30], -1); // April has 30 days

    // A start after the first day: day 15 takes the rota's first value.
    std::vector<qint32> od15(31, -1);
    EXPECT_EQ(VyplnRotaciMesice(rota, 15, CAoObdobi(3, 2009), 10, od15), 22);
    EXPECT_EQ(od15[14], 10);
    EXPECT_EQ(od15[9], 20);
    EXPECT_EQ(od15[12], 20);
    EXPECT_EQ(od15[13], 30);

    // A first day beyond the month fills nothing; a first day and a start of 0 count as 1.
    std::vector<qint32> nic(31, -1);
    EXPECT_EQ(VyplnRotaciMesice(rota, 1, CAoObdobi(2, 2009), 29, nic), 28);
    EXPECT_EQ(nic, std::vector<qint32>(31, -1));
    EXPECT_EQ(VyplnRotaciMesice(rota, 1, CAoObdobi(2, 2009), 0, nic), 28);
    EXPECT_EQ(nic[0], 10);
    EXPECT_EQ(nic[27], 10);
    // A start of 0 before the first day moves on by whole rotas: day 3 takes the first value.
    EXPECT_EQ(VyplnRotaciMesice(rota, 0, CAoObdobi(2, 2009), 1, nic), 28);
    EXPECT_EQ(nic[0], 20);
    EXPECT_EQ(nic[2], 10);

    // A long rota whose moved start passes 255 keeps its phase.
    std::vector<qint32> dlouha(250);
    for (int i = 0; i < 250; ++i)
        dlouha[i] = i;
    std::vector<qint32> dny(31, -1);
    EXPECT_EQ(VyplnRotaciMesice(dlouha, 8, CAoObdobi(1, 2009), 20, dny), 12);
    EXPECT_EQ(dny[18], -1);
    EXPECT_EQ(dny[19], 12);
    EXPECT_EQ(dny[30], 23);
}

TEST(PracovniDobaTest, MonthCheckOfPlannedMinutes)
{
    const CAoObdobi kveten(5, 2009);
    ASSERT_EQ(GetPocetPracovnichDnu(kveten), 21);
    std::vector<qint32> dny(31, 0);
    dny[1] = 600;  // a Saturday counts in the sum but adds nothing to the limit
    dny[4] = 9480; // Tuesday
    EXPECT_EQ(KontrolaUvazkuMesice(480, dny, kveten), 0);
    dny[4] += 1;
    EXPECT_EQ(KontrolaUvazkuMesice(480, dny, kveten), 10054);
    EXPECT_EQ(platform::tr(10054), QStringLiteral("Překročený úvazek na měsíc (podle režimu)!\n"
                                                  "Přesto uložit?"));
    // Days beyond the month's end are not summed.
    std::vector<qint32> duben(31, 0);
    duben[30] = 100000;
    EXPECT_EQ(KontrolaUvazkuMesice(0, duben, CAoObdobi(4, 2009)), 0);
}
