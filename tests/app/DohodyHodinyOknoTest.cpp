// The hours and averages of agreements: a firm of January 2010 set up through the windows with a
// full-time employee on a monthly salary, a man on an agreement to perform work paid by the hour
// and a woman on an agreement to complete a job paid for her hours; their slips and the month's
// recapitulation, the figures worked out by hand from the rules of 2010.

#include "PrvniRokFixture.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace dohody_hodiny {

using namespace prvni_rok;

const Osoba kStaly{QStringLiteral("780512/0103"),
                   QStringLiteral("1"),
                   QStringLiteral("Marek"),
                   QStringLiteral("Tomáš"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("1.1.2010")};
// An agreement to perform work (Labour Code 2010, section 76): no working-time fund of the
// firm's week, only the hours he is paid for.
const Osoba kCinnost{QStringLiteral("900101/0106"),
                     QStringLiteral("2"),
                     QStringLiteral("Pokorný"),
                     QStringLiteral("Jiří"),
                     {},
                     true,
                     QString(),
                     QStringLiteral("1.1.2010"),
                     QStringLiteral("dohoda o pracovní činnosti"),
                     QStringLiteral("A - dohoda o pracovní činnosti")};
// An agreement to complete a job (section 75), outside the insurances.
const Osoba kProvedeni{QStringLiteral("855120/0108"),
                       QStringLiteral("3"),
                       QStringLiteral("Malá"),
                       QStringLiteral("Eva"),
                       {},
                       true,
                       QString(),
                       QStringLiteral("1.1.2010"),
                       QStringLiteral("dohoda o provedení práce"),
                       QStringLiteral("X - Dohoda o provedení práce")};

class DohodyHodinyTest : public PrvniRokTest
{
protected:
    // The agreement's pay of this month in the open employee's wage list: the code, its rate
    // or amount and its hours.
    void vlozitDohodu(const QString& kod, const QString& hodnota, const QString& hodiny)
    {
        ASSERT_NO_FATAL_FAILURE(
            vlozitJednorazove<CUiKMzdaDlg>(44140, kod, CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                psat(w, CUiKMzdaDlg::kIdHodnota, hodnota);
                psat(w, CUiKMzdaDlg::kIdHodiny, hodiny);
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The slip's line of the hours worked and the average ("Odpracováno", "Prům. výdělek").
    QString odpracovano(const QString& prijmeni)
    {
        QStringList radky;
        zbyvaDovolene(prijmeni, &radky);
        for (const QString& r : radky)
            if (r.startsWith(QStringLiteral("Odpracováno|")))
                return r;
        return radky.join(u'\n');
    }
};

// January 2010 has 21 weekdays, 1 January a public holiday among them: the full-time fund is
// 168 hours, of which 160 were worked.
//   Marek: 20 000 a month; worked 160:00, his average 20 000 / 160 = 125.00.
//   Pokorný: 40 hours at 100 an hour ("Dohody (Kč/h, soc. zdrav. poj.)", 1801) = 4 000; an
//     agreement has no fund, so he worked the 40 hours he is paid for; average 4 000 / 40 =
//     100.00.
//   Malá: 8 000 for 60 hours ("Dohody (Kč,odprac.h)", 1808); worked 60:00; her pay is the
//     earnings of her agreement (Labour Code, section 353): average 8 000 / 60 = 133.33.
//   The recapitulation's hours worked, in its total and in its detail: 160 + 40 + 60 =
//   260:00; not worked, Marek's 1 January: 8:00.
TEST_F(DohodyHodinyTest, AgreementsWorkTheirPaidHoursAndAverageTheirPay)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kStaly, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kCinnost, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDohodu(QStringLiteral("1801"), QStringLiteral("100"), QStringLiteral("40:00")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kProvedeni, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDohodu(QStringLiteral("1808"), QStringLiteral("8000"), QStringLiteral("60:00")));

    EXPECT_EQ(odpracovano(QStringLiteral("Marek")),
              QStringLiteral("Odpracováno|160:00|Prům. výdělek|125,00"));
    EXPECT_EQ(odpracovano(QStringLiteral("Pokorný")),
              QStringLiteral("Odpracováno|40:00|Prům. výdělek|100,00"));
    EXPECT_EQ(odpracovano(QStringLiteral("Malá")),
              QStringLiteral("Odpracováno|60:00|Prům. výdělek|133,33"));

    const QString rekap = pdf(kMesicni, 5, QStringLiteral("rekapitulace-01.PDF")).join(u'\n');
    EXPECT_TRUE(rekap.contains(
        QStringLiteral("Odpracovano 260:00 260:00 Neodpracovano 8:00 8:00 Odpracovana doba - "
                       "podrobne Odprac.celkem 260:00 260:00 Odpracovano 260:00 260:00")))
        << rekap.toStdString();
}

} // namespace dohody_hodiny
