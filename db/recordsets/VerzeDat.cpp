/*
 * Grades a stored data version against the program's through ordered checks in which the first
 * match decides, with two lookup helpers for the irregular older numbers.
 */
#include "db/recordsets/VerzeDat.h"

#include <algorithm>
#include <array>

namespace {

// Versions from which an upgrade step leads on directly.
bool isUpgradeStart(quint16 verze)
{
    static constexpr std::array<quint16, 11> single{500, 502, 504, 600, 602, 604,
                                                    606, 699, 700, 701, 704};
    return std::find(single.begin(), single.end(), verze) != single.end() || verze == 799 ||
           (verze >= 800 && verze <= 806) || (verze >= 899 && verze <= 910) || verze == 999;
}

// Released versions that no upgrade accepts any more.
bool isTooOld(quint16 verze)
{
    static constexpr std::array<quint16, 7> versions{501, 503, 599, 601, 603, 705, 706};
    return std::find(versions.begin(), versions.end(), verze) != versions.end();
}

} // namespace

quint8 CompareVerze(quint16 verze, quint16 verzeProgramu, bool testData, bool testProgram)
{
    // Tested before equality, so even equal versions give 4 when only one side is pre-release.
    if (testData != testProgram)
        return 4;
    if (verze == verzeProgramu)
        return 0;
    if (verze > verzeProgramu)
        return 4;
    if (verze < 500)
        return 3;
    // From here on verze is at least 500 and below verzeProgramu.
    if (isUpgradeStart(verze))
        return 2;
    if (isTooOld(verze))
        return 3;
    if (verze == 702 || verze == 703)
        return 1;
    // With verzeProgramu 1200, version 1100 gives 1, while 1000 and 750 give 3.
    return verze > 1000 ? 1 : 3;
}
