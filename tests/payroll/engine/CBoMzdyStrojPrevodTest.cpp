// The month-end carry-over steps of one relation, run on an engine whose current month has
// already been given the following period.

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// The origin odkud comes last and defaults to 0, an own item. A correction must therefore spell
// out pocjed and pocdal before it, as in (1011, 1, 0x80, 5000, 900, pocjed, 0, 3), where the 3 is
// the origin.
CBoMzdaS prevodI8Polozka(quint16 kod, quint8 cislo, quint16 informace, qint32 hodnota = 0,
                         qint32 sazba = 0, qint32 pocjed = 0, qint32 pocdal = 0, quint8 odkud = 0)
{
    CBoMzdaS p;
    p.odkud = odkud;
    p.kod = kod;
    p.cislo = cislo;
    p.informace = informace;
    p.hodnota = hodnota;
    p.sazba = sazba;
    p.pocjed = pocjed;
    p.pocdal = pocdal;
    return p;
}

// The relation lives in the engine, and both months are built on it. Items are put into the source
// month through m(), one step of the engine runs, and the result is read from the engine's month
// through t() or cil().
class PrevodI8Test : public testing::Test
{
protected:
    // Month B is the source, the engine's current month has period C = the month after B.
    void obdobi(quint8 mesic, quint16 rok)
    {
        // GetNext() turns December into January of the following year, so obdobi(12, 2009) gives
        // an engine month of January 2010. The tests of the turn of the year rest on this.
        const CAoObdobi b(mesic, rok);
        // Both months are replaced, so a loop can call this in each pass and start without the
        // items of the pass before. Pointers from cil() and references from m() or t() taken
        // earlier must not be used afterwards. The relation itself is not reset: its counters,
        // flags and year rows stay as the last step left them.
        zdroj = CBoPracMes(b);
        stroj.m_mesic = CBoPracMes(b.GetNext());
        zdroj.AddPomerMes(&pomer());
        stroj.m_mesic.AddPomerMes(&pomer());
    }
    void SetUp() override
    {
        stroj.m_otevren = true;
        // The relation has to exist before obdobi() runs, because pomer() takes the front of this
        // list and that is undefined while the list is empty.
        stroj.m_pomery.emplace_back(1);
        // An early beginning and no end set here let the relation cover the months used below,
        // unless a test gives it other dates.
        pomer().praczac = InitDatum(2000, 1, 1);
        obdobi(2, 2010);
    }
    // Registers the calculation method of a wage code in the program state. It has to run before
    // the step whose result depends on the method; the other fields of the description keep their
    // defaults.
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.GetSlozkyStav().SetPopis(kod, popis);
    }

    CAoPracPomerS& pomer() { return stroj.m_pomery.front(); }
    CBoMzdyStroj::PomerPos pos() { return stroj.m_pomery.begin(); }
    // The front is looked up at each call, so the accessor follows the new month after obdobi().
    // It may not be called once the month's relations have been cleared.
    CBoPomerMes& m() { return zdroj.m_pomery.front(); }
    CBoPomerMes& t() { return stroj.m_mesic.m_pomery.front(); }
    // The carried own item of the code (the compensation items 2xxx sit among the wage items).
    const CBoMzdaS* cil(quint16 kod, quint8 cislo = 0)
    {
        // Codes below 3000 are searched directly in m_mzdy, where cislo 0 accepts whichever number
        // comes first. Corrections are passed over, so a null result alone does not prove that no
        // item of the code was carried; a size check of the list does.
        if (kod < 3000) {
            for (const CBoMzdaS& p : t().m_mzdy)
                if (p.odkud == 0 && p.kod == kod && (cislo == 0 || p.cislo == cislo))
                    return &p;
            return nullptr;
        }
        return t().FindPolozka(0, kod, cislo);
    }

    // Declared before the engine, so the program state is constructed first and destroyed last.
    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
    CBoPracMes zdroj;
};

// ---- leave counters and credited practice ----

TEST_F(PrevodI8Test, PracticeGrowsByTheRelationsDaysOfTheTargetMonth)
{
    struct Pripad
    {
        quint8 mesicB;
        COleDateTime zacatek;
        COleDateTime konec;
        // Where the relation stands towards month C, as handed to the step: 0 covers it whole, 1
        // begins in it, 2 ends in it, 3 does both, -1 has ended and -2 has not begun.
        qint32 stav;
        quint8 roky;
        quint16 dny;
        quint8 rokyPo;
        quint16 dnyPo;
    };
    // The second row shows that 0xFFFF counts as nothing: 10 to 30 April is 21 days and the result
    // is 21, whereas adding to -1 would give 20. In the third row the 12 days up to the end join
    // the 10 already there, giving 22.
    const Pripad pripady[] = {
        // March 2010 whole: 31 days, 350 + 31 = 381 gives a year of 365 and 16 days.
        {2, InitDatum(2000, 1, 1), InitDatumNull(), 0, 4, 350, 5, 16},
        // Not set (-1) and beginning on 10 April: 21 days.
        {3, InitDatum(2010, 4, 10), InitDatumNull(), 1, 0, 0xFFFF, 0, 21},
        // Ends on 12 April: 12 days.
        {3, InitDatum(2000, 1, 1), InitDatum(2010, 4, 12), 2, 1, 10, 1, 22},
        // Begins on 5 and ends on 12 April: 8 days.
        {3, InitDatum(2010, 4, 5), InitDatum(2010, 4, 12), 3, 0, 0, 0, 8},
        // Not yet begun: nothing changes.
        {3, InitDatum(2010, 6, 1), InitDatumNull(), -2, 2, 5, 2, 5},
        // Ended: the counters are posted but no day is added.
        {3, InitDatum(2000, 1, 1), InitDatum(2010, 2, 1), -1, 2, 5, 2, 5},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.stav);
        // Dates and practice are all set anew for each row, because the step changes the practice
        // in place and the relation is shared by the passes.
        pomer().praczac = p.zacatek;
        pomer().prackon = p.konec;
        pomer().praxe_roku = p.roky;
        pomer().praxe_dnu = p.dny;
        obdobi(p.mesicB, 2010);
        stroj.PrevodDovolene(zdroj, pos(), p.stav);
        EXPECT_EQ(pomer().praxe_roku, p.rokyPo);
        EXPECT_EQ(pomer().praxe_dnu, p.dnyPo);
    }
}

