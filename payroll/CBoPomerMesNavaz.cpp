// Links of a relation month's absence items to the employee's absence records, so that an
// absence lasting over several months stays one record.

#include "common/CAoObdobi.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "payroll/CBoCasovyStav.h"
#include "payroll/CBoMzdyStroj.h"
#include "payroll/CBoPomerMes.h"
#include "payroll/CBoSlozkyStav.h"
#include "payroll/PoziceIntervalu.h"
#include "payroll/Vypocet.h"

#include <algorithm>

namespace {

constexpr quint16 kNavazZaznamVyjimka = 0x04; // record: the absence is not marked 0x40
constexpr quint16 kNavazPolozkaZnacka = 0x40;
constexpr quint16 kNavazBezDneNavic = 0x02; // record: the day count excludes the last day

// How an absence code is kept as a record.
enum class NavazSkupina
{
    NemocOd2009, // extended only while the 0x40 marks agree
    Navazujici,  // care, sickness up to 2008, parental leave: extended by dates alone
    Jina
};

NavazSkupina NavazSkupinaKodu(quint16 kod)
{
    switch (kod) {
    case 2300:
    case 2301:
    case 2302:
    case 2303:
    case 2304:
    case 2305:
    case 2350:
        return NavazSkupina::NemocOd2009;
    case 2306:
    case 2406:
    case 2400:
    case 2401:
    case 2402:
    case 2403:
    case 2404:
    case 2405:
    case 2450:
    case 2500:
    case 2501:
    case 2504:
        return NavazSkupina::Navazujici;
    default:
        return NavazSkupina::Jina;
    }
}

// Other absences are kept as records only for military exercise and for the unpaid kinds
// that are not unexcused absence or absence from the register.
bool NavazJinaZaznam(quint16 kod)
{
    const quint8 vypocet = CBoCasovyStav::GetSlozkyStav().GetVypocet(kod);
    if (vypocet == Vypocet::INT_VOJCV_MINZK)
        return true;
    return (vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) &&
           kod != 2011 && kod != 2107;
}

bool NavazPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Days of the absence within the month, from the relation's start at the earliest.
quint16 NavazDnyVMesici(const CAoObdobi& obdobi, const CBoNeprS& neprit, const CAoPracPomerS* pomer)
{
    if (!NavazPlatne(neprit.zacatek))
        return 0;
    COleDateTime od = InitDatum(obdobi.rok, obdobi.mesic, 1);
    const COleDateTime konecMesice =
        InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
    if (IsDatumGreaterOd(neprit.zacatek, od))
        od = neprit.zacatek;
    if (pomer != nullptr && NavazPlatne(pomer->praczac) && IsDatumGreaterOd(pomer->praczac, od))
        od = pomer->praczac;
    COleDateTime do_ = konecMesice;
    if (NavazPlatne(neprit.konec) && IsDatumLessDo(neprit.konec, do_))
        do_ = neprit.konec;
    const qint32 dny = GetRozdilDnu(do_, od) + 1;
    return dny > 0 ? quint16(dny) : 0;
}

// The record's new last day and day count; a count of 0 is taken from the dates.
void NavazProdluz(CAoPracNepritS& zaznam, const COleDateTime& konec, quint16 pocet)
{
    zaznam.konec = konec;
    if (pocet == 0 && NavazPlatne(zaznam.zacat) && NavazPlatne(konec))
        pocet = quint16(GetRozdilDnu(konec, zaznam.zacat) +
                        ((zaznam.informace & kNavazBezDneNavic) ? 0 : 1));
    zaznam.pocet_dny = pocet;
}

// Whether the record's dates and the item's share a day; an empty end is open.
bool NavazPrekryv(const CAoPracNepritS& zaznam, const CBoNeprS& neprit)
{
    const bool zaznamPoPolozce =
        NavazPlatne(neprit.konec) && IsDatumGreaterOd(zaznam.zacat, neprit.konec);
    const bool zaznamPredPolozkou =
        NavazPlatne(zaznam.konec) && IsDatumLessOd(zaznam.konec, neprit.zacatek);
    return !zaznamPoPolozce && !zaznamPredPolozkou;
}

// The item continues the record: same code, the marks agree where they must, and its first
// day lies next to the record's dates.
bool NavazNavazuje(const CAoPracNepritS& zaznam, const CBoNeprS& neprit, bool podleZnacky)
{
    if (zaznam.kod != neprit.kod || !NavazPlatne(neprit.zacatek))
        return false;
    if (podleZnacky && ((zaznam.informace & kNavazZaznamVyjimka) != 0) ==
                           ((neprit.informace & kNavazPolozkaZnacka) != 0))
        return false;
    const int poloha = GetPoziceDatumuIntervalu(neprit.zacatek, zaznam.zacat, zaznam.konec);
    return poloha == -1 || poloha == -2;
}

// The employee's record of the item's code and relation that shares a day with the item, or
// that the item continues by the rule of its kind (then it is extended by the item, so an
// absence running over the end of a month stays one record); else a new record made from the
// item. Null when the item cannot make one.
CAoPracNepritS* NavazNajdiZaznam(CBoMzdyStroj& stroj, const CAoObdobi& obdobi,
                                 const CAoPracPomerS* pomer, const CBoNeprS& neprit, quint16 dny,
                                 bool podleZnacky)
{
    if (pomer == nullptr || !NavazPlatne(neprit.zacatek))
        return nullptr;
    quint16 posledniCislo = 0;
    CAoPracNepritS* predchozi = nullptr;
    for (CAoPracNepritS& z : stroj.m_pracNeprit) {
        posledniCislo = std::max(posledniCislo, z.cislo);
        if (z.kod != neprit.kod || z.cislo_pp != pomer->cislo_pp || !NavazPlatne(z.zacat))
            continue;
        if (NavazPrekryv(z, neprit))
            return &z;
        // Only a record that the item follows is extended here.
        if (NavazNavazuje(z, neprit, podleZnacky) && NavazPlatne(z.konec) &&
            GetRozdilDnu(neprit.zacatek, z.konec) == 1)
            predchozi = &z;
    }
    if (predchozi != nullptr) {
        NavazProdluz(*predchozi, neprit.konec, quint16(predchozi->pocet_dny + dny));
        return predchozi;
    }
    CAoPracNepritS novy;
    novy.cislo = quint16(posledniCislo + 1);
    novy.kod = neprit.kod;
    novy.mesic = GetObdobiKod(obdobi);
    novy.cislo_pp = pomer->cislo_pp;
    novy.zacat = neprit.zacatek;
    novy.konec = neprit.konec;
    novy.pocet_dny = dny;
    if ((neprit.informace & kNavazPolozkaZnacka) == 0)
        novy.informace = kNavazZaznamVyjimka;
    return &stroj.m_pracNeprit.emplace_back(novy);
}

} // namespace

