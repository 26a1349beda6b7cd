#pragma once

#include "forms/CBoKOdpracWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CBoMzdaS;
class CBoPracMes;
class CUiHromadneDlgBar;
class QWidget;

// The working-time fund and the time worked of one employment relation in the processed
// month. In the manual fund mode the clerk types the fund and the time worked; in every other
// mode the dialog shows what the relation month computes and nothing can be changed. The cost
// assignment of the working-time item is shown only. The opener commits the controller.
class CUiKOdpracDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 14112;
    static constexpr int kIdFondHodiny = 4038;
    static constexpr int kIdOdpracHodiny = 4039;
    static constexpr int kIdZadaneHodiny = 4191;
    static constexpr int kIdFondDny = 4057;
    static constexpr int kIdOdpracDny = 4058;
    static constexpr int kIdZdroj = 4029;
    static constexpr int kIdStred = 4030;
    static constexpr int kIdCinnost = 4012;
    static constexpr int kIdZakazka = 4034;

    // `uvazek` is the relation month's working-time item, `souhrn` its time summary or none;
    // `mesic` the employee month they belong to (none: the engine's month in use).
    CUiKOdpracDlg(quint16 cisloPp, const CBoMzdaS* uvazek, CBoMzdaS* souhrn, CBoPracMes* mesic,
                  const CBoFormKontext& kontext, QWidget* parent);

    CBoKOdpracWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }

private:
    bool IsRucne() { return m_mapa.GetData().m_rezim == CBoKOdpracWiz::kRezimRucne; }

    CBoKontrolaMapa<CBoKOdpracWiz, CAoKontrolaData> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
