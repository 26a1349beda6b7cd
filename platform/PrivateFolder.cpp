#include "platform/PrivateFolder.h"

#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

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

// The journal of a commit of several files, written and put on the disk before the first
// move: what is to be moved where, so that the sweep after a run killed between two moves can
// put back the earlier files. Its last line tells a whole journal from one cut short, before
// which nothing was moved.
constexpr char kDenik[] = ".zulpas-journal";
constexpr char kDenikHlavicka[] = "zulpas-journal 1";
constexpr char kDenikKonec[] = "end";
// An earlier file a commit takes away is kept in the private folder under this name and its
// number until the commit holds.
constexpr char kOdebrany[] = ".zulpas-removed-";
// A journal longer than this is none of the program's.
constexpr qint64 kNejvetsiDenik = 16 * 1024 * 1024;

// A test's hook, called before each move of a commit and after the last (SetMoveHookForTests).
void (*g_krokZapisu)(int) = nullptr;

// The folder of the user's settings where a commit of several files notes the folder it writes
// to, under its private folder's name, until it holds: the program's next start finds there
// what a run killed between two moves left, wherever it wrote.
QString slozkaRejstriku()
{
    return QDir(SettingsStore::defaultRootFolder()).filePath(QStringLiteral("pending-sets"));
}

