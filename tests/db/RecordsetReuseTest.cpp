// What a recordset and the desktop kind's connection keep from one statement to the next (the
// recordset's description, the statements prepared on SQLite, the page cache, the width index)
// must never stand in for what has changed since.

#include "DaoTestSupport.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/TextWidthRule.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace {

class RecordsetReuseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = createDataSet(folder);
        database.Open(path, false, false);
    }

    void addRow(qint32 id, qint16 kod, const QString& nazev)
    {
        database.RunWrite(QStringLiteral("INSERT INTO TEST_ROW (id, firma_id, kod, nazev) "
                                         "VALUES (?, 1, ?, ?)"),
                          {id, int(kod), nazev});
    }

    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

// A table class whose bindings the caller changes between opens of the same object.
class ChangingRow : public CDaoODBCRecordset
{
public:
    explicit ChangingRow(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = 3;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[TEST_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("id", m_id);
        if (narrow)
            return;
        fx.Short("kod", m_kod);
        fx.Text("nazev", m_nazev, 10);
    }

    bool narrow = false;
    qint32 m_id = 0;
    qint16 m_kod = 0;
    QString m_nazev;
};

} // namespace

TEST_F(RecordsetReuseTest, OneRecordsetFollowsItsBindingsFilterAndSortFromOpenToOpen)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(2, 20, QStringLiteral("b"));
    struct Case
    {
        bool narrow;
        const char* filter;
        const char* sort;
        const char* statement;
        qint32 id;
        qint16 kod; // the member after the open: a narrow open leaves it as it was
        const char* nazev;
    };
    const Case cases[] = {
        {false, "", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW]", 1, 10, "a"},
        {true, "", "[id] DESC", "SELECT [id],rowid FROM [TEST_ROW] ORDER BY [id] DESC", 2, 10, "a"},
        {false, "[kod]=20", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW] WHERE [kod]=20", 2,
         20, "b"},
        {true, "[kod]=10", "", "SELECT [id],rowid FROM [TEST_ROW] WHERE [kod]=10", 1, 20, "b"},
        {false, "", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW]", 1, 10, "a"},
    };
    ChangingRow rs(&database);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        rs.narrow = c.narrow;
        rs.m_strFilter = CDaoSqlText(c.filter);
        rs.m_strSort = QString::fromLatin1(c.sort);
        rs.Open();
        EXPECT_EQ(rs.GetSQL().text(), QString::fromLatin1(c.statement));
        EXPECT_EQ(rs.DescribeColumns().size(), c.narrow ? 1 : 3);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.m_id, c.id);
        EXPECT_EQ(rs.m_kod, c.kod);
        EXPECT_EQ(rs.m_nazev, QString::fromLatin1(c.nazev));
        rs.Close();
    }
    // An edit after the shape changed writes the columns of the shape it was opened with.
    rs.narrow = false;
    rs.m_strFilter = CDaoSqlText(QStringLiteral("[id]=2"));
    rs.m_strSort.clear();
    rs.Open();
    rs.Edit();
    rs.m_nazev = QStringLiteral("c");
    rs.Update();
    EXPECT_EQ(SideConnection(path).value("SELECT nazev FROM TEST_ROW WHERE id=2").toString(), "c");
}

// The description one object of a class kept serves the next object of the class, which
// lies elsewhere: each loads its own members.
TEST_F(RecordsetReuseTest, EachObjectOfAClassLoadsItsOwnMembers)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(2, 20, QStringLiteral("b"));
    ChangingRow prvni(&database);
    prvni.Open();
    auto druhy = std::make_unique<ChangingRow>(&database);
    druhy->m_strFilter = CDaoSqlText(QStringLiteral("[id]=2"));
    druhy->Open();
    ASSERT_FALSE(druhy->IsEOF());
    EXPECT_EQ(druhy->m_kod, 20);
    EXPECT_EQ(druhy->m_nazev, QStringLiteral("b"));
    EXPECT_EQ(prvni.m_kod, 10);
    EXPECT_EQ(prvni.m_nazev, QStringLiteral("a"));
    prvni.MoveNext();
    EXPECT_EQ(prvni.m_kod, 20);
    druhy.reset();
    // A narrow object after them describes its own shape.
    ChangingRow treti(&database);
    treti.narrow = true;
    treti.Open();
    EXPECT_EQ(treti.GetSQL().text(), QStringLiteral("SELECT [id],rowid FROM [TEST_ROW]"));
    EXPECT_EQ(treti.m_id, 1);
    EXPECT_EQ(treti.m_kod, 0);
}

