#include "db/VlastniSchema.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/SqliteSpojeni.h"
#include "db/VlastniSchemaShoda.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/ZakladVerze500.h"
#include "platform/PrivateFile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <unistd.h>

namespace {

const QString kZdrojSchema = QStringLiteral("QSQLITE");

QString schemaLiteral(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString schemaJmeno(const QString& nazev)
{
    return u'"' + QString(nazev).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The objects of a schema of the open connection (tables, then indexes, then views, each in
// the order they were made), without the engine's own.
QList<SchemaObjekt> schemaNacist(const QSqlDatabase& db)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master WHERE "
                                   "sql IS NOT NULL AND type IN ('table', 'index', 'view') AND "
                                   "upper(substr(name, 1, 7)) <> 'SQLITE_' ORDER BY CASE type "
                                   "WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid")))
        throw CDaoException::fromSqlError(dotaz.lastError(), kZdrojSchema);
    QList<SchemaObjekt> objekty;
    while (dotaz.next())
        objekty.append({dotaz.value(0).toString(), dotaz.value(1).toString(),
                        dotaz.value(2).toString(), dotaz.value(3).toString()});
    return objekty;
}

// The chain's steps say nothing here: they run on an empty base.
struct SchemaTicho : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int, const QStringList&) override {}
    void ShowProgress(const QString&, const QString&) override {}
};

// The schema of every version a step of the chain stores, from the base of 5.00 made in an
// empty file of its own and brought through the whole chain.
std::map<qint32, QList<SchemaObjekt>> schemaVerzi()
{
    QTemporaryDir slozka;
    if (!slozka.isValid())
        throw CDaoException(3043, kZdrojSchema, slozka.errorString());
    const QString cesta = slozka.filePath(QStringLiteral("vzor.db"));
    std::map<qint32, QList<SchemaObjekt>> verze;
    CDaoODBCDatabase::Create(cesta);
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    db.Open(cesta, true, false);
    CreateZakladVerze500(db);
    verze[500] = schemaNacist(db.connection());
    SchemaTicho ticho;
    CKonverzeAccessDB konverze(db, ticho);
    konverze.SetPoKroku([&](int v) { verze[v] = schemaNacist(db.connection()); });
    const bool hotovo = konverze.Convert(500, kSchemaVersion);
    db.Close();
    if (!hotovo || !verze.contains(kSchemaVersion))
        throw CDaoException(3043, kZdrojSchema,
                            QStringLiteral("The program's schema of its version cannot be made."));
    return verze;
}

// Closes and removes its connection with the object.
class SchemaSpojeni
{
public:
    SchemaSpojeni() : m_jmeno(QStringLiteral("schema-") + QUuid::createUuid().toString()) {}
    ~SchemaSpojeni()
    {
        QSqlDatabase::database(m_jmeno, false).close();
        QSqlDatabase::removeDatabase(m_jmeno);
    }
    SchemaSpojeni(const SchemaSpojeni&) = delete;
    SchemaSpojeni& operator=(const SchemaSpojeni&) = delete;

    bool Otevrit(const QString& cesta, const QString& volby)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kZdrojSchema, m_jmeno);
        db.setDatabaseName(cesta);
        db.setConnectOptions(volby);
        return OpenSqliteDefensive(db);
    }
    // The same; the engine's refusal is thrown.
    QSqlDatabase Otevrena(const QString& cesta, const QString& volby)
    {
        if (!Otevrit(cesta, volby))
            throw CDaoException::fromSqlError(Databaze().lastError(), kZdrojSchema);
        return Databaze();
    }
    QSqlDatabase Databaze() const { return QSqlDatabase::database(m_jmeno, false); }

private:
    QString m_jmeno;
};

// The objects of a file that `vytvorit` makes at the path given.
QList<SchemaObjekt> schemaSouboru(const std::function<void(const QString&)>& vytvorit)
{
    QTemporaryDir slozka;
    if (!slozka.isValid())
        throw CDaoException(3043, kZdrojSchema, slozka.errorString());
    const QString cesta = slozka.filePath(QStringLiteral("vzor.db"));
    vytvorit(cesta);
    SchemaSpojeni spojeni;
    const QList<SchemaObjekt> objekty =
        schemaNacist(spojeni.Otevrena(cesta, QStringLiteral("QSQLITE_OPEN_READONLY")));
    return objekty;
}

// SQLite's affinity of a declared column type (its rules, in their order).
enum class Afinita
{
    Cele,
    Text,
    Bajty,
    Realne,
    Ciselne
};

Afinita schemaAfinita(const QString& typ)
{
    const QString t = typ.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Afinita::Cele;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return Afinita::Text;
    if (t.contains(QLatin1String("BLOB")) || t.isEmpty())
        return Afinita::Bajty;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return Afinita::Realne;
    return Afinita::Ciselne;
}

// The kinds of value (SQLite's typeof) a column of the program's schema can hold: what the
// program writes into it, as the column's affinity keeps it. Empty: any.
QStringList schemaDruhyHodnot(const QString& typ, bool povinny)
{
    QStringList druhy;
    switch (schemaAfinita(typ)) {
    case Afinita::Cele:
        druhy = {QStringLiteral("integer")};
        break;
    case Afinita::Text:
        druhy = {QStringLiteral("text")};
        break;
    case Afinita::Realne:
        druhy = {QStringLiteral("real"), QStringLiteral("integer")};
        break;
    case Afinita::Ciselne:
        druhy = {QStringLiteral("integer"), QStringLiteral("real"), QStringLiteral("text")};
        break;
    case Afinita::Bajty:
        if (typ.isEmpty())
            return {};
        druhy = {QStringLiteral("blob")};
        break;
    }
    if (!povinny)
        druhy.append(QStringLiteral("null"));
    return druhy;
}

