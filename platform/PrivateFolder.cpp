#include "platform/PrivateFolder.h"

#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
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

// The names nahodneJmeno gives in the folder the descriptor holds.
std::vector<QByteArray> jmenaSlozek(int slozka)
{
    std::vector<QByteArray> nazvy;
    const int kopie = ::dup(slozka);
    if (DIR* obsah = kopie >= 0 ? ::fdopendir(kopie) : nullptr) {
        while (const dirent* polozka = ::readdir(obsah))
            if (jeJmenoSlozky(polozka->d_name))
                nazvy.emplace_back(polozka->d_name);
        ::closedir(obsah);
    } else if (kopie >= 0) {
        ::close(kopie);
    }
    return nazvy;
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

// The calls that move and link files: the system's, or a test's stand-in
// (SetFileSystemCallsForTests).
int systemRenameat2(int odkud, const char* z, int kam, const char* na, unsigned int priznaky)
{
    return ::renameat2(odkud, z, kam, na, priznaky);
}

const PrivateFolder::FileSystemCalls kSystemoveVolani{systemRenameat2, ::linkat};
const PrivateFolder::FileSystemCalls* g_volani = &kSystemoveVolani;

// Swaps the two names in one step: neither place is ever empty.
bool vymenit(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    return g_volani->renameat2(odkud, z.constData(), kam, na.constData(), RENAME_EXCHANGE) == 0;
}

bool presunout(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    return ::renameat(odkud, z.constData(), kam, na.constData()) == 0;
}

// Moves the file onto a name under which nothing stands, never replacing what took the name
// meanwhile; a file system that cannot refuse to replace is asked whether the name is free.
bool presunoutNaVolne(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    if (g_volani->renameat2(odkud, z.constData(), kam, na.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st
    {
    };
    if (::fstatat(kam, na.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return presunout(odkud, z, kam, na);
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
// which nothing was moved. Only a journal whose private folder the register names for its
// target folder is the program's own and replayed.
constexpr char kDenik[] = ".zulpas-journal";
constexpr char kDenikHlavicka[] = "zulpas-journal 1";
constexpr char kDenikKonec[] = "end";
// An earlier file a commit takes away is kept in the private folder under this name and its
// number until the commit holds.
constexpr char kOdebrany[] = ".zulpas-removed-";
// A journal longer than this is none of the program's: a line takes some 1 kB at most, and a
// set is a few hundred files.
constexpr qint64 kNejvetsiDenik = 1024 * 1024;
// A note of the register longer than this is none of the program's.
constexpr qint64 kNejvetsiPoznamka = 64 * 1024;
// How long a commit waits for another run's commit into the same folder.
constexpr int kCekaniNaZamekMs = 10000;
constexpr int kJinyZapis = 48780;

// A test's hook, called before each move of a commit and after the last (SetMoveHookForTests).
void (*g_krokZapisu)(int) = nullptr;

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
    // Hands the descriptor over to another owner.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// The file `name` of `folder` opened to be read, without following a link and without waiting
// for the writer of a FIFO, its status in `st`; none (errno EINVAL) unless it is a regular file.
Deskriptor otevritSoubor(int folder, const char* name, struct stat& st)
{
    Deskriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        return Deskriptor();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return Deskriptor();
    }
    return fd;
}

bool stejnySoubor(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the lock of the folder's commits, waiting a while for another run that holds it; false
// when it is not had. A file system without locks commits unlocked, as it did before.
bool zamknout(int slozka)
{
    QDeadlineTimer konec(kCekaniNaZamekMs);
    while (::flock(slozka, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (konec.hasExpired())
            return false;
        ::usleep(20 * 1000);
    }
    return true;
}

// The folder of the user's settings where a commit of several files notes the folder it writes
// to, under its private folder's name, until it holds: the program's next start finds there
// what a run killed between two moves left, wherever it wrote, and only a journal noted there
// is replayed.
constexpr char kRejstrik[] = "pending-sets";

// The register's folder opened (and made, with `vytvorit`), never through a link under its
// name: this user's, for him alone; -1 when there is none such.
int otevritRejstrik(bool vytvorit)
{
    const QString koren = SettingsStore::defaultRootFolder();
    if (vytvorit && !QDir().mkpath(koren))
        return -1;
    const Deskriptor nad(::open(jmeno(koren).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (nad.get() < 0)
        return -1;
    if (vytvorit && ::mkdirat(nad.get(), kRejstrik, kSlozkaVlastnika) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::openat(nad.get(), kRejstrik, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st
    {
    };
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
                    ::fchmod(fd, kSlozkaVlastnika) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Notes the folder `cil` of the private folder `nazev` in the register, on the disk; false,
// with errno set, when it cannot be noted.
bool zapsatDoRejstriku(const QString& cil, const QString& nazev)
{
    const Deskriptor rejstrik(otevritRejstrik(true));
    if (rejstrik.get() < 0)
        return false;
    const QByteArray poznamka = jmeno(nazev);
    const int fd =
        ::openat(rejstrik.get(), poznamka.constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const QByteArray text = jmeno(cil);
    const bool zapsana = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                         ::write(fd, text.constData(), std::size_t(text.size())) == text.size() &&
                         ::fsync(fd) == 0;
    const int chyba = errno;
    ::close(fd);
    if (!zapsana || ::fsync(rejstrik.get()) != 0) {
        ::unlinkat(rejstrik.get(), poznamka.constData(), 0);
        errno = zapsana ? errno : chyba;
        return false;
    }
    return true;
}

void smazatZRejstriku(const QString& nazev)
{
    const Deskriptor rejstrik(otevritRejstrik(false));
    if (rejstrik.get() >= 0)
        ::unlinkat(rejstrik.get(), jmeno(nazev).constData(), 0);
}

// The folder the register's note `nazev` names; empty when it names none.
QString cilPoznamky(int rejstrik, const QByteArray& nazev)
{
    const std::optional<QByteArray> text =
        ReadOwnFile(rejstrik, nazev.constData(), kNejvetsiPoznamka);
    if (!text)
        return {};
    const QString cil = QFile::decodeName(*text);
    return QDir::isAbsolutePath(cil) ? cil : QString();
}

// Whether the register notes the private folder `nazev` for the folder `nad` holds: a journal
// in it is then one a run of the program's wrote there.
bool jeVlastniDenik(int nad, const QByteArray& nazev)
{
    const Deskriptor rejstrik(otevritRejstrik(false));
    if (rejstrik.get() < 0)
        return false;
    const QString cil = cilPoznamky(rejstrik.get(), nazev);
    struct stat tam
    {
    };
    struct stat zde
    {
    };
    return !cil.isEmpty() && ::stat(jmeno(cil).constData(), &tam) == 0 && ::fstat(nad, &zde) == 0 &&
           stejnySoubor(tam, zde);
}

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

// Puts back what the move of one journal line `pole` changed (a run killed between two moves):
// the place holds its earlier file again, or none when it had none. A place that holds
// anything but the file the run moved there is left as it is, and so is a line naming a file
// of another disk than the target folder's.
void vratitRadek(int nad, int slozka, const struct stat& cilova, const QList<QByteArray>& pole)
{
    struct stat presunuty
    {
    };
    presunuty.st_dev = dev_t(pole[1].toULongLong());
    presunuty.st_ino = ino_t(pole[2].toULongLong());
    const QByteArray zde = QByteArray::fromHex(pole[3]);
    const std::optional<std::vector<QByteArray>> casti = castiCesty(QByteArray::fromHex(pole[4]));
    if (zde.isEmpty() || zde.contains('/') || !casti || presunuty.st_dev != cilova.st_dev)
        return;
    const Deskriptor misto(otevritSlozkuCile(nad, *casti, nullptr));
    if (misto.get() < 0)
        return;
    const QByteArray& cil = casti->back();
    struct stat st
    {
    };
    if (pole[0] == "r") {
        // An earlier file the run took away returns to its place, if nothing took it.
        if (::fstatat(slozka, zde.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            stejnySoubor(st, presunuty))
            presunoutNaVolne(slozka, zde, misto.get(), cil);
    } else if (::fstatat(misto.get(), cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               stejnySoubor(st, presunuty)) {
        // The new file stands in its place: the earlier one, exchanged into the private
        // folder or kept aside there, returns; with none, the new file goes back in.
        const QByteArray stary = zde + ".old";
        if (::fstatat(slozka, zde.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            presunout(slozka, zde, misto.get(), cil);
        else if (::fstatat(slozka, stary.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            presunout(slozka, stary, misto.get(), cil);
        else
            presunout(misto.get(), cil, slozka, zde);
    }
    ::fsync(misto.get());
}

// Puts back what the moves of the journal in the private folder `nazev` (the descriptor
// `slozka`, of the folder `nad`) changed, for a run killed between two of them, line by line
// from the last. A journal the register does not note for this folder is none of a run of the
// program's (an unpacked archive may bring one) and changes nothing. The journal goes last.
void vratitPodleDeniku(int nad, int slozka, const QByteArray& nazev)
{
    const std::optional<QByteArray> text = ReadOwnFile(slozka, kDenik, kNejvetsiDenik);
    struct stat cilova
    {
    };
    if (text && ::fstat(nad, &cilova) == 0 && jeVlastniDenik(nad, nazev)) {
        const QList<QByteArray> radky = text->split('\n');
        const qsizetype konec = radky.indexOf(QByteArray(kDenikKonec));
        if (radky.value(0) == kDenikHlavicka && konec > 0) {
            for (qsizetype i = konec - 1; i > 0; --i) {
                const QList<QByteArray> pole = radky[i].split(' ');
                if (pole.size() == 5)
                    vratitRadek(nad, slozka, cilova, pole);
            }
        }
    }
    ::unlinkat(slozka, kDenik, 0);
}

// A copy of the file `z` of `odkud` made as `na` in `kam`, for its owner alone, on the disk;
// false with errno set when it cannot be made whole (and then nothing of it stays).
bool zkopirovat(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    struct stat st
    {
    };
    const Deskriptor zdroj = otevritSoubor(odkud, z.constData(), st);
    if (zdroj.get() < 0)
        return false;
    const Deskriptor kopie(::openat(kam, na.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    S_IRUSR | S_IWUSR));
    if (kopie.get() < 0)
        return false;
    std::vector<char> blok(std::size_t(1) << 16);
    bool cela = true;
    for (;;) {
        const ssize_t n = ::read(zdroj.get(), blok.data(), blok.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            cela = n == 0;
            break;
        }
        for (ssize_t zapsano = 0; cela && zapsano < n;) {
            const ssize_t m = ::write(kopie.get(), blok.data() + zapsano, std::size_t(n - zapsano));
            if (m < 0 && errno == EINTR)
                continue;
            cela = m > 0;
            zapsano += std::max<ssize_t>(m, 0);
        }
        if (!cela)
            break;
    }
    if (cela && ::fsync(kopie.get()) == 0)
        return true;
    const int chyba = errno;
    ::unlinkat(kam, na.constData(), 0);
    errno = chyba;
    return false;
}

// The earlier file `z` of `odkud` kept aside as `na` in the private folder `kam` until the new
// file that replaces it holds: a second name of the file, or on a file system without links
// (FAT, exFAT) a copy.
bool odlozitStary(int odkud, const QByteArray& z, int kam, const QByteArray& na)
{
    if (g_volani->linkat(odkud, z.constData(), kam, na.constData(), 0) == 0)
        return true;
    return zkopirovat(odkud, z, kam, na);
}

// How a file went in, so that it can be taken back out.
enum class Zpusob
{
    Novy,
    Vymeneny,
    StaryStranou,
    Odebrany
};

// One move of a commit.
struct Krok
{
    // The file's name in the private folder, its name in its folder and its path below the
    // target folder.
    QByteArray zde;
    QByteArray cil;
    QByteArray relativni;
    // Its folder, opened.
    int slozka = -1;
    bool odebrat = false;
    Zpusob zpusob = Zpusob::Novy;
    // The file moved: the new one, or the earlier one taken away.
    struct stat soubor
    {
    };
};

// Why a commit did not hold: the system's error number, or (0) a message of its own.
struct Nezdar
{
    int chyba = 0;
    QString text;
};

// One commit of a set of files from the private folder into the target folder, step by step:
// the folder's lock, the places opened and checked, the journal, the moves (PrivateFolder's
// Commit says what it does).
class ZapisSady
{
public:
    ZapisSady(int soukroma, int cilova, const QString& cil, const QString& nazev)
        : m_soukroma(soukroma), m_cilova(cilova), m_cil(cil), m_nazev(nazev)
    {
    }
    ~ZapisSady()
    {
        if (m_zamceno)
            ::flock(m_cilova, LOCK_UN);
    }
    ZapisSady(const ZapisSady&) = delete;
    ZapisSady& operator=(const ZapisSady&) = delete;

    std::optional<Nezdar> Provest(const std::vector<std::pair<QString, QString>>& files,
                                  const std::vector<PrivateFolder::Removal>& remove);

private:
    std::optional<Nezdar> neudrzi(Nezdar nezdar);
    std::optional<Nezdar> otevritMisto(const QString& cil, Krok& k, bool vytvorit);
    std::optional<Nezdar> pripravitSoubory(const std::vector<std::pair<QString, QString>>& files);
    void pripravitOdebrane(const std::vector<PrivateFolder::Removal>& remove);
    std::optional<Nezdar> zapsatDenik();
    std::optional<Nezdar> presunoutVse();
    bool presunoutKrok(Krok& k);
    void smazatDenik();

    int m_soukroma;
    int m_cilova;
    QString m_cil;
    QString m_nazev;
    bool m_zamceno = false;
    bool m_denik = false;
    std::vector<Deskriptor> m_slozky;
    std::vector<Vytvorena> m_vytvorene;
    std::vector<Krok> m_kroky;
};

std::optional<Nezdar> ZapisSady::neudrzi(Nezdar nezdar)
{
    for (auto it = m_vytvorene.rbegin(); it != m_vytvorene.rend(); ++it)
        ::unlinkat(it->nad.get(), it->nazev.constData(), AT_REMOVEDIR);
    return nezdar;
}

// The place's folder below the target folder, opened (and, with `vytvorit`, made) without
// following a link.
std::optional<Nezdar> ZapisSady::otevritMisto(const QString& cil, Krok& k, bool vytvorit)
{
    const QString cista = QDir::cleanPath(QFileInfo(cil).absoluteFilePath());
    const QByteArray relativni = jmeno(QDir(QDir::cleanPath(m_cil)).relativeFilePath(cista));
    const std::optional<std::vector<QByteArray>> casti = castiCesty(relativni);
    if (!casti)
        return Nezdar{0, FileMessageText(cil, qt_error_string(EXDEV))};
    std::size_t chybnych = 0;
    const int slozka =
        otevritSlozkuCile(m_cilova, *casti, vytvorit ? &m_vytvorene : nullptr, &chybnych);
    if (slozka < 0) {
        const int chyba = errno;
        QString cesta = m_cil;
        for (std::size_t i = 0; i < chybnych; ++i)
            cesta += u'/' + QFile::decodeName(casti->at(i));
        if (IsSymLink(cesta))
            return Nezdar{0, SymLinkRefusedText(cesta)};
        // The part that cannot be a folder is named: one file of many may stand in the way.
        if (chyba == ENOTDIR || chyba == EEXIST || chyba == EACCES)
            return Nezdar{0, QDir::toNativeSeparators(cesta) + QStringLiteral(": ") +
                                 qt_error_string(chyba)};
        return Nezdar{chyba, {}};
    }
    m_slozky.emplace_back(slozka);
    k.slozka = slozka;
    k.cil = casti->back();
    k.relativni = relativni;
    return std::nullopt;
}

std::optional<Nezdar>
ZapisSady::pripravitSoubory(const std::vector<std::pair<QString, QString>>& files)
{
    for (const auto& [nazev, cil] : files) {
        Krok k;
        if (std::optional<Nezdar> nezdar = otevritMisto(cil, k, true))
            return nezdar;
        // Only a file may be replaced: a link is refused, a folder or a device stays.
        struct stat st
        {
        };
        if (::fstatat(k.slozka, k.cil.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode))
                return Nezdar{0, SymLinkRefusedText(cil)};
            if (!S_ISREG(st.st_mode))
                return Nezdar{0, FileMessageText(cil, qt_error_string(EISDIR))};
        }
        k.zde = jmeno(nazev);
        if (const int chyba = zapsatNaDisk(m_soukroma, k.zde); chyba != 0)
            return Nezdar{chyba, {}};
        if (::fstatat(m_soukroma, k.zde.constData(), &k.soubor, AT_SYMLINK_NOFOLLOW) != 0)
            return Nezdar{errno, {}};
        m_kroky.push_back(std::move(k));
    }
    return std::nullopt;
}

void ZapisSady::pripravitOdebrane(const std::vector<PrivateFolder::Removal>& remove)
{
    for (const PrivateFolder::Removal& odebrany : remove) {
        // Only the file as the earlier run recorded it; a place with none, or with anything
        // else, or below a folder that is gone or a link now, stays as it is.
        Krok k;
        if (otevritMisto(odebrany.path, k, false) ||
            ::fstatat(k.slozka, k.cil.constData(), &k.soubor, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(k.soubor.st_mode) || odebrany.fingerprint.isEmpty() ||
            FileFingerprint(k.slozka, QFile::decodeName(k.cil)) != odebrany.fingerprint)
            continue;
        k.zde = QByteArray(kOdebrany) + QByteArray::number(qulonglong(m_kroky.size()));
        k.odebrat = true;
        m_kroky.push_back(std::move(k));
    }
}

// The journal of the moves, on the disk, and its note in the register that makes it the
// program's own.
std::optional<Nezdar> ZapisSady::zapsatDenik()
{
    QByteArray text = QByteArray(kDenikHlavicka) + '\n';
    for (const Krok& k : m_kroky)
        text += (k.odebrat ? "r " : "n ") + QByteArray::number(qulonglong(k.soubor.st_dev)) + ' ' +
                QByteArray::number(qulonglong(k.soubor.st_ino)) + ' ' + k.zde.toHex() + ' ' +
                k.relativni.toHex() + '\n';
    text += QByteArray(kDenikKonec) + '\n';
    if (text.size() > kNejvetsiDenik)
        return Nezdar{EFBIG, {}};
    const int fd =
        ::openat(m_soukroma, kDenik, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 S_IRUSR | S_IWUSR);
    if (fd < 0)
        return Nezdar{errno, {}};
    const bool zapsan =
        ::write(fd, text.constData(), std::size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    int chyba = errno;
    ::close(fd);
    if (zapsan && ::fsync(m_soukroma) == 0 && zapsatDoRejstriku(m_cil, m_nazev)) {
        m_denik = true;
        return std::nullopt;
    }
    chyba = zapsan ? errno : chyba;
    ::unlinkat(m_soukroma, kDenik, 0);
    return Nezdar{chyba != 0 ? chyba : EIO, {}};
}

void ZapisSady::smazatDenik()
{
    if (!m_denik)
        return;
    ::unlinkat(m_soukroma, kDenik, 0);
    smazatZRejstriku(m_nazev);
}

bool ZapisSady::presunoutKrok(Krok& k)
{
    if (k.odebrat) {
        k.zpusob = Zpusob::Odebrany;
        return presunoutNaVolne(k.slozka, k.cil, m_soukroma, k.zde);
    }
    struct stat st
    {
    };
    if (::fstatat(k.slozka, k.cil.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return presunoutNaVolne(m_soukroma, k.zde, k.slozka, k.cil);
    k.zpusob = Zpusob::Vymeneny;
    if (vymenit(m_soukroma, k.zde, k.slozka, k.cil))
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exchange: the new file replaces the old in one step, the old
    // one kept aside first for its return.
    const QByteArray stary = k.zde + ".old";
    if (!odlozitStary(k.slozka, k.cil, m_soukroma, stary))
        return false;
    const bool ok = presunout(m_soukroma, k.zde, k.slozka, k.cil);
    k.zde = stary;
    k.zpusob = Zpusob::StaryStranou;
    return ok;
}

// The files go in one after the other; one that cannot takes the others back out, and what
// stood in their places returns there.
std::optional<Nezdar> ZapisSady::presunoutVse()
{
    for (std::size_t i = 0; i < m_kroky.size(); ++i) {
        if (g_krokZapisu)
            g_krokZapisu(int(i));
        if (presunoutKrok(m_kroky[i]))
            continue;
        const int chyba = errno;
        for (std::size_t j = i; j-- > 0;) {
            const Krok& zpet = m_kroky[j];
            if (zpet.zpusob == Zpusob::Vymeneny)
                vymenit(m_soukroma, zpet.zde, zpet.slozka, zpet.cil);
            else if (zpet.zpusob == Zpusob::StaryStranou || zpet.zpusob == Zpusob::Odebrany)
                presunout(m_soukroma, zpet.zde, zpet.slozka, zpet.cil);
            else
                presunout(zpet.slozka, zpet.cil, m_soukroma, zpet.zde);
        }
        for (const Deskriptor& slozka : m_slozky)
            ::fsync(slozka.get());
        smazatDenik();
        return Nezdar{chyba, {}};
    }
    if (g_krokZapisu)
        g_krokZapisu(int(m_kroky.size()));
    for (const Deskriptor& slozka : m_slozky)
        ::fsync(slozka.get());
    ::fsync(m_cilova);
    smazatDenik();
    return std::nullopt;
}

std::optional<Nezdar> ZapisSady::Provest(const std::vector<std::pair<QString, QString>>& files,
                                         const std::vector<PrivateFolder::Removal>& remove)
{
    // Another run's set of the same names going in meanwhile would leave the two mixed.
    if (!zamknout(m_cilova))
        return Nezdar{0, formatPrintf(tr(kJinyZapis), {QDir::toNativeSeparators(m_cil)})};
    m_zamceno = true;
    m_slozky.reserve(files.size() + remove.size());
    if (std::optional<Nezdar> nezdar = pripravitSoubory(files))
        return neudrzi(std::move(*nezdar));
    pripravitOdebrane(remove);
    // More than one move: the journal of the moves first, on the disk, so that a kill between
    // two of them leaves what the next sweep can put back.
    if (m_kroky.size() > 1)
        if (std::optional<Nezdar> nezdar = zapsatDenik())
            return neudrzi(std::move(*nezdar));
    if (std::optional<Nezdar> nezdar = presunoutVse())
        return neudrzi(std::move(*nezdar));
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ReadOwnFile(int folder, const char* name, qint64 limit)
{
    struct stat st
    {
    };
    const Deskriptor fd = otevritSoubor(folder, name, st);
    if (fd.get() < 0 || st.st_uid != ::geteuid() || st.st_size > limit)
        return std::nullopt;
    QByteArray text(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype precteno = 0;
    while (precteno < text.size()) {
        const ssize_t n =
            ::read(fd.get(), text.data() + precteno, std::size_t(text.size() - precteno));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        precteno += n;
    }
    text.truncate(precteno);
    return text;
}

QByteArray FileFingerprint(int folder, const QString& name)
{
    struct stat st
    {
    };
    Deskriptor fd = otevritSoubor(folder, jmeno(name).constData(), st);
    if (fd.get() < 0 || st.st_uid != ::geteuid())
        return {};
    QFile soubor;
    if (!soubor.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    fd.release();
    QCryptographicHash soucet(QCryptographicHash::Sha256);
    if (!soucet.addData(&soubor))
        return {};
    return QByteArray::number(qlonglong(st.st_size)) + ' ' + soucet.result().toHex();
}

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

QString WriteFailureText(const QFileDevice& file, const QString& path, const QString& message,
                         const QString& shownPath)
{
    if (IsDiskFullError(file))
        return DiskFullText(ClerkFolder(path));
    return formatPrintf(
        message, {QDir::toNativeSeparators(shownPath.isEmpty() ? ClerkPath(path) : shownPath),
                  file.errorString()});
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

void PrivateFolder::SetFileSystemCallsForTests(const FileSystemCalls* calls)
{
    g_volani = calls ? calls : &kSystemoveVolani;
}

bool PrivateFolder::Commit(const std::vector<std::pair<QString, QString>>& files,
                           const std::vector<Removal>& remove)
{
    if (m_fd < 0)
        return fail(EBADF);
    ZapisSady zapis(m_fd, m_targetFd, m_targetFolder, m_name);
    const std::optional<Nezdar> nezdar = zapis.Provest(files, remove);
    if (!nezdar)
        return true;
    return nezdar->text.isEmpty() ? fail(nezdar->chyba) : failText(nezdar->text);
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
    const Deskriptor rejstrik(otevritRejstrik(false));
    if (rejstrik.get() < 0)
        return;
    for (const QByteArray& nazev : jmenaSlozek(rejstrik.get())) {
        const QString cil = cilPoznamky(rejstrik.get(), nazev);
        if (cil.isEmpty())
            continue;
        RemoveLeftovers(cil);
        // The note goes once its private folder has: a run still at work keeps its own. A
        // folder that is not there now (a disk not attached) keeps its note for a later start.
        struct stat st
        {
        };
        if (::stat(jmeno(cil).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            ::lstat(jmeno(QDir(cil).filePath(QFile::decodeName(nazev))).constData(), &st) != 0)
            ::unlinkat(rejstrik.get(), nazev.constData(), 0);
    }
}

void PrivateFolder::RemoveLeftovers(const QString& targetFolder)
{
    const int nad = ::open(jmeno(targetFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nad < 0)
        return;
    const std::vector<QByteArray> slozky = jmenaSlozek(nad);
    // The sweep puts earlier sets back: never while another run moves its set in.
    if (slozky.empty() || !zamknout(nad)) {
        ::close(nad);
        return;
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
            vratitPodleDeniku(nad, slozka, nazev);
            smazatSoubory(slozka);
            smazatSlozku(nad, nazev, slozka);
        }
        ::close(slozka);
    }
    ::close(nad);
}

} // namespace platform
