/*
 * Exercises how a relation month (CBoPomerMes) manages its absences: adding and changing them,
 * finding and removing them, splitting the remaining intervals again, checking a new interval for
 * collisions, looking up sicknesses and rebuilding holiday compensations. The fixture first writes
 * the period and the calculation methods of the absence codes into the program-wide state, then
 * gives the month an item 6000 with 480 minutes a day. Tests add absences through one helper and
 * read the month's public lists back directly. Leave counters live in the relation record and not
 * in the month, so removals are checked in both places. Splitting also needs an engine and its
 * steps object, which the tests concerned build themselves.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "support/StavProgramu.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes month, day and then an optional year, the reverse of InitDatum: nepritDen(3, 4) is 4 March
// 2010.
COleDateTime nepritDen(int mesic, int den, int rok = 2010)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// A relation month of March 2010 (1 March is a Monday), 480 agreed minutes on weekdays.
class NepritomnostiTest : public ::testing::Test
{
protected:
    // The methods go into program-wide state and not into mes, so the code descriptions must be
    // registered before a test relies on them. A test may register further codes itself, as the
    // one for code 2402 does.
    void SetUp() override
    {
        // Same month as pracMes, so the program's current period and the month under test agree.
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
        metoda(2100, Vypocet::INT_DOV_MINZKPUL);
        metoda(2001, Vypocet::INT_SV_MINZK);
        metoda(2004, Vypocet::INT_NAHR_MINZK);
        metoda(2006, Vypocet::INT_NAHR_MINZK);
        metoda(2222, Vypocet::INT_NEPL_MINZK);
        metoda(2300, Vypocet::INT_DAV07_MINZK, 0x20);
        metoda(2400, Vypocet::INT_DAV_MINZ, 0x20);
        metoda(2030, Vypocet::INT_NES07_MINZK);
        // The start lies well before March 2010, so the leave of December 2009 used below still
        // falls within the relation.
        pomer.praczac = nepritDen(1, 1, 2009);
        // The second last argument is the code and the one before it the origin. Code 6000 goes to
        // the month items, which is why tests that count m_mzdy do not see it.
        mes.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    }

    static void metoda(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Minutes of -1 stand for a whole day at that end of the interval. For leave of code 2100 the
    // rate carries the number of days taken, so a removal can give them back. The result is a
    // reference to the month's own item; one test keeps such a reference while adding a second
    // absence, so the list must not move its items.
    CBoNeprS& pridej(quint16 kod, const COleDateTime& od, const COleDateTime& do_, quint16 cisloObj,
                     qint16 minzac = -1, qint16 minkon = -1, qint32 sazba = 0, quint8 odkud = 0)
    {
        CBoMzdaS hodnoty;
        hodnoty.sazba = sazba;
        hodnoty.cislo_obj = cisloObj;
        return mes.PridejNepr(od, minzac, do_, minkon, -1, -1, 0, 10000, hodnoty, 0, 0, 0, 0,
                              QString(), odkud, kod, 0);
    }

    // Members are built in this order and destroyed in reverse. The program state comes first
    // because the rest works under it, and the relation precedes mes, which holds a pointer to it.
    StavProgramu stav{nullptr};
    CAoPracPomerS pomer{1};
    CBoPomerMes mes{&pomer};
    CBoPracMes pracMes{CAoObdobi(3, 2010)};
};

} // namespace

// When an absence starts and ends on one day, minutes given for the end are stored as those of the
// first day: minzac -1 with minkon 240 becomes 240 and -1.
TEST_F(NepritomnostiTest, AddedItemKeepsAPartialSingleDayAsItsFirstDayAndSplitsTheAmount)
{
    CBoMzdaS hodnoty;
    hodnoty.cislo_obj = 3;
    hodnoty.informace = 0x0800;
    // The amount is split by 10 000: 1 234 567 gives 123 in zapvyd and the remainder 4 567 in
    // zapdes.
    CBoNeprS& n = mes.PridejNepr(nepritDen(3, 4), -1, nepritDen(3, 4), 240, 1234567, 7, 0, 10000,
                                 hodnoty, 1, 0, 0, 0, QStringLiteral("x"), 0, 2004, 0);
    EXPECT_EQ(n.minzac, 240);
    EXPECT_EQ(n.minkon, -1);
    EXPECT_EQ(n.zapvyd, 123);
    EXPECT_EQ(n.zapdes, 4567);
    EXPECT_EQ(n.cislo_obj, 3);
    EXPECT_EQ(n.informace, 0x0800);
    EXPECT_EQ(n.cislo, 1);

    // The interval now covers two days, so the start minutes stay where they were given. A
    // negative amount means none: -5 is stored as -1 and 0, not divided.
    mes.ZmenNepr(n, nepritDen(3, 4), 120, nepritDen(3, 5), -1, -5, 7, 0, 10000, hodnoty, 2, 0, 0, 0,
                 QString());
    EXPECT_EQ(n.minzac, 120);
    EXPECT_EQ(n.zapvyd, -1);
    EXPECT_EQ(n.zapdes, 0);
    EXPECT_EQ(n.prac_dny, 2);

    // A code outside the item groups is refused and nothing is added.
    EXPECT_THROW(pridej(999, nepritDen(3, 4), nepritDen(3, 4), 1), CZulpasException);
    EXPECT_THROW(pridej(7500, nepritDen(3, 4), nepritDen(3, 4), 1), CZulpasException);
    // Both refused codes must fail before the list is touched, otherwise a half-filled item would
    // remain in the month.
    EXPECT_EQ(mes.m_neprit.size(), 1u);
}

// The third argument of FindNepr is the item's own number within origin and code, not the interval
// number; 0 accepts any. Numbers follow the order of adding, so 10 March is item 1 and 3 March
// item 2.
TEST_F(NepritomnostiTest, FindTakesTheFirstInListOrderNotInDateOrder)
{
    pridej(2100, nepritDen(3, 10), nepritDen(3, 10), 1);
    pridej(2100, nepritDen(3, 3), nepritDen(3, 3), 2);
    const CBoNeprS* n = mes.FindNepr(0, 2100, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->zacatek, nepritDen(3, 10));
    ASSERT_NE(mes.FindNepr(0, 2100, 2), nullptr);
    EXPECT_EQ(mes.FindNepr(0, 2100, 2)->zacatek, nepritDen(3, 3));
    EXPECT_EQ(mes.FindNepr(1, 2100, 0), nullptr);
    EXPECT_EQ(mes.FindNepr(0, 2100, 3), nullptr);
}

// Removal works on the whole interval, not on the one item passed in: parts with the same origin
// and interval number go together, as does the wage item tied to that interval.
TEST_F(NepritomnostiTest, RemovingAnAbsenceTakesItsPartsFurtherItemsAndLeaveBack)
{
    pomer.SetDovCerpanoLetos(5);
    pomer.SetDovCerpanoLoni(4);
    pomer.SetDovCerpanoPozdeji(3);
    pridej(2100, nepritDen(3, 1), nepritDen(3, 2), 6, -1, -1, 2);
    pridej(2100, nepritDen(3, 3), nepritDen(3, 3), 6, -1, -1, 1);
    pridej(2100, nepritDen(3, 10), nepritDen(3, 10), 7, -1, -1, 1);
    pridej(2100, nepritDen(3, 11), nepritDen(3, 11), 6, -1, -1, 1, 2); // a correction: stays
    // This item of code 2600 carries interval number 6, so it belongs to the absence and must
    // disappear with it.
    CBoMzdaS dalsi(100, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 2600, 0);
    mes.AddPolozka(dalsi);

    CBoPomerMes::VolnaCisla volna;
    // The stale 99 shows that the list of freed numbers is emptied before it is filled; the
    // expected result is 1 and 2 without it.
    volna.ostatni.push_back(99);
    mes.OdeberNepr(pracMes, *mes.FindNepr(0, 2100, 1), &volna, false);
    ASSERT_EQ(mes.m_neprit.size(), 2u);
    EXPECT_EQ(mes.m_neprit.front().cislo_obj, 7);
    EXPECT_EQ(mes.m_neprit.back().odkud, 2);
    EXPECT_TRUE(mes.m_mzdy.empty());
    EXPECT_EQ(volna.ostatni, (std::vector<quint8>{1, 2}));
    EXPECT_TRUE(volna.kod2210.empty());
    EXPECT_EQ(pomer.GetVycerppocmes(), 2); // 2 + 1 days of March taken back

    // Leave is given back to the counter of the time it was taken in. Two days of April 2010 lower
    // the later counter from 3 to 1, and two days of December 2009 lower last year's from 4 to 2.
    struct Pripad
    {
        COleDateTime den;
        qint16 letos, loni, pozdeji;
    } const pripady[] = {
        {nepritDen(4, 6), 2, 4, 1},         // a later month of this year
        {nepritDen(12, 14, 2009), 2, 2, 3}, // last year
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(GetDatumInt(p.den));
        // The counters are set anew for each case, since the previous removal has changed one of
        // them.
        pomer.SetDovCerpanoLetos(2);
        pomer.SetDovCerpanoLoni(4);
        pomer.SetDovCerpanoPozdeji(3);
        CBoNeprS& n = pridej(2100, p.den, PlusDny(p.den, 1), 9, -1, -1, 2);
        // Passing null means the freed numbers are not wanted. The reference n is dead after this
        // call, because its item has been removed.
        mes.OdeberNepr(pracMes, n, nullptr, false);
        EXPECT_EQ(pomer.GetVycerppocmes(), p.letos);
        EXPECT_EQ(pomer.GetLVycerppocmes(), p.loni);
        EXPECT_EQ(qint16(pomer.GetVycerpbudouc()), p.pozdeji);
    }
}

// For OdeberNepr an interval number of 0 is no interval, so nothing is removed and no leave is
// given back. OdeberNepr09 treats 0 like any other number.
TEST_F(NepritomnostiTest, IntervalNumberZeroIsRemovedOnlyUnderTheRulesOf2009)
{
    pridej(2300, nepritDen(3, 1), nepritDen(3, 2), 0);
    pridej(2300, nepritDen(3, 5), nepritDen(3, 5), 0);
    pridej(2100, nepritDen(3, 8), nepritDen(3, 8), 0, -1, -1, 1);
    pridej(2300, nepritDen(3, 9), nepritDen(3, 9), 0, -1, -1, 0, 3);
    pomer.SetDovCerpanoLetos(5);
    mes.OdeberNepr(pracMes, *mes.FindNepr(0, 2100, 0), nullptr, false);
    EXPECT_EQ(mes.m_neprit.size(), 4u);
    EXPECT_EQ(pomer.GetVycerppocmes(), 5);

    CBoPomerMes::VolnaCisla volna;
    // Three of the four items go: both sicknesses and also the leave of 8 March, which shares
    // origin 0 and interval 0. The leave counter stays at 5, and the item of origin 3 remains.
    mes.OdeberNepr09(pracMes, *mes.FindNepr(0, 2300, 0), &volna, false);
    ASSERT_EQ(mes.m_neprit.size(), 1u);
    EXPECT_EQ(mes.m_neprit.front().odkud, 3);
    // Only the parts of the absence's own code free their numbers.
    EXPECT_EQ(volna.ostatni, (std::vector<quint8>{1, 2}));
    EXPECT_EQ(pomer.GetVycerppocmes(), 5);

    pridej(2300, nepritDen(3, 12), nepritDen(3, 12), 4);
    // The remaining item of origin 3 is not found under origin 0, so the look-up gives the
    // sickness just added and the list returns to one item.
    mes.OdeberNeprInterval(pracMes, *mes.FindNepr(0, 2300, 0));
    EXPECT_EQ(mes.m_neprit.size(), 1u);
}

// The engine lays a sickness of the older rules out again when another interval changes: three
// days from the start are the reduced first days, paid at 25 % (rate 2 500, flag 0x0800). The
// changed interval and those of codes without intervals are left as they stand, so an interval
// still unsplit (rate 0) shows which were not laid out.
TEST_F(NepritomnostiTest, OtherIntervalsAreSplitOnceEachAndNeverTheChangedOne)
{
    pridej(2400, nepritDen(3, 1), nepritDen(3, 3), 2);
    pridej(2400, nepritDen(3, 8), nepritDen(3, 10), 3);
    pridej(2400, nepritDen(3, 15), nepritDen(3, 17), 5);
    pridej(2004, nepritDen(3, 22), nepritDen(3, 22), 6);
    // The steps object is built on the engine, so the engine has to be declared first and outlive
    // it.
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    // An interval counts as split when both the rate and the flag are set. An interval laid out
    // twice would put its number in the list twice and fail the comparison; sorting makes the
    // result independent of list order.
    const auto rozdelene = [this] {
        std::vector<quint16> v;
        for (const CBoNeprS& n : mes.m_neprit)
            if (n.sazba == 2500 && n.informace == 0x0800)
                v.push_back(n.cislo_obj);
        std::sort(v.begin(), v.end());
        return v;
    };
    // Puts the items back to the unsplit state, so that the next call is judged by its own effect.
    const auto znovu = [this] {
        for (CBoNeprS& n : mes.m_neprit) {
            n.sazba = 0;
            n.informace = 0;
        }
    };
    // Interval 3 is the changed one and 6 has a code without intervals, which leaves 2 and 5.
    // Three days fit wholly into the reduced first days, so no further part arises and the count
    // stays at 4.
    mes.RozdelOstatni(pracMes, 2400, 3, &kroky);
    EXPECT_EQ(rozdelene(), (std::vector<quint16>{2, 5}));
    EXPECT_EQ(mes.m_neprit.size(), 4u);

    // A change of a code that is no interval code splits nothing.
    znovu();
    mes.RozdelOstatni(pracMes, 2030, 3, &kroky);
    EXPECT_TRUE(rozdelene().empty());

    // Removing with the re-split flag splits the others after the removal.
    const auto druhy = std::find_if(mes.m_neprit.begin(), mes.m_neprit.end(),
                                    [](const CBoNeprS& n) { return n.cislo_obj == 2; });
    // Stops the test before an end iterator could be dereferenced below.
    ASSERT_NE(druhy, mes.m_neprit.end());
    // Interval 2 is gone, so the remaining 3 and 5 are laid out, including 3, which was the
    // changed one in the earlier call.
    mes.OdeberNepr(pracMes, *druhy, nullptr, true, &kroky);
    EXPECT_EQ(rozdelene(), (std::vector<quint16>{3, 5}));
    EXPECT_EQ(mes.m_neprit.size(), 3u);
}

// Under the 2009 rules only the sicknesses of code 2300 are laid out again: removing one splits
// the other, whose two days (8 and 9 March) fall in the employer's period (flag 0x0800); a
// change of another code splits nothing.
TEST_F(NepritomnostiTest, TheRulesOf2009SplitTheOther2300AbsencesOnly)
{
    pridej(2300, nepritDen(3, 1), nepritDen(3, 3), 1);
    pridej(2300, nepritDen(3, 8), nepritDen(3, 9), 2);
    pridej(2400, nepritDen(3, 15), nepritDen(3, 16), 4);
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    // Tests the flag as a bit, so other bits may be set as well; a part split in two would list
    // its interval twice.
    const auto zamestnavatele = [this] {
        std::vector<quint16> v;
        for (const CBoNeprS& n : mes.m_neprit)
            if (n.informace & 0x0800)
                v.push_back(n.cislo_obj);
        return v;
    };
    mes.RozdelOstatni09(pracMes, 2400, 1, &kroky);
    EXPECT_TRUE(zamestnavatele().empty());
    // The first item of code 2300 is interval 1. After its removal interval 2 gets the flag, while
    // interval 4 of code 2400 stays untouched.
    mes.OdeberNepr09(pracMes, *mes.FindNepr(0, 2300, 0), nullptr, true, &kroky);
    EXPECT_EQ(zamestnavatele(), (std::vector<quint16>{2}));
    ASSERT_EQ(mes.m_neprit.size(), 2u);
    EXPECT_EQ(mes.m_neprit.front().zacatek, nepritDen(3, 8));
    EXPECT_EQ(mes.m_neprit.front().konec, nepritDen(3, 9));
}

// Wage items 1000 and 1100 of origin 0 are taken out. Code 2600 stays although its origin is 0,
// and code 1000 stays when it comes from origin 4.
TEST_F(NepritomnostiTest, OwnWageItemsAreRemovedOthersStay)
{
    mes.AddPolozka(CBoMzdaS(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0));
    mes.AddPolozka(CBoMzdaS(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1100, 0));
    mes.AddPolozka(CBoMzdaS(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2600, 0));
    mes.AddPolozka(CBoMzdaS(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1000, 0));
    mes.OdeberMzdy0();
    ASSERT_EQ(mes.m_mzdy.size(), 2u);
    EXPECT_EQ(mes.m_mzdy.front().kod, 2600);
    EXPECT_EQ(mes.m_mzdy.back().odkud, 4);
}

// ---- checking a new interval ----

TEST_F(NepritomnostiTest, IntervalCheckAgainstTheMonthsAbsences)
{
    pridej(2004, nepritDen(3, 3), nepritDen(3, 3), 2, 300); // 300 minutes of Wednesday
    pridej(2004, nepritDen(3, 10), nepritDen(3, 12), 3);
    pridej(2100, nepritDen(3, 15), nepritDen(3, 19), 1);
    pridej(2004, nepritDen(3, 24), nepritDen(3, 24), 4); // the whole Wednesday

    // Null collision dates are the default because a check that runs without finding a date
    // collision resets them. On 3 March 180 of 480 minutes are left: enough for code 2006, but
    // below the 240 that half a day of leave needs.
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        COleDateTime od, do_;
        qint32 vysledek;
        COleDateTime kolizeOd = InitDatumNull();
        COleDateTime kolizeDo = InitDatumNull();
    } const pripady[] = {
        // Refused before anything is looked at: the outputs stay as they were.
        {"longer than 100 years", 2300, nepritDen(1, 1, 1900), nepritDen(1, 2, 2000), 15242,
         nepritDen(1, 1), nepritDen(1, 1)},
        {"exactly 36524 days", 2300, nepritDen(1, 1, 1900), nepritDen(1, 1, 2000), 0},
        {"before every absence", 2300, nepritDen(3, 1), nepritDen(3, 2), 0},
        {"sickness over two days of leave", 2300, nepritDen(3, 18), nepritDen(3, 25), 15204,
         nepritDen(3, 15), nepritDen(3, 19)},
        {"unpaid leave over leave asks", 2222, nepritDen(3, 18), nepritDen(3, 19), 10123,
         nepritDen(3, 15), nepritDen(3, 19)},
        {"half-day leave below half of the day", 2100, nepritDen(3, 3), nepritDen(3, 3), 15208},
        {"sickness on the shared day", 2300, nepritDen(3, 3), nepritDen(3, 3), 0},
        {"shared day with time left", 2006, nepritDen(3, 3), nepritDen(3, 3), 0},
        {"shared day taken whole", 2006, nepritDen(3, 24), nepritDen(3, 24), 15208},
        {"shared day taken whole asks", 2222, nepritDen(3, 24), nepritDen(3, 24), 10125},
        {"from a day taken whole", 2006, nepritDen(3, 24), nepritDen(3, 31), 15208},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The four minute outputs are required arguments but are not checked in this table; the
        // next test does that.
        qint16 a = -9, b = -9, c = -9, d = -9;
        // Preset to 1 January so that an output left alone can be told from one that was reset to
        // null.
        COleDateTime od = nepritDen(1, 1), do_ = nepritDen(1, 1);
        // The 0 after the code is the number of the interval being changed; here the interval is
        // new and has none.
        EXPECT_EQ(mes.KontrolaIntervalu(pracMes, pracMes.GetObdobi(), p.kod, 0, p.od, p.do_, a, b,
                                        c, d, &od, &do_),
                  p.vysledek);
        EXPECT_EQ(GetDatumInt(od), GetDatumInt(p.kolizeOd));
        EXPECT_EQ(GetDatumInt(do_), GetDatumInt(p.kolizeDo));
    }
}

// Both ends of the new interval, 3 and 10 March, fall on days already taken whole. One result
// covers the two days together, 15210 to refuse or 10127 to ask, and the outputs give 480 minutes
// in total and 0 left for each.
TEST_F(NepritomnostiTest, BothDaysOfAnIntervalBetweenTwoAbsencesExceeded)
{
    pridej(2004, nepritDen(3, 3), nepritDen(3, 3), 2);
    pridej(2004, nepritDen(3, 10), nepritDen(3, 12), 3);
    qint16 prvniCelkem = 0, posledniCelkem = 0, prvniZbyva = 0, posledniZbyva = 0;
    EXPECT_EQ(mes.KontrolaIntervalu(pracMes, pracMes.GetObdobi(), 2006, 0, nepritDen(3, 3),
                                    nepritDen(3, 10), prvniCelkem, posledniCelkem, prvniZbyva,
                                    posledniZbyva),
              15210);
    EXPECT_EQ(prvniCelkem, 480);
    EXPECT_EQ(posledniCelkem, 480);
    EXPECT_EQ(prvniZbyva, 0);
    EXPECT_EQ(posledniZbyva, 0);
    EXPECT_EQ(mes.KontrolaIntervalu(pracMes, pracMes.GetObdobi(), 2222, 0, nepritDen(3, 3),
                                    nepritDen(3, 10), prvniCelkem, posledniCelkem, prvniZbyva,
                                    posledniZbyva),
              10127);
    // The absence's own interval is not a collision when it is changed.
    EXPECT_EQ(mes.KontrolaIntervalu(pracMes, pracMes.GetObdobi(), 2004, 3, nepritDen(3, 9),
                                    nepritDen(3, 12), prvniCelkem, posledniCelkem, prvniZbyva,
                                    posledniZbyva),
              0);
}

// What is left is the day's working time less the minutes already taken: 480 - 300 = 180 on 3
// March and 480 - 120 = 360 on 5 March.
TEST_F(NepritomnostiTest, RemainingMinutesOfTheFirstAndLastDay)
{
    pridej(2004, nepritDen(3, 3), nepritDen(3, 3), 2, 300);
    pridej(2004, nepritDen(3, 5), nepritDen(3, 5), 3, 120);
    qint16 celkem = 0, zbyva = 0;
    mes.GetZbytekPrvnihoDne(pracMes.GetObdobi(), 2006, 0, nepritDen(3, 3), nepritDen(3, 3), celkem,
                            zbyva);
    EXPECT_EQ(celkem, 480);
    EXPECT_EQ(zbyva, 180);
    mes.GetZbytekPoslednihoDne(pracMes.GetObdobi(), 2006, 0, nepritDen(3, 4), nepritDen(3, 5),
                               celkem, zbyva);
    EXPECT_EQ(celkem, 480);
    EXPECT_EQ(zbyva, 360);
    // A Saturday has no working time.
    mes.GetZbytekPrvnihoDne(pracMes.GetObdobi(), 2006, 0, nepritDen(3, 6), nepritDen(3, 6), celkem,
                            zbyva);
    // The variables still held 480 and 360, so the zeros prove that a day without work is written
    // and not skipped.
    EXPECT_EQ(celkem, 0);
    EXPECT_EQ(zbyva, 0);
}

// ---- sickness look-ups ----

TEST_F(NepritomnostiTest, LastSicknessOfTheMonth)
{
    const CBoNeprS prazdna = mes.GetPosledniNemoc(pracMes.GetObdobi());
    EXPECT_EQ(prazdna.kod, 6920);
    EXPECT_EQ(prazdna.odkud, 100);
    EXPECT_EQ(prazdna.minzac, -1);
    EXPECT_EQ(prazdna.zapvyd, -1);
    EXPECT_EQ(prazdna.zapdes, 0);
    EXPECT_EQ(prazdna.doklad_cislo, 0);
    EXPECT_NE(prazdna.zacatek.GetStatus(), COleDateTime::valid);

    pridej(2300, nepritDen(3, 15), nepritDen(3, 16), 2);
    pridej(2300, nepritDen(3, 2), nepritDen(3, 4), 1);
    pridej(2100, nepritDen(3, 22), nepritDen(3, 22), 3);
    pridej(2300, nepritDen(2, 22), nepritDen(2, 26), 4);
    // The latest start counts and not the order of adding. The leave of 22 March is later but is
    // no sickness, and the February item belongs to another period.
    EXPECT_EQ(mes.GetPosledniNemoc(pracMes.GetObdobi()).zacatek, nepritDen(3, 15));
    EXPECT_EQ(mes.GetPosledniNemoc(CAoObdobi(2, 2010)).zacatek, nepritDen(2, 22));
}

// A sickness is followed back through parts that join day to day, including the one carried over
// from the previous month in m_pNavazNepr.
TEST_F(NepritomnostiTest, StartOfAContinuousSickness)
{
    CBoNeprS nesena;
    nesena.kod = 2300;
    nesena.cislo_obj = 4;
    nesena.zacatek = nepritDen(2, 25);
    nesena.konec = nepritDen(2, 28);
    mes.m_pNavazNepr = nesena;
    CBoNeprS& prvni = pridej(2300, nepritDen(3, 1), nepritDen(3, 5), 1);
    CBoNeprS& druha = pridej(2300, nepritDen(3, 6), nepritDen(3, 10), 1);
    EXPECT_EQ(mes.GetZacatekNemoci(prvni).zacatek, nepritDen(2, 25));
    // 6 March follows 5 March, and 1 March follows the carried part ending on 28 February, so the
    // chain reaches 25 February.
    EXPECT_EQ(mes.GetZacatekNemoci(druha).zacatek, nepritDen(2, 25));

    // Marked as a new case in another interval: not joined.
    prvni.informace = 0x0002;
    EXPECT_EQ(mes.GetZacatekNemoci(prvni).zacatek, nepritDen(3, 1));
    // With the same interval number as the carried part, the new-case mark no longer separates
    // them.
    prvni.cislo_obj = 4;
    EXPECT_EQ(mes.GetZacatekNemoci(prvni).zacatek, nepritDen(2, 25));
    // A part that starts within its first day does not continue.
    druha.minzac = 240;
    EXPECT_EQ(mes.GetZacatekNemoci(druha).zacatek, nepritDen(3, 6));
}

TEST_F(NepritomnostiTest, SicknessDaysOfARange)
{
    pridej(2300, nepritDen(3, 15), nepritDen(3, 25), 1);
    pridej(2100, nepritDen(3, 11), nepritDen(3, 12), 2);
    // The sickness of 15 to 25 March is cut to the range, leaving 15 to 20 March, six days. The
    // leave inside the range is not counted.
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 10), nepritDen(3, 20), 0), 6);
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 10), nepritDen(3, 20), 2400), 0);
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 26), nepritDen(3, 31), 0), 0);
    // Injury before 2009 is left out unless asked for by its code.
    pridej(2402, nepritDen(3, 1), nepritDen(3, 2), 3);
    metoda(2402, Vypocet::INT_DAV_MINZ, 0x20);
    // With an end date given, the two days of code 2402 are added to the six of the sickness: 8.
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 1), nepritDen(3, 20), 0), 8);
    // With an open end the count is the 11 days of the 2300 sickness, without code 2402, unless
    // that code is asked for as in the next line.
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 1), InitDatumNull(), 0), 11);
    EXPECT_EQ(mes.GetDnyNemoci(pracMes.GetObdobi(), nepritDen(3, 1), InitDatumNull(), 2402), 2);
}

TEST_F(NepritomnostiTest, PublicHolidayCompensationsAreRebuilt)
{
    // Two holidays fall on working days and one on a Saturday without working time, so two
    // compensations are expected and not three.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(nepritDen(3, 3), 0);  // Wednesday
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(nepritDen(3, 10), 0); // Wednesday
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(nepritDen(3, 6), 0);  // Saturday
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetProcenta(false, 2010, 10000, 0, 0, 0, 0);
    // Without the relation's consent to automatic compensation nothing is made.
    mes.VytvorNahradySvatku(pracMes, pracMes.GetObdobi());
    EXPECT_TRUE(mes.m_neprit.empty());

    // This bit on the month's item 6000 is the consent.
    mes.FindPolozka6000()->infoauto = 0x0080;
    // The second run must first remove the items made by the first; otherwise the count would rise
    // to four.
    for (int beh = 0; beh < 2; ++beh) {
        SCOPED_TRACE(beh);
        mes.VytvorNahradySvatku(pracMes, pracMes.GetObdobi());
        ASSERT_EQ(mes.m_neprit.size(), 2u);
        quint16 cislo = 0;
        for (const CBoNeprS& n : mes.m_neprit) {
            EXPECT_EQ(n.kod, 2001);
            EXPECT_EQ(n.informace, 0x4008);
            EXPECT_EQ(n.sazba, 10000);
            EXPECT_EQ(n.proc_kratit, 10000);
            EXPECT_EQ(n.doklad_cislo, -1);
            EXPECT_EQ(n.zacatek, n.konec);
            // Starting from 0, the comparison demands a non-zero interval number for every item
            // and a higher one each time, so no two share an interval.
            EXPECT_GT(n.cislo_obj, cislo);
            cislo = n.cislo_obj;
        }
    }
    // An automatic item without an interval number is removed too.
    mes.m_neprit.front().cislo_obj = 0;
    // Without consent the call still removes the old automatic items, it just makes no new ones.
    mes.FindPolozka6000()->infoauto = 0;
    mes.VytvorNahradySvatku(pracMes, pracMes.GetObdobi());
    EXPECT_TRUE(mes.m_neprit.empty());
}

TEST_F(NepritomnostiTest, TheEnginesPreparationStepRebuildsTheHolidayCompensations)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(nepritDen(3, 3), 0);
    // The step walks the relation months held by pracMes, so the fixture's separate mes would not
    // be reached.
    CBoPomerMes& vMesici = pracMes.AddPomerMes(&pomer);
    // The eleventh argument is infoauto; 0x0080 gives the consent that the previous test sets by
    // hand.
    vMesici.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0x0080, 0, 0, 0, 0, 0, 6000, 1));
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    kroky.PrepareNepritomnosti(pracMes, false);
    ASSERT_EQ(vMesici.m_neprit.size(), 1u);
    EXPECT_EQ(vMesici.m_neprit.front().kod, 2001);
    EXPECT_EQ(vMesici.m_neprit.front().zacatek, nepritDen(3, 3));
}
