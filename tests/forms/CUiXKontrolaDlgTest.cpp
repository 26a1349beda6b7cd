#include "forms/CUiXKontrolaDlg.h"

#include "KontrolaOknaTestForm.h"
#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QPalette>
#include <QRadioButton>

namespace {

class KontrolaDlgTestDlg : public CUiXKontrolaDlg
{
public:
    KontrolaDlgTestDlg()
        : CUiXKontrolaDlg(5000, nullptr, CBoFormKontext{}), m_mapa(GetOkno(), nullptr, 0, {})
    {
        BuildKontrolaOknaTestControls(this, true);
    }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override
    {
        CUiXKontrolaDlg::RegisterControls();
        RegisterKontrolaOknaTestRules(m_mapa);
    }
    void UpdateControls() override
    {
        ++m_aktualizace;
        // The rate is only shown while there is no count.
        m_mapa.SetDisabled(1003, m_mapa.GetData().m_pocet != 0);
    }

    KontrolaOknaTestWiz& Data() { return m_mapa.GetData(); }

    KontrolaOknaTestMapa m_mapa;
    int m_aktualizace = 0;
};

class KontrolaDlgTestPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return m_pristup; }
    int m_pristup = 0;
};

class CUiXKontrolaDlgTest : public ::testing::Test
{
protected:
    void TearDown() override { SetKontrolaPristup(nullptr); }

    // Opens the dialog with a valid name and count.
    void Open(KontrolaDlgTestDlg& dlg)
    {
        dlg.Data().m_jmeno = QStringLiteral("Novák");
        dlg.Data().m_pocet = 5;
        dlg.show();
    }
};

TEST_F(CUiXKontrolaDlgTest, OpeningFillsTheControlsFromTheControllerInTheFrameworkOrder)
{
    KontrolaDlgTestDlg dlg;
    dlg.Data().m_datum = COleDateTime(2009, 3, 12, 0, 0, 0);
    dlg.Data().m_druh = 7;
    dlg.Data().m_volba = 1;
    Open(dlg);
    EXPECT_EQ(dlg.Data().m_nacteno, 1);
    EXPECT_EQ(dlg.m_aktualizace, 2);
    EXPECT_EQ(KontrolaOknaText(&dlg, 1001), QStringLiteral("Novák"));
    EXPECT_EQ(KontrolaOknaText(&dlg, 1002), QStringLiteral("5"));
    EXPECT_EQ(KontrolaOknaText(&dlg, 1004), QStringLiteral("12. 3.2009"));
    // The controller filled the empty combo; the kind 7 is its second item.
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(&dlg, 1005));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(GetDlgItem(&dlg, 1006))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(GetDlgItem(&dlg, 1007))->isChecked());
    // A count disables the rate: an edit shown read-only; the limit of the name is 10.
    auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, 1003));
    EXPECT_TRUE(sazba->isReadOnly());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, 1001))->maxLength(), 10);
    // Outside delete mode the delete button is hidden.
    EXPECT_FALSE(GetDlgItem(&dlg, 3)->isVisible());
}

TEST_F(CUiXKontrolaDlgTest, ConfirmingReadsTheControlsBackAndTheOpenerCommits)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    SetKontrolaOknaText(&dlg, 1001, QStringLiteral("Dvořák"));
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("8"));
    qobject_cast<QComboBox*>(GetDlgItem(&dlg, 1005))->setCurrentIndex(0);
    qobject_cast<QRadioButton*>(GetDlgItem(&dlg, 1006))->setChecked(true);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Data().m_jmeno, QStringLiteral("Dvořák"));
    EXPECT_EQ(dlg.Data().m_pocet, 8);
    EXPECT_EQ(dlg.Data().m_sazba, 20.0);
    EXPECT_EQ(dlg.Data().m_druh, 1);
    EXPECT_EQ(dlg.Data().m_volba, 0);
    EXPECT_EQ(dlg.Data().m_ulozeno, 0);
    EXPECT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(dlg.Data().m_ulozeno, 1);

    KontrolaDlgTestDlg chybne;
    chybne.Data().m_chybaUlozeni = 15010;
    Open(chybne);
    chybne.OnOK();
    EXPECT_EQ(chybne.CommitData(), 15010);
}

