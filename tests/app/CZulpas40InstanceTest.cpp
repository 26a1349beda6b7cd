#include "app/CZulpas40Instance.h"

#include "LoginFormTestSupport.h"
#include "ProgramFixture.h"
#include "UrednikRuce.h"
#include "ZaznamPrubehu.h"
#include "app/CAoZulRegData.h"
#include "app/CBoZulKonverze.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CUiKLoginDlg.h"
#include "app/CUiLoginZpravy.h"
#include "app/CUiUzivHesloDlg.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/CZulpasStringCipher.h"
#include "app/DataSetFolder.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoColViewPrac.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPrepocet.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "db/recordsets/NewDataSet.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKFirDataFrm.h"
#include "forms/CUiKFirstatFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/CodePage.h"
#include "platform/FileLock.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "support/TempFolder.h"
#include "support/VyplataArchivStranka.h"
#include "support/ZabitiPresunu.h"
#include "ui/CUiAppReBarStat.h"
#include "ui/CUiDaoErrorDlg.h"
#include "ui/CUiDaoErrorHandler.h"
#include "ui/DlgItem.h"
#include "views/CUiVPracovView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWizard>
#include <cstdio>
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

// A program run on data sets in a temporary folder with its own settings (ProgramTest).
class Zulpas40InstanceTest : public ProgramTest
{
protected:
    // The head of a new firm (password "tajne") logged in, and his "Heslo uživatele" offered.
    void prihlasitKeZmeneHesla(qint32& firma, QAction*& heslo)
    {
        firma = zalozitFirmu(QStringLiteral("tajne"));
        ASSERT_NE(firma, 0);
        ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                             QStringLiteral("/data"), QStringLiteral("DATA_START")}));
        // The login is over: its clerk, which closes every message box it meets, must not take
        // the password change's messages from the test.
        m_clerk.reset();
        CZulpas40Main* okno = m_instance->GetMainWindow();
        okno->UpdateCommandStates();
        heslo = okno->FindAction(CZulpas40Doc::kPrikazHesloUzivatele);
        ASSERT_NE(heslo, nullptr);
        ASSERT_TRUE(heslo->isEnabled());
    }

    // The firm's data kept from January 2008 on.
    static void dataOdRoku2008(qint32 firma)
    {
        SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
            .exec(QStringLiteral("UPDATE STAV_KONFIG SET mesdatazac=1, rokdatazac=2008, "
                                 "meszacatek=1, rokzacatek=2008 WHERE firma_id=%1")
                      .arg(firma));
    }

    // The firm made with its four definitions below and the program started on it.
    void spustitSDefinicemi(qint32& firma)
    {
        firma = zalozitFirmu(QStringLiteral("tajne"));
        ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                             QStringLiteral("/data"), QStringLiteral("DATA_START")}));
        vlozitDefinice(m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>(), firma);
    }

    // Four wage-component definitions of the firm: 1000, 2010, 6100 and 6500.
    static void vlozitDefinice(CDaoZulpasDataPrihlaseni& data, qint32 firma)
    {
        CDaoScopeGuard scope(data.GetTransScope());
        for (quint16 kod : {1000, 2010, 6100, 6500})
            data.InsertPopisSlozka(firma, kod, CDaoPopisSlozkaHodnoty{},
                                   {1, QStringLiteral("M%1").arg(kod),
                                    QStringLiteral("Složka %1").arg(kod), QString(), QChar()});
        scope.Commit();
    }

    // The clerk clicks into the edit of the form, types the text over what it held and leaves
    // it with Tab.
    static void psatDoPole(QWidget& formular, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(&formular, id));
        ASSERT_NE(pole, nullptr) << id;
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClicks(pole, text);
        QTest::keyClick(pole, Qt::Key_Tab);
    }

    // The clerk types the firm "Pila" of Praha, beginning in February 2010, into the firm form
    // of the new-firm sequence. Call it under ASSERT_NO_FATAL_FAILURE.
    static void vyplnitNovouFirmu(CZulpas40Main& okno, CUiKFirDataFrm& formular)
    {
        // The clerk works in the main window, which has the focus.
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        const auto psat = [&formular](int id, const QString& text) {
            psatDoPole(formular, id, text);
        };
        psat(CUiKFirDataFrm::kIdZkratka, QStringLiteral("Pila"));
        auto* mesic =
            qobject_cast<QComboBox*>(GetDlgItem(&formular, CUiKFirDataFrm::kIdZacatekMesic));
        ASSERT_NE(mesic, nullptr);
        QTest::mouseClick(mesic, Qt::LeftButton);
        QTest::keyClick(mesic->view(), Qt::Key_Down);
        QTest::keyClick(mesic->view(), Qt::Key_Return);
        psat(CUiKFirDataFrm::kIdZacatekRok, QStringLiteral("2010"));
        psat(CUiKFirDataFrm::kIdMisto, QStringLiteral("Praha"));
        psat(CUiKFirDataFrm::kIdIco, QStringLiteral("12345678"));
        psat(CUiKFirDataFrm::kIdCisDom, QStringLiteral("5"));
        psat(CUiKFirDataFrm::kIdUcet, QStringLiteral("19-2000145399"));
        psat(CUiKFirDataFrm::kIdUstav, QStringLiteral("0710"));
    }

    // The program started on a data set without a firm, its login form answered with the
    // new-firm button. Call it under ASSERT_NO_FATAL_FAILURE.
    void spustitNovouFirmu()
    {
        m_urednik = false;
        instanceNaLoginu([](QWidget* okno) {
            auto* nova = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdNovaFirma));
            ASSERT_NE(nova, nullptr);
            nova->click();
        });
        ASSERT_TRUE(spustit({}));
    }

    // Starts the program as its command line asks and lets the event loop run the login.
    bool spustit(const QStringList& argumenty)
    {
        CZulpasCommandLineInfo radek;
        radek.ParseArguments(argumenty);
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        // The clerk logs in through the login form unless the test plays the form itself.
        if (m_urednik)
            m_clerk = std::make_unique<LoginFormClerk>(m_heslo);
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

    bool m_urednik = true;
    QString m_heslo = QStringLiteral("tajne");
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
    // No firm yet: the guided new-firm sequence starts at the firm form.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
    EXPECT_EQ(GetAppStav().GetStepCode(), 'P');
    ASSERT_NE(okno->GetViewWidget(), nullptr);
    EXPECT_NE(dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget()), nullptr);

    // Menus of the registered views; the employee's pages and the pay-out greyed without a firm.
    ASSERT_NE(okno->FindMenu(QStringLiteral("&Pracovník")), nullptr);
    ASSERT_NE(okno->FindMenu(QStringLiteral("&Konfigurace")), nullptr);
    okno->UpdateCommandStates();
    for (int prikaz : {44082, 44139, 44041, 44042}) {
        SCOPED_TRACE(prikaz);
        QAction* akce = okno->FindAction(prikaz);
        ASSERT_NE(akce, nullptr);
        EXPECT_TRUE(akce->isVisible());
        EXPECT_FALSE(akce->isEnabled());
    }
    // The older record sheets' view has its window.
    EXPECT_TRUE(okno->FindAction(44187)->isEnabled());
    EXPECT_TRUE(okno->FindAction(44285)->isEnabled());
    EXPECT_TRUE(okno->FindAction(44154)->isEnabled());
    // The sequence's own commands are offered while it runs.
    EXPECT_TRUE(okno->FindAction(44019)->isVisible());
    EXPECT_TRUE(okno->FindAction(44018)->isEnabled());
    // No firm: no archive years.
    EXPECT_FALSE(okno->FindAction(44054)->isVisible());
    snimek(QStringLiteral("zulpas-nova-firma.png"));

    // "No" keeps the program running, "Yes" closes it and the data set.
    m_odpoved = false;
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_NE(doc->GetData<CDaoZulpasDataPrihlaseni>().GetConnection(), nullptr);
    m_odpoved = true;
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(m_otazky, QStringList(2, QStringLiteral("Ukončit program Zulpas?")));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(doc->GetData<CDaoZulpasDataPrihlaseni>().GetConnection(), nullptr);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// A run killed between the two moves of its pair of files into a folder of no data set's (a
// medium's own folder) leaves the new first file beside the earlier second one; the program's
// next start puts the earlier pair back, byte for byte, before anything else, and leaves
// nothing of the run there.
TEST_F(Zulpas40InstanceTest, TheStartPutsBackTheEarlierPairOfARunKilledBetweenItsMoves)
{
    TempFolder slozka;
    const QString prvni = slozka.file(QStringLiteral("PLAT01.TXT"));
    const QString druhy = slozka.file(QStringLiteral("PLAT02.TXT"));
    for (const QString& cesta : {prvni, druhy})
        ASSERT_TRUE(writeWholeFile(cesta, "earlier " + QFileInfo(cesta).fileName().toLatin1()));
    EXPECT_TRUE(ZabitPriPresunu(1, [&] {
        platform::PrivateFolder pripravna(slozka.path());
        if (!pripravna.Open())
            return;
        for (const QString& nazev : {QStringLiteral("1"), QStringLiteral("2")})
            writeWholeFile(pripravna.FilePath(nazev), "new " + nazev.toLatin1());
        pripravna.Commit({{QStringLiteral("1"), prvni}, {QStringLiteral("2"), druhy}});
    }));
    EXPECT_EQ(readFile(prvni), "new 1");
    EXPECT_EQ(readFile(druhy), "earlier PLAT02.TXT");

    ASSERT_TRUE(spustit({}));
    EXPECT_EQ(readFile(prvni), "earlier PLAT01.TXT");
    EXPECT_EQ(readFile(druhy), "earlier PLAT02.TXT");
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"PLAT01.TXT", "PLAT02.TXT"}));
}

// A fatal database report ends the program as closing it does, after the clerk confirms the
// report: the failed work is rolled back first, so that nothing of it is committed with the
// close's own writes, the login's hold on the firm is given back and the process exits with 1.
TEST_F(Zulpas40InstanceTest, AFatalReportClosesTheProgramWithoutTheFailedWork)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    CUiDaoErrorHandler chyby;
    QList<int> konce;
    chyby.SetExitHook([&konce](int kod) { konce.append(kod); });
    CDaoErrorHandler::Install(&chyby);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    m_clerk.reset();
    SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    const QString zamek =
        QStringLiteral("SELECT COALESCE(MAX(semaf_flag), 0) FROM STAV_SEMAFOR WHERE "
                       "firma_id=%1 AND semaf_type=%2")
            .arg(firma)
            .arg(CBoCasovyStav::kSemaforLogin);
    ASSERT_EQ(strana.value(zamek).toInt(), 1);
    strana.exec(QStringLiteral("CREATE TRIGGER odmitnout_6100 BEFORE INSERT ON POPIS_SLOZKA_H "
                               "WHEN NEW.psloz_kod = 6100 BEGIN SELECT RAISE(ABORT, "
                               "'definice 6100 je zamčena'); END"));

    urednik::Ruce ruce;
    QString hlaseni;
    ruce.odpoved = [&](QWidget* okno) {
        auto* dialog = qobject_cast<CUiDaoErrorDlg*>(okno);
        if (!dialog)
            return false;
        hlaseni = dialog->GetReport().errorText;
        ruce.stisknout(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        return true;
    };
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    // Two definitions in one unit of work of an enclosing operation: the first stored but not
    // committed when the database refuses the second.
    const auto vlozit = [&] {
        CDaoScopeGuard operace(data.GetTransScope());
        CDaoScopeGuard jednotka(data.GetTransScope());
        for (quint16 kod : {1000, 6100})
            data.InsertPopisSlozka(firma, kod, CDaoPopisSlozkaHodnoty{},
                                   {1, QStringLiteral("M%1").arg(kod),
                                    QStringLiteral("Složka %1").arg(kod), QString(), QChar()});
        jednotka.Commit();
        operace.Commit();
    };
    EXPECT_THROW(vlozit(), CDaoProgramEnd);
    CDaoErrorHandler::Install(&m_handler);

    EXPECT_TRUE(hlaseni.contains(QStringLiteral("definice 6100 je zamčena")))
        << hlaseni.toStdString();
    EXPECT_EQ(konce, QList<int>{1});
    EXPECT_EQ(
        strana
            .value(
                QStringLiteral("SELECT COUNT(*) FROM POPIS_SLOZKA_H WHERE firma_id=%1").arg(firma))
            .toInt(),
        0);
    EXPECT_EQ(strana.value(zamek).toInt(), 0);
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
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
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(), QStringLiteral("Vedoucí"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforLogin));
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
    EXPECT_EQ(doc->GetData<CDaoZulpasDataPrihlaseni>().GetConnection(), nullptr);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
}

// The program starts with the login form: the user of the command line is offered, the clerk
// types the password and the firm opens in its current period; a picture of the form and of the
// main window is left in the build folder.
TEST_F(Zulpas40InstanceTest, TheLoginFormAtStartOpensTheFirmsCurrentPeriod)
{
    const qint32 firma = zalozitFirmu(QString());
    ASSERT_NE(firma, 0);
    m_urednik = false;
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
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJmeno(), QStringLiteral("Vedoucí"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));
    ASSERT_NE(m_instance->GetDocument()->GetLogin(), nullptr);
    EXPECT_TRUE(m_instance->GetMainWindow()->isVisible());
    snimek(QStringLiteral("zulpas-po-prihlaseni.png"));
    EXPECT_TRUE(m_instance->GetMainWindow()->close());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
}

// A data set without a firm shows the login form too; its new-firm button starts the new-firm
// command.
TEST_F(Zulpas40InstanceTest, TheLoginFormOfAnEmptyDataSetLeadsToTheNewFirm)
{
    ASSERT_NO_FATAL_FAILURE(spustitNovouFirmu());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(m_instance->GetMainWindow()->isVisible());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
}

// The new-firm button of the login form leads through the firm form: the clerk types the
// firm, goes on with "Pokračovat", the firm is created and the settings step follows.
TEST_F(Zulpas40InstanceTest, TheNewFirmButtonLeadsThroughTheFirmFormToTheNextStep)
{
    ASSERT_NO_FATAL_FAILURE(spustitNovouFirmu());
    CZulpas40Main* okno = m_instance->GetMainWindow();
    auto* formular = dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(GetAppStav().GetStepCode(), 'P');
    ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(*okno, *formular));
    snimek(QStringLiteral("zulpas-nova-firma-krok1.png"));

    ASSERT_TRUE(okno->RunCommand(44019));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(firma, 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), "Pila");
    // One step down from "Leden": February 2010, the processed period too.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    // The settings step follows in step mode.
    EXPECT_EQ(GetAppStav().GetActiveView(), 44167);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_EQ(GetAppStav().GetStepCode(), 'Q');
    ASSERT_NE(okno->GetViewWidget(), nullptr);
    EXPECT_EQ(dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget()), nullptr);
    // The firm's row carries set-up stage 1; its own organisation has the account with the
    // company number as variable symbol.
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    // Nothing of the step is left uncommitted.
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
    EXPECT_EQ(data.GetVerzeFirmy(firma) >> 16, 1);
    const qint32 org = data.FindOrganizaceIdByDruh(firma, 1);
    ASSERT_NE(org, 0);
    CAoBankSpojeni spojeni;
    EXPECT_NE(data.LoadBankSpojOrg(firma, org, &spojeni), 0);
    EXPECT_EQ(spojeni.ucet, "19-2000145399");
    EXPECT_EQ(spojeni.varsymb, "12345678");
    snimek(QStringLiteral("zulpas-nova-firma-krok2.png"));

    // "Storno" on the settings step ends the sequence and, as cancelling a step of a new
    // firm does, leaves the period state without a firm; the firm stays stored as saved.
    ASSERT_TRUE(okno->RunCommand(44018));
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(data.GetVerzeFirmy(firma) >> 16, 1);
}

