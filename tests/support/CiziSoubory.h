#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// Somebody else's files planted in a folder a writer writes to: a file of another name, files
// of names like the writer's own (given by the test, relative to the folder, subfolders made),
// and a subfolder with a file; each holds its own bytes, so that after the writer's run
// `Zmenene` names every one that is gone or no longer holds what was planted.
class CiziSoubory
{
public:
    CiziSoubory(const QString& slozka, const QStringList& podobne)
    {
        const QStringList vsechny =
            QStringList{QStringLiteral("poznamky.txt"), QStringLiteral("cizi/vnoreny/dopis.txt")} +
            podobne;
        for (const QString& relativni : vsechny) {
            const QString cesta = QDir(slozka).filePath(relativni);
            EXPECT_TRUE(QDir().mkpath(QFileInfo(cesta).absolutePath())) << cesta.toStdString();
            QFile f(cesta);
            const QByteArray obsah = "cizi " + relativni.toUtf8();
            EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size())
                << cesta.toStdString();
            m_soubory[cesta] = obsah;
        }
    }

    QStringList Zmenene() const
    {
        QStringList zmenene;
        for (const auto& [cesta, obsah] : m_soubory) {
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != obsah)
                zmenene << cesta;
        }
        return zmenene;
    }

private:
    std::map<QString, QByteArray> m_soubory;
};
