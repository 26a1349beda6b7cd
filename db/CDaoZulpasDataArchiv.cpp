#include "common/CAoObdobi.h"
#include "common/UserPrompt.h"
#include "db/CDaoArchivSoubory.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoException.h"
#include "db/CDaoObnovaPrepnuti.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasData.h"
#include "db/SqliteSpojeni.h"
#include "db/VlastniSchema.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/VerzeDat.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>
#include <zip.h>

namespace {

constexpr int kArchivJmenaVycerpana = 47140;
// How many steps of SQLite's machine a copy or a check makes between two questions whether to
// go on.
constexpr int kKrokuMeziDotazy = 20000;

// The progress of an archive or a restore as its stretches tell it: each stretch of the job
// takes its part of the thousandths and tells the share of it done. Once told to stop, it
// stays stopped.
class PrubehPrace
{
public:
    explicit PrubehPrace(const CDaoArchivPrubeh& prubeh) : m_prubeh(prubeh) {}

    bool Sleduje() const { return bool(m_prubeh); }
    // The next reports fill the thousandths from `od` to `po`.
    void Usek(int od, int po)
    {
        m_od = od;
        m_po = po;
        m_podil = 0;
    }
    // The share of the stretch done (0 to 1); false once the job is to stop.
    bool Podil(double podil)
    {
        m_podil = std::clamp(podil, 0.0, 1.0);
        return Trva();
    }
    // The share last told, asked again (a step whose share is not known).
    bool Trva()
    {
        if (!m_zastaveno && m_prubeh)
            m_zastaveno = !m_prubeh(m_od + int(m_podil * (m_po - m_od)));
        return !m_zastaveno;
    }
    bool Zastaveno() const { return m_zastaveno; }

private:
    const CDaoArchivPrubeh& m_prubeh;
    int m_od = 0;
    int m_po = 0;
    double m_podil = 0;
    bool m_zastaveno = false;
};

// A connection of its own to one SQLite file, removed with the object.
class ArchivSpojeni
{
public:
    explicit ArchivSpojeni(const QString& cesta)
        : m_jmeno(QStringLiteral("archiv-") + QUuid::createUuid().toString()), m_cesta(cesta)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_jmeno);
        db.setDatabaseName(cesta);
        m_otevreno = QFileInfo::exists(cesta) && OpenSqliteDefensive(db);
    }
    ~ArchivSpojeni()
    {
        QSqlDatabase::database(m_jmeno, false).close();
        QSqlDatabase::removeDatabase(m_jmeno);
    }
    ArchivSpojeni(const ArchivSpojeni&) = delete;
    ArchivSpojeni& operator=(const ArchivSpojeni&) = delete;

    bool IsOpen() const { return m_otevreno; }
    QSqlDatabase Databaze() const { return QSqlDatabase::database(m_jmeno, false); }
    // A consistent copy of the file at `cil` (which must not exist); its share done is the
    // copy's size against the file's.
    bool Kopirovat(const QString& cil, PrubehPrace& prubeh)
    {
        if (!m_otevreno)
            return false;
        const QSqlDatabase db = QSqlDatabase::database(m_jmeno, false);
        const double velikost = double(std::max<qint64>(QFileInfo(m_cesta).size(), 1));
        const QByteArray kopie = QFile::encodeName(cil);
        const SqlitePrubeh sledovani(
            prubeh.Sleduje() ? SqliteHandle(db) : nullptr, kKrokuMeziDotazy, [&] {
                struct stat udaje;
                const qint64 zapsano = ::stat(kopie.constData(), &udaje) == 0 ? udaje.st_size : 0;
                return prubeh.Podil(double(zapsano) / velikost);
            });
        QSqlQuery query(db);
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(cil);
        return query.exec() && prubeh.Podil(1);
    }
    // The first column of the first row, invalid without one or on an error; `prubeh`, where
    // given, is asked on the way.
    QVariant Hodnota(const QString& sql, PrubehPrace* prubeh = nullptr)
    {
        if (!m_otevreno)
            return {};
        const QSqlDatabase db = QSqlDatabase::database(m_jmeno, false);
        const SqlitePrubeh sledovani(prubeh && prubeh->Sleduje() ? SqliteHandle(db) : nullptr,
                                     kKrokuMeziDotazy, [prubeh] { return prubeh->Trva(); });
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString m_jmeno;
    QString m_cesta;
    bool m_otevreno = false;
};

