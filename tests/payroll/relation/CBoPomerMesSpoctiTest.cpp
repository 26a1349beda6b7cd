// The relation month's own computation: the division of the seizable wage among court-ordered
// claims with their keyed list, compensation of absences by method, sickness benefits and
// loss of earnings of the older rules, holiday taken, and a relation month computed through
// the payroll engine's steps over a data set. The expected amounts are worked by hand from
// the statutory figures of 2008 to 2010.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPohledavky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"

#include <array>
#include <gtest/gtest.h>

namespace {

CBoSrazkaS spoctiSrazka(quint16 kod, quint8 cislo, quint16 druh, qint32 castkaKc, qint32 datum)
{
    CBoSrazkaS s;
    s.kod = kod;
    s.cislo = cislo;
    s.informace = druh;
    s.pocjed = castkaKc; // the deduction form keeps whole crowns
    s.pocdal = datum;
    return s;
}

const COleDateTime kSpoctiLeden2010 = InitDatum(2010, 1, 1);

} // namespace

// The statutory figures of January 2010 the division below is worked with: subsistence minimum
// 3 126 and housing 4 598 give S = 7 724; two thirds of it are protected (5 149.33 raised to
// 5 150, a quarter of that more per dependant) and above S everything may be seized.
TEST(SpoctiPohledavkyTest, StatutoryFiguresOf2010)
{
    EXPECT_EQ(ComputeNezabavitelnaCastka(kSpoctiLeden2010, 0), 5150);
    // 5 149,33 + 2 x 1 287,33 = 7 723,99, raised to 7 724.
    EXPECT_EQ(ComputeNezabavitelnaCastka(kSpoctiLeden2010, 2), 7724);
    EXPECT_EQ(GetHraniceSrazek(kSpoctiLeden2010), 7724);
}

// Maintenance 3 000 + 2 000 against a maintenance pool of 4 000 gets 2 400 + 1 600; an older
// other claim then takes the whole first third, so maintenance gets nothing more from it.
TEST(SpoctiPohledavkyTest, MaintenanceSharesThePoolInProportion)
{
    // Third T = 7 724 / 3 = 2 574; a maintenance pool T + X of exactly 4 000 needs the excess
    // X = 1 426 above S, so the seizable Z = 7 724 + 1 426 = 9 150 above the protected 5 150.
    CBoSrazkaS a = spoctiSrazka(5100, 1, CBoPohledavky::kBezneVyzivne, 3000, 20090601);
    CBoSrazkaS b = spoctiSrazka(5100, 2, CBoPohledavky::kBezneVyzivne, 2000, 20090601);
    CBoSrazkaS o = spoctiSrazka(5101, 1, CBoPohledavky::kOstatni, 10000, 20080101);
    CBoPohledavky p;
    p.Pridej(o, 0, 0);
    p.Pridej(b, 0, 0);
    p.Pridej(a, 0, 0);
    const qint64 net = 5150 + 9150;
    const qint64 zbyva = p.Rozdel(CAoObdobi(1, 2010), 20000, net);
    EXPECT_EQ(a.hodnota, 2400);
    EXPECT_EQ(b.hodnota, 1600);
    // First pool: T + max(X - max(F - T, 0), 0) = 2 574 + max(1 426 - 1 426, 0).
    EXPECT_EQ(o.hodnota, 2574);
    EXPECT_EQ(zbyva, 20000 - 2400 - 1600 - 2574);
}

// Maintenance not satisfied from its pool takes part again by its date from the first third.
TEST(SpoctiPohledavkyTest, UnsatisfiedMaintenanceTakesPartAgainByDate)
{
    CBoSrazkaS a = spoctiSrazka(5100, 1, CBoPohledavky::kBezneVyzivne, 3000, 20090601);
    CBoSrazkaS b = spoctiSrazka(5100, 2, CBoPohledavky::kBezneVyzivne, 2000, 20090601);
    CBoPohledavky p;
    p.Pridej(a, 0, 0);
    p.Pridej(b, 0, 0);
    p.Rozdel(CAoObdobi(1, 2010), 0, 5150 + 9150);
    // 2 400 / 1 600 from the pool, then the 1 000 left: 600 (of G = 1 000, pool 2 574) and 400.
    EXPECT_EQ(a.hodnota, 3000);
    EXPECT_EQ(b.hodnota, 2000);
}

// Two priority claims of one date share a pool of 2 000 as 500 and 1 500; the later-dated one
// gets nothing from it; an earlier other claim takes the first third.
TEST(SpoctiPohledavkyTest, PriorityClaimsOfOneDateShareThePool)
{
    // Z = 6 000: T = 2 000, X = 0.
    CBoSrazkaS a = spoctiSrazka(5102, 1, CBoPohledavky::kPrednostni, 1000, 20090301);
    CBoSrazkaS b = spoctiSrazka(5102, 2, CBoPohledavky::kPrednostni, 3000, 20090301);
    CBoSrazkaS c = spoctiSrazka(5102, 3, CBoPohledavky::kPrednostni, 500, 20090401);
    CBoSrazkaS o = spoctiSrazka(5101, 1, CBoPohledavky::kOstatni, 2000, 20080101);
    CBoPohledavky p;
    for (CBoSrazkaS* s : {&a, &b, &c, &o})
        p.Pridej(*s, 0, 0);
    const qint64 zbyva = p.Rozdel(CAoObdobi(1, 2010), 10000, 5150 + 6000);
    EXPECT_EQ(a.hodnota, 500);
    EXPECT_EQ(b.hodnota, 1500);
    EXPECT_EQ(c.hodnota, 0);
    EXPECT_EQ(o.hodnota, 2000);
    EXPECT_EQ(zbyva, 10000 - 4000);
}

