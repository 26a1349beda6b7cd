#pragma once

#include <QString>

// A text cut to a column of `width` characters: unchanged when it fits; the first `width`
// characters when the width is 4 or less; else the first width - 4 characters and "...", so
// that a cut text is one character shorter than the column.
QString TruncateText(const QString& text, int width);
