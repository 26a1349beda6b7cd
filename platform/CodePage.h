#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// The 8-bit code pages that files, exports and older data use.
enum class CodePage
{
    Windows1250, // texts of the program, most export files
    Oem852,      // OEM texts of exports for DOS programs
    Kamenicky,   // the Czech DOS code page that some health insurers still read
};

// The byte of one character in the code page; none when the page has no such character.
std::optional<char> encodeChar(QChar character, CodePage page);

// Encodes a text; characters the code page lacks become `replacement`.
// `complete` (when given) tells whether every character had its own byte.
QByteArray encode(QStringView text, CodePage page, char replacement = '?',
                  bool* complete = nullptr);
// The same written from `out` on, which has room for one byte a character, without a byte array
// of its own.
void encodeTo(QStringView text, CodePage page, char* out, char replacement = '?');
// The bytes of a text of one line written from `out` on, which has room for one byte a character:
// false, and what was written of no use, when the text holds a line feed or a form feed.
bool encodeLineInto(QStringView text, CodePage page, char* out, char replacement = '?');

// Decodes bytes of the code page; bytes the page leaves unassigned become U+FFFD.
QString decode(QByteArrayView bytes, CodePage page);

} // namespace platform
