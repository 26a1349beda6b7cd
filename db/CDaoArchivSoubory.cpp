#include "db/CDaoArchivSoubory.h"

#include "platform/PrivateFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace {

const QString kPracovistePredpona = QStringLiteral(".zulpas-archiv-");
const QString kPracovisteZamek = QStringLiteral("beh.lock");
const QString kDocasnaPripona = QStringLiteral(".zulpas");

// The descriptor closed with the object.
class Deskriptor
{
public:
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int Get() const { return m_fd; }
    bool Zavrit()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool existujeJmeno(const QByteArray& cesta)
{
    struct stat st = {};
    return ::lstat(cesta.constData(), &st) == 0 || errno != ENOENT;
}

// Copies the whole file to the descriptor and puts it on the disk, for its owner alone.
bool zkopirovat(const QByteArray& zdroj, int cil)
{
    Deskriptor vstup(::open(zdroj.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (vstup.Get() < 0)
        return false;
    static constexpr qsizetype kKus = 1 << 20;
    QByteArray buffer(kKus, Qt::Uninitialized);
    for (;;) {
        const ssize_t precteno = ::read(vstup.Get(), buffer.data(), kKus);
        if (precteno < 0 && errno == EINTR)
            continue;
        if (precteno < 0)
            return false;
        if (precteno == 0)
            break;
        for (ssize_t zapsano = 0; zapsano < precteno;) {
            const ssize_t kus = ::write(cil, buffer.constData() + zapsano, precteno - zapsano);
            if (kus < 0 && errno == EINTR)
                continue;
            if (kus <= 0)
                return false;
            zapsano += kus;
        }
    }
    return ::fchmod(cil, S_IRUSR | S_IWUSR) == 0 && ::fsync(cil) == 0;
}

// Renames without replacing anything under the new name; where the disk cannot say so, only
// when nothing is there just before.
bool prejmenovatNenahradit(const QByteArray& z, const QByteArray& na, int& chyba)
{
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, na.constData(), RENAME_NOREPLACE) == 0)
        return true;
    chyba = errno;
    if (chyba != EINVAL && chyba != ENOSYS)
        return false;
    if (existujeJmeno(na)) {
        chyba = EEXIST;
        return false;
    }
    if (std::rename(z.constData(), na.constData()) == 0)
        return true;
    chyba = errno;
    return false;
}

// The copy on another disk: an unnamed file of the target folder linked in when complete.
// Nothing of it outlives a run stopped before the link. Empty when the disk has no unnamed
// files (then `ok` says nothing), else whether the file is in place.
std::optional<bool> zverejnitBezJmena(const QByteArray& zdroj, const QString& cil)
{
    const QByteArray slozka = QFile::encodeName(QFileInfo(cil).absolutePath());
    Deskriptor soubor(::open(slozka.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (soubor.Get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return std::nullopt;
        return false;
    }
    if (!zkopirovat(zdroj, soubor.Get()))
        return false;
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(soubor.Get());
    return ::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, QFile::encodeName(cil).constData(),
                    AT_SYMLINK_FOLLOW) == 0;
}

// The copy on a disk without unnamed files: a hidden temporary file of an unforeseeable name
// beside the archive, made exclusively and renamed in when complete.
bool zverejnitDocasne(const QByteArray& zdroj, const QString& cil)
{
    const QFileInfo info(cil);
    static const QString znaky =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int pokus = 0; pokus < 16; ++pokus) {
        QString nahodne;
        for (int i = 0; i < 6; ++i)
            nahodne += znaky[int(QRandomGenerator::system()->bounded(znaky.size()))];
        const QString docasna = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                kDocasnaPripona + nahodne;
        Deskriptor soubor(platform::CreatePrivateExclusive(docasna));
        if (soubor.Get() < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const QByteArray jmeno = QFile::encodeName(docasna);
        int chyba = 0;
        if (zkopirovat(zdroj, soubor.Get()) && soubor.Zavrit() &&
            prejmenovatNenahradit(jmeno, QFile::encodeName(cil), chyba))
            return true;
        ::unlink(jmeno.constData());
        return false;
    }
    return false;
}

// A regular file (not a link) that holds a complete zip archive.
bool jeCelyZip(const QString& cesta)
{
    int chyba = 0;
    zip_t* archiv = zip_open(QFile::encodeName(cesta).constData(), ZIP_RDONLY, &chyba);
    if (!archiv)
        return false;
    zip_discard(archiv);
    return true;
}

} // namespace

CDaoArchivPracoviste::CDaoArchivPracoviste(const QString& databaze)
    : m_slozka(QFileInfo(databaze).absolutePath() + u'/' + kPracovistePredpona +
               QStringLiteral("XXXXXX"))
{
    // A temporary folder is made for its owner alone; said here, as its copies depend on it.
    m_platne =
        m_slozka.isValid() &&
        QFile::setPermissions(m_slozka.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner) &&
        m_zamek.tryLock(m_slozka.filePath(kPracovisteZamek));
}

void CDaoArchivPracoviste::UklidVedleDatabaze(const QString& databaze)
{
    const QDir slozka = QFileInfo(databaze).absoluteDir();
    const QFileInfoList polozky =
        slozka.entryInfoList({kPracovistePredpona + u'*'}, QDir::Dirs | QDir::Files | QDir::System |
                                                               QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& polozka : polozky) {
        if (polozka.fileName().size() != kPracovistePredpona.size() + 6)
            continue;
        if (polozka.isSymLink()) {
            QFile::remove(polozka.absoluteFilePath());
            continue;
        }
        if (!polozka.isDir() || polozka.ownerId() != ::getuid())
            continue;
        const QString zamek = QDir(polozka.absoluteFilePath()).filePath(kPracovisteZamek);
        // A folder just made takes its lock a moment later.
        const bool nove = !QFileInfo::exists(zamek) &&
                          polozka.lastModified().secsTo(QDateTime::currentDateTime()) < 60;
        if (nove || platform::FileLock::isHeld(zamek))
            continue;
        QDir(polozka.absoluteFilePath()).removeRecursively();
    }
}

bool ArchivZverejnit(const QString& hotovy, const QString& cil)
{
    const QByteArray zdroj = QFile::encodeName(hotovy);
    const QByteArray jmeno = QFile::encodeName(cil);
    if (existujeJmeno(jmeno) || ::chmod(zdroj.constData(), S_IRUSR | S_IWUSR) != 0)
        return false;
    // On the same disk the finished file itself moves.
    int chyba = 0;
    if (prejmenovatNenahradit(zdroj, jmeno, chyba))
        return true;
    if (chyba != EXDEV)
        return false;
    if (const std::optional<bool> ok = zverejnitBezJmena(zdroj, cil))
        return *ok;
    return zverejnitDocasne(zdroj, cil);
}

void ArchivUklidSlozky(const QString& slozka)
{
    static const QRegularExpression kopie(QStringLiteral("^.+\\.ZUW\\.(db|wg)\\.tmp$"));
    static const QRegularExpression docasna(QStringLiteral("^\\..+\\.ZUW") + kDocasnaPripona +
                                            QStringLiteral("[A-Za-z0-9]{6}$"));
    static const QRegularExpression knihovna(QStringLiteral("^.+\\.ZUW\\.[A-Za-z0-9]{6}$"));
    const QDir dir(slozka);
    for (const QFileInfo& polozka :
         dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString jmeno = polozka.fileName();
        const bool odkaz = polozka.isSymLink();
        if (!odkaz && (!polozka.isFile() || polozka.ownerId() != ::getuid()))
            continue;
        bool odstranit = kopie.match(jmeno).hasMatch() || docasna.match(jmeno).hasMatch();
        // The zip library's name is one a clerk could give a copy of his own too: only an
        // unfinished archive, or a link that leads nowhere, is its leftover.
        if (!odstranit && knihovna.match(jmeno).hasMatch())
            odstranit = odkaz ? !polozka.exists() : !jeCelyZip(polozka.absoluteFilePath());
        if (odstranit)
            QFile::remove(polozka.absoluteFilePath());
    }
}

QString ArchivSvazek(const QString& archiv, int cislo)
{
    const QFileInfo info(archiv);
    return info.path() + u'/' + info.completeBaseName() + u'_' + QString::number(cislo) + u'/' +
           info.fileName();
}

bool ArchivRozdelit(const QString& hotovy, const QString& archiv, qint64 svazek,
                    const QString& docasny)
{
    QFile zdroj(hotovy);
    if (svazek <= 0 || !zdroj.open(QIODevice::ReadOnly))
        return false;
    // What a failed split takes back: the volumes it put in place, each by its name, and the
    // folders it made for them (a folder that holds anything else stays).
    QStringList svazky;
    QStringList slozky;
    const auto zahodit = [&] {
        for (const QString& cesta : std::as_const(svazky))
            QFile::remove(cesta);
        for (const QString& slozka : std::as_const(slozky))
            QDir().rmdir(slozka);
        return false;
    };
    for (int cislo = 1; !zdroj.atEnd(); ++cislo) {
        const QString cil = ArchivSvazek(archiv, cislo);
        const QString slozka = QFileInfo(cil).path();
        // A folder made here, never one that is there already (nor a link of its name).
        if (!QDir().mkdir(slozka))
            return zahodit();
        slozky.append(slozka);
        // The part is the owner's alone whatever the umask, and nothing under its name (a
        // link neither) is written through.
        Deskriptor fd(platform::CreatePrivateExclusive(docasny));
        QFile dil;
        if (fd.Get() < 0 || !dil.open(fd.Get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return zahodit();
        const QByteArray obsah = zdroj.read(svazek);
        bool zapsano = !obsah.isEmpty() && dil.write(obsah) == obsah.size() && dil.flush() &&
                       ::fsync(fd.Get()) == 0;
        dil.close();
        zapsano = fd.Zavrit() && zapsano;
        const bool zverejneno = zapsano && ArchivZverejnit(docasny, cil);
        // On another disk the volume was copied and its part is still there: the next volume
        // is made under the same name.
        QFile::remove(docasny);
        if (!zverejneno)
            return zahodit();
        svazky.append(cil);
    }
    return !slozky.isEmpty() || zahodit();
}

bool ArchivJePrvniSvazek(const QString& cesta)
{
    const QFileInfo info(cesta);
    return info.dir().dirName() == info.completeBaseName() + QStringLiteral("_1");
}

bool ArchivSpojit(const QString& prvni, const QString& cil, qint64 limit)
{
    const QFileInfo info(prvni);
    // The archive's own path in the folder that holds the volume folders.
    const QString archiv = QFileInfo(info.dir().path()).path() + u'/' + info.fileName();
    if (!ArchivJePrvniSvazek(prvni))
        return false;
    Deskriptor fd(platform::CreatePrivateExclusive(cil));
    QFile spojeny;
    if (fd.Get() < 0 || !spojeny.open(fd.Get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    qint64 celkem = 0;
    for (int cislo = 1;; ++cislo) {
        const QString cesta = ArchivSvazek(archiv, cislo);
        if (cislo > 1 && !QFileInfo::exists(cesta))
            break;
        QFile svazek(cesta);
        if (!svazek.open(QIODevice::ReadOnly))
            return false;
        celkem += svazek.size();
        if (celkem > limit || spojeny.write(svazek.readAll()) != svazek.size())
            return false;
    }
    return spojeny.flush();
}