TEST(SpoctiPohledavkyTest, NothingToSeizeOrNoClaims)
{
    CBoPohledavky prazdne;
    EXPECT_EQ(prazdne.Rozdel(CAoObdobi(1, 2010), 1234, 50000), 1234);

    CBoSrazkaS a = spoctiSrazka(5100, 1, CBoPohledavky::kBezneVyzivne, 3000, 20090601);
    a.hodnota = 77;
    CBoPohledavky p;
    p.Pridej(a, 0, 0);
    EXPECT_EQ(a.hodnota, 0);
    EXPECT_EQ(p.Rozdel(CAoObdobi(1, 2010), 1234, 5150), 1234);
    EXPECT_EQ(a.hodnota, 0);
}

// The entitled persons of the claims are not dependants: three dependants and one claim whose
// mask names dependant 1 count two; masks clearing all eight marks leave persons - 8.
TEST(SpoctiPohledavkyTest, EntitledDependantsAreNotCounted)
{
    CBoSrazkaS a = spoctiSrazka(5100, 1, CBoPohledavky::kBezneVyzivne, 100, 20090601);
    CBoPohledavky p;
    p.Pridej(a, 3, 0x0001);
    p.Rozdel(CAoObdobi(1, 2010), 0, 20000);
    EXPECT_EQ(p.GetOsob(), 2);

    CBoSrazkaS b = spoctiSrazka(5100, 1, CBoPohledavky::kBezneVyzivne, 100, 20090601);
    CBoSrazkaS c = spoctiSrazka(5100, 2, CBoPohledavky::kBezneVyzivne, 100, 20090601);
    CBoPohledavky q;
    q.Pridej(b, 10, 0x000F);
    q.Pridej(c, 4, 0x00F0);
    q.Rozdel(CAoObdobi(1, 2010), 0, 20000);
    EXPECT_EQ(q.GetOsob(), 2);
}

// The keyed list keeps the deduction items' order (number 0 last) and refuses a second claim
// of an item already listed, leaving the first as it was.
TEST(SpoctiPohledavkyTest, KeyedListOrderAndDuplicates)
{
    CBoSrazkaS s1 = spoctiSrazka(5100, 2, 2, 10, 0);
    CBoSrazkaS s0 = spoctiSrazka(5100, 0, 2, 20, 0);
    CBoSrazkaS s3 = spoctiSrazka(5099, 1, 2, 30, 0);
    CBoSrazkaS dup = spoctiSrazka(5100, 2, 2, 99, 0);
    CBoPohledavky::Seznam seznam;
    seznam.Insert({10, &s1});
    seznam.Insert({20, &s0});
    seznam.Insert({30, &s3});
    const auto pozice = seznam.Insert({99, &dup});
    EXPECT_EQ(pozice->srazka, &s1);
    EXPECT_EQ(pozice->castka, 10);
    ASSERT_EQ(seznam.GetCount(), 3u);
    EXPECT_EQ(seznam.GetKlicu(), 3u);
    std::vector<const CBoSrazkaS*> poradi;
    for (const auto& p : seznam)
        poradi.push_back(p.srazka);
    EXPECT_EQ(poradi, (std::vector<const CBoSrazkaS*>{&s3, &s1, &s0}));
    EXPECT_EQ(seznam.Find({0, &dup})->srazka, &s1);
}

namespace {

class SpoctiPomerTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        // A relation of the engine of the program's period state.
        m_pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
        m_pomer.praczac = InitDatum(2000, 1, 1);
        m_mes.SetPomer(&m_pomer);
        // Full time: 480 minutes a day, Monday to Friday.
        CBoMzdaS uvazek;
        uvazek.kod = 6000;
        uvazek.cislo = 1;
        uvazek.hodnota = 480;
        uvazek.sazba = 480;
        m_mes.AddPolozka(uvazek);
    }

    void metoda(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // A fixed average of 150 crowns an hour.
    void prumer150()
    {
        CBoMzdaS p;
        p.kod = 6002;
        p.cislo = 1;
        p.hodnota = 15000;
        p.informace = 0x0002 | 0x0004;
        m_mes.AddPolozka(p);
    }

    CBoNeprS& nepr(quint16 kod, quint8 cislo, COleDateTime od, COleDateTime doDne, qint32 dny,
                   qint32 minuty)
    {
        CBoNeprS n;
        n.kod = kod;
        n.cislo = cislo;
        n.zacatek = od;
        n.konec = doDne;
        n.pocjed = (dny << 16) | minuty;
        return m_mes.AddNeprit(n);
    }

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes;
};

} // namespace

