// The employee address dialog and the practice records dialog, typed into as the clerk does,
// on an employee entered through the payroll engine.
#include "PracovFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CUiKPracAdresaDlg.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/TlacitkoCislaDomu.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void dlgPsat(QWidget* okno, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(okno, id)), text, id);
}

void dlgOk(QWidget* okno)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

void dlgSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

class OsobniDlgTest : public PracovniceVBrneTest
{
};

} // namespace

// An address id the employee does not have opens blank. A house number alone makes "Obec:"
// required, and the dialog is not confirmed without it; the orientation number takes input
// only with a street. Confirmed and committed, the address is the employee's.
TEST_F(OsobniDlgTest, TheAddressDialogAddsTheTypedAddress)
{
    const std::size_t pred = stroj().m_adresy.size();
    CUiKPracAdresaDlg dlg(stroj(), 987654, 1, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* obec = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPracAdresaDlg::kIdObec));
    auto* orient = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPracAdresaDlg::kIdOrient));
    ASSERT_TRUE(obec && orient);
    EXPECT_TRUE(obec->text().isEmpty());
    EXPECT_FALSE(dlg.IsRequiredColoured(CUiKPracAdresaDlg::kIdObec));
    EXPECT_TRUE(orient->isReadOnly());

    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdCisDom, QStringLiteral("7"));
    EXPECT_TRUE(dlg.IsRequiredColoured(CUiKPracAdresaDlg::kIdObec));
    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdUlice, QStringLiteral("Krátká"));
    EXPECT_FALSE(orient->isReadOnly());
    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdOrient, QStringLiteral("12a"));
    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdUlice, QString());
    EXPECT_TRUE(orient->isReadOnly());
    EXPECT_TRUE(orient->text().isEmpty());
    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdUlice, QStringLiteral("Krátká"));
    dlgPsat(&dlg, CUiKPracAdresaDlg::kIdObec, QStringLiteral("Olomouc"));
    dlgSnimek(&dlg, QStringLiteral("zulpas-adresa-pracovnika.png"));
    dlgOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    // Nothing is written before the opener commits.
    EXPECT_EQ(stroj().m_adresy.size(), pred);
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_EQ(stroj().m_adresy.size(), pred + 1);
    const CAoAdresa* nova = stroj().GetAdresa(dlg.GetKontroler().GetAdresa().adresa_id);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->obec, "Olomouc");
    EXPECT_EQ(nova->ulice, "Krátká");
    EXPECT_EQ(nova->cisdom_hod, 7);
}

