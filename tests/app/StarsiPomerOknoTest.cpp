// An employee whose relation is older than the firm's processing: "Pila" is processed from
// January 2010 and Karel Horák has worked for it since 1 March 2003. The program holds none of
// his earnings of 2009, so the clerk types the average of the last quarter of 2009, worked out
// from his old pay sheets, on the average step of the new employee.

#include "PrvniRokFixture.h"
#include "SrazkaVstup.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKRzdZakladDlg.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/OrgdataOvladace.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace starsi_pomer {

using namespace prvni_mesic;

// 660315/0004: a man born on 15 March 1966 (660315000 mod 11 = 4, the check digit).
Osoba horak()
{
    Osoba osoba{QStringLiteral("660315/0004"),
                QStringLiteral("1"),
                QStringLiteral("Horák"),
                QStringLiteral("Karel"),
                {},
                true,
                QString(),
                QStringLiteral("1.3.2003")};
    osoba.prumer = QStringLiteral("150,00");
    return osoba;
}

// The relation's last day typed on its page, then the wage list shown: the one question about
// the holiday not taken is answered by paying it out, and the days it offered are left in
// `dnu`.
void ukoncit(Ruce& ruce, CZulpas40Main* okno, const QString& konec, QString& dnu)
{
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno, CUiKXPomerFrm::kCmd));
    ASSERT_NE(dynamic_cast<CUiKXPomerFrm*>(okno->GetViewWidget()), nullptr);
    int dotazu = 0;
    ruce.odpoved = [&](QWidget* w) {
        auto* dlg = qobject_cast<CUiPomerKonecDlg*>(w);
        if (!dlg)
            return false;
        ++dotazu;
        auto* proplatit =
            qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdProplatit));
        auto* popis = qobject_cast<QLabel*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdDnu));
        if (proplatit && proplatit->isVisible()) {
            dnu = popis ? popis->text().trimmed() : QString();
            QTest::mouseClick(proplatit, Qt::LeftButton, {}, QPoint(5, proplatit->height() / 2));
        }
        ruce.stisknout(tlacitko(dlg, 1));
        return true;
    };
    ruce.zpravy.clear();
    psat(okno->GetViewWidget(), CUiKXPomerFrm::kIdKonec, konec);
    zobrazit(okno, 44140);
    vyckat([&] { return dotazu > 0 && !QApplication::activeModalWidget(); });
    ruce.odpoved = nullptr;
    EXPECT_EQ(dotazu, 1);
}

class StarsiPomerTest : public PrvniMesicTest
{
protected:
    // His sickness from `od` to `doDne` on the certificate `doklad` typed into the absence list,
    // then his slip: the 80 hours worked at the typed average, the salary's row `plat`, the
    // compensation of 56 hours.
    void nemocNaListku(const QString& od, const QString& doDne, const QString& doklad,
                       const QString& plat)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44141));
        ASSERT_NO_FATAL_FAILURE(
            vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()), od, doDne, doklad));
        const QStringList listek = urednik::radkyListku(okno());
        const std::string radky = listek.join(u'\n').toStdString();
        EXPECT_TRUE(listek.contains(QStringLiteral("Odpracováno|80:00|Prům. výdělek|150,00")))
            << radky;
        EXPECT_TRUE(listek.contains(plat)) << radky;
        EXPECT_EQ(listek.filter(QRegularExpression(QStringLiteral("56:00\\|4 419$"))).size(), 1)
            << radky;
    }
};

class StarsiPomerRokTest : public prvni_rok::PrvniRokTest
{
};

