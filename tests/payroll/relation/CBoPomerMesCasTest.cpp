/*
 * Checks how the month of a relation keeps its wage items and absences and computes its
 * working-time fund, worked time and day arrays from them. The fixtures set March 2010 and the
 * calculation methods of the codes in the shared program state, then add item 6000, which carries
 * the minutes and the schedule. SpoctiFond and SumaCasu leave their results in the numbered items
 * 6001, where the tests read them. NaplnKalendar turns calendars and absences into day arrays, and
 * the summing calls read those arrays, so a later change of the absences shows only after the next
 * fill.
 */
#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

// March 2010 begins on a Monday: 23 weekdays, the 15th a Monday, the 13th a Saturday.
const CAoObdobi kCasBrezen(3, 2010);

COleDateTime casBrezen(int den)
{
    return InitDatum(2010, 3, quint16(den));
}

class CasPomerTest : public PeriodStateTest
{
protected:
    // The period and the method numbers go into the program state that CBoPomerMes works with, so
    // they have to be there before a test computes anything. The relation starts in 2009, which
    // puts the whole of March inside it unless a test moves praczac.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = kCasBrezen;
        definuj(1100, 5);   // hours worked
        definuj(1110, 8);   // agreement hours of the 18xx range are not this code
        definuj(1810, 8);   // agreement hours
        definuj(1200, 128); // worked-time correction +
        definuj(1201, 129); // worked-time correction -
        definuj(1300, 132); // overtime taken off worked time
        definuj(1400, 2);   // overtime
        definuj(1600, 57);  // top-up to the minimum wage
        m_pomer.praczac = InitDatum(2009, 1, 1);
    }

    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Item 6000 holds the full daily minutes, the agreed ones and a packed third value: the
    // schedule kind above bit 16 and the source of worked time above bit 8. Kind 10 with source 0
    // gives 655360, kind 0 with source 50 gives 12800.
    void uvazek(quint8 rozvrh, qint32 plny, qint32 dohodnuto, quint8 zdroj = 0)
    {
        m_mes.AddMzda(plny, dohodnuto, qint32((quint32(rozvrh) << 16) | (quint32(zdroj) << 8)), 0,
                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    }

    // The time goes into pocjed. Number 0 makes AddMzda choose the number, so two calls with one
    // code give two items and not the same one twice.
    CBoMzdaS* mzda(quint16 kod, qint32 pocjed, quint16 informace = 0)
    {
        return m_mes.AddMzda(0, 0, pocjed, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, kod, 0, 0, 0);
    }

    // Number 1 of item 6001 holds the fund and the worked time, number 2 the overtime.
    const CBoMzdaS* souhrn(quint8 cislo) const { return najdi(6001, cislo); }

    // Number 0 matches any number, and the first match wins, with m_polozky searched before m_mzdy
    // and m_vysledky. Absences are not searched. The pointer leads into the month's own list, so
    // it must not be used once that item is removed.
    const CBoMzdaS* najdi(quint16 kod, quint8 cislo = 0) const
    {
        for (const CBoMzdaS& p : m_mes.m_polozky)
            if (p.kod == kod && (cislo == 0 || p.cislo == cislo))
                return &p;
        for (const CBoMzdaS& p : m_mes.m_mzdy)
            if (p.kod == kod && (cislo == 0 || p.cislo == cislo))
                return &p;
        for (const CBoMzdaS& p : m_mes.m_vysledky)
            if (p.kod == kod && (cislo == 0 || p.cislo == cislo))
                return &p;
        return nullptr;
    }

    // m_mes keeps working with this object through its address, so the relation is declared first:
    // it is built before the month and destroyed after it. Tests change its fields directly.
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

// ---- the item lists ----

TEST_F(CasPomerTest, AddMzdaKeepsAnEqualItemAndRefusesCodesOutsideTheGroups)
{
    // The number 3 is given, so the second call has the same key and gets the first item back with
    // its 100; the 999 is dropped. With number 0 it would have become another item.
    CBoMzdaS* prvni = m_mes.AddMzda(100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1100, 0, 0, 3);
    ASSERT_NE(prvni, nullptr);
    CBoMzdaS* znovu = m_mes.AddMzda(999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1100, 0, 0, 3);
    EXPECT_EQ(znovu, prvni);
    EXPECT_EQ(znovu->hodnota, 100);
    EXPECT_EQ(m_mes.m_mzdy.size(), 1u);

    // Two kinds of refusal: 4100 and 12000 answer with a null pointer, the codes in the loop below
    // throw. In both cases no list may grow, so the total stays 1.
    EXPECT_EQ(m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4100, 0, 0, 0), nullptr);
    EXPECT_EQ(m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12000, 0, 0, 0), nullptr);
    for (quint16 kod : {quint16(999), quint16(7000), quint16(9999)})
        EXPECT_THROW(m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 0, 0, 0),
                     CZulpasException)
            << kod;
    EXPECT_EQ(m_mes.m_mzdy.size() + m_mes.m_vysledky.size() + m_mes.m_polozky.size(), 1u);

    // Each group goes to its list: a 2xxx item (a refund, a compensation) joins the wage items,
    // never the absences, whose items carry their dates.
    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 0, 0, 0);
    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3016, 0, 0, 0);
    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6002, 0, 0, 0);
    EXPECT_TRUE(m_mes.m_neprit.empty());
    EXPECT_EQ(m_mes.m_mzdy.size(), 2u);
    EXPECT_EQ(m_mes.m_mzdy.back().kod, 2702);
    EXPECT_EQ(m_mes.m_vysledky.size(), 1u);
    EXPECT_EQ(m_mes.m_polozky.size(), 1u);
}

