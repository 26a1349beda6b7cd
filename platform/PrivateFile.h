#pragma once

#include <QString>
#include <QTemporaryFile>

namespace platform {

// A file the program writes whole, for its owner alone (0600): the text goes to a temporary
// file beside its place and is renamed into it only when Commit is called, so that a failed
// or abandoned write leaves the old file or none, and a link planted under the name is
// replaced, never written through. Without Commit the temporary file goes with the object.
class PrivateFile : public QTemporaryFile
{
public:
    explicit PrivateFile(const QString& path);
    const QString& GetPath() const { return m_path; }
    // Opens the temporary file for writing; false when it cannot be made.
    bool Open();
    // Puts the written file in its place; false (and the place as it was) on failure.
    bool Commit();

private:
    QString m_path;
};

} // namespace platform
