#pragma once

class QWidget;

// The report definitions view of a report category with what it needs of the open document:
// the run manager over the payroll engine, the printed reports, the export windows and
// writers, the employee selection and the unit dialog.
QWidget* VytvoritSestavView(QWidget* parent);