// For codes kept among the wage items the answer tells whether an item was removed, 1 or 0. For
// the other groups it is a number of the group, which need not equal the thousand: 4100 answers 3,
// 12000 answers 12.
TEST_F(CasPomerTest, RemoveMzdaAnswersByThousand)
{
    mzda(1100, 0);
    CBoMzdaS klic;
    klic.kod = 1100;
    // The item was added with number 0 and stored as number 1, so a key with number 2 finds
    // nothing and the list keeps it.
    klic.cislo = 2;
    EXPECT_EQ(m_mes.RemoveMzda(klic), 0);
    EXPECT_EQ(m_mes.m_mzdy.size(), 1u);
    klic.cislo = 1;
    EXPECT_EQ(m_mes.RemoveMzda(klic), 1);
    EXPECT_TRUE(m_mes.m_mzdy.empty());
    // A 2xxx item leaves the wage items; an absence of the same key stays.
    m_mes.AddMzda(0, 0, 960, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 0, 0, 1);
    CBoNeprS neprit;
    neprit.kod = 2702;
    neprit.cislo = 1;
    // The absence has the same code and number as the wage item added above, so only the choice of
    // the list can tell the two apart.
    m_mes.AddNeprit(neprit);
    klic.kod = 2702;
    EXPECT_EQ(m_mes.RemoveMzda(klic), 1);
    EXPECT_TRUE(m_mes.m_mzdy.empty());
    EXPECT_EQ(m_mes.m_neprit.size(), 1u);
    const struct
    {
        quint16 kod;
        int vysledek;
    } pripady[] = {{4100, 3}, {5100, 4}, {12000, 12}, {500, 0}};
    for (const auto& p : pripady) {
        klic.kod = p.kod;
        EXPECT_EQ(m_mes.RemoveMzda(klic), p.vysledek) << p.kod;
    }
}

// ---- the working-time fund ----

TEST_F(CasPomerTest, FixedWeekCountsWeekdaysAndTheSpan)
{
    // Half of the full 480 minutes is agreed, so each figure shows which of the two it counts
    // with: 23 * 240 = 5520 for the month, 23 * 480 = 11040 for the full fund.
    uvazek(0, 480, 240);
    m_pomer.praczac = casBrezen(15);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(casBrezen(13), 0); // a Saturday
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(casBrezen(17), 0); // a Wednesday
    const CBoPomerMes::Fond f = m_mes.GetFond(kCasBrezen);
    EXPECT_EQ(f.mesic, 23 * 240);
    // From Monday the 15th there are 13 weekdays: two full weeks and the 29th to the 31st. The
    // holidays are reported beside the fund and not taken off it, and the one on a Saturday adds
    // nothing.
    EXPECT_EQ(f.vPomeru, 13 * 240); // the 15th to the 31st
    EXPECT_EQ(f.plny, 23 * 480);
    EXPECT_EQ(f.svatkyUvazek, 240);
    EXPECT_EQ(f.svatkyPlny, 480);
    EXPECT_EQ(f.svatkyVPomeru, 240); // the Wednesday lies in the relation
}

