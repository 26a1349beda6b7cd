// A bonus for the whole year on the clerk's road: "Pila" of three employees on 20 000 a month
// from January 2010; in December the clerk types Adam Absolon's "Prémie za delší období" of
// 12 000 into the wage list, counted over four quarters, and closes the year month by month.
// December pays and taxes it whole; the average of the next quarter takes its first part.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKMzdaDlg.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RocniOdmenaUrednikaTest : public UzavreneMesiceFixture
{
protected:
    RocniOdmenaUrednikaTest() : UzavreneMesiceFixture(2010, 12) {}
    explicit RocniOdmenaUrednikaTest(int mesicu) : UzavreneMesiceFixture(2010, mesicu) {}

    // December 2010: the bonus of 12 000 (code 1711) typed into its item form with four
    // quarters chosen in "Započítat:", then December's pay slip checked as worked below.
    void predUzavrenim(const CAoObdobi& mesic) override
    {
        if (!mesic.IsEqual(CAoObdobi(12, 2010)))
            return;
        nacistPracovnika(QStringLiteral("Absolon"));
        CUiSeznamyView* mzdy = urednik::ukazat(okno(), CUiSeznamyView::kMzdy);
        ASSERT_NE(mzdy, nullptr);
        bool ctvrtleti = false;
        EXPECT_TRUE(
            urednik::vlozitKodem(*m_ruce, okno(), mzdy, QStringLiteral("1711"), [&](QWidget* w) {
                if (!dynamic_cast<CUiKMzdaDlg*>(w))
                    return false;
                urednik::psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("12000"));
                ctvrtleti = urednik::vybratHodnotu(w, CUiKMzdaDlg::kIdCtvrtleti, 4);
                m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(ctvrtleti);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        m_prosinecPrecten = true;
        urednik::listekObsahuje(
            okno(), {QStringLiteral("Prémie za delší období|12 000|100,00 %do  4q|12 000"),
                     QStringLiteral("Hrubá mzda|32 000|Čistá mzda|24 115"),
                     QStringLiteral("Sociální pojištění|32 000||2 080"),
                     QStringLiteral("Zdravotní pojištění|32 000||1 440"),
                     QStringLiteral("Sražená záloha|||4 365")});
    }

    // In the open month `mesic`, the holiday from `od` to `doDne` typed into Absolon's absence
    // list: the pay slip shows the average `prumer` and the holiday's line `dovolena`.
    void dovolenaZPrumeru(const CAoObdobi& mesic, const QString& od, const QString& doDne,
                          const QString& prumer, const QString& dovolena)
    {
        ASSERT_TRUE(m_prosinecPrecten);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), mesic);
        nacistPracovnika(QStringLiteral("Absolon"));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), od, doDne));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        urednik::listekObsahuje(okno(), {dovolena});
        const QStringList listek = urednik::radkyListku(okno());
        EXPECT_FALSE(listek.filter(QStringLiteral("Prům. výdělek|") + prumer).isEmpty())
            << listek.join(u'\n').toStdString();
    }

    bool m_prosinecPrecten = false;
};

// December 2010 pays the bonus whole, taxed and insured in the month it is paid. By hand: gross
// 20 000 + 12 000 = 32 000; social 6.5 % 2 080; health 13.5 % 4 320, the employee's third
// 1 440; the super-gross 32 000 x 1.34 = 42 880, rounded up to whole hundreds 42 900, 15 %
// 6 435, less the taxpayer's relief 2 070 = 4 365; net 32 000 - 2 080 - 1 440 - 4 365 = 24 115.
//
// January 2011 takes its average from the fourth quarter of 2010, to which the bonus's first
// quarter is credited: 12 000 over four quarters, 12 000 - 3 x 3 000 = 3 000. The quarter's
// weekdays: October 21 (28 October a holiday), November 22 (17 November), December 23 (24
// December), 66 days, 528 hours of the agreed time; worked, without the three holidays, 63
// days, 504 hours. The credited part is cut to the share of the agreed time worked: 3 000 x
// 504 / 528 = 2 863.64. The average (3 x 20 000 + 2 863.64) / 504 h = 124.7294, 124.73 an hour
// (without the bonus 60 000 / 504 = 119.05). A day's holiday on Monday 10 January 2011 is paid
// 8 h x 124.73 = 997.84, 998.
TEST_F(RocniOdmenaUrednikaTest, TheYearsBonusIsTaxedInDecemberAndCreditedToTheNextAverage)
{
    ASSERT_NO_FATAL_FAILURE(dovolenaZPrumeru(CAoObdobi(1, 2011), QStringLiteral("10.1.2011"),
                                             QStringLiteral("10.1.2011"), QStringLiteral("124,73"),
                                             QStringLiteral("Dovolená  1[d]|[10]|8:00|998")));
}

// The same bonus with the year 2010 and the first quarter of 2011 closed, working in April 2011.
class RocniOdmenaDubenTest : public RocniOdmenaUrednikaTest
{
protected:
    RocniOdmenaDubenTest() : RocniOdmenaUrednikaTest(15) {}
};

// The second quarter of 2011 takes its average from the first, to which the bonus's second
// part is credited: 12 000 / 4 = 3 000. The quarter's weekdays: January 21 (1 January a
// Saturday), February 20, March 23, 64 days, 512 hours agreed and worked, so nothing is cut.
// The average (3 x 20 000 + 3 000) / 512 h = 123.046875, 123.05 an hour (without the bonus
// 60 000 / 512 = 117.19). The holiday of Monday 4 and Tuesday 5 April 2011 is paid 16 h x
// 123.05 = 1 968.80, 1 969.
TEST_F(RocniOdmenaDubenTest, TheNextQuarterTakesTheBonussSecondPart)
{
    ASSERT_NO_FATAL_FAILURE(dovolenaZPrumeru(CAoObdobi(4, 2011), QStringLiteral("4.4.2011"),
                                             QStringLiteral("5.4.2011"), QStringLiteral("123,05"),
                                             QStringLiteral("Dovolená  2[d]|[4-5]|16:00|1 969")));
}

} // namespace
