/*
 * Checks how an absence interval is cut into parts at the end of a phase and of a month, and how
 * the parts are written back to the stored items. The table and the phase tests fill an
 * interval09::Stav by hand: NaplnFaze gives the phases, RozlozCasti the dated parts. The fixture
 * tests start from the items in mes: NactiZPolozek reads one interval into a Stav, Rozloz adds its
 * neighbours and parts, Rozdel writes them, and PrevedDoMesice moves an interval into the next
 * month. They depend on the program state behind CBoCasovyStav::ProgramovyStav(), which SetUp
 * fills first.
 */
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
#include "payroll/core/Interval09Rozklad.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

COleDateTime rozkladDen(int mesic, int den, int rok = 2009)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// One expected part. Both ends are inclusive, and no year is held: the test builds the dates with
// rozkladDen, whose year defaults to 2009, so a row cannot describe an interval that runs into
// another year.
struct RozkladOcekavanaCast
{
    int odMesic, odDen, doMesic, doDen;
    qint16 druh;
    qint32 sazba;
};

// The rows of the table fill this struct by position, and most fields are plain integers, so a
// swapped pair would still compile. Inserting or reordering a field means going through the whole
// table.
struct RozkladPripad
{
    const char* nazev;
    quint8 vypocet;
    int odMesic, odDen, doMesic, doDen;
    quint16 predKalDny = 0;
    // firstDayWorked, with 0 here and method 193, expects kind 1 from 10 to 24 April, 15 days; the
    // sickness row, with -1 and method 191, expects it to end on 23 April, after 14.
    qint16 minZac = -1;
    quint16 plzak = 0;
    bool osamely = false;
    qint32 danaSazba = -1;    // -1: no rate given
    qint16 predchoziDruh = 0; // 0: no previous absence
    int predchoziOdDen = 0;   // in the month of the start, ending the day before it
    // An empty list is a real expectation: careRate5000 expects the calculation to give no part at
    // all.
    std::vector<RozkladOcekavanaCast> casti;
};

// The month part ends at the end of the first month, as SpoctiMesic gives it.
interval09::Stav rozkladStav(const RozkladPripad& p)
{
    interval09::Stav s;
    s.kod = 2300;
    s.vypocet = p.vypocet;
    s.plzakKod = p.plzak;
    s.mesic = CAoObdobi(quint8(p.odMesic), 2009);
    s.od = rozkladDen(p.odMesic, p.odDen);
    s.doDne = rozkladDen(p.doMesic, p.doDen);
    s.minZac = p.minZac;
    s.predKalDny = p.predKalDny;
    s.osamely = p.osamely;
    // A rate of 0 counts as given, which is why -1 is the marker for none. For the same 10 to 21
    // April, careRate0 expects a single part at 0, while care, with no rate given, expects 10 to
    // 18 April at 6000 and only the rest at 0.
    if (p.danaSazba != -1) {
        s.sazbaZadana = true;
        s.sazba = p.danaSazba;
    }
    s.mesicOd = s.od;
    s.mesicDo = p.odMesic == p.doMesic
                    ? s.doDne
                    : rozkladDen(p.odMesic, GetPocetDnu(quint8(p.odMesic), 2009));
    // The previous absence ends on the day before s.od, so predchoziOdDen must be lower than
    // odDen. With a start on 15 April and predchoziOdDen 10 it covers 10 to 14 April, 5 days; 9 of
    // the 14 remain, and kind 1 runs from 15 to 23 April.
    if (p.predchoziDruh) {
        s.predchozi.kod = 2300;
        s.predchozi.druh = p.predchoziDruh;
        s.predchozi.od = rozkladDen(p.odMesic, p.predchoziOdDen);
        s.predchozi.doDne = PlusDny(s.od, -1);
    }
    return s;
}

class Interval09RozkladTabulka : public ::testing::TestWithParam<RozkladPripad>
{
};

} // namespace

TEST_P(Interval09RozkladTabulka, SplitsIntoPhasesAndMonths)
{
    const RozkladPripad& p = GetParam();
    interval09::Stav s = rozkladStav(p);
    interval09::RozlozCasti(s);
    // A mismatch has to end the test here, because the loop indexes s.casti by the length of the
    // expected list. Parts are compared by position, so their order is checked too.
    ASSERT_EQ(s.casti.size(), p.casti.size());
    for (std::size_t i = 0; i < p.casti.size(); ++i) {
        const RozkladOcekavanaCast& o = p.casti[i];
        const interval09::Cast& c = s.casti[i];
        EXPECT_TRUE(IsDatumEqual(c.od, rozkladDen(o.odMesic, o.odDen))) << "part " << i;
        EXPECT_TRUE(IsDatumEqual(c.doDne, rozkladDen(o.doMesic, o.doDen))) << "part " << i;
        EXPECT_EQ(c.druh, o.druh) << "part " << i;
        EXPECT_EQ(c.sazba, o.sazba) << "part " << i;
    }
}

