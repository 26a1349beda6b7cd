// Obstacles to work in a month of a monthly salary, entered the way the clerk enters them in
// the absence list: one interval per absence through the payroll engine's absence services,
// split and written by the interval engine, saved with the employee, opened again and
// computed. March 2010: 23 working days of 8 h, a fund of 11 040 minutes, 20 000 Kč a month,
// the average of the quarter fixed at 120 Kč an hour, a taxpayer's declaration (credit 2 070).
// The premiums of 2010: the employee's social 6.5 %, health 13.5 % of which the employee pays
// a third, each rounded up to the crown; the employer's social 25 %; the tax base the gross with
// the employer's premiums, rounded up to hundreds, taxed at 15 %.

#include "CelyMesicFixture.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval.h"

namespace {

class CelyMesicPrekazkyTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kOsobni = 2004;     // method 73: the average in full
    static constexpr quint16 kOrganizace = 2007; // method 74: a percentage of the average

    CBoMzdyStroj& brezen()
    {
        return spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            const CAoObdobi obdobi(3, 2010);
            const quint8 dane = 0x01 | 0x08 | 0x10 | 0x40;
            definuj(kOsobni, 73, dane, obdobi);
            definuj(kOrganizace, 74, dane, obdobi);
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            narokDovolene(stroj, 2010);
        });
    }

    // March 2010 of a newcomer of Monday 15 March, with no average of his own yet; the salary
    // counts into the average, as the firm's catalogue has it.
    CBoMzdyStroj& nastup()
    {
        return spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            const CAoObdobi obdobi(3, 2010);
            const quint8 dane = 0x01 | 0x08 | 0x10 | 0x40;
            definuj(kPlat, 1, dane | 0x20, obdobi);
            definuj(kOsobni, 73, dane, obdobi);
            definuj(kOrganizace, 74, dane, obdobi);
            stroj.GetPomer(1)->praczac = InitDatum(2010, 3, 15);
        });
    }

    // One absence of relation 1 typed in the absence list: its code, its days, the minutes of
    // its first day when only part of it was missed (-1 for the whole day) and the rate in
    // hundredths of a per cent for a compensation at a percentage (-1 for none); written.
    static void zadej(CBoMzdyStroj& s, quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                      qint16 prvniDen = -1, qint32 sazba = -1)
    {
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, kod, 1, nullptr), 0);
        ASSERT_NE(interval, nullptr);
        ASSERT_LT(interval->SetOd(od), 15000);
        ASSERT_LT(interval->SetDo(do_), 15000);
        if (prvniDen != -1) {
            ASSERT_EQ(interval->SetHodinyPrvniDen(prvniDen), 0);
        }
        if (sazba != -1) {
            ASSERT_EQ(interval->SetSazba(sazba), 0);
        }
        ASSERT_EQ(interval->Rozdel(true, true, true), 0);
    }

    struct Vysledek
    {
        qint32 plat;
        qint32 socialni;
        qint32 zdravotni;
        qint32 dan; // before the credit
        qint32 cista;
    };

    static void over(CBoPracMes& m, const Vysledek& v)
    {
        EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, v.plat);
        EXPECT_EQ(hodnota(m, 3016), v.socialni);
        EXPECT_EQ(hodnota(m, 3025), v.zdravotni);
        EXPECT_EQ(hodnota(m, 3008), v.dan);
        EXPECT_EQ(hodnota(m, 5099), v.cista);
    }
};