// January 2010: 21 weekdays with 1 January, a public holiday, 168 hours; ill from Monday 11 to
// Friday 22 January, 10 working days, 80 hours.
//   salary 25 000 x (168 - 80) / 168 = 13 095.24                                   13 095
//   worked 168 - 80 - 8 (1 January, paid but not worked) = 80 hours
//   the average in use is the one typed, 150.00 (his decisive period, the last quarter of
//     2009, lies before the processing; he worked in it, so the probable average of a new
//     employee, 25 000 / 160 = 156.25, is not his)
//   reduced by the 2010 limits: 138.43 x 90 % + (150.00 - 138.43) x 60 % = 124.587 + 6.942
//     = 131.53
//   compensation (Labour Code 2010, section 192): 11-13 January unpaid, 14-22 January within
//     the first 14 days, 14, 15, 18-22 January, 7 days, 56 hours: 56 x 0.6 x 131.53 = 4 419.41
//                                                                                     4 419
// February 2010: 20 weekdays, 160 hours; ill again from Monday 1 to Friday 12 February, 10 days,
// 80 hours, a new incapacity. The decisive period is still the last quarter of 2009, so the
// average typed in January is still his:
//   salary 25 000 x (160 - 80) / 160                                              12 500
//   1-3 February unpaid; 4, 5, 8-12 February, 7 days, 56 hours: 56 x 0.6 x 131.53    4 419
TEST_F(StarsiPomerTest, TheFirstQuartersSicknessesAreCompensatedFromTheTypedAverage)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(horak(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(nemocNaListku(QStringLiteral("11.1.2010"), QStringLiteral("22.1.2010"),
                                          QStringLiteral("7654322"),
                                          QStringLiteral("Základní plat|25 000|88:00|13 095")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Horák")));
    ASSERT_NO_FATAL_FAILURE(nemocNaListku(QStringLiteral("1.2.2010"), QStringLiteral("12.2.2010"),
                                          QStringLiteral("7654323"),
                                          QStringLiteral("Základní plat|25 000|80:00|12 500")));
}

// His incapacity began on Monday 21 December 2009, before the processing; the clerk types its
// January part, 1 to 15 January, with the 11 calendar days (21 to 31 December) and the 7 shifts
// of December before it (21 to 23 and 28 to 31 December; 24 and 25 December are holidays). Its
// waiting days lie in December, so none are counted again, and its days count from 21 December:
// 1 January (a holiday on a Friday, which his salary would have paid) is day 12, 3 January day
// 14, the end of the employer's period; the benefit of the insurance from 4 January.
//   compensation of 1 January at the typed average reduced by the 2010 limits, 131.53:
//     8 h x 0.6 x 131.53 = 631.34                                                    631
//   salary over the 10 shifts left of 21 (1, 4-8 and 11-15 January sick): 25 000 x 10 / 21
//     = 11 904.76                                                                 11 905
//   taxed: the salary and the compensation, 12 536; social 6.5 % of the salary 773.83, 774;
//   health 4.5 % 535.73, 536; employer 2 976.25, 2 977 and 1 071.45, 1 072
//   the advance's base 11 905 + 631 + 2 977 + 1 072 = 16 585, 16 600: 2 490 - 2 070    420
//   net 12 536 - 774 - 536 - 420                                                   10 806
// (Counted anew from 1 January it would wait 4 to 6 January and pay 7, 8 and 11 to 14 January.)
TEST_F(StarsiPomerTest, ASicknessBegunBeforeTheProcessingCountsItsDaysFromItsRealStart)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(horak(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(
        dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()), QStringLiteral("1.1.2010"),
        QStringLiteral("15.1.2010"), QStringLiteral("7654321"), [](QWidget* w) {
            psat(w, CUiKNeprNemoc09Dlg::kIdKalendarniPred, QStringLiteral("11"));
            psat(w, CUiKNeprNemoc09Dlg::kIdPracovniPred, QStringLiteral("7"));
        }));

    const QStringList listek = urednik::radkyListku(okno());
    const std::string radky = listek.join(u'\n').toStdString();
    for (const QString& radek :
         {QStringLiteral("Základní plat|25 000|80:00|11 905"),
          QStringLiteral("Hrubá mzda|11 905|Čistá mzda|10 806"),
          QStringLiteral("Zdanitelný příjem|12 536|Náhrady/Dávky nem.p.|631"),
          QStringLiteral("Sociální pojištění|11 905||774"),
          QStringLiteral("Zdravotní pojištění|11 905||536"),
          QStringLiteral("Sražená záloha|||420")})
        EXPECT_TRUE(listek.contains(radek)) << radek.toStdString() << "\n" << radky;
    // The one compensated day, and no waiting day on the slip.
    EXPECT_EQ(listek.filter(QRegularExpression(QStringLiteral("8:00\\|631$"))).size(), 1) << radky;
}

// He leaves on 31 January 2010. The clerk has typed the 3 days of his 2009 holiday not taken,
// which the program has no figures of, as last year's holiday on his holiday page. His 2010
// right: 21 days worked in January (its 21 weekdays; 1 January, a public holiday paid by the
// salary, counts), under 60, so the holiday for days worked (Labour Code 2010, section 214):
// 21 / 21 = 1 twelfth of 20 days, 1.67, 1,5 days to the nearest half day. The end pays the
// holiday not taken (section 222 (2)): 1,5 + 3 = 4,5 days, 36 hours at the typed average
// 150.00 = 5 400.
TEST_F(StarsiPomerRokTest, ALeaverIsPaidLastYearsHolidayTypedAndThisYearsAtTheTypedAverage)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(horak(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiKXPDovolFrm::kCmd));
    ASSERT_NE(dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget()), nullptr);
    m_ruce->zpravy.clear();
    psat(okno()->GetViewWidget(), CUiKXPDovolFrm::kIdLonska, QStringLiteral("3"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Horák")), QStringLiteral("23 dnů"));

    QString dnu;
    ASSERT_NO_FATAL_FAILURE(ukoncit(*m_ruce, okno(), QStringLiteral("31.1.2010"), dnu));
    EXPECT_EQ(dnu, QStringLiteral("(4,5 dnů)"));

    const QStringList listek = urednik::radkyListku(okno());
    const QString radky = listek.join(u'\n');
    EXPECT_TRUE(listek.contains(QStringLiteral("Proplacená dovolená|4 a půl dne|36:00|5 400")))
        << radky.toStdString();

    // His end is notified to the health insurer (act 48/1997, section 10 (1)), on his last
    // day; no start is, as he was registered since 2003.
    const QString zmeny =
        pdf(prvni_rok::kFormulare, 28, QStringLiteral("zmeny-zp-konec.PDF")).join(u'\n');
    obsahuje(zmeny, QStringLiteral("O 6603150004 Horak Karel 31 1 2010"), "insurer's notice");
    EXPECT_FALSE(zmeny.contains(QStringLiteral("P 6603150004"))) << zmeny.toStdString();
}

// Ill from Monday 4 to Friday 29 January 2010, past the employer's 14 days, so the clerk prints
// the attachment to the sickness claim for the social security office. By hand (sickness
// insurance act 187/2006 in its 2010 wording, section 18 (1)): the decisive period is the
// twelve calendar months before January 2010, 1 January to 31 December 2009, all of which he
// was insured in; he has been employed since 1 March 2003, the relation's start. The data hold
// no base of 2009, so its months are listed with none, for the clerk to complete from his old
// sheets, and nothing is excluded. Before, the missing bases sent the walk back through the
// years to his start: a period of 3 March to 31 December 2003 standing as "Rok 2003".
TEST_F(StarsiPomerRokTest, TheFirstMonthsClaimGivesTheYearBeforeAndTheRelationsStart)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(horak(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("4.1.2010"), QStringLiteral("29.1.2010"),
                                        QStringLiteral("7654324")));
    const QStringList zadost =
        pdf(prvni_rok::kFormulare, 83, QStringLiteral("zadost-starsi-pomer.PDF"));
    ASSERT_FALSE(zadost.isEmpty());
    for (const char* text :
         {"Horak", "Je u nas zamestnan/a od: 1. 3.2003",
          "Rozhodne obdobi od3): 1. 1.2009 do: 31.12.2009",
          "Leden 2009 0 0 Unor 2009 0 0 Brezen 2009 0 0 Duben 2009 0 0 Kveten 2009 0 0 "
          "Cerven 2009 0 0 Cervenec 2009 0 0 Srpen 2009 0 0 Zari 2009 0 0 Rijen 2009 0 0 "
          "Listopad 2009 0 0 Prosinec 2009 0 0 Celkem 0 0"})
        obsahuje(zadost[0], QString::fromUtf8(text), "claim attachment");
    EXPECT_FALSE(zadost[0].contains(QStringLiteral("2003 0"))) << zadost[0].toStdString();
}

// January's notice of changes to the health insurer: Petr Dvořák, who starts on 1 January 2010,
// is registered on that day (health insurance act 48/1997, section 10 (1): the employer notifies
// the start of employment); Karel Horák, employed and insured since 2003, was registered then and
// is no change. Before, he was notified as starting on 1 January 2010, because the data hold no
// notice of before their first month.
TEST_F(StarsiPomerRokTest, TheFirstMonthsNoticeToTheInsurerRegistersOnlyTheNewcomer)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(horak(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    Osoba dvorak = horak();
    dvorak.rodneCislo = QStringLiteral("750410/1231");
    dvorak.osobniCislo = QStringLiteral("2");
    dvorak.prijmeni = QStringLiteral("Dvořák");
    dvorak.jmeno = QStringLiteral("Petr");
    dvorak.zacatek = QStringLiteral("1.1.2010");
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dvorak, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));

    const QString zmeny =
        pdf(prvni_rok::kFormulare, 28, QStringLiteral("zmeny-zp-starsi.PDF")).join(u'\n');
    obsahuje(zmeny, QStringLiteral("P 7504101231 Dvorak Petr 1 1 2010"), "insurer's notice");
    EXPECT_FALSE(zmeny.contains(QStringLiteral("6603150004"))) << zmeny.toStdString();

    // February: Petr Dvořák leaves on 28 February and is deregistered on that day; Karel Horák
    // goes on registered, with no notice.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiKXPomerFrm::kCmd));
    psat(okno()->GetViewWidget(), CUiKXPomerFrm::kIdKonec, QStringLiteral("28.2.2010"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QString unor =
        pdf(prvni_rok::kFormulare, 28, QStringLiteral("zmeny-zp-unor.PDF")).join(u'\n');
    obsahuje(unor, QStringLiteral("O 7504101231 Dvorak Petr 28 2 2010"), "insurer's notice");
    EXPECT_FALSE(unor.contains(QStringLiteral("6603150004"))) << unor.toStdString();
}

} // namespace starsi_pomer

namespace starsi_pomer_cervenec {

using namespace prvni_rok;

// The firm's processing starts in July 2010: the clerk creates "Pila" with "Zpracování od"
// July 2010 and enters Karel Horák, employed since 1 March 2003, with the average of the
// second quarter of 2010, 150.00, typed on the average step.
class StarsiPomerCervenecTest : public PrvniRokTest
{
protected:
    void zalozit()
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Červenec"), CAoObdobi(7, 2010)));
        // The social security office's variable symbol, which the record sheets need.
        ASSERT_NO_FATAL_FAILURE(ukazat(44163));
        psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(starsi_pomer::horak(), false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("25000")));
    }
};

