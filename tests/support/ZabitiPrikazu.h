#pragma once

// A test's other program killed at a chosen statement or commit of its SQLite connection: the
// counter it installs on the connection, and the run of its disabled tests from the test that
// checks what the kill left.

#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utility>

// Counts the statements the connection runs, the commits among them, and ends the program (as
// a kill does: nothing after it runs) before the statement or the commit of the number given
// (0: none), while it is active.
struct ZabitiPrikazu
{
    int prikaz = 0;
    int commit = 0;
    int prikazu = 0;
    int commitu = 0;
    bool aktivni = false;
    // The number of the statement of each commit.
    QList<int> commity;

    static int sleduj(unsigned, void* kontext, void*, void* text)
    {
        auto& z = *static_cast<ZabitiPrikazu*>(kontext);
        if (!z.aktivni)
            return 0;
        ++z.prikazu;
        if (z.prikazu == z.prikaz)
            std::raise(SIGKILL);
        if (qstrnicmp(static_cast<const char*>(text), "COMMIT", 6) == 0) {
            if (++z.commitu == z.commit)
                std::raise(SIGKILL);
            z.commity.append(z.prikazu);
        }
        return 0;
    }

    // Counts on the connection (its sqlite3 handle) from now on.
    void sledovat(void* spojeni)
    {
        sqlite3_trace_v2(static_cast<sqlite3*>(spojeni), SQLITE_TRACE_STMT, &ZabitiPrikazu::sleduj,
                         this);
    }
    void prestat(void* spojeni)
    {
        sqlite3_trace_v2(static_cast<sqlite3*>(spojeni), 0, nullptr, nullptr);
    }
};

// The settings folder a test's other program shares with the test (TestMain reads it).
constexpr char kSharedSettingsRoot[] = "ZULPAS_TEST_SHARED_SETTINGS_ROOT";

// Runs this test program's disabled tests of the filter as another program, with the
// environment variables given; true when it ended by the kill. Its standard output goes to
// `vystup` when given.
inline bool SpustitZabijenyProgram(const QString& filtr,
                                   const QList<std::pair<QString, QString>>& prostredi,
                                   QByteArray* vystup = nullptr)
{
    QProcess proces;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kSharedSettingsRoot),
               qEnvironmentVariable(platform::SettingsStore::kRootVariable));
    for (const auto& [nazev, hodnota] : prostredi)
        env.insert(nazev, hodnota);
    proces.setProcessEnvironment(env);
    proces.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=") + filtr});
    EXPECT_TRUE(proces.waitForFinished(180000));
    const QByteArray text = proces.readAllStandardOutput();
    if (vystup)
        *vystup = text;
    if (proces.exitStatus() == QProcess::CrashExit)
        return true;
    EXPECT_EQ(proces.exitCode(), 0) << text.toStdString();
    return false;
}
