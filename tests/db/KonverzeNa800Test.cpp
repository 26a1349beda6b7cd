// The step from 7.04 to 8.00 on a real SQLite file brought to 7.04 by the test: the yearly
// tables filled from the quota, the firm and the settings, the monthly benefit incomes, the
// renamed and relaxed columns, the insurance components renumbered, derived and moved to the
// tax items, the sources dropped, and the relations, indexes and saved queries of 8.00.

#include "KonverzeTestData.h"
#include "bench/BenchSqlite.h"

#include <QElapsedTimer>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kKvota704 =
    "mzda1az3q_pm:L rplatbakc_kc:L fpracdhod_fpd:L pocetprac_fpd:L odprachod_ph:L "
    "neodovhod_ph:L neoprehod_ph:L neonemhod_ph:L odpraczps_ph:L neodovzps_ph:L neoprezps_ph:L "
    "neonemzps_ph:L odpracztp_ph:L neodovztp_ph:L neopreztp_ph:L neonemztp_ph:L "
    "pocetzame_ppz:L pocetzzps_ppz:L pocetzztp_ppz:L pocetboda_bod:L pocetbodb_bod:L "
    "pocetbodc_bod:L";

constexpr const char* kPolozky704 =
    "firma_id:L pracovnik_id:L mesic:I odkud:B kod:I cislo:I hodnota:L pocjed:L pocdal:L sazba:L "
    "cislo_obj:I informace:L infoauto:I cislo_stred:L cislo_cinnost:L cislo_zakazka:L";

