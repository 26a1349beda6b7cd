// The whole upgrade chain from the oldest version it takes (5.00) to the program's: a data set
// of the version-5.00 base brought through every step, on a real SQLite file, against a new
// data set's schema.

#include "DaoTestSupport.h"
#include "KonfiguraceTestSupport.h"
#include "PoUpgradeZaznam.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/recordsets/NewDataSet.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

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
    QString faze, detail;
    QStringList zpravy;
};

QStringList celaDotaz(CDaoODBCDatabase& db, const QString& sql)
{
    QSqlQuery q = db.Run(CDaoSqlText(sql));
    QStringList radky;
    while (q.next()) {
        QStringList hodnoty;
        for (int i = 0; i < q.record().count(); ++i)
            hodnoty.append(q.value(i).toString());
        radky.append(hodnoty.join(u' '));
    }
    return radky;
}

// The schema as lines: each table's columns with their declared types and each index's
// table, columns and uniqueness (names aside: the steps and a new data set name them apart).
// The metadata of the relations is no table of the schema description.
QStringList celaSchema(CDaoODBCDatabase& db)
{
    QStringList radky;
    for (const QString& tabulka :
         celaDotaz(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                      "name NOT LIKE 'sqlite_%' AND name <> 'ER_RELACE'"))) {
        const QString t = tabulka.toUpper();
        radky.append(QStringLiteral("T ") + t);
        for (const QString& s :
             celaDotaz(db, QStringLiteral("SELECT lower(name) || ' ' || upper(type) FROM "
                                          "pragma_table_info('%1')")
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

QStringList celaPodle(const QStringList& schema, const QString& druh)
{
    return schema.filter(QRegularExpression(QStringLiteral("^") + druh + u' '));
}

} // namespace

// The base of 5.00 written into an empty file and brought through every step of the chain
// reaches 10.00 without one message of the triage; it then has every table of a new data set
// and every column of those tables (a step that lost a table or a column of the program's, or
// one that stopped on the base, fails here).
TEST(KonverzeCelaTest, TheBaseOfFiveHundredReachesTenThroughEveryStep)
{
    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    const QString nova = folder.file(QStringLiteral("NOVA.db"));
    CreateDataSetDatabase(nova);
    CDaoODBCDatabase novaDb(&workspace);
    novaDb.Open(nova, false, true);
    const QStringList ocekavane = celaSchema(novaDb);
    novaDb.Close();

    const QString stara = folder.file(QStringLiteral("STARA.db"));
    CDaoODBCDatabase::Create(stara);
    CDaoODBCDatabase db(&workspace);
    db.Open(stara, false, false);
    CreateZakladVerze500(db);
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
              QStringList{QStringLiteral("500")});
    // The saved queries of 5.00 that the first step drops, and no other.
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                           "type='view'")),
              QStringList{QStringLiteral("10")});

    CelaZpravy zpravy;
    CKonverzeAccessDB konverze(db, zpravy);
    EXPECT_TRUE(konverze.Convert(500, 1000));
    EXPECT_EQ(zpravy.zpravy, QStringList());
    EXPECT_EQ(celaDotaz(db, QStringLiteral("SELECT verze FROM STAV_DATABAZE")),
              QStringList{QStringLiteral("1000")});

    const QStringList vysledek = celaSchema(db);
    EXPECT_EQ(celaRozdil(celaPodle(ocekavane, QStringLiteral("T")),
                         celaPodle(vysledek, QStringLiteral("T"))),
              QStringList());
    // Columns by name: "C table column".
    const auto jmena = [](const QStringList& sloupce) {
        QStringList j;
        for (const QString& s : sloupce)
            j.append(s.section(u' ', 0, 2));
        j.sort();
        return j;
    };
    EXPECT_EQ(celaRozdil(jmena(celaPodle(ocekavane, QStringLiteral("C"))),
                         jmena(celaPodle(vysledek, QStringLiteral("C")))),
              QStringList());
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
    CDaoZulpasData data;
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