TEST_F(PrevodI8Test, PracticeInJanuaryCountsTheYearBefore)
{
    // C = January: the year whose length counts is the one just ended. 334 + 31 = 365 days
    // make a year after 2009, but not after the leap year 2008.
    struct Pripad
    {
        quint16 rokB;
        quint8 roky;
        quint16 dny;
    };
    // With 365 days reached, 2008 still lacks one of its 366, so the result stays at 1 year and
    // 365 days. For 2009 the length is met exactly, which is already enough: 2 years and 0 days.
    for (const Pripad& p : {Pripad{2008, 1, 365}, Pripad{2009, 2, 0}}) {
        SCOPED_TRACE(p.rokB);
        obdobi(12, p.rokB);
        pomer().praxe_roku = 1;
        pomer().praxe_dnu = 334;
        stroj.PrevodDovolene(zdroj, pos(), 0);
        EXPECT_EQ(pomer().praxe_roku, p.roky);
        EXPECT_EQ(pomer().praxe_dnu, p.dny);
    }
}

TEST_F(PrevodI8Test, MonthCountersArePostedIntoTheYearsRowsAndCleared)
{
    obdobi(5, 2010);
    CAoPracPomerS& r = pomer();
    // The nine counters hold different values, so one posted into the wrong field shows up in the
    // checks below.
    r.vycerppocmes = 4;
    r.proplpocmes = 2;
    r.vracpocmes = 1;
    r.kracpocmes = 3;
    // This counter is cleared like the others but does not enter the used leave of the year: 10 +
    // 4 gives 14, not 20.
    r.vycerpbudouc = 6;
    r.l_vycerppocmes = 5;
    r.l_proplpocmes = 7;
    r.l_vracpocmes = 8;
    r.l_kracpocmes = 9;
    // A starting value other than 0 shows that the step adds to the row instead of overwriting it.
    r.GetDovRok(2010).vycerpzuctov = 10;
    stroj.PrevodDovolene(zdroj, pos(), 0);
    const CAoPomerDovRok& letos = r.GetDovRok(2010);
    const CAoPomerDovRok& loni = r.GetDovRok(2009);
    EXPECT_EQ(letos.vycerpzuctov, 14);
    EXPECT_EQ(letos.proplzuctov, 2);
    EXPECT_EQ(letos.vraczuctov, 1);
    EXPECT_EQ(letos.kraczuctov, 3);
    // The counters with the l_ prefix go to the row of the year before, 2009, while those without
    // it went to 2010.
    EXPECT_EQ(loni.l_vycerpzuctov, 5);
    EXPECT_EQ(loni.l_proplzuctov, 7);
    EXPECT_EQ(loni.l_vraczuctov, 8);
    EXPECT_EQ(loni.l_kraczuctov, 9);
    for (quint16 citac : {r.vycerppocmes, r.proplpocmes, r.vracpocmes, r.kracpocmes, r.vycerpbudouc,
                          r.l_vycerppocmes, r.l_proplpocmes, r.l_vracpocmes, r.l_kracpocmes})
        EXPECT_EQ(citac, 0);
    // Outside January no year is closed or opened.
    EXPECT_EQ(loni.uzavreno, 0);
    // FindDovRok can report a missing row with null. GetDovRok returns a reference and could not
    // express that.
    EXPECT_EQ(r.FindDovRok(2011), nullptr);
}

TEST_F(PrevodI8Test, JanuaryClosesTheYearBeforeAndOpensTheNewYear)
{
    obdobi(12, 2009);
    CAoPracPomerS& r = pomer();
    // The entitlement of 40 consists of 30 basic and 10 additional. The new year's row must
    // receive the total twice, in letosni and letuvaz, and the parts in letzakl and dletuvaz.
    r.narokdovol = 40;
    r.narokzakld = 30;
    r.narokdodat = 10;
    CAoPomerDovRok& rok2008 = r.GetDovRok(2008);
    rok2008.letosni = rok2008.letuvaz = rok2008.letzakl = 40;
    rok2008.dvanact = 12;
    CAoPomerDovRok& rok2009 = r.GetDovRok(2009);
    // A value that the step has to replace: closing 2008 fixes what is really left from it and
    // writes that here.
    rok2009.lonska = 7;
    // The expected remainder is worked out before the step, while 2008 is still open, and on a
    // copy, so the call cannot change the relation under test.
    const qint16 zbytek = CAoPracPomerS(r).GetDovLonska(CAoObdobi(12, 2009));
    ASSERT_NE(zbytek, 7); // read from the open year before, not the row's own value
    // The row of the new year exists already and holds old values. The step has to clear lonska,
    // jina and kraceno but leave dvanact, so an existing row is neither skipped nor wiped whole.
    CAoPomerDovRok& rok2010 = r.GetDovRok(2010);
    rok2010.lonska = 3;
    rok2010.jina = 2;
    rok2010.kraceno = 1;
    rok2010.dvanact = 12;
    stroj.PrevodDovolene(zdroj, pos(), 0);
    EXPECT_EQ(r.GetDovRok(2009).lonska, zbytek);
    EXPECT_EQ(r.GetDovRok(2008).uzavreno, 1);
    const CAoPomerDovRok& novy = r.GetDovRok(2010);
    EXPECT_EQ(novy.letosni, 40);
    EXPECT_EQ(novy.letuvaz, 40);
    EXPECT_EQ(novy.letzakl, 30);
    EXPECT_EQ(novy.dletuvaz, 10);
    EXPECT_EQ(novy.lonska, 0);
    EXPECT_EQ(novy.jina, 0);
    EXPECT_EQ(novy.kraceno, 0);
    EXPECT_EQ(novy.dvanact, 12); // kept

    // A closed year before is left as it is; an ended relation gets no entitlement.
    r.GetDovRok(2009).lonska = 9;
    // By now 2008 is closed and the row of 2010 holds 40 and 30 from the first run. The 9
    // therefore survives, and the zeros show that an ended relation has its entitlement taken
    // back, not merely left unfilled.
    stroj.PrevodDovolene(zdroj, pos(), -1);
    EXPECT_EQ(r.GetDovRok(2009).lonska, 9);
    EXPECT_EQ(r.GetDovRok(2010).letosni, 0);
    EXPECT_EQ(r.GetDovRok(2010).letzakl, 0);
}

