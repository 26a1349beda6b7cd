#pragma once

#include "forms/CBoKPlatbyutvaryWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// How one unit pays one liability, each setting either its own or the firm's; for the
// liabilities paid to an institution, the unit's own payee. Opened by the list of a code's
// unit rows on a unit's row; the list commits after OK or a record button.
class CUiKPlatbyutvaryDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12022;
    static constexpr int kIdUtvar = 2242;
    static constexpr int kIdUcet = 2243;
    static constexpr int kIdUstav = 2244;
    static constexpr int kIdBanka = CBoKPlatbyutvaryWiz::kIdBanka;
    static constexpr int kIdBankaInfo = 2246;
    static constexpr int kIdKonstSymb = 2247;
    static constexpr int kIdVarSymb = 2248;
    static constexpr int kIdSpecSymb = 2249;
    static constexpr int kIdPrijemce = 2274;
    static constexpr int kIdPrijemceNezadano = 2275;
    static constexpr int kIdPrijemce1 = 2272;
    static constexpr int kIdPrijemce2 = 2273;

    CUiKPlatbyutvaryDlg(quint16 kod, qint32 utvar, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPlatbyutvaryWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // "Příjemce...": the payee picked from the organisations of the liability's kind.
    void OnPrijemce();
    // "<Nezadáno>": no payee of the unit, so that the firm's applies.
    void OnPrijemceNezadano();

private:
    CBoKontrolaMapa<CBoKPlatbyutvaryWiz> m_mapa;
};
