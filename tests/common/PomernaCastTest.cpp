/*
 * Checks how a yearly amount is shared out by the months it applies to. GetPocetMesicuVRoce counts
 * the whole months of a date range that fall into a year, GetPomernaCast turns a number of months
 * into a share, and GetKraceniZaMesice gives what is left of the amount. The ZaRok functions are
 * tested as the two steps joined together.
 */
#include "common/PomernaCast.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

// The empty date serves both as an open end of a range and as a default that is not given.
const COleDateTime kPrazdne = InitDatumNull();

COleDateTime Den(int rok, int mesic, int den)
{
    return InitDatum(rok, mesic, den);
}

} // namespace

TEST(PomernaCastTest, ShareOfYearlyValueRoundsHalfDown)
{
    const struct
    {
        quint16 hodnota;
        quint8 podily[12];
    } tabulka[] = {
        {10, {1, 2, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10}},
        {40, {3, 7, 10, 13, 17, 20, 23, 27, 30, 33, 37, 40}},
        {50, {4, 8, 12, 17, 21, 25, 29, 33, 37, 42, 46, 50}},
        {60, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}},
        {80, {7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80}},
    };
    for (const auto& radek : tabulka) {
        for (quint8 mesice = 1; mesice <= 12; ++mesice) {
            // Converted to int, since a quint8 would be printed as a character.
            SCOPED_TRACE(testing::Message() << radek.hodnota << " x " << int(mesice));
            EXPECT_EQ(GetPomernaCast(radek.hodnota, mesice), radek.podily[mesice - 1]);
            // Share and reduction must add up to the full amount, so the reduction may not be
            // rounded on its own.
            EXPECT_EQ(GetKraceniZaMesice(radek.hodnota, mesice),
                      radek.hodnota - radek.podily[mesice - 1]);
        }
    }
    EXPECT_EQ(GetPomernaCast(7, 5), 3);   // 2.92 rounds up
    EXPECT_EQ(GetPomernaCast(21, 6), 10); // ten and a half days in half days: 10.5 rounds down
    EXPECT_EQ(GetPomernaCast(25, 0), 0);
    // More than twelve months count as twelve.
    EXPECT_EQ(GetPomernaCast(25, 15), 25);
    // 65535 * 11 / 12 = 60073.75; the product needs more than the 16 bits of the amount.
    EXPECT_EQ(GetPomernaCast(65535, 11), 60074); // no overflow of the product
}

TEST(PomernaCastTest, WholeMonthsOfRangeWithinYear)
{
    const struct
    {
        const char* nazev;
        COleDateTime od;
        COleDateTime do_;
        int mesice;
    } pripady[] = {
        {"from 1 March, open end", Den(2009, 3, 1), kPrazdne, 10},
        {"from 15 March, open end", Den(2009, 3, 15), kPrazdne, 9},
        {"before the year to 15 June", Den(2008, 5, 1), Den(2009, 6, 15), 5},
        {"before the year to 30 June", Den(2008, 5, 1), Den(2009, 6, 30), 6},
        {"10 to 20 March", Den(2009, 3, 10), Den(2009, 3, 20), 0},
        {"1 to 31 March", Den(2009, 3, 1), Den(2009, 3, 31), 1},
        {"end before start", Den(2009, 5, 1), Den(2009, 3, 31), 0},
        {"whole year", Den(2009, 1, 1), Den(2009, 12, 31), 12},
        {"beyond the year both ways", Den(2007, 1, 1), Den(2011, 1, 1), 12},
        {"1 December on", Den(2009, 12, 1), kPrazdne, 1},
        {"to 31 January", Den(2009, 1, 1), Den(2009, 1, 31), 1},
        // Ranges that hold no whole month of the year.
        {"ends in mid January", Den(2008, 1, 1), Den(2009, 1, 15), 0},
        {"ended the year before", Den(2008, 1, 1), Den(2008, 6, 30), 0},
        {"starts 2 December", Den(2009, 12, 2), kPrazdne, 0},
        {"starts the next year", Den(2010, 2, 1), kPrazdne, 0},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        EXPECT_EQ(GetPocetMesicuVRoce(2009, kPrazdne, kPrazdne, pripad.od, pripad.do_),
                  pripad.mesice);
    }
}

TEST(PomernaCastTest, DefaultsStandInForDatesThatAreNotValid)
{
    // With neither a start nor a default for it the count is 0, not the whole year.
    EXPECT_EQ(GetPocetMesicuVRoce(2009, kPrazdne, kPrazdne, kPrazdne, kPrazdne), 0);
    EXPECT_EQ(GetPocetMesicuVRoce(2009, Den(2009, 4, 1), kPrazdne, kPrazdne, kPrazdne), 9);
    EXPECT_EQ(GetPocetMesicuVRoce(2009, Den(2009, 4, 1), Den(2009, 9, 30), kPrazdne, kPrazdne), 6);
    // Taken at face value, 1 June would give 7 months; the expected 9 come from the default start
    // of 1 April.
    COleDateTime neplatne = Den(2009, 6, 1);
    neplatne.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(GetPocetMesicuVRoce(2009, Den(2009, 4, 1), kPrazdne, neplatne, kPrazdne), 9);
}

TEST(PomernaCastTest, YearlySharesAndReductions)
{
    EXPECT_EQ(GetKraceniZaRok(40, 2009, kPrazdne, kPrazdne, Den(2009, 3, 10), Den(2009, 3, 20)),
              40);
    EXPECT_EQ(GetPomernaCastZaRok(40, 2009, kPrazdne, kPrazdne, Den(2009, 3, 10), Den(2009, 3, 20)),
              0);
    EXPECT_EQ(GetKraceniZaRok(40, 2009, kPrazdne, kPrazdne, Den(2009, 1, 1), kPrazdne), 0);
    EXPECT_EQ(GetPomernaCastZaRok(40, 2009, kPrazdne, kPrazdne, Den(2009, 1, 1), kPrazdne), 40);
    // October to December is 3 months, 50 * 3 / 12 = 12.5, rounded down to 12; the reduction below
    // takes the other 38.
    EXPECT_EQ(GetPomernaCastZaRok(50, 2009, kPrazdne, kPrazdne, Den(2009, 10, 1), kPrazdne), 12);
    EXPECT_EQ(GetKraceniZaRok(50, 2009, kPrazdne, kPrazdne, Den(2009, 10, 1), kPrazdne), 38);
}
