#pragma once

#include "forms/CBoKPPomDovWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>
#include <functional>
#include <utility>

class CBoKXDovolWiz;
class CBoMzdyStroj;
class QLabel;
class QWidget;

// The correction of an employment relation's holiday account for the year before the period
// in use: every value of the year's row as it was (grey, read-only) beside its correction.
// "Použít" writes the corrections into the row, "Vrátit" and "Storno" put the initial values
// back, the confirm button writes the corrections after the clerk confirmed them; each write
// recomputes the employee's month and refreshes the holiday form's state.
class CUiKPPomDovDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 15022;
    static constexpr int kIdPouzit = 6;
    static constexpr int kIdVratit = 7;
    static constexpr int kIdRok = 5068;
    static constexpr int kIdKraceniUzavreno = 5345;

    // `dovolena` is the holiday form's controller whose state is refreshed (none: nothing is);
    // `rok` the year of the period in use.
    CUiKPPomDovDlg(CBoMzdyStroj& stroj, CBoKXDovolWiz* dovolena, quint16 cisloPP, quint16 rok,
                   const CBoFormKontext& kontext, QWidget* parent);

    CBoKPPomDovWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    bool OnInitDialog() override;
    void OnCancel() override;

    // The two buttons: apply after the question, and put the initial values back.
    void OnPouzit();
    void OnVratit();
    // Redraws the views behind the dialog after each write, so that the holiday form shows
    // this year's figures that follow from the corrected row.
    void SetObnovaPohledu(std::function<void()> obnova) { m_obnovaPohledu = std::move(obnova); }

private:
    void ObnovitStav();

    CBoMzdyStroj& m_stroj;
    CBoKXDovolWiz* m_pDovolena = nullptr;
    QLabel* m_pRok = nullptr;
    std::function<void()> m_obnovaPohledu;
    CBoKontrolaMapa<CBoKPPomDovWiz> m_mapa;
};
