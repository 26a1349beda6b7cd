// The 2009 absence-interval engine: loading a stored absence, editing field by field and the
// check of the whole interval, over a relation month with a five-day week of 480 minutes.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CAoIntervalCast.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

// The codes get these methods from the catalogue entries that SetUp stores, so the three constants
// and the definuj calls have to change together.
constexpr quint16 kI09Nemoc = 2300;      // method 191
constexpr quint16 kI09Osetrovani = 2301; // method 192
constexpr quint16 kI09Materska = 2302;   // method 194
// Left out of SetUp on purpose, so that the catalogue of the test gives it none of the three
// methods.
constexpr quint16 kI09BezMetody = 2350;

// Day first, with March 2010 as the default: i09d(5) is 5 March 2010 and i09d(27, 2) is 27
// February 2010.
COleDateTime i09d(int den, int mesic = 3, int rok = 2010)
{
    return InitDatum(rok, mesic, den);
}

// Holds one relation month of March 2010 and the interval edited over it. The month works with
// m_pomer by address, so a test can change the relation's dates or codes after SetUp and the
// interval sees the change.
class Interval09EditTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        // Has to come first: definuj and varovani work through m_stav, which the base creates.
        PeriodStateTest::SetUp();
        definuj(kI09Nemoc, 191);
        definuj(kI09Osetrovani, 192);
        definuj(kI09Materska, 194);
        m_pomer.praczac = InitDatum(2000, 1, 1);
        m_mes = CBoPracMes(CAoObdobi(3, 2010));
        // Points into m_mes, so the month must not be assigned anew after this.
        m_pm = &m_mes.AddPomerMes(&m_pomer);
        CBoMzdaS uvazek;
        // The item 6000 carries the daily working time; the 480 minutes are what the first-day
        // times below are subtracted from.
        uvazek.kod = 6000;
        uvazek.sazba = 480;
        m_pm->AddPolozka(uvazek);
        varovani().clear();
    }
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        m_stav->GetSlozkyStav().SetPopis(kod, popis);
    }
    // The engine's own list by reference, so clearing it here empties it for the engine too.
    // Questions gather in it until a test clears it.
    std::vector<qint32>& varovani() { return m_stav->GetMzdyStrojRef().GetVarovani(); }
    // A stored part of an absence.
    CBoNeprS& ulozena(quint16 kod, quint16 cisloObj, const COleDateTime& od,
                      const COleDateTime& do_, quint16 priznaky = 0, quint8 odkud = 0)
    {
        // The result refers to the item held by the relation month, so a test can still set its
        // rate, times or document before Init reads it. Each part counts one working day, which
        // makes the sum of parts easy to check.
        CBoNeprS n;
        n.kod = kod;
        n.odkud = odkud;
        n.cislo_obj = cisloObj;
        n.informace = priznaky;
        n.zacatek = od;
        n.konec = do_;
        n.prac_dny = 1;
        return m_pm->AddNeprit(n);
    }
    // A new interval of the code from `od` to `do_`.
    void novy(quint16 kod, const COleDateTime& od, const COleDateTime& do_)
    {
        // The null last argument asks for a new interval instead of a stored one. A failed ASSERT
        // leaves just this helper, and the calling test goes on.
        ASSERT_EQ(m_i.Init(kod, &m_mes, m_pm, nullptr), 0);
        ASSERT_EQ(m_i.SetZacatek(od), 0);
        ASSERT_EQ(m_i.SetKonec(do_), 0);
    }

    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mes;
    CBoPomerMes* m_pm = nullptr;
    CBoInterval09 m_i;
};

