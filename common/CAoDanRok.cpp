/*
 * Keeps one tax year of an employee with one payer: its amounts, its month masks and its sorted
 * list of declaration items. Computations reach the amount fields through tables of member
 * pointers, so a value's position in the array decides which field it lands in. The additions
 * check their sums before storing them. Item months use the same two-bit masks as the year, and
 * UpravPolozky trims them against the declaration item, which must therefore be in the list for
 * the trimming to happen.
 */
#include "common/CAoDanRok.h"

#include "common/CAoObdobiInline.h"
#include "common/Money.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// Ties the record's fields by reference for IsEqual. A field missing from this list would not be
// noticed as changed; the items are compared separately.
auto poleZaznamu(const CAoDanRok& r)
{
    return std::tie(r.rok, r.cislo_platce, r.platce, r.dic_platce, r.dic_drezid, r.stat_rezident,
                    r.rezidadr_id, r.obdobi, r.nez_prijem, r.nez_pojistne, r.zal_prijem,
                    r.zal_pojistne, r.zaloha, r.sraz_prijem, r.sraz_pojistne, r.srazka,
                    r.popl_sleva, r.popl_bonus, r.deti_sleva, r.deti_bonus, r.penzpoj, r.penzppr,
                    r.kzivpoj, r.kzivppr, r.duchod, r.dar, r.dar_povod, r.odbory, r.zkousky,
                    r.osobaozp, r.zal_zuctovat, r.sraz_zuctovat, r.mesic_zuctovani, r.den_zuctovani,
                    r.hypodpoc, r.hypoteka, r.pocmeshyp, r.pocucasthyp);
}

// The amount fields a computation sets, in the order of CAoDanRok::Vypocet.
constexpr qint32 CAoDanRok::*kDanRokVypocet[] = {
    &CAoDanRok::nez_prijem,    &CAoDanRok::nez_pojistne, &CAoDanRok::zal_prijem,
    &CAoDanRok::zal_pojistne,  &CAoDanRok::zaloha,       &CAoDanRok::sraz_prijem,
    &CAoDanRok::sraz_pojistne, &CAoDanRok::srazka,       &CAoDanRok::popl_sleva,
    &CAoDanRok::popl_bonus,    &CAoDanRok::deti_sleva,   &CAoDanRok::deti_bonus,
    &CAoDanRok::penzppr,       &CAoDanRok::kzivppr};
// The order of CAoDanRok::VypocetVse.
constexpr qint32 CAoDanRok::*kDanRokVypocetVse[] = {
    &CAoDanRok::nez_prijem,    &CAoDanRok::nez_pojistne, &CAoDanRok::zal_prijem,
    &CAoDanRok::zal_pojistne,  &CAoDanRok::zaloha,       &CAoDanRok::sraz_prijem,
    &CAoDanRok::sraz_pojistne, &CAoDanRok::srazka,       &CAoDanRok::popl_sleva,
    &CAoDanRok::popl_bonus,    &CAoDanRok::deti_sleva,   &CAoDanRok::deti_bonus,
    &CAoDanRok::penzpoj,       &CAoDanRok::penzppr,      &CAoDanRok::kzivpoj,
    &CAoDanRok::kzivppr,       &CAoDanRok::hypodpoc};

// Adds the values to the fields; a sum outside 32 bits is refused before anything changes.
template <std::size_t N>
void DanRokPricti(CAoDanRok& r, qint32 CAoDanRok::*const (&pole)[N],
                  const std::array<qint32, N>& hodnoty)
{
    // All sums are worked out in 64 bits and checked before the first field is written, so a
    // refusal at the last amount does not leave the earlier ones already raised.
    std::array<qint32, N> soucty{};
    for (std::size_t i = 0; i < N; ++i) {
        soucty[i] = CheckedInt32(qint64(r.*pole[i]) + hodnoty[i]);
    }
    for (std::size_t i = 0; i < N; ++i)
        r.*pole[i] = soucty[i];
}

