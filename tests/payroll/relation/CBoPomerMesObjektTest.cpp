/*
 * Checks CBoPomerMes as a data object and as the source of answers about one relation in one
 * month: copying, comparing and emptying, numbering and calendars, absence days, insurance
 * participation and the marking of days for health insurers. Items added to the month are sorted
 * by code into wages, results and month items, of which item 6000 can override what the relation
 * record says. The month keeps a pointer to that record, so tests change the relation after
 * building the month and ask again; the record has to outlive the month. Many answers differ
 * before and from January 2009, which is why tests pass the period explicitly.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

namespace {

// The order is origin, code, number, interval. They are all small integers that convert silently,
// so swapped arguments would compile.
CBoMzdaS objektPolozka(quint8 odkud, quint16 kod, quint8 cislo, quint16 cisloObj = 0)
{
    CBoMzdaS m;
    m.odkud = odkud;
    m.kod = kod;
    m.cislo = cislo;
    m.cislo_obj = cisloObj;
    return m;
}

// Dates and minutes are added on top of a plain item of origin 0 and number 0. Minutes of -1 mean
// that the first or last day is absent as a whole.
CBoNeprS objektNeprit(quint16 kod, const COleDateTime& od, const COleDateTime& doDne,
                      qint16 minzac = -1, qint16 minkon = -1, quint16 cisloObj = 0)
{
    CBoNeprS n(objektPolozka(0, kod, 0, cisloObj));
    n.zacatek = od;
    n.konec = doDne;
    n.minzac = minzac;
    n.minkon = minkon;
    return n;
}

// A relation month with an item 6000 of the working-time kind and agreed daily minutes.
void objektUvazek(CBoPomerMes& mes, quint8 rozvrh, qint32 minuty)
{
    CBoMzdaS u = objektPolozka(0, 6000, 1);
    // The kind of schedule sits in bits 16 to 23 of pocjed: kind 10 is stored as 0x000A0000. Kind
    // 0 follows the weekdays, while kind 10 needs a shift calendar.
    u.pocjed = qint32(quint32(rozvrh) << 16);
    u.sazba = minuty;
    u.hodnota = minuty;
    mes.AddPolozka(u);
}

} // namespace

// ---- the object: copy, comparison, emptying ----

TEST(RelationMonthObjectTest, CopyLeavesTheDayArraysBehindAndStaysEqual)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(objektPolozka(0, 1000, 1));
    mes.AddNeprit(objektNeprit(2100, InitDatum(2009, 3, 2), InitDatum(2009, 3, 2)));
    // Vytvor creates the array on demand and Get returns null while there is none, which is how
    // the copies are checked below.
    mes.m_pDnyMinuty.Vytvor()[0] = 480;
    mes.m_pDnyHodnoty.Vytvor()[0] = 7;
    mes.m_pNavazNepr = objektNeprit(2300, InitDatum(2009, 2, 20), InitDatum(2009, 2, 28));

    // Day arrays stay behind in a copy, but the carried absence goes along. Equality still holds
    // because the comparison ignores the arrays.
    const CBoPomerMes kopie(mes);
    EXPECT_EQ(kopie.m_pDnyMinuty.Get(), nullptr);
    EXPECT_EQ(kopie.m_pDnyHodnoty.Get(), nullptr);
    ASSERT_TRUE(kopie.m_pNavazNepr.has_value());
    EXPECT_TRUE(kopie.IsEqual(mes));

    CBoPomerMes prirazena;
    // The target already has an array of its own, and assignment must drop it; otherwise minutes
    // of the old content would stay beside the new items.
    prirazena.m_pDnyMinuty.Vytvor();
    prirazena = mes;
    EXPECT_EQ(prirazena.m_pDnyMinuty.Get(), nullptr);
    EXPECT_TRUE(prirazena.IsEqual(mes));

    CAoPracPomerS jiny(2);
    // This constructor takes the items over but binds them to another relation record.
    const CBoPomerMes prevazana(mes, &jiny);
    EXPECT_EQ(prevazana.GetPomer(), &jiny);
    EXPECT_EQ(prevazana.m_mzdy.size(), 1u);
    EXPECT_FALSE(prevazana.IsEqual(mes)); // the relation records differ
}

TEST(RelationMonthObjectTest, EveryPartOfTheMonthTakesPartInTheComparison)
{
    CAoPracPomerS pomer(1);
    // One item for each of the three lists, wages, results and month items, so the changes below
    // have a front element to alter.
    CBoPomerMes zaklad(&pomer);
    zaklad.AddPolozka(objektPolozka(0, 1000, 1));
    zaklad.AddPolozka(objektPolozka(0, 3016, 1));
    zaklad.AddPolozka(objektPolozka(0, 6000, 1));

    struct Zmena
    {
        const char* nazev;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a variable would not convert.
        void (*proved)(CBoPomerMes&);
    };
    const Zmena zmeny[] = {
        {"slot set", [](CBoPomerMes& m) { m.m_pMzda6002Pred = objektPolozka(0, 6002, 1); }},
        {"absence slot",
         [](CBoPomerMes& m) {
             m.m_pNavazDil = objektNeprit(2300, InitDatum(2009, 1, 1), InitDatum(2009, 1, 2));
         }},
        {"wage value", [](CBoPomerMes& m) { m.m_mzdy.front().hodnota = 5; }},
        {"result value", [](CBoPomerMes& m) { m.m_vysledky.front().pocjed = 5; }},
        {"month item value", [](CBoPomerMes& m) { m.m_polozky.front().informace = 2; }},
        {"absence",
         [](CBoPomerMes& m) {
             m.AddNeprit(objektNeprit(2100, InitDatum(2009, 1, 5), InitDatum(2009, 1, 5)));
         }},
        {"calendar",
         [](CBoPomerMes& m) {
             m.SetKalendar1(false, 7, nullptr, 0, 1, CAoObdobi(1, 2009), nullptr, 0, false);
         }},
    };
    for (const Zmena& z : zmeny) {
        SCOPED_TRACE(z.nazev);
        CBoPomerMes zmeneny(zaklad);
        // Equality before the change makes sure that the difference found afterwards comes from
        // that change alone.
        ASSERT_TRUE(zmeneny.IsEqual(zaklad));
        z.proved(zmeneny);
        EXPECT_FALSE(zmeneny.IsEqual(zaklad));
        // Asked from both sides, since a comparison that walks just its own items could miss one
        // that exists only in the other month.
        EXPECT_FALSE(zaklad.IsEqual(zmeneny));
    }
    // Day arrays are not compared.
    CBoPomerMes sDny(zaklad);
    sDny.m_pDnyMinuty.Vytvor()[3] = 100;
    EXPECT_TRUE(sDny.IsEqual(zaklad));
}

TEST(RelationMonthObjectTest, ClearEmptiesItemsSlotsAndDaysButKeepsRelationAndCalendars)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(objektPolozka(0, 1000, 1));
    mes.AddPolozka(objektPolozka(0, 3016, 1));
    mes.AddPolozka(objektPolozka(0, 6000, 1));
    mes.AddNeprit(objektNeprit(2100, InitDatum(2009, 3, 2), InitDatum(2009, 3, 2)));
    mes.m_pNavazNepr190 = objektNeprit(2230, InitDatum(2009, 2, 26), InitDatum(2009, 2, 28));
    mes.m_pMzda6002Pred = objektPolozka(0, 6002, 1);
    mes.m_pDnyMinuty.Vytvor();
    mes.SetKalendar1(false, 7, nullptr, 0, 1, CAoObdobi(3, 2009), nullptr, 0, false);

    // Emptying covers the lists, the optional slots and the day arrays. The relation pointer and
    // the calendars describe the agreement and not the month's content, so they survive.
    mes.Clear();
    EXPECT_TRUE(mes.m_mzdy.empty());
    EXPECT_TRUE(mes.m_vysledky.empty());
    EXPECT_TRUE(mes.m_polozky.empty());
    EXPECT_TRUE(mes.m_neprit.empty());
    EXPECT_FALSE(mes.m_pNavazNepr190.has_value());
    EXPECT_FALSE(mes.m_pMzda6002Pred.has_value());
    EXPECT_EQ(mes.m_pDnyMinuty.Get(), nullptr);
    EXPECT_EQ(mes.GetPomer(), &pomer);
    EXPECT_NE(mes.GetKalendar(), nullptr);
}

// ---- accessors, interval numbering, calendars ----

TEST(RelationMonthObjectTest, RelationNumbersStaySixteenBits)
{
    // A relation number above 255 is not cut to its low byte.
    CAoPracPomerS pomer(300);
    EXPECT_EQ(CBoPomerMes(&pomer).GetCisloPomeru(), 300);
    // Without a relation record the number is 0 and no pointer is followed.
    EXPECT_EQ(CBoPomerMes().GetCisloPomeru(), 0);
}

// The new number is one above the highest in the list the code belongs to, looking only at the
// items of origin 0 at its head.
TEST(RelationMonthObjectTest, NewIntervalNumberFollowsTheLeadingOwnItemsOfTheGroup)
{
    CBoPomerMes mes;
    EXPECT_EQ(mes.GetNoveCisloObj(1000), 1);
    mes.AddPolozka(objektPolozka(0, 1000, 1, 1));
    mes.AddPolozka(objektPolozka(0, 1100, 1, 4));
    mes.AddPolozka(objektPolozka(0, 1200, 1, 2));
    // Its interval 9 would give 10 if it were counted; the expected number is 5, one above the 4
    // of code 1100.
    mes.AddPolozka(objektPolozka(5, 1000, 1, 9)); // after the first other origin: not looked at
    mes.AddNeprit(objektNeprit(2100, InitDatum(2009, 3, 2), InitDatum(2009, 3, 2), -1, -1, 3));
    mes.AddPolozka(objektPolozka(0, 3016, 1, 7));
    struct Pripad
    {
        quint16 kod;
        quint16 cislo;
    };
    // Wage codes and 2700 share the highest number 4 and get 5. Codes 2100 and 2900 follow the
    // absence with 3 and get 4, and 3016 follows 7. Groups without items start at 1.
    const Pripad pripady[] = {{1000, 5}, {2100, 4}, {2900, 4}, {2700, 5},
                              {3016, 8}, {6000, 1}, {4001, 1}, {5099, 1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(mes.GetNoveCisloObj(p.kod), p.cislo);
    }
}

TEST(RelationMonthObjectTest, CalendarsAreKeptByKindAndNumber)
{
    CBoPomerMes mes;
    const quint16 cyklus1[7] = {480, 480, 480, 480, 480, 0, 0};
    const quint16 cyklus2[7] = {420, 420, 420, 420, 420, 0, 0};
    mes.SetKalendar1(false, 7, cyklus1, 0, 1, CAoObdobi(3, 2009), nullptr, 0, false);
    // The second call has the same kind and number, so it replaces the first calendar and the
    // count stays at one.
    mes.SetKalendar1(true, 7, cyklus2, 0, 2, CAoObdobi(3, 2009), nullptr, 0, true);
    ASSERT_EQ(mes.m_kalendare.size(), 1u);
    ASSERT_NE(mes.GetKalendar(), nullptr);
    EXPECT_EQ(mes.GetKalendar()->minsmena[0], 420);
    EXPECT_EQ(mes.GetKalendar()->zactur, 2);
    EXPECT_TRUE(mes.GetKalendar()->neukladat);
    EXPECT_EQ(mes.GetKalendar2(), nullptr);

    // Kind 1 number 1 first, then kind 0 number 2 goes between.
    mes.SetKalendar(false, 7, cyklus1, 0, 1, CAoObdobi(3, 2009), nullptr, 1, 1, false);
    mes.SetKalendar2(false, 7, cyklus1, 0, 1, CAoObdobi(3, 2009), nullptr, 0);
    // The key is the pair of kind and number. Calendars are kept in ascending order of it,
    // whatever the order of insertion.
    std::vector<std::pair<int, int>> klice;
    for (const CAoPomerKalendarS& k : mes.m_kalendare)
        klice.emplace_back(k.odkud, k.kod);
    EXPECT_EQ(klice, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}}));
    EXPECT_NE(mes.GetKalendar2(), nullptr);

    // Inserting a present key gives the present record unchanged.
    CAoPomerKalendarS dalsi = *mes.GetKalendar2();
    dalsi.minpronepr = 99;
    EXPECT_EQ(&*mes.InsertKalendar(dalsi), mes.GetKalendar2());
    EXPECT_EQ(mes.GetKalendar2()->minpronepr, 0);

    // A loaded calendar takes its place by key too.
    CBoPomerMes nacteny;
    // Number 2 is loaded before number 1, yet number 1 has to end up in front.
    nacteny.AddUvazek(
        CAoPomerKalendarS(false, 7, cyklus1, 0, 1, CAoObdobi(3, 2009), nullptr, 0, 2));
    nacteny.AddUvazek(
        CAoPomerKalendarS(false, 7, cyklus1, 0, 1, CAoObdobi(3, 2009), nullptr, 0, 1));
    ASSERT_EQ(nacteny.m_kalendare.size(), 2u);
    EXPECT_EQ(nacteny.m_kalendare.front().kod, 1);

    // Removing a key that does not exist does nothing. The next two calls take out (0, 2) and (1,
    // 1), which leaves the main calendar (0, 1).
    mes.RemoveKalendar(3, 1);
    EXPECT_EQ(mes.m_kalendare.size(), 3u);
    mes.RemoveKalendar2(0);
    EXPECT_EQ(mes.GetKalendar2(), nullptr);
    mes.RemoveKalendar1(1);
    ASSERT_EQ(mes.m_kalendare.size(), 1u);
    EXPECT_NE(mes.GetKalendar(), nullptr);
}

// ---- absence day count ----

TEST(RelationMonthObjectTest, WorkingMinutesOfTheDaysFollowTheWeekOrTheCalendar)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    // Schedule kind 0 needs no calendar: the 480 minutes apply from Monday to Friday.
    objektUvazek(mes, 0, 480);
    // March 2009 has 22 weekdays: 22 days of 480 minutes, 10 560 minutes.
    int dny = 0;
    qint32 minuty = 0;
    for (int d = 1; d <= 31; ++d) {
        const qint32 m = mes.MinutyPracDne(InitDatum(2009, 3, quint16(d)), 2030);
        dny += m > 0 ? 1 : 0;
        minuty += m;
    }
    EXPECT_EQ(dny, 22);
    EXPECT_EQ(minuty, 10560);

    // A shift calendar decides for the calendar kinds, continued past its month.
    CBoPomerMes turnus(&pomer);
    objektUvazek(turnus, 10, 0);
    // Kind 10 without a calendar has no working time at all, even though this is a Monday.
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 3, 2), 2030), 0);
    const quint16 cyklus[2] = {720, 0};
    quint16 dnyMesice[31] = {};
    dnyMesice[0] = 720;
    // The cycle is two days long and counted from 1 March: past the month an even distance gives
    // 720 minutes and an odd one 0. The array holds the days of the month itself.
    turnus.SetKalendar1(false, 2, cyklus, 0, 1, CAoObdobi(3, 2009), dnyMesice, 0, false);
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 3, 1), 2030), 720);
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 3, 2), 2030), 0);
    // Two days before 1 March is an even distance too, but the cycle is not run backwards, so the
    // answer is 0.
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 2, 27), 2030), 0);  // before its month
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 4, 1), 2030), 0);   // 31 days on: odd
    EXPECT_EQ(turnus.MinutyPracDne(InitDatum(2009, 4, 2), 2030), 720); // even
}

// Two counts with different rules: the range count treats partial days by the class of the code,
// while the month count leaves partial days out and gives 0 for class 1.
TEST(RelationMonthObjectTest, AbsenceDaysCountWholeAndCoveredDays)
{
    const CAoObdobi brezen(3, 2009);
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        int od, doDne;
        qint16 minzac, minkon;
        quint16 odDo, mesic;
    };
    // Monday 2 March 2009 .. Sunday 8 March.
    const Pripad pripady[] = {
        {"class 1, half a day", 2006, 2, 2, 240, 240, 0, 0},
        {"class 1, the whole working time", 2006, 2, 2, 480, 480, 1, 0},
        {"class 1 over a weekend", 2006, 6, 9, -1, -1, 4, 0},
        {"class 3 first day with 0 minutes", 2400, 2, 4, 0, -1, 2, 2},
        {"class 3 first day with 120 minutes", 2400, 2, 4, 120, -1, 3, 2},
        {"class 2 counts every day", 2010, 6, 9, 60, 60, 4, 2},
        {"compensation codes count nothing", 2030, 2, 6, -1, -1, 0, 0},
        {"2009 sickness", 2300, 2, 6, -1, -1, 5, 5},
    };
    CAoPracPomerS pomer(1);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoPomerMes mes(&pomer);
        objektUvazek(mes, 0, 480);
        mes.AddNeprit(objektNeprit(p.kod, InitDatum(2009, 3, quint16(p.od)),
                                   InitDatum(2009, 3, quint16(p.doDne)), p.minzac, p.minkon));
        // Null bounds set no limits inside the month, so the whole of March is counted.
        EXPECT_EQ(mes.PocetDnuNepritOdDo(brezen, InitDatumNull(), InitDatumNull()), p.odDo);
        EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), p.mesic);
    }
    // Bit 0x40 takes a 2009 sickness out of the range count.
    CBoPomerMes mes(&pomer);
    objektUvazek(mes, 0, 480);
    CBoNeprS n = objektNeprit(2300, InitDatum(2009, 3, 2), InitDatum(2009, 3, 6));
    n.informace = 0x40;
    mes.AddNeprit(n);
    // The flag affects this count alone; the month count on the next line still finds all five
    // days.
    EXPECT_EQ(mes.PocetDnuNepritOdDo(brezen, InitDatumNull(), InitDatumNull()), 0);
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 5);

    // Absences are walked by their dates, whatever their codes.
    CBoPomerMes dve(&pomer);
    objektUvazek(dve, 0, 480);
    dve.AddNeprit(objektNeprit(2006, InitDatum(2009, 3, 20), InitDatum(2009, 3, 20)));
    dve.AddNeprit(objektNeprit(2010, InitDatum(2009, 3, 5), InitDatum(2009, 3, 6)));
    // The later absence was added first. One day of 20 March and two of 5 and 6 March make 3, so
    // neither is lost by the order in the list.
    EXPECT_EQ(dve.PocetDnuNepritOdDo(brezen, InitDatumNull(), InitDatumNull()), 3);
}

// The days of an absence are cut to the month, to the range asked for and to the time of the
// relation, in which the insured start nempzac goes before praczac.
TEST(RelationMonthObjectTest, AbsenceDaysStayWithinTheInsuredTime)
{
    const CAoObdobi brezen(3, 2009);
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    objektUvazek(mes, 0, 480);
    mes.AddNeprit(objektNeprit(2010, InitDatum(2009, 3, 1), InitDatum(2009, 3, 31)));
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 31);
    // The range runs on into April but the count ends with the month: 10 to 31 March is 22 days.
    EXPECT_EQ(mes.PocetDnuNepritOdDo(brezen, InitDatum(2009, 3, 10), InitDatum(2009, 4, 30)), 22);

    pomer.nempzac = InitDatum(2009, 3, 20); // the insured start decides over praczac
    pomer.praczac = InitDatum(2009, 1, 1);
    // From 20 to 31 March is 12 days. With praczac, 1 January, it would still be 31.
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 12);
    pomer.nempzac = InitDatum(2009, 4, 1);
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 0);
    // Without an insured start the relation's own start applies again, and the end on 5 March now
    // limits the count to 5.
    pomer.nempzac = InitDatumNull();
    pomer.prackon = InitDatum(2009, 3, 5);
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 5);
    pomer.prackon = InitDatum(2009, 2, 28);
    // A relation that ended before the month leaves no day, and the count must be 0 rather than
    // negative.
    EXPECT_EQ(mes.PocetDnuNepritMesic(brezen), 0);
}

// ---- participation ----

namespace {

// Builds the month's item 6000 with its two flag words and the packed value pocdal, whose high and
// low halves hold separate numbers.
CBoMzdaS objektParam(quint16 informace, quint16 infoauto = 0, qint32 pocdal = 0)
{
    CBoMzdaS u = objektPolozka(0, 6000, 1);
    u.informace = informace;
    u.infoauto = infoauto;
    u.pocdal = pocdal;
    return u;
}

} // namespace

// With no flags on the relation and no item 6000, participation is the default; flags take
// something away or mark an exception. The share is 10 000, the full value.
TEST(RelationMonthParticipationTest, ARelationWithoutFlagsTakesPartInEverything)
{
    CAoPracPomerS pomer(1);
    const CBoPomerMes mes(&pomer);
    const CAoObdobi leden(1, 2009);
    EXPECT_TRUE(mes.IsPoplatnik());
    EXPECT_TRUE(mes.IsUcastSoc(leden));
    EXPECT_TRUE(mes.IsPojNemoc());
    EXPECT_TRUE(mes.IsUcastZdr());
    EXPECT_TRUE(mes.IsMinZP(false));
    EXPECT_TRUE(mes.IsPomerBonus(false));
    EXPECT_EQ(mes.GetProcMM(false), 10000);
    EXPECT_EQ(mes.GetProcMMDoplnek(false), 0);
    EXPECT_FALSE(mes.IsZahrPojSoc());
    EXPECT_FALSE(mes.IsZahrPojZdr());
    EXPECT_FALSE(mes.IsSlevaNeuplatnit() || mes.IsSlevaUplatnit() ||
                 mes.IsSlevaBezNarokuVypoved() || mes.IsSlevaBezNaroku3Mesice());
    EXPECT_EQ(mes.GetTypUcastiKod(leden), 0);
    EXPECT_TRUE(mes.IsUcastSocBezVyjimky(leden));
    EXPECT_TRUE(mes.IsUcastZdrBezVyjimky());
    EXPECT_FALSE(mes.IsMesicSoc()); // no item 6000: no month marks
}

// Up to December 2008 a relation outside sickness insurance still takes part in social insurance.
// From January 2009 it is left with pension insurance only.
TEST(RelationMonthParticipationTest, SicknessDecidesSocialParticipationFrom2009)
{
    CAoPracPomerS pomer(1);
    pomer.zapoc_mesice = 0x0020; // not in sickness insurance
    const CBoPomerMes mes(&pomer);
    struct Pripad
    {
        CAoObdobi obdobi;
        bool soc, jenDuch, jenDuchBezVyjimky;
    };
    // The empty period is judged by the older rule, like December 2008.
    const Pripad pripady[] = {{CAoObdobi(12, 2008), true, false, false},
                              {CAoObdobi(1, 2009), false, true, true},
                              {CAoObdobi(), true, false, false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi.GetRok());
        EXPECT_EQ(mes.IsUcastSoc(p.obdobi), p.soc);
        EXPECT_EQ(mes.IsUcastJenDuchodove(p.obdobi), p.jenDuch);
        EXPECT_EQ(mes.IsUcastJenDuchodoveBezVyjimky(p.obdobi), p.jenDuchBezVyjimky);
        // Origin 0 is the month itself, so this has to agree with the plain question.
        EXPECT_EQ(mes.IsUcastSocOdkud(p.obdobi, 0), p.soc);
    }
    // Foreign social insurance with 0x01 set is no foreign insurance at all.
    pomer.zapoc_mesice = 0x0041;
    EXPECT_FALSE(mes.IsZahrPojSoc());
    pomer.zapoc_mesice = 0x0040;
    EXPECT_TRUE(mes.IsZahrPojSoc());
    // Foreign insurance alone is enough to deny participation here, even though no exclusion bit
    // is set.
    EXPECT_FALSE(mes.IsUcastSocBezVyjimky(CAoObdobi(1, 2009)));
}

// The item answers for the minimum base, bonus, holiday compensation, share and tariff even
// without the override mark. Social, health and tax stay with the relation.
TEST(RelationMonthParticipationTest, AnItemWithoutTheOverrideDecidesOnlyItsOwnAnswers)
{
    CAoPracPomerS pomer(1);
    pomer.zapoc_mesice = 0x1000; // holiday compensation by the relation
    pomer.tarzv_kod = 0x0105;
    CBoPomerMes mes(&pomer);
    // No override mark: social, health and tax come from the relation; the rest from the item.
    mes.AddPolozka(objektParam(0x0040 | 0x0200 | 0x3000, 0x0000, (7 << 16) | 12000));
    const CAoObdobi leden(1, 2009);
    EXPECT_TRUE(mes.IsUcastSoc(leden));
    EXPECT_TRUE(mes.IsUcastZdr());
    EXPECT_TRUE(mes.IsPoplatnik());
    EXPECT_FALSE(mes.IsMinZP(false));
    EXPECT_FALSE(mes.IsPomerBonus(false));
    EXPECT_FALSE(mes.IsNahradaSvatek());
    EXPECT_EQ(mes.GetProcMM(false), 0); // a stored word above 10000
    // The same 12 000 that GetProcMM turns into 0 for exceeding 10 000 is returned here unchanged.
    EXPECT_EQ(mes.GetProcMMDoplnek(true), 12000);
    EXPECT_EQ(mes.GetTarifKod(), 7);
    EXPECT_EQ(mes.GetTypUcastiKod(leden), 3); // bits 1 and 2
    // The same item gives 0 for December 2008, because the kind of participation is used from 2009
    // on.
    EXPECT_EQ(mes.GetTypUcastiKod(CAoObdobi(12, 2008)), 0);
    EXPECT_TRUE(mes.IsMesicSoc());
    EXPECT_TRUE(mes.IsMesicNemoc());
    EXPECT_TRUE(mes.IsMesicSocTuzemske());
    EXPECT_FALSE(mes.IsMesicSocZahr());
    EXPECT_FALSE(mes.IsMesicZdr());

    // Without the item the relation decides again.
    CBoPomerMes bezPolozky(&pomer);
    EXPECT_TRUE(bezPolozky.IsNahradaSvatek());
    // Only the low byte of 0x0105 is the tariff code, hence 5.
    EXPECT_EQ(bezPolozky.GetTarifKod(), 5);
    EXPECT_FALSE(bezPolozky.IsMinZP(true));
    EXPECT_EQ(bezPolozky.GetProcMMDoplnek(true), 0);
}

// An item 6000 of another origin answers questions about that origin; the month's own answers are
// not affected by it.
TEST(RelationMonthParticipationTest, OriginMonthsAnswerFromTheirOwnItem)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    // The item of origin 3 overrides: pension insurance without sickness, no health.
    CBoMzdaS u = objektParam(0x0002 | 0x0004);
    u.odkud = 3;
    mes.AddPolozka(u);
    EXPECT_TRUE(mes.IsJenDuchodoveOdkud(3));
    EXPECT_FALSE(mes.IsUcastZdrOdkud(3));
    EXPECT_FALSE(mes.IsMinZPOdkud(false, 3));
    EXPECT_TRUE(mes.IsUcastZdrOdkud(4)); // no item of origin 4: the month's own answer
    // The override belongs to origin 3 and must not leak into origin 0.
    EXPECT_FALSE(mes.IsJenDuchodoveOdkud(0));
    // Origin 3 seen from May 2010 is March 2010; origin 7 is July 2009; from February 2009
    // origin 3 is March 2008, before the pension-only rule.
    EXPECT_TRUE(mes.IsUcastJenDuchodoveOdkud(CAoObdobi(5, 2010), 3));
    EXPECT_FALSE(mes.IsUcastJenDuchodoveOdkud(CAoObdobi(2, 2009), 3));
    // March 2010 falls under the newer rule, so pension insurance alone does not count as social
    // participation. March 2008, on the next line, does not know that rule and the answer is yes.
    EXPECT_FALSE(mes.IsUcastSocOdkud(CAoObdobi(5, 2010), 3));
    EXPECT_TRUE(mes.IsUcastSocOdkud(CAoObdobi(5, 2008), 3));
}

TEST(RelationMonthParticipationTest, SettersWorkOnTheMonthsOwnItemOnly)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    // Without an item 6000 the setters have nowhere to write. They do nothing and create no item,
    // and the value read back is 0.
    mes.SetNahradaSvatek(true);
    mes.SetRozsahPedagog(12.345);
    EXPECT_TRUE(mes.m_polozky.empty());
    EXPECT_EQ(mes.GetRozsahPedagog(), 0.0);

    mes.AddPolozka(objektParam(0x0002));
    mes.SetNahradaSvatek(true);
    EXPECT_TRUE(mes.IsNahradaSvatek());
    mes.SetNahradaSvatek(false);
    EXPECT_FALSE(mes.IsNahradaSvatek());
    // The scope is stored as a whole number of hundredths: 12.345 is 1234.5 hundredths and becomes
    // 1235.
    mes.SetRozsahPedagog(12.345);
    EXPECT_EQ(mes.FindPolozka6000()->sazba_hod, 1235); // half away from zero
    // Reading gives the rounded 12.35, so a value with more than two decimals does not come back
    // as it was set.
    EXPECT_DOUBLE_EQ(mes.GetRozsahPedagog(), 12.35);
    mes.SetSazbaMes(4200);
    EXPECT_EQ(mes.FindPolozka6000()->sazba_mes, 4200);
}

// Each month mark has a foreign and a domestic form. They depend on the insurance the mark belongs
// to: social for pension and sickness, health for the minimum base.
TEST(RelationMonthParticipationTest, MonthMarksSplitByForeignInsurance)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    // Override: pension without sickness, health, minimum base; marked social and health;
    // foreign social and foreign health.
    mes.AddPolozka(objektParam(0x0002 | 0x0004 | 0x0008 | 0x0020 | 0x0200 | 0x0400, 0x0003));
    EXPECT_TRUE(mes.IsMesicSoc());
    EXPECT_FALSE(mes.IsMesicNemoc());
    EXPECT_TRUE(mes.IsMesicJenDuchodove());
    EXPECT_TRUE(mes.IsMesicJenDuchodoveZahr());
    EXPECT_FALSE(mes.IsMesicJenDuchodoveTuzemske()); // the domestic form
    EXPECT_TRUE(mes.IsMesicSocZahr());
    EXPECT_FALSE(mes.IsMesicSocTuzemske());
    // Sickness is not marked at all in this month, so the foreign form is false even though social
    // insurance is foreign.
    EXPECT_FALSE(mes.IsMesicNemocZahr());
    EXPECT_TRUE(mes.IsMesicZdr());
    EXPECT_TRUE(mes.IsMesicZdrZahr());
    EXPECT_FALSE(mes.IsMesicZdrTuzemske());
    EXPECT_TRUE(mes.IsMesicMinZP());
    EXPECT_TRUE(mes.IsMesicMinZPZahr());
    EXPECT_FALSE(mes.IsMesicMinZPTuzemske());
    // Foreign health insurance also takes away the minimum base in the form that ignores
    // exceptions.
    EXPECT_FALSE(mes.IsMinZPBezVyjimky(false));
}

TEST(RelationMonthParticipationTest, MonthlyTestsByTypeAndIncome)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    const CAoObdobi leden(1, 2009);
    const CAoObdobi prosinec(12, 2008);
    CBoMzdaS mzda = objektPolozka(0, 1000, 1);
    // One below the limit: 1999 fails in January 2009 but passes in December 2008, when no limit
    // applied. Exactly 2000 is enough.
    mzda.hodnota = 1999;
    mes.AddPolozka(mzda);
    EXPECT_FALSE(mes.IsPrijem2000(leden, nullptr));
    EXPECT_TRUE(mes.IsPrijem2000(prosinec, nullptr));
    mes.m_mzdy.front().hodnota = 2000;
    EXPECT_TRUE(mes.IsPrijem2000(leden, nullptr));

    struct Pripad
    {
        quint16 bity;
        bool malyUcast, kratkodobe, nemocMesice, zdrMesice, plna, nad2000;
    };
    // The month's income is 2000 from here on. Small scope is still not insured in sickness or
    // health by these tests, but it is reported as above the limit. The short-term kind 0x2 is
    // insured like an employment, while 0x6 and 0x7 are not.
    const Pripad pripady[] = {
        {0x0, false, false, true, true, true, false},   // employment
        {0x1, true, false, false, false, false, true},  // small scope
        {0x6, false, true, false, false, false, false}, // short-term without participation
        {0x7, false, true, false, false, false, false}, // short-term by income
        {0x2, false, true, true, true, true, false},    // short-term with participation
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.bity);
        // The month sees this at once through its pointer, so one month object serves every row.
        pomer.zapoc_mucast = p.bity;
        EXPECT_EQ(mes.IsMalyRozsahUcast(leden), p.malyUcast);
        EXPECT_EQ(mes.IsKratkodobe(leden), p.kratkodobe);
        EXPECT_EQ(mes.IsUcastNemocMesice(leden, nullptr), p.nemocMesice);
        EXPECT_EQ(mes.IsUcastNemocPomeru(leden, nullptr), p.nemocMesice);
        EXPECT_EQ(mes.IsUcastZdrMesice(leden, nullptr), p.zdrMesice);
        EXPECT_EQ(mes.IsUcastNemocPlna(leden, nullptr), p.plna);
        EXPECT_EQ(mes.IsMalyRozsahNad2000(leden, nullptr), p.nad2000);
        // For a period before 2009 none of the kinds is treated as short-term and each counts as
        // insured.
        EXPECT_FALSE(mes.IsKratkodobe(prosinec));
        EXPECT_TRUE(mes.IsUcastNemocMesice(prosinec, nullptr));
    }
    // Small scope without social participation is not small-scope participation.
    pomer.zapoc_mucast = 0x1;
    pomer.zapoc_mesice = 0x0001;
    EXPECT_FALSE(mes.IsMalyRozsahUcast(leden));
    EXPECT_FALSE(mes.IsUcastNemocPomeru(prosinec, nullptr));
    // A start of sickness insurance already set keeps a small-scope month insured.
    pomer.zapoc_mesice = 0;
    // The scope bits are still 0x1, for which the table above gave no sickness insurance. The
    // start date alone turns the answer.
    pomer.nempzac = InitDatum(2009, 1, 5);
    EXPECT_TRUE(mes.IsUcastNemocMesice(leden, nullptr));
}

// A short-term relation without participation is health-insured only through another relation in
// the same month, so the answer needs the whole month as its argument.
TEST(RelationMonthParticipationTest, ShortTermWithoutParticipationGoesThroughAnotherRelation)
{
    const CAoObdobi leden(1, 2009);
    CAoPracPomerS kratky(1);
    kratky.zapoc_mucast = 0x6;
    kratky.praczac = InitDatum(2009, 1, 10);
    CAoPracPomerS jiny(2);
    jiny.praczac = InitDatum(2008, 1, 1);
    jiny.nempzac = InitDatum(2008, 1, 2);
    CBoPracMes mesic(leden);
    mesic.AddPomerMes(&kratky);
    const CBoPomerMes* mes = mesic.FindPomer(1);
    ASSERT_NE(mes, nullptr);
    EXPECT_FALSE(mes->IsUcastZdrMesice(leden, &mesic));
    mesic.AddPomerMes(&jiny);
    // Looked up again after the month has gained a relation, so the test does not rely on the list
    // keeping its items in place.
    mes = mesic.FindPomer(1);
    // Relation 2 has been insured since 2 January 2008 and has no end, which covers the short-term
    // one starting on 10 January 2009.
    EXPECT_TRUE(mes->IsUcastZdrMesice(leden, &mesic));
    // Ended more than six months before the start: no longer.
    jiny.prackon = InitDatum(2008, 6, 30);
    // From 30 June 2008 the six months run out on 30 December, before the start on 10 January.
    EXPECT_FALSE(mes->IsUcastZdrMesice(leden, &mesic));
}

// ---- days of the relation for the health-insurer notices ----

TEST(RelationMonthDaysTest, MarksTheRelationsDaysOfTheMonth)
{
    const CAoObdobi brezen(3, 2009);
    const CBoPracMes mesic(brezen);
    // The return value does not say whether days were marked: a relation that begins next month
    // returns true with no marks. The two flags tell whether the relation reaches before or after
    // the month.
    struct Pripad
    {
        const char* nazev;
        COleDateTime praczac, prackon, zdrpzac;
        bool vysledek;
        int prvni, posledni; // marked days, 0 for none
        bool predchozi, dalsi;
    };
    // A start within the month without a health insurance start gives false and no marks, but a
    // relation running since 2008 needs no such date and has all 31 days marked. When both dates
    // are given, marking begins with the insurance, on the 12th and not the 10th.
    const Pripad pripady[] = {
        {"10th to 20th", InitDatum(2009, 3, 10), InitDatum(2009, 3, 20), InitDatum(2009, 3, 10),
         true, 10, 20, false, false},
        {"health insurance from the 12th", InitDatum(2009, 3, 10), InitDatumNull(),
         InitDatum(2009, 3, 12), true, 12, 31, false, true},
        {"no health insurance start", InitDatum(2009, 3, 10), InitDatumNull(), InitDatumNull(),
         false, 0, 0, false, true},
        {"ended before", InitDatum(2008, 1, 1), InitDatum(2009, 2, 28), InitDatumNull(), false, 0,
         0, true, false},
        {"begins later", InitDatum(2009, 4, 1), InitDatumNull(), InitDatumNull(), true, 0, 0, false,
         true},
        {"whole month", InitDatum(2008, 1, 1), InitDatumNull(), InitDatumNull(), true, 1, 31, true,
         true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS pomer(1);
        pomer.praczac = p.praczac;
        pomer.prackon = p.prackon;
        pomer.zdrpzac = p.zdrpzac;
        const CBoPomerMes mes(&pomer);
        // Array and flags start clean for each case because the call only adds to them.
        std::array<quint8, 31> dny{};
        bool predchozi = false;
        bool dalsi = false;
        EXPECT_EQ(mes.OznacDnyPomeru(mesic, brezen, predchozi, dalsi, dny), p.vysledek);
        // Day d is at index d - 1. With first and last day 0 the condition fails for every d, so
        // no mark is expected.
        for (int d = 1; d <= 31; ++d)
            EXPECT_EQ(dny[std::size_t(d - 1)], d >= p.prvni && d <= p.posledni ? 1 : 0) << d;
        EXPECT_EQ(predchozi, p.predchozi);
        EXPECT_EQ(dalsi, p.dalsi);
    }
}

// Several relations can be marked into one array one after another, so a call must neither lower a
// mark nor clear a flag set earlier.
TEST(RelationMonthDaysTest, MarksAndFlagsOnlyGrow)
{
    const CAoObdobi brezen(3, 2009);
    const CBoPracMes mesic(brezen);
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 10);
    pomer.zdrpzac = InitDatum(2009, 3, 10);
    pomer.prackon = InitDatum(2009, 3, 20);
    const CBoPomerMes mes(&pomer);
    std::array<quint8, 31> dny{};
    // Index 14 is 15 March, inside the relation's 10 to 20 March. Its 2 must not be overwritten by
    // the 1 that neighbouring days receive.
    dny[14] = 2;
    bool predchozi = true;
    bool dalsi = true;
    EXPECT_TRUE(mes.OznacDnyPomeru(mesic, brezen, predchozi, dalsi, dny));
    EXPECT_EQ(dny[14], 2);
    EXPECT_EQ(dny[9], 1);
    EXPECT_TRUE(predchozi);
    EXPECT_TRUE(dalsi);
}

TEST(RelationMonthDaysTest, AnAgreementWithoutInsuredIncomeMarksNoInsuredDays)
{
    const CAoObdobi brezen08(3, 2008);
    const CAoObdobi brezen09(3, 2009);
    // The marks are ones, so their sum is the number of insured days. The call has to return true
    // even when that number is 0.
    const auto oznac = [](const CBoPomerMes& mes, const CBoPracMes& mesic,
                          const CAoObdobi& obdobi) {
        std::array<quint8, 31> dny{};
        bool predchozi = false;
        bool dalsi = false;
        EXPECT_TRUE(mes.OznacDnyZdrPojisteni(mesic, obdobi, predchozi, dalsi, dny));
        int pocet = 0;
        for (quint8 d : dny)
            pocet += d;
        return pocet;
    };

    CAoPracPomerS pomer(1);
    // Starts well before both years tested, so the dates never limit the days and the result is
    // either 31 or 0.
    pomer.praczac = InitDatum(2007, 1, 1);
    // An employment is insured every day of the month.
    {
        const CBoPracMes mesic(brezen08);
        const CBoPomerMes mes(&pomer);
        EXPECT_EQ(oznac(mes, mesic, brezen08), 31);
    }
    // An agreement of 2008 without base, hours and benefits is not; with hours it is.
    pomer.druh = 5;
    {
        const CBoPracMes mesic(brezen08);
        CBoPomerMes mes(&pomer);
        EXPECT_EQ(oznac(mes, mesic, brezen08), 0);
        // An item 6001 with a value is enough to make the agreement insured for the whole month;
        // no base or benefit is added.
        CBoMzdaS souhrn = objektPolozka(0, 6001, 1);
        souhrn.hodnota = 600;
        mes.AddPolozka(souhrn);
        EXPECT_EQ(oznac(mes, mesic, brezen08), 31);
    }
    // From 2009 the month's decision on health participation counts.
    pomer.druh07 = 10;
    {
        // The relation month must now belong to mesic, since the decision is looked up in the
        // month and points back to it.
        CBoPracMes mesic(brezen09);
        CBoPomerMes& mes = mesic.AddPomerMes(&pomer);
        EXPECT_EQ(oznac(mes, mesic, brezen09), 0);
        // The decision is tied to the relation by its number 1 and the pointer to its month. It is
        // filled in before push_back, which stores a copy.
        CBoUcastPomeru ucast;
        ucast.info.cisloPp = 1;
        ucast.info.kod2 = 1;
        ucast.info.kod3 = 1;
        ucast.pomerMes = &mes;
        mesic.m_ucastZdr.push_back(ucast);
        EXPECT_EQ(oznac(mes, mesic, brezen09), 31);
    }
}
