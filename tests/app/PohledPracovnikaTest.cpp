// The employee's master record in the running program: the commands of its tool bar.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKPracovFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr int kPohledPracovnik = 44082;

class PohledPracovnikaTest : public TriPracovniciTest
{
protected:
    // Adam's master record shown in a main window of the size the program starts with.
    CUiKPracovFrm* ukazat()
    {
        CZulpas40Main* okno = m_instance->GetMainWindow();
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        CUiAppStav& appStav = doc().GetAppStavRef();
        appStav.SetViewMode(CUiAppStav::kModeBrowse);
        EXPECT_TRUE(appStav.SwitchView(0, kPohledPracovnik));
        okno->resize(1024, 720);
        okno->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->UpdateCommandStates();
        QCoreApplication::processEvents();
        return dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    }
};

} // namespace

// The view's bar is registered as "&Nový poměr", "Ulož změny" | "&Storno" | "&Tisk dokumentů" |
// "&Předání...". The commands with no action yet (a new relation, document printing) are left
// out rather than shown as empty buttons, and leave no doubled separator; "Ulož změny" is a
// working button with its text.
TEST_F(PohledPracovnikaTest, TheBarShowsOnlyCommandsWithATextAndAnAction)
{
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QToolBar* lista = okno->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    QStringList tlacitka;
    for (QAction* akce : lista->actions()) {
        if (akce->isSeparator())
            tlacitka << QStringLiteral("|");
        else
            tlacitka << akce->text();
        EXPECT_TRUE(akce->isSeparator() || !akce->text().isEmpty());
    }
    EXPECT_EQ(tlacitka, QStringList({QStringLiteral("Ulož změny"), QStringLiteral("|"),
                                     QStringLiteral("&Storno"), QStringLiteral("|"),
                                     QStringLiteral("&Předání...")}));
    QAction* ulozit = okno->FindAction(44020);
    ASSERT_NE(ulozit, nullptr);
    EXPECT_TRUE(ulozit->isEnabled());
    QWidget* tlacitko = lista->widgetForAction(ulozit);
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_TRUE(tlacitko->isVisible());
}
