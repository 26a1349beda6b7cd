#pragma once

#include "db/CDaoErrorHandler.h"

// The program's handler of database failures: the database-error dialog with the main window as
// parent, a plain message box for a failed server open, the statement-watch dialog, and the end
// of the program with exit code 1.
class CUiDaoErrorHandler : public CDaoErrorHandler
{
public:
    void ShowError(const CDaoErrorReport& report) override;
    void ShowStatement(const QString& statement) override;
    bool WatchStatement(QString& statement) override;
    void EndProgram() override;
};
