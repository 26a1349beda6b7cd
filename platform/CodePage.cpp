#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Characters of the bytes 0x80 to 0xFF; 0 where the code page leaves a byte unassigned.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Characters of the bytes 0x80 to 0xFF; 0 where the code page leaves a byte unassigned.
constexpr std::array<char16_t, 128> kOem852 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151,
    0x00EE, 0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557,
    0x255D, 0x017B, 0x017C, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB,
    0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170,
    0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// Characters of the bytes 0x80 to 0xFF; 0 where the code page leaves a byte unassigned.
constexpr std::array<char16_t, 128> kKamenicky = {
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139, 0x00CD,
    0x013E, 0x013A, 0x00C4, 0x00C1, 0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3, 0x016F, 0x00DA,
    0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159, 0x0155, 0x0154, 0x00BC, 0x00A7, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

const std::array<char16_t, 128>& tableOf(CodePage page)
{
    switch (page) {
    case CodePage::Windows1250:
        return kWindows1250;
    case CodePage::Oem852:
        return kOem852;
    case CodePage::Kamenicky:
        break;
    }
    return kKamenicky;
}

// The byte of every character of a code page, 0 where the page has none (no character above
// 0x7F has byte 0). Exports encode every character they write, so each lookup is one index.
using ReverseTable = std::array<unsigned char, 0x10000>;

std::unique_ptr<const ReverseTable> buildReverse(const std::array<char16_t, 128>& table)
{
    auto reverse = std::make_unique<ReverseTable>();
    reverse->fill(0);
    for (std::size_t index = 0; index < table.size(); ++index) {
        // The first byte of a character wins, should a page list one twice.
        if (table[index] != 0 && (*reverse)[table[index]] == 0)
            (*reverse)[table[index]] = static_cast<unsigned char>(0x80 + index);
    }
    return reverse;
}

// Inline in each encoding, which a call of its own would cost a good share of for a line.
Q_ALWAYS_INLINE const ReverseTable& reverseOf(CodePage page)
{
    // The pages' tables built together, in the order of the pages: each lookup of a table
    // passes one guard and takes its place.
    static const std::array<std::unique_ptr<const ReverseTable>, 3> tables = {
        buildReverse(kWindows1250), buildReverse(kOem852), buildReverse(kKamenicky)};
    static_assert(int(CodePage::Windows1250) == 0 && int(CodePage::Oem852) == 1 &&
                  int(CodePage::Kamenicky) == 2);
    return *tables[std::size_t(page)];
}

} // namespace

