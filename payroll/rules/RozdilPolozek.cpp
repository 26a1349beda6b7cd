/*
 * Builds the item that accounts for the change from an old wage or absence item to a new one, or
 * that reverses a removed one. For wage items GetPravidloRozdilu picks a rule per field from the
 * component code or, outside the tax and parameter ranges, from the calculation method, and
 * rozdilOprava applies it; absences follow one fixed set of differences. In both cases the result
 * starts as a copy of a base item, which supplies the fields that are not subtracted.
 */
#include "payroll/rules/RozdilPolozek.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "common/PulSlova.h"
#include "payroll/base/Vypocet.h"

namespace {

constexpr RozdilPole rozdilZnak(char znak)
{
    switch (znak) {
    case 'C':
        return RozdilPole::Cely;
    case 'P':
        return RozdilPole::Pulky;
    case 'D':
        return RozdilPole::Dolni;
    default:
        return RozdilPole::Zadny;
    }
}

// A rule written as one letter per field, in the order hodnota, sazba, pocjed, pocdal,
// cislo_zdroj, cislo_stred, cislo_cinnost, cislo_zakazka: C the whole field, P its halves,
// D its low half, - not subtracted.
constexpr PravidloRozdilu rozdilPravidlo(const char (&pole)[9])
{
    // The array of nine is eight letters and the closing zero, so a rule of another length does
    // not compile. The order must match the members of PravidloRozdilu.
    return {rozdilZnak(pole[0]), rozdilZnak(pole[1]), rozdilZnak(pole[2]), rozdilZnak(pole[3]),
            rozdilZnak(pole[4]), rozdilZnak(pole[5]), rozdilZnak(pole[6]), rozdilZnak(pole[7])};
}

PravidloRozdilu rozdilDane(quint16 kod)
{
    // With -C------ a rate going from 100 to 130 yields 30 while the other seven fields are copied
    // from the base item; -------- copies all eight, yet the three further rates in rozdilOprava
    // are still subtracted.
    switch (kod) {
    case 3000:
    case 3001:
    case 3002:
    case 3004:
    case 3009:
    case 3010:
    case 3011:
    case 3013:
    case 3016:
    case 3019:
    case 3025:
        return rozdilPravidlo("CCCC----");
    case 3003:
        return rozdilPravidlo("C-C-----");
    case 3005:
    case 3006:
    case 3007:
    case 3030:
    case 3031:
    case 3032:
    case 3033:
        return rozdilPravidlo("CCCCCCCC");
    case 3014:
    case 3024:
    case 3027:
        return rozdilPravidlo("-C------");
    case 3015:
    case 3018:
    case 3021:
    case 3022:
    case 3023:
        return rozdilPravidlo("-C---C--");
    case 3017:
    case 3020:
    case 3026:
        return rozdilPravidlo("--------");
    case 3036:
    case 3060:
    case 3062:
    case 3063:
    case 3065:
    case 3070:
    case 3075:
    case 3076:
        return rozdilPravidlo("CC------");
    case 3100:
    case 3105:
        return rozdilPravidlo("-C--C-C-");
    default:
        return rozdilPravidlo("CCC-----");
    }
}

PravidloRozdilu rozdilParametru(quint16 kod)
{
    if (kod == 6001)
        return rozdilPravidlo("CCCDCCCC");
    if (kod >= 6006 && kod <= 6008)
        return rozdilPravidlo("CCCCCCCC");
    // The year counters.
    if ((kod >= 6050 && kod <= 6056) || (kod >= 6060 && kod <= 6064))
        return rozdilPravidlo("PPP-PPPP");
    return rozdilPravidlo("--------");
}

PravidloRozdilu rozdilMetody(quint8 vypocet)
{
    switch (GetVypocetPopis(vypocet).rozdil) {
    case VypocetRozdil::PulkyJednotek:
        return rozdilPravidlo("CCP-----");
    case VypocetRozdil::DolniJednotky:
        return rozdilPravidlo("CCD-----");
    case VypocetRozdil::BezSazby:
        return rozdilPravidlo("C-C-----");
    case VypocetRozdil::SDalsimPoctem:
        return rozdilPravidlo("CCCC----");
    case VypocetRozdil::BezJednotek:
        return rozdilPravidlo("CC------");
    case VypocetRozdil::DolniJednotkySDalsimPoctem:
        return rozdilPravidlo("CCDC----");
    case VypocetRozdil::DolniDalsiPocet:
        return rozdilPravidlo("CC-D----");
    case VypocetRozdil::Bezny:
        break;
    }
    return rozdilPravidlo("CCC-----");
}

// One field of a correction: `zaklad` is the field of the item the correction is made from.
// A signed field holds an amount or a count: a difference that its 32 bits cannot hold is
// refused, never wrapped into a wrong correction.
qint32 rozdilPole(RozdilPole jak, qint32 nova, qint32 stara, qint32 zaklad)
{
    switch (jak) {
    case RozdilPole::Cely:
        return CheckedInt32(qint64(nova) - qint64(stara));
    case RozdilPole::Pulky:
        return PulSlovaRozdil(nova, stara);
    case RozdilPole::Dolni:
        // Only the low half is a difference; the upper half comes from the base. Halves 2 and 10
        // against 1 and 4 give 2 and 6, and removing the 1 and 4 gives 1 and -4.
        return SlozPulky(HorniPulka(zaklad), DolniPulka(nova) - DolniPulka(stara));
    case RozdilPole::Zadny:
        break;
    }
    return zaklad;
}

// An unsigned field holds a number or a packed pattern, whose difference is taken modulo 2^32.
quint32 rozdilPole(RozdilPole jak, quint32 nova, quint32 stara, quint32 zaklad)
{
    // Must not reach the signed form, where CheckedInt32 would judge the range: 5 less 7 is
    // 4294967294 here, and adding that to 7 wraps back to 5.
    if (jak == RozdilPole::Cely)
        return nova - stara;
    return quint32(rozdilPole(jak, qint32(nova), qint32(stara), qint32(zaklad)));
}

// The correction made from `zaklad`: the new item, or the removed one with `nova` all zero.
CBoMzdaS rozdilOprava(const CBoMzdaS& zaklad, const CBoMzdaS& nova, const CBoMzdaS& stara,
                      quint8 vypocet)
{
    // The code comes from the base because `nova` is an empty item when one is removed.
    const PravidloRozdilu p = GetPravidloRozdilu(zaklad.kod, vypocet);
    // Whatever is not assigned below, such as the code, stays as in the base item, so the
    // correction still names the component it corrects.
    CBoMzdaS v = zaklad;
    // These rates are subtracted under each rule; the last argument is unused for whole fields,
    // hence 0.
    v.sazba_mes = rozdilPole(RozdilPole::Cely, nova.sazba_mes, stara.sazba_mes, 0);
    v.sazba_hod = rozdilPole(RozdilPole::Cely, nova.sazba_hod, stara.sazba_hod, 0);
    v.sazba_ext = rozdilPole(RozdilPole::Cely, nova.sazba_ext, stara.sazba_ext, 0);
    v.hodnota = rozdilPole(p.hodnota, nova.hodnota, stara.hodnota, zaklad.hodnota);
    v.sazba = rozdilPole(p.sazba, nova.sazba, stara.sazba, zaklad.sazba);
    v.pocjed = rozdilPole(p.pocjed, nova.pocjed, stara.pocjed, zaklad.pocjed);
    v.pocdal = rozdilPole(p.pocdal, nova.pocdal, stara.pocdal, zaklad.pocdal);
    v.cislo_zdroj =
        rozdilPole(p.cislo_zdroj, nova.cislo_zdroj, stara.cislo_zdroj, zaklad.cislo_zdroj);
    v.cislo_stred =
        rozdilPole(p.cislo_stred, nova.cislo_stred, stara.cislo_stred, zaklad.cislo_stred);
    v.cislo_cinnost =
        rozdilPole(p.cislo_cinnost, nova.cislo_cinnost, stara.cislo_cinnost, zaklad.cislo_cinnost);
    v.cislo_zakazka =
        rozdilPole(p.cislo_zakazka, nova.cislo_zakazka, stara.cislo_zakazka, zaklad.cislo_zakazka);
    return v;
}

} // namespace

