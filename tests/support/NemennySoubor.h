#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A file that nobody may change, root included, for the object's life (the file system's
// immutable flag): a writer meets a file it cannot open for writing, nor replace or remove.
// Only where the file system and the tests' rights allow it, IsValid says.
class NemennySoubor
{
public:
    explicit NemennySoubor(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_valid = nastavit(true);
    }
    ~NemennySoubor()
    {
        if (m_valid)
            nastavit(false);
    }
    NemennySoubor(const NemennySoubor&) = delete;
    NemennySoubor& operator=(const NemennySoubor&) = delete;
    bool IsValid() const { return m_valid; }

private:
    bool nastavit(bool nemenny) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        int priznaky = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0;
        if (ok) {
            priznaky = nemenny ? (priznaky | FS_IMMUTABLE_FL) : (priznaky & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &priznaky) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray m_path;
    bool m_valid = false;
};
