// Not a timed test: run by hand with --gtest_also_run_disabled_tests to see the ratios. The
// exchange file of 10 000 employees, each with his relation and the twelve monthly income rows
// of 2009, written by "&Export pracovníků" and read back by "&Import dat ze souboru" over the
// same firm; against writing the same bytes raw, and against inserting the rows the import
// leaves in the employee tables raw (prepared inserts into an empty data set, one transaction,
// through Qt's driver and through SQLite's own interface, the shared baseline of the benchmarks);
// the export also against reading the employees' rows raw and writing the bytes. Over the same firm
// the import reads the rows and writes only what changes, so the same file is also imported into an
// empty new firm, which writes every row, against inserting that firm's rows raw both ways; and,
// like for like in the state it writes into, against inserting them raw into a copy of the data set
// as it stood before that import (holding the first firm), with the settings the program's
// connection uses. ZULPAS_BENCH_PRACOVNIKU sets another number of employees; ZULPAS_BENCH_VYPIS
// writes the imported rows to a file, those of the new firm to the same name with ".nova" added,
// and the whole data set after each import beside them (".db" and ".nova.db" added).

#include "TriPracovniciFixture.h"
#include "app/CAoZulRegData.h"
#include "bench/BenchSqlite.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmyMesS.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/recordsets/NewDataSet.h"
#include "forms/defaults/InitNovaFirma.h"
#include "payroll/core/CBoFormKontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

int vymenaPocetPracovniku()
{
    return qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
               ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
               : 10000;
}

// A valid birth number of a man born `den` days after 1 January 1960 (four-digit suffixes are given
// from 1954): the date and the smallest suffix that makes the number divisible by 11.
QString vymenaRodneCislo(int den)
{
    const QDate datum = QDate(1960, 1, 1).addDays(den);
    const qint64 zaklad =
        (qint64(datum.year() % 100) * 10000 + datum.month() * 100 + datum.day()) * 10000;
    const qint64 cislo = zaklad + (11 - zaklad % 11) % 11;
    return QStringLiteral("%1").arg(cislo, 10, 10, QLatin1Char('0'));
}

struct VymenaTabulka
{
    QString nazev;
    QStringList sloupce;
    std::vector<QVariantList> radky;
};

// Every row of the tables that hold the firm's employees' data (those with an employee column,
// and the employees themselves).
std::vector<VymenaTabulka> vymenaRadkyFirmy(QSqlDatabase db, qint32 firma)
{
    std::vector<VymenaTabulka> tabulky;
    QSqlQuery seznam(db);
    seznam.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (seznam.next()) {
        VymenaTabulka t{seznam.value(0).toString(), {}, {}};
        bool sFirmou = false;
        bool sPracovnikem = false;
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA table_info([%1])").arg(t.nazev));
        while (info.next()) {
            t.sloupce << info.value(1).toString();
            sFirmou = sFirmou || t.sloupce.last() == u"firma_id";
            sPracovnikem = sPracovnikem || t.sloupce.last() == u"pracovnik_id";
        }
        if (!sFirmou || (!sPracovnikem && t.nazev != u"PRAC"))
            continue;
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT * FROM [%1] WHERE firma_id = %2").arg(t.nazev).arg(firma));
        while (q.next()) {
            QVariantList radek;
            for (int i = 0; i < t.sloupce.size(); ++i)
                radek << q.value(i);
            t.radky.push_back(std::move(radek));
        }
        if (!t.radky.empty())
            tabulky.push_back(std::move(t));
    }
    return tabulky;
}

// The rows written out as "TABLE columns" lines, each followed by its rows.
void vymenaVypsat(const QString& cesta, const std::vector<VymenaTabulka>& tabulky)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Text));
    for (const VymenaTabulka& t : tabulky) {
        soubor.write((t.nazev + u' ' + t.sloupce.join(u',') + u'\n').toUtf8());
        for (const QVariantList& radek : t.radky) {
            QStringList hodnoty;
            for (const QVariant& h : radek)
                hodnoty << (h.isNull() ? QStringLiteral("NULL") : h.toString());
            soubor.write((hodnoty.join(u'|') + u'\n').toUtf8());
        }
    }
}

QString vymenaVlozeni(const VymenaTabulka& t)
{
    QStringList otazniky;
    for (qsizetype i = 0; i < t.sloupce.size(); ++i)
        otazniky << QStringLiteral("?");
    return QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
        .arg(t.nazev, t.sloupce.join(QStringLiteral("], [")), otazniky.join(u','));
}

