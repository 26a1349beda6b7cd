// Day counts, the date order and the continuity of absence items.

#include "common/CAoObdobi.h"
#include "common/CBoNeprNavazS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"

namespace {

// Null and invalid dates count alike as empty here, so the callers need one test before they
// compare dates or read a year.
bool neprDnyPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// A benefit absence: code 2xxx with hundreds digit 3, 4, 5 or 8.
bool neprDnyDavka(quint16 kod)
{
    // The hundreds digit decides: 2430 gives 24 % 10 = 4 and is a benefit, 2230 gives 2 and is
    // not.
    const int s = (kod / 100) % 10;
    return kod / 1000 == 2 && (s == 3 || s == 4 || s == 5 || s == 8);
}

// The complement of neprDnyDavka within 2xxx, so no code is both and codes outside 2xxx are
// neither.
bool neprDnyNahrada(quint16 kod)
{
    return kod / 1000 == 2 && !neprDnyDavka(kod);
}

// The employer's compensation of the first days of an incapacity.
bool neprDnyNahradaPrvnichDnu(quint16 kod)
{
    return (kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233);
}

// The flags word with the law markers the first day's year forces on the older sickness codes.
quint16 neprDnyPriznaky(const CBoNeprS& n)
{
    // Works on a copy; the stored `informace` keeps its value.
    quint16 p = n.informace;
    if ((n.kod >= 2400 && n.kod <= 2406) || n.kod == 2450) {
        // An empty first day gives year 0 and so takes the marker of the oldest years. A 2005
        // start gets both bits, a 2008 start none.
        const int rok = neprDnyPlatne(n.zacatek) ? n.zacatek.GetYear() : 0;
        if (rok <= 2003)
            p |= 0x1000;
        else if (rok <= 2007)
            p |= 0x1000 | 0x0400;
    }
    return p;
}

// a sorts after b by first day, an empty date the earliest; 0 when equal.
int neprDnyPorovnejOd(const COleDateTime& a, const COleDateTime& b)
{
    const bool pa = neprDnyPlatne(a), pb = neprDnyPlatne(b);
    // Two empty dates must compare equal, or sorting would get contradictory answers.
    if (!pa || !pb)
        return pa == pb ? 0 : (pa ? 1 : -1);
    return a == b ? 0 : (b < a ? 1 : -1);
}

// The same by last day, an empty date the latest.
int neprDnyPorovnejDo(const COleDateTime& a, const COleDateTime& b)
{
    const bool pa = neprDnyPlatne(a), pb = neprDnyPlatne(b);
    if (!pa || !pb)
        return pa == pb ? 0 : (pa ? -1 : 1);
    return a == b ? 0 : (b < a ? 1 : -1);
}

} // namespace

int CBoNeprS::GetDruhIntervalu() const
{
    return (informace & 0x0800) != 0 ? 1 : 2;
}

// Tests the completed flags, not the stored ones: with neither marker stored, code 2400 starting
// in 2003 answers true here, and starting in 2005 it answers true in IsPriznak1400 instead.
bool CBoNeprS::IsPriznak1000() const
{
    const quint16 p = neprDnyPriznaky(*this);
    return (p & (0x1000 | 0x2000)) != 0 && (p & 0x0400) == 0;
}

bool CBoNeprS::IsPriznak1400() const
{
    const quint16 p = neprDnyPriznaky(*this);
    return (p & (0x1000 | 0x2000)) != 0 && (p & 0x0400) != 0;
}

qint32 CBoNeprS::GetKalDny() const
{
    // Both end days count, so the 1st to the 5th is 4 + 1 = 5 days.
    return GetRozdilDnu(konec, zacatek) + 1;
}

qint32 CBoNeprS::GetPocetDnu() const
{
    return GetRozdilDnu(konec, zacatek) + ((infoauto & 0x0002) != 0 ? 0 : 1);
}

// Reads the same flag as GetPocetDnu: the start moves on one day where the count drops one, so the
// two stay in step.
COleDateTime CBoNeprS::GetSkutecnyZacatek() const
{
    return (infoauto & 0x0002) != 0 ? PlusDny(zacatek, 1) : zacatek;
}

qint32 CBoNeprS::GetCeleDny() const
{
    // The count is the signed upper half of `pocjed`; without the qint16 cast a negative count
    // would read as a large positive one.
    const qint32 h = qint16((quint32(pocjed) >> 16) & 0xFFFF);
    if (minzac <= 0 && (IsDatumEqual(zacatek, konec) || minkon <= 0))
        return h;
    // A partial day moves the count one towards zero, 5 to 4 and -5 to -4.
    return h < 0 ? h + 1 : h - 1;
}

qint32 CBoNeprS::GetMinutyDne(const COleDateTime& datum, qint32 vychozi, quint8 vypocet) const
{
    // From 2400 up the code alone decides and `vypocet` is ignored; below that only `vypocet`
    // counts.
    const bool intervalova =
        kod >= 2400 ? (kod != 2407 && kod != 2502 && kod != 2503)
                    : (vypocet != Vypocet::INT_ZTR06_MINZ && vypocet != Vypocet::INT_NES07_MINZK &&
                       vypocet != Vypocet::INT_ZTR07_MINZK && vypocet != Vypocet::INT_EVIDD_MINZK);
    if (!intervalova || !neprDnyPlatne(datum) || !neprDnyPlatne(zacatek))
        return 0;
    // Tested before the last day, so a one-day item answers with `minzac` and an item without an
    // end still knows its first day. The value -1 stands for the whole day, `vychozi`.
    if (datum == zacatek)
        return minzac == -1 ? vychozi : minzac;
    if (!neprDnyPlatne(konec))
        return zacatek < datum ? vychozi : 0;
    if (zacatek < datum && datum < konec)
        return vychozi;
    if (datum == konec)
        return minkon == -1 ? vychozi : minkon;
    return 0;
}

