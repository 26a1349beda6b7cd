#pragma once

// The insurance bases of a relation month's items: which items count, by their class and the
// relation's participation, and the sums of its result items by code. The employee month's
// employer premiums of the super-gross base and the relation month's own parts of it share
// them.

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

enum class PojisteniZakladu
{
    Soc,
    Duch,
    Zdr
};

// Whether an item of a relation month's list counts in the month's sums: the month's own items
// and those carried over from this month or a later one.
inline bool IsPolozkaZakladuMesice(const CBoMzdaS& polozka, quint8 mesic)
{
    return polozka.odkud == 0 || polozka.odkud >= mesic;
}

// The items of the class in the list that count in the insurance's base; with a relation
// month, only while it takes part in that insurance.
template <class Seznam>
qint64 SumTridaZakladu(const CBoSlozkyStav& slozky, const Seznam& seznam, quint8 mesic,
                       const CBoPomerMes* pomerMes, const CAoObdobi& obdobi, quint8 trida,
                       PojisteniZakladu pojisteni)
{
    if (pomerMes) {
        const bool ucast = pojisteni == PojisteniZakladu::Soc ? pomerMes->IsUcastSoc(obdobi)
                           : pojisteni == PojisteniZakladu::Duch
                               ? obdobi.GetRok() >= 2009 && pomerMes->IsPojSoc()
                               : pomerMes->IsUcastZdr();
        if (!ucast)
            return 0;
    }
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : seznam) {
        if (!IsPolozkaZakladuMesice(polozka, mesic) || slozky.GetDanTrida(polozka.kod) != trida)
            continue;
        const bool zapocet = pojisteni == PojisteniZakladu::Zdr
                                 ? slozky.IsDanZapocet10(polozka.kod)
                                 : slozky.IsDanZapocet08(polozka.kod);
        if (zapocet)
            suma += polozka.hodnota;
    }
    return suma;
}

// The class-1 items of the three lists of a relation month that count for the insurance.
inline qint64 SumZakladPomeru(const CBoSlozkyStav& slozky, const CBoPomerMes& pomerMes,
                              const CAoObdobi& obdobi, PojisteniZakladu pojisteni)
{
    const quint8 mesic = obdobi.GetMesic();
    return SumTridaZakladu(slozky, pomerMes.m_mzdy, mesic, &pomerMes, obdobi, 1, pojisteni) +
           SumTridaZakladu(slozky, pomerMes.m_neprit, mesic, &pomerMes, obdobi, 1, pojisteni) +
           SumTridaZakladu(slozky, pomerMes.m_vysledky, mesic, &pomerMes, obdobi, 1, pojisteni);
}

// A field summed over the relation month's result items of the codes, every origin.
template <class Pole>
qint64 SumPolozkyVysledku(const CBoPomerMes& pomerMes, quint16 od, quint16 do_, Pole pole)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : pomerMes.m_vysledky) {
        if (p.kod >= od && p.kod <= do_)
            suma += p.*pole;
    }
    return suma;
}

// The relation month's share of the bases of the employer's premiums in the super-gross base
// (from 2009): its items of the insurance and the employer's taxable contributions (items 3000
// to 3002) counted for it, the health one less the state-paid base of item 3024.
inline qint64 SumZakladSuperSoc(const CBoSlozkyStav& slozky, const CBoPomerMes& pomerMes,
                                const CAoObdobi& obdobi)
{
    return SumZakladPomeru(slozky, pomerMes, obdobi, PojisteniZakladu::Soc) +
           SumPolozkyVysledku(pomerMes, 3000, 3002, &CBoMzdaS::pocjed);
}

inline qint64 SumZakladSuperDuch(const CBoSlozkyStav& slozky, const CBoPomerMes& pomerMes,
                                 const CAoObdobi& obdobi)
{
    return SumZakladPomeru(slozky, pomerMes, obdobi, PojisteniZakladu::Duch) +
           SumPolozkyVysledku(pomerMes, 3000, 3002, &CBoMzdaS::sazba);
}

inline qint64 SumZakladSuperZdr(const CBoSlozkyStav& slozky, const CBoPomerMes& pomerMes,
                                const CAoObdobi& obdobi)
{
    return SumZakladPomeru(slozky, pomerMes, obdobi, PojisteniZakladu::Zdr) +
           SumPolozkyVysledku(pomerMes, 3000, 3002, &CBoMzdaS::pocdal) -
           SumPolozkyVysledku(pomerMes, 3024, 3024, &CBoMzdaS::pocjed);
}