// What a column of the declared type holds as the copy stores it unchanged.
DruhSloupce schemaDruh(const QString& typ)
{
    switch (schemaAfinita(typ)) {
    case Afinita::Cele:
        return DruhSloupce::Cele;
    case Afinita::Text:
        return DruhSloupce::Text;
    case Afinita::Realne:
        return DruhSloupce::Realne;
    case Afinita::Ciselne:
        return DruhSloupce::Ciselne;
    case Afinita::Bajty:
        break;
    }
    return typ.isEmpty() ? DruhSloupce::Libovolny : DruhSloupce::Bajty;
}

QSqlQuery schemaSpustit(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(sql))
        throw CDaoException::fromSqlError(dotaz.lastError(), kZdrojSchema);
    return dotaz;
}

struct SchemaSloupec
{
    QString nazev;
    QString typ;
    bool povinny = false;
};

// The columns of a table of the program's schema, with whether each must hold a value (a key
// column, or the row number).
QList<SchemaSloupec> schemaSloupce(const QSqlDatabase& db, const QString& tabulka)
{
    QSqlQuery dotaz = schemaSpustit(
        db, QStringLiteral("SELECT name, type, \"notnull\", pk, (SELECT count(*) FROM "
                           "pragma_table_info(%1, 'main') WHERE pk > 0) FROM "
                           "pragma_table_info(%1, 'main') ORDER BY cid")
                .arg(schemaLiteral(tabulka)));
    QList<SchemaSloupec> sloupce;
    while (dotaz.next()) {
        const QString typ = dotaz.value(1).toString();
        const bool radek = dotaz.value(3).toInt() == 1 && dotaz.value(4).toInt() == 1 &&
                           typ.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        sloupce.append({dotaz.value(0).toString(), typ, dotaz.value(2).toBool() || radek});
    }
    return sloupce;
}

// The check of one column's values for a row: the column's name where the value is of a kind
// the column does not hold, null otherwise; empty for a column that holds any value.
QString schemaKontrola(const SchemaSloupec& sloupec)
{
    const QStringList druhy = schemaDruhyHodnot(sloupec.typ, sloupec.povinny);
    if (druhy.isEmpty())
        return {};
    QStringList literaly;
    for (const QString& druh : druhy)
        literaly.append(schemaLiteral(druh));
    return QStringLiteral("CASE WHEN typeof(%1) NOT IN (%2) THEN %3 END")
        .arg(schemaJmeno(sloupec.nazev), literaly.join(u", "), schemaLiteral(sloupec.nazev));
}

// The first column of a row whose value does not fit, of the columns' checks; null for a row
// whose values all fit.
QString schemaSpatny(const QStringList& kontroly)
{
    return kontroly.size() == 1 ? kontroly.first() + QStringLiteral(", NULL")
                                : kontroly.join(u", ");
}

// Copies one table of the attached file into the program's table of its name.
std::optional<SchemaOdmitnuti> schemaKopirovatTabulku(const QSqlDatabase& db,
                                                      const QString& tabulka, bool povinna)
{
    using Druh = SchemaOdmitnuti::Druh;
    // Only a table that holds its rows itself: the file's view or virtual table of the name
    // would compute them.
    QSqlQuery cizi = schemaSpustit(
        db, QStringLiteral("SELECT name, upper(substr(ltrim(sql), 1, 14)) = 'CREATE VIRTUAL' FROM "
                           "arch.sqlite_master WHERE type = 'table' AND name = %1 COLLATE NOCASE")
                .arg(schemaLiteral(tabulka)));
    if (!cizi.next())
        return povinna ? std::optional(SchemaOdmitnuti{Druh::ChybiTabulka, tabulka, {}})
                       : std::nullopt;
    const QString nazev = cizi.value(0).toString();
    if (cizi.value(1).toBool())
        return SchemaOdmitnuti{Druh::ChybiTabulka, tabulka, {}};
    cizi.finish();
    QStringList jeho;
    QSqlQuery sloupceCizi =
        schemaSpustit(db, QStringLiteral("SELECT lower(name) FROM pragma_table_xinfo(%1, 'arch')")
                              .arg(schemaLiteral(nazev)));
    while (sloupceCizi.next())
        jeho.append(sloupceCizi.value(0).toString());
    sloupceCizi.finish();
    QStringList seznam;
    QStringList kontroly;
    for (const SchemaSloupec& sloupec : schemaSloupce(db, tabulka)) {
        if (!jeho.contains(sloupec.nazev.toLower()))
            return SchemaOdmitnuti{Druh::ChybiSloupec, tabulka, sloupec.nazev};
        seznam.append(schemaJmeno(sloupec.nazev));
        if (const QString kontrola = schemaKontrola(sloupec); !kontrola.isEmpty())
            kontroly.append(kontrola);
    }
    // The rows are read from the table itself, never through an index of the file, which
    // only the engine's full check would have compared with it: the program's indexes are
    // made anew from the rows.
    const QString zdroj =
        QStringLiteral("arch.") + schemaJmeno(nazev) + QStringLiteral(" NOT INDEXED");
    // The first value of its row of a kind its column does not hold, by its column; null for a
    // row whose values all fit.
    const QString spatny = schemaSpatny(kontroly);
    // Only the rows whose values fit are copied, in the same pass that checks them; fewer rows
    // copied than the table holds refuse the copy (the transaction is rolled back), with the
    // first value that did not fit.
    QSqlQuery vlozit(db);
    const QString sloupce = seznam.join(u", ");
    if (!vlozit.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3%4")
                         .arg(schemaJmeno(tabulka), sloupce, zdroj,
                              kontroly.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" WHERE coalesce(%1) IS NULL").arg(spatny))))
        return SchemaOdmitnuti{Druh::Nevejde, tabulka, vlozit.lastError().databaseText()};
    if (kontroly.isEmpty())
        return std::nullopt;
    const qint64 vlozeno = vlozit.numRowsAffected();
    vlozit.finish();
    QSqlQuery pocet = schemaSpustit(db, QStringLiteral("SELECT count(*) FROM %1").arg(zdroj));
    if (pocet.next() && pocet.value(0).toLongLong() == vlozeno)
        return std::nullopt;
    pocet.finish();
    QSqlQuery kontrola = schemaSpustit(
        db, QStringLiteral("SELECT spatny FROM (SELECT coalesce(%1) AS spatny FROM %2) WHERE "
                           "spatny IS NOT NULL LIMIT 1")
                .arg(spatny, zdroj));
    return SchemaOdmitnuti{Druh::Nevejde, tabulka,
                           kontrola.next() ? kontrola.value(0).toString() : QString()};
}

