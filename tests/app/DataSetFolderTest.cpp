#include "app/DataSetFolder.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

TEST(DataSetFolderTest, FirstStartCreatesTheDataSetOnceAndKeepsItAfterwards)
{
    TempFolder root;
    qputenv(DataSetFolder::kRootVariable, root.path().toUtf8());
    const QString path = DataSetFolder::databasePath(QStringLiteral("DATA_DEMO"));
    EXPECT_TRUE(path.startsWith(root.path()));
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")), QString());
    ASSERT_TRUE(QFile::exists(path));
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT verze FROM STAV_DATABAZE"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1000);
        // A second start keeps the data the first one left.
        QSqlQuery mark(db);
        ASSERT_TRUE(mark.exec(QStringLiteral("UPDATE STAV_DATABAZE SET verze = 999")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    EXPECT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")), QString());
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("again"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT verze FROM STAV_DATABAZE"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 999);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("again"));
}

TEST(DataSetFolderTest, UncreatableFolderIsReported)
{
    TempFolder root;
    QFile blocker(root.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv(DataSetFolder::kRootVariable, root.file(QStringLiteral("blocker")).toUtf8());
    EXPECT_FALSE(DataSetFolder::ensureExists(QStringLiteral("DATA_DEMO")).isEmpty());
}