// A demo firm file in the program's folder is imported into the new firm when the firm form
// is saved, as the firm import takes a file: its unit, its holiday and its insurer are the new
// firm's, and its log lies beside it.
TEST_F(Zulpas40InstanceTest, TheNewFirmTakesTheRecordsOfTheDemoFirmFile)
{
    const QStringList radky{
        QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||"),
        QStringLiteral("@106||Svátek|28|9|2010|0|0|"),
        QStringLiteral("@100||6|Slavia pojišťovna a.s.|Praha|SLAVIA||60197501||Praha|Nové "
                       "Město|1|1|Ječná|12000|Praha 2|||19-2000145399|0800|3558|99999||"),
    };
    {
        QFile demo(m_folder.file("FIRMDEMO.TXT"));
        ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
        demo.write(
            platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                             platform::CodePage::Windows1250));
    }
    ASSERT_NO_FATAL_FAILURE(spustitNovouFirmu());
    CZulpas40Main* okno = m_instance->GetMainWindow();
    auto* formular = dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(*okno, *formular));
    ASSERT_TRUE(okno->RunCommand(44019));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(firma, 0);
    EXPECT_EQ(GetAppStav().GetStepCode(), 'Q');
    // Nothing of the step is left uncommitted.
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());

    // Read through the program's own connection: the new firm's session holds the data set.
    const auto hodnota = [&](const QString& dotaz) {
        QSqlQuery radek = data.GetDatabase().Run(CDaoSqlText(dotaz.arg(firma)));
        return radek.next() ? radek.value(0).toString() : QString();
    };
    EXPECT_EQ(hodnota(QStringLiteral("SELECT count(*) || '|' || ucetni_kod || '|' || poznamka FROM "
                                     "UTVAR WHERE firma_id = %1 AND utvnazev = 'Sklad'")),
              QStringLiteral("1|S;01|Hlavní sklad"));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT count(*) FROM SVATEK WHERE firma_id = %1 AND "
                                     "substr(datum, 1, 10) = '2010-09-28'")),
              QStringLiteral("1"));
    EXPECT_EQ(hodnota(QStringLiteral("SELECT count(*) || '|' || druh || '|' || ico_kod FROM "
                                     "ORGANIZACE WHERE firma_id = %1 AND nazev = 'Slavia "
                                     "pojišťovna a.s.'")),
              QStringLiteral("1|6|60197501"));
    QFile log(m_folder.file("FIRMDEMO.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList ocekavane;
    for (const QString& radek : radky)
        ocekavane << QStringLiteral(">>>OK:      \t") + radek;
    EXPECT_EQ(QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              ocekavane);
}

// Cancelling the first step of a new firm leaves no firm and ends the sequence.
TEST_F(Zulpas40InstanceTest, CancellingTheFirstStepLeavesNoFirm)
{
    ASSERT_TRUE(spustit({}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    auto* formular = dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    // An empty short name keeps the step without a word: the field is marked as required.
    okno->RunCommand(44019);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
    EXPECT_EQ(okno->GetViewWidget(), formular);
    EXPECT_TRUE(formular->IsRequiredColoured(CUiKFirDataFrm::kIdZkratka));
    // A firm without a house number: the question is answered No and the step stays.
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    const auto psat = [formular](int id, const QString& text) { psatDoPole(*formular, id, text); };
    psat(CUiKFirDataFrm::kIdZkratka, QStringLiteral("Pila"));
    auto* mesic = qobject_cast<QComboBox*>(GetDlgItem(formular, CUiKFirDataFrm::kIdZacatekMesic));
    QTest::mouseClick(mesic, Qt::LeftButton);
    QTest::keyClick(mesic->view(), Qt::Key_Return);
    psat(CUiKFirDataFrm::kIdZacatekRok, QStringLiteral("2010"));
    psat(CUiKFirDataFrm::kIdMisto, QStringLiteral("Praha"));
    psat(CUiKFirDataFrm::kIdUcet, QStringLiteral("19-2000145399"));
    psat(CUiKFirDataFrm::kIdUstav, QStringLiteral("0710"));
    // The login is over: its clerk, which closes every message box it meets, must not answer
    // the questions of this step before the test does.
    m_clerk.reset();
    QStringList zpravy;
    QTimer odpovedi;
    QObject::connect(&odpovedi, &QTimer::timeout, [&zpravy] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            zpravy.append(box->text());
            box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
        }
    });
    odpovedi.start(10);
    okno->RunCommand(44019);
    odpovedi.stop();
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy.first().startsWith(QStringLiteral("Není zadáno číslo domovní")));
    EXPECT_EQ(okno->GetViewWidget(), formular);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    ASSERT_TRUE(okno->RunCommand(44018));
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(GetAppStav().GetActiveView(), 0);
    EXPECT_EQ(dynamic_cast<CUiKFirDataFrm*>(okno->GetViewWidget()), nullptr);
}

// Cancelling the login form at start ends the program without the closing question.
TEST_F(Zulpas40InstanceTest, CancellingTheLoginFormEndsTheProgram)
{
    ASSERT_NE(zalozitFirmu(QString()), 0);
    m_urednik = false;
    instanceNaLoginu([](QWidget* okno) {
        auto* storno = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdStorno));
        ASSERT_NE(storno, nullptr);
        storno->click();
    });
    ASSERT_TRUE(spustit({QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
    EXPECT_TRUE(m_otazky.isEmpty());
}

TEST_F(Zulpas40InstanceTest, AWrongPasswordIsRefusedAndCancellingTheFormEndsTheProgram)
{
    ASSERT_NE(zalozitFirmu(QString()), 0);
    m_heslo = QStringLiteral("jine");
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    // The form said why and stayed open; the clerk then cancelled it.
    ASSERT_EQ(m_clerk->zpravy.size(), 1);
    EXPECT_FALSE(m_clerk->zpravy.first().isEmpty());
    EXPECT_EQ(m_clerk->formulare, 2);
    // Closed without the closing question.
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
    EXPECT_TRUE(m_otazky.isEmpty());
    EXPECT_EQ(m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().GetConnection(),
              nullptr);
}

namespace {

// Records what a run shows in its progress window.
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
    Zulpas40InstanceZapis(CDaoZulpasDataPrihlaseni& data, qint32 firma)
        : m_data(data), m_firma(firma)
    {
    }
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
    CDaoZulpasDataPrihlaseni& m_data;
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
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    auto& data = doc->GetData<CDaoZulpasDataPrihlaseni>();
    vlozitDefinice(data, firma);
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });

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
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetInfStatist(2010), 1u);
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
    qint32 firma = 0;
    ASSERT_NO_FATAL_FAILURE(spustitSDefinicemi(firma));
    CZulpas40Doc* doc = m_instance->GetDocument();
    auto& data = doc->GetData<CDaoZulpasDataPrihlaseni>();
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
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });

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
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetInfStatist(1000), 0u);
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

// The Storno of the catalogue walk's window, pressed once the first definition is set: the
// walk is one transaction, so every definition, and the catalogue in memory, stays as it was,
// and the clerk is told so.
TEST_F(Zulpas40InstanceTest, StornoInTheCatalogueWalkLeavesEveryDefinitionAsItWas)
{
    qint32 firma = 0;
    ASSERT_NO_FATAL_FAILURE(spustitSDefinicemi(firma));
    CZulpas40Doc* doc = m_instance->GetDocument();
    auto& data = doc->GetData<CDaoZulpasDataPrihlaseni>();
    const QString databaze = DataSetFolder::databasePath(QStringLiteral("DATA_START"));
    const QStringList pred = obsahDatabaze(databaze);
    m_zpravy.clear();
    {
        StornoPrubehu storno(1);
        doc->NastavInfStatist(Zulpas40InstanceHodnota());
        EXPECT_TRUE(storno.stisknuto);
    }
    EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetInfStatist(1000), 0u);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_EQ(m_zpravy, QStringList{platform::tr(CBoPraceZrusena::kZprava)});
}

