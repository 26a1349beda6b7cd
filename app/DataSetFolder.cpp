#include "app/DataSetFolder.h"

#include "db/CDaoException.h"
#include "db/recordsets/NewDataSet.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString DataSetFolder::ensureExists(const QString& dataSet)
{
    const QString path = databasePath(dataSet);
    if (QFileInfo::exists(path))
        return {};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("Nelze vytvořit složku datové sady %1.")
            .arg(QFileInfo(path).absolutePath());
    try {
        CreateDataSetDatabase(path);
    } catch (const CDaoException& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}
