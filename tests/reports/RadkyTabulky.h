#pragma once

// Every row of a work table as text, for comparing what two runs wrote.

#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of `tabulka`, each column quoted and the columns joined by '|', in the order
// `poradi` gives (the rows apart by the record separator, as texts may hold line breaks);
// `value` runs a query of one value on the data set.
template <class Dotaz>
QStringList RadkyTabulky(Dotaz&& value, const QString& tabulka, const QString& poradi)
{
    const QString sloupce =
        value(QStringLiteral("SELECT 'quote(' || group_concat(name, ') || ''|'' || quote(') "
                             "|| ')' FROM pragma_table_info('%1')")
                  .arg(tabulka))
            .toString();
    return value(QStringLiteral("SELECT group_concat(r, char(30)) FROM (SELECT %1 AS r FROM %2 "
                                "ORDER BY %3)")
                     .arg(sloupce, tabulka, poradi))
        .toString()
        .split(QChar(30));
}