struct Data704 : KonverzeData
{
    explicit Data704(bool statVlast = true)
    {
        zakladniTabulky();
        slozkoveTabulky();
        tabulka("FIRMA",
                statVlast ? "stat_okec:T6 stat_vlast:B stat_mzak:B stat_limd:B "
                            "stat_ksml:L stat_okres:I stat_prfor:I stat_nuts:T10 "
                            "stat_utvar:T6 stat_icz:T10"
                          : "stat_okec:T6 stat_mzak:B stat_limd:B stat_ksml:L "
                            "stat_okres:I stat_prfor:I stat_nuts:T10 stat_utvar:T6 "
                            "stat_icz:T10",
                false);
        tabulka("STAV_KONFIG", "firma_id:L pocitanyrok:I pocitanymes:B slozka_mkod:B "
                               "velkaorg:O pracden:I pracmesic:L procnahrsv:I procprekorg:I "
                               "prockooper:I procdalsip:L procplfksp:I odprac_sm_minut:I "
                               "odprac_sm_procent:I limit_presc1:L limit_presc2:L "
                               "limit_pohmimo:L limit_pohotna:L");
        tabulka("STAV_ZPS", "firma_id:L rok:I stan_pdoba:L meszacat:B meskonec:B rozpoc_zam:L "
                            "rozpoc_plat:L rozpoc_mimo:L");
        tabulka("STAV_ZPS", kKvota704, false);
        for (const char* t : {"STAV_MES_DAN", "FILTR_MEDIA", "PLATBY_KONFIG", "PLATBY_UTVARY",
                              "UCETNI_MEDIUM", "SBERNE_MEDIUM", "UZIVATEL"})
            tabulka(t, "firma_id:L");
        tabulka("DIVIZE_STRED", "firma_id:L diviznazev:T50");
        tabulka("STRED_CINZAK",
                "firma_id:L strcinzak_id:L druh:I nazev:T50 bezny_dal:L? bezny_md:L?");
        tabulka("UTVAR", "firma_id:L uutvar_id:L utvnazev:T50");
        tabulka("PRAC", "firma_id:L ppracovnik_id:L prijmeni:T35 jmeno:T30 titul_pred:T35 "
                        "titul_za:T13 rodne_cislo:T12 osobni_cislo:T12");
        tabulka("PPOMER", "firma_id:L pracovnik_id:L cislo_pp:I praczac:D prackon:D");
        tabulka("PRIJMY", "firma_id:L pracovnik_id:L rok:I prijem:L pojistne:L ppripoj:L "
                          "zuctovat:O");
        tabulka("PPOMER_MES", "firma_id:L prum_rozhoddny:B");
        tabulka("PPOMER_DOV_ROK", "firma_id:L dodatkova:I");
        tabulka("PPOMER_DOV", "firma_id:L dodatkova:I");
        tabulka("UCETNI_OSNOVA", "firma_id:L ucet_info:I ucet_infr:I");
        tabulka("RODINA", "firma_id:L pomer:B sniz_danrok:I sniz_danmes:B");
        tabulka("MZDA", kPolozky704);
        tabulka("DAN", kPolozky704);
        tabulka("NEPRIT", "firma_id:L kod:I");
        tabulka("SRAZKA", "firma_id:L kod:I");
        tabulka("BANK_SPOJ", "firma_id:L ucet:T20! ustav:T4! varsymb:T10!");
        tabulka("HLASENI_ZP", "firma_id:L hodnota:L sazba:L pocjed:L");
        tabulka("PRIJEM_SSP", "firma_id:L pracovnik_id:L rok:I ctvrtleti:B vzspoj:L prijem:L "
                              "dnp:I nahrzp:L");
        tabulka("ZEME_PLATKOEF", "zzeme_cislo:L zeme_nazev:T50");
        tabulka("ZSEST_UZIV_SEST", "firma_id:L uzivatel_id:L kod_lst:I cislo_radku:L typ_radku:B");
        for (const char* t :
             {"ZSEST_MLMESICE", "ZSEST_MLPOMERY", "ZSEST_NEM_DAVKY", "ZSEST_ZAPLIST_HLAV",
              "ZSEST_PLATBY_CR", "ZSEST_SOCIAL", "ZSEST_ZDRAV"})
            tabulka(t, "firma_id:L");
        for (const char* v : {"VYBERUTVARY", "VYBERSBMEDIA", "VYBERUCMEDIA", "VYBERPRACOVNIKY"})
            exec(QStringLiteral("CREATE VIEW %1 AS SELECT ffirma_id FROM FIRMA")
                     .arg(QLatin1String(v)));

        exec("INSERT INTO STAV_DATABAZE VALUES (704)");
        exec(statVlast ? "INSERT INTO FIRMA VALUES (1, 'O''K', 2, 1, 0, 5, 3702, 112, 'CZ064', "
                         "'A1', NULL)"
                       : "INSERT INTO FIRMA VALUES (1, 'O''K', 1, 0, 5, 3702, 112, 'CZ064', "
                         "'A1', NULL)");
        exec("INSERT INTO STAV_KONFIG VALUES (1, 2008, 1, 0, 1, 480, 10080, 60, 25, 30, 0, 2, "
             "240, 50, 150, 416, 0, 0)");
        exec("INSERT INTO STAV_ZPS (firma_id, rok, stan_pdoba, meszacat, meskonec, rozpoc_zam, "
             "fpracdhod_fpd) VALUES (1, 2006, 0, 1, 12, 9, 8), (1, 2007, 0, 1, 12, 10, 8), (1, "
             "2007, 480, 1, 12, 0, 8), (1, 1900, 0, 1, 12, 0, 8)");
        exec("INSERT INTO PRAC (firma_id, ppracovnik_id, prijmeni) VALUES (1, 7, 'Dvořák')");
        exec("INSERT INTO PRIJMY VALUES (1, 7, 2007, 240000, 30000, 0, 1)");
        exec("INSERT INTO PRIJEM_SSP VALUES (1, 7, 2007, 3, 60000, 60000, 92, 0)");
        exec("INSERT INTO UCETNI_OSNOVA VALUES (1, 6, 9)");
        exec("INSERT INTO RODINA VALUES (1, 2, 12, 1), (1, 1, 24, 2)");
        exec("INSERT INTO ZEME_PLATKOEF VALUES (1, 'Česká republika'), (2, 'Česká republika')");
        // Components: 3005 and 1108 simply move, 3060 rises by ten, 3008 becomes 3017 and its
        // items of 2008 go to the tax items, 3016 becomes 3025 and gets its twin 6008, 3004
        // counts in hundredths.
        const auto polozka = [&](const char* tabulka, int kod, int mesic, int hodnota, int pocjed,
                                 int sazba, int stred) {
            exec(QStringLiteral("INSERT INTO %1 (firma_id, pracovnik_id, mesic, kod, cislo, "
                                "hodnota, pocjed, pocdal, sazba, cislo_stred) VALUES (1, 7, %2, "
                                "%3, 1, %4, %5, 3, %6, %7)")
                     .arg(QLatin1String(tabulka))
                     .arg(mesic)
                     .arg(kod)
                     .arg(hodnota)
                     .arg(pocjed)
                     .arg(sazba)
                     .arg(stred));
        };
        polozka("MZDA", 3005, 712, 100, 0, 0, 0);
        polozka("MZDA", 1108, 712, 200, 0, 0, 0);
        polozka("MZDA", 3060, 712, 300, 0, 0, 0);
        polozka("MZDA", 3008, 712, 400, 0, 0, 0);
        polozka("MZDA", 3008, 801, 500, 0, 0, 0);
        polozka("DAN", 3016, 801, 1500, 0, 5, 7);
        polozka("DAN", 3004, 801, 0, 5, 0, 0);
        for (const int kod : {3004, 3005, 3008, 3016, 3060, 1108})
            slozka(kod);
    }
};

} // namespace

