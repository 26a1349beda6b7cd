// The import wizard under the offscreen platform, driven by clicks and keys: the file page
// starts from the last imported file, offers Finish only with a file, browses from that
// file's folder, shows only the options the command names, remembers the finished file when
// the settings may be written; the restore starts empty, browses in the archive folder and
// remembers nothing.

#include "forms/CUiArchivImportPsh.h"

#include "common/CAoImportParam.h"
#include "forms/CUiImportSetupDlg.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using P = CUiArchivImportPsh;
using S = CUiArchivImport2Ppg;
const QString kImportProfil = QStringLiteral("Software\\Zukomar\\Zulpas");
const QString kImportKlic = kImportProfil + QStringLiteral("\\Settings");

class ArchivImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_store = std::make_unique<platform::SettingsStore>(platform::SettingsScope::User,
                                                            m_slozka.path());
    }

    // The sheet of `druh` without the archive page, remembering its file in the test's
    // settings when they may be written.
    std::unique_ptr<P> pruvodce(int druh, bool zapisovatelny = true,
                                const QString& archiv = QString())
    {
        auto sheet = std::make_unique<P>(druh, false, 0, false, archiv,
                                         CUiArchivVyplat1Ppg::Archivace{}, CBoFormKontext());
        sheet->GetImportPage()->SetProfil(kImportProfil, zapisovatelny, m_store.get());
        return sheet;
    }

    QString posledni() const
    {
        return m_store->readText(kImportKlic, QStringLiteral("Recent Import"));
    }

    static QLineEdit* soubor(QWidget* sheet)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(sheet, S::kIdSoubor));
    }

    // Runs the wizard, `kroky` answering it once it shows; its result.
    static int spustit(P& sheet, const std::function<void(P&)>& kroky)
    {
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget*) { kroky(sheet); });
        const int vysledek = sheet.exec();
        EXPECT_TRUE(odpovedi.allGiven());
        return vysledek;
    }

    static void klik(QAbstractButton* tlacitko)
    {
        ASSERT_NE(tlacitko, nullptr);
        ASSERT_TRUE(tlacitko->isEnabled()) << tlacitko->text().toStdString();
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }

    TempFolder m_slozka;
    std::unique_ptr<platform::SettingsStore> m_store;
};

TEST_F(ArchivImportTest, AFinishedTextImportStartsFromTheLastFileAndRemembersTheNewOne)
{
    m_store->setText(kImportKlic, QStringLiteral("Recent Import"),
                     QStringLiteral("/data/minule/navesti.TXT"));
    const std::unique_ptr<P> pruvodceTextu = pruvodce(S::kDruhText);
    P& sheet = *pruvodceTextu;
    sheet.GetImportPage()->SetVolbaPopis(1, QStringLiteral("Přepsat filtry"));
    QStringList hledani;
    sheet.GetImportPage()->SetVyberSouboru(
        [&](const QString& slozka, const QString& filtr, const QString& titulek) {
            hledani << slozka << filtr << titulek;
            return QStringLiteral("/data/nove/sestava.TXT");
        });
    const int vysledek = spustit(sheet, [&](P& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Průvodce"));
        EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&s, S::kIdPopis))->text(),
                  QStringLiteral("Vyberte soubor s daty pro import..."));
        EXPECT_EQ(soubor(&s)->text(), QStringLiteral("/data/minule/navesti.TXT"));
        EXPECT_EQ(s.button(QWizard::FinishButton)->text(), QStringLiteral("Importovat"));
        EXPECT_EQ(s.button(QWizard::CancelButton)->text(), QStringLiteral("Storno"));
        // Only the option the command named shows, under its caption.
        auto* prvni = qobject_cast<QCheckBox*>(GetDlgItem(&s, S::kIdVolba1));
        EXPECT_TRUE(prvni->isVisible());
        EXPECT_EQ(prvni->text(), QStringLiteral("Přepsat filtry"));
        EXPECT_FALSE(GetDlgItem(&s, S::kIdVolba2)->isVisible());
        EXPECT_FALSE(GetDlgItem(&s, S::kIdVolba3)->isVisible());
        QTest::mouseClick(prvni, Qt::LeftButton, {}, QPoint(4, prvni->height() / 2));
        // An emptied file field offers no Finish.
        soubor(&s)->setFocus();
        soubor(&s)->selectAll();
        QTest::keyClick(soubor(&s), Qt::Key_Delete);
        EXPECT_FALSE(s.button(QWizard::FinishButton)->isEnabled());
        QTest::keyClicks(soubor(&s), QStringLiteral("/data/minule/x.TXT"));
        ASSERT_NO_FATAL_FAILURE(
            klik(qobject_cast<QAbstractButton*>(GetDlgItem(&s, S::kIdProchazet))));
        EXPECT_EQ(soubor(&s)->text(), QStringLiteral("/data/nove/sestava.TXT"));
        const QString snimky = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(snimky);
        EXPECT_TRUE(s.grab().save(snimky + QStringLiteral("/CUiArchivImportPshTest.png")));
        ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::FinishButton)));
    });
    EXPECT_EQ(vysledek, P::kDokonceno);
    EXPECT_EQ(hledani, (QStringList{QStringLiteral("/data/minule"),
                                    QStringLiteral("Importní soubory Zulpas (*.txt);;"
                                                   "Všechny soubory (*.*)"),
                                    QStringLiteral("Vyberte soubor pro Import")}));
    EXPECT_EQ(sheet.GetImportPage()->GetSoubor(), QStringLiteral("/data/nove/sestava.TXT"));
    EXPECT_TRUE(sheet.GetImportPage()->GetVolba(1));
    EXPECT_EQ(posledni(), QStringLiteral("/data/nove/sestava.TXT"));
}

