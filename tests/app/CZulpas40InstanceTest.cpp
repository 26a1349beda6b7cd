#include "app/CZulpas40Instance.h"

#include "app/CAoZulRegData.h"
#include "app/CBoHesloUzivatele.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "common/CAoPracPrepocet.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoProgress.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoTestSupport.h"
#include "payroll/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the step on the login form once the start-up has opened it (the login runs from an
// event the main window posts to itself, so the form opens a few turns of the loop later).
void instanceNaLoginu(std::function<void(QWidget*)> krok)
{
    auto* casovac = new QTimer;
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, [casovac, krok = std::move(krok)] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!dynamic_cast<CUiKLoginDlg*>(okno))
            return;
        casovac->stop();
        casovac->deleteLater();
        krok(okno);
    });
    casovac->start();
}

// A program run on data sets in a temporary folder with its own settings.
class Zulpas40InstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
    }

    void TearDown() override
    {
        m_instance.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    // A registered data set with one firm processing March 2009 whose head "Vedoucí" has the
    // password "tajne"; the data set stores `ulozeneHeslo` (ciphered) for the login.
    qint32 zalozitFirmu(const QString& ulozeneHeslo)
    {
        const QString dataSet = QStringLiteral("DATA_START");
        EXPECT_EQ(DataSetFolder::ensureExists(dataSet), QString());
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(dataSet);
        reg.SetDatabaseName(DataSetFolder::databasePath(dataSet));
        reg.SetDatabaseExclusive(0);
        platform::SettingsStore stroj(platform::SettingsScope::Machine);
        const CZulpasStringCipher sifra(
            CZulpasStringCipher::LoadPassPhrase(stroj, CZulpas40Doc::GetProfileKey()));
        reg.SetDatabasePsw(sifra.EncryptString(ulozeneHeslo));
        EXPECT_TRUE(reg.Save(true));

        CAoZulRegData nactena(QStringLiteral("ZULPAS"));
        nactena.SetDataNazev(dataSet);
        EXPECT_TRUE(nactena.Load());
        CDaoZulpasData data;
        data.SetSettings(&nactena);
        EXPECT_EQ(ReopenDatabase(&data, false), 1);
        qint32 firma = 0;
        {
            CBoCasovyStav stav(&data);
            stav.ResetBezFirmy();
            CBoZulSprava sprava(data, stav);
            EXPECT_EQ(
                sprava.NovaFirma(QStringLiteral("Pekárna"), QStringLiteral("C 1"), 1000, 1, firma),
                0);
            data.InsertStavKonfig(firma, 3, 2009);
            CDaoZulpasData::NovyUzivatel vedouci;
            vedouci.firma = firma;
            vedouci.jmeno = QStringLiteral("Vedoucí");
            vedouci.funkce = 6;
            qint32 uzivatel = 0;
            EXPECT_EQ(sprava.NovyUzivatel(vedouci, uzivatel), 0);
            // The head has chosen a password at a first login.
            data.SetUzivatelHeslo(firma, uzivatel,
                                  CBoHesloUzivatele::Vytvorit(QStringLiteral("tajne")));
        }
        data.CloseDatabase();
        data.Close();
        return firma;
    }

    // Four wage-component definitions of the firm: 1000, 2010, 6100 and 6500.
    static void vlozitDefinice(CDaoZulpasData& data, qint32 firma)
    {
        CDaoScopeGuard scope(data.GetTransScope());
        for (quint16 kod : {1000, 2010, 6100, 6500})
            data.InsertPopisSlozka(firma, kod, CDaoPopisSlozkaHodnoty{},
                                   {1, QStringLiteral("M%1").arg(kod),
                                    QStringLiteral("Složka %1").arg(kod), QString(), QChar()});
        scope.Commit();
    }

    // Starts the program as its command line asks and lets the event loop run the login.
    bool spustit(const QStringList& argumenty)
    {
        CZulpasCommandLineInfo radek;
        radek.ParseArguments(argumenty);
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        m_instance->SetAutoLogin(m_autoLogin);
        if (!m_instance->Init(radek, m_folder.path()))
            return false;
        m_instance->GetMainWindow()->SetQuestionHook([this](const QString& otazka) {
            m_otazky.append(otazka);
            return m_odpoved;
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return true;
    }

    // A picture of the main window in the build folder.
    void snimek(const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(m_instance->GetMainWindow()->grab().save(slozka + u'/' + nazev));
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<CZulpas40Instance> m_instance;
    QStringList m_zpravy;
    QStringList m_otazky;
    bool m_odpoved = true;
    bool m_autoLogin = true;
};

} // namespace

TEST_F(Zulpas40InstanceTest, AnEmptyDataSetStartsWithTheNewFirmCommandAndClosesOnYes)
{
    ASSERT_TRUE(spustit({}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    CZulpas40Doc* doc = m_instance->GetDocument();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(doc->GetDataSet(), QStringLiteral("DATA_DEMO"));
    EXPECT_TRUE(QFile::exists(DataSetFolder::databasePath(QStringLiteral("DATA_DEMO"))));
    // No firm yet: the guided new-firm sequence starts at the firm form, which is not built.
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
    EXPECT_EQ(GetAppStav().GetStepCode(), 'P');
    ASSERT_NE(okno->GetViewWidget(), nullptr);
    EXPECT_TRUE(okno->GetViewWidget()->property("zulpasPlaceholder").toBool());

    // Menus of the registered views, greyed while their windows are not built.
    ASSERT_NE(okno->FindMenu(QStringLiteral("&Pracovník")), nullptr);
    ASSERT_NE(okno->FindMenu(QStringLiteral("&Konfigurace")), nullptr);
    okno->UpdateCommandStates();
    for (int prikaz : {44082, 44139, 44140, 44133, 44135, 44154, 44170, 44041, 44042}) {
        SCOPED_TRACE(prikaz);
        QAction* akce = okno->FindAction(prikaz);
        ASSERT_NE(akce, nullptr);
        EXPECT_TRUE(akce->isVisible());
        EXPECT_FALSE(akce->isEnabled());
    }
    EXPECT_TRUE(okno->FindAction(44285)->isEnabled());
    // No firm: no archive years.
    EXPECT_FALSE(okno->FindAction(44054)->isVisible());
    snimek(QStringLiteral("zulpas-nova-firma.png"));

    // "No" keeps the program running, "Yes" closes it and the data set.
    m_odpoved = false;
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_NE(doc->GetData().GetConnection(), nullptr);
    m_odpoved = true;
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(m_otazky, QStringList(2, QStringLiteral("Ukončit program Zulpas pro Windows?")));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(doc->GetData().GetConnection(), nullptr);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

TEST_F(Zulpas40InstanceTest, TheUserOfTheCommandLineLogsInToTheFirstFirmsCurrentPeriod)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    ASSERT_NE(firma, 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    CZulpas40Main* okno = m_instance->GetMainWindow();
    CZulpas40Doc* doc = m_instance->GetDocument();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), firma);
    EXPECT_EQ(CBoCasovyStav::GetUzivatel().GetJmeno(), QStringLiteral("Vedoucí"));
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(3, 2009));
    EXPECT_TRUE(CBoCasovyStav::GetCasovyStav()->HasSemafor(CBoCasovyStav::kSemaforLogin));
    EXPECT_EQ(doc->GetViewAccess(44154), 0); // the head may configure
    EXPECT_TRUE(okno->windowTitle().contains(QStringLiteral("Pekárna")));
    const QList<QLabel*> popisky = okno->statusBar()->findChildren<QLabel*>();
    QStringList texty;
    for (const QLabel* popisek : popisky)
        texty.append(popisek->text());
    EXPECT_TRUE(texty.contains(QStringLiteral("3/2009"))) << texty.join(u'|').toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Vedoucí")));
    // The start page of the firm's current period.
    ASSERT_NE(okno->GetViewWidget(), nullptr);
    const QLabel* strana = okno->GetViewWidget()->findChild<QLabel*>();
    ASSERT_NE(strana, nullptr);
    EXPECT_TRUE(strana->text().contains(QStringLiteral("Pekárna")));
    EXPECT_TRUE(strana->text().contains(QStringLiteral("3/2009")));
    // The archive years reach back to the data's first period only.
    okno->UpdateCommandStates();
    EXPECT_FALSE(okno->FindAction(44054)->isVisible());
    snimek(QStringLiteral("zulpas-start.png"));

    EXPECT_TRUE(okno->close());
    EXPECT_EQ(doc->GetData().GetConnection(), nullptr);
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
}

// The program starts with the login form: the user of the command line is offered, the clerk
// types the password and the firm opens in its current period; a picture of the form and of the
// main window is left in the build folder.
TEST_F(Zulpas40InstanceTest, TheLoginFormAtStartOpensTheFirmsCurrentPeriod)
{
    const qint32 firma = zalozitFirmu(QString());
    ASSERT_NE(firma, 0);
    m_autoLogin = false;
    bool formular = false;
    instanceNaLoginu([&formular](QWidget* okno) {
        auto* heslo = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKLoginDlg::kIdHeslo));
        auto* ok = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdOk));
        ASSERT_NE(heslo, nullptr);
        ASSERT_NE(ok, nullptr);
        formular = true;
        heslo->setText(QStringLiteral("tajne"));
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        okno->grab().save(slozka + QStringLiteral("/zulpas-login.png"));
        ok->click();
    });
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_TRUE(formular);
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), firma);
    EXPECT_EQ(CBoCasovyStav::GetUzivatel().GetJmeno(), QStringLiteral("Vedoucí"));
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(3, 2009));
    ASSERT_NE(m_instance->GetDocument()->GetLogin(), nullptr);
    EXPECT_TRUE(m_instance->GetMainWindow()->isVisible());
    snimek(QStringLiteral("zulpas-po-prihlaseni.png"));
    EXPECT_TRUE(m_instance->GetMainWindow()->close());
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
}

