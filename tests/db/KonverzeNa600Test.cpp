// The step from 5.04 to 6.00 on a real SQLite file brought to 5.04 by the test: the quota
// re-keyed with a copy per working day length, the month's tax figures moved per tax office,
// the split hundredths, the report labels, the countries of birth and residence, the record
// sheets' users, the wage components 3000 to 3050 and 6110 to 6112 renumbered and the new
// relations.

#include "KonverzeTestData.h"

namespace {

// These columns are added to STAV_ZPS by a second call, after its key columns. The last one,
// fpracdzam_fpd, is there to be removed: the first test expects it gone after the step.
constexpr const char* kSloupceZps =
    "fpracdhod_fpd:L pocetprac_fpd:L odprachod_ph:L neodovhod_ph:L neoprehod_ph:L "
    "neonemhod_ph:L odpraczps_ph:L neodovzps_ph:L neoprezps_ph:L neonemzps_ph:L odpracztp_ph:L "
    "neodovztp_ph:L neopreztp_ph:L neonemztp_ph:L pocetzame_ppz:L pocetzzps_ppz:L "
    "pocetzztp_ppz:L mzda1az3q_pm:L rplatbakc_kc:L rozpoc_zam:L rozpoc_plat:L rozpoc_mimo:L "
    "pocetboda_bod:L pocetbodb_bod:L pocetbodc_bod:L fpracdzam_fpd:L";

// The constructor lays the tables first, then the saved queries, the relations and last the rows.
// Most inserts name no columns, so their values follow the order of the column lists: a column
// added to such a table needs a value in its insert too.
struct Data504 : KonverzeData
{
    // The working day's length in minutes goes into STAV_KONFIG and from there into the key of the
    // copied quota rows. 480 keeps a copy apart from its original, 0 makes the two keys equal.
    explicit Data504(int pracden = 480)
    {
        zakladniTabulky();
        slozkoveTabulky();
        // With false as the last argument the columns join a table that exists already. FIRMA thus
        // has two columns by the time its row (1, 3) is inserted.
        tabulka("FIRMA", "orop_org:L", false);
        tabulka("STAV_KONFIG", "firma_id:L pracden:L fin_urad:L");
        tabulka("STAV_ZPS", "firma_id:L rok:I");
        tabulka("STAV_ZPS", kSloupceZps, false);
        // One row per firm and year is all this key allows, so the step has to widen it before a
        // year can hold a second row for a working day length.
        exec("CREATE UNIQUE INDEX XPKSTAV_ZPS ON STAV_ZPS (firma_id, rok)");
        exec("CREATE INDEX XIF1STAV_ZPS ON STAV_ZPS (firma_id)");
        // Six tax figures follow the two key columns. They are the ones the step carries over to
        // STAV_MES_DAN, in this same order.
        tabulka("STAV_MES", "firma_id:L mesic:I vraceno_dan:L vraceno_dansr:L prepldan:L "
                            "prepldanpo1:L prepldansr:L prepldansrpo1:L");
        tabulka("ADRESA", "firma_id:L adresa_id:L stat_kod:I");
        tabulka("ORGANIZACE", "firma_id:L org_id:L");
        tabulka("POJISTITEL", "firma_id:L pracovnik_id:L cislo:I org_id:L adresa_id:L");
        // evid_cislo starts at 20 characters so that its widening to 50 can be seen.
        tabulka("PRAC", "firma_id:L ppracovnik_id:L evid_cislo:T20 prukaz_dic:T20");
        tabulka("PRIJMY", "firma_id:L pracovnik_id:L");
        tabulka("PPOMER_DOV_ROK", "firma_id:L pracovnik_id:L l_krackonrok:I l_proplkonrok:I "
                                  "l_vycerpkonrok:I l_dodatkonrok:I l_lonskakonrok:I");
        tabulka("PPOMER_SUM", "firma_id:L");
        tabulka("PPOMER_DOV", "firma_id:L");
        tabulka("NEPRIT", "firma_id:L pracovnik_id:L mesic:I kod:I zapvyd:L");
        tabulka("MZDA", "firma_id:L pracovnik_id:L cislo_pp:I mesic:I odkud:B kod:I cislo:I "
                        "hodnota:L pocjed:L pocdal:L sazba:L cislo_obj:I informace:L "
                        "cislo_stred:L cislo_cinnost:L cislo_zakazka:L");
        tabulka("DAN", "firma_id:L pracovnik_id:L mesic:I odkud:B kod:I cislo:I hodnota:L "
                       "pocjed:L pocdal:L sazba:L cislo_obj:I informace:L cislo_stred:L "
                       "cislo_cinnost:L cislo_zakazka:L");
        tabulka("UZIV_RELDP_DAVKA", "firma_id:L ddavka_reldp_id:L uzivatel_id:L");
        exec("CREATE UNIQUE INDEX XPKUZIV_RELDP_DAVKA ON UZIV_RELDP_DAVKA (firma_id, "
             "ddavka_reldp_id)");
        exec("CREATE INDEX XIF1UZIV_RELDP_DAVKA ON UZIV_RELDP_DAVKA (firma_id)");
        tabulka("PRAC_RELDP_LISTEK",
                "firma_id:L pracovnik_id:L llistek_reldp_id:L davka_reldp_id:L eldppgn:I");
        tabulka("PRAC_RELDP_DATA", "firma_id:L pracovnik_id:L listek_reldp_id:L eldppgn:I");
        tabulka("UCETNI_MEDIUM", "firma_id:L umedium_id:L");
        tabulka("STRED_CINZAK", "firma_id:L strcinzak_id:L");
        for (const char* t : {"ZSEST_NEM_DAVKY", "ZSEST_MLPRACOV", "ZSEST_MLPOMERY",
                              "ZSEST_MLNEPRIT", "ZSEST_DAVKA_UCETNI"})
            tabulka(t, "firma_id:L");
        // Each query reads just the firm's key, so creating it here depends on no table but FIRMA.
        for (const char* v : {"VYBERFIRMY", "VYBERPRACOVNIKY", "KROKUJPRACOVNIKY", "VYBERSESTAVY",
                              "VYBERUCMEDIA", "VYBERPLMEDIA", "VYBERSBMEDIA", "VYBERUTVARY",
                              "VSEST_VYPL_LISTKY_SORT", "VYBERRELDPDATA"})
            exec(QStringLiteral("CREATE VIEW %1 AS SELECT ffirma_id FROM FIRMA")
                     .arg(QLatin1String(v)));
        CErDatabase db(&database);
        // Each entry gives the relation's name, the table, the foreign table, the pair of fields
        // and the attributes. The test's final count of 13 covers all relations after the step, so
        // a change to this list may change that number.
        for (const auto& r :
             {KonverzeRelace("fid_stavzps", "FIRMA", "STAV_ZPS", "ffirma_id=firma_id", 0),
              KonverzeRelace("adresa_pojistitel", "ADRESA", "POJISTITEL", "adresa_id=adresa_id", 2),
              KonverzeRelace("organizace_pojistitel", "ORGANIZACE", "POJISTITEL", "org_id=org_id",
                             2),
              KonverzeRelace("prac_ma_reldp_prac", "PRAC", "PRAC_RELDP_LISTEK",
                             "ppracovnik_id=pracovnik_id", 2),
              KonverzeRelace("prac_reldp_listek_data", "PRAC_RELDP_LISTEK", "PRAC_RELDP_DATA",
                             "llistek_reldp_id=listek_reldp_id", 2),
              KonverzeRelace("uziv_reldp_davka_listek", "UZIV_RELDP_DAVKA", "PRAC_RELDP_LISTEK",
                             "ddavka_reldp_id=davka_reldp_id", 2)})
            db.CreateRelation(r);

        exec("INSERT INTO STAV_DATABAZE VALUES (504)");
        // The 3 in orop_org is the value the first test looks for in stat_limd after the step.
        exec("INSERT INTO FIRMA VALUES (1, 3)");
        // Tax office 77 is also the organization inserted below, and it becomes the office in the
        // key of the month's moved tax figures.
        exec(QStringLiteral("INSERT INTO STAV_KONFIG VALUES (1, %1, 77)").arg(pracden));
        // Years 2004 (kept), 2006 and 0 (deleted).
        exec("INSERT INTO STAV_ZPS (firma_id, rok, fpracdhod_fpd, mzda1az3q_pm, pocetboda_bod) "
             "VALUES (1, 2004, 8, 150000, 2), (1, 2006, 8, 1, 1), (1, 0, 8, 1, 1)");
        // Six different amounts, so that two figures swapped during the move would show in the
        // result.
        exec("INSERT INTO STAV_MES VALUES (1, 601, 100, 200, 300, 400, 500, 600)");
        exec("INSERT INTO ORGANIZACE VALUES (1, 77)");
        // The insurer below points to this address, and its new stat_kod is expected to be the
        // same 256.
        exec("INSERT INTO ADRESA VALUES (1, 5, 256)");
        exec("INSERT INTO POJISTITEL VALUES (1, 7, 1, 77, 5)");
        // With two countries in the list, the expected 203 is a choice between them and not simply
        // the one entry there is.
        exec("INSERT INTO UZIV_CISELNIK VALUES (1, 203, 2, NULL, 0, 'Česko'), (1, 250, 2, NULL, 0, "
             "'Slovensko')");
        exec("INSERT INTO PRAC VALUES (1, 7, 'E-17', 'X123')");
        exec("INSERT INTO PRIJMY VALUES (1, 7)");
        // The user reaches the record sheet through its batch: sheet 11 names batch 9, batch 9
        // belongs to user 4, so the sheet's new uzivatel_id is 4.
        exec("INSERT INTO UZIV_RELDP_DAVKA VALUES (1, 9, 4)");
        exec("INSERT INTO PRAC_RELDP_LISTEK VALUES (1, 7, 11, 9, 1)");
        exec("INSERT INTO PRAC_RELDP_DATA VALUES (1, 7, 11, 1)");
        exec("INSERT INTO NEPRIT VALUES (1, 7, 601, 2200, 123456), (1, 7, 602, 2200, 0)");
        // Label 12204 stands here with two detail codes because only the row of 6003 gets the new
        // label 12219. The row of 1000 has to come through unchanged, and 13033 keeps its label
        // and gains only a format.
        exec("INSERT INTO SESTAVY_UZIV VALUES (1, 12204, 0, 6003), (1, 12204, 0, 1000), (1, "
             "13033, 0, 1)");
        // The components: 6003 with its hundredths; 3000 and 3008 split by the flag 4; the
        // others each moved once; 3020 deleted; 6020 carried (odkud 1) deleted.
        const auto mzda = [&](int kod, int informace, int hodnota = 0, int sazba = 0,
                              int odkud = 0) {
            // QString::arg fills the lowest placeholder left, so the calls below follow the order
            // of the columns in the SQL and not that of the lambda's parameters, where informace
            // comes second.
            exec(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, "
                                "odkud, kod, cislo, hodnota, sazba, informace) VALUES (1, 7, 1, "
                                "601, %1, %2, 1, %3, %4, %5)")
                     .arg(odkud)
                     .arg(kod)
                     .arg(hodnota)
                     .arg(sazba)
                     .arg(informace));
        };
        mzda(6003, 0, 12345, 678);
        mzda(6020, 0, 5, 0, 1);
        // The two rows of a code differ only in informace, which works because the fixture puts no
        // unique key on MZDA. With 6003, 6020 and the seven codes below the table holds 13 rows.
        // The step deletes two, and the 11 left are 6003 and the ten the test lists.
        for (const int kod : {3000, 3008})
            for (const int informace : {4, 0})
                mzda(kod, informace);
        for (const int kod : {3007, 3015, 3020, 3032, 3040, 3050, 6112})
            mzda(kod, 0);
        // Both codes end up as 3034, so only the item number can keep the rows apart. The amounts
        // 10 and 20 tell which row became item 3 and which item 4.
        exec("INSERT INTO DAN (firma_id, pracovnik_id, mesic, kod, cislo, hodnota, cislo_stred) "
             "VALUES (1, 7, 601, 3024, 1, 10, 0), (1, 7, 601, 3025, 1, 20, 0)");
        // The descriptions number 11 before and after the step: 3020 goes, 3024 and 3025 merge
        // into one, while the splits of 3000 and 3008 add one each (11 - 1 - 1 + 2).
        for (const int kod : {3000, 3007, 3008, 3015, 3020, 3024, 3025, 3032, 3040, 3050, 6112})
            slozka(kod);
    }
};

} // namespace

