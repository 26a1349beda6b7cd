/*
 * Checks how a wage item orders, matches, decodes and sums itself, on items built in memory. The
 * list tests go through InsertMzda, FindMzda and FindMzdaIter, which work on a plain std::list
 * kept in key order: odkud first, then kod, then cislo. The other tests set public fields directly
 * and call the item's own methods. Where a test walks a table, a further case is one more row.
 */
#include "common/CBoMzdaS.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"

#include <gtest/gtest.h>
#include <list>
#include <tuple>
#include <vector>

namespace {

// Gives the amount and the three key parts and leaves the fields between them at zero. The
// constructor checks the code, so a refused one throws from here.
CBoMzdaS polozka(quint8 odkud, quint16 kod, quint8 cislo, qint32 hodnota = 0)
{
    return CBoMzdaS(hodnota, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, cislo);
}

using Klic = std::tuple<int, int, int>;

// Reduces the list to its keys in list order, so one comparison checks both content and sequence.
// The small integers widen to int, which makes a failure print numbers instead of characters.
std::vector<Klic> klice(const std::list<CBoMzdaS>& seznam)
{
    std::vector<Klic> result;
    for (const CBoMzdaS& p : seznam)
        result.emplace_back(p.odkud, p.kod, p.cislo);
    return result;
}

TEST(CBoMzdaSTest, ListOrderPutsUnnumberedItemsAfterTheNumberedOnes)
{
    std::list<CBoMzdaS> seznam;
    // The keys come in scrambled on purpose. 1/1000/1 goes in first and must end last, and
    // 0/1000/2 must land in front of the 0/1000/0 already there, because number 0 sorts behind
    // every number of its code.
    for (const Klic& k : {Klic{1, 1000, 1}, Klic{0, 1000, 0}, Klic{0, 1000, 2}, Klic{0, 1000, 1},
                          Klic{0, 1100, 1}}) {
        const auto [o, k2, c] = k;
        const CBoMzdaS p = polozka(quint8(o), quint16(k2), quint8(c));
        // Placed by the order alone: the first element that sorts after it.
        auto misto = seznam.begin();
        // The element in the list is asked whether it comes after the new one. insert puts the
        // item in front of misto, so reaching end() appends it, which also covers the empty list
        // of the first pass.
        while (misto != seznam.end() && !misto->IsAfter(p))
            ++misto;
        seznam.insert(misto, p);
    }
    EXPECT_EQ(
        klice(seznam),
        (std::vector<Klic>{{0, 1000, 1}, {0, 1000, 2}, {0, 1000, 0}, {0, 1100, 1}, {1, 1000, 1}}));
}

TEST(CBoMzdaSTest, InsertionNumbersAfterThePredecessorOfTheSameCode)
{
    std::list<CBoMzdaS> seznam;
    // Number 0 asks for the next free number. As 0 sorts last within its code, the predecessor
    // carries the highest number: none gives 1, then 1 gives 2.
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 0))->cislo, 1);
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 0))->cislo, 2);
    // An item that is there already is not added twice.
    const auto existujici = InsertMzda(seznam, polozka(0, 1000, 2, 77));
    // The 77 passed in is dropped: the iterator returned leads to the stored 0/1000/2, whose
    // amount is still 0.
    EXPECT_EQ(existujici->hodnota, 0);
    EXPECT_EQ(seznam.size(), 2u);
    InsertMzda(seznam, polozka(0, 1000, 3));
    // Another code behind 1000/3 starts at 1.
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 2000, 0))->cislo, 1);
    // The first element is compared too.
    EXPECT_EQ(InsertMzda(seznam, polozka(0, 1000, 1, 8))->hodnota, 0);
    // The four are 1000/1, 1000/2, 1000/3 and 2000/1; the two repeated keys added nothing.
    EXPECT_EQ(seznam.size(), 4u);
}

TEST(CBoMzdaSTest, EqualityByKeyAndByEveryField)
{
    CBoMzdaS a = polozka(0, 1000, 1, 5);
    CBoMzdaS b = a;
    EXPECT_TRUE(a.IsEqualAll(b));
    // This field is outside the key, so IsEqual stays true while IsEqualAll turns false. The value
    // exceeds the signed 32-bit range, so the field has to remain unsigned.
    b.cislo_zakazka = 4000000000u;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqualAll(b));
}

