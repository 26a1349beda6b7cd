// The fixed-grid pay-slip window on a month computed through the payroll engine: shown under
// the offscreen platform, printed to PDF and read back with pdftotext.

#include "views/CUiVyplListekFixView.h"

#include "SeznamyFixture.h"
#include "common/Transliterace.h"
#include "reports/CAoSestPrvek.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CUiVyplListekFixViewTest : public SeznamyFixture
{
protected:
    static QString vlfixNastroj(const QString& nastroj, const QStringList& argumenty)
    {
        QProcess p;
        p.start(nastroj, argumenty);
        if (!p.waitForFinished(20000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static bool vlfixNakresleno(const CAoSestStrana& strana, const QString& text)
    {
        for (const CAoSestPrvek& p : strana.Prvky())
            if (p.Text() == text)
                return true;
        return false;
    }
};

} // namespace

// March 2009, 20 000 Kč: insurance 6.5 % and 4.5 % = 1 300 and 900; the employer's 25 % and
// 9 % = 5 000 and 1 800, so the super-gross 26 800 and the advance 15 % = 4 020 less the
// relief 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850, paid in cash. The window
// shows the grid of 2009; the print is one portrait page with the page header.
TEST_F(CUiVyplListekFixViewTest, ShowsAndPrintsTheGridOfTheOpenEmployee)
{
    // The monthly advance is the tax method the grid looks for.
    mesic(3, 2009, [](CBoMzdyStroj&) { definuj(3008, 100, 0, CAoObdobi(3, 2009)); });
    CUiVyplListekFixView view{CBoFormKontext(*m_stav)};
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    for (const char* text : {"hrubý plat", "20 000", "náhrada za nemoc", "26 800", "15 850",
                             "k výplatě v hotovosti v Kč"})
        EXPECT_TRUE(vlfixNakresleno(view.Strana(), QString::fromUtf8(text))) << text;
    // On screen there is no page header.
    EXPECT_FALSE(vlfixNakresleno(view.Strana(), QStringLiteral("KONTROLNÍ TISK")));

    TempFolder slozka;
    const QString cesta = slozka.filePath(QStringLiteral("pevny.pdf"));
    view.SetTiskDoSouboru(cesta);
    ASSERT_TRUE(view.OnCommand(CUiVyplListekFixView::kCmdPrint));
    ASSERT_TRUE(QFile::exists(cesta));
    EXPECT_EQ(view.VytisknutoStran(), 1);
    const QString info = vlfixNastroj(QStringLiteral("pdfinfo"), {cesta});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QRegularExpressionMatch rozmer =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(rozmer.hasMatch()) << info.toStdString();
    EXPECT_LT(rozmer.captured(1).toDouble(), rozmer.captured(2).toDouble());
    const QString text =
        RemoveDiakritika(vlfixNastroj(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), cesta, QStringLiteral("-")}))
            .simplified();
    for (const char* hledany :
         {"Vyplatni listek", "KONTROLNI TISK", "Za obdobi", "Fond dnu", "hruby plat 20 000",
          "Fond dnu 22 dnu", "Odprac. hodiny 176:00", "superhruby plat 26 800", "dan mesicni 4 020",
          "sleva (popl.) -2 070", "dan po sleve (popl.) 1 950", "soc. pojisteni 1 300",
          "zdravotni poj. 900", "cisty plat 15 850", "Brezen 2009", "cisty prijem 15 850",
          "valuta k vyplate 0"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(hledany))) << hledany << "\n"
                                                                 << text.toStdString();
    // The payout label is cut to its cell (14 % of the width) before the amount.
    EXPECT_TRUE(text.contains(QStringLiteral("k vyplate v hotov... 15 850"))) << text.toStdString();
    // The header comes before the grid.
    EXPECT_LT(text.indexOf(QStringLiteral("Vyplatni listek")),
              text.indexOf(QStringLiteral("os. cislo")));
}
