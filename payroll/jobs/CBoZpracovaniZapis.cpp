/*
 * Builds lists of named column values for a payout, a recalculation or the period being computed,
 * and hands each to one shared helper that updates the row found by the firm's key.
 */
#include "payroll/jobs/CBoZpracovaniZapis.h"

#include "common/CAoObdobi.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/StavRecordsets.h"

namespace CBoZpracovaniZapis {

namespace {

void zapisZpracovaniKonfig(CDaoZulpasDataZaklad& data, qint32 firma, const CDaoRowValues& hodnoty)
{
    CDaoStavKonfig table(nullptr);
    CDaoRowMapper(data).Update(table, firmaKlic(firma), hodnoty);
}

} // namespace

void SaveVyplataZpracovani(CDaoZulpasDataZaklad& data, qint32 firma, quint8 krok, qint32 mzdl,
                           qint32 pracovnik)
{
    // Any nonzero mzdl is stored as true: 3 and -1 give the same flag as 1.
    zapisZpracovaniKonfig(data, firma,
                          CDaoRowValues()
                              .Byte("vyuctkde", krok)
                              .Bool("vyuctmzdl", mzdl != 0)
                              .Long("vyuctprac", pracovnik));
}

void SavePrepocetZpracovani(CDaoZulpasDataZaklad& data, qint32 firma, quint8 krok, qint32 pracovnik)
{
    zapisZpracovaniKonfig(data, firma,
                          CDaoRowValues().Byte("konvpkde", krok).Long("konvpprac", pracovnik));
}

void SavePocitaneObdobi(CDaoZulpasDataZaklad& data, qint32 firma, const CAoObdobi& obdobi)
{
    // Comes before the write because the year is then narrowed to a signed 16-bit value: 2024
    // fits, but 40000 would turn negative.
    OverObdobiVKodu(obdobi);
    zapisZpracovaniKonfig(
        data, firma,
        CDaoRowValues().Byte("pocitanymes", obdobi.mesic).Short("pocitanyrok", qint16(obdobi.rok)));
}

} // namespace CBoZpracovaniZapis
