/*
 * Moves numbers, dates and month periods between a form's edits and variables, in the direction
 * given by m_bSaveAndValidate. Except for the load-only DDX_MesicRokZobraz, every routine ends in
 * ExchangeParsedText, handing it one callback that parses and one that formats, of which a call
 * runs just one. The named integer routines merely choose the format, message, empty value and
 * whether that value shows as an empty edit; ExchangeInteger does the work. ExchangeReal does the
 * same for reals, and ExchangeScaled wraps a unit conversion around it.
 */
#include "ui/DDXCisla.h"

#include "common/Money.h"
#include "common/ParseDDX.h"
#include "common/TypedText.h"
#include "platform/COleDateTime.h"
#include "ui/DDXText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Significant digits that survive a trip from text to the type and back. With 6 a float holding
// 0.1 shows as 0,1; 15 digits would bring out 0,100000001490116.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 6;

// Integer exchange: blanks store the empty value; a scanned number above `max` is refused too.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, QStringView format, int messageId,
                     T emptyValue, bool showEmpty, std::optional<qint64> max = std::nullopt)
{
    // The two callbacks mirror each other when showEmpty is set: with the empty value 0, an empty
    // edit saves 0 and 0 loads as an empty edit. Without it 0 loads as "0", though an empty edit
    // still saves 0.
    ExchangeParsedText(
        pDX, nIDC, messageId,
        [&](const QString& text) {
            // Tested before the scan, so an edit holding only blanks counts as empty here, unlike
            // in ExchangeReal.
            if (IsBlankText(text)) {
                value = emptyValue;
                return true;
            }
            qint64 scanned = 0;
            // The scan goes into 64 bits so that the limit is compared before narrowing: 256 for a
            // quint8 is refused instead of becoming 0. Without max only the scan format bounds the
            // number, so it has to suit T.
            if (!SimpleScanf(text, format, &scanned) || (max && scanned > *max))
                return false;
            value = static_cast<T>(scanned);
            return true;
        },
        [&] { return showEmpty && value == emptyValue ? QString() : QString::number(value); });
}

// Real exchange through a double: an empty edit stores the empty value unless it is refused
// like blanks; a number that the variable cannot hold is refused.
template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, T emptyValue, bool showEmpty, int digits,
                  bool emptyAccepted = true)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgDesetinneCislo,
        [&](const QString& text) {
            // Only a text of no characters counts as empty; blanks go on to ScanReal. With
            // emptyAccepted false the empty text goes there too.
            if (text.isEmpty() && emptyAccepted) {
                value = emptyValue;
                return true;
            }
            double scanned = 0.0;
            // Matters for float: 1e39 fits the scanned double but not the variable, and is refused
            // before the cast.
            if (!ScanReal(text, &scanned) || std::abs(scanned) > std::numeric_limits<T>::max())
                return false;
            value = static_cast<T>(scanned);
            return true;
        },
        [&] {
            // The comparison is exact, so only precisely the empty value is shown as an empty
            // edit.
            return showEmpty && value == emptyValue ? QString() : FormatReal(double(value), digits);
        });
}

// A count of halves or hundredths exchanged as value / unit through a double; the typed number
// is stored x unit rounded half away from zero, refused when the variable cannot hold it.
template <class T>
void ExchangeScaled(CDataExchange* pDX, int nIDC, T& value, int unit, double emptyShown,
                    bool showEmpty, bool emptyAccepted)
{
    // A local copy in display units: on load it is only formatted and value stays untouched, on
    // save it receives the typed number. Three halves become 1.5.
    double scaled = value / double(unit);
    ExchangeReal(pDX, nIDC, scaled, emptyShown, showEmpty, kDoubleDigits, emptyAccepted);
    if (!pDX->m_bSaveAndValidate)
        return;
    const double stored = std::round(scaled * unit);
    // The range can be checked only after scaling, outside the parse callback, so the message and
    // failure are repeated here. For halves in a qint16, 16383.5 gives 32767 and fits, while 16384
    // gives 32768 and is refused. The store below has no condition of its own and relies on Fail()
    // not returning.
    if (stored < std::numeric_limits<T>::min() || stored > std::numeric_limits<T>::max()) {
        pDX->MessageBoxPole(kMsgDesetinneCislo);
        pDX->Fail();
    }
    value = static_cast<T>(RoundToInt(scaled * unit));
}

} // namespace

