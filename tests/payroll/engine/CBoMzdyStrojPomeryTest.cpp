// The open employee's relations in the payroll engine: look-ups, numbering, the combined
// position of all relations against a month or a day, extreme dates and the relation that
// ended last. The engine is built directly with its relations in memory.

#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>

namespace {

// Takes day, month, year, the order in which the cases write dates, and turns them round for
// InitDatum, which wants the year first. All three are plain ints, so swapped arguments would
// compile without a word.
COleDateTime pomeryDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

// A number of 0 leaves the numbering to InsertPomer, so relations inserted in turn into an empty
// engine become 1, 2, 3. The kind goes into both druh07 and druh, so a test does not depend on
// which of the two the engine reads.
CAoPracPomerS pomeryPomer(quint16 cislo, const COleDateTime& od, const COleDateTime& do_,
                          quint8 druh07 = 1)
{
    CAoPracPomerS p(cislo);
    p.praczac = od;
    p.prackon = do_;
    p.druh07 = druh07;
    p.druh = druh07;
    return p;
}

// A null date. As an end it means that the relation still runs; the numbering test also uses it as
// a start, where dates play no part.
const COleDateTime kOtevreny = InitDatumNull();

class PomeryStrojTest : public ::testing::Test
{
protected:
    // Inserts in list order. For relations with number 0 that order decides their numbers, which
    // the tests on equal ends and on number sets rely on.
    void pridat(std::initializer_list<CAoPracPomerS> pomery)
    {
        for (const CAoPracPomerS& p : pomery)
            m_stroj.InsertPomer(p);
    }
    // Reads the numbers in stored order, so a comparison with a vector checks the sorting as well
    // as the set of numbers.
    std::vector<quint16> cisla() const
    {
        std::vector<quint16> v;
        for (const CAoPracPomerS& p : m_stroj.m_pomery)
            v.push_back(p.cislo_pp);
        return v;
    }

