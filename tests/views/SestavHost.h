#pragma once

#include "ui/CZulpasListHost.h"
#include "views/CUiVSestavView.h"

// The host of a report screen under test: the view command it shows, and the commands it
// routes back to the screen.
class SestavHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return viewId; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (view)
            view->OnCommand(prikaz);
    }
    CUiVSestavView* view = nullptr;
    int viewId = CUiVSestavView::kViewMesicni;
};
