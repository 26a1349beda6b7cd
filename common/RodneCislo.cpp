#include "common/RodneCislo.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/StrToNumber.h"
#include "common/TypedText.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype kPrvniSkupina = 6;
constexpr qsizetype kDruhaSkupina = 4;

bool isSeparator(QChar character)
{
    return QStringView(u"\t ,-./:").contains(character);
}

bool hasDigitSecond(QStringView text)
{
    return text.size() >= 2 && IsAsciiDigit(text[1]);
}

// The C library's decimal conversion of characters `from` to `to` (counted from 1).
int slice(QStringView text, qsizetype from, qsizetype to)
{
    return StrToLong(text.sliced(from - 1, to - from + 1));
}

} // namespace

bool ParseRodneCislo(QStringView text, QString& rodneCislo)
{
    qsizetype position = 0;
    while (position < text.size() && (text[position] == u' ' || text[position] == u'\t'))
        ++position;
    QString first;
    QString second;
    bool inSecond = false;
    for (; position < text.size(); ++position) {
        const QChar character = text[position];
        if (isSeparator(character)) {
            if (!first.isEmpty())
                inSecond = true;
            continue;
        }
        if (!inSecond && first.size() == kPrvniSkupina)
            inSecond = true;
        if (!inSecond) {
            first.append(character);
            continue;
        }
        if (second.size() == kDruhaSkupina)
            break;
        second.append(character);
    }
    rodneCislo = inSecond ? first + u'/' + second : first;
    return true;
}

COleDateTime DatumFromRodneCislo(QStringView rodneCislo)
{
    if (!hasDigitSecond(rodneCislo))
        return InitDatumNull();
    int rok = slice(rodneCislo, 1, 2);
    switch (rodneCislo.size()) {
    case 8:
        rok += 100 * slice(rodneCislo, 7, 8);
        break;
    case 9:
        rok += rok < 54 ? 1900 : 1800;
        break;
    case 10:
        rok += rok < 54 ? 2000 : 1900;
        break;
    default:
        return InitDatumNull();
    }
    int mesic = slice(rodneCislo, 3, 4);
    if (mesic > 70 && rok >= 1954)
        mesic -= 70;
    else if (mesic > 50)
        mesic -= 50;
    else if (mesic > 20 && rok >= 1954)
        mesic -= 20;
    const int den = slice(rodneCislo, 5, 6);
    // A part of 0 gives the empty date; a negative part (a sign typed in the slice) wraps to a
    // number that forms no date, so the date is invalid.
    return InitDatum(static_cast<quint16>(rok), static_cast<quint16>(mesic),
                     static_cast<quint16>(den));
}

bool FormatRodneCislo(QString& text, QStringView rodneCislo)
{
    if (!hasDigitSecond(rodneCislo) || rodneCislo.size() <= kPrvniSkupina ||
        DatumFromRodneCislo(rodneCislo).GetStatus() != COleDateTime::valid) {
        text = rodneCislo.toString();
        return true;
    }
    // Made at its final size, not inserted into afterwards: every employee of a run has one.
    // The view may be of `text` itself, which changes only once the new text is made.
    QString cislo(rodneCislo.size() + 1, Qt::Uninitialized);
    QChar* kam = std::copy(rodneCislo.begin(), rodneCislo.begin() + kPrvniSkupina, cislo.data());
    *kam++ = u'/';
    std::copy(rodneCislo.begin() + kPrvniSkupina, rodneCislo.end(), kam);
    text = std::move(cislo);
    return true;
}

QString GetRodneCisloText(QStringView rodneCislo, bool presne)
{
    if (presne)
        return rodneCislo.toString();
    QString text;
    FormatRodneCislo(text, rodneCislo);
    return text;
}

quint8 PohlaviZRodnehoCisla(QStringView rodneCislo)
{
    if (rodneCislo.size() < 6)
        return 0;
    bool ok = false;
    const int mesic = rodneCislo.mid(2, 2).toInt(&ok);
    if (!ok)
        return 0;
    return mesic > 50 ? 2 : 1;
}

QString ZacatekRodnehoCisla(const COleDateTime& narozeni, quint8 pohlavi)
{
    const int mesic = narozeni.GetMonth() + (pohlavi == 2 ? 50 : 0);
    return QStringLiteral("%1%2%3")
        .arg(narozeni.GetYear() % 100, 2, 10, QLatin1Char('0'))
        .arg(mesic, 2, 10, QLatin1Char('0'))
        .arg(narozeni.GetDay(), 2, 10, QLatin1Char('0'));
}
