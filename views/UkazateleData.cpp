/*
 * Hands out the indicator texts kept by the payroll engine and stores edited indicator columns in
 * the open firm's data set.
 */
#include "views/UkazateleData.h"

#include "db/CBoUUKodHodnota.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/CBoUzivUkazatele.h"

namespace UkazateleData {

std::map<quint8, QString>* TextyPomeru(CBoMzdyStroj& stroj, quint16 mesic, quint16 cisloPp)
{
    CBoUUKodHodnota* hodnoty = stroj.GetUUPomerData(mesic, cisloPp);
    // Points into the engine's own object, so the caller must not delete it.
    return hodnoty ? &hodnoty->texty : nullptr;
}

bool UlozitSloupce(const CBoFormKontext& kontext, const CBoUzivUkazatele& ukazatele,
                   bool smazatHodnoty)
{
    CDaoZulpasData* data = kontext.GetCasovyStav() ? kontext.GetData() : nullptr;
    if (!data)
        return false;
    // Opened before the first write, so that the columns and the removal of the values computed
    // from them are committed together.
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(data)->GetTransScope());
    ukazatele.SaveSloupce(*data);
    if (smazatHodnoty)
        DataCast<CDaoZulpasDataPracovnik>(data)->DeleteUzivDataPomerFirma(kontext.GetFirmaId());
    scope.Commit();
    return true;
}

} // namespace UkazateleData