// The words of `hledana` a statement holds (outside names and texts), in capitals and sorted.
QString schemaSlovaZ(const QString& sql, const QSet<QString>& hledana);

// Whether the table's statement numbers its rows on (its counter is kept in sqlite_sequence).
bool schemaCitac(const QString& sql)
{
    static const QSet<QString> hledana{QStringLiteral("AUTOINCREMENT")};
    return !schemaSlovaZ(sql, hledana).isEmpty();
}

// The highest counter the login keeps as a file brings it: no data set gives so many numbers,
// and one beyond would soon run past the 32-bit keys the program reads its rows by.
constexpr qint64 kNejvyssiCitac = qint64(1) << 30;

// The counters of the tables that number their rows on (of `tabulky`, by their statements) as
// they are to be: each the table's highest row number, none for a table without rows. With
// `ponechat` a counter of the file stays where it is the table's one row of the counters, a
// whole number at or above the table's highest row number and at most kNejvyssiCitac (a
// number once given is not given again); every other row of the file's counters goes. nullopt
// where the counters already are so; database errors are thrown.
std::optional<QList<std::pair<QString, qint64>>>
schemaCitace(const QSqlDatabase& db, const QList<SchemaObjekt>& tabulky, bool ponechat)
{
    if (!schemaSpustit(db, QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE name = "
                                          "'sqlite_sequence'"))
             .next())
        return std::nullopt;
    QList<std::pair<QString, QVariant>> stare;
    QSqlQuery citace = schemaSpustit(
        db, QStringLiteral("SELECT name, CASE WHEN typeof(name) = 'text' AND typeof(seq) = "
                           "'integer' THEN seq END FROM main.sqlite_sequence ORDER BY rowid"));
    while (citace.next())
        stare.append({citace.value(0).toString(), citace.value(1)});
    citace.finish();
    QList<std::pair<QString, qint64>> nove;
    for (const SchemaObjekt& objekt : tabulky) {
        if (objekt.druh != QLatin1String("table") || !schemaCitac(objekt.sql))
            continue;
        QSqlQuery radky =
            schemaSpustit(db, QStringLiteral("SELECT ifnull(max(rowid), 0) FROM main.%1")
                                  .arg(schemaJmeno(objekt.nazev)));
        qint64 citac = radky.next() ? radky.value(0).toLongLong() : 0;
        const auto jeho = [&](const std::pair<QString, QVariant>& r) {
            return r.first == objekt.nazev;
        };
        const auto radek = std::find_if(stare.cbegin(), stare.cend(), jeho);
        if (ponechat && std::count_if(stare.cbegin(), stare.cend(), jeho) == 1 &&
            !radek->second.isNull() && radek->second.toLongLong() >= citac &&
            radek->second.toLongLong() <= kNejvyssiCitac)
            citac = radek->second.toLongLong();
        if (citac > 0)
            nove.append({objekt.nazev, citac});
    }
    QList<std::pair<QString, qint64>> jsou;
    for (const auto& [nazev, citac] : stare)
        jsou.append({nazev, citac.isNull() ? -1 : citac.toLongLong()});
    const auto poradi = [](const auto& a, const auto& b) { return a < b; };
    std::sort(jsou.begin(), jsou.end(), poradi);
    QList<std::pair<QString, qint64>> serazene = nove;
    std::sort(serazene.begin(), serazene.end(), poradi);
    if (jsou == serazene &&
        std::none_of(stare.cbegin(), stare.cend(), [](const auto& r) { return r.second.isNull(); }))
        return std::nullopt;
    return nove;
}