    CBoMzdyStroj m_stroj;
    // The month most tests ask about. Dates in the cases are chosen around its edges, 1 and 31
    // March 2010.
    const CAoObdobi m_brezen{3, 2010};
};

TEST_F(PomeryStrojTest, WithoutRelationsEveryAnswerIsTheEmptyOne)
{
    // No relation at all gives the same -2 as a relation that has not begun yet, so this value
    // alone does not tell the two apart.
    EXPECT_EQ(m_stroj.GetStavPomeruObdobi(m_brezen), -2);
    EXPECT_EQ(m_stroj.GetStavPomeruDne(pomeryDen(1, 3, 2010)), -2);
    EXPECT_EQ(m_stroj.GetStavEvidObdobi(m_brezen), -2);
    EXPECT_EQ(m_stroj.GetStavNemPojObdobi(m_brezen), -2);
    EXPECT_EQ(m_stroj.GetStavZdrPojObdobi(m_brezen), -2);
    // The end is not valid here, but neither is it for an open-ended relation; a caller has to
    // know whether relations exist before reading this as "still running".
    EXPECT_NE(m_stroj.GetKonecPomeru().GetStatus(), COleDateTime::valid);
    EXPECT_NE(m_stroj.GetPrvniZacatekPomeru(m_brezen).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(m_stroj.GetDruhPoslednihoPomeru(m_brezen), 0);
    // These tests ask whether a present relation fails the condition. With none present nothing
    // fails, so the answer is true, unlike IsJedinyPomer below, which needs one relation.
    EXPECT_TRUE(m_stroj.IsZapocTrvale80Obdobi(m_brezen));
    EXPECT_TRUE(m_stroj.IsZapocTrvale100Obdobi(m_brezen));
    EXPECT_TRUE(m_stroj.IsZapocTrvale200Obdobi(m_brezen));
    EXPECT_TRUE(m_stroj.IsPlatZakon7Obdobi(m_brezen));
    // The two look-ups report a missing number differently: GetPomer by a null pointer, FindPomer
    // by a position that must go through IsPomerPos before it is dereferenced.
    EXPECT_EQ(m_stroj.GetPomer(1), nullptr);
    EXPECT_FALSE(m_stroj.IsPomerPos(m_stroj.FindPomer(1)));
    EXPECT_FALSE(m_stroj.IsJedinyPomer());
}

// The codes for a month: 0 runs through it, 1 begins in it, 2 ends in it, 3 does both, -1 all
// ended before it, -2 not begun, -3 a gap between an ended relation and one still to come.
TEST_F(PomeryStrojTest, CombinedPositionInAMonth)
{
    struct Pripad
    {
        const char* nazev;
        std::vector<std::pair<COleDateTime, COleDateTime>> pomery;
        // Expected code for all relations of the case taken together, not for a single one.
        qint32 stav;
    };
    // In the first case the relations alone would give 2 and 1, but 14 and 15 March adjoin, so
    // together they cover the month and give 0. The case with three relations shows that the
    // result is combined step by step: the first two give 0, then the one starting on the 20th
    // turns it into 1. Changing the way relations are combined can therefore change results by
    // order.
    const std::vector<Pripad> pripady = {
        {"one ends on the 14th, the next begins on the 15th",
         {{pomeryDen(1, 1, 2009), pomeryDen(14, 3, 2010)}, {pomeryDen(15, 3, 2010), kOtevreny}},
         0},
        {"ended last year, the next begins next month",
         {{pomeryDen(1, 1, 2008), pomeryDen(31, 12, 2009)}, {pomeryDen(1, 4, 2010), kOtevreny}},
         -3},
        {"the gap in the other order",
         {{pomeryDen(1, 4, 2010), kOtevreny}, {pomeryDen(1, 1, 2008), pomeryDen(31, 12, 2009)}},
         -3},
        {"the first covers the whole month, the others do not matter",
         {{pomeryDen(1, 1, 2009), kOtevreny}, {pomeryDen(10, 3, 2010), pomeryDen(12, 3, 2010)}},
         0},
        {"a third relation beginning later moves the running 0 to 1",
         {{pomeryDen(1, 1, 2009), pomeryDen(14, 3, 2010)},
          {pomeryDen(15, 3, 2010), kOtevreny},
          {pomeryDen(20, 3, 2010), kOtevreny}},
         1},
        {"begins in the month", {{pomeryDen(2, 3, 2010), kOtevreny}}, 1},
        {"ends in the month", {{pomeryDen(2, 3, 2009), pomeryDen(30, 3, 2010)}}, 2},
        {"begins and ends in the month", {{pomeryDen(2, 3, 2010), pomeryDen(3, 3, 2010)}}, 3},
        {"a one-month relation beside an ended one",
         {{pomeryDen(1, 1, 2008), pomeryDen(31, 12, 2009)},
          {pomeryDen(2, 3, 2010), pomeryDen(3, 3, 2010)}},
         3},
        {"not yet begun", {{pomeryDen(1, 4, 2010), kOtevreny}}, -2},
        {"ended", {{pomeryDen(1, 4, 2008), pomeryDen(28, 2, 2010)}}, -1},
        {"both ended",
         {{pomeryDen(1, 4, 2008), pomeryDen(28, 2, 2009)},
          {pomeryDen(1, 4, 2009), pomeryDen(28, 2, 2010)}},
         -1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A fresh engine for each case, since inserted relations add up and would mix the cases.
        CBoMzdyStroj stroj;
        for (const auto& [od, do_] : c.pomery)
            stroj.InsertPomer(pomeryPomer(0, od, do_));
        EXPECT_EQ(stroj.GetStavPomeruObdobi(m_brezen), c.stav);
    }
}

// For a day the codes 1, 2 and 3 mean its first day, its last day, or both. On 14 March the first
// relation gives 2 and the second has not begun; on the 15th the first is over and the second
// gives 1. Adjoining relations are not merged into 0 here as they are for a month.
TEST_F(PomeryStrojTest, CombinedPositionOnADay)
{
    pridat({pomeryPomer(0, pomeryDen(1, 1, 2010), pomeryDen(14, 3, 2010)),
            pomeryPomer(0, pomeryDen(15, 3, 2010), kOtevreny)});
    EXPECT_EQ(m_stroj.GetStavPomeruDne(pomeryDen(10, 3, 2010)), 0);
    EXPECT_EQ(m_stroj.GetStavPomeruDne(pomeryDen(14, 3, 2010)), 2);
    EXPECT_EQ(m_stroj.GetStavPomeruDne(pomeryDen(15, 3, 2010)), 1);
    EXPECT_EQ(m_stroj.GetStavPomeruDne(pomeryDen(31, 12, 2009)), -2);

    // With start and end on one day, that day is both first and last, hence 3, and the next day is
    // already after the end.
    CBoMzdyStroj jednodenni;
    jednodenni.InsertPomer(pomeryPomer(0, pomeryDen(5, 3, 2010), pomeryDen(5, 3, 2010)));
    EXPECT_EQ(jednodenni.GetStavPomeruDne(pomeryDen(5, 3, 2010)), 3);
    EXPECT_EQ(jednodenni.GetStavPomeruDne(pomeryDen(6, 3, 2010)), -1);
}

TEST_F(PomeryStrojTest, RegistrationAndInsuranceStartsDecideTheirPositions)
{
    CAoPracPomerS p = pomeryPomer(0, pomeryDen(1, 1, 2009), kOtevreny);
    // Registration starts later than the relation, which has run since 2009. March is thus 0 for
    // the relation itself but 1 for its registration.
    p.evidzac = pomeryDen(10, 3, 2010);
    p.zdrpzac = pomeryDen(1, 4, 2010);
    // No sickness insurance start: the relation takes no part in it.
    pridat({p});
    EXPECT_EQ(m_stroj.GetStavPomeruObdobi(m_brezen), 0);
    EXPECT_EQ(m_stroj.GetStavEvidObdobi(m_brezen), 1);
    EXPECT_EQ(m_stroj.GetStavNemPojObdobi(m_brezen), -2);
    EXPECT_EQ(m_stroj.GetStavZdrPojObdobi(m_brezen), -2);
    // A start on the first day of a month still counts as beginning in it: 1, not 0.
    EXPECT_EQ(m_stroj.GetStavZdrPojObdobi(CAoObdobi(4, 2010)), 1);

    // A registration start before the relation's start gives way to it.
    m_stroj.m_pomery.front().evidzac = pomeryDen(1, 1, 2008);
    // Had the registration start of 2008 been used, January 2009 would be a month it runs through
    // and give 0. The 1 shows that the relation's own start, 1 January 2009, was taken.
    EXPECT_EQ(m_stroj.GetStavEvidObdobi(CAoObdobi(1, 2009)), 1);
}

TEST_F(PomeryStrojTest, ExtremeDatesAmongTheRelationsPresentInTheMonth)
{
    CAoPracPomerS a = pomeryPomer(0, pomeryDen(1, 6, 2009), kOtevreny);
    a.nempzac = pomeryDen(1, 7, 2009);
    CAoPracPomerS b = pomeryPomer(0, pomeryDen(1, 2, 2009), pomeryDen(10, 3, 2010));
    b.nempzac = pomeryDen(1, 2, 2009);
    b.duchzac = pomeryDen(5, 2, 2009);
    // Has the earliest start of the relations but no insurance starts, so it must not supply a
    // first insurance date.
    CAoPracPomerS c = pomeryPomer(0, pomeryDen(1, 1, 2008), pomeryDen(5, 4, 2010));
    CAoPracPomerS pozdejsi = pomeryPomer(0, pomeryDen(1, 4, 2010), pomeryDen(1, 5, 2010));
    pozdejsi.nempzac = pomeryDen(1, 4, 2010); // not present in March: never counted
    pridat({a, b, c, pozdejsi});

    EXPECT_TRUE(IsDatumEqual(m_stroj.GetPrvniZacatekPomeru(m_brezen), pomeryDen(1, 1, 2008)));
    // The earliest nempzac that is set, from the second relation. The relation running since 2008
    // is passed over because it has none.
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetPrvniZacatekNemPoj(m_brezen), pomeryDen(1, 2, 2009)));
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetPrvniZacatekDuchPoj(m_brezen), pomeryDen(5, 2, 2009)));
    // No relation has a health insurance start, so the result is a null date rather than the start
    // of some relation.
    EXPECT_NE(m_stroj.GetPrvniZacatekZdrPoj(m_brezen).GetStatus(), COleDateTime::valid);
    // The open-ended first relation keeps the latest end open.
    EXPECT_NE(m_stroj.GetPosledniKonecPomeru(m_brezen).GetStatus(), COleDateTime::valid);

    CBoMzdyStroj ukoncene;
    ukoncene.InsertPomer(b);
    ukoncene.InsertPomer(c);
    // Without the open-ended relation the latest end is a real date. It lies in April, so it is
    // not cut down to the month asked about.
    EXPECT_TRUE(IsDatumEqual(ukoncene.GetPosledniKonecPomeru(m_brezen), pomeryDen(5, 4, 2010)));
}