// A cancelled wizard, and one finished without the right to write the settings, leave the
// remembered file as it was; a cancelled browse leaves the field.
TEST_F(ArchivImportTest, CancelAndReadOnlySettingsRememberNothing)
{
    m_store->setText(kImportKlic, QStringLiteral("Recent Import"), QStringLiteral("/a/b.TXT"));
    for (const bool zapisovatelny : {true, false}) {
        SCOPED_TRACE(zapisovatelny);
        const std::unique_ptr<P> pruvodceTextu = pruvodce(S::kDruhText, zapisovatelny);
        P& sheet = *pruvodceTextu;
        sheet.GetImportPage()->SetVyberSouboru(
            [](const QString&, const QString&, const QString&) { return QString(); });
        const int vysledek = spustit(sheet, [&](P& s) {
            EXPECT_FALSE(GetDlgItem(&s, S::kIdSkupina)->isVisible());
            ASSERT_NO_FATAL_FAILURE(
                klik(qobject_cast<QAbstractButton*>(GetDlgItem(&s, S::kIdProchazet))));
            EXPECT_EQ(soubor(&s)->text(), QStringLiteral("/a/b.TXT"));
            QTest::keyClicks(soubor(&s), QStringLiteral("x"));
            if (zapisovatelny)
                ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::CancelButton)));
            else
                ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::FinishButton)));
        });
        EXPECT_EQ(vysledek, zapisovatelny ? int(QDialog::Rejected) : P::kDokonceno);
        EXPECT_EQ(posledni(), QStringLiteral("/a/b.TXT"));
    }
}

