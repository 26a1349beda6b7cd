#include "common/CAoRodinaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <list>
#include <map>
#include <vector>

namespace {

constexpr qint32 kCelyRok1 = 0x555555; // value 1 in every month
constexpr qint32 kCelyRok2 = 0xAAAAAA; // value 2 in every month

class ZuctovaniStrojTest : public ::testing::Test
{
protected:
    void SetUp() override { m_stav.SetKonfigObdobi(1, 2000, 1, 2000, 2, 2010, 0, 0, 0, 0, 0, 0); }

    CAoDanRok& vlastni(quint16 rok)
    {
        m_stroj.AddDanRokVlastni(rok, true);
        return *m_stroj.GetDanRok(rok);
    }
    static std::map<quint16, const CBoMzdaS*> polozky(const CBoPracMes& mesic)
    {
        std::map<quint16, const CBoMzdaS*> podleKodu;
        for (const CBoMzdaS& p : mesic.m_dane)
            podleKodu.emplace(p.kod, &p);
        return podleKodu;
    }

    StavProgramu m_stav{nullptr};
    CBoMzdyStroj m_stroj;
};

// 2009, worked by hand from the statutory rules: 25 000 a month, employer's premiums 34 %
// (25 % social, 9 % health) added to the base (super-gross), 15 % tax of the base rounded
// down to hundreds, taxpayer relief 24 840, child credit 890 a month.
//   base 300 000 + 102 000 = 402 000
//   deductions: mortgage interest 60 000, gifts 5 000, union fees 2 000 (below 1.5 % of the
//   income and 3 000), pension insurance 18 000 - 6 000 = 12 000, life insurance 8 000
//   = 87 000; base 315 000, tax 47 250
//   reliefs: taxpayer 24 840 -> 22 410; child 10 680 -> 11 730
//   advances 60 300 less monthly reliefs 24 840 and child reliefs 10 680 = 24 780
//   overpayment 11 730 - 24 780 = -13 050
TEST_F(ZuctovaniStrojTest, Year2009WithDeductionsReliefsAndARefund)
{
    CAoDanRok& r = vlastni(2009);
    r.zal_prijem = 300000;
    r.zal_pojistne = 10200000;
    r.zaloha = 60300;
    r.popl_sleva = 24840;
    r.deti_sleva = 10680;
    r.dar = 5000;
    r.odbory = 2000;
    r.penzpoj = 18000;
    r.kzivpoj = 8000;
    r.SetHypoteka(6000000, 12, 1);
    r.polozky.push_back({2, 1, 1, kCelyRok1});
    r.polozky.push_back({7, 1, 4, kCelyRok1});

    CBoPracMes mesic(CAoObdobi(2, 2010));
    CBoRocniZuctovani v;
    EXPECT_EQ(m_stroj.ComputeRocniZuctovani(2009, v, &mesic), -13050);
    EXPECT_EQ(v.zakladDane, 40200000);
    EXPECT_EQ(v.hypoteka, 60000);
    EXPECT_EQ(v.dary, 5000);
    EXPECT_EQ(v.odbory, 2000);
    EXPECT_EQ(v.penzijni, 12000);
    EXPECT_EQ(v.zivotni, 8000);
    EXPECT_EQ(v.nezdanCelkem, 87000);
    EXPECT_EQ(v.zakladZaokrouhleny, 315000);
    EXPECT_EQ(v.dan, 47250);
    EXPECT_EQ(v.slevaPoplatnik, 24840);
    EXPECT_EQ(v.slevaDeti, 10680);
    EXPECT_EQ(v.danPoSlevach, 22410);
    EXPECT_EQ(v.danPoSlevaDeti, 11730);
    EXPECT_EQ(v.zalohyBezSlevDeti, 24780);
    EXPECT_EQ(v.bonusDeti, 0);

    const auto p = polozky(mesic);
    const std::map<quint16, qint32> hodnoty = {
        {3045, 0},    {3051, 5000},  {3052, 12000}, {3053, 60000},  {3054, 8000},
        {3055, 2000}, {3080, 24840}, {3085, 10680}, {3090, -24840}, {3095, -10680}};
    ASSERT_EQ(p.size(), hodnoty.size());
    for (const auto& [kod, hodnota] : hodnoty) {
        SCOPED_TRACE(kod);
        ASSERT_TRUE(p.count(kod));
        EXPECT_EQ(p.at(kod)->hodnota, hodnota);
    }
    EXPECT_EQ(p.at(3045)->sazba, 300000);
    EXPECT_EQ(p.at(3045)->pocjed, 10200000);
    EXPECT_EQ(p.at(3053)->sazba, 6000000);
    EXPECT_EQ(p.at(3053)->pocjed, 12);
    EXPECT_EQ(p.at(3053)->cislo_stred, 4);
    EXPECT_EQ(p.at(3053)->cislo_cinnost, 1);
    EXPECT_EQ(p.at(3080)->sazba, 24840);

    // A second computation after a change shows the new figures, not the first ones.
    r.dar = 0;
    EXPECT_EQ(m_stroj.ComputeRocniZuctovani(2009, v, &mesic), -12300);
    EXPECT_EQ(polozky(mesic).at(3090)->hodnota, -24840);
    EXPECT_EQ(v.dan, 48000);
}

// 2009, 10 000 a month with a child holding the ZTP/P card (double credit): base 160 800,
// tax 24 120, all of it taken by the taxpayer relief; the child relief of 21 360 becomes the
// bonus. 20 000 of it was paid in the months, so 1 360 is still due to the employee.
TEST_F(ZuctovaniStrojTest, Year2009ChildBonusStillDue)
{
    CAoDanRok& r = vlastni(2009);
    r.zal_prijem = 120000;
    r.zal_pojistne = 4080000;
    r.zaloha = 24120;
    r.popl_sleva = 24120;
    r.deti_bonus = 20000;
    r.polozky.push_back({2, 1, 1, kCelyRok2});

    CBoPracMes mesic(CAoObdobi(2, 2010));
    CBoRocniZuctovani v;
    EXPECT_EQ(m_stroj.ComputeRocniZuctovani(2009, v, &mesic), -1360);
    EXPECT_EQ(v.zakladZaokrouhleny, 160800);
    EXPECT_EQ(v.dan, 24120);
    EXPECT_EQ(v.slevaUplatnena, 24120);
    EXPECT_EQ(v.slevaDeti, 21360);
    EXPECT_EQ(v.slevaDetiUplatnena, 0);
    EXPECT_EQ(v.bonusDeti, 21360);
    EXPECT_EQ(polozky(mesic).at(3096)->hodnota, -21360);
    EXPECT_FALSE(polozky(mesic).count(3095));
}

TEST_F(ZuctovaniStrojTest, NoOwnRecordGivesNothing)
{
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, 0, true))->zal_prijem = 100000;
    CBoPracMes mesic(CAoObdobi(2, 2010));
    CBoRocniZuctovani v;
    v.dan = 99;
    EXPECT_EQ(m_stroj.ComputeRocniZuctovani(2009, v, &mesic), 0);
    EXPECT_EQ(v.dan, 0);
    EXPECT_EQ(v.prijem, 0);
    EXPECT_TRUE(mesic.m_dane.empty());
}

