#pragma once

#include "forms/CBoKPracPojZaklWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CUiHromadneDlgBar;
class QWidget;

// The assessment base of the employee as a whole and its corrections from past months, shown
// only.
class CUiKPracPojZaklDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 13024;
    static constexpr int kIdZaklad = 3010;
    static constexpr int kIdMinule = 3012;

    CUiKPracPojZaklDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPracPojZaklWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    CUiKPracPojZaklDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent);
    void Sestavit();

    CBoKontrolaMapa<CBoKPracPojZaklWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
