/*
 * Walks the format once, copying plain characters and reading each directive into a Directive,
 * which formatInteger, formatReal or pad then follows. Arguments hands out the values strictly
 * from left to right, so a "*" width, a "*" precision and the value itself must stand in the list
 * in that order. The number formatters keep sign and digits apart and leave the joining to pad,
 * which has to know where zeros may go.
 */
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// Widths and precisions are cut to this many characters. The program's texts ask for a few
// dozen at most; 4096 leaves room for any real layout while a damaged or hostile format can
// neither overflow the count nor make one directive cost megabytes of padding or digits.
constexpr int kMaxCount = 4096;

// One parsed directive, made afresh for every "%" that starts one, so no flag carries over to the
// next.
struct Directive
{
    bool leftAlign = false;
    bool plusSign = false;
    bool blankSign = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = 0;
    int precision = -1; // -1: not given
    char conversion = 0;
};

// Points into the caller's list without copying it, so it must not outlive the call that was given
// the list.
class Arguments
{
public:
    Arguments(const PrintfArg* first, const PrintfArg* last) : m_next(first), m_end(last) {}

    const PrintfArg* next() { return m_next == m_end ? nullptr : m_next++; }

    // The next argument as a number of type T; a text or a missing argument gives 0.
    template <class T> T nextNumber()
    {
        // The argument is used up whatever its type: a text gives 0 here, but the arguments after
        // it keep their places.
        const PrintfArg* arg = next();
        if (!arg)
            return T(0);
        if (const auto* integer = std::get_if<qint64>(arg))
            return static_cast<T>(*integer);
        if (const auto* real = std::get_if<double>(arg))
            return static_cast<T>(*real);
        return T(0);
    }

    qint64 nextInteger() { return nextNumber<qint64>(); }
    double nextDouble() { return nextNumber<double>(); }

    QString nextText()
    {
        const PrintfArg* arg = next();
        if (!arg)
            return {};
        if (const auto* text = std::get_if<QString>(arg))
            return *text;
        if (const auto* integer = std::get_if<qint64>(arg))
            return QString::number(*integer);
        return QString::number(std::get<double>(*arg));
    }

private:
    const PrintfArg* m_next;
    const PrintfArg* m_end;
};

// Pads a converted value to the width: blanks before (or after, when left aligned), or zeros
// between the sign and the digits.
QString pad(QString sign, QString digits, const Directive& directive, bool zerosAllowed)
{
    const qsizetype length = sign.size() + digits.size();
    if (length >= directive.width)
        return sign + digits;
    // The count is above zero, as a value that fills the width has returned already. Left
    // alignment beats the zero flag, since zeros after the digits would change the number.
    const QString fill(directive.width - length,
                       directive.zeroPad && zerosAllowed && !directive.leftAlign
                           ? QLatin1Char('0')
                           : QLatin1Char(' '));
    if (directive.leftAlign)
        return sign + digits + fill;
    // Zeros go behind the sign: -42 in "%06d" gives "-00042", while "%6d" puts three blanks before
    // "-42".
    if (fill.startsWith(u'0'))
        return sign + fill + digits;
    return fill + sign + digits;
}

QString signOf(bool negative, const Directive& directive)
{
    if (negative)
        return QStringLiteral("-");
    // The plus flag is asked first, so it wins over the blank when a directive has both.
    if (directive.plusSign)
        return QStringLiteral("+");
    if (directive.blankSign)
        return QStringLiteral(" ");
    return {};
}

QString formatInteger(qint64 value, const Directive& directive)
{
    const bool isSigned = directive.conversion == 'd' || directive.conversion == 'i';
    // The magnitude is negated in unsigned arithmetic, so that even the lowest qint64 gets its
    // 9223372036854775808, which no signed negation could hold.
    const bool negative = isSigned && value < 0;
    // Unsigned conversions show the 32-bit pattern of a negative value, as the 32-bit runtime.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    // So -1 in "%x" gives "ffffffff", while a value below INT32_MIN keeps its 64-bit pattern.
    if (!isSigned && value < 0 && value >= INT32_MIN)
        magnitude = static_cast<quint32>(value);
    const int base = directive.conversion == 'x' || directive.conversion == 'X' ? 16
                     : directive.conversion == 'o'                              ? 8
                                                                                : 10;
    QString digits = QString::number(magnitude, base);
    if (directive.conversion == 'X')
        digits = digits.toUpper();
    // For integers the precision is the least number of digits and never cuts: "%.3d" turns 5 into
    // "005" and leaves 12345 whole.
    if (directive.precision >= 0 && digits.size() < directive.precision)
        digits.prepend(QString(directive.precision - digits.size(), QLatin1Char('0')));
    // As in C, a zero with an explicit precision of 0 has no digits at all; only sign and padding
    // remain.
    if (directive.precision == 0 && magnitude == 0)
        digits.clear();
    const QString sign = isSigned ? signOf(negative, directive) : QString();
    // A given precision switches the zero flag off: "%08.3d" of 5 gives five blanks and "005".
    return pad(sign, digits, directive, directive.precision < 0);
}

