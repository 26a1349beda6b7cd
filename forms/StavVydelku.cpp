#include "forms/StavVydelku.h"

#include "common/CBoMzdaS.h"

namespace {

constexpr quint16 kVydelekVypocten = 0x0002;
constexpr quint16 kVydelekPravdepodobny = 0x0008;

} // namespace

int GetStavVydelku(const CBoMzdaS* polozka, bool zadan)
{
    if (!polozka)
        return zadan ? 5 : 0;
    const bool vypocten = (polozka->informace & kVydelekVypocten) != 0;
    const bool pravdepodobny = (polozka->informace & kVydelekPravdepodobny) != 0;
    if (vypocten) {
        if (pravdepodobny)
            return zadan ? 3 : 2;
        return zadan ? 4 : 1;
    }
    // Entered but never computed; an item marked probable without a computation has nothing
    // to show.
    return zadan && !pravdepodobny ? 5 : 0;
}
