#include "reports/variables/DataMesice.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"

namespace {

constexpr quint16 kJenPolozky = 0x400;

template <class Seznam, class Test>
bool dataHledej(const Seznam& polozky, bool sOpravami, Test&& test)
{
    for (const CBoMzdaS& p : polozky) {
        if (!sOpravami && p.odkud != 0)
            return false;
        if (test(p))
            return true;
    }
    return false;
}

bool dataCastka(const CBoMzdaS& p)
{
    return p.hodnota != 0;
}

template <class Seznam>
bool dataPolozkaMesice(const Seznam& polozky, const CAoObdobi& obdobi,
                       const CBoSlozkyStav* bezMetod)
{
    for (const CBoNeprS& p : polozky) {
        if (p.odkud != 0 || p.zacatek.GetStatus() != COleDateTime::valid ||
            p.zacatek.GetMonth() != obdobi.GetMesic() || p.zacatek.GetYear() != obdobi.rok)
            continue;
        if (!bezMetod)
            return true;
        switch (bezMetod->GetVypocet(p.kod)) {
        case Vypocet::INT_RODP_MINNE:
        case Vypocet::INT_VOJ_MINNE:
        case Vypocet::INT_VOJPR_MINNE:
        case Vypocet::INT_NEPL_MINNE:
        case Vypocet::INT_EVIDD_MINZK:
        case Vypocet::INT_RODO_MINNE:
            continue;
        default:
            return true;
        }
    }
    return false;
}

// The relation month's items alone: amounts in its lists, an own absence of the month, or an
// own item 6001 with an amount. With `bezMetod` the absence of the month must not be one of the
// unpaid or record-only kinds. The month's compensations and benefits (the second absence
// list) sit among the wage items.
bool dataPolozkyPomeru(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                       const CBoSlozkyStav* bezMetod)
{
    return HasPolozkuCastka(pomerMes.m_mzdy, true) || HasPolozkuCastka(pomerMes.m_neprit, true) ||
           dataPolozkaMesice(pomerMes.m_neprit, obdobi, bezMetod) ||
           HasPolozkuCastka(pomerMes.m_vysledky, true) ||
           HasPolozkuKoduCastka(pomerMes.m_polozky, 6001, false);
}

// The employee's tax and insurance items, advances or deductions with an amount.
bool dataPolozkyPracovnika(const CBoPracMes& mesic)
{
    const auto castka = [](const auto& seznam) {
        for (const CBoMzdaS& p : seznam)
            if (p.hodnota != 0)
                return true;
        return false;
    };
    return HasDanPojPolozku(mesic.m_dane, true) || castka(mesic.m_zalohy) || castka(mesic.m_srazky);
}

// The employee test: never when no relation has begun by the month; else some begun relation
// passes `pomerTest`, or the employee's own items have amounts.
template <class Test> bool dataPracovnika(CBoMzdyStroj& stroj, bool mesicFlag, Test&& pomerTest)
{
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    if (!stroj.IsOtevren() || !mesic)
        return false;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    if (stroj.GetStavPomeruObdobi(obdobi) == -2)
        return false;
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos)
        if (pos->GetStavObdobi(obdobi) != -2 && pomerTest(pos))
            return true;
    return dataPolozkyPracovnika(*mesic);
}

} // namespace

bool HasPolozkuCastka(const std::list<CBoMzdaS>& polozky, bool sOpravami)
{
    return dataHledej(polozky, sOpravami, dataCastka);
}

bool HasPolozkuCastka(const std::list<CBoNeprS>& polozky, bool sOpravami)
{
    return dataHledej(polozky, sOpravami, dataCastka);
}

bool HasPolozkuKoduCastka(const std::list<CBoMzdaS>& polozky, quint16 kod, bool sOpravami)
{
    return dataHledej(polozky, sOpravami,
                      [kod](const CBoMzdaS& p) { return p.kod == kod && p.hodnota != 0; });
}

bool HasDanPojPolozku(const std::list<CBoMzdaS>& polozky, bool sOpravami)
{
    return dataHledej(polozky, sOpravami, [](const CBoMzdaS& p) {
        const bool kod =
            (p.kod >= 3008 && p.kod <= 3013) || p.kod == 3016 || p.kod == 3019 || p.kod == 3025;
        return kod && p.hodnota != 0;
    });
}

bool HasPolozkuMesice(const std::list<CBoNeprS>& polozky, const CAoObdobi& obdobi)
{
    return dataPolozkaMesice(polozky, obdobi, nullptr);
}

bool HasNepritomnostMesice(const std::list<CBoNeprS>& polozky, const CAoObdobi& obdobi,
                           const CBoSlozkyStav& slozky)
{
    return dataPolozkaMesice(polozky, obdobi, &slozky);
}

bool HasDataPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    if (!mesic || !stroj.IsPomerPos(pos))
        return false;
    const CAoObdobi& obdobi = mesic->GetObdobi();
    const int stav = pos->GetStavObdobi(obdobi);
    if (stav == -2)
        return false;
    // The bit sits in the attribute flags word (left out of bulk processing); the same bit of
    // the participation flags word only says the premium discount is not claimed.
    if (stav >= 0 && (pos->zapoc_trvale & kJenPolozky) == 0)
        return true;
    const CBoPomerMes* pomerMes = mesic->FindPomer(pos->cislo_pp);
    return pomerMes && dataPolozkyPomeru(*pomerMes, obdobi, nullptr);
}

bool HasPolozkyPomer(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    if (!mesic || !stroj.IsPomerPos(pos) || pos->GetStavObdobi(mesic->GetObdobi()) == -2)
        return false;
    const CBoPomerMes* pomerMes = mesic->FindPomer(pos->cislo_pp);
    return pomerMes &&
           dataPolozkyPomeru(*pomerMes, mesic->GetObdobi(), &stroj.GetKontext().GetSlozkyStav());
}

bool HasPolozkyPracovnik(CBoMzdyStroj& stroj, bool mesicFlag)
{
    return dataPracovnika(stroj, mesicFlag, [&](CBoMzdyStroj::PomerPos pos) {
        return HasPolozkyPomer(stroj, pos, mesicFlag);
    });
}

bool HasDataPracovnik(CBoMzdyStroj& stroj, bool mesicFlag)
{
    return dataPracovnika(stroj, mesicFlag, [&](CBoMzdyStroj::PomerPos pos) {
        return HasDataPomer(stroj, pos, mesicFlag);
    });
}