// A source of the zip library that reads another one (a file's) and tells the job the share of
// its bytes read, in its own stretch of the job; a stop fails the read, and so the packing.
class SledovanyZdroj
{
public:
    SledovanyZdroj(zip_source_t* zdroj, PrubehPrace& prubeh, int od, int po)
        : m_zdroj(zdroj), m_prubeh(prubeh), m_od(od), m_po(po)
    {
        zip_error_init(&m_chyba);
    }
    ~SledovanyZdroj()
    {
        zip_source_free(m_zdroj);
        zip_error_fini(&m_chyba);
    }
    SledovanyZdroj(const SledovanyZdroj&) = delete;
    SledovanyZdroj& operator=(const SledovanyZdroj&) = delete;

    static zip_int64_t Prikaz(void* stav, void* data, zip_uint64_t delka, zip_source_cmd_t prikaz)
    {
        return static_cast<SledovanyZdroj*>(stav)->prikaz(data, delka, prikaz);
    }

private:
    zip_int64_t prikaz(void* data, zip_uint64_t delka, zip_source_cmd_t prikaz)
    {
        switch (prikaz) {
        case ZIP_SOURCE_OPEN: {
            zip_stat_t udaje;
            zip_stat_init(&udaje);
            m_velikost = zip_source_stat(m_zdroj, &udaje) == 0 && (udaje.valid & ZIP_STAT_SIZE)
                             ? double(std::max<zip_uint64_t>(udaje.size, 1))
                             : 1;
            m_precteno = 0;
            m_prubeh.Usek(m_od, m_po);
            return zip_source_open(m_zdroj) == 0 ? 0 : chyba();
        }
        case ZIP_SOURCE_READ: {
            const zip_int64_t precteno = zip_source_read(m_zdroj, data, delka);
            if (precteno < 0)
                return chyba();
            m_precteno += double(precteno);
            if (!m_prubeh.Podil(m_precteno / m_velikost)) {
                zip_error_set(&m_chyba, ZIP_ER_CANCELLED, 0);
                return -1;
            }
            return precteno;
        }
        case ZIP_SOURCE_CLOSE:
            return zip_source_close(m_zdroj) == 0 ? 0 : chyba();
        case ZIP_SOURCE_STAT:
            if (delka < sizeof(zip_stat_t) ||
                zip_source_stat(m_zdroj, static_cast<zip_stat_t*>(data)) != 0)
                return chyba();
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
            if (delka < sizeof(zip_file_attributes_t) ||
                zip_source_get_file_attributes(m_zdroj,
                                               static_cast<zip_file_attributes_t*>(data)) != 0)
                return chyba();
            return sizeof(zip_file_attributes_t);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_chyba, data, delka);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
        default:
            zip_error_set(&m_chyba, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
    // The read source's error, as this one's.
    zip_int64_t chyba()
    {
        zip_error_set(&m_chyba, zip_error_code_zip(zip_source_error(m_zdroj)),
                      zip_error_code_system(zip_source_error(m_zdroj)));
        return -1;
    }

    zip_source_t* m_zdroj;
    PrubehPrace& m_prubeh;
    int m_od;
    int m_po;
    double m_velikost = 1;
    double m_precteno = 0;
    zip_error_t m_chyba;
};

// The source `zdroj` read under the job's progress (its own on success, null with `zdroj`
// freed when it cannot be made).
zip_source_t* sledovanyZdroj(zip_source_t* zdroj, PrubehPrace& prubeh, int od, int po)
{
    auto sledovany = std::make_unique<SledovanyZdroj>(zdroj, prubeh, od, po);
    zip_source_t* vysledek =
        zip_source_function_create(&SledovanyZdroj::Prikaz, sledovany.get(), nullptr);
    // The zip library owns the state from here on and frees it by ZIP_SOURCE_FREE.
    if (vysledek)
        sledovany.release();
    return vysledek;
}

constexpr int kObnovaNeniDataSada = 47880;
constexpr int kObnovaNeznamaVerze = 47881;
constexpr int kObnovaPrilisVelky = 47882;
constexpr int kObnovaSadaOtevrena = 47883;
constexpr int kObnovaOdlozena = 47884;
constexpr int kArchivOdkaz = 47885;
// What the file system needs beyond the unpacked bytes (its own records, the journal of the
// check that follows).
constexpr qint64 kObnovaRezerva = qint64(16) << 20;
constexpr int kObnovaZhusteny = 47893;
constexpr int kObnovaChybiSloupec = 47941;
constexpr int kObnovaNevejde = 47942;
// An entry may unpack to at most this many times its packed bytes, beyond the first
// kObnovaBezPomeru: a database the program packed (copied without free pages) stays far
// below, even one of empty tables, while a crafted entry of a megabyte unpacks to a gigabyte.
constexpr qint64 kObnovaNejvyssiPomer = 200;
constexpr qint64 kObnovaBezPomeru = qint64(16) << 20;

QString obnovaText(int id, std::initializer_list<platform::PrintfArg> hodnoty)
{
    return platform::formatPrintf(platform::tr(id), hodnoty);
}

// A data version as the clerk reads it: its hundreds, a point and the rest.
QString verzeText(qint32 verze)
{
    return QStringLiteral("%1.%2").arg(verze / 100).arg(verze % 100, 2, 10, QChar(u'0'));
}

enum class Rozbaleni
{
    Hotovo,
    Chyba, // not readable, not complete, or not writable
    PrilisVelky,
    PrilisZhusteny, // unpacks to many times its packed size
    Odlozeno,       // another run's login took the waiting file away
    Zastaveno       // the clerk stopped the restore
};

// Whether the descriptor is still the file under the path (another run's login removes the
// waiting files of a restore it finds unrecorded).
bool stejnySoubor(int fd, const QString& cesta)
{
    struct stat drzeny = {};
    struct stat jmenovany = {};
    return ::fstat(fd, &drzeny) == 0 &&
           ::lstat(QFile::encodeName(cesta).constData(), &jmenovany) == 0 &&
           drzeny.st_dev == jmenovany.st_dev && drzeny.st_ino == jmenovany.st_ino;
}

// Unpacks one entry to a new file of its owner alone and forces it to the disk; the entry's
// checksum is checked by reading it to its end. Its declared size must fit in what is left of
// the limit and of the free space, and the unpacking stops as soon as it writes more than
// that size, whatever the entry claimed. The file may be left for the caller.
Rozbaleni rozbalitArchivPolozku(zip_t* archiv, zip_uint64_t index, const QString& cil,
                                qint64& zbyva,
                                const CDaoZulpasDataPrihlaseni::ObnovaZipVolby& volby,
                                PrubehPrace& prubeh)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archiv, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        (stat.valid & ZIP_STAT_COMP_SIZE) == 0)
        return Rozbaleni::Chyba;
    // The packed bytes are what the unpacking reads, so the stated size, which the unpacking
    // holds to below, bounds what it writes.
    if (stat.size > zip_uint64_t(kObnovaBezPomeru) &&
        stat.size / kObnovaNejvyssiPomer > stat.comp_size)
        return Rozbaleni::PrilisZhusteny;
    const qint64 volno = QStorageInfo(QFileInfo(cil).absolutePath()).bytesAvailable();
    if (stat.size > zip_uint64_t(zbyva) ||
        (volno >= 0 && stat.size + zip_uint64_t(kObnovaRezerva) > zip_uint64_t(volno)))
        return Rozbaleni::PrilisVelky;
    // The waiting file is the restore's own: whatever is under its name (a link too) goes.
    QFile::remove(cil);
    const int fd = platform::CreatePrivateExclusive(cil);
    if (fd < 0)
        return Rozbaleni::Chyba;
    zip_file_t* polozka = zip_fopen_index(archiv, index, 0);
    Rozbaleni vysledek = polozka ? Rozbaleni::Hotovo : Rozbaleni::Chyba;
    zip_uint64_t celkem = 0;
    std::vector<char> buffer(1 << 16);
    while (vysledek == Rozbaleni::Hotovo) {
        const zip_int64_t precteno = zip_fread(polozka, buffer.data(), buffer.size());
        if (precteno < 0) {
            vysledek = Rozbaleni::Chyba; // a read error or a checksum that does not match
            break;
        }
        if (precteno == 0)
            break;
        celkem += zip_uint64_t(precteno);
        if (celkem > stat.size) {
            vysledek = Rozbaleni::PrilisVelky;
            break;
        }
        if (::write(fd, buffer.data(), size_t(precteno)) != precteno)
            vysledek = Rozbaleni::Chyba;
        else if (!stejnySoubor(fd, cil))
            vysledek = Rozbaleni::Odlozeno;
        else if (!prubeh.Podil(double(celkem) / double(std::max<zip_uint64_t>(stat.size, 1))))
            vysledek = Rozbaleni::Zastaveno;
        else if (volby.rozbaleno)
            volby.rozbaleno(qint64(celkem));
    }
    if (polozka && zip_fclose(polozka) != 0 && vysledek == Rozbaleni::Hotovo)
        vysledek = Rozbaleni::Chyba;
    if (vysledek == Rozbaleni::Hotovo && (celkem != stat.size || ::fsync(fd) != 0))
        vysledek = Rozbaleni::Chyba;
    ::close(fd);
    zbyva -= qint64(celkem);
    return vysledek;
}

