/*
 * Runs the ordered item list, SyncItems and the keyed row that owns such a list with the table
 * writes replaced by a log. The Db overrides of Item and Row append a short text to g_zapisy, and
 * most tests compare that log entry by entry, so both the kind of a write and its place in the
 * sequence count. An item's text also carries its parent's key, which shows the row handed down to
 * it. Holder adds the step that finds or creates a row by key.
 */
#include "payroll/core/CAoStavKeySez1.h"

#include "payroll/base/CBoSez1.h"
#include "payroll/core/CBoStavSez1One.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The table writes of the rows below, in the order they happened.
QStringList g_zapisy;

class Item : public CAoStavGenItem<qint32>
{
public:
    explicit Item(qint32 key = 0, int hodnota = 0) : CAoStavGenItem<qint32>(key), hodnota(hodnota)
    {
    }
    // Without hodnota here, item 2 with 21 against 20 would pass for unchanged and its update
    // would be missing from the sync test.
    bool operator==(const Item& o) const
    {
        return CAoStavGenItem<qint32>::operator==(o) && hodnota == o.hodnota;
    }
    void DbUpdate(const CAoStavMemItem* parent) override { zapis("U", parent); }
    void DbDelete(const CAoStavMemItem* parent) override { zapis("D", parent); }
    void DbInsert(const CAoStavMemItem* parent) override { zapis("I", parent); }
    void DbWrite(const CAoStavMemItem* parent) override { zapis("W", parent); }

    int hodnota = 0;

private:
    // Defined only after Row, because the dynamic_cast in it needs the complete type.
    void zapis(const char* op, const CAoStavMemItem* parent);
};

class Row : public CAoStavKeySez1<quint16, CBoSez1<Item>, Item, qint32>
{
public:
    explicit Row(quint16 key = 0) : CAoStavKeySez1(key) {}
    bool operator==(const Row& o) const { return CAoStavKeySez1::operator==(o) && x == o.x; }
    void DbUpdate(const CAoStavMemItem*) override
    {
        g_zapisy << QStringLiteral("U row%1").arg(key);
    }
    void DbDelete(const CAoStavMemItem*) override
    {
        g_zapisy << QStringLiteral("D row%1").arg(key);
    }
    void DbInsert(const CAoStavMemItem*) override
    {
        g_zapisy << QStringLiteral("I row%1").arg(key);
    }
    void DbWrite(const CAoStavMemItem*) override { g_zapisy << QStringLiteral("W row%1").arg(key); }
    void Reset(bool store, quint16 k, bool clear) override
    {
        ResetRow(*this, store, clear, [&] {
            key = k;
            x = 0;
        });
    }
    void SetX(bool store, int value)
    {
        ChangeStavKeyRow(*this, store, [&] { x = value; });
    }

    int x = 0;
};

void Item::zapis(const char* op, const CAoStavMemItem* parent)
{
    // A null parent, or one that is not a Row, is logged with key 0.
    const auto* row = dynamic_cast<const Row*>(parent);
    g_zapisy << QStringLiteral("%1 %2/%3").arg(op).arg(row ? row->key : 0).arg(key);
}

class Holder : public CBoStavSez1One<CBoSez1<Row>, Row, quint16>
{
public:
    Row* SetX(bool store, quint16 key, int x)
    {
        // The row setter gets the flag s that SetOrCreate hands over, not store, so SetOrCreate
        // decides whether the setter writes by itself. The holder test expects one write per
        // stored call.
        return SetOrCreate(store, key, [&](Row& row, bool s) { row.SetX(s, x); });
    }
};

QList<qint32> keys(const CBoSez1<Item>& list)
{
    QList<qint32> result;
    for (const Item& item : list)
        result << item.key;
    return result;
}

class StateRowTest : public ::testing::Test
{
protected:
    // The log outlives a single test, so entries of an earlier one would spoil the next
    // comparison.
    void SetUp() override { g_zapisy.clear(); }
};

} // namespace

TEST_F(StateRowTest, OrderedInsertionKeepsKeysUniqueAndAscending)
{
    CBoSez1<Item> list;
    EXPECT_EQ(list.Add(Item(0))->key, 1); // key 0 into an empty list becomes 1
    list.Add(Item(5, 50));
    list.Add(Item(3, 30));
    Item* existing = list.Add(Item(5, 99));
    EXPECT_EQ(existing->hodnota, 50); // the held row comes back unchanged
    EXPECT_EQ(keys(list), (QList<qint32>{1, 3, 5}));
    // Key 0 is numbered from the row before the place, i.e. the front here: 1 exists.
    EXPECT_EQ(list.Add(Item(0, 7))->hodnota, 0);
    // Five calls of Add leave three items: the second key 5 and the second key 0, numbered 1, both
    // met a key already held.
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.Find(3)->hodnota, 30);
    EXPECT_EQ(list.Find(4), nullptr);
}

