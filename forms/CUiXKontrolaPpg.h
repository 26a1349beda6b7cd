#pragma once

#include "forms/CUiKontrolaVazba.h"
#include "ui/CUiKontextOkna.h"

#include <QList>
#include <QWidget>

class CAoKontrolaData;
class CAoKontrolaMapa;
class CDataExchange;
class CUiXKontrolaPsh;
class IKontrolaOkno;

// The base of the validating property pages. A page knows the list of its sheet's pages, since
// confirming the sheet validates the controllers of all of them. Leaving a page validates its
// own controller; a fault keeps it active with the focus on the faulty control.
class CUiXKontrolaPpg : public QWidget, public CUiKontextOkna
{
public:
    CUiXKontrolaPpg(int templateId, QList<CUiXKontrolaPpg*>* pages, QWidget* parent,
                    const CBoFormKontext& kontext);
    ~CUiXKontrolaPpg() override;

    int GetTemplateId() const { return m_nTemplateId; }

    virtual CAoKontrolaMapa* GetKontrolaMapa() = 0;
    // Binds the controls; the base empties the map.
    virtual void RegisterControls();
    virtual void UpdateControls() = 0;
    virtual void DoDataExchange(CDataExchange* pDX);
    void LoadControls(CDataExchange* pDX);
    void LoadControls();

    // Registers and fills the controls, sets the sheet's confirming button and the page's
    // delete button; the sheet runs it for each page when it opens.
    virtual bool OnInitDialog();
    // Leaving the page: false keeps it active.
    virtual bool OnKillActive();
    // Confirming the sheet: every page's controller validated and its results reported; the
    // first page that does not accept is activated and the sheet stays open.
    virtual bool OnApply();
    // Forgets the collected results of every page's controller.
    virtual void OnCancel();
    virtual bool OnQueryCancel();
    // The read-only flag when set, else the controller's Save result.
    int CommitData();

    // The controller of the page's map (also before the page has been initialised).
    CAoKontrolaData* GetKontroler() const;
    IKontrolaOkno* GetOkno() { return &m_vazba.GetOkno(); }
    CUiKontrolaVazba& GetVazba() { return m_vazba; }
    bool IsRequiredColoured(int controlId) const { return m_vazba.IsRequiredColoured(controlId); }
    bool IsKontrolaZmen() const { return m_bKontrolaZmen; }

    // Set by the sheet when it takes the page.
    void SetSheet(CUiXKontrolaPsh* sheet) { m_pSheet = sheet; }

private:
    void OnControlChanged(int id);
    // Activates the page, reloads it and focuses the control of the code that stood.
    void ShowFault(int kod);

    int m_nTemplateId = 0;
    QList<CUiXKontrolaPpg*>* m_pPages = nullptr;
    CUiXKontrolaPsh* m_pSheet = nullptr;
    bool m_bInitialised = false;
    bool m_bKontrolaZmen = true;
    CUiKontrolaVazba m_vazba;
};