namespace {

// A table class that binds one member to the column its caller names.
class NamedColumnRow : public CDaoODBCRecordset
{
public:
    NamedColumnRow(CDaoODBCDatabase* database, const char* column)
        : CDaoODBCRecordset(database), column(column)
    {
        m_nFields = 1;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[TEST_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override { fx.Long(column, m_value); }

    const char* column;
    qint32 m_value = 0;
};

// A table class whose member lies outside the object, in storage of its own.
class OutsideRow : public CDaoODBCRecordset
{
public:
    explicit OutsideRow(CDaoODBCDatabase* database)
        : CDaoODBCRecordset(database), kod(std::make_unique<qint16>(0))
    {
        m_nFields = 1;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[TEST_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override { fx.Short("kod", *kod); }

    std::unique_ptr<qint16> kod;
};

} // namespace

// A class's objects share what the class described, but each open binds what its own object
// binds: the same member of the same type under another column name, and members that lie
// elsewhere for every object.
TEST_F(RecordsetReuseTest, EachOpenBindsTheColumnsAndMembersItsObjectNames)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(2, 20, QStringLiteral("b"));
    // The first row (id 1, kod 10) read through the one member, named as the case says.
    const struct
    {
        const char* column;
        const char* statement;
        qint32 value;
    } cases[] = {
        {"id", "SELECT [id],rowid FROM [TEST_ROW]", 1},
        {"kod", "SELECT [kod],rowid FROM [TEST_ROW]", 10},
        {"id", "SELECT [id],rowid FROM [TEST_ROW]", 1},
    };
    NamedColumnRow one(&database, "id");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        one.column = c.column;
        one.Open();
        EXPECT_EQ(one.GetSQL().text(), QString::fromLatin1(c.statement));
        EXPECT_EQ(one.m_value, c.value);
        one.Close();
        // A new object of the class after it, named the same way.
        NamedColumnRow next(&database, c.column);
        next.Open();
        EXPECT_EQ(next.GetSQL().text(), QString::fromLatin1(c.statement));
        EXPECT_EQ(next.m_value, c.value);
    }

    // More objects than the shapes a class keeps, each member in storage of its own: object i
    // reads the row of id i % 2 + 1 (kod 10 or 20) into its own member, and the first object
    // still loads its own member when it moves on after all the others.
    std::vector<std::unique_ptr<OutsideRow>> rows;
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_unique<OutsideRow>(&database);
        row->m_strFilter = CDaoSqlText(i % 2 ? QStringLiteral("[id]=2") : QStringLiteral("[id]=1"));
        row->Open();
        rows.push_back(std::move(row));
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(*rows[std::size_t(i)]->kod, i % 2 ? 20 : 10) << "object " << i;
    OutsideRow& first = *rows.front();
    first.Close();
    first.m_strFilter.clear();
    first.m_strSort = QStringLiteral("[id] DESC");
    first.Open();
    EXPECT_EQ(*first.kod, 20);
    first.MoveNext();
    EXPECT_EQ(*first.kod, 10);
    EXPECT_EQ(*rows[1]->kod, 20);
}

// Whether a name is a table (and its rows carry a row id to write them by) belongs to one open
// of the database: the same objects opened on another file ask again.
TEST_F(RecordsetReuseTest, AReopenedDatabaseIsAskedAgainWhetherTheNameIsATable)
{
    addRow(1, 10, QStringLiteral("a"));
    ChangingRow rs(&database);
    rs.Open();
    EXPECT_TRUE(rs.CanUpdate());
    rs.Close();
    database.Close();

    const QString jiny = folder.file(QStringLiteral("view.db"));
    CDaoODBCDatabase::Create(jiny);
    {
        SideConnection side(jiny);
        side.exec(QStringLiteral("CREATE TABLE ROWS_OF_TEST (id INTEGER, kod INTEGER, "
                                 "nazev TEXT)"));
        side.exec(QStringLiteral("INSERT INTO ROWS_OF_TEST VALUES (7, 70, 'v')"));
        side.exec(
            QStringLiteral("CREATE VIEW TEST_ROW AS SELECT id, kod, nazev FROM ROWS_OF_TEST"));
    }
    database.Open(jiny, false, false);
    rs.Open();
    EXPECT_EQ(rs.GetSQL().text(), QStringLiteral("SELECT [id],[kod],[nazev] FROM [TEST_ROW]"));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_kod, 70);
    EXPECT_FALSE(rs.CanUpdate());
}

// The desktop kind reads a recordset's rows through SQLite's own interface: each value must
// come as Qt's driver gives it, since the program's conversions were made for those.
TEST_F(RecordsetReuseTest, ARecordsetReadsEveryValueAsQtsDriverGivesIt)
{
    SideConnection side(path);
    side.exec(QStringLiteral("INSERT INTO TEST_ROW (id, firma_id, kod, castka, nazev, data) "
                             "VALUES (1, 4000000000, NULL, 2.5, 'Žluť', x'00ff')"));
    const QString select =
        QStringLiteral("SELECT id, firma_id, kod, castka, nazev AS Nazev, data FROM TEST_ROW");
    QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qt"));
    qt.setDatabaseName(path);
    ASSERT_TRUE(qt.open());
    {
        QSqlQuery query(qt);
        ASSERT_TRUE(query.exec(select));
        ASSERT_TRUE(query.next());

        CDaoODBCRecordset rs(&database);
        const qint64 prepared = database.GetPrepareCount();
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(select));
        ASSERT_FALSE(rs.IsEOF());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const QVariant ours = rs.GetFieldValue(i);
            EXPECT_EQ(ours.metaType(), query.value(i).metaType());
            EXPECT_EQ(ours.isNull(), query.value(i).isNull());
            EXPECT_EQ(ours, query.value(i));
        }
        query.finish();
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("[nazev]")).toString(), QStringLiteral("Žluť"));
        qint64 firma = 0;
        rs.GetFieldInt64(QStringLiteral("firma_id"), firma);
        EXPECT_EQ(firma, 4000000000LL);
        rs.Close();
        // The same select again runs the statement prepared the first time.
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(select));
        EXPECT_EQ(database.GetPrepareCount(), prepared + 1);
        // The read left no statement running: another program can still write and checkpoint.
        side.exec(QStringLiteral("UPDATE TEST_ROW SET kod=1"));
        EXPECT_EQ(side.value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt(), 0);
    }
    qt.close();
    qt = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("qt"));
}

