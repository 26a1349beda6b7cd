// An employee with more than one relation in a month, made as the clerk makes him: the
// employee entered through "Nový pracovník", his further relation begun with "Nový poměr" on
// his master record, each relation's pay typed into its own wage list; the month computed by
// the program as the lists, the pay slip and the insurers' overviews show it. Every figure is
// worked out by hand from the rules of 2010.

#include "VicePomeruFixture.h"
#include "app/CUiAppStav.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/OrgdataOvladace.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QLatin1String>
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>

namespace vice_pomeru {

// Tomáš Marek, full time from 1 January 2010, his declaration signed.
const Osoba kMarek{QStringLiteral("780512/0103"),
                   QStringLiteral("1"),
                   QStringLiteral("Marek"),
                   QStringLiteral("Tomáš"),
                   {},
                   true,
                   QString()};

TEST_F(VicePomeruTest, AnAgreementBesideTheEmploymentIsTaxedWithItInOneAdvance)
{
    // His reward of 6 000 for the job, "Dohody (Kč)".
    ASSERT_NO_FATAL_FAILURE(zadatSDohodou(
        kMarek, QStringLiteral("20000"), QStringLiteral("31.1.2010"),
        QStringLiteral("dohoda o provedení práce"), QStringLiteral("X - Dohoda o provedení práce"),
        QStringLiteral("1802"), QStringLiteral("6000")));

    // January 2010 by hand: 21 weekdays, 168 hours, 1 January a holiday paid to a monthly
    // salary. The employment: 20 000; social 6.5 % = 1 300, health 13.5 % = 2 700, his third
    // 900, the employer 1 800; the employer's social 25 % = 5 000. The agreement to complete a
    // job takes part in no insurance in 2010, but his declaration, signed at this employer,
    // covers all his income here (income tax act, sections 38h and 38k): one advance from 20 000 +
    // 6 000 + 5 000 + 1 800 = 32 800, 15 % = 4 920, less the basic relief 2 070: 2 850. Net
    // and cash 26 000 - 1 300 - 900 - 2 850 = 20 950.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("26 000"), QStringLiteral("32 800"), QStringLiteral("4 920"),
                  QStringLiteral("1 300"), QStringLiteral("900"), QStringLiteral("20 950")}));
}

// Lenka Nová, full time from 1 January 2010 to Friday 15 January, her declaration signed.
const Osoba kNova{QStringLiteral("825821/0103"),
                  QStringLiteral("2"),
                  QStringLiteral("Nová"),
                  QStringLiteral("Lenka"),
                  {},
                  true,
                  QString(),
                  QStringLiteral("1.1.2010"),
                  QStringLiteral("pracovní poměr"),
                  QStringLiteral("1 - jeden"),
                  CUiKProhlaseniFrm::kIdZalohova,
                  QStringLiteral("15.1.2010")};

