// The clerk's first year, continuing the road of the first month (docs/first-year.md): the firm
// "Pila" and its two employees set up through the windows as in the first month, then month by
// month of 2010 computed and paid out, and the outputs of each month printed from "Výběr sestav"
// to PDF or written to their files, each read back and compared with the figures worked out by
// hand beside it.

#include "ImportListOdpoved.h"
#include "PrvniMesicFixture.h"
#include "VyberSestav.h"
#include "app/CAoZulRegData.h"
#include "app/CUiKRegdataDlg.h"
#include "app/CUiRegDataList.h"
#include "app/CZulpas40Doc.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKFiltrPmediaWiz.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiArchivVyplat1Ppg.h"
#include "forms/CUiArchivacePsh.h"
#include "forms/CUiKFiltrPmediaDlg.h"
#include "forms/CUiKPmediaFrm.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "platform/CodePage.h"
#include "support/TestData.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/CUiVyberZapList.h"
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
            return false;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdVytvoritFirma));
        vyckat([] { return QApplication::activeModalWidget() == nullptr; }, 20000);
        m_ruce->odpoved = nullptr;
    }

    // The bank's payment medium for the firm's orders, defined by the clerk in its form
    // ("Konfigurace" → "Transakce", Insert, the layout "GEMINI"): name PILA, file extension
    // TXT, currency CZK, client Pila, branch 0710, a body line of the payee's account and the
    // amount; a filter taking the payments from the firm's bank 0710.
    void definovatMedium()
    {
        ASSERT_NO_FATAL_FAILURE(zvolit(kTransakce));
        vyckat([] { return GetAppStav().GetActiveView() == kTransakce; });
        auto* list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr);
        {
            // The insert menu of the layouts is a popup: a second pair of hands answers it.
            Ruce nabidka(Ruce::Volby{.popupy = true, .hlidat = false});
            bool nabidnuto = false;
            nabidka.odpoved = [&](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                if (!menu || nabidnuto)
                    return false;
                nabidnuto = true;
                nabidka.vybratVMenu(menu, QStringLiteral("GEMINI"));
                return true;
            };
            QApplication::setActiveWindow(okno());
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Insert);
            vyckat([] { return GetAppStav().GetActiveView() == CUiKPmediaFrm::kCmd; });
            EXPECT_TRUE(nabidnuto);
        }
        auto* formular = dynamic_cast<CUiKPmediaFrm*>(okno()->GetViewWidget());
        ASSERT_NE(formular, nullptr) << m_ruce->zpravy.join(u'|').toStdString();
        QTest::qWait(50);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("PILA"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("TXT"));
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K77"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("PILA"));
        // The medium's folder picked with its button.
        const QString slozka = m_folder.file(QStringLiteral("banka"));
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
        for (const auto& [navesti, delka, nadpis] :
             {std::tuple{QStringLiteral("Příjemce - číslo účtu"), QStringLiteral("10"),
                         QStringLiteral("Ucet")},
              std::tuple{QStringLiteral("Částka"), QStringLiteral("12"),
                         QStringLiteral("Castka")}}) {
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
        EXPECT_EQ(formular->GetSeznam()->topLevelItemCount(), 2);
        // "Návrat" stores the medium.
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([] {
            return GetAppStav().GetActiveView() == kTransakce && !QApplication::activeModalWidget();
        });
        ASSERT_EQ(GetAppStav().GetActiveView(), kTransakce)
            << m_ruce->zpravy.join(u'|').toStdString();
        QTest::qWait(50);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

        // Its filter, from the stored medium's form: the payments the firm's bank 0710 pays.
        list = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::keyClick(list, Qt::Key_Return);
        vyckat([] { return GetAppStav().GetActiveView() == CUiKPmediaFrm::kCmd; });
        QTest::qWait(50);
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
    };

    // The message that named the file of the last export.
    QString m_hlaseni;

    // The day the road began: the overviews are filled in on it or later.
    const QDate m_dnes = QDate::currentDate();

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
        QTest::qWait(100);
        vyckat([] { return !QApplication::activeModalWidget(); }, 10000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(obnoveno);
    }

    static void obsahuje(const QString& text, const QString& co, const char* vystup)
    {
        EXPECT_TRUE(text.contains(co)) << vystup << ": " << co.toStdString() << "\n"
                                       << text.toStdString();
    }

    void vystupyMesice(const Mesic& m)
    {
        const QString mm = QStringLiteral("%1").arg(m.mesic, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(m.nazev.toStdString());

        // The pay slips of both employees, on one page: his slip, then hers.
        const bool obrazky = m.mesic == 3;
        const QStringList listky = pdf(kFormulare, 12, QStringLiteral("listky-%1.PDF").arg(mm),
                                       obrazky ? QStringLiteral("listky-brezen") : QString());
        ASSERT_EQ(listky.size(), 1);
        const qsizetype jeji = listky[0].indexOf(m.druhy);
        ASSERT_GT(jeji, 0) << listky[0].toStdString();
        const QString jeho = listky[0].left(jeji);
        const QString její = listky[0].mid(jeji);
        obsahuje(listky[0], QStringLiteral("Vyplatni listek ") + m.nazev, "slips");
        const auto listek = [](const QString& text, const Osobni& o) {
            obsahuje(text, QStringLiteral("Hruba mzda ") + o.hruba, "slip");
            obsahuje(text, QStringLiteral("Cista mzda ") + o.cista, "slip");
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
            sBazi(QStringLiteral("Dan zalohova"), o.dan);
            sBazi(QStringLiteral("Socialni pojisteni"), o.socialni);
            sBazi(QStringLiteral("Zdravotni pojisteni"), o.zdravotni);
            obsahuje(text, QStringLiteral("Hotovost-Osobne ") + o.vyplata, "slip");
            if (!o.nahradyDavky.isEmpty())
                obsahuje(text, QStringLiteral("Nahrady/Davky nem.p. ") + o.nahradyDavky, "slip");
        };
        listek(jeho, m.dvorak);
        listek(její, m.novakova);
        obsahuje(jeho, QStringLiteral("Dvorak Petr"), "slip");

        // The payout list: each employee's cash and the firm's total.
        const QString listina =
            pdf(kFormulare, 16, QStringLiteral("listina-%1.PDF").arg(mm)).join(u'\n');
        obsahuje(listina, QStringLiteral("1 Dvorak Petr Utvar1 ") + m.dvorak.vyplata, "payout");
        obsahuje(listina,
                 m.druhyCislo + u' ' + m.druhy + QStringLiteral(" Utvar1 ") + m.novakova.vyplata,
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
        EXPECT_EQ(prvek(QStringLiteral("zamestnavatel/pocetZamestnancu")), QStringLiteral("2"));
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
        EXPECT_EQ(prvek(QStringLiteral("pracovnik/jmeno")), QStringLiteral("Jana"));
        EXPECT_EQ(prvek(QStringLiteral("pracovnik/prijmeni")), QStringLiteral("Veselá"));

        // The health insurer's overview and its list of the insured.
        const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-%1.PDF").arg(mm)).join(u'\n');
        obsahuje(zp, QStringLiteral("Hlaseni za mesic, rok: %1 / 2010").arg(mm), "insurer");
        obsahuje(zp, QStringLiteral("Pocet zamestnancu pojistenych u VZP: 2"), "insurer");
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
        for (const auto& [rc, jmeno, o] :
             {std::tuple{QStringLiteral("7504101231"), QStringLiteral("Dvorak Petr"), &m.dvorak},
              std::tuple{m.druhyRc, m.druhy, &m.novakova}})
            obsahuje(pojistenci,
                     QStringLiteral("%1 %2 1 (1) Praco... %3 %4 %5")
                         .arg(rc, jmeno, o->zdrZaklad, o->zdrZamestnanec, o->zdrCelkem),
                     "insured");
        obsahuje(pojistenci,
                 QStringLiteral("CELKEM: pojistenych osob: 2 %1 %2 %3")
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
        EXPECT_EQ(exportovatMedium(), zaznam("77628621", m.danOdvod) +
                                          zaznam("47728621", m.socKUhrade) +
                                          zaznam("11828620", m.zdrCelkem));
    }
};

const Osoba kDvorak{
    QStringLiteral("750410/1231"),
    QStringLiteral("1"),
    QStringLiteral("Dvořák"),
    QStringLiteral("Petr"),
    {{QStringLiteral("Dvořák"), QStringLiteral("Jan"), QStringLiteral("050315/1231")},
     {QStringLiteral("Dvořáková"), QStringLiteral("Eva"), QStringLiteral("085620/1236")}},
    true,
    QString()};
const Osoba kNovakova{QStringLiteral("855512/0002"),
                      QStringLiteral("2"),
                      QStringLiteral("Nováková"),
                      QStringLiteral("Jana"),
                      {},
                      false,
                      QStringLiteral("50")};

TEST_F(PrvniRokTest, TheClerkPaysOutTheYearAndHandsOverEveryMonthlyOutput)
{
    // The firm, its two employees and the items of January as in the first month. The clerk
    // has entered his own name, which his filings carry (he is not asked for it on the road).
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_TRUE(m_instance->GetDocument()->UlozitJmenoPrihlaseneho(QStringLiteral("Jana"),
                                                                   QStringLiteral("Veselá")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorak, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kNovakova, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("5002"), CUiKSrazkaSrPpg::kIdSrazka,
                                         QStringLiteral("1000")));

    // The employer's variable symbol with the social security office, which the office gave
    // the new firm on its registration and which its filings carry: typed on the office's page
    // of "Konfigurace".
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // January and February by hand (docs/first-year.md, sections 2 and 3):
    //   Dvořák: gross 25 000, tax 15 % of 33 500 = 5 025, less 2 070 and 2 x 967 = 1 021;
    //     social 6.5 % = 1 625, health 13.5 % = 3 375 of which his third 1 125; net 21 229.
    //   Nováková: gross 20 000 x 1/2 = 10 000, tax 15 % of 13 400 = 2 010 (not signed);
    //     social 650, health 1 350 of which 450; net 6 890, less 1 000 maintenance: 5 890.
    //   Cash 21 229 + 5 890 = 27 119.
    //   Tax paid over 1 021 + 2 010 = 3 031 (advances before relief 5 025 + 2 010 = 7 035).
    //   Social: base 35 000, employees 1 625 + 650 = 2 275, employer 25 % = 8 750, total
    //     11 025; no compensation, so 11 025 to pay.
    //   Health: base 35 000, employees 1 125 + 450 = 1 575, total 3 375 + 1 350 = 4 725.
    //   Orders 3 031 + 11 025 + 4 725 = 18 781. Hours worked: January 168 + 84 = 252,
    //   February 160 + 80 = 240.
    const Osobni dvorakCely{
        QStringLiteral("25 000"), QStringLiteral("21 229"), QStringLiteral("5 025"),
        QStringLiteral("1 625"),  QStringLiteral("1 125"),  QStringLiteral("21 229"),
        QStringLiteral("25 000"), QStringLiteral("1 125"),  QStringLiteral("3 375")};
    const Osobni novakova{
        QStringLiteral("10 000"), QStringLiteral("6 890"), QStringLiteral("2 010"),
        QStringLiteral("650"),    QStringLiteral("450"),   QStringLiteral("5 890"),
        QStringLiteral("10 000"), QStringLiteral("450"),   QStringLiteral("1 350")};
    Mesic leden{1,
                QStringLiteral("Leden 2010"),
                dvorakCely,
                novakova,
                QStringLiteral("27 119"),
                QStringLiteral("7 035"),
                QStringLiteral("3 031"),
                QStringLiteral("35 000"),
                QStringLiteral("2 275"),
                QStringLiteral("8 750"),
                QStringLiteral("11 025"),
                QStringLiteral("0"),
                QStringLiteral("0"),
                QStringLiteral("11 025"),
                QStringLiteral("35 000"),
                QStringLiteral("1 575"),
                QStringLiteral("4 725"),
                QStringLiteral("18 781"),
                QStringLiteral("252:00")};
    // The bank's payment medium for the firm's orders, defined once before the first orders.
    ASSERT_NO_FATAL_FAILURE(definovatMedium());
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(leden));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    Mesic unor = leden;
    unor.mesic = 2;
    unor.nazev = QStringLiteral("Unor 2010");
    unor.odpracovano = QStringLiteral("240:00");
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(unor));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // March: Petr Dvořák ill from 1 to 20 March and paid 5 000 in advance on 25 March, as in
    // the first month.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("1.3.2010"), QStringLiteral("20.3.2010"),
                                        QStringLiteral("1234567")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitJednorazovouZalohu(QStringLiteral("4000"), QStringLiteral("5000")));
    vyplatitZalohu();
    // March by hand (docs/first-year.md, section 4):
    //   Dvořák: wage 25 000 x 64 / 184 = 8 696, compensation 4 468 (4-14 March); social
    //     6.5 % of 8 696 = 566 (up), health 13.5 % of 8 696 = 1 174 of which his third 392;
    //     tax 15 % of 16 200 = 2 430, the basic relief leaves 360, the children's 1 934 take
    //     it and 1 574 is paid as a bonus. The slip's net wage counts the compensation,
    //     taxed like the wage: 8 696 + 4 468 - 566 - 392 + 1 574 = 13 780, less the advance
    //     5 000 paid on 25 March: 8 780 in cash.
    //   Nováková as in January.
    //   Cash 8 780 + 5 890 = 14 670.
    //   Tax: advances 2 430 + 2 010 = 4 440; his bonus is paid out of her tax: 2 010 - 1 574
    //     = 436 paid over.
    //   Social: base 8 696 + 10 000 = 18 696; employees 566 + 650 = 1 216; employer 25 % =
    //     4 674; total 5 890; the compensation 4 468, half of it 2 234 taken off (2010):
    //     3 656 to pay.
    //   Health: base 18 696, employees 392 + 450 = 842, total 1 174 + 1 350 = 2 524.
    //   Orders 436 + 3 656 + 2 524 = 6 616. Hours worked 64 + 92 = 156.
    Mesic brezen{3,
                 QStringLiteral("Brezen 2010"),
                 {QStringLiteral("8 696"), QStringLiteral("13 780"), QStringLiteral("2 430"),
                  QStringLiteral("566"), QStringLiteral("392"), QStringLiteral("8 780"),
                  QStringLiteral("8 696"), QStringLiteral("392"), QStringLiteral("1 174"),
                  QStringLiteral("4 468")},
                 novakova,
                 QStringLiteral("14 670"),
                 QStringLiteral("4 440"),
                 QStringLiteral("436"),
                 QStringLiteral("18 696"),
                 QStringLiteral("1 216"),
                 QStringLiteral("4 674"),
                 QStringLiteral("5 890"),
                 QStringLiteral("4 468"),
                 QStringLiteral("2 234"),
                 QStringLiteral("3 656"),
                 QStringLiteral("18 696"),
                 QStringLiteral("842"),
                 QStringLiteral("2 524"),
                 QStringLiteral("6 616"),
                 QStringLiteral("156:00")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(brezen));
    // The attachment to his sickness claim for the social security office (83), for the
    // firm: only Petr Dvořák has an incapacity. By hand: the incapacity began on 1 March
    // 2010, so the decisive period is the twelve calendar months before March, shortened to
    // his insurance (sickness insurance act, section 18): it begins on 4 January 2010, the
    // day his insurance began (the first day he worked: 1 January a holiday, 2 and 3 a
    // weekend, as his pension record sheet counts it), ends on 28 February 2010 and holds
    // January and February, 25 000 each as the insurance base, nothing excluded, 50 000 in
    // all. He is employed from 1 January, the relation's start.
    const QStringList zadost = pdf(kFormulare, 83, QStringLiteral("zadost-brezen.PDF"));
    ASSERT_EQ(zadost.size(), 2);
    for (const char* text :
         {"Pila Brno s.r.o.", "IC: 12345678", "Variabilni symbol:4455667788", "PSSZ1): 772",
          "7 5 0 4 1 0 1 2 3 1 Dvorak", "Jmeno Petr", "Je u nas zamestnan/a od: 1. 1.2010",
          "Rozhodne obdobi od3): 4. 1.2010 do: 28. 2.2010",
          "Leden 2010 25 000 0 Unor 2010 25 000 0 Celkem 50 000 0"})
        obsahuje(zadost[0], QString::fromUtf8(text), "claim attachment");
    // The contact line names the clerk by his name, not by his login name.
    obsahuje(zadost[1],
             QStringLiteral("Kontaktni pracovnik zamestnavatele jmeno a prijmeni: Jana Vesela"),
             "claim attachment");
    EXPECT_FALSE(zadost[1].contains(QStringLiteral("prijmeni: Vedouci")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    // The advance was for March alone: April's list of his advances and deductions has none.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    EXPECT_TRUE(zalohySrazky().filter(QStringLiteral("záloha")).isEmpty())
        << zalohySrazky().join(u'\n').toStdString();

    // April and May: the salaries go on and nobody is absent, so the figures are January's;
    // the hours worked are the months' weekdays at 8 and 4 hours (holidays count as worked
    // for a monthly salary, as in January): April 22 days, 176 + 88 = 264; May 21 days,
    // 168 + 84 = 252.
    for (const auto& [mesic, nazev, hodiny] :
         {std::tuple{4, "Duben 2010", "264:00"}, std::tuple{5, "Kveten 2010", "252:00"}}) {
        Mesic m = leden;
        m.mesic = mesic;
        m.nazev = QString::fromLatin1(nazev);
        m.odpracovano = QString::fromLatin1(hodiny);
        ASSERT_NO_FATAL_FAILURE(vystupyMesice(m));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    }

    // June: a bonus of 10 000 for Petr Dvořák this month only (code 1700 "Prémie v Kč"), and
    // Jana Nováková leaves on 30 June.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(vlozitPremii(QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Nováková")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44139));
    psat(okno()->GetViewWidget(), CUiKXPomerFrm::kIdKonec, QStringLiteral("30.6.2010"));
    urednik::snimek(okno(), QStringLiteral("prvni-rok-ukonceni"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // June by hand (docs/first-year.md, section 6):
    //   Dvořák: gross 25 000 + 10 000 = 35 000; social 6.5 % = 2 275, health 13.5 % = 4 725 of
    //     which his third 1 575; employer 8 750 + 3 150, super-gross 46 900, tax 15 % = 7 035,
    //     less 2 070 and 1 934 = 3 031; net 35 000 - 2 275 - 1 575 - 3 031 = 28 119.
    //   Nováková's last month as January's.
    //   Cash 28 119 + 5 890 = 34 009. Tax 7 035 + 2 010 = 9 045, paid over 3 031 + 2 010 =
    //   5 041. Social: base 45 000, employees 2 275 + 650 = 2 925, employer 11 250, total
    //   14 175. Health: base 45 000, employees 1 575 + 450 = 2 025, total 4 725 + 1 350 =
    //   6 075. Orders 5 041 + 14 175 + 6 075 = 25 291. Hours: 22 weekdays, 176 + 88 = 264.
    Mesic cerven{6,
                 QStringLiteral("Cerven 2010"),
                 {QStringLiteral("35 000"), QStringLiteral("28 119"), QStringLiteral("7 035"),
                  QStringLiteral("2 275"), QStringLiteral("1 575"), QStringLiteral("28 119"),
                  QStringLiteral("35 000"), QStringLiteral("1 575"), QStringLiteral("4 725")},
                 novakova,
                 QStringLiteral("34 009"),
                 QStringLiteral("9 045"),
                 QStringLiteral("5 041"),
                 QStringLiteral("45 000"),
                 QStringLiteral("2 925"),
                 QStringLiteral("11 250"),
                 QStringLiteral("14 175"),
                 QStringLiteral("0"),
                 QStringLiteral("0"),
                 QStringLiteral("14 175"),
                 QStringLiteral("45 000"),
                 QStringLiteral("2 025"),
                 QStringLiteral("6 075"),
                 QStringLiteral("25 291"),
                 QStringLiteral("264:00")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(cerven));

    // Her certificate of employment (labour code, section 313): employed from 1 January to
    // 30 June 2010 in an employment, no incapacity in the last 380 days, the maintenance of
    // 1 000 a month deducted.
    const QString potvrzeni =
        pdf(kRocni, 76, QStringLiteral("potvrzeni-313.PDF"), QStringLiteral("potvrzeni-313"))
            .join(u'\n');
    obsahuje(potvrzeni, QStringLiteral("Pan/pani: Jana Novakova"), "certificate");
    obsahuje(potvrzeni, QStringLiteral("zamestnan od 1. 1.2010 Do 30. 6.2010 v pracovnim pomeru"),
             "certificate");
    obsahuje(potvrzeni, QStringLiteral("pred skoncenim pracovniho pomeru celkem dnu 0"),
             "certificate");
    // The maintenance row of the certificate's second page: a deduction no court ordered is
    // reported from the relation's last month, so its order is the first day of June; its
    // kind is the component's name; the current monthly 1 000 and what was deducted so far
    // (January to June 6 x 1 000 = 6 000, no previous deduction typed), the arrears struck;
    // amounts as plain numbers.
    obsahuje(potvrzeni, QStringLiteral("1. 6.2010 Vyzivne 1000 6000"), "certificate");
    EXPECT_FALSE(potvrzeni.contains(QStringLiteral("Dvorak"))) << potvrzeni.toStdString();
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // July: Karel Svoboda starts on 15 July at 18 000 a month, entered through the guided
    // sequence like the others (800315/0001: a man born on 15 March 1980, 8003150001 is
    // divisible by 11); he signs the declaration and claims no child.
    const Osoba svoboda{QStringLiteral("800315/0001"),
                        QStringLiteral("3"),
                        QStringLiteral("Svoboda"),
                        QStringLiteral("Karel"),
                        {},
                        true,
                        QString(),
                        QStringLiteral("15.7.2010")};
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(svoboda, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("18000")));

    // Jana Nováková's confirmation of taxable income for the months she worked, 1 to 6
    // (created with the others of the months computed): 6 x 10 000 = 60 000, the employer's
    // premiums 6 x 3 400 = 20 400, base 80 400, advances 6 x 2 010 = 12 060, no bonus, no
    // months of a signed declaration.
    const QStringList prijmy = pdf(kRocni, 14, QStringLiteral("prijmy-cervenec.PDF"));
    const QString jejiPrijmy = prijmy.filter(QStringLiteral("Jana Novakova")).value(0);
    obsahuje(jejiPrijmy, QStringLiteral("funkcnich pozitku 60 000"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(ciselne oznaceni) 1-6 XXX"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("13 zakona)5) 20 400"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 80 400"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(r. 9 + r. 10 + r. 11) 12 060"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("danovych bonusu 0"), "income");

    // July by hand (docs/first-year.md, section 7): July 2010 has 22 weekdays (176 hours);
    // from Thursday 15 July 12 of them, 96 hours.
    //   Svoboda: 18 000 x 96 / 176 = 9 818.18, 9 818; social 6.5 % = 638.17, 639 (up); health
    //     13.5 % = 1 325.43, 1 326, his third 442; employer 25 % = 2 454.50, 2 455, and 884;
    //     super-gross 9 818 + 2 455 + 884 = 13 157, in whole hundreds 13 200, tax 15 % = 1 980,
    //     the basic relief takes it all (no bonus from it): 0; net 9 818 - 639 - 442 = 8 737.
    //   Dvořák as in January. Nováková has left.
    //   Cash 21 229 + 8 737 = 29 966. Tax 5 025 + 1 980 = 7 005, paid over 1 021. Social: base
    //   34 818, employees 1 625 + 639 = 2 264, employer 6 250 + 2 455 = 8 705, total 10 969.
    //   Health: base 34 818, employees 1 125 + 442 = 1 567, total 3 375 + 1 326 = 4 701.
    //   Orders 1 021 + 10 969 + 4 701 = 16 691. Hours 176 + 96 = 272.
    Mesic cervenec{7,
                   QStringLiteral("Cervenec 2010"),
                   dvorakCely,
                   {QStringLiteral("9 818"), QStringLiteral("8 737"), QStringLiteral("1 980"),
                    QStringLiteral("639"), QStringLiteral("442"), QStringLiteral("8 737"),
                    QStringLiteral("9 818"), QStringLiteral("442"), QStringLiteral("1 326")},
                   QStringLiteral("29 966"),
                   QStringLiteral("7 005"),
                   QStringLiteral("1 021"),
                   QStringLiteral("34 818"),
                   QStringLiteral("2 264"),
                   QStringLiteral("8 705"),
                   QStringLiteral("10 969"),
                   QStringLiteral("0"),
                   QStringLiteral("0"),
                   QStringLiteral("10 969"),
                   QStringLiteral("34 818"),
                   QStringLiteral("1 567"),
                   QStringLiteral("4 701"),
                   QStringLiteral("16 691"),
                   QStringLiteral("272:00"),
                   QStringLiteral("Svoboda Karel"),
                   QStringLiteral("8003150001"),
                   QStringLiteral("3")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(cervenec));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // August to December: both salaries go on, Svoboda's now for whole months.
    //   Svoboda: 18 000; social 6.5 % = 1 170, health 13.5 % = 2 430, his third 810; employer
    //     4 500 and 1 620; super-gross 24 120, in whole hundreds 24 200, tax 15 % = 3 630, less
    //     2 070 = 1 560; net 18 000 - 1 170 - 810 - 1 560 = 14 460.
    //   Cash 21 229 + 14 460 = 35 689. Tax 5 025 + 3 630 = 8 655, paid over 1 021 + 1 560 =
    //   2 581. Social: base 43 000, employees 1 625 + 1 170 = 2 795, employer 10 750, total
    //   13 545. Health: base 43 000, employees 1 125 + 810 = 1 935, total 3 375 + 2 430 =
    //   5 805. Orders 2 581 + 13 545 + 5 805 = 21 931.
    //   Weekdays at 8 hours for both: August 22, September 22, October 21, November 22,
    //   December 23 (holidays counted, as in January).
    Mesic podzim = cervenec;
    podzim.novakova = {QStringLiteral("18 000"), QStringLiteral("14 460"), QStringLiteral("3 630"),
                       QStringLiteral("1 170"),  QStringLiteral("810"),    QStringLiteral("14 460"),
                       QStringLiteral("18 000"), QStringLiteral("810"),    QStringLiteral("2 430")};
    podzim.vyplataCelkem = QStringLiteral("35 689");
    podzim.danZalohova = QStringLiteral("8 655");
    podzim.danOdvod = QStringLiteral("2 581");
    podzim.socZaklad = QStringLiteral("43 000");
    podzim.socZamestnanci = QStringLiteral("2 795");
    podzim.socZamestnavatel = QStringLiteral("10 750");
    podzim.socCelkem = QStringLiteral("13 545");
    podzim.socKUhrade = QStringLiteral("13 545");
    podzim.zdrZaklad = QStringLiteral("43 000");
    podzim.zdrZamestnanci = QStringLiteral("1 935");
    podzim.zdrCelkem = QStringLiteral("5 805");
    podzim.prikazyCelkem = QStringLiteral("21 931");
    for (const auto& [mesic, nazev, hodiny] :
         {std::tuple{8, "Srpen 2010", "352:00"}, std::tuple{9, "Zari 2010", "352:00"},
          std::tuple{10, "Rijen 2010", "336:00"}, std::tuple{11, "Listopad 2010", "352:00"},
          std::tuple{12, "Prosinec 2010", "368:00"}}) {
        podzim.mesic = mesic;
        podzim.nazev = QString::fromLatin1(nazev);
        podzim.odpracovano = QString::fromLatin1(hodiny);
        ASSERT_NO_FATAL_FAILURE(vystupyMesice(podzim));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    }
    ASSERT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(1, 2011));

    // The pension record sheets of 2010, made in January 2011 for the months January to
    // December the choice offers, written as the administration's XML and printed. By hand:
    //   Dvořák, a yearly sheet (kind 01): insured from 4 January, the first day he worked
    //     (1 January a holiday, 2 and 3 a weekend; the sickness insurance act of 2010, section
    //     10), to 31 December: 362 days; excluded 20 days of incapacity (1-20 March); base
    //     10 x 25 000 + 8 696 + 35 000 = 293 696.
    //   Nováková, the sheet of a leaver (kind 02): 4 January to 30 June, 178 days, base
    //     6 x 10 000 = 60 000.
    //   Svoboda, kind 01: 15 July to 31 December, 17 + 31 + 30 + 31 + 30 + 31 = 170 days, base
    //     9 818 + 5 x 18 000 = 99 818.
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
    QDomDocument listy;
    ASSERT_TRUE(listy.setContent(&soubor, true));
    struct List
    {
        const char* rc;
        const char* typ;
        const char* od;
        const char* doDne;
        const char* dny;
        const char* vylouceno;
        const char* zaklad;
    };
    const List ocekavane[] = {
        {"7504101231", "01", "2010-01-04", "2010-12-31", "362", "20", "293696"},
        {"8555120002", "02", "2010-01-04", "2010-06-30", "178", "0", "60000"},
        {"8003150001", "01", "2010-07-15", "2010-12-31", "170", "0", "99818"},
    };
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    ASSERT_EQ(sheets.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QDomElement e = sheets.at(i).toElement();
        const List& o = ocekavane[i];
        SCOPED_TRACE(o.rc);
        const QDomElement radek =
            e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
        EXPECT_EQ(e.attribute(QStringLiteral("yer")), QStringLiteral("2010"));
        EXPECT_EQ(e.attribute(QStringLiteral("typ")), QLatin1String(o.typ));
        EXPECT_EQ(e.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno")),
                  QLatin1String(o.rc));
        EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QLatin1String(o.od));
        EXPECT_EQ(radek.attribute(QStringLiteral("to")), QLatin1String(o.doDne));
        EXPECT_EQ(radek.attribute(QStringLiteral("din")), QLatin1String(o.dny));
        EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QLatin1String(o.vylouceno));
        EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QLatin1String(o.zaklad));
    }
    const QStringList tisk =
        pdf(kRocni, 84, QStringLiteral("eldp-2010.PDF"), QStringLiteral("eldp-2010"));
    ASSERT_EQ(tisk.size(), 3);
    obsahuje(tisk[0], QStringLiteral("Dvorak Petr 10. 4.1975 750 410 /1231"), "record sheet");
    obsahuje(tisk[0], QStringLiteral("1++ - N : 4.1. - 31.12. 362 20 293 696"), "record sheet");
    obsahuje(tisk[1], QStringLiteral("1++ - N : 4.1. - 30.6. 178 60 000"), "record sheet");
    obsahuje(tisk[2], QStringLiteral("1++ - N : 15.7. - 31.12. 170 99 818"), "record sheet");

    // The employer's settlement of the advance tax of 2010 (printed form). By hand, the tax
    // withheld after the reliefs each month: January, February, April and May 1 021 + 2 010
    // = 3 031; March Nováková's 2 010 (his 0) with his bonus 1 574; June 3 031 + 2 010 =
    // 5 041; July 1 021; August to December 1 021 + 1 560 = 2 581. Total 4 x 3 031 + 2 010 +
    // 5 041 + 1 021 + 5 x 2 581 = 33 101; bonuses 1 574; paid over 33 101 - 1 574 = 31 527,
    // nothing owed. Two employees at the end of every month (she left on 30 June, he came on
    // 15 July). The settlement of the withholding tax is all zeros: no such income was paid.
    const QString vyuctovani = pdf(kFormulare, 65, QStringLiteral("vyuctovani-zalohove.PDF"),
                                   QStringLiteral("vyuctovani-zalohove"))
                                   .join(u'\n');
    obsahuje(vyuctovani, QStringLiteral("zamestnanci 2 2 2 2 2 2 2 2 2 2 2 2"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("3. brezen 9. 4.2010 2 010 2 010 0 0 1 574"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("6. cerven 9. 7.2010 5 041 5 041"), "settlement");
    // December's row, paid out in January 2011: 1 021 + 1 560 = 2 581 withheld and paid over.
    const QRegularExpression prosinec(
        QStringLiteral("12\\. prosinec \\d{1,2}\\. ?1\\.2011 2 581 2 581"));
    EXPECT_TRUE(vyuctovani.contains(prosinec)) << vyuctovani.toStdString();
    obsahuje(vyuctovani, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("(sl. 2 r. 13 v casti I.) 33 101"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("r. 6 v casti II.) 31 527"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "settlement");
    // The income confirmation of 2010 for Jana Nováková, who left in June and signed no
    // declaration, handed over at the year end: in January 2011 the confirmation of the year
    // before (22, "pro roční zúčtování daně") for the firm, one page for each of the three.
    // Hers by hand: income 6 x 10 000 = 60 000, all paid by 31 January 2011, accounted in
    // months 1-6; the employer's premiums 6 x 3 400 = 20 400 (34 %); base 80 400; advances
    // 6 x 2 010 = 12 060; no bonus, no child, no declaration; issued on Thursday 10 February
    // 2011, three working days before 15 February (Tuesday).
    const QStringList prijmy2010 = pdf(kRocni, 22, QStringLiteral("prijmy-2010.PDF"));
    EXPECT_EQ(prijmy2010.size(), 3);
    const QString jejiRok = prijmy2010.filter(QStringLiteral("Jana Novakova")).value(0);
    for (const char* radek :
         {"za obdobi . . . . . . . . . . . . . 2010", "Rodne cislo2 ) 855512/0002",
          "funkcnich pozitku 60 000", "do 31. ledna 2011 ( 5 odst. 4 zakona) 60 000",
          "(ciselne oznaceni) 1-6 XXX", "13 zakona)5) 20 400",
          "(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 80 400", "uvedenych na r. 2 12 060",
          "(r. 9 + r. 10 + r. 11) 12 060", "danovych bonusu 0", "Dne: C Z 10. 2.2011"})
        obsahuje(jejiRok, QString::fromUtf8(radek), "income of 2010");
    EXPECT_FALSE(jejiRok.contains(QStringLiteral("1-12"))) << jejiRok.toStdString();
    const QString srazkova =
        pdf(kFormulare, 70, QStringLiteral("vyuctovani-srazkove.PDF")).join(u'\n');
    obsahuje(srazkova, QStringLiteral("13. UHRN 0 0 0 0"), "withholding");
    obsahuje(srazkova, QStringLiteral("(sl. 9 r. 13 v oddilu II.) 0"), "withholding");

    // Petr Dvořák's annual tax settlement of 2010, in January 2011: his declaration signed all
    // year, the two children claimed. By hand:
    //   income 10 x 25 000 + 8 696 + 35 000 = 293 696 wages and 4 468 compensation: 298 164;
    //   the employer's premiums 10 x 8 500 + 2 956 + 11 900 = 99 856;
    //   tax base 398 020, in whole hundreds down 398 000; tax 15 % = 59 700;
    //   basic credit 24 840 and child credit 2 x 11 604 = 23 208, both within the tax: no bonus;
    //   tax after the credits 59 700 - 24 840 - 23 208 = 11 652;
    //   the months' tax before the reliefs 10 x 5 025 + 2 430 + 7 035 = 59 715 (advances
    //   withheld 13 241 and the monthly reliefs 24 840 + 21 634 of credit, 1 574 as a bonus);
    //   difference 11 652 + 1 574 - 13 241 = -15: 15 overpaid, which is not refunded, being
    //   50 crowns or less, so the settlement item of January settles 0.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == CUiKZuctrokFrm::kCmd; });
    auto* zuctovani = dynamic_cast<CUiKZuctrokFrm*>(okno()->GetViewWidget());
    ASSERT_NE(zuctovani, nullptr);
    EXPECT_EQ(zuctovani->GetRok(), 2010);
    auto* zada = qobject_cast<QCheckBox*>(GetDlgItem(zuctovani, CUiKZuctrokFrm::kIdZuctovat));
    ASSERT_NE(zada, nullptr);
    QTest::mouseClick(zada, Qt::LeftButton, {}, QPoint(5, zada->height() / 2));
    EXPECT_TRUE(zada->isChecked());
    urednik::snimek(okno(), QStringLiteral("prvni-rok-zuctovani-dane"));
    const auto pole = [zuctovani](int id) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(zuctovani, id));
        return e ? e->text() : QStringLiteral("?");
    };
    EXPECT_EQ(pole(CUiKZuctrokFrm::kIdZakladDane), QStringLiteral("398000"));
    EXPECT_EQ(pole(CUiKZuctrokFrm::kIdDan), QStringLiteral("59700"));
    EXPECT_EQ(pole(CUiKZuctrokFrm::kIdBonus), QStringLiteral("0"));
    EXPECT_EQ(pole(CUiKZuctrokFrm::kIdZalohy), QStringLiteral("59715"));
    EXPECT_EQ(pole(CUiKZuctrokFrm::kIdRozdil), QStringLiteral("15"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(zuctovani, CUiKZuctrokFrm::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("+"));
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

    // The computation sheet printed from the form's tool bar; the default printer writes the
    // file. Its lines read the same working as the form.
    const QString vypocetPdf = m_folder.file(QStringLiteral("vypocet-dane-2010.pdf"));
    QFile::remove(vypocetPdf);
    ASSERT_NE(zuctovani->GetTisk(), nullptr);
    zuctovani->GetTisk()->SetPdf(vypocetPdf);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmdTisk));
    vyckat([&] { return QFile::exists(vypocetPdf) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(vypocetPdf));
    const QString vypocet = strankyPdf(vypocetPdf, QStringLiteral("vypocet-dane")).join(u'\n');
    // By hand, row by row (the rows the form of 2010 numbers):
    //   1 income 298 164; 2 premiums 99 856; 3 = 1 + 2 = 398 020; 11 down to hundreds 398 000;
    //   12 tax 15 % 59 700; 13 and 19 the basic credit 24 840; 20 59 700 - 24 840 = 34 860;
    //   21 advances withheld 13 241; 23 and 24 the child credit 2 x 11 604 = 23 208, within
    //   the tax, so 25 no bonus; 26 34 860 - 23 208 = 11 652; 27 13 241 - 11 652 = 1 589
    //   overpaid; 28 bonuses paid 1 574; 29 0 - 1 574 = -1 574; 30 1 589 - 1 574 = 15
    //   overpaid; 31 a) nothing refunded, 15 being less than 50 crowns.
    for (const char* radek : {"1. Uhrn prijmu od vsech platcu 298 164",
                              "2. Uhrn povinneho pojistneho",
                              "99 856",
                              "3. Dilci zaklad dane od vsech platcu (r. 1 + r. 2) 398 020",
                              "(zaokrouhleny na cele stovky Kc dolu) 398 000",
                              "12. Vypoctena dan 59 700",
                              "13. pism. a) na poplatnika 24 840",
                              "19. Slevy na dani podle 35ba zakona celkem 24 840",
                              "(castka musi byt >= 0) 34 860",
                              "21. Uhrn srazenych zaloh na dan (po sleve na dani) 13 241",
                              "23. Narok celkem 23 208",
                              "24. Danove zvyhodneni z toho sleva na dani 23 208",
                              "25. danovy bonus (r. 23 r. 24) 0",
                              "(r. 20 r. 24) 11 652",
                              "(r. 21 r. 26) + 1 589",
                              "od vsech pl... 1 574",
                              "(r. 25 r. 28) - 1 574",
                              "(r. 27 + r. 29) + 15",
                              "a) - preplatek na dani po sleve 0",
                              "Petr Dvorak",
                              "za zdanovaci obdobi 2010"})
        obsahuje(vypocet, QString::fromUtf8(radek), "computation");
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneLeden2011 = radky(okno()->GetViewWidget());
    const auto radek = [&](const QString& nazev) {
        return daneLeden2011.filter(QRegularExpression(u'^' + QRegularExpression::escape(nazev)))
            .value(0);
    };
    EXPECT_EQ(radek(QStringLiteral("Roční zúčtování daně")),
              QStringLiteral("Roční zúčtování daně|0|Vypočteno|0|0||0|"))
        << daneLeden2011.join(u'\n').toStdString();
    EXPECT_EQ(radek(QStringLiteral("Základ daně pro roční zúčtování")),
              QStringLiteral("Základ daně pro roční zúčtování|298 164||||99 856,00||"));
    EXPECT_EQ(radek(QStringLiteral("Roční sleva na dani (ze snížení)")).section(u'|', 5, 5),
              QStringLiteral("-24 840"));
    EXPECT_EQ(radek(QStringLiteral("Roční sleva na dani (na dítě)")).section(u'|', 5, 5),
              QStringLiteral("-23 208"));
    // Nor does March's advance come back in the new year.
    EXPECT_TRUE(zalohySrazky().filter(QStringLiteral("záloha")).isEmpty())
        << zalohySrazky().join(u'\n').toStdString();

    // The data set archived from the menu into the folder the sheet offers: the new data set
    // names no archive folder, so the sheet offers the folder of its database.
    const QString archivSlozka =
        QDir(m_folder.file(QStringLiteral("data"))).absoluteFilePath(QStringLiteral("DATA_DEMO"));
    bool archivovano = false;
    QString nabidnuto;
    m_ruce->zpravy.clear();
    m_ruce->odpoved = [&](QWidget* w) {
        auto* sheet = dynamic_cast<CUiArchivacePsh*>(w);
        if (!sheet || !sheet->isVisible() || archivovano)
            return false;
        archivovano = true;
        nabidnuto = sheet->GetArchivPage()->GetSlozka();
        urednik::snimek(sheet, QStringLiteral("prvni-rok-archivace"));
        m_ruce->stisknout(sheet->button(QWizard::FinishButton));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CZulpas40Doc::kPrikazArchivace));
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(archivovano);
    EXPECT_EQ(QDir(nabidnuto).absolutePath(), archivSlozka);
    const QString archiv = QDir(archivSlozka).filePath(QStringLiteral("20110100.ZUW"));
    ASSERT_TRUE(QFile::exists(archiv)) << m_ruce->zpravy.join(u'|').toStdString();

    // After the archive the clerk types a bonus of 3 000 for Petr Dvořák's January 2011,
    // which the restore must take away again.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(vlozitPremii(QStringLiteral("3000")));
    EXPECT_EQ(urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Prémie v Kč"), 4),
              QStringLiteral("3 000"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    // The restore from the menu.
    ASSERT_NO_FATAL_FAILURE(obnovit(archiv));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    const QStringList mzdyPoObnove = radky(okno()->GetViewWidget());
    EXPECT_EQ(urednik::bunka(mzdyPoObnove, QStringLiteral("Prémie v Kč"), 4), QStringLiteral("?"))
        << mzdyPoObnove.join(u'\n').toStdString();
    EXPECT_EQ(urednik::bunka(mzdyPoObnove, QStringLiteral("Základní plat"), 4),
              QStringLiteral("25 000"));
    const QString poObnove =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-po-obnove.PDF")).join(u'\n');
    obsahuje(poObnove, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "restored");
    EXPECT_TRUE(poObnove.contains(prosinec)) << poObnove.toStdString();
    obsahuje(poObnove, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "restored");

    // The firm's employees exported in the exchange format from the menu ("&Export
    // pracovníků"): the employees' file and its companion file of the firm data they name, in
    // the data set's folder.
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CZulpas40Doc::kPrikazExportPracovniku));
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); }, 15000);
    const QString souborPrac = QDir(archivSlozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    const QString souborFirmy = QDir(archivSlozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    ASSERT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Data firmy byla exportována do souboru:\n") +
                          QDir::toNativeSeparators(souborPrac)});
    ASSERT_TRUE(QFile::exists(souborFirmy));

    // An empty firm of the data set ("Nová firma" in Soubor, processing from January 2011),
    // its head logged in with a first password.
    int prihlaseni = 0;
    bool hesloNove = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        if (dynamic_cast<CUiUzivHesloDlg*>(modalni))
            return zvolitPrvniHeslo(modalni, QStringLiteral("Drevo-2011"), hesloNove);
        auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
        if (!login || prihlaseni > 0)
            return false;
        ++prihlaseni;
        vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Drevo"));
        psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
        psat(login, CUiKLoginDlg::kIdHeslo, QString());
        m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(44285));
    vyckat([] { return GetAppStav().GetActiveView() == 44154; });
    auto* novaFirma = dynamic_cast<CUiKFirDataFrm*>(okno()->GetViewWidget());
    ASSERT_NE(novaFirma, nullptr);
    ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(
        novaFirma, QStringLiteral("Drevo"), QStringLiteral("Dřevo Brno s.r.o."),
        QStringLiteral("87654321"), QStringLiteral("Leden"), QStringLiteral("2011"), false));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(44019));
    vyckat([&] { return hesloNove && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(hesloNove) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav()->GetFirmaNazev(), QStringLiteral("Drevo"));
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(1, 2011));

    // The firm data and then the employees imported from the export's files, each through the
    // import sheet without an archive first.
    const auto importovat = [&](int prikaz, const QString& soubor, const QString& obrazek) {
        bool zadano = false;
        m_ruce->odpoved = urednik::odpovedImportu(*m_ruce, soubor, obrazek, zadano);
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        ASSERT_NO_FATAL_FAILURE(zvolit(prikaz));
        vyckat([&] { return zadano && !QApplication::activeModalWidget(); }, 30000);
        QTest::qWait(200);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(zadano);
    };
    ASSERT_NO_FATAL_FAILURE(importovat(CZulpas40Doc::kPrikazImportFirmy, souborFirmy,
                                       QStringLiteral("prvni-rok-import-firmy")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(importovat(CZulpas40Doc::kPrikazImportDat, souborPrac,
                                       QStringLiteral("prvni-rok-import-pracovniku")));
    // Every record is taken, the children of Petr Dvořák's family (record 9) too: the log
    // names no error and no problem is reported.
    const QString logPrac = QDir(archivSlozka).filePath(QStringLiteral("EXP02_Pila_PRAC.log"));
    EXPECT_FALSE(m_ruce->zpravy.join(u'|').contains(QStringLiteral("Během importu")))
        << m_ruce->zpravy.join(u'|').toStdString();
    QFile log(logPrac);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logText = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(logText.contains(QStringLiteral(">>>Error"))) << logText.toStdString();
    EXPECT_TRUE(logText.contains(QStringLiteral("@9||1|2010|0503151231|Dvořák|Jan|")));
    EXPECT_TRUE(logText.contains(QStringLiteral("@9||1|2010|0856201236|Dvořáková|Eva|")));

    // The new firm has the two employees of January 2011 (Jana Nováková left in June), each
    // with the salary of his relation.
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    auto* seznamFirmy = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznamFirmy, nullptr);
    QStringList lide;
    for (QTreeWidgetItemIterator it(seznamFirmy); *it; ++it)
        for (int sloupec = 0; sloupec < (*it)->columnCount(); ++sloupec)
            if ((*it)->text(sloupec).contains(u' '))
                lide << (*it)->text(sloupec);
    EXPECT_EQ(lide.filter(QRegularExpression(QStringLiteral("Dvořák|Svoboda|Nováková"))).size(), 2)
        << lide.join(u'|').toStdString();
    for (const auto& [prijmeni, plat] :
         {std::pair{QStringLiteral("Dvořák"), QStringLiteral("25 000")},
          std::pair{QStringLiteral("Svoboda"), QStringLiteral("18 000")}}) {
        ASSERT_NO_FATAL_FAILURE(nacist(prijmeni));
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        EXPECT_EQ(
            urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Základní plat"), 4),
            plat)
            << prijmeni.toStdString();
    }

    // His children came with him (record 9): the firm taken over has them in his declaration
    // of 2010, so his settlement page of 2010 lists Jan and Eva among the reliefs.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == CUiKZuctrokFrm::kCmd; });
    auto* zuctovaniDreva = dynamic_cast<CUiKZuctrokFrm*>(okno()->GetViewWidget());
    ASSERT_NE(zuctovaniDreva, nullptr);
    EXPECT_EQ(zuctovaniDreva->GetRok(), 2010);
    for (const auto& [slot, jmeno] : {std::pair{0, QStringLiteral("Jan Dvořák")},
                                      std::pair{1, QStringLiteral("Eva Dvořáková")}}) {
        auto* dite = qobject_cast<QLineEdit*>(
            GetDlgItem(zuctovaniDreva, CUiKZuctrokFrm::kIdUlevy[size_t(slot)][1]));
        ASSERT_NE(dite, nullptr) << slot;
        EXPECT_EQ(dite->text(), jmeno) << slot;
    }

    // The archive restored as a data set of its own. The clerk ends the program and starts
    // it again; in the login form "Nastavení..." lists the registered data sets, "Přidat
    // SQLite" registers "OBNOVA" with its database file, which the program makes empty. The
    // new data set has no firm, and the restore replaces the data of an open firm, so the
    // clerk makes a firm "Obnova" in it first and logs in to it.
    ASSERT_NO_FATAL_FAILURE(zvolit(57665));
    vyckat([this] { return !okno()->isVisible(); }, 5000);
    ASSERT_FALSE(okno()->isVisible());
    m_instance.reset();
    const QString obnovaDb = m_folder.file(QStringLiteral("obnova/zulpas.db"));
    // The windows in the order the clerk meets them; a window met out of turn waits.
    enum class Krok
    {
        Nastaveni,
        Pridat,
        Registrace,
        Zavrit,
        NovaFirma,
        Prihlaseni,
        Hotovo
    };
    Krok krok = Krok::Nastaveni;
    bool hesloObnovy = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (dynamic_cast<CUiUzivHesloDlg*>(w))
            return zvolitPrvniHeslo(w, QStringLiteral("Obnova-2011"), hesloObnovy);
        auto* login = dynamic_cast<CUiKLoginDlg*>(w);
        auto* sady = dynamic_cast<CUiRegDataList*>(w);
        auto* registrace = dynamic_cast<CUiKRegdataDlg*>(w);
        if (!login && !sady && !registrace)
            return false;
        switch (krok) {
        case Krok::Nastaveni:
            if (login) {
                krok = Krok::Pridat;
                m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdNastaveni));
            }
            break;
        case Krok::Pridat:
            if (sady) {
                krok = Krok::Registrace;
                m_ruce->stisknout(tlacitko(sady, CUiRegDataList::kIdPridatDesktop));
            }
            break;
        case Krok::Registrace:
            if (registrace) {
                krok = Krok::Zavrit;
                psat(registrace, CUiKRegdataDlg::kIdNazev, QStringLiteral("OBNOVA"));
                psat(registrace, CUiKRegdataDlg::kIdSoubor, obnovaDb);
                m_ruce->stisknout(tlacitko(registrace, CUiXKontrolaDlg::kIdOk));
            }
            break;
        case Krok::Zavrit:
            if (sady) {
                krok = Krok::NovaFirma;
                m_ruce->stisknout(tlacitko(sady, CUiRegDataList::kIdZavrit));
            }
            break;
        case Krok::NovaFirma:
            if (login) {
                // The form lists the data sets again once the list's window has closed; a
                // hand quicker than that waits for "OBNOVA" to appear.
                auto* nabidka =
                    qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdDataSada));
                if (!nabidka ||
                    nabidka->findText(QStringLiteral("OBNOVA"), Qt::MatchStartsWith) < 0)
                    return true;
                krok = Krok::Prihlaseni;
                vybrat(login, CUiKLoginDlg::kIdDataSada, QStringLiteral("OBNOVA"));
                EXPECT_EQ(
                    qobject_cast<QComboBox*>(GetDlgItem(login, CUiKLoginDlg::kIdFirma))->count(),
                    0);
                m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdNovaFirma));
            }
            break;
        case Krok::Prihlaseni:
            if (login) {
                krok = Krok::Hotovo;
                vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Obnova"));
                psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
                psat(login, CUiKLoginDlg::kIdHeslo, QString());
                m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
            }
            break;
        case Krok::Hotovo:
            return false;
        }
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(spustit());
    vyckat([] { return GetAppStav().GetActiveView() == 44154; });
    ASSERT_EQ(krok, Krok::Prihlaseni);
    ASSERT_TRUE(QFile::exists(obnovaDb));
    auto* firmaObnovy = dynamic_cast<CUiKFirDataFrm*>(okno()->GetViewWidget());
    ASSERT_NE(firmaObnovy, nullptr);
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(vyplnitNovouFirmu(
        firmaObnovy, QStringLiteral("Obnova"), QStringLiteral("Obnova Brno s.r.o."),
        QStringLiteral("11223344"), QStringLiteral("Leden"), QStringLiteral("2011"), false));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(44019));
    vyckat([&] { return hesloObnovy && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(hesloObnovy) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav()->GetFirmaNazev(), QStringLiteral("Obnova"));

    // The archive of January 2011 restored over it: the firm "Pila" with its year, read
    // as in the first data set.
    bool znovuPrihlasen = false;
    ASSERT_NO_FATAL_FAILURE(obnovit(archiv, [&](QWidget* w) {
        auto* login = dynamic_cast<CUiKLoginDlg*>(w);
        if (!login || znovuPrihlasen)
            return false;
        znovuPrihlasen = true;
        vybrat(login, CUiKLoginDlg::kIdFirma, QStringLiteral("Pila"));
        psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
        psat(login, CUiKLoginDlg::kIdHeslo, QStringLiteral("Pila-2010"));
        m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
        return true;
    }));
    // The restore keeps the login: the restored data know the firm and its head.
    EXPECT_FALSE(znovuPrihlasen);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(CBoCasovyStav::GetCasovyStav()->GetFirmaNazev(), QStringLiteral("Pila"));
    EXPECT_EQ(CBoCasovyStav::GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_EQ(urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Základní plat"), 4),
              QStringLiteral("25 000"));
    const QString vObnove =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-v-obnove.PDF")).join(u'\n');
    obsahuje(vObnove, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "new data set");
    // December's figures in the new data set as in the first.
    EXPECT_TRUE(vObnove.contains(prosinec)) << vObnove.toStdString();
    obsahuje(vObnove, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "new data set");
    // The restore went into the new data set's database alone (which the program holds
    // alone while it runs): the first data set still holds the firm made after the archive.
    ASSERT_NE(CZulpas40Doc::GetDoc()->GetRegData(), nullptr);
    EXPECT_EQ(CZulpas40Doc::GetDoc()->GetRegData()->GetDatabaseName(), obnovaDb);
    const QString firmy =
        QStringLiteral("SELECT group_concat(firnazev, ',') FROM (SELECT firnazev FROM FIRMA "
                       "ORDER BY firnazev)");
    EXPECT_EQ(SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_DEMO")))
                  .value(firmy)
                  .toString(),
              QStringLiteral("Drevo,Pila"));
}

} // namespace prvni_rok