TEST(KonverzeNa800Test, ADataSetOfSevenFourIsCarriedIntoTheLayoutOfEightHundred)
{
    RecordingHandler handler;
    Data704 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(704, 800));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 800);

    // The years of period 0 after 1900 and the computing year 2008, each with the firm's
    // statistics (a text with an apostrophe as it was, an empty one empty).
    EXPECT_EQ(data.rows("SELECT rok, stat_vlast, stat_okres, stat_okec, stat_icz, rozpoc_zam "
                        "FROM STAV_STAT ORDER BY rok"),
              (QStringList{"2006 2 3702 O'K  9", "2007 2 3702 O'K  10", "2008 2 3702 O'K  0"}));
    EXPECT_EQ(
        data.rows("SELECT rok, pracdoba, pracden, smena_minut, limit_presc2 FROM "
                  "STAV_DEFAULT ORDER BY rok"),
        (QStringList{"2006 480 480 240 416", "2007 480 480 240 416", "2008 480 480 240 416"}));
    EXPECT_EQ(data.rows("SELECT rok, stan_pdoba, pocetkcsb_bod FROM STAV_OZP ORDER BY rok, "
                        "stan_pdoba"),
              (QStringList{"2006 0 0", "2007 0 0", "2007 480 0"}));
    // The third quarter of 2007 is the benefit income of July 2007 (month key 707).
    EXPECT_EQ(data.rows("SELECT mesic, prijem, dnp FROM PRIJMY_SSP"), QStringList{"707 60000 92"});
    EXPECT_EQ(data.rows("SELECT zal_prijem, zal_pojistne, penzpoj, zal_zuctovat, sraz_zuctovat "
                        "FROM PRIJMY"),
              QStringList{"240000 3000000 0 1 0"});
    EXPECT_EQ(data.rows("SELECT sniz_danrok_ztp, sniz_danmes_ztp FROM RODINA ORDER BY pomer"),
              (QStringList{"0 0", "12 1"}));
    EXPECT_EQ(data.rows("SELECT ucet_infow, ucet_infor FROM UCETNI_OSNOVA"), QStringList{"6 9"});
    data.exec("INSERT INTO BANK_SPOJ (firma_id, ucet, ustav, varsymb) VALUES (1, '', NULL, '')");
    EXPECT_EQ(data.rows("SELECT zzeme_cislo, zeme_nazev FROM ZEME_PLATKOEF ORDER BY 1"),
              (QStringList{"1 ČR", "2 Česká republika"}));

    // 3005 to 3008, 1108 to 1115, 3060 to 3070; 3008 is 3017 now and its item of 2008 went to
    // the tax items, the one of December 2007 stays a wage item.
    EXPECT_EQ(data.rows("SELECT kod, mesic, hodnota FROM MZDA ORDER BY kod"),
              (QStringList{"1115 712 200", "3008 712 100", "3017 712 400", "3070 712 300"}));
    // 3016 is 3025 with its twin 6008 (cost centre 7 as its source number, the amount 1 500
    // as its order number), its own cost centre and rate cleared; 3004 in hundredths.
    EXPECT_EQ(data.rows("SELECT kod, mesic, hodnota, pocjed, pocdal, sazba, cislo_stred, "
                        "cislo_zdroj, cislo_zakazka FROM DAN ORDER BY kod"),
              (QStringList{"3004 801 0 500 300 0 0 0 0", "3017 801 500 0 3 0 0 0 0",
                           "3025 801 1500 0 3 0 0 0 0", "6008 801 0 0 0 0 0 7 1500"}));

    // The sources of the moved data are gone; the relations, indexes and queries are there.
    EXPECT_EQ(data.pocetSloupcu("STAV_ZPS"), 0);
    EXPECT_EQ(data.pocetSloupcu("PRIJEM_SSP"), 0);
    EXPECT_EQ(data.pocetSloupcu("FIRMA"), 1);
    EXPECT_EQ(data.pocetSloupcu("STAV_KONFIG"), 9);
    EXPECT_TRUE(data.sloupec("UCETNI_OSNOVA", "ucet_info").isEmpty());
    EXPECT_EQ(data.rows("SELECT count(*) FROM ER_RELACE"), QStringList{"16"});
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XPKPPOMER_OZP') ORDER BY seqno"),
              (QStringList{"firma_id", "pracovnik_id", "cislo_pp", "mesic", "stan_pdoba"}));
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE name LIKE 'XIF%VYB%'"),
              QStringList{"8"});
    EXPECT_EQ(data.rows("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name"),
              (QStringList{"VSEST_SOCIAL", "VYBERPRACOVNIKY", "VYBERSBMEDIA", "VYBERUCMEDIA"}));
    const std::pair<const char*, int> sloupce[] = {{"PRIJMY_MES", 19},
                                                   {"PPOMER_PRAXE", 13},
                                                   {"ZSEST_PLATBY_CR", 57},
                                                   {"ZSEST_DPZVD2_VETAC", 33},
                                                   {"ZSEST_DPZVS2_VETAE", 12}};
    for (const auto& [tabulka, pocet] : sloupce)
        EXPECT_EQ(data.pocetSloupcu(tabulka), pocet) << tabulka;
}