// ---- wage and compensation items ----

TEST_F(PrevodI8Test, MarkedWageItemsKeepRateAndUnitsByTheirMethod)
{
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        qint32 sazbaPo;
        qint32 pocjedPo;
    };
    // Two 16-bit counts share the field: 3 * 65536 + 2 = 196610. Keeping only the high half leaves
    // 196608, which is not the same as keeping the number 3.
    const qint32 pocjed = (3 << 16) | 2; // high half 3, low half 2
    const Pripad pripady[] = {
        {1001, 4, 900, pocjed},    // KCS: both kept
        {1002, 32, 900, 3 << 16},  // TARIF_MES: the high half kept
        {1003, 9, 0, 0},           // KCS_ODUKOL: both 0
        {1004, 2, 900, 0},         // any other method: the rate kept
        {1005, 150, 900, pocjed},  // TARIF_DOMINMZDY
        {1006, 151, 900, 3 << 16}, // TARIF_CASODHOD
    };
    for (const Pripad& p : pripady) {
        definuj(p.kod, p.vypocet);
        m().AddPolozka(prevodI8Polozka(p.kod, 1, 0x80, 5000, 900, pocjed, 77));
    }
    // Three items that must stay behind, each for one reason: the 0x80 mark is missing, the origin
    // is 3 instead of 0, or the code belongs to PrevodNahrad.
    m().AddPolozka(prevodI8Polozka(1010, 1, 0x00, 5000, 900, pocjed));       // not marked
    m().AddPolozka(prevodI8Polozka(1011, 1, 0x80, 5000, 900, pocjed, 0, 3)); // a correction
    m().AddPolozka(prevodI8Polozka(2001, 1, 0x80, 5000, 900, pocjed));       // 2xxx: other step
    stroj.PrevodMezd(zdroj, pos());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        const CBoMzdaS* c = cil(p.kod);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->hodnota, 0);
        EXPECT_EQ(c->sazba, p.sazbaPo);
        EXPECT_EQ(c->pocjed, p.pocjedPo);
        EXPECT_EQ(c->pocdal, 77);
        EXPECT_EQ(c->informace, 0x80);
        EXPECT_EQ(c->cislo, 1);
    }
    EXPECT_EQ(cil(1010), nullptr);
    EXPECT_EQ(cil(1011), nullptr);
    EXPECT_EQ(cil(2001), nullptr);
    // cil() sees own items only, so a correction carried with its origin would escape the checks
    // above. The count of the whole list catches it.
    EXPECT_EQ(t().m_mzdy.size(), std::size(pripady));
}

TEST_F(PrevodI8Test, MarkedCompensationItemsDropTheirAmount)
{
    // Both codes start from the same numbers, so the method is what separates them: under 146 the
    // 480 units become 0, under 15 they stay. The rate of 6000 is checked to survive on the first.
    definuj(2100, 146); // PROC_NEODPRUMV: the units go too
    definuj(2101, 15);
    m().AddPolozka(prevodI8Polozka(2100, 1, 0x80, 700, 6000, 480));
    m().AddPolozka(prevodI8Polozka(2101, 1, 0x80, 700, 6000, 480));
    // Bit 0x40 does not count as the mark for carrying; the item would need 0x80.
    m().AddPolozka(prevodI8Polozka(2102, 1, 0x40, 700, 6000, 480));
    // Marked, but a code below 2000 is left to PrevodMezd. Each of the two steps must keep to its
    // own range, or an item would be carried twice.
    m().AddPolozka(prevodI8Polozka(1000, 1, 0x80, 700, 6000, 480));
    stroj.PrevodNahrad(zdroj, pos());
    ASSERT_NE(cil(2100), nullptr);
    EXPECT_EQ(cil(2100)->pocjed, 0);
    EXPECT_EQ(cil(2100)->hodnota, 0);
    EXPECT_EQ(cil(2100)->sazba, 6000);
    ASSERT_NE(cil(2101), nullptr);
    EXPECT_EQ(cil(2101)->pocjed, 480);
    EXPECT_EQ(cil(2101)->hodnota, 0);
    EXPECT_EQ(cil(2102), nullptr);
    EXPECT_EQ(cil(1000), nullptr);
}

