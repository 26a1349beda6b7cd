/*
 * Answers the view's questions and requests from the document and its application state; a command
 * alone is offered to the view first.
 */
#include "app/CZulpasHlaseniZPViewHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "views/CUiVHlaseniZPView.h"

int CZulpasHlaseniZPViewHost::GetActiveView() const
{
    return m_doc.GetAppStavRef().GetActiveView();
}

int CZulpasHlaseniZPViewHost::GetColumnWidth(int viewId, int column) const
{
    // A column without a stored width gives -1: with two widths stored, column 2 does.
    return m_doc.GetAppStavRef().GetColumnWidths(viewId).value(column, -1);
}

void CZulpasHlaseniZPViewHost::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    m_doc.GetAppStavRef().SaveColumnWidths(viewId, widths);
}

void CZulpasHlaseniZPViewHost::ExecuteCommand(int commandId)
{
    // A command the view reports as handled must not reach the document too, or it could run
    // twice.
    if (m_pView && m_pView->OnCommand(commandId))
        return;
    m_doc.OnCmdMsg(commandId);
}

int CZulpasHlaseniZPViewHost::GetViewAccess() const
{
    return m_doc.GetAppStavRef().GetViewAccess();
}

bool CZulpasHlaseniZPViewHost::IsHromadneAktivni() const
{
    return m_doc.IsHromadneAktivni();
}

void CZulpasHlaseniZPViewHost::UpdateAllViews()
{
    m_doc.UpdateAllViews();
}
