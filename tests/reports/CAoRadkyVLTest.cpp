#include "reports/CAoRadkyVL.h"

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

#include <QSize>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Page elements as the page model stores them: -1 left text, -2 right text, -4 line,
// -5 font, -10 frame.
constexpr int kVlevo = -1;
constexpr int kVpravo = -2;
constexpr int kCara = -4;
constexpr int kFont = -5;
constexpr int kRam = -10;

class CAoRadkyVLTest : public ::testing::Test
{
protected:
    // A slip drawn 1000 units wide, so that a position of p % lies at 10 p.
    // Drawn as the printed pay slips draw a slip, under their own page header, or (`hlavicka`)
    // as its window prints it, with the slip's page header.
    void nakreslit(CAoRadkyVL& vl, bool tisk, const CAoTiskInfo* info = nullptr, int lh = 43,
                   bool hlavicka = false)
    {
        m_strana.ClearPrvky();
        vl.Draw(info, &m_strana, QSize(1000, 800), lh, hlavicka, 0, tisk);
    }

    std::optional<CAoSestPrvek> prvek(int kind, const QString& text) const
    {
        for (const CAoSestPrvek& p : m_strana.Prvky())
            if (p.Kind() == kind && p.Text() == text)
                return p;
        return std::nullopt;
    }

    // The font selected last before the element with this text.
    int fontPred(const QString& text) const
    {
        int font = -1;
        for (const CAoSestPrvek& p : m_strana.Prvky()) {
            if (p.Kind() == kFont)
                font = p.X();
            else if (p.Text() == text)
                return font;
        }
        return -2;
    }

    int pocet(int kind) const { return m_strana.CountPrvky(kind); }

    // Rows 1 to `posledni` of a slip: a title, an employee line, body lines with the flag
    // 0x40 up to `teloDo`, footer lines with 0x80 below.
    static void naplnit(CAoRadkyVL& vl, int posledni, int teloDo)
    {
        vl.SetRadekAktualni(1);
        vl.PridejRadek(1, QStringLiteral("Div\nUtvar\nStred\nFunkce\nLeden 2010\n"), 0);
        vl.PridejRadek(2, QStringLiteral("Novák Jan\n17\nOrg\n"), 0);
        for (int r = 3; r <= posledni; ++r)
            vl.PridejRadek(8, QStringLiteral("R%1\n1\n").arg(r),
                           r <= teloDo ? CAoRadkyVL::kTeloPriznak : CAoRadkyVL::kPaticePriznak);
    }

    CAoSestParam m_param;
    CAoSestStrana m_strana;
};

TEST_F(CAoRadkyVLTest, ReportOptionsAreReadFromTheListParameters)
{
    // Parts 18, 19 and 26 of the "\n"-separated list parameters.
    m_param.lst_param =
        QStringLiteral("0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n30\n0\n0\n0\n3\n12\n"
                       "0\n0\n0\n0\n0\n0\n5");
    const CAoRadkyVL vl(m_param, 1);
    EXPECT_EQ(vl.RezimTitulu(), 3);
    EXPECT_EQ(vl.StrCinZakPolozky(), 12);
    EXPECT_EQ(vl.StrCinZakPolozkyAlt(), 5);
    EXPECT_EQ(vl.Volba(14), 30);
    EXPECT_EQ(vl.Volba(40), 0);
}

TEST_F(CAoRadkyVLTest, AddedLinesTakeTheCurrentRowAndOnlyPridejMovesIt)
{
    CAoRadkyVL vl(m_param, 1);
    vl.SetRadekAktualni(5);
    vl.VlozRadek(4, QStringLiteral("a\n"), CAoRadkyVL::kTeloPriznak);
    vl.PridejRadek(8, QStringLiteral("b\n"), CAoRadkyVL::kTeloPriznak);
    vl.PridejRadek(9, QStringLiteral("c\n"), 0xC0);
    ASSERT_EQ(vl.Radky().size(), 3u);
    EXPECT_EQ(vl.Radky()[0].radek, 5);
    EXPECT_EQ(vl.Radky()[1].radek, 5);
    EXPECT_EQ(vl.Radky()[2].radek, 6);
    EXPECT_EQ(vl.Radky()[0].typ, 0x44);
    EXPECT_EQ(vl.Radky()[2].typ, 0xC9);
    EXPECT_EQ(vl.RadekAktualni(), 7);
}

