#include "common/Transliterace.h"

#include "platform/CodePage.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

struct BaseLetter
{
    char base;
    std::u16string_view letters;
};

// Windows-1250 letters with diacritics and the letter each stands for without them.
constexpr std::array<BaseLetter, 29> kBaseLetters = {{
    {'A', u"ĄÁÂĂÄ"}, {'C', u"ĆÇČ"},  {'D', u"ĎĐ"},    {'E', u"ÉĘËĚ"}, {'I', u"ÍÎ"},  {'L', u"ŁĽĹ"},
    {'N', u"ŃŇ"},    {'O', u"ÓÔŐÖ"}, {'R', u"ŔŘ"},    {'S', u"ŠŚŞ"},  {'T', u"ŤŢ"},  {'U', u"ŮÚŰÜ"},
    {'Y', u"Ý"},     {'Z', u"ŽŹŻ"},  {'a', u"ąáâăä"}, {'c', u"ćçč"},  {'d', u"ďđ"},  {'e', u"éęëě"},
    {'i', u"íî"},    {'l', u"łľĺ"},  {'n', u"ńň"},    {'o', u"óôőö"}, {'r', u"ŕř"},  {'s', u"šśş"},
    {'t', u"ťţ"},    {'u', u"ůúűü"}, {'x', u"×"},     {'y', u"ý"},    {'z', u"žźż"},
}};

// The letters that the Kamenický page lacks and that are written as their base letters.
constexpr std::u16string_view kKamenickyBaseOnly = u"ĄÂĂĆÇĐĘËÎŁŃŐŚŞŢŰŹŻąâăćçđęëîłńőśşţűźż";

std::optional<char> baseLetterOf(QChar character)
{
    for (const BaseLetter& entry : kBaseLetters) {
        if (entry.letters.find(character.unicode()) != std::u16string_view::npos)
            return entry.base;
    }
    return std::nullopt;
}

bool isAscii(QChar character)
{
    return character.unicode() < 0x80;
}

bool isAsciiAlphanumeric(QChar character)
{
    return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'z') ||
           (character >= u'A' && character <= u'Z');
}

} // namespace

QString RemoveDiakritika(QStringView text)
{
    QString result;
    // Each UTF-16 unit gives exactly one character, so the reserve fits and positions stay aligned
    // with the input; a surrogate pair becomes two blanks.
    result.reserve(text.size());
    for (QChar character : text) {
        if (isAscii(character))
            result.append(character);
        else
            result.append(QChar::fromLatin1(baseLetterOf(character).value_or(' ')));
    }
    return result;
}

QByteArray ConvertKamenicky(QStringView text)
{
    QByteArray result;
    result.reserve(text.size());
    for (QChar character : text) {
        if (isAscii(character)) {
            result.append(static_cast<char>(character.unicode()));
            continue;
        }
        // Only characters of the program's own code page have a place in the Kamenický page.
        const bool windows1250 =
            platform::encodeChar(character, platform::CodePage::Windows1250).has_value();
        if (windows1250) {
            if (const auto byte = platform::encodeChar(character, platform::CodePage::Kamenicky)) {
                result.append(*byte);
                continue;
            }
            if (kKamenickyBaseOnly.find(character.unicode()) != std::u16string_view::npos) {
                // Dereferenced unchecked: every letter in kKamenickyBaseOnly must also stand in
                // kBaseLetters, so extend both together.
                result.append(*baseLetterOf(character));
                continue;
            }
        }
        result.append('#');
    }
    return result;
}

// "Žár-5 a" first becomes "Zar-5 a" and then "Zar5a"; "10×20" gives "10x20".
QString FilterAlfanumericke(QStringView text)
{
    QString result;
    for (QChar character : RemoveDiakritika(text)) {
        if (isAsciiAlphanumeric(character))
            result.append(character);
    }
    return result;
}
