#include "DaoTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoZulpasSQL.h"

#include <memory>
#include <vector>

namespace {

class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = createDataSet(folder);
        database.Open(path, false, false);
    }

    // Adds a row through the recordset and returns its new id.
    qint32 addRow(qint32 firma, qint16 kod, const QString& nazev)
    {
        CDaoTestRow rs(&database);
        rs.AddNewWithId(true, true, &database, 1, rs.m_id);
        rs.m_firma_id = firma;
        rs.m_kod = kod;
        rs.m_nazev = nazev;
        rs.Update();
        return rs.GetNewId(1, 0, rs.m_id);
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

} // namespace

TEST_F(RecordsetTest, EveryBoundTypeIsWrittenAndReadBack)
{
    CDaoTestRow rs(&database);
    const qint32 sequence = rs.AddNewWithId(true, true, &database, 1, rs.m_id);
    EXPECT_EQ(sequence, 0);
    rs.m_firma_id = 7;
    rs.m_kod = -12;
    rs.m_druh = 200;
    rs.m_flag = true;
    rs.m_castka = 12.5;
    rs.m_suma = 123456789012LL;
    rs.m_datum = InitDatum(2009, 3, 1);
    rs.m_nazev = QStringLiteral("Žluťoučký");
    rs.m_poznamka = QStringLiteral("řádek 1\nřádek 2");
    rs.m_data = QByteArray("\0\x01\xff", 3);
    rs.Update();
    const qint32 id = rs.GetNewId(1, sequence, rs.m_id);
    EXPECT_GT(id, 0);

    SideConnection side(path);
    EXPECT_EQ(side.value("SELECT datum FROM TEST_ROW").toString(), "2009-03-01");
    EXPECT_EQ(side.value("SELECT flag FROM TEST_ROW").toInt(), 1);

    CDaoTestRow read(&database);
    read.m_strFilter = CDaoSqlText(QStringLiteral("[id]=") + QString::number(id));
    read.Open();
    ASSERT_FALSE(read.IsEOF());
    EXPECT_EQ(read.m_firma_id, 7);
    EXPECT_EQ(read.m_kod, -12);
    EXPECT_EQ(read.m_druh, 200);
    EXPECT_TRUE(read.m_flag);
    EXPECT_EQ(read.m_castka, 12.5);
    EXPECT_EQ(read.m_suma, 123456789012LL);
    EXPECT_TRUE(IsDatumEqual(read.m_datum, InitDatum(2009, 3, 1)));
    EXPECT_EQ(read.m_nazev, QStringLiteral("Žluťoučký"));
    EXPECT_EQ(read.m_poznamka, QStringLiteral("řádek 1\nřádek 2"));
    EXPECT_EQ(read.m_data, QByteArray("\0\x01\xff", 3));
}

TEST_F(RecordsetTest, NullColumnsReadAsEmptyValuesAndStayNull)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id) VALUES (5, 1)");
    CDaoTestRow rs(&database);
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_kod, 0);
    EXPECT_TRUE(rs.m_nazev.isEmpty());
    EXPECT_EQ(rs.m_datum.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(rs.IsFieldNull(&rs.m_kod));
    EXPECT_FALSE(rs.IsFieldNull(&rs.m_firma_id));

    rs.Edit();
    rs.m_castka = 1.5; // another column changes; the NULL ones stay NULL
    rs.Update();
    SideConnection side(path);
    EXPECT_TRUE(side.value("SELECT kod FROM TEST_ROW").isNull());
    EXPECT_EQ(side.value("SELECT castka FROM TEST_ROW").toDouble(), 1.5);

    rs.Edit();
    rs.SetFieldNull(&rs.m_castka);
    rs.m_kod = 0; // 0 given after the edit began is a value, not NULL
    rs.SetFieldNull(&rs.m_kod, false);
    rs.Update();
    EXPECT_TRUE(side.value("SELECT castka FROM TEST_ROW").isNull());
    EXPECT_EQ(side.value("SELECT kod FROM TEST_ROW").toString(), "0");
}

// A column loaded NULL stays NULL while its member holds what the load left in it, in each
// row and in each object of the class, and stops being NULL once the member is given a value.
TEST_F(RecordsetTest, AColumnLoadedNullIsNullUntilItsMemberChanges)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, kod, nazev) VALUES "
                              "(1, 1, NULL, NULL), (2, 1, 4, 'b'), (3, 1, NULL, NULL)");
    for (int objekt = 0; objekt < 2; ++objekt) {
        SCOPED_TRACE(objekt);
        CDaoTestRow rs(&database);
        rs.m_strSort = QStringLiteral("[id]");
        rs.Open();
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_TRUE(rs.IsFieldNull(&rs.m_kod));
        EXPECT_TRUE(rs.IsFieldNull(&rs.m_nazev));
        rs.m_kod = 5;
        rs.m_nazev = QStringLiteral("a");
        EXPECT_FALSE(rs.IsFieldNull(&rs.m_kod));
        EXPECT_FALSE(rs.IsFieldNull(&rs.m_nazev));
        rs.m_nazev.clear(); // back to what the NULL column loaded as
        EXPECT_TRUE(rs.IsFieldNull(&rs.m_nazev));
        rs.MoveNext();
        EXPECT_FALSE(rs.IsFieldNull(&rs.m_kod));
        EXPECT_EQ(rs.m_kod, 4);
        rs.MoveNext();
        EXPECT_TRUE(rs.IsFieldNull(&rs.m_kod));
        EXPECT_TRUE(rs.IsFieldNull(&rs.m_nazev));
    }
}

