#pragma once

#include "forms/CBoKNeprMAT09Wiz.h"
#include "forms/CUiKNepr09ZakladDlg.h"

// Maternity under the 2009 rules: the length in weeks and the actual date of birth.
class CUiKNeprMAT09Dlg : public CUiKNepr09ZakladDlg<CBoKNeprMAT09Wiz>
{
public:
    static constexpr int kIdd = 14102;
    static constexpr int kZpravaDoklad = 10120;
    static constexpr int kIdDatumPorodu = 4050;

    CUiKNeprMAT09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext, QWidget* parent);

    void RegisterControls() override;

private:
    void UpdateVlastni(CBoKNeprMAT09Wiz& d) override;
};
