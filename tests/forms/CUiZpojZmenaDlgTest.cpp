#include "forms/CUiZpojZmenaDlg.h"

#include "DovolOkna.h"
#include "ZdravpojFixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using ZpojZmenaDlgTest = ZdravpojTest;

// The effective day: the relation begins on 15 January, so "this month" shows the 15th and
// the next month its first day; a second relation covering January wholly makes it the 1st.
// OK needs an insurer, and a foreigner needs a number; "Storno" writes nothing.
TEST_F(ZpojZmenaDlgTest, TheEffectiveDayAndTheConfirmButtonFollowTheInput)
{
    vztah().praczac = COleDateTime(2010, 1, 15, 0, 0, 0);
    CUiZpojZmenaDlg dlg(&stroj(), CBoFormKontext(casovyStav));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* odkdy = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdOdkdy));
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdDruh));
    QWidget* ok = GetDlgItem(&dlg, 1);
    EXPECT_EQ(dlg.GetOdkdy(), CUiZpojZmenaDlg::kOdDalsihoMesice);
    EXPECT_EQ(dlg.GetDatumText(), QStringLiteral("1. 2.2010"));
    odkdy->setFocus();
    QTest::keyClick(odkdy, Qt::Key_Home);
    EXPECT_EQ(dlg.GetDatumText(), QStringLiteral("15. 1.2010"));
    EXPECT_FALSE(ok->isEnabled());

    dlg.SetVyberPojistovny([this] { return druha; });
    dovolKlik(&dlg, CUiZpojZmenaDlg::kIdPojistovna);
    EXPECT_EQ(dovolEdit(&dlg, CUiZpojZmenaDlg::kIdKod)->text(), QStringLiteral("902"));
    EXPECT_TRUE(ok->isEnabled());
    druh->setFocus();
    QTest::keyClick(druh, Qt::Key_End);
    EXPECT_FALSE(ok->isEnabled());
    dovolPsat(&dlg, CUiZpojZmenaDlg::kIdCislo, QStringLiteral("M01011980"));
    EXPECT_TRUE(ok->isEnabled());

    CAoPracPomerS cely = vztah();
    cely.praczac = COleDateTime(2009, 6, 1, 0, 0, 0);
    stroj().m_pomery.push_back(cely);
    QTest::keyClick(odkdy, Qt::Key_End);
    QTest::keyClick(odkdy, Qt::Key_Home);
    EXPECT_EQ(dlg.GetDatumText(), QStringLiteral("1. 1.2010"));

    dovolKlik(&dlg, 2);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 -").arg(prvni));
}

} // namespace
