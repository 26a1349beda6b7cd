#pragma once

#include "../PayrollTestSupport.h"

// A firm processing March 2009 whose data begin in March 2007.
class FirmaBrezen2009Test : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(3, 2007, 3, 2007, 3, 2009, 0, 0, 0, 0, 0, 0);
    }
};
