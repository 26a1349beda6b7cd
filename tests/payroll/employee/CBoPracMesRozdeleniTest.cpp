#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/employee/CBoDanPojisteniStav.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/SlevaPojistneho.h"
#include "payroll/rules/ZakladyPolozek.h"

#include <gtest/gtest.h>
#include <map>

// The order of the relations for insurance, the split of the month's insurance among them,
// the 2008 insurance of the whole employee month and the small item helpers. Amounts by hand:
// 2008 social 8 % employee and 26 % employer, health 13.5 % of which the employee pays a
// third.

namespace {

CBoMzdaS rozdeleniPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                          quint16 informace = 0, quint8 cislo = 1)
{
    return CBoMzdaS(hodnota, sazba, pocjed, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod,
                    cislo);
}

class RozdeleniZdroje : public CBoDanPojisteniZdroje
{
public:
    RozdeleniZdroje()
    {
        CAoPopisSlozka mzda;
        mzda.danzapocet = 0x01 | 0x08 | 0x10;
        slozky.SetPopis(1000, mzda);
    }
    CAoObdobi GetAktualniObdobi() override { return aktualni; }
    const CBoSlozkyStav& GetSlozky() override { return slozky; }
    qint32 PrepocetNaKc(quint16, const CAoObdobi&, qint32 castka) override { return castka; }
    qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int, int) override
    {
        const auto it = ulozene.find({pomer.GetCisloPomeru(), druh});
        return it == ulozene.end() ? 0 : it->second;
    }
    const CBoPracMes* GetHistorickyMesic() override { return nullptr; }

    CAoObdobi aktualni{6, 2008};
    CBoSlozkyStav slozky;
    std::map<std::pair<quint16, UlozeneZaklady>, qint64> ulozene;
};

class CBoPracMesRozdeleniTest : public ::testing::Test
{
protected:
    // June of the year; relations 1 to 3 run the whole month unless a test moves them.
    void mesic(int rok)
    {
        m_mesic = CBoPracMes(CAoObdobi(6, quint16(rok)));
        m_zdroje.aktualni = CAoObdobi(6, quint16(rok));
        for (CAoPracPomerS& p : m_pomery) {
            p.praczac = InitDatum(2005, 1, 1);
            m_mesic.AddPomerMes(&p);
        }
    }
    void polozka(quint16 cislo, quint16 kod, qint32 hodnota)
    {
        m_mesic.FindPomer(cislo)->AddPolozka(rozdeleniPolozka(kod, hodnota, 0, 0, 0, 0));
    }
    const CBoMzdaS* najdi(quint16 kod) { return m_mesic.FindPolozka(0, kod, 0); }

    RozdeleniZdroje m_zdroje;
    CAoPracPomerS m_pomery[3] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic;
};

} // namespace

TEST_F(CBoPracMesRozdeleniTest, ChosenRelationIsTheLargestBaseOrANegativeOne)
{
    mesic(2008);
    m_pomery[2].praczac = InitDatum(2008, 7, 1); // not begun: no entry
    polozka(1, 3015, 20000);
    polozka(2, 3015, 30000);
    m_mesic.PreparePomerySoc();
    ASSERT_EQ(m_mesic.m_pomerySoc.size(), 2u);
    ASSERT_NE(m_mesic.GetPomerSoc(), nullptr);
    EXPECT_EQ(m_mesic.GetPomerSoc()->cislo_pp, 2);

    polozka(1, 3015, -25000); // a correction makes relation 1 negative
    m_mesic.PreparePomerySoc();
    EXPECT_EQ(m_mesic.GetPomerSoc()->cislo_pp, 1);

    // A relation that ended before the month with a zero base comes last, class 2.
    m_pomery[2].praczac = InitDatum(2005, 1, 1);
    m_pomery[2].prackon = InitDatum(2008, 3, 31);
    CBoPracMes::PomerySada sada;
    m_mesic.SortPomerySoc(sada);
    ASSERT_EQ(sada.size(), 3u);
    EXPECT_EQ(sada.back().cisloPp, 3);
    EXPECT_EQ(sada.back().trida, 2);
    EXPECT_EQ(sada.back().poloha, -4);
}

TEST_F(CBoPracMesRozdeleniTest, SetsStayEmptyOutside2008)
{
    mesic(2009);
    polozka(1, 3015, 20000);
    EXPECT_EQ(m_mesic.GetPomerSoc(), nullptr);
    EXPECT_EQ(m_mesic.GetPomerZdr(), nullptr);
    EXPECT_EQ(m_mesic.GetPomerMinZdr(), nullptr);
}

