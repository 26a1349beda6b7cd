#pragma once

#include "common/CAoParamDDX.h"

// The exchange parameters of the open firm (date and number formats of its configuration);
// the default ones while no period state exists.
CAoParamDDX ParametryFirmy();
