#include "ObnovaZPrihlaseni.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CZulpasCommandLineInfo.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/NewDataSet.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiArchivacePsh.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/ObsahDatabaze.h"
#include "support/ZaznamZruseni.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QWizard>
#include <functional>
#include <optional>
#include <zip.h>

namespace {

const QString kArchivaceNeuspela =
    QStringLiteral("Archivace byla neúspěšná,\nzáložní soubor nelze použít!");

// The only entry of the zip archive written to `cil`; false when the archive holds another
// number of entries or the entry cannot be read whole.
bool archivPolozkaDoSouboru(const QString& archiv, const QString& cil)
{
    int chyba = 0;
    zip_t* zip =
        zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    if (!zip)
        return false;
    bool ok = zip_get_num_entries(zip, 0) == 1;
    zip_file_t* polozka = ok ? zip_fopen_index(zip, 0, 0) : nullptr;
    QFile soubor(cil);
    ok = polozka && soubor.open(QIODevice::WriteOnly);
    char buffer[1 << 16];
    zip_int64_t precteno = 0;
    while (ok && (precteno = zip_fread(polozka, buffer, sizeof buffer)) > 0)
        ok = soubor.write(buffer, precteno) == precteno;
    ok = ok && precteno == 0;
    if (polozka)
        ok = zip_fclose(polozka) == 0 && ok;
    zip_discard(zip);
    return ok;
}

// Everything in a folder, hidden entries too; the lock file of a run is named without the run's
// id, which each login takes anew.
QStringList obsahSlozky(const QString& slozka)
{
    static const QRegularExpression kZamekBehu(QStringLiteral("-[0-9A-Fa-f-]{36}\\.lock$"));
    QStringList nazvy = QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    for (QString& nazev : nazvy)
        nazev.replace(kZamekBehu, QStringLiteral("-<run>.lock"));
    return nazvy;
}

QStringList archivPrijmeni(const QString& databaze)
{
    QStringList prijmeni;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("archiv-test"));
        db.setDatabaseName(databaze);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT prijmeni FROM PRAC ORDER BY prijmeni"));
            while (query.next())
                prijmeni.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("archiv-test"));
    return prijmeni;
}

// The archive page of a sheet, while it shows: archived once into the folder it offers, which
// is `slozka`, with the disk target (a screenshot under `snimekNazev` when one is named), by
// Next. True while the page shows.
bool archivovatNaStrance(urednik::Ruce& ruce, QWizard* sheet, CUiArchivVyplat1Ppg* stranka,
                         const QString& slozka, bool& archivovano, const QString& snimekNazev = {})
{
    if (!stranka || sheet->currentPage() != stranka)
        return false;
    if (!archivovano) {
        archivovano = true;
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdSlozka));
        EXPECT_TRUE(pole && pole->text() == slozka);
        EXPECT_EQ(stranka->GetCil(), CUiArchivVyplat1Ppg::kCilDisk);
        if (!snimekNazev.isEmpty())
            urednik::snimek(sheet, snimekNazev);
        ruce.stisknout(sheet->button(QWizard::NextButton));
    }
    return true;
}

// "Nearchivovat" chosen on the sheet's archive page and Next pressed, as a clerk who keeps no
// archive there.
void nearchivovat(urednik::Ruce& ruce, QWizard* sheet)
{
    QAbstractButton* nearchivovat = urednik::tlacitko(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat);
    if (!nearchivovat->isChecked())
        QTest::mouseClick(nearchivovat, Qt::LeftButton, {}, QPoint(6, nearchivovat->height() / 2));
    ruce.stisknout(sheet->button(QWizard::NextButton));
}

// The definitions of a database's objects (kind, name and statement), sorted; the engine's own
// tables are left out.
QStringList schemaDatabaze(const QString& databaze)
{
    QStringList objekty;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema-test"));
        db.setDatabaseName(databaze);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT type || '|' || name || '|' || ifnull(sql, '') FROM "
                                      "sqlite_master WHERE name NOT LIKE 'sqlite%'"));
            while (query.next())
                objekty.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema-test"));
    objekty.sort();
    return objekty;
}

// A stranger's change of a table's definition: the table made again from its statement as
// `upravit` changes it, with its rows, under its name (its indexes go with the old one).
QStringList cizi_prestavba(const QString& databaze, const QString& tabulka,
                           const std::function<QString(QString)>& upravit)
{
    QString sql;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prestavba"));
        db.setDatabaseName(databaze);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(
                QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(tabulka));
            if (query.next())
                sql = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prestavba"));
    const QString nova = tabulka + QStringLiteral("_cizi");
    return {QStringLiteral("PRAGMA legacy_alter_table = ON"),
            upravit(sql).replace(QStringLiteral("CREATE TABLE [%1]").arg(tabulka),
                                 QStringLiteral("CREATE TABLE [%1]").arg(nova)),
            QStringLiteral("INSERT INTO [%1] SELECT * FROM [%2]").arg(nova, tabulka),
            QStringLiteral("DROP TABLE [%1]").arg(tabulka),
            QStringLiteral("ALTER TABLE [%1] RENAME TO [%2]").arg(nova, tabulka)};
}