// A data set without a firm shows the login form too; its new-firm button starts the new-firm
// command.
TEST_F(Zulpas40InstanceTest, TheLoginFormOfAnEmptyDataSetLeadsToTheNewFirm)
{
    m_autoLogin = false;
    instanceNaLoginu([](QWidget* okno) {
        auto* nova = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdNovaFirma));
        ASSERT_NE(nova, nullptr);
        nova->click();
    });
    ASSERT_TRUE(spustit({}));
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
    EXPECT_TRUE(m_instance->GetMainWindow()->isVisible());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
}

// Cancelling the login form at start ends the program without the closing question.
TEST_F(Zulpas40InstanceTest, CancellingTheLoginFormEndsTheProgram)
{
    ASSERT_NE(zalozitFirmu(QString()), 0);
    m_autoLogin = false;
    instanceNaLoginu([](QWidget* okno) {
        auto* storno = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdStorno));
        ASSERT_NE(storno, nullptr);
        storno->click();
    });
    ASSERT_TRUE(spustit({QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
    EXPECT_TRUE(m_otazky.isEmpty());
}

TEST_F(Zulpas40InstanceTest, AWrongStoredPasswordEndsTheProgramWithTheLoginsMessage)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("jine")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_EQ(CBoCasovyStav::GetFirmaId(), 0);
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_FALSE(m_zpravy.first().isEmpty());
    // Closed without the closing question.
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
    EXPECT_TRUE(m_otazky.isEmpty());
    EXPECT_EQ(m_instance->GetDocument()->GetData().GetConnection(), nullptr);
}

namespace {

// Records what a run shows in its progress window.
class Zulpas40InstanceProgress : public CDaoProgress
{
public:
    explicit Zulpas40InstanceProgress(QStringList& zaznam) : m_zaznam(zaznam) {}
    void Create(int titleId, const QString& titleText) override
    {
        m_zaznam.append(QStringLiteral("create %1 %2").arg(titleId).arg(titleText));
    }
    void SetMessage(const QString& text) override
    {
        m_zaznam.append(QStringLiteral("msg ") + text);
    }
    void SetRange(int low, int high) override
    {
        m_zaznam.append(QStringLiteral("range %1 %2").arg(low).arg(high));
    }
    void StepIt() override { m_zaznam.append(QStringLiteral("step")); }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    QStringList& m_zaznam;
};

// Gives each component the code modulo 7.
class Zulpas40InstanceHodnota : public CAoSlozHodnota
{
public:
    qint32 GetHodnota(quint16 kod) const override { return kod % 7; }
};

// Sets the statistics indicator of each definition to 9 in its row.
class Zulpas40InstanceZapis : public CAoSlozPrepocet
{
public:
    Zulpas40InstanceZapis(CDaoZulpasData& data, qint32 firma) : m_data(data), m_firma(firma) {}
    qint32 Execute(quint16 kod) override
    {
        CDaoSqlText zmena("UPDATE [POPIS_SLOZKA_H] SET [infstatist] = 9 WHERE [firma_id] = "_sql);
        zmena.appendValue(m_firma);
        zmena += " AND [psloz_kod] = ";
        zmena.appendValue(int(kod));
        m_data.GetDatabase().Execute(zmena);
        return 0;
    }

private:
    CDaoZulpasData& m_data;
    qint32 m_firma;
};

// Records the codes it was applied to.
class Zulpas40InstanceZmena : public CAoSlozPrepocet
{
public:
    qint32 Execute(quint16 kod) override
    {
        kody.append(kod);
        return 0;
    }
    QList<quint16> kody;
};

} // namespace

TEST_F(Zulpas40InstanceTest, TheCatalogueWalksSetEveryDefinitionOfTheFirmAndReloadIt)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    ASSERT_EQ(CBoCasovyStav::GetFirmaId(), firma);
    CDaoZulpasData& data = doc->GetData();
    vlozitDefinice(data, firma);
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<Zulpas40InstanceProgress>(prubeh); });

    doc->NastavInfStatist(Zulpas40InstanceHodnota());
    const QString dotaz =
        QStringLiteral("SELECT group_concat(h, ',') FROM (SELECT psloz_kod || ':' || infstatist "
                       "AS h FROM POPIS_SLOZKA_H WHERE firma_id=%1 ORDER BY psloz_kod)")
            .arg(firma);
    EXPECT_EQ(SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
                  .value(dotaz)
                  .toString(),
              QStringLiteral("1000:6,2010:1,6100:3,6500:4"));
    // The catalogue in memory has the new values; the range counted codes 1000 to 6199.
    EXPECT_EQ(CBoCasovyStav::GetSlozkyStav().GetInfStatist(2010), 1u);
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 3"))) << prubeh.join(u'|').toStdString();
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 4);
    EXPECT_TRUE(prubeh.contains(QStringLiteral("msg Změna nastavení")));

    Zulpas40InstanceZmena zmena;
    prubeh.clear();
    doc->ZmenaSlozek(firma, zmena);
    EXPECT_EQ(zmena.kody, (QList<quint16>{1000, 2010, 6100, 6500}));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 4")));

    // The recomputation of all employees: none here, so nothing is opened.
    prubeh.clear();
    doc->ComputePracovnici(0);
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6560 Pekárna"));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("msg Přepočet všech pracovníků")));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 0")));
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 0);
}

