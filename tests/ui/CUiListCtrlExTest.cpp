/*
 * Tests the list control together with the free functions that fill it with columns, rows and
 * cells. A row carries an id as item data, and the control remembers the selected row by both
 * index and id, so a selection can be restored after the list is emptied and filled again.
 * Selection changes, keys and double clicks reach the owner as signals, which the tests record
 * with spies. Further tests cover copying to the clipboard, the teardown of the control's
 * connections, and the equality of rows inserted whole with rows made cell by cell.
 */
#include "ui/CUiListCtrlEx.h"

#include "ui/ImageList.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// A list of two columns whose rows carry the ids 10, 11, ... and the texts "r0", "c0", ...
void Fill(CUiListCtrlEx& list, int rows, qint64 firstId = 10)
{
    // Removes the rows but keeps the columns, so a second call adds no columns.
    list.clear();
    if (list.columnCount() == 0) {
        InsertListColumn(&list, 0, -1, QStringLiteral("Jméno  "));
        InsertListColumn(&list, 1, -1, QStringLiteral("Číslo"), -1, kColFmtRight, 60);
    }
    for (int row = 0; row < rows; ++row) {
        // Column 0 goes first: it inserts the row and gives it its id, while the call for column 1
        // fills a cell of a row that must already exist.
        SetListItem(&list, row, 0, QStringLiteral("r%1").arg(row), firstId + row);
        SetListItem(&list, row, 1, QStringLiteral("c%1").arg(row));
    }
}

QList<int> Messages(const QSignalSpy& spy)
{
    // Keeps the order of the signals and takes their first argument, the message code; the list
    // passed as second argument is left out.
    QList<int> messages;
    for (const QList<QVariant>& call : spy)
        messages.append(call.at(0).toInt());
    return messages;
}

} // namespace

TEST(CUiListCtrlExTest, ColumnsTakeTitleWidthAndFormat)
{
    CUiListCtrlEx list;
    EXPECT_TRUE(InsertListColumn(&list, 0, -1, QStringLiteral("X")));
    // The title "X" leaves the heading empty, and the width is then the bare margin of 15.
    EXPECT_EQ(list.headerItem()->text(0), u"");
    EXPECT_EQ(list.header()->sectionSize(0), 15);

    EXPECT_TRUE(InsertListColumn(&list, 0, -1, QStringLiteral("Název   ")));
    EXPECT_EQ(list.headerItem()->text(0), u"Název");
    // Without a given width the column takes the width of the title plus 15, measured after the
    // trailing spaces are cut.
    EXPECT_EQ(list.header()->sectionSize(0),
              list.fontMetrics().horizontalAdvance(QStringLiteral("Název")) + 15);
    EXPECT_EQ(list.headerItem()->text(1), u""); // the first column moved right

    // Takes the title from a string id, here 0; the explicit width of 80 replaces the computed
    // one.
    EXPECT_TRUE(InsertListColumnId(&list, 2, -1, 0, -1, kColFmtRight, 80));
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.header()->sectionSize(2), 80);
    EXPECT_TRUE(SetListColumnText(&list, 2, QStringLiteral("Částka  ")));
    EXPECT_EQ(list.headerItem()->text(2), u"Částka");
    // There are three columns, so index 5 is refused.
    EXPECT_FALSE(SetListColumnText(&list, 5, QStringLiteral("nic")));
}