TEST_F(ArchivImportTest, TheRestoreBrowsesInTheArchiveFolderAndRemembersNothing)
{
    m_store->setText(kImportKlic, QStringLiteral("Recent Import"), QStringLiteral("/a/b.TXT"));
    const std::unique_ptr<P> pruvodceObnovy =
        pruvodce(S::kDruhObnova, true, QStringLiteral("/data/archiv"));
    P& sheet = *pruvodceObnovy;
    QStringList hledani;
    sheet.GetImportPage()->SetVyberSouboru(
        [&](const QString& slozka, const QString& filtr, const QString& titulek) {
            hledani << slozka << filtr << titulek;
            return QStringLiteral("/data/archiv/ZALOHA.zuw");
        });
    const int vysledek = spustit(sheet, [&](P& s) {
        EXPECT_TRUE(soubor(&s)->text().isEmpty());
        EXPECT_FALSE(s.button(QWizard::FinishButton)->isEnabled());
        EXPECT_EQ(s.button(QWizard::FinishButton)->text(), QStringLiteral("Obnovit"));
        EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&s, S::kIdPopis))->text(), platform::tr(6398));
        ASSERT_NO_FATAL_FAILURE(
            klik(qobject_cast<QAbstractButton*>(GetDlgItem(&s, S::kIdProchazet))));
        ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::FinishButton)));
    });
    EXPECT_EQ(vysledek, P::kDokonceno);
    ASSERT_EQ(hledani.size(), 3);
    EXPECT_EQ(hledani[0], QStringLiteral("/data/archiv"));
    EXPECT_EQ(hledani[1], QStringLiteral("Archivní soubory Zulpas (*.zuw *.dat);;"
                                         "Archivní soubory Zulpas Access (*.zuw);;"
                                         "Archivní soubory Zulpas SQL server (*.dat);;"
                                         "Všechny soubory (*.*)"));
    EXPECT_EQ(hledani[2], QStringLiteral("Vyberte soubor pro Obnovení dat"));
    EXPECT_EQ(sheet.GetImportPage()->GetSoubor(), QStringLiteral("/data/archiv/ZALOHA.zuw"));
    EXPECT_EQ(posledni(), QStringLiteral("/a/b.TXT"));
}

} // namespace

// "Parametry..." of the exchange-file import: the import switches shown as the profile holds
// them (a missing one on), the groups' buttons and the payment address's switch set them, and
// OK writes every one back under its own name, the unseen "Param0128" unchanged; without the
// right to write the settings nothing is written.
TEST_F(ArchivImportTest, TheImportSwitchesAreSetInTheirDialogAndWrittenToTheProfile)
{
    const auto prepinac = [](QWidget* dialog, int id) {
        return qobject_cast<QCheckBox*>(GetDlgItem(dialog, id));
    };
    for (const bool zapisovatelny : {true, false}) {
        m_store->removeKey(kImportKlic);
        m_store->setDword(kImportKlic, QStringLiteral("Param0109"), 0);
        m_store->setDword(kImportKlic, QStringLiteral("Param0128"), 0);
        const std::unique_ptr<P> pruvodceVymeny = pruvodce(S::kDruhVymena, zapisovatelny);
        P& sheet = *pruvodceVymeny;
        ModalAnswers odpovedi;
        odpovedi
            .then([&](QWidget*) {
                QTest::keyClicks(soubor(&sheet), QStringLiteral("/data/pracovnici.TXT"));
                klik(qobject_cast<QAbstractButton*>(GetDlgItem(&sheet, S::kIdParametry)));
                klik(sheet.button(QWizard::FinishButton));
            })
            .then([&](QWidget* dialog) {
                ASSERT_NE(dynamic_cast<CUiImportSetupDlg*>(dialog), nullptr);
                EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nastavení importu"));
                // The surname is off as stored, the first name on by default.
                EXPECT_FALSE(prepinac(dialog, 2528)->isChecked());
                EXPECT_TRUE(prepinac(dialog, 2529)->isChecked());
                // "Pracovní poměr - Žádné údaje" leaves the work load as it is.
                klik(qobject_cast<QAbstractButton*>(
                    GetDlgItem(dialog, CUiImportSetupDlg::kIdPomerNic)));
                EXPECT_FALSE(prepinac(dialog, 2572)->isChecked());
                EXPECT_FALSE(prepinac(dialog, 2585)->isChecked());
                EXPECT_TRUE(prepinac(dialog, 2586)->isChecked());
                // "Adresa pro výplatu" cleared takes its address switches with it.
                QCheckBox* adresa = prepinac(dialog, CUiImportSetupDlg::kIdAdresaVyplaty);
                ASSERT_TRUE(adresa->isChecked());
                QTest::mouseClick(adresa, Qt::LeftButton);
                EXPECT_FALSE(adresa->isChecked());
                EXPECT_FALSE(prepinac(dialog, 2552)->isChecked());
                EXPECT_FALSE(prepinac(dialog, 2552)->isEnabled());
                EXPECT_TRUE(prepinac(dialog, 2560)->isEnabled());
                if (zapisovatelny) {
                    const QString snimky =
                        QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
                    QDir().mkpath(snimky);
                    EXPECT_TRUE(
                        dialog->grab().save(snimky + QStringLiteral("/CUiImportSetupDlg.png")));
                }
                QTest::keyClick(dialog, Qt::Key_Return);
            });
        EXPECT_EQ(sheet.exec(), P::kDokonceno);
        EXPECT_TRUE(odpovedi.allGiven());
        const auto hodnota = [&](const char* klic) {
            return m_store->readDword(kImportKlic, QString::fromLatin1(klic), 7);
        };
        if (zapisovatelny) {
            EXPECT_EQ(hodnota("Param0109"), 0u);
            EXPECT_EQ(hodnota("Param0110"), 1u);
            EXPECT_EQ(hodnota("Param1703"), 0u);
            EXPECT_EQ(hodnota("Param1806"), 1u);
            EXPECT_EQ(hodnota("Param02AV"), 0u);
            EXPECT_EQ(hodnota("Param0204"), 0u);
            EXPECT_EQ(hodnota("Param0213"), 1u);
            EXPECT_EQ(hodnota("Param0128"), 0u);
            // The switch the dialog has no place for is not written.
            EXPECT_EQ(hodnota("Param1735"), 7u);
            // Read back by the import.
            CAoImportParam param;
            param.Load(*m_store, kImportKlic);
            EXPECT_FALSE(param.IsPoleEnabled(17, 3));
            EXPECT_TRUE(param.IsPoleEnabled(18, 6));
        } else {
            EXPECT_EQ(hodnota("Param1703"), 7u);
            EXPECT_EQ(hodnota("Param0109"), 0u);
        }
    }
}

