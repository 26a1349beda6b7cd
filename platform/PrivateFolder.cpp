#include "platform/PrivateFolder.h"

#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kDiskPlny = 43021;
// Less free space than a block of the disk is no room for any file.
constexpr qint64 kBlokDisku = 4096;
constexpr int kPokusuSlozky = 16;
constexpr mode_t kSlozkaVlastnika = S_IRWXU;

QByteArray jmeno(const QString& name)
{
    return QFile::encodeName(name);
}

constexpr char kPredpona[] = ".zulpas-";
constexpr int kZnakuJmena = 16;

bool jeZnakJmena(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QString nahodneJmeno()
{
    static const QString znaky =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString nazev = QString::fromLatin1(kPredpona);
    for (int i = 0; i < kZnakuJmena; ++i)
        nazev += znaky[int(QRandomGenerator::system()->bounded(znaky.size()))];
    return nazev;
}

// A name nahodneJmeno gives.
bool jeJmenoSlozky(const char* nazev)
{
    const std::size_t predpona = sizeof(kPredpona) - 1;
    if (std::strncmp(nazev, kPredpona, predpona) != 0 ||
        std::strlen(nazev) != predpona + kZnakuJmena)
        return false;
    return std::all_of(nazev + predpona, nazev + predpona + kZnakuJmena, jeZnakJmena);
}

// The files of the folder the descriptor holds, removed; its subfolders and anything else stay.
void smazatSoubory(int slozka)
{
    const int kopie = ::dup(slozka);
    DIR* obsah = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!obsah) {
        if (kopie >= 0)
            ::close(kopie);
        return;
    }
    std::vector<QByteArray> nazvy;
    while (const dirent* polozka = ::readdir(obsah)) {
        const QByteArray nazev(polozka->d_name);
        if (nazev != "." && nazev != "..")
            nazvy.push_back(nazev);
    }
    ::closedir(obsah);
    for (const QByteArray& nazev : nazvy)
        ::unlinkat(slozka, nazev.constData(), 0);
}

// Removes the folder `nazev` of `nad` by its name, only while the name is still the folder the
// descriptor holds.
void smazatSlozku(int nad, const QByteArray& nazev, int slozka)
{
    struct stat moje
    {
    };
    struct stat podJmenem
    {
    };
    if (::fstat(slozka, &moje) == 0 &&
        ::fstatat(nad, nazev.constData(), &podJmenem, AT_SYMLINK_NOFOLLOW) == 0 &&
        moje.st_dev == podJmenem.st_dev && moje.st_ino == podJmenem.st_ino)
        ::unlinkat(nad, nazev.constData(), AT_REMOVEDIR);
}

// Swaps the two names in one step: neither place is ever empty.
bool vymenit(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    return ::renameat2(odkud, z.constData(), kam, na.constData(), RENAME_EXCHANGE) == 0;
}

bool presunout(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    return ::renameat(odkud, z.constData(), kam, na.constData()) == 0;
}

// A staged file, made its owner's alone and put on the disk before it is moved: never one a
// link under its name leads to.
int zapsatNaDisk(int slozka, const QByteArray& nazev)
{
    const int fd = ::openat(slozka, nazev.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st
    {
    };
    int chyba = 0;
    if (::fstat(fd, &st) != 0)
        chyba = errno;
    else if (!S_ISREG(st.st_mode))
        chyba = EINVAL;
    else if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::fsync(fd) != 0)
        chyba = errno;
    ::close(fd);
    return chyba;
}

} // namespace

QString DiskFullText(const QString& path)
{
    return formatPrintf(tr(kDiskPlny), {QDir::toNativeSeparators(path)});
}

bool IsDiskFullError(const QFileDevice& file)
{
    // The device keeps the system's text of the failed call, not its number.
    if (file.error() != QFileDevice::NoError && (file.errorString() == qt_error_string(ENOSPC) ||
                                                 file.errorString() == qt_error_string(EDQUOT)))
        return true;
    // A write the disk cut short fails with no word of the system's (Qt's file sets no error,
    // or gives "Unknown error"): the disk itself says whether it has room left (less than a
    // block is none).
    struct statvfs disk
    {
    };
    const int fd = file.handle();
    if (fd >= 0 && ::fstatvfs(fd, &disk) == 0)
        return qint64(disk.f_bavail) * qint64(disk.f_frsize) < kBlokDisku;
    QStorageInfo mimo(QFileInfo(file.fileName()).absolutePath());
    mimo.refresh();
    return mimo.isValid() && mimo.bytesAvailable() < kBlokDisku;
}

