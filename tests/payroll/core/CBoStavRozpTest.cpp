/*
 * Checks the budget rows of a firm as a list in memory and as the table STRED_ROZPOCET. A bool in
 * the changing calls decides whether the table is written too, and many tests mix both kinds of
 * call to tell the two states apart. A row refers to a cost object by id and takes its kind, name
 * and validity date from there. The tests cover numbering, sorting, removal, refused writes and
 * loading; most start from an empty firm, and only the last one opens it from stored rows.
 */
#include "payroll/core/CBoStavRozp.h"

#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

// SetFirma selects firm 1 without any budget rows in the list; a test that needs rows makes them
// itself.
class StavRozpTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
    }

    CBoStavRozp& rozp() { return CBoCasovyStav::ProgramovyStav()->GetStavRozp(); }

    // Creates a cost object and returns its id for hodnoty(). A budget row set with that id takes
    // over druh and nazev as its strcinzak_druh and strcinzak_nazev.
    qint32 stredisko(quint8 druh, const QString& nazev)
    {
        CDaoStredCinnZakHodnoty h;
        h.druh = druh;
        h.nazev = nazev;
        h.platnost_od = COleDateTime(2008, 1, 1, 0, 0, 0);
        const qint32 id = m_data.InsertStredCinnZak(false, 1, h);
        commit();
        return id;
    }

    // Fills the first and the last value of rozp_data. The array counts from 0 and the columns
    // from 1, so index 0 is rozp_data1 and index 14 is rozp_data15.
    static CAoStavRozp::Hodnoty hodnoty(qint32 stredisko, quint16 rok, quint8 druh = 0,
                                        qint32 prvni = 0)
    {
        CAoStavRozp::Hodnoty h;
        h.strcinzak_id = stredisko;
        h.rok = rok;
        h.datum = COleDateTime(rok, 1, 1, 0, 0, 0);
        h.druh = druh;
        h.rozp_data[0] = prvni;
        h.rozp_data[14] = 15;
        h.poznamka = QStringLiteral("pozn");
        return h;
    }

    // Counts rows of the table only; a row set without saving is not included. The condition is
    // pasted in as SQL text.
    int radky(const QString& podminka = QStringLiteral("1=1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM STRED_ROZPOCET WHERE firma_id=1 AND %1")
                         .arg(podminka))
            .toInt();
    }

    // Returns the keys in the order of the index, so that a test can compare the whole order at
    // once.
    std::vector<qint32> index()
    {
        std::vector<qint32> klice;
        for (const CAoStavRozp* r : rozp().GetList().GetIndex())
            klice.push_back(r->key);
        return klice;
    }
};

} // namespace

TEST_F(StavRozpTest, ANewRowTakesTheNextKeyAndTheCostObject)
{
    const qint32 stred = stredisko(100, QStringLiteral("Dílna"));
    rozp().SetRozp(false, 41, hodnoty(stred, 2010));
    // Key 0 asks for a new row. The next number comes from the list in memory, so 41, which was
    // never saved, still leads to 42.
    CAoStavRozp* novy = rozp().SetRozp(true, 0, hodnoty(stred, 2010, 1, 500));
    commit();
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->key, 42);
    EXPECT_EQ(novy->strcinzak_druh, 100);
    EXPECT_EQ(novy->strcinzak_nazev, "Dílna");
    EXPECT_EQ(novy->platnost_od.GetYear(), 2008);
    EXPECT_EQ(novy->stored, 1);
    EXPECT_EQ(radky(), 1); // the row set without saving stays in memory
    EXPECT_EQ(radky("rozpocet_id=42 AND strcinzak_druh=100 AND druh=1 AND rozp_data1=500 AND "
                    "rozp_data15=15 AND zmena_kod=5120 AND poznamka='pozn'"),
              1);

    // An existing key updates its row.
    rozp().SetRozp(true, 42, hodnoty(stred, 2011, 1, 700));
    commit();
    // The list holds 41 and 42: setting an existing key changes its row and adds none.
    EXPECT_EQ(rozp().GetList().GetCount(), 2u);
    EXPECT_EQ(radky("rozpocet_id=42 AND rok=2011 AND rozp_data1=700"), 1);
}

