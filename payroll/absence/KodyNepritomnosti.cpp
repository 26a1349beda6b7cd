/*
 * Sorts absence and benefit codes into families by number range and by the calculation method that
 * CBoSlozkyStav gives for a code. Small range and list helpers carry the single-code tests, and
 * the pair functions build on them to tell whether two absences belong together, how their classes
 * compare and whether they may share days. Nothing here keeps state, so a result depends on the
 * arguments and, where it is passed, on the catalogue. The class comparison and the overlap test
 * look at the first code first, so the order of the arguments matters there.
 */
#include "payroll/absence/KodyNepritomnosti.h"

#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>

namespace {

bool nepritMezi(quint16 kod, quint16 od, quint16 do_)
{
    return kod >= od && kod <= do_;
}

template <class T> bool nepritJeden(T hodnota, std::initializer_list<T> seznam)
{
    for (T prvek : seznam) {
        if (prvek == hodnota)
            return true;
    }
    return false;
}

// The division drops the last two digits before the remainder is taken: 2407 gives 24, then 4.
quint16 nepritStovky(quint16 kod)
{
    return kod / 100 % 10;
}

bool nepritNemocDo2008(quint16 kod)
{
    return nepritMezi(kod, 2400, 2406);
}

bool nepritVojenska(quint8 vypocet)
{
    return vypocet == Vypocet::INT_VOJ_MINNE || vypocet == Vypocet::INT_VOJPR_MINNE;
}

} // namespace

bool IsNahradaNeboDavka09(quint16 kod)
{
    return nepritMezi(kod, 2030, 2033) || nepritMezi(kod, 2230, 2233) ||
           nepritMezi(kod, 2300, 2306) || kod == 2350;
}

bool IsRodicovskyPriPraci(quint16 kod)
{
    return kod == 2502 || kod == 2503;
}

bool IsNemoc09(quint16 kod)
{
    return kod == 2300;
}

bool IsNemocDo2008OdRoku2008(quint16 kod, const CAoObdobi& obdobi)
{
    return nepritNemocDo2008(kod) && obdobi.GetRok() > 2007;
}

bool IsSkupina1nebo5(quint16 kod)
{
    const quint16 h = nepritStovky(kod);
    return (h == 1 || h == 5) && !IsRodicovskyPriPraci(kod);
}

quint16 MapNemocNa09(quint16 kod)
{
    if (nepritNemocDo2008(kod))
        return quint16(kod - 100);
    return kod == 2450 ? quint16(2350) : kod;
}

bool IsIntervalovaSlozka(const CBoSlozkyStav& slozky, quint16 kod)
{
    // 2407 is the sole difference between this test and IsIntervalovaSlozkaBezKraceni.
    return kod == 2407 || IsIntervalovaSlozkaBezKraceni(slozky, kod);
}

bool IsIntervalovaSlozkaBezKraceni(const CBoSlozkyStav& slozky, quint16 kod)
{
    return kod == 2210 || nepritNemocDo2008(kod) || kod == 2450 ||
           nepritVojenska(slozky.GetVypocet(kod));
}

bool IsNemocDavka07(const CBoSlozkyStav& slozky, quint16 kod)
{
    const quint8 vypocet = slozky.GetVypocet(kod);
    return IsVypocet(vypocet, VypocetSkupina::Davka09);
}

// Goes by the method alone, so a code that is no sickness benefit at all also answers true.
bool IsMimoNemocDavku07(const CBoSlozkyStav& slozky, quint16 kod)
{
    return !nepritJeden<quint8>(
        slozky.GetVypocet(kod),
        {Vypocet::INT_DAV07_MINZK, Vypocet::INT_KAR07_MINZK, Vypocet::INT_NUR07_MINZK});
}

bool IsPolovicniNahrada(const CBoSlozkyStav& slozky, quint16 kod)
{
    const quint8 vypocet = slozky.GetVypocet(kod);
    return slozky.IsVypocetPul(kod) || (vypocet == Vypocet::INT_NAHR_MINZK && kod == 2005);
}

bool IsZtrataNaVydelku(const CBoSlozkyStav& slozky, quint16 kod)
{
    // Tested before the method is read: these three codes answer false even when the catalogue
    // gives them one of the methods below.
    if (nepritJeden<quint16>(kod, {2407, 2502, 2503}))
        return false;
    return nepritJeden<quint8>(
        slozky.GetVypocet(kod),
        {Vypocet::INT_ZTR06_MINZ, Vypocet::INT_NEPL_MINZK, Vypocet::INT_ZTR07_MINZK});
}

quint8 GetTridaNepritomnosti(const CBoSlozkyStav& slozky, quint16 kod)
{
    // The hundreds digit decides first, and the method is read only for digits other than 3, 4 and
    // 5. Code 2306 is thus class 3 whatever its method.
    switch (nepritStovky(kod)) {
    case 3:
        return 3;
    case 4:
        return kod == 2407 ? 0 : 1;
    case 5:
        return 0;
    default:
        break;
    }
    const quint8 vypocet = slozky.GetVypocet(kod);
    if (vypocet == Vypocet::INT_ZTR06_MINZ)
        return 1;
    if (nepritVojenska(vypocet) ||
        nepritJeden<quint8>(
            vypocet, {Vypocet::INT_PROCNAHR_MINNE, Vypocet::INT_KC_MINNE, Vypocet::INT_NEPL_MINNE}))
        return 0;
    return 3;
}