TEST_F(VicePomeruTest, AnEmploymentEndedOnTheFifteenthAndANewOneFromMonday18)
{
    ASSERT_NO_FATAL_FAILURE(zadatNovyPomer(kNova, QStringLiteral("20000"), false,
                                           QStringLiteral("18.1.2010"), QString(),
                                           QStringLiteral("24000")));

    // January 2010 by hand: 21 weekdays, 168 hours. The first employment 1-15 January, 11
    // weekdays (the holiday of 1 January among them, paid to a monthly salary), 88 hours:
    // 20 000 x 88 / 168 = 10 476.19 -> 10 476. The second from Monday 18 January, 10
    // weekdays, 80 hours: 24 000 x 80 / 168 = 11 428.57 -> 11 429. Each relation's premiums
    // from its own base: social 6.5 % = 680.94 -> 681 and 742.89 -> 743, 1 424; health
    // 13.5 % = 1 414.26 -> 1 415, her third 471.67 -> 472, and 1 542.92 -> 1 543, her third
    // 514.33 -> 515, 987. One advance from the month's 21 905 + 25 % of it, 5 476.25 -> 5 477,
    // + the employer's health part of it (2 957.18 -> 2 958 less its third 986) 1 972 =
    // 29 354, in whole hundreds up 29 400, 15 % = 4 410, less 2 070: 2 340. Net and cash
    // 21 905 - 1 424 - 987 - 2 340 = 17 154.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("21 905"), QStringLiteral("29 354"), QStringLiteral("4 410"),
                  QStringLiteral("1 424"), QStringLiteral("987"), QStringLiteral("17 154")}));
    // The holiday of each relation (Labour Code 2010, sections 212 to 214): the first lasted
    // under 60 days and had 10 days worked, under the 21 of a twelfth, so none; the second
    // has its 11 whole months February to December, 20 x 11 / 12 = 18.33, to the half day
    // 18.5.
    EXPECT_EQ(zbyva(), (QStringList{QString(), QStringLiteral("18,5 dne")}));

    // The insurers' overviews count her once, with the sums of both relations: the health
    // insurer's 1 insured, base 10 476 + 11 429 = 21 905, premium 1 415 + 1 543 = 2 958; its
    // list a row per relation and 1 insured person, her part 472 + 515 = 987; the social
    // security office's base 21 905 and premium 1 424 + 5 477 = 6 901.
    const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-01.PDF")).join(u'\n');
    for (const char* text : {"Pocet zamestnancu pojistenych u VZP: 1 ",
                             "Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: 21 905 ",
                             "soucet pojistneho zamestnancu pojistenych u ZP: 2 958 "})
        EXPECT_TRUE(zp.contains(QLatin1String(text))) << text << '\n' << zp.toStdString();
    const QString seznamZp = pdf(kFormulare, 100, QStringLiteral("vzp-seznam-01.PDF")).join(u'\n');
    for (const char* text : {"(1) Pracovni 8258210103 Nova Lenka 1 pomer 10 476 472 1 415 ",
                             "(2) Pracovni 8258210103 Nova Lenka 1 pomer 11 429 515 1 543 ",
                             "CELKEM: pojistenych osob: 1 21 905 987 2 958 "})
        EXPECT_TRUE(seznamZp.contains(QLatin1String(text))) << text << '\n'
                                                            << seznamZp.toStdString();
    const QString cssz = pdf(kFormulare, 80, QStringLiteral("cssz-01.PDF")).join(u'\n');
    EXPECT_TRUE(cssz.contains(
        QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni 21 905 Kc 6 901 Kc")))
        << cssz.toStdString();
}

// Eva Malá, at half of the firm's 40-hour week from 1 January 2010, her declaration signed.
const Osoba kMala{QStringLiteral("855120/0108"),
                  QStringLiteral("3"),
                  QStringLiteral("Malá"),
                  QStringLiteral("Eva"),
                  {},
                  true,
                  QStringLiteral("50")};

TEST_F(VicePomeruTest, TheMinimumHealthBaseIsReachedByTheSumOfHerRelations)
{
    // The agreement's reward for January with the insurances ("Dohody (Kč, soc. zdrav. poj.)").
    ASSERT_NO_FATAL_FAILURE(zadatSDohodou(kMala, QStringLiteral("12000"), QString(),
                                          QStringLiteral("dohoda o pracovní činnosti"),
                                          QStringLiteral("A - dohoda o pracovní činnosti"),
                                          QStringLiteral("1800"), QStringLiteral("2500")));

    // January 2010 by hand. The employment at half time: 12 000 x 50 % = 6 000; social 6.5 %
    // = 390; health 13.5 % = 810, her third 270. The agreement to perform work, 2 500, reaches
    // the decisive income of 2 000: social 162.50 -> 163; health 337.50 -> 338, her third
    // 112.67 -> 113. The minimum health base of 2010, 8 000, is the employee's, not each
    // relation's: 6 000 + 2 500 = 8 500 reach it, so no top-up (a top-up of the employment
    // alone would be 2 000, 270 more for her). Social 390 + 163 = 553, health 270 + 113 = 383.
    // The tax base: 8 500 + 25 % = 2 125 + the employer's health part (1 147.50 -> 1 148 less
    // its third 383) 765 = 11 390, in whole hundreds up 11 400, 15 % = 1 710, which the
    // basic relief of 2 070 takes away whole: no advance. Net and cash 8 500 - 553 - 383 =
    // 7 564.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("8 500"), QStringLiteral("11 390"), QStringLiteral("1 710"),
                  QStringLiteral("553"), QStringLiteral("383"), QStringLiteral("7 564")}));
    EXPECT_TRUE(seznam(44133).filter(QStringLiteral("Minimální vyměřovací základ")).isEmpty());
}

