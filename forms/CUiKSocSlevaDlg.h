#pragma once

#include "forms/CBoKSocSlevaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CUiHromadneDlgBar;
class QWidget;

// The premium relief of the month and how it follows from its base, shown only.
class CUiKSocSlevaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 13027;
    static constexpr int kIdVymerovaciZaklad = 3010;
    static constexpr int kIdMaxZaklad = 3011;
    static constexpr int kIdZakladSlevy = 3234;
    static constexpr int kIdMaxSleva = 3235;
    static constexpr int kIdVypoctena = 3245;
    static constexpr int kIdUplatnena = 3250;

    CUiKSocSlevaDlg(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, CBoMzdaS* polozka,
                    const CBoFormKontext& kontext, QWidget* parent);
    CUiKSocSlevaDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent);

    CBoKSocSlevaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    CUiKSocSlevaDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent);
    void Sestavit();

    CBoKontrolaMapa<CBoKSocSlevaWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
