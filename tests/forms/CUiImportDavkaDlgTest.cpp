// The batch list and the batch import's page under the offscreen platform, driven by clicks:
// OK and deletion wait for a chosen row, a deletion asks first and fills the list again, and
// a batch chosen on the page empties its files and proposes the log beside the last import.

#include "forms/CUiImportDavkaDlg.h"

#include "forms/CUiArchivImportPsh.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The day and the time to the minute are fixed, so batches differ in time only by sekunda: 7 gives
// 3.5.2010 9:04:07. The name is read as UTF-8 because the callers pass Czech letters.
CAoImpDavka importDavka(qint32 id, const char* nazev, int sekunda, qint32 sap)
{
    CAoImpDavka davka;
    davka.davka = id;
    davka.nazev = QString::fromUtf8(nazev);
    davka.vlozeno = COleDateTime(2010, 5, 3, 9, 4, sekunda);
    davka.sap = sap;
    return davka;
}

// The picture goes to the screens folder beside the test program. A save that fails marks the test
// failed but does not stop it.
void importDavkaSnimek(QWidget* okno, const char* nazev)
{
    const QString snimky = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(snimky);
    EXPECT_TRUE(okno->grab().save(snimky + u'/' + QLatin1String(nazev)));
}

// The ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
// well. The click goes to the viewport because visualItemRect gives its coordinates.
void importDavkaKlik(QTreeWidget* seznam, int radek)
{
    QTreeWidgetItem* polozka = seznam->topLevelItem(radek);
    ASSERT_NE(polozka, nullptr);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                      seznam->visualItemRect(polozka).center());
}

} // namespace

TEST(CUiImportDavkaDlgTest, TheClerkChoosesOrDeletesAWaitingBatch)
{
    // The callbacks below hold these four locals by reference, so they must be declared before the
    // dialog and outlive it. Changing odpoved between two clicks changes the next answer.
    std::vector<CAoImpDavka> davky{importDavka(70000, "Dávka č. 2", 7, 1),
                                   importDavka(3, "Dávka č. 1", 5, 0)};
    QList<qint32> smazane;
    QList<int> otazky;
    bool odpoved = false;
    CUiImportDavkaDlg dialog([&] { return davky; },
                             [&](qint32 davka) {
                                 smazane.append(davka);
                                 // Id 0 matches every batch and would empty the list; any other id
                                 // removes just its own. The dialog sees the result because the
                                 // first callback returns the shortened vector.
                                 std::erase_if(davky, [davka](const CAoImpDavka& d) {
                                     return davka == 0 || d.davka == davka;
                                 });
                             },
                             [&](int id) {
                                 otazky.append(id);
                                 return odpoved;
                             });
    dialog.show();
    auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(&dialog, CUiImportDavkaDlg::kIdSeznam));
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), QStringLiteral("70000"));
    // Day, month and hour carry no leading zero, while minutes and seconds have two digits.
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("3.5.2010 9:04:07"));
    auto* smazat = qobject_cast<QPushButton*>(GetDlgItem(&dialog, CUiImportDavkaDlg::kIdSmazat));
    ASSERT_NE(smazat, nullptr);
    EXPECT_FALSE(smazat->isEnabled());
    importDavkaSnimek(&dialog, "CUiImportDavkaDlg.png");

    // A deletion answered No changes nothing; answered Yes it deletes and lists again.
    ASSERT_NO_FATAL_FAILURE(importDavkaKlik(seznam, 1));
    EXPECT_TRUE(smazat->isEnabled());
    QTest::mouseClick(smazat, Qt::LeftButton);
    EXPECT_TRUE(smazane.isEmpty());
    odpoved = true;
    QTest::mouseClick(smazat, Qt::LeftButton);
    EXPECT_EQ(smazane, QList<qint32>{3});
    // One question for each click, the refused one included, while the deletion ran only once.
    EXPECT_EQ(otazky, (QList<int>{10111, 10111}));
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    // The refilled list has no chosen row, so the button waits for a click again.
    EXPECT_FALSE(smazat->isEnabled());

    // The batch of the other system, whose id needs more than 16 bits, comes back whole.
    ASSERT_NO_FATAL_FAILURE(importDavkaKlik(seznam, 0));
    // A double click on a row accepts the dialog without the OK button.
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {},
                       seznam->visualItemRect(seznam->topLevelItem(0)).center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Cut to 16 bits, 70000 would come back as 4464 (70000 - 65536).
    EXPECT_EQ(dialog.GetVolba().davka, 70000);
    EXPECT_EQ(dialog.GetVolba().sap, 1);
    EXPECT_EQ(dialog.GetVolba().Text(), QStringLiteral("Dávka č. 2 (3.5.2010 9:04:07)"));
}

