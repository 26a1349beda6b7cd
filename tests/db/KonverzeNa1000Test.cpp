// The step from 9.10 to 10.00 on a real SQLite file that the test brings to 9.10 itself: the
// new columns and work tables, the report definitions moved into their type's range of codes,
// and the rows without a definition removed and logged before the relations that refuse them.

#include "DaoTestSupport.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct ZpravyNa1000 : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        zpravy.append(id);
        kody.append(hodnoty.value(2));
    }
    void ShowProgress(const QString&, const QString& text) override { faze.append(text); }
    void ShowDetail(const QString& text) override { detaily.append(text); }
    QList<int> zpravy;
    QStringList faze, detaily, kody;
};

// A data set of version 9.10 with the tables the step works on and report definitions of two
// firms: type 4 from code 101 in firm 1 and from 300 in firm 2, a type 2 already at its target,
// a type 7, and type 0 reports of data codes 99 and 19.
struct Data910
{
    Data910()
    {
        path = folder.file(QStringLiteral("DATA1.db"));
        CDaoODBCDatabase::Create(path);
        database.Open(path, false, false);
        tabulka("STAV_DATABAZE", "verze:L");
        tabulka("FIRMA", "ffirma_id:L");
        tabulka("UZIV_CISELNIK", "firma_id:L uzc_kod:L uzc_ciselnik:L uzc_stat:L zruseno:L "
                                 "uzc_text:T50");
        tabulka("UZIVATEL", "firma_id:L uuzivatel_id:L sestavy_id:L");
        tabulka("SESTAVY_LST", "firma_id:L kod_lst:I kod_data:I druh:B typ_lst:B trideni:T50 "
                               "nazev:T50 soubor:T50 skupina:I subjekt_id:L informace:L");
        tabulka("SESTAVY_ULST", "firma_id:L uzivatel_id:L kod_lst:I tisknout:B sestavy_id:L "
                                "pg_margins:T50 papir:B tridit:B exp_cesta:T50 lst_param:T50 "
                                "txt_param:T50 msg_param:T50");
        tabulka("SESTAVY_UDATA", "firma_id:L uzivatel_id:L kod_data:I vytvor_dat:D vyuct_dat:D "
                                 "mesic_od:L mesic_do:L rok:L vytvor_txt:T50");
        tabulka("SESTAVY_UZIV", "firma_id:L kod_lst:I uzivatel_id:L kod_detail:I navesti_id:L "
                                "poradi:I");
        tabulka("SESTAVY_FILTR", "firma_id:L kod_lst:I poradi:I typ_filtru:B");
        // The monthly items with their keys.
        tabulka("MZDA", "firma_id:L pracovnik_id:L castka:L cislo_pp:I mesic:I odkud:B kod:I "
                        "cislo:I");
        for (const char* t : {"DAN", "SRAZKA"})
            tabulka(t, "firma_id:L pracovnik_id:L castka:L mesic:I odkud:B kod:I cislo:I");
        tabulka("SBERNE_MEDIUM", "firma_id:L smedium_id:L");
        tabulka("PRAC_NEPRIT", "firma_id:L pracovnik_id:L cislo:I");
        // The work table of the older version, with a row the step does not keep.
        tabulka("ZSEST_ZAD_NEM", "firma_id:L uplne_jmeno:T50");
        exec("INSERT INTO ZSEST_ZAD_NEM VALUES (1, 'Novák')");
        exec("CREATE VIEW VYBERSESTAVY AS SELECT firma_id, kod_lst FROM SESTAVY_LST");
        exec("INSERT INTO STAV_DATABAZE VALUES (910)");
        exec("INSERT INTO FIRMA VALUES (1), (2)");
        exec("INSERT INTO UZIVATEL VALUES (1, 1, 0), (2, 5, 0)");
        exec("INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst) VALUES (1, 101, 101, "
             "4), (1, 102, 102, 4), (1, 700, 70, 7), (1, 15000, 15, 2), (1, 50, 99, 0), (1, 26, "
             "19, 0), (2, 300, 300, 4)");
        exec("INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst) VALUES (1, 1, 101), (1, "
             "1, 102), (1, 1, 555), (1, 1, 26), (1, 1, 700), (2, 5, 300)");
        exec("INSERT INTO SESTAVY_UDATA (firma_id, uzivatel_id, kod_data) VALUES (1, 1, 101), (1, "
             "1, 99), (1, 1, 19), (2, 5, 300)");
        exec("INSERT INTO SESTAVY_UZIV VALUES (1, 101, 1, 0, 0, 0)");
        exec("INSERT INTO SESTAVY_FILTR VALUES (1, 102, 0, 0)");
        for (const char* t : {"MZDA", "DAN", "SRAZKA"})
            exec(QStringLiteral("INSERT INTO %1 (firma_id, pracovnik_id, castka, mesic, odkud, "
                                "kod, cislo) VALUES (1, 7, 2000000, 1, 0, 1000, 1), (2, 8, "
                                "1500000, 1, 0, 1000, 1)")
                     .arg(QLatin1String(t)));
        exec("UPDATE MZDA SET cislo_pp = 1");
        exec("INSERT INTO SBERNE_MEDIUM VALUES (1, 3)");
    }

