#include "common/CAoObdobi.h"
#include "common/CAoPojPPInfo.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Item 6000 flags: overrides the relation, social, health, tax, minimum base, sickness, social
// decided, health decided.
constexpr quint16 kPoj09Plna =
    0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0100 | 0x0200 | 0x0400;
// Pension insurance only: no sickness insurance.
constexpr quint16 kPoj09Duchodove = kPoj09Plna & ~0x0100;

CBoMzdaS Poj09Polozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                      qint32 pocdal = 0, quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod,
                    1);
}

CAoPojPPInfo Poj09Info(quint16 cislo, quint8 kod1, quint8 kod2, quint8 kod3, qint32 p3000 = 0,
                       qint32 p3002 = 0)
{
    CAoPojPPInfo info;
    info.cisloPp = cislo;
    info.kod1 = kod1;
    info.kod2 = kod2;
    info.kod3 = kod3;
    info.podil3000 = p3000;
    info.podil3002 = p3002;
    return info;
}

class Poj09Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
    }
    CBoPomerMes& Pomer(quint16 cislo) { return *m_mesic.FindPomer(cislo); }
    // The relation takes part with the flags of its item 6000 and is listed for social and
    // health insurance as the information says.
    void Ucast(quint16 cislo, quint16 priznaky, const CAoPojPPInfo& info)
    {
        Pomer(cislo).AddPolozka(Poj09Polozka(6000, 0, 0, 0, 0, priznaky));
        m_mesic.m_ucastSoc.push_back({info, &Pomer(cislo)});
        m_mesic.m_ucastZdr.push_back({info, &Pomer(cislo)});
    }
    void Pridej(quint16 cislo, const CBoMzdaS& polozka) { Pomer(cislo).AddPolozka(polozka); }
    // The stored month row of the relation: social and health bases.
    void Radek(quint16 cislo, int mesic, int rok, qint32 soc, qint32 zdr)
    {
        CAoPomerMesS radek;
        radek.mesic = quint16(mesic + 100 * (rok % 100));
        radek.spoj_odvodzakl = soc;
        radek.zpoj_odvodzakl = zdr;
        m_pomery[cislo - 1].AddMesRadek(radek);
    }
    void Spocti(const CAoObdobi& obdobi)
    {
        m_mesic.SetObdobi(obdobi);
        m_mesic.ComputePojisteniPomeru(m_kroky);
    }
    static const CBoMzdaS* Najdi(std::list<CBoMzdaS>& seznam, quint16 kod)
    {
        const auto it = std::find_if(seznam.begin(), seznam.end(),
                                     [kod](const CBoMzdaS& p) { return p.GetKod() == kod; });
        return it == seznam.end() ? nullptr : &*it;
    }
    const CBoMzdaS* Vysledek(quint16 cislo, quint16 kod)
    {
        return Najdi(Pomer(cislo).m_vysledky, kod);
    }
    const CBoMzdaS* Mesicni(quint16 cislo, quint16 kod)
    {
        return Najdi(Pomer(cislo).m_polozky, kod);
    }

    CAoPracPomerS m_pomery[2] = {CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic{CAoObdobi(6, 2009)};
    CBoMzdyStroj m_stroj;
    CBoMzdyStrojKroky m_kroky{m_stroj};
};

