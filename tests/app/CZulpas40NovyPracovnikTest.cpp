#include "LoginFormTestSupport.h"
#include "VyberSestav.h"
#include "ZalozeniDataSetu.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiKDuplprDlg.h"
#include "forms/CUiKPersonFrm.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKZpvyplFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/SettingsStore.h"
#include "support/KontextTestu.h"
#include "support/PsaniDoPole.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The program started on a data set whose one firm "Pila" (January 2010, one department
// "Útvar1") was made by the new-firm set-up; its first user "Vedoucí" logs in with "tajne".
class NovyPracovnikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                              QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        m_clerk = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        m_instance->GetMainWindow()->SetQuestionHook([this](const QString& otazka) {
            m_otazky.append(otazka);
            return true;
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
    }

    void TearDown() override
    {
        m_instance.reset();
        m_clerk.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    void zalozitFirmu()
    {
        ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) {
            ASSERT_NO_FATAL_FAILURE(vytvoritFirmu(data, stav));
            qint32 vedouci = 0;
            ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_firma, vedouci));
        });
    }

    virtual void vytvoritFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav&)
    {
        ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma));
    }

    void snimek(const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(m_instance->GetMainWindow()->grab().save(slozka + u'/' + nazev));
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<LoginFormClerk> m_clerk;
    std::unique_ptr<CZulpas40Instance> m_instance;
    qint32 m_firma = 0;
    QStringList m_zpravy;
    QStringList m_otazky;
};

// A firm made by the firm administration alone: its row, its configuration for January 2010
// and its head, without the departments and code lists the new-firm set-up writes.
class NovyPracovnikHolaFirmaTest : public NovyPracovnikTest
{
protected:
    void vytvoritFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        CBoZulSprava sprava(data, stav);
        ASSERT_EQ(
            sprava.NovaFirma(QStringLiteral("Pekárna"), QStringLiteral("C 1"), 1000, 1, m_firma),
            0);
        data.InsertStavKonfig(m_firma, 1, 2010);
        CDaoZulpasDataPrihlaseni::NovyUzivatel vedouci;
        vedouci.firma = m_firma;
        vedouci.jmeno = QStringLiteral("Vedoucí");
        vedouci.funkce = 6;
        qint32 uzivatel = 0;
        ASSERT_EQ(sprava.NovyUzivatel(vedouci, uzivatel), 0);
    }
};

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void psat(QWidget* formular, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(formular, id)), text, id);
}

