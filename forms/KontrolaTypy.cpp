/*
 * Exchanges values between a form control and a typed field, steered by a table that ties each
 * type code to the kind of field it needs. KontrolaLoad and KontrolaSave look the code up, compare
 * the field's alternative with the table and let std::visit pick the template for its type;
 * TypyLoadValue then fills the control and TypySaveValue reads it back. Saving works on a copy,
 * and the field is written just when the input was accepted and the value differs. KontrolaCheck
 * runs the same save against a throwaway copy. The input mask functions work on plain text and
 * touch no field.
 */
#include "forms/KontrolaTypy.h"

#include "common/CAoCisloOrient.h"
#include "common/CAoParamDDX.h"
#include "common/Money.h"
#include "common/ParseDDX.h"
#include "common/ParseDDXTexty.h"
#include "common/Psc.h"
#include "common/RodneCislo.h"
#include "common/TypedText.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/COleDateTime.h"
#include "platform/PlatnyText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kTypyMsgCislo = 6987;
constexpr int kTypyMsgKladne = 6988;
constexpr int kTypyMsgDesetinne = 6989;
constexpr int kTypyMsgDatum = 6990;
constexpr int kTypyMsgCas = 6991;
constexpr int kTypyMsgPsc = 6993;
constexpr int kTypyMsgObdobi = 6994;
constexpr int kTypyMsgUcet = 6995;
constexpr int kTypyMsgOrient = 6998;
constexpr int kTypyMsgDoklad = 6999;
// A typed text holding a unit that could not be stored as it is (a lone surrogate, U+FFFF).
constexpr int kTypyMsgZnak = 16987;

// Alternatives of KontrolaPole by index.
constexpr std::size_t kPoleZadne = 0;
// These numbers are compared with pole.index(), so they have to follow the order of the variant's
// alternatives. With a wrong number KontrolaLoad would return false and KontrolaSave would give 0
// without reading the control.
constexpr std::size_t kPoleText = 1;
constexpr std::size_t kPoleByte = 2;
constexpr std::size_t kPoleShort = 3;
constexpr std::size_t kPoleWord = 4;
constexpr std::size_t kPoleLong = 5;
constexpr std::size_t kPoleULong = 6;
constexpr std::size_t kPoleInt64 = 7;
constexpr std::size_t kPoleFloat = 8;
constexpr std::size_t kPoleDouble = 9;
constexpr std::size_t kPoleDatum = 10;
constexpr std::size_t kPoleOrient = 11;

// Digits handed to FormatReal. A float 0.1 widened to double is 0.100000001490116, and fifteen
// digits would bring that tail onto the screen, so floats get six.
constexpr int kTypyDigitsDouble = 15;
constexpr int kTypyDigitsFloat = 6;
// The longest number and digit texts (types 29 and 30).
constexpr int kTypyMaxCislic = 20;
// Type 26 is typed in upper case up to this length.
constexpr int kTypyMaxKod = 20;

using KD = KontrolaDruh;

