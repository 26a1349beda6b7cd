/*
 * Resolves the program directory and the code-list folder, each from a process-wide value that a
 * setter can replace and that falls back to a default while empty. Paths are worked out anew on
 * each call, so a changed folder takes effect at once.
 */
#include "common/AdresarProgramu.h"

#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kTextCiselnikNedodan = 62181;

// Created on first use, so it does not depend on the initialisation order of other files.
QString& adresar()
{
    static QString hodnota;
    return hodnota;
}

QString& adresarCiselniku()
{
    static QString hodnota;
    return hodnota;
}

} // namespace

QString GetAdresarProgramu()
{
    // Without an application object the executable's folder is not available, and the result is
    // empty.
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

QString GetAdresarCiselniku()
{
    if (!adresarCiselniku().isEmpty())
        return adresarCiselniku();
    return QDir(platform::SettingsStore::defaultRootFolder()).filePath(QStringLiteral("ciselniky"));
}

void SetAdresarCiselniku(const QString& hodnota)
{
    adresarCiselniku() = hodnota;
}

QString GetCestaKlasifikace(const QString& soubor)
{
    const QDir slozka(GetAdresarCiselniku());
    const QString cesta = slozka.filePath(soubor);
    // The exact name wins; the folder is listed only when it is missing.
    if (QFileInfo::exists(cesta))
        return cesta;
    const QStringList jmena = slozka.entryList(QDir::Files);
    for (const QString& jmeno : jmena)
        if (jmeno.compare(soubor, Qt::CaseInsensitive) == 0)
            return slozka.filePath(jmeno);
    // Nothing matched: the path returned names a file that was not found.
    return cesta;
}

QString GetRadaCiselniku(const QString& soubor)
{
    const QString slozka = GetAdresarCiselniku();
    // The folder made now lets the clerk find the place the message names; a folder that cannot
    // be made is still named.
    QDir().mkpath(slozka);
    return platform::tr(kTextCiselnikNedodan).arg(QFileInfo(soubor).fileName(), slozka);
}
