#include "ui/CUiExportOkno.h"

#include "payroll/core/CBoCasovyStav.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next file dialog with the file, or cancels it; keeps the path it proposed.
void odpovedetVyberu(const QString& soubor, bool potvrdit, QString* navrh)
{
    QTimer::singleShot(50, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            odpovedetVyberu(soubor, potvrdit, navrh);
            return;
        }
        const QStringList vybrane = dialog->selectedFiles();
        *navrh = vybrane.isEmpty() ? QString() : vybrane.front();
        if (!potvrdit) {
            dialog->reject();
            return;
        }
        // The name is set as a whole: typing it would open the completer's popup.
        auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pole, nullptr);
        pole->setText(soubor);
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace

TEST(CUiExportOknoTest, SettingsAskForTheFileAndKeepPrinterPorts)
{
    TempFolder slozka;
    CUiExportOkno okno;
    CBoExportTxtInfo info(5, 0, 1);
    info.m_adresar = slozka.path();
    info.m_soubor = QStringLiteral("Rekapitulace.PDF");

    // The proposal is the settings' path; the typed name goes back into them.
    QString navrh;
    odpovedetVyberu(slozka.file(QStringLiteral("jiny.PDF")), true, &navrh);
    EXPECT_TRUE(okno.NastaveniExportu(info));
    EXPECT_EQ(navrh, slozka.file(QStringLiteral("Rekapitulace.PDF")));
    EXPECT_EQ(info.m_soubor, QStringLiteral("jiny.PDF"));
    EXPECT_EQ(QDir(info.m_adresar), QDir(slozka.path()));

    // Cancelled: the export does not go on.
    odpovedetVyberu(QString(), false, &navrh);
    EXPECT_FALSE(okno.NastaveniExportu(info));

    // A printer port needs no file.
    info.m_cil = CBoExportTxtInfo::kLpt2;
    EXPECT_TRUE(okno.NastaveniExportu(info));
}

TEST(CUiExportOknoTest, SavedPrinterTargetsComeFromTheUsersNote)
{
    // The first line belongs to the print set-up; each report keeps a line of its own.
    CUiExportOkno okno;
    EXPECT_EQ(okno.UlozenyCil(12), QString()); // nobody logged in
    CBoCasovyStav stav(nullptr);
    CBoUzivatelHodnoty hodnoty;
    hodnoty.poznamka = QStringLiteral("0 1 \n12 3 1 2 \n7 2 0 0 \n");
    CBoCasovyStav::GetUzivatel().SetUzivatel(hodnoty);
    EXPECT_EQ(okno.UlozenyCil(12), QStringLiteral("12 3 1 2 "));
    EXPECT_EQ(okno.UlozenyCil(7), QStringLiteral("7 2 0 0 "));
    EXPECT_EQ(okno.UlozenyCil(13), QString());
    const CBoExportTxtInfo info(12, 0, 2, okno.UlozenyCil(12));
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kLpt2);
    EXPECT_EQ(info.m_tiskarna, CBoExportTxtInfo::kLaserova);
    EXPECT_EQ(info.m_hustota, CBoExportTxtInfo::kHustota120);
}
