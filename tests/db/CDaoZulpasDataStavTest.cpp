/*
 * Tests the tables that hold a firm's monthly, yearly and quota state by saving rows, loading them
 * back and comparing them whole. The quota part has one summary row a year and rows per working
 * time below it, and saving the summary clears that year's other rows. Further tests count
 * statements to show when a repeated summary save may be skipped, and the last one checks that a
 * failed write rolls back everything the open transaction wrote.
 */
#include "KonfiguraceTestSupport.h"
#include "common/Datum.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoTransactionScope.h"
#include "db/StavRows.h"

#include <functional>
#include <map>

namespace {

using StavTest = KonfiguraceTest;

// Builds a month row from a period code such as 903, which is March 2009. It mixes set dates with
// a null one, so both kinds pass through each save. The percentages differ from the 5200 and 3400
// of a new firm's default row.
CDaoStavMesRow mesic(quint16 kod)
{
    CDaoStavMesRow m;
    m.mesic = kod;
    m.informace = 0x10;
    m.vypzal = datum(2009, 3, 15);
    m.vyuct = datum(2009, 4, 10);
    m.vyuctpred = InitDatumNull();
    m.uzav_dan = 1;
    m.proczivnakl_norm = 5100;
    m.proczivnakl_sml = 3300;
    return m;
}

TEST_F(StavTest, MonthRowIsInsertedThenUpdatedAndLoadsBack)
{
    CDaoStavMesRow m = mesic(903);
    data.SaveStavMes(1, m);
    m.informace = 0x20;
    m.vypzal = InitDatumNull();
    m.proczivnakl_sml = 3400;
    // The second save finds the month already stored and updates it, so the count stays at 1. It
    // also turns a set date into a null one, which has to reach the column as NULL and not as some
    // zero date.
    data.SaveStavMes(1, m);
    EXPECT_EQ(count("STAV_MES"), 1);
    EXPECT_TRUE(value("SELECT vypzal FROM STAV_MES").isNull());

    std::vector<CDaoStavMesRow> mesice;
    std::vector<CDaoStavDanRow> dane;
    // One call fills both collections: the months and the tax rows belonging to them.
    EXPECT_EQ(data.LoadStavMes(1, mesice, dane), 1); // no tax rows is no error
    ASSERT_EQ(mesice.size(), 1u);
    EXPECT_EQ(mesice[0], m);
    EXPECT_TRUE(dane.empty());

    data.DeleteStavMes(1, m);
    EXPECT_EQ(count("STAV_MES"), 0);
}

TEST_F(StavTest, DefaultMonthRowOfANewFirm)
{
    data.InsertStavMesDefault(1, CAoObdobi(1, 2009));
    std::vector<CDaoStavMesRow> mesice;
    std::vector<CDaoStavDanRow> dane;
    data.LoadStavMes(1, mesice, dane);
    ASSERT_EQ(mesice.size(), 1u);
    // January 2009 as a period code: 9 * 100 + 1.
    EXPECT_EQ(mesice[0].mesic, 901);
    EXPECT_EQ(mesice[0].proczivnakl_norm, 5200);
    EXPECT_EQ(mesice[0].proczivnakl_sml, 3400);
    EXPECT_EQ(mesice[0].vyuct.GetStatus(), COleDateTime::null);
}

TEST_F(StavTest, MonthTaxRowsLoadWithTheirMonth)
{
    // The tax row is inserted with no row in STAV_MES, and the load still returns it with its
    // month code. The second row belongs to firm 2 and must not appear. The negative amount checks
    // that the sign is kept.
    exec("INSERT INTO STAV_MES_DAN (firma_id, mesic, fuorg_id, druh_org, preplslv, prepldansr, "
         "vraceno_dansr, vracdat_mes) VALUES (1, 903, 44, 2, 150, -20, 7, '2009-03-31'), "
         "(2, 903, 45, 1, 1, 1, 1, NULL)");
    std::vector<CDaoStavMesRow> mesice;
    std::vector<CDaoStavDanRow> dane;
    EXPECT_EQ(data.LoadStavMes(1, mesice, dane), 1);
    ASSERT_EQ(dane.size(), 1u);
    EXPECT_EQ(dane[0].mesic, 903);
    EXPECT_EQ(dane[0].fuorg_id, 44);
    EXPECT_EQ(dane[0].druh_org, 2);
    EXPECT_EQ(dane[0].preplslv, 150);
    EXPECT_EQ(dane[0].prepldansr, -20);
    EXPECT_EQ(dane[0].vraceno_dansr, 7);
    EXPECT_TRUE(IsDatumEqual(dane[0].vracdat_mes, datum(2009, 3, 31)));
}

TEST_F(StavTest, YearlyRowsRoundTrip)
{
    CDaoStavStatRow stat{2009,    1,       2,      3,    4,       3703, 51, 112,
                         "CZ010", "Útvar", "62.0", "72", "12345", 10,   20, 30};
    data.SaveStavStat(1, stat);
    // Clearing the text and changing one number before the second save tests the update path. The
    // empty text is stored as NULL and still loads as equal to the empty one.
    stat.stat_nuts.clear();
    stat.rozpoc_mimo = 99;
    data.SaveStavStat(1, stat);
    // The vector starts with one dummy row, which must be gone after the load.
    std::vector<CDaoStavStatRow> staty{CDaoStavStatRow{}};
    EXPECT_EQ(data.LoadStavStat(1, staty), 1);
    ASSERT_EQ(staty.size(), 1u); // the collection is emptied first
    EXPECT_EQ(staty[0], stat);
    EXPECT_TRUE(value("SELECT stat_nuts FROM STAV_STAT").isNull());

    CDaoStavDefaultRow def{2009, true,  2400, 480, 10400, 2500, 1000, 500,
                           300,  65535, 30,   10,  150,   416,  100,  200};
    data.SaveStavDefault(1, def);
    // 65535 is the largest unsigned 16-bit value. A signed 16-bit conversion on the way to the
    // table would turn it into -1.
    EXPECT_EQ(value("SELECT procdalsip FROM STAV_DEFAULT").toInt(), 65535);
    def.velkaorg = false;
    def.procdalsip = 40;
    data.SaveStavDefault(1, def);
    commit();
    std::vector<CDaoStavDefaultRow> defaults;
    data.LoadStavDefault(1, defaults);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0], def);

    data.DeleteStavStat(1, stat);
    data.DeleteStavDefault(1, def);
    EXPECT_EQ(count("STAV_STAT") + count("STAV_DEFAULT"), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Fills a quota row with numbers derived from zaklad, so a swapped pair of columns shows up in a
// comparison. With 1000, mzda1az3q_pm is 1000 and pocetkcsb_bod is 1043. A working time of 0 marks
// the year's summary row.
CDaoStavOzpRow ozp(qint16 rok, qint32 doba, qint32 zaklad)
{
    CDaoStavOzpRow r;
    r.rok = rok;
    r.stan_pdoba = doba;
    r.meszacat = 1;
    r.meskonec = 12;
    r.mzda1az3q_pm = zaklad;
    r.rplatbakc_kc = zaklad + 1;
    r.fpracdhod_fpd = zaklad + 2;
    r.pocetprac_fpd = zaklad + 3;
    for (int i = 0; i < CDaoStavOzpRow::kHodiny; ++i)
        r.hodiny[size_t(i)] = zaklad + 10 + i;
    r.pocetzame_ppz = zaklad + 30;
    r.pocetzzps_ppz = zaklad + 31;
    r.pocetzztp_ppz = zaklad + 32;
    r.pocetboda_bod = zaklad + 40;
    r.pocetbodb_bod = zaklad + 41;
    r.pocetbodc_bod = zaklad + 42;
    r.pocetkcsb_bod = zaklad + 43;
    return r;
}

TEST_F(StavTest, QuotaSummaryReplacesItsYearsRowsPerWorkingTime)
{
    const CDaoStavOzpRow souhrn2009 = ozp(2009, 0, 1000);
    const CDaoStavOzpRow souhrn2010 = ozp(2010, 0, 3000);
    data.SaveStavOzpSum(1, souhrn2009);
    data.SaveStavOzpSum(1, souhrn2010);
    data.SaveStavOzpDoba(1, souhrn2009, ozp(2009, 2400, 100));
    data.SaveStavOzpDoba(1, souhrn2010, ozp(2010, 2400, 200));
    // A row per working time stores 0 where only the summary has values.
    EXPECT_EQ(value("SELECT mzda1az3q_pm + rplatbakc_kc + pocetboda_bod + pocetbodb_bod + "
                    "pocetbodc_bod + pocetkcsb_bod FROM STAV_OZP WHERE rok=2009 AND "
                    "stan_pdoba=2400")
                  .toInt(),
              0);

    CDaoStavOzpRow zmena = ozp(2009, 0, 1500);
    // Saving the 2009 summary again removes that year's 2400 row and leaves 2010 with both of its
    // rows. Rows per working time must therefore be saved after their summary, or they are lost.
    data.SaveStavOzpSum(1, zmena);
    EXPECT_EQ(count("STAV_OZP", "rok=2009"), 1);
    EXPECT_EQ(count("STAV_OZP", "rok=2010"), 2);
    data.SaveStavOzpDoba(1, zmena, ozp(2009, 1200, 10));
    data.SaveStavOzpDoba(1, zmena, ozp(2009, 1200, 20)); // the second save updates

    std::map<qint16, CDaoStavOzpRok> roky;
    EXPECT_EQ(data.LoadStavOzp(1, roky), 1);
    ASSERT_EQ(roky.size(), 2u);
    EXPECT_EQ(roky[2009].souhrn, zmena);
    ASSERT_EQ(roky[2009].doby.size(), 1u);
    CDaoStavOzpRow ocekavana = ozp(2009, 1200, 20);
    // The expected row gets 0 in the six columns that only the summary keeps, because ozp() filled
    // them and the save did not store them.
    ocekavana.mzda1az3q_pm = ocekavana.rplatbakc_kc = 0;
    ocekavana.pocetboda_bod = ocekavana.pocetbodb_bod = ocekavana.pocetbodc_bod =
        ocekavana.pocetkcsb_bod = 0;
    EXPECT_EQ(roky[2009].doby[1200], ocekavana);

    data.DeleteStavOzpDoba(1, zmena, ocekavana);
    data.DeleteStavOzpSum(1, zmena);
    EXPECT_EQ(count("STAV_OZP", "rok=2009"), 0);
}

// A pay run saves the year's totals for every employee inside one transaction: the save that
// repeats the last one runs no statement while nothing can have changed the row since, and
// runs whenever something may have.
TEST_F(StavTest, RepeatedQuotaSummarySaveRunsOnlyAfterAChange)
{
    const CDaoStavOzpRow souhrn = ozp(2009, 0, 1000);
    data.SaveStavOzpSum(1, souhrn);
    CDaoODBCDatabase& databaze = data.GetDatabase();
    // Returns how many statements one summary update sent to the database, as the difference of
    // the counter before and after. 0 means that the update was skipped.
    const auto prikazu = [&](const CDaoStavOzpRow& r) {
        const qint64 pred = databaze.GetStatementCount();
        data.UpdateStavOzpSum(1, r);
        return databaze.GetStatementCount() - pred;
    };
    // Reads the row back through the loader, so a wrongly skipped update is seen in the data and
    // not just in the count.
    const auto ulozeno = [&] {
        std::map<qint16, CDaoStavOzpRok> roky;
        data.LoadStavOzp(1, roky);
        return roky[2009].souhrn;
    };
    // Each on its own commits: every save runs.
    EXPECT_EQ(prikazu(souhrn), 1);
    EXPECT_EQ(prikazu(souhrn), 1);

    struct Pripad
    {
        const char* nazev;
        std::function<void()> mezitim; // what happens between the two saves
        qint64 prikazu;                // statements the second save runs
    };
    const Pripad pripady[] = {
        {"nothing", [] {}, 0},
        {"another statement writes the row",
         [&] {
             databaze.Execute(
                 CDaoSqlText("UPDATE STAV_OZP SET pocetkcsb_bod = 7 WHERE rok = 2009"));
         },
         1},
        {"another year's row is inserted", [&] { data.SaveStavOzpSum(1, ozp(2010, 0, 5)); }, 1},
        {"the savepoint is rolled back",
         [&] {
             data.GetTransScope().RollbackSavepoint();
             data.GetTransScope().BeginSavepoint();
         },
         1},
    };
    CDaoTransactionScope& scope = data.GetTransScope();
    for (const Pripad& p : pripady) {
        // Each case gets its own transaction with a savepoint inside it, and the savepoint is
        // released before the commit.
        CDaoTransScopeGuard davka(scope);
        scope.BeginSavepoint();
        CDaoStavOzpRow zmena = souhrn;
        ++zmena.pocetbodc_bod; // a change, so that a rollback has something to undo
        EXPECT_EQ(prikazu(zmena), 1) << p.nazev;
        p.mezitim();
        EXPECT_EQ(prikazu(zmena), p.prikazu) << p.nazev;
        EXPECT_EQ(ulozeno(), zmena) << p.nazev;
        // Another change, from 1043 to 1044 in pocetbodc_bod, must run in every case: skipping is
        // allowed for equal values only.
        ++zmena.pocetbodc_bod;
        EXPECT_EQ(prikazu(zmena), 1) << p.nazev << ", other values";
        scope.ReleaseSavepoint();
        davka.Commit();
        EXPECT_EQ(ulozeno(), zmena) << p.nazev;
        // After the commit the update runs again. It also puts the original totals back, so the
        // next case starts from the same row.
        EXPECT_EQ(prikazu(souhrn), 1) << p.nazev << ", after the commit";
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

// The totals saved are the firm's: the same totals saved for another firm right after them are
// that firm's own write.
TEST_F(StavTest, TheSameQuotaSummaryOfAnotherFirmIsWrittenToo)
{
    const CDaoStavOzpRow souhrn = ozp(2009, 0, 1000);
    data.SaveStavOzpSum(1, souhrn);
    data.SaveStavOzpSum(2, souhrn);
    CDaoStavOzpRow zmena = souhrn;
    zmena.pocetkcsb_bod = 77;
    CDaoTransactionScope& scope = data.GetTransScope();
    {
        CDaoTransScopeGuard davka(scope);
        scope.BeginSavepoint();
        // Both updates carry equal values inside one transaction, the situation in which a repeat
        // may be skipped. Comparing the totals without the firm would leave firm 2 at its old
        // value.
        data.UpdateStavOzpSum(1, zmena);
        data.UpdateStavOzpSum(2, zmena);
        scope.ReleaseSavepoint();
        davka.Commit();
    }
    EXPECT_EQ(count("STAV_OZP", "firma_id=1 AND pocetkcsb_bod=77"), 1);
    EXPECT_EQ(count("STAV_OZP", "firma_id=2 AND pocetkcsb_bod=77"), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(StavTest, ARowPerWorkingTimeBeforeItsSummaryStillFindsIt)
{
    // The working time row is inserted ahead of the summary, so the loader may meet it first. Both
    // must end in the same year's entry, with the summary recognised by its working time of 0 and
    // not by its position.
    exec("INSERT INTO STAV_OZP (firma_id, rok, stan_pdoba, meszacat, meskonec) VALUES "
         "(1, 2011, 2000, 1, 6), (1, 2011, 0, 2, 7)");
    std::map<qint16, CDaoStavOzpRok> roky;
    data.LoadStavOzp(1, roky);
    ASSERT_EQ(roky.size(), 1u);
    EXPECT_EQ(roky[2011].souhrn.meszacat, 2);
    ASSERT_EQ(roky[2011].doby.size(), 1u);
    EXPECT_EQ(roky[2011].doby[2000].meskonec, 6);
}

CDaoStavStatRow statRok(qint16 rok)
{
    CDaoStavStatRow stat;
    stat.rok = rok;
    return stat;
}

TEST_F(StavTest, AFailedWriteInTheMiddleOfASaveLeavesTheDatabaseAsItWas)
{
    data.SaveStavMes(1, mesic(902));
    // Month 902 is committed before the scope is opened, so it is the one row expected to outlive
    // the rollback.
    commit();
    CDaoTransactionScope& scope = data.GetTransScope();
    // Opens an outer scope by hand, so the next two saves stay uncommitted when the failing insert
    // comes.
    scope.AddTransRef();
    data.SaveStavMes(1, mesic(903));
    data.SaveStavStat(1, statRok(2009));
    // The same month a second time violates the table's key.
    EXPECT_THROW(data.InsertStavMes(1, mesic(903)), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    // The failure has closed the outer scope as well, so the test does not release it. The second
    // half can open a new one straight away.
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_EQ(count("STAV_MES"), 1);
    EXPECT_EQ(count("STAV_STAT"), 0);

    // An operation with a scope of its own rolls back what its outer scope wrote, too.
    scope.AddTransRef();
    data.SaveStavStat(1, statRok(2010));
    EXPECT_THROW(data.InsertStavStat(1, statRok(2010)), CDaoProgramEnd);
    EXPECT_EQ(count("STAV_STAT"), 0);
}

} // namespace
