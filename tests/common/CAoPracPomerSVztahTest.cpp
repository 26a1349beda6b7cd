/*
 * These tests cover what an employment relation record answers about itself for a given month or
 * day: its kind, its insurance participation, its position against the period and the windows used
 * for averages and benefits. Much of it turns on January 2009, when the kind is read from druh07
 * instead of druh and the participation rules change. Position is a small signed code that
 * whole-month, day-range and outside checks agree with. The later tests cover the bit flag
 * setters, which share words and must leave each other's bits alone, and then equality, ordering
 * and the practice periods.
 */
#include "DataCacheFake.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The last month of the old rules and the first month of the new ones, so a pair of checks shows
// on which side of the boundary a rule changes.
const CAoObdobi kProsinec2008(12, 2008);
const CAoObdobi kLeden2009(1, 2009);

// Expands pairs of first and last code, both included, into a set: {3, 3} is the single code 3,
// and {5, 6} adds 5 and 6.
std::set<int> pomerVztahMnozina(std::initializer_list<std::pair<int, int>> useky)
{
    std::set<int> kody;
    for (const auto& [od, do_] : useky) {
        for (int k = od; k <= do_; ++k)
            kody.insert(k);
    }
    return kody;
}

// Every kind predicate against its set, for every code 0 to 49 and the same code plus 50.
TEST(CAoPracPomerSVztahTest, KindPredicatesFollowTheSetsOfBothTables)
{
    using Predikat = bool (CAoPracPomerS::*)(const CAoObdobi&) const;
    struct Pripad
    {
        const char* nazev;
        Predikat predikat;
        // Codes for which the predicate holds up to 2008, and below them those from 2009. The same
        // number can mean different kinds in the two tables: 7 is employment in the old one and an
        // agreement in the new one.
        std::set<int> do2008;
        std::set<int> od2009;
    };
    const Pripad pripady[] = {
        {"IsPracPomer", &CAoPracPomerS::IsPracPomer, pomerVztahMnozina({{0, 2}, {7, 12}, {21, 22}}),
         pomerVztahMnozina({{1, 6}, {17, 24}})},
        {"IsDohoda", &CAoPracPomerS::IsDohoda,
         pomerVztahMnozina({{3, 3}, {5, 6}, {13, 20}, {40, 40}}),
         pomerVztahMnozina({{7, 16}, {40, 40}})},
        {"IsDohodaProvedeni", &CAoPracPomerS::IsDohodaProvedeni, {40}, {40}},
        {"IsNepravidelnaVypomocObd", &CAoPracPomerS::IsNepravidelnaVypomocObd, {5}, {}},
        {"IsDohodaPracCinnostBezX", &CAoPracPomerS::IsDohodaPracCinnostBezX,
         pomerVztahMnozina({{3, 3}, {6, 6}, {13, 20}}), pomerVztahMnozina({{7, 16}})},
        {"IsDohodaCiClen09",
         &CAoPracPomerS::IsDohodaCiClen09,
         {},
         pomerVztahMnozina({{7, 17}, {21, 21}, {40, 40}})},
    };
    for (const Pripad& p : pripady) {
        for (int kod = 0; kod < 100; ++kod) {
            SCOPED_TRACE(testing::Message() << p.nazev << " code " << kod);
            CAoPracPomerS pomer(1);
            // The other table's byte holds a code that is in every set, so that a predicate
            // reading the wrong byte shows.
            pomer.druh = quint8(kod);
            pomer.druh07 = 40;
            // The stored byte is reduced modulo 50 before the lookup, so 57 must answer exactly as
            // 7 does.
            EXPECT_EQ((pomer.*p.predikat)(kProsinec2008), p.do2008.contains(kod % 50));
            pomer.druh = 40;
            pomer.druh07 = quint8(kod);
            EXPECT_EQ((pomer.*p.predikat)(kLeden2009), p.od2009.contains(kod % 50));
        }
    }
}

TEST(CAoPracPomerSVztahTest, OneTablePredicatesIgnoreTheMonth)
{
    using Predikat = bool (CAoPracPomerS::*)() const;
    struct Pripad
    {
        const char* nazev;
        Predikat predikat;
        // Tells which of the two kind bytes the predicate reads. The other byte gets a value that
        // would give a wrong answer if it were read for a code in the set.
        bool naDruh07;
        std::set<int> kody;
    };
    const Pripad pripady[] = {
        {"IsDohodaPracCinnost", &CAoPracPomerS::IsDohodaPracCinnost, false,
         pomerVztahMnozina({{3, 3}, {6, 6}, {13, 20}, {40, 40}})},
        {"IsDohodaNepravidelna", &CAoPracPomerS::IsDohodaNepravidelna, false,
         pomerVztahMnozina({{3, 3}, {5, 6}, {13, 20}, {40, 40}})},
        {"IsDohodaPracCinnost09", &CAoPracPomerS::IsDohodaPracCinnost09, true,
         pomerVztahMnozina({{7, 16}, {40, 40}})},
        {"IsPracPomer09", &CAoPracPomerS::IsPracPomer09, true,
         pomerVztahMnozina({{1, 6}, {17, 24}})},
        {"IsPracPomerCislovany09", &CAoPracPomerS::IsPracPomerCislovany09, true,
         pomerVztahMnozina({{1, 6}})},
    };
    for (const Pripad& p : pripady) {
        for (int kod = 0; kod < 100; ++kod) {
            SCOPED_TRACE(testing::Message() << p.nazev << " code " << kod);
            CAoPracPomerS pomer(1);
            (p.naDruh07 ? pomer.druh07 : pomer.druh) = quint8(kod);
            (p.naDruh07 ? pomer.druh : pomer.druh07) = 200; // 0 after the modulo, in no set
            // No month is passed, so the answer has to come from one fixed table whatever the
            // date.
            EXPECT_EQ((pomer.*p.predikat)(), p.kody.contains(kod % 50));
        }
    }
}

