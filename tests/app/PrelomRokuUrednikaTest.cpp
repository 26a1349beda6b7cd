// The year's end crossed through the clerk's windows: the firm "Pila" set up from October 2010,
// Tomáš Marek at 28 000 with his daughter claimed to the end of 2011 and Petr Dvořák at 600 000,
// October to December paid out with the closing sheet and January 2011 worked on. What January
// takes from 2010 (the holiday left, the average of the last quarter) and what it takes anew
// (the reliefs of 2011, the insurance bases counted from nothing again) is worked out by hand.

#include "PrvniRokFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "common/CAoObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiVSestavView.h"

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace prelom_roku {

using namespace prvni_rok;

// Full time from 1 October 2010, his declaration signed, his daughter (born in 2006) claimed
// until December 2011.
const Osoba kMarek{QStringLiteral("780512/0103"),
                   QStringLiteral("1"),
                   QStringLiteral("Marek"),
                   QStringLiteral("Tomáš"),
                   {{QStringLiteral("Marková"), QStringLiteral("Eliška"),
                     QStringLiteral("065704/0109"), QStringLiteral("12/2011")}},
                   true,
                   QString(),
                   QStringLiteral("1.10.2010")};
// Full time from 1 October 2010, his declaration signed, no child.
const Osoba kDvorak{QStringLiteral("750101/0008"),
                    QStringLiteral("2"),
                    QStringLiteral("Dvořák"),
                    QStringLiteral("Petr"),
                    {},
                    true,
                    QString(),
                    QStringLiteral("1.10.2010")};
// Half of the full time from 1 October 2010, her declaration signed, her daughter (born in
// 2008) claimed until December 2011.
const Osoba kMala{QStringLiteral("856115/0004"),
                  QStringLiteral("4"),
                  QStringLiteral("Malá"),
                  QStringLiteral("Jana"),
                  {{QStringLiteral("Malá"), QStringLiteral("Eva"), QStringLiteral("085620/1236"),
                    QStringLiteral("12/2011")}},
                  true,
                  QStringLiteral("50"),
                  QStringLiteral("1.10.2010")};
// Full time from 1 October 2010 at 50 400, his declaration signed, no child.
const Osoba kCerny{QStringLiteral("720101/0007"),
                   QStringLiteral("3"),
                   QStringLiteral("Černý"),
                   QStringLiteral("Jan"),
                   {},
                   true,
                   QString(),
                   QStringLiteral("1.10.2010")};

// Full time from 1 November 2010 at 50 400, his declaration signed, no child.
const Osoba kSvoboda{QStringLiteral("700101/0000"),
                     QStringLiteral("1"),
                     QStringLiteral("Svoboda"),
                     QStringLiteral("Karel"),
                     {},
                     true,
                     QString(),
                     QStringLiteral("1.11.2010")};

class PrelomRokuTest : public PrvniRokTest
{
protected:
    // The open employee's list of taxes and insurance as the main window shows it.
    QStringList dane()
    {
        ukazat(44133);
        return radky(okno()->GetViewWidget());
    }

    // The open employee's taxpayer's relief as used and his child's, as a relief or a bonus
    // (`druh`), in the list of taxes.
    void slevy(const QString& poplatnik, const QString& druh, const QString& dite)
    {
        const QStringList d = dane();
        porovnatBunky({{&d, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6, poplatnik},
                       {&d, QStringLiteral("Měsíční %1 (na dítě)").arg(druh), 6, dite}});
    }

    void listekObsahuje(const QStringList& listek, const QStringList& ocekavane)
    {
        for (const QString& radek : ocekavane)
            EXPECT_TRUE(listek.contains(radek)) << radek.toStdString() << "\n"
                                                << listek.join(u'\n').toStdString();
    }
};

TEST_F(PrelomRokuTest, JanuaryTakesTheHolidayLeftAndTheQuartersAverageAndCountsTheYearAnew)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Říjen"), CAoObdobi(10, 2010)));
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kMarek, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("28000")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorak, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("600000")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kCerny, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("50400")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kMala, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("18000")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // December 2010, Dvořák: the maximum base of 2010, 1 707 048, is reached in it. October
    // and November took 2 x 600 000 = 1 200 000, so December's base is 507 048 for both
    // insurances: social 6.5 % = 32 958.12, up 32 959; health 13.5 % = 68 451.48, up 68 452,
    // his third 22 817.33, up 22 818.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    {
        const QStringList d = dane();
        porovnatBunky({{&d, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("32 959")},
                       {&d, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("22 818")}});
    }
    // Marek took no holiday in 2010: of his 5 days (20 x 3/12, three whole months with more
    // than 60 days worked) all 5 are left.
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Marek")), QStringLiteral("5 dnů"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));

    // January 2011: 21 weekdays, 168 hours (1 January a Saturday). Marek's holiday from Monday
    // 10 to Wednesday 12 January, 3 days, 24 hours.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Marek")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("10.1.2011"), QStringLiteral("12.1.2011")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // Marek's January by hand (Labour Code 2011, sections 218, 351 to 356; income tax act in
    // its 2011 wording, sections 6, 35ba and 35c):
    //   his average from the last quarter of 2010: 3 x 28 000 = 84 000 over the hours worked,
    //     October 160 (21 weekdays less 28 October), November 168 (22 less 17 November),
    //     December 176 (23 less 24 December), 504: 166.666... -> 166.67 an hour
    //   salary 28 000 x 144 / 168 = 24 000; the holiday 24 x 166.67 = 4 000.08 -> 4 000
    //   gross 28 000; social 6.5 % = 1 820; health 13.5 % = 3 780, his third 1 260
    //   super-gross 28 000 + 25 % 7 000 + 9 % 2 520 = 37 520, up to hundreds 37 600, 15 % =
    //     5 640; less the taxpayer's relief of 2011, 23 640 / 12 = 1 970, and the child's,
    //     11 604 / 12 = 967: 2 703; net 28 000 - 1 820 - 1 260 - 2 703 = 22 217
    //   holiday: the 5 days left of 2010 and the 20 of 2011, less 3 taken: 22 left
    const QStringList listek = radkyListku(okno());
    listekObsahuje(listek, {QStringLiteral("Odpracováno|144:00|Prům. výdělek|166,67"),
                            QStringLiteral("Nemoc||Zbývá z nároku|22 dnů"),
                            QStringLiteral("Základní plat|28 000|144:00|24 000"),
                            QStringLiteral("Dovolená  3[d]|[10-12]|24:00|4 000"),
                            QStringLiteral("Hrubá mzda|28 000|Čistá mzda|22 217"),
                            QStringLiteral("Daň zálohová|37 520||5 640"),
                            QStringLiteral("Sražená záloha|||2 703"),
                            QStringLiteral("Sociální pojištění|28 000||1 820"),
                            QStringLiteral("Zdravotní pojištění|28 000||1 260")});
    ASSERT_NO_FATAL_FAILURE(
        slevy(QStringLiteral("-1 970"), QStringLiteral("sleva na dani"), QStringLiteral("-967")));

    // Dvořák's January by hand: the maximum base of 2011, 1 781 280, counted from nothing, so
    // the whole 600 000 is insured: social 6.5 % = 39 000; health 13.5 % = 81 000, his third
    // 27 000; super-gross 600 000 + 25 % 150 000 + 9 % 54 000 = 804 000, 15 % = 120 600, less
    // 1 970: 118 630; net 600 000 - 39 000 - 27 000 - 118 630 = 415 370.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    listekObsahuje(radkyListku(okno()), {QStringLiteral("Hrubá mzda|600 000|Čistá mzda|415 370"),
                                         QStringLiteral("Daň zálohová|804 000||120 600"),
                                         QStringLiteral("Sražená záloha|||118 630"),
                                         QStringLiteral("Sociální pojištění|600 000||39 000"),
                                         QStringLiteral("Zdravotní pojištění|600 000||27 000")});

    // Černý ill from Monday 17 January 2011 to Monday 31 January. By hand (Labour Code in its
    // 2011 wording, section 192; the hourly reduction limits of 2011 are 0.175 of the daily
    // ones, 838, 1 257 and 2 514: 146.65, 219.98 and 439.95):
    //   his average 3 x 50 400 / 504 hours = 300.00; reduced 90 % of 146.65 = 131.985, 60 % of
    //     73.33 = 43.998, 30 % of 80.02 = 24.006: 199.989 -> 199.99
    //   17 to 19 January waiting days, 24 hours unpaid; the employer pays the first 21 calendar
    //     days of an incapacity begun in 2011 (17 January to 6 February), so 20 to 31 January,
    //     8 shifts, 64 hours: 64 x 0.60 x 199.99 = 7 679.62 -> 7 680 (14 days would stop on 30
    //     January, 56 hours, 6 720)
    //   salary 50 400 x 80 / 168 = 24 000; social 1 560; health 3 240, his third 1 080
    //   super-gross 24 000 + 7 680 + 6 000 + 2 160 = 39 840 -> 39 900, 15 % = 5 985, less
    //     1 970: 4 015; net 24 000 + 7 680 - 1 560 - 1 080 - 4 015 = 25 025
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(urednik::ukazat(okno(), CUiSeznamyView::kNahrady),
                                        QStringLiteral("17.1.2011"), QStringLiteral("31.1.2011"),
                                        QStringLiteral("7654321")));
    const QStringList cerny = radkyListku(okno());
    listekObsahuje(cerny, {QStringLiteral("Odpracováno|80:00|Prům. výdělek|300,00"),
                           QStringLiteral("Základní plat|50 400|80:00|24 000"),
                           QStringLiteral("Hrubá mzda|24 000|Čistá mzda|25 025"),
                           QStringLiteral("Daň zálohová|39 840||5 985"),
                           QStringLiteral("Sražená záloha|||4 015"),
                           QStringLiteral("Sociální pojištění|24 000||1 560"),
                           QStringLiteral("Zdravotní pojištění|24 000||1 080")});
    EXPECT_EQ(cerny.filter(QStringLiteral("7 680")).join(u'\n').count(QStringLiteral("64:00")), 1)
        << cerny.join(u'\n').toStdString();

    // Malá's January by hand: 18 000 x 50 % = 9 000; social 585; health 1 215, her third
    // 405; super-gross 9 000 + 2 250 + 810 = 12 060 -> 12 100, 15 % = 1 815, which the
    // relief of 1 970 takes away; the child's 967 of 2011 all a bonus (her 9 000 reaches
    // half the minimum wage, 4 000; at most 4 350 a month); net 9 000 - 585 - 405 + 967 =
    // 8 977.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Malá")));
    listekObsahuje(radkyListku(okno()), {QStringLiteral("Hrubá mzda|9 000|Čistá mzda|8 977"),
                                         QStringLiteral("Daň zálohová|12 060||1 815"),
                                         QStringLiteral("Sociální pojištění|9 000||585"),
                                         QStringLiteral("Zdravotní pojištění|9 000||405")});
    ASSERT_NO_FATAL_FAILURE(
        slevy(QStringLiteral("-1 815"), QStringLiteral("daňový bonus"), QStringLiteral("-967")));

    // January's social premium overview by hand: the bases 28 000 + 600 000 + 24 000 + 9 000
    // = 661 000; the employees' 1 820 + 39 000 + 1 560 + 585 = 42 965 and the employer's 25 %
    // = 165 250, 208 215 in all; of Černý's compensation 7 680 the employer sets half, 3 840,
    // off against it (every employer still in 2011): 204 375 to pay. The health insurer's:
    // the same bases, 3 780 + 81 000 + 3 240 + 1 215 = 89 235.
    const QString prehled = pdf(kFormulare, 80, QStringLiteral("cssz-01.PDF")).join(u'\n');
    obsahuje(prehled, QStringLiteral("1/2011 za obdobi"), "overview");
    obsahuje(
        prehled,
        QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni 661 000 Kc 208 215 Kc"),
        "overview");
    obsahuje(prehled, QStringLiteral("4. Nahrady mzdy 7 680 Kc 3 840 Kc"), "overview");
    obsahuje(prehled, QStringLiteral("(r. 3 - r. 4) 204 375 Kc"), "overview");
    // The overview's XML names January 2011 with the same figures.
    {
        QFile soubor(exportovat(CUiVSestavView::kCmdExportXml, 80));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << soubor.fileName().toStdString();
        QDomDocument dokument;
        ASSERT_TRUE(dokument.setContent(&soubor, true));
        const QDomElement xml =
            dokument.documentElement().firstChildElement(QStringLiteral("prehled"));
        const auto prvek = [&](const char* skupina, const char* jmeno) {
            return xml.firstChildElement(QString::fromLatin1(skupina))
                .firstChildElement(QString::fromLatin1(jmeno))
                .text();
        };
        EXPECT_EQ(prvek("obdobi", "mesic"), QStringLiteral("1"));
        EXPECT_EQ(prvek("obdobi", "rok"), QStringLiteral("2011"));
        EXPECT_EQ(prvek("pojistne", "uhrnVymerovacichZakladu"), QStringLiteral("661000"));
        EXPECT_EQ(prvek("pojistne", "pojistneCelkem"), QStringLiteral("208215"));
        EXPECT_EQ(prvek("nahradyMzdy", "polovinaZuctovanychNahrad"), QStringLiteral("3840"));
        EXPECT_EQ(xml.firstChildElement(QStringLiteral("rozdilPojistneNahrady")).text(),
                  QStringLiteral("204375"));
    }
    const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-01.PDF")).join(u'\n');
    obsahuje(zp, QStringLiteral("Hlaseni za mesic, rok: 01 / 2011"), "insurer");
    obsahuje(zp, QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: 661 000"),
             "insurer");
    obsahuje(zp,
             QStringLiteral("Vyse pojistneho - soucet pojistneho zamestnancu pojistenych u ZP: "
                            "89 235"),
             "insurer");
}

