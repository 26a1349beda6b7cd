#pragma once

#include "forms/CBoKHlaseniZPWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CAoHlaseniZPS;
class CBoMzdyStroj;
class QWidget;

// "Hlášení změn o zdravotním pojištění": one health-insurer change notice of the open
// employee, a new one or one of the engine's list. A notice made elsewhere than here lets
// only its marks (and, for kind 50, the changed number) change. The opener commits after
// IDOK, 900 or 901.
class CUiKHlaseniZPDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 14005;

    // A new notice.
    CUiKHlaseniZPDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent);
    // The given notice of the engine's list, with the record buttons.
    CUiKHlaseniZPDlg(CBoMzdyStroj& stroj, CAoHlaseniZPS& hlaseni, const CBoFormKontext& kontext,
                     QWidget* parent);

    CBoKHlaseniZPWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // "Pojišťovna...": the insurer picked from the firm's health insurers; a picker closed
    // without a choice keeps the insurer.
    void OnPojistovna();

private:
    explicit CUiKHlaseniZPDlg(const CBoFormKontext& kontext, QWidget* parent);
    void ZvyraznitZnacky();

    CBoKontrolaMapa<CBoKHlaseniZPWiz> m_mapa;
};
