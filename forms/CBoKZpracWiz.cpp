/*
 * Turns the engine's check for deleting the open employee into a note on loading, repeats it in
 * Validate and deletes in Save.
 */
#include "forms/CBoKZpracWiz.h"

#include "payroll/core/CBoMzdyStroj.h"

CBoKZpracWiz::CBoKZpracWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKZruseniWiz(id, param)
{
}

void CBoKZpracWiz::LoadPracovnik(CBoMzdyStroj& stroj)
{
    LoadZaklad(stroj);
    m_poznamka = Poznamka(stroj, stroj.CanDeletePracovnik());
}

int CBoKZpracWiz::Validate(int)
{
    CBoMzdyStroj* stroj = GetStroj();
    // Without an engine the result is 0, the same as after a passed check.
    if (IsReadOnly() || !stroj)
        return 0;
    return PrevzitKontrolu(*stroj, stroj->CanDeletePracovnik());
}

int CBoKZpracWiz::Save(int)
{
    CBoMzdyStroj* stroj = GetStroj();
    if (IsReadOnly() || !stroj)
        return 0;
    return stroj->DeletePracovnik();
}
