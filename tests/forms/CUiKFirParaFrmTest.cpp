/*
 * Drives the page that edits a firm's yearly defaults: the tests type, pick and click, leave the
 * page and read the year's STAV_DEFAULT row by SQL. The expected numbers show the units of
 * storage, minutes for times and hundredths for percentages. The year on view follows the
 * program's current period until a history command moves the page to an earlier one. Each test has
 * to call zobrazit before it touches a control.
 */
#include "forms/CUiKFirParaFrm.h"

#include "FirNastavFixture.h"
#include "payroll/core/CBoStavDefault.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QLineEdit* firParaPole(QWidget* view, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
}

QComboBox* firParaCombo(QWidget* view, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(view, id));
}

// The tests check the results of an edit directly after this call, so the field's own checks,
// including a message box, must have finished when it returns.
void firParaPsat(QWidget* view, int id, const QString& text)
{
    PsatDoPole(firParaPole(view, id), text);
}

class FirParaFrmTest : public FirNastavTest
{
protected:
    // The window is activated as well as shown because the tests go on to use keyboard focus. As
    // with any ASSERT in a helper, a failure ends only this function.
    void zobrazit(CUiKFirParaFrm& view)
    {
        view.resize(700, 650);
        view.show();
        view.OnInitialUpdate();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The column text goes into the SELECT unchanged, so it may be a whole SQL expression. Joining
    // columns with '/' lets one comparison check several of them.
    QString rok(int r, const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM STAV_DEFAULT WHERE firma_id = %2 AND rok = %3")
                         .arg(sloupce)
                         .arg(kFirma)
                         .arg(r))
            .toString();
    }
};

TEST_F(FirParaFrmTest, TypedValuesAndChosenTimesReachTheYearsRow)
{
    // The firm works in March 2010: the page shows 2010, which has no row yet.
    CUiKFirParaFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    EXPECT_EQ(view.GetZobrazeneObdobi().rok, 2010);
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKFirParaFrm::kIdVelkaOrg))->isChecked());
    QComboBox* doba = firParaCombo(&view, CUiKFirParaFrm::kIdPracDoba);
    ASSERT_EQ(doba->count(), 10);
    EXPECT_EQ(doba->currentText(), "40 hodin           týdně [ 8    hod denně ]");
    EXPECT_EQ(firParaCombo(&view, CUiKFirParaFrm::kIdMesicniRezim)->currentText(),
              "168 hodin  [ 21 dnů/8 hodin denně ]");
    EXPECT_EQ(firParaPole(&view, CUiKFirParaFrm::kIdNahradaPrekazky)->text(), "60");
    // Times are shown as hours and minutes: 3:00 is 180 minutes and 416:00 is 24960, the same
    // figures the 2008 row below stores directly.
    EXPECT_EQ(firParaPole(&view, CUiKFirParaFrm::kIdSmenaMinut)->text(), "3:00");
    EXPECT_EQ(firParaPole(&view, CUiKFirParaFrm::kIdPrescasSe)->text(), "416:00");
    // From 2007 on the stand-by limit at the workplace is not edited.
    EXPECT_TRUE(firParaPole(&view, CUiKFirParaFrm::kIdPohotovostNa)->isReadOnly());
    EXPECT_FALSE(firParaPole(&view, CUiKFirParaFrm::kIdPohotovostMimo)->isReadOnly());

    // 36 hours 40 minutes is the fifth item: three steps down from 40 hours.
    doba->setFocus();
    // Each Down key moves the closed list by one item, from the second item to the fifth, so the
    // choice passes through the same change handling as a clerk's.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(doba, Qt::Key_Down);
    EXPECT_EQ(doba->currentText(), "36 hod  40 min týdně [ 7 a 1/3 hod denně ]");
    firParaPsat(&view, CUiKFirParaFrm::kIdFksp, QStringLiteral("2,5"));
    // A percentage of the shift clears its minutes (no time is shown empty).
    firParaPsat(&view, CUiKFirParaFrm::kIdSmenaProcent, QStringLiteral("50"));
    // The minutes are cleared as soon as the percentage is entered, before any save; the row then
    // holds smena_minut 0 beside smena_procent 5000.
    EXPECT_EQ(firParaPole(&view, CUiKFirParaFrm::kIdSmenaMinut)->text(), "");
    firParaPsat(&view, CUiKFirParaFrm::kIdPrescasBez, QStringLiteral("120:30"));
    // The click is aimed near the left edge because the default spot is the widget's centre, which
    // may lie past the end of the label, where a check box does not react.
    QTest::mouseClick(GetDlgItem(&view, CUiKFirParaFrm::kIdVelkaOrg), Qt::LeftButton,
                      Qt::NoModifier, QPoint(5, 5));

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-firpara.png")));

    ASSERT_TRUE(view.ValidateAndSave());
    // 2200 / 5 = 440 minutes a day; 2.5 % = 250; 50 % = 5000; 120:30 = 7230 minutes.
    EXPECT_EQ(rok(2010, QStringLiteral("velkaorg || '/' || pracdoba || '/' || pracden || '/' || "
                                       "procplfksp || '/' || smena_minut || '/' || smena_procent "
                                       "|| '/' || limit_presc1")),
              "0/440/480/250/0/5000/7230");
}