TEST_F(StateRowTest, SyncWritesAddedRemovedAndChangedItemsInKeyOrder)
{
    CBoSez1<Item> stare;
    stare.Add(Item(1, 10));
    stare.Add(Item(2, 20));
    stare.Add(Item(4, 40));
    CBoSez1<Item> nove(stare);
    nove.Find(2)->hodnota = 21;
    // The list ascends by key, so the last item is the one with key 4.
    nove.Erase(std::prev(nove.end())); // 4 removed
    nove.Add(Item(3, 30));
    Row vlastnik(908);

    struct Case
    {
        SyncMode mode;
        QStringList expected;
    };
    const Case cases[] = {
        {SyncMode::All, {"U 908/2", "I 908/3", "D 908/4"}},
        {SyncMode::NoDeletions, {"U 908/2", "I 908/3"}},
        {SyncMode::DeletionsOnly, {"D 908/4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        g_zapisy.clear();
        // Fresh copies for each mode, so that whatever SyncItems does to its arguments cannot
        // reach the next case.
        CBoSez1<Item> a(nove), b(stare);
        SyncItems(a, b, &vlastnik, c.mode);
        EXPECT_EQ(g_zapisy, c.expected);
    }
}

TEST_F(StateRowTest, KeyedRowWritesItemsAroundItself)
{
    Row row(910);
    for (qint32 k : {1, 2, 3})
        row.items.Add(Item(k));
    // Items are deleted before their row and inserted after it, so in neither sequence does an
    // item stand without its row.
    row.Remove(nullptr);
    EXPECT_EQ(g_zapisy, (QStringList{"D 910/1", "D 910/2", "D 910/3", "D row910"}));
    // The flag is 1 after a removal too, so it does not tell whether the table still has the row.
    EXPECT_EQ(row.stored, 1);

    g_zapisy.clear();
    row.Add(nullptr);
    EXPECT_EQ(g_zapisy, (QStringList{"I row910", "I 910/1", "I 910/2", "I 910/3"}));
}

TEST_F(StateRowTest, SaveWithItemsAgainstOldCopy)
{
    Row row(911);
    row.items.Add(Item(1));
    row.items.Add(Item(2, 5));
    const Row old(row);
    row.items.Erase(row.items.begin());
    row.items.Add(Item(3));
    // Only items differ from the old copy, yet the row itself is updated as well, ahead of them.
    row.SaveWithItems(old, nullptr);
    // Item 2 is equal in both, so it is not written.
    EXPECT_EQ(g_zapisy, (QStringList{"U row911", "D 911/1", "I 911/3"}));

    // A copy starts unstored, so it differs from a written row.
    EXPECT_FALSE(Row(row) == row);
}

TEST_F(StateRowTest, HolderWritesOneUpdateOrOneInsertPerStoredChange)
{
    Holder holder;
    holder.SetX(false, 2010, 1);
    holder.SetX(false, 2008, 1);
    EXPECT_TRUE(g_zapisy.isEmpty());

    holder.SetX(true, 2009, 7);
    EXPECT_EQ(g_zapisy, QStringList{"I row2009"});
    g_zapisy.clear();
    holder.SetX(true, 2009, 8);
    EXPECT_EQ(g_zapisy, QStringList{"U row2009"});

    // The keys came in as 2010, 2008, 2009; the holder keeps them ascending.
    QList<quint16> roky;
    for (const Row& row : holder.GetList())
        roky << row.key;
    EXPECT_EQ(roky, (QList<quint16>{2008, 2009, 2010}));
    EXPECT_EQ(holder.Find(2009)->x, 8);
}

TEST_F(StateRowTest, ResetWithClearAndStoreDeletesTheDroppedItems)
{
    Row row(912);
    row.x = 3;
    row.items.Add(Item(1));
    row.items.Add(Item(2));
    // Unlike Remove, this writes the row first and deletes its items afterwards.
    row.Reset(true, 912, true);
    EXPECT_EQ(g_zapisy, (QStringList{"U row912", "D 912/1", "D 912/2"}));
    EXPECT_TRUE(row.items.IsEmpty());
    EXPECT_EQ(row.x, 0);

    g_zapisy.clear();
    row.items.Add(Item(4));
    row.ClearItems(false);
    EXPECT_TRUE(g_zapisy.isEmpty());
}
