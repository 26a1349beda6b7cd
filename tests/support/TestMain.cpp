// Test entry point: an offscreen QApplication and a private settings root per test program,
// so that no test reads or writes the user's real settings.
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsRoot;
    qputenv(platform::SettingsStore::kRootVariable, settingsRoot.path().toUtf8());

    QApplication application(argc, argv);
    // All tests of a folder share this program: a test that closes its last window must not
    // leave a quit behind that ends the next test's dialog or event loop at once.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
