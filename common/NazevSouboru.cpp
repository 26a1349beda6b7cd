/*
 * Turns outside text into file names and folder paths. Cisty holds the character rule, and
 * VeSlozce and Slozka pass names through it before joining them to a folder. Nothing is looked up
 * or created on disk: the result is a path, and an empty one means refusal.
 */
#include "common/NazevSouboru.h"

#include <QDir>
#include <QStringList>

namespace NazevSouboru {

QString Cisty(const QString& nazev)
{
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    const QString orezany = nazev.trimmed();
    QString cisty;
    cisty.reserve(orezany.size());
    for (const QChar znak : orezany)
        cisty.append(znak.category() == QChar::Other_Control || zakazane.contains(znak)
                         ? QLatin1Char('_')
                         : znak);
    if (!cisty.isEmpty() && cisty.count(QLatin1Char('.')) == cisty.size())
        cisty.fill(QLatin1Char('_'));
    else if (cisty.startsWith(QLatin1Char('.')))
        cisty[0] = QLatin1Char('_');
    return cisty;
}

QString VeSlozce(const QString& slozka, const QString& nazev, const QString& pripona)
{
    // The extension is appended uncleaned, so it must already be fit for a file name.
    const QString jmeno = Cisty(nazev);
    if (slozka.isEmpty() || jmeno.isEmpty())
        return {};
    return QDir(QDir::fromNativeSeparators(slozka)).filePath(jmeno + pripona);
}

QString Slozka(const QString& koren, const QString& slozka)
{
    if (koren.isEmpty())
        return {};
    QString cesta = QDir(QDir::fromNativeSeparators(koren)).path();
    QString uvnitr = QString(slozka).replace(u'\\', u'/');
    const QString vycisteny = QDir::cleanPath(cesta);
    const QString vycistena = QDir::cleanPath(uvnitr);
    // With the root C:/Data, C:\Data\Mzdy leaves Mzdy; D:\Mzdy is split into D: and Mzdy, and the
    // drive is skipped below. The slash in the comparison keeps C:/Database from counting as
    // inside.
    if (vycistena == vycisteny)
        uvnitr.clear();
    else if (vycistena.startsWith(vycisteny + u'/'))
        uvnitr = vycistena.mid(vycisteny.size() + 1);
    for (const QString& cast : uvnitr.split(u'/')) {
        if (cast.isEmpty() || cast == u"." || cast == u".." || cast.endsWith(u':'))
            continue;
        const QString cista = Cisty(cast);
        if (!cista.isEmpty())
            cesta = QDir(cesta).filePath(cista);
    }
    return cesta;
}

} // namespace NazevSouboru
