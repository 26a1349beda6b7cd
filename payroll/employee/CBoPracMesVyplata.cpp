// Where the pay-out of an employee month goes: the address, bank connection or organisation
// that its pay-out item names.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// Of the employee's addresses and bank connections, one that stands for an organisation
// carries its id as its organisation link; the employee's own carry 0. A pay-out to an
// organisation without one named (link 0) has none of them, not the employee's own first.
bool vyplataOrganizace(quint8 zpusob, qint32 cil, qint32 orgId)
{
    return (zpusob == 4 || zpusob == 5) && cil != 0 && orgId == cil;
}

} // namespace

const CAoAdresa* CBoPracMes::GetAdresaVyplaty() const
{
    quint8 zpusob = 0;
    qint32 cil = 0;
    const CBoMzdyStroj* stroj = FindStroj();
    if (!stroj || !GetVyplataSpojeni(zpusob, cil))
        return nullptr;
    for (const CAoAdresa& adresa : stroj->m_adresy) {
        if (zpusob == 2 && adresa.adresa_id == cil)
            return &adresa;
        if (vyplataOrganizace(zpusob, cil, adresa.org_id))
            return &adresa;
    }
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
        if (vyplataOrganizace(zpusob, cil, spojeni.org_id))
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
