// The desktop kind's count of the rows written to each table, which tells the caches of rows
// read that no row of a table changed: it must count every insert, update and delete of every
// table, however many tables are written in turn and whatever becomes of the schema between.

#include "DaoTestSupport.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// More tables than the counts of names written lately keep, so that names take over one
// another's places while they are written in turn.
constexpr int kTabulek = 150;

QString nazev(int tabulka)
{
    return QStringLiteral("ZAPISY_%1").arg(tabulka);
}

void spustit(CDaoODBCDatabase& db, const QString& prikaz)
{
    db.Run(CDaoSqlText(prikaz));
}

} // namespace

TEST(RowWritesTest, EveryRowWrittenToEachOfManyTablesIsCountedForItsTableAlone)
{
    TempFolder slozka;
    const QString cesta = createDataSet(slozka);
    CDaoODBCDatabase db(nullptr);
    db.Open(cesta, false, false);
    ASSERT_TRUE(db.CountsRowWrites());
    for (int t = 0; t < kTabulek; ++t)
        spustit(
            db,
            QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, x INTEGER)").arg(nazev(t)));

    // Three rounds over all the tables, table t getting t % 4 + 1 rows each round, so that
    // the tables are written in turn and in counts of their own.
    std::vector<qint64> cekane(kTabulek, 0);
    for (int kolo = 0; kolo < 3; ++kolo)
        for (int t = 0; t < kTabulek; ++t)
            for (int r = 0; r <= t % 4; ++r) {
                spustit(db, QStringLiteral("INSERT INTO %1 (x) VALUES (%2)").arg(nazev(t)).arg(r));
                ++cekane[std::size_t(t)];
            }
    // An update and a delete of several rows count each row; one of no row counts none.
    for (int t = 0; t < kTabulek; t += 7) {
        spustit(db, QStringLiteral("UPDATE %1 SET x = x + 1 WHERE x = 0").arg(nazev(t)));
        cekane[std::size_t(t)] += 3;
        spustit(db, QStringLiteral("DELETE FROM %1 WHERE x = 1").arg(nazev(t)));
        cekane[std::size_t(t)] += 3 + (t % 4 >= 1 ? 3 : 0);
        spustit(db, QStringLiteral("DELETE FROM %1 WHERE x = 99").arg(nazev(t)));
    }
    for (int t = 0; t < kTabulek; ++t)
        EXPECT_EQ(db.GetRowWrites(nazev(t)), cekane[std::size_t(t)]) << nazev(t).toStdString();
    // The name in any letter case; a table never written has none.
    EXPECT_EQ(db.GetRowWrites(QStringLiteral("zapisy_5")), cekane[5]);
    EXPECT_EQ(db.GetRowWrites(QStringLiteral("TEST_ROW")), 0);

    // A table dropped and others made give SQLite's schema new names, some of them perhaps at
    // the places of names freed: each table's writes still go to it alone.
    spustit(db, QStringLiteral("DROP TABLE %1").arg(nazev(0)));
    spustit(db, QStringLiteral("CREATE TABLE JINA_A (x INTEGER)"));
    spustit(db, QStringLiteral("CREATE TABLE JINA_B (x INTEGER)"));
    for (int t = 1; t < kTabulek; t += 2) {
        spustit(db, QStringLiteral("INSERT INTO %1 (x) VALUES (5)").arg(nazev(t)));
        ++cekane[std::size_t(t)];
        spustit(db, QStringLiteral("INSERT INTO JINA_A (x) VALUES (%1)").arg(t));
    }
    spustit(db, QStringLiteral("INSERT INTO JINA_B (x) SELECT x FROM JINA_A"));
    for (int t = 1; t < kTabulek; ++t)
        EXPECT_EQ(db.GetRowWrites(nazev(t)), cekane[std::size_t(t)]) << nazev(t).toStdString();
    EXPECT_EQ(db.GetRowWrites(QStringLiteral("JINA_A")), kTabulek / 2);
    EXPECT_EQ(db.GetRowWrites(QStringLiteral("JINA_B")), kTabulek / 2);

    // The counts start anew at the next open.
    db.Close();
    db.Open(cesta, false, false);
    EXPECT_EQ(db.GetRowWrites(nazev(1)), 0);
    spustit(db, QStringLiteral("INSERT INTO %1 (x) VALUES (1)").arg(nazev(1)));
    EXPECT_EQ(db.GetRowWrites(nazev(1)), 1);
}
