#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>

namespace {

// Methods of other items that keep a count of days even without an amount.
constexpr quint8 kUklidMetodyDnu[] = {
    Vypocet::DOVPR_DNY_HOD, Vypocet::DOVPR_DNY_KC, Vypocet::DOVVR_DNY_KC, Vypocet::DOVKR_DNY,
    Vypocet::LDOV_DNY_HOD,  Vypocet::SLUZ_DNY_HOD, Vypocet::PLDOV_DNY_HOD};
constexpr quint16 kUklidMesicniPonechat[] = {6000, 6002, 6003, 6006, 6008, 6020, 6021, 6022, 6023};

bool uklidPrazdna(const CBoMzdaS& polozka, const CBoSlozkyStav& slozky)
{
    if (polozka.hodnota != 0)
        return false;
    const quint8 vypocet = slozky.GetVypocet(polozka.kod);
    // Of the tax items only the top-up of the tax to the premiums stays.
    if (polozka.kod / 1000 == 1)
        return vypocet != Vypocet::DANE_DOPL_POJ;
    return std::find(std::begin(kUklidMetodyDnu), std::end(kUklidMetodyDnu), vypocet) ==
           std::end(kUklidMetodyDnu);
}

// Removes the leading items of origin 0 that `odebrat` picks; the walk ends at the first item
// of another origin.
template <class Seznam, class Odebrat> void uklidVlastni(Seznam& seznam, Odebrat odebrat)
{
    for (auto it = seznam.begin(); it != seznam.end() && it->odkud == 0;) {
        if (odebrat(*it))
            it = seznam.erase(it);
        else
            ++it;
    }
}

} // namespace

void CBoPomerMes::RemovePrazdnePolozky(const CBoSlozkyStav& slozky)
{
    uklidVlastni(m_mzdy, [&slozky](const CBoMzdaS& p) { return uklidPrazdna(p, slozky); });
    uklidVlastni(m_polozky, [](const CBoMzdaS& p) {
        return std::find(std::begin(kUklidMesicniPonechat), std::end(kUklidMesicniPonechat),
                         p.kod) == std::end(kUklidMesicniPonechat);
    });
}

void CBoPomerMes::RemovePrazdnePolozky()
{
    RemovePrazdnePolozky(GetKontext().GetSlozkyStav());
}

void CBoPomerMes::RemoveNepritOd(const CAoObdobi& obdobi)
{
    m_neprit.remove_if(
        [&obdobi](const CBoNeprS& n) { return !GetObdobiDatumu(n.zacatek).IsBefore(obdobi); });
}
