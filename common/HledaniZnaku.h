#pragma once

#include <QtGlobal>
#include <cstdint>
#include <cstring>

// The place of the first `znak` in `znaky` from `od` on, or `delka`: four characters at a time.
// The texts of lines and fields are short, and a search with a set-up of its own costs more.
inline qsizetype NajitZnak(const char16_t* znaky, qsizetype od, qsizetype delka, char16_t znak)
{
    constexpr std::uint64_t kJednicky = 0x0001000100010001ull;
    constexpr std::uint64_t kHorniBity = 0x8000800080008000ull;
    const std::uint64_t vzor = kJednicky * znak;
    for (; delka - od >= 4; od += 4) {
        std::uint64_t ctyri = 0;
        std::memcpy(&ctyri, znaky + od, sizeof ctyri);
        const std::uint64_t x = ctyri ^ vzor;
        // A lane of zero: one of the four is the character.
        if (((x - kJednicky) & ~x & kHorniBity) != 0)
            break;
    }
    while (od < delka && znaky[od] != znak)
        ++od;
    return od;
}
