#pragma once

#include "forms/CBoKDivizeStredWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The division form: name, account code, facility kind, territorial unit, description and
// validity. Opened by the configuration list for a new division or on a division's row; the
// opener commits after IDOK.
class CUiKDivizeStredDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12006;
    static constexpr int kIdNazev = 2028;
    static constexpr int kIdUcetniKod = 2029;
    static constexpr int kIdDruhZar = CBoKDivizeStredWiz::kIdDruhZar;
    static constexpr int kIdNuts = 2600;
    static constexpr int kIdLau1 = 2606;
    static constexpr int kIdPopis = 2030;
    static constexpr int kIdPlatiOd = 2031;
    static constexpr int kIdPlatiDo = 2032;
    static constexpr int kIdNutsVyber = 2602;

    // A new division.
    explicit CUiKDivizeStredDlg(const CBoFormKontext& kontext, QWidget* parent);
    // A stored division.
    CUiKDivizeStredDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent);

    CBoKDivizeStredWiz& GetKontroler() { return m_mapa.GetData(); }
    bool IsNova() const { return m_bNova; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

private:
    // "...": the NUTS code picked from the territorial units' code list.
    void OnNutsVyber();
    CUiKDivizeStredDlg(const CBoFormKontext& kontext, QWidget* parent, bool nova);

    CBoKontrolaMapa<CBoKDivizeStredWiz> m_mapa;
    bool m_bNova = true;
};