void CBoPomerMes::NavazNepritomnosti(const CAoObdobi& obdobi, bool, const CBoPracMes&,
                                     CBoMzdyStroj& stroj)
{
    // A record pointer stays valid: the engine keeps its records in a std::list.
    CAoPracNepritS* zaznam = nullptr;
    for (const CBoNeprS& neprit : m_neprit) {
        if (neprit.odkud != 0)
            break;
        CAoObdobi obdobiPolozky;
        neprit.GetObdobi(obdobiPolozky);
        if (!(obdobiPolozky == obdobi))
            continue;
        const quint16 dny = NavazDnyVMesici(obdobi, neprit, m_pomer);
        const NavazSkupina skupina = NavazSkupinaKodu(neprit.kod);
        if (skupina == NavazSkupina::Jina) {
            if (NavazJinaZaznam(neprit.kod))
                zaznam = NavazNajdiZaznam(stroj, obdobi, m_pomer, neprit, dny, false);
            continue;
        }
        const bool podleZnacky = skupina == NavazSkupina::NemocOd2009;
        if (zaznam != nullptr && NavazNavazuje(*zaznam, neprit, podleZnacky)) {
            NavazProdluz(*zaznam, neprit.konec, quint16(zaznam->pocet_dny + dny));
            continue;
        }
        zaznam = NavazNajdiZaznam(stroj, obdobi, m_pomer, neprit, dny, podleZnacky);
    }
}
