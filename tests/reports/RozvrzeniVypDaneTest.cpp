// The annual tax settlement sheet against the layouts of its forms: a computation the run
// stored, printed through the sheet's own page drawing for the printer, every text where the
// form puts it (the whole form drawn 7 mm to the left and 5 mm higher), in its font.

#include "DpzvFixture.h"
#include "common/DatumInline.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestVypDane.h"
#include "reports/stores/CDBSestavyVypDane.h"
#include "support/BunkyFormulare.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using rozvrzeni_formulare::Bunka;
using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniVypDaneTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        urady();
    }

    // The sheet of tax year `rok` over one stored computation whose amount line n reads
    // "n+1 0nn", settled on 15 February of the next year, drawn as the printer gets it; the
    // texts moved back by the sheet's 7 mm and 5 mm, to the form's own coordinates.
    std::vector<CAoTistenyText> nakreslit(int rok)
    {
        CAoVypDaneRadek r;
        r.pracovnik_id = 1;
        r.uplne_jmeno = QStringLiteral("Novák Jan");
        r.obdobi = QString::number(rok);
        r.text_popl = QStringLiteral("Jan Novák\n800101/1234\nBrno, Dlouhá 1\n602 00\n");
        for (int n = 0; n < 45; ++n)
            r.text_castky += QStringLiteral("%1 %2\n").arg(n + 1).arg(n, 3, 10, QLatin1Char('0'));
        r.zuctovani = InitDatum(rok + 1, 2, 15);
        CDBSestavyVypDane(m_sestavy).WriteVypDane({r});
        CAoSestParam p;
        p.obdobiOd = CAoObdobi(3, rok + 1);
        CBoSestVypDane list(CBoSestVypDane::kDruh, &m_sestavy, p);
        EXPECT_EQ(list.PreparePages(1), 1);
        std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&list](CAoSestavyPrint& device) {
                list.SetPrint(&device);
                CAoTiskInfo info;
                info.m_nCurPage = 1;
                list.DrawPage(info);
                list.SetPrint(nullptr);
            });
        for (CAoTistenyText& t : texty) {
            t.uchyt += QPointF(70, 50);
            t.inkoust.translate(70, 50);
            for (auto& [slovo, box] : t.slova)
                box.translate(70, 50);
        }
        return texty;
    }
};

