/*
 * Writes a desktop launcher into a temporary folder and compares its bytes, its execute permission
 * and the messages raised on the way. Messages reach a callback that gathers them in a list, so
 * the tests can count and read them without a window.
 */
#include "common/DesktopShortcut.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DesktopShortcutTest, WritesALauncherWhoseArgumentsStayWhole)
{
    TempFolder folder;
    QStringList boxes;
    // The target asked for ends in .lnk, yet the file written carries .desktop in its place. The
    // last argument holds a dollar sign, a quote, a percent sign and a final backslash, characters
    // with a meaning of their own in an Exec line.
    const qint32 result = CreateShortcut(
        QStringLiteral("/opt/zulpas/bin/zulpas"), folder.file(QStringLiteral("Zulpas Firma 1.lnk")),
        QStringLiteral("Zulpas Firma 1"),
        {QStringLiteral("user"), QStringLiteral("Jan Novák"), QStringLiteral("data"),
         QStringLiteral("FIRMA$(rm -rf ~)\"100%\\")},
        [&boxes](const QString& text) { boxes.append(text); });
    EXPECT_EQ(result, kShortcutOk);
    EXPECT_TRUE(boxes.isEmpty());

    const QString path = folder.file(QStringLiteral("Zulpas Firma 1.desktop"));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Zulpas Firma 1.lnk"))));
    // Escaping happens in two layers. Inside the quotes a dollar sign, quote or backslash gets a
    // backslash, then the entry's own string rules double every backslash, so the one at the end
    // becomes four. A percent sign is doubled because a single one starts a field code. Words
    // without special characters stay unquoted.
    EXPECT_EQ(readFile(path), QStringLiteral("[Desktop Entry]\n"
                                             "Type=Application\n"
                                             "Name=Zulpas Firma 1\n"
                                             "Comment=Zulpas Firma 1\n"
                                             "Exec=/opt/zulpas/bin/zulpas user \"Jan Novák\" data "
                                             "\"FIRMA\\\\$(rm -rf ~)\\\\\"100%%\\\\\\\\\"\n"
                                             "Terminal=false\n")
                                  .toUtf8());
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);
}

TEST(DesktopShortcutTest, AFailedSaveIsToldAndReturnsFailure)
{
    TempFolder folder;
    QStringList boxes;
    const qint32 result = CreateShortcut(
        QString(), folder.file(QStringLiteral("missing/Zulpas.lnk")), QStringLiteral("Zulpas"), {},
        [&boxes](const QString& text) { boxes.append(text); });
    EXPECT_LT(result, 0);
    // Stops the test here on a wrong count, since back() on an empty list is undefined.
    ASSERT_EQ(boxes.size(), 2); // the missing target, then the failed save
    EXPECT_TRUE(boxes.back().contains(folder.file(QStringLiteral("missing/Zulpas.desktop"))));
    // An empty folder shows that neither a partial file nor the missing subfolder was created.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
