// The probable average of a part-time employee's first month (Labour Code 2010, section 355):
// a school's assistant, from 1 January 2010 at 30 of the firm's 40 hours (6 hours a day) and
// 10 000 a month for the full time, falls ill from 4 to 14 January. Her decisive period, the
// last quarter of 2009, holds no work of hers, so her average is the probable one: the earnings
// she would obviously have had, her monthly salary for her agreed hours, not January's pay
// over the hours the sickness left her.

#include "PrvniMesicFixture.h"
#include "forms/CUiKNeprDlg.h"

#include <gtest/gtest.h>

namespace pravdepodobny_prumer {

using namespace prvni_mesic;

const Osoba kAsistentka{QStringLiteral("825821/0103"),
                        QStringLiteral("1"),
                        QStringLiteral("Malá"),
                        QStringLiteral("Marie"),
                        {},
                        true,
                        QStringLiteral("75"),
                        QStringLiteral("1.1.2010")};

class PravdepodobnyPrumerTest : public PrvniMesicTest
{
};

// January 2010 has 21 weekdays with 1 January, a public holiday: her fund is 21 x 6 = 126
// hours, and 120 of them are to be worked. Her salary for her agreed hours is 10 000 x 75 % =
// 7 500, so the probable average is 7 500 / 120 = 62.50 an hour. (January's pay, 7 500 x 72 /
// 126 = 4 286 for the 66 hours worked and the holiday, over those 66 hours would give 64.94:
// the holiday's pay weighs more the more the sickness takes.) The wage compensation (section
// 192): nothing for the first three days (4 to 6 January), 60 % of the reduced average for
// days 4 to 14, 7 to 14 January, 6 shifts of 6 hours, 36 hours; 62.50 lies below the first
// reduction limit of 2010 and counts at 90 %, 56.25: 36 x 0.60 x 56.25 = 1 215.
TEST_F(PravdepodobnyPrumerTest, APartTimersFirstMonthAveragesHerSalaryForHerAgreedHours)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kAsistentka, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("4.1.2010"), QStringLiteral("14.1.2010"),
                                        QStringLiteral("7654321")));

    const QStringList listek = urednik::radkyListku(okno());
    const QString radky = listek.join(u'\n');
    // Worked: the 66 hours; not worked: the 54 of the sickness and the 6 of 1 January, a public
    // holiday paid by the salary but not worked.
    EXPECT_TRUE(listek.contains(QStringLiteral("Odpracováno|66:00|Prům. výdělek|62,50")))
        << radky.toStdString();
    EXPECT_TRUE(listek.contains(QStringLiteral("Neodpracováno|60:00|Dovolená čerpáno")))
        << radky.toStdString();
    EXPECT_TRUE(listek.contains(QStringLiteral("Základní plat|7 500|72:00|4 286")))
        << radky.toStdString();
    EXPECT_EQ(listek.filter(QRegularExpression(QStringLiteral("36:00\\|1 215$"))).size(), 1)
        << radky.toStdString();
}

// A municipal library's part-time librarian paid by tariff, in a firm whose processing starts
// in February 2010: from 1 February at half of the firm's 40 hours (4 hours a day), the tariff
// salary 16 000 a month for the full time typed without a pay-scale table; ill from Monday 8 to
// Friday 26 February. By hand: February 2010 has 20 weekdays and no public holiday, her fund
// 20 x 4 = 80 hours; her salary for her agreed hours 16 000 x 50 % = 8 000. No decisive
// period (she began in February), so the probable average (section 355 (2)): 8 000 / 80 =
// 100.00 an hour, below the first reduction limit of 2010 (138.43) and counted at 90 %, 90.00.
// The wage compensation (section 192 (1) in its 2010 wording, "v době prvních 14 kalendářních
// dnů"): 8 February is day 1, 21 February day 14; days 1 to 3, 8 to 10 February, unpaid (3
// shifts, 12 hours); days 4 to 14, 11 to 21 February, 7 shifts (11, 12 and 15 to 19 February)
// of 4 hours, 28 hours at 60 % of 90.00 = 54.00: 1 512. From 22 February, day 15, the
// sickness insurance pays her, not the employer.
TEST_F(PravdepodobnyPrumerTest, ALibrariansFebruarySicknessIsCompensatedForItsDays4To14)
{
    const Osoba knihovnice{QStringLiteral("855515/0109"),
                           QStringLiteral("2"),
                           QStringLiteral("Knížková"),
                           QStringLiteral("Hana"),
                           {},
                           true,
                           QStringLiteral("50"),
                           QStringLiteral("1.2.2010")};
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Únor"), CAoObdobi(2, 2010)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(knihovnice, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1002"), QStringLiteral("16000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("8.2.2010"), QStringLiteral("26.2.2010"),
                                        QStringLiteral("7654321")));

    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    const QStringList nahrady = urednik::radky(okno()->GetViewWidget())
                                    .filter(QStringLiteral("Náhrada mzdy za dobu prac.nesch."));
    EXPECT_EQ(nahrady,
              (QStringList{QStringLiteral("Náhrada mzdy za dobu prac.nesch.|8. 2.2010|10. "
                                          "2.2010|0,00 %|12:00|0|"),
                           QStringLiteral("Náhrada mzdy za dobu prac.nesch.|11. 2.2010|21. "
                                          "2.2010|60,00 %|28:00|1 512|")}))
        << urednik::radky(okno()->GetViewWidget()).join(u'\n').toStdString();
    const QStringList listek = urednik::radkyListku(okno());
    EXPECT_EQ(listek.filter(QStringLiteral("Prům. výdělek|100,00")).size(), 1)
        << listek.join(u'\n').toStdString();
}

