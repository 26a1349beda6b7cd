#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <initializer_list>
#include <variant>

namespace platform {

// One argument of a printf-style format: an integer, a floating value or a text.
using PrintfArg = std::variant<qint64, double, QString>;

// Formats like the C library's printf under the Czech C locale that the program's texts were
// written for: decimal comma, no grouping. Handles the flags "-+ 0#", width and precision
// (also "*"), the length prefixes h, l, ll, I64 (ignored), and the conversions d i u x X o c s
// f F e E g G and "%%". An integer given to a floating conversion is converted, and the other
// way round; a missing argument formats as 0 or an empty text. The result never depends on
// the locale installed on the machine. Widths and precisions above 4096 count as 4096.
QString formatPrintf(QStringView format, std::initializer_list<PrintfArg> args);

} // namespace platform
