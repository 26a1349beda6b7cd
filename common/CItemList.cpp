/*
 * Appends texts with their codes in call order without looking for duplicates, so that the
 * range-checked readers and the linear search by code work on one plain list.
 */
#include "common/CItemList.h"

int CItemList::AddItem(const QString& text, quint32 code)
{
    m_items.append(Item{text, code});
    return 1;
}

QString CItemList::Text(int index) const
{
    return index >= 0 && index < Count() ? m_items[index].text : QString();
}

quint32 CItemList::Code(int index) const
{
    return index >= 0 && index < Count() ? m_items[index].code : 0;
}

int CItemList::Find(quint32 code) const
{
    for (int index = 0; index < Count(); ++index) {
        if (m_items[index].code == code)
            return index;
    }
    return -1;
}
