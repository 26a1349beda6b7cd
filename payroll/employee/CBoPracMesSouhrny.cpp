// What an employee month takes over from the month before it, relation month by relation
// month.

#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

void CBoPracMes::NavazatPredchozi(const CBoPracMes* predchozi, int rozdelit,
                                  CBoMzdyStrojKroky* kroky)
{
    for (CBoPomerMes& pomerMes : m_pomery) {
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
