/*
 * Runs a job as one transaction and brings memory back in line when it fails. A Cancel travels as
 * an exception, so it takes the same rollback path as an error.
 */
#include "payroll/jobs/CBoPraceVJedneTransakci.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/StringTable.h"

CBoPraceZrusena::CBoPraceZrusena() : std::runtime_error(platform::tr(kZprava).toStdString()) {}

void ZrusitPoKroku(CBoZruseniPrubehu& zruseni)
{
    if (zruseni.PoKroku())
        throw CBoPraceZrusena();
}

void ProvestVJedneTransakci(CBoCasovyStav& stav, const std::function<void()>& prace,
                            const std::function<void()>& poVraceni)
{
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    try {
        CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(stav.GetData())->GetTransScope());
        prace();
        // A failing commit is handled like a failing job, since it is still inside the try. The
        // scope is left before the handler runs, so the reset and poVraceni come after the
        // rollback.
        scope.Commit();
    } catch (...) {
        // What the engine holds of the employee at work is not what the database holds now.
        if (stroj.IsOtevren())
            stroj.ResetPracovnik();
        if (poVraceni)
            poVraceni();
        throw;
    }
}

void ProvestPruchodVJedneTransakci(
    CBoCasovyStav& stav, CDaoProgress& progress,
    const std::function<void(const std::function<void(int)>& poKroku)>& pruchod)
{
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    CBoZruseniPrubehu zruseni(progress);
    // The callback refers to the local zruseni, so the walk must not keep it beyond this call.
    const std::function<void(int)> poKroku = [&zruseni](int kroku) {
        zruseni.SetKroku(kroku);
        ZrusitPoKroku(zruseni);
    };
    ProvestVJedneTransakci(stav, [&] { pruchod(poKroku); });
}
