#pragma once

// What the upgrade fixes of the open employee share: the raise of a state-insured person's
// base and the walk over the months of the twelve-month window.

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTimeInline.h"

#include <QtGlobal>

// The relation takes part in the month only from the month of its registration on.
inline bool IsEvidovanVObdobi(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pomer.evidzac.GetStatus() != COleDateTime::valid ||
           !CAoObdobi(quint8(pomer.evidzac.GetMonth()), quint16(pomer.evidzac.GetYear()))
                .IsAfter(obdobi);
}

// The relation's month counters (PPOMER_SUM) of the month changed by `zmena`; a row left with
// nothing is removed.
template <class Zmena> void UpravSumRadek(CAoPracPomerS& pomer, quint16 klic, Zmena zmena)
{
    CAoPomerSumS radek(klic);
    if (const CAoPomerSumS* stary = pomer.FindSumRadek(klic))
        radek = *stary;
    zmena(radek);
    pomer.SetSumRadek(radek);
}

// The relation's month row (PPOMER_MES) of the month changed by `zmena`; a row is made only
// for a figure, an existing one takes zeros as they are.
template <class Zmena> void UpravMesRadek(CAoPracPomerS& pomer, quint16 klic, Zmena zmena)
{
    CAoPomerMesS radek(klic);
    const auto it = pomer.mesRadky.find(klic);
    if (it != pomer.mesRadky.end())
        radek = it->second;
    zmena(radek);
    if (it != pomer.mesRadky.end() || !(radek == CAoPomerMesS(klic)))
        pomer.mesRadky[klic] = radek;
}

// An own item 3014 that still holds the base `stary` takes `novy`; a month before `od` and
// any other base stay.
inline void PrevedZakladStat(CBoPracMes& mesic, const CAoObdobi& od, qint32 stary, qint32 novy)
{
    if (mesic.GetObdobi().IsBefore(od))
        return;
    for (CBoMzdaS& p : mesic.m_dane)
        if (p.kod == 3014 && p.odkud == 0 && p.pocjed == stary)
            p.pocjed = novy;
}

// The window's months from its first one that can be had up to the current month:
// `krok(mesic, obdobi, soucasny)` sees each past month as stored (read only, nothing carried
// on) and last the current month as the engine holds it.
template <class Krok>
void ProjdiMesiceOkna(CBoMzdyStroj& stroj, const CBoMesicKontext& kontext, Krok krok)
{
    const CAoObdobi aktualni = stroj.m_mesic.GetObdobi();
    CAoObdobi p = kontext.GetObdobiOd12();
    while (p.IsBefore(aktualni) && !kontext.IsObdobiDostupne(p))
        p.Next();
    for (; !p.IsAfter(aktualni); p.Next()) {
        CBoPracMes minuly(p);
        const bool soucasny = p == aktualni;
        if (!soucasny && !stroj.LoadPracMes(minuly, p))
            continue;
        krok(soucasny ? stroj.m_mesic : minuly, p, soucasny);
        stroj.ClearMinuleMesice();
    }
}
