#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS poj2008TestPolozka(quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed,
                            qint32 pocdal = 0, quint16 informace = 0, quint8 odkud = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud,
                    kod, 1);
}

const CBoMzdaS* poj2008TestNajdi(const std::list<CBoMzdaS>& seznam, quint16 kod)
{
    for (const CBoMzdaS& p : seznam) {
        if (p.odkud == 0 && p.kod == kod)
            return &p;
    }
    return nullptr;
}

class Pojisteni2008PomerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_mesic.AddPomerMes(&m_pomer1);
        m_mesic.AddPomerMes(&m_pomer2);
    }
    CBoPomerMes& pomer(quint16 cislo = 1) { return *m_mesic.FindPomer(cislo); }
    const CBoMzdaS* vysledek(quint16 kod, quint16 cislo = 1)
    {
        return poj2008TestNajdi(pomer(cislo).m_vysledky, kod);
    }
    const CBoMzdaS* polozka(quint16 kod, quint16 cislo = 1)
    {
        return poj2008TestNajdi(pomer(cislo).m_polozky, kod);
    }

    CAoPracPomerS m_pomer1{1};
    CAoPracPomerS m_pomer2{2};
    const CAoObdobi m_obdobi{5, 2007};
    CBoPracMes m_mesic{m_obdobi};
};

} // namespace

// ---- social insurance of 2007: 8 % employee, 26 % employer ----

TEST_F(Pojisteni2008PomerTest, SocialPremiumsOfTheBaseAndContributionsRoundUp)
{
    struct Pripad
    {
        qint32 zaklad;
        qint32 prispevek; // social part of item 3000
        qint32 zamestnanec;
        qint32 organizace;
    } pripady[] = {
        {10000, 0, 800, 2600},
        {10001, 0, 801, 2601}, // 800.08 and 2600.26 rounded up
        {10000, 1500, 920, 2990},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad + p.prispevek);
        pomer().m_vysledky.clear();
        pomer().m_polozky.clear();
        pomer().AddPolozka(poj2008TestPolozka(3015, 0, 0, p.zaklad));
        if (p.prispevek)
            pomer().AddPolozka(poj2008TestPolozka(3000, 0, 0, p.prispevek));
        pomer().SpoctiSocPojistne(m_obdobi, m_mesic);
        ASSERT_NE(vysledek(3016), nullptr);
        EXPECT_EQ(vysledek(3016)->hodnota, p.zamestnanec);
        EXPECT_EQ(vysledek(3016)->pocjed, p.zaklad + p.prispevek);
        ASSERT_NE(polozka(6006), nullptr);
        EXPECT_EQ(polozka(6006)->hodnota, p.organizace);
        EXPECT_EQ(polozka(6006)->sazba, p.zaklad + p.prispevek);
        EXPECT_EQ(pomer().GetSocPojistne(m_obdobi), p.zamestnanec);
    }
}

TEST_F(Pojisteni2008PomerTest, SocialOverpaymentIsClippedUnlessNegativeBasesAllowed)
{
    pomer().AddPolozka(poj2008TestPolozka(3015, 0, 0, 2000));
    pomer().AddPolozka(poj2008TestPolozka(3017, 0, 0, 3000));
    pomer().AddPolozka(poj2008TestPolozka(6006, 999, 5000, 0));
    pomer().SpoctiSocPojistne(m_obdobi, m_mesic);
    EXPECT_EQ(vysledek(3017)->sazba, 2000);
    ASSERT_NE(vysledek(3016), nullptr);
    EXPECT_EQ(vysledek(3016)->hodnota, 0);
    EXPECT_EQ(vysledek(3016)->pocjed, 2000);
    EXPECT_EQ(polozka(6006), nullptr);

    // With the flag the whole overpayment is set off and the premiums go negative.
    pomer().m_vysledky.clear();
    pomer().AddPolozka(poj2008TestPolozka(3015, 0, 0, 2000));
    pomer().AddPolozka(poj2008TestPolozka(3016, 0, 0, 0, 0, 0x0002));
    pomer().AddPolozka(poj2008TestPolozka(3017, 0, 0, 3000));
    pomer().SpoctiSocPojistne(m_obdobi, m_mesic);
    EXPECT_EQ(vysledek(3017)->sazba, 3000);
    EXPECT_EQ(vysledek(3016)->hodnota, -80);
    ASSERT_NE(polozka(6006), nullptr);
    EXPECT_EQ(polozka(6006)->hodnota, -260);
    EXPECT_EQ(polozka(6006)->sazba, -1000);
}

