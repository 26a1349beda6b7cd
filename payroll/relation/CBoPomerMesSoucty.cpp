/*
 * Splits the incomes of a relation month into eight partly overlapping totals and sums its
 * insurance premiums. An item's origin is in `odkud`: 0 marks the month's own, and `vse` admits
 * the others too. The split sorts by the code's hundreds digit first, then by the component
 * catalogue or the code's rule. Sums that take a kind `druh` give zero when the relation excludes
 * that kind. The plain sums by code rely on own items standing first in their lists.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/VyrovnaniNahrad.h"

namespace {

constexpr quint16 kPomerSouctyPestounZakon = 7;
// Set in a component's information word, this bit moves a non-cash item or a compensation from its
// usual groups to T2.
constexpr quint16 kPomerSouctyInfoX = 0x4000;

// T1 to T8 by their index in the array.
enum PomerSouctyIndex
{
    kPomerSouctyMzdy = 0,
    kPomerSouctyX = 1,
    kPomerSouctyDavky = 2,
    kPomerSouctyNahrady = 3,
    kPomerSouctyNepenezni = 4,
    kPomerSouctyBezDane = 5,
    kPomerSouctyNaturalni = 6,
    kPomerSouctyNepenezniBezX = 7
};

bool pomerSouctyPocita(const CBoMzdaS& polozka, bool vse)
{
    return vse || polozka.odkud == 0;
}

// `hodnota` of the items of the codes; the month's own items alone stop at the first item of
// another origin.
template <class List, class Kody>
qint64 pomerSouctyHodnoty(const List& polozky, const Kody& kody, bool vse)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : polozky) {
        // Ends the walk instead of skipping, so own items must precede those of other origins: an
        // own item behind a foreign one would be missed.
        if (!vse && polozka.odkud != 0)
            break;
        for (quint16 kod : kody) {
            if (polozka.kod == kod)
                suma += polozka.hodnota;
        }
    }
    return suma;
}

const CBoMzdaS* pomerSouctyPosledniVlastni(const std::list<CBoMzdaS>& polozky, quint16 kod)
{
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& polozka : polozky) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            posledni = &polozka;
    }
    return posledni;
}

} // namespace

// Bits 0x80, 0x100 and 0x200 of `zapoc_mesice` exclude kinds 1, 2 and 3. Any other kind, and a
// month without a relation, counts as not excluded.
bool CBoPomerMes::IsVyloucenDruh(int druh) const
{
    if (!m_pomer)
        return false;
    switch (druh) {
    case 1:
        return m_pomer->zapoc_mesice & 0x0080;
    case 2:
        return m_pomer->zapoc_mesice & 0x0100;
    case 3:
        return m_pomer->zapoc_mesice & 0x0200;
    default:
        return false;
    }
}

// Each item goes through `pricti` with the group function its code selects. T5 ends up equal to T3
// + T4 + T8, since benefits, compensations and non-cash items without the X bit are each added
// twice. The result is the gross of all items except in-kind wages; `vse` narrows `t` but not this
// result.
qint64 CBoPomerMes::RozdelPrijmy(const CBoSlozkyStav& slozky, int druh, std::array<qint64, 8>& t,
                                 const CAoObdobi&, bool vse) const
{
    // Cleared before the exclusion test, so an excluded kind leaves zeros and not the caller's old
    // values.
    t.fill(0);
    if (IsVyloucenDruh(druh))
        return 0;
    // Judges (pay-law code 6) and constitutional officials (10) keep their salary in
    // incapacity: what settles a compensation is wage to them. The code is the low byte of the
    // relation's pay-law code list item.
    const quint8 platovyZakon = m_pomer ? m_pomer->GetPlatovyZakon() : 0;
    const bool druhSNahradou = platovyZakon != 6 && platovyZakon != 10;
    qint64 hruba = 0;

    // One counted item goes to its groups; T6 takes it unless it is in-kind or a benefit
    // (`vlastniSkupina`) or its component has tax-treatment bit 0x40.
    auto pricti = [&](const CBoMzdaS& polozka, bool vlastniSkupina, auto&& zarad) {
        if (!pomerSouctyPocita(polozka, vse))
            return;
        zarad(polozka);
        if (!vlastniSkupina && !slozky.IsDanZapocet40(polozka.kod))
            t[kPomerSouctyBezDane] += polozka.hodnota;
    };
    auto nepenezni = [&](const CBoMzdaS& polozka) {
        if (slozky.GetInformace(polozka.kod) & kPomerSouctyInfoX) {
            t[kPomerSouctyX] += polozka.hodnota;
        } else {
            t[kPomerSouctyNepenezni] += polozka.hodnota;
            t[kPomerSouctyNepenezniBezX] += polozka.hodnota;
        }
    };
    auto nahrada = [&](const CBoMzdaS& polozka) {
        if (slozky.GetInformace(polozka.kod) & kPomerSouctyInfoX) {
            t[kPomerSouctyX] += polozka.hodnota;
        } else {
            t[kPomerSouctyNahrady] += polozka.hodnota;
            t[kPomerSouctyNepenezni] += polozka.hodnota;
        }
    };
    auto davka = [&](const CBoMzdaS& polozka) {
        t[kPomerSouctyDavky] += polozka.hodnota;
        t[kPomerSouctyNepenezni] += polozka.hodnota;
    };
    auto mzda = [&](const CBoMzdaS& polozka) { t[kPomerSouctyMzdy] += polozka.hodnota; };

    // The wage list holds the entered wage items (1xxx) and the items the month computes
    // from them (2xxx compensations and benefits).
    for (const CBoMzdaS& polozka : m_mzdy) {
        // The hundreds digit: 1115 gives 1, 2702 gives 7.
        const int d = polozka.kod / 100 % 10;
        if (polozka.kod < 2000) {
            if (d == 1) {
                // In-kind income leaves the loop before the gross is raised. With the X bit it
                // stands in both T7 and T2.
                pricti(polozka, true, [&](const CBoMzdaS& p) {
                    t[kPomerSouctyNaturalni] += p.hodnota;
                    if (slozky.GetInformace(p.kod) & kPomerSouctyInfoX)
                        t[kPomerSouctyX] += p.hodnota;
                });
                continue;
            }
            hruba += polozka.hodnota;
            if (d == 9)
                pricti(polozka, false, nepenezni);
            else
                pricti(polozka, false, mzda);
            continue;
        }
        hruba += polozka.hodnota;
        if (d == 8)
            pricti(polozka, true, davka);
        else if (d == 7)
            pricti(polozka, false, nepenezni);
        else if (druhSNahradou && IsVyrovnaniNahrady(polozka.kod))
            pricti(polozka, false, nahrada);
        else
            pricti(polozka, false, mzda);
    }
    // Absences use other digits than wages: 3 to 5 are benefits and 2 is non-cash. A compensation
    // is recognised by its calculation method here, not by its code as in the wage list.
    for (const CBoNeprS& polozka : m_neprit) {
        const int d = polozka.kod / 100 % 10;
        hruba += polozka.hodnota;
        if (d >= 3 && d <= 5)
            pricti(polozka, true, davka);
        else if (d == 2)
            pricti(polozka, false, nepenezni);
        else if (druhSNahradou && slozky.GetVypocet(polozka.kod) == Vypocet::INT_NES07_MINZK)
            pricti(polozka, false, nahrada);
        else
            pricti(polozka, false, mzda);
    }
    return hruba;
}

qint64 CBoPomerMes::SumaPojistneZamestnance(int druh, bool vse) const
{
    if (IsVyloucenDruh(druh))
        return 0;
    return pomerSouctyHodnoty(m_vysledky, std::array<quint16, 3>{3016, 3019, 3025}, vse);
}

qint64 CBoPomerMes::SumaPrijemNemPoj(int druh, bool vse) const
{
    if (IsVyloucenDruh(druh))
        return 0;
    return pomerSouctyHodnoty(m_mzdy, std::array<quint16, 1>{1115}, vse);
}

void CBoPomerMes::GetPrijmyPestouna(int druh, qint64& suma1120, qint64& pojistne, bool vse,
                                    bool pojistneVse) const
{
    suma1120 = 0;
    pojistne = 0;
    if (!m_pomer || m_pomer->GetPlatovyZakon() != kPomerSouctyPestounZakon || IsVyloucenDruh(druh))
        return;
    suma1120 = pomerSouctyHodnoty(m_mzdy, std::array<quint16, 1>{1120}, vse);
    pojistne = SumaPojistneZamestnance(druh, pojistneVse);
}

// Adds to `org` and `zam` without clearing them, so the caller sets the start values. `org` takes
// `sazba` of the paired 600x item, `zam` takes `hodnota` of the result item. A code without a pair
// leaves `org` unchanged but still adds to `zam`.
void CBoPomerMes::SumaPojistne(quint16 kod, qint64& org, qint64& zam, bool vse) const
{
    quint16 kodOrg = 0;
    switch (kod) {
    case 3016:
        kodOrg = 6006;
        break;
    case 3019:
        kodOrg = 6007;
        break;
    case 3025:
        kodOrg = 6008;
        break;
    default:
        break;
    }
    for (const CBoMzdaS& polozka : m_polozky) {
        if (!vse && polozka.odkud != 0)
            break;
        if (kodOrg != 0 && polozka.kod == kodOrg)
            org += polozka.sazba;
    }
    zam += pomerSouctyHodnoty(m_vysledky, std::array<quint16, 1>{kod}, vse);
}

// The last own item of each code counts, a missing one as 0, and the difference may be negative:
// 5000 + 300 under 3024 against 6000 + 0 under 3027 gives -700.
qint64 CBoPomerMes::GetStatniMinusMin() const
{
    auto soucet = [this](quint16 kod) -> qint64 {
        const CBoMzdaS* polozka = pomerSouctyPosledniVlastni(m_vysledky, kod);
        return polozka ? qint64(polozka->pocjed) + polozka->hodnota : 0;
    };
    return soucet(3024) - soucet(3027);
}
