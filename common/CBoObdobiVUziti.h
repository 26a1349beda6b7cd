#pragma once

#include "common/CAoObdobi.h"

// What code below the period state needs to know of it: the period in use (the selected past
// period while one is selected, else the current period). The period state implements it, so
// that the exchange parameters of the forms can complete typed dates without reaching up to
// the payroll library.
class CBoObdobiVUziti
{
public:
    virtual ~CBoObdobiVUziti() = default;

    virtual CAoObdobi GetObdobiVUziti() const = 0;
};
