#include "app/CZulpas40Instance.h"

#include "app/CAoZulRegData.h"
#include "app/CBoHesloUzivatele.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoTestSupport.h"
#include "payroll/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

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
        EXPECT_TRUE(m_handler.errors.isEmpty());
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

    // Starts the program as its command line asks and lets the event loop run the login.
    bool spustit(const QStringList& argumenty)
    {
        CZulpasCommandLineInfo radek;
        radek.ParseArguments(argumenty);
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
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
