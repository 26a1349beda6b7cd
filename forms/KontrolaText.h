#pragma once

#include <QString>

// The string-table text of a result code with its "%s" values: the argument carries up to five
// values separated by line breaks.
QString GetKodText(int kod, const QString& argument = {});