TEST_F(Interval09EditTest, InitRefusesOtherCodesAndMissingMonths)
{
    EXPECT_EQ(m_i.Init(2000, &m_mes, m_pm, nullptr), 15243);
    // A refused Init leaves the interval without a code.
    EXPECT_EQ(m_i.m_kod, 0);
    EXPECT_EQ(m_i.Init(kI09Nemoc, nullptr, m_pm, nullptr), 15243);
    EXPECT_EQ(m_i.Init(kI09Nemoc, &m_mes, nullptr, nullptr), 15243);
    // A 2300 code without one of the engine's methods is accepted and nothing is loaded.
    EXPECT_EQ(m_i.Init(kI09BezMetody, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.m_kod, kI09BezMetody);
    EXPECT_EQ(m_i.m_kalDny, 0);
}

TEST_F(Interval09EditTest, NewIntervalsTakeTheirDefaults)
{
    // Init copies the lone-carer flag from the employee's record, so it has to be set beforehand.
    m_stav->GetMzdyStrojRef().m_pracovnik.osamel_ziv = 1;
    ASSERT_EQ(m_i.Init(kI09Osetrovani, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.m_nenavazuje, 1);
    EXPECT_EQ(m_i.m_osamely, 1u);
    ASSERT_EQ(m_i.Init(kI09Materska, &m_mes, m_pm, nullptr), 0);
    // Maternity starts out with 28 weeks, 28 x 7 = 196 days, before any date is given.
    EXPECT_EQ(m_i.m_kalDny, 196);
    // The relation's code is read by Init as well; with 7 the sickness interval comes out without
    // entitlement.
    m_pomer.plzak_kod = 7;
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.m_pomerNarok, 0);
    EXPECT_EQ(m_i.m_nenavazuje, 0);
}

TEST_F(Interval09EditTest, StartAfterRelationEndIsAQuestionForSicknessAnErrorForCare)
{
    m_pomer.prackon = i09d(5);
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, nullptr), 0);
    // A question does not refuse the value: its code goes to the list and the date is stored all
    // the same.
    EXPECT_EQ(m_i.SetZacatek(i09d(10)), 1);
    EXPECT_EQ(varovani(), std::vector<qint32>{10070});
    EXPECT_TRUE(IsDatumEqual(m_i.m_zacatek, i09d(10)));

    ASSERT_EQ(m_i.Init(kI09Osetrovani, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.SetZacatek(i09d(10)), 15232);
    // An error, unlike a question, leaves the start unset.
    EXPECT_FALSE(m_i.m_zacatek.GetStatus() == COleDateTime::valid);
    // An end after the relation's end: a question for care (protective period), as for
    // sickness.
    ASSERT_EQ(m_i.Init(kI09Osetrovani, &m_mes, m_pm, nullptr), 0);
    ASSERT_EQ(m_i.SetZacatek(i09d(1)), 0);
    // The answer is 2 because the question from the sickness part above is still in the list and
    // this one joins it.
    EXPECT_EQ(m_i.SetKonec(i09d(8)), 2);
    EXPECT_EQ(varovani().back(), 10071);
}

TEST_F(Interval09EditTest, DatesAndDayCounts)
{
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.SetPocetDnu(0), 15207);
    // Only a start and no days: stored as it is, no end yet.
    EXPECT_EQ(m_i.SetZacatek(i09d(3)), 0);
    EXPECT_NE(m_i.m_konec.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(m_i.SetPocetDnu(5), 0);
    // The start counts as a day: 3 March plus 5 days less one is 7 March.
    EXPECT_TRUE(IsDatumEqual(m_i.m_konec, i09d(7)));
    EXPECT_EQ(m_i.m_kalDny, 5);
    // A later end extends, an earlier start moves the start; the days follow the dates.
    EXPECT_EQ(m_i.SetKonec(i09d(12)), 0);
    EXPECT_EQ(m_i.m_kalDny, 10);
    // With an end already known, moving the start keeps the end and recounts the days: 2 to 12
    // March is 11.
    EXPECT_EQ(m_i.SetZacatek(i09d(2)), 0);
    EXPECT_TRUE(IsDatumEqual(m_i.m_konec, i09d(12)));
    EXPECT_EQ(m_i.m_kalDny, 11);

    struct Pripad
    {
        const char* nazev;
        COleDateTime datum;
        bool zacatek;
        qint32 vysledek;
    };
    // The relation now begins on the interval's own first day, so the stored dates stay valid and
    // 1 March is the nearest date to be refused.
    m_pomer.praczac = i09d(2);
    // 27 February lies before both the month and the relation, yet the month's error is expected,
    // so that check comes first.
    const Pripad pripady[] = {
        {"start before the month", i09d(27, 2), true, 15200},
        {"end before the month", i09d(27, 2), false, 15200},
        {"start before the relation", i09d(1), true, 15224},
        {"end before the relation", i09d(1), false, 15225},
    };
    for (const Pripad& p : pripady) {
        const qint32 v = p.zacatek ? m_i.SetZacatek(p.datum) : m_i.SetKonec(p.datum);
        EXPECT_EQ(v, p.vysledek) << p.nazev;
        // A refused date changes neither end of the interval.
        EXPECT_TRUE(IsDatumEqual(m_i.m_zacatek, i09d(2))) << p.nazev;
        EXPECT_TRUE(IsDatumEqual(m_i.m_konec, i09d(12))) << p.nazev;
    }
    // The count is kept as given even where the dates would give another.
    EXPECT_EQ(m_i.SetPocetDnu(3), 0);
    // The end follows the count from the start: 2 March plus 3 days less one is 4 March.
    EXPECT_TRUE(IsDatumEqual(m_i.m_konec, i09d(4)));
    EXPECT_EQ(m_i.m_kalDny, 3);
}

