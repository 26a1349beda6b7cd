#pragma once

#include "ui/CZulpasListHost.h"

#include <QtGlobal>

// What the list of health-insurer notices needs of the document and its UI state beyond the
// list base: the access of the active view, the bulk mode, its record locator and the refresh.
class IHlaseniZPViewDokument : public CZulpasListHost
{
public:
    virtual int GetViewAccess() const = 0;
    virtual bool IsHromadneAktivni() const = 0;
    virtual void SetLookForId(qint32 id) = 0;
    virtual void UpdateAllViews() = 0;
};
