/*
 * Checks the program-wide choice of who receives database error reports: Install sets the handler,
 * Current returns it, and nullptr brings back one that needs no windows. The tests set or restore
 * that state themselves, because it is shared between them.
 */
#include "db/CDaoErrorHandler.h"

#include <gtest/gtest.h>

namespace {

class CountingHandler : public CDaoErrorHandler
{
public:
    void ShowError(const CDaoErrorReport&) override { ++errors; }
    void ShowStatement(const QString&) override {}
    bool WatchStatement(QString& statement) override
    {
        // The opposite of what the handler without windows does, so the result of a call tells
        // which of them answered.
        statement = QStringLiteral("changed");
        return false;
    }
    void EndProgram() override {}

    int errors = 0;
};

} // namespace

TEST(CDaoErrorHandlerTest, WithoutWindowsReportsAreLoggedAndAWatchedStatementRunsAsItIs)
{
    CDaoErrorHandler::Install(nullptr);
    CDaoErrorHandler& headless = CDaoErrorHandler::Current();
    CDaoErrorReport report;
    report.errorText = QStringLiteral("no such table: X");
    report.function = QStringLiteral("Open");
    report.statement = QStringLiteral("SELECT * FROM X");
    report.statementShown = true;
    headless.ShowError(report); // returns without waiting for anyone
    headless.ShowStatement(report.statement);

    QString statement = QStringLiteral("DELETE FROM PRACOVNIK");
    EXPECT_TRUE(headless.WatchStatement(statement));
    EXPECT_EQ(statement, QStringLiteral("DELETE FROM PRACOVNIK"));
}

TEST(CDaoErrorHandlerTest, TheInstalledHandlerServesUntilItIsRemoved)
{
    CountingHandler handler;
    CDaoErrorHandler::Install(&handler);
    EXPECT_EQ(&CDaoErrorHandler::Current(), &handler);
    CDaoErrorHandler::Current().ShowError(CDaoErrorReport());
    EXPECT_EQ(handler.errors, 1);

    // The handler lives on this test's stack, so it must be removed before it is destroyed.
    CDaoErrorHandler::Install(nullptr);
    EXPECT_NE(&CDaoErrorHandler::Current(), &handler);
    QString statement = QStringLiteral("SELECT 1");
    EXPECT_TRUE(CDaoErrorHandler::Current().WatchStatement(statement));
}

TEST(CDaoErrorHandlerTest, WithoutWindowsAFatalReportEndsTheProgramWithStatusOne)
{
    // This style reruns the test from its start in a new process, so the Install below happens
    // there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CDaoErrorHandler::Install(nullptr);
    EXPECT_EXIT(CDaoErrorHandler::Current().EndProgram(), ::testing::ExitedWithCode(1), "");
}
