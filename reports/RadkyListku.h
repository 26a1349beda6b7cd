#pragma once

// Operations that the free-layout and the fixed-grid pay slips share on their row records.

#include "common/TextUtils.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

// Keeps rows a to b and the header rows 1 to 3, and numbers the rows again from 1.
template <class Radek> void PonechRadkyListku(std::vector<Radek>& radky, int a, int b)
{
    std::erase_if(radky,
                  [a, b](const Radek& r) { return (r.radek < a || r.radek > b) && r.radek > 3; });
    std::set<int> stare;
    for (const Radek& r : radky)
        stare.insert(r.radek);
    for (Radek& r : radky)
        r.radek = static_cast<quint8>(std::distance(stare.begin(), stare.find(r.radek)) + 1);
}

// A note and a message below the slip, each after a rule line (kind 13), one kind-11 line per
// line of text without carriage returns; `pridej(druh, text)` appends a line on the next row.
template <class Pridej>
void PridejZpravyListku(const QString& poznamka, const QString& zprava, Pridej&& pridej)
{
    if (!poznamka.isEmpty()) {
        pridej(quint8(13), QString());
        QString text = poznamka;
        text.remove(QLatin1Char('\r'));
        pridej(quint8(11), text);
    }
    if (!zprava.isEmpty()) {
        pridej(quint8(13), QString());
        const int pocet = CountRadky(zprava);
        for (int i = 0; i <= pocet; ++i) {
            QString text = GetSubString(zprava, i, QLatin1Char('\n'));
            text.remove(QLatin1Char('\r'));
            pridej(quint8(11), text);
        }
    }
}
