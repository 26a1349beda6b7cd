#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>
#include <memory>

class QFile;

namespace platform {

class PrivateFolder;

// A file the program writes whole, for its owner alone (0600): the text goes to a temporary
// file in the program's private folder beside its place (a file that is itself staged in a
// private folder: beside it there), made under a name nobody can foresee with exclusive
// creation, and is put in its place as the private folder puts its files only when Commit is
// called, so that a failed or abandoned write leaves the old file or none, and a killed one
// what the next sweep of the folder removes. A symbolic link standing under the file's name
// is refused, with its message in errorString, and neither it nor what it leads to is touched.
// Without Commit the temporary file goes with the object.
class PrivateFile : public QTemporaryFile
{
public:
    explicit PrivateFile(const QString& path);
    ~PrivateFile() override;
    const QString& GetPath() const { return m_path; }
    // Opens the temporary file for writing; false when it cannot be made or the name is a
    // link.
    bool Open();
    // Writes a piece of a file made as it goes and starts putting it on the disk at once, so
    // that the disk works while the rest is made and Commit waits only for the last pieces.
    // False on a write error.
    bool WriteThrough(QByteArrayView bytes);
    // Puts the written file in its place; false (and the place as it was) on failure. A
    // library that writes by name may have written the temporary file (fileName()) itself,
    // even replaced it: what stands there is made the owner's alone before it is moved.
    bool Commit();

private:
    bool refuseLink();

    QString m_path;
    std::unique_ptr<PrivateFolder> m_folder;
    // The bytes WriteThrough wrote, where the next piece begins.
    qint64 m_writtenThrough = 0;
};

// Whether a symbolic link stands under the name, one that leads nowhere too.
bool IsSymLink(const QString& path);
// The message of a file not written because a symbolic link stands under its name.
QString SymLinkRefusedText(const QString& path);
// The message about a file a writer was to write: the link's, when a link stands under its
// name, or else the writer's own message with the file's name put for its "%s".
QString FileMessageText(const QString& path, const QString& message);

// Whether both names lead to one file that is there (the same device and node): a file written
// under the second would replace what is read from the first.
bool IsSameFile(const QString& first, const QString& second);

// Creates the file for its owner alone (0600, whatever the umask), failing when anything
// stands under the name, a link included; the open descriptor, or -1 with errno set.
int CreatePrivateExclusive(const QString& path);

// Opens a log the program adds lines to (or, with `truncate`, starts anew), for its owner
// alone: created 0600 when it is not there and made 0600 when it is, never through a symbolic
// link under its name (refused, with its message in `error`). False, the file closed, when it
// cannot be opened.
bool OpenPrivateLog(QFile& file, const QString& path, bool truncate, QString* error = nullptr);

} // namespace platform