TEST_F(Pojisteni2008PomerTest, SocialItemsGoWithoutBaseOrParticipation)
{
    // An earlier pass left premiums; the base is gone now.
    pomer().AddPolozka(poj2008TestPolozka(3016, 800, 0, 10000));
    pomer().AddPolozka(poj2008TestPolozka(6006, 2600, 10000, 0));
    pomer().SpoctiSocPojistne(m_obdobi, m_mesic);
    EXPECT_EQ(vysledek(3016), nullptr);
    EXPECT_EQ(polozka(6006), nullptr);

    // 2008 keeps no social premium per relation; the overpayment item stays.
    const CAoObdobi rok2008(5, 2008);
    pomer().AddPolozka(poj2008TestPolozka(3016, 800, 0, 10000));
    pomer().AddPolozka(poj2008TestPolozka(3017, 0, 0, 100));
    pomer().AddPolozka(poj2008TestPolozka(6006, 2600, 10000, 0));
    pomer().AddPolozka(poj2008TestPolozka(3015, 0, 0, 10000));
    pomer().SpoctiSocPojistne(rok2008, m_mesic);
    EXPECT_EQ(vysledek(3016)->hodnota, 800);
    pomer().ZrusSocPojistne08(rok2008, m_mesic);
    EXPECT_EQ(vysledek(3016), nullptr);
    EXPECT_EQ(polozka(6006), nullptr);
    EXPECT_NE(vysledek(3017), nullptr);
    EXPECT_EQ(pomer().GetSocPojistne(rok2008), 0);
}

// ---- health insurance of 2007: 13.5 %, of which the employee 4.5 % and the employer 9 % ----

TEST_F(Pojisteni2008PomerTest, HealthPremiumSplitsByWhoPaysWhichPart)
{
    struct Pripad
    {
        const char* nazev;
        qint32 celkem;
        qint32 pracovnik;     // 3022
        qint32 zamestnavatel; // 3023
        qint32 minimum;
        qint32 pojistne;
        qint32 zamestnanec;
    } pripady[] = {
        {"common", 20000, 0, 0, 0, 2700, 900},
        {"employer only", 20000, 0, 20000, 0, 2700, 0},
        {"worker part", 20000, 5000, 0, 0, 2700, 1350},
        {"rounded up", 10001, 0, 0, 0, 1351, 451},
        // The employee pays the whole rate on the minimum-base addition: 225 + 405.
        {"minimum addition", 5000, 0, 0, 3000, 1080, 630},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pomer().m_vysledky.clear();
        pomer().m_polozky.clear();
        pomer().AddPolozka(poj2008TestPolozka(3021, 0, 0, p.celkem));
        if (p.pracovnik)
            pomer().AddPolozka(poj2008TestPolozka(3022, 0, 0, p.pracovnik));
        if (p.zamestnavatel)
            pomer().AddPolozka(poj2008TestPolozka(3023, 0, 0, p.zamestnavatel));
        qint64 statni = 0;
        EXPECT_EQ(pomer().SpoctiZdrPojistne(m_obdobi, m_mesic, statni, p.minimum), p.celkem);
        ASSERT_NE(vysledek(3025), nullptr);
        EXPECT_EQ(vysledek(3025)->hodnota, p.zamestnanec);
        EXPECT_EQ(vysledek(3025)->pocjed, p.celkem);
        const CBoMzdaS* org = polozka(6008);
        ASSERT_NE(org, nullptr);
        EXPECT_EQ(org->pocjed, p.pojistne);
        EXPECT_EQ(org->hodnota, p.pojistne - p.zamestnanec);
        EXPECT_EQ(org->sazba, p.celkem + p.minimum);
        EXPECT_EQ(org->cislo_stred, p.pracovnik + p.minimum);
        EXPECT_EQ(org->cislo_cinnost, p.zamestnavatel);
        const CBoMzdaS* min = vysledek(3027);
        EXPECT_EQ(min ? min->pocjed : 0, p.minimum);
        if (min) {
            EXPECT_EQ(min->informace, 0x0400);
        }
        qint64 zaklad = 0;
        qint64 orgPojistne = 0;
        EXPECT_EQ(pomer().GetZdrPojistne(m_obdobi, &zaklad, &orgPojistne), p.zamestnanec);
        EXPECT_EQ(orgPojistne, p.pojistne - p.zamestnanec);
    }
}

