#pragma once

#include "ui/CZulpasListHost.h"

#include <QtGlobal>

// What the lists of the employee's own records (the practice, the registrations for the social
// security administration) need of the UI state beyond the list base: the access to its items
// (0 full, 1 read-only, 3 denied), the record locator it sets before a change, and the refresh.
class IPraxeViewDokument : public CZulpasListHost
{
public:
    virtual int GetInsertAccess() const = 0;
    virtual int GetEditAccess() const = 0;
    virtual int GetDeleteAccess() const = 0;
    virtual void SetLookForId(qint32 id) = 0;
    virtual void UpdateAllViews() = 0;
};
