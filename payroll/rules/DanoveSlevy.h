#pragma once

#include <QtGlobal>

// Statutory monthly amounts of the taxpayer's declaration, whole crowns, as rows by the year
// they take effect: the base-reducing amounts of the years up to 2005 and the tax reliefs from
// 2006 (the child credit from 2005). A year after the last row takes the last row.

// The subjects of the amounts; the values are the declaration item codes, the taxpayer 1.
enum class CAoSubjektSlevy : quint16
{
    Poplatnik = 1,
    Dite = 2,
    Invalidita12 = 3,
    Invalidita3 = 4,
    Ztpp = 5,
    Student = 6,
    Manzel = 50,
};

// The monthly base-reducing amount (0 from 2006; for a child 0 from 2005).
qint32 GetMesicniOdpocet(CAoSubjektSlevy subjekt, int rok);
// The monthly tax relief (0 before 2006; for a child the credit, 0 before 2005).
qint32 GetMesicniSleva(CAoSubjektSlevy subjekt, int rok);
// The same for a declaration item code; 0 for a code that names no subject.
qint32 GetMesicniOdpocetKodu(quint16 kod, int rok);
qint32 GetMesicniSlevaKodu(quint16 kod, int rok);

// The monthly child base reduction and the monthly child credit.
inline qint32 GetOdpocetNaDite(int rok)
{
    return GetMesicniOdpocet(CAoSubjektSlevy::Dite, rok);
}
inline qint32 GetZvyhodneniNaDite(int rok)
{
    return GetMesicniSleva(CAoSubjektSlevy::Dite, rok);
}

// The annual child bonus at most: 0 before 2005.
qint32 LimitBonusRocni(int rok);
