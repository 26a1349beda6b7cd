/*
 * Renders the combo to an image and finds how far right text is drawn, so the tests can see tab
 * stops move a column without knowing its exact position. A second test checks that an editable
 * combo refuses tab stops.
 */
#include "ui/CUiTabCombo.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The rightmost column of the shown item where text is drawn (darker than the background).
int RightmostInk(CUiTabCombo& combo)
{
    // The pixel at x = 5, halfway down, stands for the background. A pixel counts as ink when it
    // is over 60 grey levels darker; -1 means none was found.
    const QImage image = combo.grab().toImage();
    const QRgb background = image.pixel(5, image.height() / 2);
    int rightmost = -1;
    for (int x = 0; x < image.width() - 30; ++x) { // leave out the arrow
        for (int y = 2; y < image.height() - 2; ++y) {
            if (qGray(image.pixel(x, y)) + 60 < qGray(background))
                rightmost = x;
        }
    }
    return rightmost;
}

} // namespace

TEST(CUiTabComboTest, TabStopsMoveTheColumnsOfTheShownItem)
{
    CUiTabCombo combo;
    combo.resize(420, combo.sizeHint().height());
    combo.addItem(QStringLiteral("a\tb"));
    combo.setCurrentIndex(0);

    EXPECT_TRUE(combo.SetTabStops({8}));
    const int nearStop = RightmostInk(combo);
    EXPECT_TRUE(combo.SetTabStops({120, 200}));
    const int farStop = RightmostInk(combo);
    // Rules out the -1 of an empty picture, which would make the difference below meaningless.
    ASSERT_GT(nearStop, 0);
    const int unit = combo.fontMetrics().averageCharWidth();
    EXPECT_GT(farStop - nearStop, unit * 20);
}

TEST(CUiTabComboTest, EditableComboCannotTakeTabStops)
{
    CUiTabCombo combo;
    combo.setEditable(true);
    EXPECT_FALSE(combo.SetTabStops({}));
}