TEST_F(CAoRadkyVLTest, InfoLineLeavesZeroValuesOut)
{
    struct Pripad
    {
        const char* hodnota1;
        const char* hodnota2;
        const char* text;
    };
    const Pripad pripady[] = {
        {"160:00", "25 000,00", "Fond\n160:00\nPlat\n25 000,00\n"},
        {"0", "0,00", "Fond\n\nPlat\n"},
        {"  0:00", "  0 dne", "Fond\n\nPlat\n"},
        {"10", "0,005", "Fond\n10\nPlat\n"},
        {"", "", "Fond\n\nPlat\n\n"},
    };
    for (const Pripad& p : pripady) {
        CAoRadkyVL vl(m_param, 1);
        vl.PridejInfoRadek(QStringLiteral("Fond"), QString::fromUtf8(p.hodnota1),
                           QStringLiteral("Plat"), QString::fromUtf8(p.hodnota2));
        ASSERT_EQ(vl.Radky().size(), 1u);
        EXPECT_EQ(vl.Radky()[0].text, QString::fromUtf8(p.text)) << p.hodnota1 << p.hodnota2;
        EXPECT_EQ(vl.Radky()[0].typ, 0x44);
    }
}

TEST_F(CAoRadkyVLTest, RowInfoFindsLastStretchAndHalfRows)
{
    CAoRadkyVL prazdny(m_param, 0);
    const CAoRadkyVL::Info nic = prazdny.GetRadkyInfo();
    EXPECT_EQ(nic.posledni, 0);
    EXPECT_EQ(nic.natazeni, 99);
    EXPECT_EQ(nic.posledniPul, 0);
    EXPECT_EQ(prazdny.GetPrvniRadek(), 0);

    // No line flagged exactly 0x40; the first note at row 25 makes the stretch row 24.
    CAoRadkyVL vl(m_param, 0);
    vl.SetRadekAktualni(1);
    vl.PridejRadek(1, QStringLiteral("t\n"), 0);
    vl.PridejRadek(20, QStringLiteral("adresa\n"), 0);
    vl.SetRadekAktualni(10);
    vl.PridejRadek(9, QStringLiteral("x\n\n\n5\n"), 0xC0);
    vl.SetRadekAktualni(26);
    vl.PridejRadek(11, QStringLiteral("pozdější\n"), 0);
    vl.SetRadekAktualni(25);
    vl.PridejRadek(11, QStringLiteral("poznámka\n"), 0);
    const CAoRadkyVL::Info info = vl.GetRadkyInfo();
    EXPECT_EQ(info.posledni, 26);
    EXPECT_EQ(info.natazeni, 24);
    EXPECT_EQ(info.posledniPul, 10);
    EXPECT_EQ(vl.GetPrvniRadek(), 10);
}

TEST_F(CAoRadkyVLTest, KeepingRowsTenToTwentyRenumbersFromOne)
{
    CAoRadkyVL vl(m_param, 0);
    naplnit(vl, 30, 30);
    // Two lines on row 15 stay together.
    vl.SetRadekAktualni(15);
    vl.VlozRadek(12, QString(), CAoRadkyVL::kTeloPriznak);
    vl.PonechRadky(10, 20);
    // Rows 1 to 3 and 10 to 20 stay: 3 + 11 = 14 rows, plus the second line of row 15.
    ASSERT_EQ(vl.Radky().size(), 15u);
    EXPECT_EQ(vl.Radky()[0].radek, 1);
    EXPECT_EQ(vl.Radky()[2].radek, 3);
    EXPECT_EQ(vl.Radky()[3].text, QStringLiteral("R10\n1\n"));
    EXPECT_EQ(vl.Radky()[3].radek, 4);
    // Old row 15 is the 9th of 1, 2, 3, 10, ..., 15.
    EXPECT_EQ(vl.Radky()[8].radek, 9);
    EXPECT_EQ(vl.Radky()[14].radek, 9);
    EXPECT_EQ(vl.Radky()[13].radek, 14);
}

