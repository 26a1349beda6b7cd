#include "db/MesicPracovnikaBezRadku.h"

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlitePrikaz.h"
#include "db/CDaoZulpasSQL.h"

#include <sqlite3.h>

namespace {

// Each table's part stops at its first row, and the whole at the first row of any: a month
// with rows costs one index seek or a few, one without rows a seek in each table.
constexpr const char* kRadekMesice =
    "SELECT 1 FROM DAN WHERE firma_id=?1 AND pracovnik_id=?2 AND mesic BETWEEN ?3 AND ?4 "
    "UNION ALL SELECT 1 FROM SRAZKA WHERE firma_id=?1 AND pracovnik_id=?2 AND mesic BETWEEN ?3 AND "
    "?4 "
    "UNION ALL SELECT 1 FROM MZDA WHERE firma_id=?1 AND pracovnik_id=?2 AND mesic BETWEEN ?3 AND "
    "?4 "
    "UNION ALL SELECT 1 FROM NEPRIT WHERE firma_id=?1 AND pracovnik_id=?2 AND mesic BETWEEN ?3 AND "
    "?4 "
    "UNION ALL SELECT 1 FROM UVAZEK WHERE firma_id=?1 AND pracovnik_id=?2 AND mesic BETWEEN ?3 AND "
    "?4 "
    "LIMIT 1";

} // namespace

bool MesicePracovnikaBezRadku(CDaoZulpasSQL& data, qint32 firma, qint32 pracovnik, quint16 od,
                              quint16 po)
{
    // Codes in the wrong order hold no month: nothing is known of them.
    if (od > po || data.GetDatabaseKind() != 1 || data.IsTraceOpen())
        return false;
    const CDaoPujcenyPrikaz prikaz = data.GetDatabase().KeptSqliteStatement(kRadekMesice);
    sqlite3_stmt* dotaz = prikaz.get();
    if (!dotaz)
        return false;
    // The loads bind the same whole numbers to the same columns.
    return sqlite3_bind_int(dotaz, 1, firma) == SQLITE_OK &&
           sqlite3_bind_int(dotaz, 2, pracovnik) == SQLITE_OK &&
           sqlite3_bind_int(dotaz, 3, od) == SQLITE_OK &&
           sqlite3_bind_int(dotaz, 4, po) == SQLITE_OK && sqlite3_step(dotaz) == SQLITE_DONE;
}
