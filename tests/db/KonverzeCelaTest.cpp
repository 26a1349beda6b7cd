// The whole upgrade chain from the oldest version it takes (5.00) to the program's: a data set
// of the version-5.00 base brought through every step, on a real SQLite file, against a new
// data set's schema.

#include "DaoTestSupport.h"
#include "KonfiguraceTestSupport.h"
#include "PoUpgradeZaznam.h"
#include "bench/BenchPodlaha.h"
#include "bench/BenchSqlite.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/UpgradeDatabase.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <iostream>

namespace {

struct CelaZpravy : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        zpravy.append(QString::number(id) + u' ' + hodnoty.join(u'|') + QStringLiteral(" @ ") +
                      faze + QStringLiteral(" / ") + detail);
    }
    void ShowProgress(const QString& t, const QString& text) override
    {
        faze = t.right(14) + u' ' + text;
        detail.clear();
    }
    void ShowDetail(const QString& text) override { detail = text; }
    // The longest time the bar stood still.
    void ShowPosun(int, int) override
    {
        if (posun.isValid())
            nejdelePosun = std::max(nejdelePosun, posun.elapsed());
        posun.start();
    }
    QString faze, detail;
    QStringList zpravy;
    QElapsedTimer posun;
    qint64 nejdelePosun = 0;
};

QStringList celaDotaz(CDaoODBCDatabase& db, const QString& sql)
{
    QSqlQuery q = db.Run(CDaoSqlText(sql));
    QStringList radky;
    const int sloupcu = q.record().count();
    while (q.next()) {
        QStringList hodnoty;
        for (int i = 0; i < sloupcu; ++i)
            hodnoty.append(q.value(i).toString());
        radky.append(hodnoty.join(u' '));
    }
    return radky;
}

// The schema as lines: each table's columns with their declared types, required marks and
// defaults, and each index's
// table, columns and uniqueness (names aside: the steps and a new data set name them apart).
QStringList celaSchema(CDaoODBCDatabase& db)
{
    QStringList radky;
    for (const QString& tabulka :
         celaDotaz(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                      "name NOT LIKE 'sqlite_%'"))) {
        const QString t = tabulka.toUpper();
        radky.append(QStringLiteral("T ") + t);
        for (const QString& s :
             celaDotaz(db, QStringLiteral("SELECT lower(name) || ' ' || upper(type) || CASE WHEN "
                                          "\"notnull\" THEN ' NOT NULL' ELSE '' END || CASE "
                                          "WHEN dflt_value IS NULL THEN '' ELSE ' DEFAULT ' || "
                                          "dflt_value END FROM pragma_table_info('%1')")
                               .arg(tabulka)))
            radky.append(QStringLiteral("C ") + t + u' ' + s);
        for (const QString& index :
             celaDotaz(db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('%1')")
                               .arg(tabulka))) {
            const QString nazev = index.section(u' ', 0, 0);
            const QStringList sloupce = celaDotaz(
                db, QStringLiteral("SELECT lower(name) FROM pragma_index_info('%1') ORDER BY "
                                   "seqno")
                        .arg(nazev));
            radky.append(
                QStringLiteral("I ") + t + u'(' + sloupce.join(u',') + u')' +
                (index.section(u' ', 1, 1) == u"1" ? QStringLiteral(" unique") : QString()));
        }
    }
    radky.sort();
    return radky;
}

QStringList celaRozdil(const QStringList& a, const QStringList& b)
{
    QStringList rozdil;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rozdil));
    return rozdil;
}

// What an upgraded data set keeps beyond a new data set's schema, each with its reason (no
// data are dropped): whole tables by their name, then single columns and indexes.
const QStringList kCelaNavicTabulky = {
    // The relations of the upgraded data set, which the steps keep as metadata.
    QStringLiteral("ER_RELACE"),
    // The accounting media's filters of 6.00: no step drops the table, its rows stay.
    QStringLiteral("FILTR_UMEDIA"),
};