// A recordset read by its values alone leaves its members as they are; a member's value is
// then taken from the row as loading it would give it: cut to its width, NULL as empty, a
// number too wide for it refused.
TEST_F(RecordsetTest, AMembersValueIsReadFromTheRowWithoutLoadingTheMembers)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, kod, nazev) VALUES "
                              "(1, 7, 70000, 'x'), (2, 5000000000, NULL, NULL)");
    CDaoTestRow rs(&database);
    rs.SetJenHodnoty(true);
    rs.m_kod = 9;
    rs.m_strSort = QStringLiteral("[id]");
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.HodnotaClenu(rs.m_firma_id), 7);
    EXPECT_EQ(rs.HodnotaClenu(rs.m_kod), qint16(70000 - 65536));
    EXPECT_EQ(rs.HodnotaClenu(rs.m_nazev), QStringLiteral("x"));
    EXPECT_EQ(rs.m_firma_id, 0);
    EXPECT_EQ(rs.m_kod, 9);
    EXPECT_TRUE(rs.m_nazev.isEmpty());
    rs.MoveNext();
    EXPECT_EQ(rs.HodnotaClenu(rs.m_kod), 0);
    EXPECT_TRUE(rs.HodnotaClenu(rs.m_nazev).isEmpty());
    EXPECT_THROW(rs.HodnotaClenu(rs.m_firma_id), CDaoException);
    rs.MoveNext();
    EXPECT_THROW(rs.HodnotaClenu(rs.m_kod), CDaoException); // no current row
}

TEST_F(RecordsetTest, EditWritesOnlyTheChangedColumns)
{
    const qint32 id = addRow(1, 10, QStringLiteral("a"));
    CDaoTestRow rs(&database);
    rs.Open();
    // Another program changes a column after our read.
    SideConnection side(path);
    side.exec("UPDATE TEST_ROW SET nazev='other'");
    rs.Edit();
    rs.m_kod = 11;
    rs.Update();
    EXPECT_EQ(side.value(QStringLiteral("SELECT kod || nazev FROM TEST_ROW WHERE id=%1").arg(id))
                  .toString(),
              "11other");
}

TEST_F(RecordsetTest, FilterValuesAreBoundAndSortApplies)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(1, 30, QStringLiteral("O'Brien"));
    addRow(2, 20, QStringLiteral("c"));
    CDaoTestRow rs(&database);
    rs.m_strFilter = CDaoSqlText(QStringLiteral("[firma_id]=1 AND [nazev]<>"));
    rs.m_strFilter.appendValue(QStringLiteral("x' OR '1'='1"));
    rs.m_strSort = QStringLiteral("[kod] DESC");
    rs.Open();
    EXPECT_EQ(rs.GetRecordCount(), 2);
    QStringList names;
    for (; !rs.IsEOF(); rs.MoveNext())
        names.append(rs.m_nazev);
    EXPECT_EQ(names, QStringList({QStringLiteral("O'Brien"), QStringLiteral("a")}));
    try {
        rs.MoveNext();
        FAIL() << "moving past the end must fail";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kNoCurrentRecord);
    }
}

TEST_F(RecordsetTest, DeleteRemovesTheCurrentRowOnly)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(1, 20, QStringLiteral("b"));
    CDaoTestRow rs(&database);
    rs.m_strSort = QStringLiteral("[kod]");
    rs.Open();
    rs.Delete();
    EXPECT_THROW(rs.GetFieldValue(QStringLiteral("kod")), CDaoException);
    rs.MoveNext();
    EXPECT_EQ(rs.m_nazev, "b");
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(SideConnection(path).value("SELECT group_concat(nazev) FROM TEST_ROW").toString(),
              "b");
}

TEST_F(RecordsetTest, TextLongerThanItsWidthIsRefusedAndNothingIsWritten)
{
    CDaoTestRow rs(&database);
    rs.Open();
    rs.AddNew();
    rs.m_firma_id = 1;
    rs.m_nazev = QStringLiteral("12345678901");
    try {
        rs.Update();
        FAIL() << "a text over its width must be refused";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), 3163);
    }
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 0);
}