TEST(CBoMzdaSTest, CodesNoItemMayHaveAreRefused)
{
    // 999 lies just below the lowest code used here, 1000. 7000 and 9999 are the ends of a refused
    // block, whose neighbours 6999 and 10000 must still construct.
    for (quint16 kod : {quint16(999), quint16(7000), quint16(9999)})
        EXPECT_THROW(polozka(0, kod, 1), CZulpasException) << kod;
    EXPECT_NO_THROW(polozka(0, 6999, 1));
    EXPECT_NO_THROW(polozka(0, 10000, 1));
}

TEST(CBoMzdaSTest, KeyWithWildcardsMatchesOnEitherSide)
{
    const CBoMzdaS p = polozka(2, 1500, 3);
    // In a key, origin 100, code 0 and number 0 each stand for any value. Origin 0 is not a
    // wildcard, it is an origin like the others.
    EXPECT_TRUE(p.MatchKlic(100, 0, 0));
    EXPECT_TRUE(p.MatchKlic(2, 1500, 3));
    EXPECT_FALSE(p.MatchKlic(1, 1500, 3));
    EXPECT_FALSE(p.MatchKlic(2, 1400, 0));
    EXPECT_FALSE(p.MatchKlic(2, 1500, 4));
    // The item's own unnumbered state matches any number.
    EXPECT_TRUE(polozka(2, 1500, 0).MatchKlic(2, 1500, 9));

    // pred says that the key lies before the item, za that it lies behind it. Both are false when
    // the key matches.
    struct Pripad
    {
        quint8 o;
        quint16 k;
        quint8 c;
        bool pred;
        bool za;
    };
    // The parts weigh in the order origin, code, number: 3/1000/1 is behind 2/1500/3 despite its
    // lower code, and 2/1400/9 is before it despite its higher number. A wildcard part is passed
    // over, so for 100/1500/2 the number decides, and 2 is before 3.
    for (const Pripad& t : {Pripad{1, 1500, 3, true, false}, Pripad{3, 1000, 1, false, true},
                            Pripad{2, 1400, 9, true, false}, Pripad{2, 1600, 1, false, true},
                            Pripad{2, 1500, 2, true, false}, Pripad{2, 1500, 4, false, true},
                            Pripad{2, 1500, 3, false, false}, Pripad{2, 1500, 0, false, false},
                            Pripad{100, 1500, 2, true, false}}) {
        EXPECT_EQ(p.IsKlicPred(t.o, t.k, t.c), t.pred) << int(t.o) << " " << t.k << " " << int(t.c);
        EXPECT_EQ(p.IsKlicZa(t.o, t.k, t.c), t.za) << int(t.o) << " " << t.k << " " << int(t.c);
    }
}

TEST(CBoMzdaSTest, FindMzdaTakesWildcardsOnTheKeySideOnly)
{
    std::list<CBoMzdaS> seznam{polozka(0, 1100, 1, 1), polozka(1, 1000, 1, 2),
                               polozka(2, 1000, 0, 3)};
    ASSERT_NE(FindMzda(seznam, 100, 1000, 0), nullptr);
    // 0/1100/1 is skipped for its code, so the first item with code 1000 is the one of origin 1,
    // amount 2.
    EXPECT_EQ(FindMzda(seznam, 100, 1000, 0)->hodnota, 2);
    EXPECT_EQ(FindMzda(seznam, 0, 0, 0)->hodnota, 1);
    // The item's number 0 is compared as it stands.
    EXPECT_EQ(FindMzda(seznam, 2, 1000, 1), nullptr);
    // The iterator form reports a miss with end(), the pointer form with nullptr. The only item of
    // origin 0 has code 1100, so nothing fits here.
    EXPECT_EQ(FindMzdaIter(seznam, 0, 1000, 0), seznam.end());
    // A search from a position goes on behind it.
    const auto prvni = FindMzdaIter(seznam, 100, 1000, 0);
    // The start of the range is itself examined: the item found is the one at std::next(prvni).
    // Without the step, a loop over all matches would get the same item again.
    EXPECT_EQ(FindMzda(std::next(prvni), seznam.end(), 100, 1000, 0)->hodnota, 3);
}

