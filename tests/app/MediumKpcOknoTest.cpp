// The bank's clearing medium ("ČNB (KPC soubor)") of the new firm "Pila" defined in its form and
// written from "Výběr sestav" in the running program: the day the clerk hands the medium to the
// bank, which the secret-part dialog shows and the file's header carries.

#include "PrvniRokFixture.h"
#include "SrazkaVstup.h"
#include "forms/CUiKZpvyplFrm.h"
#include "support/ModalAnswers.h"
#include "ui/CUiExpCNBTajCast.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace prvni_rok {
namespace {

// "automaticky vytvořit při měsíčním zúčtování" of the report parameters' common page.
constexpr int kIdAutomatickyMesicni = 6178;

const Osoba kDvorakKpc{QStringLiteral("750410/1231"),
                       QStringLiteral("1"),
                       QStringLiteral("Dvořák"),
                       QStringLiteral("Petr"),
                       {},
                       false,
                       QString()};

class MediumKpcOknoTest : public PrvniRokTest
{
protected:
    // "Číselníky" → "Platební média", Insert, the layout "ČNB (KPC soubor)": name KPC, files
    // PILAd.<pripona> in the folder "kpc", currency CZK, client Pila, branch 0710, assigned
    // code 123; the hand-over day as the form offers it, "V den vyúčtování".
    void definovatKpc(const QString& slozka, const QString& pripona = QStringLiteral("KPC"))
    {
        CUiKPmediaFrm* formular = nullptr;
        ASSERT_NO_FATAL_FAILURE(formular = noveMedium(QStringLiteral("ČNB (KPC soubor)")));
        ASSERT_NE(formular, nullptr);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("KPC"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, pripona);
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("123"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("PILAd"));
        ASSERT_NO_FATAL_FAILURE(slozkaMedia(formular, slozka));
        ASSERT_NO_FATAL_FAILURE(ulozitMedium());
    }