// A sickness typed in December 2010 from Monday 20 December to Friday 14 January 2011, the
// whole of it at once; December closed, January worked on, the record sheet of 2010 made there.
TEST_F(PrelomRokuTest, ASicknessIntoJanuaryKeepsTheEmployersPeriodOfTheYearItBegan)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Listopad"), CAoObdobi(11, 2010)));
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kSvoboda, false));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("50400")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Svoboda")));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(urednik::ukazat(okno(), CUiSeznamyView::kNahrady),
                                        QStringLiteral("20.12.2010"), QStringLiteral("14.1.2011"),
                                        QStringLiteral("7654321")));
    // December by hand: 20 to 22 December the waiting days; the employer pays days 4 to 14,
    // 23 to 31 December within it, 7 shifts with 24 December (a public holiday paid to a
    // monthly salary), 56 hours. His average is the probable one of November, 50 400 over
    // its 168 hours worked = 300.00, reduced by the hourly limits of 2010 (138.43, 207.55,
    // 414.93): 124.587 + 60 % of 69.12 = 41.472 + 30 % of 92.45 = 27.735, 193.79; 56 x 0.60
    // x 193.79 = 6 511.34 -> 6 511.
    {
        const QStringList prosinec = radkyListku(okno());
        EXPECT_EQ(
            prosinec.filter(QStringLiteral("6 511")).join(u'\n').count(QStringLiteral("56:00")), 1)
            << prosinec.join(u'\n').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));

    // January by hand: the incapacity began in 2010, so the employer's period stays 14
    // calendar days (Labour Code in the wording of 2010, section 192 (1); the 21 days of 2011
    // are for an incapacity begun from 1 January 2011): 20 December to Sunday 2 January, and
    // the insurer's benefit from 3 January. January pays no compensation (1 and 2 January are
    // a weekend; 21 days would pay 3 to 7 January, 5 shifts).
    //   sick 3 to 14 January, 10 weekdays, 80 hours; worked 168 - 80 = 88 hours
    //   his average from the last quarter of 2010: November 50 400 for 168 hours (22 weekdays
    //     less 17 November), December's salary for its 13 weekdays out of the sickness, 50 400
    //     x 104 / 184 = 28 486.96 -> 28 487, for 104 hours: 78 887 / 272 = 290.026 -> 290.03
    //   salary 50 400 x 88 / 168 = 26 400; social 6.5 % = 1 716; health 13.5 % = 3 564, his
    //     third 1 188
    //   super-gross 26 400 + 25 % 6 600 + 9 % 2 376 = 35 376 -> 35 400, 15 % = 5 310, less
    //     1 970: 3 340; net 26 400 - 1 716 - 1 188 - 3 340 = 20 156
    //   holiday: 2010 had 22 + 13 = 35 days worked, under 60, so 1/12 for the 21 of them,
    //     20 / 12 = 1.67 -> 1.5 days (to the nearest half day), none taken; with the 20 of
    //     2011, 21.5 left
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Svoboda")));
    const QStringList listek = radkyListku(okno());
    listekObsahuje(listek, {QStringLiteral("Odpracováno|88:00|Prům. výdělek|290,03"),
                            QStringLiteral("Nemoc|14 dnů|Zbývá z nároku|21,5 dne"),
                            QStringLiteral("Základní plat|50 400|88:00|26 400"),
                            QStringLiteral("Nemoc - 187/2006 Sb. 12[d]|[3-14]|12[d]|0"),
                            QStringLiteral("Hrubá mzda|26 400|Čistá mzda|20 156"),
                            QStringLiteral("Daň zálohová|35 376||5 310"),
                            QStringLiteral("Sražená záloha|||3 340"),
                            QStringLiteral("Sociální pojištění|26 400||1 716"),
                            QStringLiteral("Zdravotní pojištění|26 400||1 188")});
    for (const QString& radek : listek.filter(QStringLiteral("Náhrada mzdy za dobu prac.nesch.")))
        EXPECT_TRUE(radek.endsWith(QStringLiteral("|0"))) << listek.join(u'\n').toStdString();

    // The record sheet of 2010: insured from 1 November to 31 December, 30 + 31 = 61 days, the
    // 12 of the incapacity in December (20 to 31) excluded; the base November's 50 400 and
    // December's salary for the 13 weekdays of its 23 not in the sickness, 50 400 x 104 / 184
    // = 28 486.96 -> 28 487: 78 887.
    QDomDocument listy;
    QDomElement radek;
    ASSERT_NO_FATAL_FAILURE(radekJedinehoListu(listy, radek));
    EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QStringLiteral("2010-11-01"));
    EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2010-12-31"));
    EXPECT_EQ(radek.attribute(QStringLiteral("din")), QStringLiteral("61"));
    EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QStringLiteral("12"));
    EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QStringLiteral("78887"));
}

} // namespace prelom_roku
