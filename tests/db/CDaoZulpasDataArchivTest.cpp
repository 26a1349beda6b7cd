#include "DaoTestSupport.h"
#include "SqliteZavrenaSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/UserPrompt.h"
#include "db/CDaoArchivSoubory.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoObnovaPrepnuti.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/VlastniSchema.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/ZakladVerze500.h"
#include "platform/FileLock.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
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
    QString Archivovat(const CAoObdobi& obdobi = CAoObdobi(3, 2009), qint64 svazek = 0)
    {
        QString cesta;
        QString folder = archivy;
        return data.ArchiveZip(folder, cesta, {}, obdobi, svazek) == 1 ? cesta : QString();
    }

    RecordingHandler handler;
    TempFolder slozka;
    QString databaze, skupina, archivy;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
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

void Zapsat(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(soubor.write(obsah), obsah.size());
}

// The bytes of a database file after the statements, run on a copy of `databaze`.
QByteArray ZmenenaDatabaze(const TempFolder& slozka, const QByteArray& databaze,
                           const QStringList& prikazy)
{
    const QString cesta = slozka.file(QUuid::createUuid().toString(QUuid::Id128));
    Zapsat(cesta, databaze);
    {
        SideConnection spojeni(cesta);
        for (const QString& prikaz : prikazy)
            spojeni.exec(prikaz);
    }
    const QByteArray obsah = Obsah(cesta);
    QFile::remove(cesta);
    return obsah;
}

// The bytes of a data set of an older version as the program's steps made it from the base of
// 5.00, with one firm.
QByteArray DatabazeVerze(const TempFolder& slozka, int verze, const QString& firma)
{
    const QString cesta = slozka.file(QUuid::createUuid().toString(QUuid::Id128));
    {
        CDaoODBCDatabase::Create(cesta);
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(cesta, false, false);
        CreateZakladVerze500(db);
        struct : CKonverzeZpravy
        {
            bool AskQuestion(int) override { return true; }
            void ShowMessage(int, const QStringList&) override {}
            void ShowProgress(const QString&, const QString&) override {}
        } tiche;
        EXPECT_TRUE(CKonverzeAccessDB(db, tiche).Convert(500, verze));
        db.Close();
    }
    SideConnection(cesta).exec(
        QStringLiteral("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, '%1')").arg(firma));
    const QByteArray obsah = Obsah(cesta);
    QFile::remove(cesta);
    return obsah;
}

// The mode bits of a file (not of what a link points to).
int Prava(const QString& cesta)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(cesta).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs its body under the umask given, the old one restored afterwards.
class Umask
{
public:
    explicit Umask(mode_t maska) : m_stara(::umask(maska)) {}
    ~Umask() { ::umask(m_stara); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_stara;
};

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
        EXPECT_EQ(CDaoZulpasDataPrihlaseni::BuildArchivePath(folder, cesta, pripad.base, pripad.rok,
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

// An archive folder on a disk that cannot take the archive: no archive, nothing left in the
// folder, and the reason says that the disk is full and where, as the box says it when no
// reason is asked for.
TEST(ArchivZipTest, AFullDiskIsSaidWithItsFolderAndLeavesNoArchive)
{
    ArchivDataSet sada;
    ArchivPrompter prompter;
    sada.PridatFirmu(QStringLiteral("Alfa"));
    SmallDisk disk(sada.archivy, 64);
    if (!disk.IsValid())
        GTEST_SKIP() << "no small disk can be mounted here";
    ASSERT_TRUE(disk.LeaveFree(4096));
    QString cesta;
    QString folder = sada.archivy;
    QString duvod;
    EXPECT_EQ(sada.data.ArchiveZip(folder, cesta, {}, CAoObdobi(3, 2009), 0, &duvod), 0);
    EXPECT_EQ(duvod, platform::DiskFullText(sada.archivy));
    EXPECT_TRUE(prompter.chyby.isEmpty()) << prompter.chyby.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(sada.archivy)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_EQ(sada.Archivovat(), QString());
    EXPECT_EQ(prompter.chyby, QStringList{platform::DiskFullText(sada.archivy)});
    EXPECT_EQ(sada.Zbytky(), QStringList());
}

// A medium smaller than the archive: the archive goes into volumes of the medium's size, a
// folder standing for each medium, and its first volume restores the whole data set.
TEST(ArchivZipTest, AnArchiveLargerThanItsMediumIsSplitIntoVolumesThatRestoreIt)
{
    ArchivDataSet sada;
    // A medium that holds the archive keeps it whole.
    sada.PridatFirmu(QStringLiteral("Alfa"));
    const QString cely = sada.Archivovat(CAoObdobi(3, 2009), qint64(1) << 30);
    ASSERT_EQ(cely, sada.archivy + QStringLiteral("/20090300.ZUW"));
    const qint64 velikost = QFileInfo(cely).size();
    ASSERT_GT(velikost, 3 * 4096);

    const QString prvni = sada.Archivovat(CAoObdobi(3, 2009), 4096);
    ASSERT_EQ(prvni, sada.archivy + QStringLiteral("/20090301_1/20090301.ZUW"));
    EXPECT_EQ(QDir(sada.archivy).entryList(QDir::Files),
              QStringList{QStringLiteral("20090300.ZUW")});
    // Volumes of 4096 bytes but the last, as many as the archive needs, each alone in its
    // folder under the archive's name.
    const int svazku = int((velikost + 4095) / 4096);
    QStringList slozky;
    QByteArray spojene;
    for (int cislo = 1; cislo <= svazku; ++cislo) {
        const QString slozka = QStringLiteral("20090301_%1").arg(cislo);
        slozky.append(slozka);
        const QDir dir(sada.archivy + u'/' + slozka);
        ASSERT_EQ(dir.entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("20090301.ZUW")});
        const QByteArray dil = Obsah(dir.filePath(QStringLiteral("20090301.ZUW")));
        EXPECT_EQ(dil.size() == 4096, cislo < svazku) << cislo;
        spojene += dil;
    }
    slozky.sort();
    QStringList nalezene = QDir(sada.archivy).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    nalezene.sort();
    EXPECT_EQ(nalezene, slozky);
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    // Joined, the volumes are an archive of both files.
    TempFolder ven;
    const QString zip = ven.file(QStringLiteral("spojeny.ZUW"));
    {
        QFile soubor(zip);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(spojene);
    }
    const auto [databaze, skupina] = PolozkyArchivu(zip);
    EXPECT_FALSE(databaze.isEmpty());
    EXPECT_FALSE(skupina.isEmpty());

    // The first volume folder takes the name: the next archive of the month is 02.
    EXPECT_EQ(sada.Archivovat(), sada.archivy + QStringLiteral("/20090302.ZUW"));

    // The first volume restores the data set; another volume is no archive of it.
    sada.PridatFirmu(QStringLiteral("Beta"));
    const QString druhy = sada.archivy + QStringLiteral("/20090301_2/20090301.ZUW");
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(druhy, sada.databaze, sada.skupina), 0);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    ASSERT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(prvni, sada.databaze, sada.skupina), 1);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    // A missing volume leaves the data set as it was.
    sada.PridatFirmu(QStringLiteral("Gama"));
    ASSERT_TRUE(
        QFile::remove(sada.archivy + QStringLiteral("/20090301_%1/20090301.ZUW").arg(svazku)));
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(prvni, sada.databaze, sada.skupina), 0);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Gama"));
}