// The forms from 2006: the table's rows from its top at -80 mm, 5.5 mm high but those of lines
// 11, 18, 22 and 30 (6.5 mm); texts of one line centred in their row's height, the texts of
// several lines stacked and centred as a block (half of what the row leaves free of the lines'
// steps and of 3.5 x 8 / 10 mm above the first line).
void tabulkaOd2006(bool vzor14, std::vector<Text>& tabulka, std::vector<Bunka>& bunky,
                   std::vector<QByteArray>& drzene)
{
    int horni[33];
    horni[0] = -800;
    for (int i = 0; i < 32; ++i)
        horni[i + 1] = horni[i] - (i == 10 || i == 17 || i == 21 || i == 29 ? 65 : 55);
    EXPECT_EQ(horni[32], -2600);
    const auto text = [&drzene](const QString& s) {
        drzene.push_back(s.toUtf8());
        return drzene.back().constData();
    };
    // The line numbers centred in the band of the table's first 10 mm (line 31 over both its
    // rows).
    for (int n = 1; n <= 31; ++n)
        bunky.push_back({text(QStringLiteral("%1.").arg(n)), 240, horni[n - 1], 340,
                         horni[n == 31 ? 32 : n], C, 8, false});
    // The amounts right-aligned at the amount field's right edge, 184 mm.
    static const int kCastky[32] = {0,  1,  2,  10, 11, 12, 13, 14, 42, 15, 16, 25, 17, 19, 20, 21,
                                    22, 23, 24, 28, 35, 38, 18, 27, 30, 29, 39, 36, 40, 41, 43, 44};
    for (int i = 0; i < 32; ++i) {
        Bunka b{text(QStringLiteral("%1 %2")
                         .arg(kCastky[i] + 1)
                         .arg(kCastky[i], 3, 10, QLatin1Char('0'))),
                1540,
                horni[i],
                1840,
                horni[i + 1],
                R,
                9,
                true};
        b.kdekoliVBunce = true;
        bunky.push_back(b);
    }
    // Texts of one line in one row: x, the row (from 0), bold.
    const struct
    {
        const char* text;
        int x;
        int radek;
        bool tucne;
        int do_ = 0;
    } jednoradkove[] = {
        {"Úhrn příjmů od všech plátců", 740, 0, false},
        {vzor14 ? "Úhrn povinného pojistného (§ 6 odst. 13 zákona)"
                : "Úhrn pojistného (§ 6 odst. 13 zákona)",
         740, 1, false},
        {"(§ 15 odst. 1 zákona)", 400, 3, false},
        {"hodnota darů", 740, 3, false},
        {"(§ 15 odst. 3 a 4 zákona)", 400, 4, false},
        {"úroky z úvěru (úvěrů)", 740, 4, false},
        {"(§ 15 odst. 5 zákona)", 400, 5, false},
        {"příspěvky na penzijní připojištění", 740, 5, false},
        {"(§ 15 odst. 6 zákona)", 400, 6, false},
        {"pojistné na soukromé životní pojištění", 740, 6, false},
        {"(§ 15 odst. 7 zákona)", 400, 7, false},
        {"členské příspěvky člena odborové organizace", 740, 7, false},
        {"(§ 15 odst. 8 zákona)", 400, 8, false},
        {"úhrady za zkoušky ověřující výsledky dalšího vzdělávání", 740, 8, false},
        {"Vypočtená daň", 360, 11, true},
        {"písm. a) na poplatníka", 740, 12, false},
        {"písm. b) na manželku", 740, 13, false},
        {"písm. c) na částečnou invaliditu", 740, 14, false},
        {"písm. d) na plnou invaliditu", 740, 15, false},
        {"písm. e) poplatník je držitelem průkazu ZTP/P", 740, 16, false},
        {"Slevy na dani podle § 35ba zákona celkem", 360, 18, true},
        {"Daň po slevě na dani podle § 35ba zákona (částka musí být >= 0)", 360, 19, true},
        {"Úhrn sražených záloh na daň (po slevě na dani)", 360, 20, true},
        {"Nárok celkem", 740, 22, false},
        {"z toho sleva na dani", 740, 23, false},
        {"daňový bonus (ř. 23 – ř. 24)", 740, 24, false},
        {"Daň po slevě (ř. 20 – ř. 24)", 740, 25, false},
        {"Rozdíl na dani po slevě (ř. 21 – ř. 26)", 740, 26, false},
        {"Vyplacené měsíční daňové bonusy od všech plátců", 740, 27, false},
        {"Rozdíl na daňovém bonusu (ř. 25 – ř. 28)", 740, 28, false},
        {"a) - přeplatek na dani po slevě", 740, 30, false},
        {"b) - doplatek na daňovém bonusu", 740, 31, false},
        // "Daňové zvýhodnění" spans the rows of lines 23 to 25.
        {"Daňové zvýhodnění", 360, 22, true, 25},
    };
    for (const auto& j : jednoradkove)
        bunky.push_back({j.text, j.x, horni[j.radek], 1440, horni[j.do_ ? j.do_ : j.radek + 1], L,
                         8, j.tucne, 0, true});
    bunky.push_back(
        {"Nezdanitelné částky celkem", 360, horni[9], 1440, horni[10], C, 8, true, 0, true});
    if (vzor14) {
        bunky.push_back({"Dílčí základ daně od všech plátců", 740, horni[2], 1470, horni[3], L, 8,
                         true, 0, true});
        bunky.push_back({"(ř. 1 + ř. 2)", 1220, horni[2], 1440, horni[3], L, 8, false, 0, true});
    } else {
        bunky.push_back({"Dílčí základ daně od všech plátců", 740, horni[2], 1440, horni[3], L, 8,
                         false, 0, true});
    }
    // Texts of several lines: the first line's top, worked out from the rows' heights (6.5 mm
    // with a step of 3.1 mm leaves 0.6 mm, 3 tenths above; with 3.5 mm 0.2; two rows of 5.5 mm
    // with 3.5 mm leave 4.7 mm).
    const struct
    {
        const char* prvni;
        const char* druhy;
        int x;
        int y;
        int krok;
        bool tucne;
    } viceradkove[] = {
        {"Základ daně snížený o nezdanitelné částky", "(zaokrouhlený na celé stovky Kč dolů)", 360,
         horni[10] - 3, 31, true},
        {"písm. f) poplatník se soustavně připravuje", "na budoucí povolání", 740, horni[17] - 1,
         35, false},
        {"Přeplatek", "Nedoplatek", 360, horni[21] - 3, 31, true},
        {"(označ +) je-li ř. 21 > 20", "(označ -) je-li ř. 21 < 20", 560, horni[21] - 3, 31, false},
        {"Kompenzace vzniklých", "rozdílů na dani a na bonusu", 360, horni[29] - 3, 31, true},
        {"Doplatek ze zúčtování (kladná částka) nedoplatek",
         "ze zúčtování (záporná částka) (ř. 27 + ř. 29)", 740, horni[29] - 3, 31, false},
    };
    for (const auto& v : viceradkove) {
        tabulka.push_back({v.prvni, v.x, v.y, L, 8, v.tucne, false, kDoMista});
        tabulka.push_back({v.druhy, v.x, v.y - v.krok, L, 8, v.tucne, false, kDoMista});
    }
}

