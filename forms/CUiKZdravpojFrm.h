#pragma once

#include "forms/CBoKZdravpojWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>
#include <functional>
#include <utility>

class CUiListCtrlEx;
class QWidget;

// The employee's health insurance page of the main window: the health insurer chosen from the
// firm's insurers, the insured person's number and the kind of insured person. It is also the
// step of the guided new-employee sequence before the social security office.
class CUiKZdravpojFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 14004;
    static constexpr int kCmd = 44143;

    static constexpr int kIdNadpis = 4001;
    static constexpr int kIdKod = 4193;
    static constexpr int kIdZkratka = 4198;
    static constexpr int kIdNazev = 4194;
    static constexpr int kIdAdresa = 4189;
    static constexpr int kIdSeznam = 4219;
    static constexpr int kIdNovy = 7;
    static constexpr int kIdCislo = 4184;
    static constexpr int kIdDruh = CBoKZdravpojWiz::kIdDruhPojistence;

    // The new-organisation form for an insurer; the new organisation's id, 0 when cancelled.
    using NovaPojistovna = std::function<qint32()>;

    explicit CUiKZdravpojFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKZdravpojWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiListCtrlEx* GetSeznam() const { return m_seznam; }
    void SetNovaPojistovna(NovaPojistovna nova) { m_novaPojistovna = std::move(nova); }
    // The image index of an icon resource in the program's image lists, for the rows' icons.
    void SetObrazky(std::function<int(int resourceId)> obrazky) { m_obrazky = std::move(obrazky); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // Every control state comes from the rules.
    void UpdateControls() override {}
    // The guided sequence's first variant (step 3) starts without the employee's data, its
    // second variant (63) with them, both changed; otherwise the employee's insurer is shown.
    // The list shows the firm's insurers with the loaded one selected.
    void OnInitialUpdate() override;

    // The insurer of the selected row, or none when no row is selected.
    void OnVyberChanged();
    // A new insurer through the new-organisation form, chosen at once.
    void OnNovy();

private:
    void NaplnitSeznam();
    void Vybrat(qint32 org);

    CUiListCtrlEx* m_seznam = nullptr;
    CBoKontrolaMapa<CBoKZdravpojWiz> m_mapa;
    NovaPojistovna m_novaPojistovna;
    std::function<int(int)> m_obrazky;
};
