/*
 * Holds one fee row, writes it through the media store and orders it within a scale. Each write
 * calls BeginTrans first and then passes the firm id from the store together with the row.
 * Inserting also completes missing key parts in the object itself, so a later update or delete of
 * the same object addresses the stored key.
 */
#include "common/CAoPoplatek.h"

#include "common/CAoMediaStore.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <limits>

CAoPoplatek::CAoPoplatek() : platnost_od(InitDatumNull()), platnost_do(InitDatumNull()) {}

CAoPoplatek::CAoPoplatek(qint32 castka_do, qint32 smedium_id, qint32 sazba, qint32 castka_dalsi,
                         const COleDateTime& platnost_od, const COleDateTime& platnost_do)
    : castka_do(castka_do), smedium_id(smedium_id), sazba(sazba), castka_dalsi(castka_dalsi),
      platnost_od(platnost_od), platnost_do(platnost_do)
{
}

void CAoPoplatek::DbInsert(CAoMediaStore& store, qint32 smedium)
{
    if (smedium_id == 0)
        smedium_id = smedium;
    store.BeginTrans();
    // The start is part of the key; a row without one applies from the beginning.
    if (platnost_od.GetStatus() != COleDateTime::valid)
        platnost_od = InitDatum(1910, 1, 1);
    store.InsertPoplatek(store.GetFirmaId(), *this);
}

void CAoPoplatek::DbUpdate(CAoMediaStore& store) const
{
    store.BeginTrans();
    store.UpdatePoplatek(store.GetFirmaId(), *this);
}

void CAoPoplatek::DbDelete(CAoMediaStore& store) const
{
    store.BeginTrans();
    store.DeletePoplatek(store.GetFirmaId(), *this);
}

namespace {

// -1 is the open top band: it sorts after every amount.
qint64 poradiCastky(qint32 castka_do)
{
    // Widened to 64 bits because the open band needs 2147483648, one more than the largest qint32.
    return castka_do == -1 ? qint64(std::numeric_limits<qint32>::max()) + 1 : castka_do;
}

} // namespace

bool CAoPoplatek::IsAfter(const CAoPoplatek& other) const
{
    return poradiCastky(castka_do) > poradiCastky(other.castka_do);
}

bool CAoPoplatek::IsEqual(const CAoPoplatek& other) const
{
    // Medium and fee are not compared, so this identifies a row only within one medium's scale.
    return castka_do == other.castka_do && IsDatumEqual(platnost_od, other.platnost_od);
}
