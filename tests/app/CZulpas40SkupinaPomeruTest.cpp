// The views of an employment relation in the running program: the relation's basic data and
// its holiday form, a group of two views, show both with both display flags set, the holiday
// form below the relation form, and leaving the view saves what was typed into either of them;
// the practice list takes its record commands from the main window.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPPlatFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "ui/DlgItem.h"
#include "views/CUiVPraxeView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kSkupinaPomer = 44139;
constexpr int kPrikazSkupiny = 44223;

using SkupinaPomeruTest = TriPracovniciTest;

} // namespace

// Adam's relation 1 with the flags 0x03 kept for the group: both forms show the relation.
// "Letošní" 20 is typed into the holiday form and the field is not left; switching to the
// employee list reads it back and stores it with the relation. With the flags 0x21 the
// relation form shows alone again.
TEST_F(SkupinaPomeruTest, BothFormsShowAndAreSavedWhenTheViewIsLeft)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
    CUiAppStav& appStav = doc().GetAppStavRef();
    appStav.SetViewMode(CUiAppStav::kModeBrowse);
    appStav.SetViewParam(kSkupinaPomer, 0x03);
    appStav.SetViewParamOf(kSkupinaPomer, 1);
    ASSERT_TRUE(appStav.SwitchView(0, kPrikazSkupiny));

    auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno->GetViewWidget());
    auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno->GetSecondPane());
    ASSERT_NE(pomer, nullptr);
    ASSERT_NE(dovolena, nullptr);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_TRUE(pomer->isVisible());
    EXPECT_TRUE(dovolena->isVisible());
    EXPECT_LT(pomer->mapTo(okno, QPoint(0, 0)).y(), dovolena->mapTo(okno, QPoint(0, 0)).y());
    auto* titul = qobject_cast<QGroupBox*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdTitulDovolena));
    ASSERT_NE(titul, nullptr);
    EXPECT_EQ(titul->title(), "Dovolená za rok 2010");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + QStringLiteral("/zulpas-pomer-se-dovolenou.png")));

    auto* letosni = qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdLetosni));
    ASSERT_NE(letosni, nullptr);
    QApplication::setActiveWindow(okno);
    letosni->setFocus();
    QTest::mouseClick(letosni, Qt::LeftButton);
    letosni->selectAll();
    QTest::keyClicks(letosni, QStringLiteral("20"));
    ASSERT_TRUE(letosni->hasFocus());

    ASSERT_TRUE(appStav.SwitchView(0, 44132));
    EXPECT_EQ(okno->GetSecondPane(), nullptr);
    const CAoPomerDovRok* rok = stroj().GetPomer(1)->FindDovRok(2010);
    ASSERT_NE(rok, nullptr);
    // Days are kept in half days: 20 days are 40.
    EXPECT_EQ(rok->letosni, 40);

    appStav.SetViewParam(kSkupinaPomer, 0x21);
    ASSERT_TRUE(appStav.SwitchView(0, kPrikazSkupiny));
    EXPECT_NE(dynamic_cast<CUiKXPomerFrm*>(okno->GetViewWidget()), nullptr);
    EXPECT_EQ(okno->GetSecondPane(), nullptr);
}

// Adam's relation 1 has no practice period yet: in its practice list only "Vložení" is
// offered, and the main window's command opens the practice form over the list.
TEST_F(SkupinaPomeruTest, ThePracticeListTakesItsCommandsFromTheMainWindow)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
    CUiAppStav& appStav = doc().GetAppStavRef();
    appStav.SetViewMode(CUiAppStav::kModeBrowse);
    appStav.SetViewParamOf(44471, 1);
    ASSERT_TRUE(appStav.SwitchView(0, 44471));
    ASSERT_NE(dynamic_cast<CUiVPraxeView*>(okno->GetViewWidget()), nullptr);
    okno->UpdateCommandStates();
    for (const int prikaz : {44023, 44024, 44022})
        ASSERT_NE(okno->FindAction(prikaz), nullptr) << prikaz;
    EXPECT_TRUE(okno->FindAction(44023)->isEnabled());
    EXPECT_FALSE(okno->FindAction(44024)->isEnabled());
    EXPECT_FALSE(okno->FindAction(44022)->isEnabled());

    int formulare = 0;
    QTimer casovac;
    casovac.setInterval(10);
    QObject::connect(&casovac, &QTimer::timeout, [&formulare] {
        auto* dlg = dynamic_cast<CUiKPraxeDlg*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("urednik").toBool())
            return;
        dlg->setProperty("urednik", true);
        ++formulare;
        auto* storno = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdCancel));
        QMetaObject::invokeMethod(
            dlg,
            [storno = QPointer<QAbstractButton>(storno)] {
                if (storno)
                    storno->click();
            },
            Qt::QueuedConnection);
    });
    casovac.start();
    okno->FindAction(44023)->trigger();
    EXPECT_EQ(formulare, 1);
}

// Adam's relation 1 with its pay form shown alone in the working-time group: "Údaje o praxi..."
// takes the clerk to the relation's practice list.
TEST_F(SkupinaPomeruTest, ThePayFormsPracticeButtonShowsThePracticeList)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
    CUiAppStav& appStav = doc().GetAppStavRef();
    appStav.SetViewMode(CUiAppStav::kModeBrowse);
    appStav.SetViewParam(44136, 0x02);
    appStav.SetViewParamOf(44485, 1);
    appStav.SetViewParamOf(44471, 1);
    ASSERT_TRUE(appStav.SwitchView(0, 44224));
    auto* plat = dynamic_cast<CUiKXPPlatFrm*>(okno->GetViewWidget());
    ASSERT_NE(plat, nullptr);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    auto* praxe = qobject_cast<QAbstractButton*>(GetDlgItem(plat, CUiKXPPlatFrm::kIdPraxe));
    ASSERT_NE(praxe, nullptr);
    ASSERT_TRUE(praxe->isEnabled());
    QTest::mouseClick(praxe, Qt::LeftButton);
    EXPECT_EQ(appStav.GetActiveView(), 44471);
    EXPECT_NE(dynamic_cast<CUiVPraxeView*>(okno->GetViewWidget()), nullptr);
}
