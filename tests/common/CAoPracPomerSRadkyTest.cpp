// The relation record's keyed row collections: the ordered insert with the next key, setting
// and removing rows, the save against a reference copy and the sums by selector.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracPomerZapis.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Writes each call as "action table key".
class RadkyZapis : public CAoPracPomerZapis
{
public:
    // Each override turns its call into one line of text. The overloads for the row types differ
    // just by the table name and by which field serves as the key.
    void InsertPomer(const CAoPracPomerS& p) override { zapis("insert PPOMER", p.cislo_pp); }
    void UpdatePomer(const CAoPracPomerS& p) override { zapis("update PPOMER", p.cislo_pp); }
    void DeletePomer(const CAoPracPomerS& p) override { zapis("delete PPOMER", p.cislo_pp); }
    void Insert(const CAoPracPomerS&, const CAoPomerMesS& r) override
    {
        zapis("insert MES", r.mesic);
    }
    void Update(const CAoPracPomerS&, const CAoPomerMesS& r) override
    {
        zapis("update MES", r.mesic);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerMesS& r) override
    {
        zapis("delete MES", r.mesic);
    }
    void Insert(const CAoPracPomerS&, const CAoPomerSumS& r) override
    {
        zapis("insert SUM", r.mesic);
    }
    void Update(const CAoPracPomerS&, const CAoPomerSumS& r) override
    {
        zapis("update SUM", r.mesic);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerSumS& r) override
    {
        zapis("delete SUM", r.mesic);
    }
    void Insert(const CAoPracPomerS&, const CAoPomerDovS& r) override
    {
        zapis("insert DOV", r.mesic);
    }
    void Update(const CAoPracPomerS&, const CAoPomerDovS& r) override
    {
        zapis("update DOV", r.mesic);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerDovS& r) override
    {
        zapis("delete DOV", r.mesic);
    }
    void Insert(const CAoPracPomerS&, const CAoPomerOzpS& r) override
    {
        zapis("insert OZP", r.mesic);
    }
    void Update(const CAoPracPomerS&, const CAoPomerOzpS& r) override
    {
        zapis("update OZP", r.mesic);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerOzpS& r) override
    {
        zapis("delete OZP", r.mesic);
    }
    void Insert(const CAoPracPomerS&, const CAoPomerPraxS& r) override
    {
        zapis("insert PRAXE", r.cislo);
    }
    void Update(const CAoPracPomerS&, const CAoPomerPraxS& r) override
    {
        zapis("update PRAXE", r.cislo);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerPraxS& r) override
    {
        zapis("delete PRAXE", r.cislo);
    }
    void Insert(const CAoPracPomerS&, const CAoPomerDovRok& r) override
    {
        zapis("insert ROK", r.rok);
    }
    void Update(const CAoPracPomerS&, const CAoPomerDovRok& r) override
    {
        zapis("update ROK", r.rok);
    }
    void Delete(const CAoPracPomerS&, const CAoPomerDovRok& r) override
    {
        zapis("delete ROK", r.rok);
    }

    // Calls are kept in the order they came, so a comparison checks the sequence of writes as well
    // as their content.
    QStringList denik;

private:
    void zapis(const char* co, int klic) { denik << QStringLiteral("%1 %2").arg(co).arg(klic); }
};

// Makes a month row with one amount filled in. A mesic of 0 asks InsertMesRadek to assign the key.
CAoPomerMesS radkyMes(quint16 mesic, qint32 vz = 0)
{
    CAoPomerMesS r;
    r.mesic = mesic;
    r.spoj_odvodzakl = vz;
    return r;
}

} // namespace

TEST(CAoPracPomerSRadkyTest, TheNextPeriodKeyRollsFromDecemberToJanuary)
{
    struct Pripad
    {
        quint16 posledni;
        quint16 dalsi;
    };
    // December rolls over, so 912 gives 1001 and 1012 gives 1101. With 0 for no previous key the
    // result is 1, and 913, whose month part is not a month, also starts again at 1.
    for (const Pripad p : {Pripad{0, 1}, Pripad{911, 912}, Pripad{912, 1001}, Pripad{1012, 1101},
                           Pripad{901, 902}, Pripad{913, 1}}) {
        SCOPED_TRACE(p.posledni);
        EXPECT_EQ(CAoPracPomerS::GetDalsiKlicMesice(p.posledni), p.dalsi);
    }
    CAoPracPomerS pomer(1);
    // The insert returns the stored row, which is how the caller learns the key that was assigned.
    EXPECT_EQ(pomer.InsertMesRadek(radkyMes(0)).mesic, 1) << "the first key of an empty list";
    pomer.mesRadky.clear();
    pomer.InsertMesRadek(radkyMes(912));
    EXPECT_EQ(pomer.InsertMesRadek(radkyMes(0)).mesic, 1001);
    EXPECT_EQ(pomer.mesRadky.rbegin()->first, 1001);
}