QStringList celaNavic()
{
    QStringList navic = {
        // Columns the steps add or keep and the program no longer reads; their values stay.
        QStringLiteral("C BANK_SPOJ bspoj_info SMALLINT"),
        QStringLiteral("C BANK_SPOJ iban VARCHAR(40)"),
        QStringLiteral("C NEPRIT kratit INT"),
        QStringLiteral("C RODINA sniz_negmaska INT"),
        QStringLiteral("C UTVAR informace INT"),
        // Unique indexes of the steps that a new data set's keys already imply (its key lies
        // within their columns): they refuse no row a new data set takes.
        QStringLiteral("I PPOMER_OZP(firma_id,pracovnik_id,cislo_pp,mesic,stan_pdoba) unique"),
        QStringLiteral("I UZIV_RELDP_DAVKA(firma_id,ddavka_reldp_id,uzivatel_id) unique"),
    };
    // Plain indexes the steps make and a new data set lacks: they only speed up reading.
    for (const char* index :
         {"DIVIZE_STRED(diviznazev)",
          "DIVIZE_STRED(druh_zar,firma_id)",
          "ORGANIZACE(firma_id,okres_kod)",
          "ORGANIZACE(firma_id,stat_kod)",
          "POJISTITEL(firma_id,adresa_id)",
          "POJISTITEL(firma_id,org_id)",
          "POJISTITEL(firma_id,pracovnik_id)",
          "POJISTITEL(firma_id,stat_kod)",
          "POJISTITEL(nepritkod,firma_id)",
          "POJISTITEL(zdrav_kod,firma_id)",
          "POJISTITEL(zpsst_kod,firma_id)",
          "PPOMER(prackon)",
          "PPOMER(praczac)",
          "PPOMER_PRAXE(kraceni_kod,firma_id)",
          "PPOMER_PRAXE(vzdel_kod,firma_id)",
          "PRAC(firma_id,stat_narozeni)",
          "PRAC(osobni_cislo)",
          "PRAC(prijmeni)",
          "PRAC(prijmeni,jmeno,titul_pred,titul_za,rodne_cislo)",
          "PRAC_RELDP09_DATA_POJ(firma_id,uzivatel_id,pracovnik_id)",
          "PRAC_RELDP09_DATA_PRAC(firma_id,davka_reldp_id,uzivatel_id)",
          "PRAC_RELDP_LISTEK(davka_reldp_id,firma_id,uzivatel_id)",
          "PRAC_RELDP_LISTEK(firma_id,pracovnik_id)",
          "PRIJMY(firma_id,rezidadr_id)",
          "PRIJMY(firma_id,stat_rezident)",
          "STAV_MESSAGE(firma_id)",
          "STAV_MESSAGE(firma_id,uzivatel_id)",
          "STAV_MES_DAN(firma_id,fuorg_id)",
          "STAV_MES_DAN(firma_id,mesic)",
          "STRED_CINZAK(druh,nazev)",
          "STRED_CINZAK(firma_id,druh_zar)",
          "STRED_ROZPOCET(firma_id)",
          "STRED_ROZPOCET(firma_id,strcinzak_id)",
          "UTVAR(cinn_id,firma_id)",
          "UTVAR(druh_zar,firma_id)",
          "UTVAR(stred_id,firma_id)",
          "UTVAR(utvnazev)",
          "UTVAR(zakaz_id,firma_id)",
          "UTVAR(zdroj_id,firma_id)",
          "UZIV_DATA_PPOMER(firma_id,pracovnik_id)",
          "UZIV_RELDP_DAVKA(firma_id,uzivatel_id)",
          "ZSEST_PPOMER_PRAXE(firma_id,uzivatel_id,pracovnik_id,pomer_id,poradi)",
          "ZSEST_UZIV_SEST(firma_id,uzivatel_id,kod_lst,cislo_radku)",
          "ZSEST_UZIV_SEST(firma_id,uzivatel_id,kod_lst,pracovnik_id)",
          "ZSEST_UZIV_SEST(firma_id,uzivatel_id,kod_lst,typ_radku)"})
        navic.append(QStringLiteral("I ") + QString::fromLatin1(index));
    navic.sort();
    return navic;
}

// The lines of the schema of the tables named, and the others.
QStringList celaTabulek(const QStringList& schema, const QStringList& tabulky, bool jejich)
{
    QStringList radky;
    for (const QString& radek : schema) {
        const QString tabulka = radek.section(u' ', 1, 1).section(u'(', 0, 0);
        if (tabulky.contains(tabulka) == jejich)
            radky.append(radek);
    }
    return radky;
}

// The base of 5.00 in a new file through the chain to 10.00.
void celaZakladNa(CDaoODBCDatabase& db, const QString& soubor)
{
    CDaoODBCDatabase::Create(soubor);
    db.Open(soubor, false, false);
    CreateZakladVerze500(db);
}

