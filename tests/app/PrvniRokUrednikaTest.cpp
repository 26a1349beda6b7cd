// The clerk's first year, continuing the road of the first month (docs/first-year.md): the firm
// "Pila" and its two employees set up through the windows as in the first month, then month by
// month of 2010 computed and paid out, and the outputs of each month printed from "Výběr sestav"
// to PDF or written to their files, each read back and compared with the figures worked out by
// hand beside it.

#include "PrvniRokFixture.h"
#include "app/CAoZulRegData.h"
#include "db/DaoTestSupport.h"
#include "support/UsazeniUdalosti.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace prvni_rok {

const Osoba kDvorak{
    QStringLiteral("750410/1231"),
    QStringLiteral("1"),
    QStringLiteral("Dvořák"),
    QStringLiteral("Petr"),
    {{QStringLiteral("Dvořák"), QStringLiteral("Jan"), QStringLiteral("050315/1231")},
     {QStringLiteral("Dvořáková"), QStringLiteral("Eva"), QStringLiteral("085620/1236")}},
    true,
    QString()};
const Osoba kNovakova{QStringLiteral("855512/0002"),
                      QStringLiteral("2"),
                      QStringLiteral("Nováková"),
                      QStringLiteral("Jana"),
                      {},
                      false,
                      QStringLiteral("50")};

