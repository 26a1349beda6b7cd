/*
 * Makes one confirmation object for each qualifying allowance item of a processed month and writes
 * it at once. ProcessMonth walks the open employee's relations and their absence items, lets
 * CBoNemDavkyRozh fill the object from the item, then numbers it and builds its key. The counters
 * in m_cisla live as long as the source, so the numbering runs on from month to month.
 */
#include "reports/CBoZdrojPotVpTehMat.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotVpt.h"

CBoZdrojPotVpTehMat::CBoZdrojPotVpTehMat(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // The store object is a temporary over the report service, made here to open it and again for
    // each insert. Without a service the months are still walked and numbered, but nothing is
    // written.
    if (m_sestavy)
        CDBSestavyPotVpt(*m_sestavy).OpenPotVpt();
}

bool CBoZdrojPotVpTehMat::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                       qint32 zalohy, qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2, true);
    if (!prac)
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    const qint32 pracovnik = m_stroj->GetPracovnikId();
    for (CAoPracPomerS& pomer : m_stroj->m_pomery) {
        CBoPomerMes* mes = prac->FindPomer(pomer.cislo_pp);
        if (!mes)
            continue;
        for (const CBoNeprS& n : m_stroj->GetPomerNeprit(*mes)) {
            // The list is ordered by origin: the month's own items come first.
            if (n.odkud != 0)
                break;
            if (!CBoSlozkyStav::IsKod2800(n.kod))
                continue;
            CAoPotVptZapis z;
            z.data = CBoNemDavkyRozh(m_stroj, &pomer, nullptr, nullptr);
            if (!z.data.NaplnMesicZMzdy(&n, obdobi))
                continue;
            // The store keeps no start of incapacity for these confirmations, and no engine.
            z.data.m_zacatekNeschopnosti = InitDatumNull();
            z.data.m_stroj = nullptr;
            z.data.m_pomer = nullptr;
            z.data.m_pracovnik = nullptr;
            z.pracovnik = pracovnik;
            z.pomer = pomer.cislo_pp;
            // A missing key starts at 0, so a relation's first object gets 1; two items in March
            // and one in April give 1, 2 and 3. An item refused by the fill has left the loop
            // before this, so it makes no gap.
            z.cisloObj = ++m_cisla[{pracovnik, pomer.cislo_pp}];
            z.trideni = QString::number(n.kod) + QLatin1Char('\n') + p.prijmeni + QLatin1Char(' ') +
                        p.jmeno + QLatin1Char('\t') + p.osobni_cislo + QLatin1Char('\n');
            // Written object by object as the month is walked: a Storno later in the run keeps
            // the confirmations made before it.
            if (m_sestavy)
                CDBSestavyPotVpt(*m_sestavy).InsertPotVpt(z);
        }
    }
    return true;
}

void RegisterZdrojPotVpTehMat(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojPotVpTehMat::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotVpTehMat>(vstup.sestavy, vstup.param);
    });
}
