#include "DaoTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/UserPrompt.h"
#include "db/CDaoObnovaPrepnuti.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/NewDataSet.h"

#include <QDir>
#include <QFile>
#include <zip.h>

namespace {

class ArchivPrompter : public CUserPrompter
{
public:
    ArchivPrompter() { CUserPrompter::Install(this); }
    ~ArchivPrompter() override { CUserPrompter::Install(nullptr); }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { chyby.append(text); }
    QStringList chyby;
};

// A desktop data set in a folder of its own, with an archive folder beside it.
class ArchivDataSet
{
public:
    ArchivDataSet()
    {
        databaze = slozka.file(QStringLiteral("mzdy.db"));
        skupina = slozka.file(QStringLiteral("mzdy.zuw"));
        archivy = slozka.file(QStringLiteral("Archiv"));
        QDir().mkpath(archivy);
        CreateDataSetDatabase(databaze);
        CDaoWorkgroupFile::Create(skupina);
        PridatUzivatele(QStringLiteral("Admin"));
        settings.provider = 1;
        settings.name = databaze;
        settings.systemDb = skupina;
        settings.user = QStringLiteral("Admin");
        settings.psw = QStringLiteral("heslo");
        data.SetSettings(&settings);
    }

    bool Otevrit() { return data.OpenWorkspace(false) == 1 && data.OpenDatabase() == 1; }
    void Zavrit()
    {
        data.CloseDatabase();
        data.Close();
    }
    // A firm added through the data-access object, with the data set closed again.
    void PridatFirmu(const QString& nazev)
    {
        ASSERT_TRUE(Otevrit());
        data.GetTransScope().AddTransRef();
        data.InsertFirma(nazev, {}, 0, 0);
        data.GetTransScope().CommitTrans();
        Zavrit();
    }
    void PridatUzivatele(const QString& jmeno)
    {
        CDaoWorkgroupFile soubor(skupina);
        if (!soubor.GetUsers().isEmpty())
            soubor.Logon(QStringLiteral("Admin"), QStringLiteral("heslo"));
        soubor.CreateUser(jmeno, jmeno, QStringLiteral("heslo"));
    }
    // The firms of a database file and the accounts of a workgroup file, as another program
    // reads them.
    static QString Firmy(const QString& cesta)
    {
        return SideConnection(cesta)
            .value(QStringLiteral("SELECT group_concat(firnazev, ',') FROM (SELECT firnazev "
                                  "FROM FIRMA ORDER BY firnazev)"))
            .toString();
    }
    QString Firmy() const { return Firmy(databaze); }
    QStringList Uzivatele() const { return CDaoWorkgroupFile(skupina).GetUsers(); }
    // Files other than the data set's own (with its journal and session files) beside it.
    QStringList Zbytky() const
    {
        QStringList zbytky;
        for (const QString& jmeno : QDir(slozka.path()).entryList(QDir::Files))
            if (jmeno != QLatin1String("mzdy.db") && jmeno != QLatin1String("mzdy.zuw") &&
                !jmeno.endsWith(QLatin1String("-wal")) && !jmeno.endsWith(QLatin1String("-shm")) &&
                !jmeno.endsWith(QLatin1String(".lock")))
                zbytky.append(jmeno);
        return zbytky;
    }
    // The archive of a data set with firm Alfa and account Admin, after which firm Beta and
    // account Novak are added.
    QString ArchivovatAZmenit()
    {
        PridatFirmu(QStringLiteral("Alfa"));
        const QString cesta = Archivovat();
        PridatFirmu(QStringLiteral("Beta"));
        PridatUzivatele(QStringLiteral("Novak"));
        return cesta;
    }
    QString Archivovat(const CAoObdobi& obdobi = CAoObdobi(3, 2009))
    {
        QString cesta;
        QString folder = archivy;
        return data.ArchiveZip(folder, cesta, {}, obdobi) == 1 ? cesta : QString();
    }

