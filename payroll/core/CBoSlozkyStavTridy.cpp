/*
 * Sorts pay component codes into groups that the rest of the payroll code can ask about. The
 * static tests look at the number of the code alone, by ranges, lists or its thousands and
 * hundreds digits; the others also look up the code's calculation method with GetVypocet, so their
 * answer changes with the method assigned to the code. IsDavka2011 additionally depends on the
 * period in use, and GetCastkaDoPrehledu combines such tests to decide whether an amount is passed
 * on or becomes 0.
 */
#include "common/CAoObdobi.h"
#include "common/CBoObdobiVUziti.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Both bounds belong to the range.
bool mezi(quint16 kod, int od, int do_)
{
    return kod >= od && kod <= do_;
}

// Compares as int, so it serves for codes, methods, kinds of day and digits alike.
bool jeden(quint16 hodnota, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), int(hodnota)) != hodnoty.end();
}

// The hundreds digit of a code: 2 for 2230.
int stovky(quint16 kod)
{
    return (kod % 1000) / 100;
}

} // namespace

// ---- insurance groups and item kinds ----

bool CBoSlozkyStav::IsDanovaSkupina(quint16 kod, quint16 hlava)
{
    // Stays 0 for a code outside the three groups, which makes the result false even when hlava is
    // 0, the value that asks for any group. For 3022 the head is 3025, so hlava 0 and 3025 give
    // true and 3016 gives false.
    quint16 hlavaKodu = 0;
    if (jeden(kod, {3015, 3016, 3017, 3100, 3105}))
        hlavaKodu = 3016;
    else if (mezi(kod, 3018, 3020))
        hlavaKodu = 3019;
    else if (mezi(kod, 3021, 3027))
        hlavaKodu = 3025;
    return hlavaKodu != 0 && (hlava == 0 || hlava == hlavaKodu);
}

bool CBoSlozkyStav::IsSamostatnaSlozka(quint16 kod)
{
    // False just for the group members missing from this list: 3015, 3017, 3018, 3020 to 3023 and
    // 3026. A code outside the groups stands alone.
    return jeden(kod, {3014, 3016, 3019, 3024, 3025, 3027, 3100, 3105}) || !IsDanovaSkupina(kod, 0);
}

bool CBoSlozkyStav::IsSamostatnaVeSkupine(quint16 kod, quint16 hlava)
{
    // Code 3014 counts under head 3025 here, although IsDanovaSkupina places it in no group.
    if (jeden(kod, {3014, 3024, 3025, 3027}))
        return hlava == 0 || hlava == 3025;
    if (kod == 3016 || kod == 3019)
        return hlava == 0 || hlava == kod;
    return false;
}

bool CBoSlozkyStav::IsHlavaSkupiny(quint16 kod)
{
    return jeden(kod, {3016, 3019, 3025});
}

bool CBoSlozkyStav::IsKodPojisteniOrganizace(quint16 kod)
{
    return mezi(kod, 6006, 6008);
}

// Maps the three codes of IsKodPojisteniOrganizace to the heads known to IsHlavaSkupiny; another
// code comes back unchanged, so the result need not be a head.
quint16 CBoSlozkyStav::GetHlavaSkupinyOrganizace(quint16 kod)
{
    switch (kod) {
    case 6006:
        return 3016;
    case 6007:
        return 3019;
    case 6008:
        return 3025;
    default:
        return kod;
    }
}

bool CBoSlozkyStav::IsBeznaSlozka(quint16 kod)
{
    // An exclusion list: a code in a gap, such as 6010 between 6008 and 6015, counts as ordinary.
    return !(mezi(kod, 3036, 3039) || jeden(kod, {3062, 3063, 3065, 3100, 3101, 3105, 3106}) ||
             mezi(kod, 6000, 6008) || mezi(kod, 6015, 6023) || mezi(kod, 6050, 6056) ||
             mezi(kod, 6060, 6064) || mezi(kod, 6070, 6072) || mezi(kod, 6100, 6105) ||
             mezi(kod, 6110, 6112) || mezi(kod, 6120, 6126));
}

// ---- method predicates ----

bool CBoSlozkyStav::IsVypocetZtr(quint16 kod) const
{
    return jeden(GetVypocet(kod), {Vypocet::INT_ZTR06_MINZ, Vypocet::INT_ZTR07_MINZK});
}

bool CBoSlozkyStav::IsVypocetZtr06(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_ZTR06_MINZ;
}

bool CBoSlozkyStav::IsVypocetZtr07(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_ZTR07_MINZK;
}

bool CBoSlozkyStav::IsVypocetNes07(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_NES07_MINZK;
}

bool CBoSlozkyStav::IsVypocetKar07(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_KAR07_MINZK;
}

bool CBoSlozkyStav::IsVypocetNur07(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_NUR07_MINZK;
}

bool CBoSlozkyStav::IsVypocetDavKarNur07(quint16 kod) const
{
    return jeden(GetVypocet(kod),
                 {Vypocet::INT_DAV07_MINZK, Vypocet::INT_KAR07_MINZK, Vypocet::INT_NUR07_MINZK});
}

// Each of these wider tests builds on the narrower one, so a method added to IsVypocetDavKarNur07
// also reaches this test and IsVypocetNesDavOcrKarNur07.
bool CBoSlozkyStav::IsVypocetDavOcrKarNur07(quint16 kod) const
{
    return IsVypocetDavKarNur07(kod) || GetVypocet(kod) == Vypocet::INT_OCR07_MINZK;
}