QString ClerkFolder(const QString& path)
{
    const QString slozka = QFileInfo(path).absolutePath();
    // A private folder reached through its descriptor: the name the descriptor stands for.
    static const QString kDeskriptory = QStringLiteral("/proc/self/fd/");
    QString skutecna = slozka;
    if (slozka.startsWith(kDeskriptory))
        skutecna = QFileInfo(slozka).symLinkTarget();
    if (skutecna.isEmpty())
        return slozka;
    // Every staging folder of the program's bears its prefix.
    const QFileInfo info(skutecna);
    if (info.fileName().startsWith(QLatin1String(kPredpona)))
        return info.absolutePath();
    return skutecna;
}

QString ClerkPath(const QString& path)
{
    return QDir(ClerkFolder(path)).filePath(QFileInfo(path).fileName());
}

QString WriteFailureText(const QFileDevice& file, const QString& path, const QString& message)
{
    if (IsDiskFullError(file))
        return DiskFullText(ClerkFolder(path));
    return formatPrintf(message, {QDir::toNativeSeparators(ClerkPath(path)), file.errorString()});
}

PrivateFolder::PrivateFolder(const QString& targetFolder)
    : m_targetFolder(QFileInfo(targetFolder).absoluteFilePath())
{
}

PrivateFolder::~PrivateFolder()
{
    removeAll();
}

bool PrivateFolder::fail(int error)
{
    m_diskFull = error == ENOSPC || error == EDQUOT;
    m_error = m_diskFull ? DiskFullText(m_targetFolder) : qt_error_string(error);
    return false;
}

bool PrivateFolder::failText(const QString& text)
{
    m_diskFull = false;
    m_error = text;
    return false;
}

