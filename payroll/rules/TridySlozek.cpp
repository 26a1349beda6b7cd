/*
 * Classifies wage-component codes in two ways. The digit tests split the code and compare its
 * class digit with a fixed list; the overloads taking a whole code split it and pass on to the
 * two-argument form, so a change to a list reaches both. The tests that take the catalogue forward
 * to CBoSlozkyStav instead, and their answer depends on the catalogue handed in.
 */
#include "payroll/rules/TridySlozek.h"

#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>

namespace {

// The lists name classes as group and digit, such as 24, while `trida` is the bare digit, so just
// the last digit of an entry is compared. The group check is what keeps code 1400 from matching
// class 24.
bool tridySlozekJe(quint16 skupina, quint16 trida, std::initializer_list<quint16> tridy)
{
    if (skupina != 2)
        return false;
    for (quint16 t : tridy)
        if (trida == t % 10)
            return true;
    return false;
}

std::pair<quint16, quint16> tridySlozekRozdel(quint16 kod)
{
    return {SplitKodSkupina(kod).first, SplitKodPodskupina(kod).first};
}

} // namespace

std::pair<quint16, quint16> SplitKodSkupina(quint16 kod)
{
    return {quint16(kod / 1000), quint16(kod % 1000)};
}

// The class digit comes from the remainder, the last two digits straight from the whole code: 2613
// gives {6, 13}.
std::pair<quint16, quint16> SplitKodPodskupina(quint16 kod)
{
    const quint16 zbytek = SplitKodSkupina(kod).second;
    return {quint16(zbytek / 100), quint16(kod % 100)};
}

// The result must fit in 8 bits: group 2 with digit 3 gives 23, but group 25 with digit 6 makes
// 256 and wraps to 0.
quint8 MakeKodTrida(quint8 skupina, quint8 trida)
{
    return quint8(skupina * 10 + trida);
}

bool MatchDruhFiltr(quint8 druh, quint8 rezim, quint8 hodnota)
{
    switch (rezim) {
    case 0:
        return druh == hodnota;
    case 1:
        return druh >= hodnota;
    case 2:
        return true;
    default:
        return false;
    }
}

bool IsSkupinaNepr(quint16 skupina)
{
    return skupina == 2;
}

// clang-format off
bool IsTridaDavky(quint16 s, quint16 t) { return tridySlozekJe(s, t, {23, 24}); }
bool IsTridaDavky24(quint16 s, quint16 t) { return tridySlozekJe(s, t, {24}); }
bool IsTridaDavky23(quint16 s, quint16 t) { return tridySlozekJe(s, t, {23}); }
// This list and that of IsTridaDavkySoc share no class and together cover 20 to 29, so a group 2
// code passes exactly one of the two tests. A class moved in one list has to be moved in the other
// to keep this.
bool IsTridaNahrady(quint16 s, quint16 t) { return tridySlozekJe(s, t, {20, 21, 22, 26, 27, 29}); }
bool IsTridaDavkySoc(quint16 s, quint16 t) { return tridySlozekJe(s, t, {23, 24, 25, 28}); }
bool IsTridaDavkySocBez23(quint16 s, quint16 t) { return tridySlozekJe(s, t, {24, 25, 28}); }
bool IsTridaVyrovnani(quint16 s, quint16 t) { return tridySlozekJe(s, t, {26, 27}); }
bool IsTridaPrekazky(quint16 s, quint16 t) { return tridySlozekJe(s, t, {20, 21, 22}); }
bool IsTridaDavkyRodic(quint16 s, quint16 t) { return tridySlozekJe(s, t, {23, 24, 25}); }
bool IsTridaVyrovnaniDavek(quint16 s, quint16 t) { return tridySlozekJe(s, t, {28}); }
// The union of two lists, so a change to either also changes what counts as an absence. Code 2650
// passes IsTridaNahrady but not this test.
bool IsTridaNepritomnost(quint16 s, quint16 t) { return IsTridaPrekazky(s, t) || IsTridaDavkyRodic(s, t); }

