#include "db/upgrade/CErSchema.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/SqliteSpojeni.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <functional>
#include <sqlite3.h>

namespace {

QString erBracketed(const QString& name)
{
    return u'[' + name + u']';
}

QString erQuoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The check that refuses the empty text in a column that allows no zero-length value; a
// rebuild finds it again in the table's stored text by this exact form.
QString erZeroLengthCheck(const QString& column)
{
    return QStringLiteral("CHECK (") + erBracketed(column) + QStringLiteral(" <> '')");
}

QString erSqliteType(qint16 type, qint32 size)
{
    switch (type) {
    case kErBoolean:
        return QStringLiteral("BOOLEAN");
    case kErByte:
        return QStringLiteral("TINYINT");
    case kErInteger:
        return QStringLiteral("SMALLINT");
    case kErLong:
        return QStringLiteral("INT");
    case kErCurrency:
        return QStringLiteral("BIGINT");
    case kErSingle:
    case kErDouble:
        return QStringLiteral("DOUBLE");
    case kErDate:
        return QStringLiteral("DATETIME");
    default:
        return size > 0 ? QStringLiteral("VARCHAR(%1)").arg(size) : QStringLiteral("TEXT");
    }
}

qint16 erTypeOfSqlite(const QString& declared, qint32& size)
{
    const QString upper = declared.toUpper();
    size = 0;
    const struct
    {
        const char* name;
        qint16 type;
        qint32 size;
    } types[] = {{"BOOLEAN", kErBoolean, 1}, {"TINYINT", kErByte, 1}, {"SMALLINT", kErInteger, 2},
                 {"INT", kErLong, 4},        {"INTEGER", kErLong, 4}, {"BIGINT", kErCurrency, 8},
                 {"DOUBLE", kErDouble, 8},   {"DATETIME", kErDate, 8}};
    for (const auto& t : types)
        if (upper == QLatin1String(t.name)) {
            size = t.size;
            return t.type;
        }
    if (upper.startsWith(QLatin1String("VARCHAR(")))
        size = upper.mid(8, upper.size() - 9).toInt();
    return kErText;
}

// A default text of the engine's notation as SQL: a number stays, "" is the empty text, any
// other text is quoted.
QString erDefaultSql(const QString& value)
{
    bool cislo = false;
    value.toDouble(&cislo);
    if (cislo)
        return value;
    if (value == QLatin1String("\"\""))
        return QStringLiteral("''");
    QString text = value;
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return erQuoted(text);
}

void erRun(CDaoODBCDatabase& database, const QString& sql)
{
    database.Execute(CDaoSqlText(sql));
}

QStringList erSchemaTexts(CDaoODBCDatabase& database, const QString& where, const QString& value)
{
    CDaoSqlText sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE ") + where);
    sql.appendValue(value);
    QSqlQuery query = database.Run(sql);
    QStringList texts;
    while (query.next())
        texts.append(query.value(0).toString());
    return texts;
}

struct ErColumnState
{
    QString name, type, defaultSql;
    bool notNull = false;
    int pk = 0;
};

// The views of the data set with their texts, to be dropped and made again around a change.
void erReadViews(CDaoODBCDatabase& database, QStringList& names, QStringList& texts)
{
    QSqlQuery views = database.Run(
        CDaoSqlText(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='view'")));
    while (views.next()) {
        names.append(views.value(0).toString());
        texts.append(views.value(1).toString());
    }
}

// Runs a change of a table with the views dropped and made again with their old texts after
// it (unless `pohledy` is false), inside a savepoint: all or nothing.
void erAroundViews(CDaoODBCDatabase& database, const std::function<void()>& zmena,
                   bool pohledy = true)
{
    QStringList viewNames, viewTexts;
    if (pohledy)
        erReadViews(database, viewNames, viewTexts);
    erRun(database, QStringLiteral("SAVEPOINT er_pohledy"));
    try {
        for (const QString& view : viewNames)
            erRun(database, QStringLiteral("DROP VIEW ") + erBracketed(view));
        zmena();
        for (const QString& sql : viewTexts)
            erRun(database, sql);
        erRun(database, QStringLiteral("RELEASE er_pohledy"));
    } catch (const CDaoException&) {
        erRun(database, QStringLiteral("ROLLBACK TO er_pohledy"));
        erRun(database, QStringLiteral("RELEASE er_pohledy"));
        throw;
    }
}

// SQLite changes the required and zero-length rules of a column only by building the table
// anew: the new table takes the rows, then the old one's name, indexes and triggers; the views
// go before and come back after, since they name the table. All or nothing.
struct ErZmenaSloupce
{
    QString column;
    std::optional<bool> required, allowZero;
};

void erRebuildTable(CDaoODBCDatabase& database, const QString& table,
                    const QList<ErZmenaSloupce>& zmeny)
{
    const QStringList created =
        erSchemaTexts(database, QStringLiteral("type='table' AND name="), table);
    if (created.isEmpty())
        throw CDaoException(CDaoException::kItemNotFound, QStringLiteral("QSQLITE"),
                            QStringLiteral("no such table: ") + table);
    const QString original = created.first();
    QList<ErColumnState> columns;
    {
        QSqlQuery info = database.Run(
            CDaoSqlText(QStringLiteral("PRAGMA table_info(") + erBracketed(table) + u')'));
        while (info.next())
            columns.append({info.value(1).toString(), info.value(2).toString(),
                            info.value(4).toString(), info.value(3).toInt() != 0,
                            info.value(5).toInt()});
    }
    QStringList definitions, names, key;
    for (int pk = 1;; ++pk) {
        const qsizetype before = key.size();
        for (const ErColumnState& c : columns)
            if (c.pk == pk)
                key.append(erBracketed(c.name));
        if (key.size() == before)
            break;
    }
    const bool identity = key.size() == 1 && original.contains(QLatin1String("AUTOINCREMENT"));
    for (const ErColumnState& c : columns) {
        std::optional<bool> required, allowZero;
        for (const ErZmenaSloupce& z : zmeny)
            if (c.name.compare(z.column, Qt::CaseInsensitive) == 0) {
                if (z.required)
                    required = z.required;
                if (z.allowZero)
                    allowZero = z.allowZero;
            }
        names.append(erBracketed(c.name));
        if (identity && c.pk == 1) {
            definitions.append(erBracketed(c.name) +
                               QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
            continue;
        }
        QString definition = erBracketed(c.name) + u' ' + c.type;
        if (required ? *required : c.notNull)
            definition += QStringLiteral(" NOT NULL");
        if (!c.defaultSql.isEmpty())
            definition += QStringLiteral(" DEFAULT ") + c.defaultSql;
        const bool check = original.contains(erZeroLengthCheck(c.name));
        if (allowZero ? !*allowZero : check)
            definition += u' ' + erZeroLengthCheck(c.name);
        definitions.append(definition);
    }
    if (!identity && !key.isEmpty())
        definitions.append(QStringLiteral("PRIMARY KEY (") + key.join(u", ") + u')');
    const QStringList dependants = erSchemaTexts(
        database, QStringLiteral("type IN ('index','trigger') AND sql IS NOT NULL AND tbl_name="),
        table);
    QStringList viewNames, viewTexts;
    erReadViews(database, viewNames, viewTexts);
    const QString nova = table + QStringLiteral("_zul_nova");
    erRun(database, QStringLiteral("SAVEPOINT er_prestavba"));
    try {
        for (const QString& view : viewNames)
            erRun(database, QStringLiteral("DROP VIEW ") + erBracketed(view));
        erRun(database, QStringLiteral("CREATE TABLE ") + erBracketed(nova) + QStringLiteral(" (") +
                            definitions.join(u", ") + u')');
        // Texts already empty stay so (the rule holds for what is written from now on); a
        // missing value in a column made required refuses the change.
        erRun(database, QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        erRun(database, QStringLiteral("INSERT INTO ") + erBracketed(nova) + QStringLiteral(" (") +
                            names.join(u", ") + QStringLiteral(") SELECT ") + names.join(u", ") +
                            QStringLiteral(" FROM ") + erBracketed(table));
        erRun(database, QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        erRun(database, QStringLiteral("DROP TABLE ") + erBracketed(table));
        erRun(database, QStringLiteral("ALTER TABLE ") + erBracketed(nova) +
                            QStringLiteral(" RENAME TO ") + erBracketed(table));
        for (const QString& sql : dependants)
            erRun(database, sql);
        for (const QString& sql : viewTexts)
            erRun(database, sql);
        erRun(database, QStringLiteral("RELEASE er_prestavba"));
    } catch (const CDaoException&) {
        erRun(database, QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        erRun(database, QStringLiteral("ROLLBACK TO er_prestavba"));
        erRun(database, QStringLiteral("RELEASE er_prestavba"));
        throw;
    }
}

// A table's definition alone, with its indexes, in a database of its own in memory. A series
// of column changes is worked out on it by the same engine, with the checks it makes and the
// text it leaves, but without checking the data set's whole schema at each change (which took
// most of the time of a change of a small table).
class ErNacrtTabulky
{
public:
    ErNacrtTabulky(const QString& tabulka, const QStringList& definice)
        : m_spojeni(QStringLiteral("zul_nacrt_") +
                    QString::number(reinterpret_cast<quintptr>(this), 16)),
          m_tabulka(tabulka)
    {
        QSqlDatabase nacrt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_spojeni);
        nacrt.setDatabaseName(QStringLiteral(":memory:"));
        if (!OpenSqliteDefensive(nacrt))
            throw CDaoException::fromSqlError(nacrt.lastError(), QStringLiteral("QSQLITE"));
        for (const QString& sql : definice)
            run(sql);
    }
    ~ErNacrtTabulky()
    {
        QSqlDatabase::database(m_spojeni, false).close();
        QSqlDatabase::removeDatabase(m_spojeni);
    }
    ErNacrtTabulky(const ErNacrtTabulky&) = delete;
    ErNacrtTabulky& operator=(const ErNacrtTabulky&) = delete;

    // Throws what the data set's connection would throw for the statement.
    void run(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_spojeni, false));
        if (!q.exec(sql))
            throw CDaoException::fromSqlError(q.lastError(), QStringLiteral("QSQLITE"));
    }
    QString text() const
    {
        QSqlQuery q(QSqlDatabase::database(m_spojeni, false));
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?"));
        q.addBindValue(m_tabulka);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }
    // The stored name of the table's column, looked up in any letter case as GetField does;
    // empty when the table has none of that name.
    QString sloupec(const QString& nazev) const
    {
        QSqlQuery q(QSqlDatabase::database(m_spojeni, false));
        if (q.exec(QStringLiteral("PRAGMA table_info(") + erBracketed(m_tabulka) + u')'))
            while (q.next())
                if (q.value(1).toString().compare(nazev, Qt::CaseInsensitive) == 0)
                    return q.value(1).toString();
        return {};
    }
    // Whether the sketch takes the statement.
    bool zkusit(const QString& sql) const
    {
        try {
            run(sql);
        } catch (const CDaoException&) {
            return false;
        }
        return true;
    }
    // The text of every table and index the sketch holds, by name.
    QHash<QString, QString> texty() const
    {
        QSqlQuery q(QSqlDatabase::database(m_spojeni, false));
        QHash<QString, QString> texty;
        if (q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type IN "
                                  "('table','index') AND sql IS NOT NULL")))
            while (q.next())
                texty.insert(q.value(0).toString(), q.value(1).toString());
        return texty;
    }

private:
    QString m_spojeni, m_tabulka;
};

// Whether this connection may write the schema's rows (a connection in the engine's
// defensive mode may not): otherwise the changes go one by one through the engine.
bool erSchemaZapisovatelne(CDaoODBCDatabase& database)
{
    // Only the upgrade's chain lets its steps lift the connection's defensive setting.
    if (!database.GetZapisSchematu())
        return false;
    const SqliteZapisSchematu zapis(static_cast<sqlite3*>(database.GetSqliteHandle()));
    bool lze = true;
    try {
        erRun(database, QStringLiteral("PRAGMA writable_schema=ON"));
        erRun(database, QStringLiteral("UPDATE sqlite_master SET sql = sql WHERE 0"));
    } catch (const CDaoException&) {
        lze = false;
    }
    // Nothing was written: the schema the connection read stays valid (RESET would make it
    // read the whole schema again at its next statement).
    erRun(database, QStringLiteral("PRAGMA writable_schema=OFF"));
    return lze;
}

// Whether the file's schema format already takes columns added to a table (3 or higher), so
// that the engine's ADD COLUMN, which raises a lower one to 3, would leave the format as it is.
// The number is read from the header of the main file, and only in the write-ahead journal:
// there the main file holds what checkpoints copied from committed states, and the number has
// not gone down since (an added column raises it, a new file starts at 4, and only a VACUUM
// with SQLite's legacy format switched on, which this program never runs, writes a lower one).
bool erFormatPridani(CDaoODBCDatabase& database)
{
    auto* spojeni = static_cast<sqlite3*>(database.GetSqliteHandle());
    if (!spojeni)
        return false;
    QSqlQuery denik = database.Run(CDaoSqlText(QStringLiteral("PRAGMA journal_mode")));
    const bool wal =
        denik.next() && denik.value(0).toString().compare(u"wal", Qt::CaseInsensitive) == 0;
    denik.finish();
    sqlite3_file* soubor = nullptr;
    if (!wal ||
        sqlite3_file_control(spojeni, "main", SQLITE_FCNTL_FILE_POINTER, &soubor) != SQLITE_OK ||
        !soubor || !soubor->pMethods)
        return false;
    unsigned char hlava[100] = {};
    if (soubor->pMethods->xRead(soubor, hlava, int(sizeof hlava), 0) != SQLITE_OK ||
        std::memcmp(hlava, "SQLite format 3", 16) != 0)
        return false;
    const quint32 format = quint32(hlava[44]) << 24 | quint32(hlava[45]) << 16 |
                           quint32(hlava[46]) << 8 | quint32(hlava[47]);
    return format >= 3 && format <= 4;
}

// The views' rows of the schema taken out and put back after every other row, in their order,
// under the numbers the engine gives them when it drops the views and makes them again with
// their texts (as a change with the views set aside leaves them). Only while the schema's rows
// may be written.
void erPohledyNaKonec(CDaoODBCDatabase& database)
{
    QList<QVariantList> pohledy;
    {
        QSqlQuery q = database.Run(
            CDaoSqlText(QStringLiteral("SELECT type, name, tbl_name, rootpage, sql FROM "
                                       "sqlite_master WHERE type = 'view' ORDER BY rowid")));
        while (q.next())
            pohledy.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
    }
    if (pohledy.isEmpty())
        return;
    erRun(database, QStringLiteral("DELETE FROM sqlite_master WHERE type = 'view'"));
    for (const QVariantList& pohled : pohledy) {
        CDaoSqlText vlozit(QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, "
                                          "rootpage, sql) VALUES ("));
        for (qsizetype i = 0; i < pohled.size(); ++i) {
            if (i > 0)
                vlozit += QStringLiteral(", ");
            if (i == 3)
                vlozit.appendValue(pohled[i].toLongLong());
            else
                vlozit.appendValue(pohled[i].toString());
        }
        vlozit += QStringLiteral(")");
        database.Run(vlozit).finish();
    }
}

// Whether the table's definition may be written into the schema in place: it has no trigger
// (its rows are taken out and put back) and no table of the data set refers to another one by
// a foreign key (emptying the table would act on such rows).
bool erDefiniciNaMiste(CDaoODBCDatabase& database, const QString& table)
{
    CDaoSqlText sql(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type='trigger' AND tbl_name="));
    sql.appendValue(table);
    sql += QStringLiteral(") OR (type='table' AND sql LIKE '%REFERENCES%')");
    QSqlQuery q = database.Run(sql);
    const bool bezVazeb = q.next() && q.value(0).toInt() == 0;
    q.finish();
    return bezVazeb && erSchemaZapisovatelne(database);
}

// Writes the table's new definition into its row of the schema, which stays where it is (the
// order of the schema's objects is kept, as a change by the engine keeps it). Only for a
// definition under which every stored row reads as before: columns added at the end with the
// engine's own texts, or a table emptied meanwhile. The schema's version number goes up, as at
// any change of the schema, so that every connection reads it anew. With `pohledyNaKonec` the
// views' rows are set after the others, as a change with the views set aside leaves them.
struct ErTextObjektu
{
    QString type, name, sql;
};

void erZapisTexty(CDaoODBCDatabase& database, const QList<ErTextObjektu>& texty,
                  bool pohledyNaKonec = false)
{
    QSqlQuery verze = database.Run(CDaoSqlText(QStringLiteral("PRAGMA schema_version")));
    const qint64 cislo = verze.next() ? verze.value(0).toLongLong() : 0;
    verze.finish();
    const SqliteZapisSchematu zapis(static_cast<sqlite3*>(database.GetSqliteHandle()));
    erRun(database, QStringLiteral("PRAGMA writable_schema=ON"));
    try {
        for (const ErTextObjektu& objekt : texty) {
            CDaoSqlText zapis(QStringLiteral("UPDATE sqlite_master SET sql = "));
            zapis.appendValue(objekt.sql);
            zapis += QStringLiteral(" WHERE type = ");
            zapis.appendValue(objekt.type);
            zapis += QStringLiteral(" AND name = ");
            zapis.appendValue(objekt.name);
            database.Run(zapis).finish();
        }
        if (pohledyNaKonec)
            erPohledyNaKonec(database);
        erRun(database, QStringLiteral("PRAGMA schema_version=") + QString::number(cislo + 1));
    } catch (const CDaoException&) {
        erRun(database, QStringLiteral("PRAGMA writable_schema=RESET"));
        throw;
    }
    // RESET also makes this connection read the schema anew.
    erRun(database, QStringLiteral("PRAGMA writable_schema=RESET"));
}

void erZapisDefinici(CDaoODBCDatabase& database, const QString& table, const QString& sql)
{
    erZapisTexty(database, {{QStringLiteral("table"), table, sql}});
}

// Whether columns may be added to the table of the definition `puvodni` by writing its text:
// the engine checks the stored rows against a table's checks at each added column, and the
// file's format must take added columns already.
bool erPridaniNaMiste(CDaoODBCDatabase& database, const QString& puvodni)
{
    return !puvodni.isEmpty() && !puvodni.contains(QLatin1String("CHECK"), Qt::CaseInsensitive) &&
           erFormatPridani(database);
}

// The table's own text and its indexes', the table first, each in the schema's order.
QList<ErTextObjektu> erObjektyTabulky(CDaoODBCDatabase& database, const QString& table)
{
    CDaoSqlText sql(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN "
                                   "('table','index') AND sql IS NOT NULL AND tbl_name = "));
    sql.appendValue(table);
    sql += QStringLiteral(" COLLATE NOCASE ORDER BY type = 'index', rowid");
    QSqlQuery q = database.Run(sql);
    QList<ErTextObjektu> objekty;
    while (q.next())
        objekty.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return objekty;
}

// Whether a column of a table may be renamed by writing its objects' texts into the schema:
// the engine's rename rewrites the table, its indexes, the triggers and views and the foreign
// keys of other tables that name it; with no trigger and no foreign key in the data set (the
// views stand aside meanwhile) only the table and its indexes are left, which a sketch holds.
bool erPrejmenovaniNaMiste(CDaoODBCDatabase& database)
{
    QSqlQuery q = database.Run(CDaoSqlText(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger','view') OR "
                       "(type='table' AND sql LIKE '%REFERENCES%')")));
    const bool bezVazeb = q.next() && q.value(0).toInt() == 0;
    q.finish();
    return bezVazeb && erSchemaZapisovatelne(database);
}