// Jana Horká, at half of the firm's week from 1 January 2010 to Friday 15 January.
const Osoba kHorka{QStringLiteral("856115/0103"),
                   QStringLiteral("4"),
                   QStringLiteral("Horká"),
                   QStringLiteral("Jana"),
                   {},
                   true,
                   QStringLiteral("50"),
                   QStringLiteral("1.1.2010"),
                   QStringLiteral("pracovní poměr"),
                   QStringLiteral("1 - jeden"),
                   CUiKProhlaseniFrm::kIdZalohova,
                   QStringLiteral("15.1.2010")};

TEST_F(VicePomeruTest, TheDaysBetweenHerRelationsLowerTheMinimumHealthBase)
{
    ASSERT_NO_FATAL_FAILURE(zadatNovyPomer(kHorka, QStringLiteral("12000"), false,
                                           QStringLiteral("18.1.2010"), QStringLiteral("50"),
                                           QStringLiteral("12000")));

    // January 2010 by hand, half of the 168 hours, 84. The first employment 1-15 January, 11
    // weekdays, 44 hours: 12 000 x 50 % x 44 / 84 = 3 142.86 -> 3 143; the second from 18
    // January, 40 hours: 6 000 x 40 / 84 = 2 857.14 -> 2 857. Social 6.5 % = 204.30 -> 205
    // and 185.71 -> 186, 391. The minimum health base of 8 000 counts the days she is
    // employed, 29 of the 31 (not Saturday 16 and Sunday 17): 8 000 x 29 / 31 = 7 483.87 ->
    // 7 484; her bases, 6 000, leave 1 484, put on the first relation, whose premium is
    // 13.5 % of 3 143 + 1 484 = 624.65 -> 625, of which she pays a third of her own part and
    // the whole of the top-up: 625 / 3 + 1 484 x 9 % = 341.89 -> 342; the second relation
    // 385.70 -> 386, her third 128.67 -> 129; health 471. The tax base 6 000 + 1 500 + 540
    // (the employer's part of 13.5 % of 6 000, 810 less 270) = 8 040, in whole hundreds up
    // 8 100, 15 % = 1 215, taken away by the relief. Net and cash 6 000 - 391 - 471 = 5 138.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("6 000"), QStringLiteral("8 040"), QStringLiteral("1 215"),
                  QStringLiteral("391"), QStringLiteral("471"), QStringLiteral("5 138")}));
    const QStringList dane = seznam(44133);
    porovnatBunky({{&dane, QStringLiteral("Zdravotní pojištění"), 1, QStringLiteral("7 484")},
                   {&dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1,
                    QStringLiteral("1 484")}});
}

// Petr Král, who has not signed the declaration; the box of the withholding tax of a small
// income ticked.
const Osoba kKral{QStringLiteral("790101/0106"),
                  QStringLiteral("5"),
                  QStringLiteral("Král"),
                  QStringLiteral("Petr"),
                  {},
                  false,
                  QString(),
                  QStringLiteral("1.1.2010"),
                  QStringLiteral("dohoda o provedení práce"),
                  QStringLiteral("X - Dohoda o provedení práce"),
                  CUiKProhlaseniFrm::kIdSrazkova,
                  QStringLiteral("31.1.2010")};

TEST_F(VicePomeruTest, TwoSmallAgreementsWithoutTheDeclarationAreTaxedTogether)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kKral, false));
    ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
        44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
        [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("3050")); }));
    ASSERT_NO_FATAL_FAILURE(novyPomer(QStringLiteral("1.1.2010"), QStringLiteral("31.1.2010"),
                                      QStringLiteral("dohoda o provedení práce"),
                                      QStringLiteral("X - Dohoda o provedení práce")));
    ASSERT_NO_FATAL_FAILURE(otevritPomer(QStringLiteral("Král"), 2));
    ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
        44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
        [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("2000")); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // January 2010 by hand: two agreements to complete a job, 3 050 and 2 000, no insurance.
    // Without a signed declaration the withholding tax takes only a month whose income from
    // this employer is 5 000 at most (income tax act 2010, section 6 (4)); his 5 050 are over
    // it, so the advance tax of both together: 5 050, in whole hundreds up 5 100, 15 % = 765,
    // no relief. Net and cash 5 050 - 765 = 4 285. No premium rows ("?"), no withholding tax.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("5 050"), QStringLiteral("5 050"), QStringLiteral("765"),
                  QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("4 285")}));
    EXPECT_TRUE(seznam(44133).filter(QStringLiteral("Srážková daň")).isEmpty());
}

