// A user's query on the desktop kind is bound in memory and in time besides its rows: a
// statement that gives one row after building a huge result inside SQLite, or that works
// without end and gives none, is stopped, says why, and the connection serves the program as
// before.

#include "db/CDaoCteniDotazu.h"

#include "DaoTestSupport.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/NewDataSet.h"

#include <QElapsedTimer>
#include <optional>
#include <sqlite3.h>

namespace {

// Counts without end: each row a text of 500 digits, all of them kept to be told apart.
const QString kPametBezKonce = QStringLiteral(
    "SELECT count(DISTINCT printf('%0500d', x)) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION "
    "ALL SELECT x + 1 FROM c) SELECT x FROM c)");
// Works without end and gives no row.
const QString kCasBezKonce = QStringLiteral(
    "SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
    "SELECT x FROM c)");

// Runs the statement as a report's query runs; what stopped it, nullopt when it ran.
std::optional<CDaoCteniDotazu::Zastaveni> Cist(CDaoODBCDatabase& db, const QString& sql,
                                               CDaoCteniDotazu::Meze meze)
{
    try {
        CDaoODBCRecordset radky(&db);
        const CDaoCteniDotazu cteni(db, 1, 1000, {}, meze);
        radky.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(sql));
        return std::nullopt;
    } catch (const CDaoException& chyba) {
        return CDaoCteniDotazu::Duvod(chyba);
    }
}

} // namespace

TEST(CteniDotazuTest, AQueryIsStoppedAtItsMemoryOrTimeBoundAndSaysWhich)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(cesta);
    CDaoODBCDatabase db(nullptr);
    db.Open(cesta, false, false);
    const qint64 limitPredtim = sqlite3_hard_heap_limit64(-1);

    CDaoCteniDotazu::Meze pamet;
    pamet.pamet = qint64(32) << 20;
    const qint64 predtim = sqlite3_memory_used();
    EXPECT_EQ(Cist(db, kPametBezKonce, pamet), CDaoCteniDotazu::Zastaveni::Pamet);
    // What the statement took is given back, and the program's limit is as it was.
    EXPECT_LT(sqlite3_memory_used(), predtim + (qint64(4) << 20));
    EXPECT_EQ(sqlite3_hard_heap_limit64(-1), limitPredtim);

    CDaoCteniDotazu::Meze cas;
    cas.cas = std::chrono::milliseconds(200);
    QElapsedTimer hodiny;
    hodiny.start();
    EXPECT_EQ(Cist(db, kCasBezKonce, cas), CDaoCteniDotazu::Zastaveni::Cas);
    EXPECT_GE(hodiny.elapsed(), 200);
    EXPECT_LT(hodiny.elapsed(), 10000);

    // Within its bounds a query runs, and the program's statements afterwards.
    EXPECT_EQ(Cist(db, QStringLiteral("SELECT count(*) FROM FIRMA"), pamet), std::nullopt);
    db.Run(CDaoSqlText(QStringLiteral("INSERT INTO STAV_DATABAZE (verze) SELECT 1 WHERE 0")));
}
