// The collecting medium controller on a data set of its own: day encodings, the order of its
// checks, the save of a new medium and the differences of its fee rows.

#include "forms/CBoKSmediaWiz.h"

#include "MediaFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class SmediaWizTest : public SmediaFirmaTest
{
protected:
    static CAoPoplatek radek(int rok, qint32 castkaDo, qint32 sazba, qint32 dalsi = 0)
    {
        return CAoPoplatek(castkaDo, 0, sazba, dalsi, InitDatum(rok, 1, 1), InitDatumNull());
    }
};

TEST(SmediaDnyTest, DaysAreStoredAsSignedOffsetsAndReadBack)
{
    struct Pripad
    {
        quint16 druh;
        quint8 dny;
        qint16 ulozeno;
    };
    // Transfer days: 100 marks the configured day, before it minus the days minus 100.
    for (const Pripad& p : {Pripad{1, 0, 0}, Pripad{2, 4, -4}, Pripad{3, 7, 7}, Pripad{4, 0, 100},
                            Pripad{5, 3, -103}, Pripad{6, 2, 102}}) {
        EXPECT_EQ(CBoKSmediaWiz::KodujPrevod(p.druh, p.dny), p.ulozeno) << p.druh;
        quint16 druh = 0;
        quint8 dny = 0;
        CBoKSmediaWiz::DekodujPrevod(p.ulozeno, druh, dny);
        EXPECT_EQ(druh, p.druh);
        EXPECT_EQ(dny, p.dny);
    }
    // Hand-over "before the settlement" with 2 days is -2.
    EXPECT_EQ(CBoKSmediaWiz::KodujDen(2, 2), -2);
    EXPECT_EQ(CBoKSmediaWiz::KodujDen(1, 5), 0);
}

TEST_F(SmediaWizTest, ValidationReportsTheFirstFailingCheckInOrder)
{
    struct Pripad
    {
        const char* popis;
        std::function<void(CBoKSmediaWiz&)> zmena;
        int kod;
    };
    const Pripad pripady[] = {
        {"valid", [](CBoKSmediaWiz&) {}, 0},
        {"no name", [](CBoKSmediaWiz& w) { w.m_medium.nazev.clear(); }, 15426},
        {"no folder", [](CBoKSmediaWiz& w) { w.m_medium.exp_cesta.clear(); }, 15422},
        // Only the fourth text of the name is enough.
        {"fourth text only",
         [](CBoKSmediaWiz& w) {
             w.m_medium.soub_txt1.clear();
             w.m_medium.soubor2 = "X";
         },
         0},
        {"no file name", [](CBoKSmediaWiz& w) { w.m_medium.soub_txt1.clear(); }, 15403},
        {"no extension", [](CBoKSmediaWiz& w) { w.m_medium.soubor1.clear(); }, 15411},
        {"no client", [](CBoKSmediaWiz& w) { w.m_medium.nazev_klienta.clear(); }, 15404},
        {"no client number", [](CBoKSmediaWiz& w) { w.m_medium.cislo_klienta.clear(); }, 15405},
        // Start 3 above stop 2 is reported before the next file.
        {"interval reversed",
         [](CBoKSmediaWiz& w) {
             w.m_medium.soubor_start = 3;
             w.m_medium.soubor_stop = 2;
         },
         15462},
        {"next outside",
         [](CBoKSmediaWiz& w) {
             w.m_medium.soubor_start = 1;
             w.m_medium.soubor_stop = 5;
             w.m_medium.soubor_next = 6;
         },
         15416},
        {"no hand-over", [](CBoKSmediaWiz& w) { w.m_predani = 0; }, 15406},
        {"no transfer", [](CBoKSmediaWiz& w) { w.m_prevod = 0; }, 15544},
        // 150 days after the settlement would be stored as 150 and read as 50 days after the
        // configured day; "before the configured day" with 0 days as 100 days before.
        {"150 transfer days",
         [](CBoKSmediaWiz& w) {
             w.m_prevod = 3;
             w.m_dnyPrevodu = 150;
         },
         CBoKSmediaWiz::kChybaDnyPrevodu},
        {"before configured, 0 days", [](CBoKSmediaWiz& w) { w.m_prevod = 5; },
         CBoKSmediaWiz::kChybaDnyPrevodu},
        {"99 fee transfer days",
         [](CBoKSmediaWiz& w) {
             w.m_prevodPoplatku = 6;
             w.m_dnyPrevoduPoplatku = 99;
         },
         0},
    };
    for (const Pripad& p : pripady) {
        CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        platny(wiz);
        p.zmena(wiz);
        EXPECT_EQ(wiz.Validate(0), p.kod) << p.popis;
    }
}