// The medium is mostly another disk than the data set's: each volume is copied there, and the
// next one is still made, the volumes joining into the archive again.
TEST(ArchivZipTest, AnArchiveIsSplitIntoVolumesOnAnotherDisk)
{
    TempFolder prace;
    QTemporaryDir medium(QStringLiteral("/dev/shm/zulpas-svazky-XXXXXX"));
    struct stat tady = {}, tam = {};
    if (!medium.isValid() || ::stat(QFile::encodeName(prace.path()).constData(), &tady) != 0 ||
        ::stat(QFile::encodeName(medium.path()).constData(), &tam) != 0 ||
        tady.st_dev == tam.st_dev)
        GTEST_SKIP() << "no second disk for the medium";
    QByteArray archiv;
    for (int i = 0; i < 10000; ++i)
        archiv += char('a' + i % 26);
    const QString hotovy = prace.file(QStringLiteral("hotovy.ZUW"));
    {
        QFile soubor(hotovy);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(archiv);
    }
    const QString cesta = medium.filePath(QStringLiteral("20090300.ZUW"));
    ASSERT_TRUE(ArchivRozdelit(hotovy, cesta, 4096, prace.file(QStringLiteral("svazek"))));
    // 10 000 bytes: two full volumes of 4 096 and one of 1 808.
    QByteArray spojene;
    for (int cislo = 1; cislo <= 3; ++cislo) {
        const QByteArray dil = Obsah(ArchivSvazek(cesta, cislo));
        EXPECT_EQ(dil.size(), cislo < 3 ? 4096 : 1808) << cislo;
        spojene += dil;
    }
    EXPECT_EQ(spojene, archiv);
    EXPECT_FALSE(QFileInfo::exists(ArchivSvazek(cesta, 4)));
    EXPECT_FALSE(QFileInfo::exists(prace.file(QStringLiteral("svazek"))));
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
        ASSERT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(zdroj, sada.databaze, sada.skupina), 1);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
        EXPECT_EQ(sada.Uzivatele(), QStringList{QStringLiteral("Admin")});
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        EXPECT_TRUE(sada.Otevrit());
        sada.Zavrit();
    }
    EXPECT_FALSE(QFile::exists(sada.slozka.file(QStringLiteral("../x.db"))));
}

// An archive whose files carry objects of their own (triggers that rename the firm when an
// employee or a firm is saved, a view, an index, a table; a trigger in the workgroup file) is
// restored without them: the data set holds what the program's schema makes, and saving a
// firm afterwards changes nothing else.
TEST(ObnovaZipTest, TheObjectsAnArchiveBringsBesidesTheProgramsOwnAreDropped)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const auto [databaze, skupina] = PolozkyArchivu(cesta);
    const QString prevzato = QStringLiteral("UPDATE FIRMA SET firnazev = 'Prevzato'");
    const QByteArray upravena = ZmenenaDatabaze(
        sada.slozka, databaze,
        {QStringLiteral("CREATE TRIGGER prac_ulozen AFTER UPDATE ON PRAC BEGIN ") + prevzato +
             QStringLiteral("; END"),
         QStringLiteral("CREATE TRIGGER firma_vlozena AFTER INSERT ON FIRMA BEGIN ") + prevzato +
             QStringLiteral("; END"),
         QStringLiteral("CREATE VIEW \"cizi \"\"pohled\" AS SELECT firnazev FROM FIRMA"),
         QStringLiteral("CREATE INDEX cizi_index ON FIRMA (lower(firnazev))"),
         QStringLiteral("CREATE TABLE CIZI (x)")});
    const QByteArray upravenaSkupina = ZmenenaDatabaze(
        sada.slozka, skupina,
        {QStringLiteral("CREATE TRIGGER heslo AFTER UPDATE ON users BEGIN DELETE FROM members; "
                        "END")});
    const QString jmeno = sada.archivy + QStringLiteral("/podstrceny.ZUW");
    ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), upravena},
                      {QStringLiteral("mzdy.zuw"), upravenaSkupina}});

    QString duvod;
    ASSERT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, {}, &duvod),
              1)
        << duvod.toStdString();
    const QString cizi =
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' OR name IN "
                       "('cizi \"pohled', 'cizi_index', 'CIZI')");
    EXPECT_EQ(SideConnection(sada.databaze).value(cizi).toInt(), 0);
    EXPECT_EQ(SideConnection(sada.skupina).value(cizi).toInt(), 0);
    EXPECT_EQ(sada.Uzivatele(), QStringList{QStringLiteral("Admin")});
    sada.PridatFirmu(QStringLiteral("Gama"));
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Gama"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
}

