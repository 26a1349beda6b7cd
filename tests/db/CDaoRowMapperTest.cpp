/*
 * Drives the row mapper on a database made afresh for each test and checks what it writes, selects
 * and reports. Column names and values go in as CDaoRowValues or CDaoRowFilter; the recordset
 * passed along gives the table and, for loads, receives each row. Many writes are checked through
 * a second connection to the same file, which sees committed rows only, so a test commits before
 * it looks there. Counters of prepared and executed statements show when a statement is used
 * again. The last test saves, loads and deletes through the data object itself over ODBC.
 */
#include "db/CDaoRowMapper.h"

#include "DaoTestSupport.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"

#include <functional>
#include <vector>

namespace {

class RowMapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = createDataSet(folder);
        settings.name = path;
        data.SetSettings(&settings);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
    }

    // The ids of the rows the filter selects, in id order.
    QList<qint32> ids(const CDaoRowFilter& filter)
    {
        CDaoTestRow rs(&data.GetDatabase());
        QList<qint32> result;
        // Load fills rs row by row and calls back for each, so the id has to be taken inside the
        // callback.
        mapper.Load(rs, filter, QStringLiteral("[id]"), [&] { result.append(rs.m_id); });
        return result;
    }

    // The values stand in the order id, firma_id, kod, nazev, datum. They are written by a
    // connection of their own, and SQLite lets one connection write at a time, so data must hold
    // no open write transaction here.
    void rows(const QString& values)
    {
        SideConnection(path).exec(
            QStringLiteral("INSERT INTO TEST_ROW (id, firma_id, kod, nazev, datum) VALUES ") +
            values);
    }

    // Declared in the order of their dependence: celek owns the object data refers to, and mapper
    // works on data. Destruction runs backwards, so celek goes before settings, path and the
    // folder with the database file.
    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    CDaoRowMapper mapper{data};
};

CDaoRowValues key(qint32 id)
{
    return CDaoRowValues().Long("id", id).Long("firma_id", 1);
}

TEST_F(RowMapperTest, SaveInsertsFirstAndUpdatesSecond)
{
    // The writes take the recordset for its table alone: it has no database and is not opened
    // here.
    CDaoTestRow table(nullptr);
    data.GetTransScope().AddTransRef();
    mapper.Save(table, key(7),
                CDaoRowValues().Short("kod", 3).Text("nazev", "Mzda").Double("castka", 1.5));
    // The second save leaves out castka, so its 1.5 stays, and the empty nazev is stored as NULL.
    mapper.Save(table, key(7), CDaoRowValues().Short("kod", 4).Text("nazev", ""));
    data.GetTransScope().CommitTrans();

    SideConnection side(path);
    EXPECT_EQ(side.value("SELECT count(*) FROM TEST_ROW").toInt(), 1);
    EXPECT_EQ(side.value("SELECT kod FROM TEST_ROW WHERE id=7").toInt(), 4);
    EXPECT_TRUE(side.value("SELECT nazev FROM TEST_ROW WHERE id=7").isNull());
    EXPECT_EQ(side.value("SELECT castka FROM TEST_ROW WHERE id=7").toDouble(), 1.5);
}

TEST_F(RowMapperTest, TextsAreCutToTheirWidthAndStayParameters)
{
    CDaoTestRow table(nullptr);
    // The first ten characters end inside DROP. The apostrophe would end a quoted literal, so its
    // arriving intact shows that the text was bound.
    mapper.Insert(table, key(1), CDaoRowValues().Text("nazev", "O'Neil; DROP TABLE x", 10));
    data.GetTransScope().AddTransRef();
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT nazev FROM TEST_ROW").toString(), "O'Neil; DR");
}

// A column named again by the same characters, changed meanwhile, is the column it names now.
TEST_F(RowMapperTest, AColumnNameChangedInPlaceNamesItsNewColumn)
{
    CDaoTestRow table(nullptr);
    QString sloupec = QStringLiteral("druh");
    // The literal's characters are constant data; detach gives the string a buffer of its own,
    // which a replacement of equal length can change without moving. The ASSERT below confirms
    // that the address stayed, without which the test would prove nothing.
    sloupec.detach();
    const QChar* znaky = sloupec.constData();
    data.GetTransScope().AddTransRef();
    mapper.Insert(table, key(1), CDaoRowValues().Short(sloupec, 5));
    sloupec.replace(0, 4, QStringLiteral("suma"));
    ASSERT_EQ(sloupec.constData(), znaky);
    // A name looked up by its address alone would send 7 to druh and leave suma NULL, and the
    // joined text would then be NULL instead of 5/7.
    mapper.Update(table, key(1), CDaoRowValues().Short(sloupec, 7));
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT druh || '/' || suma FROM TEST_ROW").toString(),
              "5/7");
}