// The fourth column is the refusing message. The exchange functions here do not read it:
// TypySaveValue returns its own constants, so a changed message has to be entered in both places.
// The vector is filled by dynamic initialization, so a static initializer elsewhere must not rely
// on it.
const std::vector<KontrolaTyp> kTypyTabulka = {
    {-1, KD::Stav, kPoleZadne, 0, u"", "picture without a value"},
    {1, KD::Text, kPoleText, 0, u"", "text"},
    {2, KD::Cislo, kPoleShort, kTypyMsgCislo, u"", "16-bit signed number"},
    {3, KD::Cislo, kPoleULong, kTypyMsgKladne, u"", "32-bit unsigned number"},
    {4, KD::Cislo, kPoleULong, kTypyMsgCislo, u"", "32-bit unsigned long"},
    {5, KD::Cislo, kPoleLong, kTypyMsgCislo, u"", "32-bit signed number"},
    {6, KD::Cislo, kPoleShort, kTypyMsgCislo, u"", "16-bit signed number"},
    {7, KD::Cislo, kPoleWord, kTypyMsgKladne, u"", "16-bit unsigned number"},
    {8, KD::Cislo, kPoleByte, kTypyMsgCislo, u"", "8-bit unsigned number"},
    {9, KD::Cislo, kPoleFloat, kTypyMsgDesetinne, u"", "single real"},
    {10, KD::Cislo, kPoleDouble, kTypyMsgDesetinne, u"", "double real"},
    {11, KD::Text, kPoleDatum, kTypyMsgDatum, u"", "date day.month.year"},
    {12, KD::Text, kPoleDatum, kTypyMsgCas, u"", "time of day h:min"},
    {13, KD::Text, kPoleText, kTypyMsgPsc, u"", "postal code"},
    {14, KD::Text, kPoleText, kTypyMsgUcet, u"", "bank account"},
    {15, KD::Text, kPoleDatum, kTypyMsgObdobi, u"", "period month/year as a date"},
    {16, KD::Text, kPoleULong, kTypyMsgObdobi, u"", "years/days as years x 512 + days"},
    {17, KD::Text, kPoleWord, kTypyMsgCas, u"", "minutes of a day, 16-bit unsigned"},
    {18, KD::Text, kPoleShort, kTypyMsgCas, u"", "minutes of a day, 16-bit signed, -1 empty"},
    {19, KD::Text, kPoleLong, kTypyMsgCas, u"", "minutes, 32-bit"},
    {20, KD::Cislo, kPoleLong, kTypyMsgDesetinne, u"", "amount in hundredths"},
    {21, KD::Text, kPoleText, 0, u"Z", "name text, first letter upper case"},
    {22, KD::Text, kPoleText, 0, u"999999/9990", "birth number"},
    {23, KD::Text, kPoleOrient, kTypyMsgOrient, u"", "orientation number"},
    {24, KD::Zobrazeni, kPoleDatum, 0, u"", "date and time, shown only"},
    {25, KD::Text, kPoleULong, kTypyMsgDoklad, u"", "document number"},
    {26, KD::Text, kPoleText, 0, u"ZZZZZZZZZZZZZZZZZZZZ", "upper-case code text"},
    {27, KD::Cislo, kPoleShort, kTypyMsgDesetinne, u"", "half units, 16-bit"},
    {28, KD::Text, kPoleWord, kTypyMsgObdobi, u"", "years/months as years x 100 + months"},
    {29, KD::Text, kPoleText, kTypyMsgCislo, u"90000000000000000000", "number text"},
    {30, KD::Text, kPoleText, kTypyMsgCislo, u"99999999999999999999", "digit text"},
    {31, KD::Cislo, kPoleInt64, kTypyMsgCislo, u"", "64-bit signed number"},
    {50, KD::Seznam, kPoleText, 0, u"", "combo box by text"},
    {51, KD::Seznam, kPoleText, 0, u"", "combo box by exact item text"},
    {52, KD::Seznam, kPoleLong, 0, u"", "combo box by index"},
    {53, KD::Seznam, kPoleLong, 0, u"", "combo box by 32-bit item data"},
    {54, KD::Seznam, kPoleWord, 0, u"", "combo box by 16-bit item data"},
    {55, KD::Seznam, kPoleByte, 0, u"", "combo box by 8-bit item data"},
    {60, KD::Seznam, kPoleText, 0, u"", "list box by text"},
    {61, KD::Seznam, kPoleText, 0, u"", "list box by exact item text"},
    {62, KD::Seznam, kPoleLong, 0, u"", "list box by index"},
    {63, KD::Seznam, kPoleLong, 0, u"", "list box by 32-bit item data"},
    {70, KD::Datum, kPoleDatum, 0, u"", "date-time picker"},
    {71, KD::Datum, kPoleDatum, 0, u"", "date-time picker"},
    {72, KD::Datum, kPoleDatum, 0, u"", "month calendar"},
    {80, KD::Prepinac, kPoleLong, 0, u"", "check box, 32-bit"},
    {81, KD::Prepinac, kPoleLong, 0, u"", "radio group, 32-bit index"},
    {82, KD::Seznam, kPoleLong, 0, u"", "tab control by 32-bit item data"},
    {83, KD::Seznam, kPoleLong, 0, u"", "tab control by 32-bit item data"},
    {84, KD::Seznam, kPoleByte, 0, u"", "tab control by 8-bit item data"},
    {85, KD::Stav, kPoleZadne, 0, u"", "control without a value"},
    {86, KD::Zobrazeni, kPoleText, 0, u"", "static text shown"},
    {87, KD::Prepinac, kPoleByte, 0, u"", "check box, 8-bit"},
};