// The rows inserted raw through Qt's driver into the data set `db` (prepared inserts, one
// transaction); the time and the number of rows. The tables come in the schema's order, not
// parents first: where foreign keys are checked, they are checked at the commit.
void vymenaVlozitRadkyPresQt(QSqlDatabase db, const std::vector<VymenaTabulka>& tabulky, qint64& ms,
                             qint64& radku)
{
    QElapsedTimer hodiny;
    hodiny.start();
    db.transaction();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA defer_foreign_keys=ON"));
    for (const VymenaTabulka& t : tabulky) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(vymenaVlozeni(t)));
        for (const QVariantList& radek : t.radky) {
            for (qsizetype i = 0; i < radek.size(); ++i)
                q.bindValue(int(i), radek[i]);
            ASSERT_TRUE(q.exec()) << t.nazev.toStdString() << ": "
                                  << q.lastError().text().toStdString();
            ++radku;
        }
    }
    ASSERT_TRUE(db.commit());
    ms = std::max<qint64>(hodiny.elapsed(), 1);
}

// The same into a new empty data set of the same schema.
void vymenaVlozitPresQt(const QString& prazdna, const std::vector<VymenaTabulka>& tabulky,
                        qint64& ms, qint64& radku)
{
    CreateDataSetDatabase(prazdna);
    SideConnection cil(prazdna);
    vymenaVlozitRadkyPresQt(cil.db(), tabulky, ms, radku);
}

sqlite3* vymenaSpojeni(SideConnection& spojeni)
{
    return *static_cast<sqlite3* const*>(spojeni.db().driver()->handle().data());
}

// The data set copied page by page as it stands, its write-ahead journal included (SQLite's
// backup), so that raw inserts can start from the state the import started from.
void vymenaZkopirovat(const QString& zdroj, const QString& kopie)
{
    SideConnection z(zdroj);
    SideConnection k(kopie);
    sqlite3_backup* zaloha =
        sqlite3_backup_init(vymenaSpojeni(k), "main", vymenaSpojeni(z), "main");
    ASSERT_NE(zaloha, nullptr);
    const int krok = sqlite3_backup_step(zaloha, -1);
    ASSERT_EQ(sqlite3_backup_finish(zaloha), SQLITE_OK);
    ASSERT_EQ(krok, SQLITE_DONE);
}

// The rows of the firm `firma` that the import added (those `tabulky` holds and the copy
// `kopie` did not) inserted raw into the copy through a connection set as the program sets
// its own (foreign keys checked, its page cache, the write-ahead journal synced at
// checkpoints); checks that the copy then holds the firm's rows `tabulky`.
void vymenaVlozitDoKopie(const QString& kopie, const std::vector<VymenaTabulka>& tabulky,
                         qint32 firma, qint64& ms, qint64& radku)
{
    SideConnection cil(kopie);
    for (const QString& pragma :
         {QStringLiteral("PRAGMA foreign_keys=ON"),
          QStringLiteral("PRAGMA cache_size=-%1").arg(CDaoODBCDatabase::kCacheKiB),
          QStringLiteral("PRAGMA temp_store=MEMORY"), QStringLiteral("PRAGMA journal_mode=WAL"),
          QStringLiteral("PRAGMA synchronous=NORMAL")})
        cil.exec(pragma);
    // The firm's own rows from before the import (its addresses, say) are there already.
    QSet<QString> drive;
    const auto klic = [](const QString& tabulka, const QVariantList& radek) {
        QStringList hodnoty{tabulka};
        for (const QVariant& h : radek)
            hodnoty << (h.isNull() ? QStringLiteral("NULL") : h.toString());
        return hodnoty.join(u'|');
    };
    qint64 vsech = 0;
    for (const VymenaTabulka& t : vymenaRadkyFirmy(cil.db(), firma))
        for (const QVariantList& radek : t.radky)
            drive.insert(klic(t.nazev, radek));
    std::vector<VymenaTabulka> pridane;
    for (const VymenaTabulka& t : tabulky) {
        VymenaTabulka p{t.nazev, t.sloupce, {}};
        for (const QVariantList& radek : t.radky)
            if (!drive.contains(klic(t.nazev, radek)))
                p.radky.push_back(radek);
        vsech += qint64(t.radky.size());
        if (!p.radky.empty())
            pridane.push_back(std::move(p));
    }
    ASSERT_NO_FATAL_FAILURE(vymenaVlozitRadkyPresQt(cil.db(), pridane, ms, radku));
    QSqlQuery pocet(cil.db());
    qint64 firmy = 0;
    for (const VymenaTabulka& t : tabulky) {
        ASSERT_TRUE(pocet.exec(QStringLiteral("SELECT count(*) FROM [%1] WHERE firma_id = %2")
                                   .arg(t.nazev)
                                   .arg(firma)));
        ASSERT_TRUE(pocet.next());
        firmy += pocet.value(0).toLongLong();
    }
    EXPECT_EQ(firmy, vsech);
}

