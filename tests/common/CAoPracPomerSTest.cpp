#include "common/CAoPracPomerS.h"

#include "common/CAoObdobi.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

TEST(CAoPracPomerSTest, KindCodeFollowsTheTableOfTheMonth)
{
    CAoPracPomerS pomer(1);
    pomer.druh = 53;
    pomer.druh07 = 7;
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(12, 2008)), 3);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi(1, 2009)), 7);
    EXPECT_EQ(pomer.GetDruhKod(CAoObdobi()), 3);
}

TEST(CAoPracPomerSTest, GettersGiveTheKindCodesModulo50AndTheFiguresSigned)
{
    CAoPracPomerS pomer(1);
    pomer.druh = 53;
    pomer.druh07 = 61;
    pomer.praxe_dnu = 0xFFFE;
    pomer.l_kracpocmes = 0xFFFF;
    pomer.vycerpbudouc = 0xFFFF;
    EXPECT_EQ(pomer.GetDruh(), 3);
    EXPECT_EQ(pomer.GetDruh07(), 11);
    EXPECT_EQ(pomer.GetPraxeDnu(), -2);
    EXPECT_EQ(pomer.GetLKracpocmes(), -1);
    EXPECT_EQ(pomer.GetVycerpbudouc(), 0xFFFF); // an unsigned word
    // The record itself keeps what it holds.
    EXPECT_EQ(pomer.druh, 53);
}

TEST(CAoPracPomerSTest, OwnFieldsDecideWhetherTheRowChanged)
{
    CAoPracPomerS a(1);
    a.AddMesRadek(CAoPomerMesS{});
    CAoPracPomerS b(1);
    EXPECT_TRUE(a.IsStejnyZaznam(b));
    b.prackon = InitDatum(2009, 3, 31);
    EXPECT_FALSE(a.IsStejnyZaznam(b));
    // An empty date and an invalid one are the same.
    b.prackon.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(a.IsStejnyZaznam(b));
}

TEST(CAoPracPomerSTest, PracticePeriodsAreNumberedAndKeptOnce)
{
    CAoPracPomerS pomer(1);
    CAoPomerPraxS praxe;
    EXPECT_EQ(pomer.AddPraxe(praxe).cislo, 1);
    EXPECT_EQ(pomer.AddPraxe(praxe).cislo, 2);
    praxe.cislo = 1;
    praxe.delka_dny = 5;
    EXPECT_EQ(pomer.AddPraxe(praxe).delka_dny, 0);
    EXPECT_EQ(pomer.praxe.size(), 2u);
}

