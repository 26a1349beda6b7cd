#include "payroll/core/CBoCasovyStav.h"

quint16 CBoCasovyStav::GetRokZuctovani()
{
    const CAoObdobi& obdobi = GetObdobi();
    return obdobi.mesic > 3 ? obdobi.rok : quint16(obdobi.rok - 1);
}