    // "Číselníky" → "Platební média", Insert, the layout "ČNB (PLA soubor - formát FS2)": name
    // PLA, client code PILA (the first text of the file name), the name's stem PLAT01, files
    // .PLA in the folder `slozka`, currency CZK.
    void definovatFs2(const QString& slozka)
    {
        CUiKPmediaFrm* formular = nullptr;
        ASSERT_NO_FATAL_FAILURE(formular =
                                    noveMedium(QStringLiteral("ČNB (PLA soubor - formát FS2)")));
        ASSERT_NE(formular, nullptr);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("PLA"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("PLA"));
        psat(formular, CUiKPmediaFrm::kIdSoubTxt1, QStringLiteral("PILA"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("PLAT01"));
        ASSERT_NO_FATAL_FAILURE(slozkaMedia(formular, slozka));
        ASSERT_NO_FATAL_FAILURE(ulozitMedium());
    }

    // "Číselníky" → "Platební média", Insert, the layout "MULTI-CASH": name MC, files MC.TXT in
    // the folder `slozka`, currency CZK, fields separated by ";", and a body line of the clerk's
    // fields, each added with "Detail": the payee's account as typed in 17 places filled with
    // blanks on the right, his bank in 4 and the variable symbol in 10 and the constant symbol
    // in 4 places filled with zeros on the left, the amount in 15 places filled with blanks on
    // the left, and the name in no fixed width, which ends the line.
    void definovatMultiCash(const QString& slozka)
    {
        CUiKPmediaFrm* formular = nullptr;
        ASSERT_NO_FATAL_FAILURE(formular = noveMedium(QStringLiteral("MULTI-CASH")));
        ASSERT_NE(formular, nullptr);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("MC"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("TXT"));
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("MC"));
        ASSERT_NO_FATAL_FAILURE(
            vybrat(formular, CBoKPmediaWiz::kIdOddelovac, QStringLiteral("  ;")));
        ASSERT_NO_FATAL_FAILURE(slozkaMedia(formular, slozka));
        const struct
        {
            QString navesti, delka, zarovnani;
            bool konec;
        } kPole[] = {
            {QStringLiteral("Příjemce - zadaný účet"), QStringLiteral("17"),
             QStringLiteral("Mezery vpravo"), false},
            {QStringLiteral("Příjemce - číslo banky"), QStringLiteral("4"),
             QStringLiteral("Nuly vlevo"), false},
            {QStringLiteral("Příjemce - var.  symbol"), QStringLiteral("10"),
             QStringLiteral("Nuly vlevo"), false},
            {QStringLiteral("Příjemce - konst. symbol"), QStringLiteral("4"),
             QStringLiteral("Nuly vlevo"), false},
            {QStringLiteral("Částka"), QStringLiteral("15"), QStringLiteral("Mezery vlevo"), false},
            {QStringLiteral("Příjmení, jméno"), QStringLiteral("30"), QString(), true},
        };
        for (const auto& p : kPole) {
            SCOPED_TRACE(p.navesti.toStdString());
            int dialogu = 0;
            m_ruce->odpoved = [&](QWidget* w) {
                auto* dialog = dynamic_cast<CUiKVetnapolozkaDlg*>(w);
                if (!dialog || dialogu > 0)
                    return false;
                ++dialogu;
                vybrat(dialog, CBoKVetnapolozkaWiz::kIdNavesti, p.navesti);
                psat(dialog, CBoKVetnapolozkaWiz::kIdDelka, p.delka);
                // A new field has a fixed width: the name's is unticked.
                const auto zaskrtnout = [&](int id) {
                    QAbstractButton* box = tlacitko(dialog, id);
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                };
                if (p.zarovnani.isEmpty())
                    zaskrtnout(CBoKVetnapolozkaWiz::kIdPevnaDelka);
                else
                    vybrat(dialog, CBoKVetnapolozkaWiz::kIdZarovnaniExportu, p.zarovnani);
                if (p.konec)
                    zaskrtnout(CBoKVetnapolozkaWiz::kIdCrLf);
                psat(dialog, CBoKVetnapolozkaWiz::kIdNadpis, p.delka);
                m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
                return true;
            };
            QApplication::setActiveWindow(okno());
            QTest::mouseClick(tlacitko(formular, CUiKPmediaFrm::kIdDetail), Qt::LeftButton);
            vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
            m_ruce->odpoved = nullptr;
            ASSERT_EQ(dialogu, 1) << m_ruce->zpravy.join(u'|').toStdString();
        }
        EXPECT_EQ(formular->GetSeznam()->topLevelItemCount(), 6);
        // "Návrat" before the code the bank gave the firm is typed: the form names it, and the
        // clerk keeps the form to type it.
        QStringList otazky;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(QMessageBox::No))
                return false;
            otazky << box->text();
            m_ruce->stisknout(box->button(QMessageBox::No));
            return true;
        };
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44245));
        vyckat([&] { return otazky.size() == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(otazky.size(), 1);
        EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral(
                                      "Údaj je nutné zadat: Pevná část bezpečnostního kódu")});
        ASSERT_EQ(okno()->GetViewWidget(), formular);
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K77"));
        ASSERT_NO_FATAL_FAILURE(ulozitMedium());
    }

    // The firm with Dvořák's January salary of 25 000, the medium `definovat` defines, the
    // month's payment orders and, with `vytvoritMedium`, the medium's entry of "Platební média"
    // created.
    void pripravit(const std::function<void()>& definovat, bool vytvoritMedium = true)
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorakKpc, false));
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                             QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                             QStringLiteral("25000")));
        ASSERT_NO_FATAL_FAILURE(definovat());
        ASSERT_NO_FATAL_FAILURE(vytvorit(kFormulare, 10));
        ASSERT_NO_FATAL_FAILURE(ukazat(kPlatebniMedia));
        auto* media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        ASSERT_NE(media, nullptr);
        const std::vector<quint16> kody = media->GetKodyRadku();
        ASSERT_EQ(kody.size(), 1u);
        m_kod = kody.front();
        if (vytvoritMedium) {
            ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, m_kod));
        }
    }
    // Dvořák's card as the clerk fills it. On "Způsob výplaty" his pay goes to his account
    // 35-1234567899 at bank 0300 (the prefix: 3 x 2 + 5 x 1 = 11; the number: 1 x 6 + 2 x 3 +
    // 3 x 7 + 4 x 9 + 5 x 10 + 6 x 5 + 7 x 8 + 8 x 4 + 9 x 2 + 9 x 1 = 264 = 24 x 11). On his
    // deduction list a fixed 3 000 of his pay ("Srážka k výplatě", 5097) goes to his second
    // account 123 at bank 2010 (1 x 4 + 2 x 2 + 3 x 1 = 11), and 1 000 (5002) to his creditor's
    // account 2000145399 at bank 0100 (121 = 11 x 11) with the variable symbol 7501041231 and
    // the constant symbol 558.
    void zadatUcty()
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(CUiKZpvyplFrm::kCmd));
        QWidget* stranka = okno()->GetViewWidget();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(stranka, CUiKZpvyplFrm::kIdZpusob, QStringLiteral("Na bankovní účet")));
        psat(stranka, CUiKZpvyplFrm::kIdUcet, QStringLiteral("35-1234567899"));
        psat(stranka, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0300"));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44134));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        auto* srazky = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(srazky, nullptr);
        using Pole = QList<std::pair<int, QString>>;
        const struct
        {
            const char* kod;
            const char* castka;
            Pole pole;
        } kSrazky[] = {
            {"5097",
             "3000",
             {{CUiKSrazkaCilPpg::kIdUcet, QStringLiteral("123")},
              {CUiKSrazkaCilPpg::kIdUstav, QStringLiteral("2010")}}},
            {"5002",
             "1000",
             {{CUiKSrazkaCilPpg::kIdUcet, QStringLiteral("2000145399")},
              {CUiKSrazkaCilPpg::kIdUstav, QStringLiteral("0100")},
              {CUiKSrazkaCilPpg::kIdVarSymb, QStringLiteral("7501041231")},
              {CUiKSrazkaCilPpg::kIdKonSymb, QStringLiteral("558")}}},
        };
        for (const auto& s : kSrazky) {
            SCOPED_TRACE(s.kod);
            m_ruce->zpravy.clear();
            EXPECT_TRUE(
                vlozitKodem(*m_ruce, okno(), srazky, QString::fromLatin1(s.kod), [&](QWidget* w) {
                    CUiKSrazkaPsh* arch =
                        urednik::vyplnitSrazku(w, QString::fromLatin1(s.castka),
                                               QStringLiteral("Na bankovní účet"), s.pole);
                    if (arch)
                        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
                    return arch != nullptr;
                }));
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        }
    }
    void pripravitMedium(const QString& slozka, const QString& pripona = QStringLiteral("KPC"),
                         bool vytvoritMedium = true)
    {
        pripravit([&] { definovatKpc(slozka, pripona); }, vytvoritMedium);
    }

    // "Export" of the medium's entry: the file name the clerk types in the export settings
    // (none: the one offered), the secret part 4567; the message shown at the end.
    QString exportovatKpc(const QString& nazev = {}, const QString& adresar = {})
    {
        auto* media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
        EXPECT_NE(media, nullptr);
        if (!media)
            return {};
        urednik::kliknoutSestavu(media, m_kod);
        bool nastaveno = false;
        bool tajna = false;
        QString hlaseni;
        m_den.clear();
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* dialog = qobject_cast<CUiExportTiskDlg*>(w); dialog && !nastaveno) {
                nastaveno = true;
                for (const auto& [id, text] : {std::pair{CUiExportTiskDlg::kIdcSoubor, nazev},
                                               std::pair{CUiExportTiskDlg::kIdcAdresar, adresar}}) {
                    if (text.isEmpty())
                        continue;
                    auto* pole = dialog->findChild<QLineEdit*>(QString::number(id));
                    if (!pole)
                        return false;
                    pole->setFocus();
                    pole->selectAll();
                    PsatZnaky(pole, text);
                }
                m_ruce->stisknout(
                    dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)));
                return true;
            }
            if (auto* dialog = qobject_cast<CUiExpCNBTajCast*>(w); dialog && !tajna) {
                auto* datum =
                    dialog->findChild<QLineEdit*>(QString::number(CUiExpCNBTajCast::kIdcDatum));
                auto* cast =
                    dialog->findChild<QLineEdit*>(QString::number(CUiExpCNBTajCast::kIdcTajnaCast));
                if (!datum || !cast)
                    return false;
                tajna = true;
                m_den = datum->text();
                cast->setFocus();
                QTest::keyClicks(cast, QStringLiteral("4567"));
                m_ruce->stisknout(dialog->findChild<QPushButton*>(QStringLiteral("1")));
                return true;
            }
            // The message is there as the export ends, over a window that takes input again,
            // and one click on its OK closes it.
            if (auto* zprava = qobject_cast<CUiMsgFileDlg*>(w)) {
                if (hlaseni.isEmpty()) {
                    hlaseni = zprava->GetText();
                    m_zpravaPovolena = zprava->isEnabled() && okno()->isEnabled();
                    m_ruce->stisknout(qobject_cast<QAbstractButton*>(GetDlgItem(zprava, 1)));
                } else {
                    ++m_kliknutiNavic;
                    m_ruce->pozdeji([zprava = QPointer<QWidget>(zprava)] {
                        if (zprava)
                            zprava->close();
                    });
                }
                return true;
            }
            return false;
        };
        m_zpravaPovolena = false;
        m_kliknutiNavic = 0;
        m_ruce->zpravy.clear();
        zvolit(CUiVSestavView::kCmdExport);
        vyckat(
            [&] {
                return (!hlaseni.isEmpty() || !m_ruce->zpravy.isEmpty()) &&
                       !QApplication::activeModalWidget();
            },
            20000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(nastaveno) << m_ruce->zpravy.join(u'|').toStdString();
        return hlaseni.isEmpty() ? m_ruce->zpravy.join(u'|') : hlaseni;
    }

    static QByteArray obsah(const QString& cesta)
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    quint16 m_kod = 0;
    QString m_den;
    bool m_zpravaPovolena = false;
    int m_kliknutiNavic = 0;
};

