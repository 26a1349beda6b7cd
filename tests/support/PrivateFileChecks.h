#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

// The process's umask set for the object's life: files a writer makes are then checked against
// the usual 022, which leaves a file that says nothing of its rights readable to everyone.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask = 022) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t m_old;
};

// The rights bits of the file under the name (not of what a link there leads to); -1 when
// nothing is there.
inline int fileMode(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Whether anything stands under the name, a link that leads nowhere too.
inline bool nameTaken(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}
