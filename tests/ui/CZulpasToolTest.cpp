/*
 * Checks a toolbar whose buttons are set by position, each with a command, a style, an image index
 * and a caption string. The images are attached before the buttons, and lookups by position then
 * show what every slot holds. Presses come back through the Command signal, gathered in a vector.
 */
#include "ui/CZulpasTool.h"

#include "ui/ImageList.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ZulpasToolTest, ButtonsCarryTheirCommandsAndCaptions)
{
    CZulpasTool tool;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    SetImageList(&tool, {QIcon(), QIcon(red)});
    std::vector<int> commands;
    QObject::connect(&tool, &CZulpasTool::Command, [&commands](int id) { commands.push_back(id); });

    // Image 1 is the red icon; image 0 is an empty one, so the icon check below passes only if the
    // index is honoured.
    tool.SetButton(0, 44247, CZulpasTool::kButton, 1, 5155, true);
    tool.SetButton(2, 44473, CZulpasTool::kDropDown, 0, 0, false);
    ASSERT_EQ(tool.GetButtonCount(), 3);
    EXPECT_EQ(tool.GetItemID(0), 44247);
    // The gap before a later button is a separator.
    EXPECT_EQ(tool.GetItemID(1), 0);
    EXPECT_TRUE(tool.GetButtonAction(1)->isSeparator());
    EXPECT_EQ(tool.GetButtonAction(0)->text(), QStringLiteral("Přepočet všech pracovníků"));
    EXPECT_FALSE(tool.GetButtonAction(0)->icon().isNull());
    auto* first = qobject_cast<QToolButton*>(tool.widgetForAction(tool.GetButtonAction(0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_NE(tool.GetButtonMenu(2), nullptr);
    EXPECT_EQ(tool.GetButtonMenu(0), nullptr);

    // Position 1 is the separator, so three presses give just two commands.
    tool.PressButton(0);
    tool.PressButton(1);
    tool.PressButton(2);
    EXPECT_EQ(commands, (std::vector<int>{44247, 44473}));

    // Setting a button again replaces it in place.
    tool.SetButton(0, 44020, CZulpasTool::kSeparator, -1, 0, false);
    EXPECT_EQ(tool.GetButtonCount(), 3);
    EXPECT_EQ(tool.GetItemID(0), 0);
    EXPECT_EQ(tool.GetItemID(2), 44473);
}

} // namespace
