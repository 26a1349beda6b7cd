/*
 * Runs the settings store against a temporary folder made afresh in each test, so no test sees
 * another's values. Keys are paths joined by backslashes, and a key holds named values that are a
 * text, a 32-bit number or bytes. The tests write through one store and read back through the same
 * one or a second one on that folder, then check what a reader gives when a value is absent or of
 * another kind. The rest covers how keys appear and vanish, a root that cannot be created and the
 * folder taken from the environment.
 */
#include "platform/SettingsStore.h"

#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::SettingsScope;
using platform::SettingsStore;
using platform::SettingsValue;
using platform::ValueKind;

namespace {
// Five levels deep, so storing under it also brings its parents into being; the key test lists the
// fourth level and expects the last part back as a bare name.
const QString kDataKey = QStringLiteral("Software\\Zukomar\\Zulpas pro Windows\\ZULPAS\\DATA_DEMO");
}

TEST(SettingsStoreTest, EveryValueKindRoundTripsThroughTheFile)
{
    // Declared before the stores: locals are destroyed in reverse order, so the folder outlives
    // them.
    TempFolder root;
    {
        // This store is gone at the closing brace, before the second one opens, so what is read
        // below cannot come from this object's memory.
        SettingsStore store(SettingsScope::Machine, root.path());
        ASSERT_TRUE(store.isWritable());
        // The text mixes a backslash, semicolon, quotes, equals sign and a non-ASCII letter,
        // characters that could break a line of a settings file if written unescaped.
        EXPECT_TRUE(store.setText(kDataKey, QStringLiteral("Database Name"),
                                  QStringLiteral("C:\\Data\\zulpas.mdb; \"ř\" = 1")));
        // The largest 32-bit value, which a signed reading would turn into -1. It is read back
        // with default 1, so a fallback would show.
        EXPECT_TRUE(store.setDword(kDataKey, QStringLiteral("Database Provider"), 0xFFFFFFFFu));
        // The length is given because the first byte is zero: taken as a C string, the array would
        // be empty.
        EXPECT_TRUE(store.setBinary(kDataKey, QStringLiteral("AppWindPos"),
                                    QByteArray("\x00\x01\xFE\xFF", 4)));
        EXPECT_TRUE(store.setText(kDataKey, QStringLiteral("Empty"), QString()));
    }
    SettingsStore reopened(SettingsScope::Machine, root.path());
    EXPECT_EQ(reopened.readText(kDataKey, QStringLiteral("Database Name")),
              QStringLiteral("C:\\Data\\zulpas.mdb; \"ř\" = 1"));
    EXPECT_EQ(reopened.readDword(kDataKey, QStringLiteral("Database Provider"), 1), 0xFFFFFFFFu);
    EXPECT_EQ(reopened.readBinary(kDataKey, QStringLiteral("AppWindPos")),
              QByteArray("\x00\x01\xFE\xFF", 4));
    // Asked through value(), because readText gives an empty string both for a stored empty text
    // and for a missing one.
    const auto empty = reopened.value(kDataKey, QStringLiteral("Empty"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->kind, ValueKind::Text);
    EXPECT_TRUE(empty->text.isEmpty());
    // Sorted before comparing, so the test does not depend on the order in which names are listed.
    QStringList names = reopened.valueNames(kDataKey);
    names.sort();
    EXPECT_EQ(names, (QStringList{"AppWindPos", "Database Name", "Database Provider", "Empty"}));
}

TEST(SettingsStoreTest, ReadersFallBackToDefaults)
{
    TempFolder root;
    SettingsStore store(SettingsScope::User, root.path());
    EXPECT_EQ(store.readDword(kDataKey, QStringLiteral("Missing"), 7u), 7u);
    EXPECT_EQ(store.readText(kDataKey, QStringLiteral("Missing")), QString());
    EXPECT_EQ(store.readText(kDataKey, QStringLiteral("Missing"), QStringLiteral("zulpas")),
              QStringLiteral("zulpas"));
    // A stored 8-byte value does not fit a 32-bit number: the default is read.
    store.setBinary(kDataKey, QStringLiteral("Wide"), QByteArray(8, '\1'));
    EXPECT_EQ(store.readDword(kDataKey, QStringLiteral("Wide"), 5u), 5u);
    store.setBinary(kDataKey, QStringLiteral("Four"), QByteArray("\x01\x02\x00\x00", 4));
    // Four stored bytes do read as a number, lowest byte first: 0x01 + 0x02 * 256 = 513 = 0x0201.
    EXPECT_EQ(store.readDword(kDataKey, QStringLiteral("Four"), 5u), 0x0201u);
    // A number is not a text.
    store.setDword(kDataKey, QStringLiteral("Number"), 3);
    EXPECT_EQ(store.readText(kDataKey, QStringLiteral("Number"), QStringLiteral("x")),
              QStringLiteral("x"));
}

TEST(SettingsStoreTest, KeysExistOnlyWhenCreated)
{
    TempFolder root;
    SettingsStore store(SettingsScope::Machine, root.path());
    EXPECT_FALSE(store.keyExists(kDataKey));
    // Only the deeper key is created; its parent must then exist too, while a sibling must not.
    ASSERT_TRUE(store.createKey(kDataKey + QStringLiteral("\\Engines")));
    EXPECT_TRUE(store.keyExists(kDataKey));
    EXPECT_TRUE(store.keyExists(kDataKey + QStringLiteral("\\Engines")));
    EXPECT_FALSE(store.keyExists(kDataKey + QStringLiteral("\\Other")));
    store.createKey(QStringLiteral("Software\\Zukomar\\Zulpas pro Windows\\ZULPAS\\FIRMA1"));
    // Lists direct children by name alone: Engines, one level further down, is not among them.
    QStringList dataSets = store.subKeys(QStringLiteral("Software\\Zukomar\\Zulpas pro Windows\\ZULPAS"));
    dataSets.sort();
    EXPECT_EQ(dataSets, (QStringList{"DATA_DEMO", "FIRMA1"}));
    // Removing a key takes its subkeys along.
    EXPECT_TRUE(store.removeKey(kDataKey));
    EXPECT_FALSE(store.keyExists(kDataKey + QStringLiteral("\\Engines")));
}

TEST(SettingsStoreTest, ANamelessValueAtTheRootIsRefused)
{
    TempFolder root;
    SettingsStore store(SettingsScope::Machine, root.path());
    // A witness value: it is read again after the refused calls to show that none of them touched
    // the rest of the store.
    ASSERT_TRUE(store.setText(kDataKey, QStringLiteral("Path"), QStringLiteral("C:\\DATA")));
    // Both spellings of the root: nothing could be stored under an empty name there.
    for (const QString& key : {QString(), QStringLiteral("\\")}) {
        EXPECT_FALSE(store.setText(key, QString(), QStringLiteral("x")));
        EXPECT_FALSE(store.setDword(key, QString(), 1));
        EXPECT_FALSE(store.value(key, QString()).has_value());
        // Removing it would stand for the whole store.
        EXPECT_FALSE(store.removeValue(key, QString()));
        EXPECT_EQ(store.readText(kDataKey, QStringLiteral("Path")), QStringLiteral("C:\\DATA"));
    }
    // A named value at the root is stored.
    EXPECT_TRUE(store.setText(QString(), QStringLiteral("Name"), QStringLiteral("y")));
    EXPECT_EQ(store.readText(QString(), QStringLiteral("Name")), QStringLiteral("y"));
}

TEST(SettingsStoreTest, UnwritableRootRefusesWritesAndKeepsDefaults)
{
    TempFolder root;
    QFile blocker(root.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file can never be created, whoever runs the test.
    SettingsStore store(SettingsScope::User, root.file(QStringLiteral("blocker/settings")));
    EXPECT_FALSE(store.isWritable());
    EXPECT_FALSE(store.setText(QStringLiteral("Settings"), QStringLiteral("Recent DB"),
                               QStringLiteral("x")));
    EXPECT_FALSE(store.createKey(QStringLiteral("Settings")));
    EXPECT_EQ(store.readText(QStringLiteral("Settings"), QStringLiteral("Recent DB"),
                             QStringLiteral("default")),
              QStringLiteral("default"));
}

TEST(SettingsStoreTest, RootFolderFollowsTheEnvironment)
{
    TempFolder root;
    // The environment belongs to the whole process, so the value is kept before it is overwritten.
    const QByteArray previous = qgetenv(SettingsStore::kRootVariable);
    qputenv(SettingsStore::kRootVariable, root.path().toUtf8());
    EXPECT_EQ(SettingsStore::defaultRootFolder(), root.path());
    {
        // Without a folder argument a store takes the default root, so the variable has to be set
        // before this line.
        SettingsStore machine(SettingsScope::Machine);
        SettingsStore user(SettingsScope::User);
        EXPECT_TRUE(machine.filePath().startsWith(root.path()));
        EXPECT_NE(machine.filePath(), user.filePath());
        EXPECT_TRUE(user.setDword(QStringLiteral("Settings"), QStringLiteral("AppReadRSS"), 1));
    }
    // Checked after both stores are destroyed, so a write held back until then counts as well.
    EXPECT_TRUE(QFile::exists(root.file(QStringLiteral("user.ini"))));
    qputenv(SettingsStore::kRootVariable, previous);
}