TEST_F(ZuctovaniStrojTest, PremiumsDeductedUntil2007AndAddedFrom2008)
{
    for (const auto& [rok, zaklad] :
         {std::pair{quint16(2007), qint64(8750000)}, std::pair{quint16(2008), qint64(11250000)}}) {
        SCOPED_TRACE(rok);
        CAoDanRok& r = vlastni(rok);
        r.zal_prijem = 100000;
        r.zal_pojistne = 1250000;
        CBoRocniZuctovani v;
        m_stroj.ComputeRocniZuctovani(rok, v);
        EXPECT_EQ(v.zakladDane, zaklad);
    }
}

TEST_F(ZuctovaniStrojTest, SmallGiftsOnlyFromTwoPerCentOfTheBase)
{
    for (const auto& [prijem, odecteno] : {std::pair{50000, 0}, std::pair{40000, 900}}) {
        SCOPED_TRACE(prijem);
        m_stroj.m_danRoky.clear();
        CAoDanRok& r = vlastni(2009);
        r.zal_prijem = prijem;
        r.dar = 900;
        CBoRocniZuctovani v;
        m_stroj.ComputeRocniZuctovani(2009, v);
        EXPECT_EQ(v.dary, odecteno);
    }
}

// 2003: income 200 000 less premiums 25 000 gives a base of 175 000. Gifts 2 000 and flood-relief
// gifts 3 000 (5 000 together, above the 1 000 minimum) are both deducted: the gifts at most
// 10 % of the base (17 500), the flood-relief gifts at most 20 % (35 000) less the 2 000.
// Each keeps its own item 3051 in the month.
TEST_F(ZuctovaniStrojTest, GiftsAndFloodReliefGiftsOf2003KeepTheirOwnItems)
{
    CAoDanRok& r = vlastni(2003);
    r.zal_prijem = 200000;
    r.zal_pojistne = 2500000;
    r.dar = 2000;
    r.dar_povod = 3000;
    CBoPracMes mesic(CAoObdobi(2, 2004));
    CBoRocniZuctovani v;
    m_stroj.ComputeRocniZuctovani(2003, v, &mesic);
    EXPECT_EQ(v.dary, 2000);
    EXPECT_EQ(v.daryPovodne, 3000);
    std::vector<const CBoMzdaS*> dary;
    for (const CBoMzdaS& p : mesic.m_dane)
        if (p.kod == 3051)
            dary.push_back(&p);
    ASSERT_EQ(dary.size(), 2u);
    EXPECT_EQ(dary[0]->hodnota, 2000);
    EXPECT_EQ(dary[0]->sazba, 2000);
    EXPECT_EQ(dary[0]->GetCisloObj(), 0);
    EXPECT_EQ(dary[1]->hodnota, 3000);
    EXPECT_EQ(dary[1]->sazba, 3000);
    EXPECT_EQ(dary[1]->GetCisloObj(), 2);
}

