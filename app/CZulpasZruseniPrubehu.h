#pragma once

#include "payroll/jobs/CBoZruseniPrubehu.h"

// The Cancel of a job's progress window that the program's own window shows as its "Storno"
// button.
class CZulpasZruseniPrubehu : public CBoZruseniPrubehu
{
public:
    // Made before the window's Create: the window then shows its button.
    explicit CZulpasZruseniPrubehu(CDaoProgress& okno);
};
