// The sickness chain of a relation month as the support period needs it: the month's last
// sickness, the part of the month that a later part continues, and the days that count
// towards the support period.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"

namespace {

bool podporaPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// An own item of an incapacity with both its days given.
bool podporaNemoc(const CBoMesicKontext* kontext, const CBoNeprS& n)
{
    return podporaPlatne(n.zacatek) && podporaPlatne(n.konec) &&
           PomerMesNeprit::IsNemoc(kontext, n);
}

CBoNeprS podporaPrazdna()
{
    CBoNeprS n;
    n.odkud = 100;
    n.kod = 6920;
    n.zacatek = InitDatumNull();
    n.konec = InitDatumNull();
    return n;
}

// The part of the month that `pozdejsi` continues; null when none.
const CBoNeprS* podporaPredchozi(const CBoMesicKontext* kontext, const std::list<CBoNeprS>& neprit,
                                 const CBoNeprS& pozdejsi)
{
    for (const CBoNeprS& n : neprit)
        if (podporaNemoc(kontext, n) && PomerMesNeprit::IsNavazujiciNemoc(n, pozdejsi))
            return &n;
    return nullptr;
}

// The sickness starts in the month of its earliest part unless that part begins on the
// month's first day as a continuation.
bool podporaZacinaVMesici(const CBoNeprS& prvni)
{
    return prvni.zacatek.GetDay() != 1 || (prvni.informace & 0x0002) != 0 || prvni.predkal_dny != 0;
}

} // namespace

CBoNeprS CBoPomerMes::FindNeprPrvni() const
{
    const CBoNeprS* posledni = nullptr;
    for (const CBoNeprS& n : m_neprit) {
        if (!podporaNemoc(FindKontext(), n))
            continue;
        if (!posledni || n.zacatek > posledni->zacatek ||
            (IsDatumEqual(n.zacatek, posledni->zacatek) && n.konec > posledni->konec))
            posledni = &n;
    }
    if (!posledni)
        return podporaPrazdna();
    CBoNeprS vysledek = *posledni;
    // Bounded by the number of items: each step moves to an earlier part.
    const CBoNeprS* prvni = posledni;
    for (std::size_t krok = 0; krok < m_neprit.size(); ++krok) {
        const CBoNeprS* dalsi = podporaPredchozi(FindKontext(), m_neprit, *prvni);
        if (!dalsi)
            break;
        prvni = dalsi;
    }
    vysledek.zacatek = prvni->zacatek;
    vysledek.minzac = prvni->minzac;
    vysledek.informace = prvni->informace;
    vysledek.predkal_dny = prvni->predkal_dny;
    return vysledek;
}

CBoNeprS CBoPomerMes::FindNeprPrvniPomer(const CBoNeprS& neprit, bool& zacatek) const
{
    const CBoNeprS* prvni = nullptr;
    const CBoNeprS* hledany = &neprit;
    for (std::size_t krok = 0; krok < m_neprit.size(); ++krok) {
        const CBoNeprS* dalsi = podporaPredchozi(FindKontext(), m_neprit, *hledany);
        if (!dalsi)
            break;
        prvni = dalsi;
        hledany = dalsi;
    }
    if (!prvni) {
        // Nothing here precedes it: it starts the sickness itself unless it continues one of
        // an earlier month.
        zacatek = podporaZacinaVMesici(neprit);
        return podporaPrazdna();
    }
    zacatek = podporaZacinaVMesici(*prvni);
    return *prvni;
}

quint32 CBoPomerMes::SumaNeprDnyPodpora(const COleDateTime& od, const COleDateTime& do_,
                                        quint16 kod) const
{
    if (!podporaPlatne(od) || !podporaPlatne(do_) || do_ < od)
        return 0;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    quint32 dny = 0;
    for (const CBoNeprS& n : m_neprit) {
        if (n.odkud != 0 || !podporaPlatne(n.zacatek) || !podporaPlatne(n.konec) ||
            (kod != 0 && n.kod != kod) || !(slozky.GetInfSumace(n.kod) & 0x20))
            continue;
        const COleDateTime zac = n.GetSkutecnyZacatek();
        const COleDateTime prvni = zac < od ? od : zac;
        const COleDateTime posledni = n.konec > do_ ? do_ : n.konec;
        if (posledni < prvni)
            continue;
        dny += quint32(GetRozdilDnu(posledni, prvni) + 1);
    }
    return dny;
}
