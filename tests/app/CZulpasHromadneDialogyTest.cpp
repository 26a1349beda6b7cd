// The bulk run's windows over the employee open in the engine of the context they are handed.

#include "app/CZulpasHromadneDialogy.h"

#include "forms/CAoHromadneParam.h"
#include "forms/CUiKDanPPomDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/PomerFixture.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QList>
#include <QTimer>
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

// A run over the relations' tax and insurance (component 0 of a relation) shows each
// relation's form without the record buttons: the run itself walks to the next relation.
TEST_F(HromadneDialogyPomeryTest, TheRelationsTaxFormOfARunHasNoRecordButtons)
{
    ASSERT_NO_FATAL_FAILURE(novyPomer());
    CAoHromadneParam param;
    param.m_bAktivni = 1;
    param.m_nPomer = 1;
    param.m_nKod = 0;
    CZulpasHromadneDialogy dialogy(param, CBoFormKontext(casovyStav), {});
    int oken = 0;
    QTimer casovac;
    QObject::connect(&casovac, &QTimer::timeout, [&oken] {
        auto* dlg = dynamic_cast<CUiKDanPPomDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        ++oken;
        EXPECT_NE(GetDlgItem(dlg, CUiKDanPPomDlg::kIdDan), nullptr);
        EXPECT_EQ(GetDlgItem(dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
        EXPECT_EQ(GetDlgItem(dlg, CUiXKontrolaDlg::kIdPredchozi), nullptr);
        dlg->done(CUiXKontrolaDlg::kIdCancel);
    });
    casovac.start(20);
    dialogy.ExistujiciPolozky(3, 0, 1);
    EXPECT_EQ(oken, 1);
}

} // namespace
