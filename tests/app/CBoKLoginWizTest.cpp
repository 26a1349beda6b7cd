#include "app/CBoKLoginWiz.h"

#include "../payroll/PayrollTestSupport.h"
#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulKonverze.h"
#include "app/CBoZulLogStat.h"
#include "app/CBoZulSprava.h"
#include "app/DataSetFolder.h"
#include "app/ZulFirmaStav.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSemaforDialekt.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoTestSupport.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "forms/CUiKStavMesDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

struct LoginZaznamZprav : CBoLoginZpravy
{
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        ids.append(id);
        texty.append(hodnoty);
    }
    bool AskQuestion(int id) override
    {
        otazky.append(id);
        return odpoved;
    }
    QList<int> ids;
    QList<int> otazky;
    bool odpoved = false;
    QList<QStringList> texty;
};

// Counts what the upgrade was asked; it upgrades nothing.
struct LoginZadnyUpgrade : CBoZulBezUpgrade
{
    bool UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int od, int na,
                         bool zeptat) override
    {
        ++volani;
        return CBoZulBezUpgrade::UpgradeDatabase(data, zpravy, od, na, zeptat);
    }
    int volani = 0;
};

// The data-access object with the server's lock expressions as the test's SQLite speaks them
// (session 101, the only live one); the desktop kind uses none.
// With `ziveRelace` the live sessions are the rows of the table ZIVE_RELACE, and `relace` is
// this run's own.
class LoginServerData : public CDaoZulpasData
{
public:
    int relace = 101;
    bool ziveRelace = false;

protected:
    CDaoSemaforDialekt GetSemaforDialekt() const override
    {
        if (GetDatabaseKind() != 10)
            return CDaoZulpasData::GetSemaforDialekt();
        const QString mrtve =
            ziveRelace ? QStringLiteral("[server_sid]!=0 AND ([server_sid] NOT IN (SELECT [spid] "
                                        "FROM [ZIVE_RELACE]) OR [server_sid]=%1)")
                       : QStringLiteral("[server_sid]!=0 AND [server_sid]=%1");
        return {QString::number(relace), QStringLiteral("CURRENT_TIMESTAMP"),
                QStringLiteral("'stanice %1'").arg(relace), mrtve.arg(relace)};
    }
};