    RecordingHandler handler;
    TempFolder slozka;
    QString databaze, skupina, archivy;
    TestSettings settings;
    CDaoZulpasData data;
};

// Writes a zip archive of the given entries (name, content).
void ZapsatZip(const QString& cesta, const QList<std::pair<QString, QByteArray>>& polozky)
{
    int chyba = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(cesta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &chyba);
    ASSERT_NE(archiv, nullptr);
    std::vector<QByteArray> drzene;
    for (const auto& [jmeno, obsah] : polozky) {
        drzene.push_back(obsah);
        zip_source_t* zdroj =
            zip_source_buffer(archiv, drzene.back().constData(), drzene.back().size(), 0);
        ASSERT_GE(zip_file_add(archiv, jmeno.toUtf8().constData(), zdroj, 0), 0);
    }
    ASSERT_EQ(zip_close(archiv), 0);
}

QByteArray PrecistPolozku(zip_t* archiv, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_index(archiv, index, 0, &stat);
    QByteArray obsah(qsizetype(stat.size), '\0');
    zip_file_t* soubor = zip_fopen_index(archiv, index, 0);
    EXPECT_EQ(zip_fread(soubor, obsah.data(), stat.size), zip_int64_t(stat.size));
    zip_fclose(soubor);
    return obsah;
}

// The database and the workgroup entry of an archive.
std::pair<QByteArray, QByteArray> PolozkyArchivu(const QString& cesta)
{
    int chyba = 0;
    zip_t* archiv = zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY, &chyba);
    if (!archiv)
        return {};
    std::pair<QByteArray, QByteArray> polozky{PrecistPolozku(archiv, 0), PrecistPolozku(archiv, 1)};
    zip_discard(archiv);
    return polozky;
}