// A stranger's archive: the database of a real archive of the program, changed by the
// statements, zipped again under the entry's name into `cil`.
bool cizi_archiv(const QString& archiv, const QString& cil, const QString& jmeno,
                 const QStringList& prikazy)
{
    const QString databaze = cil + QStringLiteral(".db");
    QFile::remove(databaze);
    if (!archivPolozkaDoSouboru(archiv, databaze))
        return false;
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cizi-archiv"));
        db.setDatabaseName(databaze);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& prikaz : prikazy) {
            if (!query.exec(prikaz)) {
                ADD_FAILURE() << prikaz.toStdString() << ": "
                              << query.lastError().text().toStdString();
                ok = false;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cizi-archiv"));
    QFile::remove(cil);
    int chyba = 0;
    zip_t* zip = zip_open(QFile::encodeName(cil).constData(), ZIP_CREATE | ZIP_EXCL, &chyba);
    if (!ok || !zip)
        return false;
    zip_source_t* zdroj = zip_source_file(zip, QFile::encodeName(databaze).constData(), 0, 0);
    ok = zdroj && zip_file_add(zip, jmeno.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8) >= 0;
    if (!ok && zdroj)
        zip_source_free(zdroj);
    ok = zip_close(zip) == 0 && ok;
    QFile::remove(databaze);
    return ok;
}

// What strangers put into an archive's database that the program must not use: each changes a
// definition of the program's own objects or the engine's counters and statistics.
QList<std::pair<const char*, QStringList>> ciziDefinice(const QString& databaze)
{
    const auto predPoslednim = [](const QString& pridat) {
        return [pridat](const QString& sql) -> QString {
            return sql.left(sql.lastIndexOf(u')')) + pridat + u')';
        };
    };
    return {
        {"PRAC with a unique key that replaces the employee it meets",
         cizi_prestavba(databaze, QStringLiteral("PRAC"),
                        predPoslednim(QStringLiteral(", UNIQUE ([firma_id], [prijmeni]) ON "
                                                     "CONFLICT REPLACE")))},
        {"PRAC with a check",
         cizi_prestavba(databaze, QStringLiteral("PRAC"),
                        predPoslednim(QStringLiteral(", CHECK (length([prijmeni]) < 10)")))},
        {"PRAC with a generated column",
         {QStringLiteral("ALTER TABLE PRAC ADD COLUMN cizi_vypocet INT GENERATED ALWAYS AS "
                         "(ppracovnik_id * 2) VIRTUAL")}},
        {"DAN without a row id", cizi_prestavba(databaze, QStringLiteral("DAN"),
                                                [](const QString& sql) -> QString {
                                                    return sql + QStringLiteral(" WITHOUT ROWID");
                                                })},
        {"VYBERFIRMY re-declared with a forged firm",
         {QStringLiteral("DROP VIEW VYBERFIRMY"),
          QStringLiteral("CREATE VIEW VYBERFIRMY AS SELECT ffirma_id, firnazev, NULL AS nazev, "
                         "NULL AS dic, NULL AS misto, NULL AS org_id, NULL AS ico_kod FROM FIRMA "
                         "UNION ALL SELECT 99, 'Podvržená', NULL, NULL, NULL, NULL, NULL")}},
        {"a unique index under the program's index name",
         {QStringLiteral("DROP INDEX XIF1PRAC"),
          QStringLiteral("CREATE UNIQUE INDEX XIF1PRAC ON PRAC (firma_id, prijmeni)")}},
        {"a unique index under a name that upper-cases to the program's",
         {QStringLiteral("CREATE UNIQUE INDEX \"XıF1PRAC\" ON PRAC (prijmeni, jmeno)")}},
        {"a plain unique index",
         {QStringLiteral("CREATE UNIQUE INDEX cizi_jedinecny ON PRAC (prijmeni, ppracovnik_id)")}},
        {"sqlite_sequence at its maximum",
         {QStringLiteral("UPDATE sqlite_sequence SET seq = 9223372036854775807")}},
        {"forged sqlite_stat1 rows",
         {QStringLiteral("ANALYZE"),
          QStringLiteral("UPDATE sqlite_stat1 SET stat = '1000000 1000000'")}},
    };
}

} // namespace

class ArchivaceOknoTest : public UrednikTest
{
protected:
    // The archive command chosen, its sheet closed by Finish as it opens.
    void archivovatDokoncenim()
    {
        m_ruce->odpoved = [this](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivacePsh*>(modalni);
            if (!sheet || !sheet->isVisible())
                return false;
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        zvolit(CZulpas40Doc::kPrikazArchivace);
    }

    // The data set archived from the menu into `slozka`, made its archive folder, by the
    // sheet's Finish; `archiv` gets the archive's path.
    void archivovatZMenu(const QString& slozka, QString& archiv)
    {
        ASSERT_TRUE(QDir().mkpath(slozka));
        doc().GetRegData()->SetDatabaseArchiv(slozka);
        archivovatDokoncenim();
        vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
        archiv = QDir(slozka).filePath(QStringLiteral("20100100.ZUW"));
        ASSERT_TRUE(QFile::exists(archiv)) << m_zpravy.join(u'|').toStdString();
    }

    // The data set archived from the menu into the folder "archiv": the archive's path and
    // every row the data set held.
    void archivovatSadu(QString& archiv, QStringList& archivovano)
    {
        ASSERT_NO_FATAL_FAILURE(archivovatZMenu(m_folder.file("archiv"), archiv));
        archivovano = obsahDatabaze(doc().GetRegData()->GetDatabaseName());
        ASSERT_FALSE(archivovano.isEmpty());
    }

    // "Konec": the program ends.
    void ukoncit()
    {
        zvolit(57665);
        vyckat([this] { return !okno()->isVisible(); });
        m_instance.reset();
    }

    // The program started again on the clerk's data set, whose login form the road answers; the
    // road ends logged in to the restored firm, the program having said nothing but that the
    // data were restored from `archiv`.
    void spustitSObnovou(urednik::ObnovaZPrihlaseni& obnova, const QString& archiv)
    {
        m_zpravy.clear();
        m_ruce->odpoved = [&obnova](QWidget* w) { return obnova(w); };
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), m_prihlaseny, QStringLiteral("/data"),
                              QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        vyckat(
            [&] {
                return obnova.Hotovo() && CBoCasovyStav::ProgramovyStav()->GetFirmaId() == m_firma;
            },
            30000);
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(obnova.Hotovo());
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                        QDir::toNativeSeparators(archiv)});
        QString chyba;
        ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
        EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    }

    // The login of the restored firm Pila, as the clerk types it.
    void prihlasitPilu(CUiKLoginDlg* login)
    {
        urednik::vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Pila"));
        urednik::psat(login, CUiKLoginDlg::kIdJmeno, m_prihlaseny);
        urednik::psat(login, CUiKLoginDlg::kIdHeslo, m_hesloPrihlaseneho);
        m_ruce->stisknout(urednik::tlacitko(login, CUiKLoginDlg::kIdOk));
    }

    // "Obnovení dat z archivu..." from the menu: no archive first, the archive typed, "Obnovit";
    // the messages the restore gave.
    QStringList obnovitZMenu(const QString& archiv)
    {
        bool obnoveno = false;
        m_zpravy.clear();
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
            if (!sheet || !sheet->isVisible() || obnoveno)
                return false;
            if (sheet->currentPage() == sheet->GetArchivPage()) {
                // The page shows on a closed data set, which its Next opens again.
                EXPECT_FALSE(doc().GetLogin()->IsPripojeno());
                nearchivovat(*m_ruce, sheet);
                return true;
            }
            if (sheet->currentPage() != sheet->GetImportPage())
                return false;
            EXPECT_TRUE(doc().GetLogin()->IsPripojeno());
            EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
            obnoveno = true;
            urednik::psat(sheet, CUiArchivImport2Ppg::kIdSoubor, archiv);
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        zvolit(CZulpas40Doc::kPrikazObnova);
        vyckat(
            [&] { return obnoveno && !m_zpravy.isEmpty() && !QApplication::activeModalWidget(); },
            15000);
        m_ruce->odpoved = nullptr;
        return m_zpravy;
    }
};

