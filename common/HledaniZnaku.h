#pragma once

#include <QtGlobal>
#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The places of the first `pocet` characters `znak` in `znaky`, in one pass; `delka` for each
// one past the last. Eight characters compared at once where the machine can, four where not.
inline void NajitZnaky(const char16_t* znaky, qsizetype delka, char16_t znak, qsizetype* mista,
                       int pocet)
{
    int nalezeno = 0;
    qsizetype od = 0;
#ifdef __SSE2__
    const __m128i vzor = _mm_set1_epi16(static_cast<short>(znak));
    for (; nalezeno < pocet && delka - od >= 8; od += 8) {
        const __m128i osm = _mm_loadu_si128(reinterpret_cast<const __m128i*>(znaky + od));
        // One bit of each character's two: its low one.
        unsigned shody = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(osm, vzor))) & 0x5555u;
        for (; shody != 0 && nalezeno < pocet; shody &= shody - 1)
            mista[nalezeno++] = od + std::countr_zero(shody) / 2;
    }
#endif
    for (; nalezeno < pocet; ++nalezeno) {
        od = NajitZnak(znaky, od, delka, znak);
        mista[nalezeno] = od;
        if (od < delka)
            ++od;
    }
}
