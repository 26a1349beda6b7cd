// The certificate of employment ("Potvrzení o zaměstnání") against its layout: the first page's
// captions, values, incapacity table and the note under it, and the second page's deduction
// tables, notes, signature and date, where and how the print device draws them, each caption in
// its room and every text on the sheet.

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestPotvrz313.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using rozvrzeni_formulare::Zarovnani;
using namespace rozvrzeni_formulare::zkratky;

TEST(RozvrzeniPotvrz313Test, TheFirstPage)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.zamest_od = COleDateTime(2009, 10, 1, 0, 0, 0);
    h.zamest_do = COleDateTime(2009, 12, 31, 0, 0, 0);
    CAoP313Vedl v;
    v.zamestnani = QStringLiteral("truhlářka");
    const QString od = FormatDatum(h.zamest_od);
    const QString doDne = FormatDatum(h.zamest_do);

    // Every option ticked: an empty parameter list.
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            CBoSestPotvrz313 sestava(76, nullptr, CAoSestParam());
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawStrana1(strana, h, v, {});
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    const QByteArray odText = od.toUtf8();
    const QByteArray doText = doDne.toUtf8();
    const std::vector<Text> tabulka = {
        {"POTVRZENÍ O ZAMĚSTNÁNÍ", 1055, -120, C, 24, true},
        {"Zaměstnavatel", 1050, -470, C, 8, false},
        {"Pan/paní:", 180, -580, L, 8, false},
        {"Eva Nováková", 360, -575, L, 8, false},
        {"Číslo OP:", 180, -660, L, 8, false},
        {"Datum narození:", 940, -660, R, 8, false},
        {"Rodné číslo:", 1520, -660, R, 8, false},
        {"Adresa:", 180, -740, L, 8, false},
        {"Zdravotní pojišťovna:", 180, -820, L, 8, false},
        {"Byl v naší organizaci zaměstnán od", 180, -900, L, 8, false, false, kDoMista},
        {odText.constData(), 670, -895, L, 8, false},
        {"Do", 1320, -900, R, 8, false},
        {doText.constData(), 1360, -895, L, 8, false},
        {"v pracovním poměru", 200, -975, L, 8, false},
        {"Zaměstnání nebylo ukončeno zaměstnavatelem z důvodu porušení povinností vyplývající z "
         "právních předpisů vztahujících se k",
         200, -1055, L, 8, false, false, kDoMista},
        {"zaměstnancem vykonávané práci zvlášť hrubým způsobem (§ 55 odst. 1 písm. b) nebo § 52 "
         "písm. g) zákona 262/2006 Sb.)",
         200, -1090, L, 8, false, false, kDoMista},
        {"Vykonával zaměstnání", 180, -1180, L, 8, false},
        {"Dosažená kvalifikace", 180, -1260, L, 8, false},
        {"Odpracovaná doba a další skutečnosti rozhodné pro dosažení nejvýše přípustné expoziční "
         "doby",
         180, -1380, L, 8, false},
        {"celkem dnů", 180, -1800, L, 8, false},
        {"Poznámka:", 230, -2750, L, 6, false, false, kDoMista},
        {"Onemocníte-li v ochranné lhůtě, je třeba předložit k vyplacení nemocenských dávek "
         "Potvrzení o pracovní neschopnosti a spolu s tim toto Potvrzení o zaměstnání (Zápočtový "
         "list)",
         230, -2780, L, 6, false, false, kDoMista},
        {"k doplnění kalendářních dnů nemoci.", 230, -2810, L, 6, false, false, kDoMista},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    const auto inkoust = [&texty](const QString& text) {
        for (const CAoTistenyText& t : texty)
            if (t.text == text)
                return t.inkoust;
        return QRectF();
    };
    // The caption ends before the date it introduces.
    EXPECT_LE(inkoust(QStringLiteral("Byl v naší organizaci zaměstnán od")).right(),
              inkoust(od).left());
    // The reason of the ending stays in its frame, the note on the sheet within the table's
    // width: nothing passes x 192 mm.
    for (const Text& r : tabulka) {
        if (r.y <= -1055) {
            EXPECT_LE(inkoust(QString::fromUtf8(r.text)).right(), 1920) << r.text;
        }
    }
}