TEST_F(CBoPracMesRozdeleniTest, SharesOfACappedTotal)
{
    mesic(2008);
    m_pomery[2].praczac = InitDatum(2008, 7, 1);
    polozka(1, 3015, 20000);
    polozka(2, 3015, 15000);
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[0], 30000), 20000);
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[1], 30000), 10000);
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[2], 30000), 0);
    // Without a cap every relation keeps its base.
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[1], 35000), 15000);

    // A negative sum gives nothing unless the premium item lets negative bases through.
    polozka(2, 3015, -40000);
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[0], 1000), 0);
    m_mesic.InsertPolozka(rozdeleniPolozka(3016, 0, 0, 0, 0x0002));
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[1], -5000), -25000);

    // Before 2008 each relation has its own base.
    mesic(2007);
    polozka(1, 3015, 20000);
    polozka(2, 3015, 15000);
    EXPECT_EQ(m_mesic.GetPodilZakladSoc(m_pomery[1], 100), 15000);
}

TEST_F(CBoPracMesRozdeleniTest, SplitAddsUpToTheMonthsTotals)
{
    for (int rok : {2008, 2009}) {
        SCOPED_TRACE(rok);
        mesic(rok);
        m_pomery[2].praczac = InitDatum(2010, 1, 1);
        polozka(1, 3015, 20001);
        polozka(2, 3015, 10001);
        // The month's items: capped base 30 000, premiums as computed for the whole month.
        const bool od2009 = rok >= 2009;
        const qint32 zam = od2009 ? 1950 : 2400;
        const qint32 org = od2009 ? 7500 : 7800;
        m_mesic.InsertPolozka(rozdeleniPolozka(3016, zam, 11, 0));
        m_mesic.InsertPolozka(rozdeleniPolozka(6006, org, 30000));
        if (rok == 2008)
            m_mesic.PreparePomerySoc();
        std::map<quint16, CBoPracMes::RadekSoc> radky;
        m_mesic.SplitPojisteniSoc(radky);
        ASSERT_EQ(radky.size(), 2u);
        // Relation 1 keeps 20 001, relation 2 gets the 9 999 left.
        EXPECT_EQ(radky[1][0], 20001);
        EXPECT_EQ(radky[2][0], 9999);
        qint64 zamSuma = 0;
        qint64 orgSuma = 0;
        for (const auto& [cislo, r] : radky) {
            zamSuma += r[2];
            orgSuma += r[3];
            EXPECT_EQ(r[4], r[2] + r[3]);
        }
        EXPECT_EQ(zamSuma, zam);
        EXPECT_EQ(orgSuma, org);
        // The chosen relation (the larger base) carries the rounding and the entered amount.
        EXPECT_EQ(radky[1][5], 11);
        // 2009: 6.5 % of 9 999 = 649.935 up to 650 for relation 2.
        if (od2009)
            EXPECT_EQ(radky[2][2], 650);
        else
            EXPECT_EQ(radky[2][2], 800); // 8 % of 9 999 = 799.92 up to 800
    }
}

TEST_F(CBoPracMesRozdeleniTest, HealthSplitOfOneRelationIsTheWholeMonth)
{
    mesic(2008);
    m_pomery[1].praczac = InitDatum(2010, 1, 1);
    m_pomery[2].praczac = InitDatum(2010, 1, 1);
    polozka(1, 3021, 10000);
    m_mesic.InsertPolozka(rozdeleniPolozka(6008, 900, 10000));
    m_mesic.InsertPolozka(rozdeleniPolozka(3025, 450));
    m_mesic.PreparePomeryZdr();
    std::map<quint16, CBoPracMes::RadekZdr> radky;
    m_mesic.SplitPojisteniZdr(radky);
    EXPECT_EQ(radky[1][0], 10000);
    EXPECT_EQ(radky[1][2], 450);
    EXPECT_EQ(radky[1][3], 900);
    EXPECT_EQ(radky[1][4], 1350);
}

