/*
 * Checks the monthly tax figures that CBoPracMes derives from an employee's wage items and
 * relations. Most tests build a month, insert items made by danPolozka, attach relations through
 * AddPomerMes and compare the output arguments with sums worked out by hand. An item's origin, its
 * code and the field that carries the amount decide where it counts, so many tests add an item
 * that must be left out. The tests of SumaZakladDane replace the part calculation with a fake that
 * returns recognisable numbers and records its questions. Several inputs are whole Kc while the
 * results are hundredths, hence the factors of 100 in the expectations.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/employee/CBoZakladDaneCasti.h"

#include <array>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// Puts origin and code first because they vary most in the tests, while the CBoMzdaS constructor
// takes them near its end. The unnamed constructor arguments are 0, so a test sets only the fields
// it depends on.
CBoMzdaS danPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                    qint32 pocdal = 0, quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud,
                    kod, 0);
}

// A bonus is a negative amount, so the limits work on its size. Below 50 it becomes 0, as -49
// does, while -50 stays. The cap is 2500 in the cases of 2005 to 2007 and 4350 in those of 2008 to
// 2010. The 2004 case gives 0, and so does a positive amount.
TEST(OmezitBonusTest, StatutoryBoundsOfTheYear)
{
    struct Pripad
    {
        qint32 castka;
        int rok;
        qint32 vysledek;
    };
    const Pripad pripady[] = {
        {-49, 2008, 0},       {-50, 2008, -50},     {-5000, 2007, -2500}, {-5000, 2009, -4350},
        {-100, 2004, 0},      {30, 2006, 0},        {-2500, 2006, -2500}, {-4351, 2008, -4350},
        {-4350, 2010, -4350}, {-2501, 2005, -2500}, {0, 2009, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.castka << " " << p.rok);
        EXPECT_EQ(OmezitBonus(p.castka, p.rok), p.vysledek);
    }
}

// Each limit is tested at its last accepted value and one above it: 2000 in the year 2000, 3000 in
// 2003 and 5000 in 2004. The limit itself still takes withholding tax.
TEST(CBoPracMesProhlaseniTest, WithholdingTaxUpToTheYearsLimitWithoutDeclaration)
{
    struct Pripad
    {
        int rok;
        qint64 prijem;
        bool srazkova;
    };
    const Pripad pripady[] = {{2004, 5000, true},  {2004, 5001, false}, {2003, 3000, true},
                              {2003, 3001, false}, {2000, 2000, true},  {2000, 2001, false},
                              {2009, 5000, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " " << p.prijem);
        CBoPracMes mesic(CAoObdobi(6, quint16(p.rok)));
        // A 3003 item with rate 0 stands for a missing declaration and is reported as 1; a rate of
        // 1 gives 25 below.
        mesic.InsertPolozka(danPolozka(0, 3003, 0, 0));
        qint32 prohlaseni = 0;
        qint64 zaklad = 0, celkem = 0, slevy = 0, deti = 0;
        bool b3 = false, b4 = false;
        EXPECT_EQ(
            mesic.GetProhlaseniDan(true, prohlaseni, p.prijem, zaklad, celkem, slevy, deti, b3, b4),
            p.srazkova);
        EXPECT_EQ(prohlaseni, 1);
    }
    // A signed declaration (3003 with a rate) never takes withholding tax.
    CBoPracMes mesic(CAoObdobi(6, 2004));
    // The income of 100 used here is far under the 2004 limit, so the declaration alone causes the
    // false result.
    mesic.InsertPolozka(danPolozka(0, 3003, 0, 1));
    qint32 prohlaseni = 0;
    qint64 zaklad = 0, celkem = 0, slevy = 0, deti = 0;
    bool b3 = false, b4 = false;
    EXPECT_FALSE(
        mesic.GetProhlaseniDan(true, prohlaseni, 100, zaklad, celkem, slevy, deti, b3, b4));
    EXPECT_EQ(prohlaseni, 25);
}

TEST(CBoPracMesProhlaseniTest, OwnItemsLowerTheBaseAndAddReliefs)
{
    CBoPracMes mesic(CAoObdobi(3, 2009));
    // The rate 12345 is added to the total but not to the base, and bit 0x08 is what sets b3.
    mesic.InsertPolozka(danPolozka(0, 3008, 0, 12345, 0, 0, 0x08));
    // 3035 and 3039 carry whole Kc and the base hundredths, so 2000 takes off 200000 and 500 takes
    // off 50000.
    mesic.InsertPolozka(danPolozka(0, 3035, 2000));
    mesic.InsertPolozka(danPolozka(0, 3039, 500));
    mesic.InsertPolozka(danPolozka(0, 3060, 100));
    mesic.InsertPolozka(danPolozka(0, 3062, 200));
    mesic.InsertPolozka(danPolozka(0, 3065, 300));
    mesic.InsertPolozka(danPolozka(1, 3035, 99999)); // a correction: the scan stops before it
    qint32 prohlaseni = 0;
    // The starting values are deliberate: slevy begins at 5 to show that reliefs are added to it
    // (5 + 100 + 200 = 305), and b4 begins true to show that it is overwritten.
    qint64 zaklad = 1000000, celkem = 0, slevy = 5, deti = 0;
    bool b3 = false, b4 = true;
    EXPECT_FALSE(
        mesic.GetProhlaseniDan(true, prohlaseni, 100, zaklad, celkem, slevy, deti, b3, b4));
    EXPECT_EQ(zaklad, 1000000 - 200000 - 50000);
    EXPECT_EQ(celkem, 750000 + 12345);
    EXPECT_EQ(slevy, 305);
    EXPECT_EQ(deti, 300);
    EXPECT_TRUE(b3);
    EXPECT_FALSE(b4);

    // A base that the reductions take below 0 becomes 0, and so does its total.
    zaklad = 100000;
    // 100000 - 250000 would be -150000. The total is 0 too, so the 12345 of item 3008 is not added
    // once the base has been cut to 0.
    mesic.GetProhlaseniDan(true, prohlaseni, 100, zaklad, celkem, slevy, deti, b3, b4);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(celkem, 0);

    // Without the flag no item is read and both bases are 0.
    prohlaseni = 0;
    zaklad = 500000;
    // The earlier calls added to slevy, so it must be cleared for the check that this call adds
    // nothing.
    slevy = 0;
    EXPECT_FALSE(
        mesic.GetProhlaseniDan(false, prohlaseni, 100, zaklad, celkem, slevy, deti, b3, b4));
    EXPECT_EQ(prohlaseni, 0);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(celkem, 0);
    EXPECT_EQ(slevy, 0);
}

TEST(CBoPracMesZakladDaneTest, AdditionOfPremiumsAndTotal)
{
    // The employer's amounts as the month's pass forms them: `hodnota` = `sazba` = the amount,
    // `pocdal` the converted foreign amount (250.00 Kc on 3005), which belongs to the base too.
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.InsertPolozka(danPolozka(0, 3004, 0, 0, 0, 1500000));
    mesic.InsertPolozka(danPolozka(0, 3004, 0, 0, 0, 7777)); // only the first counts
    // The 4000 in `pocjed` must not enter the sum; only the rate and `pocdal` do, 100000 + 25000.
    mesic.InsertPolozka(danPolozka(0, 3005, 100000, 100000, 4000, 25000));
    mesic.InsertPolozka(danPolozka(0, 3007, 45000, 45000));
    mesic.InsertPolozka(danPolozka(1, 3005, 999, 999));
    qint64 zaklad = 12000, pripocet = 0, celkem = 0;
    mesic.ComputeZakladDane(true, zaklad, pripocet, celkem);
    EXPECT_EQ(zaklad, 12000);
    // 12 000 Kc x 100 + 1 000.00 + 250.00 + 450.00.
    EXPECT_EQ(pripocet, 1200000 + 100000 + 25000 + 45000);
    EXPECT_EQ(celkem, 1500000 + 1370000);

    // With the flag off the base and the total are cleared, but pripocet still holds the 1370000
    // of the first call. A caller cannot take it as a fresh result in this case.
    mesic.ComputeZakladDane(false, zaklad, pripocet, celkem);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(celkem, 0);
    EXPECT_EQ(pripocet, 1370000);
}

TEST(CBoPracMesZakladDaneTest, Before2008TheEmployeePremiumsComeOff)
{
    // 2007: no employer amounts; the base is the income less the employee's social (8 %) and
    // health (4.5 %) premiums of the relations begun: 20 000 - 1 600 - 900 = 17 500 Kc.
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2006, 1, 1);
    CAoPracPomerS budouci(2);
    budouci.praczac = InitDatum(2008, 1, 1);
    CBoPracMes mesic(CAoObdobi(12, 2007));
    // Both relations carry the same premiums. Counting the one that begins in January 2008 as well
    // would lower the base to 15 000 Kc, so the expected 17 500 proves that it is skipped.
    for (CAoPracPomerS* p : {&pomer, &budouci}) {
        CBoPomerMes& pm = mesic.AddPomerMes(p);
        pm.AddPolozka(danPolozka(0, 3016, 1600));
        pm.AddPolozka(danPolozka(0, 3025, 900));
    }
    mesic.InsertPolozka(danPolozka(0, 3004, 0, 0, 0, 5000));
    mesic.InsertPolozka(danPolozka(0, 3005, 99900, 99900)); // not a part of the base in 2007
    qint64 zaklad = 20000, pripocet = 0, celkem = 0;
    mesic.ComputeZakladDane(true, zaklad, pripocet, celkem);
    EXPECT_EQ(pripocet, 1750000);
    EXPECT_EQ(celkem, 1755000);
}

// In the 2006 and 2008 cases a month without relations already gives the halved amount (4000 is
// half of 8000). In 2004 the result depends on which relations run in the month.
TEST(CBoPracMesHraniceBonusuTest, HalfTheMinimumWageOrTheRelationsShare)
{
    EXPECT_EQ(CBoPracMes(CAoObdobi(7, 2008)).GetHraniceBonusu(), 4000);
    EXPECT_EQ(CBoPracMes(CAoObdobi(7, 2006)).GetHraniceBonusu(), 3785);

    // 2004: one running relation with the bonus and a half share: half of 6700.
    CAoPracPomerS pomer1(1);
    // The share is in hundredths of a percent: 6700 x 5000 / 10000 = 3350.
    pomer1.proc_mm = 5000;
    CAoPracPomerS pomer2(2);
    CBoPracMes mesic(CAoObdobi(5, 2004));
    EXPECT_EQ(mesic.GetHraniceBonusu(), 6700); // no relation: the full minimum wage
    mesic.AddPomerMes(&pomer1);
    EXPECT_EQ(mesic.GetHraniceBonusu(), 3350);
    // A relation that has not begun does not count.
    pomer2.praczac = InitDatum(2004, 6, 1);
    mesic.AddPomerMes(&pomer2);
    EXPECT_EQ(mesic.GetHraniceBonusu(), 3350);
    // Two running relations: the full minimum wage.
    pomer2.praczac = InitDatum(2004, 5, 10);
    EXPECT_EQ(mesic.GetHraniceBonusu(), 6700);
}

class CBoPracMesDanoveUdajeTest : public ::testing::Test
{
protected:
    // Declared before the month, so it is destroyed after it; the month refers to the relation and
    // does not own it.
    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
};

// The amounts differ from one another so that a value read from the wrong item or field shows up
// in the result. The mask "0" selects no other origin, which keeps the items of origins 2 and 3
// out of the first summary.
TEST_F(CBoPracMesDanoveUdajeTest, SummaryByOriginAndMask)
{
    m_mesic.AddPomerMes(&m_pomer);
    m_mesic.InsertPolozka(danPolozka(0, 3003, 0, 1));
    m_mesic.InsertPolozka(danPolozka(0, 3004, 2000000, 10, 20, 30, 0x04));
    m_mesic.InsertPolozka(danPolozka(0, 3008, 300000, 20000, 19000, 0, 0x10));
    // Both parts come off the tax: 1000 - 100 - 200 = 700. Bit 0x40 puts the item in index 0; the
    // next 3010, without the bit, gives 900 - 10 - 20 = 870 in index 1.
    m_mesic.InsertPolozka(danPolozka(0, 3010, 1000, 0, 100, 200, 0x40));
    m_mesic.InsertPolozka(danPolozka(0, 3010, 900, 0, 10, 20));
    m_mesic.InsertPolozka(danPolozka(0, 3011, 50));
    // 3012 feeds the same sums as 3011, and bit 0x40 chooses the index here as well: 70 goes to
    // index 0 and the 50 above to index 1.
    m_mesic.InsertPolozka(danPolozka(0, 3012, 70, 0, 0, 0, 0x40));
    m_mesic.InsertPolozka(danPolozka(0, 3016, 10));
    m_mesic.InsertPolozka(danPolozka(0, 3025, 20));
    m_mesic.InsertPolozka(danPolozka(0, 3038, 30));
    m_mesic.InsertPolozka(danPolozka(0, 3063, 40));
    m_mesic.InsertPolozka(danPolozka(0, 3075, 60));
    m_mesic.InsertPolozka(danPolozka(0, 3076, -50000, 0, 1));
    m_mesic.InsertPolozka(danPolozka(2, 3004, 100000));
    m_mesic.InsertPolozka(danPolozka(3, 3009, 4444));

    CBoPracMes::DanoveUdaje u;
    EXPECT_TRUE(m_mesic.GetDanoveUdaje(true, QStringLiteral("0"), u));
    EXPECT_TRUE(u.poplatnik);
    EXPECT_EQ(u.prohlaseni, 25);
    EXPECT_EQ(u.zdanitelnyPrijem, 2000000);
    EXPECT_EQ(u.pocdal3004, 30);
    EXPECT_EQ(u.zaloha, 300000);
    EXPECT_EQ(u.zaklad, 20000);
    EXPECT_EQ(u.zaklad2, 19000);
    EXPECT_FALSE(u.bit3);
    EXPECT_TRUE(u.bit4);
    EXPECT_EQ(u.srazkova, 0);
    EXPECT_EQ(u.dan3010[0], 700);
    EXPECT_EQ(u.druhaCast3010[0], 200);
    EXPECT_EQ(u.tretiCast3010[0], 100);
    EXPECT_EQ(u.dan3010[1], 870);
    EXPECT_EQ(u.soucet3011[0], 70);
    EXPECT_EQ(u.soucet3011[1], 50);
    EXPECT_EQ(u.socialni, 10);
    EXPECT_EQ(u.zdravotni, 20);
    EXPECT_EQ(u.odpocty, 30);
    EXPECT_EQ(u.slevy, 40);
    EXPECT_EQ(u.kredit3075, 60);
    EXPECT_EQ(u.bonus, -50000);
    EXPECT_EQ(u.pocetBonus, 1);

    // Origins 2 and 3 by the mask, without the month's own items; the last 3004 taken decides.
    CBoPracMes::DanoveUdaje k;
    // Character n of the mask, counted from 1, stands for origin n, so "011" takes origins 2 and
    // 3. The own items are switched off separately by the first argument, which is why the advance
    // tax stays 0.
    EXPECT_FALSE(m_mesic.GetDanoveUdaje(false, QStringLiteral("011"), k));
    EXPECT_EQ(k.zdanitelnyPrijem, 100000);
    EXPECT_EQ(k.srazkova, 4444);
    EXPECT_EQ(k.zaloha, 0);
    CBoPracMes::DanoveUdaje kratka;
    // The mask ends before origin 3, and a missing character counts as not selected, so the 4444
    // of item 3009 is not taken.
    m_mesic.GetDanoveUdaje(false, QStringLiteral("01"), kratka);
    EXPECT_EQ(kratka.srazkova, 0);
}

TEST_F(CBoPracMesDanoveUdajeTest, TaxpayerOnlyByARelationRunningInTheMonth)
{
    CBoPracMes::DanoveUdaje u;
    m_mesic.GetDanoveUdaje(true, QString(), u);
    EXPECT_FALSE(u.poplatnik);
    // Bit 0x0004 takes the relation out of tax, so it cannot make the employee a taxpayer although
    // it runs in March.
    m_pomer.zapoc_mesice = 0x0004;
    CAoPracPomerS budouci(2);
    budouci.praczac = InitDatum(2009, 4, 1);
    m_mesic.AddPomerMes(&m_pomer);
    m_mesic.AddPomerMes(&budouci);
    m_mesic.GetDanoveUdaje(true, QString(), u);
    EXPECT_FALSE(u.poplatnik);
    // A start on the last day of the month is enough, while 1 April above was one day too late.
    budouci.praczac = InitDatum(2009, 3, 31);
    m_mesic.GetDanoveUdaje(true, QString(), u);
    EXPECT_TRUE(u.poplatnik);
}

// Without bit 0x04 the whole `hodnota` is the settlement. With it `pocdal` gives the settlement
// and the remainder is the refund: 500 and 200 make 200 and 300. If `pocdal` exceeds `hodnota` in
// size with the same sign, the settlement stops at `hodnota` (-100 and -300 make -100 and 0).
// Opposite signs give 0 for both.
TEST_F(CBoPracMesDanoveUdajeTest, AnnualSettlementItemSplitsIntoSettlementAndRefund)
{
    struct Pripad
    {
        quint8 odkud;
        quint16 informace;
        qint32 v;
        qint32 d;
        qint64 zuctovani;
        qint64 vraceni;
    };
    const Pripad pripady[] = {
        {0, 0x00, 500, 200, 500, 0},   {0, 0x04, -300, -100, -100, -200},
        {0, 0x04, 100, -300, 0, 0},    {0, 0x04, -100, -300, -100, 0},
        {0, 0x04, 500, 200, 200, 300}, {4, 0x04, 500, 200, 200, 300},
        {4, 0x00, 500, 200, 500, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.odkud) << " " << p.v << " " << p.d);
        // A new month for each case, so that the 3013 item of one case cannot reach the next.
        CBoPracMes mesic(CAoObdobi(3, 2009));
        mesic.InsertPolozka(danPolozka(p.odkud, 3013, p.v, 0, 0, p.d, p.informace));
        CBoPracMes::DanoveUdaje u;
        u.vraceni = 0;
        // The fourth character admits origin 4, so its cases follow the same split as the month's
        // own items.
        mesic.GetDanoveUdaje(true, QStringLiteral("0001"), u);
        EXPECT_EQ(u.zuctovani, p.zuctovani);
        EXPECT_EQ(u.vraceni, p.vraceni);
    }
}

// Only 1805 counts as severance pay; the 123456 on code 1000 must not appear in either result.
TEST(CBoPracMesOdstupneTest, SeverancePayLessTheAnnualSettlement)
{
    CAoPracPomerS pomer1(1), pomer2(2);
    CBoPracMes mesic(CAoObdobi(3, 2009));
    mesic.AddPomerMes(&pomer1);
    mesic.AddPomerMes(&pomer2);
    mesic.AddMzdaPomer(1, danPolozka(0, 1805, 50000));
    mesic.AddMzdaPomer(1, danPolozka(3, 1805, 1000));
    mesic.AddMzdaPomer(1, danPolozka(0, 1000, 123456));
    mesic.AddMzdaPomer(2, danPolozka(0, 1805, 20000));
    mesic.InsertPolozka(danPolozka(0, 3013, 7000));
    mesic.InsertPolozka(danPolozka(2, 3013, 500));
    // Own items only: 50000 + 20000 - 7000 = 63000. The flag in the next call brings in other
    // origins on both sides, adding 1000 of pay and taking off 500 of settlement, hence 63500.
    EXPECT_EQ(mesic.GetOdstupneBezZuctovani(false), 63000);
    EXPECT_EQ(mesic.GetOdstupneBezZuctovani(true), 63500);
}

TEST(CBoPracMesStravenkyTest, DaysByShiftLengthOrShareLessHalfTheTrips)
{
    // No worked day: 0, never negative, whatever the trips.
    const std::vector<qint32> nula(20, 0);
    const std::vector<qint32> norma(20, 480);
    EXPECT_EQ(CBoPracMes::SpocitejStravenkyDny(nula, norma, 240, 0, 6), 0);

    // By shift minutes: a day counts with a norm and enough worked time.
    const std::vector<qint32> odprac{480, 240, 239, 300};
    const std::vector<qint32> norma4{480, 480, 480, 0};
    EXPECT_EQ(CBoPracMes::SpocitejStravenkyDny(odprac, norma4, 240, 0, 0), 2);
    // Half of 3 trips is rounded down, so one day comes off and 2 - 1 = 1 remains.
    EXPECT_EQ(CBoPracMes::SpocitejStravenkyDny(odprac, norma4, 240, 0, 3), 1);
    EXPECT_EQ(CBoPracMes::SpocitejStravenkyDny(odprac, norma4, 240, 0, 5), 0);

    // By a share of the norm (half of 475 is 237.5, rounded to 238).
    const std::vector<qint32> odprac2{237, 238, 0};
    const std::vector<qint32> norma2{475, 475, 0};
    EXPECT_EQ(CBoPracMes::SpocitejStravenkyDny(odprac2, norma2, 0, 5000, 0), 2);
}

// Answers the wage list with 1000 x relation number + 100, the absences with 20 and the result
// list with 3, so each relation gives 1000 x its number + 123; records the relation and the flags
// it was asked with.
class DanZakladCastiFake : public CBoZakladDaneCasti
{
public:
    using Dotaz = std::tuple<quint16, bool, quint8, bool>;

    qint64 GetZakladDaneCast(const CBoPomerMes& pomerMes, const std::list<CBoMzdaS>& seznam,
                             const CBoPracMes&, bool soc, quint8 druh, bool zdr) override
    {
        // Wages and results have the same list type and reach the same overload, so the address of
        // the list is what tells them apart. The fake therefore works only if the caller passes
        // the relation's own list and not a copy.
        const bool mzdy = &seznam == &pomerMes.m_mzdy;
        // Recorded for the wage list alone, so that each relation leaves one entry and not one for
        // each list asked about.
        if (mzdy)
            dotazy.emplace_back(pomerMes.GetCisloPomeru(), soc, druh, zdr);
        return mzdy ? 1000 * pomerMes.GetCisloPomeru() + 100 : 3;
    }
    qint64 GetZakladDaneCast(const CBoPomerMes&, const std::list<CBoNeprS>&, const CBoPracMes&,
                             bool, quint8, bool) override
    {
        return 20;
    }

    std::vector<Dotaz> dotazy;
};

// Relations 1 to 5 of an employee in June: 1 insured in all, 2 outside tax, 3 beginning in
// December, 4 outside social insurance (ended in March), 5 outside health insurance.
class CBoPracMesSumaZakladDaneTest : public ::testing::Test
{
protected:
    // Builds the month anew for the given year. The bits of `zapoc_mesice` switch things off:
    // 0x0001 social insurance, 0x0002 health insurance, 0x0004 tax. Index i holds relation i + 1.
    void naplnit(quint16 rok)
    {
        m_mesic = CBoPracMes(CAoObdobi(6, rok));
        // Clears what a previous call or a test set, since the relations outlive the month that is
        // replaced above.
        for (CAoPracPomerS& pomer : m_pomery) {
            pomer.praczac = InitDatum(2007, 1, 1);
            // Sickness insurance is on: from 2009 social participation needs it.
            pomer.zapoc_mesice = 0;
        }
        m_pomery[1].zapoc_mesice = 0x0004;
        m_pomery[2].praczac = InitDatum(rok, 12, 1);
        m_pomery[3].zapoc_mesice = 0x0001;
        m_pomery[3].prackon = InitDatum(rok, 3, 31);
        m_pomery[4].zapoc_mesice = 0x0002;
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
    }

    // Names the relation by number only and sets no pointer to its month, so SumaZakladDane has to
    // find the month by `cisloPp`.
    static CBoUcastPomeru ucast(quint16 cisloPp, quint8 kod1, quint8 kod2, quint8 kod3)
    {
        CBoUcastPomeru u;
        u.info.cisloPp = cisloPp;
        u.info.kod1 = kod1;
        u.info.kod2 = kod2;
        u.info.kod3 = kod3;
        return u;
    }

    // The month refers to these elements, so they need fixed addresses and must outlive it; the
    // array never moves them and is declared first.
    std::array<CAoPracPomerS, 5> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3),
                                          CAoPracPomerS(4), CAoPracPomerS(5)};
    CBoPracMes m_mesic;
    DanZakladCastiFake m_casti;
};

// The relation's own dates and bits decide here. Relation 2 is outside tax and 3 has not begun,
// while 4 counts although it ended in March. The single list entry names relation 2, so a sum
// built from the list would differ.
TEST_F(CBoPracMesSumaZakladDaneTest, BeforeTheParticipationListsEveryValidTaxedRelation)
{
    for (quint16 rok : {quint16(2007), quint16(2008)}) {
        SCOPED_TRACE(rok);
        naplnit(rok);
        m_casti.dotazy.clear();
        // The lists of the later rules play no part in these years.
        m_mesic.m_ucastSoc = {ucast(2, 1, 1, 1)};
        qint64 suma = -1;
        EXPECT_TRUE(m_mesic.SumaZakladDane(suma, m_casti));
        EXPECT_EQ(suma, 1123 + 4123 + 5123);
        const std::vector<DanZakladCastiFake::Dotaz> ocekavane{
            {1, true, 0, true}, {4, false, 0, true}, {5, true, 0, false}};
        EXPECT_EQ(m_casti.dotazy, ocekavane);
    }
}

// The social list decides both which relations count and their order: 5, 3, 4. Relation 3 counts
// before it has begun, and relation 1 is left out although it is fully insured. The tax bit still
// excludes relation 2.
TEST_F(CBoPracMesSumaZakladDaneTest, FromTheParticipationListsTheSocialListsRelations)
{
    for (quint16 rok : {quint16(2009), quint16(2010)}) {
        SCOPED_TRACE(rok);
        naplnit(rok);
        m_casti.dotazy.clear();
        // 9 has no relation month, 2 is outside tax, 1 and 4 are not in the social list.
        m_mesic.m_ucastSoc = {ucast(5, 0, 1, 1), ucast(9, 1, 1, 1), ucast(2, 1, 1, 1),
                              ucast(3, 1, 1, 1), ucast(4, 1, 1, 0)};
        // Health insurance is read from this list and not from the relation's bit: 5 is asked with
        // health although its bit 0x0002 is set.
        m_mesic.m_ucastZdr = {ucast(5, 1, 1, 1), ucast(3, 1, 1, 0), ucast(2, 1, 1, 1)};
        qint64 suma = -1;
        EXPECT_TRUE(m_mesic.SumaZakladDane(suma, m_casti));
        EXPECT_EQ(suma, 5123 + 3123 + 4123);
        // 5: pension insurance only, with health; 3: social without health (code 3 is not
        // 1); 4: no social (code 3 is 0) and no health entry.
        const std::vector<DanZakladCastiFake::Dotaz> ocekavane{
            {5, false, 1, true}, {3, true, 0, false}, {4, false, 0, false}};
        EXPECT_EQ(m_casti.dotazy, ocekavane);
    }
}

TEST_F(CBoPracMesSumaZakladDaneTest, NoRelationInTaxGivesFalseAndZero)
{
    naplnit(2008);
    for (CAoPracPomerS& pomer : m_pomery)
        pomer.zapoc_mesice = 0x0004;
    // A value other than 0 shows that the sum is cleared even when the result is false.
    qint64 suma = 77;
    EXPECT_FALSE(m_mesic.SumaZakladDane(suma, m_casti));
    EXPECT_EQ(suma, 0);

    // Clears the tax bits set above, so that the second half fails because of its list: 2 is
    // outside tax again and 8 has no relation month.
    naplnit(2009);
    m_mesic.m_ucastSoc = {ucast(2, 1, 1, 1), ucast(8, 1, 1, 1)};
    suma = 77;
    EXPECT_FALSE(m_mesic.SumaZakladDane(suma, m_casti));
    EXPECT_EQ(suma, 0);
    // The fake was not called in either year, so the 0 is not a sum of parts.
    EXPECT_TRUE(m_casti.dotazy.empty());
}

TEST(CBoPracMesZdanPrispevkyTest, AddsTheOwnTaxableContributions)
{
    CBoPracMes mesic(CAoObdobi(6, 2009));
    // The amount is taken from the rate; the 999 in `hodnota` must not appear in the sum.
    mesic.InsertPolozka(danPolozka(0, 3000, 999, 30000));
    mesic.InsertPolozka(danPolozka(0, 3001, 0, 20000));
    mesic.InsertPolozka(danPolozka(0, 3002, 0, 1500));
    mesic.InsertPolozka(danPolozka(0, 3004, 0, 40000));
    mesic.InsertPolozka(danPolozka(2, 3002, 0, 11111));
    // Starts at 100 to show that the contributions are added to the caller's sum and do not
    // replace it. Item 3004 and the 3002 of origin 2 are left out, which gives 51600.
    qint64 suma = 100;
    mesic.AddZdanPrispevky(suma);
    EXPECT_EQ(suma, 100 + 30000 + 20000 + 1500);
}

} // namespace
