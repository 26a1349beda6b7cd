/*
 * Adapts a tree widget to the row sink interface, leaving row writes to the shared list functions.
 */
#include "ui/CTreeWidgetRows.h"

#include "ui/ListView.h"

#include <QTreeWidget>

int CTreeWidgetRows::SetItem(int row, int subItem, const std::optional<QString>& text,
                             qint64 itemData, int image)
{
    return ::SetListItem(m_list, row, subItem, text, itemData, image);
}

int CTreeWidgetRows::UpdateItem(int row, int subItem, const std::optional<QString>& text,
                                qint64 itemData, int image)
{
    return ::UpdateListItem(m_list, row, subItem, text, itemData, image);
}

int CTreeWidgetRows::RowCount() const
{
    // Counts top-level items only.
    return m_list != nullptr ? m_list->topLevelItemCount() : 0;
}

void CTreeWidgetRows::Clear()
{
    // QTreeWidget::clear removes the rows but keeps the columns, so the list can be filled again.
    if (m_list != nullptr)
        m_list->clear();
}
