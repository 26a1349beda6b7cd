// The minimum health-insurance base of a part-time employee, made as the clerk makes it: the
// firm set up through the new-firm sequence, the employee at half of the firm's forty-hour week
// through "Nový pracovník", the salary typed into the wage list, a person whose insurance the
// state pays typed by the code 3014 into the tax and insurance list; the month's figures read
// from the lists and the health insurer's overview. The minimum base is the minimum wage of
// 2010 and 2011, 8 000, for the days of the month the employee is employed; the premium of the
// difference is the employee's alone (13.5 %), the rest of the premium shared 1 : 2 with the
// employer; each premium rounded up to a crown.

#include "PrvniRokFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "forms/CUiKDanpojDlg.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace minimalni_zaklad {

using namespace prvni_rok;

class MinimalniZakladTest : public PrvniRokTest
{
protected:
    // The list of the view as the clerk reads it.
    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    // The employee's pay (her health base of the relation), the base of her health premium, the
    // top-up to the minimum, social premium, tax
    // base and net, each cell compared with the figure worked by hand; no top-up when `doplatek`
    // is empty.
    struct Mesic
    {
        QString plat, zdrZaklad, doplatek, zdravotni, socialni, prijem, vyplata;
    };

    void porovnat(const Mesic& m)
    {
        const QStringList mzdy = seznam(44140);
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&mzdy, QStringLiteral("Základní plat"), 4, m.plat},
            {&dane, QStringLiteral("Vyměřovací základ pro zdravotní pojištění"), 1, m.plat},
            {&dane, QStringLiteral("Zdravotní pojištění"), 1, m.zdrZaklad},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Zdanitelný příjem"), 2, m.prijem},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
        const QString doplatek =
            bunka(dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1);
        EXPECT_EQ(doplatek, m.doplatek.isEmpty() ? QStringLiteral("?") : m.doplatek)
            << dane.join(u'\n').toStdString();
    }

    // "Osoba za kterou platí zdravotní pojištění stát" typed by its code 3014 into the tax and
    // insurance list: the reason picked by the start of its text, the period typed.
    void vlozitStatniho(const QString& duvod, const QString& od, const QString& doDne)
    {
        CUiSeznamyView* dane = urednik::ukazat(okno(), CUiSeznamyView::kDane);
        ASSERT_NE(dane, nullptr);
        EXPECT_TRUE(
            urednik::vlozitKodem(*m_ruce, okno(), dane, QStringLiteral("3014"), [&](QWidget* w) {
                if (!dynamic_cast<CUiKDanpojDlg*>(w))
                    return false;
                vybrat(w, CUiKDanpojDlg::kIdDuvod1, duvod);
                psat(w, CUiKDanpojDlg::kIdOd1, od);
                psat(w, CUiKDanpojDlg::kIdDo1, doDne);
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The health insurers' overview of the month created for the firm and printed to PDF: its
    // text, without diacritics.
    QString prehledZP(const QString& nazev) { return pdf(kFormulare, 4, nazev).join(u'\n'); }

    // The figures of one insurer on the overview: the number of its insured, the sum of their
    // bases and the premium.
    static void porovnatPrehled(const QString& text, const QString& zkratka, int pocet,
                                const QString& zaklad, const QString& pojistne)
    {
        for (const QString& radek : QStringList{
                 QStringLiteral("Pocet zamestnancu pojistenych u %1: %2").arg(zkratka).arg(pocet),
                 QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u %1: %2")
                     .arg(zkratka, zaklad),
                 QString(
                     QStringLiteral("Vyse pojistneho - soucet pojistneho zamestnancu pojistenych u "
                                    "ZP: ") +
                     pojistne)})
            EXPECT_TRUE(text.contains(radek)) << radek.toStdString() << "\n" << text.toStdString();
    }
};

// Jitka Dlouhá, at half of the firm's 40-hour week, her declaration signed.
Osoba dlouha(const QString& zacatek)
{
    Osoba o{QStringLiteral("856115/0103"),
            QStringLiteral("3"),
            QStringLiteral("Dlouhá"),
            QStringLiteral("Jitka"),
            {},
            true,
            QStringLiteral("50")};
    o.zacatek = zacatek;
    return o;
}

// January 2011, her employment begun on Monday 10 January, the salary 12 000 at half time.
// The fund: 21 working days (1 January a Saturday), 16 of them from the 10th, 4-hour shifts:
// 12 000 x 50 % x 64 / 84 = 4 571.43 -> 4 571. The minimum base for the 22 days of her
// employment of the 31: 8 000 x 22 / 31 = 5 677.42 -> 5 677, the top-up 5 677 - 4 571 = 1 106.
// Health: she pays a third of 13.5 % of 5 677 and the whole premium of the top-up, 4.5 % x
// 5 677 + 9 % x 1 106 = 255.47 + 99.54 = 355.01 -> 356; the whole premium 13.5 % x 5 677 =
// 766.40 -> 767. Social 6.5 % x 4 571 = 297.12 -> 298; the employer's 25 % = 1 142.75 -> 1 143.
// The tax base adds the employer's premiums on her pay: health 13.5 % x 4 571 = 617.09 -> 618,
// less her third 205.70 -> 206, 412; 4 571 + 1 143 + 412 = 6 126, up to 6 200, 15 % = 930, all
// taken by the relief of 2011 (1 970). Net 4 571 - 298 - 356 = 3 917.
// The insurer's overview of the month, printed and as its XML file: one insured, the base
// 5 677, the premium 767; the social overview the base 4 571 and the premium 1 143 + 298 =
// 1 441.
TEST_F(MinimalniZakladTest, AStartOnTheTenthLowersTheMinimumForTheDaysBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("10.1.2011")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    porovnat({QStringLiteral("4 571"), QStringLiteral("5 677"), QStringLiteral("1 106"),
              QStringLiteral("356"), QStringLiteral("298"), QStringLiteral("6 126"),
              QStringLiteral("3 917")});

    porovnatPrehled(prehledZP(QStringLiteral("vzp-01.PDF")), QStringLiteral("VZP"), 1,
                    QStringLiteral("5 677"), QStringLiteral("767"));
    // "Export do XML" writes the month's folder with a file for each insurer.
    const QString slozka = exportovat(CUiVSestavView::kCmdExportXml, 4);
    QDirIterator soubory(slozka, {QStringLiteral("*.XML")}, QDir::Files,
                         QDirIterator::Subdirectories);
    ASSERT_TRUE(soubory.hasNext()) << slozka.toStdString();
    QFile soubor(soubory.next());
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << soubor.fileName().toStdString();
    QDomDocument prehled;
    ASSERT_TRUE(prehled.setContent(&soubor));
    const auto prvek = [&](const char* jmeno) {
        return prehled.documentElement().firstChildElement(QLatin1String(jmeno)).text();
    };
    EXPECT_EQ(prvek("employees"), QStringLiteral("1"));
    EXPECT_EQ(prvek("totalBase"), QStringLiteral("5677.00"));
    EXPECT_EQ(prvek("totalInsurance"), QStringLiteral("767.00"));
    EXPECT_FALSE(soubory.hasNext()) << soubory.next().toStdString();
    const QString cssz = pdf(kFormulare, 80, QStringLiteral("cssz-01.PDF")).join(u'\n');
    EXPECT_TRUE(cssz.contains(
        QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni 4 571 Kc 1 441 Kc")))
        << cssz.toStdString();
}

// January 2010, two students whose insurance the state pays ("Nezaopatřené dítě", typed by the
// code 3014 into the tax and insurance list), each at half time.
// Jitka Dlouhá, a student the whole month, the salary 12 000: the minimum base does not apply
// to her. 12 000 x 50 % = 6 000 is the health base; health 4.5 % x 6 000 = 270, the whole
// premium 810. Social 6.5 % = 390, the employer's 25 % = 1 500; the employer's health 810 - 270
// = 540; the tax base 6 000 + 1 500 + 540 = 8 040, up to 8 100, 15 % = 1 215, taken by the
// relief of 2010 (2 070). Net 6 000 - 390 - 270 = 5 340.
// Eva Krátká, a student until 15 January, the salary 6 000: 3 000. The minimum base counts the
// 16 days from the 16th: 8 000 x 16 / 31 = 4 129.03 -> 4 129, the top-up 1 129. Health 4.5 % x
// 4 129 + 9 % x 1 129 = 185.81 + 101.61 = 287.42 -> 288, the whole premium 557.42 -> 558;
// social 195, the employer's 750; the tax base 3 000 + 750 + 270 (405 less 135) = 4 020. Net
// 3 000 - 195 - 288 = 2 517.
// The insurer's overview: two insured, the bases 6 000 + 4 129 = 10 129, the premiums 810 + 558
// = 1 368.
TEST_F(MinimalniZakladTest, StudentsInsuredByTheStateHaveNoMinimumForTheirDays)
{
    struct Student
    {
        Osoba osoba;
        QString plat, doDne;
        Mesic mesic;
    };
    Osoba kratka = dlouha(QStringLiteral("1.1.2010"));
    kratka.rodneCislo = QStringLiteral("875420/0015");
    kratka.osobniCislo = QStringLiteral("4");
    kratka.prijmeni = QStringLiteral("Krátká");
    kratka.jmeno = QStringLiteral("Eva");
    const Student studenti[] = {
        {dlouha(QStringLiteral("1.1.2010")),
         QStringLiteral("12000"),
         QStringLiteral("31.1.2010"),
         {QStringLiteral("6 000"),
          QStringLiteral("6 000"),
          {},
          QStringLiteral("270"),
          QStringLiteral("390"),
          QStringLiteral("8 040"),
          QStringLiteral("5 340")}},
        {kratka,
         QStringLiteral("6000"),
         QStringLiteral("15.1.2010"),
         {QStringLiteral("3 000"), QStringLiteral("4 129"), QStringLiteral("1 129"),
          QStringLiteral("288"), QStringLiteral("195"), QStringLiteral("4 020"),
          QStringLiteral("2 517")}},
    };
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    for (const Student& s : studenti) {
        SCOPED_TRACE(s.osoba.prijmeni.toStdString());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(s.osoba, false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), s.plat));
        ASSERT_NO_FATAL_FAILURE(
            vlozitStatniho(QStringLiteral("(G,F)"), QStringLiteral("1.1.2010"), s.doDne));
    }
    for (const Student& s : studenti) {
        SCOPED_TRACE(s.osoba.prijmeni.toStdString());
        ASSERT_NO_FATAL_FAILURE(nacist(s.osoba.prijmeni));
        porovnat(s.mesic);
    }
    porovnatPrehled(prehledZP(QStringLiteral("vzp-01.PDF")), QStringLiteral("VZP"), 2,
                    QStringLiteral("10 129"), QStringLiteral("1 368"));
}

// Jitka Dlouhá's January 2010 paid out as an ordinary employee: the salary 12 000 at half time,
// 6 000, topped up by 2 000, her health premium 540; in February the clerk learns that she has been
// a student since 1 January: he goes back to January ("Návrat do Minulosti") and types the
// state-insured period from 1 January with an open end there, then, back in February, types it for
// February too. January's difference comes into February: the base -2 000 and her premium 270 - 540
// = -270. February itself has no minimum: health 4.5 % x 6 000 = 270. Net 6 000 - 390 - 270 + 270 =
// 5 610. February's overview: the base 6 000 - 2 000 = 4 000, the premium 810 - 270 = 540.
TEST_F(MinimalniZakladTest, AStudentTypedIntoTheClosedMonthGetsTheTopUpBack)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("1.1.2010")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dlouhá")));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    ASSERT_NO_FATAL_FAILURE(
        vlozitStatniho(QStringLiteral("(G,F)"), QStringLiteral("1.1.2010"), QString()));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dlouhá")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitStatniho(QStringLiteral("(G,F)"), QStringLiteral("1.2.2010"), QString()));
    const QStringList dane = seznam(44133);
    const QStringList srazky = seznam(44134);
    const QStringList leden =
        dane.filter(QRegularExpression(QStringLiteral("^Zdravotní pojištění\\|.*1/2010$")));
    EXPECT_TRUE(leden.contains(QStringLiteral("Zdravotní pojištění|-2 000|||||-270|1/2010")))
        << dane.join(u'\n').toStdString();
    porovnatBunky({
        {&dane, QStringLiteral("Zdravotní pojištění"), 1, QStringLiteral("6 000")},
        {&dane, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("270")},
        {&srazky, QStringLiteral("Částka k výplatě"), 2, QStringLiteral("5 610")},
    });
    porovnatPrehled(prehledZP(QStringLiteral("vzp-02.PDF")), QStringLiteral("VZP"), 1,
                    QStringLiteral("4 000"), QStringLiteral("540"));
}

// May 2011, a woman born on 15 May 1950 (birth number 505515/123, no children typed) at half
// time from 1 May, the salary 6 000: 3 000. Her card gives the day she reaches the age of the
// old-age pension, 15 May 2011, from which the minimum base does not apply: 14 of the 31 days
// count, 8 000 x 14 / 31 = 3 612.90 -> 3 613, the top-up 613. Health 4.5 % x 3 613 + 9 % x
// 613 = 162.59 + 55.17 = 217.76 -> 218; social 6.5 % x 3 000 = 195, the employer's 750; the
// employer's health 405 less her third 135, 270; the tax base 3 000 + 750 + 270 = 4 020, up to
// 4 100, 15 % = 615, taken by the relief of 2011. Net 3 000 - 195 - 218 = 2 587.
TEST_F(MinimalniZakladTest, ThePensionAgeReachedInTheMonthEndsTheMinimum)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Květen"), CAoObdobi(5, 2011)));
    Osoba osoba = dlouha(QStringLiteral("1.5.2011"));
    osoba.rodneCislo = QStringLiteral("505515/123");
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("6000")));
    porovnat({QStringLiteral("3 000"), QStringLiteral("3 613"), QStringLiteral("613"),
              QStringLiteral("218"), QStringLiteral("195"), QStringLiteral("4 020"),
              QStringLiteral("2 587")});
}

