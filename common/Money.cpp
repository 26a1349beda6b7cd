#include "common/Money.h"

#include "common/CZulpasException.h"
#include "platform/PrintfFormat.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A real value cut toward zero to an integer of type T. A value outside T's range (or not a
// number) has no such integer: the rule was asked for something outside its range.
template <typename T> T checkedCut(double value)
{
    // 2^(bits - 1) is exact in a double, so both bounds compare exactly.
    constexpr double limit = double(std::numeric_limits<T>::max()) + 1.0;
    const double whole = std::trunc(value);
    if (!(whole >= -limit && whole < limit))
        ThrowZulpasException();
    return static_cast<T>(whole);
}

// Divides rounding up in magnitude: D - 1 is added to a value that is not negative and taken
// from a negative one before the quotient is cut toward zero.
qint64 ceilDiv(qint64 value, qint64 divisor)
{
    return (value >= 0 ? value + (divisor - 1) : value - (divisor - 1)) / divisor;
}

// The text of an amount given in units of 1 / scale: "-" directly before the digits, digits
// grouped by three with a blank when asked, the decimal comma and `decimals` digits after it.
// A longer fraction is rounded half away from zero at the last shown digit.
QString formatAmount(qint64 value, qint64 scale, int decimals, bool grouping)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : quint64(value);
    quint64 whole = magnitude / quint64(scale);
    quint64 fraction = magnitude % quint64(scale);

    quint64 shown = 1;
    for (int digit = 0; digit < decimals; ++digit)
        shown *= 10;
    const quint64 dropped = quint64(scale) / shown;
    if (dropped > 1)
        fraction = (fraction + dropped / 2) / dropped;
    if (fraction == shown && dropped > 1) {
        ++whole;
        fraction = 0;
    }

    // Written backwards from the end of a buffer, without a text for each part: every amount
    // of every printed line and file passes here. Twenty digits of a fraction at most, as many
    // as a 64-bit number holds (`shown` overflows beyond them).
    constexpr int kNejviceDesetinnych = 20;
    char znaky[64];
    char* konec = znaky + sizeof znaky;
    char* p = konec;
    if (decimals > 0) {
        const int desetinnych = std::min(decimals, kNejviceDesetinnych);
        quint64 zbytek = fraction;
        for (int i = 0; i < desetinnych || zbytek != 0; ++i) {
            *--p = char('0' + zbytek % 10);
            zbytek /= 10;
        }
        *--p = ',';
    }
    int skupina = 0;
    quint64 cele = whole;
    do {
        if (grouping && skupina == 3) {
            *--p = ' ';
            skupina = 0;
        }
        *--p = char('0' + cele % 10);
        cele /= 10;
        ++skupina;
    } while (cele != 0);
    // A value that rounds to nothing shows no sign.
    if (negative && (whole != 0 || fraction != 0))
        *--p = '-';
    return QString::fromLatin1(p, konec - p);
}

} // namespace

qint32 RoundToInt(double x)
{
    return checkedCut<qint32>(x >= 0 ? x + 0.5 : x - 0.5);
}

qint32 RoundToLong(double x)
{
    return RoundToInt(x);
}

qint64 RoundToInt64(double x)
{
    return checkedCut<qint64>(x >= 0 ? x + 0.5 : x - 0.5);
}

qint32 RoundTypedHundredths(double x)
{
    // Nine decimals give back every digit a field takes, with the binary error rounded off.
    const QString text = QString::number(std::fabs(x), 'f', 9);
    const qsizetype tecka = text.indexOf(QLatin1Char('.'));
    const QStringView zlomek = QStringView(text).mid(tecka + 1);
    qint64 setiny = QStringView(text).left(tecka).toLongLong() * 100 + zlomek.left(2).toInt();
    if (zlomek.at(2) >= QLatin1Char('5'))
        ++setiny;
    return CheckedInt32(x < 0 ? -setiny : setiny);
}

qint32 CeilAbs(double x)
{
    return x >= 0 ? checkedCut<qint32>(std::ceil(x)) : -checkedCut<qint32>(std::ceil(-x));
}