// An obstacle on the employer's side from Monday 15 to Wednesday 17 March (3 days, 24 h,
// 1 440 minutes) at the rate the clerk types: 100 % for an obstacle of the employer's own,
// 80 % for a standstill, 60 % for bad weather. The salary for 9 600 of 11 040 minutes is
// 20 000 x 9 600 / 11 040 = 17 391.30, 17 391, in each case.
// 100 %: 24 h x 120 = 2 880; gross 20 271; social 1 317.62 -> 1 318; health 2 736.59 -> 2 737,
//   a third 912.33 -> 913; the employer's 5 067.75 -> 5 068 and 2 737 - 913 = 1 824; base
//   20 271 + 5 068 + 1 824 = 27 163 -> 27 200, tax 4 080; net 20 271 - 1 318 - 913 - 2 010
//   = 16 030.
// 80 %: 24 x 96 = 2 304; gross 19 695; social 1 280.18 -> 1 281; health 2 658.83 -> 2 659,
//   887; the employer's 4 923.75 -> 4 924 and 1 772; base 26 391 -> 26 400, tax 3 960; net
//   19 695 - 1 281 - 887 - 1 890 = 15 637.
// 60 %: 24 x 72 = 1 728; gross 19 119; social 1 242.74 -> 1 243; health 2 581.07 -> 2 582,
//   860.67 -> 861; the employer's 4 779.75 -> 4 780 and 1 721; base 25 620 -> 25 700, tax
//   3 855; net 19 119 - 1 243 - 861 - 1 785 = 15 230.
TEST_F(CelyMesicPrekazkyTest, AnObstacleOnTheEmployersSideCutsTheSalaryForItsRate)
{
    struct Pripad
    {
        qint32 sazba;
        qint32 nahrada;
        Vysledek vysledek;
    };
    for (const Pripad& p : {Pripad{10000, 2880, {17391, 1318, 913, 4080, 16030}},
                            Pripad{8000, 2304, {17391, 1281, 887, 3960, 15637}},
                            Pripad{6000, 1728, {17391, 1243, 861, 3855, 15230}}}) {
        SCOPED_TRACE(p.sazba);
        CBoMzdyStroj& s = brezen();
        zadej(s, kOrganizace, InitDatum(2010, 3, 15), InitDatum(2010, 3, 17), -1, p.sazba);
        UlozitOtevritSpocitat(s);
        CBoPracMes& m = s.m_mesic;
        const CBoNeprS* prekazka = nepr(m, kOrganizace, 1);
        ASSERT_NE(prekazka, nullptr);
        EXPECT_EQ(prekazka->sazba, p.sazba);
        EXPECT_EQ(prekazka->hodnota, p.nahrada);
        EXPECT_EQ(prekazka->sazba_ext, 0); // far above the minimum wage: no top-up
        over(m, p.vysledek);
        s.ClosePracovnik();
    }
}

// The employee's own obstacles paid at the average: a doctor's visit of 3 hours on Tuesday
// 9 March (180 minutes of the day), a wedding on Friday 12 March and a funeral on Monday 22 and
// Tuesday 23 March (the whole days, 8 h each). 180 + 480 + 960 = 1 620 minutes missed, the
// salary 20 000 x 9 420 / 11 040 = 17 065.22 -> 17 065; the compensations 3 x 120 = 360,
// 8 x 120 = 960 and 16 x 120 = 1 920; gross 17 065 + 3 240 = 20 305, the
// time missed priced at the average.
// Social 1 319.83 -> 1 320; health 2 741.18 -> 2 742, a third 914; the employer's 5 076.25 ->
// 5 077 and 1 828; base 20 305 + 5 077 + 1 828 = 27 210 -> 27 300, tax 4 095; net 20 305 -
// 1 320 - 914 - 2 025 = 16 046.
TEST_F(CelyMesicPrekazkyTest, PersonalObstaclesArePaidAtTheAverageForTheTimeMissed)
{
    CBoMzdyStroj& s = brezen();
    zadej(s, kOsobni, InitDatum(2010, 3, 9), InitDatum(2010, 3, 9), 180);
    zadej(s, kOsobni, InitDatum(2010, 3, 12), InitDatum(2010, 3, 12));
    zadej(s, kOsobni, InitDatum(2010, 3, 22), InitDatum(2010, 3, 23));
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 11040);
    EXPECT_EQ(cas->hodnota, 9420);
    qint32 nahrady = 0;
    std::vector<qint32> castky;
    for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
        if (n.odkud == 0 && n.kod == kOsobni) {
            castky.push_back(n.hodnota);
            nahrady += n.hodnota;
        }
    std::sort(castky.begin(), castky.end());
    EXPECT_EQ(castky, (std::vector<qint32>{360, 960, 1920}));
    EXPECT_EQ(nahrady, 3240);
    over(m, {17065, 1320, 914, 4095, 16046});
}

