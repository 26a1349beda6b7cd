#include "reports/FormDrawing.h"

#include "reports/CAoSestStrana.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct Tick
{
    int x;
    int height;
    int style;
};

std::vector<Tick> ticksOf(const CAoSestStrana& page, int left, int bottom)
{
    std::vector<Tick> ticks;
    for (const CAoSestPrvek& p : page.Prvky()) {
        if (p.Kind() != -4)
            continue;
        EXPECT_EQ(p.A(), 0);
        EXPECT_EQ(p.Y() - p.B(), bottom);
        ticks.push_back({p.X() - left, p.B(), p.Text().toInt()});
    }
    return ticks;
}

bool operator==(const Tick& a, const Tick& b)
{
    return a.x == b.x && a.height == b.height && a.style == b.style;
}

void PrintTo(const Tick& t, std::ostream* os)
{
    *os << "(x " << t.x << ", height " << t.height << ", style " << t.style << ")";
}

TEST(FormDrawingTest, CombTicksStopHalfAStepBeforeTheRightEdge)
{
    struct Case
    {
        int width;
        int firstX;
        int step;
        std::vector<Tick> ticks;
    };
    // Heights alternate 20, 10; the first tick takes font A's style (3), the rest font B's (1).
    const Case cases[] = {
        // Step 0 is the first tick x: 40, 80, 120, 160; none at 200 (the right edge).
        {200, 40, 0, {{40, 20, 3}, {80, 10, 1}, {120, 20, 1}, {160, 10, 1}}},
        // 170 - 160 = 10 is less than half a step (20): no tick at 160.
        {170, 40, 40, {{40, 20, 3}, {80, 10, 1}, {120, 20, 1}}},
        // 180 - 160 = 20 is exactly half a step: drawn.
        {180, 40, 40, {{40, 20, 3}, {80, 10, 1}, {120, 20, 1}, {160, 10, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        CAoSestStrana page;
        SestRect rect;
        SetSestRect(rect, 100, -200, 100 + c.width, -260);
        DrawSestCell(page, rect, -1, 5, -10, QStringLiteral("12"), 10, {20, 10, c.firstX, c.step},
                     1, 3, 1, false);
        EXPECT_EQ(ticksOf(page, 100, -260), c.ticks);
        ASSERT_EQ(page.CountPrvky(-10), 1);
        EXPECT_EQ(page.Prvky().front().A(), c.width);
        EXPECT_EQ(page.Prvky().front().B(), 60);
    }
}

TEST(FormDrawingTest, CellWithoutFrameOrKnownKindAddsNeither)
{
    CAoSestStrana page;
    const SestRect rect{0, 0, 300, -50};
    DrawSestCell(page, rect, -9, 0, 0, QStringLiteral("x"), 0, {}, 0, 0, 0, false);
    EXPECT_TRUE(page.Prvky().empty());

    // Centred text sits at half the width plus dx, relative to the top-left corner; with the
    // full-width flag it is limited to the cell's width.
    DrawSestCell(page, rect, -3, 10, -15, QStringLiteral("x"), 266, {}, 0, 0, 0, true);
    ASSERT_EQ(page.Prvky().size(), 2u);
    EXPECT_EQ(page.GetFont(), 266);
    const CAoSestPrvek& text = page.Prvky().back();
    EXPECT_EQ(text.Kind(), -3);
    EXPECT_EQ(text.X(), 160);
    EXPECT_EQ(text.Y(), -15);
    EXPECT_EQ(text.A(), 300);
}

TEST(FormDrawingTest, TextInRectIsCentredVerticallyForTheFontSize)
{
    // 10 pt: h = 10 x 35 / 10 = 35; a cell 50 high gives -(50 - 35) / 2 = -7 (truncated),
    // one 30 high gives 0.
    struct Case
    {
        int height;
        int yo;
    };
    for (const Case c : {Case{50, -7}, Case{30, 0}}) {
        CAoSestStrana page;
        DrawTextInRect(page, {100, -100, 400, -100 - c.height}, -1, 5, QStringLiteral("abc"), 10, 0,
                       0, 0, 0);
        ASSERT_EQ(page.Prvky().size(), 2u);
        const CAoSestPrvek& text = page.Prvky().back();
        EXPECT_EQ(text.X(), 105);
        EXPECT_EQ(text.Y(), -100 + c.yo);
        // Width limit |right - left - dx| = 295.
        EXPECT_EQ(text.A(), 295);
    }
}

TEST(FormDrawingTest, TextInBoxesDrawsOneCharacterPerBox)
{
    // (150 - 35) / 35 + 1 = 4 boxes from left + dx = 105, each 35 wide.
    CAoSestStrana page;
    DrawTextInRect(page, {100, -100, 250, -140}, -1, 5, QStringLiteral("123456"), 0, 35, 35, 0, 0);
    ASSERT_EQ(page.Prvky().size(), 4u);
    const int expectedX[] = {105, 140, 175, 210};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page.Prvky()[i].X(), expectedX[i]);
        EXPECT_EQ(page.Prvky()[i].Text(), QString::number(i + 1));
    }
}

TEST(FormDrawingTest, StredOdsazeniCentresALineOfTwoPointEightMillimetres)
{
    EXPECT_EQ(GetStredOdsazeni({0, 0, 100, -20}), 0);
    EXPECT_EQ(GetStredOdsazeni({0, 0, 100, -28}), 0);
    // (40 - 28) / 2 = 6.
    EXPECT_EQ(GetStredOdsazeni({0, 0, 100, -40}), -6);
    // (45 - 28) / 2 = 8.5, truncated to 8; a rectangle given bottom over top is the same.
    EXPECT_EQ(GetStredOdsazeni({0, -45, 100, 0}), -8);
}

} // namespace

