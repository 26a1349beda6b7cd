#pragma once
// The test program fails a test on any critical message (a broken invariant). A test that
// provokes one on purpose collects it with this guard for as long as the guard lives.
#include <QStringList>
#include <QtGlobal>

class ExpectedCriticalMessages
{
public:
    ExpectedCriticalMessages() : m_previous(qInstallMessageHandler(record)) { current() = this; }
    ~ExpectedCriticalMessages()
    {
        current() = nullptr;
        qInstallMessageHandler(m_previous);
    }
    ExpectedCriticalMessages(const ExpectedCriticalMessages&) = delete;
    ExpectedCriticalMessages& operator=(const ExpectedCriticalMessages&) = delete;

    QStringList messages;

private:
    static ExpectedCriticalMessages*& current()
    {
        static ExpectedCriticalMessages* guard = nullptr;
        return guard;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtCriticalMsg && current())
            current()->messages << message;
    }

    QtMessageHandler m_previous;
};
