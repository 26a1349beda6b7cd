#pragma once

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RozdilPolozek.h"

#include <QtGlobal>
#include <type_traits>

// The information bit of a correction item that adds to the corrected item (an inserted or a
// changed one); a reversal of a removed item goes without it. Folding the corrections into the
// past month (CBoMzdyStroj::ZapoctiRozdily) adds an item with the bit and removes the item
// matched by one without it.
constexpr quint16 kKorekcePricist = 0x0001;

// Adds to `cil` as correction items of origin `odkud` what differs between the own items of
// `zmeneny` (a month as changed) and `puvodni` (as it was): new items as they are, changed
// items as their difference, removed items reversed. `slozky` answers the calculation method
// of a component (the catalogue).
template <class Seznam, class Slozky>
void PridejKorekce(const Seznam& zmeneny, const Seznam& puvodni, Seznam& cil, quint8 odkud,
                   const Slozky& slozky)
{
    using Polozka = typename Seznam::value_type;
    auto najdi = [](const Seznam& seznam, const Polozka& klic) -> const Polozka* {
        for (const Polozka& p : seznam)
            if (p.odkud == 0 && p.kod == klic.kod && p.cislo == klic.cislo)
                return &p;
        return nullptr;
    };
    auto pridej = [&](Polozka oprava) {
        oprava.odkud = odkud;
        InsertMzda(cil, oprava);
    };
    for (const Polozka& nova : zmeneny) {
        if (nova.odkud != 0)
            continue;
        const Polozka* stara = najdi(puvodni, nova);
        if (!stara) {
            Polozka oprava = nova;
            oprava.informace |= kKorekcePricist;
            pridej(oprava);
        } else if (!nova.IsEqualAll(*stara)) {
            Polozka oprava = nova;
            if constexpr (std::is_same_v<Polozka, CBoNeprS>)
                oprava = RozdilNepritomnosti(nova, *stara);
            else
                static_cast<CBoMzdaS&>(oprava) =
                    RozdilPolozek(nova, *stara, slozky.GetVypocet(nova.kod));
            oprava.informace |= kKorekcePricist;
            pridej(oprava);
        }
    }
    for (const Polozka& stara : puvodni) {
        if (stara.odkud != 0 || najdi(zmeneny, stara))
            continue;
        Polozka oprava = stara;
        if constexpr (std::is_same_v<Polozka, CBoNeprS>)
            oprava = ZapornaNepritomnost(stara);
        else
            static_cast<CBoMzdaS&>(oprava) = ZapornaPolozka(stara, slozky.GetVypocet(stara.kod));
        oprava.informace &= quint16(~kKorekcePricist);
        pridej(oprava);
    }
}

// The corrections of a whole month: what differs between the month as changed (`zmeneny`) and
// as it was (`puvodni`) in the employee's tax and assignment items and in the lists of every
// relation month, added to the matching lists of `cil` as items of origin `odkud` (the
// corrections of that origin dropped first). A relation missing in any of the three months is
// left out.
template <class Pomery, class Slozky>
void PridejKorekceMesice(const CBoPracMes& zmeneny, const CBoPracMes& puvodni, CBoPracMes& cil,
                         const Pomery& pomery, quint8 odkud, const Slozky& slozky)
{
    cil.DropPolozkyOdkud(odkud);
    PridejKorekce(zmeneny.m_dane, puvodni.m_dane, cil.m_dane, odkud, slozky);
    PridejKorekce(zmeneny.m_zarazeni, puvodni.m_zarazeni, cil.m_zarazeni, odkud, slozky);
    for (const auto& pomer : pomery) {
        CBoPomerMes* aktualni = cil.FindPomer(pomer.cislo_pp);
        const CBoPomerMes* nove = zmeneny.FindPomer(pomer.cislo_pp);
        const CBoPomerMes* stare = puvodni.FindPomer(pomer.cislo_pp);
        if (!aktualni || !nove || !stare)
            continue;
        PridejKorekce(nove->m_mzdy, stare->m_mzdy, aktualni->m_mzdy, odkud, slozky);
        PridejKorekce(nove->m_neprit, stare->m_neprit, aktualni->m_neprit, odkud, slozky);
        PridejKorekce(nove->m_vysledky, stare->m_vysledky, aktualni->m_vysledky, odkud, slozky);
        PridejKorekce(nove->m_polozky, stare->m_polozky, aktualni->m_polozky, odkud, slozky);
    }
}
