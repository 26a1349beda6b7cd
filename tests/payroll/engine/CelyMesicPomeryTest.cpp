// Whole employee months with two employment relations and with a shorter agreed working time,
// checked against values worked out by hand from the statutory rules of the month's year.

#include "CelyMesicFixture.h"
#include "common/DatumInline.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

class CelyMesicPomeryTest : public CelyMesicFixture
{
};

} // namespace

// March 2009, two full-time relations at one employer with 20 000 and 8 000 Kč: their bases
// are added, 28 000. Social 6.5 % = 1 820, employer 25 % = 7 000; health 13.5 % = 3 780, the
// employee's third 1 260, the employer 2 520. Super-gross 28 000 + 7 000 + 2 520 = 37 520,
// rounded up to 37 600; advance 15 % = 5 640, less the basic relief 2 070 = 3 570.
// Net 28 000 - 1 820 - 1 260 - 3 570 = 21 350.
TEST_F(CelyMesicPomeryTest, TwoRelationsOfMarch2009)
{
    Pomer prvni;
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 8000;
    CBoMzdyStroj& s = spocitej(3, 2009, {prvni, druhy});
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(polozka(m, 1, kPlat), nullptr);
    ASSERT_NE(polozka(m, 2, kPlat), nullptr);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 20000);
    EXPECT_EQ(polozka(m, 2, kPlat)->hodnota, 8000);
    EXPECT_EQ(hodnota(m, 3004), 28000);
    EXPECT_EQ(hodnota(m, 3016), 1820);
    EXPECT_EQ(hodnota(m, 3025), 1260);
    EXPECT_EQ(hodnota(m, 3008), 5640);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 21350);
    ASSERT_NE(m.FindPolozka6006(), nullptr);
    ASSERT_NE(m.FindPolozka6008(), nullptr);
    EXPECT_EQ(pojistneOrg(m, 6006), 7000);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 2520);
}

// March 2010, 15 000 Kč full time and a shortened relation (240 of 480 minutes a day) whose
// full-time wage is 12 345 Kč: 12 345 x 240 / 480 = 6 172.50, rounded half away to 6 173.
// Bases 21 173: social 6.5 % = 1 376.245, up to 1 377; employer 25 % = 5 293.25, up to 5 294;
// health 13.5 % = 2 858.355, up to 2 859, the employee's third 953, the employer 1 906.
// Super-gross 21 173 + 5 294 + 1 906 = 28 373, up to 28 400; advance 4 260 - 2 070 = 2 190.
// Net 21 173 - 1 377 - 953 - 2 190 = 16 653.
TEST_F(CelyMesicPomeryTest, FullTimeAndHalfTimeRelationsOfMarch2010)
{
    Pomer prvni;
    prvni.mzda = 15000;
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 12345;
    druhy.sjednany = 240;
    druhy.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2010, {prvni, druhy});
    CBoPracMes& m = s.m_mesic;
    ASSERT_NE(polozka(m, 2, kPlat), nullptr);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 15000);
    EXPECT_EQ(polozka(m, 2, kPlat)->hodnota, 6173);
    EXPECT_EQ(hodnota(m, 3004), 21173);
    EXPECT_EQ(hodnota(m, 3016), 1377);
    EXPECT_EQ(hodnota(m, 3025), 953);
    EXPECT_EQ(hodnota(m, 3008), 4260);
    EXPECT_EQ(hodnota(m, 3070), -2070);
    EXPECT_EQ(hodnota(m, 5099), 16653);
    ASSERT_NE(m.FindPolozka6006(), nullptr);
    ASSERT_NE(m.FindPolozka6008(), nullptr);
    EXPECT_EQ(pojistneOrg(m, 6006), 5294);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1906);
}

// March 2010, a half-time relation (240 of 480 minutes) with a full-time wage of 20 000 Kč.
// March 2010 has 23 working days: the agreed fund 23 x 240 = 5 520 minutes, the full-time fund
// 23 x 480 = 11 040. Wage 20 000 x 240 / 480 = 10 000. Social 650, employer 2 500; health
// 1 350, the employee 450, the employer 900. Super-gross 10 000 + 2 500 + 900 = 13 400, advance
// 2 010, fully covered by the basic relief (2 010 of its 2 070 used). Net 10 000 - 650 - 450 =
// 8 900.
TEST_F(CelyMesicPomeryTest, HalfTimeOfMarch2010)
{
    Pomer p;
    p.sjednany = 240;
    p.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2010, {p});
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 5520);
    EXPECT_EQ(cas->hodnota, 5520);
    EXPECT_EQ(cas->cislo_stred, 11040);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 10000);
    EXPECT_EQ(hodnota(m, 3016), 650);
    EXPECT_EQ(hodnota(m, 3025), 450);
    EXPECT_EQ(hodnota(m, 3008), 2010);
    EXPECT_EQ(hodnota(m, 3070), -2010);
    EXPECT_EQ(hodnota(m, 5099), 8900);
    EXPECT_EQ(pojistneOrg(m, 6006), 2500);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 900);
}

