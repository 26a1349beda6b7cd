// The templates of the employer's collective notice of changes to a health insurer against their
// layout: the generic form and the formal one with the overlays of the insurers "211" and
// "209", every printed text where it stands, its alignment, size, weight and whether it is white
// on the section bars, as the print device draws them.

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestZmenyZP.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

QStringList rozdily(const CAoSestStrana& strana, const std::vector<Text>& tabulka)
{
    return rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
}

TEST(RozvrzeniZmenyZPTest, TheGenericForm)
{
    const CBoSestZmenyZP sestava(CBoSestZmenyZP::kDruh, nullptr, CAoSestParam());
    std::vector<Text> tabulka = {
        {"Počet  listů  /  List  č.", 1230, -180, L, 9, false},
        {"HROMADNÉ OZNÁMENÍ ZAMĚSTNAVATELE", 710, -267, L, 13, true},
        {"měsíc/rok", 1000, -363, L, 12, true},
        {"Název a sídlo zaměstnavatele", 205, -485, L, 9, true},
        {"Číslo plátce pojistného", 1485, -485, L, 9, true},
        // A firm without a name or address: the separator alone.
        {"; ", 230, -550, L, 9, true},
        {"Vysvětlivky k vyplňování položek jsou uvedeny v POUČENÍ.", 180, -2340, L, 8, false},
        {"razítko zaměstnavatele a podpis odpovědného pracovníka", 1080, -2620, L, 8, false},
        {"Dne: ", 210, -2460, L, 9, false},
    };
    // The six row blocks from the top −696, 26.5 mm apart.
    for (int j = 0; j < 6; ++j) {
        const int y = -696 - 265 * j;
        tabulka.push_back({"Kód", 205, y - 15, L, 8, false});
        tabulka.push_back({"Číslo pojištěnce", 335, y - 15, L, 8, false});
        tabulka.push_back({"Příjmení a Jméno", 630, y - 15, L, 8, false});
        tabulka.push_back({"Datum změny (den, měsíc, rok)", 1475, y - 15, L, 8, false});
        tabulka.push_back({"Ulice, č.p.", 335, y - 118, L, 8, false});
        tabulka.push_back({"Obec", 990, y - 118, L, 8, false});
        tabulka.push_back({"PSČ", 1615, y - 118, L, 8, false});
    }
    const QStringList r = rozdily(sestava.GetSablona(0), tabulka);
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();
}

