// Record locks between program runs: on the desktop kind only the login and the employee lock,
// tied to the run's session; on a server kind, driven through the ODBC driver manager and the
// SQLite3 ODBC driver, two runs on one database.

#include "DaoSluzbyTestSupport.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSemaforDialekt.h"
#include "db/CDaoSemaforInfo.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataCasti.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr qint32 kSerial = CDaoZulpasData::kSerialNum;
constexpr qint16 kPrihlaseni = 10;
constexpr qint16 kPracovnik = 1000;
const QString kGuidA = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
const QString kGuidB = QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}");

// A run on the server: its session number and workstation as the test's SQLite speaks them,
// and the live sessions in the table ZIVE_RELACE.
class ServerRun : public CDaoZulpasData
{
public:
    ServerRun(int session, const char* stanice) : m_session(session), m_stanice(stanice) {}

protected:
    CDaoSemaforDialekt GetSemaforDialekt() const override
    {
        return {QString::number(m_session), QStringLiteral("CURRENT_TIMESTAMP"),
                QStringLiteral("'%1'").arg(QLatin1String(m_stanice)),
                QStringLiteral("[server_sid]!=0 AND ([server_sid] NOT IN (SELECT [spid] FROM "
                               "[ZIVE_RELACE]) OR [server_sid]=%1)")
                    .arg(m_session)};
    }

private:
    int m_session;
    const char* m_stanice;
};

// Every call runs in a committed scope of its own, as the period state and the login run
// them; so each run sees what the other committed.
template <class Work> auto scoped(CDaoZulpasData& run, Work work)
{
    CDaoTransScopeGuard scope(run.GetTransScope());
    auto result = work();
    scope.Commit();
    return result;
}

class SemaforTest : public SluzbyDataSetTest
{
protected:
    // The seven rows of a new user.
    void rowsOf(CDaoZulpasData& run, qint32 uzivatel)
    {
        scoped(run, [&] {
            for (const qint16 druh : {1, 10, 100, 200, 300, 1000, 400})
                run.InsertSemafor(1, uzivatel, druh, kSerial);
            return 0;
        });
    }
    QString row(qint32 uzivatel, qint16 druh)
    {
        return value(QStringLiteral("SELECT semaf_flag || '/' || server_sid || '/' || pracov_id "
                                    "|| '/' || ifnull(wwks_name, '-') || '/' || "
                                    "ifnull(semaf_guid, '-') FROM STAV_SEMAFOR WHERE "
                                    "firma_id = 1 AND uzivatel_id = %1 AND semaf_type = %2")
                         .arg(uzivatel)
                         .arg(druh))
            .toString();
    }
};

} // namespace

