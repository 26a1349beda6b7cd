// Relations that end and begin inside a month, made as the clerk makes them: the employees
// entered through "Nový pracovník", the months paid out with "Výplata vyúčtování...", the
// holiday and obstacles typed into the absence list, the end typed on the relation page, whose
// leaving asks what to do with the holiday left, and a new relation begun with "Nový poměr";
// the months computed by the program as its lists show them, and the record sheets,
// certificates and the insurer's notices made from "Výběr sestav". Every figure is worked out
// by hand from the rules of its year.

#include "VicePomeruFixture.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKXPPlatFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiSeznamyView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace konec_pomeru {

using namespace vice_pomeru;

class KonecPomeruTest : public VicePomeruTest
{
protected:
    // The end typed on the open employee's relation page with the first reason its list
    // offers, and the page left for the wage list: the question of the holiday left is answered
    // with its box ticked, and with "Podepsal prohlášení" from the next month when `podepsal`.
    // The text of the box and of its days as the question showed them.
    QStringList ukoncit(const QString& konec, bool podepsal = false)
    {
        QStringList nabidka;
        ukazat(CUiKXPomerFrm::kCmd);
        auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
        EXPECT_NE(pomer, nullptr);
        if (!pomer)
            return nabidka;
        int dotazu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dlg = qobject_cast<CUiPomerKonecDlg*>(w);
            if (!dlg || dotazu > 0)
                return false;
            ++dotazu;
            auto* proplatit =
                qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdProplatit));
            auto* dnu = qobject_cast<QLabel*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdDnu));
            if (proplatit && proplatit->isVisible()) {
                nabidka << proplatit->text() << (dnu ? dnu->text() : QString());
                QTest::mouseClick(proplatit, Qt::LeftButton, {},
                                  QPoint(5, proplatit->height() / 2));
            }
            if (QAbstractButton* volba = tlacitko(dlg, CUiPomerKonecDlg::kIdPodepsal);
                podepsal && volba) {
                QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2));
                EXPECT_TRUE(volba->isChecked());
            }
            m_ruce->stisknout(tlacitko(dlg, 1));
            return true;
        };
        m_ruce->zpravy.clear();
        psat(pomer, CUiKXPomerFrm::kIdKonec, konec);
        auto* duvod = qobject_cast<QComboBox*>(GetDlgItem(pomer, CUiKXPomerFrm::kIdDuvodKonce));
        EXPECT_TRUE(duvod && duvod->isEnabled() && duvod->count() > 1);
        if (duvod && duvod->count() > 1)
            vybrat(pomer, CUiKXPomerFrm::kIdDuvodKonce, duvod->itemText(1));
        ukazat(44140);
        vyckat([&] { return dotazu > 0 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(dotazu, 1);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        return nabidka;
    }
};

// Karel Dlouhý and Petr Krátký, full time from 1 January 2010 at 20 000 a month, their
// declarations signed.
const Osoba kDlouhy{QStringLiteral("750310/0104"),
                    QStringLiteral("1"),
                    QStringLiteral("Dlouhý"),
                    QStringLiteral("Karel"),
                    {},
                    true,
                    QString()};
const Osoba kKratky{QStringLiteral("760415/0105"),
                    QStringLiteral("2"),
                    QStringLiteral("Krátký"),
                    QStringLiteral("Petr"),
                    {},
                    true,
                    QString()};