TEST_F(CBoPracMesRozdeleniTest, SocialInsurance2008UnderTheAnnualMaximum)
{
    // 1 034 880 Kč less the 1 000 000 Kč stored leaves 34 880 Kč of the bases 20 001 + 20 000.
    mesic(2008);
    m_pomery[2].praczac = InitDatum(2010, 1, 1);
    polozka(1, 3015, 20000);
    polozka(2, 3015, 20001);
    m_zdroje.ulozene[{1, CBoDanPojisteniZdroje::UlozeneZaklady::Soc}] = 1000000;
    m_mesic.ComputeSocPojisteni08(m_zdroje, 1034880);
    const CBoMzdaS* p6006 = najdi(6006);
    ASSERT_NE(p6006, nullptr);
    EXPECT_EQ(p6006->sazba, 34880);
    EXPECT_EQ(p6006->hodnota, 9069); // 26 % = 9 068.80 up
    // Relation 2 (20 001) keeps its base: 1 600.08 up to 1 601; relation 1 gets 14 879:
    // 1 190.32 up to 1 191.
    const CBoMzdaS* p3016 = najdi(3016);
    ASSERT_NE(p3016, nullptr);
    EXPECT_EQ(p3016->hodnota, 2792);
    EXPECT_EQ(p3016->pocjed, 40001);
    EXPECT_EQ(m_mesic.GetPomerSoc()->cislo_pp, 2);
    qint32 sazba = 0;
    EXPECT_EQ(m_mesic.GetSocPojisteni08(sazba), 2792);
    EXPECT_EQ(sazba, 34880);
}

TEST_F(CBoPracMesRozdeleniTest, HealthInsurance2008)
{
    struct Pripad
    {
        qint32 zaklad;
        qint32 zamestnavatelSam; // 3023
        qint32 zam;
        qint32 org;
    };
    // 10 000: 1 350 in total, the employee a third; employer-only: the employer pays it all.
    const Pripad pripady[] = {{10000, 0, 450, 900}, {10000, 10000, 0, 1350}};
    for (const Pripad& p : pripady) {
        mesic(2008);
        m_pomery[1].praczac = InitDatum(2010, 1, 1);
        m_pomery[2].praczac = InitDatum(2010, 1, 1);
        polozka(1, 3021, p.zaklad);
        if (p.zamestnavatelSam != 0)
            polozka(1, 3023, p.zamestnavatelSam);
        m_mesic.ComputeZdrPojisteni08(m_zdroje, 0, 1034880);
        ASSERT_NE(najdi(6008), nullptr);
        EXPECT_EQ(najdi(3025)->hodnota, p.zam);
        EXPECT_EQ(najdi(6008)->hodnota, p.org);
        EXPECT_EQ(najdi(6008)->sazba, p.zaklad);
        EXPECT_EQ(najdi(6008)->pocjed, 1350);
        EXPECT_EQ(najdi(6008)->cislo_cinnost, p.zamestnavatelSam);
    }
}

TEST_F(CBoPracMesRozdeleniTest, EmployerSocialAmount2008IsExactToTheHundredth)
{
    mesic(2008);
    m_pomery[1].praczac = InitDatum(2010, 1, 1);
    m_pomery[2].praczac = InitDatum(2010, 1, 1);
    polozka(1, 1000, 20001);
    m_mesic.ComputeCastkaOdpSoc08(m_zdroje);
    ASSERT_NE(najdi(3005), nullptr);
    EXPECT_EQ(najdi(3005)->sazba, 520026); // 26 % of 20 001 = 5 200.26
    EXPECT_EQ(najdi(3005)->pocjed, 20001);
    // The functions of 2009 do nothing in 2008.
    m_mesic.ComputeCastkaOdpSoc09(m_zdroje);
    EXPECT_EQ(najdi(3005)->sazba, 520026);
}

