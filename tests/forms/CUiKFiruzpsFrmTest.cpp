#include "forms/CUiKFiruzpsFrm.h"

#include "FiruzpsFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSPD.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavZps.h"
#include "ui/DlgItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The quota page on the firm of FiruzpsTest.
class FiruzpsFrmTest : public FiruzpsTest
{
protected:
    static QLineEdit* pole(QWidget* view, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
    }
};

TEST_F(FiruzpsFrmTest, PurchasesTypedInReduceTheLevyAtOnce)
{
    // 2009: 37.50 employees at 8 hours (37.5 x 120 480 minutes) and a 4-hour group.
    skupina(2009, 480, 4518000);
    skupina(2009, 240, 60240);
    CUiKFiruzpsFrm view{CBoFormKontext(casovyStav)};
    // The page starts in January of the current year; the history commands choose 2009.
    EXPECT_EQ(view.GetKontroler().m_obdobi.rok, 2010);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();
    view.SetObdobi(CAoObdobi(1, 2009));

    auto* spin = qobject_cast<QSpinBox*>(GetDlgItem(&view, CUiKFiruzpsFrm::kIdSkupina));
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isVisible());
    EXPECT_EQ(spin->maximum(), 1);
    // The groups in the order of the daily time: 4 hours, then 8 hours.
    EXPECT_EQ(pole(&view, CUiKFiruzpsFrm::kIdPracDoba)->text(), "4:00");
    spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(pole(&view, CUiKFiruzpsFrm::kIdPracDoba)->text(), "8:00");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&view, CUiKFiruzpsFrm::kIdPodilText))->text(),
              "4.00%");
    // The statutory wage of 2009 is fixed; purchases count in crowns.
    EXPECT_FALSE(pole(&view, CUiKFiruzpsFrm::kIdPrumMzda)->isEnabled() &&
                 !pole(&view, CUiKFiruzpsFrm::kIdPrumMzda)->isReadOnly());
    EXPECT_TRUE(pole(&view, CUiKFiruzpsFrm::kIdNakupyKc)->isVisible());

    // The 4-hour group's 60 240 minutes fill its fund of 251 x 240 = 60 240: 1.00 employee.
    // 37.50 + 1.00 = 38.50 employees: R(3850 x 0.04) = 154, c) = 1.54;
    // 57 240 x 1.54 = 88 149.60, rounded up to 88 150 CZK.
    EXPECT_EQ(view.GetKontroler().m_odvod, 88150.00);
    // 100 000 CZK of purchases: 0.62 persons (see the controller's test), c) = 0.92;
    // 57 240 x 0.92 = 52 660.80, rounded up to 52 661 CZK.
    QLineEdit* nakupy = pole(&view, CUiKFiruzpsFrm::kIdNakupyKc);
    QTest::mouseClick(nakupy, Qt::LeftButton);
    nakupy->selectAll();
    QTest::keyClick(nakupy, Qt::Key_Delete);
    QTest::keyClicks(nakupy, "100000");
    QTest::keyClick(nakupy, Qt::Key_Tab);
    EXPECT_EQ(Value("SELECT pocetkcsb_bod || '|' || pocetbodb_bod || '|' || pocetbodc_bod || "
                    "'|' || rplatbakc_kc FROM STAV_OZP WHERE rok = 2009 AND stan_pdoba = 0")
                  .toString(),
              "10000000|62|92|5266100");
    EXPECT_EQ(view.GetKontroler().m_odvod, 52661.00);
    // The group shown stays the one chosen.
    EXPECT_EQ(pole(&view, CUiKFiruzpsFrm::kIdPracDoba)->text(), "8:00");

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-firuzps.png")));

    // 2005 with one group: no spin, and purchases in crowns are not asked for.
    skupina(2005, 480, 4518000);
    view.SetObdobi(CAoObdobi(1, 2005));
    EXPECT_FALSE(spin->isVisible());
    EXPECT_FALSE(pole(&view, CUiKFiruzpsFrm::kIdNakupyKc)->isVisible());

    // The firm has no employee: recomputing 2005 from its employees leaves the year without
    // the group typed in before, and the page shows the empty year at once.
    auto* prepocet = qobject_cast<QPushButton*>(GetDlgItem(&view, CUiKFiruzpsFrm::kIdPrepocet));
    ASSERT_NE(prepocet, nullptr);
    ASSERT_TRUE(prepocet->isEnabled());
    EXPECT_FALSE(pole(&view, CUiKFiruzpsFrm::kIdSoucetVse[0])->text().isEmpty());
    QTest::mouseClick(prepocet, Qt::LeftButton);
    EXPECT_EQ(Value("SELECT count(*) FROM STAV_OZP WHERE rok = 2005").toInt(), 1);
    // A sum of no minutes shows as an empty field.
    EXPECT_TRUE(pole(&view, CUiKFiruzpsFrm::kIdSoucetVse[0])->text().isEmpty());
}

} // namespace