// "Nový pracovník" with Jana Nováková typed into the master record, then "Pokračovat" to the
// payment step.
void kPlatbe(CZulpas40Main* okno)
{
    ASSERT_TRUE(okno->RunCommand(44246));
    auto* formular = dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    psat(formular, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
    psat(formular, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
    psat(formular, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
    psat(formular, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
    psat(formular, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
    ASSERT_TRUE(okno->RunCommand(44019));
}

} // namespace

// "Nový pracovník" opens the blank master record form as the first step; the clerk types the
// employee and goes on with "Pokračovat": the employee is written into the payroll engine and
// the payment-method step follows.
TEST_F(NovyPracovnikTest, TheNewEmployeeIsTypedIntoTheFirstStepAndThePaymentStepFollows)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(okno->RunCommand(44246));
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_EQ(GetAppStav().GetActiveView(), 44082);
    EXPECT_TRUE(GetAppStav().IsNewRecordStep());
    auto* formular = dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));

    // 855512/0002: a woman born on 12 May 1985 (month 55 = 50 + 5); 855512000 is divisible
    // by 11 with remainder 2, the check digit.
    psat(formular, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
    psat(formular, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
    psat(formular, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
    psat(formular, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
    psat(formular, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
    psat(formular, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
    psat(formular, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
    snimek(QStringLiteral("zulpas-novy-pracovnik-krok1.png"));

    ASSERT_TRUE(okno->RunCommand(44019));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(m_otazky.isEmpty()) << m_otazky.join(u'\n').toStdString();
    EXPECT_EQ(GetAppStav().GetActiveView(), 44087);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_EQ(dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget()), nullptr);
    snimek(QStringLiteral("zulpas-novy-pracovnik-krok2.png"));

    const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    EXPECT_EQ(stroj.m_pracovnik.prijmeni, "Nováková");
    EXPECT_EQ(stroj.m_pracovnik.jmeno, "Jana");
    EXPECT_EQ(stroj.m_pracovnik.rodne_cislo, "8555120002");
    EXPECT_EQ(stroj.m_pracovnik.osobni_cislo, "101");
    // Written into the engine, not yet stored: the engine stores a new employee only when the
    // sequence is completed, so nothing half entered reaches the firm's data.
    EXPECT_EQ(stroj.GetStav(), 2);
    EXPECT_EQ(stroj.GetPracovnikId(), -1);
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    EXPECT_EQ(data.FindPracByRodneCislo(m_firma, 0, QStringLiteral("8555120002"), nullptr), 0);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
}

// Presses a button of the duplicate birth number dialog when it is shown, keeping the stored
// employee's surname it showed.
class DuplicitaOdpoved
{
public:
    explicit DuplicitaOdpoved(int tlacitko)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, tlacitko] {
            auto* dialog = dynamic_cast<CUiKDuplprDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++zobrazeno;
            prijmeni = qobject_cast<QLineEdit*>(GetDlgItem(dialog, CUiKDuplprDlg::kIdExistujici[1]))
                           ->text();
            qobject_cast<QAbstractButton*>(GetDlgItem(dialog, tlacitko))->click();
        });
        m_casovac.start();
    }

    int zobrazeno = 0;
    QString prijmeni;

private:
    QTimer m_casovac;
};

// A new employee whose birth number belongs to an employee already in the firm: going on shows
// the duplicate dialog with the stored employee beside the typed person. "Přidat k" opens the
// stored employee (step code '4') and the sequence goes on with it; "Nový" goes on with the
// typed person as a new employee; "Přeskočit" keeps the step with what was typed.
class NovyPracovnikDuplicitaTest : public NovyPracovnikTest
{
protected:
    void SetUp() override
    {
        NovyPracovnikTest::SetUp();
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        stroj.NovyPracovnik();
        stroj.m_pracovnik.rodne_cislo = QStringLiteral("8555120002");
        stroj.m_pracovnik.rodne_prijmeni = QStringLiteral("Nováková");
        stroj.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik());
        ulozena = stroj.GetPracovnikId();
        ASSERT_GT(ulozena, 0);
        stroj.ClosePracovnik();
    }

    // Types the person with the stored birth number into the first step and goes on, the
    // dialog answered with `tlacitko`.
    void pokracovat(int tlacitko, const QString& prijmeni)
    {
        CZulpas40Main* okno = m_instance->GetMainWindow();
        ASSERT_TRUE(okno->RunCommand(44246));
        auto* formular = dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
        ASSERT_NE(formular, nullptr);
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
        psat(formular, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
        psat(formular, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("102"));
        psat(formular, CUiKPracovFrm::kIdPrijmeni, prijmeni);
        psat(formular, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
        psat(formular, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
        psat(formular, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
        DuplicitaOdpoved odpoved(tlacitko);
        okno->RunCommand(44019);
        EXPECT_EQ(odpoved.zobrazeno, 1);
        EXPECT_EQ(odpoved.prijmeni, QStringLiteral("Nováková"));
    }

    qint32 pocetSCislem()
    {
        return m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().FindPracByRodneCislo(
                   m_firma, ulozena, QStringLiteral("8555120002"), nullptr) == 0
                   ? 1
                   : 2;
    }

    qint32 ulozena = 0;
};

TEST_F(NovyPracovnikDuplicitaTest, AttachingOpensTheStoredEmployee)
{
    ASSERT_NO_FATAL_FAILURE(pokracovat(CUiKDuplprDlg::kIdSpojit, QStringLiteral("Nováková")));
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    EXPECT_EQ(GetAppStav().GetStepCode(), '4');
    EXPECT_EQ(GetAppStav().GetActiveView(), 44087);
    EXPECT_EQ(stroj.GetPracovnikId(), ulozena);
    EXPECT_EQ(pocetSCislem(), 1) << "no second employee with the birth number";
}

// Birth numbers repeat, so even the same birth surname is not attached silently: "Nový" keeps
// the typed person as a new employee.
TEST_F(NovyPracovnikDuplicitaTest, NewKeepsTheTypedPersonAsANewEmployee)
{
    ASSERT_NO_FATAL_FAILURE(pokracovat(CUiXKontrolaDlg::kIdOk, QStringLiteral("Nováková")));
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    EXPECT_EQ(GetAppStav().GetStepCode(), 'd');
    EXPECT_EQ(GetAppStav().GetActiveView(), 44087);
    EXPECT_EQ(stroj.GetPracovnikId(), -1);
    EXPECT_EQ(stroj.m_pracovnik.osobni_cislo, QStringLiteral("102"));
}

TEST_F(NovyPracovnikDuplicitaTest, SkippingKeepsTheStep)
{
    ASSERT_NO_FATAL_FAILURE(pokracovat(CUiXKontrolaDlg::kIdCancel, QStringLiteral("Nováková")));
    EXPECT_EQ(GetAppStav().GetActiveView(), 44082);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    auto* formular = dynamic_cast<CUiKPracovFrm*>(m_instance->GetMainWindow()->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKPracovFrm::kIdPrijmeni))->text(),
              QStringLiteral("Nováková"));
    EXPECT_EQ(pocetSCislem(), 1);
}

// In a firm made without departments and code lists neither the required department nor the
// family status can be chosen. Leaving the form used to be refused by the empty department box
// without a word; now the engine's check of the employee says what is missing: the family
// status first (a status of 0 is "Není zadán stav!", the department is checked after it). The
// form stays with what was typed, and nothing reaches the engine.
TEST_F(NovyPracovnikHolaFirmaTest, AFirmWithoutDepartmentsRefusesTheStepWithAMessage)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(okno->RunCommand(44246));
    auto* formular = dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    auto* utvary = qobject_cast<QComboBox*>(GetDlgItem(formular, CUiKPracovFrm::kIdUtvar));
    ASSERT_NE(utvary, nullptr);
    EXPECT_EQ(utvary->count(), 0);
    psat(formular, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
    psat(formular, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
    psat(formular, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
    psat(formular, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
    psat(formular, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
    m_clerk->zpravy.clear();

    ASSERT_TRUE(okno->RunCommand(44019));
    snimek(QStringLiteral("zulpas-novy-pracovnik-bez-utvaru.png"));
    EXPECT_EQ(m_clerk->zpravy, QStringList{QStringLiteral("Není zadán stav!")});
    EXPECT_EQ(GetAppStav().GetActiveView(), 44082);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_EQ(dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget()), formular);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKPracovFrm::kIdPrijmeni))->text(),
              "Nováková");
    const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    EXPECT_EQ(stroj.GetStav(), 1);
    EXPECT_TRUE(stroj.m_pracovnik.prijmeni.isEmpty());
}

// The payment step of the sequence: the clerk chooses a pay-out to the employee's account,
// types it and goes on; the pay-out item of the new employee's month carries the account.
// Before, a cash pay-out shows neither the account nor the address fields.
TEST_F(NovyPracovnikTest, ThePaymentStepTakesTheAccountTyped)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(kPlatbe(okno));
    ASSERT_EQ(GetAppStav().GetActiveView(), 44087);
    auto* vyplata = dynamic_cast<CUiKZpvyplFrm*>(okno->GetViewWidget());
    ASSERT_NE(vyplata, nullptr);

    QWidget* ucet = GetDlgItem(vyplata, CUiKZpvyplFrm::kIdUcet);
    QWidget* obec = GetDlgItem(vyplata, CUiKZpvyplFrm::kIdObec);
    ASSERT_NE(ucet, nullptr);
    ASSERT_NE(obec, nullptr);
    EXPECT_FALSE(ucet->isVisible());
    EXPECT_FALSE(obec->isVisible());
    EXPECT_FALSE(GetDlgItem(vyplata, CUiKZpvyplFrm::kIdPrijemce)->isEnabled());

    // The list reads cash, permanent address, temporary address, other address, account.
    auto* zpusob = qobject_cast<QComboBox*>(GetDlgItem(vyplata, CUiKZpvyplFrm::kIdZpusob));
    ASSERT_NE(zpusob, nullptr);
    ASSERT_EQ(zpusob->count(), 7);
    EXPECT_EQ(zpusob->itemText(2), "Na přechodnou adresu");
    QTest::mouseClick(zpusob, Qt::LeftButton);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    zpusob->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(zpusob, Qt::Key_Down);
    QTest::keyClick(zpusob, Qt::Key_Tab);
    EXPECT_EQ(zpusob->currentData().toInt(), 3);
    EXPECT_TRUE(ucet->isVisible());
    EXPECT_TRUE(ucet->isEnabled());
    EXPECT_FALSE(obec->isVisible());
    psat(vyplata, CUiKZpvyplFrm::kIdUcet, QStringLiteral("19-2000145399"));
    psat(vyplata, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0800"));
    QCoreApplication::processEvents();
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(
        vyplata->grab().save(slozka + QStringLiteral("/zulpas-novy-pracovnik-vyplata.png")));

    m_clerk->zpravy.clear();
    ASSERT_TRUE(okno->RunCommand(44019));
    EXPECT_EQ(m_clerk->zpravy.join(u'|'), QString());
    EXPECT_NE(GetAppStav().GetActiveView(), 44087);
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_TRUE(stroj.IsOtevren());
    const CBoSrazkaS* polozka = nullptr;
    for (const CBoSrazkaS& s : stroj.GetPracMes()->m_srazky)
        if (s.kod == 5099)
            polozka = &s;
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(polozka->zpusob, 3);
    const CAoBankSpojeni* spojeni = stroj.GetBankSpojeni(polozka->cil);
    ASSERT_NE(spojeni, nullptr);
    EXPECT_EQ(spojeni->ucet, "19-2000145399");
    EXPECT_EQ(spojeni->ustav, "0800");
}

// "Storno" at the payment step ends the sequence: the employee being entered is dropped from
// the engine and nothing of it is stored.
TEST_F(NovyPracovnikTest, CancellingAtThePaymentStepStoresNothing)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(kPlatbe(okno));
    ASSERT_NE(dynamic_cast<CUiKZpvyplFrm*>(okno->GetViewWidget()), nullptr);
    const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_TRUE(stroj.IsOtevren());

    ASSERT_TRUE(okno->RunCommand(44018));
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_FALSE(stroj.IsOtevren());
    EXPECT_EQ(m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().FindPracByRodneCislo(
                  m_firma, 0, QStringLiteral("8555120002"), nullptr),
              0);
}

// "Ulož změny" stores a new employee only once his relation has its working time: before, he
// would have no month to be selected or paid in. At the payment step the command is refused,
// nothing is stored and the sequence goes on.
TEST_F(NovyPracovnikTest, SavingTheChangesWaitsForTheRelation)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(kPlatbe(okno));
    ASSERT_NE(dynamic_cast<CUiKZpvyplFrm*>(okno->GetViewWidget()), nullptr);
    auto& data = m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    EXPECT_EQ(data.FindPracByRodneCislo(m_firma, 0, QStringLiteral("8555120002"), nullptr), 0);

    okno->UpdateCommandStates();
    EXPECT_FALSE(okno->FindAction(44020)->isEnabled());
    EXPECT_FALSE(okno->RunCommand(44020));
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_NE(dynamic_cast<CUiKZpvyplFrm*>(okno->GetViewWidget()), nullptr);
    EXPECT_EQ(data.FindPracByRodneCislo(m_firma, 0, QStringLiteral("8555120002"), nullptr), 0);
}

// The firm's one department settles with the first settlement (group 1), and the month's first
// settlement has been paid: the firm is between the two closings of January 2010.
class NovyPracovnikMeziUzaverkamiTest : public NovyPracovnikTest
{
protected:
    void SetUp() override
    {
        NovyPracovnikTest::SetUp();
        CBoCasovyStav::ProgramovyStav()->SetMeziUzaverkami(true);
    }

    void vytvoritFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma));
        CBoKUtvarWiz utvar(nullptr, 0, ParamKontextu(stav));
        data.LoadUtvarCache(m_firma);
        utvar.LoadUtvar(data.FindUtvarId(QStringLiteral("Útvar1")));
        ASSERT_NE(utvar.m_id, 0);
        utvar.m_vyuctGr = 1;
        ASSERT_EQ(utvar.Save(0), 0);
    }

    // The relation from `zacatek` (1 February unless given) with its 40-hour week, as its
    // steps store them, for the employee the sequence enters.
    static void pomerOdUnora(CBoCasovyStav& stav,
                             const COleDateTime& zacatek = COleDateTime(2010, 2, 1, 0, 0, 0))
    {
        CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
        CBoKXPomerWiz pomer(nullptr, 0, ParamKontextu(stav));
        pomer.NovyPomer(stroj);
        pomer.m_zacatek = pomer.m_zpracovaniOd = zacatek;
        pomer.m_cinnostPoj = pomer.m_cinnostPoj09 = 1;
        ASSERT_EQ(pomer.Validate(0), 0);
        ASSERT_EQ(pomer.Save(0), 0);
        CBoKXPuvazWiz uvazek(nullptr, 0, ParamKontextu(stav));
        ASSERT_EQ(uvazek.LoadPomer(stroj, stroj.GetPomer(1)), 0);
        uvazek.m_rozvrh = 1;
        uvazek.m_rezimMinut = uvazek.m_uvazekMinut = uvazek.m_pracDobaMinut = 2400;
        uvazek.m_pracDobaPolozka = 0;
        ASSERT_EQ(uvazek.Validate(0), 0);
        ASSERT_EQ(uvazek.Save(0), 0);
    }

    // Jana entered by the clerk a month ahead and stored with "Ulož změny": her month is
    // February while the firm is in January. Her relation began on 4 January, so that the
    // employee list of January shows her, as it shows everyone of the first group once the
    // first closing has moved their month on.
    void ulozitVUnoru()
    {
        CZulpas40Main* okno = m_instance->GetMainWindow();
        ASSERT_NO_FATAL_FAILURE(kPlatbe(okno));
        CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
        ASSERT_NO_FATAL_FAILURE(pomerOdUnora(stav, COleDateTime(2010, 1, 4, 0, 0, 0)));
        ASSERT_TRUE(okno->RunCommand(44020));
        ASSERT_EQ(stav.GetAktualni(), kLeden);
        ASSERT_FALSE(stav.GetMzdyStrojRef().IsOtevren());
    }

    // Jana opened from the employee list with a double click on her row.
    void otevritJanu()
    {
        const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_NO_FATAL_FAILURE(urednik::otevritPracovnika(m_instance->GetMainWindow(),
                                                           QStringLiteral("Nováková"),
                                                           [&stroj] { return stroj.IsOtevren(); }));
    }

    // The firm in January with the shifted mark clear and nobody open.
    static void ocekavatLeden()
    {
        const CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
        EXPECT_EQ(stav.GetAktualni(), kLeden);
        EXPECT_FALSE(stav.IsDalsiMesic());
        EXPECT_FALSE(stav.GetMzdyStrojRef().IsOtevren());
    }

    inline static const CAoObdobi kLeden{1, 2010};
    inline static const CAoObdobi kUnor{2, 2010};
};