TEST_F(Interval09EditTest, WorkedTimeOfTheFirstDayBecomesAbsenceTime)
{
    // 1 March 2010 is a Monday of 480 minutes.
    novy(kI09Nemoc, i09d(1), i09d(10));
    ASSERT_EQ(m_i.m_casZacPovolen, 1);
    struct Pripad
    {
        qint16 odprac;
        qint32 vysledek;
        // The minutes of absence kept for the first day, the day's minutes less those worked: 480
        // - 180 = 300. The value -1 stands for no time, which makes the whole day absent.
        qint16 nepritomnost;
    };
    // The rows run one after another on the same interval, so their order matters: the refused 500
    // has to find the 300 of the row before it.
    const Pripad pripady[] = {
        {480, 0, 0},       // the whole first day worked
        {0, 0, -1},        // the whole first day absent
        {180, 0, 300},     // part of the day
        {500, 15218, 300}, // above the day's minutes: refused, the time stays
        {-5, 0, -1},       // no time
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(m_i.SetOdpracZac(p.odprac), p.vysledek) << p.odprac;
        EXPECT_EQ(m_i.m_minZac, p.nepritomnost) << p.odprac;
    }
    ASSERT_EQ(m_i.SetOdpracZac(180), 0);
    // Reading turns the stored absence back into worked time: 480 - 300 = 180.
    EXPECT_EQ(m_i.GetOdpracZac(), 180);

    // A first day on Saturday may carry no time.
    novy(kI09Nemoc, i09d(6), i09d(10));
    EXPECT_EQ(m_i.m_casZacPovolen, 0);
    EXPECT_EQ(m_i.SetOdpracZac(100), 15214);
    // Giving no time is accepted even on a day that may carry none.
    EXPECT_EQ(m_i.SetOdpracZac(-1), 0);
    // Without both dates nothing can be set.
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.SetOdpracKon(0), 15206);
}

TEST_F(Interval09EditTest, BirthDate)
{
    novy(kI09Materska, i09d(1), i09d(20));
    // The date has to lie within the interval of 1 to 20 March; a day before it and a day after it
    // have errors of their own.
    EXPECT_EQ(m_i.SetDatumPorodu(i09d(20, 2)), 15253);
    EXPECT_EQ(m_i.SetDatumPorodu(i09d(25)), 15255);
    EXPECT_EQ(m_i.m_datumPorodu, 0u);
    EXPECT_EQ(m_i.SetDatumPorodu(i09d(5)), 0);
    // Kept as a number in the form yyyymmdd; 0 means no date, and a null date brings it back to 0.
    EXPECT_EQ(m_i.m_datumPorodu, 20100305u);
    EXPECT_EQ(m_i.SetDatumPorodu(InitDatumNull()), 0);
    EXPECT_EQ(m_i.m_datumPorodu, 0u);
}