// A data set made by the program, registered in the machine settings of a temporary folder,
// with one firm (January 2010) whose head has the empty password the set-up gives it.
class LoginWizTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
        ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_TEST")), QString());
        path = DataSetFolder::databasePath(QStringLiteral("DATA_TEST"));
        {
            CAoZulRegData reg(QStringLiteral("ZULPAS"));
            reg.SetDataNazev(QStringLiteral("DATA_TEST"));
            reg.SetDatabaseName(path);
            reg.SetDatabaseExclusive(0);
            ASSERT_TRUE(reg.Save(true));
        }
        regData.SetDataNazev(QStringLiteral("DATA_TEST"));
        ASSERT_TRUE(regData.Load());
        data.SetSettings(&regData);
        ASSERT_EQ(ReopenDatabase(&data, false), 1);
        stav = std::make_unique<StavProgramu>(&data);
        stav->ResetBezFirmy();
        // The firm and its head as a new firm is set up before anyone logs in.
        CBoZulSprava sprava(data, *stav);
        ASSERT_EQ(
            sprava.NovaFirma(QStringLiteral("Pekárna"), QStringLiteral("C 1"), 1000, 1, firma), 0);
        ASSERT_NE(firma, 0);
        data.InsertStavKonfig(firma, 1, 2010);
        CDaoZulpasData::NovyUzivatel vedouci;
        vedouci.firma = firma;
        vedouci.jmeno = QStringLiteral("Vedoucí");
        vedouci.funkce = 6;
        ASSERT_EQ(sprava.NovyUzivatel(vedouci, uzivatel), 0);
        ASSERT_NE(uzivatel, 0);
        data.CloseDatabase();
        data.Close();
        wiz = std::make_unique<CBoKLoginWiz>(data, regData, *stav, zpravy, upgrade,
                                             kSchemaVersionProgramu);
        wiz->SetFirma(firma);
    }

    void TearDown() override
    {
        wiz.reset();
        stav.reset();
        for (const CDaoErrorReport& chyba : handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    CBoKLoginWiz::Vysledek login(const QString& jmeno, const QString& heslo)
    {
        wiz->SetJmeno(jmeno);
        wiz->SetHeslo(heslo);
        return wiz->Login();
    }
    // Logs the head in, setting the password the first login asks for.
    void prihlasitVedouciho()
    {
        ASSERT_EQ(login(QStringLiteral("Vedoucí"), QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
        ASSERT_EQ(wiz->ZmenitHeslo(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Prihlasen);
    }
    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }
    // The head logged in on the server kind, whose live sessions are `zive` (SQL rows).
    void prihlasitNaServeru(OdbcDataSource& odbc, const QString& zive)
    {
        regData.SetDatabaseProvider(10);
        regData.SetDatabaseDSN(odbc.dsn());
        SideConnection(path).exec(QStringLiteral("CREATE TABLE ZIVE_RELACE (spid INTEGER)"));
        SideConnection(path).exec(QStringLiteral("INSERT INTO ZIVE_RELACE VALUES ") + zive);
        data.ziveRelace = true;
        prihlasitVedouciho();
    }
    // The head's first login after the upgrade of a firm stored at `verze`: the firm ends at
    // 10.00 with its recalculation run to its end and nothing of it kept.
    void prihlasitPoUpgradu(int verze)
    {
        SideConnection(path).exec(QStringLiteral("UPDATE FIRMA SET verze=%1").arg(verze));
        CBoZulKonverze konverze(*stav);
        wiz = std::make_unique<CBoKLoginWiz>(data, regData, *stav, zpravy, konverze,
                                             kSchemaVersionProgramu);
        wiz->SetFirma(firma);
        prihlasitVedouciho();
        EXPECT_EQ(
            value(QStringLiteral("SELECT verze FROM FIRMA WHERE ffirma_id=%1").arg(firma)).toInt(),
            1000);
        EXPECT_EQ(stav->GetVerze() & 0xFFFF, 1000);
        EXPECT_EQ(
            value(QStringLiteral("SELECT konvpkde FROM STAV_KONFIG WHERE firma_id=%1").arg(firma))
                .toInt(),
            0);
        EXPECT_FALSE(stav->GetKonverze().has_value());
        // Written as none (0), not left out: the version was kept and is cleared.
        EXPECT_EQ(regData.ReadDword(QStringLiteral("Prepocet od verze %1").arg(firma), 12345), 0u);
        wiz.reset();
    }
    // The head's new clerk (rights 0x02, no password yet); 0 when it was not made.
    qint32 novyUcetni(CBoZulSprava& sprava, const QString& jmeno)
    {
        CDaoZulpasData::NovyUzivatel ucetni;
        ucetni.firma = firma;
        ucetni.jmeno = jmeno;
        ucetni.funkce = 0x02;
        qint32 id = 0;
        return sprava.NovyUzivatel(ucetni, id) == 0 ? id : 0;
    }

    static constexpr int kSchemaVersionProgramu = 1000;
    RecordingHandler handler;
    TempFolder folder;
    QString path;
    CAoZulRegData regData{QStringLiteral("ZULPAS")};
    LoginServerData data;
    std::unique_ptr<CBoCasovyStav> stav;
    LoginZaznamZprav zpravy;
    LoginZadnyUpgrade upgrade;
    std::unique_ptr<CBoKLoginWiz> wiz;
    qint32 firma = 0;
    qint32 uzivatel = 0;
};

TEST_F(LoginWizTest, FirstLoginSetsANewPasswordAndOpensTheFirmIntoThePeriodState)
{
    // The stored password of the new head is a hash of the empty password, never a plain text.
    const QString ulozene = value(QStringLiteral("SELECT heslo FROM UZIVATEL")).toString();
    EXPECT_TRUE(ulozene.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE uzivatel_id=%1").arg(uzivatel))
            .toInt(),
        7);

    ASSERT_EQ(login(QStringLiteral("Vedoucí"), QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
    // Nothing is open until the new password is set; an empty one is not taken.
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_EQ(wiz->ZmenitHeslo(QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
    ASSERT_EQ(wiz->ZmenitHeslo(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Prihlasen);

    EXPECT_TRUE(zpravy.ids.isEmpty());
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(stav->GetFirmaNazev(), QStringLiteral("Pekárna"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().mesic, 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().rok, 2010);
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), uzivatel);
    EXPECT_EQ(stav->GetUzivatelRef().GetPrava(), 6);
    EXPECT_TRUE(stav->HasSemafor(CBoCasovyStav::kSemaforLogin));
    // The administrator sees every unit.
    EXPECT_EQ(data.GetOmezeniUtvar(), 0);
    const QString nove = value(QStringLiteral("SELECT heslo FROM UZIVATEL")).toString();
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("tajne"), nove));
    EXPECT_FALSE(nove.contains(QStringLiteral("tajne")));
    EXPECT_EQ(upgrade.volani, 0);
}

TEST_F(LoginWizTest, ADataSetWithoutAWorkTableGetsItAtTheLogin)
{
    // As a data set made before the payment work table and a saved query existed.
    SideConnection(path).exec(QStringLiteral("DROP TABLE [ZSEST_PLATBY_CR]"));
    SideConnection(path).exec(QStringLiteral("DROP VIEW [VSEST_CELKVYUCTFIN]"));
    prihlasitVedouciho();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                   "('ZSEST_PLATBY_CR', 'VSEST_CELKVYUCTFIN')"))
                  .toInt(),
              2);
    EXPECT_EQ(upgrade.volani, 0);
}

TEST_F(LoginWizTest, AWrongPasswordOrUnknownUserIsRefusedAndChangesNothing)
{
    prihlasitVedouciho();
    const QString ulozene = value(QStringLiteral("SELECT heslo FROM UZIVATEL")).toString();
    stav->ResetBezFirmy();
    zpravy.ids.clear();
    for (const auto& [jmeno, heslo] :
         {std::pair{QStringLiteral("Vedoucí"), QStringLiteral("Tajne")},
          std::pair{QStringLiteral("Vedoucí"), QString()},
          std::pair{QStringLiteral("vedoucí"), QStringLiteral("tajne")},
          std::pair{QStringLiteral("Nikdo"), QStringLiteral("tajne")}}) {
        SCOPED_TRACE(jmeno.toStdString() + " / " + heslo.toStdString());
        zpravy.ids.clear();
        EXPECT_EQ(login(jmeno, heslo), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, QList<int>{CBoKLoginWiz::kSpatneHeslo});
        EXPECT_EQ(stav->GetFirma(), 0);
        // A refused login cannot set a password either.
        EXPECT_EQ(wiz->ZmenitHeslo(QStringLiteral("jine")), CBoKLoginWiz::Vysledek::Odmitnut);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT heslo FROM UZIVATEL")).toString(), ulozene);
    EXPECT_EQ(login(QStringLiteral("Vedoucí"), QStringLiteral("tajne")),
              CBoKLoginWiz::Vysledek::Prihlasen);
}

// An unknown user name is answered after as long a check as a wrong password: the answer's
// delay does not tell which names exist. The shortest of a few tries of each is compared, so
// that a busy machine does not decide it.
TEST_F(LoginWizTest, AnUnknownUserCostsTheTimeOfAWrongPassword)
{
    prihlasitVedouciho();
    stav->ResetBezFirmy();
    const auto nejkratsi = [this](const QString& jmeno) {
        qint64 nejmene = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer hodiny;
            hodiny.start();
            EXPECT_EQ(login(jmeno, QStringLiteral("spatne")), CBoKLoginWiz::Vysledek::Odmitnut);
            nejmene = std::min(nejmene, hodiny.nsecsElapsed());
        }
        return nejmene;
    };
    const qint64 spatneHeslo = nejkratsi(QStringLiteral("Vedoucí"));
    const qint64 neznamy = nejkratsi(QStringLiteral("Nikdo"));
    EXPECT_GT(neznamy, spatneHeslo / 2) << neznamy << " ns against " << spatneHeslo << " ns";
}

// Wrong passwords for one name: the first four are answered at once, then each failure makes
// the next attempt wait twice as long (5 s, 10 s, ... up to a quarter of an hour). An attempt
// within the wait is refused with the seconds still to wait, the right password too; the wait
// is the data set's, so another run of it waits as well, and its failures count alike. The
// right password after the wait logs in and ends the count. The clock is the test's.
TEST_F(LoginWizTest, RepeatedWrongPasswordsMakeEveryRunWaitLongerUntilTheRightOne)
{
    prihlasitVedouciho();
    stav->ResetBezFirmy();
    QDateTime ted(QDate(2010, 1, 4), QTime(8, 0), Qt::UTC);
    wiz->SetHodiny([&ted] { return ted; });
    const auto pokus = [&](const QString& heslo) {
        zpravy.ids.clear();
        zpravy.texty.clear();
        return login(QStringLiteral("Vedoucí"), heslo);
    };
    const QList<int> spatne{CBoKLoginWiz::kSpatneHeslo};
    const QList<int> cekat{CBoKLoginWiz::kCekatNaPokus};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pokus(QStringLiteral("spatne")), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, spatne);
    }
    TestSettings jineNastaveni;
    CDaoZulpasData jina;
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(jina, jineNastaveni, path));
    CBoPrihlaseniPokusy jinyBeh(jina, firma, QStringLiteral("Vedoucí"), [&ted] { return ted; });
    // The waits after the 5th to the 20th failure in a row, in seconds.
    const int cekani[] = {5, 10, 20, 40, 80, 160, 320, 640, 900, 900, 900, 900, 900, 900, 900, 900};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i + 5);
        EXPECT_EQ(pokus(QStringLiteral("spatne")), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, spatne);
        EXPECT_EQ(jinyBeh.ZbyvaCekat(), cekani[i]);
        // Within the wait even the right password is refused, saying how long to wait.
        ted = ted.addSecs(cekani[i] - 1);
        EXPECT_EQ(pokus(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, cekat);
        EXPECT_EQ(zpravy.texty.value(0), QStringList{QStringLiteral("1")});
        EXPECT_EQ(stav->GetFirma(), 0);
        ted = ted.addSecs(1);
    }
    // The other run's failure counts for this one: the 21st failure waits a quarter of an hour.
    jinyBeh.Neuspech();
    EXPECT_EQ(pokus(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.texty.value(0), QStringList{QStringLiteral("900")});
    ted = ted.addSecs(900);
    EXPECT_EQ(pokus(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Prihlasen);
    EXPECT_TRUE(zpravy.ids.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM STAV_PRIHLASENI")).toInt(), 0);
    EXPECT_EQ(jinyBeh.ZbyvaCekat(), 0);
    // Counted afresh: a wrong password is again answered at once.
    stav->ResetBezFirmy();
    EXPECT_EQ(pokus(QStringLiteral("spatne")), CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(jinyBeh.ZbyvaCekat(), 0);
    EXPECT_EQ(pokus(QStringLiteral("tajne")), CBoKLoginWiz::Vysledek::Prihlasen);
}

// A name that is no user's waits as a user's name does, so the wait tells nothing either; it
// keeps the other names' logins free.
TEST_F(LoginWizTest, TheWaitIsOfTheNameTriedAlone)
{
    prihlasitVedouciho();
    stav->ResetBezFirmy();
    QDateTime ted(QDate(2010, 1, 4), QTime(8, 0), Qt::UTC);
    wiz->SetHodiny([&ted] { return ted; });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(login(QStringLiteral("Nikdo"), QStringLiteral("x")),
                  CBoKLoginWiz::Vysledek::Odmitnut);
    zpravy.ids.clear();
    EXPECT_EQ(login(QStringLiteral("Nikdo"), QStringLiteral("x")),
              CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.ids, QList<int>{CBoKLoginWiz::kCekatNaPokus});
    EXPECT_EQ(login(QStringLiteral("Vedoucí"), QStringLiteral("tajne")),
              CBoKLoginWiz::Vysledek::Prihlasen);
}

// The head sets the password of a new user in the user administration: it lets the user in
// once, to choose his own; the head's own new password needs no change.
TEST_F(LoginWizTest, APasswordTheHeadChoseForAUserMustBeChangedAtItsFirstLogin)
{
    prihlasitVedouciho();
    CBoZulSprava sprava(data, *stav);
    CDaoZulpasData::NovyUzivatel ucetni;
    ucetni.firma = firma;
    ucetni.jmeno = QStringLiteral("Novák");
    ucetni.funkce = 0x02;
    qint32 novak = 0;
    ASSERT_EQ(sprava.NovyUzivatel(ucetni, novak), 0);
    ASSERT_EQ(sprava.NastavitHeslo(novak, QStringLiteral("od-vedouciho")), 0);
    ASSERT_EQ(sprava.NastavitHeslo(uzivatel, QStringLiteral("nove-tajne")), 0);
    stav->ResetBezFirmy();

    EXPECT_EQ(login(QStringLiteral("Novák"), QStringLiteral("od-vedouciho")),
              CBoKLoginWiz::Vysledek::NoveHeslo);
    EXPECT_EQ(wiz->ZmenitHeslo(QStringLiteral("od-vedouciho")), CBoKLoginWiz::Vysledek::NoveHeslo);
    EXPECT_EQ(wiz->ZmenitHeslo(QStringLiteral("moje")), CBoKLoginWiz::Vysledek::Prihlasen);
    stav->ResetBezFirmy();
    EXPECT_EQ(login(QStringLiteral("Novák"), QStringLiteral("moje")),
              CBoKLoginWiz::Vysledek::Prihlasen);
    stav->ResetBezFirmy();
    EXPECT_EQ(login(QStringLiteral("Vedoucí"), QStringLiteral("nove-tajne")),
              CBoKLoginWiz::Vysledek::Prihlasen);
}

TEST_F(LoginWizTest, DatabaseVersionsTheProgramCannotUseAreRefusedWithTheirMessage)
{
    struct Pripad
    {
        int verze;
        int zprava;
        QStringList hodnoty;
        int upgradu;
    };
    const Pripad pripady[] = {
        {400, CBoZulLogStat::kPrilisStara, {"4", "0"}, 0}, // below every upgrade
        {0, CBoZulLogStat::kPrilisStara, {"0", "0"}, 0},   // an upgrade begun and not finished
        {705, CBoZulLogStat::kPrilisStara, {"7", "5"}, 0}, // a release no upgrade takes
        {1001, CBoZulLogStat::kNepouzivat, {}, 0},         // newer than the program
        {11000, CBoZulLogStat::kNepouzivat, {}, 0},        // used by a pre-release build
        {900, CBoZulLogStat::kKonverzeSelhala, {"9", "0", "10", "0"}, 1}, // no upgrade exists yet
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.verze);
        SideConnection(path).exec(
            QStringLiteral("UPDATE STAV_DATABAZE SET verze=%1").arg(pripad.verze));
        zpravy.ids.clear();
        zpravy.texty.clear();
        upgrade.volani = 0;
        EXPECT_EQ(login(QStringLiteral("Vedoucí"), QString()), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, QList<int>{pripad.zprava});
        ASSERT_EQ(zpravy.texty.size(), 1);
        EXPECT_EQ(zpravy.texty[0], pripad.hodnoty);
        EXPECT_EQ(upgrade.volani, pripad.upgradu);
        EXPECT_EQ(stav->GetFirma(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), pripad.verze);
    }
}

// A data set without its version row counts as version 0: too old for any upgrade, with the
// message that says so, and not as one the program must not be used on.
TEST_F(LoginWizTest, ADataSetWithoutItsVersionRowIsRefusedAsTooOld)
{
    SideConnection(path).exec(QStringLiteral("DELETE FROM STAV_DATABAZE"));
    zpravy.ids.clear();
    zpravy.texty.clear();
    upgrade.volani = 0;
    EXPECT_EQ(login(QStringLiteral("Vedoucí"), QString()), CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.ids, QList<int>{CBoZulLogStat::kPrilisStara});
    ASSERT_EQ(zpravy.texty.size(), 1);
    EXPECT_EQ(zpravy.texty[0], (QStringList{"0", "0"}));
    EXPECT_EQ(upgrade.volani, 0);
    EXPECT_EQ(stav->GetFirma(), 0);
}

// A data set registered by hand is opened only when its database holds the program's own
// objects: the login refuses one whose first object the program does not define, naming it,
// and opens one that has only an index of its own that speeds up reading.
TEST_F(LoginWizTest, AHandRegisteredDataSetWithAnObjectOfItsOwnIsRefusedNamingIt)
{
    const QString puvodni = path + QStringLiteral(".puvodni");
    ASSERT_TRUE(QFile::copy(path, puvodni));
    // The statement of the table made again, with its rows, from its own as `upravit` changes
    // it (its indexes go with the old one).
    const auto prestavba = [this](const QString& tabulka,
                                  const std::function<QString(const QString&)>& upravit) {
        const QString sql =
            value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(tabulka))
                .toString();
        const QString nova = tabulka + QStringLiteral("_cizi");
        return QStringList{QStringLiteral("PRAGMA legacy_alter_table = ON"),
                           upravit(sql).replace(QStringLiteral("CREATE TABLE [%1]").arg(tabulka),
                                                QStringLiteral("CREATE TABLE [%1]").arg(nova)),
                           QStringLiteral("INSERT INTO [%1] SELECT * FROM [%2]").arg(nova, tabulka),
                           QStringLiteral("DROP TABLE [%1]").arg(tabulka),
                           QStringLiteral("ALTER TABLE [%1] RENAME TO [%2]").arg(nova, tabulka)};
    };
    const struct
    {
        const char* popis;
        QStringList prikazy;
        QString objekt; // empty where the data set is opened
    } pripady[] = {
        {"a trigger",
         {QStringLiteral("CREATE TRIGGER cizi_spoust AFTER UPDATE ON FIRMA BEGIN DELETE FROM "
                         "PRAC; END")},
         QStringLiteral("cizi_spoust")},
        {"PRAC with a check",
         prestavba(QStringLiteral("PRAC"),
                   [](const QString& sql) -> QString {
                       return sql.left(sql.lastIndexOf(u')')) +
                              QStringLiteral(", CHECK (length([prijmeni]) < 10))");
                   }),
         QStringLiteral("PRAC")},
        {"osobni_cislo declared INTEGER",
         prestavba(QStringLiteral("PRAC"),
                   [](QString sql) -> QString {
                       return sql.replace(QStringLiteral("[osobni_cislo] VARCHAR(12)"),
                                          QStringLiteral("[osobni_cislo] INTEGER"));
                   }),
         QStringLiteral("PRAC")},
        {"DAN without a row id",
         prestavba(
             QStringLiteral("DAN"),
             [](const QString& sql) -> QString { return sql + QStringLiteral(" WITHOUT ROWID"); }),
         QStringLiteral("DAN")},
        {"a generated column",
         {QStringLiteral("ALTER TABLE UTVAR ADD COLUMN cizi INT GENERATED ALWAYS AS (1) VIRTUAL")},
         QStringLiteral("UTVAR")},
        {"VYBERFIRMY re-declared",
         {QStringLiteral("DROP VIEW VYBERFIRMY"),
          QStringLiteral("CREATE VIEW VYBERFIRMY AS SELECT 99 AS ffirma_id, 'Podvržená' AS "
                         "firnazev")},
         QStringLiteral("VYBERFIRMY")},
        {"a unique index under a name that upper-cases to the program's",
         {QStringLiteral("CREATE UNIQUE INDEX \"XıF1PRAC\" ON PRAC (firma_id)")},
         QStringLiteral("XıF1PRAC")},
        {"a table of its own", {QStringLiteral("CREATE TABLE CIZI (x)")}, QStringLiteral("CIZI")},
        {"a table missing", {QStringLiteral("DROP TABLE MZDA")}, QStringLiteral("MZDA")},
        {"a plain index of its own",
         {QStringLiteral("CREATE INDEX cizi_hledani ON PRAC (jmeno)")},
         {}},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        // The refused login's connection goes before its file is put back.
        data.CloseDatabase();
        data.Close();
        for (const char* pripona : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(pripona));
        ASSERT_TRUE(QFile::copy(puvodni, path));
        {
            SideConnection spojeni(path);
            for (const QString& prikaz : pripad.prikazy)
                spojeni.exec(prikaz);
        }
        zpravy.ids.clear();
        zpravy.texty.clear();
        const CBoKLoginWiz::Vysledek vysledek = login(QStringLiteral("Vedoucí"), QString());
        if (pripad.objekt.isEmpty()) {
            EXPECT_EQ(vysledek, CBoKLoginWiz::Vysledek::NoveHeslo);
            EXPECT_EQ(zpravy.ids, QList<int>());
            continue;
        }
        EXPECT_EQ(vysledek, CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, QList<int>{CBoZulLogStat::kSchemaOdlisne});
        EXPECT_EQ(zpravy.texty.value(0),
                  (QStringList{QDir::toNativeSeparators(path), pripad.objekt}));
        EXPECT_EQ(stav->GetFirma(), 0);
    }
    // The message says which data set and which object.
    EXPECT_EQ(platform::tr(CBoZulLogStat::kSchemaOdlisne).count(QStringLiteral("%s")), 2);
}

TEST_F(LoginWizTest, AnOlderDataSetIsUpgradedAfterTheQuestionAndItsCopy)
{
    // The data set was last brought to 9.08; the step to 9.10 changes nothing but the version.
    CBoZulKonverze konverze(*stav);
    SideConnection(path).exec(QStringLiteral("UPDATE STAV_DATABAZE SET verze=908"));
    SideConnection(path).exec(QStringLiteral("UPDATE FIRMA SET verze=910"));
    const auto kopie = [&] {
        return QDir(QFileInfo(path).path()).entryList({QStringLiteral("ZALOHAx*")});
    };
    // No: nothing is copied and nothing changes.
    {
        CBoKLoginWiz ne(data, regData, *stav, zpravy, konverze, 910);
        ne.SetFirma(firma);
        ne.SetJmeno(QStringLiteral("Vedoucí"));
        EXPECT_EQ(ne.Login(), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.otazky, QList<int>{10108});
        EXPECT_TRUE(kopie().isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), 908);
    }
    // Yes: the copy is told, the data set reaches 9.10 and the login goes on.
    zpravy.ids.clear();
    zpravy.texty.clear();
    zpravy.odpoved = true;
    {
        CBoKLoginWiz ano(data, regData, *stav, zpravy, konverze, 910);
        ano.SetFirma(firma);
        ano.SetJmeno(QStringLiteral("Vedoucí"));
        EXPECT_EQ(ano.Login(), CBoKLoginWiz::Vysledek::NoveHeslo);
        // The data set's name, the two versions and the first free number: the archive the
        // clerk's restore reads (a zip archive).
        ASSERT_EQ(kopie(), QStringList{QStringLiteral("ZALOHAxDATA_TEST_908x910_00.ZUW")});
        QFile archiv(QDir(QFileInfo(path).path()).filePath(kopie().first()));
        ASSERT_TRUE(archiv.open(QIODevice::ReadOnly));
        EXPECT_EQ(archiv.read(4), QByteArray("PK\x03\x04"));
        EXPECT_EQ(zpravy.ids.value(0), 5933);
        EXPECT_TRUE(zpravy.texty.value(0).value(0).endsWith(kopie().first()));
        EXPECT_EQ(value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), 910);
    }
    // Marked 7.02, the data set (of today's layout) fails the step to 7.04 at once: the step's
    // triage tells what stopped it, the data set keeps its version and the login refuses it
    // with the failed upgrade's message, the copy kept.
    zpravy.ids.clear();
    zpravy.texty.clear();
    SideConnection(path).exec(QStringLiteral("UPDATE STAV_DATABAZE SET verze=702"));
    CBoKLoginWiz cela(data, regData, *stav, zpravy, konverze, kSchemaVersionProgramu);
    cela.SetFirma(firma);
    cela.SetJmeno(QStringLiteral("Vedoucí"));
    EXPECT_EQ(cela.Login(), CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.ids,
              (QList<int>{5933, CKonverzeAccessDB::kZpravaChyba, CBoZulLogStat::kKonverzeSelhala}));
    EXPECT_EQ(value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), 702);
    EXPECT_EQ(kopie(), (QStringList{QStringLiteral("ZALOHAxDATA_TEST_702x1000_00.ZUW"),
                                    QStringLiteral("ZALOHAxDATA_TEST_908x910_00.ZUW")}));
}