// Rank of a payer number within its year: numbered payers, then a new one, then the
// settlement's record.
int DanRokPoradiPlatce(quint8 cislo)
{
    // Payers 1, 5 and 6, an unnumbered 0 and the settlement's 120 sort in just this order, which
    // the bare numbers would not give for 0.
    if (cislo == CAoDanRok::kPlatceZuctovani)
        return 2;
    return cislo == 0 ? 1 : 0;
}

} // namespace

qint32 MergeMesicniPriznaky(qint32 a, qint32 b)
{
    // The OR is right only for the bits above the months. Values 1 and 2 of one month would become
    // 3 by OR, so each month is then overwritten with the larger value, here 2.
    qint32 vysledek = (a | b) & ~0xFFFFFF;
    for (int mesic = 1; mesic <= 12; ++mesic)
        vysledek = SetMesicniPriznak(
            vysledek, mesic, std::max(GetMesicniPriznak(a, mesic), GetMesicniPriznak(b, mesic)));
    return vysledek;
}

int GetMesicniPriznak(qint32 maska, int mesic)
{
    // The unsigned cast keeps a set top bit from being carried along by the shift.
    return int((quint32(maska) >> (2 * mesic - 2)) & 3u);
}

qint32 SetMesicniPriznak(qint32 maska, int mesic, int hodnota)
{
    // March has posun 4 and so occupies bits 4 and 5. Only the low two bits of hodnota are used,
    // so a larger value cannot spill into the next month.
    const int posun = 2 * mesic - 2;
    const quint32 bez = quint32(maska) & ~(3u << posun);
    return qint32(bez | ((quint32(hodnota) & 3u) << posun));
}

CAoDanRok CAoDanRok::CreateRok(quint16 rok, quint8 cislo_platce, bool zal_zuctovat)
{
    CAoDanRok r;
    r.rok = rok;
    r.cislo_platce = cislo_platce;
    r.zal_zuctovat = zal_zuctovat;
    return r;
}

CAoDanRok CAoDanRok::CreateRokPrijmy(quint16 rok, quint8 cislo_platce, bool zal_zuctovat,
                                     const QString& platce, const QString& dic_platce,
                                     qint32 obdobi, const Vypocet& vypocet)
{
    CAoDanRok r = CreateRok(rok, cislo_platce, zal_zuctovat);
    r.platce = platce;
    r.dic_platce = dic_platce;
    r.obdobi = obdobi;
    r.SetVypocet(vypocet);
    return r;
}

bool CAoDanRok::IsAfter(const CAoDanRok& o) const
{
    if (rok != o.rok)
        return rok > o.rok;
    const int poradi = DanRokPoradiPlatce(cislo_platce);
    const int poradiO = DanRokPoradiPlatce(o.cislo_platce);
    if (poradi != poradiO)
        return poradi > poradiO;
    return cislo_platce > o.cislo_platce;
}

void CAoDanRok::SetNovyPlatce(const CAoDanRok* predchozi)
{
    if (cislo_platce != 0)
        return;
    // After payer 1 the sum 2 is below 5, so the new payer gets 5; after payer 6 it gets 7. A
    // predecessor from another year does not count.
    if (predchozi && predchozi->rok == rok && predchozi->cislo_platce + 1 >= kPrvniJinyPlatce)
        cislo_platce = quint8(predchozi->cislo_platce + 1);
    else
        cislo_platce = kPrvniJinyPlatce;
}

void CAoDanRok::SetRezident(const QString& dic_drezid_, qint16 stat_rezident_, qint32 rezidadr_id_)
{
    dic_drezid = dic_drezid_;
    stat_rezident = stat_rezident_;
    rezidadr_id = rezidadr_id_;
}

