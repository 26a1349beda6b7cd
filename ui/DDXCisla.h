#pragma once

#include <QStringView>
#include <QtGlobal>

class CAoParamDDX;
class CDataExchange;
class COleDateTime;

// Exchange of numbers, dates and month periods with edit controls. Save reads the control's
// text (at most 31 characters) and stores the value; a refused text shows the routine's message
// (6987 to 6990, 6994) and fails the exchange, leaving numbers as they were. Load shows the
// value's text.
//
// Each integer and real kind comes in three forms that differ in their empty value, the value
// an empty edit stores: the plain form stores 0 and shows 0 as an empty edit; "Zero" stores 0
// and always shows the value; "None" stores -1 (the type's all-ones value) and shows it as an
// empty edit. Exceptions are noted.

inline constexpr int kMsgCislo = 6987;
inline constexpr int kMsgKladneCislo = 6988;
inline constexpr int kMsgDesetinneCislo = 6989;
inline constexpr int kMsgDatum = 6990;
inline constexpr int kMsgObdobi = 6994;

// Integer exchange through a scan format ("%d" "%u" "%ld" "%lu" "%sd" "%I64d"): the first shows
// the empty value as an empty edit, the second always shows the value. Blanks alone store the
// empty value.
void DDX_TextFormatEmpty(qint16 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, qint16& value);
void DDX_TextFormatEmpty(qint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, qint32& value);
void DDX_TextFormatEmpty(quint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                         int messageId, quint32& value);
void DDX_TextFormat(qint16 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint16& value);
void DDX_TextFormat(qint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint32& value);
void DDX_TextFormat(quint32 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, quint32& value);
void DDX_TextFormat(qint64 emptyValue, CDataExchange* pDX, int nIDC, QStringView format,
                    int messageId, qint64& value);

// Real exchange by "%.*g" with the significant digits (15 for a double, 6 for a float) and the
// decimal comma; an empty edit stores the empty value, blanks alone are refused (6989).
void DDX_RealEmpty(double emptyValue, CDataExchange* pDX, int nIDC, double& value, int digits = 15);
void DDX_RealEmpty(float emptyValue, CDataExchange* pDX, int nIDC, float& value, int digits = 6);
void DDX_Real(double emptyValue, CDataExchange* pDX, int nIDC, double& value, int digits = 15);
void DDX_Real(float emptyValue, CDataExchange* pDX, int nIDC, float& value, int digits = 6);

// 8-bit unsigned, message 6987 (also above 255). None: an empty edit stores 255, and 255 shows.
void DDX_Byte(CDataExchange* pDX, int nIDC, quint8& value);
void DDX_ByteZero(CDataExchange* pDX, int nIDC, quint8& value);
void DDX_ByteNone(CDataExchange* pDX, int nIDC, quint8& value);
// 16-bit signed, message 6987. None behaves as the plain form (empty value 0).
void DDX_Short(CDataExchange* pDX, int nIDC, qint16& value);
void DDX_ShortZero(CDataExchange* pDX, int nIDC, qint16& value);
void DDX_ShortNone(CDataExchange* pDX, int nIDC, qint16& value);
// 32-bit signed, message 6987.
void DDX_Int(CDataExchange* pDX, int nIDC, qint32& value);
void DDX_IntZero(CDataExchange* pDX, int nIDC, qint32& value);
void DDX_IntNone(CDataExchange* pDX, int nIDC, qint32& value);
// 32-bit unsigned, message 6988; "-" refused. None: 4294967295.
void DDX_UInt(CDataExchange* pDX, int nIDC, quint32& value);
void DDX_UIntZero(CDataExchange* pDX, int nIDC, quint32& value);
void DDX_UIntNone(CDataExchange* pDX, int nIDC, quint32& value);
// 16-bit unsigned, message 6988 (also above 65535). None: an empty edit stores 65535, which shows.
void DDX_Word(CDataExchange* pDX, int nIDC, quint16& value);
void DDX_WordZero(CDataExchange* pDX, int nIDC, quint16& value);
void DDX_WordNone(CDataExchange* pDX, int nIDC, quint16& value);
// 32-bit unsigned long, message 6987.
void DDX_ULong(CDataExchange* pDX, int nIDC, quint32& value);
void DDX_ULongZero(CDataExchange* pDX, int nIDC, quint32& value);
void DDX_ULongNone(CDataExchange* pDX, int nIDC, quint32& value);
// 32-bit signed long, message 6987.
void DDX_Long(CDataExchange* pDX, int nIDC, qint32& value);
void DDX_LongZero(CDataExchange* pDX, int nIDC, qint32& value);
void DDX_LongNone(CDataExchange* pDX, int nIDC, qint32& value);
// 64-bit signed, message 6987; the value is always shown, also the empty value.
void DDX_Int64(CDataExchange* pDX, int nIDC, qint64& value);
void DDX_Int64Zero(CDataExchange* pDX, int nIDC, qint64& value);
void DDX_Int64None(CDataExchange* pDX, int nIDC, qint64& value);
// Double with 15 significant digits, message 6989.
void DDX_Double(CDataExchange* pDX, int nIDC, double& value);
void DDX_DoubleZero(CDataExchange* pDX, int nIDC, double& value);
void DDX_DoubleNone(CDataExchange* pDX, int nIDC, double& value);
// Float with 6 significant digits, message 6989.
void DDX_Float(CDataExchange* pDX, int nIDC, float& value);
void DDX_FloatZero(CDataExchange* pDX, int nIDC, float& value);
void DDX_FloatNone(CDataExchange* pDX, int nIDC, float& value);
// A 16-bit count of halves shown as value / 2 and stored as the typed number x 2 rounded half
// away from zero, message 6989. Zero also refuses an empty edit; None shows -2 as an empty edit
// and stores -2 for one.
void DDX_Half(CDataExchange* pDX, int nIDC, qint16& value);
void DDX_HalfZero(CDataExchange* pDX, int nIDC, qint16& value);
void DDX_HalfNone(CDataExchange* pDX, int nIDC, qint16& value);

// A 16-bit unsigned value that must be typed ("%u", blanks refused, message 6988); the low 16
// bits of the number are stored.
void DDX_WordStd(CDataExchange* pDX, int nIDC, quint16& value);
// The same for a 16-bit signed value, shown as its 32-bit unsigned form.
void DDX_ShortStd(CDataExchange* pDX, int nIDC, qint16& value);
// A 32-bit count of hundredths shown as a decimal number; -1 is the empty edit both ways, any
// typed number is stored x 100 rounded half away from zero (so -1 typed stores -100).
void DDX_HundredthsNone(CDataExchange* pDX, int nIDC, qint32& value);

// A date (message 6990); a day or day and month alone are completed from the parameters'
// default date. A refused text leaves the date empty (status null).
void DDX_Datum(CDataExchange* pDX, int nIDC, COleDateTime& datum, const CAoParamDDX* param);
// A month period "3/1999" stored as the first day of the month (message 6994).
void DDX_MesicRok(CDataExchange* pDX, int nIDC, COleDateTime& datum);
// Shows the month period as "3.1999" on load; nothing on save.
void DDX_MesicRokZobraz(CDataExchange* pDX, int nIDC, COleDateTime& datum);