// Two relations share the latest end, 31 December 2009, and carry different kinds and starts, so
// the results show which one was picked.
TEST_F(PomeryStrojTest, RelationThatEndedLast)
{
    pridat({pomeryPomer(0, pomeryDen(1, 1, 2008), pomeryDen(30, 6, 2009), 2),
            pomeryPomer(0, pomeryDen(1, 3, 2008), pomeryDen(31, 12, 2009), 3),
            pomeryPomer(0, pomeryDen(1, 6, 2009), pomeryDen(31, 12, 2009), 7)});
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetKonecPomeru(), pomeryDen(31, 12, 2009)));
    // Among equal ends the higher number wins.
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetZacatekPoslednihoPomeru(), pomeryDen(1, 6, 2009)));
    EXPECT_EQ(m_stroj.GetDruhPoslednihoPomeru(m_brezen), 7);

    std::set<quint8> posledni;
    // The last argument decides what is collected: true takes only the kinds of relations sharing
    // the latest end (3 and 7), false also adds 2, which ended in June. Each call gets its own
    // set, so kinds from one cannot hide a fault in the other.
    m_stroj.CollectDruhyPoslednichPomeru(m_brezen, posledni, true);
    EXPECT_EQ(posledni, (std::set<quint8>{3, 7}));
    std::set<quint8> vsechny;
    m_stroj.CollectDruhyPoslednichPomeru(m_brezen, vsechny, false);
    EXPECT_EQ(vsechny, (std::set<quint8>{2, 3, 7}));
}

