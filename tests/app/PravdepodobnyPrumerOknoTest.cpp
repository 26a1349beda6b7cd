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

} // namespace pravdepodobny_prumer
