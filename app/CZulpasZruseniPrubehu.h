#pragma once

#include "payroll/jobs/CBoZruseniPrubehu.h"

// The Cancel of a job's progress window that the program's own window shows as its button.
class CZulpasZruseniPrubehu : public CBoZruseniPrubehu
{
public:
    // Made before the window is created, which then shows the button.
    explicit CZulpasZruseniPrubehu(CDaoProgress& okno);
};