// Days are counted with both ends. From 10 April the 14 days of kind 1 end on 23 April; 10 elapsed
// days leave 4, so they end on 13 April; 20 leave none and the whole interval is kind 2. A month
// end cuts a part without restarting the count: 25 to 31 January and 1 to 7 February are 7 days
// each. Care gets 6000 for 9 days, or for all 12 when osamely is set. GoogleTest takes nazev as
// the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pripady, Interval09RozkladTabulka,
    ::testing::Values(
        RozkladPripad{"sickness",
                      191,
                      4,
                      10,
                      4,
                      30,
                      0,
                      -1,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 23, 1, 0}, {4, 24, 4, 30, 2, 0}}},
        RozkladPripad{"tenElapsedDays",
                      191,
                      4,
                      10,
                      4,
                      30,
                      10,
                      -1,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 13, 1, 0}, {4, 14, 4, 30, 2, 0}}},
        RozkladPripad{"twentyElapsedDays",
                      191,
                      4,
                      10,
                      4,
                      30,
                      20,
                      -1,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 30, 2, 0}}},
        RozkladPripad{"acrossMonthEnd",
                      191,
                      1,
                      25,
                      2,
                      10,
                      0,
                      -1,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{1, 25, 1, 31, 1, 0}, {2, 1, 2, 7, 1, 0}, {2, 8, 2, 10, 2, 0}}},
        RozkladPripad{"firstDayWorked",
                      193,
                      4,
                      10,
                      4,
                      30,
                      0,
                      0,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 24, 1, 0}, {4, 25, 4, 30, 2, 0}}},
        RozkladPripad{"care",
                      192,
                      4,
                      10,
                      4,
                      21,
                      0,
                      -1,
                      0,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 18, 2, 6000}, {4, 19, 4, 21, 2, 0}}},
        RozkladPripad{"careLoneCarer",
                      192,
                      4,
                      10,
                      4,
                      21,
                      0,
                      -1,
                      0,
                      true,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 21, 2, 6000}}},
        RozkladPripad{"careRate5000", 192, 4, 10, 4, 21, 0, -1, 0, false, 5000, 0, 0, {}},
        RozkladPripad{
            "careRate0", 192, 4, 10, 4, 21, 0, -1, 0, false, 0, 0, 0, {{4, 10, 4, 21, 2, 0}}},
        RozkladPripad{
            "payLaw7", 195, 4, 10, 4, 30, 0, -1, 7, false, -1, 0, 0, {{4, 10, 4, 30, 2, 0}}},
        RozkladPripad{"payLaw7FirstDayWorked",
                      191,
                      4,
                      10,
                      4,
                      30,
                      0,
                      0,
                      7,
                      false,
                      -1,
                      0,
                      0,
                      {{4, 10, 4, 30, 2, 0}}},
        RozkladPripad{"continuesFourteenDaysOfKind1",
                      191,
                      4,
                      15,
                      4,
                      30,
                      0,
                      -1,
                      0,
                      false,
                      -1,
                      1,
                      1,
                      {{4, 15, 4, 30, 2, 0}}},
        RozkladPripad{"continuesFiveDaysOfKind1",
                      191,
                      4,
                      15,
                      4,
                      30,
                      0,
                      -1,
                      0,
                      false,
                      -1,
                      1,
                      10,
                      {{4, 15, 4, 23, 1, 0}, {4, 24, 4, 30, 2, 0}}},
        RozkladPripad{
            "otherMethod", 190, 4, 10, 4, 30, 10, -1, 0, false, -1, 0, 0, {{4, 10, 4, 30, 2, 0}}}),
    [](const ::testing::TestParamInfo<RozkladPripad>& info) { return info.param.nazev; });

