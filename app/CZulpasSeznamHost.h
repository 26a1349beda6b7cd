#pragma once

#include "ui/CZulpasListHost.h"

#include <functional>

class CZulpas40Doc;

// A list of the main window as the document's UI state serves it: the active view, the saved
// column widths and the command routing. Lists keep no record locator here.
class CZulpasSeznamHost : public CZulpasListHost
{
public:
    explicit CZulpasSeznamHost(CZulpas40Doc& doc) : m_doc(doc) {}

    // The list's own commands (true when it served the command) before the document's.
    void SetPrikazy(std::function<bool(int)> prikazy) { m_prikazy = std::move(prikazy); }

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int viewId, int column) const override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void ExecuteCommand(int commandId) override;

private:
    CZulpas40Doc& m_doc;
    std::function<bool(int)> m_prikazy;
};