TEST_F(CasPomerTest, FundIsEmptyWithoutItem6000OrWithoutTheCalendarOfKind10)
{
    // Without item 6000 the summary is still created, with zeros and the flag 0x0080, so later
    // readers find an item and not a null pointer.
    m_mes.SpoctiFond(kCasBrezen, true);
    const CBoMzdaS* s = souhrn(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->hodnota, 0);
    EXPECT_EQ(s->sazba, 0);
    EXPECT_EQ(s->informace, 0x0080);

    // Kind 10 takes its days from a calendar. None was added, and the weekdays are not used in its
    // place.
    uvazek(10, 480, 480);
    const CBoPomerMes::Fond f = m_mes.GetFond(kCasBrezen);
    EXPECT_EQ(f.mesic + f.vPomeru + f.plny + f.svatkyPlny + f.svatkyUvazek, 0);
}

// The second argument decides only whether a missing summary may be created. Both hodnota and
// cislo_stred then receive the fund, 23 * 480 = 11040.
TEST_F(CasPomerTest, SpoctiFondCreatesOnlyWhenAsked)
{
    uvazek(0, 480, 480);
    m_mes.SpoctiFond(kCasBrezen, false);
    EXPECT_EQ(souhrn(1), nullptr);
    m_mes.SpoctiFond(kCasBrezen, true);
    ASSERT_NE(souhrn(1), nullptr);
    EXPECT_EQ(souhrn(1)->hodnota, 23 * 480);
    EXPECT_EQ(souhrn(1)->cislo_stred, 23 * 480);
}

// ---- worked time by its source ----

TEST_F(CasPomerTest, WorkedTimeBySource)
{
    // Two items of 4800 make 9600 and the correction adds 60. Source 1 gives 9660 without the
    // agreement hours, source 3 adds their 120 and gives 9780, and source 0 gives 11040 + 60 =
    // 11100. Source 50 gives the stored 777 without the correction, but only while no hours are
    // entered.
    const struct
    {
        quint8 zdroj;
        bool hodiny;
        qint32 odpracovano;
    } pripady[] = {
        {1, true, 9600 + 60},        // hour items and the correction, whatever the fund
        {0, true, 23 * 480 + 60},    // the fund; hour items do not count
        {3, true, 9600 + 120 + 60},  // with agreement hours
        {50, false, 777},            // the stored worked time
        {50, true, 9600 + 120 + 60}, // entered hours
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.zdroj));
        // Both lists are emptied, since the items of the previous case, among them item 6000 with
        // its source, would otherwise count again.
        m_mes.m_mzdy.clear();
        m_mes.m_polozky.clear();
        uvazek(0, 480, 480, p.zdroj);
        if (p.hodiny) {
            mzda(1100, 4800);
            mzda(1100, 4800);
            mzda(1810, 120);
        }
        mzda(1200, 60);
        m_mes.SpoctiFond(kCasBrezen, true);
        // The stored time is planted after SpoctiFond has created the summary and before SumaCasu
        // reads it. SumaCasu keeps the 777 for source 50 and sets it to 0 for the others, also
        // where entered hours win over it.
        for (CBoMzdaS& s : m_mes.m_polozky)
            if (s.kod == 6001)
                s.cislo_zdroj = 777;
        const CBoPomerMes::SoucetCasu s = m_mes.SumaCasu(kCasBrezen, false);
        EXPECT_EQ(s.odpracovano, p.odpracovano);
        ASSERT_NE(souhrn(1), nullptr);
        EXPECT_EQ(souhrn(1)->hodnota, p.odpracovano);
        EXPECT_EQ(souhrn(1)->cislo_zdroj, p.zdroj == 50 ? 777u : 0u);
    }
}

TEST_F(CasPomerTest, CorrectionsAndOvertimeTakenOffChangeTheFundSource)
{
    uvazek(0, 480, 480, 0);
    mzda(1200, 100);
    mzda(1201, 30);
    mzda(1300, 50);
    m_mes.SpoctiFond(kCasBrezen, true);
    const CBoPomerMes::SoucetCasu s = m_mes.SumaCasu(kCasBrezen, false);
    // 11040 + 100 - 30 - 50 = 11060. The corrections change the worked time only; the fund beside
    // it stays at 11040.
    EXPECT_EQ(s.odpracovano, 23 * 480 + 100 - 30 - 50);
    EXPECT_EQ(s.fond, 23 * 480);
    // The overtime taken off worked time is overtime.
    ASSERT_NE(souhrn(2), nullptr);
    EXPECT_EQ(souhrn(2)->hodnota, 50);
}