// The value an empty edit stands for in the "none" number form (2): all ones, except for
// 16-bit signed fields, where it is 0.
template <class T> T TypyNoneValue()
{
    // All ones means 255 for an 8-bit field, 65535 for a 16-bit unsigned one and -1 for a signed
    // 32-bit one. With 0 for qint16, forms 1 and 2 act alike in TypySaveInteger.
    if constexpr (std::is_same_v<T, qint16>)
        return 0;
    else
        return static_cast<T>(-1);
}

// Number forms of the rule's linked value: 0 the standard exchange (the value always shown,
// an empty text refused), 1 zero shown empty and empty read as zero, 2 the same with the
// "none" value, 3 the value always shown and empty read as zero.
template <class T> std::optional<T> TypyEmptyValue(int forma)
{
    if (forma == 0)
        return std::nullopt;
    return forma == 2 ? TypyNoneValue<T>() : T(0);
}

bool TypyShowsEmpty(int forma)
{
    return forma == 1 || forma == 2;
}

// Scans a whole number with the format of its type. The scan goes into 64 bits so that even an
// unsigned 32-bit value can be compared with max before it is narrowed: for type 8 a typed 300
// exceeds 255 and gives the message instead of being cut to 44. On a refusal the value stays
// untouched.
template <class T>
int TypySaveInteger(const QString& text, T& value, int forma, QStringView format, int zprava,
                    qint64 max)
{
    if (IsBlankText(text)) {
        const std::optional<T> empty = TypyEmptyValue<T>(forma);
        if (!empty)
            return zprava;
        value = *empty;
        return 0;
    }
    qint64 scanned = 0;
    if (!SimpleScanf(text, format, &scanned) || scanned > max)
        return zprava;
    value = static_cast<T>(scanned);
    return 0;
}

template <class T> QString TypyFormatInteger(T value, int forma)
{
    // The form is tested first because TypyEmptyValue holds nothing in form 0 and must not be
    // dereferenced there. In form 2 a quint16 65535 is shown empty, while 0 is shown as 0.
    if (TypyShowsEmpty(forma) && value == *TypyEmptyValue<T>(forma))
        return QString();
    return QString::number(value);
}

// The largest real a form takes: the computation keeps amounts as 32-bit counts of hundredths,
// so a larger one (or its negative) could not be computed with; refused where it is typed.
constexpr double kTypyNejvetsiReal = 21474836.47;

template <class T> int TypySaveReal(const QString& text, T& value, int forma)
{
    if (text.isEmpty()) {
        if (forma == 0)
            return kTypyMsgDesetinne;
        value = forma == 2 ? T(-1) : T(0);
        return 0;
    }
    double scanned = 0.0;
    // Written as a negated <= so that a NaN, for which the comparison is false, is refused as
    // well. 21474836.48 would be 2147483648 hundredths, one more than a signed 32-bit count holds.
    if (!ScanReal(text, &scanned) || !(std::abs(scanned) <= kTypyNejvetsiReal))
        return kTypyMsgDesetinne;
    value = static_cast<T>(scanned);
    return 0;
}

// Integers kept as a count of units (halves, hundredths) are exchanged as value / unit; in the
// "none" form an empty text stores `noneValue`.
template <class T>
int TypySaveScaled(const QString& text, T& value, int forma, int unit, T noneValue)
{
    if (text.isEmpty()) {
        if (forma == 0)
            return kTypyMsgDesetinne;
        value = forma == 2 ? noneValue : T(0);
        return 0;
    }
    double scanned = 0.0;
    if (!ScanReal(text, &scanned))
        return kTypyMsgDesetinne;
    // The range is tested on the double, before anything is narrowed to T. With unit 100 a typed
    // 12.34 is stored as 1234; with unit 2 a 16-bit field stores 16383.5 as 32767 and refuses
    // 16384.
    const double stored = std::round(scanned * unit);
    if (stored < double(std::numeric_limits<T>::min()) ||
        stored > double(std::numeric_limits<T>::max()))
        return kTypyMsgDesetinne;
    value = static_cast<T>(RoundToInt(scanned * unit));
    return 0;
}

QString TypyFormatReal(double value, double emptyValue, int forma, int digits)
{
    if (TypyShowsEmpty(forma) && value == (forma == 2 ? emptyValue : 0.0))
        return QString();
    return FormatReal(value, digits);
}

