/*
 * Drives a sheet of two controller-backed pages and checks when it may change page, close and
 * save. Leaving a page or confirming the sheet validates first; a refusal keeps the sheet open
 * with the faulty page active. Closing with result 1 does not save by itself: the caller then runs
 * CommitData, which saves the pages. Read-only and delete mode are set on the sheet before it is
 * shown and passed on to its pages.
 */
#include "forms/CUiXKontrolaPsh.h"

#include "KontrolaOknaTestForm.h"
#include "forms/CUiXKontrolaPpg.h"
#include "platform/StringTable.h"

#include <QTabWidget>

namespace {

class KontrolaPshTestPpg : public CUiXKontrolaPpg
{
public:
    explicit KontrolaPshTestPpg(QList<CUiXKontrolaPpg*>* pages)
        : CUiXKontrolaPpg(6000, pages, nullptr, CBoFormKontext()), m_mapa(GetOkno(), nullptr, 0, {})
    {
        BuildKontrolaOknaTestControls(this, false);
        // The button with id 3 joins the layout made by BuildKontrolaOknaTestControls, so that
        // call must come first; before it, layout() would return null.
        auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
        SetDlgCtrlID(smazat, 3);
        layout()->addWidget(smazat);
    }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override
    {
        CUiXKontrolaPpg::RegisterControls();
        RegisterKontrolaOknaTestRules(m_mapa);
    }
    void UpdateControls() override {}

    KontrolaOknaTestWiz& Data() { return m_mapa.GetData(); }

    KontrolaOknaTestMapa m_mapa;
};

// A sheet of two pages, both valid unless a test breaks one.
class KontrolaPshTestPsh : public CUiXKontrolaPsh
{
public:
    // The base sheet is built before its members, so its page list already exists when both pages
    // receive it.
    KontrolaPshTestPsh()
        : CUiXKontrolaPsh(0, nullptr, 0, CBoFormKontext()), m_prvni(GetPageList()),
          m_druha(GetPageList())
    {
        m_prvni.Data().m_jmeno = QStringLiteral("Novák");
        m_druha.Data().m_jmeno = QStringLiteral("Svoboda");
        AddPage(&m_prvni);
        AddPage(&m_druha);
    }

    // The pages are members and die before the base sheet; a Qt child removes itself from its
    // parent when destroyed, so the sheet does not delete them a second time.
    KontrolaPshTestPpg m_prvni;
    KontrolaPshTestPpg m_druha;
};

TEST(CUiXKontrolaPshTest, ConfirmingActivatesTheFirstFaultyPageAndKeepsTheSheetOpen)
{
    KontrolaPshTestPsh sheet;
    sheet.m_druha.Data().m_pocet = -4;
    sheet.show();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_prvni);
    // The second page already shows its controller's value although it has not been active yet.
    EXPECT_EQ(KontrolaOknaText(&sheet.m_druha, 1002), QStringLiteral("-4"));

    sheet.accept();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_druha);
    // This error is tied to no control, so the page is activated but the focus control stays 0.
    EXPECT_EQ(sheet.m_druha.GetVazba().GetZpravy().GetFocusControl(), 0);

    // An error of the first page with its registered control: that page comes back, focused.
    sheet.m_druha.Data().m_pocet = 2;
    SetKontrolaOknaText(&sheet.m_druha, 1002, QStringLiteral("2"));
    // Only the controller's name is cleared, not the edit. The inactive page is judged by its
    // controller and gives message 15003; emptying the edit itself gives the message that names
    // the field, as a later test checks.
    sheet.m_prvni.Data().m_jmeno.clear();
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    sheet.accept();
    EXPECT_EQ(shown, platform::tr(15003));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_prvni);
    EXPECT_EQ(sheet.m_prvni.GetVazba().GetZpravy().GetFocusControl(), 1001);
    EXPECT_TRUE(sheet.isVisible());

    // Valid pages close the sheet; the opener saves every page.
    SetKontrolaOknaText(&sheet.m_prvni, 1001, QStringLiteral("Černý"));
    sheet.accept();
    EXPECT_EQ(sheet.result(), 1);
    // Confirming has moved the typed name into the controller, yet the sheet still counts as
    // modified until CommitData, which returns 0 on success and saves each page once.
    EXPECT_EQ(sheet.m_prvni.Data().m_jmeno, QStringLiteral("Černý"));
    EXPECT_TRUE(sheet.IsModified());
    EXPECT_EQ(sheet.CommitData(), 0);
    EXPECT_EQ(sheet.m_prvni.Data().m_ulozeno, 1);
    EXPECT_EQ(sheet.m_druha.Data().m_ulozeno, 1);
}