// The new firm pays out on the 10th of the following month, so January 2010 is paid out on
// Wednesday 10 February 2010, a working day; the medium handed over "V den vyúčtování" is
// handed over that day, whenever the report's data were made and the file written. The
// secret-part dialog shows it and the header UHL1 carries it as 100210, before the client
// "Pila" in 20 places. The message that the medium is written shows as the export ends, and
// the clerk's click on its OK closes it.
TEST_F(MediumKpcOknoTest, TheHeaderAndTheSecretPartDialogCarryThePayOutDay)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravitMedium(slozka));
    const QString hlaseni = exportovatKpc();
    ASSERT_FALSE(hlaseni.isEmpty());
    EXPECT_EQ(QString(m_den).remove(u' '), QStringLiteral("10.2.2010"));
    // The message of the written medium took the clerk's first click.
    EXPECT_TRUE(m_zpravaPovolena);
    EXPECT_EQ(m_kliknutiNavic, 0);
    EXPECT_TRUE(okno()->isEnabled());

    EXPECT_TRUE(obsah(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")))
                    .startsWith("UHL1100210Pila                "))
        << hlaseni.toStdString();
    // The cover sheet beside it names the same day.
    EXPECT_TRUE(obsah(QDir(slozka).filePath(QStringLiteral("PILAp.PRU")))
                    .contains("                   10.02.2010\r\n"));
}

