/*
 * Checks the calculations that lead from an earnings base to a benefit, and the caps and deduction
 * limits used beside them. A base is reduced in bands whose thresholds depend on the period,
 * rounded up to a crown, and a percentage of that gives the daily benefit; hourly rates go through
 * similar bands to a compensation for minutes. The units differ between the functions, so the
 * scale of an argument matters as much as its value.
 */
#include "payroll/core/RedukovaneZaklady.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

// Crowns as a currency value.
constexpr qint64 rzKc(qint64 koruny)
{
    // Bases are in ten-thousandths of a crown, the reduced results in whole crowns.
    return koruny * 10000;
}

} // namespace

TEST(RedukovaneZakladyTest, ReducedDailyBaseIsWholeCrownsRoundedUp)
{
    struct Case
    {
        const char* popis;
        // The functions share one signature, so a row can name any of them; the unreduced one
        // returns its input in the same ten-thousandths, not in crowns.
        qint64 (*funkce)(const CAoObdobi&, qint64);
        CAoObdobi obdobi;
        qint64 zaklad;
        qint64 koruny;
    };
    // Thresholds: 2008 T1 550, T2 790; 2009 T1 610, T2 870; daily 2009 786/1178/2356, 2010
    // 791/1186/2371.
    const Case cases[] = {
        {"full up to T1", ComputeRedukovanyZaklad, {5, 2008}, rzKc(500), 500},
        // 550 + 60 % of 150 = 640.
        {"60 % to T2", ComputeRedukovanyZaklad, {5, 2008}, rzKc(700), 640},
        // 550 + 60 % of 240 = 694; the part above 790 is dropped.
        {"above T2 dropped", ComputeRedukovanyZaklad, {5, 2008}, rzKc(900), 694},
        // 90 % of 610 = 549 + 60 % of 260 = 156.
        {"90 and 60 %", ComputeRedukovanyZaklad09, {5, 2009}, rzKc(1000), 705},
        // 90 % of 100.0001 = 90.00009, up to 90.0001, up to 91 crowns.
        {"raised to a crown", ComputeRedukovanyZaklad09, {5, 2009}, 1000001, 91},
        // 495 + 60 % of 107 = 559.20, up to 560.
        {"2008 sickness", ComputeRedukovanyZaklad09, {5, 2008}, rzKc(657), 560},
        // 711.90 + 60 % of 209 = 125.40: 837.30, up to 838.
        {"three thresholds 90", ComputeRedukovanyDenniZaklad90, {5, 2010}, rzKc(1000), 838},
        // 791 + 125.40 = 916.40, up to 917.
        {"three thresholds 100", ComputeRedukovanyDenniZaklad100, {5, 2010}, rzKc(1000), 917},
        // 707.40 + 60 % of 392 = 235.20 + 30 % of 1178 = 353.40: 1296.00.
        {"above D3", ComputeRedukovanyDenniZaklad90, {5, 2009}, rzKc(3000), 1296},
        {"no thresholds before 2009", ComputeRedukovanyDenniZaklad90, {5, 2008}, rzKc(1000), 0},
        {"unreduced", GetNeredukovanyDenniZaklad, {5, 2008}, 1234567, 1234567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popis);
        EXPECT_EQ(c.funkce(c.obdobi, c.zaklad), c.koruny);
    }
}

TEST(RedukovaneZakladyTest, DailyBenefitFromTheWholeCrownBase)
{
    const CAoObdobi p2008(5, 2008);
    // The reduced base 560 x 60 / 66 / 72 % = 336, 369.60, 403.20: up to 336, 370, 404.
    EXPECT_EQ(ComputeDavkaZRedukovaneho09(p2008, rzKc(657), 6000), 336);
    EXPECT_EQ(ComputeDavkaZRedukovaneho09(p2008, rzKc(657), 6600), 370);
    // Rounding happens twice and it shows here: 72 % of the unrounded 559.20 is 402.62 and would
    // give 403, while the base raised to 560 gives 403.20 and so 404.
    EXPECT_EQ(ComputeDavkaZRedukovaneho09(p2008, rzKc(657), 7200), 404);
    // 705 x 60 % = 423.
    EXPECT_EQ(ComputeDavkaZRedukovaneho09(CAoObdobi(5, 2009), rzKc(1000), 6000), 423);
    EXPECT_EQ(ComputeDavkaZRedukovaneho09(CAoObdobi(5, 2009), rzKc(1000), 0), 0);
    // 640 x 69 % = 441.60, up to 442.
    EXPECT_EQ(ComputeDavkaZRedukovaneho(p2008, rzKc(700), 6900), 442);
    // Percentages here are in hundredths, 6900 being 69 %; a rate of zero or below gives no
    // benefit.
    EXPECT_EQ(ComputeDavkaZRedukovaneho(p2008, rzKc(700), -1), 0);

    // The maternity benefit's base is reduced with 100 % up to the first threshold: in 2010 a
    // base of 1000 gives 917 crowns, 70 % of it 641.90, up to 642.
    const CAoObdobi p2010(5, 2010);
    EXPECT_EQ(ComputeDavkaZDennihoZakladu(p2010, rzKc(1000), 7000), 642);
    // There are no thresholds for 2008, so the reduced base and the benefit are 0.
    EXPECT_EQ(ComputeDavkaZDennihoZakladu(CAoObdobi(5, 2008), rzKc(1000), 7000), 0);
}