// "Heslo uživatele" of the Soubor menu: the logged-in head changes his own password. A wrong
// old password is said (15439) and changes nothing; the right one with a new password and its
// verification stores the new password, with which the head then logs in.
TEST_F(Zulpas40InstanceTest, TheLoggedInUserChangesHisPasswordAfterGivingTheOldOne)
{
    qint32 firma = 0;
    QAction* heslo = nullptr;
    ASSERT_NO_FATAL_FAILURE(prihlasitKeZmeneHesla(firma, heslo));
    const auto vyplnit = [](QWidget* dialog, const QString& stare, const QString& nove) {
        for (const auto& [id, text] : {std::pair{CUiUzivHesloDlg::kIdStareHeslo, stare},
                                       std::pair{CUiUzivHesloDlg::kIdHeslo, nove},
                                       std::pair{CUiUzivHesloDlg::kIdOvereni, nove}}) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dialog, id));
            ASSERT_NE(pole, nullptr) << id;
            pole->setText(text);
        }
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok->click();
    };
    const auto ulozene = [this, firma] {
        return m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().GetUzivatelHeslo(
            firma, CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId());
    };
    QString zprava;
    QString titulek;
    QString popisNoveho;
    {
        ModalAnswers odpovedi;
        odpovedi
            .then([&](QWidget* dialog) {
                titulek = dialog->windowTitle();
                auto* formular = dialog->findChild<QFormLayout*>();
                ASSERT_NE(formular, nullptr);
                auto* popis = qobject_cast<QLabel*>(
                    formular->labelForField(GetDlgItem(dialog, CUiUzivHesloDlg::kIdHeslo)));
                ASSERT_NE(popis, nullptr);
                popisNoveho = popis->text().remove(QLatin1Char('&'));
                vyplnit(dialog, QStringLiteral("spatne"), QStringLiteral("nove1"));
            })
            .then([&](QWidget* box) {
                zprava = qobject_cast<QMessageBox*>(box)->text();
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                // The dialog stays open after the refusal: the clerk gives up.
                QTimer::singleShot(0, [] {
                    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        dialog->reject();
                });
            });
        heslo->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(titulek, QStringLiteral("Změna hesla"));
    EXPECT_EQ(popisNoveho, QStringLiteral("Nové heslo:"));
    EXPECT_EQ(zprava, QStringLiteral("Chybně zadané staré heslo!"));
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("tajne"), ulozene()));
    {
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* dialog) {
            vyplnit(dialog, QStringLiteral("tajne"), QStringLiteral("nove1"));
        });
        heslo->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("nove1"), ulozene()));
    EXPECT_FALSE(CBoHesloUzivatele::Overit(QStringLiteral("tajne"), ulozene()));
}

// The old password of "Změna hesla" is a login's password: guesses typed into the dialog count
// as failed logins of the user's name, as the login's own do. After the failures answered at
// once, further attempts wait, the right password among them: it is refused without being
// looked at, nothing is changed, and the login form waits for that name too.
TEST_F(Zulpas40InstanceTest, WrongOldPasswordsOfThePasswordChangeCountAsFailedLogins)
{
    qint32 firma = 0;
    QAction* heslo = nullptr;
    ASSERT_NO_FATAL_FAILURE(prihlasitKeZmeneHesla(firma, heslo));
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    // Typed as the clerk types: the old password, the new one twice, then Enter.
    const auto napsat = [](QWidget* dialog, const QString& stare) {
        for (const auto& [id, text] :
             {std::pair{CUiUzivHesloDlg::kIdStareHeslo, stare},
              std::pair{CUiUzivHesloDlg::kIdHeslo, QStringLiteral("nove1")},
              std::pair{CUiUzivHesloDlg::kIdOvereni, QStringLiteral("nove1")}}) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dialog, id));
            ASSERT_NE(pole, nullptr) << id;
            pole->setFocus();
            pole->selectAll();
            QTest::keyClick(pole, Qt::Key_Backspace);
            QTest::keyClicks(pole, text);
        }
        QTest::keyClick(GetDlgItem(dialog, CUiUzivHesloDlg::kIdOvereni), Qt::Key_Return);
    };
    // Five wrong ones (four answered at once, the fifth starts the wait), then the right one.
    QStringList zadano;
    for (int i = 0; i < 5; ++i)
        zadano.append(QStringLiteral("hadam%1").arg(i));
    zadano.append(QStringLiteral("tajne"));
    QStringList zpravy;
    {
        ModalAnswers odpovedi;
        for (const QString& stare : zadano) {
            odpovedi.then([&, stare](QWidget* dialog) { napsat(dialog, stare); })
                .then([&](QWidget* box) {
                    auto* zprava = qobject_cast<QMessageBox*>(box);
                    ASSERT_NE(zprava, nullptr);
                    zpravy.append(zprava->text());
                    zprava->button(QMessageBox::Ok)->click();
                });
        }
        odpovedi.then([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        heslo->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }
    ASSERT_EQ(zpravy.size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zpravy[i], QStringLiteral("Chybně zadané staré heslo!")) << i;
    // The fifth failure waits 5 s before the next attempt. The wait ends on a whole second, so
    // the time left reads 4 s once a second's turn passed between the failure and the attempt.
    EXPECT_TRUE(zpravy[5].contains(QRegularExpression(QStringLiteral("možný až za [45] s"))))
        << zpravy[5].toStdString();
    EXPECT_TRUE(CBoHesloUzivatele::Overit(
        QStringLiteral("tajne"),
        data.GetUzivatelHeslo(firma, CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId())))
        << "the password within the wait changed nothing";
    EXPECT_EQ(data.ReadNeuspesnaPrihlaseni(firma, QStringLiteral("Vedoucí")).pocet, 5);
    EXPECT_GT(CBoPrihlaseniPokusy(data, firma, QStringLiteral("Vedoucí")).ZbyvaCekat(), 0)
        << "the login waits for the name as well";
}

// "Aktualizace sloupců výpisu" of the Pracovník menu recomputes the user columns of the
// employee selection shown and shows the list again under its second view.
TEST_F(Zulpas40InstanceTest, TheUserColumnsAreRecomputedFromTheEmployeeMenu)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    m_instance->GetDocument()->GetSloupcePrac()[0] =
        CAoColViewPrac(QStringLiteral("Poměr"), 12181, 2, 3, 0, 0, 0, 0);
    ASSERT_TRUE(okno->RunCommand(CUiVPracovView::kView));
    ASSERT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kView);
    okno->UpdateCommandStates();
    QAction* aktualizace = okno->FindAction(CUiVPracovView::kCmdAktualizaceSloupcu);
    ASSERT_NE(aktualizace, nullptr);
    EXPECT_EQ(aktualizace->text(), QStringLiteral("&Aktualizace sloupců výpisu"));
    ASSERT_TRUE(aktualizace->isEnabled());
    aktualizace->trigger();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kViewSloupce);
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
    dataOdRoku2008(firma);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2009));
    okno->UpdateCommandStates();
    EXPECT_TRUE(okno->FindAction(44054)->isVisible()); // 2008
    EXPECT_EQ(okno->FindAction(44054)->text(), QStringLiteral("Archiv Rok 2008"));
    EXPECT_FALSE(okno->FindAction(44055)->isVisible()); // 2007: before the data
    ASSERT_TRUE(okno->FindAction(44441)->isEnabled());

    EXPECT_TRUE(okno->RunCommand(44441));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2009));
    EXPECT_TRUE(okno->FindAction(44441)->isChecked());
    // The pay-out runs only in the current period.
    EXPECT_FALSE(okno->FindAction(44041)->isEnabled());
    EXPECT_TRUE(okno->RunCommand(44441));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2009));
    EXPECT_FALSE(okno->FindAction(44441)->isChecked());

    EXPECT_TRUE(okno->RunCommand(44054));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(12, 2008));
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->IsJenProCteni());
    EXPECT_EQ(m_instance->GetDocument()->GetViewAccess(44082), 1);
}

TEST_F(Zulpas40InstanceTest, ThePagesKeptPerYearTakeTheYearsOfTheHistoryMenu)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    // The firm's data start in January 2008; the current period is March 2009.
    dataOdRoku2008(firma);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    okno->UpdateCommandStates();
    // Another view takes no years: the history entries are not offered.
    EXPECT_FALSE(okno->FindAction(44308)->isVisible());
    EXPECT_FALSE(okno->FindAction(44309)->isVisible());

    ASSERT_TRUE(okno->RunCommand(CUiKFirstatFrm::kCmd));
    auto* stranka = dynamic_cast<CUiKFirstatFrm*>(okno->GetViewWidget());
    ASSERT_NE(stranka, nullptr);
    okno->UpdateCommandStates();
    // The current year is shown: its entry is checked and disabled; 2008 is offered, 2007 lies
    // before the data.
    EXPECT_TRUE(okno->FindAction(44308)->isVisible());
    EXPECT_TRUE(okno->FindAction(44308)->isChecked());
    EXPECT_FALSE(okno->FindAction(44308)->isEnabled());
    EXPECT_TRUE(okno->FindAction(44309)->isVisible());
    EXPECT_EQ(okno->FindAction(44309)->text(), QStringLiteral("Rok 2008"));
    EXPECT_TRUE(okno->FindAction(44309)->isEnabled());
    EXPECT_FALSE(okno->FindAction(44310)->isVisible());

    okno->FindAction(44309)->trigger();
    EXPECT_EQ(stranka->GetObdobi(), CAoObdobi(1, 2008));
    EXPECT_TRUE(okno->FindAction(44309)->isChecked());
    EXPECT_TRUE(okno->FindAction(44308)->isEnabled());
    okno->FindAction(44308)->trigger();
    EXPECT_EQ(stranka->GetObdobi(), CAoObdobi(1, 2009));
}