TEST_F(CasPomerTest, OvertimeSummaryOnlyWithOvertime)
{
    uvazek(0, 480, 480, 0);
    m_mes.SpoctiFond(kCasBrezen, true);
    m_mes.SumaCasu(kCasBrezen, false);
    // Without overtime there is no summary number 2 at all, not one with a zero. It appears at the
    // next SumaCasu after an overtime item is added.
    EXPECT_EQ(souhrn(2), nullptr);
    mzda(1400, 90);
    m_mes.SumaCasu(kCasBrezen, false);
    ASSERT_NE(souhrn(2), nullptr);
    EXPECT_EQ(souhrn(2)->hodnota, 90);
}

TEST_F(CasPomerTest, AutomaticTopUpIsRenewedUntilTheUserEntersOne)
{
    uvazek(0, 480, 480, 0);
    // The flag 0x0002 marks the item as automatic, and SumaCasu reports it in auto1600. An item of
    // the same code without the flag is reported in jina1600.
    mzda(1600, 0, 0x0002);
    CBoPomerMes::SoucetCasu s = m_mes.SumaCasu(kCasBrezen, false);
    ASSERT_NE(s.auto1600, nullptr);
    EXPECT_EQ(s.auto1600->sazba, 10000);
    EXPECT_EQ(s.jina1600, nullptr);

    // A user item of the same method: the automatic one goes and does not come back.
    m_mes.AddMzda(500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1600, 0, 0, 0);
    // The result is taken anew, because the automatic item, to which the earlier pointer led, is
    // removed by this call.
    s = m_mes.SumaCasu(kCasBrezen, false);
    EXPECT_EQ(s.auto1600, nullptr);
    ASSERT_NE(s.jina1600, nullptr);
    EXPECT_EQ(m_mes.m_mzdy.size(), 1u);
    // With both items gone SumaCasu creates none: it renews an automatic item that is there but
    // does not start one.
    m_mes.m_mzdy.clear();
    s = m_mes.SumaCasu(kCasBrezen, false);
    EXPECT_EQ(s.auto1600, nullptr);
    EXPECT_TRUE(m_mes.m_mzdy.empty());
}

// ---- item maintenance ----

TEST_F(CasPomerTest, QuarterlyCreditsGoToTheirQuarters)
{
    // The four amounts do not follow the codes: the first three go to 6021, 6022 and 6023, the
    // fourth to 6020.
    m_mes.ZapisCtvrtleti(CAoObdobi(5, 2010), 1, 2, 3, 4);
    EXPECT_EQ(najdi(6021)->hodnota, 1);
    EXPECT_EQ(najdi(6022)->hodnota, 2);
    EXPECT_EQ(najdi(6023)->hodnota, 3);
    EXPECT_EQ(najdi(6020)->hodnota, 4);
    EXPECT_EQ(najdi(6020)->informace, 0x0080);
    EXPECT_EQ(najdi(6020)->cislo_obj, 1);
}

TEST_F(CasPomerTest, QuarterlyCreditDroppingToZero)
{
    // Each call replaces what the previous one counted in. Going from 300 to 0 leaves nothing in
    // the item and removes it, and a 0 without an item creates none.
    m_mes.ZapoctiKod(6020, 300);
    m_mes.ZapoctiKod(6020, 0);
    EXPECT_EQ(najdi(6020), nullptr);
    m_mes.ZapoctiKod(6020, 0);
    EXPECT_EQ(najdi(6020), nullptr);

    // Other contributions keep the item.
    m_mes.ZapoctiKod(6021, 300);
    // The amount is raised to 1000 as if 700 had come from elsewhere. The next call takes off only
    // the 300 counted in before, so the item stays with 700.
    m_mes.m_polozky.front().hodnota = 1000;
    m_mes.ZapoctiKod(6021, 0);
    ASSERT_NE(najdi(6021), nullptr);
    EXPECT_EQ(najdi(6021)->hodnota, 700);
    EXPECT_EQ(najdi(6021)->sazba, 0);
}