// Both leave on Thursday 15 April 2010; Krátký took seven days of holiday from Monday 22 to
// Tuesday 30 March.
TEST_F(KonecPomeruTest, LeaversOnTheFifteenthSettleTheirHolidayAtTheQuartersAverage)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    // The employer's variable symbol with the social security office, on its page of
    // "Konfigurace", which the record sheets carry.
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    for (const Osoba* o : {&kDlouhy, &kKratky}) {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(*o, false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    }
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(kKratky.prijmeni));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("22.3.2010"),
                                                     QStringLiteral("30.3.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // Dlouhý's holiday of 2010 (Labour Code 2010, sections 212 and 213): his relation lasted
    // the whole of January to March and he worked over 60 days of it, so 3 twelfths of the
    // firm's 20 days, 5 days, none taken. His average of the second quarter comes from the
    // first: 60 000 over the 160 + 160 + 184 = 504 hours worked (1 January a public holiday
    // paid by the monthly salary, not worked), 119.05 an hour. April 2010: 22 weekdays, 176
    // hours; the relation's 1 to 15 April, 11 weekdays (Easter Monday among them), 88 hours:
    // 20 000 x 88 / 176 = 10 000. The 5 days compensated at the end (section 222 (2)): 40 hours
    // x 119.05 = 4 762. Gross 14 762; social 6.5 % = 959.53 -> 960; health 13.5 % = 1 992.87 ->
    // 1 993, his third 664.33 -> 665 (the minimum base of 8 000 x 15 / 30 days = 4 000 is
    // reached). The tax base 14 762 + the employer's social 25 % (3 690.50 -> 3 691) + his
    // health part 1 993 - 665 = 1 328: 19 781, in whole hundreds up 19 800, 15 % = 2 970,
    // less 2 070: 900. Net and cash 14 762 - 960 - 665 - 900 = 12 237.
    ASSERT_NO_FATAL_FAILURE(nacist(kDlouhy.prijmeni));
    EXPECT_EQ(ukoncit(QStringLiteral("15.4.2010")),
              (QStringList{QStringLiteral("Proplatit nevyčerpanou dovolenou"),
                           QStringLiteral("(5,0 dnů)")}));
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("14 762"), QStringLiteral("19 781"), QStringLiteral("2 970"),
                  QStringLiteral("960"), QStringLiteral("665"), QStringLiteral("12 237")}));

    // Krátký has the same 5 days and took 7 in March: 2 days beyond his right, returned at
    // the end (section 222 (3)). March paid his salary for 184 - 56 = 128 hours, 20 000 x 128
    // / 184 = 13 913.04 -> 13 913, and the 56 hours of holiday at the average of the quarter
    // he began in (40 000 over the 320 hours of January and February, 125.00): 7 000. The
    // compensation is no wage for the average (section 351), so his second quarter's is
    // 53 913 over 160 + 160 + 128 = 448 hours worked, 120.3415 -> 120.34. The 2 days returned,
    // 16 hours x 120.34 = 1 925.44 -> 1 925, come off April's 10 000: gross 8 075; social
    // 524.88 -> 525; health 1 090.13 -> 1 091, his third 363.67 -> 364. The tax base 8 075 +
    // 2 018.75 -> 2 019 + 1 091 - 364 = 727: 10 821, in whole hundreds up 10 900, 15 % =
    // 1 635, which the relief of 2 070 takes away whole. Net and cash 8 075 - 525 - 364 =
    // 7 186.
    ASSERT_NO_FATAL_FAILURE(nacist(kKratky.prijmeni));
    EXPECT_EQ(
        ukoncit(QStringLiteral("15.4.2010")),
        (QStringList{QStringLiteral("Vrátit přečerpanou dovolenou"), QStringLiteral("(2,0 dnů)")}));
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("8 075"), QStringLiteral("10 821"), QStringLiteral("1 635"),
                  QStringLiteral("525"), QStringLiteral("364"), QStringLiteral("7 186")}));

    // April paid out, the record sheets of 2010 made for the firm in May as the dialog offers
    // them (January to April, the type worked out per employee) and exported. Each leaver's
    // sheet is of an employment ended (02), insured from Monday 4 January, the first working
    // day (1 January a public holiday, 2 and 3 January a weekend), to 15 April: 28 + 28 + 31 +
    // 15 = 102 days. The bases: Dlouhý 3 x 20 000 + 14 762 = 74 762; Krátký 20 000 + 20 000 +
    // March's 13 913 + 7 000 = 20 913, + April's 8 075 = 68 988.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    QStringList radky;
    for (int i = 0; i < sheets.size(); ++i) {
        const QDomElement e = sheets.at(i).toElement();
        const QDomElement t1 =
            e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
        QStringList r{
            e.attribute(QStringLiteral("typ")),
            e.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno"))};
        for (const char* a : {"fro", "to", "din", "dex", "inc"})
            r << t1.attribute(QLatin1String(a));
        radky << r.join(u' ');
    }
    EXPECT_EQ(radky,
              (QStringList{QStringLiteral("02 7503100104 2010-01-04 2010-04-15 102 0 74762"),
                           QStringLiteral("02 7604150105 2010-01-04 2010-04-15 102 0 68988")}));

    // The employment certificate (Labour Code 2010, section 313 (1)) and the confirmation for
    // the labour office (section 313 (2)), made for the relations ended in the last months as
    // offered. Each employed from 1 January to 15 April, insured from 4 January. The average
    // net monthly earnings, from the average hourly earnings of April over the month of 21.74
    // days of 8 hours, 173.92 hours:
    // - Dlouhý, 119.05 x 173.92 = 20 705.18 -> 20 705; social 6.5 % = 1 345.83 -> 1 346,
    //   health 4.5 % = 931.73 -> 932; the tax base 20 705 + 25 % 5 177 (5 176.25) + the
    //   employer's health of 13.5 % 2 796 (2 795.18) less 932 = 1 864: 27 746, up to 27 800,
    //   15 % = 4 170 less 2 070 = 2 100; net 20 705 - 1 346 - 932 - 2 100 = 16 327;
    // - Krátký, 120.34 x 173.92 = 20 929.53 -> 20 930; social 1 360.45 -> 1 361, health
    //   941.85 -> 942; the tax base 20 930 + 5 233 (5 232.50) + 2 826 (2 825.55) - 942 = 1 884:
    //   28 047, up to 28 100, 15 % = 4 215 less 2 070 = 2 145; net 20 930 - 1 361 - 942 -
    //   2 145 = 16 482.
    const QString zapocet = pdf(kRocni, 76, QStringLiteral("potvrzeni-313.PDF")).join(u'\n');
    EXPECT_EQ(zapocet.count(QStringLiteral("zamestnan od 1. 1.2010 Do 15. 4.2010 v pracovnim "
                                           "pomeru")),
              2)
        << zapocet.toStdString();
    const QStringList urad = pdf(kRocni, 95, QStringLiteral("potvrzeni-up.PDF"));
    ASSERT_EQ(urad.size(), 2);
    for (const QString& strana : urad)
        obsahuje(strana, QStringLiteral("od 4. 1.2010 do: 15. 4.2010"), "confirmation");
    obsahuje(urad[0], QStringLiteral("Karel Dlouhy"), "confirmation");
    obsahuje(urad[0], QStringLiteral("cinil Kc 16 327 , slovy sestnacttisic trista dvacet sedm"),
             "confirmation");
    obsahuje(urad[1], QStringLiteral("Petr Kratky"), "confirmation");
    obsahuje(urad[1], QStringLiteral("cinil Kc 16 482 , slovy sestnacttisic ctyrista osmdesat dva"),
             "confirmation");
}