TEST_F(PrevodI8Test, DaysWorkedOfTheYearAreSummedHalfByHalf)
{
    obdobi(4, 2010); // C = May
    // The value holds two counts, 5 in the high half and 3 in the low half. The item number 10
    // ties the sum to the year 2010.
    CBoMzdaS prvni = prevodI8Polozka(6063, 10, 0x01, (5 << 16) | 3, 2);
    prvni.cislo_stred = (1 << 16) | 0xFFFF;
    // The origin 2 makes this a correction. Unlike in the wage steps, it is added to the own item.
    CBoMzdaS druha = prevodI8Polozka(6063, 10, 0x04, (1 << 16) | 1, 3, 0, 0, 2);
    druha.cislo_stred = 1;
    m().AddPolozka(prvni);
    m().AddPolozka(druha);
    m().AddPolozka(prevodI8Polozka(6063, 9, 0x08, 100)); // another year
    stroj.PrevodSouctu(zdroj, stroj.m_mesic, pos(), zdroj.m_pomery.begin(), 6063);
    ASSERT_EQ(t().m_polozky.size(), 1u);
    const CBoMzdaS& c = t().m_polozky.front();
    EXPECT_EQ(c.kod, 6063);
    EXPECT_EQ(c.cislo, 10);
    // The halves are summed apart, 5 + 1 and 3 + 1, the rates give 2 + 3 = 5, and the marks are
    // joined bit by bit, 0x01 with 0x04.
    EXPECT_EQ(c.hodnota, (6 << 16) | 4);
    EXPECT_EQ(c.sazba, 5);
    // In the low half 0xFFFF + 1 becomes 0. A plain 32-bit addition would carry over and give 2 <<
    // 16 instead of 1 << 16.
    EXPECT_EQ(c.cislo_stred, 1 << 16); // the low half wraps without carrying into the high
    EXPECT_EQ(c.informace, 0x05);

    // In January the count starts again: nothing is carried.
    CBoMzdaS rok09 = prvni;
    // Number 9 is the year of the source month, December 2009, so the item is dropped because of
    // the turn of the year and not as a leftover of some older year.
    rok09.cislo = 9;
    obdobi(12, 2009);
    m().AddPolozka(rok09);
    stroj.PrevodSouctu(zdroj, stroj.m_mesic, pos(), zdroj.m_pomery.begin(), 6063);
    EXPECT_TRUE(t().m_polozky.empty());
}

// ---- insurance bases and overpayments ----

TEST_F(PrevodI8Test, SocialOverpaymentNeedsSocialAndSicknessInsurance)
{
    for (const bool nemoc : {true, false}) {
        SCOPED_TRACE(nemoc);
        obdobi(3, 2010);
        // Bit 0x0020 takes the relation out of sickness insurance. With 0 both insurances apply,
        // and the overpayment is the start value less F: 5000 - 3000 = 2000, stored in pocjed.
        pomer().zapoc_mesice = nemoc ? 0 : 0x0020;
        m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 5000));
        m().AddPolozka(prevodI8Polozka(3015, 1, 0, 1000, 0, 1500, 500)); // F = 3000
        stroj.PrevodPojistneho(zdroj, pos(), 0);
        const CBoMzdaS* preplatek = cil(3017);
        if (nemoc) {
            ASSERT_NE(preplatek, nullptr);
            EXPECT_EQ(preplatek->pocjed, 2000);
            EXPECT_EQ(preplatek->hodnota, 0);
        } else {
            EXPECT_EQ(preplatek, nullptr);
        }
        // No start value of the other two insurances was entered, so neither a pension nor a
        // health item may appear.
        EXPECT_EQ(cil(3020), nullptr);
        EXPECT_EQ(cil(3026), nullptr);
    }
}

TEST_F(PrevodI8Test, StatePaidBaseCountsByOriginFrom2009)
{
    obdobi(7, 2010);
    // A start value of 0 leaves the 3024 items as the only source of the result.
    m().AddPolozka(prevodI8Polozka(6008, 1, 0, 0, 0));
    // The source month is July, so origin 5 is earlier and origin 9 later. The own item gives its
    // pocjed of 100 and the later one its sazba of 300, together 400; the large numbers in the
    // other fields would show a wrong choice.
    m().AddPolozka(prevodI8Polozka(3024, 1, 0, 0, 7000, 100));        // own: pocjed
    m().AddPolozka(prevodI8Polozka(3024, 1, 0, 0, 1000, 9999, 0, 5)); // earlier month: not
    m().AddPolozka(prevodI8Polozka(3024, 1, 0, 0, 300, 9999, 0, 9));  // later month: sazba
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    ASSERT_NE(cil(3026), nullptr);
    EXPECT_EQ(cil(3026)->pocjed, 400);
}

TEST_F(PrevodI8Test, HealthOverpaymentKeepsNegativeParts)
{
    obdobi(3, 2010);
    // The rate of the start item becomes pocjed and its cislo_stred becomes pocdal. The first part
    // is below zero and must not be cut to 0 on the way.
    CBoMzdaS zdr = prevodI8Polozka(6008, 1, 0, 0, -500);
    zdr.cislo_stred = 200;
    m().AddPolozka(zdr);
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    ASSERT_NE(cil(3026), nullptr);
    EXPECT_EQ(cil(3026)->pocjed, -500);
    EXPECT_EQ(cil(3026)->pocdal, 200);
    EXPECT_EQ(cil(3026)->cislo_cinnost, 0);
    // Without health insurance no item.
    obdobi(3, 2010);
    // Bit 0x0002 takes the relation out of health insurance. The same start item is entered again,
    // so the flag is the one difference from the run before.
    pomer().zapoc_mesice = 0x0002;
    m().AddPolozka(zdr);
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    EXPECT_EQ(cil(3026), nullptr);
}