TEST(CAoPracPomerSRadkyTest, AnInsertKeepsTheOrderAndNeverReplacesAPresentRow)
{
    CAoPracPomerS pomer(1);
    pomer.InsertMesRadek(radkyMes(903, 1));
    pomer.InsertMesRadek(radkyMes(907, 2));
    pomer.InsertMesRadek(radkyMes(905, 3));
    pomer.InsertMesRadek(radkyMes(901, 4));
    // Key 907 is taken, so the stored row with 2 comes back and the new amount 99 is dropped. A
    // caller who wants to change a row must edit the one returned.
    EXPECT_EQ(pomer.InsertMesRadek(radkyMes(907, 99)).spoj_odvodzakl, 2);
    QList<quint16> klice;
    for (const auto& [klic, radek] : pomer.mesRadky) {
        // The key is held twice, in the map and in the row, and the two have to agree, or the row
        // would be saved under another month than the one it is found by.
        EXPECT_EQ(klic, radek.mesic);
        klice << klic;
    }
    EXPECT_EQ(klice, (QList<quint16>{901, 903, 905, 907}));

    CAoPomerDovRok rok(2009);
    rok.lonska = 5;
    pomer.InsertDovRok(rok);
    // Year 0 is replaced by the last year plus one: 2009 gives 2010.
    EXPECT_EQ(pomer.InsertDovRok(CAoPomerDovRok(0)).rok, 2010);
    rok.lonska = 7;
    EXPECT_EQ(pomer.InsertDovRok(rok).lonska, 5);
    // The two getters differ in their side effect. This one returns an empty row for the year
    // without storing it, while GetDovRok adds the row, which would then be written by a save.
    EXPECT_EQ(pomer.GetDovRokNeboPrazdny(2011).rok, 2011);
    EXPECT_EQ(pomer.FindDovRok(2011), nullptr) << "the empty row is not added";
    EXPECT_EQ(pomer.GetDovRok(2011).rok, 2011);
    EXPECT_NE(pomer.FindDovRok(2011), nullptr);
}

// A row whose key is not assigned yet (0), as a stored row may come, stands after every
// numbered one, in the month rows as in the yearly rows, and lies in no range of months.
TEST(CAoPracPomerSRadkyTest, ARowOfKeyZeroComesAfterTheNumberedOnes)
{
    CAoPracPomerS pomer(1);
    pomer.AddMesRadek(radkyMes(912, 100));
    // Unlike InsertMesRadek, AddMesRadek leaves a key of 0 as it is instead of numbering the row.
    pomer.AddMesRadek(radkyMes(0, 1000));
    pomer.AddMesRadek(radkyMes(901, 10));
    QList<quint16> klice;
    for (const auto& [klic, radek] : pomer.mesRadky)
        klice << klic;
    EXPECT_EQ(klice, (QList<quint16>{901, 912, 0}));
    // The social assessment bases (selector 4) of January to December 2009: 10 + 100.
    EXPECT_EQ(pomer.SumMesRadky(4, 901, 912), 110);
    pomer.InsertDovRok(CAoPomerDovRok(2009));
    // The row is put straight into the map because InsertDovRok would give year 0 the next number.
    // The row for 2008 added afterwards still has to find its place at the front.
    pomer.dovRoky.try_emplace(0, CAoPomerDovRok(0));
    pomer.InsertDovRok(CAoPomerDovRok(2008));
    EXPECT_EQ(pomer.dovRoky.begin()->first, 2008);
    EXPECT_EQ(pomer.dovRoky.rbegin()->first, 0);
}

