#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>

// The payment-group boxes of a media filter: a checked box (1) is a clear exclusion bit of the
// filter's way value, each box with its own bit.
namespace FiltrSkupiny {

// The boxes of a stored way value.
template <std::size_t N>
void Rozdelit(qint32 zpusob, const std::array<qint32, N>& bity, std::array<qint32, N>& skupiny)
{
    for (std::size_t i = 0; i < N; ++i)
        skupiny[i] = (zpusob & bity[i]) ? 0 : 1;
}

// The way value `zaklad` with the exclusion bit of each unchecked box set.
template <std::size_t N>
qint32 Spojit(qint32 zaklad, const std::array<qint32, N>& bity,
              const std::array<qint32, N>& skupiny)
{
    qint32 zpusob = zaklad;
    for (std::size_t i = 0; i < N; ++i) {
        if (skupiny[i] == 0)
            zpusob |= bity[i];
    }
    return zpusob;
}

} // namespace FiltrSkupiny