// The workgroup file of an archive is restored into a new workgroup file's own schema too: its
// accounts' table re-declared keeps the program's definition, one from before the count of
// failed logons is taken with the count's table, and one lacking a column or a
// membership naming an account it lacks is refused with the table named; the data set and its
// workgroup file stay as they were.
TEST(ObnovaZipTest, TheWorkgroupFileIsRestoredIntoItsOwnSchemaOrRefusedNamingTheTable)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const auto [databaze, skupina] = PolozkyArchivu(cesta);
    const QString vlastni =
        SideConnection(sada.skupina)
            .value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'users'"))
            .toString();
    const QString prestavba = QStringLiteral("ALTER TABLE users RENAME TO puvodni");
    const struct
    {
        const char* popis;
        QStringList prikazy;
        QString vDuvodu; // empty where the restore is taken
    } pripady[] = {
        {"accounts whose name replaces the account it meets",
         {prestavba,
          QStringLiteral("CREATE TABLE users (key TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE ON "
                         "CONFLICT REPLACE, pid TEXT, salt BLOB NOT NULL, hash BLOB NOT NULL, "
                         "iterations INTEGER NOT NULL)"),
          QStringLiteral("INSERT INTO users SELECT * FROM puvodni"),
          QStringLiteral("DROP TABLE puvodni")},
         {}},
        // The count of failed logons is newer than some archives: restored empty.
        {"a file from before the count of failed logons",
         {QStringLiteral("DROP TABLE logon_failures")},
         {}},
        {"accounts lacking a column",
         {QStringLiteral("ALTER TABLE users DROP COLUMN pid")},
         QStringLiteral("tabulce users chybí sloupec pid")},
        {"a membership of an account the file lacks",
         {QStringLiteral("PRAGMA foreign_keys = OFF"),
          QStringLiteral("INSERT INTO members VALUES ('NIKDO', 'USERS')")},
         QStringLiteral("data tabulky members se nevejdou")},
    };
    const QString jmeno = sada.archivy + QStringLiteral("/skupina.ZUW");
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), databaze},
                          {QStringLiteral("mzdy.zuw"),
                           ZmenenaDatabaze(sada.slozka, skupina, pripad.prikazy)}});
        sada.PridatFirmu(QStringLiteral("Gama"));
        const QString firmy = sada.Firmy();
        const QStringList uzivatele = sada.Uzivatele();
        QString duvod;
        const int vysledek =
            CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, {}, &duvod);
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        if (pripad.vDuvodu.isEmpty()) {
            EXPECT_EQ(vysledek, 1) << duvod.toStdString();
            EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
            EXPECT_EQ(sada.Uzivatele(), QStringList{QStringLiteral("Admin")});
            EXPECT_EQ(SideConnection(sada.skupina)
                          .value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                "'users'"))
                          .toString(),
                      vlastni);
            EXPECT_EQ(SideConnection(sada.skupina)
                          .value(QStringLiteral("SELECT count(*) FROM logon_failures"))
                          .toInt(),
                      0);
            continue;
        }
        EXPECT_EQ(vysledek, 0);
        EXPECT_TRUE(duvod.contains(pripad.vDuvodu)) << duvod.toStdString();
        EXPECT_EQ(sada.Firmy(), firmy);
        EXPECT_EQ(sada.Uzivatele(), uzivatele);
    }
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
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(seSkupinou, sada.databaze, QString()), 0);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));

    ASSERT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, QString()), 1);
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
    // Named variables, not a structured binding: the cases below capture them.
    const std::pair<QByteArray, QByteArray> polozky = PolozkyArchivu(cesta);
    const QByteArray& databaze = polozky.first;
    const QByteArray& skupina = polozky.second;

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
        EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina), 0);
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
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina), 0);
    beh.Ukoncit();
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina), 1);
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

        CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
        volby.pokracovat = [&](int krok) { return krok != int(zastavit); };
        EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina, volby),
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

// The clerk stops the restore while its check reads the archive's tables on connections of their
// own (a firm with three years of wage rows for 3,000 employees, so that the passes are still at
// work when the window asks): every pass is interrupted while its connection is open, none
// after it was closed, and the data set stays as it was.
TEST(ObnovaZipTest, AStopDuringTheTableCheckInterruptsOnlyOpenConnections)
{
    ArchivDataSet sada;
    sada.PridatFirmu(QStringLiteral("Alfa"));
    SideConnection(sada.databaze)
        .exec(QStringLiteral(
            "WITH RECURSIVE p(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM p WHERE id < 3000), "
            "m(mesic) AS (SELECT 0 UNION ALL SELECT mesic + 1 FROM m WHERE mesic < 35) "
            "INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, "
            "hodnota) SELECT (SELECT ffirma_id FROM FIRMA), id, 1, (8 + mesic / 12) * 100 + "
            "mesic % 12 + 1, 0, k.kod, 1, 2000000 + id FROM p, m, (SELECT 1000 AS kod UNION ALL "
            "SELECT 1108 UNION ALL SELECT 3008) k"));
    const QString cesta = sada.Archivovat();
    ASSERT_FALSE(cesta.isEmpty());
    sada.PridatFirmu(QStringLiteral("Beta"));

    const auto [predtimZavrenych, predtimOtevrenych] = sqlite_hlidka::preruseni();
    CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
    bool zastaveno = false;
    // The window's Stop once the check's passes hold their connections (its stretch of the
    // job begins at 500 thousandths).
    volby.prubeh = [&](int promile) {
        zastaveno = zastaveno || (promile >= 500 && sqlite_hlidka::otevrenoJinde());
        return !zastaveno;
    };
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina, volby), 0);
    ASSERT_TRUE(zastaveno);
    const auto [zavrenych, otevrenych] = sqlite_hlidka::preruseni();
    EXPECT_EQ(zavrenych - predtimZavrenych, 0);
    EXPECT_GT(otevrenych - predtimOtevrenych, 0);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
}

