/*
 * Adds, changes and finds combo and list items by a number stored as their item data. Both the
 * 16-bit and the signed 32-bit variants reduce it to one unsigned 32-bit word, and the searches
 * compare that word. A missing widget gives 0, false or -1 in the functions that add, set or find,
 * while the plain readers need a valid pointer.
 */
#include "ui/ComboItems.h"

#include "platform/StringTable.h"
#include "ui/ImageList.h"
#include "ui/ListView.h"

#include <QComboBox>
#include <QListWidget>
#include <memory>

namespace {

constexpr qsizetype kMaxComboExText = 255;

int AddComboItem(QComboBox* combo, const QString& text, quint32 data)
{
    if (combo == nullptr)
        return 0;
    combo->addItem(text, data);
    return 1;
}

int SetComboItem(QComboBox* combo, int index, quint32 data)
{
    // QComboBox would silently ignore a bad index; the check lets the caller see it as 0.
    if (combo == nullptr || index < 0 || index >= combo->count())
        return 0;
    combo->setItemData(index, data);
    return 1;
}

int FindComboItem(const QComboBox* combo, quint32 data)
{
    if (combo == nullptr)
        return -1;
    // The first match wins when several items carry the same word.
    for (int index = 0; index < combo->count(); ++index) {
        if (GetComboItemWord(combo, index) == data)
            return index;
    }
    return -1;
}

} // namespace

int AddComboItemId(QComboBox* combo, int stringId, quint16 code)
{
    return AddComboItem(combo, platform::tr(stringId), code);
}

int AddComboItemIdWord(QComboBox* combo, int stringId, quint16 code)
{
    return AddComboItem(combo, platform::tr(stringId), code);
}

int AddComboItemIdLong(QComboBox* combo, int stringId, qint32 value)
{
    // The cast keeps the bits: -1 is stored as 4294967295, whereas the 16-bit code 0xFFFF is
    // stored as 65535. A search must therefore use the width the item was added with.
    return AddComboItem(combo, platform::tr(stringId), static_cast<quint32>(value));
}

int AddComboItemText(QComboBox* combo, const QString& text, quint16 code)
{
    return AddComboItem(combo, text, code);
}

int AddComboItemTextWord(QComboBox* combo, const QString& text, quint16 code)
{
    return AddComboItem(combo, text, code);
}

int AddComboItemTextLong(QComboBox* combo, const QString& text, qint32 value)
{
    return AddComboItem(combo, text, static_cast<quint32>(value));
}

int AddListItemText(QListWidget* list, const QString& text, qint32 value)
{
    if (list == nullptr)
        return 0;
    auto item = std::make_unique<QListWidgetItem>(text);
    item->setData(Qt::UserRole, static_cast<quint32>(value));
    list->addItem(item.release()); // the list owns the item from here
    return 1;
}

bool AddComboExItem(QComboBox* combo, const QString& text, int position, int image, qint32 param)
{
    if (combo == nullptr)
        return false;
    // With three items, position -1 or 7 becomes 3 and appends.
    const int index = position < 0 || position > combo->count() ? combo->count() : position;
    combo->insertItem(index, GetImageListIcon(combo, image), text.left(kMaxComboExText),
                      static_cast<quint32>(param));
    return true;
}

int SetComboItemData(QComboBox* combo, int index, quint16 code)
{
    return SetComboItem(combo, index, code);
}

int SetComboItemDataLong(QComboBox* combo, int index, qint32 value)
{
    return SetComboItem(combo, index, static_cast<quint32>(value));
}

int FindComboItemDataShort(const QComboBox* combo, quint16 code)
{
    return FindComboItem(combo, code);
}

int FindComboItemDataLong(const QComboBox* combo, qint32 value)
{
    return FindComboItem(combo, static_cast<quint32>(value));
}

quint32 GetItemWord(const QVariant& data)
{
    // Reading through 64 bits takes both signed and unsigned data: an int of -1 and a quint32 of
    // 4294967295 give the same word. Missing data gives 0, so an item without data matches a
    // search for 0.
    return static_cast<quint32>(data.toLongLong());
}

quint32 GetComboItemWord(const QComboBox* combo, int index)
{
    return GetItemWord(combo->itemData(index));
}

quint32 GetListItemWord(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item != nullptr ? GetItemWord(item->data(Qt::UserRole)) : 0;
}

int InsertListItem16(QTreeWidget* list, int index, qint32 first, qint32 second, const QString& text,
                     int image)
{
    // Packs two 16-bit halves into one word: first 32768 gives 1 and second 5 gives 5, together
    // 0x00010005. A first value from 32767 to 98302 maps to 0 to 65535; others wrap.
    const quint32 high = static_cast<quint16>(first - 32767);
    // The cast to 16 bits keeps a negative value out of the high half: -1 becomes 0xFFFF, not
    // 0xFFFFFFFF.
    const quint32 low = static_cast<quint16>(second);
    return SetListItem(list, index, 0, text, (high << 16) | low, image);
}