QByteArray Obsah(const QString& cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

TEST(ArchivNazevTest, NumbersTheNamesOfAPeriodAndStopsAfterTheLastOne)
{
    TempFolder slozka;
    const QString dir = slozka.path();
    struct Pripad
    {
        QString base;
        quint16 rok;
        quint8 mesic;
        int existuje; // names 00 to existuje-1 exist already
        QString jmeno;
    };
    const QList<Pripad> pripady = {
        {{}, 2009, 3, 0, QStringLiteral("20090300.ZUW")},
        {{}, 2009, 3, 1, QStringLiteral("20090301.ZUW")},
        {{}, 2009, 3, 100, QStringLiteral("200903100.ZUW")}, // the 101st gets three digits
        {{}, 2009, 3, 256, QString()},                       // every number taken
        {QStringLiteral("ZALOHA_"), 0, 0, 0, QStringLiteral("ZALOHA_00.ZUW")}, // year 0
    };
    for (const Pripad& pripad : pripady) {
        TempFolder archivy;
        for (int cislo = 0; cislo < pripad.existuje; ++cislo) {
            QFile soubor(archivy.file(pripad.base + QStringLiteral("200903") +
                                      QStringLiteral("%1.ZUW").arg(cislo, 2, 10, QChar(u'0'))));
            ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        }
        QString folder = archivy.path(); // without its trailing "/"
        QString cesta = QStringLiteral("x");
        EXPECT_EQ(CDaoZulpasData::BuildArchivePath(folder, cesta, pripad.base, pripad.rok,
                                                   pripad.mesic, QStringLiteral("ZUW")),
                  pripad.jmeno);
        EXPECT_EQ(folder, archivy.path() + u'/');
        EXPECT_EQ(cesta, pripad.jmeno.isEmpty() ? QString() : folder + pripad.jmeno);
    }
}

TEST(ArchivZipTest, PacksBothFilesWithTheDescriptionAndLeavesTheLiveFilesAlone)
{
    ArchivDataSet sada;
    sada.PridatFirmu(QStringLiteral("Alfa"));
    const QByteArray zive = Obsah(sada.databaze);
    // The copies of an archive stopped midway.
    for (const char* zbytek : {"/20081200.ZUW.db.tmp", "/20081200.ZUW.wg.tmp"}) {
        QFile soubor(sada.archivy + QLatin1String(zbytek));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }

    const QString cesta = sada.Archivovat();
    ASSERT_EQ(cesta, sada.archivy + QStringLiteral("/20090300.ZUW"));
    // Only the archive is left in its folder: the compacted copies are gone.
    EXPECT_EQ(QDir(sada.archivy).entryList(QDir::Files),
              QStringList{QStringLiteral("20090300.ZUW")});
    EXPECT_EQ(Obsah(sada.databaze), zive);
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();

    int chyba = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    ASSERT_NE(archiv, nullptr);
    ASSERT_EQ(zip_get_num_entries(archiv, 0), 2);
    EXPECT_STREQ(zip_get_name(archiv, 0, 0), "mzdy.db");
    EXPECT_STREQ(zip_get_name(archiv, 1, 0), "mzdy.zuw");
    int delka = 0;
    EXPECT_EQ(QString::fromUtf8(zip_get_archive_comment(archiv, &delka, ZIP_FL_ENC_RAW)),
              sada.databaze + QStringLiteral(" Admin Březen 2009"));
    TempFolder ven;
    QFile databaze(ven.file(QStringLiteral("db")));
    ASSERT_TRUE(databaze.open(QIODevice::WriteOnly));
    databaze.write(PrecistPolozku(archiv, 0));
    databaze.close();
    QFile skupina(ven.file(QStringLiteral("wg")));
    ASSERT_TRUE(skupina.open(QIODevice::WriteOnly));
    skupina.write(PrecistPolozku(archiv, 1));
    skupina.close();
    zip_discard(archiv);
    EXPECT_EQ(ArchivDataSet::Firmy(databaze.fileName()), QStringLiteral("Alfa"));
    EXPECT_EQ(CDaoWorkgroupFile(skupina.fileName()).GetUsers(),
              QStringList{QStringLiteral("Admin")});

    // An archive is never overwritten: the next one of the month takes the next number.
    EXPECT_EQ(sada.Archivovat(), sada.archivy + QStringLiteral("/20090301.ZUW"));
}

TEST(ArchivZipTest, AFailureOrAFullMonthLeavesNoArchive)
{
    ArchivDataSet sada;
    ArchivPrompter prompter;
    // The workgroup file cannot be read: nothing is written.
    sada.settings.systemDb = sada.slozka.file(QStringLiteral("chybi.zuw"));
    EXPECT_EQ(sada.Archivovat(), QString());
    EXPECT_TRUE(QDir(sada.archivy).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(prompter.chyby.isEmpty());
    EXPECT_TRUE(QFile::exists(sada.databaze));

    // Every name of the month taken: said, and nothing added.
    sada.settings.systemDb = sada.skupina;
    for (int cislo = 0; cislo <= 255; ++cislo) {
        QFile soubor(sada.archivy + QStringLiteral("/200903%1.ZUW").arg(cislo, 2, 10, QChar(u'0')));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(sada.Archivovat(), QString());
    EXPECT_EQ(QDir(sada.archivy).entryList(QDir::Files).size(), 256);
    ASSERT_EQ(prompter.chyby.size(), 1);
    EXPECT_TRUE(prompter.chyby[0].contains(QStringLiteral("256")));
}

TEST(ObnovaZipTest, RestoresTheArchivedDataSetWhateverItsEntriesAreCalled)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());

    // The same archive with entry names that point out of the data set's folder.
    const auto [databaze, skupina] = PolozkyArchivu(cesta);
    const QString podstrcene = sada.archivy + QStringLiteral("/jine.ZUW");
    ZapsatZip(podstrcene,
              {{QStringLiteral("../../x.db"), databaze}, {QStringLiteral("../y.mdw"), skupina}});

    for (const QString& zdroj : {cesta, podstrcene}) {
        sada.PridatFirmu(QStringLiteral("Gama"));
        ASSERT_EQ(CDaoZulpasData::RestoreZip(zdroj, sada.databaze, sada.skupina), 1);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
        EXPECT_EQ(sada.Uzivatele(), QStringList{QStringLiteral("Admin")});
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        EXPECT_TRUE(sada.Otevrit());
        sada.Zavrit();
    }
    EXPECT_FALSE(QFile::exists(sada.slozka.file(QStringLiteral("../x.db"))));
}

TEST(ObnovaZipTest, ADataSetWithoutAWorkgroupFileIsArchivedAndRestoredAsItsDatabase)
{
    ArchivDataSet sada;
    // Its accounts are kept in the database: no workgroup file is named.
    QFile::remove(sada.skupina);
    sada.settings.systemDb.clear();
    sada.PridatFirmu(QStringLiteral("Alfa"));
    const QString cesta = sada.Archivovat();
    ASSERT_EQ(cesta, sada.archivy + QStringLiteral("/20090300.ZUW"));
    int chyba = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    ASSERT_NE(archiv, nullptr);
    EXPECT_EQ(zip_get_num_entries(archiv, 0), 1);
    EXPECT_STREQ(zip_get_name(archiv, 0, 0), "mzdy.db");
    zip_discard(archiv);

    sada.PridatFirmu(QStringLiteral("Beta"));
    // The archive of a data set with a workgroup file does not fit one without it.
    ArchivDataSet jina;
    const QString seSkupinou = jina.Archivovat();
    ASSERT_FALSE(seSkupinou.isEmpty());
    EXPECT_EQ(CDaoZulpasData::RestoreZip(seSkupinou, sada.databaze, QString()), 0);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));

    ASSERT_EQ(CDaoZulpasData::RestoreZip(cesta, sada.databaze, QString()), 1);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    EXPECT_TRUE(sada.Otevrit());
    sada.Zavrit();
}