// NaplnFaze replaces what the vector held: the second call leaves one phase where the first left
// two. The return value is not the number of phases: with druh 3 it is 1 and the list is empty,
// with method 194 it is 0 and the list has one phase.
TEST(Interval09RozkladFaze, GivenKindOrRateReplacesTheStatutoryPhases)
{
    interval09::Stav s;
    std::vector<interval09::Faze> faze;
    s.vypocet = 191;
    EXPECT_EQ(interval09::NaplnFaze(s, faze), 2);
    // The third value is the length in days. A 0 there leaves the phase open, as kind 2 takes the
    // rest of the interval in the table above.
    EXPECT_EQ(faze, (std::vector<interval09::Faze>{{1, 0, 14, 0}, {2, 0, 0, 0}}));
    s.druhZadan = true;
    s.druh = 1;
    EXPECT_EQ(interval09::NaplnFaze(s, faze), 1);
    EXPECT_EQ(faze, (std::vector<interval09::Faze>{{1, 0, 0, 0}}));
    s.druh = 3;
    EXPECT_EQ(interval09::NaplnFaze(s, faze), 1);
    EXPECT_TRUE(faze.empty());
    // The given kind 3 is still set at this point, yet method 194 yields one open phase of kind 2,
    // so the given kind has no effect on it.
    s.vypocet = 194;
    EXPECT_EQ(interval09::NaplnFaze(s, faze), 0);
    EXPECT_EQ(faze, (std::vector<interval09::Faze>{{2, 0, 0, 0}}));
}

// The employer's period of a sickness is that of the year its incapacity began: 14 days, 21
// from 2011 to 2013. The incapacity began on the start of the absence it continues, else on
// its own start less the days that elapsed before it.
TEST(Interval09RozkladFaze, TheEmployersPeriodFollowsTheDayTheIncapacityBegan)
{
    struct Pripad
    {
        COleDateTime od;
        quint16 predKalDny;
        COleDateTime predchoziOd; // null: no preceding absence
        bool nenavazuje;
        qint16 dny;
    };
    // A null date does not have the status valid, so the rows with bez skip the block that fills
    // s.predchozi.
    const COleDateTime bez = InitDatumNull();
    const Pripad pripady[] = {
        {InitDatum(2010, 12, 31), 0, bez, false, 14},
        {InitDatum(2011, 1, 1), 0, bez, false, 21},
        {InitDatum(2012, 3, 5), 0, bez, false, 21},
        {InitDatum(2013, 12, 31), 0, bez, false, 21},
        {InitDatum(2014, 1, 1), 0, bez, false, 14},
        // 10 days elapsed before 5 January 2011: it began on 26 December 2010.
        {InitDatum(2011, 1, 5), 10, bez, false, 14},
        // 20 days elapsed before 10 January 2014: it began on 21 December 2013.
        {InitDatum(2014, 1, 10), 20, bez, false, 21},
        // It continues an absence that began on 16 December 2013, unless marked as new.
        {InitDatum(2014, 1, 1), 0, InitDatum(2013, 12, 16), false, 21},
        {InitDatum(2014, 1, 1), 0, InitDatum(2013, 12, 16), true, 14},
        {InitDatum(2013, 1, 1), 0, InitDatum(2012, 12, 20), false, 21},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << GetDatumInt(p.od) << " +" << p.predKalDny << " after "
                                        << GetDatumInt(p.predchoziOd));
        interval09::Stav s;
        s.vypocet = Vypocet::INT_DAV07_MINZK;
        s.od = p.od;
        s.predKalDny = p.predKalDny;
        s.nenavazuje = p.nenavazuje;
        if (p.predchoziOd.GetStatus() == COleDateTime::valid) {
            s.predchozi.kod = 2300;
            s.predchozi.druh = 1;
            s.predchozi.od = p.predchoziOd;
            // This date and predchozi.od get the same value, so the expected lengths hold
            // whichever of the two the year is taken from.
            s.predchozi.zacatekPripadu = p.predchoziOd;
            s.predchozi.doDne = PlusDny(p.od, -1);
        }
        std::vector<interval09::Faze> faze;
        EXPECT_EQ(interval09::NaplnFaze(s, faze), 2);
        // The length is the full one even when days have already elapsed: the row with 10 days
        // before 5 January 2011 expects 14, not 4. Here the elapsed days only move the day that
        // selects the year. Their effect on the dates shows in the parts from RozlozCasti, as in
        // the tenElapsedDays row.
        EXPECT_EQ(faze, (std::vector<interval09::Faze>{{1, 0, p.dny, 0}, {2, 0, 0, 0}}));
    }
}

