#pragma once

#include "platform/StringTable.h"

#include <QString>
#include <QtGlobal>

// A combo box or list box as the data services fill it: items of a text and a code, the
// 32-bit word the control keeps as the item's data. The data services know no widget; the
// program hands them a control behind this interface, a test or a report a plain item list.
class CItemSink
{
public:
    virtual ~CItemSink() = default;

    // Adds an item at the end (a sorted list box places it by its text); 1 when added.
    virtual int AddItem(const QString& text, quint32 code) = 0;
    // Removes every item.
    virtual void ResetContent() = 0;
};

// The fill operations on a sink that may be absent: without one nothing is added (0). 16-bit
// codes are zero-extended, 32-bit values kept as their bit pattern.
inline int AddComboItemTextWord(CItemSink* combo, const QString& text, quint16 code)
{
    return combo != nullptr ? combo->AddItem(text, code) : 0;
}

inline int AddComboItemTextLong(CItemSink* combo, const QString& text, qint32 value)
{
    return combo != nullptr ? combo->AddItem(text, static_cast<quint32>(value)) : 0;
}

inline int AddComboItemIdWord(CItemSink* combo, int stringId, quint16 code)
{
    return AddComboItemTextWord(combo, platform::tr(stringId), code);
}

inline int AddListItemText(CItemSink* list, const QString& text, qint32 value)
{
    return AddComboItemTextLong(list, text, value);
}

inline void ComboResetContent(CItemSink* combo)
{
    if (combo != nullptr)
        combo->ResetContent();
}
