#pragma once

#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoObdobi;
class QStandardItemModel;

// The currency form: the code, name and rate of one currency for one month, with the rates
// of the twelve months before. Opened from the exchange-rate list for a new currency or on a
// currency's row; the opener commits after IDOK.
class CUiKValutaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12040;
    static constexpr int kIdKod = 2450;
    static constexpr int kIdNazev = 2451;
    static constexpr int kIdKurz = 2452;
    static constexpr int kIdJednotky = CBoKValutaWiz::kIdJednotky;
    static constexpr int kIdHistorie = 2454;
    static constexpr int kIdObdobi = 2455;

    // A new currency with its rate for the current period.
    explicit CUiKValutaDlg(QWidget* parent);
    // An existing currency and its rate for the period.
    CUiKValutaDlg(quint16 cislo, const CAoObdobi& obdobi, QWidget* parent);

    CBoKValutaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

private:
    void UkazatHistorii();

    CBoKontrolaMapa<CBoKValutaWiz> m_mapa;
    QStandardItemModel* m_pHistorie = nullptr;
};