TEST_F(ArchivaceOknoTest, TheClerkArchivesTheDataSetFromTheMenuIntoTheFolderHeConfirms)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(QString());
    // The employee the clerk works on is closed before the data set is.
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    int listu = 0;
    m_ruce->odpoved = [&](QWidget* modalni) {
        // The folder picker of "...": the clerk types the folder and confirms it.
        if (auto* vyber = dynamic_cast<QFileDialog*>(modalni)) {
            EXPECT_EQ(vyber->windowTitle(), QStringLiteral("Adresář pro archivaci"));
            m_ruce->zadatCestu(vyber, slozka);
            return true;
        }
        auto* sheet = dynamic_cast<CUiArchivacePsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        ++listu;
        EXPECT_EQ(sheet->button(QWizard::FinishButton)->text(), QStringLiteral("Archivovat"));
        // The archive command cannot skip the archive; the disk offers no split over media.
        EXPECT_FALSE(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat)->isVisible());
        EXPECT_FALSE(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdRozdelit)->isVisible());
        // A data set registered without an archive folder offers the folder of its database;
        // the clerk clears it, and Finish without a folder keeps the sheet (the message box is
        // confirmed by the hands).
        if (listu == 1) {
            EXPECT_EQ(
                QDir(sheet->GetArchivPage()->GetSlozka()).absolutePath(),
                QFileInfo(doc().GetData<CDaoZulpasDataZaklad>().GetSettings()->GetDatabaseName())
                    .absolutePath());
            auto* pole =
                qobject_cast<QLineEdit*>(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdSlozka));
            pole->setFocus();
            pole->selectAll();
            QTest::keyClick(pole, Qt::Key_Delete);
            EXPECT_TRUE(sheet->GetArchivPage()->GetSlozka().isEmpty());
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        }
        if (sheet->GetArchivPage()->GetSlozka().isEmpty()) {
            m_ruce->stisknout(urednik::tlacitko(sheet, CUiArchivVyplat1Ppg::kIdProchazet));
            return true;
        }
        EXPECT_EQ(QDir(sheet->GetArchivPage()->GetSlozka()).absolutePath(),
                  QDir(slozka).absolutePath());
        urednik::snimek(sheet, QStringLiteral("archivace"));
        m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazArchivace);
    vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral("Není zadaný adresář pro archivaci!")});

    // The period in use is January 2010: year, month and the running number 00.
    const QString archiv = QDir(slozka).filePath(QStringLiteral("20100100.ZUW"));
    ASSERT_EQ(m_zpravy, QStringList{QStringLiteral("Aktuální data byla archivována do souboru:\n") +
                                    QDir::toNativeSeparators(archiv)});
    const QString rozbaleno = m_folder.file("rozbaleno.db");
    // The program's data set keeps its accounts in the database: the archive holds it alone.
    ASSERT_TRUE(archivPolozkaDoSouboru(archiv, rozbaleno));
    EXPECT_EQ(
        archivPrijmeni(rozbaleno),
        (QStringList{QStringLiteral("Absolon"), QStringLiteral("Bílý"), QStringLiteral("Černý")}));
    // Nothing but the archive is left in the folder.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("20100100.ZUW")});

    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    // The data set is open again on the same firm, and the clerk goes on working.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    QString chyba;
    ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

