/*
 * Pins the default values that CBoSlozkyStav derives for a component: the information word, tax
 * treatment and summation masks. Tables of sample codes sit on both sides of the points where a
 * rule changes, and SCOPED_TRACE names the failing code. The partial summation masks are checked
 * first, then the whole mask built from them. The information word is also rebuilt from range
 * rules and compared code by code from 0 to 7999.
 */
#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

// Gives a description that differs from a new one only in its method, which is what the period bit
// test needs.
CAoPopisSlozka vychoziPopis(quint8 vypocet)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    return popis;
}

} // namespace

TEST(CBoSlozkyStavVychozi, InformationWordByCode)
{
    // No description is registered, so the word can come only from the code.
    CBoSlozkyStav stav;
    // The word is a set of bits. For 1120 it is 0x02 + 0x08 + 0x10 = 0x1A, while its ordinary
    // neighbour 1000 has 0x01 + 0x08 + 0x10 = 0x19. The rows 10000 and 11999 matter because the
    // exhaustive test stops at 7999.
    const struct
    {
        quint16 kod;
        quint16 informace;
    } cases[] = {{999, 0x09},  {1000, 0x19}, {1120, 0x1A}, {2030, 0x1C},  {2620, 0x18},
                 {2702, 0x1C}, {3003, 0x06}, {3008, 0x0D}, {3009, 0x0E},  {3016, 0x1D},
                 {3030, 0x0F}, {3107, 0x01}, {4004, 0x0C}, {4005, 0x09},  {5099, 0x0C},
                 {6006, 0x1C}, {6100, 0x04}, {6127, 0x01}, {10000, 0x09}, {11999, 0x09}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(stav.GetDefaultInformace(c.kod), c.informace);
    }
}

TEST(CBoSlozkyStavVychozi, TaxTreatmentLeavesOutTheFixedCodes)
{
    const CAoObdobi obdobi(3, 2009);
    // Samples the edges of 1000 to 2999, where 0x40 is the default, together with the exceptions
    // 1120, 2700 and 2701 and their neighbours.
    const struct
    {
        qint32 kod;
        quint8 dan;
    } cases[] = {{999, 0},     {1000, 0x40}, {1119, 0x40}, {1120, 0},    {1121, 0x40},
                 {2699, 0x40}, {2700, 0},    {2701, 0},    {2702, 0x40}, {2703, 0x40},
                 {2999, 0x40}, {3000, 0},    {10000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultDanZapocet(obdobi, c.kod), c.dan);
    }
    EXPECT_EQ(CBoSlozkyStav::GetDefaultInfKategor(1000), 0u);
}

TEST(CBoSlozkyStavVychozi, BasicSummationOfWagesAndAbsences)
{
    // For the wage codes only the first mask is filled; in the rows from 2006 on both masks are
    // equal. Gaps are tested beside their neighbours: 1009 gives 0 while 1008 and 1012 give 0x40,
    // and 2307 gives 0 while 2306 gives 0x35.
    const struct
    {
        qint32 kod;
        quint32 zaklad, nepr;
    } cases[] = {{1000, 0x40, 0},    {1008, 0x40, 0},    {1009, 0, 0},       {1012, 0x40, 0},
                 {1016, 0x40, 0},    {1017, 0, 0},       {2006, 0x07, 0x07}, {2010, 0x11, 0x11},
                 {2011, 0x10, 0x10}, {2100, 0x0F, 0x0F}, {2101, 0x0F, 0x0F}, {2102, 0x08, 0x08},
                 {2104, 0x08, 0x08}, {2105, 0x19, 0x19}, {2107, 0x18, 0x18}, {2300, 0x35, 0x35},
                 {2306, 0x35, 0x35}, {2307, 0, 0},       {2350, 0x3D, 0x3D}, {2406, 0x35, 0x35},
                 {2450, 0x3D, 0x3D}, {2500, 0x09, 0x09}, {2502, 0, 0},       {2504, 0x09, 0x09},
                 {10000, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumaceZaklad(c.kod), c.zaklad);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumaceNepr(c.kod), c.nepr);
    }
}

