// The printed payout list against its layout: the page header, the rows of the department's
// cash payouts, the signature block and the count of banknotes and coins, where and in which
// font the print device draws them; and the receipt list of the pay slips.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestVyplListSez.h"
#include "reports/CBoSestVyplListina.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniVyplatniListinyTest : public VyplatniceFixture
{
};

// The department's three cash payouts of March 2010 (15 850, 2 000 and 9 850 crowns, see the
// fixture) on the first page, in the page body's coordinates: line k at y = -50 k, drawn from
// the body's top-left corner. The header takes lines 0 to 3, the rows lines 4 to 6; the
// signatures follow at lines 10, 13, 16, 18 and 19, the count of banknotes and coins from line
// 21, its twelve denominations on lines 22 to 33 and its total on line 34.
TEST_F(RozvrzeniVyplatniListinyTest, TheFirstPageOfACashPayoutList)
{
    hotovostniVyplatyBrezna();
    CAoSestParam param;
    param.lst_param = QStringLiteral("5000");
    param.tridit = 1;
    CBoSestVyplListina listina(16, &m_sestavy, param);
    CAoTiskInfo info;
    std::vector<CAoTistenyText> texty;
    // The pages are laid out with the print device at hand, as the report set does it.
    texty = rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        listina.SetPrint(&device);
        ASSERT_EQ(listina.PreparePages(1), 2);
        info.m_right = 1900;
        info.m_bottom = -2770;
        listina.DrawPage(info);
        listina.SetPrint(nullptr);
    });
    // The body's top-left corner under the page header.
    const int x0 = info.m_left;
    const int y0 = info.m_top;
    const auto radek = [](int k) { return -50 * k; };

    std::vector<Text> tabulka = {
        {"Útvar - Výroba", 0, radek(1), L, 10, true},
        {"Útvar - ", 950, radek(3), R, 10, false},
        {"Os.číslo", 200, radek(3), R, 10, false},
        {"Jméno pracovníka", 250, radek(3), L, 10, false},
        {"Částka", 1200, radek(3), R, 10, false},
        {"Podpis ", 1250, radek(3), L, 10, false},
        {"101", 200, radek(4), R, 10, false},
        {"Adámková Eva", 250, radek(4), L, 10, false},
        {"Výroba", 790, radek(4), L, 10, false},
        {"15 850", 1200, radek(4), R, 10, false},
        {"102", 200, radek(5), R, 10, false},
        {"2 000", 1200, radek(5), R, 10, false},
        {"Černý Petr", 250, radek(6), L, 10, false},
        {"9 850", 1200, radek(6), R, 10, false},
        // The signatures, centred on 290 and 1540 over lines 580 long, 8 points; the dates in
        // 10 points bold (a control print has no settlement date, and this report no date of
        // making).
        {"číslo výplatní listiny", 290, radek(10), C, 8, false, false, kDoMista},
        {"podpis vyplácejícího ", 1540, radek(10), C, 8, false, false, kDoMista},
        {"vedoucí mzdové účtárny", 290, radek(13), C, 8, false, false, kDoMista},
        {"za útvar převzal", 1540, radek(13), C, 8, false, false, kDoMista},
        {"nahlédl a uvedený stav shledal správným", 290, radek(16), C, 8, false, false, kDoMista},
        {"vyhotovil", 1540, radek(16), C, 8, false, false, kDoMista},
        {"KONTROLNÍ TISK", 290, radek(18), C, 10, true},
        {"KONTROLNÍ TISK", 1540, radek(18), C, 10, true},
        {"splatnost", 290, radek(19), C, 8, false, false, kDoMista},
        {"dne", 1540, radek(19), C, 8, false, false, kDoMista},
        {"Výčetka platidel", 0, radek(21), L, 10, true},
        {"počet kusů", 600, radek(21), R, 10, true},
        {"platidlo", 900, radek(21), R, 10, true},
        {"Kč", 1200, radek(21), R, 10, true},
        // 4 x 5000 and, on line 33, no coin of 1.
        {"20 000", 1200, radek(22), R, 10, false},
        {"5 000", 900, radek(22), R, 10, false},
        {"4", 600, radek(22), R, 10, false},
        {"1", 900, radek(33), R, 10, false},
        {"Souhrn za útvar Výroba", 0, radek(34), L, 10, true},
        {"27 700", 1200, radek(34), R, 10, true},
    };
    rozvrzeni_formulare::Posunout(tabulka, x0, y0);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Every caption of the signatures is printed whole within its 58 mm.
    for (const CAoTistenyText& t : texty) {
        if (t.body < 9) {
            EXPECT_FALSE(t.Zkraceny()) << t.text.toStdString();
            EXPECT_LE(t.inkoust.width(), 580) << t.text.toStdString();
        }
    }
}

// The receipt list of the pay slips of the same department, an empty line before every row:
// the header on lines 0 to 3, the rows on lines 5 and 7, each with the group's text and no
// amount.
TEST_F(RozvrzeniVyplatniListinyTest, TheReceiptListOfThePaySlips)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    zamestnanec({"Bartoš", "Jan", "102", 30000, 3});
    definice(33, 26, QString());
    spustit({33});
    CAoSestParam param;
    param.tridit = 1;
    param.tisknout = 0x800;
    CBoSestVyplListSez seznam(33, &m_sestavy, param);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            seznam.SetPrint(&device);
            ASSERT_EQ(seznam.PreparePages(1), 1);
            info.m_right = 1900;
            info.m_bottom = -2770;
            seznam.DrawPage(info);
            seznam.SetPrint(nullptr);
        });
    const auto radek = [](int k) { return -50 * k; };
    std::vector<Text> tabulka = {
        {"Útvar - Výroba", 0, radek(1), L, 10, true},
        {"Os.číslo", 200, radek(3), R, 10, false},
        {"Jméno pracovníka", 250, radek(3), L, 10, false},
        {"Podpis ", 1250, radek(3), L, 10, false},
        {"101", 200, radek(5), R, 10, false},
        {"Adámková Eva", 250, radek(5), L, 10, false},
        {"Výroba", 790, radek(5), L, 10, false},
        {"102", 200, radek(7), R, 10, false},
        {"Bartoš Jan", 250, radek(7), L, 10, false},
        {"Výroba", 790, radek(7), L, 10, false},
    };
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