// January 2010 (21 working days with 1 January, 84 hours at half time), the salary 12 000 at
// half time and a sickness from Monday 11 to Wednesday 20 January typed into the absence list:
// 8 of her shifts. The salary 6 000 x 13 / 21 = 3 714.29 -> 3 714. The ten days of the
// incapacity do not count for the minimum base: 8 000 x 21 / 31 = 5 419.35 -> 5 419, the
// top-up 5 419 - 3 714 = 1 705 (the wage compensation is no base). Health 4.5 % x 5 419 +
// 9 % x 1 705 = 243.86 + 153.45 = 397.31 -> 398; social 6.5 % x 3 714 = 241.41 -> 242.
TEST_F(MinimalniZakladTest, TheDaysOfASicknessLowerTheMinimum)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("1.1.2010")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("11.1.2010"), QStringLiteral("20.1.2010"),
                                        QStringLiteral("7654321")));
    const QStringList mzdy = seznam(44140);
    const QStringList dane = seznam(44133);
    porovnatBunky({
        {&mzdy, QStringLiteral("Základní plat"), 4, QStringLiteral("3 714")},
        {&dane, QStringLiteral("Zdravotní pojištění"), 1, QStringLiteral("5 419")},
        {&dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1,
         QStringLiteral("1 705")},
        {&dane, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("398")},
        {&dane, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("242")},
    });
}