// A firm last opened by release 9.06 is brought along at its first login after the upgrade:
// its data updated, its employees recalculated, and it carries the program's version after.
// Its version 9.06 is kept in the data set's settings while the recalculation is due.
TEST_F(LoginWizTest, AFirmOfAnOlderReleaseIsUpdatedAndRecalculatedAtItsLogin)
{
    prihlasitPoUpgradu(906);
}

// A recalculation left at 9.99 by an earlier login of a 9.06 firm goes on from the kept 9.06
// and clears it when it has run to its end.
TEST_F(LoginWizTest, TheVersionBeforeTheUpgradeIsKeptUntilTheRecalculationEnds)
{
    {
        std::optional<CAoRegKey> klic = regData.OpenDataKey(true);
        ASSERT_TRUE(klic);
        ASSERT_TRUE(klic->writeDword(QStringLiteral("Prepocet od verze %1").arg(firma), 906));
    }
    prihlasitPoUpgradu(999);
}

// A firm last opened by release 9.01 is asked at its first login, in the month-parameters
// dialog over its first month state of 2009 (March), how the compensations during incapacity
// are counted; the clerk picks "Náhrady mimomzdové" for the wage compensation and the reduced
// salary, and the bits 0x02 and 0x08 reach March 2009 and every later month state (0x60 of
// March stays: 0x6A; January 2010 had 0x04 and gets 0x0A); December 2008 is not touched.
TEST_F(LoginWizTest, AFirmOfNineOneIsAskedForTheCategoriesOfTheCompensations)
{
    SideConnection(path).exec(QStringLiteral("UPDATE FIRMA SET verze=901"));
    SideConnection(path).exec(QStringLiteral("INSERT INTO STAV_MES (firma_id, mesic, informace) "
                                             "VALUES (%1, 812, 0), (%1, 903, 96), (%1, 1001, 4)")
                                  .arg(firma));
    CBoZulKonverze konverze(*stav);
    wiz = std::make_unique<CBoKLoginWiz>(data, regData, *stav, zpravy, konverze,
                                         kSchemaVersionProgramu);
    wiz->SetFirma(firma);
    bool zobrazeno = false;
    std::function<void()> odpovedet = [&] {
        auto* dlg = dynamic_cast<CUiKStavMesDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, odpovedet);
            return;
        }
        zobrazeno = true;
        for (const int id : {CUiKStavMesDlg::kIdKategorie1, CUiKStavMesDlg::kIdKategorie3}) {
            auto* combo = qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
            ASSERT_NE(combo, nullptr);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            EXPECT_EQ(combo->currentText(), QStringLiteral("Náhrady mimomzdové"));
        }
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        EXPECT_TRUE(dlg->grab().save(slozka + QStringLiteral("/zulpas-upgrade-kategorie.png")));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    };
    QTimer::singleShot(0, odpovedet);
    prihlasitVedouciho();
    EXPECT_TRUE(zobrazeno);
    const auto informace = [&](int mesic) {
        return value(QStringLiteral("SELECT informace FROM STAV_MES WHERE firma_id=%1 AND "
                                    "mesic=%2")
                         .arg(firma)
                         .arg(mesic))
            .toInt();
    };
    EXPECT_EQ(informace(812), 0);
    EXPECT_EQ(informace(903), 0x6A);
    EXPECT_EQ(informace(1001), 0x0A);
    EXPECT_EQ(
        value(QStringLiteral("SELECT verze FROM FIRMA WHERE ffirma_id=%1").arg(firma)).toInt(),
        1000);
    wiz.reset();
}

