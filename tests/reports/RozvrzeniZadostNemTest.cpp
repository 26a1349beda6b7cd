// The front side of the attachment to a claim for a sickness-insurance benefit, in the 2010 and
// the 2009 edition, against its layout: the printed labels and the values of one claim, where
// they stand, their alignment, size, weight and face, as the print device draws them.

#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestZadostNem.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// A claim of January and February 2010: 20 000 Kč with excluded days 3, 0 and 2, then
// 18 000 Kč; employed since 1 January 2005.
CBoNemDavkyRozh zadost()
{
    CBoNemDavkyRozh z;
    z.m_uplneJmeno = QStringLiteral("Veselá\nJana\nIng.\n");
    z.m_prijmeni = QStringLiteral("Veselá");
    z.m_jmeno = QStringLiteral("Jana");
    z.m_zacatekZamestnani = InitDatum(2005, 1, 1);
    z.m_obdobiOd = InitDatum(2009, 3, 1);
    z.m_obdobiDo = InitDatum(2010, 2, 28);
    z.m_mesice[MakeObdobiKod(1, 2010)] = CAoRozhObdMes{20000, 31, 3, 0, 2};
    z.m_mesice[MakeObdobiKod(2, 2010)] = CAoRozhObdMes{18000, 28, 0, 0, 0};
    return z;
}

TEST(RozvrzeniZadostNemTest, TheFrontSideOf2010)
{
    CBoSestZadostNem sestava(CBoSestZadostNem::kDruh, nullptr, CAoSestParam());
    CAoSestStrana strana;
    sestava.DrawPredni2010(strana, zadost());

    // The side's text font: 9 points in the narrow face. Fields 60 high above their dotted
    // bottom line; a value centred in its field 15 below its top, in 8 points.
    const std::vector<Text> tabulka = {
        {"Evidenční štítek", 305, -110, C, 7, false},
        {"Zaměstnavatel:", 630, -35, L, 9, false, false, kUzky},
        {"IČ:", 630, -185, L, 9, false, false, kUzky},
        {"Variabilní symbol:", 630, -275, L, 9, false, false, kUzky},
        {"Pro záznamy OSSZ (PSSZ, MSSZ)", 1325, -35, L, 9, false, false, kUzky},
        // Field 1 from 1205, bottom −450: the caption 16 below its top −390.
        {"Místně příslušná OSSZ/ÚP PSSZ:", 1205, -406, R, 9, false, false, kUzky},
        {"Příloha k žádosti o:", 1005, -515, C, 19, true},
        {"nemocenské", 95, -595, L, 9, true, false, kUzky},
        {"ošetřovné", 1035, -595, L, 9, true, false, kUzky},
        {"peněžitou pomoc v mateřství", 95, -690, L, 9, true, false, kUzky},
        {"vyrovnávací příspěvek v těhotenství a mateřství", 1035, -690, L, 9, true, false, kUzky},
        // Two-line labels step 35.
        {"Příjmení", 95, -810, L, 9, false, false, kUzky},
        {"zaměstnance:", 95, -845, L, 9, false, false, kUzky},
        {"Jméno", 95, -900, L, 9, false, false, kUzky},
        {"zaměstnance:", 95, -935, L, 9, false, false, kUzky},
        {"Rodné číslo*)", 1205, -815, L, 9, false, false, kUzky},
        {"Je u nás zaměstnán/a od:", 95, -1000, L, 9, false, false, kUzky},
        {"do:", 1200, -1000, L, 9, false, false, kUzky},
        {"jako /druh činnosti/", 95, -1095, L, 9, false, false, kUzky},
        {"ÚDAJE O ZAPOČITATELNÉM PŘÍJMU V ROZHODNÉM OBDOBÍ:", 1005, -1215, C, 10, false},
        // Field 10 from 1185, bottom −1325.
        {"do:", 1185, -1281, R, 9, false, false, kUzky},
        // Column 1 is 55..645, column 2 645..1265, column 3 1265..1955.
        {"Kalendářní", 350, -1365, C, 9, false, false, kUzky},
        {"měsíc, rok:", 350, -1400, C, 9, false, false, kUzky},
        {"Započitatelný příjem ", 820, -1365, L, 9, false, false, kUzky},
        {"(vyměřovací základ) v Kč:", 955, -1410, C, 9, false, false, kUzky},
        {"Vyloučené doby podle § 18 odst. 8", 1610, -1355, C, 9, false, false, kUzky},
        {"zákona číslo 187/2006 Sb.", 1610, -1390, C, 9, false, false, kUzky},
        {"Počet kalendářních dnů:", 1610, -1425, C, 9, false, false, kUzky},
        {"Celkem", 95, -2455, L, 9, false, false, kUzky},
        {"Pravděpodobná výše příjmu", 95, -2535, L, 9, false, false, kUzky},
        {"Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo datum narození.",
         505, -2615, L, 8, false, false, kUzky},
        {"Nehodící se škrtněte.", 505, -2655, L, 8, false, false, kUzky},
        {"4  8  8  8  3  3  9  0  4  7", 225, -2715, C, 8, true, false, kUzky},
        {"ČSSZ - 89 621 3", 1955, -2710, R, 6, false, false, kUzky},
        {"I/2010", 1955, -2740, R, 6, false, false, kUzky},

        // The claim: names 20 right of fields 4 and 5 (from 295, tops −830 and −920), level
        // with their tops.
        {"Veselá", 315, -830, L, 8, false},
        {"Jana", 315, -920, L, 8, false},
        // Field 6 455..1125, top −975; fields 9 535..1125 and 10 1185..1775, top −1265.
        {" 1. 1.2005", 790, -990, C, 8, false},
        {" 1. 3.2009", 830, -1280, C, 8, false},
        {"28. 2.2010", 1480, -1280, C, 8, false},
        // The months' rows from the top −1470, 80 apart, their values 20 below the top.
        {"20 000", 1165, -1490, R, 8, false},
        {"5", 1855, -1490, R, 8, false},
        {"18 000", 1165, -1570, R, 8, false},
        {"0", 1855, -1570, R, 8, false},
        {"38 000", 1165, -2450, R, 12, false},
        {"5", 1855, -2450, R, 12, false},
    };
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// A side drawn as the report draws it on the print device, which measures its texts.
std::vector<CAoTistenyText>
nakreslit(const std::function<void(CBoSestZadostNem&, CAoSestStrana&)>& strana)
{
    CBoSestZadostNem sestava(CBoSestZadostNem::kDruh, nullptr, CAoSestParam());
    return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        sestava.SetPrint(&device);
        CAoSestStrana s;
        strana(sestava, s);
        s.Print({}, device);
        sestava.SetPrint(nullptr);
    });
}