TEST(CBoMzdaSTest, ValueByMask)
{
    CBoMzdaS p = polozka(0, 1000, 1, 500);
    // One 32-bit field carries two signed 16-bit numbers: 0xFFFD read as signed is -3. The masks
    // below pick the whole field or one of its halves.
    p.pocjed = qint32(0xFFFD0007u); // high half -3, low half 7
    p.sazba = qint32(0x0002FFFFu);  // high half 2, low half -1
    p.pocdal = 40;
    p.cislo_stred = qint32(0xFFFF0004u);
    p.cislo_cinnost = 11;
    p.cislo_zakazka = 12;
    p.cislo_obj = 978;
    p.cislo_zdroj = 13;
    struct Pripad
    {
        qint32 maska;
        qint32 hodnota;
    };
    // Mask 0x4 adds the whole fields, -196601 + 196607 = 6, and 0x20000000 adds hodnota and
    // pocdal, 500 + 40. Mask 0 gives 0, while combined bits such as 3 or 0x30 give -1. As -1 is
    // also a proper value, for instance under 0x80, the result alone does not show that a mask
    // went unanswered.
    for (const Pripad& t : {Pripad{0, 0},
                            Pripad{0x1, qint32(0xFFFD0007u)},
                            Pripad{0x2, qint32(0x0002FFFFu)},
                            Pripad{0x4, qint32(0xFFFD0007u) + qint32(0x0002FFFFu)},
                            Pripad{0x8, 7},
                            Pripad{0x10, -3},
                            Pripad{0x20, 500},
                            Pripad{0x80, -1},
                            Pripad{0x100, 2},
                            Pripad{0x200, qint32(0xFFFF0004u)},
                            Pripad{0x400, 11},
                            Pripad{0x800, 12},
                            Pripad{0x1000, 4},
                            Pripad{0x2000, -1},
                            Pripad{0x100000, 40},
                            Pripad{0x200000, 0},
                            Pripad{0x400000, -6},
                            Pripad{0x1000000, 978},
                            Pripad{0x2000000, 978},
                            Pripad{0x4000000, 0},
                            Pripad{0x8000000, 40},
                            Pripad{0x10000000, 13},
                            Pripad{0x20000000, 540},
                            Pripad{0x40, -1},
                            Pripad{3, -1},
                            Pripad{0x30, -1}})
        EXPECT_EQ(p.GetHodnota(t.maska), t.hodnota) << std::hex << t.maska;
}

TEST(CBoMzdaSTest, ShareOfRateRoundsHalfAwayFromZero)
{
    CBoMzdaS p = polozka(0, 1000, 1, 10000);
    // The share is sazba / hodnota x 10000, here 1250 / 10000 x 10000 = 1250.
    p.sazba = 1250;
    EXPECT_EQ(p.GetPodilSazby(), 1250);
    // hodnota is the divisor, so zero needs an answer of its own: 0.
    p.hodnota = 0;
    EXPECT_EQ(p.GetPodilSazby(), 0);
    // 1/3 x 10000 = 3333.33; 1/8 x 10000 = 1250; 5/20000 x 10000 = 2.5 gives 3, negative -3.
    p.hodnota = 3;
    p.sazba = 1;
    EXPECT_EQ(p.GetPodilSazby(), 3333);
    p.hodnota = 20000;
    // 2.5 is an exact tie. Rounding to even would give 2, and adding 0.5 before rounding down
    // would turn -2.5 into -2, so these two rows fix the rule for both signs.
    p.sazba = 5;
    EXPECT_EQ(p.GetPodilSazby(), 3);
    p.sazba = -5;
    EXPECT_EQ(p.GetPodilSazby(), -3);
}

