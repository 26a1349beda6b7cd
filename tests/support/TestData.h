#pragma once
// Where the small fixture files of the tests live. CTest passes the folder in ZULPAS_TEST_DATA;
// a test program started by hand finds it by walking up from its own folder to the checkout,
// so no absolute path is compiled in (and compiled objects are the same in every clone).
#include <QCoreApplication>
#include <QDir>
#include <QString>

inline QString testDataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("ZULPAS_TEST_DATA");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QDir folder(QCoreApplication::applicationDirPath());
    do {
        if (folder.exists(QStringLiteral("tests/data")))
            return folder.filePath(QStringLiteral("tests/data"));
    } while (folder.cdUp());
    return QString();
}