// The batch import's UTF-8 check starts as the profile's "File UFT8" left it and is kept there
// after Finish; without the right to write the settings it is not.
TEST_F(ArchivImportTest, TheBatchImportRemembersItsUtf8Choice)
{
    m_store->setDword(kImportKlic, QStringLiteral("File UFT8"), 1);
    for (const bool zapisovatelny : {false, true}) {
        const std::unique_ptr<P> pruvodceDavky = pruvodce(S::kDruhDavka, zapisovatelny);
        P& sheet = *pruvodceDavky;
        const int vysledek = spustit(sheet, [&](P& s) {
            auto* utf8 = qobject_cast<QCheckBox*>(GetDlgItem(&s, S::kIdUtf8));
            ASSERT_NE(utf8, nullptr);
            EXPECT_TRUE(utf8->isChecked());
            QTest::mouseClick(utf8, Qt::LeftButton);
            EXPECT_FALSE(utf8->isChecked());
            QTest::keyClicks(soubor(&s), QStringLiteral("/data/davka.txt"));
            auto* log = qobject_cast<QLineEdit*>(GetDlgItem(&s, S::kIdLog));
            log->setFocus();
            QTest::keyClicks(log, QStringLiteral("/data/davka.log"));
            ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::FinishButton)));
        });
        EXPECT_EQ(vysledek, P::kDokonceno);
        EXPECT_FALSE(sheet.GetImportPage()->IsUtf8());
        EXPECT_EQ(m_store->readDword(kImportKlic, QStringLiteral("File UFT8"), 7),
                  zapisovatelny ? 0u : 1u);
    }
}