// The incapacity block of the first page with one period: its headings in the page's 9 points,
// the column captions centred in their columns 2 mm below the table's top (-1860), the period's
// dates and days right-aligned 3 mm inside their columns' right edges (410, 640, 870) and its
// kind 3 mm inside the last column, without the statute's number.
TEST(RozvrzeniPotvrz313Test, TheIncapacityBlock)
{
    CAoPotvrzHlav h;
    CAoP313Vedl v;
    CAoP313Nesch n;
    n.od = COleDateTime(2009, 11, 2, 0, 0, 0);
    n.doDne = COleDateTime(2009, 11, 13, 0, 0, 0);
    n.pocet_dnu = 12;
    n.druh = QStringLiteral("Nemoc - 187/2006 Sb.");
    const QByteArray od = FormatDatum(n.od).toUtf8();
    const QByteArray doDne = FormatDatum(n.doDne).toUtf8();

    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            CBoSestPotvrz313 sestava(76, nullptr, CAoSestParam());
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawStrana1(strana, h, v, {n});
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    const std::vector<Text> tabulka = {
        // Centred over x 180 to 1920.
        {"Pracovní neschopnost", 1050, -1620, C, 9, false},
        {"V posledních 380 dnech před skončením pracovního poměru", 180, -1700, L, 9, false},
        // The caption 210 left of the cell at 390, the value 2 mm inside it.
        {"celkem dnů", 180, -1800, L, 8, false},
        {"12", 410, -1795, L, 8, false},
        // Columns 180-410, 410-640, 640-870 and 870-1920.
        {"Od", 295, -1880, C, 8, false},
        {"Do", 525, -1880, C, 8, false},
        {"Počet dnů", 755, -1880, C, 8, false},
        {"Druh", 1395, -1880, C, 8, false},
        {od.constData(), 380, -1945, R, 8, false},
        {doDne.constData(), 610, -1945, R, 8, false},
        {"12", 840, -1945, R, 8, false},
        {"Nemoc", 900, -1945, L, 8, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The second page with one maintenance row: the name, the headings centred over the body
// (130 to 1980) in the page's 9 points, both tables' column captions (single lines 2 mm below
// the table's top, two lines from 0.5 mm below it, 3.5 mm apart), the row's texts 0.5 mm inside
// their columns and its amount centred in its cell, the notes' heading centred over 180 to
// 1920, and the captions of the signature and date cells centred 10 mm below their tops.
TEST(RozvrzeniPotvrz313Test, TheSecondPage)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    CAoP313Pohl p;
    p.tabulka = 0;
    p.poradi = QStringLiteral("1\n1. 3.2009");
    p.druh = QStringLiteral("Výživné");
    p.bezne_mesicni = 2500;
    p.ve_prospech = QStringLiteral("Jan Novák");

    // Every option ticked: the issue date, which a report without a creation date prints as a
    // control print.
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            CBoSestPotvrz313 sestava(76, nullptr, CAoSestParam());
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawStrana2(strana, h, {p});
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    std::vector<Text> tabulka = {
        {"Eva Nováková", 150, -85, L, 9, false},
        {"Výživné", 1055, -170, C, 9, false},
        {"Zákoník práce, Zákon č. 262/2006 Sb., §147", 1055, -230, C, 9, false},
        {"Zákonné srážky ze mzdy", 1055, -1170, C, 9, false},
        // The maintenance row: from -380 to -460.
        {"1. 3.2009", 185, -385, L, 8, false},
        {"Výživné", 335, -385, Zarovnani::Blok, 8, false},
        {"Jan Novák", 1245, -385, L, 8, false},
        {"Jiná sdělení", 1050, -2130, C, 9, false},
        // Cells 180-915 and 1170-1905 from y -2670.
        {"Podpis zaměstnavatele, razítko", 547, -2770, C, 8, false},
        {"Datum", 1537, -2770, C, 8, false},
        {"KONTROLNÍ TISK", 1537, -2685, C, 8, false},
    };
    // The captions of both tables, the maintenance table's top at -300, the other one's at
    // -1230; columns 180-330, 330-690, 690-870, 870-1060, 1060-1240, 1240-1630, 1630-1920.
    struct Sloupec
    {
        int x;
        const char* vyzivne[2];
        const char* ostatni[2];
    };
    const Sloupec sloupce[] = {
        {255, {"Pořadí", nullptr}, {"Pořadí", nullptr}},
        {510, {"Druh", nullptr}, {"Druh", nullptr}},
        {780, {"Běžné", "měsíční"}, {"Celkem", "zbývá"}},
        {965, {"Dlužné", "zbývá"}, {"Měsíční", "splátka"}},
        {1150, {"Dosud", "sraženo"}, {"Splaceno", nullptr}},
        {1435,
         {"Ve prospěch (jméno,", "adresa, č. účtu)"},
         {"Ve prospěch (jméno,", "adresa, č. účtu)"}},
        {1775,
         {"Rozhodnutí, výměr", "(kdo jej vydal, čj.)"},
         {"Rozhodnutí, výměr", "(kdo jej vydal, čj.)"}},
    };
    for (const Sloupec& s : sloupce) {
        for (const auto& [t, radky] : {std::pair{-300, s.vyzivne}, std::pair{-1230, s.ostatni}}) {
            if (!radky[1]) {
                tabulka.push_back({radky[0], s.x, t - 20, C, 8, false});
            } else {
                tabulka.push_back({radky[0], s.x, t - 5, C, 8, false});
                tabulka.push_back({radky[1], s.x, t - 40, C, 8, false});
            }
        }
    }
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // The amount centred in its cell, x 690 to 870.
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("2500")) {
            EXPECT_NEAR(t.inkoust.center().x(), 780, 3);
            EXPECT_NEAR(t.body, 8, 0.05);
        }
    }
    EXPECT_TRUE(std::any_of(texty.begin(), texty.end(), [](const CAoTistenyText& t) {
        return t.text == QStringLiteral("2500");
    }));
}

} // namespace