// He leaves on 31 July 2010, the first month processed, by notice with severance.
// July 2010: 22 weekdays, 5 and 6 July public holidays, 176 hours of the fund.
// Holiday (Labour Code 2010, sections 212, 213): the relation ran 1 January to 31 July, 7 whole
// months (January to June count as worked, the program holds no figures of them):
//   20 x 7 / 12 = 11.67, to the nearest half day 11,5 days, none taken; paid on the end
//   (section 222 (2)): 11,5 x 8 = 92 hours x 150.00 = 13 800.
// Severance (section 67 (1) in its 2010 wording: at least three times the average earnings),
// typed by the clerk as item 1805: the monthly average 150.00 x 40 x 4.348 = 26 088,
//   x 3 = 78 264; no insurance is paid of it (act 589/1992, section 5 (2)).
//   insurance base 25 000 + 13 800 = 38 800
//   social 6.5 % = 2 522; health 13.5 % = 5 238, his third 1 746; employer's social 25 % = 9 700
//   super-gross 38 800 + 78 264 + 9 700 + (5 238 - 1 746) = 130 256, to hundreds up 130 300
//   advance 15 % = 19 545, less the basic relief 2 070 = 17 475
//   net 25 000 + 13 800 + 78 264 - 2 522 - 1 746 - 17 475 = 95 321
TEST_F(StarsiPomerCervenecTest, ALeaverInTheFirstMonthIsPaidTheYearsHolidayAndSeverance)
{
    ASSERT_NO_FATAL_FAILURE(zalozit());
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Horák")), QStringLiteral("20 dnů"));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1805"), QStringLiteral("78264")));
    // His sickness of 1 to 15 March 2010, from the earlier payroll's sheets, typed into his
    // absence intervals for the certificates.
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiPracNepView::kView));
    auto* intervaly = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    ASSERT_NE(intervaly, nullptr);
    m_ruce->zpravy.clear();
    urednik::otevritKlavesou<CUiKPracNepritDlg>(
        *m_ruce, okno(), intervaly,
        [&](CUiKPracNepritDlg* dlg) {
            urednik::vybrat(dlg, CUiKPracNepritDlg::kIdTyp, QStringLiteral("Nemoc - 187/2006"));
            urednik::psat(dlg, CUiKPracNepritDlg::kIdZacatek, QStringLiteral("1.3.2010"));
            urednik::psat(dlg, CUiKPracNepritDlg::kIdKonec, QStringLiteral("15.3.2010"));
            urednik::vybrat(dlg, CUiKPracNepritDlg::kIdPomer, QStringLiteral("1 - 1"));
            m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        },
        Qt::Key_Insert);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    QString dnu;
    ASSERT_NO_FATAL_FAILURE(
        starsi_pomer::ukoncit(*m_ruce, okno(), QStringLiteral("31.7.2010"), dnu));
    EXPECT_EQ(dnu, QStringLiteral("(11,5 dnů)"));

    const QStringList listek = urednik::radkyListku(okno());
    const std::string radky = listek.join(u'\n').toStdString();
    for (const char* radek : {"Proplacená dovolená|11 a půl dne|92:00|13 800",
                              "Odstupné|78 264||78 264", "Sociální pojištění|38 800||2 522",
                              "Zdravotní pojištění|38 800||1 746", "Daň zálohová|130 256||19 545",
                              "Sražená záloha|||17 475", "Hrubá mzda|117 064|Čistá mzda|95 321"})
        EXPECT_TRUE(listek.contains(QString::fromUtf8(radek))) << radek << "\n" << radky;

    // In August the certificates of his end. The labour office's: employed from 1 March 2003,
    // insured from Monday 3 March 2003, his first working day; the average net monthly
    // earnings from the average in use, the typed 150.00, over 40 x 4.348 = 173.92 hours:
    //   gross 150.00 x 173.92 = 26 088; social 6.5 % = 1 695.72, 1 696; health 13.5 %
    //   = 3 521.88, 3 522, his third 1 174; the base 26 088 + 25 % 6 522 + (3 522 - 1 174)
    //   = 34 958, up to 35 000, 15 % = 5 250 less 2 070 = 3 180;
    //   net 26 088 - 1 696 - 1 174 - 3 180 = 20 038.
    // The certificate of employment: the incapacity of the 380 days before 31 July 2010 is
    // the sickness typed, 1 to 15 March, 15 days.
    // His record sheet of 2010 covers the month processed, 1 to 31 July, 31 days, its base
    // the salary and the holiday paid, 25 000 + 13 800 = 38 800, without the severance.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    const QString up = pdf(kRocni, 95, QStringLiteral("up.PDF")).join(u'|');
    for (const char* text :
         {"Zamestnani trvalo od do 31. 7.2010 1. 3.2003", "od 3. 3.2003 do: 31. 7.2010",
          "cinil Kc 20 038 , slovy dvacettisic tricet osm"})
        obsahuje(up, QString::fromUtf8(text), "labour office's confirmation");
    const QString zap = pdf(kRocni, 76, QStringLiteral("zap.PDF")).join(u'|');
    obsahuje(zap, QStringLiteral("zamestnan od 1. 3.2003 Do 31. 7.2010"), "certificate");
    obsahuje(zap,
             QStringLiteral("celkem dnu 15 Od Do Pocet dnu Druh 1. 3.2010 15. 3.2010 15 Nemoc"),
             "certificate");
    // His confirmation of taxable income of 2010 (the year in use) holds July: the income with
    // the severance 117 064, the employer's premiums 9 700 + 3 492 = 13 192, the base
    // 130 256, the advance withheld 17 475.
    const QString prijmy = pdf(kRocni, 14, QStringLiteral("potvrzeni-konec.PDF")).join(u'|');
    for (const char* text :
         {"funkcnich pozitku 117 064", "(ciselne oznaceni) 7 ", "zakona) ) 5 13 192",
          "r. 6 + r. 7) 130 256", "(r. 9 + r. 10 + r. 11) 17 475"})
        obsahuje(prijmy, QString::fromUtf8(text), "confirmation of taxable income");
    QDomDocument listy;
    QDomElement radek;
    ASSERT_NO_FATAL_FAILURE(radekJedinehoListu(listy, radek));
    EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QStringLiteral("2010-07-01"));
    EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2010-07-31"));
    EXPECT_EQ(radek.attribute(QStringLiteral("din")), QStringLiteral("31"));
    EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QStringLiteral("38800"));
}

