// Sicknesses of employees whose decisive period is no full quarter of work, made as the clerk
// makes them: the firm set up through "Nová firma", the employee through "Nový pracovník", his
// salary typed by its code into the wage list, the months closed with "Výplata vyúčtování...",
// the sickness typed into "Náhrady a dávky"; the month computed by the program and read from its
// pay slip and lists. Every figure is worked by hand from the Labour Code 262/2006 and the
// premiums and tax of the year (2010: 6.5 % social and 4.5 % health for the employee, 25 % and
// 9 % for the employer, the advance 15 % of the gross and the employer's premiums rounded up to
// hundreds less the relief of 2 070).

#include "PrvniMesicFixture.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace nemoc_kratkeho_obdobi {

using namespace prvni_mesic;

// The cook of the firm, from 1 January 2010.
const Osoba kKuchar{QStringLiteral("760101/0107"),
                    QStringLiteral("9"),
                    QStringLiteral("Vařecha"),
                    QStringLiteral("Karel"),
                    {},
                    true,
                    {}};

class NemocKratkehoObdobiTest : public PrvniMesicTest
{
protected:
    // The firm processed from the month given, the employee entered, his monthly salary of
    // 18 000 typed by its code into the wage list.
    void nastoupit(const Osoba& osoba, const QString& mesic = QStringLiteral("Leden"),
                   CAoObdobi obdobi = CAoObdobi(1, 2010))
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu(mesic, obdobi));
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("18000")));
    }

    // A sickness typed by its code into "Náhrady a dávky" of the open employee.
    void nemoc(const QString& od, const QString& doDne, const QString& doklad)
    {
        vlozitNemoc(urednik::ukazat(okno(), CUiSeznamyView::kNahrady), od, doDne, doklad);
    }

    // Each pattern matches one line of the open employee's pay slip.
    void listekMa(std::initializer_list<const char*> vzory)
    {
        const QStringList listek = urednik::radkyListku(okno());
        for (const char* vzor : vzory)
            EXPECT_EQ(listek.filter(QRegularExpression(QString::fromUtf8(vzor))).size(), 1)
                << vzor << '\n'
                << listek.join(u'\n').toStdString();
    }
};

// A joiner from Monday 15 March 2010 on a monthly salary of 18 000, the firm processed from
// March; March closed, ill from Tuesday 6 to Thursday 15 April.
// March 2010 has 23 weekdays, his 13 of them (15 to 31 March) 104 h: the salary 18 000 x 13 /
// 23 = 10 173.91, 10 174. His decisive period for April is the quarter before it cut at his
// start, 15 to 31 March, 13 days worked, fewer than 21 (section 355 (1)), so the earnings are
// the probable ones, taken from the pay he had from the start of the period (section 355 (2)):
// 10 174 / 104 h = 97.83 an hour, below the first reduction limit of 2010 (138.43), 90 % =
// 88.047, kept in hundredths as 88.05, 60 % of it 52.83 an hour (section 192 (2), 356).
// April 2010: 22 weekdays, 5 April Easter Monday, 176 h of the fund. The incapacity's days 1 to
// 3 are 6 to 8 April, 24 h unpaid; 9 and 12 to 15 April, 5 shifts, 40 h, paid: 40 x 0.60 x
// 88.05 = 2 113.20, 2 113. The salary for the 14 shifts of 22 not missed: 18 000 x 112 / 176 =
// 11 454.55, 11 455 (the slip's gross wage); the taxable income 13 568. Social 6.5 % of 11 455 =
// 744.58, 745; health 13.5 % = 1 546.43, 1 547, his third 515.67, 516, the employer's 1 031; the
// employer's social 25 % = 2 863.75, 2 864. The advance's base 13 568 + 2 864 + 1 031 = 17 463, 17
// 500, 15 % = 2 625, less 2 070 = 555. Net 13 568 - 745 - 516 - 555 = 11 752. Worked 176 - 64 - 8 =
// 104 h. His holiday of 2010: a twelfth of the four weeks for each whole month of the relation,
// April to December, 9 x 20 / 12 = 15 days (section 213 (2)).
TEST_F(NemocKratkehoObdobiTest, AMarchJoinersAprilSicknessAveragesHisMarchPay)
{
    const Osoba truhlar{QStringLiteral("780415/0106"),
                        QStringLiteral("7"),
                        QStringLiteral("Hoblík"),
                        QStringLiteral("Jan"),
                        {},
                        true,
                        {},
                        QStringLiteral("15.3.2010")};
    ASSERT_NO_FATAL_FAILURE(nastoupit(truhlar, QStringLiteral("Březen"), CAoObdobi(3, 2010)));
    urednik::listekObsahuje(okno(), {QStringLiteral("Základní plat|18 000|104:00|10 174")});
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(truhlar.prijmeni));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("6.4.2010"), QStringLiteral("15.4.2010"), QStringLiteral("7654321")));

    listekMa({"^Odpracováno\\|104:00\\|Prům. výdělek\\|97,83$",
              "^Základní plat\\|18 000\\|112:00\\|11 455$", "\\|24:00\\|0$", "\\|40:00\\|2 113$",
              "^Hrubá mzda\\|11 455\\|Čistá mzda\\|11 752$",
              "^Zdanitelný příjem\\|13 568\\|Náhrady/Dávky nem.p.\\|2 113$",
              "^Sociální pojištění\\|11 455\\|\\|745$", "^Zdravotní pojištění\\|11 455\\|.*\\|516$",
              "^Daň zálohová\\|17 463\\|\\|2 625$", "Zbývá z nároku\\|15 dnů$"});
}