TEST_F(SemaforTest, DesktopKindKeepsOnlyTheLoginAndTheEmployeeLocks)
{
    rowsOf(DataCelek(data), 1);
    TestSettings otherSettings;
    CDaoZulpasData other;
    open(other, otherSettings);
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 1, kPrihlaseni, 0, kSerial, kGuidA); }),
              1);
    EXPECT_EQ(
        scoped(other, [&] { return other.AcquireSemafor(1, 1, kPrihlaseni, 0, kSerial, kGuidB); }),
        1)
        << "a second run of the same user";
    // The employee lock is kept as a cooperative row, made for a user without one, and
    // refused to a second run while it is held.
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 99, kPracovnik, 5, kSerial, kGuidA); }),
              1)
        << "even without a row";
    EXPECT_EQ(value("SELECT semaf_flag || '/' || pracov_id FROM STAV_SEMAFOR WHERE "
                    "uzivatel_id = 99 AND semaf_type = 1000")
                  .toString(),
              QStringLiteral("1/5"));
    EXPECT_EQ(
        scoped(other, [&] { return other.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidB); }),
        2);
    scoped(DataCelek(data), [&] {
        data.ReleaseSemafor(1, 99, kPracovnik);
        data.DeleteSemafor(1, 99, kPracovnik);
        return 0;
    });
    EXPECT_EQ(data.ReassertSemafor(1, 1, 100, 0, kSerial, kGuidA), 1);
    data.ReleaseSemafor(1, 1, kPrihlaseni);
    data.ClearSemafor(1, 1, kPrihlaseni);
    data.ClearDeadSemafory(1);
    bool asked = false;
    data.UnlockUzivatel(1, 1, [&](const QString&) { return asked = true; });
    EXPECT_TRUE(asked);
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE semaf_flag <> 0 OR server_sid <> 0").toInt(),
        0);
    EXPECT_EQ(data.CountSemafory(1, kPrihlaseni), 0);

    // Deleting a user removes exactly the seven rows of that user in that firm.
    rowsOf(DataCelek(data), 2);
    scoped(DataCelek(data), [&] {
        for (const qint16 druh : {1, 10, 100, 200, 300, 1000, 400})
            data.DeleteSemafor(1, 1, druh);
        return 0;
    });
    EXPECT_EQ(value("SELECT group_concat(DISTINCT uzivatel_id) || '/' || COUNT(*) FROM "
                    "STAV_SEMAFOR")
                  .toString(),
              QStringLiteral("2/7"));

    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES (1, 5, 'a'), "
         "(1, 6, 'b'), (2, 7, 'c')");
    scoped(DataCelek(data), [&] {
        data.InsertSemaforAllUsers(1, 400, kSerial);
        return 0;
    });
    EXPECT_EQ(value("SELECT group_concat(uzivatel_id) FROM STAV_SEMAFOR WHERE uzivatel_id > 4")
                  .toString(),
              QStringLiteral("5,6"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A desktop run that ends without releasing anything (its connection closes as a killed
// program's does): its session ends with it, and the next run that meets its rows frees them.
TEST_F(SemaforTest, DesktopLocksOfARunThatEndedAreFreedByTheNextRun)
{
    rowsOf(DataCelek(data), 1);
    rowsOf(DataCelek(data), 2);
    const auto drzene = [&] {
        return value("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE semaf_flag <> 0").toInt();
    };
    {
        TestSettings endedSettings;
        CDaoZulpasData ended;
        open(ended, endedSettings);
        EXPECT_EQ(
            scoped(ended,
                   [&] { return ended.AcquireSemafor(1, 1, kPrihlaseni, 0, kSerial, kGuidB); }),
            1);
        EXPECT_EQ(
            scoped(ended,
                   [&] { return ended.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidB); }),
            1);
        // While that run lives, it is logged in and holds employee 5.
        EXPECT_EQ(scoped(DataCelek(data), [&] { return data.CountSemafory(1, kPrihlaseni); }), 1);
        EXPECT_EQ(scoped(DataCelek(data),
                         [&] { return data.AcquireSemafor(1, 2, kPracovnik, 5, kSerial, kGuidA); }),
                  2);
        EXPECT_EQ(drzene(), 2);
    }
    EXPECT_EQ(scoped(DataCelek(data), [&] { return data.CountSemafory(1, kPrihlaseni); }), 0);
    EXPECT_EQ(drzene(), 0) << "its login row and its employee lock";
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE uzivatel_id = 1").toInt(), 7)
        << "the user's own rows stay";
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 2, kPracovnik, 5, kSerial, kGuidA); }),
              1)
        << "its employee";
    scoped(DataCelek(data), [&] {
        data.ReleaseSemafor(1, 2, kPracovnik);
        return 0;
    });
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 1, kPracovnik, 6, kSerial, kGuidA); }),
              1)
        << "its user, on another employee";
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Unlocking a user on the desktop kind frees the user's locks even while a run holds them.
TEST_F(SemaforTest, DesktopUnlockFreesTheLocksOfTheUsersRun)
{
    rowsOf(DataCelek(data), 1);
    rowsOf(DataCelek(data), 2);
    TestSettings otherSettings;
    CDaoZulpasData other;
    open(other, otherSettings);
    scoped(other, [&] { return other.AcquireSemafor(1, 1, kPrihlaseni, 0, kSerial, kGuidB); });
    scoped(other, [&] { return other.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidB); });
    bool asked = false;
    data.UnlockUzivatel(1, 1, [&](const QString&) { return asked = true; });
    EXPECT_TRUE(asked);
    EXPECT_EQ(scoped(DataCelek(data), [&] { return data.CountSemafory(1, kPrihlaseni); }), 0);
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 2, kPracovnik, 5, kSerial, kGuidA); }),
              1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