// A null end must be compared as later than any date. Compared as a plain value it could lose to
// 16 March 2010, and kind 5 would come out instead of 4.
TEST_F(PomeryStrojTest, OpenEndedRelationIsTheOneThatEndedLast)
{
    pridat({pomeryPomer(0, pomeryDen(1, 1, 2008), kOtevreny, 4),
            pomeryPomer(0, pomeryDen(1, 3, 2008), pomeryDen(16, 3, 2010), 5)});
    EXPECT_NE(m_stroj.GetKonecPomeru().GetStatus(), COleDateTime::valid);
    EXPECT_NE(m_stroj.GetPosledniKonecPomeru(m_brezen).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(m_stroj.GetDruhPoslednihoPomeru(m_brezen), 4);
    // The open end counts as the latest here as well, so a later ended relation adds nothing.
    std::set<quint8> posledni;
    m_stroj.CollectDruhyPoslednichPomeru(m_brezen, posledni, true);
    EXPECT_EQ(posledni, (std::set<quint8>{4}));

    // The same relations the other way round. Kind 5 is met first, so it has to be dropped again
    // once the open end turns up.
    CBoMzdyStroj obracene;
    obracene.InsertPomer(pomeryPomer(0, pomeryDen(1, 3, 2008), pomeryDen(16, 3, 2010), 5));
    obracene.InsertPomer(pomeryPomer(0, pomeryDen(1, 1, 2008), kOtevreny, 4));
    std::set<quint8> druhy;
    obracene.CollectDruhyPoslednichPomeru(m_brezen, druhy, true);
    EXPECT_EQ(druhy, (std::set<quint8>{4}));
}

TEST_F(PomeryStrojTest, TestsOverThePresentRelations)
{
    CAoPracPomerS a = pomeryPomer(0, pomeryDen(1, 1, 2009), kOtevreny);
    // Sets two of the three bits asked about and leaves 0x100 clear, so a test looking at the
    // wrong bit would show.
    a.zapoc_trvale = 0x80 | 0x200;
    // The low byte is 7 and the high byte is not zero; the answer stays true, so the code is not
    // compared with 7 as a whole.
    a.plzak_kod = 0x0107;
    CAoPracPomerS budouci = pomeryPomer(0, pomeryDen(1, 4, 2010), kOtevreny);
    pridat({a, budouci});
    // The relation not yet begun is not looked at.
    EXPECT_TRUE(m_stroj.IsZapocTrvale80Obdobi(m_brezen));
    EXPECT_FALSE(m_stroj.IsZapocTrvale100Obdobi(m_brezen));
    EXPECT_TRUE(m_stroj.IsZapocTrvale200Obdobi(m_brezen));
    EXPECT_TRUE(m_stroj.IsPlatZakon7Obdobi(m_brezen));
    // In April the second relation is present too, and it lacks the bit. One such relation is
    // enough for false, although the first still has it.
    EXPECT_FALSE(m_stroj.IsZapocTrvale80Obdobi(CAoObdobi(4, 2010)));
}

// Here a relation counts from its start on, even after it has ended: relation 1 ended in January
// and still gives the earliest start for March.
TEST_F(PomeryStrojTest, StartAndEndOfRelationsBegunByAPeriod)
{
    pridat({pomeryPomer(0, pomeryDen(1, 5, 2009), pomeryDen(31, 1, 2010)),
            pomeryPomer(0, pomeryDen(1, 2, 2010), pomeryDen(30, 6, 2010)),
            pomeryPomer(0, pomeryDen(1, 4, 2010), kOtevreny)});
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetZacatekPomeruDo(), pomeryDen(1, 5, 2009)));
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetZacatekPomeruObdobi(m_brezen), pomeryDen(1, 5, 2009)));
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetKonecPomeruObdobi(m_brezen), pomeryDen(30, 6, 2010)));
    // The start of the relation with the latest end, not the latest start as such. In March the
    // candidates end on 31 January and 30 June, so relation 2 supplies the date.
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetZacatekKoncicihoObdobi(m_brezen), pomeryDen(1, 2, 2010)));
    // April counts the open-ended third relation, whose open end wins.
    EXPECT_NE(m_stroj.GetKonecPomeruObdobi(CAoObdobi(4, 2010)).GetStatus(), COleDateTime::valid);
    EXPECT_TRUE(
        IsDatumEqual(m_stroj.GetZacatekKoncicihoObdobi(CAoObdobi(4, 2010)), pomeryDen(1, 4, 2010)));
    // Restricted to relation 1; an empty set restricts nothing.
    const std::set<quint16> jen1{1};
    // Relation 1 alone decides, so the open end of relation 3, which wins for April without the
    // set, has no effect.
    EXPECT_TRUE(IsDatumEqual(m_stroj.GetKonecPomeruObdobiCisla(CAoObdobi(4, 2010), jen1),
                             pomeryDen(31, 1, 2010)));
    // Relation 1 is left out by the set and relation 3 has not begun by March, which leaves the
    // start of relation 2.
    EXPECT_TRUE(
        IsDatumEqual(m_stroj.GetZacatekPomeruObdobiCisla(m_brezen, {2, 3}), pomeryDen(1, 2, 2010)));
    EXPECT_TRUE(
        IsDatumEqual(m_stroj.GetZacatekKoncicihoObdobiCisla(m_brezen, {}), pomeryDen(1, 2, 2010)));
    // Nothing begun by April 2009.
    EXPECT_NE(m_stroj.GetZacatekPomeruObdobi(CAoObdobi(4, 2009)).GetStatus(), COleDateTime::valid);
}