// Whether the file passes the engine's check, before any other statement reads it: `uplna`
// the full one, else the quick one of its pages and required values alone, which leaves its
// indexes to be compared with its tables by whoever reads through them.
bool overitArchivSoubor(const QString& cesta, PrubehPrace& prubeh, bool uplna)
{
    ArchivSpojeni spojeni(cesta);
    return spojeni
               .Hodnota(uplna ? QStringLiteral("PRAGMA integrity_check")
                              : QStringLiteral("PRAGMA quick_check"),
                        &prubeh)
               .toString() == QLatin1String("ok");
}

// The version of the archive's database: whole, with a data version that the login reads or
// upgrades; the reason for the clerk when it is not.
std::variant<qint32, QString> overitArchivDatabazi(const QString& cesta, const QString& archiv,
                                                   PrubehPrace& prubeh)
{
    const QString neniSada = obnovaText(kObnovaNeniDataSada, {QDir::toNativeSeparators(archiv)});
    if (!overitArchivSoubor(cesta, prubeh, false))
        return neniSada;
    ArchivSpojeni spojeni(cesta);
    bool cislo = false;
    const qint32 ulozena =
        spojeni.Hodnota(QStringLiteral("SELECT verze FROM STAV_DATABAZE NOT INDEXED"))
            .toInt(&cislo);
    if (!cislo)
        return neniSada;
    // Above the version the stored value carries the mark of a pre-release build's data.
    constexpr qint32 kPriznakTest = 10000;
    const qint32 verze = ulozena % kPriznakTest;
    const quint8 trida = CompareVerze(quint16(qBound(0, verze, 0xFFFF)), quint16(kSchemaVersion),
                                      ulozena > kPriznakTest, false);
    if (ulozena <= 0 || trida > 2)
        return obnovaText(kObnovaNeznamaVerze, {QDir::toNativeSeparators(archiv),
                                                verzeText(ulozena), verzeText(kSchemaVersion)});
    return verze;
}

