// The folder buttons beside the media forms' one, clicked on an open data set: the reports'
// export settings, the savings-bank conversion and the archive page's folder (the program's
// folder picker). Each starts in the folder typed beside it, else the last folder chosen for
// its kind of output, else the data set's folder, never the working folder.

#include "MediaFixture.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "platform/SettingsStore.h"
#include "reports/CBoExportTxtInfo.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWizard>
#include <gtest/gtest.h>
#include <utility>

namespace {

class SlozkyVystupuTest : public MediaFrmTest
{
protected:
    void SetUp() override
    {
        MediaFrmTest::SetUp();
        // The user's settings of this test alone: folders remembered by other tests do not
        // count.
        m_puvodni = qgetenv(platform::SettingsStore::kRootVariable);
        qputenv(platform::SettingsStore::kRootVariable, m_nastaveni.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_puvodni);
        MediaFrmTest::TearDown();
    }

    QString dataSet() const { return QFileInfo(path).absolutePath(); }

    // The export settings of a text report, its folder field as given; "..." clicked, the
    // picker answering `vybrat`. The start the picker was given and the field afterwards.
    std::pair<QString, QString> exportSestavy(const QString& adresar, const QString& vybrat)
    {
        CBoExportTxtInfo info(10, 1, 1);
        info.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("HPRIKAZY.TXT"), adresar, 0, 0);
        info.DoExportDialog(80);
        info.m_stav = CBoExportTxtInfo::kNepotvrzeno;
        CUiExportTiskDlg dialog(info, {}, {}, QString(), CBoFormKontext(casovyStav));
        QString start = QStringLiteral("<not asked>");
        dialog.SetVyberAdresare([&](const QString& od) {
            start = od;
            return vybrat;
        });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* prochazet =
            dialog.findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcProchazet));
        EXPECT_NE(prochazet, nullptr);
        if (prochazet)
            QTest::mouseClick(prochazet, Qt::LeftButton);
        auto* pole = dialog.findChild<QLineEdit*>(QString::number(CUiExportTiskDlg::kIdcAdresar));
        return {start, pole ? pole->text() : QString()};
    }

    TempFolder m_nastaveni;
    QByteArray m_puvodni;
};

TEST_F(SlozkyVystupuTest, TheExportSettingsStartInTheDataSetThenInTheLastFolderChosen)
{
    TempFolder vystup;
    TempFolder zadana;
    // No folder given: the data set's; the one chosen fills the field and is kept.
    EXPECT_EQ(exportSestavy(QString(), vystup.path()),
              std::make_pair(dataSet(), QString(vystup.path() + u'/')));
    // The next export without a folder starts where the last one went; cancelled, the field
    // keeps what it had.
    EXPECT_EQ(exportSestavy(QString(), QString()), std::make_pair(vystup.path(), QString()));
    // A folder typed (or preset) that exists comes first; one that is gone does not.
    EXPECT_EQ(exportSestavy(zadana.path(), QString()).first, zadana.path());
    EXPECT_EQ(exportSestavy(zadana.file(QStringLiteral("neni")), QString()).first, vystup.path());
}

TEST_F(SlozkyVystupuTest, TheConversionAndTheArchivePageKeepTheirOwnKindAndStartInTheDataSet)
{
    // A folder chosen for the reports' export is not where the other kinds start.
    TempFolder vystup;
    ASSERT_EQ(exportSestavy(QString(), vystup.path()).first, dataSet());

    QStringList starty;
    {
        CUiKonverzeCSASDlg dialog{CBoFormKontext(casovyStav)};
        dialog.SetVyberAdresare([&](const QString& od) {
            starty << od;
            return QString();
        });
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* prochazet =
            qobject_cast<QPushButton*>(GetDlgItem(&dialog, CUiKonverzeCSASDlg::kIdProchazet));
        ASSERT_NE(prochazet, nullptr);
        QTest::mouseClick(prochazet, Qt::LeftButton);
    }
    EXPECT_EQ(starty, QStringList{dataSet()});

    // The archive page shows the program's own folder dialog.
    QWizard sheet;
    NastavitPruvodce(sheet);
    auto* stranka = new CUiArchivVyplat1Ppg(
        5936, false, QString(), CBoFormKontext(casovyStav),
        {[] {}, [](const QString&, bool) { return 1; }, [](int) { return true; }});
    sheet.addPage(stranka);
    sheet.addPage(new QWizardPage);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    auto* naDisk =
        qobject_cast<QAbstractButton*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdNaDisk));
    ASSERT_NE(naDisk, nullptr);
    QTest::mouseClick(naDisk, Qt::LeftButton, {}, QPoint(6, naDisk->height() / 2));
    auto* prochazet =
        qobject_cast<QPushButton*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdProchazet));
    ASSERT_NE(prochazet, nullptr);
    ASSERT_TRUE(prochazet->isVisible());
    QString start;
    ModalAnswers odpovedi;
    odpovedi.then([&start](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        start = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(prochazet, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(start, dataSet());
    EXPECT_NE(start, QDir::currentPath());
    auto* slozka = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivVyplat1Ppg::kIdSlozka));
    ASSERT_NE(slozka, nullptr);
    EXPECT_EQ(slozka->text(), QString());
}

} // namespace
