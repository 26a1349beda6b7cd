#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CBoKSrazkaWiz.h"

#include <QtGlobal>

class CAoKSrazkaSData;

// The common part of the controllers of the deduction sheet's pages: all pages work on the
// sheet's one deduction data, and whichever page is saved first stores the deduction for all.
class CBoKSrazkaStrankaWiz : public CBoKSrazkaWiz
{
public:
    // The sheet's data, which outlives the page; the defaults are set before the sheet loads
    // the deduction.
    CBoKSrazkaStrankaWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param);

    // Nothing when read-only or when another page stored the deduction already.
    int Save(int mode) override;
    // Cancelling a page never refuses.
    int ClearResults() override;

protected:
    // The payee and the payment target the payment method needs: a payee with an address
    // (method 4) or an account (method 5), or the typed address (2) or account (3).
    int ValidatePrijemce();
};
