#pragma once
// The test program fails a test on any critical message (a broken invariant). A test that
// provokes one on purpose collects it with a guard for as long as the guard lives; a test that
// scans everything the program logs collects every message.
#include <QStringList>
#include <QtGlobal>

class LoggedMessages
{
public:
    explicit LoggedMessages(bool criticalOnly = false)
        : m_criticalOnly(criticalOnly), m_previous(qInstallMessageHandler(record))
    {
        current() = this;
    }
    ~LoggedMessages()
    {
        current() = nullptr;
        qInstallMessageHandler(m_previous);
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    QStringList messages;

private:
    static LoggedMessages*& current()
    {
        static LoggedMessages* guard = nullptr;
        return guard;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        LoggedMessages* guard = current();
        if (guard && (!guard->m_criticalOnly || type == QtCriticalMsg))
            guard->messages << message;
    }

    bool m_criticalOnly;
    QtMessageHandler m_previous;
};

class ExpectedCriticalMessages : public LoggedMessages
{
public:
    ExpectedCriticalMessages() : LoggedMessages(true) {}
};
