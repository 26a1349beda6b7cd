#pragma once

#include <functional>

class QWidget;

// The wage-item picker menu of the column forms, opened to the right of `tlacitko`: the
// components by class and level; a picked item hands its command (50000 + code) to `vybrano`.
void ZobrazitSlozkyMenu(QWidget* tlacitko, const std::function<void(int prikaz)>& vybrano);