namespace {

// A relation month of January 2009 with a 2300 sickness component of method 191.
class Interval09ZapisTest : public ::testing::Test
{
protected:
    // The current period and the method of each component code are held in the program state, not
    // in mes, so both are set again before each test. A test that needs another month, such as the
    // one carrying March into April, overwrites the period itself.
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(1, 2009);
        metoda(2300, Vypocet::INT_DAV07_MINZK);
        metoda(2301, Vypocet::INT_OCR07_MINZK);
        zaznam.praczac = rozkladDen(1, 1, 2008);
        mes.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    }

    // Registers a description in which only the method is set. NactiZPolozek is handed the method
    // by its caller, but RozdelNepritomnost is not, so the step tests rely on this entry for the
    // code they use.
    static void metoda(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Adds one stored item to mes. The reduction 10000, the document number 77 and the sheet R-1
    // are the same for each item, so that a test can check that the split copies them to the parts
    // it writes.
    CBoNeprS& pridej(quint16 kod, const COleDateTime& od, const COleDateTime& do_, quint16 cisloObj,
                     quint16 informace, qint32 sazba = 0)
    {
        CBoMzdaS hodnoty;
        hodnoty.cislo_obj = cisloObj;
        hodnoty.informace = informace;
        hodnoty.sazba = sazba;
        return mes.PridejNepr(od, -1, do_, -1, -1, 77, 0, 10000, hodnoty, 0, 0, 0, 0,
                              QStringLiteral("R-1"), 0, kod, 0);
    }

    // The pointers lead into mes.m_neprit, and a split takes items out of that list and writes
    // others. Collect them after the split and do not keep them across another one. Their order is
    // that of the list, and the tests index it as date order.
    std::vector<const CBoNeprS*> casti(quint16 kod) const
    {
        std::vector<const CBoNeprS*> v;
        for (const CBoNeprS& n : mes.m_neprit)
            if (n.kod == kod)
                v.push_back(&n);
        return v;
    }

    StavProgramu stav{nullptr};
    // Declared before mes, which receives its address: members are constructed in this order and
    // destroyed in reverse, so the record outlives the month that points to it.
    CAoPracPomerS zaznam{1};
    CBoPomerMes mes{&zaznam};
    CBoPracMes pracMes{CAoObdobi(1, 2009)};
};

} // namespace

TEST_F(Interval09ZapisTest, StepSplitsA2009SicknessAcrossTheMonthEndIntoItsPhases)
{
    // Entered as one item from 25 January to 10 February; report K set on it.
    pridej(2300, rozkladDen(1, 25), rozkladDen(2, 10), 4, 0x4000);
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    // The item passed in is itself replaced by the split, so the reference must not be used
    // afterwards; the results are looked up again by code.
    kroky.RozdelNepritomnost(mes, mes.m_neprit.front(), true, pracMes);

    const auto v = casti(2300);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(v[0]->zacatek, rozkladDen(1, 25)));
    EXPECT_TRUE(IsDatumEqual(v[0]->konec, rozkladDen(1, 31)));
    EXPECT_TRUE(IsDatumEqual(v[1]->zacatek, rozkladDen(2, 1)));
    EXPECT_TRUE(IsDatumEqual(v[1]->konec, rozkladDen(2, 7)));
    EXPECT_TRUE(IsDatumEqual(v[2]->zacatek, rozkladDen(2, 8)));
    EXPECT_TRUE(IsDatumEqual(v[2]->konec, rozkladDen(2, 10)));
    // The first 14 days are kind 1; only the part ending on the last day carries report K.
    EXPECT_EQ(v[0]->informace, 0x0800);
    EXPECT_EQ(v[1]->informace, 0x0800);
    EXPECT_EQ(v[2]->informace, 0x4000);
    for (const CBoNeprS* n : v) {
        EXPECT_EQ(n->cislo_obj, 4);
        EXPECT_EQ(n->proc_kratit, 10000);
        EXPECT_EQ(n->doklad_cislo, 77);
        EXPECT_EQ(n->doklad_list, QStringLiteral("R-1"));
    }
    // The freed sequence number goes to the first written part.
    EXPECT_EQ(v[0]->cislo, 1);
}

// The third argument decides. With false the item is left whole, so the same item can be passed
// again; with true, 10 to 30 January becomes two parts, since the 14 days of kind 1 end on 23
// January.
TEST_F(Interval09ZapisTest, StepLeavesOlderRulesAndGeneratedItemsAlone)
{
    pridej(2300, rozkladDen(1, 10), rozkladDen(1, 30), 4, 0);
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    kroky.RozdelNepritomnost(mes, mes.m_neprit.front(), false, pracMes);
    EXPECT_EQ(casti(2300).size(), 1u);
    kroky.RozdelNepritomnost(mes, mes.m_neprit.front(), true, pracMes);
    EXPECT_EQ(casti(2300).size(), 2u);
}

