#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

COleDateTime prevzetiDen(int mesic, int den)
{
    return InitDatum(2010, quint16(mesic), quint16(den));
}

// January 2010 (31 days) carried into February 2010 for relation 1.
class PrevzetiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        metoda(2300, Vypocet::INT_DAV07_MINZK);
        metoda(2302, Vypocet::INT_NUR07_MINZK, 0x08);
        metoda(2211, Vypocet::INT_ZTR07_MINZK);
        metoda(2030, Vypocet::INT_NES07_MINZK);
        metoda(2400, Vypocet::INT_DAV_MINZ);
        metoda(2402, Vypocet::INT_DAV_MINZ, 0x08);
        metoda(2210, Vypocet::INT_ZTR06_MINZ);
        metoda(2100, Vypocet::INT_DOV_MINZKPUL);
        metoda(2502, Vypocet::INT_RODP_MINNE);
        pred = &leden.AddPomerMes(&pomer);
        mes = &unor.AddPomerMes(&pomer);
    }

    static void metoda(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    static CBoNeprS& pridej(CBoPomerMes& m, quint16 kod, const COleDateTime& od,
                            const COleDateTime& do_, quint16 cisloObj, qint16 minkon = -1)
    {
        CBoNeprS n(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, cisloObj, 0, 0, 0, 0, 0, 0, 0, 0, kod, 0));
        n.zacatek = od;
        n.konec = do_;
        n.minkon = minkon;
        return m.AddNeprit(n);
    }

    void prevezmi(int rozdelit = 0, CBoMzdyStrojKroky* kroky = nullptr)
    {
        mes->PrevezmiNavazne(&leden, &unor, rozdelit, kroky);
        mes->PrevezmiNavazne190(&leden, &unor, rozdelit);
        mes->PrevezmiNavazneSum(&leden, &unor, rozdelit, kroky);
        mes->PrevezmiMzdu6002(&leden, &unor, rozdelit);
    }

    // This month's parts of the code: their days, rate and flags.
    QStringList casti(quint16 kod) const
    {
        QStringList v;
        for (const CBoNeprS& n : mes->m_neprit)
            if (n.kod == kod)
                v << QStringLiteral("%1-%2 %3 %4")
                         .arg(n.zacatek.GetDay())
                         .arg(n.konec.GetDay())
                         .arg(n.sazba)
                         .arg(n.informace, 0, 16);
        return v;
    }

    StavProgramu stav{nullptr};
    CAoPracPomerS pomer{1};
    CAoPracPomerS pomer2{2};
    CBoPracMes leden{CAoObdobi(1, 2010)};
    CBoPracMes unor{CAoObdobi(2, 2010)};
    CBoPomerMes* pred = nullptr;
    CBoPomerMes* mes = nullptr;
};

} // namespace