TEST(CAoPracPomerSVztahTest, KindCodeAndTextChangeWith2009)
{
    CAoPracPomerS pomer(1);
    pomer.druh = 53;
    pomer.druh07 = 7;
    EXPECT_EQ(pomer.GetDruhKod(kProsinec2008), 3);
    EXPECT_EQ(pomer.GetDruhKod(kLeden2009), 7);
    // Both hold, but for different reasons: 53 is code 3 in the old table, and 7 is in the
    // agreement range of the new one.
    EXPECT_TRUE(pomer.IsDohoda(kProsinec2008));
    EXPECT_TRUE(pomer.IsDohoda(kLeden2009));
    // Code 5 is irregular help up to 2008. In 2009 druh07 is read instead, and that kind has no
    // code in the new table.
    pomer.druh = 5;
    EXPECT_TRUE(pomer.IsNepravidelnaVypomocObd(kProsinec2008));
    EXPECT_FALSE(pomer.IsNepravidelnaVypomocObd(kLeden2009));

    pomer.druh07 = 0;
    EXPECT_EQ(pomer.FormatDruh(kLeden2009),
              QString::fromUtf8("pracovní poměr podle Zák.262/2006 Sb."));
    // Code 30 has no text of its own in the old table and falls back to the text of code 0.
    pomer.druh = 30;
    EXPECT_EQ(pomer.FormatDruh(kProsinec2008),
              QString::fromUtf8("0 - jeden (popř. první) pracovní poměr u organizace"));
}

TEST(CAoPracPomerSVztahTest, ParticipationTypeCodeAndBits)
{
    CAoPracPomerS pomer(1);
    // The type exists from 2009. For an earlier month the code is -1 and the bits read as 0, even
    // though the field holds a value.
    pomer.zapoc_mucast = 0x02;
    EXPECT_EQ(pomer.GetTypUcasti(CAoObdobi(6, 2008)), -1);
    EXPECT_EQ(pomer.GetTypUcastiBity(CAoObdobi(6, 2008)), 0);
    EXPECT_EQ(pomer.GetTypUcasti(kLeden2009), 4);
    // Just the low three bits count: 0xFFF5 reduces to 0x5, which is type 1, small extent.
    pomer.zapoc_mucast = 0xFFF5; // other bits do not count
    EXPECT_EQ(pomer.GetTypUcastiBity(kLeden2009), 0x5);
    EXPECT_EQ(pomer.GetTypUcasti(kLeden2009), 1);
    EXPECT_TRUE(pomer.IsMalyRozsah(kLeden2009));
    EXPECT_FALSE(pomer.IsMalyRozsah(CAoObdobi(6, 2008)));
    EXPECT_FALSE(pomer.IsKratkodobe(kLeden2009));
    // The bits 0x06 mean short-term work, again just for months from 2009 on.
    pomer.zapoc_mucast = 0x06;
    EXPECT_TRUE(pomer.IsKratkodobe(kLeden2009));
    EXPECT_FALSE(pomer.IsKratkodobe(CAoObdobi(6, 2008)));

    // Code to bits and back must return the same code for 0 to 4. A code outside that range maps
    // to no bits, so an unexpected value cannot set a stray type.
    for (int kod = 0; kod <= 4; ++kod)
        EXPECT_EQ(MapTypUcastiKod(MapKodTypUcasti(kod)), kod) << kod;
    EXPECT_EQ(MapKodTypUcasti(5), 0);
    EXPECT_EQ(MapKodTypUcasti(-1), 0);
}

TEST(CAoPracPomerSVztahTest, SocialAndPensionParticipationBy2009)
{
    struct Pripad
    {
        quint16 priznaky;
        bool soc2008;
        bool soc2009;
        bool duch2008;
        bool duch2009;
    };
    // Bit 0x0001 switches off both participations in either year. Bit 0x0020 alone has no effect
    // on these answers before 2009; from then on it takes away social participation and leaves
    // pension insurance without sickness insurance.
    const Pripad pripady[] = {
        {0x0000, true, true, true, false},
        {0x0020, true, false, true, true}, // no sickness: from 2009 pension only
        {0x0001, false, false, false, false},
        {0x0021, false, false, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.priznaky);
        CAoPracPomerS pomer(1);
        pomer.zapoc_mesice = p.priznaky;
        EXPECT_EQ(pomer.IsUcastSoc(kProsinec2008), p.soc2008);
        EXPECT_EQ(pomer.IsUcastSoc(kLeden2009), p.soc2009);
        EXPECT_EQ(pomer.IsUcastDuchBezNem(kProsinec2008), p.duch2008);
        EXPECT_EQ(pomer.IsUcastDuchBezNem(kLeden2009), p.duch2009);
    }
}

TEST(CAoPracPomerSVztahTest, SicknessParticipationByTypeAndStartDate)
{
    struct Pripad
    {
        quint16 typ;
        // Whether the sickness insurance start date is filled in. The two flags after it are the
        // expected answers of the date-based and the type-based question.
        bool sDatem;
        bool datum;
        bool typove;
    };
    // Bits 0x0 and 0x1 need a start date for either answer. With 0x6 and no date the two questions
    // differ: by type yes, by date no. With 0x2 both hold even without a date, and 0x7 refuses
    // both even with one.
    const Pripad pripady[] = {
        {0x0, true, true, true},    {0x0, false, false, false}, {0x1, true, true, true},
        {0x1, false, false, false}, {0x6, true, true, true},    {0x6, false, false, true},
        {0x7, true, false, false},  {0x2, false, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "type bits " << p.typ << " date " << p.sDatem);
        CAoPracPomerS pomer(1);
        pomer.zapoc_mucast = p.typ;
        if (p.sDatem)
            pomer.nempzac = InitDatum(2009, 1, 1);
        EXPECT_EQ(pomer.IsUcastNemocDatum(kLeden2009), p.datum);
        EXPECT_EQ(pomer.IsUcastNemocTyp(kLeden2009), p.typove);
        // Without social participation never.
        pomer.zapoc_mesice = 0x0020;
        EXPECT_FALSE(pomer.IsUcastNemocDatum(kLeden2009));
        EXPECT_FALSE(pomer.IsUcastNemocTyp(kLeden2009));
    }
    // Before 2009 the type does not exist: the start date decides.
    CAoPracPomerS pomer(1);
    // Bits 0x7 would refuse participation in 2009. In December 2008 they are ignored, and the
    // filled start date is enough.
    pomer.zapoc_mucast = 0x7;
    pomer.nempzac = InitDatum(2005, 1, 1);
    EXPECT_TRUE(pomer.IsUcastNemocTyp(kProsinec2008));
}