TEST(CBoSlozkyStavVychozi, SingleBaseBitsOfBasicWages)
{
    const CAoObdobi o(1, 2009);
    // Each column belongs to one getter, which returns either its own bit or 0. In these rows
    // 0x1000 goes with 0x100, and 0x800 never meets 0x200. 1013 has 0x800 together with 0x100, so
    // those two do not exclude each other. 1899 and 1900 mark the end of the block.
    const struct
    {
        qint32 kod;
        quint32 b100, b200, b400, b800, b1000;
    } cases[] = {
        {1000, 0x100, 0x200, 0x400, 0, 0x1000},
        {1002, 0x100, 0x200, 0, 0, 0x1000},
        {1004, 0, 0, 0, 0x800, 0},
        {1013, 0x100, 0, 0, 0x800, 0x1000},
        {1202, 0x100, 0x200, 0, 0, 0x1000},
        {1204, 0x100, 0x200, 0x400, 0, 0x1000},
        {1216, 0, 0, 0, 0x800, 0},
        {1406, 0x100, 0x200, 0x400, 0, 0x1000},
        {1407, 0, 0, 0, 0x800, 0},
        {1899, 0, 0, 0, 0x800, 0},
        {1900, 0, 0, 0, 0, 0},
        {2000, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumace100(o, c.kod), c.b100);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumace200(o, c.kod), c.b200);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumace400(o, c.kod), c.b400);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumace800(o, c.kod), c.b800);
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumace1000(o, c.kod), c.b1000);
        // This getter gives 0 for each code in the table, including those that carry other bits.
        EXPECT_EQ(CBoSlozkyStav::GetDefaultInfSumaceNula(o, c.kod), 0u);
    }
}

TEST(CBoSlozkyStavVychozi, PeriodBitByCodeMethodAndYear)
{
    CBoSlozkyStav stav;
    // 1806 gets a method that lets the bit through and 1100 one that blocks it; the remaining
    // codes of this test stay undefined.
    stav.SetPopis(1806, vychoziPopis(Vypocet::KCS));
    stav.SetPopis(1100, vychoziPopis(Vypocet::PRHOD));
    // The two periods are adjacent months, so a changed result can come only from the turn of the
    // year 2006/2007.
    const CAoObdobi r2006(12, 2006);
    const CAoObdobi r2007(1, 2007);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2006, 1805), 0u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1805), 0u);
    // 1806 gains the bit in 2007 while its neighbour 1805 has it in neither year.
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2006, 1806), 0u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1806), 0x80u);
    // 1501 goes the other way: it has the bit up to 2006 and loses it in 2007.
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2006, 1501), 0x80u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1501), 0u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2006, 1300), 0u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1300), 0u);
    // An overtime method keeps the code out; an undefined code counts as method 0.
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1100), 0u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 1101), 0x80u);
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(r2007, 2000), 0u);
}

TEST(CBoSlozkyStavVychozi, WholeMaskIsTheOrOfTheWritersPartsWithout800)
{
    CBoSlozkyStav stav;
    const CAoObdobi o(3, 2009);
    // 1000: basic 0x40, period 0x80, 0x100, 0x200, 0x1000, 0x400; never 0x800.
    EXPECT_EQ(stav.GetDefaultInfSumace(o, 1000), 0x17C0u);
    // 1004 has 0x40 + 0x80 = 0xC0. Its own 0x800, confirmed in the single bit test, must not
    // appear here.
    EXPECT_EQ(stav.GetDefaultInfSumace(o, 1004), 0xC0u);
    // 2300 gets nothing beyond its basic mask 0x35.
    EXPECT_EQ(stav.GetDefaultInfSumace(o, 2300), 0x35u);
    EXPECT_EQ(stav.GetDefaultInfSumace(o, 10000), 0u);
}

