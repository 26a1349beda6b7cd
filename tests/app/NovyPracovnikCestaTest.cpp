// A new clerk's road through "Nový pracovník" without the walk-through: the way on
// ("Pokračovat", on the tool bar and by its key) and the way out ("Storno", Esc, the window's
// close, Konec) from every page, the employee saved with "Ulož změny" found in the selection and
// paid, and the firm's holiday entitlement given to the new relation.

#include "LoginFormTestSupport.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "ZalozeniDataSetu.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "common/CAoPracPomerS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace novy_pracovnik_cesta {

using namespace urednik;

constexpr int kNovyPracovnik = 44246;
constexpr int kPokracovat = 44019;
constexpr int kStorno = 44018;
constexpr int kUlozZmeny = 44020;
constexpr int kKonec = 57665;
constexpr int kVyber = 44132;

// The program started on the firm "Pila" (January 2010) of the new-firm set-up, whose
// configuration gives a new relation 20 days of holiday; its head "Vedoucí" logs in with
// "tajne". The district social security office of Brno is known.
class NovyPracovnikCestaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, m_folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_folder.file("data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(
            ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav&) {
                ASSERT_NO_FATAL_FAILURE(ZalozitPilu(m_firma));
                qint32 vedouci = 0;
                ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, m_firma, vedouci));
                ASSERT_NE(ZalozitOsszBrno(data, m_firma), 0);
            }));
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                              QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_ruce->zpravy.append(text); });
        m_clerk = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        // The head has no name of his own: he types it when the first settlement asks for it.
        m_ruce->jmenoVyplnovatele = {QStringLiteral("Jan"), QStringLiteral("Vedoucí")};
        ASSERT_TRUE(m_instance->Init(radek, m_folder.path()));
        // The questions of the main window are answered by the clerk's hands: Yes, or what the
        // test says.
        okno()->SetQuestionHook([this](const QString& otazka) {
            m_otazky.append(otazka);
            return m_odpoved;
        });
        vyckat([] { return CBoCasovyStav::ProgramovyStav()->GetFirmaId() != 0; });
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
        m_clerk.reset();
        // The screen of the clerk who reported the dead ends.
        okno()->resize(1366, 768);
        okno()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    }

    void TearDown() override
    {
        m_ruce.reset();
        m_instance.reset();
        m_clerk.reset();
        for (const CDaoErrorReport& chyba : m_handler.errors)
            ADD_FAILURE() << chyba.errorText.toStdString() << "\n" << chyba.statement.toStdString();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }
    CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }
    CDaoZulpasDataPrihlaseni& data()
    {
        return m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>();
    }

    void snimek(const QString& nazev)
    {
        urednik::snimek(okno(), QStringLiteral("novy-pracovnik-cesta-") + nazev);
    }

    // The button of the command on the view's tool bar, when the bar shows one.
    QWidget* tlacitkoListy(int prikaz)
    {
        okno()->UpdateCommandStates();
        auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
        QAction* akce = okno()->FindAction(prikaz);
        if (!lista || !akce)
            return nullptr;
        // The bar lays its buttons out when the event loop turns.
        const auto ukazane = [lista, akce] {
            QWidget* tlacitko = lista->widgetForAction(akce);
            return tlacitko && tlacitko->isVisible() ? tlacitko : nullptr;
        };
        vyckat([&] { return ukazane() != nullptr; }, 1000);
        return ukazane();
    }

    // "Nový pracovník" with Jana Nováková typed into the first page.
    CUiKPracovFrm* zacit()
    {
        zvolit(okno(), kNovyPracovnik);
        auto* zaklad = dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
        if (!zaklad)
            return nullptr;
        vyckat([zaklad] { return zaklad->isVisible(); }, 2000);
        // 855512/0002: a woman born on 12 May 1985 (month 55 = 50 + 5); 855512000 mod 11 = 2.
        psat(zaklad, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("855512/0002"));
        psat(zaklad, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("101"));
        psat(zaklad, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
        psat(zaklad, CUiKPracovFrm::kIdRodnePrijmeni, QStringLiteral("Nováková"));
        psat(zaklad, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
        psat(zaklad, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
        psat(zaklad, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
        psat(zaklad, CUiKPracovFrm::kIdCisDom, QStringLiteral("12"));
        return zaklad;
    }

    // Where the clerk's keys go: the focused field of the main window.
    QWidget* klavesnice()
    {
        QApplication::setActiveWindow(okno());
        QWidget* fokus = QApplication::focusWidget();
        return fokus && fokus->window() == okno() ? fokus : okno();
    }

    // "Pokračovat" by its key on the page shown, then the next page.
    void pokracovatKlavesou(int dalsi)
    {
        const int pohled = GetAppStav().GetActiveView();
        m_ruce->zpravy.clear();
        QTest::keyClick(klavesnice(), Qt::Key_Return, Qt::ControlModifier);
        vyckat([pohled] { return GetAppStav().GetActiveView() != pohled; }, 3000);
        UsaditUdalosti();
        ASSERT_EQ(GetAppStav().GetActiveView(), dalsi)
            << "after " << pohled << ": " << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Jana Nováková's pages after the first, each left with Ctrl+Enter up to the working-time
    // page: the health insurer VZP, the social security office of Brno, the declaration (signed
    // as it opens; her son claimed when `syn`), an employment from 1 January 2010 and its
    // holiday page, which shows the firm's 20 days. No page before the working-time page offers
    // "Ulož změny"; that page does.
    void kUvazku(bool syn, bool snimky)
    {
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44087));
        ASSERT_NE(tlacitkoListy(kPokracovat), nullptr);
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44143));
        auto* zdravotni = dynamic_cast<CUiKZdravpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zdravotni, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknout(zdravotni->GetSeznam(), QStringLiteral("111")));
        psat(zdravotni, CUiKZdravpojFrm::kIdCislo, QStringLiteral("8555120002"));
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44086));
        auto* socialni = dynamic_cast<CUiKSocpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(socialni, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknout(socialni->GetSeznam(), QStringLiteral("713")));
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44142));
        EXPECT_FALSE(okno()->FindAction(kUlozZmeny)->isEnabled());
        if (syn) {
            ASSERT_NO_FATAL_FAILURE(pridatSyna());
        }
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44139));

        auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
        ASSERT_NE(pomer, nullptr);
        psat(pomer, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
        ASSERT_NO_FATAL_FAILURE(
            vybrat(pomer, CUiKXPomerFrm::kIdDruhPomeru, QStringLiteral("pracovní poměr")));
        ASSERT_NO_FATAL_FAILURE(
            vybrat(pomer, CUiKXPomerFrm::kIdCinnostPoj09, QStringLiteral("1 - jeden")));
        EXPECT_FALSE(okno()->FindAction(kUlozZmeny)->isEnabled());
        if (snimky)
            snimek(QStringLiteral("2-pomer"));
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44484));
        auto* dovolenaKroku = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
        ASSERT_NE(dovolenaKroku, nullptr);
        auto* narokKroku =
            qobject_cast<QLineEdit*>(GetDlgItem(dovolenaKroku, CUiKXPDovolFrm::kIdNarokRadna));
        ASSERT_NE(narokKroku, nullptr);
        EXPECT_EQ(narokKroku->text().trimmed(), QStringLiteral("20"));
        EXPECT_FALSE(okno()->FindAction(kUlozZmeny)->isEnabled());
        ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44136));
        ASSERT_NE(tlacitkoListy(kUlozZmeny), nullptr);
        EXPECT_TRUE(okno()->FindAction(kUlozZmeny)->isEnabled());
    }

    // "Ulož změny" clicked on the tool bar; the sequence ends with the employee stored.
    void ulozitZmeny()
    {
        m_ruce->zpravy.clear();
        QTest::mouseClick(tlacitkoListy(kUlozZmeny), Qt::LeftButton);
        vyckat([] { return !GetAppStav().IsStepMode(); }, 3000);
        ASSERT_FALSE(GetAppStav().IsStepMode()) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_TRUE(ulozena());
        ASSERT_TRUE(stroj().IsOtevren());
        ASSERT_EQ(stroj().GetPocetPomeru(), 1);
    }

    static void kliknout(QTreeWidget* seznam, const QString& text)
    {
        ASSERT_NE(seznam, nullptr);
        QList<QTreeWidgetItem*> radky;
        for (int j = 0; j < seznam->columnCount() && radky.isEmpty(); ++j)
            radky = seznam->findItems(text, Qt::MatchStartsWith, j);
        ASSERT_FALSE(radky.isEmpty()) << text.toStdString();
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(radky.front()).center());
    }

    // Her son Tomáš Novák, born on 15 March 2005 (050315/1231: 50315123 mod 11 = 1, the check
    // digit), claimed on the declaration's first child row until December 2010.
    void pridatSyna()
    {
        auto* prohlaseni = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
        ASSERT_NE(prohlaseni, nullptr);
        auto* podepsal =
            qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdPodepsal));
        ASSERT_NE(podepsal, nullptr);
        EXPECT_TRUE(podepsal->isChecked());
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dialog = dynamic_cast<CUiKRodprisDlg*>(modalni);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            vyplnitDite(dialog, QStringLiteral("Novák"), QStringLiteral("Tomáš"),
                        QStringLiteral("050315/1231"));
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        QTest::mouseClick(tlacitko(prohlaseni, CUiKProhlaseniFrm::kIdTlacitka[0]), Qt::LeftButton);
        vyckat([&] { return dialogu == 1 && QApplication::activeModalWidget() == nullptr; });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(dialogu, 1);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        auto* text =
            qobject_cast<QLineEdit*>(GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdPrvniText));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().contains(QStringLiteral("Tomáš Novák")))
            << text->text().toStdString();
    }

    // The amount to be paid out of the month shown in "Zálohy a srážky", as the clerk reads it.
    QString kVyplate()
    {
        ukazat(okno(), 44134);
        return bunka(radky(okno()->GetViewWidget()), QStringLiteral("Částka k výplatě"), 2);
    }

    bool ulozena() const
    {
        return m_instance->GetDocument()->GetData<CDaoZulpasDataPrihlaseni>().FindPracByRodneCislo(
                   m_firma, 0, QStringLiteral("8555120002"), nullptr) != 0;
    }

    // Employees with Jana Nováková's birth number in the data set's file, read after the
    // program has closed it.
    static int pocetUlozenych()
    {
        int pocet = -1;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
            db.setDatabaseName(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
            if (db.open()) {
                QSqlQuery dotaz(db);
                if (dotaz.exec(QStringLiteral(
                        "SELECT COUNT(*) FROM PRAC WHERE rodne_cislo = '8555120002'")) &&
                    dotaz.next())
                    pocet = dotaz.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
        return pocet;
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    std::unique_ptr<LoginFormClerk> m_clerk;
    std::unique_ptr<CZulpas40Instance> m_instance;
    std::unique_ptr<Ruce> m_ruce = std::make_unique<Ruce>(Ruce::Volby{.hlidat = false});
    qint32 m_firma = 0;
    QStringList m_otazky;
    bool m_odpoved = true;
};

} // namespace novy_pracovnik_cesta

using namespace novy_pracovnik_cesta;

// Every page of the sequence shows "Pokračovat" on its tool bar, and Ctrl+Enter goes on from
// it. Until the relation and its working time exist "Ulož změny" is not offered: an employee
// stored without them has no month with a fund to be selected or paid in. Saved from the
// working-time page, the employee is at once in "Výběr pracovníků ke zpracování", opens from
// it, and a salary typed for her is computed. Her new relation holds the firm's 20 days of
// holiday.
TEST_F(NovyPracovnikCestaTest, TheSavedEmployeeIsInTheSelectionAndIsPaid)
{
    CUiKPracovFrm* zaklad = zacit();
    ASSERT_NE(zaklad, nullptr);
    ASSERT_NE(tlacitkoListy(kPokracovat), nullptr);
    ASSERT_NE(tlacitkoListy(kStorno), nullptr);
    EXPECT_FALSE(okno()->FindAction(kUlozZmeny)->isEnabled());
    EXPECT_FALSE(okno()->FindAction(kPokracovat)->shortcut().isEmpty());
    snimek(QStringLiteral("1-prvni-strana"));

    ASSERT_NO_FATAL_FAILURE(kUvazku(false, true));

    // The working-time page, taken as offered: from here the employee can be saved.
    snimek(QStringLiteral("3-uvazek"));
    ASSERT_NO_FATAL_FAILURE(ulozitZmeny());
    // The firm's 20 days (40 half days) of holiday.
    EXPECT_EQ(stroj().m_pomery.front().narokdovol, 40);

    // In the selection at once, and opened from it.
    stroj().ClosePracovnik();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(okno(), QStringLiteral("Nováková"),
                                              [this] { return stroj().IsOtevren(); }));
    snimek(QStringLiteral("4-vyber"));
    EXPECT_EQ(stroj().m_pracovnik.prijmeni, QStringLiteral("Nováková"));

    // The relation's holiday page shows the firm's entitlement.
    zobrazit(okno(), 44484);
    auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    auto* narok = qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdNarokRadna));
    ASSERT_NE(narok, nullptr);
    EXPECT_EQ(narok->text().trimmed(), QStringLiteral("20"));
    snimek(QStringLiteral("5-dovolena"));

    // A salary of 30 000 a month is computed for January: the whole month of 168 hours, 30 000.
    CUiSeznamyView* mzdy = ukazat(okno(), 44140);
    ASSERT_NE(mzdy, nullptr);
    EXPECT_TRUE(vlozitKodem(*m_ruce, okno(), mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("30000"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    const QStringList radkyMezd = radky(okno()->GetViewWidget());
    EXPECT_EQ(bunka(radkyMezd, QStringLiteral("Základní plat"), 4), QStringLiteral("30 000"))
        << radkyMezd.join(u'\n').toStdString();
    snimek(QStringLiteral("6-mzdy"));
}

// The quarter of the clerk who reported the dead ends, without the walk-through: Jana Nováková
// saved with "Ulož změny" from the working-time page, full time, 30 000 a month, her son
// claimed; January with a bonus of 2 000 (code 1700), February with three days of holiday,
// March plain; each month paid out. By hand, from the 2010 rules (insurance 6.5 % and a third
// of 13.5 %, each rounded up; super-gross 134 % rounded up to hundreds; tax 15 %; reliefs 2 070
// for the taxpayer and 967 for the child):
//   January: gross 32 000; 2 080 and 1 440; 32 000 x 1.34 = 42 880 -> 42 900; tax 6 435 - 3 037
//   = 3 398; net 32 000 - 2 080 - 1 440 - 3 398 = 25 082.
//   February: 20 working days, 160 h; holiday Monday 1 to Wednesday 3, 24 h; January's average
//   32 000 over its 160 h worked (1 January, a public holiday, is no time worked) = 200.00 an
//   hour, holiday pay 24 x 200.00 = 4 800; salary for 136 h 30 000 x 136 / 160 = 25 500; gross
//   30 300; 1 969.50 -> 1 970; 13.5 % = 4 090.50 -> 4 091, her third 1 363.67 -> 1 364;
//   30 300 x 1.34 = 40 602 -> 40 700; tax 6 105 - 3 037 = 3 068; net 30 300 - 1 970 - 1 364 -
//   3 068 = 23 898.
//   March: gross 30 000; 1 950 and 1 350; 40 200; tax 6 030 - 3 037 = 2 993; net 23 707.
TEST_F(NovyPracovnikCestaTest, TheSavedEmployeesFirstQuarterIsPaidToTheCrown)
{
    ASSERT_NE(zacit(), nullptr);
    ASSERT_NO_FATAL_FAILURE(kUvazku(true, false));
    ASSERT_NO_FATAL_FAILURE(ulozitZmeny());
    const auto otevrit = [this] {
        otevritPracovnika(okno(), QStringLiteral("Nováková"),
                          [this] { return stroj().IsOtevren(); });
    };

    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("30000")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("2000")));
    const QStringList leden = radkyListku(okno());
    snimek(QStringLiteral("ctvrtleti-leden"));
    EXPECT_EQ(leden.filter(QStringLiteral("Hrubá mzda|32 000|")).size(), 1)
        << leden.join(u'\n').toStdString();
    EXPECT_EQ(kVyplate(), QStringLiteral("25 082"));
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(otevrit());
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("1.2.2010"), QStringLiteral("3.2.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList unor = radkyListku(okno());
    snimek(QStringLiteral("ctvrtleti-unor"));
    const std::string unorText = unor.join(u'\n').toStdString();
    EXPECT_EQ(unor.filter(QStringLiteral("Hrubá mzda|30 300|")).size(), 1) << unorText;
    EXPECT_TRUE(
        unor.filter(QStringLiteral("Základní plat|")).value(0).endsWith(QStringLiteral("|25 500")))
        << unorText;
    EXPECT_TRUE(unor.filter(QStringLiteral("Dovolená"))
                    .filter(QStringLiteral("[1-3]"))
                    .value(0)
                    .endsWith(QStringLiteral("|4 800")))
        << unorText;
    EXPECT_EQ(kVyplate(), QStringLiteral("23 898"));
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(otevrit());
    const QStringList brezen = radkyListku(okno());
    snimek(QStringLiteral("ctvrtleti-brezen"));
    EXPECT_EQ(brezen.filter(QStringLiteral("Hrubá mzda|30 000|")).size(), 1)
        << brezen.join(u'\n').toStdString();
    EXPECT_EQ(kVyplate(), QStringLiteral("23 707"));
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
}

// "Storno" on the first page asks whether to drop what was typed; answered No, the page stays
// with it; answered Yes, the sequence ends, nothing is stored and the tool bar, Soubor → Konec
// and the rest of the program work again.
TEST_F(NovyPracovnikCestaTest, StornoLeavesTheNewEmployeeAndStoresNothing)
{
    CUiKPracovFrm* zaklad = zacit();
    ASSERT_NE(zaklad, nullptr);
    m_odpoved = false;
    QTest::mouseClick(tlacitkoListy(kStorno), Qt::LeftButton);
    UsaditUdalosti();
    ASSERT_EQ(m_otazky.size(), 1);
    EXPECT_TRUE(GetAppStav().IsStepMode());
    EXPECT_EQ(okno()->GetViewWidget(), zaklad);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, CUiKPracovFrm::kIdPrijmeni))->text(),
              QStringLiteral("Nováková"));

    m_odpoved = true;
    QTest::mouseClick(tlacitkoListy(kStorno), Qt::LeftButton);
    vyckat([] { return !GetAppStav().IsStepMode(); }, 3000);
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_EQ(dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget()), nullptr);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_FALSE(ulozena());
    snimek(QStringLiteral("storno"));

    // The program goes on: the selection is shown from the tool bar, a new employee can be
    // started, and Konec ends the program after its question.
    zvolit(okno(), kVyber);
    vyckat([] { return GetAppStav().GetActiveView() == kVyber; });
    EXPECT_EQ(GetAppStav().GetActiveView(), kVyber);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(okno()->FindAction(kNovyPracovnik)->isEnabled());
    m_otazky.clear();
    zvolit(okno(), kKonec);
    vyckat([this] { return !okno()->isVisible(); }, 3000);
    EXPECT_FALSE(okno()->isVisible());
    EXPECT_EQ(m_otazky.size(), 1);
    m_instance.reset();
    EXPECT_EQ(pocetUlozenych(), 0);
}

