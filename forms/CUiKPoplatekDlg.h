#pragma once

#include "forms/CBoKPoplatekWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The dialog "Sazba" of a collecting medium's fee scale: the kind of row, the amount and the
// fee. The medium form opens it to add a row (with the validity start chosen on the form) or
// to change the selected one, and commits it after IDOK.
class CUiKPoplatekDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12023;
    static constexpr int kIdDruh = CBoKPoplatekWiz::kIdDruh;
    static constexpr int kIdCastka = CBoKPoplatekWiz::kIdCastka;
    static constexpr int kIdSazba = CBoKPoplatekWiz::kIdSazba;

    // A new row valid from `platnostOd` (YYYYMMDD) for the scale of the medium.
    CUiKPoplatekDlg(qint32 platnostOd, CBoKPoplatekWiz::Sazebnik* sazebnik, qint32 medium,
                    const CBoFormKontext& kontext, QWidget* parent);
    // A row of the scale.
    CUiKPoplatekDlg(CAoPoplatek* radek, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPoplatekWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The kind is fixed for a stored row, and for a new one when the scale has its
    // further-amount row already.
    void UpdateControls() override;

private:
    explicit CUiKPoplatekDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKPoplatekWiz> m_mapa;
};