TEST_F(CasPomerTest, PerRelationItemsOfTheEmployeeMonth)
{
    m_mes.AddMzda(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3500, 0, 0, 1);
    m_mes.AddMzda(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 6, 3500, 0, 0, 2);
    qint32 a = 0, b = 0;
    quint32 c = 0;
    // Of two items with the same code the one with number 2 is returned, and its three values come
    // back through the references. Item 1 stays in the list, as the count of 1 after the later
    // removal shows.
    CBoMzdaS* p = m_mes.GetPolozka3xxx(3500, a, b, c);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cislo, 2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 6u);

    // Correction mode, unchanged values: kept with zero differences while stored values
    // are there; removed when all stored values are 0.
    CBoMzdaS* kept = m_mes.NastavPolozku3xxx(true, 3500, false, p, 9, 2, 5, 6, 2, 5, 6);
    // The stored values 2, 5 and 6 equal the new ones, so the difference in sazba is 0 while
    // pocjed keeps the stored 2. The 9 goes to pocdal.
    ASSERT_EQ(kept, p);
    EXPECT_EQ(p->sazba, 0);
    EXPECT_EQ(p->pocjed, 2);
    EXPECT_EQ(p->pocdal, 9);
    // This call removes the item, so p must not be used after it.
    EXPECT_EQ(m_mes.NastavPolozku3xxx(true, 3500, false, p, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(m_mes.m_vysledky.size(), 1u);

    // Correction mode with a change: the stored value stays, the difference beside it.
    CBoMzdaS* nova = m_mes.NastavPolozku3xxx(true, 3600, false, nullptr, 0, 10, 0, 0, 15, 0, 0);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->pocjed, 10);
    // The new 15 less the stored 10. The two are kept apart, so the stored value can still be read
    // from pocjed.
    EXPECT_EQ(nova->sazba, 5);
    // First mode with nothing to write creates nothing.
    EXPECT_EQ(m_mes.NastavPolozku3xxx(true, 3700, true, nullptr, 0, 0, 0, 0, 0, 0, 0), nullptr);
}

// Items with an origin other than 0 come from other months and have to survive. Of the six
// absences only 2702 and 2703 with origin 0 go, which leaves 4; of the three 3xxx items only the
// one with origin 1 stays.
TEST_F(CasPomerTest, CleanUpsTouchOnlyTheMonthsOwnItems)
{
    CBoNeprS n;
    for (quint8 odkud : {quint8(0), quint8(2)})
        for (quint16 kod : {quint16(2702), quint16(2703), quint16(2000)}) {
            n.odkud = odkud;
            n.kod = kod;
            n.cislo = 0;
            m_mes.AddNeprit(n);
        }
    m_mes.SmazRefundaceVojSluzby();
    EXPECT_EQ(m_mes.m_neprit.size(), 4u);
    for (const CBoNeprS& p : m_mes.m_neprit)
        EXPECT_TRUE(p.odkud == 2 || p.kod == 2000);

    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3100, 0, 0, 0);
    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3105, 0, 0, 0);
    m_mes.AddMzda(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3105, 1, 0, 0);
    m_mes.SmazSlevyPojistneho();
    ASSERT_EQ(m_mes.m_vysledky.size(), 1u);
    EXPECT_EQ(m_mes.m_vysledky.front().odkud, 1);
}

TEST_F(CasPomerTest, YearlyItem6063Flags)
{
    EXPECT_FALSE(m_mes.IsRocni6063Priznak0100(kCasBrezen));
    // The flags 0x0500 are 0x0400 and 0x0100 together, so the other two questions answer no. The
    // item's number 10 ties it to the year 2010, and the same month of 2011 finds nothing.
    m_mes.AddMzda(0, 0, 0, 0, 0, 0, 0, 0x0500, 0, 0, 0, 0, 0, 0, 6063, 0, 0, 10);
    EXPECT_TRUE(m_mes.IsRocni6063Priznak0100(kCasBrezen));
    EXPECT_FALSE(m_mes.IsRocni6063Priznak0200(kCasBrezen));
    EXPECT_TRUE(m_mes.IsRocni6063Priznak0400(kCasBrezen));
    EXPECT_FALSE(m_mes.IsRocni6063Priznak0800(kCasBrezen));
    EXPECT_FALSE(m_mes.IsRocni6063Priznak0100(CAoObdobi(3, 2011)));
}

// ---- day arrays and absence minutes ----

