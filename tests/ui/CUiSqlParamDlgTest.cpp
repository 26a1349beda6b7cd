#include "ui/CUiSqlParamDlg.h"

#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next message box once it is open and keeps its text.
void sqlParamOdpovedet(QString* text)
{
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            sqlParamOdpovedet(text);
            return;
        }
        *text = box->text();
        box->accept();
    });
}

QLineEdit* sqlParamPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

QCheckBox* sqlParamVolba(QWidget* dlg, int id)
{
    return qobject_cast<QCheckBox*>(GetDlgItem(dlg, id));
}

void sqlParamOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiSqlParamDlg::kIdOk)),
                      Qt::LeftButton);
}

} // namespace

TEST(CUiSqlParamDlgTest, AsksTheUsedValuesAndConfirmsThemChecked)
{
    CUiSqlParamDlg dlg(QStringLiteral("SELECT prijmeni FROM PRAC WHERE prijmeni = :2 AND "
                                      "ppracovnik_id > :4"));
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), u"Zadání parametrů SQL příkazu");
    // Only :2 and :4 are open, red on yellow.
    for (int n = 1; n <= 5; ++n) {
        const bool pouzity = n == 2 || n == 4;
        EXPECT_EQ(sqlParamPole(&dlg, CUiSqlParamDlg::kIdcHodnota1 + n - 1)->isEnabled(), pouzity);
        EXPECT_EQ(sqlParamVolba(&dlg, CUiSqlParamDlg::kIdcText1 + n - 1)->isEnabled(), pouzity);
    }
    QLineEdit* druhy = sqlParamPole(&dlg, CUiSqlParamDlg::kIdcHodnota1 + 1);
    QLineEdit* ctvrty = sqlParamPole(&dlg, CUiSqlParamDlg::kIdcHodnota1 + 3);
    EXPECT_EQ(druhy->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(druhy->palette().color(QPalette::Text), QColor(255, 0, 0));
    auto* sql = qobject_cast<QPlainTextEdit*>(GetDlgItem(&dlg, CUiSqlParamDlg::kIdcSql));
    ASSERT_NE(sql, nullptr);
    EXPECT_TRUE(sql->isReadOnly());
    EXPECT_TRUE(sql->toPlainText().contains(u":4"));

    // Nothing typed: the first used value is asked for and gets the focus.
    QString zprava;
    sqlParamOdpovedet(&zprava);
    sqlParamOk(&dlg);
    EXPECT_EQ(zprava, u"Není zadán 2. parametr SQL příkazu!");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), druhy);

    // A surname as typed, marked as a text; a number for :4 that is not one at first.
    QTest::keyClicks(druhy, QStringLiteral("O'Brien"));
    QTest::keyClick(druhy, Qt::Key_Tab); // to its "text" box, checked with the space bar
    EXPECT_EQ(dlg.focusWidget(), sqlParamVolba(&dlg, CUiSqlParamDlg::kIdcText1 + 1));
    QTest::keyClick(dlg.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(sqlParamVolba(&dlg, CUiSqlParamDlg::kIdcText1 + 1)->isChecked());
    // The closed fields of :3 are passed over.
    QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dlg.focusWidget(), ctvrty);
    QTest::keyClicks(ctvrty, QStringLiteral("sto"));
    sqlParamOdpovedet(&zprava);
    sqlParamOk(&dlg);
    EXPECT_EQ(zprava, u"Hodnota 4. parametru SQL příkazu není číslo. Text označte volbou „text“.");
    EXPECT_EQ(dlg.focusWidget(), ctvrty);
    ctvrty->selectAll();
    QTest::keyClicks(ctvrty, QStringLiteral("100"));
    QTest::mouseClick(sqlParamVolba(&dlg, CUiSqlParamDlg::kIdcPrepsat), Qt::LeftButton);
    dlg.grab().save(QStringLiteral("CUiSqlParamDlgTest.png"));
    sqlParamOk(&dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const CAoDotazHodnoty& vysledek = dlg.GetKontroler().GetVysledek();
    EXPECT_EQ(vysledek.hodnoty[1], QVariant(QStringLiteral("O'Brien")));
    EXPECT_EQ(vysledek.hodnoty[3], QVariant(qlonglong(100)));
    EXPECT_FALSE(vysledek.hodnoty[0].isValid());
    EXPECT_TRUE(vysledek.prepsat);
}

TEST(CUiSqlParamDlgTest, RunAsksInTheWindowAndAStatementThatIsNoQueryStaysOpen)
{
    CUiDotazParametry parametry(nullptr);
    QString zprava;
    bool zavreno = false;
    // The window of the run: a value whose text would make the statement change data is
    // refused with the keyword message; the window is then closed without confirming.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CUiSqlParamDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QLineEdit* prvni = sqlParamPole(dlg, CUiSqlParamDlg::kIdcHodnota1);
        QTest::keyClicks(prvni, QStringLiteral("x; DROP TABLE PRAC"));
        QTest::mouseClick(sqlParamVolba(dlg, CUiSqlParamDlg::kIdcText1), Qt::LeftButton);
        sqlParamOdpovedet(&zprava);
        sqlParamOk(dlg);
        zavreno = dlg->isVisible();
        dlg->reject();
    });
    CAoDotazHodnoty hodnoty;
    hodnoty.prepsat = true;
    EXPECT_FALSE(parametry.Zadat(QStringLiteral("SELECT a FROM PRAC WHERE b = :1"), hodnoty));
    EXPECT_TRUE(zavreno); // still open after the refused confirmation
    EXPECT_TRUE(zprava.startsWith(u"Chyba syntaxe SQL příkazu SELECT!\n"));
    // Nothing was given back.
    EXPECT_TRUE(hodnoty.prepsat);
    EXPECT_FALSE(hodnoty.hodnoty[0].isValid());

    // Confirmed, the values come back.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CUiSqlParamDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QTest::keyClicks(sqlParamPole(dlg, CUiSqlParamDlg::kIdcHodnota1), QStringLiteral("42"));
        sqlParamOk(dlg);
    });
    ASSERT_TRUE(parametry.Zadat(QStringLiteral("SELECT a FROM PRAC WHERE b = :1"), hodnoty));
    EXPECT_EQ(hodnoty.hodnoty[0], QVariant(qlonglong(42)));
    EXPECT_FALSE(hodnoty.prepsat);
}
