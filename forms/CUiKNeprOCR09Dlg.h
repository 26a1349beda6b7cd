#pragma once

#include "forms/CBoKNeprOCR09Wiz.h"
#include "forms/CUiKNepr09ZakladDlg.h"

// The care of a family member under the 2009 rules: the days of care before the start, the
// kind of the care benefit and the single parent's longer entitlement.
class CUiKNeprOCR09Dlg : public CUiKNepr09ZakladDlg<CBoKNeprOCR09Wiz>
{
public:
    static constexpr int kIdd = 14100;
    static constexpr int kZpravaDoklad = 10120;
    static constexpr int kIdDnyPred = 4073;
    static constexpr int kIdOsamely = 4056;

    CUiKNeprOCR09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext, QWidget* parent);

    void RegisterControls() override;

private:
    void UpdateVlastni(CBoKNeprOCR09Wiz& d) override;
};