TEST(CAoPracPomerSRadkyTest, SettingRowsToZeroRemovesOnlyTheWholeRowKinds)
{
    CAoPracPomerS pomer(1);
    CAoPomerSumS sum;
    sum.mesic = 903;
    sum.rokh_odpracov = 10;
    pomer.SetSumRadek(sum);
    ASSERT_NE(pomer.FindSumRadek(903), nullptr);
    // With its one figure back at 0 the whole sum row is empty, and setting an empty row removes
    // the stored one.
    sum.rokh_odpracov = 0;
    pomer.SetSumRadek(sum);
    EXPECT_EQ(pomer.FindSumRadek(903), nullptr);

    pomer.SetMesVZ(903, 0, 0, 0);
    EXPECT_EQ(pomer.FindMesRadek(903), nullptr) << "zeros create no row";
    pomer.SetMesVZ(903, 1, 2, 3);
    // Two setters share one month row. Clearing the amounts of the first must not remove the row,
    // since the 4, 5 and 6 written here belong to the second. Taking the row away needs the
    // explicit RemoveMesRadek.
    pomer.SetMesZapVydelek(903, 4, 5, 6);
    pomer.SetMesVZ(903, 0, 0, 0);
    ASSERT_NE(pomer.FindMesRadek(903), nullptr) << "zeros leave the row";
    EXPECT_EQ(pomer.FindMesRadek(903)->spoj_odvodzakl, 0);
    EXPECT_EQ(pomer.FindMesRadek(903)->zapv_vydelek, 6);
    pomer.RemoveMesRadek(903);
    EXPECT_EQ(pomer.FindMesRadek(903), nullptr);
}

TEST(CAoPracPomerSRadkyTest, ASaveWritesTheDifferencesAndARelationItsRowsInOrder)
{
    CAoPracPomerS puvodni(4);
    puvodni.InsertMesRadek(radkyMes(901, 1));
    puvodni.InsertMesRadek(radkyMes(902, 2));
    puvodni.InsertMesRadek(radkyMes(903, 3));
    puvodni.GetDovRok(2009);
    // The copy owns its rows, so the edits below leave the reference as it was, and a save can
    // find the differences by comparing the two.
    CAoPracPomerS pomer = puvodni;
    pomer.RemoveMesRadek(901);
    pomer.FindMesRadek(903)->spoj_odvodzakl = 30;
    // Key 0 becomes 904, because 903 is the last row present.
    pomer.InsertMesRadek(radkyMes(0, 4));

    RadkyZapis zapis;
    pomer.Ulozit(puvodni, zapis);
    // Month 902 is the same in both and is not written. Neither is the relation itself, as none of
    // its own fields changed.
    EXPECT_EQ(zapis.denik, (QStringList{"delete MES 901", "update MES 903", "insert MES 904"}));

    zapis.denik.clear();
    // The last argument picks a part of the work: 1 writes changed and new rows, 2 deletes the
    // missing ones. A caller can thus run the two halves separately.
    pomer.UlozitRadky(puvodni, zapis, 1);
    EXPECT_EQ(zapis.denik, (QStringList{"update MES 903", "insert MES 904"}));
    zapis.denik.clear();
    pomer.UlozitRadky(puvodni, zapis, 2);
    EXPECT_EQ(zapis.denik, QStringList{"delete MES 901"});

    zapis.denik.clear();
    pomer.pompopis = QStringLiteral("jiný");
    pomer.Ulozit(pomer, zapis);
    EXPECT_TRUE(zapis.denik.isEmpty()) << "a copy equal to itself writes nothing";
    CAoPracPomerS zmeneny = pomer;
    zmeneny.pompopis = QStringLiteral("další");
    // One changed text field updates the relation's own row and touches none of the row
    // collections.
    zmeneny.Ulozit(pomer, zapis);
    EXPECT_EQ(zapis.denik, QStringList{"update PPOMER 4"});

    zapis.denik.clear();
    // On insert the relation goes first and its rows follow, and on delete the rows go first. At
    // no point does a row stand without its relation.
    puvodni.Vlozit(zapis);
    EXPECT_EQ(zapis.denik, (QStringList{"insert PPOMER 4", "insert MES 901", "insert MES 902",
                                        "insert MES 903", "insert ROK 2009"}));
    zapis.denik.clear();
    puvodni.Smazat(zapis);
    EXPECT_EQ(zapis.denik, (QStringList{"delete MES 901", "delete MES 902", "delete MES 903",
                                        "delete ROK 2009", "delete PPOMER 4"}));
}

