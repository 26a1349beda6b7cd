#pragma once

#include "app/CBoKPpredWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CBoMzdyStroj;
class QGroupBox;
class QWidget;

// "Předání pracovníka jiné účetní": the clerk hands the employee open in the payroll engine over
// to another clerk by choosing that clerk and one of the clerk's departments; the receiving
// clerk types the own password. "Předat" is offered once a clerk with a department is chosen;
// the opener saves with CommitData.
class CUiKPpredDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15024;
    static constexpr int kIdPredavajici = CBoKPpredWiz::kIdPredavajici;
    static constexpr int kIdUtvar = CBoKPpredWiz::kIdUtvar;
    static constexpr int kIdPrebirajici = CBoKPpredWiz::kIdPrebirajici;
    static constexpr int kIdCilUtvar = CBoKPpredWiz::kIdCilUtvar;
    static constexpr int kIdOkamzite = 5486;
    static constexpr int kIdSdilene = 5485;
    static constexpr int kIdTitulPred = 5478;
    static constexpr int kIdPrijmeni = 5479;
    static constexpr int kIdJmeno = 5480;
    static constexpr int kIdTitulZa = 5481;
    static constexpr int kIdRodneCislo = 5482;
    static constexpr int kIdHeslo = CBoKPpredWiz::kIdHeslo;

    CUiKPpredDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent);

    CBoKPpredWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // The typed password does not outlive the dialog.
    void done(int vysledek) override;

private:
    CBoKontrolaMapa<CBoKPpredWiz> m_mapa;
    QGroupBox* m_pVarianty = nullptr;
};
