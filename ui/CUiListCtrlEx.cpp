/*
 * Keeps a remembered row, as an index and a record id, in step with the tree widget's selection
 * and tells the owner about changes. Selection signals pass through OnSelectionChanged to
 * OnRowStateChanged, which updates the pair and then emits the owner's signals. Changes that come
 * from removing rows are ignored by way of m_bRemovingRows, so the id can outlive them and
 * RestoreVyber can look for it among the new rows. Keys and double clicks are reported while an
 * index is remembered. Copying builds tab-separated text from the header and rows.
 */
#include "ui/CUiListCtrlEx.h"

#include "ui/ListView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace {

// The rows that a selection covers, each once, in ascending order.
QList<int> RowsOf(const QItemSelection& selection)
{
    // Ranges may overlap: 4 to 5 and 2 to 4 give 2, 3, 4, 5, so a row is not reported twice for
    // one change.
    QList<int> rows;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

constexpr qsizetype kMaxTitleChars = 255;
constexpr qsizetype kMaxCellChars = 254;

} // namespace

CUiListCtrlEx::CUiListCtrlEx(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(0);
    // Columns keep the widths they are given, as in a report list.
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    // m_handlers is the context object, so destroying it cuts these connections before the base
    // class tears down its models.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, &m_handlers,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                OnSelectionChanged(selected, deselected);
            });
    // Ends the span opened in rowsAboutToBeRemoved; if the flag stayed set, later selections by
    // the user would be ignored.
    connect(model(), &QAbstractItemModel::rowsRemoved, &m_handlers,
            [this] { m_bRemovingRows = false; });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, &m_handlers,
            [this] { m_bRemovingRows = true; });
    connect(model(), &QAbstractItemModel::modelReset, &m_handlers,
            [this] { m_bRemovingRows = false; });

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works while the list itself has the focus, so an edit field on the same form
    // keeps its own copy key.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CUiListCtrlEx::OnEditCopy);
    addAction(copy);
}

void CUiListCtrlEx::SetVyberId(qint64 id)
{
    m_nVyberId = id;
    m_nVyberIndex = -1;
}

void CUiListCtrlEx::RestoreVyber()
{
    setFocus(Qt::OtherFocusReason);
    if (m_nVyberId == -1) {
        // No id is remembered: the first row is taken as a default, and the selection handler then
        // fills in the index and id.
        if (m_nVyberIndex == -1 && HasRows())
            SelectRow(0);
    } else {
        int found = -1;
        for (int row = 0; row < topLevelItemCount() && found == -1; ++row) {
            if (GetItemData(row) == m_nVyberId)
                found = row;
        }
        // After a deletion the neighbour is chosen even if the old id is still found in the list.
        if (found != -1 && !m_bRowDeleted) {
            m_nVyberIndex = found;
            SelectRow(found);
        } else {
            if (HasRows()) {
                // The row before the one that went away; a row past the end of the shorter
                // list becomes the last row, so that some row is selected.
                const int row = m_nVyberIndex > 0 ? m_nVyberIndex - 1 : 0;
                // Index 3 leads to row 2 and index 0 stays at 0. With index 7 and four rows left,
                // row 6 is cut to 3.
                const int selected = qMin(row, topLevelItemCount() - 1);
                SelectRow(selected);
                // Set directly as well, because selecting a row that is already selected sends no
                // selection change.
                m_nVyberIndex = selected;
                m_nVyberId = GetItemData(selected);
            } else {
                m_nVyberIndex = -1;
                m_nVyberId = -1;
            }
            m_bRowDeleted = false;
        }
    }
    Q_EMIT OwnerUpdateData();
}

void CUiListCtrlEx::SelectRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr)
        return;
    scrollToItem(item, QAbstractItemView::EnsureVisible);
    // Select without Clear adds the row; rows selected earlier stay selected.
    selectionModel()->setCurrentIndex(indexFromItem(item),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CUiListCtrlEx::SelectAndCenter(int row)
{
    if (row == -1)
        row = 0;
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr)
        return;
    const int height = rowHeight(indexFromItem(topLevelItem(0)));
    // At least 1, so that a row height of zero or a very low viewport cannot give an empty page.
    const int perPage = height > 0 ? qMax(1, viewport()->height() / height) : 1;
    const QModelIndex topIndex = indexAt(QPoint(0, 0));
    const int top = topIndex.isValid() ? topIndex.row() : 0;
    const int last = top + perPage - 1;
    if (row < top || row > last) {
        const int count = topLevelItemCount();
        // Aims half a page past the row, so that after a jump down the row itself sits near the
        // middle. With 10 rows per page and 100 rows, row 50 scrolls to 55, leaving 46 to 55
        // visible; row 98 would need 103 and gets 99.
        const int target = row + perPage / 2 < count ? row + perPage / 2 : count - 1;
        scrollToItem(topLevelItem(target), QAbstractItemView::EnsureVisible);
    }
    selectionModel()->setCurrentIndex(indexFromItem(item),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_nVyberIndex = row;
}

void CUiListCtrlEx::SelectByData(qint64 id)
{
    // Without a match the index stays -1, and keys and double clicks are then not reported. With
    // several matches the last one is remembered.
    m_nVyberIndex = -1;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (GetItemData(row) == id)
            SelectAndCenter(row);
    }
}

