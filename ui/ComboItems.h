#pragma once

#include <QString>
#include <QtGlobal>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QVariant;

// Filling combo boxes and list boxes with texts and codes. The code of an item is its item
// data (Qt::UserRole), a 32-bit word: 16-bit codes are zero-extended, 32-bit values kept as
// their bit pattern. Each add returns 1, or 0 when there is no control.

int AddComboItemId(QComboBox* combo, int stringId, quint16 code);
int AddComboItemIdWord(QComboBox* combo, int stringId, quint16 code);
int AddComboItemIdLong(QComboBox* combo, int stringId, qint32 value);
int AddComboItemText(QComboBox* combo, const QString& text, quint16 code);
int AddComboItemTextWord(QComboBox* combo, const QString& text, quint16 code);
int AddComboItemTextLong(QComboBox* combo, const QString& text, qint32 value);
// A list box that sorts its items places the new item by its text.
int AddListItemText(QListWidget* list, const QString& text, qint32 value);

// Inserts an item (text cut at 255 characters, the image of the combo's image list, the
// parameter as item data) at the position (-1: at the end); false when there is no combo box.
bool AddComboExItem(QComboBox* combo, const QString& text, int position, int image, qint32 param);

// Set the data of the item at an index; an index of -1 (a failed add) or beyond the items
// returns 0 and sets nothing.
int SetComboItemData(QComboBox* combo, int index, quint16 code);
int SetComboItemDataLong(QComboBox* combo, int index, qint32 value);

// The index of the first item whose data equals the value; -1 when none.
int FindComboItemDataShort(const QComboBox* combo, quint16 code);
int FindComboItemDataLong(const QComboBox* combo, qint32 value);

// Item data as the 32-bit word, whether it was stored signed or unsigned; 0 when it has none.
quint32 GetItemWord(const QVariant& data);
// The item data of a combo box or list box item as the 32-bit word; 0 when it has none.
quint32 GetComboItemWord(const QComboBox* combo, int index);
quint32 GetListItemWord(const QListWidget* list, int row);

// Inserts a list row whose item data holds (first - 32767) in its high 16 bits and second in
// its low 16 bits; the new row's index or -1.
int InsertListItem16(QTreeWidget* list, int index, qint32 first, qint32 second, const QString& text,
                     int image);