// 20 000 base plus a contribution share of 1 is a premium base of 20 001: 6.5 % is 1 300.065,
// 25 % is 5 000.25, both rounded away from zero. The health base 10 000 with a health share of
// 1 is 10 001: 13.5 % is 1 350.135 → 1 351, the employee's third 450.33 → 451, the rest 900.
TEST_F(Poj09Test, PremiumsOf2009ThroughTheEngineSteps)
{
    Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1, 1, 1));
    // The social list hands over the share of 3000, the health list that of 3002.
    m_mesic.m_ucastSoc[0].info.podil3002 = 0;
    m_mesic.m_ucastZdr[0].info.podil3000 = 0;
    Pridej(1, Poj09Polozka(3015, 20000));
    Pridej(1, Poj09Polozka(3021, 10000));
    Spocti(CAoObdobi(6, 2009));

    const CBoMzdaS* soc = Vysledek(1, 3016);
    const CBoMzdaS* socOrg = Mesicni(1, 6006);
    ASSERT_TRUE(soc && socOrg);
    EXPECT_EQ(soc->hodnota, 1301);
    EXPECT_EQ(soc->GetPocJed(), 20001);
    EXPECT_EQ(socOrg->hodnota, 5001);
    EXPECT_EQ(socOrg->GetSazba(), 20001);
    // A relation with sickness insurance pays the full social insurance, no pension items.
    EXPECT_EQ(Vysledek(1, 3019), nullptr);
    EXPECT_EQ(Mesicni(1, 6007), nullptr);

    const CBoMzdaS* zdr = Vysledek(1, 3025);
    const CBoMzdaS* zdrOrg = Mesicni(1, 6008);
    ASSERT_TRUE(zdr && zdrOrg);
    EXPECT_EQ(zdr->hodnota, 451);
    EXPECT_EQ(zdr->GetPocJed(), 10001);
    EXPECT_EQ(zdrOrg->GetPocJed(), 1351);
    EXPECT_EQ(zdrOrg->hodnota, 900);
    EXPECT_EQ(zdrOrg->GetSazba(), 10001);
    // The shares landed in the contribution items: social 3000, health 3002.
    ASSERT_NE(Vysledek(1, 3000), nullptr);
    EXPECT_EQ(Vysledek(1, 3000)->GetPocJed(), 1);
    ASSERT_NE(Vysledek(1, 3002), nullptr);
    EXPECT_EQ(Vysledek(1, 3002)->GetPocDal(), 1);

    // Computed again with the shares gone, the contribution items go and the premiums follow.
    m_mesic.m_ucastSoc[0].info.podil3000 = 0;
    m_mesic.m_ucastZdr[0].info.podil3002 = 0;
    Spocti(CAoObdobi(6, 2009));
    EXPECT_EQ(Vysledek(1, 3000), nullptr);
    EXPECT_EQ(Vysledek(1, 3002), nullptr);
    EXPECT_EQ(Vysledek(1, 3016)->hodnota, 1300);
    EXPECT_EQ(Mesicni(1, 6006)->hodnota, 5000);
    EXPECT_EQ(Vysledek(1, 3025)->hodnota, 450);
    EXPECT_EQ(Mesicni(1, 6008)->hodnota, 900);
}

TEST_F(Poj09Test, PensionOnlyRelationPaysThePensionRates)
{
    Ucast(1, kPoj09Duchodove, Poj09Info(1, 0, 1, 1));
    Pridej(1, Poj09Polozka(3015, 10000));
    Pridej(1, Poj09Polozka(3018, 10000));
    Spocti(CAoObdobi(6, 2009));
    ASSERT_NE(Vysledek(1, 3019), nullptr);
    EXPECT_EQ(Vysledek(1, 3019)->hodnota, 650);
    EXPECT_EQ(Mesicni(1, 6007)->hodnota, 2150);
    EXPECT_EQ(Vysledek(1, 3016), nullptr);
    EXPECT_EQ(Mesicni(1, 6006), nullptr);
}