// What the clerk is told of a copy refused; empty when no message fits (the file could not be
// written).
QString obnovaOdmitnuti(const SchemaOdmitnuti& odmitnuti, const QString& archiv, qint32 verze)
{
    const QString soubor = QDir::toNativeSeparators(archiv);
    switch (odmitnuti.druh) {
    case SchemaOdmitnuti::Druh::ChybiSloupec:
        return obnovaText(kObnovaChybiSloupec,
                          {soubor, odmitnuti.tabulka, odmitnuti.podrobnost, verzeText(verze)});
    case SchemaOdmitnuti::Druh::Nevejde:
        return obnovaText(kObnovaNevejde, {soubor, odmitnuti.tabulka, odmitnuti.podrobnost});
    case SchemaOdmitnuti::Druh::ChybiTabulka:
        return obnovaText(kObnovaNeniDataSada, {soubor});
    case SchemaOdmitnuti::Druh::Chyba:
        break;
    }
    return {};
}

// The restored database: the program's own schema of the archive's version with the rows of
// the archive's tables; the reason for the clerk when it cannot be (empty: no message fits).
// The stretch of the job from `od` to `po` thousandths that a copy into the schema fills, table
// by table.
std::function<bool(int, int)> kopieTabulek(PrubehPrace& prubeh, int od, int po)
{
    if (!prubeh.Sleduje())
        return {};
    prubeh.Usek(od, po);
    return [&prubeh](int hotovo, int celkem) {
        return prubeh.Podil(double(hotovo) / double(std::max(celkem, 1)));
    };
}