// Lenka Nová again, her first employment from 1 January 2010 to Monday 15 February; January
// paid out and closed, and the clerk begins her new employment from Tuesday 16 February in
// the open February.
TEST_F(VicePomeruTest, ANewEmploymentAfterTheClosedMonthEndsTheOldOneMidFebruary)
{
    Osoba nova = kNova;
    nova.konec = QStringLiteral("15.2.2010");
    ASSERT_NO_FATAL_FAILURE(zadatNovyPomer(nova, QStringLiteral("20000"), true,
                                           QStringLiteral("16.2.2010"), QString(),
                                           QStringLiteral("24000")));

    // February 2010 by hand: 20 weekdays, 160 hours. The first employment 1-15 February, 11
    // weekdays, 88 hours: 20 000 x 88 / 160 = 11 000; the second 16-28 February, 9 weekdays,
    // 72 hours: 24 000 x 72 / 160 = 10 800. Social 6.5 % = 715 + 702 = 1 417; health 13.5 %
    // = 1 485 and 1 458, her thirds 495 + 486 = 981. The tax base 21 800 + 25 % = 5 450 + the
    // employer's health part (2 943 less 981) 1 962 = 29 212, in whole hundreds up 29 300,
    // 15 % = 4 395, less 2 070: 2 325. Net and cash 21 800 - 1 417 - 981 - 2 325 = 17 077.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("21 800"), QStringLiteral("29 212"), QStringLiteral("4 395"),
                  QStringLiteral("1 417"), QStringLiteral("981"), QStringLiteral("17 077")}));
    // The holiday (Labour Code 2010, sections 212 to 214): the first employment lasted 46
    // days, under 60, and had 20 days worked in January and 11 in February, 31, one twelfth
    // of 20 = 1.67, to the half day 1.5; the second has its 10 whole months March to
    // December, 20 x 10 / 12 = 16.67, to the half day 16.5.
    EXPECT_EQ(zbyva(), (QStringList{QStringLiteral("1,5 dne"), QStringLiteral("16,5 dne")}));
}

// The same agreement to perform work agreed below the decisive income: the clerk picks
// "Zaměstnání malého rozsahu" on its relation form, and it earns 1 500 in January.
TEST_F(VicePomeruTest, ASmallAgreementUnderTheDecisiveIncomeLeavesTheTopUpToTheEmployment)
{
    ASSERT_NO_FATAL_FAILURE(zadatSDohodou(kMala, QStringLiteral("12000"), QString(),
                                          QStringLiteral("dohoda o pracovní činnosti"),
                                          QStringLiteral("A - dohoda o pracovní činnosti"),
                                          QStringLiteral("1800"), QStringLiteral("1500"), 1));

    // January 2010 by hand. A small-scale employment takes part in the insurances only in a
    // month whose income reaches the decisive 2 000 (sickness insurance act, sections 6 and
    // 7); 1 500 does not, so no premium of it, and its income does not count toward the
    // minimum health base either: the employment's 6 000 is topped up by 2 000 to 8 000,
    // 13.5 % = 1 080, of which she pays a third of her own part and the whole of the top-up:
    // 270 + 2 000 x 13.5 % = 540. Social 6.5 % of 6 000 = 390. The tax base 7 500 + 25 % of
    // 6 000 = 1 500 + the employer's health part 540 = 9 540, in whole hundreds up 9 600,
    // 15 % = 1 440, taken away by the relief. Net and cash 7 500 - 390 - 540 = 6 570.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("7 500"), QStringLiteral("9 540"), QStringLiteral("1 440"),
                  QStringLiteral("390"), QStringLiteral("540"), QStringLiteral("6 570")}));
    const QStringList dane = seznam(44133);
    porovnatBunky({{&dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1,
                    QStringLiteral("2 000")}});
}