// The sheet shows on a closed data set (the employee, stored, closed before it); its Cancel
// archives nothing and opens the firm again on the clerk's list of employees.
TEST_F(ArchivaceOknoTest, ACancelledSheetArchivesNothingAndOpensTheFirmAgainOnTheEmployeeList)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    int listu = 0;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivacePsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        ++listu;
        EXPECT_EQ(sheet->GetArchivPage()->GetSlozka(), slozka);
        EXPECT_FALSE(doc().GetLogin()->IsPripojeno());
        EXPECT_FALSE(stroj().IsOtevren());
        m_ruce->stisknout(sheet->button(QWizard::CancelButton));
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazArchivace);
    vyckat([&] { return listu == 1 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(listu, 1);
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(doc().GetLogin()->IsPripojeno());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

// The pay-out sheet's archive page shows on a closed data set and every way on opens it again
// with the firm the run's alone: "Nearchivovat" and Next reach the pay-out page on open data,
// Back closes it again, and so twice over; Cancel on the page opens the firm again on the
// clerk's list of employees, held by nobody.
TEST_F(ArchivaceOknoTest, ThePayOutSheetsArchivePageClosesTheDataSetAndEveryWayOnOpensIt)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    QStringList videno;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        const bool naArchivu = sheet->currentPage() == sheet->GetArchivPage();
        const QString stranka = naArchivu ? QStringLiteral("archiv") : QStringLiteral("vyplata");
        if (!videno.isEmpty() && videno.last().startsWith(stranka))
            return true; // the press queued on this page is still on its way
        const bool otevreno = doc().GetLogin()->IsPripojeno();
        const bool drzi =
            CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni);
        videno << stranka + (otevreno ? QStringLiteral(" otevreno") : QStringLiteral(" zavreno")) +
                      (drzi ? QStringLiteral(" drzi") : QString());
        if (!naArchivu)
            m_ruce->stisknout(sheet->button(QWizard::BackButton));
        else if (videno.size() == 5)
            m_ruce->stisknout(sheet->button(QWizard::CancelButton));
        else
            nearchivovat(*m_ruce, sheet);
        return true;
    };
    zvolit(44042);
    vyckat([&] { return videno.size() == 5 && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(videno, (QStringList{
                          QStringLiteral("archiv zavreno"), QStringLiteral("vyplata otevreno drzi"),
                          QStringLiteral("archiv zavreno"), QStringLiteral("vyplata otevreno drzi"),
                          QStringLiteral("archiv zavreno")}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(doc().GetLogin()->IsPripojeno());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
}

// A data set that cannot be opened again when the clerk leaves the archive page (its file
// spoilt meanwhile): the clerk is told, the sheet ends before its pay-out page, nothing is paid
// out, and the login form asks him to log in anew, which, the file whole again, opens the firm.
TEST_F(ArchivaceOknoTest, ADataSetThatCannotBeOpenedAgainEndsTheSheetAndTheClerkLogsInAnew)
{
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QString odlozena = m_folder.file("odlozena.db");
    const CAoObdobi leden = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    const QString neotevreno =
        QStringLiteral("Data se nepodařilo znovu otevřít, přihlaste se prosím znovu.");
    bool zkazeno = false;
    bool prihlaseno = false;
    // The file is whole again once the clerk has been told, before the login asks for it.
    m_instance->SetMessageHook([&](const QString& text) {
        m_zpravy.append(text);
        if (text == neotevreno && QFile::exists(odlozena)) {
            EXPECT_TRUE(QFile::remove(databaze));
            EXPECT_TRUE(QFile::rename(odlozena, databaze));
        }
    });
    m_ruce->odpoved = [&](QWidget* modalni) {
        if (auto* login = dynamic_cast<CUiKLoginDlg*>(modalni)) {
            if (prihlaseno || !login->isVisible())
                return true;
            prihlaseno = true;
            urednik::psat(login, CUiKLoginDlg::kIdJmeno, m_prihlaseny);
            urednik::psat(login, CUiKLoginDlg::kIdHeslo, m_hesloPrihlaseneho);
            m_ruce->stisknout(urednik::tlacitko(login, CUiKLoginDlg::kIdOk));
            return true;
        }
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        if (sheet->currentPage() != sheet->GetArchivPage()) {
            ADD_FAILURE() << "the pay-out page shown on a closed data set";
            m_ruce->zamitnout(sheet);
            return true;
        }
        if (!zkazeno) {
            zkazeno = true;
            EXPECT_FALSE(doc().GetLogin()->IsPripojeno());
            EXPECT_TRUE(QFile::rename(databaze, odlozena));
            QFile soubor(databaze);
            EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
            soubor.write(QByteArray(8192, 'x'));
            soubor.close();
            nearchivovat(*m_ruce, sheet);
        }
        return true;
    };
    zvolit(44042);
    vyckat(
        [&] {
            return prihlaseno && !QApplication::activeModalWidget() &&
                   CBoCasovyStav::ProgramovyStav()->GetFirmaId() == m_firma;
        },
        20000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(prihlaseno);
    EXPECT_TRUE(m_zpravy.contains(neotevreno)) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), leden);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().GetDatumVyuctRef(leden).GetStatus(),
              COleDateTime::null);
    QString chyba;
    ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    // The data layer reported the spoilt file as it found it.
    ASSERT_FALSE(m_handler.errors.empty());
    EXPECT_TRUE(m_handler.errors.front().errorText.contains(QStringLiteral("not a database")));
    m_handler.errors.clear();
}

// A data set the database administrator archives: the archive command says whose it is, and
// that no archive was made; the data set stays open on the firm with the employee in work.
TEST_F(ArchivaceOknoTest, TheArchiveCommandOnAnAdministratorsDataSetSaysSoAndThatItFailed)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    // The data set registered as the Oracle kind (the other kind the administrator archives
    // reads this file through ODBC, which it is not).
    doc().GetRegData()->SetDatabaseProvider(6);
    archivovatDokoncenim();
    vyckat([&] { return m_zpravy.size() == 2 && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(m_zpravy,
              (QStringList{QStringLiteral("Pro archivaci/obnovení dat použijte <Oracle Enterprise "
                                          "Manager>, popřípadě kontaktujte Vašeho databázového "
                                          "administrátora."),
                           kArchivaceNeuspela}));
    EXPECT_TRUE(obsahSlozky(slozka).isEmpty()) << obsahSlozky(slozka).join(u'|').toStdString();
    EXPECT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    doc().GetRegData()->SetDatabaseProvider(1);
}

// The archive the clerk made is restored from the menu: the wage he typed afterwards is gone
// and the data set holds again, row for row, what the archive command packed.
TEST_F(ArchivaceOknoTest, TheClerkRestoresTheArchiveAndGetsTheArchivedDataBack)
{
    const QString slozka = m_folder.file("archiv");
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    QString archiv;
    ASSERT_NO_FATAL_FAILURE(archivovatZMenu(slozka, archiv));
    const QStringList archivovano = obsahDatabaze(databaze);
    ASSERT_FALSE(archivovano.isEmpty());

    // The clerk goes on working: Absolon's salary is typed and stored when the restore asks
    // to leave his form.
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    m_zpravy.clear();
    QStringList stranky;
    m_ruce->odpoved = [&](QWidget* modalni) {
        if (auto* dialog = dynamic_cast<QFileDialog*>(modalni)) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vyberte soubor pro Obnovení dat"));
            EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(slozka).absolutePath());
            m_ruce->zadatCestu(dialog, archiv);
            return true;
        }
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        QWizardPage* stranka = sheet->currentPage();
        if (stranka == sheet->GetArchivPage()) {
            if (!stranky.contains(QStringLiteral("archiv"))) {
                stranky.append(QStringLiteral("archiv"));
                urednik::snimek(sheet, QStringLiteral("obnova-archiv"));
                // No archive this time: the folder is not asked for.
                QAbstractButton* nearchivovat =
                    urednik::tlacitko(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat);
                QTest::mouseClick(nearchivovat, Qt::LeftButton, {},
                                  QPoint(6, nearchivovat->height() / 2));
                m_ruce->pozdeji([this, sheet] {
                    EXPECT_FALSE(GetDlgItem(sheet, CUiArchivVyplat1Ppg::kIdSlozka)->isVisible());
                    m_ruce->stisknout(sheet->button(QWizard::NextButton));
                });
            }
            return true;
        }
        if (stranka != sheet->GetImportPage())
            return false;
        CUiArchivImport2Ppg* soubor = sheet->GetImportPage();
        if (soubor->GetSoubor().isEmpty()) {
            if (!stranky.contains(QStringLiteral("soubor"))) {
                stranky.append(QStringLiteral("soubor"));
                EXPECT_FALSE(sheet->button(QWizard::FinishButton)->isEnabled());
                EXPECT_EQ(sheet->button(QWizard::FinishButton)->text(), QStringLiteral("Obnovit"));
                m_ruce->stisknout(urednik::tlacitko(sheet, CUiArchivImport2Ppg::kIdProchazet));
            }
            return true;
        }
        EXPECT_EQ(soubor->GetSoubor(), archiv);
        urednik::snimek(sheet, QStringLiteral("obnova-soubor"));
        m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazObnova);
    vyckat([&] { return stranky.size() == 2 && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(stranky, (QStringList{QStringLiteral("archiv"), QStringLiteral("soubor")}));
    // The restore ends by saying what it did.
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                    QDir::toNativeSeparators(archiv)});
    // No archive was made on the way.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("20100100.ZUW")});

    EXPECT_EQ(obsahDatabaze(databaze), archivovano);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    QString chyba;
    ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

// "Výplata vyúčtování..." from its menu entry: the clerk archives on the sheet's archive page
// into the data set's archive folder, then pays out. The archive holds the data set as it was
// before the settlement; the settlement runs after it, under the firm's exclusive hold taken
// again once the data set was open again.
TEST_F(ArchivaceOknoTest, TheClerkArchivesOnThePayOutSheetAndThenPaysOut)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const CAoObdobi leden = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    bool archivovano = false;
    bool vyplaceno = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        if (archivovatNaStrance(*m_ruce, sheet, sheet->GetArchivPage(), slozka, archivovano,
                                QStringLiteral("vyplata-archivace")))
            return true;
        if (!vyplaceno && sheet->currentPage() == sheet->GetVyplataPage()) {
            vyplaceno = true;
            auto* provest = qobject_cast<QRadioButton*>(
                GetDlgItem(sheet->GetVyplataPage(), CUiArchivVyplat2Ppg::kIdProvest));
            QTest::mouseClick(provest, Qt::LeftButton, {}, QPoint(6, provest->height() / 2));
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        }
        return true;
    };
    zvolit(44042);
    vyckat(
        [&] {
            return vyplaceno && !QApplication::activeModalWidget() &&
                   CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() == leden.GetNext();
        },
        20000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // The period in use was January 2010 when the archive was made.
    const QString archiv = QDir(slozka).filePath(QStringLiteral("20100100.ZUW"));
    ASSERT_EQ(m_zpravy,
              (QStringList{QStringLiteral("Aktuální data byla archivována do souboru:\n") +
                               QDir::toNativeSeparators(archiv),
                           QStringLiteral("Výplata za období 1/2010 je provedena, zpracovává se "
                                          "období 2/2010.")}));
    const QString rozbaleno = m_folder.file("rozbaleno.db");
    ASSERT_TRUE(archivPolozkaDoSouboru(archiv, rozbaleno));
    const QString vyuctovano =
        QStringLiteral("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=%1 AND vyuct IS NOT NULL")
            .arg(m_firma);
    const QString pocitany =
        QStringLiteral("SELECT pocitanymes FROM STAV_KONFIG WHERE firma_id=%1").arg(m_firma);
    // The archive: January not settled yet, the firm still in it.
    EXPECT_EQ(SideConnection(rozbaleno).value(vyuctovano).toInt(), 0);
    EXPECT_EQ(SideConnection(rozbaleno).value(pocitany).toInt(), 1);
    // The data set: January settled on the sheet's date, the firm in February.
    EXPECT_EQ(SideConnection(databaze).value(vyuctovano).toInt(), 1);
    EXPECT_EQ(SideConnection(databaze).value(pocitany).toInt(), 2);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().GetDatumVyuctRef(leden).GetStatus(),
              COleDateTime::valid);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
}