std::optional<QString> obnovitDatabazi(const QString& rozbalena, const QString& cil,
                                       const QString& archiv, PrubehPrace& prubeh)
{
    prubeh.Usek(400, 500);
    const std::variant<qint32, QString> verze = overitArchivDatabazi(rozbalena, archiv, prubeh);
    if (const QString* duvod = std::get_if<QString>(&verze))
        return *duvod;
    // The waiting file is the restore's own: whatever is under its name (a link too) goes.
    QFile::remove(cil);
    try {
        const QList<SchemaObjekt>& schema = SchemaDataSady(std::get<qint32>(verze));
        if (schema.isEmpty())
            return obnovaText(kObnovaNeniDataSada, {QDir::toNativeSeparators(archiv)});
        const qint32 v = std::get<qint32>(verze);
        // A file exactly of the program's schema, whose values the copy would take as they
        // are, is taken itself: the copy would make the same.
        const Prevzeti prevzeti =
            PrevzitVeSchematu(rozbalena, cil, schema, kopieTabulek(prubeh, 500, 700));
        if (prevzeti == Prevzeti::Prevzato)
            return std::nullopt;
        if (prevzeti == Prevzeti::Zastaveno)
            return QString();
        // An index that does not hold its table's rows: the engine's full check tells a
        // damaged file, which is refused; the copy makes the indexes anew from the rows.
        if (prevzeti == Prevzeti::Overit) {
            prubeh.Usek(500, 700);
            if (!overitArchivSoubor(rozbalena, prubeh, true))
                return obnovaText(kObnovaNeniDataSada, {QDir::toNativeSeparators(archiv)});
        }
        if (const std::optional<SchemaOdmitnuti> odmitnuti = KopirovatDoSchematu(
                rozbalena, cil, schema, PovinneTabulky(v), kopieTabulek(prubeh, 700, 950)))
            return obnovaOdmitnuti(*odmitnuti, archiv, v);
    } catch (const CDaoException&) {
        return QString();
    }
    return std::nullopt;
}

// The restored workgroup file: a new one's schema with the rows of the archive's.
std::optional<QString> obnovitSkupinu(const QString& rozbalena, const QString& cil,
                                      const QString& archiv, PrubehPrace& prubeh)
{
    prubeh.Usek(950, 960);
    if (!overitArchivSoubor(rozbalena, prubeh, true))
        return obnovaText(kObnovaNeniDataSada, {QDir::toNativeSeparators(archiv)});
    QFile::remove(cil);
    try {
        const QList<SchemaObjekt>& schema = SchemaSkupiny();
        // Every table but the failed logons' count, which a file from before it lacks.
        QStringList tabulky;
        for (const SchemaObjekt& objekt : schema)
            if (objekt.druh == QLatin1String("table") &&
                objekt.nazev != QLatin1String(CDaoWorkgroupFile::kFailures))
                tabulky.append(objekt.nazev);
        if (const std::optional<SchemaOdmitnuti> odmitnuti = KopirovatDoSchematu(
                rozbalena, cil, schema, tabulky, kopieTabulek(prubeh, 960, 1000)))
            return obnovaOdmitnuti(*odmitnuti, archiv, kSchemaVersion);
        CDaoWorkgroupFile soubor(cil);
        if (soubor.GetGroups().isEmpty())
            return QString();
    } catch (const CDaoException&) {
        return QString();
    }
    return std::nullopt;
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

QString CDaoZulpasDataPrihlaseni::BuildArchivePath(QString& folder, QString& fullPath,
                                                   const QString& base, quint16 year, quint8 month,
                                                   const QString& extension)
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
        // A name is taken by its archive or by the first volume of its split archive.
        if (!QFileInfo::exists(folder + jmeno) &&
            !QFileInfo::exists(QFileInfo(ArchivSvazek(folder + jmeno, 1)).path())) {
            fullPath = folder + jmeno;
            return jmeno;
        }
    }
    fullPath.clear();
    return {};
}

