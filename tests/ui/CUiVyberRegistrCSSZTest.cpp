/*
 * Checks the dialog's actions by working it with real clicks and keys, then reading its getters
 * after OK. The fixture supplies one month and two relations, and each case shows the dialog,
 * chooses an action and looks at the items, the date field and the later-months box that go with
 * it. A registration and a deregistration set their items themselves, while a change leaves them
 * to the clerk. Items are addressed by index throughout, and two of the indexes have no check box
 * although their values can still be read.
 */
#include "ui/CUiVyberRegistrCSSZ.h"

#include "VyberOznamuTest.h"
#include "common/DatumInline.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// June 2008 offered and proposed; the employee's relations 1 (from 2005) and 2 (from August
// 2008, after the report's month).
class CUiVyberRegistrCSSZTest : public VyberOznamuTest
{
protected:
    // The second relation's start is given twice, as a date and inside its text. Change both
    // together: the text is what the row shows, while the date stands for the relation's real
    // start.
    CUiVyberRegistrCSSZTest()
        : VyberOznamuTest(CAoObdobi(6, 2008), QStringLiteral("Dílna\n1.1.2005\n\nHlavní\n"),
                          InitDatum(2008, 8, 1), QStringLiteral("Sklad\n1.8.2008\n\nVedlejší\n"))
    {
    }
};

TEST_F(CUiVyberRegistrCSSZTest, ARegistrationCarriesEveryItemButTheEndOfEmployment)
{
    CUiVyberRegistrCSSZ dlg(&m_pomery, &m_param);
    ukazat(dlg);
    dlg.grab().save(QStringLiteral("CUiVyberRegistrCSSZTest.png"));
    EXPECT_EQ(dlg.AkceCombo()->currentText(), QStringLiteral("[1] - přihláška"));
    EXPECT_EQ(dlg.AkceCombo()->count(), 6);
    EXPECT_EQ(dlg.PopisDatumu()->text(), QStringLiteral("Datum začátku prac.poměru:"));
    EXPECT_TRUE(dlg.FiltrCheck()->isChecked());
    EXPECT_TRUE(dlg.BudouciCheck()->isEnabled());
    for (int i = 0; i < CUiVyberRegistrCSSZ::kPolozek; ++i) {
        QCheckBox* box = dlg.PolozkaCheck(i);
        // PolozkaCheck returns null for items 20 and 21, so a loop over all items has to test the
        // pointer before using it.
        if (!box) {
            EXPECT_TRUE(i == 20 || i == 21) << i;
            continue;
        }
        EXPECT_FALSE(box->isEnabled()) << i;
        // Item 19 is the end of employment, the one box that a registration leaves empty.
        EXPECT_EQ(box->isChecked(), i != 19) << i;
    }
    // The relation from August is not listed until later months are included.
    ASSERT_EQ(dlg.Seznam()->topLevelItemCount(), 1);
    kliknout(dlg.BudouciCheck());
    ASSERT_EQ(dlg.Seznam()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.Seznam()->topLevelItem(1)->text(0), QStringLiteral("Sklad"));
    dlg.Seznam()->setFocus();
    dlg.Seznam()->setCurrentItem(dlg.Seznam()->topLevelItem(0));
    QTest::keyClick(dlg.Seznam(), Qt::Key_Space);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAkce(), 1);
    EXPECT_TRUE(dlg.IsBudouci());
    // Item 20 has no box, yet a registration still reports it as set; its value comes from the
    // action and not from a widget.
    EXPECT_TRUE(dlg.GetPolozka(20));
    EXPECT_FALSE(dlg.GetPolozka(19));
    EXPECT_EQ(dlg.GetVybranePomery(), (std::set<quint16>{2}));
}

