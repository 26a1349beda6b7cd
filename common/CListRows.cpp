/*
 * Rows are kept as values that two writers share: SetItem inserts a row for sub-item 0 and passes
 * any other cell to UpdateItem, and both store through fill.
 */
#include "common/CListRows.h"

int CListRows::SetItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData,
                       int image)
{
    if (subItem != 0)
        return UpdateItem(row, subItem, text, itemData, image);
    if (m_columns <= 0 || row < 0)
        return -1;
    // A row past the end is appended: row 9 in a list of 3 becomes 3, so later cells need the
    // returned index.
    row = qMin(row, RowCount());
    Row added;
    // Every column gets an empty text here, so a cell index checked against m_columns exists in
    // the row.
    added.texts.resize(m_columns);
    fill(added, 0, text, itemData, image);
    m_rows.insert(row, added);
    return row;
}

int CListRows::UpdateItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData,
                          int image)
{
    if (subItem < 0 || subItem >= m_columns || row < 0 || row >= RowCount())
        return 0;
    fill(m_rows[row], subItem, text, itemData, image);
    return 1;
}

void CListRows::fill(Row& row, int subItem, const std::optional<QString>& text, qint64 itemData,
                     int image) const
{
    if (text)
        row.texts[subItem] = *text;
    if (subItem == 0 && itemData != 0)
        row.itemData = itemData;
    if (subItem == 0 && image >= 0)
        row.image = image;
}

QString CListRows::Text(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return QString();
    return m_rows[row].texts.value(column);
}

qint64 CListRows::ItemData(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[row].itemData : 0;
}

int CListRows::Image(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[row].image : -1;
}