// A firm table that has lost one statistical column: reading the firm's statistics stops the
// first section of the data phase (told once), the later sections still run, and the step
// fails, leaving the data set at 7.04 as it was.
TEST(KonverzeNa800Test, AFirmWithoutAStatisticalColumnFailsTheStepAndLeavesSevenFour)
{
    RecordingHandler handler;
    Data704 data(false);
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_FALSE(konverze.Convert(704, 800));
    EXPECT_EQ(zpravy.kody, QStringList{"3265"});
    EXPECT_EQ(zpravy.faze.last().section(u'|', 1), QStringLiteral("ZEME_PLATKOEF"));
    EXPECT_EQ(data.verze(), 704);
    EXPECT_EQ(data.rows("SELECT count(*) FROM MZDA WHERE kod = 3005"), QStringList{"1"});
    EXPECT_EQ(data.pocetSloupcu("STAV_STAT"), 0);
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE type = 'view'"),
              QStringList{"4"});
}

// A firm registered without its settings row has no computing year: that is told once as the
// row not found (3021), the step goes on and reaches 8.00, the firm keeps its statistics on
// its quota year, and the firm after it is handled in full (its year 2007 and computing year
// 2008, both with its own statistics).
TEST(KonverzeNa800Test, AFirmWithoutItsSettingsIsToldAndTheFirmsAfterItKeepTheirStatistics)
{
    RecordingHandler handler;
    Data704 data;
    data.exec("INSERT INTO FIRMA (ffirma_id, stat_vlast, stat_okres) VALUES (2, 4, 3100), "
              "(3, 5, 3200)");
    data.exec("INSERT INTO STAV_KONFIG (firma_id, pocitanyrok, pocitanymes) VALUES (3, 2008, 2)");
    data.exec("INSERT INTO STAV_ZPS (firma_id, rok, stan_pdoba, rozpoc_zam) VALUES (2, 2007, 0, "
              "4), (3, 2007, 0, 6)");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_TRUE(konverze.Convert(704, 800));
    EXPECT_EQ(zpravy.kody, QStringList{"3021"});
    EXPECT_EQ(data.verze(), 800);
    EXPECT_EQ(data.rows("SELECT firma_id, rok, stat_vlast, stat_okres, rozpoc_zam FROM STAV_STAT "
                        "WHERE firma_id > 1 ORDER BY firma_id, rok"),
              (QStringList{"2 2007 4 3100 4", "3 2007 5 3200 6", "3 2008 5 3200 0"}));
}