TEST(CUiXKontrolaPshTest, AFaultyPageCannotBeLeft)
{
    KontrolaPshTestPsh sheet;
    sheet.show();
    SetKontrolaOknaText(&sheet.m_prvni, 1002, QStringLiteral("x"));
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    // Page indexes start at 0, so 1 asks for the second page. The text "x" is no number and blocks
    // the change; "12" below lets it through and reaches the controller as 12.
    EXPECT_FALSE(sheet.ActivatePage(1));
    EXPECT_EQ(shown, platform::tr(6987));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_prvni);

    SetKontrolaOknaText(&sheet.m_prvni, 1002, QStringLiteral("12"));
    EXPECT_TRUE(sheet.ActivatePage(1));
    EXPECT_EQ(sheet.m_prvni.Data().m_pocet, 12);
}

// An emptied required edit keeps the page: the message names the field by its label, the
// focus stays on it and the controller keeps the name it had.
TEST(CUiXKontrolaPshTest, AnEmptiedRequiredFieldIsNamedAndKeepsThePage)
{
    KontrolaPshTestPsh sheet;
    sheet.show();
    // Blanks alone count as empty.
    SetKontrolaOknaText(&sheet.m_prvni, 1001, QStringLiteral("  "));
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    EXPECT_FALSE(sheet.ActivatePage(1));
    EXPECT_EQ(shown, QStringLiteral("Údaj je nutné zadat: Jméno"));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_prvni);
    EXPECT_EQ(sheet.focusWidget(), GetDlgItem(&sheet.m_prvni, 1001));
    EXPECT_EQ(sheet.m_prvni.Data().m_jmeno, QStringLiteral("Novák"));

    // The same on confirming the sheet, which stays open.
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    // The string still holds the first refusal; clearing it makes sure the check below sees a new
    // box.
    shown.clear();
    sheet.accept();
    EXPECT_EQ(shown, QStringLiteral("Údaj je nutné zadat: Jméno"));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.m_prvni.Data().m_ulozeno, 0);
}

TEST(CUiXKontrolaPshTest, WarningsCollectedOnAnyPageAreAskedBeforeTheSheetCloses)
{
    KontrolaPshTestPsh sheet;
    // A count of 300 raises a warning, not an error: answering No keeps the sheet open on the page
    // that raised it, Yes lets it close.
    sheet.m_druha.Data().m_pocet = 300;
    sheet.show();
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::No, &shown);
    sheet.accept();
    EXPECT_EQ(shown, platform::tr(10109));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_druha);
    EXPECT_TRUE(sheet.isVisible());

    AnswerKontrolaOknaBox(QMessageBox::Yes, nullptr);
    sheet.accept();
    EXPECT_EQ(sheet.result(), 1);
}

TEST(CUiXKontrolaPshTest, ReadOnlyAndDeleteModeReachEveryPage)
{
    KontrolaPshTestPsh sheet;
    sheet.SetReadOnly(true);
    sheet.SetDeleteMode(true);
    sheet.SetNavigace(true);
    sheet.show();
    EXPECT_FALSE(GetDlgItem(&sheet, 1)->isEnabled());
    EXPECT_TRUE(sheet.m_druha.Data().IsReadOnly());
    EXPECT_TRUE(GetDlgItem(&sheet.m_prvni, 3)->isVisibleTo(&sheet.m_prvni));
    ASSERT_NE(GetDlgItem(&sheet, 900), nullptr);
    ASSERT_NE(GetDlgItem(&sheet, 901), nullptr);
    // A read-only sheet returns 1 here and saves nothing.
    EXPECT_EQ(sheet.CommitData(), 1);
    EXPECT_EQ(sheet.m_prvni.Data().m_ulozeno, 0);

    // The page's own button closes the whole sheet, with result 101 to tell it from confirming (1)
    // and cancelling (2).
    qobject_cast<QPushButton*>(GetDlgItem(&sheet.m_prvni, 3))->click();
    EXPECT_EQ(sheet.result(), 101);
}

TEST(CUiXKontrolaPshTest, CancellingForgetsTheResultsOfEveryPage)
{
    KontrolaPshTestPsh sheet;
    sheet.show();
    sheet.m_druha.Data().AddResult(10109);
    // Without a modified page the final IsModified check would hold even if cancelling reset
    // nothing.
    sheet.m_druha.Data().MarkModified();
    sheet.reject();
    EXPECT_EQ(sheet.result(), 2);
    EXPECT_TRUE(sheet.m_druha.Data().GetResults().isEmpty());
    EXPECT_FALSE(sheet.IsModified());
}

} // namespace
