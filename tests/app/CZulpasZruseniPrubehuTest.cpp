// The Cancel of a job's window: the window made after it shows its button, and the clerk's
// click on the button is what the job is told.

#include "app/CZulpasZruseniPrubehu.h"

#include "db/TestProgress.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ZulpasZruseniPrubehuTest, TheWindowShowsItsCancelAndTheClerksClickStopsTheJob)
{
    QMainWindow hlavni;
    hlavni.show();
    CZulpasProgDlg okno(6219, QStringLiteral("Pila"), &hlavni);
    CZulpasZruseniPrubehu zruseni(okno);
    okno.Create(6219, QStringLiteral("Pila"));
    okno.SetRange(0, 10);
    zruseni.SetKroku(10);
    auto* storno =
        qobject_cast<QPushButton*>(GetDlgItem(okno.GetWindow(), CZulpasProgDlg::kIdcCancel));
    ASSERT_NE(storno, nullptr);
    EXPECT_TRUE(storno->isVisible());
    EXPECT_FALSE(zruseni.PoKroku());
    EXPECT_FALSE(zruseni.Zruseno());

    QTest::mouseClick(storno, Qt::LeftButton);
    // A step of a bar of ten is a tenth of it: the window is asked again at once.
    EXPECT_TRUE(zruseni.PoKroku());
    // Once seen, the press stays: the window's own flag is cleared by the look that saw it.
    EXPECT_TRUE(zruseni.PoKroku());
    EXPECT_TRUE(zruseni.Zruseno());
}

// A window that has no button never stops the job.
TEST(ZulpasZruseniPrubehuTest, AWindowWithoutCancelNeverStopsTheJob)
{
    TestProgress okno;
    CZulpasZruseniPrubehu zruseni(okno);
    EXPECT_FALSE(zruseni.PoKroku());
    EXPECT_FALSE(zruseni.Zruseno());
}