TEST_F(PrevzetiTest, OnlyAnAbsenceRunningWholeToTheMonthsLastDayIsCarried)
{
    struct Pripad
    {
        const char* nazev;
        COleDateTime konec;
        qint16 minkon;
        bool nesena;
    } const pripady[] = {
        {"to the 31st", prevzetiDen(1, 31), -1, true},
        {"part of the last day", prevzetiDen(1, 31), 240, false},
        {"to the 30th of a 31-day month", prevzetiDen(1, 30), -1, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pred->m_neprit.clear();
        pridej(*pred, 2300, prevzetiDen(1, 20), p.konec, 4, p.minkon);
        prevezmi();
        ASSERT_EQ(mes->m_pNavazNepr.has_value(), p.nesena);
        if (p.nesena) {
            EXPECT_EQ(mes->m_pNavazNepr->kod, 2300);
            EXPECT_EQ(mes->m_pNavazNepr->zacatek, prevzetiDen(1, 20));
        }
        EXPECT_FALSE(mes->m_pNavazDil);
    }
}

TEST_F(PrevzetiTest, TheLaterOfAnOlderRulesAbsenceAndABenefitIsTheCandidate)
{
    pridej(*pred, 2400, prevzetiDen(1, 10), prevzetiDen(1, 20), 1);
    pridej(*pred, 2300, prevzetiDen(1, 21), prevzetiDen(1, 31), 2);
    prevezmi();
    ASSERT_TRUE(mes->m_pNavazNepr);
    EXPECT_EQ(mes->m_pNavazNepr->kod, 2300);

    pred->m_neprit.clear();
    pridej(*pred, 2300, prevzetiDen(1, 10), prevzetiDen(1, 20), 1);
    pridej(*pred, 2400, prevzetiDen(1, 21), prevzetiDen(1, 31), 2);
    // Parental leave during work is left aside.
    pridej(*pred, 2502, prevzetiDen(1, 25), prevzetiDen(1, 31), 3);
    prevezmi();
    ASSERT_TRUE(mes->m_pNavazNepr);
    EXPECT_EQ(mes->m_pNavazNepr->kod, 2400);

    // A benefit that ended earlier is not carried at all.
    pred->m_neprit.clear();
    pridej(*pred, 2400, prevzetiDen(1, 10), prevzetiDen(1, 31), 1);
    pridej(*pred, 2300, prevzetiDen(1, 12), prevzetiDen(1, 20), 2);
    prevezmi();
    EXPECT_FALSE(mes->m_pNavazNepr);
}

TEST_F(PrevzetiTest, AnInjuryCarriesItsCompensationForLossOfEarnings)
{
    struct Pripad
    {
        const char* nazev;
        quint16 uraz, nahrada;
        bool sNahradou;
        qint32 stred;
    } const pripady[] = {
        {"older rules", 2402, 2210, true, 123456},
        {"older rules without compensation", 2402, 2210, false, -1},
        {"rules of 2009", 2302, 2211, true, 123456},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        pred->m_neprit.clear();
        pridej(*pred, p.uraz, prevzetiDen(1, 10), prevzetiDen(1, 31), 5);
        if (p.sNahradou) {
            // Ending no later than the injury, the compensation does not replace it.
            CBoNeprS& n = pridej(*pred, p.nahrada, prevzetiDen(1, 15), prevzetiDen(1, 31), 5);
            n.zapvyd = 1234;
            n.zapdes = 5600;
        }
        prevezmi();
        ASSERT_TRUE(mes->m_pNavazNepr);
        EXPECT_EQ(mes->m_pNavazNepr->kod, p.uraz);
        EXPECT_EQ(mes->m_pNavazNepr->cislo_stred, p.stred);
        // The injuries are also absences of a summation-bit component.
        ASSERT_TRUE(mes->m_pNavazNeprSum);
        EXPECT_EQ(mes->m_pNavazNeprSum->kod, p.uraz);
        EXPECT_EQ(mes->m_pNavazNeprSum->cislo_stred, p.stred);
    }
}

TEST_F(PrevzetiTest, ACompensationCarriesItsPaidAndUnpaidUnits)
{
    CBoNeprS& cekaci = pridej(*pred, 2030, prevzetiDen(1, 25), prevzetiDen(1, 27), 6);
    cekaci.pocjed = (3 << 16) | 2;
    CBoNeprS& placena = pridej(*pred, 2030, prevzetiDen(1, 28), prevzetiDen(1, 31), 6);
    placena.sazba = 6000;
    placena.pocjed = (4 << 16) | 3;
    pridej(*pred, 2030, prevzetiDen(1, 5), prevzetiDen(1, 6), 2).pocjed = 7; // another interval
    prevezmi();
    ASSERT_TRUE(mes->m_pNavazNepr190);
    EXPECT_EQ(mes->m_pNavazNepr190->zacatek, prevzetiDen(1, 28));
    EXPECT_EQ(mes->m_pNavazNepr190->cislo_stred, 3);
    EXPECT_EQ(mes->m_pNavazNepr190->cislo_zdroj, 2u);
    EXPECT_FALSE(mes->m_pNavazNepr);
}

TEST_F(PrevzetiTest, AverageEarningsOfThePreviousMonth)
{
    CBoMzdaS odlozena(0, 15000, 0, 0, 0, 0, 0, 0, 0x0200, 0, 0, 0, 0, 0, 0, 0, 6002, 0);
    pred->AddPolozka(odlozena);
    prevezmi();
    EXPECT_FALSE(mes->m_pMzda6002Pred);

    CBoMzdaS platna(0, 16000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6002, 0);
    pred->AddPolozka(platna);
    prevezmi();
    ASSERT_TRUE(mes->m_pMzda6002Pred);
    EXPECT_EQ(mes->m_pMzda6002Pred->sazba, 16000);
}

// Without the previous relation month nothing is carried, and the first-day absence of the
// month is still laid out by the older rules: the first three days at 25 %, the next at 60 %.
TEST_F(PrevzetiTest, WithoutThePreviousRelationMonthTheSlotsEmptyAndTheSplitStillRuns)
{
    pridej(*pred, 2300, prevzetiDen(1, 20), prevzetiDen(1, 31), 4);
    prevezmi();
    ASSERT_TRUE(mes->m_pNavazNepr);

    pridej(*mes, 2402, prevzetiDen(2, 1), prevzetiDen(2, 5), 1);
    CBoPracMes prazdny{CAoObdobi(1, 2010)};
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    mes->PrevezmiNavazne(&prazdny, &unor, 1, &kroky);
    mes->PrevezmiNavazneSum(nullptr, &unor, 1, &kroky);
    mes->PrevezmiMzdu6002(nullptr, &unor, 1);
    EXPECT_FALSE(mes->m_pNavazNepr);
    EXPECT_FALSE(mes->m_pNavazNeprSum);
    EXPECT_EQ(casti(2402), (QStringList{"1-3 2500 800", "4-5 6000 840"}));
}

// The absence from the month's first day is laid out again as its rules say. The older rules
// split a sickness from a whole first day into its first three days at 25 % and the rest at
// 60 % (flag 0x0040 past the first days) and leave one from a partial first day as entered; the
// 2009 rules lay it out from either, the days in the employer's period (flag 0x0800); leave is
// never laid out. Without the flag nothing is laid out ("entered": as added, no rate).
TEST_F(PrevzetiTest, TheFirstDayAbsenceIsSplitAgainOnlyAsEachRuleSays)
{
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        qint16 minzac;
        QStringList casti;
    } const pripady[] = {
        {"2009 rules from a partial first day", 2300, 240, {"1-5 0 800"}},
        {"older rules from a whole first day", 2400, -1, {"1-3 2500 800", "4-5 6000 840"}},
        {"older rules from a partial first day", 2400, 240, {"1-5 0 0"}},
        {"a summation component from a whole first day", 2302, -1, {"1-5 0 800"}},
        {"a summation component from a partial first day", 2302, 240, {"1-5 0 800"}},
        {"leave is no continuing absence", 2100, -1, {"1-5 0 0"}},
    };
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const int rozdelit : {0, 1}) {
            mes->m_neprit.clear();
            CBoNeprS& n = pridej(*mes, p.kod, prevzetiDen(2, 1), prevzetiDen(2, 5), 1);
            n.minzac = p.minzac;
            prevezmi(rozdelit, &kroky);
            EXPECT_EQ(casti(p.kod), rozdelit ? p.casti : QStringList{"1-5 0 0"});
        }
    }
}

