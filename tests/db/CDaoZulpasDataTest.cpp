
/*
 * Runs the data object against a temporary SQLite data set, first opened directly and then through
 * an ODBC driver as the server kinds. The fixtures create the data set, hand the settings to the
 * object and open workspace and database in that order; the tests then drive transactions,
 * filters, counts, traces and caches through it. What was really committed is judged through a
 * separate side connection, which does not see open work. Errors go to a recording handler, and a
 * fatal one surfaces as a CDaoProgramEnd exception that the tests can catch.
 */
#include "DaoTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/OdbcApi.h"
#include "support/CriticalMessages.h"

#include <QTextStream>

namespace {

// No column is declared NOT NULL, so the tests can insert rows with just the columns a filter
// needs and leave the others NULL.
const char* kKeyTableDdl =
    "CREATE TABLE KEY_ROW (firma_id INTEGER, pracovnik_id INTEGER, mesic INTEGER, kod INTEGER, "
    "druh INTEGER, ico_kod TEXT, nazev TEXT, uzivjmeno TEXT, heslo TEXT, uzivfunkce INTEGER, "
    "uzivatel_id INTEGER, platnost_od TEXT, platnost_do TEXT)";

// KEY_ROW: a table with the key columns the filters name.
class CDaoKeyRow : public CDaoODBCRecordset
{
public:
    explicit CDaoKeyRow(CDaoODBCDatabase* database) : CDaoODBCRecordset(database) {}
    QString GetDefaultSQL() const override { return QStringLiteral("[KEY_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        // Only two columns are exchanged. The filters may still name the table's other columns,
        // because those are evaluated in the WHERE clause and not read into the record.
        fx.Long("firma_id", m_firma_id);
        fx.Text("nazev", m_nazev, 40);
    }
    qint32 m_firma_id = 0;
    QString m_nazev;
};

// Reads from the current row to the end and leaves the recordset there, so it has to be opened
// again before the next call.
QStringList names(CDaoKeyRow& rs)
{
    QStringList result;
    for (; !rs.IsEOF(); rs.MoveNext())
        result.append(rs.m_nazev);
    return result;
}

class DataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The extra table has to exist before the filters run, so it is added to the file through
        // a side connection before the data object opens it.
        path = createDataSet(folder);
        SideConnection side(path);
        side.exec(QString::fromLatin1(kKeyTableDdl));
        settings.provider = 1;
        settings.name = path;
        // The object keeps the pointer: tests change the settings later and the next opening uses
        // the new values. The settings must therefore outlive it.
        data.SetSettings(&settings);
        data.SetCloseHook([this] { ++closes; });
        // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs on a
        // database that did not open.
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
    }

    // Takes one or more bracketed value lists in the column order below. The employee, month, wage
    // code and user id columns are not filled and stay NULL.
    void keyRows(const QString& values)
    {
        SideConnection(path).exec(
            QStringLiteral("INSERT INTO KEY_ROW (firma_id, druh, ico_kod, nazev, uzivjmeno, "
                           "heslo, uzivfunkce, platnost_od, platnost_do) VALUES ") +
            values);
    }

    // A row written in an open scope, then, optionally beneath a savepoint, a write that fails
    // and ends the program.
    void failAWriteFatally(bool atSavepoint)
    {
        // Leaves an open transaction holding one good row, so the callers can check that the
        // failing write takes that row away too.
        CDaoTransactionScope& scope = data.GetTransScope();
        scope.AddTransRef();
        scope.BeginTrans();
        CDaoSqlText good(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
        data.ExecuteSQL(good);
        if (atSavepoint) {
            // The write fails in a scope of its own beneath the savepoint.
            scope.BeginSavepoint();
            scope.AddTransRef();
            scope.BeginTrans();
        }
        // The firm is left out, and the other inserts show that it is the one column a row cannot
        // do without.
        CDaoSqlText bad(QStringLiteral("INSERT INTO [TEST_ROW] ([kod]) VALUES (2)")); // NOT NULL
        EXPECT_THROW(data.ExecuteSQL(bad), CDaoProgramEnd);
        EXPECT_EQ(handler.programEnds, 1);
    }

    // Counts through a connection of its own, so rows of an open transaction are not included. A
    // result of 0 after an insert means not yet committed or rolled back.
    qint32 rowsSeenByOthers()
    {
        return SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt();
    }

    // Members are destroyed in reverse order, so the data object goes before the settings, the
    // folder and the handler it works with. Keep it declared after them.
    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    // A reference into the object owned by the member above, which must be initialised first.
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    int closes = 0;
};

} // namespace

