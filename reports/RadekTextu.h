#pragma once

#include "reports/MistoZnaku.h"

#include <QStringView>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// A line of text made again and again in room of its own (MistoZnaku): each field is written
// straight into the line's room.
class RadekTextu : public MistoZnaku<char16_t>
{
public:
    QStringView Text() const { return {data(), size()}; }
    operator QStringView() const { return Text(); }

    using MistoZnaku<char16_t>::Pripojit;
    // `text`, which does not lie in the line's room, appended.
    void Pripojit(QStringView text) { Pripojit(text.utf16(), text.size()); }
    // The line made again as `text`, which does not lie in the line's room.
    void Znovu(QStringView text)
    {
        Zkratit(0);
        Pripojit(text);
    }
};

// `pocet` of `znak` written from `kam` on (none when not positive): a field's blanks or a
// frame's dashes, a few to a few dozen, where one at a time costs a step for each. Eight at a
// time where the processor has it, else four; the last eight or four overlap the ones before.
inline void VyplnitZnaky(char16_t* kam, qsizetype pocet, char16_t znak)
{
#ifdef __SSE2__
    if (pocet >= 8) {
        const __m128i osm = _mm_set1_epi16(static_cast<short>(znak));
        char16_t* const posledni = kam + pocet - 8;
        for (; kam < posledni; kam += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(kam), osm);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(posledni), osm);
        return;
    }
#endif
    if (pocet >= 4) {
        const std::uint64_t ctyri = 0x0001000100010001ull * znak;
        char16_t* const posledni = kam + pocet - 4;
        for (; kam < posledni; kam += 4)
            std::memcpy(kam, &ctyri, sizeof ctyri);
        std::memcpy(posledni, &ctyri, sizeof ctyri);
        return;
    }
    for (; pocet > 0; --pocet)
        *kam++ = znak;
}

// `pocet` characters copied from `odkud`, which does not overlap `kam`: a field's label or
// value, mostly under sixteen characters, where a call of the library's copy costs more than
// the copy. Up to sixteen in two loads and two stores that overlap in the middle; a longer text
// by the library's copy. Always inline: in the small layout of a field that fits, a call of its
// own for each of the field's texts costs a good share of the copy.
Q_ALWAYS_INLINE void KopirovatZnaky(char16_t* kam, const char16_t* odkud, qsizetype pocet)
{
#ifdef __SSE2__
    if (pocet >= 8 && pocet <= 16) {
        const __m128i prvni = _mm_loadu_si128(reinterpret_cast<const __m128i*>(odkud));
        const __m128i posledni =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(odkud + pocet - 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(kam), prvni);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(kam + pocet - 8), posledni);
        return;
    }
#endif
    if (pocet >= 4 && pocet <= 8) {
        std::uint64_t prvni = 0;
        std::uint64_t posledni = 0;
        std::memcpy(&prvni, odkud, sizeof prvni);
        std::memcpy(&posledni, odkud + pocet - 4, sizeof posledni);
        std::memcpy(kam, &prvni, sizeof prvni);
        std::memcpy(kam + pocet - 4, &posledni, sizeof posledni);
        return;
    }
    if (pocet >= 4) {
        std::memcpy(kam, odkud, std::size_t(pocet) * sizeof(char16_t));
        return;
    }
    for (; pocet > 0; --pocet)
        *kam++ = *odkud++;
}
