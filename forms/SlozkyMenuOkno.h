#pragma once

#include "forms/CBoSlozkyMenu.h"

#include <QtGlobal>
#include <functional>

class CBoFormKontext;
class QPoint;
class QWidget;

// The wage-item picker menu of the context's catalogue for the form `ucel`, opened to the right
// of `tlacitko`: the components by class and level, of the classes `od` to `do_` (-1 each: all),
// that the column's chosen report value `hodnota` has a value for (column forms); a picked item
// hands its command (50000 + code) to `vybrano`.
void ZobrazitSlozkyMenu(const CBoFormKontext& kontext, QWidget* tlacitko,
                        const std::function<void(int prikaz)>& vybrano, CBoSlozkyMenu::Ucel ucel,
                        qint32 hodnota = 0, int od = -1, int do_ = -1);

// The insert menu of the monthly lists: the components their definition offers in menus
// ("Nabízet v menu"), of the classes `od` to `do_`, shown at `kde` (global) over `vlastnik`.
// The command of the picked item (50000 + code), 0 when nothing was picked or nothing is
// offered.
int VybratSlozkuKVlozeni(const CBoFormKontext& kontext, QWidget* vlastnik, const QPoint& kde,
                         int od, int do_);