// The employee month takes over relation by relation: a relation with an absence running to
// January's end carries it, one without any January absence carries none (whatever an earlier
// take-over left in it) and takes only its own item 6002; with no month before nothing is
// carried at all, and a split of the month's own first-day absence still runs when asked for.
TEST_F(PrevzetiTest, TheMonthTakesOverEachRelationWithOrWithoutItsAbsencesBefore)
{
    CBoPomerMes& pred2 = leden.AddPomerMes(&pomer2);
    CBoPomerMes& mes2 = unor.AddPomerMes(&pomer2);
    pridej(*pred, 2300, prevzetiDen(1, 20), prevzetiDen(1, 31), 4);
    pred->AddPolozka(CBoMzdaS(0, 16000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6002, 0));
    pred2.AddPolozka(CBoMzdaS(0, 17000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6002, 0));
    CBoNeprS stara(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2400, 0));
    stara.zacatek = prevzetiDen(1, 2);
    stara.konec = prevzetiDen(1, 31);
    const auto zbytky = [&stara](CBoPomerMes& m) {
        m.m_pNavazDil = stara;
        m.m_pNavazNepr = stara;
        m.m_pNavazNepr190 = stara;
        m.m_pNavazNeprSum = stara;
        m.m_pMzda6002Pred = CBoMzdaS(0, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6002, 0);
    };
    const auto prazdne = [](const CBoPomerMes& m) {
        return !m.m_pNavazDil && !m.m_pNavazNepr && !m.m_pNavazNepr190 && !m.m_pNavazNeprSum;
    };
    zbytky(*mes);
    zbytky(mes2);
    unor.NavazatPredchozi(&leden, 0, nullptr);
    ASSERT_TRUE(mes->m_pNavazNepr);
    EXPECT_EQ(mes->m_pNavazNepr->kod, 2300);
    EXPECT_EQ(mes->m_pNavazNepr->zacatek, prevzetiDen(1, 20));
    EXPECT_FALSE(mes->m_pNavazDil);
    ASSERT_TRUE(mes->m_pMzda6002Pred);
    EXPECT_EQ(mes->m_pMzda6002Pred->sazba, 16000);
    EXPECT_TRUE(prazdne(mes2));
    ASSERT_TRUE(mes2.m_pMzda6002Pred);
    EXPECT_EQ(mes2.m_pMzda6002Pred->sazba, 17000);

    zbytky(*mes);
    zbytky(mes2);
    unor.NavazatPredchozi(nullptr, 0, nullptr);
    for (const CBoPomerMes* m : {mes, &mes2}) {
        EXPECT_TRUE(prazdne(*m));
        EXPECT_FALSE(m->m_pMzda6002Pred);
    }

    // Relation 1 without its January absence: its own sickness from February's first whole day
    // is laid out by the older rules all the same.
    pred->m_neprit.clear();
    pridej(*mes, 2402, prevzetiDen(2, 1), prevzetiDen(2, 5), 1);
    zbytky(*mes);
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    unor.NavazatPredchozi(&leden, 1, &kroky);
    EXPECT_TRUE(prazdne(*mes));
    EXPECT_EQ(casti(2402), (QStringList{"1-3 2500 800", "4-5 6000 840"}));
}