TEST(CAoPracPomerSVztahTest, PositionAgainstADay)
{
    const COleDateTime prazdne = InitDatumNull();
    // Changing the status makes the date unusable although it was set from a real day. As a start
    // it must count as unknown, the same as an empty one.
    COleDateTime neplatne = InitDatum(2009, 3, 1);
    neplatne.SetStatus(COleDateTime::invalid);
    struct Pripad
    {
        COleDateTime od;
        COleDateTime konec;
        // The codes are 0 for lasting, 1 for begins, 2 for ends, 3 for both at once, -1 for
        // already ended and -2 for not yet begun.
        qint8 stav;
    };
    const COleDateTime den = InitDatum(2009, 3, 10);
    const Pripad pripady[] = {
        {InitDatum(2009, 3, 1), prazdne, 0},
        {InitDatum(2009, 3, 10), prazdne, 1},
        {InitDatum(2009, 3, 1), InitDatum(2009, 3, 10), 2},
        {InitDatum(2009, 3, 10), InitDatum(2009, 3, 10), 3},
        {InitDatum(2009, 3, 1), InitDatum(2009, 3, 9), -1},
        {InitDatum(2009, 3, 11), prazdne, -2},
        {prazdne, prazdne, -2}, // a day needs a known start
        {neplatne, InitDatum(2009, 4, 1), -2},
        {prazdne, InitDatum(2009, 3, 10), 2},
        {InitDatum(2009, 3, 11), InitDatum(2009, 3, 5), -1}, // end before start: ended
    };
    for (const Pripad& p : pripady) {
        // Puts both dates side by side in one number for the failure message: 20090301 and
        // 20090309 become 2009030120090309. The LL suffix makes the product 64 bits wide, as it
        // would overflow an int.
        SCOPED_TRACE(GetDatumInt(p.od) * 100000000LL + GetDatumInt(p.konec));
        CAoPracPomerS pomer(1);
        pomer.praczac = p.od;
        pomer.prackon = p.konec;
        EXPECT_EQ(pomer.GetStavDne(den), p.stav);
    }
}

TEST(CAoPracPomerSVztahTest, WholeMonthDaysAndEdgesOfTheMonth)
{
    const COleDateTime prazdne = InitDatumNull();
    struct Pripad
    {
        COleDateTime od;
        COleDateTime konec;
        qint8 stav;
        // The state alone does not tell this. A start on the 1st gives state 1 and still covers
        // the whole month, while an empty start with an end on the 31st gives days 1 to 31 and yet
        // not a whole month.
        bool celyMesic;
        // First and last day worked in the month. Outside the month they form an empty span, 1 to
        // 0 after the end and 32 to 31 before the start, so a loop from first to last runs zero
        // times.
        int prvni;
        int posledni;
        bool odZacatku;
        bool doKonce;
    };
    const Pripad pripady[] = {
        {InitDatum(2009, 3, 1), InitDatum(2009, 3, 31), 3, true, 1, 31, true, true},
        {InitDatum(2009, 3, 2), prazdne, 1, false, 2, 31, false, true},
        {InitDatum(2008, 1, 1), prazdne, 0, true, 1, 31, true, true},
        {InitDatum(2008, 1, 1), InitDatum(2009, 2, 28), -1, false, 1, 0, false, false},
        {InitDatum(2009, 4, 1), prazdne, -2, false, 32, 31, false, false},
        {InitDatum(2008, 1, 1), InitDatum(2009, 3, 30), 2, false, 1, 30, true, false},
        {InitDatum(2009, 3, 1), prazdne, 1, true, 1, 31, true, true},
        {prazdne, InitDatum(2009, 3, 31), 2, false, 1, 31, true, true},
    };
    const CAoObdobi brezen(3, 2009);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(GetDatumInt(p.od) * 100000000LL + GetDatumInt(p.konec));
        CAoPracPomerS pomer(1);
        pomer.praczac = p.od;
        pomer.prackon = p.konec;
        EXPECT_EQ(pomer.GetStavObdobi(brezen), p.stav);
        EXPECT_EQ(pomer.IsCelyMesic(brezen), p.celyMesic);
        // Starting from -1, which is not an expected value, shows whether the call really wrote
        // both outputs.
        int prvni = -1;
        int posledni = -1;
        pomer.GetDnyObdobi(brezen, prvni, posledni);
        EXPECT_EQ(prvni, p.prvni);
        EXPECT_EQ(posledni, p.posledni);
        EXPECT_EQ(pomer.IsOdZacatkuObdobi(brezen), p.odZacatku);
        EXPECT_EQ(pomer.IsDoKonceObdobi(brezen), p.doKonce);
        // Outside the month means a negative state, either ended or not yet begun.
        EXPECT_EQ(pomer.IsMimoObdobi(brezen), p.stav < 0);
    }
}

TEST(CAoPracPomerSVztahTest, InsurancePositionsStartAtTheirOwnDates)
{
    CAoPracPomerS pomer(1);
    // The relation runs from 5 January to 30 June 2009. The insurances bring their own start dates
    // but share this end.
    pomer.praczac = InitDatum(2009, 1, 5);
    pomer.prackon = InitDatum(2009, 6, 30);
    const CAoObdobi unor(2, 2009);
    // Without their dates the insurance positions are "not yet begun".
    EXPECT_EQ(pomer.GetStavNemPojObdobi(unor), -2);
    EXPECT_EQ(pomer.GetStavDuchPojObdobi(unor), -2);
    EXPECT_EQ(pomer.GetStavZdrPojObdobi(unor), -2);
    pomer.nempzac = InitDatum(2009, 2, 3);
    pomer.duchzac = InitDatum(2009, 3, 1);
    pomer.zdrpzac = InitDatum(2009, 1, 5);
    // The same February is seen three ways: sickness insurance begins on the 3rd, pension
    // insurance waits until March, and health insurance has been running since January.
    EXPECT_EQ(pomer.GetStavNemPojObdobi(unor), 1);
    EXPECT_EQ(pomer.GetStavDuchPojObdobi(unor), -2);
    EXPECT_EQ(pomer.GetStavZdrPojObdobi(unor), 0);
    // The relation's end in June closes the insurance as well, although no separate end was set
    // for it.
    EXPECT_EQ(pomer.GetStavZdrPojObdobi(CAoObdobi(6, 2009)), 2);
    EXPECT_EQ(pomer.GetStavZdrPojObdobi(CAoObdobi(7, 2009)), -1);

    // Registration: the later of its own start and the relation's start.
    EXPECT_EQ(pomer.GetStavEvidObdobi(CAoObdobi(1, 2009)), 1);
    pomer.evidzac = InitDatum(2009, 2, 1);
    EXPECT_EQ(pomer.GetStavEvidObdobi(CAoObdobi(1, 2009)), -2);
    EXPECT_EQ(pomer.GetStavEvidObdobi(unor), 1);
    // A registration older than the relation has no effect: the start of 5 January 2009 is later
    // and wins.
    pomer.evidzac = InitDatum(2008, 2, 1);
    EXPECT_EQ(pomer.GetStavEvidObdobi(CAoObdobi(1, 2009)), 1);
}

