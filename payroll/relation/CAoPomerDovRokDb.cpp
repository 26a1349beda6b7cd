// Storage of a relation's yearly holiday row; it needs the period state and the payroll
// engine, so it lives beside them.

#include "common/CAoPomerDovRok.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/ZapisStavu.h"

namespace {

// The open employee's id, or 0 when there is nothing to write to.
qint32 DovRokDbPracovnik()
{
    const CBoMzdyStroj* stroj = CBoMzdyStroj::GetMzdyStroj();
    if (stroj == nullptr || CBoMesicKontext::FindPocitany() == nullptr ||
        CBoMesicKontext::GetPocitany().GetData() == nullptr)
        return 0;
    return stroj->GetPracovnikId();
}

} // namespace

void CAoPomerDovRok::DbInsert(const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu())
            ->InsertPomerDovRok(CBoMesicKontext::GetPocitany().GetFirmaId(), pracovnik, pomer,
                                *this);
}

void CAoPomerDovRok::DbSave(const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu())
            ->UpdatePomerDovRok(CBoMesicKontext::GetPocitany().GetFirmaId(), pracovnik, pomer,
                                *this);
}

void CAoPomerDovRok::DbDelete(const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu())
            ->DeletePomerDovRok(CBoMesicKontext::GetPocitany().GetFirmaId(), pracovnik, pomer,
                                *this);
}
