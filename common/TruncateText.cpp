/*
 * Shortens text to a column width, treating a negative width as 0.
 */
#include "common/TruncateText.h"

QString TruncateText(const QString& text, int width)
{
    if (text.size() <= width)
        return text;
    if (width <= 4)
        return text.left(qMax(width, 0));
    return text.left(width - 4) + QStringLiteral("...");
}
