// The transcripts of collecting media started from "Platební média" in the running program:
// Adam Absolon of the firm of three with the monthly salary of 20 000 typed into the wage list
// and a deduction of 1 000 into the deduction list (January 2010); the clerk defines a
// savings-bank, postal or pension-fund medium in its form, with a rule for the way the
// payments go, creates the medium's report for the whole firm and exports it to PDF, which is
// read back.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "app/CUiAppStav.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKFiltrmediaWiz.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CUiKFiltrmediaDlg.h"
#include "forms/CUiKSmediaFrm.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznKonfView.h"
#include "views/CUiVSestavView.h"
#include "views/CUiVetnePolozkyView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using namespace urednik;

constexpr int kOpisPlatebniMedia = 44149;
constexpr int kOpisSbernaForm = 44097;

class OpisSbernehoMediaTest : public UrednikTest
{
protected:
    OpisSbernehoMediaTest() : UrednikTest(Ruce::Volby{.popupy = true}) {}

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The pension fund the medium pays, with its account, stored by its form's controller.
    void doplnitFirmu(CDaoZulpasDataPrihlaseni&, CBoCasovyStav&) override
    {
        CBoKOrgdataWiz fond(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        fond.InitNew(7, QStringLiteral("Fond Jistota"));
        fond.GetOrganizace().misto = QStringLiteral("Praha");
        fond.GetAdresa().obec = QStringLiteral("Praha");
        fond.GetAdresa().ucet = QStringLiteral("2000145399");
        fond.GetAdresa().ustav = QStringLiteral("0800");
        ASSERT_EQ(fond.Validate(1), 0);
        ASSERT_EQ(fond.Save(1), 0);
    }

    // The maintenance deduction of 1 000 typed into the deduction list of the open employee,
    // paid the way chosen on its payment page (empty: as offered, in cash).
    void srazka(const QString& zpusob)
    {
        CUiSeznamyView* srazky = ukazat(44134);
        ASSERT_NE(srazky, nullptr);
        ASSERT_TRUE(vlozitKodem(srazky, QStringLiteral("5002"), [&](QWidget* w) {
            auto* sheet = dynamic_cast<CUiKSrazkaPsh*>(w);
            if (!sheet)
                return false;
            psat(w, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("1000"));
            if (!zpusob.isEmpty()) {
                // The payment-method page by its tab, then the way in its box.
                QTabBar* zalozky = sheet->GetTabs()->tabBar();
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
                vybrat(&sheet->GetZpusob(), CBoKSrazkaWiz::kIdZpusob, zpusob);
            }
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // A new collecting medium of the kind from the menu of the collecting media's list: its
    // name FOND, file PF.TXT in its folder, client Pila 4455; the savings bank's debit and
    // credit codes 11 and 32; the fund as its payee (its account the medium's).
    void zalozitMedium(const QString& druh, bool sporitelna, bool bezRodnychCisel = false)
    {
        zvolit(CUiSeznKonfView::kViewSberna);
        vyckat([] { return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewSberna; });
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr) << m_ruce->zpravy.join(u'|').toStdString();
        bool nabidnuto = false;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || nabidnuto)
                return false;
            nabidnuto = true;
            m_ruce->vybratVMenu(menu, druh);
            return true;
        };
        QApplication::setActiveWindow(okno());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Insert);
        vyckat([] { return GetAppStav().GetActiveView() == kOpisSbernaForm; });
        m_ruce->odpoved = nullptr;
        auto* formular = dynamic_cast<CUiKSmediaFrm*>(okno()->GetViewWidget());
        ASSERT_NE(formular, nullptr);
        UsaditUdalosti();
        psat(formular, CUiKSmediaFrm::kIdNazev, QStringLiteral("FOND"));
        psat(formular, CUiKSmediaFrm::kIdSoubTxt1, QStringLiteral("PF"));
        psat(formular, CUiKSmediaFrm::kIdPripona, QStringLiteral("TXT"));
        psat(formular, CUiKSmediaFrm::kIdKlient, QStringLiteral("Pila"));
        psat(formular, CUiKSmediaFrm::kIdCisloKlienta, QStringLiteral("4455"));
        if (bezRodnychCisel) {
            QAbstractButton* bezRc = tlacitko(formular, CUiKSmediaFrm::kIdBezRc);
            ASSERT_NE(bezRc, nullptr);
            QTest::mouseClick(bezRc, Qt::LeftButton, {}, QPoint(6, bezRc->height() / 2));
            ASSERT_TRUE(bezRc->isChecked());
        }
        if (sporitelna) {
            psat(formular, CUiKSmediaFrm::kIdKodMd, QStringLiteral("11"));
            psat(formular, CUiKSmediaFrm::kIdKodDal, QStringLiteral("32"));
        }
        ASSERT_TRUE(QDir().mkpath(m_slozkaMedia));
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            m_ruce->zadatCestu(dialog, m_slozkaMedia);
            return true;
        };
        QTest::mouseClick(tlacitko(formular, CUiKSmediaFrm::kIdAdresar), Qt::LeftButton);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(dialogu, 1);
        // The payee: "Penzijní fondy" in the button's menu, then the fund in the picker.
        int kroku = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* menu = qobject_cast<QMenu*>(w); menu && kroku == 0) {
                ++kroku;
                m_ruce->vybratVMenu(menu, QStringLiteral("Penzijní fondy"));
                return true;
            }
            auto* vyber = dynamic_cast<CUiOrganVyberDlg*>(w);
            if (!vyber || kroku != 1)
                return false;
            ++kroku;
            auto* seznam =
                qobject_cast<CUiListCtrlEx*>(GetDlgItem(vyber, CUiOrganVyberDlg::kIdSeznam));
            if (seznam && seznam->topLevelItemCount() > 0)
                QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                                  seznam->visualItemRect(seznam->topLevelItem(0)).center());
            m_ruce->stisknout(tlacitko(vyber, CUiOrganVyberDlg::kIdVybrat));
            return true;
        };
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(tlacitko(formular, CUiKSmediaFrm::kIdPrijemce), Qt::LeftButton);
        vyckat([&] { return kroku == 2 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(kroku, 2);
        ulozitMedium();
    }

    // "Návrat" stores the medium.
    void ulozitMedium()
    {
        m_ruce->zpravy.clear();
        zvolit(44245);
        vyckat([] {
            return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewSberna &&
                   !QApplication::activeModalWidget();
        });
        ASSERT_EQ(GetAppStav().GetActiveView(), CUiSeznKonfView::kViewSberna)
            << m_ruce->zpravy.join(u'|').toStdString();
        UsaditUdalosti();
    }

    // The medium's rule from the stored medium's bar: the payments of the way, branch 01.
    void pravidlo(const QString& zpusob)
    {
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->topLevelItemCount(), 0) << m_ruce->zpravy.join(u'|').toStdString();
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::keyClick(list, Qt::Key_Return);
        vyckat([] { return GetAppStav().GetActiveView() == kOpisSbernaForm; });
        UsaditUdalosti();
        zvolit(44244);
        vyckat([] { return GetAppStav().GetActiveView() == 44114; });
        ASSERT_EQ(GetAppStav().GetActiveView(), 44114);
        auto* filtry = qobject_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(filtry, nullptr);
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dialog = dynamic_cast<CUiKFiltrmediaDlg*>(w);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            vybrat(dialog, CBoKFiltrmediaWiz::kIdZpusob, zpusob);
            psat(dialog, CUiKFiltrmediaDlg::kIdPopis, zpusob);
            psat(dialog, CUiKFiltrmediaDlg::kIdPobocka, QStringLiteral("01"));
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        QApplication::setActiveWindow(okno());
        filtry->setFocus();
        QTest::keyClick(filtry, Qt::Key_Insert);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(dialogu, 1);
        EXPECT_EQ(filtry->topLevelItemCount(), 1);
        zvolit(44245);
        vyckat([] { return GetAppStav().GetActiveView() == kOpisSbernaForm; });
    }

    // From the stored medium's form its record layout (view 44102): for each item the record's
    // insert command and the item's form with its label, length and heading; "Návrat" stores
    // the layout and goes back to the form.
    void vety(const std::vector<std::tuple<int, QString, QString, QString>>& polozky)
    {
        // The bar of the form holds the command beside the filters' one when the window is wide.
        okno()->resize(1900, 1000);
        UsaditUdalosti();
        zvolit(CUiKSmediaFrm::kCmdVetnePolozky);
        vyckat(
            [] { return GetAppStav().GetActiveView() == CUiVetnePolozkyView::kViewVetnePolozky; });
        ASSERT_EQ(GetAppStav().GetActiveView(), CUiVetnePolozkyView::kViewVetnePolozky);
        static const QString kVety[] = {QStringLiteral("Nová položka úvodní věty"),
                                        QStringLiteral("Nová položka běžné věty"),
                                        QStringLiteral("Nová položka závěrečné věty")};
        for (const auto& [veta, navesti, delka, nadpis] : polozky) {
            int dialogu = 0;
            bool nabidka = false;
            m_ruce->odpoved = [&, &veta = veta, &navesti = navesti, &delka = delka,
                               &nadpis = nadpis](QWidget* w) {
                if (auto* menu = qobject_cast<QMenu*>(w); menu && !nabidka) {
                    nabidka = true;
                    m_ruce->vybratVMenu(menu, kVety[veta - 1]);
                    return true;
                }
                auto* dialog = dynamic_cast<CUiKVetnapolozkaDlg*>(w);
                if (!dialog || dialogu > 0)
                    return false;
                ++dialogu;
                vybrat(dialog, CBoKVetnapolozkaWiz::kIdNavesti, navesti);
                psat(dialog, CBoKVetnapolozkaWiz::kIdDelka, delka);
                psat(dialog, CBoKVetnapolozkaWiz::kIdNadpis, nadpis);
                // The column of the transcript as wide as the value.
                psat(dialog, CBoKVetnapolozkaWiz::kIdSirkaSloupce, delka);
                m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
                return true;
            };
            // The list's own menu, opened as a right click opens it.
            auto* seznam = qobject_cast<QAbstractScrollArea*>(okno()->GetViewWidget());
            ASSERT_NE(seznam, nullptr);
            QApplication::setActiveWindow(okno());
            seznam->setFocus();
            const QPoint bod(20, 20);
            QContextMenuEvent klik(QContextMenuEvent::Mouse, bod,
                                   seznam->viewport()->mapToGlobal(bod));
            QApplication::sendEvent(seznam->viewport(), &klik);
            vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
            m_ruce->odpoved = nullptr;
            ASSERT_EQ(dialogu, 1) << nadpis.toStdString();
        }
        zvolit(44245);
        vyckat([] { return GetAppStav().GetActiveView() == kOpisSbernaForm; });
        ASSERT_EQ(GetAppStav().GetActiveView(), kOpisSbernaForm)
            << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Absolon's deduction to his permanent address and a postal medium taking the payments to
    // an address.
    void posta(bool bezRodnychCisel)
    {
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        ASSERT_NO_FATAL_FAILURE(srazka(QStringLiteral("Na trvalou adresu")));
        ASSERT_NO_FATAL_FAILURE(
            zalozitMedium(QStringLiteral("Médium pro Českou poštu"), false, bezRodnychCisel));
        ASSERT_NO_FATAL_FAILURE(pravidlo(QStringLiteral("Na adresu")));
    }

    // The medium's own entry of "Platební média", the only one of the list, created for the
    // whole firm and exported to PDF: the texts of its pages.
    QStringList opis()
    {
        CUiVSestavView* view = vyberSestav(okno(), kOpisPlatebniMedia);
        if (!view)
            return {};
        const std::vector<quint16> kody = view->GetKodyRadku();
        EXPECT_EQ(kody.size(), 1u);
        if (kody.size() != 1)
            return {};
        const quint16 kod = kody.front();
        vytvoritSestavu(view, kod);
        return exportovatSestavu(view, kod, m_folder.file(QStringLiteral("opis.PDF")),
                                 m_ruce->zpravy);
    }

    QString m_slozkaMedia = m_folder.file(QStringLiteral("fond"));
};

