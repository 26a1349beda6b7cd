// Transaction scopes and one SQLite data set used by several programs at once: a rollback
// beneath an open scope is never hidden, a write scope takes the write lock before it reads,
// and read-modify-write cycles of two programs (connections in this process, or this test
// program run a second time as the other program) neither fail at once nor lose changes.

#include "DataServicesFixture.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSavepointDialekt.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "platform/PrivateFolder.h"
#include "support/CriticalMessages.h"
#include "support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QString>
#include <stdexcept>
#include <unistd.h>

namespace {

// The environment that makes this test program the other program of a two-program test.
const char* kChildPath = "ZULPAS_TRANSAKCE_PATH";
const char* kChildEmployee = "ZULPAS_TRANSAKCE_PRACOVNIK";

// A connection of another program that gives up after `timeoutMs` when the data set is locked.
class OtherProgram
{
public:
    OtherProgram(const QString& path, int timeoutMs)
        : m_name(QStringLiteral("other-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(timeoutMs));
        EXPECT_TRUE(db.open());
    }
    ~OtherProgram()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // True when the statement ran; false when the data set was locked or it failed otherwise.
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        return query.exec(sql);
    }

private:
    QString m_name;
};

CDaoSqlText insertRow(int firma)
{
    return CDaoSqlText(
        QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id]) VALUES (%1)").arg(firma));
}

class TransakceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = createDataSet(folder);
        openDataSet(data, settings, path);
    }

    qint32 rowsSeenByOthers()
    {
        return SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt();
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    CDaoZulpasData data;
};

// The SQL Server kind on the SQLite3 ODBC driver: the driver below speaks SQLite's savepoints.
class SqliteOdbcData : public CDaoZulpasData
{
public:
    CDaoSavepointDialekt GetSavepointDialekt() const override
    {
        return CDaoSavepointDialekt::ForKind(1, QStringLiteral("zkouska"));
    }
};

// Units of work at savepoints inside one transaction: one committed, one failing beneath an
// inner scope, one after it, one that caught the failure of its inner scope and went on. Only
// the first and the third are kept, and only when the enclosing scope commits.
void savepointyVJedneTransakci(CDaoZulpasData& data, const QString& path)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    const auto insert = [&](int firma) {
        CDaoSqlText statement = insertRow(firma);
        data.RunSQL(statement);
    };
    {
        CDaoTransScopeGuard davka(scope);
        {
            CDaoSavepointGuard prvni(scope);
            insert(1);
            prvni.Commit();
        }
        try {
            CDaoSavepointGuard druha(scope);
            insert(2);
            CDaoTransScopeGuard vnitrni(scope);
            insert(3);
            throw std::runtime_error("the employee fails");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(scope.GetDepth(), 1);
        EXPECT_EQ(scope.GetAbandonedScopes(), 0);
        EXPECT_TRUE(scope.IsTransactionOpen());
        {
            CDaoSavepointGuard treti(scope);
            insert(4);
            treti.Commit();
        }
        {
            CDaoSavepointGuard ctvrta(scope);
            insert(5);
            try {
                CDaoTransScopeGuard vnitrni(scope);
                insert(6);
                throw std::runtime_error("an inner operation fails");
            } catch (const std::runtime_error&) {
            }
            // Nothing more runs in the unit whose work is partly gone, and it is not kept.
            EXPECT_THROW(CDaoTransScopeGuard dalsi(scope), CDaoException);
            EXPECT_THROW(ctvrta.Commit(), CDaoException);
        }
        EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 0)
            << "nothing is seen before the enclosing commit";
        davka.Commit();
    }
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    EXPECT_EQ(SideConnection(path)
                  .value("SELECT group_concat(firma_id) FROM (SELECT firma_id FROM TEST_ROW "
                         "ORDER BY firma_id)")
                  .toString(),
              "1,4");

    // A failure of the enclosing scope takes the units it kept with it.
    {
        CDaoTransScopeGuard davka(scope);
        CDaoSavepointGuard jednotka(scope);
        insert(7);
        jednotka.Commit();
    }
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 2);
}

} // namespace