TEST(CAoPracPomerSVztahTest, LastedOn31August2009AndNoticeGiven)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 1, 1);
    EXPECT_TRUE(pomer.IsTrval31082009());
    // Ending on that very day still counts as having lasted, whereas ending on the 30th does not.
    pomer.prackon = InitDatum(2009, 8, 31);
    EXPECT_TRUE(pomer.IsTrval31082009());
    pomer.prackon = InitDatum(2009, 8, 30);
    EXPECT_FALSE(pomer.IsTrval31082009());
    pomer.praczac = InitDatum(2009, 8, 31);
    pomer.prackon = InitDatum(2009, 8, 31);
    EXPECT_FALSE(pomer.IsTrval31082009()); // begins and ends that day: state 3

    // Without a notice date no notice has been given. Once there is one, its whole month counts:
    // 20 May gives true for May and later, false for April.
    EXPECT_FALSE(pomer.IsVypovedPodana(CAoObdobi(5, 2009)));
    pomer.pracvyp = InitDatum(2009, 5, 20);
    EXPECT_FALSE(pomer.IsVypovedPodana(CAoObdobi(4, 2009)));
    EXPECT_TRUE(pomer.IsVypovedPodana(CAoObdobi(5, 2009)));
    EXPECT_TRUE(pomer.IsVypovedPodana(CAoObdobi(6, 2009)));
}

TEST(CAoPracPomerSVztahTest, StartOfParticipationInTheEntryMonth)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 2);
    pomer.nempzac = InitDatum(2009, 3, 9);
    pomer.duchzac = InitDatum(2009, 3, 16);
    // The sickness insurance start of 9 March wins over the work start on the 2nd and the pension
    // start on the 16th.
    EXPECT_TRUE(
        IsDatumEqual(pomer.GetZacatekUcastiVMesici(CAoObdobi(3, 2009)), InitDatum(2009, 3, 9)));
    // April is not the month of entry, so the answer is an empty date. Callers have to test the
    // status before they use it.
    EXPECT_EQ(pomer.GetZacatekUcastiVMesici(CAoObdobi(4, 2009)).GetStatus(), COleDateTime::null);
    // Pension insurance without sickness insurance starts at its own date.
    pomer.zapoc_mesice = 0x0020;
    EXPECT_TRUE(
        IsDatumEqual(pomer.GetZacatekUcastiVMesici(CAoObdobi(3, 2009)), InitDatum(2009, 3, 16)));
    // A start in another month falls back to the entry and then to the relation's start.
    pomer.zapoc_mesice = 0;
    // April is outside the month asked for. No entry date is set either, so what remains is the
    // start of work on 2 March.
    pomer.nempzac = InitDatum(2009, 4, 1);
    EXPECT_TRUE(
        IsDatumEqual(pomer.GetZacatekUcastiVMesici(CAoObdobi(3, 2009)), InitDatum(2009, 3, 2)));
    pomer.nastzam = InitDatum(2009, 3, 1);
    EXPECT_TRUE(
        IsDatumEqual(pomer.GetZacatekUcastiVMesici(CAoObdobi(3, 2009)), InitDatum(2009, 3, 1)));
    // The entry month is that of the entry into the organisation when there is one.
    pomer.nastzam = InitDatum(2009, 2, 20);
    EXPECT_EQ(pomer.GetZacatekUcastiVMesici(CAoObdobi(3, 2009)).GetStatus(), COleDateTime::null);
    // The sickness start of April still does not fit February, so the answer falls back to the
    // entry date itself.
    EXPECT_TRUE(
        IsDatumEqual(pomer.GetZacatekUcastiVMesici(CAoObdobi(2, 2009)), InitDatum(2009, 2, 20)));
}

// One case for the decisive period: the dates of the relation, the month asked for with the way of
// choosing the window, and the expected result.
struct PomerVztahObdobi
{
    const char* popis;
    COleDateTime praczac;
    COleDateTime prackon;
    CAoObdobi obdobi;
    // False takes the window from the calendar quarter, true counts it in months. In the case by
    // count, 3 and 1 for June 2009 give the three months from 1 March to 31 May, ending one month
    // before June.
    bool podlePoctu;
    int a;
    int b;
    // 1 means that a period was found and 0 that there is none. In the second case the dates
    // expected below are placeholders and are not compared.
    int vysledek;
    qint32 prvni;
    qint32 posledni;
};

TEST(CAoPracPomerSVztahTest, DecisivePeriodOfAverageEarnings)
{
    const COleDateTime prazdne = InitDatumNull();
    // April opens a quarter, so the whole previous quarter is used: January to March. May is
    // already inside its quarter, and the window is just April. The result is then cut to the
    // relation: an end on 10 March shortens the April window, but leaves nothing of the May one,
    // which would begin on 1 April.
    const PomerVztahObdobi pripady[] = {
        {"quarter before",
         InitDatum(2005, 1, 1),
         prazdne,
         {4, 2009},
         false,
         0,
         0,
         1,
         20090101,
         20090331},
        {"first month of the quarter",
         InitDatum(2005, 1, 1),
         prazdne,
         {5, 2009},
         false,
         0,
         0,
         1,
         20090401,
         20090430},
        {"cut at the start",
         InitDatum(2009, 2, 15),
         prazdne,
         {4, 2009},
         false,
         0,
         0,
         1,
         20090215,
         20090331},
        {"by count", InitDatum(2005, 1, 1), prazdne, {6, 2009}, true, 3, 1, 1, 20090301, 20090531},
        {"cut at the end",
         InitDatum(2005, 1, 1),
         InitDatum(2009, 3, 10),
         {4, 2009},
         false,
         0,
         0,
         1,
         20090101,
         20090310},
        {"would begin after the end",
         InitDatum(2005, 1, 1),
         InitDatum(2009, 3, 10),
         {5, 2009},
         false,
         0,
         0,
         0,
         0,
         0},
        {"two months after the end",
         InitDatum(2005, 1, 1),
         InitDatum(2009, 3, 10),
         {6, 2009},
         false,
         0,
         0,
         0,
         0,
         0},
        {"not yet begun", InitDatum(2009, 4, 1), prazdne, {4, 2009}, false, 0, 0, 0, 0, 0},
        {"begins in the month before",
         InitDatum(2009, 3, 20),
         prazdne,
         {4, 2009},
         false,
         0,
         0,
         1,
         20090320,
         20090331},
    };
    for (const PomerVztahObdobi& p : pripady) {
        SCOPED_TRACE(p.popis);
        CAoPracPomerS pomer(1);
        pomer.praczac = p.praczac;
        pomer.prackon = p.prackon;
        COleDateTime prvni = InitDatumNull();
        COleDateTime posledni = InitDatumNull();
        // The result must match before the dates are looked at, so a wrong answer ends the test
        // instead of leading to misleading date failures.
        ASSERT_EQ(pomer.GetRozhodneObdobiPrumer(p.obdobi, prvni, posledni, p.podlePoctu, p.a, p.b),
                  p.vysledek);
        if (p.vysledek == 1) {
            EXPECT_EQ(GetDatumInt(prvni), p.prvni);
            EXPECT_EQ(GetDatumInt(posledni), p.posledni);
        }
    }
}

