// The archive of a data set and its restore over many generated employees with three years of
// months (their wage and tax items, as the month tables keep them), each against its floor: the
// archive against zipping the file it archives with libzip at the archive's own level (the
// library's default); the restore, which rebuilds the data set into the program's schema,
// against what that takes at the least: unzipping the archive's entry with libzip into a file,
// then the same rows read from that file and inserted through SQLite's own interface into an
// empty data set of the schema (one prepared statement per table, one transaction; only its
// schema's statements are not timed). Prints for each number of employees both times (wall and
// CPU) and their ratios, and the sizes. Not part of the test suite: run it by hand, optionally
// with the numbers of employees as its arguments (10 000 by default). The restore's checks of
// the unpacked file (its pages, its indexes against its tables) are part of its time and have
// no counterpart in the floor.

#include "../db/DaoTestSupport.h"
#include "BenchPodlaha.h"
#include "BenchSqlite.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>
#include <zip.h>

namespace {

// Three years of months, January 2008 to December 2010, of employees 1 to `pocet`: three wage
// items and two tax items a month each, written straight into the tables.
void naplnit(const QString& cesta, int pocet)
{
    const bench::SqliteSpojeni db(cesta);
    bench::sqliteNastavit(db);
    const std::string n = std::to_string(pocet);
    const std::string mesice =
        "WITH RECURSIVE p(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM p WHERE id < " + n +
        "), r(rok) AS (SELECT 8 UNION ALL SELECT rok + 1 FROM r WHERE rok < 10), m(mesic) AS "
        "(SELECT 1 UNION ALL SELECT mesic + 1 FROM m WHERE mesic < 12) ";
    db.exec("BEGIN");
    db.exec("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma A')");
    db.exec(mesice + "INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, "
                     "cislo, hodnota) SELECT 1, id, 1, rok * 100 + mesic, 0, k.kod, 1, "
                     "2000000 + id FROM p, r, m, (SELECT 1000 AS kod UNION ALL SELECT 1108 "
                     "UNION ALL SELECT 3008) k");
    db.exec(mesice + "INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                     "hodnota) SELECT 1, id, rok * 100 + mesic, 0, k.kod, 1, 1500 + id FROM p, "
                     "r, m, (SELECT 3016 AS kod UNION ALL SELECT 3004) k");
    db.exec("COMMIT");
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

// The file zipped into a new archive as one entry, as the archive adds its copy: libzip's
// default method and level.
bool zabalit(const QString& soubor, const QString& archiv)
{
    int chyba = 0;
    zip_t* zip = zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_EXCL, &chyba);
    if (!zip)
        return false;
    zip_source_t* zdroj = zip_source_file(zip, QFile::encodeName(soubor).constData(), 0, 0);
    if (!zdroj || zip_file_add(zip, "zulpas.db", zdroj, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(zdroj);
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return true;
}

// The archive's first entry unzipped into the file.
bool rozbalit(const QString& archiv, const QString& soubor)
{
    int chyba = 0;
    zip_t* zip = zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY, &chyba);
    if (!zip)
        return false;
    bool ok = false;
    if (zip_file_t* polozka = zip_fopen_index(zip, 0, 0)) {
        QFile cil(soubor);
        ok = cil.open(QIODevice::WriteOnly | QIODevice::Truncate);
        std::vector<char> blok(1 << 20);
        zip_int64_t precteno = 0;
        while (ok && (precteno = zip_fread(polozka, blok.data(), blok.size())) > 0)
            ok = cil.write(blok.data(), precteno) == precteno;
        ok = ok && precteno == 0 && cil.flush();
        zip_fclose(polozka);
    }
    zip_discard(zip);
    return ok;
}

bool archivBeh(int pocet)
{
    TempFolder slozka;
    const QString databaze = slozka.file(QStringLiteral("zulpas.db"));
    const QString archivy = slozka.file(QStringLiteral("Archiv"));
    QDir().mkpath(archivy);
    CreateDataSetDatabase(databaze);
    naplnit(databaze, pocet);
    const qint64 bajtuDatabaze = QFileInfo(databaze).size();

    TestSettings nastaveni;
    nastaveni.provider = 1;
    nastaveni.name = databaze;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&nastaveni);

    QString folder = archivy;
    QString archiv;
    const bench::Stopky archivStopky;
    const int archivovano = data.ArchiveZip(folder, archiv, {}, CAoObdobi(12, 2010));
    const bench::Cas archivace = bench::zmerit(archivStopky);
    const qint64 bajtuArchivu = QFileInfo(archiv).size();

