#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

// Page `strana` (from 1) of `naStranu` rows of `vse` (each with its relation number) in the
// Czech order of their full names ("Č" after "C", "Ch" after "H"), equal names by relation, as
// the office's lists print them; SQLite's own ORDER BY compares the bytes and would put "Černý"
// after "Novotný".
template <class Radek>
std::vector<Radek> StranaPodleJmena(std::vector<std::pair<quint16, Radek>>& vse, int strana,
                                    int naStranu)
{
    const QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::vector<QCollatorSortKey> klice;
    klice.reserve(vse.size());
    for (const auto& [pomer, radek] : vse)
        klice.push_back(razeni.sortKey(radek.uplne_jmeno));
    std::vector<std::size_t> poradi(vse.size());
    std::iota(poradi.begin(), poradi.end(), std::size_t{0});
    std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
        if (const int v = klice[a].compare(klice[b]); v != 0)
            return v < 0;
        return vse[a].first < vse[b].first;
    });
    const std::size_t od =
        std::min(vse.size(), static_cast<std::size_t>(qMax(strana - 1, 0)) * qMax(naStranu, 0));
    const std::size_t pocet =
        std::min(vse.size() - od, static_cast<std::size_t>(qMax(naStranu, 0)));
    std::vector<Radek> radky;
    radky.reserve(pocet);
    for (std::size_t i = od; i < od + pocet; ++i)
        radky.push_back(std::move(vse[poradi[i]].second));
    return radky;
}
