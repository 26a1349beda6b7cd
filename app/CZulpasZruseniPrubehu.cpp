/*
 * Switches on the Cancel button when the given progress window is a CZulpasProgDlg; for other
 * windows the constructor body does nothing.
 */
#include "app/CZulpasZruseniPrubehu.h"

#include "ui/CZulpasProgDlg.h"

static_assert(CBoZruseniPrubehu::kMeziDotazyMs == CZulpasProgDlg::kPumpIntervalMs);

CZulpasZruseniPrubehu::CZulpasZruseniPrubehu(CDaoProgress& okno) : CBoZruseniPrubehu(okno)
{
    if (auto* dialog = dynamic_cast<CZulpasProgDlg*>(&okno))
        dialog->SetShowCancel(true);
}
