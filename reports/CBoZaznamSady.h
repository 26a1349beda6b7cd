#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// The record a filing of several files leaves beside its first file, hidden and its owner's
// alone: each file's name with its size and digest. A later filing under the same name takes
// away the files of the earlier one it does not write again, but only those still as the
// program wrote them: a file the clerk changed, or put there under such a name himself, stays.
class CBoZaznamSady
{
public:
    // The record of the filing whose first file is `prvni`.
    explicit CBoZaznamSady(const QString& prvni);

    // Where the record lies.
    const QString& Cesta() const { return m_cesta; }
    // Whether a record of this user's lies there (never one a link leads to).
    bool JeVlastni() const;
    // The paths of the earlier filing's files that are not among `nove` (names), whose names
    // `patri` takes for the filing's, and that are still this user's files as recorded.
    QStringList Zbyle(const QStringList& nove,
                      const std::function<bool(const QString&)>& patri) const;
    // The record of the files (each its name, and the path to read it by now); empty when one
    // cannot be read.
    static QByteArray Text(const std::vector<std::pair<QString, QString>>& soubory);

private:
    QString m_cesta;
};
