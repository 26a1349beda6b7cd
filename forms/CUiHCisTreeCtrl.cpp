/*
 * Fills a tree with items that carry their XML element and finds them by code through a sorted
 * map. InsertItemKod adds an item to the tree and the map together, the Find methods read the map
 * only, and GetElement leads from an item back to its element. The tree owns the items while the
 * map holds plain pointers, so both have to be emptied together through ClearAll.
 */
#include "forms/CUiHCisTreeCtrl.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyle>
#include <QTreeWidgetItem>

namespace {

// An item of the classification tree with the element it shows.
class HCisItem : public QTreeWidgetItem
{
public:
    explicit HCisItem(CAoXMLNodePtr element) : m_element(std::move(element)) {}
    const CAoXMLNodePtr& element() const { return m_element; }

private:
    CAoXMLNodePtr m_element;
};

} // namespace

CUiHCisTreeCtrl::CUiHCisTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
}

QTreeWidgetItem* CUiHCisTreeCtrl::InsertItemKod(QTreeWidgetItem* parent, const QString& text,
                                                const CAoXMLNodePtr& element, bool vetev,
                                                bool maPotomky, const QString& klic)
{
    auto* item = new HCisItem(element);
    item->setText(0, text);
    // A branch shows a folder, a leaf a page; the open folder marks the branch that is shown.
    QIcon ikona;
    if (vetev) {
        // Qt draws the On picture for an expanded item and the Off picture for a collapsed one.
        ikona.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal,
                        QIcon::Off);
        ikona.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::On);
    } else {
        ikona = style()->standardIcon(QStyle::SP_FileIcon);
    }
    item->setIcon(0, ikona);
    // Shows the expand arrow even while the item has no children yet.
    if (maPotomky)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    // try_emplace leaves an existing key alone, so a second item with the same key appears in the
    // tree but FindKod does not return it.
    m_index.try_emplace(klic, item);
    return item;
}

QTreeWidgetItem* CUiHCisTreeCtrl::FindKod(const QString& kod) const
{
    const auto it = m_index.find(kod);
    return it == m_index.end() ? nullptr : it->second;
}

QTreeWidgetItem* CUiHCisTreeCtrl::FindKodNotLess(const QString& kod, QString* klic) const
{
    // With the keys "10" and "25", the code "12" finds "25".
    const auto it = m_index.lower_bound(kod);
    if (it == m_index.end()) {
        if (klic)
            klic->clear();
        return nullptr;
    }
    if (klic)
        *klic = it->first;
    return it->second;
}

QTreeWidgetItem* CUiHCisTreeCtrl::FindLongestPrefix(const QString& kod, QString* prefix) const
{
    // Drops one character from the end at a time, so the longest match comes first: with the keys
    // "1" and "12", the code "1234" finds "12". An empty code finds nothing.
    for (qsizetype delka = kod.size(); delka > 0; --delka) {
        const QString cast = kod.left(delka);
        if (QTreeWidgetItem* item = FindKod(cast)) {
            if (prefix)
                *prefix = cast;
            return item;
        }
    }
    if (prefix)
        prefix->clear();
    return nullptr;
}

CAoXMLNodePtr CUiHCisTreeCtrl::GetElement(const QTreeWidgetItem* item)
{
    // The cast gives null for a null item as well as for an item of another type, and both return
    // an empty pointer.
    const auto* hcis = dynamic_cast<const HCisItem*>(item);
    return hcis ? hcis->element() : CAoXMLNodePtr();
}

void CUiHCisTreeCtrl::ClearAll()
{
    // The map goes first because clear() deletes the items its pointers refer to.
    m_index.clear();
    clear();
}
