/*
 * Creates files that only their owner may read and write, and refuses symbolic links as targets. A
 * PrivateFile is filled under a temporary name and gets its real one only in Commit, so Open, the
 * writes and Commit must come in that order. Whether m_folder is set tells Commit which way Open
 * went: through a private folder, or straight beside the target.
 */
#include "platform/PrivateFile.h"

#include "platform/FileWriteback.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSymbolickyOdkaz = 43020;
constexpr mode_t kJenVlastnik = S_IRUSR | S_IWUSR;

} // namespace

bool IsSymLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

// Compares device and inode after following links, so two hard links are the same file. When
// either path cannot be looked up the answer is false, even for two equal paths.
bool IsSameFile(const QString& first, const QString& second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// O_EXCL makes the call fail when the name exists already, even as a link. The caller owns the
// descriptor; on failure it gets -1 and finds the cause in errno.
int CreatePrivateExclusive(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The umask can take bits away only: the mode is said again, whatever it was.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        // close and unlink may overwrite errno, so the cause is kept over them.
        const int error = errno;
        ::close(fd);
        ::unlink(name.constData());
        errno = error;
        return -1;
    }
    return fd;
}

QString SymLinkRefusedText(const QString& path)
{
    return formatPrintf(tr(kSymbolickyOdkaz), {QDir::toNativeSeparators(path)});
}

QString FileMessageText(const QString& path, const QString& message)
{
    if (IsSymLink(path))
        return SymLinkRefusedText(path);
    // A plain replacement, not formatPrintf: any other "%" in the message stays as it is.
    return QString(message).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
}

bool OpenPrivateLog(QFile& file, const QString& path, bool truncate, QString* error)
{
    const auto failed = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const int fd =
        ::open(QFile::encodeName(path).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncate ? O_TRUNC : 0),
               kJenVlastnik);
    // With O_NOFOLLOW a link as the last part of the path makes open fail with ELOOP, which gets
    // its own text.
    if (fd < 0)
        return failed(errno == ELOOP ? SymLinkRefusedText(path) : qt_error_string(errno));
    // An earlier log of the name may have been made readable to others.
    struct stat st
    {
    };
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || ::fchmod(fd, kJenVlastnik) != 0) {
        // Finding a pipe or a device sets no errno, so EINVAL stands for it. The cause is read
        // before close can change it.
        const int cause = regular ? errno : EINVAL;
        ::close(fd);
        return failed(qt_error_string(cause));
    }
    // Once this succeeds the QFile owns the descriptor and closes it; until then each way out
    // closes it by hand.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file.errorString());
    }
    return true;
}

PrivateFile::PrivateFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {}

// After a successful Commit auto-removal is off and the file is only closed; otherwise the
// temporary file is removed.
PrivateFile::~PrivateFile()
{
    // The temporary file goes before its folder does.
    if (autoRemove() && !fileName().isEmpty())
        remove();
    else
        close();
    m_folder.reset();
}

// True means refused, with the error text already set, so callers just return false.
bool PrivateFile::refuseLink()
{
    if (!IsSymLink(m_path))
        return false;
    setErrorString(SymLinkRefusedText(m_path));
    return true;
}

bool PrivateFile::Open()
{
    if (refuseLink())
        return false;
    const QFileInfo cil(m_path);
    QString slozka = cil.absolutePath();
    // A target that already lies in a private folder needs no second one; m_folder then stays
    // empty.
    if (!PrivateFolder::IsPrivateFolderPath(slozka)) {
        m_folder = std::make_unique<PrivateFolder>(slozka);
        if (!m_folder->Open()) {
            setErrorString(m_folder->ErrorString());
            m_folder.reset();
            return false;
        }
        // The last character is cut off because the template below brings its own slash.
        slozka = m_folder->FilePath(QString()).chopped(1);
    }
    setFileTemplate(slozka + QStringLiteral("/.") + cil.fileName() + QStringLiteral(".XXXXXX"));
    if (!open())
        return false;
    // A temporary file is made for its owner alone already; said here, since the file stays.
    return setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool PrivateFile::WriteThrough(QByteArrayView bytes)
{
    // The flush hands Qt's buffer to the system first, as writeback can only start on bytes the
    // system already has.
    if (write(bytes.data(), bytes.size()) != bytes.size() || !flush())
        return false;
    // Only a start: whether the bytes reached the disk is what the fsync of Commit tells.
    startWriteback(handle(), m_writtenThrough, bytes.size());
    // Counts only bytes written here: after a piece of 4096 bytes the next range starts 4096
    // further on.
    m_writtenThrough += bytes.size();
    return true;
}

// Syncs before the move, so that the target's name never leads to contents still waiting to be
// written. On failure auto-removal stays on.
bool PrivateFile::Commit()
{
    if (fileName().isEmpty() || (isOpen() && !flush()))
        return false;
    const QByteArray from = QFile::encodeName(fileName());
    // The file under the temporary name now, whoever wrote it, is the one synced and made the
    // owner's: never one a link there leads to.
    const int fd = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st
    {
    };
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool ok = regular && ::fchmod(fd, kJenVlastnik) == 0 && ::fsync(fd) == 0;
    const int chyba = fd >= 0 && !regular ? EINVAL : errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        setErrorString(qt_error_string(chyba));
        return false;
    }
    // Open looked for a link too, but one may have appeared since, and rename would replace the
    // link itself.
    if (refuseLink())
        return false;
    const QByteArray to = QFile::encodeName(m_path);
    close();
    if (m_folder) {
        if (!m_folder->Commit(QFileInfo(fileName()).fileName(), m_path)) {
            setErrorString(m_folder->ErrorString());
            return false;
        }
    } else if (std::rename(from.constData(), to.constData()) != 0) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    // The file now lives under its final name and must outlast this object.
    setAutoRemove(false);
    return true;
}

} // namespace platform
