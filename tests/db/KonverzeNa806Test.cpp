// The steps from 8.00 to 8.02, 8.04 and 8.06 on a real SQLite file brought to 8.00 by the test:
// the work tables of credited practice, the quarterly statistics and the certificates, the two
// tables that come anew, the statistics flag and the tax items' cost centre.

#include "KonverzeTestData.h"

namespace {

// A data set of version 8.00 (or the version given) with the tables the three steps read or
// change: the statistics settings, tax items of three kinds, and the payroll list's work table
// in its old layout (its rows go with the preparations before the first step, as every work
// table's).
struct Data800 : KonverzeData
{
    explicit Data800(int verze = 800, const char* dan = "firma_id:L kod:I pocdal:L cislo_stred:L")
    {
        zakladniTabulky();
        tabulka("STAV_STAT", "firma_id:L stat_kzam4:I");
        tabulka("DAN", dan);
        tabulka("ZSEST_MLPOMERY", "firma_id:L uzivatel_id:L popis:T50");
        exec(QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (%1)").arg(verze));
        exec("INSERT INTO STAV_STAT VALUES (1, 3), (2, 1)");
    }
    void dane()
    {
        exec("INSERT INTO DAN VALUES (1, 3005, 11, 0), (1, 3006, 12, 5), (1, 3007, 13, 0), "
             "(1, 3008, 14, 7)");
    }
    QStringList indexy(const char* tabulka)
    {
        return rows(QStringLiteral("SELECT name FROM pragma_index_list('%1') ORDER BY name")
                        .arg(QLatin1String(tabulka)));
    }
};

} // namespace

TEST(KonverzeNa806Test, ADataSetOfEightHundredGainsTheWorkTablesTheFlagAndTheCostCentres)
{
    RecordingHandler handler;
    Data800 data;
    data.dane();
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    ASSERT_TRUE(konverze.Convert(800, 806));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(ulozene, (QList<int>{802, 804, 806}));

    // Five phases a step; the index phase of 8.02 names its table like the table phase.
    ASSERT_EQ(zpravy.faze.size(), 15);
    EXPECT_EQ(zpravy.faze.at(0),
              QStringLiteral("(8.00) na verzi  (8.06)|Rušení tabulek, relací..."));
    EXPECT_EQ(zpravy.faze.at(4), QStringLiteral("(8.00) na verzi  (8.06)|Vytváření relací..."));
    EXPECT_EQ(zpravy.faze.at(5).section(u'|', 1), QStringLiteral("Rušení tabulek, relací..."));
    EXPECT_EQ(zpravy.detaily,
              (QStringList{"ZSEST_PPOMER_PRAXE", "ZSEST_PPOMER_PRAXE", "ZSEST_P104",
                           "ZSEST_P104_TAR", "STAV_STAT", "ZSEST_MLPOMERY", "ZSEST_ZAPLIST_HLAV",
                           "ZSEST_POTVRZ_HLAV", "ZSEST_POT313_VEDL", "ZSEST_POT313_NESCH",
                           "ZSEST_POT313_POHL", "ZSEST_POTVRZ_ZP", "ZSEST_POTVRZ_SP"}));

    // 8.02: twelve columns, the dates required without a default, one plain index of five.
    EXPECT_EQ(data.pocetSloupcu("ZSEST_PPOMER_PRAXE"), 12);
    EXPECT_EQ(data.sloupec("ZSEST_PPOMER_PRAXE", "praxe_zac"),
              QStringLiteral("praxe_zac DATETIME 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_PPOMER_PRAXE", "kratit_vzdel"),
              QStringLiteral("kratit_vzdel TINYINT 1 0"));
    EXPECT_EQ(data.sloupec("ZSEST_PPOMER_PRAXE", "trideni"),
              QStringLiteral("trideni VARCHAR(255) 0 -"));
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XIE1ZSEST_PPOMER_PRAXE') ORDER BY "
                        "seqno"),
              (QStringList{"firma_id", "uzivatel_id", "pracovnik_id", "pomer_id", "poradi"}));
    EXPECT_EQ(data.rows("SELECT \"unique\" FROM pragma_index_list('ZSEST_PPOMER_PRAXE')"),
              QStringList{"0"});

    // 8.04: 4 + 105 columns in the table's own order, 3 + 16 tariff steps, no index.
    EXPECT_EQ(data.pocetSloupcu("ZSEST_P104"), 109);
    EXPECT_EQ(data.rows("SELECT cid, name FROM pragma_table_info('ZSEST_P104') WHERE cid IN "
                        "(3, 4, 21, 22, 23, 34, 108)"),
              (QStringList{"3 nazev_zar", "4 r0201", "21 r0520", "22 r0521", "23 r0512", "34 r0130",
                           "108 r0339"}));
    EXPECT_EQ(data.sloupec("ZSEST_P104", "r0604"), QStringLiteral("r0604 INT 1 0"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_P104_TAR"), 19);
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('ZSEST_P104_TAR') WHERE cid IN "
                        "(2, 3, 18)"),
              (QStringList{"radek", "tt_stupen01", "tt_stupen16"}));
    EXPECT_TRUE(data.indexy("ZSEST_P104").isEmpty());
    EXPECT_TRUE(data.indexy("ZSEST_P104_TAR").isEmpty());

    // 8.06: the flag 0 in both rows that were there; the cost centre of 3005-3007 from the
    // number of the tax item, 3008 keeps its own.
    EXPECT_EQ(data.rows("SELECT firma_id, stat_kzam4, stat_kzam5 FROM STAV_STAT ORDER BY 1"),
              (QStringList{"1 3 0", "2 1 0"}));
    EXPECT_EQ(data.rows("SELECT kod, cislo_stred FROM DAN ORDER BY kod"),
              (QStringList{"3005 11", "3006 12", "3007 13", "3008 7"}));
    // The payroll list's table comes anew, the certificates' tables with it.
    const std::pair<const char*, int> sloupce[] = {
        {"ZSEST_MLPOMERY", 30},    {"ZSEST_ZAPLIST_HLAV", 30}, {"ZSEST_POTVRZ_HLAV", 14},
        {"ZSEST_POT313_VEDL", 10}, {"ZSEST_POT313_NESCH", 8},  {"ZSEST_POT313_POHL", 15},
        {"ZSEST_POTVRZ_ZP", 12},   {"ZSEST_POTVRZ_SP", 9}};
    for (const auto& [tabulka, pocet] : sloupce)
        EXPECT_EQ(data.pocetSloupcu(tabulka), pocet) << tabulka;
    EXPECT_EQ(data.sloupec("ZSEST_ZAPLIST_HLAV", "uplne_jmeno"),
              QStringLiteral("uplne_jmeno VARCHAR(255) 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_ZAPLIST_HLAV", "datum_narozeni"),
              QStringLiteral("datum_narozeni DATETIME 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_POT313_VEDL", "ukonceni"),
              QStringLiteral("ukonceni BOOLEAN 1 0"));
    EXPECT_EQ(data.sloupec("ZSEST_POTVRZ_ZP", "zdravB_poj"), QStringLiteral("zdravB_poj INT 1 0"));
}