TEST_F(Pojisteni2008PomerTest, StatePoolIsDrawnByTheRelationsInTurn)
{
    pomer(1).AddPolozka(poj2008TestPolozka(3021, 0, 0, 20000));
    pomer(2).AddPolozka(poj2008TestPolozka(3021, 0, 0, 15000));
    qint64 statni = 30000;
    EXPECT_EQ(pomer(1).SpoctiZdrPojistne(m_obdobi, m_mesic, statni, 0), 0);
    EXPECT_EQ(statni, 10000);
    EXPECT_EQ(vysledek(3024, 1)->pocjed, 20000);
    // No premium on a base the state pays entirely; the shown base stays.
    EXPECT_EQ(vysledek(3025, 1)->hodnota, 0);
    EXPECT_EQ(vysledek(3025, 1)->pocjed, 20000);
    EXPECT_EQ(polozka(6008, 1), nullptr);

    EXPECT_EQ(pomer(2).SpoctiZdrPojistne(m_obdobi, m_mesic, statni, 0), 5000);
    EXPECT_EQ(statni, 0);
    EXPECT_EQ(vysledek(3024, 2)->pocjed, 10000);
    EXPECT_EQ(vysledek(3025, 2)->hodnota, 225);
    EXPECT_EQ(polozka(6008, 2)->hodnota, 450);
    EXPECT_EQ(pomer(2).GetZdrZaklad(m_obdobi, false), 5000 + 10000);
}

TEST_F(Pojisteni2008PomerTest, HealthOverpaymentUsesOnlyTheCommonBaseWithoutFlag)
{
    pomer().AddPolozka(poj2008TestPolozka(3021, 0, 0, 20000));
    pomer().AddPolozka(poj2008TestPolozka(3026, 0, 0, 25000));
    qint64 statni = 0;
    pomer().SpoctiZdrPojistne(m_obdobi, m_mesic, statni, 0);
    EXPECT_EQ(vysledek(3026)->sazba, 20000);
    EXPECT_EQ(vysledek(3026)->cislo_stred, 0);
    ASSERT_NE(vysledek(3025), nullptr);
    EXPECT_EQ(vysledek(3025)->hodnota, 0);
    EXPECT_EQ(vysledek(3025)->pocjed, 20000);
    EXPECT_EQ(polozka(6008), nullptr);
}

TEST_F(Pojisteni2008PomerTest, HealthOf2008OnlyReportsTheBase)
{
    const CAoObdobi rok2008(5, 2008);
    pomer().AddPolozka(poj2008TestPolozka(3021, 0, 0, 20000));
    pomer().AddPolozka(poj2008TestPolozka(3025, 900, 0, 20000));
    pomer().AddPolozka(poj2008TestPolozka(3000, 0, 0, 0, 700));
    pomer().AddPolozka(poj2008TestPolozka(6008, 1800, 20000, 2700));
    qint64 statni = 0;
    EXPECT_EQ(pomer().SpoctiZdrPojistne(rok2008, m_mesic, statni, 0), 0);
    EXPECT_EQ(pomer().SpoctiZdrPojistne08(rok2008, m_mesic), 20700);
    EXPECT_EQ(vysledek(3025), nullptr);
    EXPECT_EQ(polozka(6008), nullptr);
    EXPECT_EQ(pomer().SpoctiZdrZakladDane08(rok2008, m_mesic), 20700);
    EXPECT_ANY_THROW({
        qint64 v = 0;
        pomer().GetPreplatekZdr(rok2008, v);
    });
}

// ---- the employer contributions' parts ----

