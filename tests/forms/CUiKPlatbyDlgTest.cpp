/*
 * Drives the payment settings dialogs of the firm and of one unit as a clerk would, by keyboard
 * and mouse, and checks both what the controls show and what reaches the database. The helpers
 * find a control by its id and type, pick or click; the tests chain them in the order the dialogs
 * unlock their fields. A test shows the dialog, changes it, presses OK, calls CommitData itself
 * and only then reads the stored columns back. The data set, the settings rows and the column
 * queries come from the shared fixture.
 */
#include "PlatbaFixture.h"
#include "common/PlatbyKody.h"
#include "forms/CUiKPlatbykonfigDlg.h"
#include "forms/CUiKPlatbyutvaryDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/PlatbaOkno.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QComboBox* platbaCombo(QWidget* dlg, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
}

// Gives null when the id belongs to a control of another type, so the id passed in must be that of
// a line edit wherever the result is used directly.
QLineEdit* platbaPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

void platbaPsat(QWidget* dlg, int id, const QString& text)
{
    PsatDoPole(platbaPole(dlg, id), text);
}

// Moves the combo's choice by the keyboard: down for a positive count, up for a negative one.
void platbaVybrat(QWidget* dlg, int id, int kolik)
{
    QComboBox* combo = platbaCombo(dlg, id);
    // ASSERT leaves only this helper, not the test that called it; the test runs on with the
    // choice unmoved and its next check of the text reports it.
    ASSERT_NE(combo, nullptr);
    combo->setFocus(Qt::TabFocusReason);
    // One key press is one step, so the dialog reacts to the entries passed on the way as well. A
    // count of 0 presses nothing.
    for (int i = 0; i < std::abs(kolik); ++i)
        QTest::keyClick(combo, kolik > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// The click is handled before this returns; if the button opens a modal dialog, it returns only
// after that dialog has closed.
void platbaKlik(QWidget* dlg, int id)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, id)), Qt::LeftButton);
}

// Shown and open to input: a disabled field is read-only, a locked one hidden.
bool povoleny(QWidget* dlg, int id)
{
    // A missing control counts as closed too, and isVisible is false until the dialog itself is
    // shown, so call this only after show().
    QWidget* prvek = GetDlgItem(dlg, id);
    if (!prvek || !prvek->isVisible() || !prvek->isEnabled())
        return false;
    // Combos and buttons are not line edits: the cast gives null and being visible and enabled is
    // enough for them.
    auto* pole = qobject_cast<QLineEdit*>(prvek);
    return !pole || !pole->isReadOnly();
}

void platbaSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

using PlatbyDlgTest = PlatbaTest;
using K = CUiKPlatbykonfigDlg;
using U = CUiKPlatbyutvaryDlg;