// Absolon's January by hand: insurance 1 300 and 900, tax 4 020 less the relief 2 070 = 1 950,
// net 20 000 - 1 300 - 900 - 1 950 = 15 850; the deduction of 1 000 leaves 14 850 to pay out.
// Both are paid in cash, so the medium's rule for cash takes them: 2 items, 1 000 + 14 850 =
// 15 850 to the savings bank. The transcript of the savings-bank medium prints the branch's
// page, the client's recapitulation, the closing page and the cover sheet.
TEST_F(OpisSbernehoMediaTest, TheSavingsBankTranscriptPrintsTheMediumsPaymentsFromTheReportList)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(srazka(QString()));
    ASSERT_NO_FATAL_FAILURE(zalozitMedium(QStringLiteral("Médium pro Českou spořitelnu"), true));
    ASSERT_NO_FATAL_FAILURE(pravidlo(QStringLiteral("Hotově")));
    const QStringList strany = opis();
    ASSERT_EQ(strany.size(), 4) << m_ruce->zpravy.join(u'|').toStdString();
    for (const QString& s : strany)
        EXPECT_TRUE(s.startsWith(QStringLiteral("FOND Za obdobi:Leden 2010"))) << s.toStdString();
    // Branch 01: the two cash payments have no account kind, so they count in the total
    // column alone: 2 items of 15 850.
    const QString celkem = QStringLiteral("2,00 15850,00");
    EXPECT_TRUE(strany[0].contains(QStringLiteral("SOUCET ZA CS,A.S. : 01")))
        << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("11 ")));
    EXPECT_TRUE(strany[0].contains(celkem));
    // The client's recapitulation under the client number typed into the form.
    EXPECT_TRUE(strany[1].contains(QStringLiteral("REKAPITULACE ZA CISLO PODNIKU: 4455")));
    EXPECT_TRUE(strany[1].contains(celkem));
    // The closing page: the firm, the debit code 11 as the transaction type, branch 01 and the
    // whole medium.
    EXPECT_TRUE(strany[2].contains(QStringLiteral("NAZEV PODNIKU :Pila")));
    EXPECT_TRUE(strany[2].contains(QStringLiteral("TYP TRANSAKCE : 11")));
    EXPECT_TRUE(strany[2].contains(QStringLiteral("01 0,00 0,00 0,00 0,00 0,00 0,00 ") + celkem));
    EXPECT_TRUE(
        strany[2].contains(QStringLiteral("CELKEM 0,00 0,00 0,00 0,00 0,00 0,00 ") + celkem));
    // The cover sheet: the file's name, the fund's account, the credit items and their sum.
    // No file was written, so no checksum.
    for (const char* text :
         {"PRUVODKA K MEDIU", "Nazev souboru (DSN): PF.TXT", "Cislo uctu u CS,a.s.: 2000145399",
          "Pocet debetnich polozek: 0,00", "Pocet kreditnich polozek: 2,00",
          "Celkova castka kredit: 15850,00", "Nespocteno - nebyla vytvorena disketa", "4/4"})
        EXPECT_TRUE(strany[3].contains(QString::fromUtf8(text))) << text;
    // The transcript writes nothing into the medium's folder.
    EXPECT_TRUE(QDir(m_slozkaMedia).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// The deduction of 1 000 paid to Absolon's permanent address (Brno 12) and a postal medium
// whose rule takes the payments to an address: the net pay in cash stays out. The cover sheet
// names the file, the client number, the one record and its 1 000; the payees' page lists
// Absolon with his birth number (he is the payee himself) unless the medium carries none.
TEST_F(OpisSbernehoMediaTest, ThePostalTranscriptListsTheCoverSheetAndThePayees)
{
    ASSERT_NO_FATAL_FAILURE(posta(false));
    const QStringList strany = opis();
    ASSERT_EQ(strany.size(), 2) << m_ruce->zpravy.join(u'|').toStdString();
    for (const char* text : {"OPIS MEDIA PRO CESKOU POSTU", "STRANA: 1", "Nazev VDS : PF.TXT",
                             "Cislo podatele : 4455", "Castka : 1 000,00", "Pocet vet : 1", "1/2"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("STRANA: 2 Jmeno Rodne c. Castka Adresa")))
        << strany[1].toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("Absolon Adam 800101/0006 1 000 Brno 12")))
        << strany[1].toStdString();
    EXPECT_TRUE(QDir(m_slozkaMedia).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(OpisSbernehoMediaTest, APostalMediumWithoutBirthNumbersPrintsNone)
{
    ASSERT_NO_FATAL_FAILURE(posta(true));
    const QStringList strany = opis();
    ASSERT_EQ(strany.size(), 2) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("Absolon Adam 1 000 Brno 12")))
        << strany[1].toStdString();
    EXPECT_FALSE(strany[1].contains(QStringLiteral("800101"))) << strany[1].toStdString();
}