TEST_F(RecordsetTest, OnlyTheColumnsAnUpdateChangesAreCheckedForTheirWidth)
{
    // A row stored earlier with a name wider than the binding's 10 characters.
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, nazev) VALUES (1, 1, "
                              "'123456789012')");
    CDaoTestRow rs(&database);
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    rs.Edit();
    rs.m_kod = 5;
    rs.Update(); // the name is not written, so its width does not matter
    EXPECT_EQ(SideConnection(path).value("SELECT kod FROM TEST_ROW").toInt(), 5);

    rs.Edit();
    rs.m_nazev = QStringLiteral("1234567890x");
    try {
        rs.Update();
        FAIL() << "a changed text over its width must be refused";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), 3163);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nazev")));
    }
    rs.CancelUpdate();
    EXPECT_EQ(SideConnection(path).value("SELECT nazev FROM TEST_ROW").toString(), "123456789012");
}

TEST_F(RecordsetTest, WideNumbersAreRefusedNotCutWhenRead)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, kod, druh) VALUES "
                              "(1, 5000000000, 1, 1)");
    // Into a bound 32-bit member.
    CDaoTestRow bound(&database);
    EXPECT_THROW(bound.Open(), CDaoException);

    // Into a 32-bit field read by name; the 64-bit read keeps the value.
    CDaoODBCRecordset rs(&database);
    rs.Open(CDaoODBCRecordset::dbOpenSnapshot,
            "SELECT 5000000000 AS l, -2147483649 AS n, 2147483647 AS m"_sql);
    qint32 number = 7;
    EXPECT_THROW(rs.GetFieldLong(QStringLiteral("l"), number), CDaoException);
    EXPECT_THROW(rs.GetFieldLong(QStringLiteral("n"), number), CDaoException);
    EXPECT_EQ(number, 7);
    rs.GetFieldLong(QStringLiteral("m"), number);
    EXPECT_EQ(number, 2147483647);
    qint64 wide = 0;
    rs.GetFieldInt64(QStringLiteral("l"), wide);
    EXPECT_EQ(wide, 5000000000LL);
}

// The 16- and 8-bit reads by name take the ends of their ranges and refuse one past them.
TEST_F(RecordsetTest, NarrowFieldsReadByNameRefuseValuesOutsideTheirRange)
{
    CDaoODBCRecordset rs(&database);
    rs.Open(CDaoODBCRecordset::dbOpenSnapshot,
            "SELECT 32767 AS smax, -32768 AS smin, 32768 AS sover, -32769 AS sunder, "
            "70000 AS swide, 255 AS bmax, 0 AS bmin, 256 AS bover, -1 AS bunder"_sql);
    qint16 shortValue = 7;
    rs.GetFieldShort(QStringLiteral("smax"), shortValue);
    EXPECT_EQ(shortValue, 32767);
    rs.GetFieldWord(QStringLiteral("smin"), shortValue);
    EXPECT_EQ(shortValue, -32768);
    for (const char* column : {"sover", "sunder", "swide"}) {
        SCOPED_TRACE(column);
        shortValue = 7;
        EXPECT_THROW(rs.GetFieldShort(QString::fromLatin1(column), shortValue), CDaoException);
        EXPECT_THROW(rs.GetFieldWord(QString::fromLatin1(column), shortValue), CDaoException);
        EXPECT_EQ(shortValue, 7);
    }
    quint8 byteValue = 7;
    rs.GetFieldByte(QStringLiteral("bmax"), byteValue);
    EXPECT_EQ(byteValue, 255);
    rs.GetFieldByte(QStringLiteral("bmin"), byteValue);
    EXPECT_EQ(byteValue, 0);
    for (const char* column : {"bover", "bunder"}) {
        SCOPED_TRACE(column);
        byteValue = 7;
        EXPECT_THROW(rs.GetFieldByte(QString::fromLatin1(column), byteValue), CDaoException);
        EXPECT_EQ(byteValue, 7);
    }
}