    void tabulka(const char* nazev, const char* sloupce)
    {
        CErDatabase db(&database);
        CErTableDef t;
        db.CreateTableDef(t, QString::fromLatin1(nazev));
        for (const QString& popis : QString::fromLatin1(sloupce).split(u' ')) {
            const QString jmeno = popis.section(u':', 0, 0), druh = popis.section(u':', 1);
            if (druh.startsWith(u'T'))
                t.CreateField(CErTableDef::MakeTextField(jmeno, kErText, 50));
            else
                t.CreateField(
                    CErTableDef::MakeField(jmeno, druh == QLatin1String("L")   ? kErLong
                                                  : druh == QLatin1String("I") ? kErInteger
                                                  : druh == QLatin1String("D") ? kErDate
                                                                               : kErByte));
        }
        t.Close();
    }
    void exec(const QString& sql) { database.Execute(CDaoSqlText(sql)); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    // The rows of a query, each as its values joined by spaces.
    QStringList rows(const char* sql)
    {
        QSqlQuery q = database.Run(CDaoSqlText(QString::fromLatin1(sql)));
        QStringList vysledek;
        const int sloupcu = q.record().count();
        while (q.next()) {
            QStringList hodnoty;
            for (int i = 0; i < sloupcu; ++i)
                hodnoty.append(q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            vysledek.append(hodnoty.join(u' '));
        }
        return vysledek;
    }

    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

} // namespace

TEST(KonverzeNa1000Test, ReportCodesMoveIntoTheirTypesRangeAndTheSchemaGainsThisVersionsTables)
{
    RecordingHandler handler;
    Data910 data;
    ZpravyNa1000 zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(910, 1000));
    EXPECT_TRUE(zpravy.zpravy.isEmpty());
    EXPECT_EQ(data.rows("SELECT verze FROM STAV_DATABAZE"), QStringList{QStringLiteral("1000")});
    EXPECT_EQ(zpravy.faze, (QStringList{"Rušení tabulek, relací...", "Vytváření tabulek...",
                                        "Vytváření indexů...", "Vytváření pohledů...",
                                        "Aktualizace tabulek...", "Vytváření relací...",
                                        "Sjednocení struktury tabulek...", "Vytváření indexů..."}));

    // Type 4 starts at 101 in the lowest firm: 5000 − 101 = 4899 for both firms (300 + 4899 =
    // 5199), data codes with it. Type 2 is at its target already, type 7 keeps its codes, data
    // code 99 becomes 25000, and the definition of data code 19 goes.
    EXPECT_EQ(data.rows("SELECT firma_id, kod_lst, kod_data, typ_lst FROM SESTAVY_LST ORDER BY "
                        "firma_id, kod_lst"),
              (QStringList{"1 50 25000 0", "1 700 70 7", "1 5000 5000 4", "1 5001 5001 4",
                           "1 15000 15 2", "2 5199 5199 4"}));
    // The setting of the undefined report 555 and of report 26 are gone; the rest follow.
    EXPECT_EQ(data.rows("SELECT firma_id, uzivatel_id, kod_lst, filtr_zobr FROM SESTAVY_ULST "
                        "ORDER BY firma_id, kod_lst"),
              (QStringList{"1 1 700 0", "1 1 5000 0", "1 1 5001 0", "2 5 5199 0"}));
    EXPECT_EQ(data.rows("SELECT firma_id, kod_data FROM SESTAVY_UDATA ORDER BY firma_id, "
                        "kod_data"),
              (QStringList{"1 5000", "1 25000", "2 5199"}));
    EXPECT_EQ(data.rows("SELECT firma_id, kod_lst FROM SESTAVY_UZIV"),
              QStringList{QStringLiteral("1 5000")});
    EXPECT_EQ(data.rows("SELECT firma_id, kod_lst FROM SESTAVY_FILTR"),
              QStringList{QStringLiteral("1 5001")});

    // The new columns hold 0 in the rows there were; the media's file texts stay empty.
    for (const char* sql :
         {"SELECT pracovnik_id, castka, sazba_mes, sazba_hod, sazba_ext FROM MZDA",
          "SELECT pracovnik_id, castka, sazba_mes, sazba_hod, sazba_ext FROM DAN",
          "SELECT pracovnik_id, castka, sazba_mes, sazba_hod, sazba_ext FROM "
          "SRAZKA"})
        EXPECT_EQ(data.rows(sql), (QStringList{"7 2000000 0 0 0", "8 1500000 0 0 0"})) << sql;
    EXPECT_EQ(data.rows("SELECT smedium_id, soub_cis1, soub_cis2, soub_cis3, soub_txt1, "
                        "soub_txt2, soub_txt3 FROM SBERNE_MEDIUM"),
              QStringList{QStringLiteral("3 0 0 0 - - -")});

    // The older work table was built anew in this version's layout, and the step's end gave
    // it a new data set's definition (no column required beyond the key, none with a default).
    const QStringList sloupce = data.rows("SELECT name, type, \"notnull\", dflt_value FROM "
                                          "pragma_table_info('ZSEST_ZAD_NEM')");
    ASSERT_EQ(sloupce.size(), 23);
    EXPECT_EQ(sloupce.at(0), QStringLiteral("firma_id INT 0 -"));
    EXPECT_EQ(sloupce.at(6), QStringLiteral("cislo_socpoj VARCHAR(50) 0 -"));
    EXPECT_EQ(sloupce.at(8), QStringLiteral("dat_duchod_pob DATETIME 0 -"));
    EXPECT_EQ(sloupce.at(12), QStringLiteral("kod_zamest_cinn TINYINT 0 -"));
    EXPECT_EQ(
        data.rows("SELECT name, type, \"notnull\" FROM pragma_table_info('ZSEST_DPZVD2_VETAD') "
                  "WHERE name LIKE 'zdobd%'"),
        (QStringList{"zdobd_od DATETIME 0", "zdobd_do DATETIME 0"}));
    EXPECT_EQ(data.rows("SELECT count(*) FROM sqlite_master WHERE type='table' AND name LIKE "
                        "'ZSEST_%'"),
              QStringList{QStringLiteral("12")});
    // The step's key of the absences' list became the table's primary key.
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('PRAC_NEPRIT') WHERE pk > 0 ORDER BY "
                        "pk"),
              (QStringList{"firma_id", "pracovnik_id", "cislo"}));

    // The saved queries of this version: the report list now carries the filter flag (the
    // moved report 5000 and 5199 have their data rows and their user's setting).
    EXPECT_EQ(data.rows("SELECT kod_lst, filtr_zobr FROM VYBERSESTAVY ORDER BY firma_id, kod_lst"),
              (QStringList{"5000 0", "5199 0"}));
    EXPECT_EQ(
        data.rows("SELECT name FROM sqlite_master WHERE type='view' ORDER BY name"),
        (QStringList{"VSEST_CELKVYUCTFIN", "VSEST_HODNVYUCTFIN", "VYBERSBMEDIA", "VYBERSESTAVY"}));
    EXPECT_EQ(
        data.rows("SELECT nazev, tabulka, cizi_tabulka, atributy, pole FROM ER_RELACE "
                  "ORDER BY nazev"),
        (QStringList{"slst_filtr SESTAVY_LST SESTAVY_FILTR 0 firma_id=firma_id;kod_lst=kod_lst",
                     "slst_ulst SESTAVY_LST SESTAVY_ULST 0 firma_id=firma_id;kod_lst=kod_lst",
                     "slst_usest SESTAVY_LST SESTAVY_UZIV 0 firma_id=firma_id;kod_lst=kod_lst"}));
}

