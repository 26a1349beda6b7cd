#pragma once

#include <QList>
#include <QtGlobal>

// What the agenda list base needs of the record locators and of the UI state, in the least
// form: the record locator of a view (its numeric id; the lists that compare further keys read
// them from the locator they know) and the UI state's active view, saved column widths and
// command target. The UI state implements the host; the locators implement the locator.

class CZulpasListLocator
{
public:
    virtual ~CZulpasListLocator() = default;
    // The numeric id of the record the list is to select; 0 when none.
    virtual qint32 GetLookForId() const = 0;
};

class CZulpasListHost
{
public:
    virtual ~CZulpasListHost() = default;
    // The id of the view being shown; 0 when none.
    virtual int GetActiveView() const = 0;
    // The record locator of the view; null counts as an empty locator.
    virtual const CZulpasListLocator* GetLookForItem(int viewId) const = 0;
    // The width the user saved for the view's column; -1 when none.
    virtual int GetColumnWidth(int viewId, int column) const = 0;
    // Keeps the widths the user gave the view's columns; a host that keeps none ignores them.
    virtual void SaveColumnWidths(int /*viewId*/, const QList<int>& /*widths*/) {}
    // Hands a command to the main window's command routing.
    virtual void ExecuteCommand(int commandId) = 0;
};
