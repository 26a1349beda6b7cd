// The overview of the settlement of financial means started from the report lists of the
// running program: the clerk picks it in "Měsíční přehledy", creates it for the whole firm of
// three and exports it to PDF, which is read back.
//
// Each employee's January 2010 is computed from the monthly salary of 20 000, by hand from the
// rules of 2010: the wage costs 3 x 20 000 = 60 000; the employer's social insurance 25 % of
// the firm's base 60 000 = 15 000, the employees' 6.5 % 3 x 1 300 = 3 900, both 18 900; the
// employer's health insurance 9 % 3 x 1 800 = 5 400, the employees' 4.5 % 3 x 900 = 2 700.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "views/CUiVSestavView.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kMesicniPrehledy = 44146;
constexpr quint16 kPrehledVyuctovani = 99;

class PrehledVyuctovaniOknoTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        tydenCtyricetHodin(s);
        CBoPomerMes* mes = s.m_mesic.FindPomer(1);
        ASSERT_NE(mes, nullptr);
        CBoMzdaS plat;
        plat.kod = 1000;
        plat.cislo = 1;
        plat.sazba = 2000000;
        mes->AddPolozka(plat);
    }

    // Each stored month computed and stored again, as the clerk's computation of the month.
    void spocitat()
    {
        for (const qint32 id : m_pracovnici) {
            ASSERT_EQ(stroj().OpenPracovnik(id), 0);
            ASSERT_EQ(stroj().PrepocitatMesic(*stroj().GetPracMes()), 0);
            stroj().SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(stroj().SavePracovnik());
            stroj().ClosePracovnik();
        }
    }
};

TEST_F(PrehledVyuctovaniOknoTest, TheOverviewOfTheFirmOfThreeIsCreatedAndExported)
{
    ASSERT_NO_FATAL_FAILURE(spocitat());
    CUiVSestavView* view = vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kPrehledVyuctovani));
    const QStringList strany = exportovatSestavu(
        view, kPrehledVyuctovani, m_folder.file(QStringLiteral("prehled.PDF")), m_zpravy);
    ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
    QString pocitadlo;
    EXPECT_EQ(nahlednoutSestavu(view, kPrehledVyuctovani, &pocitadlo), strany.size());
    EXPECT_EQ(pocitadlo, QStringLiteral(" z %1").arg(strany.size()));
    const QString text = strany.join(QLatin1Char('|')).simplified();
    for (const char* radek :
         {"Mzdove naklady celkem v mes. 60 000", "Pojistne zamest; celkem 15 000",
          "Pojistne za pracovniky 3 900", "Nemocenske poj.; celkem 18 900",
          "Pojistne za zamest/tele 5 400", "Pojistne za pracovniky 2 700"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(radek))) << radek << "\n" << text.toStdString();
}

} // namespace