// One month of a holiday on Wednesday 10 and Thursday 11 (16 h), a standstill at 80 % on
// Monday 15 and Tuesday 16 (16 h) and a sickness from Monday 22 to Wednesday 31 March (8
// working days, 64 h), each day counted once: 96 h = 5 760 minutes missed, the salary
// 20 000 x 5 280 / 11 040 = 9 565.22 -> 9 565; the holiday 16 x 120 = 1 920, the standstill
// 16 x 96 = 1 536. The sickness is the employer's: 22 to 24 March wait, 25, 26 and 29 to 31
// March are paid, 40 h; 120 lies below the first reduction limit of 2010 (138.43), 90 % is
// 108.00, and 60 % of it 64.80 an hour, 2 592, taxed but not insured.
// Insured 9 565 + 1 920 + 1 536 = 13 021: social 846.37 -> 847; health 1 757.84 -> 1 758,
// a third 586; the employer's 3 255.25 -> 3 256 and 1 172. Taxed 13 021 + 2 592 = 15 613, base
// 15 613 + 3 256 + 1 172 = 20 041 -> 20 100, tax 3 015; net 15 613 - 847 - 586 - 945 = 13 235.
TEST_F(CelyMesicPrekazkyTest, AHolidayAStandstillAndASicknessInOneMonth)
{
    CBoMzdyStroj& s = brezen();
    zadej(s, kDovolena, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    zadej(s, kOrganizace, InitDatum(2010, 3, 15), InitDatum(2010, 3, 16), -1, 8000);
    zadejNemoc09(s, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31));
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->hodnota, 5280);
    const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
    ASSERT_NE(dovolena, nullptr);
    EXPECT_EQ(dovolena->hodnota, 1920);
    const CBoNeprS* prostoj = nepr(m, kOrganizace, 1);
    ASSERT_NE(prostoj, nullptr);
    EXPECT_EQ(prostoj->hodnota, 1536);
    const CBoNeprS* placeno = nepr(m, kNahradaPN, 2);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(placeno->prac_dny, 5);
    EXPECT_EQ(placeno->hodnota, 2592);
    over(m, {9565, 847, 586, 3015, 13235});
}

} // namespace

// A newcomer of Monday 15 March 2010 stopped by a standstill at 80 % on Monday 22 March: the
// average is the probable one of his own month (the quarter he began in has no earlier
// months). His fund from the 15th is 13 days, 6 240 minutes, 5 760 of them worked: the salary
// 20 000 x 5 760 / 11 040 = 10 434.78 -> 10 435, and the average 10 435 / 96 h = 108.6979 ->
// 108.70 an hour; the standstill 8 x 108.70 x 80 % = 695.68 -> 696. Gross 11 131: social
// 723.52 -> 724; health 1 502.69 -> 1 503, a third 501; the employer's 2 782.75 -> 2 783 and
// 1 002; base 11 131 + 2 783 + 1 002 = 14 916 -> 15 000, tax 2 250; net 11 131 - 724 - 501 -
// 180 = 9 726.
TEST_F(CelyMesicPrekazkyTest, ANewcomersStandstillIsPricedAtTheProbableAverage)
{
    CBoMzdyStroj& s = nastup();
    zadej(s, kOrganizace, InitDatum(2010, 3, 22), InitDatum(2010, 3, 22), -1, 8000);
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->hodnota, 5760);
    qint32 prumer = 0;
    m.FindPomer(1)->FindMzdaPlat(true, &prumer, CAoObdobi(3, 2010), false);
    EXPECT_EQ(prumer, 10870);
    const CBoNeprS* prostoj = nepr(m, kOrganizace, 1);
    ASSERT_NE(prostoj, nullptr);
    EXPECT_EQ(prostoj->hodnota, 696);
    over(m, {10435, 724, 501, 2250, 9726});
}

