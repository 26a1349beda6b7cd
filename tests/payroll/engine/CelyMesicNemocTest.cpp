// Whole employee months with a sickness that runs across the month's end, under the rules of
// 2009 and of 2010, checked against values worked out by hand. The sickness is stored as the
// absence engine writes its parts; the month's computation adds the employer's compensation.

#include "CelyMesicFixture.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval09.h"

namespace {

class CelyMesicNemocTest : public CelyMesicFixture
{
protected:
    // A sickness whose parts are given, with the average fixed for the quarter (hundredths of a
    // crown an hour).
    CBoMzdyStroj& spocitejNemoc(quint8 mesic, quint16 rok, qint32 prumer,
                                const std::vector<CBoNeprS>& casti)
    {
        return spocitej(mesic, rok, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
            CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
            mes.AddPolozka(celyPolozka(6002, prumer, 0, 0x0002));
            for (const CBoNeprS& c : casti)
                mes.AddNeprit(c);
        });
    }
    // The compensation items of the sickness: the waiting days and the paid part.
    static const CBoNeprS* nahrada(const CBoPracMes& mesic, quint8 cislo)
    {
        return nepr(mesic, kNahradaPN, cislo);
    }
    static quint16 dny(const CBoNeprS& n) { return quint16(quint32(n.pocjed) >> 16); }
    static quint16 minuty(const CBoNeprS& n) { return quint16(n.pocjed & 0xFFFF); }

    // A new sickness interval of relation 1 in the engine, from `od` to `do_`.
    void novyInterval(CBoInterval09& interval, quint8 mesic, quint16 rok, const COleDateTime& od,
                      const COleDateTime& do_)
    {
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, mesic, rok, 0, 0, 0, 0, 0, 0);
        definuj(kNemoc, 191);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        ASSERT_EQ(interval.Init(kNemoc, &s.m_mesic, &mes, nullptr), 0);
        ASSERT_EQ(interval.SetZacatek(od), 0);
        ASSERT_EQ(interval.SetKonec(do_), 0);
    }
};

} // namespace

// Sickness from Monday 22 March to 30 April 2010, average 120 Kč an hour. 2010: the employer
// pays from the 4th to the 14th day (the period runs 22 March to 4 April), 60 % of the reduced
// average; the first three days (22 to 24 March) are waiting days. 120 Kč lies below the first
// reduction limit 138.43 (791 x 7 / 40), so 90 % counts: 108.00, of which 60 % = 64.80 an hour.
// March pays 25, 26, 29, 30 and 31 March: 5 days, 40 h, 2 592 Kč. The wage: fund 23 days x 480 = 11
// 040 minutes, 8 working days sick (3 840 minutes): 20 000 x 7 200 / 11 040 = 13 043.48, 13 043.
// The compensation is taxed, not insured: social 6.5 % of 13 043 = 847.80, up to 848, employer 3
// 260.75, up to 3 261; health 1 760.81, up to 1 761, the employee 587, the employer 1 174.
// Super-gross 13 043 + 2 592 + 3 261 + 1 174 = 20 070, up to 20 100; advance 3 015 - 2 070 = 945.
// Net 15 635 - 848 - 587 - 945 = 13 255.
TEST_F(CelyMesicNemocTest, SicknessAcrossTheEndOfMarch2010)
{
    CBoMzdyStroj& s =
        spocitejNemoc(3, 2010, 12000,
                      {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true),
                       nemocCast(2, InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), true),
                       nemocCast(3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), false)});
    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* cekani = nahrada(m, 1);
    const CBoNeprS* placeno = nahrada(m, 2);
    ASSERT_NE(cekani, nullptr);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(cekani->prac_dny, 3);
    EXPECT_EQ(minuty(*cekani), 1440);
    EXPECT_EQ(cekani->hodnota, 0);
    EXPECT_EQ(placeno->prac_dny, 5);
    EXPECT_EQ(dny(*placeno), 7); // 25 to 31 March
    EXPECT_EQ(minuty(*placeno), 2400);
    EXPECT_EQ(placeno->sazba, 6000);
    EXPECT_EQ(placeno->hodnota, 2592);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13043);
    EXPECT_EQ(hodnota(m, 3004), 15635);
    EXPECT_EQ(hodnota(m, 3016), 848);
    EXPECT_EQ(hodnota(m, 3025), 587);
    EXPECT_EQ(hodnota(m, 3008), 3015);
    EXPECT_EQ(hodnota(m, 5099), 13255);
    EXPECT_EQ(pojistneOrg(m, 6006), 3261);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1174);
}