TEST_F(DataTest, OpenCloseAndReopen)
{
    ASSERT_NE(data.GetConnection(), nullptr);
    EXPECT_TRUE(data.GetDatabase().IsOpen());
    EXPECT_TRUE(data.GetWorkspaceName().startsWith(u'{'));
    // Copied before closing, so that it can be compared with the name given on reopening, which
    // has to be a new one.
    const QString firstName = data.GetWorkspaceName();
    EXPECT_EQ(data.CloseDatabase(), 1);
    EXPECT_EQ(data.Close(), 1);
    EXPECT_EQ(data.GetConnection(), nullptr);
    // The hook counts one closing for CloseDatabase and Close together, not one for each call.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ReopenDatabase(&DataCelek(data), false), 1);
    EXPECT_NE(data.GetWorkspaceName(), firstName);
    EXPECT_TRUE(data.GetDatabase().IsOpen());
    // Without a data object there is nothing to reopen, and the answer is 0 with no error
    // reported.
    EXPECT_EQ(ReopenDatabase(nullptr, false), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(DataTest, OpenFailuresReportAndCloseTheWorkspace)
{
    data.CloseDatabase();
    data.Close();
    settings.provider = 3;
    // Provider 3 is refused at the workspace already, whereas a missing file is noticed only when
    // the database is opened.
    EXPECT_EQ(data.OpenWorkspace(false), 0);
    settings.provider = 1;
    settings.name = folder.file("missing.db");
    EXPECT_EQ(data.OpenWorkspace(false), 1);
    EXPECT_EQ(data.OpenDatabase(), 0);
    // The two failures together leave exactly one report.
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_FALSE(data.GetConnection()->GetWorkspace().IsOpen());
    // SQLite by default creates a file that does not exist, so this makes sure that a wrong path
    // does not leave an empty database behind.
    EXPECT_FALSE(QFile::exists(folder.file("missing.db")));
    EXPECT_EQ(ReopenDatabase(&DataCelek(data), false), 0);
    // After a failed reopening the connection object itself is gone. After the failed OpenDatabase
    // above it was still there, with its workspace closed.
    EXPECT_EQ(data.GetConnection(), nullptr);
}

TEST_F(DataTest, NestedScopesBeginOnceAndCommitAtTheOutermost)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    scope.BeginTrans();
    scope.AddTransRef();
    scope.BeginTrans();
    CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(insert);
    // Depth goes from 2 to 1, so the transaction stays open and the row is still invisible
    // outside. The second commit reaches depth 0 and writes it.
    scope.CommitTrans();
    EXPECT_EQ(data.GetTransactionFlag(), 1);
    EXPECT_EQ(rowsSeenByOthers(), 0);
    scope.CommitTrans();
    EXPECT_EQ(data.GetTransactionFlag(), 0);
    EXPECT_EQ(rowsSeenByOthers(), 1);
    EXPECT_EQ(scope.GetDepth(), 0);
}

TEST_F(DataTest, AReadyTextRunsAsItStandsInTheScopeAndAnyOtherIsPreparedFirst)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    // The form that counts as ready: no square brackets, and an end of a semicolon with three
    // spaces directly after the closing bracket.
    const QString bezZavorek = QStringLiteral("INSERT INTO TEST_ROW (firma_id) VALUES (?);   ");
    // As the desktop kind runs it: written in the scope, which takes it back, and run as it came.
    scope.AddTransRef();
    CDaoSqlText hotovy(bezZavorek);
    hotovy.bindValue(1);
    data.ExecuteSQLHotovy(hotovy);
    // Comparing the data pointers and not the characters proves that the text was not even copied
    // for a rewrite.
    EXPECT_EQ(hotovy.text().constData(), bezZavorek.constData());
    EXPECT_TRUE(scope.IsTransactionOpen());
    // The rollback also ends the scope opened above, so the loop below runs at depth 0.
    scope.RollbackTrans();
    EXPECT_EQ(rowsSeenByOthers(), 0);
    // Brackets, no end the preparation gives, a space before the semicolon: each prepared as
    // ExecuteSQL prepares it.
    for (const QString& text :
         {QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (?);   "),
          QStringLiteral("INSERT INTO TEST_ROW (firma_id]) VALUES (?);   "),
          QStringLiteral("INSERT INTO TEST_ROW (firma_id) VALUES (?);"),
          QStringLiteral("INSERT INTO TEST_ROW (firma_id) VALUES (?) ;   ")}) {
        CDaoSqlText jiny(text);
        jiny.bindValue(2);
        data.ExecuteSQLHotovy(jiny);
        // Four different inputs, one result: brackets are dropped, and a missing or spaced-out
        // ending is brought to the standard one.
        EXPECT_EQ(jiny.text(), bezZavorek) << text.toStdString();
    }
    // The loop's statements began a transaction without a scope. A commit at depth 0 would do
    // nothing, so the depth is raised to 1 first.
    scope.AddTransRef();
    scope.CommitTrans();
    // Four rows with 2 come from the loop; the 1 is absent because its scope was rolled back.
    EXPECT_EQ(SideConnection(path).value("SELECT group_concat(firma_id) FROM TEST_ROW").toString(),
              QStringLiteral("2,2,2,2"));
    // A ready text that fails ends the program, as through ExecuteSQL.
    CDaoSqlText chybny(QStringLiteral("INSERT INTO TEST_ROW (kod) VALUES (?);   ")); // NOT NULL
    chybny.bindValue(3);
    EXPECT_THROW(data.ExecuteSQLHotovy(chybny), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
}

TEST_F(DataTest, CommitAtDepthZeroCommitsNothing)
{
    CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(insert); // begins the transaction lazily, no scope open
    CDaoTransactionScope& scope = data.GetTransScope();
    // There is no scope to close here, so the call leaves the lazily begun transaction open
    // instead of committing work that nobody claimed.
    scope.CommitTrans();
    EXPECT_TRUE(scope.IsTransactionOpen());
    EXPECT_EQ(rowsSeenByOthers(), 0);
    // Raising the depth is enough to adopt the running transaction; BeginTrans is not needed
    // before the commit.
    scope.AddTransRef();
    scope.CommitTrans();
    EXPECT_EQ(rowsSeenByOthers(), 1);
}

TEST_F(DataTest, RollbackInsideNestedScopesDropsEverything)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    CDaoSqlText outer(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(outer);
    scope.AddTransRef();
    CDaoSqlText inner(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (2)"));
    data.ExecuteSQL(inner);
    // Called at depth 2, yet it drops the rows of both scopes and sets the depth straight to 0,
    // since the scopes share one transaction.
    scope.RollbackTrans();
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    // The outer scope's commit tells that its work is gone.
    EXPECT_THROW(scope.CommitTrans(), CDaoException);
    EXPECT_EQ(scope.GetDepth(), 0);
    // The outer scope was counted as abandoned until its commit threw. With the count back at 0,
    // later scopes start afresh.
    EXPECT_EQ(scope.GetAbandonedScopes(), 0);
    EXPECT_EQ(rowsSeenByOthers(), 0);
    // The object's own connection would still see its uncommitted rows, so a 0 here shows that
    // they are really gone and not merely hidden from others.
    EXPECT_EQ(data.CountRecords(CDaoSqlText(QStringLiteral(" FROM [TEST_ROW]")), true), 0);
}

TEST_F(DataTest, RollbackIfIdleOnlyAtDepthZero)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(insert);
    // Depth is 1, so the call must leave the row alone; the commit below then still finds it.
    scope.RollbackIfIdle();
    EXPECT_TRUE(scope.IsTransactionOpen());
    scope.CommitTrans();
    EXPECT_EQ(rowsSeenByOthers(), 1);
    scope.RollbackIfIdle(); // nothing begun: no error
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(DataTest, AFailedWriteRollsBackTheTransactionBeforeTheFatalReport)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    ASSERT_NO_FATAL_FAILURE(failAWriteFatally(false));
    ASSERT_EQ(handler.errors.size(), 1);
    // The report carries the statement as it was prepared, without brackets and with the standard
    // ending, and not the text the caller passed.
    EXPECT_EQ(handler.errors[0].statement, "INSERT INTO TEST_ROW (kod) VALUES (2);   ");
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    EXPECT_EQ(rowsSeenByOthers(), 0);
    // Closing must not commit anything left over from the failed write, so the rows are counted
    // once more afterwards.
    data.CloseDatabase();
    data.Close();
    EXPECT_EQ(rowsSeenByOthers(), 0);
}

TEST_F(DataTest, AFailedWriteBeneathASavepointRollsBackTheWholeTransactionBeforeTheFatalReport)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    ASSERT_NO_FATAL_FAILURE(failAWriteFatally(true));
    // The failure happened at the inner level, but the rollback goes past the savepoint to the
    // start of the transaction, and the row written before the savepoint is lost as well.
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    EXPECT_FALSE(scope.IsInSavepoint());
    // The inner scope and the savepoint's are left as their guards leave them while the end
    // unwinds.
    scope.RollbackTrans();
    // These two late calls settle the count of abandoned scopes. Without them the next commit
    // could be taken for one of a scope whose work is gone.
    scope.RollbackSavepoint();
    EXPECT_EQ(scope.GetAbandonedScopes(), 0);
    EXPECT_EQ(rowsSeenByOthers(), 0);
}

