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
    // The month's holidays at once, bit 0 the 1st.
    const quint32 svatkyMesice =
        !svatky && konfig != nullptr ? konfig->GetSvatkyMesice(obdobi) : 0U;
    qint32 suma = 0;
    for (int den = 1; den <= dnu; ++den) {
        if ((svatkyMesice >> (den - 1)) & 1U)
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
