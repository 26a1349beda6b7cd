#include "payroll/PravidlaVypoctuMesice.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
// Columns: first year | employer contributions taxed | employee insurance rate (social and
// health) | further share of the first guess
constexpr CAoPravidlaVypoctuMesice kPravidlaVypoctuMesice[] = {
    {0,    false, 800 + 450, 4000},
    {2007, true,  800 + 450, 4000},
    {2008, true,  800 + 450, 6000},
    {2009, true,  650 + 450, 6000},
};
// clang-format on

} // namespace

const CAoPravidlaVypoctuMesice& GetPravidlaVypoctuMesice(int rok)
{
    const auto dalsi = std::upper_bound(
        std::begin(kPravidlaVypoctuMesice), std::end(kPravidlaVypoctuMesice), rok,
        [](int r, const CAoPravidlaVypoctuMesice& radek) { return r < radek.odRoku; });
    if (dalsi == std::begin(kPravidlaVypoctuMesice))
        return *dalsi;
    return *std::prev(dalsi);
}