TEST_F(DataTest, InsertWithNewIdentifierThroughTheDataObject)
{
    CDaoTestRow rs(&data.GetDatabase());
    data.SetFilterFirma(rs, 4);
    // The filter keeps its square brackets and a trailing space at this stage; brackets are
    // removed when a statement is prepared.
    EXPECT_EQ(rs.m_strFilter.text(), "[firma_id]=4 ");
    // The returned sequence has to be kept, because GetNewId needs it after the record is written.
    // The field values are set between this call and UpdateRecord.
    const qint32 sequence = rs.AddNewWithId(true, true, &data.GetDatabase(), 1, rs.m_id);
    rs.m_firma_id = 4;
    rs.m_nazev = QStringLiteral("nový");
    ASSERT_TRUE(data.UpdateRecord(rs));
    const qint32 id = rs.GetNewId(1, sequence, rs.m_id);
    EXPECT_GT(id, 0);
    EXPECT_EQ(rs.m_nazev, QStringLiteral("nový"));
    // The insert left a transaction open at depth 0, so a scope is added just to commit it.
    data.GetTransScope().AddTransRef();
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(rowsSeenByOthers(), 1);
}

TEST_F(DataTest, DeleteByFilterRunsInAScopeOfItsOwn)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (firma_id) VALUES (1), (1), (2)");
    CDaoTestRow rs(&data.GetDatabase());
    rs.m_strFilter = CDaoSqlText(QStringLiteral("firma_id=1"));
    // No commit follows in the test, yet the side connection sees one row left: the method opens,
    // commits and closes its own scope.
    EXPECT_TRUE(rs.DeleteByFilter());
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_EQ(rowsSeenByOthers(), 1);
    rs.m_strFilter = CDaoSqlText(QStringLiteral("no_column=1"));
    EXPECT_FALSE(rs.DeleteByFilter());
    EXPECT_EQ(handler.errors.size(), 1);
    // The failing delete must close its scope too. A depth left at 1 would keep the next outermost
    // commit from reaching the database.
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
}