// The archive goes under its window: the bar moves from its start to its end, and a Cancel
// pressed on the way (in the copy of the database, in the packing) leaves no file in the archive
// folder nor beside the database, the data set as it was and open again on the firm.
TEST_F(ArchivaceOknoTest, TheArchivesWindowMovesToItsEndAndItsCancelLeavesNoArchive)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QString slozkaDatabaze = QFileInfo(databaze).absolutePath();
    const QStringList puvodni = obsahDatabaze(databaze);
    const QStringList vedleDatabaze = obsahSlozky(slozkaDatabaze);
    QStringList prubeh;
    int zrusitPo = 0;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, zrusitPo); });
    const auto archivovat = [&] {
        prubeh.clear();
        m_zpravy.clear();
        archivovatDokoncenim();
        vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
        m_ruce->odpoved = nullptr;
    };
    // The bar has a thousand steps: 1 stops at the first poll, 200 in the copy of the database
    // (its first 450 steps), 700 in the packing.
    for (const int k : {1, 200, 700}) {
        SCOPED_TRACE(k);
        zrusitPo = k;
        archivovat();
        EXPECT_EQ(m_zpravy, QStringList{kArchivaceNeuspela});
        ASSERT_FALSE(prubeh.isEmpty());
        EXPECT_EQ(prubeh.first(), QStringLiteral("create 5023 "));
        EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 1000")));
        // Stopped at the poll that saw the press: nothing asked after it.
        EXPECT_EQ(prubeh.last(), QStringLiteral("cancel"));
        EXPECT_EQ(prubeh.count(QStringLiteral("cancel")), 1);
        const qsizetype kroku = prubeh.count(QStringLiteral("step"));
        EXPECT_GE(kroku, k);
        EXPECT_LT(kroku, 1000);
        EXPECT_TRUE(obsahSlozky(slozka).isEmpty()) << obsahSlozky(slozka).join(u'|').toStdString();
        EXPECT_EQ(obsahSlozky(slozkaDatabaze), vedleDatabaze);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    }
    EXPECT_EQ(obsahDatabaze(databaze), puvodni);

    // Not cancelled: the bar reaches its end and the archive holds the data set.
    zrusitPo = 0;
    archivovat();
    const QString archiv = QDir(slozka).filePath(QStringLiteral("20100100.ZUW"));
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Aktuální data byla archivována do souboru:\n") +
                                    QDir::toNativeSeparators(archiv)});
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 1000);
    EXPECT_FALSE(prubeh.contains(QStringLiteral("cancel")));
    const QString rozbaleno = m_folder.file("rozbaleno.db");
    ASSERT_TRUE(archivPolozkaDoSouboru(archiv, rozbaleno));
    EXPECT_EQ(archivPrijmeni(rozbaleno), archivPrijmeni(databaze));
}