TEST(CUiImportDavkaDlgTest, ABatchChosenOnThePageEmptiesItsFilesAndProposesTheLog)
{
    // The folder and the store come before the sheet, so they are destroyed after it; the page is
    // handed the store's address.
    TempFolder slozka;
    platform::SettingsStore store(platform::SettingsScope::User, slozka.path());
    const QString profil = QStringLiteral("Software\\Zukomar\\Zulpas");
    // Only the folder of this path matters here: the log proposed below lands in the same import
    // folder. The test never creates the file.
    store.setText(profil + QStringLiteral("\\Settings"), QStringLiteral("Recent Import"),
                  slozka.file("import/posledni.txt"));
    CUiArchivImportPsh sheet(CUiArchivImport2Ppg::kDruhDavka, false, 0, false, QString(),
                             CUiArchivVyplat1Ppg::Archivace{}, CBoFormKontext());
    CUiArchivImport2Ppg* stranka = sheet.GetImportPage();
    stranka->SetProfil(profil, false, &store);
    // The chooser answers at once with batch 7, so a click on the batch button opens no window
    // that would have to be closed.
    stranka->SetVyberDavky(
        [] { return std::optional<CAoImpDavka>(importDavka(7, "Dávka č. 7", 0, 1)); });
    sheet.show();
    auto* hlavni = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdSoubor));
    auto* druhy = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdDruhySoubor));
    auto* log = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdLog));
    auto* utf8 = qobject_cast<QCheckBox*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdUtf8));
    auto* davka = qobject_cast<QPushButton*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdDavka));
    // The casts give null for a control that is missing or of another type, so this line guards
    // every use below.
    ASSERT_TRUE(hlavni && druhy && log && utf8 && davka);
    // Finish waits for a file or a batch, and for the log.
    EXPECT_FALSE(sheet.button(QWizard::FinishButton)->isEnabled());
    QTest::keyClicks(druhy, QStringLiteral("plat.txt"));
    QTest::keyClicks(hlavni, QStringLiteral("hlavni.txt"));
    // Both files are named, yet the log is still empty.
    EXPECT_FALSE(sheet.button(QWizard::FinishButton)->isEnabled());
    QTest::keyClicks(log, QStringLiteral("hlavni.log"));
    EXPECT_TRUE(sheet.button(QWizard::FinishButton)->isEnabled());
    // The click lands near the left edge, on the box itself, since the middle of a wide control
    // can lie past its label.
    QTest::mouseClick(utf8, Qt::LeftButton, {}, QPoint(6, utf8->height() / 2));
    EXPECT_TRUE(stranka->IsUtf8());
    EXPECT_EQ(stranka->GetDruhySoubor(), QStringLiteral("plat.txt"));

    QTest::mouseClick(davka, Qt::LeftButton);
    EXPECT_EQ(stranka->GetDavka().davka, 7);
    EXPECT_TRUE(hlavni->text().isEmpty());
    EXPECT_TRUE(druhy->text().isEmpty());
    // Both file fields are empty now: the batch stands in for them and the proposal fills the log.
    EXPECT_TRUE(sheet.button(QWizard::FinishButton)->isEnabled());
    importDavkaSnimek(&sheet, "CUiArchivImportPshDavka.png");
    const QString navrh = stranka->GetLogSoubor();
    // The id is padded to five digits, 7 to 00007, and the proposal has replaced the typed
    // hlavni.log. The part between this prefix and the extension is not checked.
    EXPECT_TRUE(navrh.startsWith(slozka.file("import/Davka_00007_"))) << navrh.toStdString();
    EXPECT_TRUE(navrh.endsWith(QStringLiteral(".log")));

    // A file named afterwards replaces the batch: the import stages the file.
    hlavni->setFocus();
    QTest::keyClicks(hlavni, QStringLiteral("nova.txt"));
    // Id 0 means that no batch is chosen.
    EXPECT_EQ(stranka->GetDavka().davka, 0);
    EXPECT_TRUE(sheet.button(QWizard::FinishButton)->isEnabled());
    // The batch is chosen once more to show that typing in the second file's field drops it just
    // as the main one does.
    QTest::mouseClick(davka, Qt::LeftButton);
    EXPECT_EQ(stranka->GetDavka().davka, 7);
    druhy->setFocus();
    QTest::keyClicks(druhy, QStringLiteral("plat2.txt"));
    EXPECT_EQ(stranka->GetDavka().davka, 0);
}