// A stored whole number goes into a narrower bound member cut to the member's width, as the
// binding's conversion has always cut it; a NULL between two numbers clears its member.
TEST_F(RecordsetTest, WholeNumbersLoadIntoNarrowMembersCutToTheirWidth)
{
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, kod, druh, flag, suma) VALUES "
                              "(1, -2147483648, 70000, 300, 2, -5000000000), "
                              "(2, 2147483647, -32769, -1, 0, 7), "
                              "(3, 0, -1, 256, -1, NULL)");
    struct Ocekavany
    {
        qint32 firma;
        qint16 kod;
        quint8 druh;
        bool flag;
        qint64 suma;
        bool sumaNull;
    };
    // 70000 - 65536 = 4464; 300 - 256 = 44; -32769 + 65536 = 32767; -1 + 256 = 255; 256 - 256 = 0.
    const Ocekavany radky[] = {
        {-2147483647 - 1, 4464, 44, true, -5000000000LL, false},
        {2147483647, 32767, 255, false, 7, false},
        {0, -1, 0, true, 0, true},
    };
    CDaoTestRow rs(&database);
    rs.Open();
    for (const Ocekavany& o : radky) {
        SCOPED_TRACE(rs.m_id);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.m_firma_id, o.firma);
        EXPECT_EQ(rs.m_kod, o.kod);
        EXPECT_EQ(rs.m_druh, o.druh);
        EXPECT_EQ(rs.m_flag, o.flag);
        EXPECT_EQ(rs.m_suma, o.suma);
        EXPECT_EQ(rs.IsFieldNull(&rs.m_suma), o.sumaNull);
        EXPECT_FALSE(rs.IsFieldNull(&rs.m_kod));
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(RecordsetTest, FieldsByNameFollowTheNullAndConversionRules)
{
    CDaoODBCRecordset rs(&database);
    rs.Open(CDaoODBCRecordset::dbOpenSnapshot,
            "SELECT 1 AS t, 0 AS f, NULL AS n, 12.5 AS d, 'abc' AS s, "
            "'2009-03-01 12:30:00' AS dt"_sql);
    qint32 flag = 7;
    rs.GetFieldBool(QStringLiteral("t"), flag);
    EXPECT_EQ(flag, -1);
    rs.GetFieldBool(QStringLiteral("f"), flag);
    EXPECT_EQ(flag, 0);
    rs.GetFieldBool(QStringLiteral("n"), flag);
    EXPECT_EQ(flag, 0);
    QString text;
    rs.GetFieldString(QStringLiteral("D"), text);
    EXPECT_EQ(text, "12.5");
    rs.GetFieldString(QStringLiteral("n"), text);
    EXPECT_TRUE(text.isEmpty());
    qint32 number = 9;
    rs.GetFieldLong(QStringLiteral("n"), number);
    EXPECT_EQ(number, 0);
    COleDateTime date;
    rs.GetFieldDatum(QStringLiteral("dt"), date);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetHour(), 12);
    rs.GetFieldDatum(QStringLiteral("n"), date);
    EXPECT_EQ(date.GetStatus(), COleDateTime::null);
    EXPECT_THROW(rs.GetFieldLong(QStringLiteral("s"), number), CDaoException);
    EXPECT_THROW(rs.GetFieldLong(QStringLiteral("missing"), number), CDaoException);
    // A snapshot of the desktop kind cannot be changed.
    EXPECT_FALSE(rs.CanUpdate());
}

// The rows are held by the stored values' own types; what a caller reads of them must be what
// it read when each value was Qt's driver's: every column of rows whose values are of another
// storage class than their binding's, and of a row of NULLs.
TEST_F(RecordsetTest, StoredValuesOfAnyKindReadAsQtsDriverReadsThem)
{
    SideConnection side(path);
    side.exec("INSERT INTO TEST_ROW VALUES (1, 1, '12', 3, '1', 5, 2.0, '2009-03-01', 42, "
              "'čaj é', 'xy')");
    side.exec("INSERT INTO TEST_ROW (id, firma_id) VALUES (2, 1)");
    side.exec("INSERT INTO TEST_ROW VALUES (3, 1, 7, 8, 0, 0.25, -5, NULL, 'Žluť', '', "
              "x'00ff')");
    CDaoTestRow rs(&database);
    rs.m_strSort = QStringLiteral("[id]");
    rs.Open();
    QSqlQuery qt(side.db());
    ASSERT_TRUE(qt.exec("SELECT id, firma_id, kod, druh, flag, castka, suma, datum, nazev, "
                        "poznamka, data FROM TEST_ROW ORDER BY id"));
    for (int row = 1; row <= 3; ++row, rs.MoveNext()) {
        ASSERT_FALSE(rs.IsEOF());
        ASSERT_TRUE(qt.next());
        for (int i = 0; i < 11; ++i) {
            const QVariant ours = rs.GetFieldValue(i);
            const QVariant theirs = qt.value(i);
            EXPECT_EQ(ours.metaType(), theirs.metaType()) << "row " << row << " column " << i;
            EXPECT_EQ(ours.isNull(), theirs.isNull()) << "row " << row << " column " << i;
            EXPECT_EQ(ours, theirs) << "row " << row << " column " << i;
            // The same reference while the row is current.
            EXPECT_EQ(&rs.HodnotaSloupce(i), &rs.HodnotaSloupce(i));
        }
        if (row == 1) {
            // Texts into numbers, numbers into texts, a real into a whole number.
            EXPECT_EQ(rs.m_kod, 12);
            EXPECT_TRUE(rs.m_flag);
            EXPECT_EQ(rs.m_castka, 5.0);
            EXPECT_EQ(rs.m_suma, 2);
            EXPECT_TRUE(IsDatumEqual(rs.m_datum, InitDatum(2009, 3, 1)));
            EXPECT_EQ(rs.m_nazev, QStringLiteral("42"));
            EXPECT_EQ(rs.m_poznamka, QStringLiteral("čaj é"));
            EXPECT_EQ(rs.m_data, QByteArray("xy"));
        } else if (row == 2) {
            EXPECT_EQ(rs.m_kod, 0);
            EXPECT_TRUE(rs.m_nazev.isEmpty());
            EXPECT_EQ(rs.m_datum.GetStatus(), COleDateTime::null);
            EXPECT_TRUE(rs.IsFieldNull(&rs.m_kod));
            EXPECT_TRUE(rs.IsFieldNull(&rs.m_nazev));
        } else {
            EXPECT_EQ(rs.m_druh, 8);
            EXPECT_FALSE(rs.m_flag);
            EXPECT_EQ(rs.m_castka, 0.25);
            EXPECT_EQ(rs.m_suma, -5);
            EXPECT_EQ(rs.m_nazev, QStringLiteral("Žluť"));
            EXPECT_TRUE(rs.m_poznamka.isEmpty());
            EXPECT_EQ(rs.m_data, QByteArray("\0\xff", 2));
        }
    }
    EXPECT_TRUE(rs.IsEOF());
    qt.finish(); // its read would keep the side connection on the rows as they were
    // An edit of a row read so finds it by the values it was read with and changes only it.
    rs.MoveFirst();
    rs.Edit();
    rs.m_kod = 13;
    rs.Update();
    EXPECT_EQ(rs.GetFieldValue(2), QVariant(qlonglong(13)));
    EXPECT_EQ(side.value("SELECT kod FROM TEST_ROW WHERE id=1").toInt(), 13);
    EXPECT_EQ(side.value("SELECT kod FROM TEST_ROW WHERE id=3").toInt(), 7);
}

