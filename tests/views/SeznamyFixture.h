#pragma once

// An employee month computed through the payroll engine for the monthly lists: one relation
// ("Hlavní poměr", from 1 January 2005) paid 20 000 Kč a month, with names for the
// components the lists show.

#include "../payroll/engine/CelyMesicFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <functional>

class SeznamyFixture : public CelyMesicFixture
{
protected:
    static void pojmenuj(quint16 kod, const char* nazev)
    {
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
            kod, QString(), QString::fromUtf8(nazev), QString(), QChar());
    }

    static const CBoSlozkyStav& slozky()
    {
        return CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    }

    CBoMzdyStroj& mesic(quint8 m, quint16 rok,
                        const std::function<void(CBoMzdyStroj&)>& pridej = {})
    {
        return spocitej(m, rok, {Pomer{}}, [&](CBoMzdyStroj& s) {
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
            s.m_pomery.front().pompopis = QStringLiteral("Hlavní poměr");
            pojmenuj(kPlat, "Plat");
            pojmenuj(6000, "Úvazek");
            pojmenuj(6002, "Průměr");
            pojmenuj(6003, "Vyměřovací základ");
            pojmenuj(kSrazka, "Srážka");
            // The insurance heads with the insurance method.
            for (const quint16 kod : {3016, 3019, 3025}) {
                definuj(kod, 101, 0, CAoObdobi(m, rok));
                pojmenuj(kod, kod == 3016 ? "Sociální pojištění" : "Zdravotní pojištění");
            }
            if (pridej)
                pridej(s);
        });
    }
};
