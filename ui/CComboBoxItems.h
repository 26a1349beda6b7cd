#pragma once

#include "common/CItemSink.h"

class QComboBox;

// A combo box as the data services fill it; the code becomes the item's data. Without a combo
// box nothing is added.
class CComboBoxItems : public CItemSink
{
public:
    explicit CComboBoxItems(QComboBox* combo) : m_combo(combo) {}

    int AddItem(const QString& text, quint32 code) override;
    void ResetContent() override;

private:
    QComboBox* m_combo;
};
