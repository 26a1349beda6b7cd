/*
 * Runs the personal number dialog modally on a prepared employee and checks what it displays, what
 * it accepts and what it keeps after a cancel. The fixture supplies the employee data and a
 * callback that fills the department combo box. Each test then passes its actions to a helper that
 * performs them inside the dialog's event loop and returns the dialog's result.
 */
#include "ui/CUiOsobniCisloDlg.h"

#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class OsobniCisloDlgTest : public ::testing::Test
{
protected:
    OsobniCisloDlgTest()
    {
        CUiOsobniCisloDlg::Udaje udaje;
        udaje.titulPred = QStringLiteral("Ing.");
        udaje.prijmeni = QStringLiteral("Novotná");
        udaje.jmeno = QStringLiteral("Eva");
        udaje.rodneCislo = QStringLiteral("8551011234");
        udaje.pracovnikId = 100;
        udaje.utvarId = 8;
        m_dialog.SetUdaje(udaje);
        // The callback records the department id it is asked to preselect and adds two entries
        // carrying ids 5 and 8. With utvarId 8 the dialog ends up on "Sklad".
        m_dialog.SetNaplnitUtvary([this](QComboBox* combo, qint32 vybrany) {
            m_vybrany = vybrany;
            AddComboItemTextLong(combo, QStringLiteral("Výroba"), 5);
            AddComboItemTextLong(combo, QStringLiteral("Sklad"), 8);
        });
    }

    // Finds a control by its id; the cast gives null when the control is of another type.
    template <class T> T* ovladac(int id) { return qobject_cast<T*>(GetDlgItem(&m_dialog, id)); }

    // Runs the dialog; `krok` acts on it once it is shown.
    int spust(const std::function<void()>& krok)
    {
        // The timer must be set before exec(), which blocks until the step closes the dialog.
        // Every step therefore has to end by accepting or rejecting.
        QTimer::singleShot(0, &m_dialog, krok);
        return m_dialog.exec();
    }

    CUiOsobniCisloDlg m_dialog;
    // Starts at a value other than the expected 8, so the check also proves that the callback ran.
    qint32 m_vybrany = -1;
};

TEST_F(OsobniCisloDlgTest, ShowsTheEmployeeReadOnlyAndTakesTheTypedNumber)
{
    const int vysledek = spust([this] {
        EXPECT_EQ(ovladac<QLineEdit>(5479)->text(), QStringLiteral("Novotná"));
        EXPECT_EQ(ovladac<QLineEdit>(5478)->text(), QStringLiteral("Ing."));
        EXPECT_EQ(ovladac<QLineEdit>(5482)->text(), QStringLiteral("8551011234"));
        EXPECT_TRUE(ovladac<QLineEdit>(5480)->isReadOnly());
        QComboBox* utvar = ovladac<QComboBox>(5484);
        EXPECT_FALSE(utvar->isEnabled());
        EXPECT_EQ(utvar->currentText(), QStringLiteral("Sklad"));
        EXPECT_EQ(m_vybrany, 8);
        // The number is cut to twelve characters as it is typed.
        QTest::keyClicks(ovladac<QLineEdit>(5429), QStringLiteral("ABC1234567890XYZ"));
        ovladac<QPushButton>(1)->click();
    });
    EXPECT_EQ(vysledek, QDialog::Accepted);
    // Sixteen characters were typed; the first twelve stay and "0XYZ" is dropped.
    EXPECT_EQ(m_dialog.GetOsobniCislo(), QStringLiteral("ABC123456789"));
    EXPECT_EQ(m_dialog.GetPracovnikId(), 100);
}

TEST_F(OsobniCisloDlgTest, CancellingDiscardsTheTypedNumber)
{
    const int vysledek = spust([this] {
        QTest::keyClicks(ovladac<QLineEdit>(5429), QStringLiteral("0815"));
        ovladac<QPushButton>(2)->click();
    });
    EXPECT_EQ(vysledek, QDialog::Rejected);
    // The typed text reaches the getter only through confirmation, so after a cancel it is still
    // empty.
    EXPECT_EQ(m_dialog.GetOsobniCislo(), QString());
}

TEST_F(OsobniCisloDlgTest, MonthWithoutDepartmentSelectsNone)
{
    CUiOsobniCisloDlg::Udaje udaje;
    // Replaces the fixture's employee with default data, while the callback stays set: both
    // departments are still listed, but none is selected.
    m_dialog.SetUdaje(udaje);
    spust([this] {
        EXPECT_EQ(ovladac<QComboBox>(5484)->currentIndex(), -1);
        EXPECT_EQ(ovladac<QComboBox>(5484)->count(), 2);
        m_dialog.reject();
    });
}

} // namespace
