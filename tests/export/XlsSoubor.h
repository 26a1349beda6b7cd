#pragma once

#include "support/FileBytes.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

// A spreadsheet file as it must be on disk: the lines in Windows-1250, each ended by carriage
// return and line feed.
inline QByteArray souborXls(const QStringList& radky)
{
    QStringEncoder kodovani("windows-1250");
    QByteArray bajty;
    for (const QString& radek : radky)
        bajty += QByteArray(kodovani.encode(radek)) + "\r\n";
    return bajty;
}