// The medium's extension typed in lower case, then other names typed in the export settings:
// each run writes the data file under the name the clerk gave it and the cover sheet beside it
// under a name of its own, and the files of the earlier runs stay as they were written.
TEST_F(MediumKpcOknoTest, TheCoverSheetNeverTakesTheNameOfTheDataFile)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravitMedium(slozka, QStringLiteral("kpc")));
    const struct
    {
        QString napsano;
        QString data;
        QString pruvodka;
    } pripady[] = {
        {QString(), QStringLiteral("PILAd.kpc"), QStringLiteral("PILAp.pru")},
        {QStringLiteral("duben2.KPC"), QStringLiteral("duben2.KPC"), QStringLiteral("duben2.PRU")},
        {QStringLiteral("duben2.txt"), QStringLiteral("duben2.txt"), QStringLiteral("duben2.PRU")},
        {QStringLiteral("duben3.PRU"), QStringLiteral("duben3.PRU"),
         QStringLiteral("duben3.PRU.PRU")},
    };
    QStringList zapsane;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.napsano.toStdString());
        const QString hlaseni = exportovatKpc(p.napsano);
        EXPECT_TRUE(hlaseni.contains(p.data)) << hlaseni.toStdString();
        zapsane << p.data << p.pruvodka;
        for (qsizetype i = 0; i < zapsane.size(); i += 2) {
            EXPECT_TRUE(obsah(QDir(slozka).filePath(zapsane[i])).startsWith("UHL1100210Pila"))
                << zapsane[i].toStdString();
            EXPECT_TRUE(obsah(QDir(slozka).filePath(zapsane[i + 1])).contains("KE KOMPATIBILN"))
                << zapsane[i + 1].toStdString();
        }
    }
}

// A medium kept in the data set's own folder, and the clerk types the data set's file name in
// the export settings: the bank file would replace the database the program works in, and all
// the firm's data with it. The export writes nothing and says which file it may not replace;
// the database is the same file, and the next export under the offered name is written.
TEST_F(MediumKpcOknoTest, TheOpenDataSetIsNeverReplacedByTheBankFile)
{
    ASSERT_NO_FATAL_FAILURE(pripravitMedium(slozkaSady()));
    const QString databaze = QDir(slozkaSady()).filePath(QStringLiteral("zulpas.db"));
    ASSERT_TRUE(obsah(databaze).startsWith(QByteArray("SQLite format 3", 16)));
    const QString hlaseni = exportovatKpc(QStringLiteral("zulpas.db"));
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("Soubor ") + databaze +
                                 QStringLiteral(" je databáze otevřené datové sady")))
        << hlaseni.toStdString();
    EXPECT_TRUE(obsah(databaze).startsWith(QByteArray("SQLite format 3", 16)));
    EXPECT_FALSE(QFile::exists(QDir(slozkaSady()).filePath(QStringLiteral("zulpas.PRU"))));

    const QString dalsi = exportovatKpc();
    EXPECT_TRUE(obsah(QDir(slozkaSady()).filePath(QStringLiteral("PILAd.KPC")))
                    .startsWith("UHL1100210Pila"))
        << dalsi.toStdString();
}

// The medium's row of "Platební média" is made at the monthly pay-out ("Parametry...",
// "automaticky vytvořit při měsíčním zúčtování", ticked for a new medium): the clerk does not
// create the entry in January; January's pay-out makes its data for January, and after it, in
// February, the clerk exports the paid month's bank file from the same row without creating it
// again: its header carries January's pay-out day, 10 February 2010 (100210), not February's.
TEST_F(MediumKpcOknoTest, ThePaidMonthsBankFileIsExportedAfterThePayOut)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravitMedium(slozka, QStringLiteral("KPC"), false));
    auto* media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(media, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(media, m_kod));
    ModalAnswers odpovedi(20000);
    odpovedi.then([](QWidget* w) {
        auto* automaticky = qobject_cast<QCheckBox*>(GetDlgItem(w, kIdAutomatickyMesicni));
        auto* zalozky = w->findChild<QTabWidget*>();
        for (int i = 0;
             zalozky && i < zalozky->count() && !(automaticky && automaticky->isVisible()); ++i) {
            QTabBar* lista = zalozky->tabBar();
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
            automaticky = qobject_cast<QCheckBox*>(GetDlgItem(w, kIdAutomatickyMesicni));
        }
        ASSERT_NE(automaticky, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(automaticky->isChecked());
        auto* tlacitka = w->findChild<QDialogButtonBox*>();
        ASSERT_NE(tlacitka, nullptr);
        QTest::mouseClick(tlacitka->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(media->OnCommand(CUiVSestavView::kCmdParametry));
    EXPECT_TRUE(odpovedi.allGiven());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(ukazat(kPlatebniMedia));
    const QString hlaseni = exportovatKpc();
    EXPECT_EQ(QString(m_den).remove(u' '), QStringLiteral("10.2.2010")) << hlaseni.toStdString();
    EXPECT_TRUE(obsah(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")))
                    .startsWith("UHL1100210Pila                "))
        << hlaseni.toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // Created again in February, the entry is February's, paid out on 10 March 2010; its export
    // warns of the open month and says where the paid month's file comes from.
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, m_kod));
    exportovatKpc(QStringLiteral("unor.KPC"));
    EXPECT_TRUE(obsah(QDir(slozka).filePath(QStringLiteral("unor.KPC"))).startsWith("UHL1100310"));
    const QString zpravy = m_ruce->zpravy.join(u'|');
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Bankovní soubor už vyplaceného měsíce")))
        << zpravy.toStdString();
}

// A medium of the configurable layout ("GEMINI") stored without a body line: its payments
// would reach no record of the file, so the export writes none and says what the medium lacks,
// where before it wrote an empty file and reported it written.
TEST_F(MediumKpcOknoTest, AMediumWithoutBodyLinesWritesNoFileAndSaysWhatIsMissing)
{
    ASSERT_NO_FATAL_FAILURE(pripravit([this] { definovatMedium(false); }));
    const QString hlaseni = exportovatKpc();
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("nemá žádné větné položky")))
        << hlaseni.toStdString();
    // Three payments: the tax advance, the social and the health premiums to their offices.
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("Platební médium nebylo vytvořeno")))
        << hlaseni.toStdString();
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("(3)"))) << hlaseni.toStdString();
    EXPECT_FALSE(QFile::exists(m_folder.file(QStringLiteral("banka/PILA.TXT"))));
}

