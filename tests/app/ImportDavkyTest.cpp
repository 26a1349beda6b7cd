// A batch of monthly data applied to the firm of three, also through "&Import dat z dávky" in
// the running program: the staged rows of each employee are marked processed with his stored
// data, and a refused record keeps its rows waiting and its batch open.

#include "ImportListOdpoved.h"
#include "TriPracovniciFixture.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "support/UsazeniUdalosti.h"
#include "support/ZaznamZruseni.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>
#include <memory>

namespace {

// One value of a query on the data set's file through a connection of the test's own.
QString importDavkyHodnota(const QString& cesta, const QString& sql)
{
    const QString nazev = QStringLiteral("davky-") + QUuid::createUuid().toString();
    QString vysledek;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazev);
        db.setDatabaseName(cesta);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
        if (q.next())
            vysledek = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(nazev);
    return vysledek;
}

} // namespace

class ImportDavkyTest : public TriPracovniciTest
{
protected:
    QString Hodnota(const QString& sql)
    {
        return importDavkyHodnota(doc().GetRegData()->GetDatabaseName(), sql.arg(m_firma));
    }
    QString Soubor(const QString& nazev, const QByteArray& obsah)
    {
        const QString cesta = m_folder.file(nazev);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    // The batch file written and staged as the command stages it: the batch id, the file's
    // SAP flag in `sap`.
    qint32 Zaradit(const char* nazev, const QByteArray& obsah, qint32& sap)
    {
        sap = -1;
        const qint32 davka = doc().ReadImpDavkaFile(Soubor(nazev, obsah), {}, sap, false);
        EXPECT_GT(davka, 0) << m_zpravy.join(u'\n').toStdString();
        return davka;
    }
    // The batch of three addresses applied with the rule `pravidlo` of the data set's own, which
    // keeps Bedřich (102) from being stored: the run ends after Adam, nothing of Bedřich or Cyril
    // is stored or marked, the batch stays open, the refusal is shown `chyb` times and the clerk
    // is told under the batch file's name, without the message of problems. The batch's id.
    qint32 BedrichNeulozen(const QString& pravidlo, qsizetype chyb)
    {
        qint32 sap = -1;
        const qint32 davka = Zaradit("davka.txt",
                                     "@31||101|Olomouc||7|1|Dlouha|77900||||\n"
                                     "@31||102|Brno||5|1|Kratka|60200||||\n"
                                     "@31||103|Zlin||3|1|Kratka|76001||||\n",
                                     sap);
        EXPECT_EQ(sap, 0);
        const QString soubor = m_folder.file("davka.txt");
        importDavkyHodnota(doc().GetRegData()->GetDatabaseName(), pravidlo);
        m_zpravy.clear();
        EXPECT_FALSE(doc().ImportDavka(davka, sap, m_folder.file("davka.log"), soubor));
        EXPECT_EQ(m_handler.errors.size(), chyb);
        m_handler.errors.clear();
        EXPECT_EQ(PrechodnaAdresa("101"), QStringLiteral("Olomouc Dlouha"));
        EXPECT_EQ(PrechodnaAdresa("102"), QString());
        EXPECT_EQ(PrechodnaAdresa("103"), QString());
        EXPECT_EQ(
            Hodnota("SELECT group_concat(zpracovano) FROM IMP_31_PR_ADRESA WHERE firma_id = %1"),
            QStringLiteral("1,0,0"));
        EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_DAVKA WHERE firma_id = %1"),
                  QStringLiteral("0"));
        EXPECT_FALSE(m_zpravy.isEmpty());
        EXPECT_TRUE(!m_zpravy.isEmpty() &&
                    m_zpravy.last().contains(QDir::toNativeSeparators(soubor)))
            << m_zpravy.join(u'\n').toStdString();
        EXPECT_TRUE(m_zpravy.filter(QStringLiteral("došlo k problémům")).isEmpty());
        return davka;
    }
    // The temporary addresses of an employee as "town street".
    QString PrechodnaAdresa(const char* osobniCislo)
    {
        return Hodnota(QStringLiteral("SELECT group_concat(a.obec || ' ' || a.ulice) FROM ADRESA a "
                                      "JOIN PRAC r ON r.ppracovnik_id = a.pracovnik_id WHERE "
                                      "r.firma_id = %1 AND a.trv_adr_prac = 0 AND "
                                      "r.osobni_cislo = '") +
                       QLatin1String(osobniCislo) + u'\'');
    }
};

