#pragma once

#include "../payroll/PayrollTestSupport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <QString>
#include <gtest/gtest.h>

// PeriodStateTest with firm 1 ("Firma") opened through the period state and its user 7 logged
// in: the report user whose rows the report stores write.
class SestavyFirmyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        prihlasitUzivatele(7);
    }

    // Makes user `id` the period state's user.
    static void prihlasitUzivatele(qint32 id)
    {
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = id;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    }
};