// "vzor č. 14", from tax year 2009.
TEST_F(RozvrzeniVypDaneTest, TheFormFrom2009)
{
    std::vector<Text> tabulka = {
        {"Před vyplněním si, prosím, přečtěte pokyny.", 240, -70, L, 8, false},
        // Centred over the taxpayer box (24 mm to 200 mm), 43, 34, 24 and 18 mm above its top.
        {"VÝPOČET DANĚ", 1120, -140, C, 24, true},
        {"A DAŇOVÉHO ZVÝHODNĚNÍ", 1120, -230, C, 24, true},
        {"u daně z příjmů fyzických osob", 1120, -330, C, 14, true},
        {"ze závislé činnosti a funkčních požitků", 1120, -390, C, 14, true},
        {"podle zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů,", 1120,
         -460, C, 9, true},
        {"(dále jen zákon) za zdaňovací období ", 1040, -500, C, 9, true},
        {"Příjmení, jméno a titul", 290, -600, L, 8, false},
        {"poplatníka", 290, -640, L, 8, false},
        {"Rodné číslo  )", 1330, -640, L, 8, false, false, kDoMista},
        {"1", 1480, -640, L, 5, false},
        {"Adresa bydliště (místa trvalého pobytu)", 290, -720, L, 8, false},
        {"PSČ", 1610, -720, L, 8, false},
        {"v Kč", 1950, -815, R, 8, false},
        {"25 5460/1 MFin 5460/1 - vzor č. 14", 240, -2860, L, 6, false},
        {"2009", 1370, -500, L, 9, true},
    };
    std::vector<Bunka> bunky = {
        {"Jan Novák", 590, -620, 1290, -670, L, 9, true},
        {"800101/1234", 1540, -620, 1890, -670, C, 9, true},
        {"Brno, Dlouhá 1", 840, -700, 1590, -750, L, 9, true},
        {"602 00", 1720, -700, 1920, -750, C, 9, true},
        {"15. 2.2010", 970, -2650, 1370, -2710, C, 9, true},
    };
    for (Bunka& b : bunky)
        b.kdekoliVBunce = true;
    std::vector<QByteArray> drzene;
    drzene.reserve(128);
    tabulkaOd2006(true, tabulka, bunky, drzene);
    const std::vector<CAoTistenyText> texty = nakreslit(2009);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Line 3's bold text ends before its reference.
    double konecTextu = 0;
    double zacatekOdkazu = 0;
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("Dílčí základ daně od všech plátců"))
            konecTextu = t.inkoust.right();
        if (t.text == QStringLiteral("(ř. 1 + ř. 2)"))
            zacatekOdkazu = t.inkoust.left();
    }
    EXPECT_GT(konecTextu, 0);
    EXPECT_LT(konecTextu, zacatekOdkazu);
}

