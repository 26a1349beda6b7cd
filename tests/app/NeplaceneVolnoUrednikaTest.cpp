// Unpaid leave of an employee whose pay falls under the minimum health-insurance base, made as
// the clerk makes it: the firm set up through the new-firm sequence, the employee at half of
// the firm's forty-hour week through "Nový pracovník", the salary typed into the wage list and
// the leave typed by its code into the month's list of compensations. Every figure is worked
// out by hand from the rules of January 2010 (21 working days, 1 January counted in; at half
// time 84 hours).

#include "PrvniMesicFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace neplacene_volno {

using namespace prvni_mesic;

class NeplaceneVolnoTest : public PrvniMesicTest
{
protected:
    // The list of the view as the clerk reads it.
    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return urednik::radky(okno()->GetViewWidget());
    }
};

// Jitka Dlouhá, at half of the firm's 40-hour week from 1 January 2010, her declaration signed.
const Osoba kDlouha{QStringLiteral("856115/0103"),
                    QStringLiteral("3"),
                    QStringLiteral("Dlouhá"),
                    QStringLiteral("Jitka"),
                    {},
                    true,
                    QStringLiteral("50")};

// The salary of 12 000 at half time and "Omluvené pracovní volno bez náhrady" (2010) from
// Monday 11 to Wednesday 20 January, 10 calendar days, 8 of her shifts of 4 hours (32 of the 84
// hours). The salary 12 000 x 50 % x 52 / 84 = 3 714.29 -> 3 714. The leave, paid as offered
// (the insurance not left unpaid), adds the minimum wage for its days to the health base,
// 8 000 x 10 / 31 = 2 580.65 -> 2 581, and leaves its days counted for the minimum base, which
// stays the whole 8 000: 3 714 + 2 581 = 6 295 leave a top-up of 1 705. Health 13.5 % of
// 8 000 = 1 080, of which she pays a third and the whole of the top-up: 360 + 1 705 x 9 % =
// 360 + 153.45 = 513.45 -> 514. Social 6.5 % of 3 714 = 241.41 -> 242; the employer's 25 % =
// 928.50 -> 929. The tax base adds the employer's premiums on her taxable pay alone, not on
// the minimum wage the leave adds: health 13.5 % of 3 714 = 501.39 -> 502, less her third
// 167.33 -> 168, 334; 3 714 + 929 + 334 = 4 977, up to 5 000, 15 % = 750, taken away by the
// basic relief. Net and cash 3 714 - 242 - 514 = 2 958.
TEST_F(NeplaceneVolnoTest, UnpaidLeaveUnderTheMinimumHealthBase)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDlouha, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2010"),
                                                        QStringLiteral("11.1.2010"),
                                                        QStringLiteral("20.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    const QStringList mzdy = seznam(44140);
    const QStringList dane = seznam(44133);
    const QStringList srazky = seznam(44134);
    urednik::porovnatBunky({
        {&mzdy, QStringLiteral("Základní plat"), 4, QStringLiteral("3 714")},
        {&dane, QStringLiteral("Vyměřovací základ pro zdravotní pojištění"), 1,
         QStringLiteral("6 295")},
        {&dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1,
         QStringLiteral("1 705")},
        {&dane, QStringLiteral("Zdravotní pojištění"), 1, QStringLiteral("8 000")},
        {&dane, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("514")},
        {&dane, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("242")},
        {&dane,
         QStringLiteral("Částka odpovídající pojistnému zaměstnavatele na sociální pojištění"), 2,
         QStringLiteral("929")},
        {&dane,
         QStringLiteral("Částka odpovídající pojistnému zaměstnavatele na zdravotní pojištění"), 2,
         QStringLiteral("334")},
        {&dane, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("4 977")},
        {&dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
         QStringLiteral("750")},
        {&srazky, QStringLiteral("Částka k výplatě"), 2, QStringLiteral("2 958")},
    });
}

} // namespace neplacene_volno
