#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A list control as the data services fill it: rows of cells addressed by row and sub-item,
// each row with its record id and image index. The data services know no widget; the program
// hands them a list control behind this interface, a test or a report a plain row list.
class CListRowSink
{
public:
    virtual ~CListRowSink() = default;

    // Sub-item 0 inserts a row at `row` (at most at the end) and returns its index, -1 when no
    // row can be inserted; any other sub-item sets that cell of an existing row: 1, or 0 when
    // there is no such row or cell. The text is set when given, the item data only for sub-item
    // 0 and when not 0, the image when 0 or more.
    virtual int SetItem(int row, int subItem, const std::optional<QString>& text,
                        qint64 itemData = 0, int image = -1) = 0;
    // Changes an existing row or cell, also for sub-item 0; 1, or 0 when there is none.
    virtual int UpdateItem(int row, int subItem, const std::optional<QString>& text,
                           qint64 itemData = 0, int image = -1) = 0;
    virtual int RowCount() const = 0;
    // Removes every row.
    virtual void Clear() = 0;
};

// The list operations on a sink that may be absent: without one nothing is inserted (-1) and
// nothing set (0), as with a missing control.
inline int SetListItem(CListRowSink* list, int row, int subItem, const std::optional<QString>& text,
                       qint64 itemData = 0, int image = -1)
{
    if (list == nullptr)
        return subItem == 0 ? -1 : 0;
    return list->SetItem(row, subItem, text, itemData, image);
}

inline int UpdateListItem(CListRowSink* list, int row, int subItem,
                          const std::optional<QString>& text, qint64 itemData = 0, int image = -1)
{
    return list != nullptr ? list->UpdateItem(row, subItem, text, itemData, image) : 0;
}
