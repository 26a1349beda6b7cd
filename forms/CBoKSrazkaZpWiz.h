#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CBoKSrazkaStrankaWiz.h"

#include <QtGlobal>

class CAoKSrazkaSData;

// The controller of the payment-method page: it checks only the payee and the
// payment target that the payment method needs.
class CBoKSrazkaZpWiz : public CBoKSrazkaStrankaWiz
{
public:
    CBoKSrazkaZpWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
};