// The firm of the benchmarks and its 10 000 employees' months from January 2007 on, `roku`
// years of them: three wage and two tax items a month each, in the tables of version `verze`.
void celaRadkyBenchmarku(CDaoODBCDatabase& db, int verze, int roku)
{
    const auto sql = [&](const QString& prikaz) { db.Execute(CDaoSqlText(prikaz)); };
    sql(QStringLiteral("BEGIN"));
    sql(QStringLiteral("INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (1, 'Pila', %1)")
            .arg(verze));
    const QString mesice =
        QStringLiteral("WITH RECURSIVE p(id) AS (SELECT 100 UNION ALL SELECT id + 1 FROM p WHERE "
                       "id < 10099), r(rok) AS (SELECT 7 UNION ALL SELECT rok + 1 FROM r WHERE "
                       "rok < %1), m(mesic) AS (SELECT 1 UNION ALL SELECT mesic + 1 FROM m WHERE "
                       "mesic < 12) ")
            .arg(6 + roku);
    sql(mesice + QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, "
                                "kod, cislo, hodnota) SELECT 1, id, 1, rok * 100 + mesic, 0, "
                                "k.kod, 1, 2000000 FROM p, r, m, (SELECT 1000 AS kod UNION ALL "
                                "SELECT 1108 UNION ALL SELECT 3008) k"));
    sql(mesice +
        QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, "
                       "cislo, hodnota) SELECT 1, id, rok * 100 + mesic, 0, k.kod, 1, 1500 "
                       "FROM p, r, m, (SELECT 3016 AS kod UNION ALL SELECT 3004) k"));
    sql(QStringLiteral("COMMIT"));
}

// A new data set's schema and saved queries, and whether an upgraded one has them.
struct CelaNovaSada
{
    explicit CelaNovaSada(TempFolder& folder, CDaoODBCWorkspace& workspace)
    {
        const QString nova = folder.file(QStringLiteral("NOVA.db"));
        CreateDataSetDatabase(nova);
        CDaoODBCDatabase novaDb(&workspace);
        novaDb.Open(nova, false, true);
        schema = celaSchema(novaDb);
        dotazy = celaDotaz(novaDb, kPohledy);
        novaDb.Close();
    }

    // Every table, column and index of a new data set, besides those the steps keep (listed
    // above with their reasons), and its saved queries, each readable.
    void Porovnat(CDaoODBCDatabase& db) const
    {
        const QStringList vysledek = celaSchema(db);
        EXPECT_EQ(celaRozdil(schema, vysledek), QStringList());
        EXPECT_EQ(celaRozdil(celaTabulek(vysledek, kCelaNavicTabulky, false), schema), celaNavic());
        for (const QString& tabulka : kCelaNavicTabulky)
            EXPECT_TRUE(vysledek.contains(QStringLiteral("T ") + tabulka)) << qPrintable(tabulka);
        EXPECT_EQ(celaDotaz(db, kPohledy), dotazy);
        for (const QString& dotaz : dotazy)
            EXPECT_NO_THROW(celaDotaz(db, QStringLiteral("SELECT * FROM [%1] LIMIT 1").arg(dotaz)));
    }

    inline static const QString kPohledy =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='view' ORDER BY name");
    QStringList schema, dotazy;
};

// The base of 5.00 in a file of its own beside a new data set to compare it with.
struct CelaZakladANova
{
    CelaZakladANova() { celaZakladNa(db, folder.file(QStringLiteral("STARA.db"))); }

    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    const CelaNovaSada nova{folder, workspace};
    CDaoODBCDatabase db{&workspace};
};

} // namespace

// The base of 5.00 written into an empty file and brought through every step of the chain
// reaches 10.00 without one message of the triage, and then has exactly a new data set's
// schema: every table, every column with its declared type and every index with its columns
// and uniqueness, besides the tables, columns and indexes the steps keep (listed above with
// their reasons). The two unique indexes of the steps that would refuse rows a new data set
// takes (the statements of older insurance records keyed with the user) are gone.
TEST(KonverzeCelaTest, TheBaseOfFiveHundredReachesTenThroughEveryStep)
{
    CelaZakladANova sada;
    CDaoODBCDatabase& db = sada.db;
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
              QStringList{QStringLiteral("500")});
    // The saved queries of 5.00 that the first step drops, and no other.
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                           "type='view'")),
              QStringList{QStringLiteral("10")});

    CelaZpravy zpravy;
    CKonverzeAccessDB konverze(db, zpravy);
    // Step by step, so that a data set archived at any version between is seen whole.
    qint32 odkud = 500;
    for (const qint32 verze : {504, 600, 604, 700, 704, 800, 806, 900, 902, 904, 906, 908, 1000}) {
        SCOPED_TRACE(verze);
        EXPECT_TRUE(konverze.Convert(odkud, verze));
        odkud = verze;
    }
    EXPECT_EQ(zpravy.zpravy, QStringList());
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
              QStringList{QStringLiteral("1000")});
    sada.nova.Porovnat(db);
}

