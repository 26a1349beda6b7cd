/*
 * Derives a display state from two flag bits of an earnings item and the form's entered flag, then
 * picks the text for that state.
 */
#include "forms/StavVydelku.h"

#include "common/CBoMzdaS.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr quint16 kVydelekVypocten = 0x0002;
constexpr quint16 kVydelekPravdepodobny = 0x0008;
constexpr int kTextNeexistuje = 5898;
constexpr int kTextZadany = 5899;

} // namespace

int GetStavVydelku(const CBoMzdaS* polozka, bool zadan)
{
    if (!polozka)
        return zadan ? 5 : 0;
    const bool vypocten = (polozka->informace & kVydelekVypocten) != 0;
    const bool pravdepodobny = (polozka->informace & kVydelekPravdepodobny) != 0;
    // For example, informace 0x000A gives 2, or 3 when zadan is set; 0x0002 alone gives 1, or 4
    // when zadan is set.
    if (vypocten) {
        if (pravdepodobny)
            return zadan ? 3 : 2;
        return zadan ? 4 : 1;
    }
    // Entered but never computed; an item marked probable without a computation has nothing
    // to show.
    return zadan && !pravdepodobny ? 5 : 0;
}

QString GetTextStavuVydelku(int stav, double vypocteny, int textVypocteny, int textPravdepodobny)
{
    switch (stav) {
    case 0:
        return platform::tr(kTextNeexistuje);
    case 1:
        return platform::formatPrintf(platform::tr(textVypocteny), {vypocteny});
    case 2:
        return platform::formatPrintf(platform::tr(textPravdepodobny), {vypocteny});
    // States 3, 4 and 5 all end here: an entered value takes precedence over a computed one, so
    // vypocteny is not used.
    default:
        return platform::tr(kTextZadany);
    }
}