TEST_F(RowMapperTest, TheWritesOfEveryRowRunOnTheStatementsPreparedForTheFirst)
{
    CDaoTestRow table(nullptr);
    data.GetTransScope().AddTransRef();
    // The first save of an id inserts and the second updates, with fewer columns, so one call gets
    // both statements prepared. With ids 0 and -4 also run, a number written into the statement's
    // text or a special form for zero would raise the prepare count.
    const auto saveTwice = [&](qint32 id) {
        mapper.Save(table, key(id), CDaoRowValues().Short("kod", qint16(id)).Text("nazev", "n"));
        mapper.Save(table, key(id), CDaoRowValues().Short("kod", qint16(10 * id)));
    };
    saveTwice(1);
    const qint64 prepared = data.GetDatabase().GetPrepareCount();
    for (const qint32 id : {2, 3, 0, -4})
        saveTwice(id);
    mapper.Delete(table, CDaoRowFilter(key(3)));
    mapper.Delete(table, CDaoRowFilter(key(-4)));
    EXPECT_EQ(data.GetDatabase().GetPrepareCount(), prepared + 1) << "only the delete is new";
    data.GetTransScope().CommitTrans();

    SideConnection side(path);
    EXPECT_EQ(side.value("SELECT group_concat(id || ':' || kod, ' ') FROM "
                         "(SELECT id, kod FROM TEST_ROW ORDER BY id)")
                  .toString(),
              "0:0 1:10 2:20");
    EXPECT_EQ(ids(CDaoRowFilter(CDaoRowValues().Long("firma_id", 1))), QList<qint32>({0, 1, 2}));
}

// Dates are bound like numbers: rows of different dates share one prepared statement, and the
// stored text is the ISO date a literal would have written.
TEST_F(RowMapperTest, RowsOfDifferentDatesRunOnOneStatement)
{
    CDaoTestRow table(nullptr);
    data.GetTransScope().AddTransRef();
    // The first row is inserted and then updated, so both statements are prepared.
    mapper.Save(table, key(1), CDaoRowValues().Date("datum", COleDateTime(2010, 1, 15, 0, 0, 0)));
    mapper.Save(table, key(1), CDaoRowValues().Date("datum", COleDateTime(2010, 1, 16, 0, 0, 0)));
    const qint64 prepared = data.GetDatabase().GetPrepareCount();
    mapper.Save(table, key(2), CDaoRowValues().Date("datum", COleDateTime(2010, 3, 1, 0, 0, 0)));
    mapper.Save(table, key(2), CDaoRowValues().Date("datum", COleDateTime(2010, 2, 28, 0, 0, 0)));
    mapper.Save(table, key(1), CDaoRowValues().Date("datum", COleDateTime(2011, 12, 1, 0, 0, 0)));
    EXPECT_EQ(data.GetDatabase().GetPrepareCount(), prepared);
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path)
                  .value("SELECT group_concat(id || ':' || datum, ' ') FROM "
                         "(SELECT id, datum FROM TEST_ROW ORDER BY id)")
                  .toString(),
              "1:2011-12-01 2:2010-02-28");
    const COleDateTime unor(2010, 2, 28, 0, 0, 0);
    EXPECT_EQ(ids(CDaoRowFilter().MinDate("datum", unor)), QList<qint32>({1, 2}));
}

