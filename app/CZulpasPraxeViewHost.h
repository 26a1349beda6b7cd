#pragma once

#include "views/IPraxeViewDokument.h"

#include <functional>

class CZulpas40Doc;

// The view of the document for the lists of the employee's own records (the practice, the
// registrations for the social security administration): the access of the UI state to their
// items, the list's own record locator, and the list's commands from the keys and the mouse go
// to the list.
class CZulpasPraxeViewHost : public IPraxeViewDokument
{
public:
    explicit CZulpasPraxeViewHost(CZulpas40Doc& doc) : m_doc(doc) {}

    // The list's own commands: true when the list took the command.
    void SetPrikazy(std::function<bool(int)> prikazy) { m_prikazy = std::move(prikazy); }

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int) const override { return &m_lokator; }
    int GetColumnWidth(int viewId, int column) const override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void ExecuteCommand(int commandId) override;

    int GetInsertAccess() const override;
    int GetEditAccess() const override;
    int GetDeleteAccess() const override;
    void SetLookForId(qint32 id) override { m_lokator.id = id; }
    void UpdateAllViews() override;

private:
    struct Lokator : CZulpasListLocator
    {
        qint32 GetLookForId() const override { return id; }
        qint32 id = 0;
    };

    CZulpas40Doc& m_doc;
    std::function<bool(int)> m_prikazy;
    Lokator m_lokator;
};