TEST(ObnovaZipTest, RefusesAnArchiveThatIsNotComplete)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const auto [databaze, skupina] = PolozkyArchivu(cesta);

    // A database whose version row is gone, made by the program's own copy.
    const QString bezVerze = sada.slozka.file(QStringLiteral("bezverze"));
    {
        QFile soubor(bezVerze);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(databaze);
    }
    SideConnection(bezVerze).exec(QStringLiteral("DELETE FROM STAV_DATABAZE"));
    const QByteArray databazeBezVerze = Obsah(bezVerze);
    QFile::remove(bezVerze);

    // The real archive with one byte of its first entry's data changed.
    QByteArray poskozeny = Obsah(cesta);
    poskozeny[200] = char(poskozeny[200] ^ 0x5a);

    const QString jmeno = sada.archivy + QStringLiteral("/spatny.ZUW");
    const QList<std::pair<const char*, std::function<void()>>> pripady = {
        {"checksum",
         [&] {
             QFile soubor(jmeno);
             ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
             soubor.write(poskozeny);
         }},
        {"one entry",
         [&] {
             ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), databaze}});
         }},
        {"not a database",
         [&] {
             ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), QByteArray(8192, 'x')},
                               {QStringLiteral("mzdy.zuw"), skupina}});
         }},
        {"no version",
         [&] {
             ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), databazeBezVerze},
                               {QStringLiteral("mzdy.zuw"), skupina}});
         }},
        {"no workgroup file",
         [&] {
             ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), databaze},
                               {QStringLiteral("mzdy.zuw"), databaze}});
         }},
        {"not a zip",
         [&] {
             ZapsatZip(jmeno, {});
             QFile(jmeno).resize(10);
         }},
    };
    const QByteArray stara = Obsah(sada.databaze);
    for (const auto& [popis, zapsat] : pripady) {
        SCOPED_TRACE(popis);
        zapsat();
        EXPECT_EQ(CDaoZulpasData::RestoreZip(jmeno, sada.databaze, sada.skupina), 0);
        EXPECT_EQ(Obsah(sada.databaze), stara);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    }
}

TEST(ObnovaZipTest, WaitsUntilNoRunHasTheDataSetOpen)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    // Another run logged in to the data set.
    CDaoRelaceBehu beh;
    ASSERT_TRUE(
        beh.Zahajit(sada.databaze, QStringLiteral("{0A1B2C3D-0000-0000-0000-000000000001}")));
    EXPECT_EQ(CDaoZulpasData::RestoreZip(cesta, sada.databaze, sada.skupina), 0);
    beh.Ukoncit();
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    EXPECT_EQ(CDaoZulpasData::RestoreZip(cesta, sada.databaze, sada.skupina), 1);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
}