// The clerk's new employee is entered a month ahead, in February, the month his group is paid
// in next; "Ulož změny" stores him there and lets him go, so that the firm, its lists and
// whatever runs next are in January again.
TEST_F(NovyPracovnikMeziUzaverkamiTest, TheEmployeeEnteredAMonthAheadIsStoredAndTheFirmIsBack)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_NO_FATAL_FAILURE(kPlatbe(okno));
    ASSERT_EQ(GetAppStav().GetActiveView(), 44087);
    CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
    CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    EXPECT_EQ(stav.GetAktualni(), CAoObdobi(2, 2010));
    EXPECT_TRUE(stav.IsDalsiMesic());

    ASSERT_NO_FATAL_FAILURE(pomerOdUnora(stav));

    m_clerk->zpravy.clear();
    ASSERT_TRUE(okno->RunCommand(44020));
    EXPECT_EQ(m_clerk->zpravy.join(u'|'), QString());
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_EQ(stav.GetAktualni(), CAoObdobi(1, 2010));
    EXPECT_FALSE(stav.IsDalsiMesic());
    EXPECT_FALSE(stroj.IsOtevren());
    const qint32 id =
        m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().FindPracByRodneCislo(
            m_firma, 0, QStringLiteral("8555120002"), nullptr);
    ASSERT_GT(id, 0);
    // Stored in February: opened in the firm's January, as any run opens him, he is refused.
    EXPECT_EQ(stroj.OpenPracovnik(id, true), CBoMzdyStroj::kChybaObdobi);
    EXPECT_EQ(stav.GetAktualni(), CAoObdobi(1, 2010));
}

