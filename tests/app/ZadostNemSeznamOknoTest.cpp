// The attachment to a sickness-benefit claim printed from the absence list of the running
// program: Adam Absolon of the firm of three, the salary and a sickness typed into his January
// 2010, the benefit's row picked with the mouse, its claim previewed with the item-report
// command and printed into a PDF file that is read back. A clerk without a name of his own is
// asked for it once, before the claim first names him as the employer's contact.

#include "UrednikTest.h"
#include "app/CUiSeznamySestavaDoc.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "support/PdfText.h"
#include "support/PsaniDoPole.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CUiJmenoVyplnovateleDlg.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiSeznamyView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace zadost_seznam {

using namespace urednik;

class ZadostNemSeznamTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        // Wide enough for the list's bar to show its print buttons.
        okno()->resize(1800, 1000);
        m_nahrady = ukazat(CUiSeznamyView::kNahrady);
        ASSERT_NE(m_nahrady, nullptr);
        // Ill from Monday 4 to Sunday 24 January 2010: the employer compensates the first
        // fourteen calendar days (4 to 17 January), the benefit runs from 18 January.
        ASSERT_TRUE(vlozitKodem(m_nahrady, QStringLiteral("2300"), [&](QWidget* modalni) {
            auto* nemoc = dynamic_cast<CUiKNeprNemoc09Dlg*>(modalni);
            if (!nemoc)
                return false;
            psat(nemoc, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("4.1.2010"));
            psat(nemoc, CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("24.1.2010"));
            psat(nemoc, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
            m_ruce->stisknout(tlacitko(nemoc, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        UsaditUdalosti();
        m_nahrady = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(m_nahrady, nullptr);
    }

    CUiSeznamySestavaDoc* sestava() const
    {
        return dynamic_cast<CUiSeznamySestavaDoc*>(m_nahrady->GetSestava());
    }

    // The row of the benefit part (from 18 January) picked with the mouse.
    void vybratDavku()
    {
        QTreeWidgetItem* radek = nullptr;
        for (int i = 0; i < m_nahrady->topLevelItemCount() && !radek; ++i)
            if (m_nahrady->topLevelItem(i)->text(1).trimmed() == QStringLiteral("18. 1.2010"))
                radek = m_nahrady->topLevelItem(i);
        ASSERT_NE(radek, nullptr) << radky(m_nahrady).join(u'\n').toStdString();
        m_nahrady->scrollToItem(radek);
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(m_nahrady->viewport(), Qt::LeftButton, {},
                          m_nahrady->visualItemRect(radek).center());
        ASSERT_EQ(m_nahrady->currentItem(), radek);
    }

    CUiSeznamyView* m_nahrady = nullptr;
};

// The head logged in has no name of his own entered, only his login name.
class ZadostNemBezJmenaTest : public ZadostNemSeznamTest
{
protected:
    ZadostNemBezJmenaTest() { m_jmenoVedouciho = {}; }

    // The question for the clerk's name answered: "Eva" and "Malá" typed, OK clicked.
    bool zadatJmeno(QWidget* modalni)
    {
        auto* dialog = dynamic_cast<CUiJmenoVyplnovateleDlg*>(modalni);
        if (!dialog)
            return false;
        ++m_otazek;
        QTest::mouseClick(dialog->JmenoEdit(), Qt::LeftButton);
        PsatZnaky(dialog->JmenoEdit(), QStringLiteral("Eva"));
        QTest::mouseClick(dialog->PrijmeniEdit(), Qt::LeftButton);
        PsatZnaky(dialog->PrijmeniEdit(), QStringLiteral("Malá"));
        m_ruce->stisknout(dialog->OkButton());
        return true;
    }

    int m_otazek = 0;
};

// The item-report command previews the claim: its front and back side, the page count reading
// " z 2" beside the page number.
TEST_F(ZadostNemSeznamTest, TheItemReportCommandPreviewsBothSidesOfTheBenefitsClaim)
{
    ASSERT_NO_FATAL_FAILURE(vybratDavku());
    ASSERT_TRUE(m_nahrady->IsItemReportEnabled());
    int stran = -1;
    QString pocet;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled || stran >= 0)
            return false;
        auto* strany = nahled->findChild<QPrintPreviewWidget*>();
        if (!strany || strany->pageCount() == 0)
            return true;
        stran = strany->pageCount();
        pocet = nahled->GetPageCountText();
        snimek(nahled, QStringLiteral("zadost-nem-nahled"));
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiSeznamyView::kCmdItemReport));
    vyckat([&] { return stran >= 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(stran, 2);
    EXPECT_EQ(pocet, QStringLiteral(" z 2"));
    // The wage list has no item report: neither print nor preview is offered there.
    ASSERT_NE(ukazat(CUiSeznamyView::kMzdy), nullptr);
    okno()->UpdateCommandStates();
    for (const int prikaz : {CUiSeznamyView::kCmdPrint, CUiSeznamyView::kCmdPreview})
        EXPECT_FALSE(okno()->FindAction(prikaz)->isEnabled()) << prikaz;
}

// After the preview the print command prints the same claim on the printer, here a PDF file:
// the 2010 edition of the form with the employee, his birth number and his relation's start.
// The clerk without a name is asked for it before the preview, and not again before the print.
TEST_F(ZadostNemBezJmenaTest, ThePrintCommandPrintsTheClaimOfThePickedBenefit)
{
    ASSERT_NO_FATAL_FAILURE(vybratDavku());
    m_ruce->odpoved = [&](QWidget* modalni) {
        if (zadatJmeno(modalni))
            return true;
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled)
            return false;
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiSeznamyView::kCmdItemReport));
    vyckat([&] { return !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;

    ASSERT_NE(sestava(), nullptr);
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zadost.pdf"));
    sestava()->SetTiskDoSouboru(cesta);
    EXPECT_EQ(m_otazek, 1);
    m_ruce->odpoved = [&](QWidget* modalni) { return zadatJmeno(modalni); };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiSeznamyView::kCmdPrint));
    vyckat([&] { return QFile::exists(cesta) && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(m_otazek, 1);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(sestava()->VytisknutoStran(), 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString predni = PdfTextStrany(cesta, 1);
    // The birth number in its ten boxes, one digit a box.
    QStringList cislice;
    for (const QChar c : stroj().m_pracovnik.rodne_cislo)
        if (c.isDigit())
            cislice << QString(c);
    ASSERT_EQ(cislice.size(), 10);
    // The 2010 edition; the employee since the relation began on 1 January 2010.
    for (const QString& text :
         {QStringLiteral("Priloha k zadosti o:"), QStringLiteral("Absolon"), QStringLiteral("Adam"),
          cislice.join(u' '), QStringLiteral("od: 1. 1.2010"), QStringLiteral("CSSZ - 89 621 3"),
          QStringLiteral("I/2010")})
        EXPECT_TRUE(predni.contains(text)) << text.toStdString() << "\n" << predni.toStdString();
    // The back side: the declaration and the contact block, which names the clerk by the name
    // he typed, never by his login name.
    const QString zadni = PdfTextStrany(cesta, 2);
    for (const QString& text :
         {QStringLiteral("Prohlasujeme"), QStringLiteral("Kontaktni pracovnik zamestnavatele"),
          QStringLiteral("Eva Mala")})
        EXPECT_TRUE(zadni.contains(text)) << text.toStdString() << "\n" << zadni.toStdString();
    EXPECT_FALSE(zadni.contains(QStringLiteral("Vedouci"))) << zadni.toStdString();
}

} // namespace zadost_seznam
