#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The elements of a page as "kind x y text" (font elements as "-5 flags").
QStringList prvky(const CAoSestStrana& page)
{
    QStringList vysledek;
    for (const CAoSestPrvek& p : page.Prvky()) {
        if (p.Kind() == -5)
            vysledek << QStringLiteral("-5 %1").arg(p.X());
        else
            vysledek
                << QStringLiteral("%1 %2 %3 %4").arg(p.Kind()).arg(p.X()).arg(p.Y()).arg(p.Text());
    }
    return vysledek;
}

// The packed pair of style fonts as the page keeps them for a styled text.
int styly(int prvni, int druhy)
{
    CAoSestStrana page;
    page.TextStyled(0, 0, QStringLiteral("x"), prvni, druhy, 0);
    return page.Prvky().front().B();
}

} // namespace

TEST(FormDrawingPoleTest, AmountFieldsPlaceTitlePrefixValueAndCrowns)
{
    // Field at (100, -500) + (20, -40), 300 wide and 40 high: left 120, bottom -540, right
    // 420. Title on the line (dy -40 from the top -500); the values 3.5 mm above the line, at
    // -505: prefix at 100 + 150, value 50 further, "Kč" 20 behind the right edge.
    CAoSestStrana kc;
    const SestRect pole =
        DrawPoleKc(kc, QPoint(100, -500), 20, -40, 300, 40, -1, 150, QStringLiteral("á"),
                   QStringLiteral("1 234\n56"), QStringLiteral("Hrubá mzda"), 8, 0, 0);
    EXPECT_EQ(pole.right, 420);
    EXPECT_EQ(prvky(kc),
              (QStringList{"-4 120 -540 1001", "-1 120 -540 Hrubá mzda", "-5 8", "-1 250 -505 á",
                           "-1 300 -505 1 234", "-1 300 -540 56", "-1 440 -505 Kč"}));

    CAoSestStrana popis;
    DrawPolePopis(popis, QPoint(100, -500), 20, -40, 300, 40, -1, 150, QString(),
                  QStringLiteral("12"), QStringLiteral("Dny"), 8, 0, 0);
    EXPECT_EQ(prvky(popis),
              (QStringList{"-4 120 -540 1001", "-1 120 -540 Dny", "-5 8", "-1 300 -505 12"}));

    // Styled kinds style the title and the value with fonts A and B.
    CAoSestStrana styl;
    DrawPoleKc(styl, QPoint(0, 0), 0, -40, 300, 40, -17, 100, QString(), QStringLiteral("@5"),
               QStringLiteral("#Titul"), 8, 265, 264);
    ASSERT_EQ(styl.CountPrvky(-17), 2);
    EXPECT_EQ(styl.Prvky()[1].B(), styly(265, 264));
    EXPECT_EQ(prvky(styl)[3], QStringLiteral("-17 150 -5 @5"));
}

TEST(FormDrawingPoleTest, StyledFieldPlacesItsValueByTheValueKind)
{
    struct Pripad
    {
        int kind;
        QStringList hodnoty;
    };
    // Value at (0 + 60, -40 + 10 + 35 = 5); centred and right kinds print left-aligned lines;
    // other kinds print no value.
    const Pripad pripady[] = {
        {-17, {"-17 60 5 a\nb"}},
        {-18, {"-18 60 5 a\nb"}},
        {-3, {"-1 60 5 a", "-1 60 -30 b"}},
        {-1, {"-1 60 5 a", "-1 60 -30 b"}},
        {-9, {}},
    };
    for (const Pripad& pripad : pripady) {
        CAoSestStrana page;
        DrawPoleStyled(page, QPoint(0, 0), 0, -40, 300, 40, -1, 15, QStringLiteral("Titul"), 7, 0,
                       0, SestPoleHodnota{pripad.kind, 60, 10, QStringLiteral("a\nb"), 9, 1, 2});
        const QStringList ocekavano =
            QStringList{"-4 0 -40 1001", "-5 7", "-1 15 -40 Titul", "-5 9"} + pripad.hodnoty;
        EXPECT_EQ(prvky(page), ocekavano) << pripad.kind;
    }
}

TEST(FormDrawingPoleTest, DoubleFieldPlacesItsTextsFromBothEdges)
{
    // Line at -40 from 50 to 350; the first text from the origin (0 + 10), the second from the
    // right edge (350 + 30), both 5 above the line.
    CAoSestStrana page;
    DrawPoleDvojite(page, QPoint(0, 0), 50, -40, 300, 40, 5, {-1, 10, QStringLiteral("Praha")},
                    {-1, 30, QStringLiteral("dne 1.2.")}, 8, 0, 0);
    EXPECT_EQ(prvky(page), (QStringList{"-4 50 -40 1001", "-5 8", "-1 10 -35 Praha", "-5 8",
                                        "-1 380 -35 dne 1.2."}));
    // Without a first text only the second is drawn.
    CAoSestStrana druhy;
    DrawPoleDvojite(druhy, QPoint(0, 0), 50, -40, 300, 40, 5, {-1, 10, QString()},
                    {-17, 30, QStringLiteral("x")}, 8, 1, 2);
    EXPECT_EQ(prvky(druhy), (QStringList{"-4 50 -40 1001", "-5 8", "-17 380 -35 x"}));
}

TEST(FormDrawingPoleTest, TextsFromTheStringTableAndStyledTexts)
{
    CAoSestStrana res;
    DrawTextLinesCenteredRes(res, QPoint(100, -100), QSize(200, 0), 5832, 8, -10, 35);
    // A string the table lacks draws nothing, not even the font.
    DrawTextLinesLeftRes(res, QPoint(0, 0), 1, 8, 0, 35);
    DrawTextInRectRes(res, {0, 0, 300, -40}, -1, 10, 5747, 0, 0, 0);
    // Centred at 100 + 200 / 2; the text of the rectangle at 0 + 10, centred vertically for
    // the page's 8 pt font: 8 x 35 / 10 = 28 high in 40, (40 - 28) / 2 = 6 below the top.
    ASSERT_EQ(res.Prvky().size(), 3u);
    EXPECT_EQ(prvky(res)[1], QStringLiteral("-3 200 -110 Útvary"));
    EXPECT_EQ(prvky(res)[2], QStringLiteral("-1 10 -6 Divize"));

    CAoSestStrana styl;
    DrawStyledTextAt(styl, QPoint(100, -100), 5, -5, QStringLiteral("@a#b"), 0, 264, 500);
    DrawStyledTextRight2At(styl, QPoint(100, -100), 5, -5, QStringLiteral("@a#b"), 9, 264, 265,
                           500);
    DrawTextPiecesAt(styl, QPoint(100, -100), 5, -5, QStringLiteral("a|b"), 0, 264, 400);
    DrawTextBlockAt(styl, QPoint(100, -100), QSize(300, 90), QStringLiteral("blok"), 7);
    EXPECT_EQ(prvky(styl), (QStringList{"-17 105 -105 @a#b", "-5 9", "-18 105 -105 @a#b",
                                        "-16 105 -105 a|b", "-5 7", "-9 100 -100 blok"}));
    EXPECT_EQ(styl.Prvky()[0].B(), styly(264, 264));
    EXPECT_EQ(styl.Prvky()[0].A(), 500);
    EXPECT_EQ(styl.Prvky()[2].B(), styly(264, 265));
    EXPECT_EQ(styl.Prvky()[3].B(), 264);
    EXPECT_EQ(styl.Prvky()[5].A(), 300);
    EXPECT_EQ(styl.Prvky()[5].B(), 90);
}
