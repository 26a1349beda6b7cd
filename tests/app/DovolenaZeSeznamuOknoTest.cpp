// Holidays the clerk types straight into the month's "Náhrady a dávky" by the code 2000, on the
// firm "Pila" of three employees, each on a monthly salary of 20 000 from 1 January 2010 with a
// forty-hour week: a holiday across the month's end, carried into the next month and shortened
// there, and half days chosen in the holiday's form, one of them deleted again. Each time the
// month is recomputed, and the pay slip shows the compensation, the salary for the time worked,
// the holiday taken and left, the insurance, the tax and the net.

#include "UzavreneMesiceFixture.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "views/CUiSeznamyView.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace dovolena_ze_seznamu {

using namespace urednik;

class DovolenaZeSeznamuTest : public UzavreneMesiceFixture
{
protected:
    explicit DovolenaZeSeznamuTest(int mesicu = 0) : UzavreneMesiceFixture(2010, mesicu) {}

    // The holiday's form opened by Enter on its row of "Náhrady a dávky", `doplnit` typing
    // into it, confirmed with OK.
    void upravitDovolenou(const std::function<void(QWidget*)>& doplnit)
    {
        CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
        ASSERT_NO_FATAL_FAILURE(upravit(nahrady, QStringLiteral("Dovolená"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprDlg*>(w))
                return false;
            doplnit(w);
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // A holiday typed by its code 2000 into "Náhrady a dávky", `doplnit` typing into its form
    // after the dates.
    void vlozitDovolenou(const QString& od, const QString& doDne,
                         const std::function<void(QWidget*)>& doplnit)
    {
        ASSERT_NO_FATAL_FAILURE(
            vlozit(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("2000"), [&](QWidget* w) {
                if (!dynamic_cast<CUiKNeprDlg*>(w))
                    return false;
                psat(w, CUiKNeprDlg::kIdOd, od);
                psat(w, CUiKNeprDlg::kIdDo, doDne);
                doplnit(w);
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Every line of the pay slip `ocekavane` names is on the open employee's pay slip.
    void listekObsahuje(const QStringList& ocekavane)
    {
        urednik::listekObsahuje(okno(), ocekavane);
    }
};

// Adam Absolon's holiday from Monday 25 January to Friday 5 February 2010 typed in January.
// By hand (Labour Code 262/2006 in its 2010 wording, sections 222 and 355):
// - January: 21 working days, 168 h, 1 January a public holiday inside the fund; the holiday
//   takes 25 to 29 January, 5 days, 40 h. His decisive period, the last quarter of 2009, holds
//   no work of his: the probable average, the salary over the 160 h January has to be worked,
//   20 000 / 160 = 125.00; the compensation 40 x 125.00 = 5 000. The salary for 128 h:
//   20 000 x 128 / 168 = 15 238.10, 15 238; gross 20 238. Social insurance 6.5 % = 1 315.47,
//   1 316; health insurance 13.5 % = 2 732.13, 2 733, a third of it 911 the employee's; the
//   employer's 25 % = 5 059.50, 5 060, and 2 733 - 911 = 1 822; the super-gross 20 238 + 6 882
//   = 27 120, rounded up to 27 200, 15 % = 4 080, less the taxpayer's 2 070 = 2 010; net
//   20 238 - 1 316 - 911 - 2 010 = 16 001. Of the 20 days 5 are taken, 15 left.
// - February (20 working days, 160 h): 1 to 5 February, 40 h, at the average the quarter's
//   second month takes over, 125.00: 5 000; salary 20 000 x 120 / 160 = 15 000; gross 20 000,
//   net 20 000 - 1 300 - 900 - 1 950 = 15 850 (super-gross 26 800, 15 % = 4 020 - 2 070).
//   5 more days taken, 10 left.
// - The clerk shortens it to Wednesday 3 February: 24 h, 3 000; salary 20 000 x 136 / 160 =
//   17 000; gross and net stay 20 000 and 15 850; 3 days taken, 12 left.
TEST_F(DovolenaZeSeznamuTest, AHolidayAcrossTheMonthsEndIsCarriedOnAndShortenedThere)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("25.1.2010"), QStringLiteral("5.2.2010"), [](QWidget*) {}));
    listekObsahuje({QStringLiteral("Odpracováno|120:00|Prům. výdělek|125,00"),
                    QStringLiteral("Neodpracováno|48:00|Dovolená čerpáno|5 dnů"),
                    QStringLiteral("Nemoc||Zbývá z nároku|15 dnů"),
                    QStringLiteral("Základní plat|20 000|128:00|15 238"),
                    QStringLiteral("Dovolená  5[d]|[25-31]|40:00|5 000"),
                    QStringLiteral("Hrubá mzda|20 238|Čistá mzda|16 001"),
                    QStringLiteral("Superhrubá mzda|27 120|Min.daň/poj."),
                    QStringLiteral("Daň zálohová|27 120||4 080"),
                    QStringLiteral("Sražená záloha|||2 010"),
                    QStringLiteral("Sociální pojištění|20 238||1 316"),
                    QStringLiteral("Zdravotní pojištění|20 238||911")});

    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    listekObsahuje({QStringLiteral("|Útvar1|||Únor 2010"),
                    QStringLiteral("Neodpracováno|40:00|Dovolená čerpáno|5 dnů"),
                    QStringLiteral("Nemoc||Zbývá z nároku|10 dnů"),
                    QStringLiteral("Základní plat|20 000|120:00|15 000"),
                    QStringLiteral("Dovolená  5[d]|[1-5]|40:00|5 000"),
                    QStringLiteral("Hrubá mzda|20 000|Čistá mzda|15 850")});

    ASSERT_NO_FATAL_FAILURE(upravitDovolenou(
        [this](QWidget* w) { psat(w, CUiKNeprDlg::kIdDo, QStringLiteral("3.2.2010")); }));
    listekObsahuje({QStringLiteral("Neodpracováno|24:00|Dovolená čerpáno|3 dny"),
                    QStringLiteral("Nemoc||Zbývá z nároku|12 dnů"),
                    QStringLiteral("Základní plat|20 000|136:00|17 000"),
                    QStringLiteral("Dovolená  3[d]|[1-3]|24:00|3 000"),
                    QStringLiteral("Hrubá mzda|20 000|Čistá mzda|15 850")});
}

// Half days chosen in the holiday's form: Monday 11 to Wednesday 13 January with "1/2 dne" on
// the last day, and Friday 15 January with "1/2 dne" on the first; then the first deleted.
// By hand, at the probable average of 125.00 (20 000 over the 160 h January has to be worked):
// - 2.5 days, 20 h, 2 500, and half a day, 4 h, 500; the salary for 168 - 24 = 144 h,
//   20 000 x 144 / 168 = 17 142.86, 17 143; gross 20 143. Social 6.5 % = 1 309.30, 1 310;
//   health 13.5 % = 2 719.31, 2 720, the employee's third 906.67, 907; the employer's 25 % =
//   5 035.75, 5 036, and 2 720 - 907 = 1 813; super-gross 20 143 + 6 849 = 26 992, rounded up
//   to 27 000, 15 % = 4 050 - 2 070 = 1 980; net 20 143 - 1 310 - 907 - 1 980 = 15 946.
//   3 days taken, 17 left.
// - Without the first: the salary for 164 h, 20 000 x 164 / 168 = 19 523.81, 19 524, gross
//   20 024; half a day taken, 19.5 left.
TEST_F(DovolenaZeSeznamuTest, HalfDaysChosenInTheFormArePaidAndCounted)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("11.1.2010"), QStringLiteral("13.1.2010"), [](QWidget* w) {
            vybrat(w, CUiKNeprDlg::kIdPosledniDen, QStringLiteral("1/2 dne"));
        }));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("15.1.2010"), QStringLiteral("15.1.2010"), [](QWidget* w) {
            vybrat(w, CUiKNeprDlg::kIdPrvniDen, QStringLiteral("1/2 dne"));
        }));
    listekObsahuje({QStringLiteral("Neodpracováno|32:00|Dovolená čerpáno|3 dny"),
                    QStringLiteral("Nemoc||Zbývá z nároku|17 dnů"),
                    QStringLiteral("Základní plat|20 000|144:00|17 143"),
                    QStringLiteral("Dovolená  2,5[d]|[11-13]|20:00|2 500"),
                    QStringLiteral("Dovolená  0,5[d]|[15]|4:00|500"),
                    QStringLiteral("Hrubá mzda|20 143|Čistá mzda|15 946"),
                    QStringLiteral("Daň zálohová|26 992||4 050"),
                    QStringLiteral("Sražená záloha|||1 980"),
                    QStringLiteral("Sociální pojištění|20 143||1 310"),
                    QStringLiteral("Zdravotní pojištění|20 143||907")});

    ASSERT_NO_FATAL_FAILURE(smazat(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("Dovolená")));
    listekObsahuje({QStringLiteral("Neodpracováno|12:00|Dovolená čerpáno|0,5 dne"),
                    QStringLiteral("Nemoc||Zbývá z nároku|19,5 dne"),
                    QStringLiteral("Základní plat|20 000|164:00|19 524"),
                    QStringLiteral("Dovolená  0,5[d]|[15]|4:00|500"),
                    QStringLiteral("Hrubá mzda|20 024|Čistá mzda|15 855")});
}

