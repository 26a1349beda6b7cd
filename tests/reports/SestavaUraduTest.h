#pragma once

// The fixture of the printed forms for the authorities: firm 1 opened in the period state and
// the report data service of report user 7 over it.

#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

class SestavaUraduTest : public PeriodStateTest
{
protected:
    void OtevritFirmu()
    {
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
};