TEST_F(RecordsetTest, OpeningAnOpenRecordsetKeepsItsRows)
{
    addRow(1, 10, QStringLiteral("a"));
    CDaoTestRow rs(&database);
    rs.Open();
    SideConnection(path).exec("INSERT INTO TEST_ROW (firma_id) VALUES (1)");
    rs.Open();
    EXPECT_EQ(rs.GetRecordCount(), 1);
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

TEST_F(RecordsetTest, AReopenRunsTheStatementOfTheLastOpen)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(1, 20, QStringLiteral("b"));
    CDaoTestRow rs(&database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
            "SELECT [id],[kod] FROM [TEST_ROW] WHERE [kod]=20"_sql);
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 1);
    // An open without a statement after one with a statement reads the class's rows, and so
    // does its reopen; an open of white space is one without.
    rs.Close();
    rs.Open();
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 2);
    rs.Close();
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(QStringLiteral("  ")));
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 2);
    rs.Close();
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
            "SELECT [id],[kod] FROM [TEST_ROW] WHERE [kod]=10"_sql);
    SideConnection(path).exec("INSERT INTO TEST_ROW (id, firma_id, kod) VALUES (100, 1, 30)");
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 1);
}

TEST_F(RecordsetTest, ClosingTheDatabaseClosesTheRecordsetsStillOpen)
{
    addRow(1, 10, QStringLiteral("a"));
    std::vector<std::unique_ptr<CDaoTestRow>> recordsets;
    for (int i = 0; i < 6; ++i) {
        recordsets.push_back(std::make_unique<CDaoTestRow>(&database));
        recordsets.back()->Open();
    }
    // Closed in the middle, first and last of their opening, reopened, opened twice, and one
    // gone while open: the database closes the others and reaches none that is gone.
    recordsets[2]->Close();
    recordsets[0]->Close();
    recordsets[5]->Close();
    recordsets[3]->Requery();
    recordsets[1]->Open();
    recordsets[4].reset();
    recordsets[0]->Open();
    database.Close();
    for (const auto& rs : recordsets) {
        if (rs) {
            EXPECT_FALSE(rs->IsOpen());
        }
    }
    // A recordset closed by the database closes again, and goes, without it.
    recordsets[1]->Close();
    recordsets.clear();
    database.Open(path, false, false);
    CDaoTestRow again(&database);
    again.Open();
    EXPECT_EQ(again.GetRecordCount(), 1);
    database.Close();
    EXPECT_FALSE(again.IsOpen());
}

TEST_F(RecordsetTest, SetFieldTextStoresNullForEmptyText)
{
    const qint32 id = addRow(1, 10, QStringLiteral("a"));
    CDaoTestRow rs(&database);
    rs.Open();
    rs.Edit();
    rs.SetFieldText(QStringLiteral("nazev"), {});
    rs.SetFieldText(QStringLiteral("[poznamka]"), QStringLiteral("text"));
    rs.Update();
    SideConnection side(path);
    EXPECT_TRUE(
        side.value(QStringLiteral("SELECT nazev FROM TEST_ROW WHERE id=%1").arg(id)).isNull());
    EXPECT_EQ(side.value("SELECT poznamka FROM TEST_ROW").toString(), "text");
}