TEST_F(Pojisteni2008PomerTest, ContributionPartsLiveWhileOneIsSet)
{
    CBoMzdaS* p = pomer().NastavPrispevekPocJed(nullptr, 3000, 0);
    EXPECT_EQ(p, nullptr);
    p = pomer().NastavPrispevekPocJed(nullptr, 3000, 400);
    ASSERT_NE(p, nullptr);
    p = pomer().NastavPrispevekPocDal(p, 3000, 5000);
    p = pomer().NastavPrispevekPocJed(p, 3000, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocjed, 0);
    p = pomer().NastavPrispevekPocJed(p, 3000, -50);
    EXPECT_EQ(p->pocjed, -50);
    EXPECT_EQ(pomer().SumaPrispevkyPocDal(false), 5000);
    p = pomer().NastavPrispevekPocJed(p, 3000, 0);
    p = pomer().NastavPrispevekPocDal(p, 3000, 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(vysledek(3000), nullptr);
}

TEST_F(Pojisteni2008PomerTest, ContributionsGoToTheSocialPartOnlyBefore2008)
{
    pomer().NastavPrispevkySoc(m_obdobi, 100, 200, 300);
    pomer().NastavPrispevkyZdr(m_obdobi, 10, 20, 30);
    EXPECT_EQ(pomer().SumaPrispevkyPocJed(false), 600);
    EXPECT_EQ(pomer().SumaPrispevkyPocDal(false), 60);
    // A relation without social participation (flag 0x0001) gets no social parts.
    m_pomer2.zapoc_mesice = 0x0001;
    pomer(2).NastavPrispevkySoc(m_obdobi, 100, 200, 300);
    EXPECT_EQ(pomer(2).SumaPrispevkyPocJed(false), 0);
}

TEST_F(Pojisteni2008PomerTest, OverpaymentSetOffAgainstAvailableBase)
{
    pomer().AddPolozka(poj2008TestPolozka(3017, 0, 0, 500));
    bool nalezeno = false;
    EXPECT_EQ(pomer().UplatniPreplatek(m_obdobi, 3017, nalezeno, true, 300), 300);
    EXPECT_TRUE(nalezeno);
    EXPECT_EQ(pomer().UplatniPreplatek(m_obdobi, 3017, nalezeno, false, 300), 500);
    EXPECT_EQ(pomer().UplatniPreplatek(m_obdobi, 3017, nalezeno, true, -100), 0);
    EXPECT_EQ(vysledek(3017)->sazba, 0);
    EXPECT_EQ(pomer().UplatniPreplatek(m_obdobi, 3020, nalezeno, true, 300), 0);
    EXPECT_FALSE(nalezeno);
    // A finder sees only the month's own items.
    pomer(2).AddPolozka(poj2008TestPolozka(3016, 10, 0, 0, 0, 0, 3));
    EXPECT_EQ(pomer(2).FindSocPojistne(), nullptr);
}

TEST_F(Pojisteni2008PomerTest, FosterParentHealthSumLeavesOutHodnota)
{
    CBoMzdaS p = poj2008TestPolozka(3021, 700, 0, 1000, 10);
    p.cislo_cinnost = 5;
    pomer().AddPolozka(p);
    EXPECT_EQ(pomer().SumaZakladZdrDruh(m_obdobi, 3021), 1715);
    m_pomer1.plzak_kod = 7;
    EXPECT_EQ(pomer().SumaZakladZdrDruh(m_obdobi, 3021), 1010);
}

// ---- an employee month of 2008 with two relations through the engine's steps ----

namespace {

class Pojisteni2008Zdroje : public CBoDanPojisteniZdroje
{
public:
    explicit Pojisteni2008Zdroje(CAoObdobi aktualni) : m_aktualni(aktualni) {}
    CAoObdobi GetAktualniObdobi() override { return m_aktualni; }
    const CBoSlozkyStav& GetSlozky() override { return m_slozky; }
    qint32 PrepocetNaKc(quint16, const CAoObdobi&, qint32 castka) override { return castka; }
    // What the relations stored in the months before: relation 1 carries the year's bases.
    qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int, int) override
    {
        if (pomer.GetCisloPomeru() != 1)
            return 0;
        return druh == UlozeneZaklady::Soc ? m_ulozenoSoc : m_ulozenoZdr;
    }
    const CBoPracMes* GetHistorickyMesic() override { return nullptr; }

    qint64 m_ulozenoSoc = 0;
    qint64 m_ulozenoZdr = 0;

private:
    CAoObdobi m_aktualni;
    CBoSlozkyStav m_slozky;
};

} // namespace

