// The upgrade of an older data set: the copy before it, the version chain with one
// transaction per step, the triage of the engine's errors and the schema layer of the steps,
// each on a real SQLite file that the test brings to the older version itself.

#include "DaoTestSupport.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"
#include "db/upgrade/UpgradeDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ZaznamZprav : CKonverzeZpravy
{
    bool AskQuestion(int id) override
    {
        otazky.append(id);
        return odpoved;
    }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        zpravy.append(id);
        texty.append(hodnoty);
    }
    void ShowProgress(const QString& titulek, const QString& text) override
    {
        okno.append(titulek + u'|' + text);
    }
    bool odpoved = true;
    QList<int> otazky, zpravy;
    QList<QStringList> texty;
    QStringList okno;
};

// An older data set in a folder of its own: the tables the chain's preparations work on, built
// with the steps' schema layer, at the stored version given, with report rows of two firms.
struct StarsiData
{
    explicit StarsiData(int ulozena)
    {
        path = folder.file(QStringLiteral("DATA1.db"));
        CDaoODBCDatabase::Create(path);
        database.Open(path, false, false);
        CErDatabase db(&database);
        CErTableDef t;
        db.CreateTableDef(t, QStringLiteral("STAV_DATABAZE"));
        t.CreateField(CErTableDef::MakeField(QStringLiteral("verze"), kErLong));
        db.CreateTableDef(t, QStringLiteral("FIRMA"));
        t.CreateField(CErTableDef::MakeField(QStringLiteral("ffirma_id"), kErLong));
        db.CreateTableDef(t, QStringLiteral("UZIV_CISELNIK"));
        for (const char* sloupec : {"firma_id", "uzc_kod", "uzc_ciselnik", "uzc_stat", "zruseno"})
            t.CreateField(CErTableDef::MakeField(QString::fromLatin1(sloupec), kErLong));
        t.CreateField(CErTableDef::MakeTextField(QStringLiteral("uzc_text"), kErText, 50));
        db.CreateTableDef(t, QStringLiteral("SESTAVY_UDATA"));
        for (const char* sloupec : {"kod_data", "mesic_od", "mesic_do", "rok"})
            t.CreateField(CErTableDef::MakeField(QString::fromLatin1(sloupec), kErLong));
        for (const char* sloupec : {"vytvor_dat", "vyuct_dat"})
            t.CreateField(CErTableDef::MakeField(QString::fromLatin1(sloupec), kErDate));
        for (const char* tabulka : {"ZSEST_REKAPIT", "Zsest_Mlmesice", "ZSEST_VYUCT_ZMENY"}) {
            db.CreateTableDef(t, QString::fromLatin1(tabulka));
            t.CreateField(CErTableDef::MakeField(QStringLiteral("firma_id"), kErLong));
        }
        t.Close();
        exec(QStringLiteral("INSERT INTO STAV_DATABAZE (verze) VALUES (%1)").arg(ulozena));
        exec(QStringLiteral("INSERT INTO FIRMA (ffirma_id) VALUES (1), (2)"));
        exec(QStringLiteral("INSERT INTO UZIV_CISELNIK VALUES (2, 0, 0, 0, 0, 'vlastní')"));
        exec(QStringLiteral("INSERT INTO SESTAVY_UDATA VALUES (13, 1, 2, 2009, '2009-01-01', "
                            "NULL), (5, 1, 12, 2009, '2009-02-01', '2009-03-01')"));
        for (const char* tabulka : {"ZSEST_REKAPIT", "Zsest_Mlmesice", "ZSEST_VYUCT_ZMENY"})
            exec(QStringLiteral("INSERT INTO %1 VALUES (1), (2)").arg(QLatin1String(tabulka)));
    }

    void exec(const QString& sql) { database.Execute(CDaoSqlText(sql)); }
    QVariant value(const QString& sql)
    {
        QSqlQuery query = database.Run(CDaoSqlText(sql));
        return query.next() ? query.value(0) : QVariant();
    }
    int verze() { return value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(); }
    QString tableSql(const QString& name)
    {
        return value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(name))
            .toString();
    }

    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

} // namespace

TEST(KonverzeTest, TheChainRunsItsStepsAndStoresEachStepsVersion)
{
    RecordingHandler handler;
    // 908 and 909 take the step to 9.10, 901 the one to 9.02; 700 and 701 are raised to 7.02
    // without one; a step that stops on what the data set lacks ends the chain at the version
    // before it, with the message that tells why; 503 lies in no link.
    const struct
    {
        int od, na;
        bool dosazeno;
        QList<int> ulozene;
        QList<int> zpravy;
    } pripady[] = {
        {908, 910, true, {910}, {}},
        {909, 910, true, {910}, {}},
        {901, 902, true, {902}, {}},
        {701, 702, true, {702}, {}},
        {704, 1000, false, {}, {CKonverzeAccessDB::kZpravaChyba}},
        {503, 1000, false, {}, {}},
        {910, 910, true, {}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.od);
        StarsiData data(p.od);
        ZaznamZprav zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        QList<int> ulozene;
        konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
        EXPECT_EQ(konverze.Convert(p.od, p.na), p.dosazeno);
        EXPECT_EQ(ulozene, p.ulozene);
        EXPECT_EQ(data.verze(), p.ulozene.isEmpty() ? p.od : p.ulozene.last());
        EXPECT_EQ(zpravy.zpravy, p.zpravy);
    }
}

TEST(KonverzeTest, TheStepTo602LetsTheVariableSymbolBeMissingButNotEmpty)
{
    StarsiData data(600);
    data.exec(QStringLiteral("CREATE TABLE [BANK_SPOJ] ([firma_id] INT NOT NULL, [spoj_id] INT "
                             "NOT NULL, [varsymb] VARCHAR(10) NOT NULL, PRIMARY KEY ([firma_id], "
                             "[spoj_id]))"));
    data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, 1, '0123'), (1, 2, '')"));
    ZaznamZprav zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(600, 602));
    EXPECT_EQ(data.verze(), 602);
    EXPECT_TRUE(zpravy.zpravy.isEmpty());
    // What was stored stays, the empty text included; from now on missing is allowed and empty
    // is refused.
    EXPECT_EQ(data.value(QStringLiteral("SELECT group_concat(varsymb, '|') FROM (SELECT varsymb "
                                        "FROM BANK_SPOJ ORDER BY spoj_id)"))
                  .toString(),
              QStringLiteral("0123|"));
    data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, 3, NULL)"));
    EXPECT_THROW(data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, 4, '')")),
                 CDaoException);
    EXPECT_THROW(data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, 1, 'x')")),
                 CDaoException);
    const QString titulek = QStringLiteral("Konverze databáze z verze (6.00) na verzi  (6.02)|");
    EXPECT_EQ(zpravy.okno, (QStringList{titulek + QStringLiteral("Rušení tabulek, relací..."),
                                        titulek + QStringLiteral("Vytváření tabulek..."),
                                        titulek + QStringLiteral("Vytváření indexů..."),
                                        titulek + QStringLiteral("Vytváření pohledů..."),
                                        titulek + QStringLiteral("Aktualizace tabulek..."),
                                        titulek + QStringLiteral("Vytváření relací...")}));

    // Without the column the step shows the not-found error and stops; the version stays.
    StarsiData bez(600);
    bez.exec(QStringLiteral("CREATE TABLE BANK_SPOJ (firma_id INT)"));
    ZaznamZprav jine;
    CKonverzeAccessDB druha(bez.database, jine);
    EXPECT_FALSE(druha.Convert(600, 602));
    EXPECT_EQ(bez.verze(), 600);
    ASSERT_EQ(jine.zpravy, QList<int>{CKonverzeAccessDB::kZpravaChyba});
    EXPECT_EQ(jine.texty.first().value(2), QStringLiteral("3265"));
}

