#include "forms/NastaveniCesta.h"

#include <QDir>
#include <QStringList>

namespace NastaveniCesta {

QString CistyNazev(const QString& nazev)
{
    QString cisty;
    for (const QChar c : nazev) {
        const bool zakazany = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        cisty += zakazany ? QChar(u'_') : c;
    }
    while (!cisty.isEmpty() && (cisty.front() == u'.' || cisty.front() == u' '))
        cisty.remove(0, 1);
    while (!cisty.isEmpty() && cisty.back() == u' ')
        cisty.chop(1);
    return cisty;
}

QString Soubor(const QString& archiv, const QString& nazev)
{
    const QString jmeno = CistyNazev(nazev);
    if (archiv.isEmpty() || jmeno.isEmpty())
        return {};
    return QDir(QDir::fromNativeSeparators(archiv)).filePath(jmeno + QStringLiteral(".TXT"));
}

QString Slozka(const QString& archiv, const QString& slozka)
{
    if (archiv.isEmpty())
        return {};
    QDir dir(QDir::fromNativeSeparators(archiv));
    QString cesta = dir.path();
    // A folder that already lies inside the archive folder (a file exported from a firm of the
    // same data set) keeps its place; any other is put under the archive folder.
    QString uvnitr = QString(slozka).replace(u'\\', u'/');
    const QString koren = QDir::cleanPath(cesta);
    const QString vycistena = QDir::cleanPath(uvnitr);
    if (vycistena == koren)
        uvnitr.clear();
    else if (vycistena.startsWith(koren + u'/'))
        uvnitr = vycistena.mid(koren.size() + 1);
    for (const QString& cast : uvnitr.split(u'/')) {
        if (cast.isEmpty() || cast == u"." || cast == u".." || cast.endsWith(u':'))
            continue;
        const QString cista = CistyNazev(cast);
        if (!cista.isEmpty())
            cesta = QDir(cesta).filePath(cista);
    }
    return cesta;
}

} // namespace NastaveniCesta