TEST_F(Pojisteni2008PomerTest, EngineStepsOf2008WithTwoRelations)
{
    const CAoObdobi obdobi(11, 2008);
    CBoPracMes mesic(obdobi);
    mesic.AddPomerMes(&m_pomer1);
    mesic.AddPomerMes(&m_pomer2);
    CBoPomerMes& p1 = *mesic.FindPomer(1);
    CBoPomerMes& p2 = *mesic.FindPomer(2);
    // The bases the month formed; an earlier pass left the older rules' premiums on
    // relation 1.
    p1.AddPolozka(poj2008TestPolozka(3015, 0, 0, 30000));
    p1.AddPolozka(poj2008TestPolozka(3021, 0, 0, 30000));
    p1.AddPolozka(poj2008TestPolozka(3016, 2400, 0, 30000));
    p1.AddPolozka(poj2008TestPolozka(3025, 1350, 0, 30000));
    p1.AddPolozka(poj2008TestPolozka(6006, 7800, 30000, 0));
    p1.AddPolozka(poj2008TestPolozka(6008, 2700, 30000, 4050));
    p2.AddPolozka(poj2008TestPolozka(3015, 0, 0, 20000));
    p2.AddPolozka(poj2008TestPolozka(3021, 0, 0, 20000));

    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    // In the order of the employee month's pass.
    for (CBoPomerMes* p : {&p1, &p2}) {
        kroky.SetPodilSoc2008(*p, obdobi, 0, 0, 0);
        kroky.Krok2008(*p, mesic);
    }
    kroky.SetPodilSoc2008(p1, obdobi, 1000, 0, 0);
    kroky.SetPodilZdr2008(p1, obdobi, 1000, 0, 0);
    qint64 sumaZdr = 0;
    for (CBoPomerMes* p : {&p1, &p2}) {
        const qint64 a = kroky.GetZdrZaklad2008A(*p, mesic);
        EXPECT_EQ(kroky.GetZdrZaklad2008B(*p, mesic), a);
        sumaZdr += a;
    }
    // The contribution enters the health base of 2008 only.
    EXPECT_EQ(sumaZdr, 30000 + 1000 + 20000);
    EXPECT_EQ(p1.SumaPrispevkyPocJed(false), 0);
    for (CBoPomerMes* p : {&p1, &p2}) {
        EXPECT_EQ(poj2008TestNajdi(p->m_vysledky, 3016), nullptr);
        EXPECT_EQ(poj2008TestNajdi(p->m_vysledky, 3025), nullptr);
        EXPECT_EQ(poj2008TestNajdi(p->m_polozky, 6006), nullptr);
        EXPECT_EQ(poj2008TestNajdi(p->m_polozky, 6008), nullptr);
    }

    // The employee month insures the two relations together; the year's social base reached
    // 1 020 000 before November, so only 14 880 remain under the maximum of 1 034 880.
    mesic.m_pomerySoc = {{0, 0, 0, 1, &m_pomer1, 30000}, {0, 0, 0, 2, &m_pomer2, 20000}};
    mesic.m_pomeryZdr = {{0, 0, 0, 1, &m_pomer1, 31000}, {0, 0, 0, 2, &m_pomer2, 20000}};
    Pojisteni2008Zdroje zdroje(obdobi);
    zdroje.m_ulozenoSoc = 1020000;
    mesic.ComputeSocPojisteni08(zdroje, 1034880);
    const CBoMzdaS* org6006 = poj2008TestNajdi(mesic.m_zarazeni, 6006);
    ASSERT_NE(org6006, nullptr);
    EXPECT_EQ(org6006->sazba, 14880);
    EXPECT_EQ(org6006->hodnota, 3869); // 26 % of 14 880 = 3 868.80
    const CBoMzdaS* zam3016 = poj2008TestNajdi(mesic.m_dane, 3016);
    ASSERT_NE(zam3016, nullptr);
    EXPECT_EQ(zam3016->pocjed, 50000);
    // 8 % of the capped base, which goes to the relation chosen for social insurance:
    // 1 190.40 rounded up.
    EXPECT_EQ(zam3016->hodnota, 1191);

    mesic.ComputeZdrPojisteni08(zdroje, 0, 1034880);
    const CBoMzdaS* org6008 = poj2008TestNajdi(mesic.m_zarazeni, 6008);
    const CBoMzdaS* zam3025 = poj2008TestNajdi(mesic.m_dane, 3025);
    ASSERT_NE(org6008, nullptr);
    ASSERT_NE(zam3025, nullptr);
    // The employee month adds its own contribution items, not the relations' parts:
    // 13.5 % of 50 000 = 6 750, the employee 4.5 % = 2 250, the employer 9 % = 4 500.
    EXPECT_EQ(org6008->sazba, 50000);
    EXPECT_EQ(zam3025->hodnota, 2250);
    EXPECT_EQ(org6008->hodnota, 4500);
}

