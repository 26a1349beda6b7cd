#pragma once

#include "forms/CBoKUzivcisWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <memory>
#include <optional>

class CAoUzivCiselnik;
class CUiListCtrlEx;
class QMenu;
class QPoint;

// The form view of one user code list of the open firm: its items in a list, with buttons to
// add an item, edit the selected one and remove it when nothing refers to it. The changes go to
// the controller's working copy and reach the table when the view is left and saved.
class CUiKUzivcisFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 12035;
    static constexpr int kCmd = 44101;
    static constexpr int kIdNazev = 2423;
    static constexpr int kIdSeznam = 2426;
    static constexpr int kIdPridat = 2427;
    static constexpr int kIdOpravit = 2428;
    static constexpr int kIdZrusit = 2429;
    // Menu and toolbar commands of the view.
    static constexpr int kCmdNova = 44023;
    static constexpr int kCmdOpravit = 44024;
    static constexpr int kCmdZrusit = 44022;
    static constexpr int kCmdKopirovatVse = 44002;
    static constexpr int kCmdTitulek = 44448;
    // "Tato položka číselníku je použita a nelze ji smazat!"
    static constexpr int kChybaPouzita = 15494;

    // The view of list `druh` (the id of the record locator of the view).
    explicit CUiKUzivcisFrm(quint8 druh, const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiKUzivcisFrm() override;

    CBoKUzivcisWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;

    // The rows of the working items: the country list by text, the others by id. The number of
    // rows, 0 when one cannot be inserted.
    int FillList();
    void OnPridat();
    void OnOpravit();
    void OnZrusit();
    // The item's popup menu as it would be shown now.
    std::unique_ptr<QMenu> CreateMenu();
    // A routed menu or toolbar command; false when the view does not handle it.
    bool OnCmdMsg(int commandId);
    std::optional<bool> IsCmdEnabled(int commandId) const;
    // The same commands as the main window routes them to the view.
    bool OnCommand(int commandId) override { return OnCmdMsg(commandId); }
    bool OnUpdateCommand(int commandId, bool& povolen, bool& zaskrtnut) const override;

private:
    // The id of the selected row, -1 when no row is selected.
    int VybranyKod() const;
    void OnListRClick(const QPoint& pozice);

    CBoKontrolaMapa<CBoKUzivcisWiz> m_mapa;
    CUiListCtrlEx* m_seznam = nullptr;
};