// The clerk's accounts and symbols of Dvořák's card (`zadatUcty`) in the bank's clearing file.
// January 2010 by hand (he has not signed the declaration: no relief): social 6.5 % of 25 000 =
// 1 625, health 13.5 % = 3 375 of which his third 1 125; the tax base 25 000 x 1.34 = 33 500,
// 15 % = 5 025; net 25 000 - 1 625 - 1 125 - 5 025 = 17 225, less the two deductions 3 000 and
// 1 000: 13 225 to his account. The firm's orders: the tax 5 025, social 1 625 + 25 % of 25 000
// = 7 875, health 3 375. All six orders 13 225 + 3 000 + 1 000 + 5 025 + 7 875 + 3 375 =
// 33 500. Each order's record is the payee's account, the amount in hundredths, the variable
// symbol (at least one place), the bank code and the constant symbol in four places each.
TEST_F(MediumKpcOknoTest, TheClerksAccountsAndSymbolsReachTheClearingFile)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(zadatUcty());
        ASSERT_NO_FATAL_FAILURE(definovatKpc(slozka));
    }));
    const QString hlaseni = exportovatKpc();
    const QByteArray data = obsah(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")));
    ASSERT_FALSE(data.isEmpty()) << hlaseni.toStdString();
    const QList<QByteArray> radky = data.split('\n');
    ASSERT_TRUE(data.endsWith("\r\n"));
    // The header: the pay-out day, the client, the firm's account 19-2000145399 without its
    // prefix, ...; the accounting file of the branch 0710 at the firm's bank 0710.
    ASSERT_GE(radky.size(), 3);
    EXPECT_TRUE(radky[0].startsWith("UHL1100210Pila                2000145399")) << radky[0].data();
    EXPECT_TRUE(radky[1].startsWith("1 1501 ") && radky[1].endsWith("0710 0710\r"))
        << radky[1].data();
    QList<QByteArray> polozky;
    qint64 celkem = 0;
    for (qsizetype i = 2; i < radky.size(); ++i) {
        if (!radky[i].startsWith("2 "))
            continue;
        // A group: its total is the sum of its orders' amounts.
        const QList<QByteArray> skupina = radky[i].chopped(1).split(' ');
        ASSERT_EQ(skupina.size(), 4) << radky[i].data();
        qint64 soucet = 0;
        qsizetype j = i + 1;
        for (; j < radky.size() && !radky[j].startsWith("3 +"); ++j) {
            polozky << radky[j].chopped(1);
            soucet += radky[j].split(' ').value(1).toLongLong();
        }
        EXPECT_EQ(skupina[2].toLongLong(), soucet) << radky[i].data();
        celkem += soucet;
        i = j;
    }
    EXPECT_EQ(celkem, 3350000);
    for (const QByteArray& ocekavana :
         {QByteArray("35-1234567899 1322500   03000000"), QByteArray("123 300000   20100000"),
          QByteArray("2000145399 100000 7501041231 01000558")})
        EXPECT_TRUE(polozky.contains(ocekavana)) << ocekavana.data() << " in\n"
                                                 << QByteArray(data).replace('\r', "").data();
    ASSERT_EQ(polozky.size(), 6) << data.data();
    for (const char* castka : {" 502500 ", " 787500 ", " 337500 "})
        EXPECT_EQ(std::count_if(polozky.begin(), polozky.end(),
                                [&](const QByteArray& p) { return p.contains(castka); }),
                  1)
            << castka;
    EXPECT_TRUE(radky.value(radky.size() - 2).startsWith("5 +"));

    // The cover sheet in the Windows code page: its title, the accounting file's row of six
    // orders, and the medium's total 33 500,00.
    const QByteArray pruvodka = obsah(QDir(slozka).filePath(QStringLiteral("PILAp.PRU")));
    EXPECT_TRUE(pruvodka.startsWith("PR\xD9VODKA KE KOMPATIBILN\xCDMU M\xC9"
                                    "DIU\r\n"))
        << pruvodka.data();
    EXPECT_TRUE(pruvodka.contains("071              006"));
    const QByteArray soucet = QByteArray("Celkem za kompatibiln\xED m\xE9"
                                         "dium") +
                              QByteArray(32, ' ') + QByteArray("0000000000033500,00 \r\n");
    EXPECT_TRUE(pruvodka.contains(soucet)) << pruvodka.data();
}

