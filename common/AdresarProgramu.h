#pragma once

#include <QString>

// The program directory, where the authorities' code-list files and the demo-firm file lie.
// The document sets it when it opens; until then it is the folder of the executable.
QString GetAdresarProgramu();
void SetAdresarProgramu(const QString& adresar);
// A file of the program directory.
QString GetSouborProgramu(const QString& nazev);
// The path of a code-list file in the program directory. The authorities name their files
// without regard to case, so a file whose name differs only in case is found as well.
QString GetCestaKlasifikace(const QString& soubor);