TEST_F(PrvniRokTest, TheClerkPaysOutTheYearAndHandsOverEveryMonthlyOutput)
{
    // The firm, its two employees and the items of January as in the first month. The clerk
    // has entered his own name, which his filings carry (he is not asked for it on the road).
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_TRUE(
        m_instance->GetDocument()->UlozitJmenoPrihlaseneho(m_urednik.first, m_urednik.second));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDvorak, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kNovakova, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("5002"), CUiKSrazkaSrPpg::kIdSrazka,
                                         QStringLiteral("1000")));

    // The employer's variable symbol with the social security office, which the office gave
    // the new firm on its registration and which its filings carry: typed on the office's page
    // of "Konfigurace".
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // January and February by hand (docs/first-year.md, sections 2 and 3):
    //   Dvořák: gross 25 000, tax 15 % of 33 500 = 5 025, less 2 070 and 2 x 967 = 1 021;
    //     social 6.5 % = 1 625, health 13.5 % = 3 375 of which his third 1 125; net 21 229.
    //   Nováková: gross 20 000 x 1/2 = 10 000, tax 15 % of 13 400 = 2 010 (not signed);
    //     social 650, health 1 350 of which 450; net 6 890, less 1 000 maintenance: 5 890.
    //   Cash 21 229 + 5 890 = 27 119.
    //   Tax paid over 1 021 + 2 010 = 3 031 (advances before relief 5 025 + 2 010 = 7 035).
    //   Social: base 35 000, employees 1 625 + 650 = 2 275, employer 25 % = 8 750, total
    //     11 025; no compensation, so 11 025 to pay.
    //   Health: base 35 000, employees 1 125 + 450 = 1 575, total 3 375 + 1 350 = 4 725.
    //   Orders 3 031 + 11 025 + 4 725 = 18 781. Hours worked: January's 21 weekdays less
    //   1 January, a public holiday not worked, 160 + 80 = 240; February 160 + 80 = 240.
    const Osobni dvorakCely{
        QStringLiteral("25 000"), QStringLiteral("21 229"), QStringLiteral("5 025"),
        QStringLiteral("1 625"),  QStringLiteral("1 125"),  QStringLiteral("21 229"),
        QStringLiteral("25 000"), QStringLiteral("1 125"),  QStringLiteral("3 375")};
    const Osobni novakova{
        QStringLiteral("10 000"), QStringLiteral("6 890"), QStringLiteral("2 010"),
        QStringLiteral("650"),    QStringLiteral("450"),   QStringLiteral("5 890"),
        QStringLiteral("10 000"), QStringLiteral("450"),   QStringLiteral("1 350")};
    Mesic leden{1,
                QStringLiteral("Leden 2010"),
                dvorakCely,
                novakova,
                QStringLiteral("27 119"),
                QStringLiteral("7 035"),
                QStringLiteral("3 031"),
                QStringLiteral("35 000"),
                QStringLiteral("2 275"),
                QStringLiteral("8 750"),
                QStringLiteral("11 025"),
                QStringLiteral("0"),
                QStringLiteral("0"),
                QStringLiteral("11 025"),
                QStringLiteral("35 000"),
                QStringLiteral("1 575"),
                QStringLiteral("4 725"),
                QStringLiteral("18 781"),
                QStringLiteral("240:00")};
    // The bank's payment medium for the firm's orders, defined once before the first orders.
    ASSERT_NO_FATAL_FAILURE(definovatMedium());
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(leden));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    Mesic unor = leden;
    unor.mesic = 2;
    unor.nazev = QStringLiteral("Unor 2010");
    unor.odpracovano = QStringLiteral("240:00");
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(unor));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // March: Petr Dvořák ill from 1 to 20 March and paid 5 000 in advance on 25 March, as in
    // the first month.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("1.3.2010"), QStringLiteral("20.3.2010"),
                                        QStringLiteral("1234567")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitJednorazovouZalohu(QStringLiteral("4000"), QStringLiteral("5000")));
    vyplatitZalohu();
    // March by hand (docs/first-year.md, section 4):
    //   Dvořák: wage 25 000 x 64 / 184 = 8 696, compensation 4 545 (4-14 March, 56 h at
    //     60 % of the reduced average 135.28 of 50 000 / 320 hours: 1 January, a public
    //     holiday, is no time worked); social
    //     6.5 % of 8 696 = 566 (up), health 13.5 % of 8 696 = 1 174 of which his third 392;
    //     tax 15 % of 16 200 = 2 430, the basic relief leaves 360, the children's 1 934 take
    //     it and 1 574 is paid as a bonus. The slip's net wage counts the compensation,
    //     taxed like the wage: 8 696 + 4 545 - 566 - 392 + 1 574 = 13 857, less the advance
    //     5 000 paid on 25 March: 8 857 in cash.
    //   Nováková as in January.
    //   Cash 8 857 + 5 890 = 14 747.
    //   Tax: advances 2 430 + 2 010 = 4 440; his bonus is paid out of her tax: 2 010 - 1 574
    //     = 436 paid over.
    //   Social: base 8 696 + 10 000 = 18 696; employees 566 + 650 = 1 216; employer 25 % =
    //     4 674; total 5 890; the compensation 4 545, half of it rounded up, 2 273, taken off
    //     (2010): 3 617 to pay.
    //   Health: base 18 696, employees 392 + 450 = 842, total 1 174 + 1 350 = 2 524.
    //   Orders 436 + 3 617 + 2 524 = 6 577. Hours worked 64 + 92 = 156.
    Mesic brezen{3,
                 QStringLiteral("Brezen 2010"),
                 {QStringLiteral("8 696"), QStringLiteral("13 857"), QStringLiteral("2 430"),
                  QStringLiteral("566"), QStringLiteral("392"), QStringLiteral("8 857"),
                  QStringLiteral("8 696"), QStringLiteral("392"), QStringLiteral("1 174"),
                  QStringLiteral("4 545")},
                 novakova,
                 QStringLiteral("14 747"),
                 QStringLiteral("4 440"),
                 QStringLiteral("436"),
                 QStringLiteral("18 696"),
                 QStringLiteral("1 216"),
                 QStringLiteral("4 674"),
                 QStringLiteral("5 890"),
                 QStringLiteral("4 545"),
                 QStringLiteral("2 273"),
                 QStringLiteral("3 617"),
                 QStringLiteral("18 696"),
                 QStringLiteral("842"),
                 QStringLiteral("2 524"),
                 QStringLiteral("6 577"),
                 QStringLiteral("156:00")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(brezen));
    // The attachment to his sickness claim for the social security office (83), for the
    // firm: only Petr Dvořák has an incapacity. By hand: the incapacity began on 1 March
    // 2010, so the decisive period is the twelve calendar months before March, shortened to
    // his insurance (sickness insurance act, section 18): it begins on 4 January 2010, the
    // day his insurance began (the first day he worked: 1 January a holiday, 2 and 3 a
    // weekend, as his pension record sheet counts it), ends on 28 February 2010 and holds
    // January and February, 25 000 each as the insurance base, nothing excluded, 50 000 in
    // all. He is employed from 1 January, the relation's start.
    const QStringList zadost = pdf(kFormulare, 83, QStringLiteral("zadost-brezen.PDF"));
    ASSERT_EQ(zadost.size(), 2);
    for (const char* text :
         {"Pila Brno s.r.o.", "IC: 12345678", "Variabilni symbol:4455667788", "PSSZ1): 772",
          "7 5 0 4 1 0 1 2 3 1 Dvorak", "Jmeno Petr", "Je u nas zamestnan/a od: 1. 1.2010",
          "Rozhodne obdobi od3): 4. 1.2010 do: 28. 2.2010",
          "Leden 2010 25 000 0 Unor 2010 25 000 0 Celkem 50 000 0"})
        obsahuje(zadost[0], QString::fromUtf8(text), "claim attachment");
    // The contact line names the clerk by his name, not by his login name.
    obsahuje(zadost[1],
             QStringLiteral("Kontaktni pracovnik zamestnavatele jmeno a prijmeni: Jana Vesela"),
             "claim attachment");
    EXPECT_FALSE(zadost[1].contains(QStringLiteral("prijmeni: Vedouci")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    // The advance was for March alone: April's list of his advances and deductions has none.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    EXPECT_TRUE(zalohySrazky().filter(QStringLiteral("záloha")).isEmpty())
        << zalohySrazky().join(u'\n').toStdString();

    // April and May: the salaries go on and nobody is absent, so the figures are January's;
    // the hours worked are the months' weekdays at 8 and 4 hours less the public holidays not
    // worked (paid by the monthly salary, as 1 January): April 22 days less Easter Monday,
    // 168 + 84 = 252; May 21 days (1 and 8 May fall on Saturdays), 168 + 84 = 252.
    for (const auto& [mesic, nazev, hodiny] :
         {std::tuple{4, "Duben 2010", "252:00"}, std::tuple{5, "Kveten 2010", "252:00"}}) {
        Mesic m = leden;
        m.mesic = mesic;
        m.nazev = QString::fromLatin1(nazev);
        m.odpracovano = QString::fromLatin1(hodiny);
        ASSERT_NO_FATAL_FAILURE(vystupyMesice(m));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    }

    // June: a bonus of 10 000 for Petr Dvořák this month only (code 1700 "Prémie v Kč"), and
    // Jana Nováková leaves on 30 June.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(vlozitPremii(QStringLiteral("10000")));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Nováková")));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44139));
    psat(okno()->GetViewWidget(), CUiKXPomerFrm::kIdKonec, QStringLiteral("30.6.2010"));
    urednik::snimek(okno(), QStringLiteral("prvni-rok-ukonceni"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // Leaving the form asked once what the end is to do, answered as offered.
    EXPECT_EQ(m_ruce->dotazuNaZmenuPomeru, 1);

    // June by hand (docs/first-year.md, section 6):
    //   Dvořák: gross 25 000 + 10 000 = 35 000; social 6.5 % = 2 275, health 13.5 % = 4 725 of
    //     which his third 1 575; employer 8 750 + 3 150, super-gross 46 900, tax 15 % = 7 035,
    //     less 2 070 and 1 934 = 3 031; net 35 000 - 2 275 - 1 575 - 3 031 = 28 119.
    //   Nováková's last month as January's.
    //   Cash 28 119 + 5 890 = 34 009. Tax 7 035 + 2 010 = 9 045, paid over 3 031 + 2 010 =
    //   5 041. Social: base 45 000, employees 2 275 + 650 = 2 925, employer 11 250, total
    //   14 175. Health: base 45 000, employees 1 575 + 450 = 2 025, total 4 725 + 1 350 =
    //   6 075. Orders 5 041 + 14 175 + 6 075 = 25 291. Hours: 22 weekdays, 176 + 88 = 264.
    Mesic cerven{6,
                 QStringLiteral("Cerven 2010"),
                 {QStringLiteral("35 000"), QStringLiteral("28 119"), QStringLiteral("7 035"),
                  QStringLiteral("2 275"), QStringLiteral("1 575"), QStringLiteral("28 119"),
                  QStringLiteral("35 000"), QStringLiteral("1 575"), QStringLiteral("4 725")},
                 novakova,
                 QStringLiteral("34 009"),
                 QStringLiteral("9 045"),
                 QStringLiteral("5 041"),
                 QStringLiteral("45 000"),
                 QStringLiteral("2 925"),
                 QStringLiteral("11 250"),
                 QStringLiteral("14 175"),
                 QStringLiteral("0"),
                 QStringLiteral("0"),
                 QStringLiteral("14 175"),
                 QStringLiteral("45 000"),
                 QStringLiteral("2 025"),
                 QStringLiteral("6 075"),
                 QStringLiteral("25 291"),
                 QStringLiteral("264:00")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(cerven));

    // Her certificate of employment (labour code, section 313): employed from 1 January to
    // 30 June 2010 in an employment, no incapacity in the last 380 days, the maintenance of
    // 1 000 a month deducted.
    const QString potvrzeni =
        pdf(kRocni, 76, QStringLiteral("potvrzeni-313.PDF"), QStringLiteral("potvrzeni-313"))
            .join(u'\n');
    obsahuje(potvrzeni, QStringLiteral("Pan/pani: Jana Novakova"), "certificate");
    obsahuje(potvrzeni, QStringLiteral("zamestnan od 1. 1.2010 Do 30. 6.2010 v pracovnim pomeru"),
             "certificate");
    obsahuje(potvrzeni, QStringLiteral("pred skoncenim pracovniho pomeru celkem dnu 0"),
             "certificate");
    // The maintenance row of the certificate's second page: a deduction no court ordered is
    // reported from the relation's last month, so its order is the first day of June; its
    // kind is the component's name; the current monthly 1 000 and what was deducted so far
    // (January to June 6 x 1 000 = 6 000, no previous deduction typed), the arrears struck;
    // amounts as plain numbers.
    obsahuje(potvrzeni, QStringLiteral("1. 6.2010 Vyzivne 1000 6000"), "certificate");
    EXPECT_FALSE(potvrzeni.contains(QStringLiteral("Dvorak"))) << potvrzeni.toStdString();
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // July: Karel Svoboda starts on 15 July at 18 000 a month, entered through the guided
    // sequence like the others (800315/0001: a man born on 15 March 1980, 8003150001 is
    // divisible by 11); he signs the declaration and claims no child.
    const Osoba svoboda{QStringLiteral("800315/0001"),
                        QStringLiteral("3"),
                        QStringLiteral("Svoboda"),
                        QStringLiteral("Karel"),
                        {},
                        true,
                        QString(),
                        QStringLiteral("15.7.2010")};
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(svoboda, false));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("18000")));

    // Jana Nováková's confirmation of taxable income for the months she worked, 1 to 6
    // (created with the others of the months computed): 6 x 10 000 = 60 000, the employer's
    // premiums 6 x 3 400 = 20 400, base 80 400, advances 6 x 2 010 = 12 060, no bonus, no
    // months of a signed declaration.
    const QStringList prijmy = pdf(kRocni, 14, QStringLiteral("prijmy-cervenec.PDF"));
    const QString jejiPrijmy = prijmy.filter(QStringLiteral("Jana Novakova")).value(0);
    obsahuje(jejiPrijmy, QStringLiteral("funkcnich pozitku 60 000"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(ciselne oznaceni) 1-6 XXX"), "income");
    // The footnote number of row 6 is printed small, in 5 points: the text read back puts it
    // after the bracket.
    obsahuje(jejiPrijmy, QStringLiteral("13 zakona) ) 5 20 400"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 80 400"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("(r. 9 + r. 10 + r. 11) 12 060"), "income");
    obsahuje(jejiPrijmy, QStringLiteral("danovych bonusu 0"), "income");

    // July by hand (docs/first-year.md, section 7): July 2010 has 22 weekdays (176 hours),
    // 5 and 6 July public holidays among them; from Thursday 15 July 12 of them, 96 hours.
    //   Svoboda: 18 000 x 96 / 176 = 9 818.18, 9 818; social 6.5 % = 638.17, 639 (up); health
    //     13.5 % = 1 325.43, 1 326, his third 442; employer 25 % = 2 454.50, 2 455, and 884;
    //     super-gross 9 818 + 2 455 + 884 = 13 157, in whole hundreds 13 200, tax 15 % = 1 980,
    //     the basic relief takes it all (no bonus from it): 0; net 9 818 - 639 - 442 = 8 737.
    //   Dvořák as in January. Nováková has left.
    //   Cash 21 229 + 8 737 = 29 966. Tax 5 025 + 1 980 = 7 005, paid over 1 021. Social: base
    //   34 818, employees 1 625 + 639 = 2 264, employer 6 250 + 2 455 = 8 705, total 10 969.
    //   Health: base 34 818, employees 1 125 + 442 = 1 567, total 3 375 + 1 326 = 4 701.
    //   Orders 1 021 + 10 969 + 4 701 = 16 691. Hours worked: Dvořák's 22 weekdays less the
    //   two holidays, 160, and Svoboda's 96: 256.
    Mesic cervenec{7,
                   QStringLiteral("Cervenec 2010"),
                   dvorakCely,
                   {QStringLiteral("9 818"), QStringLiteral("8 737"), QStringLiteral("1 980"),
                    QStringLiteral("639"), QStringLiteral("442"), QStringLiteral("8 737"),
                    QStringLiteral("9 818"), QStringLiteral("442"), QStringLiteral("1 326")},
                   QStringLiteral("29 966"),
                   QStringLiteral("7 005"),
                   QStringLiteral("1 021"),
                   QStringLiteral("34 818"),
                   QStringLiteral("2 264"),
                   QStringLiteral("8 705"),
                   QStringLiteral("10 969"),
                   QStringLiteral("0"),
                   QStringLiteral("0"),
                   QStringLiteral("10 969"),
                   QStringLiteral("34 818"),
                   QStringLiteral("1 567"),
                   QStringLiteral("4 701"),
                   QStringLiteral("16 691"),
                   QStringLiteral("256:00"),
                   QStringLiteral("Svoboda Karel"),
                   QStringLiteral("8003150001"),
                   QStringLiteral("3")};
    ASSERT_NO_FATAL_FAILURE(vystupyMesice(cervenec));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // August to December: both salaries go on, Svoboda's now for whole months.
    //   Svoboda: 18 000; social 6.5 % = 1 170, health 13.5 % = 2 430, his third 810; employer
    //     4 500 and 1 620; super-gross 24 120, in whole hundreds 24 200, tax 15 % = 3 630, less
    //     2 070 = 1 560; net 18 000 - 1 170 - 810 - 1 560 = 14 460.
    //   Cash 21 229 + 14 460 = 35 689. Tax 5 025 + 3 630 = 8 655, paid over 1 021 + 1 560 =
    //   2 581. Social: base 43 000, employees 1 625 + 1 170 = 2 795, employer 10 750, total
    //   13 545. Health: base 43 000, employees 1 125 + 810 = 1 935, total 3 375 + 2 430 =
    //   5 805. Orders 2 581 + 13 545 + 5 805 = 21 931.
    //   Weekdays at 8 hours for both, less the public holidays not worked: August 22,
    //   September 22 less 28 September, October 21 less 28 October, November 22 less
    //   17 November, December 23 less 24 December.
    Mesic podzim = cervenec;
    podzim.novakova = {QStringLiteral("18 000"), QStringLiteral("14 460"), QStringLiteral("3 630"),
                       QStringLiteral("1 170"),  QStringLiteral("810"),    QStringLiteral("14 460"),
                       QStringLiteral("18 000"), QStringLiteral("810"),    QStringLiteral("2 430")};
    podzim.vyplataCelkem = QStringLiteral("35 689");
    podzim.danZalohova = QStringLiteral("8 655");
    podzim.danOdvod = QStringLiteral("2 581");
    podzim.socZaklad = QStringLiteral("43 000");
    podzim.socZamestnanci = QStringLiteral("2 795");
    podzim.socZamestnavatel = QStringLiteral("10 750");
    podzim.socCelkem = QStringLiteral("13 545");
    podzim.socKUhrade = QStringLiteral("13 545");
    podzim.zdrZaklad = QStringLiteral("43 000");
    podzim.zdrZamestnanci = QStringLiteral("1 935");
    podzim.zdrCelkem = QStringLiteral("5 805");
    podzim.prikazyCelkem = QStringLiteral("21 931");
    for (const auto& [mesic, nazev, hodiny] :
         {std::tuple{8, "Srpen 2010", "352:00"}, std::tuple{9, "Zari 2010", "336:00"},
          std::tuple{10, "Rijen 2010", "320:00"}, std::tuple{11, "Listopad 2010", "336:00"},
          std::tuple{12, "Prosinec 2010", "352:00"}}) {
        podzim.mesic = mesic;
        podzim.nazev = QString::fromLatin1(nazev);
        podzim.odpracovano = QString::fromLatin1(hodiny);
        ASSERT_NO_FATAL_FAILURE(vystupyMesice(podzim));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    }
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));

    // The pension record sheets of 2010, made in January 2011 for the months January to
    // December the choice offers, written as the administration's XML and printed. By hand:
    //   Dvořák, a yearly sheet (kind 01): insured from 4 January, the first day he worked
    //     (1 January a holiday, 2 and 3 a weekend; the sickness insurance act of 2010, section
    //     10), to 31 December: 362 days; excluded 20 days of incapacity (1-20 March); base
    //     10 x 25 000 + 8 696 + 35 000 = 293 696.
    //   Nováková, the sheet of a leaver (kind 02): 4 January to 30 June, 178 days, base
    //     6 x 10 000 = 60 000.
    //   Svoboda, kind 01: 15 July to 31 December, 17 + 31 + 30 + 31 + 30 + 31 = 170 days, base
    //     9 818 + 5 x 18 000 = 99 818.
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    struct List
    {
        const char* rc;
        const char* typ;
        const char* od;
        const char* doDne;
        const char* dny;
        const char* vylouceno;
        const char* zaklad;
    };
    const List ocekavane[] = {
        {"7504101231", "01", "2010-01-04", "2010-12-31", "362", "20", "293696"},
        {"8555120002", "02", "2010-01-04", "2010-06-30", "178", "0", "60000"},
        {"8003150001", "01", "2010-07-15", "2010-12-31", "170", "0", "99818"},
    };
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    ASSERT_EQ(sheets.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QDomElement e = sheets.at(i).toElement();
        const List& o = ocekavane[i];
        SCOPED_TRACE(o.rc);
        const QDomElement radek =
            e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
        EXPECT_EQ(e.attribute(QStringLiteral("yer")), QStringLiteral("2010"));
        EXPECT_EQ(e.attribute(QStringLiteral("typ")), QLatin1String(o.typ));
        EXPECT_EQ(e.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno")),
                  QLatin1String(o.rc));
        EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QLatin1String(o.od));
        EXPECT_EQ(radek.attribute(QStringLiteral("to")), QLatin1String(o.doDne));
        EXPECT_EQ(radek.attribute(QStringLiteral("din")), QLatin1String(o.dny));
        EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QLatin1String(o.vylouceno));
        EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QLatin1String(o.zaklad));
    }
    const QStringList tisk =
        pdf(kRocni, 84, QStringLiteral("eldp-2010.PDF"), QStringLiteral("eldp-2010"));
    ASSERT_EQ(tisk.size(), 3);
    obsahuje(tisk[0], QStringLiteral("Dvorak Petr 10. 4.1975 750 410 /1231"), "record sheet");
    obsahuje(tisk[0], QStringLiteral("1++ - N : 4.1. - 31.12. 362 20 293 696"), "record sheet");
    obsahuje(tisk[1], QStringLiteral("1++ - N : 4.1. - 30.6. 178 60 000"), "record sheet");
    obsahuje(tisk[2], QStringLiteral("1++ - N : 15.7. - 31.12. 170 99 818"), "record sheet");

    // The employer's settlement of the advance tax of 2010 (printed form). By hand, the tax
    // withheld after the reliefs each month: January, February, April and May 1 021 + 2 010
    // = 3 031; March Nováková's 2 010 (his 0) with his bonus 1 574; June 3 031 + 2 010 =
    // 5 041; July 1 021; August to December 1 021 + 1 560 = 2 581. Total 4 x 3 031 + 2 010 +
    // 5 041 + 1 021 + 5 x 2 581 = 33 101; bonuses 1 574; paid over 33 101 - 1 574 = 31 527,
    // nothing owed. Two employees at the end of every month (she left on 30 June, he came on
    // 15 July). The settlement of the withholding tax is all zeros: no such income was paid.
    const QString vyuctovani = pdf(kFormulare, 65, QStringLiteral("vyuctovani-zalohove.PDF"),
                                   QStringLiteral("vyuctovani-zalohove"))
                                   .join(u'\n');
    obsahuje(vyuctovani, QStringLiteral("zamestnanci 2 2 2 2 2 2 2 2 2 2 2 2"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("3. brezen 9. 4.2010 2 010 2 010 0 0 1 574"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("6. cerven 9. 7.2010 5 041 5 041"), "settlement");
    // December's row, paid out in January 2011: 1 021 + 1 560 = 2 581 withheld and paid over.
    const QRegularExpression prosinec(
        QStringLiteral("12\\. prosinec \\d{1,2}\\. ?1\\.2011 2 581 2 581"));
    EXPECT_TRUE(vyuctovani.contains(prosinec)) << vyuctovani.toStdString();
    obsahuje(vyuctovani, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("(sl. 2 r. 13 v casti I.) 33 101"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("r. 6 v casti II.) 31 527"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "settlement");
    // The income confirmation of 2010 for Jana Nováková, who left in June and signed no
    // declaration, handed over at the year end: in January 2011 the confirmation of the year
    // before (22, "pro roční zúčtování daně") for the firm, one page for each of the three.
    // Hers by hand: income 6 x 10 000 = 60 000, all paid by 31 January 2011, accounted in
    // months 1-6; the employer's premiums 6 x 3 400 = 20 400 (34 %); base 80 400; advances
    // 6 x 2 010 = 12 060; no bonus, no child, no declaration; issued on Thursday 10 February
    // 2011, three working days before 15 February (Tuesday).
    const QStringList prijmy2010 = pdf(kRocni, 22, QStringLiteral("prijmy-2010.PDF"));
    EXPECT_EQ(prijmy2010.size(), 3);
    const QString jejiRok = prijmy2010.filter(QStringLiteral("Jana Novakova")).value(0);
    for (const char* radek :
         {"za obdobi . . . . . . . . . . . . . 2010", "Rodne cislo 2) 855512/0002",
          "funkcnich pozitku 60 000", "do 31. ledna 2011 ( 5 odst. 4 zakona) 60 000",
          "(ciselne oznaceni) 1-6 XXX", "13 zakona) ) 5 20 400",
          "(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 80 400", "uvedenych na r. 2 12 060",
          "(r. 9 + r. 10 + r. 11) 12 060", "danovych bonusu 0", "Dne: C Z 10. 2.2011"})
        obsahuje(jejiRok, QString::fromUtf8(radek), "income of 2010");
    EXPECT_FALSE(jejiRok.contains(QStringLiteral("1-12"))) << jejiRok.toStdString();
    const QString srazkova =
        pdf(kFormulare, 70, QStringLiteral("vyuctovani-srazkove.PDF")).join(u'\n');
    obsahuje(srazkova, QStringLiteral("13. UHRN 0 0 0 0"), "withholding");
    obsahuje(srazkova, QStringLiteral("(sl. 9 r. 13 v oddilu II.) 0"), "withholding");

    // Petr Dvořák's annual tax settlement of 2010, in January 2011: his declaration signed all
    // year, the two children claimed. By hand:
    //   income 10 x 25 000 + 8 696 + 35 000 = 293 696 wages and 4 545 compensation: 298 241;
    //   the employer's premiums 10 x 8 500 + 2 956 + 11 900 = 99 856;
    //   tax base 398 097, in whole hundreds down 398 000; tax 15 % = 59 700;
    //   basic credit 24 840 and child credit 2 x 11 604 = 23 208, both within the tax: no bonus;
    //   tax after the credits 59 700 - 24 840 - 23 208 = 11 652;
    //   the months' tax before the reliefs 10 x 5 025 + 2 430 + 7 035 = 59 715 (advances
    //   withheld 13 241 and the monthly reliefs 24 840 + 21 634 of credit, 1 574 as a bonus);
    //   difference 11 652 + 1 574 - 13 241 = -15: 15 overpaid, which is not refunded, being
    //   50 crowns or less, so the settlement item of January settles 0.
    CUiKZuctrokFrm* zuctovani = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        zuctovat(QStringLiteral("Dvořák"),
                 {QStringLiteral("398000"), QStringLiteral("59700"), QStringLiteral("0"),
                  QStringLiteral("59715"), QStringLiteral("15"), QStringLiteral("+")},
                 zuctovani, QStringLiteral("prvni-rok-zuctovani-dane")));

    // The computation sheet printed from the form's tool bar; the default printer writes the
    // file. Its lines read the same working as the form.
    const QString vypocetPdf = m_folder.file(QStringLiteral("vypocet-dane-2010.pdf"));
    QFile::remove(vypocetPdf);
    ASSERT_NE(zuctovani->GetTisk(), nullptr);
    zuctovani->GetTisk()->SetPdf(vypocetPdf);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmdTisk));
    vyckat([&] { return QFile::exists(vypocetPdf) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(vypocetPdf));
    const QString vypocet = strankyPdf(vypocetPdf, QStringLiteral("vypocet-dane")).join(u'\n');
    // By hand, row by row (the rows the form of 2010 numbers):
    //   1 income 298 241; 2 premiums 99 856; 3 = 1 + 2 = 398 097; 11 down to hundreds 398 000;
    //   12 tax 15 % 59 700; 13 and 19 the basic credit 24 840; 20 59 700 - 24 840 = 34 860;
    //   21 advances withheld 13 241; 23 and 24 the child credit 2 x 11 604 = 23 208, within
    //   the tax, so 25 no bonus; 26 34 860 - 23 208 = 11 652; 27 13 241 - 11 652 = 1 589
    //   overpaid; 28 bonuses paid 1 574; 29 0 - 1 574 = -1 574; 30 1 589 - 1 574 = 15
    //   overpaid; 31 a) nothing refunded, 15 being less than 50 crowns.
    for (const char* radek : {"1. Uhrn prijmu od vsech platcu 298 241",
                              "2. Uhrn povinneho pojistneho",
                              "99 856",
                              "3. Dilci zaklad dane od vsech platcu (r. 1 + r. 2) 398 097",
                              "(zaokrouhleny na cele stovky Kc dolu) 398 000",
                              "12. Vypoctena dan 59 700",
                              "13. pism. a) na poplatnika 24 840",
                              "19. Slevy na dani podle 35ba zakona celkem 24 840",
                              "(castka musi byt >= 0) 34 860",
                              "21. Uhrn srazenych zaloh na dan (po sleve na dani) 13 241",
                              "23. Narok celkem 23 208",
                              "24. Danove zvyhodneni z toho sleva na dani 23 208",
                              "25. danovy bonus (r. 23 r. 24) 0",
                              "(r. 20 r. 24) 11 652",
                              "(r. 21 r. 26) + 1 589",
                              "Vyplacene mesicni danove bonusy od vsech platcu 1 574",
                              "(r. 25 r. 28) - 1 574",
                              "(r. 27 + r. 29) + 15",
                              "a) - preplatek na dani po sleve 0",
                              "Petr Dvorak",
                              "za zdanovaci obdobi 2010"})
        obsahuje(vypocet, QString::fromUtf8(radek), "computation");
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneLeden2011 = radky(okno()->GetViewWidget());
    const auto radek = [&](const QString& nazev) {
        return daneLeden2011.filter(QRegularExpression(u'^' + QRegularExpression::escape(nazev)))
            .value(0);
    };
    EXPECT_EQ(radek(QStringLiteral("Roční zúčtování daně")),
              QStringLiteral("Roční zúčtování daně|0|Vypočteno|0|0||0|"))
        << daneLeden2011.join(u'\n').toStdString();
    EXPECT_EQ(radek(QStringLiteral("Základ daně pro roční zúčtování")),
              QStringLiteral("Základ daně pro roční zúčtování|298 241||||99 856,00||"));
    EXPECT_EQ(radek(QStringLiteral("Roční sleva na dani (ze snížení)")).section(u'|', 5, 5),
              QStringLiteral("-24 840"));
    EXPECT_EQ(radek(QStringLiteral("Roční sleva na dani (na dítě)")).section(u'|', 5, 5),
              QStringLiteral("-23 208"));
    // Nor does March's advance come back in the new year.
    EXPECT_TRUE(zalohySrazky().filter(QStringLiteral("záloha")).isEmpty())
        << zalohySrazky().join(u'\n').toStdString();

    // The data set archived from the menu into the folder the sheet offers.
    const QString archivSlozka = slozkaSady();
    const QString archiv =
        archivovat(QStringLiteral("20110100.ZUW"), QStringLiteral("prvni-rok-archivace"));
    ASSERT_TRUE(QFile::exists(archiv));

    // After the archive the clerk types a bonus of 3 000 for Petr Dvořák's January 2011,
    // which the restore must take away again.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(vlozitPremii(QStringLiteral("3000")));
    EXPECT_EQ(urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Prémie v Kč"), 4),
              QStringLiteral("3 000"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    // The restore from the menu.
    ASSERT_NO_FATAL_FAILURE(obnovit(archiv));
    EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral("Data byla obnovena z archivu:\n") +
                                          QDir::toNativeSeparators(archiv)});
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    const QStringList mzdyPoObnove = radky(okno()->GetViewWidget());
    EXPECT_EQ(urednik::bunka(mzdyPoObnove, QStringLiteral("Prémie v Kč"), 4), QStringLiteral("?"))
        << mzdyPoObnove.join(u'\n').toStdString();
    EXPECT_EQ(urednik::bunka(mzdyPoObnove, QStringLiteral("Základní plat"), 4),
              QStringLiteral("25 000"));
    const QString poObnove =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-po-obnove.PDF")).join(u'\n');
    obsahuje(poObnove, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "restored");
    EXPECT_TRUE(poObnove.contains(prosinec)) << poObnove.toStdString();
    obsahuje(poObnove, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "restored");

    // The firm's employees exported in the exchange format from the menu ("&Export
    // pracovníků"): the employees' file and its companion file of the firm data they name, in
    // the data set's folder.
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CZulpas40Doc::kPrikazExportPracovniku));
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); }, 15000);
    const QString souborPrac = QDir(archivSlozka).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT"));
    const QString souborFirmy = QDir(archivSlozka).filePath(QStringLiteral("EXP01_Pila.TXT"));
    ASSERT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Data firmy byla exportována do souboru:\n") +
                          QDir::toNativeSeparators(souborPrac)});
    ASSERT_TRUE(QFile::exists(souborFirmy));

    // An empty firm of the data set ("Nová firma" in Soubor, processing from January 2011),
    // its head logged in with a first password.
    ASSERT_NO_FATAL_FAILURE(
        zalozitDalsiFirmu(QStringLiteral("Drevo"), 2011, QStringLiteral("Drevo-2011")));

    // The firm data and then the employees imported from the export's files, each through the
    // import sheet without an archive first.
    const auto importovat = [&](int prikaz, const QString& soubor, const QString& obrazek) {
        bool zadano = false;
        m_ruce->odpoved = urednik::odpovedImportu(*m_ruce, soubor, obrazek, zadano);
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        ASSERT_NO_FATAL_FAILURE(zvolit(prikaz));
        vyckat([&] { return zadano && !QApplication::activeModalWidget(); }, 30000);
        UsaditUdalosti();
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(zadano);
    };
    ASSERT_NO_FATAL_FAILURE(importovat(CZulpas40Doc::kPrikazImportFirmy, souborFirmy,
                                       QStringLiteral("prvni-rok-import-firmy")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(importovat(CZulpas40Doc::kPrikazImportDat, souborPrac,
                                       QStringLiteral("prvni-rok-import-pracovniku")));
    // Every record is taken, the children of Petr Dvořák's family (record 9) too: the log
    // names no error and no problem is reported.
    const QString logPrac = QDir(archivSlozka).filePath(QStringLiteral("EXP02_Pila_PRAC.log"));
    EXPECT_FALSE(m_ruce->zpravy.join(u'|').contains(QStringLiteral("Během importu")))
        << m_ruce->zpravy.join(u'|').toStdString();
    QFile log(logPrac);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logText = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(logText.contains(QStringLiteral(">>>Error"))) << logText.toStdString();
    EXPECT_TRUE(logText.contains(QStringLiteral("@9||1|2010|0503151231|Dvořák|Jan|")));
    EXPECT_TRUE(logText.contains(QStringLiteral("@9||1|2010|0856201236|Dvořáková|Eva|")));

    // The new firm has the two employees of January 2011 (Jana Nováková left in June), each
    // with the salary of his relation.
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    auto* seznamFirmy = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(seznamFirmy, nullptr);
    QStringList lide;
    for (QTreeWidgetItemIterator it(seznamFirmy); *it; ++it)
        for (int sloupec = 0; sloupec < (*it)->columnCount(); ++sloupec)
            if ((*it)->text(sloupec).contains(u' '))
                lide << (*it)->text(sloupec);
    EXPECT_EQ(lide.filter(QRegularExpression(QStringLiteral("Dvořák|Svoboda|Nováková"))).size(), 2)
        << lide.join(u'|').toStdString();
    for (const auto& [prijmeni, plat] :
         {std::pair{QStringLiteral("Dvořák"), QStringLiteral("25 000")},
          std::pair{QStringLiteral("Svoboda"), QStringLiteral("18 000")}}) {
        ASSERT_NO_FATAL_FAILURE(nacist(prijmeni));
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        EXPECT_EQ(
            urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Základní plat"), 4),
            plat)
            << prijmeni.toStdString();
    }

    // His children came with him (record 9): the firm taken over has them in his declaration
    // of 2010, so his settlement page of 2010 lists Jan and Eva among the reliefs.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiKZuctrokFrm::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == CUiKZuctrokFrm::kCmd; });
    auto* zuctovaniDreva = dynamic_cast<CUiKZuctrokFrm*>(okno()->GetViewWidget());
    ASSERT_NE(zuctovaniDreva, nullptr);
    EXPECT_EQ(zuctovaniDreva->GetRok(), 2010);
    for (const auto& [slot, jmeno] : {std::pair{0, QStringLiteral("Jan Dvořák")},
                                      std::pair{1, QStringLiteral("Eva Dvořáková")}}) {
        auto* dite = qobject_cast<QLineEdit*>(
            GetDlgItem(zuctovaniDreva, CUiKZuctrokFrm::kIdUlevy[size_t(slot)][1]));
        ASSERT_NE(dite, nullptr) << slot;
        EXPECT_EQ(dite->text(), jmeno) << slot;
    }

    // The archive restored as a data set of its own, "OBNOVA", from the login form: nothing in
    // the new data set can be lost, so the restore goes straight into it, and the clerk logs in
    // to the restored "Pila" as its head.
    const QString obnovaDb = m_folder.file(QStringLiteral("obnova/zulpas.db"));
    const QString bezFirmy =
        obnovitDoNoveSady(archiv, QStringLiteral("OBNOVA"), obnovaDb, QStringLiteral("Pila-2010"));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(bezFirmy.contains(QStringLiteral("„Obnovit z archivu...“")))
        << bezFirmy.toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), QStringLiteral("Pila"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_EQ(urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Základní plat"), 4),
              QStringLiteral("25 000"));
    const QString vObnove =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-v-obnove.PDF")).join(u'\n');
    obsahuje(vObnove, QStringLiteral("13. UHRN 33 101 33 101 0 0 1 574"), "new data set");
    // December's figures in the new data set as in the first.
    EXPECT_TRUE(vObnove.contains(prosinec)) << vObnove.toStdString();
    obsahuje(vObnove, QStringLiteral("(sl. 9 r. 13 v casti I.) 31 527"), "new data set");
    // The restore went into the new data set's database alone (which the program holds
    // alone while it runs): the first data set still holds the firm made after the archive.
    ASSERT_NE(CZulpas40Doc::GetDoc()->GetRegData(), nullptr);
    EXPECT_EQ(CZulpas40Doc::GetDoc()->GetRegData()->GetDatabaseName(), obnovaDb);
    const QString firmy =
        QStringLiteral("SELECT group_concat(firnazev, ',') FROM (SELECT firnazev FROM FIRMA "
                       "ORDER BY firnazev)");
    EXPECT_EQ(SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_DEMO")))
                  .value(firmy)
                  .toString(),
              QStringLiteral("Drevo,Pila"));
}

} // namespace prvni_rok
