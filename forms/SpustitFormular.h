#pragma once

#include "forms/CUiXKontrolaDlg.h"
#include "forms/KontrolaKody.h"

// Runs a monthly form modally, read-only unless `pristup` is 0 (full access), and commits its
// controller when it ends with the confirmation or a record button; a refused commit is shown.
// Returns the form's end code.
template <class Dlg> int SpustitFormular(Dlg& dlg, int pristup)
{
    dlg.GetKontroler().SetReadOnly(pristup != 0);
    const int vysledek = dlg.exec();
    if (pristup == 0 &&
        (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
         vysledek == CUiXKontrolaDlg::kIdPredchozi)) {
        if (const int kod = dlg.CommitData(); kod != 0 && kod != kKodBezZpravy)
            dlg.GetKontroler().ShowError(kod);
    }
    return vysledek;
}