// Bad weather at 60 % on Tuesday 6 and Wednesday 7 April 2010 after a first quarter paid month
// by month through the pay runs: the average of April is the first quarter's, 60 000 Kč of
// salary over 21 + 20 + 23 = 64 days, 512 h (the data set knows no public holidays), 60 000 /
// 512 = 117.1875 -> 117.19 an hour. The stop 16 x 117.19 x 60 % = 1 125.02 -> 1 125; April has
// 22 working days, 10 560 minutes, 9 600 worked: the salary 20 000 x 9 600 / 10 560 =
// 18 181.82 -> 18 182. Gross 19 307: social 1 254.96 -> 1 255; health 2 606.45 -> 2 607, a
// third 869; the employer's 4 826.75 -> 4 827 and 1 738; base 19 307 + 4 827 + 1 738 =
// 25 872 -> 25 900, tax 3 885; net 19 307 - 1 255 - 869 - 1 815 = 15 368.
TEST_F(CelyMesicPrekazkyTest, BadWeatherInAprilIsPricedAtTheFirstQuartersAverage)
{
    CBoMzdyStroj& s = spocitej(1, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        const CAoObdobi obdobi(1, 2010);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x20 | 0x40, obdobi);
        definuj(kOrganizace, 74, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        pokracujDal(stroj);
    });
    for (const quint8 mesic : {1, 2, 3}) {
        SCOPED_TRACE(mesic);
        EXPECT_EQ(polozka(s.m_mesic, 1, kPlat)->hodnota, 20000);
        pokracujDal(s);
        ASSERT_NO_FATAL_FAILURE(vyuctuj(s, mesic, 2010));
        UlozitOtevritSpocitat(s);
    }
    zadej(s, kOrganizace, InitDatum(2010, 4, 6), InitDatum(2010, 4, 7), -1, 6000);
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(m.FindPomer(1)->GetMzdaPlat(), nullptr);
    EXPECT_EQ(m.FindPomer(1)->GetMzdaPlat()->hodnota, 11719);
    const CBoNeprS* pocasi = nepr(m, kOrganizace, 1);
    ASSERT_NE(pocasi, nullptr);
    EXPECT_EQ(pocasi->hodnota, 1125);
    over(m, {18182, 1255, 869, 3885, 15368});
}

// A funeral of the newcomer of Monday 15 March 2010 on Wednesday 31 March and Thursday 1 April,
// typed once in March: each month pays its own day at the average it applies. March: 5 760 of
// the 6 240 minutes from the 15th worked, the salary 20 000 x 5 760 / 11 040 = 10 434.78 ->
// 10 435, the probable average 10 435 / 96 h = 108.70, the day 8 x 108.70 = 869.60 -> 870.
// April takes the average of the quarter he began in, from the 15th to the 31st of March:
// the same 108.70, so the day is 870 again; April's 22 days hold 10 560 minutes, 10 080 worked,
// the salary 20 000 x 10 080 / 10 560 = 19 090.91 -> 19 091. Gross 19 961: social 1 297.47 ->
// 1 298; health 2 694.74 -> 2 695, a third 898.33 -> 899; the employer's 4 990.25 -> 4 991 and
// 1 796; base 19 961 + 4 991 + 1 796 = 26 748 -> 26 800, tax 4 020; net 19 961 - 1 298 - 899 -
// 1 950 = 15 814.
TEST_F(CelyMesicPrekazkyTest, AFuneralOverTheMonthsEndIsPaidInEachMonthAtItsAverage)
{
    CBoMzdyStroj& s = nastup();
    zadej(s, kOsobni, InitDatum(2010, 3, 31), InitDatum(2010, 4, 1));
    UlozitOtevritSpocitat(s);
    {
        CBoPracMes& m = s.m_mesic;
        EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 10435);
        const CBoNeprS* pohreb = nepr(m, kOsobni, 1);
        ASSERT_NE(pohreb, nullptr);
        EXPECT_EQ(pohreb->pocjed & 0xFFFF, 480);
        EXPECT_EQ(pohreb->hodnota, 870);
    }
    pokracujDal(s);
    ASSERT_NO_FATAL_FAILURE(vyuctuj(s, 3, 2010));
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(m.FindPomer(1)->GetMzdaPlat(), nullptr);
    EXPECT_EQ(m.FindPomer(1)->GetMzdaPlat()->hodnota, 10870);
    qint32 duben = 0;
    qint32 minut = 0;
    for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
        if (n.odkud == 0 && n.kod == kOsobni) {
            duben += n.hodnota;
            minut += n.pocjed & 0xFFFF;
        }
    EXPECT_EQ(minut, 480);
    EXPECT_EQ(duben, 870);
    over(m, {19091, 1298, 899, 4020, 15814});
}