// The employee imports offer their three relation options under their own captions; the
// clerk's ticks come back after Finish.
TEST_F(ArchivImportTest, TheEmployeeImportOffersItsRelationOptions)
{
    const std::unique_ptr<P> pruvodceVymeny = pruvodce(S::kDruhVymena);
    P& sheet = *pruvodceVymeny;
    const int vysledek = spustit(sheet, [&](P& s) {
        const QStringList popisy{QStringLiteral("Povolit pouze jeden pracovní poměr"),
                                 QStringLiteral("Nezobrazovat dialog prac.poměru"),
                                 QStringLiteral("Kombinovat údaje pracovních poměrů")};
        const int ids[] = {S::kIdVolba1, S::kIdVolba2, S::kIdVolba3};
        for (int i = 0; i < 3; ++i) {
            auto* box = qobject_cast<QCheckBox*>(GetDlgItem(&s, ids[i]));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), popisy[i]);
            EXPECT_FALSE(box->isChecked());
        }
        auto* druha = qobject_cast<QCheckBox*>(GetDlgItem(&s, S::kIdVolba2));
        QTest::mouseClick(druha, Qt::LeftButton);
        QTest::keyClicks(soubor(&s), QStringLiteral("/data/pracovnici.TXT"));
        ASSERT_NO_FATAL_FAILURE(klik(s.button(QWizard::FinishButton)));
    });
    EXPECT_EQ(vysledek, P::kDokonceno);
    EXPECT_FALSE(sheet.GetImportPage()->GetVolba(1));
    EXPECT_TRUE(sheet.GetImportPage()->GetVolba(2));
    EXPECT_FALSE(sheet.GetImportPage()->GetVolba(3));
}

// The batch import's "Log soubor" proposes the log beside the input file under its name, or
// "errors.log" without one, and takes the file the clerk names, a new one too.
TEST_F(ArchivImportTest, TheBatchImportsLogIsChosenBesideTheInputFile)
{
    const std::unique_ptr<P> sheet = pruvodce(S::kDruhDavka);
    QStringList navrhy;
    QString titulek;
    sheet->GetImportPage()->SetVyberLogu(
        [&](const QString& navrh, const QString& filtr, const QString& nadpis) {
            navrhy << navrh;
            titulek = nadpis;
            EXPECT_EQ(filtr, QStringLiteral("Log soubory Zulpas (*.log)"));
            return navrhy.size() == 1 ? QString() : m_slozka.file("protokoly/nova.log");
        });
    sheet->show();
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(sheet.get(), S::kIdLogVyber));
    auto* log = qobject_cast<QLineEdit*>(GetDlgItem(sheet.get(), S::kIdLog));
    ASSERT_TRUE(tlacitko && log);
    EXPECT_EQ(tlacitko->text(), QStringLiteral("Log soubor"));
    // Cancelled, the log stays as it was (empty).
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    EXPECT_TRUE(log->text().isEmpty());
    QTest::keyClicks(soubor(sheet.get()), QStringLiteral("/data/sap/master.txt"));
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    EXPECT_EQ(navrhy,
              (QStringList{QStringLiteral("errors.log"), QStringLiteral("/data/sap/master.log")}));
    EXPECT_EQ(titulek, QStringLiteral("Vyberte kam chcete uložit zprávy o výsledku importu"));
    EXPECT_EQ(log->text(), m_slozka.file("protokoly/nova.log"));
    EXPECT_EQ(sheet->GetImportPage()->GetLogSoubor(), m_slozka.file("protokoly/nova.log"));
}