// Two ordinary enforcement orders with the creditors' accounts, typed on Dvořák's deduction
// list against their order of delivery: at most 5 000 a month of 20 000 in all, ordered on
// 1.12.2009, to 1230 at bank 0800 (1 x 8 + 2 x 4 + 3 x 2 = 22 = 2 x 11) with the variable
// symbol 222; then at most 5 000 of 5 000, ordered earlier, on 1.11.2009, to 2000145399 at
// 0100 with 111. January 2010: his net 17 225 (the working above), protected two thirds of
// 7 724, 5 149.33, up to 5 150; 17 225 - 5 150 = 12 075, of which 12 075 - 7 724 = 4 351 lies
// above the limit and is taken whole, with the first third of 7 722, 2 574: 6 925 in all. His
// pay is paid in cash; the firm's orders as above, 5 025 + 7 875 + 3 375 = 16 275.
class ExekuceKpcTest : public MediumKpcOknoTest
{
protected:
    // An ordinary order of at most 5 000 a month typed on the deduction list shown.
    void exekuce(const QString& celkem, const QString& datum, const QString& ucet,
                 const QString& ustav, const QString& symbol)
    {
        auto* srazky = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(srazky, nullptr);
        m_ruce->zpravy.clear();
        EXPECT_TRUE(
            urednik::vlozitKodem(*m_ruce, okno(), srazky, QStringLiteral("5001"), [&](QWidget* w) {
                auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
                if (!arch)
                    return false;
                QWidget* prvni = arch->GetTabs()->currentWidget();
                vybrat(prvni, CBoKSrazkaWiz::kIdDruh, QStringLiteral("Srážka ostatní"));
                vybrat(prvni, CBoKSrazkaWiz::kIdTrida, QStringLiteral("Výše maximální částky"));
                psat(prvni, CUiKSrazkaSrPpg::kIdCelkem, celkem);
                psat(prvni, 4163, datum); // "Datum pořadí:"
                urednik::vyplnitSrazku(w, QStringLiteral("5000"),
                                       QStringLiteral("Na bankovní účet"),
                                       {{CUiKSrazkaCilPpg::kIdUcet, ucet},
                                        {CUiKSrazkaCilPpg::kIdUstav, ustav},
                                        {CUiKSrazkaCilPpg::kIdVarSymb, symbol}});
                m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    void dveExekuce()
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44134));
        ASSERT_NO_FATAL_FAILURE(exekuce(QStringLiteral("20000"), QStringLiteral("1.12.2009"),
                                        QStringLiteral("1230"), QStringLiteral("0800"),
                                        QStringLiteral("222")));
        ASSERT_NO_FATAL_FAILURE(exekuce(QStringLiteral("5000"), QStringLiteral("1.11.2009"),
                                        QStringLiteral("2000145399"), QStringLiteral("0100"),
                                        QStringLiteral("111")));
    }
    // The orders of the exported clearing file, each line without its end, and their total in
    // hundredths.
    QList<QByteArray> prikazy(const QString& slozka, qint64& celkem)
    {
        const QString hlaseni = exportovatKpc();
        const QByteArray data = obsah(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")));
        EXPECT_FALSE(data.isEmpty()) << hlaseni.toStdString();
        QList<QByteArray> polozky;
        celkem = 0;
        for (const QByteArray& radek : data.split('\n')) {
            if (radek.startsWith("UHL1") || radek.size() < 2 || radek.at(1) == ' ')
                continue;
            polozky << radek.chopped(1);
            celkem += radek.split(' ').value(1).toLongLong();
        }
        return polozky;
    }
};

// The earlier order takes its 5 000, the later one the 1 925 left. All five orders 5 000 +
// 1 925 + 16 275 = 23 200.
TEST_F(ExekuceKpcTest, TwoCreditorsOfEnforcementOrdersGetTheirSharesInTheClearingFile)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(dveExekuce());
        ASSERT_NO_FATAL_FAILURE(definovatKpc(slozka));
    }));
    qint64 celkem = 0;
    const QList<QByteArray> polozky = prikazy(slozka, celkem);
    for (const QByteArray& ocekavana :
         {QByteArray("2000145399 500000 111 01000000"), QByteArray("1230 192500 222 08000000")})
        EXPECT_TRUE(polozky.contains(ocekavana)) << ocekavana.data() << " in\n"
                                                 << polozky.join('\n').data();
    EXPECT_EQ(polozky.size(), 5);
    EXPECT_EQ(celkem, 2320000);
}

// The clerk deletes the later order (the first row, to 1230/0800) and types a third one, at
// most 5 000 of 1 000, ordered earliest, on 1.10.2009, to 123 at bank 2010 with 333. The new
// order takes its 1 000, the one left its 5 000, each to its own creditor: 6 000 of the 6 925
// that could be seized; the orders 1 000 + 5 000 + 16 275 = 22 275.
TEST_F(ExekuceKpcTest, AnOrderDeletedAndAnotherTypedKeepEachCreditorsAccount)
{
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(dveExekuce());
        auto* srazky = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(srazky, QStringLiteral("1230/0800")));
        m_ruce->zpravy.clear();
        srazky->setFocus();
        QTest::keyClick(srazky, Qt::Key_Delete);
        vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
        EXPECT_EQ(m_ruce->zpravy,
                  QStringList{QStringLiteral("Opravdu si přejete záznam/položku smazat?")});
        ASSERT_NO_FATAL_FAILURE(exekuce(QStringLiteral("1000"), QStringLiteral("1.10.2009"),
                                        QStringLiteral("123"), QStringLiteral("2010"),
                                        QStringLiteral("333")));
        const QStringList zbyva = urednik::radky(srazky);
        EXPECT_FALSE(zbyva.join(u'\n').contains(QStringLiteral("1230/0800")))
            << zbyva.join(u'\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(definovatKpc(slozka));
    }));
    qint64 celkem = 0;
    const QList<QByteArray> polozky = prikazy(slozka, celkem);
    for (const QByteArray& ocekavana :
         {QByteArray("2000145399 500000 111 01000000"), QByteArray("123 100000 333 20100000")})
        EXPECT_TRUE(polozky.contains(ocekavana)) << ocekavana.data() << " in\n"
                                                 << polozky.join('\n').data();
    EXPECT_EQ(polozky.size(), 5);
    EXPECT_EQ(celkem, 2227500);
}