// Jana, stored in February, opened again by the clerk from the employee list: the firm is in
// February with her, the month she is worked in, while she is at work in her views. Leaving
// her for a view of another agenda or for a command that is none of her work brings the firm
// back to January before that view or command reads it.
TEST_F(NovyPracovnikMeziUzaverkamiTest, TheClerkWorksOnHerInHerMonthUntilHeLeavesHer)
{
    ASSERT_NO_FATAL_FAILURE(ulozitVUnoru());
    CZulpas40Main* okno = m_instance->GetMainWindow();
    CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
    const CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
    struct Odchod
    {
        const char* nazev;
        int prikaz;
        int pohled;
    };
    // The employee list, the monthly reports reached from her screens, and the command that
    // selects the previous month (it finds no earlier month of the firm, but lets her go
    // first), which leaves the list in place of her view.
    const Odchod odchody[] = {{"employee list", 44132, 44132},
                              {"monthly reports", 44180, 44180},
                              {"previous month", 44441, 44132}};
    for (const Odchod& odchod : odchody) {
        SCOPED_TRACE(odchod.nazev);
        ASSERT_NO_FATAL_FAILURE(otevritJanu());
        EXPECT_TRUE(CZulpas40Doc::IsPohledPracovnika(GetAppStav().GetActiveView()));
        EXPECT_EQ(stav.GetAktualni(), kUnor);
        EXPECT_TRUE(stav.IsDalsiMesic());
        EXPECT_EQ(stroj.m_mesic.GetObdobi(), kUnor);
        // Her work keeps her and the month: "Ulož změny", then her wage list.
        m_clerk->zpravy.clear();
        EXPECT_TRUE(okno->RunCommand(44020));
        EXPECT_TRUE(okno->RunCommand(44140));
        EXPECT_EQ(GetAppStav().GetActiveView(), 44140);
        EXPECT_EQ(m_clerk->zpravy.join(u'|'), QString());
        EXPECT_TRUE(stroj.IsOtevren());
        EXPECT_EQ(stav.GetAktualni(), kUnor);

        okno->RunCommand(odchod.prikaz);
        ocekavatLeden();
        EXPECT_EQ(GetAppStav().GetActiveView(), odchod.pohled);
        EXPECT_EQ(stav.GetMinuleObdobi().rok, 0);
    }
    // Opened by any other way than the clerk's (a run, a report's sources), she is refused and
    // the month stays.
    CBoMzdyStroj& mzdy = stav.GetMzdyStrojRef();
    const qint32 id =
        m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().FindPracByRodneCislo(
            m_firma, 0, QStringLiteral("8555120002"), nullptr);
    ASSERT_GT(id, 0);
    for (const bool jenProCteni : {true, false}) {
        EXPECT_EQ(mzdy.OpenPracovnik(id, jenProCteni), CBoMzdyStroj::kChybaObdobi);
        ocekavatLeden();
    }
}