// A sawyer from Monday 1 February 2010 on 18 000 who falls ill on his first day, before the
// month was ever computed: the clerk types the incapacity, 1 to 12 February, into
// "Nepřítomnosti pracovníka" first, then its item 2300 into "Náhrady a dávky" (the form opens
// with the list's days; the certificate's number typed), and only then his salary.
// February 2010: 20 weekdays, no public holiday, 160 h. Days 1 to 3 of the incapacity, 1 to 3
// February, 24 h unpaid; days 4 to 14 to Sunday 14 February: 4, 5 and 8 to 12 February, 7
// shifts, 56 h, paid. His decisive period begins in February itself, so the probable average
// (section 355 (2)) is the salary over the hours to be worked, 18 000 / 160 = 112.50 an hour
// (so too his pay for the 10 shifts he worked over their 80 h, 9 000 / 80); below 138.43, 90 %
// = 101.25, 60 % of it 60.75: 56 x 60.75 = 3 402. The salary 18 000 x 10 / 20 = 9 000; taxable
// 12 402. Social 6.5 % = 585; health 13.5 % = 1 215, his third 405, the employer's 810; the
// employer's social 2 250. The advance's base 12 402 + 2 250 + 810 = 15 462, 15 500, 15 % =
// 2 325, less 2 070 = 255. Net 12 402 - 585 - 405 - 255 = 11 157. His holiday of
// 2010: 11 whole months, February to December, 11 x 20 / 12 = 18.33, to the half day 18.5.
TEST_F(NemocKratkehoObdobiTest, ASicknessFromTheFirstDayTypedInTheListFirstIsCompensated)
{
    const Osoba pilar{QStringLiteral("800201/0101"),
                      QStringLiteral("8"),
                      QStringLiteral("Pilař"),
                      QStringLiteral("Petr"),
                      {},
                      true,
                      {},
                      QStringLiteral("1.2.2010")};
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Únor"), CAoObdobi(2, 2010)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(pilar, false));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitInterval(
        *m_ruce, okno(), QStringLiteral("Nemoc - 187/2006"), QStringLiteral("1.2.2010"),
        QStringLiteral("12.2.2010"), [](CUiKPracNepritDlg* dlg) {
            auto* pomer = qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiKPracNepritDlg::kIdPomer));
            ASSERT_NE(pomer, nullptr);
            ASSERT_GE(pomer->count(), 1);
            urednik::vybrat(dlg, CUiKPracNepritDlg::kIdPomer, pomer->itemText(pomer->count() - 1));
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    QStringList videno;
    ASSERT_TRUE(urednik::vlozitKodem(
        *m_ruce, okno(), urednik::ukazat(okno(), CUiSeznamyView::kNahrady), QStringLiteral("2300"),
        [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
                return false;
            for (const int id : {CUiKNeprNemoc09Dlg::kIdOd, CUiKNeprNemoc09Dlg::kIdDo})
                if (auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(w, id)))
                    videno << pole->text().trimmed();
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("7654321"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_EQ(videno, (QStringList{QStringLiteral("1. 2.2010"), QStringLiteral("12. 2.2010")}));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("18000")));

    listekMa({"^Odpracováno\\|80:00\\|Prům. výdělek\\|112,50$",
              "^Základní plat\\|18 000\\|80:00\\|9 000$", "\\|24:00\\|0$", "\\|56:00\\|3 402$",
              "^Hrubá mzda\\|9 000\\|Čistá mzda\\|11 157$",
              "^Zdanitelný příjem\\|12 402\\|Náhrady/Dávky nem.p.\\|3 402$",
              "Zbývá z nároku\\|18,5 dne$", "^Sociální pojištění\\|9 000\\|\\|585$",
              "^Zdravotní pojištění\\|9 000\\|.*\\|405$", "^Daň zálohová\\|15 462\\|\\|2 325$"});
}

