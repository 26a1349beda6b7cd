#pragma once

#include <QString>

class QWidget;

// What the media forms tell the clerk after exporting or importing a settings file.
namespace NastaveniHlaseni {

// After an export: a warning and false when no file was written (the medium's name stands in
// for a path that could not be made), else `hotovo` with the path for its "%s", and true.
bool Export(QWidget* okno, const QString& titulek, const QString& cesta, const QString& nazev,
            bool zapsano, const QString& hotovo);
// After an import: a warning and false when the file could not be opened; a warning naming
// the log beside the file when the reading stopped with the result code `chyba` (not 0).
bool Import(QWidget* okno, const QString& cesta, bool otevreno, int chyba);

} // namespace NastaveniHlaseni
