#pragma once

#include "payroll/core/CBoCasovyStav.h"

// A test's period state that is the program's while it lives, as the program makes its own at
// start: the code under test that asks for the program's state finds this one.
class StavProgramu : public CBoCasovyStav
{
public:
    explicit StavProgramu(CDaoZulpasData* data) : CBoCasovyStav(data) { SetStavProgramu(); }
};
