// The archive page of the wizards under the offscreen platform: its targets, the folder it asks
// for, and the archive step it runs when a page follows.

#include "forms/CUiArchivVyplat1Ppg.h"

#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWizard>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Confirms the message boxes met while it lives and keeps their texts.
class ArchivStrankaZpravy
{
public:
    ArchivStrankaZpravy()
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_casovac.start(10);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

// A two-page sheet: the archive page, then a page the clerk moves on to.
struct ArchivStrankaSheet
{
    explicit ArchivStrankaSheet(const QString& slozka)
    {
        NastavitPruvodce(sheet);
        stranka = new CUiArchivVyplat1Ppg(5936, false, slozka, CBoFormKontext(),
                                          [this](const QString& kam, bool rozdelit) {
                                              archivy << kam;
                                              rozdeleno << rozdelit;
                                              return vysledek;
                                          });
        sheet.addPage(stranka);
        sheet.addPage(new QWizardPage);
        sheet.show();
        QApplication::setActiveWindow(&sheet);
    }

    void klik(int id)
    {
        auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(&sheet, id));
        ASSERT_NE(tlacitko, nullptr);
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(6, tlacitko->height() / 2));
    }

    QLineEdit* slozka() const
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdSlozka));
    }

    QWizard sheet;
    CUiArchivVyplat1Ppg* stranka = nullptr;
    QStringList archivy;
    QList<bool> rozdeleno;
    int vysledek = 1;
};

} // namespace

TEST(CUiArchivVyplat1PpgTest, NextArchivesIntoTheNamedFolderUnlessTheClerkSkipsIt)
{
    ArchivStrankaZpravy zpravy;
    ArchivStrankaSheet s(QStringLiteral("/data/archiv"));
    EXPECT_EQ(s.sheet.button(QWizard::NextButton)->text(), QStringLiteral("Další >"));
    EXPECT_TRUE(s.slozka()->isVisible());
    EXPECT_TRUE(GetDlgItem(&s.sheet, CUiArchivVyplat1Ppg::kIdNearchivovat)->isVisible());

    // An emptied folder is asked for, and nothing is archived.
    s.slozka()->setFocus();
    s.slozka()->selectAll();
    QTest::keyClick(s.slozka(), Qt::Key_Delete);
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_EQ(zpravy.texty, QStringList{QStringLiteral("Není zadaný adresář pro archivaci!")});
    EXPECT_EQ(s.sheet.currentPage(), s.stranka);
    EXPECT_TRUE(s.archivy.isEmpty());

    // The medium's folder is named like the disk's; only the medium offers the split over
    // several media.
    QWidget* rozdelit = GetDlgItem(&s.sheet, CUiArchivVyplat1Ppg::kIdRozdelit);
    EXPECT_FALSE(rozdelit->isVisible());
    ASSERT_NO_FATAL_FAILURE(s.klik(CUiArchivVyplat1Ppg::kIdNaDisketu));
    EXPECT_EQ(s.stranka->GetCil(), CUiArchivVyplat1Ppg::kCilDisketa);
    EXPECT_TRUE(rozdelit->isVisible());
    ASSERT_NO_FATAL_FAILURE(s.klik(CUiArchivVyplat1Ppg::kIdRozdelit));
    EXPECT_TRUE(s.stranka->GetRozdelit());
    QTest::keyClicks(s.slozka(), QStringLiteral("/media/usb"));
    s.vysledek = -1;
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_EQ(s.archivy, QStringList{QStringLiteral("/media/usb")});
    EXPECT_EQ(s.rozdeleno, QList<bool>{true});
    EXPECT_EQ(s.stranka->GetVysledek(), -1);
    EXPECT_NE(s.sheet.currentPage(), s.stranka);

    // Back again, "Nearchivovat" hides the folder and moves on without an archive.
    QTest::mouseClick(s.sheet.button(QWizard::BackButton), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(s.klik(CUiArchivVyplat1Ppg::kIdNearchivovat));
    EXPECT_FALSE(s.slozka()->isVisible());
    EXPECT_FALSE(GetDlgItem(&s.sheet, CUiArchivVyplat1Ppg::kIdProchazet)->isVisible());
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_EQ(s.archivy.size(), 1);
    EXPECT_EQ(s.stranka->GetVysledek(), 0);
    EXPECT_EQ(zpravy.texty.size(), 1);
}

TEST(CUiArchivVyplat1PpgTest, TheDisketteDriveStartsOnTheMediumWithAnEmptyFolder)
{
    ArchivStrankaSheet s(QStringLiteral("a:\\"));
    EXPECT_EQ(s.stranka->GetCil(), CUiArchivVyplat1Ppg::kCilDisketa);
    EXPECT_EQ(s.stranka->GetSlozka(), QString());
    EXPECT_TRUE(GetDlgItem(&s.sheet, CUiArchivVyplat1Ppg::kIdRozdelit)->isVisible());
}
