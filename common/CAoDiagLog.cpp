/*
 * Fixes the log's path and enabled state at construction; each write then tests both and appends
 * one UTF-8 line, so setting the variable later does not affect an existing object.
 */
#include "common/CAoDiagLog.h"

#include "platform/PrivateFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <exception>

CAoDiagLog::CAoDiagLog(const QString& soubor, bool podminene)
{
    // applicationDirPath needs the application object; a log built before it exists keeps an empty
    // path, and WriteRadek then writes nothing.
    const QString folder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!folder.isEmpty())
        m_sCesta = folder + u'/' + soubor;
    if (podminene)
        m_bEnabled = qEnvironmentVariableIsSet(kPromenna);
}

void CAoDiagLog::WriteRadek(const QString& text) const
{
    if (!m_bEnabled || m_sCesta.isEmpty())
        return;
    try {
        QFile file;
        if (!platform::OpenPrivateLog(file, m_sCesta, false))
            return;
        const QString cas = QDateTime::currentDateTime().toString(u"yyyy-MM-dd, HH:mm:ss");
        file.write((cas + u", " + text + u'\n').toUtf8());
    } catch (const std::exception&) {
        // A failing log must not break the operation that wanted to log.
    }
}