TEST_F(PrevodI8Test, StartValuesFrom2009StopAtTheFirstCorrection)
{
    obdobi(3, 2010);
    m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 800));
    m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 5000, 0, 0, 2)); // a correction: not read
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    ASSERT_NE(cil(3017), nullptr);
    EXPECT_EQ(cil(3017)->pocjed, 800);
    // Up to 2007 every parameter item is read, the later one winning.
    obdobi(3, 2007);
    m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 800));
    m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 5000, 0, 0, 2));
    // The origin is 1, yet the 250 counts: 5000 + 250 = 5250. Taking the first parameter item
    // would give 1050, and adding both would give 6050.
    m().AddPolozka(prevodI8Polozka(3017, 1, 0, 0, 0, 250, 0, 1)); // counts always up to 2007
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    ASSERT_NE(cil(3017), nullptr);
    EXPECT_EQ(cil(3017)->pocjed, 5250);
}

TEST_F(PrevodI8Test, MarkedBasesAreCarriedWithTheirSecondCountOnly)
{
    for (const qint32 stav : {0, -1}) {
        SCOPED_TRACE(stav);
        obdobi(3, 2008);
        // Marked, but its second count pocdal is 0, so there is nothing to carry. The 3022 below
        // differs by its 700 and goes over; 3023 has the 700 but no mark.
        CBoMzdaS z3021 = prevodI8Polozka(3021, 1, 0x80, 10, 20, 30, 0);
        CBoMzdaS z3022 = prevodI8Polozka(3022, 1, 0x80, 10, 20, 30, 700);
        z3022.cislo_stred = 5;
        // The three rates are set in the order monthly, hourly, extra, so the hourly one is the 2
        // expected after the carry.
        z3022.SetSazby(1, 2, 3);
        m().AddPolozka(z3021);
        m().AddPolozka(z3022);
        m().AddPolozka(prevodI8Polozka(3023, 1, 0x00, 10, 20, 30, 700));
        m().AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 5000));
        stroj.PrevodPojistneho(zdroj, pos(), stav);
        EXPECT_EQ(cil(3021), nullptr);
        EXPECT_EQ(cil(3023), nullptr);
        EXPECT_EQ(cil(3017), nullptr); // 2008: no overpayment per relation
        const CBoMzdaS* c = cil(3022);
        // With status -1 the relation has ended and even the item with a second count is not
        // carried. The pass stops here, as the checks below would read through a null pointer.
        if (stav == -1) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->hodnota, 0);
        EXPECT_EQ(c->sazba, 0);
        EXPECT_EQ(c->pocjed, 0);
        EXPECT_EQ(c->pocdal, 700);
        EXPECT_EQ(c->cislo_stred, 5);
        EXPECT_EQ(c->sazba_hod, 2);
        EXPECT_EQ(c->informace, 0x80);
    }
}

TEST_F(PrevodI8Test, Overpayments2008AreTheEmployees)
{
    obdobi(5, 2008);
    // These items belong to the employee's month itself and not to a relation; only the 3015 and
    // 3000 items below are entered in the relation's month.
    zdroj.InsertPolozka(prevodI8Polozka(6006, 1, 0, 0, 1000));
    zdroj.InsertPolozka(prevodI8Polozka(6007, 1, 0, 0, 300));
    // The 100 is taken from all three insurances. Pension is left with 300 - 100 = 200. Health has
    // no start value, ends at -100 and gets no item.
    zdroj.InsertPolozka(prevodI8Polozka(3001, 1, 0, 0, 100));         // own: all -100
    zdroj.InsertPolozka(prevodI8Polozka(3017, 1, 0, 0, 0, 50, 0, 2)); // any origin
    m().AddPolozka(prevodI8Polozka(3015, 1, 0, 100, 0, 200, 100));    // F = 400
    m().AddPolozka(prevodI8Polozka(3015, 1, 0, 100, 0, 200, 100, 3)); // not own: no
    m().AddPolozka(prevodI8Polozka(3000, 1, 0, 0, 999, 999, 999));    // not here
    stroj.PreplatkyPojistneho2008(zdroj);
    const CBoMzdaS* soc = stroj.m_mesic.FindPolozka(0, 3017, 0);
    ASSERT_NE(soc, nullptr);
    EXPECT_EQ(soc->pocjed, 1000 - 400 - 100 + 50);
    const CBoMzdaS* duch = stroj.m_mesic.FindPolozka(0, 3020, 0);
    ASSERT_NE(duch, nullptr);
    EXPECT_EQ(duch->pocjed, 200);
    EXPECT_EQ(stroj.m_mesic.FindPolozka(0, 3026, 0), nullptr); // -100 only
    // The result belongs to the employee, so the relation's own list stays empty.
    EXPECT_TRUE(t().m_vysledky.empty());

    // In any other year the step does nothing.
    obdobi(5, 2009);
    zdroj.InsertPolozka(prevodI8Polozka(6006, 1, 0, 0, 1000));
    stroj.PreplatkyPojistneho2008(zdroj);
    EXPECT_TRUE(stroj.m_mesic.m_dane.empty());
}

// ---- parameter items ----

TEST_F(PrevodI8Test, AverageItemIsNotCarriedIntoANewQuarter)
{
    // March leads into April, the first month of a quarter, so the average has to be dropped.
    // April leads into May of the same quarter, and the average goes over.
    for (const quint8 mesicB : {3, 4}) {
        SCOPED_TRACE(mesicB);
        obdobi(mesicB, 2010);
        m().AddPolozka(prevodI8Polozka(6002, 1, 0x80 | 0x30 | 0x02, 15000, 14000));
        stroj.PrevodParametru(zdroj, pos());
        const CBoMzdaS* c = cil(6002);
        if (mesicB == 3) { // C = April
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr); // C = May
        // The two bits of 0x30 are cleared on the way: 0xB2 becomes 0x82.
        EXPECT_EQ(c->informace, 0x80 | 0x02);
        EXPECT_EQ(c->hodnota, 15000);
    }
}

