/*
 * Puts a wage item through two tests: its origin, which can only reject, and then one test chosen
 * by the kind, made on the item's code or on what the catalogue gives for that code.
 */
#include "payroll/rules/CAoFiltrMzdy.h"

#include "common/CBoMzdaS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

bool CAoFiltrMzdy::IsMatch(const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const
{
    if (!m_vsechnyOdkud && polozka.odkud != 0)
        return false;
    switch (m_druh) {
    case 0: {
        const quint8 vypocet = slozky.GetVypocet(polozka.kod);
        if (vypocet == Vypocet::INT_EVIDD_MINZK || vypocet == Vypocet::INT_ZTR06_MINZ ||
            vypocet == Vypocet::INT_ZTR07_MINZK)
            return false;
        switch (polozka.kod) {
        case 2502:
        case 2503:
        case 2407:
        case 2210:
        case 2211:
            return false;
        default:
            return true;
        }
    }
    case 1:
        return polozka.kod == m_hodnota;
    case 2:
        return slozky.GetVypocet(polozka.kod) == m_hodnota;
    case 3:
        return (slozky.GetInfSumace(polozka.kod) & m_maska) != 0;
    // With `maska` 6, a summation mask of 2 passes kind 3 but not this one. With `maska` 0 every
    // item passes here and none passes kind 3.
    case 4:
        return (slozky.GetInfSumace(polozka.kod) & m_maska) == m_maska;
    default:
        return true;
    }
}