TEST(CBoPracMesSeznamyTest, ItemsOfTheMonthByCodeGroup)
{
    CBoPracMes mesic(CAoObdobi(3, 2009));
    CBoMzdaS* prvni = mesic.AddMzda(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3008, 0, 0, 1);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->hodnota, 100);
    CBoMzdaS* znovu = mesic.AddMzda(5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3008, 0, 0, 1);
    EXPECT_EQ(znovu, prvni);
    EXPECT_EQ(znovu->hodnota, 100);
    EXPECT_EQ(mesic.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 1), nullptr);
    EXPECT_EQ(mesic.m_dane.size(), 1u);
    mesic.RemoveMzda(*prvni);
    EXPECT_TRUE(mesic.m_dane.empty());

    CAoPracPomerS pomer(4);
    mesic.AddPomerMes(&pomer);
    EXPECT_EQ(mesic.FindPomerZaznam(4), &pomer);
    EXPECT_EQ(mesic.FindPomerZaznam(5), nullptr);
    CBoMzdaS* org = mesic.AddPomerMzda(mesic.m_pomery.begin(), rozdeleniPolozka(6006, 9, 700));
    ASSERT_NE(org, nullptr);
    mesic.FindPomer(4)->AddPolozka(rozdeleniPolozka(6006, 9, 50, 0, 0, 2));
    EXPECT_EQ(mesic.GetPomerPojisteniSocOrg(4, false), 750);
    EXPECT_EQ(mesic.GetPomerPojisteniSocOrg(5, true), 0);
    mesic.RemovePomerMzda(mesic.m_pomery.begin(), *org);
    EXPECT_EQ(mesic.GetPomerPojisteniSocOrg(4, false), 50);

    // A 2xxx wage item (paid-out leave) leaves the wage items; an absence with the same key
    // is no wage item and stays.
    CBoPomerMes& pomerMes = *mesic.FindPomer(4);
    const CBoMzdaS proplacena = pomerMes.AddPolozka(rozdeleniPolozka(2600, 300));
    CBoNeprS nemoc;
    nemoc.kod = 2600;
    nemoc.cislo = 1;
    pomerMes.AddNeprit(nemoc);
    mesic.RemovePomerMzda(mesic.m_pomery.begin(), proplacena);
    EXPECT_TRUE(pomerMes.m_mzdy.empty());
    EXPECT_EQ(pomerMes.m_neprit.size(), 1u);
    EXPECT_EQ(mesic.AddPomerMzda(mesic.m_pomery.end(), rozdeleniPolozka(6006, 1)), nullptr);
}

TEST(CBoPracMesSeznamyTest, ValueOrDifferenceSetters)
{
    std::list<CBoMzdaS> seznam;
    EXPECT_EQ(SetMzdaPocJed(seznam, false, 6015, 0), nullptr);
    EXPECT_TRUE(seznam.empty());
    CBoMzdaS* p = SetMzdaPocJed(seznam, false, 6015, 5000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocjed, 5000);
    EXPECT_EQ(p->cislo, 1);
    // A past month: the stored 5 000 stays, 200 is the difference.
    p = SetMzdaPocJed(seznam, true, 6015, 5200);
    EXPECT_EQ(p->pocjed, 5000);
    EXPECT_EQ(p->sazba, 200);
    // Value 0 on an item carrying nothing else removes it.
    EXPECT_EQ(SetMzdaPocJed(seznam, false, 6015, 0), nullptr);
    EXPECT_TRUE(seznam.empty());
    // Another value keeps it.
    p = SetMzdaPocDal(seznam, false, 6016, 300);
    p->sazba = 1;
    EXPECT_EQ(SetMzdaPocDal(seznam, false, 6016, 0), p);
    EXPECT_EQ(p->pocdal, 0);
    EXPECT_EQ(SetMzdaCisloZdroj(seznam, false, 6017, 7)->cislo_zdroj, 7u);
}

TEST(CBoPracMesSeznamyTest, PremiumDiscountPeriodsAndAmount)
{
    EXPECT_FALSE(JeObdobiSlevyPojistneho(CAoObdobi(7, 2009)));
    EXPECT_TRUE(JeObdobiSlevyPojistneho(CAoObdobi(8, 2009)));
    EXPECT_TRUE(JeObdobiSlevyPojistneho(CAoObdobi(12, 2010)));
    EXPECT_FALSE(JeObdobiSlevyPojistneho(CAoObdobi(1, 2011)));
    EXPECT_EQ(ComputeSlevaPojistneho(100000, 0, CAoObdobi(9, 2009)), 0);
    // 3.3 % of 10 001 = 330.03 up to 331; 25 % of 2 000 = 500: the smaller, in hundredths.
    EXPECT_EQ(ComputeSlevaPojistneho(10001, 2000, CAoObdobi(9, 2009)), 33100);
    EXPECT_EQ(ComputeSlevaPojistneho(10001, -5, CAoObdobi(9, 2009)), 0);
    EXPECT_EQ(ComputeSlevaPojistneho(100000, 50000, CAoObdobi(3, 2010)), 0);
}

