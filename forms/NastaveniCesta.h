#pragma once

#include "common/NazevSouboru.h"

#include <QString>

// The paths of the media settings files and of the folders an imported settings file names,
// by the program's one file-name rule: outside text (a medium's name, a folder read from a
// file) never leaves the archive folder, and an empty archive folder gives no path at all.
namespace NastaveniCesta {

// The settings file of a medium in the archive folder: the cleaned name and ".TXT"; empty
// when the folder is empty or nothing is left of the name.
inline QString Soubor(const QString& archiv, const QString& nazev)
{
    return NazevSouboru::VeSlozce(archiv, nazev, QStringLiteral(".TXT"));
}

// An imported folder inside the archive folder (NazevSouboru::Slozka).
inline QString Slozka(const QString& archiv, const QString& slozka)
{
    return NazevSouboru::Slozka(archiv, slozka);
}

} // namespace NastaveniCesta