TEST(CUiListCtrlExTest, ColumnInsertedBeforeFilledColumnsMovesTheirCells)
{
    CUiListCtrlEx list;
    InsertListColumn(&list, 0, -1, QStringLiteral("Jméno"), -1, -1, 70);
    InsertListColumn(&list, 1, -1, QStringLiteral("Číslo"), -1, kColFmtRight, 40);
    SetListItem(&list, 0, 0, QStringLiteral("Novák"), 5);
    SetListItem(&list, 0, 1, QStringLiteral("12"));

    EXPECT_TRUE(InsertListColumn(&list, 0, -1, QStringLiteral("Stav"), -1, -1, 30));
    EXPECT_EQ(list.headerItem()->text(0), u"Stav");
    EXPECT_EQ(list.headerItem()->text(1), u"Jméno");
    EXPECT_EQ(list.headerItem()->text(2), u"Číslo");
    // The widths move along with their columns: 70 was set at index 0 and is now found at 1.
    EXPECT_EQ(list.header()->sectionSize(1), 70);
    EXPECT_EQ(list.header()->sectionSize(2), 40);
    const QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(row->text(0), u"");
    EXPECT_EQ(row->text(1), u"Novák");
    EXPECT_EQ(row->text(2), u"12");
    // The id belongs to the row, so it is still 5 although the name it was inserted with moved to
    // column 1.
    EXPECT_EQ(GetListItemData(&list, 0), 5);
    // The mask keeps the horizontal part, so a vertical flag in the alignment does not matter.
    EXPECT_EQ(row->textAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(CUiListCtrlExTest, ItemsAreInsertedAndChanged)
{
    CUiListCtrlEx list;
    Fill(list, 2);
    // Row 9 lies past the end, so the row is appended and the call returns its real index, 2.
    EXPECT_EQ(SetListItem(&list, 9, 0, QStringLiteral("last"), 77), 2); // appended
    // A text for column 0 inserts a row and does not overwrite one: the ids are now 0, 10, 11 and
    // 77, which is why 77 is expected at row 3 and 10 at row 1.
    EXPECT_EQ(SetListItem(&list, 0, 0, QStringLiteral("first"), 0, -1, 0, 2), 0);
    EXPECT_EQ(list.topLevelItem(0)->data(0, kListIndentRole).toInt(), 2);
    EXPECT_EQ(GetListItemData(&list, 3), 77);
    EXPECT_EQ(GetListItemData(&list, 1), 10);

    // A cell of another column changes its text only; item data and indent stay.
    EXPECT_EQ(SetListItem(&list, 1, 1, QStringLiteral("changed"), 555, -1, 0, 4), 1);
    EXPECT_EQ(list.topLevelItem(1)->text(1), u"changed");
    EXPECT_EQ(GetListItemData(&list, 1), 10);
    EXPECT_FALSE(list.topLevelItem(1)->data(0, kListIndentRole).isValid());
    EXPECT_EQ(list.topLevelItem(1)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Changes column 0 of an existing row, for which SetListItem would insert a new one.
    EXPECT_EQ(UpdateListItem(&list, 1, 0, QStringLiteral("renamed"), 99), 1);
    EXPECT_EQ(list.topLevelItem(1)->text(0), u"renamed");
    EXPECT_EQ(GetListItemData(&list, 1), 99);
    // The list has four rows, so row 8 is missing and both calls return 0; a text for column 1
    // does not append a row as one for column 0 does.
    EXPECT_EQ(UpdateListItem(&list, 8, 0, QStringLiteral("none")), 0);
    EXPECT_EQ(SetListItem(&list, 8, 1, QStringLiteral("none")), 0);
}

TEST(CUiListCtrlExTest, SelectionIsTrackedAndToldToTheOwner)
{
    CUiListCtrlEx list;
    Fill(list, 3);
    // Created after the list is filled, so the counts below cover the selection change alone.
    QSignalSpy messages(&list, &CUiListCtrlEx::OwnerMessage);
    QSignalSpy refreshes(&list, &CUiListCtrlEx::OwnerUpdateData);
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_EQ(list.GetVyberIndex(), 1);
    EXPECT_EQ(list.GetVyberId(), 11);
    EXPECT_EQ(Messages(messages), QList<int>{CUiListCtrlEx::kMsgSelChanged});
    EXPECT_EQ(refreshes.count(), 1);
    // The signal also names its sender, so an owner of several lists can tell them apart.
    EXPECT_EQ(messages.first().at(1).value<CUiListCtrlEx*>(), &list);

    list.setCurrentItem(list.topLevelItem(2));
    EXPECT_EQ(list.GetVyberIndex(), 2);
    EXPECT_EQ(list.GetVyberId(), 12);
    list.clearSelection();
    // Clearing the selection resets index and id together to -1.
    EXPECT_EQ(list.GetVyberIndex(), -1);
    EXPECT_EQ(list.GetVyberId(), -1);
}

TEST(CUiListCtrlExTest, RestoreSelectsTheRememberedRecord)
{
    CUiListCtrlEx list;
    Fill(list, 4);
    list.SetVyberId(12);
    // Filling again destroys the rows but not the remembered id; RestoreVyber then finds 12 at
    // index 2, as the ids start at 10.
    Fill(list, 4);
    QSignalSpy refreshes(&list, &CUiListCtrlEx::OwnerUpdateData);
    list.RestoreVyber();
    EXPECT_EQ(list.GetVyberIndex(), 2);
    EXPECT_EQ(list.GetVyberId(), 12);
    EXPECT_TRUE(list.topLevelItem(2)->isSelected());
    EXPECT_GE(refreshes.count(), 1);

    // An id that no row carries: the first row.
    list.SetVyberId(4711);
    Fill(list, 4);
    list.RestoreVyber();
    EXPECT_EQ(list.GetVyberIndex(), 0);
    EXPECT_TRUE(list.topLevelItem(0)->isSelected());
}

TEST(CUiListCtrlExTest, RestoreAfterDeletionSelectsTheRowBefore)
{
    CUiListCtrlEx list;
    Fill(list, 3, 15); // ids 15, 16, 17
    list.setCurrentItem(list.topLevelItem(2));
    ASSERT_EQ(list.GetVyberId(), 17);

    // The owner deletes record 17, removes its row, then refills.
    list.SetRowDeleted(true);
    // takeTopLevelItem passes the ownership to the caller; the temporary pointer deletes the item
    // at once.
    std::unique_ptr<QTreeWidgetItem>(list.takeTopLevelItem(2));
    EXPECT_EQ(list.GetVyberId(), 17);
    Fill(list, 2, 15);
    list.RestoreVyber();
    // Index 2 was deleted, so the row before it, index 1 with id 16, is selected and not the first
    // row, as happens for an unknown id without a deletion.
    EXPECT_EQ(list.GetVyberIndex(), 1);
    EXPECT_EQ(list.GetVyberId(), 16);
    EXPECT_TRUE(list.topLevelItem(1)->isSelected());
    // RestoreVyber uses up the flag, so it has to be set again for each deletion.
    EXPECT_FALSE(list.IsRowDeleted());
}

TEST(CUiListCtrlExTest, EmptyListForgetsTheSelectionAndSendsNoKeys)
{
    CUiListCtrlEx list;
    Fill(list, 2);
    list.setCurrentItem(list.topLevelItem(1));
    list.clear();
    // With no row to fall back on, the remembered index and id both become -1.
    list.RestoreVyber();
    EXPECT_EQ(list.GetVyberIndex(), -1);
    EXPECT_EQ(list.GetVyberId(), -1);

    QSignalSpy messages(&list, &CUiListCtrlEx::OwnerMessage);
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton);
    // Neither the keys nor a double click on the empty area send a message while no row is
    // selected.
    EXPECT_EQ(messages.count(), 0);
}

TEST(CUiListCtrlExTest, KeysAndDoubleClickOnASelectedRow)
{
    CUiListCtrlEx list;
    Fill(list, 3);
    // The list needs a size and has to be shown, so that the row has a real rectangle to
    // double-click in.
    list.resize(300, 200);
    list.show();
    list.setCurrentItem(list.topLevelItem(0));
    // Attached after the first selection, whose message would otherwise be recorded too.
    QSignalSpy messages(&list, &CUiListCtrlEx::OwnerMessage);
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Enter);
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    const QList<int> expected{CUiListCtrlEx::kMsgInsertKey, CUiListCtrlEx::kMsgDeleteKey,
                              CUiListCtrlEx::kMsgEnterKey, CUiListCtrlEx::kMsgDoubleClick};
    QList<int> received = Messages(messages);
    received.removeAll(CUiListCtrlEx::kMsgSelChanged); // the click may reselect the row
    EXPECT_EQ(received, expected);
}

TEST(CUiListCtrlExTest, SelectByDataSelectsEveryRowWithTheId)
{
    CUiListCtrlEx list;
    Fill(list, 5);
    // Without a text the cell keeps the one it has; the id of row 3 changes from 13 to 11, so rows
    // 1 and 3 now share it.
    UpdateListItem(&list, 3, 0, std::nullopt, 11);
    list.SelectByData(11);
    EXPECT_TRUE(list.topLevelItem(1)->isSelected());
    EXPECT_TRUE(list.topLevelItem(3)->isSelected());
    EXPECT_EQ(list.selectedItems().size(), 2);
    // With several matches the remembered index is that of the last one.
    EXPECT_EQ(list.GetVyberIndex(), 3);

    list.clearSelection();
    list.SelectAndCenter(-1);
    // The index -1 stands for no row, and the first row is selected instead.
    EXPECT_TRUE(list.topLevelItem(0)->isSelected());
}

TEST(CUiListCtrlExTest, CopyPutsTabSeparatedLinesOnTheClipboard)
{
    CUiListCtrlEx list;
    Fill(list, 6);
    list.topLevelItem(3)->setSelected(true);
    list.topLevelItem(5)->setSelected(true);
    // The titles come first, then the selected rows. A tab follows each cell, the last one too,
    // and each line ends with a single newline.
    EXPECT_EQ(list.GetCopyText(false), u"Jméno\tČíslo\t\nr3\tc3\t\nr5\tc5\t\n");

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_TRUE(list.OnCmdMsg(CUiListCtrlEx::kCmdEditCopy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Jméno\tČíslo\t\nr3\tc3\t\nr5\tc5\t\n");

    EXPECT_TRUE(list.OnCmdMsg(CUiListCtrlEx::kCmdCopyAll));
    const QString all = QGuiApplication::clipboard()->text();
    // Six rows and the title line make seven, although two rows are selected: this command ignores
    // the selection.
    EXPECT_EQ(all.count(u'\n'), 7);
    EXPECT_FALSE(all.contains(u'\r'));
    EXPECT_TRUE(all.endsWith(u"r5\tc5\t\n"));

    EXPECT_EQ(list.IsCmdEnabled(CUiListCtrlEx::kCmdEditCut), false);
    EXPECT_EQ(list.IsCmdEnabled(CUiListCtrlEx::kCmdEditPaste), false);
    EXPECT_EQ(list.IsCmdEnabled(CUiListCtrlEx::kCmdEditCopy), true);
    // A command the list does not know gets no answer at all, which differs from the false given
    // for cut and paste.
    EXPECT_FALSE(list.IsCmdEnabled(1).has_value());
}

TEST(CUiListCtrlExTest, NothingToCopyLeavesTheClipboard)
{
    CUiListCtrlEx list;
    Fill(list, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    list.OnEditCopy(); // no row selected
    // No rows, but the columns stay: titles alone do not count as something to copy.
    Fill(list, 0);
    list.OnCopyAll();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before");

    // An image column gives an empty title; long cells are cut at 254 characters.
    InsertListColumn(&list, 2, -1, QStringLiteral("Ikona"), -1, kColFmtImage);
    SetListItem(&list, 0, 0, QString(300, u'a'), 1);
    // Each of the three columns ends in a tab, filled or not: the titles give two texts and an
    // empty one, the row 254 of its 300 letters and two empty cells.
    EXPECT_EQ(list.GetCopyText(true),
              QStringLiteral("Jméno\tČíslo\t\t\n") + QString(254, u'a') + u"\t\t\t\n");
}

namespace {

// The number of connections on a signal of `sender` (QObject::receivers is protected; a
// pointer to it taken through a derived class may be called on any object).
struct ReceiverCount : QObject
{
    // The signal has to be given through the SIGNAL macro, the form that receivers expects.
    static int of(const QObject* sender, const char* signal)
    {
        return (sender->*(&ReceiverCount::receivers))(signal);
    }
};

// The connections on the model's reset and removal signals at the moment the model signals
// its last reset: while the base class destroys it, after the widget's own parts are gone.
QList<int> ConnectionsAtTeardown(std::unique_ptr<QTreeWidget> widget)
{
    InsertListColumn(widget.get(), 0, -1, QStringLiteral("Jméno"));
    // A row gives the teardown something to clear.
    widget->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("r")}));
    QAbstractItemModel* model = widget->model();
    // Shared with the lambda, because it is filled while the widget is being destroyed and read
    // after the model and its connections are gone.
    auto counts = std::make_shared<QList<int>>();
    // The model is also the context object, so this connection lasts as long as the model. It adds
    // one to the first count, equally for both widgets compared. A later reset overwrites the
    // counts of an earlier one.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, [model, counts] {
        *counts = {ReceiverCount::of(model, SIGNAL(modelAboutToBeReset())),
                   ReceiverCount::of(model, SIGNAL(modelReset())),
                   ReceiverCount::of(model, SIGNAL(rowsRemoved(QModelIndex, int, int)))};
    });
    widget.reset();
    return *counts;
}

} // namespace