TEST_F(CAoRadkyVLTest, PartColumnAndNotesAreAppended)
{
    CAoRadkyVL vl(m_param, 0);
    naplnit(vl, 12, 8);
    vl.PridejCast(2, 3);
    EXPECT_EQ(vl.Radky()[1].text, QStringLiteral("Novák Jan\n17\nOrg\nčást 2/3\n"));
    EXPECT_EQ(vl.Radky()[0].text, QStringLiteral("Div\nUtvar\nStred\nFunkce\nLeden 2010\n"));

    vl.PridejZpravy(QStringLiteral("Pozn\r\námka"), QStringLiteral("první\r\ndruhá\n"));
    const auto& r = vl.Radky();
    // Last row 12: note separator 13, note 14, message separator 15, lines 16 to 18.
    ASSERT_EQ(r.size(), 12u + 6u);
    EXPECT_EQ(r[12].radek, 13);
    EXPECT_EQ(r[12].typ, 13);
    EXPECT_EQ(r[13].radek, 14);
    EXPECT_EQ(r[13].text, QStringLiteral("Pozn\námka"));
    EXPECT_EQ(r[14].typ, 13);
    EXPECT_EQ(r[15].text, QStringLiteral("první"));
    EXPECT_EQ(r[16].text, QStringLiteral("druhá"));
    // The message ends in "\n": a last empty line on row 18.
    EXPECT_EQ(r[17].text, QString());
    EXPECT_EQ(r[17].radek, 18);
    EXPECT_EQ(r[17].typ, 11);
}

TEST_F(CAoRadkyVLTest, TitleTextByMode)
{
    const QString radek = QStringLiteral("Divize \n Utvar\nStred \n Funkce\nLeden\n");
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(radek, 0), QStringLiteral("Utvar/Stred"));
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(radek, 1), QStringLiteral("Utvar/Funkce"));
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(radek, 2), QStringLiteral("Divize/Stred"));
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(radek, 4), QStringLiteral("Stred/Utvar"));
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(radek, 7), QStringLiteral("Utvar"));
    // Mode 1 with an empty column 3: column 1 alone, without "/".
    EXPECT_EQ(CAoRadkyVL::FormatTitulniRadek(QStringLiteral("D\nU\nS\n   \nM\n"), 1),
              QStringLiteral("U"));
}

TEST_F(CAoRadkyVLTest, PrintedSlipIsStretchedToTheMinimumRows)
{
    CAoRadkyVL vl(m_param, 1);
    naplnit(vl, 12, 10);
    CAoTiskInfo info;
    info.m_left = 100;
    info.m_right = 1100;
    info.m_top = -300;
    info.m_bottom = -2800;
    nakreslit(vl, true, &info);
    // y0 = top - 50 = -350; W = 1000, x0 = 100.
    EXPECT_EQ(vl.PocatekY(), -350);
    EXPECT_EQ(vl.Sirka(), 1000);
    EXPECT_EQ(vl.Vyska(), 2500);
    // Last row 12, minimum 27: pad 15. Frame (12 + 15 + 1) x 43 + 21 = 1225 high.
    const auto ram = prvek(kRam, QStringLiteral("2"));
    ASSERT_TRUE(ram);
    EXPECT_EQ(ram->X(), 100);
    EXPECT_EQ(ram->Y(), -350);
    EXPECT_EQ(ram->A(), 1000);
    EXPECT_EQ(ram->B(), 1225);
    // Body row 10 stays: y = -350 - 10 x 43 = -780; footer row 11 moves 15 rows down:
    // -350 - 26 x 43 = -1468. Label of kind 8 at 51 %: 100 + 510.
    const auto telo = prvek(kVlevo, QStringLiteral("R10"));
    ASSERT_TRUE(telo);
    EXPECT_EQ(telo->Y(), -780);
    EXPECT_EQ(telo->X(), 610);
    const auto patice = prvek(kVlevo, QStringLiteral("R11"));
    ASSERT_TRUE(patice);
    EXPECT_EQ(patice->Y(), -1468);
    // Divider at 50 % from the first body row 3 to the last half row 12 + 1 + pad:
    // from -350 - (3 x 43 + 21) = -500 to -350 - (28 x 43 + 21) = -1575, so 1075 long.
    int cary = 0;
    for (const CAoSestPrvek& p : m_strana.Prvky())
        if (p.Kind() == kCara && p.X() == 600) {
            ++cary;
            EXPECT_EQ(p.Y(), -500);
            EXPECT_EQ(p.A(), 0);
            EXPECT_EQ(p.B(), 1075);
        }
    EXPECT_EQ(cary, 1);

    // With its own page header the slip starts 15 mm lower, below the header's texts: the
    // state of a month without a settlement date reads "KONTROLNÍ TISK".
    nakreslit(vl, true, &info, 43, true);
    EXPECT_EQ(vl.PocatekY(), -300 - 150 - 50);
    const auto stav = prvek(kVpravo, QStringLiteral("KONTROLNÍ TISK"));
    ASSERT_TRUE(stav);
    EXPECT_EQ(stav->Y(), -300 - 100);
}