TEST_F(PomeryStrojTest, NumberingOnInsert)
{
    // Numbers with a gap, to show where a new relation and one with a given number go.
    pridat({pomeryPomer(1, kOtevreny, kOtevreny), pomeryPomer(2, kOtevreny, kOtevreny),
            pomeryPomer(5, kOtevreny, kOtevreny)});
    const auto novy = m_stroj.InsertPomer(CAoPracPomerS());
    // The next number is the highest plus one, 5 + 1 = 6; the free 3 and 4 are not filled.
    EXPECT_EQ(novy->cislo_pp, 6);
    EXPECT_EQ(cisla(), (std::vector<quint16>{1, 2, 5, 6}));

    // A number given by the caller is kept, and the record goes to its place between 2 and 5
    // rather than to the end.
    m_stroj.InsertPomer(pomeryPomer(3, kOtevreny, kOtevreny));
    EXPECT_EQ(cisla(), (std::vector<quint16>{1, 2, 3, 5, 6}));

    CAoPracPomerS dvojka = pomeryPomer(2, pomeryDen(1, 1, 2010), kOtevreny);
    const auto stavajici = m_stroj.InsertPomer(dvojka);
    // For a number already present InsertPomer returns the stored record and drops the values
    // passed in. A caller that wants to change a relation must write through the returned
    // position.
    EXPECT_EQ(&*stavajici, m_stroj.GetPomer(2));
    EXPECT_NE(stavajici->praczac.GetStatus(), COleDateTime::valid); // the present one, unchanged
    EXPECT_EQ(m_stroj.GetPocetPomeru(), 5);
}