// July to December are paid out, 25 000 each: super-gross 25 000 + 34 % = 33 500, the
// advance 15 % = 5 025, less the basic relief 2 070, 2 955 withheld. In January 2011 the
// clerk types January to June from the confirmation the earlier payroll issued, as a payer
// row of their own: income 6 x 25 000 = 150 000, premiums 6 x 8 500 = 51 000, advances before
// the reliefs 6 x 5 025 = 30 150, the basic relief applied 6 x 2 070 = 12 420.
// The settlement of 2010 by hand (act 586/1992 in its 2010 wording, sections 38h, 38ch):
//   base 300 000 + 102 000 = 402 000, tax 15 % = 60 300
//   basic relief 24 840 (section 35ba (1) a)), tax after it 35 460
//   advances before the reliefs 12 x 5 025 = 60 300 (the page's "Úhrn měsíčních záloh"),
//   less the monthly reliefs 24 840 = 35 460 withheld: difference 0
TEST_F(StarsiPomerCervenecTest, TheSettlementCountsTheMonthsBeforeTheProcessingTyped)
{
    using F = CUiKZuctrokFrm;
    ASSERT_NO_FATAL_FAILURE(zalozit());
    for (int mesic = 7; mesic <= 12; ++mesic)
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    // His holiday of 2010, the whole year's 20 days as none was taken, carries into 2011
    // beside its own 20.
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Horák")), QStringLiteral("40 dnů"));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Horák")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    auto* form = dynamic_cast<F*>(okno()->GetViewWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetRok(), 2010);
    auto* zada = qobject_cast<QCheckBox*>(GetDlgItem(form, F::kIdZuctovat));
    ASSERT_NE(zada, nullptr);
    QTest::mouseClick(zada, Qt::LeftButton, {}, QPoint(5, zada->height() / 2));
    EXPECT_TRUE(zada->isChecked());
    bool hotovo = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKRzdPlatceDlg*>(w);
        if (!dlg || hotovo)
            return false;
        hotovo = true;
        psat(dlg, CUiKRzdZakladDlg::kIdPlatce, QStringLiteral("Pila Brno s.r.o."));
        psat(dlg, CUiKRzdZakladDlg::kIdDic, QStringLiteral("CZ12345678"));
        vybrat(dlg, CUiKRzdZakladDlg::kIdMesicDo, QStringLiteral("Červen"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPrijem, QStringLiteral("150000"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPojistne, QStringLiteral("51000"));
        psat(dlg, CUiKRzdZakladDlg::kIdZaloha, QStringLiteral("30150"));
        psat(dlg, CUiKRzdZakladDlg::kIdPoplSleva, QStringLiteral("12420"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    m_ruce->zpravy.clear();
    QTest::mouseClick(tlacitko(form, F::kIdPlatci[1][0]), Qt::LeftButton);
    vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(hotovo);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const auto pole = [form](int id) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(form, id));
        return e ? e->text() : QStringLiteral("?");
    };
    EXPECT_EQ(pole(F::kIdZakladDane), QStringLiteral("402000"));
    EXPECT_EQ(pole(F::kIdDan), QStringLiteral("60300"));
    EXPECT_EQ(pole(F::kIdZalohy), QStringLiteral("60300"));
    EXPECT_EQ(pole(F::kIdRozdil), QStringLiteral("0"));
    // The firm's own confirmation of taxable income of 2010 holds the months it paid, July to
    // December: income 150 000, premiums 51 000, base 201 000, withheld 6 x 2 955 = 17 730,
    // his declaration signed for those months.
    const QString potvrzeni = pdf(kRocni, 22, QStringLiteral("potvrzeni-2010.PDF")).join(u'\n');
    for (const char* text :
         {"na tyto mesice zdanovaciho obdobi (ciselne oznaceni)3) 7-12 1. Uhrn zuctovanych "
          "prijmu ze zavisle cinnosti a funkcnich pozitku 150 000",
          "Zuctovano v mesicich (ciselne oznaceni) 7-12", "zakona) ) 5 51 000",
          "Zaklad dane (r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 201 000",
          "Zaloha na dan z prijmu celkem (r. 9 + r. 10 + r. 11) 17 730"})
        obsahuje(potvrzeni, QString::fromUtf8(text), "confirmation of taxable income");
}

// Ill from Wednesday 7 to Friday 30 July 2010, past the employer's 14 days. The
// compensation from the typed average (its quarter, the second of 2010, lies before the
// processing): reduced 138.43 x 90 % + (150.00 - 138.43) x 60 % = 131.53; 7 to 9 July unpaid,
// 12 to 16 and 19, 20 July within the first 14 days, 7 days, 56 hours: 56 x 0.6 x 131.53 =
// 4 419.41, 4 419. The salary for 1 and 2 July worked and 5 and 6 July, public holidays:
// 25 000 x 32 / 176 = 4 545.45, 4 545.
// The attachment to the claim (act 187/2006 in its 2010 wording, section 18 (1)): the decisive
// period is the twelve calendar months before July 2010, 1 July 2009 to 30 June 2010, all
// before the processing, listed with no base for the clerk to complete.
TEST_F(StarsiPomerCervenecTest, TheFirstMonthsClaimGivesTheTwelveMonthsBefore)
{
    ASSERT_NO_FATAL_FAILURE(zalozit());
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("7.7.2010"), QStringLiteral("30.7.2010"),
                                        QStringLiteral("7654325")));
    const QStringList listek = urednik::radkyListku(okno());
    for (const char* radek : {"Základní plat|25 000|32:00|4 545",
                              "Náhrada mzdy za dobu prac.nesch. 11[d]|[10-20]|56:00|4 419"})
        EXPECT_TRUE(listek.contains(QString::fromUtf8(radek))) << radek << "\n"
                                                               << listek.join(u'\n').toStdString();
    const QStringList zadost = pdf(kFormulare, 83, QStringLiteral("zadost-cervenec.PDF"));
    ASSERT_FALSE(zadost.isEmpty());
    for (const char* text :
         {"Je u nas zamestnan/a od: 1. 3.2003", "Rozhodne obdobi od3): 1. 7.2009 do: 30. 6.2010",
          "Cervenec 2009 0 0 Srpen 2009 0 0 Zari 2009 0 0 Rijen 2009 0 0 Listopad 2009 0 0 "
          "Prosinec 2009 0 0 Leden 2010 0 0 Unor 2010 0 0 Brezen 2010 0 0 Duben 2010 0 0 "
          "Kveten 2010 0 0 Cerven 2010 0 0 Celkem 0 0"})
        obsahuje(zadost[0], QString::fromUtf8(text), "claim attachment");
}

} // namespace starsi_pomer_cervenec