namespace {

// 480 minutes on the weekdays of March 2010 (a 7-day cycle from Monday the 1st).
CAoPomerKalendarS casKalendar(quint16 minuty = 480)
{
    // The shift cycle and the day minutes are filled to agree with each other. Both arrays count
    // from 0, so day 13, a Saturday, is minden[12] and gets 0.
    CAoPomerKalendarS k;
    k.kod = 1;
    k.obdobi = kCasBrezen;
    k.delkatur = 7;
    k.zactur = 1;
    k.delkames = 31;
    for (int d = 0; d < 5; ++d)
        k.minsmena[std::size_t(d)] = minuty;
    for (int d = 1; d <= 31; ++d)
        k.minden[std::size_t(d - 1)] = GetDenTydne(casBrezen(d)) <= 5 ? minuty : 0;
    return k;
}

class CasDnyTest : public CasPomerTest
{
protected:
    void SetUp() override
    {
        CasPomerTest::SetUp();
        definuj(2000, 64); // leave
        definuj(2010, 76); // excused without pay
        definuj(2600, 1);  // another absence
        definuj(2700, 68); // military service
        definuj(2400, 61); // sickness
    }

    // The returned reference is the absence stored in the month, so a test sees what NaplnKalendar
    // writes into it, until m_neprit is cleared. Minutes of -1 mean that none were given and the
    // day counts whole.
    CBoNeprS& nepr(quint16 kod, COleDateTime od, COleDateTime do_, qint16 minzac = -1,
                   qint16 minkon = -1)
    {
        CBoNeprS n;
        n.kod = kod;
        n.zacatek = od;
        n.konec = do_;
        n.minzac = minzac;
        n.minkon = minkon;
        return m_mes.AddNeprit(n);
    }

    // The two outputs are zeroed before each call, so a value left from an earlier fill cannot
    // pass for a new one.
    CBoMzdaS* napln(bool aktualizovat = true)
    {
        m_a = m_b = 0;
        return m_mes.NaplnKalendar(m_a, m_b, kCasBrezen, aktualizovat, false);
    }

    qint32 m_a = 0;
    qint32 m_b = 0;
};

} // namespace

// The days before the relation starts on the 10th are 0 although the calendar plans work on most
// of them. From then on each day has the calendar's minutes, with the day number less 1 as the
// index.
TEST_F(CasDnyTest, DayMinutesFollowTheCalendarWithinTheRelation)
{
    uvazek(10, 480, 480);
    m_mes.AddUvazek(casKalendar());
    m_pomer.praczac = casBrezen(10);
    napln();
    const auto* dny = m_mes.m_pDnyMinuty.Get();
    ASSERT_NE(dny, nullptr);
    ASSERT_NE(m_mes.m_pDnyHodnoty.Get(), nullptr);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ((*dny)[std::size_t(d - 1)], 0) << d;
    EXPECT_EQ((*dny)[9], 480);  // Wednesday the 10th
    EXPECT_EQ((*dny)[12], 0);   // Saturday the 13th
    EXPECT_EQ((*dny)[30], 480); // Wednesday the 31st
}

TEST_F(CasDnyTest, WithoutCalendarArraysAreDroppedAndWeekdaysCount)
{
    uvazek(0, 480, 420);
    m_mes.AddUvazek(casKalendar());
    napln();
    // The arrays have to exist first, otherwise the null pointers after the second fill would not
    // prove that it dropped them.
    ASSERT_NE(m_mes.m_pDnyMinuty.Get(), nullptr);
    m_mes.m_kalendare.clear();
    CBoNeprS& n = nepr(2600, casBrezen(5), casBrezen(8)); // Friday to Monday
    napln();
    EXPECT_EQ(m_mes.m_pDnyMinuty.Get(), nullptr);
    EXPECT_EQ(m_mes.m_pDnyHodnoty.Get(), nullptr);
    // The low 16 bits hold the minutes, the high ones the calendar days. Friday to Monday has 2
    // weekdays of 420 minutes and 4 days, so pocjed is 4 * 65536 + 840 = 262984.
    EXPECT_EQ(n.pocjed & 0xFFFF, 2 * 420);
    EXPECT_EQ(n.pocjed >> 16, 4);
}

