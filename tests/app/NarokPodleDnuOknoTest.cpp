// The holiday right of a first year that is not whole, as the clerk of a joinery firm from
// October 2009 reads it on the relation's holiday page and on the pay slip ("Zbývá z nároku"):
// the holiday for the year, or its share by whole months, only after 60 days worked in the
// year, otherwise 1/12 for each 21 days worked (Labour Code 262/2006 in its 2009 wording,
// sections 212 (1), 213 and 214). Days worked for the holiday are the days of work and of the
// absences that section 348 (1) counts as work, a public holiday on which the monthly wage is
// not cut among them; an ordinary sickness and unpaid leave are not. The firm's holiday is
// four weeks, 20 days; a share is rounded to the nearest half day.
//
// The days of 2009 (a forty-hour week, Monday to Friday): October 22 weekdays with 28 October,
// November 21 with 17 November, December 23 with 24 and 25 December, each of those public
// holidays falling on a weekday and paid by the monthly wage.

#include "PrvniMesicFixture.h"
#include "forms/CUiKXPDovolFrm.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace narok_podle_dnu {

using namespace prvni_mesic;

const Osoba kAdamek{QStringLiteral("780512/0103"),
                    QStringLiteral("1"),
                    QStringLiteral("Adámek"),
                    QStringLiteral("Aleš"),
                    {},
                    true,
                    QString(),
                    QStringLiteral("1.10.2009")};
const Osoba kBenes{QStringLiteral("825821/0103"),
                   QStringLiteral("2"),
                   QStringLiteral("Beneš"),
                   QStringLiteral("Bohumil"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("1.10.2009")};
const Osoba kCerny{QStringLiteral("900101/0106"),
                   QStringLiteral("3"),
                   QStringLiteral("Černý"),
                   QStringLiteral("Ctibor"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("1.11.2009")};
const Osoba kDusek{QStringLiteral("770606/0010"),
                   QStringLiteral("4"),
                   QStringLiteral("Dušek"),
                   QStringLiteral("David"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("7.12.2009")};

class NarokPodleDnuTest : public PrvniMesicTest
{
protected:
    // A new employee at 20 000 a month.
    void prijmout(const Osoba& osoba)
    {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    }

    // Unpaid leave (code 2010, "Omluvené pracovní volno bez náhrady") of the open employee
    // typed into "Náhrady a dávky".
    void volnoBezNahrady(const QString& od, const QString& doDne)
    {
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2010"), od, doDne));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // "Zbývá" of this year on the open employee's holiday page.
    QString zbyvaNaStrance()
    {
        ukazat(44484);
        auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
        auto* zbyva =
            dovolena ? qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdZbyvaLetos))
                     : nullptr;
        return zbyva ? zbyva->text().trimmed() : QStringLiteral("?");
    }
};

TEST_F(NarokPodleDnuTest, TheFirstYearsHolidayIsEarnedByTheDaysWorked)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Říjen"), CAoObdobi(10, 2009)));

    // October. A from 1 October: 22 days, with the 21 of November and the 23 of December
    // that the months to come bring, 66: the share of three whole months, 20 x 3 / 12 = 5
    // days. B from 1 October too, on unpaid leave from 5 to 30 October: 1 and 2 October
    // worked, 2 + 21 + 23 = 46 days, under 60: 46 / 21 = 2 twelfths, 20 x 2 / 12 = 3.33 days,
    // 3.5 to the nearest half day (not the three months' 5 days: the relation's length alone
    // earns nothing).
    ASSERT_NO_FATAL_FAILURE(prijmout(kAdamek));
    ASSERT_NO_FATAL_FAILURE(prijmout(kBenes));
    ASSERT_NO_FATAL_FAILURE(
        volnoBezNahrady(QStringLiteral("5.10.2009"), QStringLiteral("30.10.2009")));
    EXPECT_EQ(zbyvaNaStrance(), QStringLiteral("3,5"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Adámek")), QStringLiteral("5 dnů"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Beneš")), QStringLiteral("3,5 dne"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // November. B on unpaid leave again from 2 to 27 November: 30 November worked, 2 + 1 + 23
    // = 26 days, 26 / 21 = 1 twelfth, 20 / 12 = 1.67 days, 1.5 to the nearest half day.
    // C from 1 November: 21 + 23 = 44 days, 2 twelfths, 3.5 days.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Beneš")));
    ASSERT_NO_FATAL_FAILURE(
        volnoBezNahrady(QStringLiteral("2.11.2009"), QStringLiteral("27.11.2009")));
    EXPECT_EQ(zbyvaNaStrance(), QStringLiteral("1,5"));
    ASSERT_NO_FATAL_FAILURE(prijmout(kCerny));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Beneš")), QStringLiteral("1,5 dne"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Černý")), QStringLiteral("3,5 dne"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // December. C ill for ten shifts, 7 to 18 December: 21 + 13 = 34 days, 1 twelfth, 1.5
    // days (a sickness counts as work for the holiday only where it comes from an injury at
    // work). D from 7 December: 19 days, under 21, no holiday. A never absent keeps his 5.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("7.12.2009"), QStringLiteral("18.12.2009"),
                                        QStringLiteral("1234567")));
    EXPECT_EQ(zbyvaNaStrance(), QStringLiteral("1,5"));
    ASSERT_NO_FATAL_FAILURE(prijmout(kDusek));
    EXPECT_EQ(zbyvaNaStrance(), QString());
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Černý")), QStringLiteral("1,5 dne"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Dušek")), QString());
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Adámek")), QStringLiteral("5 dnů"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Beneš")), QStringLiteral("1,5 dne"));
}

} // namespace narok_podle_dnu