namespace {

class ServerSemaforTest : public SemaforTest
{
protected:
    void SetUp() override
    {
        SemaforTest::SetUp();
        exec("CREATE TABLE ZIVE_RELACE (spid INTEGER)");
        exec("INSERT INTO ZIVE_RELACE VALUES (101), (102)");
        odbc = std::make_unique<OdbcDataSource>(folder, path);
        openServer(a, aSettings);
        openServer(b, bSettings);
        for (const qint32 uzivatel : {1, 2, 3})
            rowsOf(a, uzivatel);
    }
    void openServer(CDaoZulpasData& run, TestSettings& runSettings)
    {
        runSettings.provider = 10;
        runSettings.dsn = odbc->dsn();
        runSettings.name = path;
        run.SetSettings(&runSettings);
        run.SetCasovyStav(&stav);
        ASSERT_EQ(run.OpenWorkspace(false), 1);
        ASSERT_EQ(run.OpenDatabase(), 1);
    }
    qint32 acquire(CDaoZulpasData& run, qint32 uzivatel, qint16 druh, qint32 pracovnik,
                   const QString& guid)
    {
        return scoped(
            run, [&] { return run.AcquireSemafor(1, uzivatel, druh, pracovnik, kSerial, guid); });
    }

    std::unique_ptr<OdbcDataSource> odbc;
    TestSettings aSettings;
    TestSettings bSettings;
    ServerRun a{101, "WS-A"};
    ServerRun b{102, "WS-B"};
};

} // namespace

