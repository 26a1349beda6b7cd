/*
 * Sums a month's net income, benefits, separately counted compensation and social base. Wage and
 * absence items of each relation are sorted by the digits of their code and by the IsDanZapocet40
 * flag, and then the taxes and premiums in m_dane are taken off the net sum. The short overload
 * reads the catalogue from the month's context.
 */
#include "common/CAoPracPomerS.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

int cistyStovky(quint16 kod)
{
    return (kod % 1000) / 100;
}

// Tax and employee premiums that come off the net income: the taxes 3008 to 3012, the
// social, pension and health premiums and the monthly tax credits.
bool cistySrazkaDane(quint16 kod)
{
    return (kod >= 3008 && kod <= 3012) || kod == 3016 || kod == 3019 || kod == 3025 ||
           kod == 3070 || kod == 3075;
}

} // namespace

bool CBoPracMes::SumCistyPrijem(const CBoSlozkyStav& slozky, qint64& zaklad, qint64& cisty,
                                qint64& davky, qint64& jine) const
{
    // The results are cleared first, so sums of several months must be added up by the caller.
    zaklad = cisty = davky = jine = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) == -2)
            continue;
        // The list of wage items also holds the relation's other items (codes outside 1xxx).
        for (const CBoMzdaS& p : pomerMes.m_mzdy) {
            const int stovky = cistyStovky(p.kod);
            if (p.kod / 1000 == 1) {
                // Codes 11xx stay out even when flagged. Group 1 is handled before the hundreds
                // digit 8 is tested, so 1805 depends on the flag, while 2805 is a benefit
                // regardless of it.
                if (stovky != 1 && slozky.IsDanZapocet40(p.kod))
                    cisty += p.hodnota;
            } else if (stovky == 8) {
                davky += p.hodnota;
            } else if (slozky.IsDanZapocet40(p.kod)) {
                cisty += p.hodnota;
            }
        }
        for (const CBoNeprS& n : pomerMes.m_neprit) {
            // Leaving the loop instead of skipping the item relies on the absences being ordered
            // by their start.
            if (IsDatumAfterObdobi(n.zacatek, m_obdobi))
                break;
            switch (cistyStovky(n.kod)) {
            case 0:
            case 1:
                if (slozky.IsDanZapocet40(n.kod))
                    cisty += n.hodnota;
                break;
            case 2:
            case 9:
                if (slozky.IsDanZapocet40(n.kod)) {
                    // The compensation of a sickness absence counts apart from the net income.
                    if (slozky.GetVypocet(n.kod) == Vypocet::INT_NES07_MINZK)
                        jine += n.hodnota;
                    else
                        cisty += n.hodnota;
                }
                break;
            case 3:
            case 4:
            case 5:
                // Hundreds 3 to 5 count as benefits without asking for the flag; 6 to 8 add to no
                // sum.
                davky += n.hodnota;
                break;
            default:
                break;
            }
        }
        // The lowest bit keeps only the relation's social base out; its items above have already
        // been counted.
        if ((pomer->zapoc_trvale & 0x01) == 0)
            zaklad += GetVymZakladSoc(pomer->cislo_pp, true);
    }
    for (const CBoMzdaS& p : m_dane) {
        // Item 3013 is the special case: with bit 0x0004 set only its `pocdal` part comes off,
        // otherwise the whole amount.
        if (cistySrazkaDane(p.kod))
            cisty -= p.hodnota;
        else if (p.kod == 3013)
            cisty -= (p.informace & 0x0004) != 0 ? p.pocdal : p.hodnota;
    }
    return zaklad != 0 || cisty != 0 || davky != 0 || jine != 0;
}

bool CBoPracMes::SumCistyPrijem(qint64& zaklad, qint64& cisty, qint64& davky, qint64& jine) const
{
    return SumCistyPrijem(GetKontext().GetSlozkyStav(), zaklad, cisty, davky, jine);
}
