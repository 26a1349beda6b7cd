#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// An engine with an open period state of no data set; the current period and a selected past
// period are set per test.
class DanRokStrojTest : public ::testing::Test
{
protected:
    void obdobi(quint8 mesic, quint16 rok)
    {
        m_stav.SetKonfigObdobi(1, 2000, 1, 2000, mesic, rok, 0, 0, 0, 0, 0, 0);
    }
    CAoDanRok& vlastni(quint16 rok, quint16 mesicZuctovani = 0)
    {
        m_stroj.AddDanRokVlastni(rok, true);
        CAoDanRok& r = *m_stroj.GetDanRok(rok);
        r.mesic_zuctovani = mesicZuctovani;
        return r;
    }
    // Income of another payer with every required value entered.
    static CBoPrijemPlatce prijem(qint32 mesice = SetMesicniPriznaky(0, 1, 3, 1))
    {
        CBoPrijemPlatce p;
        p.platce = QStringLiteral("Jiná firma");
        p.dic_platce = QStringLiteral("CZ12345678");
        p.obdobi = mesice;
        p.castky.fill(0);
        p.castky[CBoPrijemPlatce::ZalPrijem] = 30000;
        return p;
    }
    std::vector<quint8> platci(quint16 rok)
    {
        std::vector<quint8> cisla;
        for (const CAoDanRok& r : m_stroj.m_danRoky)
            if (r.rok == rok)
                cisla.push_back(r.cislo_platce);
        return cisla;
    }

    StavProgramu m_stav{nullptr};
    CBoMzdyStroj m_stroj;
};

TEST_F(DanRokStrojTest, OtherPayersNumberedFromFiveAndANumberFreedIsGivenAgain)
{
    obdobi(6, 2009);
    vlastni(2009);
    quint8 a = 0, b = 0, c = 0;
    ASSERT_EQ(m_stroj.AddPrijemPlatce(a, 2009, prijem(), true, false), 0);
    ASSERT_EQ(m_stroj.AddPrijemPlatce(b, 2009, prijem(SetMesicniPriznaky(0, 4, 5, 1)), true, false),
              0);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(m_stroj.RemoveDanRok(m_stroj.FindDanRokPlatcePos(2009, 6), false, true), 0);
    ASSERT_EQ(m_stroj.AddPrijemPlatce(c, 2009, prijem(SetMesicniPriznaky(0, 4, 5, 1)), true, false),
              0);
    EXPECT_EQ(c, 6);
    EXPECT_EQ(m_stroj.GetDanRokPlatce(2009, 6)->zal_prijem, 30000);

    // A settlement record and a new record sort after the numbered payers.
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, CAoDanRok::kPlatceZuctovani, false));
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2010, 1, false));
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, 0, false));
    EXPECT_EQ(platci(2009), (std::vector<quint8>{1, 5, 6, 7, 120}));
    EXPECT_EQ(m_stroj.m_danRoky.back().rok, 2010);
}

TEST_F(DanRokStrojTest, OwnRecordAddedOnceAndThePreviousYearEarlyInTheYear)
{
    obdobi(2, 2010);
    m_stroj.SetStav(5);
    m_stroj.EnsureDanRokVlastni(true);
    m_stroj.EnsureDanRokVlastni(true);
    EXPECT_EQ(platci(2010), std::vector<quint8>{1});
    EXPECT_EQ(platci(2009), std::vector<quint8>{1});
    EXPECT_TRUE(m_stroj.GetDanRok(2010)->zal_zuctovat);
    EXPECT_EQ(m_stroj.GetStav(), 6);
    m_stroj.SetStav(64);
    m_stroj.AdvanceKrokProhlaseni();
    EXPECT_EQ(m_stroj.GetStav(), 51);
}