TEST_F(Interval09EditTest, FullCheckByMethod)
{
    // The earlier days are added to the interval's own five. For a carer who is not alone 4 + 5 =
    // 9 passes and 5 + 5 = 10 is refused, while a lone carer may have the 10.
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        quint16 predKal;
        quint16 predPrac;
        bool osamely;
        bool doklad;
        qint32 vysledek;
        std::vector<qint32> dotazy;
    };
    // Care from 1 to 5 March at rate 6000.
    const Pripad pripady[] = {
        {"care 5+5 days, not alone", kI09Osetrovani, 5, 0, false, true, 15247, {}},
        {"care 5+5 days, lone carer", kI09Osetrovani, 5, 0, true, true, 0, {}},
        {"care 4+5 days, not alone", kI09Osetrovani, 4, 0, false, true, 0, {}},
        {"care, more working than calendar days", kI09Osetrovani, 5, 6, true, true, 15246, {}},
        {"sickness, more working than calendar days", kI09Nemoc, 5, 6, false, true, 15246, {}},
        {"maternity, more working than calendar days", kI09Materska, 5, 6, false, true, 0, {}},
        {"sickness without a document", kI09Nemoc, 0, 0, false, false, 1, {10119}},
        {"care without a document", kI09Osetrovani, 0, 0, false, false, 1, {10120}},
        {"maternity without a document", kI09Materska, 0, 0, false, false, 1, {10120}},
    };
    for (const Pripad& p : pripady) {
        // Kontrola answers with the number of gathered questions, so one left from the previous
        // row would spoil both the result and the list.
        varovani().clear();
        novy(p.kod, i09d(1), i09d(5));
        if (p.kod == kI09Osetrovani) {
            ASSERT_EQ(m_i.SetSazba(6000), 0);
        }
        ASSERT_EQ(m_i.SetPredKalDny(p.predKal), 0);
        ASSERT_EQ(m_i.SetPredPracDny(p.predPrac), 0);
        ASSERT_EQ(m_i.SetOsamely(p.osamely), 0);
        if (p.doklad) {
            ASSERT_EQ(m_i.SetDokladCislo(12345), 0);
        }
        // The result is 0, an error code, or the count of questions; the rows that end in an error
        // expect no question.
        EXPECT_EQ(m_i.Kontrola(true), p.vysledek) << p.nazev;
        EXPECT_EQ(varovani(), p.dotazy) << p.nazev;
    }
    // An automatic document needs no number; the short check asks nothing.
    varovani().clear();
    novy(kI09Nemoc, i09d(1), i09d(5));
    // The same interval without a document would raise question 10119 in the full check.
    EXPECT_EQ(m_i.Kontrola(false), 0);
    ASSERT_EQ(m_i.SetDokladAuto(true), 0);
    EXPECT_EQ(m_i.Kontrola(true), 0);
    EXPECT_TRUE(varovani().empty());
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, nullptr), 0);
    EXPECT_EQ(m_i.Kontrola(true), 15206);
}

TEST_F(Interval09EditTest, CompensationAgainstEarnings)
{
    novy(kI09Nemoc, i09d(1), i09d(5));
    // Keeps the question about a missing document out, so that the results below concern the
    // earnings alone.
    ASSERT_EQ(m_i.SetDokladAuto(true), 0);
    EXPECT_EQ(m_i.SetVydelek(true, -1), 15231);
    ASSERT_EQ(m_i.SetVydelek(true, 10000), 0);
    // 15 000 an hour exceeds the earnings of 10 000, and the refused amount is not marked as
    // given.
    EXPECT_EQ(m_i.SetNahradaHod(true, 15000), 15249);
    EXPECT_EQ(m_i.m_nahradaHodZadana, 0u);
    EXPECT_EQ(m_i.SetNahradaHod(true, 9000), 0);
    // Set directly to bring the limit under a compensation already accepted: 9 000 is below the
    // earnings of 10 000 but above the average of 8 000, so both the check and the setter now
    // refuse it.
    m_i.m_prumer = 8000;
    EXPECT_EQ(m_i.Kontrola(true), 15248);
    EXPECT_EQ(m_i.SetNahradaHod(true, 9000), 15248);
    ASSERT_EQ(m_i.SetNahradaHod(false, 0), 0);
    // Withdrawing the amount stores -1, not 0.
    EXPECT_EQ(m_i.m_nahradaHod, -1);
    EXPECT_EQ(m_i.SetNahradaCelkem(true, 50000), 1);
    // The total raises the same question again; it joins the first in the list, hence 2.
    EXPECT_EQ(m_i.Kontrola(true), 2);
    EXPECT_EQ(varovani(), (std::vector<qint32>{10121, 10121}));
}