TEST_F(RowMapperTest, FiltersSelectTheExpectedRows)
{
    // Row 3 has no date, and a comparison with NULL is not true, so a date filter leaves it out;
    // row 2 lies on the bound feb and is in.
    rows("(1, 1, 0, NULL, '2009-01-31'), (2, 1, 5, 'a', '2009-02-01'), (3, 1, 9, 'b', NULL), "
         "(4, 2, 0, 'a', '2009-03-01')");
    const COleDateTime feb(2009, 2, 1, 0, 0, 0);
    struct Case
    {
        const char* name;
        CDaoRowFilter filter;
        QList<qint32> expected;
    };
    // With bounds 9 and 1 SQL's BETWEEN would find nothing; the filter takes them in either order
    // and finds kod 5 and 9. An empty text looks for NULL, the form in which Save stores it.
    const Case cases[] = {
        {"zero compared as =0", CDaoRowValues().Short("kod", 0), {1, 4}},
        {"empty text is NULL", CDaoRowValues().Long("firma_id", 1).Text("nazev", ""), {1}},
        {"key and more",
         CDaoRowFilter(CDaoRowValues().Long("firma_id", 1)).MinShort("kod", 1),
         {2, 3}},
        {"not", CDaoRowFilter().NotLong("firma_id", 1), {4}},
        {"range", CDaoRowFilter().BetweenLong("kod", 9, 1), {2, 3}},
        {"range of one", CDaoRowFilter().BetweenLong("kod", 5, 5), {2}},
        {"dates from", CDaoRowFilter().MinDate("datum", feb), {2, 4}},
        {"no filter", CDaoRowFilter(), {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(c.filter), c.expected);
        CDaoTestRow table(nullptr);
        EXPECT_EQ(mapper.Count(table, c.filter), c.expected.size());
        CDaoTestRow rs(&data.GetDatabase());
        EXPECT_EQ(mapper.Exists(rs, c.filter), c.expected.isEmpty() ? 0 : 1);
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(RowMapperTest, TheNumbersOfAColumnAreThoseTheOpenOfTheFilterGives)
{
    rows("(7, 3, 2, 'a', NULL), (4, 1, 2, 'b', NULL), (9, 3, 5, 'c', NULL), (5, 3, 2, 'd', NULL)");
    const auto nactene = [&](const CDaoRowFilter& filter, bool firmy) {
        CDaoTestRow rs(&data.GetDatabase());
        std::vector<qint32> result;
        mapper.Load(rs, filter, {}, [&] { result.push_back(firmy ? rs.m_firma_id : rs.m_id); });
        return result;
    };
    // The reference to a member of rs tells Cisla which column to read; the numbers come back in
    // the vector. With jenPrvni it holds at most one.
    const auto cisla = [&](const CDaoRowFilter& filter, bool firmy, bool jenPrvni) {
        CDaoTestRow rs(&data.GetDatabase());
        const qint64 pred = data.GetDatabase().GetStatementCount();
        std::vector<qint32> result =
            mapper.Cisla(rs, filter, firmy ? rs.m_firma_id : rs.m_id, jenPrvni);
        // One select, and the recordset left closed.
        EXPECT_EQ(data.GetDatabase().GetStatementCount() - pred, 1);
        EXPECT_FALSE(rs.IsOpen());
        return result;
    };
    const CDaoRowFilter kod2 = CDaoRowValues().Short("kod", 2);
    // The rows in the table's order, the ids' (the select is composed once before).
    EXPECT_EQ(nactene(kod2, false), std::vector<qint32>({4, 5, 7}));
    EXPECT_EQ(cisla(kod2, false, false), std::vector<qint32>({4, 5, 7}));
    EXPECT_EQ(cisla(kod2, false, true), std::vector<qint32>({4}));
    // Rows 4, 5 and 7 belong to firms 1, 3 and 3: a number repeated in the rows is repeated in the
    // result.
    EXPECT_EQ(cisla(kod2, true, false), std::vector<qint32>({1, 3, 3}));
    EXPECT_EQ(
        cisla(CDaoRowFilter(CDaoRowValues().Long("firma_id", 3)).NotLong("id", 5), false, true),
        std::vector<qint32>({7}));
    EXPECT_TRUE(cisla(CDaoRowValues().Short("kod", 8), false, true).empty());

    EXPECT_TRUE(handler.errors.isEmpty());

    // A number the member cannot hold is refused as the open of the recordset refuses it:
    // shown once and passed on. The row's other columns still read.
    rows("(6, 5000000000, 8, 'e', NULL)");
    // 5000000000 is past 2147483647, the most a qint32 holds, though the column stores it. Asking
    // for the firm throws, while asking for the id of the same row gives 6.
    const CDaoRowFilter kod8 = CDaoRowValues().Short("kod", 8);
    CDaoTestRow rs(&data.GetDatabase());
    EXPECT_THROW(nactene(kod8, true), CDaoException);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_THROW(mapper.Cisla(rs, kod8, rs.m_firma_id, false), CDaoException);
    EXPECT_EQ(handler.errors.size(), 2);
    EXPECT_EQ(mapper.Cisla(rs, kod8, rs.m_id, false), std::vector<qint32>({6}));

    // A failing select is shown once and passed on, as a failing open is.
    EXPECT_THROW(mapper.Cisla(rs, CDaoRowValues().Long("missing", 1), rs.m_id, true),
                 CDaoException);
    EXPECT_EQ(handler.errors.size(), 3);
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(RowMapperTest, UpdateAndDeleteOfNoRowChangeNothing)
{
    rows("(1, 1, 2, 'a', NULL)");
    CDaoTestRow table(nullptr);
    mapper.Update(table, key(9), CDaoRowValues().Short("kod", 7));
    mapper.Delete(table, key(9));
    // A filter need not name the key: firma_id 1 and kod 2 find row 1 and remove it. The two calls
    // before named id 9 and found nothing; unlike Save, Update does not insert a missing row.
    mapper.Delete(table, CDaoRowValues().Long("firma_id", 1).Short("kod", 2));
    EXPECT_TRUE(ids(CDaoRowFilter()).isEmpty());
    // rows() can put id 1 back only once the delete is committed, since it writes through another
    // connection; after this pair no transaction is open.
    data.GetTransScope().AddTransRef();
    data.GetTransScope().CommitTrans();
    rows("(1, 1, 2, 'a', NULL)");
    mapper.Update(table, key(1), CDaoRowValues().Short("kod", 7));
    QList<qint32> seen;
    CDaoTestRow rs(&data.GetDatabase());
    mapper.Load(rs, key(1), {}, [&] { seen.append(rs.m_kod); });
    EXPECT_EQ(seen, QList<qint32>({7}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(RowMapperTest, AFailureInTheMiddleOfASaveLeavesTheDatabaseAsItWas)
{
    rows("(1, 1, 2, 'a', NULL)");
    CDaoTestRow table(nullptr);
    CDaoTransactionScope& scope = data.GetTransScope();
    scope.AddTransRef();
    mapper.Save(table, key(1), CDaoRowValues().Short("kod", 3));
    // Neither save is committed when the third fails, so row 1 has to return from kod 3 to 2 and
    // row 2 has to vanish.
    mapper.Save(table, key(2), CDaoRowValues().Short("kod", 4));
    // firma_id is NOT NULL: the third row cannot be written.
    EXPECT_THROW(mapper.Save(table, CDaoRowValues().Long("id", 3),
                             CDaoRowValues().LongOrNull("firma_id", 0)),
                 CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    // The failed write has already ended the transaction: the depth is 0 although the test called
    // neither a commit nor a rollback. Such a write throws CDaoProgramEnd and counts a program
    // end, where the failed reads in these tests throw CDaoException and count none.
    EXPECT_EQ(scope.GetDepth(), 0);
    SideConnection side(path);
    EXPECT_EQ(side.value("SELECT count(*) FROM TEST_ROW").toInt(), 1);
    EXPECT_EQ(side.value("SELECT kod FROM TEST_ROW WHERE id=1").toInt(), 2);
}

TEST_F(RowMapperTest, AFailedReadIsShownAndPassedOn)
{
    CDaoTestRow rs(&data.GetDatabase());
    bool called = false;
    EXPECT_THROW(mapper.Load(rs, CDaoRowValues().Long("missing", 1), {}, [&] { called = true; }),
                 CDaoException);
    EXPECT_FALSE(called);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.programEnds, 0);
}

} // namespace

#include "db/StavRows.h"
#include "db/recordsets/NewDataSet.h"

namespace {

// The same shapes on the SQL Server kind, through the driver manager and the SQLite3 ODBC
// driver, on a data set made by the schema.
TEST(RowMapperOdbc, SaveCountAndDeleteThroughTheDriverManager)
{
    OdbcDataSet dataSet(CreateDataSetDatabase);
    // A fatal failure inside Open would only return from Open; this macro also stops the test.
    ASSERT_NO_FATAL_FAILURE(dataSet.Open());
    CDaoZulpasDataPrihlaseni& data = dataSet.data;
    const QString& path = dataSet.path;

    // Dates are left empty: the SQL Server dialect writes them in the server's own form.
    CDaoStavMesRow mes;
    mes.mesic = 903;
    mes.informace = 5;
    data.GetTransScope().AddTransRef();
    data.SaveStavMes(1, mes);
    mes.informace = 6;
    // The same row saved again, changed only in informace, has to update: one row stays, with 6
    // and not 5.
    data.SaveStavMes(1, mes);
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM STAV_MES").toInt(), 1);
    EXPECT_EQ(SideConnection(path).value("SELECT informace FROM STAV_MES").toInt(), 6);

    std::vector<CDaoStavMesRow> mesice;
    std::vector<CDaoStavDanRow> dane;
    EXPECT_EQ(data.LoadStavMes(1, mesice, dane), 1);
    ASSERT_EQ(mesice.size(), 1u);
    EXPECT_EQ(mesice[0], mes);

    data.GetTransScope().AddTransRef();
    data.DeleteStavMes(1, mes);
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM STAV_MES").toInt(), 0);
    EXPECT_TRUE(dataSet.handler.errors.isEmpty());
}

} // namespace
