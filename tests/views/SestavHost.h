#pragma once

#include "ui/CZulpasListHost.h"
#include "views/CUiVSestavView.h"

#include <map>

// The host of a report screen under test: the view command it shows, and the commands it
// routes back to the screen.
class SestavHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return viewId; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int column) const override
    {
        const auto it = sirky.find(column);
        return it == sirky.end() ? -1 : it->second;
    }
    void ExecuteCommand(int prikaz) override
    {
        if (view)
            view->OnCommand(prikaz);
    }
    CUiVSestavView* view = nullptr;
    // The widths the user set, by column.
    std::map<int, int> sirky;
    int viewId = CUiVSestavView::kViewMesicni;
};
