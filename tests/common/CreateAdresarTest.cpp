/*
 * Checks CreateAdresar on real folders below a temporary one. The function gets a callback for its
 * yes/no question, and the fixture's callback records each question and gives a fixed answer. The
 * tests thus see the result, the state of the disk and how often the user would have been asked.
 */
#include "common/CreateAdresar.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class CreateAdresarTest : public ::testing::Test
{
protected:
    // The returned callback holds a pointer to the fixture, so it must not be used after the test
    // has ended.
    AskYesNo answering(bool answer)
    {
        return [this, answer](const QString& question) {
            questions.append(question);
            return answer;
        };
    }

    TempFolder folder;
    QStringList questions;
};

TEST_F(CreateAdresarTest, AsksOnceForTheMissingParentsThenCreatesThemAll)
{
    const QString path = folder.file(QStringLiteral("a/b/c"));
    // The first flag allows the question about missing parents; the second makes an already
    // existing folder a failure. The folder is new here, so strictness does not matter.
    EXPECT_TRUE(CreateAdresar(path, true, true, answering(true)));
    EXPECT_TRUE(QFileInfo(path).isDir());
    ASSERT_EQ(questions.size(), 1);
    // The question names the missing parent a/b, not the requested a/b/c.
    EXPECT_EQ(
        questions.front(),
        QStringLiteral("Zadaný adresář pro export\n<<%1>> neexistuje, přejete si ho vytvořit?")
            .arg(folder.file(QStringLiteral("a/b"))));
}

TEST_F(CreateAdresarTest, RefusalCreatesNothing)
{
    const QString path = folder.file(QStringLiteral("a/b/c"));
    EXPECT_FALSE(CreateAdresar(path, true, false, answering(false)));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("a"))));
}

TEST_F(CreateAdresarTest, WithoutAskingTrailingSeparatorsAreIgnored)
{
    EXPECT_TRUE(
        CreateAdresar(folder.file(QStringLiteral("x/y/z//")), false, true, answering(false)));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("x/y/z"))).isDir());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(CreateAdresarTest, ExistingFolderCountsUnlessStrict)
{
    const QString path = folder.file(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkdir(path));
    // The parent exists, so nothing is asked even though asking is allowed.
    EXPECT_TRUE(CreateAdresar(path, true, false, answering(true)));
    EXPECT_FALSE(CreateAdresar(path, true, true, answering(true)));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(CreateAdresarTest, AFileInThePlaceIsNoFolder)
{
    const QString path = folder.file(QStringLiteral("soubor"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(CreateAdresar(path, false, false, answering(true)));
    // Below a file nothing can be created: the parent stays missing.
    EXPECT_FALSE(CreateAdresar(path + QStringLiteral("/pod/dalsi"), false, false, answering(true)));
    // An empty path fails before any question, although asking is on.
    EXPECT_FALSE(CreateAdresar(QString(), true, false, answering(true)));
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace
