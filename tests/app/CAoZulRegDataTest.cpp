/*
 * Checks the settings of a data set, the stored form of user passwords, the administration's work
 * on users, firms and report access, and the compacting of a database file. The settings tests
 * point the settings store at a temporary folder and read back through a new object what another
 * one saved. The user tests build a new database for each test, change it through the data layer
 * and look at the result through a separate connection. Many of them end by checking that the
 * handler recorded no error.
 */
#include "app/CAoZulRegData.h"

#include "common/CAoROPOParam.h"
#include "common/CItemSink.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "db/TestCasovyStav.h"
#include "db/recordsets/NewDataSet.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ZulRegDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the first CAoZulRegData is used, so that its reads and writes land in
        // this test's own folder.
        qputenv(platform::SettingsStore::kRootVariable, folder.path().toUtf8());
    }
    // Each call gives an object that has loaded nothing, so values it shows after Load come from
    // the store and not from the memory of the object that saved them.
    CAoZulRegData novy() const
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("C:\\Data\\Firma_A"));
        return reg;
    }
    TempFolder folder;
};

TEST_F(ZulRegDataTest, ValuesWrittenAreReadBackAndAMissingDataSetKeepsTheDefaults)
{
    CAoZulRegData prazdny = novy();
    EXPECT_FALSE(prazdny.Load());
    EXPECT_EQ(prazdny.GetDatabaseProvider(), 1);
    EXPECT_EQ(prazdny.GetDatabaseExclusive(), 1);
    EXPECT_EQ(prazdny.GetDatabaseUser(), QStringLiteral("zulpas"));
    EXPECT_EQ(prazdny.GetDatabaseOwner(), QStringLiteral("zukomar"));
    EXPECT_EQ(prazdny.GetExportUMUvozovky(), QStringLiteral("\""));
    EXPECT_EQ(prazdny.GetSystemDBShared(), -1);
    // Without the right to write the registry nothing is written.
    EXPECT_FALSE(prazdny.Save(false));
    // A new object still finds nothing to load, which shows that the refused Save left no key
    // behind.
    EXPECT_FALSE(novy().Load());

    CAoZulRegData reg = novy();
    reg.SetDatabaseProvider(10);
    reg.SetDatabaseExclusive(0);
    reg.SetDatabaseName(QStringLiteral("zulpas"));
    reg.SetDatabaseDSN(QStringLiteral("ZULPAS_SQL"));
    reg.SetDatabaseServer(QStringLiteral("server1"));
    reg.SetDatabaseUser(QStringLiteral("mzdy"));
    reg.SetDatabasePsw(QStringLiteral("A1B2C3"));
    reg.SetSystemDB(QStringLiteral("C:\\Data\\zulpasw.mdw"));
    reg.SetTiskoveSoubory(QStringLiteral("C:\\Tisk"));
    ASSERT_TRUE(reg.Save(true));

    CAoZulRegData cteni = novy();
    ASSERT_TRUE(cteni.Load());
    EXPECT_EQ(cteni.GetDatabaseProvider(), 10);
    EXPECT_EQ(cteni.GetDatabaseExclusive(), 0);
    EXPECT_EQ(cteni.GetDatabaseName(), QStringLiteral("zulpas"));
    EXPECT_EQ(cteni.GetDatabaseDSN(), QStringLiteral("ZULPAS_SQL"));
    EXPECT_EQ(cteni.GetDatabaseServer(), QStringLiteral("server1"));
    EXPECT_EQ(cteni.GetDatabaseUser(), QStringLiteral("mzdy"));
    EXPECT_EQ(cteni.GetDatabasePsw(), QStringLiteral("A1B2C3"));
    // The owner was never set on the saved object, so the default has to survive the save and the
    // load.
    EXPECT_EQ(cteni.GetDatabaseOwner(), QStringLiteral("zukomar"));
    EXPECT_EQ(cteni.GetSystemDB(), QStringLiteral("C:\\Data\\zulpasw.mdw"));
    // The folder was set as C:\Tisk, without the closing backslash; it comes back with one.
    EXPECT_EQ(cteni.GetTiskoveSoubory(), QStringLiteral("C:\\Tisk\\"));
    // The key ends with the program's name and the last folder of the data set's path in capitals:
    // C:\Data\Firma_A gives FIRMA_A.
    EXPECT_TRUE(cteni.GetCestaKlice().endsWith(QStringLiteral("\\ZULPAS\\FIRMA_A")));
}

