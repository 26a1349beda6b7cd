/*
 * Looks up a changeable record by origin, code and number, where the thousands digit of the code
 * picks the list and number 0 accepts any number.
 */
#include "payroll/core/CBoPomerMes.h"

namespace {

template <class List> CBoMzdaS* pomerMesNajdi(List& seznam, quint8 odkud, quint16 kod, quint8 cislo)
{
    for (auto& polozka : seznam) {
        if (polozka.odkud == odkud && polozka.kod == kod && (cislo == 0 || polozka.cislo == cislo))
            return &polozka;
    }
    return nullptr;
}

} // namespace

CBoMzdaS* CBoPomerMes::FindPolozka(quint8 odkud, quint16 kod, quint8 cislo)
{
    switch (kod / 1000) {
    case 1:
    case 3:
    case 6:
        return FindMzdaPolozka(odkud, kod, cislo);
    case 2:
        return pomerMesNajdi(m_neprit, odkud, kod, cislo);
    default:
        return nullptr;
    }
}

CBoMzdaS* CBoPomerMes::FindMzdaPolozka(quint8 odkud, quint16 kod, quint8 cislo)
{
    switch (kod / 1000) {
    case 3:
        return pomerMesNajdi(m_vysledky, odkud, kod, cislo);
    case 6:
        return pomerMesNajdi(m_polozky, odkud, kod, cislo);
    // Called directly, a code from 2000 to 2999 is sought in m_mzdy, while FindPolozka sends it to
    // m_neprit.
    default:
        return pomerMesNajdi(m_mzdy, odkud, kod, cislo);
    }
}