// With a pension recorded from 2008 there is no taxpayer relief, so the tax of a base of
// 100 000 is 15 000 and the result is that less the advances.
TEST_F(ZuctovaniStrojTest, RefundsOfFiftyCrownsOrLessAreNotPaid)
{
    const std::pair<qint32, qint32> pripady[] = {
        {15050, 0}, {15051, -51}, {14000, 0}, {16000, -1000}};
    for (const auto& [zalohy, vysledek] : pripady) {
        SCOPED_TRACE(zalohy);
        m_stroj.m_danRoky.clear();
        CAoDanRok& r = vlastni(2009);
        r.zal_prijem = 100000;
        r.duchod = 1;
        r.zaloha = zalohy;
        CBoRocniZuctovani v;
        EXPECT_EQ(m_stroj.ComputeRocniZuctovani(2009, v), vysledek);
        EXPECT_EQ(v.slevaPoplatnik, 0);
        EXPECT_EQ(v.dan, 15000);
    }
}

TEST_F(ZuctovaniStrojTest, ChildBonusLimits)
{
    // 2009: 11 months of 890 = 9 790 against a tax of 9 690 leaves 100, the least bonus
    // paid; against 9 705 it leaves 85, no bonus. 2007: a base of 0 and 42 000 of child
    // relief (seven children, 500 a month) give the most of 30 000.
    CAoDanRok& r = vlastni(2009);
    r.duchod = 1; // no taxpayer relief
    r.zal_prijem = 64606;
    r.polozky.push_back({2, 1, 1, SetMesicniPriznaky(0, 1, 11, 1)});
    CBoRocniZuctovani v;
    m_stroj.ComputeRocniZuctovani(2009, v);
    EXPECT_EQ(v.dan, 9690);
    EXPECT_EQ(v.slevaDeti - v.slevaDetiUplatnena, 100);
    EXPECT_EQ(v.bonusDeti, 100);
    r.zal_prijem = 64700;
    m_stroj.ComputeRocniZuctovani(2009, v);
    EXPECT_EQ(v.dan, 9705);
    EXPECT_EQ(v.slevaDeti - v.slevaDetiUplatnena, 85);
    EXPECT_EQ(v.bonusDeti, 0);

    CAoDanRok& r7 = vlastni(2007);
    r7.zal_prijem = 60000;
    r7.zal_pojistne = 6000000; // base 0
    for (qint16 dite = 1; dite <= 7; ++dite)
        r7.polozky.push_back({2, quint8(dite), dite, kCelyRok1});
    m_stroj.ComputeRocniZuctovani(2007, v);
    EXPECT_EQ(v.slevaDeti, 42000);
    EXPECT_EQ(v.bonusDeti, 30000);
}