// March 2009, a quarter-time relation (120 of 480 minutes) with a full-time wage of 20 000 Kč:
// 5 000 Kč, below the minimum health-insurance base of 8 000 (the minimum wage). Health 13.5 %
// of 5 000 = 675, the employee's third 225 and the employer 450; the employee pays besides the
// whole premium of the difference, 13.5 % of 3 000 = 405: 630 in all. Social 325, employer
// 1 250. Super-gross 5 000 + 1 250 + 450 = 6 700, advance 1 005, covered by the relief.
// Net 5 000 - 325 - 630 = 4 045.
TEST_F(CelyMesicPomeryTest, QuarterTimeBelowTheMinimumHealthBaseOfMarch2009)
{
    Pomer p;
    p.sjednany = 120;
    p.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2009, {p});
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 5000);
    EXPECT_EQ(hodnota(m, 3016), 325);
    EXPECT_EQ(hodnota(m, 3025), 630);
    EXPECT_EQ(hodnota(m, 3008), 1005);
    EXPECT_EQ(hodnota(m, 5099), 4045);
    EXPECT_EQ(pojistneOrg(m, 6006), 1250);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 450);
}

// June (30 days), the same quarter-time relation of 5 000 Kč for an employee who reaches the
// retirement date on the 16th: the minimum health base (8 000, the minimum wage of 2008 and of
// 2010) applies to the 15 days before it only, 8 000 x 15 / 30 = 4 000, which the base of 5 000
// exceeds, so there is no top-up, under the 2009 rules (item 3027) as under those before: health
// 13.5 % of 5 000 = 675, the employee's third 225, the employer 450. Counted over the whole
// month, the difference of 3 000 would cost the employee 13.5 % = 405 more.
TEST_F(CelyMesicPomeryTest, TheMinimumHealthBaseEndsAtTheRetirementDate)
{
    for (const quint16 rok : {2010, 2008}) {
        SCOPED_TRACE(rok);
        Pomer p;
        p.sjednany = 120;
        p.druh = 1;
        CBoMzdyStroj& s = spocitej(6, rok, {p}, [rok](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.duchod_nar = InitDatum(rok, 6, 16);
        });
        CBoPracMes& m = s.m_mesic;
        EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 5000);
        EXPECT_EQ(hodnota(m, 3025), 225);
        EXPECT_EQ(m.FindPolozka6008()->hodnota, 450);
        EXPECT_EQ(polozka(m, 1, 3027), nullptr);
    }
}

// March 2009, two full-time relations of 10 001 Kč each. The premiums are computed and rounded
// up for each relation on its own: social 6.5 % = 650.07, up to 651, twice 1 302 (from the sum
// 20 002 it would be 1 301); employer 25 % = 2 500.25, up to 2 501, twice 5 002; health 13.5 % =
// 1 350.14, up to 1 351, the employee's third 450.33, up to 451, twice 902, the employer 900,
// twice 1 800. Super-gross 20 002 + 5 002 + 1 800 = 26 804, up to 26 900; advance 4 035 -
// 2 070 = 1 965. Net 20 002 - 1 302 - 902 - 1 965 = 15 833.
TEST_F(CelyMesicPomeryTest, PremiumsAreRoundedForEachRelationOfMarch2009)
{
    Pomer prvni;
    prvni.mzda = 10001;
    Pomer druhy = prvni;
    druhy.cislo = 2;
    CBoMzdyStroj& s = spocitej(3, 2009, {prvni, druhy});
    CBoPracMes& m = s.m_mesic;
    for (quint16 cislo : {1, 2}) {
        SCOPED_TRACE(cislo);
        ASSERT_NE(polozka(m, cislo, 3016), nullptr);
        ASSERT_NE(polozka(m, cislo, 3025), nullptr);
        EXPECT_EQ(polozka(m, cislo, 3016)->hodnota, 651);
        EXPECT_EQ(polozka(m, cislo, 3025)->hodnota, 451);
    }
    EXPECT_EQ(hodnota(m, 3016), 1302);
    EXPECT_EQ(hodnota(m, 3025), 902);
    EXPECT_EQ(pojistneOrg(m, 6006), 5002);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1800);
    EXPECT_EQ(hodnota(m, 3008), 4035);
    EXPECT_EQ(hodnota(m, 5099), 15833);
}

