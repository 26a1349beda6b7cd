// The step from 8.06 to 9.00 on a real SQLite file brought to 8.06 by the test: the new columns
// and their values, the absences' packed reduction split, the unused wage components removed,
// the short names widened, the work tables and saved queries anew and the absence records'
// relation.

#include "KonverzeTestData.h"

namespace {

// A data set of version 8.06: the tables the step changes, with rows, the tables its saved
// queries read, and the three work tables and five saved queries of the older layout.
struct Data806 : KonverzeData
{
    Data806()
    {
        zakladniTabulky();
        tabulka("SESTAVY_UDATA", "vytvor_txt:T255", false);
        tabulka("UZIVATEL", "firma_id:L uuzivatel_id:L sestavy_id:L");
        tabulka("UTVAR", "firma_id:L uutvar_id:L");
        tabulka("PRAC", "firma_id:L ppracovnik_id:L");
        tabulka("PPOMER", "firma_id:L pracovnik_id:L pomer_id:I");
        tabulka("PPOMER_MES", "firma_id:L pracovnik_id:L mesic:L");
        tabulka("NEPRIT", "firma_id:L pracovnik_id:L mesic:L kod:I kratit:L");
        tabulka("SRAZKA", "firma_id:L pracovnik_id:L mesic:L kod:I");
        tabulka("UVAZEK", "firma_id:L pracovnik_id:L");
        tabulka("MZDA", "firma_id:L pracovnik_id:L mesic:L kod:I");
        tabulka("DAN", "firma_id:L pracovnik_id:L mesic:L kod:I");
        tabulka("POPIS_SLOZKA", "firma_id:L ppsloz_kod:I");
        tabulka("POPIS_SLOZKA_H", "firma_id:L psloz_kod:I vypocet:B");
        tabulka("POPIS_SLOZKA_T", "firma_id:L psloz_kod:I jazyk:I zkratka:T25 nazev:T50");
        tabulka("BANK_SPOJ", "firma_id:L bspoj_info:L");
        tabulka("RODINA", "firma_id:L sniz_negmaska:L");
        tabulka("SESTAVY_LST", "firma_id:L kod_lst:I kod_data:I druh:I typ_lst:B nazev:T50 "
                               "soubor:T12 skupina:I subjekt_id:L informace:L");
        tabulka("SESTAVY_ULST", "firma_id:L uzivatel_id:L kod_lst:I sestavy_id:L exp_cesta:T255 "
                                "tisknout:B pg_margins:T50 papir:I tridit:I lst_param:T255 "
                                "txt_param:T255 msg_param:T255");
        tabulka("UCETNI_MEDIUM",
                "firma_id:L umedium_id:L info_medium:L doklad_druh:I soub_cis1:L soub_cis2:L "
                "soub_cis3:L soub_txt1:T50 soub_txt2:T50 soub_txt3:T50 doklad_cis1:L "
                "doklad_cis2:L doklad_cis3:L doklad_txt1:T50 doklad_txt2:T50 doklad_txt3:T50 "
                "ucto_klicmd:T50 ucto_klicdal:T50 znam_plus:T1 znam_minus:T1 domaci_mena:T3 "
                "spoj_ucet_md:T20 spoj_ucet_dal:T20 bezny_ucet_md:T20 bezny_ucet_dal:T20 "
                "korekce_zdr:B korekce_str:B korekce_zak:B korekce_cin:B");
        tabulka("PLATEBNI_MEDIUM",
                "firma_id:L pmedium_id:L info_medium:L nazev_klienta:T50 soubor_start:L "
                "soubor_stop:L soubor_next:L datum_predani:D pol_cis1:L pol_cis2:L pol_cis3:L "
                "pol_txt1:T50 pol_txt2:T50 pol_txt3:T50 soub_cis1:L soub_cis2:L soub_cis3:L "
                "soub_txt1:T50 soub_txt2:T50 soub_txt3:T50 mena:T3 ustav:T50 cislo_pobocky:T10 "
                "prideleny_kod:T10 banka_id:L");
        tabulka("SBERNE_MEDIUM",
                "firma_id:L smedium_id:L info_medium:L nazev_klienta:T50 soubor_start:L "
                "soubor_stop:L soubor_next:L datum_predani:D datum_transakce:D "
                "datum_splatnosti:D datum_prevodu:D datum_popprev:D bezny_bkspoj_id:L "
                "debet_bkspoj_id:L cpopl_bkspoj_id:L dpopl_bkspoj_id:L par_kod_obr11:T10 "
                "par_kod_obr32:T10 crc:L prior_prevodu:B prior_popprev:B cislo_klienta:T20 "
                "telefon:T20 ucet_dal:T20 ucet_md:T20 ucetni_zdr:L ucetni_str:L ucetni_zak:L "
                "ucetni_cin:L prijem_id:L");
        for (const char* t : {"ZSEST_REKAPIT", "ZSEST_MLMESICE", "ZSEST_VYPL_LISTKY"})
            tabulka(t, "firma_id:L uzivatel_id:L text:T50");
        for (const char* v : {"VSEST_VYPL_LISTKY_SORT", "VYBERSESTAVY", "VYBERUCMEDIA",
                              "VYBERPLMEDIA", "VYBERSBMEDIA"})
            exec(QStringLiteral("CREATE VIEW %1 AS SELECT ffirma_id FROM FIRMA")
                     .arg(QLatin1String(v)));

        exec("INSERT INTO STAV_DATABAZE VALUES (806)");
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO UTVAR VALUES (1, 5)");
        exec("INSERT INTO PRAC VALUES (1, 7)");
        exec("INSERT INTO PPOMER VALUES (1, 7, 1)");
        exec("INSERT INTO PPOMER_MES VALUES (1, 7, 200901)");
        exec("INSERT INTO UVAZEK VALUES (1, 7), (1, 8)");
        // 20 days and 50 %; 40 000 in the low word alone; a code from 3000 up is not packed.
        exec("INSERT INTO NEPRIT VALUES (1, 7, 200901, 1000, 1310770), (1, 7, 200902, 1001, "
             "40000), (1, 7, 200901, 3005, 1310770)");
        exec("INSERT INTO SRAZKA VALUES (1, 7, 200901, 5010)");
        exec("INSERT INTO BANK_SPOJ VALUES (1, 9)");
        exec("INSERT INTO RODINA VALUES (1, 3)");
        // 2307 paid in a month, 2250 an absence; 2212 and 2251 used nowhere.
        exec("INSERT INTO MZDA VALUES (1, 7, 200901, 2307)");
        exec("INSERT INTO NEPRIT VALUES (1, 7, 200903, 2250, 0)");
        for (const int kod : {1000, 2212, 2250, 2251, 2307}) {
            exec(QStringLiteral("INSERT INTO POPIS_SLOZKA VALUES (1, %1)").arg(kod));
            exec(QStringLiteral("INSERT INTO POPIS_SLOZKA_H VALUES (1, %1, 1)").arg(kod));
            exec(QStringLiteral("INSERT INTO POPIS_SLOZKA_T VALUES (1, %1, 1, 'Zkr %1', 'Název')")
                     .arg(kod));
        }
    }
};

} // namespace

