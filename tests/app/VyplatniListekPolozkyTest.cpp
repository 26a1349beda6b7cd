// The pay slip shows every money line: the holiday pay of an absence typed by its code and the
// withholding tax of an agreement's reward each have their line beside the salary and the
// deductions, on the firm of three as the clerk enters them.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "payroll/core/CBoPracMes.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace vyplatni_listek_polozky {

using namespace urednik;

class VyplatniListekPolozkyTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    QStringList radkyListku() { return urednik::radkyListku(okno()); }

    void vlozitMzdu(const QString& kod, const QString& castka)
    {
        urednik::vlozitMzdu(*m_ruce, okno(), kod, castka);
    }
};

// Adam Absolon's salary of 25 200 a month; January is paid out. In February he takes three
// days of holiday (Monday 1 to Wednesday 3 February), which the firm's 20 days allow.
// By hand: his January average is 25 200 over the 160 h worked (1 January, a public holiday,
// is no time worked) = 157.50 an hour; February has 20 working days, 160 h; the holiday is 3
// days, 24 h, paid 24 x 157.50 = 3 780; the salary is paid for the 136 hours worked, 25 200 x
// 136 / 160 = 21 420; the gross 21 420 + 3 780 = 25 200.
TEST_F(VyplatniListekPolozkyTest, TheHolidayPayHasItsLine)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1000"), QStringLiteral("25200")));
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));

    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("1.2.2010"), QStringLiteral("3.2.2010")));
    // Within the entitlement the firm gives a new relation: no refusal.
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    const QStringList listek = radkyListku();
    snimek(okno(), QStringLiteral("vyplatni-listek-dovolena"));
    const QString radky = listek.join(u'\n');
    EXPECT_EQ(listek.filter(QStringLiteral("Základní plat|")).size(), 1) << radky.toStdString();
    EXPECT_TRUE(listek.filter(QStringLiteral("Základní plat|"))
                    .value(0)
                    .endsWith(QStringLiteral("|21 420")))
        << radky.toStdString();
    const QStringList dovolena = listek.filter(QStringLiteral("Dovolená"));
    ASSERT_EQ(dovolena.filter(QStringLiteral("[1-3]")).size(), 1) << radky.toStdString();
    EXPECT_TRUE(
        dovolena.filter(QStringLiteral("[1-3]")).value(0).endsWith(QStringLiteral("|3 780")))
        << radky.toStdString();
    EXPECT_EQ(listek.filter(QStringLiteral("Hrubá mzda|25 200|")).size(), 1) << radky.toStdString();
}

// Bedřich Bílý has not signed the declaration, which the clerk ticks on its page ("Prohlášení"
// from the Pracovník menu), and is paid 4 000 for an agreement (code 1802, "Dohody (Kč)", no
// employer's insurance). By hand: an income of at most 5 000 without a declaration is taxed by
// withholding in 2010, 15 % of 4 000 = 600; the tax has its line with the rate and the base.
TEST_F(VyplatniListekPolozkyTest, TheWithholdingTaxHasItsLine)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    zobrazit(okno(), 44142);
    auto* prohlaseni = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    ASSERT_NE(prohlaseni, nullptr);
    auto* srazkova =
        qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdSrazkova));
    ASSERT_NE(srazkova, nullptr);
    ASSERT_TRUE(srazkova->isEnabled());
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(srazkova, Qt::LeftButton, {}, QPoint(5, srazkova->height() / 2));
    EXPECT_TRUE(srazkova->isChecked());
    snimek(okno(), QStringLiteral("vyplatni-listek-prohlaseni"));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1802"), QStringLiteral("4000")));
    const QStringList listek = radkyListku();
    snimek(okno(), QStringLiteral("vyplatni-listek-srazkova-dan"));
    const QString radky = listek.join(u'\n');
    const QStringList dan = listek.filter(QStringLiteral("4 000|600"));
    ASSERT_EQ(dan.size(), 1) << radky.toStdString();
    EXPECT_TRUE(dan.front().contains(QStringLiteral("15"))) << radky.toStdString();
}

} // namespace vyplatni_listek_polozky
