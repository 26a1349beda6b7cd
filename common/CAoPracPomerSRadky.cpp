// The relation record's keyed row collections: ordered insert with the next-key rule,
// look-ups, setting and removing rows, and saving the collections against a reference copy.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracPomerZapis.h"
#include "common/PoradiKlicu.h"
#include "common/SaveMzdyRozdil.h"

#include <functional>
#include <map>

namespace {

// The key after the last row of a yearly or numbered collection: +1, or 1 without a row.
template <class Map> quint16 radkyDalsiKlicRoku(const Map& radky)
{
    return radky.empty() ? quint16(1) : quint16(radky.rbegin()->first + 1);
}

// Monthly rows: the key is the row's period key `mesic`.
template <class Map, class Row> Row& radkyVlozit(Map& radky, const Row& radek)
{
    // The key is filled in on a copy, so the caller's row keeps its 0; the key given is read from
    // the returned row.
    Row kopie = radek;
    if (kopie.mesic == 0) {
        kopie.mesic =
            CAoPracPomerS::GetDalsiKlicMesice(radky.empty() ? quint16(0) : radky.rbegin()->first);
    }
    // A row already stored under the key wins: it is returned unchanged and the new values are
    // dropped. Use the Set methods to overwrite.
    return radky.try_emplace(kopie.mesic, kopie).first->second;
}

// A look-up that adds no row and gives nullptr for a missing key. The deduced pointer is const for
// a const map, so one helper serves both forms of each Find method.
template <class Map> auto* radkyNajdi(Map& radky, quint16 klic)
{
    const auto it = radky.find(klic);
    return it == radky.end() ? nullptr : &it->second;
}

// A row set to the given values, or removed when they are all 0.
template <class Map, class Row> void radkyNastavit(Map& radky, const Row& radek)
{
    Row nula;
    // The blank row takes the same key, so the comparison turns on the remaining values alone.
    nula.mesic = radek.mesic;
    if (radek == nula) {
        radky.erase(radek.mesic);
        return;
    }
    // Replaces the whole row, whereas radkyVlozit keeps an existing one.
    radky.insert_or_assign(radek.mesic, radek);
}

// The keyed collections of rows, each against its reference copy.
template <class Map>
void radkyUlozitMapu(const Map& prac, const Map& ref, const CAoPracPomerS& pomer,
                     CAoPracPomerZapis& zapis, int rezim)
{
    using Radek = typename Map::value_type;
    // The order passed in must be the one the maps are sorted by, because both sides are handed
    // over as sorted sequences. Rows with equal keys are updated only when IsEqual finds a
    // difference; a key on one side alone means an insert or a delete.
    SaveRozdil(
        prac, ref, [](const Radek& p, const Radek& r) { return PoradiKlicu{}(p.first, r.first); },
        [](const Radek& p, const Radek& r) { return p.first == r.first; },
        [](const Radek& p, const Radek& r) { return !p.second.IsEqual(r.second); },
        [&](const Radek& p) { zapis.Insert(pomer, p.second); },
        [&](const Radek& p, const Radek&) { zapis.Update(pomer, p.second); },
        [&](const Radek& r) { zapis.Delete(pomer, r.second); }, rezim);
}

// The practice periods are a list in number order; the practice save writes all changes.
void radkyUlozitPraxi(const std::list<CAoPomerPraxS>& prac, const std::list<CAoPomerPraxS>& ref,
                      const CAoPracPomerS& pomer, CAoPracPomerZapis& zapis)
{
    // A list does not sort itself, so both lists must already be in cislo order. No mode is passed
    // here, unlike for the maps.
    SaveRozdil(
        prac, ref, [](const CAoPomerPraxS& p, const CAoPomerPraxS& r) { return p.cislo < r.cislo; },
        [](const CAoPomerPraxS& p, const CAoPomerPraxS& r) { return p.cislo == r.cislo; },
        [](const CAoPomerPraxS& p, const CAoPomerPraxS& r) { return !p.IsEqual(r); },
        [&](const CAoPomerPraxS& p) { zapis.Insert(pomer, p); },
        [&](const CAoPomerPraxS& p, const CAoPomerPraxS&) { zapis.Update(pomer, p); },
        [&](const CAoPomerPraxS& r) { zapis.Delete(pomer, r); });
}

// Changes one group of fields in a monthly row and leaves the row's other groups alone. Map is
// deduced from radky only, which lets callers pass a plain lambda for nastav.
template <class Map>
void radkyNastavitSkupinu(Map& radky, quint16 mesic, bool nenulova,
                          const std::function<void(typename Map::mapped_type&)>& nastav)
{
    auto it = radky.find(mesic);
    if (it == radky.end()) {
        // An all-zero group creates no row, so clearing a month without data leaves the collection
        // as it was. In an existing row the zeros are still written, and the row stays even if
        // nothing else is left in it.
        if (!nenulova)
            return;
        typename Map::mapped_type novy;
        novy.mesic = mesic;
        it = radky.emplace(mesic, novy).first;
    }
    nastav(it->second);
}

} // namespace