// The restore goes under its window: the bar moves from its start to its end, and a Cancel
// pressed on the way (in the unpacking, the check of the database, the copy of its tables)
// leaves the data set as it was, with no file of the restore beside it.
TEST_F(ArchivaceOknoTest, TheRestoresWindowMovesToItsEndAndItsCancelLeavesTheDataSetAsItWas)
{
    QString archiv;
    QStringList archivovano;
    ASSERT_NO_FATAL_FAILURE(archivovatSadu(archiv, archivovano));
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QString slozkaDatabaze = QFileInfo(databaze).absolutePath();
    // The clerk goes on working: Absolon's salary is stored when the restore asks to leave his
    // form, whether the restore then goes through or not.
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    QStringList prubeh;
    int zrusitPo = 0;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, zrusitPo); });
    QStringList pred;
    QStringList vedleDatabaze;
    // The bar has a thousand steps: the unpacking takes the first 350 of them, the check of the
    // database up to 500, the copy of its tables up to 950.
    for (const int k : {100, 450, 700}) {
        SCOPED_TRACE(k);
        zrusitPo = k;
        prubeh.clear();
        EXPECT_EQ(obnovitZMenu(archiv),
                  QStringList{QStringLiteral(
                      "Obnovení dat z archivu bylo zrušeno. Data zůstala beze změny.")});
        ASSERT_FALSE(prubeh.isEmpty());
        EXPECT_EQ(prubeh.first(), QStringLiteral("create 5387 "));
        EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 1000")));
        EXPECT_EQ(prubeh.last(), QStringLiteral("cancel"));
        const qsizetype kroku = prubeh.count(QStringLiteral("step"));
        EXPECT_GE(kroku, k);
        EXPECT_LT(kroku, 1000);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        if (pred.isEmpty()) {
            // The salary stored on the way is still there: nothing was restored.
            pred = obsahDatabaze(databaze);
            vedleDatabaze = obsahSlozky(slozkaDatabaze);
            EXPECT_NE(pred, archivovano);
        }
        EXPECT_EQ(obsahDatabaze(databaze), pred);
        EXPECT_EQ(obsahSlozky(slozkaDatabaze), vedleDatabaze);
    }

    // Not cancelled: the bar reaches its end and the data set is the archived one.
    zrusitPo = 0;
    prubeh.clear();
    EXPECT_EQ(obnovitZMenu(archiv), QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                                QDir::toNativeSeparators(archiv)});
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 1000);
    EXPECT_FALSE(prubeh.contains(QStringLiteral("cancel")));
    EXPECT_EQ(obsahDatabaze(databaze), archivovano);
}

// The archive page of the restore sheet archives before the restore, and a file that is no
// archive of a data set restores nothing: said, and the data set stays as it was, open.
TEST_F(ArchivaceOknoTest, TheRestoreSheetArchivesFirstAndABrokenArchiveLeavesTheDataSet)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QString rozbity = m_folder.file("rozbity.ZUW");
    {
        QFile soubor(rozbity);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("PK\x03\x04 no archive");
    }
    const QStringList puvodni = obsahDatabaze(databaze);
    bool archivovano = false;
    bool zadano = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        if (archivovatNaStrance(*m_ruce, sheet, sheet->GetArchivPage(), slozka, archivovano))
            return true;
        if (!zadano) {
            zadano = true;
            urednik::psat(sheet, CUiArchivImport2Ppg::kIdSoubor, rozbity);
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        }
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazObnova);
    vyckat([&] { return m_zpravy.size() == 2 && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    const QString archiv = QDir(slozka).filePath(QStringLiteral("20100100.ZUW"));
    ASSERT_EQ(m_zpravy,
              (QStringList{QStringLiteral("Aktuální data byla archivována do souboru:\n") +
                               QDir::toNativeSeparators(archiv),
                           QStringLiteral("Obnovení databáze bylo neúspěšné,\ndatabázi není "
                                          "možno použít!")}));
    EXPECT_TRUE(QFile::exists(archiv));
    EXPECT_EQ(obsahDatabaze(databaze), puvodni);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

// A new data set has no firm to log in to: the login form restores an archive into it. The
// archive is made from the menu on the firm of three; the program is ended and started again,
// the clerk registers the new data set "NOVA" through "Nastavení..." and "Přidat SQLite",
// picks it, hears on OK that it has no firm and how to go on, restores the archive with
// "Obnovit z archivu..." (the sheet has no archive page: there is nothing to archive), is told
// that the data were restored, and logs in to the restored firm. Every table of the new data set
// then equals the archived one.
TEST_F(ArchivaceOknoTest, TheLoginFormRestoresAnArchiveIntoANewDataSetAndTheClerkLogsInToIt)
{
    QString archiv;
    QStringList archivovano;
    ASSERT_NO_FATAL_FAILURE(archivovatSadu(archiv, archivovano));
    ukoncit();

    const QString novaDb = m_folder.file(QStringLiteral("nova/zulpas.db"));
    urednik::ObnovaZPrihlaseni obnova(
        *m_ruce, QStringLiteral("NOVA"), novaDb, archiv, [this](CUiKLoginDlg* login) {
            EXPECT_FALSE(urednik::tlacitko(login, CUiKLoginDlg::kIdObnova)->isEnabled());
            prihlasitPilu(login);
        });
    // A data set with firms offers no restore before the login.
    obnova.naZacatku = [](CUiKLoginDlg* login) {
        EXPECT_FALSE(urednik::tlacitko(login, CUiKLoginDlg::kIdObnova)->isEnabled());
    };
    ASSERT_NO_FATAL_FAILURE(spustitSObnovou(obnova, archiv));
    EXPECT_TRUE(obnova.bezFirmy.contains(QStringLiteral("„Obnovit z archivu...“")))
        << obnova.bezFirmy.toStdString();
    EXPECT_FALSE(obnova.bezFirmy.contains(u'|')) << obnova.bezFirmy.toStdString();
    EXPECT_TRUE(obnova.obnovaNabidnuta);

    ASSERT_EQ(doc().GetRegData()->GetDatabaseName(), novaDb);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), QStringLiteral("Pila"));
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    // The program holds a data set registered so alone while it runs: read once it has ended.
    ukoncit();
    EXPECT_EQ(obsahDatabaze(novaDb), archivovano);
}