TEST(KonverzeNa900Test, ADataSetOfEightSixGainsItsColumnsValuesWorkTablesQueriesAndRelation)
{
    RecordingHandler handler;
    Data806 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(806, 900));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 900);
    ASSERT_EQ(zpravy.faze.size(), 6);
    EXPECT_EQ(zpravy.faze.at(3), QStringLiteral("(8.06) na verzi  (9.00)|Vytváření pohledů..."));
    EXPECT_EQ(zpravy.detaily.size(), 20);
    EXPECT_EQ(zpravy.detaily.last(), QStringLiteral("NEPRIT"));

    // New numbers 0 in the rows that were there, the work load's kind 1; the date stays empty.
    EXPECT_EQ(data.rows("SELECT kod, odkud FROM UVAZEK"), (QStringList{"1 0", "1 0"}));
    EXPECT_EQ(data.rows("SELECT predpom, priorit, zapoc_mucast, duchzac FROM PPOMER"),
              QStringList{"0 0 0 -"});
    EXPECT_EQ(data.rows("SELECT dpoj_sumavzakl, zpoj_sumasuper FROM PPOMER_MES"),
              QStringList{"0 0"});
    EXPECT_EQ(data.rows("SELECT informace FROM UTVAR"), QStringList{"0"});
    EXPECT_EQ(data.rows("SELECT exthod FROM SRAZKA"), QStringList{"0"});
    EXPECT_EQ(data.rows("SELECT bspoj_info FROM BANK_SPOJ"), QStringList{"0"});
    EXPECT_EQ(data.rows("SELECT sniz_negmaska FROM RODINA"), QStringList{"0"});
    EXPECT_EQ(data.sloupec("UZIVATEL", "prijmeni"), QStringLiteral("prijmeni VARCHAR(255) 0 -"));
    // 1 310 770 = 20 x 65 536 + 50; 40 000 - 65 536 = -25 536 fits the 16-bit column.
    EXPECT_EQ(data.rows("SELECT kod, proc_kratit, prac_dny FROM NEPRIT ORDER BY kod, mesic"),
              (QStringList{"1000 50 20", "1001 -25536 0", "2250 0 0", "3005 0 0"}));

    // The components that something uses stay with all their descriptions.
    for (const auto& [tabulka, sloupec] :
         {std::pair{"POPIS_SLOZKA", "ppsloz_kod"}, std::pair{"POPIS_SLOZKA_H", "psloz_kod"},
          std::pair{"POPIS_SLOZKA_T", "psloz_kod"}})
        EXPECT_EQ(data.kody(tabulka, sloupec), QStringList{"1000 2250 2307"}) << tabulka;
    // The short name keeps its value in the wider column, now the table's last.
    EXPECT_EQ(data.rows("SELECT zkratka FROM POPIS_SLOZKA_T WHERE psloz_kod = 2307"),
              QStringList{"Zkr 2307"});
    EXPECT_EQ(data.sloupec("POPIS_SLOZKA_T", "zkratka"), QStringLiteral("zkratka VARCHAR(35) 0 -"));
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('POPIS_SLOZKA_T') ORDER BY cid DESC "
                        "LIMIT 1"),
              QStringList{"zkratka"});
    EXPECT_TRUE(data.sloupec("POPIS_SLOZKA_T", "zkratka_25").isEmpty());

    // The work tables in the new layout; the payroll sheet's relation is a Long there.
    const std::pair<const char*, int> sloupce[] = {
        {"PRAC_NEPRIT", 16},      {"ZSEST_REKAPIT", 8},        {"ZSEST_MLMESICE", 19},
        {"ZSEST_VYPL_LISTKY", 7}, {"ZSEST_OZNAM_SOCP", 59},    {"ZSEST_PREHL_SOCP", 35},
        {"ZSEST_ZAD_NEM", 19},    {"ZSEST_ZAD_NEM_NESCH", 10}, {"ZSEST_ZAD_NEM_ROZHOBD", 10}};
    for (const auto& [tabulka, pocet] : sloupce)
        EXPECT_EQ(data.pocetSloupcu(tabulka), pocet) << tabulka;
    EXPECT_EQ(data.sloupec("ZSEST_MLMESICE", "pomer_id"), QStringLiteral("pomer_id INT 1 0"));
    EXPECT_EQ(data.sloupec("ZSEST_OZNAM_SOCP", "bno_rodne_cislo"),
              QStringLiteral("bno_rodne_cislo VARCHAR(10) 1 -"));
    EXPECT_EQ(data.sloupec("ZSEST_PREHL_SOCP", "ucast_poj"),
              QStringLiteral("ucast_poj BOOLEAN 1 0"));

    // The saved queries carry their new text and read the tables they name.
    EXPECT_TRUE(data.rows("SELECT sql FROM sqlite_master WHERE name = 'VYBERSESTAVY'")
                    .value(0)
                    .contains(QLatin1String("[SLST].[trideni] AS [trideni]")));
    for (const char* dotaz :
         {"VSEST_VYPL_LISTKY_SORT", "VYBERSESTAVY", "VYBERUCMEDIA", "VYBERPLMEDIA", "VYBERSBMEDIA"})
        EXPECT_EQ(data.rows(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(dotaz))),
                  QStringList{"0"})
            << dotaz;
    EXPECT_EQ(data.rows("SELECT nazev, tabulka, cizi_tabulka FROM ER_RELACE"),
              QStringList{"prac_pracneprit PRAC PRAC_NEPRIT"});
}