// The firm from June 2010, her employment from 1 June at VZP, the salary 12 000 at half time,
// 6 000 in June and in July (a monthly salary is not cut for the holidays of 5 and 6 July).
// Each month the minimum base 8 000 tops 6 000 up by 2 000: health 4.5 % x 8 000 + 9 % x
// 2 000 = 360 + 180 = 540, the whole premium 13.5 % x 8 000 = 1 080; social 6.5 % x 6 000 =
// 390; the tax base 6 000 + 1 500 + 540 (810 less her third 270) = 8 040, taken by the relief;
// net 6 000 - 390 - 540 = 5 070. June is reported to VZP; June paid out, in July the clerk
// adds the insurer OZP with "Nový..." on her health insurance page, and July is reported to
// OZP alone: one insured, 8 000 and 1 080 each; July's list of the insured names her with
// OZP, her premium 540 of the 1 080.
TEST_F(MinimalniZakladTest, AChangeOfInsurerFromJulyReportsEachMonthToItsInsurer)
{
    const Mesic mesic{QStringLiteral("6 000"), QStringLiteral("8 000"), QStringLiteral("2 000"),
                      QStringLiteral("540"),   QStringLiteral("390"),   QStringLiteral("8 040"),
                      QStringLiteral("5 070")};
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Červen"), CAoObdobi(6, 2010)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("1.6.2010")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    porovnat(mesic);
    const QString cerven = prehledZP(QStringLiteral("zp-06.PDF"));
    porovnatPrehled(cerven, QStringLiteral("VZP"), 1, QStringLiteral("8 000"),
                    QStringLiteral("1 080"));
    EXPECT_FALSE(cerven.contains(QStringLiteral("pojistenych u OZP"))) << cerven.toStdString();
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dlouhá")));
    ASSERT_NO_FATAL_FAILURE(pridatOzp());
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // Leaving the page stores the change of insurer from the month worked on.
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    porovnat(mesic);
    const QString cervenec = prehledZP(QStringLiteral("zp-07.PDF"));
    porovnatPrehled(cervenec, QStringLiteral("OZP"), 1, QStringLiteral("8 000"),
                    QStringLiteral("1 080"));
    EXPECT_FALSE(cervenec.contains(QStringLiteral("pojistenych u VZP: 1")))
        << cervenec.toStdString();
    const QString pojistenci = pdf(kFormulare, 100, QStringLiteral("zp-seznam-07.PDF")).join(u'\n');
    for (const QString& radek :
         {QStringLiteral("(1) Pracovni 8561150103 Dlouha Jitka 1 pomer 8 000 540 1 080"),
          QStringLiteral("CELKEM: pojistenych osob: 1 8 000 540 1 080")})
        EXPECT_TRUE(pojistenci.contains(radek)) << radek.toStdString() << "\n"
                                                << pojistenci.toStdString();
}

} // namespace minimalni_zaklad