TEST_F(DanRokStrojTest, IncomeOfAnotherPayerByYearAndSettlementOfThePreviousYear)
{
    struct Pripad
    {
        const char* nazev;
        quint8 mesic;
        quint16 rokPrijmu;
        bool minulyZaznam; // the previous year's own record exists
        quint16 zuctovani; // its settlement month
        std::optional<CAoObdobi> minule;
        int ocekavano;
    };
    const Pripad pripady[] = {
        {"future year", 2, 2011, true, 0, std::nullopt, 15083},
        {"year before last", 2, 2008, true, 0, std::nullopt, 15099},
        {"previous year in April", 4, 2009, true, 0, std::nullopt, 15099},
        {"previous year in February", 2, 2009, true, 0, std::nullopt, 0},
        {"no previous-year record counts as not settled", 2, 2009, false, 0, std::nullopt, 0},
        {"not settled, past period selected", 2, 2009, true, 0, CAoObdobi(1, 2010), 15102},
        {"missing record, past period selected", 2, 2009, false, 0, CAoObdobi(1, 2010), 15102},
        {"settled in the month in use", 2, 2009, true, 1002, std::nullopt, 0},
        {"settled in another month", 2, 2009, true, 1001, std::nullopt, 15101},
        {"settled, that month selected", 2, 2009, true, 1001, CAoObdobi(1, 2010), 0},
        {"current year", 2, 2010, true, 0, std::nullopt, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.m_danRoky.clear();
        m_stav.ResetObdobi();
        obdobi(p.mesic, 2010);
        if (p.minulyZaznam)
            vlastni(2009, p.zuctovani);
        if (p.minule)
            m_stav.SelectMinuleObdobi(*p.minule);
        const std::size_t pred = m_stroj.m_danRoky.size();
        quint8 cislo = 0;
        EXPECT_EQ(m_stroj.AddPrijemPlatce(cislo, p.rokPrijmu, prijem(), true, false), p.ocekavano);
        EXPECT_EQ(m_stroj.m_danRoky.size(), pred + (p.ocekavano == 0 ? 1 : 0));
    }
}

TEST_F(DanRokStrojTest, RequiredValuesAndWarningsOfAnotherPayersIncome)
{
    obdobi(6, 2009);
    vlastni(2009);
    struct Pripad
    {
        const char* nazev;
        void (*uprav)(CBoPrijemPlatce&);
        int ocekavano;
        std::vector<qint32> varovani;
    };
    const Pripad pripady[] = {
        {"name not entered", [](CBoPrijemPlatce& p) { p.platce.reset(); }, 15096, {}},
        {"name empty", [](CBoPrijemPlatce& p) { p.platce = QString(); }, 15096, {}},
        {"no income",
         [](CBoPrijemPlatce& p) {
             p.castky[CBoPrijemPlatce::NezPrijem].reset();
             p.castky[CBoPrijemPlatce::ZalPrijem].reset();
             p.castky[CBoPrijemPlatce::SrazPrijem].reset();
         },
         15093,
         {}},
        {"no premiums",
         [](CBoPrijemPlatce& p) {
             p.castky[CBoPrijemPlatce::ZalPojistne].reset();
             p.castky[CBoPrijemPlatce::SrazPojistne].reset();
         },
         15094,
         {}},
        {"no tax",
         [](CBoPrijemPlatce& p) {
             p.castky[CBoPrijemPlatce::Zaloha].reset();
             p.castky[CBoPrijemPlatce::Srazka].reset();
         },
         15095,
         {}},
        {"no months", [](CBoPrijemPlatce& p) { p.obdobi.reset(); }, 15098, {}},
        {"empty tax id warns", [](CBoPrijemPlatce& p) { p.dic_platce = QString(); }, 1, {10095}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.GetVarovani().clear();
        CBoPrijemPlatce udaje = prijem();
        p.uprav(udaje);
        quint8 cislo = 0;
        EXPECT_EQ(m_stroj.AddPrijemPlatce(cislo, 2009, udaje, true, false), p.ocekavano);
        EXPECT_EQ(m_stroj.GetVarovani(), p.varovani);
        EXPECT_EQ(platci(2009), std::vector<quint8>{1});
    }
}

TEST_F(DanRokStrojTest, OverlappingMonthsOfTwoPayersWarnOnce)
{
    obdobi(6, 2009);
    vlastni(2009);
    quint8 cislo = 0;
    ASSERT_EQ(
        m_stroj.AddPrijemPlatce(cislo, 2009, prijem(SetMesicniPriznaky(0, 1, 3, 1)), true, false),
        0);
    EXPECT_EQ(
        m_stroj.AddPrijemPlatce(cislo, 2009, prijem(SetMesicniPriznaky(0, 3, 4, 1)), true, false),
        1);
    EXPECT_EQ(m_stroj.GetVarovani(), std::vector<qint32>{10073});
    // The record checked against itself does not overlap.
    m_stroj.GetVarovani().clear();
    const auto pos = m_stroj.FindDanRokPlatcePos(2009, 5);
    EXPECT_EQ(m_stroj.SetPrijemPlatce(pos, prijem(SetMesicniPriznaky(0, 1, 2, 1)), true, false), 0);
    EXPECT_EQ(pos->obdobi, SetMesicniPriznaky(0, 1, 2, 1));
}

TEST_F(DanRokStrojTest, YearTotalsOfTheOwnRecordWithItsMonthsAndTheOtherPayers)
{
    obdobi(3, 2010);
    CAoDanRok ignorovany;
    ignorovany.rok = 1;
    m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, 0, false));
    EXPECT_FALSE(m_stroj.GetDanRokSoucet(2009, ignorovany)) << "no own record";
    EXPECT_EQ(ignorovany.rok, 1);

    CAoDanRok& r = vlastni(2009);
    r.zal_prijem = 100;
    r.polozky.push_back({6, 1, 0, SetMesicniPriznaky(0, 1, 6, 1)});
    r.polozky.push_back({7, 1, 3, 0});
    m_stroj.GetDanRokPlatce(2009, 5)->zal_prijem = 1000;
    m_stroj.GetDanRokPlatce(2009, 5)->hypodpoc = 50;
    m_stroj.GetDanRokPlatce(2009, 5)->polozky.push_back({6, 1, 0, SetMesicniPriznaky(0, 5, 8, 2)});
    m_stroj.GetDanRokPlatce(2009, 5)->polozky.push_back({2, 1, 4, SetMesicniPriznaky(0, 1, 12, 1)});
    CAoDanRok& zuct =
        *m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, CAoDanRok::kPlatceZuctovani, false));
    zuct.polozky.push_back({2, 1, 4, SetMesicniPriznaky(0, 1, 6, 2)});
    for (const quint16 mesic : {quint16(812), quint16(901), quint16(912), quint16(1001)}) {
        CAoPrijmyMesS radek;
        radek.mesic = mesic;
        radek.cislo_platce = 1;
        radek.zal_prijem = 10;
        radek.zaloha = 1;
        m_stroj.InsertPrijemMes(radek);
    }

    CAoDanRok vlastniSoucet;
    ASSERT_TRUE(m_stroj.GetDanRokVlastni(2009, vlastniSoucet));
    EXPECT_EQ(vlastniSoucet.zal_prijem, 120) << "the months 901 and 912 only";
    EXPECT_EQ(vlastniSoucet.zaloha, 2);

    CAoDanRok soucet;
    ASSERT_TRUE(m_stroj.GetDanRokSoucet(2009, soucet));
    EXPECT_EQ(soucet.zal_prijem, 1120);
    EXPECT_EQ(soucet.hypodpoc, 50);
    const CAoProhlaseniPolozka* student = soucet.FindPolozka(6);
    ASSERT_NE(student, nullptr);
    EXPECT_EQ(student->obdobi, SetMesicniPriznaky(SetMesicniPriznaky(0, 1, 4, 1), 5, 8, 2))
        << "the larger field of each month";
    const CAoProhlaseniPolozka* dite = soucet.FindPolozkaKod2(2, 4);
    ASSERT_NE(dite, nullptr);
    EXPECT_EQ(dite->obdobi, SetMesicniPriznaky(0, 1, 6, 2)) << "the settlement record replaces";
    EXPECT_EQ(m_stroj.GetDanRok(2009)->zal_prijem, 100) << "the record itself is untouched";
}