// The counters written as given, in the transaction of the caller.
void schemaZapsatCitace(const QSqlDatabase& db, const QList<std::pair<QString, qint64>>& citace)
{
    schemaSpustit(db, QStringLiteral("DELETE FROM main.sqlite_sequence"));
    for (const auto& [nazev, citac] : citace) {
        QSqlQuery vlozit(db);
        vlozit.prepare(
            QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"));
        vlozit.addBindValue(nazev);
        vlozit.addBindValue(citac);
        if (!vlozit.exec())
            throw CDaoException::fromSqlError(vlozit.lastError(), kZdrojSchema);
    }
}

// How many steps of SQLite's machine a copy makes between two questions whether to go on.
constexpr int kKrokuMeziDotazy = 20000;

std::optional<SchemaOdmitnuti>
schemaKopirovat(const QString& cizi, const QString& cil, const QList<SchemaObjekt>& schema,
                const QStringList& povinne,
                const std::function<bool(int hotovo, int celkem)>& pokracovat)
{
    using Druh = SchemaOdmitnuti::Druh;
    SchemaSpojeni spojeni;
    // The outside file is attached by its URI, read-only.
    if (!spojeni.Otevrit(cil, QStringLiteral("QSQLITE_OPEN_URI")))
        return SchemaOdmitnuti{};
    QSqlDatabase db = spojeni.Databaze();
    QUrl uri = QUrl::fromLocalFile(cizi);
    // Nothing changes the unpacked file meanwhile: it is read as it stands, without locks.
    uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
    QSqlQuery pripojit(db);
    pripojit.prepare(QStringLiteral("ATTACH DATABASE ? AS arch"));
    pripojit.addBindValue(uri.toString(QUrl::FullyEncoded));
    if (!pripojit.exec())
        return SchemaOdmitnuti{Druh::Chyba, {}, pripojit.lastError().text()};
    pripojit.finish();
    std::optional<SchemaOdmitnuti> odmitnuti;
    const int tabulek = int(std::count_if(schema.begin(), schema.end(), [](const SchemaObjekt& o) {
        return o.druh == QLatin1String("table");
    }));
    int hotovo = 0;
    bool zastaveno = false;
    const auto dal = [&] {
        zastaveno = zastaveno || (pokracovat && !pokracovat(hotovo, tabulek));
        return !zastaveno;
    };
    // A stop inside a statement interrupts it; the copy is then refused and rolled back.
    const SqlitePrubeh prubeh(SqliteHandle(db), kKrokuMeziDotazy,
                              pokracovat ? std::function<bool()>(dal) : std::function<bool()>());
    try {
        schemaSpustit(db, QStringLiteral("BEGIN"));
        for (const SchemaObjekt& objekt : schema)
            schemaSpustit(db, objekt.sql);
        for (const SchemaObjekt& objekt : schema) {
            if (objekt.druh != QLatin1String("table"))
                continue;
            if (!dal())
                break;
            odmitnuti = schemaKopirovatTabulku(db, objekt.nazev,
                                               povinne.contains(objekt.nazev, Qt::CaseInsensitive));
            if (odmitnuti || zastaveno)
                break;
            ++hotovo;
        }
        if (zastaveno)
            odmitnuti = SchemaOdmitnuti{};
        // The counters follow the rows copied: a table without rows has none (the copy of no
        // rows noted one at 0).
        if (!odmitnuti)
            if (const auto citace = schemaCitace(db, schema, false))
                schemaZapsatCitace(db, *citace);
        // A row that names one the file lacks (the workgroup's memberships) would stay so.
        if (!odmitnuti) {
            QSqlQuery vazby = schemaSpustit(db, QStringLiteral("PRAGMA main.foreign_key_check"));
            if (vazby.next())
                odmitnuti =
                    SchemaOdmitnuti{Druh::Nevejde, vazby.value(0).toString(),
                                    QStringLiteral("FOREIGN KEY ") + vazby.value(2).toString()};
        }
        schemaSpustit(db, odmitnuti ? QStringLiteral("ROLLBACK") : QStringLiteral("COMMIT"));
    } catch (const CDaoException& e) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        odmitnuti = SchemaOdmitnuti{Druh::Chyba, {}, QString::fromUtf8(e.what())};
    }
    if (zastaveno)
        odmitnuti = SchemaOdmitnuti{};
    QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE arch"));
    return odmitnuti;
}

const QList<SchemaObjekt>& schemaRetezu(qint32 verze)
{
    static const std::map<qint32, QList<SchemaObjekt>> verzi = schemaVerzi();
    static const QList<SchemaObjekt> zadne;
    const auto dalsi = verzi.upper_bound(verze);
    return dalsi == verzi.begin() ? zadne : std::prev(dalsi)->second;
}

// A name in capitals as SQLite compares names (only the letters A to Z have another case).
QString schemaVelka(const QString& nazev)
{
    QString velka = nazev;
    for (QChar& znak : velka)
        if (znak >= u'a' && znak <= u'z')
            znak = QChar(znak.unicode() - (u'a' - u'A'));
    return velka;
}

// The words of a statement that give a table or an index a constraint, a computed value or
// another storage (outside names and texts), in capitals and sorted.
QString schemaSlova(const QString& sql)
{
    static const QSet<QString> hledana{
        QStringLiteral("CHECK"),      QStringLiteral("CONFLICT"),  QStringLiteral("COLLATE"),
        QStringLiteral("REFERENCES"), QStringLiteral("GENERATED"), QStringLiteral("AS"),
        QStringLiteral("DEFAULT"),    QStringLiteral("UNIQUE"),    QStringLiteral("CONSTRAINT"),
        QStringLiteral("WITHOUT"),    QStringLiteral("STRICT"),    QStringLiteral("WHERE"),
        QStringLiteral("VIRTUAL"),    QStringLiteral("USING")};
    return schemaSlovaZ(sql, hledana);
}

