// The working time of the employee month's relation months, as their items 6000 give it.

#include "common/CAoPracPomerS.h"
#include "payroll/CBoCasovyStav.h"
#include "payroll/CBoPracMes.h"
#include "payroll/CBoStavDefault.h"

namespace {

constexpr quint16 kUvazekKalendarSmen = 1;

// The week of the relation month's shift calendar in minutes; -1 without one.
qint32 uvazekTydenKalendare(const CBoPomerMes& pomer)
{
    // The first calendar of origin 0 and this kind decides, even if others follow. At most seven
    // days are added, fewer when the rotation is shorter.
    for (const CAoPomerKalendarS& kalendar : pomer.m_kalendare) {
        if (kalendar.odkud != 0 || kalendar.kod != kUvazekKalendarSmen)
            continue;
        qint32 minuty = 0;
        for (int den = 0; den < 7 && den < kalendar.delkatur; ++den)
            minuty += kalendar.minsmena[den];
        return minuty;
    }
    return -1;
}

// Without a parameter item the result is null and `uvazek` is not written, so its fields may be
// read only after a non-null result.
const CBoMzdaS* uvazekCti(const CBoPomerMes* pomer, CBoPracMes::UvazekPomeru& uvazek)
{
    const CBoMzdaS* polozka = pomer ? pomer->GetParamPolozka() : nullptr;
    if (!polozka)
        return nullptr;
    const quint32 pocjed = quint32(polozka->pocjed);
    // The top byte of `pocjed` is left out: 0x00280000 gives kind 40 with both other bytes 0.
    uvazek.druh = quint8((pocjed >> 16) & 0xFF);
    uvazek.bajt2 = quint8((pocjed >> 8) & 0xFF);
    uvazek.bajt3 = quint8(pocjed & 0xFF);
    uvazek.hodnota = polozka->hodnota;
    uvazek.sazba = polozka->sazba;
    if (uvazek.druh == 2 && uvazek.sazba == 0) {
        const qint32 tyden = uvazekTydenKalendare(*pomer);
        // Five shifts of 480 minutes make a week of 2400 and a daily rate of 480. The divisor is 5
        // however many days have shifts.
        if (tyden >= 0)
            uvazek.sazba = tyden / 5;
    }
    return polozka;
}

qint32 uvazekVychoziDenni(quint16 rok)
{
    // The defaults are reached through the period state, so its existence is tested first; without
    // it a day has 480 minutes.
    if (!CBoCasovyStav::GetCasovyStav())
        return 480;
    return CBoCasovyStav::GetStavDefault().GetPracDen(rok, 480);
}

} // namespace

const CBoMzdaS* CBoPracMes::GetPomerUvazekPomeru(const CAoPracPomerS& pomer,
                                                 UvazekPomeru& uvazek) const
{
    return GetPomerUvazekItem(pomer.cislo_pp, uvazek);
}

const CBoMzdaS* CBoPracMes::GetPomerUvazekItem(quint16 cisloPp, UvazekPomeru& uvazek) const
{
    return uvazekCti(FindPomer(cisloPp), uvazek);
}

const CBoMzdaS* CBoPracMes::FindPomerUvazekPomeru(const CAoPracPomerS& pomer) const
{
    return FindPomerUvazekItem(pomer.cislo_pp);
}

const CBoMzdaS* CBoPracMes::FindPomerUvazekItem(quint16 cisloPp) const
{
    const CBoPomerMes* pomer = FindPomer(cisloPp);
    return pomer ? pomer->GetParamPolozka() : nullptr;
}

CBoMzdaS* CBoPracMes::FindPomerUvazek(quint16 cisloPp)
{
    CBoPomerMes* pomer = FindPomer(cisloPp);
    return pomer ? pomer->GetParamPolozka() : nullptr;
}

// Gives minutes a day, or -2 when the month has no such relation.
qint32 CBoPracMes::GetPomerDenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi) const
{
    const CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        return -2;
    UvazekPomeru uvazek;
    const CBoMzdaS* polozka = uvazekCti(pomerMes, uvazek);
    // Kinds 40 and 41 do not give the daily time in `hodnota`, so they take the default even where
    // -1 in `stan_pdoba` would point to the item. A positive `stan_pdoba` still comes first.
    const bool pomerny = polozka && (uvazek.druh == 40 || uvazek.druh == 41);
    qint32 denni = 0;
    if (pomer.stan_pdoba > 0)
        denni = pomer.stan_pdoba;
    else if (pomer.stan_pdoba == -1 && !pomerny)
        denni = polozka ? uvazek.hodnota : 0;
    else if (pomer.stan_pdoba == -2 || pomerny)
        denni = vychozi >= 0 ? vychozi : uvazekVychoziDenni(m_obdobi.rok);
    // A zero from any branch ends as 480, including a `vychozi` of 0 or a missing item.
    return denni == 0 ? 480 : denni;
}

qint32 CBoPracMes::GetPomerTydenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi) const
{
    const qint32 denni = GetPomerDenniUvazek(pomer, vychozi);
    // The mark -2 is passed on as it is, since multiplying would turn it into -10. A day of 450
    // minutes gives 2250.
    return denni == -2 ? -2 : denni * 5;
}

// Takes the first item 5099 of origin 0; without one, both output arguments keep the caller's
// values.
bool CBoPracMes::GetVyplataSpojeni(quint8& zpusob, qint32& cil) const
{
    for (const CBoSrazkaS& srazka : m_srazky) {
        if (srazka.odkud == 0 && srazka.kod == 5099) {
            zpusob = srazka.zpusob;
            cil = srazka.cil;
            return true;
        }
    }
    return false;
}
