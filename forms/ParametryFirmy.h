#pragma once

#include "common/CAoParamDDX.h"

class CBoFormKontext;

// The exchange parameters of the context's firm (date and number formats of its
// configuration); the default ones while the context has no period state.
CAoParamDDX ParametryFirmy(const CBoFormKontext& kontext);
