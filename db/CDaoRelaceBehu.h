#pragma once

#include "platform/FileLock.h"

#include <QString>

// The session of a program run on a desktop data set: a file beside the database, named after
// the run's GUID, whose lock of the operating system the run holds while it lives. The lock
// rows of the run name the same GUID, so a row whose session no longer holds its file belongs
// to a run that has ended, however it ended.
class CDaoRelaceBehu
{
public:
    // Holds the session of `guid` on the database file; a session held for another GUID ends
    // first. False when the file cannot be made or another run holds it.
    bool Zahajit(const QString& databaze, const QString& guid);
    void Ukoncit();
    // The GUID of the held session; empty without one.
    const QString& GetGuid() const { return m_guid; }
    // Whether the run named by `guid` holds its session on the database file now.
    static bool Zije(const QString& databaze, const QString& guid);
    // Whether any run holds a session on the database file now.
    static bool ZijeNektera(const QString& databaze);

private:
    // The session file; empty for a GUID without a letter or digit.
    static QString soubor(const QString& databaze, const QString& guid);

    platform::FileLock m_zamek;
    QString m_guid;
};
