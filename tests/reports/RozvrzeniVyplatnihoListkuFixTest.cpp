// The fixed-layout pay slip of 2009 printed against its layout: every label of the grid's 26
// rows and the values of some rows, where and in which font the print device draws them.

#include "common/CAoSestParam.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CAoRadkyVLFix.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "support/RozvrzeniFormulare.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The page body from x 100 to 2000 (W = 1900) and from y -200; printed from start row 0 with
// lines 4.3 mm apart, row r stands at -200 - 5 + 43 - 43 r. The cells start at 5, 35 and
// 65 % (95, 665 and 1235 from the body's left edge); a value right-aligned ends 28 % further
// on (532), a value beside its label starts 14 % further on (266).
constexpr int kVlevo = 100;
constexpr int kNahore = -200;
constexpr int kVyska = 43;

int y(int radek)
{
    return kNahore - 5 + kVyska - radek * kVyska;
}

TEST(RozvrzeniVyplatnihoListkuFix, TheGridOf2009OnAPrintedPage)
{
    CAoSestParam param;
    param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2009);
    CAoRadkyVLFix vl(&param, 0);
    vl.SetRadekText({1, 11, QStringLiteral("\n101\nVýroba\nBřezen 2009\n")});
    vl.SetRadekText({2, 11, QStringLiteral("\nNovák Jan\n\nVZP\n")});
    vl.SetRadekText({4, 11 + 0x40, QStringLiteral("\n 23 dnů\n20 000\n0\n")});
    vl.SetRadekText({24, 11 + 0x40, QStringLiteral("\n0\n0\nna účet\t15 850\n")});
    CAoTiskInfo info;
    info.m_left = kVlevo;
    info.m_top = kNahore;
    info.m_right = 2000;
    info.m_bottom = -2900;
    CAoSestStrana strana;
    vl.Draw(&info, &strana, QSize(), kVyska, false, 0, true);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::Nakreslit({&strana});

    // The labels of the grid by row: left, middle and right cell (empty where the cell is a
    // rule or shows its value alone).
    const char* const popisy[26][3] = {
        {"os. číslo", "Útvar", "Období"},
        {"", "", "Pojišťovna"},
        {"", "", ""},
        {"Fond dnů", "hrubý plat", "stravné"},
        {"Odprac. hodiny", "soc.poj (zam/tel)", "odbory"},
        {"Neodpr. hodiny", "zdr.poj (zam/tel)", "záloha"},
        {"z toho nemoc", "superhrubý plat", ""},
        {"z toho dovol.+ost.", "daň měsíční", "Průměr pro náhr."},
        {"", "sleva (popl.)", "Dovolená nárok"},
        {"plat. tarif", "daň po slevě (popl.)", "Čerpání"},
        {"os. příplatek", "daň zvýhodnění", "Zůstatek"},
        {"přípl. za ved.", "sleva (dítě)", "Dodatk. dov. nárok"},
        {"zvl. příplatek", "daň po slevě (dítě)", "Čerpání"},
        {"zástupné", "daňový bonus", "Zůstatek"},
        {"", "dopl., přepl. daně", ""},
        {"odměny", "soc. pojištění", "měsíční plat v LK"},
        {"přesčas", "zdravotní poj.", "měsíční zvýšení LK"},
        {"SO a NE", "čistý plat", "dopl., přepl. LK"},
        {"přípl za sv.", "náhrada za nemoc", "celkem plat v LK"},
        {"pohotovost", "dopl.náhrady za nemoc", "plat. relace valut"},
        // "valuta v %s" with no currency given: the blank before it stays.
        {"dovolená", "nemocenské dávky", "valuta v "},
        {"dovolená propl.", "dopl.nemocenské dávky", "valuta na účet"},
        {"odstupné", "čistý příjem", ""},
        // "k výplatě %s v Kč" with the payout way of the row's value.
        {"dohody", "zákonné srážky", "k výplatě na účet v Kč"},
        {"ostatní náhrady", "jiné spoření", ""},
        {"dopl., přepl. mzdy", "ostatní srážky", "valuta k výplatě"},
    };
    const int xBunky[3] = {kVlevo + 95, kVlevo + 665, kVlevo + 1235};
    std::vector<Text> tabulka;
    for (int r = 0; r < 26; ++r)
        for (int c = 0; c < 3; ++c)
            if (*popisy[r][c])
                tabulka.push_back({popisy[r][c], xBunky[c], y(r + 1), L, 8, false});
    const std::vector<Text> hodnoty = {
        {"101", kVlevo + 95 + 532, y(1), R, 8, false},
        {"Výroba", kVlevo + 665 + 532, y(1), R, 8, false},
        // Beside its label.
        {"Březen 2009", kVlevo + 1235 + 266, y(1), L, 8, false},
        // Alone, at the cell's start.
        {"Novák Jan", kVlevo + 95, y(2), L, 8, false},
        {"VZP", kVlevo + 1235 + 266, y(2), L, 8, false},
        {" 23 dnů", kVlevo + 95 + 532, y(4), R, 8, false},
        {"20 000", kVlevo + 665 + 532, y(4), R, 8, false},
        {"15 850", kVlevo + 1235 + 532, y(24), R, 8, false},
    };
    tabulka.insert(tabulka.end(), hodnoty.begin(), hodnoty.end());
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
