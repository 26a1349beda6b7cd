#pragma once

#include <QByteArrayView>

namespace platform {

// Writes at `kam` (room for a unit a byte) the characters of UTF-8 made of forms of one to
// three bytes below U+FDD0, as every reading of UTF-8 reads them, and returns the end of what
// it wrote; null at anything else (a form of four bytes, a broken or overlong one, a surrogate,
// U+FDD0 and above with the byte-order mark and the replacement character), which is left to
// Qt's reading. Plain ASCII goes sixteen bytes at a time where the processor has it.
char16_t* Utf8ZakladniDo(char16_t* kam, QByteArrayView utf8);

} // namespace platform