// A data set of 9.00 whose report work tables and stored 2009 record sheets were made again by
// the rebuild (their rows gone, the version kept) goes on through the chain to exactly a new
// data set's schema: the step to 9.02 finds the tables and queries there and keeps them.
TEST(KonverzeCelaTest, ADataSetOfNineHundredRebuiltGoesOnToANewDataSetsSchema)
{
    CelaZakladANova sada;
    CDaoODBCDatabase& db = sada.db;
    CelaZpravy zpravy;
    {
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 900));
    }
    db.Execute(CDaoSqlText(QStringLiteral("INSERT INTO ZSEST_ZAD_NEM (firma_id, uzivatel_id, "
                                          "pracovnik_id, uplne_jmeno) VALUES (1, 1, 7, 'Novák')")));
    ASSERT_TRUE(RebuildDatabase(db, 900, 900, 900, false, zpravy));
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT count(*) FROM ZSEST_ZAD_NEM")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
              QStringList{QStringLiteral("900")});
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                                           "('PRAC_RELDP09_DATA_POJ', 'VYBERRELDP09DAVKA')")),
              QStringList{QStringLiteral("2")});
    {
        CKonverzeAccessDB konverze(db, zpravy);
        EXPECT_TRUE(konverze.Convert(900, 1000));
    }
    // The copy's and the end's messages, no triage.
    EXPECT_EQ(zpravy.zpravy.size(), 2) << qPrintable(zpravy.zpravy.join(u'\n'));
    sada.nova.Porovnat(db);
}