// Compensation by method: the average for the minutes, a percentage of it, an entered amount,
// military exercise by dependants and year, and unpaid leave with the pro-rated minimum wage.
TEST_F(SpoctiPomerTest, CompensationByMethod)
{
    metoda(2101, 73);
    metoda(2102, 74);
    metoda(2103, 75);
    metoda(2104, 66);
    metoda(2105, 79);
    prumer150();
    const COleDateTime den = InitDatum(2009, 3, 10);
    CBoNeprS& a = nepr(2101, 1, den, den, 1, 90);
    CBoNeprS& b = nepr(2102, 1, den, den, 1, 90);
    b.sazba = 6000;
    CBoNeprS& c = nepr(2103, 1, den, den, 1, 90);
    c.sazba = 123450;
    CBoNeprS& d = nepr(2104, 1, den, den, 1, 90);
    d.doklad_cislo = 2;
    CBoNeprS& e = nepr(2105, 1, den, InitDatum(2009, 3, 20), 11, 5280);

    CBoPracMes pracMes;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 1.0);
    EXPECT_EQ(a.hodnota, 225);  // 150 x 90 / 60
    EXPECT_EQ(b.hodnota, 135);  // 60 % of it
    EXPECT_EQ(c.hodnota, 1235); // 1 234,50 rounded
    EXPECT_EQ(d.hodnota, 0);    // no compensation of exercises from 2008
    EXPECT_EQ(d.sazba, 0);
    EXPECT_EQ(e.hodnota, 0);
    EXPECT_EQ(e.sazba, 2839); // 8 000 x 11 / 31

    // Before 2008 the exercise with two dependants is paid at 90 %, with three at 95 %.
    const COleDateTime den07 = InitDatum(2007, 3, 12);
    m_mes.m_neprit.clear();
    CBoNeprS& d2 = nepr(2104, 1, den07, den07, 1, 90);
    d2.doklad_cislo = 2;
    CBoNeprS& d3 = nepr(2104, 2, den07, den07, 1, 90);
    d3.doklad_cislo = 3;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2007), 1.0);
    EXPECT_EQ(d2.sazba, 9000);
    EXPECT_EQ(d2.hodnota, 203); // 202,50 half away from zero
    EXPECT_EQ(d3.sazba, 9500);
    EXPECT_EQ(d3.hodnota, 214); // 213,75
}

// Compensation of lost salary: the month's salary of 33 000 (in the overtime base) for the
// absent share of the fund: 22 days of 480 minutes = 10 560 minutes, one day of 480 absent:
// 33 000 x 480 / 10 560 = 1 500; at half the working time 750; without a fund nothing.
TEST_F(SpoctiPomerTest, LostSalaryIsTheMonthsSalaryForTheAbsentShareOfTheFund)
{
    CAoPopisSlozka plat;
    plat.vypocet = 1;
    plat.infsumace = 0x100;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, plat);
    metoda(2108, Vypocet::INTNAHR_PLAT_MINZK);
    CBoMzdaS mzda;
    mzda.kod = 1000;
    mzda.cislo = 1;
    mzda.sazba = 3300000;
    m_mes.AddPolozka(mzda);
    const COleDateTime den = InitDatum(2009, 3, 10);
    CBoNeprS& n = nepr(2108, 1, den, den, 1, 480);
    CBoPracMes pracMes;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 1.0);
    EXPECT_EQ(n.hodnota, 0);

    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.sazba = 10560;
    m_mes.AddPolozka(souhrn);
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 1.0);
    EXPECT_EQ(n.hodnota, 1500);
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 0.5);
    EXPECT_EQ(n.hodnota, 750);
}

// Military service paid before it begins: outside a quarter's end the month's average.
TEST_F(SpoctiPomerTest, MilitaryServiceAtTheMonthsAverage)
{
    prumer150();
    CBoMzdaS sluzba;
    sluzba.kod = 2702;
    sluzba.cislo = 1;
    sluzba.pocjed = 4800; // ten days of 480 minutes
    m_mes.SpoctiNahraduVojSluzby(CAoObdobi(2, 2009), sluzba);
    EXPECT_EQ(sluzba.hodnota, 12000);
    EXPECT_EQ(sluzba.sazba, 15000);
}

// Pay-law codes 5 and 8 get no holiday or obstacle compensation, but the exercise is priced;
// an absence begun in the month before is left alone and one ending after the month stops the
// walk.
TEST_F(SpoctiPomerTest, CompensationWindowAndPayLaw)
{
    metoda(2101, 73);
    metoda(2104, 66);
    prumer150();
    m_pomer.plzak_kod = 5;
    const COleDateTime den = InitDatum(2007, 3, 12);
    CBoNeprS& a = nepr(2101, 1, den, den, 1, 90);
    a.hodnota = 9;
    CBoNeprS& d = nepr(2104, 1, den, den, 1, 90);
    d.doklad_cislo = 0;
    CBoPracMes pracMes;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2007), 1.0);
    EXPECT_EQ(a.hodnota, 0);
    EXPECT_EQ(d.hodnota, 135); // 60 % without dependants

    m_pomer.plzak_kod = 0;
    m_mes.m_neprit.clear();
    CBoNeprS& pred = nepr(2101, 1, InitDatum(2007, 2, 26), InitDatum(2007, 3, 2), 5, 2400);
    pred.hodnota = 7;
    CBoNeprS& po = nepr(2101, 2, InitDatum(2007, 3, 29), InitDatum(2007, 4, 3), 6, 2880);
    po.hodnota = 8;
    CBoNeprS& za = nepr(2101, 3, den, den, 1, 60);
    za.hodnota = 6;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2007), 1.0);
    EXPECT_EQ(pred.hodnota, 7);
    EXPECT_EQ(po.hodnota, 8);
    EXPECT_EQ(za.hodnota, 6); // after the item that ends in April
}

