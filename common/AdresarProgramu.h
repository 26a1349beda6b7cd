#pragma once

#include <QString>

// The program directory, where the demo-firm file and the calendar's pictures lie.
// The document sets it when it opens; until then it is the folder of the executable.
QString GetAdresarProgramu();
void SetAdresarProgramu(const QString& adresar);
// A file of the program directory.
QString GetSouborProgramu(const QString& nazev);

// The folder of the authorities' code-list files (tax offices, job and education
// classifications, economic activities, regions). The program does not ship them: the clerk
// puts the authorities' files into this folder beside the program's settings, which he can find
// and write, whatever folder the program was installed in. Empty is the default
// ("ciselniky" in the settings folder); a test names its own.
QString GetAdresarCiselniku();
void SetAdresarCiselniku(const QString& adresar);
// The path of a code-list file in the code-list folder. The authorities name their files
// without regard to case, so a file whose name differs only in case is found as well.
QString GetCestaKlasifikace(const QString& soubor);
// The lines a picker adds under its message that the file did not load: the program does not
// ship the file, and the folder it is to be put in (made when missing, so the clerk finds it).
QString GetRadaCiselniku(const QString& soubor);
