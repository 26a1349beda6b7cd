/*
 * Drives the configuration list through simulated clicks, keys and commands, then checks the
 * outcome both in the list's rows and in the database. Both fixtures sign in a user with rights
 * 0x04 and build the list on a small host that tells it which view is active. An edit form is
 * modal and blocks the call that opens it, so each test that uses one first queues a zero-delay
 * timer holding the steps for the form, and only then sends the click, key or command. The checks
 * placed after that call see what the closed form left behind.
 */
#include "forms/CUiKDivizeStredDlg.h"
#include "forms/CUiKUcetmadatdalDlg.h"
#include "forms/CUiKUtvarDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/StrcinzakFixture.h"
#include "forms/UtvarFixture.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznKonfView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class FormHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return view; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int commandId) override
    {
        // `list` stays null until the fixture sets it, so a command arriving before that is
        // dropped.
        if (list)
            list->OnCommand(commandId);
    }
    // Divisions are the default; a test for another list sets this before OnInitialUpdate().
    int view = CUiSeznKonfView::kViewDivize;
    CUiSeznKonfView* list = nullptr;
};

// The head, who may change the configuration, works with the lists.
void prihlasitVedouciho()
{
    CBoUzivatelHodnoty vedouci;
    vedouci.uzivfunkce = 0x04;
    // The user lives in the shared program state, so a test that needs other rights calls
    // SetUzivatel() again, as the add-user test does.
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(vedouci);
}

class KonfFormTest : public StrcinzakTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the sign-in below has the last word on who is working.
        StrcinzakTest::SetUp();
        prihlasitVedouciho();
    }

    void otevrit()
    {
        host.list = &view;
        view.resize(700, 300);
        view.show();
        view.OnInitialUpdate();
        // The double clicks are aimed at the on-screen rectangle of a row, so the window has to be
        // up before a test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Runs `krok` on the next modal form, then `dalsi` on the one after it, if any.
    void vOkne(std::function<void(QWidget*)> krok)
    {
        // The timer fires in the next event loop that runs, which is the loop of the modal form.
        // vOkne() therefore has to come before the click or key that opens the form. `krok` is
        // captured by value because the parameter is gone by the time the timer fires.
        QTimer::singleShot(0, [this, krok] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            krok(okno);
        });
    }

    // Replaces the content of a field: whatever stood there is selected and deleted before the
    // typing, so "Alfa2" does not end up appended to "Alfa".
    static void psat(QWidget* okno, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
        ASSERT_NE(pole, nullptr);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
    }

    static void klik(QWidget* okno, int id)
    {
        auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(okno, id));
        ASSERT_NE(tlacitko, nullptr) << id;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }

    QString nazvy()
    {
        // The inner SELECT sorts the names, so one string comparison covers both the set of
        // divisions and their spelling, whatever order they were stored in.
        return Value(QStringLiteral("SELECT group_concat(diviznazev, ',') FROM (SELECT diviznazev "
                                    "FROM DIVIZE_STRED ORDER BY diviznazev)"))
            .toString();
    }

    // Declared before the view, which keeps its address: members are built in this order and
    // destroyed in reverse, so the host outlives the list.
    FormHost host;
    CUiSeznKonfView view{&host, CBoFormKontext(casovyStav)};
};

TEST_F(KonfFormTest, TheRecordButtonsWalkTheListAndInsertAddsADivision)
{
    divize(QStringLiteral("Alfa"));
    divize(QStringLiteral("Beta"));
    otevrit();
    ASSERT_EQ(view.topLevelItemCount(), 2);

    // A double click opens Alfa; "next" stores it and opens Beta, which is cancelled.
    int formulare = 0;
    vOkne([&](QWidget* okno) {
        ++formulare;
        psat(okno, CUiKDivizeStredDlg::kIdNazev, QStringLiteral("Alfa2"));
        // Queued from inside Alfa's step and just before the click that leads to Beta. Queued
        // together with the outer step, it would fire while Alfa's form is still the active one.
        vOkne([&](QWidget* druhe) {
            ++formulare;
            EXPECT_EQ(
                qobject_cast<QLineEdit*>(GetDlgItem(druhe, CUiKDivizeStredDlg::kIdNazev))->text(),
                "Beta");
            // Button 2 cancels, so Beta must still carry its old name in the database afterwards.
            klik(druhe, 2);
        });
        klik(okno, CUiXKontrolaDlg::kIdDalsi);
    });
    QTreeWidgetItem* prvni = view.topLevelItem(0);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(prvni).center());
    // Proves that both steps ran; a step that never fired would leave its own expectations
    // unchecked without failing anything.
    EXPECT_EQ(formulare, 2);
    EXPECT_EQ(nazvy(), "Alfa2,Beta");
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Alfa2");

    // Insert opens a new division; the stored one is selected in the list.
    vOkne([&](QWidget* okno) {
        psat(okno, CUiKDivizeStredDlg::kIdNazev, QStringLiteral("Gama"));
        klik(okno, CUiXKontrolaDlg::kIdOk);
    });
    QTest::keyClick(&view, Qt::Key_Insert);
    EXPECT_EQ(nazvy(), "Alfa2,Beta,Gama");
    ASSERT_EQ(view.topLevelItemCount(), 3);
    EXPECT_EQ(view.topLevelItem(view.GetSelectedRow())->text(0), "Gama");
}

