#pragma once

// The condition of a user-report column: its content text holds an operator (<, <=, >, >=, =,
// ==, <>) and an operand, a list of whole numbers after = and <>, or, without an operator, a
// text that the cell must equal. Store conditions decide whether a row is written, show
// conditions blank cells.

#include <QString>

class CAoUSestSloupec;

// Whether the cell text meets the column's condition, compared by the value kind of the
// variable whose cell is tested (1 text, 2 to 8 and 10 whole numbers, 9 dates, 11 and 13
// decimal numbers; any other kind never meets a condition with an operator).
bool TestPodminkaSloupce(int druhHodnoty, const CAoUSestSloupec& sloupec, const QString& text);
