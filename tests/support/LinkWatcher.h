#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// Another user of a shared folder (mode 1777, as a payroll team's output folder is): a thread
// that replaces every new name in the folder, file or folder, by a symbolic link into a folder
// of its own, so that whatever is then written by that name lands with it; a new file that
// others may read it holds open first, to read what it will have held. While it lives the
// folder is watched; `Ziskane` names every file of its own folder that received bytes and
// every file held open that had any.
class LinkWatcher
{
public:
    LinkWatcher()
    {
        ::chmod(QFile::encodeName(m_sdilena.path()).constData(), 01777);
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify >= 0)
            ::inotify_add_watch(m_inotify, QFile::encodeName(m_sdilena.path()).constData(),
                                IN_CREATE | IN_MOVED_TO);
        m_vlakno = std::thread([this] { hlidat(); });
    }
    ~LinkWatcher()
    {
        Zastavit();
        if (m_inotify >= 0)
            ::close(m_inotify);
        for (const auto& [fd, nazev] : m_otevrene)
            ::close(fd);
    }
    LinkWatcher(const LinkWatcher&) = delete;
    LinkWatcher& operator=(const LinkWatcher&) = delete;

    bool IsValid() const { return m_inotify >= 0 && m_sdilena.isValid() && m_vlastni.isValid(); }
    // The shared folder the writer is to write to.
    QString Slozka() const { return m_sdilena.path(); }
    // Ends the watching, every event read before.
    void Zastavit()
    {
        if (m_vlakno.joinable()) {
            m_konec = true;
            m_vlakno.join();
        }
    }
    // The names replaced by links so far.
    int Nahrazeno() const { return m_nahrazeno; }
    // The files of the watcher's own folder that hold anything.
    QStringList Ziskane() const
    {
        QStringList ziskane;
        QDirIterator it(m_vlastni.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cesta = it.next();
            if (QFileInfo(cesta).size() > 0)
                ziskane << cesta;
        }
        for (const auto& [fd, nazev] : m_otevrene) {
            struct stat st
            {
            };
            if (::fstat(fd, &st) == 0 && st.st_size > 0)
                ziskane << nazev;
        }
        return ziskane;
    }

private:
    void hlidat()
    {
        alignas(inotify_event) char buffer[8192];
        bool posledni = false;
        while (!posledni) {
            // One more pass after the end is asked for takes the events already there.
            posledni = m_konec;
            pollfd p{m_inotify, POLLIN, 0};
            if (::poll(&p, 1, posledni ? 0 : 5) <= 0)
                continue;
            const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n;) {
                const auto* udalost = reinterpret_cast<const inotify_event*>(buffer + i);
                if (udalost->len > 0)
                    nahradit(QFile::decodeName(udalost->name));
                i += ssize_t(sizeof(inotify_event) + udalost->len);
            }
        }
    }

    void nahradit(const QString& nazev)
    {
        const QByteArray cesta = QFile::encodeName(QDir(m_sdilena.path()).filePath(nazev));
        struct stat st
        {
        };
        if (::lstat(cesta.constData(), &st) != 0 || S_ISLNK(st.st_mode))
            return;
        const bool slozka = S_ISDIR(st.st_mode);
        // What the mode lets others read, another user reads: opened now, read at the end.
        if (!slozka && (st.st_mode & S_IROTH)) {
            const int fd = ::open(cesta.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0)
                m_otevrene.emplace_back(fd, nazev);
        }
        if ((slozka ? ::rmdir(cesta.constData()) : ::unlink(cesta.constData())) != 0)
            return;
        const QString cil = QDir(m_vlastni.path()).filePath(QString::number(m_nahrazeno + 1));
        // A folder's name leads to a folder of its own, where files made by it would land.
        if (slozka)
            QDir().mkpath(cil);
        if (::symlink(QFile::encodeName(cil).constData(), cesta.constData()) == 0)
            ++m_nahrazeno;
    }

    QTemporaryDir m_sdilena;
    QTemporaryDir m_vlastni;
    int m_inotify = -1;
    std::atomic<bool> m_konec{false};
    std::atomic<int> m_nahrazeno{0};
    // Read only after the thread has ended.
    std::vector<std::pair<int, QString>> m_otevrene;
    std::thread m_vlakno;
};