TEST_F(CUiXKontrolaDlgTest, AFaultIsShownAndTheFocusGoesToItsControl)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    dlg.activateWindow();

    // An error registered for the name: the box, then the focus on the name; the dialog stays.
    SetKontrolaOknaText(&dlg, 1001, QStringLiteral("   "));
    dlg.GetKontrolaMapa()->SetRequired(1001, false);
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, platform::tr(15003));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1001));

    // A text the count's type refuses: its message, the focus on the count, the field kept.
    SetKontrolaOknaText(&dlg, 1001, QStringLiteral("Novák"));
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("pět"));
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, platform::tr(6987));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1002));
    EXPECT_EQ(dlg.Data().m_pocet, 5);

    // A warning answered No keeps the dialog with the focus on the count; Yes lets it close.
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("500"));
    dlg.GetVazba().GetOkno().FocusControl(1001);
    AnswerKontrolaOknaBox(QMessageBox::No, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, platform::tr(10109));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1002));
    AnswerKontrolaOknaBox(QMessageBox::Yes, &shown);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.Data().m_pocet, 500);
}

// A total that the form's own check or its save computes beyond the computation's range, while
// each field alone fits, is said with its message as the windows run them (ValidateShown,
// SaveShown): nothing is thrown out of the form and nothing is stored; a sound total passes.
TEST_F(CUiXKontrolaDlgTest, ATotalBeyondTheComputationsRangeIsSaidAndNothingLeavesTheForm)
{
    KontrolaOknaTestWiz data(nullptr, 0, {});
    CAoKontrolaZpravyZaznam zpravy;
    data.SetZpravy(&zpravy);
    data.m_jmeno = QStringLiteral("Novák");
    // 2 000 000 pieces at 5 000 000 Kč: 10^15 hundredths.
    data.m_pocet = 2000000;
    data.m_sazba = 5000000;
    EXPECT_EQ(data.ValidateShown(1), kKodMimoRozsahVypoctu);
    EXPECT_EQ(data.ReportResult(kKodMimoRozsahVypoctu), kKodMimoRozsahVypoctu);
    EXPECT_EQ(data.SaveShown(1), kKodBezZpravy);
    EXPECT_EQ(data.m_ulozeno, 0);
    ASSERT_EQ(zpravy.GetZpravy().size(), 2);
    for (const auto& zprava : zpravy.GetZpravy()) {
        EXPECT_EQ(zprava.kod, kKodMimoRozsahVypoctu);
        EXPECT_EQ(zprava.text, platform::tr(kKodMimoRozsahVypoctu));
    }
    data.m_pocet = 20;
    data.m_sazba = 50;
    EXPECT_EQ(data.ValidateShown(1), 0);
    EXPECT_EQ(data.SaveShown(1), 0);
    EXPECT_EQ(data.m_celkem, 20 * 50 * 100);
}

