#pragma once

#include "ui/CZulpasListHost.h"

class CZulpas40Doc;

// A list of the main window as the document's UI state serves it: the active view, the saved
// column widths and the command routing. Lists keep no record locator here.
class CZulpasSeznamHost : public CZulpasListHost
{
public:
    explicit CZulpasSeznamHost(CZulpas40Doc& doc) : m_doc(doc) {}

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int viewId, int column) const override;
    void ExecuteCommand(int commandId) override;

private:
    CZulpas40Doc& m_doc;
};
