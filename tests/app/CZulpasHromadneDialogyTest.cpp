// The bulk run's windows over the employee open in the engine of the context they are handed.

#include "app/CZulpasHromadneDialogy.h"

#include "forms/CAoHromadneParam.h"
#include "forms/PomerFixture.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/StavProgramu.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace {

using HromadneDialogyPomeryTest = PomerTest;

// The relations a run goes through are those of the employee open in its context's engine,
// also while another period state, with no employee open, is the program's; an item of the
// employee himself still runs once, as relation 0.
TEST_F(HromadneDialogyPomeryTest, TheRelationsAreThoseOfTheEmployeeOpenInTheRunsContext)
{
    ASSERT_NO_FATAL_FAILURE(novyPomer());
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(2));
    CAoHromadneParam param;
    CZulpasHromadneDialogy dialogy(param, CBoFormKontext(casovyStav), {});

    auto jiny = std::make_unique<StavProgramu>(nullptr);
    jiny->ResetBezFirmy();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), jiny.get());
    // A wage item (1100) belongs to each relation; an advance (4004) to the employee.
    param.m_nKod = 1100;
    EXPECT_EQ(dialogy.GetPomery(false), (QList<quint16>{1, 2}));
    EXPECT_EQ(dialogy.GetPomery(true), (QList<quint16>{1, 2})) << "neither relation has ended";
    param.m_nKod = 4004;
    EXPECT_EQ(dialogy.GetPomery(false), QList<quint16>{0});

    jiny.reset();
    casovyStav.SetStavProgramu();
}

} // namespace
