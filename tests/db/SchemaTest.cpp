/*
 * Creates data set databases on disk and checks what they hold against the program's own
 * description of the schema. The NewDataSetTest fixture builds a new file for each test. The
 * structural tests then read it through SqlConnection, which goes around the recordset layer, so
 * an error in that layer can't hide an error in the file. Other tests go through CDaoODBCDatabase
 * and the recordsets to check generated ids and the number and order of bound columns. The rest
 * cover creation that must refuse or clean up, and the classifying of stored version numbers.
 */
#include "db/recordsets/Schema.h"

#include "DaoTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/VerzeDat.h"
#include "support/CiziSoubory.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A plain SQLite connection to a data set file, independent of the recordset layer.
class SqlConnection
{
public:
    explicit SqlConnection(const QString& path)
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // Qt keeps connections in a registry by name, so a name from a fresh UUID lets several of
        // these objects exist at once without replacing one another or the default connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.open();
    }
    ~SqlConnection()
    {
        // The handle is a temporary that is gone by the end of this statement; removeDatabase on
        // the next line needs that, because Qt warns about a connection still in use. For the same
        // reason a QSqlQuery taken from this object should be destroyed before it, as happens when
        // the query is declared later in the same scope.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    // Values are bound to the question marks in list order. A failing statement doesn't throw: its
    // error text is kept for run(), and the query comes back inactive, so next() on it gives
    // false.
    QSqlQuery query(const QString& text, const QVariantList& values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(text);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            m_lastError = query.lastError().text();
        return query;
    }
    bool run(const QString& text, const QVariantList& values = {}) const
    {
        // Success is judged by the error text being empty, and query() sets that text only on
        // failure. Without this clearing, a refused insert would make the next good statement look
        // failed too.
        m_lastError.clear();
        query(text, values);
        return m_lastError.isEmpty();
    }

private:
    QString m_name;
    // Mutable because query() and run() are const, yet have to leave the error of the last failure
    // here.
    mutable QString m_lastError;
};

class NewDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateDataSetDatabase(m_path); }

    TempFolder m_folder;
    // Initialised from m_folder, so it must stay declared after it: members are built in the order
    // of declaration.
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
};

// Declared type, NOT NULL flag and primary-key position of each column, in table order.
struct ColumnReadBack
{
    QString name;
    QString type;
    bool notNull = false;
    // Counted from 1 in the order of the key, with 0 for a column outside the primary key.
    int pk = 0;
};

QList<ColumnReadBack> tableInfo(const SqlConnection& sql, const QString& name)
{
    QList<ColumnReadBack> columns;
    QSqlQuery info = sql.query(QStringLiteral("PRAGMA table_info([%1])").arg(name));
    while (info.next())
        columns.append({info.value(1).toString(), info.value(2).toString(), info.value(3).toBool(),
                        info.value(5).toInt()});
    return columns;
}