namespace starsi_pomer {

// Marek Starý, employed by the firm since 1 January 2005 at 22 000 a month, his declaration
// signed; the clerk types the average of the last quarter of 2009 from his old pay sheets,
// 130.00.
Osoba stary()
{
    Osoba osoba = horak();
    osoba.rodneCislo = QStringLiteral("750612/0006");
    osoba.osobniCislo = QStringLiteral("7");
    osoba.prijmeni = QStringLiteral("Starý");
    osoba.jmeno = QStringLiteral("Marek");
    osoba.zacatek = QStringLiteral("1.1.2005");
    osoba.prumer = QStringLiteral("130,00");
    return osoba;
}

// His 2010, each month typed in the month in use and paid out with "Výplata vyúčtování...":
// ill from Monday 22 February to Friday 5 March, typed in February; the whole of May on unpaid
// leave; a loan repaid by 1 000 a month typed in June, 5 000 still to repay and 1 000 deducted
// in May; a holiday from Monday 12 to Friday 16 July; he leaves on Thursday 30 September and
// the holiday left is paid out. By hand (Labour Code 262/2006, the sickness insurance act
// 187/2006 and the premiums of 2010; the advance 15 % of the gross plus the employer's 25 %
// and 9 % rounded up to hundreds, less the relief of 2 070):
// - February, 20 weekdays, 160 hours: the incapacity takes 5 of them, 40 hours; 22 to 24
//   February unpaid, 25 and 26 February 16 hours at 60 % of the typed average reduced by the
//   2010 limits (130.00 x 90 % = 117.00): 16 x 70.20 = 1 123.20 -> 1 123; the salary 22 000 x
//   120 / 160 = 16 500;
// - March, 23 weekdays, 184 hours: 1 to 5 March, the incapacity's 8th to 12th day, within the
//   employer's 14: 40 x 70.20 = 2 808; the salary 22 000 x 144 / 184 = 17 217.39 -> 17 217;
// - the third quarter's average from the second: April's 22 000 over the 168 hours worked
//   (Easter Monday paid by the salary, not worked), May nothing, June's 22 000 over 176:
//   44 000 / 344 = 127.906 -> 127.91; July's holiday 40 x 127.91 = 5 116.40 -> 5 116;
// - the holiday of 2010 (sections 212, 213 and 223 (1)): 9 whole months of the firm's 20 days,
//   15 days; the 21 working days of unpaid leave are fewer than the 100 that would cut it;
//   5 taken, 10 left, paid at the end (section 222 (2)): 80 x 127.91 = 10 232.80 -> 10 233;
// - September, 22 weekdays, the salary whole: gross 32 233; social 6.5 % = 2 095.15 -> 2 096;
//   health 13.5 % = 4 351.46 -> 4 352, his third 1 450.67 -> 1 451; the tax base 32 233 +
//   8 058.25 -> 8 059 + 4 352 - 1 451 = 43 193, up to 43 200, 15 % = 6 480 less 2 070:
//   4 410; net 32 233 - 2 096 - 1 451 - 4 410 = 24 276, paid out less the loan's 1 000.
TEST_F(StarsiPomerRokTest, ALeaverOfSeptemberAfterASicknessAnUnpaidMonthAndAHoliday)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(stary(), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("22000")));
    const auto listek = [&](std::initializer_list<QString> radky) {
        const QStringList l = urednik::radkyListku(okno());
        for (const QString& r : radky)
            EXPECT_TRUE(l.contains(r)) << r.toStdString() << "\n" << l.join(u'\n').toStdString();
    };
    const auto dalsi = [&](int mesicu) {
        for (int i = 0; i < mesicu; ++i)
            ASSERT_NO_FATAL_FAILURE(vyuctovat());
        ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Starý")));
        m_ruce->zpravy.clear();
    };
    ASSERT_NO_FATAL_FAILURE(dalsi(1));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(*m_ruce, okno(), QStringLiteral("22.2.2010"),
                                                   QStringLiteral("5.3.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listek({QStringLiteral("Základní plat|22 000|120:00|16 500"),
            QStringLiteral("Náhrada mzdy za dobu prac.nesch.  4[d]|[25-28]|16:00|1 123")});
    ASSERT_NO_FATAL_FAILURE(dalsi(1));
    listek({QStringLiteral("Základní plat|22 000|144:00|17 217"),
            QStringLiteral("Náhrada mzdy za dobu prac.nesch.  5[d]|[1-5]|40:00|2 808")});
    ASSERT_NO_FATAL_FAILURE(dalsi(2));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2010"),
                                                        QStringLiteral("1.5.2010"),
                                                        QStringLiteral("31.5.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(dalsi(1));
    CUiSeznamyView* srazky = urednik::ukazat(okno(), CUiSeznamyView::kSrazky);
    ASSERT_NE(srazky, nullptr);
    EXPECT_TRUE(
        urednik::vlozitKodem(*m_ruce, okno(), srazky, QStringLiteral("5006"), [&](QWidget* w) {
            auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
            if (!arch)
                return false;
            QWidget* stranka = arch->GetTabs()->currentWidget();
            psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("1000"));
            psat(stranka, CUiKSrazkaSrPpg::kIdCelkem, QStringLiteral("5000"));
            psat(stranka, CUiKSrazkaSrPpg::kIdMinula, QStringLiteral("1000"));
            m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(dalsi(1));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("12.7.2010"),
                                                     QStringLiteral("16.7.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listek({QStringLiteral("Odpracováno|120:00|Prům. výdělek|127,91"),
            QStringLiteral("Dovolená  5[d]|[12-16]|40:00|5 116")});
    ASSERT_NO_FATAL_FAILURE(dalsi(2));
    QString dnu;
    ASSERT_NO_FATAL_FAILURE(ukoncit(*m_ruce, okno(), QStringLiteral("30.9.2010"), dnu));
    EXPECT_EQ(dnu, QStringLiteral("(10,0 dnů)"));
    listek({QStringLiteral("Proplacená dovolená|10  dny(dnů)|80:00|10 233"),
            QStringLiteral("Hrubá mzda|32 233|Čistá mzda|24 276"),
            QStringLiteral("Sociální pojištění|32 233||2 096"),
            QStringLiteral("Zdravotní pojištění|32 233||1 451"),
            QStringLiteral("Sražená záloha|||4 410"), QStringLiteral("Hotovost-Osobně|||23 276")});
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // The record sheet of 2010 (act 582/1991, section 38): of an employment ended (02), from 1
    // January, the year's first day of a relation of 2005, to 30 September, 273 days less the
    // 31 days of May's unpaid leave, 242, the month without a base marked; the 12 days of the
    // incapacity excluded; the base the salaries, holidays and compensation of the holiday,
    // not the wage compensations of the incapacity: 22 000 + 16 500 + 17 217 + 22 000 + 0 +
    // 22 000 + (17 000 + 5 116) + 22 000 + 32 233 = 176 066 (July's salary 22 000 x 136 / 176).
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    const QDomElement list = listy.documentElement().firstChildElement(QStringLiteral("eldp09"));
    const QDomElement t1 =
        list.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
    QStringList radek{list.attribute(QStringLiteral("typ"))};
    for (const char* a : {"fro", "to", "din", "dex", "inc", "m4", "m5", "m6"})
        radek << t1.attribute(QLatin1String(a));
    EXPECT_EQ(radek.join(u' '), QStringLiteral("02 2010-01-01 2010-09-30 242 12 176066  X "));

    // The confirmation of taxable income of 2010 (act 586/1992, section 38j (3)): declaration
    // signed for January to September, income in every month but May; the income with the
    // wage compensations of the incapacity, 176 066 + 1 123 + 2 808 = 179 997; the employer's
    // premiums 7 480 (January, April, June and August each, 25 % + 9 % of 22 000) x 4 + 5 610
    // (5 610: 4 125 + 2 228 - 743) + 5 855 (4 305 + 2 325 - 775) + 7 519 (5 529 + 2 986 - 996)
    // + 10 960 = 59 864; the base 239 861; the advances 2 355 x 4 + 1 425 + 1 815 + 2 385 +
    // 4 410 = 19 455.
    const QString dan = pdf(prvni_rok::kRocni, 14, QStringLiteral("potvrzeni-dan.PDF")).join(u'\n');
    for (const char* text :
         {"(ciselne oznaceni)3) 1-9 1. Uhrn zuctovanych prijmu ze zavisle cinnosti a funkcnich "
          "pozitku 179 997",
          "Zuctovano v mesicich (ciselne oznaceni) 1-4,6-9", "5 59 864",
          "8. Zaklad dane (r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 239 861",
          "12. Zaloha na dan z prijmu celkem (r. 9 + r. 10 + r. 11) 19 455"})
        obsahuje(dan, QString::fromLatin1(text), "income confirmation");

    // The employment certificate (Labour Code 2010, section 313 (1)): employed from 2005, the
    // incapacity within the last 380 days, and the loan still open: 1 000 left, the instalment
    // 1 000, repaid 4 x 1 000 here and the 1 000 of May before.
    const QString zapocet =
        pdf(prvni_rok::kRocni, 76, QStringLiteral("potvrzeni-313.PDF")).join(u'\n');
    for (const char* text : {"zamestnan od 1. 1.2005 Do 30. 9.2010 v pracovnim pomeru",
                             "celkem dnu 12 Od Do Pocet dnu Druh 22. 2.2010 5. 3.2010 12 Nemoc",
                             "1. 6.2010 Pujcka z FKSP 1000 1000 5000"})
        obsahuje(zapocet, QString::fromLatin1(text), "employment certificate");

    // The confirmation for the labour office (section 313 (2)): the average net monthly
    // earnings from the third quarter's 127.91 over 173.92 hours (21.74 days of 8): 22 246.11
    // -> 22 246; social 1 445.99 -> 1 446, health 4.5 % 1 001.07 -> 1 002; the tax base
    // 22 246 + 5 562 (5 561.50) + 3 004 (3 003.21) - 1 002 = 29 810, up to 29 900, 15 % =
    // 4 485 less 2 070 = 2 415; net 22 246 - 1 446 - 1 002 - 2 415 = 17 383.
    const QString urad = pdf(prvni_rok::kRocni, 95, QStringLiteral("potvrzeni-up.PDF")).join(u'\n');
    obsahuje(urad, QStringLiteral("cinil Kc 17 383 , slovy sedmnacttisic trista osmdesat tri"),
             "confirmation");
}

} // namespace starsi_pomer
