#pragma once

class QBoxLayout;
class QWidget;

// The 16 one-character boxes of a media filter's account pattern (ids `prvniId` to
// `prvniId` + 15), with a dash between the prefix (6) and the number (10), into a row.
void PridatPoleVzoru(QWidget* okno, QBoxLayout* radek, int prvniId);