// The health split for the employee-alone part P and the employer-alone part S (3022, 3023).
TEST_F(Poj09Test, HealthSplitByTheParts)
{
    struct Pripad
    {
        qint32 zaklad, prac, zam;
        qint32 celkem, zamestnanec, zamestnavatel;
    };
    const Pripad pripady[] = {
        {10000, 0, 0, 1350, 450, 900},
        {10001, 0, 0, 1351, 451, 900},
        // the whole base the employer's alone: the employee pays nothing
        {10000, 0, 10000, 1350, 0, 1350},
        // the whole base the employee's alone: 450 + 900
        {10000, 10000, 0, 1350, 1350, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prac - p.zam);
        CBoPomerMes& pm = Pomer(1);
        pm.m_vysledky.clear();
        pm.m_polozky.clear();
        m_mesic.m_ucastSoc.clear();
        m_mesic.m_ucastZdr.clear();
        Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1));
        if (p.zaklad)
            Pridej(1, Poj09Polozka(3021, p.zaklad));
        if (p.prac)
            Pridej(1, Poj09Polozka(3022, p.prac));
        if (p.zam)
            Pridej(1, Poj09Polozka(3023, p.zam));
        Spocti(CAoObdobi(6, 2009));
        ASSERT_NE(Mesicni(1, 6008), nullptr);
        EXPECT_EQ(Mesicni(1, 6008)->GetPocJed(), p.celkem);
        EXPECT_EQ(Vysledek(1, 3025)->hodnota, p.zamestnanec);
        EXPECT_EQ(Mesicni(1, 6008)->hodnota, p.zamestnavatel);
        EXPECT_EQ(Mesicni(1, 6008)->GetCisloStred(), p.prac);
        EXPECT_EQ(Mesicni(1, 6008)->GetCisloCinnost(), p.zam);
    }
}

// 2010: January to May stored 1 700 000 of social and of health base, June brings 20 000 in
// relation 1: only 7 048 is left under 1 707 048; relation 2, listed after it, gets nothing.
TEST_F(Poj09Test, AnnualMaximumOf2010AcrossTwoRelations)
{
    Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1));
    Ucast(2, kPoj09Plna, Poj09Info(2, 1, 1, 1));
    for (int m = 1; m <= 5; ++m)
        Radek(1, m, 2010, 340000, 340000);
    Radek(1, 6, 2010, 999999, 999999); // the month itself does not count
    Pridej(1, Poj09Polozka(3015, 20000));
    Pridej(1, Poj09Polozka(3021, 20000));
    Pridej(2, Poj09Polozka(3015, 10000));
    Pridej(2, Poj09Polozka(3021, 10000));
    Spocti(CAoObdobi(6, 2010));

    EXPECT_EQ(Mesicni(1, 6006)->GetSazba(), 7048);
    EXPECT_EQ(Mesicni(1, 6006)->hodnota, 1762);
    EXPECT_EQ(Vysledek(1, 3016)->GetPocJed(), 20000); // the base shown stays whole
    EXPECT_EQ(Vysledek(1, 3016)->hodnota, 459);       // 458.12 rounded away from zero
    EXPECT_EQ(Mesicni(1, 6008)->GetSazba(), 7048);
    EXPECT_EQ(Mesicni(1, 6008)->GetPocJed(), 952); // 951.48

    EXPECT_EQ(Mesicni(2, 6006)->GetSazba(), 0);
    EXPECT_EQ(Vysledek(2, 3016)->hodnota, 0);
    EXPECT_EQ(Vysledek(2, 3016)->GetPocJed(), 10000);
    EXPECT_EQ(Mesicni(2, 6008)->GetSazba(), 0);
    EXPECT_EQ(Vysledek(2, 3025)->GetPocJed(), 10000);
}