// Both catalogue walks are one operation: the database refusing one definition in the middle
// leaves no transaction open and every definition as it was, and the user is told.
TEST_F(Zulpas40InstanceTest, ACatalogueWalkThatFailsHalfwayLeavesEveryDefinitionAsItWas)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    CDaoZulpasData& data = doc->GetData();
    vlozitDefinice(data, firma);
    SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    strana.exec(QStringLiteral("CREATE TRIGGER odmitnout_6100 BEFORE UPDATE ON POPIS_SLOZKA_H "
                               "WHEN NEW.psloz_kod = 6100 BEGIN SELECT RAISE(ABORT, "
                               "'definice 6100 je zamčena'); END"));
    const QString dotaz =
        QStringLiteral("SELECT group_concat(h, ',') FROM (SELECT psloz_kod || ':' || infstatist "
                       "AS h FROM POPIS_SLOZKA_H WHERE firma_id=%1 ORDER BY psloz_kod)")
            .arg(firma);
    const QString pred = strana.value(dotaz).toString();
    ASSERT_EQ(pred, QStringLiteral("1000:0,2010:0,6100:0,6500:0"));
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<Zulpas40InstanceProgress>(prubeh); });

    // The change of the walk writes the definition's row, as the special-settings changes do.
    Zulpas40InstanceZapis zmena(data, firma);
    const std::pair<const char*, std::function<void()>> behy[] = {
        {"ZmenaSlozek", [&] { doc->ZmenaSlozek(firma, zmena); }},
        {"NastavInfStatist", [&] { doc->NastavInfStatist(Zulpas40InstanceHodnota()); }},
    };
    for (const auto& [nazev, beh] : behy) {
        SCOPED_TRACE(nazev);
        m_zpravy.clear();
        ASSERT_NO_THROW(beh());
        EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
        EXPECT_EQ(data.GetTransScope().GetAbandonedScopes(), 0);
        EXPECT_EQ(strana.value(dotaz).toString(), pred) << "the definitions before 6100 too";
        EXPECT_EQ(CBoCasovyStav::GetSlozkyStav().GetInfStatist(1000), 0u);
        ASSERT_EQ(m_zpravy.size(), 1);
        EXPECT_TRUE(m_zpravy.first().startsWith(
            QStringLiteral("Změna nastavení se nezdařila, nastavení složek zůstalo beze změny.")))
            << m_zpravy.first().toStdString();
        EXPECT_TRUE(m_zpravy.first().contains(QStringLiteral("definice 6100 je zamčena")))
            << m_zpravy.first().toStdString();
    }
    // Without the refusal the same walk goes through.
    strana.exec(QStringLiteral("DROP TRIGGER odmitnout_6100"));
    m_zpravy.clear();
    doc->NastavInfStatist(Zulpas40InstanceHodnota());
    EXPECT_EQ(strana.value(dotaz).toString(), QStringLiteral("1000:6,2010:1,6100:3,6500:4"));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