TEST_F(TransakceTest, SavepointsUndoOnlyTheirOwnWorkOnTheDesktopKind)
{
    savepointyVJedneTransakci(data, path);
}

TEST(TransakceOdbc, SavepointsUndoOnlyTheirOwnWorkThroughTheDriverManager)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = createDataSet(folder);
    OdbcDataSource odbc(folder, path);
    TestSettings settings;
    SqliteOdbcData data;
    ASSERT_NO_FATAL_FAILURE(OpenOdbcDataSet(data, settings, path, odbc));
    savepointyVJedneTransakci(data, path);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// The desktop kind's savepoint statements, set, rolled back to and let go unit after unit: each
// is a statement run, a rollback to a savepoint not set fails as the driver tells it, and the
// units after it are set and kept all the same.
TEST_F(TransakceTest, TheDesktopKindsSavepointStatementsCountAndFailAsTheDriverTellsThem)
{
    const CDaoODBCDatabase& database = data.GetDatabase();
    const auto statements = [&](auto&& step) {
        const qint64 before = database.GetStatementCount();
        step();
        return database.GetStatementCount() - before;
    };
    const auto insert = [&](int firma) {
        CDaoSqlText statement = insertRow(firma);
        data.RunSQL(statement);
    };
    CDaoTransScopeGuard batch(data.GetTransScope());
    insert(1);
    for (int unit = 2; unit <= 4; ++unit) {
        EXPECT_EQ(statements([&] { data.SetSavepoint(); }), 1) << "unit " << unit;
        insert(unit);
        if (unit == 3) {
            EXPECT_EQ(statements([&] { data.RollbackToSavepoint(); }), 1);
        }
        EXPECT_EQ(statements([&] { data.ReleaseSavepoint(); }), 1) << "unit " << unit;
    }
    try {
        data.RollbackToSavepoint();
        ADD_FAILURE() << "a rollback to a savepoint not set ran";
    } catch (const CDaoException& failure) {
        ASSERT_EQ(failure.m_errors.size(), 1);
        EXPECT_EQ(failure.m_errors.first().code, 1);
        EXPECT_EQ(failure.m_errors.first().source, "QSQLITE");
        EXPECT_EQ(failure.m_errors.first().description,
                  "Unable to fetch row: no such savepoint: zulpas_jednotka");
    }
    data.SetSavepoint();
    insert(5);
    data.ReleaseSavepoint();
    batch.Commit();
    EXPECT_EQ(SideConnection(path)
                  .value("SELECT group_concat(firma_id) FROM (SELECT firma_id FROM TEST_ROW "
                         "ORDER BY firma_id)")
                  .toString(),
              "1,2,4,5");
}

TEST(TransakceDialekt, EachKindSpeaksItsOwnSavepoints)
{
    const CDaoSavepointDialekt sqlite = CDaoSavepointDialekt::ForKind(1, QStringLiteral("s"));
    EXPECT_EQ(sqlite.set, "SAVEPOINT s");
    EXPECT_EQ(sqlite.rollback, "ROLLBACK TO SAVEPOINT s");
    EXPECT_EQ(sqlite.release, "RELEASE SAVEPOINT s");
    const CDaoSavepointDialekt oracle = CDaoSavepointDialekt::ForKind(6, QStringLiteral("s"));
    EXPECT_EQ(oracle.set, "SAVEPOINT s");
    EXPECT_EQ(oracle.rollback, "ROLLBACK TO SAVEPOINT s");
    EXPECT_TRUE(oracle.release.isEmpty());
    const CDaoSavepointDialekt server = CDaoSavepointDialekt::ForKind(10, QStringLiteral("s"));
    EXPECT_EQ(server.set, "SAVE TRANSACTION s");
    EXPECT_EQ(server.rollback, "ROLLBACK TRANSACTION s");
    EXPECT_TRUE(server.release.isEmpty());
}