TEST_F(DanRokStrojTest, SettlementRecordOfThePreviousYearPrunedOnlyWhenEmpty)
{
    obdobi(2, 2010);
    CAoDanRok& zuct =
        *m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, CAoDanRok::kPlatceZuctovani, false));
    zuct.polozky.push_back({3, 1, 0, 5});
    m_stroj.PruneDanRokZuctovani();
    ASSERT_NE(m_stroj.GetDanRokZuctovani(2009), nullptr);
    m_stroj.GetDanRokZuctovani(2009)->polozky.clear();
    m_stroj.GetDanRokZuctovani(2009)->srazka = 1;
    m_stroj.PruneDanRokZuctovani();
    ASSERT_NE(m_stroj.GetDanRokZuctovani(2009), nullptr);
    m_stroj.GetDanRokZuctovani(2009)->srazka = 0;
    m_stroj.PruneDanRokZuctovani();
    EXPECT_EQ(m_stroj.GetDanRokZuctovani(2009), nullptr);
}

TEST_F(DanRokStrojTest, RemovalOfRecordsByPayerAndPeriod)
{
    struct Pripad
    {
        const char* nazev;
        quint8 mesic;
        quint8 platce;
        quint16 rok;
        bool minulyZaznam;
        int ocekavano;
    };
    const Pripad pripady[] = {
        {"own record", 2, 1, 2010, true, 15103},
        {"settlement record in February", 2, 120, 2009, true, 0},
        {"settlement record without the own record", 2, 120, 2009, false, 0},
        {"settlement record in April", 4, 120, 2009, true, 15104},
        {"settlement record of the current year", 2, 120, 2010, true, 15104},
        {"other payer, current year", 6, 5, 2010, true, 0},
        {"other payer, previous year in March", 3, 5, 2009, true, 0},
        {"other payer, previous year in April", 4, 5, 2009, true, 15105},
        {"other payer, year before last", 2, 5, 2008, true, 15105},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.m_danRoky.clear();
        obdobi(p.mesic, 2010);
        vlastni(2010);
        if (p.minulyZaznam)
            vlastni(2009);
        const auto pos = p.platce == 1
                             ? m_stroj.FindDanRokPos(p.rok)
                             : m_stroj.InsertDanRok(CAoDanRok::CreateRok(p.rok, p.platce, false));
        const std::size_t pred = m_stroj.m_danRoky.size();
        EXPECT_EQ(m_stroj.RemoveDanRok(pos, false, true), p.ocekavano);
        EXPECT_EQ(m_stroj.m_danRoky.size(), pred - (p.ocekavano == 0 ? 1 : 0));
    }
}