TEST_F(PlatbyDlgTest, FirmDialogMovesFromTheMainAccountToAnotherOne)
{
    // 0 days is what appears below as "V den výplaty"; the 9 is the stored priority.
    konfig(3000, kPlatbaZHlavnihoUctu, 0, 9);
    CUiKPlatbykonfigDlg dlg(3000, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Závazky");
    EXPECT_EQ(platbaPole(&dlg, kIdPlatbaNazev)->text(), "Zálohová daň");
    EXPECT_FALSE(povoleny(&dlg, kIdPlatbaNazev));
    // The main account shows and cannot be typed over; priority and due can be changed, the
    // days only away from the pay day. Priority 9 is the sixth (15 - 9).
    EXPECT_EQ(platbaPole(&dlg, K::kIdUcet)->text(), "19");
    EXPECT_FALSE(povoleny(&dlg, K::kIdUcet));
    EXPECT_FALSE(povoleny(&dlg, K::kIdUstav));
    EXPECT_TRUE(povoleny(&dlg, kIdPlatbaPriorita));
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaPriorita)->currentText(), "Priorita [6]");
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaPriorita)->count(), 15);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaSplatnost)->currentText(), "V den výplaty");
    EXPECT_FALSE(povoleny(&dlg, kIdPlatbaDny));
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaZpusob)->count(), 3);

    // One step from the main account to the second of the three ways of paying.
    platbaVybrat(&dlg, kIdPlatbaZpusob, 1);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaZpusob)->currentText(), "Z jiného účtu");
    // No other account yet: the account fields are empty and open.
    EXPECT_TRUE(povoleny(&dlg, K::kIdUcet));
    EXPECT_EQ(platbaPole(&dlg, K::kIdUcet)->text(), "");
    platbaPsat(&dlg, K::kIdUcet, "35");
    platbaPsat(&dlg, K::kIdUstav, "0300");
    // The due kind has to move off the pay day first, because the days field is closed until then.
    platbaVybrat(&dlg, kIdPlatbaSplatnost, 1);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaSplatnost)->currentText(), "Před datem výplaty");
    EXPECT_TRUE(povoleny(&dlg, kIdPlatbaDny));
    platbaPsat(&dlg, kIdPlatbaDny, "5");
    // Five steps up from the sixth entry reach the first.
    platbaVybrat(&dlg, kIdPlatbaPriorita, -5);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaPriorita)->currentText(), "Priorita [1]");
    platbaVybrat(&dlg, CBoKPlatbykonfigWiz::kIdCinnost, 1);
    EXPECT_EQ(platbaCombo(&dlg, CBoKPlatbykonfigWiz::kIdCinnost)->currentText(), "Dílna");
    platbaSnimek(&dlg, "zulpas-platbykonfig.png");

    platbaKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // Before the pay day by 5 is -5; "Priorita [1]" is 14.
    EXPECT_EQ(konfigSloupce(3000, "platba_zpusob || ';' || splat_dny || ';' || platba_priorita "
                                  "|| ';' || ucetni_cin"),
              QStringLiteral("2;-5;14;%1").arg(dilna));
    // Looking the account up by the bspoj_id of the settings row proves that the payment points to
    // the account just typed, not merely that such an account exists.
    EXPECT_EQ(Pocet("BANK_SPOJ", QStringLiteral("ucet = '35' AND ustav = '0300' AND bspoj_id = %1")
                                     .arg(konfigSloupce(3000, "bspoj_id"))),
              1);
}

TEST_F(PlatbyDlgTest, FirmDialogNotPayingLocksThePaymentAndTheDueKindZeroesTheDays)
{
    konfig(3001, kPlatbaZHlavnihoUctu, 4, 9);
    CUiKPlatbykonfigDlg dlg(3001, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaSplatnost)->currentText(), "Po datu výplaty");
    EXPECT_EQ(platbaPole(&dlg, kIdPlatbaDny)->text(), "4");
    // The 4 days belong to the old due kind; they are not carried over to the new one.
    platbaVybrat(&dlg, kIdPlatbaSplatnost, -1);
    EXPECT_EQ(platbaPole(&dlg, kIdPlatbaDny)->text(), "0");

    // Two steps from the main account, past another account, to no payment, which is stored as 3.
    platbaVybrat(&dlg, kIdPlatbaZpusob, 2);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaZpusob)->currentText(), "Neplatit");
    for (const int id : {kIdPlatbaPriorita, kIdPlatbaSplatnost, kIdPlatbaDny, K::kIdUcet,
                         K::kIdUstav, K::kIdBanka, K::kIdVarSymb, K::kIdKonstSymb, K::kIdSpecSymb})
        EXPECT_FALSE(povoleny(&dlg, id)) << id;
    // Not paying closes the payment fields only; these four stay open.
    for (const int id : {CBoKPlatbykonfigWiz::kIdZdroj, CBoKPlatbykonfigWiz::kIdStred,
                         CBoKPlatbykonfigWiz::kIdCinnost, CBoKPlatbykonfigWiz::kIdZakazka})
        EXPECT_TRUE(povoleny(&dlg, id)) << id;
    platbaKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(konfigSloupce(3001, "platba_zpusob || ';' || splat_dny"), "3;0");
}

