#pragma once

#include "TempFolder.h"
#include "common/AdresarProgramu.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Writes the help pages named into the help folder of the program directory, each a page of
// its own, and removes every page that is not named.
inline void ZapsatStrankyNapovedy(const QString& slozkaProgramu, const QStringList& stranky)
{
    QDir napoveda(QDir(slozkaProgramu).filePath(QStringLiteral("napoveda")));
    napoveda.removeRecursively();
    ASSERT_TRUE(napoveda.mkpath(QStringLiteral(".")));
    for (const QString& stranka : stranky) {
        QFile soubor(napoveda.filePath(stranka));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("<html><body>" + stranka.toUtf8() + "</body></html>");
    }
}

// A program directory of its own for one test, whose help folder holds the pages named.
class SlozkaNapovedy
{
public:
    explicit SlozkaNapovedy(const QStringList& stranky) : m_puvodni(GetAdresarProgramu())
    {
        ZapsatStrankyNapovedy(m_slozka.path(), stranky);
        SetAdresarProgramu(m_slozka.path());
    }
    ~SlozkaNapovedy() { SetAdresarProgramu(m_puvodni); }
    SlozkaNapovedy(const SlozkaNapovedy&) = delete;
    SlozkaNapovedy& operator=(const SlozkaNapovedy&) = delete;

    QString cesta(const QString& stranka) const
    {
        return m_slozka.file(QStringLiteral("napoveda/") + stranka);
    }

private:
    TempFolder m_slozka;
    QString m_puvodni;
};
