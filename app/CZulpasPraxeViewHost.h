#pragma once

#include "views/IPraxeViewDokument.h"

class CUiVPraxeView;
class CZulpas40Doc;

// The practice list's view of the document: the access of the UI state to its items, its own
// record locator, and the list's commands from the keys and the mouse go to the list.
class CZulpasPraxeViewHost : public IPraxeViewDokument
{
public:
    explicit CZulpasPraxeViewHost(CZulpas40Doc& doc) : m_doc(doc) {}

    void SetView(CUiVPraxeView* view) { m_pView = view; }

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
    CUiVPraxeView* m_pView = nullptr;
    Lokator m_lokator;
};
