#pragma once

// Columns of the upgrade steps written as "name:kind": L (Long), I (Integer), B (Byte),
// O (Boolean), D (Date/Time) or Tn (Text of n characters). Numbers and Booleans are required
// with the default 0, dates and texts may stay empty; "!" after the kind makes a date or text
// required, "?" leaves a number optional without a default and "~" optional with the default 0.

#include "db/upgrade/CErSchema.h"

#include <QString>
#include <QStringList>

CErField KonverzeSloupec(const QString& popis);
// The columns of a table, separated by blanks.
QStringList KonverzeSloupce(const char* popis);

// A table of a step: its name and its columns.
struct KonverzeTabulka
{
    const char* nazev;
    const char* sloupce;
};
