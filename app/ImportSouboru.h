#pragma once

#include "views/IParamSeznamDokument.h"

#include <QString>
#include <optional>

class QWidget;

// The input file of an import of a text file (user labels, user reports, user code lists),
// named in the import wizard that remembers the last imported file in the program's settings;
// empty unless the clerk finished the wizard.
QString ZvolitSouborImportu(QWidget* parent);
// The input file named in the import wizard of kind `druh` (without its archive page) and the
// validity range typed on it (empty dates where the kind asks for none); none unless the
// clerk finished the wizard.
std::optional<IParamSeznamDokument::ImportVolba> ZvolitImport(QWidget* parent, int druh);
