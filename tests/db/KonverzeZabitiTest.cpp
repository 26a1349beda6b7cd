// The upgrade killed at any moment: a data set of 5.00 is upgraded by a second run of this test
// program, which the test ends with SIGKILL at several moments (before the copy is written,
// while the chain runs inside a step, between steps). Afterwards the data set opens whole and is
// exactly at the last step that finished, every row as an uninterrupted run left it there; the
// copy written beside it is either complete or not there under its name; and upgrading again
// ends equal to an uninterrupted run.

#include "DaoTestSupport.h"
#include "KonfiguraceTestSupport.h"
#include "KonverzeTestData.h"
#include "PoUpgradeZaznam.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/UpgradeDatabase.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlRecord>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

const char* kZabitiData = "ZULPAS_ZABITI_DATA";
const char* kZabitiZastavka = "ZULPAS_ZABITI_ZASTAVKA";
const char* kZabitiFirma = "ZULPAS_ZABITI_FIRMA";

// Says on the standard output that the program stopped and waits to be killed.
[[noreturn]] void zabitiCekatNaKonec()
{
    std::fputs("ZASTAVKA\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Counts what the upgrade shows (messages, phases, details); at the stop given it says so on
// the standard output and waits to be killed.
struct ZabitiZpravy : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        zpravy.append(QString::number(id) + u' ' + hodnoty.join(u'|'));
        udalost();
    }
    void ShowProgress(const QString& titulek, const QString&) override
    {
        krok = titulek.section(u'(', 1, 1).section(u')', 0, 0);
        udalost();
    }
    void ShowDetail(const QString&) override { udalost(); }
    void udalost()
    {
        ++pocet;
        kroky.append(krok);
        if (pocet == zastavka)
            zabitiCekatNaKonec();
    }
    int pocet = 0;
    int zastavka = 0;
    QStringList zpravy;
    // The version of the running step ("5.04") at each event, from the phase's title.
    QString krok;
    QStringList kroky;
};