TEST_F(DataTest, CountsSumsAndDates)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (firma_id, kod, datum) VALUES "
                              "(1, 5, '2009-03-01'), (1, 7, '2009-05-31'), (2, 9, NULL)");
    // The text starts at FROM, because CountRecords puts the SELECT part in front of it.
    EXPECT_EQ(
        data.CountRecords(CDaoSqlText(QStringLiteral(" FROM [TEST_ROW] WHERE firma_id=1")), true),
        2);
    CDaoSqlText filter(QStringLiteral(" FROM [TEST_ROW] WHERE "));
    data.AddWhereLong(filter, {}, QStringLiteral("[firma_id]"), 2);
    EXPECT_EQ(data.CountRecords(filter, true), 1);
    // The sum runs over both firms: 5 + 7 + 9 = 21.
    EXPECT_EQ(data.GetSum(CDaoSqlText(QStringLiteral(" FROM [TEST_ROW]")), QStringLiteral("[kod]")),
              21);
    EXPECT_EQ(data.QueryId(CDaoSqlText(QStringLiteral("SELECT max(kod) as GetId FROM TEST_ROW"))),
              9);
    const COleDateTime latest = data.GetMaxDatum(
        CDaoSqlText(QStringLiteral("SELECT max(datum) as MaxDatum FROM TEST_ROW")));
    EXPECT_TRUE(IsDatumEqual(latest, InitDatum(2009, 5, 31)));
    // The one row of firm 2 has no date, so min() gives NULL, which arrives as a date of status
    // null and not as an error.
    const COleDateTime none = data.GetMinDatum(CDaoSqlText(
        QStringLiteral("SELECT min(datum) as MinDatum FROM TEST_ROW WHERE firma_id=2")));
    EXPECT_EQ(none.GetStatus(), COleDateTime::null);
    // "select" in lower case still gets the prefix; the count fails quietly.
    EXPECT_EQ(data.CountRecords(
                  CDaoSqlText(QStringLiteral("select count(*) as pocet FROM TEST_ROW")), false),
              0);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_FALSE(data.ExistsProcedure(QStringLiteral("P"), QStringLiteral("INIT")));
    // On this kind of database a block is not run and the answer is 0; SqlServerBlocksRunUnchanged
    // shows the same call giving 1.
    EXPECT_EQ(data.ExecuteBlock(CDaoSqlText(QStringLiteral("SELECT 1")), true), 0);
}

