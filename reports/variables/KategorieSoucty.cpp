/*
 * Adds up the amounts of a month by cost category: wage funds, other funds, sickness benefits and
 * compensations. The first three hand fixed range codes to one shared helper, which sums them over
 * the relations. The compensations are found item by item, and the wage funds subtract them using
 * the same month flag, mode and origin value.
 */
#include "reports/variables/KategorieSoucty.h"

#include "common/CAoObdobi.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/variables/HodnotyPolozek.h"
#include "reports/variables/SlozkaValue.h"

#include <array>
#include <initializer_list>

namespace {

qint32 kategorieRozsahy(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag,
                        std::initializer_list<quint16> kody, quint8 rezim, quint8 druh)
{
    CAoVyberSlozky vyber;
    vyber.rezim = rezim;
    vyber.druh = druh;
    vyber.mesicFlag = mesicFlag;
    qint32 suma = 0;
    // Each code is summed on its own, so overlapping ranges would count an item twice. By the rule
    // of GetRozsahKodu the lists below stay apart: 7108, 7200 and 7266 are 1000 to 1899, 2000 to
    // 2099 and 2600 to 2699.
    for (quint16 kod : kody)
        suma += SumSlozkaValuePomery(obdobi, kIndexHodnota, kod, stroj, vyber);
    return suma;
}

} // namespace

qint32 GetMzdoveProstredky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag)
{
    return kategorieRozsahy(obdobi, stroj, mesicFlag, {7108, 7200, 7266}, 1, 1) -
           GetVyrovnaniNahrad(stroj, mesicFlag, 1, 1);
}

qint32 GetMimomzdoveProstredky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag)
{
    return kategorieRozsahy(obdobi, stroj, mesicFlag, {7199, 7222, 7277}, 1, 1);
}

qint32 GetNemocenskeDavky(const CAoObdobi& obdobi, CBoMzdyStroj& stroj, bool mesicFlag,
                          quint8 rezim, quint8 druh)
{
    return kategorieRozsahy(obdobi, stroj, mesicFlag, {7233, 7244, 7255, 7288}, rezim, druh);
}

qint32 GetVyrovnaniNahrad(CBoMzdyStroj& stroj, bool mesicFlag, quint8 rezim, quint8 druh)
{
    const CBoPracMes* mesic = stroj.GetPracMes(mesicFlag);
    if (!mesic)
        return 0;
    // The month's own context comes first and that of stroj is the fallback; with neither there is
    // no catalogue to look up methods in, and the result is 0.
    const CBoMesicKontext* kontext = mesic->FindKontext();
    if (!kontext)
        kontext = stroj.FindKontext();
    if (!kontext)
        return 0;
    static constexpr std::array<quint16, 8> kVyrovnani{2607, 2609, 2611, 2613,
                                                       2707, 2709, 2711, 2713};
    static constexpr std::array<quint8, 1> kNahradaPN{190};
    qint32 suma = 0;
    // Absence items are chosen by calculation method and wage items by code. The two lists are
    // separate, so both sums can be added directly.
    for (const CBoPomerMes& pomerMes : mesic->m_pomery) {
        suma += SumPolozkyVypocty(kontext->GetSlozkyStav(), pomerMes.m_neprit, kIndexHodnota,
                                  kNahradaPN, rezim, druh);
        suma += SumPolozkyKody(pomerMes.m_mzdy, kIndexHodnota, kVyrovnani, rezim, druh);
    }
    return suma;
}