TEST(CUiListCtrlExTest, NoHandlerOfTheListOutlivesItsDestructor)
{
    // A plain tree widget shows what the base class itself keeps connected at that moment; a
    // handler of the list still connected then would run on a destroyed object.
    const QList<int> plain = ConnectionsAtTeardown(std::make_unique<QTreeWidget>());
    // Without this check two empty lists would compare equal below and the test would prove
    // nothing.
    ASSERT_EQ(plain.size(), 3); // the reset was seen
    EXPECT_EQ(ConnectionsAtTeardown(std::make_unique<CUiListCtrlEx>()), plain);
}

// A row inserted whole is the row that SetListItem makes cell by cell: every role of every
// cell, the item data, the icons of the image list, the place of the row; cells beyond the
// columns are left out and the columns without a cell keep only their alignment.
TEST(CUiListCtrlExTest, ARowInsertedWholeEqualsTheRowMadeCellByCell)
{
    QPixmap cervena(8, 8);
    cervena.fill(Qt::red);
    QPixmap modra(8, 8);
    modra.fill(Qt::blue);
    // Two images, so the indexes 0 and 1 have an icon and 5, used below, has none.
    const QList<QIcon> obrazky{QIcon(cervena), QIcon(modra)};
    CUiListCtrlEx poBunkach;
    CUiListCtrlEx cele;
    for (CUiListCtrlEx* list : {&poBunkach, &cele}) {
        SetImageList(list, obrazky);
        InsertListColumn(list, 0, -1, QStringLiteral("Jméno"));
        InsertListColumn(list, 1, -1, QStringLiteral("Číslo"), -1, kColFmtRight, 60);
        InsertListColumn(list, 2, -1, QStringLiteral("Stav"), -1, kColFmtCenter, 40);
        InsertListColumn(list, 3, -1, QStringLiteral("Poznámka"));
    }
    SetListItem(&poBunkach, 0, 0, QStringLiteral("Novák"), 7, 1);
    SetListItem(&poBunkach, 0, 1, QStringLiteral("12"), 0, 0);
    SetListItem(&poBunkach, 0, 2, QStringLiteral("A"));
    SetListItem(&poBunkach, 1, 0, QStringLiteral("Svoboda"), 0, 5);
    SetListItem(&poBunkach, 1, 1, QString(), 0, 1);
    SetListItem(&poBunkach, 1, 2, std::nullopt, 0, 0);
    // Pushes the other two down: Novák is now row 1 and Svoboda row 2, the order the rows inserted
    // whole have to end in.
    SetListItem(&poBunkach, 0, 0, QStringLiteral("Dvořák"), 9, 0); // before the first row

    EXPECT_EQ(
        InsertListRow(
            &cele, 0,
            {{QStringLiteral("Novák"), 1}, {QStringLiteral("12"), 0}, {QStringLiteral("A"), -1}},
            7),
        0);
    // Row 5 is past the end, so it becomes row 1. No id is given, which has to equal the 0 passed
    // cell by cell. The fifth cell has no column and is dropped.
    EXPECT_EQ(InsertListRow(&cele, 5,
                            {{QStringLiteral("Svoboda"), 5},
                             {QString(), 1},
                             {std::nullopt, 0},
                             {QStringLiteral("x"), 1},
                             {QStringLiteral("beyond the columns"), 0}}),
              1); // appended
    EXPECT_EQ(InsertListRow(&cele, 0, {{QStringLiteral("Dvořák"), 0}}, 9), 0);
    // Only the second row was given its fourth cell.
    SetListItem(&poBunkach, 2, 3, QStringLiteral("x"), 0, 1);

    // Stops the test on unequal counts, since the loops read the same row from both lists and
    // would otherwise meet a null item.
    ASSERT_EQ(cele.topLevelItemCount(), poBunkach.topLevelItemCount());
    ASSERT_EQ(cele.columnCount(), 4);
    const int roles[] = {Qt::DisplayRole,  Qt::TextAlignmentRole, kListItemDataRole, kListImageRole,
                         kListOverlayRole, kListIndentRole,       Qt::DecorationRole};
    for (int row = 0; row < cele.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* ocekavany = poBunkach.topLevelItem(row);
        const QTreeWidgetItem* radek = cele.topLevelItem(row);
        for (int column = 0; column < cele.columnCount(); ++column) {
            for (int role : roles) {
                const QVariant ma = radek->data(column, role);
                const QVariant mel = ocekavany->data(column, role);
                if (role == Qt::DecorationRole) {
                    // QIcon has no comparison operator, so the cache keys are compared; they are
                    // equal when both icons share the same data.
                    EXPECT_EQ(qvariant_cast<QIcon>(ma).cacheKey(),
                              qvariant_cast<QIcon>(mel).cacheKey())
                        << row << ' ' << column;
                } else {
                    // Comparing the variants also tells an unset role from one set to zero or to
                    // an empty text.
                    EXPECT_EQ(ma, mel) << row << ' ' << column << " role " << role;
                }
            }
        }
    }
    EXPECT_EQ(cele.topLevelItem(0)->text(0), u"Dvořák");
    EXPECT_EQ(GetListItemData(&cele, 1), 7);
    // An image beyond the image list is kept as its index, without an icon.
    EXPECT_EQ(cele.topLevelItem(2)->data(0, kListImageRole).toInt(), 5);
    EXPECT_TRUE(cele.topLevelItem(2)->icon(0).isNull());

    CUiListCtrlEx bezSloupcu;
    // A list without columns, a negative row and a null list all give -1, and the count below
    // shows that no row was added.
    EXPECT_EQ(InsertListRow(&bezSloupcu, 0, {{QStringLiteral("a"), 0}}), -1);
    EXPECT_EQ(InsertListRow(&cele, -1, {{QStringLiteral("a"), 0}}), -1);
    EXPECT_EQ(InsertListRow(nullptr, 0, {}), -1);
    EXPECT_EQ(cele.topLevelItemCount(), 3);
}
