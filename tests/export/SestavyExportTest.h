#pragma once

#include "../payroll/PayrollTestSupport.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "support/TempFolder.h"

// Firm 1 open, report user 7, the report data service on the data set, and a folder for the
// exported files.
class SestavyExportTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(m_data, *m_stav);
    }

    CDBSestavy m_sestavy;
    // The payments the tests write, as the deduction source writes them.
    CDBSestavyPlatby m_platby{m_sestavy};
    TempFolder m_slozka;
};