// Rows of 9.10 that break a key of a new data set stop the step to 10.00 with a message that
// names the table, the key, the number of repeated values and an example, or the number of
// rows without a key value; the step's work goes and the data set stays at 9.10 with every
// row. Once the rows are mended the step ends at 10.00 and the rows of the tables built anew
// keep their values (a former counter's numbers, a text the new declaration widens), and an
// identity column does not give again the number of a row deleted before.
TEST(KonverzeCelaTest, RowsThatBreakANewKeyStopTheStepToTenAndKeepTheData)
{
    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    celaZakladNa(db, folder.file(QStringLiteral("STARA.db")));
    CelaZpravy zpravy;
    {
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 910));
    }
    const auto sql = [&](const QString& prikaz) { db.Execute(CDaoSqlText(prikaz)); };
    // Two working times of one relation and month from one source: 9.10 has no key on them.
    sql(QStringLiteral("INSERT INTO UVAZEK (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, "
                       "delkatur) VALUES (1, 5, 1, 3, 0, 0, 8), (1, 5, 1, 3, 0, 0, 6), (1, 5, 1, "
                       "4, 0, 0, 8)"));
    sql(QStringLiteral("INSERT INTO STRED_ROZPOCET (firma_id, strcinzak_id, rok) VALUES (1, 7, "
                       "2009), (1, 8, 2010)"));
    // The third address was deleted: its number is not given again.
    sql(QStringLiteral("INSERT INTO ADRESA (firma_id, psc) VALUES (1, '110 00'), (1, '602 00'), "
                       "(1, '301 00')"));
    sql(QStringLiteral("DELETE FROM ADRESA WHERE adresa_id = 3"));
    // A working time without its relation's number: the key of a new data set requires it.
    sql(QStringLiteral("INSERT INTO UVAZEK (firma_id, pracovnik_id, mesic, odkud, kod) VALUES "
                       "(1, 6, 3, 0, 0)"));
    const QString verze = QStringLiteral("SELECT verze FROM STAV_DATABAZE");
    const QString stredy =
        QStringLiteral("SELECT rozpocet_id, strcinzak_id, rok FROM STRED_ROZPOCET ORDER BY 1");
    const QStringList stredyPred = celaDotaz(db, stredy);
    ASSERT_EQ(stredyPred.size(), 2);

    // The step stops with the one message and leaves 9.10 with every row.
    const auto zastavi = [&](const QString& zprava, const QString& uvazku) {
        zpravy.zpravy.clear();
        {
            CKonverzeAccessDB konverze(db, zpravy);
            EXPECT_FALSE(konverze.Convert(910, 1000));
        }
        ASSERT_EQ(zpravy.zpravy.size(), 1);
        EXPECT_TRUE(zpravy.zpravy[0].startsWith(zprava + QStringLiteral(" @")))
            << qPrintable(zpravy.zpravy[0]);
        EXPECT_EQ(celaDotaz(db, verze), QStringList{QStringLiteral("910")});
        EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT count(*) FROM UVAZEK")),
                  QStringList{uvazku});
    };
    zastavi(QStringLiteral("15568 9.10|10.00|UVAZEK|firma_id, pracovnik_id, cislo_pp, mesic, "
                           "odkud, kod|1|1, 5, 1, 3, 0, 0|9.10"),
            QStringLiteral("4"));
    // The tables built anew before it are as they were: the counter is still one.
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT type FROM pragma_table_info('STRED_ROZPOCET') "
                                           "WHERE name = 'rozpocet_id'")),
              QStringList{QStringLiteral("INTEGER")});
    EXPECT_EQ(celaDotaz(db, stredy), stredyPred);

    sql(QStringLiteral("DELETE FROM UVAZEK WHERE delkatur = 6"));
    zastavi(QStringLiteral("15569 9.10|10.00|UVAZEK|1|firma_id, pracovnik_id, cislo_pp, mesic, "
                           "odkud, kod|9.10"),
            QStringLiteral("3"));

    sql(QStringLiteral("UPDATE UVAZEK SET cislo_pp = 1 WHERE pracovnik_id = 6"));
    zpravy.zpravy.clear();
    {
        CKonverzeAccessDB konverze(db, zpravy);
        EXPECT_TRUE(konverze.Convert(910, 1000));
    }
    EXPECT_EQ(zpravy.zpravy, QStringList());
    EXPECT_EQ(celaDotaz(db, verze), QStringList{QStringLiteral("1000")});
    EXPECT_EQ(celaDotaz(db, stredy), stredyPred);
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT type FROM pragma_table_info('STRED_ROZPOCET') "
                                           "WHERE name = 'rozpocet_id'")),
              QStringList{QStringLiteral("INT")});
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT (SELECT type FROM pragma_table_info('ADRESA') "
                                           "WHERE name = 'psc')")),
              QStringList{QStringLiteral("VARCHAR(255)")});
    sql(QStringLiteral("INSERT INTO ADRESA (firma_id, psc) VALUES (1, '400 01')"));
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT adresa_id, psc FROM ADRESA ORDER BY 1")),
              (QStringList{"1 110 00", "2 602 00", "4 400 01"}));
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT pracovnik_id, mesic, coalesce(delkatur, '-') "
                                           "FROM UVAZEK "
                                           "ORDER BY 1, 2")),
              (QStringList{"5 3 8", "5 4 8", "6 3 -"}));
    // The key is kept from now on.
    EXPECT_THROW(sql(QStringLiteral("INSERT INTO UVAZEK (firma_id, pracovnik_id, cislo_pp, mesic, "
                                    "odkud, kod) VALUES (1, 5, 1, 4, 0, 0)")),
                 CDaoException);
}

