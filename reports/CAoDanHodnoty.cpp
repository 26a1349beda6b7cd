/*
 * Spreads each tax amount over 48 running sums. AddPolozka goes over the item's code twice: the
 * switch adds the amount to the values nearest the item, then the if chain adds it to the totals
 * further along. No sum is worked out from another, so items may come in any order and Pricti can
 * merge two records value by value.
 */
#include "reports/CAoDanHodnoty.h"

#include <initializer_list>

namespace {

bool danJeden(quint16 kod, std::initializer_list<quint16> kody)
{
    for (const quint16 k : kody) {
        if (k == kod)
            return true;
    }
    return false;
}

} // namespace

void CAoDanHodnoty::AddPolozka(quint16 kod, qint32 castka, bool minuly, quint16 druh)
{
    // Number n is slot n - 1 and is used unchecked, so each number listed must lie in 1 to 48.
    const auto pridat = [&](std::initializer_list<int> hodnoty) {
        for (const int n : hodnoty)
            m_hodnoty[std::size_t(n - 1)] += castka;
    };
    // The month's or the earlier months' value of a pair.
    const auto dvojice = [&](int mesic) { pridat({minuly ? mesic + 1 : mesic}); };
    const bool rozpis = druh == 100 || druh == 200;
    const int cast = druh % 10;

    switch (kod) {
    case 3008:
        pridat({11, 13, 15});
        break;
    case 3070:
        pridat({12, 13, 15});
        break;
    case 3075:
        pridat({14, 15});
        break;
    case 3009:
        pridat({39});
        break;
    case 3076:
        pridat({30});
        break;
    case 3010:
        // A `druh` of 10 to 19 takes the first row and its last digit the place in it: 12 gives
        // value 29, 2 gives 28. The test keeps the index within three entries.
        if (cast <= 2)
            pridat({(druh / 10 == 1 ? std::array{17, 32, 29} : std::array{16, 31, 28})[cast]});
        break;
    case 3011:
        pridat({druh == 1 ? 41 : 40});
        break;
    case 3012:
        pridat({druh == 1 ? 41 : 42});
        break;
    case 3013:
        pridat({druh == 1 ? 27 : 22});
        break;
    case 35225:
    case 35228:
    case 35230:
    case 35233:
    case 35245:
        // For 35225, `druh` 0 adds to values 1 and 38, 100 to 21, 26, 36 and 38, and 200 to all
        // five.
        if (druh == 0 || druh == 200) {
            static constexpr int kPreplatky[] = {1, 3, 5, 7, 9};
            const int i = kod == 35225   ? 0
                          : kod == 35228 ? 1
                          : kod == 35230 ? 2
                          : kod == 35233 ? 3
                                         : 4;
            pridat({kPreplatky[i]});
        }
        break;
    case 35226:
        pridat({2});
        break;
    case 35229:
        pridat({4});
        break;
    case 35231:
        pridat({6});
        break;
    case 35234:
        pridat({8});
        break;
    case 35246:
        pridat({10});
        break;
    default:
        return;
    }

    // The last digit of `druh` decides where 3010 joins the totals: 0 goes through all three
    // pairs, 2 starts at 23/24, 1 at 33/34. Which half of a pair is taken depends on `minuly`
    // alone.
    if (danJeden(kod, {3008, 3070, 3075}) || (kod == 3010 && cast == 0)) {
        dvojice(18);
        dvojice(23);
        dvojice(33);
        pridat({20, 25, 35, 21, 26, 36, 37, 38});
    } else if (kod == 3010 && cast == 1) {
        dvojice(33);
        pridat({35, 36, 37, 38});
    } else if ((kod == 3010 && cast == 2) || kod == 3013) {
        dvojice(23);
        dvojice(33);
        pridat({25, 35, 26, 36, 37, 38});
    } else if (danJeden(kod, {3009, 3011, 3012})) {
        dvojice(43);
        pridat({45, 46, 47, 48});
    } else if (kod == 3076) {
        dvojice(33);
        pridat({35, 36, 37, 38});
    } else if (kod == 35225) {
        rozpis ? pridat({21, 26, 36, 38}) : pridat({38});
    } else if (kod == 35226) {
        pridat({21, 26, 36, 38});
    } else if (kod == 35228 || kod == 35230) {
        rozpis ? pridat({26, 36, 38}) : pridat({38});
    } else if (kod == 35229 || kod == 35231) {
        pridat({26, 36, 38});
    } else if (kod == 35233) {
        rozpis ? pridat({36, 38}) : pridat({38});
    } else if (kod == 35234) {
        pridat({36, 38});
    } else if (kod == 35245) {
        rozpis ? pridat({46, 48}) : pridat({48});
    } else if (kod == 35246) {
        pridat({46, 48});
    }
}

// Negative values are added as they are, with no clipping.
void CAoDanHodnoty::Pricti(const CAoDanHodnoty& jiny)
{
    for (std::size_t i = 0; i < m_hodnoty.size(); ++i)
        m_hodnoty[i] += jiny.m_hodnoty[i];
}
