// The step from 7.02 to 7.04 on a real SQLite file brought to 7.02 by the test: the insurer
// code of the user code list, the units' health-insurer reference, the insurance work tables
// anew and the staged import's nineteen tables with their keys.

#include "KonverzeTestData.h"

namespace {

struct Data702 : KonverzeData
{
    explicit Data702(int verze = 702)
    {
        zakladniTabulky();
        tabulka("UTVAR", "firma_id:L uutvar_id:L");
        tabulka("ZSEST_SOCIAL", "firma_id:L");
        tabulka("ZSEST_ZDRAV", "firma_id:L");
        exec("CREATE VIEW VYBERPRACOVNIKY AS SELECT ffirma_id FROM FIRMA");
        exec(QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (%1)").arg(verze));
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO UTVAR VALUES (1, 5)");
        exec("INSERT INTO UZIV_CISELNIK VALUES (1, 12, 1, NULL, 0, 'Výroba')");
    }
};

} // namespace

TEST(KonverzeNa704Test, ADataSetOfSevenTwoGainsTheImportTablesAndItsTwoColumns)
{
    RecordingHandler handler;
    Data702 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(702, 704));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 704);
    EXPECT_EQ(zpravy.faze.size(), 6);

    EXPECT_EQ(data.rows("SELECT uzc_kod, czm_vkod FROM UZIV_CISELNIK WHERE uzc_kod = 12"),
              QStringList{"12 -"});
    EXPECT_EQ(data.sloupec("UZIV_CISELNIK", "czm_vkod"),
              QStringLiteral("czm_vkod VARCHAR(20) 0 ''"));
    EXPECT_EQ(data.rows("SELECT referzp_id FROM UTVAR"), QStringList{"0"});
    EXPECT_EQ(data.pocetSloupcu("ZSEST_SOCIAL"), 29);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZDRAV"), 16);

    const std::pair<const char*, int> sloupce[] = {{"IMP_PNR", 3},
                                                   {"IMP_DAVKA", 6},
                                                   {"IMP_01_PRAC", 38},
                                                   {"IMP_51_PRAC", 6},
                                                   {"IMP_02_ZP_VYPLATY", 20},
                                                   {"IMP_03_OSDATA", 17},
                                                   {"IMP_31_PR_ADRESA", 14},
                                                   {"IMP_05_ZDR_POJ", 9},
                                                   {"IMP_06_SOC_POJ", 7},
                                                   {"IMP_07_PRIJMY_PROHL", 19},
                                                   {"IMP_08_PROHL_MES", 9},
                                                   {"IMP_09_DITE", 17},
                                                   {"IMP_17_POMER", 36},
                                                   {"IMP_18_UVAZEK", 82},
                                                   {"IMP_19_MZDA", 22},
                                                   {"IMP_20_NEPRIT", 23},
                                                   {"IMP_21_SRAZKA", 38},
                                                   {"IMP_101_UTVAR", 11},
                                                   {"IMP_102_STRCZ", 12}};
    for (const auto& [tabulka, pocet] : sloupce)
        EXPECT_EQ(data.pocetSloupcu(tabulka), pocet) << tabulka;
    // The work load's numbered columns: two digits for the shifts and days, one for quarters.
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('IMP_18_UVAZEK') WHERE cid IN (16, "
                        "43, 44, 45, 75, 78, 81)"),
              (QStringList{"turnus_smen01", "turnus_smen28", "turnus_smen_zam", "turnus_kalen01",
                           "turnus_kalen31", "zvys_zaklad_q1", "zvys_zaklad_q4"}));
    // The personal number is required and never empty; the batch is numbered by the database.
    EXPECT_EQ(data.sloupec("IMP_01_PRAC", "pnr"), QStringLiteral("pnr VARCHAR(12) 1 -"));
    data.exec("INSERT INTO IMP_DAVKA (firma_id, nazev, zpracovano, saphr) VALUES (1, 'leden', 0, "
              "0), (1, 'únor', 0, 0)");
    EXPECT_EQ(data.rows("SELECT davka_id FROM IMP_DAVKA ORDER BY davka_id"),
              (QStringList{"1", "2"}));
    EXPECT_THROW(data.exec("INSERT INTO IMP_51_PRAC (firma_id, davka_id, pnr, pnr_ok) VALUES (1, "
                           "1, '', 'A1')"),
                 CDaoException);
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE "
                        "'X%IMP%'"),
              QStringList{"36"});
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XIF1IMP_07_PRIJMY_PROHL') ORDER BY "
                        "seqno"),
              (QStringList{"firma_id", "davka_id", "pnr", "id"}));
    EXPECT_TRUE(data.rows("SELECT sql FROM sqlite_master WHERE name = 'VYBERPRACOVNIKY'")
                    .value(0)
                    .contains(QLatin1String("referzp_id")));
}

// An insurance work table that is still there keeps its layout while the other is made, and an
// import table that exists is passed over without an error; 7.03 runs the step as 7.02 does.
TEST(KonverzeNa704Test, TablesThatAreThereAreKeptAndTheRestIsMade)
{
    RecordingHandler handler;
    Data702 data(703);
    // An older attempt's table with the columns its keys name.
    data.tabulka("IMP_09_DITE", "firma_id:L davka_id:L impRadek_id:L pnr:T12 id:L");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(703, 704)) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.pocetSloupcu("IMP_09_DITE"), 5);
    EXPECT_EQ(data.pocetSloupcu("IMP_17_POMER"), 36);
    EXPECT_EQ(data.pocetSloupcu("IMP_102_STRCZ"), 12);
}
