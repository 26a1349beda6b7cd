#pragma once

#include "forms/CBoKSocpojWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <functional>
#include <utility>

class CUiListCtrlEx;
class QWidget;

// The employee's social insurance page of the main window: the district social security office
// chosen from the firm's offices, and the insured person's number. It is also the step of the
// guided new-employee sequence after the health insurer.
class CUiKSocpojFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15001;
    static constexpr int kCmd = 44086;

    static constexpr int kIdNadpis = 5067;
    static constexpr int kIdNazev = 5156;
    static constexpr int kIdSprava = 5155;
    static constexpr int kIdAdresa = 5154;
    static constexpr int kIdSeznam = 5157;
    static constexpr int kIdNovy = 7;
    static constexpr int kIdCislo = 4184;

    // The new-organisation form for an office; the new organisation's id, 0 when cancelled.
    using NovaSprava = std::function<qint32()>;

    explicit CUiKSocpojFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKSocpojWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }
    void SetNovaSprava(NovaSprava nova) { m_novaSprava = std::move(nova); }
    // The image index of an icon resource in the program's image lists, for the rows' icons.
    void SetObrazky(std::function<int(int resourceId)> obrazky) { m_obrazky = std::move(obrazky); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // Every control state comes from the rules.
    void UpdateControls() override {}
    // In the guided sequence the page starts empty and changed; otherwise it shows the open
    // employee's office and number. The list shows the firm's offices, none selected.
    void OnInitialUpdate() override;

    // The office of the selected row, or none when no row is selected.
    void OnVyberChanged();
    // A new office through the new-organisation form, chosen at once.
    void OnNovy();

private:
    void NaplnitSeznam();

    CUiListCtrlEx* m_seznam = nullptr;
    CBoKontrolaMapa<CBoKSocpojWiz> m_mapa;
    NovaSprava m_novaSprava;
    std::function<int(int)> m_obrazky;
};