// A stranger's archive, restored from the menu: the data set gets the program's own schema with
// the archive's rows, whatever definitions the archive's database brought (the same objects
// as a new data set's, the rows as archived, the counters from the rows, no statistics). An
// archive whose table lacks a column, or whose values do not fit their columns, is refused
// with a message naming the table, and the data set stays as it was.
TEST_F(ArchivaceOknoTest, AStrangersArchiveIsRestoredFromTheMenuIntoTheProgramsOwnSchemaOnly)
{
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    QString archiv;
    QStringList archivovano;
    ASSERT_NO_FATAL_FAILURE(archivovatSadu(archiv, archivovano));
    const QString nova = m_folder.file("nova.db");
    CreateDataSetDatabase(nova);
    const QStringList vlastni = schemaDatabaze(nova);
    ASSERT_EQ(schemaDatabaze(databaze), vlastni);
    const QString jmeno = QFileInfo(databaze).fileName();
    const QString puvodni = m_folder.file("puvodni.db");
    ASSERT_TRUE(archivPolozkaDoSouboru(archiv, puvodni));

    int cislo = 0;
    for (const auto& [popis, prikazy] : ciziDefinice(puvodni)) {
        SCOPED_TRACE(popis);
        const QString cizi = m_folder.file(QStringLiteral("cizi%1.ZUW").arg(++cislo));
        ASSERT_TRUE(cizi_archiv(archiv, cizi, jmeno, prikazy));
        EXPECT_EQ(obnovitZMenu(cizi), QStringList{QStringLiteral("Data byla obnovena z "
                                                                 "archivu:\n") +
                                                  QDir::toNativeSeparators(cizi)});
        EXPECT_EQ(schemaDatabaze(databaze), vlastni);
        EXPECT_EQ(obsahDatabaze(databaze), archivovano);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    }

    const struct
    {
        const char* popis;
        QStringList prikazy;
        QString vDuvodu;
    } odmitnute[] = {
        {"a table lacking a column",
         {QStringLiteral("ALTER TABLE PRAC DROP COLUMN zap_puv_dnu")},
         QStringLiteral("tabulce PRAC chybí sloupec zap_puv_dnu, který data verze 10.00 mají")},
        // The archive's personal numbers became numbers (101, not "101"): the program keeps them
        // as texts.
        {"osobni_cislo declared INTEGER",
         cizi_prestavba(puvodni, QStringLiteral("PRAC"),
                        [](QString sql) -> QString {
                            return sql.replace(QStringLiteral("[osobni_cislo] VARCHAR(12)"),
                                               QStringLiteral("[osobni_cislo] INTEGER"));
                        }),
         QStringLiteral("data tabulky PRAC se nevejdou do jejích sloupců (osobni_cislo)")},
    };
    for (const auto& pripad : odmitnute) {
        SCOPED_TRACE(pripad.popis);
        const QStringList pred = obsahDatabaze(databaze);
        const QString cizi = m_folder.file(QStringLiteral("cizi%1.ZUW").arg(++cislo));
        ASSERT_TRUE(cizi_archiv(archiv, cizi, jmeno, pripad.prikazy));
        const QStringList zpravy = obnovitZMenu(cizi);
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_TRUE(zpravy[0].contains(pripad.vDuvodu)) << zpravy[0].toStdString();
        EXPECT_TRUE(zpravy[0].contains(QDir::toNativeSeparators(cizi))) << zpravy[0].toStdString();
        EXPECT_EQ(obsahDatabaze(databaze), pred);
        EXPECT_EQ(schemaDatabaze(databaze), vlastni);
    }
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

// The login form's road: a stranger's archive carrying all of these definitions at once is
// restored into a new data set, which then holds a new data set's objects with the archived
// rows, and the clerk logs in to the restored firm.
TEST_F(ArchivaceOknoTest, AStrangersArchiveRestoredFromTheLoginFormGetsTheProgramsOwnSchema)
{
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    QString archiv;
    QStringList archivovano;
    ASSERT_NO_FATAL_FAILURE(archivovatSadu(archiv, archivovano));
    const QString puvodni = m_folder.file("puvodni.db");
    ASSERT_TRUE(archivPolozkaDoSouboru(archiv, puvodni));
    // The indexes and counters first: the tables made again afterwards drop their indexes, and
    // a generated column would be copied with the rows.
    const auto definice = ciziDefinice(puvodni);
    QStringList prikazy;
    for (const int i : {9, 8, 7, 6, 5, 4, 3, 0, 1, 2})
        prikazy += definice[i].second;
    const QString cizi = m_folder.file(QStringLiteral("cizi.ZUW"));
    ASSERT_TRUE(cizi_archiv(archiv, cizi, QFileInfo(databaze).fileName(), prikazy));
    ukoncit();

    const QString novaDb = m_folder.file(QStringLiteral("nova/zulpas.db"));
    urednik::ObnovaZPrihlaseni obnova(*m_ruce, QStringLiteral("NOVA"), novaDb, cizi,
                                      [this](CUiKLoginDlg* login) { prihlasitPilu(login); });
    ASSERT_NO_FATAL_FAILURE(spustitSObnovou(obnova, cizi));
    ukoncit();
    const QString nova = m_folder.file("nova.db");
    CreateDataSetDatabase(nova);
    EXPECT_EQ(schemaDatabaze(novaDb), schemaDatabaze(nova));
    EXPECT_EQ(obsahDatabaze(novaDb), archivovano);
}

namespace {

// The data set of two firms: Pila, whose head "Vedoucí" and administrator "Správce" hold the
// administrator's function ("Správce" also the payroll clerk's), and Hora, made by the new-firm
// set-up with its own head "Vedoucí". "Správce" is either no user of Hora or one of its payroll
// clerks.
class ArchivaceDvouFiremTest : public ArchivaceOknoTest
{
protected:
    void zalozitDveFirmy(bool spravceUctenimVHore)
    {
        CDaoZulpasDataPrihlaseni& data = doc().GetData<CDaoZulpasDataPrihlaseni>();
        ASSERT_NO_FATAL_FAILURE(zalozitSpravce(m_firma, 0x06));
        doc().CloseFirma();
        InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("87654321"),
                      QStringLiteral("Hora"), QStringLiteral("Jihlava"), QStringLiteral("C 4321"),
                      0, 1, 1, m_rok, 1, m_rok);
        m_hora = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        ASSERT_NE(m_hora, m_firma);
        qint32 vedouciHory = 0;
        ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_hora, vedouciHory));
        ASSERT_EQ(doc().LoginFirma(m_hora, m_prihlaseny, m_hesloPrihlaseneho), 0);
        if (spravceUctenimVHore) {
            ASSERT_NO_FATAL_FAILURE(zalozitSpravce(m_hora, 0x02));
        }
        ASSERT_EQ(doc().LoginFirma(m_firma, m_prihlaseny, m_hesloPrihlaseneho), 0);
        ASSERT_TRUE(doc().NacistVyber());
    }

    // The login form the program shows again, on which the clerk chooses Pila and types his
    // name and password.
    void prihlasitDoPily(const QString& jmeno)
    {
        bool prihlaseno = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
            if (!login || !login->isVisible() || prihlaseno)
                return false;
            prihlaseno = true;
            urednik::vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Pila"));
            urednik::psat(login, CUiKLoginDlg::kIdJmeno, jmeno);
            urednik::psat(login, CUiKLoginDlg::kIdHeslo, m_hesloPrihlaseneho);
            m_ruce->stisknout(urednik::tlacitko(login, CUiKLoginDlg::kIdOk));
            return true;
        };
        doc().PrihlasitZnovu();
        vyckat([&] {
            return prihlaseno && !QApplication::activeModalWidget() &&
                   CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno() == jmeno;
        });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(), jmeno);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    }

    qint32 m_hora = 0;

