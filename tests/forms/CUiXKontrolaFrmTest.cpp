/*
 * Drives controller-backed views and a dialog without a controller as real widgets, checking
 * read-only mode, the colours of required fields, saving on leave and the refusal messages. Each
 * test view owns its controller map and hands it to the base class, which fills the controls in
 * OnInitialUpdate and decides in ValidateAndSave whether the view may be left. The fixture
 * installs one fake access provider for the whole test, and both views and dialogs take their
 * access level from it. Where a message box is expected, its answer is prepared before the call
 * that raises it.
 */
#include "forms/CUiXKontrolaFrm.h"

#include "KontrolaOknaTestForm.h"
#include "forms/CUiXDialogEx.h"
#include "forms/IKontrolaPristup.h"
#include "platform/StringTable.h"

#include <QPalette>
#include <QTest>

namespace {

class KontrolaFrmTestFrm : public CUiXKontrolaFrm
{
public:
    KontrolaFrmTestFrm()
        : CUiXKontrolaFrm(7000, nullptr, CBoFormKontext{}), m_mapa(GetOkno(), nullptr, 0, {})
    {
        // The widgets are created here, before RegisterControls attaches rules to their ids.
        BuildKontrolaOknaTestControls(this, false);
    }

    // The base class works on the view's own map; the view keeps ownership, so the pointer is good
    // only while the view lives.
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override
    {
        CUiXKontrolaFrm::RegisterControls();
        RegisterKontrolaOknaTestRules(m_mapa);
    }
    void UpdateControls() override {}

    KontrolaOknaTestWiz& Data() { return m_mapa.GetData(); }

    KontrolaOknaTestMapa m_mapa;
};

// Stands in for the view manager: a test sets the access and step mode directly and reads back how
// often a toolbar refresh was asked for.
class KontrolaFrmTestPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return m_pristup; }
    bool IsGuidedStep() const override { return m_krok; }
    void RefreshViewToolbar() override { ++m_obnoveni; }
    // In these tests 0 gives editable controls and 1 read-only ones.
    int m_pristup = 0;
    bool m_krok = false;
    int m_obnoveni = 0;
};

class CUiXKontrolaFrmTest : public ::testing::Test
{
protected:
    void SetUp() override { SetKontrolaPristup(&pristup); }
    // The provider is a member of the fixture, so the global pointer must be cleared before it
    // dies, or it would dangle into the next test.
    void TearDown() override { SetKontrolaPristup(nullptr); }

    KontrolaFrmTestPristup pristup;
};

TEST_F(CUiXKontrolaFrmTest, TheViewTakesItsAccessAndStepModeFromTheViewManager)
{
    pristup.m_pristup = 1;
    pristup.m_krok = true;
    KontrolaFrmTestFrm view;
    view.Data().m_jmeno = QStringLiteral("Novák");
    view.OnInitialUpdate();
    EXPECT_EQ(view.GetHelpId(), CUiXKontrolaFrm::kHelpKrok);
    EXPECT_EQ(view.GetStepParam(), 0);
    EXPECT_TRUE(view.Data().IsReadOnly());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&view, 1001))->isReadOnly());
    // One refresh belongs to OnInitialUpdate; the OnUpdate below adds the second.
    EXPECT_EQ(pristup.m_obnoveni, 1);
    // A read-only view can be left without any box.
    EXPECT_TRUE(view.ValidateAndSave());

    // Full access again: the update makes the view editable.
    pristup.m_pristup = 0;
    view.OnUpdate();
    EXPECT_FALSE(view.Data().IsReadOnly());
    EXPECT_FALSE(qobject_cast<QLineEdit*>(GetDlgItem(&view, 1001))->isReadOnly());
    EXPECT_EQ(pristup.m_obnoveni, 2);
}