// A half-timer's holiday with a half day, typed by its code into "Náhrady a dávky": Jitka
// Dlouhá at half of the firm's 40 hours (4 hours a day) from 1 January 2010, 12 000 a month
// for the full time, takes Monday 11 to Wednesday 13 January with "1/2 dne" on the last day.
// By hand (Labour Code 262/2006 in its 2010 wording): her fund 21 x 4 = 84 h, 80 of them to
// be worked (1 January a public holiday); her salary for her agreed hours 12 000 x 50 % =
// 6 000, the probable average (section 355 (2)) 6 000 / 80 = 75.00. The holiday: 2.5 days of
// her shifts, 4 + 4 + 2 = 10 h (section 213: a half day is half of her shift), paid 10 x 75.00
// = 750 (section 222). The salary for 84 - 10 = 74 h: 6 000 x 74 / 84 = 5 285.71, 5 286; gross
// 6 036; worked 84 - 4 - 10 = 70 h, not worked 14 h. Her holiday for the year is the firm's
// four weeks, 20 days of her own shifts, the same as a full-timer's (section 212/213): 17.5 days
// left. Social 6.5 % of 6 036 = 392.34, 393. Health on the minimum base 8 000: 13.5 % = 1 080,
// hers a third 360 and two thirds of the top-up (8 000 - 6 036) x 9 % = 176.76: 536.76, 537.
// The tax base: 6 036 + 25 % = 1 509 + (815 - 272) = 8 088, up to 8 100, 15 % = 1 215, taken
// away by the basic relief. Net 6 036 - 393 - 537 = 5 106.
TEST_F(PravdepodobnyPrumerTest, AHalfTimersHalfDayOfHolidayIsHalfHerShift)
{
    const Osoba dlouha{QStringLiteral("856115/0103"),
                       QStringLiteral("3"),
                       QStringLiteral("Dlouhá"),
                       QStringLiteral("Jitka"),
                       {},
                       true,
                       QStringLiteral("50")};
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNepritomnost(
        *m_ruce, okno(), QStringLiteral("2000"), QStringLiteral("11.1.2010"),
        QStringLiteral("13.1.2010"),
        [](QWidget* w) { vybrat(w, CUiKNeprDlg::kIdPosledniDen, QStringLiteral("1/2 dne")); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    urednik::listekObsahuje(okno(), {QStringLiteral("Odpracováno|70:00|Prům. výdělek|75,00"),
                                     QStringLiteral("Neodpracováno|14:00|Dovolená čerpáno|2,5 dne"),
                                     QStringLiteral("Nemoc||Zbývá z nároku|17,5 dne"),
                                     QStringLiteral("Základní plat|6 000|74:00|5 286"),
                                     QStringLiteral("Dovolená  2,5[d]|[11-13]|10:00|750"),
                                     QStringLiteral("Hrubá mzda|6 036|Čistá mzda|5 106"),
                                     QStringLiteral("Sociální pojištění|6 036||393")});
    const QStringList listek = urednik::radkyListku(okno());
    EXPECT_EQ(listek.filter(QRegularExpression(QStringLiteral("^Zdravotní pojištění\\|.*\\|537$")))
                  .size(),
              1)
        << listek.join(u'\n').toStdString();
}

} // namespace pravdepodobny_prumer