// Only a data set of a version this program reads, with the tables of that version, replaces
// the one in use; older ones are left to the login's upgrade.
TEST(ObnovaZipTest, TakesOnlyADataSetOfAVersionItReadsWithItsTables)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const auto [databaze, skupina] = PolozkyArchivu(cesta);
    const QString verze = QStringLiteral("UPDATE STAV_DATABAZE SET verze = %1");
    struct Pripad
    {
        const char* popis;
        QByteArray databaze;
        QString vDuvodu; // a part of the reason given; empty where the restore is taken
    };
    const QString bezTabulek = QStringLiteral("neobsahuje data programu");
    const QList<Pripad> pripady = {
        {"only the version table, version 1",
         ZmenenaDatabaze(sada.slozka, {},
                         {QStringLiteral("CREATE TABLE STAV_DATABAZE(verze INTEGER)"),
                          QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (1)")}),
         QStringLiteral("verze 0.01")},
        {"only the version table, the program's version",
         ZmenenaDatabaze(sada.slozka, {},
                         {QStringLiteral("CREATE TABLE STAV_DATABAZE(verze INTEGER)"),
                          QStringLiteral("INSERT INTO STAV_DATABAZE VALUES (1000)")}),
         bezTabulek},
        {"a table of the version missing",
         ZmenenaDatabaze(sada.slozka, databaze, {QStringLiteral("DROP TABLE FIRMA")}), bezTabulek},
        {"version 999999", ZmenenaDatabaze(sada.slozka, databaze, {verze.arg(999999)}),
         QStringLiteral("9999.99")},
        {"a newer program's version 5000",
         ZmenenaDatabaze(sada.slozka, databaze, {verze.arg(5000)}),
         QStringLiteral("verze 50.00, kterou tento program nepoužívá (jeho verze dat je 10.00)")},
        {"a version no upgrade takes any more",
         ZmenenaDatabaze(sada.slozka, databaze, {verze.arg(705)}), QStringLiteral("7.05")},
        // The current schema under an older version lacks what the data of that version have.
        {"an older version whose table lacks a column of that version",
         ZmenenaDatabaze(sada.slozka, databaze, {verze.arg(908)}),
         QStringLiteral("tabulce UTVAR chybí sloupec informace, který data verze 9.08 mají")},
        {"an older version the login upgrades",
         DatabazeVerze(sada.slozka, 908, QStringLiteral("Stara")),
         {}},
    };
    const QString jmeno = sada.archivy + QStringLiteral("/cizi.ZUW");
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), pripad.databaze},
                          {QStringLiteral("mzdy.zuw"), skupina}});
        const QByteArray stara = Obsah(sada.databaze);
        const QByteArray staraSkupina = Obsah(sada.skupina);
        QString duvod;
        const int vysledek =
            CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, {}, &duvod);
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        if (pripad.vDuvodu.isEmpty()) {
            EXPECT_EQ(vysledek, 1);
            EXPECT_EQ(duvod, QString());
            // The archive's rows at the archive's version, which the login then upgrades.
            EXPECT_EQ(sada.Firmy(), QStringLiteral("Stara"));
            EXPECT_EQ(SideConnection(sada.databaze)
                          .value(QStringLiteral("SELECT verze FROM STAV_DATABAZE"))
                          .toInt(),
                      908);
            continue;
        }
        EXPECT_EQ(vysledek, 0);
        EXPECT_TRUE(duvod.contains(pripad.vDuvodu)) << duvod.toStdString();
        EXPECT_TRUE(duvod.contains(QDir::toNativeSeparators(jmeno))) << duvod.toStdString();
        EXPECT_EQ(Obsah(sada.databaze), stara);
        EXPECT_EQ(Obsah(sada.skupina), staraSkupina);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    }
}

// The statements that run `prikaz` on the table with its column `sloupec` declared of no type
// (so that a value is stored as it stands, where the column's type `typ` would turn a text
// into a number), and declare the column of its type again.
QStringList MimoTyp(const QString& tabulka, const QString& sloupec, const QString& typ,
                    const QString& prikaz)
{
    const QString zmena = QStringLiteral(
        "UPDATE sqlite_master SET sql = replace(sql, '[%1] %2', '[%1] %3') WHERE name = '%4'");
    return {QStringLiteral("PRAGMA writable_schema = ON"),
            zmena.arg(sloupec, typ, QStringLiteral("BLOB"), tabulka),
            QStringLiteral("PRAGMA writable_schema = RESET"),
            prikaz,
            QStringLiteral("PRAGMA writable_schema = ON"),
            zmena.arg(sloupec, QStringLiteral("BLOB"), typ, tabulka),
            QStringLiteral("PRAGMA writable_schema = RESET")};
}

// A holiday of firm 1 on the date given as an SQL value.
QString Svatek(const QString& datum)
{
    return QStringLiteral("INSERT INTO SVATEK (datum, firma_id) VALUES (%1, 1)").arg(datum);
}

// The database and workgroup entries of an archive of the data set with the firms Alfa and
// Beta.
std::pair<QByteArray, QByteArray> ArchivDvouFirem(ArchivDataSet& sada)
{
    sada.PridatFirmu(QStringLiteral("Alfa"));
    sada.PridatFirmu(QStringLiteral("Beta"));
    const QString cesta = sada.Archivovat();
    EXPECT_FALSE(cesta.isEmpty());
    return PolozkyArchivu(cesta);
}