TEST(CBoMzdaSTest, CurrencyAmountSplitsIntoWholeAndFraction)
{
    CBoMzdaS p = polozka(0, 1000, 1);
    p.pocdal = qint32(0x00050000); // high half kept
    // The amount comes in ten-thousandths: 123456789 = 12345 x 10000 + 6789. The whole part goes
    // to hodnota and the rest to the low half of pocdal, whose high half must survive.
    p.SetHodnotaMeny(123456789, 0x21);
    EXPECT_EQ(p.hodnota, 12345);
    EXPECT_EQ(p.pocdal & 0xFFFF, 6789);
    EXPECT_EQ(p.pocdal >> 16, 5);
    EXPECT_EQ(p.informace, 0x21);
    // -1 is kept as it is. Splitting it like the amount above would leave 0 in hodnota, since C++
    // division truncates towards zero.
    p.SetHodnotaMeny(-1, 0);
    EXPECT_EQ(p.hodnota, -1);
    EXPECT_EQ(p.pocdal & 0xFFFF, 0);
    // The rate keeps its fraction in the same low half of pocdal as the amount, so the later of
    // the two calls overwrites the earlier one's fraction.
    p.SetSazbaMeny(20001, 0);
    EXPECT_EQ(p.sazba, 2);
    EXPECT_EQ(p.pocdal & 0xFFFF, 1);
}

TEST(CBoMzdaSTest, PackedValues)
{
    CBoMzdaS p = polozka(0, 1000, 1);
    p.SetPocDalDatum(2009, 3, 31);
    // The year takes bits 0 to 15, the month 16 to 23 and the day 24 to 31.
    EXPECT_EQ(quint32(p.pocdal), 2009u | (3u << 16) | (31u << 24));
    EXPECT_EQ(ToDatum(p.pocdal).GetYear(), 2009);
    EXPECT_EQ(ToDatum(p.pocdal).GetMonth(), 3);
    EXPECT_EQ(ToDatum(p.pocdal).GetDay(), 31);
    // With no day packed in, the day reads as 0 and the date must not come out as valid.
    EXPECT_NE(ToDatum(2009 | (3 << 16)).GetStatus(), COleDateTime::valid);

    // Each number is cut to its low byte before packing: 0x1FF leaves 255 and 0x102 leaves 2, so
    // the field holds 255 + 2 x 65536 = 131327.
    p.SetZdrojDvojice(0x1FF, 0x102);
    EXPECT_EQ(p.cislo_zdroj, 0xFFu + 0x02u * 65536u);

    // 0.125 is exact in binary, so 12.5 hundredths is a true tie and must go away from zero, to 13
    // and -13.
    p.SetSazbaHodKc(0.125);
    EXPECT_EQ(p.sazba_hod, 13);
    p.SetSazbaHodKc(-0.125);
    EXPECT_EQ(p.sazba_hod, -13);

    // Month m is bit m - 1. Bits 0, 2 and 12 are set here, and 13 is accepted as a month.
    p.sazba_mes = 0b1000000000101;
    EXPECT_TRUE(p.IsMesicVMasce(1));
    EXPECT_FALSE(p.IsMesicVMasce(2));
    EXPECT_TRUE(p.IsMesicVMasce(3));
    EXPECT_TRUE(p.IsMesicVMasce(13));
}

TEST(CBoMzdaSTest, TariffKeyFromTheItemOrFromTheRelation)
{
    CAoPracPomerS pomer(1);
    pomer.platova_trida = 0x0A07;
    pomer.platovy_stupen = 0x13;
    CBoMzdaS p = polozka(0, 1000, 1);
    // Without the flag in informace the key is simply the high half of pocjed, and the relation is
    // not used.
    p.pocjed = qint32(0x12340005);
    EXPECT_EQ(p.GetTarifKlic(pomer), 0x1234);
    // The flag switches to the relation: 0x07, plus 0xA shifted to bit 12, plus 0x3 shifted to bit
    // 8, is 0xA307. The upper four bits of the grade 0x13 are dropped.
    p.informace = 0x0002;
    // Low byte of the class, its high byte's low four bits at 12 to 15, the grade at 8 to 11.
    EXPECT_EQ(p.GetTarifKlic(pomer), 0xA307);
}