TEST_F(ZulRegDataTest, ThePayRunBatchIsReadAndNeverWritten)
{
    CAoZulRegData reg = novy();
    // The save creates the data set's key, so the Load below succeeds although the batch value is
    // absent.
    ASSERT_TRUE(reg.Save(true));
    // The program itself keeps no value: the default.
    CAoZulRegData bezHodnoty = novy();
    ASSERT_TRUE(bezHodnoty.Load());
    EXPECT_EQ(bezHodnoty.GetDavkaVyuctovani(), 100);
    // The fallback 12345 comes back only if the value does not exist; a default written by Save
    // would show as 100.
    EXPECT_EQ(reg.OpenDataKey(false)->readDword(QStringLiteral("Pay Run Batch"), 12345), 12345u);

    // What the administrator set, a batch of nothing and one beyond reason.
    const std::pair<quint32, qint32> pripady[] = {{7, 7}, {1, 1}, {0, 100}, {4000000000u, 100}};
    // 7 and 1 are taken as they are; 0 and 4000000000 give the default 100. The last does not fit
    // a qint32, whose top is 2147483647, and a plain conversion would make it negative.
    for (const auto& [ulozeno, davka] : pripady) {
        SCOPED_TRACE(ulozeno);
        ASSERT_TRUE(reg.OpenDataKey(true)->writeDword(QStringLiteral("Pay Run Batch"), ulozeno));
        CAoZulRegData cteni = novy();
        ASSERT_TRUE(cteni.Load());
        EXPECT_EQ(cteni.GetDavkaVyuctovani(), davka);
        // Saving the data set's settings leaves the value alone.
        ASSERT_TRUE(cteni.Save(true));
        // The raw value is compared, not the one the getter gives: after a stored 0 the getter
        // says 100, yet 0 must still be in the store.
        EXPECT_EQ(reg.OpenDataKey(false)->readDword(QStringLiteral("Pay Run Batch"), 0), ulozeno);
    }
}

TEST_F(ZulRegDataTest, TheQueryRowLimitIsReadAndNeverWritten)
{
    CAoZulRegData reg = novy();
    ASSERT_TRUE(reg.Save(true));
    CAoZulRegData bezHodnoty = novy();
    ASSERT_TRUE(bezHodnoty.Load());
    EXPECT_EQ(bezHodnoty.GetDotazRadky(), 100000);
    // The same rule as for the batch, with 100000 as the default: 500 is kept, while 0 and
    // 4000000000 fall back.
    const std::pair<quint32, qint32> pripady[] = {{500, 500}, {0, 100000}, {4000000000u, 100000}};
    for (const auto& [ulozeno, radky] : pripady) {
        SCOPED_TRACE(ulozeno);
        ASSERT_TRUE(reg.OpenDataKey(true)->writeDword(QStringLiteral("Query Row Limit"), ulozeno));
        CAoZulRegData cteni = novy();
        ASSERT_TRUE(cteni.Load());
        EXPECT_EQ(cteni.GetDotazRadky(), radky);
        ASSERT_TRUE(cteni.Save(true));
        EXPECT_EQ(reg.OpenDataKey(false)->readDword(QStringLiteral("Query Row Limit"), 0), ulozeno);
    }
}

TEST(ZulHesloTest, OnlyTheRightPasswordMatchesAndEmptyOrForeignStoredFormsMustBeReplaced)
{
    const QString ulozene = CBoHesloUzivatele::Vytvorit(QStringLiteral("Heslo1"));
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("Heslo1"), ulozene));
    // One differs only in case, one is a beginning of the right password, and one is empty.
    for (const QString& spatne : {QStringLiteral("heslo1"), QStringLiteral("Heslo"), QString()})
        EXPECT_FALSE(CBoHesloUzivatele::Overit(spatne, ulozene));
    // Two users with one password store different forms (their salts differ).
    EXPECT_NE(CBoHesloUzivatele::Vytvorit(QStringLiteral("Heslo1")), ulozene);
    EXPECT_FALSE(CBoHesloUzivatele::JeNutneZmenit(ulozene));
    // An empty password gives a stored form too, but one that has to be replaced.
    EXPECT_TRUE(CBoHesloUzivatele::JeNutneZmenit(CBoHesloUzivatele::Vytvorit(QString())));
    // A stored text that is no hash (an old enciphered or a plain password) never matches.
    for (const QString& cizi : {QString(), QStringLiteral("Heslo1"), QStringLiteral("A1B2C3")}) {
        // The stored text is offered as its own password, so a plain comparison of the two would
        // wrongly match, even for two empty texts.
        EXPECT_FALSE(CBoHesloUzivatele::Overit(cizi, cizi));
        EXPECT_TRUE(CBoHesloUzivatele::JeNutneZmenit(cizi));
    }
}