void CAoDanRok::SetPrijmy(const QString& platce_, const QString& dic_platce_, qint32 obdobi_,
                          const Vypocet& vypocet)
{
    platce = platce_;
    dic_platce = dic_platce_;
    obdobi = obdobi_;
    // Stops before the last two table entries, so penzppr and kzivppr keep their values;
    // SetVypocet writes all fourteen.
    for (std::size_t i = 0; i < 12; ++i)
        this->*kDanRokVypocet[i] = vypocet[i];
}

void CAoDanRok::SetVypocet(const Vypocet& vypocet)
{
    for (std::size_t i = 0; i < vypocet.size(); ++i)
        this->*kDanRokVypocet[i] = vypocet[i];
}

// Also resets hypodpoc, which is not part of Vypocet; penzpoj and kzivpoj stay.
void CAoDanRok::ClearVypocet()
{
    SetVypocet(Vypocet{});
    hypodpoc = 0;
}

void CAoDanRok::AddVypocet(const Vypocet& vypocet)
{
    DanRokPricti(*this, kDanRokVypocet, vypocet);
}

void CAoDanRok::AddVypocetVse(const VypocetVse& vypocet)
{
    DanRokPricti(*this, kDanRokVypocetVse, vypocet);
}

void CAoDanRok::AddVypocetObdobi(qint32 maska, const VypocetVse& vypocet)
{
    AddVypocetVse(vypocet); // first, so that a refused sum leaves the months as well
    obdobi = MergeMesicniPriznaky(obdobi, maska);
}

void CAoDanRok::SetOdpocty(qint32 penzpoj_, qint32 kzivpoj_, qint32 duchod_, qint32 dar_,
                           qint32 dar_povod_, qint32 odbory_, qint32 zkousky_, quint8 osobaozp_,
                           qint32 hypodpoc_, bool zal_zuctovat_, bool sraz_zuctovat_)
{
    penzpoj = penzpoj_;
    kzivpoj = kzivpoj_;
    duchod = duchod_;
    dar = dar_;
    dar_povod = dar_povod_;
    odbory = odbory_;
    zkousky = zkousky_;
    osobaozp = osobaozp_;
    hypodpoc = hypodpoc_;
    zal_zuctovat = zal_zuctovat_;
    sraz_zuctovat = sraz_zuctovat_;
}

void CAoDanRok::SetPojisteni(qint32 penzpoj_, qint32 kzivpoj_, qint32 hypodpoc_)
{
    penzpoj = penzpoj_;
    kzivpoj = kzivpoj_;
    hypodpoc = hypodpoc_;
}

void CAoDanRok::AddPojisteni(qint32 penzpoj_, qint32 kzivpoj_, qint32 hypodpoc_)
{
    static constexpr qint32 CAoDanRok::*pole[] = {&CAoDanRok::penzpoj, &CAoDanRok::kzivpoj,
                                                  &CAoDanRok::hypodpoc};
    DanRokPricti(*this, pole, std::array<qint32, 3>{penzpoj_, kzivpoj_, hypodpoc_});
}

void CAoDanRok::SetHypoteka(qint32 hypoteka_, quint8 pocmeshyp_, quint8 pocucasthyp_)
{
    hypoteka = hypoteka_;
    pocmeshyp = pocmeshyp_;
    pocucasthyp = pocucasthyp_;
}

// Touches only the advance-tax flag; sraz_zuctovat is set through SetOdpocty.
void CAoDanRok::SetZuctovani(bool zal_zuctovat_, quint16 mesic_zuctovani_, quint8 den_zuctovani_)
{
    zal_zuctovat = zal_zuctovat_;
    mesic_zuctovani = mesic_zuctovani_;
    den_zuctovani = den_zuctovani_;
}

qint64 CAoDanRok::GetZakladDaneZal() const
{
    // Widened before multiplying, since a 32-bit amount times 100 may not fit. Income 1000 and
    // insurance 11000 give 89000 for 2007 and 111000 for 2008.
    const qint64 prijem = qint64(zal_prijem) * 100;
    return rok < 2008 ? prijem - zal_pojistne : prijem + zal_pojistne;
}