// The overpayment items go to the tax items from each firm's computing month on: a firm that
// computes March 2008 keeps its items of January 2008 among the wage items, one that still
// computes 2007 moves every item of 2008.
TEST(KonverzeNa800Test, OverpaymentsMoveToTheTaxItemsFromEachFirmsComputingMonth)
{
    RecordingHandler handler;
    Data704 data;
    data.exec("UPDATE STAV_KONFIG SET pocitanymes = 3");
    data.exec("INSERT INTO FIRMA (ffirma_id, stat_vlast) VALUES (2, 1)");
    data.exec("INSERT INTO STAV_KONFIG (firma_id, pocitanyrok, pocitanymes) VALUES (2, 2007, 11)");
    data.exec("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, kod, cislo, hodnota) VALUES "
              "(1, 7, 803, 3008, 1, 600), (2, 9, 712, 3008, 1, 10), (2, 9, 801, 3008, 1, 20)");
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(704, 800));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.rows("SELECT firma_id, mesic, hodnota FROM MZDA WHERE kod = 3017 ORDER BY "
                        "firma_id, mesic"),
              (QStringList{"1 712 400", "1 801 500", "2 712 10"}));
    EXPECT_EQ(data.rows("SELECT firma_id, mesic, hodnota FROM DAN WHERE kod = 3017 ORDER BY "
                        "firma_id, mesic"),
              (QStringList{"1 803 600", "2 801 20"}));
}

namespace {

// Ends the program in the middle of the step's data phase, with its transaction open.
struct KonecVDatech800 : ZpravyKonverze
{
    void ShowProgress(const QString& titulek, const QString& text) override
    {
        ZpravyKonverze::ShowProgress(titulek, text);
        if (text == QStringLiteral("Posun složek..."))
            _exit(0);
    }
};

// The whole data set as text: every object's definition and every table's rows in order.
QStringList konverze800Obsah(KonverzeData& data)
{
    QStringList obsah = data.rows("SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM "
                                  "sqlite_master ORDER BY type, name");
    for (const QString& tabulka :
         data.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QStringList radky = data.rows(QStringLiteral("SELECT * FROM [%1]").arg(tabulka));
        radky.sort();
        obsah << tabulka << radky;
    }
    return obsah;
}

} // namespace