TEST_F(Interval09ZapisTest, WrittenValuesCarryEarningsHourPairAndFreedNumbers)
{
    // Three stored parts of one interval are rewritten as two: the first two freed numbers
    // are reused in the order they were freed.
    pridej(2300, rozkladDen(1, 5), rozkladDen(1, 8), 9, 0x0800);
    pridej(2300, rozkladDen(1, 9), rozkladDen(1, 12), 9, 0x0800);
    pridej(2300, rozkladDen(1, 13), rozkladDen(1, 25), 9, 0x0800);
    // Reading starts at the first item and takes in the two that adjoin it, 9 to 12 and 13 to 25
    // January, which share its cislo_obj 9. That is why the end is 25 January and not 8 January.
    // The values set below go in after this call and before Rozdel, which writes them to both
    // parts.
    interval09::Stav s = interval09::NactiZPolozek(mes, mes.m_neprit.front(), CAoObdobi(1, 2009),
                                                   Vypocet::INT_DAV07_MINZK);
    EXPECT_TRUE(IsDatumEqual(s.doDne, rozkladDen(1, 25)));
    s.vydelekZadan = true;
    // Stored in two fields: 123456 gives 1234 in zapvyd, and the remaining 56 becomes 5600 in
    // zapdes, that is hundredths of the whole turned into ten-thousandths.
    s.vydelek = 123456;
    s.hodinyZadany = true;
    // Two 16-bit values share one number, the first in the upper half. 0xffff in the lower half is
    // -1 as a signed value and is written as 0, so doklad_mater is expected to be exactly 120 *
    // 65536.
    s.hodiny = (120 << 16) | 0xffff; // second time negative
    s.novyPripad = true;
    interval09::Rozdel(s, mes, pracMes);

    const auto v = casti(2300);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->cislo, 1);
    EXPECT_EQ(v[1]->cislo, 2);
    for (const CBoNeprS* n : v) {
        EXPECT_EQ(n->zapvyd, 1234);
        EXPECT_EQ(n->zapdes, 5600);
        EXPECT_EQ(n->doklad_mater, 120 * 65536);
        EXPECT_EQ(n->infstatis, 0x0001);
        // Comparing with the whole mask requires both bits; a plain test for non-zero would pass
        // with one of them. The 0x0800 bit differs between the parts and is checked separately
        // below.
        EXPECT_EQ(n->informace & 0x1020, 0x1020);
    }
    // 5 to 18 January are the 14 days of kind 1, so the old cuts after 8 and 12 January disappear.
    // Only the first part carries 0x0800, and of the freed numbers 1, 2 and 3 the last stays
    // unused.
    EXPECT_TRUE(IsDatumEqual(v[0]->konec, rozkladDen(1, 18)));
    EXPECT_EQ(v[0]->informace & 0x0800, 0x0800);
    EXPECT_EQ(v[1]->informace & 0x0800, 0);
}

TEST_F(Interval09ZapisTest, ContinuationOfAPrecedingSicknessStartsInKind2)
{
    // 14 counted days of kind 1 end the day before the new interval, which continues them.
    pridej(2300, rozkladDen(1, 1), rozkladDen(1, 14), 1, 0x0800);
    pridej(2300, rozkladDen(1, 15), rozkladDen(1, 20), 2, 0);
    // These two items adjoin as well, but have cislo_obj 1 and 2 and are read as separate
    // intervals. Rozloz needs mes to find the neighbours. With 14 days already used by the first,
    // 15 to 20 January is kind 2 throughout.
    interval09::Stav s =
        interval09::NactiZPolozek(mes, mes.m_neprit.back(), CAoObdobi(1, 2009), 191);
    interval09::Rozloz(s, mes);
    ASSERT_TRUE(s.predchozi.IsPlatna());
    EXPECT_EQ(s.predchozi.GetPocitaneDny(), 14);
    ASSERT_EQ(s.casti.size(), 1u);
    EXPECT_EQ(s.casti[0].druh, 2);

    // The first of the two is followed directly by the second.
    interval09::Stav prvni =
        interval09::NactiZPolozek(mes, mes.m_neprit.front(), CAoObdobi(1, 2009), 191);
    interval09::Rozloz(prvni, mes);
    ASSERT_TRUE(prvni.nasledujici.IsPlatna());
    EXPECT_TRUE(IsDatumEqual(prvni.nasledujici.od, rozkladDen(1, 15)));
    EXPECT_TRUE(IsDatumEqual(prvni.nasledujici.doDne, rozkladDen(1, 20)));
    EXPECT_FALSE(s.nasledujici.IsPlatna());

    // Marked as a new incapacity, it starts its own 14 days.
    s.nenavazuje = true;
    // RozlozCasti works on the Stav alone, so the neighbours found earlier by Rozloz stay in it
    // and only the flag changes the result. The parts are rebuilt, not appended: there is still
    // one, and its 6 days fit within the new 14.
    interval09::RozlozCasti(s);
    ASSERT_EQ(s.casti.size(), 1u);
    EXPECT_EQ(s.casti[0].druh, 1);
}