// The same sickness with an average of 180 Kč an hour, above the first reduction limit: the
// reduced average keeps its hundredths, 138.43 x 90 % + (180 - 138.43) x 60 % = 124.59 +
// 24.94 = 149.53; 60 % of it for 40 h = 3 588.70, 3 589. Super-gross 13 043 + 3 589 + 3 261 +
// 1 174 = 21 067, up to 21 100; advance 3 165 - 2 070 = 1 095. Net 16 632 - 848 - 587 - 1 095
// = 14 102.
TEST_F(CelyMesicNemocTest, ReducedAverageAboveTheFirstLimitOfMarch2010)
{
    CBoMzdyStroj& s =
        spocitejNemoc(3, 2010, 18000,
                      {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true),
                       nemocCast(2, InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), true),
                       nemocCast(3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), false)});
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 3589);
    EXPECT_EQ(hodnota(m, 3008), 3165);
    EXPECT_EQ(hodnota(m, 5099), 14102);
}

// Sickness from Monday 23 March to 30 April 2009, average 120 Kč an hour. 2009: the employer
// pays from the 4th to the 14th day (26 March to 5 April); the first reduction limit is 137.55
// (786 x 7 / 40), 120 Kč lies below it: 108.00, 60 % = 64.80 an hour. March pays 26, 27, 30 and
// 31 March: 32 h, 2 073.60, 2 074 Kč. The wage: fund 22 days = 10 560 minutes, 7 working days
// sick: 20 000 x 7 200 / 10 560 = 13 636.36, 13 636. Social 886.34, up to 887, employer 3 409;
// health 1 840.86, up to 1 841, the employee 613.67, up to 614, the employer 1 227. Super-gross
// 13 636 + 2 074 + 3 409 + 1 227 = 20 346, up to 20 400; advance 3 060 - 2 070 = 990.
// Net 15 710 - 887 - 614 - 990 = 13 219.
TEST_F(CelyMesicNemocTest, SicknessAcrossTheEndOfMarch2009)
{
    CBoMzdyStroj& s =
        spocitejNemoc(3, 2009, 12000,
                      {nemocCast(1, InitDatum(2009, 3, 23), InitDatum(2009, 3, 31), true),
                       nemocCast(2, InitDatum(2009, 4, 1), InitDatum(2009, 4, 5), true),
                       nemocCast(3, InitDatum(2009, 4, 6), InitDatum(2009, 4, 30), false)});
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(nahrada(m, 1), nullptr);
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_EQ(nahrada(m, 1)->prac_dny, 3);
    EXPECT_EQ(nahrada(m, 2)->prac_dny, 4);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 2074);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13636);
    EXPECT_EQ(hodnota(m, 3004), 15710);
    EXPECT_EQ(hodnota(m, 3016), 887);
    EXPECT_EQ(hodnota(m, 3025), 614);
    EXPECT_EQ(hodnota(m, 3008), 3060);
    EXPECT_EQ(hodnota(m, 5099), 13219);
    EXPECT_EQ(pojistneOrg(m, 6006), 3409);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1227);
}

// The absence engine splits a sickness into the employer's period and the benefit period, and
// at the end of the first month.
TEST_F(CelyMesicNemocTest, EmployersPeriodOf2009IsFourteenDays)
{
    CBoInterval09 interval;
    novyInterval(interval, 3, 2009, InitDatum(2009, 3, 23), InitDatum(2009, 4, 30));
    // 23 March + 14 days: the employer's period ends on 5 April.
    ASSERT_EQ(interval.m_casti.size(), 3u);
    EXPECT_EQ(interval.m_casti[0].druh, 1);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[0].konec, InitDatum(2009, 3, 31)));
    EXPECT_EQ(interval.m_casti[1].druh, 1);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[1].konec, InitDatum(2009, 4, 5)));
    EXPECT_EQ(interval.m_casti[2].druh, 2);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[2].zacatek, InitDatum(2009, 4, 6)));
}

// An incapacity that began in 2010 has the same employer's period of 14 calendar days: 22
// March (day 1) to 31 March are days 1 to 10, 1 to 4 April days 11 to 14, the benefit from 5
// April.
TEST_F(CelyMesicNemocTest, EmployersPeriodOf2010IsFourteenDays)
{
    CBoInterval09 interval;
    novyInterval(interval, 3, 2010, InitDatum(2010, 3, 22), InitDatum(2010, 4, 30));
    ASSERT_EQ(interval.m_casti.size(), 3u);
    EXPECT_EQ(interval.m_casti[0].druh, 1);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[0].konec, InitDatum(2010, 3, 31)));
    EXPECT_EQ(interval.m_casti[1].druh, 1);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[1].konec, InitDatum(2010, 4, 4)));
    EXPECT_EQ(interval.m_casti[2].druh, 2);
    EXPECT_TRUE(IsDatumEqual(interval.m_casti[2].zacatek, InitDatum(2010, 4, 5)));
}
