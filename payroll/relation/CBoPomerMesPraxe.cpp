#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/relation/PomerPlatovyStupen.h"

namespace {

constexpr quint16 kPraxeZPredchozich = 0x1000;

} // namespace

qint32 CBoPomerMes::ComputeDelkaPraxe(const CAoObdobi& obdobi, bool minuly,
                                      const CAoDataCache& cache, qint32 vzdelani,
                                      const CBoTTarifStav& tarify)
{
    if (minuly || !m_pomer)
        return 0;
    // The years the education does not credit go into the periods of previous employment
    // alone: without one, its code-list item is not looked up (a missing item is asked of the
    // data set each time).
    if (!m_pomer->praxe.empty()) {
        const quint8 kraceni = m_pomer->GetKraceniVzdelani(cache, vzdelani);
        for (CAoPomerPraxS& praxe : m_pomer->praxe) {
            praxe.ComputeDelkaDny(obdobi, &m_pomer->prackon);
            praxe.kratit_vzdel = kraceni;
        }
    }
    int roky = 0;
    int dny = 0;
    m_pomer->GetVypoctenaPraxe(obdobi, roky, dny);
    if (m_pomer->zapoc_trvale & kPraxeZPredchozich)
        SetPraxe(*m_pomer, tarify, obdobi, roky, dny);
    return roky * 512 + dny;
}