TEST_F(Zulpas40InstanceTest, ThePreselectionRunsOnTheDataSetsSelectionView)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    CAoPracVyberFiltr& filtr = doc->GetVyberFiltr();
    // Every criterion at once, negated: the statement must still be one the database runs.
    filtr.m_jmeno = QStringLiteral("Nov'ák");
    filtr.m_rCislo = QStringLiteral("70");
    filtr.m_druh07 = 1;
    filtr.m_utvar = 2;
    filtr.m_zdroj = 3;
    filtr.m_stredisko = 4;
    filtr.m_cinnost = 5;
    filtr.m_zakazka = 6;
    filtr.m_prZacat1.SetDate(2008, 1, 1);
    filtr.m_prKonec2.SetDate(2009, 12, 31);
    filtr.m_prZamPOd.SetDate(2009, 3, 1);
    filtr.m_osCisla = QStringLiteral("1, 2");
    filtr.m_pkCisla = QStringLiteral("3");
    filtr.m_tridit = 3;
    filtr.m_descending = 1;
    filtr.m_negVyber = 0xFFF;
    EXPECT_TRUE(doc->NacistVyber());
    EXPECT_EQ(doc->GetVyber().GetCount(), 0);
    EXPECT_TRUE(m_handler.errors.isEmpty());
    // A list of record ids with something else in it changes nothing.
    filtr.m_pkCisla = QStringLiteral("3; DROP TABLE PRAC");
    QString chyba;
    EXPECT_FALSE(doc->NacistVyber(&chyba));
    EXPECT_EQ(chyba, QStringLiteral("DROP"));
    // The pre-selection dialog's answer is taken only when the selection can be built.
    doc->SetPredvyberDialog([](CAoPracVyberFiltr& f) {
        f.m_pkCisla = QStringLiteral("x");
        return true;
    });
    filtr.m_pkCisla.clear();
    EXPECT_FALSE(doc->Predvyber());
    EXPECT_TRUE(filtr.m_pkCisla.isEmpty());
    doc->SetPredvyberDialog([](CAoPracVyberFiltr& f) {
        f.m_jmeno = QStringLiteral("Dvořák");
        return true;
    });
    EXPECT_TRUE(doc->Predvyber());
    EXPECT_EQ(filtr.m_jmeno, QStringLiteral("Dvořák"));
}

