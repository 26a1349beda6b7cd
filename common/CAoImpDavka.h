#pragma once

// An import batch waiting in the staging tables, as the batch list shows it.

#include "platform/COleDateTimeInline.h"

#include <QString>
#include <QtGlobal>

struct CAoImpDavka
{
    qint32 davka = 0;
    QString nazev;
    COleDateTime vlozeno; // null when the batch has no date
    qint32 sap = 0;       // 1 for a batch of the other personnel system's rows

    // The name, " (", the insertion date and ")".
    QString Text() const { return nazev + QStringLiteral(" (") + DatumText() + u')'; }
    // "%#d.%#m.%Y %#H:%M:%S"; empty for a missing date.
    QString DatumText() const
    {
        return vlozeno.GetStatus() == COleDateTime::valid
                   ? QStringLiteral("%1.%2.%3 %4:%5:%6")
                         .arg(vlozeno.GetDay())
                         .arg(vlozeno.GetMonth())
                         .arg(vlozeno.GetYear())
                         .arg(vlozeno.GetHour())
                         .arg(vlozeno.GetMinute(), 2, 10, QChar(u'0'))
                         .arg(vlozeno.GetSecond(), 2, 10, QChar(u'0'))
                   : QString();
    }
};
