#include "payroll/rules/PracovniDny.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"

qint32 SumaPracovniDny(const CAoObdobi& obdobi, quint16 hodnota, bool svatky)
{
    const CAoStavKonfig* konfig = CBoMesicKontext::FindPocitany() != nullptr
                                      ? &CBoMesicKontext::GetPocitany().GetKonfig()
                                      : nullptr;
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    const DatumyMesice mesic(obdobi.rok, obdobi.mesic);
    qint32 suma = 0;
    for (int den = 1; den <= dnu; ++den) {
        if (!svatky && konfig != nullptr && konfig->IsSvatek(mesic.Den(quint16(den))))
            continue;
        if (mesic.DenTydne(quint16(den)) <= 5)
            suma += hodnota;
    }
    return suma;
}

qint32 SumaPracovniDnyObdobi(const CAoObdobi& od, const CAoObdobi& doObdobi, quint16 hodnota,
                             bool svatky)
{
    qint32 suma = 0;
    if (!IsPlatnyMesic(od) || !IsPlatnyMesic(doObdobi))
        return 0;
    for (CAoObdobi o = od; !o.IsAfter(doObdobi); o.Next())
        suma += SumaPracovniDny(o, hodnota, svatky);
    return suma;
}