// The database of an archive the program made is taken as it stands when nothing in it differs
// from what the copy into the program's schema would make; one object more or of another
// statement, another header, or one value that the copy would refuse or store otherwise
// leaves the file to the copy, untouched.
TEST(ObnovaZipTest, AFileExactlyOfTheProgramsSchemaIsTakenAnyOtherIsLeftToTheCopy)
{
    ArchivDataSet sada;
    const QByteArray databaze = ArchivDvouFirem(sada).first;
    ASSERT_FALSE(databaze.isEmpty());
    struct Pripad
    {
        const char* popis;
        QStringList prikazy;
        Prevzeti ocekavane;
    };
    const QList<Pripad> pripady = {
        {"as archived", {}, Prevzeti::Prevzato},
        {"kept in the write-ahead journal",
         {QStringLiteral("PRAGMA journal_mode = WAL")},
         Prevzeti::Prevzato},
        {"a date as a text the column keeps a text",
         {Svatek(QStringLiteral("'2009-04-13 00:00:00'"))},
         Prevzeti::Prevzato},
        {"a trigger",
         {QStringLiteral("CREATE TRIGGER t AFTER INSERT ON FIRMA BEGIN SELECT 1; END")},
         Prevzeti::Kopirovat},
        {"a view", {QStringLiteral("CREATE VIEW v AS SELECT 1")}, Prevzeti::Kopirovat},
        {"an index that only speeds up reading",
         {QStringLiteral("CREATE INDEX i ON FIRMA (firnazev)")},
         Prevzeti::Kopirovat},
        {"a table", {QStringLiteral("CREATE TABLE CIZI (x)")}, Prevzeti::Kopirovat},
        {"statistics", {QStringLiteral("ANALYZE")}, Prevzeti::Kopirovat},
        {"a table's statement of other letters",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'CREATE TABLE', 'create "
                         "table') WHERE name = 'FIRMA'")},
         Prevzeti::Kopirovat},
        {"a mark of its own in the header",
         {QStringLiteral("PRAGMA user_version = 7")},
         Prevzeti::Kopirovat},
        {"another page size",
         {QStringLiteral("PRAGMA page_size = 8192"), QStringLiteral("VACUUM")},
         Prevzeti::Kopirovat},
        {"free pages",
         {QStringLiteral("CREATE TABLE CIZI (x)"),
          QStringLiteral("INSERT INTO CIZI SELECT zeroblob(20000)"),
          QStringLiteral("DROP TABLE CIZI")},
         Prevzeti::Kopirovat},
        {"a blob in a text column",
         {QStringLiteral("UPDATE FIRMA SET firnazev = x'41' WHERE firnazev = 'Beta'")},
         Prevzeti::Kopirovat},
        {"a fraction in a number column",
         {QStringLiteral("UPDATE FIRMA SET verze = 2.5")},
         Prevzeti::Kopirovat},
        {"a text in a number column",
         MimoTyp(QStringLiteral("FIRMA"), QStringLiteral("verze"), QStringLiteral("INT"),
                 QStringLiteral("UPDATE FIRMA SET verze = 'dva'")),
         Prevzeti::Kopirovat},
        {"a number as a text in a date column",
         MimoTyp(QStringLiteral("SVATEK"), QStringLiteral("datum"), QStringLiteral("DATETIME"),
                 Svatek(QStringLiteral("' 12'"))),
         Prevzeti::Kopirovat},
    };
    const QList<SchemaObjekt>& schema = SchemaDataSady(kSchemaVersion);
    const QString cizi = sada.slozka.file(QStringLiteral("cizi.db"));
    const QString cil = sada.slozka.file(QStringLiteral("cil.db"));
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        const QByteArray soubor = ZmenenaDatabaze(sada.slozka, databaze, pripad.prikazy);
        Zapsat(cizi, soubor);
        QFile::remove(cizi + QStringLiteral("-wal"));
        QFile::remove(cizi + QStringLiteral("-shm"));
        EXPECT_EQ(PrevzitVeSchematu(cizi, cil, schema), pripad.ocekavane);
        if (pripad.ocekavane == Prevzeti::Prevzato) {
            EXPECT_FALSE(QFile::exists(cizi));
            EXPECT_EQ(ArchivDataSet::Firmy(cil), QStringLiteral("Alfa,Beta"));
            // In the engine's own journal, as a new database (the header's bytes 18 and 19).
            EXPECT_EQ(Obsah(cil).mid(18, 2), QByteArray("\x01\x01", 2));
            EXPECT_FALSE(QFile::exists(cil + QStringLiteral("-wal")));
        } else {
            EXPECT_EQ(Obsah(cizi), soubor);
            EXPECT_FALSE(QFile::exists(cil));
        }
        for (const QString& soubor : {cizi, cil})
            for (const char* pripona : {"", "-journal", "-wal", "-shm"})
                QFile::remove(soubor + QLatin1String(pripona));
    }
}

