#include "reports/DpzvUctyUradu.h"

#include "common/CAoBankSpojeni.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/CisloUctu.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <set>

std::vector<qint32> DpzvPrijemciDane(CDBSestavy& sestavy, quint16 kod)
{
    std::set<qint32> ids;
    const CBoPlatbyKonfig& platby = CDBSestavyPlatby(sestavy).GetPlatbyKonfig();
    qint32 firmy = platby.GetOrgFirmy(kod, 0);
    if (firmy == 0)
        firmy = sestavy.GetCasovyStav()->GetKonfigRef().fin_urad;
    // Without a payee of the firm's own there is no office to pay to: no account slot goes to
    // it, lest the filing name an empty account before the offices' real ones.
    if (firmy != 0)
        ids.insert(firmy);
    for (const auto& [klic, platba] : platby.GetPlatbyUtvaru())
        if (klic.GetHodnota() == kod && platba.org_id != 0)
            ids.insert(platba.org_id);
    return {ids.begin(), ids.end()};
}

DpzvUcetUradu DpzvNacistUcetUradu(CDBSestavy& sestavy, qint32 urad, const QString& predcisli)
{
    DpzvUcetUradu u;
    CDaoZulpasDataFirma* data = sestavy.GetData<CDaoZulpasDataFirma>();
    if (!data)
        return u;
    CAoBankSpojeni spojeni;
    data->LoadBankSpojOrg(sestavy.GetFirmaId(), urad, &spojeni);
    SplitCisloUctu(spojeni.ucet, u.predcisli, u.cislo);
    if (u.predcisli.isEmpty())
        u.predcisli = predcisli;
    u.ustav = spojeni.ustav;
    return u;
}