// A cook from 1 January 2010 on 18 000, ill from Monday 11 January to Friday 26 March, typed in
// January and carried on by each month's closing; ill again from Monday 12 to Friday 23 April.
// His decisive period for April, the first quarter, holds 8 days worked, 4 to 8 January and 29
// to 31 March, fewer than 21 (section 355 (1)); the probable earnings come from the pay he had
// from the start of that period (section 355 (2)): January's salary for its 48 h not missed
// (the 40 h worked and 1 January, a public holiday the salary pays), 18 000 x 48 / 168 =
// 5 142.86, 5 143; February none; March's for 3 of its 23 shifts, 18 000 x 3 / 23 = 2 347.83,
// 2 348. 7 491 over the 64 h worked = 117.05 an hour; below 138.43, 90 % = 105.345, kept as
// 105.35, 60 % of it 63.21. April 2010: 22 weekdays with Easter Monday, 176 h. Days 1 to 3, 12 to
// 14 April, 24 h unpaid; days 4 to 14 (to Sunday 25 April): 15, 16 and 19 to 23 April, 7 shifts, 56
// h: 56 x 63.21 = 3 539.76, 3 540. The salary for the 12 shifts of 22 not missed, 18 000 x 96 / 176
// = 9 818.18, 9 818; taxable 13 358. Social 6.5 % = 638.17, 639; health 13.5 % = 1 325.43, 1 326,
// his third 442, the employer's 884; the employer's social 25 % = 2 454.50, 2 455. The advance's
// base 13 358 + 2 455 + 884 = 16 697, 16 700, 15 % = 2 505, less 2 070 = 435. Net 13 358 - 639 -
// 442 - 435 = 11 842. Worked 176 - 80 - 8 = 88 h. His holiday of 2010 stays the whole 20 days: the
// 64 shifts his incapacities took (15 + 20 + 19 + 10) are fewer than the 100 that would reduce
// it (section 223).
TEST_F(NemocKratkehoObdobiTest, AQuarterMostlyIllGivesTheProbableAverageOfItsFewDays)
{
    ASSERT_NO_FATAL_FAILURE(nastoupit(kKuchar));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("11.1.2010"), QStringLiteral("26.3.2010"), QStringLiteral("7654321")));
    urednik::listekObsahuje(okno(), {QStringLiteral("Základní plat|18 000|48:00|5 143")});
    for (int mesic = 0; mesic < 3; ++mesic)
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(kKuchar.prijmeni));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("12.4.2010"), QStringLiteral("23.4.2010"), QStringLiteral("7654322")));

    listekMa({"^Odpracováno\\|88:00\\|Prům. výdělek\\|117,05$",
              "^Základní plat\\|18 000\\|96:00\\|9 818$", "\\|24:00\\|0$", "\\|56:00\\|3 540$",
              "^Hrubá mzda\\|9 818\\|Čistá mzda\\|11 842$",
              "^Zdanitelný příjem\\|13 358\\|Náhrady/Dávky nem.p.\\|3 540$",
              "Zbývá z nároku\\|20 dnů$", "^Sociální pojištění\\|9 818\\|\\|639$",
              "^Zdravotní pojištění\\|9 818\\|.*\\|442$", "^Daň zálohová\\|16 697\\|\\|2 505$"});
}

