#pragma once

#include <QString>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The parts the confirmation dialogs over one employee share: the heading text, the employee's
// department, names and birth number in a grid, and the row of named closing buttons.

// The heading text (control 5067) over the whole width of the dialog.
QWidget* ZruseniNadpis(QWidget* okno, const QString& text);
// The department (5484), the names after "Příjmení, jméno:" (5478 to 5481) and the birth
// number (5482) from row `radek` of the grid on; the next free row.
int ZruseniPracovnik(QWidget* okno, QGridLayout* mrizka, int radek);
// The note (5593): read-only lines that follow the carriage returns of the note's text.
QWidget* ZruseniPoznamka(QWidget* okno);
// A closing button with its id at the end of the row; the default button when `vychozi`.
QPushButton* ZruseniTlacitko(QWidget* okno, QHBoxLayout* radek, const QString& text, int id,
                             bool vychozi);
