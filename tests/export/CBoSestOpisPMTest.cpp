// The printed transcript of a payment medium, from the orders of a payment run laid out by the
// medium's own writer, read back from the PDF.

#include "export/text/CBoSestOpisPM.h"

#include "PlatebniMediumTest.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr quint16 opisZarovnani(int a)
{
    return quint16(a << 2);
}

class CBoSestOpisPMTest : public PlatebniMediumTest
{
protected:
    // Header: the file's count and amount; items: number (left, 3), account (left, 20),
    // amount (right, 12) and the variable symbol, which the transcript leaves out (width 0);
    // trailer: the item number after the last item. Captions as the clerk named the fields.
    void rozlozeniOpisu()
    {
        pole(1, 1, 11, kPmPevna | pmVypln(2), 3, 2, {}, QStringLiteral("Počet"), 10);
        pole(1, 2, 107, kPmKonec | kPmBezOddelovace, 0, 2, {}, QStringLiteral("Celkem"), 10);
        pole(2, 1, 51, kPmPevna | pmVypln(2) | opisZarovnani(1), 2, 2, {}, QStringLiteral("Č."), 3);
        pole(2, 2, 97, kPmUvozovky | opisZarovnani(1), 0, 1, {}, QStringLiteral("Účet"), 20);
        pole(2, 3, 14, opisZarovnani(3), 0, 2, {}, QStringLiteral("Částka"), 12);
        pole(2, 4, 29, kPmKonec | kPmBezOddelovace, 5, 1, QStringLiteral("VS"),
             QStringLiteral("VS"), 0);
        pole(3, 1, 51, kPmKonec | kPmBezOddelovace, 0, 2, {}, QStringLiteral("Položek"), 10);
    }

    CAoSestParam parametry(const QString& rozdeleni, qint32 tisknout = 0)
    {
        return parametryMedia(3, m_medium, tisknout, rozdeleni);
    }

    std::unique_ptr<CBoSestava> vytvor(const CAoSestParam& param)
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuPM(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(250, param), QStringLiteral("CBoSestOpisPM"));
        return tovarna.CreateSestava(250, param);
    }

    static const std::vector<CAoSestPrvek>& prvkyStrany(const CBoSestava& s, int k)
    {
        return s.Definice().GetStrana(std::size_t(k - 1)).Prvky();
    }
};

using prvky::textNa;

