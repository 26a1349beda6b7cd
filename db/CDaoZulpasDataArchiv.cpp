#include "common/CAoObdobi.h"
#include "common/UserPrompt.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoObnovaPrepnuti.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasData.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <unistd.h>
#include <zip.h>

namespace {

constexpr int kArchivJmenaVycerpana = 47140;

// A connection of its own to one SQLite file, removed with the object.
class ArchivSpojeni
{
public:
    explicit ArchivSpojeni(const QString& cesta)
        : m_jmeno(QStringLiteral("archiv-") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_jmeno);
        db.setDatabaseName(cesta);
        m_otevreno = QFileInfo::exists(cesta) && db.open();
    }
    ~ArchivSpojeni()
    {
        QSqlDatabase::database(m_jmeno, false).close();
        QSqlDatabase::removeDatabase(m_jmeno);
    }
    ArchivSpojeni(const ArchivSpojeni&) = delete;
    ArchivSpojeni& operator=(const ArchivSpojeni&) = delete;

    bool IsOpen() const { return m_otevreno; }
    // A consistent copy of the file at `cil` (which must not exist).
    bool Kopirovat(const QString& cil)
    {
        if (!m_otevreno)
            return false;
        QSqlQuery query(QSqlDatabase::database(m_jmeno, false));
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(cil);
        return query.exec();
    }
    // The first column of the first row, invalid without one or on an error.
    QVariant Hodnota(const QString& sql)
    {
        if (!m_otevreno)
            return {};
        QSqlQuery query(QSqlDatabase::database(m_jmeno, false));
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString m_jmeno;
    bool m_otevreno = false;
};

// Unpacks one entry to a new file and forces it to the disk; the entry's checksum is checked
// by reading it to its end. False on any failure (the file may then be left for the caller).
bool rozbalitArchivPolozku(zip_t* archiv, zip_uint64_t index, const QString& cil)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archiv, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return false;
    zip_file_t* polozka = zip_fopen_index(archiv, index, 0);
    if (!polozka)
        return false;
    QFile soubor(cil);
    bool ok = soubor.open(QIODevice::WriteOnly | QIODevice::Truncate);
    zip_uint64_t celkem = 0;
    char buffer[1 << 16];
    while (ok) {
        const zip_int64_t precteno = zip_fread(polozka, buffer, sizeof buffer);
        if (precteno < 0)
            ok = false; // a read error or a checksum that does not match
        else if (precteno == 0)
            break;
        else {
            celkem += zip_uint64_t(precteno);
            ok = soubor.write(buffer, precteno) == precteno;
        }
    }
    ok = zip_fclose(polozka) == 0 && ok && celkem == stat.size;
    ok = ok && soubor.flush() && ::fsync(soubor.handle()) == 0;
    soubor.close();
    return ok;
}

bool overitArchivSoubor(const QString& cesta)
{
    ArchivSpojeni spojeni(cesta);
    return spojeni.Hodnota(QStringLiteral("PRAGMA integrity_check")).toString() ==
           QLatin1String("ok");
}

// The restored database: whole, and with a data version the program can read.
bool overitArchivDatabazi(const QString& cesta)
{
    if (!overitArchivSoubor(cesta))
        return false;
    ArchivSpojeni spojeni(cesta);
    bool cislo = false;
    const qint32 verze =
        spojeni.Hodnota(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(&cislo);
    return cislo && verze > 0;
}

bool overitArchivSkupinu(const QString& cesta)
{
    if (!overitArchivSoubor(cesta))
        return false;
    try {
        CDaoWorkgroupFile soubor(cesta);
        return !soubor.GetGroups().isEmpty();
    } catch (const CDaoException&) {
        return false;
    }
}

// An SQL string literal: the text in apostrophes, each apostrophe within it doubled.
QString archivLiteral(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString bezKoncovychMezer(const QString& text)
{
    qsizetype delka = text.size();
    while (delka > 0 && text[delka - 1] == u' ')
        --delka;
    return text.left(delka);
}

// The server's folder ends in its separator (a backslash unless it uses slashes).
QString serverovaSlozka(const QString& slozka)
{
    if (slozka.isEmpty() || slozka.endsWith(u'\\') || slozka.endsWith(u'/'))
        return slozka;
    return slozka + (slozka.contains(u'/') && !slozka.contains(u'\\') ? u'/' : u'\\');
}

} // namespace

QString CDaoZulpasData::BuildArchivePath(QString& folder, QString& fullPath, const QString& base,
                                         quint16 year, quint8 month, const QString& extension)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString obdobi =
        year != 0 ? QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'))
                  : QString();
    // The number is one byte: after 255 the search ends instead of starting again.
    for (int cislo = 0; cislo <= 255; ++cislo) {
        const QString jmeno =
            base + obdobi + QStringLiteral("%1").arg(cislo, 2, 10, QChar(u'0')) + u'.' + extension;
        if (!QFileInfo::exists(folder + jmeno)) {
            fullPath = folder + jmeno;
            return jmeno;
        }
    }
    fullPath.clear();
    return {};
}