TEST_F(ImportDavkyTest, EachEmployeeIsStoredWithTheFlagsOfHisRowsAndARefusedRecordWaits)
{
    const QString soubor =
        Soubor("davka.txt", "@31||101|Olomouc||7|1|Dlouha|77900||||\n"
                            "@9||101|2010|1505051234|Absolonova|Eva||||0|0|0|0|\n"
                            "@31||102|Brno||5|1|Kratka|60200||||\n");
    qint32 sap = -1;
    const qint32 davka = doc().ReadImpDavkaFile(soubor, {}, sap, false);
    ASSERT_GT(davka, 0) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(sap, 0);

    m_zpravy.clear();
    const QString logCesta = m_folder.file("davka.log");
    ASSERT_TRUE(doc().ImportDavka(davka, sap, logCesta));
    EXPECT_EQ(PrechodnaAdresa("101"), QStringLiteral("Olomouc Dlouha"));
    EXPECT_EQ(PrechodnaAdresa("102"), QStringLiteral("Brno Kratka"));
    // The addresses are processed; the child, whose parent has no tax record of 2010 to
    // declare it in, waits and keeps the batch open.
    EXPECT_EQ(Hodnota("SELECT group_concat(zpracovano) FROM IMP_31_PR_ADRESA WHERE firma_id = %1"),
              QStringLiteral("1,1"));
    EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_09_DITE WHERE firma_id = %1"),
              QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_DAVKA WHERE firma_id = %1"), QStringLiteral("0"));
    QFile log(logCesta);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("daňový záznam roku 2010"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("@9||101|2010|1505051234|"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(">>>OK:      \t@31||102|Brno||5|1|Kratka|60200|")))
        << text.toStdString();
    ASSERT_FALSE(m_zpravy.isEmpty());
    EXPECT_TRUE(m_zpravy.last().contains(QStringLiteral("davka.log")));

    // Applied again, only the waiting child comes back; the addresses are not stored twice.
    ASSERT_TRUE(doc().ImportDavka(davka, sap, logCesta));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM ADRESA a JOIN PRAC r ON r.ppracovnik_id = "
                      "a.pracovnik_id WHERE r.firma_id = %1 AND a.trv_adr_prac = 0"),
              QStringLiteral("2"));
    EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_DAVKA WHERE firma_id = %1"), QStringLiteral("0"));
}

// A batch of the other system (its rows in a "sof" block) is applied and closed whole: the
// child refused for want of a tax record counts as applied, and nothing of the batch waits.
TEST_F(ImportDavkyTest, ABatchOfTheOtherSystemIsClosedWholeWithItsRefusedRecords)
{
    qint32 sap = -1;
    const qint32 davka = Zaradit("sap.txt",
                                 "@31||101|Olomouc||7|1|Dlouha|77900||||\n"
                                 "@9||101|2010|1505051234|Absolonova|Eva||||0|0|0|0|\n"
                                 "sof\n"
                                 "eof\n",
                                 sap);
    ASSERT_GT(davka, 0);
    ASSERT_EQ(sap, 1);
    const QString logCesta = m_folder.file("sap.log");
    ASSERT_TRUE(doc().ImportDavka(davka, sap, logCesta));
    EXPECT_EQ(PrechodnaAdresa("101"), QStringLiteral("Olomouc Dlouha"));
    EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_09_DITE WHERE firma_id = %1"),
              QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT zpracovano FROM IMP_DAVKA WHERE firma_id = %1"), QStringLiteral("1"));
    // The refusal is in the log all the same.
    QFile log(logCesta);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(log.readAll()).contains(QStringLiteral(">>>Error:   \t@9||101|")));
}

