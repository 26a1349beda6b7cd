#pragma once

#include <QString>

class QFileDevice;
#include <utility>
#include <vector>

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
    // Nothing else in the folder is touched.
    static void RemoveLeftovers(const QString& targetFolder);
    // The name by which a file `name` of the private folder is written and read: it leads to
    // the folder this object holds open, whatever stands under the folder's name.
    QString FilePath(const QString& name) const;
    // Creates the file `name` in the private folder for writing, for its owner alone; the open
    // descriptor, or -1 with the reason in ErrorString.
    int CreateFile(const QString& name);
    // Moves the files (name in the private folder, path of its place in the target folder)
    // onto their places together: every one, or, when one cannot be moved, none, with what
    // stood in their places before put back. Each file is made its owner's alone and put on
    // the disk first. A place under which a symbolic link stands is refused. False, with the
    // reason in ErrorString, when the files are not in their places.
    bool Commit(const std::vector<std::pair<QString, QString>>& files);
    // Commit of one file.
    bool Commit(const QString& name, const QString& target);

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
// its failure so, never with a staging path.
QString WriteFailureText(const QFileDevice& file, const QString& path, const QString& message);

} // namespace platform