TEST_F(DanRokStrojTest, SettlementDataChecksAndTheRecordOfTheSettlementYear)
{
    obdobi(2, 2010);
    CBoZuctovaniUdaje udaje;
    udaje.zal_zuctovat = true;
    udaje.duchod = 0;
    udaje.dar = 1500;
    udaje.dar_povod = 0;
    udaje.odbory = 200;

    // No own record of 2009 yet: nothing settled, so the data are taken and the record made.
    EXPECT_EQ(m_stroj.SetZuctovani(udaje, true, false), 0);
    ASSERT_NE(m_stroj.GetDanRok(2009), nullptr);
    EXPECT_EQ(m_stroj.GetDanRok(2009)->dar, 1500);
    EXPECT_EQ(m_stroj.GetDanRok(2009)->odbory, 200);

    struct Pripad
    {
        const char* nazev;
        void (*uprav)(CBoZuctovaniUdaje&);
        quint16 zuctovani;
        int ocekavano;
    };
    const Pripad pripady[] = {
        {"settled in another month", [](CBoZuctovaniUdaje&) {}, 1001, 15080},
        {"settled now, request withdrawn warns",
         [](CBoZuctovaniUdaje& u) { u.zal_zuctovat = false; }, 1002, 1},
        {"request missing", [](CBoZuctovaniUdaje& u) { u.zal_zuctovat.reset(); }, 0, 15084},
        {"pension missing", [](CBoZuctovaniUdaje& u) { u.duchod.reset(); }, 0, 15085},
        {"gifts missing", [](CBoZuctovaniUdaje& u) { u.dar.reset(); }, 0, 15086},
        {"flood gifts missing", [](CBoZuctovaniUdaje& u) { u.dar_povod.reset(); }, 0, 15128},
        {"negative pension", [](CBoZuctovaniUdaje& u) { u.duchod = -1; }, 0, 15088},
        {"negative gifts", [](CBoZuctovaniUdaje& u) { u.dar = -1; }, 0, 15089},
        {"negative flood gifts", [](CBoZuctovaniUdaje& u) { u.dar_povod = -1; }, 0, 15127},
        {"negative union fees", [](CBoZuctovaniUdaje& u) { u.odbory = -1; }, 0, 15129},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.GetVarovani().clear();
        m_stroj.GetDanRok(2009)->mesic_zuctovani = p.zuctovani;
        CBoZuctovaniUdaje zmena = udaje;
        zmena.dar = 1;
        p.uprav(zmena);
        EXPECT_EQ(m_stroj.SetZuctovani(zmena, true, false), p.ocekavano);
        EXPECT_EQ(m_stroj.GetDanRok(2009)->dar, 1500) << "a refused change changes nothing";
    }
}

