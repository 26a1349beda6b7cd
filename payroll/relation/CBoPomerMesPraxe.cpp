#include "common/CAoDataCache.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/relation/PomerPlatovyStupen.h"

#include <algorithm>

namespace {

constexpr quint16 kPraxeZPredchozich = 0x1000;
constexpr int kPraxeDnuRoku = 365;

} // namespace

qint32 CBoPomerMes::ComputeDelkaPraxe(const CAoObdobi& obdobi, bool minuly,
                                      const CAoDataCache& cache, qint32 vzdelani,
                                      const CBoTTarifStav& tarify)
{
    if (minuly || !m_pomer)
        return 0;
    const quint8 kraceni = m_pomer->GetKraceniVzdelani(cache, vzdelani);
    qint64 celkem = 0;
    for (CAoPomerPraxS& praxe : m_pomer->praxe) {
        celkem += praxe.ComputeDelkaDny(obdobi, &m_pomer->prackon);
        praxe.kratit_vzdel = kraceni;
    }
    // Years of 365 days, without a leap-year correction.
    const qint64 zapocteno = std::max<qint64>(celkem - qint64(kraceni) * kPraxeDnuRoku, 0);
    const int roky = int(zapocteno / kPraxeDnuRoku);
    const int dny = int(zapocteno % kPraxeDnuRoku);
    if (m_pomer->zapoc_trvale & kPraxeZPredchozich)
        SetPraxe(*m_pomer, tarify, obdobi, roky, dny);
    return roky * 512 + dny;
}
