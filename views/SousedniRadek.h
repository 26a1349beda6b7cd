#pragma once

#include "forms/CUiXKontrolaDlg.h"

#include <QTreeWidget>

// After a form that ended with a record button (900 next, 901 previous): selects, shows and
// focuses the row below or above `radek`; false when the form ended otherwise or there is no
// such row, which ends the walk.
inline bool VybratSousedniRadek(QTreeWidget& seznam, int radek, int vysledek)
{
    if (vysledek != CUiXKontrolaDlg::kIdDalsi && vysledek != CUiXKontrolaDlg::kIdPredchozi)
        return false;
    const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi ? radek + 1 : radek - 1;
    if (radek < 0 || dalsi < 0 || dalsi >= seznam.topLevelItemCount())
        return false;
    QTreeWidgetItem* polozka = seznam.topLevelItem(dalsi);
    seznam.setCurrentItem(polozka);
    seznam.scrollToItem(polozka);
    seznam.setFocus();
    return true;
}
