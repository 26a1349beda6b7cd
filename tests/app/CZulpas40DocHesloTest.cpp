// The stored password of a server data set on its way into the connection: deciphered with the
// document's key when the connect text is built, refused with a message when it does not
// decipher.

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasStringCipher.h"
#include "common/UserPrompt.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoTestSupport.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class HesloPrompter : public CUserPrompter
{
public:
    HesloPrompter() { CUserPrompter::Install(this); }
    ~HesloPrompter() override { CUserPrompter::Install(nullptr); }
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { chyby.append(text); }
    QStringList chyby;
};

} // namespace

TEST(Zulpas40DocHesloTest, ServerPasswordIsDecipheredIntoTheConnectTextOrRefused)
{
    CUiAppStav appStav;
    CZulpas40Doc doc(appStav);
    HesloPrompter prompter;
    TestSettings nastaveni;
    nastaveni.provider = 10;
    nastaveni.dsn = QStringLiteral("mzdy_dsn");
    nastaveni.user = QStringLiteral("mzdar");
    nastaveni.name = QStringLiteral("mzdy");
    nastaveni.server = QStringLiteral("srv");
    nastaveni.psw = doc.EncryptString(QStringLiteral("tajne"));
    ASSERT_FALSE(nastaveni.psw.isEmpty());
    CDaoZulpasDataZaklad& data = doc.GetData<CDaoZulpasDataZaklad>();
    data.SetSettings(&nastaveni);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    EXPECT_TRUE(data.GetConnectString().contains(QStringLiteral(";PWD=tajne;")))
        << data.GetConnectString().toStdString();
    EXPECT_TRUE(prompter.chyby.isEmpty());
    data.Close();

    // Ciphered with another machine's key, or changed: said, and nothing opened with it.
    for (const QString& cizi :
         {CZulpasStringCipher("jina fraze").EncryptString("tajne"), QStringLiteral("00FF")}) {
        SCOPED_TRACE(cizi.toStdString());
        nastaveni.psw = cizi;
        prompter.chyby.clear();
        EXPECT_EQ(data.OpenWorkspace(false), 0);
        EXPECT_EQ(prompter.chyby, QStringList{platform::tr(16968)});
        EXPECT_FALSE(data.GetConnectString().contains(cizi));
        data.Close();
    }
    data.SetSettings(nullptr);
}