namespace {

TEST(FormDrawingTest, DottedFieldPlacesItsTextByKind)
{
    CAoSestStrana page;
    // Field at origin (100, -500) + (20, -40), 300 wide, 40 high: rectangle (120, -500) to
    // (420, -540); dotted line (style 1001) along the bottom edge.
    const SestRect pole =
        DrawPole(page, QPoint(100, -500), 20, -40, 300, 40, -1, QStringLiteral("Novák"), 8, 0, 0);
    EXPECT_EQ(pole.left, 120);
    EXPECT_EQ(pole.top, -500);
    EXPECT_EQ(pole.right, 420);
    EXPECT_EQ(pole.bottom, -540);
    const auto& p = page.Prvky();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Kind(), -4);
    EXPECT_EQ(p[0].Text(), QStringLiteral("1001"));
    EXPECT_EQ(p[0].Y(), -540);
    EXPECT_EQ(p[0].A(), 300);
    // Left text at dy = -height, i.e. on the bottom edge.
    EXPECT_EQ(p[2].Kind(), -1);
    EXPECT_EQ(p[2].Y(), -540);

    // Right-aligned texts are centred instead: (40 - 28) / 2 = 6 below the top.
    CAoSestStrana vpravo;
    DrawPole(vpravo, QPoint(0, 0), 0, -40, 300, 40, -2, QStringLiteral("12"), 0, 0, 0);
    EXPECT_EQ(vpravo.Prvky().back().Y(), -6);
}

TEST(FormDrawingTest, TokensInBoxesStopAtTheLastLineBreak)
{
    // Three tokens, each ended by "\n", in 4 boxes of 35: three texts at 105, 140, 175.
    CAoSestStrana page;
    DrawTextListInRect(page, {100, -100, 250, -140}, -3, 5, QStringLiteral("10\n20\n30\n"), 0, 35,
                       35);
    ASSERT_EQ(page.CountPrvky(-3), 3);
    EXPECT_EQ(page.Prvky()[1].Text(), QStringLiteral("20"));
    // Centred in its box: 140 + 35 / 2 = 157.
    EXPECT_EQ(page.Prvky()[1].X(), 157);
}