TEST_F(ZuctovaniStrojTest, DeclarationFieldMultipliesTheMonthlyAmount)
{
    CAoDanRok& r = vlastni(2009);
    r.polozky.push_back({2, 1, 1, kCelyRok2});
    CBoRocniZuctovani v;
    m_stroj.ComputeRocniZuctovani(2009, v);
    EXPECT_EQ(v.slevaDeti, 21360);

    // A field of 3 counts three times here, though the month gives a child nothing for it.
    r.polozky.front().obdobi = SetMesicniPriznaky(0, 1, 1, 3);
    m_stroj.ComputeRocniZuctovani(2009, v);
    EXPECT_EQ(v.slevaDeti, 2670);
}

TEST_F(ZuctovaniStrojTest, StudentItemsOfTwoPayersCountOnce)
{
    CAoDanRok& r = vlastni(2009);
    r.polozky.push_back({6, 1, 0, SetMesicniPriznaky(0, 1, 6, 1)});
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, 0, false))
        ->polozky.push_back({6, 1, 9, SetMesicniPriznaky(0, 4, 9, 1)});
    CBoRocniZuctovani v;
    m_stroj.ComputeRocniZuctovani(2009, v);
    EXPECT_EQ(v.slevaStudent, 9 * 335);
}

TEST_F(ZuctovaniStrojTest, OlderRulesNonTaxableAmountsAndPension)
{
    // 2004: taxpayer 38 040, with a pension of 30 000 only 38 040 - 30 000; a child all year
    // 12 x 2 130; partial disability 12 x 595; tax before 2005 less the advances.
    CAoDanRok& r = vlastni(2004);
    r.zal_prijem = 200000;
    r.zal_pojistne = 2500000;
    r.duchod = 30000;
    r.polozky.push_back({2, 1, 1, kCelyRok1});
    r.polozky.push_back({3, 1, 0, kCelyRok1});
    CBoPracMes mesic(CAoObdobi(2, 2005));
    CBoRocniZuctovani v;
    m_stroj.ComputeRocniZuctovani(2004, v, &mesic);
    EXPECT_EQ(v.nezdanPoplatnik, 8040);
    EXPECT_EQ(v.nezdanDeti, 25560);
    EXPECT_EQ(v.nezdanInvalidita, 7140);
    EXPECT_EQ(v.slevaPoplatnik, 0);
    // Base 200 000 - 25 000 = 175 000 less 40 740, cut to whole hundreds.
    EXPECT_EQ(v.zakladZaokrouhleny, 134200);
    const auto p = polozky(mesic);
    EXPECT_EQ(p.at(3046)->hodnota, 8040);
    EXPECT_EQ(p.at(3046)->sazba, 38040);
    EXPECT_EQ(p.at(3046)->pocjed, 30000);
    EXPECT_EQ(p.at(3049)->cislo, 3);
    EXPECT_EQ(p.at(3049)->cislo_stred, 3);
    EXPECT_FALSE(p.count(3080));
}

} // namespace

namespace {

// A child of the family records, born on the day, its claim without an end unless given.
CAoRodinaS zuctovaniDite(quint16 cislo, const COleDateTime& narozeni,
                         const CAoObdobi& konec = CAoObdobi())
{
    return CAoRodinaS(cislo, QString(), narozeni, 1, 0, QStringLiteral("Dítě"), QString(),
                      QString(), QString(), CAoRodinaS::kDite, konec, 0);
}

} // namespace