// Sets *chyba when a character other than an ASCII digit is found and leaves it alone otherwise,
// so the caller has to start it at 0. An empty text passes as no digits. Digits past the twentieth
// are dropped without a message.
QString TypyDigitsOnly(const QString& text, int* chyba)
{
    const QString trimmed = text.trimmed();
    for (QChar c : trimmed)
        if (!IsAsciiDigit(c))
            *chyba = kTypyMsgCislo;
    return trimmed.left(kTypyMaxCislic);
}

// When two items carry the same data, the first one is chosen. -1 means that no item has the
// value; TypyDataOfIndex turns such an index into 0 on saving.
int TypyIndexOfData(const CAoKontrolaPrvek& prvek, qint64 value)
{
    for (qsizetype i = 0; i < prvek.m_data.size(); ++i)
        if (prvek.m_data[i] == value)
            return int(i);
    return -1;
}

qint32 TypyDataOfIndex(const CAoKontrolaPrvek& prvek)
{
    if (prvek.m_nIndex < 0 || prvek.m_nIndex >= prvek.m_data.size())
        return 0;
    return prvek.m_data[prvek.m_nIndex];
}

// Reads the control's value into `value` (a field of the type's kind). Returns the refusing
// message, or 0.
template <class T>
int TypySaveValue(int kod, T& value, const CAoKontrolaPrvek& prvek, const CAoParamDDX& param)
{
    const QString& text = prvek.m_text;
    const int forma = prvek.m_nForma;
    // The branch is picked by the field's type at compile time, the case by the type code at run
    // time. A code without a case in its branch reaches the final return: 0, with the value as it
    // was.
    if constexpr (std::is_same_v<T, QString>) {
        // Such a text would be stored changed, and the record would then differ from what was
        // read back, as if another user had changed it.
        if (kod != 51 && kod != 61 && !platform::IsPlatnyText(text))
            return kTypyMsgZnak;
        switch (kod) {
        case 1:
            value = text;
            return 0;
        case 13:
            return ParsePscText(text, value) ? 0 : kTypyMsgPsc;
        case 14:
            return ParseUcetText(text, value) ? 0 : kTypyMsgUcet;
        case 21: {
            QString jmeno;
            if (!ParseJmeno(text, jmeno))
                jmeno = TrimLeft(text);
            value = jmeno;
            return 0;
        }
        case 22: {
            // Any typed birth number is taken; the controllers check its digits.
            QString rodneCislo;
            ParseRodneCislo(text, rodneCislo);
            value = rodneCislo.remove(u'/');
            return 0;
        }
        case 26:
            // Cut after the upper-casing, because that can lengthen a text: one ß becomes SS.
            // Cutting first could leave more than twenty characters.
            value = text.trimmed().toUpper().left(kTypyMaxKod);
            return 0;
        case 29:
        case 30: {
            int chyba = 0;
            const QString digits = TypyDigitsOnly(text, &chyba);
            if (chyba == 0)
                value = digits;
            return chyba;
        }
        case 50:
        case 60:
            value = text;
            return 0;
        case 51:
        case 61:
            // The chosen item's own text is stored, not m_text, which is why these two codes skip
            // the character check above. No selection or an index outside the items stores an
            // empty text.
            value = prvek.m_nIndex >= 0 && prvek.m_nIndex < prvek.m_polozky.size()
                        ? prvek.m_polozky[prvek.m_nIndex]
                        : QString();
            return 0;
        }
    } else if constexpr (std::is_same_v<T, COleDateTime>) {
        switch (kod) {
        case 11:
            return ParseDatum(text, value, &param) ? 0 : kTypyMsgDatum;
        case 12:
            return ParseCasDne(text, value, param) ? 0 : kTypyMsgCas;
        case 15:
            return ParseMesicRok(text, value) ? 0 : kTypyMsgObdobi;
        case 70:
        case 71:
        case 72:
            value = prvek.m_datum;
            return 0;
        }
    } else if constexpr (std::is_same_v<T, CAoCisloOrient>) {
        if (kod == 23) {
            CAoCisloOrient cislo;
            if (!ParseCisloOrient(text, cislo))
                return kTypyMsgOrient;
            value = cislo;
            return 0;
        }
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return TypySaveReal<T>(text, value, forma);
    } else {
        switch (kod) {
        case 2:
        case 6:
            return TypySaveInteger<T>(text, value, forma, u"%sd", kTypyMsgCislo, 32767);
        case 3:
            return TypySaveInteger<T>(text, value, forma, u"%u", kTypyMsgKladne, 0xFFFFFFFF);
        case 4:
            return TypySaveInteger<T>(text, value, forma, u"%lu", kTypyMsgCislo, 0xFFFFFFFF);
        case 5:
            return TypySaveInteger<T>(text, value, forma, u"%d", kTypyMsgCislo, 0x7FFFFFFF);
        case 7:
            return TypySaveInteger<T>(text, value, forma, u"%u", kTypyMsgKladne, 65535);
        case 8:
            return TypySaveInteger<T>(text, value, forma, u"%u", kTypyMsgCislo, 255);
        case 31:
            return TypySaveInteger<T>(text, value, forma, u"%I64d", kTypyMsgCislo,
                                      std::numeric_limits<qint64>::max());
        case 27:
            // Type 27 is reduced to forms 1 and 2, so an empty text is accepted whatever the form.
            // Its none value is -2 halves, which TypyLoadValue divides by 2.0 and recognises as
            // -1.0.
            return TypySaveScaled<T>(text, value, forma == 2 ? 2 : 1, 2, T(-2));
        case 20:
            return TypySaveScaled<T>(text, value, forma, 100, T(-1));
        case 16:
            // The inner test is for the compiler: this branch is instantiated for other integer
            // field types too, while the parser fills a quint32.
            if constexpr (std::is_same_v<T, quint32>)
                return ParseRokyDny(text, value) ? 0 : kTypyMsgObdobi;
            break;
        case 28:
            if constexpr (std::is_same_v<T, quint16>)
                return ParseRokyMesice(text, value) ? 0 : kTypyMsgObdobi;
            break;
        case 17:
            if constexpr (std::is_same_v<T, quint16>)
                return ParseMinutyDen(text, value, param) ? 0 : kTypyMsgCas;
            break;
        case 18:
            if constexpr (std::is_same_v<T, qint16>)
                return ParseMinutyDenNone(text, value, param) ? 0 : kTypyMsgCas;
            break;
        case 19:
            if constexpr (std::is_same_v<T, qint32>) {
                bool ok = forma == 3   ? ParseMinutyZero(text, value, param)
                          : forma == 2 ? ParseMinutyNone(text, value, param)
                                       : ParseMinuty(text, value, param);
                return ok ? 0 : kTypyMsgCas;
            }
            break;
        case 25:
            if constexpr (std::is_same_v<T, quint32>)
                return ParseCisloDokladu(text, value) ? 0 : kTypyMsgDoklad;
            break;
        case 52:
        case 62:
        case 81:
            value = static_cast<T>(prvek.m_nIndex);
            return 0;
        case 53:
        case 54:
        case 55:
        case 63:
        case 82:
        case 83:
        case 84:
            value = static_cast<T>(TypyDataOfIndex(prvek));
            return 0;
        case 80:
        case 87:
            // An index above 0 counts as checked. A stored 5 is loaded as index 1 and saved as 1,
            // which KontrolaSave then reports as a change.
            value = prvek.m_nIndex > 0 ? T(1) : T(0);
            return 0;
        }
    }
    return 0;
}