// An employee the database will not store (a rule of the data set's own refuses the mark of
// Bedřich's row, stored with him) ends the run: Adam stays stored, Cyril's record is not applied,
// the batch stays open, and the clerk is told under the batch file's name, without the message of
// problems.
TEST_F(ImportDavkyTest, AnEmployeeThatCannotBeStoredEndsTheRun)
{
    BedrichNeulozen(QStringLiteral("CREATE TRIGGER test_102 BEFORE UPDATE ON IMP_31_PR_ADRESA "
                                   "WHEN OLD.pnr = '102' BEGIN SELECT RAISE(ABORT, "
                                   "'odmitnuto'); END"),
                    0);
}

// An address the database refuses while Bedřich is stored (a rule of the data set's own) fails
// his save whole: the refusal is shown once, nothing of his is stored, his row waits, the run
// ends there and the batch stays open, where the save had counted as done and his row marked.
// Without the rule, the next run stores Bedřich and Cyril from their waiting rows.
TEST_F(ImportDavkyTest, AnAddressTheDatabaseRefusesFailsTheEmployeesSaveAndHisRowWaits)
{
    const QString adres = QStringLiteral("SELECT count(*) FROM ADRESA WHERE firma_id = %1");
    const QString predtim = Hodnota(adres);
    const qint32 davka = BedrichNeulozen(
        QStringLiteral("CREATE TRIGGER test_brno BEFORE INSERT ON ADRESA WHEN NEW.obec = 'Brno' "
                       "BEGIN SELECT RAISE(ABORT, 'odmitnuto'); END"),
        1);
    EXPECT_EQ(Hodnota(adres).toInt(), predtim.toInt() + 1);
    EXPECT_FALSE(stroj().IsOtevren());

    importDavkyHodnota(doc().GetRegData()->GetDatabaseName(),
                       QStringLiteral("DROP TRIGGER test_brno"));
    EXPECT_TRUE(
        doc().ImportDavka(davka, 0, m_folder.file("davka.log"), m_folder.file("davka.txt")));
    EXPECT_EQ(PrechodnaAdresa("102"), QStringLiteral("Brno Kratka"));
    EXPECT_EQ(PrechodnaAdresa("103"), QStringLiteral("Zlin Kratka"));
}

class ImportDavkyOknoTest : public UrednikTest
{
protected:
    // The batch file `obsah` written into the folder "davky" and imported from the menu with
    // its log "davky/davka.log" typed on the sheet, whose page `naStrance` also sees.
    void importovatZMenu(const QByteArray& obsah, const QString& snimek,
                         const std::function<void(CUiArchivImportPsh&)>& naStrance = {})
    {
        const QString soubor = m_folder.file("davky/davka.txt");
        QDir().mkpath(m_folder.file("davky"));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(obsah);
        }
        bool zadano = false;
        m_ruce->odpoved = urednik::odpovedImportu(
            *m_ruce, soubor, snimek, zadano, [&](CUiArchivImportPsh& sheet) {
                if (naStrance)
                    naStrance(sheet);
                // Finish waits for the log as well as for the file.
                urednik::psat(&sheet, CUiArchivImport2Ppg::kIdLog,
                              m_folder.file("davky/davka.log"));
            });
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
        m_zpravy.clear();
        zvolit(CZulpas40Doc::kPrikazImportDavka);
        vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 30000);
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(zadano);
    }
};

TEST_F(ImportDavkyOknoTest, ABatchFileNamedOnTheSheetIsStagedAndApplied)
{
    bool maDruhySoubor = false;
    ASSERT_NO_FATAL_FAILURE(importovatZMenu(
        "@31||102|Olomouc||7|1|Dlouha|77900||||\n", QStringLiteral("import-davky"),
        [&](CUiArchivImportPsh& sheet) {
            maDruhySoubor = GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdDruhySoubor) != nullptr;
        }));
    EXPECT_TRUE(maDruhySoubor);

    const QString db = doc().GetRegData()->GetDatabaseName();
    EXPECT_EQ(importDavkyHodnota(
                  db, QStringLiteral("SELECT a.obec || ' ' || a.ulice FROM ADRESA a JOIN PRAC r "
                                     "ON r.ppracovnik_id = a.pracovnik_id WHERE r.osobni_cislo = "
                                     "'102' AND a.trv_adr_prac = 0")),
              QStringLiteral("Olomouc Dlouha"));
    EXPECT_EQ(importDavkyHodnota(db, QStringLiteral("SELECT nazev || '/' || zpracovano FROM "
                                                    "IMP_DAVKA")),
              QStringLiteral("Dávka č. 1/1"));
    EXPECT_EQ(importDavkyHodnota(db, QStringLiteral("SELECT zpracovano FROM IMP_31_PR_ADRESA")),
              QStringLiteral("1"));
    // Nothing failed: no message; the log is the one named on the page.
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    const QStringList logy =
        QDir(m_folder.file("davky")).entryList({QStringLiteral("*.log")}, QDir::Files);
    EXPECT_EQ(logy, QStringList{QStringLiteral("davka.log")});
}

