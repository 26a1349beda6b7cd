/*
 * Builds the list of relation codes and string ids for a year; the text lookup searches that same
 * list, so both follow one table.
 */
#include "views/DruhPomeruTexty.h"

#include "platform/StringTable.h"

namespace {

constexpr quint8 kDruhDohoda = 40;

} // namespace

QList<QPair<quint8, int>> GetDruhyPomeru(quint16 rok)
{
    QList<QPair<quint8, int>> druhy;
    if (rok > 2008) {
        for (int kod = 1; kod <= 24; ++kod)
            druhy.append({quint8(kod), 11822 + kod});
        druhy.append({kDruhDohoda, 11863});
        return druhy;
    }
    // The id is 11709 plus the code: 9 gives 11718, and 10, after the break for 40, gives 11719.
    for (int kod = 0; kod <= 9; ++kod)
        druhy.append({quint8(kod), 11709 + kod});
    druhy.append({kDruhDohoda, 11749});
    for (int kod = 10; kod <= 22; ++kod)
        druhy.append({quint8(kod), 11709 + kod});
    return druhy;
}

QString GetDruhPomeruText(quint8 kod, quint16 rok)
{
    for (const auto& [druh, textId] : GetDruhyPomeru(rok))
        if (druh == kod)
            return platform::tr(textId);
    return QString();
}