TEST(KonverzeTest, ThePreparationsEmptyTheReportRowsAndGiveEveryFirmItsItemZero)
{
    StarsiData data(908);
    ZaznamZprav zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    ASSERT_TRUE(konverze.Convert(908, 910));
    // Every report work table but the changes of the annual settlement is emptied, whatever
    // the letter case of its name.
    EXPECT_EQ(data.value(QStringLiteral("SELECT count(*) FROM ZSEST_REKAPIT")).toInt(), 0);
    EXPECT_EQ(data.value(QStringLiteral("SELECT count(*) FROM Zsest_Mlmesice")).toInt(), 0);
    EXPECT_EQ(data.value(QStringLiteral("SELECT count(*) FROM ZSEST_VYUCT_ZMENY")).toInt(), 2);
    // Data 13 keeps its run; data 5 is reset.
    EXPECT_EQ(data.value(QStringLiteral("SELECT rok FROM SESTAVY_UDATA WHERE kod_data=13")).toInt(),
              2009);
    EXPECT_EQ(data.value(QStringLiteral("SELECT count(*) FROM SESTAVY_UDATA WHERE kod_data=5 AND "
                                        "vytvor_dat IS NULL AND vyuct_dat IS NULL AND "
                                        "mesic_od=0 AND mesic_do=0 AND rok=0"))
                  .toInt(),
              1);
    // Firm 1 gets its item 0, firm 2 keeps its own and gets none.
    EXPECT_EQ(data.value(QStringLiteral("SELECT uzc_text FROM UZIV_CISELNIK WHERE firma_id=1 AND "
                                        "uzc_kod=0"))
                  .toString(),
              QStringLiteral("< nezadáno >"));
    EXPECT_EQ(data.value(QStringLiteral("SELECT count(*) FROM UZIV_CISELNIK")).toInt(), 2);
    EXPECT_EQ(data.value(QStringLiteral("SELECT uzc_text FROM UZIV_CISELNIK WHERE firma_id=2"))
                  .toString(),
              QStringLiteral("vlastní"));
    // The step's window: its title with both versions, then its six phases.
    ASSERT_EQ(zpravy.okno.size(), 6);
    EXPECT_EQ(zpravy.okno.first(),
              QStringLiteral("Konverze databáze z verze (9.08) na verzi  (9.10)|Rušení tabulek, "
                             "relací..."));
    EXPECT_EQ(konverze.GetTransDepth(), 1);
}

TEST(KonverzeTest, AFailingStepLeavesTheLastFinishedStepAndTheNextRunGoesOn)
{
    RecordingHandler handler;
    StarsiData data(700);
    // 7.00 is raised to 7.02 and committed; the next link, which this program lacks, stops the
    // chain there: the data set keeps 7.02, never 0.
    ZaznamZprav zpravy;
    {
        CKonverzeAccessDB konverze(data.database, zpravy);
        QList<int> ulozene;
        konverze.SetPoKroku([&](int v) { ulozene.append(v); });
        EXPECT_FALSE(konverze.Convert(700, 1000));
        EXPECT_EQ(ulozene, QList<int>{702});
    }
    EXPECT_EQ(data.verze(), 702);
    // An engine error inside a step rolls the step back and reaches the caller.
    StarsiData jina(908);
    jina.exec(QStringLiteral("CREATE TRIGGER stop_910 BEFORE UPDATE ON STAV_DATABAZE WHEN "
                             "NEW.verze = 910 BEGIN SELECT RAISE(ABORT, 'stopped'); END"));
    CKonverzeAccessDB konverze(jina.database, zpravy);
    EXPECT_THROW(konverze.Convert(908, 910), CDaoException);
    EXPECT_EQ(jina.verze(), 908);
    jina.exec(QStringLiteral("DROP TRIGGER stop_910"));
    EXPECT_TRUE(konverze.Convert(jina.verze(), 910));
    EXPECT_EQ(jina.verze(), 910);
}

// Ends the process in the middle of the step, at the phase named, as a power cut would.
struct KonecUprostred : ZaznamZprav
{
    void ShowProgress(const QString&, const QString& text) override
    {
        if (text == QLatin1String("Aktualizace tabulek..."))
            _exit(0);
    }
};

TEST(KonverzeTest, AProgramEndedInsideAStepLeavesTheVersionBeforeItAndTheNextRunEndsTheSame)
{
    StarsiData data(908);
    data.database.Close();
    const pid_t dite = fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
        // A connection of the child's own; the step's transaction is open when it ends.
        CDaoODBCWorkspace ws;
        CDaoODBCDatabase db(&ws);
        db.Open(data.path, false, false);
        KonecUprostred konec;
        CKonverzeAccessDB konverze(db, konec);
        konverze.Convert(908, 910);
        _exit(1);
    }
    int stav = 0;
    ASSERT_EQ(waitpid(dite, &stav, 0), dite);
    ASSERT_TRUE(WIFEXITED(stav));
    ASSERT_EQ(WEXITSTATUS(stav), 0);
    data.database.Open(data.path, false, false);
    EXPECT_EQ(data.verze(), 908);
    ZaznamZprav zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    EXPECT_TRUE(konverze.Convert(data.verze(), 910));
    EXPECT_EQ(data.verze(), 910);
}

