// The annual payroll record sheet against its layout: the employee line and the personal data
// of an employee's first page, where and in which font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestMzdList.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojMzdList.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniMzdovehoListuTest : public VyplatniceFixture
{
};

// The first page of an employee's sheet, landscape: the employee line 4 mm below the page's
// origin, and the compact block of personal data from the top of the page (160): its title,
// then eight lines 4 mm apart from 8 mm below it, labels at 0, 600, 1400 and 2300, values at
// 280, 820, 1600 and right-aligned at 2700. A caption wider than its room before the value
// may take the narrow face. Employed since 1 January 2005: 6 years and 0 days counted to the
// end of 2010.
TEST_F(RozvrzeniMzdovehoListuTest, ThePersonalDataOfALandscapePage)
{
    datumyVyplat();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    definice(18, CBoZdrojMzdList::kKod, {});
    spustit({18});
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyMzdList(tovarna, &m_sestavy);
    const CAoSestParam* ulozene = m_stav->FindUzivNastaveni(18);
    ASSERT_NE(ulozene, nullptr);
    CAoSestParam param = *ulozene;
    param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2010);
    const std::unique_ptr<CBoSestava> s = tovarna.CreateSestava(18, param);
    ASSERT_NE(s, nullptr);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s->SetPrint(&device);
            ASSERT_GE(s->PreparePages(1), 1);
            info.m_right = 2770;
            info.m_bottom = -1900;
            s->DrawPage(info);
            s->SetPrint(nullptr);
        });
    const auto radek = [](int r) { return -(160 + 80 + 40 * r); };
    std::vector<Text> tabulka = {
        {"101", 0, -40, L, 8, false},
        {"Adámková Eva", 300, -40, L, 8, false},
        {"Výroba", 1000, -40, L, 8, false},
        {"ZÁKLADNÍ ÚDAJE", 0, -160, L, 10, true},
        {"Osobní číslo:", 2400, -160, L, 8, false},
        {"101", 2700, -160, R, 8, false},
        {"Příjmení, jméno, titul:", 0, radek(0), L, 8, false, false, kDoMista},
        {"Adámková Eva", 280, radek(0), L, 8, false},
        {"Rodné číslo:", 600, radek(0), L, 8, false, false, kDoMista},
        {"Trvalé bydliště:", 1400, radek(0), L, 8, false, false, kDoMista},
        {"Cizinec RČ:", 2300, radek(0), L, 8, false},
        {"Rodné příjmení:", 0, radek(1), L, 8, false, false, kDoMista},
        {"Datum narození:", 600, radek(1), L, 8, false, false, kDoMista},
        {"Odpracováno:", 2300, radek(1), L, 8, false},
        {"6 let   0 dnů", 2700, radek(1), R, 8, false},
        {"Rodinný stav:", 0, radek(2), L, 8, false, false, kDoMista},
        {"Místo narození:", 600, radek(2), L, 8, false, false, kDoMista},
        {"Přech. bydliště:", 1400, radek(2), L, 8, false, false, kDoMista},
        {"Stav ke dni:", 2300, radek(2), L, 8, false},
        {"31.12.2010", 2700, radek(2), R, 8, false},
        {"Občanství:", 0, radek(3), L, 8, false, false, kDoMista},
        {"Vzdělání:", 600, radek(3), L, 8, false, false, kDoMista},
        {"Děti:", 2300, radek(3), L, 8, false},
        {"0", 2700, radek(3), R, 8, false},
        {"Daňový rezident:", 0, radek(4), L, 8, false, false, kDoMista},
        {"Stát:", 600, radek(4), L, 8, false, false, kDoMista},
        {"Adresa pobytu:", 1400, radek(4), L, 8, false, false, kDoMista},
        {"DIČ:", 600, radek(5), L, 8, false, false, kDoMista},
        {"Číslo průkazu:", 0, radek(6), L, 8, false, false, kDoMista},
        {"Důchod-nárok:", 1400, radek(6), L, 8, false, false, kDoMista},
        {"Důchod pobírá od:", 2300, radek(6), L, 8, false},
        {"Číslo pasu:", 0, radek(7), L, 8, false, false, kDoMista},
        {"Důchod-splnil:", 1400, radek(7), L, 8, false, false, kDoMista},
    };
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The widest caption of the first column ends before the values at 280.
    bool nakreslen = false;
    for (const CAoTistenyText& t : texty)
        if (t.text == QStringLiteral("Příjmení, jméno, titul:") &&
            std::abs(t.uchyt.y() + info.m_top + radek(0)) < 1) {
            nakreslen = true;
            EXPECT_LE(t.inkoust.right(), info.m_left + 280);
        }
    EXPECT_TRUE(nakreslen);
}

} // namespace
