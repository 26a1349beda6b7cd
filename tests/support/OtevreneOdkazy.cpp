/*
 * Registers the object as Qt's process-wide handler of file URLs, from construction to
 * destruction.
 */
#include "OtevreneOdkazy.h"

#include <QDesktopServices>
#include <QFileInfo>

OtevreneOdkazy::OtevreneOdkazy()
{
    // Qt finds the slot by this string at run time, so rename both together.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otevrit");
}

OtevreneOdkazy::~OtevreneOdkazy()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QStringList OtevreneOdkazy::soubory() const
{
    QStringList vysledek;
    for (const QUrl& odkaz : odkazy)
        vysledek << QFileInfo(odkaz.toLocalFile()).fileName();
    return vysledek;
}

void OtevreneOdkazy::otevrit(const QUrl& odkaz)
{
    odkazy << odkaz;
}
