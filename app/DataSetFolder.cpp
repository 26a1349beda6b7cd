/*
 * Turns data set names into database paths and creates the folder and database on first use.
 * ensureExists checks the name, looks at what already stands at the path, makes the folder and
 * only then the database. Failures come back as text for the user, and an empty string means
 * success.
 */
#include "app/DataSetFolder.h"

#include "db/CDaoException.h"
#include "db/recordsets/NewDataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

QString DataSetFolder::rootFolder()
{
    const QString redirected = qEnvironmentVariable(kRootVariable);
    if (!redirected.isEmpty())
        return redirected;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zukomar");
}

QString DataSetFolder::databasePath(const QString& dataSet)
{
    return QDir(rootFolder()).filePath(dataSet + QStringLiteral("/zulpas.db"));
}

QString DataSetFolder::checkName(const QString& dataSet)
{
    if (dataSet.isEmpty())
        return QStringLiteral("Název datové sady je nutné zadat.");
    if (dataSet.size() > kNameMax)
        return QStringLiteral("Název datové sady může mít nejvýše %1 znaků.").arg(kNameMax);
    // A name of one or two dots would point at the data folder itself or its parent instead of a
    // folder of its own.
    if (std::all_of(dataSet.begin(), dataSet.end(), [](QChar znak) { return znak == u'.'; }))
        return QStringLiteral("Název datové sady nesmí být jen z teček.");
    if (dataSet.contains(u'\\') || dataSet.contains(u'/'))
        return QStringLiteral("Název datové sady nesmí obsahovat lomítko.");
    if (std::any_of(dataSet.begin(), dataSet.end(),
                    [](QChar znak) { return znak.category() == QChar::Other_Control; }))
        return QStringLiteral("Název datové sady nesmí obsahovat řídicí znaky.");
    return {};
}

QString DataSetFolder::resolveDatabasePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    const QString root = QDir::cleanPath(QDir(rootFolder()).absolutePath());
    const QString resolved = QDir::cleanPath(QDir(root).absoluteFilePath(path));
    // The added slash keeps out siblings with the same prefix: under the root /home/u/Zukomar, the
    // path ../Zukomar2/a.db resolves to /home/u/Zukomar2/a.db and is refused.
    return resolved.startsWith(root + u'/') ? resolved : QString();
}

bool DataSetFolder::createPrivateFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // The mode is given at creation, so the folder is not open to others even for a moment. A
    // folder that already exists keeps the mode it has.
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) == 0)
        return true;
    // Another process may have made the folder since the first check. A new QFileInfo is needed
    // because the first one caches its result.
    return errno == EEXIST && QFileInfo(folder).isDir();
}

QString DataSetFolder::ensureExists(const QString& dataSet)
{
    if (const QString chyba = checkName(dataSet); !chyba.isEmpty())
        return chyba;
    const QString path = databasePath(dataSet);
    const QFileInfo info(path);
    // exists() follows links, so a dangling link would otherwise look like a missing database.
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("Místo databáze %1 je odkaz, který nikam nevede; datová sada "
                              "nebyla vytvořena.")
            .arg(path);
    if (info.exists())
        return {};
    if (!createPrivateFolder(info.absolutePath()))
        return QStringLiteral("Nelze vytvořit složku datové sady %1.").arg(info.absolutePath());
    try {
        CreateDataSetDatabase(path);
    } catch (const CDaoException& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void DataSetFolder::removeCreationLeftovers(const QStringList& databases)
{
    QStringList mista = databases;
    const QDir root(rootFolder());
    for (const QString& slozka : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        mista.append(root.filePath(slozka + QStringLiteral("/zulpas.db")));
    // Registered databases may lie in folders that are gone or not mounted; those are skipped.
    for (const QString& misto : mista)
        if (!misto.isEmpty() && QFileInfo(misto).absoluteDir().exists())
            RemoveNewDatabaseLeftovers(misto);
}
