// The logged-in user's own row: the note lines in which per-report settings are kept.

#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/FirmaRecordsets.h"

void CDaoZulpasData::SaveUzivatelPoznamka(qint32 firma, qint32 uzivatel, const QString& poznamka)
{
    CDaoScopeGuard scope(GetTransScope());
    CDaoUzivatel table(nullptr);
    CDaoRowMapper(*this).Update(
        table, CDaoRowValues().Long("firma_id", firma).Long("uuzivatel_id", uzivatel),
        CDaoRowValues().Text("poznamka", poznamka, 255));
    scope.Commit();
}