void DDX_TextFormatEmpty(qint16 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, qint16& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, true);
}

void DDX_TextFormatEmpty(qint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, qint32& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, true);
}

void DDX_TextFormatEmpty(quint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, quint32& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, true);
}

void DDX_TextFormat(qint16 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint16& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, false);
}

void DDX_TextFormat(qint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint32& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, false);
}

void DDX_TextFormat(quint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, quint32& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, false);
}

void DDX_TextFormat(qint64 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint64& value)
{
    ExchangeInteger(pDX, nIDC, value, format, messageId, emptyValue, false);
}

void DDX_RealEmpty(double emptyValue, CDataExchange* pDX, int nIDC, double& value, int digits)
{
    ExchangeReal(pDX, nIDC, value, emptyValue, true, digits);
}

void DDX_RealEmpty(float emptyValue, CDataExchange* pDX, int nIDC, float& value, int digits)
{
    ExchangeReal(pDX, nIDC, value, emptyValue, true, digits);
}

void DDX_Real(double emptyValue, CDataExchange* pDX, int nIDC, double& value, int digits)
{
    ExchangeReal(pDX, nIDC, value, emptyValue, false, digits);
}

void DDX_Real(float emptyValue, CDataExchange* pDX, int nIDC, float& value, int digits)
{
    ExchangeReal(pDX, nIDC, value, emptyValue, false, digits);
}

// The template argument is written out because the literal 0 would deduce int and clash with the
// quint8 deduced from value.
void DDX_Byte(CDataExchange* pDX, int nIDC, quint8& value)
{
    ExchangeInteger<quint8>(pDX, nIDC, value, u"%u", kMsgCislo, 0, true, 255);
}

void DDX_ByteZero(CDataExchange* pDX, int nIDC, quint8& value)
{
    ExchangeInteger<quint8>(pDX, nIDC, value, u"%u", kMsgCislo, 0, false, 255);
}

// With showEmpty false the empty value is not hidden: an empty edit saves 255, and the next load
// shows "255".
void DDX_ByteNone(CDataExchange* pDX, int nIDC, quint8& value)
{
    ExchangeInteger<quint8>(pDX, nIDC, value, u"%u", kMsgCislo, 255, false, 255);
}

void DDX_Short(CDataExchange* pDX, int nIDC, qint16& value)
{
    DDX_TextFormatEmpty(qint16(0), pDX, nIDC, u"%sd", kMsgCislo, value);
}

void DDX_ShortZero(CDataExchange* pDX, int nIDC, qint16& value)
{
    DDX_TextFormat(qint16(0), pDX, nIDC, u"%sd", kMsgCislo, value);
}

// Passes the same arguments as DDX_Short, so -1 is an ordinary number here and is shown.
void DDX_ShortNone(CDataExchange* pDX, int nIDC, qint16& value)
{
    DDX_TextFormatEmpty(qint16(0), pDX, nIDC, u"%sd", kMsgCislo, value);
}

void DDX_Int(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormatEmpty(qint32(0), pDX, nIDC, u"%d", kMsgCislo, value);
}

void DDX_IntZero(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormat(qint32(0), pDX, nIDC, u"%d", kMsgCislo, value);
}

// Typing -1 and leaving the edit empty store the same value, so a typed -1 comes back as an empty
// edit.
void DDX_IntNone(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormatEmpty(qint32(-1), pDX, nIDC, u"%d", kMsgCislo, value);
}

void DDX_UInt(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormatEmpty(quint32(0), pDX, nIDC, u"%u", kMsgKladneCislo, value);
}

void DDX_UIntZero(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormat(quint32(0), pDX, nIDC, u"%u", kMsgKladneCislo, value);
}

