// Changes of the pay typed the way the clerk types them: the employee entered through "Nový
// pracovník" at full time, his relation's working-time page given half of the full week in a
// later month, or his salary raised within a month by items of a component paid for the days
// of their validity. The months computed by the program as its lists and the pay slip show
// them; every figure worked out by hand from the rules of 2010.

#include "NovaSlozka.h"
#include "PrvniRokFixture.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKXPuvazFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace zmena_uvazku {

using namespace prvni_rok;

// Pavel Dvořák, full time from 1 January 2010, his declaration signed.
const Osoba kDvorak{QStringLiteral("800315/0100"),
                    QStringLiteral("7"),
                    QStringLiteral("Dvořák"),
                    QStringLiteral("Pavel"),
                    {},
                    true,
                    QString()};

class ZmenaUvazkuTest : public PrvniRokTest
{
protected:
    // The open relation's working-time page: the short week picked and its share of the full
    // time typed, the page then left for the wage list.
    void zkratitUvazek(const QString& procenta)
    {
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44136));
        auto* uvazky = dynamic_cast<CUiKXPuvazFrm*>(okno()->GetViewWidget());
        ASSERT_NE(uvazky, nullptr);
        vyckat([uvazky] { return uvazky->isVisible() && uvazky->height() > 0; });
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(uvazky, CUiKXPuvazFrm::kIdRozvrh, QStringLiteral("Týden-Zkrácený")));
        psat(uvazky, CUiKXPuvazFrm::kIdUvazekProcenta, procenta);
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The employee's row opened from the list of employees.
    void otevrit(const QString& prijmeni)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        auto* vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(vyber, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(vyber, prijmeni));
        vyber->setFocus();
        QTest::keyClick(vyber, Qt::Key_Return);
        const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        vyckat([&] { return stroj.IsOtevren() && stroj.m_pracovnik.prijmeni == prijmeni; });
        ASSERT_TRUE(stroj.IsOtevren());
    }

    // A monthly amount of the component for the days `od` to `doDne` of the month typed into
    // the wage list.
    void vlozitCastMesice(quint16 kod, const QString& castka, const QString& od,
                          const QString& doDne)
    {
        CUiSeznamyView* mzdy = urednik::ukazat(okno(), 44140);
        ASSERT_NE(mzdy, nullptr);
        m_ruce->zpravy.clear();
        EXPECT_TRUE(
            urednik::vlozitKodem(*m_ruce, okno(), mzdy, QString::number(kod), [&](QWidget* w) {
                if (!dynamic_cast<CUiKMzdaDlg*>(w))
                    return false;
                psat(w, CUiKMzdaDlg::kIdHodnota, castka);
                psat(w, CUiKMzdaDlg::kIdPlatnostOd, od);
                psat(w, CUiKMzdaDlg::kIdPlatnostDo, doDne);
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Pavel Dvořák entered at full time and his salary typed as two items of a new monthly
    // component paid for the days of its validity, 20 000 for 1 to 15 January 2010 and 24 000
    // from the 16th; the component enters the bases of the summation bits `sumace`.
    void zvysitOdSestnacteho(quint32 sumace = 0)
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorak, false));
        const quint16 kod = urednik::zalozitSlozku(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()),
                                                   1, QStringLiteral("Plat od data"),
                                                   QStringLiteral("Plat od data"), 34, sumace);
        ASSERT_NE(kod, 0);
        ASSERT_NO_FATAL_FAILURE(otevrit(kDvorak.prijmeni));
        ASSERT_NO_FATAL_FAILURE(vlozitCastMesice(kod, QStringLiteral("20000"), QStringLiteral("1"),
                                                 QStringLiteral("15")));
        ASSERT_NO_FATAL_FAILURE(vlozitCastMesice(kod, QStringLiteral("24000"), QStringLiteral("16"),
                                                 QStringLiteral("31")));
    }

    // The hours of the code typed into the wage list of the open employee.
    void vlozitHodiny(const QString& kod, const QString& hodiny)
    {
        EXPECT_TRUE(urednik::vlozitKodem(*m_ruce, okno(), urednik::ukazat(okno(), 44140), kod,
                                         [&](QWidget* w) {
                                             if (!dynamic_cast<CUiKMzdaDlg*>(w))
                                                 return false;
                                             psat(w, CUiKMzdaDlg::kIdHodiny, hodiny);
                                             m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                                             return true;
                                         }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Pavel Dvořák at full time on 20 000 a month from January 2010, January paid out, and from
    // February at half the full week.
    void polovinaOdUnora()
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorak, false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
        ASSERT_NO_FATAL_FAILURE(otevrit(kDvorak.prijmeni));
        ASSERT_NO_FATAL_FAILURE(zkratitUvazek(QStringLiteral("50")));
    }

    static void obsahuje(const QStringList& radky, const QStringList& ocekavane)
    {
        for (const QString& r : ocekavane)
            EXPECT_TRUE(radky.contains(r)) << r.toStdString() << "\n"
                                           << radky.join(u'\n').toStdString();
    }

    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }
};

