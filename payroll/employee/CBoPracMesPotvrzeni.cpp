/*
 * Counts the month's days of one kind, worked or of a given absence, across the employee's
 * relations. Both counters first collect the relation months that touch the month. A single one
 * answers by its own method; with none or several, the figures of the relations are added day by
 * day and the day test runs on the sum, so a day shared by two relations counts once. The
 * overloads without a state take it from the month's context.
 */
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <vector>

namespace {

// The relation months whose relation touches the month (begins, ends or runs in it).
std::vector<const CBoPomerMes*> potvrzeniPomery(const CBoPracMes& mesic)
{
    std::vector<const CBoPomerMes*> pomery;
    for (const CBoPomerMes& pomerMes : mesic.m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer)
            continue;
        const qint8 stav = pomer->GetStavObdobi(mesic.GetObdobi());
        // States outside 0 to 3 leave the relation out, as does a relation month with no relation
        // bound to it.
        if (stav >= 0 && stav <= 3)
            pomery.push_back(&pomerMes);
    }
    return pomery;
}

// Counts the days of the combined range whose summed figures give `hledany` by the day test.
int potvrzeniPocet(const CBoPracMes& mesic, const std::vector<const CBoPomerMes*>& pomery,
                   const CBoSlozkyStav& slozky, int hledany)
{
    // These starting values form an empty range, so without a usable relation the day loop does
    // not run and the result is 0.
    int od = 32;
    int po = 0;
    for (const CBoPomerMes* pomerMes : pomery) {
        int prvni = 0, posledni = 0;
        pomerMes->GetDnyObdobiPomeru(mesic.GetObdobi(), prvni, posledni);
        if (posledni < prvni)
            continue;
        od = std::min(od, prvni);
        po = std::max(po, posledni);
    }
    int pocet = 0;
    // The range spans the outermost days: relations on days 1 to 10 and 20 to 31 give 1 to 31, so
    // days 11 to 19 are tested too.
    for (int den = od; den <= po; ++den) {
        CBoPomerMes::DenMinuty soucet;
        for (const CBoPomerMes* pomerMes : pomery) {
            CBoPomerMes::DenMinuty minuty;
            pomerMes->GetDenMinuty(slozky, mesic.GetObdobi(), den, minuty);
            soucet.planovano += minuty.planovano;
            soucet.nepritomnost += minuty.nepritomnost;
            soucet.kalendar += minuty.kalendar;
            for (const auto& [kod, m] : minuty.kody)
                soucet.kody[kod] += m;
        }
        pocet += CBoPomerMes::GetDenPotvrzeni(soucet, slozky) == hledany ? 1 : 0;
    }
    return pocet;
}

} // namespace

int CBoPracMes::GetDnyOdpracPotvrzeni(const CBoSlozkyStav& slozky) const
{
    const std::vector<const CBoPomerMes*> pomery = potvrzeniPomery(*this);
    if (pomery.size() == 1)
        return pomery.front()->GetDnyOdpracPotvrzeni(slozky, m_obdobi);
    // The value -1 is the day test's result for a worked day, kept apart from the absence kinds 1
    // to 4.
    return potvrzeniPocet(*this, pomery, slozky, -1);
}

int CBoPracMes::GetDnyNeodpracPotvrzeni(const CBoSlozkyStav& slozky, int druh) const
{
    // Without this check a druh of -1 would return worked days when several relations are
    // combined.
    if (druh < 1 || druh > 4)
        return 0;
    const std::vector<const CBoPomerMes*> pomery = potvrzeniPomery(*this);
    if (pomery.size() == 1)
        return pomery.front()->GetDnyNeodpracPotvrzeni(slozky, m_obdobi, druh);
    return potvrzeniPocet(*this, pomery, slozky, druh);
}

int CBoPracMes::GetDnyOdpracPotvrzeni() const
{
    return GetDnyOdpracPotvrzeni(GetKontext().GetSlozkyStav());
}

int CBoPracMes::GetDnyNeodpracPotvrzeni(int druh) const
{
    return GetDnyNeodpracPotvrzeni(GetKontext().GetSlozkyStav(), druh);
}