TEST_F(DanRokStrojTest, MortgageChecksAndChanges)
{
    struct Pripad
    {
        const char* nazev;
        CBoHypotekaUdaje udaje;
        int ocekavano;
    };
    const Pripad pripady[] = {
        {"interest missing", {std::nullopt, 12, 1}, 15087},
        {"negative interest", {-1, 12, 1}, 15087},
        {"months outside 1 to 12", {100, 13, 1}, 15091},
        {"no months needed without participants", {100, 13, 0}, 0},
        {"participants missing", {100, 12, std::nullopt}, 15090},
        {"complete", {100, 12, 2}, 0},
    };
    obdobi(6, 2009);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(m_stroj.CheckHypoteka(true, p.udaje), p.ocekavano);
    }

    ASSERT_EQ(
        m_stroj.SetHypoteka(3, SetMesicniPriznaky(0, 1, 12, 1), {1200000, 12, 1}, true, false), 0);
    CAoDanRok& r = *m_stroj.GetDanRok(2009);
    EXPECT_EQ(r.hypoteka, 1200000);
    ASSERT_NE(r.FindPolozkaKod2(7, 3), nullptr);
    EXPECT_EQ(r.FindPolozkaKod2(7, 3)->cislo, 1);
    EXPECT_EQ(m_stroj.RemoveHypoteka(true, false), 15107) << "used from January to May";
    EXPECT_EQ(r.hypoteka, 1200000);
    r.FindPolozkaKod2(7, 3)->obdobi = SetMesicniPriznaky(0, 6, 12, 1);
    EXPECT_EQ(m_stroj.RemoveHypoteka(true, false), 0);
    EXPECT_EQ(r.hypoteka, 0);
    EXPECT_EQ(r.FindPolozka(7), nullptr);
}

TEST_F(DanRokStrojTest, MortgageOfThePreviousYearWithoutItsRecord)
{
    obdobi(4, 2010);
    EXPECT_EQ(m_stroj.SetHypotekaMinula(2, {500000, 12, 1}, true, false), 15106);
    EXPECT_EQ(m_stroj.GetDanRok(2009), nullptr);

    obdobi(2, 2010);
    EXPECT_EQ(m_stroj.CheckRemoveHypotekaMinula(), 0) << "missing record: not settled";
    EXPECT_EQ(m_stroj.RemoveHypotekaMinula(true, false), 0);
    ASSERT_EQ(m_stroj.SetHypotekaMinula(2, {500000, 12, 1}, true, false), 0);
    const CAoDanRok* r = m_stroj.GetDanRok(2009);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hypoteka, 500000);
    EXPECT_EQ(r->polozky.front().kod, 7);
    EXPECT_EQ(r->polozky.front().cislo, 1);
    EXPECT_EQ(r->polozky.front().cislo_prisl, 2);

    m_stav.SelectMinuleObdobi(CAoObdobi(1, 2010));
    EXPECT_EQ(m_stroj.CheckHypotekaMinula(true, {500000, 12, 1}), 15106);
}

