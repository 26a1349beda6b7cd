/*
 * Goes through the UTF-16 units once and stops at the first that cannot be stored.
 */
#include "platform/PlatnyText.h"

#include <QChar>

namespace platform {

bool IsPlatnyText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return false;
            // The low half was checked with its high half; met alone, it would be refused below.
            ++i;
            continue;
        }
        if (c.isLowSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    }
    return true;
}

} // namespace platform
