/*
 * Keeps one process-wide program directory: a set value wins, otherwise the running application's
 * own directory is used, and file names are resolved against the result.
 */
#include "forms/AdresarProgramu.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& adresar()
{
    static QString hodnota;
    return hodnota;
}

} // namespace

QString GetAdresarProgramu()
{
    if (adresar().isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return adresar();
}

void SetAdresarProgramu(const QString& hodnota)
{
    adresar() = hodnota;
}

QString GetSouborProgramu(const QString& nazev)
{
    return QDir(GetAdresarProgramu()).filePath(nazev);
}
