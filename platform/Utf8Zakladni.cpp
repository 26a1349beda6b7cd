#include "platform/Utf8Zakladni.h"

#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// The reading of both entries; `sRezervou`: the room has kRezervaUtf8 units more than a unit a
// byte, which the end of a text may write over.
template <bool sRezervou> char16_t* utf8ZakladniDo(char16_t* kam, QByteArrayView utf8)
{
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const konec = b + utf8.size();
    // A form of two bytes (most of the slips' letters that are not ASCII) at `b`, read.
    const auto dvaBajty = [&] {
        if (konec - b < 2 || b[0] < 0xC2 || b[0] > 0xDF || (b[1] & 0xC0) != 0x80)
            return false;
        *kam++ = char16_t(((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu));
        b += 2;
        return true;
    };
    while (b < konec) {
#ifdef __SSE2__
        // Sixteen units written for each sixteen bytes still to read: a character never takes
        // more units than bytes, so that they are within the room.
        while (konec - b >= 16) {
            const __m128i bajty = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(kam),
                             _mm_unpacklo_epi8(bajty, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(kam + 8),
                             _mm_unpackhi_epi8(bajty, _mm_setzero_si128()));
            if (const unsigned vyssi = unsigned(_mm_movemask_epi8(bajty)); vyssi != 0) {
                const int ascii = std::countr_zero(vyssi);
                b += ascii;
                kam += ascii;
                // The sixteen bytes after a letter of two bytes at once again.
                if (dvaBajty())
                    continue;
                break;
            }
            b += 16;
            kam += 16;
        }
        if (b == konec)
            break;
        if constexpr (sRezervou) {
            // Fewer than sixteen left of a text of sixteen or more (the end of most slips'
            // texts): its last sixteen bytes are moved down in a block of their own so that the
            // rest comes first and noughts after it, and that is read sixteen at a time as
            // above, its units written into the spare room past the text's. No byte after the
            // text is read, and a nought is never the second byte of a form.
            if (konec - b < 16 &&
                konec - reinterpret_cast<const unsigned char*>(utf8.data()) >= 16) {
                alignas(16) unsigned char blok[32];
                _mm_store_si128(reinterpret_cast<__m128i*>(blok),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(konec - 16)));
                _mm_store_si128(reinterpret_cast<__m128i*>(blok + 16), _mm_setzero_si128());
                const unsigned char* const konecBloku = blok + 16;
                const unsigned char* t = konecBloku - (konec - b);
                for (;;) {
                    const __m128i bajty = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(kam),
                                     _mm_unpacklo_epi8(bajty, _mm_setzero_si128()));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(kam + 8),
                                     _mm_unpackhi_epi8(bajty, _mm_setzero_si128()));
                    const unsigned vyssi = unsigned(_mm_movemask_epi8(bajty));
                    if (vyssi == 0)
                        return kam + (konecBloku - t);
                    const int ascii = std::countr_zero(vyssi);
                    t += ascii;
                    kam += ascii;
                    if (t[0] < 0xC2 || t[0] > 0xDF || (t[1] & 0xC0) != 0x80)
                        break;
                    *kam++ = char16_t(((t[0] & 0x1Fu) << 6) | (t[1] & 0x3Fu));
                    t += 2;
                }
                // Any other form: read below from the text itself.
                b = konec - (konecBloku - t);
            }
        }
        // Fewer than sixteen left (the end of most slips' texts): plain ASCII eight bytes at a
        // time, eight units written for eight bytes still to read.
        if (konec - b >= 8 && b[0] < 0x80) {
            std::uint64_t osm;
            std::memcpy(&osm, b, sizeof osm);
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(kam),
                _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(osm)), _mm_setzero_si128()));
            const std::uint64_t vyssi = osm & 0x8080808080808080u;
            const int ascii = vyssi == 0 ? 8 : std::countr_zero(vyssi) / 8;
            b += ascii;
            kam += ascii;
            continue;
        }
#endif
        const unsigned prvni = b[0];
        if (prvni < 0x80) {
            // The rest of a run of plain ASCII in one tight loop.
            do
                *kam++ = char16_t(*b++);
            while (b < konec && *b < 0x80);
            continue;
        }
        const auto pokracovani = [&](std::ptrdiff_t i) {
            return konec - b > i && (b[i] & 0xC0) == 0x80;
        };
        if (dvaBajty())
            continue;
        if ((prvni & 0xF0) == 0xE0 && pokracovani(1) && pokracovani(2)) {
            const unsigned znak = ((prvni & 0x0F) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
            if (znak >= 0x800 && (znak < 0xD800 || znak > 0xDFFF) && znak < 0xFDD0) {
                *kam++ = char16_t(znak);
                b += 3;
                continue;
            }
        }
        return nullptr;
    }
    return kam;
}

} // namespace

char16_t* Utf8ZakladniDo(char16_t* kam, QByteArrayView utf8)
{
    return utf8ZakladniDo<false>(kam, utf8);
}

char16_t* Utf8ZakladniDoSRezervou(char16_t* kam, QByteArrayView utf8)
{
    return utf8ZakladniDo<true>(kam, utf8);
}

} // namespace platform
