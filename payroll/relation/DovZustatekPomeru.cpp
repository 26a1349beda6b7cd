#include "common/CAoDovZustatek.h"
#include "common/CAoMesCitace.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"

const CAoDovZustatek& CAoDovZustatek::SpoctiPomer(const CAoPracPomerS& pomer,
                                                  const CAoObdobi& obdobi)
{
    const CAoPomerDovRok radek = pomer.GetDovRokNeboPrazdny(obdobi.rok);
    const bool aktualni = CBoMesicKontext::FindPocitany() != nullptr &&
                          obdobi == CBoMesicKontext::GetPocitany().GetAktualniObdobi();
    if (!aktualni)
        return Spocti(radek, pomer.dovRoky, CAoMesCitace(), 0);
    return Spocti(radek, pomer.dovRoky, pomer.GetDovCitace(), pomer.vycerpbudouc);
}