// The counterpart of TypySaveValue. It writes the one part of the control that the code uses,
// m_text, m_nIndex or m_datum, and the others keep what they held. The items must be filled
// beforehand where the index is looked up in m_polozky or m_data.
template <class T>
void TypyLoadValue(int kod, const T& value, CAoKontrolaPrvek& prvek, const CAoParamDDX& param)
{
    QString& text = prvek.m_text;
    const int forma = prvek.m_nForma;
    if constexpr (std::is_same_v<T, QString>) {
        switch (kod) {
        case 13:
            text = FormatPsc(value);
            return;
        case 14:
            text = GetUcetText(value);
            return;
        case 22:
            FormatRodneCislo(text, value);
            return;
        case 51:
        case 61:
            prvek.m_nIndex = int(prvek.m_polozky.indexOf(value));
            return;
        default:
            text = value;
            return;
        }
    } else if constexpr (std::is_same_v<T, COleDateTime>) {
        switch (kod) {
        case 11:
            FormatDatumDDX(text, value, &param);
            return;
        case 12:
            FormatCasDne(text, value, param);
            return;
        case 15:
            FormatMesicRok(text, value);
            return;
        case 24:
            // Without a valid status there is no day to print, and the text is emptied rather than
            // left over from an earlier load.
            text = value.GetStatus() == COleDateTime::valid ? value.Format(u"%d.%m.%Y %H:%M")
                                                            : QString();
            return;
        default:
            prvek.m_datum = value;
            return;
        }
    } else if constexpr (std::is_same_v<T, CAoCisloOrient>) {
        FormatCisloOrientDDX(text, value);
    } else if constexpr (std::is_same_v<T, float>) {
        text = TypyFormatReal(value, -1.0, forma, kTypyDigitsFloat);
    } else if constexpr (std::is_same_v<T, double>) {
        text = TypyFormatReal(value, -1.0, forma, kTypyDigitsDouble);
    } else {
        switch (kod) {
        case 27:
            text = TypyFormatReal(value / 2.0, -1.0, forma == 2 ? 2 : 1, kTypyDigitsDouble);
            return;
        case 20:
            // The none value -1 becomes -1 / 100.0, which is the same double as the literal -0.01,
            // so the exact comparison in TypyFormatReal finds it. A stored 1234 is passed on as
            // 12.34.
            text = TypyFormatReal(value / 100.0, -0.01, forma, kTypyDigitsDouble);
            return;
        case 16:
            if constexpr (std::is_same_v<T, quint32>)
                FormatRokyDnyDDX(text, value);
            return;
        case 28:
            if constexpr (std::is_same_v<T, quint16>)
                FormatRokyMesice(text, value);
            return;
        case 17:
            if constexpr (std::is_same_v<T, quint16>)
                FormatMinutyDen(text, value, param);
            return;
        case 18:
            if constexpr (std::is_same_v<T, qint16>)
                FormatMinutyDenNone(text, value, param);
            return;
        case 19:
            if constexpr (std::is_same_v<T, qint32>) {
                // The same split by form as in TypySaveValue; the formatter and the parser of a
                // form have to stay paired.
                if (forma == 3)
                    FormatMinutyZero(text, value, param);
                else if (forma == 2)
                    FormatMinutyNone(text, value, param);
                else
                    FormatMinutyDDX(text, value, param);
            }
            return;
        case 25:
            if constexpr (std::is_same_v<T, quint32>)
                FormatCisloDokladu(text, value);
            return;
        case 52:
        case 62:
        case 81:
            prvek.m_nIndex = int(value);
            return;
        case 53:
        case 54:
        case 55:
        case 63:
        case 82:
        case 83:
        case 84:
            prvek.m_nIndex = TypyIndexOfData(prvek, qint64(value));
            return;
        case 80:
        case 87:
            prvek.m_nIndex = value != 0 ? 1 : 0;
            return;
        default:
            text = TypyFormatInteger<T>(value, forma);
            return;
        }
    }
}