// Drops the column through the engine. SQLite checks every view when a column goes: a saved
// query that names the column (or any other that does not read) would refuse it, so the views
// stand aside meanwhile.
void erZrusitSloupec(CDaoODBCDatabase& database, const QString& table, const QString& name)
{
    erAroundViews(database, [&] {
        erRun(database, QStringLiteral("ALTER TABLE ") + erBracketed(table) +
                            QStringLiteral(" DROP COLUMN ") + erBracketed(name));
    });
}

// Whether the table holds so few rows that writing them twice costs less than the engine's
// checks of the whole schema at a dropped column.
bool erMaloRadku(CDaoODBCDatabase& database, const QString& table)
{
    constexpr int kErNejviceRadku = 1000;
    QSqlQuery q = database.Run(CDaoSqlText(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM ") +
                                           erBracketed(table) + QStringLiteral(" LIMIT ") +
                                           QString::number(kErNejviceRadku + 1) + u')'));
    return q.next() && q.value(0).toInt() <= kErNejviceRadku;
}

// Whether the data set has no trigger and no table that refers to another by a foreign key:
// then a column's rename rewrites only its table, the table's indexes and the views.
bool erBezSpoustiAVazeb(CDaoODBCDatabase& database)
{
    QSqlQuery q = database.Run(
        CDaoSqlText(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' OR "
                                   "(type='table' AND sql LIKE '%REFERENCES%')")));
    return q.next() && q.value(0).toInt() == 0;
}