// "vzor č. 13", tax years 2006 to 2008: the year after "za zdaňovací období", 8 mm left of the
// title's middle.
TEST_F(RozvrzeniVypDaneTest, TheFormOf2006To2008)
{
    std::vector<Text> tabulka = {
        {"VÝPOČET DANĚ", 1120, -140, C, 24, true},
        {"A DAŇOVÉHO ZVÝHODNĚNÍ", 1120, -230, C, 24, true},
        {"u daně z příjmů fyzických osob", 1120, -330, C, 14, true},
        {"ze závislé činnosti a funkčních požitků", 1120, -390, C, 14, true},
        {"za zdaňovací období", 1040, -480, C, 9, true},
        {"Příjmení, jméno a titul", 290, -600, L, 8, false},
        {"Rodné číslo  )", 1330, -640, L, 8, false, false, kDoMista},
        {"1", 1480, -640, L, 5, false},
        {"25 5460/1 MFin 5460/1 - vzor č. 13", 240, -2860, L, 6, false},
        {"2007", 1240, -480, L, 9, true},
    };
    std::vector<Bunka> bunky;
    std::vector<QByteArray> drzene;
    drzene.reserve(128);
    tabulkaOd2006(false, tabulka, bunky, drzene);
    const std::vector<CAoTistenyText> texty = nakreslit(2007);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const CAoTistenyText& t : texty)
        EXPECT_NE(t.text, QStringLiteral("(ř. 1 + ř. 2)"));
}

// The forms from 2006, both versions: "Nezdanitelné částky" turned in 8 points in the band of
// the table from 10 to 15 mm that the rules of lines 4 to 8 leave out, beside lines 4 to 9
// (from -96.5 mm, the top of line 4, to -129.5 mm, the foot of line 9), reading upwards, its
// glyphs from 11 mm on; the date box's caption right-aligned 2 mm left of the box, its "2" in
// the caption's gap; "Podpis" right-aligned 3 mm left of the signature box, 17 mm below its top.
TEST_F(RozvrzeniVypDaneTest, TheTurnedCaptionAndTheFootOfTheFormsFrom2006)
{
    const QString kDatum =
        QStringLiteral("Zúčtování záloh a daňového zvýhodnění    ) provedl dne:");
    for (const int rok : {2007, 2009}) {
        SCOPED_TRACE(rok);
        const std::vector<CAoTistenyText> texty = nakreslit(rok);
        const CAoTistenyText* otoceny = nullptr;
        const CAoTistenyText* datum = nullptr;
        for (const CAoTistenyText& t : texty) {
            if (t.text == QStringLiteral("Nezdanitelné částky"))
                otoceny = &t;
            if (t.text == kDatum)
                datum = &t;
        }
        ASSERT_NE(otoceny, nullptr);
        EXPECT_NEAR(otoceny->body, 8, 0.05);
        EXPECT_FALSE(otoceny->tucne);
        const QRectF& box = otoceny->inkoust;
        EXPECT_GT(box.height(), 3 * box.width()) << "not turned";
        EXPECT_GE(box.left(), 350 - 1);
        EXPECT_LE(box.right(), 390);
        EXPECT_GE(box.top(), 965);
        EXPECT_LE(box.bottom(), 1295 + 1);
        // Reading upwards: the first word below the second.
        ASSERT_EQ(otoceny->slova.size(), 2u);
        EXPECT_GT(otoceny->slova[0].second.top(), otoceny->slova[1].second.bottom());

        std::vector<Bunka> bunky = {
            {"Podpis", 1000, -2820, 1520, -2880, R, 8, false},
        };
        bunky.back().kdekoliVBunce = true;
        const QByteArray popisek = kDatum.toUtf8();
        bunky.push_back({popisek.constData(), 240, -2650, 950, -2710, R, 8, false});
        bunky.back().kdekoliVBunce = true;
        const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(texty, bunky);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
        ASSERT_NE(datum, nullptr);
        QRectF pred;
        QRectF zavorka;
        for (std::size_t i = 0; i + 1 < datum->slova.size(); ++i)
            if (datum->slova[i].first == QStringLiteral("zvýhodnění")) {
                pred = datum->slova[i].second;
                zavorka = datum->slova[i + 1].second;
            }
        bool znacka = false;
        for (const CAoTistenyText& t : texty)
            if (t.text == QStringLiteral("2") && std::abs(t.body - 5) < 0.05 &&
                std::abs(t.uchyt.y() - datum->uchyt.y()) < 1) {
                znacka = true;
                // A tenth of a millimetre for the rounding of glyph boxes.
                EXPECT_GE(t.inkoust.left(), pred.right() - 1);
                EXPECT_LE(t.inkoust.right(), zavorka.left() + 1);
            }
        EXPECT_TRUE(znacka);
    }
}