TEST_F(FirParaFrmTest, APercentageOver100IsRefusedAndTheFieldGetsItsValueBack)
{
    CUiKFirParaFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    QString text;
    // The refusal opens a modal box that blocks inside the typing call, so its answer must be
    // queued beforehand. The timer fires once the box runs its own event loop, and the text is
    // kept for the check afterwards.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    firParaPsat(&view, CUiKFirParaFrm::kIdNahradaSvatku, QStringLiteral("100,5"));
    EXPECT_EQ(text, "Hodnota musí být v rozmezí 0 - 100% !");
    EXPECT_EQ(firParaPole(&view, CUiKFirParaFrm::kIdNahradaSvatku)->text(), "100");
    // The controller keeps the percentage as a plain number, 100.0, while the column uses
    // hundredths, as the 10000 in the 2008 row below shows.
    EXPECT_EQ(view.GetKontroler().m_procNahrSv, 100.0);
}

TEST_F(FirParaFrmTest, HistoryCommandsShowEarlierYears)
{
    // 2008 has its row: 37.5 hours a week (450 minutes a day).
    Exec(QStringLiteral("INSERT INTO STAV_DEFAULT (firma_id, rok, velkaorg, pracdoba, pracden, "
                        "pracmesic, procnahrsv, procprekorg, prockooper, procplfksp, procdalsip, "
                        "smena_minut, smena_procent, limit_presc1, limit_presc2, limit_pohotna, "
                        "limit_pohmimo) VALUES (1, 2008, 1, 450, 450, 9900, 10000, 6000, 0, 0, 0, "
                        "180, 0, 9000, 24960, 24000, 24000)"));
    // The row was inserted behind the back of the defaults held in memory, so they are read again
    // before the page is opened.
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().Load();
    CUiKFirParaFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    bool povolen = false;
    bool zaskrtnut = false;
    // The command of the year on view is checked and disabled, the others are the reverse. Here
    // the current year is shown, so its own command is the one switched off.
    view.OnUpdateHistorie(CUiKFirParaFrm::kCmdHistorie, povolen, zaskrtnut);
    EXPECT_FALSE(povolen);
    EXPECT_TRUE(zaskrtnut);

    // 44310: two years before 2010.
    ASSERT_TRUE(view.OnHistorie(44310));
    EXPECT_EQ(view.GetZobrazeneObdobi().rok, 2008);
    EXPECT_EQ(view.GetZobrazeneObdobi().mesic, 1);
    // 450 minutes x 5 days = 2250 minutes, or 37 hours 30 minutes a week, so the list shows the
    // item matching 2008 and not that of the current year.
    EXPECT_EQ(firParaCombo(&view, CUiKFirParaFrm::kIdPracDoba)->currentText(),
              "37 hod  30 min týdně [ 7,5 hod denně ]");
    view.OnUpdateHistorie(44310, povolen, zaskrtnut);
    EXPECT_FALSE(povolen);
    EXPECT_TRUE(zaskrtnut);
    view.OnUpdateHistorie(CUiKFirParaFrm::kCmdHistorie, povolen, zaskrtnut);
    EXPECT_TRUE(povolen);
    EXPECT_FALSE(zaskrtnut);
    // A false result is how the page turns down a command id it does not accept as a year.
    EXPECT_FALSE(view.OnHistorie(44333));

    ASSERT_TRUE(view.OnHistorie(CUiKFirParaFrm::kCmdHistorie));
    EXPECT_EQ(view.GetZobrazeneObdobi().rok, 2010);
}

TEST_F(FirParaFrmTest, UpTo2006TheStandByLimitAtTheWorkplaceIsEdited)
{
    // The period is changed before the page is built, because the page takes its year from it.
    // 2006 is the last year in which this limit can be typed.
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(12, 2006);
    CUiKFirParaFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    EXPECT_EQ(view.GetZobrazeneObdobi().rok, 2006);
    firParaPsat(&view, CUiKFirParaFrm::kIdPohotovostNa, QStringLiteral("300:00"));
    ASSERT_TRUE(view.ValidateAndSave());
    // 300 hours x 60 = 18000 minutes.
    EXPECT_EQ(rok(2006, QStringLiteral("limit_pohotna")), "18000");
}

} // namespace