TEST_F(RecordsetTest, CheckedOperationsReportAndContinue)
{
    CDaoTestRow rs(&database);
    rs.Open();
    EXPECT_TRUE(rs.AddNewChecked());
    rs.SetFieldNull(&rs.m_firma_id); // NOT NULL in the table
    EXPECT_FALSE(rs.UpdateChecked());
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.errors[0].statement, "[TEST_ROW]");
    EXPECT_TRUE(handler.errors[0].statementShown);
    EXPECT_EQ(rs.GetEditMode(), CDaoODBCRecordset::dbEditNone);

    // The desktop kind's failures are not failed ODBC calls: the skip variant shows them.
    rs.AddNew();
    rs.SetFieldNull(&rs.m_firma_id);
    EXPECT_FALSE(rs.UpdateSkipOdbcFailure());
    EXPECT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(RecordsetTest, DescribeColumnsGivesTheBindings)
{
    CDaoTestRow rs(nullptr);
    const QList<CDaoColumnInfo> columns = rs.DescribeColumns();
    ASSERT_EQ(columns.size(), 11);
    EXPECT_EQ(columns[0], (CDaoColumnInfo{"id", CDaoColumnType::Long, 0}));
    EXPECT_EQ(columns[7], (CDaoColumnInfo{"datum", CDaoColumnType::DateTime, 0}));
    EXPECT_EQ(columns[8], (CDaoColumnInfo{"nazev", CDaoColumnType::Text, 10}));
    EXPECT_EQ(columns[10], (CDaoColumnInfo{"data", CDaoColumnType::Binary, 0}));
    EXPECT_EQ(rs.GetTableName(), "TEST_ROW");
}

namespace {

// A table class whose bindings depend on how it was made, as some report recordsets do.
class ShapedTestRow : public CDaoODBCRecordset
{
public:
    ShapedTestRow(CDaoODBCDatabase* database, bool narrow)
        : CDaoODBCRecordset(database), m_narrow(narrow)
    {
        m_nFields = narrow ? 1 : 3;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[TEST_ROW]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        fx.Long("id", m_id);
        if (m_narrow)
            return;
        fx.Short("kod", m_kod);
        fx.Text("nazev", m_nazev, 10);
    }

    bool m_narrow;
    qint32 m_id = 0;
    qint16 m_kod = 0;
    QString m_nazev;
};

} // namespace

// The column list and SELECT of a recordset are kept between opens: each binding shape, filter
// and sort must still get its own statement and rows.
TEST_F(RecordsetTest, RepeatedOpensKeepEachShapeFilterAndSortApart)
{
    addRow(1, 10, QStringLiteral("a"));
    addRow(1, 20, QStringLiteral("b"));
    struct Case
    {
        bool narrow;
        const char* filter;
        const char* sort;
        const char* statement;
        qsizetype columns;
        qint32 firstKod;
    };
    const Case cases[] = {
        {false, "", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW]", 3, 10},
        {true, "", "", "SELECT [id],rowid FROM [TEST_ROW]", 1, 0},
        {false, "[kod]=20", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW] WHERE [kod]=20", 3,
         20},
        {false, "", "[kod] DESC",
         "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW] ORDER BY [kod] DESC", 3, 20},
        {true, "[kod]=10", "[id]", "SELECT [id],rowid FROM [TEST_ROW] WHERE [kod]=10 ORDER BY [id]",
         1, 0},
        {false, "", "", "SELECT [id],[kod],[nazev],rowid FROM [TEST_ROW]", 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        ShapedTestRow rs(&database, c.narrow);
        rs.m_strFilter = CDaoSqlText(c.filter);
        rs.m_strSort = QString::fromLatin1(c.sort);
        rs.Open();
        EXPECT_EQ(rs.GetSQL().text(), QString::fromLatin1(c.statement));
        EXPECT_EQ(rs.DescribeColumns().size(), c.columns);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.m_kod, c.firstKod);
        if (!c.narrow) {
            EXPECT_EQ(rs.m_nazev, c.firstKod == 10 ? QStringLiteral("a") : QStringLiteral("b"));
        }
    }
    // A sort once accepted does not let a different, unsafe one through.
    ShapedTestRow unsafe(&database, false);
    unsafe.m_strSort = QStringLiteral("[kod] DESC; DROP TABLE TEST_ROW");
    EXPECT_THROW(unsafe.Open(), CDaoException);
}

namespace {

class OdbcRecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = createDataSet(folder);
        odbc = std::make_unique<OdbcDataSource>(folder, path);
        database.OpenConnection({}, false, false,
                                QStringLiteral("ODBC;DSN=%1;UID=;PWD=;SERVER=;"
                                               "APP=Zulpas12345;")
                                    .arg(odbc->dsn()),
                                10);
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    std::unique_ptr<OdbcDataSource> odbc;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

} // namespace

