// The shift rota dialog: only the rota's days are shown, a shorter rota hides the days after
// it with their numbers and keeps their values, the length and start day are cut back with
// their messages, the template check box follows the length, and the buttons end the dialog
// with the rota laid over the relation's calendar as each one says.

#include "forms/CUiKTurnusDlg.h"

#include "VychoziOdpovedi.h"
#include "common/CAoObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void turnusPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr) << id;
    QApplication::setActiveWindow(dlg);
    pole->setFocus();
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Tab);
}

QString turnusText(QWidget* dlg, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    return pole ? pole->text().trimmed() : QStringLiteral("<none>");
}

bool turnusDenVidet(QWidget* dlg, int den)
{
    QWidget* pole = GetDlgItem(dlg, CUiKTurnusDlg::kIdPrvniDen + den - 1);
    bool cisloVidet = false;
    for (QLabel* cislo : dlg->findChildren<QLabel*>())
        if (cislo->buddy() == pole)
            cisloVidet = cislo->isVisible();
    EXPECT_EQ(cisloVidet, pole->isVisible()) << den;
    return pole->isVisible();
}

void turnusKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

class TurnusDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(4, 2010);
    }

    // A 10-day rota: 8 hours on days 1 to 8, 6 hours on 9 and 10, starting on the 5th.
    static CBoKTurnusWiz::Dny desetDni()
    {
        CBoKTurnusWiz::Dny dny{};
        for (int i = 0; i < 10; ++i)
            dny[std::size_t(i)] = i < 8 ? 480 : 360;
        return dny;
    }

    StavProgramu stav{nullptr};
};

} // namespace

TEST_F(TurnusDlgTest, TheDaysFollowTheLengthAndTheChecksCutBack)
{
    CUiKTurnusDlg dlg(1, desetDni(), 5, 0, 10, CBoFormKontext(stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Zadávání turnusu");
    for (int den = 1; den <= 28; ++den)
        EXPECT_EQ(turnusDenVidet(&dlg, den), den <= 10) << den;
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdPrvniDen), "8:00");
    // 8 x 8 + 2 x 6 = 76 hours over 10 days.
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdSouhrn), "76:00/10");
    auto* sablona = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKTurnusDlg::kIdSablona));
    ASSERT_NE(sablona, nullptr);
    EXPECT_FALSE(sablona->isEnabled());

    // Seven days: 8 to 10 hidden with their numbers, the summary 7 x 8 = 56 hours.
    turnusPsat(&dlg, CUiKTurnusDlg::kIdDelka, "7");
    EXPECT_TRUE(turnusDenVidet(&dlg, 7));
    EXPECT_FALSE(turnusDenVidet(&dlg, 8));
    EXPECT_FALSE(turnusDenVidet(&dlg, 10));
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdSouhrn), "56:00/7");
    ASSERT_TRUE(sablona->isEnabled());
    QTest::mouseClick(sablona, Qt::LeftButton, {}, QPoint(5, sablona->height() / 2));
    EXPECT_EQ(dlg.GetKontroler().m_sablona, 1);
    // Day 3 becomes a day off, day 4 is shortened.
    turnusPsat(&dlg, CUiKTurnusDlg::kIdPrvniDen + 2, "");
    turnusPsat(&dlg, CUiKTurnusDlg::kIdPrvniDen + 3, "4:30");
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdSouhrn), "44:30/7");
    {
        VychoziOdpovedi odpovedi;
        turnusPsat(&dlg, CUiKTurnusDlg::kIdDelka, "29");
        QTest::qWait(50);
        turnusPsat(&dlg, CUiKTurnusDlg::kIdZacatek, "31");
        QTest::qWait(50);
        EXPECT_EQ(odpovedi.texty,
                  (QStringList{"Nepřípustná délka turnusu! Délka turnusu musí být kladné číslo  "
                               "<=28 !",
                               "Nepřípustný den začátku turnusu! Den začátku turnusu musí být v "
                               "rozmezí dnů v měsíci!"}));
    }
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdDelka), "28");
    EXPECT_EQ(turnusText(&dlg, CUiKTurnusDlg::kIdZacatek), "30"); // April has 30 days
    EXPECT_TRUE(turnusDenVidet(&dlg, 28));
    // Five days: the check box is disabled and keeps its mark.
    turnusPsat(&dlg, CUiKTurnusDlg::kIdDelka, "5");
    EXPECT_FALSE(sablona->isEnabled());
    EXPECT_TRUE(sablona->isChecked());
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-turnus.png")));
    // Days 8 to 10 kept their values while hidden.
    EXPECT_EQ(dlg.GetKontroler().m_dny[9], 360);
}

// Each button and what the opener's calendar gets: a 2-day rota (8 hours, day off) from the
// 4th with the start day typed; "Od dne začátku" keeps the 1st to 3rd, "Tento měsíc" fills
// the month from the 1st (the 1st is rota day 2: (1 - 4) mod 2 = 1), "Příští měsíc" returns
// the rota and leaves the calendar, "Storno" returns nothing.
TEST_F(TurnusDlgTest, TheButtonsDecideHowTheCalendarIsChanged)
{
    CBoKTurnusWiz::Dny dny{};
    dny[0] = 480;
    const auto spustit = [&](int tlacitko, CBoKTurnusWiz::Kalendar& kalendar) {
        QTimer::singleShot(0, [tlacitko] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            turnusPsat(dlg, CUiKTurnusDlg::kIdZacatek, "4");
            turnusKlik(dlg, tlacitko);
        });
        return UpravitTurnus(1, dny, 1, 0, 2, kalendar, CBoFormKontext(stav), nullptr);
    };
    CBoKTurnusWiz::Kalendar kalendar;
    kalendar.fill(111);
    CAoTurnusVysledek v = spustit(CUiXKontrolaDlg::kIdOk, kalendar);
    EXPECT_EQ(v.vysledek, CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(v.zacatek, 4);
    EXPECT_EQ(v.souhrn.trimmed(), "8:00/2");
    EXPECT_EQ(kalendar[2], 111);
    EXPECT_EQ(kalendar[3], 480);
    EXPECT_EQ(kalendar[4], 0);

    kalendar.fill(111);
    v = spustit(CUiKTurnusDlg::kIdTentoMesic, kalendar);
    EXPECT_EQ(v.vysledek, CUiKTurnusDlg::kIdTentoMesic);
    EXPECT_EQ(kalendar[0], 0);
    EXPECT_EQ(kalendar[1], 480);
    EXPECT_EQ(kalendar[3], 480);

    kalendar.fill(111);
    v = spustit(CUiKTurnusDlg::kIdPristiMesic, kalendar);
    EXPECT_EQ(v.vysledek, CUiKTurnusDlg::kIdPristiMesic);
    EXPECT_EQ(v.zacatek, 4);
    EXPECT_EQ(kalendar[3], 111);

    v = spustit(CUiXKontrolaDlg::kIdCancel, kalendar);
    EXPECT_EQ(v.vysledek, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(v.zacatek, 0);
    EXPECT_EQ(kalendar[3], 111);
}