// Every object's definition and every table's rows, sorted: two data sets with the same lines
// hold the same schema and data.
QStringList zabitiVypis(CDaoODBCDatabase& db)
{
    const auto radky = [&](const QString& sql) {
        QSqlQuery q = db.Run(CDaoSqlText(sql));
        QStringList vysledek;
        const int sloupcu = q.record().count();
        while (q.next()) {
            QStringList hodnoty;
            for (int i = 0; i < sloupcu; ++i)
                hodnoty.append(q.value(i).isNull() ? QStringLiteral("<null>")
                                                   : q.value(i).toString());
            vysledek.append(hodnoty.join(u'|'));
        }
        return vysledek;
    };
    QStringList vypis;
    for (const QString& objekt :
         radky(QStringLiteral("SELECT type, name, coalesce(sql, '') FROM sqlite_master")))
        vypis.append(QStringLiteral("S ") + objekt);
    for (const QString& tabulka :
         radky(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        for (const QString& radek : radky(QStringLiteral("SELECT * FROM [%1]").arg(tabulka)))
            vypis.append(QStringLiteral("R ") + tabulka + u' ' + radek);
    }
    vypis.sort();
    return vypis;
}

QString zabitiVerze(CDaoODBCDatabase& db)
{
    QSqlQuery q = db.Run(CDaoSqlText(QStringLiteral("SELECT verze FROM STAV_DATABAZE")));
    return q.next() ? q.value(0).toString() : QString();
}

// The firm's services during its data updates, recorded; at the call named ("nacti": the firm
// read again inside the updates' transaction, "pruchod": the employee pass of 10.00 in it,
// "prepocet": the recalculation after its commit) the program stops, and a run that watches is
// told of each call first.
struct ZabitiSluzby : PoUpgradeZaznam
{
    void NacistFirmu() override
    {
        PoUpgradeZaznam::NacistFirmu();
        volano(QStringLiteral("nacti"));
    }
    void PruchodPracovniku(qint32 verze) override
    {
        PoUpgradeZaznam::PruchodPracovniku(verze);
        if (verze == 1000)
            volano(QStringLiteral("pruchod"));
    }
    bool PrepocetPracovniku(qint32 stara, qint32 nova) override
    {
        volano(QStringLiteral("prepocet"));
        return PoUpgradeZaznam::PrepocetPracovniku(stara, nova);
    }
    void volano(const QString& volani)
    {
        if (sledovat)
            sledovat(volani);
        if (volani == zastavka)
            zabitiCekatNaKonec();
    }
    QString zastavka;
    std::function<void(const QString&)> sledovat;
};

// The firm's data updates after the upgrade as the login runs them, from the firm's stored
// version to 10.00 with the recalculation; the firm's version after it.
qint32 zabitiFirma(const QString& soubor, ZabitiSluzby& sluzby)
{
    TestSettings settings;
    settings.name = soubor;
    KonfiguraceCasovyStav stav;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    data.SetSettings(&settings);
    data.SetCasovyStav(&stav);
    EXPECT_EQ(data.OpenWorkspace(false), 1);
    EXPECT_EQ(data.OpenDatabase(), 1);
    EXPECT_EQ(data.RunPostUpgrade(data.GetVerzeFirmy(1) & 0xFFFF, 1000, true, sluzby), 1);
    const qint32 verze = data.GetVerzeFirmy(1) & 0xFFFF;
    data.CloseDatabase();
    data.Close();
    return verze;
}

// An uninterrupted run from a copy of the base: the data set as each finished step left it,
// by its stored version, and the number of what the run showed.
struct ZabitiOcekavani
{
    QMap<QString, QStringList> podleVerze;
    int udalosti = 0;
    // The running step at each event (the copy's message, the first, stands before them).
    QStringList kroky;
};

ZabitiOcekavani zabitiOcekavani(const QString& zaklad, const QString& soubor)
{
    ZabitiOcekavani ocekavani;
    QFile::copy(zaklad, soubor);
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    db.Open(soubor, false, false);
    ocekavani.podleVerze.insert(QStringLiteral("500"), zabitiVypis(db));
    ZabitiZpravy zpravy;
    CKonverzeAccessDB konverze(db, zpravy);
    konverze.SetPoKroku(
        [&](int verze) { ocekavani.podleVerze.insert(QString::number(verze), zabitiVypis(db)); });
    EXPECT_TRUE(konverze.Convert(500, 1000));
    // The firm has no settings row: the step to 8.00 tells that its row is not found.
    EXPECT_EQ(zpravy.zpravy,
              QStringList{QStringLiteral("15560 7.04|10.00|3021|No current record.")});
    // The run through the entry shows the copy's message besides.
    ocekavani.udalosti = zpravy.pocet + 1;
    ocekavani.kroky = QStringList{QString()} + zpravy.kroky;
    db.Close();
    return ocekavani;
}

// This test program run again as the upgrading program, on the data set given; started when it
// says so on its standard output.
std::unique_ptr<QProcess> zabitiSpustit(const QString& soubor, int zastavka,
                                        const QString& firma = {})
{
    auto proces = std::make_unique<QProcess>();
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QString::fromLatin1(kZabitiData), soubor);
    prostredi.insert(QString::fromLatin1(kZabitiZastavka), QString::number(zastavka));
    if (!firma.isEmpty())
        prostredi.insert(QString::fromLatin1(kZabitiFirma), firma);
    proces->setProcessEnvironment(prostredi);
    proces->setProcessChannelMode(QProcess::SeparateChannels);
    proces->start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=KonverzeZabitiTest.DISABLED_TheUpgradingProgram")});
    EXPECT_TRUE(proces->waitForStarted(10000));
    return proces;
}

// Waits until the program's output holds the text (or it ended); false when it never came.
bool zabitiCekat(QProcess& proces, const QByteArray& text, QByteArray& vystup)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (!vystup.contains(text) && hodiny.elapsed() < 60000) {
        if (proces.state() == QProcess::NotRunning)
            break;
        proces.waitForReadyRead(100);
        vystup += proces.readAllStandardOutput();
    }
    return vystup.contains(text);
}

} // namespace