qint32 RoundKoruny(double halere)
{
    return RoundToLong(halere / 100);
}

qint32 CeilKoruny(double halere)
{
    return CeilAbs(halere / 100);
}

qint32 CeilStovky(double halere)
{
    return CeilAbs(halere / 10000);
}

qint32 TruncKoruny(qint32 halere)
{
    return halere / 100 * 100;
}

qint32 CeilKorunyHal32(qint32 halere)
{
    return CheckedInt32(ceilDiv(halere, 100) * 100);
}

qint64 CeilKorunyHal(qint64 halere)
{
    return ceilDiv(halere, 100) * 100;
}

qint64 CeilKorunyInt64(qint64 halere)
{
    return CeilKorunyHal(halere) / 100;
}

qint64 TruncKorunyHalInt64(qint64 halere)
{
    return halere / 100 * 100;
}

qint64 TruncCurrencyHal(qint64 currency)
{
    return currency / 100;
}

qint64 TruncCurrencyKoruny(qint64 currency)
{
    return currency / 10000 * 10000;
}

qint64 CeilCurrencyKoruny(qint64 currency)
{
    return ceilDiv(currency, 10000) * 10000;
}

qint64 CeilCurrencyKorunyInt64(qint64 currency)
{
    return CeilCurrencyKoruny(currency) / 10000;
}

qint32 TruncCurrencyKorunyHal(qint64 currency)
{
    return CheckedInt32(currency / 10000 * 100);
}

qint32 CeilCurrencyKorunyHal(qint64 currency)
{
    return CheckedInt32(ceilDiv(currency, 10000) * 100);
}

QString FormatCastka(qint64 koruny)
{
    return formatAmount(koruny, 1, 0, true);
}

QString FormatCastkaBezNuly(qint64 koruny)
{
    return koruny == 0 ? QString() : FormatCastka(koruny);
}

QString FormatCastkaHal(qint32 halere)
{
    return FormatCastkaHalInt64(halere);
}

QString FormatCastkaHal2(qint32 halere)
{
    return formatAmount(halere, 100, 2, true);
}

QString FormatCastkaKcHal(qint32 koruny, qint32 halere)
{
    return formatAmount(qint64(koruny) * 100 + halere, 100, 2, true);
}

QString FormatCastkaKcHal2(qint32 koruny, qint32 halere)
{
    return FormatCastkaKcHal(koruny, halere);
}

QString FormatCastkaKcHalBezMezer(qint32 koruny, qint32 halere)
{
    return formatAmount(qint64(koruny) * 100 + halere, 100, 0, false);
}

QString FormatCastkaHalInt64(qint64 halere)
{
    return formatAmount(halere, 100, halere % 100 != 0 ? 2 : 0, true);
}

QString FormatCastkaHal2Int64(qint64 halere)
{
    return formatAmount(halere, 100, 2, true);
}

QString FormatCastkaCurrency(qint64 currency)
{
    return formatAmount(currency, 10000, 4, true);
}

QString FormatCastkaTisiciny(qint64 tisiciny)
{
    return formatAmount(tisiciny, 1000, 3, true);
}

QString FormatDouble6(double value)
{
    return platform::formatPrintf(u"%.6f", {value});
}

QString FormatDouble2(double value)
{
    return platform::formatPrintf(u"%.2f", {value});
}

qint32 CheckedInt32(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        ThrowZulpasException();
    return static_cast<qint32>(value);
}

qint64 DeleniZaokr(qint64 citatel, qint64 jmenovatel)
{
    if (jmenovatel == 0)
        return 0;
    const qint64 podil = citatel / jmenovatel;
    const qint64 zbytek = citatel % jmenovatel;
    const qint64 zbytekAbs = zbytek < 0 ? -zbytek : zbytek;
    const qint64 jmenovatelAbs = jmenovatel < 0 ? -jmenovatel : jmenovatel;
    // Twice the remainder against the divisor, without overflowing near the limits.
    if (zbytekAbs >= jmenovatelAbs - zbytekAbs)
        return podil + ((citatel < 0) != (jmenovatel < 0) ? -1 : 1);
    return podil;
}