TEST_F(CBoSestOpisPMTest, EachFileGetsItsHeaderItemAndTrailerPagesAndNoFileIsWritten)
{
    rozlozeniOpisu();
    triPlatby();
    // Split, at most two orders a file: 1 500 + 22 740 crowns in PLAT01, 310 in PLAT02.
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(QStringLiteral("1\n0\n2\n")));
    ASSERT_NE(dynamic_cast<CBoSestOpisPM*>(s.get()), nullptr);
    // Per file a header, an item and a trailer page.
    ASSERT_EQ(s->PreparePages(1), 6);

    // Page 1: caption on line 1, "STRANA:" at 160 mm and the number ending at 183 mm; the
    // header fields from line 4 with their values at 10 x the widest width (10) = 100.
    const auto& p1 = prvkyStrany(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OTISK PLATEBNÍHO MÉDIA - Úvodní  věta"));
    EXPECT_EQ(textNa(p1, -1, 1600, -50), QStringLiteral("STRANA:"));
    EXPECT_EQ(textNa(p1, -2, 1830, -50), QStringLiteral("1"));
    EXPECT_EQ(textNa(p1, -1, 0, -200), QStringLiteral("Počet"));
    EXPECT_EQ(textNa(p1, -1, 100, -200), QStringLiteral("002"));
    EXPECT_EQ(textNa(p1, -1, 100, -250), QStringLiteral("2424000"));
    // Page 2: the column captions on line 3, the orders from line 4. Columns 30, 200, 120
    // wide with 10 between: the amount ends at 30 + 10 + 200 + 10 + 120 = 370.
    const auto& p2 = prvkyStrany(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 0, -50), QStringLiteral("OTISK PLATEBNÍHO MÉDIA - Běžná   věta"));
    EXPECT_EQ(textNa(p2, -1, 40, -150), QStringLiteral("Účet"));
    EXPECT_EQ(textNa(p2, -2, 370, -150), QStringLiteral("Částka"));
    EXPECT_EQ(textNa(p2, -1, 0, -200), QStringLiteral("01"));
    EXPECT_EQ(textNa(p2, -1, 40, -200), QStringLiteral("19-2000145399"));
    EXPECT_EQ(textNa(p2, -2, 370, -200), QStringLiteral("150000"));
    EXPECT_EQ(textNa(p2, -2, 370, -250), QStringLiteral("2274000"));
    // Page 3: the trailer, the item number after the last one.
    const auto& p3 = prvkyStrany(*s, 3);
    EXPECT_EQ(textNa(p3, -1, 0, -50), QStringLiteral("OTISK PLATEBNÍHO MÉDIA - Sumární věta"));
    EXPECT_EQ(textNa(p3, -1, 100, -200), QStringLiteral("3"));
    // The second file's pages number on.
    EXPECT_EQ(textNa(prvkyStrany(*s, 4), -2, 1830, -50), QStringLiteral("4"));
    EXPECT_EQ(textNa(prvkyStrany(*s, 4), -1, 100, -200), QStringLiteral("001"));
    EXPECT_EQ(textNa(prvkyStrany(*s, 5), -2, 370, -200), QStringLiteral("31000"));

    const QStringList strany = dukaz::PdfStrany(*s, 6);
    const auto obsahuje = [&strany](int n, const char* text) {
        EXPECT_TRUE(strany[n - 1].contains(dukaz::bez(text))) << n << ": " << text << "\n"
                                                              << strany[n - 1].toStdString();
    };
    for (const char* text : {"OTISK PLATEBNÍHO MÉDIA - Úvodní", "Březen 2009 / PLAT01.TXT", "Počet",
                             "002", "Celkem", "2424000"})
        obsahuje(1, text);
    for (const char* text : {"OTISK PLATEBNÍHO MÉDIA - Běžná", "/ PLAT01.TXT", "Účet", "Částka",
                             "19-2000145399", "150000", "2000145399"})
        obsahuje(2, text);
    // A column is 1 mm a declared character: 12 mm hold six Courier digits of 9 points
    // (1.9 mm each, 11.4 mm), not seven (13.3 mm), so the second amount is shortened.
    obsahuje(2, "227...");
    for (const char* text : {"OTISK PLATEBNÍHO MÉDIA - Sumární", "/ PLAT01.TXT", "Položek"})
        obsahuje(3, text);
    for (const char* text : {"/ PLAT02.TXT", "001", "31000"})
        obsahuje(4, text);
    obsahuje(5, "31000");
    obsahuje(6, "/ PLAT02.TXT");
    // The variable symbol column has no width in the transcript.
    EXPECT_FALSE(strany[1].contains(QStringLiteral("VS")));
    EXPECT_FALSE(strany[1].contains(QStringLiteral("12345")));

    // Nothing was written and the medium's file counter stayed.
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(ulozene().soubor_next, 300);
}

