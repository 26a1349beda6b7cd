/*
 * Fills the string-table text of a code with values cut from one argument at its line breaks.
 */
#include "forms/KontrolaText.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QStringList>

QString GetKodText(int kod, const QString& argument)
{
    const QString format = platform::tr(kod);
    if (argument.isEmpty() || !format.contains(u'%'))
        return format;
    const QStringList casti = argument.split(u'\n');
    // Missing values are filled in as empty texts; those beyond the eighth are dropped.
    const auto cast = [&](int i) { return i < casti.size() ? casti[i] : QString(); };
    return platform::formatPrintf(
        format, {cast(0), cast(1), cast(2), cast(3), cast(4), cast(5), cast(6), cast(7)});
}
