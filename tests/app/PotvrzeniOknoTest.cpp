// The certificates for employees and authorities started from the report lists of the running
// program: the clerk picks the confirmation for the compensatory allowance in pregnancy and
// maternity in "Formuláře, hlášení", creates it for the whole firm of three and exports it to
// PDF, which is read back.
//
// Each employee's January relation month carries the allowance item 2800 as the absence engine
// stores it; the month is not computed, so each confirmation shows the month's 31 calendar
// days and no income.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "views/CUiVSestavView.h"

#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kPotvrzeniFormulare = 44145;
constexpr quint16 kPotvrzeniVpt = 101;

class PotvrzeniOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { vlozitVyrovnavaciPrispevek(s); }
};

TEST_F(PotvrzeniOknoTest, TheAllowanceConfirmationIsAPagePerEmployee)
{
    CUiVSestavView* view = vyberSestav(okno(), kPotvrzeniFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kPotvrzeniVpt));
    const QStringList strany =
        exportovatSestavu(view, kPotvrzeniVpt, m_folder.file(QStringLiteral("vpt.PDF")), m_zpravy);
    ASSERT_EQ(strany.size(), 3);
    for (const QString& s : strany) {
        EXPECT_TRUE(s.contains(QStringLiteral("vyrovnavaciho prispevku"))) << s.toStdString();
        EXPECT_TRUE(
            s.contains(QStringLiteral("Leden ") + QString::number(m_rok) + QStringLiteral(" 0 31")))
            << s.toStdString();
    }
    EXPECT_TRUE(strany.join(QLatin1Char('|')).contains(QStringLiteral("Absolon")));
}

} // namespace