// A new quarter's average is worked out for month C from the stored rows of the quarter
// before: 30 000 + 30 000 + 36 000 crowns over 168 + 160 + 176 hours = 96 000 / 504 h =
// 190.476 crowns an hour, stored as 19 048 hundredths. Within a quarter nothing is computed.
TEST_F(PrevodI8Test, ANewQuartersAverageIsComputedForTheNextMonth)
{
    // The relation must have begun before October 2008, so that all three stored months of the
    // quarter belong to it.
    pomer().praczac = InitDatum(2008, 1, 1);
    const struct
    {
        quint8 mesic;
        qint32 vydelek;
        // Working time is held in minutes: 10080 / 60 = 168 hours.
        qint16 minut;
        quint8 dny;
    } radky[] = {{10, 30000, 10080, 21}, {11, 30000, 9600, 20}, {12, 36000, 10560, 22}};
    for (const auto& r : radky) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(r.mesic, 2008);
        radek.prum_vydelek = r.vydelek;
        radek.prum_rozhodhod = r.minut;
        radek.prum_uvazekhod = r.minut;
        radek.prum_rozhoddny = r.dny;
        radek.prum_odpracdny = r.dny;
        pomer().mesRadky[radek.mesic] = radek;
    }
    // The rows belong to the relation and outlast the new months. The source month has no 6002
    // item, so the one found afterwards can only have been computed.
    obdobi(12, 2008); // C = January 2009
    stroj.PrevodParametru(zdroj, pos());
    const CBoMzdaS* c = cil(6002);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hodnota, 19048);

    // The stored rows are still there, but there is no item to carry, so a null result proves that
    // nothing was computed again.
    obdobi(1, 2009); // C = February: the quarter's average is carried, not computed
    stroj.PrevodParametru(zdroj, pos());
    EXPECT_EQ(cil(6002), nullptr);
}

TEST_F(PrevodI8Test, CustomReferencePeriodMovesItsDistance)
{
    struct Pripad
    {
        // The item packs both numbers into cislo_zdroj: the length in months in the low half and
        // the distance in the high half. The step adds 1 to the distance, so 6 + 2 * 65536 becomes
        // 6 + 3 * 65536.
        quint32 mesicu;
        quint32 odstup;
        quint32 volbyPo;
        bool prazdna;
    };
    const Pripad pripady[] = {
        {3, 3, 3 + 65536, true},      // distance 4 exceeds 3 months: starts again
        {6, 2, 6 + 3 * 65536, false}, // carried, distance 3
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.mesicu);
        obdobi(4, 2010);
        // Bit 0x40 marks an average with a reference period of its own. It decides here instead of
        // the quarter.
        CBoMzdaS vlastni = prevodI8Polozka(6002, 1, 0x80 | 0x40 | 0x30, 15000, 14000, 5, 6);
        vlastni.cislo_zdroj = p.mesicu + p.odstup * 65536;
        vlastni.SetSazby(11, 12, 13);
        vlastni.cislo_stred = 99;
        m().AddPolozka(vlastni);
        stroj.PrevodParametru(zdroj, pos());
        const CBoMzdaS* c = cil(6002);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->cislo_zdroj, p.volbyPo);
        EXPECT_EQ(c->sazba_mes, 11);
        EXPECT_EQ(c->sazba_ext, 13);
        if (p.prazdna) {
            // Starting again leaves 0x0100, 0x80, 0x40 and 0x02 set. Amounts and cislo_stred are
            // emptied, but the rates from SetSazby are kept, as they are in the carried case.
            EXPECT_EQ(c->informace, 0x01C2);
            EXPECT_EQ(c->hodnota, 0);
            EXPECT_EQ(c->sazba, 0);
            EXPECT_EQ(c->pocjed, 0);
            EXPECT_EQ(c->pocdal, 0);
            EXPECT_EQ(c->cislo_stred, 0);
        } else {
            EXPECT_EQ(c->informace, 0x80 | 0x40);
            EXPECT_EQ(c->hodnota, 15000);
            EXPECT_EQ(c->cislo_stred, 99);
        }
    }
}

TEST_F(PrevodI8Test, TimeSummaryKeepsOnlyTheLowHalfOfItsSecondCount)
{
    obdobi(4, 2010);
    CBoMzdaS souhrn = prevodI8Polozka(6001, 1, 0x80, 9600, 10560, 960, (5 << 16) | 7);
    // Of the four cost numbers only the second, cislo_stred, may survive the carry.
    souhrn.SetCislaNakladu(1, 2, 3, 4);
    m().AddPolozka(souhrn);
    // Marked as well, but of code 6001 only number 1 goes over; the list must hold a single item
    // afterwards.
    m().AddPolozka(prevodI8Polozka(6001, 2, 0x80, 120));
    stroj.PrevodParametru(zdroj, pos());
    ASSERT_EQ(t().m_polozky.size(), 1u);
    const CBoMzdaS& c = t().m_polozky.front();
    EXPECT_EQ(c.cislo, 1);
    EXPECT_EQ(c.hodnota, 0);
    EXPECT_EQ(c.sazba, 10560);
    EXPECT_EQ(c.pocjed, 0);
    EXPECT_EQ(c.pocdal, 7);
    EXPECT_EQ(c.cislo_zdroj, 0u);
    EXPECT_EQ(c.cislo_stred, 2);
    EXPECT_EQ(c.cislo_cinnost, 0);
    EXPECT_EQ(c.cislo_zakazka, 0u);
}