// A firm of 5.00 in a data set that the whole chain brought to 10.00 is then brought along at
// its first login: its code lists take the built-in items of each version in turn (a built-in
// item keeps its id and takes the built-in texts, one the firm lacks is added, one of its own
// goes or, used by an employee, is cancelled; the end reason 10 "22" gets the new item 11
// "25"), the keys of 7.04 are taken from the statistics texts, a user of the whole firm loses
// the bit of chosen units and the restriction mask, and the firm ends at 10.00.
TEST(KonverzeCelaTest, AFirmOfFiveHundredIsBroughtAlongAfterTheWholeChain)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    const auto kod = [](int druh, int cislo) { return druh * 256 + cislo; };
    {
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase::Create(path);
        CDaoODBCDatabase db(&workspace);
        db.Open(path, false, false);
        CreateZakladVerze500(db);
        const auto sql = [&](const QString& prikaz) { db.Execute(CDaoSqlText(prikaz)); };
        sql(QStringLiteral("INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (1, 'Pila', "
                           "500)"));
        sql(QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) "
                           "VALUES (1, 7, 'ADAM', 24)"));
        sql(QStringLiteral("INSERT INTO UZIV_CISELNIK (firma_id, uzc_ciselnik, uzc_kod, uzc_text, "
                           "uzc_stat, zruseno) VALUES (1, 13, %1, 'vlastní rozvod', '9', 0), "
                           "(1, 13, %2, 'vlastní devět', '9', 0), (1, 13, %3, 'používaný', '8', "
                           "0), (1, 6, %4, 'hrubé porušení', '22;x', 0), (1, 2, %5, 'Atlantida', "
                           "'AT;999', 0)")
                .arg(kod(13, 3))
                .arg(kod(13, 9))
                .arg(kod(13, 8))
                .arg(kod(6, 10))
                .arg(kod(2, 60)));
        sql(QStringLiteral("INSERT INTO PRAC (firma_id, ppracovnik_id, rodst_kod) VALUES (1, 1, "
                           "%1)")
                .arg(kod(13, 8)));
        CelaZpravy zpravy;
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 1000));
        db.Close();
    }

    TestSettings settings;
    settings.name = path;
    KonfiguraceCasovyStav stav;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&settings);
    data.SetCasovyStav(&stav);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
    PoUpgradeZaznam sluzby;
    EXPECT_EQ(data.RunPostUpgrade(500, 1000, false, sluzby), 1);
    data.GetTransScope().AddTransRef();
    data.GetTransScope().CommitTrans();

    SideConnection strana(path);
    const auto polozka = [&](int druh, int cislo) {
        return strana
            .value(QStringLiteral("SELECT uzc_text || '|' || uzc_stat || '|' || czm_vkod || '|' "
                                  "|| zruseno FROM UZIV_CISELNIK WHERE firma_id=1 AND uzc_kod=%1")
                       .arg(kod(druh, cislo)))
            .toString();
    };
    EXPECT_EQ(polozka(13, 3), QStringLiteral("Rozvedený(á)|4|4|0"));
    EXPECT_EQ(polozka(13, 5), QStringLiteral("Druh/družka|6|6|0"));
    EXPECT_EQ(polozka(13, 9), QString());
    EXPECT_EQ(polozka(13, 8), QStringLiteral("používaný|8|8|1"));
    EXPECT_EQ(polozka(6, 11),
              QStringLiteral("porušení povinnosti, zvlášť hrubým způsobem|25|25|0"));
    // List 2 keeps the first part of its statistics text as its key.
    EXPECT_EQ(polozka(2, 60), QStringLiteral("Atlantida|AT;999|AT|0"));
    EXPECT_EQ(polozka(2, 1), QStringLiteral("Česko|CZ;203;CZ;061|CZ|0"));
    EXPECT_EQ(strana
                  .value(QStringLiteral("SELECT uzivfunkce || '/' || uzivfunkce_omez FROM "
                                        "UZIVATEL WHERE uuzivatel_id=7"))
                  .toString(),
              QStringLiteral("16/0"));
    EXPECT_EQ(strana.value(QStringLiteral("SELECT verze FROM FIRMA")).toInt(), 1000);
}