TEST_F(DataTest, KeyFiltersSelectTheirRows)
{
    keyRows("(1, 1, '111', 'a', 'Novak', 'x', 10, NULL, NULL),"
            "(1, 2, NULL, 'b', 'Dvorak', NULL, 255, '2009-01-01', '2009-02-28'),"
            "(1, 2, '222', 'c', 'Svoboda', 'y', 1, '2009-06-01', NULL),"
            "(2, 1, '111', 'd', 'Novak', 'x', 10, NULL, NULL)");
    CDaoKeyRow rs(&data.GetDatabase());
    // A kind of 0 means any kind, so the three rows of firm 1 come back. With kind 2 only b and c
    // remain.
    data.OpenByFirmaDruh(rs, 1, 0, QStringLiteral("[nazev]"));
    EXPECT_EQ(names(rs), QStringList({"a", "b", "c"}));
    data.OpenByFirmaDruh(rs, 1, 2, QStringLiteral("[nazev]"));
    EXPECT_EQ(names(rs), QStringList({"b", "c"}));
    // An empty code leaves the condition out, so row b with its NULL code is found as well.
    data.OpenOrganizaceByIco(rs, 1, 0, {});
    EXPECT_EQ(names(rs).size(), 3);
    data.OpenOrganizaceByIco(rs, 1, 0, QStringLiteral("111"));
    EXPECT_EQ(names(rs), QStringList({"a"}));
    data.OpenOrganizaceOtherIco(rs, 1, 0, QStringLiteral("111"));
    EXPECT_EQ(names(rs), QStringList({"c"})); // a NULL code never matches
    data.OpenMzdaByKod(rs, 1, 2, 1000, 1000, 903);
    // Both code arguments are 1000, and the filter then holds a plain equality. Just the text is
    // checked, since the rows here have no wage code.
    EXPECT_TRUE(rs.m_strFilter.text().contains(QLatin1String("[kod]=1000 AND ")));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(DataTest, ValidityWindow)
{
    keyRows("(1, 0, NULL, 'open', NULL, NULL, 0, '2008-01-01', NULL),"
            "(1, 0, NULL, 'ended', NULL, NULL, 0, '2008-01-01', '2009-02-28'),"
            "(1, 0, NULL, 'through', NULL, NULL, 0, '2009-01-01', '2009-03-31'),"
            "(1, 0, NULL, 'later', NULL, NULL, 0, '2009-05-01', NULL)");
    CDaoKeyRow rs(&data.GetDatabase());
    const COleDateTime none = InitDatumNull();
    data.OpenByPlatnost(rs, 1, none, CAoObdobi(3, 2009), CAoObdobi(3, 2009),
                        QStringLiteral("[nazev]"));
    // For March 2009 a row must start by the end of the month and not end before it: "ended" stops
    // on 28 February and "later" starts in May.
    EXPECT_EQ(names(rs), QStringList({"open", "through"}));
    data.OpenByPlatnost(rs, 1, InitDatum(2009, 3, 1), CAoObdobi(3, 2009), CAoObdobi(),
                        QStringLiteral("[nazev]"));
    // A date of 1 March with an empty second month turns the question round and finds the row that
    // ran out on 28 February.
    EXPECT_EQ(names(rs), QStringList({"ended"}));
    data.OpenByPlatnost(rs, 1, none, CAoObdobi(), CAoObdobi(), QStringLiteral("[nazev]"));
    EXPECT_TRUE(rs.m_strFilter.text().endsWith(QLatin1String(" ([platnost_do] IS NULL) ")));
    EXPECT_EQ(names(rs), QStringList({"open", "later"})); // sorted by [platnost_od] first
}

TEST_F(DataTest, LoginLookUpAlwaysChecksThePassword)
{
    keyRows("(1, 0, NULL, 'novak', 'Novak', 'x', 10, NULL, NULL),"
            "(1, 0, NULL, 'host', 'Host', NULL, 1, NULL, NULL)");
    CDaoKeyRow rs(&data.GetDatabase());
    // The name is matched against uzivjmeno, while the expected list holds nazev; the two differ
    // in case to keep them apart.
    data.OpenForLogin(rs, 1, QStringLiteral("Novak"), QStringLiteral("x"), 0);
    EXPECT_EQ(names(rs), QStringList({"novak"}));
    // The quotes are part of the password value. If they were read as SQL, the OR would be true
    // and the row would be found.
    data.OpenForLogin(rs, 1, QStringLiteral("Novak"), QStringLiteral("x' OR '1'='1"), 0);
    EXPECT_TRUE(names(rs).isEmpty());
    // An empty password does not switch the check off: it matches a user stored without one, such
    // as Host below, but not Novak.
    data.OpenForLogin(rs, 1, QStringLiteral("Novak"), {}, 0);
    EXPECT_TRUE(names(rs).isEmpty());
    data.OpenForLogin(rs, 1, QStringLiteral("Host"), {}, 0);
    EXPECT_EQ(names(rs), QStringList({"host"}));
    // Name and password are right, but the user's function is 10 and 11 is asked for, so no row
    // comes back.
    data.OpenForLogin(rs, 1, QStringLiteral("Novak"), QStringLiteral("x"), 11);
    EXPECT_TRUE(names(rs).isEmpty());
}

TEST_F(DataTest, EveryEmployeesKeyFilterRunsOnTheOneStatementPreparedForTheFirst)
{
    SideConnection(path).exec(
        QStringLiteral("INSERT INTO KEY_ROW (firma_id, pracovnik_id, mesic, nazev) VALUES "
                       "(1, 7, 1003, 'a'), (1, 7, 1004, 'b'), (1, 8, 1003, 'c'), "
                       "(2, 7, 1003, 'd'), (1, 0, 1003, 'e'), (1, NULL, 1003, 'f')"));
    CDaoKeyRow rs(&data.GetDatabase());
    data.OpenByPracovnikMesic(rs, 1, 7, 1003);
    EXPECT_EQ(names(rs), QStringList({"a"}));
    rs.Close();
    // Taken after the first opening, so the one preparation it needs is already included and any
    // further one in the loop would raise the count.
    const qint64 prepared = data.GetDatabase().GetPrepareCount();
    struct Case
    {
        qint32 firma, pracovnik;
        quint16 mesic;
        QStringList rows;
    };
    // Another firm, employee and month each, the id 0 (a value, never NULL) and one of none.
    const Case cases[] = {{1, 7, 1004, {"b"}},
                          {1, 8, 1003, {"c"}},
                          {2, 7, 1003, {"d"}},
                          {1, 0, 1003, {"e"}},
                          {1, 9, 1003, {}}};
    for (const Case& c : cases) {
        // Names the employee in the failure message, as the checks inside the loop look the same
        // for each case.
        SCOPED_TRACE(c.pracovnik);
        data.OpenByPracovnikMesic(rs, c.firma, c.pracovnik, c.mesic);
        EXPECT_EQ(names(rs), c.rows);
        // The id is bound as a parameter and does not appear in the text. The text thus stays the
        // same from one employee to the next, which is what lets the prepared statement be used
        // again.
        EXPECT_FALSE(rs.m_strFilter.text().contains(QString::number(c.pracovnik)));
        rs.Close();
    }
    EXPECT_EQ(data.GetDatabase().GetPrepareCount(), prepared);
    // Without the month, both months of employee 7 in firm 1 are found.
    data.OpenByPracovnik(rs, 1, 7);
    EXPECT_EQ(names(rs), QStringList({"a", "b"}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(DataTest, FatalKeyFilterEndsTheProgramAfterTwoReports)
{
    CDaoODBCRecordset missing(&data.GetDatabase());
    class Missing : public CDaoODBCRecordset
    {
    public:
        using CDaoODBCRecordset::CDaoODBCRecordset;
        // Names a table that does not exist, so opening fails whatever the filter is.
        QString GetDefaultSQL() const override { return QStringLiteral("[NO_TABLE]"); }
    } rs(&data.GetDatabase());
    EXPECT_THROW(data.OpenByFirma(rs, 1), CDaoProgramEnd);
    ASSERT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(handler.errors[1].statement, "Open RecordSet");
    EXPECT_EQ(handler.programEnds, 1);
    // The trying variant meets the same missing table but returns false after one more report, and
    // does not throw.
    EXPECT_FALSE(data.TryOpenUzivatel(rs, 1, 1));
    EXPECT_EQ(handler.errors.size(), 3);
}

TEST_F(DataTest, GroupedQueries)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (firma_id, kod, nazev) VALUES "
                              "(1, 5, 'a'), (1, 5, 'b'), (1, 7, 'c'), (2, 7, 'd')");
    // The entry 99 is there to show that loading replaces the map's content and does not add to
    // it.
    std::map<qint32, qint32> counts{{99, 99}};
    data.LoadGroupCounts(QStringLiteral("[TEST_ROW]"), QStringLiteral("[kod]"), {}, counts);
    EXPECT_EQ(counts, (std::map<qint32, qint32>{{5, 2}, {7, 2}}));
    CDaoSqlText condition;
    data.AddWhereLong(condition, {}, QStringLiteral("[firma_id]"), 1);
    data.LoadGroupValues(QStringLiteral("[TEST_ROW]"), QStringLiteral("[kod]"),
                         QStringLiteral("SUM([firma_id])"), condition, counts);
    // Within firm 1 the sums of firma_id are 1 + 1 = 2 for code 5 and 1 for code 7; the row of
    // firm 2 is left out by the condition.
    EXPECT_EQ(counts, (std::map<qint32, qint32>{{5, 2}, {7, 1}}));
    std::map<qint32, QString> texts;
    // The text column is passed before the key column, unlike in the two calls above, where the
    // key comes first.
    data.LoadValuePairs(QStringLiteral("[TEST_ROW]"), QStringLiteral("[nazev]"),
                        QStringLiteral("[kod]"), condition, texts);
    // Code 5 has the texts a and b, but the map holds one entry per key, here a.
    EXPECT_EQ(texts, (std::map<qint32, QString>{{5, "a"}, {7, "c"}}));
}

TEST_F(DataTest, OrganisationUseStopsAtTheFirstPositiveCount)
{
    // Only SRAZKA exists: running any further count would fail fatally.
    SideConnection side(path);
    side.exec("CREATE TABLE SRAZKA (firma_id INTEGER, org_id INTEGER)");
    side.exec("INSERT INTO SRAZKA VALUES (1, 8), (1, 8)");
    // Both rows of organisation 8 are counted, and the search ends with that number.
    EXPECT_EQ(data.CountOrganizaceUse(1, 8), 2);
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(DataTest, TraceKeepsTheFirstFileAndWritesStatements)
{
    settings.systemDb = folder.file("work.zuw");
    data.WriteTrace(QStringLiteral("lost")); // no trace open
    data.OpenTrace(QStringLiteral("konvp1000.txt"), true);
    // A trace is already open, so this call changes nothing and its file is never created.
    data.OpenTrace(QStringLiteral("other.txt"), true);
    CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (3)"));
    data.RunSQL(insert);
    // The file is closed before reading, so that everything written is on disk.
    data.CloseTrace();
    EXPECT_FALSE(QFile::exists(folder.file("other.txt")));
    QFile trace(folder.file("konvp1000.txt"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    // The statement is traced in its prepared form and ends with CR LF on any platform. The file
    // was opened without text mode, so the comparison sees the bytes as written. The line sent
    // before the trace was open is missing.
    EXPECT_EQ(trace.readAll(), "INSERT INTO TEST_ROW (firma_id) VALUES (3);   \r\n");
}

TEST_F(DataTest, WatchedStatementGoesThroughTheHandler)
{
    data.SetWatchedStatement(QStringLiteral("SELECT 1"));
    EXPECT_EQ(data.WatchStoredStatement(), 1);
    // The handler now declines, and the answer turns to 0. The statement is still shown to it, as
    // the list below proves.
    handler.confirmWatch = false;
    QString statement = QStringLiteral("SELECT 2");
    EXPECT_EQ(data.WatchStatement(statement), 0);
    EXPECT_EQ(handler.watched, QStringList({"SELECT 1", "SELECT 2"}));
}

TEST(CacheTest, LookUpsAndValidity)
{
    const COleDateTime none = InitDatumNull();
    CDaoZulpasDataZaklad::UtvaryCache cache;
    // The text holds the name before the line break and the code after it; the look-ups below take
    // it apart there.
    cache.emplace(7, CAoUtvaryInfo(0, 0, 42, 3, 0, 0, 0, 0, none, none, 0, 0,
                                   QStringLiteral("Sklad\n501"), {}, {}, {}, 1, 0));
    cache.emplace(3, CAoUtvaryInfo(0, 0, 0, 0, 0, 0, 0, 0, none, none, 0, 0,
                                   QStringLiteral("Sklad\n502"), {}, {}, {}, 1, 0));
    // Two entries have this name, and the lower id 3 is returned although 7 was added first.
    EXPECT_EQ(CDaoZulpasDataZaklad::FindCachedId(cache, QStringLiteral("Sklad")), 3);
    // The comparison is case-sensitive, and 0 stands for not found.
    EXPECT_EQ(CDaoZulpasDataZaklad::FindCachedId(cache, QStringLiteral("sklad")), 0);
    EXPECT_EQ(CDaoZulpasDataZaklad::FindCachedIdByCode(cache, QStringLiteral("501")), 7);
    EXPECT_EQ(CDaoZulpasDataZaklad::GetCachedText(cache, 7), "Sklad");
    EXPECT_EQ(CDaoZulpasDataZaklad::GetCachedCode(cache, 7), "501");
    // An id that is not cached gives an empty code, so callers need not check for it first.
    EXPECT_EQ(CDaoZulpasDataZaklad::GetCachedCode(cache, 8), "");
    EXPECT_EQ(CDaoZulpasDataZaklad::GetCachedWord(cache, 7), 42);
    EXPECT_EQ(CDaoZulpasDataZaklad::GetCachedKod(cache, 7), 3);

    const CAoObdobi march(3, 2009);
    EXPECT_TRUE(CDaoZulpasDataZaklad::IsPlatnyVObdobi(none, none, march));
    // Start and end are each held against the month on their own: a start on its last day and an
    // end on its first day both still count, even though this end lies before the start.
    EXPECT_TRUE(CDaoZulpasDataZaklad::IsPlatnyVObdobi(InitDatum(2009, 3, 31), InitDatum(2009, 3, 1),
                                                      march));
    // One day outside on either side is enough to fail: 1 April is after the month and 28 February
    // before it.
    EXPECT_FALSE(CDaoZulpasDataZaklad::IsPlatnyVObdobi(InitDatum(2009, 4, 1), none, march));
    EXPECT_FALSE(CDaoZulpasDataZaklad::IsPlatnyVObdobi(none, InitDatum(2009, 2, 28), march));
}

TEST(CacheTest, ResetEmptiesEveryCacheAndClearsItsFlag)
{
    const COleDateTime none = InitDatumNull();
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    // The object is never opened in this test, so resetting the caches has to work without a
    // database.
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.m_uzivCiselniky.emplace_back(quint8(19), quint16(4865), QString(), QStringLiteral("Limit"),
                                      QString(), quint8(0));
    data.m_uzivCiselnikyLoaded = true;
    data.m_omezeniUtvar = 5;
    // The six caches are filled and checked through this list. A new cache has to be added here
    // and to the flags below, or the test will not notice that the reset forgets it.
    CDaoZulpasDataZaklad::UtvaryCache* const caches[] = {&data.m_utvary,   &data.m_divize,
                                                         &data.m_zdroje,   &data.m_strediska,
                                                         &data.m_cinnosti, &data.m_zakazky};
    for (CDaoZulpasDataZaklad::UtvaryCache* cache : caches)
        cache->emplace(1, CAoUtvaryInfo(0, 0, 0, 0, 0, 0, 0, 0, none, none, 0, 0,
                                        QStringLiteral("A\n1"), {}, {}, {}, 1, 0));
    data.m_utvaryLoaded = data.m_divizeLoaded = data.m_zdrojeLoaded = true;
    data.m_strediskaLoaded = data.m_cinnostiLoaded = data.m_zakazkyLoaded = true;
    data.m_organAdresy.emplace(2, CAoOrganAdresa());

    data.ResetCaches();
    EXPECT_TRUE(data.m_uzivCiselniky.empty());
    EXPECT_FALSE(data.m_uzivCiselnikyLoaded);
    EXPECT_EQ(data.m_omezeniUtvar, 0);
    for (const CDaoZulpasDataZaklad::UtvaryCache* cache : caches)
        EXPECT_TRUE(cache->empty());
    // A flag left set beside an emptied cache would make the cache pass for loaded while it holds
    // nothing.
    EXPECT_FALSE(data.m_utvaryLoaded || data.m_divizeLoaded || data.m_zdrojeLoaded ||
                 data.m_strediskaLoaded || data.m_cinnostiLoaded || data.m_zakazkyLoaded);
    EXPECT_TRUE(data.m_organAdresy.empty());
}

TEST(OdbcCheckTest, SilentCodesShowNothing)
{
    RecordingHandler handler;
    // No data and success with information are ordinary outcomes and must not reach the handler,
    // not even through the plain check.
    CheckOdbcResult(SQL_HANDLE_STMT, nullptr, SQL_NO_DATA);
    CheckOdbcResult(SQL_HANDLE_STMT, nullptr, SQL_SUCCESS_WITH_INFO);
    CheckOdbcResultFatal(SQL_HANDLE_STMT, nullptr, SQL_SUCCESS);
    EXPECT_TRUE(handler.errors.isEmpty());
    CheckOdbcResult(SQL_HANDLE_STMT, nullptr, SQL_ERROR, nullptr, nullptr, 0,
                    QStringLiteral("ctx"));
    ASSERT_EQ(handler.errors.size(), 1);
    // With a null handle there are no diagnostics to read, so the message is just the general
    // heading. DirectRunsOnOracleReportAndContinue shows the longer form.
    EXPECT_EQ(handler.errors[0].errorText, "ODBCAPI Error");
    EXPECT_EQ(handler.errors[0].statement, "ctx");
    EXPECT_THROW(CheckOdbcResultFatal(SQL_HANDLE_STMT, nullptr, SQL_ERROR), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
}

namespace {

// The same data object on the server kinds, driven through the SQLite3 ODBC driver.
class ServerDataTest : public ::testing::Test
{
protected:
    void open(qint32 kind)
    {
        path = createDataSet(folder);
        // The data source must exist before the workspace is opened, as the settings refer to it
        // by its DSN.
        odbc = std::make_unique<OdbcDataSource>(folder, path);
        settings.provider = kind;
        settings.dsn = odbc->dsn();
        settings.name = path; // the driver's DATABASE attribute is the file
        data.SetSettings(&settings);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
    }

    qint32 rowsSeenByOthers()
    {
        return SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt();
    }

    // As in DataTest, the order matters: the data object is destroyed first, while the data
    // source, settings and folder are still there.
    RecordingHandler handler;
    TempFolder folder;
    QString path;
    std::unique_ptr<OdbcDataSource> odbc;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

} // namespace

TEST_F(ServerDataTest, OracleCommitsThroughTheDriverManager)
{
    open(6);
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    scope.BeginTrans();
    EXPECT_EQ(data.GetTransactionFlag(), 1);
    CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(insert);
    // On this kind the prepared text has no semicolon, just the three spaces; kind 10 in the next
    // test keeps the semicolon.
    EXPECT_EQ(insert.text(), "INSERT INTO TEST_ROW (firma_id) VALUES (1)   ");
    EXPECT_EQ(rowsSeenByOthers(), 0); // autocommit is off
    scope.CommitTrans();
    EXPECT_EQ(rowsSeenByOthers(), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ServerDataTest, IdleRollbackAndCloseDiscardUncommittedWork)
{
    open(10);
    CDaoSqlText first(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (1)"));
    data.ExecuteSQL(first);
    EXPECT_EQ(first.text(), "INSERT INTO TEST_ROW (firma_id) VALUES (1);   ");
    // No scope is open, so the first row's transaction is rolled back here, before the second
    // insert begins a new one.
    data.GetTransScope().RollbackIfIdle();
    CDaoSqlText second(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (2)"));
    data.ExecuteSQL(second);
    {
        // Expects the critical message that closing logs and keeps it within this block, where
        // exactly one is counted.
        ExpectedCriticalMessages critical; // closing with the transaction open is an error
        data.CloseDatabase();
        data.Close();
        EXPECT_EQ(critical.messages.size(), 1);
    }
    // Neither row is there: the first was rolled back, the second dropped on closing.
    EXPECT_EQ(rowsSeenByOthers(), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ServerDataTest, DirectRunsOnOracleReportAndContinue)
{
    open(6);
    CDaoSqlText bad(QStringLiteral("DELETE FROM [NO_TABLE] WHERE [firma_id]=1"));
    // Unlike ExecuteSQL, a failing direct run reports the error and returns, so no exception is
    // expected.
    data.ExecuteSQLDirect(bad);
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(handler.errors[0].errorText.startsWith(QLatin1String("ODBCAPI Error;\r\nSCODE(")));
    EXPECT_EQ(handler.errors[0].statement, "DELETE FROM NO_TABLE WHERE firma_id=1   ");
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_EQ(data.ExecuteBlock(CDaoSqlText(QStringLiteral("UPDATE TEST_ROW SET kod=1")), true), 0);
    EXPECT_EQ(handler.errors.size(), 2); // "begin ...; end;" is no SQLite statement
}

TEST_F(ServerDataTest, SqlServerBlocksRunUnchanged)
{
    open(10);
    SideConnection(path).exec("INSERT INTO TEST_ROW (firma_id) VALUES (1)");
    // The text is run as given, without the "begin ...; end;" around it that makes the same call
    // fail on kind 6.
    EXPECT_EQ(data.ExecuteBlock(CDaoSqlText(QStringLiteral("UPDATE TEST_ROW SET kod=4")), true), 1);
    // The new value is read over the object's own connection, so the update need not be committed
    // for this check.
    EXPECT_EQ(data.QueryId(CDaoSqlText(QStringLiteral("SELECT kod AS GetId FROM TEST_ROW"))), 4);
    // A procedure call the driver cannot run is reported and gives 0.
    EXPECT_EQ(data.CallFunction(QStringLiteral("[dbo].[Init]"), false), 0);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.errors[0].statement, "ODBC SQLExecDirect");
}

// The data warehouse's initialisation procedure is looked up when the data set opens: on the
// Oracle kind the catalogue all_procedures holds a package's procedures under the package's
// name, so only the procedure with its package is found, not one of the name elsewhere.
TEST_F(ServerDataTest, OracleFindsTheWarehousesProcedureInItsPackage)
{
    open(6);
    // No procedure has been named yet, so there is nothing to find.
    EXPECT_FALSE(data.IsInitialised());
    {
        // An ordinary table takes the place of the catalogue view. The block closes the side
        // connection before the data set is opened again.
        SideConnection catalogue(path);
        catalogue.exec("CREATE TABLE all_procedures (object_name TEXT, procedure_name TEXT)");
        catalogue.exec("INSERT INTO all_procedures VALUES ('DIVIZEVOD', 'ZU_INIT_VL'), "
                       "('JINY', 'ZU_VL')");
    }
    // The look-up happens on opening, so each pair of names needs a full close and reopen, with
    // the names set in between. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    const auto reopened = [this](const char* package, const char* procedure) {
        data.CloseDatabase();
        data.Close();
        data.SetInitProcedure(QString::fromLatin1(package), QString::fromLatin1(procedure));
        EXPECT_EQ(data.OpenWorkspace(false), 1);
        EXPECT_EQ(data.OpenDatabase(), 1);
        return data.IsInitialised();
    };
    EXPECT_TRUE(reopened("DIVIZEVOD", "ZU_INIT_VL"));
    EXPECT_FALSE(reopened("", "ZU_INIT_VL"));
    // ZU_VL does exist, but in the package JINY, so a match on the procedure name alone would
    // wrongly succeed here.
    EXPECT_FALSE(reopened("DIVIZEVOD", "ZU_VL"));
    EXPECT_TRUE(handler.errors.isEmpty());
}