TEST_F(Zulpas40InstanceTest, ThePayOutCommandsWaitForTheirSheetAndRunUnderTheExclusiveLock)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    CZulpas40Doc* doc = m_instance->GetDocument();
    // The program gives the document its pay-out sheet; without one the commands are not offered.
    doc->SetVyplataDialog({});
    okno->UpdateCommandStates();
    EXPECT_FALSE(okno->FindAction(44041)->isEnabled());

    QList<int> rezimy;
    std::optional<COleDateTime> datum;
    doc->SetVyplataDialog([&](int rezim, const QString&, const CZulpas40Doc::ArchivaceKrok&) {
        rezimy.append(rezim);
        // The lock is held while the sheet is shown.
        EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
        return datum;
    });
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    okno->UpdateCommandStates();
    EXPECT_TRUE(okno->FindAction(44041)->isEnabled());
    EXPECT_TRUE(okno->FindAction(44042)->isEnabled());
    // Cancelled: nothing runs, the lock is released.
    EXPECT_EQ(doc->OnVyplataZaloh(), CZulpas40Doc::kLoginZrusen);
    EXPECT_TRUE(prubeh.isEmpty());
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));

    datum = COleDateTime(2009, 3, 25, 0, 0, 0);
    EXPECT_EQ(doc->OnVyplataZaloh(), 0);
    EXPECT_EQ(rezimy, (QList<int>{0, 0}));
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6842 "));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("msg Příprava vyúčtování záloh.")));
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
    // Only the pay-out's word of what it did.
    EXPECT_EQ(m_zpravy,
              QStringList{QStringLiteral("Výplata záloh za období 3/2009 je provedena.")});
}

namespace {

// What the other program is told: the settings folder of the test's program (the test main
// gives every program a settings folder of its own) and the employee it opens (0 none).
const char* kJinyNastaveni = "ZULPAS_JINY_NASTAVENI";
const char* kJinyPracovnik = "ZULPAS_JINY_PRACOVNIK";

// Another run of the program on the test's data set "DATA_START", started as its head in a
// process of its own: the test program again, running only the test below. It reports when
// it works, with the result of opening its employee, and works until its input ends.
class JinyProgram
{
public:
    explicit JinyProgram(qint32 pracovnik)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kJinyNastaveni),
                   qEnvironmentVariable(platform::SettingsStore::kRootVariable));
        env.insert(QString::fromLatin1(kJinyPracovnik), QString::number(pracovnik));
        m_proces.setProcessEnvironment(env);
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=Zulpas40InstanceJinyProgram.*")});
        static const QRegularExpression hlaseni(QStringLiteral("pracuje (-?\\d+)\n"));
        QString vystup;
        while (m_proces.waitForReadyRead(60000)) {
            vystup += QString::fromUtf8(m_proces.readAllStandardOutput());
            const QRegularExpressionMatch shoda = hlaseni.match(vystup);
            if (shoda.hasMatch()) {
                m_otevreni = shoda.captured(1).toInt();
                return;
            }
        }
        ADD_FAILURE() << "the other program does not work: " << vystup.toStdString();
    }
    JinyProgram(const JinyProgram&) = delete;
    JinyProgram& operator=(const JinyProgram&) = delete;
    ~JinyProgram()
    {
        if (m_proces.state() != QProcess::NotRunning) {
            m_proces.kill();
            m_proces.waitForFinished(60000);
        }
    }

    // The result of opening its employee; -1 while it does not work.
    int GetOtevreni() const { return m_otevreni; }
    // Ends it as a user ends the program; true when it ended so.
    bool Ukoncit()
    {
        m_proces.closeWriteChannel();
        return m_proces.waitForFinished(60000) && m_proces.exitStatus() == QProcess::NormalExit &&
               m_proces.exitCode() == 0;
    }
    // Kills it (SIGKILL): it releases nothing; true when it died so.
    bool Zabit()
    {
        m_proces.kill();
        return m_proces.waitForFinished(60000) && m_proces.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess m_proces;
    int m_otevreni = -1;
};

} // namespace

TEST(Zulpas40InstanceJinyProgram, DISABLED_WorksUntilItsInputEnds)
{
    qputenv(platform::SettingsStore::kRootVariable, qgetenv(kJinyNastaveni));
    RecordingHandler handler;
    TempFolder slozka;
    CZulpasCommandLineInfo radek;
    radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                          QStringLiteral("/data"), QStringLiteral("DATA_START")});
    CZulpas40Instance instance;
    QStringList zpravy;
    instance.SetMessageHook([&](const QString& text) { zpravy.append(text); });
    // It logs in through its login form with the head's password, as the test's run does.
    LoginFormClerk urednik(QStringLiteral("tajne"));
    ASSERT_TRUE(instance.Init(radek, slozka.path()));
    instance.GetMainWindow()->SetQuestionHook([](const QString&) { return false; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0) << zpravy.join(u'\n').toStdString();
    const qint32 pracovnik = qEnvironmentVariableIntValue(kJinyPracovnik);
    const int otevreni =
        pracovnik ? CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().OpenPracovnik(pracovnik) : 0;
    std::printf("pracuje %d\n", otevreni);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Another run of the program logged in to the firm keeps the pay-out from starting; once it
// has ended, the pay-out asks for its sheet.
TEST_F(Zulpas40InstanceTest, ThePayOutIsRefusedWhileAnotherRunIsLoggedIn)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    JinyProgram jiny(0);
    ASSERT_EQ(jiny.GetOtevreni(), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    int listy = 0;
    doc->SetVyplataDialog([&](int, const QString&, const CZulpas40Doc::ArchivaceKrok&) {
        ++listy;
        return std::optional<COleDateTime>();
    });
    EXPECT_EQ(doc->OnVyplataZaloh(), 15501);
    EXPECT_EQ(listy, 0);
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Operaci nelze provést!\nS databází pracuje "
                                                   "více uživatelů.")});
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));

    ASSERT_TRUE(jiny.Ukoncit());
    EXPECT_EQ(doc->OnVyplataZaloh(), CZulpas40Doc::kLoginZrusen);
    EXPECT_EQ(listy, 1);
    EXPECT_EQ(m_zpravy.size(), 1);
}

// The sheet's archive closes the data set, which ends this run's holds in it: the exclusive
// one is given back before and taken again after the reopen. Another run that logged in
// meanwhile keeps Finish from paying out; once it has ended, the archive and the pay-out run.
TEST_F(Zulpas40InstanceTest, ThePayOutAfterTheSheetsArchiveNeedsTheFirmAloneAgain)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    QStringList prubeh;
    doc->SetProgressFactory([&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    const TempFolder archivy;
    std::unique_ptr<JinyProgram> jiny;
    QList<int> archivovano;
    QList<bool> drzeno;
    doc->SetVyplataDialog(
        [&](int, const QString& slozka,
            const CZulpas40Doc::ArchivaceKrok& krok) -> std::optional<COleDateTime> {
            EXPECT_FALSE(slozka.isEmpty());
            if (archivovano.isEmpty())
                jiny = std::make_unique<JinyProgram>(0);
            // As the sheet's archive page: closed while shown, archived, opened on Next.
            krok.zavrit();
            archivovano.append(krok.archivovat(archivy.path(), false));
            krok.otevrit(0);
            drzeno.append(
                CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
            return COleDateTime(2009, 3, 25, 0, 0, 0);
        });
    const QString nelze = QStringLiteral("Operaci nelze provést!\nS databází pracuje více "
                                         "uživatelů.");
    EXPECT_EQ(doc->OnVyplataZaloh(), 15501);
    ASSERT_TRUE(jiny && jiny->GetOtevreni() == 0);
    EXPECT_EQ(archivovano, QList<int>{1});
    EXPECT_EQ(drzeno, QList<bool>{false});
    // Only the sheet's archive went under a window of its own; the pay-out's never opened.
    EXPECT_EQ(prubeh.count(QStringLiteral("create 5023 ")), 1) << prubeh.join(u'|').toStdString();
    EXPECT_FALSE(prubeh.contains(QStringLiteral("create 6842 ")));
    prubeh.clear();
    ASSERT_FALSE(m_zpravy.isEmpty());
    EXPECT_EQ(m_zpravy.last(), nelze);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()
                  ->GetStavMes()
                  .GetDatumZalohRef(CAoObdobi(3, 2009))
                  .GetStatus(),
              COleDateTime::null);

    ASSERT_TRUE(jiny->Ukoncit());
    m_zpravy.clear();
    EXPECT_EQ(doc->OnVyplataZaloh(), 0);
    EXPECT_EQ(archivovano, (QList<int>{1, 1}));
    EXPECT_EQ(drzeno, (QList<bool>{false, true}));
    EXPECT_FALSE(m_zpravy.contains(nelze)) << m_zpravy.join(u'|').toStdString();
    ASSERT_FALSE(prubeh.isEmpty());
    // The archive's window first, then the pay-out's.
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 5023 "));
    EXPECT_EQ(prubeh.count(QStringLiteral("create 6842 ")), 1);
    EXPECT_GT(prubeh.indexOf(QStringLiteral("create 6842 ")),
              prubeh.lastIndexOf(QStringLiteral("create 5023 ")));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().GetDatumZalohRef(CAoObdobi(3, 2009)),
              COleDateTime(2009, 3, 25, 0, 0, 0));
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
    EXPECT_EQ(QDir(archivy.path()).entryList(QDir::Files).size(), 2);
}

