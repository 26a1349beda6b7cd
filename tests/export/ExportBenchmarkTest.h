#pragma once

#include "SestavyExportTest.h"
#include "bench/BenchSqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

// A timed export of many employees' files against writing the same bytes raw.
// ZULPAS_BENCH_PRACOVNIKU sets another number of employees than 10 000; ZULPAS_BENCH_KOPIE
// names a folder that keeps a copy of each exported file.
class ExportBenchmarkTest : public SestavyExportTest
{
protected:
    static int pracovniku()
    {
        return qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
                   ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
                   : 10000;
    }

    // Writes the bytes of month `mesic`'s exported file `jmeno` again raw, once through
    // SQLite's file layer and once through a saved file (timed), adds them up, keeps a copy
    // where asked and removes the files.
    void porovnatSurove(const QString& jmeno, int mesic)
    {
        const QDir slozka(m_slozka.path());
        QFile soubor(slozka.filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QByteArray obsah = soubor.readAll();
        m_bajtu += obsah.size();
        // The same bytes through the system's own write, the fastest plain road.
        bench::pridatBajty(m_primo, soubor.fileName(),
                           slozka.filePath(QStringLiteral("primo-%1.bin").arg(mesic)));
        QElapsedTimer t;
        t.start();
        QSaveFile kopie(slozka.filePath(QStringLiteral("raw-%1.bin").arg(mesic)));
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        kopie.write(obsah);
        ASSERT_TRUE(kopie.commit());
        m_surove += t.nsecsElapsed();
        soubor.close();
        if (qEnvironmentVariableIsSet("ZULPAS_BENCH_KOPIE"))
            QFile::copy(soubor.fileName(), QDir(qEnvironmentVariable("ZULPAS_BENCH_KOPIE"))
                                               .filePath(QFileInfo(soubor).fileName()));
        QFile::remove(soubor.fileName());
        QFile::remove(kopie.fileName());
    }

    qint64 m_surove = 0; // nanoseconds of the raw saved writes
    qint64 m_bajtu = 0;
    bench::SqliteCas m_primo;
};