TEST(KonverzeTest, TheTriageStopsOnTheFiveErrorsAndPassesQuietlyWhereAsked)
{
    StarsiData data(908);
    ZaznamZprav zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    const auto chyba = [&](const QString& sql) {
        try {
            data.exec(sql);
        } catch (const CDaoException& e) {
            return e;
        }
        ADD_FAILURE() << sql.toStdString();
        return CDaoException();
    };
    const struct
    {
        QString sql;
        qint32 kod;
        bool tichy, fatalni, dal;
        bool zprava;
    } pripady[] = {
        {QStringLiteral("CREATE TABLE FIRMA (a INT)"), 3010, false, true, false, true},
        {QStringLiteral("CREATE TABLE firma (a INT)"), 3010, true, false, false, true},
        {QStringLiteral("CREATE INDEX X1 ON FIRMA (ffirma_id)"), 0, false, false, true, false},
        {QStringLiteral("CREATE INDEX X1 ON FIRMA (ffirma_id)"), 3284, false, true, true, true},
        {QStringLiteral("CREATE VIEW STAV_DATABAZE_V AS SELECT 1"), 0, false, false, true, false},
        {QStringLiteral("CREATE VIEW STAV_DATABAZE_V AS SELECT 1"), 3012, false, true, false, true},
        {QStringLiteral("UPDATE FIRMA SET"), 3141, false, true, false, true},
        {QStringLiteral("DROP TABLE ELDP_CAS"), 3265, true, false, true, false},
        {QStringLiteral("DROP TABLE ELDP_CAS"), 3265, false, true, false, true},
        {QStringLiteral("ALTER TABLE FIRMA ADD COLUMN ffirma_id INT"), 3191, false, true, true,
         true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sql.toStdString());
        if (p.kod == 0) {
            data.exec(p.sql);
            continue;
        }
        const CDaoException e = chyba(p.sql);
        EXPECT_EQ(CKonverzeAccessDB::DaoErrorCode(e), p.kod);
        zpravy.zpravy.clear();
        zpravy.texty.clear();
        EXPECT_EQ(konverze.CheckDaoError(e, 908, 910, p.tichy, p.fatalni), p.dal);
        EXPECT_EQ(!zpravy.zpravy.isEmpty(), p.zprava);
        if (p.zprava) {
            EXPECT_EQ(zpravy.texty.first().mid(0, 3),
                      (QStringList{QStringLiteral("9.08"), QStringLiteral("9.10"),
                                   QString::number(p.kod)}));
        }
    }
}

// A pass that sets columns over a table's rows and meets an error that lets the step go on
// (here a check the rows refuse) shows the message and ends with false, its rows as they were:
// the step must not take the columns for set. A component move whose look at the definitions
// fails (a data set without POPIS_SLOZKA: not found, which stops) tells the error before the
// step stops.
TEST(KonverzeTest, APassThatFailsEndsWithFalseAndAFailingLookAtTheComponentsIsTold)
{
    StarsiData data(908);
    ZaznamZprav zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    data.exec(QStringLiteral("CREATE TABLE NEPRIT (pracovnik_id INTEGER, mesic INTEGER, kod "
                             "INTEGER, kratit INTEGER, proc_kratit INTEGER CHECK (proc_kratit <> "
                             "0), prac_dny INTEGER, sazba_mes INTEGER CHECK (sazba_mes <> 0))"));
    data.exec(QStringLiteral("INSERT INTO NEPRIT VALUES (7, 1001, 2001, 65536, 9, 0, 5)"));
    const std::pair<const char*, std::function<bool()>> pruchody[] = {
        {"set",
         [&] {
             return konverze.SetColumnBatched(QStringLiteral("NEPRIT"), QStringLiteral("sazba_mes"),
                                              0);
         }},
        {"where",
         [&] {
             return konverze.UpdateWhereBatched(QStringLiteral("NEPRIT"),
                                                QStringLiteral("sazba_mes = 0"),
                                                QStringLiteral("kod = 2001"));
         }},
        // 65536: the low half 0, which the check refuses.
        {"split", [&] {
             return konverze.SplitPackedColumn(
                 QStringLiteral("NEPRIT"), QStringLiteral("kratit"), QStringLiteral("proc_kratit"),
                 QStringLiteral("prac_dny"), QStringLiteral("kod < 3000"));
         }}};
    for (const auto& [nazev, pruchod] : pruchody) {
        SCOPED_TRACE(nazev);
        zpravy.zpravy.clear();
        EXPECT_FALSE(pruchod());
        EXPECT_EQ(zpravy.zpravy.size(), 1);
        EXPECT_EQ(data.value(QStringLiteral("SELECT proc_kratit || ' ' || sazba_mes FROM NEPRIT"))
                      .toString(),
                  QStringLiteral("9 5"));
    }

    const std::pair<const char*, std::function<bool()>> presuny[] = {
        {"renumber", [&] { return konverze.RenumberSlozkaMzdaDan(3011, 3018); }},
        {"copy", [&] { return konverze.CopySlozkaDan(3024, 3014); }},
        {"split", [&] { return konverze.SplitSlozkaDan(3016, 6006); }},
        {"move", [&] { return konverze.MoveSlozkaMzdaToDan(3017, 1, 800); }},
        {"employer", [&] { return konverze.SplitPrispevekFromSrazka(4020, 4021, 87); }}};
    for (const auto& [nazev, presun] : presuny) {
        SCOPED_TRACE(nazev);
        zpravy.texty.clear();
        EXPECT_THROW(presun(), CDaoException);
        ASSERT_EQ(zpravy.texty.size(), 1);
        EXPECT_EQ(zpravy.texty.first().value(2), QStringLiteral("3265"));
    }
}

