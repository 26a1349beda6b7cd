// The attachment of the settlement of withholding tax against its layout: the correction
// table's column headers centred where the form puts them and each inside its column's lines,
// and the fixed texts of its first and its last sheet.

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVS2VetaF.h"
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

// The static form of a sheet of the attachment for 2009, drawn as the printer gets it, in the
// form rectangle's coordinates.
std::vector<CAoTistenyText> nakreslitList(void (CBoSestDpzVS2VetaF::*list)(CAoSestStrana&) const)
{
    CAoSestParam param;
    param.obdobiOd = CAoObdobi(1, 2009);
    param.obdobiDo = CAoObdobi(12, 2009);
    return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        CBoSestDpzVS2VetaF sestava(CBoSestDpzVS2VetaF::kDruh, nullptr, param);
        sestava.SetPrint(&device);
        CAoSestStrana strana;
        (sestava.*list)(strana);
        strana.Print({}, device);
        sestava.SetPrint(nullptr);
    });
}

void porovnatList(const std::vector<CAoTistenyText>& texty, const std::vector<Text>& tabulka)
{
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

TEST(RozvrzeniDpzVS2VetaFTest, TheCorrectionTableHeaders)
{
    const std::vector<CAoTistenyText> texty = nakreslitList(&CBoSestDpzVS2VetaF::DrawPrvniList);
    // The first sheet's table: left edge 21 mm, top -121 mm; the columns between the lines at
    // 60, 400, 740, 1080, 1420 and 1760 from its left edge, the texts of columns 4 and 5 1 mm to
    // the right of their columns' middles.
    constexpr int l = 210;
    constexpr int t = -1210;
    const struct
    {
        int stred, levy, pravy;
        const char* popis;
        const char* jednotka;
    } sloupce[] = {
        {230, 60, 400, "Měsíc sražení,\nve kterém bylo\npůvodně\nchybně sraženo", "Měsíc a rok"},
        {570, 400, 740,
         "Měsíc sražení, ve kterém\nbyla daň dodatečně\nsražena / byl vrácen\npřeplatek daně",
         "Měsíc"},
        {910, 740, 1080, "Datum dodatečného\nsražení daně\npoplatníkovi\n(zaměstnanci)",
         "Den, měsíc a rok"},
        {1260, 1080, 1420,
         "Datum vrácení přeplatku\nvyšší sražené daně\npoplatníkovi\n(zaměstnanci)",
         "Den, měsíc a rok"},
        {1595, 1420, 1760, "Částka\n(+ dodatečně\nsražená daň / - vrácený\npřeplatek daně)", "Kč"}};
    // The texts the table points to, kept in place.
    std::vector<QByteArray> radky;
    radky.reserve(64);
    std::vector<Text> tabulka;
    int n = 1;
    for (const auto& c : sloupce) {
        radky.push_back(QStringLiteral("sloupec %1").arg(n++).toUtf8());
        tabulka.push_back({radky.back().constData(), l + c.stred, t - 15, C, 8, false});
        const QStringList popis = QString::fromUtf8(c.popis).split(u'\n');
        for (int i = 0; i < popis.size(); ++i) {
            radky.push_back(popis[i].toUtf8());
            tabulka.push_back({radky.back().constData(), l + c.stred, t - 75 - 35 * i, C, 8, false,
                               false, kDoMista});
        }
        tabulka.push_back({c.jednotka, l + c.stred, t - 235, C, 8, false});
    }
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const auto& c : sloupce) {
        for (const QString& radek : QString::fromUtf8(c.popis).split(u'\n')) {
            for (const CAoTistenyText& tx : texty) {
                if (tx.text != radek || std::abs(tx.uchyt.x() - (l + c.stred)) > 1)
                    continue;
                EXPECT_GE(tx.inkoust.left(), l + c.levy) << radek.toStdString();
                EXPECT_LE(tx.inkoust.right(), l + c.pravy) << radek.toStdString();
            }
        }
    }
}

// The first sheet's texts outside the table's header: the introduction in bold 9 points, the
// cells' captions 4 mm above their top edges, the stamp's caption centred 31 mm below its
// cell's top (1170..1970 from -370), the title and subtitles centred on 1090, "od" and "do"
// right-aligned 2 mm left of their cells and 1.5 mm below their tops (-1010), the table's
// caption 6 mm above its top (-1210) and its row-number heading centred over its first 6 mm,
// 13 mm below; the form's identification and the footnote at the foot.
TEST(RozvrzeniDpzVS2VetaFTest, TheFirstSheet)
{
    porovnatList(
        nakreslitList(&CBoSestDpzVS2VetaF::DrawPrvniList),
        {
            {"Tiskopis je povinnou přílohou Vyúčtování daně vybírané srážkou podle zvláštní sazby "
             "daně z příjmů fyzických",
             210, -50, L, 9, true, false, kDoMista},
            {"osob pouze pro plátce daně z příjmů ze závislé činnosti a z funkčních požitků, "
             "vybírané srážkou podle zvláštní",
             210, -85, L, 9, true, false, kDoMista},
            {"sazby daně, který ve zdaňovacím období (části zdaňovacího období) tohoto vyúčtování "
             "prováděl opravy srážení",
             210, -120, L, 9, true, false, kDoMista},
            {"podle § 38d odst. 8 zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších "
             "předpisů (dále jen „zákon“).",
             210, -155, L, 9, true, false, kDoMista},
            {"Finančnímu úřadu v, ve, pro", 210, -230, L, 8, false},
            {"01 Daňové identifikační číslo plátce", 210, -350, L, 8, false},
            {"Datum podání vyúčtování", 1570, -230, L, 8, false},
            {"otisk podacího razítka finančního úřadu", 1570, -680, C, 6, false},
            {"PŘÍLOHA K VYÚČTOVÁNÍ DANĚ", 1090, -780, C, 24, true},
            {"vybírané srážkou podle zvláštní sazby daně z příjmů fyzických osob", 1090, -890, C,
             12, true},
            {"za zdaňovací období / za část zdaňovacího období*)", 1090, -950, C, 12, true},
            {"od", 630, -1025, R, 12, true},
            {"do", 1120, -1025, R, 12, true},
            {"Opravy podle § 38d odst. 8 zákona provedené ve zdaňovacím období (v části "
             "zdaňovacího období):",
             210, -1150, L, 10, true, false, kDoMista},
            {"Č.", 240, -1340, C, 8, false},
            {"ř.", 240, -1375, C, 8, false},
            {"25 5466/A MFin 5466/A - vzor č. 8", 210, -2830, L, 6, false},
            {"*) nehodící se škrtněte", 1970, -2795, R, 6, false},
        });
}

