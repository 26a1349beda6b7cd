/*
 * Checks a yearly tax record: its numbered items, its payer number and sort order, its running
 * sums and the trimming of items to signed months. AddPolozka numbers the items and three look-ups
 * find them again; UpravPolozky cuts them by the item of code 1. Month masks hold a small value
 * per month and are built here with DanRokMesice. Payer number 0 means not yet numbered, and both
 * SetNovyPlatce and the sort order depend on that.
 */
#include "common/CAoDanRok.h"

#include "common/CAoObdobiInline.h"
#include "common/CZulpasException.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

TEST(CAoDanRokTest, ItemsAreNumberedWithinTheirCode)
{
    CAoDanRok rok;
    CAoProhlaseniPolozka polozka;
    polozka.kod = 2;
    // The number follows from the items already held under the same code, so code 1 starts at 1
    // although code 2 has reached 2.
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 1);
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 2);
    polozka.kod = 1;
    EXPECT_EQ(rok.AddPolozka(polozka).cislo, 1);
    polozka.kod = 2;
    polozka.cislo = 2;
    polozka.cislo_prisl = 9;
    // Code 2 with number 2 is already there, so the stored item comes back unchanged, the 9 is
    // dropped and the size stays 3.
    EXPECT_EQ(rok.AddPolozka(polozka).cislo_prisl, 0);
    ASSERT_EQ(rok.polozky.size(), 3u);
    // Items are ordered by code, not by the time of adding.
    EXPECT_EQ(rok.polozky.front().kod, 1);
}

} // namespace

namespace {

CAoDanRok DanRokPlatce(quint16 rok, quint8 platce)
{
    return CAoDanRok::CreateRok(rok, platce, false);
}

// A mask with the value for the months from `od` to `do_`.
qint32 DanRokMesice(int od, int do_, int hodnota)
{
    qint32 maska = 0;
    for (int m = od; m <= do_; ++m)
        maska = SetMesicniPriznak(maska, m, hodnota);
    return maska;
}

CAoProhlaseniPolozka DanRokPolozka(quint16 kod, qint32 obdobi)
{
    CAoProhlaseniPolozka p;
    p.kod = kod;
    p.obdobi = obdobi;
    return p;
}

} // namespace

TEST(CAoDanRokTest, NewPayersAreNumberedFromFive)
{
    struct Case
    {
        std::optional<quint8> predchozi; // payer before the insertion point, same year
        quint8 cislo;
    };
    const Case cases[] = {{6, 7}, {1, 5}, {std::nullopt, 5}, {4, 5}, {5, 6}};
    for (const Case& c : cases) {
        CAoDanRok novy = DanRokPlatce(2009, 0);
        const CAoDanRok predchozi = DanRokPlatce(2009, c.predchozi.value_or(0));
        // The new number is one past the previous payer's but at least 5: 6 gives 7, while 1 gives
        // 5. Null stands for no payer before it.
        novy.SetNovyPlatce(c.predchozi ? &predchozi : nullptr);
        EXPECT_EQ(novy.cislo_platce, c.cislo) << int(c.predchozi.value_or(0));
    }
    CAoDanRok novy = DanRokPlatce(2010, 0);
    const CAoDanRok loni = DanRokPlatce(2009, 8);
    novy.SetNovyPlatce(&loni);
    // The 8 belongs to another year, so numbering starts again at 5.
    EXPECT_EQ(novy.cislo_platce, 5);
    novy.SetNovyPlatce(&loni); // numbered already
    EXPECT_EQ(novy.cislo_platce, 5);
}

TEST(CAoDanRokTest, KeyOrderPutsTheNewPayerBeforeTheSettlement)
{
    std::vector<CAoDanRok> zaznamy = {DanRokPlatce(2009, 120), DanRokPlatce(2010, 1),
                                      DanRokPlatce(2009, 0), DanRokPlatce(2009, 5),
                                      DanRokPlatce(2009, 1)};
    std::sort(zaznamy.begin(), zaznamy.end(),
              [](const CAoDanRok& a, const CAoDanRok& b) { return b.IsAfter(a); });
    std::vector<std::pair<int, int>> klice;
    for (const CAoDanRok& r : zaznamy)
        klice.emplace_back(r.rok, r.cislo_platce);
    // Payer 0 falls between 5 and 120, so the neighbour before an unnumbered record is a numbered
    // payer, from which SetNovyPlatce can count on.
    EXPECT_EQ(klice, (std::vector<std::pair<int, int>>{
                         {2009, 1}, {2009, 5}, {2009, 0}, {2009, 120}, {2010, 1}}));
    // std::sort needs a strict order, so a record must not come after itself.
    EXPECT_FALSE(zaznamy[0].IsAfter(zaznamy[0]));
    EXPECT_TRUE(zaznamy[0].IsSameKey(DanRokPlatce(2009, 1)));
    EXPECT_FALSE(zaznamy[0].IsSameKey(DanRokPlatce(2009, 5)));
}

