/*
 * Holds the program's one pointer to an installed handler and falls back to a log-only handler
 * while that pointer is null.
 */
#include "db/CDaoErrorHandler.h"

#include <QtGlobal>
#include <cstdlib>

namespace {

// No window to show a report in: the log gets it, and nothing waits for an answer.
class HeadlessErrorHandler : public CDaoErrorHandler
{
public:
    void ShowError(const CDaoErrorReport& report) override
    {
        qWarning("Database error in %s (%s:%d): %s", qPrintable(report.function),
                 qPrintable(report.module), report.line, qPrintable(report.errorText));
        if (report.statementShown && !report.statement.isEmpty())
            qWarning("Statement: %s", qPrintable(report.statement));
    }
    void ShowStatement(const QString& statement) override
    {
        qWarning("Statement: %s", qPrintable(statement));
    }
    bool WatchStatement(QString& /*statement*/) override { return true; }
    void EndProgram() override { std::exit(1); }
};

// Held without ownership or a lock: a handler must outlive its installation, so null or another
// one is installed before it is destroyed.
CDaoErrorHandler* installedHandler = nullptr;

} // namespace

CDaoErrorHandler& CDaoErrorHandler::Current()
{
    if (installedHandler)
        return *installedHandler;
    // Built at the first call that finds no installed handler, then reused by later ones.
    static HeadlessErrorHandler headless;
    return headless;
}

void CDaoErrorHandler::Install(CDaoErrorHandler* handler)
{
    installedHandler = handler;
}
