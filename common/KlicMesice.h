#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"

#include <QtGlobal>

// The month key of a relation's month rows (month + 100 x (year mod 100), 0 for a row not yet
// numbered), shared by the rows of months, sums and holiday figures.

// Whether a row with key `mesic` stands after the key `klic`: an unnumbered row stands after
// every numbered one.
inline bool IsKlicMesicePred(quint16 mesic, quint16 klic)
{
    if (mesic == 0)
        return klic != 0;
    if (klic == 0)
        return false;
    return klic < mesic;
}

// The key of an unnumbered row placed after the row `predchozi`: the following month (912 is
// followed by 1001), 1 after no row; a numbered row keeps its key.
inline quint16 KlicMesicePo(quint16 mesic, quint16 predchozi)
{
    if (mesic != 0)
        return mesic;
    if (predchozi == 0)
        return 1;
    return predchozi % 100 == 12 ? quint16(predchozi / 100 * 100 + 101) : quint16(predchozi + 1);
}

inline bool IsKlicMesiceVRozsahu(quint16 mesic, quint16 od, quint16 doKlic)
{
    return mesic >= od && mesic <= doKlic;
}

inline bool IsKlicMesiceVRozsahu(quint16 mesic, const CAoObdobi& od, const CAoObdobi& doObdobi)
{
    return IsKlicMesiceVRozsahu(mesic, GetObdobiKod(od), GetObdobiKod(doObdobi));
}

inline bool IsKlicMesiceVRozsahu(quint16 mesic, quint16 rok, int odMesice, int doMesice)
{
    return IsKlicMesiceVRozsahu(mesic, MakeObdobiKod(quint8(odMesice), rok),
                                MakeObdobiKod(quint8(doMesice), rok));
}