// Whether the numbering of the table's counter is recorded.
bool erCislovaniZapsano(CDaoODBCDatabase& database, const QString& table)
{
    QSqlQuery seznam = database.Run(CDaoSqlText(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")));
    if (!seznam.next() || seznam.value(0).toInt() == 0)
        return false;
    seznam.finish();
    CDaoSqlText sql(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name = "));
    sql.appendValue(table);
    QSqlQuery q = database.Run(sql);
    return q.next() && q.value(0).toInt() > 0;
}

// A column definition whose addition the engine checks against the stored rows (a required
// column without a default, a check, a key or a reference): it is added by the engine itself.
bool erPridaniKontrolujeRadky(const QString& definice)
{
    const QString upper = definice.toUpper();
    if (upper.contains(QLatin1String("NOT NULL")) && !upper.contains(QLatin1String(" DEFAULT ")))
        return true;
    for (const char* slovo : {"CHECK", "PRIMARY", "UNIQUE", "REFERENCES", "GENERATED", " AS "})
        if (upper.contains(QLatin1String(slovo)))
            return true;
    return false;
}

// A column added with a whole number as its default, of a type that keeps it a whole number:
// every row the table had reads that number from then on, without a write.
bool erVychoziCislo(const CErField& field)
{
    if ((field.m_lAttributes & kErAutoIncrement) != 0 || field.m_strDefaultValue.isEmpty() ||
        !erSqliteType(field.m_nType, 0).contains(QLatin1String("INT"), Qt::CaseInsensitive))
        return false;
    const QString vychozi = erDefaultSql(field.m_strDefaultValue);
    bool cislo = false;
    return QString::number(vychozi.toLongLong(&cislo)) == vychozi && cislo;
}

QString erKlicPridaneho(const QString& table, const QString& column)
{
    return table.toUpper() + u'.' + column.toUpper();
}

QString erTextTabulky(CDaoODBCDatabase& database, const QString& table)
{
    CDaoSqlText sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name = "));
    sql.appendValue(table);
    sql += QStringLiteral(" COLLATE NOCASE");
    QSqlQuery query = database.Run(sql);
    return query.next() ? query.value(0).toString() : QString();
}

qint64 erVerzeDat(CDaoODBCDatabase& database)
{
    QSqlQuery query = database.Run(CDaoSqlText(QStringLiteral("PRAGMA data_version")));
    return query.next() ? query.value(0).toLongLong() : -1;
}

bool erSledovatPridani(CDaoODBCDatabase& database, const QString& table,
                       const QList<CErField>& fields)
{
    if (std::any_of(fields.begin(), fields.end(), erVychoziCislo))
        return true;
    const QString predpona = table.toUpper() + u'.';
    const auto& poznamky = database.GetAddedColumns();
    return std::any_of(poznamky.begin(), poznamky.end(),
                       [&](const auto& p) { return p.first.startsWith(predpona); });
}

// After columns were added to the table, whose definition was `predtim` just before: the notes
// of its columns added earlier that still hold are carried to its new definition, the others
// go, and the new columns with a whole number as their default are noted.
void erPoznamenejPridane(CDaoODBCDatabase& database, const QString& table, const QString& predtim,
                         const QList<CErField>& fields)
{
    auto& poznamky = database.GetAddedColumns();
    const QString po = erTextTabulky(database, table);
    const qint64 zapisy = database.GetRowWrites(table);
    const qint64 verze = erVerzeDat(database);
    // A table without row ids would not tell its writes to the hook.
    const bool plati = !predtim.isEmpty() && !po.isEmpty() && verze >= 0 &&
                       !po.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive) &&
                       database.CountsRowWrites();
    const QString predpona = table.toUpper() + u'.';
    for (auto it = poznamky.begin(); it != poznamky.end();) {
        auto& p = it->second;
        if (!it->first.startsWith(predpona)) {
            ++it;
        } else if (plati && p.tableSql == predtim && p.rowWrites == zapisy &&
                   p.dataVersion == verze) {
            p.tableSql = po;
            ++it;
        } else {
            it = poznamky.erase(it);
        }
    }
    if (!plati)
        return;
    for (const CErField& field : fields)
        if (erVychoziCislo(field))
            poznamky[erKlicPridaneho(table, field.m_strName)] = {
                po, erDefaultSql(field.m_strDefaultValue), zapisy, verze};
}

} // namespace

QString ErColumnDefinition(const CErField& field)
{
    QString definition = erBracketed(field.m_strName) + u' ';
    if ((field.m_lAttributes & kErAutoIncrement) != 0)
        return definition + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    definition += erSqliteType(field.m_nType, field.m_nType == kErText ? field.m_lSize : 0);
    if (field.m_bRequired)
        definition += QStringLiteral(" NOT NULL");
    if (!field.m_strDefaultValue.isEmpty())
        definition += QStringLiteral(" DEFAULT ") + erDefaultSql(field.m_strDefaultValue);
    if (field.m_nType == kErText && !field.m_bAllowZeroLength)
        definition += u' ' + erZeroLengthCheck(field.m_strName);
    return definition;
}

void CErField::Rename(const QString& name)
{
    if (!m_database)
        return;
    // A saved query keeps its text: it names the column the table has under the old name
    // afterwards (SQLite would make its views follow the renamed column instead).
    const QString prikaz = QStringLiteral("ALTER TABLE ") + erBracketed(m_table) +
                           QStringLiteral(" RENAME COLUMN ") + erBracketed(m_strName) +
                           QStringLiteral(" TO ") + erBracketed(name);
    erAroundViews(*m_database, [&] {
        // The engine checks and rewrites the data set's whole schema at a rename, several
        // times; where only the table and its indexes can name the column, the same rename is
        // worked out on them alone and their new texts written in place.
        QList<ErTextObjektu> objekty;
        if (erPrejmenovaniNaMiste(*m_database))
            objekty = erObjektyTabulky(*m_database, m_table);
        if (objekty.isEmpty() || objekty.first().type != u"table") {
            erRun(*m_database, prikaz);
            return;
        }
        QStringList definice;
        for (const ErTextObjektu& objekt : objekty)
            definice.append(objekt.sql);
        QList<ErTextObjektu> zmenene;
        bool naMiste = true;
        try {
            ErNacrtTabulky nacrt(objekty.first().name, definice);
            nacrt.run(prikaz);
            const QHash<QString, QString> nove = nacrt.texty();
            for (const ErTextObjektu& objekt : objekty) {
                const QString text = nove.value(objekt.name);
                naMiste = naMiste && !text.isEmpty();
                if (text != objekt.sql)
                    zmenene.append({objekt.type, objekt.name, text});
            }
        } catch (const CDaoException&) {
            naMiste = false;
        }
        // What the sketch refuses (a missing column, a name the table has) or loses, the
        // engine's own rename does or refuses in its own words.
        if (!naMiste)
            erRun(*m_database, prikaz);
        else if (!zmenene.isEmpty())
            erZapisTexty(*m_database, zmenene);
    });
    m_strName = name;
}

void CErField::SetRequired(bool required)
{
    if (!m_database)
        return;
    erRebuildTable(*m_database, m_table, {{m_strName, required, std::nullopt}});
    m_bRequired = required;
}

void CErField::SetAllowZeroLength(bool allow)
{
    if (!m_database)
        return;
    erRebuildTable(*m_database, m_table, {{m_strName, std::nullopt, allow}});
    m_bAllowZeroLength = allow;
}

CErIndexField CErIndex::MakeField(const QString& name) const
{
    CErIndexField field;
    field.m_strName = name;
    return field;
}

void CErIndex::AddField(const CErIndexField& field)
{
    m_fields.append(field);
    ++m_nFields;
}

CErTableDef::~CErTableDef()
{
    // A table that cannot be created is not created; the error reached the step through Close.
    try {
        Close();
    } catch (const CDaoException&) {
    }
}

CErField CErTableDef::MakeField(const QString& name, qint16 type)
{
    CErField field;
    field.m_strName = name;
    field.m_nType = type;
    switch (type) {
    case kErBoolean:
    case kErByte:
        field.m_lSize = 1;
        break;
    case kErInteger:
        field.m_lSize = 2;
        break;
    case kErLong:
    case kErSingle:
        field.m_lSize = 4;
        break;
    case kErCurrency:
    case kErDouble:
    case kErDate:
        field.m_lSize = 8;
        break;
    default:
        field.m_lSize = 0;
    }
    field.m_lAttributes = 33;
    return field;
}

CErField CErTableDef::MakeTextField(const QString& name, qint16 type, quint8 size)
{
    CErField field;
    field.m_strName = name;
    field.m_nType = type;
    field.m_lSize = size;
    field.m_lAttributes = 32;
    field.m_bAllowZeroLength = true;
    return field;
}

CErIndex CErTableDef::MakeIndex(const QString& name)
{
    CErIndex index;
    index.m_strName = name;
    return index;
}

void CErTableDef::CreateField(const CErField& field)
{
    if (!m_database)
        return;
    if (m_bNew) {
        m_newFields.append(field);
        return;
    }
    const bool sledovat = erSledovatPridani(*m_database, m_name, {field});
    const QString predtim = sledovat ? erTextTabulky(*m_database, m_name) : QString();
    erRun(*m_database, QStringLiteral("ALTER TABLE ") + erBracketed(m_name) +
                           QStringLiteral(" ADD COLUMN ") + ErColumnDefinition(field));
    if (sledovat)
        erPoznamenejPridane(*m_database, m_name, predtim, {field});
}

bool CErTableDef::HoldsAddedDefault(CDaoODBCDatabase& database, const QString& table,
                                    const QStringList& columns, qint32 value)
{
    auto& poznamky = database.GetAddedColumns();
    if (poznamky.empty() || columns.isEmpty() || !database.CountsRowWrites())
        return false;
    const qint64 zapisy = database.GetRowWrites(table);
    const QString hodnota = QString::number(value);
    QList<const CDaoODBCDatabase::AddedColumn*> nalezene;
    for (const QString& column : columns) {
        const auto it = poznamky.find(erKlicPridaneho(table, column));
        if (it == poznamky.end() || it->second.defaultSql != hodnota ||
            it->second.rowWrites != zapisy)
            return false;
        nalezene.append(&it->second);
    }
    // No other connection wrote since, and the table is still the one the columns were added
    // to (a rebuild, a drop or a rename of a column changes its definition).
    const qint64 verze = erVerzeDat(database);
    const QString text = erTextTabulky(database, table);
    return std::all_of(nalezene.begin(), nalezene.end(), [&](const auto* p) {
        return p->dataVersion == verze && p->tableSql == text;
    });
}

void CErTableDef::CreateFields(const QList<CErField>& fields)
{
    if (!m_database)
        return;
    qsizetype i = 0;
    const auto jednotlive = [&] {
        for (; i < fields.size(); ++i)
            CreateField(fields[i]);
    };
    if (!m_bNew && fields.size() >= 2 &&
        erPridaniNaMiste(
            *m_database,
            erSchemaTexts(*m_database, QStringLiteral("type='table' AND name="), m_name)
                .value(0))) {
        QList<CErFieldChange> zmeny;
        for (const CErField& field : fields)
            zmeny.append({QString(), field, {}});
        ChangeFields(zmeny);
        return;
    }
    if (m_bNew || fields.size() < 3) {
        jednotlive();
        return;
    }
    // The first one with a default goes through the engine, which raises the file's format
    // where columns added later need it; so do those before it.
    while (i < fields.size() && (fields[i].m_strDefaultValue.isEmpty() ||
                                 erPridaniKontrolujeRadky(ErColumnDefinition(fields[i]))))
        CreateField(fields[i++]);
    if (i < fields.size())
        CreateField(fields[i++]);
    const QString puvodni =
        erSchemaTexts(*m_database, QStringLiteral("type='table' AND name="), m_name).value(0);
    if (fields.size() - i < 2 || puvodni.isEmpty() ||
        puvodni.toUpper().contains(QLatin1String("CHECK")) || !erSchemaZapisovatelne(*m_database)) {
        jednotlive();
        return;
    }
    ErNacrtTabulky nacrt(m_name, {puvodni});
    qsizetype pridano = 0;
    const qsizetype zacatek = i;
    const auto zapsat = [&] {
        if (pridano > 0) {
            erZapisDefinici(*m_database, m_name, nacrt.text());
            const QList<CErField> pridane = fields.mid(zacatek, pridano);
            if (erSledovatPridani(*m_database, m_name, pridane))
                erPoznamenejPridane(*m_database, m_name, puvodni, pridane);
        }
        pridano = 0;
    };
    for (; i < fields.size(); ++i) {
        const QString definice = ErColumnDefinition(fields[i]);
        if (erPridaniKontrolujeRadky(definice))
            break;
        try {
            nacrt.run(QStringLiteral("ALTER TABLE ") + erBracketed(m_name) +
                      QStringLiteral(" ADD COLUMN ") + definice);
        } catch (const CDaoException&) {
            zapsat();
            throw;
        }
        ++pridano;
    }
    zapsat();
    jednotlive();
}

void CErTableDef::changeField(const CErFieldChange& change)
{
    if (change.oldName.isEmpty()) {
        CreateField(change.field);
        return;
    }
    CErField pole = GetField(change.oldName);
    const auto prejmenovat = [&] { pole.Rename(change.field.m_strName); };
    if (change.kazdy)
        change.kazdy(prejmenovat);
    else
        prejmenovat();
}

void CErTableDef::changeFieldsByRuns(const QList<CErFieldChange>& changes)
{
    for (qsizetype i = 0; i < changes.size();) {
        if (!changes[i].oldName.isEmpty()) {
            changeField(changes[i++]);
            continue;
        }
        QList<CErField> pridat;
        for (; i < changes.size() && changes[i].oldName.isEmpty(); ++i)
            pridat.append(changes[i].field);
        CreateFields(pridat);
    }
}

void CErTableDef::ChangeFields(const QList<CErFieldChange>& changes)
{
    if (!m_database)
        return;
    const auto jePridani = [](const CErFieldChange& c) { return c.oldName.isEmpty(); };
    const bool pridani = std::any_of(changes.begin(), changes.end(), jePridani);
    const bool prejmenovani = !std::all_of(changes.begin(), changes.end(), jePridani);
    if (m_bNew || changes.size() < 2) {
        for (const CErFieldChange& change : changes)
            changeField(change);
        return;
    }
    const QString puvodni =
        erSchemaTexts(*m_database, QStringLiteral("type='table' AND name="), m_name).value(0);
    if (puvodni.isEmpty() || (pridani && !erPridaniNaMiste(*m_database, puvodni))) {
        changeFieldsByRuns(changes);
        return;
    }
    // The series is worked out on a sketch of the table and its indexes as far as it goes
    // there and written at once; the change it does not take goes through the engine, and the
    // rest is a series again (an error leaves the changes before it). A rename keeps the saved
    // queries' texts and sets them after the other objects, as Rename does.
    qsizetype i = 0;
    const QList<ErTextObjektu> objekty =
        (!prejmenovani || erBezSpoustiAVazeb(*m_database)) && erSchemaZapisovatelne(*m_database)
            ? erObjektyTabulky(*m_database, m_name)
            : QList<ErTextObjektu>();
    if (!objekty.isEmpty() && objekty.first().type == u"table") {
        QStringList definice;
        for (const ErTextObjektu& objekt : objekty)
            definice.append(objekt.sql);
        // The columns added after the last rename, and the table's text before them.
        QList<CErField> pridane;
        QString predPridanymi = objekty.first().sql;
        bool prejmenovano = false;
        QList<ErTextObjektu> zmenene;
        qsizetype hotovo = 0;
        try {
            ErNacrtTabulky nacrt(objekty.first().name, definice);
            const QString tabulka = QStringLiteral("ALTER TABLE ") + erBracketed(m_name);
            for (; hotovo < changes.size(); ++hotovo) {
                const CErFieldChange& zmena = changes[hotovo];
                if (jePridani(zmena)) {
                    const QString definiceSloupce = ErColumnDefinition(zmena.field);
                    if (erPridaniKontrolujeRadky(definiceSloupce) ||
                        !nacrt.zkusit(tabulka + QStringLiteral(" ADD COLUMN ") + definiceSloupce))
                        break;
                    pridane.append(zmena.field);
                    continue;
                }
                // What the sketch refuses, the engine refuses or does in its own words.
                const QString sloupec = nacrt.sloupec(zmena.oldName);
                if (sloupec.isEmpty() ||
                    !nacrt.zkusit(tabulka + QStringLiteral(" RENAME COLUMN ") +
                                  erBracketed(sloupec) + QStringLiteral(" TO ") +
                                  erBracketed(zmena.field.m_strName)))
                    break;
                pridane.clear();
                predPridanymi = nacrt.text();
                prejmenovano = true;
            }
            const QHash<QString, QString> nove = nacrt.texty();
            for (const ErTextObjektu& objekt : objekty) {
                const QString text = nove.value(objekt.name);
                if (text.isEmpty())
                    hotovo = 0;
                if (text != objekt.sql)
                    zmenene.append({objekt.type, objekt.name, text});
            }
        } catch (const CDaoException&) {
            hotovo = 0;
        }
        if (hotovo > 0) {
            if (!zmenene.isEmpty())
                erAroundViews(
                    *m_database, [&] { erZapisTexty(*m_database, zmenene, prejmenovano); }, false);
            if (erSledovatPridani(*m_database, m_name, pridane))
                erPoznamenejPridane(*m_database, m_name, predPridanymi, pridane);
            i = hotovo;
        }
    }
    if (i < changes.size())
        changeField(changes[i]);
    if (i + 1 < changes.size())
        ChangeFields(changes.mid(i + 1));
}

void CErTableDef::DeleteFields(const QStringList& names,
                               const std::function<void(const std::function<void()>&)>& kazdy)
{
    if (!m_database || m_bNew)
        return;
    const QString puvodni =
        erSchemaTexts(*m_database, QStringLiteral("type='table' AND name="), m_name).value(0);
    if (names.isEmpty() || puvodni.isEmpty() || !erDefiniciNaMiste(*m_database, m_name)) {
        for (const QString& name : names)
            kazdy([&] { erZrusitSloupec(*m_database, m_name, name); });
        return;
    }
    QStringList definice{puvodni};
    definice += erSchemaTexts(
        *m_database, QStringLiteral("type='index' AND sql IS NOT NULL AND tbl_name="), m_name);
    ErNacrtTabulky nacrt(m_name, definice);
    QStringList zrusene;
    // The columns the engine let go, with the rows taken out, the definition written once and
    // the rows put back under their own row ids.
    const auto zrusit = [&] {
        if (zrusene.isEmpty())
            return;
        QStringList zbyle{QStringLiteral("[zul_rowid]")};
        {
            QSqlQuery info = m_database->Run(
                CDaoSqlText(QStringLiteral("PRAGMA table_info(") + erBracketed(m_name) + u')'));
            while (info.next()) {
                const QString sloupec = info.value(1).toString();
                if (!zrusene.contains(sloupec, Qt::CaseInsensitive))
                    zbyle.append(erBracketed(sloupec));
            }
        }
        const QString radky = QStringLiteral("temp.[zul_sloupce_radky]");
        const QString vycet = zbyle.join(u", ");
        const QString novy = nacrt.text();
        // The views are set after the other objects as the engine's drop with them set aside
        // leaves them.
        erAroundViews(
            *m_database,
            [&] {
                // Columns without a type: the values come back as they were stored.
                erRun(*m_database,
                      QStringLiteral("CREATE TEMP TABLE [zul_sloupce_radky] (") + vycet + u')');
                erRun(*m_database, QStringLiteral("INSERT INTO ") + radky +
                                       QStringLiteral(" SELECT ") + QStringLiteral("rowid, ") +
                                       zbyle.mid(1).join(u", ") + QStringLiteral(" FROM ") +
                                       erBracketed(m_name));
                QSqlQuery pocet = m_database->Run(
                    CDaoSqlText(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + radky + u')'));
                const bool sRadky = pocet.next() && pocet.value(0).toInt() != 0;
                pocet.finish();
                // Putting rows back into a counter's table would record its numbering where it has
                // none recorded yet (a change by the engine leaves it alone).
                const bool cislovani = erCislovaniZapsano(*m_database, m_name);
                erRun(*m_database, QStringLiteral("DELETE FROM ") + erBracketed(m_name));
                erZapisTexty(*m_database, {{QStringLiteral("table"), m_name, novy}}, true);
                if (sRadky) {
                    // A text stored empty before its column refused it stays, as in a rebuild.
                    erRun(*m_database, QStringLiteral("PRAGMA ignore_check_constraints = ON"));
                    try {
                        erRun(*m_database,
                              QStringLiteral("INSERT INTO ") + erBracketed(m_name) +
                                  QStringLiteral(" (rowid, ") + zbyle.mid(1).join(u", ") +
                                  QStringLiteral(") SELECT ") + vycet + QStringLiteral(" FROM ") +
                                  radky + QStringLiteral(" ORDER BY [zul_rowid]"));
                    } catch (const CDaoException&) {
                        erRun(*m_database, QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
                        throw;
                    }
                    erRun(*m_database, QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
                    if (!cislovani && erCislovaniZapsano(*m_database, m_name)) {
                        CDaoSqlText smazat(
                            QStringLiteral("DELETE FROM sqlite_sequence WHERE name = "));
                        smazat.appendValue(m_name);
                        m_database->Run(smazat).finish();
                    }
                }
                erRun(*m_database, QStringLiteral("DROP TABLE ") + radky);
            },
            false);
    };
    try {
        for (const QString& name : names)
            kazdy([&] {
                nacrt.run(QStringLiteral("ALTER TABLE ") + erBracketed(m_name) +
                          QStringLiteral(" DROP COLUMN ") + erBracketed(name));
                zrusene.append(name);
            });
    } catch (const CDaoException&) {
        zrusit();
        throw;
    }
    zrusit();
}

void CErTableDef::MakeFieldsOptional(const QStringList& names,
                                     const std::function<void(const std::function<void()>&)>& kazdy)
{
    if (!m_database || m_bNew)
        return;
    // Each column is looked up first as GetField does; the table is built anew once for all.
    QList<ErZmenaSloupce> zmeny;
    const auto prestavet = [&] {
        if (!zmeny.isEmpty())
            kazdy([&] { erRebuildTable(*m_database, m_name, zmeny); });
    };
    for (const QString& name : names) {
        try {
            zmeny.append({GetField(name).m_strName, false, true});
        } catch (const CDaoException&) {
            prestavet();
            throw;
        }
    }
    prestavet();
}

void CErTableDef::DeleteField(const QString& name)
{
    if (!m_database || m_bNew)
        return;
    // The engine checks the data set's whole schema twice and reads it anew when a column
    // goes; for a table of few rows, taking them out and putting them back costs less.
    if (erMaloRadku(*m_database, m_name)) {
        DeleteFields({name}, [](const std::function<void()>& zrusit) { zrusit(); });
        return;
    }
    erZrusitSloupec(*m_database, m_name, name);
}

void CErTableDef::DeleteIndex(const QString& name)
{
    if (!m_database || m_bNew)
        return;
    erRun(*m_database, QStringLiteral("DROP INDEX ") + erBracketed(name));
}

CErField CErTableDef::GetField(const QString& name)
{
    CErField field;
    if (!m_database || m_bNew)
        return field;
    const QString original =
        erSchemaTexts(*m_database, QStringLiteral("type='table' AND name="), m_name).value(0);
    QSqlQuery info = m_database->Run(
        CDaoSqlText(QStringLiteral("PRAGMA table_info(") + erBracketed(m_name) + u')'));
    while (info.next()) {
        const QString column = info.value(1).toString();
        if (column.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        field.m_strName = column;
        field.m_nType = erTypeOfSqlite(info.value(2).toString(), field.m_lSize);
        field.m_lAttributes = field.m_nType == kErText ? 32 : 33;
        field.m_bRequired = info.value(3).toInt() != 0 || info.value(5).toInt() != 0;
        field.m_bAllowZeroLength =
            field.m_nType == kErText && !original.contains(erZeroLengthCheck(column));
        field.m_database = m_database;
        field.m_table = m_name;
        return field;
    }
    throw CDaoException(CDaoException::kItemNotFound, QStringLiteral("QSQLITE"),
                        QStringLiteral("no such column: ") + m_name + u'.' + name);
}

namespace {

QString erIndexStatement(const QString& table, const CErIndex& index)
{
    QStringList columns;
    for (const CErIndexField& field : index.m_fields)
        columns.append(erBracketed(field.m_strName) +
                       (field.m_bDescending ? QStringLiteral(" DESC") : QString()));
    return QStringLiteral("CREATE ") +
           (index.m_bUnique || index.m_bPrimary ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX ") + erBracketed(index.m_strName) + QStringLiteral(" ON ") +
           erBracketed(table) + QStringLiteral(" (") + columns.join(u", ") + u')';
}

} // namespace

void CErTableDef::CreateIndex(CErIndex& index)
{
    if (m_database) {
        if (m_bNew)
            m_newIndexes.append(index);
        else
            erRun(*m_database, erIndexStatement(m_name, index));
    }
    index.m_fields.clear();
    index.m_nFields = 0;
}

void CErTableDef::Close()
{
    if (!m_database)
        return;
    CDaoODBCDatabase* database = m_database;
    const bool novy = m_bNew;
    const QString name = m_name;
    const QList<CErField> fields = m_newFields;
    const QList<CErIndex> indexes = m_newIndexes;
    m_database = nullptr;
    m_bNew = false;
    m_name.clear();
    m_newFields.clear();
    m_newIndexes.clear();
    if (!novy)
        return;
    // A primary index of a new table is its key, as the tables of a new data set have it.
    QStringList definitions;
    for (const CErField& field : fields)
        definitions.append(ErColumnDefinition(field));
    for (const CErIndex& index : indexes)
        if (index.m_bPrimary) {
            QStringList key;
            for (const CErIndexField& field : index.m_fields)
                key.append(erBracketed(field.m_strName));
            definitions.append(QStringLiteral("PRIMARY KEY (") + key.join(u", ") + u')');
        }
    erRun(*database, QStringLiteral("CREATE TABLE ") + erBracketed(name) + QStringLiteral(" (") +
                         definitions.join(u", ") + u')');
    for (const CErIndex& index : indexes)
        if (!index.m_bPrimary)
            erRun(*database, erIndexStatement(name, index));
}

CErQueryDef::~CErQueryDef()
{
    try {
        Close();
    } catch (const CDaoException&) {
    }
}

void CErQueryDef::SetSQL(const QString& sql)
{
    if (m_database)
        m_sql = sql;
}

void CErQueryDef::Close()
{
    if (!m_database)
        return;
    CDaoODBCDatabase* database = m_database;
    const bool novy = m_bNew;
    const QString name = m_name;
    const QString sql = m_sql;
    m_database = nullptr;
    m_bNew = false;
    m_name.clear();
    m_sql.clear();
    if (novy)
        erRun(*database,
              QStringLiteral("CREATE VIEW ") + erBracketed(name) + QStringLiteral(" AS ") + sql);
}

bool CErDatabase::Exists(const QString& kind, const QString& name) const
{
    CDaoSqlText sql(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type="));
    sql.appendValue(kind);
    sql += QStringLiteral(" AND name=");
    sql.appendValue(name);
    QSqlQuery query = m_database->Run(sql);
    return query.next();
}

void CErDatabase::OpenTableDef(CErTableDef& table, const QString& name) const
{
    table.Close();
    if (!Exists(QStringLiteral("table"), name))
        return;
    table.m_database = m_database;
    table.m_name = name;
}

void CErDatabase::CreateTableDef(CErTableDef& table, const QString& name) const
{
    table.Close();
    if (Exists(QStringLiteral("table"), name))
        return;
    table.m_database = m_database;
    table.m_name = name;
    table.m_bNew = true;
}

void CErDatabase::CreateQueryDef(CErQueryDef& query, const QString& name) const
{
    query.Close();
    if (Exists(QStringLiteral("view"), name))
        return;
    query.m_database = m_database;
    query.m_name = name;
    query.m_bNew = true;
}

void CErDatabase::DeleteTableDef(const QString& name) const
{
    erRun(*m_database, QStringLiteral("DROP TABLE ") + erBracketed(name));
}

void CErDatabase::DeleteQueryDef(const QString& name) const
{
    erRun(*m_database, QStringLiteral("DROP VIEW ") + erBracketed(name));
}

void CErDatabase::Execute(const QString& sql) const
{
    erRun(*m_database, sql);
}

void CErRelation::AddField(const QString& name, const QString& foreignName)
{
    m_fields.append({name, foreignName});
}

namespace {

constexpr qint32 kErRelationNotEnforced = 2;

void erEnsureRelationTable(CDaoODBCDatabase& database)
{
    erRun(database, QStringLiteral("CREATE TABLE IF NOT EXISTS [ER_RELACE] ([nazev] VARCHAR(64) "
                                   "NOT NULL COLLATE NOCASE PRIMARY KEY, [tabulka] VARCHAR(64) NOT "
                                   "NULL, [cizi_tabulka] VARCHAR(64) NOT NULL, [atributy] INT NOT "
                                   "NULL DEFAULT 0, [pole] TEXT NOT NULL)"));
}

} // namespace

void CErDatabase::CreateRelation(const CErRelation& relation) const
{
    erEnsureRelationTable(*m_database);
    {
        CDaoSqlText hledat(QStringLiteral("SELECT 1 FROM [ER_RELACE] WHERE nazev="));
        hledat.appendValue(relation.m_strName);
        if (m_database->Run(hledat).next())
            throw CDaoException(3012, QStringLiteral("QSQLITE"),
                                QStringLiteral("relation ") + relation.m_strName +
                                    QStringLiteral(" already exists"));
    }
    QStringList podminka, pole;
    for (const auto& [nazev, cizi] : relation.m_fields) {
        podminka.append(QStringLiteral("r.") + erBracketed(nazev) + QStringLiteral(" = f.") +
                        erBracketed(cizi));
        pole.append(nazev + u'=' + cizi);
    }
    if ((relation.m_lAttributes & kErRelationNotEnforced) == 0 && !podminka.isEmpty()) {
        // The rows that would break the relation refuse it, as the engine refuses them.
        QSqlQuery sirotci = m_database->Run(
            CDaoSqlText(QStringLiteral("SELECT 1 FROM ") + erBracketed(relation.m_strForeignTable) +
                        QStringLiteral(" f WHERE NOT EXISTS (SELECT 1 FROM ") +
                        erBracketed(relation.m_strTable) + QStringLiteral(" r WHERE ") +
                        podminka.join(QStringLiteral(" AND ")) + QStringLiteral(") LIMIT 1")));
        if (sirotci.next())
            throw CDaoException(3201, QStringLiteral("QSQLITE"),
                                QStringLiteral("rows of ") + relation.m_strForeignTable +
                                    QStringLiteral(" have no related row in ") +
                                    relation.m_strTable);
    }
    CDaoSqlText vlozit(QStringLiteral("INSERT INTO [ER_RELACE] (nazev, tabulka, cizi_tabulka, "
                                      "atributy, pole) VALUES ("));
    vlozit.appendValue(relation.m_strName);
    vlozit += QStringLiteral(", ");
    vlozit.appendValue(relation.m_strTable);
    vlozit += QStringLiteral(", ");
    vlozit.appendValue(relation.m_strForeignTable);
    vlozit += QStringLiteral(", ");
    vlozit.appendValue(relation.m_lAttributes);
    vlozit += QStringLiteral(", ");
    vlozit.appendValue(pole.join(u';'));
    vlozit += QStringLiteral(")");
    m_database->Execute(vlozit);
}

void CErDatabase::DeleteRelation(const QString& name) const
{
    if (Exists(QStringLiteral("table"), QStringLiteral("ER_RELACE"))) {
        CDaoSqlText hledat(QStringLiteral("SELECT 1 FROM [ER_RELACE] WHERE nazev="));
        hledat.appendValue(name);
        if (m_database->Run(hledat).next()) {
            CDaoSqlText smazat(QStringLiteral("DELETE FROM [ER_RELACE] WHERE nazev="));
            smazat.appendValue(name);
            m_database->Execute(smazat);
            return;
        }
    }
    throw CDaoException(CDaoException::kItemNotFound, QStringLiteral("QSQLITE"),
                        QStringLiteral("no such relation: ") + name);
}
