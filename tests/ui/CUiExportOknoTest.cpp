/*
 * Tests the window that opens the export settings dialog and looks up saved printer targets. The
 * dialog blocks its caller, so each answer is queued on a timer first and then works the dialog
 * from inside its own event loop. The results are read from the CBoExportTxtInfo that was passed
 * in. The last test opens no dialog and feeds the lookup from the logged-in user's note.
 */
#include "ui/CUiExportOkno.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"
#include "ui/CUiExportTiskDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers the next export settings dialog: `zmena` works its controls, then Export or Cancel.
void odpovedetNastaveni(std::function<void(CUiExportTiskDlg&)> zmena, bool potvrdit)
{
    // The captures are copies because this function returns long before the timer fires. If the
    // dialog is not up after 50 ms, the call queues itself again with the same arguments, so each
    // call needs a dialog that really opens.
    QTimer::singleShot(50, [=] {
        auto* dialog = qobject_cast<CUiExportTiskDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            odpovedetNastaveni(zmena, potvrdit);
            return;
        }
        zmena(*dialog);
        // Controls carry their numeric id as object name, so the id turned to text finds the
        // button.
        const int id = potvrdit ? CUiExportTiskDlg::kIdcExport : CUiExportTiskDlg::kIdcCancel;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
    });
}

QLineEdit* poleNastaveni(CUiExportTiskDlg& dialog, int id)
{
    return dialog.findChild<QLineEdit*>(QString::number(id));
}

} // namespace

TEST(CUiExportOknoTest, TheSettingsDialogConfirmsTheFileAndRemembersTheDisketteFolder)
{
    TempFolder slozka;
    CUiExportOkno okno{CBoFormKontext{}};
    CBoExportTxtInfo info(5, 0, 1);
    info.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("Rekapitulace.TXT"), slozka.path(), 0,
                   0);

    // The name typed goes into the settings.
    odpovedetNastaveni(
        [](CUiExportTiskDlg& dialog) {
            QLineEdit* nazev = poleNastaveni(dialog, CUiExportTiskDlg::kIdcSoubor);
            EXPECT_EQ(nazev->text(), QStringLiteral("Rekapitulace.TXT"));
            nazev->selectAll();
            QTest::keyClicks(nazev, QStringLiteral("jiny.TXT"));
        },
        true);
    // Returns after the queued answer has closed the dialog, so the settings are final when the
    // next lines read them.
    EXPECT_TRUE(okno.NastaveniExportu(info));
    EXPECT_EQ(info.m_soubor, QStringLiteral("jiny.TXT"));
    EXPECT_EQ(info.GetFolder(), slozka.path());

    // Cancelled: the export does not go on.
    odpovedetNastaveni([](CUiExportTiskDlg&) {}, false);
    EXPECT_FALSE(okno.NastaveniExportu(info));

    // The diskette is the folder chosen in the dialog, offered again the next time.
    const QString disketa = slozka.file(QStringLiteral("disketa/"));
    // Stands in for the folder chooser: it ignores the folder offered and returns disketa at once,
    // so no further window waits for an answer.
    okno.SetVyberAdresare([disketa](const QString&) { return disketa; });
    odpovedetNastaveni(
        [](CUiExportTiskDlg& dialog) {
            auto* cile = dialog.findChild<QComboBox*>(QString::number(CUiExportTiskDlg::kIdcCil));
            cile->setFocus();
            // The list needs the focus to take the key; one step down leads from the file target
            // to the diskette.
            QTest::keyClick(cile, Qt::Key_Down);
            // No diskette folder was chosen so far, so the field is empty and does not keep the
            // folder of the file target.
            EXPECT_EQ(poleNastaveni(dialog, CUiExportTiskDlg::kIdcAdresar)->text(), QString());
            QTest::mouseClick(
                dialog.findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcProchazet)),
                Qt::LeftButton);
        },
        true);
    EXPECT_TRUE(okno.NastaveniExportu(info));
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kDisketa);
    EXPECT_EQ(info.GetFolder(), disketa);

    // A fresh settings object: the diskette folder offered below cannot come from info, it has to
    // be remembered outside the settings.
    CBoExportTxtInfo dalsi(5, 0, 1);
    dalsi.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("R.TXT"), slozka.path(), 0, 0);
    odpovedetNastaveni(
        [disketa](CUiExportTiskDlg& dialog) {
            auto* cile = dialog.findChild<QComboBox*>(QString::number(CUiExportTiskDlg::kIdcCil));
            cile->setFocus();
            QTest::keyClick(cile, Qt::Key_Down);
            EXPECT_EQ(poleNastaveni(dialog, CUiExportTiskDlg::kIdcAdresar)->text(), disketa);
        },
        false);
    EXPECT_FALSE(okno.NastaveniExportu(dalsi));
}

TEST(CUiExportOknoTest, SavedPrinterTargetsComeFromTheUsersNote)
{
    // The first line belongs to the print set-up; each report keeps a line of its own.
    EXPECT_EQ(CUiExportOkno(CBoFormKontext()).UlozenyCil(12), QString()); // nobody logged in
    StavProgramu stav(nullptr);
    // The window takes the user of the period state it is built with.
    CUiExportOkno okno{CBoFormKontext(stav)};
    CBoUzivatelHodnoty hodnoty;
    hodnoty.poznamka = QStringLiteral("0 1 \n12 3 1 2 \n7 2 0 0 \n");
    // The note is set after the window was built, and UlozenyCil still finds it: the user is read
    // at the time of the call.
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(hodnoty);
    EXPECT_EQ(okno.UlozenyCil(12), QStringLiteral("12 3 1 2 "));
    EXPECT_EQ(okno.UlozenyCil(7), QStringLiteral("7 2 0 0 "));
    // The note has no line that starts with 13, so the result is empty, the same as with nobody
    // logged in.
    EXPECT_EQ(okno.UlozenyCil(13), QString());
    const CBoExportTxtInfo info(12, 0, 2, okno.UlozenyCil(12));
    // The saved line reads as report, target, printer, density: in "12 3 1 2 " the 3 is kLpt2, the
    // 1 kLaserova and the 2 kHustota120.
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kLpt2);
    EXPECT_EQ(info.m_tiskarna, CBoExportTxtInfo::kLaserova);
    EXPECT_EQ(info.m_hustota, CBoExportTxtInfo::kHustota120);
}
