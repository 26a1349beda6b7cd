// The step from 6.04 to 7.00 on a real SQLite file brought to 6.04 by the test: the messages
// table, the new columns and their values, the holiday dates moved to the holiday years, the
// short names of insurers and offices, the wage components in their new code ranges with the
// employer's counterparts of deductions, the keys, the saved query and the relations.

#include "KonverzeTestData.h"

namespace {

struct Data604 : KonverzeData
{
    explicit Data604(int verze = 604)
    {
        zakladniTabulky();
        tabulka("TARIFNI_TRIDA", "firma_id:L ttrida_id:L");
        tabulka("TARIFNI_TRIDA_H", "firma_id:L trida_id:L platnost_od:D");
        exec("CREATE UNIQUE INDEX XPKTARIFNI_TRIDA_H ON TARIFNI_TRIDA_H (firma_id, trida_id, "
             "platnost_od)");
        CErDatabase(&database).CreateRelation(
            KonverzeRelace("tart_h", "TARIFNI_TRIDA", "TARIFNI_TRIDA_H",
                           "firma_id=firma_id ttrida_id=trida_id", 0));
        for (const char* t :
             {"STAV_KONFIG", "STAV_MES", "HLASENI_ZP", "PRIJEM_SSP", "PPOMER_DOV", "PPOMER_MES",
              "ZSEST_PRIJEM_SSP", "ZSEST_ZMENY_ZP", "ZSEST_SOCIAL", "ZSEST_ZDRAV"})
            tabulka(t, "firma_id:L");
        tabulka("FIRMA", "firnazev:T50", false);
        tabulka("UZIVATEL", "firma_id:L uuzivatel_id:L");
        tabulka("ORGANIZACE", "firma_id:L org_id:L druh:I zkratka:T20");
        tabulka("BANK_SPOJ", "firma_id:L org_id:L varsymb:T10");
        tabulka("POJISTITEL", "firma_id:L pojistitel_id:L");
        tabulka("PPOMER", "firma_id:L pracovnik_id:L cislo_pp:I druh:B soc_zdr_dan:I nempzac:D "
                          "pdovzac:D pdovkon:D");
        tabulka("PPOMER_DOV_ROK",
                "firma_id:L pracovnik_id:L cislo_pp:I rok:I uzavreno:I jenodpr:I");
        for (const char* t : {"MZDA", "DAN", "NEPRIT"})
            tabulka(t, "firma_id:L pracovnik_id:L mesic:L kod:I");
        tabulka("SRAZKA", "firma_id:L pracovnik_id:L mesic:L odkud:B kod:I cislo:I hodnota:L "
                          "minhod:L sazba:L pocjed:L pocdal:L cislo_obj:I informace:L "
                          "cislo_stred:L cislo_cinnost:L cislo_zakazka:L zpusob:B "
                          "posledni_rok:I posledni_mesic:I adresa_id:L bspoj_id:L org_id:L "
                          "poznamka:T50");
        slozkoveTabulky();
        exec("CREATE VIEW VYBERPRACOVNIKY AS SELECT ffirma_id FROM FIRMA");

        exec(QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (%1)").arg(verze));
        exec("INSERT INTO FIRMA VALUES (1, 'A'), (2, 'B')");
        exec("INSERT INTO TARIFNI_TRIDA VALUES (1, 3)");
        exec("INSERT INTO TARIFNI_TRIDA_H VALUES (1, 3, '2006-01-01')");
        exec("INSERT INTO POJISTITEL VALUES (1, 111)");
        // Kind 7 with one connection (a symbol with an apostrophe), kind 11 with none, kind 3
        // with one, and kind 7 whose connection has no symbol.
        exec("INSERT INTO ORGANIZACE VALUES (1, 1, 7, 'VZP'), (1, 2, 11, 'FU'), (1, 3, 3, "
             "'BANKA'), (1, 4, 7, 'ZPS')");
        exec("INSERT INTO BANK_SPOJ VALUES (1, 1, 'O''Neil'), (1, 3, '999'), (1, 4, NULL)");
        exec("INSERT INTO PPOMER VALUES (1, 7, 1, 2, 6, '2006-03-01', '2006-07-01', NULL)");
        exec("INSERT INTO PPOMER_DOV_ROK VALUES (1, 7, 1, 2005, 1, 1), (1, 7, 1, 2006, 1, 0)");
        // Items of components that move: insurance 3008 and 3009, the range 2500-2599, an
        // absence 2301 and 2008, other 6007 and 6008.
        exec("INSERT INTO MZDA VALUES (1, 7, 601, 3008), (1, 7, 601, 3009), (1, 7, 601, 2550), "
             "(1, 7, 601, 6007), (1, 7, 601, 6008)");
        exec("INSERT INTO NEPRIT VALUES (1, 7, 601, 2301), (1, 7, 601, 2008), (1, 7, 601, 2200)");
        exec("INSERT INTO SESTAVY_FILTR VALUES (1, 3009)");
        exec("INSERT INTO NAVESTI_FILTR VALUES (1, 0, 2301, 2301)");
        // Deductions: 4050 of kind U moves to 4020 and gets the counterpart 4021; the firms'
        // 4045 of kind U gets 4055, 4082 of kind V none.
        exec("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, kod, cislo, hodnota, pocjed, "
             "informace) VALUES (1, 7, 601, 4050, 1, 300, 1000, 0), (1, 7, 601, 4050, 2, 0, 0, "
             "16), (1, 7, 601, 4045, 1, 200, 0, 0), (1, 8, 601, 4045, 1, 0, 500, 0)");
        const std::pair<int, int> slozky[] = {{3008, 0}, {3009, 0},  {2550, 0},  {2301, 0},
                                              {2008, 0}, {2009, 0},  {2200, 0},  {6007, 0},
                                              {6008, 0}, {4050, 85}, {4045, 85}, {4082, 86}};
        for (const auto& [kod, vypocet] : slozky)
            slozka(kod, vypocet);
    }
};

} // namespace

TEST(KonverzeNa700Test, ADataSetOfSixFourGainsItsColumnsValuesComponentRangesAndRelations)
{
    RecordingHandler handler;
    Data604 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(604, 700));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 700);
    EXPECT_EQ(zpravy.faze.count(QStringLiteral("(6.04) na verzi  (7.00)|Posun složek...")), 4);

    // The tariff class's key gains the raise step; the messages table with its keys.
    EXPECT_EQ(data.rows("SELECT trida_zvys, tt_minimMES FROM TARIFNI_TRIDA_H"), QStringList{"0 0"});
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XPKTARIFNI_TRIDA_H') ORDER BY seqno"),
              (QStringList{"firma_id", "trida_id", "trida_zvys", "platnost_od"}));
    EXPECT_EQ(data.pocetSloupcu("STAV_MESSAGE"), 9);
    EXPECT_EQ(data.sloupec("STAV_MESSAGE", "uzivatel_id"), QStringLiteral("uzivatel_id INT 0 0"));
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_list('POJISTITEL') ORDER BY name"),
              (QStringList{"XIF5POJISTITEL", "XIF6POJISTITEL", "XIF7POJISTITEL"}));
    EXPECT_EQ(data.rows("SELECT info_cssz, druh_cssz, zdrav_kod, zpsst_kod, nepritkod FROM "
                        "POJISTITEL"),
              QStringList{"0 10 256 3840 -"});

    // The relation's kind and counted months into the new columns; stored as 6.04, the
    // lasting count is 0. The holiday dates go to every holiday year of the relation.
    EXPECT_EQ(data.rows("SELECT druh07, zapoc_mesice, zdrpzac, zapoc_trvale, pdovzac, pdovkon "
                        "FROM PPOMER"),
              QStringList{"2 6 2006-03-01 0 - -"});
    EXPECT_EQ(data.rows("SELECT rok, flg_dovolena, jenodpr, pdovzac, pdovkon FROM PPOMER_DOV_ROK "
                        "ORDER BY rok"),
              (QStringList{"2005 5 0 2006-07-01 -", "2006 1 0 2006-07-01 -"}));
    // Kinds 7 and 11 take their connection's variable symbol as it is; no symbol gives none.
    EXPECT_EQ(data.rows("SELECT org_id, zkratka FROM ORGANIZACE ORDER BY org_id"),
              (QStringList{"1 O'Neil", "2 FU", "3 BANKA", "4 "}));

    // The components in their new codes, each move freeing the code the next takes.
    EXPECT_EQ(data.kody("MZDA"), QStringList{"2850 3008 3016 6008 6020"});
    EXPECT_EQ(data.kody("NEPRIT"), QStringList{"2210 2400 2500"});
    EXPECT_EQ(data.kody("POPIS_SLOZKA", "ppsloz_kod"),
              QStringList{"2210 2400 2500 2850 3008 3016 4020 4021 4045 4055 4082 6008 6020"});
    EXPECT_EQ(data.rows("SELECT kod_polozky FROM SESTAVY_FILTR"), QStringList{"3008"});
    EXPECT_EQ(data.rows("SELECT kod_polozky, kod_begin, kod_end FROM NAVESTI_FILTR"),
              QStringList{"0 2500 2500"});

    // 4050 is 4020 now; its employer's part 4021 (kind 87) copies the deductions with units or
    // the employer's flag 16, then the old code's rows without an amount go. The firm's 4045
    // gets 4055 with the rows that have units.
    EXPECT_EQ(data.rows("SELECT kod, cislo, hodnota FROM SRAZKA ORDER BY kod, pracovnik_id, cislo"),
              (QStringList{"4020 1 300", "4021 1 300", "4021 2 0", "4045 1 200", "4055 1 0"}));
    EXPECT_EQ(data.rows("SELECT psloz_kod, vypocet FROM POPIS_SLOZKA_H WHERE psloz_kod IN (4021, "
                        "4055) ORDER BY psloz_kod"),
              (QStringList{"4021 87", "4055 87"}));
    EXPECT_EQ(data.rows("SELECT nazev, zkratka FROM POPIS_SLOZKA_T WHERE psloz_kod = 4055"),
              QStringList{"Srážka 4045 zaměstnavatel Zkr 4045 zam."});

    EXPECT_EQ(data.rows("SELECT nazev, atributy FROM ER_RELACE ORDER BY nazev"),
              (QStringList{"cssz_neprit 2", "cssz_zdrav 2", "cssz_zpsst 2", "firma_stavmsg 0",
                           "tart_h 0", "uzivat_stavmsg 2"}));
    EXPECT_TRUE(data.rows("SELECT sql FROM sqlite_master WHERE name = 'VYBERPRACOVNIKY'")
                    .value(0)
                    .contains(QLatin1String("[PPOMER].[druh07] AS [druh07]")));
}

