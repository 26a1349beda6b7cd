#pragma once

#include "forms/CBoKZemeWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoObdobi;
class QStandardItemModel;

// The country form: name, capital and currency of one country with its coefficient and
// relation of the increased cost of living for one month, and the figures of the twelve months
// before. Opened from the list of countries and coefficients for a new country or on a
// country's row; the opener commits after IDOK, 900 or 901.
class CUiKZemeDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12042;
    static constexpr int kIdKoeficient = 2498;
    static constexpr int kIdMesto = 2499;
    static constexpr int kIdNazev = 2500;
    static constexpr int kIdValuta = CBoKZemeWiz::kIdValuta;
    static constexpr int kIdVypocet = 2503;
    static constexpr int kIdRelace = 2504;
    static constexpr int kIdHistorie = 2502;
    static constexpr int kIdObdobi = 2389;

    // A new country with its figures for the current period.
    explicit CUiKZemeDlg(const CBoFormKontext& kontext, QWidget* parent);
    // An existing country and its figures for the period, with the record buttons.
    CUiKZemeDlg(quint16 cislo, const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                QWidget* parent);

    CBoKZemeWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    void UkazatHistorii();

    CBoKontrolaMapa<CBoKZemeWiz> m_mapa;
    QStandardItemModel* m_pHistorie = nullptr;
};
