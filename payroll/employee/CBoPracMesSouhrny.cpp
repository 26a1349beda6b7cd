// What an employee month takes over from the month before it, relation month by relation
// month.

#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

void CBoPracMes::NavazatPredchozi(const CBoPracMes* predchozi, int rozdelit,
                                  CBoMzdyStrojKroky* kroky)
{
    for (CBoPomerMes& pomerMes : m_pomery) {
        // The absences carried on come from the relation's absences of the month before and,
        // when splitting, from the month's own. Without a split, a relation that had none the
        // month before (or no month before) carries none: only its item 6002 is taken. Most
        // months are such, and each of the three absence steps would look the relation up and
        // order its absences again only to find nothing.
        const CBoPomerMes* pred =
            predchozi ? predchozi->FindPomer(pomerMes.GetCisloPomeru()) : nullptr;
        if (rozdelit == 0 && (!pred || pred->m_neprit.empty())) {
            pomerMes.m_pNavazDil.reset();
            pomerMes.m_pNavazNepr.reset();
            pomerMes.m_pNavazNepr190.reset();
            pomerMes.m_pNavazNeprSum.reset();
            pomerMes.PrevezmiMzdu6002(predchozi, this, rozdelit);
            continue;
        }
        pomerMes.PrevezmiNavazne(predchozi, this, rozdelit, kroky);
        pomerMes.PrevezmiNavazne190(predchozi, this, rozdelit);
        pomerMes.PrevezmiNavazneSum(predchozi, this, rozdelit, kroky);
        pomerMes.PrevezmiMzdu6002(predchozi, this, rozdelit);
    }
}

void CBoPracMes::NavazatPredchoziCast(const CBoPracMes* predchozi, int rozdelit,
                                      CBoMzdyStrojKroky* kroky)
{
    for (CBoPomerMes& pomerMes : m_pomery)
        pomerMes.PrevezmiNavazne(predchozi, this, rozdelit, kroky);
}
