#pragma once

#include "ui/CZulpasListHost.h"

#include <QObject>
#include <functional>

// The agenda lists' view of the UI state: the active view, the record locators, the saved
// column widths, and the commands of the list's keys handed to the list's own handler. It
// lives as a child of the list it serves.
class CUiAppStavListHost : public QObject, public CZulpasListHost
{
public:
    explicit CUiAppStavListHost(QObject* parent = nullptr) : QObject(parent) {}

    // The handler of the list's commands; false when the list does not handle one, which then
    // goes to the document.
    void SetPrikazy(std::function<bool(int)> prikazy) { m_prikazy = std::move(prikazy); }

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int viewId) const override;
    int GetColumnWidth(int viewId, int column) const override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void ExecuteCommand(int commandId) override;

private:
    // The numeric id of one view's record locator.
    class Locator : public CZulpasListLocator
    {
    public:
        qint32 GetLookForId() const override;
        int viewId = 0;
    };

    std::function<bool(int)> m_prikazy;
    mutable Locator m_locator;
};
