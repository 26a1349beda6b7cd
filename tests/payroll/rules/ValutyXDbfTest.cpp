/*
 * Writes small dBASE tables into a temporary folder and checks what ReadValutyXDbf makes of them:
 * records sorted into three lists by their TYP, or a CDaoException for input it cannot read. The
 * good table goes through zapsatTabulku and the dBASE library, which must close the file before it
 * is read. The refused inputs are a path with no file and bytes written directly with QFile.
 */
#include "payroll/rules/ValutyXDbf.h"

#include "db/CDaoException.h"
#include "platform/COleDateTimeInline.h"
#include "platform/CodePage.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

struct Radek
{
    QString refCislo, typ;
    double mnoz;
    QString iso;
    double newk;
    const char* datum; // YYYYMMDD, or eight blanks
};

// An exchange-rate table as the rate service publishes it, written with a dBASE library
// (which names the file after `path` with the extension ".dbf").
void zapsatTabulku(const QString& path, const std::vector<Radek>& radky, int smazany = -1)
{
    DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
    ASSERT_NE(dbf, nullptr);
    // DBFAddField returns the index of the new column, so these checks pin the numbers 0 to 5 that
    // the writes below use.
    ASSERT_EQ(DBFAddField(dbf, "REF_CISLO", FTString, 10, 0), 0);
    ASSERT_EQ(DBFAddField(dbf, "TYP", FTString, 3, 0), 1);
    ASSERT_EQ(DBFAddField(dbf, "MNOZ", FTDouble, 10, 2), 2);
    ASSERT_EQ(DBFAddField(dbf, "ISO", FTString, 3, 0), 3);
    ASSERT_EQ(DBFAddField(dbf, "NEWK", FTDouble, 14, 6), 4);
    ASSERT_EQ(DBFAddNativeFieldType(dbf, "DAT_VYH", 'D', 8, 0), 5);
    int i = 0;
    for (const Radek& r : radky) {
        // The reference may hold Czech letters that Latin-1 lacks: "Č3" is written as the bytes C8
        // 33. The type and the currency are plain ASCII here, so toLatin1 is enough for them.
        const QByteArray ref = platform::encode(r.refCislo, platform::CodePage::Windows1250);
        DBFWriteStringAttribute(dbf, i, 0, ref.constData());
        DBFWriteStringAttribute(dbf, i, 1, r.typ.toLatin1().constData());
        DBFWriteDoubleAttribute(dbf, i, 2, r.mnoz);
        DBFWriteStringAttribute(dbf, i, 3, r.iso.toLatin1().constData());
        DBFWriteDoubleAttribute(dbf, i, 4, r.newk);
        // Date fields take their eight characters as they stand.
        QByteArray datum(r.datum);
        DBFWriteAttributeDirectly(dbf, i, 5, datum.data());
        ++i;
    }
    // Counts records from 0; the default -1 marks none. Marking only sets a flag, so the record
    // stays in the file and the reader has to skip it.
    if (smazany >= 0)
        DBFMarkRecordDeleted(dbf, smazany, 1);
    // The library holds the current record and the record count in memory until the close writes
    // them out.
    DBFClose(dbf);
}

} // namespace

TEST(ValutyXDbfTest, RowsAreSortedByTheirType)
{
    TempFolder folder;
    const QString path = folder.file("kurzy.dbf");
    zapsatTabulku(path,
                  {
                      {"K1", "AKR", 1, "EUR", 26.465, "20100115"},
                      {"K2", "KOE", 1, "DEU", 1.25, "20100115"},
                      {"Č3", "REL", 100, "HUF", 0.75, "20100201"},
                      {"K4", "XXX", 1, "USD", 18.5, "20100115"},
                      {"K5", "AKR", 100, "JPY", 20.125, "        "},
                      {"K6", "AKR", 1, "GBP", 29.0, "20100115"},
                  },
                  5);

    const ValutyXDbfSeznamy seznamy = ReadValutyXDbf(path);
    // Three rows are AKR, but K6 is record 5, the deleted one, which leaves K1 and K5. K4 with the
    // type XXX lands in none of the three lists.
    ASSERT_EQ(seznamy.kurzy.size(), 2); // the deleted record is left out
    ASSERT_EQ(seznamy.koeficienty.size(), 1);
    ASSERT_EQ(seznamy.relace.size(), 1);

    const CAoValutyXDbfStru& eur = seznamy.kurzy[0];
    EXPECT_EQ(eur.refCislo, "K1");
    EXPECT_EQ(eur.iso, "EUR");
    EXPECT_DOUBLE_EQ(eur.mnoz, 1.0);
    EXPECT_DOUBLE_EQ(eur.newk, 26.465);
    EXPECT_EQ(eur.datVyh.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(eur.datVyh.GetYear(), 2010);
    EXPECT_EQ(eur.datVyh.GetMonth(), 1);
    EXPECT_EQ(eur.datVyh.GetDay(), 15);

    const CAoValutyXDbfStru& jpy = seznamy.kurzy[1];
    EXPECT_EQ(jpy.iso, "JPY");
    EXPECT_DOUBLE_EQ(jpy.mnoz, 100.0);
    // The blank date does not cost the row its place: its other values are still read.
    EXPECT_NE(jpy.datVyh.GetStatus(), COleDateTime::valid); // a blank date

    EXPECT_EQ(seznamy.koeficienty[0].iso, "DEU");
    EXPECT_EQ(seznamy.relace[0].refCislo, "Č3");
    EXPECT_DOUBLE_EQ(seznamy.relace[0].newk, 0.75);
}

TEST(ValutyXDbfTest, AFileThatIsNoTableIsRefused)
{
    TempFolder folder;
    // No file was created under this name; the eleven bytes of text below are shorter than the 32
    // bytes with which a dBASE header begins.
    EXPECT_THROW(ReadValutyXDbf(folder.file("CHYBI.DBF")), CDaoException);
    QFile soubor(folder.file("TEXT.DBF"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("not a table");
    soubor.close();
    EXPECT_THROW(ReadValutyXDbf(soubor.fileName()), CDaoException);
}

TEST(ValutyXDbfTest, AHeaderLongerThanTheFileIsRefusedBeforeItIsRead)
{
    // 32 bytes, zero but for the header length 4096: the field descriptors would lie past the
    // end of the file.
    QByteArray bytes(32, '\0');
    // Bytes 8 and 9 hold the header length, low byte first, so 0x10 in the high byte makes 0x1000,
    // which is 4096.
    bytes[9] = 0x10;
    TempFolder folder;
    QFile soubor(folder.file("HLAVICKA.DBF"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(bytes);
    soubor.close();
    // Caught by hand instead of with EXPECT_THROW because the message is checked too.
    try {
        ReadValutyXDbf(soubor.fileName());
        FAIL() << "a damaged table was read";
    } catch (const CDaoException& e) {
        ASSERT_TRUE(e.HasErrorInfo());
        EXPECT_EQ(e.m_errors.first().description,
                  "The file HLAVICKA.DBF is damaged: its header claims 4096 bytes, but the file "
                  "has only 32.");
    }
}
