/*
 * Turns the text fields of an exchange record into typed values and keeps stored values where the
 * record gives none. The typed readers share one path: a check that the field is given, then a
 * conversion, then the write to the target. The text reader makes the same check but takes the
 * field unconverted. An empty field still counts as given, so a typed reader writes its default,
 * whereas "#" or a switched-off field leaves the target alone.
 */
#include "common/VetaPole.h"

#include "common/CAoImportParam.h"
#include "common/Datum.h"
#include "common/StrToNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes the converted field into the target when the field is given.
template <class Target, class Convert>
bool readField(Target& target, const CAoVeta& veta, int index, const CAoImportParam* param,
               Convert convert)
{
    // This check must come first: it also proves that the index lies within the record, which the
    // access below relies on.
    if (!IsVetaPoleZadano(veta, index, param))
        return false;
    target = convert(QStringView(veta[index]));
    return true;
}

} // namespace

qint32 ParseLong(QStringView text, qint32 fallback)
{
    return text.isEmpty() ? fallback : StrToLong(text);
}

int ParseInt(QStringView text, int fallback)
{
    return ParseLong(text, fallback);
}

quint16 ParseWord(QStringView text, quint16 fallback)
{
    // The mask wraps negative numbers as well: "-1" gives 65535.
    return static_cast<quint16>(ParseLong(text, fallback) & 0xFFFF);
}

quint8 ParseByte(QStringView text, quint8 fallback)
{
    if (text.isEmpty())
        return fallback;
    const qint32 value = StrToLong(text);
    // Only the upper bound is tested: "300" gives the default, while "-1" passes and its low byte
    // is 255.
    return value > 255 ? fallback : static_cast<quint8>(value & 0xFF);
}

double ParseDouble(QStringView text, double fallback)
{
    if (text.isEmpty())
        return fallback;
    QString number = text.toString();
    for (QChar& character : number) {
        if (character == u',' || character == u'.') {
            character = u'.';
            // Stopping at the first separator keeps a later one from becoming a decimal point:
            // "1.234,5" is read as 1.234.
            break;
        }
    }
    // "nan", "inf" and values beyond the range are no numbers an exchange file may carry:
    // they count as a text without digits.
    const double value = StrToDouble(number);
    return std::isfinite(value) ? value : 0.0;
}

namespace {

// The length alone would not do, because "1.1.1999" also has eight characters; the dot tells the
// two forms apart.
bool isOsmZnakuBezTecky(QStringView text)
{
    return text.size() == 8 && !text.contains(u'.');
}

// The date as the text writes it, not normalised: not valid when the text gives no date.
COleDateTime cistDatum(QStringView text)
{
    COleDateTime datum = InitDatumNull();
    if (isOsmZnakuBezTecky(text)) {
        datum = InitDatumFromInt(StrToLong(text));
    } else if (!datum.ParseDateTime(text)) {
        // Whatever a failed parse left in the object is replaced by the null date.
        datum = InitDatumNull();
    }
    return datum;
}

} // namespace

COleDateTime ParseDatumVeta(QStringView text, const COleDateTime& fallback)
{
    if (text.isEmpty())
        return fallback;
    COleDateTime datum = cistDatum(text);
    NormalizeDatum(datum);
    return datum;
}

bool IsDatumVeta(QStringView text)
{
    // The digits are checked here because the number conversion stops quietly at the first other
    // character: "2024051x" would be read as 2024051.
    if (isOsmZnakuBezTecky(text) && !std::all_of(text.begin(), text.end(), [](QChar znak) {
            return znak >= u'0' && znak <= u'9';
        }))
        return false;
    const COleDateTime datum = cistDatum(text);
    if (datum.GetStatus() != COleDateTime::valid)
        return false;
    // A year before 1900 would be stored as another date than the one written.
    COleDateTime normalizovane = datum;
    // Normalising a copy and comparing it with the original shows whether the date would be
    // altered; any change means that the text is refused.
    NormalizeDatum(normalizovane);
    return GetDatumInt(normalizovane) == GetDatumInt(datum);
}

COleDateTime ParseDatumPlatnosti(QStringView text)
{
    // Zero is settled before the date check, since "00000000" is no real date and would otherwise
    // come out invalid instead of null. A dotted date passes on its day number: "1.5.2024" reads
    // as 1.
    if (ParseLong(text, 0) == 0)
        return InitDatumNull();
    if (IsDatumVeta(text))
        return ParseDatumVeta(text, InitDatumNull());
    COleDateTime neplatne = InitDatumNull();
    // The invalid status lets a caller tell a wrongly written date from one that is absent.
    neplatne.SetStatus(COleDateTime::invalid);
    return neplatne;
}