TEST_F(StavRozpTest, AnUnknownCostObjectIsKeptAsNone)
{
    CAoStavRozp row(7);
    row.strcinzak_nazev = QStringLiteral("dřívější");
    // No cost object has the id 999, so the id and the kind become 0 and the validity date null.
    // Only the name keeps what the row had before.
    row.SetRozpValues(false, hodnoty(999, 2010));
    EXPECT_EQ(row.strcinzak_id, 0);
    EXPECT_EQ(row.strcinzak_druh, 0);
    EXPECT_EQ(row.platnost_od.GetStatus(), COleDateTime::null);
    EXPECT_EQ(row.strcinzak_nazev, "dřívější");
    EXPECT_EQ(row.rok, 2010);
}

TEST_F(StavRozpTest, AddingZeroesStillWritesTheRow)
{
    CAoStavRozp* row = rozp().SetRozp(true, 0, hodnoty(0, 2010, 0, 100));
    commit();
    // Changes the note behind the back of the row in memory. Adding zeroes afterwards brings back
    // 'pozn', which shows that saving writes the whole row and not only the amounts.
    sql("UPDATE STRED_ROZPOCET SET poznamka='jinak' WHERE firma_id=1");
    row->AddRozpData(true, CAoStavRozp::Data{});
    commit();
    EXPECT_EQ(radky("poznamka='pozn'"), 1);

    CAoStavRozp::Data pricist{};
    pricist[0] = 25;
    pricist[14] = -15;
    row->AddRozpData(true, pricist);
    // Changed in memory only, so the table still has druh=0 after this commit. The next saving
    // call, ClearRozpData, writes it along with the zeroed amounts.
    row->SetRozpDruh(false, 1);
    commit();
    EXPECT_EQ(row->rozp_data[0], 125);
    EXPECT_EQ(radky("rozp_data1=125 AND rozp_data15=0 AND druh=0"), 1);
    row->ClearRozpData(true);
    commit();
    EXPECT_EQ(radky("rozp_data1=0 AND druh=1"), 1);

    // A sum beyond the 32-bit column is refused and changes nothing.
    CAoStavRozp::Data velke{};
    velke[0] = 2000000000;
    // The amounts were just cleared, so the first addition gives 2000000000 and fits. The second
    // would give 4000000000, above 2147483647, and throws before the value is changed.
    row->AddRozpData(false, velke);
    EXPECT_THROW(row->AddRozpData(false, velke), std::overflow_error);
    EXPECT_EQ(row->rozp_data[0], 2000000000);
}

TEST_F(StavRozpTest, OnlyChangeRowsOrALoneBaseRowCanBeRemoved)
{
    const qint32 stred = stredisko(100, QStringLiteral("Dílna"));
    // Row 1 is the base row of 2010 and row 2 its change row; row 3 is a base row alone in 2011.
    // The first argument of CanRemoveRozp is true for the change row and false for the base rows.
    rozp().SetRozp(true, 1, hodnoty(stred, 2010, 0));
    rozp().SetRozp(true, 2, hodnoty(stred, 2010, 1));
    rozp().SetRozp(true, 3, hodnoty(stred, 2011, 0));
    commit();
    EXPECT_EQ(rozp().CanRemoveRozp(true, 2010, stred, 2), 0);
    EXPECT_EQ(rozp().CanRemoveRozp(false, 2010, stred, 1), CBoStavRozp::kMaZmeny);
    EXPECT_EQ(rozp().CanRemoveRozp(false, 2011, stred, 3), 0);
    // The row with the given key is left out of the search: 2011 has only row 3 itself, while 2010
    // has row 2 beside row 1.
    EXPECT_TRUE(rozp().NoOtherRozp(2011, stred, 3));
    EXPECT_FALSE(rozp().NoOtherRozp(2010, stred, 1));
    EXPECT_TRUE(rozp().HasRozp(2011, stred));
    EXPECT_FALSE(rozp().HasRozp(2012, stred));

    EXPECT_EQ(rozp().RemoveRozp(1), CBoStavRozp::kMaZmeny);
    EXPECT_EQ(GetRozpZpravaText(CBoStavRozp::kMaZmeny),
              "K rušené položce existují ještě změnové položky, nelze ji zrušit!");
    EXPECT_EQ(radky(), 3);
    // The order matters: once change row 2 is gone, base row 1, refused above, can be removed as
    // well.
    EXPECT_EQ(rozp().RemoveRozp(2), 0);
    EXPECT_EQ(rozp().RemoveRozp(1), 0);
    EXPECT_EQ(radky(), 1);
    EXPECT_EQ(rozp().GetList().GetCount(), 1u);
    EXPECT_EQ(index(), std::vector<qint32>{3});
}