// Given minutes are compared with the agreed day. For leave 600 exceeds 480 and becomes half the
// day, 240; 300 out of 300 is the whole day and becomes -1; 200 out of 480 stays. Sickness is left
// at 600 even though that is above the plan.
TEST_F(CasDnyTest, FirstAndLastDayMinutesAreFixedAgainstThePlan)
{
    uvazek(0, 480, 480);
    const struct
    {
        quint16 kod;
        qint16 minzac;
        qint16 minkon;
        qint32 planDo; // agreed minutes
        qint16 zacPo;
        qint16 konPo;
    } pripady[] = {
        {2000, 600, -1, 480, 240, -1}, // leave: half the day
        {2600, -1, 300, 300, -1, -1},  // the whole last day given
        {2600, 200, -1, 480, 200, -1}, // a part stays
        {2400, 600, -1, 480, 600, -1}, // sickness keeps its minutes
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        // The absences, item 6000 and the summaries of the last case go first, because each case
        // has its own agreed minutes.
        m_mes.m_neprit.clear();
        m_mes.m_polozky.clear();
        uvazek(0, 480, p.planDo);
        CBoNeprS& n = nepr(p.kod, casBrezen(3), casBrezen(4), p.minzac, p.minkon);
        napln();
        EXPECT_EQ(n.minzac, p.zacPo);
        EXPECT_EQ(n.minkon, p.konPo);
    }
}

TEST_F(CasDnyTest, MilitaryServiceIntoTheNextMonthGivesARefund)
{
    uvazek(0, 480, 480);
    nepr(2700, casBrezen(29), InitDatum(2010, 4, 2)); // April 1 and 2: Thursday, Friday
    napln();
    // Only the days in April count, two weekdays of 480 minutes, and not the 29th to the 31st of
    // March.
    EXPECT_EQ(m_a, 2 * 480);
    EXPECT_EQ(m_b, 0);

    m_mes.m_neprit.clear();
    // An end in May reaches beyond the next month, and then no refund is given.
    nepr(2700, casBrezen(29), InitDatum(2010, 5, 2));
    napln();
    EXPECT_EQ(m_a, 0);
}

TEST_F(CasDnyTest, UnpaidDayReducesWorkedTimeAndIsKeptPerDay)
{
    m_pomer.plzak_kod = 5;
    uvazek(0, 480, 480);
    m_mes.AddUvazek(casKalendar());
    // The fund has to be in the summary before the fill, which takes the unpaid minutes off it:
    // 11040 - 480 = 10560, with the 480 kept in pocjed.
    m_mes.SpoctiFond(kCasBrezen, true);
    nepr(2010, casBrezen(3), casBrezen(3)); // a Wednesday
    CBoMzdaS* prescasy = napln();
    ASSERT_NE(prescasy, nullptr);
    EXPECT_EQ(prescasy->cislo_cinnost, 480);
    ASSERT_NE(souhrn(1), nullptr);
    EXPECT_EQ(souhrn(1)->hodnota, 23 * 480 - 480);
    EXPECT_EQ(souhrn(1)->pocjed, 480);
    // Index 2 is the 3rd. The unpaid minutes move to the value array, and the same day in the
    // minutes array drops to 0.
    EXPECT_EQ((*m_mes.m_pDnyHodnoty.Get())[2], 480);
    EXPECT_EQ((*m_mes.m_pDnyMinuty.Get())[2], 0);

    // Without update nothing is rewritten.
    souhrn(1);
    // This puts the whole fund back into the summary. A fill without update then has to return
    // null and leave the 11040, although the absence is still there.
    m_mes.SpoctiFond(kCasBrezen, true);
    EXPECT_EQ(napln(false), nullptr);
    EXPECT_EQ(souhrn(1)->hodnota, 23 * 480);
}

// An answer of -1 means the whole day, 0 means nothing, and another number is the minutes
// themselves. The columns are the first, a middle and the last day of the absence and the day
// after it.
TEST_F(CasDnyTest, MinutesOfOneDayByCountingKind)
{
    CBoNeprS n;
    n.zacatek = casBrezen(3);
    n.konec = casBrezen(5);
    n.minzac = 120;
    // A 0 here is a given number of minutes, unlike -1. It makes the last day count nothing,
    // except for 2500, which does not look at the minutes.
    n.minkon = 0;
    const struct
    {
        quint16 kod;
        qint32 prvni, uvnitr, posledni, mimo;
    } pripady[] = {
        {2600, 0, 0, 0, 0},    // counts no days
        {2010, 120, -1, 0, 0}, // working-day compensations
        {2500, -1, -1, -1, 0}, // maternity: whole days
        {2400, -1, -1, 0, 0},  // sickness: given minutes mean the whole day
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        n.kod = p.kod;
        EXPECT_EQ(m_mes.GetMinutyNeprDne(casBrezen(3), n), p.prvni);
        EXPECT_EQ(m_mes.GetMinutyNeprDne(casBrezen(4), n), p.uvnitr);
        EXPECT_EQ(m_mes.GetMinutyNeprDne(casBrezen(5), n), p.posledni);
        EXPECT_EQ(m_mes.GetMinutyNeprDne(casBrezen(6), n), p.mimo);
    }
}

