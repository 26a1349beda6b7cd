#include "platform/FileLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether the descriptor is the file the path names now (another process may have removed
// the name, or put a new file under it, since the descriptor was opened).
bool namesFile(int fd, const QByteArray& path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock(const QString& path)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    // A prober that found the file free removes it; a lock taken on a removed file would hold
    // nothing, so the file is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Only its owner has any business with a lock beside the data set; no link is followed.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        if (namesFile(fd, native)) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    const QByteArray native = QFile::encodeName(m_path);
    if (namesFile(m_fd, native))
        ::unlink(native.constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool FileLock::isHeld(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    // Taken by someone else, or not to be tried: either way not known to be free.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return true;
    }
    if (namesFile(fd, native))
        ::unlink(native.constData());
    ::close(fd);
    return false;
}

} // namespace platform