// A firm that does not take its data from SAP is asked for one batch file: the page shows no
// SAP label and no salary file, also once the clerk has named the file.
TEST_F(ImportDavkyOknoTest, AFirmWithoutSapIsAskedForOneBatchFile)
{
    QString prompt;
    bool hlavni = true;
    bool druhy = true;
    ASSERT_NO_FATAL_FAILURE(importovatZMenu(
        "@31||102|Olomouc||7|1|Dlouha|77900||||\n", QStringLiteral("import-davky-bez-sap"),
        [&](CUiArchivImportPsh& sheet) {
            urednik::psat(&sheet, CUiArchivImport2Ppg::kIdSoubor, m_folder.file("davky/jiny.txt"));
            if (auto* popis =
                    qobject_cast<QLabel*>(GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdPopis)))
                prompt = popis->text();
            hlavni = GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdHlavniPopis)->isVisible();
            druhy = GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdDruhySoubor)->isVisible();
        }));
    EXPECT_EQ(prompt, QStringLiteral("Vyberte soubor s daty pro import..."));
    EXPECT_FALSE(hlavni);
    EXPECT_FALSE(druhy);
}

// The batch's window has a Cancel, asked between two employees stored: pressed after the
// first one, he keeps what the batch gave him, the others' rows wait in the open batch, the
// clerk is told; the batch applied again gives the others theirs and closes.
TEST_F(ImportDavkyOknoTest, ACancelledBatchKeepsTheEmployeesStoredAndTheOthersRowsWait)
{
    QStringList prubeh;
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, 1); });
    ASSERT_NO_FATAL_FAILURE(importovatZMenu("@31||101|Olomouc||7|1|Dlouha|77900||||\n"
                                            "@31||102|Brno||5|1|Kratka|60200||||\n"
                                            "@31||103|Zlin||5|1|Siroka|76001||||\n",
                                            QStringLiteral("import-davky-zruseni")));

    // One employee (101) was stored before the Cancel: the message counts him.
    const QString zruseno = QStringLiteral("Import dávky byl zrušen; uložení pracovníci (1) "
                                           "zůstávají, ostatní řádky dávky čekají na další "
                                           "import.");
    EXPECT_EQ(m_zpravy, QStringList{zruseno});
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 3"))) << prubeh.join(u'|').toStdString();
    EXPECT_TRUE(prubeh.contains(QStringLiteral("cancel")));
    const QString db = doc().GetRegData()->GetDatabaseName();
    const auto adresy = [&] {
        return importDavkyHodnota(
            db, QStringLiteral("SELECT group_concat(r.osobni_cislo || ' ' || a.obec, ', ') FROM "
                               "ADRESA a JOIN PRAC r ON r.ppracovnik_id = a.pracovnik_id WHERE "
                               "a.trv_adr_prac = 0 ORDER BY r.osobni_cislo"));
    };
    const auto zpracovano = [&] {
        return importDavkyHodnota(
            db, QStringLiteral("SELECT (SELECT zpracovano FROM IMP_DAVKA) || '/' || (SELECT "
                               "group_concat(pnr || '=' || zpracovano, ',') FROM (SELECT pnr, "
                               "zpracovano FROM IMP_31_PR_ADRESA ORDER BY pnr))"));
    };
    EXPECT_EQ(adresy(), QStringLiteral("101 Olomouc"));
    EXPECT_EQ(zpracovano(), QStringLiteral("0/101=1,102=0,103=0"));
    const QStringList log = QString::fromUtf8([&] {
                                QFile f(m_folder.file("davky/davka.log"));
                                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                            }())
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(log.value(log.size() - 1), QStringLiteral(">>>Error:   \t") + zruseno);

    // Applied again without a Cancel: the waiting rows, and the batch closes.
    doc().SetProgressFactory([&] { return std::make_unique<ZaznamZruseni>(prubeh, 0); });
    m_zpravy.clear();
    const qint32 davka =
        importDavkyHodnota(db, QStringLiteral("SELECT davka_id FROM IMP_DAVKA")).toInt();
    EXPECT_TRUE(doc().ImportDavka(davka, 0, m_folder.file("davky/znovu.log")));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(adresy(), QStringLiteral("101 Olomouc, 102 Brno, 103 Zlin"));
    EXPECT_EQ(zpracovano(), QStringLiteral("1/101=1,102=1,103=1"));
}