// ---- accounted social-insurance bases (item 6015) ----

namespace {

CBoMzdaS poj2008Test6015(quint8 odkud, qint32 c, qint32 a, qint32 b, qint32 da, qint32 db)
{
    CBoMzdaS p = poj2008TestPolozka(6015, db, da, a, b, 0, odkud);
    p.cislo_zdroj = quint32(c);
    return p;
}

} // namespace

TEST_F(Pojisteni2008PomerTest, AccountedSocialBasesWithCorrections)
{
    m_pomer1.praczac = InitDatumFromInt(20060101);
    struct Pripad
    {
        const char* nazev;
        quint8 odkud;
        qint32 da;
        qint32 db;
        qint64 c, a, b; // expected on top of 20 000 / 20 000 / 21 000
    } pripady[] = {
        {"first computation", 0, 0, 0, 0, 0, 0},
        {"pension base raised, wages unchanged", 0, 500, 0, 500, 500, 0},
        {"wages rose as much or more", 0, 500, 800, 0, 0, 0},
        // Rule N with b < 0: each grows by min(a - b, 0) = 0.
        {"pension base lowered, wages lowered more", 0, -300, -500, 0, 0, 0},
        {"pension base lowered, wages unchanged", 0, -300, 0, -300, -300, -300},
        {"earlier month raised", 3, 300, 100, 100, 100, 100},
        {"earlier month lowered", 3, -300, -100, -100, -100, 100},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pomer().m_polozky.clear();
        pomer().AddPolozka(poj2008Test6015(0, 20000, 20000, 21000, 0, 0));
        if (p.odkud == 0) {
            pomer().m_polozky.front().sazba = p.da;
            pomer().m_polozky.front().hodnota = p.db;
        } else {
            pomer().AddPolozka(poj2008Test6015(p.odkud, 0, 0, 0, p.da, p.db));
        }
        qint64 c = 0, a = 0, b = 0;
        pomer().GetZuctZakladSoc(m_obdobi, m_mesic, c, a, b);
        EXPECT_EQ(c, 20000 + p.c);
        EXPECT_EQ(a, 20000 + p.a);
        EXPECT_EQ(b, 21000 + p.b);
    }
}

TEST_F(Pojisteni2008PomerTest, StrictAccountingHonoursTheDiscountFlags)
{
    m_pomer1.praczac = InitDatumFromInt(20060101);
    EXPECT_TRUE(pomer().IsZuctSoc(true, m_obdobi, m_mesic));
    m_pomer1.zapoc_mesice = 0x0100; // no premium discount
    EXPECT_FALSE(pomer().IsZuctSoc(true, m_obdobi, m_mesic));
    EXPECT_TRUE(pomer().IsZuctSoc(false, m_obdobi, m_mesic));
    m_pomer1.zapoc_mesice = 0x0200 | 0x0400; // the discount applied wins over no entitlement
    EXPECT_TRUE(pomer().IsZuctSoc(true, m_obdobi, m_mesic));
    m_pomer1.zapoc_mesice = 0;
    m_pomer1.pracvyp = InitDatumFromInt(20070515); // notice given in the month
    EXPECT_FALSE(pomer().IsZuctSoc(true, m_obdobi, m_mesic));
    m_pomer1.pracvyp = InitDatumFromInt(20070601);
    EXPECT_TRUE(pomer().IsZuctSoc(true, m_obdobi, m_mesic));
    // Without social participation nothing is accounted.
    m_pomer1.zapoc_mesice = 0x0001;
    pomer().AddPolozka(poj2008Test6015(0, 20000, 20000, 21000, 0, 0));
    qint64 c = 1, a = 1, b = 1;
    pomer().GetZuctZakladSoc(m_obdobi, m_mesic, c, a, b);
    EXPECT_EQ(c + a + b, 0);
}
