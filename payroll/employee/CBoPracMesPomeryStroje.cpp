// The employee month bound to the payroll engine's list of relation records.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPracMes.h"

namespace {

CAoPracPomerS* pomeryStrojeNajdi(std::list<CAoPracPomerS>& pomery, quint16 cislo)
{
    for (CAoPracPomerS& pomer : pomery) {
        if (pomer.cislo_pp == cislo)
            return &pomer;
    }
    return nullptr;
}

} // namespace

void CBoPracMes::AssignPrevazane(const CBoPracMes& other, std::list<CAoPracPomerS>& pomery)
{
    *this = other;
    for (CBoPomerMes& pomerMes : m_pomery)
        pomerMes.SetPomer(pomeryStrojeNajdi(pomery, pomerMes.GetCisloPomeru()));
}

void CBoPracMes::CopyPomery(const Pomery& zdroj, std::list<CAoPracPomerS>& pomery)
{
    // Built aside first: `zdroj` may be this month's own list.
    Pomery kopie;
    for (const CBoPomerMes& pomerMes : zdroj) {
        kopie.push_back(pomerMes);
        kopie.back().SetPomer(pomeryStrojeNajdi(pomery, quint16(pomerMes.GetCisloPomeru() & 0xFF)));
    }
    m_pomery = std::move(kopie);
    PredejStroj();
}
