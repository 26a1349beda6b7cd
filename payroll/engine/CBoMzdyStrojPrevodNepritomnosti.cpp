// The month-end carry of one employment relation's absences into the following month.

#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"

void CBoMzdyStroj::PrevodNepritomnosti(CBoPracMes& zdroj, const CBoPracMes& vysledek,
                                       PomerPos pomerPos)
{
    if (pomerPos == m_pomery.end())
        return;
    CBoPomerMes* m = zdroj.FindPomer(pomerPos->cislo_pp);
    CBoPomerMes* t = m_mesic.FindPomer(pomerPos->cislo_pp);
    // The chain gives the relation its month before this step; without one there is nowhere
    // to carry to, and the source is a working copy the pay run discards.
    if (!t)
        return;
    // What ran on to the end of the closed month, before the absences are laid out again:
    // their split continues it.
    t->PrevezmiNavazne(&vysledek, &m_mesic, 0, m_vlastniKroky.get());
    t->PrevezmiNavazne190(&vysledek, &m_mesic, 0);
    t->PrevezmiNavazneSum(&vysledek, &m_mesic, 0, m_vlastniKroky.get());
    t->PrevezmiMzdu6002(&vysledek, &m_mesic, 0);
    if (!m)
        return;
    // Each carry takes every part of the interval out of the source month, so one item of the
    // interval reaches an engine, however many parts it has. The items are taken in the walk
    // order of absences: an incapacity comes before the compensation items of its first day,
    // which share its interval number and would otherwise carry it under their own code.
    while (!m->m_neprit.empty()) {
        const CBoNeprS* prvni = PomerMesNeprit::GetPoradi(m->m_neprit).front();
        const CBoNeprS a = *prvni;
        if (a.odkud != 0) {
            // A correction of an earlier month stays with the month it came to.
            m->m_neprit.remove_if([prvni](const CBoNeprS& n) { return &n == prvni; });
            continue;
        }
        if (IsNahradaNeboDavka09(a.kod))
            m_interval09.PrevedDoMesice(zdroj, *m, m_mesic, *t, a);
        else
            m_interval.PrevedDoMesice(zdroj, *m, m_mesic, *t, a);
    }
}
