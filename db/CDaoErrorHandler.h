#pragma once

#include <QString>

// What the database-error dialog shows for one failure.
struct CDaoErrorReport
{
    QString errorText;
    QString function;
    QString module;
    int line = 0;
    QString statement;           // the statement or context text
    bool statementShown = false; // database-engine and ODBC errors show the statement part
};

// The user-interface side of the data layer's failures: the database-error dialog, the plain
// message box of a failed server open, the statement watch and the end of the program after a
// fatal report. The program installs its dialogs at start-up; tests install their own handler
// to observe reports. Without one (no widgets) reports and statements go to the warning log,
// a watched statement runs as it is, and a fatal report ends the program with exit code 1.
class CDaoErrorHandler
{
public:
    virtual ~CDaoErrorHandler() = default;

    virtual void ShowError(const CDaoErrorReport& report) = 0;
    virtual void ShowStatement(const QString& statement) = 0;
    // True when the user confirms the statement; the text takes what the user left in it.
    virtual bool WatchStatement(QString& statement) = 0;
    // Ends the program after a fatal report. A handler that returns makes the report throw
    // CDaoProgramEnd, so the failed operation never continues.
    virtual void EndProgram() = 0;

    // The handler in use: the installed one, else the headless handler.
    static CDaoErrorHandler& Current();
    // Installs a handler (not owned); null restores the headless handler.
    static void Install(CDaoErrorHandler* handler);
};