int CDaoZulpasDataPrihlaseni::ArchiveZip(QString& folder, QString& fullPath, const QString& base,
                                         const CAoObdobi& period, qint64 svazek, QString* duvod,
                                         const CDaoArchivPrubeh& prubeh)
{
    const int vysledek = archiveZip(folder, fullPath, base, period, svazek, prubeh);
    const CDaoDataSetSettings* settings = GetSettings();
    if (vysledek == 1 || !settings || GetDatabaseKind() != 1)
        return vysledek;
    // What stopped it for want of space: the archive folder's disk, that cannot take the
    // archive, or the database's, that cannot take its copies.
    const QString databaze = settings->GetDatabaseName();
    const auto plny = [](const QString& slozka, qint64 potreba) {
        const QStorageInfo disk(slozka);
        return disk.isValid() && disk.bytesAvailable() < std::max<qint64>(potreba, 1);
    };
    QString plnaSlozka;
    if (!databaze.isEmpty() && plny(folder, QFileInfo(databaze).size()))
        plnaSlozka = QDir::cleanPath(folder);
    else if (!databaze.isEmpty() &&
             plny(QFileInfo(databaze).absolutePath(), QFileInfo(databaze).size()))
        plnaSlozka = QFileInfo(databaze).absolutePath();
    if (!plnaSlozka.isEmpty()) {
        const QString text = platform::DiskFullText(plnaSlozka);
        if (duvod)
            *duvod = text;
        else
            ShowErrorBox(text);
    }
    return vysledek;
}

