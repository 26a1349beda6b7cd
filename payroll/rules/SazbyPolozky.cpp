/*
 * Chooses the field that holds an item's rate from the calculation method of its component, and
 * decides whether that rate may be scaled. Both public functions ask the catalogue for the method
 * and branch on the same private grouping, so a method added to the grouping reaches both. A
 * method in no group gives 0.
 */
#include "payroll/rules/SazbyPolozky.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

enum class SazbaSkupina
{
    Zadna,
    Mesicni,
    Sazba,
    Rocni,
};

SazbaSkupina sazbaSkupina(quint8 vypocet)
{
    if (IsVypocet(vypocet, VypocetSkupina::MesicniMzda))
        return SazbaSkupina::Mesicni;
    if (IsVypocet(vypocet, VypocetSkupina::CastkaMesice))
        return SazbaSkupina::Sazba;
    switch (vypocet) {
    case Vypocet::KCS_ROKINT:
        return SazbaSkupina::Rocni;
    default:
        return SazbaSkupina::Zadna;
    }
}

} // namespace

qint32 GetSazbaKorun(const CBoMzdaS& polozka, const CBoSlozkyStav& slozky)
{
    switch (sazbaSkupina(slozky.GetVypocet(polozka.kod))) {
    case SazbaSkupina::Mesicni:
    case SazbaSkupina::Sazba:
        // Integer division drops the hundredths: 1250099 gives 12500, and -150 gives -1.
        return polozka.sazba / 100;
    case SazbaSkupina::Rocni:
        return polozka.pocdal / 100;
    case SazbaSkupina::Zadna:
        break;
    }
    return 0;
}

qint32 GetSazbaPrepoctena(const CBoMzdaS& polozka, double koeficient, const CBoSlozkyStav& slozky)
{
    const SazbaSkupina skupina = sazbaSkupina(slozky.GetVypocet(polozka.kod));
    if (skupina == SazbaSkupina::Zadna)
        return 0;
    // These amounts are cut, not rounded: 12550 gives 125 here, while the scaled path with a
    // factor of 1.0 gives 126.
    if (skupina == SazbaSkupina::Sazba || slozky.IsInfSumace2000(CAoObdobi(), polozka.kod))
        return GetSazbaKorun(polozka, slozky);
    const qint32 castka = skupina == SazbaSkupina::Rocni ? polozka.pocdal : polozka.sazba;
    return RoundKoruny(double(castka) * koeficient);
}
