#pragma once

#include "common/CItemSink.h"

#include <QList>

// The items of a combo box or list box without a window: what a data service filled in, kept
// as values in the order they were added.
class CItemList : public CItemSink
{
public:
    struct Item
    {
        QString text;
        quint32 code = 0;
    };

    int AddItem(const QString& text, quint32 code) override;
    void ResetContent() override { m_items.clear(); }

    const QList<Item>& Items() const { return m_items; }
    int Count() const { return int(m_items.size()); }
    // The text and code of an item; empty and 0 when there is no such item.
    QString Text(int index) const;
    quint32 Code(int index) const;
    // The index of the first item with the code; -1 when none.
    int Find(quint32 code) const;

private:
    QList<Item> m_items;
};
