#pragma once

#include <QtGlobal>
#include <vector>

class CDataExchange;

// Exchange of a selection by the items' data (the code of the chosen item, not its text).
// Save: the data of the selected item (0 when nothing is selected). Load: selects the first item
// whose data equals the value, nothing when none does. None of them shows a message.

// Combo box; the 16-bit and 8-bit forms store the low bits and compare the value zero-extended.
void DDX_ComboItemData(CDataExchange* pDX, int nIDC, qint32& value);
void DDX_ComboItemDataShort(CDataExchange* pDX, int nIDC, quint16& value);
void DDX_ComboItemDataByte(CDataExchange* pDX, int nIDC, quint8& value);
// List box with one selected item.
void DDX_ListItemData(CDataExchange* pDX, int nIDC, qint32& value);
// List box with several selected items: save empties the vector and appends the data of every
// selected item in the list's order (nothing for a list box of single selection); load does
// nothing.
void DDX_ListSelItemData(CDataExchange* pDX, int nIDC, std::vector<qint32>& values);
// Tab bar (or the bar of a tab widget) by the tabs' data. A tab bar always shows one tab while
// it has tabs, so a value that no tab carries leaves the shown tab as it is.
void DDX_TabItemParam(CDataExchange* pDX, int nIDC, qint32& value);
