/*
 * Classifies single payroll items by three kinds of evidence: the code on the item, its odkud
 * value, and the calculation method or sum flags that the catalogue gives for that code. Small
 * helpers do the set membership and the catalogue lookups, and the public tests combine them, some
 * by narrowing another test. Nothing is stored between calls, so a result depends on the item and
 * the catalogue passed in. The classes overlap: code 3070, for example, passes both IsPolozkaDan
 * and IsSlevaZeSnizeni.
 */
#include "reports/variables/PredikatyPolozek.h"

#include "common/CBoMzdaS.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>

namespace {

bool predikatJe(int hodnota, std::initializer_list<int> mnozina)
{
    for (int v : mnozina)
        if (v == hodnota)
            return true;
    return false;
}

int predikatVypocet(const CBoSlozkyStav& slozky, const CBoMzdaS& p)
{
    return slozky.GetVypocet(p.kod);
}

bool predikatMetoda(const CBoSlozkyStav& slozky, const CBoMzdaS& p,
                    std::initializer_list<int> metody)
{
    return predikatJe(predikatVypocet(slozky, p), metody);
}

bool predikatNepritomnost(const CBoMzdaS& p)
{
    // Integer division keeps the thousands, so codes 2000 to 2999 pass: 2406 / 1000 is 2, while
    // 3000 / 1000 is 3.
    return p.kod / 1000 == 2;
}

bool predikatSumace8(const CBoSlozkyStav& slozky, const CBoMzdaS& p)
{
    return slozky.GetInfSumace(p.kod) & 0x08;
}

// Compensated absences, and absences without compensation, by calculation method.
constexpr std::initializer_list<int> kNahrazovane = {64, 65, 66, 68, 69,  73,
                                                     74, 75, 77, 78, 139, 163};
// No method is in both lists, but together they do not cover every method: 190 is in neither, so
// an absence with it passes IsNepritomnostSNahradou and fails IsNahrazovanaNepritomnost.
constexpr std::initializer_list<int> kBezNahrady = {61, 62, 63, 67, 76, 79, 196, 199};

} // namespace

bool IsPolozkaDan(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return (p.kod >= 3008 && p.kod <= 3013) || predikatJe(p.kod, {3070, 3075, 3076});
}

bool IsVypocetHotovost(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {97});
}

bool IsVypocetZalohaPlus(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {80, 81, 82, 83, 85, 86});
}

bool IsSrazkaKVyplate(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    // Method 97 is the one IsVypocetHotovost accepts, so no item passes both tests. The code's
    // group is not checked here, which leaves the choice of a suitable item list to the caller.
    return p.kod != 5097 && !predikatMetoda(s, p, {97, 90});
}

bool IsSnizeniZakladu(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod >= 3035 && p.kod <= 3039;
}

bool IsDanNeboSlevaDite(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {100, 104, 105, 158}) || predikatJe(p.kod, {3070, 3075, 3076});
}

bool IsVypocetDan(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {100, 104, 105});
}

bool IsMesicniSnizeniDane(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return predikatJe(p.kod, {3060, 3062, 3063});
}

bool IsZvyhodneniNaDite(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3065;
}

bool IsSlevaZeSnizeni(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3070;
}

bool IsSlevaNaDite(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3075;
}

bool IsDanNeboSleva(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return IsVypocetDan(s, p) || p.kod == 3070;
}

bool IsDanNeboSlevy(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return IsVypocetDan(s, p) || p.kod == 3070 || p.kod == 3075;
}

bool IsDanovyBonus(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3076;
}

bool IsSumace20(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return s.GetInfSumace(p.kod) & 0x20;
}

bool IsDovolena(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatNepritomnost(p) && predikatMetoda(s, p, {64, 139});
}

bool IsDovolenaVlastni(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    // The origin is tested first, so an item with a nonzero odkud is refused without a catalogue
    // lookup.
    return p.odkud == 0 && IsDovolena(s, p);
}

bool IsNahrazovanaNepritomnost(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatNepritomnost(p) && predikatMetoda(s, p, kNahrazovane);
}