// Thirty hours a week (6 h a day, 15 000 Kč of the full-time 20 000): a standstill at 80 % from
// Monday 15 to Wednesday 17 March takes 3 x 6 h = 1 080 minutes, 18 x 120 x 80 % = 1 728; a
// doctor's visit all Monday 8 and the first 2 h of Tuesday 9 March (the last day's minutes
// typed) takes 360 + 120 = 480 minutes, 8 x 120 = 960. Fund 23 x 360 = 8 280, 6 720 worked:
// the salary 15 000 x 6 720 / 8 280 = 12 173.91 -> 12 174. Gross 14 862: social 966.03 -> 967;
// health 2 006.37 -> 2 007, a third 669; the employer's 3 715.50 -> 3 716 and 1 338; base
// 14 862 + 3 716 + 1 338 = 19 916 -> 20 000, tax 3 000; net 14 862 - 967 - 669 - 930 = 12 296.
TEST_F(CelyMesicPrekazkyTest, APartTimersObstaclesTakeHisOwnHours)
{
    Pomer pomer;
    pomer.sjednany = 360;
    pomer.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2010, {pomer}, [](CBoMzdyStroj& stroj) {
        const CAoObdobi obdobi(3, 2010);
        definuj(kOrganizace, 74, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        definuj(kOsobni, 73, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    zadej(s, kOrganizace, InitDatum(2010, 3, 15), InitDatum(2010, 3, 17), -1, 8000);
    CBoInterval* lekar = nullptr;
    ASSERT_EQ(s.GetNeprInterval(lekar, kOsobni, 1, nullptr), 0);
    ASSERT_LT(lekar->SetOd(InitDatum(2010, 3, 8)), 15000);
    ASSERT_LT(lekar->SetDo(InitDatum(2010, 3, 9)), 15000);
    ASSERT_EQ(lekar->SetHodinyPosledniDen(120), 0);
    ASSERT_EQ(lekar->Rozdel(true, true, true), 0);
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* prostoj = nepr(m, kOrganizace, 1);
    ASSERT_NE(prostoj, nullptr);
    EXPECT_EQ(prostoj->pocjed & 0xFFFF, 1080);
    EXPECT_EQ(prostoj->hodnota, 1728);
    const CBoNeprS* navsteva = nepr(m, kOsobni, 1);
    ASSERT_NE(navsteva, nullptr);
    EXPECT_EQ(navsteva->pocjed & 0xFFFF, 480);
    EXPECT_EQ(navsteva->hodnota, 960);
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 8280);
    EXPECT_EQ(cas->hodnota, 6720);
    over(m, {12174, 967, 669, 3000, 12296});
}

// A minimum-wage earner (8 000 Kč, the average at the hourly minimum of 48.10) stopped by bad
// weather at 60 % from Monday 1 to Friday 19 March 2010, 15 days, 120 h: the salary 8 000 x
// 3 840 / 11 040 = 2 782.61 -> 2 783, the stop 120 x 48.10 x 60 % = 3 463.20 -> 3 463, gross
// 6 246 below the minimum health base of 8 000. The difference of 1 754 is the employer's alone
// as far as the stop fell short of the minimum wage of its 19 calendar days (8 000 x 19 / 31 =
// 4 903.23 -> 4 903, less 3 463 = 1 440), the other 314 the employee's alone. Health 8 000 x
// 13.5 % = 1 080; the employee's 6 246 x 4.5 % + 314 x 13.5 % = 281.07 + 42.39 = 323.46 -> 324,
// the employer's 756. Social 405.99 -> 406. The tax base holds the employer's premiums from the
// income itself, 6 246 x 34 % = 2 123.64: 8 369.64 -> 8 400, tax 1 260, all of it taken by the
// credit; net 6 246 - 406 - 324 = 5 516.
TEST_F(CelyMesicPrekazkyTest, TheEmployerPaysTheMinimumHealthBaseAStandstillLeftShort)
{
    Pomer pomer;
    pomer.mzda = 8000;
    CBoMzdyStroj& s = spocitej(3, 2010, {pomer}, [](CBoMzdyStroj& stroj) {
        definuj(kOrganizace, 74, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 4810, 0, 0x0002));
    });
    zadej(s, kOrganizace, InitDatum(2010, 3, 1), InitDatum(2010, 3, 19), -1, 6000);
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* pocasi = nepr(m, kOrganizace, 1);
    ASSERT_NE(pocasi, nullptr);
    EXPECT_EQ(pocasi->hodnota, 3463);
    EXPECT_EQ(pocasi->sazba_ext, 1440);
    const CBoMzdaS* zdravotni = polozka(m, 1, 6008);
    ASSERT_NE(zdravotni, nullptr);
    EXPECT_EQ(zdravotni->sazba, 8000);         // the base
    EXPECT_EQ(zdravotni->pocjed, 1080);        // the premium
    EXPECT_EQ(zdravotni->cislo_stred, 314);    // the employee's alone
    EXPECT_EQ(zdravotni->cislo_cinnost, 1440); // the employer's alone
    EXPECT_EQ(zdravotni->hodnota, 756);
    over(m, {2783, 406, 324, 1260, 5516});
}

// A time wage of 120 Kč an hour for the 160 h the clerk types as worked in March 2010, and a
// standstill at 80 % from Monday 15 to Wednesday 17 March: the time wage is what was worked,
// 160 x 120 = 19 200, the standstill 24 x 120 x 80 % = 2 304. Gross 21 504: social 1 397.76 ->
// 1 398; health 2 903.04 -> 2 904, a third 968; the employer's 5 376 and 1 936; base 21 504 +
// 5 376 + 1 936 = 28 816 -> 28 900, tax 4 335; net 21 504 - 1 398 - 968 - 2 265 = 16 873.
TEST_F(CelyMesicPrekazkyTest, AStandstillBesideATimeWage)
{
    constexpr quint16 kCasova = 1200;
    Pomer pomer;
    pomer.mzda = 0;
    CBoMzdyStroj& s = spocitej(3, 2010, {pomer}, [](CBoMzdyStroj& stroj) {
        const CAoObdobi obdobi(3, 2010);
        const quint8 dane = 0x01 | 0x08 | 0x10 | 0x40;
        definuj(kCasova, 5, dane | 0x20, obdobi);
        definuj(kOrganizace, 74, dane, obdobi);
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        CBoMzdaS hodiny = celyPolozka(kCasova, 0, 12000);
        hodiny.pocjed = 160 * 60;
        mes.AddPolozka(hodiny);
    });
    zadej(s, kOrganizace, InitDatum(2010, 3, 15), InitDatum(2010, 3, 17), -1, 8000);
    UlozitOtevritSpocitat(s);
    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* prostoj = nepr(m, kOrganizace, 1);
    ASSERT_NE(prostoj, nullptr);
    EXPECT_EQ(prostoj->hodnota, 2304);
    const CBoMzdaS* casova = polozka(m, 1, kCasova);
    ASSERT_NE(casova, nullptr);
    EXPECT_EQ(casova->hodnota, 19200);
    EXPECT_EQ(hodnota(m, 3016), 1398);
    EXPECT_EQ(hodnota(m, 3025), 968);
    EXPECT_EQ(hodnota(m, 3008), 4335);
    EXPECT_EQ(hodnota(m, 5099), 16873);
}
