#pragma once

#include <QtGlobal>
#include <utility>

class CBoSlozkyStav;

// Classes of wage-component codes by their digits, and the tests of a code by the calculation
// method that the wage-component catalogue gives it.
//
// A code splits into its group (code / 1000: 1 wages, 2 absences and compensations, 3 tax and
// insurance, 4 advances, 5 deductions, 6 relation parameters) and remainder, the remainder into
// the class digit (hundreds) and the last two digits. A class is written as group x 10 + class
// digit: class 23 holds codes 2300 to 2399. Every class test is false outside group 2.

std::pair<quint16, quint16> SplitKodSkupina(quint16 kod);
std::pair<quint16, quint16> SplitKodPodskupina(quint16 kod);
quint8 MakeKodTrida(quint8 skupina, quint8 trida);
// Mode 0: the kind equals the value; 1: the kind is at least the value; 2: always; else never.
bool MatchDruhFiltr(quint8 druh, quint8 rezim, quint8 hodnota);

bool IsSkupinaNepr(quint16 skupina);
bool IsTridaDavky(quint16 skupina, quint16 trida);          // 23, 24
bool IsTridaDavky24(quint16 skupina, quint16 trida);        // 24
bool IsTridaDavky23(quint16 skupina, quint16 trida);        // 23
bool IsTridaNahrady(quint16 skupina, quint16 trida);        // 20, 21, 22, 26, 27, 29
bool IsTridaDavkySoc(quint16 skupina, quint16 trida);       // 23, 24, 25, 28
bool IsTridaDavkySocBez23(quint16 skupina, quint16 trida);  // 24, 25, 28
bool IsTridaVyrovnani(quint16 skupina, quint16 trida);      // 26, 27
bool IsTridaPrekazky(quint16 skupina, quint16 trida);       // 20, 21, 22
bool IsTridaDavkyRodic(quint16 skupina, quint16 trida);     // 23, 24, 25
bool IsTridaVyrovnaniDavek(quint16 skupina, quint16 trida); // 28
bool IsTridaNepritomnost(quint16 skupina, quint16 trida);   // 20 to 25
// The same tests of a whole code.
bool IsTridaDavky(quint16 kod);
bool IsTridaDavky24(quint16 kod);
bool IsTridaDavky23(quint16 kod);
bool IsTridaNahrady(quint16 kod);
bool IsTridaDavkySoc(quint16 kod);
bool IsTridaDavkySocBez23(quint16 kod);
bool IsTridaVyrovnani(quint16 kod);
bool IsTridaPrekazky(quint16 kod);
bool IsTridaDavkyRodic(quint16 kod);
bool IsTridaVyrovnaniDavek(quint16 kod);
bool IsTridaNepritomnost(quint16 kod);

bool IsKodNepritomnost(quint16 kod);
// Group 2 with class digit 0 to 5, or the codes 2900 and 2904.
bool IsKodNeprVlastni(quint16 kod);
bool IsKodNeprOstatni(quint16 kod);
bool IsKodNeprOstatniNeboVyrovnani(quint16 kod);
// Counts into the insurance base by its kind: group 1 except class digits 1 and 9; group 2
// with class digit 1, 6 or 9, or 0 outside 2030 to 2033; every group other than 1 to 6.
bool IsDruhZapocetPoj(quint16 kod);

// Tests by the calculation method of the catalogue.
bool IsVypocetDavka07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetNepr07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetZtrata(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetZtrata06(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetZtrata07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetKarantena07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetDavkaMinne(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetNeschopnost07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetNur07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsKodNahradaNeschopnost(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetDovolenaPul(const CBoSlozkyStav& slozky, quint16 kod);
bool IsVypocetRocniZuct(const CBoSlozkyStav& slozky, quint16 kod);