TEST(RozvrzeniZmenyZPTest, TheFormalFormAndTheInsurersOverlays)
{
    const CBoSestZmenyZP sestava(CBoSestZmenyZP::kDruh, nullptr, CAoSestParam());
    // Captions in bold 6 points 2.4 mm above their box, at its left edge or its middle (width
    // halved, integer division); the section titles white, 10 right of and 0.2 mm below the
    // bar's corner.
    std::vector<Text> tabulka = {
        {"1. Identifikace zaměstnavatele", 85, -472, L, 9, true, true},
        {"2. Kód změny a identifikace zaměstnanců", 85, -832, L, 9, true, true},
        {"3. Datum vyplnění a podpis zaměstnavatele", 85, -2542, L, 9, true, true},
        {"měsíc", 960, -266, C, 6, true},
        {"rok", 1140, -266, C, 6, true},
        {"/", 1025, -290, L, 14, true},
        // In bold italic 6 points over the box 95..2040.
        {"Tento formulář bude zpracován elektronicky a není optimalizován pro rozpoznávání ručně "
         "psaného písma. Vyplňujte jej, prosím, na psacím stroji nebo elektronicky na PC.",
         1067, -376, C, 6, true},
        {"Název zaměstnavatele", 95, -521, L, 6, true},
        {"ADRESA SÍDLA (organizační jednotky): Ulice", 95, -621, L, 6, true},
        {"Číslo popisné", 1205, -621, C, 6, true},
        {"Číslo orientační", 1415, -621, C, 6, true},
        {"Identifikační číslo plátce pojistného (IČ)", 1540, -621, L, 6, true},
        {"/", 1900, -645, L, 14, true},
        {"/", 1310, -645, L, 14, true},
        {"PSČ", 95, -726, L, 6, true},
        {"Obec", 365, -726, L, 6, true},
        {"Telefon", 1515, -726, L, 6, true},
        {"Číslo listu", 530, -2746, C, 6, true},
        {"počet listů", 670, -2746, C, 6, true},
        {"Dne", 765, -2746, L, 6, true},
        // The stamp box (1245, −2600) 600 × 250: its caption 2.5 mm above the bottom edge.
        {"Razítko a podpis odpovědného pracovníka", 1545, -2825, C, 6, true},
        {"Hromadné oznámení", 115, -240, L, 12, true},
        {"zaměstnavatele za období:", 115, -290, L, 12, true},
        {"(§ 10 odst. 1 zák. č. 48/1997 Sb., ve znění pozdějších předpisů)", 115, -335, L, 6,
         false},
        {"Hromadné", 1075, -35, C, 18, true},
        {"oznámení", 1075, -100, C, 18, true},
        {"zaměstnavatele", 1075, -170, C, 14, true},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZáabčcďdéefghíjklmnňóopqrřstůúuvwxyzž/&@+-,.", 145,
         -410, L, 11, true},
        {"všechny změny údajů, a to nejpozději do 8 dnů od vzniku skutečnosti, která se oznamuje.",
         125, -2630, L, 6, false},
    };
    // The five change blocks, 33.5 mm apart.
    for (int k = 0; k < 5; ++k) {
        const int d = -335 * k;
        tabulka.push_back({"Kód", 120, -896 + d, C, 6, true});
        tabulka.push_back(
            {"Číslo pojištěnce (rodné číslo bez lomítka)", 165, -896 + d, L, 6, true});
        tabulka.push_back({"Datum změny (dd.mm.rrrr)", 1635, -896 + d, L, 6, true});
        tabulka.push_back({"Příjmení", 165, -996 + d, L, 6, true});
        tabulka.push_back({"Jméno", 1325, -996 + d, L, 6, true});
        tabulka.push_back({"Trvvalý pobyt", 165, -1096 + d, L, 6, true});
    }
    const QStringList r = rozdily(sestava.GetSablona(1), tabulka);
    EXPECT_TRUE(r.isEmpty()) << r.join(u'\n').toStdString();

    // The overlays: the stamp box (1405, −20) 650 × 350, the declaration's first line, the
    // insurer's line and the form number in bold 10 points of the fixed-pitch face.
    const std::vector<Text> zpmv = {
        {"Razítko podatelny ZP MV ČR", 1730, -345, C, 6, true},
        {"Prohlašuji, že všechny údaje v tomto OZNÁMENÍ jsou pravdivé a že ohlásím ZP MV ČR", 125,
         -2600, L, 6, false},
        {"ZP MV ČR kód 211", 175, -2820, L, 8, false},
        {"4971329128", 185, -2765, L, 10, true},
    };
    const QStringList r211 = rozdily(sestava.GetSablona(2), zpmv);
    EXPECT_TRUE(r211.isEmpty()) << r211.join(u'\n').toStdString();
    const std::vector<Text> zps = {
        {"Razítko podatelny ZPŠ", 1730, -345, C, 6, true},
        {"Prohlašuji, že všechny údaje v tomto OZNÁMENÍ jsou pravdivé a že ohlásím Zaměstnanecké "
         "pojišťovně Škoda",
         125, -2600, L, 6, false},
        {"ZPŠ kód 209", 175, -2820, L, 8, false},
        {"0810581272", 185, -2765, L, 10, true},
    };
    const QStringList r209 = rozdily(sestava.GetSablona(3), zps);
    EXPECT_TRUE(r209.isEmpty()) << r209.join(u'\n').toStdString();
}

} // namespace
