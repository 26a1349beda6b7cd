#pragma once

#include "forms/CBoKDanPPomWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CBoMzdyStroj;
class CBoPracMes;
class CUiHromadneDlgBar;
class QWidget;

// "Pracovní poměr - daň, pojištění": how one employment relation takes part in tax and in
// social (pension), sickness and health insurance, with the discount of 2009, the kind of
// employment for sickness insurance and its state texts. The relation's master data show
// read-only; the lines that belong to other years hide.
class CUiKDanPPomDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15021;

    static constexpr int kIdText = 5335;
    static constexpr int kIdZacatek = 5364;
    static constexpr int kIdKonec = 5307;
    static constexpr int kIdDuvodKonce = CBoKDanPPomWiz::kIdDuvodKonce;
    static constexpr int kIdCinnost = CBoKDanPPomWiz::kIdCinnost;
    static constexpr int kIdDan = 5242;
    static constexpr int kIdBonus = 5338;
    static constexpr int kIdMinMzda = 5344;
    static constexpr int kIdSocialni = 5346;
    static constexpr int kIdDuchodove = 5347;
    static constexpr int kIdNemocenske = 5330;
    static constexpr int kIdZahrSoc = 5353;
    static constexpr int kIdStatutar = 5351;
    static constexpr int kIdTextPrijem = 5714;
    static constexpr int kIdTextDelka = 5715;
    static constexpr int kIdTextUcast = 5717;
    static constexpr int kIdTextPredchozi = 5716;
    static constexpr int kIdVypocitat = 5361;
    static constexpr int kIdNastupOrg = 5329;
    static constexpr int kIdSocOd = 5348;
    static constexpr int kIdDuchOd = 5349;
    static constexpr int kIdZdravotni = 5375;
    static constexpr int kIdMinZP = 5373;
    static constexpr int kIdZahrZdr = 5377;
    static constexpr int kIdZdrOd = 5376;
    static constexpr int kIdUplatnit = 5723;
    static constexpr int kIdNeuplatnit = 5724;
    static constexpr int kIdBezDelka = 1008;
    static constexpr int kIdBezVypoved = 5354;
    static constexpr int kIdVypoved = 5725;
    // The kinds of employment 0 to 4 in tab order.
    static constexpr int kIdDruhy[5] = {5708, 5709, 5711, 5710, 5712};
    static constexpr int kIdPedagog = 1009;
    static constexpr int kIdSvatek = 5326;

    CUiKDanPPomDlg(CBoMzdyStroj& stroj, quint16 cisloPP, CBoPracMes* mesic,
                   const CBoFormKontext& kontext, QWidget* parent);

    CBoKDanPPomWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }

private:
    void Obarvit();

    CBoKontrolaMapa<CBoKDanPPomWiz> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
