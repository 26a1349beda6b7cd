// "&Import dat z dávky" in the running program: the clerk names a batch file on the import
// sheet; it is staged as a new batch and applied, its rows marked processed and the batch
// closed, the log written beside the file.

#include "ImportListOdpoved.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Returns the first column of the first row as text. A query without rows gives an empty string,
// and so does a failed one, which EXPECT_TRUE also reports without ending the test.
QString importDavkyOknoHodnota(const QString& cesta, const QString& sql)
{
    // A fresh UUID in each name keeps addDatabase from replacing a connection already registered
    // under it.
    const QString nazev = QStringLiteral("davky-okno-") + QUuid::createUuid().toString();
    QString vysledek;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazev);
        db.setDatabaseName(cesta);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        if (q.next())
            vysledek = q.value(0).toString();
    }
    // Runs only after the block above has destroyed the query and the handle; Qt warns of a
    // connection still in use otherwise.
    QSqlDatabase::removeDatabase(nazev);
    return vysledek;
}

} // namespace

class ImportDavkyOknoTest : public UrednikTest
{
};

TEST_F(ImportDavkyOknoTest, ABatchFileNamedOnTheSheetIsStagedAndApplied)
{
    const QString soubor = m_folder.file("davky/davka.txt");
    QDir().mkpath(m_folder.file("davky"));
    {
        // The block ends before the import starts, so the destructor has flushed and closed the
        // file by then.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("@31||102|Olomouc||7|1|Dlouha|77900||||\n");
    }
    bool zadano = false;
    bool maDruhySoubor = false;
    m_ruce->odpoved = urednik::odpovedImportu(
        *m_ruce, soubor, QStringLiteral("import-davky"), zadano, [&](CUiArchivImportPsh& sheet) {
            // Tests only that the control exists on the sheet, not that it is visible.
            maDruhySoubor = GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdDruhySoubor) != nullptr;
        });
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
    // Drops messages from opening the window, so the check for none at the end covers the import
    // alone.
    m_zpravy.clear();
    zvolit(CZulpas40Doc::kPrikazImportDavka);
    vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 30000);
    QTest::qWait(200);
    // The answer's lambda refers to a local of this test, so it is cleared before that goes out of
    // scope.
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(zadano);
    EXPECT_TRUE(maDruhySoubor);

    const QString db = doc().GetRegData()->GetDatabaseName();
    EXPECT_EQ(importDavkyOknoHodnota(
                  db, QStringLiteral("SELECT a.obec || ' ' || a.ulice FROM ADRESA a JOIN PRAC r "
                                     "ON r.ppracovnik_id = a.pracovnik_id WHERE r.osobni_cislo = "
                                     "'102' AND a.trv_adr_prac = 0")),
              QStringLiteral("Olomouc Dlouha"));
    // Without a WHERE this reads the first batch row: name "Dávka č. 1", a slash, then flag 1.
    EXPECT_EQ(importDavkyOknoHodnota(db, QStringLiteral("SELECT nazev || '/' || zpracovano FROM "
                                                        "IMP_DAVKA")),
              QStringLiteral("Dávka č. 1/1"));
    EXPECT_EQ(importDavkyOknoHodnota(db, QStringLiteral("SELECT zpracovano FROM IMP_31_PR_ADRESA")),
              QStringLiteral("1"));
    // Nothing failed: no message; the log lies beside the file.
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    const QStringList logy =
        QDir(m_folder.file("davky")).entryList({QStringLiteral("*.log")}, QDir::Files);
    ASSERT_EQ(logy.size(), 1);
}
