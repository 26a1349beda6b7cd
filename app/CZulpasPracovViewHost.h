#pragma once

#include "views/IPracovViewDokument.h"

class CUiVPracovView;
class CZulpas40Doc;

// The employee selection list's view of the document and its UI state. The list's own
// commands that reach the command routing (the edit key, a double click) go to the list.
class CZulpasPracovViewHost : public IPracovViewDokument
{
public:
    explicit CZulpasPracovViewHost(CZulpas40Doc& doc) : m_doc(doc) {}

    void SetView(CUiVPracovView* view) { m_pView = view; }

    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int viewId, int column) const override;
    void ExecuteCommand(int commandId) override;

    CBoDatabaseCache& GetVyber() override;
    int GetTridit() const override;
    quint8 GetPrava() const override;
    int GetZapisPristup() const override;
    bool IsUtvarUzivatele(qint32 utvar) const override;
    void OdmitnoutPrikaz() override;
    CAoColViewPrac GetSloupec(int index) const override;
    KonecSloupcu DefinovatSloupce() override;
    void PrepocitatPracovniky(const std::vector<qint32>& pracovnici) override;
    void ResetAcceptedWarnings() override;
    bool IsHromadneZVyberu() const override;
    int RunHromadneZpracovani() override;
    int GetViewEntryMode(int command, int viewId) const override;
    void SetViewPomer(int viewId, qint16 pomer) override;
    void ShowView(int viewId) override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void UpdateAllViews() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    CZulpas40Doc& m_doc;
    CUiVPracovView* m_pView = nullptr;
};
