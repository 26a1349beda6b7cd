// "Tisk..." (Ctrl+P) of a created report in "Výběr sestav" on a computer without a default printer:
// the print dialog asks where to print, as the preview's print does, and the clerk prints the
// month's recapitulation into a PDF file, which is read back.

#include "PrvniRokFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace tisk_sestavy {

using namespace prvni_rok;

// Born 15 March 1980 (8003150001 mod 11 = 0), employed from the firm's first day.
const Osoba kHorak{QStringLiteral("800315/0001"),
                   QStringLiteral("1"),
                   QStringLiteral("Horák"),
                   QStringLiteral("Jan"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("1.1.2010")};

class TiskSestavyTest : public PrvniRokTest
{
};

TEST_F(TiskSestavyTest, CtrlPWithoutADefaultPrinterAsksWhereToPrint)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this computer has a default printer: Ctrl+P prints on it unasked";
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kHorak, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    // The month's recapitulation created, its row chosen.
    ASSERT_NO_FATAL_FAILURE(vytvorit(kMesicni, 5));
    auto* view = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, 5));

    const QString pdf = m_folder.file(QStringLiteral("rekapitulace-tisk.pdf"));
    int dialogu = 0;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog || dialogu > 0)
            return false;
        ++dialogu;
        // Printing into a file is what a computer without a printer offers.
        auto* tiskarny = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* soubor = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* tlacitka = dialog->findChild<QDialogButtonBox*>();
        if (!tiskarny || !soubor || !tlacitka)
            return false;
        EXPECT_TRUE(soubor->isEnabled()) << tiskarny->currentText().toStdString();
        soubor->setFocus();
        soubor->selectAll();
        QTest::keyClicks(soubor, pdf);
        m_ruce->stisknout(tlacitka->button(QDialogButtonBox::Ok));
        return true;
    };
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdTisk));
    vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); }, 20000);
    m_ruce->odpoved = nullptr;
    ASSERT_EQ(dialogu, 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList strany = strankyPdf(pdf);
    ASSERT_FALSE(strany.isEmpty());
    // The recapitulation of Horák's January: 20 000 less his social premium 6.5 % (1 300), his
    // health premium 4.5 % (900) and the tax advance 15 % of 26 800 = 4 020 less the credit
    // 2 070, 1 950: 15 850 to pay out.
    const QString text = strany.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Rekapitulace mezd"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Castka k vyplate 15 850"))) << text.toStdString();
}

} // namespace tisk_sestavy