// Tomáš Marek again, from Wednesday 1 December 2010 in a firm processed from December: beside
// his employment a second agreement to perform work to Wednesday 15 December, paid 3 000, and
// an agreement to complete a job for the month, paid 4 900; December paid out, then the
// pension record sheets of 2010 made.
TEST_F(VicePomeruTest, EachInsuredRelationHasItsOwnRecordSheetAndTheJobAgreementNone)
{
    Osoba marek = kMarek;
    marek.zacatek = QStringLiteral("1.12.2010");
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Prosinec"), CAoObdobi(12, 2010)));
    // The social security office's variable symbol, which the sheets' XML needs.
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(marek, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    for (const auto& [konec, druh, cinnost, kod, odmena] :
         {std::tuple{QStringLiteral("15.12.2010"), QStringLiteral("dohoda o pracovní činnosti"),
                     QStringLiteral("B - druhá dohoda o pracovní činnosti u téhož zaměstnavatele"),
                     QStringLiteral("1800"), QStringLiteral("3000")},
          std::tuple{QStringLiteral("31.12.2010"), QStringLiteral("dohoda o provedení práce"),
                     QStringLiteral("X - Dohoda o provedení práce"), QStringLiteral("1802"),
                     QStringLiteral("4900")}}) {
        ASSERT_NO_FATAL_FAILURE(novyPomer(QStringLiteral("1.12.2010"), konec, druh, cinnost));
        ASSERT_NO_FATAL_FAILURE(otevritPomer(
            kMarek.prijmeni, druh == QStringLiteral("dohoda o provedení práce") ? 3 : 2));
        ASSERT_NO_FATAL_FAILURE(
            vlozitJednorazove<CUiKMzdaDlg>(44140, kod, CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                psat(w, CUiKMzdaDlg::kIdCastka, odmena);
            }));
    }
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // December 2010 by hand. The employment 20 000: social 1 300, health 2 700, his 900. The
    // agreement to perform work 3 000 reaches the decisive 2 000: social 195, health 405, his
    // 135; with the employment his bases are far above the minimum. The agreement to complete
    // a job is insured in neither. One advance from 27 900 + 25 % of 23 000 = 5 750 + the
    // employer's health parts 1 800 + 270 = 35 720, in whole hundreds up 35 800, 15 % =
    // 5 370, less 2 070: 3 300. Net 27 900 - 1 495 - 1 035 - 3 300 = 22 070.
    ASSERT_NO_FATAL_FAILURE(
        porovnat({QStringLiteral("27 900"), QStringLiteral("35 720"), QStringLiteral("5 370"),
                  QStringLiteral("1 495"), QStringLiteral("1 035"), QStringLiteral("22 070")}));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // The sheets of 2010: the employment's, still running, 1 to 31 December, 31 days, base
    // 20 000; the agreement's, ended (type 02), 1 to 15 December, 15 days, base 3 000, coded
    // as his first agreement to perform work on a sheet; none of the job agreement.
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    ASSERT_EQ(sheets.size(), 2) << listy.toString().toStdString();
    const QStringList ocekavane[] = {
        {QStringLiteral("01"), QStringLiteral("1++"), QStringLiteral("2010-12-01"),
         QStringLiteral("2010-12-31"), QStringLiteral("31"), QStringLiteral("20000")},
        {QStringLiteral("02"), QStringLiteral("A++"), QStringLiteral("2010-12-01"),
         QStringLiteral("2010-12-15"), QStringLiteral("15"), QStringLiteral("3000")}};
    for (int i = 0; i < 2; ++i) {
        const QDomElement e = sheets.at(i).toElement();
        const QDomElement t1 =
            e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
        EXPECT_EQ(
            (QStringList{e.attribute(QStringLiteral("typ")), t1.attribute(QStringLiteral("cod")),
                         t1.attribute(QStringLiteral("fro")), t1.attribute(QStringLiteral("to")),
                         t1.attribute(QStringLiteral("din")), t1.attribute(QStringLiteral("inc"))}),
            ocekavane[i]);
    }
}

} // namespace vice_pomeru