// A relation month under the minimum health base with a base of 5 000: the minimum is the
// minimum wage of 2009 and 2010, 8 000 Kč for a whole month of the relation, so the top-up of
// 3 000 is the employee's alone in 2009; from 2010 the employer pays the part that its own
// obstacles (absence 2007) cover. Only the first fully insured relation carries it.
TEST_F(Poj09Test, TopUpToTheMinimumHealthBase)
{
    struct Pripad
    {
        CAoObdobi obdobi;
        qint32 prekazka;
        qint32 prac, zam, zamestnanec, zamestnavatel;
    };
    const Pripad pripady[] = {
        // B 8 000: total 1 080; employee 360 + 3 000 × 9 % = 630
        {CAoObdobi(6, 2009), 1000, 3000, 0, 630, 450},
        // P 2 000, S 1 000: 360 − 45 + 180 = 495
        {CAoObdobi(6, 2010), 1000, 2000, 1000, 495, 585},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi.GetRok());
        for (quint16 c : {1, 2}) {
            Pomer(c).m_vysledky.clear();
            Pomer(c).m_polozky.clear();
            Pomer(c).m_neprit.clear();
        }
        m_mesic.m_ucastSoc.clear();
        m_mesic.m_ucastZdr.clear();
        Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1));
        Ucast(2, kPoj09Plna, Poj09Info(2, 1, 1, 1));
        Pridej(1, Poj09Polozka(3021, 5000));
        CBoNeprS prekazka;
        prekazka.SetKod(2007);
        prekazka.SetSazbaExt(p.prekazka);
        Pomer(1).AddNeprit(prekazka);
        Spocti(p.obdobi);

        const CBoMzdaS* min = Vysledek(1, 3027);
        ASSERT_NE(min, nullptr);
        EXPECT_EQ(min->GetPocJed(), 3000);
        EXPECT_EQ(min->GetPriznaky(), 0x0400);
        EXPECT_EQ(Mesicni(1, 6008)->GetSazba(), 8000);
        EXPECT_EQ(Mesicni(1, 6008)->GetCisloStred(), p.prac);
        EXPECT_EQ(Mesicni(1, 6008)->GetCisloCinnost(), p.zam);
        EXPECT_EQ(Vysledek(1, 3025)->hodnota, p.zamestnanec);
        EXPECT_EQ(Mesicni(1, 6008)->hodnota, p.zamestnavatel);
        EXPECT_EQ(Vysledek(1, 3025)->GetPocJed(), 5000); // the shown base is the own base
        EXPECT_EQ(Vysledek(2, 3027), nullptr);
        EXPECT_EQ(Mesicni(2, 6008), nullptr);
    }
}

// The employee month's item 3014 makes 4 000 of the health base state-paid: the relation's
// employer base is 10 000 - 4 000 = 6 000, and the employee pays a third of 13.5 % of 6 000.
TEST_F(Poj09Test, StatePaidPartOfTheHealthBase)
{
    Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1));
    m_mesic.InsertPolozka(Poj09Polozka(3014, 0, 0, 4000));
    Pridej(1, Poj09Polozka(3021, 10000));
    Spocti(CAoObdobi(6, 2009));
    ASSERT_NE(Vysledek(1, 3024), nullptr);
    EXPECT_EQ(Vysledek(1, 3024)->GetPocJed(), 4000);
    EXPECT_EQ(Mesicni(1, 6008)->GetSazba(), 6000);
    EXPECT_EQ(Vysledek(1, 3025)->GetPocJed(), 10000);
    EXPECT_EQ(Vysledek(1, 3025)->hodnota, 270); // 810 / 3

    // Without the state's part the item goes.
    m_mesic.m_dane.clear();
    Spocti(CAoObdobi(6, 2009));
    EXPECT_EQ(Vysledek(1, 3024), nullptr);
    EXPECT_EQ(Mesicni(1, 6008)->GetSazba(), 10000);
}

TEST_F(Poj09Test, OverpaymentOfAnEarlierPeriodIsSetOff)
{
    struct Pripad
    {
        qint32 zaklad, preplatek, zbyva, pouzito;
    };
    const Pripad pripady[] = {{6000, 10000, 0, 6000}, {12000, 10000, 2000, 10000}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        Pomer(1).m_vysledky.clear();
        Pomer(1).m_polozky.clear();
        m_mesic.m_ucastSoc.clear();
        m_mesic.m_ucastZdr.clear();
        Ucast(1, kPoj09Plna, Poj09Info(1, 1, 1, 1));
        Pridej(1, Poj09Polozka(3015, p.zaklad));
        Pridej(1, Poj09Polozka(3017, 0, 0, p.preplatek));
        Spocti(CAoObdobi(6, 2009));
        EXPECT_EQ(Mesicni(1, 6006)->GetSazba(), p.zbyva);
        EXPECT_EQ(Vysledek(1, 3017)->GetSazba(), p.pouzito);
        EXPECT_EQ(Vysledek(1, 3016)->GetPocJed(), p.zaklad);
    }
}