TEST_F(PomeryStrojTest, RemovingKeepsTheNumbersOfTheOthers)
{
    pridat({CAoPracPomerS(), CAoPracPomerS(), CAoPracPomerS()});
    EXPECT_EQ(cisla(), (std::vector<quint16>{1, 2, 3}));
    // The middle one is removed on purpose: renumbering would turn 3 into 2, and references to a
    // relation by its number would then point to another one.
    m_stroj.RemovePomer(2);
    EXPECT_EQ(cisla(), (std::vector<quint16>{1, 3}));
    // Counted from the highest number left, 3, so the freed 2 is not given out again here.
    EXPECT_EQ(m_stroj.InsertPomer(CAoPracPomerS())->cislo_pp, 4);
    m_stroj.RemovePomer(9); // absent: nothing happens
    EXPECT_EQ(m_stroj.GetPocetPomeru(), 3);

    CBoMzdyStroj jeden;
    jeden.InsertPomer(CAoPracPomerS());
    EXPECT_TRUE(jeden.IsJedinyPomer());
    EXPECT_TRUE(jeden.IsPomerPos(jeden.FindPomer(1)));
}

} // namespace

TEST_F(PomeryStrojTest, MonthRowSumsOverAllRelations)
{
    // Selector 4 sums the social-insurance base of the rows: relation 1 has 100 in January
    // and 200 in February 2009; relation 2, logically incomplete, 50 in February 2009 and 700
    // in January 2010.
    const auto radek = [](quint16 mesic, qint32 zaklad) {
        // The month is coded as years since 2000 times 100 plus the month: 901 is January 2009,
        // 1001 is January 2010.
        CAoPomerMesS r;
        r.mesic = mesic;
        r.spoj_odvodzakl = zaklad;
        return r;
    };
    CAoPracPomerS prvni = pomeryPomer(1, pomeryDen(1, 1, 2009), kOtevreny);
    prvni.InsertMesRadek(radek(901, 100));
    prvni.InsertMesRadek(radek(902, 200));
    CAoPracPomerS druhy = pomeryPomer(2, pomeryDen(1, 2, 2009), kOtevreny);
    druhy.logicky_neuplny = 1;
    druhy.InsertMesRadek(radek(902, 50));
    druhy.InsertMesRadek(radek(1001, 700));
    pridat({prvni, druhy});

    // The arguments are selector, year, first and last month. The 700 of January 2010 stays out,
    // and the 50 of the incomplete relation is counted like any other row.
    EXPECT_EQ(m_stroj.SumMesRadkyPomeru(4, 2009, 1, 12), 350); // 100 + 200 + 50
    // Both months belong to the range, so 2 to 2 means February alone.
    EXPECT_EQ(m_stroj.SumMesRadkyPomeru(4, 2009, 2, 2), 250);  // 200 + 50
    EXPECT_EQ(m_stroj.SumMesRadkyPomeru(4, 2010, 1, 1), 700);
    EXPECT_EQ(m_stroj.SumMesRadkyPomeru(4, 2008, 1, 12), 0);
}