// The first file's header and item pages drawn through the print device as the printer gets
// them, from the corner of the body the page header leaves (12 mm from the left, 15 mm from the
// top): every text of the transcript in Courier New bold 9 point, a face of fixed pitch, where
// its line (5 mm a line) and column put it. The file's first page has "STRANA:" and its number
// apart, the item page, opened by the change of section, the two in one text.
TEST_F(CBoSestOpisPMTest, TheHeaderAndItemPagesStandWhereAndInTheFontOfTheirLayout)
{
    rozlozeniOpisu();
    triPlatby();
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(QStringLiteral("1\n0\n2\n")));
    ASSERT_EQ(s->PreparePages(1), 6);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulky[2] = {
        {
            {"OTISK PLATEBNÍHO MÉDIA - Úvodní  věta", 0, -50, L, 9, true, false, kPevny},
            {"STRANA:", 1600, -50, L, 9, true, false, kPevny},
            {"1", 1830, -50, R, 9, true, false, kPevny},
            {"Počet", 0, -200, L, 9, true, false, kPevny},
            {"002", 100, -200, L, 9, true, false, kPevny},
            {"Celkem", 0, -250, L, 9, true, false, kPevny},
            {"2424000", 100, -250, L, 9, true, false, kPevny},
        },
        {
            {"OTISK PLATEBNÍHO MÉDIA - Běžná   věta", 0, -50, L, 9, true, false, kPevny},
            {"STRANA:  2", 1830, -50, R, 9, true, false, kPevny},
            {"Č.", 0, -150, L, 9, true, false, kPevny},
            {"Účet", 40, -150, L, 9, true, false, kPevny},
            {"Částka", 370, -150, R, 9, true, false, kPevny},
            {"01", 0, -200, L, 9, true, false, kPevny},
            {"19-2000145399", 40, -200, L, 9, true, false, kPevny},
            {"150000", 370, -200, R, 9, true, false, kPevny},
        },
    };
    for (int strana = 1; strana <= 2; ++strana) {
        SCOPED_TRACE(strana);
        const QStringList rozdily =
            rozvrzeni_formulare::RozdilyStrany(*s, strana, tabulky[strana - 1], 120, -150);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

TEST_F(CBoSestOpisPMTest, ItemsRunOnToContinuationPagesWithTheCaptionRowAgain)
{
    rozlozeniOpisu();
    for (int i = 1; i <= 48; ++i)
        platba(5000 + i, 100, QStringLiteral("2000145399"), QString::number(i));
    m_platby.FinishPlatby(0, 0);
    struct Pripad
    {
        qint32 tisknout;
        int radku;
        int okraj;
        // Items from line 4 to the last line: 47 portrait, 28 landscape.
        int naPrvni;
    };
    for (const Pripad& c : {Pripad{0, 50, 1830, 47}, Pripad{0x80, 31, 2700, 28}}) {
        SCOPED_TRACE(c.radku);
        const std::unique_ptr<CBoSestava> s = vytvor(parametry(QString(), c.tisknout));
        auto& opis = dynamic_cast<CBoSestOpisPM&>(*s);
        EXPECT_EQ(opis.GetRadkuNaStranu(), c.radku);
        // Header, two item pages, trailer.
        ASSERT_EQ(s->PreparePages(1), 4);
        const auto& p2 = prvkyStrany(*s, 2);
        EXPECT_EQ(textNa(p2, -1, 0, -50 * c.radku),
                  QString::number(c.naPrvni).rightJustified(2, u'0'));
        // The continuation: "STRANA:  3" ends at the right edge, the captions again on
        // line 3, the next item on line 4.
        const auto& p3 = prvkyStrany(*s, 3);
        EXPECT_EQ(textNa(p3, -1, 0, -50), QStringLiteral("OTISK PLATEBNÍHO MÉDIA - Běžná   věta"));
        EXPECT_EQ(textNa(p3, -2, c.okraj, -50), QStringLiteral("STRANA:  3"));
        EXPECT_EQ(textNa(p3, -2, 370, -150), QStringLiteral("Částka"));
        EXPECT_EQ(textNa(p3, -1, 0, -200), QString::number(c.naPrvni + 1));
        EXPECT_EQ(s->Definice().GetStrana(2).m_titul2, QStringLiteral("PLAT01.TXT"));
        // 48 x 100 crowns.
        EXPECT_EQ(textNa(prvkyStrany(*s, 1), -1, 100, -250), QStringLiteral("480000"));
    }
}

TEST_F(CBoSestOpisPMTest, NoOrdersGiveNoPages)
{
    rozlozeniOpisu();
    m_platby.FinishPlatby(0, 0);
    const std::unique_ptr<CBoSestava> s = vytvor(parametry(QString()));
    EXPECT_EQ(s->PreparePages(1), 0);
    EXPECT_TRUE(soubory().isEmpty());
}

} // namespace
