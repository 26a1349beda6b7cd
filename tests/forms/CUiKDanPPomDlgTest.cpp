#include "forms/CUiKDanPPomDlg.h"

#include "DovolFixture.h"
#include "DovolOkna.h"
#include "common/CAoPracPomerS.h"
#include "forms/CUiHromadneDlgBar.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DanPPomDlgTest : public DovolTest
{
protected:
    void obdobi(quint8 mesic, quint16 rok)
    {
        casovyStav.SetKonfigObdobi(1, 2008, 1, 2008, mesic, rok, 0, 0, 0, 0, 0, 0);
    }
    static bool viditelne(QWidget* dlg, int id)
    {
        QWidget* w = GetDlgItem(dlg, id);
        return w && w->isVisible();
    }
    static bool povolene(QWidget* dlg, int id)
    {
        QWidget* w = GetDlgItem(dlg, id);
        return w && w->isVisible() && w->isEnabled();
    }
};

// The lines of other years hide: before 2009 the social insurance box without the sickness
// and the employment kinds; from 2009 pension and sickness with the kinds; the discount only
// in 2009. The activity list follows the year's table, 40 after 9 before 2009.
TEST_F(DanPPomDlgTest, ControlsFollowTheYearOfThePeriodInUse)
{
    struct Pripad
    {
        quint16 rok;
        bool socialni, duchodove, nemocenske, sleva, druhy, texty;
        int polozek;
        QString prvni;
    };
    const Pripad pripady[] = {
        // 2008: codes 0 to 9, 40, 10 to 22: 24 items.
        {2008, true, false, false, false, false, false, 24, QStringLiteral("0 - ")},
        // From 2009: 1 to 24 and 40: 25 items.
        {2009, false, true, true, true, true, true, 25, QStringLiteral("1 - ")},
        {2010, false, true, true, false, true, true, 25, QStringLiteral("1 - ")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rok);
        obdobi(6, p.rok);
        CUiKDanPPomDlg dlg(stroj(), 1, nullptr, CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(viditelne(&dlg, CUiKDanPPomDlg::kIdSocialni), p.socialni);
        EXPECT_EQ(viditelne(&dlg, CUiKDanPPomDlg::kIdDuchodove), p.duchodove);
        EXPECT_EQ(viditelne(&dlg, CUiKDanPPomDlg::kIdNemocenske), p.nemocenske);
        EXPECT_EQ(povolene(&dlg, CUiKDanPPomDlg::kIdUplatnit), p.sleva);
        EXPECT_EQ(povolene(&dlg, CUiKDanPPomDlg::kIdBezDelka), p.sleva);
        EXPECT_EQ(povolene(&dlg, CUiKDanPPomDlg::kIdDruhy[0]), p.druhy);
        EXPECT_EQ(viditelne(&dlg, CUiKDanPPomDlg::kIdTextPrijem), p.texty);
        EXPECT_FALSE(viditelne(&dlg, CUiKDanPPomDlg::kIdPedagog));
        auto* cinnost = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKDanPPomDlg::kIdCinnost));
        ASSERT_NE(cinnost, nullptr);
        EXPECT_EQ(cinnost->count(), p.polozek);
        EXPECT_TRUE(cinnost->itemText(0).startsWith(p.prvni)) << cinnost->itemText(0).toStdString();
        if (p.rok == 2008) {
            EXPECT_EQ(cinnost->itemData(10).toInt(), 40);
        }
    }
}

// The clerk types the minimum wage share, turns health insurance off and confirms: the
// relation keeps the reduction (100 - 50.5) x 100 = 4950 and the health flags; a share above
// 100 is refused and changes nothing.
TEST_F(DanPPomDlgTest, TheClerksInputReachesTheRelation)
{
    DovolOdpovedi odpovedi({true, true, true});
    CUiKDanPPomDlg dlg(stroj(), 1, nullptr, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::setActiveWindow(&dlg);
    // The multi-employee bar stands above the dialog's own controls.
    ASSERT_NE(dlg.GetBar(), nullptr);
    EXPECT_TRUE(dlg.GetBar()->isVisible());
    EXPECT_LT(dlg.GetBar()->geometry().bottom(),
              GetDlgItem(&dlg, CUiKDanPPomDlg::kIdMinMzda)->mapTo(&dlg, QPoint(0, 0)).y());

    auto* minMzda = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKDanPPomDlg::kIdMinMzda));
    ASSERT_NE(minMzda, nullptr);
    const auto psat = [&](const QString& text) {
        // The message box of a refused value leaves the dialog inactive.
        QApplication::setActiveWindow(&dlg);
        minMzda->setFocus();
        QTest::mouseClick(minMzda, Qt::LeftButton);
        minMzda->selectAll();
        QTest::keyClick(minMzda, Qt::Key_Delete);
        QTest::keyClicks(minMzda, text);
        QTest::keyClick(minMzda, Qt::Key_Tab);
    };
    // 80 % first, kept with the next change; then 150: its message, and the next change
    // writes the share limited to 100 % (reduction 0), which the form shows again.
    psat(QStringLiteral("80"));
    psat(QStringLiteral("150"));
    EXPECT_TRUE(odpovedi.texty.contains(QStringLiteral("Hodnota musí být v rozmezí 0 - 100% !")));
    EXPECT_EQ(pomer()->GetProcMm(), 0);

    auto* zdravotni = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKDanPPomDlg::kIdZdravotni));
    ASSERT_NE(zdravotni, nullptr);
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(zdravotni, Qt::LeftButton, {}, QPoint(6, zdravotni->height() / 2));
    EXPECT_FALSE(povolene(&dlg, CUiKDanPPomDlg::kIdMinZP));
    // Written at once: health off 0x0002 and minimum base off 0x0008.
    EXPECT_EQ(pomer()->zapoc_mesice & 0x000A, 0x000A);
    EXPECT_EQ(pomer()->GetProcMm(), 0);
    EXPECT_DOUBLE_EQ(dlg.GetKontroler().m_minMzda, 100.0);
    // The decimal comma of the Czech texts.
    psat(QStringLiteral("50,5"));
    EXPECT_DOUBLE_EQ(dlg.GetKontroler().m_minMzda, 50.5);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-pomer-dan-pojisteni.png")));
    // Confirmed, the opener commits the share with the rest.
    dlg.OnOK();
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(pomer()->GetProcMm(), 4950);
}

} // namespace
