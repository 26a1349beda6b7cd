// The employer's answer to a court's inquiry about earnings against its layout: the rows'
// labels and footnote marks, the sums of row 17, the signature part and the form's code, where
// and in which font the print device draws them, each in its room.

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "db/recordsets/CAoPotOsr111Mesic.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotOsr111.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// One month: its column from x 805, 160 wide. The rows' tops from -270 by their heights (80,
// 80, 180, 80, 110, 130, 110, 80, 80, 110, 80, 80, 110, 80, 110, 110, 150, 80, 130, 110): row 5
// at -690, row 16 at -1770, row 17 at -1880, row 19 at -2110, row 20 at -2240, the table's
// bottom at -2350. A label 20 right of the table's edge (105): one line 2 mm below the row's
// top, two lines 1.5 mm below it 4.5 mm apart, three lines 1 mm below it 3.5 mm apart.
TEST(RozvrzeniPotOsr111Test, TheSecondPageOfTheInquiry)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    CAoPotOsr111Mesic m(CAoObdobi(3, 2010));
    m.hodnoty[CAoPotOsr111Mesic::kZakladni] = 20000;
    m.hodnoty[CAoPotOsr111Mesic::kCistaMzda] = 15000;
    CAoSestParam param;
    param.obdobiOd = CAoObdobi(1, 2010);
    param.obdobiDo = CAoObdobi(3, 2010);

    CBoSestPotOsr111 sestava(102, nullptr, param);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& strana) { sestava.DrawData(strana, h, {m}); });

    const std::vector<Text> tabulka = {
        {"Eva Nováková", 125, -30, L, 8, false},
        {"Potvrzení zaměstnavatele", 995, -170, C, 12, true},
        {"1.  Měsíc a rok", 125, -290, L, 9, false, false, kDoMista},
        {"2.  Počet odpracovaných dnů", 125, -370, L, 9, false, false, kDoMista},
        {"3.  Počet neodpracovaných dnů ", 125, -450, L, 9, false, false, kDoMista},
        {"4.  Počet přesčasových hodin", 125, -630, L, 9, false, false, kDoMista},
        {"5.  Základní hrubá mzda (plat) včetně", 125, -705, L, 9, false, false, kDoMista},
        {"naturální mzdy", 125, -750, L, 9, false, false, kDoMista},
        {"6.  Příplatek za práci přesčas, o svátcích,", 125, -810, L, 9, false, false, kDoMista},
        {"ve ztíženém a zdraví škodlivém", 125, -845, L, 9, false, false, kDoMista},
        {"pracovním prostředí a v noci", 125, -880, L, 9, false, false, kDoMista},
        {"7.  Ostatní složky mzdy (platu) – doplatky,", 125, -945, L, 9, false, false, kDoMista},
        {"osobní ohodnocení, prémie, odměny apod. ", 125, -990, L, 9, false, false, kDoMista},
        {"8.  Náhrada mzdy (platu)", 125, -1060, L, 9, false, false, kDoMista},
        {"9.  Odměna za pracovní pohotovost", 125, -1140, L, 9, false, false, kDoMista},
        {"10.  Hrubá mzda (plat) celkem", 125, -1215, L, 9, false, false, kDoMista},
        {"5+6+7+8+9", 125, -1260, L, 9, false, false, kDoMista},
        {"11.  Dávky nemocenského pojištění", 125, -1330, L, 9, false, false, kDoMista},
        {"12.  Záloha na daň z příjmu fyzických osob", 125, -1410, L, 9, false, false, kDoMista},
        {"13.  Pojistné na sociální zabezpečení a", 125, -1485, L, 9, false, false, kDoMista},
        {"příspěvek na státní politiku zaměstnanosti", 125, -1530, L, 9, false, false, kDoMista},
        {"14.  Pojistné na veřejné zdravotní pojištění", 125, -1600, L, 9, false, false, kDoMista},
        {"15.  Čistá mzda (plat)", 125, -1675, L, 9, false, false, kDoMista},
        {"10+11-12-13-14", 125, -1720, L, 9, false, false, kDoMista},
        {"16.  Průměrný čistý měsíční příjem za výše uvedené měsíce činní ", 125, -1790, L, 9,
         false, false, kDoMista},
        {"Kč", 1375, -1790, L, 9, false},
        {"17.  Složky mzdy (platu) vyplácené za dobu delší než jeden měsíc ", 125, -1890, L, 9,
         false, false, kDoMista},
        {"Výše těchto plnění za uplynulý rok ", 125, -1935, L, 9, false, false, kDoMista},
        {"Za letošní rok bylo na těchto plněních dosud vyplaceno ", 125, -1980, L, 9, false, false,
         kDoMista},
        // "Kč" 2 mm right of each sum's box (to 1405, 905 and 1205).
        {"Kč", 1425, -1900, L, 9, false},
        {"Kč", 925, -1940, L, 9, false},
        {"Kč", 1225, -1980, L, 9, false},
        {"18.  Cestovní náhrady ", 125, -2050, L, 9, false, false, kDoMista},
        {"19.  Ostatní peněžitá", 125, -2120, L, 9, false, false, kDoMista},
        {"nebo nepeněžitá plnění ", 125, -2170, L, 9, false, false, kDoMista},
        {"20.  Ostatní srážky ze mzdy", 125, -2255, L, 9, false, false, kDoMista},
        {"(platu) ", 125, -2300, L, 9, false, false, kDoMista},
        // The signature line at -2515, 10.5 and 6 mm below the table.
        {"V", 105, -2480, L, 9, false},
        {"Dne", 565, -2480, L, 9, false},
        {"Razítko a podpis", 1515, -2520, C, 9, false},
        {"(O.s.ř. č.111a – dotaz u zaměstnavatele o výdělku a příjmech pro účely určení "
         "výživného – bez záhlaví – druhá strana)",
         125, -2740, L, 8, false, false, kDoMista},
    };
    // A text drawn below the form's size has taken the narrow face first.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::MensiBezUzkeho(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // Each label ends before the month cells (805), the texts of rows 16 and 17 before the boxes on
    // their line, the footnote marks in 6 points after their texts and before the same edge.
    const auto konec = [](double y) {
        if (std::abs(y - 1790) < 1)
            return 1105;
        if (std::abs(y - 1890) < 1)
            return 1155;
        if (std::abs(y - 1935) < 1)
            return 655;
        if (std::abs(y - 1980) < 1)
            return 955;
        return 805;
    };
    for (const Text& r : tabulka) {
        for (const CAoTistenyText& t : texty) {
            if (t.text != QString::fromUtf8(r.text) || std::abs(t.uchyt.y() + r.y) > 0.6)
                continue;
            if (r.x == 125 && r.y < -200 && r.y > -2400) {
                EXPECT_LE(t.inkoust.right(), konec(t.uchyt.y())) << r.text;
            }
        }
    }
    int znacek = 0;
    for (const CAoTistenyText& t : texty) {
        if (t.text.size() == 3 && t.text.startsWith(u'(') && t.text.endsWith(u')')) {
            ++znacek;
            EXPECT_NEAR(t.body, 6, 0.05) << t.text.toStdString();
            EXPECT_GT(t.uchyt.x(), 125);
            const int hranice = std::abs(t.uchyt.y() - 1890) < 10 ? 1155 : 805;
            EXPECT_LE(t.inkoust.right(), hranice) << t.text.toStdString();
        }
    }
    EXPECT_EQ(znacek, 6);

    // The month's amounts (rows 5, 10 and 15) within its column from 805, 160 wide.
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("20 000")) {
            EXPECT_GT(t.inkoust.left(), 805) << t.text.toStdString();
            EXPECT_LE(t.inkoust.right(), 965) << t.text.toStdString();
            EXPECT_NEAR(t.body, 9, 0.05);
        }
    }
}

} // namespace
