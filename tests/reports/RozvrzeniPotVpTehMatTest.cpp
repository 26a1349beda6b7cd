// The confirmation for the compensatory allowance in pregnancy and maternity against its
// layout: the blocks' captions, the income table, the declaration, the instruction and the
// explanations, the footnote and the form's code and the values of one confirmation, where and
// in which font the print device draws them, each in its room.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotVpTehMat.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The texts in 9 points unless the form says otherwise: the title in 12 points bold (its lines
// 6 mm apart from 1 mm below the top of its frame at -500), the headings of the instruction and
// the explanations in 10 points bold 1 mm below their frames' tops (-1745, -2065), their texts
// 1 mm in and 9 mm below the tops, lines 4.5 mm apart, as the declaration's from 1 mm below the
// top of its frame (-1325); the footnote and its mark in 7 points.
TEST(RozvrzeniPotVpTehMatTest, TheConfirmation)
{
    CBoNemDavkyRozh d;
    d.m_uplneJmeno = QStringLiteral("Nováková\nEva\nIng.\n");
    d.m_konecZamestnani = COleDateTime(2010, 3, 31, 0, 0, 0);
    CAoRozhObdMes mesic;
    mesic.vydelek = 20000;
    mesic.dny = 31;
    d.m_mesice[MakeObdobiKod(3, 2010)] = mesic;

    CBoSestPotVpTehMat sestava(101, nullptr, CAoSestParam());
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& strana) { sestava.DrawData(strana, d); });

    const QByteArray konec = FormatDatum(d.m_konecZamestnani).toUtf8();
    const QByteArray obdobi = CAoObdobi(3, 2010).FormatNazevMesice().toUtf8();
    const std::vector<Text> tabulka = {
        {"Evidenční štítek", 105, -90, L, 9, false},
        {"Zaměstnavatel:", 575, -90, L, 9, false},
        {"IČO:", 575, -240, L, 9, false},
        {"Variabilní symbol:", 575, -345, L, 9, false, false, kDoMista},
        {"Číslo telefonu:", 575, -395, L, 9, false, false, kDoMista},
        {"Pro záznamy OSSZ (PSSZ, MSSZ)", 1200, -80, L, 9, false},
        // Centred over 75 to 1955.
        {"Potvrzení pro účely výplaty vyrovnávacího příspěvku", 1015, -510, C, 12, true},
        {"v těhotenství a mateřství", 1015, -570, C, 12, true},
        {"Zaměstnankyně:", 95, -675, L, 9, false, false, kDoMista},
        // Under the name's line from 395 to 1125 at -725, the name centred over it.
        {"(příjmení a jméno)", 760, -730, C, 8, false},
        {"Ing. Nováková Eva", 760, -680, C, 8, false},
        {"Rodné číslo*)", 1145, -675, L, 9, false, false, kDoMista},
        {"Byla u nás zaměstnána do (vyplňuje se jen při skončení zaměstnání):", 95, -775, L, 9,
         false, false, kDoMista},
        {konec.constData(), 1540, -780, C, 8, false},
        {"Převedení na jinou práci skončilo dne:", 95, -875, L, 9, false, false, kDoMista},
        {"Dosažený příjem:", 95, -1040, L, 10, false},
        // The columns 75-635, 635-1235 and 1235-1925 from -1085.
        {"Měsíc, rok:", 355, -1125, C, 9, false},
        {"Dosažený příjem:", 935, -1125, C, 9, false},
        {"Počet kalendářních dnů s výjimkou dnů", 1580, -1095, C, 9, false},
        {"uvedených v § 43 odst. 2 znp", 1580, -1135, C, 9, false},
        {obdobi.constData(), 175, -1205, L, 9, false},
        {"20 000", 1135, -1205, R, 9, false},
        {"31", 1825, -1205, R, 9, false},
        {"Prohlašujeme, že údaje v tomto potvrzení odpovídají skutečnosti a jsou ve shodě s "
         "účetními záznamy a doklady i se záznamy",
         85, -1335, L, 9, false, false, kDoMista},
        {"pracovními. Jsme si vědomi následků, které by měla nesprávnost tohoto potvrzení, jakož i "
         "toho, že přeplatky, které by vznikly v",
         85, -1380, L, 9, false, false, kDoMista},
        {"důsledku nesprávného potvrzení, jsme povinni nahradit.", 85, -1425, L, 9, false, false,
         kDoMista},
        // The signature's lines at -1640.
        {"V", 125, -1605, L, 9, false},
        {"dne", 585, -1605, L, 9, false},
        {"Razítko a podpis zaměstnavatele", 1535, -1645, C, 9, false},
        {"Poučení", 1015, -1755, C, 10, true},
        {"Potvrzení pro účely výplaty vyrovnávacího příspěvku v těhotenství a mateřství předkládá "
         "zaměstnavatel příslušné OSSZ(PSSZ) za",
         85, -1835, L, 9, false, false, kDoMista},
        {"každý kalendářní měsíc, ve kterém trvalo alespoň po jeho část převedení zaměstnankyně, "
         "která uplatnila nárok na tuto dávku",
         85, -1880, L, 9, false, false, kDoMista},
        {"nemocenského pojištění, na jinou práci podle ustanovení § 42 zákona č. 187/2006 Sb. Toto "
         "potvrzení se podává nejpozději v",
         85, -1925, L, 9, false, false, kDoMista},
        {"následující pracovní den po dni, který je určen pro výplatu mezd a platů.", 85, -1970, L,
         9, false, false, kDoMista},
        {"Vysvětlivky", 1015, -2075, C, 10, true},
        {"Ustanovení § 43 odst. 2 zákona č. 187/2006 Sb. určuje kalendářní dny, za které se "
         "vyrovnávací příspěvek v těhotenství a",
         85, -2155, L, 9, false, false, kDoMista},
        {"mateřství nevyplácí. Jsou to dny, ve kterých zaměstnankyně byla dočasně práce neschopnou "
         "nebo jí byla nařízena karanténa,",
         85, -2200, L, 9, false, false, kDoMista},
        {"ošetřovala dítě mladší 10 let nebo o ně pečovala nebo ošetřovala jiného člena "
         "domácnosti, měla pracovní volno bez náhrady",
         85, -2245, L, 9, false, false, kDoMista},
        {"příjmu, měla neomluvenou nepřítomnost v práci a to i po část kalendářního dne, byla "
         "účastnicí stávky, byla na mateřské nebo",
         85, -2290, L, 9, false, false, kDoMista},
        {"rodičovské dovolené.", 85, -2335, L, 9, false, false, kDoMista},
        {"*)", 105, -2455, R, 7, false},
        {"Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo datum narození.",
         175, -2455, L, 7, false},
        // The form's code in the form's 9 points, its lines 3.5 mm apart.
        {"ČSSZ - 89 620 0", 1865, -2485, R, 9, false},
        {"I/2009", 1865, -2520, R, 9, false},
    };
    // A text drawn below the form's size has taken the narrow face first.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::MensiBezUzkeho(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // The labels end before their values, lines and boxes, the long lines 1 mm inside their frames
    // (1955).
    const struct
    {
        const char* text;
        int konec;
    } pred[] = {
        {"Variabilní symbol:", 845},
        {"Číslo telefonu:", 845},
        {"Zaměstnankyně:", 395},
        {"Rodné číslo*)", 1390},
        {"Byla u nás zaměstnána do (vyplňuje se jen při skončení zaměstnání):", 1165},
        {"Převedení na jinou práci skončilo dne:", 665},
    };
    for (const Text& r : tabulka) {
        for (const CAoTistenyText& t : texty) {
            if (t.text != QString::fromUtf8(r.text) || std::abs(t.uchyt.y() + r.y) > 0.6)
                continue;
            EXPECT_LE(t.inkoust.right(), 1945) << r.text;
            for (const auto& p : pred) {
                if (t.text == QString::fromUtf8(p.text)) {
                    EXPECT_LE(t.inkoust.right(), p.konec) << p.text;
                }
            }
        }
    }
}

} // namespace