// The users of a data set made by the schema, as the administration changes them.
class ZulUzivateleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(path);
        // The rights are bits: 4 for vedouci, 2 for novak and svoboda, 32 for referent. User 21
        // belongs to firm 2 and holds 4 and 2 together, so a query that forgets the firm counts or
        // lists one too many.
        SideConnection(path).exec(
            "INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
            "(1, 11, 'vedouci', 4), (1, 12, 'novak', 2), (1, 13, 'svoboda', 2), "
            "(1, 14, 'referent', 32), (2, 21, 'jiny', 6)");
        SideConnection(path).exec("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, "
                                  "personal_id, prohlizet_id, omezproh_id) VALUES "
                                  "(1, 1, 'Dílna', 12, 12, 13)");
        settings.name = path;
        // The settings name the database file, so they are handed over before the workspace and
        // the database are opened.
        data.SetSettings(&settings);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
    }
    // Opens its own connection for each query, so it sees what is in the file and not what the
    // data layer keeps in memory.
    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }

    // The order of the members matters: path is made from folder, and data refers into the object
    // celek owns. Members are destroyed in reverse, so the data layer goes before the settings it
    // was given and before the folder.
    RecordingHandler handler;
    TempFolder folder;
    QString path = folder.file(QStringLiteral("zulpas.db"));
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