TEST_F(CAoRadkyVLTest, ScreenSlipHasNoExtraRowsAndLongSlipsNoPad)
{
    CAoRadkyVL vl(m_param, 1);
    naplnit(vl, 12, 10);
    nakreslit(vl, false, nullptr, 40);
    EXPECT_EQ(vl.PocatekY(), 0);
    // (12 + 1) x 40 + 20 = 540.
    ASSERT_TRUE(prvek(kRam, QStringLiteral("2")));
    EXPECT_EQ(prvek(kRam, QStringLiteral("2"))->B(), 540);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("R11"))->Y(), -440);

    // 40 rows printed: no pad, the frame is (40 + 1) x 43 + 21 = 1784.
    CAoRadkyVL dlouhy(m_param, 1);
    naplnit(dlouhy, 40, 30);
    CAoTiskInfo info;
    info.m_right = 1000;
    info.m_bottom = -2800;
    nakreslit(dlouhy, true, &info);
    EXPECT_EQ(prvek(kRam, QStringLiteral("2"))->B(), 1784);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("R40"))->Y(), -50 - 40 * 43);
}

TEST_F(CAoRadkyVLTest, NoDividerWithoutBodyAndNothingWithoutPrintInformation)
{
    CAoRadkyVL vl(m_param, 1);
    naplnit(vl, 3, 0);
    nakreslit(vl, false);
    // Last half row 3: a frame but no divider.
    EXPECT_EQ(pocet(kRam), 1);
    EXPECT_EQ(pocet(kCara), 0);

    // Printing without print information draws nothing; the size sets the geometry.
    nakreslit(vl, true, nullptr);
    EXPECT_TRUE(m_strana.Prvky().empty());
    EXPECT_EQ(vl.Sirka(), 1000);
    EXPECT_EQ(vl.Vyska(), 800);
    vl.Draw(nullptr, nullptr, QSize(10, 10), 43, true, 0, false);
    EXPECT_EQ(vl.Sirka(), 10);

    // An empty slip on paper: an empty frame of the minimum height 28 x 43 + 21 = 1225.
    CAoRadkyVL prazdny(m_param, 1);
    CAoTiskInfo info;
    info.m_right = 1000;
    nakreslit(prazdny, true, &info);
    ASSERT_EQ(pocet(kRam), 1);
    EXPECT_EQ(prvek(kRam, QStringLiteral("2"))->B(), 1225);
    // On screen an empty slip draws nothing but its font.
    nakreslit(prazdny, false);
    EXPECT_EQ(pocet(kRam), 0);
    EXPECT_EQ(pocet(kVlevo) + pocet(kVpravo) + pocet(kCara), 0);
}

TEST_F(CAoRadkyVLTest, AmountFontFollowsTheTextLength)
{
    CAoRadkyVL vl(m_param, 1);
    vl.SetRadekAktualni(4);
    vl.PridejRadek(8, QStringLiteral("Hrubá\n12345678\nČistá\n123456789\n"), 0x40);
    nakreslit(vl, false);
    // 8 characters: 10-point bold (10 + 0x100); 9 characters: 8-point.
    EXPECT_EQ(fontPred(QStringLiteral("12345678")), 0x10A);
    EXPECT_EQ(fontPred(QStringLiteral("123456789")), 8);
    // Right-aligned at 75 % and 99 %, clipped to 9 %.
    EXPECT_EQ(prvek(kVpravo, QStringLiteral("12345678"))->X(), 750);
    EXPECT_EQ(prvek(kVpravo, QStringLiteral("123456789"))->X(), 990);
    EXPECT_EQ(prvek(kVpravo, QStringLiteral("123456789"))->A(), 90);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Čistá"))->X(), 760);
}