TEST_F(PlatbyDlgTest, UnitDialogPicksAndClearsThePayee)
{
    // The payee is stored before the dialog opens so that the picker can list it; its id is
    // compared with org_id at the end.
    const qint32 pojistovna = prijemce(3, QStringLiteral("Pojišťovna ABC"));
    {
        // The block destroys this dialog before a second one opens on the same unit and payment,
        // which then starts from what was stored.
        CUiKPlatbyutvaryDlg dlg(3100, sklad, CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_TRUE(platbaPole(&dlg, U::kIdUtvar)->text().contains("Sklad"));
        // Everything defers to the firm: no account, no days.
        EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaZpusob)->currentText(), "<podle nastavení FIRMY>");
        EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaSplatnost)->currentText(), "<podle nastavení FIRMY>");
        EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaPriorita)->currentText(), "Priorita [FIRMA]");
        EXPECT_FALSE(povoleny(&dlg, U::kIdUcet));
        EXPECT_FALSE(povoleny(&dlg, kIdPlatbaDny));
        EXPECT_TRUE(povoleny(&dlg, kIdPlatbaPriorita));
        EXPECT_TRUE(povoleny(&dlg, U::kIdPrijemce));
        EXPECT_TRUE(povoleny(&dlg, U::kIdPrijemceNezadano));
        EXPECT_FALSE(povoleny(&dlg, U::kIdPrijemce1));

        // The picker offers the insurers (kind 3); the chosen one becomes the payee.
        QTimer::singleShot(0, [] {
            // Queued before the click below, because that click does not return while the picker
            // is open; the timer fires inside the picker's own event loop.
            auto* picker = dynamic_cast<CUiOrganVyberDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            auto* list =
                qobject_cast<QTreeWidget*>(GetDlgItem(picker, CUiOrganVyberDlg::kIdSeznam));
            const QList<QTreeWidgetItem*> radky =
                list->findItems(QStringLiteral("Pojišťovna ABC"), Qt::MatchExactly, 1);
            ASSERT_EQ(radky.size(), 1);
            // Item rectangles are in viewport coordinates, so the click goes to the viewport and
            // not to the tree itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(radky.front()).center());
            platbaKlik(picker, CUiOrganVyberDlg::kIdVybrat);
        });
        platbaKlik(&dlg, U::kIdPrijemce);
        EXPECT_EQ(platbaPole(&dlg, U::kIdPrijemce1)->text(),
                  "Pojišťovna ABC; Brno, Údolní 7; 60200");
        EXPECT_EQ(platbaPole(&dlg, U::kIdPrijemce2)->text(), "27/0100 KS:0558; VS:77");
        // One step down from the firm's priority is the first real one, stored as 15 - 1 = 14.
        platbaVybrat(&dlg, kIdPlatbaPriorita, 1);
        EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaPriorita)->currentText(), "Priorita [1]");
        platbaSnimek(&dlg, "zulpas-platbyutvary.png");
        platbaKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
        // The way of paying and the due kind were left to the firm, and each is stored as 100.
        EXPECT_EQ(utvarSloupce(3100, "platba_zpusob || ';' || splat_dny || ';' || "
                                     "platba_priorita || ';' || org_id"),
                  QStringLiteral("100;100;14;%1").arg(pojistovna));
    }
    CUiKPlatbyutvaryDlg dlg(3100, sklad, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    platbaKlik(&dlg, U::kIdPrijemceNezadano);
    EXPECT_EQ(platbaPole(&dlg, U::kIdPrijemce1)->text(), "");
    platbaKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // No payee may be stored as NULL or as 0; coalesce accepts both.
    EXPECT_EQ(utvarSloupce(3100, "coalesce(org_id, 0)").toInt(), 0);
}

// Same unit as before but payment 5100, which takes no payee: the button, the clearing button and
// both payee lines are closed.
TEST_F(PlatbyDlgTest, UnitDialogWithoutPayeeLocksThePayeeControls)
{
    CUiKPlatbyutvaryDlg dlg(5100, sklad, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (const int id : {U::kIdPrijemce, U::kIdPrijemceNezadano, U::kIdPrijemce1, U::kIdPrijemce2})
        EXPECT_FALSE(povoleny(&dlg, id)) << id;
    // Its own main-account payment: the account shows and stays closed.
    platbaVybrat(&dlg, kIdPlatbaZpusob, 1);
    EXPECT_EQ(platbaCombo(&dlg, kIdPlatbaZpusob)->currentText(), "Z hlavního účtu");
    // The same main account number that the firm dialog shows.
    EXPECT_EQ(platbaPole(&dlg, U::kIdUcet)->text(), "19");
    EXPECT_FALSE(povoleny(&dlg, U::kIdUcet));
}

} // namespace
