// The deductions overview's variants against their layout: the group headers with their
// column captions, the items, the group footers and the recapitulation, where and in which
// font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/CBoSrazkaS.h"
#include "common/VypocetCisla.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestPrehlSrazky.h"
#include "reports/CBoSestavyTovarna.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// March 2010's payments, in crowns: Černý's regular advance 5 000 (4000) and extraordinary
// advance 1 000 (4002), both in cash, and his payout 9 850 (5099: 15 850 less both) in cash;
// Adámková's payout 15 850 to her account 19-2000145399 at 0800 with the variable symbol 77.
// Page 1 is the way without a transfer method (three groups of one item), page 2 the bank way.
class RozvrzeniPrehleduSrazekTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        m_cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        naUcet(zamestnanec({"Adámková", "Eva", "101", 20000, 0}), QStringLiteral("77"));
        spustitSrazky(QStringLiteral("\n25\n1\n"));
        pojmenovatSlozky();
    }

    void pojmenovatSlozky()
    {
        // The items' short captions, as the clerk names them in the catalogue.
        for (const auto& [kod, zkratka] : {std::pair{4000, "Záloha"}, std::pair{4002, "Mimořádná"},
                                           std::pair{5010, "Půjčka"}, std::pair{5099, "Výplata"}})
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
                quint16(kod), QString(), QString::fromUtf8(zkratka), QString::fromUtf8(zkratka),
                QChar());
    }

    // Page `strana` of the overview in the variant, made by the report factory as the report
    // view makes it, compared with the layout's texts; the page's content begins 8 mm below the
    // report's header.
    void porovnat(int varianta, int strana, std::vector<Text> tabulka)
    {
        CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
        RegisterSestavyPrehlSrazek(tovarna, &m_sestavy);
        CAoSestParam p;
        p.druh = 9;
        p.tisknout = varianta << 16;
        p.obdobiOd = p.obdobiDo = CAoObdobi(3, 2010);
        const auto s = tovarna.CreateSestava(9, p);
        ASSERT_NE(s, nullptr);
        CAoTiskInfo info;
        const std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
                s->SetPrint(&device);
                ASSERT_EQ(s->PreparePages(1), 2);
                info.m_nCurPage = strana;
                s->DrawPage(info);
                s->SetPrint(nullptr);
            });
        // A text too wide for its column is narrowed, not shortened.
        for (const CAoTistenyText& t : texty)
            EXPECT_FALSE(t.Zkraceny()) << t.text.toStdString();
        rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top - 80);
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
        EXPECT_TRUE(rozdily.isEmpty()) << "variant " << varianta << ", page " << strana << "\n"
                                       << rozdily.join(u'\n').toStdString();
    }

    qint32 m_cerny = 0;
};

// The columns every variant gives an employee's item: the captions "Útvar", "Pracovník" and
// "Částka Kč" in bold on the line `zahlavi`, the department, the name and the amount on `radek`;
// the group's footer on `pata`: its caption, the count of its one item and its sum, in bold.
void sloupceZamestnance(std::vector<Text>& t, int zahlavi, int radek, const char* jmeno,
                        const char* castka)
{
    t.insert(t.end(), {
                          {"Útvar", 0, zahlavi, L, 9, true},
                          {"Pracovník", 200, zahlavi, L, 9, true},
                          {"Částka Kč", 1075, zahlavi, R, 9, true},
                          {"Výroba", 0, radek, L, 9, false},
                          {jmeno, 200, radek, L, 9, false},
                          {castka, 1075, radek, R, 9, false},
                      });
}

void pataSkupiny(std::vector<Text>& t, int pata, const char* kod, const char* castka)
{
    t.insert(t.end(), {
                          {kod, 0, pata, L, 9, true},
                          {"Položek:    1", 1830, pata, R, 9, true},
                          {castka, 1075, pata, R, 9, true},
                      });
}