// Here a whole day comes back as its planned minutes, 480, and not as -1. A day without a plan
// gives 0 even inside the absence, and so does code 2600, which is not an unpaid absence.
TEST_F(CasDnyTest, TimeOfUnpaidAbsencesOnPlannedDays)
{
    uvazek(10, 480, 480);
    m_mes.AddUvazek(casKalendar());
    CBoNeprS n;
    n.kod = 2010;
    n.zacatek = casBrezen(5);
    n.konec = casBrezen(8);
    n.minzac = 100;
    EXPECT_EQ(m_mes.GetMinutyNeprDneDoba(casBrezen(5), n), 100);
    EXPECT_EQ(m_mes.GetMinutyNeprDneDoba(casBrezen(6), n), 0); // Saturday
    EXPECT_EQ(m_mes.GetMinutyNeprDneDoba(casBrezen(8), n), 480);
    EXPECT_EQ(m_mes.GetMinutyNeprDneDoba(casBrezen(9), n), 0);
    n.kod = 2600;
    EXPECT_EQ(m_mes.GetMinutyNeprDneDoba(casBrezen(5), n), 0);
}

TEST_F(CasDnyTest, ReadersUseTheFilledArrays)
{
    m_pomer.plzak_kod = 5;
    uvazek(0, 480, 480);
    m_mes.AddUvazek(casKalendar());
    nepr(2010, casBrezen(3), casBrezen(4));      // unpaid, Wednesday and Thursday
    nepr(2600, casBrezen(8), casBrezen(8), 240); // paid, part of Monday
    // The sums read the arrays only; before they are filled there is nothing to sum.
    EXPECT_EQ(m_mes.SumaMinutKPrace(0, 0), 0);
    EXPECT_EQ(m_mes.SumaMinutAbsence(0, 0), 0);
    // Counting the days of full absence fills them.
    EXPECT_EQ(m_mes.GetPocetDnuAbsence(0, 0, kCasBrezen), 2);
    ASSERT_NE(m_mes.m_pDnyMinuty.Get(), nullptr);
    // 11040 less two unpaid days of 480 and the 240 of the paid one leaves 9840. The sum of
    // absences holds only the unpaid 960. Arguments 0 and 0 take the whole month, 8 and 8 only
    // that Monday.
    EXPECT_EQ(m_mes.SumaMinutKPrace(0, 0), 23 * 480 - 2 * 480 - 240);
    EXPECT_EQ(m_mes.SumaMinutAbsence(0, 0), 2 * 480);
    EXPECT_EQ(m_mes.SumaMinutKPrace(8, 8), 240);
    // A later change of the absences shows once the month is computed again.
    m_mes.m_neprit.clear();
    EXPECT_EQ(m_mes.SumaMinutAbsence(0, 0), 2 * 480);
    CBoPomerMes::Rozpis den;
    // The absence is already gone from the list, but the day still shows no work, because kPraci
    // comes from the old arrays. The planned 480 in kalendar is not affected by absences.
    m_mes.GetDenRozpis(casBrezen(3), kCasBrezen, false, den, false);
    EXPECT_EQ(den.kPraci, 0);
    EXPECT_EQ(den.kalendar, 480);
    napln();
    m_mes.GetDenRozpis(casBrezen(3), kCasBrezen, false, den, false);
    EXPECT_EQ(den.kPraci, 480);
    EXPECT_EQ(m_mes.SumaMinutAbsence(0, 0), 0);
    EXPECT_EQ(m_mes.GetPocetOdpracSmen(0, 0, 0, 0, kCasBrezen, false), 23);
}

TEST_F(CasDnyTest, APlannedDayDoesNotWrapBelowZero)
{
    uvazek(0, 480, 480);
    m_mes.AddUvazek(casKalendar());
    // Sickness keeps first-day minutes above the day's plan.
    nepr(2400, casBrezen(3), casBrezen(3), 600);
    // The fill leaves the 600 minutes of sickness as they are, and 480 - 600 would fall below
    // zero. The day has to stop at 0, so that the sums over the month stay right.
    napln();
    ASSERT_NE(m_mes.m_pDnyMinuty.Get(), nullptr);
    EXPECT_EQ((*m_mes.m_pDnyMinuty.Get())[2], 0);
    EXPECT_EQ(m_mes.SumaMinutKPrace(3, 3), 0);
}
