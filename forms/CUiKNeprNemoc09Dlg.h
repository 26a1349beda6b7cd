#pragma once

#include "forms/CBoKNeprNemoc09Wiz.h"
#include "forms/CUiKNepr09ZakladDlg.h"

// The sickness, quarantine and work-injury absence of the 2009 rules: the days of incapacity
// before the start, the employer's compensation (hours, amount per unit and in total), the
// earnings and the assessment base, and the participation in the sickness insurance in red.
class CUiKNeprNemoc09Dlg : public CUiKNepr09ZakladDlg<CBoKNeprNemoc09Wiz>
{
public:
    static constexpr int kIdd = 14096;
    static constexpr int kZpravaDoklad = 10119;
    static constexpr int kIdKalendarniPred = 4073;
    static constexpr int kIdPracovniPred = 4072;
    static constexpr int kIdHodiny1 = 4059;
    static constexpr int kIdHodiny2 = 4070;
    static constexpr int kIdNoveHlaseny = 4085;
    static constexpr int kIdUcast = 1002;

    CUiKNeprNemoc09Dlg(CBoInterval09& interval, const CBoFormKontext& kontext, QWidget* parent);

    void RegisterControls() override;

private:
    void UpdateVlastni(CBoKNeprNemoc09Wiz& d) override;

    // The benefit type's combo: its "not specified" entry carries -1 as a 32-bit item, which a
    // 16-bit exchange would never find, so the signed type is exchanged through this.
    qint32 m_typVolba = -1;
};