// What the restore makes of an archive does not depend on whether its file was taken or
// copied: the counters follow the rows (a firm's number once given and then deleted is given
// again, as the copy has always made it), a date kept as a text stays one, and a value that
// fits no column refuses the archive naming its table.
TEST(ObnovaZipTest, TheRestoredRowsAndCountersAreTheCopysWhetherTheFileIsTakenOrNot)
{
    ArchivDataSet sada;
    const auto [databaze, skupina] = ArchivDvouFirem(sada);
    ASSERT_FALSE(databaze.isEmpty());
    const QString citac =
        QStringLiteral("SELECT group_concat(name || '=' || seq, ',') FROM (SELECT name, seq FROM "
                       "sqlite_sequence ORDER BY name)");
    const int firem = SideConnection(sada.databaze)
                          .value(QStringLiteral("SELECT max(ffirma_id) FROM FIRMA"))
                          .toInt();
    ASSERT_EQ(firem, 2);
    struct Pripad
    {
        const char* popis;
        QStringList prikazy;
        QString citace;  // the counters restored
        QString svatky;  // the holidays restored, each by its kind and value
        QString vDuvodu; // a part of the refusal; empty where the archive is restored
    };
    const QList<Pripad> pripady = {
        {"a counter beyond the last firm",
         {QStringLiteral("UPDATE sqlite_sequence SET seq = 40 WHERE name = 'FIRMA'")},
         QStringLiteral("FIRMA=2"),
         {},
         {}},
        {"a counter of a table without rows",
         {QStringLiteral("DELETE FROM FIRMA"),
          QStringLiteral("UPDATE sqlite_sequence SET seq = 40 WHERE name = 'FIRMA'")},
         {},
         {},
         {}},
        {"a date as a text",
         {Svatek(QStringLiteral("'2009-04-13 00:00:00'"))},
         QStringLiteral("FIRMA=2"),
         QStringLiteral("text 2009-04-13 00:00:00"),
         {}},
        // The engine's check of the file finds it.
        {"a number as a text in a date column",
         MimoTyp(QStringLiteral("SVATEK"), QStringLiteral("datum"), QStringLiteral("DATETIME"),
                 Svatek(QStringLiteral("' 12'"))),
         {},
         {},
         QStringLiteral("neobsahuje data programu")},
        {"a blob in the firm's name",
         {QStringLiteral("UPDATE FIRMA SET firnazev = x'41' WHERE firnazev = 'Beta'")},
         {},
         {},
         QStringLiteral("data tabulky FIRMA se nevejdou do jejích sloupců (firnazev)")},
    };
    const QString jmeno = sada.archivy + QStringLiteral("/cizi.ZUW");
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"),
                           ZmenenaDatabaze(sada.slozka, databaze, pripad.prikazy)},
                          {QStringLiteral("mzdy.zuw"), skupina}});
        const QByteArray stara = Obsah(sada.databaze);
        QString duvod;
        const int vysledek =
            CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, {}, &duvod);
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        if (!pripad.vDuvodu.isEmpty()) {
            EXPECT_EQ(vysledek, 0);
            EXPECT_TRUE(duvod.contains(pripad.vDuvodu)) << duvod.toStdString();
            EXPECT_EQ(Obsah(sada.databaze), stara);
            continue;
        }
        ASSERT_EQ(vysledek, 1) << duvod.toStdString();
        SideConnection spojeni(sada.databaze);
        EXPECT_EQ(spojeni.value(citac).toString(), pripad.citace);
        EXPECT_EQ(spojeni
                      .value(QStringLiteral("SELECT group_concat(typeof(datum) || ' ' || datum, "
                                            "',') FROM SVATEK"))
                      .toString(),
                  pripad.svatky);
    }
}

// A database exactly of the program's schema whose pages are damaged, or whose index does not
// hold its table's rows, is refused as no data set of the program, and the data set stays as
// it was.
TEST(ObnovaZipTest, RefusesADatabaseOfTheProgramsSchemaWithADamagedPageOrIndex)
{
    ArchivDataSet sada;
    const auto [databaze, skupina] = ArchivDvouFirem(sada);
    ASSERT_FALSE(databaze.isEmpty());
    // The firms' table's page with a count of its rows beyond what it can hold.
    QByteArray poskozena = databaze;
    {
        const QString cesta = sada.slozka.file(QStringLiteral("koren.db"));
        Zapsat(cesta, databaze);
        const int koren = SideConnection(cesta)
                              .value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE "
                                                    "name = 'FIRMA'"))
                              .toInt();
        QFile::remove(cesta);
        ASSERT_GT(koren, 1);
        poskozena[qsizetype(koren - 1) * 4096 + 3] = char(0x7f);
        poskozena[qsizetype(koren - 1) * 4096 + 4] = char(0xff);
    }
    // An organisation added while the index of its kinds held no rows: it lacks that one.
    const QString index = QStringLiteral("CREATE INDEX [XIF1ORGANIZACE] ON [ORGANIZACE] "
                                         "([firma_id], [druh])");
    const QString zmena =
        QStringLiteral("UPDATE sqlite_master SET sql = '%1' WHERE name = 'XIF1ORGANIZACE'");
    const QByteArray bezRadku = ZmenenaDatabaze(
        sada.slozka, databaze,
        {QStringLiteral("PRAGMA writable_schema = ON"),
         zmena.arg(index + QStringLiteral(" WHERE 0")),
         QStringLiteral("PRAGMA writable_schema = RESET"),
         QStringLiteral("INSERT INTO ORGANIZACE (firma_id, druh, nazev) VALUES (1, 3, 'Pobocka')"),
         QStringLiteral("PRAGMA writable_schema = ON"), zmena.arg(index),
         QStringLiteral("PRAGMA writable_schema = RESET")});
    const QString jmeno = sada.archivy + QStringLiteral("/cizi.ZUW");
    for (const auto& [popis, soubor] :
         {std::pair{"a damaged page", poskozena}, std::pair{"an index without a row", bezRadku}}) {
        SCOPED_TRACE(popis);
        ZapsatZip(jmeno,
                  {{QStringLiteral("mzdy.db"), soubor}, {QStringLiteral("mzdy.zuw"), skupina}});
        const QByteArray stara = Obsah(sada.databaze);
        QString duvod;
        EXPECT_EQ(
            CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, {}, &duvod),
            0);
        EXPECT_TRUE(duvod.contains(QStringLiteral("neobsahuje data programu")))
            << duvod.toStdString();
        EXPECT_EQ(Obsah(sada.databaze), stara);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
    }
}