// Rows of a report that has no definition (a user's settings, columns, a filter) would refuse
// the relations: they are removed, each report's rows written to "konv1000.txt" beside the data
// set (for its owner alone), and the step ends at 10.00 with the defined reports' rows moved to
// their new codes.
TEST(KonverzeNa1000Test, RowsWithoutADefinitionAreRemovedAndLoggedAndTheStepEnds)
{
    RecordingHandler handler;
    Data910 data;
    data.exec("INSERT INTO SESTAVY_FILTR VALUES (2, 999, 0, 0), (2, 999, 1, 0)");
    data.exec("INSERT INTO SESTAVY_UZIV VALUES (1, 888, 1, 0, 0, 0)");
    ZpravyNa1000 zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    // Where the log cannot be written nothing goes unlogged: the step stops with the disk
    // error (3043) and the data set stays at 9.10 with every row.
    ASSERT_TRUE(QDir().mkdir(data.folder.file(QStringLiteral("konv1000.txt"))));
    EXPECT_FALSE(konverze.Convert(910, 1000));
    EXPECT_EQ(zpravy.kody, QStringList{QStringLiteral("3043")});
    EXPECT_EQ(data.rows("SELECT verze FROM STAV_DATABAZE"), QStringList{QStringLiteral("910")});
    EXPECT_EQ(data.rows("SELECT count(*) FROM SESTAVY_ULST WHERE kod_lst = 555"),
              QStringList{QStringLiteral("1")});
    ASSERT_TRUE(QDir().rmdir(data.folder.file(QStringLiteral("konv1000.txt"))));
    zpravy.zpravy.clear();
    EXPECT_TRUE(konverze.Convert(910, 1000));
    EXPECT_EQ(zpravy.zpravy, QList<int>());
    EXPECT_EQ(data.rows("SELECT verze FROM STAV_DATABAZE"), QStringList{QStringLiteral("1000")});
    // The filter of report 102 and the columns of report 101 went with their reports (type 4:
    // 101 to 5000, the others by the same 4 899).
    EXPECT_EQ(data.rows("SELECT firma_id, kod_lst FROM SESTAVY_FILTR"),
              QStringList{QStringLiteral("1 5001")});
    EXPECT_EQ(data.rows("SELECT firma_id, kod_lst FROM SESTAVY_UZIV"),
              QStringList{QStringLiteral("1 5000")});
    EXPECT_EQ(data.rows("SELECT count(*) FROM SESTAVY_ULST WHERE kod_lst = 555"),
              QStringList{QStringLiteral("0")});
    QFile log(data.folder.file(QStringLiteral("konv1000.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("SESTAVY_ULST: firma 1, sestava 555: odstraněno řádků bez definice "
                             "sestavy: 1\r\n"
                             "SESTAVY_UZIV: firma 1, sestava 888: odstraněno řádků bez definice "
                             "sestavy: 1\r\n"
                             "SESTAVY_FILTR: firma 2, sestava 999: odstraněno řádků bez definice "
                             "sestavy: 2\r\n"));
    EXPECT_EQ(log.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

// A report code moved onto one a firm uses already stops the step with the triage's message
// (the moves halfway would leave a report's settings under another code than its definition);
// the data set stays at 9.10 with its codes as they were.
TEST(KonverzeNa1000Test, AMovedReportCodeMeetingOneInUseStopsTheStepAtNineTen)
{
    RecordingHandler handler;
    Data910 data;
    data.exec("CREATE UNIQUE INDEX XPKSESTAVY_LST ON SESTAVY_LST (firma_id, kod_lst)");
    // Report 102 of type 4 would move to 5001.
    data.exec("INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst) VALUES "
              "(1, 5001, 51, 0)");
    ZpravyNa1000 zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_FALSE(konverze.Convert(910, 1000));
    EXPECT_EQ(zpravy.zpravy, QList<int>{CKonverzeAccessDB::kZpravaChyba});
    EXPECT_EQ(data.rows("SELECT verze FROM STAV_DATABAZE"), QStringList{QStringLiteral("910")});
    EXPECT_EQ(data.rows("SELECT kod_lst FROM SESTAVY_LST WHERE typ_lst = 4 ORDER BY kod_lst"),
              (QStringList{"101", "102", "300"}));
    EXPECT_EQ(data.rows("SELECT kod_lst FROM SESTAVY_ULST ORDER BY kod_lst"),
              (QStringList{"26", "101", "102", "300", "555", "700"}));
    EXPECT_EQ(data.rows("SELECT count(*) FROM pragma_table_info('MZDA')"),
              QStringList{QStringLiteral("8")});
}

TEST(KonverzeNa1000Test, AColumnThatExistsLeavesTheTablesLaterColumnsOutAndTheStepFails)
{
    RecordingHandler handler;
    Data910 data;
    data.exec("ALTER TABLE MZDA ADD COLUMN sazba_mes INT");
    ZpravyNa1000 zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    // The existing column is told (3191) and the step goes on without MZDA's other two rate
    // columns; setting the missing one then stops its section (3265), so the step fails after
    // its data phase and leaves 9.10 as it was.
    EXPECT_FALSE(konverze.Convert(910, 1000));
    EXPECT_EQ(zpravy.zpravy,
              (QList<int>{CKonverzeAccessDB::kZpravaChyba, CKonverzeAccessDB::kZpravaChyba}));
    EXPECT_EQ(zpravy.faze.last(), QStringLiteral("Aktualizace tabulek..."));
    EXPECT_EQ(data.rows("SELECT verze FROM STAV_DATABAZE"), QStringList{QStringLiteral("910")});
    EXPECT_EQ(data.rows("SELECT count(*) FROM pragma_table_info('DAN')"),
              QStringList{QStringLiteral("7")});
}
