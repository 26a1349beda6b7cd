/*
 * Checks the amounts a wage item contributes to a summation base, with and without a coefficient,
 * and the three values read out of the item itself. The item's code leads to the registered
 * method, and the method decides which field is read, whether the coefficient applies and which
 * bases are left out. The same figures are then passed as a CBoMzdaS item to show that both forms
 * of input agree.
 */
#include "common/CBoMzdaS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class CBoSlozkyStavZaklad : public testing::Test
{
protected:
    // infsumace stays 0 unless a test needs a flag there; 0x2000 is the one used below to fix the
    // monthly rate.
    void metoda(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        stav.SetPopis(kod, popis);
    }

    // The braces fill HodnotyMzdy by position, so the argument order must match its fields; the
    // two counts default to 0 for methods that do not read them.
    static CBoSlozkyStav::HodnotyMzdy mzda(quint16 kod, qint32 hodnota, qint32 sazba,
                                           qint32 pocjed = 0, qint32 pocdal = 0)
    {
        return {kod, hodnota, sazba, pocjed, pocdal};
    }

    CBoSlozkyStav stav;
};

} // namespace

TEST_F(CBoSlozkyStavZaklad, MonthlyRateIsScaledUnlessFixedOrWhole)
{
    metoda(1000, Vypocet::KCS_MES);
    metoda(1001, Vypocet::KCS_MES, 0x2000);
    const auto m = mzda(1000, 777, 2500050);
    // Half of 2500050 is 1250025. GetZakladHodnota returns it as it is, GetZakladKoruny rounds it
    // to whole hundreds, 1250000.
    EXPECT_EQ(stav.GetZakladKoruny(m, 0x40, 0.5), 1250000);
    EXPECT_EQ(stav.GetZakladHodnota(m, 0x40, 0.5), 1250025);
    // With coefficient 1.0 the rate ends in 50, exactly half a hundred, and goes up to 2500100.
    EXPECT_EQ(stav.GetZakladKoruny(m, 0x40, 1.0), 2500100);
    EXPECT_EQ(stav.GetZakladHodnota(m, 0x40, 1.0), 2500050);
    // The flag 0x2000 on 1001 makes the coefficient 0.5 ineffective, so the results equal those
    // for 1.0.
    const auto pevna = mzda(1001, 777, 2500050);
    EXPECT_EQ(stav.GetZakladKoruny(pevna, 0x40, 0.5), 2500100);
    EXPECT_EQ(stav.GetZakladHodnota(pevna, 0x40, 0.5), 2500050);
    // Without the coefficient the monthly method gives the item's amount.
    EXPECT_EQ(stav.GetZakladBezKoeficientu(m, 0x40), 77700);
    // Halves round away from zero.
    EXPECT_EQ(stav.GetZakladHodnota(mzda(1000, 0, -5), 0x40, 0.5), -3);
}

TEST_F(CBoSlozkyStavZaklad, RateAndAnnualGroups)
{
    metoda(1100, Vypocet::KCS);
    metoda(1101, Vypocet::KCS_ROKINT);
    // KCS takes the rate and ignores the coefficient: 123456 stays whole and rounds to 123500.
    // Without a coefficient the amount counts instead, 10 * 100 = 1000.
    const auto sazba = mzda(1100, 10, 123456);
    EXPECT_EQ(stav.GetZakladKoruny(sazba, 0x40, 0.5), 123500);
    EXPECT_EQ(stav.GetZakladHodnota(sazba, 0x40, 0.5), 123456);
    EXPECT_EQ(stav.GetZakladBezKoeficientu(sazba, 0x40), 1000);
    // The annual method reads pocdal, so the rate can be 0. A quarter of 1200050 is 300012.5,
    // which becomes 300013, or 300000 in whole hundreds.
    const auto rocni = mzda(1101, 10, 0, 0, 1200050);
    EXPECT_EQ(stav.GetZakladKoruny(rocni, 0x40, 1.0), 1200100);
    EXPECT_EQ(stav.GetZakladHodnota(rocni, 0x40, 1.0), 1200050);
    EXPECT_EQ(stav.GetZakladKoruny(rocni, 0x40, 0.25), 300000);
    EXPECT_EQ(stav.GetZakladHodnota(rocni, 0x40, 0.25), 300013);
}

