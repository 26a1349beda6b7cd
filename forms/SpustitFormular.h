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

// Runs a monthly form in delete mode: the item is shown, and the clerk's confirmation (question
// 10107) ends the form with 101. Then `odstranit` removes the item as the monthly lists do: with
// checking first, a refusal or a warning reported through the form's controller, and when the
// clerk accepts the warnings once more without checking. Returns the form's end code.
template <class Dlg, class Odstraneni> int SmazatFormularem(Dlg& dlg, Odstraneni&& odstranit)
{
    dlg.GetKontroler().SetDeleteMode(true);
    const int vysledek = dlg.exec();
    if (vysledek != CUiXKontrolaDlg::kVysledekSmazat)
        return vysledek;
    if (const qint32 kod = odstranit(true); kod != 0 && dlg.GetKontroler().ReportResult(kod) == 0)
        odstranit(false);
    return vysledek;
}