// Where a text of the layout stands and how it is aligned, where the layout gives no font for
// it: the differences, one line each.
QStringList polohy(const std::vector<CAoTistenyText>& texty,
                   const std::vector<std::pair<Text, bool>>& tabulka)
{
    QStringList rozdily;
    for (const auto& [r, zarovnani] : tabulka) {
        bool nalezeny = false;
        for (const CAoTistenyText& t : texty)
            nalezeny =
                nalezeny ||
                (t.text == QString::fromUtf8(r.text) && std::abs(t.uchyt.x() - r.x) <= 0.6 &&
                 std::abs(t.uchyt.y() + r.y) <= 0.6 && (!zarovnani || t.zarovnani == r.zarovnani));
        if (!nalezeny)
            rozdily << QStringLiteral("\"%1\" is not drawn at (%2, %3)")
                           .arg(QString::fromUtf8(r.text))
                           .arg(r.x)
                           .arg(r.y);
    }
    return rozdily;
}

// The forms up to 2005: each line's number right-aligned in the number column, its amount
// right-aligned at the amount column's edge in bold 9 points, on the line's y; the lettered
// allowances' letters and texts where the form puts them.
TEST_F(RozvrzeniVypDaneTest, TheFormsUpTo2005)
{
    const struct
    {
        int rok;
        std::vector<int> y;
        std::vector<int> castky;
        int xCisla;
        int xCastky;
        int prvniPismeno;
        int xPismene;
        int xTextu;
        std::vector<const char*> texty;
    } verze[] = {
        {2003,
         {670,  775,  880,  975,  1070, 1165, 1260, 1355, 1450, 1545,
          1640, 1735, 1830, 1925, 2025, 2140, 2245, 2350, 2455, 2560},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 31, 37},
         320,
         1760,
         4,
         720,
         770,
         {"základní nezdanitelná částka", "na vyživované děti", "na manžela (manželku)",
          "na částečnou invaliditu", "na plnou invaliditu", "poplatník je držitelem průkazu ZTP/P",
          "poplatník je žákem nebo studentem"}},
        // 2004 and 2005: every y 5 mm above the figure the layout lists.
        {2004,
         {850,  905,  960,  1020, 1080, 1140, 1200, 1260, 1320, 1380, 1440, 1500, 1560, 1620,
          1680, 1750, 1820, 1880, 1950, 2020, 2080, 2140, 2200, 2260, 2320, 2380, 2470},
         {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
          15, 16, 25, 35, 37, 18, 27, 30, 29, 39, 36, 40, 41},
         320,
         1740,
         4,
         770,
         820,
         {"na poplatníka", "na manžela (manželku)", "na částečnou invaliditu",
          "na plnou invaliditu", "poplatník je držitelem průkazu ZTP/P",
          "poplatník je žákem nebo studentem"}},
        {2005,
         {765,  825,  885,  945,  1005, 1065, 1125, 1185, 1245, 1310, 1375, 1435, 1495, 1555, 1615,
          1675, 1740, 1805, 1865, 1925, 1985, 2050, 2110, 2170, 2230, 2290, 2350, 2410, 2490},
         {0,  1,  2,  10, 11, 12, 13, 14, 15, 16, 25, 17, 19, 20, 21,
          22, 23, 24, 28, 35, 38, 18, 27, 30, 29, 39, 36, 40, 41},
         280,
         1740,
         12,
         830,
         840,
         {"na poplatníka", "na manželku", "na částečnou invaliditu", "na plnou invaliditu",
          "poplatník je držitelem průkazu ZTP/P", "poplatník se soustavně připravuje"}},
    };
    static const char* const kPismena[7] = {"a)", "b)", "c)", "d)", "e)", "f)", "g)"};
    for (const auto& v : verze) {
        SCOPED_TRACE(v.rok);
        ASSERT_EQ(v.y.size(), v.castky.size());
        std::vector<QByteArray> drzene;
        drzene.reserve(64);
        std::vector<Text> tabulka;
        std::vector<std::pair<Text, bool>> mista;
        for (std::size_t i = 0; i < v.y.size(); ++i) {
            drzene.push_back(QStringLiteral("%1.").arg(i + 1).toUtf8());
            mista.push_back({{drzene.back().constData(), v.xCisla, -v.y[i], R, 8, false}, true});
            drzene.push_back(QStringLiteral("%1 %2")
                                 .arg(v.castky[i] + 1)
                                 .arg(v.castky[i], 3, 10, QLatin1Char('0'))
                                 .toUtf8());
            tabulka.push_back({drzene.back().constData(), v.xCastky, -v.y[i], R, 9, true});
        }
        for (std::size_t i = 0; i < v.texty.size(); ++i) {
            const int y = -v.y[std::size_t(v.prvniPismeno - 1) + i];
            mista.push_back({{kPismena[i], v.xPismene, y, v.rok == 2005 ? R : L, 8, false}, true});
            mista.push_back({{v.texty[i], v.xTextu, y, L, 8, false}, true});
            if (v.rok == 2005)
                mista.push_back({{"písm.", 730, y, L, 8, false}, true});
        }
        const std::vector<CAoTistenyText> texty = nakreslit(v.rok);
        const QStringList rozdily =
            rozvrzeni_formulare::Rozdily(texty, tabulka) + polohy(texty, mista);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

// The values of the form up to 2003 where its layout puts them.
TEST_F(RozvrzeniVypDaneTest, TheValuesOfTheFormUpTo2003)
{
    const std::vector<Text> tabulka = {
        {"2003", 1250, -305, L, 10, true},
        {"Jan Novák", 460, -450, L, 9, true},
        {"Brno, Dlouhá 1", 760, -530, L, 9, true},
    };
    const std::vector<std::pair<Text, bool>> mista = {
        {{"800101/1234", 1500, -450, L, 9, true}, false},
        {{"602 00", 1750, -530, L, 9, true}, false},
        {{"15. 2.2004", 750, -2670, L, 9, true}, false},
    };
    const std::vector<CAoTistenyText> texty = nakreslit(2003);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) + polohy(texty, mista);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The values of the forms of 2004 ("vzor č. 10") and 2005 ("vzor č. 11"), each 50 above its
// listed point as every y of these versions, in bold 9 points; the settlement date at the date
// box's 100 mm.
TEST_F(RozvrzeniVypDaneTest, TheValuesOfTheFormsOf2004And2005)
{
    const struct
    {
        int rok;
        std::vector<Text> tabulka;
    } formy[] = {
        {2004,
         {
             {"2004", 1220, -520 + 50, L, 9, true},
             {"Jan Novák", 530, -650 + 50, L, 9, true},
             {"800101/1234", 1500, -650 + 50, L, 9, true},
             {"Brno, Dlouhá 1", 730, -720 + 50, L, 9, true},
             {"602 00", 1700, -720 + 50, L, 9, true},
             {"15. 2.2005", 1000, -2600 + 50, L, 9, true},
         }},
        {2005,
         {
             {"2005", 1230, -410 + 50, L, 9, true},
             {"Jan Novák", 570, -570 + 50, L, 9, true},
             {"800101/1234", 1550, -570 + 50, L, 9, true},
             {"Brno, Dlouhá 1", 810, -640 + 50, L, 9, true},
             {"602 00", 1750, -640 + 50, L, 9, true},
             {"15. 2.2006", 1000, -2600 + 50, L, 9, true},
         }},
    };
    for (const auto& f : formy) {
        SCOPED_TRACE(f.rok);
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslit(f.rok), f.tabulka);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

} // namespace
