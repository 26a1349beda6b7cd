// The printed transcript of an accounting medium, from the batch the accounting source wrote
// for the computed month (UcetniMediumTest: seven postings by turnover) laid out by the
// medium's own writer, read back from the page elements and the PDF.

#include "export/text/CBoSestOpisUM.h"

#include "UcetniMediumTest.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PdfStrany.h"
#include "reports/PrvkyStrany.h"
#include "support/RozvrzeniFormulare.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using prvky::textNa;

class CBoSestOpisUMTest : public UcetniMediumTest
{
protected:
    std::unique_ptr<CBoSestava> vytvor(qint32 tisknout = 0)
    {
        CAoSestParam param = parametry();
        param.tisknout = tisknout;
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyOpisuUM(tovarna, &m_sestavy, m_slozka.path());
        EXPECT_EQ(tovarna.VyberTridu(17000, param), QStringLiteral("CBoSestOpisUM"));
        return tovarna.CreateSestava(17000, param);
    }

    // The transcript of the batch of a run of the two employees' postings by turnover.
    std::unique_ptr<CBoSestava> vytvorZBehu()
    {
        const quint16 kod = souborovyMedium(2, 2);
        rozlozeniObratu();
        dvaZamestnanci();
        spustitUcetni(kod);
        return vytvor();
    }

    static const std::vector<CAoSestPrvek>& prvkyStrany(const CBoSestava& s, int k)
    {
        return s.Definice().GetStrana(std::size_t(k - 1)).Prvky();
    }
};

