#include "reports/CBoExportPripravna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// The staging folders' names, and the mark each holds from its birth: a folder of a like name
// without the mark is the clerk's, never removed.
constexpr char kPredpona[] = ".zulpas-";
constexpr char kZnacka[] = ".zulpas-pripravna";

// Removes the staging folders that runs killed before their end left in `zaklad`: only
// folders of the staging names, this user's and for him alone, holding the mark, that no
// living run holds locked.
void smazatPozustatky(const QString& zaklad)
{
    const QDir slozka(zaklad);
    const QStringList nazvy =
        slozka.entryList({QString::fromLatin1(kPredpona) + QStringLiteral("??????")},
                         QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& nazev : nazvy) {
        const QString cesta = slozka.filePath(nazev);
        if (!QFileInfo(QDir(cesta).filePath(QString::fromLatin1(kZnacka))).isFile())
            continue;
        const int fd = ::open(QFile::encodeName(cesta).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) == S_IRWXU &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(cesta).removeRecursively();
        ::close(fd);
    }
}

} // namespace

CBoExportPripravna::CBoExportPripravna(QString zaklad) : m_zaklad(std::move(zaklad)) {}

CBoExportPripravna::~CBoExportPripravna()
{
    m_slozka.reset();
    if (m_zamek >= 0)
        ::close(m_zamek);
}

QString CBoExportPripravna::Cesta(const QString& relativni)
{
    if (!m_slozka) {
        if (!QDir().mkpath(m_zaklad)) {
            m_chyba = QDir::toNativeSeparators(m_zaklad);
            return {};
        }
        smazatPozustatky(m_zaklad);
        m_slozka = std::make_unique<QTemporaryDir>(
            QDir(m_zaklad).filePath(QString::fromLatin1(kPredpona) + QStringLiteral("XXXXXX")));
        if (!m_slozka->isValid()) {
            m_chyba = m_slozka->errorString();
            m_slozka.reset();
            return {};
        }
        // Held locked while the run lives, and marked as staging: the next run's sweep
        // removes it only once its run is gone.
        m_zamek = ::open(QFile::encodeName(m_slozka->path()).constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        QFile znacka(QDir(m_slozka->path()).filePath(QString::fromLatin1(kZnacka)));
        if (m_zamek < 0 || ::flock(m_zamek, LOCK_EX | LOCK_NB) != 0 ||
            !znacka.open(QIODevice::WriteOnly)) {
            m_chyba = QDir::toNativeSeparators(m_slozka->path());
            m_slozka.reset();
            if (m_zamek >= 0)
                ::close(m_zamek);
            m_zamek = -1;
            return {};
        }
    }
    const QString cesta = QDir(m_slozka->path()).filePath(relativni);
    if (!QDir().mkpath(QFileInfo(cesta).absolutePath())) {
        m_chyba = QDir::toNativeSeparators(QFileInfo(cesta).absolutePath());
        return {};
    }
    m_soubory.push_back(relativni);
    return cesta;
}

bool CBoExportPripravna::Presunout()
{
    if (!m_slozka)
        return true;
    const QString pripravna = m_slozka->path();
    // Only the files of the names this run wrote are replaced: whatever else lies in the tree,
    // also of names like these, is not this run's to remove.
    for (const QString& relativni : m_soubory) {
        const QString cil = QDir(m_zaklad).filePath(relativni);
        // One rename that replaces the earlier file: the name holds the old file or the new.
        std::error_code chyba;
        if (QDir().mkpath(QFileInfo(cil).absolutePath()))
            std::filesystem::rename(
                QFile::encodeName(QDir(pripravna).filePath(relativni)).toStdString(),
                QFile::encodeName(cil).toStdString(), chyba);
        if (chyba || !QFileInfo::exists(cil)) {
            m_chyba = QDir::toNativeSeparators(cil);
            return false;
        }
    }
    return true;
}
