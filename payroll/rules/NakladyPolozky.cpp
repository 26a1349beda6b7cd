/*
 * Reads the cost numbers of a wage item, each only after CBoSlozkyStav has confirmed the code as
 * an ordinary component. GetNakladCislo just picks a getter by selector, so that test lives in the
 * four getters.
 */
#include "payroll/rules/NakladyPolozky.h"

#include "common/CBoMzdaS.h"
#include "payroll/core/CBoSlozkyStav.h"

quint32 GetZdrojNaklad(const CBoMzdaS& polozka)
{
    return CBoSlozkyStav::IsBeznaSlozka(polozka.kod) ? polozka.cislo_zdroj : 0;
}

qint32 GetStredNaklad(const CBoMzdaS& polozka)
{
    return CBoSlozkyStav::IsBeznaSlozka(polozka.kod) ? polozka.cislo_stred : 0;
}

qint32 GetCinnostNaklad(const CBoMzdaS& polozka)
{
    return CBoSlozkyStav::IsBeznaSlozka(polozka.kod) ? polozka.cislo_cinnost : 0;
}

quint32 GetZakazkaNaklad(const CBoMzdaS& polozka)
{
    return CBoSlozkyStav::IsBeznaSlozka(polozka.kod) ? polozka.cislo_zakazka : 0;
}

// 64 bits hold both the unsigned and the signed numbers unchanged.
qint64 GetNakladCislo(const CBoMzdaS& polozka, int selektor)
{
    switch (selektor) {
    case 102:
        return GetZdrojNaklad(polozka);
    case 103:
        return GetStredNaklad(polozka);
    case 104:
        return GetCinnostNaklad(polozka);
    case 105:
        return GetZakazkaNaklad(polozka);
    default:
        return 0;
    }
}
