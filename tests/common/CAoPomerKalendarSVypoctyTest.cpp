#include "common/CAoPomerKalendarS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DnyMesice.h"

#include <gtest/gtest.h>
#include <list>
#include <utility>

namespace {

// A cycle of `delka` days whose day i holds 100 + i minutes; the days of March 2026 hold
// their day number.
CAoPomerKalendarS kalendarVypoctyCyklus(quint8 delka, quint8 zactur, bool vazany = false)
{
    quint16 cyklus[28];
    for (int i = 0; i < 28; ++i)
        cyklus[i] = quint16(100 + i);
    quint16 dny[31];
    for (int i = 0; i < 31; ++i)
        dny[i] = quint16(i + 1);
    return CAoPomerKalendarS(vazany, delka, cyklus, 0, zactur, CAoObdobi(3, 2026), dny, 0, 1);
}

} // namespace

TEST(CAoPomerKalendarSVypoctyTest, MinutesOfADateBeforeWithinAndAfterTheMonth)
{
    struct Pripad
    {
        quint8 delka, zactur;
        int mesic, den;
        quint16 minuty;
    };
    const Pripad pripady[] = {
        {7, 3, 2, 27, 0},   // before the record's month
        {7, 3, 3, 17, 17},  // within it: the day's own minutes
        {7, 3, 4, 10, 103}, // 38 days after 3 March: cycle day 38 mod 7 = 3
        {7, 3, 4, 7, 100},  // 35 days: the cycle's first day again
        {7, 30, 4, 2, 103}, // start 30 becomes 2: 31 days after 2 March
        {7, 14, 4, 7, 103}, // start 14 becomes 7: 31 days after 7 March
        {0, 3, 4, 10, 0},   // no cycle to follow
    };
    for (const Pripad& p : pripady) {
        const CAoPomerKalendarS k = kalendarVypoctyCyklus(p.delka, p.zactur);
        EXPECT_EQ(k.GetMinutyDne(InitDatum(2026, quint16(p.mesic), quint16(p.den))), p.minuty)
            << int(p.delka) << " " << int(p.zactur) << " " << p.mesic << "." << p.den;
    }
}

TEST(CAoPomerKalendarSVypoctyTest, WorkingTimeRatioByKind)
{
    quint16 tyden[7] = {240, 240, 240, 240, 240, 0, 0}; // 1200 minutes against 5 × 480
    const CAoPomerKalendarS volny(false, 7, tyden, 0, 1, CAoObdobi(3, 2026), nullptr, 0, 1);
    const CAoPomerKalendarS vazany(true, 7, tyden, 0, 1, CAoObdobi(3, 2026), nullptr, 0, 1);
    EXPECT_DOUBLE_EQ(volny.GetPomerUvazku(2, 480, 2400, 1800), 0.5);
    EXPECT_DOUBLE_EQ(vazany.GetPomerUvazku(11, 480, 2400, 1800), 0.5);
    EXPECT_DOUBLE_EQ(volny.GetPomerUvazku(11, 480, 2400, 1800), 0.75);
    EXPECT_DOUBLE_EQ(volny.GetPomerUvazku(0, 480, 2400, 1800), 1.0);
    EXPECT_DOUBLE_EQ(volny.GetPomerUvazku(11, 480, 0, 0), 1.0);
    // A day length of 0 cannot divide: the neutral ratio.
    EXPECT_DOUBLE_EQ(volny.GetPomerUvazku(2, 0, 2400, 1800), 1.0);
    EXPECT_EQ(volny.GetPocetDnuTydne(), 5);
}

TEST(CAoPomerKalendarSVypoctyTest, KeysWildcardsAndSums)
{
    CAoPomerKalendarS k = kalendarVypoctyCyklus(7, 1);
    EXPECT_TRUE(k.IsShoda(0, 1));
    EXPECT_TRUE(k.IsShoda(100, 0));
    EXPECT_FALSE(k.IsShoda(1, 1));
    EXPECT_FALSE(k.IsShoda(0, 2));

    CAoPomerKalendarS druhy = k;
    druhy.kod = 2;
    EXPECT_TRUE(k.IsPred(druhy));
    druhy.odkud = 0;
    druhy.kod = 1;
    EXPECT_TRUE(druhy.IsStejnyKlic(k));
    // Equal in every field but the binding to weekdays: not equal.
    druhy.vazanyNaDny = true;
    EXPECT_FALSE(druhy.IsEqual(k));

    std::list<CAoPomerKalendarS> seznam;
    seznam.push_back(k);
    CAoPomerKalendarS jiny = k;
    jiny.odkud = 3;
    jiny.kod = 2;
    seznam.push_back(jiny);
    EXPECT_EQ(FindKalendar(std::as_const(seznam), 2, 100), &seznam.back());
    EXPECT_EQ(FindKalendar(std::as_const(seznam), 0, 0), &seznam.front());
    EXPECT_EQ(FindKalendar(std::as_const(seznam), 2, 0), nullptr);
    EXPECT_EQ(FindKalendar(seznam, 0, 3), &seznam.back());

    // March has 31 days holding 1 to 31.
    qint32 minuty = 0;
    qint32 dny = 0;
    k.SumaDnu(minuty, dny);
    EXPECT_EQ(minuty, 496);
    EXPECT_EQ(dny, 31);
    EXPECT_EQ(SumaDnuOdDo(25, 40, k.minden.data()), 26 + 27 + 28 + 29 + 30 + 31);
    EXPECT_EQ(SumaDny16(k.minden.data()), 496);
    EXPECT_EQ(SumaCyklu28(k.minsmena.data()), 100 * 7 + 21);

    // A leap February keeps 29 days.
    const CAoPomerKalendarS unor(false, 7, k.minsmena.data(), 0, 1, CAoObdobi(2, 2024),
                                 k.minden.data(), 0, 1);
    unor.SumaDnu(minuty, dny);
    EXPECT_EQ(dny, 29);

    quint16 a[31];
    quint16 b[31];
    KopirujDny16(a, k.minden.data());
    NulujDny16(b);
    b[0] = 65535;
    b[1] = 10;
    // Adding in 16 bits wraps: 1 + 65535 is 0.
    EXPECT_EQ(PrictiDny16(a, b), 496 - 1 + 10);
    EXPECT_EQ(a[0], 0);
}

TEST(CAoPomerKalendarSVypoctyTest, RangeCutToTheMonth)
{
    COleDateTime od;
    COleDateTime doDne;
    const CAoObdobi unor(2, 2026);
    OrizniNaMesic(od, doDne, InitDatum(2026, 1, 20), InitDatum(2026, 2, 10), unor);
    EXPECT_EQ(GetDatumInt(od), 20260201);
    EXPECT_EQ(GetDatumInt(doDne), 20260210);
    OrizniNaMesic(od, doDne, InitDatum(2026, 2, 5), InitDatumNull(), unor);
    EXPECT_EQ(GetDatumInt(od), 20260205);
    EXPECT_EQ(GetDatumInt(doDne), 20260228);
    OrizniNaMesic(od, doDne, InitDatumNull(), InitDatum(2026, 4, 1), unor);
    EXPECT_EQ(GetDatumInt(od), 20260201);
    EXPECT_EQ(GetDatumInt(doDne), 20260228);
}