TEST(CAoDanRokTest, AdvanceTaxBaseByYear)
{
    CAoDanRok r = DanRokPlatce(2007, 1);
    r.zal_prijem = 1000;
    r.zal_pojistne = 12500;
    // In 2007 the insurance is subtracted, 1000 * 100 - 12500; in 2008 it is added.
    EXPECT_EQ(r.GetZakladDaneZal(), 87500);
    r.rok = 2008;
    EXPECT_EQ(r.GetZakladDaneZal(), 112500);
    r.zal_prijem = std::numeric_limits<qint32>::max();
    // The multiplication by 100 has to be done in 64 bits, as it would overflow in 32.
    EXPECT_EQ(r.GetZakladDaneZal(), qint64(std::numeric_limits<qint32>::max()) * 100 + 12500);
}

TEST(CAoDanRokTest, AccumulatorsAddFieldByFieldAndRefuseOverflow)
{
    CAoDanRok::Vypocet vypocet{};
    // Distinct values show which position feeds which field: nez_prijem takes the first and
    // kzivppr the fourteenth.
    for (std::size_t i = 0; i < vypocet.size(); ++i)
        vypocet[i] = qint32(i + 1);
    CAoDanRok r = CAoDanRok::CreateRokPrijmy(2009, 1, true, QStringLiteral("Firma"),
                                             QStringLiteral("CZ1"), 3, vypocet);
    EXPECT_TRUE(r.zal_zuctovat);
    EXPECT_EQ(r.nez_prijem, 1);
    EXPECT_EQ(r.deti_bonus, 12);
    EXPECT_EQ(r.penzppr, 13);
    EXPECT_EQ(r.kzivppr, 14);
    r.AddVypocet(vypocet);
    EXPECT_EQ(r.srazka, 16);
    EXPECT_EQ(r.kzivppr, 28);

    CAoDanRok::VypocetVse vse{};
    vse.fill(1);
    r.AddVypocetObdobi(DanRokMesice(2, 2, 1) | DanRokMesice(1, 1, 2), vse);
    EXPECT_EQ(GetMesicniPriznak(r.obdobi, 1), 3); // 3 merged with 2 keeps 3
    EXPECT_EQ(GetMesicniPriznak(r.obdobi, 2), 1);
    EXPECT_EQ(r.penzpoj, 1);
    EXPECT_EQ(r.hypodpoc, 1);
    EXPECT_EQ(r.kzivppr, 29);

    const CAoDanRok pred = r;
    vse.fill(0);
    vse[16] = std::numeric_limits<qint32>::max(); // hypodpoc 1 + max
    EXPECT_THROW(r.AddVypocetObdobi(DanRokMesice(1, 12, 3), vse), CZulpasException);
    // A refused addition changes nothing, not even the months, although value 3 was passed for the
    // whole year. An overflow in a late field must therefore not leave earlier fields already
    // added.
    EXPECT_TRUE(r.IsEqual(pred));
    r.AddPojisteni(0, std::numeric_limits<qint32>::min(), 0); // 1 + min fits
    EXPECT_EQ(r.kzivpoj, std::numeric_limits<qint32>::min() + 1);
    // min + 1 - 2 falls below the range, so the field keeps its value.
    EXPECT_THROW(r.AddPojisteni(0, -2, 0), CZulpasException);
    EXPECT_EQ(r.kzivpoj, std::numeric_limits<qint32>::min() + 1);

    r.ClearVypocet();
    EXPECT_EQ(r.nez_prijem, 0);
    EXPECT_EQ(r.kzivppr, 0);
    EXPECT_EQ(r.hypodpoc, 0);
    EXPECT_EQ(r.penzpoj, 1); // not one of the computed amounts
}

