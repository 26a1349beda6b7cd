#pragma once

#include <QString>

// Decimal texts of numbers for the data-exchange and import code. Each call returns its own
// text, so two results can be used in one expression.
QString IntToText(int cislo);
QString LongToText(long cislo);

// The last part of a path (after the last "/" or "\"), in upper case: the form in which the
// document keeps the data-set and user names. Empty for a path that ends with a separator.
// Only for names: a file is never opened by this text.
QString GetNazevSouboru(const QString& cesta);

class COleDateTime;

// A date as a line of a sort key: year, month and day with month and day right-aligned in two
// places ("2010. 3. 5"), so that the keys sort by date; empty for a date that is not valid.
QString FormatDatumKlic(const COleDateTime& datum);