// Two dates with different status count as different whatever operator== says of them, so a change
// between an empty and a valid date is not missed.
template <class T> bool TypyStejne(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, COleDateTime>)
        return a.GetStatus() == b.GetStatus() && a == b;
    else
        return a == b;
}

} // namespace

const std::vector<KontrolaTyp>& GetKontrolaTypy()
{
    return kTypyTabulka;
}

const KontrolaTyp* FindKontrolaTyp(int kod)
{
    for (const KontrolaTyp& typ : kTypyTabulka)
        if (typ.kod == kod)
            return &typ;
    return nullptr;
}

QString GetInputMask(int kod)
{
    const KontrolaTyp* typ = FindKontrolaTyp(kod);
    // Empty both for an unknown code and for a type without a mask. ApplyInputMask turns any text
    // into an empty one under an empty mask, so the caller has to leave it out then.
    return typ ? QString::fromUtf16(typ->maska) : QString();
}

// Walks the mask and picks typed characters to fit it: 9 and 0 want an ASCII digit, A, Z, a and z
// a letter, X and x anything; other mask characters are put in as they stand. Under 999999/9990
// the text 1234567890 becomes 123456/7890. Characters beyond the mask are dropped. A caret that is
// not null holds the position in the typed text and receives the one in the result.
QString ApplyInputMask(const QString& text, const QString& maska, int* caret)
{
    QString vysledek;
    int novyCaret = caret ? *caret : 0;
    const int puvodniCaret = caret ? *caret : 0;
    bool caretNastaven = false;
    qsizetype i = 0;
    for (QChar m : maska) {
        // Stops before a fixed character that would follow the last typed one: 123456 stays
        // without its slash, so deleting the slash at the end is not undone at once.
        if (i >= text.size())
            break;
        const bool cislice = m == u'9' || m == u'0';
        const bool pismeno = m == u'A' || m == u'Z' || m == u'a' || m == u'z';
        const bool cokoli = m == u'X' || m == u'x';
        if (!cislice && !pismeno && !cokoli) {
            // A fixed character: taken over, and a typed copy of it is skipped.
            if (text[i] == m)
                ++i;
            vysledek += m;
            continue;
        }
        // The next typed character that fits the position; others are dropped.
        while (i < text.size()) {
            const QChar c = text[i++];
            const bool fits = cokoli || (cislice && IsAsciiDigit(c)) || (pismeno && c.isLetter());
            if (!fits)
                continue;
            vysledek += (m == u'A' || m == u'Z')   ? c.toUpper()
                        : (m == u'a' || m == u'z') ? c.toLower()
                                                   : c;
            break;
        }
        // Set once, at the first mask position by which the characters before the old caret have
        // been read. For 1234567 with the caret at 7, the inserted slash makes the seventh digit
        // the eighth character, so the caret moves to 8. Without such a position it goes to the
        // end of the result.
        if (!caretNastaven && i >= puvodniCaret) {
            novyCaret = int(vysledek.size());
            caretNastaven = true;
        }
    }
    if (caret)
        *caret = caretNastaven ? novyCaret : int(vysledek.size());
    return vysledek;
}