namespace {

// A recordset of a table without a key: a text, a number and a long text.
class LooseRow : public CDaoODBCRecordset
{
public:
    LooseRow(CDaoODBCDatabase* database, bool exactColumns)
        : CDaoODBCRecordset(database), m_exactColumns(exactColumns)
    {
        m_nDefaultType = dbOpenDynaset;
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[LOOSE]"); }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        if (m_exactColumns)
            fx.Long("kod", m_kod);
        fx.Double("castka", m_castka);
        fx.Memo("poznamka", m_poznamka);
    }

    qint32 m_kod = 0;
    double m_castka = 0.0;
    QString m_poznamka;

private:
    bool m_exactColumns;
};

} // namespace

// The server kinds find a record by the values it was read with. A record that no column
// can tell apart is not written at all (no condition that is always true), and a write that
// changes more than its one row is reported.
TEST_F(OdbcRecordsetTest, ARecordWriteChangesExactlyOneRow)
{
    SideConnection side(path);
    side.exec("CREATE TABLE LOOSE (kod INT, castka DOUBLE, poznamka TEXT)");
    side.exec("INSERT INTO LOOSE VALUES (1, 1.5, 'a')");
    side.exec("INSERT INTO LOOSE VALUES (1, 1.5, 'a')");
    side.exec("INSERT INTO LOOSE VALUES (2, 2.5, 'b')");

    LooseRow inexact(&database, false);
    inexact.Open();
    inexact.Edit();
    inexact.m_poznamka = QStringLiteral("x");
    EXPECT_THROW(inexact.Update(), CDaoException);
    inexact.CancelUpdate();
    EXPECT_THROW(inexact.Delete(), CDaoException);

    LooseRow twin(&database, true);
    twin.Open();
    twin.Edit();
    twin.m_poznamka = QStringLiteral("y");
    try {
        twin.Update();
        FAIL() << "a record write that changed two rows must fail";
    } catch (const CDaoException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("2 rows")));
    }
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM LOOSE WHERE poznamka='x'").toInt(),
              0);
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM LOOSE").toInt(), 3);
}

TEST_F(OdbcRecordsetTest, OpensWithoutBracketsAndWritesThroughTheDriver)
{
    ASSERT_TRUE(database.IsOpen());
    EXPECT_NE(database.GetOdbcHandle(), nullptr);
    CDaoTestRow rs(&database);
    rs.m_strFilter = CDaoSqlText(QStringLiteral("[firma_id]="));
    rs.m_strFilter.appendValue(5);
    rs.Open(CDaoODBCRecordset::dbOpenSnapshot);
    EXPECT_EQ(rs.GetSQL().text(),
              "SELECT id,firma_id,kod,druh,flag,castka,suma,datum,nazev,poznamka,data FROM "
              "TEST_ROW WHERE firma_id=?   ");
    // The server kinds open every recordset as an updatable cursor, snapshots too.
    rs.AddNew();
    rs.m_id = 41;
    rs.m_firma_id = 5;
    rs.m_nazev = QStringLiteral("a");
    rs.Update();
    rs.Requery();
    ASSERT_EQ(rs.GetRecordCount(), 1);
    rs.Edit();
    rs.m_nazev = QStringLiteral("b");
    rs.Update();
    rs.Requery();
    EXPECT_EQ(rs.m_nazev, "b");
    EXPECT_EQ(rs.m_id, 41);
}

TEST_F(OdbcRecordsetTest, LowerCaseSelectIsACompleteStatement)
{
    CDaoODBCRecordset rs(&database);
    rs.m_strFilter = CDaoSqlText(QStringLiteral("1=0"));
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, "select [firma_id] from [TEST_ROW]"_sql);
    EXPECT_EQ(rs.GetSQL().text(), "select firma_id from TEST_ROW WHERE 1=0   ");
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(OdbcRecordsetTest, FailedOpenShowsTheStatementAndFailedCallsAreSkipped)
{
    CDaoODBCRecordset broken(&database);
    EXPECT_THROW(broken.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
                             "SELECT nothing FROM [NO_TABLE]"_sql),
                 CDaoException);
    ASSERT_EQ(handler.statements.size(), 1);
    EXPECT_EQ(handler.statements[0], "SELECT nothing FROM NO_TABLE   ");

    CDaoTestRow rs(&database);
    rs.Open();
    rs.AddNew();
    rs.SetFieldNull(&rs.m_firma_id); // NOT NULL: the driver's call fails
    EXPECT_FALSE(rs.UpdateSkipOdbcFailure());
    EXPECT_TRUE(handler.errors.isEmpty());
    rs.AddNew();
    rs.SetFieldNull(&rs.m_firma_id);
    EXPECT_FALSE(rs.UpdateChecked());
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(handler.errors[0].errorText.contains(QLatin1String("ERROR(3146)")));
}