// The last two digits of a key are the month and the digits before them the year part. 911 gives
// 912; 912 has month 12, so 912 / 100 * 100 + 101 = 1001, the first month of the next year. A key
// whose month part is above 12, such as 913, starts again at 1.
quint16 CAoPracPomerS::GetDalsiKlicMesice(quint16 posledni)
{
    if (posledni == 0)
        return 1;
    const quint16 mesic = posledni % 100;
    if (mesic == 12)
        return quint16(posledni / 100 * 100 + 101);
    if (mesic < 12)
        return quint16(posledni + 1);
    return 1;
}

// With key 0 the row goes in after the last one; the other monthly Insert methods do the same. The
// reference stays valid until that row is erased, even when more rows are added.
CAoPomerMesS& CAoPracPomerS::InsertMesRadek(const CAoPomerMesS& radek)
{
    return radkyVlozit(mesRadky, radek);
}

CAoPomerSumS& CAoPracPomerS::InsertSumRadek(const CAoPomerSumS& radek)
{
    return radkyVlozit(sumRadky, radek);
}

CAoPomerDovS& CAoPracPomerS::InsertDovRadek(const CAoPomerDovS& radek)
{
    return radkyVlozit(dovRadky, radek);
}

CAoPomerOzpS& CAoPracPomerS::InsertOzpRadek(const CAoPomerOzpS& radek)
{
    return radkyVlozit(ozpRadky, radek);
}

CAoPomerDovRok& CAoPracPomerS::InsertDovRok(const CAoPomerDovRok& radek)
{
    CAoPomerDovRok kopie = radek;
    // A row without a year follows the last one, so 2009 leads to 2010; in an empty collection it
    // gets 1.
    if (kopie.rok == 0)
        kopie.rok = radkyDalsiKlicRoku(dovRoky);
    return dovRoky.try_emplace(kopie.rok, kopie).first->second;
}

CAoPomerMesS* CAoPracPomerS::FindMesRadek(quint16 mesic)
{
    return radkyNajdi(mesRadky, mesic);
}

const CAoPomerMesS* CAoPracPomerS::FindMesRadek(quint16 mesic) const
{
    return radkyNajdi(mesRadky, mesic);
}

CAoPomerSumS* CAoPracPomerS::FindSumRadek(quint16 mesic)
{
    return radkyNajdi(sumRadky, mesic);
}

const CAoPomerSumS* CAoPracPomerS::FindSumRadek(quint16 mesic) const
{
    return radkyNajdi(sumRadky, mesic);
}

CAoPomerDovS* CAoPracPomerS::FindDovRadek(quint16 mesic)
{
    return radkyNajdi(dovRadky, mesic);
}

const CAoPomerDovS* CAoPracPomerS::FindDovRadek(quint16 mesic) const
{
    return radkyNajdi(dovRadky, mesic);
}

CAoPomerOzpS* CAoPracPomerS::FindOzpRadek(quint16 mesic)
{
    return radkyNajdi(ozpRadky, mesic);
}

const CAoPomerOzpS* CAoPracPomerS::FindOzpRadek(quint16 mesic) const
{
    return radkyNajdi(ozpRadky, mesic);
}

// Gives the first row at or after the period in the map's key order, or end() when there is none,
// so a caller can walk on from a month that has no row of its own.
std::map<quint16, CAoPomerMesS, PoradiKlicu>::iterator
CAoPracPomerS::LowerBoundMes(const CAoObdobi& obdobi)
{
    return mesRadky.lower_bound(GetObdobiKod(obdobi));
}