// A public employer's relation whose salary step follows the tariff: five years of practice
// reach step 3 of class 4 (steps 1 and 2 last while the practice is under 2 and under 4
// years), so the month's tariff salary keyed by the relation is step 3's 17 000 Kč for the
// whole of March 2010, although the relation held step 1 when the month was computed. A
// relation whose step is kept by hand stays at step 1, 15 000 Kč.
TEST_F(CelyMesicPomeryTest, TheTariffStepFollowsThePracticeWhenTheMonthIsComputed)
{
    constexpr quint16 kTarif = 1032;
    const quint16 trida = MakeTridaId(4, 1);
    struct Pripad
    {
        quint16 zapocet;
        quint8 stupen;
        qint32 plat;
    };
    const Pripad pripady[] = {{0x0002, 3, 17000}, {0x0000, 1, 15000}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zapocet);
        Pomer pomer;
        pomer.mzda = 0;
        CBoMzdyStroj& s = spocitej(3, 2010, {pomer}, [&](CBoMzdyStroj& stroj) {
            definuj(kTarif, Vypocet::TARIF_MES, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
            CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();
            tarify.SetObdobi(CAoObdobi(3, 2010), CAoObdobi(1, 2010));
            PridejTarifTridy(trida, {15000, 16000, 17000}, {2, 4, 0});
            CAoPracPomerS& r = stroj.m_pomery.front();
            r.platova_trida = trida;
            r.platovy_stupen = 1;
            r.praxe_roku = 5;
            r.zapoc_trvale = p.zapocet;
            // The tariff salary takes its class and step from the relation (0x0002).
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(kTarif, 0, 0, 0x0002));
        });
        EXPECT_EQ(s.m_pomery.front().platovy_stupen, p.stupen);
        ASSERT_NE(polozka(s.m_mesic, 1, kTarif), nullptr);
        EXPECT_EQ(polozka(s.m_mesic, 1, kTarif)->hodnota, p.plat);
        s.ResetPracovnik();
    }
}

// March 2008, an irregular agreement without any income or hours: its days are not insured,
// except those of an absence during which the insurance goes on. Parental leave from the 10th
// without an end keeps the 22 days to the month's end, the state paying; unpaid leave from the
// 10th to the 20th for which nobody pays (payer bits 0x0410) and a holiday keep none. Unpaid
// leave whose insurance the employee pays (0x0400) gives the month an insured base, so the
// agreement is insured all 31 days.
TEST_F(CelyMesicPomeryTest, AnAgreementWithoutIncomeStaysInsuredOnlyInAnInsuredAbsence)
{
    constexpr quint16 kRodicovska = 2060;
    struct Pripad
    {
        const char* popis;
        quint16 kod;
        quint16 informace;
        bool otevrena;
        int dny;
        int prvni;
    };
    const Pripad pripady[] = {
        {"no absence", 0, 0, false, 0, 0},
        {"unpaid leave, the employee pays", kNeplacene, 0x0400, false, 31, 1},
        {"unpaid leave, nobody pays", kNeplacene, 0x0410, false, 0, 0},
        {"parental leave", kRodicovska, 0, true, 22, 10},
        {"holiday", kDovolena, 0, false, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // No working time agreed, so no hours worked either.
        Pomer dohoda;
        dohoda.mzda = 0;
        dohoda.sjednany = 0;
        CBoMzdyStroj& s = spocitej(3, 2008, {dohoda}, [&](CBoMzdyStroj& stroj) {
            definuj(kRodicovska, Vypocet::INT_RODP_MINNE, 0, CAoObdobi(3, 2008));
            stroj.m_pomery.front().druh = 5; // an irregular agreement before 2009
            if (p.kod != 0) {
                CBoNeprS n = nepritomnost(p.kod, 1, InitDatum(2008, 3, 10),
                                          p.otevrena ? InitDatumNull() : InitDatum(2008, 3, 20));
                n.informace = p.informace;
                stroj.m_mesic.FindPomer(1)->AddNeprit(n);
            }
        });
        std::array<quint8, 31> dny{};
        bool predchozi = false;
        bool dalsi = false;
        const CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        EXPECT_TRUE(mes.OznacDnyZdrPojisteni(s.m_mesic, CAoObdobi(3, 2008), predchozi, dalsi, dny));
        int pocet = 0;
        int prvni = 0;
        for (std::size_t d = 0; d < dny.size(); ++d) {
            pocet += dny[d];
            if (dny[d] != 0 && prvni == 0)
                prvni = int(d + 1);
        }
        EXPECT_EQ(pocet, p.dny);
        EXPECT_EQ(prvni, p.prvni);
        s.ResetPracovnik();
    }
}
