/*
 * Answers the list's questions on widths, access and the active view from the document's UI state.
 * Commands are offered to the list's own handler first and reach the document's routing when it
 * declines them.
 */
#include "app/CZulpasPraxeViewHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"

int CZulpasPraxeViewHost::GetActiveView() const
{
    return m_doc.GetAppStavRef().GetActiveView();
}

int CZulpasPraxeViewHost::GetColumnWidth(int viewId, int column) const
{
    // A column without a stored width gives -1, also when the view has none stored.
    return m_doc.GetAppStavRef().GetColumnWidths(viewId).value(column, -1);
}

void CZulpasPraxeViewHost::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    m_doc.GetAppStavRef().SaveColumnWidths(viewId, widths);
}

void CZulpasPraxeViewHost::ExecuteCommand(int commandId)
{
    // With no handler set, the command goes straight to the document.
    if (m_prikazy && m_prikazy(commandId))
        return;
    m_doc.OnCmdMsg(commandId);
}

int CZulpasPraxeViewHost::GetInsertAccess() const
{
    return m_doc.GetAppStavRef().GetInsertAccess(0, false);
}

int CZulpasPraxeViewHost::GetEditAccess() const
{
    return m_doc.GetAppStavRef().GetEditAccess(0, &m_doc.GetKontext().GetMzdyStroj(), 0, 0, 0, 0,
                                               false);
}

int CZulpasPraxeViewHost::GetDeleteAccess() const
{
    return m_doc.GetAppStavRef().GetDeleteAccess(0, &m_doc.GetKontext().GetMzdyStroj(), 0, 0, 0, 0,
                                                 false);
}

void CZulpasPraxeViewHost::UpdateAllViews()
{
    m_doc.UpdateAllViews();
}
