#pragma once

#include "forms/CBoKFirStatWiz.h"
#include "forms/CUiKNastavRadkyFrm.h"

class QWidget;

// The statistics setting page for schools: the code lists of PAM-ID, and the groups of the
// wage components for PAM-ID and for the report P 1-04.
class CUiKFiripamFrm : public CUiKNastavRadkyFrm<CBoKFiripamWiz>
{
public:
    static constexpr int kIdd = 15014;
    static constexpr int kIdCiselniky = 5055;
    static constexpr int kIdSkupinyPamId = 5056;
    static constexpr int kIdSkupinyP104 = 5057;
    static constexpr int kCmd = 44111;

    explicit CUiKFiripamFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

protected:
    void OnTlacitko(int id) override;
};