TEST_F(ZulUzivateleTest, RightsQueriesAndChangesKeepToTheFirm)
{
    EXPECT_EQ(data.CountUzivateleRights(1, 0x02), 2);
    // One bit of the mask is enough: vedouci has 0x04 and referent 0x20, and nobody has both.
    EXPECT_EQ(data.CountUzivateleRights(1, 0x04 | 0x20), 2);
    std::vector<qint32> ids;
    data.LoadUzivatelIds(1, ids);
    EXPECT_EQ(ids, (std::vector<qint32>{11, 12, 13, 14}));

    // An exact name among the clerks, else the first clerk with its name.
    QString jmeno = QStringLiteral("svoboda");
    EXPECT_EQ(data.FindUzivatelIdByName(1, jmeno), 13);
    jmeno = QStringLiteral("vedouci");
    // vedouci exists but lacks the clerk's bit 2, so the first clerk, 12, is returned and the name
    // passed in is overwritten with novak.
    EXPECT_EQ(data.FindUzivatelIdByName(1, jmeno), 12);
    EXPECT_EQ(jmeno, QStringLiteral("novak"));
    jmeno.clear();
    // Firm 3 has no users, so there is no clerk to fall back on and the answer is 0.
    EXPECT_EQ(data.FindUzivatelIdByName(3, jmeno), 0);

    data.SetVedouciRights(1, 0x02);
    // The bit is added to the rights already held, 4 | 2 = 6. User 14, without bit 4, keeps 32.
    EXPECT_EQ(value("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=11").toInt(), 6);
    EXPECT_EQ(value("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=21").toInt(), 6);
    EXPECT_EQ(value("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=14").toInt(), 32);

    data.SaveUzivatelPrava(1, 12, 0x0A, 1, 2, 3, 4);
    // 0x0A is stored as 10, and the four numbers after it go to the two uzivfunkce and the two
    // uzivfuncfg columns, in the order of the arguments.
    EXPECT_EQ(value("SELECT uzivfunkce || ',' || uzivfunkce_omez || ',' || uzivfunkce_edit || ',' "
                    "|| uzivfuncfg_omez || ',' || uzivfuncfg_edit FROM UZIVATEL WHERE "
                    "uuzivatel_id=12")
                  .toString(),
              QStringLiteral("10,1,2,3,4"));

    // The text is stored exactly as given; turning a password into its stored form is left to the
    // caller.
    data.SetUzivatelHeslo(1, 13, QStringLiteral("pbkdf2-sha256$1$00$00"));
    EXPECT_EQ(data.GetUzivatelHeslo(1, 13), QStringLiteral("pbkdf2-sha256$1$00$00"));
    QString heslo;
    EXPECT_EQ(data.FindUzivatelLogin(1, QStringLiteral("svoboda"), heslo), 13);
    EXPECT_EQ(heslo, QStringLiteral("pbkdf2-sha256$1$00$00"));
    EXPECT_EQ(data.FindUzivatelLogin(2, QStringLiteral("svoboda"), heslo), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ZulUzivateleTest, DeletingAUserFreesTheUnitsItOwnedAndItsRows)
{
    // Report results of the user, of another user of the firm and of the same user id in
    // another firm, in work tables of payments, recapitulations, messages and record sheets.
    const QStringList pracovni{QStringLiteral("ZSEST_PLATBY_CR"), QStringLiteral("ZSEST_REKAPIT"),
                               QStringLiteral("ZSEST_VYUCT_ZMENY"),
                               QStringLiteral("ZSEST_MLPRACOV"), QStringLiteral("ZSEST_UZIV_SEST")};
    // Each table gets two rows of the user to be deleted and one row each that differs from him in
    // the user or in the firm.
    for (const QString& tabulka : pracovni)
        SideConnection(path).exec(
            QStringLiteral("INSERT INTO %1 (firma_id, uzivatel_id) VALUES (1, 12), (1, 12), "
                           "(1, 13), (2, 12)")
                .arg(tabulka));
    data.DeleteUzivatel(1, 12);
    for (const QString& tabulka : pracovni) {
        SCOPED_TRACE(tabulka.toStdString());
        // The inner ORDER BY puts firm 1 ahead of firm 2 in the joined text. Both 1/12 rows are
        // gone; 1/13 and 2/12 stay.
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(firma_id || '/' || uzivatel_id) "
                                       "FROM (SELECT * FROM %1 ORDER BY firma_id)")
                            .arg(tabulka))
                      .toString(),
                  QStringLiteral("1/13,2/12"));
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM UZIVATEL WHERE firma_id=1").toInt(), 3);
    // The unit itself is kept. Its two references to user 12 become null, while the third, to user
    // 13, is untouched.
    EXPECT_TRUE(value("SELECT personal_id FROM UTVAR").isNull());
    EXPECT_TRUE(value("SELECT prohlizet_id FROM UTVAR").isNull());
    EXPECT_EQ(value("SELECT omezproh_id FROM UTVAR").toInt(), 13);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ZulUzivateleTest, TheUnitOwnerFilterFollowsTheRightsByte)
{
    // A rights byte and the owner the filter should then hold for user 12; 0 means no filter.
    struct Pripad
    {
        quint8 funkce;
        qint32 omezeni;
    };
    // In these cases 0x04 lifts the filter whatever else is set. Without it, the filter holds when
    // just one of 0x02 and 0x40 is set: 0x02 and 0x41 give 12, but 0x42 gives 0. With neither of
    // them, as in 0x10 or 0x01, there is none.
    for (const Pripad& p : {Pripad{0x04, 0}, Pripad{0x06, 0}, Pripad{0x02, 12}, Pripad{0x42, 0},
                            Pripad{0x41, 12}, Pripad{0x48, 12}, Pripad{0x60, 12}, Pripad{0x50, 12},
                            Pripad{0x10, 0}, Pripad{0x01, 0}, Pripad{0x00, 0}, Pripad{0x44, 0}}) {
        SCOPED_TRACE(int(p.funkce));
        // One data object serves all the cases, so each call must also clear the filter left by
        // the one before, as when 0x42 follows 0x02.
        data.SetOmezeniUtvar(p.funkce, 12);
        EXPECT_EQ(data.GetOmezeniUtvar(), p.omezeni);
    }
}

// Stands in for a combo box and keeps each item as text=code, so one comparison checks names, ids
// and order.
struct ZulSeznam : CItemSink
{
    int AddItem(const QString& text, quint32 code) override
    {
        polozky.append(QStringLiteral("%1=%2").arg(text).arg(code));
        return 1;
    }
    void ResetContent() override { polozky.clear(); }
    QStringList polozky;
};

