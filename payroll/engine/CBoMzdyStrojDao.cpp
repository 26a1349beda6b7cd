/*
 * Forwards the bulk-run calls to the engine behind m_stroj, so the month and relation calls work
 * on whatever employee is open there.
 */
#include "payroll/engine/CBoMzdyStrojDao.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"

bool CBoMzdyStrojDao::OpenPracovnik(qint32 pracovnik, bool readOnly)
{
    // The engine reports success as 0, which becomes true here.
    return m_stroj.OpenPracovnik(pracovnik, readOnly) == 0;
}

void CBoMzdyStrojDao::ClosePracovnik()
{
    m_stroj.ClosePracovnik(0);
}

QString CBoMzdyStrojDao::FormatPracovnik(int formatId) const
{
    return m_stroj.FormatPracovnik(formatId);
}

void CBoMzdyStrojDao::PrepocetMesicuOkna()
{
    m_stroj.PrepocetMinulost(nullptr, false);
}

void CBoMzdyStrojDao::PrepocetMesicuOd(const std::optional<CAoObdobi>& od)
{
    // An empty od is passed as null; otherwise the pointer leads into the caller's own optional.
    m_stroj.PrepocetMinulost(nullptr, false, od ? &*od : nullptr);
}

void CBoMzdyStrojDao::ComputeMzda()
{
    // Without calculation steps the wage is left uncomputed.
    if (CBoPracMesKroky* kroky = m_stroj.GetKrokyVypoctu())
        m_stroj.GetPracMes()->ComputeMzda(*kroky, 0);
}

std::vector<CAoPracPomerS*> CBoMzdyStrojDao::GetPomeryMes()
{
    std::vector<CAoPracPomerS*> pomery;
    CBoPracMes* mesic = m_stroj.GetPracMes();
    for (CAoPracPomerS& pomer : m_stroj.m_pomery) {
        // Keeps only relations present in the current month; the returned pointers lead into
        // m_stroj.m_pomery, so they must not outlive its elements.
        if (mesic->FindPomer(pomer.cislo_pp))
            pomery.push_back(&pomer);
    }
    return pomery;
}

void CBoMzdyStrojDao::PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota)
{
    CBoPracMes* mesic = m_stroj.GetPracMes();
    pomer.UpdateDovNarok(mesic->FindPomer(pomer.cislo_pp), narok, mesic->GetObdobi());
    pomer.SetDovRokLetzakl(druhaHodnota);
}