PravidloRozdilu GetPravidloRozdilu(quint16 kod, quint8 vypocet)
{
    if (kod >= 3000 && kod <= 3999)
        return rozdilDane(kod);
    if (kod >= 6000 && kod <= 6999)
        return rozdilParametru(kod);
    return rozdilMetody(vypocet);
}

CBoMzdaS RozdilPolozek(const CBoMzdaS& nova, const CBoMzdaS& stara, quint8 vypocet)
{
    // The new item is base and minuend at once, so fields left out of the rule show the new
    // values.
    return rozdilOprava(nova, nova, stara, vypocet);
}

CBoMzdaS ZapornaPolozka(const CBoMzdaS& stara, quint8 vypocet)
{
    // Subtracting from an empty item negates: an amount of 300 becomes -300, while fields outside
    // the rule keep the removed item's values.
    return rozdilOprava(stara, CBoMzdaS(), stara, vypocet);
}

namespace {

// The correction made from `zaklad`: the changed absence, or the removed one with no `nova`.
CBoNeprS rozdilNepritomnosti(const CBoNeprS& zaklad, const CBoNeprS* nova, const CBoNeprS& stara)
{
    // Widening before the subtraction lets CheckedInt32 see the true difference instead of an
    // overflowed one.
    const auto rozdil = [](qint32 n, qint32 s) { return CheckedInt32(qint64(n) - s); };
    CBoNeprS v = zaklad;
    v.hodnota = rozdil(nova ? nova->hodnota : 0, stara.hodnota);
    v.sazba = rozdil(nova ? nova->sazba : 0, stara.sazba);
    v.sazba_mes = rozdil(nova ? nova->sazba_mes : 0, stara.sazba_mes);
    v.sazba_hod = rozdil(nova ? nova->sazba_hod : 0, stara.sazba_hod);
    v.sazba_ext = rozdil(nova ? nova->sazba_ext : 0, stara.sazba_ext);
    // The halves are separate counts, so a borrow in the lower one must not reach the upper.
    v.pocjed = PulSlovaRozdil(nova ? nova->pocjed : 0, stara.pocjed);
    v.pocdal = PulSlovaRozdil(nova ? nova->pocdal : 0, stara.pocdal);
    v.prac_dny = qint16((nova ? nova->prac_dny : 0) - stara.prac_dny);
    v.predkal_dny = qint16((nova ? nova->predkal_dny : 0) - stara.predkal_dny);
    v.predprac_dny = qint16((nova ? nova->predprac_dny : 0) - stara.predprac_dny);
    return v;
}

} // namespace

CBoNeprS RozdilNepritomnosti(const CBoNeprS& nova, const CBoNeprS& stara)
{
    return rozdilNepritomnosti(nova, &nova, stara);
}

CBoNeprS ZapornaNepritomnost(const CBoNeprS& stara)
{
    // With no new item each difference starts from 0: an absence with prac_dny 5 gives -5.
    return rozdilNepritomnosti(stara, nullptr, stara);
}
