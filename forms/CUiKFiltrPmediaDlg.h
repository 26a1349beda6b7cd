#pragma once

#include "forms/CBoKFiltrPmediaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The dialog "Filtr média" of one filter of a payment medium: payment groups, account pattern
// with the bank, priority and symbols. A new filter goes into the medium's list of filters,
// an existing one is changed in place, both when the opener commits the dialog.
class CUiKFiltrPmediaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12010;
    static constexpr int kIdPopis = 2098;
    static constexpr int kIdPrvniZnak = 2080;
    static constexpr int kIdVarsymb = 2100;
    static constexpr int kIdKonsymb = 2096;
    static constexpr int kIdSpecsymb = 2099;

    CUiKFiltrPmediaDlg(CBoKFiltrPmediaWiz::Seznam* seznam, qint32 medium,
                       const CBoFormKontext& kontext, QWidget* parent);
    CUiKFiltrPmediaDlg(CBoKFiltrPmediaWiz::Seznam::iterator pozice, const CBoFormKontext& kontext,
                       QWidget* parent);

    CBoKFiltrPmediaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

private:
    explicit CUiKFiltrPmediaDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKFiltrPmediaWiz> m_mapa;
};
