/*
 * Checks how budget rows are saved, loaded and deleted, and how FillRozpocetList turns them into
 * list lines. Two helpers build the rows: one sets what is stored, the other adds the cost-object
 * details that the list needs. The fixture puts value labels and change codes into UZIV_CISELNIK,
 * and these decide which columns a line gets. The list tests then pass rows straight to the fill,
 * without storing them first, and read the cells back by row and column.
 */
#include "KonfiguraceTestSupport.h"
#include "common/CListRows.h"
#include "common/Datum.h"
#include "db/StavRows.h"

namespace {

// The five codes differ, so the image of a line tells which argument of the fill it came from.
constexpr int kObrazek = 0, kObrazekN = 1, kObrazekD = 2, kObrazekE = 3, kObrazekF = 4;

// Value n sits at index n - 1 of rozp_data, so hodnota4 goes to index 3.
CDaoStredRozpocetRow radek(qint32 id, qint32 objekt, quint16 rok, quint16 zmena, qint32 hodnota1,
                           qint32 hodnota4)
{
    CDaoStredRozpocetRow r;
    r.rozpocet_id = id;
    r.strcinzak_id = objekt;
    r.rok = rok;
    r.datum = datum(rok, 2, 1);
    r.druh = 1;
    r.zmena_kod = zmena;
    r.rozp_data[0] = hodnota1;
    r.rozp_data[3] = hodnota4;
    // Value 15 has no label in the fixture. It differs from row to row and has to survive a save,
    // yet takes no column in the list.
    r.rozp_data[14] = -id;
    // The line break lets the list tests see the note joined into one line with "; ".
    r.poznamka = QStringLiteral("první\r\ndruhá");
    return r;
}

// As the budget table holds the rows: with their cost object looked up.
CDaoStredRozpocetRow sObjektem(CDaoStredRozpocetRow r, quint8 druh, const QString& nazev)
{
    r.strcinzak_druh = druh;
    r.strcinzak_nazev = nazev;
    r.platnost_od = datum(2005, 1, 1);
    // An open end of validity shows as an empty cell in column 3.
    r.platnost_do = InitDatumNull();
    return r;
}

class RozpocetTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        KonfiguraceTest::SetUp();
        // Labels of the values 1 and 4 are active, of value 2 cancelled; two change codes.
        exec("INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text, zruseno) "
             "VALUES (1, 4865, 19, 'Limit', 0), (1, 4866, 19, 'Zrušená', 1), "
             "(1, 4868, 19, 'Počet', 0), (1, 5121, 20, 'Úprava', 0), "
             "(1, 5122, 20, 'Přesun', 0)");
    }

    QString cell(int row, int column) const { return list.Text(row, column); }
    int image(int row) const { return list.Image(row); }

    // The period is March 2009 while the rows are dated 1 February, so a row is picked by its year
    // and not by its month.
    int fill(const std::vector<CDaoStredRozpocetRow>& rows, int mode)
    {
        return data.FillRozpocetList(&list, 1, rows, CAoObdobi(3, 2009), mode, kObrazek, kObrazekN,
                                     kObrazekD, kObrazekE, kObrazekF);
    }

    CListRows list{20};
};

TEST_F(RozpocetTest, RowsRoundTripThroughSaveAndLoad)
{
    CDaoStredRozpocetRow r = radek(11, 10, 2009, 5121, 1500, 100);
    r.strcinzak_druh = 100;
    data.SaveStredRozpocet(1, r);
    data.SaveStredRozpocet(1, radek(12, 10, 2009, 0, 0, 0));
    r.poznamka.clear();
    r.rozp_data[7] = 8;
    // Saving id 11 again replaces its row: the count stays at 2, and the emptied note is stored as
    // NULL.
    data.SaveStredRozpocet(1, r);
    EXPECT_EQ(count("STRED_ROZPOCET"), 2);
    EXPECT_TRUE(value("SELECT poznamka FROM STRED_ROZPOCET WHERE rozpocet_id=11").isNull());
    EXPECT_EQ(value("SELECT strcinzak_druh FROM STRED_ROZPOCET WHERE rozpocet_id=11").toInt(), 100);

    // The row with id 99 is there before the load and must be gone after it, since loading
    // replaces the contents of the vector.
    std::vector<CDaoStredRozpocetRow> nactene{radek(99, 1, 2000, 0, 0, 0)};
    data.LoadStredRozpocet(1, nactene);
    ASSERT_EQ(nactene.size(), 2u);
    // The stored kind is not read: the record takes it from its cost object.
    r.strcinzak_druh = 0;
    // The order of the loaded rows is not assumed, so the row with id 11 is looked for in both
    // places.
    EXPECT_EQ(nactene[0].rozpocet_id == 11 ? nactene[0] : nactene[1], r);

    data.DeleteStredRozpocet(1, r);
    EXPECT_EQ(count("STRED_ROZPOCET"), 1);
}

