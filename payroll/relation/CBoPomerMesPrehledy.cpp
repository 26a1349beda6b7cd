/*
 * Sums one relation month's wage items and absences into the social and health insurance bases,
 * taking amounts by their code and origin. GetZakladSocPrehled and GetZakladZdrPrehled first test
 * whether the insurance applies, then pass the caller's totals by reference through the helpers.
 * Those helpers only add, so the totals must hold a starting value before the call. Without
 * insurance the totals are set to zero instead, which discards that value.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// An item belongs to the overview of later months when its origin is not below the month.
bool prehledPatri(const CBoMzdaS& p, const CAoObdobi& obdobi)
{
    // For month 5, origins 5 and 7 pass and origin 3 does not.
    return p.GetOdkud() >= obdobi.GetMesic();
}

// A foster parent's relation (pay-law code 7) counts only its wage code 1120.
bool prehledPestoun(const CAoPracPomerS* pomer)
{
    return pomer && pomer->GetPlatovyZakon() == 7;
}

// The worker-only or employer-only part an unpaid-leave amount belongs to by its flags.
void prehledCast(const CBoMzdaS& p, qint64 castka, qint64& prac, qint64& zam)
{
    // An amount with both flags or neither goes to no part. It still counts in the base, which the
    // caller adds separately, so the two parts need not add up to the base.
    const bool pracovnik = (p.GetPriznaky() & 0x0400) != 0;
    const bool zamestnavatel = (p.GetPriznaky() & 0x0010) != 0;
    if (pracovnik && !zamestnavatel)
        prac += castka;
    else if (zamestnavatel && !pracovnik)
        zam += castka;
}

bool prehledNeprDo(const CBoNeprS& n, const CAoObdobi& obdobi)
{
    CAoObdobi od;
    n.GetObdobi(od);
    // The year decides before the month: December 2023 passes for January 2024 although 12 is
    // above 1.
    return od.GetRok() < obdobi.GetRok() ||
           (od.GetRok() == obdobi.GetRok() && od.GetMesic() <= obdobi.GetMesic());
}

} // namespace

void CBoPomerMes::GetZakladSocPrehled(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                      qint64& suma) const
{
    if (!IsPojSoc()) {
        suma = 0;
        return;
    }
    // The wage list holds the computed 2xxx items too.
    SumaListuSoc(m_mzdy, obdobi, slozky, suma);
    SumaNeprSoc(obdobi, slozky, suma);
}

void CBoPomerMes::SumaListuSoc(const std::list<CBoMzdaS>& seznam, const CAoObdobi& obdobi,
                               const CBoSlozkyStav& slozky, qint64& suma) const
{
    const bool pestoun = prehledPestoun(m_pomer);
    for (const CBoMzdaS& p : seznam) {
        if (!slozky.IsDanZapocet08(p.GetKod()))
            continue;
        // Code 1120 of a foster parent counts whatever its origin month, but it must still pass
        // the IsDanZapocet08 test above.
        if (pestoun ? p.GetKod() == 1120 : prehledPatri(p, obdobi))
            suma += p.hodnota;
    }
}

void CBoPomerMes::SumaNeprSoc(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                              qint64& suma) const
{
    // Absences add nothing for a foster parent, in line with the single wage code taken by
    // SumaListuSoc.
    if (prehledPestoun(m_pomer))
        return;
    for (const CBoNeprS& n : m_neprit) {
        if (prehledPatri(n, obdobi) && slozky.IsDanZapocet08(n.GetKod()))
            suma += n.hodnota;
    }
}

void CBoPomerMes::GetZakladZdrPrehled(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                      qint64& zaklad, qint64& prac, qint64& zam) const
{
    if (!IsUcastZdr()) {
        zaklad = 0;
        prac = 0;
        zam = 0;
        return;
    }
    // The two calls split the wage list by calculation method: this one leaves out DANE_DOPL_POJ
    // and the next takes only that, so no wage item is counted twice.
    SumaListuZdr(m_mzdy, obdobi, slozky, zaklad);
    SumaZdrNeplVolno(obdobi, slozky, zaklad, prac, zam);
}

void CBoPomerMes::SumaListuZdr(const std::list<CBoMzdaS>& seznam, const CAoObdobi& obdobi,
                               const CBoSlozkyStav& slozky, qint64& zaklad) const
{
    for (const CBoMzdaS& p : seznam) {
        if (slozky.GetVypocet(p.GetKod()) != Vypocet::DANE_DOPL_POJ && prehledPatri(p, obdobi) &&
            slozky.IsDanZapocet10(p.GetKod()))
            zaklad += p.hodnota;
    }
}

void CBoPomerMes::SumaZdrNeplVolno(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                                   qint64& zaklad, qint64& prac, qint64& zam) const
{
    for (const CBoMzdaS& p : m_mzdy) {
        if (slozky.GetVypocet(p.GetKod()) != Vypocet::DANE_DOPL_POJ || !prehledPatri(p, obdobi))
            continue;
        // These items carry their amount in the rate, in hundredths, not in hodnota. The integer
        // division drops the remainder: 12345 gives 123.
        const qint64 castka = p.GetSazba() / 100;
        zaklad += castka;
        prehledCast(p, castka, prac, zam);
    }
    for (const CBoNeprS& n : m_neprit) {
        if (!prehledNeprDo(n, obdobi))
            continue;
        const quint8 vypocet = slozky.GetVypocet(n.GetKod());
        if (vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) {
            // An unpaid kind of an earlier origin adds nothing at all: it does not fall through to
            // the IsDanZapocet10 branch. Its rate is taken whole, without the division by 100 used
            // for wage items.
            if (prehledPatri(n, obdobi)) {
                zaklad += n.GetSazba();
                prehledCast(n, n.GetSazba(), prac, zam);
            }
        } else if (slozky.IsDanZapocet10(n.GetKod())) {
            zaklad += n.hodnota;
        }
    }
}
