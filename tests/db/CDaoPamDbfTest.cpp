/*
 * Builds small dBASE III tables in memory, writes them to a temporary folder and checks how
 * CDaoPamDbf reads them. The helpers chain together: padded records go into a table image, which
 * is saved to disk, and the recordset gets the resulting path. The tests cover the table name
 * derived from the path, the walk over records with its field values, and the files that Open must
 * refuse with a CDaoException.
 */
#include "db/recordsets/CDaoPamDbf.h"

#include "db/CDaoException.h"
#include "platform/COleDateTimeInline.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

struct DbfField
{
    const char* name;
    char type;
    int length;
};

// A dBASE III table as the rate files are written: header, field descriptors, records.
QByteArray dbfTable(const QList<DbfField>& fields, const QList<QByteArray>& records)
{
    // Starts at 1 for the deletion mark that precedes the fields. The six rate fields add 46,
    // giving records of 47 bytes and a header of 32 + 6 * 32 + 1 = 225 bytes.
    int recordLength = 1;
    for (const DbfField& field : fields)
        recordLength += field.length;
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray data(32, '\0');
    data[0] = 0x03;
    qToLittleEndian<quint32>(quint32(records.size()), data.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), data.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), data.data() + 10);
    data[29] = char(0xC8);
    for (const DbfField& field : fields) {
        QByteArray descriptor(32, '\0');
        // Replaces exactly as many bytes as it inserts, so the descriptor stays 32 bytes long and
        // the name keeps its zero padding. A name must stay under 11 characters to leave a
        // terminator before the type byte.
        descriptor.replace(0, int(qstrlen(field.name)), field.name);
        descriptor[11] = field.type;
        descriptor[16] = char(field.length);
        data += descriptor;
    }
    data += '\x0D';
    for (const QByteArray& record : records)
        data += record;
    data += '\x1A';
    return data;
}

const QList<DbfField> kRateFields = {{"REF_CISLO", 'C', 10}, {"TYP", 'C', 5},
                                     {"MNOZ", 'N', 8},       {"ISO", 'C', 3},
                                     {"NEWK", 'N', 12},      {"DAT_VYH", 'D', 8}};

// The widths must match kRateFields in order and size. Justifying pads but does not truncate, so
// an overlong value would shift every field after it.
QByteArray rateRecord(char mark, const char* ref, const char* typ, const char* mnoz,
                      const char* iso, const char* newk, const char* date)
{
    return QByteArray(1, mark) + QByteArray(ref).leftJustified(10, ' ') +
           QByteArray(typ).leftJustified(5, ' ') + QByteArray(mnoz).rightJustified(8, ' ') +
           QByteArray(iso).leftJustified(3, ' ') + QByteArray(newk).rightJustified(12, ' ') +
           QByteArray(date).leftJustified(8, ' ');
}

// The QFile destructor flushes and closes the file on return, so the data is on disk before a test
// opens the path.
QString writeFile(const TempFolder& folder, const char* name, const QByteArray& data)
{
    const QString path = folder.file(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

TEST(CDaoPamDbf, TableNameIsTheFileNameWithoutFolderAndExtension)
{
    EXPECT_EQ(CDaoPamDbf(QStringLiteral("KURZY.DBF")).GetDefaultSQL(), QStringLiteral("[KURZY]"));
    EXPECT_EQ(CDaoPamDbf(QStringLiteral("/data/rates/kurzy2009.dbf")).GetDefaultSQL(),
              QStringLiteral("[kurzy2009]"));
}

TEST(CDaoPamDbf, WalksTheRecordsThatAreNotDeleted)
{
    TempFolder folder;
    const QString path = writeFile(
        folder, "KURZY.DBF",
        dbfTable(kRateFields, {rateRecord(' ', "", "AKR", "100", "HUF", "8.125", "20090302"),
                               rateRecord('*', "", "AKR", "1", "EUR", "26.5", "20090302"),
                               rateRecord(' ', "4711", "KOE", "", "", "1.35", "")}));
    CDaoPamDbf dbf(path);
    EXPECT_EQ(dbf.m_DAT_VYH.GetStatus(), COleDateTime::null);
    dbf.Open();
    ASSERT_FALSE(dbf.IsEOF());
    EXPECT_EQ(dbf.m_TYP, QStringLiteral("AKR"));
    EXPECT_EQ(dbf.m_ISO, QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(dbf.m_MNOZ, 100.0);
    EXPECT_DOUBLE_EQ(dbf.m_NEWK, 8.125);
    EXPECT_EQ(dbf.m_DAT_VYH.GetYear(), 2009);
    EXPECT_EQ(dbf.m_DAT_VYH.GetMonth(), 3);
    EXPECT_EQ(dbf.m_DAT_VYH.GetDay(), 2);
    // Steps over the EUR record marked '*' and lands directly on the third one, whose blank amount
    // reads as 0 and blank date as null.
    dbf.MoveNext();
    ASSERT_FALSE(dbf.IsEOF());
    EXPECT_EQ(dbf.m_REF_CISLO, QStringLiteral("4711"));
    EXPECT_EQ(dbf.m_TYP, QStringLiteral("KOE"));
    EXPECT_DOUBLE_EQ(dbf.m_MNOZ, 0.0);
    EXPECT_TRUE(dbf.m_ISO.isEmpty());
    EXPECT_EQ(dbf.m_DAT_VYH.GetStatus(), COleDateTime::null);
    dbf.MoveNext();
    EXPECT_TRUE(dbf.IsEOF());
    dbf.Close();
    EXPECT_FALSE(dbf.IsOpen());
}

TEST(CDaoPamDbf, RefusesMissingDamagedAndForeignFiles)
{
    TempFolder folder;
    CDaoPamDbf missing(folder.file(QStringLiteral("NONE.DBF")));
    EXPECT_THROW(missing.Open(), CDaoException);

    QByteArray table =
        dbfTable(kRateFields, {rateRecord(' ', "", "AKR", "1", "EUR", "26.5", "20090302")});
    // Dropping 10 bytes removes the end marker and the last 9 bytes of the only record, while the
    // header still announces one full record.
    CDaoPamDbf cut(writeFile(folder, "CUT.DBF", table.left(table.size() - 10)));
    EXPECT_THROW(cut.Open(), CDaoException);
    EXPECT_FALSE(cut.IsOpen());

    // This table is well formed, with 11-byte records matching its single field, so the refusal
    // comes from the missing rate columns.
    CDaoPamDbf foreign(
        writeFile(folder, "JINA.DBF", dbfTable({{"NAZEV", 'C', 10}}, {QByteArray(" Praha     ")})));
    EXPECT_THROW(foreign.Open(), CDaoException);
    EXPECT_FALSE(foreign.IsOpen());
}

} // namespace
