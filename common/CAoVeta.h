#pragma once

#include <QStringList>

// One record of the exchange text format: a list of field texts. Field 0 is "@" followed by
// the record number; a field "#" counts as not given, an empty field as given and empty.
using CAoVeta = QStringList;

// The first line of an exchange file the program writes itself. Its writers escape a "|", a
// backslash and a line break of a text with a backslash ("\n", "\r"), which the format of other
// systems has not got; the line tells its readers so. It is one field, no record: every reader
// of the format passes over a line of fewer than two fields.
inline constexpr char16_t kZnackaVymeny[] = u"#ZULPAS ESCAPE 1";
