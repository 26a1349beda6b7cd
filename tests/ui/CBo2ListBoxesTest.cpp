/*
 * Exercises a pair of list widgets between which keyed entries are moved, checking the shown
 * texts, the two underlying sets and the reported differences. The fixture fills both sets through
 * their references and calls Refresh to draw them; each test then selects rows, moves them by a
 * method or a command id, and reads back what changed. Differences are measured against a snapshot
 * of the chosen set taken at a move, so entries that end up where they started are not reported.
 */
#include "ui/CBo2ListBoxes.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The report access page: users 3, 5 and 8 may not see the report, 1 and 2 may.
class CBo2ListBoxesTest : public ::testing::Test
{
protected:
    CBo2ListBoxesTest() : boxes(&chosen, &available)
    {
        for (QListWidget* list : {&chosen, &available}) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            // Sorting makes row order depend on the text, not on the key: key 8, Asistent, is
            // shown before key 3, Mzdy.
            list->setSortingEnabled(true);
        }
        boxes.GetVybrane() = {{1, "Admin"}, {2, "Účetní"}};
        boxes.GetDostupne() = {{3, "Mzdy"}, {5, "Personalista"}, {8, "Asistent"}};
        // Filling the sets does not draw anything by itself, so the widgets need this call before
        // a test can select a row.
        boxes.Refresh();
    }

    void Select(QListWidget& list, const QString& text)
    {
        // The text must be shown in the list, since first() may not be called on an empty result.
        list.findItems(text, Qt::MatchExactly).first()->setSelected(true);
    }

    static QStringList Texts(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts.append(list.item(row)->text());
        return texts;
    }

    std::vector<qint32> Added() const
    {
        std::vector<qint32> keys;
        boxes.GetAdded(keys);
        return keys;
    }

    std::vector<qint32> Removed() const
    {
        std::vector<qint32> keys;
        boxes.GetRemoved(keys);
        return keys;
    }

    // Both widgets are declared before boxes, so they exist when their addresses are passed to it
    // and are destroyed after it.
    QListWidget chosen;
    QListWidget available;
    CBo2ListBoxes boxes;
};

} // namespace

TEST_F(CBo2ListBoxesTest, RefreshShowsBothSetsSortedByText)
{
    EXPECT_EQ(Texts(chosen), (QStringList{"Admin", "Účetní"}));
    EXPECT_EQ(Texts(available), (QStringList{"Asistent", "Mzdy", "Personalista"}));
    // Each row carries its key as user data, which ties the sorted row back to its entry: row 0 is
    // key 8.
    EXPECT_EQ(available.item(0)->data(Qt::UserRole).toUInt(), 8u);
}

TEST_F(CBo2ListBoxesTest, UnusedButtonsGiveNoDifferences)
{
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(Removed().empty());
}

TEST_F(CBo2ListBoxesTest, MovingSelectedItemsBothWays)
{
    Select(available, "Personalista");
    Select(available, "Asistent");
    EXPECT_TRUE(boxes.OnCommand(CBo2ListBoxes::kCmdMoveSelectedToChosen));
    EXPECT_EQ(Texts(chosen), (QStringList{"Admin", "Asistent", "Personalista", "Účetní"}));
    EXPECT_EQ(Texts(available), QStringList{"Mzdy"});
    // Keys come back in ascending order, although Asistent (8) stands above Personalista (5) in
    // the list.
    EXPECT_EQ(Added(), (std::vector<qint32>{5, 8}));
    EXPECT_TRUE(Removed().empty());

    Select(chosen, "Admin");
    boxes.MoveSelectedToAvailable();
    // A second move does not restart the measuring: 5 and 8 are still reported as added beside the
    // newly removed 1.
    EXPECT_EQ(Added(), (std::vector<qint32>{5, 8}));
    EXPECT_EQ(Removed(), std::vector<qint32>{1});
    EXPECT_FALSE(boxes.OnCommand(1));
}

TEST_F(CBo2ListBoxesTest, MovingBackAndForthCancelsOut)
{
    Select(available, "Personalista");
    boxes.MoveSelectedToChosen();
    Select(chosen, "Personalista");
    boxes.MoveSelectedToAvailable();
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(Removed().empty());

    boxes.MoveAllToChosen();
    EXPECT_TRUE(boxes.GetDostupne().empty());
    EXPECT_EQ(boxes.GetVybrane().size(), 5u);
    boxes.MoveAllToAvailable();
    EXPECT_TRUE(boxes.GetVybrane().empty());
    // Keys 3, 5 and 8 passed through the chosen set and returned, so just the original members 1
    // and 2 count as removed.
    EXPECT_EQ(Removed(), (std::vector<qint32>{1, 2}));
    EXPECT_TRUE(Added().empty());
}

TEST_F(CBo2ListBoxesTest, AllToChosenAndBackLeavesTheStart)
{
    const CBo2ListBoxes::Polozky vybrane = boxes.GetVybrane();
    const CBo2ListBoxes::Polozky dostupne = boxes.GetDostupne();
    boxes.OnCommand(CBo2ListBoxes::kCmdMoveAllToChosen);
    boxes.OnCommand(CBo2ListBoxes::kCmdMoveAllToAvailable);
    boxes.OnCommand(CBo2ListBoxes::kCmdMoveSelectedToChosen); // nothing selected
    // All five entries are now available and the chosen set is empty, so moving these two back
    // restores the starting sets.
    Select(available, "Admin");
    Select(available, "Účetní");
    boxes.OnCommand(CBo2ListBoxes::kCmdMoveSelectedToChosen);
    EXPECT_EQ(boxes.GetVybrane(), vybrane);
    EXPECT_EQ(boxes.GetDostupne(), dostupne);
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(Removed().empty());
}

TEST_F(CBo2ListBoxesTest, MoveWithNothingSelectedStillRedraws)
{
    available.clear(); // as if the page had drawn nothing yet
    boxes.MoveSelectedToChosen();
    EXPECT_EQ(Texts(available), (QStringList{"Asistent", "Mzdy", "Personalista"}));
    EXPECT_EQ(boxes.GetVybrane().size(), 2u);
    // The snapshot was taken: a later move is measured from this state.
    boxes.GetVybrane().erase(1);
    // The difference is computed from the live set, so an entry erased directly is reported
    // without a Refresh.
    EXPECT_EQ(Removed(), std::vector<qint32>{1});
}

TEST_F(CBo2ListBoxesTest, KeyAlreadyInTheTargetKeepsItsEntry)
{
    // Key 3 is now in both sets under different texts, which shows whose text survives the move.
    boxes.GetVybrane()[3] = QStringLiteral("Mzdy (přístup)");
    boxes.Refresh();
    Select(available, "Mzdy");
    boxes.MoveSelectedToChosen();
    EXPECT_EQ(boxes.GetVybrane().at(3), u"Mzdy (přístup)");
    EXPECT_FALSE(boxes.GetDostupne().contains(3));
}