TEST(KonverzeTest, NoUpgradeStartsWithoutACopyReadBackComplete)
{
    RecordingHandler handler;
    // Refusals before anything: a newer data set, one older than 5.00, the user's No.
    {
        StarsiData data(1001);
        ZaznamZprav zpravy;
        EXPECT_FALSE(UpgradeDatabase(data.database, 1001, 1000, true, zpravy));
        EXPECT_FALSE(UpgradeDatabase(data.database, 499, 1000, true, zpravy));
        EXPECT_TRUE(zpravy.otazky.isEmpty());
        zpravy.odpoved = false;
        EXPECT_FALSE(UpgradeDatabase(data.database, 908, 1000, true, zpravy));
        EXPECT_EQ(zpravy.otazky, QList<int>{kKonverzeOtazka});
        EXPECT_TRUE(QDir(data.folder.path()).entryList({QStringLiteral("ZALOHA*")}).isEmpty());
    }
    // Yes: the copy beside the data set, numbered from 00 up, is told; then the chain runs.
    StarsiData data(908);
    ZaznamZprav zpravy;
    QFile obsazeny(data.folder.file(QStringLiteral("ZALOHAxDATA1_908x910_00.db")));
    ASSERT_TRUE(obsazeny.open(QIODevice::WriteOnly));
    obsazeny.close();
    EXPECT_TRUE(UpgradeDatabase(data.database, 908, 910, true, zpravy));
    const QString kopie = data.folder.file(QStringLiteral("ZALOHAxDATA1_908x910_01.db"));
    ASSERT_EQ(zpravy.zpravy, QList<int>{kKonverzeZaloha})
        << zpravy.texty.value(0).join(u' ').toStdString();
    EXPECT_EQ(zpravy.texty.first(), QStringList{QDir::toNativeSeparators(kopie)});
    // The copy holds every employee's personal data: its owner alone may read it.
    EXPECT_EQ(QFile::permissions(kopie) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(data.verze(), 910);
    // The copy holds the data set as it was before the upgrade.
    {
        CDaoODBCWorkspace ws;
        CDaoODBCDatabase stara(&ws);
        stara.Open(kopie, false, true);
        QSqlQuery q = stara.Run(CDaoSqlText(QStringLiteral("SELECT verze FROM STAV_DATABAZE")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 908);
        QSqlQuery r = stara.Run(CDaoSqlText(QStringLiteral("SELECT count(*) FROM ZSEST_REKAPIT")));
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(0).toInt(), 2);
    }
    // A data set opened exclusively by this program is copied on the program's connection.
    {
        StarsiData vyhradni(908);
        vyhradni.database.Close();
        vyhradni.database.Open(vyhradni.path, true, false);
        ZaznamZprav z;
        EXPECT_TRUE(UpgradeDatabase(vyhradni.database, 908, 910, false, z));
        EXPECT_EQ(z.zpravy, QList<int>{kKonverzeZaloha});
        EXPECT_EQ(vyhradni.verze(), 910);
    }
    // A copy that cannot be written (every name of this pair taken): nothing starts and the
    // user is told why.
    StarsiData zamcena(908);
    ZaznamZprav jine;
    for (int n = 0; n < 100; ++n) {
        QFile f(zamcena.folder.file(
            QStringLiteral("ZALOHAxDATA1_908x910_%1.db").arg(n, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(UpgradeDatabase(zamcena.database, 908, 910, false, jine));
    EXPECT_EQ(jine.zpravy, QList<int>{kKonverzeZalohaSelhala});
    EXPECT_EQ(zamcena.verze(), 908);
    EXPECT_EQ(QDir(zamcena.folder.path()).entryList({QStringLiteral("ZALOHA*")}).size(), 100);
}

TEST(KonverzeTest, TheSchemaLayerCreatesOnlyWhatIsMissingAndChangesLiveColumns)
{
    StarsiData data(908);
    CErDatabase db(&data.database);
    CErTableDef t;
    // A table of the same name is left alone; one in other letter case fails when created.
    db.CreateTableDef(t, QStringLiteral("FIRMA"));
    EXPECT_FALSE(t.IsAttached());
    t.CreateField(CErTableDef::MakeField(QStringLiteral("navic"), kErLong));
    t.Close();
    EXPECT_FALSE(data.tableSql(QStringLiteral("FIRMA")).contains(QLatin1String("navic")));
    db.CreateTableDef(t, QStringLiteral("Firma"));
    EXPECT_TRUE(t.IsAttached());
    t.CreateField(CErTableDef::MakeField(QStringLiteral("a"), kErLong));
    try {
        t.Close();
        ADD_FAILURE();
    } catch (const CDaoException& e) {
        EXPECT_EQ(CKonverzeAccessDB::DaoErrorCode(e), CKonverzeAccessDB::kTableExists);
    }
    // The defaults of fields built in memory.
    const CErField text = CErTableDef::MakeField(QStringLiteral("t"), kErText);
    EXPECT_EQ(text.m_lSize, 0);
    const CErField datum = CErTableDef::MakeField(QStringLiteral("d"), kErDate);
    EXPECT_EQ(datum.m_lSize, 8);
    EXPECT_EQ(datum.m_lAttributes, 33);
    const CErField siroky = CErTableDef::MakeTextField(QStringLiteral("s"), kErText, 255);
    EXPECT_EQ(siroky.m_lSize, 255);
    EXPECT_TRUE(siroky.m_bAllowZeroLength);
    EXPECT_FALSE(siroky.m_bRequired);

    // A new table with its key, a required column with a default and an index, created on
    // close.
    db.CreateTableDef(t, QStringLiteral("BANK_SPOJ"));
    CErField pole = CErTableDef::MakeField(QStringLiteral("firma_id"), kErLong);
    pole.m_bRequired = true;
    pole.m_strDefaultValue = QStringLiteral("0");
    t.CreateField(pole);
    t.CreateField(CErTableDef::MakeTextField(QStringLiteral("varsymb"), kErText, 10));
    CErIndex index = CErTableDef::MakeIndex(QStringLiteral("XPKBANK_SPOJ"));
    index.AddField(index.MakeField(QStringLiteral("firma_id")));
    index.m_bPrimary = true;
    t.CreateIndex(index);
    EXPECT_EQ(index.m_nFields, 0);
    EXPECT_FALSE(db.Exists(QStringLiteral("table"), QStringLiteral("BANK_SPOJ")));
    t.Close();
    EXPECT_EQ(data.tableSql(QStringLiteral("BANK_SPOJ")),
              QStringLiteral("CREATE TABLE [BANK_SPOJ] ([firma_id] INT NOT NULL DEFAULT 0, "
                             "[varsymb] VARCHAR(10), PRIMARY KEY ([firma_id]))"));
    data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, '123'), (2, '')"));
    // An empty text already stored stays when the column stops allowing it.
    data.exec(QStringLiteral("CREATE INDEX XIF1BANK_SPOJ ON BANK_SPOJ (varsymb)"));
    CErQueryDef q;
    db.CreateQueryDef(q, QStringLiteral("VYBERSPOJE"));
    q.SetSQL(QStringLiteral("SELECT firma_id, varsymb FROM BANK_SPOJ"));
    q.Close();
    // A saved query that exists keeps its text.
    db.CreateQueryDef(q, QStringLiteral("VYBERSPOJE"));
    q.SetSQL(QStringLiteral("SELECT 1"));
    q.Close();
    EXPECT_TRUE(data.tableSql(QStringLiteral("VYBERSPOJE")).contains(QLatin1String("varsymb")));

    // Live changes: the rename, then the zero-length rule, which builds the table anew with its
    // rows, key, index and the view over it.
    db.OpenTableDef(t, QStringLiteral("BANK_SPOJ"));
    CErField zive = t.GetField(QStringLiteral("varsymb"));
    EXPECT_EQ(zive.m_nType, kErText);
    EXPECT_EQ(zive.m_lSize, 10);
    EXPECT_TRUE(zive.m_bAllowZeroLength);
    zive.SetAllowZeroLength(false);
    EXPECT_EQ(
        data.value(QStringLiteral("SELECT count(*) FROM VYBERSPOJE WHERE varsymb=''")).toInt(), 1);
    EXPECT_THROW(data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (3, '')")), CDaoException);
    EXPECT_THROW(data.exec(QStringLiteral("INSERT INTO BANK_SPOJ VALUES (1, 'x')")), CDaoException);
    EXPECT_TRUE(db.Exists(QStringLiteral("index"), QStringLiteral("XIF1BANK_SPOJ")));
    EXPECT_FALSE(t.GetField(QStringLiteral("varsymb")).m_bAllowZeroLength);
    // Required on a column with an empty value: refused, and the table stays as it was.
    db.Execute(QStringLiteral("ALTER TABLE BANK_SPOJ ADD COLUMN ucet VARCHAR(20)"));
    const QString predtim = data.tableSql(QStringLiteral("BANK_SPOJ"));
    EXPECT_THROW(t.GetField(QStringLiteral("ucet")).SetRequired(true), CDaoException);
    EXPECT_EQ(data.tableSql(QStringLiteral("BANK_SPOJ")), predtim);
    EXPECT_TRUE(db.Exists(QStringLiteral("view"), QStringLiteral("VYBERSPOJE")));
    data.exec(QStringLiteral("UPDATE BANK_SPOJ SET ucet = '1'"));
    t.GetField(QStringLiteral("ucet")).SetRequired(true);
    EXPECT_TRUE(t.GetField(QStringLiteral("ucet")).m_bRequired);
    t.GetField(QStringLiteral("ucet")).Rename(QStringLiteral("ucet_cislo"));
    EXPECT_EQ(
        data.value(QStringLiteral("SELECT ucet_cislo FROM BANK_SPOJ WHERE firma_id=2")).toString(),
        QStringLiteral("1"));
    // A missing column is the engine's not-found; a table that failed to open changes nothing.
    try {
        t.GetField(QStringLiteral("zadny"));
        ADD_FAILURE();
    } catch (const CDaoException& e) {
        EXPECT_EQ(CKonverzeAccessDB::DaoErrorCode(e), CKonverzeAccessDB::kNotFound);
    }
    db.OpenTableDef(t, QStringLiteral("NENI"));
    CErField prazdne = t.GetField(QStringLiteral("x"));
    EXPECT_FALSE(prazdne.IsLive());
    prazdne.SetRequired(true);
    t.Close();
}

namespace {

// A data set of its own with a counter's table that has rows (its highest number deleted, an
// empty text kept where the column refuses it now, an index, a saved query over it and a
// table after it in the schema) and an empty counter's table.
struct SloupcoveData
{
    SloupcoveData()
    {
        path = folder.file(QStringLiteral("SLOUPCE.db"));
        CDaoODBCDatabase::Create(path);
        database.Open(path, false, false);
        // As the upgrade's chain lets its steps write the schema.
        database.SetZapisSchematu(true);
        CErDatabase db(&database);
        CErTableDef t;
        for (const char* tabulka : {"OSNOVA", "PRAZDNA"}) {
            db.CreateTableDef(t, QString::fromLatin1(tabulka));
            CErField cislo = CErTableDef::MakeField(QStringLiteral("id"), kErLong);
            cislo.m_lAttributes |= kErAutoIncrement;
            t.CreateField(cislo);
            for (const char* sloupec : {"a", "b", "c", "d", "e"})
                t.CreateField(CErTableDef::MakeField(QString::fromLatin1(sloupec), kErLong));
            CErField text = CErTableDef::MakeTextField(QStringLiteral("t"), kErText, 10);
            t.CreateField(text);
            t.Close();
        }
        exec(QStringLiteral("INSERT INTO OSNOVA (a, b, c, d, e, t) VALUES (1, 2, 3, 4, 5, 'x'), "
                            "(11, 12.5, '13', NULL, 15, ''), (21, 22, 23, 24, 25, 'z')"));
        exec(QStringLiteral("DELETE FROM OSNOVA WHERE id = 3"));
        db.OpenTableDef(t, QStringLiteral("OSNOVA"));
        t.GetField(QStringLiteral("t")).SetAllowZeroLength(false);
        exec(QStringLiteral("CREATE INDEX XIF1OSNOVA ON OSNOVA (a, e)"));
        CErQueryDef q;
        db.CreateQueryDef(q, QStringLiteral("VYBEROSNOVY"));
        q.SetSQL(QStringLiteral("SELECT id, a, e FROM OSNOVA"));
        q.Close();
        db.CreateTableDef(t, QStringLiteral("ZA_NI"));
        t.CreateField(CErTableDef::MakeField(QStringLiteral("x"), kErLong));
        t.Close();
    }

    void exec(const QString& sql) { database.Execute(CDaoSqlText(sql)); }
    QStringList rows(const QString& sql)
    {
        QSqlQuery q = database.Run(CDaoSqlText(sql));
        QStringList radky;
        const int sloupcu = q.record().count();
        while (q.next()) {
            QStringList hodnoty;
            for (int i = 0; i < sloupcu; ++i)
                hodnoty.append(q.value(i).isNull() ? QStringLiteral("NULL")
                                                   : q.value(i).toString());
            radky.append(hodnoty.join(u'|'));
        }
        return radky;
    }
    // The schema in its order (with its row ids when asked), every row of every table with its
    // row id and the storage class of each value, the counters' numbering and the engine's own
    // check.
    QStringList all(bool sRowid = false)
    {
        QStringList vse = rows(QStringLiteral("SELECT %1type, name, tbl_name, sql FROM "
                                              "sqlite_master ORDER BY rowid")
                                   .arg(sRowid ? QStringLiteral("rowid, ") : QString()));
        for (const char* tabulka : {"OSNOVA", "PRAZDNA", "ZA_NI"}) {
            QStringList sloupce;
            for (const QString& s : rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                                             .arg(QLatin1String(tabulka))))
                sloupce.append(QStringLiteral("typeof([%1]) || ':' || quote([%1])").arg(s));
            vse += rows(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                            .arg(sloupce.join(QStringLiteral(", ")), QLatin1String(tabulka)));
        }
        vse += rows(QStringLiteral("SELECT name, seq FROM sqlite_sequence ORDER BY rowid"));
        vse += rows(QStringLiteral("SELECT id, a, e FROM VYBEROSNOVY"));
        vse += rows(QStringLiteral("PRAGMA integrity_check"));
        return vse;
    }

    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

} // namespace

// Columns dropped or added together leave exactly what the same changes one by one leave: the
// table's text and its place in the schema, the rows under their row ids with their values as
// stored, the counter's numbering (also of a table without rows), the index and the saved
// query; a column the engine refuses stops the series there (or is let pass by the group of
// the caller) with the same error, the columns before it changed.
TEST(KonverzeTest, ColumnsChangedTogetherLeaveWhatTheSameChangesOneByOneLeave)
{
    using Skupina = std::function<void(const std::function<void()>&)>;
    struct Pripad
    {
        const char* nazev;
        QStringList zrusit;
        bool propustit; // the caller's group lets an error pass
    };
    // name:type, and :0 for a required column with the default 0
    const auto pole = [](const QString& popis) {
        const QStringList casti = popis.split(u':');
        CErField f = casti[1] == u"T" ? CErTableDef::MakeTextField(casti[0], kErText, 20)
                                      : CErTableDef::MakeField(casti[0], kErLong);
        if (casti.size() > 2) {
            f.m_bRequired = true;
            f.m_strDefaultValue = QStringLiteral("0");
        }
        return f;
    };
    const Pripad pripady[] = {
        {"three columns, the last among them", {"b", "c", "t"}, false},
        {"a missing one let pass", {"b", "zadny", "d"}, true},
        {"an indexed one stops", {"b", "e", "d"}, false},
        {"added with and without defaults", {}, false},
    };
    // The last series adds a column the table has.
    const QStringList pridane[] = {{},
                                   {},
                                   {},
                                   {"n1:L:0", "n2:L", "n3:T", "n4:L:0", "n5:T"},
                                   {"m1:L:0", "m2:L:0", "a:L", "m3:L"}};
    for (int k = 0; k < int(std::size(pripady)) + 1; ++k) {
        const bool dvojice = k == int(std::size(pripady));
        SCOPED_TRACE(dvojice ? "an added one already there stops" : pripady[k].nazev);
        // One by one, together, and together on a connection that may not write the schema's
        // rows (the changes then go one by one).
        QStringList vysledky[3];
        QList<int> chyby[3];
        for (int spolu = 0; spolu < 3; ++spolu) {
            for (const char* tabulka : {"OSNOVA", "PRAZDNA"}) {
                SloupcoveData data;
                if (spolu == 2)
                    data.database.SetZapisSchematu(false);
                CErDatabase db(&data.database);
                CErTableDef t;
                db.OpenTableDef(t, QString::fromLatin1(tabulka));
                QList<int>& chyba = chyby[spolu];
                const Skupina skupina = [&](const std::function<void()>& prace) {
                    try {
                        prace();
                    } catch (const CDaoException& e) {
                        chyba.append(CKonverzeAccessDB::DaoErrorCode(e));
                        if (dvojice || !pripady[k].propustit)
                            throw;
                    }
                };
                QList<CErField> nove;
                for (const QString& p : pridane[k])
                    nove.append(pole(p));
                try {
                    if (!dvojice && !pripady[k].zrusit.isEmpty()) {
                        if (spolu)
                            t.DeleteFields(pripady[k].zrusit, skupina);
                        else
                            for (const QString& s : pripady[k].zrusit)
                                skupina([&] { t.DeleteField(s); });
                    } else {
                        skupina([&] {
                            if (spolu)
                                t.CreateFields(nove);
                            else
                                for (const CErField& f : nove)
                                    t.CreateField(f);
                        });
                    }
                } catch (const CDaoException&) {
                }
                vysledky[spolu] += data.all(true);
            }
        }
        EXPECT_EQ(vysledky[1], vysledky[0]);
        EXPECT_EQ(chyby[1], chyby[0]);
        EXPECT_EQ(vysledky[2], vysledky[0]);
        EXPECT_EQ(chyby[2], chyby[0]);
        // Each case changed something, and an error came where one is expected.
        EXPECT_NE(vysledky[0], SloupcoveData().all() + SloupcoveData().all());
        EXPECT_EQ(chyby[0].isEmpty(), k == 0 || k == 3);
    }
}

// A column renamed by writing the texts of its table and indexes in place leaves what the
// engine's own rename leaves (on a connection that may not write the schema): the table's text with
// its check, a plain and a partial index over the column, the order of the schema, the rows, the
// saved query's own text; a missing column or a name the table has already is refused with the same
// error and nothing changes.
TEST(KonverzeTest, AColumnRenamedInPlaceLeavesWhatTheEnginesRenameLeaves)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"a", "a_stare"}, {"t", "t_25"}, {"zadny", "z"}, {"b", "c"}};
    for (const auto& [stary, novy] : pripady) {
        SCOPED_TRACE(stary);
        QStringList vysledky[2];
        QList<int> chyby[2];
        for (int stroj = 0; stroj < 2; ++stroj) {
            SloupcoveData data;
            data.exec(QStringLiteral("CREATE INDEX XIF2OSNOVA ON OSNOVA (e) WHERE a > 1"));
            if (stroj == 1)
                data.database.SetZapisSchematu(false);
            const QStringList predtim = data.rows(QStringLiteral(
                "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
            CErDatabase db(&data.database);
            CErTableDef t;
            db.OpenTableDef(t, QStringLiteral("OSNOVA"));
            try {
                // A live field of the table, under the name to rename (the missing one too).
                CErField zive = t.GetField(QStringLiteral("id"));
                zive.m_strName = QString::fromLatin1(stary);
                zive.Rename(QString::fromLatin1(novy));
            } catch (const CDaoException& e) {
                chyby[stroj].append(CKonverzeAccessDB::DaoErrorCode(e));
            }
            vysledky[stroj] = data.rows(QStringLiteral(
                "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
            if (!chyby[stroj].isEmpty()) {
                EXPECT_EQ(vysledky[stroj], predtim);
            }
            vysledky[stroj] +=
                data.rows(QStringLiteral("SELECT rowid, * FROM OSNOVA ORDER BY rowid"));
            vysledky[stroj] += data.rows(QStringLiteral("PRAGMA integrity_check"));
            data.exec(QStringLiteral("INSERT INTO OSNOVA (%1) VALUES (2)")
                          .arg(QLatin1String(chyby[stroj].isEmpty() ? novy : "a")));
            vysledky[stroj] += data.rows(QStringLiteral("SELECT count(*) FROM OSNOVA"));
        }
        EXPECT_EQ(vysledky[0], vysledky[1]);
        EXPECT_EQ(chyby[0], chyby[1]);
        EXPECT_EQ(chyby[0].isEmpty(), std::string(stary) == "a" || std::string(stary) == "t");
    }
}

// Columns renamed and added to a table in one series, written into its schema rows at once,
// leave what SQLite's own statements one by one leave (on a connection that may not write the
// schema): the table's text and its indexes' (a plain and a partial
// one over renamed columns), the schema's order with the saved query made again after a
// rename, the rows with their row ids and storage classes, the file's schema format and the
// engine's own check; a change the engine refuses stops the series with the same error, the
// changes before it made, or is let pass by the caller. In place the schema's version goes up
// once for what was written together; a table with checks and a file whose format does not
// take added columns yet go through the engine (which raises the format).
TEST(KonverzeTest, ColumnsRenamedAndAddedInPlaceLeaveWhatTheEnginesStatementsLeave)
{
    struct Pripad
    {
        const char* nazev;
        const char* tabulka;
        // "@old=new" renames ("@?old=new" lets its error pass); others are added, written as
        // the upgrade's steps write them ("name:kind", see KonverzeSloupce.h).
        QStringList zmeny;
        bool naMiste;
        bool chyba = false;
        bool staryFormat = false;
    };
    const Pripad pripady[] = {
        {"added with and without defaults", "MZDY", {"n1:L", "n2:L?", "n3:T20", "n4:O"}, true},
        {"renames of indexed columns among adds",
         "MZDY",
         {"n1:L", "@b=b_stara", "n2:T20", "@A=a_stara", "n3:I"},
         true},
        {"a rename to a name the table has, let pass",
         "MZDY",
         {"@?a=b", "n1:L", "n2:L?"},
         true,
         true},
        {"a missing column stops", "MZDY", {"n1:L", "n2:L?", "@zadny=z", "n3:L"}, true, true},
        {"an added column the table has stops",
         "MZDY",
         {"n1:L", "n2:T20", "a:L", "n3:L"},
         true,
         true},
        {"a required column without a default stops",
         "MZDY",
         {"n1:L", "n2:L", "n3:L!", "n4:L"},
         true,
         true},
        {"a table with checks", "OSNOVA", {"n1:L", "n2:L", "@d=d_stara"}, false},
        {"a file of an older format",
         "MZDY",
         {"n1:L", "@a=a_stara", "n2:T20", "n3:L"},
         false,
         false,
         true},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        QStringList vysledky[2];
        QList<int> chyby[2];
        qint64 zvyseni[2] = {};
        for (int stroj = 0; stroj < 2; ++stroj) {
            SloupcoveData data;
            CErDatabase db(&data.database);
            {
                CErTableDef t;
                db.CreateTableDef(t, QStringLiteral("MZDY"));
                CErField cislo = CErTableDef::MakeField(QStringLiteral("id"), kErLong);
                cislo.m_lAttributes |= kErAutoIncrement;
                t.CreateField(cislo);
                t.CreateField(CErTableDef::MakeField(QStringLiteral("a"), kErLong));
                t.CreateField(CErTableDef::MakeField(QStringLiteral("b"), kErLong));
                t.CreateField(CErTableDef::MakeTextField(QStringLiteral("t"), kErText, 10));
                t.Close();
            }
            data.exec(QStringLiteral("INSERT INTO MZDY (a, b, t) VALUES (1, 2, 'x'), (11, 12.5, "
                                     "''), (21, NULL, 'z')"));
            data.exec(QStringLiteral("CREATE INDEX XIF1MZDY ON MZDY (a, b)"));
            data.exec(QStringLiteral("CREATE INDEX XIF2MZDY ON MZDY (b) WHERE a > 1"));
            data.exec(QStringLiteral("CREATE VIEW VYBERMZDY AS SELECT id, a, b FROM MZDY"));
            data.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            const auto format = [&] {
                data.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                QFile soubor(data.path);
                EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
                return soubor.read(48).mid(44).toHex();
            };
            if (pripad.staryFormat) {
                data.database.Close();
                QFile soubor(data.path);
                ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
                ASSERT_TRUE(soubor.seek(44));
                ASSERT_EQ(soubor.write(QByteArray::fromHex("00000001")), 4);
                soubor.close();
                data.database.Open(data.path, false, false);
            }
            if (stroj == 0)
                data.database.SetZapisSchematu(false);
            const QByteArray formatPred = format();
            EXPECT_EQ(formatPred, pripad.staryFormat ? "00000001" : "00000004");
            const auto verze = [&] {
                return data.rows(QStringLiteral("PRAGMA schema_version")).value(0).toLongLong();
            };
            data.exec(QStringLiteral("BEGIN IMMEDIATE"));
            const qint64 verzePred = verze();
            const std::function<void(const std::function<void()>&)> propustit =
                [&](const std::function<void()>& prejmenovat) {
                    try {
                        prejmenovat();
                    } catch (const CDaoException& e) {
                        chyby[stroj].append(CKonverzeAccessDB::DaoErrorCode(e));
                    }
                };
            QList<CErFieldChange> zmeny;
            for (const QString& zmena : pripad.zmeny) {
                if (!zmena.startsWith(u'@')) {
                    zmeny.append({QString(), KonverzeSloupec(zmena), {}});
                    continue;
                }
                const bool pustit = zmena.startsWith(QLatin1String("@?"));
                CErField novy;
                novy.m_strName = zmena.section(u'=', 1);
                zmeny.append({zmena.mid(pustit ? 2 : 1).section(u'=', 0, 0), novy,
                              pustit ? propustit : decltype(propustit)()});
            }
            CErTableDef t;
            db.OpenTableDef(t, QString::fromLatin1(pripad.tabulka));
            try {
                t.ChangeFields(zmeny);
            } catch (const CDaoException& e) {
                chyby[stroj].append(CKonverzeAccessDB::DaoErrorCode(e));
            }
            t.Close();
            zvyseni[stroj] = verze() - verzePred;
            data.exec(QStringLiteral("COMMIT"));
            vysledky[stroj] = data.all(true);
            QStringList sloupce;
            for (const QString& s : data.rows(QStringLiteral("SELECT name FROM "
                                                             "pragma_table_info('MZDY')")))
                sloupce.append(QStringLiteral("typeof([%1]) || ':' || quote([%1])").arg(s));
            vysledky[stroj] += data.rows(QStringLiteral("SELECT rowid, %1 FROM MZDY ORDER BY rowid")
                                             .arg(sloupce.join(QStringLiteral(", "))));
            // The saved query keeps its text, which may name a renamed column.
            try {
                vysledky[stroj] += data.rows(QStringLiteral("SELECT * FROM VYBERMZDY"));
            } catch (const CDaoException&) {
                vysledky[stroj].append(QStringLiteral("VYBERMZDY names a column gone"));
            }
            vysledky[stroj].append(QString::fromLatin1(format()));
            // Something was changed.
            EXPECT_GT(zvyseni[stroj], 0);
        }
        EXPECT_EQ(vysledky[1], vysledky[0]);
        EXPECT_EQ(chyby[1], chyby[0]);
        EXPECT_EQ(chyby[0].size(), pripad.chyba ? 1 : 0);
        if (pripad.naMiste)
            EXPECT_LT(zvyseni[1], zvyseni[0]);
        else
            EXPECT_EQ(zvyseni[1], zvyseni[0]);
    }
}

namespace {
void zapisJinymSpojenim(const QString& path, const QString& sql)
{
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase jine(&workspace);
    jine.Open(path, false, false);
    jine.Execute(CDaoSqlText(sql));
    jine.Close();
}
void prazdnyHak(void*, int, const char*, const char*, sqlite3_int64) {}
} // namespace

// A column added with a whole number as its default is told to hold it in every row only while
// that is certain: nothing wrote a row of the table since (on this connection or another), the
// table's definition is the one it was added to, and the value is the default. Where it says
// so, no row differs.
TEST(KonverzeTest, AnAddedColumnHoldsItsDefaultOnlyUntilTheTableIsWritten)
{
    struct Pripad
    {
        const char* nazev;
        QStringList pridat; // added one by one, or together where there are three or more
        QStringList dotaz;
        qint32 hodnota;
        std::function<void(SloupcoveData&)> potom;
        bool drzi;
        bool vTransakci = true;
    };
    const auto nic = [](SloupcoveData&) {};
    const auto sql = [](const char* prikaz) {
        return [prikaz](SloupcoveData& d) { d.exec(QString::fromLatin1(prikaz)); };
    };
    const Pripad pripady[] = {
        {"added with the default, nothing written", {"n1:0"}, {"n1"}, 0, nic, true},
        {"asked for another value", {"n1:0"}, {"n1"}, 5, nic, false},
        {"a default of 7", {"n1:7"}, {"n1"}, 7, nic, true},
        {"three added in one definition", {"n1:0", "n2:0", "n3:0"}, {"n1", "n3"}, 0, nic, true},
        {"one of them without a default", {"n1:0", "n2"}, {"n1", "n2"}, 0, nic, false},
        {"a column added after it", {"n1:0", "n2"}, {"n1"}, 0, nic, true},
        {"a row's other column written",
         {"n1:0"},
         {"n1"},
         0,
         sql("UPDATE OSNOVA SET a = 7 WHERE id = 1"),
         false},
        {"a row's value written",
         {"n1:0"},
         {"n1"},
         0,
         sql("UPDATE OSNOVA SET n1 = 9 WHERE id = 1"),
         false},
        {"a row inserted",
         {"n1:0"},
         {"n1"},
         0,
         sql("INSERT INTO OSNOVA (a, n1, t) VALUES (1, 4, 'q')"),
         false},
        {"another table written",
         {"n1:0"},
         {"n1"},
         0,
         sql("INSERT INTO ZA_NI (x) VALUES (1)"),
         true},
        {"a write taken back to a savepoint",
         {"n1:0"},
         {"n1"},
         0,
         [](SloupcoveData& d) {
             d.exec(QStringLiteral("SAVEPOINT s"));
             d.exec(QStringLiteral("UPDATE OSNOVA SET n1 = 9"));
             d.exec(QStringLiteral("ROLLBACK TO s"));
             d.exec(QStringLiteral("RELEASE s"));
         },
         false},
        {"a column of the table renamed",
         {"n1:0"},
         {"n1"},
         0,
         sql("ALTER TABLE OSNOVA RENAME COLUMN b TO bb"),
         false},
        {"the table built anew under its name",
         {"n1:0"},
         {"n1"},
         0,
         [](SloupcoveData& d) {
             const QString text =
                 d.rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'OSNOVA'"))[0];
             d.exec(QStringLiteral("DROP VIEW VYBEROSNOVY"));
             d.exec(QStringLiteral("ALTER TABLE OSNOVA RENAME TO OSNOVA_STARA"));
             d.exec(text);
             d.exec(QStringLiteral("INSERT INTO OSNOVA SELECT id, a, b, c, d, e, 'x', 3 FROM "
                                   "OSNOVA_STARA"));
         },
         false},
        {"another connection wrote",
         {"n1:0"},
         {"n1"},
         0,
         [](SloupcoveData& d) {
             zapisJinymSpojenim(d.path, QStringLiteral("UPDATE OSNOVA SET n1 = 9 WHERE id = 1"));
         },
         false,
         false},
        {"another update hook set meanwhile",
         {"n1:0"},
         {"n1"},
         0,
         [](SloupcoveData& d) {
             auto* spojeni = static_cast<sqlite3*>(d.database.GetSqliteHandle());
             sqlite3_update_hook(spojeni, &prazdnyHak, nullptr);
             d.exec(QStringLiteral("UPDATE OSNOVA SET n1 = 9 WHERE id = 1"));
         },
         false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SloupcoveData data;
        if (p.vTransakci)
            data.exec(QStringLiteral("BEGIN IMMEDIATE"));
        CErDatabase db(&data.database);
        CErTableDef t;
        db.OpenTableDef(t, QStringLiteral("OSNOVA"));
        QList<CErField> pole;
        for (const QString& popis : p.pridat) {
            CErField f = CErTableDef::MakeField(popis.section(u':', 0, 0), kErLong);
            if (popis.contains(u':')) {
                f.m_bRequired = true;
                f.m_strDefaultValue = popis.section(u':', 1);
            }
            pole.append(f);
        }
        if (pole.size() >= 3)
            t.CreateFields(pole);
        else
            for (const CErField& f : pole)
                t.CreateField(f);
        t.Close();
        p.potom(data);
        const bool drzi = CErTableDef::HoldsAddedDefault(data.database, QStringLiteral("osnova"),
                                                         p.dotaz, p.hodnota);
        EXPECT_EQ(drzi, p.drzi);
        QStringList jine;
        for (const QString& s : p.dotaz)
            jine.append(QStringLiteral("NOT (%1 IS %2)").arg(s).arg(p.hodnota));
        const QStringList lisi = data.rows(QStringLiteral("SELECT count(*) FROM OSNOVA WHERE ") +
                                           jine.join(QStringLiteral(" OR ")));
        if (drzi) {
            EXPECT_EQ(lisi, QStringList{QStringLiteral("0")});
        }
        if (p.vTransakci)
            data.exec(QStringLiteral("COMMIT"));
    }
}

// Columns made optional together (one rebuild) leave what making each optional and letting it
// hold the empty text one by one leaves; a missing column stops with the engine's not-found
// after the columns before it.
TEST(KonverzeTest, ColumnsMadeOptionalTogetherLeaveWhatOneByOneLeaves)
{
    for (const QStringList& sloupce :
         {QStringList{QStringLiteral("a"), QStringLiteral("t")},
          QStringList{QStringLiteral("t"), QStringLiteral("zadny"), QStringLiteral("a")}}) {
        SCOPED_TRACE(sloupce.join(u' ').toStdString());
        QStringList vysledky[2];
        QList<int> chyby[2];
        for (int spolu = 0; spolu < 2; ++spolu) {
            SloupcoveData data;
            CErDatabase db(&data.database);
            CErTableDef t;
            db.OpenTableDef(t, QStringLiteral("OSNOVA"));
            t.GetField(QStringLiteral("a")).SetRequired(true);
            const auto propustit = [](const std::function<void()>& zmena) { zmena(); };
            try {
                if (spolu) {
                    t.MakeFieldsOptional(sloupce, propustit);
                } else {
                    for (const QString& s : sloupce) {
                        CErField pole = t.GetField(s);
                        pole.SetRequired(false);
                        pole.SetAllowZeroLength(true);
                    }
                }
            } catch (const CDaoException& e) {
                chyby[spolu].append(CKonverzeAccessDB::DaoErrorCode(e));
            }
            // Both take what they refused (the column not reached keeps its rule).
            EXPECT_NO_THROW(data.exec(sloupce.size() == 2
                                          ? QStringLiteral("INSERT INTO OSNOVA (t) VALUES ('')")
                                          : QStringLiteral("INSERT INTO OSNOVA (a, t) VALUES "
                                                           "(7, '')")));
            vysledky[spolu] = data.all();
        }
        EXPECT_EQ(vysledky[1], vysledky[0]);
        EXPECT_EQ(chyby[1], chyby[0]);
        EXPECT_EQ(chyby[0],
                  sloupce.size() == 3 ? QList<int>{CKonverzeAccessDB::kNotFound} : QList<int>{});
    }
}
