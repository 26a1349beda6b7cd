#include "reports/variables/UcastPojisteni.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <functional>

namespace {

// The chosen employee month and the relation month of the position; null when the employee
// is not open, the position is at the end or the month has none.
struct UcastMesic
{
    const CBoPracMes* mesic = nullptr;
    const CBoPomerMes* pomerMes = nullptr;
};

UcastMesic ucastMesic(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    UcastMesic u;
    if (!stroj.IsOtevren() || !stroj.IsPomerPos(pos))
        return u;
    u.mesic = stroj.GetPracMes(mesicFlag);
    if (u.mesic)
        u.pomerMes = u.mesic->FindPomer(pos->cislo_pp);
    return u;
}

// An item of the code among the relation month's tax and insurance items whose units plus
// rate are not 0.
bool ucastPolozka(const CBoPomerMes* pomerMes, quint16 kod)
{
    if (!pomerMes)
        return false;
    for (const CBoMzdaS& p : pomerMes->m_vysledky)
        if (p.kod == kod && qint64(p.pocjed) + p.sazba != 0)
            return true;
    return false;
}

bool ucastPomeru(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag, bool socialni)
{
    const UcastMesic u = ucastMesic(stroj, pos, mesicFlag);
    if (!u.mesic)
        return false;
    const int stav = pos->GetStavObdobi(u.mesic->GetObdobi());
    if (stav == -2)
        return false;
    if (stav != -1) {
        const bool ucast =
            socialni ? u.mesic->IsPomerUcastSoc(*pos) : u.mesic->IsPomerUcastZdr(*pos);
        if (ucast)
            return true;
    }
    if (ucastPolozka(u.pomerMes, socialni ? 3016 : 3025))
        return true;
    if (!socialni || stav == -1)
        return false;
    return HasNepritomnostDavky(stroj, pos, mesicFlag);
}

bool ucastNektereho(CBoMzdyStroj& stroj, const std::function<bool(CBoMzdyStroj::PomerPos)>& test)
{
    if (!stroj.IsOtevren())
        return false;
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos)
        if (test(pos))
            return true;
    return false;
}

} // namespace

bool HasNepritomnostDavky(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const UcastMesic u = ucastMesic(stroj, pos, mesicFlag);
    if (!u.pomerMes)
        return false;
    for (const CBoNeprS& p : u.pomerMes->m_neprit)
        if (p.kod >= 2400 && p.kod <= 2599 && (p.hodnota != 0 || p.odkud == 0))
            return true;
    // The one-off benefits the month computes sit among the wage items.
    for (const CBoMzdaS& p : u.pomerMes->m_mzdy)
        if (p.kod >= 2800 && p.kod <= 2899 && p.hodnota != 0)
            return true;
    return false;
}

bool IsPomerUcastSocPoj(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    return ucastPomeru(stroj, pos, mesicFlag, true);
}

bool IsPomerUcastZdrPoj(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    return ucastPomeru(stroj, pos, mesicFlag, false);
}

bool IsUcastSocPoj(CBoMzdyStroj& stroj, bool mesicFlag)
{
    return ucastNektereho(stroj, [&](CBoMzdyStroj::PomerPos pos) {
        return IsPomerUcastSocPoj(stroj, pos, mesicFlag);
    });
}

bool IsUcastZdrPoj(CBoMzdyStroj& stroj, bool mesicFlag)
{
    return ucastNektereho(stroj, [&](CBoMzdyStroj::PomerPos pos) {
        return IsPomerUcastZdrPoj(stroj, pos, mesicFlag);
    });
}

CAoSlevaMesice GetSlevaMesice(const CBoPracMes& mesic)
{
    // The discount item holds the discount negative in its units, the discount base in its
    // second units and the base in its department field.
    CAoSlevaMesice s;
    for (const CBoMzdaS& p : mesic.m_dane) {
        if (p.odkud != 0 || (p.kod != 3100 && p.kod != 3105))
            continue;
        s.zaklad = p.cislo_stred;
        s.zakladSlevy = p.pocdal;
        s.sleva = -p.pocjed;
    }
    return s;
}

bool IsSlevaPomeru(const CBoPracMes& mesic, const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return mesic.IsNarokSlevaMesic(pomer, obdobi) || mesic.IsNarokMimoradnaSleva(pomer, obdobi);
}