// The texts of the table that the device drew at their point smaller than the table's size are
// in the narrow face, and the texts given keep within their spans.
void VeSvemMiste(const std::vector<CAoTistenyText>& nakreslene, const std::vector<Text>& tabulka,
                 const std::vector<std::tuple<const char*, int, int>>& mista)
{
    for (const CAoTistenyText& t : nakreslene) {
        for (const Text& r : tabulka)
            if (t.text == QString::fromUtf8(r.text) && t.body < r.body - 0.1 &&
                std::hypot(t.uchyt.x() - r.x, t.uchyt.y() + r.y) < 1) {
                EXPECT_TRUE(rozvrzeni_formulare::uzkyFont(t)) << r.text;
            }
        for (const auto& [text, levy, pravy] : mista)
            if (t.text == QString::fromUtf8(text)) {
                EXPECT_GE(t.inkoust.left(), levy) << text;
                EXPECT_LE(t.inkoust.right(), pravy) << text;
            }
    }
}

TEST(RozvrzeniZadostNemTest, TheFrontSideOf2009)
{
    const std::vector<CAoTistenyText> nakreslene =
        nakreslit([](CBoSestZadostNem& z, CAoSestStrana& s) { z.DrawPredni2009(s, zadost()); });

    // The side's text font: 9 points; the claim's values in 8.
    const std::vector<Text> tabulka = {
        // 30 right of and 20 below the label box's corner (105, −70).
        {"Evidenční štítek", 135, -90, L, 9, false},
        {"Zaměstnavatel:", 605, -90, L, 9, false},
        {"IČO:", 605, -240, L, 9, false},
        {"Variabilní symbol:", 605, -345, L, 9, false},
        {"Pro záznamy OSSZ (PSSZ, MSSZ)", 1230, -80, L, 9, false},
        // Centred over the claim box 105..1885.
        {"Příloha k žádosti o:", 995, -570, C, 14, true},
        {"nemocenské**)", 185, -660, L, 10, true},
        {"ošetřovné**)", 1005, -660, L, 10, true},
        {"peněžitou pomoc v mateřství**)", 125, -785, L, 10, true},
        {"vyrovnávací příspěvek v těhotenství a mateřství**)", 945, -785, L, 10, true},
        {"Zaměstnanec:", 125, -890, L, 9, false},
        {"Rodné číslo*)", 1175, -890, L, 9, false},
        {"Je u nás zaměstnán/a od:", 125, -1005, L, 9, false},
        {"do:", 1240, -1005, L, 9, false},
        {"jako /druh činnosti/", 125, -1120, L, 9, false},
        {"ÚDAJE O ZAPOČITATELNÉM PŘÍJMU V ROZHODNÉM OBDOBÍ:", 995, -1237, C, 12, false},
        {"Rozhodné období od:", 125, -1327, L, 9, false},
        {"do:", 1300, -1327, L, 9, false},
        // Column 1 is 105..610, column 2 610..1280, column 3 1280..1885.
        {"Kalendářní", 357, -1427, C, 9, false},
        {"měsíc, rok:", 357, -1462, C, 9, false},
        {"Započitatelný příjem", 790, -1427, L, 9, false},
        {"(vyměřovací základ) v Kč:", 945, -1472, C, 9, false},
        // Three lines 38 apart.
        {"Vyloučené doby podle § 18 odst. 8", 1582, -1407, C, 9, false},
        {"zákona číslo 187/2006 Sb.", 1582, -1445, C, 9, false},
        {"Počet kalendářních dnů:", 1582, -1483, C, 9, false},
        {"Celkem", 225, -2407, L, 12, false},
        {"*)", 135, -2497, R, 7, false},
        {"**)", 135, -2537, R, 7, false},
        {"Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo datum narození.",
         205, -2497, L, 7, false},
        {"Nehodící se škrtněte.", 205, -2537, L, 7, false},
        {"ČSSZ - 89 621 1", 1795, -2627, R, 9, false},
        {"I/2009", 1795, -2662, R, 9, false},

        // The claim: the name centred on its line 425..1155, the dates on theirs.
        {"Ing. Veselá Jana", 790, -895, C, 8, false},
        {" 1. 1.2005", 932, -1010, C, 8, false},
        {" 1. 3.2009", 930, -1332, C, 8, false},
        {"28. 2.2010", 1630, -1332, C, 8, false},
        // The months' rows from the top −1517, 72 apart, their values 20 below the top.
        {"20 000", 1180, -1537, R, 8, false},
        {"5", 1785, -1537, R, 8, false},
        {"18 000", 1180, -1609, R, 8, false},
        {"0", 1785, -1609, R, 8, false},
        {"38 000", 1180, -2407, R, 12, false},
        {"5", 1785, -2407, R, 12, false},
        // The captions under the lines in 8 points, smaller where they outrun their line.
        {"číslo rozhodnutí o vzniku DPN", 725, -715, C, 8, false, false, kDoMista},
        {"číslo rozhodnutí o potřebě ošetřování", 1592, -715, C, 8, false, false, kDoMista},
        {"(příjmení a jméno)", 790, -945, C, 8, false, false, kDoMista},
        {"(vyplňuje se jen při skončení zaměstnání)", 1600, -1060, C, 8, false, false, kDoMista},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    VeSvemMiste(nakreslene, tabulka,
                {{"číslo rozhodnutí o vzniku DPN", 520, 930},
                 {"číslo rozhodnutí o potřebě ošetřování", 1300, 1885},
                 {"(vyplňuje se jen při skončení zaměstnání)", 1315, 1885}});
}

TEST(RozvrzeniZadostNemTest, TheBackSideOf2009)
{
    const std::vector<CAoTistenyText> nakreslene =
        nakreslit([](CBoSestZadostNem& z, CAoSestStrana& s) { z.DrawZadniRamec2009(s, 0); });

    // The side's text font: 9 points, narrow and smaller only where this device's font runs a
    // text into the next one on its line or out of the frame (115..1895).
    std::vector<Text> tabulka = {
        {"Pravděpodobná výše příjmu", 185, -40, L, 9, false, false, kDoMista},
        {"V den vzniku sociální události (týká se jen nemocenského, ošetřovného a peněžité "
         "pomoci v mateřství)",
         185, -105, L, 9, false, false, kDoMista},
        // The alternatives' texts 30 and 20 right of their boxes' left edges (595 and 805), 1.5
        // mm below the boxes' top −155.
        {"ano  -", 625, -170, L, 9, false, false, kDoMista},
        {"ne**)       a   odpracoval:", 825, -170, L, 9, false, false, kDoMista},
        {"Zaměstnanec ze zaměstnání malého rozsahu dosáhl v kalendářním měsíci vzniku sociální "
         "události",
         185, -300, L, 9, false, false, kDoMista},
        {"Zaměstnanec", 185, -430, L, 9, false, false, kDoMista},
        // 30 left of the box 725..820.
        {"-    nepobírá**)        důchod (uveďte druh důchodu):", 695, -430, L, 9, false, false,
         kDoMista},
        {"Zaměstnanec", 185, -495, L, 9, false, false, kDoMista},
        {"V době vzniku sociální(ch) události zaměstnanec", 185, -625, L, 9, false, false,
         kDoMista},
        {"V době vzniku dočasné pracovní neschopnosti nebo ošetřovného má zaměstnanec pracovní "
         "volno bez",
         185, -820, L, 9, false, false, kDoMista},
        {"Pojištěnka", 185, -950, L, 9, false, false, kDoMista},
        {"Před vznikem sociální události pojištěnka", 185, -1210, L, 9, false, false, kDoMista},
        {"Další sdělení (např. porušení léčebního režimu v prvních 14 dnech dočasné pracovní "
         "neschopnosti):",
         185, -1340, L, 9, false, false, kDoMista},
    };
    const char* pismena[] = {"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)", "i)"};
    const int y[] = {-105, -300, -430, -495, -625, -820, -950, -1210, -1340};
    for (std::size_t i = 0; i < std::size(y); ++i)
        tabulka.push_back({pismena[i], 135, y[i], L, 9, false});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // "ano" ends before "ne" begins; the statements keep within the frame.
    VeSvemMiste(nakreslene, tabulka,
                {{"zaměstnanec pracoval -", 185, 625},
                 {"ano  -", 625, 825},
                 {"ne**)       a   odpracoval:", 825, 1305},
                 {"V den vzniku sociální události (týká se jen nemocenského, ošetřovného a "
                  "peněžité pomoci v mateřství)",
                  185, 1895},
                 {"Zaměstnanec ze zaměstnání malého rozsahu dosáhl v kalendářním měsíci vzniku "
                  "sociální události",
                  185, 1895}});
}

TEST(RozvrzeniZadostNemTest, TheBackSideOf2010)
{
    CBoSestZadostNem sestava(CBoSestZadostNem::kDruh, nullptr, CAoSestParam());
    const std::vector<CAoTistenyText> nakreslene =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawZadniRamec2010(strana);
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    // The side's text font: 10 points in the narrow face, smaller where this device's font runs
    // a text out of its room (the texts before a field end where it begins); the longest lines
    // need two points, more than a point smaller. A field's text
    // before it and after it stands 35 above the field's bottom.
    std::vector<Text> tabulka = {
        {"V den vzniku sociální události (týká se jen nemocenského, ošetřovného a peněžité "
         "pomoci v mateřství)",
         145, -55, L, 10, false, false, kUzky},
        // Field 11 835..1155, bottom −150.
        {"zaměstnanec pracoval – ano – ne", 145, -115, L, 10, false, false, kDoMistaMensi},
        {"hodin.", 1165, -115, L, 10, false, false, kUzky},
        {"Délka směny první den sociální události podle rozvržení pracovní doby platné pro "
         "zaměstnance:",
         145, -185, L, 10, false, false, kDoMistaMensi},
        {"Zaměstnanec ze zaměstnání malého rozsahu dosáhl v kalendářním měsíci vzniku sociální "
         "události",
         145, -285, L, 10, false, false, kUzky},
        // Field 13 435..875, bottom −375.
        {"započitatelný příjem ", 145, -340, L, 10, false, false, kDoMistaMensi},
        {"Kč.", 885, -340, L, 10, false, false, kUzky},
        {"Zaměstnanec pobírá – nepobírá", 145, -435, L, 10, false, false, kDoMistaMensi},
        {"Zaměstnanec je – není", 145, -530, L, 10, false, false, kDoMistaMensi},
        {"V době vzniku sociální události zaměstnanec má – nemá", 145, -610, L, 10, false, false,
         kDoMistaMensi},
        {"(§ 14 odst. 3 zákona č. 187/2006 Sb.) nebo jen na dobu dovolené na zotavenou z jiného "
         "zaměstnání (§ 28 odst. 2 zákona č. 187/2006",
         145, -670, L, 10, false, false, kDoMistaMensi},
        {"Sb.).", 145, -725, L, 10, false, false, kDoMistaMensi},
        {"V době vzniku dočasné pracovní neschopnosti nebo ošetřovného má zaměstnanec pracovní "
         "volno bez náhrady příjmu, včetně",
         145, -805, L, 10, false, false, kDoMistaMensi},
        // Field 15 from 540, bottom −900.
        {"rodičovské dovolené od – do", 145, -865, L, 10, false, false, kDoMistaMensi},
        {"Pojištěnka nastupuje – nenastupuje", 145, -960, L, 10, false, false, kDoMistaMensi},
        // Field 16 205..715, bottom −1060; field 17 550..1060, bottom −1120.
        {"dne ", 145, -1025, L, 10, false, false, kDoMistaMensi},
        {". Denní výše neredukovaného denního vyměřovacího základu, ze kterého byla peněžitá", 725,
         -1025, L, 10, false, false, kDoMistaMensi},
        {"pomoc v mateřství stanovena ", 145, -1085, L, 10, false, false, kDoMistaMensi},
        {"Kč.", 1070, -1085, L, 10, false, false, kUzky},
        {"Před vznikem sociální události pojištěnka byla – nebyla", 145, -1180, L, 10, false, false,
         kUzky},
        {"Další sdělení (např. porušení režimu dočasně práce neschopného pojištěnce v prvních 14 "
         "dnech dočasné pracovní neschopnosti):",
         145, -1275, L, 10, false, false, kDoMistaMensi},
        // The declaration's lines 45 apart.
        {"Prohlašujeme, že údaje v této příloze odpovídají skutečnosti a jsou ve shodě s účetními "
         "záznamy a doklady i se záznamy pracovními. Jsme",
         95, -1410, L, 10, false, false, kDoMistaMensi},
        {"nesprávného uvedení údajů, jsme povinni nahradit.", 95, -1500, L, 10, false, false,
         kDoMistaMensi},
        // Field 19 bottom −1685: its caption 95 above it; field 20 bottom −1770.
        {"Kontaktní pracovník zaměstnavatele – jméno a příjmení:", 95, -1590, L, 10, false, false,
         kUzky},
        {"Telefon:", 95, -1735, L, 10, false, false, kDoMistaMensi},
        // The place and date line, bottom −2045.
        {"V ", 95, -2010, L, 10, false, false, kUzky},
        {"dne ", 505, -2010, L, 10, false, false, kDoMistaMensi},
        {"20", 780, -2010, L, 10, false, false, kDoMistaMensi},
        {"Poučení", 1005, -2185, C, 14, true},
        // The instructions' lines 35 apart.
        {"Přílohu k žádosti o dávku nemocenského pojištění předkládá zaměstnavatel současně se "
         "žádostí zaměstnance o dávku, kterou",
         95, -2260, L, 10, false, false, kDoMistaMensi},
        {"vyplývá z ustanovení § 97 zákona č. 187/2006 Sb.", 95, -2365, L, 10, false, false,
         kDoMistaMensi},
        {"Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo datum narození.",
         165, -2465, L, 8, false, false, kUzky},
        {"Nehodící se škrtněte.", 165, -2505, L, 8, false, false, kUzky},
    };
    const char* pismena[] = {"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)", "i)"};
    const int y[] = {-55, -285, -435, -530, -610, -805, -960, -1180, -1275};
    for (std::size_t i = 0; i < std::size(y); ++i)
        tabulka.push_back({pismena[i], 95, y[i], L, 10, false, false, kUzky});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Every text within the side's frames, and a text smaller than the side's 10 points only in
    // the narrow face.
    for (const CAoTistenyText& t : nakreslene) {
        EXPECT_LE(t.inkoust.right(), 1955) << t.text.toStdString();
        if (t.body < 10 && t.text != QStringLiteral("**") && t.text != QStringLiteral("6)")) {
            EXPECT_TRUE(rozvrzeni_formulare::uzkyFont(t)) << t.text.toStdString();
        }
    }
}

} // namespace
