#pragma once

#include "forms/CBoKPracPojZaklWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The assessment base of the employee as a whole and its corrections from past months, shown
// only.
class CUiKPracPojZaklDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 13024;
    static constexpr int kIdZaklad = 3010;
    static constexpr int kIdMinule = 3012;

    CUiKPracPojZaklDlg(CBoMzdaS* polozka, QWidget* parent);

    CBoKPracPojZaklWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    bool OnInitDialog() override;

private:
    CUiKPracPojZaklDlg(int templateId, QWidget* parent);
    void Sestavit();

    CBoKontrolaMapa<CBoKPracPojZaklWiz, CAoKontrolaData> m_mapa;
};