TEST_F(StavRozpTest, CollectingTheYears)
{
    rozp().SetRozp(false, 1, hodnoty(0, 2008));
    rozp().SetRozp(false, 2, hodnoty(0, 2010));
    rozp().SetRozp(false, 3, hodnoty(0, 0));
    std::map<quint16, QString> roky;
    // The years are filled without gaps up to the second argument, so 2009 appears although it has
    // no row. The row with year 0 adds no entry.
    rozp().CollectRozpYears(roky, 2010);
    std::vector<quint16> seznam;
    for (const auto& [rok, text] : roky) {
        seznam.push_back(rok);
        EXPECT_TRUE(text.isEmpty());
    }
    EXPECT_EQ(seznam, (std::vector<quint16>{2008, 2009, 2010}));
    roky.clear();
    // With 0 as the limit the same rows give two entries instead of three.
    rozp().CollectRozpYears(roky, 0);
    EXPECT_EQ(roky.size(), 2u);
}

TEST_F(StavRozpTest, TheIndexFollowsTheKeysOfStoredRows)
{
    const qint32 b = stredisko(100, QStringLiteral("B"));
    const qint32 a = stredisko(101, QStringLiteral("A"));
    rozp().SetRozp(false, 5, hodnoty(a, 2010));
    rozp().SetRozp(false, 2, hodnoty(b, 2009, 1));
    rozp().SetRozp(false, 9, hodnoty(0, 2011));
    // Key 0 becomes 9+1 = 10. The rows end up by key, whatever the order of the calls, the names
    // of the cost objects or the years.
    rozp().SetRozp(false, 0, hodnoty(b, 2008));
    EXPECT_EQ(index(), (std::vector<qint32>{2, 5, 9, 10}));
    std::vector<qint32> klice;
    for (const CAoStavRozp& r : rozp().GetList())
        klice.push_back(r.key);
    EXPECT_EQ(klice, (std::vector<qint32>{2, 5, 9, 10}));
}

TEST_F(StavRozpTest, CompleteRowsAreIndexedInTheDisplayOrder)
{
    // Sets the sort fields directly, so the order can be tested without cost objects in the
    // database.
    const auto radek = [](qint32 key, quint8 druhStrediska, const QString& nazev, quint8 druh,
                          const COleDateTime& datum) {
        CAoStavRozp r(key);
        r.strcinzak_druh = druhStrediska;
        r.strcinzak_nazev = nazev;
        r.druh = druh;
        r.datum = datum;
        return r;
    };
    const COleDateTime leden(2010, 1, 1, 0, 0, 0);
    const COleDateTime unor(2010, 2, 1, 0, 0, 0);
    CBoSezRozp list;
    list.InsertSorted(radek(7, 100, "B", 0, leden));
    list.InsertSorted(radek(3, 100, "B", 0, leden));
    list.InsertSorted(radek(1, 101, "A", 0, leden));
    list.InsertSorted(radek(4, 100, "a", 0, leden)); // lower case after upper case
    list.InsertSorted(radek(5, 100, "B", 1, leden));
    list.InsertSorted(radek(6, 100, "B", 0, InitDatumNull())); // an empty date first
    list.InsertSorted(radek(8, 100, "B", 0, unor));
    list.InsertSorted(radek(0, 100, "B", 0, leden)); // numbered 9
    std::vector<qint32> klice;
    for (const CAoStavRozp* r : list.GetIndex())
        klice.push_back(r->key);
    // The order goes by kind of cost object, name, druh, date and key. Row 1 is last for its kind
    // 101, although its name is A; row 4 follows the B rows by its name; row 5 has the druh 1 and
    // so comes after row 8 with its later date; 3, 7 and 9 differ in the key alone.
    EXPECT_EQ(klice, (std::vector<qint32>{6, 3, 7, 9, 8, 5, 4, 1}));

    // A row with key 0 sorts after the same row with a key.
    EXPECT_TRUE(radek(12, 100, "B", 0, leden) < radek(0, 100, "B", 0, leden));
    // Compared as plain numbers, 0 would come before 12; an unnumbered row counts as the last one
    // instead.
    EXPECT_FALSE(radek(0, 100, "B", 0, leden) < radek(12, 100, "B", 0, leden));
}

