#pragma once

#include "common/CListRowSink.h"

class QTreeWidget;

// One of the program's list controls as the data services fill it, with the rules of the list
// operations (ui/ListView.h): a list without columns takes no rows. Without a list nothing is
// inserted.
class CTreeWidgetRows : public CListRowSink
{
public:
    explicit CTreeWidgetRows(QTreeWidget* list) : m_list(list) {}

    int SetItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData = 0,
                int image = -1) override;
    int UpdateItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData = 0,
                   int image = -1) override;
    int RowCount() const override;
    void Clear() override;

private:
    QTreeWidget* m_list;
};