TEST(CAoPracPomerSVztahTest, DecisivePeriodOfSicknessBenefits)
{
    struct Pripad
    {
        const char* popis;
        COleDateTime nempzac;
        COleDateTime prackon;
        // Changes the length of the window: with the code of the foster parent case it is the one
        // month before, April 2005, in place of twelve.
        quint16 plzak;
        CAoObdobi obdobi;
        int vysledek;
        qint32 prvni;
        qint32 posledni;
    };
    const COleDateTime prazdne = InitDatumNull();
    // For May 2005 the window is the twelve months before, 1 May 2004 to 30 April 2005, while the
    // 2003 cases still go by quarters. The end of the relation acts differently in the two: an end
    // on 14 February 2005 keeps the month to the 28th, but one on 14 February 2003 cuts the
    // quarter on the 14th.
    const Pripad pripady[] = {
        {"twelve months", InitDatum(2000, 1, 1), prazdne, 0, {5, 2005}, 1, 20040501, 20050430},
        {"foster parent", InitDatum(2000, 1, 1), prazdne, 0x0B07, {5, 2005}, 1, 20050401, 20050430},
        {"cut at the insurance start",
         InitDatum(2004, 11, 10),
         prazdne,
         0,
         {5, 2005},
         1,
         20041110,
         20050430},
        {"ended",
         InitDatum(2000, 1, 1),
         InitDatum(2005, 2, 14),
         0,
         {5, 2005},
         1,
         20040501,
         20050228},
        {"ended before the window",
         InitDatum(2004, 8, 1),
         InitDatum(2004, 9, 30),
         0,
         {12, 2005},
         0,
         0,
         0},
        {"quarter, first month",
         InitDatum(2000, 1, 1),
         prazdne,
         0,
         {5, 2003},
         1,
         20030401,
         20030430},
        {"quarter", InitDatum(2000, 1, 1), prazdne, 0, {4, 2003}, 1, 20030101, 20030331},
        {"quarter cut at the end",
         InitDatum(2000, 1, 1),
         InitDatum(2003, 2, 14),
         0,
         {4, 2003},
         1,
         20030101,
         20030214},
        {"quarter after the end",
         InitDatum(2000, 1, 1),
         InitDatum(2003, 2, 14),
         0,
         {7, 2003},
         0,
         0,
         0},
        {"no insurance start", prazdne, prazdne, 0, {5, 2005}, 0, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        CAoPracPomerS pomer(1);
        // The relation starts well before each window, so a later beginning can come just from the
        // sickness insurance date.
        pomer.praczac = InitDatum(2000, 1, 1);
        pomer.nempzac = p.nempzac;
        pomer.prackon = p.prackon;
        pomer.plzak_kod = p.plzak;
        COleDateTime prvni = InitDatumNull();
        COleDateTime posledni = InitDatumNull();
        ASSERT_EQ(pomer.GetRozhodneObdobiNemoc(p.obdobi, prvni, posledni), p.vysledek);
        if (p.vysledek == 1) {
            EXPECT_EQ(GetDatumInt(prvni), p.prvni);
            EXPECT_EQ(GetDatumInt(posledni), p.posledni);
        }
    }
}

TEST(CAoPracPomerSVztahTest, ParticipationSettersWriteTheirBitsOnly)
{
    CAoPracPomerS pomer(1);
    // All sixteen bits are set first, so the check shows both what the setter clears and what it
    // leaves.
    pomer.zapoc_mesice = 0xF000 | 0x0FFF;
    CAoPracPomerS::PriznakyUcasti priznaky;
    pomer.SetPriznakyUcasti(priznaky);
    // Every box in its default state; 0x1000 cleared, 0x2000 to 0x8000 kept.
    EXPECT_EQ(pomer.zapoc_mesice, 0xE000);

    // This mix of true and false sets all twelve low bits. Some of them stand for a box being off:
    // socialni set to false is what sets bit 0x0001.
    priznaky = {false, false, false, true, false, false, true, true, true, true, true, false};
    pomer.SetPriznakyUcastiMM(priznaky, 2500);
    EXPECT_EQ(pomer.zapoc_mesice, 0xE000 | 0x0FFF);
    EXPECT_EQ(pomer.proc_mm, 2500);

    // The holiday flag owns bit 0x1000 alone: it takes 0xEFFF to 0xFFFF and back without touching
    // its neighbours.
    pomer.SetNahradaSvatek(true);
    EXPECT_EQ(pomer.zapoc_mesice, 0xFFFF);
    pomer.SetNahradaSvatek(false);
    EXPECT_EQ(pomer.zapoc_mesice, 0xEFFF);

    pomer.zapoc_mucast = 0xFF00;
    // The three flags go to bits 0, 1 and 2 in order, so true, false, true gives 0x5. The high
    // byte stays.
    pomer.SetTypUcasti(true, false, true);
    EXPECT_EQ(pomer.zapoc_mucast, 0xFF05);
}

TEST(CAoPracPomerSVztahTest, KindAndParticipationSicknessFollowsSocialBefore2009)
{
    CAoPracPomerS::PriznakyUcasti priznaky;
    priznaky.socialni = false;
    priznaky.nemocenske = true;
    CAoPracPomerS pomer(1);
    // For December 2008 the sickness choice is overridden: social insurance is off, so both bits
    // 0x0001 and 0x0020 are set, although nemocenske is true. For January 2009 the two are
    // independent and just 0x0001 is set.
    pomer.SetDruhUcast(kProsinec2008, 3, 7, priznaky, false, true, false, 100);
    EXPECT_EQ(pomer.druh, 3);
    EXPECT_EQ(pomer.druh07, 7);
    EXPECT_EQ(pomer.zapoc_mesice & 0x0021, 0x0021);
    EXPECT_EQ(pomer.zapoc_mucast & 0x7, 0x2);
    EXPECT_EQ(pomer.proc_mm, 100);
    pomer.SetDruhUcast(kLeden2009, 3, 7, priznaky, false, true, false, 100);
    EXPECT_EQ(pomer.zapoc_mesice & 0x0021, 0x0001);
}

TEST(CAoPracPomerSVztahTest, StandingAndHolidayFlagSetters)
{
    CAoPracPomerS pomer(1);
    pomer.zapoc_trvale = 0x1042; // bits that neither group setter writes
    // Ten flags go in, but nine bits are set (0x0FBC). The tenth, 0x0001, is stored the other way
    // round: it is set when its flag is false, as the next call shows.
    pomer.SetPriznakyTrvale(true, true, true, true, true, true, true, true, true, true);
    EXPECT_EQ(pomer.zapoc_trvale, 0x1042 | 0x0FBC);
    pomer.SetPriznakyTrvale(false, false, false, false, false, false, false, false, false, false);
    EXPECT_EQ(pomer.zapoc_trvale, 0x1042 | 0x0001);
    // The second setter covers six flags: five set the bits 0x0BA0, and the sixth clears the
    // inverted 0x0001 left by the call before.
    pomer.SetPriznakyTrvale2(true, true, true, true, true, true);
    EXPECT_EQ(pomer.zapoc_trvale, 0x1042 | 0x0BA0);

    pomer.flg_dovolena = 0xFF00 | 0x08;
    // The first, third and fourth flags give 0x01, 0x04 and 0x10, together 0x15. Bit 0x08 belongs
    // to none of the four and has to stay.
    pomer.SetNarokDovolene(40, 20, 20, true, false, true, true);
    EXPECT_EQ(pomer.flg_dovolena, 0xFF00 | 0x08 | 0x15);
    EXPECT_EQ(pomer.narokdovol, 40);
    EXPECT_EQ(pomer.narokzakld, 20);
    EXPECT_EQ(pomer.narokdodat, 20);
    // Sets the same four flags without the entitlement figures. The bits of flags that are now
    // false are cleared, not left over from before.
    pomer.SetPriznakyDovolene(false, true, false, false);
    EXPECT_EQ(pomer.flg_dovolena, 0xFF00 | 0x08 | 0x02);

    // A week is five days: 480 * 5 = 2400.
    pomer.stan_pdoba = 480;
    EXPECT_EQ(pomer.GetStanPDobaTyden(), 2400);
    // -1 marks a daily time that is not set. It is passed through as -1 and not multiplied to -5,
    // so a caller can test the weekly value the same way.
    pomer.SetStanPDoba(-1);
    EXPECT_EQ(pomer.GetStanPDoba(), -1);
    EXPECT_EQ(pomer.GetStanPDobaTyden(), -1);
}

TEST(CAoPracPomerSVztahTest, FormSettersCopyTheirFieldsAndNothingElse)
{
    // Every bit of the three flag words is set in the source, so what arrives in the target shows
    // exactly which bits a setter copies.
    CAoPracPomerS zdroj(9);
    zdroj.druh = 3;
    zdroj.zapoc_mesice = 0xFFFF;
    zdroj.zapoc_trvale = 0xFFFF;
    zdroj.flg_dovolena = 0xFFFF;
    zdroj.priorit = 2;
    zdroj.praczac = InitDatum(2009, 3, 1);
    zdroj.kzam = QStringLiteral("232110");
    zdroj.platovy_stupen = 7;
    zdroj.cizi_pojist_id = 4;
    zdroj.narokdovol = 40;
    zdroj.vycerppocmes = 5;

    CAoPracPomerS pomer(1);
    // Number, kind and participation bits are left out, as they have setters of their own. From
    // zapoc_trvale come the bits 0x1042, which the group setters leave alone, and from
    // flg_dovolena the four holiday flags 0x17.
    pomer.SetUdaje(zdroj);
    EXPECT_EQ(pomer.cislo_pp, 1);
    EXPECT_EQ(pomer.druh, 0);
    EXPECT_EQ(pomer.zapoc_mesice, 0);
    EXPECT_EQ(pomer.zapoc_trvale, 0x1042);
    EXPECT_EQ(pomer.flg_dovolena, 0x17);
    EXPECT_EQ(pomer.priorit, 2);
    EXPECT_TRUE(IsDatumEqual(pomer.praczac, zdroj.praczac));
    EXPECT_EQ(pomer.kzam, zdroj.kzam);
    EXPECT_EQ(pomer.narokdovol, 40);
    // The figure of days used is not form data. It keeps the target's 0 although the source holds
    // 5.
    EXPECT_EQ(pomer.vycerppocmes, 0);

    CAoPracPomerS platove(1);
    // The pay form copies a smaller set: grade step, foreign insurer, job code and three flag
    // bits. Dates, priority and holiday entitlement stay as they were in the target.
    platove.SetPlatoveUdaje(zdroj);
    EXPECT_EQ(platove.zapoc_mesice, 0x1000);
    EXPECT_EQ(platove.zapoc_trvale, 0x1002);
    EXPECT_EQ(platove.platovy_stupen, 7);
    EXPECT_EQ(platove.cizi_pojist_id, 4);
    EXPECT_EQ(platove.kzam, zdroj.kzam);
    EXPECT_EQ(platove.priorit, 0);
    EXPECT_EQ(platove.praczac.GetStatus(), COleDateTime::null);
    EXPECT_EQ(platove.narokdovol, 0);
}

TEST(CAoPracPomerSVztahTest, EqualityCoversTheRowsWhileTheRowTestDoesNot)
{
    CAoPracPomerS a(1);
    a.praczac = InitDatum(2009, 3, 1);
    CAoPracPomerS b = a;
    EXPECT_TRUE(a.IsEqual(b));
    CAoPomerMesS radek;
    radek.mesic = 903;
    b.AddMesRadek(radek);
    // IsStejnyZaznam compares the relation's own fields, which tells whether its row needs an
    // update. IsEqual looks at the month rows and practice periods as well, so the two answers
    // differ here.
    EXPECT_TRUE(a.IsStejnyZaznam(b));
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.AddPraxe(CAoPomerPraxS());
    EXPECT_TRUE(a.IsStejnyZaznam(b));
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.funkce = QStringLiteral("mzdová účetní");
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(CAoPracPomerSVztahTest, NumberingAndTheTwoOrders)
{
    CAoPracPomerS novy(0);
    const quint16 nejvyssi = 4;
    // The argument is the highest number in use, so 4 gives 5. A null pointer means there is none
    // yet, and numbering starts at 1.
    novy.AssignCisloPP(&nejvyssi);
    EXPECT_EQ(novy.cislo_pp, 5);
    novy.AssignCisloPP(nullptr); // a numbered relation keeps its number
    EXPECT_EQ(novy.cislo_pp, 5);
    CAoPracPomerS prvni(0);
    prvni.AssignCisloPP(nullptr);
    EXPECT_EQ(prvni.cislo_pp, 1);

    EXPECT_TRUE(CAoPracPomerS(1).IsPredCislem(CAoPracPomerS(2)));
    // Number 0 is a relation not numbered yet and comes after 7. Two such relations are not before
    // each other, which a strict order needs.
    EXPECT_TRUE(CAoPracPomerS(7).IsPredCislem(CAoPracPomerS(0)));
    EXPECT_FALSE(CAoPracPomerS(0).IsPredCislem(CAoPracPomerS(7)));
    EXPECT_FALSE(CAoPracPomerS(0).IsPredCislem(CAoPracPomerS(0)));

    const auto pomer = [](quint16 cislo, COleDateTime od, COleDateTime konec) {
        CAoPracPomerS p(cislo);
        p.praczac = od;
        p.prackon = konec;
        return p;
    };
    const COleDateTime prazdne = InitDatumNull();
    // The order by dates puts ended relations before open ones, the earlier end first. Open ones
    // go the other way, with the later start first: February 2009 before February 2008. The
    // numbers 5 and 1 of the ended ones run against their order, so they cannot be what decides.
    const CAoPracPomerS ukoncenyDrive = pomer(5, InitDatum(2005, 1, 1), InitDatum(2008, 5, 31));
    const CAoPracPomerS ukoncenyPozdeji = pomer(1, InitDatum(2009, 1, 1), InitDatum(2009, 5, 31));
    const CAoPracPomerS trvajiciPozdejsi = pomer(2, InitDatum(2009, 2, 1), prazdne);
    const CAoPracPomerS trvajiciDrivejsi = pomer(3, InitDatum(2008, 2, 1), prazdne);
    const CAoPracPomerS trvajiciStejny = pomer(4, InitDatum(2008, 2, 1), prazdne);
    EXPECT_LT(ukoncenyDrive.CompareDatumy(ukoncenyPozdeji), 0);
    EXPECT_LT(ukoncenyPozdeji.CompareDatumy(trvajiciPozdejsi), 0);
    EXPECT_LT(trvajiciPozdejsi.CompareDatumy(trvajiciDrivejsi), 0);
    EXPECT_LT(trvajiciStejny.CompareDatumy(trvajiciDrivejsi), 0); // higher number first
    EXPECT_GT(trvajiciDrivejsi.CompareDatumy(trvajiciStejny), 0);
    EXPECT_EQ(trvajiciStejny.CompareDatumy(trvajiciStejny), 0);
}

TEST(CAoPracPomerSVztahTest, ListTexts)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 5);
    pomer.nastzam = InitDatum(2009, 3, 1);
    pomer.kzam = QStringLiteral("41110");
    pomer.funkce = QStringLiteral("účetní");
    CAoPracPomerS::Udaje udaje;
    // Old text is placed in the end date to show that an empty date overwrites it. Otherwise a
    // reused structure would show the end of another relation.
    udaje.prackon = QStringLiteral("x");
    // The name of the job is passed in by the caller, because the record itself holds just the
    // code.
    pomer.FormatUdaje(udaje, QStringLiteral("Úředník"));
    EXPECT_EQ(udaje.praczac, FormatDatum(pomer.praczac));
    EXPECT_FALSE(udaje.praczac.isEmpty());
    EXPECT_TRUE(udaje.prackon.isEmpty());
    EXPECT_EQ(udaje.kzam, QStringLiteral("41110"));
    EXPECT_EQ(udaje.kzamNazev, QStringLiteral("Úředník"));
    EXPECT_EQ(udaje.nastzam, FormatDatum(pomer.nastzam));
    EXPECT_EQ(udaje.funkce, QStringLiteral("účetní"));
}