// The same month in the national bank's FS2 file: the header of the client PILA, the day handed
// over (the pay-out day 10 February 2010) and the digits of the stem; one block of the six
// orders, each as the payer's and the payee's account, the payee's bank in four places, the
// amount in hundredths, the currency, the due day, the variable symbol, the constant symbol in
// four places and the specific symbol; the block's count and total 33 500,00 (the working
// above), and the closing record of one block.
TEST_F(MediumKpcOknoTest, TheClerksAccountsAndSymbolsReachTheFs2File)
{
    const QString slozka = m_folder.file(QStringLiteral("pla"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(zadatUcty());
        ASSERT_NO_FATAL_FAILURE(definovatFs2(slozka));
    }));
    const QString hlaseni = exportovatKpc();
    const QStringList soubory = QDir(slozka).entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1) << soubory.join(u',').toStdString() << hlaseni.toStdString();
    const QByteArray data = obsah(QDir(slozka).filePath(soubory.front()));
    ASSERT_TRUE(data.endsWith("\r\n"));
    const QList<QByteArray> radky = data.chopped(1).split('\n');
    ASSERT_EQ(radky.size(), 10) << data.data();
    EXPECT_EQ(radky[0], "FS2~PILA~100210~01\r");
    EXPECT_EQ(radky[1], "HSO~000~U~B\r");
    for (const QByteArray& ocekavana :
         {QByteArray("POL~19-2000145399~35-1234567899~0300~1322500~CZK~100210~~0000~~~\r"),
          QByteArray("POL~19-2000145399~123~2010~300000~CZK~100210~~0000~~~\r"),
          QByteArray("POL~19-2000145399~2000145399~0100~100000~CZK~100210~7501041231~0558~~~\r")})
        EXPECT_TRUE(radky.contains(ocekavana)) << ocekavana.data() << " in\n" << data.data();
    EXPECT_EQ(radky[8], "KSO~6~3350000\r");
    EXPECT_EQ(radky[9], "KON~1\r");
    EXPECT_EQ(soubory.front(), QStringLiteral("PILAPLAT01.PLA"));
}

// Dvořák's payment page with "Na bankovní účet" and the bank 0300 but no account number. In
// the new-employee sequence "Pokračovat" names the missing account and stays on the page
// (before, it stayed without a word); typed, the sequence goes on. Outside the sequence,
// leaving the page names it too before asking whether to drop the change. An account
// 1234567890 that fails the bank's weights (1 x 6 + 2 x 3 + 3 x 7 + 4 x 9 + 5 x 10 + 6 x 5 +
// 7 x 8 + 8 x 4 + 9 x 2 + 0 x 1 = 255 = 23 x 11 + 2) is asked about, and kept, it is paid as
// typed: his net 17 225 (the working above) to 1234567890 at 0300.
TEST_F(MediumKpcOknoTest, AMissingAccountIsNamedAndAFailingOneAskedAbout)
{
    const QString ucetChybi = QStringLiteral("Údaj je nutné zadat: Číslo účtu");
    const auto naUcet = [&](const QString& ucet) {
        QWidget* stranka = okno()->GetViewWidget();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(stranka, CUiKZpvyplFrm::kIdZpusob, QStringLiteral("Na bankovní účet")));
        if (!ucet.isEmpty())
            psat(stranka, CUiKZpvyplFrm::kIdUcet, ucet);
        psat(stranka, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0300"));
    };
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(ukazat(CUiKZpvyplFrm::kCmd));
        ASSERT_NO_FATAL_FAILURE(naUcet({}));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44134));
        EXPECT_EQ(m_ruce->zpravy.size(), 2) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_TRUE(m_ruce->zpravy.value(0).startsWith(ucetChybi));
        EXPECT_TRUE(m_ruce->zpravy.value(1).startsWith(QStringLiteral("Změny na této stránce")));

        ASSERT_NO_FATAL_FAILURE(ukazat(CUiKZpvyplFrm::kCmd));
        ASSERT_NO_FATAL_FAILURE(naUcet(QStringLiteral("1234567890")));
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44134));
        EXPECT_EQ(m_ruce->zpravy,
                  QStringList{QStringLiteral("Základní část standardního čísla účtu musí "
                                             "obsahovat 2 až 10 cifer a musí být dělitelná 11 "
                                             "při vahách mocnin 2!\nPřesto ponechat?")});
        ASSERT_NO_FATAL_FAILURE(definovatKpc(slozka));
    }));
    exportovatKpc();
    EXPECT_TRUE(obsah(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")))
                    .contains("\r\n1234567890 1722500   03000000\r\n"));

    // The next employee's sequence: "Pokračovat" from the basic data to the payment page.
    ASSERT_NO_FATAL_FAILURE(zvolit(44246));
    auto* zaklad = dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
    ASSERT_NE(zaklad, nullptr);
    vyckat([zaklad] { return zaklad->isVisible(); }, 2000);
    psat(zaklad, CUiKPracovFrm::kIdRodneCislo, QStringLiteral("8555120002"));
    psat(zaklad, CUiKPracovFrm::kIdOsobniCislo, QStringLiteral("2"));
    psat(zaklad, CUiKPracovFrm::kIdPrijmeni, QStringLiteral("Nováková"));
    psat(zaklad, CUiKPracovFrm::kIdRodnePrijmeni, QStringLiteral("Nováková"));
    psat(zaklad, CUiKPracovFrm::kIdJmeno, QStringLiteral("Jana"));
    psat(zaklad, CUiKPracovFrm::kIdObec, QStringLiteral("Brno"));
    psat(zaklad, CUiKPracovFrm::kIdUlice, QStringLiteral("Lesní"));
    psat(zaklad, CUiKPracovFrm::kIdCisDom, QStringLiteral("14"));
    ASSERT_NO_FATAL_FAILURE(pokracovat(CUiKZpvyplFrm::kCmd));
    ASSERT_NO_FATAL_FAILURE(naUcet({}));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(44019));
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); }, 2000);
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiKZpvyplFrm::kCmd);
    EXPECT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.value(0).startsWith(ucetChybi));
    psat(okno()->GetViewWidget(), CUiKZpvyplFrm::kIdUcet, QStringLiteral("35-1234567899"));
    ASSERT_NO_FATAL_FAILURE(pokracovat(44143));
}