TEST_F(Poj09Test, RelationThatDoesNotPayOrHasAFixedItem)
{
    // Item 6000 without the social decision: no premium items stay.
    Ucast(1, kPoj09Plna & ~0x0200, Poj09Info(1, 1, 1, 1));
    Pridej(1, Poj09Polozka(3015, 5000));
    Pridej(1, Poj09Polozka(3016, 325, 0, 5000));
    Pridej(1, Poj09Polozka(6006, 1250, 5000));
    Spocti(CAoObdobi(6, 2009));
    EXPECT_EQ(Vysledek(1, 3016), nullptr);
    EXPECT_EQ(Mesicni(1, 6006), nullptr);

    // A fixed item keeps a negative base, and its premium is rounded away from zero.
    Pomer(1).m_vysledky.clear();
    Pridej(1, Poj09Polozka(3015, -1001));
    Pridej(1, Poj09Polozka(3016, 0, 0, 0, 0, 0x0002));
    Spocti(CAoObdobi(6, 2009));
    ASSERT_NE(Vysledek(1, 3016), nullptr);
    EXPECT_EQ(Vysledek(1, 3016)->GetPocJed(), -1001);
    EXPECT_EQ(Vysledek(1, 3016)->hodnota, -66); // -65.065
    EXPECT_EQ(Mesicni(1, 6006)->GetSazba(), -1001);
}

TEST(Poj09PomocneTest, PremiumAndSetOffRules)
{
    EXPECT_EQ(CBoPomerMes::GetPojistneSazbou(20001, 650), 1301);
    EXPECT_EQ(CBoPomerMes::GetPojistneSazbou(-20001, 650), -1301);
    EXPECT_EQ(CBoPomerMes::GetPojistneSazbou(20000, 650), 1300);
    qint64 pouzito = -1;
    EXPECT_EQ(CBoPomerMes::OdectiPreplatek(pouzito, -500, 1000, true), -500);
    EXPECT_EQ(pouzito, 0);
    EXPECT_EQ(CBoPomerMes::OdectiPreplatek(pouzito, -500, 1000, false), -1500);
    EXPECT_EQ(pouzito, 1000);
}

TEST(Poj09PomocneTest, BeforeTheYear2009NothingIsComputed)
{
    CAoPracPomerS pomer(1);
    CBoPracMes mesic{CAoObdobi(6, 2008)};
    CBoPomerMes& pm = mesic.AddPomerMes(&pomer);
    pm.AddPolozka(Poj09Polozka(6000, 0, 0, 0, 0, kPoj09Plna));
    pm.AddPolozka(Poj09Polozka(3015, 20000));
    pm.SpoctiSocPojZaklad(CAoObdobi(6, 2008), &mesic);
    pm.SpoctiZdrPojZaklad(CAoObdobi(6, 2008), &mesic);
    pm.SpoctiSocPojZaklad(CAoObdobi(6, 2009), nullptr);
    EXPECT_EQ(pm.m_vysledky.size(), 1u);
    EXPECT_EQ(pm.m_polozky.size(), 1u);
}

