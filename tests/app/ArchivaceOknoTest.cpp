#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "forms/CUiArchivacePsh.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWizard>
#include <zip.h>

namespace {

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

} // namespace

class ArchivaceOknoTest : public UrednikTest
{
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
        auto* sheet = dynamic_cast<CUiArchivacePsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        ++listu;
        EXPECT_EQ(sheet->button(QWizard::FinishButton)->text(), QStringLiteral("Archivovat"));
        // Finish without a folder keeps the sheet; the message box is confirmed by the hands.
        if (listu == 1) {
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        }
        urednik::psat(sheet, CUiArchivacePsh::kIdSlozka, slozka);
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
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), m_firma);
    QString chyba;
    ASSERT_TRUE(doc().NacistVyber(&chyba)) << chyba.toStdString();
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
}

TEST_F(ArchivaceOknoTest, ACancelledSheetArchivesNothingAndKeepsTheEmployeeOpen)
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
        EXPECT_EQ(sheet->GetSlozka(), slozka);
        m_ruce->stisknout(sheet->button(QWizard::CancelButton));
        return true;
    };
    zvolit(CZulpas40Doc::kPrikazArchivace);
    vyckat([&] { return listu == 1 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(listu, 1);
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_TRUE(stroj().IsOtevren());
}