// One conversion is run on the full fixture, and each block below then reads back one part of it.
// The expected values trace to single rows of Data504, so a changed fixture row needs its
// expectation changed with it.
TEST(KonverzeNa600Test, ADataSetOfFiveFourGainsItsQuotaTaxOfficesSplitAmountsAndNewCodes)
{
    RecordingHandler handler;
    Data504 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    // An assertion and not an expectation: after a failed step the checks below would only report
    // its consequences.
    ASSERT_TRUE(konverze.Convert(504, 600));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(data.verze(), 600);

    // 2004 stays with the months 1-12 and comes again for the working day of 480 minutes,
    // without the payments and points; 2006 and the year 0 go.
    EXPECT_EQ(data.rows("SELECT rok, stan_pdoba, meszacat, meskonec, fpracdhod_fpd, "
                        "mzda1az3q_pm, pocetboda_bod FROM STAV_ZPS ORDER BY stan_pdoba"),
              (QStringList{"2004 0 1 12 8 150000 2", "2004 480 1 12 8 0 0"}));
    // Sorting by seqno checks the order of the key's columns as well as their names.
    EXPECT_EQ(data.rows("SELECT name FROM pragma_index_info('XPKSTAV_ZPS') ORDER BY seqno"),
              (QStringList{"firma_id", "rok", "stan_pdoba"}));
    EXPECT_TRUE(data.sloupec("STAV_ZPS", "fpracdzam_fpd").isEmpty());
    // The month's tax figures under the firm's tax office, gone from the month.
    EXPECT_EQ(data.rows("SELECT * FROM STAV_MES_DAN"),
              QStringList{"1 601 77 100 200 300 400 500 600"});
    // Of the eight columns only firma_id and mesic remain.
    EXPECT_EQ(data.pocetSloupcu("STAV_MES"), 2);

    // 123 456 = 1 234 whole and 56 hundredths (5 600); 12 345 and 678 give 123 and 6 with
    // 45 and 78 hundredths packed: 4 500 + 65 536 x 7 800 = 511 185 300.
    EXPECT_EQ(data.rows("SELECT zapvyd, zapdes FROM NEPRIT ORDER BY mesic"),
              (QStringList{"1234 5600", "0 0"}));
    // To unpack pocdal, divide by 65 536: the quotient 7 800 belongs to sazba and the remainder 4
    // 500 to hodnota. Even 99 hundredths in both (648 816 300) fit a signed 32-bit column.
    EXPECT_EQ(data.rows("SELECT hodnota, sazba, pocdal FROM MZDA WHERE kod = 6003"),
              QStringList{"123 6 511185300"});
    EXPECT_EQ(data.rows("SELECT navesti_id, format, kod_detail FROM SESTAVY_UZIV ORDER BY "
                        "kod_detail"),
              (QStringList{"13033 68 1", "12204 0 1000", "12219 68 6003"}));

    EXPECT_EQ(data.rows("SELECT evid_cislo, cizinec_rc, stat_narozeni FROM PRAC"),
              QStringList{"E-17 X123 203"});
    EXPECT_EQ(data.sloupec("PRAC", "evid_cislo"), QStringLiteral("evid_cislo VARCHAR(50) 0 -"));
    // The widening must leave no helper column behind.
    EXPECT_TRUE(data.sloupec("PRAC", "evid_cisloX").isEmpty());
    // The dash is a NULL: the country of residence is filled in, the address of residence is not.
    EXPECT_EQ(data.rows("SELECT stat_rezident, rezidadr_id FROM PRIJMY"), QStringList{"203 -"});
    EXPECT_EQ(data.rows("SELECT stat_limd FROM FIRMA"), QStringList{"3"});
    EXPECT_EQ(data.rows("SELECT stat_kod FROM POJISTITEL"), QStringList{"256"});
    EXPECT_EQ(data.sloupec("POJISTITEL", "org_id"), QStringLiteral("org_id INT 0 0"));
    EXPECT_EQ(data.rows("SELECT uzivatel_id FROM PRAC_RELDP_LISTEK"), QStringList{"4"});
    // The type reads INTEGER where other long columns read INT. In SQLite only a primary key
    // spelled INTEGER is an alias of the rowid and numbers itself.
    EXPECT_EQ(data.sloupec("FILTR_UMEDIA", "filtr_id"), QStringLiteral("filtr_id INTEGER 0 -"));

    // The renumbering: 6112 +10; 3040 to 3055 before 3032 takes 3040; 3024 and 3025 become
    // items 3 and 4 of 3034; 3015 +11; 3050 to 3011; 3008's flagged row to 3010, the rest to
    // 3009; 3007 to 3008; 3000's flagged row to 3001 without the flag. 3020 and the carried
    // 6020 are gone.
    EXPECT_EQ(data.rows("SELECT group_concat(kod || '/' || informace, ' ') FROM (SELECT kod, "
                        "informace FROM MZDA WHERE kod <> 6003 ORDER BY kod)"),
              QStringList{"3000/0 3001/0 3008/0 3009/0 3010/0 3011/0 3026/0 3040/0 3055/0 "
                          "6122/0"});
    EXPECT_EQ(data.rows("SELECT kod, cislo, cislo_stred, hodnota FROM DAN ORDER BY cislo"),
              (QStringList{"3034 3 3 10", "3034 4 4 20"}));
    EXPECT_EQ(data.kody("POPIS_SLOZKA", "ppsloz_kod"),
              QStringList{"3000 3001 3008 3009 3010 3011 3026 3034 3040 3055 6122"});

    EXPECT_EQ(data.rows("SELECT count(*) FROM ER_RELACE"), QStringList{"13"});
}