TEST(CAoPracPomerSVztahTest, YearsNotCreditedForEducation)
{
    struct Pripad
    {
        quint16 trida;
        const char* pismeno;
        quint8 roky;
    };
    // The years depend on pay class and education letter together: M gives 5 in class 11, while H
    // gives 3 in class 9. The pairs with class 0, 5 or 17 give 0, and so does an unknown, empty,
    // doubled or lower-case letter.
    const Pripad pripady[] = {
        {11, "M", 5}, {16, "A", 9}, {11, "R", 2},  {10, "N", 1}, {9, "H", 3}, {6, "D", 2},
        {8, "C", 4},  {9, "K", 2},  {10, "J", 5},  {5, "A", 0},  {0, "A", 0}, {17, "A", 0},
        {11, "X", 0}, {11, "", 0},  {11, "MM", 0}, {11, "m", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.trida << " " << p.pismeno);
        EXPECT_EQ(CAoPracPomerS::GetKraceniVzdelaniZkratka(p.trida, QString::fromLatin1(p.pismeno)),
                  p.roky);
    }

    DataCacheFake cache;
    // The key is the item code 14 * 256 + 3, and the cache turns it into the letter M. With pay
    // class 11 that gives 5, the same as the first pair of the table above. A code without an item
    // leaves no letter and gives 0.
    cache.zkratky.insert(14 * 256 + 3, QStringLiteral("M"));
    CAoPracPomerS pomer(1);
    pomer.platova_trida = 11;
    EXPECT_EQ(pomer.GetKraceniVzdelani(cache, 14 * 256 + 3), 5);
    EXPECT_EQ(pomer.GetKraceniVzdelani(cache, 14 * 256 + 4), 0); // no such item
}