// An employee who joined in November 2009 declared his two children (born 2005 and 2008) from
// November on. The settlement counts a child for each month at whose start its conditions
// held (income tax act 2009, sections 35c and 38l), all twelve months here, not the two of
// this employment: 2 x 12 x 890 = 21 360 (the months of the employment alone gave 2 x 2 x 890
// = 3 560). A child counts already in the month of its birth, as the declaration form offers
// it once born by the month: born on 15 March 2009 or on 1 March, March to December, 10 x 890
// = 8 900 (from April only, as the months at whose start the child lived, 9 x 890 = 8 010).
// The settlement's own correction of a child's months (November and December only, 2 x 890
// = 1 780) stands as typed.
TEST_F(ZuctovaniStrojTest, ChildMonthsFollowTheChildNotTheEmployment)
{
    const qint32 listopadProsinec = SetMesicniPriznaky(0, 11, 12, 1);
    const struct
    {
        const char* nazev;
        std::vector<COleDateTime> narozeni;
        bool oprava;
        qint32 sleva;
    } pripady[] = {
        {"two children all year", {InitDatum(2005, 3, 15), InitDatum(2008, 6, 20)}, false, 21360},
        {"born on 15 March", {InitDatum(2009, 3, 15)}, false, 8900},
        {"born on 1 March", {InitDatum(2009, 3, 1)}, false, 8900},
        {"the settlement's correction", {InitDatum(2005, 3, 15)}, true, 1780},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.m_danRoky.clear();
        m_stroj.m_rodina.clear();
        CAoDanRok& r = vlastni(2009);
        r.zal_prijem = 50000;
        r.zal_pojistne = 1700000;
        r.zaloha = 10050;
        r.polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 11, 12, 3)});
        quint16 cislo = 0;
        for (const COleDateTime& narozeni : p.narozeni) {
            ++cislo;
            m_stroj.m_rodina.push_back(zuctovaniDite(cislo, narozeni));
            r.polozky.push_back({2, quint8(cislo), qint16(cislo), listopadProsinec});
        }
        if (p.oprava) {
            ASSERT_EQ(m_stroj.StoreZuctovaniPolozka(2009, 2, 0, 1, listopadProsinec, false, false),
                      0);
        }
        CBoPracMes mesic(CAoObdobi(2, 2010));
        CBoRocniZuctovani v;
        m_stroj.ComputeRocniZuctovani(2009, v, &mesic);
        EXPECT_EQ(v.slevaDeti, p.sleva);
    }
}

// The settlement's own entries are numbered in one byte per code too: after 255 entries of
// one code a new one is refused, with or without the check, and the record keeps its 255.
TEST_F(ZuctovaniStrojTest, TheSettlementsEntryAfterTheLastNumberIsRefused)
{
    vlastni(2009);
    for (int i = 1; i <= 255; ++i)
        ASSERT_EQ(m_stroj.StoreZuctovaniPolozka(2009, 4, 0, 0, kCelyRok1, false, false), 0) << i;
    const CAoDanRok* zuctovani = m_stroj.GetDanRokZuctovani(2009);
    ASSERT_NE(zuctovani, nullptr);
    ASSERT_EQ(zuctovani->polozky.size(), 255u);
    EXPECT_EQ(zuctovani->polozky.back().cislo, 255);
    const std::list<CAoProhlaseniPolozka> pred = zuctovani->polozky;
    for (const bool kontrola : {false, true}) {
        SCOPED_TRACE(kontrola);
        EXPECT_EQ(m_stroj.StoreZuctovaniPolozka(2009, 4, 0, 0, kCelyRok2, false, kontrola),
                  CBoMzdyStroj::kChybaPolozekProhlaseni);
        EXPECT_EQ(m_stroj.GetDanRokZuctovani(2009)->polozky, pred);
    }
}