    const QString rozbaleny = slozka.file(QStringLiteral("rozbaleny.db"));
    const bench::Stopky unzipStopky;
    const bool rozbaleno = rozbalit(archiv, rozbaleny);
    const bench::Cas unzip = bench::zmerit(unzipStopky);
    const qint64 bajtuKopie = QFileInfo(rozbaleny).size();
    // The rows copied into an empty data set of the schema (the unpacked file's own).
    bench::Cas cteni;
    bench::SqliteCas vlozeni;
    {
        const bench::Stopky kopieStopky;
        const std::vector<bench::SqliteTabulka> radky = bench::sqliteRadky(rozbaleny);
        cteni = bench::zmerit(kopieStopky);
        vlozeni = bench::sqliteVlozit(slozka.file(QStringLiteral("podlaha.db")), radky, rozbaleny);
    }
    QFile::remove(slozka.file(QStringLiteral("podlaha.db")));
    const bench::Cas podlahaObnovy{unzip.ms + cteni.ms + vlozeni.ms,
                                   unzip.cpuMs + cteni.cpuMs + vlozeni.cpuMs};
    const QString zaklad = slozka.file(QStringLiteral("zaklad.zip"));
    const bench::Stopky zipStopky;
    const bool zabaleno = zabalit(rozbaleny, zaklad);
    const bench::Cas zip = bench::zmerit(zipStopky);

    QFile::remove(rozbaleny);

    // The data set changed after the archive, so that the restore has something to undo.
    {
        const bench::SqliteSpojeni db(databaze);
        db.exec("DELETE FROM DAN WHERE pracovnik_id % 2 = 0");
    }
    const bench::Stopky obnovaStopky;
    QString duvod;
    const int obnoveno =
        CDaoZulpasDataPrihlaseni::RestoreZip(archiv, databaze, QString(), {}, &duvod);
    const bench::Cas obnova = bench::zmerit(obnovaStopky);
    qint64 dani = -1;
    {
        const bench::SqliteSpojeni db(databaze, true);
        const bench::SqlitePrikaz q(db.db(), "SELECT count(*) FROM DAN");
        if (q.krok())
            dani = sqlite3_column_int64(q.get(), 0);
    }

    // The restore's other road: a data set whose file is not exactly of the schema (a clerk's
    // index of his own, which reading takes) has its rows copied into the schema, checked value
    // by value. Its archive is made untimed.
    {
        const bench::SqliteSpojeni db(databaze);
        db.exec("CREATE INDEX vlastni_dan ON DAN (hodnota)");
    }
    folder = archivy;
    QString archivKopie;
    const int archivovanoKopie = data.ArchiveZip(folder, archivKopie, {}, CAoObdobi(12, 2010));
    {
        const bench::SqliteSpojeni db(databaze);
        db.exec("DELETE FROM DAN WHERE pracovnik_id % 2 = 0");
    }
    const bench::Stopky kopieObnovyStopky;
    const int obnovenoKopii =
        CDaoZulpasDataPrihlaseni::RestoreZip(archivKopie, databaze, QString(), {}, &duvod);
    const bench::Cas obnovaKopii = bench::zmerit(kopieObnovyStopky);
    qint64 daniKopie = -1;
    qint64 vlastnich = -1;
    {
        const bench::SqliteSpojeni db(databaze, true);
        const bench::SqlitePrikaz q(db.db(), "SELECT count(*), (SELECT count(*) FROM "
                                             "sqlite_master WHERE name = 'vlastni_dan') FROM DAN");
        if (q.krok()) {
            daniKopie = sqlite3_column_int64(q.get(), 0);
            vlastnich = sqlite3_column_int64(q.get(), 1);
        }
    }

    const bool ok = archivovano == 1 && zabaleno && rozbaleno && obnoveno == 1 &&
                    dani == qint64(pocet) * 36 * 2 && archivovanoKopie == 1 && obnovenoKopii == 1 &&
                    daniKopie == dani && vlastnich == 0;
    std::printf("employees %d, database %lld bytes, its archived copy %lld bytes, archive %lld "
                "bytes, floor's zip %lld bytes%s%s\n",
                pocet, static_cast<long long>(bajtuDatabaze), static_cast<long long>(bajtuKopie),
                static_cast<long long>(bajtuArchivu),
                static_cast<long long>(QFileInfo(zaklad).size()), ok ? "" : ", failed ",
                duvod.toUtf8().constData());
    bench::vypsatPodlahu("archive of the data set", "zipping its file with libzip", bajtuKopie,
                         archivace, zip);
    bench::vypsatPodlahu("restore of the data set",
                         "unzipping its file with libzip and copying its rows into the schema "
                         "through SQLite's interface",
                         vlozeni.radku, obnova, podlahaObnovy, "rows");
    std::printf("  the floor's parts: unzipping %.0f ms, reading the rows %.0f ms, inserting them "
                "%.0f ms\n",
                unzip.ms, cteni.ms, vlozeni.ms);
    bench::vypsatPodlahu("restore of a data set copied into the schema",
                         "unzipping its file with libzip and copying its rows into the schema "
                         "through SQLite's interface",
                         vlozeni.radku, obnovaKopii, podlahaObnovy, "rows");
    std::printf("  peak memory: %ld kB\n", bench::spicka());
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    return bench::spustit(argc, argv, {10000}, archivBeh);
}