TEST_F(CUiXKontrolaFrmTest, OnlyEmptyRequiredFieldsAreDrawnInTheRequiredColours)
{
    KontrolaFrmTestFrm view;
    view.OnInitialUpdate();
    auto* jmeno = qobject_cast<QLineEdit*>(GetDlgItem(&view, 1001));
    EXPECT_EQ(view.GetHelpId(), CUiXKontrolaFrm::kHelpView);
    EXPECT_TRUE(view.IsRequiredColoured(1001));
    EXPECT_EQ(jmeno->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(jmeno->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Setting the text is enough to drop the colours; no OnUpdate is called in between.
    jmeno->setText(QStringLiteral("Novák"));
    EXPECT_FALSE(view.IsRequiredColoured(1001));
    // The ordinary background depends on the palette in use, so the check is only that the yellow
    // has gone.
    EXPECT_NE(jmeno->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(CUiXKontrolaFrmTest, LeavingTheViewSavesAModifiedControllerOnlyWhenItIsValid)
{
    KontrolaFrmTestFrm view;
    view.Data().m_jmeno = QStringLiteral("Novák");
    view.show();
    view.OnInitialUpdate();
    // Nothing has been modified, so leaving succeeds without a save and the counter stays at 0.
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(view.Data().m_ulozeno, 0);

    // The count -1 is refused before any save; 7 below passes, is saved once and clears the
    // modified flag.
    SetKontrolaOknaText(&view, 1002, QStringLiteral("-1"));
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(view.Data().m_ulozeno, 0);

    SetKontrolaOknaText(&view, 1002, QStringLiteral("7"));
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(view.Data().m_ulozeno, 1);
    EXPECT_FALSE(view.Data().IsModified());

    // A save that fails is shown and keeps the view.
    view.Data().m_chybaUlozeni = 15010;
    // The successful save cleared the modified flag, so a new edit is needed here; an unmodified
    // view would be left without trying to save, and the failure would not show.
    SetKontrolaOknaText(&view, 1002, QStringLiteral("8"));
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(shown, platform::tr(15010));
}

// A view with a labelled required name and a labelled required kind from a combo box.
class KontrolaFrmTestPovinne : public CUiXKontrolaFrm
{
public:
    KontrolaFrmTestPovinne()
        : CUiXKontrolaFrm(7000, nullptr, CBoFormKontext{}), m_mapa(GetOkno(), nullptr, 0, {})
    {
        auto* sloupec = new QVBoxLayout(this);
        const auto pridej = [&](const QString& popis, QWidget* widget, int id) {
            auto* label = new QLabel(popis, this);
            // The buddy ties the label to its control, and the refusal is expected to name the
            // control by this label's text.
            label->setBuddy(widget);
            sloupec->addWidget(label);
            SetDlgCtrlID(widget, id);
            sloupec->addWidget(widget);
        };
        pridej(QStringLiteral("&Jméno:"), new QLineEdit(this), 1001);
        // The three blanks inside this label come out as a single one in the expected message,
        // "Činnost pojištění".
        pridej(QStringLiteral("Činnost   pojištění:"), new QComboBox(this), 1005);
    }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override
    {
        CUiXKontrolaFrm::RegisterControls();
        KontrolaOknaTestWiz& data = m_mapa.GetData();
        // The rules are given addresses inside the map's own data, so these last as long as the
        // map itself.
        m_mapa.AddRule(1001, 1, &data.m_jmeno, nullptr, true, 0, 0, 10);
        m_mapa.AddRule(1005, 53, &data.m_druh, nullptr, true);
    }
    void UpdateControls() override {}

    KontrolaOknaTestWiz& Data() { return m_mapa.GetData(); }

    KontrolaOknaTestMapa m_mapa;
};

TEST_F(CUiXKontrolaFrmTest, AnEmptyRequiredComboIsMarkedAndNamedWhenTheViewIsLeft)
{
    KontrolaFrmTestPovinne view;
    // With the name filled in, the combo is the only required field left empty, so the refusal can
    // only be about it.
    view.Data().m_jmeno = QStringLiteral("Novák");
    view.show();
    view.OnInitialUpdate();
    // Qt gives real keyboard focus only to widgets of the active window.
    QApplication::setActiveWindow(&view);
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&view, 1005));
    // The test view never adds items, so both entries must be in place by the time OnInitialUpdate
    // returns.
    ASSERT_EQ(druh->count(), 2);
    // No kind chosen yet: the combo is drawn like an empty required edit.
    EXPECT_EQ(druh->currentIndex(), -1);
    EXPECT_TRUE(view.IsRequiredColoured(1005));
    // A combo is coloured through the Button and ButtonText roles, where an edit uses Base and
    // Text.
    EXPECT_EQ(druh->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_EQ(druh->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    // The refusal names the combo (its label without the colon and the extra blanks) and
    // leaves the focus on it; nothing is saved.
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(shown, QStringLiteral("Údaj je nutné zadat: Činnost pojištění"));
    EXPECT_EQ(view.focusWidget(), druh);
    EXPECT_EQ(view.Data().m_ulozeno, 0);

    // The clerk picks the first kind with the keyboard: the mark goes and the view is left.
    QTest::keyClick(druh, Qt::Key_Down);
    EXPECT_EQ(druh->currentIndex(), 0);
    EXPECT_FALSE(view.IsRequiredColoured(1005));
    EXPECT_TRUE(view.ValidateAndSave());
    // The controller receives the value behind the entry, not its position: index 0 is stored as
    // 1.
    EXPECT_EQ(view.Data().m_druh, 1);
    EXPECT_EQ(view.Data().m_ulozeno, 1);
}

// Has no controller map, so its required fields are declared control by control. The third
// argument of SetRequired replaces the general refusal text with that control's own message, here
// 6987 for 1002.
class KontrolaFrmTestDialogEx : public CUiXDialogEx
{
public:
    KontrolaFrmTestDialogEx()
    {
        BuildKontrolaOknaTestControls(this, true);
        SetRequired(1001, true);
        SetRequired(1002, true, 6987);
    }
};

TEST_F(CUiXKontrolaFrmTest, ADialogWithoutControllerKeepsItsRequiredControlsFilled)
{
    KontrolaFrmTestDialogEx dlg;
    dlg.show();
    EXPECT_FALSE(dlg.IsReadOnly());
    EXPECT_TRUE(dlg.IsRequiredColoured(1001));
    EXPECT_EQ(GetDlgItem(&dlg, 1001)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_FALSE(dlg.IsRequiredColoured(1003));
    dlg.activateWindow();

    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    // Both required edits are empty, and the refusal stops at the first, 1001, which also takes
    // the focus. The box for 1002 appears only once 1001 is filled.
    dlg.accept();
    EXPECT_EQ(shown, QStringLiteral("Údaj je nutné zadat"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1001));

    // A control's own message.
    SetKontrolaOknaText(&dlg, 1001, QStringLiteral("Novák"));
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    dlg.accept();
    EXPECT_EQ(shown, platform::tr(6987));
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1002));

    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("3"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // Read-only access to the active view: nothing is required, the values are read-only.
    pristup.m_pristup = 1;
    KontrolaFrmTestDialogEx cteni;
    cteni.show();
    EXPECT_TRUE(cteni.IsReadOnly());
    EXPECT_TRUE(cteni.IsControlReadOnly(1001));
    EXPECT_FALSE(cteni.IsRequiredColoured(1001));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&cteni, 1001))->isReadOnly());
    EXPECT_FALSE(GetDlgItem(&cteni, 1006)->isEnabled());
    EXPECT_TRUE(GetDlgItem(&cteni, 1)->isEnabled());
    cteni.accept();
    EXPECT_EQ(cteni.result(), QDialog::Accepted);
}

} // namespace
