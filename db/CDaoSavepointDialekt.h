#pragma once

#include <QString>
#include <QtGlobal>

// The statements that set a savepoint inside the open transaction, roll the work done since
// back to it and let it go. Oracle and SQL Server keep a savepoint until the transaction ends
// and have no statement to let it go (`release` is empty there).
struct CDaoSavepointDialekt
{
    QString set;
    QString rollback;
    QString release;

    // SQL Server (kind 10), Oracle (kind 6), the desktop kind's SQLite otherwise.
    static CDaoSavepointDialekt ForKind(qint32 kind, const QString& name)
    {
        if (kind == 10)
            return {QStringLiteral("SAVE TRANSACTION ") + name,
                    QStringLiteral("ROLLBACK TRANSACTION ") + name, QString()};
        if (kind == 6)
            return {QStringLiteral("SAVEPOINT ") + name,
                    QStringLiteral("ROLLBACK TO SAVEPOINT ") + name, QString()};
        return {QStringLiteral("SAVEPOINT ") + name,
                QStringLiteral("ROLLBACK TO SAVEPOINT ") + name,
                QStringLiteral("RELEASE SAVEPOINT ") + name};
    }
};
