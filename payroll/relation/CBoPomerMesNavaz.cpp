// Links of a relation month's absence items to the employee's absence records, so that an
// absence lasting over several months stays one record.

#include "common/CAoObdobi.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/PoziceIntervalu.h"

#include <algorithm>

namespace {

constexpr quint16 kNavazZaznamVyjimka = 0x04; // record: the absence is not marked 0x40
constexpr quint16 kNavazPolozkaZnacka = 0x40;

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
bool NavazJinaZaznam(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(kod);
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
            if (NavazJinaZaznam(FindKontext(), neprit.kod) && m_pomer != nullptr)
                zaznam = stroj.AktualizujPracNeprit(obdobi, *m_pomer, neprit, dny);
            continue;
        }
        const bool podleZnacky = skupina == NavazSkupina::NemocOd2009;
        if (zaznam != nullptr && NavazNavazuje(*zaznam, neprit, podleZnacky)) {
            zaznam->Prodluz(neprit.konec, quint16(zaznam->pocet_dny + dny));
            continue;
        }
        zaznam = m_pomer != nullptr ? stroj.AktualizujPracNeprit(obdobi, *m_pomer, neprit, dny)
                                    : nullptr;
    }
}