CAoPomerDovRok* CAoPracPomerS::FindDovRok(quint16 rok)
{
    return radkyNajdi(dovRoky, rok);
}

const CAoPomerDovRok* CAoPracPomerS::FindDovRok(quint16 rok) const
{
    return radkyNajdi(dovRoky, rok);
}

// Adds a row when the year has none, and a later save sees that row as new. For reading alone,
// FindDovRok and GetDovRokNeboPrazdny leave the collection as it is.
CAoPomerDovRok& CAoPracPomerS::GetDovRok(quint16 rok)
{
    return dovRoky.try_emplace(rok, CAoPomerDovRok(rok)).first->second;
}

// The result is a copy, so changes to it do not reach the collection.
CAoPomerDovRok CAoPracPomerS::GetDovRokNeboPrazdny(quint16 rok) const
{
    const CAoPomerDovRok* radek = FindDovRok(rok);
    return radek ? *radek : CAoPomerDovRok(rok);
}

// Passing a row with just its key set removes the stored one; the same holds for SetDovRadek and
// SetOzpRadek.
void CAoPracPomerS::SetSumRadek(const CAoPomerSumS& radek)
{
    radkyNastavit(sumRadky, radek);
}

void CAoPracPomerS::SetDovRadek(const CAoPomerDovS& radek)
{
    radkyNastavit(dovRadky, radek);
}

void CAoPracPomerS::SetOzpRadek(const CAoPomerOzpS& radek)
{
    radkyNastavit(ozpRadky, radek);
}

// All three sums are written together, so a 0 for one of them clears its old value. The other
// monthly group setters work the same way.
void CAoPracPomerS::SetMesSumyVZ(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    radkyNastavitSkupinu(mesRadky, mesic, spoj || dpoj || zpoj, [&](CAoPomerMesS& r) {
        r.spoj_sumavzakl = spoj;
        r.dpoj_sumavzakl = dpoj;
        r.zpoj_sumavzakl = zpoj;
    });
}

void CAoPracPomerS::SetMesVZ(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    radkyNastavitSkupinu(mesRadky, mesic, spoj || dpoj || zpoj, [&](CAoPomerMesS& r) {
        r.spoj_odvodzakl = spoj;
        r.dpoj_odvodzakl = dpoj;
        r.zpoj_odvodzakl = zpoj;
    });
}

void CAoPracPomerS::SetMesSumySuper(quint16 mesic, qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    radkyNastavitSkupinu(mesRadky, mesic, spoj || dpoj || zpoj, [&](CAoPomerMesS& r) {
        r.spoj_sumasuper = spoj;
        r.dpoj_sumasuper = dpoj;
        r.zpoj_sumasuper = zpoj;
    });
}

// The month comes from the parameter; the key in h is not read, nor are its fields outside the
// prum_ group.
void CAoPracPomerS::SetMesPrumer(quint16 mesic, const CAoPomerMesS& h)
{
    // This list and the assignments below must name the same fields. A field missing here would be
    // lost for a month without a row when it is the only nonzero one.
    const bool nenulova = h.prum_rozhodzac || h.prum_mesicdny || h.prum_rozhoddny ||
                          h.prum_uvazekdny || h.prum_odpracdny || h.prum_hrezimhod ||
                          h.prum_uvazekhod || h.prum_rozhodhod || h.prum_vydelek ||
                          h.prum_sumames || h.prum_sumafix || h.prum_plusq1 || h.prum_plusq2 ||
                          h.prum_plusq3 || h.prum_plusq4;
    radkyNastavitSkupinu(mesRadky, mesic, nenulova, [&](CAoPomerMesS& r) {
        r.prum_rozhodzac = h.prum_rozhodzac;
        r.prum_mesicdny = h.prum_mesicdny;
        r.prum_rozhoddny = h.prum_rozhoddny;
        r.prum_uvazekdny = h.prum_uvazekdny;
        r.prum_odpracdny = h.prum_odpracdny;
        r.prum_hrezimhod = h.prum_hrezimhod;
        r.prum_uvazekhod = h.prum_uvazekhod;
        r.prum_rozhodhod = h.prum_rozhodhod;
        r.prum_vydelek = h.prum_vydelek;
        r.prum_sumames = h.prum_sumames;
        r.prum_sumafix = h.prum_sumafix;
        r.prum_plusq1 = h.prum_plusq1;
        r.prum_plusq2 = h.prum_plusq2;
        r.prum_plusq3 = h.prum_plusq3;
        r.prum_plusq4 = h.prum_plusq4;
    });
}