TEST_F(LoginWizTest, AFirmWhoseDataAreTooOldOrTooNewIsRefused)
{
    for (const auto& [verze, zprava] : {std::pair{0x30000 | 400, CBoZulLogStat::kPrilisStara},
                                        std::pair{1200, CBoZulLogStat::kNepouzivat}}) {
        SCOPED_TRACE(verze);
        SideConnection(path).exec(QStringLiteral("UPDATE FIRMA SET verze=%1").arg(verze));
        zpravy.ids.clear();
        EXPECT_EQ(login(QStringLiteral("Vedoucí"), QString()), CBoKLoginWiz::Vysledek::Odmitnut);
        EXPECT_EQ(zpravy.ids, QList<int>{zprava});
        EXPECT_EQ(stav->GetFirma(), 0);
    }
}

TEST_F(LoginWizTest, ArchiveClosesTheDataSetAndReloginOpensTheFirmAgain)
{
    prihlasitVedouciho();
    wiz->CloseForArchive();
    EXPECT_EQ(data.GetConnection(), nullptr);
    EXPECT_EQ(stav->GetFirma(), 0);
    // The file is free for the archive: another connection may replace its contents.
    SideConnection(path).exec(QStringLiteral("UPDATE FIRMA SET firnazev='Obnovená'"));
    ASSERT_EQ(wiz->Relogin(1), 1);
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(stav->GetFirmaNazev(), QStringLiteral("Obnovená"));
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), uzivatel);
    EXPECT_TRUE(stav->HasSemafor(CBoCasovyStav::kSemaforLogin));
}

