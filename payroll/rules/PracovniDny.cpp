#include "payroll/rules/PracovniDny.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "payroll/core/CAoStavKonfig.h"

#include <algorithm>
#include <bit>
#include <cstdint>

quint32 MaskaPoPa(int pondeli, int dnu)
{
    // Bit i is set where day i after a Monday is a working day: five set, two clear, over the
    // 31 days of a month starting up to six days after a Monday.
    constexpr std::uint64_t kTydny = [] {
        std::uint64_t m = 0;
        for (int i = 0; i < 64; ++i)
            m |= std::uint64_t(i % 7 < 5 ? 1 : 0) << i;
        return m;
    }();
    const std::uint64_t dny = dnu <= 0 ? 0 : (std::uint64_t(1) << std::min(dnu, 31)) - 1;
    return quint32((kTydny >> ((pondeli % 7 + 7) % 7)) & dny);
}

qint32 SumaPracovniDny(const CAoObdobi& obdobi, quint16 hodnota, bool svatky,
                       const CAoStavKonfig* konfig)
{
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    if (dnu == 0)
        return 0;
    // The month's holidays at once, bit 0 the 1st.
    const quint32 svatkyMesice =
        !svatky && konfig != nullptr ? konfig->GetSvatkyMesice(obdobi) : 0U;
    // A month with days has real dates: its working days at once, less the holidays.
    const int prvni = DatumyMesice(obdobi.rok, obdobi.mesic).DenTydne(1);
    return qint32(std::popcount(MaskaPoPa(prvni - 1, dnu) & ~svatkyMesice)) * hodnota;
}

qint32 SumaPracovniDnyObdobi(const CAoObdobi& od, const CAoObdobi& doObdobi, quint16 hodnota,
                             bool svatky, const CAoStavKonfig* konfig)
{
    qint32 suma = 0;
    if (!IsPlatnyMesic(od) || !IsPlatnyMesic(doObdobi))
        return 0;
    for (CAoObdobi o = od; !o.IsAfter(doObdobi); o.Next())
        suma += SumaPracovniDny(o, hodnota, svatky, konfig);
    return suma;
}
