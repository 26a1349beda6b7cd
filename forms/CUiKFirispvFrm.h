#pragma once

#include "forms/CBoKFirStatWiz.h"
#include "forms/CUiKNastavRadkyFrm.h"

class QWidget;

// The statistics setting page of the survey of average earnings (ISPV): its code lists and the
// groups of the wage components, which it shares with ISROPO.
class CUiKFirispvFrm : public CUiKNastavRadkyFrm<CBoKFirispvWiz>
{
public:
    static constexpr int kIdd = 15013;
    static constexpr int kIdCiselniky = 5055;
    static constexpr int kIdSkupiny = 5056;
    static constexpr int kCmd = 44109;

    explicit CUiKFirispvFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

protected:
    void OnTlacitko(int id) override;
};