// The server kind through the driver manager and the SQLite3 ODBC driver: the login's session
// lock is a row there, given back for an archive and taken again by the relogin.
TEST_F(LoginWizTest, ServerKindLogsInThroughOdbcAndHandsBackItsSessionLock)
{
    OdbcDataSource odbc(folder, path);
    regData.SetDatabaseProvider(10);
    regData.SetDatabaseDSN(odbc.dsn());
    prihlasitVedouciho();
    EXPECT_EQ(stav->GetFirma(), firma);
    const QString zamek = QStringLiteral("SELECT semaf_flag FROM STAV_SEMAFOR WHERE "
                                         "uzivatel_id=%1 AND semaf_type=10")
                              .arg(uzivatel);
    EXPECT_EQ(value(zamek).toInt(), 1);
    wiz->CloseForArchive();
    EXPECT_EQ(value(zamek).toInt(), 0);
    ASSERT_EQ(wiz->Relogin(0), 1);
    EXPECT_EQ(value(zamek).toInt(), 1);

    wiz->CloseForArchive();
    stav->ResetBezFirmy();
    zpravy.ids.clear();
    EXPECT_EQ(login(QStringLiteral("Vedoucí"), QStringLiteral("Tajne")),
              CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.ids, QList<int>{CBoKLoginWiz::kSpatneHeslo});
    EXPECT_EQ(value(zamek).toInt(), 0);
}

