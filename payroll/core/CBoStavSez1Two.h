#pragma once

#include "payroll/core/CBoStavSez1One.h"

// A holder whose rows own item rows I keyed by IK (a month row and its tax rows, a quota year
// and its working-time groups).
template <class L, class R, class K, class I, class IK>
class CBoStavSez1Two : public CBoStavSez1One<L, R, K>
{
public:
    using ItemType = I;
    using ItemKeyType = IK;

    explicit CBoStavSez1Two(CBoCasovyStav& stav) : CBoStavSez1One<L, R, K>(stav) {}
    CBoStavSez1Two() = default;
    ~CBoStavSez1Two() override = default;
};