int CDaoZulpasDataPrihlaseni::archiveZip(QString& folder, QString& fullPath, const QString& base,
                                         const CAoObdobi& period, qint64 svazek,
                                         const CDaoArchivPrubeh& sledovani)
{
    PrubehPrace prubeh(sledovani);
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
    // What stopped archives left, here and beside the database, goes first: it holds the
    // data set.
    ArchivUklidSlozky(folder);
    CDaoArchivPracoviste::UklidVedleDatabaze(databaze);
    // A link under the name would put the data set wherever it points.
    if (platform::IsSymLink(fullPath)) {
        ShowErrorBox(platform::formatPrintf(platform::tr(kArchivOdkaz),
                                            {QDir::toNativeSeparators(fullPath)}));
        return 0;
    }
    // The copies and the zip library's own temporary file are made in a folder of their own
    // beside the database, which only the owner reads; the live files are only read, never
    // moved or replaced. The archive reaches its folder complete, or not at all.
    CDaoArchivPracoviste pracoviste(databaze);
    const QString kopieDatabaze = pracoviste.Soubor(QStringLiteral("databaze"));
    const QString kopieSkupiny = pracoviste.Soubor(QStringLiteral("skupina"));
    const QString hotovyArchiv = pracoviste.Soubor(QStringLiteral("archiv.zip"));
    bool ok = pracoviste.IsValid();
    if (ok) {
        ArchivSpojeni zdrojDatabaze(databaze);
        ArchivSpojeni zdrojSkupiny(skupina);
        // A data set without a workgroup file keeps its accounts in the database: the
        // archive then holds the database alone.
        prubeh.Usek(0, 450);
        ok = zdrojDatabaze.Kopirovat(kopieDatabaze, prubeh);
        prubeh.Usek(450, 500);
        ok = ok && (skupina.isEmpty() || zdrojSkupiny.Kopirovat(kopieSkupiny, prubeh));
    }
    int chyba = 0;
    zip_t* archiv =
        ok ? zip_open(QFile::encodeName(hotovyArchiv).constData(), ZIP_CREATE | ZIP_EXCL, &chyba)
           : nullptr;
    if (archiv) {
        // The packing takes the rest of the job, the database nearly all of it; a stop on the
        // way leaves no archive.
        const auto pridat = [&](const QString& kopie, const QString& puvodni, int od, int po) {
            zip_source_t* zdroj =
                zip_source_file(archiv, QFile::encodeName(kopie).constData(), 0, 0);
            if (zdroj && prubeh.Sleduje())
                zdroj = sledovanyZdroj(zdroj, prubeh, od, po);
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
        const int poDatabazi = skupina.isEmpty() ? 1000 : 980;
        ok = pridat(kopieDatabaze, databaze, 500, poDatabazi) &&
             (skupina.isEmpty() || pridat(kopieSkupiny, skupina, poDatabazi, 1000)) &&
             zip_set_archive_comment(archiv, popis.constData(), zip_uint16_t(popis.size())) == 0;
        if (!ok || zip_close(archiv) != 0) {
            zip_discard(archiv);
            ok = false;
        }
        // Stopped at its last question: the archive made stays in the workplace, which goes.
        ok = ok && prubeh.Podil(1);
    } else {
        ok = false;
    }
    // An archive larger than its medium goes into volumes, the first of which is the path
    // the clerk is told.
    if (ok && svazek > 0 && QFileInfo(hotovyArchiv).size() > svazek) {
        ok = ArchivRozdelit(hotovyArchiv, fullPath, svazek,
                            pracoviste.Soubor(QStringLiteral("svazek")));
        if (ok)
            fullPath = ArchivSvazek(fullPath, 1);
        return ok ? 1 : 0;
    }
    if (ok && !ArchivZverejnit(hotovyArchiv, fullPath)) {
        if (platform::IsSymLink(fullPath))
            ShowErrorBox(platform::formatPrintf(platform::tr(kArchivOdkaz),
                                                {QDir::toNativeSeparators(fullPath)}));
        ok = false;
    }
    return ok ? 1 : 0;
}

int CDaoZulpasDataPrihlaseni::RestoreZip(const QString& archivePath, const QString& databasePath,
                                         const QString& workgroupPath, const ObnovaZipVolby& volby,
                                         QString* duvod)
{
    using Krok = CDaoObnovaPrepnuti::Krok;
    const auto dal = [&](Krok krok) { return !volby.pokracovat || volby.pokracovat(int(krok)); };
    PrubehPrace prubeh(volby.prubeh);
    const auto odmitnout = [&](const QString& text) {
        if (duvod)
            *duvod = text;
        return 0;
    };
    // Files are switched only under a data set that no run has open, this one included.
    if (CDaoRelaceBehu::ZijeNektera(databasePath))
        return odmitnout(platform::tr(kObnovaSadaOtevrena));
    CDaoObnovaPrepnuti prepnuti(databasePath, workgroupPath);
    // What an earlier restore left unfinished is settled first.
    if (prepnuti.Dokoncit() == CDaoObnovaPrepnuti::Vysledek::Chyba)
        return 0;

    // The first volume of a split archive stands for the whole archive, which its volumes
    // make again in a folder of the restore's own.
    std::optional<CDaoArchivPracoviste> pracoviste;
    QString zip = archivePath;
    if (ArchivJePrvniSvazek(archivePath)) {
        pracoviste.emplace(databasePath);
        zip = pracoviste->Soubor(QStringLiteral("spojeny"));
        if (!pracoviste->IsValid() || !ArchivSpojit(archivePath, zip, volby.limit))
            return 0;
    }
    int chyba = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    if (!archiv)
        return 0;
    // Entry 0 is the database, entry 1 the workgroup file; the names they carry are not used,
    // so no entry can be written anywhere but to the data set's own paths.
    // A data set without a workgroup file takes the archive of one made without it.
    const bool seSkupinou = !workgroupPath.isEmpty();
    Rozbaleni rozbaleni = Rozbaleni::Chyba;
    if (zip_get_num_entries(archiv, 0) == (seSkupinou ? 2 : 1)) {
        qint64 zbyva = volby.limit;
        prubeh.Usek(0, 350);
        rozbaleni = rozbalitArchivPolozku(archiv, 0, prepnuti.CiziDatabaze(), zbyva, volby, prubeh);
        prubeh.Usek(350, 400);
        if (rozbaleni == Rozbaleni::Hotovo && seSkupinou)
            rozbaleni =
                rozbalitArchivPolozku(archiv, 1, prepnuti.CiziSkupina(), zbyva, volby, prubeh);
    }
    zip_discard(archiv);
    if (rozbaleni != Rozbaleni::Hotovo) {
        prepnuti.Zahodit();
        // Another run's login set the waiting files aside while they were unpacked.
        if (rozbaleni == Rozbaleni::Odlozeno)
            return odmitnout(platform::tr(kObnovaOdlozena));
        if (rozbaleni == Rozbaleni::PrilisVelky)
            return odmitnout(obnovaText(kObnovaPrilisVelky, {QDir::toNativeSeparators(archivePath),
                                                             QString::number(volby.limit >> 20)}));
        if (rozbaleni == Rozbaleni::PrilisZhusteny)
            return odmitnout(obnovaText(kObnovaZhusteny, {QDir::toNativeSeparators(archivePath),
                                                          QString::number(kObnovaNejvyssiPomer)}));
        return 0;
    }
    // A run that logged in meanwhile has the old data set open, or has set the files aside.
    const auto odlozeno = [&](const QString& databaze, const QString& skupina) {
        return CDaoRelaceBehu::ZijeNektera(databasePath) || !QFile::exists(databaze) ||
               (seSkupinou && !QFile::exists(skupina));
    };
    if (odlozeno(prepnuti.CiziDatabaze(), prepnuti.CiziSkupina())) {
        prepnuti.Zahodit();
        return odmitnout(platform::tr(kObnovaOdlozena));
    }
    if (!dal(Krok::Rozbaleno))
        return 0;
    // Nothing of the archive's own definitions is used: its rows go into files of the
    // program's schema, and the unpacked files go.
    std::optional<QString> neplatna =
        obnovitDatabazi(prepnuti.CiziDatabaze(), prepnuti.NovaDatabaze(), archivePath, prubeh);
    if (!neplatna && seSkupinou)
        neplatna =
            obnovitSkupinu(prepnuti.CiziSkupina(), prepnuti.NovaSkupina(), archivePath, prubeh);
    prepnuti.ZahoditRozbalene();
    // The clerk's stop is the last before the switch is recorded; what a check or a copy
    // stopped by it said is no reason of the archive's.
    prubeh.Usek(1000, 1000);
    if (prubeh.Zastaveno() || !prubeh.Trva()) {
        prepnuti.Zahodit();
        return 0;
    }
    if (neplatna) {
        prepnuti.Zahodit();
        return neplatna->isEmpty() ? 0 : odmitnout(*neplatna);
    }
    if (!dal(Krok::Overeno))
        return 0;
    if (odlozeno(prepnuti.NovaDatabaze(), prepnuti.NovaSkupina())) {
        prepnuti.Zahodit();
        return odmitnout(platform::tr(kObnovaOdlozena));
    }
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

int CDaoZulpasDataPrihlaseni::ArchiveServer(QString& folder, QString serverFolder,
                                            QString& fullPath, const QString& base,
                                            const CAoObdobi& period)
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

int CDaoZulpasDataPrihlaseni::RestoreServer(const QString& archivePath, QString serverFolder)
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

int CDaoZulpasDataPrihlaseni::spustitArchivPrikaz(const QString& prikaz)
{
    // The procedures live in "master", which only the owner account reaches.
    if (!ReopenDatabase(&celek(), true))
        return 0;
    if (GetTransScope().IsTransactionOpen() || GetTransactionFlag() != 0)
        RollbackTransaction();
    const int vysledek = ExecuteBlock(CDaoSqlText(prikaz), false);
    CloseDatabase();
    Close();
    return vysledek;
}