QString formatReal(double value, const Directive& directive)
{
    // signbit also catches negative zero, which "%f" shows as "-0,000000"; a comparison with 0
    // would miss it.
    const bool negative = std::signbit(value) && !std::isnan(value);
    const double magnitude = std::fabs(value);
    // Setting bit 0x20 makes an ASCII letter small, so 'F' and 'f' share one path, and a
    // conversion that differs from `lower` asks for capitals.
    const char lower = static_cast<char>(directive.conversion | 0x20);
    if (!std::isfinite(magnitude)) {
        QString text = std::isnan(magnitude) ? QStringLiteral("nan") : QStringLiteral("inf");
        if (directive.conversion != lower)
            text = text.toUpper();
        // Infinity and NaN are padded with blanks even under the zero flag, as they have no digits
        // to fill up.
        return pad(signOf(negative, directive), text, directive, false);
    }
    const int precision = directive.precision < 0 ? 6 : directive.precision;
    const std::chars_format format = lower == 'f'   ? std::chars_format::fixed
                                     : lower == 'e' ? std::chars_format::scientific
                                                    : std::chars_format::general;
    // Fixed notation of the largest value has 309 digits before the point, then the precision.
    std::vector<char> buffer(400 + std::size_t(precision));
    // For 'g' the precision counts significant digits, not decimals, and C reads 0 there as 1.
    const int digitsOfG = precision == 0 ? 1 : precision;
    // to_chars ignores the locale and writes a decimal point. The magnitude has no minus, so the
    // sign reaches pad only once.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      format, lower == 'g' ? digitsOfG : precision);
    QString digits = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    if (lower == 'e' || lower == 'g') {
        // The C runtime writes at least two exponent digits.
        const qsizetype exponent = digits.indexOf(u'e');
        // "e+5" is three characters from the 'e' on and becomes "e+05"; a longer exponent stays as
        // it is.
        if (exponent >= 0 && digits.size() - exponent == 3)
            digits.insert(exponent + 2, u'0');
    }
    if (directive.alternate && !digits.contains(u'.'))
        digits.append(u'.');
    if (directive.conversion != lower)
        digits = digits.toUpper();
    // The comma has to come after the search for a '.' above, which would no longer find one.
    digits.replace(u'.', u',');
    return pad(signOf(negative, directive), digits, directive, true);
}

// Reads a number or "*" of the directive, cut to kMaxCount; returns -1 when neither is there.
int readCount(QStringView format, qsizetype& index, Arguments& args)
{
    if (index < format.size() && format[index] == u'*') {
        ++index;
        // The clamp works on 64 bits, before the narrowing, so a huge argument cannot wrap round
        // in the int.
        return static_cast<int>(std::clamp<qint64>(args.nextInteger(), -kMaxCount, kMaxCount));
    }
    int count = -1;
    while (index < format.size() && format[index].isDigit()) {
        // Cutting after every digit keeps count * 10 at 40960 or less, so no run of digits
        // overflows the int.
        count = std::min((count < 0 ? 0 : count * 10) + format[index].digitValue(), kMaxCount);
        ++index;
    }
    return count;
}

} // namespace

// For example "%*.*f" with 8, 2 and 3.14159 takes 8 as the width and 2 as the precision, and gives
// four blanks and "3,14".
QString formatPrintf(QStringView format, std::initializer_list<PrintfArg> list)
{
    Arguments args(list.begin(), list.end());
    QString result;
    qsizetype index = 0;
    while (index < format.size()) {
        const QChar character = format[index++];
        // A "%" that ends the format has nothing to introduce and is copied like any other
        // character.
        if (character != u'%' || index == format.size()) {
            result.append(character);
            continue;
        }
        if (format[index] == u'%') {
            result.append(u'%');
            ++index;
            continue;
        }
        Directive directive;
        // Flags may come in any order and repeat. A '0' is a flag only before the width starts:
        // "%010d" sets zeroPad and leaves 10 as the width.
        for (; index < format.size(); ++index) {
            const char flag = format[index].toLatin1();
            if (flag == '-')
                directive.leftAlign = true;
            else if (flag == '+')
                directive.plusSign = true;
            else if (flag == ' ')
                directive.blankSign = true;
            else if (flag == '0')
                directive.zeroPad = true;
            else if (flag == '#')
                directive.alternate = true;
            else
                break;
        }
        directive.width = readCount(format, index, args);
        if (directive.width < 0) {
            directive.width = 0;
        }
        if (index < format.size() && format[index] == u'.') {
            ++index;
            // A point with no number after it means precision 0, not a missing one: "%.f" of 3.7
            // gives "4".
            directive.precision = std::max(readCount(format, index, args), 0);
        }
        // Length prefixes say nothing here: every integer argument is 64-bit.
        while (index < format.size() && QStringView(u"hlLqjzt").contains(format[index]))
            ++index;
        for (const QStringView prefix : {QStringView(u"I64"), QStringView(u"I32")}) {
            if (format.sliced(index).startsWith(prefix))
                index += prefix.size();
        }
        // A directive cut off by the end of the format is dropped: "ab%5" gives "ab".
        if (index == format.size())
            break;
        directive.conversion = format[index++].toLatin1();
        switch (directive.conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            result += formatInteger(args.nextInteger(), directive);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            result += formatReal(args.nextDouble(), directive);
            break;
        case 's': {
            QString text = args.nextText();
            // For a text the precision is the most characters shown, and the cut comes before the
            // padding: "%5.3s" of "abcdef" gives two blanks and "abc".
            if (directive.precision >= 0)
                text.truncate(directive.precision);
            result += pad(QString(), text, directive, false);
            break;
        }
        case 'c': {
            const QString text(QChar(static_cast<char16_t>(args.nextInteger())));
            result += pad(QString(), text, directive, false);
            break;
        }
        default:
            // An unknown conversion takes no value and is written back without its flags and
            // width: "%5y" gives "%y".
            result += u'%';
            result += QChar::fromLatin1(directive.conversion);
        }
    }
    return result;
}

} // namespace platform