// Jana Bílá, full time from 1 January 2011 at 20 000 a month, her declaration signed; her
// employment ends on Thursday 31 March and a new one at 24 000 begins on Friday 1 April, both
// typed in March.
const Osoba kBila{QStringLiteral("835720/0106"),
                  QStringLiteral("3"),
                  QStringLiteral("Bílá"),
                  QStringLiteral("Jana"),
                  {},
                  true,
                  QString(),
                  QStringLiteral("1.1.2011")};

TEST_F(KonecPomeruTest, AnEmploymentEndedOnTheLastDayAndANewOneFromTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kBila, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // March 2011 by hand: 23 weekdays, 184 hours, the whole salary 20 000. The holiday of the
    // first employment (Labour Code 2011, sections 212 and 213): 3 whole months and 64 days
    // worked, 20 x 3 / 12 = 5 days, none taken, so compensated at the end (section 222 (2)) at
    // her probable average, as the first quarter is her first: January and February, 40 000
    // over 168 + 160 = 328 hours worked, 121.95; 40 hours x 121.95 = 4 878. Gross 24 878;
    // social 6.5 % = 1 617.07 -> 1 618; health 13.5 % = 3 358.53 -> 3 359, her third
    // 1 119.67 -> 1 120. The tax base 24 878 + 25 % (6 219.50 -> 6 220) + 3 359 - 1 120 =
    // 2 239: 33 337, in whole hundreds up 33 400, 15 % = 5 010, less the relief of 2011,
    // 23 640 / 12 = 1 970: 3 040. Net and cash 24 878 - 1 618 - 1 120 - 3 040 = 19 100. She
    // goes on at this employer, so the clerk keeps her declaration signed from April.
    ASSERT_NO_FATAL_FAILURE(nacist(kBila.prijmeni));
    EXPECT_EQ(ukoncit(QStringLiteral("31.3.2011"), true),
              (QStringList{QStringLiteral("Proplatit nevyčerpanou dovolenou"),
                           QStringLiteral("(5,0 dnů)")}));
    ASSERT_NO_FATAL_FAILURE(novyPomer(QStringLiteral("1.4.2011"), QString(),
                                      QStringLiteral("pracovní poměr"),
                                      QStringLiteral("1 - jeden")));
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("24 878"), QStringLiteral("33 337"), QStringLiteral("5 010"),
                  QStringLiteral("1 618"), QStringLiteral("1 120"), QStringLiteral("19 100")}));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // April 2011: 21 weekdays, 168 hours, Easter Monday 25 April among them. The new
    // employment's salary of 24 000 and a day of holiday on Wednesday 6 April: the salary for
    // 160 hours, 24 000 x 160 / 168 = 22 857.14 -> 22 857. Nothing is carried from the ended
    // employment: its holiday was settled, and the new one's average is its own probable one,
    // its monthly salary over the 160 hours it would work (168 less the public holiday),
    // 150.00; the holiday day 8 x 150.00 = 1 200. Gross 24 057; social 1 563.71 -> 1 564;
    // health 3 247.70 -> 3 248, her third 1 082.67 -> 1 083. The tax base 24 057 + 6 014.25 ->
    // 6 015 + 3 248 - 1 083 = 2 165: 32 237, in whole hundreds up 32 300, 15 % = 4 845, less
    // 1 970: 2 875. Net and cash 24 057 - 1 564 - 1 083 - 2 875 = 18 535. Her holiday of the
    // new employment: its 9 whole months April to December, 20 x 9 / 12 = 15 days, one taken.
    ASSERT_NO_FATAL_FAILURE(otevritPomer(kBila.prijmeni, 2));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("24000")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("6.4.2011"),
                                                     QStringLiteral("6.4.2011")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("24 057"), QStringLiteral("32 237"), QStringLiteral("4 845"),
                  QStringLiteral("1 564"), QStringLiteral("1 083"), QStringLiteral("18 535")}));
    EXPECT_EQ(zbyva(), QStringList{QStringLiteral("14 dnů")});
    // The health insurer's notices (act 48/1997, section 10 (1)), as April's day walk makes
    // them: March runs on into her new employment, so it deregisters nobody; in April the
    // employment that ended on the last day of March deregisters her on 31 March and the one
    // beginning on 1 April registers her again, once each.
    const QString zmeny = pdf(kFormulare, 28, QStringLiteral("zmeny-zp-duben.PDF")).join(u'\n');
    EXPECT_EQ(zmeny.count(QStringLiteral("O 8357200106 Bila Jana 31 3 2011")), 1)
        << zmeny.toStdString();
    EXPECT_EQ(zmeny.count(QStringLiteral("P 8357200106 Bila Jana 1 4 2011")), 1)
        << zmeny.toStdString();
}

