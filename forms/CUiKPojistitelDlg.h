#pragma once

#include "forms/CBoKPojistitelWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CAoPojistitelS;
class QWidget;

// The employee's foreign insurance: state, insurance number, validity and the foreign insurer
// chosen from the organisation register. Opened from the employee's list of foreign insurance
// for a new row or on a row; the opener commits after IDOK, 900 or 901.
class CUiKPojistitelDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 18002;
    static constexpr int kIdStat = CBoKPojistitelZaklad::kIdStat;
    static constexpr int kIdCislo = 8013;
    static constexpr int kIdOd = 8014;
    static constexpr int kIdDo = 8015;
    static constexpr int kIdNazev = 8018;
    static constexpr int kIdAdresa = 8019;
    static constexpr int kIdPojistovna = 8017;
    // Organisations holding foreign insurance.
    static constexpr quint8 kDruhPojistovny = 12;

    explicit CUiKPojistitelDlg(const CBoFormKontext& kontext, QWidget* parent);
    CUiKPojistitelDlg(const CAoPojistitelS& zaznam, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPojistitelWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

    // "Pojišťovna...": the insurer picked from the organisations of kind 12.
    void OnPojistovna();

private:
    CBoKontrolaMapa<CBoKPojistitelWiz> m_mapa;
};
