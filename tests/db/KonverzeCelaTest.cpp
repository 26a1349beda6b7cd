// The whole upgrade chain from the oldest version it takes (5.00) to the program's: a data set
// of the version-5.00 base brought through every step, on a real SQLite file, against a new
// data set's schema.

#include "DaoTestSupport.h"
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