// The statements prepared on SQLite are kept by their last use: a statement run again and
// again stays however many others pass, the one used longest ago goes first.
TEST_F(RecordsetReuseTest, TheSqliteStatementsKeepWhatIsUsedAndDropWhatWasUsedLongestAgo)
{
    addRow(1, 10, QStringLiteral("a"));
    const auto read = [this](const QString& text) {
        QStringList columns;
        std::vector<std::vector<QVariant>> rows;
        database.RunRead(CDaoSqlText(text), columns, rows);
        return rows.size();
    };
    const QString often = QStringLiteral("SELECT count(*) FROM TEST_ROW");
    const qint64 start = database.GetPrepareCount();
    ASSERT_EQ(read(often), 1u);
    for (int i = 0; i < 1536; ++i) {
        ASSERT_EQ(read(QStringLiteral("SELECT %1").arg(i)), 1u);
        if (i % 50 == 0)
            database.RunWrite(QStringLiteral("UPDATE TEST_ROW SET kod=kod+1 WHERE id=?"), {1});
        if (i % 50 == 25) {
            ASSERT_EQ(read(often), 1u);
        }
    }
    EXPECT_EQ(database.GetPrepareCount(), start + 2 + 1536) << "a busy statement was dropped";
    ASSERT_EQ(read(QStringLiteral("SELECT 1535")), 1u);
    EXPECT_EQ(database.GetPrepareCount(), start + 2 + 1536);
    ASSERT_EQ(read(QStringLiteral("SELECT 0")), 1u);
    EXPECT_EQ(database.GetPrepareCount(), start + 2 + 1536 + 1);
    EXPECT_EQ(SideConnection(path).value("SELECT kod FROM TEST_ROW").toInt(), 10 + 31);
}

