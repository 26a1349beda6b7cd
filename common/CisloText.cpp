/*
 * Turns numbers, paths and dates into display or key texts.
 */
#include "common/CisloText.h"

#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>

QString IntToText(int cislo)
{
    return QString::number(cislo);
}

QString LongToText(long cislo)
{
    return QString::number(cislo);
}

QString GetNazevSouboru(const QString& cesta)
{
    // lastIndexOf gives -1 for an absent separator, so a bare name is taken from position 0; with
    // both kinds present the later one wins.
    const qsizetype posledni =
        std::max(cesta.lastIndexOf(QLatin1Char('/')), cesta.lastIndexOf(QLatin1Char('\\')));
    return cesta.mid(posledni + 1).toUpper();
}

QString FormatDatumKlic(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(datum.GetYear(), 2)
        .arg(datum.GetMonth(), 2)
        .arg(datum.GetDay(), 2);
}
