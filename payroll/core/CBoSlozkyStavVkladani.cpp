// Which codes and components a clerk may insert, change or enter in a past period, which of
// them are absences and benefits, which exist in a year, and the walk over a code range.

#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Both bounds belong to the range, so 2620 to 2623 covers four codes.
bool vkladaniMezi(quint16 kod, int od, int do_)
{
    return kod >= od && kod <= do_;
}

bool vkladaniJeden(int hodnota, std::initializer_list<int> hodnoty)
{
    return std::find(hodnoty.begin(), hodnoty.end(), hodnota) != hodnoty.end();
}

// The computed tax and insurance codes that no clerk may change.
bool vkladaniVypocteny(quint16 kod)
{
    // Codes between the runs are not in the set: 3040 to 3044 lie after 3035 to 3039 and before
    // 3045 to 3056, so this test leaves them editable.
    return vkladaniMezi(kod, 2620, 2623) || vkladaniMezi(kod, 3000, 3003) ||
           vkladaniJeden(kod, {3009, 3017, 3020, 3026}) || vkladaniMezi(kod, 3035, 3039) ||
           vkladaniMezi(kod, 3045, 3056) ||
           vkladaniJeden(kod, {3060, 3062, 3063, 3065, 3070, 3075, 3076}) ||
           vkladaniMezi(kod, 3080, 3083) || vkladaniJeden(kod, {3085, 3090, 3095, 3096});
}

} // namespace

// Not the opposite of IsKodVkladatelny, so neither may be derived from the other: 10000 passes
// both tests, while 3004 and 3027 pass neither.
bool CBoSlozkyStav::IsKodNevkladany(quint16 kod)
{
    return vkladaniMezi(kod, 2620, 2623) || vkladaniJeden(kod, {3008, 3009, 10000, 10002, 10003});
}

bool CBoSlozkyStav::IsSlozkaNevkladana(quint16 kod) const
{
    // The fixed codes are tested before the method of the component. The methods are the four of
    // IsSlozkaEvidencni plus INT_NES07_MINZK; a method added to one list has to be weighed for the
    // other.
    return IsKodNevkladany(kod) ||
           vkladaniJeden(GetVypocet(kod),
                         {Vypocet::VOJ_KC, Vypocet::VOJPR_KC, Vypocet::INTEVID_KC_MINNE,
                          Vypocet::INTEVID_NEPL_MINNE, Vypocet::INT_NES07_MINZK});
}

bool CBoSlozkyStav::IsSlozkaEvidencni(quint16 kod) const
{
    return vkladaniJeden(GetVypocet(kod), {Vypocet::VOJ_KC, Vypocet::VOJPR_KC,
                                           Vypocet::INTEVID_KC_MINNE, Vypocet::INTEVID_NEPL_MINNE});
}

bool CBoSlozkyStav::IsKodPouzeCteni(quint16 kod) const
{
    // The right bit 0x20 restricts instead of granting: with it every code except 3014 and 10002
    // is read-only. Code 1000 is thus locked for such a user and open to one without the bit. With
    // no user set, only the computed codes are locked.
    if (m_pUzivatel && (m_pUzivatel->GetPrava() & 0x20))
        return kod != 3014 && kod != 10002;
    return vkladaniVypocteny(kod);
}

bool CBoSlozkyStav::IsSlozkaPouzeCteni(quint16 kod) const
{
    // Adds the components locked by their method to the codes locked by number, so the user's
    // right checked in IsKodPouzeCteni applies here as well.
    return IsKodPouzeCteni(kod) ||
           vkladaniJeden(GetVypocet(kod), {Vypocet::ZALOHY_MINUS, Vypocet::DANE_ZVYSENI_POJ,
                                           Vypocet::PLDOV_DNY_HOD, Vypocet::DANE_SLEVAPOJ});
}

bool CBoSlozkyStav::IsSlozkaNepritomnosti(quint16 kod) const
{
    // These four codes are absences whatever their method is, so they are decided before the
    // method is looked up.
    if (vkladaniJeden(kod, {2500, 2501, 2504, 2800}))
        return true;
    const int vypocet = GetVypocet(kod);
    if (vkladaniJeden(vypocet,
                      {Vypocet::INT_DAV_MINZ, Vypocet::INT_DAV_MINNE, Vypocet::INT_VOJCV_MINZK}) ||
        IsVypocet(vypocet, VypocetSkupina::Davka09))
        return true;
    // The two methods mean an absence except for codes 2011 and 2107, which use such a method
    // without being counted as one.
    return (vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) &&
           kod != 2011 && kod != 2107;
}

bool CBoSlozkyStav::IsNemocDavka(quint16 kod) const
{
    // Care and maternity benefits are not included; IsOcrDavka and IsMaterDavka answer for those,
    // so a caller that wants all the benefits has to ask all three.
    return vkladaniJeden(GetVypocet(kod), {Vypocet::INT_NES07_MINZK, Vypocet::INT_DAV07_MINZK,
                                           Vypocet::INT_KAR07_MINZK, Vypocet::INT_NUR07_MINZK});
}

bool CBoSlozkyStav::IsOcrDavka(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_OCR07_MINZK;
}

bool CBoSlozkyStav::IsMaterDavka(quint16 kod) const
{
    return GetVypocet(kod) == Vypocet::INT_MAT07_MINZK;
}