// Esc on a page of the sequence and the window's close button while the sequence runs: each
// asks once, drops the new employee and leaves; nothing half-made is stored.
TEST_F(NovyPracovnikCestaTest, EscAndClosingTheWindowLeaveTheSequence)
{
    ASSERT_NE(zacit(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44087));
    QTest::keyClick(klavesnice(), Qt::Key_Escape);
    vyckat([] { return !GetAppStav().IsStepMode(); }, 3000);
    EXPECT_EQ(m_otazky.size(), 1);
    EXPECT_FALSE(GetAppStav().IsStepMode());
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_FALSE(ulozena());

    ASSERT_NE(zacit(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pokracovatKlavesou(44087));
    snimek(QStringLiteral("pred-zavrenim"));
    m_otazky.clear();
    m_odpoved = false;
    EXPECT_FALSE(okno()->close());
    EXPECT_EQ(m_otazky.size(), 1);
    EXPECT_TRUE(okno()->isVisible());
    EXPECT_TRUE(GetAppStav().IsStepMode());
    m_odpoved = true;
    EXPECT_TRUE(okno()->close());
    EXPECT_EQ(m_otazky.size(), 2);
    // The data set is closed with the program: what it holds is read from its file.
    m_instance.reset();
    EXPECT_EQ(pocetUlozenych(), 0);
}