TEST(CAoPracPomerSVztahTest, TotalPracticeDeductsTheEducationOfTheLastPeriodInTime)
{
    CAoPracPomerS pomer(1);
    // The outputs start at -1 to prove that a relation without practice periods writes 0 to both
    // instead of leaving them alone.
    int roky = -1;
    int dny = -1;
    pomer.GetPraxeRokyDny(roky, dny);
    EXPECT_EQ(roky, 0);
    EXPECT_EQ(dny, 0);

    // Numbered against their time order: the latest period is number 1.
    pomer.AddPraxe(false, 1, "C", "", "", InitDatum(2005, 1, 1), InitDatum(2005, 4, 10), 0, 0, 100,
                   2);
    pomer.AddPraxe(false, 2, "B", "", "", InitDatum(2002, 1, 1), InitDatum(2003, 5, 15), 0, 0, 500,
                   0);
    pomer.AddPraxe(false, 3, "A", "", "", InitDatum(2000, 1, 1), InitDatum(2001, 2, 3), 0, 0, 400,
                   0);
    // The sum is 100 + 500 + 400 = 1000 days, less 2 years of 365 days for education, which leaves
    // 270. The deduction comes from period 1, the latest in time. Taking it from the highest
    // number, 3, would deduct nothing and give 2 years and 270 days.
    pomer.GetPraxeRokyDny(roky, dny);
    EXPECT_EQ(roky, 0);
    EXPECT_EQ(dny, 270);

    // Now 100 + 900 + 400 = 1400 days less 730 is 670, which splits into 1 year and 305 days.
    pomer.FindPraxe(2)->delka_dny = 900;
    pomer.GetPraxeRokyDny(roky, dny);
    EXPECT_EQ(roky, 1);
    EXPECT_EQ(dny, 670 - 365);
}

