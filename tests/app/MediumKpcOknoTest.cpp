// The bank's clearing medium ("ČNB (KPC soubor)") of the new firm "Pila" defined in its form and
// written from "Výběr sestav" in the running program: the day the clerk hands the medium to the
// bank, which the secret-part dialog shows and the file's header carries.

#include "PrvniRokFixture.h"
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
    void pripravitMedium(const QString& slozka, const QString& pripona = QStringLiteral("KPC"),
                         bool vytvoritMedium = true)
    {
        pripravit([&] { definovatKpc(slozka, pripona); }, vytvoritMedium);
    }

    // "Export" of the medium's entry: the file name the clerk types in the export settings
    // (none: the one offered), the secret part 4567; the message shown at the end.
    QString exportovatKpc(const QString& nazev = {})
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
                if (!nazev.isEmpty()) {
                    auto* pole = dialog->findChild<QLineEdit*>(
                        QString::number(CUiExportTiskDlg::kIdcSoubor));
                    if (!pole)
                        return false;
                    pole->setFocus();
                    pole->selectAll();
                    QTest::keyClicks(pole, nazev);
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

} // namespace
} // namespace prvni_rok
