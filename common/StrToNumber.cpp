/*
 * Reads numbers from the start of a text in two steps: white space and a sign are skipped first,
 * then the digits are read without the sign. The integer conversions share a reader that saturates
 * just above a given limit, and each applies the sign and its own clamping afterwards. The
 * floating-point one hands an ASCII copy of the rest to from_chars.
 */
#include "common/StrToNumber.h"

#include "common/TypedText.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

struct Sign
{
    bool negative = false;
    qsizetype position = 0;
};

// Skips white space and one optional sign.
Sign skipToDigits(QStringView text)
{
    Sign sign;
    while (sign.position < text.size() && IsCSpace(text[sign.position]))
        ++sign.position;
    if (sign.position < text.size() &&
        (text[sign.position] == u'+' || text[sign.position] == u'-')) {
        sign.negative = text[sign.position] == u'-';
        ++sign.position;
    }
    return sign;
}

// The magnitude of the digits from `position`, saturated at `limit`.
quint64 readMagnitude(QStringView text, qsizetype position, quint64 limit)
{
    quint64 magnitude = 0;
    for (; position < text.size() && IsAsciiDigit(text[position]); ++position) {
        magnitude = magnitude * 10 + static_cast<quint64>(text[position].unicode() - u'0');
        // Stopping at limit + 1 keeps the excess visible to the caller however many digits follow.
        // Both limits used here are below 2^33, so the next multiplication by ten cannot overflow
        // 64 bits.
        if (magnitude > limit)
            magnitude = limit + 1;
    }
    return magnitude;
}

} // namespace

qint32 StrToLong(QStringView text)
{
    const Sign sign = skipToDigits(text);
    constexpr quint64 kMaxMagnitude = quint64(std::numeric_limits<qint32>::max()) + 1;
    const quint64 magnitude = readMagnitude(text, sign.position, kMaxMagnitude);
    // The limit is 2^31, one more than the largest qint32, so -2147483648 is still exact. That
    // magnitude takes the minimum directly, since it cannot be cast to qint32 and then negated.
    if (sign.negative)
        return magnitude >= kMaxMagnitude ? std::numeric_limits<qint32>::min()
                                          : -static_cast<qint32>(magnitude);
    return magnitude >= kMaxMagnitude ? std::numeric_limits<qint32>::max()
                                      : static_cast<qint32>(magnitude);
}

quint32 StrToULong(QStringView text)
{
    const Sign sign = skipToDigits(text);
    constexpr quint64 kMax = std::numeric_limits<quint32>::max();
    const quint64 magnitude = readMagnitude(text, sign.position, kMax);
    // Clamping comes before the sign, so a negative value beyond the range also gives 4294967295.
    // Within the range "-1" becomes 0 - 1, which wraps to the same number.
    if (magnitude > kMax)
        return std::numeric_limits<quint32>::max();
    const auto value = static_cast<quint32>(magnitude);
    return sign.negative ? 0u - value : value;
}

double StrToDouble(QStringView text)
{
    const Sign sign = skipToDigits(text);
    // from_chars takes neither white space nor a sign, and only ASCII.
    std::string ascii;
    for (qsizetype position = sign.position; position < text.size(); ++position) {
        const char16_t code = text[position].unicode();
        if (code >= 0x80)
            break;
        ascii.push_back(static_cast<char>(code));
    }
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The C library gives HUGE_VAL for an overflow and 0 for an underflow.
        const bool tooSmall =
            ascii.find("e-") != std::string::npos || ascii.find("E-") != std::string::npos;
        value = tooSmall ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return sign.negative ? -value : value;
}
