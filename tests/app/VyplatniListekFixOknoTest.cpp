// The fixed-grid pay slip in the running program: Adam Absolon with the monthly salary of
// 20 000 typed into the wage list (January 2010), the slip shown from its menu command and
// printed into a PDF file, read back with pdftotext.

#include "UrednikTest.h"
#include "common/Transliterace.h"
#include "reports/CAoSestPrvek.h"
#include "support/TempFolder.h"
#include "views/CUiVyplListekFixView.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace vyplatni_listek_fix {

using namespace urednik;

class VyplatniListekFixTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiVyplListekFixView::kView));
    }

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    CUiVyplListekFixView* listek() const
    {
        return dynamic_cast<CUiVyplListekFixView*>(okno()->GetViewWidget());
    }

    QStringList texty() const
    {
        QStringList vysledek;
        for (const CAoSestPrvek& p : listek()->Strana().Prvky())
            if (!p.Text().isEmpty())
                vysledek << p.Text();
        return vysledek;
    }
};

// January 2010 by hand: insurance 6.5 % and 4.5 % of 20 000 = 1 300 and 900; the employer's
// 25 % and 9 % = 5 000 and 1 800, the super-gross 26 800; net 20 000 - 1 300 - 900 - (4 020
// - 2 070) = 15 850, in cash. The grid of 2010 shows them in its cells; the print button
// prints one page with the page header and the grid.
TEST_F(VyplatniListekFixTest, TheMenuShowsTheGridAndThePrintButtonPrintsIt)
{
    ASSERT_NE(listek(), nullptr);
    const QStringList t = texty();
    for (const char* text : {"Absolon Adam", "hrubý plat", "20 000", "soc.poj (zam/tel)", "5 000",
                             "1 800", "26 800", "1 300", "900", "15 850"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text << "\n"
                                                         << t.join(u'|').toStdString();
    snimek(listek(), QStringLiteral("vyplatni-listek-pevny"));

    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("pevny.pdf"));
    listek()->SetTiskDoSouboru(cesta);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVyplListekFixView::kCmdPrint));
    vyckat([&] { return QFile::exists(cesta) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(listek()->VytisknutoStran(), 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), cesta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text =
        RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput())).simplified();
    for (const char* hledany :
         {"Vyplatni listek", "Leden 2010", "Absolon Adam", "hruby plat 20 000",
          "superhruby plat 26 800", "cisty plat 15 850", "cisty prijem 15 850"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(hledany))) << hledany << "\n"
                                                                 << text.toStdString();
}

} // namespace vyplatni_listek_fix
