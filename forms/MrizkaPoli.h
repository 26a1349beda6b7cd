#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

// A control of a form window placed in a grid at (radek, sloupec + 1) over `sirka` columns,
// with its id; a label `popis`, when given, stands before it at (radek, sloupec), made right
// before it so that it hides with it, and is its buddy for the accelerator.
QWidget* PridatPole(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                    const QString& popis, QWidget* prvek, int id, int sirka = 1);
// The same for a new edit field of at most `delka` characters (0: no limit).
QLineEdit* PridatEdit(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                      const QString& popis, int id, int delka, int sirka = 1);
