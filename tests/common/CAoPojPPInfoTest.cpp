/*
 * Checks when a CAoPojPPInfo counts as empty, that its constructor puts each argument in its
 * field, and how IsLess orders two records. The ordering test starts both sides from one base
 * record, changes a few fields on each and compares in both directions. A case can thus expect a
 * before b, b before a, or neither, which means the two are equivalent for sorting.
 */
#include "common/CAoPojPPInfo.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

CAoPojPPInfo PojPPInfo(quint16 cisloPp, quint8 poloha, qint32 zaklad)
{
    // The constructor takes the end date before the start date; swapping them would still compile.
    return CAoPojPPInfo(1, 1, 1, 0, 1, poloha, zaklad, 30, InitDatum(2024, 3, 31),
                        InitDatum(2024, 3, 1), 0, 0, 0, 0, cisloPp);
}

} // namespace

TEST(CAoPojPPInfoTest, DefaultIsEmptyUntilARelationOrCodeIsSet)
{
    CAoPojPPInfo info;
    EXPECT_TRUE(info.IsPrazdne());
    EXPECT_EQ(info.datumZac.GetStatus(), COleDateTime::valid);
    info.cisloPp = 2;
    EXPECT_FALSE(info.IsPrazdne());
    // The relation number goes back to 0 so that the next check depends on kod2 alone.
    info.cisloPp = 0;
    // Zero is a real value of kod2 and makes the record non-empty; only kNenastaveno marks the
    // code as unset.
    info.kod2 = 0;
    EXPECT_FALSE(info.IsPrazdne());
    info.kod2 = CAoPojPPInfo::kNenastaveno;
    // The third code has no say in emptiness, so the record stays empty although kod3 is set.
    info.kod3 = 1;
    EXPECT_TRUE(info.IsPrazdne());
}

TEST(CAoPojPPInfoTest, ConstructorTakesEveryField)
{
    const CAoPojPPInfo info(1, 0, 255, 7, 103, 2, 5000, 15, InitDatum(2024, 3, 15),
                            InitDatum(2024, 3, 1), 11, 12, 13, 14, 4);
    EXPECT_EQ(info.kod1, 1);
    EXPECT_EQ(info.kod2, 0);
    EXPECT_EQ(info.kod3, 255);
    EXPECT_EQ(info.hodnotaPp, 7);
    EXPECT_EQ(info.druh, 103);
    EXPECT_EQ(info.poloha, 2);
    EXPECT_EQ(info.zaklad, 5000);
    EXPECT_EQ(info.dny, 15);
    EXPECT_TRUE(IsDatumEqual(info.datumKon, InitDatum(2024, 3, 15)));
    EXPECT_TRUE(IsDatumEqual(info.datumZac, InitDatum(2024, 3, 1)));
    EXPECT_EQ(info.podil3000, 11);
    EXPECT_EQ(info.podil3001, 12);
    EXPECT_EQ(info.podil3002, 13);
    EXPECT_EQ(info.hodnota4, 14);
    EXPECT_EQ(info.cisloPp, 4);
}

