/*
 * Passes a list's requests for the active view, column widths and commands on to the document or
 * its UI state.
 */
#include "app/CZulpasSeznamHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"

int CZulpasSeznamHost::GetActiveView() const
{
    return m_doc.GetAppStavRef().GetActiveView();
}

int CZulpasSeznamHost::GetColumnWidth(int viewId, int column) const
{
    // -1 stands for a column without a saved width.
    return m_doc.GetAppStavRef().GetColumnWidths(viewId).value(column, -1);
}

void CZulpasSeznamHost::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    m_doc.GetAppStavRef().SaveColumnWidths(viewId, widths);
}

void CZulpasSeznamHost::ExecuteCommand(int commandId)
{
    // A command the handler has served stops here.
    if (m_prikazy && m_prikazy(commandId))
        return;
    m_doc.OnCmdMsg(commandId);
}