void CAoPracPomerS::SetMesZapVydelek(quint16 mesic, quint8 rozhoddny, quint8 rozsobned,
                                     qint32 vydelek)
{
    radkyNastavitSkupinu(mesRadky, mesic, rozhoddny || rozsobned || vydelek, [&](CAoPomerMesS& r) {
        r.zapv_rozhoddny = rozhoddny;
        r.zapv_rozsobned = rozsobned;
        r.zapv_vydelek = vydelek;
    });
}

void CAoPracPomerS::SetMesRodd(quint16 mesic, qint64 zapocvyd, quint8 posledden)
{
    radkyNastavitSkupinu(mesRadky, mesic, zapocvyd || posledden, [&](CAoPomerMesS& r) {
        r.rodd_zapocvyd = zapocvyd;
        r.rodd_posledden = posledden;
    });
}

// Writes the same four fields as SetMesPrumer, so whichever of the two is called last decides
// their values.
void CAoPracPomerS::SetMesPlusQ(quint16 mesic, qint32 q1, qint32 q2, qint32 q3, qint32 q4)
{
    radkyNastavitSkupinu(mesRadky, mesic, q1 || q2 || q3 || q4, [&](CAoPomerMesS& r) {
        r.prum_plusq1 = q1;
        r.prum_plusq2 = q2;
        r.prum_plusq3 = q3;
        r.prum_plusq4 = q4;
    });
}

// Drops the whole row with all its groups, where the group setters only zero their own fields. A
// missing key is ignored.
void CAoPracPomerS::RemoveMesRadek(quint16 mesic)
{
    mesRadky.erase(mesic);
}

void CAoPracPomerS::RemoveSumRadek(quint16 mesic)
{
    sumRadky.erase(mesic);
}

void CAoPracPomerS::RemoveDovRadek(quint16 mesic)
{
    dovRadky.erase(mesic);
}

void CAoPracPomerS::RemoveDovRok(quint16 rok)
{
    dovRoky.erase(rok);
}

// This object holds the wanted state and puvodni the saved one; the calls to zapis come from the
// differences between them. The mode applies to the maps but not to the practice periods.
void CAoPracPomerS::UlozitRadky(const CAoPracPomerS& puvodni, CAoPracPomerZapis& zapis,
                                int rezim) const
{
    radkyUlozitMapu(mesRadky, puvodni.mesRadky, *this, zapis, rezim);
    radkyUlozitMapu(sumRadky, puvodni.sumRadky, *this, zapis, rezim);
    radkyUlozitMapu(dovRadky, puvodni.dovRadky, *this, zapis, rezim);
    radkyUlozitMapu(ozpRadky, puvodni.ozpRadky, *this, zapis, rezim);
    radkyUlozitPraxi(praxe, puvodni.praxe, *this, zapis);
    radkyUlozitMapu(dovRoky, puvodni.dovRoky, *this, zapis, rezim);
}

// The relation is written before its rows. Comparing against an empty relation with the same
// number turns each row into an insert.
void CAoPracPomerS::Vlozit(CAoPracPomerZapis& zapis) const
{
    zapis.InsertPomer(*this);
    UlozitRadky(CAoPracPomerS(cislo_pp), zapis, 0);
}

void CAoPracPomerS::Ulozit(const CAoPracPomerS& puvodni, CAoPracPomerZapis& zapis) const
{
    UlozitRadky(puvodni, zapis, 0);
    // The relation's own record is written only when it differs, so a change in the rows alone
    // does not update it.
    if (!IsStejnyZaznam(puvodni))
        zapis.UpdatePomer(*this);
}

// The roles are swapped: an empty relation is the wanted state and this one the reference, so each
// row becomes a delete. The rows go before the relation they belong to. The deletes receive
// prazdny as their relation, which is why it must carry cislo_pp.
void CAoPracPomerS::Smazat(CAoPracPomerZapis& zapis) const
{
    CAoPracPomerS prazdny(cislo_pp);
    prazdny.UlozitRadky(*this, zapis, 0);
    zapis.DeletePomer(*this);
}
