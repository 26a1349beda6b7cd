/*
 * Covers the yearly defaults kept by CBoStavDefault, first in memory and then against the
 * STAV_DEFAULT table. Each setter creates the row for its year if there is none and otherwise
 * changes only its own fields; its first argument says whether the change also goes to the
 * database. Getters take a fallback for years without a row. The database test is one sequence in
 * which each step builds on the rows left by the one before.
 */
#include "payroll/core/CBoStavDefault.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Returns the keys in the order the list holds them, without sorting, so that the tests can check
// the order itself.
std::vector<quint16> roky(const CBoStavDefault& stav)
{
    std::vector<quint16> vysledek;
    for (const CAoStavDefault& row : stav.GetList())
        vysledek.push_back(row.key);
    return vysledek;
}

} // namespace

TEST(CBoStavDefaultTest, GettersFallBackForAYearWithoutRow)
{
    CBoStavDefault stav;
    EXPECT_EQ(stav.GetPracDenTyden(2009, 2400), 2400); // the fallback as given
    EXPECT_EQ(stav.GetPracDoba(2009, 480), 480);
    EXPECT_EQ(stav.GetPracMesic(2009, 10560), 10560);
    EXPECT_EQ(stav.GetVelkaOrg(2009, 0), 0);

    // The percentages, shift values and limits are numbered 1 to 11, so a getter that reads a
    // neighbouring field is caught.
    CAoStavDefault::Hodnoty h;
    h.velkaorg = 0;
    h.pracdoba = 450;
    h.pracden = 480;
    h.pracmesic = 9000;
    h.procnahrsv = 1;
    h.procprekorg = 2;
    h.prockooper = 3;
    h.procplfksp = 4;
    h.procdalsip = 5;
    h.smena_minut = 6;
    h.smena_procent = 7;
    h.limit_presc1 = 8;
    h.limit_presc2 = 9;
    h.limit_pohotna = 10;
    h.limit_pohmimo = 11;
    stav.SetRow(false, 2009, h);
    EXPECT_EQ(stav.GetPracDenTyden(2009, 2400), 2400);
    EXPECT_EQ(stav.GetPracDoba(2009, 480), 450);
    EXPECT_EQ(stav.GetPracMesic(2009, 10560), 9000);
    // The stored 0 must win over the fallback 1: a fallback replaces a missing row, not a zero
    // value.
    EXPECT_EQ(stav.GetVelkaOrg(2009, 1), 0);
    EXPECT_EQ(stav.GetProcNahrSv(2009, 0), 1);
    EXPECT_EQ(stav.GetProcPrekOrg(2009, 0), 2);
    EXPECT_EQ(stav.GetProcKooper(2009, 0), 3);
    EXPECT_EQ(stav.GetProcPlFksp(2009, 0), 4);
    EXPECT_EQ(stav.GetProcDalsiP(2009, 0), 5);
    EXPECT_EQ(stav.GetSmenaMinut(2009, 0), 6);
    EXPECT_EQ(stav.GetSmenaProcent(2009, 0), 7);
    EXPECT_EQ(stav.GetLimitPresc1(2009, 0), 8);
    EXPECT_EQ(stav.GetLimitPresc2(2009, 0), 9);
    EXPECT_EQ(stav.GetLimitPohotna(2009, 0), 10);
    EXPECT_EQ(stav.GetLimitPohMimo(2009, 0), 11);
    // The row for 2009 does not serve other years, so 2010 still returns its fallback.
    EXPECT_EQ(stav.GetPracDen(2010, 480), 480);
}

TEST(CBoStavDefaultTest, RowsStayInYearOrder)
{
    CBoStavDefault stav;
    // The years are set out of order on purpose, each through a different setter, to show that any
    // of the three creates a row in its place.
    stav.SetSmena(false, 2010, 240, 0);
    stav.SetVelkaOrg(false, 2008, 0);
    stav.SetProcenta(false, 2009, 1, 2, 3, 4, 5);
    EXPECT_EQ(roky(stav), (std::vector<quint16>{2008, 2009, 2010}));
    // A new row starts from the initial values: large organisation, the rest 0.
    EXPECT_EQ(stav.GetVelkaOrg(2010, 0), 1);
    EXPECT_EQ(stav.GetSmenaMinut(2010, 9), 240);
    // The row exists, so its initial 0 is returned and not the fallback 9.
    EXPECT_EQ(stav.GetProcKooper(2010, 9), 0);
    stav.Clear();
    EXPECT_TRUE(roky(stav).empty());
}

class CBoStavDefaultDbTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before the company is chosen.
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
    }

    // Must stay above stav, because members are constructed in declaration order and stav is built
    // from this object.
    StavProgramu casovyStav{&DataCelek(data)};
    CBoStavDefault stav{casovyStav};
};

TEST_F(CBoStavDefaultDbTest, SavedChangesInsertOnceThenUpdate)
{
    Ulozit([&] { stav.SetLimity(true, 2010, 150, 416, 100, 200); });
    ASSERT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(Pocet("STAV_DEFAULT"), 1);
    // Although only limits were set, the insert writes the whole row, including the initial
    // velkaorg = 1 and pracden = 0.
    EXPECT_EQ(Pocet("STAV_DEFAULT", "rok = 2010 AND velkaorg = 1 AND pracden = 0 AND "
                                    "limit_presc1 = 150 AND limit_pohmimo = 200"),
              1);

    // Three writes to one year within one save must still leave a single row. SetZaklad comes
    // last, so its 450 replaces the 480 from SetPracDoby, while the limit 151 survives.
    Ulozit([&] {
        stav.SetLimity(true, 2010, 151, 416, 100, 200);
        stav.SetPracDoby(true, 2010, 480, 480, 10560);
        stav.SetZaklad(true, 2010, 0, 450, 450, 9900, 1, 2, 3, 4);
    });
    EXPECT_EQ(Pocet("STAV_DEFAULT"), 1);
    EXPECT_EQ(Pocet("STAV_DEFAULT", "limit_presc1 = 151 AND velkaorg = 0 AND pracdoba = 450 AND "
                                    "pracmesic = 9900 AND procplfksp = 4"),
              1);

    Ulozit([&] { stav.SetSmena(false, 2010, 240, 0); });
    EXPECT_EQ(Pocet("STAV_DEFAULT", "smena_minut = 240"), 0); // memory only

    // The copy starts from the row in memory: 2011 is saved with the 240 minutes that were never
    // written for 2010.
    Ulozit([&] { stav.PrenestRok(true, 2010, 2011); });
    EXPECT_EQ(Pocet("STAV_DEFAULT", "rok = 2011 AND smena_minut = 240 AND pracdoba = 450 AND "
                                    "limit_presc1 = 151"),
              1);
    // A year without a row passes on what the parameter page shows for it: 40 hours a week
    // (480 minutes a day), 168 hours a month, 100 % and 60 %, a shift of 3 hours, 150 and 416
    // hours of overtime, 400 hours of each standby.
    Ulozit([&] { stav.PrenestRok(true, 2005, 2012); });
    // Times are kept in minutes and percentages in hundredths: 168 * 60 = 10080, 416 * 60 = 24960,
    // and 60 % is 6000.
    EXPECT_EQ(Pocet("STAV_DEFAULT",
                    "rok = 2012 AND velkaorg = 1 AND pracdoba = 480 AND pracden = 480 AND "
                    "pracmesic = 10080 AND procnahrsv = 10000 AND procprekorg = 6000 AND "
                    "prockooper = 0 AND smena_minut = 180 AND limit_presc1 = 9000 AND "
                    "limit_presc2 = 24960 AND limit_pohotna = 24000 AND limit_pohmimo = 24000"),
              1);

    // A second object shows what really reached the database, apart from the memory of the first.
    CBoStavDefault nacteny(casovyStav);
    nacteny.SetVelkaOrg(false, 1999, 0); // emptied by the load
    nacteny.Load();
    // 2005 is absent: passing on a year without a row creates only the target year.
    EXPECT_EQ(roky(nacteny), (std::vector<quint16>{2010, 2011, 2012}));
    EXPECT_EQ(nacteny.GetLimitPresc1(2011, 0), 151);
    EXPECT_EQ(nacteny.GetPracMesic(2010, 0), 9900);
    EXPECT_EQ(nacteny.GetVelkaOrg(2012, 0), 1);
    EXPECT_EQ(nacteny.Find(2010)->stored, 0);
}
