#pragma once

// The UI state and the document as the monthly lists see them in the tests: the active view,
// the relation shown, the options of the lists and the access answers are set by the test;
// the commands given to the document are recorded.

#include "ui/CZulpasList.h"
#include "views/CUiSeznamyView.h"
#include "views/ISeznamyStav.h"

#include <map>
#include <vector>

class TestStav : public CZulpasListHost, public ISeznamyStav
{
public:
    int GetActiveView() const override { return view; }
    const CZulpasListLocator* GetLookForItem(int viewId) const override
    {
        return &lokatory[viewId];
    }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        hostPrikazy.push_back(prikaz);
        if (auto* seznam = dynamic_cast<CUiSeznamyView*>(pohled))
            seznam->OnCommand(prikaz);
    }

    qint16 GetViewParam() const override { return pomer; }
    void SetViewParamOf(int, qint16 p) override { pomer = p; }
    bool GetNastaveniSeznamu(int viewId, qint16& hodnota) const override
    {
        const auto it = nastaveni.find(viewId);
        if (it == nastaveni.end())
            return false;
        hodnota = it->second;
        return true;
    }
    void SetNastaveniSeznamu(int viewId, qint16 hodnota) override { nastaveni[viewId] = hodnota; }
    CSeznamyLokator GetLokator(int viewId) const override { return lokatory[viewId]; }
    void SetLokator(int viewId, const CSeznamyLokator& l) override { lokatory[viewId] = l; }
    quint16 GetVolbySloupcu(int) const override { return volby; }
    int GetRezimVkladani(int) const override { return rezim; }
    bool IsMazaniSDotazem(int viewId) const override { return viewId == dotazVPohledu; }
    bool IsHromadne() const override { return false; }
    quint8 GetPrava() const override { return 0; }
    int GetInsertAccess(quint16, bool) const override { return 0; }
    int GetPomerInsertAccess(qint16, quint16, bool) const override { return 0; }
    int GetEditAccess(const CAoSeznamyRadek&, bool) const override { return 0; }
    int GetDeleteAccess(const CAoSeznamyRadek&, bool) const override { return mazani; }
    quint16 NabidniSlozky(int, QWidget*) override
    {
        ++nabidek;
        return vybranaSlozka;
    }
    void PrikazDokumentu(int prikaz) override { prikazy.push_back(prikaz); }
    int KontrolaZruseni(int, const CAoSeznamyRadek&) override { return 0; }
    void ResetAcceptedWarnings() override {}
    void UpdateAllViews() override
    {
        ++obnoveni;
        pohled->OnUpdate();
    }
    int GetImageIndex(int) const override { return -1; }

    CZulpasList* pohled = nullptr;
    int view = CUiSeznamyView::kMzdy;
    qint16 pomer = 1;
    mutable std::map<int, CSeznamyLokator> lokatory;
    std::map<int, qint16> nastaveni;
    quint16 volby = 0;
    int rezim = 1;
    int dotazVPohledu = CUiSeznamyView::kMzdy;
    int mazani = 0;
    int nabidek = 0;
    // The code the component menu gives back (0: nothing picked).
    quint16 vybranaSlozka = 0;
    int obnoveni = 0;
    std::vector<int> prikazy;
    // The commands handed to the main window's routing.
    std::vector<int> hostPrikazy;
};
