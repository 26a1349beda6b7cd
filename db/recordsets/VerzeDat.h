#pragma once

#include <QtGlobal>

// How the login treats a stored data version (STAV_DATABAZE.verze modulo 10000, or a firm's
// version word): 0 the data are current; 1 and 2 they are upgraded to the program's version;
// 3 they are too old to be upgraded; 4 the program is not to be used on them.
// `verze` is the data version, `verzeProgramu` the program's data version, `testData` whether
// the data were used by a pre-release build, `testProgram` whether the running program is one.
quint8 CompareVerze(quint16 verze, quint16 verzeProgramu, bool testData, bool testProgram);