QString schemaSlovaZ(const QString& sql, const QSet<QString>& hledana)
{
    QStringList slova;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar znak = sql[i];
        // A text or a quoted name ends at its closing mark (a doubled mark stays inside).
        const QChar konec = znak == u'\'' || znak == u'"' || znak == u'`' ? znak
                            : znak == u'['                                ? QChar(u']')
                                                                          : QChar();
        if (!konec.isNull()) {
            ++i;
            while (i < sql.size()) {
                if (sql[i] == konec) {
                    if (konec != u']' && i + 1 < sql.size() && sql[i + 1] == konec) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (znak.isLetter() || znak == u'_') {
            const qsizetype zacatek = i;
            while (i < sql.size() && (sql[i].isLetterOrNumber() || sql[i] == u'_'))
                ++i;
            const QString slovo = schemaVelka(sql.mid(zacatek, i - zacatek));
            if (hledana.contains(slovo))
                slova.append(slovo);
            continue;
        }
        ++i;
    }
    slova.sort();
    return slova.join(u' ');
}

QString schemaRadky(QSqlQuery dotaz)
{
    QStringList radky;
    const int sloupcu = dotaz.record().count();
    while (dotaz.next()) {
        QStringList hodnoty;
        for (int s = 0; s < sloupcu; ++s)
            hodnoty.append(dotaz.value(s).isNull() ? QStringLiteral("~")
                                                   : dotaz.value(s).toString());
        radky.append(hodnoty.join(u','));
    }
    return radky.join(u';');
}

QSqlQuery schemaPragma(const QSqlDatabase& db, const QString& sql, const QStringList& hodnoty)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(sql);
    for (const QString& hodnota : hodnoty)
        dotaz.addBindValue(hodnota);
    if (!dotaz.exec())
        throw CDaoException::fromSqlError(dotaz.lastError(), kZdrojSchema);
    return dotaz;
}

// A table's column as far as it decides what the table does with a value.
struct SchemaSloupecPopis
{
    Afinita afinita = Afinita::Bajty;
    bool povinny = false;
    bool vychozi = false;
    int klic = 0;
    int skryty = 0; // computed (2, 3) or of a virtual table (1)
};

// A table by what decides what it does with its rows: its columns by their names in small
// letters, its storage (a row id or not, strict types) and the words of its constraints.
struct SchemaTabulka
{
    QHash<QString, SchemaSloupecPopis> sloupce;
    QString ulozeni;
    QSet<QString> slova;
};

// An object of a database: a table by its description; an index by its table, its columns
// with their order and collation, whether it is unique or partial; a view by its query; a
// trigger by being one.
struct SchemaPodpis
{
    QString druh;
    QString nazev;
    QString tabulka;
    QString podpis;
    SchemaTabulka popis;
    bool prosty = false; // an index that only speeds up reading
    QString sql;         // its statement; null for an index SQLite makes for a table's key
};

SchemaTabulka schemaTabulka(const QSqlDatabase& db, const QString& nazev, const QString& sql)
{
    SchemaTabulka t;
    QSqlQuery sloupce = schemaPragma(
        db,
        QStringLiteral("SELECT lower(name), type, \"notnull\", dflt_value IS NOT NULL, "
                       "pk, hidden FROM pragma_table_xinfo(?, 'main')"),
        {nazev});
    while (sloupce.next())
        t.sloupce.insert(sloupce.value(0).toString(),
                         {schemaAfinita(sloupce.value(1).toString()), sloupce.value(2).toBool(),
                          sloupce.value(3).toBool(), sloupce.value(4).toInt(),
                          sloupce.value(5).toInt()});
    t.ulozeni = schemaRadky(schemaPragma(
        db,
        QStringLiteral("SELECT type, wr, strict FROM pragma_table_list(?) WHERE schema = 'main'"),
        {nazev}));
    const QString slova = schemaSlova(sql);
    if (!slova.isEmpty())
        for (const QString& slovo : slova.split(u' '))
            t.slova.insert(slovo);
    return t;
}

// Whether a table of a data set does with its rows what the program's table does: the same
// storage, no constraint the program's lacks, no computed column, each column the program's
// has of its kind, a key (where it has one) over the program's key columns, and a column the
// program's lacks only one that takes a row without a value.
bool schemaTabulkaSedi(const SchemaTabulka& t, const SchemaTabulka& vzor)
{
    if (t.ulozeni != vzor.ulozeni)
        return false;
    for (const QString& slovo : t.slova)
        if (!vzor.slova.contains(slovo))
            return false;
    bool klic = false;
    for (auto s = t.sloupce.cbegin(); s != t.sloupce.cend(); ++s) {
        if (s->skryty != 0)
            return false;
        klic = klic || s->klic != 0;
        const auto v = vzor.sloupce.constFind(s.key());
        if (v == vzor.sloupce.cend()) {
            if ((s->povinny && !s->vychozi) || s->klic != 0)
                return false;
            continue;
        }
        if (v->afinita != s->afinita)
            return false;
    }
    if (klic)
        for (auto v = vzor.sloupce.cbegin(); v != vzor.sloupce.cend(); ++v) {
            const auto s = t.sloupce.constFind(v.key());
            if ((s == t.sloupce.cend() ? 0 : s->klic) != v->klic)
                return false;
        }
    return true;
}

QList<SchemaPodpis> schemaPodpisy(const QSqlDatabase& db)
{
    QList<SchemaPodpis> podpisy;
    // SQLite's own objects too: its loader takes any object of such a name that a file holds.
    QSqlQuery dotaz = schemaSpustit(
        db, QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY "
                           "rowid"));
    while (dotaz.next()) {
        SchemaPodpis p{dotaz.value(0).toString(),
                       dotaz.value(1).toString(),
                       dotaz.value(2).toString(),
                       {},
                       {},
                       false,
                       dotaz.value(3).toString()};
        const QString& sql = p.sql;
        if (p.druh == QLatin1String("table")) {
            p.popis = schemaTabulka(db, p.nazev, sql);
        } else if (p.druh == QLatin1String("index")) {
            const QString sloupce = schemaRadky(schemaPragma(
                db,
                QStringLiteral("SELECT lower(ifnull(name, '')), \"desc\", upper(coll) FROM "
                               "pragma_index_xinfo(?, 'main') WHERE key = 1 ORDER BY seqno"),
                {p.nazev}));
            QSqlQuery druh = schemaPragma(
                db,
                QStringLiteral("SELECT \"unique\", partial FROM pragma_index_list(?, 'main') WHERE "
                               "name = ?"),
                {p.tabulka, p.nazev});
            const bool jedinecny = druh.next() && druh.value(0).toBool();
            const bool castecny = druh.value(1).toBool();
            p.podpis = schemaVelka(p.tabulka) + u'|' + QString::number(jedinecny) + u'|' +
                       QString::number(castecny) + u'|' + sloupce;
            QSqlQuery klic = schemaPragma(
                db,
                QStringLiteral("SELECT count(*) FROM pragma_index_xinfo(?, 'main') WHERE key = 1 "
                               "AND (cid < 0 OR \"desc\" <> 0 OR upper(coll) <> 'BINARY')"),
                {p.nazev});
            p.prosty = !jedinecny && !castecny && klic.next() && klic.value(0).toInt() == 0;
        } else if (p.druh == QLatin1String("view")) {
            p.podpis = sql.simplified();
        }
        podpisy.append(p);
    }
    return podpisy;
}