// Here 4294967295 marks the empty edit, which leaves 0 as a real value that is shown.
void DDX_UIntNone(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormatEmpty(quint32(0xFFFFFFFF), pDX, nIDC, u"%u", kMsgKladneCislo, value);
}

void DDX_Word(CDataExchange* pDX, int nIDC, quint16& value)
{
    ExchangeInteger<quint16>(pDX, nIDC, value, u"%u", kMsgKladneCislo, 0, true, 65535);
}

void DDX_WordZero(CDataExchange* pDX, int nIDC, quint16& value)
{
    ExchangeInteger<quint16>(pDX, nIDC, value, u"%u", kMsgKladneCislo, 0, false, 65535);
}

// As with DDX_ByteNone, 65535 is stored for an empty edit but shown as a number.
void DDX_WordNone(CDataExchange* pDX, int nIDC, quint16& value)
{
    ExchangeInteger<quint16>(pDX, nIDC, value, u"%u", kMsgKladneCislo, 65535, false, 65535);
}

void DDX_ULong(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormatEmpty(quint32(0), pDX, nIDC, u"%lu", kMsgCislo, value);
}

void DDX_ULongZero(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormat(quint32(0), pDX, nIDC, u"%lu", kMsgCislo, value);
}

void DDX_ULongNone(CDataExchange* pDX, int nIDC, quint32& value)
{
    DDX_TextFormatEmpty(quint32(0xFFFFFFFF), pDX, nIDC, u"%lu", kMsgCislo, value);
}

void DDX_Long(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormatEmpty(qint32(0), pDX, nIDC, u"%ld", kMsgCislo, value);
}

void DDX_LongZero(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormat(qint32(0), pDX, nIDC, u"%ld", kMsgCislo, value);
}

void DDX_LongNone(CDataExchange* pDX, int nIDC, qint32& value)
{
    DDX_TextFormatEmpty(qint32(-1), pDX, nIDC, u"%ld", kMsgCislo, value);
}

// Uses the always-showing form, so it behaves exactly as DDX_Int64Zero.
void DDX_Int64(CDataExchange* pDX, int nIDC, qint64& value)
{
    DDX_TextFormat(qint64(0), pDX, nIDC, u"%I64d", kMsgCislo, value);
}

void DDX_Int64Zero(CDataExchange* pDX, int nIDC, qint64& value)
{
    DDX_TextFormat(qint64(0), pDX, nIDC, u"%I64d", kMsgCislo, value);
}

// An empty edit saves -1, and -1 loads as "-1".
void DDX_Int64None(CDataExchange* pDX, int nIDC, qint64& value)
{
    DDX_TextFormat(qint64(-1), pDX, nIDC, u"%I64d", kMsgCislo, value);
}

void DDX_Double(CDataExchange* pDX, int nIDC, double& value)
{
    DDX_RealEmpty(0.0, pDX, nIDC, value, kDoubleDigits);
}

void DDX_DoubleZero(CDataExchange* pDX, int nIDC, double& value)
{
    DDX_Real(0.0, pDX, nIDC, value, kDoubleDigits);
}

// Here 0 is a real value and is shown; -1 stands for the empty edit.
void DDX_DoubleNone(CDataExchange* pDX, int nIDC, double& value)
{
    DDX_RealEmpty(-1.0, pDX, nIDC, value, kDoubleDigits);
}

void DDX_Float(CDataExchange* pDX, int nIDC, float& value)
{
    DDX_RealEmpty(0.0f, pDX, nIDC, value, kFloatDigits);
}

void DDX_FloatZero(CDataExchange* pDX, int nIDC, float& value)
{
    DDX_Real(0.0f, pDX, nIDC, value, kFloatDigits);
}

void DDX_FloatNone(CDataExchange* pDX, int nIDC, float& value)
{
    DDX_RealEmpty(-1.0f, pDX, nIDC, value, kFloatDigits);
}

