#pragma once

#include "payroll/core/CBoCasovyStav.h"

#include <utility>

// A form's save as one transaction of the period state: `zapis` writes; when it returns false
// (it has said why) or throws, everything it wrote is rolled back, else it is committed. True
// when committed; an exception passes on after the rollback.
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
    stav.CommitTrans();
    return true;
}