// A second run of the program on the server kind (session 102) beside the fixture's (101),
// whose live sessions are both listed in ZIVE_RELACE.
struct DruhyServerovyBeh
{
    DruhyServerovyBeh(OdbcDataSource& odbc, qint32 firma, CBoLoginZpravy& zpravy,
                      CBoZulUpgrade& upgrade, int verze)
    {
        sada.SetDataNazev(QStringLiteral("DATA_TEST"));
        EXPECT_TRUE(sada.Load());
        sada.SetDatabaseProvider(10);
        sada.SetDatabaseDSN(odbc.dsn());
        data.relace = 102;
        data.ziveRelace = true;
        data.SetSettings(&sada);
        stav.ResetBezFirmy();
        wiz = std::make_unique<CBoKLoginWiz>(data, sada, stav, zpravy, upgrade, verze);
        wiz->SetFirma(firma);
    }
    CBoKLoginWiz::Vysledek prihlasit()
    {
        wiz->SetJmeno(QStringLiteral("Vedoucí"));
        wiz->SetHeslo(QStringLiteral("tajne"));
        return wiz->Login();
    }

    CAoZulRegData sada{QStringLiteral("ZULPAS")};
    LoginServerData data;
    StavProgramu stav{&data};
    std::unique_ptr<CBoKLoginWiz> wiz;
};

// On the server kind a second run of a logged-in user is told where the user works and is
// refused, the first run's hold intact, unless the clerk confirms that nobody works as the
// user: then the user's locks are freed and the second run logs in.
TEST_F(LoginWizTest, ServerKindRefusesASecondRunOfTheUserUntilItsLocksAreFreed)
{
    OdbcDataSource odbc(folder, path);
    prihlasitNaServeru(odbc, QStringLiteral("(101), (102)"));
    const QString zamek = QStringLiteral("SELECT semaf_flag || '/' || server_sid FROM STAV_SEMAFOR "
                                         "WHERE uzivatel_id=%1 AND semaf_type=10")
                              .arg(uzivatel);
    ASSERT_EQ(value(zamek).toString(), QStringLiteral("1/101"));

    DruhyServerovyBeh druhy(odbc, firma, zpravy, upgrade, kSchemaVersionProgramu);
    zpravy.odpoved = false;
    EXPECT_EQ(druhy.prihlasit(), CBoKLoginWiz::Vysledek::Odmitnut);
    EXPECT_EQ(zpravy.ids, QList<int>{CBoKLoginWiz::kUzivatelPrihlasen});
    EXPECT_EQ(zpravy.texty.value(0), QStringList{QStringLiteral(" (stanice 101)")});
    EXPECT_EQ(zpravy.otazky, QList<int>{CBoKLoginWiz::kDotazOdblokovat});
    EXPECT_EQ(druhy.stav.GetFirma(), 0);
    EXPECT_EQ(value(zamek).toString(), QStringLiteral("1/101")) << "the first run's hold";

    zpravy.odpoved = true;
    EXPECT_EQ(druhy.prihlasit(), CBoKLoginWiz::Vysledek::Prihlasen);
    EXPECT_EQ(druhy.stav.GetFirma(), firma);
    EXPECT_EQ(value(zamek).toString(), QStringLiteral("1/102"));
}

// A run that ended without logging out (its session gone) holds nothing back: the next login
// frees its rows, and its exclusive hold of the firm too, since its holder is no longer logged
// in; nothing is asked.
TEST_F(LoginWizTest, ServerKindFreesTheLocksOfARunThatCrashed)
{
    OdbcDataSource odbc(folder, path);
    prihlasitNaServeru(odbc, QStringLiteral("(102)"));
    // The first run holds the firm alone, a hold that names no session, and its session ends.
    SideConnection(path).exec(QStringLiteral("UPDATE STAV_SEMAFOR SET semaf_flag=1 WHERE "
                                             "uzivatel_id=%1 AND semaf_type=100")
                                  .arg(uzivatel));
    const QString zamek = QStringLiteral("SELECT semaf_flag || '/' || server_sid FROM STAV_SEMAFOR "
                                         "WHERE uzivatel_id=%1 AND semaf_type=%2")
                              .arg(uzivatel);
    ASSERT_EQ(value(zamek.arg(10)).toString(), QStringLiteral("1/101"));

    DruhyServerovyBeh druhy(odbc, firma, zpravy, upgrade, kSchemaVersionProgramu);
    zpravy.ids.clear();
    EXPECT_EQ(druhy.prihlasit(), CBoKLoginWiz::Vysledek::Prihlasen);
    EXPECT_TRUE(zpravy.ids.isEmpty());
    EXPECT_TRUE(zpravy.otazky.isEmpty());
    EXPECT_EQ(value(zamek.arg(10)).toString(), QStringLiteral("1/102"));
    EXPECT_EQ(value(zamek.arg(100)).toString(), QStringLiteral("0/0"));
}

