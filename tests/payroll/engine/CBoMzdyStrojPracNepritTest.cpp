/*
 * Exercises the absence records of the payroll engine, first as single records and then as the
 * list held in `m_pracNeprit`. The record tests check day counts, interval relations and the
 * `IsAfter` ordering. The engine tests then insert, validate, split by month, modify and delete
 * records, and the later ones refresh a month from its items and count excluded days. A refresh
 * runs in a fixed order: mark the month's records, update one for each current item, then delete
 * those still marked. The engine tests share a fixture that sets the program's current period and
 * component descriptions, which must exist before the engine is used.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Builds a record for relation 1 with an inclusive day count: 1 to 31 March is a difference of 30,
// plus 1, so 31 days. An end one day before the start gives 0 days. Number 0 means not yet
// numbered, so the engine assigns one on insertion.
CAoPracNepritS PracNepritZaznam(quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                                quint16 cislo = 0, quint16 ser = 0)
{
    CAoPracNepritS z;
    z.cislo = cislo;
    z.cislo_ser = ser;
    z.kod = kod;
    z.cislo_pp = 1;
    z.zacat = od;
    z.konec = do_;
    z.pocet_dny = quint16(GetRozdilDnu(do_, od) + 1);
    return z;
}

// Flattens the list to start, end, start, end as yyyymmdd numbers in list order, so that one
// comparison checks the boundaries, the order and the number of records together.
std::vector<qint32> PracNepritDatumy(const CBoMzdyStroj& stroj)
{
    std::vector<qint32> d;
    for (const CAoPracNepritS& z : stroj.m_pracNeprit) {
        d.push_back(GetDatumInt(z.zacat));
        d.push_back(GetDatumInt(z.konec));
    }
    return d;
}

// Member order matters here: `stav` is constructed before `stroj` and destroyed after it, so the
// program state outlives the engine.
class PracNepritStrojTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Moves the program state to March 2010, the month that the refresh tests work in.
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
        CAoPopisSlozka neplacene;
        // 2012 is a component code here, not a year. This calculation type belongs to the code
        // that the refresh test uses as unpaid leave.
        neplacene.vypocet = Vypocet::INT_NEPL_MINZK;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2012, neplacene);
    }

    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
};

} // namespace

// The stored dates stay as entered; `kBezPrvnihoDne` only changes what is derived from them. With
// the flag, 1 to 31 March counts 30 days and the actual start becomes 2 March.
TEST(PracNepritRecordTest, DayCountsFollowTheAutomaticFlag)
{
    CAoPracNepritS z = PracNepritZaznam(2300, InitDatum(2010, 3, 1), InitDatum(2010, 3, 31));
    EXPECT_EQ(z.GetPocetDnu(), 31);
    EXPECT_EQ(GetDatumInt(z.GetSkutecnyZacatek()), 20100301);
    z.inforauto = CAoPracNepritS::kBezPrvnihoDne;
    EXPECT_EQ(z.GetPocetDnu(), 30);
    EXPECT_EQ(GetDatumInt(z.GetSkutecnyZacatek()), 20100302);
    // Setting the end also recomputes the stored count, and the flag applies there too: 2 to 20
    // March is 19 days.
    z.SetKonec(InitDatum(2010, 3, 20), 0);
    EXPECT_EQ(z.pocet_dny, 19);
    // This count runs from the entered start even though the flag is set: 1 to 5 March is 5 days,
    // where the shifted start would give 4.
    EXPECT_EQ(z.GetDnyOdZacatku(InitDatum(2010, 3, 5)), 5);
    // The last argument decides whether the end day itself is counted: 20 to 25 March is 6 days
    // with it and 5 without it.
    EXPECT_EQ(z.GetDnyPoKonci(InitDatum(2010, 3, 25), true), 6);
    EXPECT_EQ(z.GetDnyPoKonci(InitDatum(2010, 3, 25), false), 5);

    // With no start there is no interval to measure, so setting an end must leave the count at 0.
    CAoPracNepritS bezZacatku;
    bezZacatku.SetKonec(InitDatum(2010, 3, 20), 0);
    EXPECT_EQ(bezZacatku.pocet_dny, 0);
}

TEST(PracNepritRecordTest, IntervalTestsNeedAValidStartAndTheSameCode)
{
    const CAoPracNepritS brezen =
        PracNepritZaznam(2300, InitDatum(2010, 3, 1), InitDatum(2010, 3, 31));
    const CAoPracNepritS duben =
        PracNepritZaznam(2300, InitDatum(2010, 4, 1), InitDatum(2010, 4, 10));
    const CAoPracNepritS uvnitr =
        PracNepritZaznam(2300, InitDatum(2010, 3, 10), InitDatum(2010, 4, 5));
    // Following means starting on the next day: March ends on the 31st and the other record starts
    // on 1 April. The relation has a direction, so the reverse is false.
    EXPECT_TRUE(brezen.IsNasledovan(duben));
    EXPECT_FALSE(duben.IsNasledovan(brezen));
    // The question is whether the argument's boundary lies inside the receiver. The start, 10
    // March, is within 1 to 31 March; the end, 5 April, is not.
    EXPECT_TRUE(brezen.IsZacatekUvnitr(uvnitr));
    EXPECT_FALSE(brezen.IsKonecUvnitr(uvnitr));
    // The dates are the same as in the check that succeeded, so the different code alone turns the
    // answer to false.
    CAoPracNepritS jinyKod = uvnitr;
    jinyKod.kod = 2301;
    EXPECT_FALSE(brezen.IsZacatekUvnitr(jinyKod));
    CAoPracNepritS bezData = brezen;
    bezData.zacat = InitDatumNull();
    EXPECT_FALSE(bezData.IsNasledovan(duben));
    EXPECT_FALSE(bezData.IsZacatekUvnitr(uvnitr));
}

// Each row is built so that a weaker rule would give the opposite answer, or so that only the
// named rule can decide. In the first row the numbers 1 and 2 would put `a` first, yet code 2030
// has to come after 2300.
TEST(PracNepritRecordTest, OrdersByDateKeyAndNumber)
{
    const COleDateTime d1 = InitDatum(2010, 3, 1);
    const COleDateTime d10 = InitDatum(2010, 3, 10);
    const COleDateTime d20 = InitDatum(2010, 3, 20);
    struct Pripad
    {
        const char* nazev;
        CAoPracNepritS a;
        CAoPracNepritS b;
        // Expected result of `a.IsAfter(b)`, that is, whether `a` belongs behind `b`.
        bool aPoB;
    };
    // The rows show which rule outranks which. Series 0 against 7 overrides the code rule of the
    // first row, and so does a different start in overlapping intervals. Number 0 sorts behind 9
    // because it means unnumbered, not the lowest number.
    const std::vector<Pripad> pripady = {
        {"equal interval and series: the benefit code first", PracNepritZaznam(2030, d1, d20, 1, 0),
         PracNepritZaznam(2300, d1, d20, 2, 0), true},
        {"equal interval and series: reversed", PracNepritZaznam(2300, d1, d20, 2, 0),
         PracNepritZaznam(2030, d1, d20, 1, 0), false},
        {"series 0 never after another series", PracNepritZaznam(2030, d1, d20, 1, 0),
         PracNepritZaznam(2300, d1, d20, 2, 7), false},
        {"overlapping with other starts: by start", PracNepritZaznam(2030, d1, d20, 1),
         PracNepritZaznam(2300, d10, InitDatum(2010, 3, 25), 2), false},
        {"overlapping with other starts: later start after", PracNepritZaznam(2300, d10, d20, 1),
         PracNepritZaznam(2030, d1, d20, 2), true},
        {"equal starts: the longer first", PracNepritZaznam(2300, d1, d10, 1),
         PracNepritZaznam(2300, d1, d20, 2), true},
        {"disjoint: the later after",
         PracNepritZaznam(2030, InitDatum(2010, 3, 21), InitDatum(2010, 3, 22), 1),
         PracNepritZaznam(2300, d1, d20, 2), true},
        {"same code and relation: by number", PracNepritZaznam(2300, d1, d20, 3),
         PracNepritZaznam(2300, d1, d20, 2), true},
        {"unnumbered after numbered", PracNepritZaznam(2300, d1, d20, 0),
         PracNepritZaznam(2300, d1, d20, 9), true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(p.a.IsAfter(p.b), p.aPoB) << p.nazev;
}

// Unnumbered records receive 1, 2 and 3 in turn. A number that is already taken is never given to
// a second record.
TEST_F(PracNepritStrojTest, InsertionNumbersInOrderAndKeepsExistingNumbers)
{
    for (int i = 0; i < 3; ++i)
        stroj.VlozPracNeprit(
            PracNepritZaznam(2300, InitDatum(2010, 3, 1 + i), InitDatum(2010, 3, 1 + i)));
    std::vector<quint16> cisla;
    for (const CAoPracNepritS& z : stroj.m_pracNeprit)
        cisla.push_back(z.cislo);
    EXPECT_EQ(cisla, (std::vector<quint16>{1, 2, 3}));

    CAoPracNepritS dvojka = PracNepritZaznam(2400, InitDatum(2010, 3, 9), InitDatum(2010, 3, 9), 2);
    // Number 2 is in use, so nothing is inserted and the returned position points to the existing
    // record, code 2300 from 2 March. A caller can't assume that the position holds the record it
    // passed in.
    const auto pos = stroj.VlozPracNeprit(dvojka);
    EXPECT_EQ(pos->kod, 2300);
    EXPECT_EQ(GetDatumInt(pos->zacat), 20100302);
    EXPECT_EQ(stroj.m_pracNeprit.size(), 3u);

    // A numbered record goes to its place by number.
    stroj.VlozPracNeprit(PracNepritZaznam(2400, InitDatum(2010, 3, 9), InitDatum(2010, 3, 9), 7));
    // Makes the numbers run 5, 2, 3, 7, so the lookups below have to work on a list that is no
    // longer sorted by number.
    stroj.m_pracNeprit.front().cislo = 5;
    EXPECT_EQ(stroj.FindPracNeprit(7)->kod, 2400);
    EXPECT_EQ(stroj.FindPracNeprit(4), nullptr);
    // A miss gives the list's size here, not a null pointer, so the result must be compared with
    // the size before it is used as an index.
    EXPECT_EQ(stroj.FindPracNepritKlic(4), stroj.m_pracNeprit.size());
}

// Result 0 accepts the interval, 15241 is returned when the end precedes the start, and 15238 when
// a date or the day count is unusable.
TEST_F(PracNepritStrojTest, ValidationOfAnInterval)
{
    const COleDateTime den10 = InitDatum(2010, 5, 10);
    COleDateTime spatne = InitDatum(2010, 5, 10);
    // A date with status invalid is different from a null date: it is refused even when the
    // interval is optional, while a null start is then accepted.
    spatne.SetStatus(COleDateTime::invalid);
    struct Pripad
    {
        // When true, a null start or a day count below 1 is refused. When false, an open end with
        // a count of -1 passes.
        bool povinne;
        COleDateTime od;
        COleDateTime do_;
        qint32 dny;
        qint32 vysledek;
    };
    const std::vector<Pripad> pripady = {
        {true, den10, den10, 1, 0},
        {true, den10, InitDatum(2010, 5, 9), 1, 15241},
        {true, den10, den10, 0, 15238},
        {true, spatne, den10, 1, 15238},
        {false, spatne, den10, 1, 15238},
        {true, InitDatumNull(), den10, 1, 15238},
        {false, InitDatumNull(), den10, 1, 0},
        {true, den10, den10, -1, 15238},
        {false, den10, InitDatumNull(), -1, 0},
    };
    for (size_t i = 0; i < pripady.size(); ++i) {
        const Pripad& p = pripady[i];
        EXPECT_EQ(CBoMzdyStroj::KontrolaPracNeprit(p.povinne, p.od, p.do_, p.dny), p.vysledek)
            << "case " << i;
    }
}

// The interval is cut at month ends: 20 to 31 January is 12 days, February 28 and 1 to 10 March
// 10, together 50. The parts share a series number equal to the number of the first part, and each
// carries the other entered values, such as the name.
TEST_F(PracNepritStrojTest, AnIntervalOverThreeMonthsMakesASeries)
{
    quint16 ser = 0;
    quint16 prvni = 0;
    CAoPracNepritS hodnoty = PracNepritZaznam(2300, InitDatum(2010, 1, 20), InitDatum(2010, 3, 10));
    hodnoty.nazev_zam = "Firma";
    ASSERT_EQ(stroj.AddPracNeprit(hodnoty, ser, prvni, false, true), 0);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 3u);
    EXPECT_EQ(PracNepritDatumy(stroj),
              (std::vector<qint32>{20100120, 20100131, 20100201, 20100228, 20100301, 20100310}));
    std::vector<quint16> dny;
    for (const CAoPracNepritS& z : stroj.m_pracNeprit) {
        dny.push_back(z.pocet_dny);
        EXPECT_EQ(z.cislo_ser, prvni);
        EXPECT_EQ(z.nazev_zam, "Firma");
    }
    EXPECT_EQ(dny, (std::vector<quint16>{12, 28, 10}));
    EXPECT_EQ(prvni, 1);
    EXPECT_EQ(ser, 1);

    // One month gives one record without a series.
    quint16 ser2 = 0;
    // Numbering goes on after the three parts, so this record gets 4. Its series stays 0, which
    // marks a record that stands alone.
    quint16 prvni2 = 0;
    ASSERT_EQ(
        stroj.AddPracNeprit(PracNepritZaznam(2300, InitDatum(2010, 5, 5), InitDatum(2010, 5, 9)),
                            ser2, prvni2, false, true),
        0);
    EXPECT_EQ(ser2, 0);
    EXPECT_EQ(prvni2, 4);
    EXPECT_EQ(stroj.FindPracNeprit(4)->cislo_ser, 0);
}

TEST_F(PracNepritStrojTest, AnIntervalThatFailsValidationChangesNothing)
{
    quint16 ser = 0;
    quint16 prvni = 0;
    CAoPracNepritS obracene = PracNepritZaznam(2300, InitDatum(2010, 5, 10), InitDatum(2010, 5, 9));
    // The reversed dates gave a count of 0, which would be refused with 15238 first or instead. A
    // count of 1 leaves the order of the dates as the only fault.
    obracene.pocet_dny = 1;
    EXPECT_EQ(stroj.AddPracNeprit(obracene, ser, prvni, false, true), 15241);
    // Without validation an interval without dates is still refused: its months have no end.
    CAoPracNepritS bezKonce =
        PracNepritZaznam(2300, InitDatum(2010, 5, 10), InitDatum(2010, 5, 10));
    // The end is cleared after building, so the stored count stays 1 and only the missing end can
    // cause the refusal.
    bezKonce.konec = InitDatumNull();
    EXPECT_EQ(stroj.AddPracNeprit(bezKonce, ser, prvni, false, false), 15238);
    EXPECT_TRUE(stroj.m_pracNeprit.empty());
}

TEST_F(PracNepritStrojTest, ChangingASeriesSplitsItAgainAndASingleRecordStaysOne)
{
    quint16 ser = 0;
    quint16 prvni = 0;
    // Takes number 1, so the series below starts at 2 and its number can't be confused with a
    // default or a first record.
    stroj.VlozPracNeprit(PracNepritZaznam(2030, InitDatum(2009, 12, 1), InitDatum(2009, 12, 2)));
    ASSERT_EQ(
        stroj.AddPracNeprit(PracNepritZaznam(2300, InitDatum(2010, 1, 20), InitDatum(2010, 3, 10)),
                            ser, prvni, false, true),
        0);
    ASSERT_EQ(prvni, 2);
    CAoPracNepritS zmena = PracNepritZaznam(2300, InitDatum(2010, 1, 25), InitDatum(2010, 2, 5));
    zmena.cislo_ser = ser;
    // Passing any part, here the February one, replaces the whole series. Parts 2, 3 and 4 become
    // 25 to 31 January and 1 to 5 February under numbers 2 and 3, so with record 1 the list holds
    // three again.
    ASSERT_EQ(stroj.ModifyPracNeprit(*stroj.FindPracNeprit(3), zmena, false, true), 0);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 3u);
    const CAoPracNepritS* a = stroj.FindPracNeprit(2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetDatumInt(a->zacat), 20100125);
    EXPECT_EQ(GetDatumInt(a->konec), 20100131);
    EXPECT_EQ(a->cislo_ser, 2);
    const CAoPracNepritS* b = stroj.FindPracNeprit(3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(GetDatumInt(b->konec), 20100205);
    EXPECT_EQ(b->cislo_ser, 2);

    // Unlike adding, changing a record without a series doesn't split it at the month end: 12 days
    // in December and 5 in January stay one record of 17 days.
    CAoPracNepritS jedna = PracNepritZaznam(2030, InitDatum(2009, 12, 20), InitDatum(2010, 1, 5));
    ASSERT_EQ(stroj.ModifyPracNeprit(*stroj.FindPracNeprit(1), jedna, false, true), 0);
    EXPECT_EQ(stroj.m_pracNeprit.size(), 3u);
    EXPECT_EQ(GetDatumInt(stroj.FindPracNeprit(1)->konec), 20100105);
    EXPECT_EQ(stroj.FindPracNeprit(1)->pocet_dny, 17);

    // Removes both parts of series 2 in one call and leaves the record outside the series alone.
    EXPECT_EQ(stroj.DeletePracNepritSerie(2), 0);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj.DeletePracNeprit(stroj.m_pracNeprit.front(), false, true), 0);
    EXPECT_TRUE(stroj.m_pracNeprit.empty());
}

TEST_F(PracNepritStrojTest, AMonthRefreshKeepsTheUsersChoiceOnUnpaidLeaveOnly)
{
    const quint16 brezen = MakeObdobiKod(3, 2010);
    CAoPracPomerS pomer(1);
    CAoPracNepritS neplacene =
        PracNepritZaznam(2012, InitDatum(2010, 3, 1), InitDatum(2010, 3, 5), 1);
    // The month code ties a record to the month's items. The third record gets none, so the
    // refresh must leave it alone although its dates lie in March.
    neplacene.mesic = brezen;
    neplacene.informace = CAoPracNepritS::kVyloucenaDoba;
    CAoPracNepritS nemoc = PracNepritZaznam(2300, InitDatum(2010, 3, 8), InitDatum(2010, 3, 9), 2);
    nemoc.mesic = brezen;
    CAoPracNepritS interval =
        PracNepritZaznam(2300, InitDatum(2010, 3, 20), InitDatum(2010, 3, 22), 3);
    stroj.VlozPracNeprit(neplacene);
    stroj.VlozPracNeprit(nemoc);
    stroj.VlozPracNeprit(interval);

    // Marking already deletes record 2. Record 1 stays, marked, because its excluded-period choice
    // has to survive until the item is mirrored again.
    EXPECT_EQ(stroj.OznacPracNepritMesic(brezen, false), 0);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 2u);
    EXPECT_TRUE(stroj.FindPracNeprit(1)->IsOznaceno());
    EXPECT_FALSE(stroj.FindPracNeprit(3)->IsOznaceno());

    CBoNeprS polozka;
    polozka.kod = 2012;
    // The item runs from 2 to 6 March and the record from 1 to 5, so the match can't depend on
    // equal dates. The record keeps its number and choice and takes over the item's dates and
    // document number.
    polozka.zacatek = InitDatum(2010, 3, 2);
    polozka.konec = InitDatum(2010, 3, 6);
    polozka.doklad_cislo = 4711;
    const CAoPracNepritS* zaznam =
        stroj.AktualizujPracNeprit(CAoObdobi(3, 2010), pomer, polozka, 5);
    ASSERT_NE(zaznam, nullptr);
    EXPECT_EQ(zaznam->cislo, 1);
    EXPECT_EQ(zaznam->informace, CAoPracNepritS::kVyloucenaDoba);
    EXPECT_EQ(GetDatumInt(zaznam->konec), 20100306);
    EXPECT_EQ(zaznam->cisdoklad, "4711");
    EXPECT_EQ(zaznam->mesic, brezen);

    // The update cleared the mark on record 1, so this deletes nothing.
    EXPECT_EQ(stroj.SmazOznacenePracNeprit(brezen, false), 0);
    EXPECT_EQ(stroj.m_pracNeprit.size(), 2u);

    // Without an item to mirror the marked record goes.
    stroj.OznacPracNepritMesic(brezen, false);
    stroj.SmazOznacenePracNeprit(brezen, false);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj.m_pracNeprit.front().cislo, 3);
}

TEST_F(PracNepritStrojTest, MirroredRecordsTakeTheirExcludedPeriodFlags)
{
    CAoPopisSlozka vyloucena;
    // This bit in the description makes code 2301 count as an excluded period; 2302 is described
    // without it.
    vyloucena.infsumace = 0x0004;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2301, vyloucena);
    CAoPopisSlozka obycejna;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2302, obycejna);
    CAoPracPomerS pomer(1);
    struct Pripad
    {
        quint16 kod;
        quint16 informace;
        quint16 infoauto;
        quint16 e;
        quint16 a;
    };
    // Item value 0x0040 overrides the description of 2301. Code 2501 has no description here and
    // is still excluded, but its 0x0002 doesn't become `kBezPrvnihoDne`. Code 2012 gets no flag at
    // all, which leaves the choice open.
    const std::vector<Pripad> pripady = {
        {2301, 0, 0x0002, CAoPracNepritS::kVyloucenaDoba, CAoPracNepritS::kBezPrvnihoDne},
        {2301, 0x0040, 0, CAoPracNepritS::kNeniVyloucenaDoba, 0},
        {2302, 0, 0, CAoPracNepritS::kNeniVyloucenaDoba, 0},
        {2501, 0, 0x0002, CAoPracNepritS::kVyloucenaDoba, 0},
        {2012, 0, 0, 0, 0},
    };
    int den = 1;
    for (const Pripad& p : pripady) {
        CBoNeprS polozka;
        polozka.kod = p.kod;
        polozka.informace = p.informace;
        polozka.infoauto = p.infoauto;
        polozka.zacatek = InitDatum(2010, 3, den);
        polozka.konec = InitDatum(2010, 3, den);
        // Leaves a free day between items, so the two 2301 rows, on 1 and 3 March, neither overlap
        // nor adjoin.
        den += 2;
        const CAoPracNepritS* z = stroj.AktualizujPracNeprit(CAoObdobi(3, 2010), pomer, polozka, 1);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->informace, p.e) << p.kod;
        EXPECT_EQ(z->inforauto, p.a) << p.kod;
    }

    // Intervals typed into the list (or read from an exchange file) that the month's items
    // take over: one with "<nezadáno>" takes the item's flags, as the items above; the
    // clerk's "not counted" stays.
    stroj.VlozPracNeprit(PracNepritZaznam(2301, InitDatum(2010, 3, 20), InitDatum(2010, 3, 22)));
    CAoPracNepritS nepocitat =
        PracNepritZaznam(2301, InitDatum(2010, 3, 25), InitDatum(2010, 3, 26));
    nepocitat.informace = CAoPracNepritS::kNeniVyloucenaDoba;
    stroj.VlozPracNeprit(nepocitat);
    for (const auto& [od, e] : {std::pair{20, CAoPracNepritS::kVyloucenaDoba},
                                std::pair{25, CAoPracNepritS::kNeniVyloucenaDoba}}) {
        CBoNeprS polozka;
        polozka.kod = 2301;
        polozka.zacatek = InitDatum(2010, 3, od);
        // For the first interval the item ends on 21 March, a day before the typed end, so the
        // takeover has to work on a partial overlap too.
        polozka.konec = InitDatum(2010, 3, od + 1);
        const CAoPracNepritS* z = stroj.AktualizujPracNeprit(CAoObdobi(3, 2010), pomer, polozka, 2);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(GetDatumInt(z->zacat), 20100300 + od);
        EXPECT_EQ(z->informace, e) << od;
    }
}

// A day counts only if it lies in the asked month, within the relation, and in a record of that
// relation flagged as excluded.
TEST_F(PracNepritStrojTest, ExcludedDaysCountFromTheRelationsStart)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2010, 3, 15);
    stroj.m_pomery.push_back(pomer);
    CAoPracNepritS cely = PracNepritZaznam(2012, InitDatum(2010, 3, 1), InitDatum(2010, 3, 31), 1);
    cely.informace = CAoPracNepritS::kVyloucenaDoba;
    stroj.VlozPracNeprit(cely);
    // The record covers all of March but the relation starts on the 15th, so 15 to 31 March
    // remain: 17 days.
    EXPECT_EQ(stroj.GetVyloucDny(1, CAoObdobi(3, 2010)), 17);
    EXPECT_EQ(stroj.GetVyloucDny(1, CAoObdobi(2, 2010)), 0);
    EXPECT_EQ(stroj.GetVyloucDny(2, CAoObdobi(3, 2010)), 0);

    stroj.m_pracNeprit.clear();
    CAoPracNepritS odDesateho =
        PracNepritZaznam(2012, InitDatum(2010, 4, 10), InitDatum(2010, 4, 12), 1);
    odDesateho.informace = CAoPracNepritS::kVyloucenaDoba;
    odDesateho.inforauto = CAoPracNepritS::kBezPrvnihoDne;
    stroj.VlozPracNeprit(odDesateho);
    CAoPracNepritS jinyPomer =
        PracNepritZaznam(2012, InitDatum(2010, 4, 20), InitDatum(2010, 4, 21), 2);
    jinyPomer.cislo_pp = 3;
    jinyPomer.informace = CAoPracNepritS::kVyloucenaDoba;
    stroj.VlozPracNeprit(jinyPomer);
    CAoPracNepritS bezVolby =
        PracNepritZaznam(2012, InitDatum(2010, 4, 25), InitDatum(2010, 4, 26), 3);
    stroj.VlozPracNeprit(bezVolby);
    // Only the first record counts: 10 to 12 April without its first day is 2 days. The second
    // belongs to relation 3 and the third has no excluded-period flag.
    EXPECT_EQ(stroj.GetVyloucDny(1, CAoObdobi(4, 2010)), 2);
}
