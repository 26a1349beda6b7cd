#pragma once

// The program directory is declared with the code-list paths in common/, where the report
// sources reach it too; the forms that still include it from here get the same declarations.
#include "common/AdresarProgramu.h"