// Whether an object of SQLite's own name (beginning with "sqlite_", in any case) is one SQLite
// makes itself: its counters' table or a table of its statistics exactly as SQLite creates
// them, or the index of a table's key or unique columns, which has no statement of its own. Any
// other (a trigger, a view, an index or a table of its own under such a name) is a file's own.
bool schemaSqlitovy(const SchemaPodpis& objekt)
{
    static const QSet<QString> tabulky{
        QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)"),
        QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)"),
        QStringLiteral("CREATE TABLE sqlite_stat2(tbl,idx,sampleno,sample)"),
        QStringLiteral("CREATE TABLE sqlite_stat3(tbl,idx,neq,nlt,ndlt,sample)"),
        QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")};
    if (objekt.druh == QLatin1String("table"))
        return tabulky.contains(objekt.sql) &&
               objekt.sql.section(u' ', 2, 2).startsWith(objekt.nazev + u'(') &&
               objekt.tabulka == objekt.nazev;
    const QString klic = QStringLiteral("sqlite_autoindex_") + objekt.tabulka + u'_';
    bool cislo = false;
    return objekt.druh == QLatin1String("index") && objekt.sql.isNull() &&
           objekt.nazev.startsWith(klic) && objekt.nazev.mid(klic.size()).toUInt(&cislo) > 0 &&
           cislo;
}

// What a data set of a version may hold: each table's and view's definitions by its name, each
// table's unique, partial or computed indexes.
struct SchemaVzor
{
    QHash<QString, QList<SchemaTabulka>> tabulky;
    QHash<QString, QSet<QString>> pohledy;
    QHash<QString, QSet<QString>> indexy;
};

void schemaPridatVzor(SchemaVzor& vzor, const QList<SchemaObjekt>& objekty)
{
    SchemaSpojeni spojeni;
    const QSqlDatabase db = spojeni.Otevrena(QStringLiteral(":memory:"), {});
    for (const SchemaObjekt& objekt : objekty)
        schemaSpustit(db, objekt.sql);
    for (const SchemaPodpis& p : schemaPodpisy(db)) {
        const QString klic = schemaVelka(p.nazev);
        if (p.druh == QLatin1String("table"))
            vzor.tabulky[klic].append(p.popis);
        else if (p.druh == QLatin1String("view"))
            vzor.pohledy[klic].insert(p.podpis);
        else if (p.druh == QLatin1String("index"))
            vzor.indexy[schemaVelka(p.tabulka)].insert(p.podpis);
    }
}

// The program's objects of the version and of its own version (which the upgrade meets in a
// data set whose steps it makes again): a data set made new and one upgraded are both the
// program's.
const SchemaVzor& schemaVzor(qint32 verze)
{
    static std::map<qint32, SchemaVzor> vzory;
    if (const auto nalezeny = vzory.find(verze); nalezeny != vzory.end())
        return nalezeny->second;
    SchemaVzor vzor;
    if (verze != kSchemaVersion)
        schemaPridatVzor(vzor, schemaRetezu(verze));
    schemaPridatVzor(vzor, schemaRetezu(kSchemaVersion));
    schemaPridatVzor(vzor, SchemaNoveDataSady());
    return vzory.emplace(verze, std::move(vzor)).first->second;
}

