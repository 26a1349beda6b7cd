// The notice of start or end of employment on plain paper against its layout: every fixed text
// of the form, where it stands, its alignment, size, weight and whether it is white on the
// section bars, as the print device draws them.

#include "common/CAoSestParam.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestOznamSocp.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using rozvrzeni_formulare::Zarovnani;
using namespace rozvrzeni_formulare::zkratky;

// A value box of the form and its caption, in bold 6 points 2.3 mm above the box's top: left
// from its left edge + dx, or centred over its width.
struct Box
{
    const char* popis;
    int levy;
    int horni;
    int pravy;
    Zarovnani zarovnani;
    int dx = 0;
};

TEST(RozvrzeniOznamSocpTest, TheFormOnPlainPaper)
{
    CBoSestOznamSocp sestava(CBoSestOznamSocp::kDruhFormular, nullptr, CAoSestParam());
    CAoSestStrana strana;
    sestava.DrawFormular(strana, CAoOznamSocp(), CBoSestOznamSocp::kOriginX,
                         CBoSestOznamSocp::kOriginY);

    // Positions on the page for the form's origin (15, 40).
    std::vector<Text> tabulka = {
        {"Oznámení o nástupu do zaměstnání", 585, 40, L, 14, true},
        {"(skončení zaměstnání)", 1010, -20, C, 9, true},
        // The typewriter probe: boxes 30..410 from 10 and −75, the letters 1.5 mm below their
        // tops, bold and narrow to keep within them.
        {"HHHHHHHHHHHHHH", 220, -5, C, 10, true, false, kUzky},
        {"HHHHHHHHHHHHHH", 220, -90, C, 10, true, false, kUzky},
        {"Nastavení psacího stroje", 220, -52, C, 6, true},
        {"(Oprava ze dne)", 1572, -135, C, 6, true},
        {"Seznam akcí:", 442, -140, L, 6, true},
        {"1 - Nástup", 442, -165, L, 6, true},
        {"2 - Skončení", 442, -188, L, 6, true},
        {"3 - Změna", 442, -211, L, 6, true},
        {"5 - Oprava", 692, -165, L, 6, true},
        {"6 - Převod", 692, -188, L, 6, true},
        {"7 - Skončení z důvodu přerušení", 692, -211, L, 6, true},
        {"  8 - Návrat po přerušení", 1077, -165, L, 6, true},
        {"  9 - Vznik příslušnosti k českým právním předpisům", 1077, -188, L, 6, true},
        {"10 - Skončení příslušnosti k českým právním předpisům", 1077, -211, L, 6, true},
        {"-", 150, -305, L, 6, true},
        // The section titles white in bold 8 points, 10 right of the left edge 15.
        {"1. Datum nástupu a skončení zaměstnání", 25, -355, L, 8, true, true},
        {"2. Základní identifikace pojištěnce", 25, -525, L, 8, true, true},
        {"3. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce", 25, -680, L, 8,
         true, true},
        {"4. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR", 25, -1160, L, 8, true, true},
        {"5. Identifikace zaměstnavatele a informace o zaměstnání", 25, -1380, L, 8, true, true},
        {"6. Informace o důchodu", 25, -1620, L, 8, true, true},
        {"7. Identifikace posledního (současného) cizozemského nositele pojištění", 25, -1770, L, 8,
         true, true},
        {"8. Údaje o zdravotním pojištění a jiném nemocenském pojištění", 25, -2085, L, 8, true,
         true},
        {"9. Podpisy a razítka", 25, -2385, L, 8, true, true},
        // The birth number's sub-section 1630..1985, its title centred.
        {"Rodné číslo", 1807, -525, C, 8, true, true},
        {"-", 1000, -435, C, 14, true},
        {"Zaměstnání malého rozsahu:", 620, -1550, L, 8, false},
        {"(Platnou volbu zakřížkujte)", 620, -1590, L, 7, false},
        {"P - poslední", 1820, -1830, L, 6, true},
        {"S - současný", 1820, -1854, L, 6, true},
        {"N - není", 1820, -1878, L, 6, true},
        // The signature boxes 550..1050 and 1105..1605, bottom −2745: their captions in italic
        // 6 points inside them.
        {"Podpis a razítko zaměstnavatele", 800, -2722, C, 6, false},
        {"Podpis a razítko OSSZ", 1355, -2722, C, 6, false},
        {"ČSSZ 89 503 0 - I/2009", 1665, -2740, L, 6, false},
    };
    const std::vector<Box> boxy = {
        {"Typ akce", 950, -75, 1050, C},
        {"Datum platnosti akce ke dni", 1435, -75, 1710, L},
        {"Kód OSSZ", 35, -285, 135, L},
        {"Místně příslušná OSSZ (ÚP PSSZ)", 175, -285, 1965, L},
        {"Datum nástupu do zaměstnání", 355, -435, 735, C},
        {"Datum skončení zaměstnání", 1270, -435, 1650, C},
        {"Příjmení", 25, -600, 605, L},
        {"Jméno", 620, -600, 995, L},
        {"Titul", 1010, -600, 1310, C},
        {"Datum narození", 1330, -600, 1605, L},
        {"Adresa trvalého pobytu - Ulice", 25, -750, 995, L},
        {"Číslo domu", 1010, -750, 1310, C},
        {"Pohlaví", 1650, -742, 1715, L, -2},
        {"Obec", 25, -835, 830, L},
        {"Pošta", 845, -835, 995, L},
        {"PSČ (Post Code)", 1010, -835, 1310, C},
        {"Stát", 1335, -835, 1405, C},
        {"Rodné příjmení", 1435, -835, 1965, L},
        {"Kontaktní adresa - Ulice", 25, -920, 995, L},
        {"Číslo domu", 1010, -920, 1310, C},
        {"Místo narození", 1435, -920, 1965, L},
        {"Obec", 25, -1005, 830, L},
        {"Pošta", 845, -1005, 995, L},
        {"PSČ (Post Code)", 1010, -1005, 1310, C},
        {"Stát", 1335, -1005, 1405, C},
        {"Státní občanství", 1650, -1005, 1720, L, -50},
        {"Všechna další příjmení předcházející současnému příjmení (kromě rodného)", 25, -1090,
         1970, L},
        {"Ulice", 25, -1225, 995, L},
        {"Číslo domu", 1010, -1225, 1310, C},
        {"Obec", 25, -1310, 830, L},
        {"Pošta", 845, -1310, 995, L},
        {"PSČ", 1010, -1310, 1310, C},
        {"Název zaměstnavatele", 30, -1450, 1222, L},
        {"IČ", 1270, -1450, 1595, C},
        {"Variabilní symbol", 1640, -1450, 1960, C},
        {"Druh činnosti", 45, -1540, 135, L, -20},
        {"Místo výkonu činnosti (stát)", 345, -1540, 415, L, -100},
        {"ano", 1045, -1555, 1075, L},
        {"ne", 1153, -1555, 1183, C},
        {"Nový VS (pouze pro akci převodu)", 1638, -1540, 1958, L, -10},
        {"Druh důchodu", 300, -1695, 390, L, -25},
        {"Důchod pobírán od", 625, -1695, 925, C},
        {"Název posledního (současného) cizozemského nositele pojistění", 30, -1840, 1620, L},
        {"Specifikace", 1680, -1840, 1730, L, -30},
        {"Ulice", 30, -1925, 1000, L},
        {"Číslo domu", 1015, -1925, 1315, C},
        {"Obec", 30, -2010, 1000, L},
        {"Post Code", 1015, -2010, 1315, C},
        {"Stát", 1330, -2010, 1400, C},
        {"Cizozemské číslo pojištění", 1420, -2010, 1970, C},
        {"Kód zdravotní pojišťovny", 950, -2145, 1050, L, -80},
        {"Název přechozího orgánu, který prováděl nemocenské pojištění, pokud jim nebyla ČSSZ", 30,
         -2230, 1975, L},
        {"Název současného orgnáu, který provádí nemocenské pojištění, pokud jim není ČSSZ", 30,
         -2315, 1975, L},
        {"Počet příloh", 30, -2460, 180, C},
        {"Datum vyplnění formuláře", 205, -2460, 510, C},
        {"Datum přijetí formuláře na OSSZ", 1660, -2460, 1965, L, -10},
    };
    for (const Box& b : boxy) {
        const bool stred = b.zarovnani == C;
        tabulka.push_back({b.popis, stred ? (b.levy + b.pravy) / 2 : b.levy + b.dx, b.horni + 23,
                           b.zarovnani, 6, true});
    }
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