TEST(CAoPracPomerSVztahTest, PracticeEntriesAddedFoundAndRemoved)
{
    CAoPracPomerS pomer(1);
    // Number 0 asks for the next free number, here 1. The leading true is stored as marker 1.
    CAoPomerPraxS* prvni =
        pomer.AddPraxe(true, 0, "Firma", "Pozice", "41110", InitDatum(2001, 1, 1),
                       InitDatum(2001, 12, 31), 3590, 5632, 365, 0);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->cislo, 1);
    EXPECT_EQ(prvni->znacka, 1u);
    EXPECT_EQ(prvni->zamestnavatel, QStringLiteral("Firma"));
    EXPECT_EQ(prvni->delka_dny, 365);
    // A number in use is not inserted again.
    EXPECT_EQ(pomer.AddPraxe(true, 1, "Jiná", "", "", InitDatumNull(), InitDatumNull(), 0, 0, 0, 0),
              nullptr);
    EXPECT_EQ(pomer.praxe.size(), 1u);

    CAoPomerPraxS kopie = *prvni;
    // With its number reset to 0 the copy gets the next one, 2. Its marker comes from the flag
    // passed to InsertPraxe, so it ends as 0 although the copied period had 1.
    kopie.cislo = 0;
    CAoPomerPraxS* druhy = pomer.InsertPraxe(false, kopie);
    ASSERT_NE(druhy, nullptr);
    EXPECT_EQ(druhy->cislo, 2);
    EXPECT_EQ(druhy->znacka, 0u);

    const CAoPracPomerS& konstantni = pomer;
    // The const search returns the stored period itself, not a copy, and null when the number is
    // absent. FindPraxePos reports the same absence with the end position.
    EXPECT_EQ(konstantni.FindPraxe(2), druhy);
    EXPECT_EQ(konstantni.FindPraxe(3), nullptr);
    EXPECT_EQ(&*pomer.FindPraxePos(2), druhy);
    EXPECT_EQ(pomer.FindPraxePos(3), pomer.praxe.end());
    pomer.RemovePraxe(3); // absent: nothing happens
    pomer.RemovePraxe(1);
    EXPECT_EQ(pomer.FindPraxe(1), nullptr);
    EXPECT_EQ(pomer.praxe.size(), 1u);
}

TEST(CAoPracPomerSVztahTest, JobClassificationGroups)
{
    using Skupina = bool (CAoPracPomerS::*)() const;
    // Group n stands at index n - 1, which the loop below relies on.
    const Skupina skupiny[] = {&CAoPracPomerS::IsKzamSkupina1, &CAoPracPomerS::IsKzamSkupina2,
                               &CAoPracPomerS::IsKzamSkupina3, &CAoPracPomerS::IsKzamSkupina4,
                               &CAoPracPomerS::IsKzamSkupina5, &CAoPracPomerS::IsKzamSkupina6,
                               &CAoPracPomerS::IsKzamSkupina7, &CAoPracPomerS::IsKzamSkupina8};
    struct Pripad
    {
        const char* kzam;
        int skupina; // 0: none
    };
    // The code is read from the leading digits: blanks before it and text after it do not matter,
    // so "232110x" still falls into group 1. It has to match in full: "2321" belongs nowhere, and
    // neighbours may differ, as 121163 is in group 1 but 121166 in group 5.
    const Pripad pripady[] = {
        {"232110", 1},  {"232110 lékař", 1}, {"  121163", 1}, {"121166", 5}, {"131954", 2},
        {"334112", 3},  {"334113", 0},       {"348221", 4},   {"419095", 5}, {"933990", 6},
        {"512221", 7},  {"514410", 8},       {"", 0},         {"lékař", 0},  {"0", 0},
        {"232110x", 1}, {"2321", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kzam);
        CAoPracPomerS pomer(1);
        pomer.kzam = QString::fromUtf8(p.kzam);
        // All eight predicates are asked for each code, which also proves that no code of the
        // table falls into two groups.
        for (int s = 1; s <= 8; ++s)
            EXPECT_EQ((pomer.*skupiny[s - 1])(), s == p.skupina) << "group " << s;
    }
}

} // namespace

namespace {

TEST(CAoPracPomerSVztahTest, RecordFromNumberFlagsAndKinds)
{
    // The arguments are number, incompleteness mark, priority and the kinds of the old and the new
    // table. The stored 53 reads as 3 for 2008, while 7 answers for 2009.
    const CAoPracPomerS pomer(3, -1, 2, 53, 7);
    EXPECT_EQ(pomer.cislo_pp, 3);
    EXPECT_EQ(pomer.logicky_neuplny, -1);
    EXPECT_EQ(pomer.priorit, 2);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(12, 2008)), 3);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(1, 2009)), 7);
    CAoPracPomerS prazdny(3);
    prazdny.SetDruhy(53, 7);
    prazdny.logicky_neuplny = -1;
    prazdny.priorit = 2;
    // Full equality shows that the long constructor sets nothing beyond what the short one and
    // these three steps set.
    EXPECT_TRUE(pomer.IsEqual(prazdny));
}

} // namespace