TEST_F(NewDataSetTest, EveryTableAndViewHasItsColumnsInBindingOrder)
{
    SqlConnection sql(m_path);
    const SchemaDescription& schema = CurrentSchema();
    for (const SchemaTable& table : schema.tables) {
        SCOPED_TRACE(table.name.toStdString());
        const QList<ColumnReadBack> columns = tableInfo(sql, table.name);
        // Has to be an ASSERT: the loop below indexes both lists with the same i, and would read
        // past the end of the shorter one if the sizes differed.
        ASSERT_EQ(columns.size(), table.columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].name, table.columns[i].name);
            // Only texts with a width have a declared type that is compared here: a width of 30
            // must read back as VARCHAR(30).
            if (table.columns[i].type == CDaoColumnType::Text && table.columns[i].width > 0) {
                EXPECT_EQ(columns[i].type,
                          QStringLiteral("VARCHAR(%1)").arg(table.columns[i].width));
            }
            // The key is the primary key, or (with a numbering column) a unique index.
            const bool inKey = table.key.contains(columns[i].name);
            // Without a numbering column, pk must follow the order of the key and not that of the
            // table: for a key (b, a), column b reads 1, a reads 2 and the others 0. With one,
            // that column alone reads 1, even where the key has further columns.
            if (table.identity.isEmpty())
                EXPECT_EQ(columns[i].pk, inKey ? table.key.indexOf(columns[i].name) + 1 : 0);
            else
                EXPECT_EQ(columns[i].pk, columns[i].name == table.identity ? 1 : 0);
        }
    }
    for (const SchemaView& view : schema.views) {
        SCOPED_TRACE(view.name.toStdString());
        const QList<ColumnReadBack> columns = tableInfo(sql, view.name);
        ASSERT_EQ(columns.size(), view.columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i)
            EXPECT_EQ(columns[i].name, view.columns[i].name);
        // The view's query runs.
        EXPECT_TRUE(sql.run(QStringLiteral("SELECT * FROM [%1]").arg(view.name)));
    }
    // The loops above would miss a table or view that the description doesn't know, so the totals
    // are compared too. The filter leaves out SQLite's internal objects, such as sqlite_sequence,
    // which would raise the count of tables.
    QSqlQuery objects = sql.query(QStringLiteral(
        "SELECT type, COUNT(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%' GROUP BY type"));
    QMap<QString, int> counts;
    while (objects.next())
        counts[objects.value(0).toString()] = objects.value(1).toInt();
    EXPECT_EQ(counts.value(QStringLiteral("table")), schema.tables.size());
    EXPECT_EQ(counts.value(QStringLiteral("view")), schema.views.size());
}

TEST_F(NewDataSetTest, HoldsTheVersionInWriteAheadMode)
{
    SqlConnection sql(m_path);
    QSqlQuery version = sql.query(QStringLiteral("SELECT [verze], [heslo] FROM [STAV_DATABAZE]"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.value(0).toInt(), 1000);
    EXPECT_TRUE(version.value(1).isNull());
    // The version table must hold exactly one row.
    EXPECT_FALSE(version.next());

    QSqlQuery mode = sql.query(QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
    // Nothing of the building is left beside the file.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral(".new")),
              QStringList());
}

TEST_F(NewDataSetTest, AnExistingFileIsNeitherReplacedNorChanged)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    EXPECT_THROW(CreateDataSetDatabase(other), CDaoException);
    // The second case is a valid data set, so the refusal depends on the file being there and not
    // on what it contains.
    EXPECT_THROW(CreateDataSetDatabase(m_path), CDaoException);
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
    // The exact list also shows that neither refused creation left a temporary or journal file.
    // entryList sorts by name by default, hence this order.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("other.db"), QStringLiteral("zulpas.db")}));
}

TEST(NewDataSet, AFolderThatDoesNotExistLeavesNothingBehind)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("missing/zulpas.db"));
    // The parent folder is missing, so creation must throw; it may not make the folder and carry
    // on.
    EXPECT_THROW(CreateDataSetDatabase(path), CDaoException);
    EXPECT_FALSE(QFile::exists(path));
}

// A value for a key column that fits its type.
QVariant keyValue(const CDaoColumnInfo& column)
{
    // The type of the QVariant matters beyond the insert: the key test below recognises whole
    // numbers by QMetaType::Int and changes those alone to get a different key.
    switch (column.type) {
    case CDaoColumnType::DateTime:
        return QStringLiteral("2009-03-01");
    case CDaoColumnType::Text:
    case CDaoColumnType::Memo:
        return QStringLiteral("A");
    default:
        return 1;
    }
}

