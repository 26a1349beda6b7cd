// The employment certificate run from the report's dialog "Nastavení sestavy při ukončení
// poměru" as the program asks for it: the clerk's clicks choose every employee of the month,
// and the source writes the certificates of both employees.

#include "../reports/PotvrzeniFixture.h"
#include "reports/CBoZdrojPotvrz313.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"
#include "ui/CUiVolbyZapList.h"
#include "ui/CUiVyberZapList.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Potvrz313DialogTest = PotvrzeniFixture;

TEST_F(Potvrz313DialogTest, TheClerkChoosesEveryEmployeeInTheDialog)
{
    const qint32 dvorak = odchazejici();
    Zamestnanec z;
    z.prijmeni = "Novák";
    z.jmeno = "Jan";
    const qint32 novak = zamestnanec(z);
    definice(76, CBoZdrojPotvrz313::kKodData);

    QWidget okno;
    CUiVolbyZapList volby(nullptr, CBoFormKontext(*m_stav), &okno);
    // A failed ASSERT inside the lambda leaves only the lambda, so this flag shows the test body
    // that the dialog really came up.
    bool videno = false;
    // The dialog blocks inside spustitPotvrzeni, so the clicks are queued before the run. The zero
    // timer fires once the dialog's own event loop is running, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CUiVyberZapList*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        videno = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nastavení sestavy při ukončení poměru"));
        // Two employees in the run: no relation list.
        EXPECT_FALSE(dialog->Seznam()->isVisible());
        dialog->grab().save(QStringLiteral("Potvrz313DialogTest.png"));
        // A radio button reacts only to clicks on its indicator or label. The point 6 pixels from
        // the left at half height hits the indicator, while the centre of a wide button could miss
        // both.
        QTest::mouseClick(dialog->VsichniRadio(), Qt::LeftButton, {},
                          QPoint(6, dialog->VsichniRadio()->height() / 2));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    spustitPotvrzeni(76, &volby);
    EXPECT_TRUE(videno);

    CAoPotvrzHlav h;
    // The header is read by data code, employee and the number 1; each employee is read
    // separately, so one missing certificate cannot hide behind the other.
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, novak, 1, &h);
    EXPECT_EQ(h.uplne_jmeno, QStringLiteral("Jan Novák"));
    CAoPotvrzHlav d;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, dvorak, 1, &d);
    EXPECT_EQ(d.uplne_jmeno, QStringLiteral("Petr Dvořák"));
}

TEST_F(Potvrz313DialogTest, EscapeClosesTheDialogAndNothingIsWritten)
{
    const qint32 dvorak = odchazejici();
    definice(76, CBoZdrojPotvrz313::kKodData);
    QWidget okno;
    CUiVolbyZapList volby(nullptr, CBoFormKontext(*m_stav), &okno);
    // Queued before the run for the same reason as the clicks above: spustitPotvrzeni returns only
    // after the dialog has closed.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    spustitPotvrzeni(76, &volby);
    CAoPotvrzHlav h;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, dvorak, 1, &h);
    // `h` starts with an empty name and reading finds nothing to fill it, although the same
    // employee gets a certificate when the dialog is confirmed.
    EXPECT_TRUE(h.uplne_jmeno.isEmpty());
}

} // namespace
