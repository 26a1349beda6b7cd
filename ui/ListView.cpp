/*
 * Builds and changes the columns and rows of a flat QTreeWidget. The header item holds each
 * column's format word, and rows take their alignment from it when they are filled, so columns are
 * set up through these functions before or after the rows alike. Inserting a column shifts the
 * existing cells together with their roles. Row images are resolved through the list's image list,
 * and the index is stored beside the icon.
 */
#include "ui/ListView.h"

#include "platform/StringTable.h"
#include "ui/ImageList.h"

#include <QHeaderView>
#include <QIcon>
#include <QList>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace {

// Cuts spaces only, not tabs or other white space; a text of nothing but spaces becomes empty.
QString CutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

Qt::Alignment AlignmentOf(int format)
{
    // The mask drops other flags: 0x0801, an image column aligned right, gives 1 and so right. The
    // value 3 falls to left.
    switch (format & kColFmtJustifyMask) {
    case kColFmtRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kColFmtCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void SetColumnFormat(QTreeWidget* list, int column, int format)
{
    QTreeWidgetItem* header = list->headerItem();
    // The format word is kept in the header for rows added later; the loop below realigns the rows
    // already there.
    header->setData(column, kListColumnFormatRole, format);
    header->setTextAlignment(column, AlignmentOf(format));
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setTextAlignment(column, AlignmentOf(format));
}

void SetImage(QTreeWidgetItem* item, int column, int image, const QList<QIcon>& images)
{
    // The index is stored even when the image list has no such icon; the cell then shows none. An
    // index of -1 removes the icon.
    item->setData(column, kListImageRole, image);
    item->setIcon(column, image >= 0 && image < images.size() ? images.at(image) : QIcon());
}

void SetImage(QTreeWidget* list, QTreeWidgetItem* item, int column, int image)
{
    SetImage(item, column, image, GetImageList(list));
}

// Text, image and overlay of one cell, and for column 0 the item data and the indent.
void FillCell(QTreeWidget* list, QTreeWidgetItem* item, int subItem,
              const std::optional<QString>& text, qint64 itemData, int image, int overlay,
              int indent)
{
    // Values that mean "not given" leave the cell as it was, so an update cannot clear a text,
    // reset the item data to 0 or remove an image through these arguments.
    if (text)
        item->setText(subItem, *text);
    const int format = list->headerItem()->data(subItem, kListColumnFormatRole).toInt();
    item->setTextAlignment(subItem, AlignmentOf(format));
    if (subItem == 0 && itemData != 0)
        item->setData(0, kListItemDataRole, itemData);
    if (image >= 0)
        SetImage(list, item, subItem, image);
    if (overlay > 0)
        item->setData(subItem, kListOverlayRole, overlay);
    if (subItem == 0 && indent > 0)
        item->setData(0, kListIndentRole, indent);
}

// The roles a cell of the program's lists carries; the item data and the indent belong to the
// row and stay in column 0.
constexpr int kCellRoles[] = {Qt::DisplayRole,       Qt::DecorationRole, Qt::TextAlignmentRole,
                              kListImageRole,        kListOverlayRole,   kListColumnFormatRole,
                              kListColumnSubItemRole};

void MoveCell(QTreeWidgetItem* item, int from, int to)
{
    for (int role : kCellRoles) {
        item->setData(to, role, item->data(from, role));
        item->setData(from, role, QVariant());
    }
}

// Adds a column at the end and moves the cells, titles and widths from `column` on one column
// to the right, leaving `column` empty in every row.
void InsertEmptyColumn(QTreeWidget* list, int column)
{
    const int count = list->columnCount();
    list->setColumnCount(count + 1);
    QList<QTreeWidgetItem*> items{list->headerItem()};
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        items.append(list->topLevelItem(row));
    for (QTreeWidgetItem* item : items) {
        // Goes from right to left so that no cell is overwritten before it has moved. With 3
        // columns and an insertion at 1, cell 2 goes to 3, then cell 1 to 2, and column 1 is left
        // free.
        for (int moved = count; moved > column; --moved)
            MoveCell(item, moved - 1, moved);
        item->setText(column, QString());
    }
    // The same order for the widths, since each section takes the width of its left neighbour
    // before that one changes.
    for (int moved = count; moved > column; --moved)
        list->header()->resizeSection(moved, list->header()->sectionSize(moved - 1));
}

bool IsColumn(const QTreeWidget* list, int column)
{
    return column >= 0 && column < list->columnCount();
}

// The width a column needs to show its title whole.
int titleWidth(const QTreeWidget* list, const QString& title)
{
    // Allows for the style's header margin on both sides and 4 more pixels.
    const QHeaderView* header = list->header();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(title) + 2 * margin + 4;
}

} // namespace

bool InsertListColumn(QTreeWidget* list, int column, int subItem, const QString& title, int mask,
                      int format, int width, int image)
{
    if (list == nullptr)
        return false;
    if (mask == -1)
        mask = kColMaskFormat | kColMaskWidth | kColMaskSubItem;
    if (subItem == -1)
        subItem = column;
    if (format == -1)
        format = kColFmtLeft;
    QString text;
    if (title.size() >= 2) {
        text = CutTrailingBlanks(title);
        mask |= kColMaskText;
    }
    // Measured on the cut title in the list's font; a title too short to be set counts as empty
    // and gives 15.
    if (width == -1)
        width = list->fontMetrics().horizontalAdvance(text) + 15;

    // A position past the end appends: 9 in a list of 3 columns becomes 3.
    column = qBound(0, column, list->columnCount());
    InsertEmptyColumn(list, column);
    QTreeWidgetItem* header = list->headerItem();
    header->setText(column, (mask & kColMaskText) ? text : QString());
    SetColumnFormat(list, column, (mask & kColMaskFormat) ? format : kColFmtLeft);
    if (mask & kColMaskWidth) {
        // A column is at least as wide as its title: the widths were set for a narrower face,
        // and a right-aligned title would lose its beginning.
        if (width > 0 && (mask & kColMaskText))
            width = std::max(width, titleWidth(list, text));
        // The header does not size a section below its minimum, so the minimum is lowered first.
        // It holds for the whole header, not just this column.
        if (width < list->header()->minimumSectionSize())
            list->header()->setMinimumSectionSize(width);
        list->header()->resizeSection(column, width);
    }
    if (mask & kColMaskSubItem)
        header->setData(column, kListColumnSubItemRole, subItem);
    if (image != -1)
        SetImage(list, header, column, image);
    return true;
}

bool InsertListColumnId(QTreeWidget* list, int column, int subItem, int titleId, int mask,
                        int format, int width, int image)
{
    const QString title = titleId != 0 ? platform::tr(titleId) : QString();
    return InsertListColumn(list, column, subItem, title, mask, format, width, image);
}

bool SetListColumnText(QTreeWidget* list, int column, const QString& title, int format)
{
    if (list == nullptr || !IsColumn(list, column))
        return false;
    // Changes the title only; the column's width is not adapted to it.
    list->headerItem()->setText(column, CutTrailingBlanks(title));
    if (format != -1)
        SetColumnFormat(list, column, format);
    return true;
}

bool SetListColumnImage(QTreeWidget* list, int column, int image)
{
    if (list == nullptr || !IsColumn(list, column))
        return false;
    SetImage(list, list->headerItem(), column, image);
    return true;
}

int SetListItem(QTreeWidget* list, int row, int subItem, const std::optional<QString>& text,
                qint64 itemData, int image, int overlay, int indent)
{
    if (subItem != 0)
        return UpdateListItem(list, row, subItem, text, itemData, image, overlay, indent);
    if (list == nullptr || list->columnCount() == 0 || row < 0)
        return -1;
    // A row past the end is appended, so the returned index can be lower than the one asked for:
    // 10 in a list of 4 rows gives 4.
    row = qMin(row, list->topLevelItemCount());
    auto item = std::make_unique<QTreeWidgetItem>();
    FillCell(list, item.get(), 0, text, itemData, image, overlay, indent);
    // The other cells are aligned now, although their texts come later through UpdateListItem.
    for (int column = 1; column < list->columnCount(); ++column) {
        const int format = list->headerItem()->data(column, kListColumnFormatRole).toInt();
        item->setTextAlignment(column, AlignmentOf(format));
    }
    list->insertTopLevelItem(row, item.release()); // the list owns the item from here
    return row;
}

int InsertListRow(QTreeWidget* list, int row, const std::vector<ListCell>& cells, qint64 itemData)
{
    if (list == nullptr || list->columnCount() == 0 || row < 0)
        return -1;
    row = qMin(row, list->topLevelItemCount());
    // The image list is read once for the row: finding it by name costs more than a cell.
    const QList<QIcon> images = GetImageList(list);
    auto item = std::make_unique<QTreeWidgetItem>();
    const QTreeWidgetItem* header = list->headerItem();
    const int columns = list->columnCount();
    for (int column = 0; column < columns; ++column) {
        const int format = header->data(column, kListColumnFormatRole).toInt();
        item->setTextAlignment(column, AlignmentOf(format));
        // Columns without a cell still get their alignment above, so text set there later is
        // placed correctly.
        if (column >= qsizetype(cells.size()))
            continue;
        const ListCell& cell = cells[size_t(column)];
        if (cell.text)
            item->setText(column, *cell.text);
        if (column == 0 && itemData != 0)
            item->setData(0, kListItemDataRole, itemData);
        if (cell.image >= 0)
            SetImage(item.get(), column, cell.image, images);
    }
    list->insertTopLevelItem(row, item.release()); // the list owns the item from here
    return row;
}

int UpdateListItem(QTreeWidget* list, int row, int subItem, const std::optional<QString>& text,
                   qint64 itemData, int image, int overlay, int indent)
{
    if (list == nullptr || !IsColumn(list, subItem))
        return 0;
    // Qt answers null for a negative row or one past the end, so the row needs no range check of
    // its own.
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (item == nullptr)
        return 0;
    FillCell(list, item, subItem, text, itemData, image, overlay, indent);
    return 1;
}

qint64 GetListItemData(const QTreeWidget* list, int row)
{
    const QTreeWidgetItem* item = list != nullptr ? list->topLevelItem(row) : nullptr;
    // A row stored without item data also answers 0, so 0 does not tell a missing row from one
    // without an id.
    return item != nullptr ? item->data(0, kListItemDataRole).toLongLong() : 0;
}
