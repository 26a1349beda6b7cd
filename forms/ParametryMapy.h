#pragma once

#include "common/CAoParamDDX.h"

// The exchange parameters that a code-list form builds its validation map with: those of the
// open firm's period state, or the defaults when no firm is open.
CAoParamDDX ParametryMapy();