// The pointer leads into the list itself, so changes through it change the record. It stays valid
// while other items come and go, but not after UpravPolozky removes this one.
CAoProhlaseniPolozka* CAoDanRok::FindPolozka(quint16 kod)
{
    for (CAoProhlaseniPolozka& p : polozky)
        if (p.kod == kod)
            return &p;
    return nullptr;
}

CAoProhlaseniPolozka* CAoDanRok::FindPolozkaCislo(quint16 kod, quint8 cislo)
{
    for (CAoProhlaseniPolozka& p : polozky)
        if (p.kod == kod && p.cislo == cislo)
            return &p;
    return nullptr;
}

CAoProhlaseniPolozka* CAoDanRok::FindPolozkaKod2(quint16 kod, qint16 cislo_prisl)
{
    for (CAoProhlaseniPolozka& p : polozky)
        if (p.kod == kod && p.cislo_prisl == cislo_prisl)
            return &p;
    return nullptr;
}

void CAoDanRok::UpravPolozky(quint8 zpracovanyMesic)
{
    const CAoProhlaseniPolozka* prohlaseni = FindPolozka(kKodProhlaseni);
    if (!prohlaseni)
        return;
    const qint32 podepsano = prohlaseni->obdobi;
    // A month counts as signed from value 2 up. With all twelve signed there is nothing to cut.
    bool vseVeZnameni = true;
    for (int mesic = 1; mesic <= 12; ++mesic)
        vseVeZnameni = vseVeZnameni && GetMesicniPriznak(podepsano, mesic) >= 2;
    if (vseVeZnameni)
        return;

    // Example: months 1 to 6 signed, processed month 9, an item in all months. It keeps 1 to 6,
    // loses 7 and 8 with the past-month mark set, and loses 9 to 12 without a mark. An item in
    // months 9 to 12 only is removed.
    for (auto it = polozky.begin(); it != polozky.end();) {
        if (it->kod == kKodProhlaseni || it->kod == kKodNeupravovany) {
            ++it;
            continue;
        }
        bool ponechat = false;
        for (int mesic = 1; mesic <= 12; ++mesic) {
            if (GetMesicniPriznak(it->obdobi, mesic) == 0)
                continue;
            if (GetMesicniPriznak(podepsano, mesic) >= 2) {
                ponechat = true;
                continue;
            }
            it->obdobi = SetMesicniPriznak(it->obdobi, mesic, 0);
            // The processed month itself is not past, so cutting it leaves no mark.
            if (mesic < zpracovanyMesic) {
                it->obdobi |= kMinulyMesic;
                ponechat = true;
            }
        }
        // The mark is tested as well because it may stem from an earlier run, when this pass found
        // no month to keep.
        if (!ponechat && (it->obdobi & kMinulyMesic) == 0)
            it = polozky.erase(it);
        else
            ++it;
    }
}

bool CAoDanRok::IsEqual(const CAoDanRok& other) const
{
    return poleZaznamu(*this) == poleZaznamu(other) && polozky == other.polozky;
}

CAoProhlaseniPolozka& CAoDanRok::AddPolozka(const CAoProhlaseniPolozka& polozka)
{
    auto position = polozky.begin();
    // Stops at the first item that sorts after the new one, so the new one goes behind its equals.
    while (position != polozky.end() && !position->IsAfter(polozka))
        ++position;
    CAoProhlaseniPolozka copy = polozka;
    // Numbering must precede the key comparison, because a number 0 receives its final value only
    // here. The caller's item is not changed.
    copy.NumberFrom(position != polozky.begin() ? &*std::prev(position) : nullptr);
    // On a match the stored item is returned as it is and the contents of the passed one are
    // dropped.
    for (CAoProhlaseniPolozka& existing : polozky) {
        if (existing.IsStejnyKlic(copy))
            return existing;
    }
    return *polozky.insert(position, copy);
}
