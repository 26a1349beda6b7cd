#pragma once

#include <QString>
#include <memory>

class CBoFormKontext;
class CZulpasProgDlg;
class QWidget;

// What the media forms tell the clerk after exporting or importing a settings file.
namespace NastaveniHlaseni {

// The progress window of an export (`import` false, caption "Export dat do firmy %s") or an
// import (caption "Import dat pracovníků do firmy %s") over the form's window, with the open
// firm's name and the first message line; the wait cursor is shown until it is destroyed.
std::unique_ptr<CZulpasProgDlg> Prubeh(QWidget* okno, const CBoFormKontext& kontext, bool import,
                                       const QString& zprava = QString());

// After an export: a warning and false when no file was written (the medium's name stands in
// for a path that could not be made; the open data set's database is named as such), else `hotovo`
// with the path for its "%s", and true.
bool Export(QWidget* okno, const QString& titulek, const QString& cesta, const QString& nazev,
            bool zapsano, const QString& hotovo);
// After an import: a warning and false when the file could not be opened; a warning naming
// the log beside the file when the reading stopped with the result code `chyba` (not 0).
bool Import(QWidget* okno, const QString& cesta, bool otevreno, int chyba);

} // namespace NastaveniHlaseni