TEST_F(PrevodI8Test, QuarterlyCreditMovesToTheUnitsInItsMonthOfUse)
{
    struct Pripad
    {
        quint8 mesicB;
        qint32 hodnota;
        bool nese;
        qint32 hodnotaPo;
        qint32 pocjedPo;
    };
    const Pripad pripady[] = {
        {6, 1500, true, 0, 1500}, // into July, its month of use
        {7, 1500, true, 1500, 9}, // into August: kept, rate 0
        {6, 0, false, 0, 0},      // nothing left in its month of use: dropped
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.mesicB);
        obdobi(p.mesicB, 2010);
        // The 9 units show what happens to the old count. In the month of use they are replaced by
        // the amount, giving 1500 and not 1509; in August they stay beside the untouched amount.
        m().AddPolozka(prevodI8Polozka(6021, 1, 0x80, p.hodnota, 400, 9));
        stroj.PrevodParametru(zdroj, pos());
        const CBoMzdaS* c = cil(6021);
        if (!p.nese) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->hodnota, p.hodnotaPo);
        EXPECT_EQ(c->pocjed, p.pocjedPo);
        EXPECT_EQ(c->sazba, 0);
    }
}

TEST_F(PrevodI8Test, SicknessBaseItemIsCarriedOnlyBefore2004)
{
    for (const quint16 rok : {2003, 2005}) {
        SCOPED_TRACE(rok);
        obdobi(4, rok); // C = May
        m().AddPolozka(prevodI8Polozka(6003, 1, 0x80 | 0x10, 300));
        // Carried in both years, so a missing 6003 in 2005 is due to its code and not to a step
        // that did nothing.
        m().AddPolozka(prevodI8Polozka(6000, 1, 0x80, 480));
        m().AddPolozka(prevodI8Polozka(6030, 1, 0x00, 480));             // not marked
        m().AddPolozka(prevodI8Polozka(6030, 1, 0x80, 480, 0, 0, 0, 2)); // a correction
        stroj.PrevodParametru(zdroj, pos());
        EXPECT_EQ(cil(6003) != nullptr, rok == 2003);
        if (rok == 2003) {
            EXPECT_EQ(cil(6003)->informace, 0x80);
        }
        EXPECT_NE(cil(6000), nullptr);
        EXPECT_EQ(cil(6030), nullptr);
    }
}

// ---- shift rota ----

TEST_F(PrevodI8Test, ShiftRotaContinuesFromItsNextCycle)
{
    struct Pripad
    {
        // Goes into the high half of pocjed of the 6000 item, from which the step learns the kind
        // of schedule.
        quint8 rozvrh;
        quint8 zactur;
        quint16 cislo;
        int posun; // 0: no calendar in the target
    };
    // In the first row cycles begin on 1, 8, 15, 22 and 29 May. The next would be day 36, which is
    // 36 - 31 = 5 June. In the second they begin on 3, 10, 17, 24 and 31 May, and the next falls
    // on 7 June.
    const Pripad pripady[] = {
        {10, 1, 1, 5}, // 31 - 1 = 30 = 4 x 7 + 2: the next cycle on day 5
        {2, 3, 1, 7},  // 31 - 3 is a multiple of 7
        {50, 1, 2, 5}, // no working time: the second calendar
        {0, 1, 1, 0},  // a week pattern has no rota
    };
    // Minutes for each day of the cycle: five days of 480 and two free ones. The change from 0 to
    // 480 makes the beginning of a cycle visible in the month's days.
    const quint16 cyklus[7] = {480, 480, 480, 480, 480, 0, 0};
    CAoPomerKalendarS::Dny dny{};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rozvrh);
        obdobi(5, 2010); // B = May (31 days), C = June
        m().AddPolozka(prevodI8Polozka(6000, 1, 0, 480, 480, qint32(p.rozvrh) << 16));
        m().AddUvazek(CAoPomerKalendarS(true, 7, cyklus, 30, p.zactur, CAoObdobi(5, 2010),
                                        dny.data(), 0, p.cislo));
        stroj.PrevodRozvrhu(zdroj, pos());
        if (p.posun == 0) {
            EXPECT_TRUE(t().m_kalendare.empty());
            continue;
        }
        ASSERT_EQ(t().m_kalendare.size(), 1u);
        const CAoPomerKalendarS& k = t().m_kalendare.front();
        EXPECT_EQ(k.kod, p.cislo);
        EXPECT_EQ(k.zactur, p.posun);
        EXPECT_EQ(k.delkatur, 7);
        EXPECT_TRUE(k.vazanyNaDny);
        EXPECT_EQ(k.minpronepr, 30);
        EXPECT_TRUE(k.obdobi.IsEqual(CAoObdobi(6, 2010)));
        // Cycle day 1 falls on the offset; the days before it end the previous cycle.
        EXPECT_EQ(k.minden[std::size_t(p.posun - 1)], 480);
        // Days are indexed from 0, so posun - 1 is the day the cycle begins and posun - 2 the free
        // day before it. Index posun + 4 is the sixth day of the cycle, free again.
        EXPECT_EQ(k.minden[std::size_t(p.posun - 2)], 0);
        EXPECT_EQ(k.minden[std::size_t(p.posun + 4)], 0);
        // 30 June for an offset of 5: (30 - 5 + 35) % 7 = 4, the fifth day of the cycle with 480
        // minutes. The cycle must go on repeating to the end of the month.
        EXPECT_EQ(k.minden[29], cyklus[(30 - p.posun + 7 * 5) % 7]);
        EXPECT_EQ(k.minden[30], 0); // June has 30 days
    }
}

