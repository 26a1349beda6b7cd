#include "PrvniMesicFixture.h"
#include "common/DatumInline.h"
#include "support/UsazeniUdalosti.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

using namespace prvni_mesic;

TEST_F(PrvniMesicTest, TheClerkSetsUpTheFirmAndPaysOutTheFirstQuarter)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());

    // The firm and its address are in the Czech Republic, "Česko", item 1 of the firm's list
    // of states, although the clerk never picked a state.
    ASSERT_NO_FATAL_FAILURE(zvolit(44154));
    auto* firemni = dynamic_cast<CUiKFirDataFrm*>(okno()->GetViewWidget());
    ASSERT_NE(firemni, nullptr);
    for (const int id : {CUiKFirDataFrm::kIdOrgStat, CUiKFirDataFrm::kIdAdresaStat}) {
        auto* stat = qobject_cast<QComboBox*>(GetDlgItem(firemni, id));
        ASSERT_NE(stat, nullptr) << id;
        vyckat([stat] { return stat->isVisible(); }, 2000);
        EXPECT_TRUE(stat->isVisible()) << id;
        EXPECT_EQ(stat->currentText(), QStringLiteral("Česko")) << id;
    }
    // The states are offered in the Czech alphabet's order, sorted by hand: "Č" after "B",
    // "Ch" after "F" (no state begins with "G" or "H"), "Ř" after "R", "Š" after "S".
    auto* staty = qobject_cast<QComboBox*>(GetDlgItem(firemni, CUiKFirDataFrm::kIdOrgStat));
    QStringList nabidka;
    for (int i = 0; i < staty->count(); ++i)
        nabidka << staty->itemText(i);
    EXPECT_EQ(nabidka, (QStringList{"<nezadáno>",     "Belgie",      "Bosna a Hercegovina",
                                    "Bulharsko",      "Černá Hora",  "Česko",
                                    "Dánsko",         "Estonsko",    "Finsko",
                                    "Francie",        "Chorvatsko",  "Irsko",
                                    "Itálie",         "Izrael",      "Japonsko",
                                    "Jugoslávie",     "Kanada",      "Kypr",
                                    "Litva",          "Lotyšsko",    "Lucembursko",
                                    "Maďarsko",       "Malta",       "Německo",
                                    "Nizozemsko",     "Norsko",      "Ostatní",
                                    "Polsko",         "Portugalsko", "Rakousko",
                                    "Rumunsko",       "Rusko",       "Řecko",
                                    "Slovensko",      "Slovinsko",   "Spojené státy americké",
                                    "Srbsko",         "Španělsko",   "Švédsko",
                                    "Švýcarsko",      "Ukrajina",    "Uzbekistán",
                                    "Velká Británie", "Vietnam"}));
    snimek(QStringLiteral("04-firma-stat"));

    // 3. The two employees through "Nový pracovník". Petr Dvořák, full time, signs the
    // declaration and claims his two children; Jana Nováková, half time, does not sign it.
    // 750410/1231: a man born on 10 April 1975 (750410123 mod 11 = 1, the check digit);
    // 050315/1231: a boy born on 15 March 2005 (50315123 mod 11 = 1); 085620/1236: a girl born
    // on 20 June 2008 (month 56 = 50 + 6; 85620123 mod 11 = 6); 855512/0002: a woman born on
    // 12 May 1985 (855512000 mod 11 = 2).
    const Osoba dvorak{
        QStringLiteral("750410/1231"),
        QStringLiteral("1"),
        QStringLiteral("Dvořák"),
        QStringLiteral("Petr"),
        {{QStringLiteral("Dvořák"), QStringLiteral("Jan"), QStringLiteral("050315/1231")},
         {QStringLiteral("Dvořáková"), QStringLiteral("Eva"), QStringLiteral("085620/1236")}},
        true,
        QString()};
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dvorak, true));
    const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    // The employee is stored with the relation the steps worked on.
    ASSERT_TRUE(stroj.IsOtevren());
    EXPECT_GT(stroj.GetPracovnikId(), 0);
    EXPECT_EQ(stroj.m_pracovnik.prijmeni, QStringLiteral("Dvořák"));
    EXPECT_EQ(stroj.m_pracovnik.rodne_cislo, QStringLiteral("7504101231"));
    EXPECT_EQ(stroj.GetPocetPomeru(), 1);

    // 5. January: the monthly salary typed into the wage list with its code; the month is
    // computed as the item is stored, and the clerk reads the figures from the lists.
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    auto* mzdy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(mzdy, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(mzdy, QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("25000")));
    const QStringList mzdyLeden = radky(okno()->GetViewWidget());
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneLeden = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("09-dane-leden"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    const QStringList srazkyLeden = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("10-vyplata-leden"));

    // January 2010 by hand, from the 2010 rules:
    //   gross, the monthly salary                           25 000
    //   social insurance 6.5 % of 25 000                     1 625
    //   health insurance 4.5 % of 25 000                     1 125
    //   employer's insurance 25 % and 9 % of 25 000          6 250 and 2 250
    //   super-gross base 25 000 + 6 250 + 2 250 = 33 500 (whole hundreds already)
    //   advance tax 15 % of 33 500                           5 025
    //   basic relief                                         2 070 -> 2 955
    //   child relief 2 x 967 = 1 934, not above 2 955: tax 1 021, no bonus
    //   net 25 000 - 1 625 - 1 125 - 1 021                  21 229
    struct Bunka
    {
        const QStringList* seznam;
        QString radek;
        int sloupec;
        QString ocekavano;
    };
    const Bunka leden[] = {
        {&mzdyLeden, QStringLiteral("Základní plat"), 4, QStringLiteral("25 000")},
        {&daneLeden, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("33 500")},
        {&daneLeden,
         QStringLiteral("Částka odpovídající pojistnému zaměstnavatele na sociální "
                        "pojištění"),
         2, QStringLiteral("6 250")},
        {&daneLeden,
         QStringLiteral("Částka odpovídající pojistnému zaměstnavatele na zdravotní "
                        "pojištění"),
         2, QStringLiteral("2 250")},
        {&daneLeden, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
         QStringLiteral("5 025")},
        {&daneLeden, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6,
         QStringLiteral("-2 070")},
        {&daneLeden, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6,
         QStringLiteral("-1 934")},
        {&daneLeden, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("1 625")},
        {&daneLeden, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("1 125")},
        {&srazkyLeden, QStringLiteral("Částka k výplatě"), 5, QStringLiteral("21 229")},
    };
    for (const Bunka& b : leden)
        EXPECT_EQ(bunka(*b.seznam, b.radek, b.sloupec), b.ocekavano)
            << b.radek.toStdString() << "\n"
            << b.seznam->join(u'\n').toStdString();
    // Two children, each with the monthly child relief; no bonus row.
    EXPECT_EQ(daneLeden.filter(QStringLiteral("Měsíční daňové zvýhodnění na dítě|")).size(), 2);
    EXPECT_TRUE(daneLeden.filter(QStringLiteral("bonus"), Qt::CaseInsensitive).isEmpty());

    // 6. The second employee, half time and not signing the declaration, with her January
    // salary and a deduction of 1 000 CZK a month.
    const Osoba novakova{QStringLiteral("855512/0002"),
                         QStringLiteral("2"),
                         QStringLiteral("Nováková"),
                         QStringLiteral("Jana"),
                         {},
                         false,
                         QStringLiteral("50")};
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(novakova, false));
    EXPECT_EQ(stroj.m_pracovnik.prijmeni, QStringLiteral("Nováková"));
    EXPECT_NE(stroj.GetPracovnikId(), 0);
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    auto* mzdy2 = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(mzdy2, nullptr);
    // The monthly rate is the full-time one, which the half-time load halves.
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(mzdy2, QStringLiteral("1000"), CUiKMzdaDlg::kIdHodnota,
                                         QStringLiteral("20000")));
    const QStringList mzdyNovakova = radky(okno()->GetViewWidget());
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    auto* srazky2 = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(srazky2, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(srazky2, QStringLiteral("5002"),
                                         CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("1000")));
    UsaditUdalosti();
    const QStringList srazkyNovakova = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("11-srazky-novakova"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneNovakova = radky(okno()->GetViewWidget());
    // Her working time: 84 of January's 168 hours.
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    EXPECT_EQ(bunka(radky(okno()->GetViewWidget()), QStringLiteral("Pracovní režim a úvazek"), 3),
              QStringLiteral("84:00"));

    // Jana Nováková's January by hand: gross 20 000 x 84 / 168 = 10 000; social insurance 6.5 % =
    // 650, health 4.5 % = 450; super-gross 10 000 + 2 500 + 900 = 13 400, advance tax 15 % = 2 010
    // with no relief (not signed); net 10 000 - 650 - 450 - 2 010 = 6 890, less the deduction of 1
    // 000: 5 890 paid out.
    const Bunka ledenNovakova[] = {
        {&mzdyNovakova, QStringLiteral("Základní plat"), 4, QStringLiteral("10 000")},
        {&daneNovakova, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("13 400")},
        {&daneNovakova, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
         QStringLiteral("2 010")},
        {&daneNovakova, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("650")},
        {&daneNovakova, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("450")},
        {&srazkyNovakova, QStringLiteral("Výživné"), 5, QStringLiteral("1 000")},
        {&srazkyNovakova, QStringLiteral("Částka k výplatě"), 2, QStringLiteral("6 890")},
        {&srazkyNovakova, QStringLiteral("Částka k výplatě"), 5, QStringLiteral("5 890")},
    };
    for (const Bunka& b : ledenNovakova)
        EXPECT_EQ(bunka(*b.seznam, b.radek, b.sloupec), b.ocekavano)
            << b.radek.toStdString() << "\n"
            << b.seznam->join(u'\n').toStdString();
    EXPECT_TRUE(daneNovakova.filter(QStringLiteral("sleva"), Qt::CaseInsensitive).isEmpty());

    // 7. January is paid out and closed with the settlement from the menu; February becomes
    // the month worked on, where the salary goes on as in January.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    const QStringList mzdyUnor = radky(okno()->GetViewWidget());
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneUnor = radky(okno()->GetViewWidget());
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    const QStringList srazkyUnor = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("12-vyplata-unor"));
    // February by hand: the salary goes on; February 2010 has 20 working days (1 February is a
    // Monday, four whole weeks), 160 hours, and the full month is worked, so the figures are
    // January's: gross 25 000, insurance 1 625 + 1 125, tax 5 025 less the reliefs 2 070 and
    // 1 934 = 1 021, net 21 229.
    const Bunka unor[] = {
        {&mzdyUnor, QStringLiteral("Základní plat"), 3, QStringLiteral("160:00")},
        {&mzdyUnor, QStringLiteral("Základní plat"), 4, QStringLiteral("25 000")},
        {&daneUnor, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("33 500")},
        {&daneUnor, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
         QStringLiteral("5 025")},
        {&daneUnor, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6,
         QStringLiteral("-2 070")},
        {&daneUnor, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6, QStringLiteral("-1 934")},
        {&daneUnor, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("1 625")},
        {&daneUnor, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("1 125")},
        {&srazkyUnor, QStringLiteral("Částka k výplatě"), 5, QStringLiteral("21 229")},
    };
    for (const Bunka& b : unor)
        EXPECT_EQ(bunka(*b.seznam, b.radek, b.sloupec), b.ocekavano)
            << b.radek.toStdString() << "\n"
            << b.seznam->join(u'\n').toStdString();
    // Jana Nováková's February by hand: half of February's 160 hours is 80; the pay 20 000 x 80
    // / 160 = 10 000, so insurance 650 and 450, super-gross 10 000 + 2 500 + 900 = 13 400, tax
    // 15 % = 2 010 without relief, net 10 000 - 650 - 450 - 2 010 = 6 890; the deduction of
    // 1 000 goes on ("Trvale"): 5 890 paid out.
    ASSERT_NO_FATAL_FAILURE(porovnatNovakovou(QStringLiteral("80:00")));

    // 8. February is paid out and closed; in March Petr Dvořák is ill from 1 to 20 March.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2010));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    auto* nahrady = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(nahrady, nullptr);
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(nahrady, QStringLiteral("1.3.2010"),
                                        QStringLiteral("20.3.2010"), QStringLiteral("1234567")));
    UsaditUdalosti();
    const QStringList nahradyBrezen = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("14-nahrady-brezen"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    const QStringList mzdyBrezen = radky(okno()->GetViewWidget());
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneBrezen = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("15-dane-brezen"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    const QStringList srazkyBrezen = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("16-vyplata-brezen"));
    // March by hand (2010: 23 working days, 184 hours; the sickness covers 15 working days, 120
    // hours, and leaves 8 days, 64 hours, worked):
    //   salary 25 000 x 64 / 184 = 8 695.65                                     8 696
    //   average hourly earnings: the relation began this quarter, so January and February;
    //     1 January, a public holiday paid in the salary, is no time worked (Labour Code
    //     section 356): 50 000 / (160 + 160) hours = 156.25                     156.25
    //   reduced by the 2010 limits 138.43 and 207.55:
    //     138.43 x 90 % + (156.25 - 138.43) x 60 % = 124.587 + 10.692            135.28
    //   the employer pays the first 14 calendar days: 1-3 March unpaid (0 %), 4-14 March at
    //     60 %: working days 4, 5, 8-12 = 7 days, 56 hours; 56 x 0.6 x 135.28 = 4 545.41  4 545
    //   15-20 March are the insurer's (sickness benefit, nothing paid here)
    //   social insurance 6.5 % of 8 696 = 565.24, rounded up                       566
    //   health insurance 13.5 % of 8 696 = 1 173.96 -> 1 174, a third rounded up     392
    //   employer's 25 % of 8 696 = 2 174 and 1 174 - 392 = 782
    //   the compensation is income from employment (income tax act 2010, section 6 (1) a)
    //   with no premium due on it, so it enters the super-gross base without one:
    //   super-gross 8 696 + 2 174 + 782 + 4 545 = 16 197, in whole hundreds 16 200,
    //     tax 15 %                                                              2 430
    //   basic relief 2 070 leaves 360; child relief 2 x 967 = 1 934 takes the 360 and
    //     pays 1 934 - 360 = 1 574 as a bonus (the income reaches half the minimum wage, 4 000)
    //   net 8 696 - 566 - 392 + 4 545 + 1 574                                  13 857
    const QString prumet = nahradyBrezen.filter(QStringLiteral("|4. 3.2010|14. 3.2010|")).value(0);
    EXPECT_EQ(prumet.section(u'|', 3, 3), QStringLiteral("60,00 %")) << prumet.toStdString();
    // The hours of the 7 paid days, 7 x 8 = 56:00 (the shift count is not added to them).
    EXPECT_EQ(prumet.section(u'|', 4, 4), QStringLiteral("56:00")) << prumet.toStdString();
    EXPECT_EQ(prumet.section(u'|', 5, 5), QStringLiteral("4 545")) << prumet.toStdString();
    const QString cekani = nahradyBrezen.filter(QStringLiteral("|1. 3.2010|3. 3.2010|")).value(0);
    EXPECT_EQ(cekani.section(u'|', 3, 3), QStringLiteral("0,00 %")) << cekani.toStdString();
    EXPECT_EQ(cekani.section(u'|', 5, 5), QStringLiteral("0")) << cekani.toStdString();
    EXPECT_EQ(nahradyBrezen.filter(QStringLiteral("|15. 3.2010|20. 3.2010|")).size(), 1)
        << nahradyBrezen.join(u'\n').toStdString();
    const Bunka brezen[] = {
        {&nahradyBrezen, QStringLiteral("Průměrný výdělek pro pracovně právní účely"), 5,
         QStringLiteral("156,25")},
        {&mzdyBrezen, QStringLiteral("Základní plat"), 3, QStringLiteral("64:00")},
        {&mzdyBrezen, QStringLiteral("Základní plat"), 4, QStringLiteral("8 696")},
        {&daneBrezen, QStringLiteral("Zdanitelný příjem"), 2, QStringLiteral("16 197")},
        {&daneBrezen, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
         QStringLiteral("2 430")},
        {&daneBrezen, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6,
         QStringLiteral("-2 070")},
        {&daneBrezen, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6, QStringLiteral("-360")},
        {&daneBrezen, QStringLiteral("Měsíční daňový bonus (na dítě)"), 6,
         QStringLiteral("-1 574")},
        {&daneBrezen, QStringLiteral("Sociální pojištění"), 6, QStringLiteral("566")},
        {&daneBrezen, QStringLiteral("Zdravotní pojištění"), 6, QStringLiteral("392")},
        {&srazkyBrezen, QStringLiteral("Částka k výplatě"), 5, QStringLiteral("13 857")},
    };
    for (const Bunka& b : brezen)
        EXPECT_EQ(bunka(*b.seznam, b.radek, b.sloupec), b.ocekavano)
            << b.radek.toStdString() << "\n"
            << b.seznam->join(u'\n').toStdString();

    // 9. An advance in March: Petr Dvořák asks for 5 000 of his pay before the month is settled.
    // The firm pays advances on the 25th (as its new data offered), so the clerk enters the
    // advance (code 4000, "Záloha [Kč]") and pays it out with "Výplata zálohy..." on 25 March.
    // By hand: the advance changes neither the gross nor the taxes; of his net 13 857 the
    // settlement still owes 13 857 - 5 000 = 8 857, which he is paid out (no deduction).
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    auto* zalohy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(zalohy, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        vlozitSlozku(zalohy, QStringLiteral("4000"), 4175, QStringLiteral("5000")));
    EXPECT_EQ(FormatDatum(vyplatitZalohu()), FormatDatum(InitDatum(2010, 3, 25)));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Dvořák")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    const QStringList zalohyBrezen = radky(okno()->GetViewWidget());
    snimek(QStringLiteral("17-zaloha-brezen"));
    // The advance row: entered 5 000, paid out 5 000 ("Záloha vyplacena") and in the paid column.
    for (const int sloupec : {1, 3, 5})
        EXPECT_EQ(bunka(zalohyBrezen, QStringLiteral("Řádná záloha (nekrátit)"), sloupec),
                  QStringLiteral("5 000"))
            << sloupec << "\n"
            << zalohyBrezen.join(u'\n').toStdString();
    EXPECT_EQ(bunka(zalohyBrezen, QStringLiteral("Částka k výplatě"), 2), QStringLiteral("8 857"))
        << zalohyBrezen.join(u'\n').toStdString();
    EXPECT_EQ(bunka(zalohyBrezen, QStringLiteral("Částka k výplatě"), 5), QStringLiteral("8 857"))
        << zalohyBrezen.join(u'\n').toStdString();

    // Jana Nováková's March by hand: half of March's 184 hours is 92; 20 000 x 92 / 184 = 10 000,
    // and the rest as in January and February: 13 400 taxed at 15 % = 2 010, insurance 650 and
    // 450, net 6 890, less the deduction 5 890 paid out.
    ASSERT_NO_FATAL_FAILURE(porovnatNovakovou(QStringLiteral("92:00")));
}