// Notes the folder `cil` of the private folder `nazev` in the register, on the disk; the
// note's path, or empty when none can be made (the next run into the folder still finds the
// journal there).
QString zapsatDoRejstriku(const QString& cil, const QString& nazev)
{
    const QString slozka = slozkaRejstriku();
    if (!QDir().mkpath(slozka) || ::chmod(jmeno(slozka).constData(), kSlozkaVlastnika) != 0)
        return {};
    const QString poznamka = QDir(slozka).filePath(nazev);
    const int fd = CreatePrivateExclusive(poznamka);
    if (fd < 0)
        return {};
    const QByteArray text = jmeno(cil);
    const bool zapsana =
        ::write(fd, text.constData(), std::size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!zapsana) {
        ::unlink(jmeno(poznamka).constData());
        return {};
    }
    if (const int nad = ::open(jmeno(slozka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        nad >= 0) {
        ::fsync(nad);
        ::close(nad);
    }
    return poznamka;
}

// An open descriptor, closed with the object.
class Deskriptor
{
public:
    explicit Deskriptor(int fd = -1) : m_fd(fd) {}
    ~Deskriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(Deskriptor&& jiny) noexcept : m_fd(std::exchange(jiny.m_fd, -1)) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    Deskriptor& operator=(Deskriptor&&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The parts of a path below a folder; none when the path leaves the folder or is the folder.
std::optional<std::vector<QByteArray>> castiCesty(const QByteArray& relativni)
{
    if (relativni.startsWith('/'))
        return std::nullopt;
    std::vector<QByteArray> casti;
    for (const QByteArray& cast : relativni.split('/')) {
        if (cast.isEmpty() || cast == ".")
            continue;
        if (cast == "..")
            return std::nullopt;
        casti.push_back(cast);
    }
    if (casti.empty())
        return std::nullopt;
    return casti;
}

// A folder a commit made, removed again (when empty) if the commit does not hold.
struct Vytvorena
{
    Deskriptor nad;
    QByteArray nazev;
};

// Opens the folder the last part of the path lies in, below `zaklad`, part by part and never
// through a link. A missing folder is made, for its owner alone, when `vytvorene` is given, and
// recorded there. -1 with errno set when it cannot be opened; `chybnych` is then the number of
// parts up to the one that failed.
int otevritSlozkuCile(int zaklad, const std::vector<QByteArray>& casti,
                      std::vector<Vytvorena>* vytvorene, std::size_t* chybnych = nullptr)
{
    int slozka = ::dup(zaklad);
    for (std::size_t i = 0; slozka >= 0 && i + 1 < casti.size(); ++i) {
        const QByteArray& cast = casti[i];
        int dalsi =
            ::openat(slozka, cast.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dalsi < 0 && errno == ENOENT && vytvorene) {
            if (::mkdirat(slozka, cast.constData(), S_IRWXU) == 0)
                vytvorene->push_back({Deskriptor(::dup(slozka)), cast});
            dalsi =
                ::openat(slozka, cast.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        const int chyba = errno;
        ::close(slozka);
        slozka = dalsi;
        errno = chyba;
        if (slozka < 0 && chybnych)
            *chybnych = i + 1;
    }
    return slozka;
}

bool stejnySoubor(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Puts back what the moves of the journal in the private folder `slozka` (of the folder
// `nad`) changed, for a run killed between two of them: each place holds its earlier file
// again, or none when it had none. A place that holds anything but the file the run moved
// there is left as it is. The journal goes last.
void vratitPodleDeniku(int nad, int slozka)
{
    const int fd = ::openat(slozka, kDenik, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    QByteArray text;
    {
        QFile denik;
        if (denik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) &&
            denik.size() <= kNejvetsiDenik)
            text = denik.readAll();
    }
    const QList<QByteArray> radky = text.split('\n');
    const qsizetype konec = radky.indexOf(QByteArray(kDenikKonec));
    if (radky.value(0) == kDenikHlavicka && konec > 0) {
        for (qsizetype i = konec - 1; i > 0; --i) {
            const QList<QByteArray> pole = radky[i].split(' ');
            if (pole.size() != 5)
                continue;
            struct stat presunuty
            {
            };
            presunuty.st_dev = dev_t(pole[1].toULongLong());
            presunuty.st_ino = ino_t(pole[2].toULongLong());
            const QByteArray zde = QByteArray::fromHex(pole[3]);
            const std::optional<std::vector<QByteArray>> casti =
                castiCesty(QByteArray::fromHex(pole[4]));
            if (zde.isEmpty() || zde.contains('/') || !casti)
                continue;
            const Deskriptor misto(otevritSlozkuCile(nad, *casti, nullptr));
            if (misto.get() < 0)
                continue;
            const QByteArray& cil = casti->back();
            struct stat st
            {
            };
            if (pole[0] == "r") {
                // An earlier file the run took away returns to its place, if nothing took it.
                if (::fstatat(slozka, zde.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    stejnySoubor(st, presunuty))
                    ::renameat2(slozka, zde.constData(), misto.get(), cil.constData(),
                                RENAME_NOREPLACE);
            } else if (::fstatat(misto.get(), cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                       stejnySoubor(st, presunuty)) {
                // The new file stands in its place: the earlier one, exchanged into the private
                // folder or kept aside there, returns; with none, the new file goes back in.
                const QByteArray stary = zde + ".old";
                if (::fstatat(slozka, zde.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    ::renameat(slozka, zde.constData(), misto.get(), cil.constData());
                else if (::fstatat(slozka, stary.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    ::renameat(slozka, stary.constData(), misto.get(), cil.constData());
                else
                    ::renameat(misto.get(), cil.constData(), slozka, zde.constData());
            }
            ::fsync(misto.get());
        }
    }
    ::unlinkat(slozka, kDenik, 0);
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

bool PrivateFolder::IsPrivateFolderPath(const QString& folder)
{
    return folder.startsWith(QStringLiteral("/proc/self/fd/")) ||
           jeJmenoSlozky(jmeno(QFileInfo(folder).fileName()).constData());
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

void PrivateFolder::SetMoveHookForTests(void (*hook)(int move))
{
    g_krokZapisu = hook;
}

bool PrivateFolder::Commit(const std::vector<std::pair<QString, QString>>& files,
                           const QStringList& remove)
{
    if (m_fd < 0)
        return fail(EBADF);
    // How a file went in, so that it can be taken back out.
    enum class Zpusob
    {
        Novy,
        Vymeneny,
        StaryStranou,
        Odebrany
    };
    struct Krok
    {
        QByteArray zde;
        QByteArray cil;
        QByteArray relativni;
        int slozka = -1;
        bool odebrat = false;
        Zpusob zpusob = Zpusob::Novy;
        // The file moved: the new one, or the earlier one taken away.
        struct stat soubor
        {
        };
    };
    std::vector<Deskriptor> slozky;
    slozky.reserve(files.size() + std::size_t(remove.size()));
    std::vector<Vytvorena> vytvorene;
    const auto nedrzi = [&](bool chybou, int chyba, const QString& text = {}) {
        for (auto it = vytvorene.rbegin(); it != vytvorene.rend(); ++it)
            ::unlinkat(it->nad.get(), it->nazev.constData(), AT_REMOVEDIR);
        return chybou ? fail(chyba) : failText(text);
    };
    // The place's folder below the target folder, opened (and made) without following a link.
    const auto misto = [&](const QString& cil, Krok& k) -> std::optional<bool> {
        const QString cista = QDir::cleanPath(QFileInfo(cil).absoluteFilePath());
        const std::optional<std::vector<QByteArray>> casti =
            castiCesty(jmeno(QDir(QDir::cleanPath(m_targetFolder)).relativeFilePath(cista)));
        if (!casti)
            return nedrzi(false, 0, FileMessageText(cil, qt_error_string(EXDEV)));
        std::size_t chybnych = 0;
        const int slozka = otevritSlozkuCile(m_targetFd, *casti, &vytvorene, &chybnych);
        if (slozka < 0) {
            const int chyba = errno;
            QString cesta = m_targetFolder;
            for (std::size_t i = 0; i < chybnych; ++i)
                cesta += u'/' + QFile::decodeName(casti->at(i));
            if (IsSymLink(cesta))
                return nedrzi(false, 0, SymLinkRefusedText(cesta));
            return nedrzi(true, chyba);
        }
        slozky.emplace_back(slozka);
        k.slozka = slozka;
        k.cil = casti->back();
        k.relativni = jmeno(QDir(QDir::cleanPath(m_targetFolder)).relativeFilePath(cista));
        return std::nullopt;
    };
    std::vector<Krok> kroky;
    for (const auto& [nazev, cil] : files) {
        Krok k;
        if (const std::optional<bool> chyba = misto(cil, k))
            return *chyba;
        // Only a file may be replaced: a link is refused, a folder or a device stays.
        struct stat st
        {
        };
        if (::fstatat(k.slozka, k.cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode))
                return nedrzi(false, 0, SymLinkRefusedText(cil));
            if (!S_ISREG(st.st_mode))
                return nedrzi(false, 0, FileMessageText(cil, qt_error_string(EISDIR)));
        }
        k.zde = jmeno(nazev);
        if (const int chyba = zapsatNaDisk(m_fd, k.zde); chyba != 0)
            return nedrzi(true, chyba);
        if (::fstatat(m_fd, k.zde.constData(), &k.soubor, AT_SYMLINK_NOFOLLOW) != 0)
            return nedrzi(true, errno);
        kroky.push_back(std::move(k));
    }
    for (const QString& cil : remove) {
        Krok k;
        if (const std::optional<bool> chyba = misto(cil, k))
            return *chyba;
        // Only a file stands to be taken away; a place with none, or with anything else, stays.
        if (::fstatat(k.slozka, k.cil.constData(), &k.soubor, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(k.soubor.st_mode))
            continue;
        k.zde = QByteArray(kOdebrany) + QByteArray::number(qulonglong(kroky.size()));
        k.odebrat = true;
        kroky.push_back(std::move(k));
    }
    // More than one move: the journal of the moves first, on the disk, so that a kill between
    // two of them leaves what the next sweep can put back.
    const bool denik = kroky.size() > 1;
    QString poznamka;
    const auto smazatDenik = [&] {
        ::unlinkat(m_fd, kDenik, 0);
        if (!poznamka.isEmpty())
            ::unlink(jmeno(poznamka).constData());
    };
    if (denik) {
        QByteArray text = QByteArray(kDenikHlavicka) + '\n';
        for (const Krok& k : kroky)
            text += (k.odebrat ? "r " : "n ") + QByteArray::number(qulonglong(k.soubor.st_dev)) +
                    ' ' + QByteArray::number(qulonglong(k.soubor.st_ino)) + ' ' + k.zde.toHex() +
                    ' ' + k.relativni.toHex() + '\n';
        text += QByteArray(kDenikKonec) + '\n';
        const int fd = ::openat(m_fd, kDenik, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR);
        if (fd < 0)
            return nedrzi(true, errno);
        const bool zapsan =
            ::write(fd, text.constData(), std::size_t(text.size())) == text.size() &&
            ::fsync(fd) == 0;
        const int chyba = errno;
        ::close(fd);
        if (!zapsan || ::fsync(m_fd) != 0) {
            ::unlinkat(m_fd, kDenik, 0);
            return nedrzi(true, zapsan ? errno : chyba);
        }
        poznamka = zapsatDoRejstriku(m_targetFolder, m_name);
    }
    // The files go in one after the other; one that cannot takes the others back out, and
    // what stood in their places returns there.
    for (std::size_t i = 0; i < kroky.size(); ++i) {
        if (g_krokZapisu)
            g_krokZapisu(int(i));
        Krok& k = kroky[i];
        struct stat st
        {
        };
        bool ok = false;
        if (k.odebrat) {
            ok = ::renameat2(k.slozka, k.cil.constData(), m_fd, k.zde.constData(),
                             RENAME_NOREPLACE) == 0;
            k.zpusob = Zpusob::Odebrany;
        } else if (::fstatat(k.slozka, k.cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            ok = vymenit(m_fd, k.zde, k.slozka, k.cil);
            k.zpusob = Zpusob::Vymeneny;
            // A file system without the exchange: the new file replaces the old in one step,
            // the old one kept aside first for its return.
            if (!ok && (errno == EINVAL || errno == ENOSYS)) {
                const QByteArray stary = k.zde + ".old";
                ok = ::linkat(k.slozka, k.cil.constData(), m_fd, stary.constData(), 0) == 0 &&
                     presunout(m_fd, k.zde, k.slozka, k.cil);
                k.zde = stary;
                k.zpusob = Zpusob::StaryStranou;
            }
        } else {
            ok = ::renameat2(m_fd, k.zde.constData(), k.slozka, k.cil.constData(),
                             RENAME_NOREPLACE) == 0;
            if (!ok && (errno == EINVAL || errno == ENOSYS))
                ok = presunout(m_fd, k.zde, k.slozka, k.cil);
        }
        if (!ok) {
            const int chyba = errno;
            for (std::size_t j = i; j-- > 0;) {
                const Krok& zpet = kroky[j];
                if (zpet.zpusob == Zpusob::Vymeneny)
                    vymenit(m_fd, zpet.zde, zpet.slozka, zpet.cil);
                else if (zpet.zpusob == Zpusob::StaryStranou || zpet.zpusob == Zpusob::Odebrany)
                    presunout(m_fd, zpet.zde, zpet.slozka, zpet.cil);
                else
                    presunout(zpet.slozka, zpet.cil, m_fd, zpet.zde);
            }
            for (const Deskriptor& slozka : slozky)
                ::fsync(slozka.get());
            smazatDenik();
            return nedrzi(true, chyba);
        }
    }
    if (g_krokZapisu)
        g_krokZapisu(int(kroky.size()));
    for (const Deskriptor& slozka : slozky)
        ::fsync(slozka.get());
    ::fsync(m_targetFd);
    if (denik)
        smazatDenik();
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

void PrivateFolder::RemovePendingLeftovers()
{
    const QDir slozka(slozkaRejstriku());
    const QStringList poznamky =
        slozka.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& nazev : poznamky) {
        if (!jeJmenoSlozky(jmeno(nazev).constData()))
            continue;
        const QString poznamka = slozka.filePath(nazev);
        QFile soubor;
        const int fd = ::open(jmeno(poznamka).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || !soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        const QString cil = QFile::decodeName(soubor.read(kNejvetsiDenik));
        soubor.close();
        if (cil.isEmpty() || !QDir::isAbsolutePath(cil))
            continue;
        RemoveLeftovers(cil);
        // The note goes once its private folder has: a run still at work keeps its own. A
        // folder that is not there now (a disk not attached) keeps its note for a later start.
        struct stat st
        {
        };
        const QByteArray cilJmeno = jmeno(cil);
        if (::stat(cilJmeno.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            ::lstat(jmeno(QDir(cil).filePath(nazev)).constData(), &st) != 0)
            ::unlink(jmeno(poznamka).constData());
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
            // A run killed while it moved several files in: the earlier files return first.
            vratitPodleDeniku(nad, slozka);
            smazatSoubory(slozka);
            smazatSlozku(nad, nazev, slozka);
        }
        ::close(slozka);
    }
    ::close(nad);
}

} // namespace platform
