#pragma once

#include <QString>

// The string-table text of a result code with its "%s" values: the argument carries up to eight
// values separated by line breaks (the messages about both ends of an absence have six).
QString GetKodText(int kod, const QString& argument = {});
