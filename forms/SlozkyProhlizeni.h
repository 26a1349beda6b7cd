#pragma once

class CBoFormKontext;
class QTreeWidget;
class QWidget;

// The wage-component definitions of a list's rows (item data the component code) in the
// context's catalogue and period, read-only,
// from the selected row: the record buttons of the sheet select the row below or above and show
// its definition on the page shown last, which `stranka` keeps between openings (0 again once
// the list has no row to move to). Nothing without a selected row.
void ProhlizetDefiniceSlozek(const CBoFormKontext& kontext, QTreeWidget* seznam, int& stranka,
                             QWidget* rodic);