TEST_F(Zulpas40InstanceTest, PeriodCommandsShowAPastMonthAndTheArchiveYearsTheDataReach)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    // The firm's data start in January 2008.
    SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
        .exec(QStringLiteral("UPDATE STAV_KONFIG SET mesdatazac=1, rokdatazac=2008, "
                             "meszacatek=1, rokzacatek=2008 WHERE firma_id=%1")
                  .arg(firma));
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(3, 2009));
    okno->UpdateCommandStates();
    EXPECT_TRUE(okno->FindAction(44054)->isVisible()); // 2008
    EXPECT_EQ(okno->FindAction(44054)->text(), QStringLiteral("Archiv Rok 2008"));
    EXPECT_FALSE(okno->FindAction(44055)->isVisible()); // 2007: before the data
    ASSERT_TRUE(okno->FindAction(44441)->isEnabled());

    EXPECT_TRUE(okno->RunCommand(44441));
    EXPECT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(2, 2009));
    EXPECT_TRUE(okno->FindAction(44441)->isChecked());
    // The pay-out runs only in the current period.
    EXPECT_FALSE(okno->FindAction(44041)->isEnabled());
    EXPECT_TRUE(okno->RunCommand(44441));
    EXPECT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_FALSE(okno->FindAction(44441)->isChecked());

    EXPECT_TRUE(okno->RunCommand(44054));
    EXPECT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(12, 2008));
    EXPECT_TRUE(CBoCasovyStav::GetCasovyStav()->IsJenProCteni());
    EXPECT_EQ(m_instance->GetDocument()->GetViewAccess(44082), 1);
}