// A run killed while it had an employee open leaves no lock behind: this run, of the same
// user, opens that employee and gets the firm alone.
TEST_F(Zulpas40InstanceTest, ARunKilledWithAnEmployeeOpenLeavesNothingLocked)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CBoCasovyStav& stav = m_instance->GetDocument()->GetCasovyStav();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    stroj.NovyPracovnik();
    stroj.m_pracovnik.prijmeni = QStringLiteral("Nováková");
    stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
    stroj.m_pracovnik.nema_rodcis = 1;
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj.SavePracovnik());
    const qint32 id = stroj.GetPracovnikId();
    stroj.ClosePracovnik();

    JinyProgram jiny(id);
    ASSERT_EQ(jiny.GetOtevreni(), 0);
    EXPECT_EQ(stroj.OpenPracovnik(id), CBoMzdyStroj::kChybaZamceno);
    EXPECT_EQ(stav.LockFirmaExclusive(), 0);

    ASSERT_TRUE(jiny.Zabit());
    EXPECT_EQ(stroj.OpenPracovnik(id), 0);
    stroj.ClosePracovnik();
    EXPECT_EQ(stav.LockFirmaExclusive(), 1);
    stav.UnlockFirmaExclusive();
    // Of the killed run nothing is left: this run's login is the one lock row held, and its
    // lock file the one beside the database.
    const QString databaze = DataSetFolder::databasePath(QStringLiteral("DATA_START"));
    EXPECT_EQ(SideConnection(databaze)
                  .value(QStringLiteral("SELECT COUNT(*) FROM STAV_SEMAFOR WHERE semaf_flag <> 0"))
                  .toInt(),
              1);
    EXPECT_EQ(QFileInfo(databaze).dir().entryList({QStringLiteral("zulpas.db-*.lock")}).size(), 1);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// Each guarded command asks the user's rights when it runs: through the document's command
// route a refused command does nothing and says why, an allowed one reaches its sheet or view.
TEST_F(Zulpas40InstanceTest, GuardedCommandsCheckTheRightsWhenTheyRun)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Doc* doc = m_instance->GetDocument();
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    int listu = 0;
    doc->SetVyplataDialog([&listu](int, const QString&, const CZulpas40Doc::ArchivaceKrok&) {
        ++listu;
        return std::optional<COleDateTime>(); // the clerk cancels the sheet
    });
    doc->SetArchivaceDialog([&listu](const QString&, const CZulpas40Doc::ArchivaceKrok&) {
        ++listu;
        return 0; // the clerk cancels the sheet
    });
    for (auto nastavit : {&CZulpas40Doc::SetObnovaDialog, &CZulpas40Doc::SetImportFirmyDialog})
        (doc->*nastavit)([&listu](const QString&, const CZulpas40Doc::ArchivaceKrok&) {
            ++listu;
            return std::optional<QString>();
        });
    // Windows of the views in the table, so that they can be shown.
    const QStringList tridy{QStringLiteral("CUiPolFiltrView"), QStringLiteral("CUiKFirDataFrm"),
                            QStringLiteral("CUiVAnalyzView")};
    for (const QString& trida : tridy)
        CZulpas40Doc::RegisterViewFactory(
            trida, [](const CBoFormKontext&, QWidget* rodic) { return new QLabel(rodic); });
    const QString odmitnuto = QStringLiteral("Na tuto operaci nemáte přístupová práva.");
    const struct
    {
        int prikaz;
        quint8 prava;
        bool povoleno;
    } radky[] = {
        // Pay-out: the months of all employees are written (0x02) and the firm's month closed,
        // so a clerk kept to his own units (0x02 without 0x40 or 0x04) may not.
        {44041, 0x00, false},
        {44041, 0x04, false},
        {44041, 0x20, false},
        {44041, 0x02, false},
        {44041, 0x42, true},
        {44042, 0x00, false},
        {44042, 0x06, true},
        // The filter of a user label is configuration (0x04, read-only without it).
        {44116, 0x00, false},
        {44116, 0x02, true},
        {44116, 0x04, true},
        // The item filter of a user report (0x02 or 0x04 to change it).
        {44151, 0x00, false},
        {44151, 0x20, true},
        {44151, 0x02, true},
        // Employee data and configuration views.
        {44154, 0x00, false},
        {44154, 0x04, true},
        // Analyses need the administrator.
        {44476, 0x02, false},
        // So does the archive, which closes the data set meanwhile.
        {CZulpas40Doc::kPrikazArchivace, 0x00, false},
        {CZulpas40Doc::kPrikazArchivace, 0x02, false},
        {CZulpas40Doc::kPrikazArchivace, 0x04, true},
        // The restore replaces everybody's data.
        {CZulpas40Doc::kPrikazObnova, 0x00, false},
        {CZulpas40Doc::kPrikazObnova, 0x02, false},
        {CZulpas40Doc::kPrikazObnova, 0x04, true},
        // So does the import of a firm's master data.
        {CZulpas40Doc::kPrikazImportFirmy, 0x02, false},
        {CZulpas40Doc::kPrikazImportFirmy, 0x04, true},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(testing::Message() << "command " << r.prikaz << " rights " << int(r.prava));
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(r.prava);
        GetAppStav().SetViewMode(CUiAppStav::kModeBrowse);
        m_zpravy.clear();
        const int predtim = listu;
        const int pohledPredtim = GetAppStav().GetActiveView();
        // The menu entry follows the rights...
        EXPECT_EQ(doc->GetCommandState(r.prikaz) > 0, r.povoleno);
        // ...and so does running the command, also past the menu.
        const bool pohled =
            r.prikaz != 44041 && r.prikaz != 44042 && r.prikaz != CZulpas40Doc::kPrikazArchivace &&
            r.prikaz != CZulpas40Doc::kPrikazObnova && r.prikaz != CZulpas40Doc::kPrikazImportFirmy;
        const bool provedeno = doc->ExecuteCommand(r.prikaz);
        if (pohled) {
            EXPECT_EQ(provedeno, r.povoleno);
            EXPECT_EQ(GetAppStav().GetActiveView(), r.povoleno ? r.prikaz : pohledPredtim);
        } else {
            EXPECT_EQ(listu - predtim, r.povoleno ? 1 : 0);
        }
        EXPECT_EQ(m_zpravy.contains(odmitnuto), !r.povoleno) << m_zpravy.join(u'\n').toStdString();
        if (pohled) {
            EXPECT_EQ(doc->OnCmdMsg(r.prikaz), r.povoleno);
        }
    }
    for (const QString& trida : tridy)
        CZulpas40Doc::RegisterViewFactory(trida, nullptr);
}

// A typed data-set name that is not registered never becomes a new data set; the default one
// is made on the first start only.
TEST_F(Zulpas40InstanceTest, ADataSetThatIsNotRegisteredIsRefused)
{
    EXPECT_FALSE(spustit({QStringLiteral("/data"), QStringLiteral("NEZNAMA")}));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy.first().contains(QStringLiteral("„NEZNAMA“ není zaregistrována")))
        << m_zpravy.first().toStdString();
    EXPECT_FALSE(QDir(DataSetFolder::rootFolder()).exists(QStringLiteral("NEZNAMA")));
    EXPECT_FALSE(QFile::exists(DataSetFolder::databasePath(QStringLiteral("DATA_DEMO"))));
    m_instance.reset();

    // Once a data set is registered, the default one is no longer made either.
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    m_zpravy.clear();
    EXPECT_FALSE(spustit({}));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy.first().contains(QStringLiteral("„DATA_DEMO“ není zaregistrována")));
    EXPECT_FALSE(QFile::exists(DataSetFolder::databasePath(QStringLiteral("DATA_DEMO"))));
}