// What stops the step leaves the data set at 8.06 as it was: a saved query that is not there to
// drop (told with 3265), a relation of the step's name already made (without a message), and a
// data group that fails (the absences without their packed column: told, the later groups run,
// the step fails at the phase's end). Columns of earlier versions that a data set lacks are
// told and fail nothing.
TEST(KonverzeNa900Test, WhatStopsTheStepLeavesEightSixAsItWas)
{
    struct Pripad
    {
        const char* nazev;
        std::function<void(Data806&)> priprava;
        bool vysledek;
        QStringList kody;
    };
    const Pripad pripady[] = {
        {"a saved query missing",
         [](Data806& d) { d.exec("DROP VIEW VYBERPLMEDIA"); },
         false,
         {"3265"}},
        {"the relation there already",
         [](Data806& d) {
             d.tabulka("PRAC_NEPRIT", "firma_id:L pracovnik_id:L");
             CErRelation r;
             r.m_strName = QStringLiteral("prac_pracneprit");
             r.m_strTable = QStringLiteral("PRAC");
             r.m_strForeignTable = QStringLiteral("PRAC_NEPRIT");
             r.AddField(QStringLiteral("firma_id"), QStringLiteral("firma_id"));
             CErDatabase(&d.database).CreateRelation(r);
         },
         false,
         {}},
        {"a failing data group",
         [](Data806& d) { d.exec("ALTER TABLE NEPRIT DROP COLUMN kratit"); },
         false,
         {"3265"}},
        {"an earlier version's column missing",
         [](Data806& d) { d.exec("ALTER TABLE RODINA DROP COLUMN sniz_negmaska"); },
         true,
         {"3265"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        RecordingHandler handler;
        Data806 data;
        p.priprava(data);
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        EXPECT_EQ(konverze.Convert(806, 900), p.vysledek);
        EXPECT_EQ(zpravy.kody, p.kody);
        EXPECT_EQ(data.verze(), p.vysledek ? 900 : 806);
        if (!p.vysledek) {
            EXPECT_TRUE(data.sloupec("UZIVATEL", "prijmeni").isEmpty());
            EXPECT_EQ(data.sloupec("POPIS_SLOZKA_T", "zkratka"),
                      QStringLiteral("zkratka VARCHAR(25) 0 -"));
            EXPECT_EQ(data.kody("POPIS_SLOZKA", "ppsloz_kod"),
                      QStringList{"1000 2212 2250 2251 2307"});
            EXPECT_EQ(data.pocetSloupcu("ZSEST_REKAPIT"), 3);
        }
    }
}