// The chain's steps stay in the write-ahead journal while it runs, and at its end, whether it
// reaches its target or a step stops it, all that it finished stands in the data set's file
// alone and the connection copies its journal after each commit again as it did before: here
// at every commit, so a step's commit would copy it at once.
TEST(KonverzeCelaTest, TheChainCopiesItsJournalIntoTheFileOnceAtItsEnd)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("STARA.db"));
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    celaZakladNa(db, path);
    CelaZpravy zpravy;
    {
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 704));
    }
    const auto sql = [&](const QString& prikaz) { db.Execute(CDaoSqlText(prikaz)); };
    sql(QStringLiteral("PRAGMA wal_autocheckpoint=1"));
    sql(QStringLiteral("INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (1, 'Pila', 704)"));
    // The version that the data set's file holds without its journal.
    int kopie = 0;
    const auto verzeSouboru = [&] {
        const QString soubor = folder.file(QStringLiteral("SOUBOR%1.db").arg(++kopie));
        EXPECT_TRUE(QFile::copy(path, soubor));
        SideConnection strana(soubor);
        return strana.value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt();
    };
    ASSERT_EQ(verzeSouboru(), 704);
    const auto zaKroky = [&](int od, int na, bool dojde) {
        CKonverzeAccessDB konverze(db, zpravy);
        QList<int> behem;
        konverze.SetPoKroku([&](int) { behem.append(verzeSouboru()); });
        EXPECT_EQ(konverze.Convert(od, na), dojde);
        EXPECT_FALSE(behem.isEmpty());
        EXPECT_EQ(behem, QList<int>(behem.size(), od));
    };
    // Two working times of one relation and month: the step to 10.00 stops on its key.
    sql(QStringLiteral("INSERT INTO UVAZEK (firma_id, pracovnik_id, cislo_pp, mesic, delkatur) "
                       "VALUES (1, 5, 1, 3, 8), (1, 5, 1, 3, 6)"));
    zaKroky(704, 1000, false);
    // Firm 1 has no settings row, which the step to 8.00 tells (3021) and goes on.
    ASSERT_EQ(zpravy.zpravy.size(), 2);
    EXPECT_TRUE(zpravy.zpravy.first().contains(QStringLiteral("|3021|")));
    EXPECT_EQ(verzeSouboru(), 910);
    EXPECT_EQ(celaDotaz(db, QStringLiteral("PRAGMA wal_autocheckpoint")),
              QStringList{QStringLiteral("1")});

    sql(QStringLiteral("DELETE FROM UVAZEK WHERE delkatur = 6"));
    EXPECT_EQ(verzeSouboru(), 910);
    zaKroky(910, 1000, true);
    EXPECT_EQ(verzeSouboru(), 1000);
    EXPECT_EQ(celaDotaz(db, QStringLiteral("PRAGMA wal_autocheckpoint")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(celaDotaz(db, QStringLiteral("PRAGMA integrity_check")),
              QStringList{QStringLiteral("ok")});
}

// The steps from 7.04 to 10.00 (with the end's alignment to a new data set's schema) over
// 10 000 employees with 12 months of wage and tax items against copying the same rows raw:
// MZDA and DAN each copied by one INSERT … SELECT into a table of the same definition (its
// primary key and indexes) and committed on the same connection (same journal and sync), the
// copies dropped outside the timing. The copy into a table without key or index that is rolled
// back (the measure of earlier runs) is printed beside it. Not a timed test: run it by name and
// read the ratio. ZULPAS_BENCH_KOPIE=<file> keeps the upgraded data set, for comparing what the
// steps store.
TEST(KonverzeCelaTest, DISABLED_BenchmarkFromSevenFourAgainstCopyingTheRowsRaw)
{
    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    celaZakladNa(db, folder.file(QStringLiteral("STARA.db")));
    CelaZpravy zpravy;
    {
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 704));
    }
    const auto sql = [&](const QString& prikaz) { db.Execute(CDaoSqlText(prikaz)); };
    celaRadkyBenchmarku(db, 704, 1);

    QElapsedTimer hodiny;
    hodiny.start();
    sql(QStringLiteral("BEGIN"));
    for (const char* t : {"MZDA", "DAN"})
        sql(QStringLiteral("CREATE TABLE KOPIE_%1 AS SELECT * FROM %1").arg(QLatin1String(t)));
    sql(QStringLiteral("ROLLBACK"));
    const qint64 bezKlice = hodiny.elapsed();

    // The copies' definitions: the tables' own and their indexes' texts under other names.
    QStringList definice;
    for (const QString& t : {QStringLiteral("MZDA"), QStringLiteral("DAN")}) {
        const QStringList texty = celaDotaz(
            db, QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = '%1' AND sql IS "
                               "NOT NULL ORDER BY type = 'index', rowid")
                    .arg(t));
        ASSERT_FALSE(texty.isEmpty());
        for (QString text : texty) {
            const QRegularExpression hlava(
                QStringLiteral(R"(^(CREATE (?:UNIQUE )?(TABLE|INDEX) )([\["]?)(\w+)([\]"]?))"));
            const QRegularExpressionMatch m = hlava.match(text);
            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
            text.replace(0, m.capturedLength(),
                         m.captured(1) + m.captured(3) + QStringLiteral("KOPIE_") + m.captured(4) +
                             m.captured(5));
            if (m.captured(2) == u"INDEX") {
                const QRegularExpression na(QStringLiteral(R"(\bON\s+([\["]?)%1([\]"]?))").arg(t));
                ASSERT_TRUE(na.match(text).hasMatch()) << text.toStdString();
                text.replace(na, QStringLiteral("ON \\1KOPIE_%1\\2").arg(t));
            }
            definice.append(text);
        }
    }
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    hodiny.restart();
    sql(QStringLiteral("BEGIN"));
    for (const QString& text : definice)
        sql(text);
    for (const char* t : {"MZDA", "DAN"})
        sql(QStringLiteral("INSERT INTO KOPIE_%1 SELECT * FROM %1").arg(QLatin1String(t)));
    sql(QStringLiteral("COMMIT"));
    const qint64 surove = hodiny.elapsed();
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT (SELECT count(*) FROM KOPIE_MZDA) || ' ' || "
                                           "(SELECT count(*) FROM KOPIE_DAN)")),
              QStringList{QStringLiteral("360000 240000")});
    sql(QStringLiteral("BEGIN"));
    for (const char* t : {"MZDA", "DAN"})
        sql(QStringLiteral("DROP TABLE KOPIE_%1").arg(QLatin1String(t)));
    sql(QStringLiteral("COMMIT"));
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    hodiny.restart();
    CKonverzeAccessDB konverze(db, zpravy);
    // Each step's share.
    QElapsedTimer krok;
    krok.start();
    konverze.SetPoKroku([&](int verze) {
        std::cout << "to " << verze << ": " << krok.restart() << " ms" << std::endl;
    });
    ASSERT_TRUE(konverze.Convert(704, 1000));
    const qint64 kroky = hodiny.elapsed();
    EXPECT_EQ(zpravy.zpravy, QStringList());
    std::cout << "raw copy " << surove << " ms, steps 7.04 to 10.00 " << kroky << " ms, ratio "
              << double(kroky) / double(qMax<qint64>(surove, 1)) << " (copy without key, rolled "
              << "back: " << bezKlice << " ms, ratio "
              << double(kroky) / double(qMax<qint64>(bezKlice, 1)) << ")" << std::endl;
    // Every row of the upgraded data set inserted through SQLite's own interface into a fresh
    // file of its new schema.
    const bench::SqliteCas sqlite = bench::sqliteZaklad(folder.file(QStringLiteral("STARA.db")),
                                                        folder.file(QStringLiteral("sqlite.db")));
    bench::vypsatPomerSqlite("steps 7.04 to 10.00", double(kroky), sqlite);
    if (const QString kopie = qEnvironmentVariable("ZULPAS_BENCH_KOPIE"); !kopie.isEmpty()) {
        db.Close();
        QFile::remove(kopie);
        EXPECT_TRUE(QFile::copy(folder.file(QStringLiteral("STARA.db")), kopie));
    }
}