TEST_F(CUiXKontrolaDlgTest, AnEmptyRequiredFieldIsDrawnInItsColoursAndKeepsTheDialogOpen)
{
    KontrolaDlgTestDlg dlg;
    dlg.show();
    auto* jmeno = GetDlgItem(&dlg, 1001);
    EXPECT_TRUE(dlg.IsRequiredColoured(1001));
    EXPECT_EQ(jmeno->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(jmeno->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_FALSE(dlg.IsRequiredColoured(1002));
    EXPECT_NE(GetDlgItem(&dlg, 1002)->palette().color(QPalette::Base), QColor(255, 255, 0));

    // Confirming with the required name empty: the message names the field by its label, the
    // focus stays on it and the dialog stays open.
    dlg.activateWindow();
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Ok, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, QStringLiteral("Údaj je nutné zadat: Jméno"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), jmeno);
    EXPECT_EQ(dlg.Data().m_validace, 0);

    // A required field that is disabled loses its colours.
    dlg.GetKontrolaMapa()->SetDisabled(1001, true);
    dlg.LoadControls();
    EXPECT_FALSE(dlg.IsRequiredColoured(1001));
    EXPECT_NE(jmeno->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(CUiXKontrolaDlgTest, DeleteModeConfirmsWith10107AndEndsWith101)
{
    KontrolaDlgTestDlg dlg;
    dlg.Data().SetDeleteMode(true);
    Open(dlg);
    EXPECT_TRUE(GetDlgItem(&dlg, 3)->isVisible());
    EXPECT_TRUE(GetDlgItem(&dlg, 3)->isEnabled());
    // Every value control is read-only or greyed; the buttons stay.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, 1001))->isReadOnly());
    EXPECT_FALSE(GetDlgItem(&dlg, 1005)->isEnabled());
    EXPECT_TRUE(GetDlgItem(&dlg, 1)->isEnabled());

    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::Yes, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, QStringLiteral("Přejete si opravdu zrušit tuto položku?"));
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kVysledekSmazat);
    EXPECT_EQ(dlg.Data().m_validace, 0);

    KontrolaDlgTestDlg ne;
    ne.Data().SetDeleteMode(true);
    Open(ne);
    AnswerKontrolaOknaBox(QMessageBox::No, nullptr);
    qobject_cast<QPushButton*>(GetDlgItem(&ne, 3))->click();
    EXPECT_EQ(ne.result(), CUiXKontrolaDlg::kIdCancel);
}

TEST_F(CUiXKontrolaDlgTest, AReadOnlyControllerCannotBeConfirmedAndCommitsNothing)
{
    KontrolaDlgTestPristup pristup;
    pristup.m_pristup = 1;
    SetKontrolaPristup(&pristup);
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    EXPECT_FALSE(GetDlgItem(&dlg, 1)->isEnabled());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, 1001))->isReadOnly());
    EXPECT_EQ(dlg.ValidateAndSave(), 1);
    EXPECT_EQ(dlg.CommitData(), 1);
    EXPECT_EQ(dlg.Data().m_ulozeno, 0);
}

TEST_F(CUiXKontrolaDlgTest, RecordButtonsStandLeftOfTheButtonsAndEndWithTheirIdAfterValidation)
{
    KontrolaDlgTestDlg dlg;
    dlg.SetNavigace(true);
    Open(dlg);
    auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi));
    auto* predchozi = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPredchozi));
    ASSERT_NE(dalsi, nullptr);
    ASSERT_NE(predchozi, nullptr);
    auto* ok = GetDlgItem(&dlg, 1);
    dlg.layout()->activate();
    EXPECT_LT(predchozi->x(), dalsi->x());
    EXPECT_LT(dalsi->x(), ok->x());

    // A fault keeps the dialog; a valid form ends with the button's id.
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("-3"));
    dalsi->click();
    EXPECT_TRUE(dlg.isVisible());
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("3"));
    predchozi->click();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdPredchozi);
    EXPECT_EQ(dlg.Data().m_pocet, 3);
}

TEST_F(CUiXKontrolaDlgTest, AChangedControlIsExchangedThroughItsRuleAndTheFormReloaded)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    auto* pocet = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, 1002));
    pocet->setText(QStringLiteral("4"));
    Q_EMIT pocet->editingFinished();
    // The callback set the rate, and the reload shows it.
    EXPECT_EQ(dlg.Data().m_pocet, 4);
    EXPECT_EQ(KontrolaOknaText(&dlg, 1003), QStringLiteral("10"));
    EXPECT_TRUE(dlg.Data().IsModified());

    // Cancelling forgets the collected results and the modified flag.
    dlg.OnCancel();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    EXPECT_FALSE(dlg.Data().IsModified());
}

