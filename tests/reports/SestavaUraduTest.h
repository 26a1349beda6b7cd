#pragma once

// The fixture of the printed forms for the authorities: firm 1 opened in the period state and
// the report data service of report user 7 over it.

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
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
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // The parameters of a form of kind `druh` over data code `kodData` for one month.
    static CAoSestParam ParamMesice(quint16 druh, quint16 kodData, CAoObdobi mesic)
    {
        CAoSestParam p;
        p.druh = druh;
        p.kod_data = kodData;
        p.obdobiOd = mesic;
        p.obdobiDo = mesic;
        return p;
    }

    CDBSestavy m_sestavy;
};