TEST(CAoPracPomerSTest, PositionAgainstAMonthGoesByMonths)
{
    struct Pripad
    {
        COleDateTime od;
        COleDateTime konec;
        qint8 stav;
    };
    const COleDateTime prazdne = InitDatumNull();
    const Pripad pripady[] = {
        {InitDatum(2009, 3, 1), InitDatum(2009, 3, 31), 3},
        {InitDatum(2009, 3, 2), prazdne, 1},
        {InitDatum(2008, 1, 1), InitDatum(2009, 2, 28), -1},
        {InitDatum(2009, 4, 1), prazdne, -2},
        {InitDatum(2008, 1, 1), prazdne, 0},
        {prazdne, prazdne, 0}, // an empty start is earlier than any month
        {prazdne, InitDatum(2009, 3, 5), 2},
        {InitDatum(2008, 1, 1), InitDatum(2009, 4, 1), 0},
        {InitDatum(2009, 3, 2), InitDatum(2009, 5, 1), 1},
        // An end before the start is ended, never not yet begun.
        {InitDatum(2009, 5, 1), InitDatum(2009, 2, 1), -1},
        // Months of other years are ordered by the year first.
        {InitDatum(2010, 1, 4), prazdne, -2},
        {InitDatum(2008, 1, 1), InitDatum(2008, 12, 31), -1},
        {InitDatum(2008, 12, 31), InitDatum(2010, 1, 1), 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(GetDatumInt(p.od) * 100000000LL + GetDatumInt(p.konec));
        CAoPracPomerS pomer(1);
        pomer.praczac = p.od;
        pomer.prackon = p.konec;
        EXPECT_EQ(pomer.GetStavObdobi(CAoObdobi(3, 2009)), p.stav);
    }
}

// The start a notice reports for March 2010, worked from the rule: nothing unless the
// employment or the work begins in March; then the start of insurance (sickness, or pension for
// a relation outside sickness insurance) when it is in March and the work does not begin later,
// else the start of employment in March, else the start of work in March.
TEST(CAoPracPomerSTest, TheStartANoticeReportsForAMonth)
{
    struct Pripad
    {
        const char* kdy;
        COleDateTime nastup;
        COleDateTime prace;
        COleDateTime nemoc;
        COleDateTime duchod;
        bool bezNemocenskeho;
        COleDateTime vysledek;
    };
    const COleDateTime nic = InitDatumNull();
    const Pripad pripady[] = {
        {"sickness insurance ahead of employment", InitDatum(2010, 3, 15), InitDatum(2010, 3, 16),
         InitDatum(2010, 3, 16), nic, false, InitDatum(2010, 3, 16)},
        {"outside sickness insurance: the pension insurance", nic, InitDatum(2010, 3, 16),
         InitDatum(2010, 3, 16), InitDatum(2010, 3, 18), true, InitDatum(2010, 3, 18)},
        {"insurance from another month: the employment", InitDatum(2010, 3, 15),
         InitDatum(2010, 3, 16), InitDatum(2010, 4, 1), nic, false, InitDatum(2010, 3, 15)},
        {"no employment date: the work", nic, InitDatum(2010, 3, 16), nic, nic, false,
         InitDatum(2010, 3, 16)},
        {"begun in February: nothing", nic, InitDatum(2010, 2, 1), InitDatum(2010, 3, 1), nic,
         false, nic},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kdy);
        CAoPracPomerS pomer(1);
        pomer.nastzac = p.nastup;
        pomer.praczac = p.prace;
        pomer.SetNemPojZac(p.nemoc);
        pomer.SetDuchPojZac(p.duchod);
        if (p.bezNemocenskeho)
            pomer.zapoc_mesice |= 0x0020;
        const COleDateTime datum = pomer.GetDatumNastupu(CAoObdobi(3, 2010));
        EXPECT_EQ(datum.GetStatus(), p.vysledek.GetStatus());
        if (p.vysledek.GetStatus() == COleDateTime::valid) {
            EXPECT_EQ(datum, p.vysledek);
        }
    }
}

TEST(CAoPracPomerSTest, PositionFollowsTheDatesSetBetweenTheQuestions)
{
    const CAoObdobi brezen(3, 2009);
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 2);
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 1);
    // The field set in place, to a day of the next month and then of the same month.
    pomer.praczac.SetDate(2009, 4, 1);
    EXPECT_EQ(pomer.GetStavObdobi(brezen), -2);
    pomer.praczac.SetDate(2009, 3, 31);
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 1);
    // The empty date made valid is 30 December 1899, before any month asked.
    pomer.praczac = InitDatumNull();
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 0);
    pomer.praczac.SetStatus(COleDateTime::valid);
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 0);
    pomer.prackon = InitDatum(2009, 3, 20);
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 2);
    pomer.prackon.SetValue(InitDatum(2009, 2, 27).GetValue());
    EXPECT_EQ(pomer.GetStavObdobi(brezen), -1);

    // A copy asked after the original's dates change keeps its own.
    const CAoPracPomerS kopie = pomer;
    pomer.prackon = InitDatumNull();
    EXPECT_EQ(pomer.GetStavObdobi(brezen), 0);
    EXPECT_EQ(kopie.GetStavObdobi(brezen), -1);
}

} // namespace