// February 2010: 20 weekdays, no public holiday; half of the forty-hour week is 4 h a day, a
// fund of 80 h, all worked. The salary of 20 000 agreed for the full time, halved by the
// working-time ratio: 20 000 x 0.5 x 80 / 80 = 10 000. Social 6.5 % = 650; health 13.5 % =
// 1 350, his third 450, the employer 900; the employer's social 25 % = 2 500. The advance from
// 10 000 + 2 500 + 900 = 13 400, 15 % = 2 010, under the basic relief of 2 070: no tax. Net
// 10 000 - 650 - 450 = 8 900. His holiday stays 20 days a year: by the Labour Code of 2010
// (section 213) it is counted in weeks, and a week is his five shorter shifts.
//
// April 2010, after February and March at half time: the average of the first quarter is his
// pay over his hours worked, January 20 000 for 160 h (the 8 h of 1 January paid to the salary
// but not worked), February 10 000 for 80 h, March 10 000 for 23 x 4 = 92 h: 40 000 / 332 =
// 120.4819 -> 120.48. April has 22 weekdays (Easter Monday 5 April among them, paid to the
// salary): a fund of 88 h. A day of holiday on Tuesday 6 April, his shift of 4 h: the salary
// 10 000 x 84 / 88 = 9 545.45 -> 9 545 and the compensation 4 x 120.48 = 481.92 -> 482. Six
// hours beyond his shorter time are no overtime, only their pay (section 114): 10 000 / 88 x 6
// = 681.82 -> 682. Gross 9 545 + 482 + 682 = 10 709; social 6.5 % = 696.09 -> 697; health
// 13.5 % = 1 445.72 -> 1 446, his third 482, the employer 964; the employer's social 25 % =
// 2 677.25 -> 2 678. The advance from 10 709 + 2 678 + 964 = 14 351, in whole hundreds up
// 14 400, 15 % = 2 160, less 2 070: 90. Net 10 709 - 697 - 482 - 90 = 9 440; 19 days of
// holiday left.
TEST_F(ZmenaUvazkuTest, HalfTimeFromTheNextMonthAndTheQuartersAverageAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(polovinaOdUnora());

    EXPECT_TRUE(
        seznam(44140).contains(QStringLiteral("Základní plat|Kč/měsíc|20 000|80:00|10 000|")))
        << seznam(44140).join(u'\n').toStdString();
    obsahuje(urednik::radkyListku(okno()),
             {QStringLiteral("Fond  20 dnů|80:00|Plat základ|10 000"),
              QStringLiteral("Nemoc||Zbývá z nároku|20 dnů"),
              QStringLiteral("Daň zálohová|13 400||2 010"), QStringLiteral("Sražená záloha|||0"),
              QStringLiteral("Sociální pojištění|10 000||650"),
              QStringLiteral("Zdravotní pojištění|10 000||450"),
              QStringLiteral("Hrubá mzda|10 000|Čistá mzda|8 900")});

    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(otevrit(kDvorak.prijmeni));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2000"),
                                                        QStringLiteral("6.4.2010"),
                                                        QStringLiteral("6.4.2010")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(vlozitHodiny(QStringLiteral("1007"), QStringLiteral("6:00")));
    obsahuje(urednik::radkyListku(okno()),
             {QStringLiteral("Odpracováno|80:00|Prům. výdělek|120,48"),
              QStringLiteral("Základní plat|10 000|84:00|9 545"),
              QStringLiteral("Práce nad úvazek||6:00|682"),
              QStringLiteral("Dovolená  1[d]|[6]|4:00|482"),
              QStringLiteral("Nemoc||Zbývá z nároku|19 dnů"),
              QStringLiteral("Daň zálohová|14 351||2 160"), QStringLiteral("Sražená záloha|||90"),
              QStringLiteral("Sociální pojištění|10 709||697"),
              QStringLiteral("Zdravotní pojištění|10 709||482"),
              QStringLiteral("Hrubá mzda|10 709|Čistá mzda|9 440")});
}