TEST(RedukovaneZakladyTest, HourlyReductionAndCompensation)
{
    const CAoObdobi p2010(5, 2010);
    // 12458.70 + 3694.20 = 16152.90, rounded to 16153.
    EXPECT_EQ(ComputeRedukovanaHodSazba(p2010, 20000), 16153);
    // Hourly rates are in hundredths of a crown. The first threshold is 13843 (12458.70 is 90 % of
    // it), so 100.00 crowns stay below it and 90 % is left.
    EXPECT_EQ(ComputeRedukovanaHodSazba(p2010, 10000), 9000);
    // Beyond the third threshold: 12458.70 + 4147.20 + 6221.40 = 22827.30.
    EXPECT_EQ(ComputeRedukovanaHodSazba(p2010, 50000), 22827);
    EXPECT_EQ(ComputeRedukovanaHodSazba(CAoObdobi(5, 2008), 20000), 0);
    // 60 % of 90.00 crowns for 90 minutes = 81 crowns.
    EXPECT_DOUBLE_EQ(ComputeNahradaZaMinuty(p2010, 10000, 60, 90), 81.0);
    EXPECT_DOUBLE_EQ(ComputeNahradaZaMinuty(p2010, 10000, 0, 90), 0.0);
}

TEST(RedukovaneZakladyTest, CappingByALimitOrAnAnnualMaximum)
{
    struct Case
    {
        const char* popis;
        qint32 (*funkce)(qint32, qint32);
        qint32 a, b, vysledek;
    };
    // The limit functions take the value first, the maximum functions the maximum first. A limit
    // of 0 or -1 means none in these rows, and so does a maximum of -1. With nothing set the
    // answers differ: GetZbyvaDoLimitu returns -1, GetZbyvajiciMaximum 0, and GetCastDoLimitu and
    // OmezitMaximem let the amount through.
    const Case cases[] = {
        {"within", GetCastDoLimitu, 500, 300, 300},
        {"within, no limit", GetCastDoLimitu, 500, 0, 500},
        {"within, negative", GetCastDoLimitu, -5, 300, 0},
        {"room", GetZbyvaDoLimitu, 100, 300, 200},
        {"room, over", GetZbyvaDoLimitu, 400, 300, 0},
        {"room, negative value", GetZbyvaDoLimitu, -50, 300, 350},
        {"room, no limit", GetZbyvaDoLimitu, 100, -1, -1},
        {"above", GetNadLimitem, 500, 300, 200},
        {"above, negative", GetNadLimitem, -7, 300, -7},
        {"above, no limit", GetNadLimitem, 500, 0, 0},
        {"rest", GetZbyvajiciMaximum, 1000, 300, 700},
        {"rest, used up", GetZbyvajiciMaximum, 1000, 1300, 0},
        {"rest, no maximum", GetZbyvajiciMaximum, -1, 5, 0},
        {"capped", OmezitMaximem, 1000, 1300, 1000},
        {"capped, below", OmezitMaximem, 1000, 300, 300},
        {"capped, no maximum", OmezitMaximem, -1, 5, 5},
        {"capped, negative", OmezitMaximem, 1000, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popis);
        EXPECT_EQ(c.funkce(c.a, c.b), c.vysledek);
    }
    // Arguments are the maximum, the amount already used and the new part: 1000 - 900 leaves room
    // for 100 of the 300.
    EXPECT_EQ(GetCastPodMaximem(1000, 900, 300), 100);
    EXPECT_EQ(GetCastPodMaximem(1000, 1200, 300), 0);
    EXPECT_EQ(GetCastPodMaximem(1000, 200, 300), 300);
    EXPECT_EQ(GetCastPodMaximem(-1, 1200, 300), 300);
    EXPECT_EQ(GetCastPodMaximem(1707048, 1700000, 10000), 7048);
}

TEST(RedukovaneZakladyTest, ProtectedAmountAndDeductionLimits)
{
    const COleDateTime d2010 = InitDatum(2010, 6, 1);
    const COleDateTime d2006 = InitDatum(2006, 6, 1);
    COleDateTime neplatne = d2010;
    // Only the status is changed; the date was 2010, so taking the older rule shows that the
    // status is looked at first.
    neplatne.SetStatus(COleDateTime::invalid);

    // S = 3 126 + 4 598 = 7724: d = 514933, e = 128733, (514933 + 2 x 128733) / 100 = 7723.99
    // raised to 7724; alone 5 149.33 raised to 5 150.
    EXPECT_EQ(ComputeNezabavitelnaCastka(d2010, 2), 7724);
    EXPECT_EQ(ComputeNezabavitelnaCastka(d2010, 0), 5150);
    // S = 4420: 2740.40 and 1105 give 2741 + 1105.
    EXPECT_EQ(ComputeNezabavitelnaCastka(d2006, 1), 3846);
    // A date that is not valid takes the older rule with S = 3430: 2126.60 and 857.50.
    EXPECT_EQ(ComputeNezabavitelnaCastka(neplatne, 2), 2127 + 2 * 858);

    // The limit is S itself in 2010 but one and a half times S under the older rule: 4420 x 1.5 =
    // 6630 and 3430 x 1.5 = 5145.
    EXPECT_EQ(GetHraniceSrazek(d2010), 7724);
    EXPECT_EQ(GetHraniceSrazek(d2006), 6630);
    EXPECT_EQ(GetHraniceSrazek(neplatne), 5145);
    EXPECT_EQ(GetTretinaSrazek(d2010, 10), 3);
    EXPECT_EQ(GetTretinaSrazek(d2006, 10), 3);
    // The amount is capped at the limit before dividing, and the third is rounded down: 7724 / 3 =
    // 2574.67 gives 2574. The rest of the 20000 is what GetNadHraniciSrazek returns.
    EXPECT_EQ(GetTretinaSrazek(d2010, 20000), 2574);
    EXPECT_EQ(GetNadHraniciSrazek(d2010, 20000), 20000 - 7724);
    EXPECT_EQ(GetNadHraniciSrazek(d2010, 5000), 0);
}