// The same rows of the firm `firma`, read back from the data set `zdroj`, through SQLite's own
// interface into a new data set of the same schema (its other rows copied first, untimed);
// checks that as many rows as `radku` were stored.
void vymenaVlozitPresSqlite(const QString& zdroj, qint32 firma, const QString& prazdna,
                            const std::vector<VymenaTabulka>& tabulky, qint64& ms, qint64 radku)
{
    std::vector<QByteArray> nazvy;
    for (const VymenaTabulka& t : tabulky)
        nazvy.push_back(t.nazev.toUtf8());
    std::vector<const char*> ukazatele;
    for (const QByteArray& nazev : nazvy)
        ukazatele.push_back(nazev.constData());
    const bench::SqliteCas cas = bench::sqliteVlozit(
        prazdna, bench::sqliteRadky(zdroj, ukazatele, "firma_id = " + std::to_string(firma)),
        zdroj);
    ms = std::max<qint64>(qint64(cas.ms), 1);
    EXPECT_EQ(cas.radku, radku);
}

class VymenaBenchmarkTest : public TriPracovniciTest
{
protected:
    // Insured with the general health insurer; the twelve months of 2009 from this employer: 20 000
    // Kč income, 2 200 Kč premiums and an advance of 1 965 Kč each.
    void doplnitPomer(CBoMzdyStroj& stroj) override
    {
        ASSERT_NO_FATAL_FAILURE(pojistitUVzp(stroj));
        for (quint8 mesic = 1; mesic <= 12; ++mesic) {
            CAoPrijmyMesS radek(GetObdobiKod(CAoObdobi(mesic, 2009)), 1);
            radek.zal_prijem = 2000000;
            radek.zal_pojistne = 220000;
            radek.zaloha = 196500;
            radek.popl_sleva = 207000;
            stroj.InsertPrijemMes(radek);
        }
    }

    void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav& stav) override
    {
        const int pocet = vymenaPocetPracovniku();
        for (int i = 3; i < pocet; ++i)
            ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(
                stav, QStringLiteral("%1").arg(1001 + i), QStringLiteral("Zaměstnanec"),
                QStringLiteral("Jan %1").arg(i + 1), vymenaRodneCislo(i)));
    }
};

} // namespace

