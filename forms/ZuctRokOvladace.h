#pragma once

#include <QString>

class CBoFormKontext;
class QGridLayout;
class QLineEdit;
class QWidget;

// The controls of the annual settlement sheet's pages, created in window (tab) order.
namespace zuctrok {

// A label in column `sloupec` of the grid's row and, right of it, a right-aligned amount box
// with the control id.
QLineEdit* Castka(QWidget* rodic, QGridLayout* mrizka, int radek, int sloupec,
                  const QString& popisek, int id);
// The settlement year of the sheet's pages: the year of the context's period in use minus 1;
// 0 without a period state.
int RokStranek(const CBoFormKontext& kontext);
// The template of a page for the settlement year: up to 2004, 2005, from 2006.
int Sablona(int rok, int do2004, int v2005, int od2006);

} // namespace zuctrok