// The temporary files of SQLite (named etilqs_...) that this process holds open on a disk,
// removed from their folder or not.
int sqliteTemporaryFilesOnDisk()
{
    int files = 0;
    const QString folder = QStringLiteral("/proc/self/fd");
    for (const QString& fd : QDir(folder).entryList(QDir::Files | QDir::System)) {
        char target[4096] = {};
        const QByteArray link = (folder + u'/' + fd).toLocal8Bit();
        if (readlink(link.constData(), target, sizeof(target) - 1) > 0 &&
            QByteArray(target).contains("etilqs_"))
            ++files;
    }
    return files;
}

// Units of work whose savepoints keep far more pages than SQLite holds before it turns to a
// temporary file, each writing over the one before: a failing one gets its pages back as they
// were, the kept ones stay, and none of it is ever in a file on the disk.
TEST_F(TransakceTest, SavepointsOfManyPagesUndoOnlyTheirOwnWorkWithoutATemporaryFile)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    const auto run = [&](const QString& sql) {
        CDaoSqlText statement(sql);
        data.RunSQL(statement);
    };
    const QString text = QStringLiteral("replace(hex(zeroblob(450)), '0', 'a')");
    {
        CDaoTransScopeGuard fill(scope);
        // 400 rows of 900 characters: about a hundred pages.
        run(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE "
                           "n < 400) INSERT INTO TEST_ROW (firma_id, suma, nazev) SELECT n, n, %1 "
                           "FROM r")
                .arg(text));
        fill.Commit();
    }
    {
        CDaoTransScopeGuard batch(scope);
        for (int round = 1; round <= 3; ++round) {
            {
                CDaoSavepointGuard kept(scope);
                run(QStringLiteral("UPDATE TEST_ROW SET suma = suma + %1 WHERE id > 0")
                        .arg(round * 1000));
                kept.Commit();
            }
            try {
                CDaoSavepointGuard failing(scope);
                run(QStringLiteral("UPDATE TEST_ROW SET suma = -1, nazev = replace(nazev, 'a', "
                                   "'b') WHERE id > 0"));
                EXPECT_EQ(sqliteTemporaryFilesOnDisk(), 0) << "round " << round;
                throw std::runtime_error("the employee fails");
            } catch (const std::runtime_error&) {
            }
        }
        batch.Commit();
    }
    // 1 + ... + 400 = 80,200, and each row got 1,000 + 2,000 + 3,000.
    EXPECT_EQ(SideConnection(path)
                  .value(QStringLiteral("SELECT count(*) || ',' || sum(suma) || ',' || "
                                        "sum(nazev = %1) FROM TEST_ROW")
                             .arg(text))
                  .toString(),
              "400,2480200,400");
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A temporary table of more pages than its cache holds: SQLite writes the pages it cannot keep
// to the table's file and reads them back, and that file, too, is never on the disk.
TEST_F(TransakceTest, ATemporaryTableLargerThanItsCacheIsReadBackWithoutATemporaryFile)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    const auto run = [&](const QString& sql) {
        CDaoSqlText statement(sql);
        data.RunSQL(statement);
    };
    CDaoTransScopeGuard batch(scope);
    // 20,000 rows of 300 characters, about 6 MB against a cache of 2 MB; each row's text tells
    // its number, so that a page read back from the wrong place changes the sums.
    run(QStringLiteral("CREATE TEMP TABLE docasna (n INTEGER, t TEXT)"));
    run(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < "
                       "20000) INSERT INTO docasna (n, t) SELECT n, printf('%06d', n) || "
                       "replace(hex(zeroblob(147)), '0', 'x') FROM r"));
    EXPECT_EQ(sqliteTemporaryFilesOnDisk(), 0);
    run(QStringLiteral("INSERT INTO TEST_ROW (firma_id, suma, kod) SELECT count(*), sum(n), "
                       "sum(CAST(substr(t, 1, 6) AS INTEGER) = n AND length(t) = 300) FROM "
                       "docasna WHERE n > 0"));
    run(QStringLiteral("DROP TABLE docasna"));
    batch.Commit();
    // 1 + ... + 20,000 = 200,010,000.
    EXPECT_EQ(SideConnection(path)
                  .value(QStringLiteral("SELECT firma_id || ',' || suma || ',' || kod FROM "
                                        "TEST_ROW"))
                  .toString(),
              "20000,200010000,20000");
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(TransakceTest, AnAbandonedInnerScopeFailsTheOuterCommitAndKeepsNothing)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    {
        CDaoTransScopeGuard outer(scope);
        CDaoSqlText first = insertRow(1);
        data.RunSQL(first);
        try {
            CDaoTransScopeGuard inner(scope);
            CDaoSqlText second = insertRow(2);
            data.RunSQL(second);
            throw std::runtime_error("the inner operation fails");
        } catch (const std::runtime_error&) {
            // The inner operation is left without commit; its caller goes on.
        }
        EXPECT_EQ(scope.GetAbandonedScopes(), 1);
        // Nothing runs in the transaction that is gone, nor outside of any scope.
        CDaoSqlText third = insertRow(3);
        EXPECT_THROW(data.RunSQL(third), CDaoException);
        try {
            CDaoTransScopeGuard another(scope);
            ADD_FAILURE() << "a new scope inside an abandoned one";
        } catch (const CDaoException& exception) {
            EXPECT_EQ(exception.GetFirstErrorCode(), CDaoException::kRolledBack);
        }
        EXPECT_THROW(outer.Commit(), CDaoException) << "the outer commit saved nothing";
    }
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_EQ(scope.GetAbandonedScopes(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    EXPECT_EQ(rowsSeenByOthers(), 0);
    // No write lock is left behind: another program writes at once.
    EXPECT_TRUE(OtherProgram(path, 0).exec("INSERT INTO TEST_ROW (firma_id) VALUES (9)"));
    // Once every abandoned scope is left, work goes on normally.
    {
        CDaoTransScopeGuard next(scope);
        CDaoSqlText fourth = insertRow(4);
        data.RunSQL(fourth);
        next.Commit();
    }
    EXPECT_EQ(rowsSeenByOthers(), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(TransakceTest, AnExceptionThroughNestedGuardsLeavesEveryScope)
{
    CDaoTransactionScope& scope = data.GetTransScope();
    try {
        CDaoTransScopeGuard outer(scope);
        CDaoTransScopeGuard middle(scope);
        CDaoTransScopeGuard inner(scope);
        CDaoSqlText first = insertRow(1);
        data.RunSQL(first);
        throw std::runtime_error("fails in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_EQ(scope.GetAbandonedScopes(), 0);
    CDaoTransScopeGuard again(scope);
    CDaoSqlText second = insertRow(2);
    data.RunSQL(second);
    again.Commit();
    EXPECT_EQ(rowsSeenByOthers(), 1);
}

TEST_F(TransakceTest, ClosingWithATransactionOpenIsAnErrorAndKeepsNothing)
{
    CDaoSqlText insert = insertRow(1);
    data.ExecuteSQL(insert); // no scope: the transaction stays open
    {
        ExpectedCriticalMessages critical;
        data.CloseDatabase();
        data.Close();
        ASSERT_EQ(critical.messages.size(), 1);
        EXPECT_TRUE(critical.messages[0].contains(QLatin1String("transaction still open")));
    }
    EXPECT_EQ(rowsSeenByOthers(), 0);
    EXPECT_TRUE(OtherProgram(path, 0).exec("INSERT INTO TEST_ROW (firma_id) VALUES (9)"));

    // A balanced close says nothing (the test program fails a test on any critical message).
    openDataSet(data, settings, path);
    data.CloseDatabase();
    data.Close();
}

TEST(TransakceOdbc, ClosingWithATransactionOpenLogsNoPassword)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = createDataSet(folder);
    OdbcDataSource odbc(folder, path);
    TestSettings settings;
    settings.provider = 10;
    settings.dsn = odbc.dsn();
    settings.name = path;
    settings.user = QStringLiteral("mzdar");
    settings.psw = QStringLiteral("Tajne-Heslo-42");
    CDaoZulpasData data;
    data.SetSettings(&settings);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
    ASSERT_TRUE(data.GetConnectString().contains(QLatin1String("PWD=Tajne-Heslo-42")));
    CDaoSqlText insert = insertRow(1);
    data.ExecuteSQL(insert); // no scope: the transaction stays open
    QStringList logged;
    {
        LoggedMessages log;
        data.CloseDatabase();
        data.Close();
        logged = log.messages;
    }
    // The broken invariant is still said, and names the database, but not the login.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QLatin1String("transaction still open")));
    EXPECT_TRUE(logged[0].contains(path));
    for (const QString& message : logged) {
        EXPECT_FALSE(message.contains(QLatin1String("Tajne-Heslo-42"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1String("PWD="), Qt::CaseInsensitive));
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST(ProgramEnd, IsNotSwallowedByAHandlerOfOrdinaryFailures)
{
    RecordingHandler handler;
    bool swallowed = false;
    bool ended = false;
    try {
        ReportDaoErrorFatal(CDaoException(3000, QStringLiteral("Test"), QStringLiteral("x")));
    } catch (const std::exception&) {
        swallowed = true;
    } catch (const CDaoProgramEnd&) {
        ended = true;
    }
    EXPECT_FALSE(swallowed);
    EXPECT_TRUE(ended);
    EXPECT_EQ(handler.programEnds, 1);
}

TEST_F(TransakceTest, AWriteScopeTakesTheWriteLockBeforeItsFirstRead)
{
    OtherProgram other(path, 50);
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        const qint32 before =
            data.CountRecords(CDaoSqlText(QStringLiteral(" FROM [TEST_ROW]")), true);
        EXPECT_EQ(before, 0);
        // The other program waits its turn instead of changing what this one has read.
        EXPECT_FALSE(other.exec("INSERT INTO TEST_ROW (firma_id) VALUES (9)"));
        CDaoSqlText insert = insertRow(before + 1);
        data.RunSQL(insert);
        scope.Commit();
    }
    EXPECT_TRUE(other.exec("INSERT INTO TEST_ROW (firma_id) VALUES (9)"));
    EXPECT_EQ(rowsSeenByOthers(), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A commit in the write-ahead journal is synced at the next checkpoint (1, NORMAL); a file
// opened without it keeps the full sync (2). Either way the long busy timeout follows.
TEST_F(TransakceTest, TheWriteAheadJournalSyncsAtItsCheckpoints)
{
    const auto pragma = [](CDaoODBCDatabase& database, const char* name) {
        QSqlQuery query = database.Run(CDaoSqlText(QStringLiteral("PRAGMA ") + name));
        return query.next() ? query.value(0).toString() : QString();
    };
    EXPECT_EQ(pragma(data.GetDatabase(), "journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma(data.GetDatabase(), "synchronous"), QStringLiteral("1"));
    EXPECT_EQ(pragma(data.GetDatabase(), "busy_timeout"),
              QString::number(CDaoODBCDatabase::kBusyTimeoutMs));

    CDaoODBCDatabase readOnly(nullptr);
    readOnly.Open(path, false, true);
    EXPECT_EQ(pragma(readOnly, "synchronous"), QStringLiteral("2"));
    EXPECT_EQ(pragma(readOnly, "busy_timeout"), QString::number(CDaoODBCDatabase::kBusyTimeoutMs));
}

TEST_F(TransakceTest, ALockNotHadWithinTheBusyTimeoutRollsEverythingBack)
{
    data.GetDatabase().Run(CDaoSqlText(QStringLiteral("PRAGMA busy_timeout=100")));
    OtherProgram other(path, 0);
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(other.exec("INSERT INTO TEST_ROW (firma_id) VALUES (9)"));

    CDaoTransactionScope& scope = data.GetTransScope();
    EXPECT_THROW(CDaoTransScopeGuard guard(scope), CDaoException);
    EXPECT_EQ(scope.GetDepth(), 0);
    EXPECT_FALSE(scope.IsTransactionOpen());
    // A writer outside a scope runs the fatal path: reported, nothing kept.
    CDaoSqlText insert = insertRow(1);
    EXPECT_THROW(data.ExecuteSQL(insert), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    EXPECT_FALSE(scope.IsTransactionOpen());

    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_EQ(rowsSeenByOthers(), 1);
    CDaoTransScopeGuard guard(scope); // the lock is free again
    CDaoSqlText later = insertRow(2);
    data.RunSQL(later);
    guard.Commit();
    EXPECT_EQ(rowsSeenByOthers(), 2);
}

TEST_F(TransakceTest, AnEditOfARowChangedByAnotherProgramIsRefused)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, suma) VALUES (1, 1, 10)");
    CDaoTestRow rs(&data.GetDatabase());
    rs.m_strFilter = CDaoSqlText(QStringLiteral("id=1"));
    data.OpenDynaset(rs);
    ASSERT_FALSE(rs.IsEOF());
    // The other program changes the column after this one has read it.
    SideConnection(path).exec("UPDATE TEST_ROW SET suma = 15 WHERE id = 1");
    rs.Edit();
    rs.m_suma += 1;
    EXPECT_FALSE(data.UpdateRecord(rs)) << "the other program's change would be lost";
    ASSERT_EQ(handler.errors.size(), 1);
    data.GetTransScope().RollbackTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT suma FROM TEST_ROW").toInt(), 15);

    // Read again, the same edit goes through.
    data.OpenDynaset(rs);
    rs.Edit();
    rs.m_suma += 1;
    // A column this edit does not write may change meanwhile: both changes are kept.
    SideConnection(path).exec("UPDATE TEST_ROW SET nazev = 'jiny' WHERE id = 1");
    EXPECT_TRUE(data.UpdateRecord(rs));
    data.GetTransScope().AddTransRef();
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT suma || nazev FROM TEST_ROW").toString(),
              QStringLiteral("16jiny"));
}

TEST_F(TransakceTest, AnInsertWithANewIdReadsNoExistingRow)
{
    SideConnection(path).exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                              "WHERE i < 500) INSERT INTO TEST_ROW (firma_id, poznamka) "
                              "SELECT 1, printf('%.5000c', 'x') FROM n");
    CDaoTestRow rs(&data.GetDatabase());
    CDaoTransScopeGuard scope(data.GetTransScope());
    const qint32 sequence = rs.AddNewWithId(true, true, &data.GetDatabase(), 1, rs.m_id);
    EXPECT_EQ(rs.GetRecordCount(), 0) << "the table was read to insert one row";
    rs.m_firma_id = 2;
    ASSERT_TRUE(data.UpdateRecord(rs));
    EXPECT_EQ(rs.GetNewId(1, sequence, rs.m_id), 501);
    EXPECT_EQ(rs.m_firma_id, 2);
    scope.Commit();
    EXPECT_EQ(SideConnection(path).value("SELECT firma_id FROM TEST_ROW WHERE id = 501").toInt(),
              2);
    EXPECT_EQ(rowsSeenByOthers(), 501);
}

// ---- two programs: this test program is run a second time as the other one ----

namespace {

QProcess* startOtherProgram(const QString& test, const QString& path, QObject* parent,
                            qint32 pracovnik = 0)
{
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildPath), path);
    environment.insert(QString::fromLatin1(kChildEmployee), QString::number(pracovnik));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=OtherProgram.DISABLED_") + test});
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
}

bool endedWell(QProcess& process)
{
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

// The other program: adds one row in a write scope of its own.
TEST(OtherProgram, DISABLED_AddsARow)
{
    const QString path = qEnvironmentVariable(kChildPath);
    ASSERT_FALSE(path.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    CDaoZulpasData data;
    openDataSet(data, settings, path);
    CDaoTransScopeGuard scope(data.GetTransScope());
    CDaoSqlText insert = insertRow(2);
    data.RunSQL(insert);
    scope.Commit();
    EXPECT_TRUE(handler.errors.isEmpty());
}

// The other program: raises the shared counter 100 times, reading and saving the row each time.
TEST(OtherProgram, DISABLED_RaisesTheCounter)
{
    const QString path = qEnvironmentVariable(kChildPath);
    ASSERT_FALSE(path.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    CDaoZulpasData data;
    openDataSet(data, settings, path);
    for (int i = 0; i < 100; ++i) {
        CDaoTransScopeGuard scope(data.GetTransScope());
        CDaoTestRow rs(&data.GetDatabase());
        rs.m_strFilter = CDaoSqlText(QStringLiteral("id=1"));
        data.OpenDynaset(rs);
        ASSERT_FALSE(rs.IsEOF());
        rs.Edit();
        rs.m_suma += 1;
        ASSERT_TRUE(data.UpdateRecord(rs)) << "raise " << i;
        rs.Close();
        scope.Commit();
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(TransakceTest, TwoProgramsOneReadsThenWritesWhileTheOtherWrites)
{
    QObject owner;
    CDaoTransScopeGuard scope(data.GetTransScope());
    const qint32 before = data.CountRecords(CDaoSqlText(QStringLiteral(" FROM [TEST_ROW]")), true);
    QProcess* other = startOtherProgram(QStringLiteral("AddsARow"), path, &owner);
    // The other program waits for the write lock that this one holds since its first read.
    EXPECT_FALSE(other->waitForFinished(700));
    CDaoSqlText insert = insertRow(before + 1);
    data.RunSQL(insert);
    scope.Commit();
    EXPECT_TRUE(endedWell(*other));
    EXPECT_EQ(rowsSeenByOthers(), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(TransakceTest, TwoProgramsRaiseOneCounterWithoutLosingARaise)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, suma) VALUES (1, 1, 0)");
    data.CloseDatabase();
    data.Close();
    QObject owner;
    QProcess* first = startOtherProgram(QStringLiteral("RaisesTheCounter"), path, &owner);
    QProcess* second = startOtherProgram(QStringLiteral("RaisesTheCounter"), path, &owner);
    EXPECT_TRUE(endedWell(*first));
    EXPECT_TRUE(endedWell(*second));
    EXPECT_EQ(SideConnection(path).value("SELECT suma FROM TEST_ROW WHERE id = 1").toInt(), 200);
}

// The other program: opens the employee, changes it and saves it, 100 times, each time in a
// write scope of its own as the data services run a save.
TEST(OtherProgram, DISABLED_ChangesTheEmployee)
{
    const QString path = qEnvironmentVariable(kChildPath);
    const qint32 pracovnik = qEnvironmentVariableIntValue(kChildEmployee);
    ASSERT_FALSE(path.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    FirmaFake firma;
    CDaoZulpasData data;
    openDataSet(data, settings, path);
    data.SetCasovyStav(&firma);
    for (int i = 0; i < 100; ++i) {
        CDaoTransScopeGuard scope(data.GetTransScope());
        StrojFake stroj;
        data.LoadPrac(1, pracovnik, stroj);
        ASSERT_EQ(stroj.pracovnikNastaven, 1);
        CAoPracovnik zmena = stroj.pracovnik;
        zmena.vychov_deti = qint16(zmena.vychov_deti + 1);
        data.UpdatePrac(1, pracovnik, zmena, stroj.pracovnik);
        scope.Commit();
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST(TwoPrograms, ChangeOneEmployeeWithoutLosingAChange)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(path);
    TestSettings settings;
    FirmaFake firma;
    qint32 pracovnik = 0;
    {
        CDaoZulpasData data;
        openDataSet(data, settings, path);
        data.SetCasovyStav(&firma);
        CAoPracovnik novy;
        novy.prijmeni = QStringLiteral("Nováková");
        CDaoTransScopeGuard scope(data.GetTransScope());
        pracovnik = data.InsertPrac(1, novy);
        scope.Commit();
        data.CloseDatabase();
        data.Close();
    }
    ASSERT_GT(pracovnik, 0);
    QObject owner;
    QProcess* first =
        startOtherProgram(QStringLiteral("ChangesTheEmployee"), path, &owner, pracovnik);
    QProcess* second =
        startOtherProgram(QStringLiteral("ChangesTheEmployee"), path, &owner, pracovnik);
    EXPECT_TRUE(endedWell(*first));
    EXPECT_TRUE(endedWell(*second));
    EXPECT_EQ(SideConnection(path).value("SELECT vychov_deti FROM PRAC").toInt(), 200);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Two runs of the program on one file raise one employee's counter 50 times each through the
// employee's update, each run reading the row before the other writes it (as an employee open
// in two programs is). The second write of each pair finds the row changed since it was read
// and is refused; no raise is lost.
TEST(TwoPrograms, AnEmployeeChangedSinceItWasReadIsRefusedNotOverwritten)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(path);
    FirmaFake firma;
    TestSettings settings[2];
    CDaoZulpasData runs[2];
    for (int r = 0; r < 2; ++r) {
        openDataSet(runs[r], settings[r], path);
        runs[r].SetCasovyStav(&firma);
    }
    qint32 pracovnik = 0;
    {
        CAoPracovnik novy;
        novy.prijmeni = QStringLiteral("Nováková");
        CDaoTransScopeGuard scope(runs[0].GetTransScope());
        pracovnik = runs[0].InsertPrac(1, novy);
        scope.Commit();
    }
    ASSERT_GT(pracovnik, 0);

    int landed = 0;
    int refused = 0;
    for (int i = 0; i < 50; ++i) {
        StrojFake read[2];
        for (int r = 0; r < 2; ++r)
            runs[r].LoadPrac(1, pracovnik, read[r]);
        for (int r = 0; r < 2; ++r) {
            CAoPracovnik zmena = read[r].pracovnik;
            zmena.vychov_deti = qint16(zmena.vychov_deti + 1);
            try {
                CDaoTransScopeGuard scope(runs[r].GetTransScope());
                runs[r].UpdatePrac(1, pracovnik, zmena, read[r].pracovnik);
                scope.Commit();
                ++landed;
            } catch (const CDaoException& e) {
                EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kRowChanged);
                ++refused;
            }
        }
    }
    EXPECT_EQ(landed, 50);
    EXPECT_EQ(refused, 50);
    EXPECT_EQ(SideConnection(path).value("SELECT vychov_deti FROM PRAC").toInt(), landed);
    EXPECT_EQ(handler.programEnds, 0);
}

// A commit that finds the disk of the data set full: SQLite has taken the transaction back by
// itself, so the scope's rollback finds none and must not fail (it ended the program with
// "cannot rollback - no transaction is active"). The write fails naming the full disk and its
// folder, the data are as they were, and the next write once there is room goes in.
TEST(PlnyDisk, AWriteThatFindsTheDiskFullIsTakenBackAndNamesTheDisk)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString slozka = folder.file("disk");
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 4096);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    const QString path = QDir(slozka).filePath("data.db");
    ASSERT_TRUE(QFile::copy(createDataSet(folder), path));
    TestSettings settings;
    CDaoZulpasData data;
    openDataSet(data, settings, path);
    const auto zapsat = [&] {
        CDaoTransScopeGuard scope(data.GetTransScope());
        CDaoSqlText insert(QStringLiteral("INSERT INTO [TEST_ROW] ([firma_id], [nazev]) VALUES "
                                          "(1, '%1')")
                               .arg(QString(200000, u'x')));
        data.RunSQL(insert);
        scope.Commit();
    };
    ASSERT_TRUE(disk.LeaveFree(0));
    try {
        zapsat();
        ADD_FAILURE() << "written on a full disk";
    } catch (const CDaoException& chyba) {
        EXPECT_TRUE(chyba.IsRefusedWrite());
        EXPECT_EQ(FormatDaoError(chyba), platform::DiskFullText(slozka));
        // The text the clerk's messages take from the exception: his words, without the
        // program's code 3026 and "Workspace".
        EXPECT_EQ(QString::fromUtf8(chyba.what()), platform::DiskFullText(slozka));
    }
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 0);

    ASSERT_TRUE(disk.LeaveFree(2 << 20));
    zapsat();
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 1);
}
