/*
 * Reads a dBASE table from disk without a database engine and offers it through a recordset-like
 * cursor. Open checks the header, builds the column list, copies the undeleted records into memory
 * and loads the first one. MoveNext then steps through those copies, and loadRecord decodes the
 * current one into the public members. The members are cleared before each load, so at the end of
 * the table and after Close they hold empty values.
 */
#include "db/recordsets/CDaoPamDbf.h"

#include "db/CDaoException.h"
#include "platform/COleDateTimeInline.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

const QString kSourceDbf = QStringLiteral("dBASE");

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kDescriptorEnd = 0x0D;
constexpr char kDeleted = '*';
constexpr quint8 kLanguageOem852 = 0x64;

CDaoException badFile(const QString& path)
{
    return CDaoException(3051, kSourceDbf,
                         QStringLiteral("The file %1 is not a dBASE table or is damaged.")
                             .arg(QFileInfo(path).fileName()));
}

// Numbers are stored as text padded with blanks; a blank or unreadable field gives 0.0, because a
// failed QByteArray conversion returns zero.
double toDouble(const QByteArray& bytes)
{
    return bytes.trimmed().toDouble();
}

} // namespace

// Only the last extension is dropped from the table name: "kurzy.2008.dbf" gives "kurzy.2008". The
// file itself is not touched until Open.
CDaoPamDbf::CDaoPamDbf(const QString& path)
    : m_path(path), m_tableName(QFileInfo(path).completeBaseName())
{
    clearMembers();
}

QString CDaoPamDbf::GetDefaultSQL() const
{
    return u'[' + m_tableName + u']';
}

void CDaoPamDbf::Open()
{
    // A second Open keeps the cursor and the loaded data; rereading the file takes a Close first.
    if (m_open)
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw CDaoException(3024, kSourceDbf,
                            QStringLiteral("Could not find file '%1'.").arg(m_path));
    const QByteArray data = file.readAll();
    if (data.size() < kHeaderSize)
        throw badFile(m_path);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // The header's numbers are little-endian whatever the machine: record count at byte 4, header
    // length at byte 8, record length at byte 10.
    const quint32 recordCount = qFromLittleEndian<quint32>(bytes + 4);
    const quint16 headerLength = qFromLittleEndian<quint16>(bytes + 8);
    const quint16 recordLength = qFromLittleEndian<quint16>(bytes + 10);
    // Any other language byte makes loadRecord decode the texts as Windows-1250.
    m_oem = bytes[29] == kLanguageOem852;
    // Every read below stays inside the header, so the header must lie inside the file.
    if (headerLength > data.size())
        throw CDaoException(3051, kSourceDbf,
                            QStringLiteral("The file %1 is damaged: its header claims %2 bytes, "
                                           "but the file has only %3.")
                                .arg(QFileInfo(m_path).fileName(), QString::number(headerLength),
                                     QString::number(data.size())));

    QList<Field> fields;
    int offset = 0;
    // Stops at the end mark or when a full descriptor no longer fits in the header, so a header
    // without the mark cannot lead the loop into the records.
    for (int at = kHeaderSize; at + kDescriptorSize <= headerLength && data[at] != kDescriptorEnd;
         at += kDescriptorSize) {
        Field field;
        // The name fills up to 11 bytes and ends at the first zero byte. It is put in upper case
        // because field() compares exactly.
        field.name = QString::fromLatin1(data.mid(at, 11).constData()).trimmed().toUpper();
        field.type = char(data[at + 11]);
        field.length = bytes[at + 16];
        // Descriptors follow the order of the columns in a record, so lengths 10, 3 and 8 give the
        // offsets 0, 10 and 13.
        field.offset = offset;
        offset += field.length;
        fields.append(field);
    }
    // The extra byte is the deletion mark before the first column: columns of 21 bytes need a
    // record length of at least 22. The size is computed in 64 bits, as count times length can
    // exceed 32 bits. Past this check each record lies wholly inside the file and has at least one
    // byte, which the loop below relies on.
    if (recordLength < offset + 1 ||
        qint64(headerLength) + qint64(recordCount) * recordLength > data.size())
        throw badFile(m_path);

    QList<QByteArray> records;
    for (quint32 i = 0; i < recordCount; ++i) {
        const QByteArray record = data.mid(headerLength + qint64(i) * recordLength, recordLength);
        if (record[0] != kDeleted)
            records.append(record.mid(1));
    }
    // Set before the column check, because field() searches m_fields. The recordset counts as open
    // only after that check has passed.
    m_fields = fields;
    for (const char* column : {"REF_CISLO", "TYP", "MNOZ", "ISO", "NEWK", "DAT_VYH"})
        field(QString::fromLatin1(column)); // every bound column must exist
    m_records = records;
    m_position = 0;
    m_open = true;
    loadRecord();
}