TEST(CBoMzdaSTest, OriginWindowOfTheSums)
{
    struct Pripad
    {
        quint8 odkud;
        bool vlastni;
        bool opravy;
        quint8 okno;
        qint32 hodnota;
        bool za;
    };
    // Own items only; all origins with or without own items; a single origin.
    for (const Pripad& t :
         {Pripad{0, true, false, 0, 7, false}, Pripad{3, true, false, 0, 0, true},
          Pripad{0, false, false, 0, 0, false}, Pripad{0, true, true, 0, 7, false},
          Pripad{5, true, true, 0, 7, false}, Pripad{0, false, true, 0, 0, false},
          Pripad{5, false, true, 5, 7, false}, Pripad{4, false, true, 5, 0, false},
          Pripad{6, false, true, 5, 0, true}}) {
        // The fields read below are all 7, so one expected value serves each getter: 7 inside the
        // window and 0 outside it.
        CBoMzdaS p = polozka(t.odkud, 1000, 1, 7);
        p.sazba = 7;
        p.pocjed = 7;
        p.pocdal = 7;
        p.cislo_zdroj = 7;
        p.cislo_stred = 7;
        p.cislo_cinnost = 7;
        p.cislo_zakazka = 7;
        const auto popis = ::testing::Message()
                           << int(t.odkud) << t.vlastni << t.opravy << int(t.okno);
        // An item in front of the window, origin 4 against 5, also gives 0 but is not reported as
        // behind it, because in key order a matching item may still follow.
        EXPECT_EQ(p.IsZaOknem(t.vlastni, t.opravy, t.okno), t.za) << popis;
        EXPECT_EQ(p.GetHodnotaOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota) << popis;
        EXPECT_EQ(p.GetSazbaOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota) << popis;
        EXPECT_EQ(p.GetPocJedOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota) << popis;
        EXPECT_EQ(p.GetPocDalOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota) << popis;
        EXPECT_EQ(qint32(p.GetCisloZdrojOkno(1000, t.vlastni, t.opravy, t.okno)), t.hodnota);
        EXPECT_EQ(p.GetCisloStredOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota) << popis;
        EXPECT_EQ(p.GetCisloCinnostOkno(1000, t.vlastni, t.opravy, t.okno), t.hodnota);
        EXPECT_EQ(qint32(p.GetCisloZakazkaOkno(1000, t.vlastni, t.opravy, t.okno)), t.hodnota);
        // Another code gives 0 whatever the window says.
        EXPECT_EQ(p.GetHodnotaOkno(1001, t.vlastni, t.opravy, t.okno), 0) << popis;
    }
}

TEST(CBoMzdaSTest, SettersTouchOnlyTheirFields)
{
    CBoMzdaS p = polozka(0, 1000, 1);
    p.cislo_obj = 5;
    // Fourteen different values, so two swapped parameters would show up. The key and cislo_obj
    // are not among them and must keep what they had.
    p.SetAll(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    EXPECT_EQ(
        std::tuple(p.hodnota, p.sazba, p.pocjed, p.pocdal, p.sazba_mes, p.sazba_hod, p.sazba_ext),
        std::tuple(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(std::tuple(int(p.informace), int(p.relace_info), int(p.infoauto)),
              std::tuple(8, 9, 10));
    EXPECT_EQ(std::tuple(p.cislo_zdroj, p.cislo_stred, p.cislo_cinnost, p.cislo_zakazka),
              std::tuple(11u, 12, 13, 14u));
    EXPECT_EQ(p.cislo_obj, 5);
    EXPECT_EQ(std::tuple(int(p.odkud), int(p.kod), int(p.cislo)), std::tuple(0, 1000, 1));

    // The calls chain, and sazba_mes still holds the 5 from SetAll. Of the key, only the origin is
    // set here.
    p.SetZaklad(3, 20, 21, 22, 23).SetStredCinnost(30, 31);
    EXPECT_EQ(std::tuple(int(p.odkud), p.hodnota, p.sazba, p.pocjed, p.pocdal, p.cislo_stred,
                         p.cislo_cinnost, p.sazba_mes),
              std::tuple(3, 20, 21, 22, 23, 30, 31, 5));
    // hodnota stays at 20, as this setter starts with pocjed.
    p.SetPocty(40, 41, 42, 43, 44, 45, 46);
    EXPECT_EQ(
        std::tuple(p.hodnota, p.pocjed, p.pocdal, int(p.informace), p.cislo_zdroj, p.cislo_zakazka),
        std::tuple(20, 40, 41, 42, 43u, 46u));
}

} // namespace
