#pragma once

#include <QStringList>

// One record of the exchange text format: a list of field texts. Field 0 is "@" followed by
// the record number; a field "#" counts as not given, an empty field as given and empty.
using CAoVeta = QStringList;
