#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>

// Yearly limits of the employer's contributions to an employee's pension and life insurance,
// in whole crowns, and the shares of an insurance base that serve as limits in the years that
// had no fixed one (per ten thousand).
struct CAoLimityPrispevku
{
    // A fixed yearly limit of the tax-exempt pension and life insurance contributions taken
    // together; 0 when the years' rules have none and the shares below apply.
    qint32 spolecnyLimit = 0;
    // Exempt part of the pension contributions: a share of the insurance base.
    quint16 penzOsvobozeniPodil = 0;
    // Exempt life insurance contributions of a year.
    qint32 zivOsvobozeniLimit = 0;
    // Deductible costs: a share of the base for pension contributions, a yearly amount for
    // life insurance contributions (0: no part is paid from profit).
    quint16 penzNakladyPodil = 0;
    qint32 zivNakladyLimit = 0;
};

// The limits of the year band of the period.
const CAoLimityPrispevku& GetLimityPrispevku(const CAoObdobi& obdobi);
