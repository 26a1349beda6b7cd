/*
 * Forwards items to a list widget, casting the unsigned code to signed item data.
 */
#include "ui/CListWidgetItems.h"

#include "ui/ComboItems.h"

#include <QListWidget>

int CListWidgetItems::AddItem(const QString& text, quint32 code)
{
    return AddListItemText(m_list, text, static_cast<qint32>(code));
}

void CListWidgetItems::ResetContent()
{
    if (m_list != nullptr)
        m_list->clear();
}
