/*
 * Answers whether a relation takes part in social, pension and sickness insurance in a given
 * month, and on which date it starts there. The answers come from inverted bits of zapoc_mesice,
 * where a set bit means no participation, and from a three-bit type in zapoc_mucast that is
 * translated to codes 0 to 4. The year 2009 splits the rules: earlier months have no type and
 * ignore the sickness bit. Sickness participation builds on the social test first and then on the
 * type and the date nempzac.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"

namespace {

constexpr quint16 kUcastBezSoc = 0x0001;
constexpr quint16 kUcastBezNem = 0x0020;

} // namespace

// Bits 1, 2 and 4 are not a plain number: 1 gives code 1, 3 and 7 give 3, 6 gives 2 and 2 gives 4.
// Bit 4 matters only beside bit 2 without bit 1.
quint8 MapTypUcastiKod(quint8 typ)
{
    const bool bit0 = (typ & 0x01) != 0;
    const bool bit1 = (typ & 0x02) != 0;
    if (!bit0 && !bit1)
        return 0;
    if (bit0 && !bit1)
        return 1;
    if (bit0 && bit1)
        return 3;
    return (typ & 0x04) != 0 ? 2 : 4;
}

// Picks the bits that MapTypUcastiKod maps back to the same code, for example 2 to 0x6 and back to
// 2; an unknown code gives no bits.
quint8 MapKodTypUcasti(int kod)
{
    switch (kod) {
    case 1:
        return 0x1;
    case 2:
        return 0x6;
    case 3:
        return 0x7;
    case 4:
        return 0x2;
    default:
        return 0;
    }
}

quint8 CAoPracPomerS::GetTypUcastiBity(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? quint8(zapoc_mucast & 0x07) : 0;
}

// Months before 2009 give -1, which keeps them apart from code 0, a month with neither bit 1 nor
// bit 2.
int CAoPracPomerS::GetTypUcasti(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) ? MapTypUcastiKod(GetTypUcastiBity(obdobi)) : -1;
}

bool CAoPracPomerS::IsDruhUcasti1(const CAoObdobi& obdobi) const
{
    return IsMalyRozsah(obdobi);
}

bool CAoPracPomerS::IsMalyRozsah(const CAoObdobi& obdobi) const
{
    return GetTypUcasti(obdobi) == 1;
}

bool CAoPracPomerS::IsKratkodobe(const CAoObdobi& obdobi) const
{
    return GetTypUcasti(obdobi) > 1;
}

bool CAoPracPomerS::IsUcastSoc(const CAoObdobi& obdobi) const
{
    if (!IsObdobiOd2009(obdobi))
        return (zapoc_mesice & kUcastBezSoc) == 0;
    return (zapoc_mesice & (kUcastBezSoc | kUcastBezNem)) == 0;
}

// From 2009 this and IsUcastSoc exclude each other, while before 2009 both test the same single
// bit.
bool CAoPracPomerS::IsUcastDuchBezNem(const CAoObdobi& obdobi) const
{
    if (!IsObdobiOd2009(obdobi))
        return (zapoc_mesice & kUcastBezSoc) == 0;
    return (zapoc_mesice & kUcastBezSoc) == 0 && (zapoc_mesice & kUcastBezNem) != 0;
}

namespace {

// Sickness insurance by the participation type; type 2 by `nempzac` or by the type alone.
bool pomerUcastNemoc(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, bool typ2Datum)
{
    if (!pomer.IsUcastSoc(obdobi))
        return false;
    const bool maDatum = pomer.nempzac.GetStatus() == COleDateTime::valid;
    // Before 2009 the bits read as 0, so the default branch applies and the date alone decides.
    switch (MapTypUcastiKod(pomer.GetTypUcastiBity(obdobi))) {
    case 3:
        return false;
    case 4:
        return true;
    case 2:
        return typ2Datum ? maDatum : true;
    default:
        return maDatum;
    }
}

} // namespace

bool CAoPracPomerS::IsUcastNemocDatum(const CAoObdobi& obdobi) const
{
    return pomerUcastNemoc(*this, obdobi, true);
}

bool CAoPracPomerS::IsUcastNemocTyp(const CAoObdobi& obdobi) const
{
    return pomerUcastNemoc(*this, obdobi, false);
}

// Amounts are in hundredths of a percent of the whole 10000: 2500 leaves 7500. Larger values give
// 0 instead of a negative remainder.
qint32 CAoPracPomerS::GetProcMinMzdy() const
{
    return proc_mm > 10000 ? 0 : 10000 - qint32(proc_mm);
}

bool CAoPracPomerS::IsPriznak40() const
{
    return (zapoc_mesice & 0x0040) != 0 && (zapoc_mesice & 0x0001) == 0;
}

bool CAoPracPomerS::IsPriznak80() const
{
    return (zapoc_mesice & 0x0080) != 0 && (zapoc_mesice & 0x0002) == 0;
}

bool CAoPracPomerS::IsUcastNemDomaci() const
{
    return (zapoc_mesice & 0x0020) == 0 && !IsPriznak40();
}

COleDateTime CAoPracPomerS::GetDatumNastupu(const CAoObdobi& obdobi) const
{
    const auto klic = [](const COleDateTime& datum) {
        return datum.GetStatus() == COleDateTime::valid ? datum.GetYear() * 12 + datum.GetMonth()
                                                        : 0;
    };
    // Months are counted as year * 12 + month so that they compare across years; an invalid date
    // counts as 0 and matches no real month.
    const int mesic = obdobi.rok * 12 + obdobi.mesic;
    // The relation begins in the month when its employment or its work does.
    if (klic(nastzac) != mesic && klic(praczac) != mesic)
        return InitDatumNull();
    const COleDateTime& pojisteni = (zapoc_mesice & 0x0020) != 0 ? duchzac : nempzac;
    // The insurance date has priority unless work begins in a later month. With employment and
    // insurance from 28 April and work from 4 May, April falls through to nastzac.
    if (klic(pojisteni) == mesic && !(klic(praczac) > mesic))
        return pojisteni;
    if (klic(nastzac) == mesic)
        return nastzac;
    if (klic(praczac) == mesic)
        return praczac;
    return InitDatumNull();
}
