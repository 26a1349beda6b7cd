#pragma once

#include <QString>

namespace platform {

// An advisory lock of the operating system on a file, held while the object holds it. The
// system lets it go when the process ends, however it ends, so a lock that cannot be taken
// tells that its holder is still running. Two objects of one process exclude each other too.
class FileLock
{
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Creates the file when it is missing and takes its lock without waiting; false when
    // someone else holds it or the file cannot be made. A lock held before is let go first.
    bool tryLock(const QString& path);
    // Removes the file and lets the lock go.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

    // Whether a holder has the file's lock now. A file that nobody holds is removed on the
    // way, so that an ended holder leaves nothing behind; a file that cannot be tried (other
    // than a missing one) counts as held.
    static bool isHeld(const QString& path);

private:
    int m_fd = -1;
    QString m_path;
};

} // namespace platform