// A holiday of Monday 4 to Tuesday 26 January 2010 typed in January, 17 working days of the
// year's 20: a holiday takes only his working days, the weekends inside it none. It is taken,
// not refused; by hand:
// January's fund 21 days, 168 h, 1 January a public holiday inside it; the holiday 136 h at
// the probable average 20 000 / 160 = 125.00: 17 000; the salary for 168 - 136 = 32 h,
// 20 000 x 32 / 168 = 3 809.52, 3 810; gross 20 810. Social 6.5 % = 1 352.65, 1 353; health
// 13.5 % = 2 809.35, 2 810, a third 936.67, 937 the employee's; the employer's 25 % = 5 202.50,
// 5 203, and 2 810 - 937 = 1 873; the super-gross 20 810 + 7 076 = 27 886, up to 27 900, 15 %
// = 4 185, less the taxpayer's 2 070 = 2 115; net 20 810 - 1 353 - 937 - 2 115 = 16 405.
// 17 days taken, 3 left. Before, its 23 calendar days, 46 half days, were held against the 40
// of the entitlement and the holiday was refused "Nelze překročit nárok na dovolenou!".
TEST_F(DovolenaZeSeznamuTest, AHolidayOverWeekendsIsCountedInWorkingDaysAgainstTheEntitlement)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("4.1.2010"), QStringLiteral("26.1.2010"), [](QWidget*) {}));
    listekObsahuje({QStringLiteral("Odpracováno|24:00|Prům. výdělek|125,00"),
                    QStringLiteral("Neodpracováno|144:00|Dovolená čerpáno|17 dnů"),
                    QStringLiteral("Nemoc||Zbývá z nároku|3 dny"),
                    QStringLiteral("Základní plat|20 000|32:00|3 810"),
                    QStringLiteral("Dovolená 17[d]|[4-26]|136:00|17 000"),
                    QStringLiteral("Hrubá mzda|20 810|Čistá mzda|16 405"),
                    QStringLiteral("Sociální pojištění|20 810||1 353"),
                    QStringLiteral("Zdravotní pojištění|20 810||937")});
}