TEST_F(ServerSemaforTest, SecondHoldOfTheSameUserIsRefusedAndTheFirstStays)
{
    EXPECT_EQ(acquire(a, 1, kPrihlaseni, 0, kGuidA), 1);
    EXPECT_EQ(row(1, kPrihlaseni), QStringLiteral("1/101/0/WS-A/") + kGuidA);
    EXPECT_EQ(acquire(b, 1, kPrihlaseni, 0, kGuidB), 2);
    EXPECT_EQ(row(1, kPrihlaseni), QStringLiteral("1/101/0/WS-A/") + kGuidA);
    EXPECT_EQ(acquire(b, 2, kPrihlaseni, 0, kGuidB), 1) << "another user logs in";
    EXPECT_EQ(acquire(b, 9, kPrihlaseni, 0, kGuidB), 0) << "a user without rows";

    EXPECT_EQ(scoped(b, [&] { return b.CountSemafory(1, kPrihlaseni); }), 2);
    EXPECT_EQ(scoped(b, [&] { return b.GetSemaforHolder(1, 100); }), 0);
    const CDaoSemaforInfo info = scoped(b, [&] { return b.ReadSemafor(1, 1, kPrihlaseni, 0); });
    EXPECT_EQ(info.semaf_flag, 1);
    EXPECT_EQ(info.wwks_name, QStringLiteral("WS-A"));
    EXPECT_EQ(info.serial_num, kSerial);
    EXPECT_EQ(info.semaf_time.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(scoped(b, [&] { return b.GetSemaforInfo(1, kPrihlaseni, 3, 0); }), 0);

    scoped(a, [&] {
        a.ReleaseSemafor(1, 1, kPrihlaseni);
        return 0;
    });
    EXPECT_EQ(row(1, kPrihlaseni), QStringLiteral("0/0/0/-/-"));
    EXPECT_EQ(acquire(b, 1, kPrihlaseni, 0, kGuidB), 1) << "free again";
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ServerSemaforTest, OneEmployeeIsEditedByOneRunOnly)
{
    EXPECT_EQ(acquire(a, 1, kPracovnik, 55, kGuidA), 1);
    EXPECT_EQ(acquire(b, 2, kPracovnik, 55, kGuidB), 2);
    EXPECT_EQ(row(2, kPracovnik), QStringLiteral("0/0/0/-/-"));
    EXPECT_EQ(acquire(b, 2, kPracovnik, 56, kGuidB), 1);

    // A second run of user 1 asks for another employee: refused, and the first run's hold of
    // employee 55 keeps naming it, so nobody else can take 55.
    EXPECT_EQ(acquire(b, 1, kPracovnik, 56, kGuidB), 3);
    EXPECT_EQ(row(1, kPracovnik), QStringLiteral("1/101/55/WS-A/") + kGuidA);
    EXPECT_EQ(acquire(b, 3, kPracovnik, 55, kGuidB), 2);

    // Re-asserting a hold takes the holder details off this user's row only.
    EXPECT_EQ(scoped(b, [&] { return b.ReassertSemafor(1, 2, kPracovnik, 57, kSerial, kGuidB); }),
              1);
    EXPECT_EQ(row(2, kPracovnik), QStringLiteral("1/0/57/-/-"));
    EXPECT_EQ(row(1, kPracovnik), QStringLiteral("1/101/55/WS-A/") + kGuidA);

    scoped(a, [&] {
        a.ReleaseSemafor(1, 1, kPracovnik);
        return 0;
    });
    EXPECT_EQ(row(1, kPracovnik), QStringLiteral("0/0/0/-/-"));
    EXPECT_EQ(acquire(b, 3, kPracovnik, 55, kGuidB), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ServerSemaforTest, CleanUpFreesRowsOfEndedSessionsAndOfItsOwn)
{
    EXPECT_EQ(acquire(a, 1, kPrihlaseni, 0, kGuidA), 1);
    EXPECT_EQ(acquire(b, 2, kPrihlaseni, 0, kGuidB), 1);
    EXPECT_EQ(acquire(b, 3, kPrihlaseni, 0, kGuidB), 1);
    scoped(b, [&] { return b.ReassertSemafor(1, 3, 100, 0, kSerial, kGuidB); });
    exec("DELETE FROM ZIVE_RELACE WHERE spid = 101"); // run A has crashed

    b.ClearDeadSemafory(1);
    EXPECT_EQ(row(1, kPrihlaseni), QStringLiteral("0/0/0/-/-")) << "the crashed run's row";
    EXPECT_EQ(row(2, kPrihlaseni), QStringLiteral("0/0/0/-/-")) << "the calling session's row";
    EXPECT_EQ(row(3, 100), QStringLiteral("1/0/0/-/-")) << "a forced row has no session";

    EXPECT_EQ(acquire(a, 1, kPracovnik, 5, kGuidA), 1);
    scoped(b, [&] {
        b.ClearSemafor(1, 1, kPracovnik);
        return 0;
    });
    EXPECT_EQ(row(1, kPracovnik), QStringLiteral("0/0/0/-/-"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ServerSemaforTest, UnlockAsksAndFreesAllOfTheUsersRows)
{
    acquire(a, 1, kPrihlaseni, 0, kGuidA);
    acquire(a, 1, kPracovnik, 5, kGuidA);
    acquire(a, 2, kPrihlaseni, 0, kGuidA);
    QString question;
    b.UnlockUzivatel(1, 1, [&](const QString& text) {
        question = text;
        return false;
    });
    EXPECT_TRUE(question.startsWith(QStringLiteral("Ujistěte se, že nikdo nepracuje")));
    EXPECT_EQ(row(1, kPrihlaseni).left(1), QStringLiteral("1")) << "answered No";

    b.UnlockUzivatel(1, 1, [](const QString&) { return true; });
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE uzivatel_id = 1 AND "
                    "(semaf_flag <> 0 OR pracov_id <> 0)")
                  .toInt(),
              0);
    EXPECT_EQ(row(2, kPrihlaseni).left(1), QStringLiteral("1")) << "other users keep theirs";
    EXPECT_TRUE(handler.errors.isEmpty());
}

// ---- the employee lock inside a pay run's transaction (desktop kind) ----

namespace {

class SemaforDavkaTest : public SemaforTest
{
protected:
    // Every column of the user's employee lock row, as another program reads it.
    QString radek(qint32 uzivatel)
    {
        return value(QStringLiteral("SELECT quote(semaf_flag) || '/' || quote(pracov_id) || '/' "
                                    "|| quote(serial_num) || '/' || quote(semaf_guid) || '/' || "
                                    "quote(server_sid) || '/' || quote(semaf_time) || '/' || "
                                    "quote(wwks_name) || '/' || quote(wwks_user) FROM "
                                    "STAV_SEMAFOR WHERE firma_id = 1 AND uzivatel_id = %1 AND "
                                    "semaf_type = 1000")
                         .arg(uzivatel))
            .toString();
    }
    qint64 prikazu() { return data.GetDatabase().GetStatementCount(); }
};

} // namespace

// A refused hold gives the user's row back as it was in every column: the count, the employee
// it named, the serial number and the run's GUID (NULL and a text alike).
TEST_F(SemaforDavkaTest, RefusedHoldLeavesTheUsersRowAsItWas)
{
    rowsOf(DataCelek(data), 1);
    rowsOf(DataCelek(data), 2);
    TestSettings otherSettings;
    CDaoZulpasData other;
    open(other, otherSettings);
    ASSERT_EQ(
        scoped(other, [&] { return other.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidB); }),
        1);
    for (const char* predtim : {"pracov_id = 9, serial_num = 123, semaf_guid = NULL",
                                "pracov_id = 4, serial_num = NULL, semaf_guid = 'x'"}) {
        exec(QStringLiteral("UPDATE STAV_SEMAFOR SET %1 WHERE uzivatel_id = 2 AND semaf_type = "
                            "1000")
                 .arg(QLatin1String(predtim)));
        const QString byl = radek(2);
        EXPECT_EQ(scoped(DataCelek(data),
                         [&] { return data.AcquireSemafor(1, 2, kPracovnik, 5, kSerial, kGuidA); }),
                  2)
            << predtim;
        EXPECT_EQ(radek(2), byl) << predtim;
    }
    // Held, the row names the employee and the run with one hold.
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 2, kPracovnik, 6, kSerial, kGuidA); }),
              1);
    EXPECT_EQ(radek(2), QStringLiteral("1/6/40100/'%1'/0/NULL/NULL/NULL").arg(kGuidA));
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A release frees the row (holder details cleared) only when it leaves no hold on it.
TEST_F(SemaforDavkaTest, ReleaseFreesTheRowOnlyWithTheLastHold)
{
    rowsOf(DataCelek(data), 1);
    ASSERT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidA); }),
              1);
    exec("UPDATE STAV_SEMAFOR SET semaf_flag = 2 WHERE uzivatel_id = 1 AND semaf_type = 1000");
    const auto uvolnit = [&] {
        scoped(DataCelek(data), [&] {
            data.ReleaseSemafor(1, 1, kPracovnik);
            return 0;
        });
    };
    uvolnit();
    EXPECT_EQ(radek(1), QStringLiteral("1/5/40100/'%1'/0/NULL/NULL/NULL").arg(kGuidA));
    uvolnit();
    EXPECT_EQ(radek(1), QStringLiteral("0/0/40100/NULL/0/NULL/NULL/NULL"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A user who holds one employee is refused a second one on the desktop kind too, however little
// the others hold: his row keeps the first employee with its one hold.
TEST_F(SemaforDavkaTest, AUserHoldingAnEmployeeIsRefusedAnother)
{
    rowsOf(DataCelek(data), 1);
    ASSERT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidA); }),
              1);
    const QString drzi = radek(1);
    EXPECT_EQ(scoped(DataCelek(data),
                     [&] { return data.AcquireSemafor(1, 1, kPracovnik, 6, kSerial, kGuidA); }),
              2);
    EXPECT_EQ(radek(1), drzi);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Without the statement trace the lock's statements bind every value into texts written once;