// The whole chain from 5.00, the oldest version the program reads, to 10.00 over 10 000
// employees with three years of months, against its floor: a raw copy of the old file (its
// bytes written in one call) and every row of the upgraded data set inserted through SQLite's
// own interface into a fresh file of its new schema. Not a timed test: run it by name and read
// the ratio.
TEST(KonverzeCelaTest, DISABLED_BenchmarkFromFiveHundredAgainstACopyAndTheInserts)
{
    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    const QString stara = folder.file(QStringLiteral("STARA.db"));
    celaZakladNa(db, stara);
    celaRadkyBenchmarku(db, 500, 3);
    db.Execute(CDaoSqlText(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    const bench::SqliteCas kopie =
        bench::bajtyZaklad(stara, folder.file(QStringLiteral("kopie.db")));
    const qint64 bajtu = QFileInfo(stara).size();

    CelaZpravy zpravy;
    const bench::Stopky stopky;
    {
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 1000));
    }
    const bench::Cas kroky = bench::zmerit(stopky);
    EXPECT_EQ(zpravy.zpravy, QStringList());
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT (SELECT count(*) FROM MZDA) || ' ' || "
                                           "(SELECT count(*) FROM DAN)")),
              QStringList{QStringLiteral("1080000 720000")});
    const bench::SqliteCas vlozeni =
        bench::sqliteZaklad(stara, folder.file(QStringLiteral("sqlite.db")));
    bench::vypsatPodlahu("upgrade from 5.00 to 10.00",
                         "a raw copy of the file and its rows inserted through SQLite's interface",
                         bajtu, kroky, {kopie.ms + vlozeni.ms, kopie.cpuMs + vlozeni.cpuMs});
    std::cout << "  the floor's copy " << kopie.ms << " ms, its inserts of " << vlozeni.radku
              << " rows " << vlozeni.ms << " ms; the bar stood still at most "
              << zpravy.nejdelePosun << " ms" << std::endl;
}
