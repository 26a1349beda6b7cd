/*
 * Checks the form for a firm's user-defined lists, from the enabled state of its buttons through
 * the item dialog to the rows in UZIV_CISELNIK. An item's code is the list's kind times 256 plus
 * its number, and this sum links the view's selection with the table. Changes gather in the view
 * and reach the table through ValidateAndSave, so the first test reads the rows both before and
 * after it. Modal windows stop the code that opened them, which is why the action for a window is
 * queued before the click that brings it up.
 */
#include "forms/CUiKUzivcisFrm.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CUiUzivCisPolDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A firm whose lists hold the ISPV edition, written by the data layer itself.
class UzivcisFrmTest : public DataServicesTest
{
protected:
    // The base class prepares the database first; the firm is then set and its lists are loaded
    // and initialised, so that a view created in a test finds them ready.
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        data.LoadUzivCiselniky(kFirma);
        data.InitUzivCiselniky();
    }

    static QPushButton* tlacitko(QWidget* view, int id)
    {
        return qobject_cast<QPushButton*>(GetDlgItem(view, id));
    }

    // Clicks the row whose first column holds the text.
    static void vybrat(CUiListCtrlEx* seznam, const QString& text)
    {
        const QList<QTreeWidgetItem*> nalezene = seznam->findItems(text, Qt::MatchExactly, 0);
        ASSERT_EQ(nalezene.size(), 1) << text.toStdString();
        const QRect rect = seznam->visualItemRect(nalezene.front());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Runs `akce` on the next modal window once it is shown.
    static void modalne(std::function<void(QWidget*)> akce)
    {
        // A zero timer waits for the next turn of an event loop, which is the one run by the modal
        // window, so this must be called before the click that opens it. The action is copied into
        // the lambda and outlives this call, but whatever it captured by reference must still
        // exist when it runs. If no modal window is open by then, the test fails.
        QTimer::singleShot(0, [akce] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            akce(okno);
        });
    }

    // Answers the message box that will come with OK, keeping its text.
    static void zprava(QString* text)
    {
        // The text is written when the box appears, not when this function returns, so the string
        // must live until then. When called from an action inside a dialog, the box lies on top of
        // that dialog and is the active modal window.
        modalne([text](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }

    static void psat(QWidget* dlg, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        ASSERT_NE(pole, nullptr);
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
    }

    static void klik(QWidget* dlg, int id)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id)), Qt::LeftButton);
    }

    // Joins one row into a single string for comparison. Text joined with NULL would give NULL for
    // the whole row, so the two optional codes are turned into empty strings: "Partner/ka|7||0"
    // has no second code.
    QString radek(int kod)
    {
        return Value(QStringLiteral("SELECT uzc_text || '|' || ifnull(uzc_stat, '') || '|' || "
                                    "ifnull(czm_vkod, '') || '|' || zruseno FROM UZIV_CISELNIK "
                                    "WHERE uzc_kod = %1")
                         .arg(kod))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(UzivcisFrmTest, AddEditAndRemoveReachTheTableWhenTheViewIsLeft)
{
    // Number 1 "Svobodný(á)" (3329) is held by a worker.
    Exec("INSERT INTO PRAC (firma_id, ppracovnik_id, rodst_kod) VALUES (1, 1, 3329)");
    // Kind 13 gives codes from 13 * 256 = 3328, so the held item 3329 is number 1 and 3332 is
    // number 4.
    CUiKUzivcisFrm view(13, CBoFormKontext(casovyStav));
    view.resize(900, 420);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CUiListCtrlEx* seznam = view.GetSeznam();
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&view, CUiKUzivcisFrm::kIdNazev))->text(),
              QStringLiteral("Rodinný stav"));
    // Six rows are the numbers 0 to 5, with item 0 first, so the row index equals the number until
    // something is removed.
    ASSERT_EQ(seznam->topLevelItemCount(), 6);
    EXPECT_EQ(seznam->headerItem()->text(3), QStringLiteral("Pořadí"));
    // Number 3 "Rozvedený(á)" has the code "4" (there is no code 3).
    QTreeWidgetItem* rozvedeny = seznam->topLevelItem(3);
    EXPECT_EQ(rozvedeny->text(0), QStringLiteral("Rozvedený(á)"));
    EXPECT_EQ(rozvedeny->text(2), QStringLiteral("4"));
    EXPECT_EQ(rozvedeny->text(3), QStringLiteral("3"));
    EXPECT_TRUE(tlacitko(&view, CUiKUzivcisFrm::kIdPridat)->isEnabled());
    // Nothing is selected yet, so there is no item to edit or remove, while adding needs no
    // selection.
    EXPECT_FALSE(tlacitko(&view, CUiKUzivcisFrm::kIdOpravit)->isEnabled());
    EXPECT_FALSE(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit)->isEnabled());

    // Confirming an empty text is refused with its message; then the item is typed in.
    QString text;
    // Queued now and run inside the dialog opened by the click on the add button below. The
    // captured string outlives it, because that click returns after the dialog has closed.
    modalne([&](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Položka uživatelského číselníku"));
        // A second action is queued from within the first: the click on OK opens the message box,
        // and this one answers it. After that the dialog must still be open for typing.
        zprava(&text);
        klik(dlg, CUiUzivCisPolDlg::kIdOk);
        EXPECT_TRUE(dlg->isVisible());
        psat(dlg, CUiUzivCisPolDlg::kIdText, QStringLiteral("Partner/ka"));
        // The item's text is left with Tab, and the next field must be the code, so the tab order
        // is checked as well.
        QTest::keyClick(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdText), Qt::Key_Tab);
        ASSERT_EQ(dlg->focusWidget(), GetDlgItem(dlg, CUiUzivCisPolDlg::kIdStat));
        QTest::keyClicks(dlg->focusWidget(), QStringLiteral("7"));
        klik(dlg, CUiUzivCisPolDlg::kIdOk);
    });
    QTest::mouseClick(tlacitko(&view, CUiKUzivcisFrm::kIdPridat), Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("Text položky musí být zadán!"));
    // The new item has number 101 (the highest was 5) and is selected.
    ASSERT_EQ(seznam->topLevelItemCount(), 7);
    // 3328 + 101 = 3429, the code under which the new item is looked up once the view has been
    // saved.
    EXPECT_EQ(seznam->GetVyberId(), 13 * 256 + 101);
    EXPECT_EQ(seznam->topLevelItem(6)->text(1), QStringLiteral("7"));
    EXPECT_TRUE(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit)->isEnabled());

    // Item 0 can never be removed.
    vybrat(seznam, QStringLiteral("<nezadáno>"));
    EXPECT_TRUE(tlacitko(&view, CUiKUzivcisFrm::kIdOpravit)->isEnabled());
    EXPECT_FALSE(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit)->isEnabled());

    // An item in use is refused with its message and stays.
    vybrat(seznam, QStringLiteral("Svobodný(á)"));
    // The answer must be waiting before the click, since the refusal box holds up the click until
    // it is closed.
    zprava(&text);
    QTest::mouseClick(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit), Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("Tato položka číselníku je použita a nelze ji smazat!"));
    EXPECT_EQ(seznam->topLevelItemCount(), 7);

    // A free one goes; the row before it is selected.
    vybrat(seznam, QStringLiteral("Druh/družka"));
    QTest::mouseClick(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit), Qt::LeftButton);
    EXPECT_EQ(seznam->topLevelItemCount(), 6);
    // The removed item was 3333 and the row above it is number 4: 3328 + 4 = 3332.
    EXPECT_EQ(seznam->GetVyberId(), 3332);

    // A double click edits the row: "Ovdovělý(á)" is cancelled.
    modalne([&](QWidget* dlg) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdText))->text(),
                  QStringLiteral("Ovdovělý(á)"));
        auto* zruseno = qobject_cast<QCheckBox*>(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdZruseno));
        // A check box reacts to its indicator and label, not to the empty space beside them, so
        // the click is aimed near the left edge and not at the centre of what may be a wide
        // control.
        QTest::mouseClick(zruseno, Qt::LeftButton, {}, QPoint(8, zruseno->height() / 2));
        EXPECT_TRUE(zruseno->isChecked());
        klik(dlg, CUiUzivCisPolDlg::kIdOk);
    });
    // Row 4 is still number 4, because the removed item stood below it.
    const QRect rect = seznam->visualItemRect(seznam->topLevelItem(4));
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(seznam->GetVyberId(), 3332);

    // Nothing is stored before the view is left.
    EXPECT_EQ(radek(3333), QStringLiteral("Druh/družka|6|6|0"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-uzivcis.png")));
    // The three kinds of change are checked after this call: 3333 is deleted, 3332 keeps its texts
    // but has its flag set to 1, and 3429 is new with an empty second code.
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 3333"), 0);
    EXPECT_EQ(radek(3332), QStringLiteral("Ovdovělý(á)|5|5|1"));
    EXPECT_EQ(radek(3429), QStringLiteral("Partner/ka|7||0"));
    // The data layer must give the new text as well, not just the table.
    EXPECT_EQ(data.GetUzivCiselnikText(kFirma, 3429), QStringLiteral("Partner/ka"));
}

TEST_F(UzivcisFrmTest, FixedListsOfferNoAddOrRemoveAndTheCountryListIsByName)
{
    for (quint8 druh : {19, 22}) {
        SCOPED_TRACE(int(druh));
        CUiKUzivcisFrm view(druh, CBoFormKontext(casovyStav));
        view.show();
        view.OnInitialUpdate();
        // A row is selected first, since without a selection the edit and remove buttons are
        // disabled anyway. Row 1 is taken because item 0 cannot be removed in other lists either,
        // so it would prove nothing about the fixed ones.
        vybrat(view.GetSeznam(), view.GetSeznam()->topLevelItem(1)->text(0));
        EXPECT_FALSE(tlacitko(&view, CUiKUzivcisFrm::kIdPridat)->isEnabled());
        EXPECT_TRUE(tlacitko(&view, CUiKUzivcisFrm::kIdOpravit)->isEnabled());
        EXPECT_FALSE(tlacitko(&view, CUiKUzivcisFrm::kIdZrusit)->isEnabled());
        const std::unique_ptr<QMenu> menu = view.CreateMenu();
        // Actions are recognised by the command number in their data, so the check does not depend
        // on the order or wording of the menu.
        for (QAction* akce : menu->actions()) {
            if (akce->data().toInt() == CUiKUzivcisFrm::kCmdNova ||
                akce->data().toInt() == CUiKUzivcisFrm::kCmdZrusit) {
                EXPECT_FALSE(akce->isEnabled());
            }
        }
        // The menu and toolbar still offer "Nová položka" to a user who may write.
        EXPECT_EQ(view.IsCmdEnabled(CUiKUzivcisFrm::kCmdNova), std::optional<bool>(true));
    }

    // Practice crediting (kind 22): the text and the flag cannot be changed, the codes can.
    {
        CUiKUzivcisFrm view(22, CBoFormKontext(casovyStav));
        view.show();
        view.OnInitialUpdate();
        vybrat(view.GetSeznam(), QStringLiteral("Plně - zápočet celé praxe"));
        modalne([&](QWidget* dlg) {
            EXPECT_FALSE(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdText)->isEnabled());
            EXPECT_FALSE(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdZruseno)->isEnabled());
            EXPECT_TRUE(GetDlgItem(dlg, CUiUzivCisPolDlg::kIdStat)->isEnabled());
            klik(dlg, CUiUzivCisPolDlg::kIdStorno);
        });
        QTest::mouseClick(tlacitko(&view, CUiKUzivcisFrm::kIdOpravit), Qt::LeftButton);
        // Opening the item and leaving by cancel must not mark the lists as changed.
        EXPECT_FALSE(view.GetKontroler().IsModified());
    }

    CUiKUzivcisFrm staty(2, CBoFormKontext(casovyStav));
    staty.show();
    staty.OnInitialUpdate();
    QTreeWidget* seznam = staty.GetSeznam();
    ASSERT_EQ(seznam->topLevelItemCount(), 235);
    // Each row is compared with the one before it, so the loop starts at 1. Equal names are
    // allowed and case is ignored, for the order is meant to be by name and not by number.
    for (int i = 1; i < seznam->topLevelItemCount(); ++i) {
        EXPECT_LE(seznam->topLevelItem(i - 1)->text(0).compare(seznam->topLevelItem(i)->text(0),
                                                               Qt::CaseInsensitive),
                  0)
            << i;
    }
    // With nothing selected the popup menu offers neither editing nor removing.
    const std::unique_ptr<QMenu> menu = staty.CreateMenu();
    // This list is not a fixed one, so adding stays available even with no row selected, in
    // contrast to kinds 19 and 22 above.
    for (QAction* akce : menu->actions()) {
        const int prikaz = akce->data().toInt();
        if (prikaz == CUiKUzivcisFrm::kCmdOpravit || prikaz == CUiKUzivcisFrm::kCmdZrusit) {
            EXPECT_FALSE(akce->isEnabled());
        } else if (prikaz == CUiKUzivcisFrm::kCmdNova) {
            EXPECT_TRUE(akce->isEnabled());
        }
    }
}

} // namespace
