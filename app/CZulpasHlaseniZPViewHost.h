#pragma once

#include "views/IHlaseniZPViewDokument.h"

class CUiVHlaseniZPView;
class CZulpas40Doc;

// The notices list's view of the document: the active view's access, the bulk mode, its own
// record locator; the list's commands from the keys go to the list.
class CZulpasHlaseniZPViewHost : public IHlaseniZPViewDokument
{
public:
    explicit CZulpasHlaseniZPViewHost(CZulpas40Doc& doc) : m_doc(doc) {}

    void SetView(CUiVHlaseniZPView* view) { m_pView = view; }

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int) const override { return &m_lokator; }
    int GetColumnWidth(int viewId, int column) const override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void ExecuteCommand(int commandId) override;

    int GetViewAccess() const override;
    bool IsHromadneAktivni() const override;
    void SetLookForId(qint32 id) override { m_lokator.id = id; }
    void UpdateAllViews() override;

private:
    struct Lokator : CZulpasListLocator
    {
        qint32 GetLookForId() const override { return id; }
        qint32 id = 0;
    };

    CZulpas40Doc& m_doc;
    CUiVHlaseniZPView* m_pView = nullptr;
    Lokator m_lokator;
};