// Obstacle on the employer's side: the top-up to the pro-rated minimum wage of the day.
TEST_F(SpoctiPomerTest, ObstacleTopUpToMinimumWage)
{
    metoda(2007, 74);
    prumer150();
    const COleDateTime den = InitDatum(2009, 3, 10);
    CBoNeprS& n = nepr(2007, 1, den, den, 1, 90);
    n.sazba = 6000;
    CBoPracMes pracMes;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 1.0);
    EXPECT_EQ(n.hodnota, 135);
    EXPECT_EQ(n.sazba_ext, 258 - 135); // 8 000 / 31 = 258,06

    n.informace = 0x0400;
    m_mes.SpoctiNahrady(pracMes, CAoObdobi(3, 2009), 1.0);
    EXPECT_EQ(n.sazba_ext, 0);
}

// Daily benefits of the older rules by the statutory thresholds: 2008 550 / 790 (100 %, 60 %),
// the 2009 rule 610 / 870 (90 %, 60 %). The reduced base is rounded up to whole crowns.
TEST_F(SpoctiPomerTest, DailyBenefitByTheThresholds)
{
    struct Pripad
    {
        COleDateTime od;
        qint64 vydelek;
        quint16 informace;
        qint32 sazba;
        qint64 redukovany;
        qint32 davka;
    } pripady[] = {
        // 550 + 60 % of 240 = 694; 60 % = 416,40, up to 417.
        {InitDatum(2008, 3, 10), 1000'0000, 0, 6000, 694, 417},
        // 90 % of 610 + 60 % of 2 = 550,20, up to 551; 69 % = 380,19, up to 381.
        {InitDatum(2009, 3, 10), 612'0000, 0x0800, 6900, 551, 381},
        // The daily base 611,01 enters as 612.
        {InitDatum(2009, 3, 10), 611'0100, 0x0800, 6900, 551, 381},
        {InitDatum(2008, 3, 10), 1000'0000, 0, 0, 694, 0},
    };
    for (const Pripad& p : pripady) {
        CBoNeprS n;
        n.kod = 2400;
        n.zacatek = p.od;
        n.informace = p.informace;
        n.sazba = p.sazba;
        n.SetZapVydelek(p.vydelek);
        EXPECT_EQ(CBoPomerMes::GetRedukovanyZaklad(n), p.redukovany);
        EXPECT_EQ(CBoPomerMes::GetDenniDavka(n), p.davka);
    }
}

// Sickness of 2008: 11 days at 417; a first day worked in part is not paid, or paid pro rata
// when the absence is so marked; a continuation takes the earnings of the item before; from
// 2010 nothing is paid while the earnings are still set.
TEST_F(SpoctiPomerTest, SicknessBenefitsOfTheMonth)
{
    metoda(2400, 191);
    const COleDateTime od = InitDatum(2008, 3, 10); // Monday
    CBoNeprS& a = nepr(2400, 1, od, InitDatum(2008, 3, 20), 11, 0);
    a.informace = 0x0020;
    a.SetZapVydelek(1000'0000);
    a.sazba = 6000;
    a.proc_kratit = 10000;
    a.doklad_cislo = 0;
    CBoNeprS& b = nepr(2400, 2, InitDatum(2008, 3, 21), InitDatum(2008, 3, 24), 4, 0);
    b.informace = 0x0040;
    b.sazba = 6000;
    b.proc_kratit = 10000;
    b.doklad_cislo = 0;
    m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
    EXPECT_EQ(a.hodnota, 11 * 417);
    EXPECT_EQ(quint32(a.pocdal) >> 16, 22u);
    EXPECT_EQ(b.GetZapVydelek(), 1000'0000);
    EXPECT_EQ(b.hodnota, 4 * 417);

    a.minzac = 240;
    m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
    EXPECT_EQ(a.hodnota, 10 * 417);
    EXPECT_EQ(quint32(a.pocdal) >> 16, 20u);
    a.informace |= 0x1000;
    m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
    EXPECT_EQ(a.hodnota, 10 * 417 + 209); // 240 / 480 of 416,40 = 208,20 up
    EXPECT_EQ(quint32(a.pocdal) >> 16, 20u);
    // Every law marker pays it so: 0x2000, and either with 0x0400.
    for (const quint16 znacka : {0x2000, 0x1400, 0x2400}) {
        SCOPED_TRACE(znacka);
        a.informace = quint16(0x0020 | znacka);
        m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
        EXPECT_EQ(a.hodnota, 10 * 417 + 209);
    }
    a.informace = 0x0020;

    a.doklad_cislo = -1;
    m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
    EXPECT_EQ(a.hodnota, 0);
    EXPECT_EQ(quint32(a.pocdal) >> 16, 0u);

    m_mes.m_neprit.clear();
    CBoNeprS& c = nepr(2400, 1, InitDatum(2010, 3, 1), InitDatum(2010, 3, 5), 5, 0);
    c.informace = 0x0020;
    c.SetZapVydelek(1000'0000);
    c.sazba = 6000;
    c.doklad_cislo = 0;
    m_mes.SpoctiDavky(CAoObdobi(3, 2010), true);
    EXPECT_EQ(c.hodnota, 0);
    EXPECT_EQ(quint32(c.pocdal) >> 16, 0u);
    EXPECT_EQ(c.GetZapVydelek(), 1000'0000);

    // A sickness begun in 2007 carries the older law's marker by its year: its first day worked
    // in part is paid pro rata without a bit of its own. The 2007 thresholds are those of 2008
    // (550 and 790): 417 a day as above, 10 days and 209 for the first.
    m_mes.m_neprit.clear();
    CBoNeprS& d = nepr(2400, 1, InitDatum(2007, 3, 12), InitDatum(2007, 3, 22), 11, 0);
    d.informace = 0x0020;
    d.SetZapVydelek(1000'0000);
    d.sazba = 6000;
    d.proc_kratit = 10000;
    d.doklad_cislo = 0;
    d.minzac = 240;
    m_mes.SpoctiDavky(CAoObdobi(3, 2007), true);
    EXPECT_EQ(d.hodnota, 10 * 417 + 209);
}

// An absence without earnings of its own takes the month's item 6003, computed by the month's
// sickness flag: twelve months of 7 500 crowns from June 2007 to May 2008 over their 366 days
// are 90 000 / 366 = 245,9016 a day with four decimals and 245,90 with two.
TEST_F(SpoctiPomerTest, SicknessEarningsFollowTheMonthsFlag)
{
    m_pomer.nempzac = InitDatum(2007, 1, 1);
    CAoObdobi m(6, 2007);
    for (int i = 0; i < 12; ++i, m.Next()) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(m.mesic, m.rok);
        radek.zapv_vydelek = 7500;
        radek.zapv_rozhoddny = quint8(GetPocetDnu(m.mesic, m.rok));
        m_pomer.mesRadky[radek.mesic] = radek;
    }
    for (const bool ctyri : {true, false}) {
        SCOPED_TRACE(ctyri);
        m_mes.m_neprit.clear();
        std::erase_if(m_mes.m_polozky, [](const CBoMzdaS& p) { return p.kod == 6003; });
        CBoNeprS& n = nepr(2400, 1, InitDatum(2008, 6, 10), InitDatum(2008, 6, 13), 4, 0);
        n.doklad_cislo = 0;
        m_mes.SpoctiDavky(CAoObdobi(6, 2008), ctyri);
        EXPECT_EQ(n.GetZapVydelek(), ctyri ? 2459016 : 2459000);
    }
}

// Loss of earnings after a work injury: the average for the missed minutes less the benefits
// of the same case; without a linked benefit the whole average is paid.
TEST_F(SpoctiPomerTest, LossOfEarningsLessTheBenefits)
{
    metoda(2402, 191);
    metoda(2215, 67);
    CBoNeprS& b = nepr(2402, 1, InitDatum(2008, 3, 10), InitDatum(2008, 3, 11), 2, 0);
    b.informace = 0x0020;
    b.SetZapVydelek(1000'0000);
    b.sazba = 6000;
    b.doklad_cislo = 0;
    b.cislo_obj = 4;
    CBoNeprS& i = nepr(2215, 1, InitDatum(2008, 3, 10), InitDatum(2008, 3, 11), 2, 480);
    i.informace = 0x0020;
    i.zapvyd = 150;
    i.zapdes = 5000; // 150,50 an hour
    i.cislo_obj = 4;
    CBoNeprS& j = nepr(2215, 2, InitDatum(2008, 3, 12), InitDatum(2008, 3, 12), 1, 60);
    j.informace = 0x0020;
    j.zapvyd = 100;
    j.zapdes = 0;
    j.cislo_obj = 5;
    m_mes.SpoctiDavky(CAoObdobi(3, 2008), true);
    // 150,50 x 8 hours = 1 204; benefits 2 x 417 = 834.
    EXPECT_EQ(i.sazba, 1204);
    EXPECT_EQ(i.doklad_cislo, 834);
    EXPECT_EQ(i.hodnota, 1204 - 834);
    EXPECT_EQ(i.GetZapVydelek(), 150'5000);
    EXPECT_EQ(j.sazba, 100);
    EXPECT_EQ(j.hodnota, 100);
    EXPECT_EQ(j.doklad_cislo, 0);
}

// Holiday taken: two whole days are four half days, booked into this year's counter; a
// carried item is booked with its own half days; an own item of another month is ignored;
// a past month leaves the counters.
TEST_F(SpoctiPomerTest, HolidayTakenInHalfDays)
{
    metoda(2100, 64);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    CBoNeprS& a = nepr(2100, 1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 11), 2, 960);
    CBoNeprS jinde;
    jinde.kod = 2100;
    jinde.cislo = 2;
    jinde.zacatek = InitDatum(2009, 2, 10);
    jinde.konec = InitDatum(2009, 2, 10);
    jinde.sazba = 50;
    CBoNeprS& j = m_mes.AddNeprit(jinde);
    CBoNeprS nesena = jinde;
    nesena.odkud = 12;
    nesena.cislo = 1;
    nesena.zacatek = InitDatum(2008, 12, 30);
    nesena.konec = InitDatum(2008, 12, 30);
    nesena.sazba = 2;
    m_mes.AddNeprit(nesena);
    m_pomer.SetDovCerpanoLetos(33);

    CBoPracMes pracMes;
    m_mes.SpoctiCerpaniDovolene(pracMes, CAoObdobi(3, 2009), false);
    EXPECT_EQ(a.sazba, 4);
    EXPECT_EQ(j.sazba, 50);
    EXPECT_EQ(m_pomer.GetVycerppocmes(), 4);
    EXPECT_EQ(m_pomer.GetLVycerppocmes(), 2);

    a.minzac = 240;
    m_mes.SpoctiCerpaniDovolene(pracMes, CAoObdobi(3, 2009), true);
    EXPECT_EQ(a.sazba, 3);
    EXPECT_EQ(m_pomer.GetVycerppocmes(), 4);
}

namespace {

CBoMzdaS spoctiPolozka(quint16 kod, quint8 cislo, qint32 hodnota, quint16 informace = 0)
{
    CBoMzdaS p;
    p.kod = kod;
    p.cislo = cislo;
    p.hodnota = hodnota;
    p.informace = informace;
    return p;
}

// The date word of items 6002 and 6003: year, month in bits 16 to 23, day in 24 to 31.
qint32 spoctiDatumSlovo(int rok, int mesic, int den)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

int spoctiPocet(const std::list<CBoMzdaS>& seznam, quint16 kod)
{
    return int(std::count_if(seznam.begin(), seznam.end(),
                             [kod](const CBoMzdaS& p) { return p.kod == kod; }));
}

} // namespace

// A relation that begins after the month: no time summary remains and the insurance items
// go unless the keep flag is set; no target amount.
TEST_F(SpoctiPomerTest, RelationNotYetBegun)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    m_pomer.praczac = InitDatum(2009, 4, 1);
    // The bases keep an item with a recorded difference (pocdal) even when they are 0.
    for (quint16 kod : {quint16(3015), quint16(3021), quint16(3027)}) {
        CBoMzdaS p = spoctiPolozka(kod, 1, 100);
        p.pocdal = 100;
        m_mes.AddPolozka(p);
    }
    m_mes.AddPolozka(spoctiPolozka(6001, 1, 9600));
    CBoPracMes pracMes;
    quint8 druh = 7;
    EXPECT_EQ(m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, false, 0, druh, 1), 0);
    EXPECT_EQ(druh, 7);
    EXPECT_EQ(spoctiPocet(m_mes.m_polozky, 6001), 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_vysledky, 3015), 1);

    EXPECT_EQ(m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, false, 0, druh, 0), 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_vysledky, 3015), 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_vysledky, 3021), 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_vysledky, 3027), 0);
}

// The relation's salary step is kept in its record, which holds today's practice: computing a
// past month leaves it alone, a current month moves it to the step of the practice. Five years
// of practice reach step 3 (from 4 years) of the class; the relation holds step 1.
TEST_F(SpoctiPomerTest, APastMonthLeavesTheRelationsSalaryStep)
{
    const CAoObdobi brezen(3, 2010);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = brezen;
    CBoCasovyStav::ProgramovyStav()->GetTarifStav().SetObdobi(brezen, CAoObdobi(1, 2010));
    const quint16 trida = MakeTridaId(4, 1);
    PridejTarifTridy(trida, {15000, 16000, 17000}, {2, 4, 0});
    m_pomer.platova_trida = trida;
    m_pomer.platovy_stupen = 1;
    m_pomer.praxe_roku = 5;
    m_pomer.zapoc_trvale = 0x0002;
    CBoPracMes pracMes;
    quint8 druh = 0;
    m_mes.Spocti(pracMes, brezen, 0, true, 0, druh, 0);
    EXPECT_EQ(m_pomer.platovy_stupen, 1);
    m_mes.Spocti(pracMes, brezen, 0, false, 0, druh, 0);
    EXPECT_EQ(m_pomer.platovy_stupen, 3);
}

// A computed average whose reference period is still in the 12-month window goes, a fixed one
// stays with its amount; from 2009 every item 6003 goes.
TEST_F(SpoctiPomerTest, StaleAveragesAndAssessableEarnings)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    const quint16 spocteny = 0x0002 | 0x0100 | 0x0008 | 0x0020;
    CBoMzdaS p = spoctiPolozka(6002, 1, 15000, spocteny);
    p.cislo_stred = spoctiDatumSlovo(2008, 6, 1);
    m_mes.AddPolozka(p);
    m_mes.AddPolozka(spoctiPolozka(6003, 1, 900));
    CBoPracMes pracMes;
    quint8 druh = 0;
    m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, true, 0, druh, 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_polozky, 6002), 0);
    EXPECT_EQ(spoctiPocet(m_mes.m_polozky, 6003), 0);

    p.informace = spocteny | 0x0004;
    m_mes.AddPolozka(p);
    m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, true, 0, druh, 0);
    const CBoMzdaS* pevny = m_mes.FindPolozka(0, 6002, 1);
    ASSERT_NE(pevny, nullptr);
    EXPECT_EQ(pevny->hodnota, 15000);
    EXPECT_EQ(pevny->informace, 0x0004 | 0x0020);
}