TEST(FormDrawingTest, TitleBandsAndTitledFields)
{
    CAoSestStrana page;
    DrawTitleBands(page, {0, 0, 400, -200}, QStringLiteral("123"), QStringLiteral("Rok"), 60);
    // Upper band: frame (0, 0) 400 x 60 style 2, title centred at 200, dy -15, font 266.
    // Lower band: caption (font 266) then frame (0, -140) 400 x 60 and value with font 262.
    std::vector<int> kinds;
    for (const auto& p : page.Prvky())
        kinds.push_back(p.Kind());
    EXPECT_EQ(kinds, (std::vector<int>{-10, -5, -3, -5, -3, -10, -5, -3}));
    EXPECT_EQ(page.Prvky()[0].B(), 60);
    EXPECT_EQ(page.Prvky()[2].X(), 200);
    EXPECT_EQ(page.Prvky()[5].Y(), -140);
    EXPECT_EQ(page.Prvky()[7].Text(), QStringLiteral("123"));
    EXPECT_EQ(page.Prvky()[7].Y(), -140 + 23);
    EXPECT_EQ(page.GetFont(), 262);

    CAoSestStrana pole;
    DrawTitledField(pole, {50, -50, 450, -250}, 40, QStringLiteral("Zaměstnanec"), 265, 1, 0);
    ASSERT_EQ(pole.Prvky().size(), 4u);
    EXPECT_EQ(pole.Prvky()[1].Text(), QStringLiteral("1\n0"));
    EXPECT_EQ(pole.Prvky()[2].Kind(), -6);
    EXPECT_EQ(pole.Prvky()[3].Kind(), -14);
    EXPECT_EQ(pole.Prvky()[3].X(), 60);
}

TEST(FormDrawingTest, TextLinesStepDownFromTheOrigin)
{
    CAoSestStrana page;
    DrawTextLinesLeft(page, QPoint(100, -200), QStringLiteral("a\nb\nc"), 8, -10, 35);
    ASSERT_EQ(page.CountPrvky(-1), 3);
    // Line i at -200 + (-10 - 35 i).
    EXPECT_EQ(page.Prvky()[1].Y(), -210);
    EXPECT_EQ(page.Prvky()[3].Y(), -280);
    EXPECT_EQ(page.Prvky()[3].X(), 100);
}

} // namespace

TEST(FormDrawingTest, RectangleByWidthAndHeightAndItsOffsetCopy)
{
    // A box at (1670, -3000) of 140 x 60 extends right to 1810 and down to -3060.
    SestRect box;
    const SestRect wh = SetSestRectWH(box, 1670, -3000, 140, 60);
    EXPECT_EQ(wh.left, 1670);
    EXPECT_EQ(wh.top, -3000);
    EXPECT_EQ(wh.right, 1810);
    EXPECT_EQ(wh.bottom, -3060);

    // Moved 50 to the left and widened by 100: left 1620, width 240; the source stays.
    SestRect caption;
    const SestRect moved = OffsetSestRect(box, caption, -50, 0, 100, 0);
    EXPECT_EQ(caption.left, 1620);
    EXPECT_EQ(caption.right - caption.left, 240);
    EXPECT_EQ(caption.top, -3000);
    EXPECT_EQ(caption.bottom, -3060);
    EXPECT_EQ(moved.right, caption.right);
    EXPECT_EQ(box.left, 1670);

    // Moved 20 down, and the bottom edge then 30 further down: top -3020, bottom -3110.
    OffsetSestRect(box, caption, 0, -20, 0, -30);
    EXPECT_EQ(caption.top, -3020);
    EXPECT_EQ(caption.bottom, -3110);
    EXPECT_EQ(caption.right, 1810);
}
