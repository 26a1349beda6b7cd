/*
 * Checks a cache that keeps rows in insertion order beside a current position, which additions,
 * removals and lookups must keep in step. Most cases fill it through one loader, which clears it,
 * adds five keyed rows with two text cells and puts the position on the first. The cell texts are
 * then joined into short labels, so a whole order is compared at once. Rows are reached through
 * pointers the cache hands out, and the last case exercises such a row by itself.
 */
#include "common/CBoDatabaseCache.h"

#include <gtest/gtest.h>

namespace {

// Employee 12 with three relation rows, employee 7 with one, employee 9 with one.
void Load(CBoDatabaseCache& cache)
{
    cache.Clear();
    // A negative first number still belongs to the same employee: -12 marks further relation rows
    // of 12. The fourth number is a sequence that takes no part in key comparison.
    const CAoIdPracPomer keys[] = {
        {12, 1, 1, 0}, {-12, 2, 1, 1}, {-12, 3, 1, 2}, {7, 1, 1, 0}, {9, 4, 1, 0},
    };
    for (const CAoIdPracPomer& key : keys) {
        CAoDatabaseCache* row = cache.Add(key);
        row->AddCell(QString::number(key.GetPracId()));
        row->AddCell(QString::number(key.GetPomer()));
    }
    cache.SetCurrent(0);
}

QStringList Order(const CBoDatabaseCache& cache)
{
    QStringList order;
    for (qsizetype place = 0; place < cache.GetCount(); ++place)
        order.append(cache.GetRow(place)->GetCell(0) + u'/' + cache.GetRow(place)->GetCell(1));
    return order;
}

} // namespace

TEST(CBoDatabaseCacheTest, RowsKeepTheOrderTheyWereAddedIn)
{
    CBoDatabaseCache cache;
    EXPECT_EQ(cache.GetRow(0), nullptr);
    EXPECT_EQ(cache.GetRow(CBoDatabaseCache::kEnd), nullptr);
    EXPECT_EQ(cache.SetCurrent(3), nullptr);
    EXPECT_FALSE(cache.GetCurrentKey().has_value());

    Load(cache);
    EXPECT_EQ(Order(cache), (QStringList{"12/1", "-12/2", "-12/3", "7/1", "9/4"}));
    EXPECT_EQ(cache.IndexOf(CAoIdPracPomer(7, 1, 1, 5)), 3); // the sequence is not compared
    EXPECT_EQ(cache.IndexOf(CAoIdPracPomer(7, 2, 1)), -1);
    // The end marker reads as the first row once there are rows; in the empty cache above it gives
    // null.
    EXPECT_EQ(cache.GetRow(CBoDatabaseCache::kEnd), cache.GetRow(0));
    EXPECT_EQ(cache.GetRow(5), nullptr);
}

TEST(CBoDatabaseCacheTest, CurrentEntryIsClampedToTheLastEntry)
{
    CBoDatabaseCache cache;
    Load(cache);
    EXPECT_EQ(cache.GetCurrentKey()->GetPracId(), 12);
    CAoDatabaseCache* row = cache.SetCurrent(99);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetCell(0), u"9");
    EXPECT_EQ(cache.GetCurrent(), 4);
    EXPECT_EQ(cache.GetCurrentKey()->GetPracId(), 9);
    cache.SetCurrent(1);
    EXPECT_EQ(cache.GetCurrentKey()->GetPomer(), 2);
}

TEST(CBoDatabaseCacheTest, AddingAKeyTwiceSharesItsRow)
{
    CBoDatabaseCache cache;
    CAoDatabaseCache* first = cache.Add(CAoIdPracPomer(5, 1, 1, 0));
    first->m_strJmeno = QStringLiteral("Novák Jan");
    CAoDatabaseCache* second = cache.Add(CAoIdPracPomer(5, 1, 1, 3));
    EXPECT_EQ(first, second);
    // Entries are counted, not distinct rows: two entries now point to one row.
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_EQ(cache.SetCurrent(1), first);
    EXPECT_EQ(cache.GetCurrent(), 0); // the first entry equal to the key
}

TEST(CBoDatabaseCacheTest, DeletingAnEmployeeRemovesAllItsRows)
{
    CBoDatabaseCache cache;
    Load(cache);
    // Relation 0 in the second key matches every relation of employee 12, under either sign. The
    // result is 1 although three rows go, so it is no row count.
    EXPECT_EQ(cache.RemoveRows(CAoIdPracPomer(12, 1, 1), CAoIdPracPomer(12, 0)), 1);
    EXPECT_EQ(Order(cache), (QStringList{"7/1", "9/4"}));
    EXPECT_EQ(cache.GetCurrentKey()->GetPracId(), 7);
    std::set<qint32> ids;
    cache.CollectPracIds(ids);
    EXPECT_EQ(ids, (std::set<qint32>{7, 9}));

    // The last rows: the current entry becomes the end.
    EXPECT_EQ(cache.RemoveRows(CAoIdPracPomer(9, 4, 1), CAoIdPracPomer(9, 0)), 1);
    // 7/1 is still there, but nothing followed the removed 9/4, so the position does not step back
    // to it.
    EXPECT_EQ(cache.GetCurrent(), CBoDatabaseCache::kEnd);
    EXPECT_EQ(cache.RemoveRows(CAoIdPracPomer(7, 1, 1), CAoIdPracPomer(7, 0)), 1);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.GetCurrent(), CBoDatabaseCache::kEnd);
}

TEST(CBoDatabaseCacheTest, DeletingOneRelationKeepsTheOthers)
{
    CBoDatabaseCache cache;
    Load(cache);
    cache.RemoveRows(CAoIdPracPomer(-12, 2, 1), CAoIdPracPomer(12, 2));
    EXPECT_EQ(Order(cache), (QStringList{"12/1", "-12/3", "7/1", "9/4"}));
    // The position moves from 0 to where the removed row stood, now held by -12/3.
    EXPECT_EQ(cache.GetCurrent(), 1);
    EXPECT_EQ(cache.GetCurrentKey()->GetPomer(), 3);
}

TEST(CBoDatabaseCacheTest, CollectsEachEmployeeOnce)
{
    CBoDatabaseCache cache;
    cache.Add(CAoIdPracPomer(5, 1, 1));
    cache.Add(CAoIdPracPomer(-5, 2, 1, 1));
    cache.Add(CAoIdPracPomer(9, 1, 1));
    std::set<qint32> ids;
    cache.CollectPracIds(ids);
    // -5 and 5 collapse into one positive id.
    EXPECT_EQ(ids, (std::set<qint32>{5, 9}));
}

TEST(CBoDatabaseCacheTest, RowCells)
{
    CAoDatabaseCache row;
    EXPECT_EQ(row.m_lStavPomeru, 0);
    EXPECT_EQ(row.m_lPriznaky, 0);
    for (int cell = 0; cell < 15; ++cell)
        row.AddCell(QString::number(cell));
    EXPECT_TRUE(row.GetCell(20).isEmpty());
    EXPECT_EQ(row.GetCell(14), u"14");
    row.TruncateCells(10);
    EXPECT_EQ(row.GetCellCount(), 10);
    EXPECT_TRUE(row.GetCell(12).isEmpty());
    // Truncating to more cells than exist does not pad the row.
    row.TruncateCells(12);
    EXPECT_EQ(row.GetCellCount(), 10);

    CAoDatabaseCache copy = row;
    EXPECT_EQ(copy.m_cells, row.m_cells);
}
