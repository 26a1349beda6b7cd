#pragma once

#include "forms/CUiKZdravpoj1Ppg.h"
#include "forms/CUiKZdravpoj2Ppg.h"
#include "forms/CUiXKontrolaPsh.h"

class CBoMzdyStroj;
class QWidget;

// The open employee's health insurance ("Zdravotní pojištění"): the insurer valid for the
// processed month and the recorded change of insurer, on two pages. It opens on the page that
// shows the insurer valid for the processed month; each page reads the engine again when it is
// activated. Only the first page has anything to save, which its opener does on confirmation;
// the second page's buttons have written into the engine already.
class CUiKZdravpojPsh : public CUiXKontrolaPsh
{
public:
    static constexpr int kIdTitulek = 6904;

    CUiKZdravpojPsh(CBoMzdyStroj* stroj, int captionId, QWidget* parent,
                    const CBoFormKontext& kontext);
    ~CUiKZdravpojPsh() override;

    // 1 while a change to another insurer applies from the processed month, else 0.
    static int GetStartPage(CBoMzdyStroj* stroj);

    // What the lists do: opens the sheet (read-only when asked) and, when it is confirmed,
    // saves the first page; a refused save is shown. Returns the sheet's end code.
    static int Otevrit(CBoMzdyStroj* stroj, bool readOnly, QWidget* parent,
                       const CBoFormKontext& kontext);

    CUiKZdravpoj1Ppg& GetStrana1() { return m_strana1; }
    CUiKZdravpoj2Ppg& GetStrana2() { return m_strana2; }

private:
    void OnPageChanged(int index);

    CUiKZdravpoj1Ppg m_strana1;
    CUiKZdravpoj2Ppg m_strana2;
};
