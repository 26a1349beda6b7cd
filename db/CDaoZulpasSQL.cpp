#include "db/CDaoZulpasSQL.h"

#include "common/Datum.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/DaoValues.h"
#include "db/OdbcApi.h"
#include "db/TextWidthRule.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kStringConnectOracle = 6402;
constexpr int kStringConnectSqlServer = 6338;
const QString kNull = QStringLiteral("NULL");

using platform::formatPrintf;

// A value of an ODBC connect text, in braces when it holds characters that would end it.
QString connectValue(const QString& value)
{
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
        value.trimmed() == value)
        return value;
    QString quoted = value;
    quoted.replace(u'}', QStringLiteral("}}"));
    return u'{' + quoted + u'}';
}

// A number as the engine converts it to text, with a decimal point.
QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString currencyText(qint64 tenThousandths, QChar decimalSeparator)
{
    QString text = QString::number(std::llabs(tenThousandths) / 10000);
    qint64 fraction = std::llabs(tenThousandths) % 10000;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += decimalSeparator + digits;
    }
    return tenThousandths < 0 ? u'-' + text : text;
}

// The Czech locale's text of a date value: "1.3.2009", "12:30:00" or both.
QString czechDateText(const COleDateTime& date)
{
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

void trimStatementEnd(QString& text)
{
    while (!text.isEmpty() && (text.endsWith(u' ') || text.endsWith(u';')))
        text.chop(1);
}

} // namespace

CDaoZulpasSQL::CDaoZulpasSQL() = default;

CDaoZulpasSQL::~CDaoZulpasSQL()
{
    BeforeBatch();
    CloseTrace();
    if (m_connection)
        m_connection->CloseAll();
    m_connection.reset();
}

// ---- connection and kinds ----

void CDaoZulpasSQL::SetPasswordDecryptor(std::function<QString(const QString&)> decryptor)
{
    m_decryptor = std::move(decryptor);
}

QString CDaoZulpasSQL::DecryptPassword(const QString& encrypted) const
{
    return m_decryptor ? m_decryptor(encrypted) : encrypted;
}

qint32 CDaoZulpasSQL::GetDatabaseKind() const
{
    return m_settings ? m_settings->GetDatabaseProvider() : 0;
}

QString CDaoZulpasSQL::GetDatabaseKindText() const
{
    const qint32 kind = GetDatabaseKind();
    QString text = (kind & 2) ? QStringLiteral("ODBC: ") : QStringLiteral("DAO:  ");
    switch (kind) {
    case 1:
        return text + QStringLiteral("MS Jet");
    case 6:
        return text + QStringLiteral("Oracle");
    case 10:
        return text + QStringLiteral("MS SQL");
    default:
        return text;
    }
}

CDaoODBCDatabase& CDaoZulpasSQL::GetDatabase() const
{
    if (!m_connection)
        throw CDaoException(3420, QStringLiteral("Connection"),
                            QStringLiteral("No data set is open."));
    return m_connection->GetDatabase();
}

void CDaoZulpasSQL::BuildConnectString(qint32 kind, const QString& databaseName,
                                       const QString& user, const QString& dsn,
                                       const QString& server, const QString& encryptedPassword)
{
    if (kind & 2) {
        const QString password = DecryptPassword(encryptedPassword);
        if (kind == 10)
            m_connectString =
                formatPrintf(platform::tr(kStringConnectSqlServer),
                             {connectValue(dsn), connectValue(user), connectValue(password),
                              connectValue(server), connectValue(databaseName)});
        else
            m_connectString = formatPrintf(platform::tr(kStringConnectOracle),
                                           {connectValue(dsn), connectValue(user),
                                            connectValue(password), connectValue(server)});
    } else if (kind & 1) {
        m_connectString = databaseName;
    }
}

QString CDaoZulpasSQL::GetSystemDbPath() const
{
    return m_settings ? m_settings->GetSystemDB() : QString();
}

void CDaoZulpasSQL::CreateConnection()
{
    if (!m_connection) {
        m_connection = std::make_unique<CDaoZulpasDbs>();
        m_connection->GetDatabase().SetOwner(this);
        CDaoZulpasDbs::InitDao();
    }
}

void CDaoZulpasSQL::DeleteConnection()
{
    m_connection.reset();
}

// ---- dialect fragments ----

QString CDaoZulpasSQL::GetWildcardAny() const
{
    return QStringLiteral("%");
}

QString CDaoZulpasSQL::GetWildcardOne() const
{
    return QStringLiteral("_");
}

QString CDaoZulpasSQL::FormatMid(const QString& x, int start, int length) const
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

QString CDaoZulpasSQL::FormatLeft(const QString& x, int length) const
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

QString CDaoZulpasSQL::FormatRight(const QString& x, int length) const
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