// The batch import writes its results where its page names: Finish waits for a log as well as
// for a file, goes off again when the log is erased, and a file chosen through "Procházet..."
// names its own log beside it, after its name and the time of the choice.
TEST_F(ArchivImportTest, TheBatchImportsFinishWaitsForTheLog)
{
    const std::unique_ptr<P> sheet = pruvodce(S::kDruhDavka);
    const QString vstup = m_slozka.file("davky/master.txt");
    sheet->GetImportPage()->SetVyberSouboru(
        [&](const QString&, const QString&, const QString&) { return vstup; });
    sheet->show();
    QAbstractButton* dokoncit = sheet->button(QWizard::FinishButton);
    auto* log = qobject_cast<QLineEdit*>(GetDlgItem(sheet.get(), S::kIdLog));
    auto* prochazet = qobject_cast<QAbstractButton*>(GetDlgItem(sheet.get(), S::kIdProchazet));
    ASSERT_TRUE(log && prochazet);

    QTest::keyClicks(soubor(sheet.get()), QStringLiteral("/data/davka.txt"));
    EXPECT_FALSE(dokoncit->isEnabled());
    log->setFocus();
    QTest::keyClicks(log, QStringLiteral("/data/davka.log"));
    EXPECT_TRUE(dokoncit->isEnabled());
    log->selectAll();
    QTest::keyClick(log, Qt::Key_Delete);
    EXPECT_TRUE(log->text().isEmpty());
    EXPECT_FALSE(dokoncit->isEnabled());

    const QString pred = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QTest::mouseClick(prochazet, Qt::LeftButton);
    const QString po = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    EXPECT_EQ(soubor(sheet.get())->text(), vstup);
    const QString zacatek = m_slozka.file("davky/master_");
    EXPECT_TRUE(log->text() == zacatek + pred + QStringLiteral(".log") ||
                log->text() == zacatek + po + QStringLiteral(".log"))
        << log->text().toStdString();
    EXPECT_TRUE(dokoncit->isEnabled());
}

