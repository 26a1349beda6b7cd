#pragma once

class CBoFormKontext;
class QWidget;

// The report definitions view of a report category with what it needs of the open document:
// the run manager over the payroll engine, the printed reports, the export windows and
// writers, the employee selection and the unit dialog.
QWidget* VytvoritSestavView(const CBoFormKontext& kontext, QWidget* parent);
// The same over the record sheets kept in batches: the open employee's sheets or the user's
// batches.
QWidget* VytvoritSestavEldpView(const CBoFormKontext& kontext, QWidget* parent);
// The open employee's record sheets of the 2009 form as they print, made anew on "Vytvoření".
QWidget* VytvoritEldpListekView(const CBoFormKontext& kontext, QWidget* parent);