TEST(CAoPracPomerSRadkyTest, SumsBySelectorOverARangeOfMonths)
{
    CAoPracPomerS pomer(1);
    CAoPomerMesS r = radkyMes(901, 100);
    r.rodd_zapocvyd = 123450000;
    pomer.InsertMesRadek(r);
    r = radkyMes(902, 200);
    r.rodd_zapocvyd = 55550000;
    r.rodd_posledden = 15;
    pomer.InsertMesRadek(r);
    pomer.InsertMesRadek(radkyMes(903, 300));

    EXPECT_EQ(pomer.SumMesRadky(4, 901, 903), 600);
    // This overload takes the year and a span of months: February and March give 200 + 300.
    EXPECT_EQ(pomer.SumMesRadky(4, 2009, 2, 3), 500);
    EXPECT_EQ(pomer.SumMesRadky(13, 901, 903), 0) << "the last row, even when it is 0";
    // Selector 13 takes the last row of the range instead of adding up, and divides by 10000:
    // 55550000 gives 5555. GetMesCastka64 returns the same amount undivided.
    EXPECT_EQ(pomer.SumMesRadky(13, 901, 902), 5555);
    EXPECT_EQ(pomer.GetMesCastka64(13, 901, 902), 55550000);
    EXPECT_EQ(pomer.SumMesRadky(13, 1001, 1003), 0) << "an empty range";
    // Selector 14 builds a date from the row's month and its stored day: row 902 with day 15 gives
    // 20090215. Row 903 has day 0 and does not replace it, in contrast to selector 13.
    EXPECT_EQ(pomer.SumMesRadky(14, 901, 903), 20090215);
    EXPECT_EQ(pomer.SumMesRadky(50, 901, 903), 0) << "another table's selector";

    CAoPomerSumS sum;
    sum.mesic = 903;
    sum.mzvd_kratitnh = 0x3; // days 1 and 2
    sum.mzvp_kratitnh = 0x4; // day 3
    pomer.SetSumRadek(sum);
    // Bit 0 stands for day 1. A day in the first mask counts 2 and a day in the second counts 1,
    // so the whole month gives 2 + 2 + 1 = 5, and days 2 to 3 give 2 + 1 = 3.
    EXPECT_EQ(pomer.SumMesSouhrn(49, 901, 903), 5);
    EXPECT_EQ(pomer.SumMesSouhrn(49, 901, 903, 2, 3), 3);

    // Quarter bases: only in the quarter's last month.
    EXPECT_EQ(pomer.GetVZCtvrtleti(CAoObdobi(2, 2009)), 0);
    EXPECT_EQ(pomer.GetVZCtvrtleti(CAoObdobi(3, 2009)), 600);
    // The second argument matches the month's remainder after division by 3: 2 picks February, and
    // 0 picks March, the last month of the quarter.
    EXPECT_EQ(pomer.GetVZCtvrtletiMesic(CAoObdobi(3, 2009), 2), 200);
    EXPECT_EQ(pomer.GetVZCtvrtletiMesic(CAoObdobi(3, 2009), 0), 300);
    // With this bit set the relation contributes no quarter base, although its month rows are
    // unchanged.
    pomer.zapoc_trvale = 0x001;
    EXPECT_EQ(pomer.GetVZCtvrtleti(CAoObdobi(3, 2009)), 0);
}

TEST(CAoPracPomerSRadkyTest, QuarterAdditionsCountByTheirDistanceInQuarters)
{
    CAoPracPomerS pomer(1);
    // The four additions are 1, 10, 100 and 1000, so each digit of the sum tells which of them was
    // used and how many times.
    auto plus = [&](quint16 mesic) {
        CAoPomerMesS r = radkyMes(mesic);
        r.prum_plusq1 = 1;
        r.prum_plusq2 = 10;
        r.prum_plusq3 = 100;
        r.prum_plusq4 = 1000;
        pomer.InsertMesRadek(r);
    };
    plus(805); // four quarters before May 2009: nothing
    plus(807); // three quarters: q4
    plus(901); // one quarter: q2
    plus(905); // the same quarter: q1
    // The sum is 1000 from July 2008, 10 from January 2009 and 1 from May 2009. The hundreds digit
    // is 0 because no row lies two quarters back.
    EXPECT_EQ(pomer.SumPrumPlusCtvrtleti(CAoObdobi(5, 2009)), 1011);
}
