#pragma once

#include <QString>

// The paths of the media settings files and of the folders an imported settings file names.
// Outside text (a medium's name, a folder read from a file) never leaves the archive folder:
// it becomes a path only after cleaning, and an empty archive folder gives no path at all.
namespace NastaveniCesta {

// A medium's name as a file name: characters that a file name cannot hold, or that would
// name another folder, become "_"; leading dots and blanks go. Empty when nothing is left.
QString CistyNazev(const QString& nazev);
// The settings file of a medium in the archive folder: the cleaned name and ".TXT"; empty
// when the folder or the cleaned name is empty.
QString Soubor(const QString& archiv, const QString& nazev);
// An imported folder inside the archive folder: its plain folder names (no drive, no "." or
// ".."), each cleaned, under the archive folder; the archive folder itself when none is left;
// empty when the archive folder is empty.
QString Slozka(const QString& archiv, const QString& slozka);

} // namespace NastaveniCesta