TEST_F(Interval09EditTest, AutomaticItemIsReadOnly)
{
    // A part with flag 0x0008 and a non-zero odkud loads with its dates, rate and time, but as
    // read-only.
    CBoNeprS& auto_ = ulozena(kI09Nemoc, 1, i09d(1), i09d(5), 0x0008, 1);
    auto_.sazba = 6000;
    auto_.minzac = 120;
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, &auto_), 0);
    EXPECT_EQ(m_i.m_jenCteni, 1);
    EXPECT_EQ(m_i.m_sazbaZadana, 1);
    EXPECT_EQ(m_i.m_casZacPovolen, 1);
    EXPECT_EQ(m_i.m_kalDny, 5);
    ASSERT_EQ(m_i.m_casti.size(), 1u);
    EXPECT_EQ(m_i.SetZacatek(i09d(2)), 15100);
    EXPECT_EQ(m_i.SetSazba(0), 15100);
    EXPECT_EQ(m_i.SetDokladCislo(1), 15100);
    // The new-case switch answers 0 here, while the setters above answer 15100.
    EXPECT_EQ(m_i.SetNovyPripad(true), 0);
    EXPECT_TRUE(IsDatumEqual(m_i.m_zacatek, i09d(1)));
}

TEST_F(Interval09EditTest, LoadingCollectsTheStoredPartsOfTheMonth)
{
    // Kind 1 (0x0800) from 20 February to 5 March, kind 1 from 6 to 10 March, kind 2 after.
    ulozena(kI09Nemoc, 3, i09d(20, 2), i09d(28, 2), 0x0800);
    CBoNeprS& prvni = ulozena(kI09Nemoc, 3, i09d(1), i09d(5), 0x0800 | 0x4000);
    ulozena(kI09Nemoc, 3, i09d(6), i09d(10), 0x0800);
    // Without 0x0800 this one-day part is of kind 2, so it opens a new piece although it follows
    // on directly.
    CBoNeprS& posledni = ulozena(kI09Nemoc, 3, i09d(11), i09d(11), 0);
    posledni.minzac = 200;
    ulozena(kI09Nemoc, 4, i09d(15), i09d(16), 0); // another case
    // Loading starts from the part passed in and gathers the others of case 3 in March. The
    // February part and case 4 stay out, so the interval runs from 1 to 11 March.
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, &prvni), 0);
    EXPECT_EQ(m_i.m_jenCteni, 0);
    EXPECT_TRUE(IsDatumEqual(m_i.m_zacatek, i09d(1)));
    EXPECT_TRUE(IsDatumEqual(m_i.m_konec, i09d(11)));
    EXPECT_EQ(m_i.m_kalDny, 11);
    // One working day from each of the three parts.
    EXPECT_EQ(m_i.m_pracDny, 3);
    EXPECT_EQ(m_i.m_hlaseniK, 1u);
    // A one-day last part with a first-day time gives the interval its last-day time, kept
    // only where the last day may carry one (11 March, a Thursday of the same month).
    EXPECT_EQ(m_i.m_minKon, 200);
    // Adjoining parts of one kind are joined: 1 to 5 and 6 to 10 March become a single piece of 10
    // days, followed by the piece of kind 2.
    ASSERT_EQ(m_i.m_casti.size(), 2u);
    EXPECT_EQ(m_i.m_casti[0].druh, 1);
    EXPECT_TRUE(IsDatumEqual(m_i.m_casti[0].zacatek, i09d(1)));
    EXPECT_TRUE(IsDatumEqual(m_i.m_casti[0].konec, i09d(10)));
    EXPECT_EQ(m_i.m_casti[0].kalDny, 10);
    EXPECT_EQ(m_i.m_casti[1].druh, 2);
    EXPECT_TRUE(IsDatumEqual(m_i.m_casti[1].zacatek, i09d(11)));
    EXPECT_TRUE(IsDatumEqual(m_i.m_mesicDo, i09d(11)));
}

