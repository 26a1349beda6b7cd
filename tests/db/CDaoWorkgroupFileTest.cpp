#include "db/CDaoWorkgroupFile.h"

#include "DaoTestSupport.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "support/SmallDisk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

class WorkgroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        workgroupPath = folder.file("data.zuw");
        CDaoWorkgroupFile::Create(workgroupPath);
        CDaoWorkgroupFile file(workgroupPath);
        file.CreateUser(QStringLiteral("Admin"), QStringLiteral("Admin"), QStringLiteral("s3cret"));
        file.Logon(QStringLiteral("admin"), QStringLiteral("s3cret"));
        file.CreateGroup(QStringLiteral("Mzdy"));
        file.CreateUser(QStringLiteral("Novak"), QStringLiteral("Novak"), QStringLiteral("heslo1"));
        file.AddUserToGroup(QStringLiteral("Novak"), QStringLiteral("Users"));
        file.AddUserToGroup(QStringLiteral("Novak"), QStringLiteral("Mzdy"));
        file.CreateUser(QStringLiteral("Dvorak"), QStringLiteral("Dvorak"), QStringLiteral("x"));

        settings.systemDb = workgroupPath;
        sql.SetSettings(&settings);
    }

    RecordingHandler handler;
    TempFolder folder;
    QString workgroupPath;
    TestSettings settings;
    CDaoZulpasSQL sql;
};

// The workspace logon of a desktop data set of the folder with the settings' workgroup file,
// as a login opens it: 1 when logged on.
struct Prihlaseni
{
    Prihlaseni(TestSettings& nastaveni, const TempFolder& folder) : settings(nastaveni)
    {
        settings.provider = 1;
        settings.name = createDataSet(folder);
        data.SetSettings(&settings);
    }
    int operator()(const QString& uzivatel, const QString& heslo)
    {
        settings.user = uzivatel;
        settings.psw = heslo;
        const int vysledek = data.OpenWorkspace(false);
        data.Close();
        return vysledek;
    }

    TestSettings& settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

} // namespace

TEST_F(WorkgroupTest, PasswordsAreCheckedAndNeverStoredInTheClear)
{
    CDaoWorkgroupFile file(workgroupPath);
    EXPECT_EQ(file.GetGroups(), QStringList({"Admins", "Users", "Mzdy"}));
    EXPECT_EQ(file.GetGroupsOfUser(QStringLiteral("admin")), QStringList({"Admins"}));
    EXPECT_TRUE(file.CheckPassword(QStringLiteral("NOVAK"), QStringLiteral("heslo1")));
    EXPECT_FALSE(file.CheckPassword(QStringLiteral("Novak"), QStringLiteral("Heslo1")));
    EXPECT_FALSE(file.CheckPassword(QStringLiteral("Nobody"), QStringLiteral("heslo1")));
    EXPECT_THROW(file.Logon(QStringLiteral("Novak"), QStringLiteral("wrong")), CDaoException);
    // A user who is no administrator cannot add accounts.
    file.Logon(QStringLiteral("Novak"), QStringLiteral("heslo1"));
    try {
        file.CreateUser(QStringLiteral("Eve"), QStringLiteral("Eve"), QStringLiteral("e"));
        FAIL() << "a plain user must not create accounts";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), CDaoWorkgroupFile::kNoPermission);
    }
    QFile raw(workgroupPath);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains("heslo1"));
    EXPECT_FALSE(bytes.contains("s3cret"));
}

TEST_F(WorkgroupTest, PasswordChangeOfAUserTypedInAnotherCase)
{
    EXPECT_EQ(sql.ChangeWorkgroupPassword(1, QStringLiteral("nOvAk"), QStringLiteral("heslo1"),
                                          QStringLiteral("nove")),
              1);
    CDaoWorkgroupFile file(workgroupPath);
    EXPECT_TRUE(file.CheckPassword(QStringLiteral("Novak"), QStringLiteral("nove")));
    EXPECT_FALSE(file.CheckPassword(QStringLiteral("Novak"), QStringLiteral("heslo1")));
    EXPECT_TRUE(handler.errors.isEmpty());

    EXPECT_EQ(sql.ChangeWorkgroupPassword(1, QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                          QStringLiteral("x")),
              0);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(file.CheckPassword(QStringLiteral("Novak"), QStringLiteral("nove")));
}

