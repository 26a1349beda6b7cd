// The working time of the employee month's relation months, as their items 6000 give it.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavDefault.h"

namespace {

const CBoMzdaS* uvazekCti(const CBoPomerMes* pomer, CBoPracMes::UvazekPomeru& uvazek)
{
    // Without a relation or its item 6000 the result is null and uvazek stays as the caller set
    // it.
    if (!pomer || !pomer->FindPolozka6000())
        return nullptr;
    return pomer->GetUvazek(&uvazek.druh, &uvazek.hodnota, &uvazek.sazba, &uvazek.bajt2,
                            &uvazek.bajt3);
}

qint32 uvazekVychoziDenni(const CBoMesicKontext* kontext, quint16 rok)
{
    // 480 is the fallback both without a context and as the default handed to GetPracDen.
    if (!kontext)
        return 480;
    return kontext->GetStavDefault().GetPracDen(rok, 480);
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
    return pomer ? pomer->FindPolozka6000() : nullptr;
}

CBoMzdaS* CBoPracMes::FindPomerUvazek(quint16 cisloPp)
{
    CBoPomerMes* pomer = FindPomer(cisloPp);
    return pomer ? pomer->FindPolozka6000() : nullptr;
}

qint32 CBoPracMes::GetPomerDenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi) const
{
    const CBoPomerMes* pomerMes = FindPomer(pomer.cislo_pp);
    // -2 tells the caller that the month has no such relation; it is not a working time.
    if (!pomerMes)
        return -2;
    UvazekPomeru uvazek;
    const CBoMzdaS* polozka = uvazekCti(pomerMes, uvazek);
    // Kinds 40 and 41 do not use the item's own value as the daily time; they lead to the default
    // below.
    const bool pomerny = polozka && (uvazek.druh == 40 || uvazek.druh == 41);
    qint32 denni = 0;
    // A positive stan_pdoba wins outright. With -1 the item's value counts, unless its kind is 40
    // or 41: then, as with -2, vychozi is used, say 450, or the year's default when vychozi is
    // negative.
    if (pomer.stan_pdoba > 0)
        denni = pomer.stan_pdoba;
    else if (pomer.stan_pdoba == -1 && !pomerny)
        denni = polozka ? uvazek.hodnota : 0;
    else if (pomer.stan_pdoba == -2 || pomerny)
        denni = vychozi >= 0 ? vychozi : uvazekVychoziDenni(FindKontext(), m_obdobi.rok);
    // Zero, such as from -1 without an item 6000, becomes 480.
    return denni == 0 ? 480 : denni;
}

qint32 CBoPracMes::GetPomerTydenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi) const
{
    const qint32 denni = GetPomerDenniUvazek(pomer, vychozi);
    // Five days make the week, so 480 gives 2400; the -2 must pass through unmultiplied.
    return denni == -2 ? -2 : denni * 5;
}

bool CBoPracMes::GetVyplataSpojeni(quint8& zpusob, qint32& cil) const
{
    // Only the month's own item 5099 counts. On false the outputs are left untouched.
    for (const CBoSrazkaS& srazka : m_srazky) {
        if (srazka.odkud == 0 && srazka.kod == 5099) {
            zpusob = srazka.zpusob;
            cil = srazka.cil;
            return true;
        }
    }
    return false;
}
