#pragma once

#include "platform/PrivateFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// The record a set of several files leaves beside its first file (or folder), hidden and its
// owner's alone: each file's name (below the record's folder) with its size and digest. A
// later set under the same name takes away the files of the earlier one it does not write
// again, in the private folder's commit that puts the new set in, and only those still as the
// program wrote them: a file the clerk changed, or put there under such a name himself, stays.
class CBoZaznamSady
{
public:
    // The record of the set whose first file (or folder) is `prvni`.
    explicit CBoZaznamSady(const QString& prvni);

    // Where the record lies.
    const QString& Cesta() const { return m_cesta; }
    // The record taken away as the private folder's commit takes files away, when a record of
    // this user's lies there (never one a link leads to); none otherwise.
    std::vector<platform::PrivateFolder::Removal> Odebrani() const;
    // The earlier set's files that are not among `nove` (names below the record's folder) and
    // whose names `patri` takes for the set's, each with the digest recorded for it: the
    // commit takes each away only while it is still that file.
    std::vector<platform::PrivateFolder::Removal>
    Zbyle(const QStringList& nove, const std::function<bool(const QString&)>& patri) const;
    // Writes the record of the files (each its name below the record's folder, and the path
    // to read it by now) into the private folder as `nazev`; the reason when it cannot.
    static QString Zapsat(platform::PrivateFolder& slozka, const QString& nazev,
                          const std::vector<std::pair<QString, QString>>& soubory);

private:
    QString m_cesta;
};