// A care rate of 5000 gives an empty list of parts, as in the careRate5000 row. The step must then
// keep the stored item, or the absence would be lost with nothing written in its place.
TEST_F(Interval09ZapisTest, CareWhoseRateGivesNoPartKeepsItsStoredItem)
{
    pridej(2301, rozkladDen(1, 5), rozkladDen(1, 9), 3, 0x0008, 5000);
    CBoMzdyStroj stroj;
    CBoMzdyStrojKroky kroky(stroj);
    kroky.RozdelNepritomnost(mes, mes.m_neprit.front(), true, pracMes);
    const auto v = casti(2301);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->sazba, 5000);
}

TEST_F(Interval09ZapisTest, CarriedIntoTheNextMonthContinuesAsANewCase)
{
    // March 2009: a sickness from 20 March to 15 April, stored in two parts.
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
    CBoPracMes brezen{CAoObdobi(3, 2009)};
    CBoPomerMes stary{&zaznam};
    CBoMzdaS hodnoty;
    hodnoty.cislo_obj = 5;
    // 0x0800 marks kind 1 here as in the tests above. The 0x0002 bit set along with it is expected
    // to be gone after the transfer, where the first part has 0x0800 alone.
    hodnoty.informace = 0x0802;
    stary.PridejNepr(rozkladDen(3, 20), -1, rozkladDen(3, 31), -1, 1000000, 1, 0, 10000, hodnoty, 0,
                     0, 0, 0, QString(), 0, 2300, 0);
    stary.PridejNepr(rozkladDen(4, 1), -1, rozkladDen(4, 15), -1, 1000000, 1, 0, 10000, hodnoty, 0,
                     0, 0, 0, QString(), 0, 2300, 0);
    CBoPracMes duben{CAoObdobi(4, 2009)};
    CBoPomerMes novy{&zaznam};
    // The month before ended with the sickness running on (12 days of kind 1).
    novy.m_pNavazNepr = stary.m_neprit.front();

    // Both stored parts leave stary, including the one that lies in March, while novy receives
    // only the days from 1 April. The 12 days from 20 to 31 March leave 2 of the 14, so kind 1
    // ends on 2 April. The item passed in belongs to the list being emptied, so do not use it
    // after the call.
    interval09::PrevedDoMesice(brezen, stary, duben, novy, stary.m_neprit.front(),
                               Vypocet::INT_DAV07_MINZK, nullptr);
    EXPECT_TRUE(stary.m_neprit.empty());
    ASSERT_EQ(novy.m_neprit.size(), 2u);
    const CBoNeprS& a = novy.m_neprit.front();
    const CBoNeprS& b = novy.m_neprit.back();
    EXPECT_TRUE(IsDatumEqual(a.zacatek, rozkladDen(4, 1)));
    EXPECT_TRUE(IsDatumEqual(a.konec, rozkladDen(4, 2)));
    EXPECT_TRUE(IsDatumEqual(b.zacatek, rozkladDen(4, 3)));
    EXPECT_TRUE(IsDatumEqual(b.konec, rozkladDen(4, 15)));
    // The 14 days of kind 1 run on from the carried part; the case is new, the interval
    // continues, and the earnings are no longer given.
    EXPECT_EQ(a.informace, 0x0800);
    EXPECT_EQ(b.informace, 0);
    // The number is assigned afresh in the target month: the parts had 5 in stary, and novy held
    // no items before.
    EXPECT_EQ(a.cislo_obj, 1);
    EXPECT_EQ(a.zapvyd, -1);
}
