/*
 * Composes the SQL text of the data layer for three database kinds: 1 (SQLite), 6 (Oracle) and 10
 * (SQL Server). A caller starts a statement with one of the Begin methods, adds assignments,
 * conditions or insert columns with the joiner it wants after each, and ends with
 * PrepareStatement, or with FinishInsert, which calls it. The Add methods for values turn them
 * into a variant, and FormatLiteral writes that as a literal, hands it to the statement as a bound
 * value or writes NULL. A width refusal depends on the write table that BeginUpdate and
 * BeginInsert put into the statement, so they have to come first.
 */
#include "db/CDaoSqlComposer.h"

#include "common/Datum.h"
#include "db/CDaoODBCRecordset.h"
#include "db/DaoValues.h"
#include "db/TextWidthRule.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <unordered_map>

namespace {

const QString kNull = QStringLiteral("NULL");

using platform::formatPrintf;

// A number as the engine converts it to text, with a decimal point.
QString numberText(double value)
{
    // A whole number goes out without a point or an exponent: 2.0 gives "2". The limit of 1e15
    // keeps the value well inside qint64 before the cast.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3". Very
    // large numbers take the exponent form, 1e20 as "1e+20".
    return QString::number(value, 'g', 15);
}

// The amount is a whole count of ten-thousandths, so no floating point takes part. 12345000 splits
// into 1234 and 5000, and with the trailing zeros gone the text is "1234.5" for a point as
// separator.
QString currencyText(qint64 tenThousandths, QChar decimalSeparator)
{
    QString text = QString::number(std::llabs(tenThousandths) / 10000);
    qint64 fraction = std::llabs(tenThousandths) % 10000;
    if (fraction != 0) {
        // Padding to four digits keeps the place value: for 500 the fraction is "0500", then "05",
        // and the text ends as "0.05". The loop below stops before the digits run out, because a
        // fraction other than 0 has a digit other than 0.
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += decimalSeparator + digits;
    }
    // The digits come from the absolute value and the sign from the original amount. Otherwise
    // -5000 would lose its sign, as its whole part is 0; it gives "-0.5".
    return tenThousandths < 0 ? u'-' + text : text;
}

// The Czech locale's text of a date value: "1.3.2009", "12:30:00" or both.
QString czechDateText(const COleDateTime& date)
{
    // The whole part of the value counts days and the fraction is the time of day, so 0.5 is a
    // time without a date and gives "12:00:00". A value of exactly 0 has neither part; both
    // conditions below then hold and both parts are written, so the text is not empty.
    const bool hasDate = std::trunc(date.GetValue()) != 0.0;
    const bool hasTime = date.GetHour() != 0 || date.GetMinute() != 0 || date.GetSecond() != 0;
    QString text;
    if (hasDate || !hasTime)
        text = formatPrintf(u"%d.%d.%d", {date.GetDay(), date.GetMonth(), date.GetYear()});
    if (hasTime || !hasDate) {
        if (!text.isEmpty())
            text += u' ';
        text += formatPrintf(u"%d:%02d:%02d", {date.GetHour(), date.GetMinute(), date.GetSecond()});
    }
    return text;
}

// Drops the space the Add methods leave after each joiner, and a semicolon already there, so that
// PrepareStatement can end the text in one known way: "a=1 ; " becomes "a=1".
void trimStatementEnd(QString& text)
{
    while (!text.isEmpty() && (text.endsWith(u' ') || text.endsWith(u';')))
        text.chop(1);
}

} // namespace

// ---- dialect fragments ----

QString CDaoSqlComposer::GetWildcardAny() const
{
    return QStringLiteral("%");
}

QString CDaoSqlComposer::GetWildcardOne() const
{
    return QStringLiteral("_");
}

// `x` goes into the text as it is, so it must be a column or an SQL expression, and `start` counts
// from 1 as in SQL. A kind without a case gives a null string, as in the other fragment methods
// below.
QString CDaoSqlComposer::FormatMid(const QString& x, int start, int length) const
{
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr(%s,%i,%i)", {x, start, length});
    case 6:
        return formatPrintf(u"SUBSTR(%s,%i,%i)", {x, start, length});
    case 10:
        return formatPrintf(u"SUBSTRING(%s,%i,%i)", {x, start, length});
    default:
        return {};
    }
}

// SQLite and Oracle have no LEFT function, so there the part is taken as a substring from position
// 1.
QString CDaoSqlComposer::FormatLeft(const QString& x, int length) const
{
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr(%s,1,%i)", {x, length});
    case 6:
        return formatPrintf(u"SUBSTR(%s,1,%i)", {x, length});
    case 10:
        return formatPrintf(u"LEFT(%s,%i)", {x, length});
    default:
        return {};
    }
}

