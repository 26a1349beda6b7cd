#pragma once

#include "forms/CBoKFirStatWiz.h"
#include "forms/CUiKNastavRadkyFrm.h"

class QWidget;

// The statistics setting page of the survey of the budget sphere (ISROPO): its code lists and
// the groups of the wage components, which it shares with ISPV.
class CUiKFirisrpFrm : public CUiKNastavRadkyFrm<CBoKFirisrpWiz>
{
public:
    static constexpr int kIdd = 15012;
    static constexpr int kIdCiselniky = 5055;
    static constexpr int kIdSkupiny = 5056;
    static constexpr int kCmd = 44110;

    explicit CUiKFirisrpFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

protected:
    void OnTlacitko(int id) override;
};
