// The annual settlement sheet under the offscreen platform: its pages for the settlement year,
// the computed amounts shown, the correction typed and its kind chosen with the mouse and
// confirmed through to the settlement item of the open employee's month, and a question
// refused that keeps the sheet open.

#include "forms/CUiKZuctRokPsh.h"

#include "ZuctRokFixture.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using P2 = CUiKZuctRok2Ppg;
using P1 = CUiKZuctRok1Ppg;

void zuctRokPsat(QWidget* okno, int id, const QString& text)
{
    PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(okno, id)), text, id);
}

void zuctRokKliknout(QWidget* okno, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    const QPoint bod = qobject_cast<QRadioButton*>(tlacitko) ? QPoint(6, tlacitko->height() / 2)
                                                             : tlacitko->rect().center();
    QTest::mouseClick(tlacitko, Qt::LeftButton, Qt::NoModifier, bod);
}

QString zuctRokText(QWidget* okno, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

class ZuctRokPshTest : public ZuctRokTest
{
protected:
    void otevrit(CUiKZuctRokPsh& sheet)
    {
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        for (CUiXKontrolaPpg* stranka : *sheet.GetPageList())
            stranka->GetKontroler()->SetZpravy(&zpravy);
    }

    SrazkaZpravy zpravy;
};

} // namespace

// January 2010 works on 2009: the templates of 2006 on, "Výpočet daně" first and open, the
// caption the component's name and the year. The computed amounts of the fixture are shown
// read-only (overpayment 2 000 with the plus sign); the correction 250 typed and "Oprava (+/-)
// Daňový bonus" clicked are written once on confirmation: rate -250 and bit 0x100.
TEST_F(ZuctRokPshTest, TheCorrectionTypedIsStoredWithTheSettlement)
{
    rok2009();
    CUiKZuctRokPsh sheet(kZuctovani, nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    ASSERT_EQ(sheet.GetTabs()->count(), 2);
    EXPECT_EQ(sheet.GetTabs()->tabText(0), QStringLiteral("Výpočet daně"));
    EXPECT_EQ(sheet.GetTabs()->tabText(1), QStringLiteral("Základ daně"));
    EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), P2::kIdd2006);
    EXPECT_EQ(sheet.GetZaklad().GetTemplateId(), P1::kIdd2006);
    EXPECT_EQ(sheet.windowTitle(),
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kZuctovani) +
                  QStringLiteral(" ( 2009 ) "));

    QWidget* vypocet = &sheet.GetVypocet();
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdDan), QStringLiteral("60300"));
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdZalohyPoSleveDeti), QStringLiteral("26780"));
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdRozdil), QStringLiteral("2000"));
    auto* rozdil = qobject_cast<QLineEdit*>(GetDlgItem(vypocet, P2::kIdRozdil));
    EXPECT_TRUE(rozdil->isReadOnly() || !rozdil->isEnabled());
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(vypocet, P2::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    const QImage plus = znamenko->pixmap().toImage();
    ASSERT_FALSE(plus.isNull());
    // The plus has its vertical bar; a minus would leave the top row light.
    EXPECT_EQ(plus.pixelColor(4, 0), QColor(Qt::black));

    zuctRokPsat(vypocet, P2::kIdOprava, QStringLiteral("250"));
    zuctRokKliknout(vypocet, P2::kIdOpravaBonusu);
    // Switching to the other page and back checks nothing.
    sheet.GetTabs()->setCurrentIndex(1);
    EXPECT_EQ(zuctRokText(&sheet.GetZaklad(), P1::kIdPoplatnik), QStringLiteral("24840"));
    EXPECT_EQ(zuctRokText(&sheet.GetZaklad(), P1::kIdZakladDane), QStringLiteral("402000"));
    sheet.GetTabs()->setCurrentIndex(0);
    const QString snimky = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(snimky));
    EXPECT_TRUE(sheet.grab().save(snimky + QStringLiteral("/zulpas-zuctrok.png")));
    zuctRokKliknout(&sheet, 1);
    ASSERT_EQ(sheet.result(), 1);
    EXPECT_TRUE(zpravy.kody.isEmpty());
    EXPECT_EQ(sheet.CommitData(), 0);
    ASSERT_EQ(zuctovani().size(), 1u);
    const CBoMzdaS* p = zuctovani().front();
    EXPECT_EQ(p->sazba, -250);
    EXPECT_EQ(p->informace & 0x100, 0x100);
}

// An employee who did not ask for the settlement: the question 10028 answered No keeps the
// sheet open and writes nothing; answered Yes the sheet closes.
TEST_F(ZuctRokPshTest, ARefusedQuestionKeepsTheSheetOpen)
{
    rok2009(false);
    CUiKZuctRokPsh sheet(kZuctovani, nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    zpravy.ano = false;
    zuctRokKliknout(&sheet, 1);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(zpravy.kody, QList<int>{10028});
    EXPECT_TRUE(zuctovani().empty());
    zpravy.ano = true;
    zpravy.kody.clear();
    zuctRokKliknout(&sheet, 1);
    EXPECT_EQ(zpravy.kody, QList<int>{10028});
    ASSERT_EQ(sheet.result(), 1);
    EXPECT_EQ(sheet.CommitData(), 0);
    EXPECT_EQ(zuctovani().size(), 1u);
}

// The partial base is the base the tax was computed from, on both pages. Premiums of 102 050
// make the super-gross base 300 000 + 102 050 = 402 050, which the base rounds down to hundreds:
// 402 000 (tax 15 % = 60 300 as before). The second page is reached by a click on its tab.
TEST_F(ZuctRokPshTest, ThePartialBaseIsTheOneTheTaxIsComputedFrom)
{
    rok2009().zal_pojistne = 10205000;
    CUiKZuctRokPsh sheet(kZuctovani, nullptr, CBoFormKontext(casovyStav));
    otevrit(sheet);
    QWidget* vypocet = &sheet.GetVypocet();
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdDilciZaklad), QStringLiteral("402050"));
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdZakladDane), QStringLiteral("402000"));
    EXPECT_EQ(zuctRokText(vypocet, P2::kIdDan), QStringLiteral("60300"));

    QTabBar* listy = sheet.GetTabs()->tabBar();
    QTest::mouseClick(listy, Qt::LeftButton, Qt::NoModifier, listy->tabRect(1).center());
    ASSERT_EQ(sheet.GetTabs()->currentIndex(), 1);
    EXPECT_EQ(zuctRokText(&sheet.GetZaklad(), P1::kIdDilciZaklad), QStringLiteral("402050"));
    EXPECT_EQ(zuctRokText(&sheet.GetZaklad(), P1::kIdZakladDane), QStringLiteral("402000"));
}