// with it they are composed with their values written in. Both leave the same rows: user 1 holds
// and gives back employees 5 and 6 traced, user 2 the same with employees 15 and 16 untraced.
TEST_F(SemaforDavkaTest, TheLockLeavesTheSameRowsWithItsStatementsTracedOrNot)
{
    rowsOf(DataCelek(data), 1);
    rowsOf(DataCelek(data), 2);
    TestSettings otherSettings;
    CDaoZulpasData other;
    open(other, otherSettings);
    other.OpenTrace(QStringLiteral("semafor.txt"), true);
    ASSERT_TRUE(other.IsTraceOpen());
    ASSERT_FALSE(data.IsTraceOpen());
    const auto stav = [&](qint32 uzivatel, const QString& guid) {
        return value(QStringLiteral("SELECT quote(semaf_flag) || '/' || quote(pracov_id % 10) || "
                                    "'/' || quote(serial_num) || '/' || quote(semaf_guid = '%2') "
                                    "|| '/' || quote(server_sid) || '/' || quote(semaf_time) FROM "
                                    "STAV_SEMAFOR WHERE firma_id = 1 AND uzivatel_id = %1 AND "
                                    "semaf_type = 1000")
                         .arg(uzivatel)
                         .arg(guid))
            .toString();
    };
    const auto drzet = [&](CDaoZulpasData& run, qint32 uzivatel, qint32 pracovnik,
                           const QString& guid) {
        return scoped(run, [&] {
            return run.AcquireSemafor(1, uzivatel, kPracovnik, pracovnik, kSerial, guid);
        });
    };
    const auto uvolnit = [&](CDaoZulpasData& run, qint32 uzivatel) {
        scoped(run, [&] {
            run.ReleaseSemafor(1, uzivatel, kPracovnik);
            return 0;
        });
    };
    const std::vector<std::pair<int, QString>> kroky = {
        {5, QStringLiteral("1/5/40100/1/0/NULL")},    {6, QStringLiteral("1/5/40100/1/0/NULL")},
        {0, QStringLiteral("0/0/40100/NULL/0/NULL")}, {6, QStringLiteral("1/6/40100/1/0/NULL")},
        {5, QStringLiteral("1/6/40100/1/0/NULL")},    {0, QStringLiteral("0/0/40100/NULL/0/NULL")}};
    for (const auto& [pracovnik, ocekavany] : kroky) {
        if (pracovnik == 0) {
            uvolnit(other, 1);
            uvolnit(DataCelek(data), 2);
        } else {
            // The second employee while the first is held is refused (2).
            const int vysledek = drzet(other, 1, pracovnik, kGuidA);
            EXPECT_EQ(drzet(DataCelek(data), 2, pracovnik + 10, kGuidB), vysledek) << pracovnik;
        }
        EXPECT_EQ(stav(1, kGuidA), ocekavany) << pracovnik;
        EXPECT_EQ(stav(2, kGuidB), ocekavany) << pracovnik;
    }
    other.CloseTrace();
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Where the user has two rows of the kind, a release gives a hold back on each and frees both
// only when no hold is left on them, as counted before the write.
TEST_F(SemaforDavkaTest, AReleaseOverTwoRowsFreesBothOnlyWithoutAHoldLeft)
{
    rowsOf(DataCelek(data), 1);
    scoped(DataCelek(data), [&] {
        data.InsertSemafor(1, 1, kPracovnik, kSerial);
        return 0;
    });
    const auto uvolnit = [&](const char* drzeni) {
        exec(QStringLiteral("UPDATE STAV_SEMAFOR SET semaf_flag = CASE WHEN rowid = (SELECT "
                            "MIN(rowid) FROM STAV_SEMAFOR WHERE uzivatel_id = 1 AND semaf_type = "
                            "1000) THEN %1 END, pracov_id = 5, semaf_guid = 'g' WHERE "
                            "uzivatel_id = 1 AND semaf_type = 1000")
                 .arg(QLatin1String(drzeni)));
        scoped(DataCelek(data), [&] {
            data.ReleaseSemafor(1, 1, kPracovnik);
            return 0;
        });
        return value("SELECT group_concat(quote(semaf_flag) || '/' || pracov_id || '/' || "
                     "quote(semaf_guid), ' ') FROM (SELECT * FROM STAV_SEMAFOR WHERE "
                     "uzivatel_id = 1 AND semaf_type = 1000 ORDER BY rowid)")
            .toString();
    };
    EXPECT_EQ(uvolnit("1 ELSE 1"), QStringLiteral("0/0/NULL 0/0/NULL"));
    EXPECT_EQ(uvolnit("2 ELSE 1"), QStringLiteral("1/5/'g' 0/5/'g'"));
    EXPECT_EQ(uvolnit("1 ELSE 0"), QStringLiteral("0/5/'g' -1/5/'g'"));
    // Rows counting no hold at all are free after the release.
    EXPECT_EQ(uvolnit("NULL ELSE NULL"), QStringLiteral("NULL/0/NULL NULL/0/NULL"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A user with two rows of the kind counts a hold on each: however free both are, the employee is
// refused and both rows stay as they were. A single free row is held with one write.
TEST_F(SemaforDavkaTest, AUserWithTwoRowsIsRefusedAndBothStay)
{
    rowsOf(DataCelek(data), 1);
    const auto radky = [&] {
        return value("SELECT group_concat(quote(semaf_flag) || '/' || pracov_id || '/' || "
                     "quote(serial_num) || '/' || quote(semaf_guid), ' ') FROM (SELECT * FROM "
                     "STAV_SEMAFOR WHERE uzivatel_id = 1 AND semaf_type = 1000 ORDER BY rowid)")
            .toString();
    };
    const auto drzet = [&](qint32 pracovnik) {
        return scoped(DataCelek(data), [&] {
            return data.AcquireSemafor(1, 1, kPracovnik, pracovnik, kSerial, kGuidA);
        });
    };
    exec("UPDATE STAV_SEMAFOR SET semaf_flag = 0, pracov_id = 3, serial_num = 7, semaf_guid = 'g' "
         "WHERE uzivatel_id = 1 AND semaf_type = 1000");
    const QString jedna = radky();
    ASSERT_EQ(jedna, QStringLiteral("0/3/7/'g'"));
    scoped(DataCelek(data), [&] {
        data.InsertSemafor(1, 1, kPracovnik, kSerial);
        return 0;
    });
    exec("UPDATE STAV_SEMAFOR SET semaf_flag = 0, pracov_id = 3, serial_num = 7, semaf_guid = 'g' "
         "WHERE uzivatel_id = 1 AND semaf_type = 1000");
    EXPECT_EQ(drzet(5), 2);
    EXPECT_EQ(radky(), QStringLiteral("0/3/7/'g' 0/3/7/'g'"));
    exec("DELETE FROM STAV_SEMAFOR WHERE uzivatel_id = 1 AND semaf_type = 1000 AND rowid = (SELECT "
         "MAX(rowid) FROM STAV_SEMAFOR WHERE uzivatel_id = 1 AND semaf_type = 1000)");
    EXPECT_EQ(drzet(5), 1);
    EXPECT_EQ(radky(), QStringLiteral("1/5/%1/'%2'").arg(kSerial).arg(kGuidA));
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Inside one transaction the rows of ended runs are freed once, not for every employee; a
// rollback to the savepoint brings them back, and the next lock frees them again.
TEST_F(SemaforDavkaTest, EndedRunsAreFreedOncePerTransactionAndAgainAfterARollback)
{
    rowsOf(DataCelek(data), 1);
    rowsOf(DataCelek(data), 2);
    {
        TestSettings endedSettings;
        CDaoZulpasData ended;
        open(ended, endedSettings);
        ASSERT_EQ(
            scoped(ended,
                   [&] { return ended.AcquireSemafor(1, 1, kPracovnik, 5, kSerial, kGuidB); }),
            1);
    }
    CDaoTransactionScope& scope = data.GetTransScope();
    {
        CDaoTransScopeGuard davka(scope);
        scope.BeginSavepoint();
        EXPECT_EQ(data.AcquireSemafor(1, 2, kPracovnik, 7, kSerial, kGuidA), 1);
        data.ReleaseSemafor(1, 2, kPracovnik);
        scope.RollbackSavepoint();
        // The ended run holds employee 5 again in this transaction.
        EXPECT_EQ(data.AcquireSemafor(1, 2, kPracovnik, 5, kSerial, kGuidA), 1);
        data.ReleaseSemafor(1, 2, kPracovnik);
        // Another employee's lock, taken and given back: free and held by no other, and given
        // back before anyone could see it, it runs none of the program's statements; nothing
        // is freed again.
        const qint64 pred = prikazu();
        EXPECT_EQ(data.AcquireSemafor(1, 2, kPracovnik, 8, kSerial, kGuidA), 1);
        data.ReleaseSemafor(1, 2, kPracovnik);
        EXPECT_EQ(prikazu() - pred, 0);
        davka.Commit();
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE semaf_flag <> 0").toInt(), 0);
    EXPECT_EQ(radek(1), QStringLiteral("0/0/40100/NULL/0/NULL/NULL/NULL")) << "the ended run's";
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Inside a pay run's transaction, which holds the database's write lock, an employee's hold
// from the user's free row that is given back before anyone could see it writes nothing. Whatever
// could see it sees it: another lock function of the run, and the commit (another program on the
// file then sees the hold and is refused the employee). The rollback drops it, and so does a
// rollback to a savepoint set before it, not one set after it. A hold the others refuse is
// refused inside the transaction too.
TEST_F(SemaforDavkaTest, AHoldNoOneCouldSeeIsNotWrittenAndIsWrittenWhereSomeoneCould)
{
    rowsOf(DataCelek(data), 1);
    TestSettings otherSettings;
    CDaoZulpasData other;
    open(other, otherSettings);
    rowsOf(other, 2);
    const QString volny = QStringLiteral("0/0/40100/NULL/0/NULL/NULL/NULL");
    const auto drzi = [](int pracovnik) {
        return QStringLiteral("1/%1/40100/'%2'/0/NULL/NULL/NULL").arg(pracovnik).arg(kGuidA);
    };
    ASSERT_EQ(radek(1), volny);
    const auto zapisy = [&] {
        return data.GetDatabase().GetRowWrites(QStringLiteral("STAV_SEMAFOR"));
    };
    const auto drzet = [&](qint32 pracovnik) {
        return data.AcquireSemafor(1, 1, kPracovnik, pracovnik, kSerial, kGuidA);
    };
    const auto uvolnit = [&] { data.ReleaseSemafor(1, 1, kPracovnik); };
    const auto drzetJinym = [&](qint32 pracovnik) {
        return scoped(other, [&] {
            return other.AcquireSemafor(1, 2, kPracovnik, pracovnik, kSerial, kGuidB);
        });
    };
    const auto uvolnitJinym = [&] {
        scoped(other, [&] {
            other.ReleaseSemafor(1, 2, kPracovnik);
            return 0;
        });
    };
    // Committed, the hold is seen by the other program, which is refused the employee; given
    // back, the row is free.
    const auto drzenoPoCommitu = [&](qint32 pracovnik) {
        EXPECT_EQ(radek(1), drzi(pracovnik));
        EXPECT_EQ(drzetJinym(pracovnik), 2);
        scoped(DataCelek(data), [&] {
            uvolnit();
            return 0;
        });
        EXPECT_EQ(radek(1), volny);
    };
    CDaoTransactionScope& scope = data.GetTransScope();
    // The transaction's first hold begins it with its write.
    const auto zahajit = [&] {
        ASSERT_EQ(drzet(5), 1);
        uvolnit();
        ASSERT_EQ(radek(1), volny);
    };

    // Given back unseen, nothing is written; read by the run, the hold is there.
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        const qint64 pred = zapisy();
        EXPECT_EQ(drzet(6), 1);
        uvolnit();
        EXPECT_EQ(zapisy(), pred) << "a hold given back unseen";
        EXPECT_EQ(drzet(7), 1);
        EXPECT_EQ(zapisy(), pred);
        EXPECT_EQ(data.ReadSemafor(1, 1, kPracovnik, 7).semaf_flag, 1) << "read by the run";
        EXPECT_EQ(zapisy(), pred + 1);
        uvolnit();
        EXPECT_GT(zapisy(), pred + 1) << "a hold seen is given back by a write";
        // Held over the commit: the other program sees it and is refused the employee.
        EXPECT_EQ(drzet(8), 1);
        davka.Commit();
    }
    drzenoPoCommitu(8);

    // Rolled back, the hold is gone: the other program gets the employee.
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        EXPECT_EQ(drzet(6), 1);
    }
    EXPECT_EQ(radek(1), volny);
    EXPECT_EQ(drzetJinym(6), 1);
    uvolnitJinym();

    // Held before a savepoint that is rolled back, it stays and is committed; held beneath it,
    // it goes with the savepoint's work.
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        EXPECT_EQ(drzet(6), 1);
        scope.BeginSavepoint();
        scope.RollbackSavepoint();
        davka.Commit();
    }
    drzenoPoCommitu(6);
    // Read by the run beneath the savepoint, a hold held back before it stays as well.
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        EXPECT_EQ(drzet(6), 1);
        scope.BeginSavepoint();
        EXPECT_EQ(data.ReadSemafor(1, 1, kPracovnik, 6).semaf_flag, 1);
        scope.RollbackSavepoint();
        davka.Commit();
    }
    drzenoPoCommitu(6);
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        scope.BeginSavepoint();
        EXPECT_EQ(drzet(7), 1);
        scope.RollbackSavepoint();
        davka.Commit();
    }
    EXPECT_EQ(radek(1), volny);
    EXPECT_EQ(drzetJinym(7), 1);

    // Held by the other program, the employee is refused inside the transaction as well, the
    // user's row left as it was; another employee is held.
    {
        CDaoTransScopeGuard davka(scope);
        zahajit();
        EXPECT_EQ(drzet(7), 2);
        EXPECT_EQ(drzet(9), 1);
        davka.Commit();
    }
    EXPECT_EQ(radek(1), drzi(9));
    uvolnitJinym();
    EXPECT_TRUE(handler.errors.isEmpty());
}