TEST_F(WorkgroupTest, RenameKeepsGroupsAndPassword)
{
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("Novakova")),
              1);
    CDaoWorkgroupFile file(workgroupPath);
    EXPECT_FALSE(file.GetUsers().contains(QStringLiteral("Novak")));
    EXPECT_TRUE(file.CheckPassword(QStringLiteral("Novakova"), QStringLiteral("heslo1")));
    EXPECT_EQ(file.GetGroupsOfUser(QStringLiteral("Novakova")),
              QStringList({QStringLiteral("Users"), QStringLiteral("Mzdy")}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(WorkgroupTest, RenameCasesThatChangeNothing)
{
    // Taken in another letter case by an account after the old one: the old one is met first
    // and its new account cannot be made, so the rename is refused.
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("DVORAK")),
              0);
    // Taken by an account before the old one: nothing to do.
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("admin")),
              1);
    // Only the letter case changes: not needed.
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("NOVAK")),
              1);
    // No such user.
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("Nobody"), QStringLiteral("p"),
                                      QStringLiteral("Somebody")),
              0);
    // A plain user may not rename: the steps fail and nothing is changed.
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Dvorak"), QStringLiteral("x"),
                                      QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("Jiny")),
              0);
    CDaoWorkgroupFile file(workgroupPath);
    EXPECT_EQ(file.GetUsers(), QStringList({"Admin", "Novak", "Dvorak"}));
    EXPECT_TRUE(handler.errors.isEmpty());
    // No workgroup in use: the caller keeps the new name.
    settings.systemDb = folder.file("none.zuw");
    EXPECT_EQ(sql.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                      QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                      QStringLiteral("Jiny")),
              1);
    CDaoZulpasSQL bare;
    EXPECT_EQ(bare.RenameWorkgroupUser(1, QStringLiteral("Admin"), QStringLiteral("s3cret"),
                                       QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                       QStringLiteral("Jiny")),
              0);
}

TEST_F(WorkgroupTest, DesktopWorkspaceLogsOnToTheWorkgroup)
{
    settings.provider = 1;
    settings.name = createDataSet(folder);
    settings.user = QStringLiteral("Novak");
    settings.psw = QStringLiteral("wrong");
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&settings);
    EXPECT_EQ(data.OpenWorkspace(false), 0);
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(handler.errors[0].errorText.contains(QLatin1String("ERROR(3029)")));
    settings.psw = QStringLiteral("heslo1");
    EXPECT_EQ(data.OpenWorkspace(false), 1);
    EXPECT_EQ(data.OpenDatabase(), 1);
}

// The desktop workspace logs on to its workgroup file under the login's count of failures,
// kept in the file for every run that uses it: a file made before the count gets its table at
// the open; the right password ends a count; after the failures answered at once the right
// password is held back with the wait named and counts nothing, and the registration's password
// change of the name is refused within the wait too. Another name is not held back.
TEST_F(WorkgroupTest, TheWorkspaceLogonIsHeldBackAfterFailuresAsTheLoginIs)
{
    const QString pocet = QStringLiteral("SELECT count FROM logon_failures WHERE key = 'NOVAK'");
    SideConnection(workgroupPath).exec(QStringLiteral("DROP TABLE logon_failures"));
    Prihlaseni prihlasit(settings, folder);
    for (int i = 0; i < CBoPrihlaseniPokusy::kBezCekani; ++i)
        EXPECT_EQ(prihlasit(QStringLiteral("novak"), QStringLiteral("spatne")), 0);
    EXPECT_EQ(SideConnection(workgroupPath).value(pocet).toInt(), 4);
    EXPECT_EQ(prihlasit(QStringLiteral("Novak"), QStringLiteral("heslo1")), 1);
    EXPECT_FALSE(SideConnection(workgroupPath).value(pocet).isValid());

    // The fifth failure in a row starts the first wait, 5 seconds.
    for (int i = 0; i <= CBoPrihlaseniPokusy::kBezCekani; ++i)
        EXPECT_EQ(prihlasit(QStringLiteral("Novak"), QStringLiteral("spatne")), 0);
    ASSERT_EQ(handler.errors.size(), 9);
    EXPECT_FALSE(handler.errors.last().errorText.contains(QLatin1String("až za")));
    EXPECT_EQ(SideConnection(workgroupPath).value(pocet).toInt(), 5);
    EXPECT_EQ(prihlasit(QStringLiteral("Novak"), QStringLiteral("heslo1")), 0);
    ASSERT_EQ(handler.errors.size(), 10);
    EXPECT_TRUE(handler.errors.last().errorText.contains(
        QRegularExpression(QStringLiteral("možný až za [45] s"))))
        << handler.errors.last().errorText.toStdString();
    EXPECT_EQ(sql.ChangeWorkgroupPassword(1, QStringLiteral("Novak"), QStringLiteral("heslo1"),
                                          QStringLiteral("nove")),
              0);
    EXPECT_TRUE(CDaoWorkgroupFile(workgroupPath)
                    .CheckPassword(QStringLiteral("Novak"), QStringLiteral("heslo1")));
    EXPECT_EQ(SideConnection(workgroupPath).value(pocet).toInt(), 5);
    EXPECT_EQ(prihlasit(QStringLiteral("Dvorak"), QStringLiteral("x")), 1);
}