// The standard variant's cash page, lines 5 mm apart: each group's caption in 9 points bold
// with the employee's column captions under it, its item in 9 points and its footer (the
// count right at 183 mm, the sum under the amounts); groups on lines 0, 5 and 10, the
// recapitulation of the three codes from line 15, its total on 20.
TEST_F(RozvrzeniPrehleduSrazekTest, TheStandardVariantsWayWithoutTransfer)
{
    std::vector<Text> tabulka;
    for (const auto& [radek, kod, nazev, castka] :
         {std::tuple{0, "Záloha", "Záloha - nezadán způsob převodu", "5 000,00"},
          std::tuple{5, "Mimořádná", "Mimořádná - nezadán způsob převodu", "1 000,00"},
          std::tuple{10, "Výplata", "Výplata - nezadán způsob převodu", "9 850,00"}}) {
        const int y = -50 * radek;
        tabulka.insert(tabulka.end(), {
                                          {nazev, 0, y, L, 9, true},
                                          {"Osobní číslo", 590, y - 50, L, 9, true},
                                          {"103", 590, y - 100, L, 9, false},
                                      });
        sloupceZamestnance(tabulka, y - 50, y - 100, "Černý Petr", castka);
        pataSkupiny(tabulka, y - 150, kod, castka);
    }
    tabulka.insert(tabulka.end(), {
                                      {"Rekapitulace položek k úhradě - nezadán způsob převodu", 0,
                                       -750, L, 9, true},
                                      {"Druh položek", 0, -800, L, 9, true},
                                      {"Počet", 775, -800, R, 9, true},
                                      {"Částka", 1075, -800, R, 9, true},
                                      {"Záloha", 0, -850, L, 9, false},
                                      {"1", 775, -850, R, 9, false},
                                      {"5 000,00", 1075, -850, R, 9, false},
                                      {"Mimořádná", 0, -900, L, 9, false},
                                      {"1 000,00", 1075, -900, R, 9, false},
                                      {"Výplata", 0, -950, L, 9, false},
                                      {"9 850,00", 1075, -950, R, 9, false},
                                      {"Položky celkem:", 0, -1000, L, 9, true},
                                      {"3", 775, -1000, R, 9, true},
                                      {"15 850,00", 1075, -1000, R, 9, true},
                                  });
    porovnat(0, 1, tabulka);
}

// The bank way: variants 0 and 2 add the bank columns to the captions and the item's account,
// bank code and variable symbol (in 8 points in the standard variant, in 9 in the detailed
// one); the complete variant 3 puts the basic data on the item's first line and the bank
// columns and the note on a second line, under a second line of captions, the footer a line
// lower.
TEST_F(RozvrzeniPrehleduSrazekTest, TheBankWayInTheVariants)
{
    for (const int varianta : {0, 2}) {
        const int body = varianta == 0 ? 8 : 9;
        std::vector<Text> tabulka = {{"Výplata - na bankovní účet", 0, 0, L, 9, true}};
        sloupceZamestnance(tabulka, -50, -100, "Adámková Eva", "15 850,00");
        pataSkupiny(tabulka, -150, "Výplata", "15 850,00");
        tabulka.insert(tabulka.end(), {
                                          {"Osobní číslo", 590, -50, L, 9, true},
                                          {"Číslo účtu", 1380, -50, R, 9, true},
                                          {"Banka", 1480, -50, R, 9, true},
                                          {"V_symbol", 1670, -50, R, 9, true},
                                          {"K_symbol", 1830, -50, R, 9, true},
                                          {"101", 590, -100, L, 9, false},
                                          {"19-2000145399", 1380, -100, R, body, false},
                                          {"0800", 1480, -100, R, body, false},
                                          {"77", 1670, -100, R, body, false},
                                      });
        porovnat(varianta, 2, tabulka);
    }
    // Variant 3: the item from line 2 drawn from line 3, its second line on 4, the footer on
    // line 5; nothing is left to pay and nothing was paid the month before: the change is the
    // amount.
    std::vector<Text> komplet = {
        {"Výplata - na bankovní účet", 0, 0, L, 9, true},
        {"Zbývá Kč", 825, -50, R, 9, true},
        {"Minule Kč", 1375, -50, R, 9, true},
        {"Změna  Kč", 1650, -50, R, 9, true},
        {"Číslo účtu", 0, -100, L, 9, true},
        {"Banka", 400, -100, R, 9, true},
        {"V_symbol", 615, -100, R, 9, true},
        {"K_symbol", 825, -100, R, 9, true},
        {"S_symbol", 1075, -100, R, 9, true},
        {"Poznámka", 1100, -100, L, 9, true},
        {"0", 825, -150, R, 9, false},
        {"0", 1375, -150, R, 9, false},
        {"15 850,00", 1650, -150, R, 9, false},
        {"19-2000145399", 300, -200, R, 9, false},
        {"0800", 400, -200, R, 9, false},
        {"77", 615, -200, R, 9, false},
    };
    sloupceZamestnance(komplet, -50, -150, "Adámková Eva", "15 850,00");
    pataSkupiny(komplet, -250, "Výplata", "15 850,00");
    porovnat(3, 2, komplet);
}