TEST_F(CBoSlozkyStavZaklad, HourlyGroupsLeaveOutTheirBases)
{
    metoda(1200, Vypocet::PRHOD);
    metoda(1201, Vypocet::PROC_HOD);
    metoda(1202, Vypocet::POHOTNA_PROC_HOD);
    metoda(1203, Vypocet::PROC_PLATU);
    metoda(1204, Vypocet::KCS_PRHOD);
    metoda(1205, Vypocet::CASOV_PROC_HOD);
    metoda(1206, Vypocet::KCS_HOD);
    metoda(1207, Vypocet::VOJ_KC);
    // The item's 5 gives 500 whenever a base is not left out; neither the rate 999 nor the
    // coefficient 0.5 shows in the result. For 1203 the combined mask 0x14 gives 0 while 0x10 and
    // 0x04 alone give 500, so the mask is matched as a whole. 1999 has no description and gives 0.
    const struct
    {
        quint16 kod;
        quint32 bit;
        qint64 vysledek;
    } cases[] = {
        {1200, 0x100, 0},  {1200, 0x800, 0},   {1200, 0x40, 500},  {1200, 0x200, 500},
        {1201, 0x200, 0},  {1201, 0x800, 0},   {1201, 0x100, 500}, {1202, 0x1000, 0},
        {1202, 0x800, 0},  {1202, 0x200, 500}, {1203, 0x14, 0},    {1203, 0x800, 0},
        {1203, 0x10, 500}, {1203, 0x04, 500},  {1204, 0x800, 0},   {1204, 0x100, 500},
        {1205, 0x40, 500}, {1205, 0x200, 0},   {1206, 0x800, 500}, {1207, 0x40, 0},
        {1999, 0x40, 0},
    };
    for (const auto& c : cases) {
        const auto m = mzda(c.kod, 5, 999);
        EXPECT_EQ(stav.GetZakladKoruny(m, c.bit, 0.5), c.vysledek) << c.kod << " " << c.bit;
        EXPECT_EQ(stav.GetZakladHodnota(m, c.bit, 0.5), c.vysledek) << c.kod << " " << c.bit;
    }
    // The on-call methods 71 and 72 are out of every base when no coefficient applies.
    for (quint32 bit : {0x40u, 0x100u, 0x200u, 0x800u, 0x1000u})
        EXPECT_EQ(stav.GetZakladBezKoeficientu(mzda(1205, 5, 999), bit), 0) << bit;
    // 1200 behaves the same with and without a coefficient, unlike 1205, which gives 500 for 0x40
    // only when a coefficient is passed.
    EXPECT_EQ(stav.GetZakladBezKoeficientu(mzda(1200, 5, 999), 0x100), 0);
    EXPECT_EQ(stav.GetZakladBezKoeficientu(mzda(1200, 5, 999), 0x40), 500);
}

TEST_F(CBoSlozkyStavZaklad, ItemValuesOfTheMonthlyMethods)
{
    metoda(1000, Vypocet::KCS_MES);
    metoda(1001, Vypocet::KCS_CTVRTL);
    metoda(1002, Vypocet::RCASUKOL_HODMINS);
    metoda(1003, Vypocet::RPREUKOL_HODPRES);
    metoda(1004, Vypocet::KCS_ROKINT);
    metoda(1005, Vypocet::PRHOD);
    // The count is the low 16 bits read as a signed number, 0xFFFE = -2; the 3 in the high half
    // must not leak into it.
    const qint32 pocjed = qint32(0x0003FFFE); // low half -2
    // The amount is 12 * 100 = 1200. 1002 reverses the signs of rate and count, 1001 gives no
    // count, 1003 sets all three to 0, and 1004 takes its second value from pocdal, 900, instead
    // of the rate.
    const struct
    {
        quint16 kod;
        qint64 castka;
        qint32 druha, pocet;
    } cases[] = {
        {1000, 1200, 700, -2}, {1001, 1200, 700, 0},  {1002, 1200, -700, 2},
        {1003, 0, 0, 0},       {1004, 1200, 900, -2},
    };
    for (const auto& c : cases) {
        // No expected value is -1, so an output that was not written would show up.
        qint64 castka = -1;
        qint32 druha = -1;
        qint32 pocet = -1;
        EXPECT_EQ(stav.GetHodnotyMzdy(mzda(c.kod, 12, 700, pocjed, 900), castka, druha, pocet), 0);
        EXPECT_EQ(castka, c.castka) << c.kod;
        EXPECT_EQ(druha, c.druha) << c.kod;
        EXPECT_EQ(pocet, c.pocet) << c.kod;
    }
    // Other methods and undefined codes leave the outputs as they were.
    for (quint16 kod : {quint16(1005), quint16(1999)}) {
        qint64 castka = -1;
        qint32 druha = -1;
        qint32 pocet = -1;
        stav.GetHodnotyMzdy(mzda(kod, 12, 700, pocjed, 900), castka, druha, pocet);
        EXPECT_EQ(castka, -1);
        EXPECT_EQ(druha, -1);
        EXPECT_EQ(pocet, -1);
    }
}

TEST_F(CBoSlozkyStavZaklad, TheItemItselfGivesTheSameAmounts)
{
    metoda(1000, Vypocet::KCS_MES);
    metoda(1004, Vypocet::KCS_ROKINT);
    // The constructor takes its arguments by position, with the code next to last; the constants
    // in between only fill the places this test does not look at.
    auto polozka = [](quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal) {
        return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1);
    };
    // The figures repeat those of the monthly test, so the expected results are the same as there.
    const CBoMzdaS mesicni = polozka(1000, 777, 2500050, 0x0003FFFE, 900);
    EXPECT_EQ(stav.GetZakladKoruny(mesicni, 0x40, 0.5), 1250000);
    EXPECT_EQ(stav.GetZakladHodnota(mesicni, 0x40, 0.5), 1250025);
    EXPECT_EQ(stav.GetZakladBezKoeficientu(mesicni, 0x40), 77700);
    // The annual method reads `pocdal`.
    const CBoMzdaS rocni = polozka(1004, 12, 700, 0x0003FFFE, 2500050);
    EXPECT_EQ(stav.GetZakladHodnota(rocni, 0x40, 0.5), 1250025);
    qint64 castka = -1;
    qint32 druha = -1;
    qint32 pocet = -1;
    EXPECT_EQ(stav.GetHodnotyMzdy(rocni, castka, druha, pocet), 0);
    EXPECT_EQ(castka, 1200);
    EXPECT_EQ(druha, 2500050);
    EXPECT_EQ(pocet, -2);
}