TEST_F(ZulUzivateleTest, UserListsPickByRights)
{
    ZulSeznam seznam;
    // novak and svoboda hold 2 out of the bits 0x06. vedouci holds 4 and referent neither, and
    // both are left out.
    EXPECT_EQ(data.FillComboUzivatelFunkce(&seznam, 1, 0x06, 0x02), 2);
    EXPECT_EQ(seznam.polozky, QStringList({"novak=12", "svoboda=13"}));
    // With two clerks the administrators are not offered as unit owners.
    seznam.polozky.clear();
    EXPECT_EQ(data.FillComboUzivatelUtvaru(&seznam, 1), 2);
    EXPECT_EQ(seznam.polozky, QStringList({"novak=12", "svoboda=13"}));
    // Taking the rights from svoboda leaves a single clerk, and now vedouci is offered beside
    // novak.
    SideConnection(path).exec("UPDATE UZIVATEL SET uzivfunkce=0 WHERE uuzivatel_id=13");
    seznam.polozky.clear();
    EXPECT_EQ(data.FillComboUzivatelUtvaru(&seznam, 1), 2);
    EXPECT_EQ(seznam.polozky, QStringList({"vedouci=11", "novak=12"}));
}

TEST_F(ZulUzivateleTest, FirmTextsAndBudgetAreStoredAndAMissingFirmLeavesThemAlone)
{
    const qint32 firma = data.InsertFirma(QStringLiteral("Pila"), QStringLiteral("B 7"), 1000, 4);
    ASSERT_NE(firma, 0);
    data.SaveFirma(firma, QStringLiteral("Pila s.r.o."), QStringLiteral("B 8"), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT firnazev || '|' || zap_obchrej || '|' || cislo_prac "
                                   "FROM FIRMA WHERE ffirma_id=%1")
                        .arg(firma))
                  .toString(),
              QStringLiteral("Pila s.r.o.|B 8|5"));
    CAoROPOParam rozpocet;
    rozpocet.m_sKapitola = QStringLiteral("K1");
    rozpocet.m_sAkce = QStringLiteral("A9");
    data.SaveFirmaRozpocet(firma, rozpocet);
    CAoROPOParam cteni;
    // A leftover value that the load has to replace, since the stored budget never set this field.
    cteni.m_sPolozka = QStringLiteral("x");
    EXPECT_EQ(data.LoadFirmaRozpocet(firma, cteni), 1);
    EXPECT_EQ(cteni, rozpocet);
    CAoROPOParam beze = rozpocet;
    // No firm has this id: the answer is 0 and the budget passed in keeps its content.
    EXPECT_EQ(data.LoadFirmaRozpocet(firma + 100, beze), 0);
    EXPECT_EQ(beze, rozpocet);
    SideConnection(path).exec(
        QStringLiteral("UPDATE FIRMA SET sest_textoou='OÚ' WHERE ffirma_id=%1").arg(firma));
    QString text = QStringLiteral("dosud");
    data.LoadSestTextFirmy(firma + 100, text);
    EXPECT_EQ(text, QStringLiteral("dosud"));
    data.LoadSestTextFirmy(firma, text);
    EXPECT_EQ(text, QStringLiteral("OÚ"));
    // The number is stored whole, 0x20000 | 1000 = 132072, with the high part kept.
    data.SetVerzeFirmy(firma, 0x20000 | 1000);
    EXPECT_EQ(data.GetVerzeFirmy(firma), 0x20000 | 1000);
    EXPECT_EQ(data.GetVerzeFirmy(firma + 100), 0);
    data.WriteDatabaseVersion(1001);
    EXPECT_EQ(data.ReadDatabaseVersion(), 1001);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ZulUzivateleTest, ReportAccessIsGivenAndTakenPerUser)
{
    // The report access calls below take no firm, so the firm has to come from this state.
    TestCasovyStav stav;
    stav.firma = 1;
    stav.uzivatel = 11;
    data.SetCasovyStav(&stav);
    SideConnection(path).exec(
        "INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst, tisknout) VALUES "
        "(1, 11, 50, 1), (1, 12, 50, 1)");
    std::map<qint32, QString> maji, nemaji;
    data.LoadSestavaUzivatele(50, maji, nemaji);
    // User 11, set as the current one, has the report as well but appears in neither map; nor does
    // user 21 of the other firm.
    EXPECT_EQ(maji, (std::map<qint32, QString>{{12, "novak"}}));
    EXPECT_EQ(nemaji, (std::map<qint32, QString>{{13, "svoboda"}, {14, "referent"}}));

    // Gives the report to 13 and takes it from 12. The 3 ends up in the tridit column of the new
    // row.
    data.SaveSestavaUzivatele(50, 3, {13}, {12});
    const auto pocet = [&](const char* tabulka, qint32 uzivatel) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE firma_id=1 AND uzivatel_id=%2")
                         .arg(QLatin1String(tabulka))
                         .arg(uzivatel))
            .toInt();
    };
    EXPECT_EQ(pocet("SESTAVY_ULST", 13), 1);
    // Giving access also creates the user's row in SESTAVY_UDATA, not only the one in
    // SESTAVY_ULST.
    EXPECT_EQ(pocet("SESTAVY_UDATA", 13), 1);
    EXPECT_EQ(value("SELECT tridit FROM SESTAVY_ULST WHERE uzivatel_id=13").toInt(), 3);
    EXPECT_EQ(pocet("SESTAVY_ULST", 12), 0);
    EXPECT_EQ(pocet("SESTAVY_ULST", 11), 1);
    maji.clear();
    nemaji.clear();
    data.LoadSestavaUzivatele(50, maji, nemaji);
    EXPECT_EQ(maji, (std::map<qint32, QString>{{13, "svoboda"}}));
    EXPECT_TRUE(handler.errors.isEmpty());
    // stav is local to this test while data lives until the fixture is destroyed, so the pointer
    // is taken back before stav goes.
    data.SetCasovyStav(nullptr);
}