void CDaoPamDbf::Close()
{
    m_open = false;
    m_records.clear();
    m_fields.clear();
    m_position = 0;
    clearMembers();
}

bool CDaoPamDbf::IsEOF() const
{
    // A closed recordset also counts as being at the end, so MoveNext throws on it.
    return !m_open || m_position >= m_records.size();
}

void CDaoPamDbf::MoveNext()
{
    if (IsEOF())
        throw CDaoException(CDaoException::kNoCurrentRecord, kSourceDbf,
                            QStringLiteral("No current record."));
    // Stepping past the last record is allowed and leaves the members empty; only the next call
    // throws.
    ++m_position;
    loadRecord();
}

void CDaoPamDbf::clearMembers()
{
    m_REF_CISLO.clear();
    m_TYP.clear();
    m_MNOZ = 0.0;
    m_ISO.clear();
    m_NEWK = 0.0;
    m_DAT_VYH = COleDateTime();
    m_DAT_VYH.SetStatus(COleDateTime::null);
}

// Expects the name in upper case and returns the first match. The reference points into m_fields,
// so it must not be kept across Close.
const CDaoPamDbf::Field& CDaoPamDbf::field(const QString& name) const
{
    for (const Field& candidate : m_fields) {
        if (candidate.name == name)
            return candidate;
    }
    throw CDaoException(CDaoException::kItemNotFound, kSourceDbf,
                        QStringLiteral("The table %1 has no column %2.").arg(m_tableName, name));
}

QByteArray CDaoPamDbf::fieldBytes(const QByteArray& record, const Field& field) const
{
    // The offset fits because Open stored the records without their deletion mark.
    return record.mid(field.offset, field.length);
}

void CDaoPamDbf::loadRecord()
{
    clearMembers();
    if (IsEOF())
        return;
    const QByteArray& record = m_records[m_position];
    const auto text = [&](const char* column) {
        // Character fields are padded with blanks, which are no part of the value.
        QByteArray bytes = fieldBytes(record, field(QString::fromLatin1(column)));
        // Only the end is trimmed; leading blanks stay in the value.
        while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
            bytes.chop(1);
        return platform::decode(bytes, m_oem ? platform::CodePage::Oem852
                                             : platform::CodePage::Windows1250);
    };
    m_REF_CISLO = text("REF_CISLO");
    m_TYP = text("TYP");
    m_ISO = text("ISO");
    m_MNOZ = toDouble(fieldBytes(record, field(QStringLiteral("MNOZ"))));
    m_NEWK = toDouble(fieldBytes(record, field(QStringLiteral("NEWK"))));
    // The date is text in the order year, month, day: "20080315" is cut into 2008, 3 and 15.
    const QByteArray date = fieldBytes(record, field(QStringLiteral("DAT_VYH"))).trimmed();
    // A blank date is the empty date; one that forms no real day is an invalid one.
    if (!date.isEmpty())
        m_DAT_VYH.SetDate(date.left(4).toInt(), date.mid(4, 2).toInt(), date.mid(6, 2).toInt());
}