// A cook from Friday 1 January 2010, a public holiday, on 18 000, ill from his first shift,
// Monday 4 January, to Sunday 31 January: January has no hour of his work. His decisive period
// begins in January, so the probable average (section 355 (2)) is what the month would
// obviously have paid over the hours it would have been worked: 18 000 over 21 - 1 = 20 shifts,
// 160 h (1 January is paid by the salary but no time worked), 112.50 an hour; below 138.43,
// 90 % = 101.25, 60 % of it 60.75. Days 1 to 3, 4 to 6 January, 24 h unpaid; days 4 to 14 to
// Sunday 17 January: 7, 8 and 11 to 15 January, 7 shifts, 56 h: 56 x 60.75 = 3 402. The salary
// for the holiday alone, 18 000 x 8 / 168 = 857.14, 857; taxable 4 259. Social 6.5 % = 55.71,
// 56; the minimum health base less the 28 days of the incapacity, 8 000 x 3 / 31 = 774.19, lies
// below 857: 13.5 % of 857 = 115.70, 116, his third 38.67, 39, the employer's 77; the
// employer's social 25 % = 214.25, 215. The advance's base 4 259 + 215 + 77 = 4 551, 4 600, 15 %
// = 690, all taken by the relief. Net 4 259 - 56 - 39 = 4 164.
// Before, a month without an hour worked divided by all its 168 h, 1 January's too: 107.14, a
// compensation of 3 240, less than one hour's work in the month would have given.
TEST_F(NemocKratkehoObdobiTest, AFirstMonthWithoutAnHourWorkedAveragesTheHoursToBeWorked)
{
    ASSERT_NO_FATAL_FAILURE(nastoupit(kKuchar));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("4.1.2010"), QStringLiteral("31.1.2010"), QStringLiteral("7654321")));

    listekMa({"Prům. výdělek\\|112,50$", "^Základní plat\\|18 000\\|8:00\\|857$", "\\|24:00\\|0$",
              "\\|56:00\\|3 402$", "^Zdanitelný příjem\\|4 259\\|Náhrady/Dávky nem.p.\\|3 402$",
              "Čistá mzda\\|4 164$", "^Sociální pojištění\\|857\\|\\|56$",
              "^Zdravotní pojištění\\|857\\|.*\\|39$"});
}

// The same cook ill from his first shift, Monday 4 January, to Friday 2 April 2010, typed in
// January and carried on by each month's closing; back on 6 April, ill again from Monday 3 to
// Friday 14 May. His decisive period for May, the first quarter, has no hour of his work, so
// the average is the probable one from the monthly rates the quarter's months stored over
// their agreed hours: 3 x 18 000 = 54 000 over 168 + 160 + 184 = 512 h, 105.47 an hour; below
// 138.43, 90 % = 94.923, kept as 94.92, 60 % of it 56.952. May 2010: 21 weekdays (1 and 8 May
// fall on Saturdays), 168 h. Days 1 to 3, 3 to 5 May, 24 h unpaid; days 4 to 14 to Sunday 16
// May: 6, 7 and 10 to 14 May, 7 shifts, 56 h: 56 x 56.952 = 3 189.31, 3 189. The salary for 11
// of 21 shifts, 18 000 x 88 / 168 = 9 428.57, 9 429; taxable 12 618. Social 6.5 % = 612.89,
// 613; health 13.5 % = 1 272.92, 1 273, his third 424.33, 425, the employer's 848; the
// employer's social 25 % = 2 357.25, 2 358. The advance's base 12 618 + 2 358 + 848 = 15 824,
// 15 900, 15 % = 2 385, less 2 070 = 315. Net 12 618 - 613 - 425 - 315 = 11 265.
TEST_F(NemocKratkehoObdobiTest, AQuarterWithoutAnHourWorkedAveragesItsMonthlyRates)
{
    ASSERT_NO_FATAL_FAILURE(nastoupit(kKuchar));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("4.1.2010"), QStringLiteral("2.4.2010"), QStringLiteral("7654321")));
    for (int mesic = 0; mesic < 4; ++mesic)
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(kKuchar.prijmeni));
    ASSERT_NO_FATAL_FAILURE(
        nemoc(QStringLiteral("3.5.2010"), QStringLiteral("14.5.2010"), QStringLiteral("7654322")));

    listekMa({"Prům. výdělek\\|105,47$", "^Základní plat\\|18 000\\|88:00\\|9 429$",
              "\\|24:00\\|0$", "\\|56:00\\|3 189$",
              "^Zdanitelný příjem\\|12 618\\|Náhrady/Dávky nem.p.\\|3 189$", "Čistá mzda\\|11 265$",
              "^Sociální pojištění\\|9 429\\|\\|613$", "^Zdravotní pojištění\\|9 429\\|.*\\|425$"});
}

} // namespace nemoc_kratkeho_obdobi