TEST(ZulCompactTest, TheCompactedFileReplacesTheDatabaseAndKeepsItsData)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.mdb"));
    CreateDataSetDatabase(path);
    {
        // The block closes this connection before the file is measured and compacted.
        SideConnection side(path);
        side.exec("CREATE TABLE BALAST (x TEXT)");
        // Each row holds 4000 random bytes as 8000 hex digits, about 400 KB in all. Deleting the
        // rows leaves free pages in the file, which compacting can then give back.
        for (int i = 0; i < 50; ++i)
            side.exec("INSERT INTO BALAST VALUES (hex(randomblob(4000)))");
        side.exec("DELETE FROM BALAST");
        // Moves the write-ahead log into the main file; otherwise the size taken below could miss
        // part of the data.
        side.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const qint64 pred = QFileInfo(path).size();
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::CompactDatabase(1, path), 0);
    EXPECT_LT(QFileInfo(path).size(), pred);
    // Neither the working copy nor the original that was set aside may remain after a success.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("zulpas.tmp"))));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".old")));
    EXPECT_EQ(SideConnection(path).value("SELECT verze FROM STAV_DATABAZE").toInt(), 1000);
    // Other kinds are compacted by their server.
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::CompactDatabase(10, path), 0);
}

TEST(ZulCompactTest, ACopyThatCannotTakeTheNameLeavesTheOriginalInPlace)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.mdb"));
    CreateDataSetDatabase(path);
    // A folder where the original would step aside: the original cannot be moved away.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("zulpas.mdb.old/x")));
    // The folder in the way is not empty, so it cannot simply be replaced by the file. The failure
    // is reported as 6099 instead of 0.
    EXPECT_EQ(CDaoZulpasDataPrihlaseni::CompactDatabase(1, path), 6099);
    // The database still opens under its own name with its version, and the unused copy has been
    // removed.
    EXPECT_EQ(SideConnection(path).value("SELECT verze FROM STAV_DATABAZE").toInt(), 1000);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("zulpas.tmp"))));
}

} // namespace

namespace {

TEST_F(ZulUzivateleTest, TheDataSetPasswordChangesOnlyFromTheStoredOne)
{
    // A new data set has no password, so the empty text counts as the right old one.
    EXPECT_TRUE(data.ChangeDatabaseHeslo(QString(), QStringLiteral("AB12")));
    EXPECT_EQ(value("SELECT heslo FROM STAV_DATABAZE").toString(), QStringLiteral("AB12"));
    EXPECT_FALSE(data.ChangeDatabaseHeslo(QStringLiteral("FFFF"), QStringLiteral("CD34")));
    // The empty text worked above but is refused once AB12 is stored; a refused change leaves the
    // stored password as it was.
    EXPECT_FALSE(data.ChangeDatabaseHeslo(QString(), QStringLiteral("CD34")));
    EXPECT_EQ(value("SELECT heslo FROM STAV_DATABAZE").toString(), QStringLiteral("AB12"));
    EXPECT_TRUE(data.ChangeDatabaseHeslo(QStringLiteral("AB12"), QStringLiteral("CD34")));
    EXPECT_EQ(value("SELECT heslo FROM STAV_DATABAZE").toString(), QStringLiteral("CD34"));
    EXPECT_TRUE(handler.errors.isEmpty());
}

} // namespace
