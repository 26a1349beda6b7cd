#pragma once

#include <functional>

class QWidget;

// The wage-item picker menu, opened to the right of `tlacitko`: the components by class and
// level, of the classes `od` to `do_` (-1 each: all); a picked item hands its command (50000 +
// code, 60000 + code for the per-relation insurance items) to `vybrano`.
void ZobrazitSlozkyMenu(QWidget* tlacitko, const std::function<void(int prikaz)>& vybrano,
                        int od = -1, int do_ = -1);