QString CDaoZulpasSQL::FormatChoice(const QString& x, qint32 a, const QString& ra, qint32 b,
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

QString CDaoZulpasSQL::FormatPaddedPart(const QString& x, int width, int count) const
{
    switch (GetDatabaseKind()) {
    case 1:
        return formatPrintf(u"substr(substr('0000000000'||%s,-%i),1,%i)", {x, width, count});
    case 6:
        return formatPrintf(u"SUBSTR(LPAD(%s,%i,'0'),LENGTH(LPAD(%s,%i,'0'))-%i+1, %i)",
                            {x, width, x, width, width, count});
    case 10:
        return formatPrintf(u"LEFT(RIGHT('0000000000'+%s,%i),%i)", {x, width, count});
    default:
        return {};
    }
}

QString CDaoZulpasSQL::FormatPadLeft(const QString& x, int width) const
{
    // w zero characters (the zero-padded "%0*.*s" of "0").
    const QString zeros(qMax(width, 0), u'0');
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

QString CDaoZulpasSQL::dateLiteral(const CDaoVariant& value, bool& isNull) const
{
    isNull = false;
    const qint32 kind = GetDatabaseKind();
    if (value.vt == CDaoVariant::VT_CY) {
        switch (kind) {
        case 1:
            return currencyText(value.integer, u'.');
        case 10:
            return u'\'' + currencyText(value.integer, u',') + u'\'';
        default:
            isNull = true; // the Oracle form has no currency literal
            return {};
        }
    }
    COleDateTime date(value.real);
    switch (kind) {
    case 1:
        return u'\'' + DateToIsoText(date) + u'\'';
    case 10:
        return u'\'' + czechDateText(date) + u'\'';
    case 6: {
        const QString text = czechDateText(date);
        const bool hasDate = text.contains(u'.');
        const bool hasTime = text.contains(u':');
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

int CDaoZulpasSQL::FormatLiteral(CDaoSqlText& statement, const CDaoVariant& value) const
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
        break;
    case CDaoVariant::VT_BOOL: {
        const qint32 kind = GetDatabaseKind();
        if (kind == 1 || kind == 6 || kind == 10)
            literal = value.integer ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    case CDaoVariant::VT_DATE:
    case CDaoVariant::VT_CY: {
        bool isNull = false;
        literal = dateLiteral(value, isNull);
        if (isNull)
            literal.clear();
        break;
    }
    default:
        literal = QString::number(value.integer);
        break;
    }
    if (literal.isEmpty()) {
        statement += kNull;
        return 0;
    }
    statement += literal;
    return 1;
}

void FormatVariantText(QString& text, const CDaoVariant& value)
{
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

bool CDaoZulpasSQL::SetVariantString(CDaoVariant& variant, const QString& text) const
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

void CDaoZulpasSQL::SetVariantDatum(CDaoVariant& variant, const COleDateTime& date) const
{
    variant.Clear();
    if (date.GetStatus() != COleDateTime::valid) {
        variant.vt = CDaoVariant::VT_NULL;
        return;
    }
    variant.vt = CDaoVariant::VT_DATE;
    variant.real = date.GetValue();
}

void CDaoZulpasSQL::SetVariantLong(CDaoVariant& variant, qint32 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_I4;
    variant.integer = value;
}

void CDaoZulpasSQL::SetVariantShort(CDaoVariant& variant, qint16 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_I2;
    variant.integer = value;
}

void CDaoZulpasSQL::SetVariantByte(CDaoVariant& variant, quint8 value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_UI1;
    variant.integer = value;
}

void CDaoZulpasSQL::SetVariantDouble(CDaoVariant& variant, double value) const
{
    variant.Clear();
    variant.vt = CDaoVariant::VT_R8;
    variant.real = value;
}

// ---- NULL conventions of bound members ----

namespace {

template <typename T> T valueOrDefault(CDaoODBCRecordset& recordset, const T& member, T fallback)
{
    return recordset.IsFieldNull(&member) ? fallback : member;
}

template <typename T> void valueOrNull(CDaoODBCRecordset& recordset, T& member, T value, T empty)
{
    if (value == empty) {
        recordset.SetFieldNull(&member);
        return;
    }
    member = value;
    recordset.SetFieldNull(&member, false);
}

} // namespace

qint32 CDaoZulpasSQL::GetLongOrDefault(CDaoODBCRecordset& rs, const qint32& m, qint32 d) const
{
    return valueOrDefault(rs, m, d);
}

qint16 CDaoZulpasSQL::GetShortOrDefault(CDaoODBCRecordset& rs, const qint16& m, qint16 d) const
{
    return valueOrDefault(rs, m, d);
}

quint8 CDaoZulpasSQL::GetByteOrDefault(CDaoODBCRecordset& rs, const quint8& m, quint8 d) const
{
    return valueOrDefault(rs, m, d);
}

double CDaoZulpasSQL::GetDoubleOrDefault(CDaoODBCRecordset& rs, const double& m, double d) const
{
    return valueOrDefault(rs, m, d);
}

void CDaoZulpasSQL::SetLongOrNull(CDaoODBCRecordset& rs, qint32& m, qint32 v, qint32 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoZulpasSQL::SetShortOrNull(CDaoODBCRecordset& rs, qint16& m, qint16 v, qint16 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoZulpasSQL::SetByteOrNull(CDaoODBCRecordset& rs, quint8& m, quint8 v, quint8 e) const
{
    valueOrNull(rs, m, v, e);
}

void CDaoZulpasSQL::SetDoubleOrNull(CDaoODBCRecordset& rs, double& m, double v, double e) const
{
    valueOrNull(rs, m, v, e);
}

// ---- minute arrays ----

namespace {

QChar minuteDigit(int digit)
{
    if (digit < 10)
        return QChar(u'0' + digit);
    if (digit < 35)
        return QChar(u'A' + digit - 10);
    return QChar(u'a' + digit - 35);
}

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

void CDaoZulpasSQL::EncodeMinutes(QString& text, const quint16* minutes, int count)
{
    text.clear();
    for (int i = 0; i < count; ++i) {
        text += minuteDigit(minutes[i] / 60);
        text += minuteDigit(minutes[i] % 60);
    }
}

void CDaoZulpasSQL::DecodeMinutes(const QString& text, quint16* minutes, int count)
{
    for (int i = 0; i < count && 2 * i + 1 < text.size(); ++i) {
        const QChar first = text[2 * i];
        const QChar second = text[2 * i + 1];
        if (first.unicode() <= 'z')
            minutes[i] = quint16(minuteValue(first) * 60);
        if (second.unicode() <= 'z')
            minutes[i] = quint16(minutes[i] + minuteValue(second));
    }
}

// ---- statement composer ----

void CDaoZulpasSQL::BeginUpdate(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    s = CDaoSqlText(QStringLiteral("UPDATE ") + rs.GetDefaultSQL() + QStringLiteral(" SET "));
    s.setWriteTable(rs.GetDefaultSQL());
}

void CDaoZulpasSQL::BeginWhere(CDaoSqlText& s) const
{
    s += QStringLiteral(" WHERE ");
}

void CDaoZulpasSQL::BeginDelete(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    s = CDaoSqlText(QStringLiteral("DELETE FROM ") + rs.GetDefaultSQL());
}

void CDaoZulpasSQL::BeginCount(const CDaoODBCRecordset& rs, CDaoSqlText& s) const
{
    s = CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM ") + rs.GetDefaultSQL());
}

void CDaoZulpasSQL::BeginSum(const CDaoODBCRecordset& rs, CDaoSqlText& s,
                             const QString& column) const
{
    s = CDaoSqlText(QStringLiteral("SELECT SUM(") + column + QStringLiteral(") as celkem FROM ") +
                    rs.GetDefaultSQL());
}

void CDaoZulpasSQL::BeginGetId(const CDaoODBCRecordset& rs, CDaoSqlText& s,
                               const QString& expression) const
{
    s = CDaoSqlText(QStringLiteral("SELECT ") + expression + QStringLiteral(" as GetId FROM ") +
                    rs.GetDefaultSQL());
}

void CDaoZulpasSQL::BeginInsert(const CDaoODBCRecordset& rs, CDaoSqlText& columns,
                                CDaoSqlText& values) const
{
    columns =
        CDaoSqlText(QStringLiteral("INSERT INTO ") + rs.GetDefaultSQL() + QStringLiteral(" ("));
    columns.setWriteTable(rs.GetDefaultSQL());
    values.clear();
}

void CDaoZulpasSQL::addAssignment(CDaoSqlText& s, const QString& joiner, const QString& column,
                                  const CDaoVariant& value) const
{
    s += column + u'=';
    FormatLiteral(s, value);
    s += joiner + u' ';
}

void CDaoZulpasSQL::addCondition(CDaoSqlText& s, const QString& joiner, const QString& column,
                                 const QString& comparison, const CDaoVariant& value,
                                 const QString& nullForm, bool dateValue) const
{
    CDaoSqlText literal;
    const int written = FormatLiteral(literal, value);
    s += column;
    if (written == 0) {
        s += nullForm;
    } else if (dateValue && GetDatabaseKind() == 1) {
        // The desktop kind compares with the date of the literal.
        s += comparison + QStringLiteral(" date(");
        s += literal;
        s += QStringLiteral(")");
    } else {
        s += comparison;
        s += literal;
    }
    s += joiner + u' ';
}

void CDaoZulpasSQL::checkWidth(CDaoSqlText& s, const QString& column, const QString& value)
{
    if (s.writeTable().isEmpty())
        return;
    const QString reason = CheckTextWidth(s.writeTable(), column, value);
    if (!reason.isEmpty())
        s.refuse(reason);
}

void CDaoZulpasSQL::addInsert(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                              const QString& column, const CDaoVariant& value) const
{
    FormatLiteral(values, value);
    values += joiner + u' ';
    columns += column + u',';
}

namespace {

const QString kIsNull = QStringLiteral(" IS NULL");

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

void CDaoZulpasSQL::AddSetString(CDaoSqlText& s, const QString& j, const QString& c,
                                 const QString& v) const
{
    addAssignment(s, j, c, text(v));
    checkWidth(s, c, v);
}

void CDaoZulpasSQL::AddSetWord(CDaoSqlText& s, const QString& j, const QString& c, quint16 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddSetByte(CDaoSqlText& s, const QString& j, const QString& c, quint8 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_UI1));
}

void CDaoZulpasSQL::AddSetShort(CDaoSqlText& s, const QString& j, const QString& c, qint16 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I2));
}

void CDaoZulpasSQL::AddSetShortOrNull(CDaoSqlText& s, const QString& j, const QString& c, qint16 v,
                                      qint16 e) const
{
    addAssignment(s, j, c, orNull(v, e, CDaoVariant::VT_I2));
}

void CDaoZulpasSQL::AddSetLong(CDaoSqlText& s, const QString& j, const QString& c, qint32 v) const
{
    addAssignment(s, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddSetLongOrNull(CDaoSqlText& s, const QString& j, const QString& c, qint32 v,
                                     qint32 e) const
{
    addAssignment(s, j, c, orNull(v, e, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddSetDouble(CDaoSqlText& s, const QString& j, const QString& c, double v) const
{
    addAssignment(s, j, c, real(v));
}

void CDaoZulpasSQL::AddSetDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                const COleDateTime& v) const
{
    addAssignment(s, j, c, date(v));
}

void CDaoZulpasSQL::AddSetExpression(CDaoSqlText& s, const QString& j, const QString& c,
                                     const QString& expression) const
{
    s += c + u'=' + expression + j + u' ';
}

void CDaoZulpasSQL::AddWhereString(CDaoSqlText& s, const QString& j, const QString& c,
                                   const QString& v) const
{
    addCondition(s, j, c, QStringLiteral("="), text(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereWord(CDaoSqlText& s, const QString& j, const QString& c,
                                 quint16 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereByte(CDaoSqlText& s, const QString& j, const QString& c, quint8 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_UI1), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereShort(CDaoSqlText& s, const QString& j, const QString& c,
                                  qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereShortOrNull(CDaoSqlText& s, const QString& j, const QString& c,
                                        qint16 v, qint16 e) const
{
    addCondition(s, j, c, QStringLiteral("="), orNull(v, e, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereLong(CDaoSqlText& s, const QString& j, const QString& c, qint32 v) const
{
    addCondition(s, j, c, QStringLiteral("="), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereLongOrNull(CDaoSqlText& s, const QString& j, const QString& c, qint32 v,
                                       qint32 e) const
{
    addCondition(s, j, c, QStringLiteral("="), orNull(v, e, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereDouble(CDaoSqlText& s, const QString& j, const QString& c,
                                   double v) const
{
    addCondition(s, j, c, QStringLiteral("="), real(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                  const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("="), date(v), kIsNull, true);
}

void CDaoZulpasSQL::AddWhereDatumPlain(CDaoSqlText& s, const QString& j, const QString& c,
                                       const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("="), date(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereNotString(CDaoSqlText& s, const QString& j, const QString& c,
                                      const QString& v) const
{
    addCondition(s, j, c, QStringLiteral("<>"), text(v), QStringLiteral(" IS  NOT NULL"), false);
}

void CDaoZulpasSQL::AddWhereNotLong(CDaoSqlText& s, const QString& j, const QString& c,
                                    qint32 v) const
{
    addCondition(s, j, c, QStringLiteral("<>"), integer(v, CDaoVariant::VT_I4), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMoreString(CDaoSqlText& s, const QString& j, const QString& c,
                                       const QString& v) const
{
    addCondition(s, j, c, QStringLiteral(">"), text(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMoreShort(CDaoSqlText& s, const QString& j, const QString& c,
                                      qint16 v) const
{
    addCondition(s, j, c, QStringLiteral(">"), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMinString(CDaoSqlText& s, const QString& j, const QString& c,
                                      const QString& v) const
{
    addCondition(s, j, c, QStringLiteral(">="), text(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMinShort(CDaoSqlText& s, const QString& j, const QString& c,
                                     qint16 v) const
{
    addCondition(s, j, c, QStringLiteral(">="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMinDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                     const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral(">="), date(v), kIsNull, true);
}

void CDaoZulpasSQL::AddWhereLessString(CDaoSqlText& s, const QString& j, const QString& c,
                                       const QString& v) const
{
    addCondition(s, j, c, QStringLiteral("<"), text(v), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereLessShort(CDaoSqlText& s, const QString& j, const QString& c,
                                      qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("<"), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereLessDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                      const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("<"), date(v), kIsNull, true);
}

void CDaoZulpasSQL::AddWhereMaxShort(CDaoSqlText& s, const QString& j, const QString& c,
                                     qint16 v) const
{
    addCondition(s, j, c, QStringLiteral("<="), integer(v, CDaoVariant::VT_I2), kIsNull, false);
}

void CDaoZulpasSQL::AddWhereMaxDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                     const COleDateTime& v) const
{
    addCondition(s, j, c, QStringLiteral("<="), date(v), kIsNull, true);
}

void CDaoZulpasSQL::AddWhereBetweenLong(CDaoSqlText& s, const QString& j, const QString& c,
                                        qint32 first, qint32 second) const
{
    if (first == second) {
        AddWhereLong(s, j, c, first);
        return;
    }
    s += c + QStringLiteral(" BETWEEN ") + QString::number(qMin(first, second)) +
         QStringLiteral(" AND ") + QString::number(qMax(first, second)) + j + u' ';
}

void CDaoZulpasSQL::AddWhereBetweenDatum(CDaoSqlText& s, const QString& j, const QString& c,
                                         const COleDateTime& first,
                                         const COleDateTime& second) const
{
    if (IsDatumEqual(first, second)) {
        AddWhereDatum(s, j, c, first);
        return;
    }
    const bool swap = IsDatumGreaterDo(first, second);
    CDaoSqlText earlier;
    CDaoSqlText later;
    const int earlierWritten = FormatLiteral(earlier, date(swap ? second : first));
    const int laterWritten = FormatLiteral(later, date(swap ? first : second));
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

void CDaoZulpasSQL::AddInsertString(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                    const QString& c, const QString& v) const
{
    addInsert(cs, vs, j, c, text(v));
    checkWidth(cs, c, v);
}

void CDaoZulpasSQL::AddInsertWord(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                  const QString& c, quint16 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddInsertByte(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                  const QString& c, quint8 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_UI1));
}

void CDaoZulpasSQL::AddInsertShort(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                   const QString& c, qint16 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I2));
}

void CDaoZulpasSQL::AddInsertShortOrNull(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                         const QString& c, qint16 v, qint16 e) const
{
    addInsert(cs, vs, j, c, orNull(v, e, CDaoVariant::VT_I2));
}

void CDaoZulpasSQL::AddInsertLong(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                  const QString& c, qint32 v) const
{
    addInsert(cs, vs, j, c, integer(v, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddInsertLongOrNull(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                        const QString& c, qint32 v, qint32 e) const
{
    addInsert(cs, vs, j, c, orNull(v, e, CDaoVariant::VT_I4));
}

void CDaoZulpasSQL::AddInsertDouble(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                    const QString& c, double v) const
{
    addInsert(cs, vs, j, c, real(v));
}

void CDaoZulpasSQL::AddInsertDatum(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                   const QString& c, const COleDateTime& v) const
{
    addInsert(cs, vs, j, c, date(v));
}

void CDaoZulpasSQL::AddInsertExpression(CDaoSqlText& cs, CDaoSqlText& vs, const QString& j,
                                        const QString& c, const QString& expression) const
{
    vs += expression + j + u' ';
    cs += c + u',';
}

void CDaoZulpasSQL::FinishInsert(CDaoSqlText& result, const CDaoSqlText& columns,
                                 const CDaoSqlText& values) const
{
    result = columns;
    if (!result.text().isEmpty())
        result.text().back() = u')';
    result += QStringLiteral(" VALUES (");
    result += values;
    PrepareStatement(result);
}

void CDaoZulpasSQL::PrepareStatement(CDaoSqlText& statement, bool serverSemicolon) const
{
    trimStatementEnd(statement.text());
    const qint32 kind = GetDatabaseKind();
    if (kind == 1 || (kind == 10 && serverSemicolon))
        statement += QStringLiteral(";");
    OnStatement(statement);
    StripColumnBrackets(statement.text());
}

void CDaoZulpasSQL::OnStatement(CDaoSqlText&) const {}

// ---- execution ----

namespace {

constexpr qint32 kNoCondition = 3075;

// An UPDATE or DELETE changes the rows its condition selects; without one it would change
// the whole table, which no write of the program means to do.
void requireCondition(const CDaoSqlText& statement)
{
    const QString text = statement.text().trimmed();
    if (!text.startsWith(QLatin1String("UPDATE "), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("DELETE "), Qt::CaseInsensitive))
        return;
    const qsizetype where = text.indexOf(QLatin1String(" WHERE "), 0, Qt::CaseInsensitive);
    QString condition = where < 0 ? QString() : text.mid(where + 7);
    while (condition.endsWith(u';') || condition.endsWith(u' '))
        condition.chop(1);
    if (condition.trimmed().isEmpty())
        throw CDaoException(kNoCondition, QStringLiteral("Statement"),
                            QStringLiteral("The statement has no condition and would change "
                                           "every row of the table; it was not run."));
}

} // namespace

void CDaoZulpasSQL::execute(CDaoSqlText& statement, bool direct)
{
    if (!statement.refusal().isEmpty())
        throw TextTooLong(statement.writeTable(), statement.refusal());
    requireCondition(statement);
    CDaoODBCDatabase& database = GetDatabase();
    switch (GetDatabaseKind()) {
    case 6:
        if (!direct) {
            database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
        } else if (statement.values().isEmpty()) {
            database.ExecuteDirect(statement.text());
        } else {
            // Bound values need the driver's parameters; a failure is shown and passed over.
            try {
                database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
            } catch (const CDaoException& exception) {
                ReportDaoError(exception, nullptr, nullptr, 0, statement.text());
            }
        }
        break;
    case 10:
        database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
        break;
    case 1:
        database.Execute(statement, CDaoODBCDatabase::dbFailOnError);
        break;
    default:
        break;
    }
}

void CDaoZulpasSQL::RunSQL(CDaoSqlText& statement)
{
    PrepareStatement(statement);
    m_scope.BeginTrans();
    execute(statement, false);
    WriteTrace(statement.text());
}

void CDaoZulpasSQL::ExecuteSQL(CDaoSqlText& statement)
{
    try {
        RunSQL(statement);
    } catch (const CDaoException& exception) {
        FailFatally(exception, statement.text());
    }
}

void CDaoZulpasSQL::RunSQLDirect(CDaoSqlText& statement)
{
    PrepareStatement(statement);
    m_scope.BeginTrans();
    execute(statement, true);
    WriteTrace(statement.text());
}

void CDaoZulpasSQL::ExecuteSQLDirect(CDaoSqlText& statement)
{
    try {
        RunSQLDirect(statement);
    } catch (const CDaoException& exception) {
        FailFatally(exception, statement.text());
    }
}

void CDaoZulpasSQL::RunSQLUntraced(CDaoSqlText& statement)
{
    PrepareStatement(statement, false);
    m_scope.BeginTrans();
    execute(statement, false);
}

void CDaoZulpasSQL::ExecuteStatement(const CDaoSqlText& statement)
{
    m_scope.BeginTrans();
    CDaoSqlText prepared = statement;
    execute(prepared, false);
    WriteTrace(prepared.text());
}

void CDaoZulpasSQL::ExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    try {
        ExecuteStatement(statement);
    } catch (const CDaoException& exception) {
        FailFatally(exception, statement.text());
    }
}

bool CDaoZulpasSQL::TryExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    try {
        ExecuteStatement(statement);
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, statement.text());
        return false;
    }
}

void CDaoZulpasSQL::ExecuteInsertRaw(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    ExecuteStatement(statement);
}

bool CDaoZulpasSQL::UpdateRecord(CDaoODBCRecordset& recordset)
{
    try {
        m_scope.BeginTrans();
        recordset.Update();
        return true;
    } catch (const CDaoException& exception) {
        recordset.CancelUpdate();
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetDefaultSQL());
        return false;
    }
}

bool CDaoZulpasSQL::DeleteRecord(CDaoODBCRecordset& recordset)
{
    try {
        m_scope.BeginTrans();
        recordset.Delete();
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetDefaultSQL());
        return false;
    }
}

int CDaoZulpasSQL::ExecuteBlock(const CDaoSqlText& text, bool begin)
{
    const qint32 kind = GetDatabaseKind();
    if (kind != 6 && kind != 10)
        return 0; // server blocks exist on the server kinds only
    CDaoSqlText block;
    if (kind == 6) {
        block = CDaoSqlText(QStringLiteral("begin "));
        block += text;
        block += QStringLiteral("; end;");
    } else {
        block = text;
    }
    try {
        if (begin)
            m_scope.BeginTrans();
        GetDatabase().ExecuteOnConnection(block, CDaoODBCDatabase::dbExecDirect);
        return 1;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, text.text());
        return 0;
    }
}

// ---- one-value queries ----

qint32 CDaoZulpasSQL::queryLong(const CDaoSqlText& text, const QString& column,
                                CDaoODBCRecordset* recordset)
{
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    qint32 value = 0;
    if (!query.IsEOF())
        query.GetFieldLong(column, value);
    query.Close();
    return value;
}

qint64 CDaoZulpasSQL::queryInt64(const CDaoSqlText& text, const QString& column,
                                 CDaoODBCRecordset* recordset)
{
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    qint64 value = 0;
    if (!query.IsEOF())
        query.GetFieldInt64(column, value);
    query.Close();
    return value;
}

COleDateTime CDaoZulpasSQL::queryDate(const CDaoSqlText& text, const QString& column,
                                      CDaoODBCRecordset* recordset)
{
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    COleDateTime value = InitDatumNull();
    if (!query.IsEOF())
        query.GetFieldDatum(column, value);
    query.Close();
    return value;
}

qint32 CDaoZulpasSQL::countRecords(const CDaoSqlText& text, bool fatal,
                                   CDaoODBCRecordset* recordset)
{
    CDaoSqlText query = text;
    if (!text.text().contains(QLatin1String("SELECT"))) {
        query = CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet "));
        query += text;
    }
    try {
        return queryLong(query, QStringLiteral("pocet"), recordset);
    } catch (const CDaoException& exception) {
        if (fatal)
            FailFatally(exception, query.text());
        return 0;
    }
}

qint32 CDaoZulpasSQL::CountRecords(const CDaoSqlText& text, bool fatal)
{
    return countRecords(text, fatal, nullptr);
}

qint32 CDaoZulpasSQL::CountRecordsOn(const CDaoSqlText& text, bool fatal,
                                     CDaoODBCRecordset& recordset)
{
    return countRecords(text, fatal, &recordset);
}

qint64 CDaoZulpasSQL::GetSum(const CDaoSqlText& text, const QString& column,
                             CDaoODBCRecordset* recordset)
{
    CDaoSqlText query = text;
    if (!text.text().contains(QLatin1String("SELECT"))) {
        query =
            CDaoSqlText(QStringLiteral("SELECT SUM(") + column + QStringLiteral(") as celkem "));
        query += text;
    }
    try {
        return queryInt64(query, QStringLiteral("celkem"), recordset);
    } catch (const CDaoException& exception) {
        FailFatally(exception, query.text());
    }
}

qint32 CDaoZulpasSQL::QueryId(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryLong(text, QStringLiteral("GetId"), recordset);
    } catch (const CDaoException& exception) {
        FailFatally(exception, text.text());
    }
}

COleDateTime CDaoZulpasSQL::GetMaxDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryDate(text, QStringLiteral("MaxDatum"), recordset);
    } catch (const CDaoException& exception) {
        FailFatally(exception, text.text());
    }
}

COleDateTime CDaoZulpasSQL::GetMinDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryDate(text, QStringLiteral("MinDatum"), recordset);
    } catch (const CDaoException& exception) {
        FailFatally(exception, text.text());
    }
}

// ---- stored procedures ----

bool CDaoZulpasSQL::ExistsProcedure(const QString& package, const QString& procedure)
{
    const qint32 kind = GetDatabaseKind();
    CDaoSqlText query;
    if (kind == 6) {
        query = CDaoSqlText(
            QStringLiteral("SELECT count(procedure_name) AS pocet FROM all_procedures WHERE "));
        AddWhereString(query, QStringLiteral(" AND "), QStringLiteral("object_name"), package);
        AddWhereString(query, QStringLiteral("     "), QStringLiteral("procedure_name"), procedure);
    } else if (kind == 10) {
        query = CDaoSqlText(
            QStringLiteral("SELECT count(name) AS pocet FROM [sys].[procedures] WHERE "));
        AddWhereString(query, QStringLiteral("     "), QStringLiteral("name"), procedure);
    } else {
        return false;
    }
    try {
        return CountRecords(query, false) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

qint32 CDaoZulpasSQL::callOdbc(const QString& call, int textOutputs, QString* texts[3])
{
    const OdbcApi* odbc = OdbcApi::get();
    void* connection = m_connection ? GetDatabase().GetOdbcHandle() : nullptr;
    const QString context = QStringLiteral("ODBC SQLExecDirect");
    if (!odbc || !connection) {
        CheckOdbcResult(SQL_HANDLE_DBC, connection, SQL_INVALID_HANDLE, nullptr, nullptr, 0,
                        context);
        return 0;
    }
    SQLHANDLE statement = SQL_NULL_HANDLE;
    SQLRETURN result = odbc->AllocHandle(SQL_HANDLE_STMT, connection, &statement);
    if (!OdbcSucceeded(result)) {
        CheckOdbcResult(SQL_HANDLE_DBC, connection, result, nullptr, nullptr, 0, context);
        return 0;
    }
    SQLINTEGER value = 0;
    SQLLEN valueIndicator = SQL_NTS;
    char buffers[3][256] = {};
    SQLLEN indicators[3] = {SQL_NTS, SQL_NTS, SQL_NTS};
    if (textOutputs == 0) {
        odbc->BindParameter(statement, 1, SQL_PARAM_INPUT_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                            &value, 0, &valueIndicator);
    } else {
        for (int i = 0; i < textOutputs; ++i)
            odbc->BindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_OUTPUT, SQL_C_CHAR,
                                SQL_VARCHAR, 0, 0, buffers[i], sizeof buffers[i], &indicators[i]);
    }
    QByteArray text = call.toUtf8();
    result = odbc->ExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    CheckOdbcResult(SQL_HANDLE_STMT, statement, result, nullptr, nullptr, 0, context);
    for (int i = 0; i < textOutputs; ++i) {
        if (OdbcSucceeded(result) && indicators[i] > 0)
            *texts[i] = QString::fromUtf8(buffers[i], qMin<SQLLEN>(indicators[i], 255));
    }
    odbc->FreeHandle(SQL_HANDLE_STMT, statement);
    return value;
}

qint32 CDaoZulpasSQL::ExecuteOdbcStatement(const QString& call)
{
    return callOdbc(call, 0, nullptr);
}

QString CDaoZulpasSQL::ExecuteOdbcText(const QString& call)
{
    QString first;
    QString* texts[3] = {&first, nullptr, nullptr};
    callOdbc(call, 1, texts);
    return first;
}

void CDaoZulpasSQL::ExecuteOdbcText2(const QString& call, QString& first, QString& second)
{
    QString* texts[3] = {&first, &second, nullptr};
    callOdbc(call, 2, texts);
}

void CDaoZulpasSQL::ExecuteOdbcText3(const QString& call, QString& first, QString& second,
                                     QString& third)
{
    QString* texts[3] = {&first, &second, &third};
    callOdbc(call, 3, texts);
}

namespace {

QString callText(const char* form, const QString& procedure)
{
    QString text = formatPrintf(QString::fromLatin1(form), {procedure});
    StripColumnBrackets(text);
    return text;
}

} // namespace

qint32 CDaoZulpasSQL::CallFunction(const QString& procedure, bool begin)
{
    const QString call = callText("{ ? = CALL %s }", procedure);
    if (begin)
        m_scope.BeginTrans();
    return ExecuteOdbcStatement(call);
}

void CDaoZulpasSQL::CallProcedure(const QString& procedure, bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        m_scope.BeginTrans();
    ExecuteOdbcStatement(call);
}

QString CDaoZulpasSQL::CallFunctionText(const QString& procedure, bool begin)
{
    const QString call = callText("{ ? = CALL %s }", procedure);
    if (begin)
        m_scope.BeginTrans();
    return ExecuteOdbcText(call);
}

void CDaoZulpasSQL::CallProcedure2(const QString& procedure, QString& first, QString& second,
                                   bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        m_scope.BeginTrans();
    ExecuteOdbcText2(call, first, second);
}

void CDaoZulpasSQL::CallProcedure3(const QString& procedure, QString& first, QString& second,
                                   QString& third, bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        m_scope.BeginTrans();
    ExecuteOdbcText3(call, first, second, third);
}

// ---- opening recordsets by kind ----

void CDaoZulpasSQL::openByKind(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef, int type)
{
    recordset.Close();
    switch (GetDatabaseKind()) {
    case 6:
    case 10:
        recordset.OpenOdbc(type, {}, 0);
        break;
    case 1:
        if (queryDef)
            recordset.Open(queryDef, type, 0);
        else
            recordset.Open(type, {}, 0);
        break;
    default:
        break;
    }
}

void CDaoZulpasSQL::OpenDynaset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenDynaset);
}

void CDaoZulpasSQL::OpenRecordset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    try {
        openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenDynaset);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetSQL().text());
        throw;
    }
}

void CDaoZulpasSQL::OpenSnapshot(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    try {
        openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenSnapshot);
    } catch (const CDaoException& exception) {
        FailFatally(exception, recordset.GetSQL().text());
    }
}

// ---- trace, watch, sequences ----

void CDaoZulpasSQL::OpenTrace(const QString& fileName, bool newFile)
{
    if (m_trace)
        return;
    QString folder;
    if (!GetSystemDbPath().isEmpty())
        folder = QFileInfo(GetSystemDbPath()).absolutePath();
    else if (m_settings)
        folder = QFileInfo(m_settings->GetDatabaseName()).absolutePath();
    auto file = std::make_unique<QFile>(QDir(folder).filePath(fileName));
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (newFile ? QIODevice::Truncate : QIODevice::Append);
    if (!file->open(mode)) {
        ReportException(std::runtime_error(
            QStringLiteral("%1: %2").arg(file->fileName(), file->errorString()).toStdString()));
        return;
    }
    m_trace = std::move(file);
}

void CDaoZulpasSQL::WriteTrace(const QString& text)
{
    if (m_trace)
        m_trace->write((text + QStringLiteral("\r\n")).toUtf8());
}

void CDaoZulpasSQL::CloseTrace()
{
    if (!m_trace)
        return;
    m_trace->flush();
    m_trace->close();
    m_trace.reset();
}

int CDaoZulpasSQL::WatchStatement(QString& statement)
{
    return CDaoErrorHandler::Current().WatchStatement(statement) ? 1 : 0;
}

int CDaoZulpasSQL::WatchStoredStatement()
{
    return WatchStatement(m_watchedStatement);
}

qint32 CDaoZulpasSQL::GetNextSequenceValue(CDaoODBCRecordset& recordset)
{
    return recordset.GetNextSequenceValue(&GetDatabase());
}

// ---- transactions ----

void CDaoZulpasSQL::BeginTransaction()
{
    const qint32 kind = GetDatabaseKind();
    // The server kinds run with autocommit off: their connection is always in a transaction.
    if (kind == 1 && m_connection && GetDatabase().IsOpen())
        m_connection->GetWorkspace().BeginTrans();
    m_transakce = 1;
}

void CDaoZulpasSQL::CommitTransaction()
{
    const qint32 kind = GetDatabaseKind();
    const bool open = m_connection && GetDatabase().IsOpen();
    if ((kind == 6 || kind == 10) && open) {
        const OdbcApi* odbc = OdbcApi::get();
        void* handle = GetDatabase().GetOdbcHandle();
        const SQLRETURN result =
            odbc && handle ? odbc->EndTran(SQL_HANDLE_DBC, handle, SQL_COMMIT) : SQL_INVALID_HANDLE;
        CheckOdbcResult(SQL_HANDLE_DBC, handle, result, nullptr, nullptr, 0,
                        QStringLiteral("ODBC SQL_COMMIT"));
    } else if (kind == 1 && open && m_transakce) {
        m_connection->GetWorkspace().CommitTrans(); // a failure raises; the flag stays
    }
    m_transakce = 0;
}

void CDaoZulpasSQL::RollbackTransaction()
{
    const qint32 kind = GetDatabaseKind();
    const bool open = m_connection && GetDatabase().IsOpen();
    if ((kind == 6 || kind == 10) && open) {
        const OdbcApi* odbc = OdbcApi::get();
        void* handle = GetDatabase().GetOdbcHandle();
        const SQLRETURN result = odbc && handle
                                     ? odbc->EndTran(SQL_HANDLE_DBC, handle, SQL_ROLLBACK)
                                     : SQL_INVALID_HANDLE;
        if (!m_rollbackQuietly)
            CheckOdbcResult(SQL_HANDLE_DBC, handle, result, nullptr, nullptr, 0,
                            QStringLiteral("ODBC SQL_ROLLBACK"));
    } else if (kind == 1 && open && m_transakce) {
        // Without a begun transaction the desktop kind has nothing to roll back.
        try {
            m_connection->GetWorkspace().Rollback();
        } catch (const CDaoException& exception) {
            m_transakce = 0;
            if (!m_rollbackQuietly)
                ReportDaoErrorFatal(exception);
        }
    }
    m_transakce = 0;
}

void CDaoZulpasSQL::rollbackQuietly()
{
    m_rollbackQuietly = true;
    try {
        m_scope.RollbackTrans();
    } catch (const std::exception&) {
        // The report that follows is the one the user sees.
    }
    m_rollbackQuietly = false;
}

void CDaoZulpasSQL::FailFatally(const std::exception& exception, const QString& context)
{
    rollbackQuietly();
    if (const auto* dao = dynamic_cast<const CDaoException*>(&exception))
        ReportDaoErrorFatal(*dao, nullptr, nullptr, 0, context);
    ReportExceptionFatal(exception);
}

// ---- workgroup accounts ----

int CDaoZulpasSQL::ChangeWorkgroupPassword(int create, const QString& user,
                                           const QString& oldPassword, const QString& newPassword)
{
    if (create != 1)
        return 0;
    std::unique_ptr<CDaoWorkgroupFile> workgroup;
    try {
        workgroup = std::make_unique<CDaoWorkgroupFile>(GetSystemDbPath());
        workgroup->Logon(user, oldPassword);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    int result = 0;
    try {
        workgroup->BeginTrans();
        const QStringList users = workgroup->GetUsers();
        for (const QString& name : users) {
            if (name.toUpper() == user.toUpper()) {
                workgroup->NewPassword(name, oldPassword, newPassword);
                result = 1;
            }
        }
        workgroup->CommitTrans();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    return result;
}

int CDaoZulpasSQL::RenameWorkgroupUser(int create, const QString& adminUser,
                                       const QString& adminPassword, const QString& oldName,
                                       const QString& password, const QString& newName)
{
    if (!m_settings)
        return 0;
    if (create != 1)
        return 0;
    std::unique_ptr<CDaoWorkgroupFile> workgroup;
    try {
        workgroup = std::make_unique<CDaoWorkgroupFile>(GetSystemDbPath());
        workgroup->Logon(adminUser, adminPassword);
    } catch (const CDaoException&) {
        return 1; // no workgroup in use: the caller keeps the new name
    }
    int result = 0;
    try {
        workgroup->BeginTrans();
        // A name taken in any letter case wins over the old one wherever it stands.
        QString found;
        bool taken = false;
        for (const QString& name : workgroup->GetUsers()) {
            if (name.toUpper() == newName.toUpper())
                taken = true;
            else if (found.isEmpty() && name.toUpper() == oldName.toUpper())
                found = name;
        }
        if (taken) {
            result = 1;
        } else if (!found.isEmpty()) {
            try {
                const QStringList groups = workgroup->GetGroupsOfUser(found);
                workgroup->CreateUser(newName, newName, password);
                for (const QString& group : groups)
                    workgroup->AddUserToGroup(newName, group);
                workgroup->DeleteUser(found);
            } catch (const CDaoException&) {
                workgroup->Rollback();
                return 0;
            }
            result = 1;
        }
        workgroup->CommitTrans();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    return result;
}