// The employee month's running contribution amounts go to the first relation that qualifies.
TEST_F(Poj09Test, ContributionsGoToTheFirstQualifyingRelation)
{
    for (quint16 c : {1, 2}) {
        Pridej(c, Poj09Polozka(6000, 0, 0, 0, 0, kPoj09Plna));
        Pridej(c, Poj09Polozka(3015, 10000));
    }
    qint32 p0 = 100, p1 = 200, p2 = 300;
    const CAoPojPPInfo prvni = Pomer(1).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic);
    const CAoPojPPInfo druhy = Pomer(2).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic);
    EXPECT_EQ(prvni.podil3000 + prvni.podil3001 + prvni.podil3002, 600);
    EXPECT_EQ(prvni.kod3, 1);
    EXPECT_EQ(druhy.podil3000 + druhy.podil3001 + druhy.podil3002, 0);
    EXPECT_EQ(druhy.zaklad, 10000);
    EXPECT_EQ(druhy.kod3, 1);
    EXPECT_EQ(p0 + p1 + p2, 0);

    // Relation flag 0x0080 keeps the first relation from the 3000 amount only.
    m_pomery[0].zapoc_trvale = 0x0080;
    p0 = 100, p1 = 200, p2 = 300;
    const CAoPojPPInfo bez3000 = Pomer(1).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic);
    EXPECT_EQ(bez3000.podil3000, 0);
    EXPECT_EQ(bez3000.podil3001, 200);
    EXPECT_EQ(bez3000.podil3002, 300);
    EXPECT_EQ(p0, 100);
    EXPECT_EQ(Pomer(2).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic).podil3000, 100);

    // Without the distribution nothing is taken.
    p0 = 100;
    EXPECT_EQ(Pomer(2).GetPojPPInfoSoc({}, true, p0, p1, p2, m_mesic).podil3000, 0);
    EXPECT_EQ(p0, 100);
}

TEST_F(Poj09Test, PensionOnlyRelationIsDecidedFromTheYearsLimit)
{
    struct Pripad
    {
        CAoObdobi obdobi;
        qint32 zaklad;
        bool rozhodnuto;
    };
    const Pripad pripady[] = {{CAoObdobi(6, 2009), 5899, false},
                              {CAoObdobi(6, 2009), 5900, true},
                              {CAoObdobi(6, 2010), 5999, false},
                              {CAoObdobi(6, 2010), 6000, true}};
    Pridej(1, Poj09Polozka(6000, 0, 0, 0, 0, kPoj09Duchodove));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        Pomer(1).m_vysledky.clear();
        // 100 of the base comes from the running amount of 3002.
        Pridej(1, Poj09Polozka(3018, p.zaklad - 100));
        m_mesic.SetObdobi(p.obdobi);
        qint32 p0 = 0, p1 = 0, p2 = 100;
        const CAoPojPPInfo info = Pomer(1).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic);
        EXPECT_EQ(info.kod1, 0);
        EXPECT_EQ(info.kod2, 1);
        EXPECT_EQ(info.kod3, p.rozhodnuto ? 1 : 0);
        EXPECT_EQ(info.podil3002, p.rozhodnuto ? 100 : 0);
    }
}

TEST_F(Poj09Test, PositionOfTheRelationInTheMonth)
{
    Pridej(1, Poj09Polozka(6000, 0, 0, 0, 0, kPoj09Plna));
    CAoPracPomerS& pomer = m_pomery[0];
    qint32 p0 = 0, p1 = 0, p2 = 0;

    // From the first to the last day: the whole month.
    pomer.praczac = InitDatum(2009, 6, 1);
    pomer.prackon = InitDatum(2009, 6, 30);
    EXPECT_EQ(Pomer(1).GetStavVMesici(CAoObdobi(6, 2009)), 0);
    CAoPojPPInfo info = Pomer(1).GetPojPPInfoZdr({}, false, p0, p1, p2, m_mesic);
    EXPECT_EQ(info.poloha, 0);
    EXPECT_EQ(info.dny, 30);

    // Beginning on the 10th: 21 days from its start.
    pomer.praczac = InitDatum(2009, 6, 10);
    pomer.prackon = InitDatumNull();
    info = Pomer(1).GetPojPPInfoZdr({}, false, p0, p1, p2, m_mesic);
    EXPECT_EQ(info.poloha, 1);
    EXPECT_EQ(info.dny, 21);
    EXPECT_EQ(GetDatumInt(info.datumZac), GetDatumInt(InitDatum(2009, 6, 10)));

    // Ended in May with no base: state 4 and not decided, the end date kept.
    pomer.praczac = InitDatum(2009, 1, 1);
    pomer.prackon = InitDatum(2009, 5, 15);
    info = Pomer(1).GetPojPPInfoZdr({}, false, p0, p1, p2, m_mesic);
    EXPECT_EQ(info.poloha, 4);
    EXPECT_EQ(info.kod3, 0);
    EXPECT_EQ(GetDatumInt(info.datumKon), GetDatumInt(InitDatum(2009, 5, 15)));

    // Beginning after the next month: no information.
    pomer.praczac = InitDatum(2009, 8, 1);
    pomer.prackon = InitDatumNull();
    EXPECT_TRUE(Pomer(1).GetPojPPInfoZdr({}, false, p0, p1, p2, m_mesic).IsPrazdne());
}

