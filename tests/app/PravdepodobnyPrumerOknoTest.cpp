// The probable average of a part-time employee's first month (Labour Code 2010, section 355):
// a school's assistant, from 1 January 2010 at 30 of the firm's 40 hours (6 hours a day) and
// 10 000 a month for the full time, falls ill from 4 to 14 January. Her decisive period, the
// last quarter of 2009, holds no work of hers, so her average is the probable one: the earnings
// she would obviously have had, her monthly salary for her agreed hours, not January's pay
// over the hours the sickness left her.

#include "PrvniMesicFixture.h"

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

} // namespace pravdepodobny_prumer