// A salary raised from 20 000 to 24 000 from Saturday 16 January 2010, typed as two items of a
// monthly component paid for the days of its validity. January: 21 weekdays, 168 h. Days 1 to
// 15 hold 11 weekdays, 88 h, the public holiday of 1 January among them, which a monthly
// salary pays: 20 000 x 88 / 168 = 10 476.19 -> 10 476; days 16 to 31 hold 10 weekdays, 80 h:
// 24 000 x 80 / 168 = 11 428.57 -> 11 429. Gross 21 905; social 6.5 % = 1 423.83 -> 1 424;
// health 13.5 % of the one base = 2 957.18 -> 2 958, his third 986, the employer 1 972; the
// employer's social 25 % = 5 476.25 -> 5 477. The advance from 21 905 + 5 477 + 1 972 = 29 354,
// in whole hundreds up 29 400, 15 % = 4 410, less 2 070: 2 340. Net 21 905 - 1 424 - 986 -
// 2 340 = 17 155.
TEST_F(ZmenaUvazkuTest, ASalaryRaisedFromTheSixteenthIsPaidByTheShiftsOfEachPart)
{
    ASSERT_NO_FATAL_FAILURE(zvysitOdSestnacteho());
    obsahuje(urednik::radkyListku(okno()),
             {QStringLiteral("Plat od data|20 000|1.-15. 1 88:00|10 476"),
              QStringLiteral("Plat od data|24 000|16.-31. 1 80:00|11 429"),
              QStringLiteral("Daň zálohová|29 354||4 410"),
              QStringLiteral("Sražená záloha|||2 340"),
              QStringLiteral("Sociální pojištění|21 905||1 424"),
              QStringLiteral("Zdravotní pojištění|21 905||986"),
              QStringLiteral("Hrubá mzda|21 905|Čistá mzda|17 155")});
}

