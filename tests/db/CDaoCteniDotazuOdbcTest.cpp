// A user's query on the SQL Server kind, through the driver manager and the SQLite3 ODBC driver
// on a data set made by the schema: whatever it writes is undone, a select without end stops at
// the row limit or when told to, and the connection serves the program as before afterwards.

#include "DaoTestSupport.h"
#include "db/CDaoCteniDotazu.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/recordsets/NewDataSet.h"

namespace {

const QString kBezKonce =
    QStringLiteral("SELECT x FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                   "SELECT x FROM c)");

class CteniDotazuOdbcTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(dataSet.Open()); }

    CDaoODBCDatabase& databaze() { return dataSet.data.GetDatabase(); }

    // Runs the statement as a report's query runs; the code of the failure, 0 when it ran.
    qint32 cist(const QString& sql, qint64 nejvice, std::function<bool()> zrusit = {},
                qsizetype* radku = nullptr)
    {
        try {
            CDaoODBCRecordset radky(&databaze());
            {
                const CDaoCteniDotazu cteni(databaze(), 1, nejvice, std::move(zrusit));
                radky.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(sql));
            }
            qsizetype pocet = 0;
            for (; !radky.IsEOF(); radky.MoveNext())
                ++pocet;
            if (radku)
                *radku = pocet;
            return 0;
        } catch (const CDaoException& chyba) {
            return chyba.GetFirstErrorCode();
        }
    }

    int pocetTabulek(const QString& nazev)
    {
        return SideConnection(dataSet.path)
            .value(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(nazev))
            .toInt();
    }

    OdbcDataSet dataSet{CreateDataSetDatabase};
};

} // namespace

// pragma_optimize creates SQLite's statistics table for an indexed table the statement used;
// the driver ignores the read-only access mode, yet the table is not there even after the
// program's next commit on the same connection, which writes as before.
TEST_F(CteniDotazuOdbcTest, WhatTheQueryWroteIsUndoneAndTheProgramWritesAfterwards)
{
    {
        SideConnection strana(dataSet.path);
        strana.exec(QStringLiteral("CREATE TABLE zkouska (a INTEGER)"));
        strana.exec(QStringLiteral("CREATE INDEX zkouska_i ON zkouska (a)"));
    }
    EXPECT_EQ(cist(QStringLiteral("SELECT (SELECT count(*) FROM zkouska WHERE a = 5) AS n, * "
                                  "FROM pragma_optimize(0x10002)"),
                   0),
              0);
    {
        // The driver tells whether it took the mode; this one keeps reading and writing.
        const CDaoCteniDotazu cteni(databaze(), 1, 0);
        EXPECT_FALSE(cteni.JeJenProCteniOvladacem());
    }

    CDaoZulpasDataPrihlaseni& data = dataSet.data;
    data.GetTransScope().AddTransRef();
    data.GetTransScope().BeginTrans();
    data.GetDatabase().ExecuteOnConnection(
        CDaoSqlText(QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) "
                                   "VALUES (1, 13, 'dvorak')")));
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(dataSet.path)
                  .value(QStringLiteral("SELECT count(*) FROM UZIVATEL WHERE uzivjmeno = 'dvorak'"))
                  .toInt(),
              1);
    EXPECT_EQ(pocetTabulek(QStringLiteral("sqlite_stat1")), 0);
    EXPECT_TRUE(dataSet.handler.errors.isEmpty());
}

// Rows without end stop at the limit (the driver reads a result whole when the statement runs,
// so without the limit the select would never come back); a select within it is read whole;
// told to stop, the reading stops between rows; afterwards selects have no limit again.
TEST_F(CteniDotazuOdbcTest, ASelectWithoutEndStopsAtTheRowLimitOrWhenToldTo)
{
    EXPECT_EQ(cist(kBezKonce, 1000), CDaoException::kRowLimit);
    qsizetype radku = 0;
    EXPECT_EQ(cist(kBezKonce + QStringLiteral(" LIMIT 1000"), 1000, {}, &radku), 0);
    EXPECT_EQ(radku, 1000);

    int dotazu = 0;
    EXPECT_EQ(cist(kBezKonce, 100000, [&dotazu] { return ++dotazu == 3; }),
              CDaoException::kCancelled);
    EXPECT_EQ(dotazu, 3);

    EXPECT_EQ(cist(kBezKonce + QStringLiteral(" LIMIT 5000"), 0, {}, &radku), 0);
    EXPECT_EQ(radku, 5000);
    EXPECT_EQ(databaze().GetNejviceRadku(), 0);
    EXPECT_FALSE(databaze().GetZrusitCteni());
}