// A restore stopped after each of its steps, then the data set opened as the next run opens
// it: before the switch is recorded the old data set, from then on the new one, never the
// database of one with the workgroup file of the other.
TEST(ObnovaZipTest, ARestoreStoppedAtAnyStepLeavesTheOldOrTheNewDataSet)
{
    using Krok = CDaoObnovaPrepnuti::Krok;
    for (const Krok zastavit : {Krok::Rozbaleno, Krok::Overeno, Krok::Zaznamenano,
                                Krok::DatabazePrepnuta, Krok::SkupinaPrepnuta}) {
        SCOPED_TRACE(int(zastavit));
        ArchivDataSet sada;
        const QString cesta = sada.ArchivovatAZmenit();
        ASSERT_FALSE(cesta.isEmpty());

        EXPECT_EQ(CDaoZulpasData::RestoreZip(cesta, sada.databaze, sada.skupina,
                                             [&](int krok) { return krok != int(zastavit); }),
                  0);
        ASSERT_TRUE(sada.Otevrit());
        sada.Zavrit();
        const bool nova = int(zastavit) >= int(Krok::Zaznamenano);
        EXPECT_EQ(sada.Firmy(), nova ? QStringLiteral("Alfa") : QStringLiteral("Alfa,Beta"));
        const QStringList uzivatele =
            nova ? QStringList{QStringLiteral("Admin")}
                 : QStringList{QStringLiteral("Admin"), QStringLiteral("Novak")};
        EXPECT_EQ(sada.Uzivatele(), uzivatele);
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    }
}

// The server kind through the driver manager and the SQLite ODBC driver, which has none of the
// server's procedures: the statement each operation sends is read from the error it gives.
TEST(ArchivServerTest, SendsTheProcedureStatementWithTheTextsAsLiterals)
{
    OdbcDataSet sada(CreateDataSetDatabase);
    // The owner's connection names the "master" database, which this driver makes a file of.
    const QString puvodni = QDir::currentPath();
    QDir::setCurrent(sada.folder.path());
    sada.settings.provider = 10;
    sada.settings.dsn = QStringLiteral("zulpas_test");
    sada.settings.name = QStringLiteral("Mzdy O'Neil");
    sada.data.SetSettings(&sada.settings);
    TempFolder archivy;
    struct Pripad
    {
        QString slozka, serverova, prikaz;
    };
    const QList<Pripad> pripady = {
        {archivy.path(), QStringLiteral("D:\\Zalohy  "),
         QStringLiteral("master.dbo.ArchivaceLF 'Mzdy O''Neil', 'D:\\Zalohy\\','20090300.DAT'")},
        {{},
         QStringLiteral("D:\\Zalohy"),
         QStringLiteral("master.dbo.ArchivaceDB 'Mzdy O''Neil', 'D:\\Zalohy'")},
    };
    for (const Pripad& pripad : pripady) {
        QString slozka = pripad.slozka;
        QString cesta;
        sada.handler.errors.clear();
        EXPECT_EQ(sada.data.ArchiveServer(slozka, pripad.serverova, cesta, {}, CAoObdobi(3, 2009)),
                  0);
        ASSERT_EQ(sada.handler.errors.size(), 1);
        EXPECT_EQ(sada.handler.errors[0].statement, pripad.prikaz);
        EXPECT_EQ(cesta, pripad.slozka.isEmpty()
                             ? QString()
                             : archivy.path() + QStringLiteral("/20090300.DAT"));
    }
    sada.handler.errors.clear();
    EXPECT_EQ(sada.data.RestoreServer(QStringLiteral("/mnt/zalohy/20090301.DAT"),
                                      QStringLiteral("/var/opt/zalohy")),
              0);
    ASSERT_EQ(sada.handler.errors.size(), 1);
    EXPECT_EQ(
        sada.handler.errors[0].statement,
        QStringLiteral("master.dbo.ObnovArchLF 'Mzdy O''Neil', '/var/opt/zalohy/','20090301.DAT'"));
    QDir::setCurrent(puvodni);

    // Not the server kind: nothing is sent.
    ArchivDataSet desktop;
    QString slozka = archivy.path();
    QString cesta;
    EXPECT_EQ(
        desktop.data.ArchiveServer(slozka, QStringLiteral("D:\\"), cesta, {}, CAoObdobi(3, 2009)),
        0);
    EXPECT_EQ(desktop.data.RestoreServer(QStringLiteral("x.DAT"), {}), 0);
    EXPECT_TRUE(desktop.handler.errors.isEmpty());
}

} // namespace