// The second file of a batch is browsed for from its own folder, and the one chosen there
// takes its place; the first file and its log stay as they were.
TEST_F(ArchivImportTest, TheSecondFilesBrowserStartsInTheSecondFilesFolder)
{
    ASSERT_TRUE(QDir().mkpath(m_slozka.file("master")));
    ASSERT_TRUE(QDir().mkpath(m_slozka.file("salary")));
    QFile vybrany(m_slozka.file("salary/s2.txt"));
    ASSERT_TRUE(vybrany.open(QIODevice::WriteOnly));
    vybrany.close();
    const std::unique_ptr<P> sheet = pruvodce(S::kDruhDavka);
    sheet->GetImportPage()->SetSapHr(true);
    sheet->show();
    auto* druhy = qobject_cast<QLineEdit*>(GetDlgItem(sheet.get(), S::kIdDruhySoubor));
    auto* log = qobject_cast<QLineEdit*>(GetDlgItem(sheet.get(), S::kIdLog));
    auto* prochazet = qobject_cast<QAbstractButton*>(GetDlgItem(sheet.get(), S::kIdDruhyProchazet));
    ASSERT_TRUE(druhy && log && prochazet);
    soubor(sheet.get())->setFocus();
    QTest::keyClicks(soubor(sheet.get()), m_slozka.file("master/m.txt"));
    ASSERT_TRUE(prochazet->isVisible());
    druhy->setFocus();
    QTest::keyClicks(druhy, m_slozka.file("salary/s.txt"));
    log->setFocus();
    QTest::keyClicks(log, m_slozka.file("master/m.log"));

    QString start;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        start = dialog->directory().absolutePath();
        // The clerk types the file's name and confirms it.
        auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        jmeno->clear();
        QTest::keyClicks(jmeno, m_slozka.file("salary/s2.txt"));
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    QTest::mouseClick(prochazet, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(start, m_slozka.file("salary"));
    EXPECT_EQ(druhy->text(), m_slozka.file("salary/s2.txt"));
    EXPECT_EQ(soubor(sheet.get())->text(), m_slozka.file("master/m.txt"));
    EXPECT_EQ(log->text(), m_slozka.file("master/m.log"));
}

// The batch page of a firm without the SAP system asks for one file and shows nothing of that
// system; with the firm's setting it asks for the master file, offers the salary file once a
// file is named, and combines relation data with options 1 and 3 fixed.
TEST_F(ArchivImportTest, TheBatchPageOffersTheSalaryFileOnlyToASapFirm)
{
    for (const bool sap : {false, true}) {
        SCOPED_TRACE(sap ? "SAP" : "bez SAP");
        const std::unique_ptr<P> sheet = pruvodce(S::kDruhDavka);
        sheet->GetImportPage()->SetSapHr(sap);
        sheet->show();
        auto* prompt = qobject_cast<QLabel*>(GetDlgItem(sheet.get(), S::kIdPopis));
        QWidget* hlavni = GetDlgItem(sheet.get(), S::kIdHlavniPopis);
        QWidget* druhy = GetDlgItem(sheet.get(), S::kIdDruhySoubor);
        auto* jeden = qobject_cast<QCheckBox*>(GetDlgItem(sheet.get(), S::kIdVolba1));
        auto* kombinovat = qobject_cast<QCheckBox*>(GetDlgItem(sheet.get(), S::kIdVolba3));
        ASSERT_TRUE(prompt && hlavni && druhy && jeden && kombinovat);
        EXPECT_EQ(prompt->text(), sap ? QStringLiteral("Vyberte soubory s daty pro import "
                                                       "(master a salary)")
                                      : QStringLiteral("Vyberte soubor s daty pro import..."));
        EXPECT_EQ(hlavni->isVisible(), sap);
        EXPECT_FALSE(druhy->isVisible());
        soubor(sheet.get())->setFocus();
        QTest::keyClicks(soubor(sheet.get()), m_slozka.file("m.txt"));
        EXPECT_EQ(druhy->isVisible(), sap);
        EXPECT_EQ(kombinovat->isChecked(), sap);
        EXPECT_EQ(kombinovat->isEnabled(), !sap);
        EXPECT_EQ(jeden->isEnabled(), !sap);
    }
}

// The imports of the rate lists (kind 6) and of the DBF tables (kind 3) take the validity range
// of the records from "Platí od:" and "Platí do:"; a blank field is no limit, a date that is
// no date is said and keeps the page. The other imports have no range.
TEST_F(ArchivImportTest, TheRateListImportsTakeTheValidityRangeTyped)
{
    for (const int druh : {S::kDruhText, S::kDruhVymena, S::kDruhObnova})
        EXPECT_EQ(GetDlgItem(pruvodce(druh).get(), S::kIdPlatnost), nullptr) << druh;
    EXPECT_NE(GetDlgItem(pruvodce(S::kDruhDbf).get(), S::kIdPlatiOd), nullptr);

    const std::unique_ptr<P> pruvodceKurzu = pruvodce(S::kDruhKurzy);
    P& sheet = *pruvodceKurzu;
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget*) {
            EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&sheet, S::kIdPlatiOdPopis))->text(),
                      QStringLiteral("Platí od:"));
            EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&sheet, S::kIdPlatiDoPopis))->text(),
                      QStringLiteral("Platí do:"));
            auto* od = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, S::kIdPlatiOd));
            auto* po = qobject_cast<QLineEdit*>(GetDlgItem(&sheet, S::kIdPlatiDo));
            ASSERT_TRUE(od && po && od->isVisible() && po->isVisible());
            soubor(&sheet)->setFocus();
            QTest::keyClicks(soubor(&sheet), QStringLiteral("/data/KV032010.TXT"));
            QTest::keyClick(soubor(&sheet), Qt::Key_Tab);
            QTest::keyClicks(od, QStringLiteral("32.13.2010"));
            ASSERT_NO_FATAL_FAILURE(klik(sheet.button(QWizard::FinishButton)));
            // Said, and the clerk is back in the field.
            EXPECT_EQ(zprava, platform::tr(6990));
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.focusWidget(), od);
            QTest::keyClicks(od, QStringLiteral("1.3.2010"));
            ASSERT_NO_FATAL_FAILURE(klik(sheet.button(QWizard::FinishButton)));
        })
        .then(readMessage(zprava));
    EXPECT_EQ(sheet.exec(), P::kDokonceno);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(sheet.GetImportPage()->GetSoubor(), QStringLiteral("/data/KV032010.TXT"));
    const COleDateTime od = sheet.GetImportPage()->GetPlatiOd();
    ASSERT_EQ(od.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(od.GetYear(), 2010);
    EXPECT_EQ(od.GetMonth(), 3);
    EXPECT_EQ(od.GetDay(), 1);
    // The blank "Platí do:" sets no end.
    EXPECT_NE(sheet.GetImportPage()->GetPlatiDo().GetStatus(), COleDateTime::valid);
}