// A target item (net 30, gross 31) makes the relation request its amount in whole crowns,
// never negative, and names its kind; without one the result is 0 and the kind stays.
TEST_F(SpoctiPomerTest, TargetItemRequestsItsAmount)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    metoda(1950, 30);
    metoda(1951, 31);
    const struct
    {
        quint16 kod;
        qint32 sazba;
        qint32 vysledek;
        quint8 druh;
    } pripady[] = {
        {1950, 1234550, 12346, 30}, // 12 345,50 rounded
        {1951, 1000000, 10000, 31},
        {1951, -50000, 0, 31},
        {1000, 1000000, 0, 7}, // not a target item
    };
    CBoPracMes pracMes;
    for (const auto& p : pripady) {
        m_mes.m_mzdy.clear();
        CBoMzdaS cil = spoctiPolozka(p.kod, 1, 0);
        cil.sazba = p.sazba;
        m_mes.AddPolozka(cil);
        quint8 druh = 7;
        EXPECT_EQ(m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, false, 0, druh, 0), p.vysledek)
            << p.kod << ' ' << p.sazba;
        EXPECT_EQ(druh, p.druh) << p.kod << ' ' << p.sazba;
    }
}

// The refunds of military service are recomputed in a current month unless the month keeps
// its items; they are wage items of the month (stored as its wage rows), so they are erased
// from the wage list, and a refund an earlier version kept among the absences goes as well.
TEST_F(SpoctiPomerTest, MilitaryServiceRefundsAreErasedBeforeTheyAreRecomputed)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    CBoPracMes pracMes;
    quint8 druh = 0;
    for (const qint32 drzet : {1, 0}) {
        m_mes.AddMzda(0, 0, 4800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 0, 0, 1);
        CBoNeprS drive;
        drive.kod = 2703;
        drive.cislo = 1;
        m_mes.AddNeprit(drive);
        m_mes.Spocti(pracMes, CAoObdobi(3, 2009), 0, false, 0, druh, drzet);
        EXPECT_EQ(m_mes.FindMzdaPolozka(0, 2702, 1) != nullptr, drzet != 0) << drzet;
        EXPECT_EQ(m_mes.FindNepr(0, 2703, 1) != nullptr, drzet != 0) << drzet;
    }
}

