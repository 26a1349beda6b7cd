#pragma once

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoSestParam.h"
#include "db/CDaoZulpasDataCasti.h"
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
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
    // The payments the tests write, as the deduction source writes them.
    CDBSestavyPlatby m_platby{m_sestavy};
    TempFolder m_slozka;
};

// The parameters of a medium's report (data kind 7, list kind `typ`) for March 2009, made on
// the 10th and settled on the 12th.
inline CAoSestParam parametryMedia(quint8 typ, qint32 medium, qint32 tisknout = 0,
                                   const QString& rozdeleni = {})
{
    CAoSestParam param;
    param.kod_data = 7;
    param.typ_lst = typ;
    param.subjekt_id = medium;
    param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2009);
    param.vytvor_dat = COleDateTime(2009, 3, 10, 0, 0, 0);
    param.vyuct_dat = COleDateTime(2009, 3, 12, 0, 0, 0);
    param.lst_param = rozdeleni;
    param.tisknout = tisknout;
    return param;
}
