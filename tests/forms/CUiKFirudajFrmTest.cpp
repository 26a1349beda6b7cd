#include "forms/CUiKFirudajFrm.h"

#include "FirNastavFixture.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QLineEdit* firudajPole(QWidget* view, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
}

QComboBox* firudajCombo(QWidget* view, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(view, id));
}

// Replaces a field's text as a user does (click, select all, type) and leaves it with Tab.
void firudajPsat(QWidget* view, int id, const QString& text)
{
    PsatDoPole(firudajPole(view, id), text);
}

// Moves a combo's choice by `kroky` items with the arrow keys.
void firudajVybrat(QWidget* view, int id, int kroky)
{
    QComboBox* combo = firudajCombo(view, id);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    for (int i = 0; i < std::abs(kroky); ++i)
        QTest::keyClick(combo, kroky > 0 ? Qt::Key_Down : Qt::Key_Up);
}

bool firudajViditelne(QWidget* view, int id)
{
    return GetDlgItem(view, id)->isVisible();
}

class FirudajFrmTest : public FirNastavTest
{
protected:
    void zobrazit(CUiKFirudajFrm& view)
    {
        view.resize(900, 650);
        view.show();
        view.OnInitialUpdate();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

TEST_F(FirudajFrmTest, TypedDaysChosenMethodsAndBudgetTextsReachTheRows)
{
    CUiKFirudajFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    // The new firm's row: pay on the 10th of the following month, advance on the 25th, which
    // then falls in the processed month; no preliminary day, so its month is hidden.
    EXPECT_EQ(firudajPole(&view, CUiKFirudajFrm::kIdDenVyplaty)->text(), "10");
    EXPECT_EQ(firudajCombo(&view, CUiKFirudajFrm::kIdMesicVyplaty)->currentText(),
              "V následujícím měsíci");
    EXPECT_EQ(firudajCombo(&view, CUiKFirudajFrm::kIdMesicZalohy)->currentText(),
              "V počítaném měsíci");
    EXPECT_FALSE(firudajCombo(&view, CUiKFirudajFrm::kIdMesicZalohy)->isEnabled());
    EXPECT_FALSE(firudajViditelne(&view, CUiKFirudajFrm::kIdMesicPred));
    EXPECT_EQ(firudajPole(&view, CUiKFirudajFrm::kIdNarok)->text(), "20");
    EXPECT_EQ(firudajCombo(&view, CUiKFirudajFrm::kIdZpusobVyplaty)->count(), 7);
    EXPECT_EQ(firudajCombo(&view, CUiKFirudajFrm::kIdZpusobVyplaty)->itemText(2),
              "Na přechodnou adresu");
    // Without the firm switch of another decisive period its combo is disabled; the button
    // of the decisive period has nothing to do and stays hidden.
    EXPECT_FALSE(firudajCombo(&view, CUiKFirudajFrm::kIdRozhodneObdobi)->isEnabled());
    EXPECT_FALSE(firudajViditelne(&view, CUiKFirudajFrm::kIdNastavitObdobi));

    // A preliminary day shows its month. On the 5th of the following month it lies between
    // the advance (25th of the processed month) and the pay (10th of the following month).
    firudajPsat(&view, CUiKFirudajFrm::kIdDenPred, QStringLiteral("5"));
    EXPECT_TRUE(firudajViditelne(&view, CUiKFirudajFrm::kIdMesicPred));
    EXPECT_EQ(firudajCombo(&view, CUiKFirudajFrm::kIdMesicPred)->currentText(),
              "V následujícím měsíci");

    // "Bez úvazku" (the last item) hides every regime button, "Časové bez kalendáře" all but
    // full and part time.
    firudajVybrat(&view, CUiKFirudajFrm::kIdOdmenovani, 4);
    for (int id :
         {CUiKFirudajFrm::kIdPlny, CUiKFirudajFrm::kIdZkraceny, CUiKFirudajFrm::kIdIndividualni,
          CUiKFirudajFrm::kIdTurnusRezim, CUiKFirudajFrm::kIdTurnusUvazek})
        EXPECT_FALSE(firudajViditelne(&view, id)) << id;
    firudajVybrat(&view, CUiKFirudajFrm::kIdOdmenovani, -1);
    EXPECT_TRUE(firudajViditelne(&view, CUiKFirudajFrm::kIdPlny));
    EXPECT_TRUE(firudajViditelne(&view, CUiKFirudajFrm::kIdZkraceny));
    EXPECT_FALSE(firudajViditelne(&view, CUiKFirudajFrm::kIdIndividualni));
    EXPECT_FALSE(firudajViditelne(&view, CUiKFirudajFrm::kIdTurnusRezim));
    QTest::mouseClick(GetDlgItem(&view, CUiKFirudajFrm::kIdZkraceny), Qt::LeftButton,
                      Qt::NoModifier, QPoint(5, 5));

    firudajPsat(&view, CUiKFirudajFrm::kIdZakladni, QStringLiteral("22,5"));
    firudajPsat(&view, CUiKFirudajFrm::kIdKapitola, QStringLiteral("313"));
    firudajPsat(&view, CUiKFirudajFrm::kIdParagraf, QStringLiteral("3113"));

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-firudaj.png")));

    ASSERT_TRUE(view.ValidateAndSave());
    // Time wages without a calendar (3) with part time: 41; 22.5 days are 45 half days.
    EXPECT_EQ(konfig(QStringLiteral("denvyplpred || '/' || vpocmesvpred || '/' || zpusodmen || "
                                    "'/' || pracuvazek || '/' || zaklddovol || '/' || denzaloh")),
              "5/0/3/41/45/25");
    EXPECT_EQ(firma(QStringLiteral("rozp_kapitola || '/' || rozp_paragraf")), "313/3113");
    EXPECT_EQ(verze(), (2 << 16) + 1000);
}

TEST_F(FirudajFrmTest, AWrongPayDayIsShownOnItsFieldAndNothingIsWritten)
{
    CUiKFirudajFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    firudajPsat(&view, CUiKFirudajFrm::kIdDenVyplaty, QStringLiteral("32"));
    QString text;
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(text, "Den výplaty nebo zálohy nebo předběžné výplaty je mimo povolený rozsah!");
    EXPECT_EQ(view.focusWidget(), firudajPole(&view, CUiKFirudajFrm::kIdDenVyplaty));
    EXPECT_EQ(konfig(QStringLiteral("denvyplaty")), "10");
    EXPECT_EQ(verze(), (1 << 16) + 1000);
}

TEST_F(FirudajFrmTest, BetweenClosingsThePayDaysAreLockedAndAGuidedStepSavesUnchanged)
{
    casovyStav.SetMeziUzaverkami(true);
    Exec(QStringLiteral("UPDATE STAV_KONFIG SET denvyplpred = 5"));
    nacistKonfig();
    {
        CUiKFirudajFrm view{CBoFormKontext(casovyStav)};
        zobrazit(view);
        for (int id : {CUiKFirudajFrm::kIdDenVyplaty, CUiKFirudajFrm::kIdDenPred})
            EXPECT_TRUE(firudajPole(&view, id)->isReadOnly()) << id;
        EXPECT_FALSE(firudajCombo(&view, CUiKFirudajFrm::kIdMesicVyplaty)->isEnabled());
        EXPECT_TRUE(firudajViditelne(&view, CUiKFirudajFrm::kIdMesicPred));
        EXPECT_FALSE(firudajCombo(&view, CUiKFirudajFrm::kIdMesicPred)->isEnabled());
        EXPECT_FALSE(firudajPole(&view, CUiKFirudajFrm::kIdDenZalohy)->isReadOnly());
        // Unchanged outside a guided step: leaving writes nothing, the stage stays 1.
        EXPECT_TRUE(view.ValidateAndSave());
        EXPECT_EQ(verze(), (1 << 16) + 1000);
    }
    pristup.m_krok = true;
    CUiKFirudajFrm view{CBoFormKontext(casovyStav)};
    zobrazit(view);
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(verze(), (2 << 16) + 1000);
}

} // namespace