// A stored 3 shows as 1,5. A typed 1,25 is 2.5 halves and is stored as 3, a typed -1,25 as -3.
void DDX_Half(CDataExchange* pDX, int nIDC, qint16& value)
{
    ExchangeScaled(pDX, nIDC, value, 2, 0.0, true, true);
}

// The last argument sends an empty text to the number scan instead of accepting it as 0.
void DDX_HalfZero(CDataExchange* pDX, int nIDC, qint16& value)
{
    ExchangeScaled(pDX, nIDC, value, 2, 0.0, false, false);
}

// The empty value is given in display units: -1.0 times 2 stores -2. A stored -1 is therefore an
// ordinary value, shown as -0,5.
void DDX_HalfNone(CDataExchange* pDX, int nIDC, qint16& value)
{
    ExchangeScaled(pDX, nIDC, value, 2, -1.0, true, true);
}

// Does without ExchangeInteger because that would accept blanks and refuse numbers above a limit.
void DDX_WordStd(CDataExchange* pDX, int nIDC, quint16& value)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgKladneCislo,
        [&](const QString& text) {
            qint64 scanned = 0;
            if (!SimpleScanf(text, u"%u", &scanned))
                return false;
            // Keeps the number modulo 65536: a typed 70000 is stored as 4464.
            value = static_cast<quint16>(scanned);
            return true;
        },
        [&] { return QString::number(value); });
}

// Widening through qint32 extends the sign before the value is shown unsigned, so -1 loads as
// 4294967295. Saving that text keeps its low 16 bits, 0xFFFF, which is -1 again.
void DDX_ShortStd(CDataExchange* pDX, int nIDC, qint16& value)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgKladneCislo,
        [&](const QString& text) {
            qint64 scanned = 0;
            if (!SimpleScanf(text, u"%u", &scanned))
                return false;
            value = static_cast<qint16>(scanned);
            return true;
        },
        [&] { return QString::number(static_cast<quint32>(static_cast<qint32>(value))); });
}

void DDX_HundredthsNone(CDataExchange* pDX, int nIDC, qint32& value)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgDesetinneCislo,
        [&](const QString& text) {
            if (text.isEmpty()) {
                value = -1;
                return true;
            }
            double scanned = 0.0;
            if (!ScanReal(text, &scanned))
                return false;
            // Rounded first, so the limits apply to the number that would be stored: 0,125 gives
            // 12.5 and then 13, while 30000000 gives 3000000000 and is refused. The check must
            // precede RoundToInt, whose result is a 32-bit value.
            const double stored = std::round(scanned * 100.0);
            if (stored < std::numeric_limits<qint32>::min() ||
                stored > std::numeric_limits<qint32>::max())
                return false;
            value = RoundToInt(scanned * 100.0);
            return true;
        },
        [&] { return value == -1 ? QString() : FormatReal(value / 100.0, kDoubleDigits); });
}

// The parser works on datum itself, not on a copy, so whatever it writes before refusing a text
// remains there.
void DDX_Datum(CDataExchange* pDX, int nIDC, COleDateTime& datum, const CAoParamDDX* param)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgDatum, [&](const QString& text) { return ParseDatum(text, datum, param); },
        [&] {
            QString text;
            FormatDatumDDX(text, datum, param);
            return text;
        });
}

// Like DDX_Datum, this parses straight into the caller's variable.
void DDX_MesicRok(CDataExchange* pDX, int nIDC, COleDateTime& datum)
{
    ExchangeParsedText(
        pDX, nIDC, kMsgObdobi, [&](const QString& text) { return ParseMesicRok(text, datum); },
        [&] {
            QString text;
            FormatMesicRok(text, datum);
            return text;
        });
}

// Has no parse side, so its dotted text is never read back; the control is fetched with
// PrepareCtrl, not as an edit.
void DDX_MesicRokZobraz(CDataExchange* pDX, int nIDC, COleDateTime& datum)
{
    if (pDX->m_bSaveAndValidate)
        return;
    QString text;
    FormatMesicRokTecka(text, datum);
    SetWindowText(pDX->PrepareCtrl(nIDC), text);
}