namespace {

// The bytes this process has handed to write calls so far (Linux); -1 where it cannot be told.
qint64 zapsanoBajtu()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& radek : io.readAll().split('\n')) {
        if (radek.startsWith("wchar:"))
            return radek.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// A batch of employees, each at a savepoint, that changes more pages than SQLite's default
// cache holds (2 MiB) keeps them, and the pages as they were before each savepoint, in memory:
// nothing is written to the disk until the batch commits.
TEST_F(RecordsetReuseTest, ABatchWithSavepointsWritesNothingBeforeItsCommit)
{
    if (zapsanoBajtu() < 0)
        GTEST_SKIP() << "the process's written bytes cannot be read here";
    const QString wal = path + QStringLiteral("-wal");
    // 3 000 rows of 2 000 characters each: some 1 500 pages, 6 MB.
    database.Execute(CDaoSqlText(QStringLiteral("BEGIN")));
    for (int i = 1; i <= 3000; ++i)
        database.RunWrite(QStringLiteral("INSERT INTO TEST_ROW (id, firma_id, poznamka) "
                                         "VALUES (?, 1, ?)"),
                          {i, QString(2000, u'x')});
    database.Execute(CDaoSqlText(QStringLiteral("COMMIT")));
    database.Execute(CDaoSqlText(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    const qint64 walPred = QFileInfo(wal).size();
    const qint64 pred = zapsanoBajtu();

    database.Execute(CDaoSqlText(QStringLiteral("BEGIN")));
    // Ten employees of 300 rows each, every row rewritten at the employee's savepoint.
    for (int pracovnik = 0; pracovnik < 10; ++pracovnik) {
        database.Execute(CDaoSqlText(QStringLiteral("SAVEPOINT pracovnik")));
        EXPECT_EQ(
            database.RunWrite(QStringLiteral("UPDATE TEST_ROW SET poznamka=? WHERE id "
                                             "BETWEEN ? AND ?"),
                              {QString(2000, u'y'), pracovnik * 300 + 1, pracovnik * 300 + 300}),
            300);
        database.Execute(CDaoSqlText(QStringLiteral("RELEASE pracovnik")));
    }
    EXPECT_LT(zapsanoBajtu() - pred, 100000) << "pages were written before the commit";
    EXPECT_EQ(QFileInfo(wal).size(), walPred);
    database.Execute(CDaoSqlText(QStringLiteral("COMMIT")));
    EXPECT_GT(QFileInfo(wal).size(), walPred + 5000000);
    EXPECT_EQ(SideConnection(path)
                  .value("SELECT count(*) FROM TEST_ROW WHERE poznamka LIKE 'y%'")
                  .toInt(),
              3000);
}

// The widths of the schema's texts, found by table and column in any letter case and with or
// without brackets, as the names compare in SQL.
TEST(TextWidthIndexTest, TheWidthOfAColumnIsFoundInAnyLetterCase)
{
    struct Case
    {
        const char16_t* table;
        const char16_t* column;
        int width;
    };
    const Case cases[] = {
        {u"PRAC", u"prijmeni", 35},         {u"prac", u"PRIJMENI", 35},
        {u" [Prac] ", u"[Prijmeni]", 35},   {u"PRAC", u"jmeno", 30},
        {u"PRAC", u"firma_id", 0},          // not a text
        {u"PRAC", u"no_such_column", 0},    // unknown column
        {u"NO_SUCH_TABLE", u"prijmeni", 0}, // unknown table
        {u"PRACX", u"prijmeni", 0},         // a name is never matched by its start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.table).toStdString() + "." +
                     QString::fromUtf16(c.column).toStdString());
        EXPECT_EQ(TextColumnWidth(c.table, c.column), c.width);
    }
}

// Whether a name is a table is asked of the schema as it stands when the name is first asked
// about, in any letter case, a view or an index being no table; a table made after the first
// question is found, and a database opened again asks its own schema. Each question is one
// statement of its own, prepared apart from the kept ones.
TEST_F(RecordsetReuseTest, ATableIsToldApartFromOtherNamesAsTheSchemaStands)
{
    database.Execute(
        CDaoSqlText(QStringLiteral("CREATE VIEW TEST_VIEW AS SELECT id FROM TEST_ROW")));
    database.Execute(CDaoSqlText(QStringLiteral("CREATE INDEX TEST_INDEX ON TEST_ROW (kod)")));
    const qint64 statements = database.GetStatementCount();
    const qint64 oneOff = database.GetOneOffCount();
    const qint64 prepared = database.GetPrepareCount();
    const struct
    {
        const char* name;
        bool table;
    } cases[] = {
        {"TEST_ROW", true},    {"test_Row", true}, {"TEST_VIEW", false},
        {"TEST_INDEX", false}, {"NO_SUCH", false}, {"TEST_ROW' OR '1'='1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(database.IsTable(QString::fromLatin1(c.name)), c.table);
    }
    // The two spellings of TEST_ROW are one question.
    const qint64 asked = qint64(std::size(cases)) - 1;
    EXPECT_EQ(database.GetStatementCount() - statements, asked);
    EXPECT_EQ(database.GetOneOffCount() - oneOff, asked);
    EXPECT_EQ(database.GetPrepareCount(), prepared);

    database.Execute(CDaoSqlText(QStringLiteral("CREATE TABLE TEST_LATER (id INTEGER)")));
    EXPECT_TRUE(database.IsTable(QStringLiteral("TEST_LATER")));
    // A table another program makes after the answers above is found too, and a name of
    // letters outside ASCII is compared as SQLite compares it (their case counts).
    {
        CDaoODBCWorkspace jinyProstor;
        CDaoODBCDatabase jiny{&jinyProstor};
        jiny.Open(path, false, false);
        jiny.Execute(CDaoSqlText(QStringLiteral("CREATE TABLE TEST_ELSEWHERE (id INTEGER)")));
        jiny.Execute(CDaoSqlText(QStringLiteral("CREATE TABLE [ČÍSLA_x] (id INTEGER)")));
        jiny.Execute(CDaoSqlText(QStringLiteral("CREATE TABLE [čísla_z] (id INTEGER)")));
        jiny.Close();
    }
    EXPECT_TRUE(database.IsTable(QStringLiteral("test_elsewhere")));
    EXPECT_TRUE(database.IsTable(QStringLiteral("ČÍSLA_X")));
    EXPECT_FALSE(database.IsTable(QStringLiteral("ČÍSLA_Y")));
    EXPECT_FALSE(database.IsTable(QStringLiteral("ČÍSLA")));
    EXPECT_FALSE(database.IsTable(QStringLiteral("ČÍSLA_Z")));
    database.Close();
    database.Open(path, false, false);
    database.Execute(CDaoSqlText(QStringLiteral("DROP TABLE TEST_LATER")));
    EXPECT_FALSE(database.IsTable(QStringLiteral("test_later")));
    EXPECT_TRUE(database.IsTable(QStringLiteral("TEST_ROW")));
}

#ifndef NDEBUG
namespace {

// A class that claims the same bindings for all its objects but binds by its object's state.
class FalselySameRow : public ChangingRow
{
public:
    explicit FalselySameRow(CDaoODBCDatabase* database) : ChangingRow(database)
    {
        m_stejneVazby = true;
    }
};

} // namespace

// Opens of a class that keeps its bindings for all its objects take its shape unchecked; a
// build with assertions checks them all the same and stops at the first that differs, so
// that a class that claims so wrongly never reads into the wrong members.
TEST_F(RecordsetReuseTest, AClassThatBindsOtherwiseThanItClaimedStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    addRow(1, 10, QStringLiteral("a"));
    FalselySameRow prvni(&database);
    prvni.Open();
    EXPECT_EQ(prvni.m_kod, 10);
    FalselySameRow stejny(&database);
    stejny.Open();
    EXPECT_EQ(stejny.m_nazev, QStringLiteral("a"));
    FalselySameRow uzky(&database);
    uzky.narrow = true;
    EXPECT_DEATH(uzky.Open(), "binds otherwise than it did");
}
#endif