// The clerk types a name of his own with blanks and Czech letters and no extension, in a folder
// that does not exist yet: the folder is made, the data file takes the name as typed and the
// cover sheet the name with ".PRU". Made again for the same month under the same name, the
// medium replaces both files with the same orders: the accounting file keeps its number, since
// the clearing layout does not move the medium's counter.
TEST_F(MediumKpcOknoTest, ANameTypedWithBlanksAndCzechLettersGoesIntoANewFolder)
{
    ASSERT_NO_FATAL_FAILURE(pripravitMedium(m_folder.file(QStringLiteral("kpc"))));
    const QString slozka = m_folder.file(QStringLiteral("banka/výplaty 2010"));
    ASSERT_FALSE(QDir(slozka).exists());
    const QString nazev = QStringLiteral("leden Dvořák");
    const QString hlaseni = exportovatKpc(nazev, slozka);
    EXPECT_TRUE(hlaseni.contains(nazev)) << hlaseni.toStdString();
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files),
              (QStringList{QStringLiteral("leden Dvořák"), QStringLiteral("leden Dvořák.PRU")}));
    const QByteArray prvni = obsah(QDir(slozka).filePath(nazev));
    EXPECT_TRUE(prvni.startsWith("UHL1100210Pila")) << prvni.data();
    EXPECT_TRUE(
        obsah(QDir(slozka).filePath(nazev + QStringLiteral(".PRU"))).contains("KE KOMPATIBILN"));

    exportovatKpc(nazev, slozka);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(obsah(QDir(slozka).filePath(nazev)), prvni);
}

// The same month in a medium of the clerk's own layout ("MULTI-CASH", `definovatMultiCash`):
// one line per order, each field brought to its width as the clerk set it, each followed by the
// separator ";" and the line by CR LF, the name in the Windows code page. By hand: the net
// 13 225 to 35-1234567899 at 0300 with no symbols; 3 000 to 123 at 2010; 1 000 to 2000145399
// at 0100 with the symbols 7501041231 and 558.
TEST_F(MediumKpcOknoTest, TheClerksAccountsAndSymbolsReachAMediumOfHisOwnLayout)
{
    const QString slozka = m_folder.file(QStringLiteral("mc"));
    ASSERT_NO_FATAL_FAILURE(pripravit([&] {
        ASSERT_NO_FATAL_FAILURE(zadatUcty());
        ASSERT_NO_FATAL_FAILURE(definovatMultiCash(slozka));
    }));
    const QString hlaseni = exportovatKpc();
    const QByteArray data = obsah(QDir(slozka).filePath(QStringLiteral("MC.TXT")));
    ASSERT_TRUE(data.endsWith(";\r\n")) << data.data() << hlaseni.toStdString();
    const QList<QByteArray> radky = data.chopped(2).split('\n');
    ASSERT_EQ(radky.size(), 6) << data.data();
    const QByteArray jmeno = "Dvo\xF8\xE1k";
    for (const QByteArray& ocekavana :
         {QByteArray("35-1234567899    ;0300;0000000000;0000;      13 225,00;"),
          QByteArray("123              ;2010;0000000000;0000;       3 000,00;"),
          QByteArray("2000145399       ;0100;7501041231;0558;       1 000,00;")}) {
        const auto radek = std::find_if(radky.begin(), radky.end(), [&](const QByteArray& r) {
            return r.startsWith(ocekavana);
        });
        ASSERT_NE(radek, radky.end()) << ocekavana.data() << " in\n" << data.data();
        EXPECT_TRUE(radek->mid(ocekavana.size()).startsWith(jmeno)) << radek->data();
    }
}

} // namespace
} // namespace prvni_rok
