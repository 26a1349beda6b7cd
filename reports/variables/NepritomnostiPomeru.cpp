#include "reports/variables/NepritomnostiPomeru.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/TridySlozek.h"

#include <initializer_list>

namespace {

constexpr quint16 kMaterska = 2450;
constexpr quint16 kRodicovska = 2500;

bool nepritVMesici(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    return datum.GetStatus() == COleDateTime::valid && datum.GetMonth() == obdobi.GetMesic() &&
           datum.GetYear() == obdobi.GetRok();
}

// The codes of incapacity for work that a days variable counts.
std::initializer_list<quint16> nepritKodyPN(qint32 id)
{
    static constexpr std::initializer_list<quint16> kVse = {2300, 2301, 2302, 2303, 2304,
                                                            2400, 2401, 2402, 2403, 2404};
    static constexpr std::initializer_list<quint16> kNemoc = {2300, 2304, 2400, 2404};
    static constexpr std::initializer_list<quint16> kZPovolani = {2304, 2404};
    static constexpr std::initializer_list<quint16> kPracUraz = {2302, 2402};
    static constexpr std::initializer_list<quint16> kOstUraz = {2301, 2303, 2401, 2403};
    switch (id) {
    case 12422:
        return kVse;
    case 12423:
        return kNemoc;
    case 12424:
        return kZPovolani;
    case 12425:
        return kPracUraz;
    case 12426:
        return kOstUraz;
    default:
        return {};
    }
}

// The calendar days of an item, from its from date to its to date (a day without a to date).
qint32 nepritKalendarniDny(const CBoNeprS& p)
{
    if (p.zacatek.GetStatus() != COleDateTime::valid || p.konec.GetStatus() != COleDateTime::valid)
        return 1;
    return GetRozdilDnu(p.konec, p.zacatek) + 1;
}

const std::list<CBoNeprS>* nepritSeznam(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                                        bool mesicFlag, const CAoObdobi** obdobi = nullptr)
{
    if (!stroj.IsPomerPos(pos))
        return nullptr;
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pos->cislo_pp) : nullptr;
    if (!pomerMes)
        return nullptr;
    if (obdobi)
        *obdobi = &mesic->GetObdobi();
    return &pomerMes->m_neprit;
}

} // namespace

qint32 GetCastkaKodu(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh)
{
    qint32 suma = 0;
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && MatchDruhFiltr(p.odkud, rezim, druh))
            suma += p.hodnota;
    return suma;
}

bool HasKodNepritomnosti(const std::list<CBoNeprS>& neprit, quint16 kod, quint8 rezim, quint8 druh)
{
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && MatchDruhFiltr(p.odkud, rezim, druh))
            return true;
    return false;
}

bool IsKodDoKonce(const std::list<CBoNeprS>& neprit, quint16 kod, const CAoObdobi& obdobi)
{
    const int posledni = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (const CBoNeprS& p : neprit)
        if (p.kod == kod && p.konec.GetStatus() == COleDateTime::valid &&
            p.konec.GetDay() == posledni)
            return true;
    return false;
}

bool HasNepritomnost20Dne(const COleDateTime& datum, const std::list<CBoNeprS>& neprit,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky)
{
    for (const CBoNeprS& p : neprit) {
        if (p.odkud != 0 || !(slozky.GetInfSumace(p.kod) & 0x20) ||
            !nepritVMesici(p.zacatek, obdobi))
            continue;
        if (!(datum < p.zacatek) &&
            (p.konec.GetStatus() != COleDateTime::valid || !(p.konec < datum)))
            return true;
    }
    return false;
}

qint32 GetDnyNepritomnostiMaska(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                                const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                                quint8 druh, const COleDateTime& konecPomeru)
{
    const bool konciVMesici = nepritVMesici(konecPomeru, obdobi);
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (!nepritVMesici(p.zacatek, obdobi) || !MatchDruhFiltr(p.odkud, rezim, druh) ||
            !(slozky.GetInfSumace(p.kod) & maska))
            continue;
        const int od = p.zacatek.GetDay();
        int doDne = p.konec.GetStatus() == COleDateTime::valid ? p.konec.GetDay() : od;
        if (konciVMesici) {
            if (konecPomeru.GetDay() < od)
                continue;
            doDne = qMin(doDne, konecPomeru.GetDay());
        }
        dny += doDne - od + 1;
    }
    return dny;
}

qint32 GetDnyNepritomnostiOdDo(const std::list<CBoNeprS>& neprit, const CAoObdobi& obdobi,
                               const CBoSlozkyStav& slozky, quint32 maska, quint8 rezim,
                               quint8 druh, const COleDateTime& od, const COleDateTime& do_,
                               bool celeDny)
{
    const auto stejnyMesic = [](const COleDateTime& a, const COleDateTime& b) {
        return a.GetStatus() == COleDateTime::valid && a.GetYear() == b.GetYear() &&
               a.GetMonth() == b.GetMonth();
    };
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (!nepritVMesici(p.zacatek, obdobi) || !MatchDruhFiltr(p.odkud, rezim, druh) ||
            !(slozky.GetInfSumace(p.kod) & maska))
            continue;
        COleDateTime zacatek = p.zacatek;
        if (stejnyMesic(od, zacatek) && zacatek < od)
            zacatek = od;
        COleDateTime konec = p.konec.GetStatus() == COleDateTime::valid ? p.konec : p.zacatek;
        if (stejnyMesic(do_, konec) && do_ < konec)
            konec = do_;
        if (konec < zacatek)
            continue;
        qint32 d = konec.GetDay() - zacatek.GetDay() + 1;
        if (celeDny) {
            if (p.minzac > 0)
                --d;
            if (p.minkon > 0 && !(p.zacatek == p.konec))
                --d;
        }
        dny += d;
    }
    return dny;
}

qint32 GetDnyPN(const std::list<CBoNeprS>& neprit, qint32 id)
{
    const std::initializer_list<quint16> kody = nepritKodyPN(id);
    qint32 dny = 0;
    for (const CBoNeprS& p : neprit) {
        if (p.odkud != 0)
            break;
        for (quint16 k : kody)
            if (p.kod == k)
                dny += nepritKalendarniDny(p);
    }
    return dny;
}

qint32 GetCastkaMaterske(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                         bool mesicFlag)
{
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag);
    return neprit ? GetCastkaKodu(*neprit, kMaterska, rezim, druh) : 0;
}

bool HasMaterska(quint8 rezim, quint8 druh, CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos,
                 bool mesicFlag)
{
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag);
    return neprit && HasKodNepritomnosti(*neprit, kMaterska, rezim, druh);
}

bool IsMaterskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag, &obdobi);
    return neprit && IsKodDoKonce(*neprit, kMaterska, *obdobi);
}

bool IsRodicovskaDoKonce(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag)
{
    const CAoObdobi* obdobi = nullptr;
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag, &obdobi);
    return neprit && IsKodDoKonce(*neprit, kRodicovska, *obdobi);
}

qint32 GetDnyPN(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pos, bool mesicFlag, qint32 id)
{
    const std::list<CBoNeprS>* neprit = nepritSeznam(stroj, pos, mesicFlag);
    return neprit ? GetDnyPN(*neprit, id) : 0;
}
