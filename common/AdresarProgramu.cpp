#include "common/AdresarProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QString GetCestaKlasifikace(const QString& soubor)
{
    const QDir slozka(GetAdresarProgramu());
    const QString cesta = slozka.filePath(soubor);
    if (QFileInfo::exists(cesta))
        return cesta;
    const QStringList jmena = slozka.entryList(QDir::Files);
    for (const QString& jmeno : jmena)
        if (jmeno.compare(soubor, Qt::CaseInsensitive) == 0)
            return slozka.filePath(jmeno);
    return cesta;
}