// A workgroup file the user may only read (here on a disk mounted for reading) cannot take the
// count of failures: each wrong logon ended in the write's error before anything was counted,
// so that guesses came without end and the right one was taken. The count is kept beside the
// user's settings then: after the failures answered at once the right password is held back
// with the wait named, another name is not, and the file is as it was.
TEST_F(WorkgroupTest, AReadOnlyWorkgroupFileStillHoldsTheLogonBackAfterFailures)
{
    const QString slozka = folder.file("jen-cteni");
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 1024);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    const QString soubor = QDir(slozka).filePath("data.zuw");
    ASSERT_TRUE(QFile::copy(workgroupPath, soubor));
    ASSERT_TRUE(disk.SetReadOnly());
    settings.systemDb = soubor;
    Prihlaseni prihlasit(settings, folder);
    for (int i = 0; i <= CBoPrihlaseniPokusy::kBezCekani; ++i)
        EXPECT_EQ(prihlasit(QStringLiteral("Novak"), QStringLiteral("spatne")), 0);
    ASSERT_EQ(handler.errors.size(), 5);
    for (const CDaoErrorReport& chyba : handler.errors)
        EXPECT_TRUE(chyba.errorText.contains(QLatin1String("ERROR(3029)")))
            << chyba.errorText.toStdString();
    EXPECT_EQ(prihlasit(QStringLiteral("Novak"), QStringLiteral("heslo1")), 0);
    ASSERT_EQ(handler.errors.size(), 6);
    EXPECT_TRUE(handler.errors.last().errorText.contains(
        QRegularExpression(QStringLiteral("možný až za [45] s"))))
        << handler.errors.last().errorText.toStdString();
    EXPECT_EQ(prihlasit(QStringLiteral("Dvorak"), QStringLiteral("x")), 1);
    EXPECT_FALSE(SideConnection(soubor).value("SELECT count(*) FROM logon_failures").toInt());
}

// Every road to a password waits by the one rule: the login's count of a name in the data set,
// the workgroup file's logon, and the logon of a workgroup file the user may only read (its
// count beside his settings) refuse the same attempts for the same seconds. Each road is
// tried with a wrong password again and again; an attempt refused is waited out on the clock.
// Worked by hand: four failures answered at once, the fifth starts a wait of 5 s, which
// doubles with each further failure (10, 20, ... 640) up to a quarter of an hour (900).
TEST_F(WorkgroupTest, EveryRoadToAPasswordWaitsAlikeAfterTheSameFailures)
{
    const std::vector<int> ocekavane{0, 0,  0, 0,   0, 5,   0, 10,  0, 20,  0, 40,
                                     0, 80, 0, 160, 0, 320, 0, 640, 0, 900, 0, 900};
    QDateTime ted = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const CBoPrihlaseniPokusy::Hodiny hodiny = [&ted] { return ted; };
    // The seconds each attempt of a road was refused for (0: the password was looked at).
    const auto cekani = [&](const std::function<int()>& pokus) {
        std::vector<int> vysledky;
        for (std::size_t i = 0; i < ocekavane.size(); ++i) {
            vysledky.push_back(pokus());
            ted = ted.addSecs(vysledky.back());
        }
        return vysledky;
    };
    // A wrong logon to a workgroup file: the wait its refusal names, 0 when it named none.
    const auto logon = [&](const QString& soubor) {
        return [&, soubor] {
            try {
                CDaoWorkgroupFile(soubor, hodiny)
                    .Logon(QStringLiteral("Novak"), QStringLiteral("spatne"));
            } catch (const CDaoException& chyba) {
                const QRegularExpressionMatch cislo =
                    QRegularExpression(QStringLiteral("až za (\\d+) s"))
                        .match(QString::fromUtf8(chyba.what()));
                return cislo.hasMatch() ? cislo.captured(1).toInt() : 0;
            }
            ADD_FAILURE() << "a wrong password was let in";
            return -1;
        };
    };
    // The read-only copy is made before any road has counted in the file.
    const QString slozka = folder.file("jen-cteni");
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 1024);
    const QString soubor = QDir(slozka).filePath("data.zuw");
    const bool jenCteni =
        disk.IsValid() && QFile::copy(workgroupPath, soubor) && disk.SetReadOnly();

    settings.provider = 1;
    settings.name = folder.file("zulpas.db");
    CreateDataSetDatabase(settings.name);
    settings.user = QStringLiteral("Novak");
    settings.psw = QStringLiteral("heslo1");
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&settings);
    ASSERT_EQ(data.OpenWorkspace(false), 1);
    ASSERT_EQ(data.OpenDatabase(), 1);
    const QString ulozene = CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo1"));
    EXPECT_EQ(cekani([&] {
                  return CBoPrihlaseniPokusy(data, 1, QStringLiteral("Novak"), hodiny)
                      .Overit(QStringLiteral("spatne"), ulozene)
                      .cekat;
              }),
              ocekavane);
    data.Close();

    EXPECT_EQ(cekani(logon(workgroupPath)), ocekavane);

    if (!jenCteni)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(cekani(logon(soubor)), ocekavane);
}