TEST_F(NewDataSetTest, EveryKeyRejectsASecondRowWithTheSameKey)
{
    SqlConnection sql(m_path);
    for (const SchemaTable& table : CurrentSchema().tables) {
        // A table described without a key has no duplicates to refuse.
        if (table.key.isEmpty())
            continue;
        SCOPED_TRACE(table.name.toStdString());
        QStringList columns;
        QStringList marks;
        QVariantList values;
        for (const QString& name : table.key) {
            columns.append(u'[' + name + u']');
            marks.append(QStringLiteral("?"));
            // The pointer from column() is dereferenced unchecked, so each name in a key must be
            // the name of a column of the same table.
            values.append(keyValue(*table.column(name)));
        }
        const QString insert = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                   .arg(table.name, columns.join(u','), marks.join(u','));
        // Only key columns are given values, so this insert also shows that the other columns can
        // be left out. The same statement run again must then fail on the key alone.
        EXPECT_TRUE(sql.run(insert, values));
        EXPECT_FALSE(sql.run(insert, values));
        // Every key column is required; a numbering column takes the next number instead.
        for (qsizetype i = 0; i < table.key.size(); ++i) {
            if (table.key[i] == table.identity)
                continue;
            // For a key of two whole numbers the stored row is (1, 1), and the rows tried are
            // (NULL, 2) and then (2, NULL). Each starts again from values, so one NULL doesn't
            // carry over into the next try.
            QVariantList withNull = values;
            withNull[i] = QVariant();
            // Another key of its own, so that only the missing value can refuse the row.
            for (qsizetype j = 0; j < table.key.size(); ++j) {
                if (table.key[j] == table.identity)
                    withNull[j] = QVariant();
                else if (j != i && withNull[j].typeId() == QMetaType::Int)
                    withNull[j] = 2;
            }
            EXPECT_FALSE(sql.run(insert, withNull)) << table.key[i].toStdString();
        }
    }
}

TEST_F(NewDataSetTest, NumbersGivenByTheDatabaseAreNeverGivenAgain)
{
    CDaoODBCDatabase database(nullptr);
    database.Open(m_path, false, false);
    const auto addBatch = [&database] {
        CDaoUzivReldpDavka batch(&database);
        // The calls depend on their order: AddNewWithId starts the row and returns a sequence
        // value, the fields are filled, Update writes the row, and only then can GetNewId turn
        // that sequence value into the id.
        const qint32 sequence =
            batch.AddNewWithId(true, true, &database, 1, batch.m_ddavka_reldp_id);
        batch.m_firma_id = 1;
        batch.m_uzivatel_id = 7;
        batch.m_info_davka = 3;
        batch.Update();
        return batch.GetNewId(1, sequence, batch.m_ddavka_reldp_id);
    };
    const qint32 first = addBatch();
    const qint32 second = addBatch();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);

    // The sheets of a batch carry the id read back after the insert.
    CDaoPracReldpListek sheet(&database);
    const qint32 sequence = sheet.AddNewWithId(true, true, &database, 1, sheet.m_llistek_reldp_id);
    sheet.m_firma_id = 1;
    sheet.m_pracovnik_id = 42;
    sheet.m_davka_reldp_id = second;
    sheet.Update();
    EXPECT_GT(sheet.GetNewId(1, sequence, sheet.m_llistek_reldp_id), 0);

    // Deletes the row with the highest id, the case that tells the two ways of numbering apart.
    // With ids 1 and 2 given and 2 deleted, SQLite's plain numbering, one above the highest
    // present, would give 2 again; the check below demands more than 2.
    database.Execute(CDaoSqlText(
        QStringLiteral("DELETE FROM [UZIV_RELDP_DAVKA] WHERE [ddavka_reldp_id]=%1").arg(second)));
    EXPECT_GT(addBatch(), second);
}

// Column counts as the table descriptions state them.
struct BoundCount
{
    const char* recordset;
    // A function and not a number, so that each recordset is built inside the loop, under the
    // trace that names it.
    std::function<qsizetype()> count;
    qsizetype expected;
};

template <class Recordset, class... Arguments>
std::function<qsizetype()> bound(Arguments... arguments)
{
    // The recordset gets a null database, so its columns must be describable without a connection.
    // The arguments are captured by copy because the function runs after bound() has returned.
    return [=] {
        Recordset recordset(nullptr, arguments...);
        return recordset.DescribeColumns().size();
    };
}

