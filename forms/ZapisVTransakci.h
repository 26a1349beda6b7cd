#pragma once

#include "payroll/core/CBoCasovyStav.h"

#include <utility>

// A form's save as one transaction of the period state: `zapis` writes; when it returns false
// (it has said why) or throws, or the commit fails, everything it wrote is rolled back, else
// it is committed. True when committed; an exception passes on after the rollback.
template <class Zapis> bool ZapisVTransakci(CBoCasovyStav& stav, Zapis&& zapis)
{
    stav.AddTransRef();
    stav.BeginTrans();
    try {
        if (!std::forward<Zapis>(zapis)()) {
            stav.RollbackTrans();
            return false;
        }
    } catch (...) {
        stav.RollbackTrans();
        throw;
    }
    try {
        stav.CommitTrans();
    } catch (...) {
        // A commit the database refused leaves the transaction open: roll it back, so that
        // nothing of the save stays for the next commit to take along.
        stav.RollbackTrans();
        throw;
    }
    return true;
}

// A register row's save in one transaction: an existing row (`id` not 0) is updated by
// `oprava`; a new one is inserted by `vlozeni`, whose id the row keeps, so that a second save
// updates it. False when the data layer refused the new row (it has said why).
template <class Oprava, class Vlozeni>
bool ZapisRadekVTransakci(CBoCasovyStav& stav, qint32& id, Oprava&& oprava, Vlozeni&& vlozeni)
{
    return ZapisVTransakci(stav, [&] {
        if (id != 0) {
            std::forward<Oprava>(oprava)();
            return true;
        }
        const qint32 nove = std::forward<Vlozeni>(vlozeni)();
        if (nove == 0)
            return false;
        id = nove;
        return true;
    });
}
