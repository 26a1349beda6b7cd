#pragma once

#include <QTreeWidget>
#include <optional>

class QItemSelection;

// The list control embedded in forms. The owner fills it with one row per record, the record's
// id as the row's item data (SetListItem); the control remembers the selected row by that id
// and restores the selection after the owner refills it. Selection changes, a double click and
// the Enter, Insert and Delete keys are told to the owner as messages with their numbers; after
// each selection change and each restore the owner refreshes its controls from its data.
class CUiListCtrlEx : public QTreeWidget
{
    Q_OBJECT
public:
    // Messages to the owner.
    static constexpr int kMsgDoubleClick = 1126;
    static constexpr int kMsgSelChanged = 1127;
    static constexpr int kMsgInsertKey = 1128;
    static constexpr int kMsgDeleteKey = 1129;
    static constexpr int kMsgEnterKey = 1130;
    // Commands the control handles when they are routed to it.
    static constexpr int kCmdEditCopy = 57634;
    static constexpr int kCmdEditCut = 57635;
    static constexpr int kCmdEditPaste = 57637;
    static constexpr int kCmdCopyAll = 44002;

    explicit CUiListCtrlEx(QWidget* parent = nullptr);

    // Remembers the id to select after the next refill and forgets the selected index.
    void SetVyberId(qint64 id);
    // Restores the selection after a refill, then has the owner refresh its controls.
    void RestoreVyber();
    // Scrolls the row into view and makes it a selected and the focused row.
    void SelectRow(int row);
    // Selects and focuses the row, scrolling it to about the middle of the page when it is not
    // among the visible rows; -1 selects row 0.
    void SelectAndCenter(int row);
    // Selects every row whose item data is the id.
    void SelectByData(qint64 id);

    // The header line and the rows (all or the selected ones) as text: every cell followed by
    // a tab, every line ended by a line feed.
    QString GetCopyText(bool allRows) const;
    // Puts the header and the selected rows on the clipboard; nothing without a selected row.
    void OnEditCopy();
    // Puts the header and all rows on the clipboard; nothing when the list is empty.
    void OnCopyAll();
    // Runs a routed command; false when the control does not handle it.
    bool OnCmdMsg(int commandId);
    // Whether a routed command is enabled; none when the control does not handle it.
    std::optional<bool> IsCmdEnabled(int commandId) const;

    int GetVyberIndex() const { return m_nVyberIndex; }
    qint64 GetVyberId() const { return m_nVyberId; }
    qint64 GetItemData(int row) const;
    // Set by the owner right after it deleted the selected record, so that the restore selects
    // the neighbouring row.
    void SetRowDeleted(bool deleted) { m_bRowDeleted = deleted; }
    bool IsRowDeleted() const { return m_bRowDeleted; }

Q_SIGNALS:
    // A message to the owner (kMsg...), the list itself as the first parameter.
    void OwnerMessage(int message, CUiListCtrlEx* list);
    // The owner refreshes its controls from its data.
    void OwnerUpdateData();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnRowStateChanged(int row, bool selected);
    void PutOnClipboard(bool allRows) const;
    bool HasRows() const { return topLevelItemCount() > 0; }

    int m_nVyberIndex = -1;
    qint64 m_nVyberId = -1;
    bool m_bRowDeleted = false;
    // Rows removed by a refill do not count as a change of the selection.
    bool m_bRemovingRows = false;
    // The context of the handlers on the model and the selection model. The base class deletes
    // them, and the model signals its reset, only after this part is destroyed; the handlers go
    // with this member first.
    QObject m_handlers;
};