TEST(SchemaBindings, RecordsetsBindTheColumnCountsOfTheirTables)
{
    const BoundCount counts[] = {
        {"CDaoFirma", bound<CDaoFirma>(), 14},
        {"CDaoFirmaStav", bound<CDaoFirmaStav>(), 3},
        {"CDaoVyberFirmy", bound<CDaoVyberFirmy>(), 7},
        {"CDaoUzivatel", bound<CDaoUzivatel>(), 25},
        {"CDaoUzivStart", bound<CDaoUzivStart>(), 7},
        {"CDaoOrganizaceStart", bound<CDaoOrganizaceStart>(), 3},
        {"CDaoUtvar", bound<CDaoUtvar>(), 20},
        {"CDaoPrac", bound<CDaoPrac>(), 44},
        {"CDaoPracJmeno", bound<CDaoPracJmeno>(), 9},
        {"CDaoPojistitel", bound<CDaoPojistitel>(), 17},
        {"CDaoPracNeprit", bound<CDaoPracNeprit>(), 18},
        {"CDaoPracReldpData", bound<CDaoPracReldpData>(), 34},
        {"CDaoPracRELDP09DataPoj", bound<CDaoPracRELDP09DataPoj>(), 64},
        {"CDaoVyberPLMedia", bound<CDaoVyberPLMedia>(), 33},
        {"CDaoVyberSBMedia", bound<CDaoVyberSBMedia>(), 44},
    };
    for (const BoundCount& count : counts) {
        SCOPED_TRACE(count.recordset);
        EXPECT_EQ(count.count(), count.expected);
    }
    const SchemaDescription& schema = CurrentSchema();
    // These names are checked in the schema description alone; no database is opened for them.
    const std::pair<const char*, qsizetype> tables[] = {{"STRED_ROZPOCET", 24},
                                                        {"TARIFNI_TRIDA_H", 40},
                                                        {"POPIS_SLOZKA_H", 28},
                                                        {"STAV_KONFIG", 39},
                                                        {"STAV_MES_DAN", 24},
                                                        {"STAV_OZP", 28},
                                                        {"ZSEST_UZIV_SEST", 87},
                                                        {"PRIJMY", 40},
                                                        {"PPOMER", 57},
                                                        {"ZSEST_MLPRACOV", 33},
                                                        {"ZSEST_MLPOMERY", 30},
                                                        {"ZSEST_MLMESICE", 19},
                                                        {"PPOMER_DOV_ROK", 34},
                                                        {"PPOMER_MES", 34},
                                                        {"MZDA", 22},
                                                        {"DAN", 21},
                                                        {"NEPRIT", 36},
                                                        {"SRAZKA", 30},
                                                        {"SESTAVY_ULST", 12 + 1},
                                                        {"ZSEST_PLATBY_CR", 51 + 6},
                                                        {"ZSEST_VYPL_LISTKY", 6 + 1}};
    for (const auto& [name, expected] : tables) {
        SCOPED_TRACE(name);
        // Stops the test at an unknown name, before the next line dereferences the pointer.
        ASSERT_NE(schema.table(QString::fromLatin1(name)), nullptr);
        EXPECT_EQ(schema.table(QString::fromLatin1(name))->columns.size(), expected);
    }
    const std::pair<const char*, qsizetype> views[] = {{"VYBERSESTAVY", 29},
                                                       {"VYBERPRACOVNIKY", 58},
                                                       {"KROKUJPRACOVNIKY", 20},
                                                       {"VYBERUCMEDIA", 37}};
    for (const auto& [name, expected] : views) {
        SCOPED_TRACE(name);
        ASSERT_NE(schema.view(QString::fromLatin1(name)), nullptr);
        EXPECT_EQ(schema.view(QString::fromLatin1(name))->columns.size(), expected);
    }
}

// On Oracle two registration columns follow the others; reached here through the real ODBC
// driver manager with the SQLite driver standing in for the server.
TEST_F(NewDataSetTest, OracleBindsTheRegistrationColumnsLast)
{
    // Declared before the database, so it outlives it and can record during the whole life of the
    // connection.
    RecordingHandler handler;
    CDaoODBCDatabase database(nullptr);
    database.OpenConnection(QStringLiteral("oracle"), false, false,
                            QStringLiteral("ODBC;DRIVER=SQLite3;Database=") + m_path, 6);
    // The bindings under test belong to kind 6; had the connection opened as another kind, the
    // counts below would say nothing about it.
    ASSERT_EQ(database.GetDatabaseKind(), 6);
    CDaoPojistitel pojistitel(&database);
    CDaoPracNeprit neprit(&database);
    const QList<CDaoColumnInfo> pojistitelColumns = pojistitel.DescribeColumns();
    const QList<CDaoColumnInfo> nepritColumns = neprit.DescribeColumns();
    // Two more than the 17 and 18 that the same recordsets bind without a database in the test
    // above. The ASSERTs also guard the fixed indexes used below.
    ASSERT_EQ(pojistitelColumns.size(), 19);
    ASSERT_EQ(nepritColumns.size(), 20);
    EXPECT_EQ(pojistitel.m_nFields, 19);
    EXPECT_EQ(pojistitelColumns[17].name, QStringLiteral("reg_datum"));
    EXPECT_EQ(pojistitelColumns[18].name, QStringLiteral("reg_logid"));
    EXPECT_EQ(nepritColumns[19].name, QStringLiteral("reg_logid"));
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_TRUE(handler.statements.isEmpty());
}