// The last sheet: its table's header from the top of the table at -60, the contact cells'
// captions 4 mm above their tops, the instructions' heading centred on 940 and their plain
// lines 3.5 mm apart from -2450 at x 60, the first with the report year in its example period.
TEST(RozvrzeniDpzVS2VetaFTest, TheLastSheet)
{
    porovnatList(
        nakreslitList(&CBoSestDpzVS2VetaF::DrawPosledniList),
        {
            {"sloupec 1", 60 + 230, -60 - 15, C, 8, false},
            {"Měsíc a rok", 60 + 230, -60 - 235, C, 8, false},
            {"Přílohu sestavil", 60, -1180, L, 8, false},
            {"telefon", 60, -1300, L, 8, false},
            {"e-mail", 60, -1430, L, 8, false},
            {"POKYNY", 940, -2390, C, 10, true},
            {"Zdaňovací období (část zdaňovacího období) uveďte ve tvaru “den, měsíc a rok”, "
             "např. od 1. 1. 2009 do 31. 12. 2009.",
             60, -2450, L, 8, false},
            {"V příloze uveďte všechny opravy, které byly v souladu s ustanovením § 38d odst. 8 "
             "zákona provedeny ve zdaňovacím období (v části",
             60, -2485, L, 8, false, false, kDoMista},
            {"zdaňovacího období) a týkaly se oprav chyb ve srážení daně předchozích roků nebo "
             "běžného roku zdaňovacího období. V případě",
             60, -2520, L, 8, false, false, kDoMista},
            {"nedostatku místa uveďte další opravy na volný list papíru ve stejném členění.", 60,
             -2555, L, 8, false},
            {"dodatečně sražena, nebo byl poplatníkovi vrácen přeplatek nesprávně sražené vyšší "
             "daně).",
             60, -2660, L, 8, false},
            {"nesprávně sražené vyšší daně.", 60, -2800, L, 8, false},
        });
}

// The closing block of the last sheet in its rectangle R (60, -1680)-(1810, -2370), with the
// attachment's declaration: the block's caption 2 mm in and 1.5 mm down from R's corner; the
// declaration's two lines centred over R widened by 2 mm on each side (on 935), 7 mm and
// 3.5 mm above R; the fields' captions 4 mm above their tops: the representative's name at
// (80, R.top - 150), the code at (590, R.top - 40), the identification 10 mm under the name,
// the signing person 17 mm under that and the date 13 mm under the signing person; the
// signature frame's caption centred over its 600 from 1180, 5.5 and 3 mm above its top (the
// date's top, -2230), and "Otisk razítka" centred over R, 11.5 and 9 mm above its bottom.
TEST(RozvrzeniDpzVS2VetaFTest, TheClosingBlockOfTheLastSheet)
{
    porovnatList(
        nakreslitList(&CBoSestDpzVS2VetaF::DrawPosledniList),
        {
            {"Údaje o zástupci:", 80, -1695, L, 7, true},
            {"PROHLAŠUJI, ŽE VŠECHNY MNOU UVEDENÉ ÚDAJE V TÉTO PŘÍLOZE K VYÚČTOVÁNÍ JSOU PRAVDIVÉ "
             "A ÚPLNÉ",
             935, -1610, C, 9, true, false, kDoMista},
            {"A STVRZUJI JE SVÝM PODPISEM", 935, -1645, C, 9, true},
            {"Jméno(-a) a příjmení / Název právnické osoby", 80, -1790, L, 8, false},
            {"Kód zástupce:", 590, -1680, L, 8, false},
            {"Datum narození / Evidenční číslo osvědčení daňového poradce / IČ právnické osoby", 80,
             -1890, L, 8, false},
            {"Jméno(-a) a příjmení / Vztah k právnické osobě", 80, -2060, L, 8, false},
            {"Datum", 80, -2190, L, 8, false},
            {"Vlastnoruční podpis", 1480, -2175, C, 7, false},
            {"daňového subjektu / osoby oprávněné k podpisu", 1480, -2200, C, 7, false},
            {"Otisk", 935, -2255, C, 7, false},
            {"razítka", 935, -2280, C, 7, false},
        });
}

} // namespace
