#pragma once

#include <QByteArrayView>

namespace platform {

// Writes at `kam` (room for a unit a byte) the characters of UTF-8 made of forms of one to
// three bytes below U+FDD0, as every reading of UTF-8 reads them, and returns the end of what
// it wrote; null at anything else (a form of four bytes, a broken or overlong one, a surrogate,
// U+FDD0 and above with the byte-order mark and the replacement character), which is left to
// Qt's reading. Plain ASCII goes sixteen bytes at a time where the processor has it.
char16_t* Utf8ZakladniDo(char16_t* kam, QByteArrayView utf8);

// The units past the room of a unit a byte that Utf8ZakladniDoSRezervou may write over.
inline constexpr int kRezervaUtf8 = 16;
// The same where `kam` has room for kRezervaUtf8 units more, which it may write over: the end
// of a text is then read sixteen bytes at a time too.
char16_t* Utf8ZakladniDoSRezervou(char16_t* kam, QByteArrayView utf8);

// Writes at `kam` the UTF-8 form of a character of the basic plane from U+0080 on that is not
// a surrogate half (two bytes below U+0800, three above), and returns the end of what it wrote.
inline char* Utf8ZakladniZapsat(char16_t znak, char* kam)
{
    if (znak < 0x800) {
        kam[0] = char(0xC0 | (znak >> 6));
        kam[1] = char(0x80 | (znak & 0x3F));
        return kam + 2;
    }
    kam[0] = char(0xE0 | (znak >> 12));
    kam[1] = char(0x80 | ((znak >> 6) & 0x3F));
    kam[2] = char(0x80 | (znak & 0x3F));
    return kam + 3;
}

} // namespace platform
