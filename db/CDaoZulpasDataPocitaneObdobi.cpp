#include "common/CAoObdobi.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/PracRecordsets.h"
#include "db/recordsets/StavRecordsets.h"

// The processed period of a firm that moves to another month: its configuration row and, on
// request, its employees.

void CDaoZulpasData::SavePocitaneObdobi(qint32 firma, const CAoObdobi& obdobi)
{
    CDaoStavKonfig table(nullptr);
    CDaoRowMapper(*this).Update(
        table, firmaKlic(firma),
        CDaoRowValues().Byte("pocitanymes", obdobi.mesic).Short("pocitanyrok", qint16(obdobi.rok)));
}

void CDaoZulpasData::SetPracPocitaneObdobi(qint32 firma, quint16 obdobiKod)
{
    CDaoPrac table(nullptr);
    CDaoRowMapper(*this).Update(table, firmaKlic(firma),
                                CDaoRowValues().Short("pocitane_obdobi", qint16(obdobiKod)));
}