// The document of the command line names the key of its data sets by the last part of its
// path, upper-cased: the data set registered for "ZULPAS" opens when the program is started on
// "programy/zulpas", and one registered for no document of that name is refused.
TEST_F(Zulpas40InstanceTest, TheCommandLinesDocumentIsTheLastPartOfItsPathUpperCased)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    ASSERT_NE(firma, 0);
    ASSERT_TRUE(spustit({QStringLiteral("programy/zulpas"), QStringLiteral("/user"),
                         QStringLiteral("Vedoucí"), QStringLiteral("/data"),
                         QStringLiteral("DATA_START")}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    m_instance.reset();

    EXPECT_FALSE(spustit(
        {QStringLiteral("programy/mzdy"), QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy.first().contains(QStringLiteral("„DATA_START“ není zaregistrována")));
}

// A second run on a data set that the first holds alone ("Database Exclusive" 1) is told so in
// Czech at the login form, where another data set could be chosen; no database error shows.
TEST_F(Zulpas40InstanceTest, ADataSetHeldByAnotherRunIsSaidAtTheLoginForm)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    CAoZulRegData reg(QStringLiteral("ZULPAS"));
    reg.SetDataNazev(QStringLiteral("DATA_START"));
    ASSERT_TRUE(reg.Load());
    reg.SetDatabaseExclusive(1);
    ASSERT_TRUE(reg.Save(true));
    // The first run: its own connection, which has written to the data set.
    CDaoZulpasDataVlastnik prvniCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& prvni = *DataCast<CDaoZulpasDataPrihlaseni>(prvniCelek.get());
    prvni.SetSettings(&reg);
    ASSERT_EQ(ReopenDatabase(&DataCelek(prvni), false), 1);
    {
        CDaoTransScopeGuard zapis(prvni.GetTransScope());
        CDaoSqlText uprava(
            QStringLiteral("UPDATE [FIRMA] SET [firnazev] = [firnazev] WHERE [ffirma_id] > 0"));
        prvni.RunSQL(uprava);
        zapis.Commit();
    }

    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    ASSERT_EQ(m_clerk->zpravy.size(), 1) << m_clerk->zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(m_clerk->zpravy.first().contains(
        QStringLiteral("„DATA_START“ právě používá jiný běh programu Zulpas")));
    EXPECT_EQ(m_clerk->formulare, 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    // The database error dialog was never shown (the fixture fails on any report).
    m_instance.reset();
    prvni.CloseDatabase();
    prvni.Close();
}

// A start removes the half-built files that creations of new data sets cut short left: beside
// a registered data set's database (wherever it lies) and in a folder of the data folder that
// no registration names yet; a creation still at work in another run keeps its files.
TEST_F(Zulpas40InstanceTest, AStartRemovesWhatCreationsOfDataSetsCutShortLeft)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    TempFolder jinde;
    CAoZulRegData jina(QStringLiteral("ZULPAS"));
    jina.SetDataNazev(QStringLiteral("JINDE"));
    jina.SetDatabaseProvider(1);
    jina.SetDatabaseName(jinde.file(QStringLiteral("mzdy.db")));
    ASSERT_TRUE(jina.Save(true));
    const QString nova = DataSetFolder::rootFolder() + QStringLiteral("/NOVA/zulpas.db");
    ASSERT_TRUE(DataSetFolder::createPrivateFolder(QFileInfo(nova).absolutePath()));
    // What a creation leaves when the program is killed while it builds the file.
    const QStringList zbytky = {
        NewDatabaseBuildingName(jina.GetDatabaseName()), NewDatabaseBuildingName(nova),
        NewDatabaseBuildingName(DataSetFolder::databasePath(QStringLiteral("DATA_START")))};
    for (const QString& zbytek : zbytky) {
        CDaoODBCDatabase::Create(zbytek);
        QFile zamek(zbytek + QStringLiteral(".lock"));
        ASSERT_TRUE(zamek.open(QIODevice::WriteOnly));
    }
    const QString bezi = NewDatabaseBuildingName(nova);
    CDaoODBCDatabase::Create(bezi);
    platform::FileLock zamek;
    ASSERT_TRUE(zamek.tryLock(bezi + QStringLiteral(".lock")));

    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    for (const QString& zbytek : zbytky) {
        EXPECT_FALSE(QFile::exists(zbytek)) << zbytek.toStdString();
        EXPECT_FALSE(QFile::exists(zbytek + QStringLiteral(".lock"))) << zbytek.toStdString();
    }
    EXPECT_TRUE(QFile::exists(bezi));
    EXPECT_TRUE(QFile::exists(DataSetFolder::databasePath(QStringLiteral("DATA_START"))));
}

// The status bar's period pane is drawn in relief: the period in blue; once the month's first
// closing has been made (the closing step sets the period state's mark) and the document is
// updated, "Mezi uzávěrkami" beside it in red, until the final closing clears the mark.
TEST_F(Zulpas40InstanceTest, TheStatusBarShowsTheMonthBetweenItsClosingsInRelief)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    okno->UpdateStatus();
    CUiAppReBarStat* pane = okno->statusBar()->findChild<CUiAppReBarStat*>();
    ASSERT_NE(pane, nullptr);
    // Whether the pane shows a pixel of the colour its text is drawn in.
    const auto maBarvu = [pane](const QColor& barva) {
        const QImage obraz = pane->grab().toImage();
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixelColor(x, y) == barva)
                    return true;
        return false;
    };
    const QColor modra(85, 85, 255);
    const QColor cervena(255, 85, 85);
    EXPECT_EQ(pane->text(), QStringLiteral("3/2009"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(maBarvu(modra));
    EXPECT_FALSE(maBarvu(cervena));

    CBoCasovyStav::ProgramovyStav()->SetMeziUzaverkami(true);
    m_instance->GetDocument()->UpdateAllViews();
    EXPECT_EQ(pane->text(), QStringLiteral("3/2009 - Mezi uzávěrkami"));
    // The pane grows to its whole text in the relief face.
    EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->width() >= pane->sizeHint().width(); }))
        << pane->width() << " < " << pane->sizeHint().width();
    EXPECT_TRUE(maBarvu(cervena));
    EXPECT_FALSE(maBarvu(modra));

    CBoCasovyStav::ProgramovyStav()->SetMeziUzaverkami(false);
    m_instance->GetDocument()->UpdateAllViews();
    EXPECT_EQ(pane->text(), QStringLiteral("3/2009"));
    EXPECT_TRUE(maBarvu(modra));
}

// "Nová firma" closes the open firm only after the clerk agreed; entries that run once show
// no check box; a past month is named in the title and the status bar.
TEST_F(Zulpas40InstanceTest, TheShellAsksBeforeANewFirmAndNamesAPastMonth)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    // The firm's data start in January 2008, so February 2009 can be shown.
    dataOdRoku2008(firma);
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    okno->UpdateCommandStates();
    for (int prikaz : {44285, 44041, 44042, 44281, 44054, 44245}) {
        SCOPED_TRACE(prikaz);
        EXPECT_FALSE(okno->FindAction(prikaz)->isCheckable());
    }
    for (int prikaz : {44441, 44035})
        EXPECT_TRUE(okno->FindAction(prikaz)->isCheckable()) << prikaz;

    const auto stavovyRadek = [okno] {
        QStringList texty;
        for (const QLabel* popisek : okno->statusBar()->findChildren<QLabel*>())
            texty.append(popisek->text());
        return texty;
    };
    ASSERT_TRUE(okno->FindAction(44441)->isEnabled());
    okno->FindAction(44441)->trigger();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2009));
    EXPECT_TRUE(okno->windowTitle().contains(QStringLiteral("2/2009 (minulé období)")))
        << okno->windowTitle().toStdString();
    EXPECT_TRUE(stavovyRadek().contains(QStringLiteral("2/2009 (minulé období)")))
        << stavovyRadek().join(u'|').toStdString();
    okno->FindAction(44441)->trigger();
    EXPECT_FALSE(okno->windowTitle().contains(QStringLiteral("minulé")));
    EXPECT_TRUE(stavovyRadek().contains(QStringLiteral("3/2009")));

    m_otazky.clear();
    m_odpoved = false;
    okno->FindAction(44285)->trigger();
    ASSERT_EQ(m_otazky.size(), 1);
    EXPECT_TRUE(m_otazky.first().contains(QStringLiteral("Pekárna")));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), firma);
    m_odpoved = true;
    okno->FindAction(44285)->trigger();
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(GetAppStav().GetActiveView(), 44154);
}