// The upgrading program: opens the data set named, upgrades it through the login's entry (the
// copy first, then the chain) and stops at the event given (0: none) until it is killed.
TEST(KonverzeZabitiTest, DISABLED_TheUpgradingProgram)
{
    const QString soubor = qEnvironmentVariable(kZabitiData);
    ASSERT_FALSE(soubor.isEmpty());
    RecordingHandler handler;
    if (qEnvironmentVariableIsSet(kZabitiFirma)) {
        ZabitiSluzby sluzby;
        sluzby.zastavka = qEnvironmentVariable(kZabitiFirma);
        std::fputs("ZACATEK\n", stdout);
        std::fflush(stdout);
        EXPECT_EQ(zabitiFirma(soubor, sluzby), 1000);
        return;
    }
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase db(&workspace);
    db.Open(soubor, false, false);
    ZabitiZpravy zpravy;
    zpravy.zastavka = qEnvironmentVariableIntValue(kZabitiZastavka);
    std::fputs("ZACATEK\n", stdout);
    std::fflush(stdout);
    EXPECT_TRUE(UpgradeDatabase(db, zabitiVerze(db).toInt(), 1000, false, zpravy));
    EXPECT_EQ(zabitiVerze(db), QStringLiteral("1000"));
    db.Close();
}

TEST(KonverzeZabitiTest, AKilledUpgradeLeavesTheLastFinishedStepAndTheNextRunEndsTheSame)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString zaklad = folder.file(QStringLiteral("ZAKLAD.db"));
    KonverzeZakladSRadky(zaklad);
    QDir(folder.path()).mkdir(QStringLiteral("vzor"));
    const ZabitiOcekavani ocekavani =
        zabitiOcekavani(zaklad, folder.file(QStringLiteral("vzor/DATA1.db")));
    ASSERT_EQ(ocekavani.podleVerze.size(), 19);
    ASSERT_GT(ocekavani.udalosti, 20);

    // The moments: while the copy is written, at the start and a little after it (the copy or
    // the preparations), in the middle of the events of several steps (inside the step's
    // transaction, after some of its work) and at the last event (inside the last step).
    struct Okamzik
    {
        int zastavka;
        int ms;
        // Killed as soon as a file of the copy is there, while it is written.
        bool kopie = false;
    };
    QList<Okamzik> okamziky = {{0, 0, true}, {0, 0}, {0, 60}};
    for (const char* krok : {"5.04", "6.04", "7.04", "8.06", "9.06", "9.10"}) {
        const int prvni = int(ocekavani.kroky.indexOf(QLatin1String(krok)));
        const int posledni = int(ocekavani.kroky.lastIndexOf(QLatin1String(krok)));
        ASSERT_GE(prvni, 0) << krok;
        // Event numbers count from 1.
        okamziky.append({1 + (prvni + posledni + 1) / 2, 0});
    }
    okamziky.append({ocekavani.udalosti, 0});
    QSet<QString> dosazene;
    int pripad = 0;
    for (const Okamzik& okamzik : okamziky) {
        SCOPED_TRACE(
            QStringLiteral("stop %1, %2 ms").arg(okamzik.zastavka).arg(okamzik.ms).toStdString());
        const QString slozka = QStringLiteral("pripad%1").arg(++pripad);
        QDir(folder.path()).mkdir(slozka);
        const QString soubor = folder.file(slozka + QStringLiteral("/DATA1.db"));
        ASSERT_TRUE(QFile::copy(zaklad, soubor));
        {
            std::unique_ptr<QProcess> proces = zabitiSpustit(soubor, okamzik.zastavka);
            QByteArray vystup;
            ASSERT_TRUE(zabitiCekat(*proces, okamzik.zastavka ? "ZASTAVKA" : "ZACATEK", vystup))
                << vystup.toStdString();
            if (okamzik.ms)
                QThread::msleep(okamzik.ms);
            QElapsedTimer hodiny;
            hodiny.start();
            while (okamzik.kopie && hodiny.elapsed() < 20000 &&
                   QDir(folder.file(slozka))
                       .entryList({QStringLiteral("ZALOHA*")}, QDir::Files)
                       .isEmpty())
                QThread::usleep(200);
            proces->kill();
            ASSERT_TRUE(proces->waitForFinished(10000));
            EXPECT_EQ(proces->exitStatus(), QProcess::CrashExit);
        }

        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(soubor, false, false);
        {
            QSqlQuery kontrola = db.Run(CDaoSqlText(QStringLiteral("PRAGMA integrity_check")));
            ASSERT_TRUE(kontrola.next());
            EXPECT_EQ(kontrola.value(0).toString(), QStringLiteral("ok"));
        }
        const QString verze = zabitiVerze(db);
        ASSERT_TRUE(ocekavani.podleVerze.contains(verze)) << verze.toStdString();
        EXPECT_EQ(zabitiVypis(db), ocekavani.podleVerze.value(verze));
        dosazene.insert(verze);

        // A copy under its name is a whole copy of the data set as it was before a run.
        for (const QString& kopie :
             QDir(folder.file(slozka)).entryList({QStringLiteral("ZALOHA*.db")}, QDir::Files)) {
            SCOPED_TRACE(kopie.toStdString());
            CDaoODBCDatabase kopieDb(&workspace);
            EXPECT_NO_THROW(kopieDb.Open(folder.file(slozka + u'/' + kopie), false, true));
            if (kopieDb.IsOpen()) {
                EXPECT_NO_THROW(EXPECT_EQ(zabitiVypis(kopieDb),
                                          ocekavani.podleVerze.value(zabitiVerze(kopieDb))));
                kopieDb.Close();
            }
        }

        ZabitiZpravy zpravy;
        EXPECT_TRUE(UpgradeDatabase(db, verze.toInt(), 1000, false, zpravy));
        EXPECT_EQ(zabitiVerze(db), QStringLiteral("1000"));
        EXPECT_EQ(zabitiVypis(db), ocekavani.podleVerze.value(QStringLiteral("1000")));
        db.Close();
        // Nothing of a copy begun is left beside the data set.
        EXPECT_EQ(QDir(folder.file(slozka)).entryList({QStringLiteral("*.part*")}, QDir::Files),
                  QStringList());
    }
    // A kill inside a step left the version before it: the kills met the chain at each of
    // those steps.
    QStringList verze = dosazene.values();
    verze.sort();
    EXPECT_EQ(verze, (QStringList{"500", "504", "604", "704", "806", "906", "910"}));
}

