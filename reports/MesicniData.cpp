/*
 * Decides from the relations' states, their hidden flag and the month's items whether an employee
 * or a single relation appears on the documents. Both public functions test state and flag first
 * and look at the items only when these do not settle the answer. The employee check wants nonzero
 * amounts, while the relation check is content with items being there.
 */
#include "reports/MesicniData.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <algorithm>

namespace {

// GetStavObdobi: -2 not yet begun, -1 ended before the month.
bool zasahujeDoObdobi(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pomer.GetStavObdobi(obdobi) >= 0;
}

bool skryty(const CAoPracPomerS& pomer)
{
    return (pomer.GetPriznakyUcasti() & kPomerSkryty) != 0;
}

template <class Seznam> bool maNenulovou(const Seznam& polozky)
{
    return std::any_of(polozky.begin(), polozky.end(),
                       [](const auto& p) { return p.hodnota != 0; });
}

bool maPolozky(const CBoPomerMes& mes)
{
    // Of the relation's month items only 6001 counts; others do not make a hidden relation
    // visible.
    const bool mesicni6001 =
        std::any_of(mes.m_polozky.begin(), mes.m_polozky.end(),
                    [](const CBoMzdaS& p) { return p.kod == 6001 && p.hodnota != 0; });
    return maNenulovou(mes.m_mzdy) || maNenulovou(mes.m_neprit) || mesicni6001;
}

bool jeDanPojisteni(quint16 kod)
{
    return (kod >= 3008 && kod <= 3013) || kod == 3016 || kod == 3019 || kod == 3025;
}

} // namespace

bool HasPracovnikMesicData(CBoMzdyStroj& stroj, const CAoObdobi& obdobi)
{
    // Only -2 ends the check here; with any other state the employee-wide items below can still
    // give true.
    if (stroj.GetStavPomeruObdobi(obdobi) == -2)
        return false;
    CBoPracMes* mesic = stroj.GetPracMes();
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        if (!zasahujeDoObdobi(pomer, obdobi))
            continue;
        // A visible relation is enough by itself, even with no month loaded, so this comes before
        // any use of the month.
        if (!skryty(pomer))
            return true;
        const CBoPomerMes* mes = mesic ? mesic->FindPomer(pomer.cislo_pp) : nullptr;
        if (mes && maPolozky(*mes))
            return true;
    }
    // Taxes, advances and deductions belong to the employee month, not to a relation, so they
    // count even if the loop skipped every relation.
    if (!mesic)
        return false;
    const bool dane =
        std::any_of(mesic->m_dane.begin(), mesic->m_dane.end(),
                    [](const CBoMzdaS& p) { return jeDanPojisteni(p.kod) && p.hodnota != 0; });
    return dane || maNenulovou(mesic->m_zalohy) || maNenulovou(mesic->m_srazky);
}

bool IsPomerNaVyplatnici(const CAoPracPomerS& pomer, const CBoPomerMes* mesic,
                         const CAoObdobi& obdobi)
{
    const qint8 stav = pomer.GetStavObdobi(obdobi);
    if (stav == -2)
        return false;
    if (stav >= 0 && !skryty(pomer))
        return true;
    // Reached by a relation that has ended or is hidden; one wage or absence entry is enough, even
    // with amount 0.
    return mesic && (!mesic->m_mzdy.empty() || !mesic->m_neprit.empty());
}