TEST_F(KonfFormTest, OnlyAManagerAddsUsersWhateverTheMenuOffered)
{
    host.view = CUiSeznKonfView::kViewUzivatele;
    int dialogy = 0;
    // Stands in for the user dialog: the comma operator counts the call and then returns 2,
    // whatever the arguments.
    view.SetDialogUzivatele([&dialogy](qint32, quint8) { return ++dialogy, 2; });
    CBoUzivatelHodnoty referent;
    referent.uzivfunkce = 0x20;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(referent);
    otevrit();
    EXPECT_FALSE(view.IsCommandEnabled(CZulpasList::kCmdInsert));
    // "Nový uživatel - Vedoucí" from a menu built earlier opens nothing.
    EXPECT_TRUE(view.OnCommand(CUiSeznKonfView::kCmdNovyUzivatel + 5));
    // OnCommand() returns true for both users, so its result does not tell whether a dialog
    // opened. The counter does: 0 with rights 0x20, 1 once rights 0x04 are set.
    EXPECT_EQ(dialogy, 0);
    CBoUzivatelHodnoty vedouci;
    vedouci.uzivfunkce = 0x04;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(vedouci);
    EXPECT_TRUE(view.OnCommand(CUiSeznKonfView::kCmdNovyUzivatel + 5));
    EXPECT_EQ(dialogy, 1);
}

TEST_F(KonfFormTest, TheChartOfAccountsAddsAndCorrectsAccountsInTheirDialog)
{
    host.view = CUiSeznKonfView::kViewUcty;
    otevrit();
    ASSERT_EQ(view.topLevelItemCount(), 0);

    // "Nový účet - Účet Má - dáti": a debit account typed into its dialog.
    vOkne([&](QWidget* okno) {
        EXPECT_EQ(
            qobject_cast<QComboBox*>(GetDlgItem(okno, CUiKUcetmadatdalDlg::kIdDruh))->currentText(),
            "Účet Má-dáti");
        psat(okno, CUiKUcetmadatdalDlg::kIdNazev, QStringLiteral("Mzdy"));
        psat(okno, CUiKUcetmadatdalDlg::kIdSynteticka, QStringLiteral("521"));
        psat(okno, CUiKUcetmadatdalDlg::kIdAnalyticka, QStringLiteral("100"));
        klik(okno, CUiXKontrolaDlg::kIdOk);
    });
    EXPECT_TRUE(view.OnCommand(44363));
    ASSERT_EQ(view.topLevelItemCount(), 1);
    const qint32 id = Value("SELECT ucet_kod FROM UCETNI_OSNOVA").toInt();
    // The new account must be found in the program's in-memory components as well as in the table,
    // under the same code.
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindUcetMd(id), nullptr);

    // Edit opens it with its values; a changed analytic part is stored in the same row.
    view.setCurrentItem(view.topLevelItem(0));
    vOkne([&](QWidget* okno) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKUcetmadatdalDlg::kIdNazev))->text(),
                  "Mzdy");
        psat(okno, CUiKUcetmadatdalDlg::kIdAnalyticka, QStringLiteral("200"));
        klik(okno, CUiXKontrolaDlg::kIdOk);
    });
    EXPECT_TRUE(view.OnCommand(CZulpasList::kCmdEdit));
    // One string checks three things: a single row, so the edit added none; the new analytic part
    // 200; and account kind 1. With one row, max() simply reads its value.
    EXPECT_EQ(Value("SELECT count(*) || '|' || max(ucet_anal) || '|' || max(druh_uctu) FROM "
                    "UCETNI_OSNOVA")
                  .toString(),
              "1|200|1");
}

} // namespace

// The unit list over a data set with users and countries, its units made by the unit form's
// controller.
class KonfUtvaryTest : public UtvarTest
{
protected:
    void SetUp() override
    {
        UtvarTest::SetUp();
        prihlasitVedouciho();
        host.view = CUiSeznKonfView::kViewUtvary;
        host.list = &view;
    }

    FormHost host;
    CUiSeznKonfView view{&host, CBoFormKontext(casovyStav)};
};

TEST_F(KonfUtvaryTest, AnEditedUnitHasItsOwnRowRewrittenWhereItStands)
{
    const qint32 spravce = uzivatel(QStringLiteral("Mzdová"), 0x02);
    // Both units are stored before OnInitialUpdate(), which fills the list.
    utvar(QStringLiteral("Alfa"), spravce);
    utvar(QStringLiteral("Beta"), spravce);
    view.resize(700, 300);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.topLevelItemCount(), 2);
    ASSERT_EQ(view.topLevelItem(0)->text(0), "Alfa");
    // The list filled whole leaves the count of a unit nobody is assigned to empty.
    EXPECT_EQ(view.topLevelItem(0)->text(3), "");

    // Alfa renamed to Zeta stays in the first row, which now counts its assignments (none).
    bool otevreno = false;
    QTimer::singleShot(0, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        otevreno = true;
        auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKUtvarDlg::kIdNazev));
        ASSERT_NE(nazev, nullptr);
        nazev->selectAll();
        QTest::keyClicks(nazev, QStringLiteral("Zeta"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    QTreeWidgetItem* prvni = view.topLevelItem(0);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(prvni).center());
    ASSERT_TRUE(otevreno);
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(utvnazev, ',') FROM (SELECT utvnazev "
                                   "FROM UTVAR ORDER BY utvnazev)"))
                  .toString(),
              "Beta,Zeta");
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // Sorted by name, Beta would come first, as it does in the query above. Zeta in row 0 shows
    // that the row was rewritten in place and the list was not filled again.
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Zeta");
    EXPECT_EQ(view.topLevelItem(0)->text(3), "0");
    EXPECT_EQ(view.topLevelItem(1)->text(0), "Beta");
}