// The firm's data updates after the chain killed inside their transaction leave the firm at 5.00
// with every row as the chain left it; killed in the recalculation after them, the firm at 9.99
// (recalculation due) with the updates kept. The next login's run ends equal to an uninterrupted
// one either way.
TEST(KonverzeZabitiTest, AKilledUpdateOfTheFirmKeepsItsVersionAndTheNextLoginEndsTheSame)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString zaklad = folder.file(QStringLiteral("ZAKLAD.db"));
    KonverzeZakladSRadky(zaklad);
    {
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(zaklad, false, false);
        ZabitiZpravy zpravy;
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 1000));
        db.Close();
    }
    const auto vypis = [](const QString& soubor) {
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(soubor, false, true);
        QStringList radky = zabitiVypis(db);
        db.Close();
        return radky;
    };
    // The uninterrupted run: the data set before it, at the recalculation and after it.
    const QStringList pred = vypis(zaklad);
    const QString vzor = folder.file(QStringLiteral("VZOR.db"));
    ASSERT_TRUE(QFile::copy(zaklad, vzor));
    QStringList priPrepoctu;
    {
        ZabitiSluzby sluzby;
        sluzby.sledovat = [&](const QString& volani) {
            if (volani == QLatin1String("prepocet"))
                priPrepoctu = vypis(vzor);
        };
        ASSERT_EQ(zabitiFirma(vzor, sluzby), 1000);
    }
    const QStringList po = vypis(vzor);
    ASSERT_NE(pred, po);
    ASSERT_NE(priPrepoctu, po);

    int pripad = 0;
    for (const auto& [zastavka, verze] :
         {std::pair{"nacti", 500}, std::pair{"pruchod", 500}, std::pair{"prepocet", 999}}) {
        SCOPED_TRACE(zastavka);
        const QString soubor = folder.file(QStringLiteral("FIRMA%1.db").arg(++pripad));
        ASSERT_TRUE(QFile::copy(zaklad, soubor));
        {
            std::unique_ptr<QProcess> proces =
                zabitiSpustit(soubor, 0, QString::fromLatin1(zastavka));
            QByteArray vystup;
            ASSERT_TRUE(zabitiCekat(*proces, "ZASTAVKA", vystup)) << vystup.toStdString();
            proces->kill();
            ASSERT_TRUE(proces->waitForFinished(10000));
        }
        EXPECT_EQ(vypis(soubor), verze == 500 ? pred : priPrepoctu);
        ZabitiSluzby sluzby;
        EXPECT_EQ(zabitiFirma(soubor, sluzby), 1000);
        EXPECT_EQ(vypis(soubor), po);
    }
}