quint8 PorovnejTridyNepritomnosti(const CBoSlozkyStav& slozky, quint16 a, quint16 b)
{
    // Equal codes leave here, so a result of 3 means two different codes of class 3. For 2300 and
    // 2400 the classes are 3 and 1 and the result is 2; swapped, it is 1.
    if (a == b)
        return 0;
    const quint8 ta = GetTridaNepritomnosti(slozky, a);
    const quint8 tb = GetTridaNepritomnosti(slozky, b);
    if (ta == 1 && tb == 3)
        return 1;
    if (ta == 3 && tb == 1)
        return 2;
    if (ta == 3 && tb == 3)
        return 3;
    return 0;
}

bool IsStejnaSkupinaDo2008(const CBoSlozkyStav& slozky, quint16 a, quint16 b)
{
    if (nepritMezi(a, 2400, 2405))
        return nepritMezi(b, 2400, 2405);
    if (a == 2406 || a == 2450)
        return b == a;
    // A code outside the ranges above matches only when both codes have one of the two INT_VOJ
    // methods, not necessarily the same one.
    return nepritVojenska(slozky.GetVypocet(a)) && nepritVojenska(slozky.GetVypocet(b));
}

bool IsStejnaSkupina09(quint16 a, quint16 b)
{
    if (nepritMezi(a, 2300, 2305))
        return nepritMezi(b, 2300, 2305);
    if (a == 2306 || a == 2350)
        return b == a;
    return false;
}

bool IsStejnyKodNahrady(quint16 a, quint16 b)
{
    return IsNahradaNeboDavka09(a) && a == b;
}

bool IsObeRodicovske(quint16 a, quint16 b)
{
    const auto rodicovska = [](quint16 kod) {
        return nepritJeden<quint16>(kod, {2450, 2500, 2501, 2504});
    };
    return rodicovska(a) && rodicovska(b);
}

bool IsObeNemocDo2008(quint16 a, quint16 b)
{
    // 2406 is left out, while 2450 may pair with 2400 to 2405 here, a pair that
    // IsStejnaSkupinaDo2008 refuses.
    const auto nemoc = [](quint16 kod) { return nepritMezi(kod, 2400, 2405) || kod == 2450; };
    return nemoc(a) && nemoc(b);
}

bool IsObeSumace8(const CBoSlozkyStav& slozky, quint16 a, quint16 b)
{
    return (slozky.GetInfSumace(a) & 0x08) && (slozky.GetInfSumace(b) & 0x08);
}

// The first code with a rule of its own gives the final answer, even a negative one. For 2300 and
// 2502, the code 2300 reaches the default branch unless its method has a rule; the swapped call
// enters the 2502 branch, and as 2300 lies outside 2500 to 2504 the overlap is allowed.
bool IsPrekryvPripustny(const CBoSlozkyStav& slozky, quint16 a, quint16 b, bool prohozeno)
{
    const quint8 ma = slozky.GetVypocet(a);
    const quint8 mb = slozky.GetVypocet(b);
    if (ma == Vypocet::INT_SV_MINZK &&
        (mb == Vypocet::INT_DOV_MINZKPUL || mb == Vypocet::INT_KRATD_MINZKPUL))
        return true;
    if (ma == Vypocet::INT_ZTR06_MINZ)
        return nepritJeden<quint16>(b, {2402, 2404, 2407, 2502, 2503});
    if (ma == Vypocet::INT_ZTR07_MINZK)
        return nepritJeden<quint16>(b, {2302, 2304, 2502, 2503});
    switch (a) {
    case 2302:
    case 2304:
        return mb == Vypocet::INT_ZTR07_MINZK || IsRodicovskyPriPraci(b);
    case 2402:
    case 2404:
        return mb == Vypocet::INT_ZTR06_MINZ || nepritJeden<quint16>(b, {2407, 2502, 2503});
    case 2400:
    case 2405:
        return nepritJeden<quint16>(b, {2407, 2502, 2503});
    case 2407:
        return b != 2407;
    case 2502:
    case 2503:
        return !nepritMezi(b, 2500, 2504);
    default:
        // `prohozeno` limits the recursion to one swap; two codes without a rule would otherwise
        // call each other without end.
        return !prohozeno && IsPrekryvPripustny(slozky, b, a, true);
    }
}

qint32 VyberPodleMetody(const CBoSlozkyStav& slozky, quint16 a, quint16 b, quint8 vypocet,
                        qint32 stejna, qint32 jina)
{
    const bool ma = slozky.GetVypocet(a) == vypocet;
    const bool mb = slozky.GetVypocet(b) == vypocet;
    return ma != mb ? jina : stejna;
}

quint8 GetTridaPolozky(const CBoSlozkyStav& slozky, quint8 druhPomeru, quint16 kod,
                       quint32 informace)
{
    // Has to precede the code lists: a benefit such as 2400 gives 0 here instead of 3 when the
    // relation kind receives it and the bit is set.
    if (slozky.IsDavkaProDruhDne(druhPomeru, kod) && (informace & 0x04))
        return 0;
    if (nepritJeden<quint16>(kod, {2006, 2010, 2100, 2101, 2105, 2106, 2107}))
        return 1;
    if (nepritNemocDo2008(kod) || kod == 2450)
        return 3;
    if (nepritJeden<quint16>(kod, {2500, 2501, 2504}))
        return 2;
    return 0;
}