TEST_F(StavRozpTest, ResetCopyAndEquality)
{
    CAoStavRozp row(nullptr, 4, hodnoty(0, 2010, 1, 9));
    row.SetRozpExtra(false, COleDateTime(2010, 5, 5, 0, 0, 0), QStringLiteral("x"));
    CAoStavRozp kopie(row);
    EXPECT_EQ(kopie.extra_text, "x");
    EXPECT_TRUE(kopie == row);
    kopie.extra_text = QStringLiteral("y");
    EXPECT_TRUE(kopie == row); // the carried fields do not count
    kopie.rozp_data[3] = 1;
    EXPECT_FALSE(kopie == row);

    // The reset keeps the key and gives the other fields the values of a newly made row, which are
    // not all zero: zmena_kod is 5120 and extra_text is two line breaks.
    row.ResetRozp(false);
    EXPECT_EQ(row.key, 4);
    EXPECT_EQ(row.rok, 0);
    EXPECT_EQ(row.zmena_kod, 5120);
    EXPECT_EQ(row.rozp_data, CAoStavRozp::Data{});
    EXPECT_EQ(row.extra_text, "\r\n\r\n");
    EXPECT_EQ(row.datum.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(row == CAoStavRozp(4));
}

TEST_F(StavRozpTest, AFailedWriteLeavesTheCollectionAsItWas)
{
    // This row has to be saved before the triggers exist, since they refuse each later insert and
    // update of the table.
    rozp().SetRozp(true, 1, hodnoty(0, 2010, 0, 100));
    commit();
    sql("CREATE TRIGGER odmitnout_vlozeni BEFORE INSERT ON STRED_ROZPOCET "
        "BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END");
    sql("CREATE TRIGGER odmitnout_zmenu BEFORE UPDATE ON STRED_ROZPOCET "
        "BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END");
    // A new row whose insert is refused must not stay in the list, and a refused update must leave
    // the old values: row 1 still has 100 and 2010, not 300 and 2012. Each refusal reports one
    // error to the handler.
    EXPECT_THROW(rozp().SetRozp(true, 0, hodnoty(0, 2011)), CDaoProgramEnd);
    EXPECT_THROW(rozp().SetRozp(true, 1, hodnoty(0, 2012, 0, 300)), CDaoProgramEnd);
    EXPECT_EQ(m_handler.errors.size(), 2);
    m_handler.errors.clear();
    EXPECT_EQ(rozp().GetList().GetCount(), 1u);
    EXPECT_EQ(index(), std::vector<qint32>{1});
    EXPECT_EQ(rozp().GetList().Find(1)->rozp_data[0], 100);
    EXPECT_EQ(rozp().GetList().Find(1)->rok, 2010);
}

TEST_F(StavRozpTest, OpeningTheFirmLoadsTheBudgetsAndResetEmptiesThem)
{
    const qint32 stred = stredisko(102, QStringLiteral("Zakázka"));
    // The stored kind is 0 while the cost object has 102, so the test can tell which one the load
    // uses. Row 8 has no date, and row 4 belongs to firm 2 and must not be loaded.
    sql(QStringLiteral("INSERT INTO STRED_ROZPOCET (firma_id, rozpocet_id, strcinzak_id, "
                       "strcinzak_druh, rok, datum, druh, zmena_kod, rozp_data1, rozp_data15, "
                       "poznamka) VALUES (1, 3, %1, 0, 2010, '2010-01-01', 0, 5120, 10, 20, 'a'), "
                       "(1, 8, 0, 0, 2010, NULL, 1, 5121, 0, 0, ''), "
                       "(2, 4, 0, 0, 2010, NULL, 0, 5120, 0, 0, '')")
            .arg(stred));
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    ASSERT_EQ(rozp().GetList().GetCount(), 2u);
    const CAoStavRozp* row = rozp().GetList().Find(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->strcinzak_druh, 102); // from the cost object, not the stored column
    EXPECT_EQ(row->strcinzak_nazev, "Zakázka");
    EXPECT_EQ(row->rozp_data[14], 20);
    EXPECT_EQ(row->extra_text, "\r\n\r\n");
    // A loaded row has stored at 0, whereas a row just saved through SetRozp has 1.
    EXPECT_EQ(row->stored, 0);
    EXPECT_EQ(rozp().GetList().Find(8)->zmena_kod, 5121);
    EXPECT_EQ(radky(), 2); // loading writes nothing

    m_stav->ResetFirma();
    EXPECT_EQ(rozp().GetList().GetCount(), 0u);
}