int CDaoZulpasData::ArchiveZip(QString& folder, QString& fullPath, const QString& base,
                               const CAoObdobi& period)
{
    const CDaoDataSetSettings* settings = GetSettings();
    if (!settings || GetDatabaseKind() != 1)
        return 0;
    if (BuildArchivePath(folder, fullPath, base, period.rok, period.mesic, QStringLiteral("ZUW"))
            .isEmpty()) {
        ShowErrorBox(platform::tr(kArchivJmenaVycerpana) + QDir::toNativeSeparators(folder));
        return 0;
    }
    const QString databaze = settings->GetDatabaseName();
    const QString skupina = GetSystemDbPath();
    // The copies are made beside the archive, compacted on the way; the live files are only
    // read, never moved or replaced.
    const QString kopieDatabaze = fullPath + QStringLiteral(".db.tmp");
    const QString kopieSkupiny = fullPath + QStringLiteral(".wg.tmp");
    const auto uklidit = [&] {
        QFile::remove(kopieDatabaze);
        QFile::remove(kopieSkupiny);
    };
    // Copies that an archive stopped midway left here hold personal data: they go first.
    const QDir slozka(folder);
    for (const QString& zbytek :
         slozka.entryList({QStringLiteral("*.ZUW.db.tmp"), QStringLiteral("*.ZUW.wg.tmp")},
                          QDir::Files | QDir::Hidden))
        QFile::remove(slozka.filePath(zbytek));
    bool ok = false;
    {
        ArchivSpojeni zdrojDatabaze(databaze);
        ArchivSpojeni zdrojSkupiny(skupina);
        // A data set without a workgroup file keeps its accounts in the database: the
        // archive then holds the database alone.
        ok = zdrojDatabaze.Kopirovat(kopieDatabaze) &&
             (skupina.isEmpty() || zdrojSkupiny.Kopirovat(kopieSkupiny));
    }
    int chyba = 0;
    zip_t* archiv =
        ok ? zip_open(QFile::encodeName(fullPath).constData(), ZIP_CREATE | ZIP_EXCL, &chyba)
           : nullptr;
    if (archiv) {
        const auto pridat = [&](const QString& kopie, const QString& puvodni) {
            zip_source_t* zdroj =
                zip_source_file(archiv, QFile::encodeName(kopie).constData(), 0, 0);
            if (!zdroj)
                return false;
            if (zip_file_add(archiv, QFileInfo(puvodni).fileName().toUtf8().constData(), zdroj,
                             ZIP_FL_ENC_UTF_8) < 0) {
                zip_source_free(zdroj);
                return false;
            }
            return true;
        };
        const QByteArray popis =
            (databaze + u' ' + settings->GetDatabaseUser() + u' ' + period.FormatNazevMesice(1))
                .toUtf8()
                .left(0xffff); // the longest comment a zip archive holds
        ok = pridat(kopieDatabaze, databaze) &&
             (skupina.isEmpty() || pridat(kopieSkupiny, skupina)) &&
             zip_set_archive_comment(archiv, popis.constData(), zip_uint16_t(popis.size())) == 0;
        // The archive is written under a temporary name and appears complete or not at all.
        if (!ok || zip_close(archiv) != 0) {
            zip_discard(archiv);
            ok = false;
        }
    } else {
        ok = false;
    }
    uklidit();
    if (!ok) {
        QFile::remove(fullPath);
        return 0;
    }
    return 1;
}

