// The steps from 9.02 to 9.04, from 9.04 to 9.06 and from 9.06 to 9.08 on a real SQLite file that
// the test brings to the older version itself: the new columns and their values, the report file
// names and export paths widened with their values kept, the work tables of the newer layout and
// the rows of the retired reports removed.

#include "KonverzeTestData.h"

namespace {

// A data set of version 9.04 (or 9.06 with the columns that step adds) with rows in every table
// the two steps change, and the saved query of the report list that names the widened columns.
struct Data904 : KonverzeData
{
    explicit Data904(int verze = 904)
    {
        zakladniTabulky();
        tabulka("SESTAVY_LST", verze >= 906
                                   ? "firma_id:L kod_lst:I kod_data:I typ_lst:B soubor:T255"
                                   : "firma_id:L kod_lst:I kod_data:I typ_lst:B soubor:T12");
        tabulka("SESTAVY_ULST", "firma_id:L uzivatel_id:L kod_lst:I exp_cesta:T255");
        tabulka("PRAC_NEPRIT", "firma_id:L pracovnik_id:L cislo:I");
        tabulka("PPOMER", "firma_id:L pracovnik_id:L pomer_id:I");
        tabulka("PPOMER_MES", "firma_id:L pracovnik_id:L mesic:L spoj_sumavzakl:L "
                              "dpoj_sumavzakl:L zpoj_sumavzakl:L");
        tabulka("STAV_KONFIG", "firma_id:L");
        tabulka("NEPRIT", "firma_id:L pracovnik_id:L kod:I");
        tabulka("POPIS_SLOZKA_H", "firma_id:L psloz_kod:I infstatist:L");
        for (const char* t : {"ZSEST_PREHL_SOCP", "ZSEST_ZAD_NEM", "ZSEST_ZAD_NEM_NESCH",
                              "ZSEST_ZAD_NEM_ROZHOBD", "ZSEST_NEM_DAVKY_09", "ZSEST_POTVRZ_HLAV",
                              "ZSEST_POT313_VEDL", "ZSEST_POT313_NESCH", "ZSEST_POT313_POHL"})
            tabulka(t, "firma_id:L uplne_jmeno:T50");
        exec("CREATE VIEW VYBERSESTAVY AS SELECT SLST.kod_lst AS kod_lst, SLST.soubor AS soubor, "
             "ULST.exp_cesta AS exp_cesta FROM SESTAVY_LST SLST, SESTAVY_ULST ULST WHERE "
             "SLST.firma_id = ULST.firma_id AND SLST.kod_lst = ULST.kod_lst");
        if (verze < 904) {
            // The user reports' output table of 9.02 with fewer text columns and two indexes.
            tabulka("ZSEST_UZIV_SEST", "firma_id:L uzivatel_id:L kod_lst:I cislo_radku:L "
                                       "typ_radku:B t1:T50 t2:T50");
            exec("CREATE INDEX XIF1ZSEST_UZIV_SEST ON ZSEST_UZIV_SEST (firma_id, uzivatel_id, "
                 "kod_lst, cislo_radku)");
            exec("CREATE INDEX XIF2ZSEST_UZIV_SEST ON ZSEST_UZIV_SEST (firma_id, uzivatel_id, "
                 "kod_lst, typ_radku)");
        }
        if (verze >= 906) {
            // What the step to 9.06 left: the absences' and the records' new columns.
            tabulka("PRAC_NEPRIT", "cislo_ser:I inforauto:I", false);
            tabulka("PPOMER_MES",
                    "spoj_odvodzakl:L dpoj_odvodzakl:L zpoj_odvodzakl:L "
                    "prum_rozhodzac:B",
                    false);
            tabulka("PPOMER", "pracvyp:D", false);
            tabulka("STAV_KONFIG", "rozobdob_ppv:B", false);
            tabulka("NEPRIT", "doklad_list:T255", false);
        }
        exec(QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (%1)").arg(verze));
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO SESTAVY_UDATA (firma_id, uzivatel_id, kod_data) VALUES (1, 1, 13), (1, "
             "1, 36), (1, 1, 37)");
        exec("INSERT INTO SESTAVY_LST VALUES (1, 40, 13, 1, 'REKAP.LST'), (1, 54, 36, 1, "
             "'NEM36.LST'), (1, 56, 37, 1, 'NEM37.LST')");
        exec("INSERT INTO SESTAVY_ULST VALUES (1, 1, 40, 'C:\\Export\\Rekap'), (1, 1, 54, NULL), "
             "(1, 1, 55, NULL), (1, 1, 56, NULL), (1, 1, 57, NULL), (1, 2, 40, NULL)");
        exec("INSERT INTO PRAC_NEPRIT (firma_id, pracovnik_id, cislo) VALUES (1, 7, 1), (1, 7, 2)");
        exec("INSERT INTO PPOMER (firma_id, pracovnik_id, pomer_id) VALUES (1, 7, 1)");
        exec("INSERT INTO PPOMER_MES (firma_id, pracovnik_id, mesic, spoj_sumavzakl, "
             "dpoj_sumavzakl, zpoj_sumavzakl) VALUES (1, 7, 201001, 2500000, 2400000, 2300000), "
             "(1, 0, 201001, 900, 800, 700)");
        exec("INSERT INTO STAV_KONFIG (firma_id) VALUES (1)");
        exec("INSERT INTO NEPRIT (firma_id, pracovnik_id, kod) VALUES (1, 7, 2010)");
        exec("INSERT INTO POPIS_SLOZKA_H VALUES (1, 1001, 12), (1, 3004, 0)");
    }
};

} // namespace

TEST(KonverzeNa908Test, ADataSetOfNineFourGainsBothStepsColumnsValuesAndWorkTables)
{
    RecordingHandler handler;
    Data904 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    ASSERT_TRUE(konverze.Convert(904, 908));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(ulozene, (QList<int>{906, 908}));
    // Each step shows its six phases under a title from its own version to the target.
    ASSERT_EQ(zpravy.faze.size(), 12);
    EXPECT_EQ(zpravy.faze.at(0),
              QStringLiteral("(9.04) na verzi  (9.08)|Rušení tabulek, relací..."));
    EXPECT_EQ(zpravy.faze.at(11), QStringLiteral("(9.06) na verzi  (9.08)|Vytváření relací..."));
    EXPECT_EQ(zpravy.detaily.mid(0, 8),
              (QStringList{"PRAC_NEPRIT", "PRAC_NEPRIT", "PPOMER", "PPOMER_MES", "STAV_KONFIG",
                           "NEPRIT", "SESTAVY_LST", "ZSEST_PREHL_SOCP"}));
    EXPECT_TRUE(zpravy.detaily.contains(QStringLiteral("MAZÁNÍ ZÁZNAMŮ")));

    // 9.06: the new columns hold 0 (the date stays empty); the three assessment bases come from
    // the sums of every employee's record, the record of employee 0 keeps 0.
    EXPECT_EQ(data.rows("SELECT cislo, cislo_ser, inforauto FROM PRAC_NEPRIT ORDER BY cislo"),
              (QStringList{"1 0 0", "2 0 0"}));
    EXPECT_EQ(data.rows("SELECT pracovnik_id, pracvyp FROM PPOMER"), QStringList{"7 -"});
    EXPECT_EQ(data.rows("SELECT pracovnik_id, spoj_odvodzakl, dpoj_odvodzakl, zpoj_odvodzakl, "
                        "prum_rozhodzac FROM PPOMER_MES ORDER BY pracovnik_id"),
              (QStringList{"0 0 0 0 0", "7 2500000 2400000 2300000 0"}));
    EXPECT_EQ(data.rows("SELECT rozobdob_ppv FROM STAV_KONFIG"), QStringList{"0"});
    EXPECT_EQ(data.sloupec("NEPRIT", "doklad_list"),
              QStringLiteral("doklad_list VARCHAR(255) 0 -"));
    EXPECT_EQ(data.rows("SELECT doklad_list FROM NEPRIT"), QStringList{"-"});
    // The file names widened to 255 with their values; the retired reports 36 and 37 (lists
    // 54 to 57) are gone from the definitions, the data and the users' settings.
    EXPECT_EQ(data.sloupec("SESTAVY_LST", "soubor"), QStringLiteral("soubor VARCHAR(255) 0 -"));
    EXPECT_EQ(data.sloupec("SESTAVY_LST", "soubor_12"), QString());
    EXPECT_EQ(data.rows("SELECT kod_lst, kod_data, soubor FROM SESTAVY_LST"),
              QStringList{"40 13 REKAP.LST"});
    EXPECT_EQ(data.rows("SELECT kod_data FROM SESTAVY_UDATA"), QStringList{"13"});
    EXPECT_EQ(data.rows("SELECT uzivatel_id, kod_lst FROM SESTAVY_ULST ORDER BY uzivatel_id"),
              (QStringList{"1 40", "2 40"}));
    // 9.06's own work tables in their layout.
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM"), 23);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_NEM_DAVKY_09"), 26);
    EXPECT_EQ(data.sloupec("ZSEST_NEM_DAVKY_09", "skupina"), QStringLiteral("skupina TINYINT 1 0"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_POTVRZ_HLAV"), 15);
    EXPECT_EQ(data.sloupec("ZSEST_POTVRZ_HLAV", "uplne_jmeno"),
              QStringLiteral("uplne_jmeno VARCHAR(255) 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_POTVRZ_HLAV", "datum_narozeni"),
              QStringLiteral("datum_narozeni DATETIME 1 -"));

    // 9.08: the item's statistics code copied, the export path widened with its value.
    EXPECT_EQ(data.rows("SELECT psloz_kod, infstatist, infstat104 FROM POPIS_SLOZKA_H ORDER BY "
                        "psloz_kod"),
              (QStringList{"1001 12 12", "3004 0 0"}));
    EXPECT_EQ(data.sloupec("SESTAVY_ULST", "exp_cesta"),
              QStringLiteral("exp_cesta VARCHAR(255) 0 -"));
    EXPECT_EQ(data.sloupec("SESTAVY_ULST", "exp_cesta_null"), QString());
    EXPECT_EQ(data.rows("SELECT uzivatel_id, exp_cesta FROM SESTAVY_ULST ORDER BY uzivatel_id"),
              (QStringList{"1 C:\\Export\\Rekap", "2 -"}));
    // The overview of 9.06 (36 columns) is built again in 9.08's (40, the day coefficient and
    // four columns of the discount in place of one); the earnings confirmation's tables too.
    EXPECT_EQ(data.pocetSloupcu("ZSEST_PREHL_SOCP"), 40);
    EXPECT_EQ(data.sloupec("ZSEST_PREHL_SOCP", "koef_den"), QStringLiteral("koef_den TINYINT 1 0"));
    EXPECT_EQ(data.sloupec("ZSEST_PREHL_SOCP", "nemppoj_pojist_slv"), QString());
    EXPECT_EQ(data.sloupec("ZSEST_PREHL_SOCP", "ucast_poj"),
              QStringLiteral("ucast_poj BOOLEAN 1 0"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_POT313_VEDL"), 11);
    EXPECT_EQ(data.sloupec("ZSEST_POT313_VEDL", "pomer"), QStringLiteral("pomer SMALLINT 0 0"));
    EXPECT_EQ(data.sloupec("ZSEST_POT313_NESCH", "pocet_dnu"),
              QStringLiteral("pocet_dnu SMALLINT 0 -"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_POT313_POHL"), 16);
    EXPECT_EQ(data.sloupec("ZSEST_POT313_POHL", "celkem"), QStringLiteral("celkem INT 0 -"));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_PRILOHA_SOCP"), 8);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_SLEVY_SOCP"), 25);
    // The report list's saved query names the widened columns as before.
    EXPECT_EQ(data.rows("SELECT kod_lst, soubor, exp_cesta FROM VYBERSESTAVY ORDER BY exp_cesta"),
              (QStringList{"40 REKAP.LST -", "40 REKAP.LST C:\\Export\\Rekap"}));
}

TEST(KonverzeNa908Test, AFailingStepIsToldAndLeavesTheDataSetAtTheVersionBeforeIt)
{
    RecordingHandler handler;
    // A missing index of the user reports' table stops the step to 9.04, the missing table
    // itself is made without a message. A work table missing from the drop list stops its
    // step with 3265; so does a report
    // setting without the export path at the read of that column. A work table of 9.08 that is
    // there already keeps its layout, without a message. A statement of a data section that
    // fails is told too.
    const struct
    {
        int od;
        const char* zmena;
        int verze;
        QStringList kody;
    } pripady[] = {
        {902, "DROP INDEX XIF1ZSEST_UZIV_SEST", 902, {"3265"}},
        {902, "DROP TABLE ZSEST_UZIV_SEST", 908, {}},
        {904, "DROP TABLE ZSEST_ZAD_NEM_ROZHOBD", 904, {"3265"}},
        // A data section's statement refused (by a trigger): told with the engine's code for
        // a trigger's abort (SQLITE_CONSTRAINT_TRIGGER, 19 + 7 * 256), the step goes back.
        {904,
         "CREATE TRIGGER zamek BEFORE UPDATE ON STAV_KONFIG BEGIN SELECT RAISE(ABORT, "
         "'zamceno'); END",
         904,
         {"1811"}},
        {906, "DROP TABLE ZSEST_POT313_POHL", 906, {"3265"}},
        {906, "ALTER TABLE SESTAVY_ULST DROP COLUMN exp_cesta", 906, {"3265"}},
        {906, "CREATE TABLE ZSEST_PRILOHA_SOCP (firma_id INT)", 908, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zmena);
        Data904 data(p.od);
        data.exec("DROP VIEW VYBERSESTAVY");
        data.exec(p.zmena);
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        EXPECT_EQ(konverze.Convert(p.od, 908), p.verze == 908);
        EXPECT_EQ(data.verze(), p.verze);
        EXPECT_EQ(zpravy.kody, p.kody);
        if (p.verze != 908) {
            // The whole step went back: the file name column and the item's codes as they were.
            EXPECT_EQ(data.sloupec("SESTAVY_LST", "soubor"),
                      p.od < 906 ? QStringLiteral("soubor VARCHAR(12) 0 -")
                                 : QStringLiteral("soubor VARCHAR(255) 0 -"));
            EXPECT_EQ(data.sloupec("POPIS_SLOZKA_H", "infstat104"), QString());
            EXPECT_EQ(data.sloupec("PRAC_NEPRIT", "cislo_ser").isEmpty(), p.od < 906);
            if (p.od == 902) {
                EXPECT_EQ(data.pocetSloupcu("ZSEST_UZIV_SEST"), 7);
            }
        } else {
            EXPECT_EQ(data.pocetSloupcu("ZSEST_PRILOHA_SOCP"), p.od == 906 ? 1 : 8);
            EXPECT_EQ(data.pocetSloupcu("ZSEST_UZIV_SEST"), p.od == 902 ? 87 : 0);
        }
    }
}

TEST(KonverzeNa908Test, TheUserReportsTableOfNineTwoComesAnewWithEightyTextsAndThreeIndexes)
{
    RecordingHandler handler;
    Data904 data(902);
    data.exec("INSERT INTO ZSEST_UZIV_SEST VALUES (1, 1, 500, 1, 0, 'a', 'b')");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    ASSERT_TRUE(konverze.Convert(902, 908));
    EXPECT_TRUE(zpravy.zpravy.isEmpty());
    EXPECT_EQ(ulozene, (QList<int>{904, 906, 908}));
    EXPECT_EQ(zpravy.faze.at(0),
              QStringLiteral("(9.02) na verzi  (9.08)|Rušení tabulek, relací..."));
    // Seven named columns and t1 to t80: 87, every text 255 long and optional.
    EXPECT_EQ(data.pocetSloupcu("ZSEST_UZIV_SEST"), 87);
    EXPECT_EQ(data.rows("SELECT cid, name FROM pragma_table_info('ZSEST_UZIV_SEST') WHERE cid IN "
                        "(0, 5, 6, 7, 86)"),
              (QStringList{"0 firma_id", "5 pracovnik_id", "6 uplne_jmeno", "7 t1", "86 t80"}));
    EXPECT_EQ(data.sloupec("ZSEST_UZIV_SEST", "t40"), QStringLiteral("t40 VARCHAR(255) 0 -"));
    EXPECT_EQ(data.sloupec("ZSEST_UZIV_SEST", "kod_lst"), QStringLiteral("kod_lst SMALLINT 1 0"));
    EXPECT_EQ(data.rows("SELECT count(*) FROM ZSEST_UZIV_SEST"), QStringList{"0"});
    EXPECT_EQ(data.rows("SELECT il.name, ii.name FROM pragma_index_list('ZSEST_UZIV_SEST') il, "
                        "pragma_index_info(il.name) ii WHERE ii.seqno = 3 ORDER BY il.name"),
              (QStringList{"XIF1ZSEST_UZIV_SEST cislo_radku", "XIF2ZSEST_UZIV_SEST typ_radku",
                           "XIF3ZSEST_UZIV_SEST pracovnik_id"}));
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XIF3ZSEST_UZIV_SEST') ORDER BY seqno"),
              (QStringList{"firma_id", "uzivatel_id", "kod_lst", "pracovnik_id"}));
    EXPECT_EQ(data.rows("SELECT \"unique\" FROM pragma_index_list('ZSEST_UZIV_SEST')"),
              (QStringList{"0", "0", "0"}));
}

TEST(KonverzeNa908Test, ADataSetOfNineHundredRunsThroughNineTwoToNineEight)
{
    RecordingHandler handler;
    // Without the benefits list of 2009: the step to 9.02 makes it, the one to 9.06 drops it and
    // makes it in its own layout (it would stop with 3265 if it were missing).
    Data904 data(902);
    data.exec("DROP TABLE ZSEST_NEM_DAVKY_09");
    // The record-sheet batches that 9.02's saved queries read (a view over a missing table
    // would stop the later column changes).
    data.tabulka("UZIV_RELDP_DAVKA",
                 "firma_id:L ddavka_reldp_id:L uzivatel_id:L vydano_dat:D info_davka:L");
    data.tabulka("PRAC_RELDP_LISTEK", "firma_id:L davka_reldp_id:L uzivatel_id:L eldprok:I");
    data.exec("UPDATE STAV_DATABAZE SET verze = 900");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    ASSERT_TRUE(konverze.Convert(900, 908)) << data.verze();
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(ulozene, (QList<int>{902, 904, 906, 908}));
    EXPECT_EQ(zpravy.faze.size(), 24);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_NEM_DAVKY_09"), 26);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM"), 23);
    // 9.02's stored record sheets and their relations stay through the later steps.
    EXPECT_EQ(data.pocetSloupcu("PRAC_RELDP09_DATA_PRAC"), 20);
    EXPECT_EQ(data.pocetSloupcu("PRAC_RELDP09_DATA_POJ"), 64);
    EXPECT_EQ(data.rows("SELECT nazev FROM ER_RELACE ORDER BY nazev"),
              (QStringList{"prac_ma_reldp_prac", "prac_reldp_prac_poj", "uziv_reldp_prac",
                           "zariz_strcz"}));
    EXPECT_EQ(data.pocetSloupcu("ZSEST_UZIV_SEST"), 87);
}