TEST(VerzeDat, ClassifiesStoredVersions)
{
    struct Case
    {
        quint16 verze;
        bool testData;
        bool testProgram;
        quint8 expected;
    };
    // Data and program must agree on the test flag: 1000 gives 4 when only one of them has it, and
    // 0 when both or neither do. Several rows sit side by side to fix the borders between results,
    // as with 703, 704 and 705, which give 1, 2 and 3.
    const Case cases[] = {
        {1000, false, false, 0}, {704, true, false, 4}, // 10704 opened by a release build
        {1000, false, true, 4},  {1000, true, true, 0}, // 11000 opened by a pre-release build
        {703, false, false, 1},  {702, false, false, 1}, {704, false, false, 2},
        {705, false, false, 3},  {706, false, false, 3}, {499, false, false, 3},
        {500, false, false, 2},  {501, false, false, 3}, {599, false, false, 3},
        {805, false, false, 2},  {807, false, false, 3}, {910, false, false, 2},
        {911, false, false, 3},  {999, false, false, 2}, {1001, false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verze);
        EXPECT_EQ(CompareVerze(c.verze, 1000, c.testData, c.testProgram), c.expected);
    }
    // Versions above 1000 that the program does not know yet are upgraded by a newer one.
    EXPECT_EQ(CompareVerze(1005, 1010, false, false), 1);
}

} // namespace

TEST(NewDataSet, TheLeftoversOfAnInterruptedCreationAreRemoved)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    // What a creation leaves when the program ends while it builds: the temporary database with
    // its journal files. Files of other names are not touched, also ones that look like a
    // leftover (another data set's, the clerk's copies, a subfolder).
    const QString building = path + QStringLiteral(".0b6e3f2a-1c4d-4e5f-8a9b-0c1d2e3f4a5b.new");
    CDaoODBCDatabase::Create(building);
    for (const QString& file :
         QStringList{building + QStringLiteral("-wal"), building + QStringLiteral("-shm"),
                     building + QStringLiteral("-journal")}) {
        QFile leftover(file);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half written");
    }
    // Each name misses the pattern of a leftover in one way: another data set's prefix, no UUID
    // before .new (twice), an extra ending after it, or a place in a subfolder.
    const CiziSoubory cizi(
        folder.path(),
        {QStringLiteral("jina.db.x.new"), QStringLiteral("zulpas.db.kopie.new"),
         QStringLiteral("zulpas.db.stara.new-journal"),
         QStringLiteral("zulpas.db.0b6e3f2a-1c4d-4e5f-8a9b-0c1d2e3f4a5b.new.txt"),
         QStringLiteral("zaloha/zulpas.db.0b6e3f2a-1c4d-4e5f-8a9b-0c1d2e3f4a5b.new")});
    CreateDataSetDatabase(path);
    EXPECT_EQ(cizi.Zmenene(), QStringList());
    // The pattern would match the temporary database and its three journal files, so any of them
    // left behind would show up here. The copy in the subfolder isn't listed, because entryList
    // doesn't descend; the check above covers it.
    EXPECT_EQ(
        QDir(folder.path()).entryList({QStringLiteral("*0b6e3f2a*")}, QDir::Files),
        QStringList{QStringLiteral("zulpas.db.0b6e3f2a-1c4d-4e5f-8a9b-0c1d2e3f4a5b.new.txt")});
}