int CDaoZulpasData::RestoreZip(const QString& archivePath, const QString& databasePath,
                               const QString& workgroupPath,
                               const std::function<bool(int krok)>& pokracovat)
{
    using Krok = CDaoObnovaPrepnuti::Krok;
    const auto dal = [&](Krok krok) { return !pokracovat || pokracovat(int(krok)); };
    // Files are switched only under a data set that no run has open, this one included.
    if (CDaoRelaceBehu::ZijeNektera(databasePath))
        return 0;
    CDaoObnovaPrepnuti prepnuti(databasePath, workgroupPath);
    // What an earlier restore left unfinished is settled first.
    if (prepnuti.Dokoncit() == CDaoObnovaPrepnuti::Vysledek::Chyba)
        return 0;

    int chyba = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    if (!archiv)
        return 0;
    // Entry 0 is the database, entry 1 the workgroup file; the names they carry are not used,
    // so no entry can be written anywhere but to the data set's own paths.
    // A data set without a workgroup file takes the archive of one made without it.
    const bool seSkupinou = !workgroupPath.isEmpty();
    bool ok = zip_get_num_entries(archiv, 0) == (seSkupinou ? 2 : 1) &&
              rozbalitArchivPolozku(archiv, 0, prepnuti.NovaDatabaze()) &&
              (!seSkupinou || rozbalitArchivPolozku(archiv, 1, prepnuti.NovaSkupina()));
    zip_discard(archiv);
    if (!ok) {
        prepnuti.Zahodit();
        return 0;
    }
    if (!dal(Krok::Rozbaleno))
        return 0;
    if (!overitArchivDatabazi(prepnuti.NovaDatabaze()) ||
        (seSkupinou && !overitArchivSkupinu(prepnuti.NovaSkupina()))) {
        prepnuti.Zahodit();
        return 0;
    }
    if (!dal(Krok::Overeno))
        return 0;
    if (!prepnuti.Zaznamenat()) {
        prepnuti.Zahodit();
        return 0;
    }
    if (!dal(Krok::Zaznamenano))
        return 0;
    // From here on the switch is finished, now or at the next open.
    if (!prepnuti.PrepnoutDatabazi() || !dal(Krok::DatabazePrepnuta))
        return 0;
    if (!prepnuti.PrepnoutSkupinu() || !dal(Krok::SkupinaPrepnuta))
        return 0;
    return prepnuti.Uzavrit() ? 1 : 0;
}

int CDaoZulpasData::ArchiveServer(QString& folder, QString serverFolder, QString& fullPath,
                                  const QString& base, const CAoObdobi& period)
{
    const CDaoDataSetSettings* settings = GetSettings();
    if (!settings || GetDatabaseKind() != 10)
        return 0;
    const QString databaze = settings->GetDatabaseName();
    folder = bezKoncovychMezer(folder);
    serverFolder = bezKoncovychMezer(serverFolder);
    QString jmeno;
    if (!folder.isEmpty() && !serverFolder.isEmpty()) {
        serverFolder = serverovaSlozka(serverFolder);
        // The running number counts the archives this computer sees in the folder.
        jmeno = BuildArchivePath(folder, fullPath, base, period.rok, period.mesic,
                                 QStringLiteral("DAT"));
        if (jmeno.isEmpty()) {
            ShowErrorBox(platform::tr(kArchivJmenaVycerpana) + QDir::toNativeSeparators(folder));
            return 0;
        }
    }
    QString prikaz = QStringLiteral("master.dbo.ArchivaceDB ") + archivLiteral(databaze) +
                     QStringLiteral(", ") + archivLiteral(serverFolder);
    if (!jmeno.isEmpty())
        prikaz = QStringLiteral("master.dbo.ArchivaceLF ") + archivLiteral(databaze) +
                 QStringLiteral(", ") + archivLiteral(serverFolder) + u',' + archivLiteral(jmeno);
    return spustitArchivPrikaz(prikaz);
}

int CDaoZulpasData::RestoreServer(const QString& archivePath, QString serverFolder)
{
    const CDaoDataSetSettings* settings = GetSettings();
    if (!settings || GetDatabaseKind() != 10)
        return 0;
    serverFolder = serverovaSlozka(bezKoncovychMezer(serverFolder));
    // The file name alone, whichever separator the path uses.
    const QString jmeno = archivePath.mid(
        std::max(archivePath.lastIndexOf(u'/'), archivePath.lastIndexOf(u'\\')) + 1);
    const QString databaze = settings->GetDatabaseName();
    QString prikaz = QStringLiteral("master.dbo.ObnovArchDB ") + archivLiteral(databaze);
    if (!jmeno.isEmpty())
        prikaz = QStringLiteral("master.dbo.ObnovArchLF ") + archivLiteral(databaze) +
                 QStringLiteral(", ") + archivLiteral(serverFolder) + u',' + archivLiteral(jmeno);
    return spustitArchivPrikaz(prikaz);
}

int CDaoZulpasData::spustitArchivPrikaz(const QString& prikaz)
{
    // The procedures live in "master", which only the owner account reaches.
    if (!ReopenDatabase(this, true))
        return 0;
    if (GetTransScope().IsTransactionOpen() || GetTransactionFlag() != 0)
        RollbackTransaction();
    const int vysledek = ExecuteBlock(CDaoSqlText(prikaz), false);
    CloseDatabase();
    Close();
    return vysledek;
}
