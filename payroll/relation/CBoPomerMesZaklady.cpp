/*
 * Adds six value fields of one code's result items, stopping at the first non-zero origin, so
 * origin-0 items must lead the list.
 */
#include "payroll/core/CBoPomerMes.h"

qint64 CBoPomerMes::GetZaklad(const CAoObdobi& obdobi, quint16 kod) const
{
    Q_UNUSED(obdobi);
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : m_vysledky) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            suma += qint64(polozka.hodnota) + polozka.sazba + polozka.pocjed + polozka.pocdal +
                    polozka.cislo_stred + polozka.cislo_cinnost;
    }
    return suma;
}