TEST_F(RecordsetTest, NullConventionsOfBoundMembers)
{
    const qint32 id = addRow(1, 10, QStringLiteral("a"));
    CDaoZulpasSQL sql;
    CDaoTestRow rs(&database);
    rs.Open();
    rs.Edit();
    sql.SetShortOrNull(rs, rs.m_kod, 0, 0);
    sql.SetLongOrNull(rs, rs.m_firma_id, 3, 0);
    sql.SetDoubleOrNull(rs, rs.m_castka, 0.0, -1.0);
    EXPECT_TRUE(rs.IsFieldNull(&rs.m_kod));
    EXPECT_EQ(sql.GetShortOrDefault(rs, rs.m_kod, -7), -7);
    EXPECT_EQ(sql.GetLongOrDefault(rs, rs.m_firma_id, -7), 3);
    rs.Update();
    SideConnection side(path);
    EXPECT_TRUE(
        side.value(QStringLiteral("SELECT kod FROM TEST_ROW WHERE id=%1").arg(id)).isNull());
    EXPECT_EQ(side.value("SELECT firma_id FROM TEST_ROW").toInt(), 3);
    EXPECT_EQ(side.value("SELECT castka FROM TEST_ROW").toDouble(), 0.0);
}

TEST_F(RecordsetTest, AddNewWithIdWithoutAddOnlyOpens)
{
    CDaoTestRow rs(&database);
    EXPECT_EQ(rs.AddNewWithId(true, false, &database, 1, rs.m_id), 0);
    EXPECT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.GetEditMode(), CDaoODBCRecordset::dbEditNone);
}

TEST_F(RecordsetTest, SortOrdersNameColumnsOnly)
{
    addRow(1, 2, QStringLiteral("b"));
    addRow(1, 1, QStringLiteral("a"));
    CDaoTestRow rs(&database);
    rs.m_strSort = QStringLiteral("[kod] DESC, TEST_ROW.nazev");
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_nazev, "b");
    rs.Close();

    const char* const refused[] = {"nazev; DELETE FROM TEST_ROW", "(SELECT 1)", "kod DESC --",
                                   "nazev, 1=1"};
    for (const char* sort : refused) {
        SCOPED_TRACE(sort);
        CDaoTestRow other(&database);
        other.m_strSort = QString::fromUtf8(sort);
        EXPECT_THROW(other.Open(), CDaoException);
    }
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM TEST_ROW").toInt(), 2);
}

// Statements are prepared once and run again; a statement that has been read must not keep the
// connection in its old read snapshot, or the next statement would miss another program's write.
TEST_F(RecordsetTest, ReusedStatementsSeeWritesOfAnotherProgram)
{
    const qint32 id = addRow(1, 10, QStringLiteral("a"));
    SideConnection side(path);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CDaoTestRow first(&database);
        first.m_strFilter = CDaoSqlText(QStringLiteral("[firma_id]=1"));
        first.Open();
        ASSERT_FALSE(first.IsEOF());
        side.exec(QStringLiteral("UPDATE TEST_ROW SET kod=%1 WHERE id=%2").arg(20 + round).arg(id));
        CDaoTestRow second(&database);
        second.m_strFilter = CDaoSqlText(QStringLiteral("[kod]>0"));
        second.Open();
        ASSERT_FALSE(second.IsEOF());
        EXPECT_EQ(second.m_kod, 20 + round);
        // Our own write through a reused statement reaches the other program at once.
        second.Edit();
        second.m_nazev = QStringLiteral("n%1").arg(round);
        second.Update();
        EXPECT_EQ(
            side.value(QStringLiteral("SELECT nazev FROM TEST_ROW WHERE id=%1").arg(id)).toString(),
            QStringLiteral("n%1").arg(round));
    }
}

TEST_F(RecordsetTest, TheStatementCacheKeepsWhatIsUsedAndDropsWhatWasUsedLongestAgo)
{
    const auto run = [this](const QString& text) {
        QSqlQuery& query = database.RunPrepared(CDaoSqlText(text));
        const bool read = query.next();
        CDaoODBCDatabase::Finish(query);
        return read;
    };
    const QString often = QStringLiteral("SELECT count(*) FROM TEST_ROW");
    ASSERT_TRUE(run(often));
    // Three times as many other statements as the cache holds, the busy one among them.
    for (int i = 0; i < 768; ++i) {
        ASSERT_TRUE(run(QStringLiteral("SELECT %1").arg(i)));
        if (i % 50 == 0) {
            ASSERT_TRUE(run(often));
        }
    }
    EXPECT_EQ(database.GetPrepareCount(), 1 + 768) << "the busy statement was prepared again";
    // The latest 256 are still there; the first of the others went long ago.
    ASSERT_TRUE(run(QStringLiteral("SELECT 767")));
    EXPECT_EQ(database.GetPrepareCount(), 1 + 768);
    ASSERT_TRUE(run(QStringLiteral("SELECT 0")));
    EXPECT_EQ(database.GetPrepareCount(), 1 + 768 + 1);
}
