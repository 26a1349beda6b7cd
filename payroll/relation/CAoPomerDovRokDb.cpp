// Storage of a relation's yearly holiday row; it needs the period state and the payroll
// engine, so it lives beside them.

#include "common/CAoPomerDovRok.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/ZapisStavu.h"

namespace {

// The open employee of the period state's engine, or 0 when there is nothing to write to.
qint32 DovRokDbPracovnik(const CBoCasovyStav& stav)
{
    return stav.GetDataRef() ? stav.GetMzdyStrojRef().GetPracovnikId() : 0;
}

} // namespace

void CAoPomerDovRok::DbInsert(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(stav); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu(stav))
            ->InsertPomerDovRok(stav.GetFirma(), pracovnik, pomer, *this);
}

void CAoPomerDovRok::DbSave(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(stav); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu(stav))
            ->UpdatePomerDovRok(stav.GetFirma(), pracovnik, pomer, *this);
}

void CAoPomerDovRok::DbDelete(CBoCasovyStav& stav, const CAoPracPomerS& pomer) const
{
    if (const qint32 pracovnik = DovRokDbPracovnik(stav); pracovnik != 0)
        DataCast<CDaoZulpasDataPracovnik>(&ZapisStavu(stav))
            ->DeletePomerDovRok(stav.GetFirma(), pracovnik, pomer, *this);
}