// Military service that begins on Monday 23 February 2009 and lasts to Friday 6 March is paid
// before it begins: February's computation makes refund 2702 of March's five working days
// (2 to 6 March, 5 x 480 = 2 400 minutes) at the average of 150 Kc an hour (February ends no
// quarter, so the month's fixed average holds): 40 hours x 150 = 6 000 Kc. The refund is one of
// the month's 2xxx items kept with the wage items, not an absence (whose rows carry dates), and
// it counts among the non-wage income.
TEST_F(SpoctiPomerTest, AMilitaryServiceRefundIsNoAbsenceAndIsPricedAtTheAverage)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(2, 2009);
    metoda(2150, Vypocet::INT_VOJ_MINNE);
    metoda(2702, Vypocet::VOJ_KC);
    prumer150();
    nepr(2150, 1, InitDatum(2009, 2, 23), InitDatum(2009, 3, 6), 5, 2400);
    CBoPracMes pracMes;
    quint8 druh = 0;
    m_mes.Spocti(pracMes, CAoObdobi(2, 2009), 0, false, 0, druh, 0);
    const CBoMzdaS* refundace = m_mes.FindMzdaPolozka(0, 2702, 1);
    ASSERT_NE(refundace, nullptr);
    EXPECT_EQ(refundace->pocjed, 2400);
    EXPECT_EQ(refundace->hodnota, 6000);
    EXPECT_EQ(m_mes.FindNepr(0, 2702, 1), nullptr);
    EXPECT_EQ(m_mes.m_neprit.size(), 1u);
    // A refund (27xx) is a non-wage item of the month's income, not a wage.
    std::array<qint64, 8> skupiny{};
    m_mes.RozdelPrijmy(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), 0, skupiny,
                       CAoObdobi(2, 2009), false);
    EXPECT_EQ(skupiny[4], 6000);
    EXPECT_EQ(skupiny[0], 0);
}

