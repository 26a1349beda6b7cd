/*
 * Checks how settings keys are named from vendor, product, program and data set, how values are
 * read with defaults, and when keys are created or may be written. The fixture points the settings
 * root at a temporary folder through an environment variable, so tests share no stored values.
 * Most tests write through SettingsStore or an opened key and then read back through
 * CAoAppRegData. The last test makes the root unusable and expects defaults instead of failures.
 */
#include "common/CAoAppRegData.h"

#include "common/RegistryValues.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::SettingsScope;
using platform::SettingsStore;

// Must match the organization and application names the fixture sets, because the tests write
// under this path directly and read through CAoAppRegData.
const QString kProductPath = QStringLiteral("Software\\Zukomar\\Zulpas pro Windows");
const QString kDataPath = kProductPath + QStringLiteral("\\ZULPAS\\FIRMA1");

// Every test works on machine settings of its own, under the names the program runs with.
class AppRegDataTest : public ::testing::Test
{
protected:
    // The old root is saved in the initializer list, before the body overwrites the variable.
    AppRegDataTest() : m_previousRoot(qgetenv(SettingsStore::kRootVariable))
    {
        qputenv(SettingsStore::kRootVariable, root.path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Zukomar"));
        QCoreApplication::setApplicationName(QStringLiteral("Zulpas pro Windows"));
    }
    // The variable is restored before the members are destroyed, so it stops naming the temporary
    // folder before that folder object goes away.
    ~AppRegDataTest() override { qputenv(SettingsStore::kRootVariable, m_previousRoot); }

    // The path is cut to its last part and put in upper case, so the data lands in the key
    // kDataPath names.
    static CAoAppRegData firma1()
    {
        CAoAppRegData data(QStringLiteral("ZULPAS"));
        data.SetDataNazev(QStringLiteral("C:\\Data\\firma1"));
        return data;
    }

    TempFolder root;

private:
    QByteArray m_previousRoot;
};

TEST_F(AppRegDataTest, NamesMakeTheDataKey)
{
    CAoAppRegData data(QStringLiteral("ZULPAS"));
    EXPECT_EQ(data.GetVyrobce(), QStringLiteral("Zukomar"));
    EXPECT_EQ(data.GetProdukt(), QStringLiteral("Zulpas pro Windows"));
    // Without a data set name there is no data key at all, not even the program part.
    EXPECT_EQ(data.GetDataKlic(), QString());

    data.SetDataNazev(QStringLiteral("C:\\Data\\firma1"));
    EXPECT_EQ(data.GetDataNazev(), QStringLiteral("FIRMA1"));
    EXPECT_EQ(data.GetDataKlic(), QStringLiteral("ZULPAS\\FIRMA1"));
    EXPECT_EQ(data.GetCestaKlice(),
              QStringLiteral(
                  "HKEY_LOCAL_MACHINE\\Software\\Zukomar\\Zulpas pro Windows\\ZULPAS\\FIRMA1"));

    // A name without separators is kept whole, spaces included, and letters with diacritics are
    // raised to upper case too.
    data.SetDataNazev(QStringLiteral("mzdy čtvrtek"));
    EXPECT_EQ(data.GetDataKlic(), QStringLiteral("ZULPAS\\MZDY ČTVRTEK"));
    // A Linux path names its last part too, so that no name nests keys.
    data.SetDataNazev(QStringLiteral("/srv/zulpas/firma2/"));
    // A trailing slash leaves an empty last part. The key then still has the program name and the
    // backslash, unlike the empty key of a missing name.
    EXPECT_EQ(data.GetDataKlic(), QStringLiteral("ZULPAS\\"));
    data.SetDataNazev(QStringLiteral("/srv/zulpas/firma2"));
    // The program name goes through the same cutting and upper-casing as the data set name.
    data.SetAppNazev(QStringLiteral("D:\\Programy\\zulpas2"));
    EXPECT_EQ(data.GetDataKlic(), QStringLiteral("ZULPAS2\\FIRMA2"));

    // Init sets the program name and forgets the data set, so the data key is empty again until a
    // new name is set.
    data.Init(QStringLiteral("JINY"));
    EXPECT_EQ(data.GetAppNazev(), QStringLiteral("JINY"));
    EXPECT_EQ(data.GetDataNazev(), QString());
    EXPECT_EQ(data.GetDataKlic(), QString());
}

TEST_F(AppRegDataTest, ReadersTakeTheirDefaults)
{
    const CAoAppRegData data = firma1();
    {
        SettingsStore store(SettingsScope::Machine);
        // Eight bytes are too wide for a DWORD, so reading this value must give the default, not
        // its first four bytes.
        store.setBinary(kDataPath, QStringLiteral("Wide"), QByteArray(8, '\1'));
        // Four binary bytes do count as a DWORD, lowest byte first: 02 01 00 00 reads as 0x0102.
        store.setBinary(kDataPath, QStringLiteral("Four"), QByteArray("\x02\x01\x00\x00", 4));
        store.setDword(kDataPath, QStringLiteral("Database Provider"), 10);
        // Reading stops at the embedded null character, so only "zulpas.db" comes back.
        store.setText(kDataPath, QStringLiteral("Database Name"),
                      QStringLiteral("zulpas.db") + QChar(u'\0') + QStringLiteral("rest"));
        store.setText(kDataPath + QStringLiteral("\\Engines"), QStringLiteral("SystemDB"),
                      QStringLiteral("/srv/zulpas/system.db"));
        // Stored in the product key, not under the data set, because ReadAppDword and
        // ReadAppString look there.
        store.setDword(kProductPath, QStringLiteral("Shortcut Desktop"), 1);
    }
    EXPECT_EQ(data.ReadDword(QStringLiteral("Missing"), 7u), 7u);
    EXPECT_EQ(data.ReadDword(QStringLiteral("Wide"), 7u), 7u);
    EXPECT_EQ(data.ReadDword(QStringLiteral("Four"), 7u), 0x0102u);
    EXPECT_EQ(
        data.ReadDword(RegistryValues::kDatabaseProvider, RegistryValues::kDatabaseProviderDefault),
        10u);
    // Nothing was stored under this name, so the result is the default itself, all 32 bits set.
    EXPECT_EQ(
        data.ReadDword(RegistryValues::kSystemDBShared, RegistryValues::kSystemDBSharedDefault),
        0xFFFFFFFFu);
    EXPECT_EQ(data.ReadString(QStringLiteral("Missing")), QString());
    EXPECT_EQ(data.ReadString(RegistryValues::kDatabaseUser, RegistryValues::kDatabaseUserDefault),
              QStringLiteral("zulpas"));
    EXPECT_EQ(data.ReadString(RegistryValues::kDatabaseName), QStringLiteral("zulpas.db"));
    // A number is no text.
    EXPECT_EQ(data.ReadString(RegistryValues::kDatabaseProvider, QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(data.ReadSubString(RegistryValues::kEnginesKey, RegistryValues::kSystemDB),
              QStringLiteral("/srv/zulpas/system.db"));
    EXPECT_EQ(data.ReadSubDword(RegistryValues::kEnginesKey, QStringLiteral("Missing"), 3u), 3u);
    EXPECT_EQ(data.ReadAppDword(RegistryValues::kShortcutDesktop,
                                RegistryValues::kShortcutDesktopDefault),
              1u);
    EXPECT_EQ(data.ReadAppString(RegistryValues::kParentFolder, RegistryValues::kFolderDefault),
              QStringLiteral("C:\\Program Files\\Zukomar\\Zulpas pro Windows"));
}

TEST_F(AppRegDataTest, ExistsDataKeyCreatesNothingBelowTheProductKey)
{
    const CAoAppRegData data = firma1();
    EXPECT_FALSE(data.ExistsDataKey());
    EXPECT_FALSE(data.ExistsDataKey(RegistryValues::kEnginesKey));
    {
        // The root started empty, so the product key here comes from the calls above. Asking for a
        // data key may open that level but must add nothing below it.
        const SettingsStore store(SettingsScope::Machine);
        EXPECT_TRUE(store.keyExists(kProductPath));
        EXPECT_TRUE(store.subKeys(kProductPath).isEmpty());
    }

    // Opening a subkey for writing also creates the data key above it, which is why both exist
    // afterwards.
    auto engines = data.OpenDataSubKey(RegistryValues::kEnginesKey, true);
    ASSERT_TRUE(engines);
    EXPECT_TRUE(engines->writeString(RegistryValues::kSystemDB, QStringLiteral("system.db")));
    EXPECT_TRUE(data.ExistsDataKey());
    EXPECT_TRUE(data.ExistsDataKey(RegistryValues::kEnginesKey));
    EXPECT_FALSE(data.ExistsDataKey(QStringLiteral("Jine")));
}

TEST_F(AppRegDataTest, KeysOpenForWritingOnlyWhenAsked)
{
    CAoAppRegData data = firma1();
    {
        // Each opened key lives in its own block, so the writing one is released before the
        // reading one opens.
        auto key = data.OpenDataKey(true);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->path(), kDataPath);
        EXPECT_TRUE(key->writeDword(RegistryValues::kDatabaseProvider, 6));
        EXPECT_TRUE(key->writeString(RegistryValues::kDatabaseServer, QStringLiteral("db.firma")));
    }
    {
        auto key = data.OpenDataKey(false);
        ASSERT_TRUE(key);
        // A key opened for reading refuses the write by returning false, and the reads below prove
        // that 6 and db.firma survived.
        EXPECT_FALSE(key->writeDword(RegistryValues::kDatabaseProvider, 1));
        EXPECT_FALSE(key->writeString(RegistryValues::kDatabaseServer, QString()));
    }
    EXPECT_EQ(data.ReadDword(RegistryValues::kDatabaseProvider, 1), 6u);
    EXPECT_EQ(data.ReadString(RegistryValues::kDatabaseServer), QStringLiteral("db.firma"));

    data.SetDataNazev(QStringLiteral("FIRMA2"));
    // Opening for writing is enough to create the key: FIRMA2 shows up in the list below without
    // any value stored in it.
    ASSERT_TRUE(data.OpenDataKey(true));
    auto app = data.OpenAppKey(true);
    ASSERT_TRUE(app);
    EXPECT_TRUE(
        app->writeString(RegistryValues::kShortcutFolder, QStringLiteral("/home/u/Zulpas")));
    QStringList dataSets = app->subKeys(QStringLiteral("ZULPAS"));
    // Sorted so that the comparison does not depend on the order in which the store lists its
    // keys.
    dataSets.sort();
    EXPECT_EQ(dataSets, (QStringList{"FIRMA1", "FIRMA2"}));
    EXPECT_EQ(data.ReadAppString(RegistryValues::kShortcutFolder),
              QStringLiteral("/home/u/Zulpas"));
}

TEST_F(AppRegDataTest, WithoutRightsNothingOpensAndReadersTakeDefaults)
{
    // A settings root below a plain file can never be created, not even by an administrator.
    const QString blocker = root.file(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Replaces the root the fixture set; its destructor still puts back the value saved before the
    // test.
    qputenv(SettingsStore::kRootVariable, (blocker + QStringLiteral("/settings")).toUtf8());

    const CAoAppRegData data = firma1();
    // Even opening for reading fails here, so callers have to test the returned key before using
    // it.
    EXPECT_FALSE(data.OpenAppKey(false));
    EXPECT_FALSE(data.OpenDataKey(true));
    EXPECT_FALSE(data.ExistsDataKey());
    // The readers report no error of their own: an unreachable store looks the same to them as a
    // missing value.
    EXPECT_EQ(data.ReadDword(RegistryValues::kDatabaseExclusive,
                             RegistryValues::kDatabaseExclusiveDefault),
              1u);
    EXPECT_EQ(
        data.ReadString(RegistryValues::kDatabaseOwner, RegistryValues::kDatabaseOwnerDefault),
        QStringLiteral("zukomar"));
}

} // namespace