TEST(CAoPojPPInfoTest, OrderingFirstDifferenceDecides)
{
    struct Case
    {
        const char* nazev;
        // Captureless lambdas convert to these plain function pointers; each one alters its side
        // of the pair in place.
        void (*a)(CAoPojPPInfo&);
        void (*b)(CAoPojPPInfo&);
        bool aPred; // a is less than b
        bool bPred; // b is less than a
    };
    // The three codes and hodnotaPp sort descending, while start date, position and kind sort
    // ascending. How bases and relation numbers rank depends on the position and on whether both
    // bases are positive.
    const Case cases[] = {
        {"undecided participation first", [](CAoPojPPInfo& i) { i.kod1 = 255; },
         [](CAoPojPPInfo& i) { i.kod1 = 1; }, true, false},
        {"participation 1 before 0", [](CAoPojPPInfo& i) { i.kod2 = 0; }, [](CAoPojPPInfo&) {},
         false, true},
        {"third code descending", [](CAoPojPPInfo& i) { i.kod3 = 255; },
         [](CAoPojPPInfo& i) { i.kod3 = 0; }, true, false},
        {"relation value descending", [](CAoPojPPInfo& i) { i.hodnotaPp = 2; },
         [](CAoPojPPInfo& i) { i.hodnotaPp = 1; }, true, false},
        {"earlier start first", [](CAoPojPPInfo& i) { i.datumZac = InitDatum(2024, 3, 10); },
         [](CAoPojPPInfo&) {}, false, true},
        {"empty start after a valid one", [](CAoPojPPInfo& i) { i.datumZac = InitDatumNull(); },
         [](CAoPojPPInfo&) {}, false, true},
        {"two starts not valid pass on",
         [](CAoPojPPInfo& i) {
             // Null on one side and invalid on the other count as the same start, so the
             // comparison moves on and position 1 goes before 2. The 1 January stored behind the
             // invalid status is ignored.
             i.datumZac = InitDatumNull();
             i.poloha = 1;
         },
         [](CAoPojPPInfo& i) {
             i.datumZac = InitDatum(2024, 1, 1);
             i.datumZac.SetStatus(COleDateTime::invalid);
             i.poloha = 2;
         },
         true, false},
        {"position ascending", [](CAoPojPPInfo& i) { i.poloha = 3; },
         [](CAoPojPPInfo& i) { i.poloha = 1; }, false, true},
        {"kind ascending", [](CAoPojPPInfo& i) { i.druh = 101; }, [](CAoPojPPInfo&) {}, false,
         true},
        {"whole month positive bases by relation",
         [](CAoPojPPInfo& i) {
             // At position 0 with both bases positive the amounts are ignored: relation 1 with 300
             // goes before relation 2 with 500.
             i.zaklad = 500;
             i.cisloPp = 2;
         },
         [](CAoPojPPInfo& i) {
             i.zaklad = 300;
             i.cisloPp = 1;
         },
         false, true},
        {"partial month greater base first",
         [](CAoPojPPInfo& i) {
             // The same amounts and relations as above, but at position 1 the greater base wins,
             // so the result turns round.
             i.poloha = 1;
             i.zaklad = 500;
             i.cisloPp = 2;
         },
         [](CAoPojPPInfo& i) {
             i.poloha = 1;
             i.zaklad = 300;
             i.cisloPp = 1;
         },
         true, false},
        {"whole month with a zero base: greater base first",
         [](CAoPojPPInfo& i) {
             // One base of zero is enough to leave the rule for positive bases: 300 goes before 0
             // despite its higher relation number.
             i.zaklad = 0;
             i.cisloPp = 1;
         },
         [](CAoPojPPInfo& i) {
             i.zaklad = 300;
             i.cisloPp = 2;
         },
         false, true},
        {"equal bases by relation", [](CAoPojPPInfo& i) { i.poloha = 4; },
         [](CAoPojPPInfo& i) {
             i.poloha = 4;
             i.cisloPp = 9;
         },
         true, false},
        {"days and end date take no part",
         [](CAoPojPPInfo& i) {
             i.dny = 1;
             i.datumKon = InitDatum(2024, 3, 2);
             i.hodnota4 = 7;
         },
         [](CAoPojPPInfo&) {}, false, false},
    };
    for (const Case& c : cases) {
        CAoPojPPInfo a = PojPPInfo(1, 0, 100);
        // Both sides start equal, so the changes made by the case alone can decide.
        CAoPojPPInfo b = a;
        c.a(a);
        c.b(b);
        EXPECT_EQ(a.IsLess(b), c.aPred) << c.nazev;
        // The reverse comparison catches an ordering that calls both records less than each other,
        // which sorting cannot work with.
        EXPECT_EQ(b.IsLess(a), c.bPred) << c.nazev;
    }
}
