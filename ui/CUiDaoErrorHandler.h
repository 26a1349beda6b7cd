#pragma once

#include "db/CDaoErrorHandler.h"

#include <functional>
#include <utility>

// The program's handler of database failures: the database-error dialog with the main window as
// parent, a plain message box for a failed server open, the statement-watch dialog, and the end
// of the program with exit code 1 after the program's close has run.
class CUiDaoErrorHandler : public CDaoErrorHandler
{
public:
    void ShowError(const CDaoErrorReport& report) override;
    void ShowStatement(const QString& statement) override;
    bool WatchStatement(QString& statement) override;
    // Runs the close once, then exits. A fatal report raised while the close runs exits at
    // once: the close does not start over and the program never hangs in it.
    void EndProgram() override;

    // What the program does before it exits after a fatal report (the open work rolled back,
    // the document closed); nothing when not set.
    void SetCloseHook(std::function<void()> hook) { m_close = std::move(hook); }
    // How the process ends (std::exit by default). A hook that returns lets the report throw
    // CDaoProgramEnd, so the failed operation does not go on.
    void SetExitHook(std::function<void(int)> hook) { m_exit = std::move(hook); }

private:
    std::function<void()> m_close;
    std::function<void(int)> m_exit;
    bool m_ending = false;
};