// All rows SQLite keeps of a database's objects (its own too: the counters' table, the indexes
// of keys), without their pages, sorted: two databases that hold the same rows alike are
// equal in them.
QStringList schemaObjektySouboru(const QSqlDatabase& db)
{
    QSqlQuery dotaz = schemaSpustit(
        db,
        QStringLiteral("SELECT type, name, tbl_name, ifnull(sql, '~') FROM main.sqlite_master"));
    QStringList objekty;
    while (dotaz.next())
        objekty.append(QStringList{dotaz.value(0).toString(), dotaz.value(1).toString(),
                                   dotaz.value(2).toString(), dotaz.value(3).toString()}
                           .join(QChar(0x1f)));
    objekty.sort();
    return objekty;
}

// The settings of a database's header that the engine gives a new one, and its free pages.
QString schemaHlavicka(const QSqlDatabase& db)
{
    QStringList hodnoty;
    for (const char* pragma : {"page_size", "encoding", "auto_vacuum", "user_version",
                               "application_id", "freelist_count"})
        hodnoty.append(
            schemaRadky(schemaSpustit(db, QStringLiteral("PRAGMA main.") + QLatin1String(pragma))));
    return hodnoty.join(u'|');
}

// What a database that a copy into a schema makes holds beside its rows: its objects and its
// header's settings.
struct SchemaOtisk
{
    QStringList objekty;
    QString hlavicka;
};

// The mark of the schema, made once in a file of its own as the copy makes its database.
const SchemaOtisk& schemaOtisk(const QList<SchemaObjekt>& schema)
{
    static std::map<const QList<SchemaObjekt>*, SchemaOtisk> otisky;
    if (const auto nalezeny = otisky.find(&schema); nalezeny != otisky.end())
        return nalezeny->second;
    QTemporaryDir slozka;
    if (!slozka.isValid())
        throw CDaoException(3043, kZdrojSchema, slozka.errorString());
    SchemaSpojeni spojeni;
    const QSqlDatabase db = spojeni.Otevrena(slozka.filePath(QStringLiteral("vzor.db")), {});
    schemaSpustit(db, QStringLiteral("BEGIN"));
    for (const SchemaObjekt& objekt : schema)
        schemaSpustit(db, objekt.sql);
    schemaSpustit(db, QStringLiteral("COMMIT"));
    return otisky.emplace(&schema, SchemaOtisk{schemaObjektySouboru(db), schemaHlavicka(db)})
        .first->second;
}

} // namespace

const QList<SchemaObjekt>& SchemaDataSady(qint32 verze)
{
    // A data set of the program's version is made as a new one; an upgraded one also keeps
    // columns and tables the program no longer reads, which the steps leave.
    return verze == kSchemaVersion ? SchemaNoveDataSady() : schemaRetezu(verze);
}

QStringList PovinneTabulky(qint32 verze)
{
    const auto pracovni = [](const QString& nazev) {
        return nazev.startsWith(QLatin1String("ZSEST_")) || nazev.startsWith(QLatin1String("IMP_"));
    };
    const ZakladSchema zaklad = ZakladVerze500(ZmenyKVerzi500());
    QStringList tabulky;
    for (const SchemaTable& tabulka : CurrentSchema().tables)
        if (!pracovni(tabulka.name) &&
            (verze == kSchemaVersion || zaklad.schema.table(tabulka.name) != nullptr))
            tabulky.append(tabulka.name.toUpper());
    return tabulky;
}

std::optional<QString> PrvniOdlisnyObjekt(QSqlDatabase& databaze, qint32 verze)
{
    const SchemaVzor& vzor = schemaVzor(verze);
    const QList<SchemaPodpis> objekty = schemaPodpisy(databaze);
    QSet<QString> tabulky;
    for (const SchemaPodpis& objekt : objekty) {
        const QString klic = schemaVelka(objekt.nazev);
        if (klic.startsWith(QLatin1String("SQLITE_"))) {
            if (!schemaSqlitovy(objekt))
                return objekt.nazev;
            // SQLite's own tables hold only what SQLite keeps (the counters follow the rows
            // after the check); the index of a key is the table's own, as the schemas have it.
            if (objekt.druh == QLatin1String("table"))
                continue;
        }
        if (objekt.druh == QLatin1String("table")) {
            tabulky.insert(klic);
            const QList<SchemaTabulka> varianty = vzor.tabulky.value(klic);
            if (std::none_of(varianty.begin(), varianty.end(), [&](const SchemaTabulka& v) {
                    return schemaTabulkaSedi(objekt.popis, v);
                }))
                return objekt.nazev;
        } else if (objekt.druh == QLatin1String("index")) {
            if (!objekt.prosty &&
                !vzor.indexy.value(schemaVelka(objekt.tabulka)).contains(objekt.podpis))
                return objekt.nazev;
        } else if (objekt.druh == QLatin1String("view")) {
            if (!vzor.pohledy.value(klic).contains(objekt.podpis))
                return objekt.nazev;
        } else {
            return objekt.nazev;
        }
    }
    for (const QString& tabulka : PovinneTabulky(verze))
        if (!tabulky.contains(tabulka))
            return tabulka;
    return std::nullopt;
}

