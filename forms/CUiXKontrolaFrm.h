#pragma once

#include "forms/CUiKontrolaVazba.h"
#include "ui/CUiKontextOkna.h"

#include <QWidget>

class CAoKontrolaData;
class CAoKontrolaMapa;
class CDataExchange;
class IKontrolaOkno;

// The base of the validating form views of the main window. A derived view builds its
// controls, creates its validation map over GetOkno() and binds the controls in
// RegisterControls. The controller is read-only when the user's access to the active view is
// not full; leaving the view (ValidateAndSave) reads the controls back, validates and saves a
// modified controller. Empty required fields are drawn in red on yellow.
class CUiXKontrolaFrm : public QWidget, public CUiKontextOkna
{
public:
    // Help ids of the view: in a guided step sequence, and otherwise.
    static constexpr int kHelpKrok = 208;
    static constexpr int kHelpView = 207;
    // The command that moves the focus to the next control.
    static constexpr int kCmdDalsiPole = 44004;

    CUiXKontrolaFrm(int templateId, QWidget* parent, const CBoFormKontext& kontext);
    ~CUiXKontrolaFrm() override;

    int GetTemplateId() const { return m_nTemplateId; }
    int GetHelpId() const { return m_nHelpId; }

    virtual CAoKontrolaMapa* GetKontrolaMapa() = 0;
    // The 16-bit value handed to the next view of a guided sequence; 0 unless a view has one.
    virtual qint16 GetStepParam() { return 0; }
    // Binds the controls; the base empties the map.
    virtual void RegisterControls();
    virtual void UpdateControls() = 0;
    // Reloads the view's data after a change of the period.
    virtual void ReloadData() {}
    // Called by the period-switching commands once the period in use changed, while the view
    // is shown; a view that shows the data of the period in use reloads them.
    virtual void ZmenaObdobi() {}
    // A command of the menu or bar that the view itself serves; false when it has none.
    virtual bool OnCommand(int) { return false; }
    // The state of such a command in the menu; false when the view does not serve it.
    virtual bool OnUpdateCommand(int, bool& /*povolen*/, bool& /*zaskrtnut*/) const
    {
        return false;
    }
    // The view's exchange: a derived exchange ends with LoadControls, which is all the base does.
    virtual void DoDataExchange(CDataExchange* pDX);
    void LoadControls(CDataExchange* pDX);
    void LoadControls();

    // Registers the controls, takes the read-only state from the view access and fills them.
    virtual void OnInitialUpdate();
    // The read-only state again and the controls filled anew.
    virtual void OnUpdate();
    // True when the view may be left: read-only, unchanged, valid and saved, or its changes
    // dropped.
    virtual bool ValidateAndSave();
    // Whether the clerk may change the view's values (its controller is not read-only).
    bool IsEditable() const;
    // Whether the view holds values not saved yet: changed in its controller, or typed into an
    // edit whose value has not reached the controller yet (the edit still has the focus).
    bool HasChanges() const;
    // The values not saved yet are dropped: the controller forgets them and leaving the view
    // saves nothing; the view is to be shown anew, or left, to show what is stored.
    void DropChanges();
    // Whether the clerk has not touched the view since it was shown: no control changed, no
    // text typed, no button of it clicked.
    bool IsNetknuty() const;

    IKontrolaOkno* GetOkno() { return &m_vazba.GetOkno(); }
    CUiKontrolaVazba& GetVazba() { return m_vazba; }
    bool IsRequiredColoured(int controlId) const { return m_vazba.IsRequiredColoured(controlId); }

protected:
    CAoKontrolaData* GetKontroler() const { return m_vazba.GetKontroler(); }
    // Whether leaving the view names an empty required edit in a message too, not only marks
    // it in the required colours (a field typed away in a stored record shows no other sign).
    virtual bool IsPrazdneOznamovano() const { return false; }
    // The access the view's controller is loaded with: 0 full, otherwise read-only.
    virtual int GetPristup() const;

private:
    void ApplyAccess();
    void OnControlChanged(int id);

    int m_nTemplateId = 0;
    int m_nHelpId = kHelpView;
    bool m_bInitialised = false;
    bool m_bZahozeno = false;
    bool m_bDotcen = false;
    CUiKontrolaVazba m_vazba;
};