qint32 CBoNeprS::GetDnyVMesici(const CAoObdobi& obdobi, quint32& maska) const
{
    // The days of the month that lie within the item, whether it began before the month or
    // in it; an open last day runs to the month's end.
    const int dnu = ::GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    for (int d = 1; d <= dnu; ++d) {
        const COleDateTime den = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(d));
        if (!neprDnyPlatne(zacatek) || den < zacatek)
            continue;
        if (neprDnyPlatne(konec) && konec < den)
            break;
        // Day 1 is bit 0 and day 31 bit 30. Bits are only added, so the caller has to pass a
        // cleared mask unless it wants to merge several items.
        maska |= quint32(1) << (d - 1);
    }
    return GetKalDny();
}

void CBoNeprS::SetDnyProplacene(qint32 dny)
{
    // The day count is stored doubled in the upper half, 3 days as 6, and the lower half is kept.
    pocdal = qint32((quint32(quint16(dny * 2)) << 16) | (quint32(pocdal) & 0xFFFF));
}

bool CBoNeprS::IsAfterDatum(const CBoNeprS& other) const
{
    if (const int c = neprDnyPorovnejOd(zacatek, other.zacatek))
        return c > 0;
    // On the same first day the benefit goes before the compensation of the first days, whatever
    // their last days are. Both directions are spelled out to keep the order consistent.
    if (neprDnyDavka(kod) && neprDnyNahrada(other.kod) && neprDnyNahradaPrvnichDnu(other.kod))
        return false;
    if (neprDnyNahrada(kod) && neprDnyNahradaPrvnichDnu(kod) && neprDnyDavka(other.kod))
        return true;
    if (const int c = neprDnyPorovnejDo(konec, other.konec))
        return c > 0;
    return IsAfter(other);
}

bool CBoNeprS::IsPokracovani(const CBoNeprS& dalsi) const
{
    if (!neprDnyPlatne(zacatek) || !neprDnyPlatne(konec) || !neprDnyPlatne(dalsi.zacatek))
        return false;
    if (dalsi.zacatek != PlusDny(konec, 1) || dalsi.predkal_dny != 0)
        return false;
    // Without flag 0x0002 adjacent dates are enough. With it, an item ending 31 January is not
    // continued by one starting 1 February, as both must lie in one month and share `cislo_obj`.
    if ((dalsi.informace & 0x0002) == 0)
        return true;
    return dalsi.cislo_obj == cislo_obj && dalsi.zacatek.GetYear() == konec.GetYear() &&
           dalsi.zacatek.GetMonth() == konec.GetMonth();
}

// Asked of the later item, unlike IsPokracovani. It also wants an equal `sazba` and a whole first
// day, and flag 0x0002 rules the link out altogether.
bool CBoNeprS::IsNavazujeNa(const CBoNeprS& predchozi) const
{
    return neprDnyPlatne(predchozi.zacatek) && neprDnyPlatne(predchozi.konec) &&
           neprDnyPlatne(zacatek) && predchozi.sazba == sazba &&
           zacatek == PlusDny(predchozi.konec, 1) && minzac == -1 && (informace & 0x0002) == 0;
}

void CBoNeprS::Prodluz(const CBoNeprS& dalsi)
{
    konec = dalsi.konec;
    kod = dalsi.kod;
    // Only bit 0x0002 comes from the absorbed item; the other flags stay as they were.
    informace = quint16((informace & ~0x0002) | (dalsi.informace & 0x0002));
    cislo_obj = dalsi.cislo_obj;
    prac_dny = qint16(prac_dny + dalsi.prac_dny);
    predkal_dny = dalsi.predkal_dny;
    predprac_dny = dalsi.predprac_dny;
}

// Clearing `predkal_dny` matters to IsPokracovani, which refuses a following item where it is not
// 0.
void CBoNeprS::ZacniIntervalem(const COleDateTime& zacatekIntervalu, qint16 pracDnyIntervalu)
{
    zacatek = zacatekIntervalu;
    prac_dny = pracDnyIntervalu;
    predkal_dny = 0;
    predprac_dny = 0;
}

bool CBoNeprS::IsNalezen(const COleDateTime& datum, quint8 o, quint16 k, quint8 c) const
{
    return IsDatumEqual(zacatek, datum) && MatchKlic(o, k, c);
}

bool CBoNeprS::IsAfterNalezeny(const COleDateTime& datum, quint8 o, quint16 k, quint8 c) const
{
    // The key is consulted only on an equal first day; otherwise the date alone decides, an empty
    // one being the earliest.
    if (!IsDatumEqual(zacatek, datum))
        return neprDnyPorovnejOd(zacatek, datum) > 0;
    return IsKlicPred(o, k, c);
}

bool CBoNeprNavazS::IsShodne(const CBoNeprNavazS& other) const
{
    return mesic == other.mesic && IsEqualAll(other);
}

bool CBoNeprNavazS::IsAfterDatum(const CBoNeprNavazS& other) const
{
    if (const int c = neprDnyPorovnejOd(zacatek, other.zacatek))
        return c > 0;
    if (const int c = neprDnyPorovnejDo(konec, other.konec))
        return c > 0;
    // Items with the same dates are ordered by month before the wage item's own order is asked.
    if (mesic != other.mesic)
        return other.mesic < mesic;
    return CBoMzdaS::IsAfter(other);
}
