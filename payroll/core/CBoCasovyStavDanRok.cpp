/*
 * Derives the settlement year from the period that GetObdobi returns.
 */
#include "payroll/core/CBoCasovyStav.h"

quint16 CBoCasovyStav::GetRokZuctovani()
{
    return GetRokZuctovani(GetObdobi());
}
