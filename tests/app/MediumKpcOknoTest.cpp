// The bank's clearing medium ("ČNB (KPC soubor)") of the new firm "Pila" defined in its form and
// written from "Výběr sestav" in the running program: the day the clerk hands the medium to the
// bank, which the secret-part dialog shows and the file's header carries.

#include "PrvniRokFixture.h"
#include "ui/CUiExpCNBTajCast.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace prvni_rok {
namespace {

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
    // PILAd.KPC in the folder "kpc", currency CZK, client Pila, branch 0710, assigned code 123;
    // the hand-over day as the form offers it, "V den vyúčtování".
    void definovatKpc(const QString& slozka)
    {
        CUiKPmediaFrm* formular = nullptr;
        ASSERT_NO_FATAL_FAILURE(formular = noveMedium(QStringLiteral("ČNB (KPC soubor)")));
        ASSERT_NE(formular, nullptr);
        psat(formular, CUiKPmediaFrm::kIdNazev, QStringLiteral("KPC"));
        psat(formular, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
        psat(formular, CUiKPmediaFrm::kIdPripona, QStringLiteral("KPC"));
        psat(formular, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Pila"));
        psat(formular, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("0710"));
        psat(formular, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("123"));
        psat(formular, CUiKPmediaFrm::kIdKmen, QStringLiteral("PILAd"));
        ASSERT_NO_FATAL_FAILURE(slozkaMedia(formular, slozka));
        ASSERT_NO_FATAL_FAILURE(ulozitMedium());
    }
};

// The new firm pays out on the 10th of the following month, so January 2010 is paid out on
// Wednesday 10 February 2010, a working day; the medium handed over "V den vyúčtování" is
// handed over that day, whenever the report's data were made and the file written. The
// secret-part dialog shows it and the header UHL1 carries it as 100210, before the client
// "Pila" in 20 places.
TEST_F(MediumKpcOknoTest, TheHeaderAndTheSecretPartDialogCarryThePayOutDay)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorakKpc, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("25000")));
    const QString slozka = m_folder.file(QStringLiteral("kpc"));
    ASSERT_NO_FATAL_FAILURE(definovatKpc(slozka));
    // The month's payment orders, then the medium's entry of "Platební média".
    ASSERT_NO_FATAL_FAILURE(vytvorit(kFormulare, 10));
    ASSERT_NO_FATAL_FAILURE(ukazat(kPlatebniMedia));
    auto* media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(media, nullptr);
    const std::vector<quint16> kody = media->GetKodyRadku();
    ASSERT_EQ(kody.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kody.front()));
    media = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(media, nullptr);
    urednik::kliknoutSestavu(media, kody.front());

    bool nastaveno = false;
    QString den;
    QString hlaseni;
    m_ruce->odpoved = [&](QWidget* w) {
        if (auto* dialog = qobject_cast<CUiExportTiskDlg*>(w); dialog && !nastaveno) {
            nastaveno = true;
            m_ruce->stisknout(
                dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)));
            return true;
        }
        if (auto* tajna = qobject_cast<CUiExpCNBTajCast*>(w); tajna && den.isEmpty()) {
            auto* datum =
                tajna->findChild<QLineEdit*>(QString::number(CUiExpCNBTajCast::kIdcDatum));
            auto* cast =
                tajna->findChild<QLineEdit*>(QString::number(CUiExpCNBTajCast::kIdcTajnaCast));
            if (!datum || !cast)
                return false;
            den = datum->text();
            cast->setFocus();
            QTest::keyClicks(cast, QStringLiteral("4567"));
            m_ruce->stisknout(tajna->findChild<QPushButton*>(QStringLiteral("1")));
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
    zvolit(CUiVSestavView::kCmdExport);
    vyckat([&] { return !hlaseni.isEmpty() && !QApplication::activeModalWidget(); }, 20000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(nastaveno) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_FALSE(hlaseni.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(QString(den).remove(u' '), QStringLiteral("10.2.2010"));

    QFile kpc(QDir(slozka).filePath(QStringLiteral("PILAd.KPC")));
    ASSERT_TRUE(kpc.open(QIODevice::ReadOnly)) << hlaseni.toStdString();
    EXPECT_TRUE(kpc.readAll().startsWith("UHL1100210Pila                "));
    // The cover sheet beside it names the same day.
    QFile pru(QDir(slozka).filePath(QStringLiteral("PILAp.PRU")));
    ASSERT_TRUE(pru.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pru.readAll().contains("                   10.02.2010\r\n"));
}

} // namespace
} // namespace prvni_rok