TEST_F(SmediaWizTest, ANewMediumIsSavedWithItsAccountFeesAndDefaultLayout)
{
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    // The first validity start is 1 January 1999, the only one of a new medium.
    EXPECT_EQ(wiz.m_platnost, 19990101);
    EXPECT_EQ(wiz.GetPlatnosti().size(), 1u);
    wiz.m_prevod = 5;
    wiz.m_dnyPrevodu = 3;
    wiz.m_zaPoplatky = 1;
    wiz.m_poplatky.Insert(radek(1999, 5000, 250));
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 id = wiz.m_medium.smedium_id;
    ASSERT_NE(id, 0);
    // Kind 1 with fees (0x10) and "at the settlement" (0x40): 0x51 = 81; transfer -103.
    EXPECT_EQ(rows(QStringLiteral("SELECT info_medium, datum_prevodu FROM SBERNE_MEDIUM")),
              QStringList{"81|-103"});
    EXPECT_EQ(rows(QStringLiteral("SELECT b.ucet, b.ustav FROM SBERNE_MEDIUM s JOIN BANK_SPOJ b "
                                  "ON b.bspoj_id = s.bezny_bkspoj_id")),
              QStringList{"2000145399|0800"});
    EXPECT_EQ(rows(QStringLiteral("SELECT smedium_id, castka_do, sazba FROM POPLATKY")),
              QStringList{QStringLiteral("%1|5000|250").arg(id)});
    // The default layout of kind 1 in each of its three groups, for the new medium.
    for (int skupina = 1; skupina <= 3; ++skupina)
        EXPECT_GT(count("DETAIL_MEDIA",
                        QStringLiteral("skupina = %1 AND smedium_id = %2").arg(skupina).arg(id)),
                  0)
            << skupina;
    EXPECT_EQ(count("DETAIL_MEDIA", QStringLiteral("smedium_id <> %1").arg(id)), 0);

    CBoKSmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.LoadMedium(id);
    EXPECT_EQ(nacteny.m_prevod, 5);
    EXPECT_EQ(nacteny.m_dnyPrevodu, 3);
    EXPECT_EQ(nacteny.GetUcet(CBoKSmediaWiz::kSberny).ucet, "2000145399");
}

// Handed the form context of its data set, a stored collective medium is read from it with its
// account, while the program holds another period state, one without a data set.
TEST_F(SmediaWizTest, AMediumIsReadFromTheContextItIsHanded)
{
    CBoKSmediaWiz ulozeny(nullptr, 0, ParamKontextu(casovyStav));
    platny(ulozeny);
    ASSERT_EQ(ulozeny.Save(0), 0);
    const qint32 id = ulozeny.m_medium.smedium_id;
    ASSERT_NE(id, 0);

    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKSmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.SetKontext(CBoFormKontext(casovyStav));
    nacteny.LoadMedium(id);
    EXPECT_EQ(nacteny.m_medium.smedium_id, id);
    EXPECT_EQ(nacteny.m_medium.nazev, "SPORITELNA");
    EXPECT_EQ(nacteny.GetUcet(CBoKSmediaWiz::kSberny).ucet, "2000145399");
}

TEST_F(SmediaWizTest, FeeRowsOpenOnTheLatestStartAndOnlyTheirDifferencesAreWritten)
{
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 id = wiz.m_medium.smedium_id;
    {
        CDaoMediaStore store(DataCelek(data));
        data.GetTransScope().AddTransRef();
        for (CAoPoplatek r : {radek(2005, 5000, 300), radek(2005, 0, 100, 10000),
                              radek(2008, 1000, 200), radek(2008, 0, 150, 20000)})
            r.DbInsert(store, id);
        data.GetTransScope().CommitTrans();
    }
    CBoKSmediaWiz nacteny(nullptr, 0, ParamKontextu(casovyStav));
    nacteny.LoadMedium(id);
    EXPECT_EQ(nacteny.m_platnost, 20080101);
    ASSERT_EQ(nacteny.GetPlatnosti().size(), 3u);
    EXPECT_EQ(nacteny.GetPlatnosti().begin()->first, 19990101);
    // Each start shows its own further-amount row, last.
    const auto radky = nacteny.GetRadkyPoplatku(20050101);
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0].castkaDo, "5000");
    EXPECT_EQ(radky[1].castkaDalsi, "10000");
    EXPECT_EQ(radky[1].data, 0);
    EXPECT_EQ(nacteny.GetRadkyPoplatku(20080101)[1].castkaDalsi, "20000");

    const QStringList pred = rows(QStringLiteral("SELECT rowid, castka_do FROM POPLATKY"));
    ASSERT_EQ(nacteny.Save(0), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT rowid, castka_do FROM POPLATKY")), pred);

    // The band 5000 of 2005 removed and a band 5000 added to 2008: one delete, one insert.
    nacteny.m_platnost = 20050101;
    nacteny.m_poplatky.Erase(nacteny.FindPoplatek(5000));
    nacteny.m_poplatky.Insert(radek(2008, 5000, 400));
    ASSERT_EQ(nacteny.Save(0), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT strftime('%Y', platnost_od), castka_do, sazba FROM "
                                  "POPLATKY ORDER BY platnost_od, castka_do")),
              QStringList({"2005|0|100", "2008|0|150", "2008|1000|200", "2008|5000|400"}));
}

TEST_F(SmediaWizTest, ARefusedNewMediumLeavesNothingAndTheNextSaveStoresItsAccount)
{
    exec(QStringLiteral("CREATE TRIGGER odmitnout BEFORE INSERT ON SBERNE_MEDIUM BEGIN "
                        "SELECT RAISE(ABORT, 'refused'); END"));
    CBoKSmediaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    platny(wiz);
    EXPECT_NE(wiz.Save(0), 0);
    EXPECT_EQ(wiz.m_medium.smedium_id, 0);
    EXPECT_EQ(count("BANK_SPOJ"), 0);
    // The account's row was rolled back with the medium: it is no longer its row.
    EXPECT_EQ(wiz.GetUcet(CBoKSmediaWiz::kSberny).bspoj_id, 0);

    exec(QStringLiteral("DROP TRIGGER odmitnout"));
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT b.ucet FROM SBERNE_MEDIUM s JOIN BANK_SPOJ b ON "
                                  "b.bspoj_id = s.bezny_bkspoj_id")),
              QStringList{"2000145399"});
}

} // namespace