private:
    // "Správce" with the rights byte, made as the users' administration makes a user while
    // the head is logged in to the firm.
    void zalozitSpravce(qint32 firma, quint8 funkce)
    {
        CDaoZulpasDataPrihlaseni& data = doc().GetData<CDaoZulpasDataPrihlaseni>();
        CDaoZulpasDataPrihlaseni::NovyUzivatel novy;
        novy.firma = firma;
        novy.jmeno = QStringLiteral("Správce");
        novy.funkce = funkce;
        qint32 id = 0;
        ASSERT_EQ(CBoZulSprava(data, *CBoCasovyStav::ProgramovyStav()).NovyUzivatel(novy, id),
                  CBoZulSprava::kPristupPlny);
        ASSERT_GT(id, 0);
        data.SetUzivatelHeslo(firma, id, CBoHesloUzivatele::Vytvorit(m_hesloPrihlaseneho));
    }
};

// Whether "Správce" is a payroll clerk of Hora, or no user there.
class ArchivaceSpravceJedneFirmyTest : public ArchivaceDvouFiremTest,
                                       public ::testing::WithParamInterface<bool>
{
};

} // namespace

// The archive would carry Hora's employees out and the restore would replace Hora's data: the
// administrator of Pila alone is refused both, told the firm he lacks the function in, and
// neither a sheet nor an archive is made; the data set and the folder stay as they were.
TEST_P(ArchivaceSpravceJedneFirmyTest, IsRefusedBothTheArchiveAndTheRestoreOfTheDataSet)
{
    ASSERT_NO_FATAL_FAILURE(zalozitDveFirmy(GetParam()));
    ASSERT_NO_FATAL_FAILURE(prihlasitDoPily(QStringLiteral("Správce")));
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QStringList predtim = obsahDatabaze(databaze);
    ASSERT_FALSE(predtim.isEmpty());
    const QString odmitnuti = QStringLiteral(
        "Archivace i obnovení dat se týkají všech firem datové sady: ve firmě „Hora“ nemáte "
        "funkci uživatele „Vedoucí“.");
    for (const int prikaz : {CZulpas40Doc::kPrikazArchivace, CZulpas40Doc::kPrikazObnova}) {
        SCOPED_TRACE(prikaz);
        m_zpravy.clear();
        bool sheet = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* wizard = dynamic_cast<QWizard*>(modalni);
            if (!wizard || !wizard->isVisible())
                return false;
            sheet = true;
            m_ruce->stisknout(wizard->button(QWizard::CancelButton));
            return true;
        };
        zvolit(prikaz);
        vyckat([&] { return !m_zpravy.isEmpty() && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_FALSE(sheet);
        EXPECT_EQ(m_zpravy, QStringList{odmitnuti});
        EXPECT_TRUE(obsahSlozky(slozka).isEmpty()) << obsahSlozky(slozka).join(u'|').toStdString();
        EXPECT_EQ(obsahDatabaze(databaze), predtim);
        // He goes on working in Pila, logged in as before.
        EXPECT_TRUE(doc().GetLogin()->IsPripojeno());
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(),
                  QStringLiteral("Správce"));
    }
}

INSTANTIATE_TEST_SUITE_P(SpravceVHore, ArchivaceSpravceJedneFirmyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AClerkOfTheOtherFirm" : "NoUserOfTheOtherFirm";
                         });

// The head of both firms archives the data set of two firms and restores it from the menu.
TEST_F(ArchivaceDvouFiremTest, TheHeadOfBothFirmsArchivesAndRestoresTheDataSet)
{
    ASSERT_NO_FATAL_FAILURE(zalozitDveFirmy(false));
    ASSERT_NO_FATAL_FAILURE(prihlasitDoPily(m_prihlaseny));
    QString archiv;
    QStringList archivovano;
    ASSERT_NO_FATAL_FAILURE(archivovatSadu(archiv, archivovano));
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Aktuální data byla archivována do souboru:\n") +
                                    QDir::toNativeSeparators(archiv)});
    EXPECT_EQ(obnovitZMenu(archiv), QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                                QDir::toNativeSeparators(archiv)});
    EXPECT_EQ(obsahDatabaze(doc().GetRegData()->GetDatabaseName()), archivovano);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
}

// The pay-out sheet of the administrator of Pila alone offers no archive of the data set:
// cancelled on its pay-out page, it leaves no archive and the firm open.
TEST_F(ArchivaceDvouFiremTest, ThePayOutSheetOfAnAdministratorOfOneFirmOffersNoArchive)
{
    ASSERT_NO_FATAL_FAILURE(zalozitDveFirmy(false));
    ASSERT_NO_FATAL_FAILURE(prihlasitDoPily(QStringLiteral("Správce")));
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    std::optional<bool> archivStranka;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(modalni);
        if (!sheet || !sheet->isVisible() || archivStranka)
            return false;
        archivStranka = sheet->GetArchivPage() != nullptr;
        m_ruce->zamitnout(sheet);
        return true;
    };
    zvolit(44042);
    vyckat([&] { return archivStranka && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(archivStranka, std::optional<bool>(false));
    EXPECT_TRUE(obsahSlozky(slozka).isEmpty()) << obsahSlozky(slozka).join(u'|').toStdString();
    EXPECT_TRUE(doc().GetLogin()->IsPripojeno());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
}