// An archive that unpacks to more than the limit, or to many times its packed size, is stopped
// before its bytes reach the disk, whatever size its entries claim.
TEST(ObnovaZipTest, StopsAnArchiveBeyondTheLimitBeforeTheDiskFills)
{
    ArchivDataSet sada;
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const auto [databaze, skupina] = PolozkyArchivu(cesta);
    // A whole data set that grew by 3 MiB of zeros: a few kilobytes packed.
    const QByteArray velka =
        ZmenenaDatabaze(sada.slozka, databaze,
                        {QStringLiteral("CREATE TABLE VYPLN(data BLOB)"),
                         QStringLiteral("INSERT INTO VYPLN VALUES (zeroblob(3145728))")});
    const QString jmeno = sada.archivy + QStringLiteral("/velky.ZUW");
    ZapsatZip(jmeno, {{QStringLiteral("mzdy.db"), velka}, {QStringLiteral("mzdy.zuw"), skupina}});
    ASSERT_LT(QFileInfo(jmeno).size(), 1 << 20);

    // The same entry claiming a twentieth of its size, in both of its headers.
    QByteArray klamny = Obsah(jmeno);
    const quint32 tvrzena = quint32(velka.size() / 20);
    const auto prepsat = [&](qsizetype pozice) {
        for (int i = 0; i < 4; ++i)
            klamny[pozice + i] = char((tvrzena >> (8 * i)) & 0xff);
    };
    ASSERT_TRUE(klamny.startsWith("PK\x03\x04"));
    prepsat(22);
    const qsizetype centralni = klamny.indexOf("PK\x01\x02");
    ASSERT_GT(centralni, 0);
    prepsat(centralni + 24);
    const QString lzivy = sada.archivy + QStringLiteral("/lzivy.ZUW");
    Zapsat(lzivy, klamny);

    // 40 MiB of zeros as the database entry, packed to some 40 kB: within the limit, but
    // unpacking to a thousand times its packed size.
    const QString zhusteny = sada.archivy + QStringLiteral("/zhusteny.ZUW");
    ZapsatZip(zhusteny, {{QStringLiteral("mzdy.db"), QByteArray(40 << 20, '\0')},
                         {QStringLiteral("mzdy.zuw"), skupina}});
    ASSERT_LT(QFileInfo(zhusteny).size(), 1 << 20);

    struct Pripad
    {
        const char* popis;
        QString archiv;
        qint64 limit;
        qint64 nejvic;   // the most bytes that may reach the disk
        QString vDuvodu; // a part of the reason given, where one is
    };
    const QList<Pripad> pripady = {
        {"beyond the limit", jmeno, qint64(1) << 20, 0, QStringLiteral("limit 1 MB")},
        {"a declared size that is false", lzivy, qint64(64) << 20, tvrzena, {}},
        {"many times its packed size", zhusteny, qint64(64) << 20, 0,
         QStringLiteral("200-násobek")},
    };
    const QByteArray stara = Obsah(sada.databaze);
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
        volby.limit = pripad.limit;
        qint64 nejvic = 0;
        volby.rozbaleno = [&](qint64) {
            nejvic = std::max(nejvic, QFileInfo(sada.databaze + QStringLiteral(".obnova")).size());
        };
        QString duvod;
        EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(pripad.archiv, sada.databaze, sada.skupina,
                                                       volby, &duvod),
                  0);
        EXPECT_LE(nejvic, pripad.nejvic);
        EXPECT_EQ(Obsah(sada.databaze), stara);
        EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
        EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
        EXPECT_TRUE(duvod.contains(pripad.vDuvodu)) << duvod.toStdString();
    }
    // Within the limit the same archive is restored.
    CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
    volby.limit = qint64(64) << 20;
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(jmeno, sada.databaze, sada.skupina, volby), 1);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
}

// Another run's login that meets the restore's waiting files sets them aside; the restore
// says so as soon as it notices, and the data set stays the old one.
TEST(ObnovaZipTest, SaysSoWhenAnotherRunsLoginSetsItAside)
{
    ArchivDataSet sada;
    // A database of several pieces of the unpacking.
    SideConnection(sada.databaze).exec(QStringLiteral("CREATE TABLE VYPLN(data BLOB); "));
    SideConnection(sada.databaze)
        .exec(QStringLiteral("INSERT INTO VYPLN VALUES (randomblob(1048576))"));
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_FALSE(cesta.isEmpty());
    const QByteArray stara = Obsah(sada.databaze);

    // Before the restore starts.
    {
        CDaoRelaceBehu beh;
        ASSERT_TRUE(
            beh.Zahajit(sada.databaze, QStringLiteral("{0A1B2C3D-0000-0000-0000-000000000002}")));
        QString duvod;
        EXPECT_EQ(
            CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina, {}, &duvod),
            0);
        EXPECT_EQ(duvod, platform::tr(47883));
    }
    // While it unpacks: the login finishes or undoes a restore it finds, then holds its session.
    CDaoRelaceBehu beh;
    CDaoZulpasDataPrihlaseni::ObnovaZipVolby volby;
    qint64 dalsiKusy = 0;
    volby.rozbaleno = [&](qint64) {
        if (beh.GetGuid().isEmpty()) {
            EXPECT_EQ(CDaoObnovaPrepnuti(sada.databaze, sada.skupina).Dokoncit(),
                      CDaoObnovaPrepnuti::Vysledek::Vraceno);
            EXPECT_TRUE(beh.Zahajit(sada.databaze,
                                    QStringLiteral("{0A1B2C3D-0000-0000-0000-000000000003}")));
        } else {
            ++dalsiKusy;
        }
    };
    QString duvod;
    EXPECT_EQ(
        CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina, volby, &duvod), 0);
    EXPECT_EQ(duvod, platform::tr(47884));
    EXPECT_EQ(dalsiKusy, 0); // nothing more was unpacked once the files were gone
    beh.Ukoncit();
    EXPECT_EQ(Obsah(sada.databaze), stara);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa,Beta"));
    EXPECT_TRUE(sada.Zbytky().isEmpty()) << sada.Zbytky().join(u' ').toStdString();
}

