#include "common/PlatbyKody.h"

#include "platform/StringTable.h"

QString GetPlatbaKodNazev(quint16 kod)
{
    for (const CAoPlatbaKod& platba : kPlatbyKody) {
        if (platba.kod == kod)
            return platform::tr(platba.textId);
    }
    return {};
}