TEST_F(Interval09EditTest, StoredFlagsAreLoaded)
{
    CBoNeprS& n =
        ulozena(kI09Nemoc, 2, i09d(1), i09d(5), 0x0002 | 0x0008 | 0x0020 | 0x0400 | 0x1000);
    n.zapvyd = 123;
    // The earnings are split into whole units and ten-thousandths and load as hundredths: 123 and
    // 4500 make 123.45, that is 12345.
    n.zapdes = 4500;
    n.sazba_hod = 777;
    // For sickness this field packs two numbers, 60 in the upper 16 bits and 30 in the lower; for
    // maternity the same field holds the birth date.
    n.doklad_mater = (60 << 16) | 30;
    n.doklad_cislo = 99;
    n.infoauto = 0x0003;
    n.infstatis = 1;
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, &n), 0);
    EXPECT_EQ(m_i.m_nenavazuje, 1);
    EXPECT_EQ(m_i.m_druhZadan, 1u);
    EXPECT_EQ(m_i.m_druh, 2);
    EXPECT_EQ(m_i.m_vydelek, 12345);
    EXPECT_EQ(m_i.m_nahradaHod, 777);
    EXPECT_EQ(m_i.m_hodinyNahrady, (60 << 16) | 30);
    EXPECT_EQ(m_i.m_dokladCislo, 99u);
    EXPECT_EQ(m_i.m_dokladAuto, 1u);
    EXPECT_EQ(m_i.m_prvniDenNepocitan, 1);
    EXPECT_EQ(m_i.m_novyPripad, 1u);
    // A relation without entitlement does not read the hour pair.
    m_pomer.plzak_kod = 9;
    ASSERT_EQ(m_i.Init(kI09Nemoc, &m_mes, m_pm, &n), 0);
    EXPECT_EQ(m_i.m_hodinyZadany, 0u);
}

TEST_F(Interval09EditTest, MaternityDropsABirthDateOfAnEarlierMonth)
{
    CBoNeprS& n = ulozena(kI09Materska, 1, i09d(1), i09d(31));
    // 15 February lies before the loaded month, so the date is dropped; 3 March below is kept.
    n.doklad_mater = 20100215;
    ASSERT_EQ(m_i.Init(kI09Materska, &m_mes, m_pm, &n), 0);
    EXPECT_EQ(m_i.m_datumPorodu, 0u);
    n.doklad_mater = 20100303;
    ASSERT_EQ(m_i.Init(kI09Materska, &m_mes, m_pm, &n), 0);
    EXPECT_EQ(m_i.m_datumPorodu, 20100303u);
}

// Works on the pieces alone, without a data set or period state.
TEST(Interval09CastTest, CountedDaysContinuationAndEnds)
{
    CAoIntervalCast c;
    c.kod = 2300;
    c.zacatek = i09d(1);
    c.konec = i09d(14);
    EXPECT_EQ(c.GetPocitaneDny(), 14);
    // With this bit one day is left out of the count, so 14 becomes 13.
    c.infoAuto = 0x0002;
    EXPECT_EQ(c.GetPocitaneDny(), 13);

    c.cisloObj = 5;
    CBoNeprS n;
    n.kod = 2300;
    n.zacatek = i09d(15);
    n.konec = i09d(20);
    n.cislo_obj = 9;
    EXPECT_TRUE(c.IsPokracovani(n)); // continuation flag clear: any case number
    n.informace = 0x0002;
    // With the continuation flag set the case numbers have to agree, and 9 is not 5.
    EXPECT_FALSE(c.IsPokracovani(n));
    n.cislo_obj = 5;
    EXPECT_TRUE(c.IsPokracovani(n));
    n.zacatek = i09d(16);
    // The piece ends on 14 March, so a start on the 16th leaves a gap of one day.
    EXPECT_FALSE(c.IsNavazuje(n));
    n.zacatek = i09d(15);
    n.predkal_dny = 3;
    // A part that brings earlier days of its own does not follow on, even with adjoining dates.
    EXPECT_FALSE(c.IsNavazuje(n));
    n.predkal_dny = 0;
    n.kod = 2301;
    EXPECT_FALSE(c.IsNavazuje(n));

    const qint16 dvojice[2] = {480, 480};
    // An end before the start pulls the start back with it, leaving a piece of one day.
    c.SetKonec(i09d(10, 2), -1, dvojice);
    EXPECT_TRUE(IsDatumEqual(c.zacatek, i09d(10, 2)));
    EXPECT_TRUE(IsDatumEqual(c.konec, i09d(10, 2)));
    EXPECT_EQ(c.kalDny, 1);

    // The 2 in the fifth place adds one day to the 14 of the range.
    EXPECT_EQ(CAoIntervalFaze(1, 14, 0, 0, 2, 0).GetDny(), 15);
    EXPECT_EQ(CAoIntervalFaze(1, 14, 0, 0, 0, 0).GetDny(), 14);
    const CAoIntervalFaze prazdna;
    EXPECT_EQ(prazdna.druh, 0);
    // An empty phase has all bits of the rate set, which keeps it apart from a rate of 0.
    EXPECT_EQ(prazdna.sazba, 0xFFFFFFFFu);
}

} // namespace
