#pragma once

// The clerk's year on the road of docs/first-year.md: the outputs of the month worked on made
// from "Výběr sestav" and read back, the bank's payment medium defined and written, the
// restore from the menu; shared by the roads that pay a firm out month by month.

#include "ImportListOdpoved.h"
#include "ObnovaZPrihlaseni.h"
#include "PrvniMesicFixture.h"
#include "VyberSestav.h"
#include "app/CZulpas40Doc.h"
#include "forms/CBoKFiltrPmediaWiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiArchivacePsh.h"
#include "forms/CUiKFiltrPmediaDlg.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiKPmediaFrm.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/OrgdataOvladace.h"
#include "platform/CodePage.h"
#include "support/TestData.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/CUiVyberZapList.h"
#include "ui/CUiVyberZmenyZP.h"
#include "views/CUiFiltrPMediaView.h"
#include "views/CUiSeznKonfView.h"
#include "views/CUiVSestavView.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace prvni_rok {

using namespace prvni_mesic;

constexpr int kFormulare = 44145;
constexpr int kMesicni = 44146;
constexpr int kRocni = 44147;

class PrvniRokTest : public PrvniMesicTest
{
protected:
    static constexpr int kTransakce = CUiSeznKonfView::kViewPlatebni; // the payment media
    static constexpr int kPlatebniMedia = 44149; // "Platební média" of "Výběr sestav"
    // The report's row picked in its list with the arrow keys and created for the whole firm
    // with the toolbar's button; the windows the run opens are confirmed as offered.
    void vytvorit(int pohled, quint16 kod)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(pohled));
        auto* view = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kod));
        if (pohled == kRocni && kod == 84)
            urednik::snimek(okno(), QStringLiteral("prvni-rok-rocni-sestavy"));
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [this](QWidget* w) {
            // The choice of relations and months of the certificates, confirmed as offered.
            if (auto* volby = qobject_cast<CUiVyberZapList*>(w)) {
                m_ruce->stisknout(tlacitko(volby, CUiVyberZapList::kIdcOk));
                return true;
            }
            // The kind and months of the pension record sheets, confirmed as offered.
            if (auto* eldp = qobject_cast<CUiVyberELDP09*>(w)) {
                m_ruce->stisknout(tlacitko(eldp, CUiVyberELDP09::kIdcOk));
                return true;
            }
            // The days of the notice of changes to the insurer, confirmed as offered.
            if (auto* zmeny = qobject_cast<CUiVyberZmenyZP*>(w)) {
                m_ruce->stisknout(tlacitko(zmeny, CUiVyberZmenyZP::kIdcOk));
                return true;
            }
            return false;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdVytvoritFirma));
        vyckat([] { return QApplication::activeModalWidget() == nullptr; }, 20000);
        m_ruce->odpoved = nullptr;
    }

    // "Číselníky" → "Platební média", Insert and the layout `druh` from the menu that opens:
    // the new medium's form.
    CUiKPmediaFrm* noveMedium(const QString& druh)
    {
        zvolit(kTransakce);
        vyckat([] { return GetAppStav().GetActiveView() == kTransakce; });
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        {
            // The insert menu of the layouts is a popup: a second pair of hands answers it.
            Ruce nabidka(Ruce::Volby{.popupy = true, .hlidat = false});
            bool nabidnuto = false;
            nabidka.odpoved = [&](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                if (!menu || nabidnuto)
                    return false;
                nabidnuto = true;
                nabidka.vybratVMenu(menu, druh);
                return true;
            };
            QApplication::setActiveWindow(okno());
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Insert);
            vyckat([] { return GetAppStav().GetActiveView() == CUiKPmediaFrm::kCmd; });
            EXPECT_TRUE(nabidnuto);
        }
        auto* formular = dynamic_cast<CUiKPmediaFrm*>(okno()->GetViewWidget());
        EXPECT_NE(formular, nullptr) << m_ruce->zpravy.join(u'|').toStdString();
        UsaditUdalosti();
        return formular;
    }

    // The medium's folder `slozka` made and picked with the form's button.
    void slozkaMedia(CUiKPmediaFrm* formular, const QString& slozka)
    {
        ASSERT_NE(formular, nullptr);
        ASSERT_TRUE(QDir().mkpath(slozka));
        int cest = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || cest > 0)
                return false;
            ++cest;
            m_ruce->zadatCestu(dialog, slozka);
            return true;
        };
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(tlacitko(formular, CUiKPmediaFrm::kIdAdresar), Qt::LeftButton);
        vyckat([&] { return cest == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(cest, 1);
    }

    // "Návrat" stores the medium without a word and shows the list of the media again.
    void ulozitMedium()
    {
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([] {
            return GetAppStav().GetActiveView() == kTransakce && !QApplication::activeModalWidget();
        });
        ASSERT_EQ(GetAppStav().GetActiveView(), kTransakce)
            << m_ruce->zpravy.join(u'|').toStdString();
        UsaditUdalosti();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The bank's payment medium for the firm's orders, defined by the clerk in its form
    // ("Číselníky" → "Platební média", Insert, the layout "GEMINI"): name PILA, file extension
    // TXT, currency CZK, client Pila, branch 0710, a body line of the payee's account and the
    // amount; a filter taking the payments from the firm's bank 0710. Without `radky` the
    // medium gets no body line.
    void definovatMedium(bool radky = true)
    {
        CUiKPmediaFrm* formular = nullptr;
        ASSERT_NO_FATAL_FAILURE(formular = noveMedium(QStringLiteral("GEMINI")));
        ASSERT_NE(formular, nullptr);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("PILA"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("TXT"));
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K77"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("PILA"));
        // The medium's folder picked with its button.
        ASSERT_NO_FATAL_FAILURE(slozkaMedia(formular, m_folder.file(QStringLiteral("banka"))));
        for (const auto& [navesti, delka, nadpis] :
             {std::tuple{QStringLiteral("Příjemce - číslo účtu"), QStringLiteral("10"),
                         QStringLiteral("Ucet")},
              std::tuple{QStringLiteral("Částka"), QStringLiteral("12"),
                         QStringLiteral("Castka")}}) {
            if (!radky)
                break;
            int dialogu = 0;
            m_ruce->odpoved = [&, navesti = navesti, delka = delka, nadpis = nadpis](QWidget* w) {
                auto* dialog = dynamic_cast<CUiKVetnapolozkaDlg*>(w);
                if (!dialog || dialogu > 0)
                    return false;
                ++dialogu;
                vybrat(dialog, CBoKVetnapolozkaWiz::kIdNavesti, navesti);
                psat(dialog, CBoKVetnapolozkaWiz::kIdDelka, delka);
                psat(dialog, CBoKVetnapolozkaWiz::kIdNadpis, nadpis);
                m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
                return true;
            };
            QApplication::setActiveWindow(okno());
            QTest::mouseClick(tlacitko(formular, CUiKPmediaFrm::kIdDetail), Qt::LeftButton);
            vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
            m_ruce->odpoved = nullptr;
            ASSERT_EQ(dialogu, 1) << m_ruce->zpravy.join(u'|').toStdString();
        }
        EXPECT_EQ(formular->GetSeznam()->topLevelItemCount(), radky ? 2 : 0);
        ASSERT_NO_FATAL_FAILURE(ulozitMedium());

        // Its filter, from the stored medium's form: the payments the firm's bank 0710 pays.
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::keyClick(list, Qt::Key_Return);
        vyckat([] { return GetAppStav().GetActiveView() == CUiKPmediaFrm::kCmd; });
        UsaditUdalosti();
        ASSERT_NO_FATAL_FAILURE(zvolit(CUiKPmediaFrm::kCmdFiltry));
        vyckat([] { return GetAppStav().GetActiveView() == FiltrPMediaDruh::kView; });
        ASSERT_EQ(GetAppStav().GetActiveView(), FiltrPMediaDruh::kView);
        auto* filtry = qobject_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(filtry, nullptr);
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dialog = dynamic_cast<CUiKFiltrPmediaDlg*>(w);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            psat(dialog, CUiKFiltrPmediaDlg::kIdPopis, QStringLiteral("Banka firmy"));
            psat(dialog, CBoKFiltrPmediaWiz::kIdUstav, QStringLiteral("0710"));
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        QApplication::setActiveWindow(okno());
        filtry->setFocus();
        QTest::keyClick(filtry, Qt::Key_Insert);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(dialogu, 1);
        // No account pattern nor symbol: the program asks, and the clerk keeps the filter of
        // the bank alone.
        EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral("Není definován žádný filtr!")});
        EXPECT_EQ(filtry->topLevelItemCount(), 1);
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([] { return GetAppStav().GetActiveView() == CUiKPmediaFrm::kCmd; });
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([] { return GetAppStav().GetActiveView() == kTransakce; });
    }

    // The medium's entry of "Platební média" created for the firm and exported into
    // "PILA.TXT": the file's bytes.
    QByteArray exportovatMedium()
    {
        ukazat(kPlatebniMedia);
        auto* media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        EXPECT_NE(media, nullptr);
        if (!media)
            return {};
        const std::vector<quint16> kody = media->GetKodyRadku();
        EXPECT_EQ(kody.size(), 1u);
        if (kody.size() != 1u)
            return {};
        vytvorit(kPlatebniMedia, kody.front());
        const QString soubor = exportovat(CUiVSestavView::kCmdExport, kody.front());
        EXPECT_EQ(QFileInfo(soubor).fileName(), QStringLiteral("PILA.TXT"));
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        return f.readAll();
    }

    // The created report exported with the toolbar's or menu's command: the export settings
    // keep the file's name the program offers unless `nazev` is given, the folder is typed, and
    // the message naming the file is closed. The path the message names.
    QString exportovat(int prikaz, quint16 kod, const QString& nazev = {})
    {
        auto* view = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        urednik::kliknoutSestavu(view, kod);
        const QString slozka = m_folder.file(QStringLiteral("vystupy"));
        QDir().mkpath(slozka);
        if (!nazev.isEmpty())
            QFile::remove(QDir(slozka).filePath(nazev));
        bool nastaveno = false;
        QString hlaseni;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* dialog = qobject_cast<CUiExportTiskDlg*>(w); dialog && !nastaveno) {
                nastaveno = true;
                const auto psatDo = [dialog](int id, const QString& text) {
                    auto* pole = dialog->findChild<QLineEdit*>(QString::number(id));
                    if (!pole)
                        return;
                    pole->setFocus();
                    pole->selectAll();
                    QTest::keyClicks(pole, text);
                };
                if (!nazev.isEmpty())
                    psatDo(CUiExportTiskDlg::kIdcSoubor, nazev);
                psatDo(CUiExportTiskDlg::kIdcAdresar, slozka);
                m_ruce->stisknout(
                    dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)));
                return true;
            }
            if (auto* zprava = qobject_cast<CUiMsgFileDlg*>(w)) {
                hlaseni = zprava->GetText();
                m_ruce->pozdeji([zprava = QPointer<QWidget>(zprava)] {
                    if (zprava)
                        zprava->close();
                });
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        zvolit(prikaz);
        vyckat([&] { return !hlaseni.isEmpty() && !QApplication::activeModalWidget(); }, 20000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(nastaveno) << kod;
        EXPECT_FALSE(hlaseni.isEmpty()) << kod << m_ruce->zpravy.join(u'|').toStdString();
        // The line after the one that ends with a colon names the file (a first line may say
        // how the export went).
        m_hlaseni = hlaseni;
        const QStringList radky = hlaseni.split(u'\n');
        for (qsizetype i = 0; i + 1 < radky.size(); ++i)
            if (radky[i].trimmed().endsWith(u':'))
                return radky[i + 1].trimmed();
        return radky.value(1).trimmed();
    }

    // The report created and exported to PDF: the texts of its pages, without diacritics. With
    // `obrazek` its first page is also left as a picture beside the windows' pictures (for
    // docs/first-year.md).
    QStringList pdf(int pohled, quint16 kod, const QString& nazev, const QString& obrazek = {})
    {
        vytvorit(pohled, kod);
        if (::testing::Test::HasFatalFailure())
            return {};
        const QString soubor = exportovat(CUiVSestavView::kCmdExportPdf, kod, nazev);
        return strankyPdf(soubor, obrazek);
    }

    // The texts of a PDF file's pages; with `obrazek` its first page is also left as a picture
    // beside the windows' pictures.
    static QStringList strankyPdf(const QString& soubor, const QString& obrazek = {})
    {
        if (!QFile::exists(soubor))
            return {};
        if (!obrazek.isEmpty()) {
            const QString slozka =
                QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
            QDir().mkpath(slozka);
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               soubor, slozka + QStringLiteral("/prvni-rok-") + obrazek});
        }
        QStringList strany;
        const int pocet = dukaz::pocetStranPdf(soubor);
        for (int n = 1; n <= pocet; ++n)
            strany << dukaz::textStrany(soubor, n);
        return strany;
    }

    // The lines of a sheet the program wrote (Windows-1250, each line closed by CR LF).
    static QStringList tabulka(const QString& soubor)
    {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList radky = platform::decode(f.readAll(), platform::CodePage::Windows1250)
                                .split(QStringLiteral("\r\n"));
        if (!radky.isEmpty() && radky.back().isEmpty())
            radky.removeLast();
        return radky;
    }

    // The lines of a file compared one by one with the lines worked out by hand.
    static void stejneRadky(const QStringList& radky, const QStringList& ocekavane)
    {
        EXPECT_EQ(radky.size(), ocekavane.size()) << radky.join(u'\n').toStdString();
        for (qsizetype i = 0; i < std::min(radky.size(), ocekavane.size()); ++i)
            EXPECT_EQ(radky[i].toStdString(), ocekavane[i].toStdString()) << "line " << i;
    }

    // An item for this month alone typed into a list of the open employee: the code, its form
    // (of the type given) filled by `vyplnit`, its "Trvale" (`idTrvale`) cleared, OK.
    template <class Formular>
    void vlozitJednorazove(int pohled, const QString& kod, int idTrvale,
                           const std::function<void(QWidget*)>& vyplnit)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(pohled));
        auto* seznam = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        bool trvale = true;
        EXPECT_TRUE(urednik::vlozitKodem(
            *m_ruce, okno(), seznam, kod,
            [&](QWidget* w) {
                if (!dynamic_cast<Formular*>(w))
                    return false;
                vyplnit(w);
                auto* box = qobject_cast<QCheckBox*>(GetDlgItem(w, idTrvale));
                if (box && box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                trvale = !box || box->isChecked();
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            },
            5000));
        EXPECT_FALSE(trvale) << kod.toStdString();
    }

    // A bonus for this month only in the wage list: the code 1700 ("Prémie v Kč") and its
    // amount.
    void vlozitPremii(const QString& castka)
    {
        vlozitJednorazove<CUiKMzdaDlg>(
            44140, QStringLiteral("1700"), CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                auto* sazba = qobject_cast<QLineEdit*>(GetDlgItem(w, CUiKMzdaDlg::kIdHodnota));
                psat(w,
                     sazba && sazba->isVisible() ? CUiKMzdaDlg::kIdHodnota : CUiKMzdaDlg::kIdCastka,
                     castka);
            });
    }

    // A one-off advance in the advances and deductions: the regular advance is a standing item
    // of the catalogue, which would come back every month unless "Trvale" is cleared.
    void vlozitJednorazovouZalohu(const QString& kod, const QString& castka)
    {
        vlozitJednorazove<CUiKSrazkaPsh>(44134, kod, CBoKSrazkaWiz::kIdTrvale,
                                         [&](QWidget* w) { psat(w, 4175, castka); });
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The advances and deductions of the open employee, as the list shows them.
    QStringList zalohySrazky()
    {
        ukazat(44134);
        return radky(okno()->GetViewWidget());
    }

    // The open employee's new health insurer OZP added with "Nový..." on his health insurance
    // page, its branch and account typed into the insurer's dialog and confirmed.
    void pridatOzp()
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(CUiKZdravpojFrm::kCmd));
        auto* stranka = dynamic_cast<CUiKZdravpojFrm*>(okno()->GetViewWidget());
        ASSERT_NE(stranka, nullptr);
        bool ulozeno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (ulozeno || !dynamic_cast<CUiKOrgdataDlg*>(w))
                return false;
            ulozeno = true;
            vybrat(w, orgdata::kIdPojistovna, QStringLiteral("Oborová"));
            psat(w, orgdata::kIdMisto, QStringLiteral("Praha"));
            psat(w, orgdata::kIdObec, QStringLiteral("Praha"));
            psat(w, orgdata::kIdUlice, QStringLiteral("Roškotova"));
            psat(w, orgdata::kIdCisloDomu, QStringLiteral("1225"));
            psat(w, orgdata::kIdPsc, QStringLiteral("14000"));
            psat(w, orgdata::kIdUcet, QStringLiteral("17271624"));
            psat(w, orgdata::kIdUstav, QStringLiteral("0710"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(tlacitko(stranka, CUiKZdravpojFrm::kIdNovy), Qt::LeftButton);
        vyckat([&] { return ulozeno && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(ulozeno);
    }

    // The monthly outputs of the month worked on, each created for the whole firm and read
    // back, compared with the figures worked out by hand (`m`, see the test's comments).
    struct Osobni
    {
        QString hruba, cista, dan, socialni, zdravotni, vyplata;
        // The health insurer's line: base, the employee's third and the whole premium.
        QString zdrZaklad, zdrZamestnanec, zdrCelkem;
        // The slip's wage compensations and benefits, when the month has any.
        QString nahradyDavky = {};
    };
    struct Mesic
    {
        int mesic;
        QString nazev;
        Osobni dvorak, novakova;
        QString vyplataCelkem;
        // Tax: advances before relief, after both reliefs and bonuses, paid over to the office.
        QString danZalohova, danOdvod;
        // Social: base, employees', employer's, total, compensations, their half, to pay.
        QString socZaklad, socZamestnanci, socZamestnavatel, socCelkem, nahrady, polovina,
            socKUhrade;
        // Health: base, employees', total.
        QString zdrZaklad, zdrZamestnanci, zdrCelkem;
        QString prikazyCelkem;
        QString odpracovano;
        // The second employee on the lists: his name, birth and personal numbers.
        QString druhy = QStringLiteral("Novakova Jana");
        QString druhyRc = QStringLiteral("8555120002");
        QString druhyCislo = QStringLiteral("2");
        // The withholding tax paid over, when the month has any.
        QString danSrazkova = {};
    };

    // The message that named the file of the last export.
    QString m_hlaseni;

    // The day the road began: the overviews are filled in on it or later.
    const QDate m_dnes = QDate::currentDate();
    // The clerk's name as he gives it when asked, and how often he was asked.

    // The restore from the menu: no archive of the current data first, the archive chosen in
    // the file dialog of the file page, and "Obnovit". `dale` answers the windows that follow
    // the restore (a login the restored data ask for).
    void obnovit(const QString& archiv, const std::function<bool(QWidget*)>& dale = {})
    {
        bool souborZvolen = false;
        bool obnoveno = false;
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* dialog = dynamic_cast<QFileDialog*>(w)) {
                m_ruce->zadatCestu(dialog, archiv);
                return true;
            }
            auto* sheet = dynamic_cast<CUiArchivImportPsh*>(w);
            if (!sheet || !sheet->isVisible() || obnoveno)
                return dale && dale(w);
            if (sheet->currentPage() == sheet->GetArchivPage()) {
                QAbstractButton* nearchivovat =
                    tlacitko(sheet, CUiArchivVyplat1Ppg::kIdNearchivovat);
                if (!nearchivovat->isChecked())
                    QTest::mouseClick(nearchivovat, Qt::LeftButton, {},
                                      QPoint(6, nearchivovat->height() / 2));
                m_ruce->stisknout(sheet->button(QWizard::NextButton));
                return true;
            }
            if (sheet->currentPage() != sheet->GetImportPage())
                return false;
            if (sheet->GetImportPage()->GetSoubor().isEmpty()) {
                if (!souborZvolen) {
                    souborZvolen = true;
                    m_ruce->stisknout(tlacitko(sheet, CUiArchivImport2Ppg::kIdProchazet));
                }
                return true;
            }
            obnoveno = true;
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(CZulpas40Doc::kPrikazObnova));
        vyckat([&] { return obnoveno && !QApplication::activeModalWidget(); }, 20000);
        UsaditUdalosti();
        vyckat([] { return !QApplication::activeModalWidget(); }, 10000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(obnoveno);
    }

    // The folder of the data set's database, where a data set that names no folders of its own
    // has its archives and exports written.
    QString slozkaSady() const
    {
        return QDir(m_folder.file(QStringLiteral("data")))
            .absoluteFilePath(QStringLiteral("DATA_DEMO"));
    }

    // The data set archived from the menu ("Archivace") into the folder the sheet offers: a
    // new data set names no archive folder, so the sheet offers the folder of its database.
    // The path of the archive, which is named by the month worked on (`nazev`).
    QString archivovat(const QString& nazev, const QString& obrazek = {})
    {
        bool archivovano = false;
        QString nabidnuto;
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [&](QWidget* w) {
            auto* sheet = dynamic_cast<CUiArchivacePsh*>(w);
            if (!sheet || !sheet->isVisible() || archivovano)
                return false;
            archivovano = true;
            nabidnuto = sheet->GetArchivPage()->GetSlozka();
            if (!obrazek.isEmpty())
                urednik::snimek(sheet, obrazek);
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        zvolit(CZulpas40Doc::kPrikazArchivace);
        vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); },
               15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(archivovano);
        EXPECT_EQ(QDir(nabidnuto).absolutePath(), slozkaSady());
        const QString archiv = QDir(slozkaSady()).filePath(nazev);
        EXPECT_TRUE(QFile::exists(archiv)) << m_ruce->zpravy.join(u'|').toStdString();
        return archiv;
    }

    // The archive restored as a data set of its own, from the login form. The clerk ends the
    // program and starts it again; in the login form "Nastavení..." lists the registered data
    // sets, "Přidat SQLite" registers `sada` with the database file `databaze`, which the
    // program makes empty, and "Zavřít" returns to the login form. The new data set has no firm,
    // so OK says there is nobody to log in as and names the ways on; "Obnovit z archivu..."
    // opens the restore sheet on its file page, the archive is typed and "Obnovit" pressed; the
    // login form lists the firm "Pila" of the archive, and the clerk logs in as its head with
    // `heslo`, having been told that the data were restored. The message that OK showed is
    // given back.
    QString obnovitDoNoveSady(const QString& archiv, const QString& sada, const QString& databaze,
                              const QString& heslo)
    {
        zvolit(57665);
        vyckat([this] { return !okno()->isVisible(); }, 5000);
        EXPECT_FALSE(okno()->isVisible());
        m_instance.reset();
        urednik::ObnovaZPrihlaseni obnova(
            *m_ruce, sada, databaze, archiv, [this, &heslo](CUiKLoginDlg* login) {
                vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Pila"));
                psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
                psat(login, CUiKLoginDlg::kIdHeslo, heslo);
                m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
            });
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [&obnova](QWidget* w) { return obnova(w); };
        spustit();
        vyckat(
            [&] {
                return obnova.Hotovo() && CBoCasovyStav::ProgramovyStav()->GetFirmaId() != 0 &&
                       !QApplication::activeModalWidget();
            },
            30000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(obnova.Hotovo());
        EXPECT_TRUE(obnova.obnovaNabidnuta);
        // The restore said it had finished, naming the archive; what follows starts anew.
        EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                              QDir::toNativeSeparators(archiv)});
        m_ruce->zpravy.clear();
        EXPECT_TRUE(QFile::exists(databaze));
        if (m_instance && okno()) {
            okno()->resize(1280, 1000);
            okno()->activateWindow();
        }
        return obnova.bezFirmy;
    }

    // The pension record sheets of last year created for the firm and written with "Export do
    // XML" into "RELDP09.XML", which the administration's schema accepts: the file read back.
    void listyEldp(QDomDocument& listy)
    {
        ASSERT_NO_FATAL_FAILURE(vytvorit(kRocni, 84));
        const QString eldp = exportovat(CUiVSestavView::kCmdExportXml, 84);
        EXPECT_EQ(QFileInfo(eldp).fileName(), QStringLiteral("RELDP09.XML"));
        QProcess kontrola;
        kontrola.start(QStringLiteral("xmllint"),
                       {QStringLiteral("--noout"), QStringLiteral("--schema"),
                        testDataFolder() + QStringLiteral("/xsd/ELDP09.xsd"), eldp});
        ASSERT_TRUE(kontrola.waitForFinished(30000));
        EXPECT_EQ(kontrola.exitCode(), 0) << kontrola.readAllStandardError().toStdString();
        QFile soubor(eldp);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        ASSERT_TRUE(listy.setContent(&soubor, true));
    }

    // The one pension record sheet of last year, written as `listyEldp` writes it into
    // `listy`, and its first line.
    void radekJedinehoListu(QDomDocument& listy, QDomElement& radek)
    {
        ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
        const QDomNodeList sheets =
            listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
        ASSERT_EQ(sheets.size(), 1);
        radek = sheets.at(0)
                    .toElement()
                    .firstChildElement(QStringLiteral("items"))
                    .firstChildElement(QStringLiteral("t1"));
    }

    // The figures of an annual settlement's page as it shows them.
    struct Zuctovani
    {
        QString zaklad, dan, bonus, zalohy, rozdil, znamenko;
    };

    // The employee's page "Zúčtování daně" of last year opened and "Žádá o provedení výpočtu
    // daně … a o provedení ročního zúčtování záloh" ticked; the page is left in `zuctovani`.
    void otevritZuctovani(const QString& prijmeni, CUiKZuctrokFrm*& zuctovani)
    {
        ASSERT_NO_FATAL_FAILURE(nacist(prijmeni));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmd));
        vyckat([] { return GetAppStav().GetActiveView() == CUiKZuctrokFrm::kCmd; });
        zuctovani = dynamic_cast<CUiKZuctrokFrm*>(okno()->GetViewWidget());
        ASSERT_NE(zuctovani, nullptr);
        EXPECT_EQ(zuctovani->GetRok(),
                  CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().rok - 1);
        auto* zada = qobject_cast<QCheckBox*>(GetDlgItem(zuctovani, CUiKZuctrokFrm::kIdZuctovat));
        ASSERT_NE(zada, nullptr);
        QTest::mouseClick(zada, Qt::LeftButton, {}, QPoint(5, zada->height() / 2));
        ASSERT_TRUE(zada->isChecked());
    }

    // The employee's annual tax settlement of last year: his page "Zúčtování daně" opened, "Žádá
    // o provedení výpočtu daně … a o provedení ročního zúčtování záloh" ticked, its figures
    // compared with `ocekavano`, then "Provést zúčtování..." and its sheet confirmed without a
    // message. The page is left open in `zuctovani`.
    void zuctovat(const QString& prijmeni, const Zuctovani& ocekavano, CUiKZuctrokFrm*& zuctovani,
                  const QString& obrazek = {})
    {
        ASSERT_NO_FATAL_FAILURE(otevritZuctovani(prijmeni, zuctovani));
        if (!obrazek.isEmpty())
            urednik::snimek(okno(), obrazek);
        const auto pole = [zuctovani](int id) {
            auto* e = qobject_cast<QLineEdit*>(GetDlgItem(zuctovani, id));
            return e ? e->text() : QStringLiteral("?");
        };
        EXPECT_EQ(pole(CUiKZuctrokFrm::kIdZakladDane), ocekavano.zaklad);
        EXPECT_EQ(pole(CUiKZuctrokFrm::kIdDan), ocekavano.dan);
        EXPECT_EQ(pole(CUiKZuctrokFrm::kIdBonus), ocekavano.bonus);
        EXPECT_EQ(pole(CUiKZuctrokFrm::kIdZalohy), ocekavano.zalohy);
        EXPECT_EQ(pole(CUiKZuctrokFrm::kIdRozdil), ocekavano.rozdil);
        auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(zuctovani, CUiKZuctrokFrm::kIdZnamenko));
        ASSERT_NE(znamenko, nullptr);
        EXPECT_EQ(znamenko->text(), ocekavano.znamenko);
        bool provedeno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(w);
            if (!sheet || provedeno)
                return false;
            provedeno = true;
            m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        QTest::mouseClick(tlacitko(zuctovani, CUiKZuctrokFrm::kIdProvest), Qt::LeftButton);
        vyckat([&] { return provedeno && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(provedeno);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    static void obsahuje(const QString& text, const QString& co, const char* vystup)
    {
        EXPECT_TRUE(text.contains(co)) << vystup << ": " << co.toStdString() << "\n"
                                       << text.toStdString();
    }

    // An employee on the month's lists: his name as the outputs print it, his birth and
    // personal numbers, his figures; one with no health base is on neither insurer's list.
    struct Clovek
    {
        QString jmeno, rc, cislo;
        Osobni o;
        // The slip's name of his tax.
        QString dan = QStringLiteral("Dan zalohova");
    };

    // The two employees of the year's road on the month's lists.
    static QList<Clovek> lideMesice(const Mesic& m)
    {
        return {{QStringLiteral("Dvorak Petr"), QStringLiteral("7504101231"), QStringLiteral("1"),
                 m.dvorak},
                {m.druhy, m.druhyRc, m.druhyCislo, m.novakova}};
    }

    void vystupyMesice(const Mesic& m)
    {
        vystupy(m, lideMesice(m), [&] { vystupyLedna(m); });
    }

    // The monthly outputs of the month worked on, each created for the whole firm and read
    // back, compared with the figures worked out by hand: the employees' (`lide`, in the order
    // of the lists) and the firm's (`m`, whose employees' own fields are not read). `poKontrole`
    // goes on from the control list of the payment orders, before the recapitulation.
    void vystupy(const Mesic& m, const QList<Clovek>& lide,
                 const std::function<void()>& poKontrole = {})
    {
        const QString mm = QStringLiteral("%1").arg(m.mesic, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(m.nazev.toStdString());
        const auto pojisteni = std::count_if(
            lide.begin(), lide.end(), [](const Clovek& c) { return !c.o.zdrZaklad.isEmpty(); });

        // The pay slips of all employees, one after another: each from his name to the next.
        const bool obrazky = m.mesic == 3;
        const QString listky = pdf(kFormulare, 12, QStringLiteral("listky-%1.PDF").arg(mm),
                                   obrazky ? QStringLiteral("listky-brezen") : QString())
                                   .join(u'\n');
        // Each slip's title: the firm's name and seat, the department of the employees'
        // assignment (no cost centre is assigned) and the month.
        obsahuje(listky,
                 QStringLiteral("Vyplatni listek Pila Brno s.r.o.; Brno, Lesni 5 Utvar1 ") +
                     m.nazev,
                 "slips");
        for (qsizetype i = 0; i < lide.size(); ++i) {
            const Clovek& c = lide[i];
            const qsizetype od = i == 0 ? 0 : listky.indexOf(c.jmeno);
            const qsizetype dalsi =
                i + 1 < lide.size() ? listky.indexOf(lide[i + 1].jmeno, std::max<qsizetype>(od, 0))
                                    : listky.size();
            ASSERT_GE(od, 0) << c.jmeno.toStdString() << '\n' << listky.toStdString();
            ASSERT_GT(dalsi, od) << c.jmeno.toStdString() << '\n' << listky.toStdString();
            const QString text = listky.mid(od, dalsi - od);
            SCOPED_TRACE(c.jmeno.toStdString());
            obsahuje(text, c.jmeno, "slip");
            obsahuje(text, QStringLiteral("Hruba mzda ") + c.o.hruba, "slip");
            obsahuje(text, QStringLiteral("Cista mzda ") + c.o.cista, "slip");
            // The advance and the premiums name their base before the amount.
            const auto sBazi = [&text](const QString& nazev, const QString& castka) {
                const QRegularExpression vzor(QRegularExpression::escape(nazev) +
                                              QStringLiteral(" (\\d{1,3}(?: \\d{3})* )?") +
                                              QRegularExpression::escape(castka) +
                                              QStringLiteral("(?![\\d,])"));
                EXPECT_TRUE(text.contains(vzor))
                    << "slip: " << nazev.toStdString() << ' ' << castka.toStdString() << '\n'
                    << text.toStdString();
            };
            sBazi(c.dan, c.o.dan);
            if (!c.o.zdrZaklad.isEmpty()) {
                sBazi(QStringLiteral("Socialni pojisteni"), c.o.socialni);
                sBazi(QStringLiteral("Zdravotni pojisteni"), c.o.zdravotni);
            }
            obsahuje(text, QStringLiteral("Hotovost-Osobne ") + c.o.vyplata, "slip");
            if (!c.o.nahradyDavky.isEmpty())
                obsahuje(text, QStringLiteral("Nahrady/Davky nem.p. ") + c.o.nahradyDavky, "slip");
        }

        // The payout list: each employee's cash and the firm's total.
        const QString listina =
            pdf(kFormulare, 16, QStringLiteral("listina-%1.PDF").arg(mm)).join(u'\n');
        for (const Clovek& c : lide)
            obsahuje(listina, c.cislo + u' ' + c.jmeno + QStringLiteral(" Utvar1 ") + c.o.vyplata,
                     "payout");
        obsahuje(listina, QStringLiteral("Souhrn za vsechny utvary ") + m.vyplataCelkem, "payout");

        // The payment orders and their control list: the tax office, the social security
        // office and the health insurer.
        const QString prikazy =
            pdf(kFormulare, 10, QStringLiteral("prikazy-%1.PDF").arg(mm)).join(u'\n');
        obsahuje(prikazy, QStringLiteral("19-2000145399 0710 ") + m.prikazyCelkem + u",00",
                 "orders");
        const QString kontrola =
            pdf(kMesicni, 11, QStringLiteral("kontrola-%1.PDF").arg(mm)).join(u'\n');
        if (!m.danSrazkova.isEmpty()) {
            // The withholding tax goes to the tax office's account with its prefix 7720.
            obsahuje(prikazy, QStringLiteral("7720-77628621 0710 ") + m.danSrazkova + u",00",
                     "orders");
            obsahuje(kontrola,
                     QStringLiteral("Srazkove dane %1,00 Financni urad pro Brno 0710 "
                                    "7720-77628621 %1,00")
                         .arg(m.danSrazkova),
                     "control");
        }
        obsahuje(kontrola, QStringLiteral("Zalohove dane ") + m.danOdvod + u",00", "control");
        obsahuje(kontrola, QStringLiteral("Socialni pojisteni ") + m.socKUhrade + u",00",
                 "control");
        obsahuje(kontrola, QStringLiteral("Zdravotni pojisteni ") + m.zdrCelkem + u",00",
                 "control");
        obsahuje(kontrola, QStringLiteral("19-2000145399 ") + m.prikazyCelkem + u",00", "control");
        // Each office is paid to its own account at 0710 (the tax office's with the advance
        // tax's prefix 713), with the symbols of its page: on the orders account, bank, amount
        // and the variable and constant symbols; on the control list bank, account, the
        // constant and variable symbols and the amount.
        for (const auto& [ucet, castka, naPrikazu, vSeznamu] :
             {std::tuple{"713-77628621", m.danOdvod, "", ""},
              std::tuple{"47728621", m.socKUhrade, " 4455667788 7617", " 7617 4455667788"},
              std::tuple{"11828620", m.zdrCelkem, " 1234567800 3558", " 3558 1234567800"}}) {
            const QString kam = QString::fromLatin1(ucet);
            obsahuje(prikazy,
                     kam + QStringLiteral(" 0710 ") + castka + QStringLiteral(",00") +
                         QString::fromLatin1(naPrikazu),
                     "orders");
            obsahuje(kontrola,
                     QStringLiteral("0710 ") + kam + QString::fromLatin1(vSeznamu) + u' ' + castka +
                         QStringLiteral(",00"),
                     "control");
        }
        if (poKontrole)
            poKontrole();
        if (::testing::Test::HasFatalFailure())
            return;

        // The payroll recapitulation of the firm's one unit (its column and the total).
        const QString rekap = pdf(kMesicni, 5, QStringLiteral("rekapitulace-%1.PDF").arg(mm),
                                  obrazky ? QStringLiteral("rekapitulace-brezen") : QString())
                                  .join(u'\n');
        const auto dvakrat = [](const QString& x) -> QString { return x + u' ' + x; };
        obsahuje(rekap, QStringLiteral("Dan zalohova ") + dvakrat(m.danZalohova), "recap");
        obsahuje(rekap, QStringLiteral("Zal. dane odvod ") + dvakrat(m.danOdvod), "recap");
        obsahuje(rekap, QStringLiteral("Vymerovaci zaklad nem.poj. ") + dvakrat(m.socZaklad),
                 "recap");
        obsahuje(rekap, QStringLiteral("Nemoc.poj.za pracovniky ") + dvakrat(m.socZamestnanci),
                 "recap");
        obsahuje(rekap, QStringLiteral("Nemoc.poj.za zam./tele ") + dvakrat(m.socZamestnavatel),
                 "recap");
        obsahuje(rekap, QStringLiteral("Pojistne celkem ") + dvakrat(m.socCelkem), "recap");
        if (!m.nahrady.isEmpty()) {
            // Half the compensations is set off against the premium, rounded once, up; the
            // employer's own cost of them is the other half, what is left of them (4 923:
            // 2 462 set off, 2 461 his cost).
            const auto kc = [](QString text) { return text.remove(u' ').toLongLong(); };
            const auto tisice = [](qint64 castka) {
                QString text = QString::number(castka);
                for (qsizetype i = text.size() - 3; i > 0; i -= 3)
                    text.insert(i, u' ');
                return text;
            };
            obsahuje(rekap, QStringLiteral("1/2 Nahrady za prac.n. ") + dvakrat(m.polovina),
                     "recap");
            obsahuje(rekap,
                     QStringLiteral("Nakl.nahr.za prac.nesch. ") +
                         dvakrat(tisice(kc(m.nahrady) - kc(m.polovina))),
                     "recap");
        }
        obsahuje(rekap, QStringLiteral("Vymerovaci zaklad pojisteni ") + dvakrat(m.zdrZaklad),
                 "recap");
        obsahuje(rekap, QStringLiteral("Pojistne za pracovniky ") + dvakrat(m.zdrZamestnanci),
                 "recap");
        obsahuje(rekap, QStringLiteral("Castka k vyplate ") + dvakrat(m.vyplataCelkem), "recap");
        obsahuje(rekap, QStringLiteral("Odpracovano ") + dvakrat(m.odpracovano), "recap");
        EXPECT_FALSE(rekap.contains(QStringLiteral("Bez txt"))) << rekap.toStdString();

        // The social security premium overview, printed and as its XML file.
        const QString prehled = pdf(kFormulare, 80, QStringLiteral("cssz-%1.PDF").arg(mm),
                                    obrazky ? QStringLiteral("prehled-cssz-brezen") : QString())
                                    .join(u'\n');
        obsahuje(prehled, QStringLiteral("%1/2010 za obdobi").arg(m.mesic), "overview");
        obsahuje(prehled, QStringLiteral("12345678 4455667788"), "overview");
        obsahuje(prehled,
                 QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni %1 Kc %2 Kc")
                     .arg(m.socZaklad, m.socCelkem),
                 "overview");
        obsahuje(prehled, QStringLiteral("3. Pojistne celkem %1 Kc").arg(m.socCelkem), "overview");
        obsahuje(prehled, QStringLiteral("4. Nahrady mzdy %1 Kc %2 Kc").arg(m.nahrady, m.polovina),
                 "overview");
        obsahuje(prehled, QStringLiteral("(r. 3 - r. 4) %1 Kc").arg(m.socKUhrade), "overview");
        const QString xml = exportovat(CUiVSestavView::kCmdExportXml, 80);
        EXPECT_EQ(QFileInfo(xml).fileName(), QStringLiteral("PVPOJCSSZ_2010.XML"));
        QFile soubor(xml);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << xml.toStdString();
        QDomDocument dokument;
        ASSERT_TRUE(dokument.setContent(&soubor, true));
        const QDomElement prehledXml =
            dokument.documentElement().firstChildElement(QStringLiteral("prehled"));
        ASSERT_FALSE(prehledXml.isNull());
        const auto prvek = [&](const QString& cesta) {
            QDomElement e = prehledXml;
            for (const QString& jmeno : cesta.split(u'/'))
                e = e.firstChildElement(jmeno);
            return e.text();
        };
        const auto cislo = [](QString castka) { return castka.remove(u' '); };
        EXPECT_EQ(prvek(QStringLiteral("obdobi/mesic")), QString::number(m.mesic));
        EXPECT_EQ(prvek(QStringLiteral("obdobi/rok")), QStringLiteral("2010"));
        EXPECT_EQ(prvek(QStringLiteral("zamestnavatel/IC")), QStringLiteral("12345678"));
        EXPECT_EQ(prvek(QStringLiteral("zamestnavatel/vs")), QStringLiteral("4455667788"));
        EXPECT_EQ(prvek(QStringLiteral("zamestnavatel/pocetZamestnancu")),
                  QString::number(pojisteni));
        EXPECT_EQ(prvek(QStringLiteral("pojistne/uhrnVymerovacichZakladu")), cislo(m.socZaklad));
        EXPECT_EQ(prvek(QStringLiteral("pojistne/uhrnPojistneho")), cislo(m.socCelkem));
        EXPECT_EQ(prvek(QStringLiteral("pojistne/pojistneCelkem")), cislo(m.socCelkem));
        EXPECT_EQ(prvek(QStringLiteral("nahradyMzdy/uhrnZuctovanychNahrad")), cislo(m.nahrady));
        EXPECT_EQ(prvek(QStringLiteral("nahradyMzdy/polovinaZuctovanychNahrad")),
                  cislo(m.polovina));
        EXPECT_EQ(prvek(QStringLiteral("rozdilPojistneNahrady")), cislo(m.socKUhrade));
        // Made before the pay-out, the overview is filled in today by the clerk logged in.
        const QDate vyplneno =
            QDate::fromString(prvek(QStringLiteral("pracovnik/datumVyplneni")), Qt::ISODate);
        EXPECT_TRUE(vyplneno.isValid() && vyplneno >= m_dnes && vyplneno <= QDate::currentDate())
            << prvek(QStringLiteral("pracovnik/datumVyplneni")).toStdString();
        // The clerk is named by his name, not by his login name.
        EXPECT_EQ(prvek(QStringLiteral("pracovnik/jmeno")), m_urednik.first);
        EXPECT_EQ(prvek(QStringLiteral("pracovnik/prijmeni")), m_urednik.second);

        // The health insurer's overview and its list of the insured.
        const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-%1.PDF").arg(mm)).join(u'\n');
        obsahuje(zp, QStringLiteral("Hlaseni za mesic, rok: %1 / 2010").arg(mm), "insurer");
        obsahuje(zp, QStringLiteral("Pocet zamestnancu pojistenych u VZP: %1").arg(pojisteni),
                 "insurer");
        obsahuje(zp,
                 QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: ") +
                     m.zdrZaklad,
                 "insurer");
        obsahuje(zp,
                 QStringLiteral("Vyse pojistneho - soucet pojistneho zamestnancu pojistenych u "
                                "ZP: ") +
                     m.zdrCelkem,
                 "insurer");
        const QString pojistenci =
            pdf(kFormulare, 100, QStringLiteral("vzp-seznam-%1.PDF").arg(mm)).join(u'\n');
        for (const Clovek& c : lide) {
            if (c.o.zdrZaklad.isEmpty())
                EXPECT_FALSE(pojistenci.contains(c.rc)) << c.jmeno.toStdString();
            else
                // The relation's description whole on two lines of its row, which the text
                // reads around the row's other values.
                obsahuje(pojistenci,
                         QStringLiteral("(1) Pracovni %1 %2 1 pomer %3 %4 %5")
                             .arg(c.rc, c.jmeno, c.o.zdrZaklad, c.o.zdrZamestnanec, c.o.zdrCelkem),
                         "insured");
        }
        EXPECT_FALSE(pojistenci.contains(QStringLiteral("Praco..."))) << pojistenci.toStdString();
        obsahuje(pojistenci,
                 QStringLiteral("CELKEM: pojistenych osob: %1 %2 %3 %4")
                     .arg(pojisteni)
                     .arg(m.zdrZaklad, m.zdrZamestnanci, m.zdrCelkem),
                 "insured");

        // The payment medium for the bank (defined in January): the month's three orders
        // from the firm's account, each a body line of the payee's account in 10 places (the
        // account without its prefix, right-aligned) and the amount in 12: the tax office to
        // its 77628621, the social security office to 47728621 and the insurer to 11828620,
        // each paid to the account typed on its page, the amounts those of the control list.
        const auto zaznam = [](const char* ucet, const QString& castka) -> QByteArray {
            return QByteArray(ucet).rightJustified(10) +
                   (castka + QStringLiteral(",00")).toLatin1().rightJustified(12);
        };
        const QByteArray srazkova =
            m.danSrazkova.isEmpty() ? QByteArray() : zaznam("77628621", m.danSrazkova);
        EXPECT_EQ(exportovatMedium(), zaznam("77628621", m.danOdvod) + srazkova +
                                          zaznam("47728621", m.socKUhrade) +
                                          zaznam("11828620", m.zdrCelkem));
    }
    // January's further outputs, after the control list: the control list and the overview of
    // the deductions as sheets, the overview of the deductions printed.
    void vystupyLedna(const Mesic& m)
    {
        const QString mm = QStringLiteral("%1").arg(m.mesic, 2, 10, QLatin1Char('0'));
        if (m.mesic == 1) {
            // The control list as a sheet ("Export do tabulky", the file "K_SEZN_HP.XLS"): one
            // collective order from the firm's account, so one header and the payer's cells on
            // its first line only; made before the pay-out, the order has no date of a medium
            // run, so its due date is "Kontrolní tisk". Each office's line: its name, its bank
            // and account (the tax office's with the advance tax's prefix 713), the symbols its
            // page carries (the social security office's constant symbol 7617 and the
            // employer's variable symbol; the insurer's constant symbol 3558 and the IČO with
            // the employer's number 00; the tax office's variable symbol would be the firm's
            // tax number, which "Pila" has not entered), the amount in crowns and hellers.
            const QStringList seznam = tabulka(exportovat(CUiVSestavView::kCmdExportXls, 11));
            stejneRadky(seznam, (QStringList{
                                    QStringLiteral("Splatnost\tDeb.Banka\tDeb.Účet\tPlatba\t"
                                                   "Příjemce\tCred.Banka\tCred.Účet\t"
                                                   "Konst.symbol\tSpec.symbol\tVar.symbol\tČástka"),
                                    QStringLiteral("Kontrolní tisk\t0710\t19-2000145399\t"
                                                   "Zálohové daně\tFinanční úřad pro Brno\t0710\t"
                                                   "713-77628621\t\t\t\t3 031,00"),
                                    QStringLiteral("\t\t\tSociální pojištění\tMěstská správa "
                                                   "sociálního zabezpečení\t0710\t47728621\t"
                                                   "7617\t\t4455667788\t11 025,00"),
                                    QStringLiteral("\t\t\tZdravotní pojištění\tVšeobecná "
                                                   "zdravotní pojišťovna ČR\t0710\t11828620\t"
                                                   "3558\t\t1234567800\t4 725,00")}));
        }

        // January's overview of the deductions and payments (9), by way of transfer, each way
        // on a page of its own. No way was entered for Jana Nováková's maintenance nor for the
        // pay, so they go in cash: the maintenance 1 000, the pay 21 229 + 5 890 = 27 119, in
        // all 3 items of 28 119. The firm's payments go to the offices' accounts: advance tax
        // 3 031, social security 11 025 and health insurance 4 725, 3 items of 18 781, the
        // orders' total.
        if (m.mesic == 1) {
            const QStringList srazky = pdf(kMesicni, 9, QStringLiteral("srazky-%1.PDF").arg(mm));
            ASSERT_EQ(srazky.size(), 2) << srazky.join(u'\n').toStdString();
            for (const char* radek :
                 {"Vyzivne - nezadan zpusob prevodu",
                  "Utvar1 Novakova Jana 2 1 000,00 Vyzivne 1 000,00 Polozek: 1",
                  "Castka k vyplate - nezadan zpusob prevodu", "Utvar1 Dvorak Petr 1 21 229,00",
                  "Utvar1 Novakova Jana 2 5 890,00 Castka k vyplate 27 119,00",
                  "Polozky celkem: 3 28 119,00", "1/2"})
                obsahuje(srazky[0], QString::fromUtf8(radek), "deductions");
            for (const char* radek :
                 {"Zalohove dane - na bankovni ucet",
                  "Financni urad pro Brno 3 031,00 713-77628621 0710",
                  "Mestska sprava socialniho zabezpeceni 11 025,00 47728621 0710 4455667788 7617",
                  "Vseobecna zdravotni pojistovna CR 4 725,00 11828620 0710 1234567800 3558",
                  "Rekapitulace polozek k uhrade - na bankovni ucet", "Polozky celkem: 3 18 781,00",
                  "2/2"})
                obsahuje(srazky[1], QString::fromUtf8(radek), "deductions");

            // The same overview as a sheet ("Export do tabulky", the file "PREHSRAZ.XLS"): a
            // header before each group of a way and code, one line per item. The report's
            // layout parameters of a new firm are empty, so the export takes the built-in ones
            // and says so first. The account column holds the account without its prefix, the
            // bank and symbol columns are filled for the transfers alone; nothing remains or
            // was paid the month before (0), so the change is the amount.
            const QStringList tabulkaSrazek = tabulka(exportovat(CUiVSestavView::kCmdExportXls, 9));
            EXPECT_TRUE(m_hlaseni.startsWith(
                QStringLiteral("Export byl proveden s dodatečně nastavenými parametry.")))
                << m_hlaseni.toStdString();
            const QString hlavicka = QStringLiteral(
                "Platba\tZpůsob\tPříjemce-Útvar\tPříjemce\tZbývá\tČástka\tMinule\tZměna Kč\t"
                "Číslo účtu\tBanka\tVar.symbol\tKonst.symbol\tSpec.symbol\tAdresa\tPoznámka");
            const auto hotove = [](const char* platba, const char* komu,
                                   const char* castka) -> QString {
                return QString::fromUtf8(platba) +
                       QStringLiteral("\tnezadán způsob převodu\t"
                                      "Útvar1\t") +
                       QString::fromUtf8(komu) + QStringLiteral("\t0\t") +
                       QString::fromUtf8(castka) + QStringLiteral("\t0\t") +
                       QString::fromUtf8(castka) + QStringLiteral("\t\t\t\t\t\t\t");
            };
            const auto naUcet = [](const char* platba, const char* komu, const char* castka,
                                   const char* ucetSymboly) -> QString {
                return QString::fromUtf8(platba) + QStringLiteral("\tna bankovní účet\t\t") +
                       QString::fromUtf8(komu) + QStringLiteral("\t0\t") +
                       QString::fromUtf8(castka) + QStringLiteral("\t0\t") +
                       QString::fromUtf8(castka) + u'\t' + QString::fromUtf8(ucetSymboly) +
                       QStringLiteral("\t\t\t");
            };
            stejneRadky(
                tabulkaSrazek,
                (QStringList{hlavicka, hotove("Výživné", "Nováková Jana", "1 000,00"), hlavicka,
                             hotove("Částka k výplatě", "Dvořák Petr", "21 229,00"),
                             hotove("Částka k výplatě", "Nováková Jana", "5 890,00"), hlavicka,
                             naUcet("Zálohové daně", "Finanční úřad pro Brno", "3 031,00",
                                    "77628621\t0710\t\t"),
                             hlavicka,
                             naUcet("Sociální pojištění", "Městská správa sociálního zabezpečení",
                                    "11 025,00", "47728621\t0710\t4455667788\t7617"),
                             hlavicka,
                             naUcet("Zdravotní pojištění", "Všeobecná zdravotní pojišťovna ČR",
                                    "4 725,00", "11828620\t0710\t1234567800\t3558")}));
        }
    }
};

} // namespace prvni_rok