namespace {

QStringList spoctiRadky(const QString& path, const QString& query)
{
    return QStringList{SideConnection(path).value(query).toString()};
}

// An employee of a real data set computed by the payroll engine's own steps for March 2009.
class SpoctiStrojTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static void metoda(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }
};

} // namespace

// The month's wage stays as entered, the obstacle and the sickness are priced, and the
// computed amounts reach the data set when the employee is saved.
TEST_F(SpoctiStrojTest, RelationMonthComputedThroughTheEngineSteps)
{
    metoda(2101, 73);
    metoda(2400, 191);
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    s.NovyPracovnik();
    s.m_pracovnik.prijmeni = QStringLiteral("Dvořák");
    s.m_pracovnik.nema_rodcis = 1;
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    mes.AddPolozka(spoctiPolozka(1000, 1, 25000));
    CBoMzdaS uvazek = spoctiPolozka(6000, 1, 480);
    uvazek.sazba = 480;
    // Sickness insurance decided for the month, so the benefits are the insurance's.
    uvazek.informace = 0x0200;
    mes.AddPolozka(uvazek);
    mes.AddPolozka(spoctiPolozka(6002, 1, 15000, 0x0006));
    CBoNeprS prekazka;
    prekazka.kod = 2101;
    prekazka.cislo = 1;
    prekazka.zacatek = InitDatum(2009, 3, 10);
    prekazka.konec = prekazka.zacatek;
    prekazka.pocjed = (1 << 16) | 90;
    prekazka.minzac = 90; // the minutes of its only day, which the day arrays take
    mes.AddNeprit(prekazka);
    CBoNeprS nemoc;
    nemoc.kod = 2400;
    nemoc.cislo = 1;
    nemoc.zacatek = InitDatum(2009, 3, 16);
    nemoc.konec = InitDatum(2009, 3, 18);
    nemoc.pocjed = 3 << 16;
    nemoc.informace = 0x0020;
    nemoc.SetZapVydelek(1000'0000);
    nemoc.sazba = 6000;
    nemoc.proc_kratit = 10000;
    nemoc.doklad_cislo = 0;
    mes.AddNeprit(nemoc);
    UlozitOtevritSpocitat(s);
    CBoPomerMes* vypocteny = s.m_mesic.FindPomer(1);
    ASSERT_NE(vypocteny, nullptr);
    EXPECT_EQ(vypocteny->FindPolozka(0, 1000, 1)->hodnota, 25000);
    const CBoNeprS* p = vypocteny->FindNepr(0, 2101, 1);
    const CBoNeprS* n = vypocteny->FindNepr(0, 2400, 1);
    ASSERT_TRUE(p && n);
    EXPECT_EQ(p->hodnota, 225); // 150 an hour for 90 minutes
    // 2009 thresholds of the older rule 610 / 870: 610 + 60 % of 260 = 766; 60 % = 459,60.
    EXPECT_EQ(n->hodnota, 3 * 460);
    EXPECT_EQ(quint32(n->pocdal) >> 16, 6u);

    ASSERT_TRUE(s.SavePracovnik());
    EXPECT_EQ(spoctiRadky(m_path, QStringLiteral("SELECT group_concat(kod || ':' || hodnota, ' ') "
                                                 "FROM (SELECT kod, hodnota FROM NEPRIT "
                                                 "ORDER BY kod)")),
              QStringList{QStringLiteral("2101:225 2400:1380")});
}

// A monthly wage of 20 000 over the whole fund of March 2009 (22 working days of 480 minutes,
// no public holiday): the time summary holds the fund and the minutes worked, the wage is
// priced for the whole fund, and its 20 000 is the social base (3015 with sickness insurance,
// 3018 for pension insurance alone) and the health base 3021.
TEST_F(SpoctiStrojTest, MonthlyWageGivesFundWageAndInsuranceBases)
{
    CAoPopisSlozka mzda;
    mzda.vypocet = 1; // a monthly tariff
    mzda.danzapocet = 0x08 | 0x10;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, mzda);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    // A relation in social and health insurance, with sickness insurance or (its flag 0x0020)
    // without it.
    const struct
    {
        quint16 priznaky;
        quint16 socKod;
        quint16 jinyKod;
    } pripady[] = {{0x0000, 3015, 3018}, {0x0020, 3018, 3015}};
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.socKod);
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Novák");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        pomer.zapoc_mesice = pripad.priznaky;
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        CBoMzdaS plat = spoctiPolozka(1000, 1, 0);
        plat.sazba = 20000'00;
        mes.AddPolozka(plat);
        CBoMzdaS uvazek = spoctiPolozka(6000, 1, 480);
        uvazek.sazba = 480;
        uvazek.informace = 0x0200; // participation decided for the month
        mes.AddPolozka(uvazek);
        UlozitOtevritSpocitat(s);
        CBoPomerMes* vypocteny = s.m_mesic.FindPomer(1);
        ASSERT_NE(vypocteny, nullptr);
        const CBoMzdaS* souhrn = vypocteny->FindPolozka(0, 6001, 1);
        ASSERT_NE(souhrn, nullptr);
        EXPECT_EQ(souhrn->hodnota, 22 * 480); // worked
        EXPECT_EQ(souhrn->sazba, 22 * 480);   // the month's fund
        const CBoMzdaS* oceneny = vypocteny->FindPolozka(0, 1000, 1);
        ASSERT_NE(oceneny, nullptr);
        EXPECT_EQ(oceneny->hodnota, 20000); // 20 000 x 10 560 / 10 560
        EXPECT_EQ(oceneny->pocjed, 22 * 480);
        const CBoMzdaS* soc = vypocteny->FindPolozka(0, pripad.socKod, 1);
        const CBoMzdaS* zdr = vypocteny->FindPolozka(0, 3021, 1);
        ASSERT_NE(soc, nullptr);
        ASSERT_NE(zdr, nullptr);
        EXPECT_EQ(soc->pocjed, 20000);
        EXPECT_EQ(zdr->pocjed, 20000);
        EXPECT_EQ(vypocteny->FindPolozka(0, pripad.jinyKod, 1), nullptr);
        s.ClosePracovnik();
    }
}
