#pragma once

#include <QtGlobal>
#include <cstdint>
#include <cstring>

// The four characters from `znaky` on compared with `znak` at once: not zero where one of them
// is it (the top bit of its lane set; a lane above it may be set too).
inline std::uint64_t CtyriShody(const char16_t* znaky, char16_t znak)
{
    constexpr std::uint64_t kJednicky = 0x0001000100010001ull;
    constexpr std::uint64_t kHorniBity = 0x8000800080008000ull;
    std::uint64_t ctyri = 0;
    std::memcpy(&ctyri, znaky, sizeof ctyri);
    const std::uint64_t x = ctyri ^ (kJednicky * znak);
    return (x - kJednicky) & ~x & kHorniBity;
}

// The place of the first `znak` in `znaky` from `od` on, or `delka`: four characters at a time.
// The texts of lines and fields are short, and a search with a set-up of its own costs more.
inline qsizetype NajitZnak(const char16_t* znaky, qsizetype od, qsizetype delka, char16_t znak)
{
    for (; delka - od >= 4; od += 4) {
        if (CtyriShody(znaky + od, znak) != 0)
            break;
    }
    while (od < delka && znaky[od] != znak)
        ++od;
    return od;
}