// The same raise on a component the clerk has ticked as a base of overtime, and 10 hours of
// overtime typed as "Práce přesčas", which is paid at what the month's salary pays for an hour
// of its fund (Labour Code § 114 (1): the wage achieved): the two parts, 10 476.19 + 11 428.57
// = 21 904.76, over the 168 h of January, 10 h x 21 904.76 / 168 = 1 303.85 -> 1 304; not at
// the two monthly rates added, 44 000 / 168 h x 10 h = 2 619, as if he drew both all month.
// Gross 10 476 + 11 429 + 1 304 = 23 209; social 6.5 % = 1 508.59 -> 1 509; health 13.5 %
// = 3 133.22 -> 3 134, his third 1 044.67 -> 1 045, the employer 2 089; the employer's social
// 25 % = 5 802.25 -> 5 803. The advance from 23 209 + 5 803 + 2 089 = 31 101, in whole
// hundreds up 31 200, 15 % = 4 680, less 2 070: 2 610. Net 23 209 - 1 509 - 1 045 - 2 610
// = 18 045.
TEST_F(ZmenaUvazkuTest, OvertimeInTheMonthOfARaiseIsPaidAtTheMonthsSalaryPerHour)
{
    ASSERT_NO_FATAL_FAILURE(zvysitOdSestnacteho(0x100));
    ASSERT_NO_FATAL_FAILURE(vlozitHodiny(QStringLiteral("1005"), QStringLiteral("10:00")));
    obsahuje(urednik::radkyListku(okno()), {QStringLiteral("Práce přesčas||10:00|1 304"),
                                            QStringLiteral("Daň zálohová|31 101||4 680"),
                                            QStringLiteral("Sražená záloha|||2 610"),
                                            QStringLiteral("Sociální pojištění|23 209||1 509"),
                                            QStringLiteral("Zdravotní pojištění|23 209||1 045"),
                                            QStringLiteral("Hrubá mzda|23 209|Čistá mzda|18 045")});
}

// The same change, and in April 2010 a sickness from Monday 12 to Friday 23 April, typed into
// the absence list by its code 2300. His shifts are the half-time 4 h. The employer's
// compensation: the waiting days 12 to 14 April unpaid, then to day 14 of the sickness, of 15
// to 23 April the weekdays 15, 16 and 19 to 23, 7 shifts x 4 h = 28 h, at 60 % of the reduced
// average of the first quarter, 120.48 (40 000 / 332 h, see above): below the first reduction
// limit of 2010 (791 x 0.175 = 138.43) it counts at 90 %, 108.43; 60 % = 65.06; 28 x 65.06 =
// 1 821.68 -> 1 822. The salary for the 88 h of the fund less the 10 sick shifts, 40 h:
// 10 000 x 48 / 88 = 5 454.55 -> 5 455. The compensation is taxed but not insured: social
// 6.5 % of 5 455 = 354.58 -> 355; health 13.5 % = 736.43 -> 737, his third 246, the employer
// 491 (the minimum base, less its 12 days of sickness, 8 000 x 18 / 30 = 4 800, is reached);
// the employer's social 25 % = 1 363.75 -> 1 364. The advance from 7 277 + 1 364 + 491 =
// 9 132, in whole hundreds up 9 200, 15 % = 1 380, under the relief: none. Net 7 277 - 355 -
// 246 = 6 676.
TEST_F(ZmenaUvazkuTest, ASicknessAfterTheChangeIsPaidForHisShorterShiftsAtTheQuartersAverage)
{
    ASSERT_NO_FATAL_FAILURE(polovinaOdUnora());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(otevrit(kDvorak.prijmeni));
    EXPECT_TRUE(urednik::vlozitKodem(
        *m_ruce, okno(), urednik::ukazat(okno(), 44141), QStringLiteral("2300"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
                return false;
            psat(w, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("12.4.2010"));
            psat(w, CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("23.4.2010"));
            psat(w, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    obsahuje(urednik::radkyListku(okno()),
             {QStringLiteral("Základní plat|10 000|48:00|5 455"),
              QStringLiteral("Náhrada mzdy za dobu prac.nesch.  3[d]|[12-14]|12:00|0"),
              QStringLiteral("Náhrada mzdy za dobu prac.nesch.  9[d]|[15-23]|28:00|1 822"),
              QStringLiteral("Zdanitelný příjem|7 277|Náhrady/Dávky nem.p.|1 822"),
              QStringLiteral("Daň zálohová|9 132||1 380"), QStringLiteral("Sražená záloha|||0"),
              QStringLiteral("Sociální pojištění|5 455||355"),
              QStringLiteral("Zdravotní pojištění|5 455||246"),
              QStringLiteral("zálohy na daň|9 132|Celkem k výplatě|6 676")});
}

} // namespace zmena_uvazku