// False means that the field's alternative is not the one the table gives for the code. An unknown
// code and one without a value count as done and leave the control alone.
bool KontrolaLoad(int kod, const KontrolaPole& pole, CAoKontrolaPrvek& prvek,
                  const CAoParamDDX& param)
{
    const KontrolaTyp* typ = FindKontrolaTyp(kod);
    if (!typ || typ->pole == kPoleZadne)
        return true;
    if (pole.index() != typ->pole)
        return false;
    // The variant holds pointers, so the copy made by auto still leads to the caller's field. A
    // null pointer must not be passed: it is dereferenced without a test.
    std::visit(
        [&](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>)
                TypyLoadValue(kod, *field, prvek, param);
        },
        pole);
    return true;
}

// Returns the refusing message, or 0. *zmena is cleared first, so it ends true just when the field
// was given a different value. A field of the wrong kind gives 0 and stays as it was, as do the
// shown-only codes 24 and 86.
int KontrolaSave(int kod, const KontrolaPole& pole, const CAoKontrolaPrvek& prvek,
                 const CAoParamDDX& param, bool* zmena)
{
    if (zmena)
        *zmena = false;
    const KontrolaTyp* typ = FindKontrolaTyp(kod);
    if (!typ || typ->pole == kPoleZadne || typ->druh == KontrolaDruh::Zobrazeni ||
        pole.index() != typ->pole)
        return 0;
    int zprava = 0;
    std::visit(
        [&](auto field) {
            using P = decltype(field);
            if constexpr (!std::is_same_v<P, std::monostate>) {
                // The parsing goes into a copy: the comparison below needs both values, and a
                // parser that fails halfway cannot leave a part of its result in the field.
                auto value = *field;
                zprava = TypySaveValue(kod, value, prvek, param);
                if (zprava == 0 && !TypyStejne(value, *field)) {
                    *field = value;
                    if (zmena)
                        *zmena = true;
                }
            }
        },
        pole);
    return zprava;
}

// Tells whether the control's value would be accepted, by running KontrolaSave on a copy of the
// field. The copy's address makes a variant of the same alternative, so the lookup and the
// messages match a real save. A variant without a field gives 0.
int KontrolaCheck(int kod, const KontrolaPole& pole, const CAoKontrolaPrvek& prvek,
                  const CAoParamDDX& param)
{
    int zprava = 0;
    std::visit(
        [&](auto field) {
            using P = decltype(field);
            if constexpr (!std::is_same_v<P, std::monostate>) {
                auto kopie = *field;
                zprava = KontrolaSave(kod, KontrolaPole(&kopie), prvek, param);
            }
        },
        pole);
    return zprava;
}
