// Test entry point: an offscreen application and a private settings root per test program,
// so that no test reads or writes the user's real settings. The tests of the libraries below the
// user interface run on a QGuiApplication and so prove that they need no Qt Widgets; the others
// are built with ZULPAS_TEST_WIDGETS and get a QApplication.
#include "platform/SettingsStore.h"
#include "support/ZabitiPrikazu.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>
#ifdef ZULPAS_TEST_WIDGETS
#include "ui/CUiUdalostiBezVyjimek.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

// The windows see the events as the program's application hands them: an exception of an
// event handler is reported and the window stays.
class TestApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        return m_udalosti.Dorucit([&] { return QApplication::notify(receiver, event); });
    }

private:
    CUiUdalostiBezVyjimek m_udalosti;
};
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

namespace {

// A critical message is a broken invariant (e.g. a data set closed with its transaction still
// open): in the tests it fails the running test. A test that provokes one on purpose installs
// its own handler for that time.
void failOnCritical(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg)
        ADD_FAILURE() << "critical message: " << message.toStdString();
    qt_message_output(type, context, message);
}

// The tests' folders (TempFolder, every QTemporaryDir) on the machine's memory file system where
// it has one with room to spare. Most tests make a data set, and SQLite syncs its file at every
// commit: on a disk each sync waits for the device, on the memory file system it returns at once,
// and what the tests check is the same on either. A temporary folder the caller chose (TMPDIR,
// which the programs a test starts get from it; tests/bench/kola.sh keeps the benchmarks on the
// disk so) and the kept folders of scripts/dumpsuite stay where they were.
void useMemoryTempFolder()
{
    if (!qEnvironmentVariableIsEmpty("TMPDIR") || !qEnvironmentVariableIsEmpty("ZULPAS_TEST_KEEP"))
        return;
    constexpr qint64 kRoomNeeded = qint64(2) << 30;
    const QString folder = QStringLiteral("/dev/shm");
    const QStorageInfo memory(folder);
    if (!memory.isValid() || memory.isReadOnly() || memory.fileSystemType() != "tmpfs" ||
        memory.bytesAvailable() < kRoomNeeded || !QFileInfo(folder).isWritable())
        return;
    qputenv("TMPDIR", folder.toUtf8());
}

#ifdef ZULPAS_TEST_WIDGETS
// The offscreen platform's one screen, 1366 x 768 at 96 dpi, described in `path` for it.
void useLaptopScreen(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
 "screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
}

// A modal window that stays on top untouched this long was not answered by its test, which
// would otherwise wait for the test runner's time-out of minutes: it fails the running test
// and is closed. Progress windows of long work are left alone.
class ModalWatchdog
{
public:
    static constexpr int kLimitMs = 30000;

    ModalWatchdog()
    {
        m_timer.setInterval(250);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }

private:
    void tick()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window->findChild<QProgressBar*>()) {
            m_window = nullptr;
            return;
        }
        if (window != m_window) {
            m_window = window;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < kLimitMs)
            return;
        ADD_FAILURE() << "the modal window " << window->metaObject()->className() << " \""
                      << window->windowTitle().toStdString() << "\" "
                      << window->property("text").toString().toStdString() << " was left open for "
                      << kLimitMs / 1000 << " s";
        m_window = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_window;
    QElapsedTimer m_since;
};
#endif

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useMemoryTempFolder();
    QTemporaryDir settingsRoot;
    // A test's other program (one it kills) is the same user's earlier run: it shares the
    // settings folder of the test that starts it.
    const QByteArray shared = qgetenv(kSharedSettingsRoot);
    qputenv(platform::SettingsStore::kRootVariable,
            shared.isEmpty() ? settingsRoot.path().toUtf8() : shared);
#ifdef ZULPAS_TEST_WIDGETS
    // The windows open on a common laptop screen of 1366 x 768, which every form must fit.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        useLaptopScreen(settingsRoot.filePath(QStringLiteral("screen.json")));
#endif

    TestApplication application(argc, argv);
    // All tests of a folder share this program: a test that closes its last window must not
    // leave a quit behind that ends the next test's dialog or event loop at once.
    TestApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(failOnCritical);
#ifdef ZULPAS_TEST_WIDGETS
    ModalWatchdog watchdog;
#endif
    return RUN_ALL_TESTS();
}
