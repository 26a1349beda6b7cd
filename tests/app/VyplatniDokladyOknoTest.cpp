// The payroll documents of a month in the running program: the clerk types Adam Absolon's
// salary of January 2010 into his wage list, picks the documents in "Výběr sestav", creates
// them for the whole firm and exports them to PDF, which is read back.
//
// January 2010 by hand: 20 000 Kč; social insurance 6.5 % = 1 300, health insurance 4.5 % =
// 900; the tax base 20 000 + 25 % + 9 % = 26 800, the advance 15 % = 4 020 less the
// taxpayer's relief 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850. Bílý and Černý
// have no wage entered.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/Transliterace.h"
#include "views/CUiVSestavView.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kFormulareSestavy = 44145;
constexpr quint16 kPotvrzeniListku = 33;

class VyplatniDokladyOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    QStringList vytvoritAExportovat(int pohled, quint16 kod)
    {
        CUiVSestavView* view = vyberSestav(okno(), pohled);
        if (!view)
            return {};
        vytvoritSestavu(view, kod);
        return exportovatSestavu(view, kod, m_folder.file(QStringLiteral("doklad-%1.PDF").arg(kod)),
                                 m_zpravy);
    }

    static void obsahuje(const QString& text, const char* hledany)
    {
        EXPECT_TRUE(text.contains(RemoveDiakritika(QString::fromUtf8(hledany))))
            << hledany << "\n"
            << text.toStdString();
    }
};

// The receipt list of the pay slips: one page for the firm's one department ("Utvar1"), its
// title and period, the header with the columns and a row with the personal number, the name
// and the department of the employee whose slip was made; Bílý and Černý, whose January
// nobody computed, have no slip to sign for.
TEST_F(VyplatniDokladyOknoTest, TheReceiptListOfThePaySlipsNamesTheEmployeesPaid)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const QStringList strany = vytvoritAExportovat(kFormulareSestavy, kPotvrzeniListku);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0], "Útvar - Utvar1 Potvrzení o převzetí výplatního lístku");
    obsahuje(strany[0], "Za období:Leden 2010");
    obsahuje(strany[0], "Os.číslo Jméno pracovníka Podpis 101 Absolon Adam Utvar1");
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Bily"))) << strany[0].toStdString();
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Cerny"))) << strany[0].toStdString();
}

} // namespace
