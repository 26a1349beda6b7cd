#pragma once

#include "common/CItemSink.h"

class QListWidget;

// A list box as the data services fill it; the code becomes the item's data and a sorting list
// box places the item by its text. Without a list box nothing is added.
class CListWidgetItems : public CItemSink
{
public:
    explicit CListWidgetItems(QListWidget* list) : m_list(list) {}

    int AddItem(const QString& text, quint32 code) override;
    void ResetContent() override;

private:
    QListWidget* m_list;
};