bool IsNahrazovanaNepritomnostBez8(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return !predikatSumace8(s, p) && IsNahrazovanaNepritomnost(s, p);
}

bool IsNahrazovanaNepritomnostVlastni(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return p.odkud == 0 && IsNahrazovanaNepritomnost(s, p);
}

bool IsNepritomnostSNahradou(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatNepritomnost(p) && !predikatMetoda(s, p, kBezNahrady);
}

bool IsNepritomnostSNahradouVlastni(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return p.odkud == 0 && IsNepritomnostSNahradou(s, p);
}

bool IsVypocetNeplZk(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {76});
}

bool IsVypocetKcMinNe(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {78});
}

bool IsVypocetRodp(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {63});
}

bool IsVypocetRodo(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {199});
}

bool IsNepritomnostBez8(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return !predikatSumace8(s, p) && !predikatMetoda(s, p, {67, 190, 196});
}

bool IsAbsenceStat(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    // Everything that IsNepritomnostBez8 refuses is refused here too; methods 64 and 139 and the
    // codes 2502 and 2503 are the additional exclusions.
    return p.kod != 2502 && p.kod != 2503 && !predikatSumace8(s, p) &&
           !predikatMetoda(s, p, {64, 67, 139, 190, 196});
}

bool IsMimoPodskupinu9(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    // The remainder drops the thousands and the division leaves the hundreds digit: 2914 gives
    // 914, then 9, and is refused; 2194 gives 194, then 1, and passes.
    return p.kod % 1000 / 100 != 9;
}

bool IsMzdaPriznak800(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    // The 1xxx codes that the group's flag word marks with 0x800: all but the basic wages,
    // the supplements, the bonuses, the in-kind and the non-wage items.
    const int k = p.kod;
    if (k / 1000 != 1)
        return false;
    const int stovky = k % 1000 / 100;
    if (stovky == 1 || stovky == 9)
        return false;
    // Both ends of each range belong to it: 1003, 1215 and 1406 are refused, while 1004, 1216 and
    // 1407 pass.
    return !((k >= 1000 && k <= 1003) || (k >= 1200 && k <= 1215) || (k >= 1400 && k <= 1406));
}

bool IsNikdy(const CBoSlozkyStav&, const CBoMzdaS&)
{
    return false;
}

bool IsKod3000(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3000;
}

bool IsKod3001(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return p.kod == 3001;
}

bool IsDnyPrekazky(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {73, 77, 78});
}

bool IsDnyDovolena(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    // Takes the same methods as IsDovolena but does not check for a 2xxx code, so it relies on
    // being given absence items.
    return predikatMetoda(s, p, {64, 139});
}

bool IsDnySvatek(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {65});
}

bool IsDnyNemoc(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    const int v = predikatVypocet(s, p);
    // Method 61 is split by code: 2406 belongs to IsDnyOcr and every other code with that method
    // counts here, so no item passes both tests. With method 62 the code does not matter.
    return (v == 61 && p.kod != 2406) || v == 62;
}

bool IsDnyOcr(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatVypocet(s, p) == 61 && p.kod == 2406;
}

bool IsDnyAbsence(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    // Decided by code alone, so an item 2011 whose catalogue method is 64 would pass both this
    // test and IsDnyDovolena; a caller that wants one kind per item depends on the order in which
    // it tries them.
    return p.kod == 2011 || p.kod == 2107;
}

bool IsDnyPrekazkyOrg(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    return predikatMetoda(s, p, {74});
}

bool IsDnyNeplacene(const CBoSlozkyStav&, const CBoMzdaS& p)
{
    return predikatJe(p.kod, {2010, 2105, 2106});
}

bool IsDnyOstatni(const CBoSlozkyStav& s, const CBoMzdaS& p)
{
    // The order within this list does not affect the result, since one match is enough to refuse.
    // A new day kind has to be added here as well, or its items would also pass as the remaining
    // kind.
    for (const auto test : {IsDnyDovolena, IsDnySvatek, IsDnyPrekazky, IsDnyNemoc, IsDnyOcr,
                            IsDnyAbsence, IsDnyNeplacene, IsDnyPrekazkyOrg})
        if (test(s, p))
            return false;
    return true;
}
