#pragma once

class QPixmap;
class QToolButton;
class QWidget;

// The house-number-kind button of the address blocks: a button that stays down while the
// house number is a registration number. It shows the picture its form chose when the address
// was loaded (the letter E for a registration number, blank for a descriptive one), not its
// current state, which the pressed look gives.
QToolButton* NoveTlacitkoCislaDomu(QWidget* rodic = nullptr);
// The picture of a button: 301 the letter E, 302 blank, each 10 x 19 pixels; an empty picture
// for any other number.
QPixmap ObrazekTlacitka(int obrazek);