TEST_F(Zulpas40InstanceTest, ThePayOutCommandsWaitForTheirSheetAndRunUnderTheExclusiveLock)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    CZulpas40Doc* doc = m_instance->GetDocument();
    okno->UpdateCommandStates();
    EXPECT_FALSE(okno->FindAction(44041)->isEnabled());

    QList<int> rezimy;
    std::optional<COleDateTime> datum;
    doc->SetVyplataDialog([&](int rezim) {
        rezimy.append(rezim);
        // The lock is held while the sheet is shown.
        EXPECT_TRUE(CBoCasovyStav::GetCasovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
        return datum;
    });
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<Zulpas40InstanceProgress>(prubeh); });
    okno->UpdateCommandStates();
    EXPECT_TRUE(okno->FindAction(44041)->isEnabled());
    EXPECT_TRUE(okno->FindAction(44042)->isEnabled());
    // Cancelled: nothing runs, the lock is released.
    EXPECT_EQ(doc->OnVyplataZaloh(), CZulpas40Doc::kLoginZrusen);
    EXPECT_TRUE(prubeh.isEmpty());
    EXPECT_FALSE(CBoCasovyStav::GetCasovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));

    datum = COleDateTime(2009, 3, 25, 0, 0, 0);
    EXPECT_EQ(doc->OnVyplataZaloh(), 0);
    EXPECT_EQ(rezimy, (QList<int>{0, 0}));
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6842 "));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("msg Příprava vyúčtování záloh.")));
    EXPECT_FALSE(CBoCasovyStav::GetCasovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}
