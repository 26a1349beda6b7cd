/*
 * Splits a packed period by remainder and division: 1907 gives month 7 of 2019.
 */
#include "forms/ObdobiKod.h"

#include "common/CAoObdobi.h"

void MakeObdobi(CAoObdobi& obdobi, quint16 kod)
{
    obdobi.mesic = static_cast<quint8>(kod % 100);
    obdobi.rok = static_cast<quint16>(2000 + kod / 100);
}