TEST_F(DanRokStrojTest, MonthlyIncomeRowsInMonthAndPayerOrder)
{
    const auto radek = [](quint16 mesic, quint8 platce) {
        CAoPrijmyMesS r;
        r.mesic = mesic;
        r.cislo_platce = platce;
        return r;
    };
    for (const quint8 platce : {quint8(3), quint8(120), quint8(1)})
        m_stroj.InsertPrijemMes(radek(903, platce));
    m_stroj.InsertPrijemMes(radek(902, 1));
    EXPECT_EQ(m_stroj.InsertPrijemMes(radek(903, 0))->cislo_platce, 5);
    std::vector<std::pair<quint16, quint8>> klice;
    for (const CAoPrijmyMesS& r : m_stroj.m_prijmyMes)
        klice.emplace_back(r.mesic, r.cislo_platce);
    EXPECT_EQ(klice, (std::vector<std::pair<quint16, quint8>>{
                         {902, 1}, {903, 1}, {903, 3}, {903, 5}, {903, 120}}));
    EXPECT_EQ(m_stroj.FindPrijemMesRok(2009, 1)->mesic, 902);
    EXPECT_EQ(m_stroj.FindPrijemMesRok(2010, 1), m_stroj.m_prijmyMes.end());

    std::array<qint32, 14> castky{};
    castky[2] = 100;
    m_stroj.SetPrijemMes(904, 1, castky);
    castky[2] = 200;
    m_stroj.SetPrijemMes(904, 1, castky);
    ASSERT_NE(m_stroj.FindPrijemMes(904, 1), m_stroj.m_prijmyMes.end());
    EXPECT_EQ(m_stroj.FindPrijemMes(904, 1)->zal_prijem, 200);
    EXPECT_EQ(m_stroj.m_prijmyMes.size(), 6u);
    m_stroj.SetPrijemMes(903, 0, castky);
    EXPECT_NE(m_stroj.FindPrijemMes(903, 6), m_stroj.m_prijmyMes.end()) << "payer 0 adds a row";
    m_stroj.SetPrijemMes(904, 1, {});
    m_stroj.SetPrijemMes(905, 1, {});
    EXPECT_EQ(m_stroj.FindPrijemMes(904, 1), m_stroj.m_prijmyMes.end());
    EXPECT_EQ(m_stroj.m_prijmyMes.size(), 6u);
}

TEST_F(DanRokStrojTest, SettlementItemsOnlyEarlyInTheFollowingYear)
{
    struct Pripad
    {
        const char* nazev;
        quint8 mesic;
        quint16 rok;
        quint16 zuctovani;
        std::optional<CAoObdobi> minule;
        int ocekavano;
    };
    const Pripad pripady[] = {
        {"February, not settled", 2, 2009, 0, std::nullopt, 7},
        {"April", 4, 2009, 0, std::nullopt, 15082},
        {"year before last", 2, 2008, 0, std::nullopt, 15082},
        {"settled in February, March processed", 3, 2009, 1002, std::nullopt, 15082},
        {"settled in February, February selected", 3, 2009, 1002, CAoObdobi(2, 2010), 7},
        {"not settled, past period selected", 3, 2009, 0, CAoObdobi(2, 2010), 15082},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_stroj.m_danRoky.clear();
        m_stav.ResetObdobi();
        obdobi(p.mesic, 2010);
        vlastni(2009, p.zuctovani);
        if (p.minule)
            m_stav.SelectMinuleObdobi(*p.minule);
        EXPECT_EQ(m_stroj.CheckZuctovaniRok(p.rok, 7), p.ocekavano);
    }

    m_stav.ResetObdobi();
    obdobi(2, 2010);
    m_stroj.m_danRoky.clear();
    EXPECT_EQ(m_stroj.CheckZuctovaniRok(2009, 0), 0) << "no own record: not settled";
    ASSERT_EQ(m_stroj.StoreZuctovaniPolozka(2009, 3, 0, 0, 5, false, true), 0);
    const CAoDanRok* zuct = m_stroj.GetDanRokZuctovani(2009);
    ASSERT_NE(zuct, nullptr);
    ASSERT_EQ(zuct->polozky.size(), 1u);
    EXPECT_EQ(zuct->polozky.front().cislo, 1);
    CAoProhlaseniPolozka polozka = zuct->polozky.front();
    EXPECT_EQ(m_stroj.DeleteZuctovaniPolozka(2009, polozka, false, true), 0);
    EXPECT_TRUE(zuct->polozky.empty());
}