// Martin Nový, full time from Wednesday 10 November 2010 at 18 000 a month, his declaration
// signed, in a firm processed from November; on Friday 12 November he sees a doctor for the
// whole day, an obstacle on his side typed into the absence list.
const Osoba kNovy{QStringLiteral("800505/0107"),
                  QStringLiteral("4"),
                  QStringLiteral("Nový"),
                  QStringLiteral("Martin"),
                  {},
                  true,
                  QString(),
                  QStringLiteral("10.11.2010")};

TEST_F(KonecPomeruTest, NewEmployeesFromTheTenthArePaidTheirFirstCompensationsAtTheProbableAverage)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Listopad"), CAoObdobi(11, 2010)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kNovy, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("18000")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2004"),
                                                        QStringLiteral("12.11.2010"),
                                                        QStringLiteral("12.11.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // November 2010 by hand: 22 weekdays, 176 hours; 17 November a public holiday. His
    // relation from the 10th has 15 weekdays, 120 hours, the holiday among them; the doctor
    // takes 8, so the salary is for 112: 18 000 x 112 / 176 = 11 454.55 -> 11 455. His decisive
    // period holds no work of his, so the average is the probable one (section 355): what his
    // first month would obviously have paid, the salary of the relation's days, 18 000 x 120 /
    // 176 = 12 272.73, over the 112 hours it would have been worked (the public holiday not),
    // 109.58; the obstacle (section 199) 8 x 109.58 = 876.64 -> 877. Gross 12 332; social
    // 6.5 % = 801.58 -> 802; health 13.5 % = 1 664.82 -> 1 665, his third 555 (the minimum
    // base, 8 000 x 21 / 30 days of the relation = 5 600, is reached). The tax base 12 332 +
    // 3 083 + 1 665 - 555 = 1 110: 16 525, in whole hundreds up 16 600, 15 % = 2 490, less
    // 2 070: 420. Net and cash 12 332 - 802 - 555 - 420 = 10 555. His holiday of 2010: the
    // relation lasts 52 days of the year, under 60, so 1/12 for each 21 days worked (Labour
    // Code 2010, section 214): 13 or 14 in November (as the doctor's day counts) and 22 in
    // December (24 December a public holiday) are one whole twelfth of 20 days, 1.67, 1,5
    // days to the half day.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("12 332"), QStringLiteral("16 525"), QStringLiteral("2 490"),
                  QStringLiteral("802"), QStringLiteral("555"), QStringLiteral("10 555")}));
    EXPECT_EQ(zbyva(), QStringList{QStringLiteral("1,5 dne")});

    // Jan Hodinový, taken on the same day at a time wage of 100 an hour, 112 hours worked in
    // November typed with it; on his pay page the clerk ticks the automatic compensation of a
    // public holiday falling on his shift and leaves the page. For 17 November, on which he
    // would have worked 8 hours, the compensation at his average (Labour Code 2010, section 115
    // (3)): the probable one of his first month, 11 200 over the 112 hours worked, 100.00, so
    // 800 ("Náhrada svátku", 100 %). Gross 12 000; social 780; health 1 620, his third 540.
    // The tax base 12 000 + 3 000 + 1 620 - 540 = 1 080: 16 080, in whole hundreds up 16 100,
    // 15 % = 2 415, less 2 070: 345. Net and cash 12 000 - 780 - 540 - 345 = 10 335. Before,
    // leaving the page stored the setting but left the month as it was computed, without the
    // compensation, even once the employee was opened again.
    Osoba hodinovy = kNovy;
    hodinovy.rodneCislo = QStringLiteral("810606/0104");
    hodinovy.osobniCislo = QStringLiteral("5");
    hodinovy.prijmeni = QStringLiteral("Hodinový");
    hodinovy.jmeno = QStringLiteral("Jan");
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(hodinovy, false));
    CUiSeznamyView* mzdy = urednik::ukazat(okno(), CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    EXPECT_TRUE(
        urednik::vlozitKodem(*m_ruce, okno(), mzdy, QStringLiteral("1200"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKMzdaDlg*>(w))
                return false;
            psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("100"));
            psat(w, CUiKMzdaDlg::kIdHodiny, QStringLiteral("112:00"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(ukazat(CUiKXPPlatFrm::kCmd));
    auto* svatek = qobject_cast<QCheckBox*>(
        GetDlgItem(okno()->GetViewWidget(), CUiKXPPlatFrm::kIdNahradaAuto));
    ASSERT_NE(svatek, nullptr);
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(svatek, Qt::LeftButton, {}, QPoint(5, svatek->height() / 2));
    ASSERT_TRUE(svatek->isChecked());
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList nahrady = seznam(44141);
    EXPECT_TRUE(
        nahrady.contains(QStringLiteral("Náhrada svátku|17.11.2010|17.11.2010|100,00 %|8:00|800|")))
        << nahrady.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("12 000"), QStringLiteral("16 080"), QStringLiteral("2 415"),
                  QStringLiteral("780"), QStringLiteral("540"), QStringLiteral("10 335")}));
}

} // namespace konec_pomeru