// Tables that are there already keep their layout: 8.02 indexes the practice table it finds,
// 8.04 adds no column to the statistics table; 8.01 runs like 8.00.
TEST(KonverzeNa806Test, TablesThatAreThereAlreadyAreKept)
{
    RecordingHandler handler;
    Data800 data(801);
    data.tabulka("ZSEST_PPOMER_PRAXE",
                 "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I poradi:I");
    data.tabulka("ZSEST_P104", "firma_id:L uzivatel_id:L r0101:L");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(801, 804));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 804);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_PPOMER_PRAXE"), 5);
    EXPECT_EQ(data.indexy("ZSEST_PPOMER_PRAXE"), QStringList{"XIE1ZSEST_PPOMER_PRAXE"});
    EXPECT_EQ(data.pocetSloupcu("ZSEST_P104"), 3);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_P104_TAR"), 19);
}

// An index of that name on the practice table is told and passed over: the step goes on.
// A data set whose tax items lack the item number fails 8.06 in its update without a message
// of its own, and keeps 8.04 as it was: no flag column, the old payroll list's layout.
TEST(KonverzeNa806Test, AnExistingIndexIsToldAndAFailingUpdateLeavesEightFour)
{
    RecordingHandler handler;
    Data800 data(800, "firma_id:L kod:I cislo_stred:L");
    data.tabulka("ZSEST_PPOMER_PRAXE", "firma_id:L uzivatel_id:L pracovnik_id:L pomer_id:I "
                                       "poradi:I");
    data.exec("CREATE INDEX XIE1ZSEST_PPOMER_PRAXE ON ZSEST_PPOMER_PRAXE (firma_id)");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    EXPECT_FALSE(konverze.Convert(800, 806));
    EXPECT_EQ(ulozene, (QList<int>{802, 804}));
    ASSERT_EQ(zpravy.zpravy.size(), 1) << "only the existing index is told";
    EXPECT_EQ(zpravy.kody.at(0), QStringLiteral("3284"));
    EXPECT_EQ(data.verze(), 804);
    EXPECT_TRUE(data.sloupec("STAV_STAT", "stat_kzam5").isEmpty());
    EXPECT_EQ(data.pocetSloupcu("ZSEST_MLPOMERY"), 3);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_POTVRZ_SP"), 0);
}
