#pragma once

#include "forms/CBoKZpracWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CBoMzdyStroj;
class QWidget;

// "Zrušení pracovníka": shows the employee open in the payroll engine and what removing him
// will ask or why it is refused. Nothing can be edited; "Zrušit pracovníka" confirms through
// the engine's check and its questions, and the opener removes the employee with CommitData.
class CUiKZpracDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15031;
    static constexpr int kIdUtvar = 5484;
    static constexpr int kIdTitulPred = 5478;
    static constexpr int kIdPrijmeni = 5479;
    static constexpr int kIdJmeno = 5480;
    static constexpr int kIdTitulZa = 5481;
    static constexpr int kIdRodneCislo = 5482;
    static constexpr int kIdPoznamka = 5593;

    CUiKZpracDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent);

    CBoKZpracWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKZpracWiz> m_mapa;
};

// The rules the two removal dialogs share, in their order: the department, the names, the
// birth number and the note, all shown only but the note.
template <class Mapa> void RegisterZruseniPracovnik(Mapa& mapa, CBoKZruseniWiz& d)
{
    mapa.AddRule(CUiKZpracDlg::kIdUtvar, 53, &d.m_utvar, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdTitulPred, 1, &d.m_titulPred, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdPrijmeni, 1, &d.m_prijmeni, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdJmeno, 1, &d.m_jmeno, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdTitulZa, 1, &d.m_titulZa, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdRodneCislo, 22, &d.m_rodneCislo, nullptr, false, kStavDisabled);
    mapa.AddRule(CUiKZpracDlg::kIdPoznamka, 86, &d.m_poznamka);
}

// The birth number is masked unless the employee has none; the stored text then shows as it is.
void UpdateZruseniRodneCislo(CAoKontrolaMapa& mapa, const CBoKZruseniWiz& data);
