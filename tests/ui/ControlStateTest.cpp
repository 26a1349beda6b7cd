/*
 * Checks the helpers that hide, lock or restore a control from a state value, called with a
 * widget, with a dialog and an id, or inside a data exchange. An edit takes its buddy label along
 * and can be read-only, while a button can only be disabled. The exchange forms act when data is
 * loaded into the dialog and do nothing on a save.
 */
#include "ui/ControlState.h"

#include "DDXTestForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// An edit with its label (a form layout row makes the label's buddy the edit) and a button.
struct StateForm
{
    StateForm()
    {
        auto* layout = new QFormLayout(&form.dialog);
        layout->addRow(QStringLiteral("Příjmení:"), form.edit);
        label = qobject_cast<QLabel*>(layout->labelForField(form.edit));
        other = new QLabel(QStringLiteral("Jiný popis"), &form.dialog);
        button = new QPushButton(QStringLiteral("..."), &form.dialog);
        SetDlgCtrlID(button, 600);
    }

    DDXTestForm form;
    QLabel* label;
    QLabel* other;
    QPushButton* button;
};

} // namespace

TEST(ControlStateTest, EditStatesHideOrLockTheEditWithItsLabel)
{
    StateForm f;
    QLineEdit* edit = f.form.edit;
    ASSERT_NE(f.label, nullptr);

    SetEditState(edit, kCtrlStateHidden);
    // isHidden reads the widget's own flag, so the check does not depend on the dialog being on
    // screen.
    EXPECT_TRUE(edit->isHidden());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(f.label->isHidden());
    EXPECT_FALSE(f.other->isHidden());

    // State 0 undoes everything at once: edit and label are shown again, and the edit is enabled
    // and writable.
    SetEditState(edit, 0);
    EXPECT_FALSE(edit->isHidden());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(f.label->isHidden());

    SetEditStateById(&f.form.dialog, DDXTestForm::kEditId, kCtrlStateReadOnly);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    SetEditStateById(&f.form.dialog, 999, kCtrlStateHidden); // no such control: nothing
    EXPECT_FALSE(edit->isHidden());
}

TEST(ControlStateTest, ControlStatesDisableInsteadOfReadOnly)
{
    StateForm f;
    SetCtrlStateById(&f.form.dialog, 600, kCtrlStateReadOnly);
    EXPECT_FALSE(f.button->isHidden());
    EXPECT_FALSE(f.button->isEnabled());
    EXPECT_EQ(SetCtrlStateHwnd(f.button, kCtrlStateHidden), 0);
    EXPECT_TRUE(f.button->isHidden());
    // State 2 both shows and enables the button, which the calls above had disabled and hidden.
    SetCtrlState(f.button, 2);
    EXPECT_FALSE(f.button->isHidden());
    EXPECT_TRUE(f.button->isEnabled());
}

TEST(ControlStateTest, ExchangeFormsActOnLoadOnly)
{
    StateForm f;
    QWidget* dialog = &f.form.dialog;
    const auto exchange = [](CDataExchange* pDX) {
        DDX_LimitText(pDX, DDXTestForm::kEditId, 10);
        DDX_EditState(pDX, DDXTestForm::kEditId, kCtrlStateReadOnly);
        DDX_CtrlState(pDX, 600, kCtrlStateHidden);
        // No control has the id 999, yet the exchange still succeeds in both directions.
        DDX_CtrlStateDirect(pDX, 999, kCtrlStateHidden);
    };
    EXPECT_TRUE(UpdateData(dialog, true, exchange));
    // 32767 is the default limit of a QLineEdit, so the save has not applied the 10.
    EXPECT_EQ(f.form.edit->maxLength(), 32767);
    EXPECT_FALSE(f.form.edit->isReadOnly());
    EXPECT_FALSE(f.button->isHidden());

    EXPECT_TRUE(UpdateData(dialog, false, exchange));
    EXPECT_EQ(f.form.edit->maxLength(), 10);
    EXPECT_TRUE(f.form.edit->isReadOnly());
    EXPECT_TRUE(f.button->isHidden());
}
