#pragma once

#include "common/CAoXMLNode.h"

#include <QString>
#include <QTreeWidget>
#include <map>

class QTreeWidgetItem;

// The tree of a classification: every item holds a counted reference to its XML element, and
// the control keeps an index from code to item, so that a typed code finds its item without
// walking the tree. The first item entered under a code keeps it.
class CUiHCisTreeCtrl : public QTreeWidget
{
public:
    // The key of the root item in the index.
    static inline const QString kKlicKoren = QStringLiteral("ROOT");

    explicit CUiHCisTreeCtrl(QWidget* parent);

    // Appends an item under `parent` (the top level for none), with the branch or leaf images,
    // and enters the key into the index unless the key is there already.
    QTreeWidgetItem* InsertItemKod(QTreeWidgetItem* parent, const QString& text,
                                   const CAoXMLNodePtr& element, bool vetev, bool maPotomky,
                                   const QString& klic);

    // The item entered under the code, none when the code is no key.
    QTreeWidgetItem* FindKod(const QString& kod) const;
    // The first key in index order that is not less than the code, with its item; none and an
    // empty key when every key is less. The key need not begin with the code.
    QTreeWidgetItem* FindKodNotLess(const QString& kod, QString* klic = nullptr) const;
    // The longest leading part of the code (down to its first character) that is a key, with
    // its item; none and an empty text when no part is a key.
    QTreeWidgetItem* FindLongestPrefix(const QString& kod, QString* prefix = nullptr) const;

    // The element an item of this control refers to; empty for none.
    static CAoXMLNodePtr GetElement(const QTreeWidgetItem* item);

    // Removes every item and empties the index; the items release their elements.
    void ClearAll();

private:
    std::map<QString, QTreeWidgetItem*> m_index;
};
