// The pension-insurance record sheet of the form valid to 2008 against its layout: every caption
// of the four background blocks and the values of one sheet, where they stand, their alignment,
// size, weight and whether they are white on the section bars, as the print device draws them;
// and the data of a pre-printed form moved by the scale correction.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CAoFormReldp04.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTistenyText.h"
#include "support/RozvrzeniFormulare.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

CAoEldp04Listek listek()
{
    CAoEldp04Listek l;
    l.rok = 2007;
    l.typ = 3;
    l.prijmeni = QStringLiteral("Nováková");
    l.jmeno = QStringLiteral("Eva");
    l.titul = QStringLiteral("Ing.");
    l.rodne_cislo = QStringLiteral("7051011234");
    l.ulice = QStringLiteral("Lipová");
    l.cislo_domu = QStringLiteral("12");
    l.rodne_prijmeni = QStringLiteral("Malá");
    l.obec = QStringLiteral("Brno");
    l.posta = QStringLiteral("Brno 2");
    l.misto_narozeni = QStringLiteral("Jihlava");
    l.org_nazev = QStringLiteral("Truhlárna Dub");
    l.org_ico = QStringLiteral("12345678");
    l.org_varsym = QStringLiteral("9876");
    l.org_ulice = QStringLiteral("Dlouhá");
    l.org_cislo_domu = QStringLiteral("5");
    l.org_obec = QStringLiteral("Olomouc");
    CAoEldp04Radek r;
    r.kod = QStringLiteral("1++");
    r.od = InitDatum(2007, 3, 1);
    r.do_ = InitDatum(2007, 12, 31);
    r.dny = 306;
    r.mesice[2] = 3;
    r.vylouceno = 4;
    r.zaklad = 123456;
    r.odecteno = 2;
    l.radky.push_back(r);
    // Only the second service box: it prints in the first group.
    l.sluzba2.druh = 'C';
    l.sluzba2.pocet = 2;
    l.sluzba2.od = InitDatum(2007, 1, 5);
    l.sluzba2.do_ = InitDatum(2007, 2, 28);
    return l;
}

