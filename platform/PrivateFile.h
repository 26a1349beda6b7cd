#pragma once

#include <QByteArrayView>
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
    // Writes a piece of a file made as it goes and starts putting it on the disk at once, so
    // that the disk works while the rest is made and Commit waits only for the last pieces.
    // False on a write error.
    bool WriteThrough(QByteArrayView bytes);
    // Puts the written file in its place; false (and the place as it was) on failure.
    bool Commit();

private:
    QString m_path;
    // The bytes WriteThrough wrote, where the next piece begins.
    qint64 m_writtenThrough = 0;
};

} // namespace platform