// The settlement from the menu opens the pay-out sheet over the main window; the clerk chooses
// the pay-out and finishes, and the month is settled on the date the sheet offered.
TEST_F(Zulpas40InstanceTest, TheSettlementFromTheMenuRunsOnTheDateOfThePayOutSheet)
{
    const qint32 firma = zalozitFirmu(QStringLiteral("tajne"));
    ASSERT_NE(firma, 0);
    // Pay day 15 of the month after March 2009: Wednesday 15 April 2009.
    SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
        .exec(QStringLiteral("UPDATE STAV_KONFIG SET denvyplaty=15, vpocmesv=0, denvyplpred=0, "
                             "denzaloh=0 WHERE firma_id=%1")
                  .arg(firma));
    ASSERT_TRUE(spustit({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                         QStringLiteral("/data"), QStringLiteral("DATA_START")}));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QStringList prubeh;
    m_instance->GetDocument()->SetProgressFactory(
        [&] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()
                  ->GetStavMes()
                  .GetDatumVyuctRef(CAoObdobi(3, 2009))
                  .GetStatus(),
              COleDateTime::null);

    QString titulek;
    QDate nabidnuto;
    bool finishPredVolbou = true;
    QTimer casovac;
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        auto* sheet = dynamic_cast<CUiArchivVyplatPsh*>(QApplication::activeModalWidget());
        if (!sheet || !sheet->isVisible() ||
            urednik::minoutArchiv(
                sheet, [](QAbstractButton* dalsi) { QTest::mouseClick(dalsi, Qt::LeftButton); }))
            return;
        casovac.stop();
        CUiArchivVyplat2Ppg* page = sheet->GetVyplataPage();
        titulek = page->title();
        nabidnuto =
            qobject_cast<QDateEdit*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdDatum))->date();
        QAbstractButton* dokoncit = sheet->button(QWizard::FinishButton);
        finishPredVolbou = dokoncit->isEnabled();
        auto* provest =
            qobject_cast<QRadioButton*>(GetDlgItem(page, CUiArchivVyplat2Ppg::kIdProvest));
        QTest::mouseClick(provest, Qt::LeftButton, {}, QPoint(6, provest->height() / 2));
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        EXPECT_TRUE(sheet->grab().save(slozka + QStringLiteral("/zulpas-vyplata-menu.png")));
        QTest::mouseClick(dokoncit, Qt::LeftButton);
    });
    casovac.start(10);
    okno->UpdateCommandStates();
    QAction* vyuctovani = okno->FindAction(44042);
    ASSERT_TRUE(vyuctovani->isEnabled());
    EXPECT_EQ(vyuctovani->text(), QStringLiteral("Výplata &vyúčtování..."));
    vyuctovani->trigger();

    EXPECT_EQ(titulek, QStringLiteral("Výplata vyúčtování"));
    EXPECT_EQ(nabidnuto, QDate(2009, 4, 15));
    EXPECT_FALSE(finishPredVolbou);
    EXPECT_EQ(m_zpravy,
              QStringList{QStringLiteral(
                  "Výplata za období 3/2009 je provedena, zpracovává se období 4/2009.")});
    ASSERT_FALSE(prubeh.isEmpty());
    EXPECT_EQ(prubeh.first(), QStringLiteral("create 6841 "));
    // March is settled on the sheet's date, in memory and in the data set.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().GetDatumVyuctRef(CAoObdobi(3, 2009)),
              InitDatum(2009, 4, 15));
    EXPECT_EQ(SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
                  .value(QStringLiteral("SELECT COUNT(*) FROM STAV_MES WHERE firma_id=%1 AND "
                                        "vyuct IS NOT NULL")
                             .arg(firma))
                  .toInt(),
              1);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
}

// A data set registered with an older desktop database file, named on the command line: the
// program starts without a database error, the login form asks whether to convert it and, as
// mdbtools cannot read this file (its header alone names the older engine), says why; the data
// set stays registered with the older file and cancelling the form ends the program.
TEST_F(Zulpas40InstanceTest, AnOlderFileOnTheCommandLineIsOfferedForTakingOverByTheLogin)
{
    const QString dataSet = QStringLiteral("DATA_STARA");
    ASSERT_EQ(DataSetFolder::ensureExists(dataSet), QString());
    const QString stary = QFileInfo(DataSetFolder::databasePath(dataSet))
                              .dir()
                              .filePath(QStringLiteral("ZULPASW.MDB"));
    {
        QFile soubor(stary);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        QByteArray hlava(2048, '\0');
        hlava.replace(4, 15, "Standard Jet DB");
        soubor.write(hlava);
    }
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(dataSet);
        reg.SetDatabaseName(stary);
        reg.SetDatabaseExclusive(0);
        ASSERT_TRUE(reg.Save(true));
    }
    m_urednik = false;
    QStringList texty;
    ModalAnswers odpovedi;
    for (const QMessageBox::StandardButton tlacitko : {QMessageBox::Yes, QMessageBox::Ok})
        odpovedi.then([&texty, tlacitko](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            texty.append(box->text());
            QTest::keyClick(box->button(tlacitko), Qt::Key_Space);
        });
    instanceNaLoginu([](QWidget* okno) {
        auto* storno = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiKLoginDlg::kIdStorno));
        ASSERT_NE(storno, nullptr);
        storno->click();
    });
    ASSERT_TRUE(spustit({QStringLiteral("/data"), dataSet}));
    EXPECT_TRUE(odpovedi.allGiven());
    ASSERT_EQ(texty.size(), 2);
    EXPECT_EQ(texty[0], CUiLoginZpravy::FormatZprava(10108, {}));
    EXPECT_TRUE(texty[1].startsWith(
        CUiLoginZpravy::FormatZprava(CBoZulKonverze::kStaraNeprevzata,
                                     {QDir::toNativeSeparators(stary), QString()})
            .trimmed()))
        << texty[1].toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_FALSE(m_instance->GetMainWindow()->isVisible());
    CAoZulRegData reg(QStringLiteral("ZULPAS"));
    reg.SetDataNazev(dataSet);
    ASSERT_TRUE(reg.Load());
    EXPECT_EQ(reg.GetDatabaseName(), stary);
}

// The first start fills the laptop screen of 1366 x 768, so that every button of the bars is
// seen and none hides behind the bar's extension; the size the user then leaves the window in
// is the one it opens with at the next start.
TEST_F(Zulpas40InstanceTest, TheFirstStartFillsTheScreenAndTheNextKeepsTheUsersSize)
{
    ASSERT_NE(zalozitFirmu(QStringLiteral("tajne")), 0);
    const QStringList argumenty = {QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                                   QStringLiteral("/data"), QStringLiteral("DATA_START")};
    ASSERT_TRUE(spustit(argumenty));
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_TRUE(okno->isMaximized());
    EXPECT_EQ(okno->frameGeometry().width(), 1366);
    const QList<QToolBar*> listy = okno->findChildren<QToolBar*>();
    ASSERT_FALSE(listy.isEmpty());
    for (const QToolBar* lista : listy) {
        SCOPED_TRACE(lista->windowTitle().toStdString());
        const auto* rozsireni =
            lista->findChild<const QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!rozsireni || !rozsireni->isVisible());
        for (QAction* akce : lista->actions()) {
            if (!akce->isVisible() || akce->isSeparator())
                continue;
            const QWidget* tlacitko = lista->widgetForAction(akce);
            EXPECT_TRUE(tlacitko && tlacitko->isVisible()) << akce->text().toStdString();
        }
    }

    // The user makes the window smaller and closes the program; the next start opens it so.
    okno->showNormal();
    okno->setGeometry(40, 30, 1100, 650);
    QCoreApplication::processEvents();
    ASSERT_TRUE(okno->close());
    m_instance.reset();
    ASSERT_TRUE(spustit(argumenty));
    okno = m_instance->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_FALSE(okno->isMaximized());
    EXPECT_EQ(okno->size(), QSize(1100, 650));
    EXPECT_TRUE(okno->close());
}
