/*
 * Moves a selection between a form control and a variable by way of the 32-bit words kept with the
 * items. Each exchange first has the control prepared and checked for its kind, then branches on
 * m_bSaveAndValidate. The three combo forms share one routine on unsigned words and differ only in
 * the casts around it.
 */
#include "ui/DDXVyber.h"

#include "ui/CDataExchange.h"
#include "ui/ComboItems.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Callers use the pointer without a check, so they rely on Fail not returning when the control is
// of another kind.
template <class Control> Control* Prepare(CDataExchange* pDX, int nIDC)
{
    auto* control = qobject_cast<Control*>(pDX->PrepareCtrl(nIDC));
    if (control == nullptr) {
        qCritical("Control %d is not of the kind its exchange expects", nIDC);
        pDX->Fail();
    }
    return control;
}

// Save: the selected item's data word, 0 without a selection; load: selects by the word.
quint32 ExchangeComboWord(CDataExchange* pDX, int nIDC, quint32 value)
{
    // On load the value comes back unchanged, so the caller's assignment has no effect then.
    auto* combo = Prepare<QComboBox>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        const int index = combo->currentIndex();
        return index < 0 ? 0 : GetComboItemWord(combo, index);
    }
    // Stays -1 when no item matches, which empties the combo's selection instead of keeping the
    // previous one.
    int found = -1;
    for (int index = 0; index < combo->count() && found == -1; ++index) {
        if (GetComboItemWord(combo, index) == value)
            found = index;
    }
    combo->setCurrentIndex(found);
    return value;
}

QTabBar* PrepareTabBar(CDataExchange* pDX, int nIDC)
{
    QWidget* control = pDX->PrepareCtrl(nIDC);
    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        return tabs->tabBar();
    if (auto* bar = qobject_cast<QTabBar*>(control))
        return bar;
    qCritical("Control %d is not a tab bar", nIDC);
    pDX->Fail();
}

} // namespace

void DDX_ComboItemData(CDataExchange* pDX, int nIDC, qint32& value)
{
    value = static_cast<qint32>(ExchangeComboWord(pDX, nIDC, static_cast<quint32>(value)));
}

void DDX_ComboItemDataShort(CDataExchange* pDX, int nIDC, quint16& value)
{
    // The cast keeps the low 16 bits: an item word of 65537 is saved as 1, and loading 1 no longer
    // finds that item.
    value = static_cast<quint16>(ExchangeComboWord(pDX, nIDC, value));
}

void DDX_ComboItemDataByte(CDataExchange* pDX, int nIDC, quint8& value)
{
    value = static_cast<quint8>(ExchangeComboWord(pDX, nIDC, value));
}

void DDX_ListItemData(CDataExchange* pDX, int nIDC, qint32& value)
{
    auto* list = Prepare<QListWidget>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        const QListWidgetItem* item = list->currentItem();
        // In Qt an item can be current without being selected, so both are checked before its word
        // counts as the choice.
        value = item != nullptr && item->isSelected()
                    ? static_cast<qint32>(GetListItemWord(list, list->row(item)))
                    : 0;
        return;
    }
    for (int row = 0; row < list->count(); ++row) {
        if (GetListItemWord(list, row) == static_cast<quint32>(value)) {
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // Clearing the selection alone would leave the old item current, so the current row is reset
    // as well.
    list->clearSelection();
    list->setCurrentRow(-1);
}

void DDX_ListSelItemData(CDataExchange* pDX, int nIDC, std::vector<qint32>& values)
{
    auto* list = Prepare<QListWidget>(pDX, nIDC);
    if (!pDX->m_bSaveAndValidate)
        return;
    // Emptied before the mode is checked, so a list of single selection leaves no old values
    // behind.
    values.clear();
    const auto mode = list->selectionMode();
    if (mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::NoSelection)
        return;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            values.push_back(static_cast<qint32>(GetListItemWord(list, row)));
    }
}

void DDX_TabItemParam(CDataExchange* pDX, int nIDC, qint32& value)
{
    QTabBar* bar = PrepareTabBar(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        const QVariant data = bar->tabData(bar->currentIndex());
        value = static_cast<qint32>(GetItemWord(data));
        return;
    }
    for (int index = 0; index < bar->count(); ++index) {
        const QVariant data = bar->tabData(index);
        // A tab without data is passed over, so it is never compared with the value.
        if (data.isValid() && GetItemWord(data) == static_cast<quint32>(value)) {
            bar->setCurrentIndex(index);
            return;
        }
    }
}
