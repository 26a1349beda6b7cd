#include "app/NastaveniSoubor.h"

#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kNastaveniKlic = QStringLiteral("Software\\Zukomar\\Zulpas pro Windows");

class NastaveniSouborTest : public ::testing::Test
{
protected:
    // The application key with a folder, a data set with a provider and a binary password, and
    // a text that holds every character the file escapes.
    void naplnit(platform::SettingsStore& store)
    {
        ASSERT_TRUE(store.setText(kNastaveniKlic, QStringLiteral("Tiskovy Folder"),
                                  QStringLiteral("/home/mzdy/tisky")));
        ASSERT_TRUE(store.setDword(kNastaveniKlic + QStringLiteral("\\ZULPAS\\DATA_DEMO"),
                                   QStringLiteral("Database Provider"), 1));
        ASSERT_TRUE(store.setBinary(kNastaveniKlic + QStringLiteral("\\ZULPAS\\DATA_DEMO"),
                                    QStringLiteral("Database Password"),
                                    QByteArray::fromHex("00ff7f0a")));
        ASSERT_TRUE(store.setText(kNastaveniKlic + QStringLiteral("\\ZULPAS\\DATA_DEMO"),
                                  QStringLiteral("Poznámka"), QStringLiteral("a\tb\\c\nd\re [x]")));
    }

    TempFolder folder;
};

} // namespace

// Exported and imported into an empty store, every key and value comes back equal.
TEST_F(NastaveniSouborTest, TheSettingsComeBackEqual)
{
    platform::SettingsStore zdroj(platform::SettingsScope::Machine,
                                  folder.file(QStringLiteral("a")));
    naplnit(zdroj);
    const QString soubor = folder.file(QStringLiteral("zulpas.reg"));
    QString chyba;
    ASSERT_TRUE(ExportNastaveni(zdroj, kNastaveniKlic, soubor, &chyba)) << chyba.toStdString();

    platform::SettingsStore cil(platform::SettingsScope::Machine, folder.file(QStringLiteral("b")));
    ASSERT_TRUE(cil.setText(kNastaveniKlic + QStringLiteral("\\ZULPAS\\STARA"),
                            QStringLiteral("Database Name"), QStringLiteral("stara.db")));
    ASSERT_TRUE(ImportNastaveni(cil, kNastaveniKlic, soubor, &chyba)) << chyba.toStdString();
    const QString sada = kNastaveniKlic + QStringLiteral("\\ZULPAS\\DATA_DEMO");
    EXPECT_EQ(cil.readText(kNastaveniKlic, QStringLiteral("Tiskovy Folder")),
              QStringLiteral("/home/mzdy/tisky"));
    EXPECT_EQ(cil.readDword(sada, QStringLiteral("Database Provider"), 0), 1u);
    EXPECT_EQ(cil.readBinary(sada, QStringLiteral("Database Password"), {}),
              QByteArray::fromHex("00ff7f0a"));
    EXPECT_EQ(cil.readText(sada, QStringLiteral("Poznámka")), QStringLiteral("a\tb\\c\nd\re [x]"));
    // The whole key is replaced: a data set the file does not hold is gone.
    EXPECT_FALSE(cil.keyExists(kNastaveniKlic + QStringLiteral("\\ZULPAS\\STARA")));
}

// The exported file holds the data sets' settings: a link planted under its name is refused
// with its message, never written through; written, the file is its owner's alone.
TEST_F(NastaveniSouborTest, TheExportIsTheOwnersAloneAndNeverWrittenThroughALink)
{
    platform::SettingsStore zdroj(platform::SettingsScope::Machine,
                                  folder.file(QStringLiteral("a")));
    naplnit(zdroj);
    const QString cizi = folder.file(QStringLiteral("cizi.txt"));
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cizi\n");
    }
    const QString soubor = folder.file(QStringLiteral("zulpas.reg"));
    ASSERT_TRUE(QFile::link(cizi, soubor));
    QString chyba;
    EXPECT_FALSE(ExportNastaveni(zdroj, kNastaveniKlic, soubor, &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Soubor ") + soubor +
                               QStringLiteral(" je symbolický odkaz; nelze jej přepsat.")))
        << chyba.toStdString();
    EXPECT_TRUE(QFileInfo(soubor).isSymLink());
    QFile f(cizi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "cizi\n");
    ASSERT_TRUE(QFile::remove(soubor));
    ASSERT_TRUE(ExportNastaveni(zdroj, kNastaveniKlic, soubor, &chyba)) << chyba.toStdString();
    EXPECT_EQ(QFile::permissions(soubor), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// A faulty line, a file without values or a file of another kind restore nothing, and say why.
TEST_F(NastaveniSouborTest, AFileThatCannotBeTakenLeavesTheSettingsAsTheyWere)
{
    platform::SettingsStore store(platform::SettingsScope::Machine,
                                  folder.file(QStringLiteral("a")));
    naplnit(store);
    const struct
    {
        const char* obsah;
        const char* chyba;
    } pripady[] = {
        {"ZULPAS-NASTAVENI 1\n[]\nTiskovy Folder\tT\tx\nVadny\tQ\t1\n", "řádek 4"},
        {"ZULPAS-NASTAVENI 1\n[]\n", "žádné hodnoty"},
        {"REGEDIT4\n", "neobsahuje nastavení"},
        {"ZULPAS-NASTAVENI 1\n[..\\Jiny]\nA\tT\tb\n", "řádek 2"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obsah);
        const QString soubor = folder.file(QStringLiteral("vadny.reg"));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p.obsah);
        f.close();
        QString chyba;
        EXPECT_FALSE(ImportNastaveni(store, kNastaveniKlic, soubor, &chyba));
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.chyba))) << chyba.toStdString();
        EXPECT_EQ(store.readText(kNastaveniKlic, QStringLiteral("Tiskovy Folder")),
                  QStringLiteral("/home/mzdy/tisky"));
        EXPECT_EQ(store.readDword(kNastaveniKlic + QStringLiteral("\\ZULPAS\\DATA_DEMO"),
                                  QStringLiteral("Database Provider"), 0),
                  1u);
    }
}