TEST_F(CAoRadkyVLTest, QuantityRuleOfItemLines)
{
    struct Pripad
    {
        int druh;
        const char* text;
        // Expected: units right-aligned (else left) and its x, whether the rate is split,
        // the clip of the amount.
        bool jednotkyVpravo;
        int xJednotek;
        bool rozdelena;
        int sirkaCastky;
    };
    const Pripad pripady[] = {
        // Units with a decimal comma, rate "number<TAB>code": units at 39 %, number at 29 %,
        // code at 30 % left, amount clipped to 9 %.
        {5, "Valuta\n12,50\tEUR\n3,5\n1 234,00", true, 390, true, 90},
        // No units: still split, amount gets 20 %.
        {5, "Valuta\n12,50\tEUR\n\n1 234,00", true, 0, true, 200},
        // Units of letters only: the rate is drawn whole, tab included.
        {5, "Valuta\n12,50\tEUR\nhod\n1 234,00", false, 300, false, 90},
        // An equals sign counts in kind 5 (right at 39 %), not in kind 9 (left at 81 %).
        {5, "Pol\n10\na=b\n5,00", true, 390, false, 90},
        {9, "Pol\n10\na=b\n5,00", false, 810, false, 90},
        {9, "Pol\n10\n2,5\n5,00", true, 900, false, 90},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        CAoRadkyVL vl(m_param, 1);
        vl.SetRadekAktualni(4);
        const QString text = QString::fromUtf8(p.text);
        vl.PridejRadek(static_cast<quint8>(p.druh), text, 0x40);
        nakreslit(vl, false);
        const QString jednotky = text.section(QLatin1Char('\n'), 2, 2);
        const QString sazba = text.section(QLatin1Char('\n'), 1, 1);
        const int a = p.druh == 5 ? 290 : 800;
        if (!jednotky.isEmpty()) {
            const auto j = prvek(p.jednotkyVpravo ? kVpravo : kVlevo, jednotky);
            ASSERT_TRUE(j);
            EXPECT_EQ(j->X(), p.xJednotek);
        }
        if (p.rozdelena) {
            const QString cislo = sazba.section(QLatin1Char('\t'), 0, 0);
            const QString kod = sazba.section(QLatin1Char('\t'), 1, 1);
            ASSERT_TRUE(prvek(kVpravo, cislo));
            EXPECT_EQ(prvek(kVpravo, cislo)->X(), a);
            ASSERT_TRUE(prvek(kVlevo, kod));
            EXPECT_EQ(prvek(kVlevo, kod)->X(), a + 10);
            // The code is drawn in the amount font chosen for the number (5 characters).
            EXPECT_EQ(fontPred(kod), 0x10A);
        } else {
            ASSERT_TRUE(prvek(kVpravo, sazba));
            EXPECT_EQ(prvek(kVpravo, sazba)->X(), a);
        }
        const QString castka = text.section(QLatin1Char('\n'), 3, 3);
        const auto c = prvek(kVpravo, castka);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->A(), p.sirkaCastky);
    }
}

TEST_F(CAoRadkyVLTest, HeaderSeparatorAndAddressLines)
{
    CAoRadkyVL vl(m_param, 1);
    vl.SetTextFirmy(QStringLiteral("Firma s.r.o."));
    naplnit(vl, 2, 0);
    vl.PridejRadek(20, QStringLiteral("Dlouhá 5, Praha\n"), 0);
    vl.PridejRadek(7, QString(), 0);
    vl.PridejRadek(6, QStringLiteral("Útvar"), 0x40);
    vl.PridejRadek(12, QString(), 0x40);
    nakreslit(vl, false);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Výplatní lístek"))->X(), 10);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Firma s.r.o."))->X(), 150);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Utvar/Stred"))->X(), 550);
    EXPECT_EQ(prvek(kVpravo, QStringLiteral("Leden 2010"))->X(), 990);
    // Employee line: number at 1 %, the name in 10-point bold at 15 %.
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("17"))->X(), 10);
    EXPECT_EQ(fontPred(QStringLiteral("Novák Jan")), 0x10A);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Adresa :"))->Y(), -3 * 43);
    EXPECT_EQ(prvek(kVlevo, QStringLiteral("Dlouhá 5, Praha"))->X(), 150);
    // Separators in the middle of their rows (y - 21): full width, left half, right half.
    std::vector<std::array<int, 3>> cary;
    for (const CAoSestPrvek& p : m_strana.Prvky())
        if (p.Kind() == kCara && p.B() == 0)
            cary.push_back({p.X(), p.Y(), p.A()});
    ASSERT_EQ(cary.size(), 3u);
    EXPECT_EQ(cary[0], (std::array<int, 3>{0, -4 * 43 - 21, 1000}));
    EXPECT_EQ(cary[1], (std::array<int, 3>{0, -5 * 43 - 21, 500}));
    EXPECT_EQ(cary[2], (std::array<int, 3>{500, -6 * 43 - 21, 500}));
}

} // namespace