namespace {

// Tells whether the code lies in one of the ranges, both ends included, so a single code is
// written as {x, x}. An empty list gives false.
bool vychoziMezi(int kod, std::initializer_list<std::pair<int, int>> rozsahy)
{
    for (const auto& [od, do_] : rozsahy) {
        if (kod >= od && kod <= do_)
            return true;
    }
    return false;
}

// The default information word built bit by bit from the five rules the table follows, apart
// from the table the catalogue keeps.
quint16 vychoziInformacePodlePravidel(int kod)
{
    quint16 slovo = 0;
    // These codes lack bit 0x01. The test is negative, so a code missing from the list gets the
    // bit.
    const bool pevny = vychoziMezi(
        kod, {{1120, 1120}, {2030, 2033}, {2210, 2211}, {2230, 2233}, {2620, 2623}, {2702, 2703},
              {3000, 3004}, {3009, 3009}, {3017, 3017}, {3020, 3020}, {3026, 3027}, {3035, 3039},
              {3045, 3056}, {3060, 3060}, {3062, 3063}, {3065, 3065}, {3070, 3070}, {3075, 3076},
              {3080, 3083}, {3085, 3085}, {3090, 3090}, {3095, 3096}, {3100, 3101}, {3105, 3106},
              {4004, 4004}, {5099, 5099}, {6000, 6008}, {6015, 6023}, {6050, 6056}, {6060, 6064},
              {6100, 6105}, {6110, 6112}, {6120, 6126}});
    if (!pevny)
        slovo |= 0x01;
    if (vychoziMezi(kod, {{1120, 1120},
                          {3003, 3003},
                          {3009, 3009},
                          {3015, 3015},
                          {3018, 3018},
                          {3021, 3021},
                          {3030, 3030},
                          {3033, 3033},
                          {3035, 3035},
                          {3045, 3045},
                          {3060, 3060},
                          {3080, 3080}}))
        slovo |= 0x02;
    // Outside 3000–3999 and 6000–6999 bit 0x08 is the rule; inside them it has to be listed. 3009
    // shows the sum: it is fixed, so no 0x01, then 0x02 + 0x08 + 0x04 = 0x0E, as in the table of
    // the first test.
    const bool skupina36 = (kod >= 3000 && kod <= 3999) || (kod >= 6000 && kod <= 6999);
    if (!skupina36 || vychoziMezi(kod, {{3008, 3013},
                                        {3016, 3016},
                                        {3019, 3019},
                                        {3025, 3025},
                                        {3030, 3033},
                                        {3070, 3070},
                                        {3075, 3076},
                                        {3100, 3101},
                                        {3105, 3106},
                                        {6006, 6008},
                                        {6030, 6030},
                                        {6102, 6105},
                                        {6110, 6112},
                                        {6120, 6126}}))
        slovo |= 0x08;
    // Bit 0x04 largely follows the fixed codes but is not their mirror: 3008 is not fixed and
    // still has it, giving 0x01 + 0x08 + 0x04 = 0x0D, while 1120 is fixed and lacks it.
    if (vychoziMezi(kod, {{2030, 2033}, {2210, 2211}, {2230, 2233}, {2702, 2703}, {3000, 3027},
                          {3030, 3033}, {3035, 3039}, {3045, 3056}, {3060, 3060}, {3062, 3063},
                          {3065, 3065}, {3070, 3070}, {3075, 3076}, {3080, 3083}, {3085, 3085},
                          {3090, 3090}, {3095, 3096}, {3100, 3101}, {3105, 3106}, {4004, 4004},
                          {5099, 5099}, {6000, 6008}, {6015, 6023}, {6030, 6030}, {6050, 6056},
                          {6060, 6064}, {6100, 6105}, {6110, 6112}, {6120, 6126}}))
        slovo |= 0x04;
    // 6006 is one of the few codes outside 1000–2999 with 0x10: 0x08 + 0x04 + 0x10 = 0x1C.
    if ((kod >= 1000 && kod <= 2999) ||
        vychoziMezi(kod, {{3016, 3016}, {3019, 3019}, {3025, 3025}, {6006, 6008}}))
        slovo |= 0x10;
    return slovo;
}

} // namespace

TEST(CBoSlozkyStavVychozi, InformationWordOfEveryCodeFollowsTheFiveRules)
{
    CBoSlozkyStav stav;
    for (int kod = 0; kod <= 7999; ++kod) {
        SCOPED_TRACE(kod);
        // ASSERT stops at the first wrong code, so one shifted range does not produce thousands of
        // failures.
        ASSERT_EQ(quint16(stav.GetDefaultInformace(quint16(kod))),
                  vychoziInformacePodlePravidel(kod));
    }
}