// The house-number kind is a button that stays down for a registration number. Its picture is
// chosen when the form fills its controls from the address: blank for a descriptive number, the
// letter E for a registration number, also when the stored address is opened again.
TEST_F(OsobniDlgTest, TheHouseNumberKindIsAButtonThatStaysDownWithThePictureOfTheKind)
{
    const auto obrazek = [](QToolButton* tlacitko) {
        return tlacitko->icon()
            .pixmap(QSize(10, 19))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage prazdny = ObrazekTlacitka(302).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage evidencni = ObrazekTlacitka(301).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(prazdny, evidencni);

    qint32 adresaId = 0;
    {
        CUiKPracAdresaDlg dlg(stroj(), 987654, 1, CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        auto* druh = qobject_cast<QToolButton*>(GetDlgItem(&dlg, CUiKPracAdresaDlg::kIdCisDomTyp));
        ASSERT_NE(druh, nullptr);
        ASSERT_TRUE(druh->isCheckable());
        EXPECT_FALSE(druh->isChecked());
        EXPECT_EQ(obrazek(druh), prazdny);
        dlgPsat(&dlg, CUiKPracAdresaDlg::kIdObec, QStringLiteral("Olomouc"));
        dlgPsat(&dlg, CUiKPracAdresaDlg::kIdCisDom, QStringLiteral("152"));
        QTest::mouseClick(druh, Qt::LeftButton);
        EXPECT_TRUE(druh->isChecked());
        EXPECT_EQ(obrazek(druh), evidencni);
        dlgOk(&dlg);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
        adresaId = dlg.GetKontroler().GetAdresa().adresa_id;
    }
    const CAoAdresa* ulozena = stroj().GetAdresa(adresaId);
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->cisdom_typ, 2); // a registration number

    CUiKPracAdresaDlg dlg(stroj(), adresaId, 1, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* druh = qobject_cast<QToolButton*>(GetDlgItem(&dlg, CUiKPracAdresaDlg::kIdCisDomTyp));
    ASSERT_NE(druh, nullptr);
    EXPECT_TRUE(druh->isChecked());
    EXPECT_EQ(obrazek(druh), evidencni);
}

// A new practice period of a relation, prefilled from the relation: the dates typed give the
// credited days, in years and days; committing adds the period to the relation. A stored
// period that may not be changed shows its inputs disabled, its length still computed.
TEST_F(OsobniDlgTest, ThePracticeDialogCreditsThePeriodAndAddsIt)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = COleDateTime(2010, 1, 1, 0, 0, 0);
    pomer.funkce = QStringLiteral("Pilař");
    stroj().InsertPomer(pomer);

    CUiKPraxeDlg dlg(1, true, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPraxeDlg::kIdFirma))->text(), "Pila");
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPraxeDlg::kIdPozice))->text(), "Pilař");
    auto* roky = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPraxeDlg::kIdRoky));
    auto* dny = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPraxeDlg::kIdDny));
    auto* zbytek = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPraxeDlg::kIdZbytekDnu));
    ASSERT_TRUE(roky && dny && zbytek);
    EXPECT_TRUE(dny->isReadOnly());
    dlgPsat(&dlg, CUiKPraxeDlg::kIdFirma, QStringLiteral("Truhlárna"));
    dlgPsat(&dlg, CUiKPraxeDlg::kIdOd, QStringLiteral("1.1.2006"));
    dlgPsat(&dlg, CUiKPraxeDlg::kIdDo, QStringLiteral("31.12.2007"));
    // 365 + 365 = 730 days, credited in full by the firm's own rule: 2 years, 0 days.
    EXPECT_EQ(dny->text(), "730");
    EXPECT_EQ(roky->text(), "2");
    EXPECT_EQ(zbytek->text(), "0");
    dlgSnimek(&dlg, QStringLiteral("zulpas-praxe.png"));
    dlgOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CAoPracPomerS* ulozeny = stroj().GetPomer(1);
    ASSERT_NE(ulozeny, nullptr);
    ASSERT_EQ(ulozeny->praxe.size(), 1u);
    EXPECT_EQ(ulozeny->praxe.front().zamestnavatel, "Truhlárna");
    EXPECT_EQ(ulozeny->praxe.front().delka_dny, 730);

    // A second period typed over the end of the first is refused as soon as its end is typed,
    // and the dialog is not confirmed with it; from the day after the first one's end it is.
    {
        CUiKPraxeDlg druha(1, false, CBoFormKontext(casovyStav), nullptr);
        CAoKontrolaZpravyZaznam zpravy;
        druha.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&druha));
        druha.GetKontroler().SetZpravy(&zpravy);
        dlgPsat(&druha, CUiKPraxeDlg::kIdOd, QStringLiteral("31.12.2007"));
        EXPECT_TRUE(zpravy.GetKody().isEmpty()) << "no end typed yet";
        dlgPsat(&druha, CUiKPraxeDlg::kIdDo, QStringLiteral("30.6.2008"));
        EXPECT_TRUE(zpravy.GetKody().contains(15205));
        zpravy.Clear();
        dlgOk(&druha);
        EXPECT_TRUE(druha.isVisible());
        EXPECT_TRUE(zpravy.GetKody().contains(15205));
        zpravy.Clear();
        dlgPsat(&druha, CUiKPraxeDlg::kIdOd, QStringLiteral("1.1.2008"));
        EXPECT_TRUE(zpravy.GetKody().isEmpty());
        dlgOk(&druha);
        ASSERT_EQ(druha.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(druha.CommitData(), 0);
        EXPECT_EQ(stroj().GetPomer(1)->praxe.size(), 2u);
    }

    CUiKPraxeDlg zamceny(1, ulozeny->praxe.front(), false, CBoFormKontext(casovyStav), nullptr);
    zamceny.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zamceny));
    for (const int id : {CUiKPraxeDlg::kIdFirma, CUiKPraxeDlg::kIdPozice, CUiKPraxeDlg::kIdOd,
                         CUiKPraxeDlg::kIdDo}) {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(&zamceny, id));
        ASSERT_NE(pole, nullptr);
        EXPECT_TRUE(pole->isReadOnly()) << id;
    }
    EXPECT_FALSE(GetDlgItem(&zamceny, CUiKPraxeDlg::kIdVzdelani)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&zamceny, CUiKPraxeDlg::kIdKraceni)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&zamceny, CUiKPraxeDlg::kIdRoky))->text(), "2");
    EXPECT_NE(GetDlgItem(&zamceny, CUiXKontrolaDlg::kIdDalsi), nullptr);

    // A user with read-only access opens the stored period: it cannot be confirmed, but the
    // record buttons step on.
    CUiKPraxeDlg cteni(1, ulozeny->praxe.front(), true, CBoFormKontext(casovyStav), nullptr);
    cteni.GetKontroler().SetReadOnly(true);
    cteni.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cteni));
    EXPECT_FALSE(GetDlgItem(&cteni, CUiXKontrolaDlg::kIdOk)->isEnabled());
    auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(&cteni, CUiXKontrolaDlg::kIdDalsi));
    ASSERT_NE(dalsi, nullptr);
    EXPECT_TRUE(dalsi->isEnabled());
    QTest::mouseClick(dalsi, Qt::LeftButton);
    EXPECT_EQ(cteni.result(), CUiXKontrolaDlg::kIdDalsi);
    // Committing a read-only dialog saves nothing and says so with its read-only flag.
    EXPECT_EQ(cteni.CommitData(), 1);
    EXPECT_EQ(ulozeny->praxe.front().zamestnavatel, "Truhlárna");
}
