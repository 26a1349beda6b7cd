#pragma once

#include "forms/CBoKPracAdresaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CBoMzdyStroj;
class QWidget;

// "Adresa pracovníka": one address of the open employee, opened for the address that the
// annual tax settlement uses. Nothing is written before the opener commits the confirmed
// dialog.
class CUiKPracAdresaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15023;
    static constexpr int kIdObec = 5125;
    static constexpr int kIdPsc = 5131;
    static constexpr int kIdCast = 5127;
    static constexpr int kIdCisDom = 5126;
    static constexpr int kIdCisDomTyp = CBoKPracAdresaWiz::kIdCisDomTyp;
    static constexpr int kIdUlice = 5128;
    static constexpr int kIdOrient = 5129;
    static constexpr int kIdPosta = 5130;
    static constexpr int kIdStat = CBoKPracAdresaWiz::kIdStat;

    // The open employee's address with that id, blank when the employee has none; the flag
    // is passed on and not used.
    CUiKPracAdresaDlg(CBoMzdyStroj& stroj, qint32 adresaId, quint8 priznak,
                      const CBoFormKontext& kontext, QWidget* parent);

    CBoKPracAdresaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKPracAdresaWiz> m_mapa;
};