// A program ended inside the step to 8.00 (after its tables were rebuilt, while the items are
// moved) leaves the data set at 7.04, and the next run ends with exactly the data set an
// uninterrupted run gives.
TEST(KonverzeNa800Test, AProgramEndedInsideTheStepLeavesSevenFourAndTheNextRunEndsTheSame)
{
    RecordingHandler handler;
    Data704 cela;
    {
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(cela.database, zpravy);
        ASSERT_TRUE(konverze.Convert(704, 800));
    }
    const QStringList ocekavano = konverze800Obsah(cela);

    Data704 prerusena;
    prerusena.database.Close();
    const pid_t dite = fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
        CDaoODBCWorkspace ws;
        CDaoODBCDatabase db(&ws);
        db.Open(prerusena.path, false, false);
        KonecVDatech800 konec;
        CKonverzeAccessDB konverze(db, konec);
        konverze.Convert(704, 800);
        _exit(1);
    }
    int stav = 0;
    ASSERT_EQ(waitpid(dite, &stav, 0), dite);
    ASSERT_TRUE(WIFEXITED(stav));
    ASSERT_EQ(WEXITSTATUS(stav), 0);
    prerusena.database.Open(prerusena.path, false, false);
    EXPECT_EQ(prerusena.verze(), 704);
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(prerusena.database, zpravy);
    ASSERT_TRUE(konverze.Convert(prerusena.verze(), 800));
    EXPECT_EQ(konverze800Obsah(prerusena), ocekavano);
}

// The step from 7.04 to 8.00 over 10 000 employees with 12 months of items (a wage item and
// the components that the step moves, renumbers and derives) against copying the same rows
// raw. Not a timed test: run it by name and read the ratio.
TEST(KonverzeNa800Test, DISABLED_BenchmarkAgainstCopyingTheRowsRaw)
{
    RecordingHandler handler;
    Data704 data;
    constexpr int kPracovniku = 10000;
    data.exec("BEGIN");
    for (int p = 100; p < 100 + kPracovniku; ++p)
        for (int m = 1; m <= 12; ++m) {
            const int mesic = 700 + m;
            data.exec(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, kod, cislo, "
                                     "hodnota, pocjed, pocdal, sazba, cislo_stred) VALUES "
                                     "(1, %1, %2, 1000, 1, 2000000, 0, 0, 2000000, 0), "
                                     "(1, %1, %2, 3008, 1, 400, 0, 3, 0, 0), "
                                     "(1, %1, %2, 1108, 1, 200, 0, 3, 0, 0)")
                          .arg(p)
                          .arg(mesic));
            data.exec(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, kod, cislo, "
                                     "hodnota, pocjed, pocdal, sazba, cislo_stred) VALUES "
                                     "(1, %1, %2, 3016, 1, 1500, 0, 3, 5, 7), "
                                     "(1, %1, %2, 3004, 1, 0, 5, 3, 0, 0)")
                          .arg(p)
                          .arg(mesic));
        }
    data.exec("COMMIT");

    QElapsedTimer hodiny;
    hodiny.start();
    data.exec("BEGIN");
    for (const char* t : {"MZDA", "DAN"})
        data.exec(
            QStringLiteral("CREATE TABLE KOPIE_%1 AS SELECT * FROM %1").arg(QLatin1String(t)));
    data.exec("ROLLBACK");
    const qint64 surove = hodiny.restart();
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(704, 800));
    const qint64 krok = hodiny.elapsed();
    std::cout << "raw copy " << surove << " ms, step to 8.00 " << krok << " ms, ratio "
              << double(krok) / double(qMax<qint64>(surove, 1)) << std::endl;
    // Every row of the upgraded data set inserted through SQLite's own interface into a fresh
    // file of its new schema.
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(data.path, data.folder.file(QStringLiteral("sqlite.db")));
    bench::vypsatPomerSqlite("step to 8.00", double(krok), sqlite);
}

// A relation's leave table that has the new name of its column already: the refused rename
// passes without a word, the new columns after it are still made and the step reaches 8.00.
TEST(KonverzeNa800Test, ARefusedRenamePassesSilentlyAndTheColumnsAfterItAreMade)
{
    RecordingHandler handler;
    Data704 data;
    data.tabulka("PPOMER_DOV_ROK", "dletuvaz:I", false);
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_TRUE(konverze.Convert(704, 800));
    EXPECT_TRUE(zpravy.kody.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 800);
    EXPECT_FALSE(data.sloupec("PPOMER_DOV_ROK", "dodatkova").isEmpty());
    for (const char* sloupec : {"pdodzac", "pdodkon", "ddvanact", "dkraceno"})
        EXPECT_FALSE(data.sloupec("PPOMER_DOV_ROK", sloupec).isEmpty()) << sloupec;
}
