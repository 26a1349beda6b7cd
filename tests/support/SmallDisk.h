#pragma once

#include "platform/PrivateFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

// A small disk of its own (a memory file system) mounted over a folder for the object's life,
// so that a writer can be made to meet a full disk; only where the tests may mount one (as
// root), IsValid says. LeaveFree fills it up to the given number of bytes; SetReadOnly makes it
// a disk that can only be read.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        m_mounted = ::mount("zulpas-test", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_filler >= 0)
            ::close(m_filler);
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsValid() const { return m_mounted; }

    // Mounts the disk again for reading only: whatever is on it stays, nothing can be written,
    // whoever the writer is.
    bool SetReadOnly()
    {
        return m_mounted && ::mount(nullptr, m_folder.constData(), nullptr,
                                    MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Fills the disk with a file of its own (no name in the folder) until `bytes` stay free.
    bool LeaveFree(qint64 bytes)
    {
        if (m_filler < 0)
            m_filler = ::open(m_folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_filler < 0 || ::ftruncate(m_filler, 0) != 0)
            return false;
        const QByteArray page(4096, 'x');
        qint64 written = 0;
        while (::pwrite(m_filler, page.constData(), size_t(page.size()), written) == page.size())
            written += page.size();
        return errno == ENOSPC && ::ftruncate(m_filler, written - bytes) == 0 &&
               ::fsync(m_filler) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    int m_filler = -1;
};

// A small disk mounted over `folder` and filled up, so that nothing more can be written there;
// null where none can be mounted.
inline std::unique_ptr<SmallDisk> FullDisk(const QString& folder)
{
    auto disk = std::make_unique<SmallDisk>(folder, 64);
    if (!disk->IsValid() || !disk->LeaveFree(0))
        return nullptr;
    return disk;
}

// Whether a text writer's failure text says that the disk is full with the path of the file
// as the clerk knows it (`file` in the folder she chose): "Chyba při zápisu do souboru <file>
// (Disk je zaplněn).", neither the system's own words nor a path of the program's staging.
inline ::testing::AssertionResult NamesTheFullDiskOfFile(const QString& text, const QString& file)
{
    const QString ocekavany = QStringLiteral("Chyba při zápisu do souboru ") +
                              QDir::toNativeSeparators(file) +
                              QStringLiteral(" (Disk je zaplněn).");
    const bool ok = text.contains(ocekavany) && !text.contains(QLatin1String("/proc/self/fd")) &&
                    !text.contains(QLatin1String(".zulpas-")) &&
                    !text.contains(QLatin1String("No space left"));
    return ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << text.toStdString();
}

// Whether a writer's failure text names the full disk with the folder the clerk chose
// (`folder`), and neither the system's own words nor a path of the program's staging.
inline ::testing::AssertionResult NamesTheFullDisk(const QString& text, const QString& folder)
{
    const bool ok = text.contains(platform::DiskFullText(folder)) &&
                    !text.contains(QLatin1String("/proc/self/fd")) &&
                    !text.contains(QLatin1String(".zulpas-")) &&
                    !text.contains(QLatin1String("No space left"));
    return ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << text.toStdString();
}
