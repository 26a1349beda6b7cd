/*
 * Loading fills defaults, copies the item and totals it; checking and storing both redo the split
 * first, unless read-only.
 */
#include "forms/CBoKPracPojZaklWiz.h"

void CBoKPracPojZaklWiz::InitEdit(CBoMzdaS* polozka)
{
    SetDefaults();
    KopirovatPolozku(polozka);
    Soucty();
}

int CBoKPracPojZaklWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    Rozdelit(false);
    return Zkontrolovat(0);
}

int CBoKPracPojZaklWiz::Save(int)
{
    if (IsReadOnly() || !m_pPolozka)
        return 0;
    Rozdelit(false);
    return Ulozit(SestavInformace(), 0);
}
