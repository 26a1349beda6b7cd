#pragma once

class QPushButton;
class QWidget;

// The record buttons of the validating windows: 901 (previous) and 900 (next) put into the
// button row of `anchor`, left of it; `anchor` is the leftmost of the window's buttons. The
// buttons are created as children of the anchor's parent; false when the anchor sits in no
// row layout (they are then placed by their parent alone).
bool InsertNavButtons(QWidget* anchor, QPushButton*& predchozi, QPushButton*& dalsi);
// The leftmost visible one of the window's buttons with these ids (the order of their row); none
// when the window has none of them.
QWidget* FindLeftmostButton(const QWidget* window, const int* ids, int count);