// Her relation began on 4 January, a month before the month she is entered in: storing her
// carries February's working time and assignments into January, which lacks them. Opened
// again, February holds them as January's corrections, with February's own values.
TEST_F(NovyPracovnikMeziUzaverkamiTest, HerJanuaryTakesTheWorkingTimeOfFebruary)
{
    ASSERT_NO_FATAL_FAILURE(ulozitVUnoru());
    ASSERT_NO_FATAL_FAILURE(otevritJanu());
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.m_mesic.GetObdobi(), kUnor);
    CBoPomerMes* pomer = stroj.m_mesic.FindPomer(1);
    ASSERT_NE(pomer, nullptr);
    const CBoMzdaS* unor = pomer->FindPolozka(0, 6000, 1);
    ASSERT_NE(unor, nullptr);
    int uvazkyLedna = 0;
    for (const CBoMzdaS& p : pomer->m_polozky)
        if (p.kod == 6000 && p.odkud == 1) {
            ++uvazkyLedna;
            EXPECT_EQ(p.hodnota, unor->hodnota);
            EXPECT_EQ(p.pocjed, unor->pocjed);
        }
    EXPECT_EQ(uvazkyLedna, 1);
    int utvaryLedna = 0;
    for (const CBoMzdaS& p : stroj.m_mesic.m_zarazeni)
        if (p.kod == 6100 && p.odkud == 1) {
            ++utvaryLedna;
            EXPECT_EQ(p.sazba, stroj.m_mesic.GetUtvar());
        }
    EXPECT_EQ(utvaryLedna, 1);
}

