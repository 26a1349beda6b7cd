#pragma once

#include "views/CUiPrumVydView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiVyplListekView.h"
#include "views/ISeznamyStav.h"

#include <QtGlobal>
#include <memory>

class CUiSeznamySestavaDoc;
class CZulpas40Doc;
class QWidget;

// The employee monthly lists as the document serves them: the UI state's active view, view
// parameter, column widths and record locators, the document's access answers, delete checks,
// commands and refresh, and the list options of the document's View menu.
class CUiSeznamyStavDoc : public CZulpasListHost, public ISeznamyStav
{
public:
    explicit CUiSeznamyStavDoc(CZulpas40Doc& doc) : m_doc(doc) {}

    void SetPohled(CUiSeznamyView* pohled) { m_pPohled = pohled; }
    // The average-earnings list, whose inserts go to the relation it shows.
    void SetPrumery(CUiPrumVydView* prumery) { m_pPrumery = prumery; }
    // The pay slip, whose inserts go to the relation of its view parameter.
    void SetListek(CUiVyplListekView* listek) { m_pListek = listek; }

    // CZulpasListHost
    int GetActiveView() const override;
    const CZulpasListLocator* GetLookForItem(int viewId) const override;
    int GetColumnWidth(int viewId, int column) const override;
    void SaveColumnWidths(int viewId, const QList<int>& widths) override;
    void ExecuteCommand(int prikaz) override;

    // ISeznamyStav
    qint16 GetViewParam() const override;
    void SetViewParamOf(int viewId, qint16 pomer) override;
    bool GetNastaveniSeznamu(int viewId, qint16& hodnota) const override;
    void SetNastaveniSeznamu(int viewId, qint16 hodnota) override;
    CSeznamyLokator GetLokator(int viewId) const override;
    void SetLokator(int viewId, const CSeznamyLokator& lokator) override;
    quint16 GetVolbySloupcu(int viewId) const override;
    int GetRezimVkladani(int viewId) const override;
    bool IsMazaniSDotazem(int viewId) const override;
    bool IsHromadne() const override;
    quint8 GetPrava() const override;
    int GetInsertAccess(quint16 kod, bool pane) const override;
    int GetPomerInsertAccess(qint16 pomer, quint16 kod, bool pane) const override;
    int GetEditAccess(const CAoSeznamyRadek& radek, bool pane) const override;
    int GetDeleteAccess(const CAoSeznamyRadek& radek, bool pane) const override;
    quint16 NabidniSlozky(int viewId, QWidget* okno) override;
    void PrikazDokumentu(int prikaz) override;
    int KontrolaZruseni(int viewId, const CAoSeznamyRadek& radek) override;
    void ResetAcceptedWarnings() override;
    void UpdateAllViews() override;
    int GetImageIndex(int resourceId) const override;

private:
    // The check of an advance or deduction of the list's month.
    int KontrolaZruseniSrazky(CUiSeznamyView& seznam, const CAoSeznamyRadek& radek);

    CZulpas40Doc& m_doc;
    CUiSeznamyView* m_pPohled = nullptr;
    CUiPrumVydView* m_pPrumery = nullptr;
    CUiVyplListekView* m_pListek = nullptr;
    mutable CSeznamyLokator m_lokator;
};

// The monthly list window of the main frame with the document's services.
class CUiSeznamyViewDoc : private CUiSeznamyStavDoc, public CUiSeznamyView
{
public:
    CUiSeznamyViewDoc(CZulpas40Doc& doc, QWidget* parent);
    ~CUiSeznamyViewDoc() override;

private:
    // The item reports (the claim attachment) the list prints and previews.
    std::unique_ptr<CUiSeznamySestavaDoc> m_sestava;
};

// The average earnings list of the main frame with the document's services.
class CUiPrumVydViewDoc : private CUiSeznamyStavDoc, public CUiPrumVydView
{
public:
    CUiPrumVydViewDoc(CZulpas40Doc& doc, QWidget* parent);
};

// The pay slip of the main frame with the document's services.
class CUiVyplListekViewDoc : private CUiSeznamyStavDoc, public CUiVyplListekView
{
public:
    CUiVyplListekViewDoc(CZulpas40Doc& doc, QWidget* parent);
};
