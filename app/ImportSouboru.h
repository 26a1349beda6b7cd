#pragma once

#include <QString>

class QWidget;

// The input file of an import of a text file (user labels, user reports, user code lists),
// named in the import wizard that remembers the last imported file in the program's settings;
// empty unless the clerk finished the wizard.
QString ZvolitSouborImportu(QWidget* parent);
