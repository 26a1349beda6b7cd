#pragma once

#include "forms/CUiKontrolaVazba.h"
#include "ui/CUiKontextOkna.h"

#include <QDialog>

class CAoKontrolaData;
class CAoKontrolaMapa;
class CDataExchange;
class IKontrolaOkno;

// The base of the validating dialogs. A derived dialog builds its controls (each with its
// control id), creates its validation map over GetOkno() and binds its controls in
// RegisterControls; the base fills the controls from the controller, reads them back and
// validates on confirmation, and reports through message boxes with the focus on the control
// of a fault. The dialog ends with IDOK (1), IDCANCEL (2), 900 next record, 901 previous record,
// 902 print attachment or 101 delete; the opener then calls CommitData.
class CUiXKontrolaDlg : public QDialog, public CUiKontextOkna
{
public:
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;
    static constexpr int kIdSmazat = 3;
    static constexpr int kIdDalsi = 900;
    static constexpr int kIdPredchozi = 901;
    static constexpr int kIdPriloha = 902;
    static constexpr int kVysledekSmazat = 101;

    CUiXKontrolaDlg(int templateId, QWidget* parent, const CBoFormKontext& kontext);
    ~CUiXKontrolaDlg() override;

    int GetTemplateId() const { return m_nTemplateId; }
    // The record buttons 900 and 901, and the attachment button 902; set before the dialog opens.
    void SetNavigace(bool flag) { m_bNavigace = flag; }
    bool IsNavigace() const { return m_bNavigace; }
    void SetPriloha(bool flag) { m_bPriloha = flag; }
    bool IsPriloha() const { return m_bPriloha; }

    virtual CAoKontrolaMapa* GetKontrolaMapa() = 0;
    // Binds the controls; the base empties the map.
    virtual void RegisterControls();
    // Sets the rule states from the data; called before and after the controls are prepared.
    virtual void UpdateControls() {}
    // The dialog's exchange: a derived exchange binds its own controls and ends with
    // LoadControls, which is all the base does.
    virtual void DoDataExchange(CDataExchange* pDX);
    void LoadControls(CDataExchange* pDX);
    // Fills the controls from the controller (the exchange in the load direction).
    void LoadControls();

    // Registers and fills the controls and sets the buttons; runs once, when the dialog is
    // first shown.
    virtual bool OnInitDialog();
    // Confirmation: in delete mode asks 10107 and ends with 101 (Yes) or Cancel (No); otherwise
    // ends with IDOK when ValidateAndSave passes.
    virtual void OnOK();
    virtual void OnCancel();
    // 1 when the dialog may close: the controls are read back, the controller validated and
    // its result shown; a result that stands reloads the controls and focuses its control.
    virtual int ValidateAndSave();
    // Validation for a command that ends the dialog itself, without reading the controls.
    int ValidateCommand();
    // After the dialog ended with IDOK, 900 or 901: the read-only flag when set, else the
    // controller's Save result.
    int CommitData();

    IKontrolaOkno* GetOkno() { return &m_vazba.GetOkno(); }
    CUiKontrolaVazba& GetVazba() { return m_vazba; }
    // Whether the control is drawn in the colours of a required field.
    bool IsRequiredColoured(int controlId) const { return m_vazba.IsRequiredColoured(controlId); }

    // Opening the window first initialises it (OnInitDialog), before anything is shown.
    void setVisible(bool visible) override;
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    CAoKontrolaData* GetKontroler() const { return m_vazba.GetKontroler(); }

private:
    void OnNavigace(int id);
    void OnControlChanged(int id);
    void AddNavButtons();

    int m_nTemplateId = 0;
    bool m_bNavigace = false;
    bool m_bPriloha = false;
    bool m_bInitialised = false;
    // Cleared when the clerk cancels: the focus leaving a field as the window closes no longer
    // hands its text to a controller whose results are cleared.
    bool m_bKontrolaZmen = true;
    CUiKontrolaVazba m_vazba;
};