TEST(CAoDanRokTest, EqualityComparesTheItems)
{
    CAoDanRok a = DanRokPlatce(2009, 1);
    a.AddPolozka(DanRokPolozka(1, 3));
    CAoDanRok b;
    b.Assign(a);
    EXPECT_TRUE(a.IsEqual(b));
    // Assign copied the items, so changing the one in b leaves the one in a at 3.
    b.FindPolozka(1)->obdobi = 15;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(CAoDanRokTest, ItemLookUps)
{
    CAoDanRok r = DanRokPlatce(2009, 1);
    CAoProhlaseniPolozka dite = DanRokPolozka(3, 0);
    // AddPolozka gives this item number 2; the 7 is the second key that FindPolozkaKod2 looks for.
    dite.cislo_prisl = 7;
    r.AddPolozka(DanRokPolozka(3, 0));
    r.AddPolozka(dite);
    ASSERT_NE(r.FindPolozka(3), nullptr);
    EXPECT_EQ(r.FindPolozka(3)->cislo, 1);
    ASSERT_NE(r.FindPolozkaCislo(3, 2), nullptr);
    EXPECT_EQ(r.FindPolozkaCislo(3, 2)->cislo_prisl, 7);
    EXPECT_EQ(r.FindPolozkaKod2(3, 7), r.FindPolozkaCislo(3, 2));
    EXPECT_EQ(r.FindPolozka(4), nullptr);
    EXPECT_EQ(r.FindPolozkaCislo(3, 3), nullptr);
    EXPECT_EQ(r.FindPolozkaKod2(3, 8), nullptr);
}

TEST(CAoDanRokTest, ItemsAreCutToTheSignedMonths)
{
    struct Case
    {
        const char* nazev;
        qint32 podepsano;
        qint32 polozka;
        quint16 kod;
        bool zustava;
        qint32 vysledek;
    };
    const qint32 rok = DanRokMesice(1, 12, 3);
    // The item of code 1 gives the signed months, and month 6 is being processed. Losing an
    // earlier month leaves kMinulyMesic behind, losing month 6 does not. Signed from April, a
    // whole-year item loses January to March and gets the mark; signed from July, an item for June
    // alone ends up empty and is removed.
    const Case cases[] = {
        {"months before the processed one get the mark", DanRokMesice(4, 12, 3), rok, 3, true,
         DanRokMesice(4, 12, 3) | CAoDanRok::kMinulyMesic},
        {"an item left without a month is removed", DanRokMesice(7, 12, 3), DanRokMesice(6, 6, 2),
         3, false, 0},
        {"code 50 keeps every month", DanRokMesice(7, 12, 3), rok, 50, true, rok},
        {"a declaration of the whole year changes nothing", DanRokMesice(1, 12, 2),
         DanRokMesice(1, 1, 1), 3, true, DanRokMesice(1, 1, 1)},
        {"a mark from before keeps the item", DanRokMesice(7, 12, 3),
         DanRokMesice(6, 6, 2) | CAoDanRok::kMinulyMesic, 3, true, CAoDanRok::kMinulyMesic},
    };
    for (const Case& c : cases) {
        CAoDanRok r = DanRokPlatce(2009, 1);
        r.AddPolozka(DanRokPolozka(1, c.podepsano));
        r.AddPolozka(DanRokPolozka(c.kod, c.polozka));
        r.UpravPolozky(6);
        const CAoProhlaseniPolozka* p = r.FindPolozka(c.kod);
        ASSERT_EQ(p != nullptr, c.zustava) << c.nazev;
        if (p) {
            EXPECT_EQ(p->obdobi, c.vysledek) << c.nazev;
        }
        ASSERT_NE(r.FindPolozka(1), nullptr);
        EXPECT_EQ(r.FindPolozka(1)->obdobi, c.podepsano) << c.nazev;
    }
    // Without an item of code 1 there is nothing to cut by, so the months stay.
    CAoDanRok bezProhlaseni = DanRokPlatce(2009, 1);
    bezProhlaseni.AddPolozka(DanRokPolozka(3, rok));
    bezProhlaseni.UpravPolozky(6);
    EXPECT_EQ(bezProhlaseni.FindPolozka(3)->obdobi, rok);
}
