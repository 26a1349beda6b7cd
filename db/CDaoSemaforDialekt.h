#pragma once

#include <QString>
#include <QtGlobal>

// The server's own expressions that the record locks write and test: this session's id, the
// server's time, the workstation's name, and the condition of a row whose session has ended or
// is this one. Each server kind speaks its own; the desktop kind keeps no locks and has none.
struct CDaoSemaforDialekt
{
    QString session;
    QString cas;
    QString stanice;
    QString mrtveRelace;

    bool IsEmpty() const { return session.isEmpty(); }

    // The expressions of Oracle (kind 6) and SQL Server (kind 10); empty for any other kind.
    static CDaoSemaforDialekt ForKind(qint32 kind)
    {
        if (kind == 6)
            return {QStringLiteral("USERENV('SESSIONID')"), QStringLiteral("SYSDATE"),
                    QStringLiteral("USERENV('TERMINAL')"),
                    QStringLiteral("[server_sid]!=0 AND ([server_sid] NOT IN (SELECT [audsid] "
                                   "FROM V$SESSION) OR [server_sid]=USERENV('SESSIONID'))")};
        if (kind == 10)
            return {QStringLiteral("@@spid"), QStringLiteral("GetDate()"),
                    QStringLiteral("host_name()"),
                    QStringLiteral("[server_sid]!=0 AND (([server_sid] NOT IN (SELECT [spid] FROM "
                                   "master.dbo.sysprocesses)) OR ([server_sid]=@@spid))")};
        return {};
    }
};
