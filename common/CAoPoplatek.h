#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

class CAoMediaStore;

// One row of the fee scale of a collecting medium (table POPLATKY): either a band (the fee for
// amounts up to `castka_do`) or a further-amount row (the fee for every started step of
// `castka_dalsi` above the top band), valid from one date to another. Amounts are whole
// crowns, the fee is in hundredths. The row's key is the firm, `platnost_od`, `castka_do`
// and `smedium_id`.
class CAoPoplatek
{
public:
    CAoPoplatek();
    CAoPoplatek(qint32 castka_do, qint32 smedium_id, qint32 sazba, qint32 castka_dalsi,
                const COleDateTime& platnost_od, const COleDateTime& platnost_do);
    CAoPoplatek(const CAoPoplatek&) = default;
    CAoPoplatek& operator=(const CAoPoplatek&) = default;
    virtual ~CAoPoplatek() = default;

    // The fee-row dialog's change of an existing row: its amounts and fee.
    void SetCastky(qint32 castkaDo, qint32 castkaDalsi, qint32 sazbaPoplatku)
    {
        castka_do = castkaDo;
        castka_dalsi = castkaDalsi;
        sazba = sazbaPoplatku;
    }

    // Stores the row as new; a row without a medium takes `smedium`, a row without a valid
    // start becomes valid from 1 January 1910. The end date is not written.
    void DbInsert(CAoMediaStore& store, qint32 smedium);
    // Writes the fee, the further amount and the end date into the row with this key.
    void DbUpdate(CAoMediaStore& store) const;
    void DbDelete(CAoMediaStore& store) const;

    // The order of a scale: by `castka_do` as a signed number, with -1 (no upper bound) after
    // every other amount. Rows of equal amount are the same row only when they are valid from
    // the same date, so that a scale of several validity starts keeps each start's bands.
    bool IsAfter(const CAoPoplatek& other) const;
    bool IsEqual(const CAoPoplatek& other) const;

    qint32 castka_do = 0;
    qint32 smedium_id = 0;
    qint32 sazba = 0;
    qint32 castka_dalsi = 0;
    COleDateTime platnost_od;
    COleDateTime platnost_do; // null: open
};