class DovolenaPresSvatekTest : public DovolenaZeSeznamuTest
{
protected:
    DovolenaPresSvatekTest() : DovolenaZeSeznamuTest(3) {}
};

// Absolon's holiday from Thursday 1 to Friday 9 April 2010 typed in April (January to March
// closed), Easter Monday 5 April inside it; then April to June closed. By hand (Labour Code
// 262/2006 in its 2010 wording: section 351 the average over the time worked, a public
// holiday no leave day):
// - April: 22 working days, 176 h; the holiday takes 1, 2 and 6 to 9 April, 6 days, 48 h;
//   Easter Monday is a paid public holiday not worked, so 176 - 8 - 48 = 120 h are worked;
//   the salary for 128 h, 20 000 x 128 / 176 = 14 545.45, 14 545.
// - May: 21 working days (1 and 8 May fall on Saturdays), 168 h worked; June: 22, 176 h.
// - July's average, from the second quarter: (14 545 + 20 000 + 20 000) / (120 + 168 + 176) =
//   54 545 / 464 = 117.553, 117.55; a holiday from Monday 12 to Friday 16 July, 40 h, is paid
//   40 x 117.55 = 4 702.
// Before, Easter Monday under the holiday counted as worked: 128 h in April, 472 h in the
// quarter, 115.56 an hour and 4 622.
TEST_F(DovolenaPresSvatekTest, APublicHolidayInsideTheHolidayIsNoTimeWorkedForTheAverage)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("1.4.2010"), QStringLiteral("9.4.2010"), [](QWidget*) {}));
    listekObsahuje({QStringLiteral("Odpracováno|120:00|Prům. výdělek|119,05"),
                    QStringLiteral("Neodpracováno|56:00|Dovolená čerpáno|6 dnů"),
                    QStringLiteral("Základní plat|20 000|128:00|14 545"),
                    QStringLiteral("Dovolená  6[d]|[1-9]|48:00|5 714")});
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << i << m_ruce->zpravy.join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("12.7.2010"), QStringLiteral("16.7.2010"), [](QWidget*) {}));
    listekObsahuje({QStringLiteral("|Útvar1|||Červenec 2010"),
                    QStringLiteral("Dovolená  5[d]|[12-16]|40:00|4 702")});
    const QStringList listek = radkyListku(okno());
    EXPECT_FALSE(listek.filter(QStringLiteral("Prům. výdělek|117,55")).isEmpty())
        << listek.join(u'\n').toStdString();
}

} // namespace dovolena_ze_seznamu