// A firm whose working day length is 0 copies its quota rows onto their own key: the key
// error (SQLite's 2067) is told and stops the step, which would otherwise leave the rest of its
// data (the later loops, the deletion of 3020, the renumbering) undone: the data set stays at
// 5.04 as it was.
TEST(KonverzeNa600Test, AQuotaCopyOnItsOwnKeyStopsTheStepAtFiveFour)
{
    RecordingHandler handler;
    // The copy of 2004 takes the working day 0, which is also the value the original row carries,
    // so the key (1, 2004, 0) would occur twice.
    Data504 data(0);
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_FALSE(konverze.Convert(504, 600));
    // The error is told exactly once, so no later part of the step ran into a second one.
    EXPECT_EQ(zpravy.kody, QStringList{"2067"});
    EXPECT_EQ(data.verze(), 504);
    // All three years are back, including 2006 and 0, which a finished step deletes.
    EXPECT_EQ(data.rows("SELECT count(*) FROM STAV_ZPS"), QStringList{"3"});
    // A table that does not exist counts 0 columns, so this shows that STAV_MES_DAN is not left
    // behind.
    EXPECT_EQ(data.pocetSloupcu("STAV_MES_DAN"), 0);
    // One row of each code: 3020 is not deleted and 3050 has not become 3011.
    EXPECT_EQ(data.rows("SELECT count(*) FROM MZDA WHERE kod IN (3020, 3050)"), QStringList{"2"});
}