TEST_F(CBoSestOpisUMTest, TheHeaderFieldsComeFirstAndThePostingsFollowOnTheirOwnPage)
{
    const std::unique_ptr<CBoSestava> s = vytvorZBehu();
    ASSERT_NE(dynamic_cast<CBoSestOpisUM*>(s.get()), nullptr);
    ASSERT_EQ(s->PreparePages(1), 2);

    // Page 1: the caption on line 1, the header fields from line 3 with their values at
    // 10 x the widest header width (12) = 120; the hidden record number is left out.
    const auto& p1 = prvkyStrany(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 0, -50), QStringLiteral("OTISK ÚČETNÍHO MÉDIA - Úvodní věta"));
    EXPECT_EQ(textNa(p1, -2, 1830, -50), QStringLiteral("STRANA:  1"));
    EXPECT_EQ(textNa(p1, -1, 0, -150), QStringLiteral("Druh"));
    EXPECT_EQ(textNa(p1, -1, 120, -150), QStringLiteral("MZDY"));
    EXPECT_EQ(textNa(p1, -1, 0, -200), QStringLiteral("Období"));
    EXPECT_EQ(textNa(p1, -1, 120, -200), QStringLiteral("31.03.2010"));

    // Page 2: the column captions on line 3, the postings from line 4. Columns 40, 60, 80,
    // 80 and 160 wide with 10 between: left at 0 and 50, centred on 120 + 40 = 160 and
    // 210 + 40 = 250, the amount ending at 300 + 160 = 460.
    const auto& p2 = prvkyStrany(*s, 2);
    EXPECT_EQ(textNa(p2, -1, 0, -50), QStringLiteral("OTISK ÚČETNÍHO MÉDIA - Běžná věta"));
    EXPECT_EQ(textNa(p2, -2, 1830, -50), QStringLiteral("STRANA:  2"));
    EXPECT_EQ(textNa(p2, -1, 0, -150), QStringLiteral("Věta"));
    EXPECT_EQ(textNa(p2, -1, 50, -150), QStringLiteral("Doklad"));
    EXPECT_EQ(textNa(p2, -3, 160, -150), QStringLiteral("MD"));
    EXPECT_EQ(textNa(p2, -3, 250, -150), QStringLiteral("Dal"));
    EXPECT_EQ(textNa(p2, -2, 460, -150), QStringLiteral("Částka"));
    EXPECT_EQ(textNa(p2, -1, 0, -200), QStringLiteral("2"));
    EXPECT_EQ(textNa(p2, -1, 50, -200), QStringLiteral("1"));
    EXPECT_EQ(textNa(p2, -3, 160, -200), QStringLiteral("331"));
    EXPECT_EQ(textNa(p2, -3, 250, -200), QStringLiteral("221"));
    EXPECT_EQ(textNa(p2, -2, 460, -200), QStringLiteral("38590,00"));
    // The seventh posting on line 10: 524 to 336, 4 500.
    EXPECT_EQ(textNa(p2, -1, 0, -500), QStringLiteral("8"));
    EXPECT_EQ(textNa(p2, -3, 160, -500), QStringLiteral("524"));
    EXPECT_EQ(textNa(p2, -2, 460, -500), QStringLiteral("4500,00"));

    const QStringList strany = dukaz::PdfStrany(*s, 2);
    for (const char* text : {"OTISK UCETNIHO MEDIA - Uvodni veta", "MZDY", "31.03.2010"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text;
    // 16 mm hold the eight characters of 38590,00 (1.9 mm each, 15.2 mm).
    for (const char* text : {"OTISK UCETNIHO MEDIA - Bezna veta", "Castka", "331", "524",
                             "38590,00", "50000,00", "4500,00"})
        EXPECT_TRUE(strany[1].contains(QString::fromUtf8(text))) << text;
    // The transcript writes no file.
    EXPECT_TRUE(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Both pages drawn through the print device as the printer gets them, from the corner of the
// body the page header leaves (12 mm from the left, 15 mm from the top): every text of the
// transcript in Courier New bold 9 point, a face of fixed pitch, where its line (5 mm a line)
// and column put it.
TEST_F(CBoSestOpisUMTest, BothPagesStandWhereAndInTheFontOfTheirLayout)
{
    const std::unique_ptr<CBoSestava> s = vytvorZBehu();
    ASSERT_EQ(s->PreparePages(1), 2);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulky[2] = {
        {
            {"OTISK ÚČETNÍHO MÉDIA - Úvodní věta", 0, -50, L, 9, true, false, kPevny},
            {"STRANA:  1", 1830, -50, R, 9, true, false, kPevny},
            {"Druh", 0, -150, L, 9, true, false, kPevny},
            {"MZDY", 120, -150, L, 9, true, false, kPevny},
            {"Období", 0, -200, L, 9, true, false, kPevny},
            {"31.03.2010", 120, -200, L, 9, true, false, kPevny},
        },
        {
            {"OTISK ÚČETNÍHO MÉDIA - Běžná věta", 0, -50, L, 9, true, false, kPevny},
            {"STRANA:  2", 1830, -50, R, 9, true, false, kPevny},
            {"Věta", 0, -150, L, 9, true, false, kPevny},
            {"Doklad", 50, -150, L, 9, true, false, kPevny},
            {"MD", 160, -150, C, 9, true, false, kPevny},
            {"Dal", 250, -150, C, 9, true, false, kPevny},
            {"Částka", 460, -150, R, 9, true, false, kPevny},
            {"331", 160, -200, C, 9, true, false, kPevny},
            {"221", 250, -200, C, 9, true, false, kPevny},
            {"38590,00", 460, -200, R, 9, true, false, kPevny},
        },
    };
    for (int strana = 1; strana <= 2; ++strana) {
        SCOPED_TRACE(strana);
        const QStringList rozdily =
            rozvrzeni_formulare::RozdilyStrany(*s, strana, tabulky[strana - 1], 120, -150);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

TEST_F(CBoSestOpisUMTest, PostingsRunOnToPagesWithoutACaptionRow)
{
    // Lines per page 50 (portrait) and 31 (landscape, the number ending at 2700): the item
    // pages hold lines 3 to the last, the first under the column captions.
    struct Pripad
    {
        qint32 tisknout;
        int radku;
        int okraj;
    };
    souborovyMedium(2, 2);
    for (const Pripad& c : {Pripad{0, 50, 1830}, Pripad{0x80, 31, 2700}}) {
        SCOPED_TRACE(c.radku);
        const std::unique_ptr<CBoSestava> s = vytvor(c.tisknout);
        auto& opis = dynamic_cast<CBoSestOpisUM&>(*s);
        EXPECT_EQ(opis.GetRadkuNaStranu(), c.radku);
        // The writer's protocol: the columns, then 100 rows numbered 1 to 100.
        QStringList radky{QStringLiteral("2\nČíslo\n"), QStringLiteral("2\n6\n"),
                          QStringLiteral("2\n1\n")};
        for (int i = 1; i <= 100; ++i)
            radky << QStringLiteral("2\n%1\n").arg(i);
        // Page 1: caption row and c.radku - 3 rows; then c.radku - 2 rows a page.
        const int prvni = c.radku - 3;
        const int dalsi = c.radku - 2;
        const int stran = 1 + (100 - prvni + dalsi - 1) / dalsi;
        ASSERT_EQ(opis.BuildPages(radky, 0), stran);
        const auto& p1 = prvkyStrany(*s, 1);
        EXPECT_EQ(textNa(p1, -1, 0, -150), QStringLiteral("Číslo"));
        EXPECT_EQ(textNa(p1, -1, 0, -200), QStringLiteral("1"));
        EXPECT_EQ(textNa(p1, -1, 0, -50 * c.radku), QString::number(prvni));
        const auto& p2 = prvkyStrany(*s, 2);
        EXPECT_EQ(textNa(p2, -1, 0, -50), QStringLiteral("OTISK ÚČETNÍHO MÉDIA - Běžná věta"));
        EXPECT_EQ(textNa(p2, -2, c.okraj, -50), QStringLiteral("STRANA:  2"));
        EXPECT_TRUE(textNa(p2, -1, 0, -100).isEmpty());
        EXPECT_EQ(textNa(p2, -1, 0, -150), QString::number(prvni + 1));
        EXPECT_EQ(textNa(p2, -1, 0, -50 * c.radku), QString::number(prvni + dalsi));
        EXPECT_EQ(s->Definice().GetStrana(1).m_portrait, 1);
    }
}

TEST_F(CBoSestOpisUMTest, AHeaderFieldWithoutWidthLeavesAnEmptyLineAndNoPostingsGiveNoPages)
{
    souborovyMedium(2, 2);
    rozlozeniObratu();
    const std::unique_ptr<CBoSestava> s = vytvor();
    EXPECT_EQ(s->PreparePages(1), 0);

    auto& opis = dynamic_cast<CBoSestOpisUM&>(*s);
    ASSERT_EQ(opis.BuildPages({QStringLiteral("1\nA\n1\n5\n"), QStringLiteral("1\nB\n2\n0\n"),
                               QStringLiteral("1\nC\n3\n-1\n"), QStringLiteral("1\nD\n4\n5\n")},
                              5),
              1);
    const auto& p1 = prvkyStrany(*s, 1);
    EXPECT_EQ(textNa(p1, -1, 50, -150), QStringLiteral("1"));
    EXPECT_TRUE(textNa(p1, -1, 0, -200).isEmpty());
    EXPECT_TRUE(textNa(p1, -1, 0, -250).isEmpty());
    EXPECT_EQ(textNa(p1, -1, 0, -300), QStringLiteral("D"));
}

} // namespace
