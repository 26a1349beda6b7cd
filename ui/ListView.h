#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class QTreeWidget;

// Columns and rows of the program's lists (a QTreeWidget used as a flat list with a header).
// Each row keeps its record id as its item data (column 0, kListItemDataRole); the image
// index, the overlay image and the indent of a row are kept in their roles for the views that
// draw them.

inline constexpr int kListItemDataRole = Qt::UserRole;
inline constexpr int kListImageRole = Qt::UserRole + 1;
inline constexpr int kListOverlayRole = Qt::UserRole + 2;
inline constexpr int kListIndentRole = Qt::UserRole + 3;
// Header roles: the column's format word and its sub-item.
inline constexpr int kListColumnFormatRole = Qt::UserRole + 4;
inline constexpr int kListColumnSubItemRole = Qt::UserRole + 5;

// Column format word: alignment in the low bits, and a flag for columns that show an image.
inline constexpr int kColFmtLeft = 0x0000;
inline constexpr int kColFmtRight = 0x0001;
inline constexpr int kColFmtCenter = 0x0002;
inline constexpr int kColFmtJustifyMask = 0x0003;
inline constexpr int kColFmtImage = 0x0800;
// The parts of a column that a column mask sets.
inline constexpr int kColMaskFormat = 0x0001;
inline constexpr int kColMaskWidth = 0x0002;
inline constexpr int kColMaskText = 0x0004;
inline constexpr int kColMaskSubItem = 0x0008;
inline constexpr int kColMaskImage = 0x0010;

// Inserts a column. -1 means: sub-item = the column index; mask = format, width and sub-item;
// format = left aligned; width = the drawn width of the title + 15 pixels; image = none.
// A title of at least two characters is set without its trailing blanks; shorter titles set
// no text. False when the column cannot be inserted.
bool InsertListColumn(QTreeWidget* list, int column, int subItem, const QString& title,
                      int mask = -1, int format = -1, int width = -1, int image = -1);
// The same with the title from the string table (0: no title).
bool InsertListColumnId(QTreeWidget* list, int column, int subItem, int titleId, int mask = -1,
                        int format = -1, int width = -1, int image = -1);
// Sets the title (trailing blanks cut) and, unless -1, the format of a column.
bool SetListColumnText(QTreeWidget* list, int column, const QString& title, int format = -1);
// Sets the header image of a column (-1: none).
bool SetListColumnImage(QTreeWidget* list, int column, int image);

// Sub-item 0 inserts a row at `row` and returns its index (-1 on failure); any other sub-item
// sets that cell of an existing row and returns 1 or 0. The text is set when given, the item
// data only for sub-item 0 and when not 0, the image when 0 or more, the overlay image when
// above 0, the indent only for sub-item 0 and when above 0.
int SetListItem(QTreeWidget* list, int row, int subItem, const std::optional<QString>& text,
                qint64 itemData = 0, int image = -1, int overlay = 0, int indent = 0);
// One cell of a row for InsertListRow: its text when given, its image when 0 or more.
struct ListCell
{
    std::optional<QString> text;
    int image = -1;
};
// Inserts a row at `row` whose cells are `cells`, column 0 first (cells beyond the columns are
// left out), with `itemData` as its item data when not 0: the row SetListItem for sub-item 0
// and then for each further cell would make, but filled before it enters the list, so that
// the list takes one insertion and not a change for each cell. The row's index, -1 on failure.
int InsertListRow(QTreeWidget* list, int row, const std::vector<ListCell>& cells,
                  qint64 itemData = 0);
// As SetListItem, but always changes an existing row or cell, also for sub-item 0; 1 or 0.
int UpdateListItem(QTreeWidget* list, int row, int subItem, const std::optional<QString>& text,
                   qint64 itemData = 0, int image = -1, int overlay = 0, int indent = 0);

// The item data of a row; 0 when there is no such row.
qint64 GetListItemData(const QTreeWidget* list, int row);