bool CBoSlozkyStav::IsVypocetNesDavOcrKarNur07(quint16 kod) const
{
    return IsVypocetDavOcrKarNur07(kod) || IsVypocetNes07(kod);
}

// Not the same set as IsVypocetNesDavOcrKarNur07: INT_MAT07_MINZK is added and INT_KAR07_MINZK is
// left out. Code 3013 passes whatever its method.
bool CBoSlozkyStav::IsDavka07NeboRocniZuctovani(quint16 kod) const
{
    return kod == 3013 ||
           jeden(GetVypocet(kod),
                 {Vypocet::INT_NES07_MINZK, Vypocet::INT_DAV07_MINZK, Vypocet::INT_OCR07_MINZK,
                  Vypocet::INT_MAT07_MINZK, Vypocet::INT_NUR07_MINZK});
}

bool CBoSlozkyStav::IsNemocenskaDavka23(quint16 kod) const
{
    // The integer division accepts 2300 to 2399 with any method; other codes need one of the two
    // methods.
    return kod / 100 == 23 ||
           jeden(GetVypocet(kod), {Vypocet::INT_NES07_MINZK, Vypocet::INT_ZTR07_MINZK});
}

bool CBoSlozkyStav::IsDavMinzKraceni(quint16 kod) const
{
    // Code and method must both fit; IsDavMinz24 covers the codes just below, 2400 to 2406, with
    // the other method.
    return kod == 2407 && GetVypocet(kod) == Vypocet::INT_DAV_MINNE;
}

bool CBoSlozkyStav::IsDavMinz24(quint16 kod) const
{
    return mezi(kod, 2400, 2406) && GetVypocet(kod) == Vypocet::INT_DAV_MINZ;
}

bool CBoSlozkyStav::IsVypocetPul(quint16 kod) const
{
    return jeden(GetVypocet(kod), {Vypocet::INT_DOV_MINZKPUL, Vypocet::INT_KRATD_MINZKPUL});
}

bool CBoSlozkyStav::IsNahradaProDruhDne(quint8 druhDne, quint16 kod) const
{
    if (druhDne != 5 && druhDne != 8)
        return false;
    return IsVypocet(GetVypocet(kod), VypocetSkupina::NahradaVolna);
}

bool CBoSlozkyStav::IsDavkaProDruhDne(quint8 druhDne, quint16 kod) const
{
    return jeden(druhDne, {5, 6, 7, 8, 10}) &&
           jeden(GetVypocet(kod), {Vypocet::INT_DAV_MINZ, Vypocet::INT_DAV_MINNE});
}

// ---- code groups ----

bool CBoSlozkyStav::IsPrijmovaSkupina(quint16 kod)
{
    switch (kod / 1000) {
    case 1:
        // Leaves out 1100 to 1199 and 1900 to 1999.
        return stovky(kod) != 1 && stovky(kod) != 9;
    case 2:
        // Hundreds digit 0 is handled apart because 2030 to 2033 are excepted from it.
        if (stovky(kod) == 0)
            return !mezi(kod, 2030, 2033);
        return jeden(quint16(stovky(kod)), {1, 6, 9});
    case 3:
    case 4:
    case 5:
    case 6:
        return false;
    // Reached by codes below 1000 and by those from 7000 up.
    default:
        return true;
    }
}

bool CBoSlozkyStav::IsMimomzdovaNahrada(quint16 kod)
{
    return kod / 1000 == 2 && (stovky(kod) == 2 || stovky(kod) == 7);
}

bool CBoSlozkyStav::IsDavka2011(quint16 kod) const
{
    // The pointer is tested first, so without a period object the answer is false and nothing is
    // dereferenced.
    return m_pObdobi && m_pObdobi->GetObdobiVUziti().rok >= 2011 &&
           (mezi(kod, 2400, 2407) || kod == 2450);
}

// Returns castka unchanged or 0. Any one of the conditions is enough to drop the amount.
qint32 CBoSlozkyStav::GetCastkaDoPrehledu(qint8 stavPomeru, quint8 odkud, quint16 kod,
                                          qint32 castka, bool jinePuvody) const
{
    if (stavPomeru == -2)
        return 0;
    // Needed for codes such as 2607, which would otherwise pass at the end with hundreds digit 6.
    if (jeden(kod, {2607, 2609, 2610, 2611, 2613, 2621, 2707, 2709, 2711, 2713}) ||
        GetVypocet(kod) == Vypocet::INT_NES07_MINZK)
        return 0;
    const int skupina = kod / 1000;
    if (skupina != 1 && skupina != 2)
        return 0;
    // An amount with a nonzero odkud counts only if the caller allows it through jinePuvody.
    if (odkud != 0 && !jinePuvody)
        return 0;
    const int s = stovky(kod);
    // Not the same choice as IsPrijmovaSkupina: 1800 to 1899 and 2900 to 2999 pass there but give
    // 0 here, while 2030 to 2033 fail there and are let through here.
    if (skupina == 1)
        return s == 1 || s == 8 || s == 9 ? 0 : castka;
    return s == 0 || s == 1 || s == 6 ? castka : 0;
}
