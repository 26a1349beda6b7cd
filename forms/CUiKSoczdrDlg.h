#pragma once

#include "forms/CBoKSoczdrWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CUiHromadneDlgBar;
class QWidget;

// A social or health insurance item of a relation month or of the employee month: the premium
// corrections for the employee and the employer, the computed base, the settlement of a
// negative premium and the cost objects.
class CUiKSoczdrDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 13008;
    static constexpr int kIdZuctovat = 3001;
    static constexpr int kIdCinnost = 3003;
    static constexpr int kIdTrvale = 3006;
    static constexpr int kIdZdroj = 3007;
    static constexpr int kIdStred = 3008;
    static constexpr int kIdZakazka = 3009;
    static constexpr int kIdZaklad = 3010;
    static constexpr int kIdOpravaPrac = 3234;
    static constexpr int kIdOpravaZam = 3235;

    CUiKSoczdrDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, quint16 kod,
                  const CBoFormKontext& kontext, QWidget* parent);
    CUiKSoczdrDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, CBoMzdaS* polozka,
                  const CBoFormKontext& kontext, QWidget* parent);
    CUiKSoczdrDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent);
    CUiKSoczdrDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent);

    CBoKSoczdrWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

    // The corrections and the settlement are locked for an employee-level item 3016, 3019 or
    // 3025 outside 2008.
    bool IsOpravyZamceny() const;

private:
    CUiKSoczdrDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent);
    void Sestavit();

    CBoKontrolaMapa<CBoKSoczdrWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
