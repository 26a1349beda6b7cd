/*
 * Builds a year's holidays from a table of fixed days and from dates counted from Easter Sunday.
 * GetStatniSvatky works out Easter Monday first, because the fixed dates are compared with it,
 * then passes its dates through one helper that drops a date already in the list. The first entry
 * for a date therefore wins, and its mark stays.
 */
#include "common/StatniSvatky.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>

namespace {

// The fixed statutory holidays and the first year each of them is generated for.
struct CAoPevnySvatek
{
    quint8 den;
    quint8 mesic;
    quint16 odRoku;
};

// 28 September and 17 November became holidays in 2000; 28 October was one before.
constexpr CAoPevnySvatek kPevneSvatky[] = {
    {1, 1, 0},   {1, 5, 0},      {8, 5, 0},   {5, 7, 0},   {6, 7, 0},   {28, 9, 2000},
    {28, 10, 0}, {17, 11, 2000}, {24, 12, 0}, {25, 12, 0}, {26, 12, 0},
};

} // namespace

COleDateTime ComputeVelikonocniPondeli(int rok)
{
    const int c = rok / 100;
    const int g = rok % 19;
    const int k = (c - 17) / 25;
    int i = (c - c / 4 - (c - k) / 3 + 19 * g + 15) % 30;
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - g) / 11));
    const int j = (rok + rok / 4 + i + 2 - c + c / 4) % 7;
    // l is the distance of Easter Sunday from 28 March. For 2024, i is 4 and j is 1, so l is 3:
    // mesic is 3 + 43 / 44 = 3 and den is 31. The day added to 31 March gives Monday 1 April.
    const int l = i - j;
    const int mesic = 3 + (l + 40) / 44;
    const int den = l + 28 - 31 * (mesic / 4);
    return PlusDny(InitDatum(quint16(rok), quint16(mesic), quint16(den)), 1);
}

std::vector<CAoStatniSvatek> GetStatniSvatky(int rok)
{
    const COleDateTime velikonoce = ComputeVelikonocniPondeli(rok);
    std::vector<CAoStatniSvatek> svatky;
    const auto pridat = [&svatky](const COleDateTime& datum, quint8 znacka) {
        if (std::none_of(svatky.begin(), svatky.end(),
                         [&datum](const CAoStatniSvatek& s) { return s.datum == datum; }))
            svatky.push_back({datum, znacka});
    };
    for (const CAoPevnySvatek& svatek : kPevneSvatky) {
        if (rok < svatek.odRoku)
            continue;
        const COleDateTime datum = InitDatum(quint16(rok), svatek.mesic, svatek.den);
        pridat(datum, datum == velikonoce ? 2 : 0);
    }
    pridat(velikonoce, 1);
    if (rok >= kVelkyPatekOdRoku)
        pridat(PlusDny(velikonoce, -3), 1);
    return svatky;
}