TEST_F(VymenaBenchmarkTest, DISABLED_TenThousandEmployeesAgainstRawBytesAndRows)
{
    const QString slozka = doc().GetArchivSlozka();
    ASSERT_TRUE(QDir().mkpath(slozka));
    QElapsedTimer hodiny;
    hodiny.start();
    ASSERT_EQ(doc().ExportPracovniku(), 1) << m_zpravy.join(u'|').toStdString();
    const qint64 exportMs = hodiny.elapsed();
    const QStringList soubory =
        QDir(slozka).entryList({QStringLiteral("EXP02_*_PRAC.TXT")}, QDir::Files);
    ASSERT_EQ(soubory.size(), 1);
    const QString cesta = QDir(slozka).filePath(soubory.first());
    QFile vystup(cesta);
    ASSERT_TRUE(vystup.open(QIODevice::ReadOnly));
    const QByteArray bajty = vystup.readAll();
    vystup.close();
    // Each employee gives his master record, relation and the twelve income rows at least.
    EXPECT_GT(bajty.count('\n'), qsizetype(m_pracovnici.size()) * 14);

    hodiny.restart();
    {
        QFile surovy(QDir(slozka).filePath(QStringLiteral("surovy.txt")));
        ASSERT_TRUE(surovy.open(QIODevice::WriteOnly));
        ASSERT_EQ(surovy.write(bajty), bajty.size());
        ASSERT_TRUE(surovy.flush());
    }
    const qint64 exportSurovyMs = std::max<qint64>(hodiny.elapsed(), 1);

    m_zpravy.clear();
    // The offer to recompute every employee afterwards is declined: that is the engine's work,
    // not the import's.
    QTimer odmitnuti;
    QObject::connect(&odmitnuti, &QTimer::timeout, [] {
        if (auto* dotaz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* ne = dotaz->button(QMessageBox::No))
                ne->click();
    });
    // The file imported and timed; it was taken whole: the import reports no problem.
    const auto importovat = [&](qint64& ms) {
        odmitnuti.start(5);
        hodiny.restart();
        ASSERT_TRUE(doc().ImportDatFile(cesta)) << m_zpravy.join(u'|').toStdString();
        ms = hodiny.elapsed();
        odmitnuti.stop();
        if (!m_zpravy.filter(QStringLiteral("problém")).isEmpty()) {
            QFile log(QDir(slozka).filePath(QFileInfo(cesta).completeBaseName() +
                                            QStringLiteral(".log")));
            log.open(QIODevice::ReadOnly);
            ADD_FAILURE() << QString::fromLatin1(log.read(3000)).toStdString();
        }
    };
    qint64 importMs = 0;
    ASSERT_NO_FATAL_FAILURE(importovat(importMs));

    // The rows the import left, inserted raw into an empty data set of the same schema.
    // Read raw, these rows are also a second measure for the export: it reads an employee's
    // rows before it writes his records.
    std::vector<VymenaTabulka> tabulky;
    qint64 cteniSuroveMs = 0;
    {
        SideConnection zdroj(doc().GetRegData()->GetDatabaseName());
        hodiny.restart();
        tabulky = vymenaRadkyFirmy(zdroj.db(), m_firma);
        cteniSuroveMs = hodiny.elapsed();
    }
    // ZULPAS_BENCH_VYPIS=<file> writes the imported rows out, so that a change to the import
    // can be checked to leave the same rows.
    if (const QString vypis = qEnvironmentVariable("ZULPAS_BENCH_VYPIS"); !vypis.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(vymenaVypsat(vypis, tabulky));
        ASSERT_NO_FATAL_FAILURE(
            vymenaZkopirovat(doc().GetRegData()->GetDatabaseName(), vypis + QStringLiteral(".db")));
    }
    qint64 radku = 0;
    qint64 importSurovyMs = 0;
    ASSERT_NO_FATAL_FAILURE(
        vymenaVlozitPresQt(m_folder.file("prazdna.db"), tabulky, importSurovyMs, radku));
    // The same rows again into a second empty data set through SQLite's own interface (the
    // import's writes bind their values so, not through Qt's per-value binding).
    qint64 importSqliteMs = 0;
    ASSERT_NO_FATAL_FAILURE(vymenaVlozitPresSqlite(doc().GetRegData()->GetDatabaseName(), m_firma,
                                                   m_folder.file("prazdna2.db"), tabulky,
                                                   importSqliteMs, radku));

    // Like for like: the same file imported into an empty new firm of the data set (made as a
    // clerk makes one, with the firm's own file imported first), which writes every row, against
    // inserting the rows it leaves raw into empty data sets both ways.
    doc().CloseFirma();
    InitNovaFirma(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), QStringLiteral("87654321"),
                  QStringLiteral("Pila"), QStringLiteral("Brno"), QStringLiteral("C 4321"), 0, 1, 1,
                  m_rok, 1, m_rok);
    const qint32 nova = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(nova, 0);
    ASSERT_NE(nova, m_firma);
    qint32 vedouci = 0;
    ASSERT_NO_FATAL_FAILURE(
        NastavitHesloVedouciho(doc().GetData<CDaoZulpasDataPrihlaseni>(), nova, vedouci));
    ASSERT_EQ(doc().LoginFirma(nova, QStringLiteral("Vedoucí"), QStringLiteral("tajne")), 0);
    const QStringList firemni =
        QDir(slozka).entryList({QStringLiteral("EXP01_*.TXT")}, QDir::Files);
    ASSERT_EQ(firemni.size(), 1);
    doc().ImportFirmaFile(QDir(slozka).filePath(firemni.first()));
    // A few of the generated birth numbers are those of the fixture's three employees: the
    // clerk takes such an employee as a new one, as he stood in the first firm.
    doc().SetDuplicitaDialog(
        [](const CAoPracovnik&, const CAoAdresa*, const QList<qint32>&, qint32&) { return 1; });
    m_zpravy.clear();
    const QString predImportem = m_folder.file("pred_importem.db");
    ASSERT_NO_FATAL_FAILURE(vymenaZkopirovat(doc().GetRegData()->GetDatabaseName(), predImportem));
    qint64 importNovaMs = 0;
    ASSERT_NO_FATAL_FAILURE(importovat(importNovaMs));
    std::vector<VymenaTabulka> tabulkyNove;
    {
        SideConnection zdroj(doc().GetRegData()->GetDatabaseName());
        tabulkyNove = vymenaRadkyFirmy(zdroj.db(), nova);
    }
    if (const QString vypis = qEnvironmentVariable("ZULPAS_BENCH_VYPIS"); !vypis.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(vymenaVypsat(vypis + QStringLiteral(".nova"), tabulkyNove));
        ASSERT_NO_FATAL_FAILURE(vymenaZkopirovat(doc().GetRegData()->GetDatabaseName(),
                                                 vypis + QStringLiteral(".nova.db")));
    }
    qint64 radkuNove = 0;
    qint64 novaSurovyMs = 0;
    ASSERT_NO_FATAL_FAILURE(
        vymenaVlozitPresQt(m_folder.file("prazdna3.db"), tabulkyNove, novaSurovyMs, radkuNove));
    qint64 novaSqliteMs = 0;
    ASSERT_NO_FATAL_FAILURE(vymenaVlozitPresSqlite(doc().GetRegData()->GetDatabaseName(), nova,
                                                   m_folder.file("prazdna4.db"), tabulkyNove,
                                                   novaSqliteMs, radkuNove));
    qint64 kopieMs = 0;
    qint64 radkuKopie = 0;
    ASSERT_NO_FATAL_FAILURE(
        vymenaVlozitDoKopie(predImportem, tabulkyNove, nova, kopieMs, radkuKopie));
    const qint64 cteniAZapisMs = std::max<qint64>(cteniSuroveMs + exportSurovyMs, 1);
    // The file's checksum tells whether a change to the export kept its bytes.
    std::printf("file SHA-256 %s\n",
                QCryptographicHash::hash(bajty, QCryptographicHash::Sha256).toHex().constData());
    std::printf("employees %lld, file %lld bytes, rows %lld\n"
                "export %lld ms against %lld ms raw, ratio %.1f\n"
                "export against reading the employees' rows raw and writing the bytes: %lld ms, "
                "ratio %.1f\n"
                "import %lld ms against %lld ms raw, ratio %.1f\n"
                "import against inserting the rows through SQLite's own interface: %lld ms, "
                "ratio %.1f\n"
                "import into an empty new firm: %lld ms, rows %lld\n"
                "  against inserting its rows raw through Qt's driver: %lld ms, ratio %.1f\n"
                "  against inserting its rows through SQLite's own interface: %lld ms, "
                "ratio %.1f\n"
                "  against inserting the %lld rows it added raw through Qt's driver into the data "
                "set as it stood before the import, set as the program sets it: %lld ms, "
                "ratio %.1f\n",
                qint64(m_pracovnici.size()), qint64(bajty.size()), radku, exportMs, exportSurovyMs,
                double(exportMs) / double(exportSurovyMs), cteniAZapisMs,
                double(exportMs) / double(cteniAZapisMs), importMs, importSurovyMs,
                double(importMs) / double(importSurovyMs), importSqliteMs,
                double(importMs) / double(importSqliteMs), importNovaMs, radkuNove, novaSurovyMs,
                double(importNovaMs) / double(novaSurovyMs), novaSqliteMs,
                double(importNovaMs) / double(novaSqliteMs), radkuKopie, kopieMs,
                double(importNovaMs) / double(kopieMs));

    // ZULPAS_BENCH_PREPOCET=1 also times a walk that saves each employee: the employee list's
    // recomputation of the month over the new firm's employees.
    if (qEnvironmentVariableIsSet("ZULPAS_BENCH_PREPOCET")) {
        QList<qint32> vsichni;
        doc().GetData<CDaoZulpasDataPracovnik>().LoadPracovnikIdList(
            CBoCasovyStav::ProgramovyStav()->GetAktualni(), vsichni, false, false, false);
        m_zpravy.clear();
        hodiny.restart();
        EXPECT_TRUE(
            doc().ComputePracovniciSeznam(std::vector<qint32>(vsichni.begin(), vsichni.end())));
        const qint64 prepocetMs = hodiny.elapsed();
        EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
        std::printf("recomputation of the month of %lld employees: %lld ms\n",
                    qint64(vsichni.size()), prepocetMs);
    }
}
