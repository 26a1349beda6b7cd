// Test entry point: an offscreen application and a private settings root per test program,
// so that no test reads or writes the user's real settings. The tests of the libraries below the
// user interface run on a QGuiApplication and so prove that they need no Qt Widgets; the others
// are built with ZULPAS_TEST_WIDGETS and get a QApplication.
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#ifdef ZULPAS_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsRoot;
    qputenv(platform::SettingsStore::kRootVariable, settingsRoot.path().toUtf8());

    TestApplication application(argc, argv);
    // All tests of a folder share this program: a test that closes its last window must not
    // leave a quit behind that ends the next test's dialog or event loop at once.
    TestApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(failOnCritical);
    return RUN_ALL_TESTS();
}
