#include "platform/PrivateFile.h"

#include "platform/FileWriteback.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace platform {

PrivateFile::PrivateFile(const QString& path)
    : QTemporaryFile(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                     QFileInfo(path).fileName() + QStringLiteral(".XXXXXX")),
      m_path(QFileInfo(path).absoluteFilePath())
{
}

bool PrivateFile::Open()
{
    if (!open())
        return false;
    // A temporary file is made for its owner alone already; said here, since the file stays.
    return setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool PrivateFile::WriteThrough(QByteArrayView bytes)
{
    if (write(bytes.data(), bytes.size()) != bytes.size() || !flush())
        return false;
    // Only a start: whether the bytes reached the disk is what the fsync of Commit tells.
    startWriteback(handle(), m_writtenThrough, bytes.size());
    m_writtenThrough += bytes.size();
    return true;
}

bool PrivateFile::Commit()
{
    if (!isOpen() || !flush() || ::fsync(handle()) != 0)
        return false;
    const QByteArray from = QFile::encodeName(fileName());
    const QByteArray to = QFile::encodeName(m_path);
    close();
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    setAutoRemove(false);
    return true;
}

} // namespace platform
