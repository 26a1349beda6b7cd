/*
 * Sorts component codes by fixed lists, by the hundreds class and by the calculation method read
 * from the catalogue passed in. The tests are plain predicates without state, and some call others
 * to leave out codes that belong elsewhere. They are not all mutually exclusive, so the order in
 * which a caller applies them matters.
 */
#include "payroll/rules/KlasifikaceSlozek.h"

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool jeden(int hodnota, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), hodnota) != hodnoty.end();
}

int trida(quint16 kod)
{
    return kod / 100;
}

bool jeZakladniMzda11(quint16 kod)
{
    return jeden(kod, {1100, 1101, 1107, 1108, 1120});
}

} // namespace

bool IsNepritomnost(const CBoSlozkyStav& stav, quint16 kod)
{
    // The default is yes: below 2400 any method outside this list counts, even for a code such as
    // 1100, so the caller must pass only codes where absence is in question. From 2400 on the
    // method plays no part.
    if (kod < 2400)
        return !jeden(stav.GetVypocet(kod), {Vypocet::INT_ZTR06_MINZ, Vypocet::INT_NES07_MINZK,
                                             Vypocet::INT_ZTR07_MINZK, Vypocet::INT_EVIDD_MINZK});
    return !jeden(kod, {2407, 2502, 2503});
}

bool IsDavkaNemocenska(const CBoSlozkyStav& stav, quint16 kod)
{
    const quint8 vypocet = stav.GetVypocet(kod);
    return kod == 2450 || kod == 2504 || vypocet == Vypocet::INT_DAV_MINZ ||
           IsVypocet(vypocet, VypocetSkupina::Davka09);
}

bool IsPuldenni(const CBoSlozkyStav& stav, quint16 kod)
{
    return IsVypocet(stav.GetVypocet(kod), VypocetSkupina::Dovolena);
}

bool IsOmluvenaNepritomnost(const CBoSlozkyStav& stav, quint16 kod)
{
    // The fixed codes are decided before the method, so the catalogue cannot change the answer for
    // 2010, 2011 or 2107.
    if (kod == 2010)
        return true;
    if (IsNeomluvenaAbsence(kod))
        return false;
    return jeden(stav.GetVypocet(kod),
                 {Vypocet::INT_SV_MINZK, Vypocet::INT_VOJCV_MINZK, Vypocet::INT_VOJ_MINNE,
                  Vypocet::INT_VOJPR_MINNE, Vypocet::INT_NAHR_MINZK, Vypocet::INT_PROCNAHR_MINZK,
                  Vypocet::INT_NEPL_MINZK, Vypocet::INT_KC_MINNE, Vypocet::INT_NEPL_MINNE});
}

bool IsNeomluvenaAbsence(quint16 kod)
{
    return kod == 2011 || kod == 2107;
}

bool IsOsrPohotovost(const CBoSlozkyStav& stav, quint16 kod)
{
    return (kod >= 1508 && kod <= 1511) || kod == 1517 || kod == 1518 ||
           jeden(stav.GetVypocet(kod), {Vypocet::POHOTNA_PROC_HOD, Vypocet::POHOTMI_PROC_HOD});
}

bool IsOsrNahrada(const CBoSlozkyStav& stav, quint16 kod)
{
    // Classes 20, 21 and 26 overlap with benefits: 2607 has class 26 but is a benefit, so
    // IsOsrDavka is asked first.
    return !IsOsrDavka(stav, kod) && jeden(trida(kod), {20, 21, 26});
}

bool IsOsrDoplatekPremie(quint16 kod)
{
    return jeden(trida(kod), {16, 17});
}

bool IsOsrPriplatek(const CBoSlozkyStav& stav, quint16 kod)
{
    return !IsOsrPohotovost(stav, kod) && trida(kod) == 15;
}

bool IsOsrMzda(const CBoSlozkyStav& stav, quint16 kod)
{
    if (IsOsrPriplatek(stav, kod) || IsOsrDoplatekPremie(kod) || IsOsrPohotovost(stav, kod) ||
        IsOsrOstatni(kod))
        return false;
    // In class 11 only the listed codes are wages; 1102 goes to IsOsrOstatni. Otherwise any code
    // from 1000 to 1999 left over by the tests above counts, such as 1200.
    return trida(kod) == 11 ? jeZakladniMzda11(kod) : kod / 1000 == 1;
}

bool IsOsrDavka(const CBoSlozkyStav& stav, quint16 kod)
{
    return jeden(trida(kod), {23, 24, 25, 28}) ||
           jeden(kod, {2607, 2609, 2611, 2613, 2707, 2709, 2711, 2713}) ||
           stav.GetVypocet(kod) == Vypocet::INT_NES07_MINZK;
}

bool IsOsrDan(const CBoSlozkyStav& stav, quint16 kod)
{
    return kod == 3070 || kod == 3075 ||
           jeden(stav.GetVypocet(kod),
                 {Vypocet::DANE_ZALOHA, Vypocet::DANE_ZADANADAN, Vypocet::DANE_ZVLASTNIDAN});
}

bool IsOsrSocialni(quint16 kod)
{
    return kod == 3016 || kod == 3019;
}

bool IsOsrZdravotni(quint16 kod)
{
    return kod == 3025;
}

bool IsOsrOstatni(quint16 kod)
{
    // Class 27 is accepted whole, so 2707 passes here as well as in IsOsrDavka; the benefit test
    // has to come earlier.
    return (trida(kod) == 11 && !jeZakladniMzda11(kod)) || jeden(trida(kod), {18, 19, 22, 27, 29});
}

bool IsOsrSrazka(const CBoSlozkyStav& stav, quint16 kod)
{
    return (kod >= 5000 && kod <= 5003) || stav.GetVypocet(kod) == Vypocet::SRAZKY_SRAZKAOSR;
}

bool IsOsrCtvrtletni(const CBoSlozkyStav& stav, quint16 kod)
{
    return IsVypocet(stav.GetVypocet(kod), VypocetSkupina::Ctvrtletni);
}
