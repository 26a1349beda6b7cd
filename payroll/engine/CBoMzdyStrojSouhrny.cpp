// The months before a month that its computation takes over from.

#include "common/CAoObdobi.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// How far after a past month the current month may lie for its items to count in it.
constexpr int kSouhrnyMesicuHistorie = 12;

} // namespace

void CBoMzdyStroj::NastavPredchozi(CBoPracMes& mesic, bool zHistorie, int argument)
{
    const CBoMesicKontext* kontext = FindKontext();
    // A past month of the open employee as the stored months give it; false when the period
    // is not one (current or later, before the kept data, no relation in it).
    auto sestav = [&](CBoPracMes& cil, const CAoObdobi& obdobi) {
        if (!kontext)
            return false;
        if (!zHistorie)
            return LoadPracMes(cil, obdobi);
        if (!LoadHistorii(cil, obdobi))
            return false;
        if (GetKontext().GetAktualniObdobi().GetRozdilMesicu(obdobi) <= kSouhrnyMesicuHistorie)
            ZapoctiRozdily(cil, m_mesic, false);
        return true;
    };

    const CAoObdobi p = mesic.GetObdobi().GetPrev();
    CBoPracMes predchozi(p);
    if (!sestav(predchozi, p)) {
        mesic.NavazatPredchozi(nullptr, argument, m_vlastniKroky.get());
        return;
    }
    const CAoObdobi pp = p.GetPrev();
    CBoPracMes predPredchozi(pp);
    predchozi.NavazatPredchoziCast(sestav(predPredchozi, pp) ? &predPredchozi : nullptr, 0);
    mesic.NavazatPredchozi(&predchozi, argument, m_vlastniKroky.get());
}
