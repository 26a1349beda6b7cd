// The employee's registrations for the social security administration in the running program:
// each list opens from its command and takes the record commands from the main window.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/CUiKPojistitelDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiCSSZPojView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using CSSZSeznamyOknaTest = TriPracovniciTest;

} // namespace

// Adam has no registration: in both lists only "Vložení" is offered, and it opens the list's
// own form over the list.
TEST_F(CSSZSeznamyOknaTest, EachListOpensFromItsCommandAndInsertsThroughItsForm)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
    CUiAppStav& appStav = doc().GetAppStavRef();
    appStav.SetViewMode(CUiAppStav::kModeBrowse);
    for (const int view : {CUiCSSZPojView::kView, CUiCSSZOzpView::kView}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(appStav.SwitchView(0, view));
        auto* seznam = dynamic_cast<CUiPojistiteleView*>(okno->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        EXPECT_EQ(seznam->GetView(), view);
        // The enabled flags are read from the actions right below, so the command states are
        // refreshed first for the list just switched to.
        okno->UpdateCommandStates();
        for (const int prikaz : {44023, 44024, 44022})
            ASSERT_NE(okno->FindAction(prikaz), nullptr) << prikaz;
        EXPECT_TRUE(okno->FindAction(44023)->isEnabled());
        EXPECT_FALSE(okno->FindAction(44024)->isEnabled());
        EXPECT_FALSE(okno->FindAction(44022)->isEnabled());

        int cizi = 0;
        int ozp = 0;
        // Declared after the two counters its handler captures by reference, so it is destroyed
        // before them on each pass.
        QTimer casovac;
        casovac.setInterval(10);
        QObject::connect(&casovac, &QTimer::timeout, [&cizi, &ozp] {
            QWidget* dlg = QApplication::activeModalWidget();
            if (!dlg || dlg->property("urednik").toBool())
                return;
            // The timer keeps ticking every 10 ms while the form is open; the mark makes later
            // ticks skip it, so one form is counted and cancelled once.
            dlg->setProperty("urednik", true);
            if (dynamic_cast<CUiKPojistitelDlg*>(dlg))
                ++cizi;
            if (dynamic_cast<CUiKPojistOZPDlg*>(dlg))
                ++ozp;
            auto* storno =
                qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdCancel));
            // Queued, so the click runs after this timeout handler has returned. With the form as
            // context the call is dropped if the form is destroyed first, and the QPointer turns
            // null if only the button is gone.
            QMetaObject::invokeMethod(
                dlg,
                [storno = QPointer<QAbstractButton>(storno)] {
                    if (storno)
                        storno->click();
                },
                Qt::QueuedConnection);
        });
        // Must run before the trigger: the counters are read right after it, so the form has to be
        // met and cancelled while the trigger is still in progress.
        casovac.start();
        okno->FindAction(44023)->trigger();
        // For CUiCSSZPojView::kView the counters end as 1 and 0, for the other list as 0 and 1; a
        // wrong or second form would break one of them.
        EXPECT_EQ(cizi, view == CUiCSSZPojView::kView ? 1 : 0);
        EXPECT_EQ(ozp, view == CUiCSSZOzpView::kView ? 1 : 0);
        EXPECT_TRUE(stroj().m_pojistitele.empty());
    }
}
