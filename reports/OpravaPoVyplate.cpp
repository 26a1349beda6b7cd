#include "reports/OpravaPoVyplate.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The net wage of the month's own items with the wage compensations, which are taxed with it.
qint64 cistaSNahradami(const CBoPracMes& mesic, const CBoSlozkyStav& katalog)
{
    qint64 cista = 0;
    qint64 nahrady = 0;
    mesic.GetSouctyBezPrevodu(katalog, nullptr, &cista, nullptr, nullptr, nullptr, &nahrady,
                              nullptr);
    return cista + nahrady;
}

} // namespace

std::optional<COpravaPoVyplate> ZjistitOpravuPoVyplate(CBoMzdyStroj& stroj, const CBoPracMes& mesic)
{
    const CBoMesicKontext* kontext = stroj.FindKontext();
    if (!kontext || !kontext->IsMinuleObdobi() || &mesic != stroj.GetPracMes())
        return std::nullopt;
    // The first history month holds the month as it was closed and paid out.
    const CBoPracMes* vyplaceny = stroj.GetPracMes(true);
    if (!vyplaceny || vyplaceny == &mesic || vyplaceny->GetObdobi() != mesic.GetObdobi())
        return std::nullopt;
    const qint64 cistaVyplacena = cistaSNahradami(*vyplaceny, kontext->GetSlozkyStav());
    const qint64 cista = cistaSNahradami(mesic, kontext->GetSlozkyStav());
    if (cistaVyplacena == cista)
        return std::nullopt;
    return COpravaPoVyplate{cistaVyplacena, cista - cistaVyplacena};
}