void SrovnatCitace(QSqlDatabase& databaze)
{
    const QList<SchemaObjekt> tabulky = schemaNacist(databaze);
    if (!schemaCitace(databaze, tabulky, true))
        return;
    schemaSpustit(databaze, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Read again under the write lock: another run may have written meanwhile.
        if (const auto citace = schemaCitace(databaze, tabulky, true))
            schemaZapsatCitace(databaze, *citace);
        schemaSpustit(databaze, QStringLiteral("COMMIT"));
    } catch (const CDaoException&) {
        QSqlQuery(databaze).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

const QList<SchemaObjekt>& SchemaNoveDataSady()
{
    static const QList<SchemaObjekt> objekty =
        schemaSouboru([](const QString& cesta) { CreateDataSetDatabase(cesta); });
    return objekty;
}

const QList<SchemaObjekt>& SchemaSkupiny()
{
    static const QList<SchemaObjekt> objekty =
        schemaSouboru([](const QString& cesta) { CDaoWorkgroupFile::Create(cesta); });
    return objekty;
}

std::optional<SchemaOdmitnuti>
KopirovatDoSchematu(const QString& cizi, const QString& cil, const QList<SchemaObjekt>& schema,
                    const QStringList& povinne,
                    const std::function<bool(int hotovo, int celkem)>& pokracovat)
{
    const int fd = platform::CreatePrivateExclusive(cil);
    if (fd < 0)
        return SchemaOdmitnuti{};
    ::close(fd);
    const std::optional<SchemaOdmitnuti> odmitnuti =
        schemaKopirovat(cizi, cil, schema, povinne, pokracovat);
    if (odmitnuti)
        for (const char* pripona : {"", "-journal", "-wal", "-shm"})
            QFile::remove(cil + QLatin1String(pripona));
    return odmitnuti;
}

Prevzeti PrevzitVeSchematu(const QString& cizi, const QString& cil,
                           const QList<SchemaObjekt>& schema,
                           const std::function<bool(int hotovo, int celkem)>& pokracovat)
{
    const SchemaOtisk& vzor = schemaOtisk(schema);
    const int tabulek = int(std::count_if(schema.begin(), schema.end(), [](const SchemaObjekt& o) {
        return o.druh == QLatin1String("table");
    }));
    int hotovo = 0;
    bool zastaveno = false;
    {
        SchemaSpojeni spojeni;
        if (!spojeni.Otevrit(cizi, {}))
            return Prevzeti::Kopirovat;
        const QSqlDatabase db = spojeni.Databaze();
        const auto dal = [&] {
            zastaveno = zastaveno || (pokracovat && !pokracovat(hotovo, tabulek));
            return !zastaveno;
        };
        const SqlitePrubeh prubeh(SqliteHandle(db), kKrokuMeziDotazy,
                                  pokracovat ? std::function<bool()>(dal)
                                             : std::function<bool()>());
        try {
            if (schemaHlavicka(db) != vzor.hlavicka || schemaObjektySouboru(db) != vzor.objekty)
                return Prevzeti::Kopirovat;
            // Each table is read once for its values, as the copy would check them, and each of
            // its indexes once against it: a value of a kind its column does not hold, or one
            // the copy would store otherwise, leaves the file to the copy, which refuses or
            // changes it as ever; an index that is not its table's leaves it to the engine's
            // full check. The keys are checked only after, as they are read through indexes.
            // The tables are read at once on connections of their own.
            std::vector<KontrolaTabulky> kontroly;
            for (const SchemaObjekt& objekt : schema) {
                if (objekt.druh != QLatin1String("table"))
                    continue;
                KontrolaTabulky& kontrola = kontroly.emplace_back();
                kontrola.nazev = objekt.nazev;
                for (const SchemaSloupec& sloupec : schemaSloupce(db, objekt.nazev))
                    kontrola.sloupce.push_back(
                        {sloupec.nazev, schemaDruh(sloupec.typ), sloupec.povinny});
            }
            const std::optional<std::vector<ShodaTabulky>> shody =
                ZkontrolovatTabulky(cizi, kontroly, [&](int tabulek, int) {
                    hotovo = tabulek;
                    return dal();
                });
            if (!shody)
                return Prevzeti::Zastaveno;
            hotovo = tabulek;
            for (const ShodaTabulky shoda : *shody) {
                if (shoda == ShodaTabulky::JinyDruh)
                    return Prevzeti::Kopirovat;
                if (shoda != ShodaTabulky::Sedi)
                    return Prevzeti::Overit;
            }
            if (schemaSpustit(db, QStringLiteral("PRAGMA main.foreign_key_check")).next())
                return Prevzeti::Kopirovat;
            // The file is kept as the copy would make it: in the engine's own journal, and with
            // its counters following its rows, as the copy's.
            schemaSpustit(db, QStringLiteral("PRAGMA main.journal_mode = DELETE"));
            schemaSpustit(db, QStringLiteral("BEGIN IMMEDIATE"));
            if (const auto citace = schemaCitace(db, schema, false))
                schemaZapsatCitace(db, *citace);
            schemaSpustit(db, QStringLiteral("COMMIT"));
        } catch (const CDaoException&) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return zastaveno ? Prevzeti::Zastaveno : Prevzeti::Kopirovat;
        }
    }
    if (zastaveno)
        return Prevzeti::Zastaveno;
    return ::rename(QFile::encodeName(cizi).constData(), QFile::encodeName(cil).constData()) == 0
               ? Prevzeti::Prevzato
               : Prevzeti::Kopirovat;
}