quint32 ParseMaska2(QStringView text, quint32 fallback)
{
    if (text.isEmpty())
        return fallback;
    quint32 maska = 0;
    // A 32-bit mask has room for 16 groups; further characters have nowhere to go.
    const qsizetype groups = qMin<qsizetype>(text.size(), 16);
    // The first character fills the lowest bits: "102" gives 1 in group 0 and 2 in group 2, so 1 +
    // (2 << 4) = 33.
    for (qsizetype group = 0; group < groups; ++group) {
        const char16_t character = text[group].unicode();
        if (character >= u'1' && character <= u'3')
            maska |= quint32(character - u'0') << (2 * group);
    }
    return maska;
}

QString FormatMaska2(quint32 maska, int count)
{
    QString text;
    for (int group = 0; group < count; ++group) {
        // Groups from 16 on are written as "0" without shifting, as a shift by 32 or more bits is
        // undefined for a 32-bit value. The mask 33 with a count of 3 gives "102" again.
        const quint32 value = group < 16 ? (maska >> (2 * group)) & 0x3 : 0;
        text.append(QChar(u'0' + value));
    }
    return text;
}

QString& GetVetaPole(CAoVeta& veta, int index)
{
    // Asking for field 3 of a record with one field appends three empty ones. The index must not
    // be negative.
    while (veta.size() <= index)
        veta.append(QString());
    return veta[index];
}

int GetVetaCislo(const CAoVeta& veta)
{
    if (veta.isEmpty())
        return 0;
    const QString& klic = veta.front();
    // Asked for every guarded field: the usual "@" and a few digits are read here, anything
    // else as the C library reads it.
    if (klic.size() >= 2 && klic.size() <= 10 && klic.front() == u'@') {
        // The length limit leaves at most nine digits, so the largest number, 999999999, fits an
        // int without an overflow check.
        int cislo = 0;
        qsizetype i = 1;
        for (; i < klic.size() && klic[i] >= u'0' && klic[i] <= u'9'; ++i)
            cislo = cislo * 10 + (klic[i].unicode() - u'0');
        // Reaching the end proves that only digits followed the "@"; a key such as "@12a" goes on
        // to the general conversion.
        if (i == klic.size())
            return cislo;
    }
    if (!klic.contains(u'@'))
        return 0;
    // The key holds at least the "@" here, so cutting off one character is valid; a lone "@"
    // leaves an empty text and gives 0.
    return ParseInt(QStringView(klic).sliced(1), 0);
}

bool IsVetaPoleZadano(const CAoVeta& veta, int index, const CAoImportParam* param)
{
    if (index < 0 || veta.size() < index + 1)
        return false;
    // The record's number is read only for a field that a switch turned off guards.
    if (param && !param->IsPoleVsudeZapnuto(index) &&
        !param->IsPoleEnabled(GetVetaCislo(veta), index))
        return false;
    const QString& pole = veta[index];
    // Only a field that is exactly "#" counts as not given; an empty field or "#5" is given.
    return pole.size() != 1 || pole.front() != u'#';
}

bool GetVetaPoleText(QString& target, const CAoVeta& veta, int index, const CAoImportParam* param)
{
    if (!IsVetaPoleZadano(veta, index, param))
        return false;
    // The field's text shared, not copied: the record is read, never written, by its readers.
    target = veta[index];
    return true;
}

bool GetVetaPoleLong(qint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     qint32 fallback)
{
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseLong(text, fallback); });
}

bool GetVetaPoleInt(int& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                    int fallback)
{
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseInt(text, fallback); });
}

bool GetVetaPoleShort(qint16& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                      qint16 fallback)
{
    return readField(target, veta, index, param, [&](QStringView text) {
        // The low 16 bits are taken as a signed number: "40000" gives -25536.
        return static_cast<qint16>(ParseInt(text, fallback) & 0xFFFF);
    });
}

bool GetVetaPoleWord(quint16& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     quint16 fallback)
{
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseWord(text, fallback); });
}

bool GetVetaPoleByte(quint8& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     quint8 fallback)
{
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseByte(text, fallback); });
}

bool GetVetaPoleBool(qint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                     qint32 fallback)
{
    // The default is reduced to 0 or 1 so that it fits the byte conversion, which also returns it
    // for a value above 255.
    const quint8 defaultByte = fallback != 0 ? 1 : 0;
    return readField(target, veta, index, param, [&](QStringView text) {
        return static_cast<qint32>(ParseByte(text, defaultByte));
    });
}

bool GetVetaPoleDatum(COleDateTime& target, const CAoVeta& veta, int index,
                      const CAoImportParam* param, const COleDateTime& fallback)
{
    // A given text that is no real date still overwrites the target; a caller that must refuse it
    // asks IsDatumVeta beforehand.
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseDatumVeta(text, fallback); });
}

bool GetVetaPoleMaska(quint32& target, const CAoVeta& veta, int index, const CAoImportParam* param,
                      quint32 fallback)
{
    // The whole mask is replaced, not merged: a field "1" also clears groups 1 to 15.
    return readField(target, veta, index, param,
                     [&](QStringView text) { return ParseMaska2(text, fallback); });
}
