/*
 * Forwards items to a combo box, casting the unsigned code to signed item data.
 */
#include "ui/CComboBoxItems.h"

#include "ui/ComboItems.h"

#include <QComboBox>

int CComboBoxItems::AddItem(const QString& text, quint32 code)
{
    return AddComboItemTextLong(m_combo, text, static_cast<qint32>(code));
}

void CComboBoxItems::ResetContent()
{
    if (m_combo != nullptr)
        m_combo->clear();
}