bool PrivateFolder::Open()
{
    if (m_fd >= 0)
        return true;
    m_targetFd = ::open(jmeno(m_targetFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_targetFd < 0)
        return fail(errno);
    RemoveLeftovers(m_targetFolder);
    for (int pokus = 0; pokus < kPokusuSlozky; ++pokus) {
        const QString nazev = nahodneJmeno();
        if (::mkdirat(m_targetFd, jmeno(nazev).constData(), kSlozkaVlastnika) != 0) {
            if (errno == EEXIST)
                continue;
            return fail(errno);
        }
        m_name = nazev;
        // Opened by its name once, never through a link; what is opened must be the folder
        // just made: this user's, a folder, for nobody else.
        m_fd = ::openat(m_targetFd, jmeno(nazev).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            return fail(errno);
        struct stat st
        {
        };
        // Held locked while this object lives: the lock tells a writer's folder from the
        // leftover of one that was killed, whose lock went with it.
        if (::fstat(m_fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
            ::fchmod(m_fd, kSlozkaVlastnika) != 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return fail(EPERM);
        }
        return true;
    }
    return fail(EEXIST);
}

QString PrivateFolder::FilePath(const QString& name) const
{
    // The folder held open, reached through the descriptor: a name another program put in
    // place of the folder's leads nowhere it wants.
    const QString otevrena = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (QFileInfo(otevrena).isDir())
        return otevrena + u'/' + name;
    return m_targetFolder + u'/' + m_name + u'/' + name;
}

QString PrivateFolder::FailureText(const QString& libraryText) const
{
    // A library says only that it could not write; the disk says why. Less than a block free
    // is no room for any file.
    QStorageInfo disk(m_targetFolder);
    disk.refresh();
    if (disk.isValid() && disk.bytesAvailable() < kBlokDisku)
        return DiskFullText(m_targetFolder);
    return libraryText;
}

int PrivateFolder::CreateFile(const QString& name)
{
    if (m_fd < 0 && !Open())
        return -1;
    const int fd =
        ::openat(m_fd, jmeno(name).constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int chyba = errno;
        if (fd >= 0)
            ::close(fd);
        fail(chyba);
        return -1;
    }
    return fd;
}

bool PrivateFolder::Commit(const QString& name, const QString& target)
{
    return Commit({{name, target}});
}

bool PrivateFolder::Commit(const std::vector<std::pair<QString, QString>>& files)
{
    if (m_fd < 0)
        return fail(EBADF);
    // How a file went in, so that it can be taken back out.
    enum class Zpusob
    {
        Novy,
        Vymeneny,
        StaryStranou
    };
    struct Krok
    {
        QByteArray zde;
        QByteArray cil;
        Zpusob zpusob = Zpusob::Novy;
    };
    std::vector<Krok> kroky;
    for (const auto& [nazev, cil] : files) {
        // Only a file may be replaced: a link is refused, a folder or a device stays.
        if (IsSymLink(cil))
            return failText(SymLinkRefusedText(cil));
        struct stat st
        {
        };
        const QByteArray cilJmeno = jmeno(QFileInfo(cil).fileName());
        if (::fstatat(m_targetFd, cilJmeno.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(st.st_mode))
            return failText(FileMessageText(cil, qt_error_string(EISDIR)));
        if (const int chyba = zapsatNaDisk(m_fd, jmeno(nazev)); chyba != 0)
            return fail(chyba);
        kroky.push_back({jmeno(nazev), cilJmeno});
    }
    // The files go in one after the other; one that cannot takes the others back out, and
    // what stood in their places returns there.
    for (std::size_t i = 0; i < kroky.size(); ++i) {
        Krok& k = kroky[i];
        struct stat st
        {
        };
        const bool stoji = ::fstatat(m_targetFd, k.cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        bool ok = false;
        if (stoji) {
            ok = vymenit(m_fd, k.zde, m_targetFd, k.cil);
            k.zpusob = Zpusob::Vymeneny;
            // A file system without the exchange: the new file replaces the old in one step,
            // the old one kept aside first for its return.
            if (!ok && (errno == EINVAL || errno == ENOSYS)) {
                const QByteArray stary = k.zde + ".old";
                ok = ::linkat(m_targetFd, k.cil.constData(), m_fd, stary.constData(), 0) == 0 &&
                     presunout(m_fd, k.zde, m_targetFd, k.cil);
                k.zde = stary;
                k.zpusob = Zpusob::StaryStranou;
            }
        } else {
            ok = ::renameat2(m_fd, k.zde.constData(), m_targetFd, k.cil.constData(),
                             RENAME_NOREPLACE) == 0;
            if (!ok && (errno == EINVAL || errno == ENOSYS))
                ok = presunout(m_fd, k.zde, m_targetFd, k.cil);
        }
        if (!ok) {
            const int chyba = errno;
            for (std::size_t j = i; j-- > 0;) {
                const Krok& zpet = kroky[j];
                if (zpet.zpusob == Zpusob::Vymeneny)
                    vymenit(m_fd, zpet.zde, m_targetFd, zpet.cil);
                else if (zpet.zpusob == Zpusob::StaryStranou)
                    presunout(m_fd, zpet.zde, m_targetFd, zpet.cil);
                else
                    presunout(m_targetFd, zpet.cil, m_fd, zpet.zde);
            }
            return fail(chyba);
        }
    }
    ::fsync(m_targetFd);
    return true;
}

void PrivateFolder::removeAll()
{
    if (m_fd >= 0) {
        // Only what this folder holds: the files written here and the earlier files the new
        // ones replaced; the folder by its name only while the name is still this folder's.
        smazatSoubory(m_fd);
        smazatSlozku(m_targetFd, jmeno(m_name), m_fd);
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_targetFd >= 0) {
        ::close(m_targetFd);
        m_targetFd = -1;
    }
}

void PrivateFolder::RemoveLeftovers(const QString& targetFolder)
{
    const int nad = ::open(jmeno(targetFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nad < 0)
        return;
    std::vector<QByteArray> slozky;
    const int kopie = ::dup(nad);
    if (DIR* obsah = kopie >= 0 ? ::fdopendir(kopie) : nullptr) {
        while (const dirent* polozka = ::readdir(obsah))
            if (jeJmenoSlozky(polozka->d_name))
                slozky.emplace_back(polozka->d_name);
        ::closedir(obsah);
    } else if (kopie >= 0) {
        ::close(kopie);
    }
    for (const QByteArray& nazev : slozky) {
        // Never through a link; only a folder of this user's, for him alone, that no writer
        // holds locked.
        const int slozka =
            ::openat(nad, nazev.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (slozka < 0)
            continue;
        struct stat st
        {
        };
        if (::fstat(slozka, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 07777) == kSlozkaVlastnika && ::flock(slozka, LOCK_EX | LOCK_NB) == 0) {
            smazatSoubory(slozka);
            smazatSlozku(nad, nazev, slozka);
        }
        ::close(slozka);
    }
    ::close(nad);
}

} // namespace platform