// Two arguments select the overload above, so the call does not recurse; the same holds for the
// tests that follow.
bool IsTridaDavky(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavky(s, t); }
bool IsTridaDavky24(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavky24(s, t); }
bool IsTridaDavky23(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavky23(s, t); }
bool IsTridaNahrady(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaNahrady(s, t); }
bool IsTridaDavkySoc(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavkySoc(s, t); }
bool IsTridaDavkySocBez23(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavkySocBez23(s, t); }
bool IsTridaVyrovnani(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaVyrovnani(s, t); }
bool IsTridaPrekazky(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaPrekazky(s, t); }
bool IsTridaDavkyRodic(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaDavkyRodic(s, t); }
bool IsTridaVyrovnaniDavek(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaVyrovnaniDavek(s, t); }
bool IsTridaNepritomnost(quint16 kod) { auto [s, t] = tridySlozekRozdel(kod); return IsTridaNepritomnost(s, t); }
// clang-format on

bool IsKodNepritomnost(quint16 kod)
{
    return IsTridaNepritomnost(kod);
}

bool IsKodNeprVlastni(quint16 kod)
{
    const auto [skupina, trida] = tridySlozekRozdel(kod);
    if (skupina != 2)
        return false;
    // Codes 2000 to 2599 pass by class digit alone. In class 29 the whole code decides: 2904
    // passes, 2901 does not.
    return trida <= 5 || (trida == 9 && (kod == 2900 || kod == 2904));
}

bool IsKodNeprOstatni(quint16 kod)
{
    // The group check is needed beside the negation, since IsKodNeprVlastni is also false outside
    // group 2 and code 1100 would otherwise pass. Code 2901 passes, 2904 does not.
    return SplitKodSkupina(kod).first == 2 && !IsKodNeprVlastni(kod);
}

bool IsKodNeprOstatniNeboVyrovnani(quint16 kod)
{
    return IsKodNeprOstatni(kod) || IsTridaVyrovnaniDavek(kod);
}

bool IsDruhZapocetPoj(quint16 kod)
{
    const auto [skupina, trida] = tridySlozekRozdel(kod);
    switch (skupina) {
    case 1:
        return trida != 1 && trida != 9;
    case 2:
        // Class digit 0 is decided by the whole code: 2029 and 2034 count, 2030 to 2033 do not.
        // Digits 2, 3, 4, 5, 7 and 8 give false.
        return trida == 1 || trida == 6 || trida == 9 || (trida == 0 && (kod < 2030 || kod > 2033));
    case 3:
    case 4:
    case 5:
    case 6:
        return false;
    default:
        // Reached by codes below 1000 (group 0) and from 7000 up.
        return true;
    }
}

// The catalogue holds these tests under its own names.
bool IsVypocetDavka07(const CBoSlozkyStav& s, quint16 kod)
{
    // No group check comes first in these forwarding tests: a code outside group 2 also goes to
    // the catalogue, whose answer is returned unchanged.
    return s.IsVypocetDavOcrKarNur07(kod);
}
bool IsVypocetNepr07(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetNesDavOcrKarNur07(kod);
}
bool IsVypocetZtrata(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetZtr(kod);
}
bool IsVypocetZtrata06(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetZtr06(kod);
}
bool IsVypocetZtrata07(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetZtr07(kod);
}
bool IsVypocetKarantena07(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetKar07(kod);
}
bool IsVypocetDavkaMinne(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsDavMinzKraceni(kod);
}
bool IsVypocetNeschopnost07(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetNes07(kod);
}
bool IsVypocetNur07(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetNur07(kod);
}
bool IsKodNahradaNeschopnost(const CBoSlozkyStav& s, quint16 kod)
{
    // Asks the catalogue; the test of class 23 by digits alone is IsTridaDavky23.
    return s.IsNemocenskaDavka23(kod);
}
bool IsVypocetDovolenaPul(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsVypocetPul(kod);
}
bool IsVypocetRocniZuct(const CBoSlozkyStav& s, quint16 kod)
{
    return s.IsDavka07NeboRocniZuctovani(kod);
}
