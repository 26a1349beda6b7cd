#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Conversions of texts on their way into export files whose readers know no Windows-1250.

// Every character outside ASCII becomes its letter without diacritics ("Ž" gives "Z",
// "×" gives "x"); every other such character (€, quotation marks, dashes, no-break space,
// §, ß, ...) becomes a blank.
QString RemoveDiakritika(QStringView text);

// The text in the Kamenický code page: the Windows-1250 characters that the page has keep
// their letter, the Polish, Hungarian and Romanian letters it lacks become their base letters,
// and every other character outside ASCII becomes "#".
QByteArray ConvertKamenicky(QStringView text);

// RemoveDiakritika, then only the digits and the ASCII letters kept.
QString FilterAlfanumericke(QStringView text);
