#pragma once

#include "forms/CBoKPojZaklWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CUiHromadneDlgBar;
class QWidget;

// The correction of an assessment base of one employment relation: the correction total can
// be changed, the computed base and the corrections from past months are shown.
class CUiKPojZaklDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 13020;
    static constexpr int kIdOprava = 3004;
    static constexpr int kIdZaklad = 3010;
    static constexpr int kIdMinule = 3012;

    CUiKPojZaklDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, quint16 kod,
                   const CBoFormKontext& kontext, QWidget* parent);
    CUiKPojZaklDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, CBoMzdaS* polozka,
                   const CBoFormKontext& kontext, QWidget* parent);

    CBoKPojZaklWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    CUiKPojZaklDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent);
    void Sestavit();

    CBoKontrolaMapa<CBoKPojZaklWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