// A report made from her screens while she was open is made for the firm's January: the
// month's recapitulation by employees, created for the whole firm, keeps the period it was
// made for.
TEST_F(NovyPracovnikMeziUzaverkamiTest, AReportMadeWhileSheWasOpenIsTheFirmsMonths)
{
    ASSERT_NO_FATAL_FAILURE(ulozitVUnoru());
    ASSERT_NO_FATAL_FAILURE(otevritJanu());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualni(), kUnor);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    okno->resize(1280, 1000);
    ASSERT_TRUE(okno->RunCommand(44180));
    ocekavatLeden();
    auto* view = dynamic_cast<CUiVSestavView*>(okno->GetViewWidget());
    ASSERT_NE(view, nullptr);
    constexpr quint16 kRekapitulacePracovnici = 54;
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kRekapitulacePracovnici));
    const CAoSestParam& sestava =
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetNastaveni()[kRekapitulacePracovnici];
    EXPECT_EQ(sestava.obdobiOd, kLeden);
    EXPECT_EQ(sestava.obdobiDo, kLeden);
    ocekavatLeden();
}

// "Person. údaje" shows the open employee's personnel data.
TEST_F(NovyPracovnikTest, ThePersonalDataViewShowsTheOpenEmployee)
{
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    stroj.NovyPracovnik();
    stroj.m_pracovnik.rodne_cislo = QStringLiteral("8555120002");
    stroj.m_pracovnik.prijmeni = QStringLiteral("Nováková");
    stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
    stroj.m_person.predchozi = QStringLiteral("Malá");
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj.SavePracovnik());
    const qint32 ulozena = stroj.GetPracovnikId();
    stroj.ClosePracovnik();
    ASSERT_EQ(stroj.OpenPracovnik(ulozena), 0);

    CZulpas40Main* okno = m_instance->GetMainWindow();
    ASSERT_TRUE(okno->RunCommand(44138));
    EXPECT_EQ(GetAppStav().GetActiveView(), 44138);
    auto* formular = dynamic_cast<CUiKPersonFrm*>(okno->GetViewWidget());
    ASSERT_NE(formular, nullptr);
    auto* predchozi = qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKPersonFrm::kIdPredchozi));
    ASSERT_NE(predchozi, nullptr);
    EXPECT_EQ(predchozi->text(), "Malá");
}
