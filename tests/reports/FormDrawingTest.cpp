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