TEST_F(LoginWizTest, OnlyAnAdministratorInsertsFirmsAndUsersAndChangesRights)
{
    prihlasitVedouciho();
    CBoZulSprava sprava(data, *stav);
    CDaoZulpasData::NovyUzivatel ucetni;
    ucetni.firma = firma;
    ucetni.jmeno = QStringLiteral("Novák");
    ucetni.funkce = 0x02;
    qint32 novak = 0;
    ASSERT_EQ(sprava.NovyUzivatel(ucetni, novak), 0);
    ASSERT_NE(novak, 0);
    qint32 dalsiFirma = 0;
    ASSERT_EQ(sprava.NovaFirma(QStringLiteral("Druhá"), {}, 1000, 2, dalsiFirma), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT firnazev FROM FIRMA WHERE ffirma_id=%1").arg(dalsiFirma))
                  .toString(),
              QStringLiteral("Druhá"));
    // The administrator cannot delete itself.
    EXPECT_EQ(sprava.SmazatUzivatele(uzivatel), CBoZulSprava::kPristupOdepren);

    // The clerk logs in and may not administer anything.
    stav->ResetBezFirmy();
    ASSERT_EQ(login(QStringLiteral("Novák"), QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
    ASSERT_EQ(wiz->ZmenitHeslo(QStringLiteral("heslo1")), CBoKLoginWiz::Vysledek::Prihlasen);
    // A clerk of own departments sees only the units it owns.
    EXPECT_EQ(data.GetOmezeniUtvar(), novak);
    const QString users = QStringLiteral("SELECT COUNT(*) FROM UZIVATEL");
    const QString firms = QStringLiteral("SELECT COUNT(*) FROM FIRMA");
    const int pocetUzivatelu = value(users).toInt();
    const int pocetFirem = value(firms).toInt();
    qint32 id = -1;
    EXPECT_EQ(sprava.NovyUzivatel(ucetni, id), CBoZulSprava::kPristupOdepren);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(sprava.NovaFirma(QStringLiteral("Třetí"), {}, 1000, 3, id),
              CBoZulSprava::kPristupOdepren);
    EXPECT_EQ(sprava.UlozitPrava(novak, 0xFF, 0, 0, 0, 0), CBoZulSprava::kPristupOdepren);
    EXPECT_EQ(sprava.SmazatUzivatele(uzivatel), CBoZulSprava::kPristupOdepren);
    EXPECT_EQ(value(users).toInt(), pocetUzivatelu);
    EXPECT_EQ(value(firms).toInt(), pocetFirem);
    EXPECT_EQ(
        value(QStringLiteral("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=%1").arg(novak))
            .toInt(),
        0x02);
}

// The name a user's filings carry is his own to enter: a clerk without the administrator's
// rights stores his first name and surname, not another user's, and his next login reads them.
TEST_F(LoginWizTest, AUserStoresHisOwnNameButNotAnothersWithoutAdministratorRights)
{
    prihlasitVedouciho();
    CBoZulSprava sprava(data, *stav);
    const qint32 novak = novyUcetni(sprava, QStringLiteral("novak"));
    ASSERT_NE(novak, 0);
    stav->ResetBezFirmy();
    ASSERT_EQ(login(QStringLiteral("novak"), QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
    ASSERT_EQ(wiz->ZmenitHeslo(QStringLiteral("heslo1")), CBoKLoginWiz::Vysledek::Prihlasen);
    // Known by his login name only, he is named by no one's name.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetCeleJmeno(), QString());

    const QString radek =
        QStringLiteral("SELECT coalesce(pjmeno,'') || '|' || coalesce(prijmeni,'') || '|' || "
                       "coalesce(uplne_jmeno,'') FROM UZIVATEL WHERE uuzivatel_id=%1");
    EXPECT_EQ(sprava.UlozitJmenoUzivatele(uzivatel, QStringLiteral("Eva"), QStringLiteral("X")),
              CBoZulSprava::kPristupOdepren);
    EXPECT_EQ(value(radek.arg(uzivatel)).toString(), QStringLiteral("||"));
    EXPECT_EQ(
        sprava.UlozitJmenoUzivatele(novak, QStringLiteral(" Petr "), QString::fromUtf8("Novák ")),
        CBoZulSprava::kPristupPlny);
    EXPECT_EQ(value(radek.arg(novak)).toString(), QString::fromUtf8("Petr|Novák|Petr Novák"));

    stav->ResetBezFirmy();
    ASSERT_EQ(login(QStringLiteral("novak"), QStringLiteral("heslo1")),
              CBoKLoginWiz::Vysledek::Prihlasen);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetCeleJmeno(),
              QString::fromUtf8("Petr Novák"));
}

} // namespace

namespace {

TEST_F(LoginWizTest, AUserOfAnotherLanguageGetsTheComponentTextsInIt)
{
    prihlasitVedouciho();
    {
        CDaoScopeGuard scope(data.GetTransScope());
        data.InsertPopisSlozka(firma, 1000, CDaoPopisSlozkaHodnoty{},
                               {1, QStringLiteral("M1000"), QStringLiteral("Vlastní plat"),
                                QStringLiteral("VP"), QChar(u'V')});
        scope.Commit();
    }
    const QString nemecky =
        QStringLiteral("SELECT COUNT(*) FROM POPIS_SLOZKA_T WHERE firma_id=%1 AND jazyk=3")
            .arg(firma);
    CBoZulSprava sprava(data, *stav, &zpravy);
    CDaoZulpasData::NovyUzivatel uzivatel;
    uzivatel.firma = firma;
    uzivatel.jmeno = QStringLiteral("Müller");
    uzivatel.jazyk = 3;
    qint32 id = 0;
    // The firm has no German texts yet: they are made without a question.
    ASSERT_EQ(sprava.NovyUzivatel(uzivatel, id), 0);
    EXPECT_NE(id, 0);
    EXPECT_TRUE(zpravy.otazky.isEmpty());
    EXPECT_EQ(value(nemecky).toInt(), 1);

    // Now it has some: the next German user asks before they are refreshed.
    SideConnection(path).exec("UPDATE POPIS_SLOZKA_T SET nazev='upraveno' WHERE jazyk=3");
    uzivatel.jmeno = QStringLiteral("Schmidt");
    ASSERT_EQ(sprava.NovyUzivatel(uzivatel, id), 0);
    EXPECT_EQ(zpravy.otazky, QList<int>{10202});
    EXPECT_EQ(value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE jazyk=3")).toString(),
              QStringLiteral("upraveno"));
    zpravy.odpoved = true;
    uzivatel.jmeno = QStringLiteral("Weber");
    ASSERT_EQ(sprava.NovyUzivatel(uzivatel, id), 0);
    EXPECT_EQ(zpravy.otazky.size(), 2);
    // A built-in code takes the language's text (the program's own without a German table).
    EXPECT_EQ(value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE jazyk=3")).toString(),
              QStringLiteral("Základní plat"));
}

} // namespace

namespace {

TEST_F(LoginWizTest, OpeningTheFirmCachesItsCostObjectsForTheNamesPrintedFromTheCache)
{
    // Cost centres stored by an earlier run; nothing of this run looks them up.
    const auto pridat = [&](const QString& nazev) {
        SideConnection(path).exec(QStringLiteral("INSERT INTO STRED_CINZAK (firma_id, druh, nazev) "
                                                 "VALUES (%1, 100, '%2')")
                                      .arg(firma)
                                      .arg(nazev));
        return value(QStringLiteral("SELECT strcinzak_id FROM STRED_CINZAK WHERE nazev='%1'")
                         .arg(nazev))
            .toInt();
    };
    const qint32 dilna = pridat(QStringLiteral("Dílna"));
    ASSERT_NE(dilna, 0);
    prihlasitVedouciho();
    EXPECT_EQ(data.GetStredText(dilna), QStringLiteral("Dílna"));
    // One another workstation adds is named once the firm is read again.
    const qint32 sklad = pridat(QStringLiteral("Sklad"));
    EXPECT_TRUE(data.GetStredText(sklad).isEmpty());
    EXPECT_EQ(ReloadCasovyStav(data, *stav), 0);
    EXPECT_EQ(data.GetStredText(sklad), QStringLiteral("Sklad"));
    EXPECT_EQ(data.GetStredText(dilna), QStringLiteral("Dílna"));
}

// The period state answers for a unit (its country, its group, whether the user may see it)
// from the unit cache alone, and the division names printed come from theirs.
TEST_F(LoginWizTest, OpeningTheFirmCachesItsUnitsAndDivisionsForThePeriodStatesAnswers)
{
    CBoZulSprava sprava(data, *stav);
    ASSERT_EQ(ReopenDatabase(&data, false), 1);
    const qint32 ucetni = novyUcetni(sprava, QStringLiteral("Účetní"));
    ASSERT_NE(ucetni, 0);
    data.CloseDatabase();
    data.Close();
    // Stored by an earlier run: one unit abroad (country 3) settled in the preliminary term,
    // whose clerk is the head, one of the clerk's own at home, and a division.
    SideConnection(path).exec(
        QStringLiteral("INSERT INTO UTVAR (firma_id, utvnazev, ucetni_kod, uzivatel_id, vyuctgr, "
                       "zeme_cislo, druh_zar) VALUES (%1, 'Pobočka', '100', %2, 1, 3, 0), "
                       "(%1, 'Sklad', '200', %3, 0, 1, 0)")
            .arg(firma)
            .arg(uzivatel)
            .arg(ucetni));
    SideConnection(path).exec(QStringLiteral("INSERT INTO DIVIZE_STRED (firma_id, diviznazev, "
                                             "ucetni_kod, druh_zar) VALUES (%1, 'Výroba', "
                                             "'900', 0)")
                                  .arg(firma));
    const auto id = [&](const char* sql) { return value(QString::fromUtf8(sql)).toInt(); };
    const qint32 pobocka = id("SELECT uutvar_id FROM UTVAR WHERE utvnazev='Pobočka'");
    const qint32 sklad = id("SELECT uutvar_id FROM UTVAR WHERE utvnazev='Sklad'");
    const qint32 vyroba = id("SELECT ddivize_id FROM DIVIZE_STRED WHERE diviznazev='Výroba'");

    prihlasitVedouciho();
    // The country list refuses to delete country 3, which a unit names.
    EXPECT_FALSE(stav->IsZemeBezUtvaru(3));
    EXPECT_TRUE(stav->IsZemeBezUtvaru(4));
    EXPECT_TRUE(stav->IsUtvarSkupina1(pobocka));
    EXPECT_FALSE(stav->IsUtvarSkupina1(sklad));
    EXPECT_EQ(data.GetDivizeText(vyroba), QStringLiteral("Výroba"));
    EXPECT_EQ(data.GetUtvarText(sklad), QStringLiteral("Sklad"));
    wiz.reset();

    // The clerk kept to his own units: the cache marks them by his filter, set before it.
    stav->ResetBezFirmy();
    wiz = std::make_unique<CBoKLoginWiz>(data, regData, *stav, zpravy, upgrade,
                                         kSchemaVersionProgramu);
    wiz->SetFirma(firma);
    ASSERT_EQ(login(QStringLiteral("Účetní"), QString()), CBoKLoginWiz::Vysledek::NoveHeslo);
    ASSERT_EQ(wiz->ZmenitHeslo(QStringLiteral("moje")), CBoKLoginWiz::Vysledek::Prihlasen);
    EXPECT_EQ(data.GetOmezeniUtvar(), ucetni);
    ASSERT_NE(data.FindUtvar(sklad), nullptr);
    ASSERT_NE(data.FindUtvar(pobocka), nullptr);
    EXPECT_EQ(data.FindUtvar(sklad)->pristupny, 1);
    EXPECT_EQ(data.FindUtvar(pobocka)->pristupny, 0);
}

TEST_F(LoginWizTest, ReloadReadsTheFirmAgainAndKeepsItsLock)
{
    prihlasitVedouciho();
    EXPECT_EQ(wiz->GetFazeZpracovani(), 0);
    SideConnection(path).exec(
        QStringLiteral("UPDATE FIRMA SET firnazev='Nová' WHERE ffirma_id=%1").arg(firma));
    SideConnection(path).exec(QStringLiteral("UPDATE UZIVATEL SET uzivfunkce=7 WHERE "
                                             "uuzivatel_id=%1")
                                  .arg(uzivatel));
    EXPECT_EQ(ReloadCasovyStav(data, *stav), 0);
    EXPECT_EQ(stav->GetFirmaNazev(), QStringLiteral("Nová"));
    EXPECT_EQ(stav->GetUzivatelRef().GetPrava(), 7);
    EXPECT_TRUE(stav->HasSemafor(CBoCasovyStav::kSemaforLogin));
    stav->ResetBezFirmy();
    EXPECT_EQ(ReloadCasovyStav(data, *stav), 0);
    EXPECT_EQ(stav->GetFirma(), 0);
}

} // namespace