TEST(PojistneZamestnavateleTest, AnnualMaximumAndEmployerHealthShare)
{
    struct Pripad
    {
        qint64 pouzito;
        qint64 bezny;
        qint64 vysledek;
    };
    const Pripad pripady[] = {
        {0, 20000, 20000},       // far below
        {1120640, 20000, 10000}, // the headroom
        {1130640, 20000, 0},     // used up
        {1200000, 20000, 0},     // above already
        {0, -500, 0},            // never below 0
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(LimitVymZaklad(1130640, p.pouzito, p.bezny), p.vysledek) << p.pouzito;
    // 13.5 % of 5 001 = 675.135 up to 676, a third 225.33 up to 226: 450 Kč.
    EXPECT_EQ(ZdrPojistneZam(5001, CAoObdobi(1, 2009)), 45000);
    EXPECT_EQ(ZdrPojistneZam(10000, CAoObdobi(1, 2009)), 90000);
    EXPECT_EQ(NasobekSazbyNahoru(-1201, 100), -13); // -12.01 up in magnitude
}

TEST_F(CBoPracMesRozdeleniTest, PastMonth2008RecordsOnlyTheStateBaseDifference)
{
    mesic(2008);
    m_zdroje.aktualni = CAoObdobi(9, 2008);
    m_pomery[1].praczac = InitDatum(2010, 1, 1);
    m_pomery[2].praczac = InitDatum(2010, 1, 1);
    polozka(1, 3021, 10000);
    // The state pays the base of 5 000 Kč over an open interval; 3 000 Kč were stored.
    m_mesic.InsertPolozka(rozdeleniPolozka(3014, 0, 0, 5000));
    m_mesic.InsertPolozka(rozdeleniPolozka(3024, 0, 0, 3000));
    m_mesic.InsertPolozka(rozdeleniPolozka(3025, 450));
    m_mesic.ComputeZdrPojisteni08(m_zdroje, 0, 1034880);
    ASSERT_NE(najdi(3024), nullptr);
    EXPECT_EQ(najdi(3024)->sazba, 2000);
    EXPECT_EQ(najdi(3024)->pocjed, 3000);
    EXPECT_EQ(najdi(3025)->hodnota, 450);
    EXPECT_EQ(najdi(6008), nullptr);
    // The social insurance of a past month is not touched.
    m_mesic.ComputeSocPojisteni08(m_zdroje, 1034880);
    EXPECT_EQ(najdi(3016), nullptr);
}

TEST(CBoDanPojisteniStavTest, StoredBasesOfTheEarlierMonthsOfTheYear)
{
    CAoPracPomerS pomer(1);
    for (const auto& [mesic, rok] : {std::pair{1, 2009}, {2, 2009}, {3, 2009}, {12, 2008}}) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(quint8(mesic), quint16(rok));
        radek.spoj_odvodzakl = 100;
        radek.dpoj_odvodzakl = 10;
        radek.spoj_sumasuper = 1;
        radek.zpoj_odvodzakl = 1000;
        radek.zpoj_sumasuper = 2;
        pomer.AddMesRadek(radek);
    }
    CBoPomerMes pomerMes(&pomer);
    CBoDanPojisteniStav zdroje;
    using Druh = CBoDanPojisteniZdroje::UlozeneZaklady;
    EXPECT_EQ(zdroje.SumUlozeneZaklady(pomerMes, Druh::Soc, 2009, 2), 200);
    EXPECT_EQ(zdroje.SumUlozeneZaklady(pomerMes, Druh::SocDan, 2009, 2), 222);
    EXPECT_EQ(zdroje.SumUlozeneZaklady(pomerMes, Druh::Zdr, 2009, 3), 3000);
    EXPECT_EQ(zdroje.SumUlozeneZaklady(pomerMes, Druh::ZdrDan, 2009, 1), 1002);
    EXPECT_EQ(zdroje.SumUlozeneZaklady(pomerMes, Druh::Soc, 2009, 0), 0);
    EXPECT_EQ(zdroje.SumUlozeneZaklady(CBoPomerMes(), Druh::Soc, 2009, 5), 0);
}

TEST_F(CBoPracMesRozdeleniTest, MonthBasesForTheReportSources)
{
    mesic(2008);
    m_pomery[2].praczac = InitDatum(2010, 1, 1); // not begun, yet the getters count it
    polozka(1, 3015, 20000);
    polozka(2, 3015, 10000);
    polozka(3, 3015, 500);
    polozka(1, 3021, 20000);
    polozka(1, 3022, 3000);
    polozka(2, 3023, 4000);
    // The employer's taxable contribution of 1 000 counts in 2008 with the additions only.
    m_mesic.InsertPolozka(rozdeleniPolozka(3000, 0, 1000));
    EXPECT_EQ(m_mesic.GetVymZakladSoc(false), 30500);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(true), 31500);
    EXPECT_EQ(m_mesic.GetVymZakladSocDruh(true, 1), 30500); // kind 1 leaves out 3000
    EXPECT_EQ(m_mesic.GetVymZakladZdr(true), 21000);
    EXPECT_EQ(m_mesic.GetVymZakladZdrPrac(), 3000);
    EXPECT_EQ(m_mesic.GetVymZakladZdrZam(), 4000);
}