bool CBoSlozkyStav::IsKodVkladatelny(quint16 kod)
{
    return !(vkladaniMezi(kod, 2620, 2623) || vkladaniJeden(kod, {3004, 3008, 3009, 3027}));
}

bool CBoSlozkyStav::IsSlozkaVkladatelna(quint16 kod) const
{
    // A component must pass both by its code and by its method. INT_NES07_MINZK is refused here
    // and is also named in IsSlozkaNevkladana, so both places must change together.
    return IsKodVkladatelny(kod) &&
           !vkladaniJeden(GetVypocet(kod), {Vypocet::PRUMER_VYDEL, Vypocet::ZALOHY_MINUS,
                                            Vypocet::PLDOV_DNY_HOD, Vypocet::INT_NES07_MINZK});
}

bool CBoSlozkyStav::IsKodMinulehoObdobi(quint16 kod) const
{
    // Refused in a past period whatever its year is.
    if (vkladaniJeden(kod, {3027, 10002, 10003}))
        return false;
    // These codes are valid from 2009 in IsKodPlatnyVObdobi too, and here the year of the past
    // period decides. Without a past period they are refused.
    if (vkladaniJeden(kod, {3016, 3019, 3025}))
        return m_pMinule && m_pMinule->rok >= 2009;
    return true;
}

bool CBoSlozkyStav::IsSlozkaMinulehoObdobi(quint16 kod) const
{
    // The thousands of the code give its group: 3016 / 1000 = 3, 10002 / 1000 = 10.
    const int skupina = kod / 1000;
    if (skupina == 3) {
        // A period that is not set counts as year 0. Group 3 is allowed only when both years
        // agree: December 2010 entered from January 2011 is refused, November 2010 from December
        // 2010 goes on to the next tests. When neither period is set, 0 equals 0 and this test
        // passes.
        const quint16 minulyRok = m_pMinule ? m_pMinule->rok : 0;
        const quint16 aktualniRok = m_pAktualni ? m_pAktualni->rok : 0;
        if (minulyRok != aktualniRok)
            return false;
    }
    if (!IsKodMinulehoObdobi(kod) || skupina == 4 || skupina == 5)
        return false;
    return !vkladaniJeden(GetVypocet(kod),
                          {Vypocet::KCS_RDALSIPL, Vypocet::LDOV_DNY_HOD, Vypocet::NAKLADYSCZ_PROC});
}

bool CBoSlozkyStav::IsKodPlatnyVObdobi(quint16 kod, const CAoObdobi& obdobi)
{
    // The first list that holds the code decides and only the year matters, not the month: 2401 is
    // valid in 2010 and not in 2011, 3005 is valid from 2008 and 3006 from 2009.
    const int rok = obdobi.rok;
    if (vkladaniMezi(kod, 2400, 2407) || kod == 2450 || kod == 2801)
        return rok < 2011;
    if (vkladaniMezi(kod, 2607, 2614) || vkladaniJeden(kod, {2707, 2709, 2711, 2713}))
        return rok >= 2009;
    if (vkladaniJeden(kod, {3005, 3007, 3030, 3032, 3033}))
        return rok >= 2008;
    if (vkladaniJeden(kod, {3006, 3016, 3018, 3019, 3020, 3025, 3031}))
        return rok >= 2009;
    // A code in none of the lists is valid in every year, so a new code with a limited life must
    // be added above.
    return true;
}

bool CBoSlozkyStav::IsSlozkaPlatnaVObdobi(quint16 kod, const CAoObdobi& obdobi) const
{
    // The limit of the code comes first; the method can only narrow it further, never bring back a
    // code refused here.
    if (!IsKodPlatnyVObdobi(kod, obdobi))
        return false;
    const int vypocet = GetVypocet(kod);
    // Mind the bounds: these two methods end with 2004, while POHOTNA_PROC_HOD below still
    // includes 2006.
    if (vypocet == Vypocet::INT_VOJ_MINNE || vypocet == Vypocet::INT_VOJPR_MINNE)
        return obdobi.rok < 2005;
    if (vypocet == Vypocet::POHOTNA_PROC_HOD)
        return obdobi.rok <= 2006;
    if (IsVypocet(vypocet, VypocetSkupina::Nepritomnost09))
        return obdobi.rok >= 2009;
    return true;
}

CBoSlozkyStav::PoziceSlozky CBoSlozkyStav::FindPrvniPopis(quint16 od, quint16 do_,
                                                          quint16& kod) const
{
    return FindDalsiPopis(m_popisy.begin(), od, do_, kod);
}

CBoSlozkyStav::PoziceSlozky CBoSlozkyStav::FindDalsiPopis(PoziceSlozky pozice, quint16 od,
                                                          quint16 do_, quint16& kod) const
{
    // The walk relies on m_popisy being ordered by code, since it stops at the first code above
    // `do_`. The given position is itself examined, so to go on a caller must move past the one it
    // got, or it receives the same component again.
    for (; pozice != m_popisy.end() && pozice->first <= do_; ++pozice) {
        if (pozice->first >= od) {
            kod = pozice->first;
            return pozice;
        }
    }
    // When nothing in the range is left, the end position is returned and `kod` keeps its old
    // value; test the position before using the code.
    return m_popisy.end();
}