TEST_F(Poj09Test, TheStateOfAMonthTheRelationStartsOrEndsIn)
{
    struct Pripad
    {
        COleDateTime zacatek;
        COleDateTime konec;
        qint8 stav;
    };
    const Pripad pripady[] = {
        {InitDatum(2009, 1, 1), InitDatum(2009, 6, 20), 2},  // ends within June
        {InitDatum(2009, 1, 1), InitDatum(2009, 6, 30), 0},  // ends on its last day
        {InitDatum(2009, 6, 10), InitDatum(2009, 6, 20), 3}, // starts and ends within it
        {InitDatum(2009, 6, 1), InitDatum(2009, 6, 20), 2},  // from its first day
        {InitDatum(2009, 6, 10), InitDatum(2009, 6, 30), 1}, // to its last day
        {InitDatum(2009, 6, 1), InitDatumNull(), 0},         // from its first day, open
        {InitDatum(2009, 6, 2), InitDatumNull(), 1},
    };
    for (const Pripad& p : pripady) {
        m_pomery[0].praczac = p.zacatek;
        m_pomery[0].prackon = p.konec;
        EXPECT_EQ(Pomer(1).GetStavVMesici(CAoObdobi(6, 2009)), p.stav)
            << GetDatumInt(p.zacatek) << " - " << GetDatumInt(p.konec);
    }
}

TEST_F(Poj09Test, TheRecordsTimeIsTheMonthsOwnTimeWorkedAndOvertime)
{
    // A time summary (6001) of the month: its number, minutes, further minutes and origin.
    const auto souhrn = [](quint8 cislo, qint32 minuty, qint32 dalsi, quint8 odkud = 0) {
        return CBoMzdaS(minuty, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, dalsi, 0, odkud, 6001, cislo);
    };
    Pridej(1, Poj09Polozka(6000, 0, 0, 0, 0, kPoj09Plna));
    Pridej(1, souhrn(1, 9600, 45));   // worked: its further minutes are not time
    Pridej(1, souhrn(2, 120, 30));    // overtime with further overtime minutes
    Pridej(1, souhrn(3, 500, 500));   // another number of the summary is no time
    Pridej(1, souhrn(1, 7000, 0, 1)); // one taken over from another month is not the month's
    m_pomery[0].praczac = InitDatum(2009, 1, 1);
    qint32 p0 = 0, p1 = 0, p2 = 0;
    // 9600 + 120 + 30
    EXPECT_EQ(Pomer(1).GetPojPPInfoSoc({}, false, p0, p1, p2, m_mesic).hodnota4, 9750);
    EXPECT_EQ(Pomer(1).GetPojPPInfoZdr({}, false, p0, p1, p2, m_mesic).hodnota4, 9750);
}