// A negative start counts from the end of the text: for a length of 3 the call is substr(x,-3,3),
// the last three characters.
QString CDaoSqlComposer::FormatRight(const QString& x, int length) const
{
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr(%s,%i,%i)", {x, -length, length});
    case 6:
        return formatPrintf(u"SUBSTR(%s,%i,%i)", {x, -length, length});
    case 10:
        return formatPrintf(u"RIGHT(%s,%i)", {x, length});
    default:
        return {};
    }
}

// Gives `ra` where x equals `a`, `rb` where it equals `b`, and `r` otherwise. A NULL in x goes to
// `r` in both forms, since it equals neither number. The three results are SQL text and go in
// unquoted, so a text result must bring its own quotes.
QString CDaoSqlComposer::FormatChoice(const QString& x, qint32 a, const QString& ra, qint32 b,
                                      const QString& rb, const QString& r) const
{
    switch (GetDatabaseKind()) {
    case 1:
    case 10:
        return formatPrintf(u"CASE %s WHEN %li THEN %s WHEN %li THEN %s ELSE %s END",
                            {x, a, ra, b, rb, r});
    case 6:
        return formatPrintf(u"DECODE(%s,%li,%s,%li,%s,%s)", {x, a, ra, b, rb, r});
    default:
        return {};
    }
}

// Pads x with zeros on the left to `width` characters and takes the first `count` of them: '42'
// with width 6 and count 2 is '000042' and then '00'. The constant holds ten zeros, so the forms
// agree for a width up to 10 and an x no longer than the width. On SQL Server x must be a text, as
// + would add numbers.
QString CDaoSqlComposer::FormatPaddedPart(const QString& x, int width, int count) const
{
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr(substr('0000000000'||%s,-%i),1,%i)", {x, width, count});
    // LPAD gives exactly `width` characters, so LENGTH(...)-width+1 comes to 1 and the part starts
    // at the first character.
    case 6:
        return formatPrintf(u"SUBSTR(LPAD(%s,%i,'0'),LENGTH(LPAD(%s,%i,'0'))-%i+1, %i)",
                            {x, width, x, width, width, count});
    case 10:
        return formatPrintf(u"LEFT(RIGHT('0000000000'+%s,%i),%i)", {x, width, count});
    default:
        return {};
    }
}

QString CDaoSqlComposer::FormatPadLeft(const QString& x, int width) const
{
    // w zero characters (the zero-padded "%0*.*s" of "0").
    const QString zeros(qMax(width, 0), u'0');
    // The zeros are made to the width here, so no limit of ten applies: '42' with width 4 becomes
    // '0000'||'42', whose last four characters are '0042'.
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr('%s'||%s,-%i)", {zeros, x, width});
    case 6:
        return formatPrintf(u"LPAD(%s,%i,'0')", {x, width});
    case 10:
        return formatPrintf(u"RIGHT('%s'+%s,%i)", {zeros, x, width});
    default:
        return {};
    }
}

// ---- value literals ----

QString CDaoSqlComposer::dateLiteral(const CDaoVariant& value, bool& isNull) const
{
    // Serves currency as well as dates, since FormatLiteral sends both types here. `isNull`
    // becomes true just for a currency on a kind that has no form for it; an unknown kind gives an
    // empty date literal, which FormatLiteral also turns into NULL.
    isNull = false;
    const qint32 kind = GetDatabaseKind();
    if (value.vt == CDaoVariant::VT_CY) {
        switch (kind) {
        case 1:
            // SQLite gets a bare number with a point, SQL Server a quoted text with a decimal
            // comma. The amount is read from `integer`, while a date is read from `real`.
            return currencyText(value.integer, u'.');
        case 10:
            return u'\'' + currencyText(value.integer, u',') + u'\'';
        default:
            isNull = true; // the Oracle form has no currency literal
            return {};
        }
    }
    // The date is not checked for validity here. SetVariantDatum and date() make an invalid one
    // VT_NULL, and such a value never gets this far.
    COleDateTime date(value.real);
    switch (kind) {
    case 1:
        return u'\'' + DateToIsoText(date) + u'\'';
    case 10:
        return u'\'' + czechDateText(date) + u'\'';
    case 6: {
        const QString text = czechDateText(date);
        // czechDateText writes a point only in the date part and a colon only in the time part, so
        // the text itself tells which parts it has. The format given to TO_DATE has to match them.
        const bool hasDate = text.contains(u'.');
        const bool hasTime = text.contains(u':');
        // A day without a time, such as 1.3.2009, becomes TO_DATE('1.3.2009','DD.MM.YYYY').
        if (hasDate && !hasTime)
            return QStringLiteral("TO_DATE('") +
                   formatPrintf(u"%d.%d.%d", {date.GetDay(), date.GetMonth(), date.GetYear()}) +
                   QStringLiteral("','DD.MM.YYYY')");
        if (hasTime && !hasDate)
            return QStringLiteral("TO_DATE('") + text + QStringLiteral("','HH24:MI:SS')");
        return QStringLiteral("TO_DATE('") + text + QStringLiteral("','DD.MM.YYYY HH24:MI:SS')");
    }
    default:
        return {};
    }
}