// "Vymazat platná data (budou doplněna importem)": the page never shows its box; asked for by
// the caller, every employee's month is emptied and stored before the batch fills it again, and
// the employees' relations and addresses stay.
TEST_F(ImportDavkyOknoTest, TheClearingPassAskedOfThePageEmptiesEveryMonthBeforeTheBatch)
{
    constexpr quint16 kKod = 1000;
    for (const qint32 id : m_pracovnici) {
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        CBoMzdaS mzda;
        mzda.kod = kKod;
        mzda.sazba = 2500000;
        const auto pomer = stroj().FindPomer(1);
        ASSERT_TRUE(stroj().IsPomerPos(pomer));
        ASSERT_EQ(stroj().InsertMzdaPomeru(*pomer, mzda, nullptr, true, false), 0);
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        stroj().ClosePracovnik();
    }
    for (const qint32 id : m_pracovnici)
        ASSERT_EQ(ulozene(id, kKod), QList<qint32>{2500000});
    bool nabizi = true;
    ASSERT_NO_FATAL_FAILURE(
        importovatZMenu("@31||101|Olomouc||7|1|Dlouha|77900||||\n",
                        QStringLiteral("import-davky-vymazat"), [&](CUiArchivImportPsh& sheet) {
                            QWidget* box = GetDlgItem(&sheet, CUiArchivImport2Ppg::kIdVymazat);
                            nabizi = box == nullptr || box->isVisible();
                            sheet.GetImportPage()->SetVymazat(true);
                        }));
    EXPECT_FALSE(nabizi);
    for (const qint32 id : m_pracovnici)
        EXPECT_EQ(ulozene(id, kKod), QList<qint32>{});
    const QString db = doc().GetRegData()->GetDatabaseName();
    EXPECT_EQ(importDavkyHodnota(
                  db, QStringLiteral("SELECT count(*) FROM PPOMER p JOIN PRAC r ON "
                                     "r.ppracovnik_id = p.pracovnik_id WHERE r.firma_id = %1")
                          .arg(m_firma)),
              QStringLiteral("3"));
    EXPECT_EQ(importDavkyHodnota(
                  db, QStringLiteral("SELECT a.obec || ' ' || a.ulice FROM ADRESA a JOIN PRAC r "
                                     "ON r.ppracovnik_id = a.pracovnik_id WHERE r.osobni_cislo = "
                                     "'101' AND a.trv_adr_prac = 0")),
              QStringLiteral("Olomouc Dlouha"));
}

// The import marks of a personal number settled after a batch: "$" and "$#" leave nothing,
// "#" and one more character are dropped; a number without a mark stays.
TEST(OcistitOsobniCisloTest, TheBatchImportsMarksAreDroppedFromThePersonalNumber)
{
    const struct
    {
        const char* pred;
        const char* po;
    } pripady[] = {{"#X123", "123"}, {"$#123", ""},  {"$123", ""},     {"#", ""},
                   {"#$12", "12"},   {"123", "123"}, {"12#3", "12#3"}, {"", ""}};
    for (const auto& p : pripady)
        EXPECT_EQ(CZulpas40Doc::OcistitOsobniCislo(QString::fromLatin1(p.pred)),
                  QString::fromLatin1(p.po))
            << p.pred;
}
