/*
 * Answers a list from the one shared UI state and the record locators, so separate hosts see the
 * same widths.
 */
#include "app/CUiAppStavListHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"

qint32 CUiAppStavListHost::Locator::GetLookForId() const
{
    return GetZulpasItem().GetLookForItem(viewId).m_nId;
}

int CUiAppStavListHost::GetActiveView() const
{
    return GetAppStav().GetActiveView();
}

const CZulpasListLocator* CUiAppStavListHost::GetLookForItem(int viewId) const
{
    // One locator serves every view: asking for view 7 after view 5 makes the earlier pointer
    // answer for 7 too.
    m_locator.viewId = viewId;
    return &m_locator;
}

int CUiAppStavListHost::GetColumnWidth(int viewId, int column) const
{
    // -1 means no width is saved for this column.
    return GetAppStav().GetColumnWidths(viewId).value(column, -1);
}

void CUiAppStavListHost::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    GetAppStav().SaveColumnWidths(viewId, widths);
}

void CUiAppStavListHost::ExecuteCommand(int commandId)
{
    if (m_prikazy && m_prikazy(commandId))
        return;
    if (CZulpas40Doc* doc = GetZulpasDoc())
        doc->OnCmdMsg(commandId);
}