TEST(RozvrzeniReldp04Test, TheSheetOnBlankPaper)
{
    CAoFormReldp04 formular;
    CAoSestStrana strana;
    formular.DrawPozadi(strana);
    formular.DrawData(strana, listek());

    // (x, d) from the sheet's origin, d downwards. Captions in bold 6 points 2.4 mm above their
    // box, at its left edge or its middle (integer division); values in bold 9 points.
    std::vector<Text> tabulka = {
        {"Evidenční list důchodového pojištění", 490, 2, L, 16, true},
        {"HHHHHHHHHHHHHH", 212, 20, C, 10, false},
        {"HHHHHHHHHHHHHH", 212, 100, C, 10, false},
        {"Nastavení psacího stroje", 212, 60, C, 6, true},
        // The head boxes from d 85.
        {"Technický kód", 552, 61, C, 6, true},
        {"za rok", 990, 61, C, 6, true},
        {"Typ ELDP", 1400, 61, C, 6, true},
        {"Oprava ELDP ze dne", 1635, 61, C, 6, true},
        // Section 1: its bars at d 150, the boxes from d 210, 295 and 380.
        {"1. Identifikace pojištěnce", 10, 150, L, 9, true, true},
        {"Rodné číslo pojištěnce", 1625, 150, L, 8, true, true},
        {"Příjmení (poslední)", 20, 186, L, 6, true},
        {"Jméno", 620, 186, L, 6, true},
        {"Titul", 1140, 186, C, 6, true},
        {"Datum narození", 1280, 186, L, 6, true},
        {"Ulice", 20, 271, L, 6, true},
        {"Číslo domu", 1140, 271, C, 6, true},
        {"Rodné příjmení", 1280, 271, L, 6, true},
        {"Obec", 20, 356, L, 6, true},
        {"Pošta", 850, 356, L, 6, true},
        {"PSČ", 1140, 356, C, 6, true},
        {"Místo narození", 1280, 356, L, 6, true},
        // Section 2: the first line row from d 505 carries the captions; its month cells and
        // the incapacity cell from d 515.
        {"2. Průběh pojištění v daném roce", 10, 445, L, 9, true, true},
        {"Kód", 70, 481, C, 6, true},
        {"Od", 220, 481, C, 6, true},
        {"Do", 395, 481, C, 6, true},
        {"Dny", 545, 481, C, 6, true},
        {"Vylouč. doby", 1350, 481, C, 6, true},
        {"Vyměřovací základ", 1575, 481, C, 6, true},
        {"Doby odečt.", 1825, 481, C, 6, true, false, kDoMista},
        {"Znepl.", 1922, 491, C, 6, true},
        {"1", 647, 491, C, 6, true},
        {"7", 947, 491, C, 6, true},
        {"12", 1197, 491, C, 6, true},
        {"1-12", 1247, 491, C, 6, true},
        {":", 125, 525, L, 8, true},
        {"-", 300, 525, L, 8, true},
        {":", 125, 610, L, 8, true},
        {"-", 300, 695, L, 8, true},
        // The service periods from d 755.
        {"(", 20, 745, L, 18, false},
        {"Vojenská služba - V", 60, 749, L, 5, false},
        {"Civilní služba      - C", 60, 772, L, 5, false},
        {"PPM/PP            - M", 60, 795, L, 5, false},
        {"Druh", 295, 731, C, 6, true},
        {"Od", 445, 731, C, 6, true},
        {"Do", 620, 731, C, 6, true},
        {"Druh", 820, 731, C, 6, true},
        {"Od", 975, 731, C, 6, true},
        {"Do", 1150, 731, C, 6, true},
        {":", 355, 775, L, 8, true},
        {"-", 530, 775, L, 8, true},
        {":", 880, 775, L, 8, true},
        {"-", 1055, 775, L, 8, true},
        {")", 1255, 745, L, 18, false},
        {"Celkem", 1350, 731, C, 6, true},
        {"Celkem", 1575, 731, C, 6, true},
        {"Celkem", 1800, 731, C, 6, true},
        // Section 3: boxes from d 880, 965 and 1050; the signature boxes from d 1155, 180
        // high, their captions 2.5 mm above the bottom edge.
        {"3. Identifikační údaje organizace a podpisy", 10, 820, L, 9, true, true},
        {"Název organizace", 20, 856, L, 6, true},
        {"Identifikační číslo organizace", 1436, 856, C, 6, true},
        {"Variabilní symbol organizace", 1790, 856, C, 6, true},
        {"Ulice", 20, 941, L, 6, true},
        {"Číslo domu", 1139, 941, C, 6, true},
        {"Výdělečná činnost v organizaci od", 1436, 941, C, 6, true},
        {"Obec", 20, 1026, L, 6, true},
        {"PSČ", 1139, 1026, C, 6, true},
        {"Datum vyhotovení ELDP", 1630, 1026, L, 6, true},
        {"Datum a podpis pojištěnce", 380, 1310, C, 6, true},
        {"Podpis a razítko organizace", 840, 1310, C, 6, true},
        {"Datum, podpis a razítko OSSZ", 1310, 1310, C, 6, true},
        {"I/2004 ČSSZ 89 382 3", 1630, 1320, L, 6, true},

        // The sheet's values.
        {"2007", 990, 95, C, 9, true},
        {"03", 1400, 95, C, 9, true},
        {"Nováková", 35, 220, L, 9, true},
        {"Eva", 635, 220, L, 9, true},
        {"Ing.", 1140, 220, C, 9, true},
        {"705 101 1234", 1790, 220, C, 9, true},
        {"Lipová", 35, 305, L, 9, true},
        {"12", 1140, 305, C, 9, true},
        {"Malá", 1295, 305, L, 9, true},
        {"Brno", 35, 390, L, 9, true},
        {"Brno 2", 865, 390, L, 9, true},
        {"Jihlava", 1295, 390, L, 9, true},
        {"Truhlárna Dub", 35, 890, L, 9, true},
        {"12345678", 1436, 890, C, 9, true},
        {"9876", 1790, 890, C, 9, true},
        {"Dlouhá", 35, 975, L, 9, true},
        {"5", 1139, 975, C, 9, true},
        {"Olomouc", 35, 1060, L, 9, true},
        // The line in row 1 (d 515): March marked, 123 456 Kč.
        {"1++", 70, 515, C, 9, true},
        {"1.3.", 220, 515, C, 9, true},
        {"31.12.", 395, 515, C, 9, true},
        {"306", 580, 515, R, 9, true},
        {"X", 748, 515, C, 9, true},
        {"4", 1385, 515, R, 9, true},
        {"123 456", 1685, 515, R, 9, true},
        {"2", 1835, 515, R, 9, true},
        // The second service box in the first group, g = 245.
        {"C2", 270, 765, L, 9, true},
        {"5.1.", 455, 765, C, 9, true},
        {"28.2.", 630, 765, C, 9, true},
        // The totals of the one line.
        {"4", 1385, 765, R, 9, true},
        {"123 456", 1685, 765, R, 9, true},
        {"2", 1835, 765, R, 9, true},
    };
    // The sheet's origin on its page: (30, −20), the page's y upwards.
    for (Text& t : tabulka) {
        t.x += 30;
        t.y = -20 - t.y;
    }
    const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The deducted periods' caption keeps clear of the incapacity cell's one beside it.
    QRectF odecteno;
    QRectF neschopnost;
    for (const CAoTistenyText& t : nakreslene) {
        if (t.text == QStringLiteral("Doby odečt."))
            odecteno = t.inkoust;
        if (t.text == QStringLiteral("Znepl."))
            neschopnost = t.inkoust;
    }
    EXPECT_FALSE(odecteno.intersects(neschopnost));
}

TEST(RozvrzeniReldp04Test, ThePrePrintedFormsDataStretchAcrossAndShrinkDown)
{
    // The origin of the data-only report; with the correction a page point (x, y) goes to
    // (x + round(|x|·tan 0.4°), y + round(|y|·tan 0.4°)), tan 0.4° = 0.0069814.
    CAoFormReldp04 formular;
    formular.SetOrigin(65, 5, 1975, 60, true, true);
    CAoSestStrana strana;
    formular.DrawData(strana, listek());

    const std::vector<Text> tabulka = {
        // The year centred on 65 + 990 = 1055 (+7.37), d 95: y −90 (+0.63).
        {"2007", 1062, -89, C, 9, true},
        // The organisation at 65 + 35 = 100 (+0.70), d 890: y −885 (+6.18).
        {"Truhlárna Dub", 101, -879, L, 9, true},
        // The base's total ending at 65 + 1685 = 1750 (+12.22), d 765: y −760 (+5.31).
        {"123 456", 1762, -755, R, 9, true},
    };
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