TEST_F(DanRokStrojTest, ItemsOfTheProcessedYearFollowTheDeclarationsMonths)
{
    obdobi(6, 2009);
    vlastni(2008);
    const auto pos = m_stroj.FindDanRokPos(2009) == m_stroj.m_danRoky.end()
                         ? m_stroj.InsertDanRok(CAoDanRok::CreateRok(2009, 1, true))
                         : m_stroj.FindDanRokPos(2009);
    ASSERT_EQ(m_stroj.StoreRocniPolozka(pos, 1, 0, 0, SetMesicniPriznaky(0, 7, 12, 3), false, true),
              0);
    // A relief of June only, outside the signed months, goes at once.
    m_stroj.StoreRocniPolozka(pos, 4, 0, 0, SetMesicniPriznaky(0, 6, 6, 1), false, true);
    EXPECT_EQ(pos->FindPolozka(4), nullptr);
    m_stroj.StoreRocniPolozka(pos, 4, 2, 0, SetMesicniPriznaky(0, 7, 12, 1), false, true);
    m_stroj.StoreRocniPolozka(pos, 4, 2, 0, 1, false, true);
    ASSERT_NE(pos->FindPolozkaCislo(4, 2), nullptr);
    EXPECT_EQ(pos->FindPolozkaCislo(4, 2)->obdobi, SetMesicniPriznaky(0, 7, 12, 1))
        << "an item of the same code and number stays as it was";

    // Another year keeps the item as given.
    const auto minuly = m_stroj.FindDanRokPos(2008);
    m_stroj.StoreRocniPolozka(minuly, 1, 0, 0, SetMesicniPriznaky(0, 7, 12, 3), false, true);
    m_stroj.StoreRocniPolozka(minuly, 4, 0, 0, SetMesicniPriznaky(0, 6, 6, 1), false, true);
    EXPECT_NE(minuly->FindPolozka(4), nullptr);
    const CAoProhlaseniPolozka kopie = *minuly->FindPolozka(4);
    EXPECT_EQ(m_stroj.DeleteRocniPolozka(minuly, kopie, false, true), 0);
    EXPECT_EQ(minuly->FindPolozka(4), nullptr);
}

TEST_F(DanRokStrojTest, FirstPeriodOfTheRelations)
{
    obdobi(6, 2009);
    EXPECT_EQ(m_stroj.GetObdobiNastupu(), CAoObdobi(6, 2009)) << "no relation";
    CAoPracPomerS bezZacatku;
    CAoPracPomerS pozdejsi;
    pozdejsi.praczac = COleDateTime(2008, 3, 15, 0, 0, 0);
    CAoPracPomerS drivejsi;
    drivejsi.praczac = COleDateTime(2007, 11, 1, 0, 0, 0);
    m_stroj.m_pomery = {bezZacatku, pozdejsi, drivejsi};
    EXPECT_EQ(m_stroj.GetObdobiNastupu(), CAoObdobi(11, 2007));
    m_stroj.m_pomery = {bezZacatku};
    EXPECT_EQ(m_stroj.GetObdobiNastupu(), CAoObdobi());
}

} // namespace