// A data set of 6.06 runs the step to 6.04 again and then the one to 7.00, both from 6.06 and
// with no version stored between them. Without the saved query to drop, the upgrade ends with
// the database's error and the data set stays at 6.04.
TEST(KonverzeNa700Test, SixSixRunsSixFourFirstAndAMissingQueryEndsTheUpgrade)
{
    {
        RecordingHandler handler;
        Data604 data(606);
        data.tabulka("PPOMER_SUM", "firma_id:L");
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        QList<int> ulozene;
        konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
        ASSERT_TRUE(konverze.Convert(606, 700)) << zpravy.kody.join(u',').toStdString();
        EXPECT_EQ(ulozene, QList<int>{700});
        EXPECT_EQ(zpravy.faze.at(0),
                  QStringLiteral("(6.06) na verzi  (7.00)|Rušení tabulek, relací..."));
        EXPECT_EQ(zpravy.faze.at(6),
                  QStringLiteral("(6.06) na verzi  (7.00)|Rušení tabulek, relací..."));
        // The step to 6.04 made the insurance table anew, the step to 7.00 added its column.
        EXPECT_EQ(data.pocetSloupcu("ZSEST_SOCIAL"), 28);
    }
    RecordingHandler handler;
    Data604 data;
    data.exec("DROP VIEW VYBERPRACOVNIKY");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_THROW(konverze.Convert(604, 700), CDaoException);
    EXPECT_EQ(zpravy.kody, QStringList{"3265"});
    EXPECT_EQ(data.verze(), 604);
    EXPECT_EQ(data.pocetSloupcu("STAV_MESSAGE"), 0);
}
