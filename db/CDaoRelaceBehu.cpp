/*
 * Marks a running program by a lock on a file beside the database and tells whether such locks are
 * held. Zahajit and Zije build the path through soubor, so the holder and the asker meet at the
 * same file.
 */
#include "db/CDaoRelaceBehu.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

bool CDaoRelaceBehu::Zahajit(const QString& databaze, const QString& guid)
{
    if (m_zamek.isLocked() && guid == m_guid)
        return true;
    // The old session ends before the new lock is tried, so a failure below leaves no lock held
    // and an empty GUID.
    Ukoncit();
    const QString cesta = soubor(databaze, guid);
    if (cesta.isEmpty() || !m_zamek.tryLock(cesta))
        return false;
    m_guid = guid;
    return true;
}

void CDaoRelaceBehu::Ukoncit()
{
    m_zamek.unlock();
    m_guid.clear();
}

bool CDaoRelaceBehu::Zije(const QString& databaze, const QString& guid)
{
    const QString cesta = soubor(databaze, guid);
    return !cesta.isEmpty() && platform::FileLock::isHeld(cesta);
}

bool CDaoRelaceBehu::ZijeNektera(const QString& databaze)
{
    const QFileInfo info(databaze);
    const QDir slozka = info.absoluteDir();
    // Matches the names soubor makes, as data.db-1A2B.lock for data.db. A file found here does not
    // count by itself: only a held lock does.
    const QStringList relace =
        slozka.entryList({info.fileName() + QStringLiteral("-*.lock")}, QDir::Files | QDir::Hidden);
    return std::any_of(relace.begin(), relace.end(), [&](const QString& jmeno) {
        return platform::FileLock::isHeld(slozka.filePath(jmeno));
    });
}

QString CDaoRelaceBehu::soubor(const QString& databaze, const QString& guid)
{
    // The GUID comes from the table: only its letters, digits and dashes make the name, so
    // that no text there can point the file elsewhere.
    QString nazev;
    for (const QChar znak : guid) {
        if ((znak >= u'0' && znak <= u'9') || (znak >= u'A' && znak <= u'Z') ||
            (znak >= u'a' && znak <= u'z') || znak == u'-')
            nazev += znak;
    }
    if (nazev.isEmpty() || databaze.isEmpty())
        return {};
    return QFileInfo(databaze).absoluteFilePath() + u'-' + nazev + QStringLiteral(".lock");
}
