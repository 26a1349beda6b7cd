// Sums of a relation's month rows that need more than a row's own values: the accumulated
// PPOMER_MES rows of a range and the PPOMER_OZP shares of the working-time fund.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesSuma.h"
#include "common/CAoPracPomerS.h"
#include "common/PoradiKlicu.h"

// The accumulator is cleared first, so one object can serve several ranges in turn, and an empty
// range leaves it cleared.
void CAoPracPomerS::SumMesRadkyDo(CAoPomerMesSuma& suma, quint16 od, quint16 doKlic) const
{
    suma.Clear();
    for (auto it = mesRadky.lower_bound(od); it != mesRadky.end() && IsKlicDo(it->first, doKlic);
         ++it)
        suma.Pricti(it->second);
}

void CAoPracPomerS::SumMesRadkyDo(CAoPomerMesSuma& suma, const CAoObdobi& od,
                                  const CAoObdobi& doObdobi) const
{
    SumMesRadkyDo(suma, GetObdobiKod(od), GetObdobiKod(doObdobi));
}

void CAoPracPomerS::SumMesRadkyDo(CAoPomerMesSuma& suma, quint16 rok, int odMesice,
                                  int doMesice) const
{
    // Both ends share one year, so a range cannot cross into the next: 2009 with months 1 to 3
    // covers keys 901 to 903.
    SumMesRadkyDo(suma, quint16(odMesice + 100 * (rok % 100)),
                  quint16(doMesice + 100 * (rok % 100)));
}

qint32 CAoPracPomerS::SumOzpRadky(int vyber, quint16 od, quint16 doKlic,
                                  const std::function<int(const CAoObdobi&)>& pracovniDny) const
{
    // Only selectors 68 to 70 need the callback; the others go to the plain overload, which
    // ignores pracovniDny.
    if (vyber < 68 || vyber > 70)
        return SumOzpRadky(vyber, od, doKlic);
    const char pismeno = vyber == 68 ? 'D' : vyber == 69 ? 'E' : 'F';
    qint64 suma = 0;
    for (auto it = ozpRadky.lower_bound(od); it != ozpRadky.end() && IsKlicDo(it->first, doKlic);
         ++it) {
        CAoObdobi mesic;
        mesic.SetFromKod(it->first);
        // The number of working days is asked for separately for each row's month. An empty
        // function counts as 0 days, since calling it would throw.
        suma += it->second.GetHodnota(pismeno, pracovniDny ? pracovniDny(mesic) : 0);
    }
    return qint32(suma);
}