// Appends the value to the statement and returns 0 when it wrote NULL, otherwise 1. addCondition
// and AddWhereBetweenDatum rely on that 0, because a comparison with NULL matches no row.
int CDaoSqlComposer::FormatLiteral(CDaoSqlText& statement, const CDaoVariant& value) const
{
    if (value.vt & (CDaoVariant::VT_ARRAY | CDaoVariant::VT_BYREF))
        return 1;
    QString literal;
    switch (value.vt) {
    case CDaoVariant::VT_EMPTY:
    case CDaoVariant::VT_NULL:
    case CDaoVariant::VT_DISPATCH:
    case CDaoVariant::VT_ERROR:
    case CDaoVariant::VT_UNKNOWN:
        break;
    case CDaoVariant::VT_R4:
    case CDaoVariant::VT_R8:
        literal = numberText(value.real);
        break;
    case CDaoVariant::VT_BSTR:
        // Texts are bound, never written into the statement.
        if (!value.text.isEmpty()) {
            statement.appendValue(value.text);
            return 1;
        }
        // An empty text leaves the literal empty and so becomes NULL below, never ''.
        break;
    case CDaoVariant::VT_BOOL: {
        // Where vazeCisla() is true, numbers, flags and dates are handed over as values just like
        // texts, and the statement's text stays the same from row to row.
        if (vazeCisla()) {
            statement.appendValue(value.integer ? 1 : 0);
            return 1;
        }
        const qint32 kind = GetDatabaseKind();
        if (kind == 1 || kind == 6 || kind == 10)
            literal = value.integer ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    case CDaoVariant::VT_DATE:
        // A date bound like a number keeps the statement's text the same for every date, so
        // that one prepared statement serves all rows; the bound text is the literal's.
        if (vazeCisla()) {
            statement.appendValue(DateToIsoText(COleDateTime(value.real)));
            return 1;
        }
        // A date that is not bound is written by the same function as a currency amount.
        [[fallthrough]];
    case CDaoVariant::VT_CY: {
        bool isNull = false;
        literal = dateLiteral(value, isNull);
        if (isNull)
            literal.clear();
        break;
    }
    // All the integer types end here. Their value is in `integer` whatever their width, so one
    // branch serves them.
    default:
        if (vazeCisla()) {
            statement.appendValue(qlonglong(value.integer));
            return 1;
        }
        literal = QString::number(value.integer);
        break;
    }
    // An empty literal is the one sign for NULL: the types without a value, an empty text, a
    // currency on Oracle and an unknown kind all arrive with it. The number 0 gives "0" and is
    // therefore never taken for NULL.
    if (literal.isEmpty()) {
        statement += kNull;
        return 0;
    }
    statement += literal;
    return 1;
}

// Gives a variant as plain text without regard to the database kind. Dates and amounts come in
// quotes in the Czech form and flags as TRUE or FALSE, but a text comes as it is, with neither
// quotes nor escaping.
void FormatVariantText(QString& text, const CDaoVariant& value)
{
    // For an array or a reference the caller's text keeps what it held before.
    if (value.vt & (CDaoVariant::VT_ARRAY | CDaoVariant::VT_BYREF))
        return;
    switch (value.vt) {
    case CDaoVariant::VT_EMPTY:
    case CDaoVariant::VT_NULL:
    case CDaoVariant::VT_DISPATCH:
    case CDaoVariant::VT_ERROR:
    case CDaoVariant::VT_UNKNOWN:
        text = kNull;
        return;
    case CDaoVariant::VT_CY:
        text = u'\'' + currencyText(value.integer, u',') + u'\'';
        return;
    case CDaoVariant::VT_DATE:
        text = u'\'' + czechDateText(COleDateTime(value.real)) + u'\'';
        return;
    case CDaoVariant::VT_BSTR:
        text = value.text;
        return;
    case CDaoVariant::VT_BOOL:
        text = value.integer ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return;
    case CDaoVariant::VT_R4:
    case CDaoVariant::VT_R8:
        text = numberText(value.real);
        return;
    default:
        text = QString::number(value.integer);
        return;
    }
}

// Returns true when the text was empty and the variant is NULL, so the result tells of a missing
// value and not of success.
bool CDaoSqlComposer::SetVariantString(CDaoVariant& variant, const QString& text) const
{
    variant.Clear();
    if (text.isEmpty()) {
        variant.vt = CDaoVariant::VT_NULL;
        return true;
    }
    variant.vt = CDaoVariant::VT_BSTR;
    variant.text = text;
    return false;
}

// Any status other than valid becomes NULL, so a null date and an invalid one are not told apart
// afterwards.
void CDaoSqlComposer::SetVariantDatum(CDaoVariant& variant, const COleDateTime& date) const
{
    variant.Clear();
    if (date.GetStatus() != COleDateTime::valid) {
        variant.vt = CDaoVariant::VT_NULL;
        return;
    }
    variant.vt = CDaoVariant::VT_DATE;
    variant.real = date.GetValue();
}

// A 0 stays a number here, as in the setters below; none of them turns a value into NULL.
void CDaoSqlComposer::SetVariantLong(CDaoVariant& variant, qint32 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_I4;
    variant.integer = value;
}

void CDaoSqlComposer::SetVariantShort(CDaoVariant& variant, qint16 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_I2;
    variant.integer = value;
}

void CDaoSqlComposer::SetVariantByte(CDaoVariant& variant, quint8 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_UI1;
    variant.integer = value;
}

void CDaoSqlComposer::SetVariantDouble(CDaoVariant& variant, double value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_R8;
    variant.real = value;
}

// ---- NULL conventions of bound members ----

namespace {

// The recordset finds the column by the address of the member. The member must therefore be the
// bound one itself, passed by reference all the way; the address of a copy would name no column.
template <typename T> T valueOrDefault(CDaoODBCRecordset& recordset, const T& member, T fallback)
{
    return recordset.IsFieldNull(&member) ? fallback : member;
}

// `empty` is the value that stands for NULL, compared exactly, also for doubles. With an empty
// value of 0, storing 0 marks the field NULL and storing 5 puts 5 into the member.
template <typename T> void valueOrNull(CDaoODBCRecordset& recordset, T& member, T value, T empty)
{
    if (value == empty) {
        // The function returns without assigning the member, so readers should go through the
        // GetOrDefault methods, which ask for the NULL mark first.
        recordset.SetFieldNull(&member);
        return;
    }
    member = value;
    // The mark has to be taken back explicitly, as the field may still be NULL from before and the
    // new value would then not count.
    recordset.SetFieldNull(&member, false);
}

} // namespace

qint32 CDaoSqlComposer::GetLongOrDefault(CDaoODBCRecordset& rs, const qint32& m, qint32 d) const
{
    return valueOrDefault(rs, m, d);
}

qint16 CDaoSqlComposer::GetShortOrDefault(CDaoODBCRecordset& rs, const qint16& m, qint16 d) const
{
    return valueOrDefault(rs, m, d);
}

quint8 CDaoSqlComposer::GetByteOrDefault(CDaoODBCRecordset& rs, const quint8& m, quint8 d) const
{
    return valueOrDefault(rs, m, d);
}

double CDaoSqlComposer::GetDoubleOrDefault(CDaoODBCRecordset& rs, const double& m, double d) const
{
    return valueOrDefault(rs, m, d);
}

void CDaoSqlComposer::SetLongOrNull(CDaoODBCRecordset& rs, qint32& m, qint32 v, qint32 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoSqlComposer::SetShortOrNull(CDaoODBCRecordset& rs, qint16& m, qint16 v, qint16 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoSqlComposer::SetByteOrNull(CDaoODBCRecordset& rs, quint8& m, quint8 v, quint8 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoSqlComposer::SetDoubleOrNull(CDaoODBCRecordset& rs, double& m, double v, double e) const
{
    valueOrNull(rs, m, v, e);
}

// ---- minute arrays ----

namespace {

// Maps 0 to 9 to '0'..'9', 10 to 34 to 'A'..'Y' and 35 to 59 to 'a'..'y', so that every hour or
// minute below 60 fits one character. minuteValue has to keep the same bounds.
QChar minuteDigit(int digit)
{
    if (digit < 10)
        return QChar(u'0' + digit);
    if (digit < 35)
        return QChar(u'A' + digit - 10);
    return QChar(u'a' + digit - 35);
}

// Turns a character of minuteDigit back into its number: '8' is 56 - 48 = 8, 'N' is 78 - 55 = 23
// and 'y' is 121 - 62 = 59. The tests go upwards through the character codes, so their order
// matters.
int minuteValue(QChar character)
{
    const int code = character.unicode();
    if (code <= '9')
        return code - 48;
    if (code <= 'Z')
        return code - 55;
    return code - 62;
}

} // namespace

// Writes two characters per entry, the hours and then the minutes: 485 is 8 h 5 min and gives
// "85", 1439 is 23 h 59 min and gives "Ny". The hours have a single character, so values should
// stay below 60 hours. `minutes` must hold at least `count` entries.
void CDaoSqlComposer::EncodeMinutes(QString& text, const quint16* minutes, int count)
{
    text.clear();
    for (int i = 0; i < count; ++i) {
        text += minuteDigit(minutes[i] / 60);
        text += minuteDigit(minutes[i] % 60);
    }
}

void CDaoSqlComposer::DecodeMinutes(const QString& text, quint16* minutes, int count)
{
    // Stops at `count` or at the last complete pair, whichever comes first, and an odd last
    // character is ignored. Entries beyond the text are not touched, so the caller has to fill the
    // array beforehand.
    for (int i = 0; i < count && 2 * i + 1 < text.size(); ++i) {
        const QChar first = text[2 * i];
        const QChar second = text[2 * i + 1];
        // A character above 'z' is no digit and its half is skipped. When it is the first one, the
        // entry keeps its earlier value and the minutes are added to that.
        if (first.unicode() <= 'z')
            minutes[i] = quint16(minuteValue(first) * 60);
        // Adds to the hours stored just before, so the first character must be handled first: "Ny"
        // gives 1380 and then 1439.
        if (second.unicode() <= 'z')
            minutes[i] = quint16(minutes[i] + minuteValue(second));
    }
}

// ---- statement composer ----

void CDaoSqlComposer::BeginUpdate(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    // The assignment replaces whatever `s` held, so the write table is set after it. Without that
    // table checkWidth would let any text pass.
    s = CDaoSqlText(QStringLiteral("UPDATE ") + rs.GetDefaultSQL() + QStringLiteral(" SET "));
    s.setWriteTable(rs.GetDefaultSQL());
}

void CDaoSqlComposer::BeginWhere(CDaoSqlText& s) const
{
    s += QStringLiteral(" WHERE ");
}

void CDaoSqlComposer::BeginDelete(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    // No write table is set here, since a delete stores no text whose width would matter.
    s = CDaoSqlText(QStringLiteral("DELETE FROM ") + rs.GetDefaultSQL());
}

void CDaoSqlComposer::BeginCount(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    s = CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM ") + rs.GetDefaultSQL());
}

void CDaoSqlComposer::BeginSum(const CDaoODBCRecordset& rs, CDaoSqlText& s,
                               const QString& column) const
{
    // `column` is written as given and may also be an expression. SUM over no rows gives NULL and
    // not 0, which the reader of `celkem` has to expect.
    s = CDaoSqlText(QStringLiteral("SELECT SUM(") + column + QStringLiteral(") as celkem FROM ") +
                    rs.GetDefaultSQL());
}

void CDaoSqlComposer::BeginGetId(const CDaoODBCRecordset& rs, CDaoSqlText& s,
                                 const QString& expression) const
{
    s = CDaoSqlText(QStringLiteral("SELECT ") + expression + QStringLiteral(" as GetId FROM ") +
                    rs.GetDefaultSQL());
}

void CDaoSqlComposer::BeginInsert(const CDaoODBCRecordset& rs, CDaoSqlText& columns,
                                  CDaoSqlText& values) const
{
    // An INSERT grows as two texts side by side, the column list and the value list, because each
    // Add call contributes to both. FinishInsert joins them.
    columns =
        CDaoSqlText(QStringLiteral("INSERT INTO ") + rs.GetDefaultSQL() + QStringLiteral(" ("));
    // Only the column text knows the table, which is why AddInsertString checks widths against
    // that one.
    columns.setWriteTable(rs.GetDefaultSQL());
    values.clear();
}

// Writes "column=literal", the joiner and a space. The result of FormatLiteral is not needed,
// since "column=NULL" is right in a SET, unlike in a condition. The caller passes a comma as
// joiner, or an empty one after the last value.
void CDaoSqlComposer::addAssignment(CDaoSqlText& s, const QString& joiner, const QString& column,
                                    const CDaoVariant& value) const
{
    s += column;
    s += QStringView(u"=");
    FormatLiteral(s, value);
    s += joiner;
    s += QStringView(u" ");
}

void CDaoSqlComposer::addCondition(CDaoSqlText& s, const QString& joiner, const QString& column,
                                   const QString& comparison, const CDaoVariant& value,
                                   const QString& nullForm, bool dateValue) const
{
    // The literal is written straight after the comparison (every open of a recordset
    // composes its filter this way, so no part of its own is built); a value that has no
    // literal takes back the comparison and gives the null form.
    s += column;
    // Marks where the comparison begins, so that it can be cut off again if the value turns out to
    // be NULL.
    const qsizetype afterColumn = s.text().size();
    // The desktop kind compares with the date of the literal.
    const bool dateForm = dateValue && GetDatabaseKind() == 1;
    s += comparison;
    if (dateForm)
        s += QStringView(u" date(");
    // By now the text may read "c= date(NULL". Cutting back to the column name and adding the null
    // form gives "c IS NULL". Nothing was bound in this case, so only the text has to be taken
    // back.
    if (FormatLiteral(s, value) == 0) {
        s.text().truncate(afterColumn);
        s += nullForm;
    } else if (dateForm) {
        s += QStringView(u")");
    }
    s += joiner;
    s += QStringView(u" ");
}

// A text that is too wide does not stop the composing; the statement carries the refusal with its
// reason. A statement without a write table is not checked.
void CDaoSqlComposer::checkWidth(CDaoSqlText& s, const QString& column, const QString& value)
{
    if (s.writeTable().isEmpty())
        return;
    const QString reason = CheckTextWidth(s.writeTable(), column, value);
    if (!reason.isEmpty())
        s.refuse(reason);
}

// Both lists must grow in the same order, or values would land in the wrong columns. Each column
// name brings its own comma, the last of which FinishInsert replaces, while the value list uses
// the caller's joiner.
void CDaoSqlComposer::addInsert(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                                const QString& column, const CDaoVariant& value) const
{
    FormatLiteral(values, value);
    values += joiner;
    values += QStringView(u" ");
    columns += column;
    columns += QStringView(u",");
}

namespace {

// Starts with a space because it follows the column name directly.
const QString kIsNull = QStringLiteral(" IS NULL");

// An empty text becomes NULL here already, so it gives "c=NULL" in an assignment and "c IS NULL"
// in a condition.
CDaoVariant text(const QString& value)
{
    CDaoVariant v;
    v.vt = value.isEmpty() ? CDaoVariant::VT_NULL : CDaoVariant::VT_BSTR;
    v.text = value;
    return v;
}

CDaoVariant integer(qint64 value, quint16 type)
{
    CDaoVariant v;
    v.vt = type;
    v.integer = value;
    return v;
}

// A value equal to `empty` gives a variant without a value, which FormatLiteral writes as NULL;
// any other one keeps its integer type.
CDaoVariant orNull(qint64 value, qint64 empty, quint16 type)
{
    return value == empty ? CDaoVariant() : integer(value, type);
}

CDaoVariant real(double value)
{
    CDaoVariant v;
    v.vt = CDaoVariant::VT_R8;
    v.real = value;
    return v;
}

CDaoVariant date(const COleDateTime& value)
{
    CDaoVariant v;
    if (value.GetStatus() != COleDateTime::valid) {
        v.vt = CDaoVariant::VT_NULL;
        return v;
    }
    v.vt = CDaoVariant::VT_DATE;
    v.real = value.GetValue();
    return v;
}

} // namespace

void CDaoSqlComposer::AddSetString(CDaoSqlText& s, const QString& j, const QString& c,
                                   const QString& v) const
{
    // The value is appended first and checked afterwards, against the table that BeginUpdate put
    // into `s`.
    addAssignment(s, j, c, text(v));
    checkWidth(s, c, v);
}

void CDaoSqlComposer::AddSetWord(CDaoSqlText& s, const QString& j, const QString& c,
                                 quint16 v) const
{
    // An unsigned 16-bit value goes as a 32-bit one, because a signed 16-bit type ends at 32767
    // and could not hold 40000.
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddSetByte(CDaoSqlText& s, const QString& j, const QString& c, quint8 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_UI1));
}

void CDaoSqlComposer::AddSetShort(CDaoSqlText& s, const QString& j, const QString& c,
                                  qint16 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I2));
}

void CDaoSqlComposer::AddSetShortOrNull(CDaoSqlText& s, const QString& j, const QString& c,
                                        qint16 v, qint16 e) const
{
    addAssignment(s, j, c, orNull(v, e, CDaoVariant::VT_I2));
}

void CDaoSqlComposer::AddSetLong(CDaoSqlText& s, const QString& j, const QString& c, qint32 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddSetLongOrNull(CDaoSqlText& s, const QString& j, const QString& c, qint32 v,
                                       qint32 e) const
{
    addAssignment(s, j, c, orNull(v, e, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddSetDouble(CDaoSqlText& s, const QString& j, const QString& c,
                                   double v) const
{
    addAssignment(s, j, c, real(v));
}

void CDaoSqlComposer::AddSetDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                  const COleDateTime& v) const
{
    addAssignment(s, j, c, date(v));
}

void CDaoSqlComposer::AddSetExpression(CDaoSqlText& s, const QString& j, const QString& c,
                                       const QString& expression) const
{
    // The expression goes in as it stands, neither bound nor checked for width, so it must be
    // complete SQL.
    s += c + u'=' + expression + j + u' ';
}

void CDaoSqlComposer::AddWhereString(CDaoSqlText& s, const QString& j, const QString& c,
                                     const QString& v) const
{
    // An empty text asks for rows where the column is NULL. The width is not checked, as a
    // condition stores nothing.
    addCondition(s, j, c, QStringLiteral("="), text(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereWord(CDaoSqlText& s, const QString& j, const QString& c,
                                   quint16 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoSqlComposer::AddWhereByte(CDaoSqlText& s, const QString& j, const QString& c,
                                   quint8 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_UI1), kIsNull, false);
}

void CDaoSqlComposer::AddWhereShort(CDaoSqlText& s, const QString& j, const QString& c,
                                    qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereShortOrNull(CDaoSqlText& s, const QString& j, const QString& c,
                                          qint16 v, qint16 e) const
{
    // With v and e both 0 this gives "c IS NULL", so a row that really stores 0 is not matched.
    addCondition(s, j, c, QStringLiteral("="), orNull(v, e, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereLong(CDaoSqlText& s, const QString& j, const QString& c,
                                   qint32 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoSqlComposer::AddWhereLongOrNull(CDaoSqlText& s, const QString& j, const QString& c,
                                         qint32 v, qint32 e) const
{
    addCondition(s, j, c, QStringLiteral("="), orNull(v, e, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoSqlComposer::AddWhereDouble(CDaoSqlText& s, const QString& j, const QString& c,
                                     double v) const
{
    addCondition(s, j, c, QStringLiteral("="), real(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                    const COleDateTime& v) const
{
    // The last argument wraps the literal in date() on SQLite; the column itself is compared as it
    // is stored. AddWhereDatumPlain is the same condition without the wrapping.
    addCondition(s, j, c, QStringLiteral("="), date(v), kIsNull, true);
}

void CDaoSqlComposer::AddWhereDatumPlain(CDaoSqlText& s, const QString& j, const QString& c,
                                         const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("="), date(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereNotString(CDaoSqlText& s, const QString& j, const QString& c,
                                        const QString& v) const
{
    // An empty text turns "different from nothing" into a test that the column has a value. With a
    // text, SQL leaves out rows where the column is NULL, because NULL<>'x' is not true.
    addCondition(s, j, c, QStringLiteral("<>"), text(v), QStringLiteral(" IS  NOT NULL"), false);
}

void CDaoSqlComposer::AddWhereNotLong(CDaoSqlText& s, const QString& j, const QString& c,
                                      qint32 v) const
{
    // An integer always has a literal, so the null form passed here is never used.
    addCondition(s, j, c, QStringLiteral("<>"), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMoreString(CDaoSqlText& s, const QString& j, const QString& c,
                                         const QString& v) const
{
    addCondition(s, j, c, QStringLiteral(">"), text(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMoreShort(CDaoSqlText& s, const QString& j, const QString& c,
                                        qint16 v) const
{
    addCondition(s, j, c, QStringLiteral(">"), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMinString(CDaoSqlText& s, const QString& j, const QString& c,
                                        const QString& v) const
{
    addCondition(s, j, c, QStringLiteral(">="), text(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMinShort(CDaoSqlText& s, const QString& j, const QString& c,
                                       qint16 v) const
{
    addCondition(s, j, c, QStringLiteral(">="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMinDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                       const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral(">="), date(v), kIsNull, true);
}

void CDaoSqlComposer::AddWhereLessString(CDaoSqlText& s, const QString& j, const QString& c,
                                         const QString& v) const
{
    addCondition(s, j, c, QStringLiteral("<"), text(v), kIsNull, false);
}

void CDaoSqlComposer::AddWhereLessShort(CDaoSqlText& s, const QString& j, const QString& c,
                                        qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("<"), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereLessDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                        const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("<"), date(v), kIsNull, true);
}

void CDaoSqlComposer::AddWhereMaxShort(CDaoSqlText& s, const QString& j, const QString& c,
                                       qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("<="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoSqlComposer::AddWhereMaxDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                       const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("<="), date(v), kIsNull, true);
}

void CDaoSqlComposer::AddWhereBetweenLong(CDaoSqlText& s, const QString& j, const QString& c,
                                          qint32 first, qint32 second) const
{
    // Equal bounds become a plain "=", which also follows the binding rule of FormatLiteral.
    if (first == second) {
        AddWhereLong(s, j, c, first);
        return;
    }
    // The bounds may come in either order, since BETWEEN with the higher one first selects
    // nothing: 9 and 3 give "c BETWEEN 3 AND 9". These numbers are written into the text even
    // where vazeCisla() is true.
    s += c + QStringLiteral(" BETWEEN ") + QString::number(qMin(first, second)) +
         QStringLiteral(" AND ") + QString::number(qMax(first, second)) + j + u' ';
}

void CDaoSqlComposer::AddWhereBetweenDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                           const COleDateTime& first,
                                           const COleDateTime& second) const
{
    if (IsDatumEqual(first, second)) {
        AddWhereDatum(s, j, c, first);
        return;
    }
    // The bounds may be given in either order; the swap puts the earlier date first.
    const bool swap = IsDatumGreaterDo(first, second);
    // Both bounds are composed apart from `s`, so that it is known whether each has a literal
    // before anything is added.
    CDaoSqlText earlier;
    CDaoSqlText later;
    const int earlierWritten = FormatLiteral(earlier, date(swap ? second : first));
    const int laterWritten = FormatLiteral(later, date(swap ? first : second));
    // When a bound has no literal, `s` is emptied as a whole, with the conditions composed before
    // this one, and the joiner is not added either.
    if (earlierWritten == 0 || laterWritten == 0) {
        s.clear();
        return;
    }
    s += c;
    if (GetDatabaseKind() == 1) {
        s += QStringLiteral(" BETWEEN date(");
        s += earlier;
        s += QStringLiteral(") AND date(");
        s += later;
        s += QStringLiteral(") ");
    } else {
        s += QStringLiteral(" BETWEEN ");
        s += earlier;
        s += QStringLiteral(" AND ");
        s += later;
    }
    s += j + u' ';
}

void CDaoSqlComposer::AddInsertString(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                      const QString& c, const QString& v) const
{
    addInsert(cs, vs, j, c, text(v));
    // The check goes to `cs`, because BeginInsert gives the write table to the column text alone.
    checkWidth(cs, c, v);
}

void CDaoSqlComposer::AddInsertWord(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                    const QString& c, quint16 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddInsertByte(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                    const QString& c, quint8 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_UI1));
}

void CDaoSqlComposer::AddInsertShort(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                     const QString& c, qint16 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I2));
}

void CDaoSqlComposer::AddInsertShortOrNull(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                           const QString& c, qint16 v, qint16 e) const
{
    addInsert(cs, vs, j, c, orNull(v, e, CDaoVariant::VT_I2));
}

void CDaoSqlComposer::AddInsertLong(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                    const QString& c, qint32 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddInsertLongOrNull(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                          const QString& c, qint32 v, qint32 e) const
{
    addInsert(cs, vs, j, c, orNull(v, e, CDaoVariant::VT_I4));
}

void CDaoSqlComposer::AddInsertDouble(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                      const QString& c, double v) const
{
    addInsert(cs, vs, j, c, real(v));
}

void CDaoSqlComposer::AddInsertDatum(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                     const QString& c, const COleDateTime& v) const
{
    addInsert(cs, vs, j, c, date(v));
}

void CDaoSqlComposer::AddInsertExpression(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                          const QString& c, const QString& expression) const
{
    // The expression becomes part of the value list unchanged and is not checked for width.
    vs += expression + j + u' ';
    cs += c + u',';
}

// Joins the two lists into one statement. The closing bracket of the values is not added here: the
// caller passes ")" as the joiner of its last value. `result` must not be the same object as
// `values`, which the first assignment would overwrite.
void CDaoSqlComposer::FinishInsert(CDaoSqlText& result, const CDaoSqlText& columns,
                                   const CDaoSqlText& values) const
{
    result = columns;
    // The comma after the last column becomes the closing bracket: "INSERT INTO T (a,b," turns
    // into "INSERT INTO T (a,b)". At least one column must have been added, otherwise the opening
    // bracket would be replaced.
    if (!result.text().isEmpty())
        result.text().back() = u')';
    result += QStringLiteral(" VALUES (");
    result += values;
    PrepareStatement(result);
}

namespace {

// Removes the column brackets as StripColumnBrackets does, once per text. A statement with bound
// values is composed again with the same text for each row it writes (the texts of the widest
// rows run to thousands of characters), so the text found without brackets before is taken
// as it was. A text with its values written in is seldom run twice and is stripped each time.
void stripBracketsOnce(CDaoSqlText& statement)
{
    if (statement.values().isEmpty()) {
        StripColumnBrackets(statement.text());
        return;
    }
    // The program's statements of one thread; when there are more texts than this, the kept
    // ones go and are found again as they are run.
    constexpr std::size_t kNejvic = 256;
    // One map per thread needs no lock. The key is the text with brackets and the entry the same
    // text without them; the result depends on the text alone, so an entry never goes stale.
    thread_local std::unordered_map<QString, QString> bezZavorek;
    QString& text = statement.text();
    if (const auto found = bezZavorek.find(text); found != bezZavorek.end()) {
        text = found->second;
        return;
    }
    // The stripping works in place, so the text with brackets has to be copied first to serve as
    // the key.
    QString withBrackets = text;
    StripColumnBrackets(text);
    // Emptying a full map before the new entry goes in keeps it at 256 texts or fewer.
    if (bezZavorek.size() >= kNejvic)
        bezZavorek.clear();
    bezZavorek.emplace(std::move(withBrackets), text);
}

} // namespace

// Gives a composed statement its final form. Preparing it a second time does no harm to its end,
// as the semicolon is trimmed and then added again.
void CDaoSqlComposer::PrepareStatement(CDaoSqlText& statement, bool serverSemicolon) const
{
    // Trimming comes first, so that the space after the last joiner is gone and the semicolon is
    // not doubled.
    trimStatementEnd(statement.text());
    const qint32 kind = GetDatabaseKind();
    // SQLite statements always end with a semicolon, SQL Server ones only when the caller asks for
    // it, and Oracle ones never do.
    if (kind == 1 || (kind == 10 && serverSemicolon))
        statement += QStringLiteral(";");
    // Called before the brackets are removed, so it sees the bracketed column names, and whatever
    // it changes still passes through the stripping.
    OnStatement(statement);
    stripBracketsOnce(statement);
}

// Leaves the statement as it is, so PrepareStatement goes straight on to the brackets.
void CDaoSqlComposer::OnStatement(CDaoSqlText&) const {}