TEST_F(CUiXKontrolaDlgTest, ACommandValidatesWithoutReadingTheControls)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("500"));
    EXPECT_EQ(dlg.ValidateCommand(), 1);
    EXPECT_EQ(dlg.Data().m_pocet, 5);

    dlg.Data().m_pocet = 500;
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::No, &shown);
    EXPECT_EQ(dlg.ValidateCommand(), 0);
    EXPECT_EQ(shown, platform::tr(10109));
}

} // namespace

namespace {

TEST_F(CUiXKontrolaDlgTest, AClickOnAnyButtonOfARadioGroupStoresTheGroupsIndex)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    qobject_cast<QRadioButton*>(GetDlgItem(&dlg, 1007))->click();
    EXPECT_EQ(dlg.Data().m_volba, 1);
    qobject_cast<QRadioButton*>(GetDlgItem(&dlg, 1006))->click();
    EXPECT_EQ(dlg.Data().m_volba, 0);
    // A choice from the combo is stored as the item's data.
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(&dlg, 1005));
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(dlg.Data().m_druh, 7);
}

TEST_F(CUiXKontrolaDlgTest, ALockedControlHidesWithTheLabelBeforeItAndShowsAgainWhenUnlocked)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    QLabel* popis = nullptr;
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Počet:"))
            popis = label;
    ASSERT_NE(popis, nullptr);
    dlg.GetKontrolaMapa()->SetLocked(1002, true);
    dlg.LoadControls();
    EXPECT_FALSE(GetDlgItem(&dlg, 1002)->isVisible());
    EXPECT_FALSE(popis->isVisible());
    dlg.GetKontrolaMapa()->SetLocked(1002, false);
    dlg.LoadControls();
    EXPECT_TRUE(GetDlgItem(&dlg, 1002)->isVisible());
    EXPECT_TRUE(popis->isVisible());
}

TEST_F(CUiXKontrolaDlgTest, TheAttachmentButtonIsOfferedOnlyWhenAskedForAndEndsWithItsId)
{
    const auto pridejPrilohu = [](QWidget* dlg) {
        auto* priloha = new QPushButton(QStringLiteral("Příloha"), dlg);
        SetDlgCtrlID(priloha, CUiXKontrolaDlg::kIdPriloha);
        dlg->layout()->addWidget(priloha);
        return priloha;
    };
    KontrolaDlgTestDlg bez;
    QPushButton* skryta = pridejPrilohu(&bez);
    Open(bez);
    EXPECT_FALSE(skryta->isVisible());

    KontrolaDlgTestDlg dlg;
    QPushButton* priloha = pridejPrilohu(&dlg);
    dlg.SetPriloha(true);
    Open(dlg);
    ASSERT_TRUE(priloha->isVisible());
    priloha->click();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdPriloha);
}

} // namespace

namespace {

TEST_F(CUiXKontrolaDlgTest, ACodeOfAFieldCallbackIsAskedWhenTheDialogIsConfirmed)
{
    KontrolaDlgTestDlg dlg;
    Open(dlg);
    dlg.activateWindow();
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("99"));
    SetKontrolaOknaText(&dlg, 1001, QStringLiteral("Malý"));
    QString shown;
    AnswerKontrolaOknaBox(QMessageBox::No, &shown);
    dlg.OnOK();
    EXPECT_EQ(shown, platform::tr(10109));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, 1002));
    EXPECT_EQ(dlg.Data().m_validace, 0);

    // Accepted, the controls after the count are read as well and the dialog closes.
    // (the count was stored before its callback spoke; a fresh value asks again)
    dlg.Data().m_pocet = 0;
    SetKontrolaOknaText(&dlg, 1002, QStringLiteral("99"));
    AnswerKontrolaOknaBox(QMessageBox::Yes, &shown);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.Data().m_jmeno, QStringLiteral("Malý"));
}

} // namespace