TEST_F(Poj09Test, ContinuityOfAnEarlierRelation)
{
    CAoPracPomerS& pomer = m_pomery[0];
    const CAoObdobi obdobi(6, 2009);
    EXPECT_FALSE(CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi)); // no insurance start
    pomer.nempzac = InitDatum(2009, 1, 1);
    EXPECT_TRUE(CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi));
    pomer.zapoc_mucast = 0x3; // both kinds of the type
    EXPECT_FALSE(CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi));
    pomer.zapoc_mucast = 0x2;
    pomer.nempzac = InitDatumNull();
    EXPECT_TRUE(CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi));
    pomer.zapoc_mesice = 0x0020; // no sickness insurance
    EXPECT_FALSE(CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi));
    EXPECT_FALSE(CBoPomerMes::IsPokracujeUcastPomeru2(pomer, obdobi));

    // Relation 2 begins within six months of the end of relation 1, which continues.
    pomer.zapoc_mesice = 0;
    pomer.praczac = InitDatum(2008, 1, 1);
    pomer.prackon = InitDatum(2009, 1, 31);
    m_mesic.m_ucastSoc.push_back({Poj09Info(1, 1, 1, 1), &Pomer(1)});
    EXPECT_TRUE(Pomer(2).IsNavazujePomer(m_mesic.m_ucastSoc, obdobi, 2, InitDatum(2009, 6, 1)));
    EXPECT_FALSE(
        Pomer(2).IsNavazujePomer(m_mesic.m_ucastSoc, CAoObdobi(8, 2009), 2, InitDatum(2009, 8, 1)));
}

TEST_F(Poj09Test, ReadersOfTheInsuranceItems)
{
    CBoPomerMes& pm = Pomer(1);
    CBoMzdaS druha = Poj09Polozka(3016, 0, 0, 2000);
    druha.SetCislo(2);
    CBoMzdaS kveten = Poj09Polozka(3016, 0, 0, 500);
    kveten.SetOdkud(5);
    for (const CBoMzdaS& p : {Poj09Polozka(3016, 0, 0, 10000), druha, kveten})
        pm.AddPolozka(p);
    EXPECT_EQ(pm.SumaDanPolozka3016(), 12000);
    EXPECT_EQ(pm.SumaDanPolozka3016(true), 12500);
    pm.m_vysledky.clear();

    pm.AddPolozka(Poj09Polozka(3014, 1));
    pm.AddPolozka(Poj09Polozka(3015, 1000, 5, 0, 0));
    pm.AddPolozka(Poj09Polozka(3021, 7));
    CBoMzdaS opravaPet = Poj09Polozka(3015, 100, 30);
    opravaPet.SetOdkud(5);
    opravaPet.cislo_stred = 4;
    pm.AddPolozka(opravaPet);
    CBoMzdaS opravaSedm = Poj09Polozka(3015, 100, 50);
    opravaSedm.SetOdkud(7);
    pm.AddPolozka(opravaSedm);
    // The own item by hodnota, the correction of May by sazba and cislo_stred, July not.
    EXPECT_EQ(pm.SumaZakladObdobi(CAoObdobi(6, 2009), 3015), 1000 + 34);

    qint32 prac = -1, zam = -1, zaklad = -1;
    EXPECT_EQ(pm.GetZdrPojMes(CAoObdobi(6, 2008), &zaklad, &prac, &zam, nullptr), 0);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(prac, -1); // left as it was before 2009
    EXPECT_EQ(zam, -1);
    EXPECT_EQ(pm.GetZakladDuchRok(CAoObdobi(6, 2008), true), 0);

    pm.SmazSocPolozky(true);
    EXPECT_EQ(pm.m_vysledky.size(), 5u);
    pm.SmazSocPolozky(false);
    EXPECT_EQ(Najdi(pm.m_vysledky, 3014)->hodnota, 1);
    EXPECT_EQ(Najdi(pm.m_vysledky, 3021)->hodnota, 7);
    EXPECT_EQ(Najdi(pm.m_vysledky, 3015)->GetOdkud(), 5); // only the own one went
    pm.SmazZdrPolozky(false);
    EXPECT_EQ(Najdi(pm.m_vysledky, 3021), nullptr);
}
} // namespace
