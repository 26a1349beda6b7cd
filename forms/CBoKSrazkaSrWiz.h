#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CBoKSrazkaStrankaWiz.h"

#include <QtGlobal>

class CAoKSrazkaSData;

// The controller of the deduction sheet's amount page: it checks the component and the
// amounts, and has the payroll engine check the item; the payee is the other pages' concern.
class CBoKSrazkaSrWiz : public CBoKSrazkaStrankaWiz
{
public:
    CBoKSrazkaSrWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param);

    // 15484 for a component the catalogue does not know; 15489 for a negative amount paid
    // other than in cash; else the engine's check, whose questions are collected and asked
    // one by one (10092 is returned and asked itself).
    int Validate(int mode) override;
};
