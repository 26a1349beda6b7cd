#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QFileDevice;

namespace platform {

// A folder of the program's own inside the folder files are written to, where they are made
// whole before they are moved onto their names beside it: made for its owner alone (0700)
// under a name nobody can foresee, and held open, so that what is written reaches this folder
// even when another program replaces its name by a link meanwhile. A library that writes a
// file by its name is handed FilePath; nobody else can see, replace or read the file there.
// Whatever is left in the folder goes with the object, and the folder with it.
class PrivateFolder
{
public:
    // The folder files are written to; the private one is made inside it by Open.
    explicit PrivateFolder(const QString& targetFolder);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Makes the private folder, after removing what such folders of a writer that was killed
    // left in the target folder; false, with the reason in ErrorString, when it cannot be made.
    bool Open();
    // Removes the private folders that writers killed before their end left in `targetFolder`
    // (names, birth numbers of a part of a file): only folders of this kind's names, this
    // user's and for him alone, whose writer no longer holds them, with the files in them.
    // A writer killed while it moved several files in left their journal there: the earlier
    // files are put back in their places first, so that each set stands whole, the earlier
    // one. Nothing else in the folder is touched.
    static void RemoveLeftovers(const QString& targetFolder);
    // RemoveLeftovers for every folder into which a run of several files was killed before
    // its files were in (each such run notes its folder in the user's settings folder until
    // its files are in): what the program does at its start, wherever the runs wrote.
    static void RemovePendingLeftovers();
    // Whether the folder is a private folder of this kind (by the name FilePath gives it, or
    // its own): what is written there is its owner's alone already and goes with the folder.
    static bool IsPrivateFolderPath(const QString& folder);
    // The name by which a file `name` of the private folder is written and read: it leads to
    // the folder this object holds open, whatever stands under the folder's name.
    QString FilePath(const QString& name) const;
    // Creates the file `name` in the private folder for writing, for its owner alone; the open
    // descriptor, or -1 with the reason in ErrorString.
    int CreateFile(const QString& name);
    // A file a commit takes away: the file at `path`, only while it is still this user's file
    // of the fingerprint (FileFingerprint) an earlier run recorded for it.
    struct Removal
    {
        QString path;
        QByteArray fingerprint;
    };
    // Moves the files (name in the private folder, path of its place in the target folder or
    // in a folder below it) onto their places together, and takes the earlier files `remove`
    // away: every one, or, when one cannot be moved, none, with what stood in their places
    // before put back. Each file is made its owner's alone and put on the disk first. The
    // folders below the target folder are opened part by part, never through a link, and
    // those missing are made for their owner alone; every move and removal goes through the
    // folders so opened, whatever their names lead to meanwhile. A place under which a
    // symbolic link stands is refused; a file of `remove` that is not there as recorded is
    // left as it is. Several moves are journalled first, so that a run killed between two of
    // them leaves the earlier files for the next sweep to put back. One commit into the target
    // folder at a time: a commit of another run there is waited for (a while: then the commit
    // fails). On a file system that cannot exchange two names or link a file (FAT, exFAT), an
    // earlier file is copied into the private folder before the new one replaces it. False,
    // with the reason in ErrorString, when the files are not in their places.
    bool Commit(const std::vector<std::pair<QString, QString>>& files,
                const std::vector<Removal>& remove = {});
    // Commit of one file.
    bool Commit(const QString& name, const QString& target);

    // Called before each move of a commit with its number, and once more after the last: a
    // test ends the program there as a kill would.
    static void SetMoveHookForTests(void (*hook)(int move));
    // The calls by which a commit exchanges two names, moves a file without replacing one and
    // links a file: a test puts in those of a file system that has neither (nullptr: the
    // system's own).
    struct FileSystemCalls
    {
        int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags);
        int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    };
    static void SetFileSystemCallsForTests(const FileSystemCalls* calls);

    const QString& ErrorString() const { return m_error; }
    // The reason of a library's failure to write a file here: that the disk is full, with the
    // target folder, when it has no room left, else the library's own text.
    QString FailureText(const QString& libraryText) const;
    // Whether the last failure was for want of space on the disk.
    bool IsDiskFull() const { return m_diskFull; }

private:
    bool fail(int error);
    bool failText(const QString& text);
    void removeAll();

    QString m_targetFolder;
    QString m_name;
    int m_targetFd = -1;
    int m_fd = -1;
    QString m_error;
    bool m_diskFull = false;
};

// The size and SHA-256 digest of this user's own file `name` in the folder of the descriptor
// `folder` (AT_FDCWD: `name` is a path), opened without following a link under its name and
// without waiting for a writer (a FIFO or a device is no file): empty when there is no such file.
QByteArray FileFingerprint(int folder, const QString& name);
// The bytes of this user's own file `name` in the folder of the descriptor `folder` (AT_FDCWD:
// `name` is a path), opened as FileFingerprint opens it, when it is a file of at most `limit`
// bytes; none otherwise.
std::optional<QByteArray> ReadOwnFile(int folder, const char* name, qint64 limit);

// The message of a file not written because the disk holding it (the folder `path`) is full.
QString DiskFullText(const QString& path);
// Whether the last write or flush of the file, which failed, failed for want of space on the
// disk: the system said so, or (a write the disk cut short, of which the system says nothing)
// the file's disk has less than a block free.
bool IsDiskFullError(const QFileDevice& file);
// The folder the clerk chose for a file written at `path`: the path's own folder, or for a file
// staged in a private folder (FilePath) or another staging folder of the program's (".zulpas-")
// the folder the staging folder lies in, never the staging path.
QString ClerkFolder(const QString& path);
// The path of the file written at `path` as the clerk knows it: in the folder ClerkFolder
// gives.
QString ClerkPath(const QString& path);
// The clerk's message that the file `file`, written at `path`, could not be written (its last
// write, flush or commit failed): the full disk with the folder the clerk chose when the disk
// has no room left, else `message` with the path as the clerk knows it (ClerkPath) for its
// first "%s" and the system's reason for its second. Every writer of the clerk's files says
// its failure so, never with a staging path. A file staged under a name of the stager's own is
// named `shownPath`, where it will stand, when that is given.
QString WriteFailureText(const QFileDevice& file, const QString& path, const QString& message,
                         const QString& shownPath = {});

} // namespace platform
