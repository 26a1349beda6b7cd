#pragma once

#include "forms/CBoKFirStatWiz.h"
#include "forms/CUiKNastavRadkyFrm.h"

class QWidget;

// The statistics setting page of the survey of salaries (ISP): the groups of the wage
// components.
class CUiKFirisopFrm : public CUiKNastavRadkyFrm<CBoKFirisopWiz>
{
public:
    static constexpr int kIdd = 15015;
    static constexpr int kIdSkupiny = 5055;
    static constexpr int kCmd = 44186;

    explicit CUiKFirisopFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

protected:
    void OnTlacitko(int id) override;
};
