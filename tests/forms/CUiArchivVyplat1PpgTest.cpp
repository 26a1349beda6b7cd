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
#include <utility>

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

// A sheet with the archive page, then a page the clerk moves on to (none when the page is the
// sheet's last). What the page does with the data set is kept in `sada`: "zavrit", "archiv
// <folder>" and "otevrit <end flag>", in order.
struct ArchivStrankaSheet
{
    explicit ArchivStrankaSheet(const QString& slozka, bool posledni = false)
    {
        NastavitPruvodce(sheet);
        ArchivaceSady archivace;
        archivace.zavrit = [this] { sada << QStringLiteral("zavrit"); };
        archivace.archivovat = [this](const QString& kam, bool rozdelit) {
            archivy << kam;
            rozdeleno << rozdelit;
            sada << QStringLiteral("archiv ") + kam;
            return vysledek;
        };
        archivace.otevrit = [this](int konec) {
            sada << QStringLiteral("otevrit %1").arg(konec);
            return otevira;
        };
        stranka =
            new CUiArchivVyplat1Ppg(5936, posledni, slozka, CBoFormKontext(), std::move(archivace));
        sheet.addPage(stranka);
        if (!posledni)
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
    QStringList sada;
    int vysledek = 1;
    bool otevira = true;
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

// The data set is closed once while the page shows and opened once on every way out of it:
// Next (archived or not) and Back to the page again, then Cancel. An emptied folder keeps the
// page and the data set closed.
TEST(CUiArchivVyplat1PpgTest, ThePageClosesTheDataSetWhileItShowsAndEveryWayOutOpensItOnce)
{
    ArchivStrankaZpravy zpravy;
    ArchivStrankaSheet s(QStringLiteral("/data/archiv"));
    EXPECT_EQ(s.sada, QStringList{QStringLiteral("zavrit")});

    s.slozka()->setFocus();
    s.slozka()->selectAll();
    QTest::keyClick(s.slozka(), Qt::Key_Delete);
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_EQ(s.sheet.currentPage(), s.stranka);
    EXPECT_EQ(s.sada, QStringList{QStringLiteral("zavrit")});

    QTest::keyClicks(s.slozka(), QStringLiteral("/data/archiv"));
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_NE(s.sheet.currentPage(), s.stranka);
    QTest::mouseClick(s.sheet.button(QWizard::BackButton), Qt::LeftButton);
    ASSERT_EQ(s.sheet.currentPage(), s.stranka);
    ASSERT_NO_FATAL_FAILURE(s.klik(CUiArchivVyplat1Ppg::kIdNearchivovat));
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    QTest::mouseClick(s.sheet.button(QWizard::BackButton), Qt::LeftButton);
    QTest::mouseClick(s.sheet.button(QWizard::CancelButton), Qt::LeftButton);
    EXPECT_FALSE(s.sheet.isVisible());
    EXPECT_EQ(s.sheet.result(), QDialog::Rejected);
    EXPECT_EQ(s.sada, (QStringList{QStringLiteral("zavrit"), QStringLiteral("archiv /data/archiv"),
                                   QStringLiteral("otevrit 0"), QStringLiteral("zavrit"),
                                   QStringLiteral("otevrit 0"), QStringLiteral("zavrit"),
                                   QStringLiteral("otevrit 1")}));
}

// On the sheet's last page Finish archives and opens the data set as the sheet ends; a failed
// archive is opened all the same.
TEST(CUiArchivVyplat1PpgTest, FinishOnTheLastPageArchivesAndOpensTheDataSetAsTheSheetEnds)
{
    for (const int vysledek : {1, -1}) {
        ArchivStrankaSheet s(QStringLiteral("/data/archiv"), true);
        s.vysledek = vysledek;
        EXPECT_EQ(s.sheet.button(QWizard::FinishButton)->text(), QStringLiteral("Archivovat"));
        QTest::mouseClick(s.sheet.button(QWizard::FinishButton), Qt::LeftButton);
        EXPECT_EQ(s.sheet.result(), QDialog::Accepted);
        EXPECT_EQ(s.stranka->GetVysledek(), vysledek);
        EXPECT_EQ(s.sada,
                  (QStringList{QStringLiteral("zavrit"), QStringLiteral("archiv /data/archiv"),
                               QStringLiteral("otevrit 1")}));
    }
}

// A data set that cannot be opened again ends the sheet: its next page never works on closed
// data, and the end does not try to open it a second time.
TEST(CUiArchivVyplat1PpgTest, ADataSetThatCannotBeOpenedAgainEndsTheSheet)
{
    ArchivStrankaSheet s(QStringLiteral("/data/archiv"));
    s.otevira = false;
    ASSERT_NO_FATAL_FAILURE(s.klik(CUiArchivVyplat1Ppg::kIdNearchivovat));
    QTest::mouseClick(s.sheet.button(QWizard::NextButton), Qt::LeftButton);
    EXPECT_FALSE(s.sheet.isVisible());
    EXPECT_EQ(s.sheet.result(), QDialog::Rejected);
    EXPECT_EQ(s.sada, (QStringList{QStringLiteral("zavrit"), QStringLiteral("otevrit 0")}));
}
