#pragma once

// Computation steps for the payroll engine's tests: the engine reports itself not ready, so a
// month computation stops at once; what the tests see is how often the engine asked for one.

#include "PrazdneKroky.h"

class H4PocitadloKroku : public PrazdneKroky
{
public:
    int vypocty = 0;
    CAoObdobi aktualni{1, 2009};

    qint32 GetStavStroje() override
    {
        ++vypocty;
        return 10;
    }
    CAoObdobi GetAktualniObdobi() override { return aktualni; }
};