// The basic variant and the detailed one without a transfer method: the basic data's columns,
// or the note's caption, beside the employee's; the complete variant's cash items take one
// line, without a second line of captions.
TEST_F(RozvrzeniPrehleduSrazekTest, TheOtherVariantsWithoutTransfer)
{
    std::vector<Text> zakladni = {
        {"Záloha - nezadán způsob převodu", 0, 0, L, 9, true},
        {"Zbývá Kč", 825, -50, R, 9, true},
        {"Minule Kč", 1375, -50, R, 9, true},
        {"Změna  Kč", 1650, -50, R, 9, true},
        {"0", 1375, -100, R, 9, false},
        {"5 000,00", 1650, -100, R, 9, false},
    };
    sloupceZamestnance(zakladni, -50, -100, "Černý Petr", "5 000,00");
    pataSkupiny(zakladni, -150, "Záloha", "5 000,00");
    for (const int varianta : {1, 3})
        porovnat(varianta, 1, zakladni);
    porovnat(2, 1,
             {
                 {"Osobní číslo", 590, -50, L, 9, true},
                 {"Poznámka", 1100, -50, L, 9, true},
                 {"103", 590, -100, L, 9, false},
                 {"5 000,00", 1075, -100, R, 9, false},
             });
}

} // namespace

namespace {

// Černý repays a loan (5010, a deduction with a remaining balance) of 2 000 at 500 a month,
// entered in his March and the deductions run again: its group follows his advances on line 10
// of the cash page, and the standard variant gives it the column "Zbývá Kč" at 135 mm. The
// column holds the balance the month's item carries, the loan's 2 000 before March's 500 are
// taken (April's item is left with 2 000 - 500 = 1 500), in whole crowns as the payment row
// keeps it, in the items' 8 points.
TEST_F(RozvrzeniPrehleduSrazekTest, TheStandardVariantShowsWhatIsLeftOfADeductionWithABalance)
{
    definuj(5010, Vypocet::SRAZKY_KCZBYVA, 0, CAoObdobi(3, 2010));
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(m_cerny), 0);
    CBoSrazkaS pujcka;
    pujcka.kod = 5010;
    pujcka.sazba = 500;
    pujcka.pocjed = 2000;
    ASSERT_EQ(stroj.AddSrazka(pujcka, nullptr, true, true), 0);
    ASSERT_EQ(stroj.PrepocitatMesic(*stroj.GetPracMes()), 0);
    ASSERT_TRUE(stroj.SavePracovnik());
    stroj.ClosePracovnik();
    spustitSrazky(QStringLiteral("\n25\n1\n"));
    pojmenovatSlozky();
    porovnat(0, 1,
             {
                 {"Půjčka - nezadán způsob převodu", 0, -500, L, 9, true},
                 {"Zbývá Kč", 1350, -550, R, 9, true},
                 {"Černý Petr", 200, -600, L, 9, false},
                 {"500,00", 1075, -600, R, 9, false},
                 {"2 000", 1350, -600, R, 8, false},
                 {"Půjčka", 0, -650, L, 9, true},
             });
}

} // namespace
