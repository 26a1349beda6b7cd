#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CBoKSrazkaStrankaWiz.h"

#include <QtGlobal>

class CAoKSrazkaSData;

// The controller of the payee page of a deduction paid to a payee: it checks only the payee and the
// payment target that the payment method needs.
class CBoKSrazkaVyWiz : public CBoKSrazkaStrankaWiz
{
public:
    CBoKSrazkaVyWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
};