TEST_F(RozpocetTest, DetailListShowsTheNameOnceAndThenTheChangeCodes)
{
    const QString nazev = QStringLiteral("Středisko A");
    const std::vector<CDaoStredRozpocetRow> rows = {
        sObjektem(radek(1, 10, 2009, 5121, 1500, 100), 100, nazev),
        sObjektem(radek(2, 10, 2008, 5121, 1, 1), 100, nazev), // another year: not shown
        sObjektem(radek(3, 10, 2009, 5122, 0, 250), 100, nazev),
        sObjektem(radek(4, 10, 2009, 5121, -2000, 0), 100, nazev),
        sObjektem(radek(5, 20, 2009, 0, 0, 7), 110, QStringLiteral("Zdroj")),
    };
    ASSERT_EQ(fill(rows, 1), 4);
    ASSERT_EQ(list.RowCount(), 4);
    EXPECT_EQ(cell(0, 0), nazev);
    // The kind of the cost object picks the image on its first line: 100 gives D, 101 E, 102 F,
    // and 110 gives N. Further lines of the same object get kObrazek.
    EXPECT_EQ(image(0), kObrazekD);
    EXPECT_EQ(list.ItemData(0), 1);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Přesun"));
    EXPECT_EQ(image(1), kObrazek);
    EXPECT_EQ(cell(2, 0), QStringLiteral("Úprava"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("Zdroj"));
    EXPECT_EQ(image(3), kObrazekN);
    // Dates, then the values with an active label (1 and 4), then the note on one line.
    EXPECT_EQ(cell(0, 1), FormatDatum(datum(2009, 2, 1)));
    EXPECT_EQ(cell(0, 2), FormatDatum(datum(2005, 1, 1)));
    EXPECT_EQ(cell(0, 3), QString());
    // The cancelled label of value 2 leaves no gap: value 1 is in column 4 and value 4 follows in
    // column 5.
    EXPECT_EQ(cell(0, 4), QStringLiteral("1,500"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("100"));
    EXPECT_EQ(cell(0, 6), QStringLiteral("první; druhá"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("-2,000"));
    EXPECT_EQ(cell(0, 7), QString());
}

TEST_F(RozpocetTest, SummaryListAddsTheYearsValuesPerCostObject)
{
    const std::vector<CDaoStredRozpocetRow> rows = {
        sObjektem(radek(1, 10, 2009, 0, 1500, 100), 101, QStringLiteral("Činnost")),
        sObjektem(radek(2, 10, 2009, 0, 500, 250), 101, QStringLiteral("Činnost")),
        sObjektem(radek(3, 10, 2008, 0, 9000, 9000), 101, QStringLiteral("Činnost")),
        sObjektem(radek(4, 5, 2009, 0, 0, 1), 102, QStringLiteral("Zakázka")),
    };
    ASSERT_EQ(fill(rows, 2), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Zakázka")); // ascending cost-object id
    EXPECT_EQ(image(0), kObrazekF);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Činnost"));
    EXPECT_EQ(image(1), kObrazekE);
    EXPECT_EQ(list.ItemData(1), 1);
    // 1500 + 500 = 2,000 and 100 + 250 = 350; the 9000 of 2008 stays out of both sums.
    EXPECT_EQ(cell(1, 4), QStringLiteral("2,000"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("350"));
}

TEST_F(RozpocetTest, WithoutActiveLabelsARowHasFiveColumns)
{
    exec("UPDATE UZIV_CISELNIK SET zruseno=1");
    ASSERT_EQ(fill({sObjektem(radek(1, 10, 2009, 0, 1, 1), 100, QStringLiteral("A"))}, 1), 1);
    // Without value columns the note follows the three dates, in column 4 instead of 6.
    EXPECT_EQ(cell(0, 4), QStringLiteral("první; druhá"));
    EXPECT_EQ(cell(0, 5), QString());
    // Filling from no rows also clears the line left by the fill before.
    EXPECT_EQ(fill({}, 1), 0);
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(RozpocetTest, AListThatRefusesAColumnStopsTheFill)
{
    list = CListRows(5); // no room for the note
    const std::vector<CDaoStredRozpocetRow> rows = {
        sObjektem(radek(1, 10, 2009, 0, 1, 1), 100, QStringLiteral("A")),
        sObjektem(radek(2, 11, 2009, 0, 1, 1), 100, QStringLiteral("B"))};
    // The result is 0 although the first line stays in the list; the second cost object is not
    // reached.
    EXPECT_EQ(fill(rows, 1), 0);
    EXPECT_EQ(list.RowCount(), 1);
}

} // namespace
