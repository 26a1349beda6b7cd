#pragma once

#include <QString>

// How text from outside (a medium's or a report's name, a folder read from a file) becomes a
// file or folder name: one rule for every export and settings file, so that a name written
// once is found again under the same name, and no name can leave its folder.
namespace NazevSouboru {

// The name as a plain file name. Replaced by "_": each control character, each of
// / \ : * ? " < > | (separators and what no file system takes), a leading dot (a hidden file)
// and every dot of a name of dots alone ("." and ".." name folders). Blanks at either end go,
// as the file systems drop them. Refused, as an empty result: a name with nothing left.
QString Cisty(const QString& nazev);

// The file of the cleaned name with `pripona` in `slozka`; empty when the folder is empty or
// the name is refused.
QString VeSlozce(const QString& slozka, const QString& nazev, const QString& pripona);

// A folder named by outside text, inside `koren`: a folder already inside it keeps its place;
// any other puts its plain folder names (no drive, no "." or ".."), each cleaned, under it;
// `koren` itself when none is left; empty when `koren` is empty.
QString Slozka(const QString& koren, const QString& slozka);

} // namespace NazevSouboru