TEST_F(PrevodI8Test, StepsWithoutTheRelationsMonthDoNothing)
{
    // The relation is still in the engine and in the target month; only the source lacks it.
    // PrevodSouctu is given the source position by its caller, so there the end iterator stands
    // for the missing month.
    zdroj.m_pomery.clear();
    stroj.PrevodMezd(zdroj, pos());
    stroj.PrevodPojistneho(zdroj, pos(), 0);
    stroj.PrevodParametru(zdroj, pos());
    stroj.PrevodRozvrhu(zdroj, pos());
    stroj.PrevodSouctu(zdroj, stroj.m_mesic, pos(), zdroj.m_pomery.end(), 6063);
    EXPECT_TRUE(t().m_mzdy.empty());
    EXPECT_TRUE(t().m_vysledky.empty());
    EXPECT_TRUE(t().m_polozky.empty());
    EXPECT_TRUE(t().m_kalendare.empty());
    // The end iterator stands for no relation. The step must return before reading through it, so
    // getting past this call is the whole check.
    stroj.PrevodDovolene(zdroj, stroj.m_pomery.end(), 0);
}

} // namespace

namespace {

// The overpayment messages land in the computation's message log of a data set.
class PrevodI8ZpravyTest : public PeriodStateTest
{
};

TEST_F(PrevodI8ZpravyTest, EachOverpaymentWritesItsMessage)
{
    m_stav->ResetBezFirmy();
    // The messages land in the log between this call and EndVyuctZmeny, which gets the same 28.
    // The 17 comes back as kod_lst of each row.
    m_data.BeginVyuctZmeny(17, 28, true);
    CBoMzdyStroj stroj;
    stroj.m_otevren = true;
    CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(1);
    pomer.praczac = InitDatum(2000, 1, 1);
    CBoPracMes zdroj(CAoObdobi(1, 2010));
    zdroj.AddPomerMes(&pomer);
    stroj.m_mesic = CBoPracMes(CAoObdobi(2, 2010));
    stroj.m_mesic.AddPomerMes(&pomer);
    CBoPomerMes& m = zdroj.m_pomery.front();
    // The three items lead to a social, a health and a pension overpayment. The pension one uses
    // the social wording, so that text is expected twice, ahead of the health message.
    m.AddPolozka(prevodI8Polozka(6006, 1, 0, 0, 5000));
    m.AddPolozka(prevodI8Polozka(6008, 1, 0, 0, 300));
    m.AddPolozka(prevodI8Polozka(3020, 1, 0, 0, 0, 80)); // an own pension overpayment left
    stroj.PrevodPojistneho(zdroj, stroj.m_pomery.begin(), 0);
    m_data.EndVyuctZmeny(28);
    // The inner query sorts by rowid, so the joined text shows the order in which the messages
    // were written.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(kod_lst || ':' || text, '|') FROM "
                                   "(SELECT kod_lst, text FROM ZSEST_VYUCT_ZMENY ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("17:Přeplatek sociálního pojištění!|17:Přeplatek sociálního "
                             "pojištění!|17:Přeplatek zdravotního pojištění!"));
    const CBoPomerMes& t = stroj.m_mesic.m_pomery.front();
    EXPECT_EQ(t.m_vysledky.size(), 3u);
}

} // namespace

namespace {

TEST(PrevodI8Druha, ParkingAndRestoringTheSecondCopy)
{
    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
    stroj.m_pomery.emplace_back(1);
    stroj.m_mesic.SetObdobi(CAoObdobi(3, 2009));
    CBoPomerMes& pomer = stroj.m_mesic.AddPomerMes(&stroj.m_pomery.front());
    // Both codes get the same pair, a computed number 1 marked 0x0100 and a number 2 marked
    // 0x0004, so a method that touches the wrong code is noticed.
    for (const quint16 kod : {6002, 6003}) {
        pomer.AddPolozka(prevodI8Polozka(kod, 1, 0x0100, 150));
        pomer.AddPolozka(prevodI8Polozka(kod, 2, 0x0004, 170));
    }
    const auto pos = stroj.m_mesic.m_pomery.begin();
    // Parking sets bit 0x0200 on number 2 of code 6002 and keeps its other bits: 0x0004 becomes
    // 0x0204. Restoring clears that bit again.
    EXPECT_EQ(stroj.m_mesic.ParkMzdaPlat2(pos, true), 0);
    EXPECT_EQ(pomer.FindPolozka(0, 6002, 2)->informace, 0x0204);
    EXPECT_EQ(pomer.FindPolozka(0, 6003, 2)->informace, 0x0004); // the other code untouched
    stroj.m_mesic.RestoreMzdaPlat2(pos, false);
    EXPECT_EQ(pomer.FindPolozka(0, 6002, 2)->informace, 0x0004);
    ASSERT_NE(pomer.FindPolozka(0, 6002, 1), nullptr); // the computed number 1 stays
    // Nothing parked: the computed number 1 goes.
    stroj.m_mesic.RestoreMzdaPlat2(pos, false);
    EXPECT_EQ(pomer.FindPolozka(0, 6002, 1), nullptr);
    EXPECT_NE(pomer.FindPolozka(0, 6002, 2), nullptr);

    // The same pair of steps for code 6003. Its number 2 was parked, so the restore brings it back
    // and number 1 stays.
    stroj.m_mesic.ParkMzdaSazba2(pos, false);
    EXPECT_EQ(pomer.FindPolozka(0, 6003, 2)->informace, 0x0204);
    stroj.m_mesic.RestoreMzdaSazba2(pos, true);
    EXPECT_EQ(pomer.FindPolozka(0, 6003, 2)->informace, 0x0004);
    EXPECT_NE(pomer.FindPolozka(0, 6003, 1), nullptr);
    // The end iterator stands for no relation: the call returns 0 without an item to park.
    EXPECT_EQ(stroj.m_mesic.ParkMzdaPlat2(stroj.m_mesic.m_pomery.end(), true), 0);
}

} // namespace