// A pension-fund medium has no layout of its own: the clerk gives it the medium's name in its
// header record, the amount in its body record and the sum in its closing record, each with a
// transcript column as wide as the value. Its cash rule takes the deduction of 1 000 and the
// 14 850 paid out: the header, the two transfers and the sum 15 850 each begin a page.
TEST_F(OpisSbernehoMediaTest, ThePensionFundTranscriptPrintsTheLayoutTheClerkDefined)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    ASSERT_NO_FATAL_FAILURE(srazka(QString()));
    ASSERT_NO_FATAL_FAILURE(zalozitMedium(QStringLiteral("Médium pro penzijní fond"), false));
    ASSERT_NO_FATAL_FAILURE(pravidlo(QStringLiteral("Hotově")));
    ASSERT_NO_FATAL_FAILURE(
        vety({{1, QStringLiteral("Název média"), QStringLiteral("10"), QStringLiteral("Médium")},
              {2, QStringLiteral("Částka"), QStringLiteral("12"), QStringLiteral("Částka")},
              {3, QStringLiteral("Suma částek"), QStringLiteral("12"), QStringLiteral("Celkem")}}));
    const QStringList strany = opis();
    ASSERT_EQ(strany.size(), 3) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("OTISK SBERNEHO MEDIA - Uvodni veta")));
    EXPECT_TRUE(strany[0].contains(QStringLiteral("Medium FOND"))) << strany[0].toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("OTISK SBERNEHO MEDIA - Bezna veta")));
    EXPECT_TRUE(strany[1].contains(QStringLiteral("1 000,00 14 850,00")))
        << strany[1].toStdString();
    EXPECT_TRUE(strany[2].contains(QStringLiteral("OTISK SBERNEHO MEDIA - Sumarni veta")));
    EXPECT_TRUE(strany[2].contains(QStringLiteral("Celkem 15 850,00"))) << strany[2].toStdString();
    EXPECT_TRUE(QDir(m_slozkaMedia).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