std::optional<char> encodeChar(QChar character, CodePage page)
{
    const char16_t unicode = character.unicode();
    if (unicode < 0x80)
        return static_cast<char>(unicode);
    const unsigned char byte = reverseOf(page)[unicode];
    if (byte == 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

namespace {

// The byte of one character above 0x7F, or the replacement when the page has none.
char encodeHigh(char16_t unicode, const ReverseTable& reverse, char replacement, bool& all)
{
    const unsigned char byte = reverse[unicode];
    if (byte != 0)
        return static_cast<char>(byte);
    all = false;
    return replacement;
}

// Writes the text's bytes from `out` on, `all` false when a character had no byte of its own;
// for a line (`kLine`), false as soon as a line feed or a form feed is met.
template <bool kLine>
bool encodeInto(QStringView text, CodePage page, char replacement, char* out, bool& all)
{
    const ReverseTable& reverse = reverseOf(page);
    all = true;
    const char16_t* const end = text.utf16() + text.size();
    const char16_t* next = text.utf16();
#ifdef __SSE2__
    // Sixteen at a time: the sixteen are packed to bytes whatever they are, and the packed
    // bytes tell where to look again. A character up to 0xFF keeps its byte, one above it packs
    // to 0xFF or to 0 (from 0x8000 on): a byte with its high bit or a zero byte marks the
    // characters that may lie above 0x7F (a few letters of a line), each then looked up over its
    // packed byte. A line end packs to its own byte only: for a line, the bytes up to a form
    // feed's (0x0C, the zero byte among them) are marked instead of the zero bytes alone, and a
    // marked character is a line end or one above 0x7F, or else keeps its byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i formFeed = _mm_set1_epi8('\f');
    static_assert('\n' < '\f');
    for (; end - next >= 16; next += 16, out += 16) {
        const __m128i bytes =
            _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(next)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(next + 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        const __m128i low = kLine ? _mm_cmpeq_epi8(_mm_min_epu8(bytes, formFeed), bytes)
                                  : _mm_cmpeq_epi8(bytes, zero);
        unsigned marked = unsigned(_mm_movemask_epi8(bytes)) | unsigned(_mm_movemask_epi8(low));
        for (; marked != 0; marked &= marked - 1) {
            const int at = std::countr_zero(marked);
            const char16_t unicode = next[at];
            if (unicode >= 0x80)
                out[at] = encodeHigh(unicode, reverse, replacement, all);
            else if (kLine && (unicode == u'\n' || unicode == u'\f'))
                return false;
        }
    }
    // Then eight at a time the same way, the eight's own characters compared.
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; end - next >= 8; next += 8, out += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
        if constexpr (kLine) {
            const __m128i ends =
                _mm_or_si128(_mm_cmpeq_epi16(eight, _mm_set1_epi16(static_cast<short>(u'\n'))),
                             _mm_cmpeq_epi16(eight, _mm_set1_epi16(static_cast<short>(u'\f'))));
            if (_mm_movemask_epi8(ends) != 0)
                return false;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(eight, eight));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(eight, notAscii), _mm_setzero_si128());
        // One bit of each character's two: its low one.
        unsigned high = ~unsigned(_mm_movemask_epi8(ascii)) & 0x5555u;
        for (; high != 0; high &= high - 1) {
            const int at = std::countr_zero(high) / 2;
            out[at] = encodeHigh(next[at], reverse, replacement, all);
        }
    }
#endif
    // Most of a text is plain ASCII: four characters at a time where they are (a line's are
    // looked at one by one for its ends).
    constexpr std::uint64_t kNotAscii = 0xFF80FF80FF80FF80ull;
    while (next != end) {
        if (!kLine && end - next >= 4) {
            std::uint64_t four = 0;
            std::memcpy(&four, next, sizeof four);
            if ((four & kNotAscii) == 0) {
                out[0] = static_cast<char>(next[0]);
                out[1] = static_cast<char>(next[1]);
                out[2] = static_cast<char>(next[2]);
                out[3] = static_cast<char>(next[3]);
                out += 4;
                next += 4;
                continue;
            }
        }
        const char16_t unicode = *next++;
        if (kLine && (unicode == u'\n' || unicode == u'\f'))
            return false;
        *out++ = unicode < 0x80 ? static_cast<char>(unicode)
                                : encodeHigh(unicode, reverse, replacement, all);
    }
    return true;
}

} // namespace

QByteArray encode(QStringView text, CodePage page, char replacement, bool* complete)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool all = true;
    encodeInto<false>(text, page, replacement, bytes.data(), all);
    if (complete)
        *complete = all;
    return bytes;
}

void encodeTo(QStringView text, CodePage page, char* out, char replacement)
{
    bool all = true;
    encodeInto<false>(text, page, replacement, out, all);
}

bool encodeLineInto(QStringView text, CodePage page, char* out, char replacement)
{
    bool all = true;
    return encodeInto<true>(text, page, replacement, out, all);
}

QString decode(QByteArrayView bytes, CodePage page)
{
    const auto& table = tableOf(page);
    // One character for each byte, written in place.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* znak = reinterpret_cast<char16_t*>(text.data());
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    // An imported file is mostly plain ASCII: sixteen bytes at a time where they all are, the
    // bytes of a block with another one by one.
    constexpr qsizetype kBlok = 16;
    while (next != end) {
#ifdef __SSE2__
        if (end - next >= kBlok) {
            const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
            if (_mm_movemask_epi8(blok) == 0) {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(znak), _mm_unpacklo_epi8(blok, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(znak + 8),
                                 _mm_unpackhi_epi8(blok, zero));
                znak += kBlok;
                next += kBlok;
                continue;
            }
        }
#endif
        for (const char* const konec = next + std::min(kBlok, qsizetype(end - next)); next != konec;
             ++next) {
            const auto code = static_cast<unsigned char>(*next);
            if (code < 0x80) {
                *znak++ = char16_t(code);
                continue;
            }
            const char16_t unicode = table[code - 0x80];
            *znak++ = unicode ? unicode : char16_t(QChar::ReplacementCharacter);
        }
    }
    return text;
}

} // namespace platform
