// Where the pay-out of an employee month goes: the address, bank connection or organisation
// that its pay-out item names.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

const CAoAdresa* CBoPracMes::GetAdresaVyplaty() const
{
    quint8 zpusob = 0;
    qint32 cil = 0;
    const CBoMzdyStroj* stroj = FindStroj();
    // The address records carry no organisation link, so an organisation's pay-out has no
    // address of the employee.
    if (!stroj || !GetVyplataSpojeni(zpusob, cil) || zpusob != 2)
        return nullptr;
    for (const CAoAdresa& adresa : stroj->m_adresy)
        if (adresa.adresa_id == cil)
            return &adresa;
    return nullptr;
}

const CAoBankSpojeni* CBoPracMes::GetBankSpojeniVyplaty() const
{
    quint8 zpusob = 0;
    qint32 cil = 0;
    const CBoMzdyStroj* stroj = FindStroj();
    if (!stroj || !GetVyplataSpojeni(zpusob, cil))
        return nullptr;
    for (const CAoBankSpojeni& spojeni : stroj->m_bankSpojeni) {
        if (zpusob == 3 && spojeni.bspoj_id == cil)
            return &spojeni;
        if ((zpusob == 4 || zpusob == 5) && spojeni.org_id == cil)
            return &spojeni;
    }
    return nullptr;
}

const CAoOrganAdresa* CBoPracMes::GetOrganVyplaty() const
{
    quint8 zpusob = 0;
    qint32 cil = 0;
    if (!GetVyplataSpojeni(zpusob, cil) || (zpusob != 4 && zpusob != 5))
        return nullptr;
    CDaoZulpasDataFirma* data =
        FindKontext() ? GetKontext().GetData<CDaoZulpasDataFirma>() : nullptr;
    return data ? data->FindOrganAdresa(cil) : nullptr;
}
