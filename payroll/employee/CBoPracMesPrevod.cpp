// The employee month's access to a relation's parameter items for the carry-over and the merge
// of later corrections, and the parking of the second copy of the average items for the forms.

#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

constexpr quint16 kPrevodOdlozena = 0x0200;  // parked: the look-ups of the item in use skip it
constexpr quint16 kPrevodSpocitana = 0x0100; // computed by a rule

// Hides copy number 2 of the code by setting the parked bit; the item stays in the list. The early
// stop relies on own items (odkud 0) standing first in ascending order of code. Without such a
// copy nothing changes.
void pracMesPrevodOdloz(CBoPomerMes& pomer, quint16 kod)
{
    for (CBoMzdaS& p : pomer.m_polozky) {
        if (p.odkud != 0 || p.kod > kod)
            break;
        if (p.kod == kod && p.cislo == 2) {
            p.informace |= kPrevodOdlozena;
            return;
        }
    }
}

// Looks for both candidates before changing anything, because the parked copy takes precedence
// over the computed item wherever they stand.
void pracMesPrevodObnov(CBoPomerMes& pomer, quint16 kod)
{
    CBoMzdaS* odlozena = nullptr;
    auto spocitana = pomer.m_polozky.end();
    for (auto it = pomer.m_polozky.begin(); it != pomer.m_polozky.end(); ++it) {
        if (it->odkud != 0 || it->kod > kod)
            break;
        if (it->kod != kod)
            continue;
        if (it->cislo == 2 && (it->informace & kPrevodOdlozena))
            odlozena = &*it;
        else if (it->cislo == 1 && (it->informace & kPrevodSpocitana))
            spocitana = it;
    }
    // With a parked copy only its bit is cleared and item number 1 stays. Item number 1 is erased
    // only when no copy was parked and its computed bit is set.
    if (odlozena)
        odlozena->informace &= quint16(~kPrevodOdlozena);
    else if (spocitana != pomer.m_polozky.end())
        pomer.m_polozky.erase(spocitana);
}

qint32 pracMesPrevodDruha(CBoPracMes& mesic, CBoPracMes::Pomery::iterator pomer, quint16 kod,
                          bool odlozit, bool spocitat)
{
    if (pomer == mesic.m_pomery.end())
        return 0;
    if (odlozit)
        pracMesPrevodOdloz(*pomer, kod);
    else
        pracMesPrevodObnov(*pomer, kod);
    // The recomputation runs even when no item was found above, and is left out when no engine or
    // no computation steps are at hand.
    if (spocitat) {
        const CBoMzdyStroj* stroj = mesic.FindStroj();
        if (CBoMzdyStrojKroky* kroky = stroj ? stroj->GetKrokyVypoctu() : nullptr)
            mesic.ComputeMzda(*kroky, 0);
    }
    // Every path returns 0, so callers cannot tell from it whether an item was changed.
    return 0;
}

} // namespace

// The reference leads straight into the relation month's own list, so the caller's edits change
// the month. A relation number not found here ends in the exception, as a reference cannot express
// absence.
std::list<CBoMzdaS>& CBoPracMes::GetPomerPolozky6(const CAoPracPomerS& pomer)
{
    CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        ThrowZulpasException();
    return pomerMes->m_polozky;
}

qint32 CBoPracMes::ParkMzdaPlat2(Pomery::iterator pomer, bool spocitat)
{
    return pracMesPrevodDruha(*this, pomer, 6002, true, spocitat);
}

qint32 CBoPracMes::RestoreMzdaPlat2(Pomery::iterator pomer, bool spocitat)
{
    return pracMesPrevodDruha(*this, pomer, 6002, false, spocitat);
}

qint32 CBoPracMes::ParkMzdaSazba2(Pomery::iterator pomer, bool spocitat)
{
    return pracMesPrevodDruha(*this, pomer, 6003, true, spocitat);
}

qint32 CBoPracMes::RestoreMzdaSazba2(Pomery::iterator pomer, bool spocitat)
{
    return pracMesPrevodDruha(*this, pomer, 6003, false, spocitat);
}