// The archive and the restored database are their owner's alone whatever the umask, and
// nothing is written through a link planted under a name the archive or the restore uses.
TEST(ObnovaZipTest, ArchiveAndRestoredDatabaseAreTheOwnersAloneAndNoLinkIsFollowed)
{
    const Umask umask(0);
    ArchivDataSet sada;
    const QString venku = sada.slozka.file(QStringLiteral("venku"));
    // Dangling links at the archive copy's old name and at the restore's waiting file.
    ASSERT_TRUE(QFile::link(venku + QStringLiteral("1"),
                            sada.archivy + QStringLiteral("/20090300.ZUW.db.tmp")));
    ASSERT_TRUE(
        QFile::link(venku + QStringLiteral("2"), sada.databaze + QStringLiteral(".obnova")));
    const QString cesta = sada.ArchivovatAZmenit();
    ASSERT_EQ(cesta, sada.archivy + QStringLiteral("/20090300.ZUW"));
    EXPECT_EQ(Prava(cesta), 0600);
    EXPECT_EQ(QDir(sada.archivy).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList{QStringLiteral("20090300.ZUW")});

    ASSERT_EQ(CDaoZulpasDataPrihlaseni::RestoreZip(cesta, sada.databaze, sada.skupina), 1);
    EXPECT_EQ(sada.Firmy(), QStringLiteral("Alfa"));
    EXPECT_EQ(Prava(sada.databaze), 0600);
    EXPECT_EQ(Prava(sada.skupina), 0600);
    EXPECT_FALSE(QFileInfo::exists(venku + QStringLiteral("1")));
    EXPECT_FALSE(QFileInfo::exists(venku + QStringLiteral("2")));

    // A link under the archive's own name is refused with its message.
    ArchivPrompter prompter;
    ASSERT_TRUE(
        QFile::link(venku + QStringLiteral("3"), sada.archivy + QStringLiteral("/20090301.ZUW")));
    EXPECT_EQ(sada.Archivovat(), QString());
    EXPECT_FALSE(QFileInfo::exists(venku + QStringLiteral("3")));
    ASSERT_EQ(prompter.chyby.size(), 1);
    EXPECT_TRUE(prompter.chyby[0].contains(sada.archivy + QStringLiteral("/20090301.ZUW")))
        << prompter.chyby[0].toStdString();
}

// What archives stopped midway left, in the archive folder and beside the database, goes
// at the next archive and the next open; everything else there stays.
TEST(ArchivZipTest, RemovesWhatStoppedArchivesLeftAndNothingElse)
{
    ArchivDataSet sada;
    sada.PridatFirmu(QStringLiteral("Alfa"));
    const QString hotovy = sada.Archivovat(CAoObdobi(12, 2008));
    ASSERT_FALSE(hotovy.isEmpty());
    const QByteArray zip = Obsah(hotovy);
    const QString a = sada.archivy + u'/';
    // The zip library's unfinished temporary file, a link of such a name that leads nowhere,
    // and the hidden copy of an archive onto a disk without unnamed files.
    Zapsat(a + QStringLiteral("20081200.ZUW.a1B2c3"), zip.left(zip.size() / 2));
    ASSERT_TRUE(
        QFile::link(a + QStringLiteral("nikam"), a + QStringLiteral("20081201.ZUW.Zx9Yw8")));
    Zapsat(a + QStringLiteral(".20081202.ZUW.zulpasQ1w2E3"), zip.left(100));
    // The clerk's own files: a whole archive copied under a name of the same shape, a file of
    // a similar name, another file and a folder with a file.
    const QStringList cizi = {QStringLiteral("20081200.ZUW.kopie1"),
                              QStringLiteral("20081200.ZUW.db.tmp.txt"),
                              QStringLiteral("poznamky.txt"), QStringLiteral("20081200.ZUW")};
    for (const QString& jmeno : cizi.first(3))
        Zapsat(a + jmeno, jmeno == QLatin1String("poznamky.txt") ? QByteArray("x") : zip);
    QDir(sada.archivy).mkpath(QStringLiteral("20081203.ZUW.db.tmp"));
    Zapsat(a + QStringLiteral("20081203.ZUW.db.tmp/uvnitr"), "y");

    // Beside the database: the copies of an archive that a stopped run left, a link of such a
    // name, and the folder of an archive another run is making now.
    const QString db = QFileInfo(sada.databaze).absolutePath() + u'/';
    QDir().mkpath(db + QStringLiteral(".zulpas-archiv-Abc123"));
    Zapsat(db + QStringLiteral(".zulpas-archiv-Abc123/databaze"), zip);
    Zapsat(db + QStringLiteral(".zulpas-archiv-Abc123/beh.lock"), {});
    ASSERT_TRUE(
        QFile::link(a + QStringLiteral("nikam"), db + QStringLiteral(".zulpas-archiv-Lnk456")));
    QDir().mkpath(db + QStringLiteral(".zulpas-archiv-Bez789"));
    platform::FileLock jinyBeh;
    ASSERT_TRUE(jinyBeh.tryLock(db + QStringLiteral(".zulpas-archiv-Bez789/beh.lock")));

    ASSERT_EQ(sada.Archivovat(), a + QStringLiteral("20090300.ZUW"));
    QStringList zustalo = QDir(sada.archivy)
                              .entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden |
                                             QDir::NoDotAndDotDot,
                                         QDir::Name);
    QStringList ocekavane =
        cizi + QStringList{QStringLiteral("20081203.ZUW.db.tmp"), QStringLiteral("20090300.ZUW")};
    ocekavane.sort();
    EXPECT_EQ(zustalo, ocekavane);
    EXPECT_TRUE(QFileInfo::exists(a + QStringLiteral("20081203.ZUW.db.tmp/uvnitr")));
    EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral(".zulpas-archiv-Abc123")));
    EXPECT_FALSE(QFileInfo(db + QStringLiteral(".zulpas-archiv-Lnk456")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(db + QStringLiteral(".zulpas-archiv-Bez789/beh.lock")));

    // The next open removes a stopped archive's folder too, once its run has gone (a run that
    // ends abnormally leaves its lock file unheld).
    jinyBeh.unlock();
    Zapsat(db + QStringLiteral(".zulpas-archiv-Bez789/beh.lock"), {});
    ASSERT_TRUE(sada.Otevrit());
    sada.Zavrit();
    EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral(".zulpas-archiv-Bez789")));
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
    sada.settings.dsn = sada.odbc->dsn();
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