QString CUiListCtrlEx::GetCopyText(bool allRows) const
{
    QList<int> columns;
    // Columns are taken in the order they have on screen, so columns the user has moved are copied
    // as moved.
    for (int visual = 0; visual < header()->count(); ++visual)
        columns.append(header()->logicalIndex(visual));

    QString text;
    const QTreeWidgetItem* titles = headerItem();
    for (int column : columns) {
        const bool image = titles->data(column, kListColumnFormatRole).toInt() & kColFmtImage;
        if (!image)
            text += titles->text(column).left(kMaxTitleChars);
        // An image column loses its title but keeps its tab, so titles stay above their cells.
        text += u'\t';
    }
    text += u'\n';
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (!allRows && !item->isSelected())
            continue;
        for (int column : columns)
            text += item->text(column).left(kMaxCellChars) + u'\t';
        text += u'\n';
    }
    return text;
}

void CUiListCtrlEx::OnEditCopy()
{
    if (!selectedItems().isEmpty())
        PutOnClipboard(false);
}

void CUiListCtrlEx::OnCopyAll()
{
    if (HasRows())
        PutOnClipboard(true);
}

bool CUiListCtrlEx::OnCmdMsg(int commandId)
{
    switch (commandId) {
    case kCmdEditCopy:
        OnEditCopy();
        return true;
    case kCmdCopyAll:
        OnCopyAll();
        return true;
    case kCmdEditCut:
    case kCmdEditPaste:
        // Claimed as handled, although nothing is done.
        return true; // disabled: nothing to run
    default:
        return false;
    }
}

std::optional<bool> CUiListCtrlEx::IsCmdEnabled(int commandId) const
{
    switch (commandId) {
    case kCmdEditCopy:
    case kCmdCopyAll:
        return true;
    case kCmdEditCut:
    case kCmdEditPaste:
        return false;
    default:
        // No value means the command is not this control's, which differs from false for one that
        // it keeps disabled.
        return std::nullopt;
    }
}

qint64 CUiListCtrlEx::GetItemData(int row) const
{
    return GetListItemData(this, row);
}

void CUiListCtrlEx::keyPressEvent(QKeyEvent* event)
{
    int message = 0;
    switch (event->key()) {
    case Qt::Key_Insert:
        message = kMsgInsertKey;
        break;
    case Qt::Key_Delete:
        message = kMsgDeleteKey;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        message = kMsgEnterKey;
        break;
    default:
        break;
    }
    // Without a remembered row the key takes its usual course in the base class.
    if (message != 0 && m_nVyberIndex != -1) {
        Q_EMIT OwnerMessage(message, this);
        // Accepted and kept from the base class, so Enter does not travel on to a parent dialog
        // and press its default button.
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CUiListCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class goes first, so the test below sees the index as the click left it.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (m_nVyberIndex != -1)
        Q_EMIT OwnerMessage(kMsgDoubleClick, this);
}

void CUiListCtrlEx::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Called before the selection model drops the rows' selection.
    m_bRemovingRows = true;
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void CUiListCtrlEx::OnSelectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected)
{
    if (m_bRemovingRows)
        return;
    // Deselected rows must come first. Moving from row 2 to row 5 sets the pair to -1 and then to
    // row 5; the other way round it would end at -1.
    for (int row : RowsOf(deselected))
        OnRowStateChanged(row, false);
    for (int row : RowsOf(selected))
        OnRowStateChanged(row, true);
}

void CUiListCtrlEx::OnRowStateChanged(int row, bool selected)
{
    if (selected) {
        // The pair is updated before the signals, so an owner that reads GetVyberId in its slot
        // gets the new state.
        m_nVyberIndex = row;
        m_nVyberId = GetItemData(row);
    } else {
        m_nVyberIndex = -1;
        m_nVyberId = -1;
    }
    Q_EMIT OwnerMessage(kMsgSelChanged, this);
    Q_EMIT OwnerUpdateData();
}

void CUiListCtrlEx::PutOnClipboard(bool allRows) const
{
    QGuiApplication::clipboard()->setText(GetCopyText(allRows));
}