TEST_F(CUiVyberRegistrCSSZTest, ACollectionTakesNoLaterMonthsAndADeregistrationOnlyTheEnd)
{
    CUiVyberRegistrCSSZ dlg(nullptr, &m_param);
    ukazat(dlg);
    // Several employees: no relation list.
    EXPECT_FALSE(dlg.Seznam()->isVisible());
    // Ticked first on purpose, so that the checks after the change of action prove that a
    // collection clears the box as well as locking it.
    kliknout(dlg.BudouciCheck());
    akce(dlg, 3);
    EXPECT_EQ(dlg.AkceCombo()->currentText(), QStringLiteral("[4] - hromadný sběr"));
    EXPECT_FALSE(dlg.BudouciCheck()->isChecked());
    EXPECT_FALSE(dlg.BudouciCheck()->isEnabled());
    EXPECT_FALSE(dlg.FiltrCheck()->isEnabled());
    EXPECT_FALSE(dlg.DatumEdit()->isEnabled());
    EXPECT_EQ(dlg.PopisDatumu()->text(), QStringLiteral("Oprava ze dne/Změna ke dni:"));
    // Up to the deregistration: the end of employment alone.
    akce(dlg, 0);
    // The zero steps above leave [4] current. Two steps up from its position 3 end at position 1,
    // which is [2].
    dlg.AkceCombo()->setFocus();
    QTest::keyClick(dlg.AkceCombo(), Qt::Key_Up);
    QTest::keyClick(dlg.AkceCombo(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(dlg.AkceCombo()->currentText(), QStringLiteral("[2] - odhláška"));
    EXPECT_TRUE(dlg.BudouciCheck()->isEnabled());
    EXPECT_EQ(dlg.PopisDatumu()->text(), QStringLiteral("Datum konce prac.poměru:"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAkce(), 2);
    // Read through GetPolozka, so the loop also covers 20 and 21: a deregistration leaves these
    // unset, unlike a registration.
    for (int i = 0; i < CUiVyberRegistrCSSZ::kPolozek; ++i)
        EXPECT_EQ(dlg.GetPolozka(i), i == 19) << i;
    EXPECT_TRUE(dlg.GetVybranePomery().empty());
}

TEST_F(CUiVyberRegistrCSSZTest, AChangeTakesItsDateAndTheClerksItems)
{
    CUiVyberRegistrCSSZ dlg(&m_pomery, &m_param);
    ukazat(dlg);
    akce(dlg, 2);
    EXPECT_EQ(dlg.AkceCombo()->currentText(), QStringLiteral("[3] - změna údajů zaměstnance"));
    // A new action starts from no item, and the clerk chooses.
    EXPECT_FALSE(dlg.FiltrCheck()->isChecked());
    EXPECT_TRUE(dlg.DatumEdit()->isEnabled());
    EXPECT_TRUE(dlg.PolozkaCheck(0)->isEnabled());
    EXPECT_FALSE(dlg.PolozkaCheck(0)->isChecked());
    // "Všechny položky" of the permanent residence: its street, number, municipality, postal
    // code and country.
    kliknout(dlg.PolozkaCheck(31));
    // Item 2 lies outside the group just ticked; if it belonged to it, this click would clear it
    // again. The group gives 0, 1, 3, 4 and 7, and with 2 that makes the six items expected below.
    kliknout(dlg.PolozkaCheck(2));
    dlg.DatumEdit()->setFocus();
    QTest::keyClicks(dlg.DatumEdit(), QStringLiteral("15.6.2008"));
    // OK is clicked with no Tab before it, so the typed date has to reach GetDatum without the
    // clerk first leaving the field by keyboard.
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAkce(), 3);
    EXPECT_EQ(dlg.GetDatum(), InitDatum(2008, 6, 15));
    // Stops before 31, which is the group's own box and not one of the items it ticks.
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(dlg.GetPolozka(i), i == 0 || i == 1 || i == 2 || i == 3 || i == 4 || i == 7) << i;
}

TEST_F(CUiVyberRegistrCSSZTest, AMonthOtherThanTheProposedOneIsRefused)
{
    CUiVyberRegistrCSSZ dlg(&m_pomery, &m_param);
    ukazat(dlg, CAoObdobi(7, 2008));
    QString zprava;
    VyberOznamuOdpovedet(&zprava);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(zprava, QStringLiteral("Není vybrané období!"));
    // A QDialog that has not been closed already reports Rejected, so this shows that OK was not
    // accepted, not that the dialog was cancelled.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

} // namespace
