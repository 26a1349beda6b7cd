/*
 * Walks one dialog through a refused entry, an over-long entry and an accepted one, using real key
 * and mouse events. The stages share the dialog, so each starts from what the stage before left in
 * the number field.
 */
#include "ui/CUiExpSBMPorCislo.h"

#include "support/ModalAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(CUiExpSBMPorCisloTest, ANumberAbove255IsRefusedNotCut)
{
    CUiExpSBMPorCislo dialog(QStringLiteral("12. 3.2009"), 17, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* datum = dialog.findChild<QLineEdit*>(QString::number(CUiExpSBMPorCislo::kIdcDatum));
    auto* cislo = dialog.findChild<QLineEdit*>(QString::number(CUiExpSBMPorCislo::kIdcCislo));
    auto* zvysit = dialog.findChild<QCheckBox*>(QString::number(CUiExpSBMPorCislo::kIdcZvysit));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("1"));
    EXPECT_EQ(datum->text(), QStringLiteral("12. 3.2009"));
    EXPECT_TRUE(datum->isReadOnly());
    EXPECT_EQ(cislo->text(), QStringLiteral("17"));
    EXPECT_TRUE(zvysit->isChecked());

    // 300 would become 44 in eight bits: the dialog says so and stays open.
    cislo->selectAll();
    // The selection makes the typed digits replace 17 instead of joining it.
    QTest::keyClicks(cislo, QStringLiteral("300"));
    QString zprava;
    {
        // The message is modal, so the click on OK returns after the message is answered; the
        // answer has to be queued before that click.
        ModalAnswers odpovedi;
        odpovedi.then(readMessage(zprava));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(zprava, QStringLiteral("Pořadové číslo souboru musí být celé číslo od 0 do 255."));
    EXPECT_TRUE(dialog.isVisible());
    // The refused 300 stays out of the result: the getter still gives the 17 from the constructor.
    EXPECT_EQ(dialog.GetCislo(), 17);

    // Six digits at most; 255 is taken, and the clerk's choice not to count on.
    cislo->selectAll();
    QTest::keyClicks(cislo, QStringLiteral("1234567"));
    EXPECT_EQ(cislo->text(), QStringLiteral("123456"));
    cislo->selectAll();
    QTest::keyClicks(cislo, QStringLiteral("255"));
    // The box started checked, so one click clears it and GetZvysit is false below.
    QTest::mouseClick(zvysit, Qt::LeftButton);
    dialog.grab().save(QStringLiteral("CUiExpSBMPorCisloTest.png"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCislo(), 255);
    EXPECT_FALSE(dialog.GetZvysit());
}
